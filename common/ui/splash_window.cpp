#include "common/ui/splash_window.h"

#include "platform/ui/timer.h"
#include "platform/ui/twips.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <QVBoxLayout>

namespace common {

namespace {

platform::FontSpec arial(double points, bool bold)
{
    platform::FontSpec f;
    f.name = QStringLiteral("Arial");
    f.size = points;
    f.bold = bold;
    return f;
}

} // namespace

SplashLook plainSplashLook(const SplashTexts& texts)
{
    SplashLook look;
    look.background = QColor(0xf4, 0xf4, 0xf0);
    look.title = {texts.title, arial(28, true), QColor(0x00, 0x00, 0x80), {}};
    look.version = {texts.version, arial(11, true), Qt::black, {}};
    look.description = {texts.description, arial(10, false), Qt::black, {}};
    look.maker = {texts.maker, arial(8, false), QColor(0x40, 0x40, 0x40), {}};
    look.anyKeyCloses = true;
    return look;
}

SplashWindow::SplashWindow(platform::Form* mainWindow, const SplashTexts& texts)
    : SplashWindow(mainWindow, plainSplashLook(texts))
{
}

SplashWindow::SplashWindow(platform::Form* mainWindow, const SplashLook& look)
    : platform::Form(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , main_(mainWindow)
    , background_(look.background)
    , picture_(look.picture)
    , anyKeyCloses_(look.anyKeyCloses)
{
    setObjectName(QStringLiteral("form0"));
    setDeleteOnUnload(true);
    platform::setTwipsSize(this, look.widthTwips, look.heightTwips);
    setFixedBorder(true);
    setMovable(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    // Kept above every other window; the flag holds over every resize and
    // showing, so it is set once here.
    setTopmost(true);

    QVBoxLayout* column = nullptr;
    auto label = [this, &column](const SplashLine& line) {
        auto* l = new QLabel(line.text, this);
        l->setFont(platform::screenFont(line.font));
        // The colour through the palette: a style sheet would start the style
        // sheet machinery for the first window. A label fills no background.
        QPalette colours = l->palette();
        colours.setColor(QPalette::WindowText, line.colour);
        l->setPalette(colours);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        if (line.twips.isEmpty() && line.text.isEmpty()) {
            l->hide();
        } else if (line.twips.isEmpty()) {
            if (!column)
                column = new QVBoxLayout(this);
            column->addWidget(l);
        } else {
            platform::setTwipsGeometry(l, line.twips.left(), line.twips.top(), line.twips.width(),
                                       line.twips.height());
        }
        return l;
    };
    Programmname = label(look.title);
    Version = label(look.version);
    Beschreibung = label(look.description);
    Hersteller = label(look.maker);
    column_ = column;

    Timer1 = new platform::FormTimer(this);
    Timer1->setEnabled(false);
    Timer1->setInterval(1000);
    connect(Timer1, &platform::FormTimer::Timer, this, &SplashWindow::Timer1_Timer);
}

QPointer<SplashWindow> SplashWindow::showFirst(const SplashLook& look)
{
    QPointer<SplashWindow> splash(new SplashWindow(nullptr, look));
    // The window goes to the window system before its stacked lines are laid
    // out, so that their fonts load while it is being mapped; its size is
    // fixed already, and nothing is painted before the lines have their places.
    QLayout* column = splash->column_;
    if (column)
        column->setEnabled(false);
    splash->show();
    if (column) {
        column->setEnabled(true);
        column->activate();
    }
    // Painted now: the main window's construction holds the event loop. A
    // window system maps the window and exposes it some time after show(), so
    // one pass of the events may come too early; the wait ends at the first
    // paint, or after half a second on a display that does not expose it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (splash && !splash->painted_) {
        QEventLoop loop;
        splash->paintWait_ = &loop;
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (splash)
            splash->paintWait_ = nullptr;
    }
    return splash;
}

QPointer<SplashWindow> SplashWindow::showFirst(const SplashTexts& texts)
{
    return showFirst(plainSplashLook(texts));
}

void SplashWindow::showBehind(const QPointer<SplashWindow>& splash, platform::Form* mainWindow)
{
    if (!mainWindow)
        return;
    if (splash && !splash->closedWithoutMain_) {
        splash->main_ = mainWindow;
        return;
    }
    mainWindow->show();
}

void SplashWindow::Form_Load()
{
    centerOnScreen();
    Timer1->setEnabled(true);
}

void SplashWindow::Timer1_Timer()
{
    Timer1->setEnabled(false);
    unload();
}

// Setting the top-most flag again while the window hides would show it again.
void SplashWindow::Form_Resize() {}

void SplashWindow::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == 0)
        return;
    keyAscii = 0;
    Timer1_Timer();
}

void SplashWindow::Form_KeyDown(int& keyCode, int)
{
    if (!anyKeyCloses_ || keyCode == 0)
        return;
    keyCode = 0;
    Timer1_Timer();
}

void SplashWindow::Form_Unload(bool&)
{
    if (closing_)
        return;
    closing_ = true;
    if (main_)
        main_->show();
    else
        closedWithoutMain_ = true;
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (picture_)
        picture_(p, size());
    painted_ = true;
    if (paintWait_)
        paintWait_->quit();
}

} // namespace common
