#include "common/ui/program_info_dialog.h"

#include "platform/core/number_format.h"
#include "common/ui/suite_host.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace common {

namespace {
constexpr double kTwips = platform::kTwipsPerPixel;

QLabel* label(QWidget* parent, const QString& text, double l, double t, double w, double h, const QColor& color, double points,
    bool bold, bool italic = false, bool underline = false, Qt::Alignment align = Qt::AlignLeft)
{
    auto* lb = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    lb->setFont(f);
    QPalette pal = lb->palette();
    pal.setColor(QPalette::WindowText, color);
    lb->setPalette(pal);
    lb->setAlignment(align | Qt::AlignVCenter);
    lb->setAttribute(Qt::WA_TranslucentBackground);
    platform::setTwipsGeometry(lb, l, t, w, h);
    return lb;
}

QPointF px(double x, double y)
{
    return QPointF(x / kTwips, y / kTwips);
}
} // namespace

std::vector<GradientBand> gradientBands(double clientHeight)
{
    std::vector<GradientBand> bands;
    if (clientHeight <= 0)
        return bands;
    const double step = -510.0 / clientHeight;
    double blue = 255;
    for (double y = 0; y <= clientHeight; y += 2) {
        bands.push_back({y, int(std::clamp(platform::roundHalfEven(blue), 0.0, 255.0))});
        blue += step;
    }
    return bands;
}

ProgramInfoVariant masonrywallProgramInfo()
{
    return {ProgramInfoVariant::Wall, QStringLiteral("  PROGRAMM - INFORMATION"), QStringLiteral("Brickora"),
        QStringLiteral("Bramil Software 2026"), false};
}

ProgramInfoVariant rcbeamProgramInfo()
{
    return {ProgramInfoVariant::Beam, QStringLiteral("   PROGRAMM - INFORMATION"), QStringLiteral("Concrava"),
        QStringLiteral("Bemessung von Stahlbetonbalken und -platten nach DIN 1045-1"), true};
}

ProgramInfoVariant steelbeamProgramInfo()
{
    return {ProgramInfoVariant::Beam, QStringLiteral("  PROGRAMM - INFORMATION"), QStringLiteral("Steelva"),
        QStringLiteral("Bemessung von Stahlträgern nach DIN 18800"), true};
}

ProgramInfoDialog::ProgramInfoDialog(SuiteHost& host, ProgramInfoVariant variant)
    : SuiteDialog()
    , variant_(std::move(variant))
{
    (void)host;
    setWindowTitle(variant_.caption);
    setMouseTracking(true);
    const QColor lightYellow(0xFF, 0xFF, 0xC0);
    if (variant_.drawing == ProgramInfoVariant::Wall) {
        platform::setTwipsSize(this, 6240, 2865);
        label(this, variant_.title, -45, 720, 3615, 615, Qt::black, 20.25, true, true, true, Qt::AlignHCenter);
        Label1[0] = label(this, variant_.title, 0, 600, 3255, 615, lightYellow, 20.25, true, true, true, Qt::AlignHCenter);
        label(this, variant_.line, 240, 1320, 3495, 375, Qt::black, 14.25, true, false, false, Qt::AlignHCenter);
        Label2 = label(this, variant_.line, 240, 1200, 3495, 375, lightYellow, 14.25, true);
        Command1 = new QPushButton(this);
        Command1->setIcon(toolPicture(ToolPicture::Back));
        platform::setTwipsGeometry(Command1, 1800, 1800, 495, 495);
    } else {
        platform::setTwipsSize(this, 6030, 3285);
        setMovable(false);
        Label1[1] = label(this, variant_.title, -120, 240, 3600, 615, Qt::black, 20.25, true, true, true);
        Label1[0] = label(this, variant_.title, 240, 120, 3600, 615, QColor(0x80, 0xFF, 0xFF), 20.25, true, true, true);
        Label2 = label(this, variant_.line, 360, 2880, 5400, 255, Qt::yellow, 8.25, true);
        Command1 = new QPushButton(QStringLiteral("OK"), this);
        Command1->setIcon(toolPicture(ToolPicture::Back));
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(14.25);
        f.setBold(true);
        Command1->setFont(f);
        platform::setTwipsGeometry(Command1, 6030 - 735 - 120, 120, 735, 735);
        const double xs[6] = {5040, 5040, 5040, 4080, 4080, 4080};
        for (int i = 0; i < 6; ++i)
            Line6[i] = {xs[i], 0, xs[i], 0};
        step(0, 0, 0);
        if (variant_.animated) {
            Timer1 = new QTimer(this);
            Timer1->setInterval(100);
            connect(Timer1, &QTimer::timeout, this, [this] { animate(); });
            Timer1->start();
        }
    }
    Command1->setToolTip(QStringLiteral("Zurück"));
    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
    connect(this, &platform::Form::unloadedForm, this, [this] {
        if (Timer1)
            Timer1->stop();
        deleteLater();
    });
}

