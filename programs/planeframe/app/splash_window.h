#pragma once

#include "platform/ui/form.h"

#include <QPointer>

class QLabel;

namespace platform {
class FormTimer;
}

namespace planeframe {

// The first window of the program: the program's title on a picture. It
// closes itself after a second or at a character key and then shows the
// main window, whose load does the start-up.
class SplashWindow : public platform::Form {
    Q_OBJECT
public:
    explicit SplashWindow(platform::Form* mainWindow, const QString& title = QStringLiteral("Framora"),
                          const QString& version = QString());

    QLabel* Programmname;
    QLabel* Version;
    platform::FormTimer* Timer1;

    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPointer<platform::Form> main_;
};

} // namespace planeframe
