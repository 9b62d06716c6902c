#include "programs/windbrace/app/main_window.h"
#include "programs/windbrace/app/splash_texts.h"
#include "programs/windbrace/analysis/state.h"

#include "common/ui/splash_window.h"
#include "common/ui/suite_window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    common::installSuiteWindowLayer();

    // The splash stands first; the main window is built behind it.
    const auto splash = common::SplashWindow::showFirst(windbrace::splashTexts());
    windbrace::WindbraceState state;
    windbrace::Form1 mainWindow(state);
    common::SplashWindow::showBehind(splash, &mainWindow);
    return app.exec();
}
