#include "programs/padfooting/app/main_window.h"
#include "programs/padfooting/app/splash_texts.h"

#include "platform/ui/window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    platform::installWindowLayer();

    padfooting::PadState state;
    padfooting::Form1 mainWindow(state);
    auto* splash = new common::SplashWindow(&mainWindow, padfooting::splashLook());
    splash->show();
    return app.exec();
}
