// Controls: the event rule (the user's actions fire events, code's changes do
// not), selection and text behaviour, ownership and the view contract.
#include <gtest/gtest.h>

#include <memory>

#include "support/TestSupport.h"
#include "ui/Ui.h"

using namespace ui;

namespace {

// Each test starts from a reset application and owns a fresh top-level form. The form deletes the
// controls made on it when the unique_ptr goes.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { Application().ResetForTesting(); }

    // Records "name:event" for the handlers it wires.
    TNotifyEvent Log(const std::string& entry) {
        // The entry is captured by value, so the handler stays usable after the caller's string is
        // gone; the sender is ignored.
        return [this, entry](TObject*) { log.push_back(entry); };
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    std::vector<std::string> log;
};

TEST_F(ControlsTest, CodeChangesFireNoEventsUserActionsDo) {
    auto* button = NewControl<TButton>(form.get(), "B", 0, 0);
    auto* check = NewControl<TCheckBox>(form.get(), "C", 0, 0);
    auto* combo = NewControl<TComboBox>(form.get(), "Co", 0, 0);
    auto* list = NewControl<TListBox>(form.get(), "L", 0, 0);
    auto* edit = NewControl<TEdit>(form.get(), "E", 0, 0);
    button->OnClick = Log("button");
    check->OnClick = Log("check");
    combo->OnClick = Log("combo.click");
    combo->OnChange = Log("combo.change");
    list->OnClick = Log("list.click");
    list->OnDblClick = Log("list.dbl");
    edit->OnChange = Log("edit");
    combo->Items().Assign({"None", "A", "B"});
    list->Items().Assign({"x", "y"});

    // Every setter below changes state that has a handler wired to it, yet none of them may log
    // anything.
    check->SetChecked(true);
    combo->SetItemIndex(2);
    list->SetItemIndex(1);
    edit->SetText("code");
    EXPECT_TRUE(log.empty());

    EXPECT_TRUE(button->UserClick());
    EXPECT_TRUE(check->UserClick());
    // The user's click toggles a box that code had checked, so it ends unchecked.
    EXPECT_FALSE(check->Checked());
    EXPECT_TRUE(combo->UserSelect(1));
    EXPECT_TRUE(combo->UserSelect(1));  // the item already selected: both events again
    EXPECT_EQ(combo->Text(), "A");
    EXPECT_TRUE(list->UserClick(0));
    EXPECT_TRUE(edit->UserType("typed"));
    // No "list.dbl" appears because only a single click was made; a combo selection fires click
    // before change.
    EXPECT_EQ(log, (std::vector<std::string>{"button", "check", "combo.click", "combo.change", "combo.click",
                                             "combo.change", "list.click", "edit"}));
}

TEST_F(ControlsTest, TheUserCannotReachHiddenOrDisabledControls) {
    auto* panel = NewControl<TPanel>(form.get(), "P", 0, 0);
    auto* button = NewControl<TButton>(panel, "B", 0, 0);
    button->OnClick = Log("click");
    struct Case {
        bool buttonVisible, buttonEnabled, panelVisible, panelEnabled, formEnabled, reachable;
    };
    // Only the first row is reachable. Each other row turns off exactly one of the five flags, so
    // one hidden or disabled ancestor, or a disabled form, is enough to block the click.
    const Case cases[] = {
        {true, true, true, true, true, true},     {false, true, true, true, true, false},
        {true, false, true, true, true, false},   {true, true, false, true, true, false},
        {true, true, true, false, true, false},   {true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        button->SetVisible(c.buttonVisible);
        button->SetEnabled(c.buttonEnabled);
        panel->SetVisible(c.panelVisible);
        panel->SetEnabled(c.panelEnabled);
        form->SetEnabled(c.formEnabled);
        // The log is cleared each round so the size check counts only this case's click.
        log.clear();
        EXPECT_EQ(button->UserClick(), c.reachable);
        EXPECT_EQ(log.size(), c.reachable ? 1u : 0u);
    }
    // The top-level form itself need not be shown for its controls to be used.
    EXPECT_FALSE(form->Visible());
}

TEST_F(ControlsTest, ComboAndListKeepTheirSelectionValid) {
    auto* combo = NewControl<TComboBox>(form.get(), "Co", 0, 0);
    for (const char* s : {"a", "b", "c"}) combo->Items().Add(s);
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetItemIndex(1);
    // Worked example: "b" is selected at index 1. Inserting "z" at 0 shifts it to index 2, and
    // deleting index 0 brings it back to 1.
    combo->Items().Insert(0, "z");  // before the selection: it moves along
    EXPECT_EQ(combo->Text(), "b");
    combo->Items().Delete(0);
    EXPECT_EQ(combo->Text(), "b");
    combo->Items().Delete(1);  // the selected item
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetItemIndex(7);  // out of range: nothing selected
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetItemIndex(0);
    combo->Items().Clear();
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_FALSE(combo->UserSelect(0));  // no such item
    combo->Items().Assign({"p", "q"});
    // SetText selects the matching item; a text that matches nothing leaves the index as it was.
    combo->SetText("q");
    EXPECT_EQ(combo->ItemIndex(), 1);
    combo->SetText("missing");
    EXPECT_EQ(combo->ItemIndex(), 1);

    auto* list = NewControl<TListBox>(form.get(), "L", 0, 0);
    list->Items().Assign({"x", "y", "z"});
    list->OnClick = Log("click");
    list->OnDblClick = Log("dbl");
    // A double click on an item not yet selected: its first click selects it.
    EXPECT_TRUE(list->UserDblClick(2));
    // The item is already selected now, so only the double-click event fires.
    EXPECT_TRUE(list->UserDblClick(2));
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "dbl", "dbl"}));
}

