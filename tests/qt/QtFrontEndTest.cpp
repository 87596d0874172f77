// The Qt front end: forms rendered as real widgets, kept in step with the
// headless controls both ways.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdlib>

#include "platform/Messages.h"
#include "platform/Platform.h"
#include "ui/Ui.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtFrontEnd.h"

using namespace ui;

namespace {

// Fixture for the Qt front end tests. Each test runs with the offscreen platform and a freshly
// reset application. The sample form and its controls that BuildSample makes are held in the
// fields below.
class QtFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The platform variable is set before the front end is installed, so the Qt application
        // renders without a display. The reset keeps state left by an earlier test out of this
        // one.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        qt::InstallQtFrontEnd();
        Application().ResetForTesting();
    }
    void TearDown() override {
        // The form goes first, while the Qt front end is still installed, so its widgets are torn
        // down through it. Posted deferred deletions are then flushed so no widget outlives the
        // test, and only then is the front end removed.
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetFrontEnd(nullptr);
    }

    // A board-like form with every kind of control.
    void BuildSample() {
        // The form is the only object the fixture owns. The raw control pointers in the fields
        // point at its children and stay valid only while it lives.
        form = std::make_unique<TForm>(nullptr);
        form->SetName("FormSample");
        form->SetCaption("Sample");
        form->SetBorderStyle(bsDialog);
        // 789 by 520 is the client size that the rendering test expects back as the picture's
        // size.
        form->SetClientSize(789, 520);
        TFont font;
        font.Size = 16;
        form->SetFont(font);
        form->SetColor(RGBColor(235, 233, 237));
        // NewControl takes the parent, the name, left and top, then width and height where given,
        // as the button's geometry check of 224,455,190,35 shows. The panel's 8,72 is added to the
        // shape's position when its frame is looked up in the picture.
        panel = NewControl<TPanel>(form.get(), "Panel1", 8, 72, 417, 369);
        auto* name = NewControl<TLabel>(panel, "LabelBoardName", 8, 8);
        name->SetCaption("Quenlo FPGA Board");
        name->SetFontSize(24);
        name->SetFontBold(true);
        auto* board = NewControl<TImage>(panel, "ImageBoard", 8, 56);
        board->SetAutoSize(true);
        board->SetTransparent(true);
        EXPECT_TRUE(board->LoadPicture("Quenlo_400_BITMAP"));
        // A three-pixel yellow pen with a clear brush draws only the outline. The board picture
        // stays visible inside the frame, and a pixel one in from its left edge is yellow.
        shape = NewControl<TShape>(panel, "ShapeOSC", 167, 194, 21, 28);
        shape->SetPenColor(clYellow);
        shape->SetPenWidth(3);
        shape->SetBrushStyle(bsClear);
        button = NewControl<TButton>(form.get(), "ButtonGen", 224, 455, 190, 35);
        button->SetCaption("Generate");
        button->SetCursor(crHandPoint);
        auto* group = NewControl<TGroupBox>(form.get(), "GroupBox1", 432, 1, 353, 504);
        group->SetCaption("System Configuration");
        NewControl<TLabel>(group, "Label3", 16, 32)->SetCaption("Project Name:");
        edit = NewControl<TEdit>(group, "EditProjectName", 16, 56, 326, 24);
        // Five characters at most: the typing test sends six and expects "blink".
        edit->SetMaxLength(5);
        check = NewControl<TCheckBox>(group, "CheckBoxOSC", 16, 96, 160, 21);
        check->SetCaption("CLOCK");
        combo = NewControl<TComboBox>(group, "ComboBoxGpio0", 16, 320, 240, 24);
        combo->Items().Assign({"None", "GPIO Default", "VX8 - 5M Pixel Camera"});
        combo->SetItemIndex(0);
        auto* card = NewControl<TImage>(group, "ImageGpio0", 262, 320, 80, 80);
        card->SetTransparent(true);
        card->LoadPicture("VX8_80_BITMAP");
        list = NewControl<TListBox>(group, "ListBox", 16, 140, 240, 100);
        list->SetItemHeight(20);
        list->Items().Assign({"Elverin SoC Board", "Corvale Board"});
        auto* box = NewControl<TPaintBox>(form.get(), "PaintBoxHint", 16, 490, 24, 20);
        // One line runs along the box's top row and one from y 10 to its bottom right corner; the
        // scaling test looks for both.
        box->OnPaint = [box](TObject*) {
            box->Canvas().Line(0, 0, box->Width(), 0);
            box->Canvas().Line(0, 10, box->Width(), box->Height());
        };
        for (TControl* c : std::initializer_list<TControl*>{button, check, combo, list, edit})
            c->SetCursor(crHandPoint);
    }

    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
    TShape* shape = nullptr;
    TButton* button = nullptr;
    TEdit* edit = nullptr;
    TCheckBox* check = nullptr;
    TComboBox* combo = nullptr;
    TListBox* list = nullptr;
};

