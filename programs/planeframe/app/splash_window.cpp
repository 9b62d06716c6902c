#include "programs/planeframe/app/splash_window.h"

#include "platform/ui/canvas_fonts.h"
#include "platform/ui/timer.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace planeframe {

SplashWindow::SplashWindow(platform::Form* mainWindow, const QString& title, const QString& version)
    : platform::Form(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , main_(mainWindow)
{
    setObjectName(QStringLiteral("form0"));
    setDeleteOnUnload(true);
    platform::setTwipsSize(this, 13770, 10170);
    setFixedBorder(true);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setTopmost(true);

    platform::FontSpec nameFont;
    nameFont.name = QStringLiteral("Arial");
    nameFont.size = 36;
    nameFont.underline = true;
    Programmname = new QLabel(title, this);
    Programmname->setFont(platform::screenFont(nameFont));
    Programmname->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
    Programmname->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Programmname, 600, 3600, 12570, 1200);

    platform::FontSpec versionFont;
    versionFont.name = QStringLiteral("Arial");
    versionFont.size = 14.25;
    versionFont.bold = true;
    versionFont.italic = true;
    Version = new QLabel(version, this);
    Version->setFont(platform::screenFont(versionFont));
    Version->setStyleSheet(QStringLiteral("color: #ff0000; background: transparent;"));
    Version->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Version, 600, 5040, 12570, 600);

    Timer1 = new platform::FormTimer(this);
    Timer1->setEnabled(false);
    Timer1->setInterval(1000);
    connect(Timer1, &platform::FormTimer::Timer, this, &SplashWindow::Timer1_Timer);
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

// Kept above every other window; the flag holds over every resize and
// showing, so it is set once (setting it while the window hides shows it again).
void SplashWindow::Form_Resize() {}

void SplashWindow::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 0) {
        keyAscii = 0;
        Timer1->setEnabled(false);
        unload();
    }
}

void SplashWindow::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (platform::Form* m = main_.data())
        m->show();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    // The picture: a sky-to-white gradient with a light frame sketch.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(190, 215, 245));
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 140, 170), 3));
    const double w = width(), h = height();
    const QPointF a(w * 0.2, h * 0.85), b(w * 0.2, h * 0.55), c(w * 0.5, h * 0.42), d(w * 0.8, h * 0.55), e(w * 0.8, h * 0.85);
    p.drawPolyline(QPolygonF({a, b, c, d, e}));
    p.drawLine(b, d);
    p.setPen(QPen(QColor(120, 140, 170), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace planeframe
