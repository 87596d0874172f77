// Every board form's highlight frames lie on its board picture, each over a
// drawn part of the kind the frame names and not on a larger part of another
// kind: the frames show the user where the ticked parts are.
#include <algorithm>
#include <map>
#include <set>

#include "AppTestSupport.h"
#include "FormChoices.h"
#include "app/BoardForm.h"
#include "ui/Picture.h"

using namespace app_test;

namespace {

struct Box {
    int Left, Top, Right, Bottom;  // right and bottom exclusive
};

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

// What each highlight frame points at: the kinds of drawn part (the
// pictures' "part" lines) a frame of that name may stand over.
const std::map<std::string, std::set<std::string>>& FrameKinds() {
    static const std::map<std::string, std::set<std::string>> kinds = [] {
        std::map<std::string, std::set<std::string>> k;
        auto add = [&k](std::set<std::string> partKinds, std::initializer_list<const char*> frames) {
            for (const char* f : frames) k[f] = partKinds;
        };
        add({"header"}, {"ShapeArduino_0", "ShapeArduino_1", "ShapeBBB_P8", "ShapeBBB_P9", "ShapeEJTAG", "ShapeFYR2",
                         "ShapeGPIO_0", "ShapeGPIO_1", "ShapeGpio", "ShapeGpio0", "ShapeGpio1", "ShapeHeader",
                         "ShapeMIPI", "ShapePMOD", "ShapePio", "ShapeHpsRUX"});
        add({"chip", "header"}, {"ShapeADC"});
        add({"chip"}, {"ShapeAccelerometer", "ShapeGsensor", "ShapeBridge", "ShapeFPGABridge", "ShapeCdcm61001",
                       "ShapeCdcm61004", "ShapeSi5338", "ShapeSi5338_I2C", "ShapeExtPLL0", "ShapeExtPLL1",
                       "ShapeExtPLL2", "ShapeExtPll_0", "ShapeExtPll_1", "ShapeExtPll_2", "ShapeCurrent",
                       "ShapePowerMonitor", "ShapePower", "ShapeDAC", "ShapeDDR", "ShapeHpsDDR3", "ShapeLPDDR2",
                       "ShapeQDRII_A", "ShapeQDRII_B", "ShapeQDRII_C", "ShapeQDRII_D", "ShapeSDRAM", "ShapeSDRAM1",
                       "ShapeSDRAM2", "ShapeSRAM", "ShapeSSRAM", "ShapeFlash", "ShapeQspiFlash", "ShapeEEPROM",
                       "ShapeEPCQ", "ShapeEPCS", "ShapeHPS", "ShapeHumiditySensor", "ShapeLightSensor", "ShapeTemp",
                       "ShapeTempSensor", "ShapeTemperature", "ShapeTvDecode", "ShapeTvDecode1", "ShapeTvDecode2"});
        add({"osc", "chip"}, {"ShapeSi570"});
        add({"osc"}, {"ShapeOSC"});
        add({"audio"}, {"ShapeAudio", "ShapeVideoIn"});
        add({"led"}, {"ShapeLED", "ShapeLEDG8", "ShapeBracketLED", "ShapeRJ45LED"});
        add({"button"}, {"ShapeButton", "ShapeCapButton", "ShapeHpsLedButton"});
        add({"sodimm"}, {"ShapeDDR2", "ShapeDDR2_0", "ShapeDDR2_1"});
        add({"chip", "sodimm"}, {"ShapeDDR3", "ShapeDDR3_0", "ShapeDDR3_1"});
        add({"dip"}, {"ShapeDIP"});
        add({"switch", "dip"}, {"ShapeSwitch"});
        add({"switch"}, {"ShapeSlideSwitch"});
        add({"rj45"}, {"ShapeEthernet", "ShapeEthernet0", "ShapeEthernet1", "ShapeHpsEthernet"});
        add({"fmc"}, {"ShapeFMC_A", "ShapeFMC_B", "ShapeFMC_C", "ShapeFMC_D", "ShapeFmc_A", "ShapeFmc_B", "ShapeFmc_C",
                      "ShapeFmc_D"});
        add({"fan"}, {"ShapeFan"});
        add({"jumper"}, {"ShapeGpio1V5", "ShapeGpio1V8", "ShapeGpio2V5", "ShapeGpio3V3", "ShapeHsmc1V5",
                         "ShapeHsmc1V8", "ShapeHsmc2V5", "ShapeHsmc3V3"});
        add({"hdmi"}, {"ShapeHDMI", "ShapeHDMI_TX", "ShapeHdmi", "ShapeHdmiRx", "ShapeHdmiTx"});
        add({"hsmc"}, {"ShapeHSMC", "ShapeHSMC_A", "ShapeHSMC_B", "ShapeHSMC_C", "ShapeHSMC_D", "ShapeHSMC_E",
                       "ShapeHSMC_F"});
        add({"seg7"}, {"ShapeHex", "ShapeSeg7", "ShapeSeg7_x2"});
        add({"lcd"}, {"ShapeLCD", "ShapeHpsLCD"});
        add({"sd"}, {"ShapeSDCARD", "ShapeSdCard", "ShapeSdcard", "ShapeHpsSdcard"});
        add({"usb"}, {"ShapeUSB", "ShapeUsb", "ShapeUsbOTG", "ShapeUart2USB", "ShapeUart2Usb", "ShapeHpsUart",
                      "ShapeHpsUsb"});
        add({"ir"}, {"ShapeIR"});
        add({"kvir"}, {"ShapeKVIR1", "ShapeKVIR2", "ShapeKVIR3", "ShapeKVIR_A", "ShapeKVIR_B", "ShapeKVIR_C",
                       "ShapeKVIR_D", "ShapeKVIR23"});
        add({"pcie"}, {"ShapePCIe", "ShapePCIe_0", "ShapePCIe_1", "ShapePCIeHardIP", "ShapePCIeSoftIP"});
        add({"ps2"}, {"ShapePS2"});
        add({"sfp"}, {"ShapeSfp_A", "ShapeSfp_B", "ShapeSfp_C", "ShapeSfp_D"});
        add({"qsfp"}, {"ShapeQsfp_A", "ShapeQsfp_B", "ShapeQsfp_C", "ShapeQsfp_D"});
        add({"serial"}, {"ShapeRS232", "ShapeRs232", "ShapeRs422"});
        add({"sma"}, {"ShapeSMA_ADC", "ShapeSma", "ShapeXcvrSma", "ShapeXcvrSma2"});
        add({"sata"}, {"ShapeSata", "ShapeSataDevice", "ShapeSataHost", "ShapeSata_0", "ShapeSata_1", "ShapeSata_2",
                       "ShapeSata_3"});
        add({"vga"}, {"ShapeVGA"});
        return k;
    }();
    return kinds;
}

int Area(const Box& b) { return std::max(0, b.Right - b.Left) * std::max(0, b.Bottom - b.Top); }

Box Common(const Box& a, const Box& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

bool IsHighlight(const ui::TShape& shape) { return shape.Pen().Color == ui::clYellow; }

// A frame shown as the form opens or once everything is chosen, checked
// where it stands then: over its picture and a drawn part of its kind.
void CheckFrame(const ui::TShape& shape, std::set<std::string>& checked) {
    if (!IsHighlight(shape) || !shape.Visible() || !checked.insert(shape.Name()).second) return;
    SCOPED_TRACE(shape.Name());
    const auto kinds = FrameKinds().find(shape.Name());
    if (kinds == FrameKinds().end()) {
        ADD_FAILURE() << "the frame names no kind of part (add it to the table)";
        return;
    }
    const ui::TImage* image = PictureUnder(shape);
    if (image == nullptr) {
        ADD_FAILURE() << "the frame lies on no picture";
        return;
    }
    // In the picture's coordinates.
    const Box frame{shape.Left() - image->Left(), shape.Top() - image->Top(),
                    shape.Left() - image->Left() + shape.Width(), shape.Top() - image->Top() + shape.Height()};
    // A part of the frame's kind under it: the two cover each other for at
    // least half of the smaller one. And the frame stands on nothing else:
    // no larger part of another kind lies under most of it.
    std::string seen;
    bool found = false;
    for (const ui::TPicturePart& part : image->Picture().Parts()) {
        const Box b{part.X, part.Y, part.X + part.W, part.Y + part.H};
        const int common = Area(Common(b, frame));
        if (common == 0) continue;
        const bool ofItsKind = kinds->second.count(part.Kind) != 0;
        if (2 * common >= std::min(Area(b), Area(frame)) && ofItsKind) found = true;
        if (!ofItsKind && Area(b) > Area(frame) && 2 * common > Area(frame))
            ADD_FAILURE() << "the frame stands mostly on a larger " << part.Kind << " at " << part.X << "," << part.Y
                          << " " << part.W << "x" << part.H;
        seen += " " + part.Kind;
    }
    if (!found)
        ADD_FAILURE() << "no part of the frame's kind under the frame; parts there:" << (seen.empty() ? " none" : seen);
}

void CheckFrames(ui::TForm& form, std::set<std::string>& checked) {
    std::vector<const ui::TShape*> shapes;
    CollectShapes(form, shapes);
    for (const ui::TShape* shape : shapes) CheckFrame(*shape, checked);
}

TEST_F(AppTest, EveryFrameOfEveryBoardFormStandsOverAPartOfItsKind) {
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
        std::set<std::string> checked;
        CheckFrames(*form, checked);
        form_choices::ChooseEverything(form, "");
        CheckFrames(*form, checked);
    }
}

}  // namespace