TEST_F(ControlsTest, MaxLengthLimitsWhatTheUserTypes) {
    auto* edit = NewControl<TEdit>(form.get(), "E", 0, 0);
    struct Case {
        int maxLength;
        std::string before, typed;
        bool append;
        std::string after;
    };
    const std::string long127(127, 'p');
    // A limit of zero means no limit. Appended text is cut to fill the room left, so "abc" plus
    // "defgh" at 5 gives "abcde". The limit counts bytes: "\xC3\xA9" is two, so a limit of 4 takes
    // them both, while 3 would split it and stops at "ab".
    const Case cases[] = {
        {0, "", std::string(300, 'x'), false, std::string(300, 'x')},
        {127, "", long127 + "qqq", false, long127},
        {127, "", long127, false, long127},
        {5, "abc", "defgh", true, "abcde"},
        {5, "abcde", "f", true, "abcde"},
        {4, "", "ab\xC3\xA9z", false, "ab\xC3\xA9"},  // never cuts a character
        {3, "", "ab\xC3\xA9", false, "ab"},
    };
    for (const Case& c : cases) {
        edit->SetMaxLength(c.maxLength);
        edit->SetText(c.before);
        if (c.append)
            edit->UserAppend(c.typed);
        else
            edit->UserType(c.typed);
        EXPECT_EQ(edit->Text(), c.after) << c.maxLength << " " << c.typed;
    }
    // Text set by code is taken whole; the limit is the user's.
    edit->SetMaxLength(3);
    edit->SetText("longer than three");
    EXPECT_EQ(edit->Text(), "longer than three");
    // Typing what the box already holds changes nothing and fires nothing.
    edit->OnChange = Log("change");
    edit->SetMaxLength(0);
    edit->UserType("longer than three");
    EXPECT_TRUE(log.empty());
}

