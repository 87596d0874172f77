// Every board form's highlight frames lie on its board picture, each over a
// drawn part of it: the frames show the user where the ticked parts are.
#include <algorithm>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "ui/Picture.h"

using namespace app_test;

namespace {

struct Box {
    int Left, Top, Right, Bottom;  // right and bottom exclusive
};

Box BoxOf(const ui::TPictureElement& e) {
    using K = ui::TPictureElement::TKind;
    if (e.Kind == K::Line)
        return {std::min(e.X, e.X2), std::min(e.Y, e.Y2), std::max(e.X, e.X2) + 1, std::max(e.Y, e.Y2) + 1};
    if (e.Kind == K::Poly) {
        Box b{e.Points[0].first, e.Points[0].second, e.Points[0].first, e.Points[0].second};
        for (auto [x, y] : e.Points) {
            b.Left = std::min(b.Left, x);
            b.Top = std::min(b.Top, y);
            b.Right = std::max(b.Right, x + 1);
            b.Bottom = std::max(b.Bottom, y + 1);
        }
        return b;
    }
    return {e.X, e.Y, e.X + e.W, e.Y + e.H};
}

Box BoxOf(const ui::TControl& c) { return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

bool Inside(const Box& inner, const Box& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

void CollectShapes(const ui::TWinControl& parent, std::vector<const ui::TShape*>& shapes) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const ui::TControl* c = parent.Controls(i);
        if (auto* shape = dynamic_cast<const ui::TShape*>(c)) shapes.push_back(shape);
        if (auto* win = dynamic_cast<const ui::TWinControl*>(c)) CollectShapes(*win, shapes);
    }
}

// The picture under a frame: an image beside it whose picture holds it.
const ui::TImage* PictureUnder(const ui::TShape& shape) {
    const ui::TWinControl* parent = shape.Parent();
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
        auto* image = dynamic_cast<const ui::TImage*>(parent->Controls(i));
        if (image == nullptr || image->Picture().Empty()) continue;
        const Box whole{image->Left(), image->Top(), image->Left() + image->Picture().Width(),
                        image->Top() + image->Picture().Height()};
        if (Inside(BoxOf(shape), whole)) return image;
    }
    return nullptr;
}

TEST_F(AppTest, EveryFrameOfEveryBoardFormLiesOnAPartOfItsPicture) {
    Start();
    for (MAINBOARD_ID id : TFormMain::BoardsWithForms()) {
        main->ShowBoard(id);
        ui::TForm* form = main->BoardForm();
        ASSERT_NE(form, nullptr) << int(id);
        SCOPED_TRACE(form->Name());
        // A placeholder form without controls has no picture to check.
        if (form->ControlCount() == 0) continue;
        // Every other board form shows its board (a form may have no frames).
        auto* board = dynamic_cast<TBoardFormLayout*>(form);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->ImageBoard, nullptr);
        EXPECT_FALSE(board->ImageBoard->Picture().Empty());
        std::vector<const ui::TShape*> shapes;
        CollectShapes(*form, shapes);
        for (const ui::TShape* shape : shapes) {
            SCOPED_TRACE(shape->Name());
            const ui::TImage* image = PictureUnder(*shape);
            if (image == nullptr) {
                ADD_FAILURE() << "the frame lies on no picture";
                continue;
            }
            // In the picture's coordinates.
            const Box frame{shape->Left() - image->Left(), shape->Top() - image->Top(),
                            shape->Left() - image->Left() + shape->Width(),
                            shape->Top() - image->Top() + shape->Height()};
            // The parts drawn wholly within the frame (not copper lines or
            // silk texts) span at least a third of it.
            Box parts{frame.Right, frame.Bottom, frame.Left, frame.Top};
            bool found = false;
            for (const ui::TPictureElement& e : image->Picture().Elements()) {
                if (e.Kind == ui::TPictureElement::TKind::Line || e.Kind == ui::TPictureElement::TKind::Text) continue;
                const Box b = BoxOf(e);
                if (!Inside(b, frame)) continue;
                found = true;
                parts = {std::min(parts.Left, b.Left), std::min(parts.Top, b.Top), std::max(parts.Right, b.Right),
                         std::max(parts.Bottom, b.Bottom)};
            }
            if (!found) {
                ADD_FAILURE() << "no part under the frame";
                continue;
            }
            EXPECT_GE(3 * (parts.Right - parts.Left) * (parts.Bottom - parts.Top), shape->Width() * shape->Height());
        }
    }
}

}  // namespace
