#pragma once

#include "platform/ui/form.h"

#include <QPointer>
#include <QString>

class QLabel;
class QTimer;

namespace common {

// What a program's splash window shows.
struct SplashTexts {
    QString title;
    QString version;
    QString description;
    QString maker;
};

// The first window of a program: its title, version and a short text. It
// closes itself after a second or at any key, and its closing shows the main
// window, whose load does the start-up.
class SplashWindow : public platform::Form {
    Q_OBJECT
public:
    SplashWindow(platform::Form* mainWindow, const SplashTexts& texts);

    QLabel* Programmname;
    QLabel* Version;
    QLabel* Beschreibung;
    QLabel* Hersteller;

    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(bool& cancel) override;

private:
    QPointer<platform::Form> main_;
    QTimer* timer_;
    bool closing_ = false;
};

} // namespace common
