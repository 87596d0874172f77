// Every board form has the controls its description names, under those
// names: tests and users' scripts find them by name.
#include <set>

#include "AppTestSupport.h"
#include "app/control_names/ControlNames.h"

using namespace app_test;

namespace {

TEST_F(AppTest, EveryBoardFormHasEveryControlItsDescriptionNames) {
    std::vector<control_names::TFormNames> all;
    for (const auto* group : {&control_names::CycloneVForms(), &control_names::OlderCycloneForms(),
                              &control_names::NewerCycloneIvForms(), &control_names::StratixIvForms(), &control_names::StrelkForms(),
                              &control_names::StratixVForms()})
        all.insert(all.end(), group->begin(), group->end());
    std::set<MAINBOARD_ID> listed;
    for (const control_names::TFormNames& f : all) EXPECT_TRUE(listed.insert(f.Board).second) << int(f.Board);
    // Every board form of the catalogue has its list.
    for (MAINBOARD_ID id : TFormMain::BoardsWithForms()) EXPECT_TRUE(listed.count(id)) << "no list for board " << int(id);

    Start();
    for (const control_names::TFormNames& f : all) {
        main->ShowBoard(f.Board);
        ui::TForm* form = main->BoardForm();
        ASSERT_NE(form, nullptr) << int(f.Board);
        SCOPED_TRACE(form->Name());
        for (const std::string& name : f.Names) {
            ui::TComponent* found = form->FindComponent(name);
            EXPECT_NE(found, nullptr) << name;
            // Found under its own name, not another one's in other letter case.
            if (found != nullptr) {
                EXPECT_EQ(found->Name(), name);
            }
        }
    }
}

}  // namespace
