#include "boards/stratix_v/ClockChipControls.h"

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

ui::TComboBox* AddFrequencyRow(ui::TWinControl* parent, const std::string& comboName, const std::string& title,
                               const std::vector<std::string>& clocks, int left, int top, int labelWidth,
                               int comboWidth, const std::string& unit) {
    const int row = title.empty() ? top : top + 18;
    if (!title.empty()) AddLabel(parent, "LabelTitle" + comboName, title, left, top, true);
    for (size_t i = 0; i < clocks.size(); ++i)
        AddLabel(parent, platform::Format("LabelClock%s_%d", comboName.c_str(), static_cast<int>(i)), clocks[i],
                 left, row + 4 + 16 * static_cast<int>(i));
    auto* combo = ui::NewControl<ui::TComboBox>(parent, comboName, left + labelWidth, row, comboWidth, 24);
    combo->SetCursor(ui::crHandPoint);
    AddLabel(parent, "LabelUnit" + comboName, unit, left + labelWidth + comboWidth + 6, row + 4);
    return combo;
}

std::vector<std::string> FrequencyItems(const std::string& first, int last, double (*frequency)(u8),
                                        const char* format) {
    std::vector<std::string> items = {first};
    for (int i = 1; i <= last; ++i) items.push_back(platform::Format(format, frequency(static_cast<u8>(i))));
    return items;
}

std::vector<std::vector<ui::TShape*>> FrameButOnFirstItem(ui::TShape* frame, size_t items) {
    std::vector<std::vector<ui::TShape*>> frames(items, std::vector<ui::TShape*>{frame});
    if (!frames.empty()) frames[0].clear();
    return frames;
}

bool AskToContinue(const std::string& text) {
    return platform::MessageBox(text, platform::MsgType::Warning, platform::MsgButtons::YesNo) == platform::mrYes;
}

std::string MemoryAndTransceiverNotice(bool ddr3, bool qdr2, const std::string& transceivers) {
    std::string text;
    if (ddr3 || qdr2)
        text += TBoardFormBase::MemoryNotice(
            TBoardFormBase::JoinPresent({{ddr3, "DDR3-SDRAM"}, {qdr2, "QDRII+ SRAM"}}, "/"));
    if (!transceivers.empty()) text += TBoardFormBase::IpNotice(transceivers, "Transceiver", false);
    return text;
}

}  // namespace clock_chips
