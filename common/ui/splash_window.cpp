#include "common/ui/splash_window.h"

#include "platform/ui/twips.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace common {

SplashWindow::SplashWindow(platform::Form* mainWindow, const SplashTexts& texts)
    : platform::Form(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , main_(mainWindow)
    , timer_(new QTimer(this))
{
    setKeyPreview(true);
    setDeleteOnUnload(true);
    platform::setTwipsSize(this, 6600, 3600);
    setStyleSheet(QStringLiteral("background: #f4f4f0;"));
    auto* layout = new QVBoxLayout(this);
    auto label = [this, layout](const QString& text, int points, bool bold, const QString& colour) {
        auto* l = new QLabel(text, this);
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(points);
        f.setBold(bold);
        l->setFont(f);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
        layout->addWidget(l);
        return l;
    };
    Programmname = label(texts.title, 28, true, QStringLiteral("#000080"));
    Version = label(texts.version, 11, true, QStringLiteral("#000000"));
    Beschreibung = label(texts.description, 10, false, QStringLiteral("#000000"));
    Hersteller = label(texts.maker, 8, false, QStringLiteral("#404040"));
    timer_->setSingleShot(true);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void SplashWindow::Form_Load()
{
    centerOnScreen();
    timer_->start();
}

void SplashWindow::Timer1_Timer()
{
    timer_->stop();
    unload();
}

void SplashWindow::Form_KeyPress(int& keyAscii)
{
    keyAscii = 0;
    Timer1_Timer();
}

void SplashWindow::Form_KeyDown(int& keyCode, int)
{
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
}

} // namespace common
