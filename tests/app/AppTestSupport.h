// Shared set-up of the application tests: a program folder of its own, a
// scripted user, and the main window started as the program starts it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/UnitMain.h"
#include "boards/cyclone_v/ElverinConfig.h"
#include "boards/cyclone_v/UI_ELVERIN.h"
#include "model/BoardRecords.h"
#include "model/MainBoard.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "ui/Ui.h"

namespace app_test {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Application().ResetForTesting();
        platform::SetProgramPathForTesting(dir / "quillon");
    }
    void TearDown() override {
        main.reset();
        TMainBoard::SetSupportedBoardsForTesting(nullptr);
        platform::SetProgramPathForTesting("");
        ui::Application().ResetForTesting();
    }

    // Starts the program's main window; it opens on the Elverin form.
    TFormElverin& Start() {
        main = std::make_unique<TFormMain>(nullptr);
        EXPECT_NE(main->m_pFormElverin, nullptr);
        return *main->m_pFormElverin;
    }
    // Ends the program: the main window goes (board forms, INI file).
    void Stop() { main.reset(); }

    std::string DefaultCfg() const { return dir / "default.cfg"; }
    std::string Ini() const { return dir / "quillon.INI"; }

    test_support::TempDir dir;
    test_support::MessageRecorder boxes;
    ui::TUiScript& script() { return boxes.Script(); }
    std::unique_ptr<TFormMain> main;
};

// The Elverin record the form's defaults make.
inline ELVERIN_CONFIG ElverinDefaults() {
    ELVERIN_CONFIG c{};
    c.BoardId = MAINBOARD_ELVERIN;
    c.Size = sizeof(ELVERIN_CONFIG);
    SetRecordText(c.szProjectName, "Elverin");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bADC = c.bArduino = 1;
    return c;
}

template <class T>
std::string Bytes(const T& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

template <class T>
T RecordOf(const std::string& bytes) {
    T record{};
    EXPECT_EQ(bytes.size(), sizeof record);
    if (bytes.size() == sizeof record) std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace app_test
