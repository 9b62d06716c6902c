#include "programs/planeframe/app/input/load_types_window.h"

#include "programs/planeframe/model/messages.h"

#include "common/ui/guarded.h"
#include "platform/ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace planeframe {

namespace {

constexpr int DesignWidth = 10695;
constexpr int DesignHeight = 6015;

QFont arialBold(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    p.drawLine(to, to - u * 7 + n * 4);
    p.drawLine(to, to - u * 7 - n * 4);
}

// The bar from a to e drawn across a picture of 216 x 145 pixels.
void drawBar(QPainter& p, QPointF a, QPointF e)
{
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(a, e);
    p.setPen(QPen(Qt::black, 1));
    p.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    p.drawText(a + QPointF(-12, 14), QStringLiteral("a"));
    p.drawText(e + QPointF(6, 14), QStringLiteral("e"));
}

QPixmap picture(int type)
{
    QPixmap pm(216, 145);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF a(30, 110), e(190, 60);
    drawBar(p, a, e);
    p.setPen(QPen(Qt::blue, 1));
    if (type == 1) {
        // Trapezoid across the bar, with the horizontal and vertical forms named.
        const QPointF u = (e - a) / std::hypot(e.x() - a.x(), e.y() - a.y());
        const QPointF n(u.y(), -u.x());
        for (int i = 0; i <= 6; ++i) {
            const QPointF base = a + (e - a) * (i / 6.0);
            const double h = 18 + 22 * (i / 6.0);
            arrow(p, base + n * h, base);
        }
        p.drawLine(a + n * 18, e + n * 40);
        p.drawText(QPointF(8, 80), QStringLiteral("paW"));
        p.drawText(QPointF(150, 12), QStringLiteral("peW"));
        p.drawText(QPointF(6, 140), QStringLiteral("paH, paV"));
        p.drawText(QPointF(140, 100), QStringLiteral("peH, peV"));
        p.setPen(Qt::black);
        p.drawText(QPointF(100, 110), QStringLiteral("l"));
    } else if (type == 2) {
        const QPointF x = a + (e - a) * 0.45;
        arrow(p, x + QPointF(0, -55), x);
        p.drawText(x + QPointF(6, -40), QStringLiteral("F"));
        p.setPen(Qt::black);
        p.drawLine(a + QPointF(0, 20), x + QPointF(0, 20));
        p.drawText((a + x) / 2 + QPointF(0, 34), QStringLiteral("x"));
    } else {
        const QPointF x = a + (e - a) * 0.45;
        QPainterPath arc;
        arc.arcMoveTo(QRectF(x - QPointF(20, 20), QSizeF(40, 40)), 160);
        arc.arcTo(QRectF(x - QPointF(20, 20), QSizeF(40, 40)), 160, -250);
        p.drawPath(arc);
        arrow(p, arc.pointAtPercent(0.97), arc.pointAtPercent(1.0));
        p.drawText(x + QPointF(20, -22), QStringLiteral("M"));
        p.setPen(Qt::black);
        p.drawLine(a + QPointF(0, 20), x + QPointF(0, 20));
        p.drawText((a + x) / 2 + QPointF(0, 34), QStringLiteral("x"));
    }
    return pm;
}

QLabel* text(QWidget* parent, const QString& caption, double l, double t, double w, double h, double points)
{
    auto* lab = new QLabel(caption, parent);
    lab->setFont(arialBold(points));
    platform::setTwipsGeometry(lab, l, t, w, h);
    return lab;
}

} // namespace

Form7::Form7()
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("  Lastarten für Stablasten"));
    setDeleteOnUnload(true);
    setControlBox(false);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(frame, 120, 0, 10455, 5175);
    const double lefts[3] = {120, 3600, 7080};
    for (int i = 0; i < 3; ++i) {
        auto* img = new QLabel(frame);
        img->setFrameShape(QFrame::Box);
        img->setScaledContents(true);
        img->setPixmap(picture(i + 1));
        platform::setTwipsGeometry(img, lefts[i], 240, 3240, 2175);
    }
    text(frame, QStringLiteral("Lastart 1 : Trapezlast / Gleichlast "), 120, 2520, 3300, 255, 9.75);
    text(frame, QStringLiteral("Richtung 1 :      paH  und  peH"), 120, 3000, 3300, 255, 8.25);
    text(frame, QStringLiteral("Richtung 2 :      paV  und  peV"), 120, 3360, 3300, 255, 8.25);
    text(frame, QStringLiteral("Richtung 3 :      paW  und  peW"), 120, 3720, 3300, 255, 8.25);
    text(frame, QStringLiteral("( Werte in kN/m )"), 120, 4080, 3300, 255, 8.25);
    text(frame, QStringLiteral("Lastart 2 :            Einzellast "), 3600, 2520, 3300, 255, 9.75);
    text(frame, QStringLiteral("Richtung 1 :      F  horizontal"), 3600, 3000, 3300, 255, 8.25);
    text(frame, QStringLiteral("Richtung 2 :      F  vertikal"), 3600, 3360, 3300, 255, 8.25);
    text(frame, QStringLiteral("Richtung 3 :      F quer zur Stabachse"), 3600, 3720, 3300, 255, 8.25);
    text(frame, QStringLiteral("Richtung 4 :      F längs zur Stabachse"), 3600, 4080, 3300, 255, 8.25);
    text(frame, QStringLiteral("( Werte in kN )"), 3600, 4440, 3300, 255, 8.25);
    text(frame, QStringLiteral("Lastart 3 :    Einzelmoment [kNm]     "), 7080, 2520, 3300, 255, 9.75);
    QLabel* temp = text(frame, QStringLiteral("Lastart 4 :    Temperaturschwank -                     ung deltaT  [K]"),
                        7080, 3720, 3255, 495, 9.75);
    temp->setWordWrap(true);
    text(frame, QStringLiteral("Hinweis : Bei Lastart 1 müssen paW und peW gleich groß sein !"), 120, 4800, 10200, 255, 9);

    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Zurück zur Lasteingabe"));
    ComEnde->setFont(arialBold(8.25));
    {
        QPalette p = ComEnde->palette();
        p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        ComEnde->setPalette(p);
    }
    platform::setTwipsGeometry(ComEnde, 120, 5280, 10455, 615);
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([this] { ComEnde_Click(); }, applicationTitle()); });

    platform::setTwipsSize(this, DesignWidth, DesignHeight);
    setFixedBorder(true);
}

void Form7::Form_Load() { centerOnScreen(); }

void Form7::Form_Resize()
{
    if (!topmost())
        setTopmost(true);
}

void Form7::ComEnde_Click()
{
    shrinkSteps.clear();
    const int h0 = int(std::lround(platform::twipsHeight(this)));
    int width = int(std::lround(platform::twipsWidth(this)));
    // A second click let through here closes the window itself; it may be
    // gone once the events have run.
    const QPointer<Form7> alive(this);
    for (int h = h0; h >= 0; h -= 1200) {
        platform::doEvents();
        if (!alive)
            return;
        width = std::max(0, width - 3000);
        shrinkSteps.emplace_back(h, width);
        setFixedSize(platform::twipsToPixels(std::max(width, 15)), platform::twipsToPixels(std::max(h, 15)));
    }
    unload();
}

} // namespace planeframe