TEST_F(ControlsTest, OwnersDeleteWhatTheyOwnAndParentsTheirChildren) {
    // It is static so the local structs' constructors and destructors can reach it without a
    // capture.
    static int alive = 0;
    struct Counted : TComponent {
        explicit Counted(TComponent* owner) : TComponent(owner) { ++alive; }
        ~Counted() override { --alive; }
    };
    struct CountedLabel : TLabel {
        explicit CountedLabel(TComponent* owner) : TLabel(owner) { ++alive; }
        ~CountedLabel() override { --alive; }
    };
    auto* panel = NewControl<TPanel>(form.get(), "Panel1", 0, 0);
    EXPECT_EQ(panel->Owner(), form.get());
    // This object is owned by the form but has no parent; it counts toward alive so the last check
    // shows the owner deleted it.
    new Counted(form.get());
    auto* label = new CountedLabel(form.get());
    label->SetParent(panel);
    auto* orphanOwned = new CountedLabel(nullptr);  // owned by nobody, placed on the panel
    orphanOwned->SetParent(panel);
    EXPECT_EQ(alive, 3);
    // FindComponent finds "Panel1" from the lower-case "panel1", so its lookup ignores case.
    EXPECT_EQ(form->FindComponent("panel1"), panel);
    EXPECT_EQ(form->FindChild("Panel1"), panel);

    delete label;  // a deleted control leaves its parent and its owner
    // The panel keeps only orphanOwned; the form still owns the panel and the Counted object.
    EXPECT_EQ(panel->ControlCount(), 1);
    EXPECT_EQ(form->ComponentCount(), 2);

    form.reset();
    // Zero shows the form deleted what it owns and, through the panel, the unowned label parented
    // on it.
    EXPECT_EQ(alive, 0);
}

TEST_F(ControlsTest, AHandlerThatDeletesItsControlEndsTheEventThere) {
    // The form is made with new because the click handler deletes it, and the combo with it, in
    // the middle of the event; the fixture's form is not touched.
    auto* owner = new TForm(nullptr);
    auto* combo = NewControl<TComboBox>(owner, "Co", 0, 0);
    combo->Items().Assign({"a", "b"});
    combo->OnClick = [&](TObject*) {
        log.push_back("click");
        delete owner;
    };
    combo->OnChange = Log("change");
    EXPECT_TRUE(combo->UserSelect(1));
    // "change" is never logged: once the handler deletes the control, UserSelect still returns
    // true but runs no later handler.
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(ControlsTest, FontAndColourComeFromTheParentUntilSet) {
    TFont formFont;
    formFont.Size = 16;
    form->SetFont(formFont);
    form->SetColor(RGBColor(235, 233, 237));
    auto* box = NewControl<TGroupBox>(form.get(), "G", 0, 0);
    auto* label = NewControl<TLabel>(box, "L", 0, 0);
    auto* edit = NewControl<TEdit>(box, "E", 0, 0);
    EXPECT_EQ(label->Font().Size, 16);
    // 15591915 is RGBColor(235, 233, 237) packed with red in the low byte: 235 + 233*256 +
    // 237*65536.
    EXPECT_EQ(label->Color(), 15591915u);
    EXPECT_EQ(edit->Color(), clWindow);  // edits have their own colour
    label->SetFontBold(true);
    EXPECT_TRUE(label->Font().Bold);
    // SetFontBold changes one attribute of the inherited font and keeps its size.
    EXPECT_EQ(label->Font().Size, 16);
    formFont.Size = 20;
    form->SetFont(formFont);
    EXPECT_EQ(box->Font().Size, 20);
    EXPECT_EQ(label->Font().Size, 16);  // set on the label: no longer follows
    label->SetParentFont(true);
    EXPECT_EQ(label->Font().Size, 20);
    // An auto-sized label estimates its size from its text.
    label->SetCaption("GPIO-0");
    EXPECT_EQ(label->Width(), 72);
    EXPECT_EQ(label->Height(), 25);
}

TEST_F(ControlsTest, ImagesLoadPicturesAndCanvasesRecordDrawing) {
    auto* image = NewControl<TImage>(form.get(), "I", 5, 5, 10, 10);
    image->SetAutoSize(true);
    ASSERT_TRUE(image->LoadPicture("gpio_80_bitmap"));  // any case
    // The picture keeps the upper-case name, and AutoSize grows the 10x10 image to the bitmap's
    // 80x80.
    EXPECT_EQ(image->Picture().Name(), "GPIO_80_BITMAP");
    EXPECT_EQ(image->Width(), 80);
    EXPECT_EQ(image->Height(), 80);
    image->Canvas().Rectangle(0, 0, 4, 4);
    EXPECT_EQ(image->Canvas().Ops().size(), 1u);
    EXPECT_TRUE(image->LoadPicture("HSMC_DEFAULT_80_BITMAP"));
    EXPECT_TRUE(image->Canvas().Ops().empty());  // a new picture wipes the drawing
    // A failed load empties the picture but keeps the size from the last good one.
    EXPECT_FALSE(image->LoadPicture("NO_SUCH_BITMAP"));
    EXPECT_TRUE(image->Picture().Empty());
    EXPECT_EQ(image->Width(), 80);

    auto* box = NewControl<TPaintBox>(form.get(), "P", 0, 0, 24, 108);
    int paints = 0;
    box->OnPaint = [&](TObject* sender) {
        ++paints;
        TCanvas& c = static_cast<TPaintBox*>(sender)->Canvas();
        c.Pen.Color = clBlack;
        c.Line(0, 0, box->Width(), 0);
        c.Pen.Width = 2;
        c.Line(0, 50, box->Width(), box->Height());
    };
    box->Paint();
    // Paint returns the canvas's recorded operations. Two painting runs leave only two lines, so
    // the first run's operations were dropped.
    const auto& ops = box->Paint();  // each painting starts afresh
    EXPECT_EQ(paints, 2);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[1].Kind, TCanvasOp::TKind::Line);
    // For a line, Rect holds its end points: here (0, 50) to the box's 24 x 108 corner.
    EXPECT_EQ(ops[1].Rect, (TRect{0, 50, 24, 108}));
    // Each operation keeps the pen it was drawn with: the first line stays at width 1 although the
    // pen later became 2.
    EXPECT_EQ(ops[0].Pen.Width, 1);
    EXPECT_EQ(ops[1].Pen.Width, 2);
}