TEST_F(QtFrontEndTest, RendersAFormToAPictureOfItsClientArea) {
    BuildSample();
    const std::string path = std::string(QUILLON_BINARY_DIR) + "/qt-sample-form.png";
    platform::DeleteFileIfExists(path);
    // The old file is deleted first, so a picture left by an earlier run cannot make the test
    // pass.
    ASSERT_TRUE(RenderFormToPng(*form, path));
    QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), form->ClientWidth());
    EXPECT_EQ(picture.height(), form->ClientHeight());
    // The form's colour around the controls, the yellow frame over the board
    // picture where the control says.
    EXPECT_EQ(picture.pixelColor(4, 60), QColor(235, 233, 237));
    // Shape coordinates are relative to the panel, so the panel's position is added. One pixel in
    // from the left edge lands on the three-pixel pen, and 10 down stays inside the shape's
    // 28-pixel height.
    QPoint frame(panel->Left() + shape->Left() + 1, panel->Top() + shape->Top() + 10);
    EXPECT_EQ(picture.pixelColor(frame), QColor(255, 255, 0));
}

// A paint box's lines, the first along its top row, show whole at 96 and at
// 120 dpi (the window scaled by 1.25, the box then starting half-way into a
// device pixel).
TEST_F(QtFrontEndTest, APaintBoxShowsEveryLineAtEveryScale) {
    BuildSample();
    form->Show();
    auto* box = dynamic_cast<TControl*>(form->FindComponent("PaintBoxHint"));
    ASSERT_NE(box, nullptr);
    QWidget* window = qt::WidgetOf(form.get());
    ASSERT_NE(window, nullptr);
    for (double scale : {1.0, 1.25}) {
        SCOPED_TRACE(scale);
        // At 1.25 this makes an image of 986 by 650 device pixels (789 * 1.25 = 986.25,
        // truncated). Its device pixel ratio lets the widget paint in its own logical coordinates.
        QImage image(int(form->ClientWidth() * scale), int(form->ClientHeight() * scale), QImage::Format_ARGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        window->render(&image);
        auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        // Scan window in device pixels. For the box at 16,490, size 24x20, at 1.25: left =
        // ceil(20.0) = 20, right = int(50.0) - 2 = 48, top = int(612.5) = 612, bottom = int(637.5)
        // = 637. Rounding left up and stopping two short on the right keeps partly covered edge
        // pixels out of the count.
        const int left = int(std::ceil(box->Left() * scale)), right = int((box->Left() + box->Width()) * scale) - 2;
        const int top = int(box->Top() * scale), bottom = int((box->Top() + box->Height()) * scale);
        int first = 0, second = 0;
        // A column counts when either of two rows is dark. At 1.25 the box's top falls at 612.5,
        // so the line may land in row 612 or 613.
        for (int x = left; x < right; ++x) first += dark(x, top) || dark(x, top + 1) ? 1 : 0;
        // Rows start just past the second line's 10-pixel start and run to the box's bottom; any
        // dark pixel there shows the diagonal was drawn.
        for (int y = top + int(10 * scale) + 1; y < bottom; ++y)
            for (int x = left; x < right; ++x) second += dark(x, y) ? 1 : 0;
        // right - left is the number of scanned columns, so every column must hold part of the
        // first line.
        EXPECT_GE(first, right - left);
        EXPECT_GT(second, 0);
    }
}

TEST_F(QtFrontEndTest, WidgetsAndControlsFollowEachOther) {
    BuildSample();
    std::vector<std::string> log;
    // logTo returns a handler that records its entry, so the order in which events fire can be
    // compared as one list.
    auto logTo = [&log](const char* entry) { return [&log, entry](TObject*) { log.push_back(entry); }; };
    button->OnClick = logTo("button");
    check->OnClick = logTo("check");
    combo->OnClick = logTo("combo.click");
    combo->OnChange = logTo("combo.change");
    edit->OnChange = logTo("edit");
    list->OnClick = logTo("list");
    form->Show();

    auto* qButton = qobject_cast<QPushButton*>(qt::WidgetOf(button));
    auto* qCheck = qobject_cast<QCheckBox*>(qt::WidgetOf(check));
    auto* qCombo = qobject_cast<QComboBox*>(qt::WidgetOf(combo));
    auto* qEdit = qobject_cast<QLineEdit*>(qt::WidgetOf(edit));
    auto* qList = qobject_cast<QListWidget*>(qt::WidgetOf(list));
    ASSERT_TRUE(qButton && qCheck && qCombo && qEdit && qList);
    EXPECT_EQ(qButton->geometry(), QRect(224, 455, 190, 35));
    EXPECT_EQ(qCombo->count(), 3);

    // The user acts in the widgets: the controls change and fire.
    qButton->click();
    qCheck->click();
    EXPECT_TRUE(check->Checked());
    // Emitting activated stands for a user pick. The expected log shows it fires OnClick and then
    // OnChange.
    emit qCombo->activated(2);
    EXPECT_EQ(combo->ItemIndex(), 2);
    qEdit->setFocus();
    for (QChar c : QString("blinky")) {
        // Each press carries the upper-case key code and the character as text, as a keyboard
        // would send them. The sixth key is refused by the length limit, so OnChange fires five
        // times.
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(qEdit, &press);
    }
    EXPECT_EQ(edit->Text(), "blink");  // at most 5 characters
    // Setting the row on the widget counts as the user's pick and fires the list's OnClick.
    qList->setCurrentRow(1);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"button", "check", "combo.click", "combo.change", "edit", "edit",
                                             "edit", "edit", "edit", "list"}));

    // Code changes the controls: the widgets show it, no event fires.
    log.clear();
    // From here each change is made through the controls. The checks that follow show the widgets
    // updated and the log still empty.
    button->SetCaption("Generate...");
    check->SetChecked(false);
    combo->SetItemIndex(0);
    edit->SetText("Elverin");
    list->SetItemIndex(-1);
    button->SetEnabled(false);
    check->SetVisible(false);
    combo->Items().Add("NOVQ");
    EXPECT_EQ(qButton->text(), "Generate...");
    EXPECT_FALSE(qCheck->isChecked());
    EXPECT_EQ(qCombo->currentIndex(), 0);
    EXPECT_EQ(qCombo->count(), 4);
    EXPECT_EQ(qEdit->text(), "Elverin");
    EXPECT_EQ(qList->currentRow(), -1);
    EXPECT_FALSE(qButton->isEnabled());
    EXPECT_TRUE(qCheck->isHidden());
    EXPECT_TRUE(log.empty());
    // A disabled control refuses the user.
    qButton->click();
    // A disabled QPushButton ignores click(), so no handler runs.
    EXPECT_TRUE(log.empty());
}

