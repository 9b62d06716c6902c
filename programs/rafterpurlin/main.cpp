#include "programs/rafterpurlin/app/main_window.h"
#include "programs/rafterpurlin/app/splash_texts.h"
#include "programs/rafterpurlin/graphics/state.h"

#include "common/ui/suite_window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    common::installSuiteWindowLayer();

    // The splash stands first; the main window is built behind it.
    const auto splash = common::SplashWindow::showFirst(rafterpurlin::splashTexts());
    rafterpurlin::RafterpurlinState state;
    rafterpurlin::Form1 mainWindow(state);
    common::SplashWindow::showBehind(splash, &mainWindow);
    return app.exec();
}
