#include "programs/rafterpurlin/app/main_window.h"
#include "programs/rafterpurlin/app/splash_texts.h"
#include "programs/rafterpurlin/app/state.h"

#include "platform/ui/window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    platform::installWindowLayer();

    rafterpurlin::RafterpurlinState state;
    rafterpurlin::Form1 mainWindow(state);
    auto* splash = new common::SplashWindow(&mainWindow, rafterpurlin::splashTexts());
    splash->show();
    return app.exec();
}
