#include "programs/crackwidth/app/main_window.h"
#include "programs/crackwidth/app/splash_texts.h"

#include "platform/ui/window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    platform::installWindowLayer();

    crackwidth::CrackState state;
    crackwidth::Form1 mainWindow(state);
    auto* splash = new common::SplashWindow(&mainWindow, crackwidth::splashTexts());
    splash->show();
    return app.exec();
}
