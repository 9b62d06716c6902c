#include "programs/suitestart/app/start_window.h"

#include "common/ui/suite_window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    common::installSuiteWindowLayer();

    suitestart::Form1 window;
    window.centerOnScreen();
    window.show();
    return app.exec();
}
