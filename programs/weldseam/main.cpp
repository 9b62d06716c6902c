#include "programs/weldseam/app/main_window.h"
#include "programs/weldseam/app/splash_texts.h"

#include "platform/ui/window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    platform::installWindowLayer();

    weldseam::Model model;
    weldseam::WeldChecks checks;
    weldseam::Form1 mainWindow(model, checks);
    auto* splash = new common::SplashWindow(&mainWindow, weldseam::splashTexts());
    splash->show();
    return app.exec();
}
