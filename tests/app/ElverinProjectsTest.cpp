// The five expected Elverin projects of tests/data/elverin/, generated the
// way a user makes them: through the form's controls and its Generate button.
#include "AppTestSupport.h"

using namespace app_test;

namespace {

// One expected project: its folder under the test data, its project name, whether HPS is ticked,
// and a card id and prefix for each header, both arrays indexed by header.
struct Config {
    const char* Folder;  // below tests/data/elverin/
    const char* Project;
    bool Hps;
    u8 Card[ELVERIN_GPIO_NUM];
    const char* Prefix[ELVERIN_GPIO_NUM];
};

// Every card id, 0 included, is turned into a combo item through its board name in the test below,
// so each id here must name an item in both header lists.
const Config kConfigs[] = {
    {"a", "Elverin", false, {0, 0}, {"", ""}},
    {"b", "Elverin_HPS", true, {0, 0}, {"", ""}},
    {"c", "Elverin_CAM", false, {0, DAUGHTER_VX8}, {"", "CAM_"}},
    {"d", "Elverin_GPIO", false, {DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT}, {"", ""}},
    {"e", "Elverin_LCD", false, {DAUGHTER_FYR, DAUGHTER_GPIO_DEFAULT}, {"LCD_", "EXP_"}},
};

// The text without its creation-date lines.
std::string WithoutDates(const std::string& text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // end points one past the '\n', so each line keeps its own ending and the kept lines join
        // back unchanged; a last line without '\n' runs to the end of the text.
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(pos, end - pos);
        // Only lines starting with "DATE = " and lines holding PROJECT_CREATION_TIME_DATE are
        // dropped; every other line must match exactly.
        if (line.rfind("DATE = ", 0) != 0 && !Contains(line, "PROJECT_CREATION_TIME_DATE")) out += line;
        pos = end;
    }
    return out;
}

// One form serves all five configs, so each pass sets every control the project depends on: the
// name, the HPS tick, both combos and both prefixes. Values left over from the previous pass are
// always overwritten.
TEST_F(AppTest, TheFormGeneratesTheExpectedElverinProjects) {
    TFormElverin& form = Start();
    for (const Config& c : kConfigs) {
        SCOPED_TRACE(c.Folder);
        boxes.Clear();
        form.EditProjectName->UserType(c.Project);
        // A click toggles the box, so it is clicked only when its state differs from the config.
        if (form.CheckBoxHPS->Checked() != c.Hps) form.CheckBoxHPS->UserClick();
        ui::TComboBox* combos[] = {form.ComboBoxGpio0, form.ComboBoxGpio1};
        ui::TEdit* prefixes[] = {form.EditPrefixGpio0, form.EditPrefixGpio1};
        for (int i = 0; i < ELVERIN_GPIO_NUM; ++i) {
            const int item = combos[i]->Items().IndexOf(TDaughterBoard::BoardName(c.Card[i]));
            // A card whose board name is missing from the combo's list stops the test here instead
            // of selecting a wrong item.
            ASSERT_GE(item, 0);
            combos[i]->UserSelect(item);
            prefixes[i]->UserType(c.Prefix[i]);
        }
        const std::string folder = dir / (std::string("CodeGenerated/Elverin/") + c.Project + "/");
        script().ChooseFile(folder + c.Project + ".qpf");
        form.ButtonGen->UserClick();
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_EQ(boxes.Texts()[0],
                  "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" + folder);
        // A ticked HPS adds the HPS notice after the success box.
        EXPECT_EQ(boxes.Texts().size(), c.Hps ? 2u : 1u);
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"}) {
            SCOPED_TRACE(ext);
            const std::string expected = test_support::ReadFile(std::string(QUILLON_TEST_DATA_DIR) + "/elverin/" +
                                                                c.Folder + "/" + c.Project + ext);
            const std::string written = test_support::ReadFile(folder + c.Project + ext);
            // Expected and written files are compared only after both lose their date lines.
            EXPECT_TRUE(WithoutDates(expected) == WithoutDates(written));
        }
    }
}

}  // namespace