// Texts that hold what the user typed are shown as typed, never as markup:
// message boxes, labels and hints.
TEST_F(QtFrontEndTest, UserTextIsShownAsPlainText) {
    // The string holds tags a rich-text renderer would act on, so seeing it literally proves plain
    // text.
    const std::string typed = "<img src=x.png><b>x.qpf";
    qt::InstallQtDialogs();
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    // Answers the box once it shows.
    QTimer poll;
    // MessageBox blocks in the modal box's own loop. This timer runs inside that loop every 10 ms
    // until the box appears, records its text and format, then presses OK to end the call.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        shownText = box->text();
        shownFormat = box->textFormat();
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    EXPECT_EQ(platform::MessageBox("Failed to create file " + typed, platform::MsgType::Error), platform::mrOk);
    platform::SetMessageHandler(nullptr);
    EXPECT_EQ(shownText, QString::fromStdString("Failed to create file " + typed));
    EXPECT_EQ(shownFormat, Qt::PlainText);

    BuildSample();
    auto* label = NewControl<TLabel>(form.get(), "LabelName", 8, 8);
    label->SetCaption(typed);
    button->SetHint(typed);
    button->SetShowHint(true);
    form->Show();
    auto* qLabel = qobject_cast<QLabel*>(qt::WidgetOf(label));
    ASSERT_NE(qLabel, nullptr);
    EXPECT_EQ(qLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(qLabel->text(), QString::fromStdString(typed));
    // A tool tip that looks like markup is turned into markup that shows the
    // text as written.
    const QString tip = qt::WidgetOf(button)->toolTip();
    // The tip keeps its markup form, but the angle brackets are escaped, so the typed tags show as
    // characters instead of acting.
    EXPECT_FALSE(tip.contains("<img")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("&lt;img src=x.png&gt;&lt;b&gt;x.qpf")) << tip.toStdString();
}

// A main window that swaps its hosted form when a posted message arrives.
struct Host : TForm {
    // board is created with the host as owner and replaced on each swap; swaps counts the handled
    // swap messages.
    TForm* board = nullptr;
    int swaps = 0;
    Host() : TForm(nullptr) { SetBorderStyle(bsDialog); }
    void NewBoard() {
        // Overwrites board without freeing it; WndProc deletes the old board before calling this.
        board = new TForm(this);
        board->SetBorderStyle(bsNone);
        board->SetClientSize(300, 200);
        auto* swap = NewControl<TButton>(board, "ButtonMainBoardSelect", 10, 10);
        // The handler only posts. Deleting the board here would destroy the button during its own
        // click, so the swap waits for the event loop.
        swap->OnClick = [this](TObject*) { PostMessage(this, WM_USER + 1); };
        board->SetParent(this);
        board->Show();
        // The host takes the board's size, which the test checks as 300 by 200.
        SetClientSize(board->Width(), board->Height());
    }
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_USER + 1) {
            ++swaps;
            // The old board and its button go before the new one is built. The test flushes
            // deferred deletions before expecting the old widget gone.
            delete board;
            NewBoard();
        }
        // Every message, the swap included, still goes on to TForm's own handling.
        TForm::WndProc(m);
    }
};

