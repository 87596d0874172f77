/*
 * Builds the parts shared by every board form: logos drawn as picture text sized to their boxes,
 * the common controls placed by the layout helpers, the Exit and Change Main Board handlers, and
 * the checks and message texts of TBoardFormBase that do not depend on a record. FpgaLogo and
 * MakerLogo return a text description that NewLogo loads into a TPicture. ProjectNameProblem
 * chains the static name checks in a fixed order. The layout helpers depend on call order:
 * AddFrame parents to Panel1, made by CreatePanel, and AddCheckBox, plus the default parent of
 * AddConnectorControls and AddOptionCombo, is GroupBox1, made by CreateConfigGroup.
 */
#include "app/BoardForm.h"

#include <algorithm>

namespace {

// The logos at the top of every board form, drawn in the picture format to
// the size of their box, so that a logo is never cut: the FPGA logo is the
// chip sign with "FPGA" and, where the box is wide enough, "Development
// Kits" below; the maker's logo is its name on a rounded plate.
std::string FpgaLogo(int w, int h) {
    // The chip square is at least 8 and at most 32 pixels, no taller than h - 12 so the 4-pixel
    // pins above and below fit, and no wider than a quarter of the box. For example, w = 200 and h
    // = 40 give min(32, 28, 50) = 28.
    const int chip = std::max(8, std::min({32, h - 12, w / 4}));
    const int x = 2, y = (h - chip) / 2;
    // Core and hole are scaled from a 32-pixel design. A 28-pixel chip gives core 28*18/32 = 15
    // and hole 28*10/32 = 8, after integer truncation.
    const int core = chip * 18 / 32, hole = chip * 10 / 32;
    std::string pic = platform::Format("size %d %d\n", w, h);
    pic += platform::Format("rect %d %d %d %d fill=#1d4f91 radius=%d\n", x, y, chip, chip, chip / 6);
    pic += platform::Format("rect %d %d %d %d fill=#ffffff radius=2\n", x + (chip - core) / 2, y + (chip - core) / 2,
                            core, core);
    pic += platform::Format("rect %d %d %d %d fill=#1d4f91\n", x + (chip - hole) / 2, y + (chip - hole) / 2, hole,
                            hole);
    for (int i = 1; i <= 3; ++i) {
        // Three pins at 3/8, 5/8 and 7/8 of the chip width. A 28-pixel chip puts them at offsets
        // 10, 17 and 24 from x.
        const int px = x + chip * (2 * i + 1) / 8;
        pic += platform::Format("line %d %d %d %d pen=#1d4f91 width=2\n", px, y - 4, px, y);
        pic += platform::Format("line %d %d %d %d pen=#1d4f91 width=2\n", px, y + chip, px, y + chip + 4);
    }
    const int textLeft = x + chip + 8;
    // Clamped to at least 1, so a box narrower than the chip still gives the text a positive
    // width.
    const int textWidth = std::max(w - textLeft - 2, 1);
    // Two lines of text only from 100 pixels up. With w = 200 and a 28-pixel chip, textLeft = 38
    // and textWidth = 160, so both lines are drawn.
    if (textWidth >= 100) {
        pic += platform::Format("text %d %d %d 22 \"FPGA\" size=20 bold color=#1d4f91 align=left\n", textLeft,
                                h / 2 - 20, textWidth);
        pic += platform::Format("text %d %d %d 16 \"Development Kits\" size=11 color=#505a66 align=left\n",
                                textLeft, h / 2 + 2, textWidth);
    } else {
        // "FPGA" in bold is a little more than three times as wide as it is
        // high: a size that leaves it a pixel of room at every scale.
        const int size = std::min({22, h - 8, (textWidth - 2) * 100 / 302});
        // The single line takes the whole box height from y = 0. With textWidth = 50 and h = 40,
        // size = min(22, 32, 48*100/302 = 15) = 15.
        pic += platform::Format("text %d %d %d %d \"FPGA\" size=%d bold color=#1d4f91 align=left\n", textLeft, 0,
                                textWidth, h, size);
    }
    return pic;
}

std::string MakerLogo(int w, int h) {
    // The plate is at most 118 by 30 and otherwise 2 and 4 pixels smaller than the box. It is
    // right-aligned with a 1-pixel margin: w = 150 and h = 40 give 118 by 30 at x = 31, y = 5.
    const int plateW = std::min(w - 2, 118), plateH = std::min(h - 4, 30);
    const int x = w - 1 - plateW, y = (h - plateH) / 2;
    std::string pic = platform::Format("size %d %d\n", w, h);
    // A radius of half the plate height makes its ends fully round.
    pic += platform::Format("rect %d %d %d %d fill=#8a1c2b radius=%d\n", x, y, plateW, plateH, plateH / 2);
    // The text is inset by a quarter of the plate height on each side, so its width is plateW -
    // plateH/2.
    pic += platform::Format("text %d %d %d %d \"VARVEL\" size=18 bold color=#ffffff\n", x + plateH / 4, y,
                            plateW - plateH / 2, plateH);
    return pic;
}

ui::TImage* NewLogo(ui::TWinControl* parent, const std::string& name, TBounds b,
                    std::string (*draw)(int w, int h)) {
    // The control is created even when the box is empty, so the member that receives it is never
    // null.
    auto* image = ui::NewControl<ui::TImage>(parent, name, b.Left, b.Top, b.Width, b.Height);
    image->SetTransparent(true);
    ui::TPicture logo;
    // A zero or negative box skips drawing, and a LoadFromText failure leaves the image without a
    // picture; either way the image is still returned.
    if (b.Width > 0 && b.Height > 0 && logo.LoadFromText(draw(b.Width, b.Height))) image->SetPicture(logo);
    return image;
}

}  // namespace

