#include "programs/crackwidth/app/main_window.h"

#include "common/ui/splash_window.h"
#include "platform/ui/window_layer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The German message box and the suite's decimal setting "Dezimal.dat".
    platform::installWindowLayer();

    crackwidth::CrackState state;
    crackwidth::Form1 mainWindow(state);
    common::SplashTexts texts;
    texts.title = QStringLiteral("Crackel");
    texts.version = QStringLiteral("Version 3.3 - DIN 1045-1 (2008)");
    texts.description = QStringLiteral("Programm zur Ermittlung der erforderlichen Mindestbe- wehrung für "
                                       "Stahlbetonbau- teile nach DIN 1045-1");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    auto* splash = new common::SplashWindow(&mainWindow, texts);
    splash->show();
    return app.exec();
}
