/*
 * Builds the rows of the clock-chip groups on the board forms, plus the small helpers around them.
 * AddGroup and AddLabel create plain controls. AddFrequencyRow lays out one chip output using
 * ComboTop and LabelsTop so its clock labels centre on the combo, and FrequencyRowHeight reports
 * the height those same two offsets give. FrequencyItems and FrameButOnFirstItem build a combo's
 * items and item frames, while AskToContinue and MemoryAndTransceiverNotice serve the question
 * before a generation and the notice after it.
 */
#include "boards/stratix_v/ClockChipControls.h"

#include <algorithm>

#include "platform/Messages.h"
#include "platform/Platform.h"

namespace clock_chips {

ui::TGroupBox* AddGroup(ui::TWinControl* parent, const std::string& name, const std::string& caption, TBounds b) {
    auto* group = ui::NewControl<ui::TGroupBox>(parent, name, b.Left, b.Top, b.Width, b.Height);
    group->SetCaption(caption);
    return group;
}

ui::TLabel* AddLabel(ui::TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                     bool bold) {
    auto* label = ui::NewControl<ui::TLabel>(parent, name, left, top);
    if (bold) label->SetFontBold(true);
    label->SetCaption(caption);
    return label;
}

namespace {

// A row's lines: labels 16 high, 18 apart; the combo 24 high, 18 below the
// top of its title.
constexpr int kLabelHeight = 16, kLabelPitch = 18, kComboHeight = 24, kTitleStep = 18;

// Offset of the combo below the row's top. A title pushes it down 18, and n clocks push it to
// 9*(n-1)-4, so that for two or more clocks the centred label stack starts at the row's top.
// Untitled with 1 clock: max(0, -4) = 0; titled with 3 clocks: max(18, 14) = 18; untitled with 4
// clocks: max(0, 23) = 23.
int ComboTop(bool titled, size_t clocks) {
    const int n = std::max<int>(1, static_cast<int>(clocks));
    // The labels stand centred on the combo and never above the row.
    return std::max(titled ? kTitleStep : 0, (kLabelPitch / 2) * (n - 1) - 4);
}

// Top of the first clock label: the combo's middle less half the label stack. Untitled with 1
// clock: 0 + 12 - 8 = 4; untitled with 4 clocks: 23 + 12 - 35 = 0; titled with 3 clocks: 18 + 12 -
// 26 = 4.
int LabelsTop(bool titled, size_t clocks) {
    const int n = std::max<int>(1, static_cast<int>(clocks));
    return ComboTop(titled, clocks) + kComboHeight / 2 - ((n - 1) * kLabelPitch + kLabelHeight) / 2;
}

}  // namespace

ui::TComboBox* AddFrequencyRow(ui::TWinControl* parent, const std::string& comboName, const std::string& title,
                               const std::vector<std::string>& clocks, int left, int top, int labelWidth,
                               int comboWidth, const std::string& unit) {
    const bool titled = !title.empty();
    const int comboLeft = left + labelWidth;
    const int comboTop = top + ComboTop(titled, clocks.size());
    // The bold title stands at the row's own top, over the combo's left edge, which is why
    // ComboTop reserves 18 for it.
    if (titled) AddLabel(parent, "LabelTitle" + comboName, title, comboLeft, top, true);
    const int labelsTop = top + LabelsTop(titled, clocks.size());
    for (size_t i = 0; i < clocks.size(); ++i)
        AddLabel(parent, platform::Format("LabelClock%s_%d", comboName.c_str(), static_cast<int>(i)), clocks[i],
                 left, labelsTop + kLabelPitch * static_cast<int>(i));
    auto* combo = ui::NewControl<ui::TComboBox>(parent, comboName, comboLeft, comboTop, comboWidth, kComboHeight);
    combo->SetCursor(ui::crHandPoint);
    // The unit sits 6 right of the combo and 4 lower, roughly level with the combo's text.
    AddLabel(parent, "LabelUnit" + comboName, unit, comboLeft + comboWidth + 6, comboTop + 4);
    return combo;
}

// The lower of the combo's bottom and the last label's bottom. Untitled with 1 clock: max(24, 20)
// = 24; titled with 3 clocks: max(42, 56) = 56.
int FrequencyRowHeight(bool titled, size_t clocks) {
    const int n = std::max<int>(1, static_cast<int>(clocks));
    return std::max(ComboTop(titled, clocks) + kComboHeight,
                    LabelsTop(titled, clocks) + (n - 1) * kLabelPitch + kLabelHeight);
}

std::vector<std::string> FrequencyItems(const std::string& first, int last, double (*frequency)(u8),
                                        const char* format) {
    // Item 0 is first, and item i for i from 1 to last is frequency(i), so the list holds last + 1
    // items and a combo index equals the table index. A last below 1 leaves only first.
    std::vector<std::string> items = {first};
    for (int i = 1; i <= last; ++i) items.push_back(platform::Format(format, frequency(static_cast<u8>(i))));
    return items;
}

std::vector<std::vector<ui::TShape*>> FrameButOnFirstItem(ui::TShape* frame, size_t items) {
    // Every item gets the one frame, then item 0 loses it. Zero items gives an empty list, so the
    // guard keeps frames[0] from being touched.
    std::vector<std::vector<ui::TShape*>> frames(items, std::vector<ui::TShape*>{frame});
    if (!frames.empty()) frames[0].clear();
    return frames;
}

bool AskToContinue(const std::string& text) {
    return platform::MessageBox(text, platform::MsgType::Warning, platform::MsgButtons::YesNo) == platform::mrYes;
}

std::string MemoryAndTransceiverNotice(bool ddr3, bool qdr2, const std::string& transceivers) {
    std::string text;
    // The memory part is added only when at least one memory is in use, so with neither the text
    // holds at most the transceiver part.
    if (ddr3 || qdr2)
        text += TBoardFormBase::MemoryNotice(
            TBoardFormBase::JoinPresent({{ddr3, "DDR3-SDRAM"}, {qdr2, "QDRII+ SRAM"}}, "/"));
    if (!transceivers.empty()) text += TBoardFormBase::IpNotice(transceivers, "Transceiver", false);
    return text;
}

}  // namespace clock_chips