TBoardFormLayout::TBoardFormLayout(ui::TComponent* owner) : TForm(owner) {
    // The user types names and prefixes here: Enter in an edit box must not
    // press Exit (or any other button), only a button that has the focus.
    SetEnterPressesDefault(false);
    // Borderless, with the shared background colour and font, for every form of the family and
    // every placeholder form.
    SetBorderStyle(ui::bsNone);
    SetColor(FORM_COLOR);
    ui::TFont font;
    font.Name = "MS Sans Serif";
    font.Size = 13;
    SetFont(font);
}

void TBoardFormLayout::SetVisible(bool visible) {
    // Only a change from hidden to shown counts, so setting visible again while already shown does
    // not move the focus.
    const bool showing = visible && !Visible();
    TForm::SetVisible(visible);
    // Visible() is read again after the base call in case the form did not actually become
    // visible. EditProjectName is null until CreateConfigGroup has run.
    if (showing && EditProjectName != nullptr && Visible()) EditProjectName->SetFocus();
}

void TBoardFormLayout::ButtonExitClick(ui::TObject*) {
    Close();
    // Without a main window, only the board form closes.
    if (FormMain != nullptr) FormMain->Close();
}

void TBoardFormLayout::ButtonMainBoardSelectClick(ui::TObject*) {
    // Queued with PostMessage rather than handled inside the click. Without a main window the
    // click does nothing.
    if (FormMain != nullptr) ui::PostMessage(FormMain, WM_MAINBOARD_SELECT, 0, 0);
}

TBoardFormBase::TBoardFormBase(ui::TComponent* owner) : TBoardFormLayout(owner) {
    // Both dialogs are owned by the form and carry fixed names.
    OpenDialog = new ui::TOpenDialog(this);
    OpenDialog->SetName("OpenDialog");
    SaveDialog = new ui::TSaveDialog(this);
    SaveDialog->SetName("SaveDialog");
}

bool TBoardFormBase::IsPlainName(const std::string& text) {
    for (char c : text) {
        // Plain ASCII ranges only: any other byte, including non-ASCII text, fails. An empty text
        // passes because the loop never runs.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return false;
    }
    return true;
}

