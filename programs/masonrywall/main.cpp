#include "programs/masonrywall/app/main_window.h"
#include "programs/masonrywall/app/splash_texts.h"

#include "platform/ui/window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    platform::installWindowLayer();

    masonrywall::WallState state;
    masonrywall::Form1 mainWindow(state);
    auto* splash = new common::SplashWindow(&mainWindow, masonrywall::splashTexts());
    splash->show();
    return app.exec();
}
