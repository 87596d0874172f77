#include "app/BoardForm.h"

namespace {

// The logos at the top of every board form, drawn in the picture format.
const char* const kFpgaLogo = R"(size 160 44
rect 2 6 32 32 fill=#1d4f91 radius=5
rect 9 13 18 18 fill=#ffffff radius=2
rect 13 17 10 10 fill=#1d4f91
line 12 4 12 8 pen=#1d4f91 width=2
line 18 4 18 8 pen=#1d4f91 width=2
line 24 4 24 8 pen=#1d4f91 width=2
line 12 36 12 40 pen=#1d4f91 width=2
line 18 36 18 40 pen=#1d4f91 width=2
line 24 36 24 40 pen=#1d4f91 width=2
text 42 4 116 22 "FPGA" size=20 bold color=#1d4f91 align=left
text 42 24 116 16 "Development Kits" size=11 color=#505a66 align=left
)";

const char* const kMakerLogo = R"(size 160 44
rect 40 7 118 30 fill=#8a1c2b radius=15
text 40 7 118 30 "VARVEL" size=18 bold color=#ffffff
)";

ui::TImage* NewLogo(ui::TWinControl* parent, const std::string& name, TBounds b, const char* picture) {
    auto* image = ui::NewControl<ui::TImage>(parent, name, b.Left, b.Top, b.Width, b.Height);
    image->SetTransparent(true);
    ui::TPicture logo;
    if (logo.LoadFromText(picture)) image->SetPicture(logo);
    return image;
}

}  // namespace

TBoardFormBase::TBoardFormBase(ui::TComponent* owner) : TForm(owner) {
    SetBorderStyle(ui::bsNone);
    SetColor(FORM_COLOR);
    ui::TFont font;
    font.Name = "MS Sans Serif";
    font.Size = 13;
    SetFont(font);
    OpenDialog = new ui::TOpenDialog(this);
    OpenDialog->SetName("OpenDialog");
    SaveDialog = new ui::TSaveDialog(this);
    SaveDialog->SetName("SaveDialog");
}

bool TBoardFormBase::IsPlainName(const std::string& text) {
    for (char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return false;
    }
    return true;
}

std::string TBoardFormBase::DefaultCfgPath() {
    return platform::Format("%s%s", platform::ProgramFolder().c_str(), "default.cfg");
}

void TBoardFormBase::ShowError(const std::string& text) { platform::MessageBox(text, platform::MsgType::Error); }

void TBoardFormBase::ShowInformation(const std::string& text) {
    platform::MessageBox(text, platform::MsgType::Information);
}

void TBoardFormBase::ShowHpsNotice() {
    ShowInformation(std::string("===== HPS System warning =====\r\n") +
                    "To prevent any errors while compiling your Quartus project, \r\n" +
                    "please add the Altera HPS IP to your design.\r\n");
}

void TBoardFormBase::CreateTopBar(TBounds altera, TBounds varvel, TBounds changeBoard) {
    ImageAltera = NewLogo(this, "ImageAltera", altera, kFpgaLogo);
    ImageVarvel = NewLogo(this, "ImageVarvel", varvel, kMakerLogo);
    ButtonMainBoardSelect = AddButton("ButtonMainBoardSelect", "Change Main Board", changeBoard);
}

void TBoardFormBase::CreatePanel(TBounds panel, const std::string& boardName, const std::string& pictureName,
                                 int pictureLeft, int pictureTop) {
    Panel1 = ui::NewControl<ui::TPanel>(this, "Panel1", panel.Left, panel.Top, panel.Width, panel.Height);
    Panel1->SetBevelOuter(ui::bvLowered);
    LabelBoardName = ui::NewControl<ui::TLabel>(Panel1, "LabelBoardName", pictureLeft, 10);
    LabelBoardName->SetFontSize(24);
    LabelBoardName->SetFontBold(true);
    LabelBoardName->SetCaption(boardName);
    ImageBoard = ui::NewControl<ui::TImage>(Panel1, "ImageBoard", pictureLeft, pictureTop, 0, 0);
    ImageBoard->SetAutoSize(true);
    ImageBoard->SetTransparent(true);
    ImageBoard->LoadPicture(pictureName);  // no picture yet: the image stays empty
}