bool TBoardFormBase::StartsLikeAName(const std::string& text) {
    // An empty text fails here, while IsPlainName lets it pass.
    if (text.empty()) return false;
    const char c = text[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool TBoardFormBase::IsVerilogKeyword(const std::string& text) {
    // The reserved words of Verilog and SystemVerilog (the top module is
    // read by tools of both).
    static const char* const kKeywords[] = {
        "accept_on", "alias", "always", "always_comb", "always_ff", "always_latch", "and", "assert", "assign",
        "assume", "automatic", "before", "begin", "bind", "bins", "binsof", "bit", "break", "buf", "bufif0",
        "bufif1", "byte", "case", "casex", "casez", "cell", "chandle", "checker", "class", "clocking", "cmos",
        "config", "const", "constraint", "context", "continue", "cover", "covergroup", "coverpoint", "cross",
        "deassign", "default", "defparam", "design", "disable", "dist", "do", "edge", "else", "end", "endcase",
        "endchecker", "endclass", "endclocking", "endconfig", "endfunction", "endgenerate", "endgroup",
        "endinterface", "endmodule", "endpackage", "endprimitive", "endprogram", "endproperty", "endspecify",
        "endsequence", "endtable", "endtask", "enum", "event", "eventually", "expect", "export", "extends",
        "extern", "final", "first_match", "for", "force", "foreach", "forever", "fork", "forkjoin", "function",
        "generate", "genvar", "global", "highz0", "highz1", "if", "iff", "ifnone", "ignore_bins",
        "illegal_bins", "implements", "implies", "import", "incdir", "include", "initial", "inout", "input",
        "inside", "instance", "int", "integer", "interconnect", "interface", "intersect", "join", "join_any",
        "join_none", "large", "let", "liblist", "library", "local", "localparam", "logic", "longint",
        "macromodule", "matches", "medium", "modport", "module", "nand", "negedge", "nettype", "new",
        "nexttime", "nmos", "nor", "noshowcancelled", "not", "notif0", "notif1", "null", "or", "output",
        "package", "packed", "parameter", "pmos", "posedge", "primitive", "priority", "program", "property",
        "protected", "pull0", "pull1", "pulldown", "pullup", "pulsestyle_ondetect", "pulsestyle_onevent", "pure",
        "rand", "randc", "randcase", "randsequence", "rcmos", "real", "realtime", "ref", "reg", "reject_on",
        "release", "repeat", "restrict", "return", "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1",
        "s_always", "s_eventually", "s_nexttime", "s_until", "s_until_with", "scalared", "sequence", "shortint",
        "shortreal", "showcancelled", "signed", "small", "soft", "solve", "specify", "specparam", "static",
        "string", "strong", "strong0", "strong1", "struct", "super", "supply0", "supply1", "sync_accept_on",
        "sync_reject_on", "table", "tagged", "task", "this", "throughout", "time", "timeprecision", "timeunit",
        "tran", "tranif0", "tranif1", "tri", "tri0", "tri1", "triand", "trior", "trireg", "type", "typedef",
        "union", "unique", "unique0", "unsigned", "until", "until_with", "untyped", "use", "uwire", "var",
        "vectored", "virtual", "void", "wait", "wait_order", "wand", "weak", "weak0", "weak1", "while",
        "wildcard", "wire", "with", "within", "wor", "xnor", "xor"};
    // A linear, case-sensitive comparison with each word, so "Wire" is not a keyword but "wire"
    // is.
    for (const char* keyword : kKeywords)
        if (text == keyword) return true;
    return false;
}

// The checks run in order and the first failure wins. "my-top" fails the plain-character check,
// "9top" the first-character check, and "module" the keyword check.
std::string TBoardFormBase::ProjectNameProblem(const std::string& name) {
    if (name.empty()) return "Project Name cannot be empty.";
    if (!IsPlainName(name)) return "Project Name can only contain letters, digits and underscores.";
    if (!StartsLikeAName(name)) return "Project Name must begin with a letter or an underscore.";
    if (IsVerilogKeyword(name))
        return "Project Name cannot be a Verilog keyword: it names the project's top-level module.";
    return std::string();
}

std::string TBoardFormBase::DefaultCfgPath() {
    // The file name is appended directly, with no separator inserted after the program folder.
    return platform::Format("%s%s", platform::ProgramFolder().c_str(), "default.cfg");
}

void TBoardFormBase::ShowError(const std::string& text) { platform::MessageBox(text, platform::MsgType::Error); }

std::string TBoardFormBase::GenerationFailureText(const std::string& qpfPath, const std::string& reason) {
    // Only the file name of the path is shown: a path ending in "top.qpf" gives "...project:
    // top.qpf.".
    std::string text = platform::Format("Failed to generate Quartus project: %s.",
                                        platform::ExtractFileName(qpfPath).c_str());
    // A known reason goes on its own line after CR LF; an empty reason adds nothing.
    if (!reason.empty()) text += "\r\n" + reason;
    return text;
}

std::string TBoardFormBase::CardWithoutTableText(u8 card, const std::string& connector) {
    return platform::Format("The card \"%s\" on %s has no pin assignments; choose another card or None for %s.",
                            TDaughterBoard::BoardName(card).c_str(), connector.c_str(), connector.c_str());
}

std::string TBoardFormBase::ConnectorNameOf(const std::string& title) {
    // "KVIR 2/3 Connector" is KVIR 2/3, "FMC-A (Transceiver x16)" is FMC-A.
    std::string name = title.substr(0, title.find(" ("));
    // Each suffix is tried once, " Connector" first, so "X Header Connector" becomes "X". The size
    // check keeps a title that is only the suffix unchanged.
    for (const std::string word : {" Connector", " Header"})
        if (name.size() > word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0)
            name.erase(name.size() - word.size());
    return name;
}

void TBoardFormBase::ShowInformation(const std::string& text) {
    platform::MessageBox(text, platform::MsgType::Information);
}

void TBoardFormBase::ShowWarning(const std::string& text) { platform::MessageBox(text, platform::MsgType::Warning); }

void TBoardFormBase::SyncGpioPairControls(ui::TComboBox* changed, ui::TComboBox* const combos[2],
                                          ui::TEdit* const prefixes[2], const std::function<u8(int item)>& cardAt) {
    // Any combo other than combos[0] is treated as the second header.
    const int self = changed == combos[0] ? 0 : 1;
    const int other = 1 - self;
    const u8 c = cardAt(combos[self]->ItemIndex());
    const u8 d = cardAt(combos[other]->ItemIndex());
    // An 80-pin card on the changed header mirrors its item and prefix onto the other header and
    // locks it.
    if (TDaughterBoard::ConnectorTypeOf(c) == CONNECTOR_GPIO80) {
        combos[other]->SetItemIndex(combos[self]->ItemIndex());
        prefixes[other]->SetText(prefixes[self]->Text());
        combos[other]->SetEnabled(false);
        prefixes[other]->SetEnabled(false);
    } else {
        combos[other]->SetEnabled(true);
        prefixes[other]->SetEnabled(true);
        // The other header still shows the 80-pin card mirrored earlier. It is set back to item 0
        // with an empty prefix, so the freed header does not keep half of a pair.
        if (TDaughterBoard::ConnectorTypeOf(d) == CONNECTOR_GPIO80) {
            combos[other]->SetItemIndex(0);
            prefixes[other]->SetText("");
        }
    }
}

void TBoardFormBase::FollowCoupledPrefix(ui::TComboBox* const combos[2], ui::TEdit* const prefixes[2],
                                         const std::function<u8(int item)>& cardAt) {
    const u8 card = cardAt(combos[0]->ItemIndex());
    // The pair is coupled only when both combos show the same 80-pin card; in any other state
    // nothing is copied.
    if (TDaughterBoard::ConnectorTypeOf(card) != CONNECTOR_GPIO80 || cardAt(combos[1]->ItemIndex()) != card) return;
    // The text is copied from the enabled edit to the disabled one, whichever header that is. If
    // both edits are enabled, or both disabled, nothing changes.
    for (int locked = 0; locked < 2; ++locked) {
        const int open = 1 - locked;
        if (!prefixes[locked]->Enabled() && prefixes[open]->Enabled())
            prefixes[locked]->SetText(prefixes[open]->Text());
    }
}

std::string TBoardFormBase::HpsNotice() {
    return std::string("===== HPS System warning =====\r\n") +
           "To prevent any errors while compiling your Quartus project, \r\n" +
           "please add the Altera HPS IP to your design.\r\n";
}

std::string TBoardFormBase::MemoryNotice(const std::string& memory) {
    const char* m = memory.c_str();
    // The memory name is spliced into the title and into each of the three steps.
    return platform::Format("===== %s Quillon warning =====\r\n", m) +
           platform::Format("Please add the %s Controller IP to your Quartus project, follow by\r\n", m) +
           "the steps below to prevent any errors from occurring during compilation.\r\n" + "\r\n" +
           platform::Format("1). Create correct pin assignment for %s.\r\n", m) +
           platform::Format("2). Setup correct parameters in %s controller dialog. \r\n", m) +
           platform::Format("3). Execute TCL files, generated by %s IP, under your Quartus project.\r\n", m) +
           "\r\n";
}

std::string TBoardFormBase::IpNotice(const std::string& list, const std::string& ip, bool blankLineAfter) {
    // The list and the IP name head the box, and the IP name recurs in the closing line. The
    // optional blank line lets several notices be joined.
    return platform::Format("===== %s  %s Quillon warning =====\r\n", list.c_str(), ip.c_str()) +
           "To prevent any errors while compiling your Quartus project, either comment out the\r\n" +
           "transceiver signals in the top level entity if they are not in use or add the Altera \r\n" +
           platform::Format("%s IP to your design.\r\n", ip.c_str()) + (blankLineAfter ? "\r\n" : "");
}

std::string TBoardFormBase::BankVoltageNotice(bool gpioChanged, bool hsmcChanged) {
    std::string text;
    // Both changed takes precedence and gives one combined text naming both shunts.
    if (gpioChanged && hsmcChanged)
        text = "You have changed the default voltage level of GPIO and HSMC interface. \nPlease remember to change "
               "the shunt position on JP6 and JP7 accordingly.";
    else if (gpioChanged)
        text = "You have changed the default voltage level of GPIO expansion header. \nPlease remember to change the "
               "shunt position on JP6 accordingly.";
    else if (hsmcChanged)
        text = "You have changed the default voltage level of HSMC interface. \nPlease remember to change the shunt "
               "position on JP7 accordingly.";
    else
        return text;
    // The damage warning is appended only when some text was chosen; the case where neither
    // changed has already returned empty.
    return text + "\n\nWanring:\nThe hardware could be damaged permanently without proper setting of voltage level.";
}

std::string TBoardFormBase::JoinPresent(std::initializer_list<std::pair<bool, const char*>> names,
                                        const std::string& separator) {
    std::string out;
    // Skips entries whose flag is false and puts the separator only between kept names.
    // {{true,"SATA"},{false,"PCIe"},{true,"SFP+"}} with "/" gives "SATA/SFP+".
    for (const auto& [present, name] : names) {
        if (!present) continue;
        if (!out.empty()) out += separator;
        out += name;
    }
    return out;
}

const std::vector<std::string>& TBoardFormBase::ExtPllChoices() {
    // A function-local static, built on first call and returned by reference, so every caller
    // shares the same thirteen strings.
    static const std::vector<std::string> kChoices = {"Unchange", "Disable", "62.5",  "75",  "100",   "125", "150",
                                                      "156.25",   "187.5",   "200",   "250", "312.5", "625"};
    return kChoices;
}

void TBoardFormLayout::CreateTopBar(TBounds altera, TBounds varvel, TBounds changeBoard) {
    // Each logo is drawn to the width and height of its own bounds.
    ImageAltera = NewLogo(this, "ImageAltera", altera, FpgaLogo);
    ImageVarvel = NewLogo(this, "ImageVarvel", varvel, MakerLogo);
    ButtonMainBoardSelect = AddButton("ButtonMainBoardSelect", "Change Main Board", changeBoard);
}

void TBoardFormLayout::CreatePanel(TBounds panel, const std::string& boardName, const std::string& pictureName,
                                 int pictureLeft, int pictureTop) {
    // Must come before AddFrame, whose frames are parented to Panel1.
    Panel1 = ui::NewControl<ui::TPanel>(this, "Panel1", panel.Left, panel.Top, panel.Width, panel.Height);
    Panel1->SetBevelOuter(ui::bvLowered);
    LabelBoardName = ui::NewControl<ui::TLabel>(Panel1, "LabelBoardName", pictureLeft, 10);
    LabelBoardName->SetFontSize(24);
    LabelBoardName->SetFontBold(true);
    LabelBoardName->SetCaption(boardName);
    // Created with zero size: AutoSize lets the loaded picture set the image's size.
    ImageBoard = ui::NewControl<ui::TImage>(Panel1, "ImageBoard", pictureLeft, pictureTop, 0, 0);
    ImageBoard->SetAutoSize(true);
    ImageBoard->SetTransparent(true);
    ImageBoard->LoadPicture(pictureName);  // no picture yet: the image stays empty
}

ui::TShape* TBoardFormLayout::AddFrame(const std::string& name, TBounds b) {
    // Parented to Panel1, so CreatePanel must already have run.
    auto* shape = ui::NewControl<ui::TShape>(Panel1, name, b.Left, b.Top, b.Width, b.Height);
    shape->SetPenColor(ui::clYellow);
    shape->SetPenWidth(3);
    shape->SetBrushStyle(ui::bsClear);
    return shape;
}

ui::TButton* TBoardFormLayout::AddButton(const std::string& name, const std::string& caption, TBounds b) {
    auto* button = ui::NewControl<ui::TButton>(this, name, b.Left, b.Top, b.Width, b.Height);
    button->SetCaption(caption);
    button->SetCursor(ui::crHandPoint);
    return button;
}

void TBoardFormLayout::CreateButtons(int left, int top, int width, int height, int gapX, int gapY) {
    // A two-by-two grid. With left 10, width 100 and gapX 8, the right column starts at 118; the
    // second row sits height + gapY below top.
    const int right = left + width + gapX;
    const int second = top + height + gapY;
    ButtonSave = AddButton("ButtonSave", "Save Setting", {left, top, width, height});
    ButtonLoad = AddButton("ButtonLoad", "Load Setting", {right, top, width, height});
    ButtonGen = AddButton("ButtonGen", "Generate", {left, second, width, height});
    ButtonExit = AddButton("ButtonExit", "Exit", {right, second, width, height});
}

void TBoardFormLayout::CreateConfigGroup(TBounds group, int editLeft, int editTop, int editWidth) {
    GroupBox1 = ui::NewControl<ui::TGroupBox>(this, "GroupBox1", group.Left, group.Top, group.Width, group.Height);
    GroupBox1->SetCaption("System Configuration");
    // The label sits 20 pixels above its edit.
    LabelProjectName = ui::NewControl<ui::TLabel>(GroupBox1, "LabelProjectName", editLeft, editTop - 20);
    LabelProjectName->SetCaption("Project Name:");
    EditProjectName = ui::NewControl<ui::TEdit>(GroupBox1, "EditProjectName", editLeft, editTop, editWidth, 26);
}

ui::TCheckBox* TBoardFormLayout::AddCheckBox(const std::string& name, const std::string& caption, int left, int top,
                                           int width) {
    // Parented to GroupBox1, so CreateConfigGroup must already have run. The height is fixed at
    // 22.
    auto* box = ui::NewControl<ui::TCheckBox>(GroupBox1, name, left, top, width, 22);
    box->SetCaption(caption);
    box->SetCursor(ui::crHandPoint);
    return box;
}

TConnectorControls TBoardFormLayout::AddConnectorControls(const std::string& suffix, const std::string& title, int left,
                                                        int top, int width, ui::TWinControl* parent) {
    // A null parent falls back to GroupBox1.
    if (parent == nullptr) parent = GroupBox1;
    TConnectorControls c;
    c.Title = ui::NewControl<ui::TLabel>(parent, "LabelTitle" + suffix, left, top);
    c.Title->SetFontBold(true);
    c.Title->SetCaption(title);
    // The combo sits 22 pixels below the title and the prefix row 56 below it. The prefix label is
    // 5 pixels lower than its edit.
    c.Combo = ui::NewControl<ui::TComboBox>(parent, "ComboBox" + suffix, left, top + 22, width, 26);
    c.Combo->SetCursor(ui::crHandPoint);
    c.PrefixLabel = ui::NewControl<ui::TLabel>(parent, "LabelPrefix" + suffix, left, top + 61);
    c.PrefixLabel->SetCaption("Prefix Name:");
    // The edit starts 92 pixels right of the label and is 92 narrower, so its right edge lines up
    // with the combo's.
    const int editLeft = left + 92;
    c.Prefix = ui::NewControl<ui::TEdit>(parent, "EditPrefix" + suffix, editLeft, top + 56, width - 92, 26);
    // The 80 by 80 picture sits 12 pixels right of the combo, hidden until it is shown.
    c.Picture = ui::NewControl<ui::TImage>(parent, "Image" + suffix, left + width + 12, top + 6, 80, 80);
    c.Picture->SetTransparent(true);
    c.Picture->SetVisible(false);
    return c;
}

ui::TComboBox* TBoardFormLayout::AddOptionCombo(const std::string& name, const std::string& label, int left, int top,
                                              int width, ui::TWinControl* parent) {
    if (parent == nullptr) parent = GroupBox1;
    auto* caption = ui::NewControl<ui::TLabel>(parent, "Label" + name, left, top);
    caption->SetCaption(label);
    // The combo sits 20 pixels below its caption label, in the same parent.
    auto* combo = ui::NewControl<ui::TComboBox>(parent, name, left, top + 20, width, 26);
    combo->SetCursor(ui::crHandPoint);
    return combo;
}
