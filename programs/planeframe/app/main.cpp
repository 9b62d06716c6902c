#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/splash_look.h"

#include "common/ui/suite_window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    common::installSuiteWindowLayer();

    // The splash stands first; the main window is built behind it.
    const auto splash = common::SplashWindow::showFirst(planeframe::splashLook());
    planeframe::Model model;
    planeframe::ShellValues values;
    planeframe::Form1 mainWindow(model, values);
    common::SplashWindow::showBehind(splash, &mainWindow);
    return app.exec();
}
