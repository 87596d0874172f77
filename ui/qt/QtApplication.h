// Entry points of the Qt front end, usable without any Qt include.
#pragma once

#include <functional>
#include <string>

namespace ui {

class TForm;

// Runs the program: creates the Qt application (Fusion style; an existing
// one is used instead), installs the
// Qt front end (windows for the forms, posted messages through the Qt event
// loop, screen size, Ctrl key, beep) and the Qt message boxes and file
// dialogs, creates the main form with createMainForm, shows it and runs the
// event loop until the application terminates (the main form closed). Then
// deletes the main form, removes the handlers it installed and returns the
// exit code (1 when no main form was made). An exception that escapes a
// handler is shown in an error box and ends the program.
int RunQtApplication(int argc, char** argv, std::function<TForm*()> createMainForm);

// Renders the form with its children (the client area, without the window
// frame) to a PNG file. Creates a Qt application and installs the Qt front
// end when there is none yet (tests: set QT_QPA_PLATFORM=offscreen first).
// False when the file cannot be written.
bool RenderFormToPng(TForm& form, const std::string& path);

}  // namespace ui
