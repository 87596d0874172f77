// Shared set-up of the tests of the older board forms (Quenlo, Tavrel,
// Pashtel, Drumak, Havrin, Jostel): a form shown through the main window, a
// Generate click with the proposed project file confirmed, and the outside
// tools run on what it wrote.
#pragma once

#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "tests/generator/ToolChecks.h"

namespace older_form {

class OlderFormTest : public app_test::AppTest {
protected:
    // The board's form, as the main window shows it (the program started
    // first when it is not running).
    template <class F>
    F& Open(MAINBOARD_ID id) {
        if (!main) Start();
        main->ShowBoard(id);
        auto* form = dynamic_cast<F*>(main->BoardForm());
        EXPECT_NE(form, nullptr) << int(id);
        return *form;
    }

    // Clicks Generate and confirms the proposed project file; returns its path.
    std::string Generate(TBoardFormBase& form, const std::string& boardFolder) {
        const std::string name = form.EditProjectName->Text();
        const std::string qpf = dir / ("CodeGenerated/" + boardFolder + "/" + name + "/" + name + ".qpf");
        script().ChooseFile(qpf);
        form.ButtonGen->UserClick();
        return qpf;
    }

    // The project the form wrote passes the Verilog tools, the stand-ins of
    // the vendor's commands and the HTML checkers.
    static void ExpectToolsAccept(const std::string& qpf) {
        const std::string folder = platform::ExtractFilePath(qpf);
        const std::string name = platform::ChangeFileExt(platform::ExtractFileName(qpf), "");
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
            ASSERT_TRUE(platform::FileExists(folder + name + ext)) << ext;
        if (test_support::HaveTool("iverilog")) tool_check::VerilogCompiles(folder, name);
        if (test_support::HaveTool("verilator")) tool_check::VerilogLints(folder, name);
        if (test_support::HaveTool("tclsh")) {
            std::string out;
            const int rc = test_support::RunCommand("tclsh '" + tool_check::Script("quartus_stub.tcl") + "' '" +
                                                        folder + name + ".qsf' '" + folder + name + ".sdc'",
                                                    &out);
            EXPECT_EQ(rc, 0) << out;
            EXPECT_EQ(out.rfind("locations=", 0), 0u) << out;
        }
        tool_check::ReportIsWellFormed(folder + name + ".htm");
    }

    std::string Qsf(const std::string& qpf) const {
        return test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
    }
};

// A peripheral check box of a form: its caption and the frames it shows.
struct TFlagBox {
    ui::TCheckBox* Box;
    const char* Caption;
    std::vector<ui::TShape*> Frames;
};

// Each box has its caption, starts ticked with its frames shown, and hides
// them when the user clears it.
inline void ExpectFlagBoxes(std::initializer_list<TFlagBox> flags) {
    for (const TFlagBox& f : flags) {
        EXPECT_EQ(f.Box->Caption(), f.Caption);
        EXPECT_TRUE(f.Box->Checked()) << f.Caption;
        for (ui::TShape* frame : f.Frames) EXPECT_TRUE(frame->Visible()) << f.Caption;
        f.Box->UserClick();
        for (ui::TShape* frame : f.Frames) EXPECT_FALSE(frame->Visible()) << f.Caption;
    }
}

// The display texts of a card list, item by item.
inline std::vector<std::string> CardTexts(std::initializer_list<int> ids) {
    std::vector<std::string> texts;
    for (int id : ids) texts.push_back(TDaughterBoard::BoardName(id));
    return texts;
}

// The card list of the two-header boards.
inline std::vector<std::string> GpioCardTexts() {
    return CardTexts({DAUGHTER_NONE, DAUGHTER_GPIO_DEFAULT, DAUGHTER_QOR_GPIO, DAUGHTER_VX8, DAUGHTER_PUJ, DAUGHTER_FYR,
                      DAUGHTER_NOVQ, DAUGHTER_FYR2});
}

// Items of the two-header boards' card list.
enum GpioItem { NONE = 0, GPIO_DEFAULT = 1, QOR = 2, VX8 = 3, PUJ = 4, FYR = 5, NOVQ = 6, FYR2 = 7 };

const char* const kGpioClash =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";

}  // namespace older_form