TEST_F(QtFrontEndTest, FormsReplacedAtRunTimeAndModalRunsUseTheEventLoop) {
    Host host;
    host.NewBoard();
    host.Show();
    QWidget* window = qt::WidgetOf(&host);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), QSize(300, 200));
    // A QPointer turns null when its widget is destroyed, so the check reads no freed memory.
    QPointer<QWidget> oldBoard = qt::WidgetOf(host.board);
    auto* swap = qobject_cast<QPushButton*>(qt::WidgetOf(host.board->FindChild("ButtonMainBoardSelect")));
    ASSERT_TRUE(swap);
    swap->click();  // posts; the swap comes from the event loop once the click is over
    EXPECT_EQ(host.swaps, 0);
    // processEvents delivers the posted swap; deferred deletions are sent separately after it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.swaps, 1);
    EXPECT_TRUE(oldBoard.isNull());
    QWidget* newBoard = qt::WidgetOf(host.board);
    ASSERT_TRUE(newBoard);
    EXPECT_EQ(newBoard->parentWidget(), window);
    EXPECT_TRUE(newBoard->isVisible());

    // A modal dialog runs its own loop until its result is set.
    TForm dialog(&host);
    dialog.SetBorderStyle(bsDialog);
    dialog.SetBorderIcons(0);
    auto* ok = NewControl<TButton>(&dialog, "ButtonOK", 16, 16);
    ok->SetModalResult(mrOk);
    // A zero timer fires only once ShowModal's own loop is running. The click then reaches a shown
    // dialog, and the button's modal result ends that loop.
    QTimer::singleShot(0, [ok] {
        if (auto* b = qobject_cast<QPushButton*>(qt::WidgetOf(ok))) b->click();
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    // Once its result is set, the dialog is hidden but its widget still exists.
    EXPECT_FALSE(qt::WidgetOf(&dialog)->isVisible());
}

}  // namespace

