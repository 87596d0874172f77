// The picture format and the pictures the program carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Platform.h"
#include "platform/Resources.h"
#include "ui/Picture.h"

using namespace ui;

namespace {

// One text covers leading and indented comments, a blank line, a CRLF ending, a hex background and
// each element kind with its options; the checks then trace which values and defaults came
// through.
TEST(Pictures, ParseSizeAndElements) {
    TPicture p;
    std::string error;
    ASSERT_TRUE(p.LoadFromText("# a board\n\nsize 400 256\r\nbackground #EBE9ED\n"
                               "rect 0 0 10 10 fill=#ff0000 pen=#000000 width=3 radius=2\n"
                               "  # indented comment\n"
                               "ellipse -5 5 20 20\n"
                               "line 0 0 399 255 width=2\n"
                               "poly 1,1 10,1 5,9 fill=#00ff00\n"
                               "text 0 200 400 40 \"Say \\\"hi\\\" \\\\ there\" size=16 bold spacing=1 align=left color=#123456\n",
                               &error))
        << error;
    EXPECT_EQ(p.Width(), 400);
    EXPECT_EQ(p.Height(), 256);
    // The background is read as hex pairs: EB, E9 and ED give 235, 233 and 237.
    EXPECT_EQ(*p.Background(), RGBColor(235, 233, 237));
    ASSERT_EQ(p.Elements().size(), 5u);
    const TPictureElement& rect = p.Elements()[0];
    EXPECT_EQ(*rect.Fill, clRed);
    EXPECT_EQ(rect.PenWidth, 3);
    EXPECT_EQ(rect.Radius, 2);
    // An ellipse given no fill= has no Fill, and its negative X is kept as is.
    EXPECT_FALSE(p.Elements()[1].Fill.has_value());
    EXPECT_EQ(p.Elements()[1].X, -5);
    EXPECT_EQ(*p.Elements()[2].Pen, clBlack);  // a line is black unless told
    EXPECT_EQ(p.Elements()[3].Points.size(), 3u);
    const TPictureElement& text = p.Elements()[4];
    EXPECT_EQ(text.Text, "Say \"hi\" \\ there");
    EXPECT_TRUE(text.Bold);
    EXPECT_EQ(text.Align, taLeftJustify);
    EXPECT_EQ(text.TextSize, 16);
    EXPECT_EQ(text.LetterSpacing, 1);
}

// Each bad text must fail with exactly the given message, which names its 1-based line. The
// picture must end up empty even though it held a valid 9 x 9 picture before, so a failed load
// leaves neither the old picture nor a half-read new one.
TEST(Pictures, RejectMalformedTextWhole) {
    // Ranges show here: a size of 0, width=0 and spacing=17 are refused, and options are tied to
    // kinds, so spacing= on a rect is a bad option.
    const std::pair<const char*, const char*> bad[] = {
        {"", "no size"},
        {"# only a comment\n", "no size"},
        {"rect 0 0 1 1\nsize 4 4\n", "line 1: size must come first"},
        {"size 4\n", "line 1: size needs W H"},
        {"size 0 4\n", "line 1: number out of range '0'"},
        {"size 4 4\nsize 4 4\n", "line 2: size given twice"},
        {"size 4 4\nrect 0 0 1\n", "line 2: 'rect' needs more values"},
        {"size 4 4\nrect 0 0 1 x\n", "line 2: bad number 'x'"},
        {"size 4 4\nrect 0 0 1 1 fill=red\n", "line 2: bad colour 'red'"},
        {"size 4 4\nrect 0 0 1 1 size=3\n", "line 2: bad option 'size=3'"},
        {"size 4 4\ncircle 0 0 1\n", "line 2: unknown command 'circle'"},
        {"size 4 4\ntext 0 0 4 4 \"open\n", "line 2: unterminated text"},
        {"size 4 4\npoly 1,1 2,2\n", "line 2: poly needs at least 3 points"},
        {"size 4 4\nline 0 0 1 1 width=0\n", "line 2: number out of range '0'"},
        {"size 4 4\ntext 0 0 4 4 \"a\" spacing=17\n", "line 2: number out of range '17'"},
        {"size 4 4\nrect 0 0 1 1 spacing=1\n", "line 2: bad option 'spacing=1'"},
    };
    for (const auto& [text, message] : bad) {
        TPicture p;
        // Loading a valid picture first is what gives the Empty check below its meaning.
        p.LoadFromText("size 9 9\n");
        std::string error;
        EXPECT_FALSE(p.LoadFromText(text, &error)) << text;
        EXPECT_EQ(error, message) << text;
        EXPECT_TRUE(p.Empty());
    }
}

TEST(Pictures, EveryPictureInTheManifestParses) {
    // Every resource whose file is a picture (".qpic").
    std::string manifest;
    ASSERT_TRUE(platform::ReadWholeFile(std::string(QUILLON_SOURCE_DIR) + "/resources/manifest.txt", manifest));
    int pictures = 0;
    size_t pos = 0;
    // Splits the manifest on '\n' by hand; a last line with no newline ends at the end of the
    // text.
    while (pos < manifest.size()) {
        size_t end = manifest.find('\n', pos);
        if (end == std::string::npos) end = manifest.size();
        std::string line = manifest.substr(pos, end - pos);
        // After the last line pos passes the end, which ends the loop.
        pos = end + 1;
        // Skips blank and comment lines and any line that does not mention ".qpic" anywhere.
        if (line.empty() || line[0] == '#' || line.find(".qpic") == std::string::npos) continue;
        // The resource name runs up to the first space or tab; a line with neither gives the whole
        // line, since substr takes npos as the rest.
        std::string name = line.substr(0, line.find_first_of(" \t"));
        ++pictures;
        TPicture p;
        std::string error;
        EXPECT_TRUE(p.LoadFromResource(name, &error)) << name << ": " << error;
    }
    // The floor catches a manifest read that quietly finds far too few pictures.
    EXPECT_GE(pictures, 95);
}

TEST(Pictures, EveryCardAndSelectorPictureIsThere) {
    // The card picture of every card that has one, 80 x 80.
    const char* const cards[] = {
        "GPIO_80_BITMAP", "HSMC_DEFAULT_80_BITMAP", "HSMC_DEFAULT_XCVR_80_BITMAP", "HSMC_LVDS_80_BITMAP",
        "KVIR_80_BITMAP", "DVI_80_BITMAP", "NET_80_BITMAP", "WPX_80_BITMAP", "QOR_HSMC_80_BITMAP",
        "QOR_GPIO_80_BITMAP", "VX8_80_BITMAP", "PUJ_80_BITMAP", "ROX_80_BITMAP", "HDMI_80_BITMAP",
        "QP4_80_BITMAP", "VN6_80_BITMAP", "HSMC_DEBUG_80_BITMAP", "HSMC_LOOPBACK_80_BITMAP",
        "KVIR_LOOPBACK_80_BITMAP", "SFP_80_BITMAP", "SDI_80_BITMAP", "HSMC_SATA_80_BITMAP", "OBN_80_BITMAP",
        "YOK_80_BITMAP", "ZEL_HSMC_80_BITMAP", "KEJ_80_BITMAP", "HSMC_ULMA_80_BITMAP", "GPIO_GWE_80_BITMAP",
        "HSMC_HDMI_TX_80_BITMAP", "HSMC_HDMI_RX_80_BITMAP", "HSMC_QEM_80_BITMAP", "WOV_80_BITMAP",
        "HSMC_ZIB_80_BITMAP", "HSMC_RUX2_80_BITMAP", "HSMC_LOOPBACK_XCVR_80_BITMAP", "FMC_HPC_DEFAULT_80_BITMAP",
        "FMC_HPC_VITA_STD_80_BITMAP", "FMC_HPC_VITA_STD_XCVR_80_BITMAP", "FMC_HPC_ALTERA_STD_80_BITMAP",
        "FMC_HPC_ALTERA_STD_XCVR_80_BITMAP", "FMC_YOK_80_BITMAP", "FMC_SDI_80_BITMAP", "FYR_80_BITMAP",
        "HSMC_QWIX_80_BITMAP", "VN6_VX8_J2_80_BITMAP", "VN6_VX8_J3_80_BITMAP", "VN6_VX8_x2_80_BITMAP",
        "HSMC_FYRC_80_BITMAP", "GPIO_NOVQ_80_BITMAP", "GPIO_FYR2_80_BITMAP", "ARDUINO_80_BITMAP",
        "BBB_DEFAULT_80_BITMAP", "BBB_WIFI_BLE_80_BITMAP", "BBB_MODE7_80_BITMAP", "GPIO_80_2V5_BITMAP",
        "GPIO_80_1V8_BITMAP", "GPIO_80_1V5_BITMAP", "HSMC_3V3_DEFAULT_80_BITMAP", "HSMC_1V8_DEFAULT_80_BITMAP",
        "HSMC_1V5_DEFAULT_80_BITMAP", "HSMC_3V3_DEFAULT_XCVR_80_BITMAP", "HSMC_3V0_DEFAULT_XCVR_80_BITMAP",
        "HSMC_1V8_DEFAULT_XCVR_80_BITMAP", "HSMC_1V5_DEFAULT_XCVR_80_BITMAP", "GPIO_80_3V0_BITMAP",
        "HSMC_3V0_DEFAULT_80_BITMAP",
    };
    for (const char* name : cards) {
        TPicture p;
        ASSERT_TRUE(p.LoadFromResource(name)) << name;
        EXPECT_EQ(p.Width(), 80) << name;
        EXPECT_EQ(p.Height(), 80) << name;
    }
    // The selector's board pictures (Elverin's own comes with its form), 400
    // wide but for Strelk's, which is also its form's picture (250 x 274).
    const char* const boards[] = {
        "Quenlo_400_BITMAP", "Drumak_400_BITMAP", "Havrin_400_BITMAP", "Jostel_400_BITMAP", "Lumbrid_400_BITMAP",
        "Morvath_400_BITMAP", "Nellox_X2_400_BITMAP", "Nellox_X1_400_BITMAP", "Orrimet_400_BITMAP",
        "Rovany_400_BITMAP", "Tavrel_400_BITMAP", "Strelk_400_BITMAP", "Fenwyr_400_BITMAP", "Wendrip_BITMAP",
        "Ulvaran_BITMAP", "Vessamor_BITMAP", "Yarlock_BITMAP", "Zephane_BITMAP", "Abrisk_BITMAP", "Belvarn_BITMAP",
        "Elverin_HDMI_BITMAP", "Corvale_BITMAP", "Dunmoth_BITMAP", "Tamblin_BITMAP", "Gristane_BITMAP",
        "Hollent_400_BITMAP", "Pashtel_400_BITMAP", "Korvane_400_BITMAP", "Sorvint_400_BITMAP",
    };
    for (const char* name : boards) {
        TPicture p;
        ASSERT_TRUE(p.LoadFromResource(name)) << name;
        // Every board picture is 400 wide except Strelk's, which must be 250.
        EXPECT_EQ(p.Width(), std::string(name) == "Strelk_400_BITMAP" ? 250 : 400) << name;
        EXPECT_LE(p.Height(), 320) << name;  // fits the selector's panel
    }
    // Both spellings must give the same FindResource result, so these names are looked up without
    // regard to case.
    EXPECT_EQ(platform::FindResource("OBN_80_BITMAP"), platform::FindResource("obn_80_bitmap"));
}

// The room between a box and the inside of a rounded outline: the board's
// rectangle drawn with its pen inside it, its corners rounded on the pen's
// middle.
double RoomInside(const TPicturePart& box, const TPictureElement& outline) {
    // The pen is drawn inside the rectangle, so the inner edges sit one pen width in from each
    // side.
    const double pen = outline.PenWidth;
    const double left = outline.X + pen, top = outline.Y + pen;
    const double right = outline.X + outline.W - pen, bottom = outline.Y + outline.H - pen;
    // The corner radius is measured on the pen's middle, so the inner arc has radius Radius -
    // pen/2.
    const double r = outline.Radius - pen / 2;
    // Starts with the nearest straight inner edge; a box sticking out gives a negative room.
    double room = std::min({box.X - left, box.Y - top, right - (box.X + box.W), bottom - (box.Y + box.H)});
    // Per corner: the arc's centre, the box corner facing it, and signs that turn "beyond the
    // centre toward the outline's corner" into positive values.
    const struct {
        double Cx, Cy, Px, Py, Sx, Sy;
    } corners[] = {{left + r, top + r, double(box.X), double(box.Y), -1, -1},
                   {right - r, top + r, double(box.X + box.W), double(box.Y), 1, -1},
                   {left + r, bottom - r, double(box.X), double(box.Y + box.H), -1, 1},
                   {right - r, bottom - r, double(box.X + box.W), double(box.Y + box.H), 1, 1}};
    for (const auto& c : corners) {
        const double ax = (c.Px - c.Cx) * c.Sx, ay = (c.Py - c.Cy) * c.Sy;
        // Only a box corner past the centre on both axes lies where the outline curves; there the
        // room is the radius minus its distance from the centre. E.g. outline 0,0,100,60 with pen
        // 2 and Radius 10 gives left 2, top 2 and r 9; box 5,5,20,10 has straight room 3, but its
        // top-left corner is 6,6 from centre 11,11, so room becomes 9 - 8.49 = 0.51.
        if (ax > 0 && ay > 0) room = std::min(room, r - std::hypot(ax, ay));
    }
    return room;
}

// A board's name plate keeps 4 pixels clear of the inside of the board's
// outline, at its rounded corners too.
TEST(Pictures, EveryNamePlateKeepsClearOfItsBoardsOutline) {
    int plates = 0;
    for (const platform::Resource* r : platform::AllResources()) {
        TPicture p;
        // Resources that do not load as pictures are skipped.
        if (!p.LoadFromResource(r->Name)) continue;
        for (const TPicturePart& plate : p.Parts()) {
            if (plate.Kind != "plate") continue;
            ++plates;
            // The board: the largest rounded outline around the plate.
            const TPictureElement* board = nullptr;
            // The board is the largest rect with a pen and a rounded corner that contains the
            // plate; of equal areas the first one found is kept.
            for (const TPictureElement& e : p.Elements())
                if (e.Kind == TPictureElement::TKind::Rect && e.Pen && e.Radius > 0 && e.X <= plate.X &&
                    e.Y <= plate.Y && e.X + e.W >= plate.X + plate.W && e.Y + e.H >= plate.Y + plate.H &&
                    (board == nullptr || e.W * e.H > board->W * board->H))
                    board = &e;
            // A plate with no board around it stops the whole test.
            ASSERT_NE(board, nullptr) << r->Name;
            EXPECT_GE(RoomInside(plate, *board), 4.0) << r->Name;
        }
    }
    // Makes sure at least one plate was actually checked.
    EXPECT_GT(plates, 0);
}

}  // namespace
