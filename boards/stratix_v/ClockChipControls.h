// What the forms of the Stratix V and Arria 10 boards share beyond the
// board-form family: the rows of their clock-chip groups (a chip's title,
// the reference clocks it drives, its frequency combo), the combos' items
// from the frequency tables, the Yes/No question before generating and the
// memory and transceiver notices.
#pragma once

#include <string>
#include <vector>

#include "app/BoardForm.h"

namespace clock_chips {

// A group box of a form.
ui::TGroupBox* AddGroup(ui::TWinControl* parent, const std::string& name, const std::string& caption, TBounds b);
ui::TLabel* AddLabel(ui::TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                     bool bold = false);

// One output of a clock chip at (left, top) of its group: the drop-down list
// comboName at left + labelWidth with the unit right of it, the chip's bold
// title over the combo (none when empty), and the reference clocks it drives
// one below the other left of the combo, centred on it.
ui::TComboBox* AddFrequencyRow(ui::TWinControl* parent, const std::string& comboName, const std::string& title,
                               const std::vector<std::string>& clocks, int left, int top, int labelWidth,
                               int comboWidth, const std::string& unit = "MHz");
// The height such a row takes.
int FrequencyRowHeight(bool titled, size_t clocks);

// The items of a frequency combo: first, then the table's frequency of each
// index 1..last through format ("%.4f").
std::vector<std::string> FrequencyItems(const std::string& first, int last, double (*frequency)(u8),
                                        const char* format);

// The item frames of a combo whose frame shows while any item but the first
// is chosen.
std::vector<std::vector<ui::TShape*>> FrameButOnFirstItem(ui::TShape* frame, size_t items);

// A warning box with Yes and No; true only for Yes.
bool AskToContinue(const std::string& text);

// The notice after a generation: the memory part for the memories in use
// ("DDR3-SDRAM", "QDRII+ SRAM", joined by "/"), then the transceiver part
// for the interface list (none when empty).
std::string MemoryAndTransceiverNotice(bool ddr3, bool qdr2, const std::string& transceivers);

}  // namespace clock_chips