void ProgramInfoDialog::step(double a, double b, double c)
{
    shape1Top = 1680 - c;
    // Right arrow: shaft, then the two head strokes ending in the tip.
    Line6[0] = {5040, 1320 - a, 5040, 2040 - a};
    Line6[1] = {4920, 1920 - a, 5040, 2040 - a};
    Line6[2] = {5160, 1920 - a, 5040, 2040 - a};
    // Left arrow: the two head strokes, then the shaft.
    Line6[3] = {3960, 1920 - b, 4080, 2040 - b};
    Line6[4] = {4200, 1920 - b, 4080, 2040 - b};
    Line6[5] = {4080, 1320 - b, 4080, 2040 - b};
    update();
}

void ProgramInfoDialog::animate()
{
    QRandomGenerator* r = QRandomGenerator::global();
    const double a = r->generateDouble() * 500;
    const double b = r->generateDouble() * 300;
    const double c = platform::roundHalfEven(r->generateDouble() * 200);
    step(a, b, c);
}

void ProgramInfoDialog::mouseMoveEvent(QMouseEvent* e)
{
    platform::Form::mouseMoveEvent(e);
    if (variant_.animated)
        animate();
}

void ProgramInfoDialog::Form_Resize()
{
    setTopmost(true);
}

void ProgramInfoDialog::paintEvent(QPaintEvent* e)
{
    platform::Form::paintEvent(e);
    QPainter p(this);
    const double w = platform::twipsWidth(this);
    const double h = platform::twipsHeight(this);
    p.fillRect(rect(), Qt::white);
    for (const GradientBand& band : gradientBands(h))
        p.fillRect(QRectF(px(-1, band.y - 1), px(w, band.y + 2)), QColor(0, 0, band.blue));
    if (variant_.drawing == ProgramInfoVariant::Wall)
        drawWall(p);
    else
        drawBeam(p);
}

void ProgramInfoDialog::drawWall(QPainter& p)
{
    const auto hatched = [&](double l, double t, double wd, double ht, Qt::BrushStyle style) {
        p.setPen(QPen(Qt::yellow, 1));
        p.setBrush(QBrush(Qt::yellow, style));
        p.drawRect(QRectF(px(l, t), px(l + wd, t + ht)));
    };
    hatched(4800, 840, 255, 1695, Qt::CrossPattern);
    hatched(4080, 720, 1695, 135, Qt::BDiagPattern);
    hatched(4080, 2520, 1695, 135, Qt::BDiagPattern);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::red, 1, Qt::DashDotLine));
    p.drawLine(px(4080, 600), px(4080, 2760));
    p.drawLine(px(5760, 600), px(5760, 2760));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(px(4920, 120), px(4920, 780));
    p.drawLine(px(4920, 840), px(4800, 600));
    p.drawLine(px(4920, 840), px(5040, 600));
    p.setPen(QPen(platform::toQColor(platform::vbActiveBorder), 1));
    p.drawLine(px(4200, 2040), px(5160, 2040));
    p.drawLine(px(4680, 2160), px(4920, 1920));
    p.drawLine(px(4920, 2160), px(5160, 1920));
    p.drawLine(px(5280, 720), px(5280, 2640));
    p.drawLine(px(5160, 720), px(5400, 960));
    p.drawLine(px(5160, 2400), px(5400, 2640));
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawText(px(4320, 1800 + 200), QStringLiteral("d"));
    p.drawText(px(5400, 1560 + 200), QStringLiteral("hs"));
}

void ProgramInfoDialog::drawBeam(QPainter& p)
{
    p.setPen(QPen(Qt::yellow, 1));
    p.drawLine(px(480, 2160), px(5640, 2160));
    for (double x : {480.0, 3360.0, 5640.0}) {
        p.drawLine(px(x, 2160), px(x - 120, 2340));
        p.drawLine(px(x, 2160), px(x + 120, 2340));
        p.drawLine(px(x - 120, 2340), px(x + 120, 2340));
        for (double hx = x - 120; hx < x + 120; hx += 60)
            p.drawLine(px(hx, 2400), px(hx + 60, 2340));
    }
    p.setPen(QPen(QColor(0xFF, 0xC0, 0xC0), 1));
    p.setBrush(QBrush(QColor(0xFF, 0xC0, 0xC0), Qt::VerPattern));
    p.drawRect(QRectF(px(480, shape1Top), px(480 + 2895, shape1Top + 375)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::red, 3));
    for (const Line& l : Line6)
        p.drawLine(px(l.x1, l.y1), px(l.x2, l.y2));
}

ProgramInfoDialog* showProgramInfoDialog(SuiteHost& host, const ProgramInfoVariant& variant)
{
    auto* d = new ProgramInfoDialog(host, variant);
    d->centerOnScreen();
    d->showModeless(host.mainWindow());
    return d;
}

} // namespace common
