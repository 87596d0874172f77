// Quillon: starts the application with its main window.
#include "app/UnitMain.h"
#include "ui/qt/QtApplication.h"

int main(int argc, char** argv) {
    return ui::RunQtApplication(argc, argv, [] { return new TFormMain(nullptr); });
}
