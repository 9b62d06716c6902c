#include "programs/rcbeam/app/main_window.h"
#include "programs/rcbeam/app/splash_texts.h"

#include "common/ui/suite_window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    common::installSuiteWindowLayer();

    // The splash stands first; the main window is built behind it.
    const auto splash = common::SplashWindow::showFirst(rcbeam::splashTexts());
    rcbeam::Model model;
    rcbeam::Form1 mainWindow(model);
    common::SplashWindow::showBehind(splash, &mainWindow);
    return app.exec();
}
