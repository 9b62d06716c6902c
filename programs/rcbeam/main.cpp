#include "programs/rcbeam/input/main_window.h"
#include "programs/rcbeam/input/splash_texts.h"

#include "platform/ui/window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    platform::installWindowLayer();

    rcbeam::Model model;
    rcbeam::Form1 mainWindow(model);
    auto* splash = new common::SplashWindow(&mainWindow, rcbeam::splashTexts());
    splash->show();
    return app.exec();
}
