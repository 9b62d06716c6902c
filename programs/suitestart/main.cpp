#include "programs/suitestart/app/start_window.h"

#include "platform/ui/window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    platform::installWindowLayer();

    suitestart::Form1 window;
    window.centerOnScreen();
    window.show();
    return app.exec();
}
