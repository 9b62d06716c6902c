#include "programs/steelcolumn/app/main_window.h"
#include "programs/steelcolumn/app/splash_texts.h"
#include "programs/steelcolumn/app/state.h"

#include "common/ui/suite_window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    common::installSuiteWindowLayer();

    // The splash stands first; the main window is built behind it.
    const auto splash = common::SplashWindow::showFirst(steelcolumn::splashTexts());
    steelcolumn::SteelcolumnState state;
    steelcolumn::Form1 mainWindow(state);
    common::SplashWindow::showBehind(splash, &mainWindow);
    return app.exec();
}
