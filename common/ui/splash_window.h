#pragma once

#include "platform/ui/canvas_fonts.h"
#include "platform/ui/form.h"

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

class QEventLoop;
class QLabel;
class QLayout;
class QPainter;

namespace platform {
class FormTimer;
}

namespace common {

// One line of a splash window.
struct SplashLine {
    QString text;
    platform::FontSpec font;
    QColor colour = Qt::black;
    // Place in twips; an empty rectangle stacks the line in a centred column,
    // or hides it when it has no text either.
    QRectF twips;
};

// What a program's splash window looks like: its size, its lines and the
// picture behind them. The behaviour is the same in every program.
struct SplashLook {
    double widthTwips = 6600;
    double heightTwips = 3600;
    SplashLine title;
    SplashLine version;
    SplashLine description;
    SplashLine maker;
    QColor background = Qt::white;
    // Draws the picture over the background; may be empty.
    std::function<void(QPainter&, const QSize&)> picture;
    // Some programs close at any key, the others only at a character key.
    bool anyKeyCloses = false;
};

// The texts of a plain splash window: stacked lines on a light background.
struct SplashTexts {
    QString title;
    QString version;
    QString description;
    QString maker;
};

SplashLook plainSplashLook(const SplashTexts& texts);

// The first window of a program. It closes itself after a second or at a
// key, and its closing shows the main window, whose load does the start-up.
// The main window may be handed over after the splash is shown (it is then
// built behind the splash); a splash that closed before shows it at once.
class SplashWindow : public platform::Form {
    Q_OBJECT
public:
    SplashWindow(platform::Form* mainWindow, const SplashLook& look);
    SplashWindow(platform::Form* mainWindow, const SplashTexts& texts);

    // Shows a splash without its main window and paints it before the call
    // returns, so that it stands while the main window is being built.
    static QPointer<SplashWindow> showFirst(const SplashLook& look);
    static QPointer<SplashWindow> showFirst(const SplashTexts& texts);
    // Hands the main window to a splash from showFirst: its closing shows
    // it; when the splash is gone already, the window is shown now.
    static void showBehind(const QPointer<SplashWindow>& splash, platform::Form* mainWindow);

    QLabel* Programmname;
    QLabel* Version;
    QLabel* Beschreibung;
    QLabel* Hersteller;
    platform::FormTimer* Timer1;

    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPointer<platform::Form> main_;
    QColor background_;
    std::function<void(QPainter&, const QSize&)> picture_;
    bool anyKeyCloses_;
    bool closing_ = false;
    // Closed before a main window was handed over (showBehind shows it).
    bool closedWithoutMain_ = false;
    bool painted_ = false;
    // The column of the stacked lines, if any.
    QLayout* column_ = nullptr;
    // showFirst's wait for the first paint.
    QEventLoop* paintWait_ = nullptr;
};

} // namespace common
