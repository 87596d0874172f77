// The Elverin board picture and the highlight frames the form lays over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/Picture.h"

namespace {

// Frame coordinates are in the panel; the test subtracts kPictureLeft and kPictureTop to move them
// into the picture. For example, ShapeOSC becomes left 159, top 146, right 180, bottom 174.
struct Frame {
    const char* Name;
    int Left, Top, Width, Height;  // inside the form's panel
};

// The form's highlight frames.
const Frame kFrames[] = {
    {"ShapeOSC", 167, 194, 21, 28},
    {"ShapeLED", 308, 263, 54, 17},
    {"ShapeSwitch", 132, 225, 75, 32},
    {"ShapeButton", 273, 276, 34, 25},
    {"ShapeADC", 308, 281, 57, 20},
    {"ShapeArduino_0", 60, 72, 194, 16},
    {"ShapeArduino_1", 96, 263, 157, 16},
    {"ShapeHPS", 145, 101, 35, 33},
    {"ShapeGpio0", 59, 49, 202, 22},
    {"ShapeGpio1", 59, 281, 202, 22},
};

// Where the form places the picture inside the panel.
const int kPictureLeft = 8, kPictureTop = 48;

// A half-open box: its width is Right − Left, and Right == Left means it is empty.
struct Box {
    int Left, Top, Right, Bottom;  // right and bottom exclusive
};

// A line's box reaches one past its far end, so even a straight line has nonzero size. A polygon's
// box is the extent of its points, starting from Points[0]. Other kinds use X, Y, W and H.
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

// Edges may touch, so a box equal to the outer one counts as inside.
bool Inside(const Box& inner, const Box& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace

TEST(ElverinPicture, EveryFrameLiesOnAPartOfThePicture) {
    ui::TPicture picture;
    std::string error;
    ASSERT_TRUE(picture.LoadFromResource("Elverin_BITMAP", &error)) << error;
    EXPECT_EQ(picture.Width(), 400);
    EXPECT_EQ(picture.Height(), 256);
    const Box whole{0, 0, picture.Width(), picture.Height()};
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.Name);
        const Box frame{f.Left - kPictureLeft, f.Top - kPictureTop, f.Left - kPictureLeft + f.Width,
                        f.Top - kPictureTop + f.Height};
        EXPECT_TRUE(Inside(frame, whole));
        // The parts drawn wholly within the frame (not the copper lines or the
        // silk texts) span at least a third of it.
        Box parts{frame.Right, frame.Bottom, frame.Left, frame.Top};
        bool found = false;
        for (const ui::TPictureElement& e : picture.Elements()) {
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
        // Three times the area the parts span must reach the frame's area. For ShapeOSC, 21 × 28 =
        // 588, so the parts need at least 196 square pixels.
        EXPECT_GE(3 * (parts.Right - parts.Left) * (parts.Bottom - parts.Top), f.Width * f.Height);
    }
}