ui::TShape* TBoardFormBase::AddFrame(const std::string& name, TBounds b) {
    auto* shape = ui::NewControl<ui::TShape>(Panel1, name, b.Left, b.Top, b.Width, b.Height);
    shape->SetPenColor(ui::clYellow);
    shape->SetPenWidth(3);
    shape->SetBrushStyle(ui::bsClear);
    return shape;
}

ui::TButton* TBoardFormBase::AddButton(const std::string& name, const std::string& caption, TBounds b) {
    auto* button = ui::NewControl<ui::TButton>(this, name, b.Left, b.Top, b.Width, b.Height);
    button->SetCaption(caption);
    button->SetCursor(ui::crHandPoint);
    return button;
}

void TBoardFormBase::CreateButtons(int left, int top, int width, int height, int gapX, int gapY) {
    const int right = left + width + gapX;
    const int second = top + height + gapY;
    ButtonSave = AddButton("ButtonSave", "Save Setting", {left, top, width, height});
    ButtonLoad = AddButton("ButtonLoad", "Load Setting", {right, top, width, height});
    ButtonGen = AddButton("ButtonGen", "Generate", {left, second, width, height});
    ButtonExit = AddButton("ButtonExit", "Exit", {right, second, width, height});
}

void TBoardFormBase::CreateConfigGroup(TBounds group, int editLeft, int editTop, int editWidth) {
    GroupBox1 = ui::NewControl<ui::TGroupBox>(this, "GroupBox1", group.Left, group.Top, group.Width, group.Height);
    GroupBox1->SetCaption("System Configuration");
    LabelProjectName = ui::NewControl<ui::TLabel>(GroupBox1, "LabelProjectName", editLeft, editTop - 20);
    LabelProjectName->SetCaption("Project Name:");
    EditProjectName = ui::NewControl<ui::TEdit>(GroupBox1, "EditProjectName", editLeft, editTop, editWidth, 26);
}

ui::TCheckBox* TBoardFormBase::AddCheckBox(const std::string& name, const std::string& caption, int left, int top,
                                           int width) {
    auto* box = ui::NewControl<ui::TCheckBox>(GroupBox1, name, left, top, width, 22);
    box->SetCaption(caption);
    box->SetCursor(ui::crHandPoint);
    return box;
}

TConnectorControls TBoardFormBase::AddConnectorControls(const std::string& suffix, const std::string& title, int left,
                                                        int top, int width) {
    TConnectorControls c;
    c.Title = ui::NewControl<ui::TLabel>(GroupBox1, "LabelTitle" + suffix, left, top);
    c.Title->SetFontBold(true);
    c.Title->SetCaption(title);
    c.Combo = ui::NewControl<ui::TComboBox>(GroupBox1, "ComboBox" + suffix, left, top + 22, width, 26);
    c.Combo->SetCursor(ui::crHandPoint);
    c.PrefixLabel = ui::NewControl<ui::TLabel>(GroupBox1, "LabelPrefix" + suffix, left, top + 61);
    c.PrefixLabel->SetCaption("Prefix Name:");
    const int editLeft = left + 92;
    c.Prefix = ui::NewControl<ui::TEdit>(GroupBox1, "EditPrefix" + suffix, editLeft, top + 56, width - 92, 26);
    c.Picture = ui::NewControl<ui::TImage>(GroupBox1, "Image" + suffix, left + width + 12, top + 6, 80, 80);
    c.Picture->SetTransparent(true);
    c.Picture->SetVisible(false);
    return c;
}
