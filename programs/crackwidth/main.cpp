#include "programs/crackwidth/app/main_window.h"
#include "programs/crackwidth/app/splash_texts.h"

#include "common/ui/suite_window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    common::installSuiteWindowLayer();

    // The splash stands first; the main window is built behind it.
    const auto splash = common::SplashWindow::showFirst(crackwidth::splashLook());
    crackwidth::CrackState state;
    crackwidth::Form1 mainWindow(state);
    common::SplashWindow::showBehind(splash, &mainWindow);
    return app.exec();
}