namespace {

// No fixture here: RunQtApplication sets up and takes down the front end itself, and the last
// check confirms it is gone.
TEST(QtApplication, RunsUntilTheMainFormClosesThenDeletesIt) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application().ResetForTesting();
    // A main window that closes itself from a posted message, as an Exit
    // button's handler would close it.
    struct MainWindow : TForm {
        bool* deleted;
        explicit MainWindow(bool* d) : TForm(nullptr), deleted(d) {
            SetCaption("Quillon");
            SetBorderStyle(bsDialog);
            SetClientSize(433, 210);
            // Posted from the constructor, before any loop runs, so Close happens only when
            // RunQtApplication's loop delivers the message.
            PostMessage(this, WM_USER + 1);
        }
        // The flag lets the test see that the run deleted the main form before returning.
        ~MainWindow() override { *deleted = true; }
        void WndProc(TMessage& m) override {
            if (m.Msg == WM_USER + 1) Close();
            TForm::WndProc(m);
        }
    };
    bool deleted = false;
    char name[] = "quillon";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(RunQtApplication(1, argv, [&] { return new MainWindow(&deleted); }), 0);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(Application().Terminated());
    EXPECT_EQ(FrontEnd(), nullptr);
    Application().ResetForTesting();
}

}  // namespace

namespace {

// The batch generation listens to the left Ctrl key only: the key symbol
// tells it from the right one.
TEST_F(QtFrontEndTest, TellsTheLeftCtrlKeyFromTheRightOne) {
    // The events go to an unrelated plain widget, so the application must follow key events
    // wherever they are delivered.
    QWidget widget;
    auto send = [&](QEvent::Type type, quint32 symbol) {
        // Presses carry the Control modifier and releases none. The native scan code is picked
        // from the symbol, and the native symbol alone tells left from right.
        QKeyEvent key(type, Qt::Key_Control, type == QEvent::KeyPress ? Qt::ControlModifier : Qt::NoModifier,
                      symbol == 0xffe3 ? 37 : 105, symbol, 0);
        QCoreApplication::sendEvent(&widget, &key);
    };
    EXPECT_FALSE(Application().LeftCtrlDown());
    send(QEvent::KeyPress, 0xffe4);  // right Ctrl
    EXPECT_FALSE(Application().LeftCtrlDown());
    send(QEvent::KeyPress, 0xffe3);  // left Ctrl
    EXPECT_TRUE(Application().LeftCtrlDown());
    // Releasing the right Ctrl leaves the left one down; each side keeps its own state.
    send(QEvent::KeyRelease, 0xffe4);
    EXPECT_TRUE(Application().LeftCtrlDown());
    send(QEvent::KeyRelease, 0xffe3);
    EXPECT_FALSE(Application().LeftCtrlDown());
    // Released while another program had the keyboard: forgotten.
    send(QEvent::KeyPress, 0xffe3);
    // Deactivating the application clears the state even though no release arrived.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(Application().LeftCtrlDown());
}

}  // namespace
