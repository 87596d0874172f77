// Open and save dialogs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Component.h"

namespace ui {

// One entry of a filter text "Description|*.A;*.B|Other|*.C".
struct TFilterEntry {
    std::string Description;
    std::vector<std::string> Patterns;
};

// Splits a filter text into its entries (a last description without
// patterns is dropped).
std::vector<TFilterEntry> ParseFilter(const std::string& filter);
// Wildcard match of a file name (no folder) with '*' and '?', without regard
// to case: "*.CFG" matches "x.cfg".
bool MatchesPattern(const std::string& pattern, const std::string& fileName);
bool MatchesFilter(const TFilterEntry& entry, const std::string& fileName);

class TFileDialog : public TComponent {
public:
    enum TKind { Open, Save };
    TFileDialog(TComponent* owner, TKind kind);

    TKind Kind() const { return m_Kind; }
    const std::string& Title() const { return m_Title; }
    void SetTitle(const std::string& title) { m_Title = title; }
    // The folder the dialog opens in (when empty: the folder of FileName).
    const std::string& InitialDir() const { return m_InitialDir; }
    void SetInitialDir(const std::string& dir) { m_InitialDir = dir; }
    const std::string& Filter() const { return m_Filter; }
    void SetFilter(const std::string& filter) { m_Filter = filter; }
    // 1-based index of the filter entry in use.
    int FilterIndex() const { return m_FilterIndex; }
    void SetFilterIndex(int index) { m_FilterIndex = index; }
    // Without dot ("cfg").
    const std::string& DefaultExt() const { return m_DefaultExt; }
    void SetDefaultExt(const std::string& ext) { m_DefaultExt = ext; }
    // Before Execute: the name offered (its name part is shown in the
    // dialog's name field). After a confirmed Execute: the full path chosen.
    const std::string& FileName() const { return m_FileName; }
    void SetFileName(const std::string& name) { m_FileName = name; }

    // Shows the dialog; true when the user confirmed a file. The chosen name
    // is completed: a name without folder is taken in InitialDir, and
    // DefaultExt (when set) is appended to a name without extension (on an
    // open dialog only when no file of the typed name exists).
    // Without a handler (headless, no script) the dialog is cancelled.
    bool Execute();
    // The name Execute makes of a chosen name (see above).
    std::string CompletedFileName(const std::string& name) const;

    std::vector<TFilterEntry> Filters() const { return ParseFilter(m_Filter); }
    // The entry FilterIndex names (the first when out of range); does it let
    // the file name through? True when there is no filter.
    bool Matches(const std::string& fileName) const;
    // The files of InitialDir the dialog shows with its current filter,
    // sorted by name.
    std::vector<std::string> ListFiles() const;

private:
    TKind m_Kind;
    std::string m_Title, m_InitialDir, m_Filter, m_DefaultExt, m_FileName;
    int m_FilterIndex = 1;
};

class TOpenDialog : public TFileDialog {
public:
    explicit TOpenDialog(TComponent* owner) : TFileDialog(owner, Open) {}
};

class TSaveDialog : public TFileDialog {
public:
    explicit TSaveDialog(TComponent* owner) : TFileDialog(owner, Save) {}
};

// Shows file dialogs: returns true when the user confirmed, with the chosen
// file in the dialog's FileName (and the filter used in FilterIndex).
using FileDialogHandler = std::function<bool(TFileDialog& dialog)>;
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

}  // namespace ui