// A front end that only records what it is told.
struct RecordingFrontEnd : TFrontEnd {
    std::vector<const TControl*> needed;
    void ViewNeeded(TControl* c) override { needed.push_back(c); }
    // Modal runs, posted messages and termination do nothing; only view requests are observed.
    void RunModal(TForm*) override {}
    void MessagesPosted() override {}
    void Terminate() override {}
};

struct RecordingView : TControlView {
    // The view does not own this vector; it only pushes into it from Changed.
    std::vector<TChange>* changes;
    explicit RecordingView(std::vector<TChange>* c) : changes(c) {}
    void Changed(TChange what) override { changes->push_back(what); }
};

TEST_F(ControlsTest, ViewsHearOfEveryChange) {
    RecordingFrontEnd frontEnd;
    // The old front end is saved so it can be restored at the end. EXPECT failures do not return
    // early, so the restore still runs.
    TFrontEnd* old = SetFrontEnd(&frontEnd);
    auto* shape = NewControl<TShape>(form.get(), "S", 0, 0);
    std::vector<TChange> changes;
    shape->SetView(std::make_unique<RecordingView>(&changes));
    shape->SetPenColor(clYellow);
    shape->SetPenWidth(3);
    shape->SetBrushStyle(bsClear);
    shape->SetVisible(false);
    shape->SetBounds(167, 194, 21, 28);
    shape->SetBounds(167, 194, 21, 28);  // no change, no notice
    // Three shape setters each send Shape; the first SetBounds sends Bounds once and the repeat
    // sends nothing.
    EXPECT_EQ(changes, (std::vector<TChange>{TChange::Shape, TChange::Shape, TChange::Shape, TChange::Visible,
                                             TChange::Bounds}));
    // Parenting asks the front end for a view; so does showing a form.
    EXPECT_EQ(frontEnd.needed, (std::vector<const TControl*>{shape}));
    form->Show();
    EXPECT_EQ(frontEnd.needed.back(), form.get());
    SetFrontEnd(old);
}

}  // namespace
