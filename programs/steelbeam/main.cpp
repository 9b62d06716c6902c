#include "programs/steelbeam/app/main_window.h"
#include "programs/steelbeam/app/splash_texts.h"

#include "common/ui/suite_window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    common::installSuiteWindowLayer();

    // The splash stands first; the main window is built behind it.
    const auto splash = common::SplashWindow::showFirst(steelbeam::splashTexts());
    steelbeam::Model model;
    steelbeam::Form1 mainWindow(model);
    common::SplashWindow::showBehind(splash, &mainWindow);
    return app.exec();
}
