/*
 * Draws the principle sketches as images in fixed pixel coordinates, with y growing downwards. The
 * arguments select a variant of the picture; no measured input enters, so proportions stay the
 * same whatever the roof's sizes. Three of the sketches start from a shared white canvas and end
 * with a shared caption, while the force sketch has its own size and no caption. The helpers
 * change the painter's pen, font or brush without restoring them, so each drawing step has to set
 * what it needs.
 */
#include "programs/windbrace/graphics/sketches.h"

#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace windbrace {

namespace {

// Shared by the canvas and the caption's right alignment. Other coordinates are written out for
// this width, such as 40 and 513 in the pattern sketch, which leave 40 pixels on both sides.
constexpr int kWidth = 553;

QImage canvas(int height)
{
    QImage img(kWidth, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
    img.fill(Qt::white);
    return img;
}

// The height must be that of the canvas: the text sits in a strip 16 pixels high that starts 18
// above the lower edge.
void caption(QPainter& p, int height)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(Qt::darkGray);
    p.drawText(QRect(0, height - 18, kWidth - 8, 16), Qt::AlignRight, QStringLiteral("Prinzipskizze"));
}

// A function of its own so that text can be measured in the same font it is drawn with, as the
// foot-point sketch does.
QFont labelFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

// The point is the left end of the text's baseline, not its centre or top. Leaves a black pen one
// pixel wide behind, so a coloured or thicker line after a label needs its pen set again.
void label(QPainter& p, QPointF at, const QString& text)
{
    p.setFont(labelFont());
    p.setPen(Qt::black);
    p.drawText(at, text);
}

// A dimension line with end ticks and its text in the middle.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF textOffset)
{
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(a, b);
    // Ends less than one pixel apart in x count as vertical and get level ticks; other lines get
    // upright ones. A slanted line would get upright ticks too.
    const bool vertical = std::abs(a.x() - b.x()) < 1;
    const QPointF tick = vertical ? QPointF(5, 0) : QPointF(0, 5);
    p.drawLine(a - tick, a + tick);
    p.drawLine(b - tick, b + tick);
    label(p, (a + b) / 2 + textOffset, text);
}

// Draws one dormer as a triangle of foot, top and the point where its roof meets the slope, then
// its two dimensions. The eaves and ridge must differ in height, since the slope's rise is a
// divisor. The height must also stay below the rise left above the foot, or the back point passes
// the ridge.
void dormer(QPainter& p, QPointF eaves, QPointF ridge, double at, double height, bool left)
{
    // The dormer front stands on the roof surface at 'at' of the slope.
    const QPointF foot = eaves + (ridge - eaves) * at;
    const QPointF top = foot - QPointF(0, height);
    // The cheek meets the roof where the roof reaches the dormer's top.
    const double t = (eaves.y() - top.y()) / (eaves.y() - ridge.y());
    // For the left gable dormer, eaves (110, 190) and ridge (270, 60) give the foot (150, 157.5)
    // and, 55 higher, the top (150, 102.5). Then t = 87.5 / 130 = 0.673 and the back point lies at
    // about (217.7, 102.5), level with the top.
    const QPointF back = eaves + (ridge - eaves) * t;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(230, 230, 230));
    p.drawPolygon(QPolygonF({foot, top, back}));
    p.setBrush(Qt::NoBrush);
    const double side = left ? -1 : 1;
    // The height line stands 14 pixels towards the eaves. Text grows to the right from its point,
    // so the left label moves 26 pixels out and the right one only 8.
    dimension(p, QPointF(foot.x() + side * 14, foot.y()), QPointF(top.x() + side * 14, top.y()),
        left ? QStringLiteral("H1") : QStringLiteral("H2"), QPointF(side * 8 - (left ? 18 : 0), 4));
    const double y = eaves.y() + 34;
    dimension(p, QPointF(eaves.x(), y), QPointF(foot.x(), y), left ? QStringLiteral("b1") : QStringLiteral("b2"),
        QPointF(-8, -6));
}

} // namespace

QImage roofSketch(int roofType, int dormerOption)
{
    const int h = 313;
    QImage img = canvas(h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double groundY = 250, eavesY = 190, left = 110, right = 450;
    // Any type other than 1 is drawn as a gable roof.
    const bool gable = roofType != 1;
    // The gable's ridge stands left of the middle, giving sides 160 and 180 pixels wide, so that
    // the two roof angles differ. A mono-pitch has its ridge above the right wall.
    const double ridgeX = gable ? 270 : right;
    const double ridgeY = 60;
    const QPointF eL(left, eavesY), eR(right, eavesY), ridge(ridgeX, ridgeY);

    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(245, 240, 225));
    QPolygonF wall({QPointF(left, groundY), eL, ridge});
    if (gable)
        wall << eR;
    else
        wall << QPointF(right, ridgeY);
    wall << QPointF(right, groundY);
    p.drawPolygon(wall);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 60, 20), 4));
    p.drawLine(eL, ridge);
    if (gable)
        p.drawLine(ridge, eR);

    // Knee wall at the eaves, ridge height and widths.
    dimension(p, QPointF(left - 30, groundY), QPointF(left - 30, eavesY), QStringLiteral("H,D"), QPointF(-40, 4));
    // A gable shows the ridge height on the ridge's own axis; a mono-pitch has the wall there, so
    // the line moves 30 pixels outside.
    dimension(p, QPointF(gable ? ridgeX : right + 30, eavesY), QPointF(gable ? ridgeX : right + 30, ridgeY),
        QStringLiteral("H"), QPointF(6, 4));
    dimension(p, QPointF(left, groundY + 28), QPointF(right, groundY + 28), QStringLiteral("B"), QPointF(-6, -6));
    if (gable)
        dimension(p, QPointF(left, 30), QPointF(ridgeX, 30), QStringLiteral("B,li"), QPointF(-14, -6));
    label(p, QPointF(left + 50, eavesY - 8), gable ? QStringLiteral("α li") : QStringLiteral("α"));
    if (gable)
        label(p, QPointF(right - 80, eavesY - 8), QStringLiteral("α re"));

    // Option 2 is the left dormer, 3 the right and 4 both. On a mono-pitch only 2 draws one,
    // because 3 and 4 need the gable's right side.
    const bool leftDormer = dormerOption == 2 || (gable && dormerOption == 4);
    const bool rightDormer = gable && (dormerOption == 3 || dormerOption == 4);
    if (leftDormer)
        dormer(p, eL, ridge, 0.25, 55, true);
    if (rightDormer)
        dormer(p, eR, ridge, 0.25, 55, false);
    caption(p, h);
    return img;
}

QImage patternSketch(int bracingPattern)
{
    const int h = 318;
    QImage img = canvas(h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double x0 = 40, x1 = 513, eavesY = 250, ridgeY = 50;
    // Rafters, eaves and ridge battens.
    p.setPen(QPen(QColor(150, 110, 60), 3));
    // Thirteen rafters make twelve equal fields of about 39.4 pixels, the first and last standing
    // on the ends of the dimensioned length.
    for (int i = 0; i <= 12; ++i) {
        const double x = x0 + (x1 - x0) * i / 12;
        p.drawLine(QPointF(x, ridgeY), QPointF(x, eavesY));
    }
    p.setPen(QPen(QColor(120, 80, 40), 4));
    p.drawLine(QPointF(x0 - 10, eavesY), QPointF(x1 + 10, eavesY));
    p.drawLine(QPointF(x0 - 10, ridgeY), QPointF(x1 + 10, ridgeY));
    label(p, QPointF(x0, eavesY + 18), QStringLiteral("Traufe"));
    label(p, QPointF(x0, ridgeY - 8), QStringLiteral("First"));

    // Set after the two labels, which leave a black pen.
    p.setPen(QPen(QColor(200, 0, 0), 3));
    const double mid = (x0 + x1) / 2;
    switch (bracingPattern) {
    case 2:
        // Each cross covers half the length: 40 to 276.5 and 276.5 to 513.
        for (double a : {x0, mid}) {
            const double b = a + (x1 - x0) / 2;
            p.drawLine(QPointF(a, eavesY), QPointF(b, ridgeY));
            p.drawLine(QPointF(a, ridgeY), QPointF(b, eavesY));
        }
        break;
    case 3:
        p.drawLine(QPointF(x0, eavesY), QPointF(mid, ridgeY));
        p.drawLine(QPointF(x1, eavesY), QPointF(mid, ridgeY));
        break;
    // Pattern 1 and any unknown code get the single cross over the whole length.
    default:
        p.drawLine(QPointF(x0, eavesY), QPointF(x1, ridgeY));
        p.drawLine(QPointF(x0, ridgeY), QPointF(x1, eavesY));
        break;
    }
    dimension(p, QPointF(x0, eavesY + 34), QPointF(x1, eavesY + 34), QStringLiteral("L"), QPointF(-4, -6));
    caption(p, h);
    return img;
}

QImage footPointSketch(int variant)
{
    const int h = 400;
    QImage img = canvas(h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Plan of the eaves corner: wall with ring beam, foot purlin, three rafters.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 200, 180));
    p.drawRect(QRectF(30, 300, 490, 60));
    label(p, QPointF(40, 380), QStringLiteral("Mauerwerk mit Ringbalken"));
    p.setBrush(QColor(235, 205, 150));
    p.drawRect(QRectF(30, 270, 490, 30));
    label(p, QPointF(40, 292), QStringLiteral("Fußpfette"));
    // Rafters start at x = 120, 270 and 420 and are drawn after the purlin, so they cover it where
    // they cross.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(120 + 150 * i, 40, 30, 260));
    // The strap comes across the rafters to the first one.
    p.setPen(QPen(QColor(200, 0, 0), 4));
    p.drawLine(QPointF(470, 60), QPointF(150, 250));
    p.setPen(QPen(Qt::black, 1));
    // Only 2 selects the plank; any other value draws the side timber.
    if (variant == 2) {
        // A plank on edge between the first and second rafter.
        p.setBrush(QColor(200, 160, 100));
        // Fills the gap between the rafters exactly: the first ends at x = 150 and the second
        // begins at 270.
        p.drawRect(QRectF(150, 230, 120, 25));
        label(p, QPointF(306, 226), QStringLiteral("Bohle als"));
        label(p, QPointF(306, 242), QStringLiteral("Windbock"));
    } else {
        p.setBrush(QColor(200, 160, 100));
        // Stands against the first rafter's right edge and ends at y = 270, on top of the purlin;
        // the bolts sit on its centre line at x = 161.
        p.drawRect(QRectF(150, 120, 22, 150));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(161, 160), 4, 4);
        p.drawEllipse(QPointF(161, 220), 4, 4);
        // Labels stand in the free fields beside and above the rafters.
        label(p, QPointF(180, 150), QStringLiteral("Beiholz mit"));
        label(p, QPointF(180, 166), QStringLiteral("2 Bolzen"));
    }
    p.setBrush(QColor(120, 120, 120));
    // Drawn after either variant so that it lies on top, in the corner of first rafter and purlin.
    // The plank ends at y = 255, just where this begins.
    p.drawRect(QRectF(150, 255, 28, 15));
    const QString angle = QStringLiteral("Winkelverbinder");
    // Subtracting the measured width makes the text end at x = 114 whatever font is substituted,
    // two pixels before the pointer line.
    label(p, QPointF(114 - QFontMetrics(labelFont()).horizontalAdvance(angle), 250), angle);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(116, 246), QPointF(156, 258));
    label(p, QPointF(250, 17), QStringLiteral("Windrispenband seitlich am Sparren"));
    label(p, QPointF(250, 33), QStringLiteral("herunterführen und vernageln"));
    caption(p, h);
    return img;
}

QImage footForceSketch()
{
    // 35 x 30 mm on the page: keep that proportion.
    const int w = 350, h = 300;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The timber member at the foot point, in a slanted view.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(235, 205, 150));
    p.drawPolygon(QPolygonF({QPointF(40, 200), QPointF(250, 200), QPointF(300, 160), QPointF(90, 160)}));
    p.setBrush(QColor(215, 180, 120));
    p.drawPolygon(QPolygonF({QPointF(40, 200), QPointF(250, 200), QPointF(250, 240), QPointF(40, 240)}));
    p.drawPolygon(QPolygonF({QPointF(250, 200), QPointF(300, 160), QPointF(300, 200), QPointF(250, 240)}));
    p.setBrush(Qt::NoBrush);
    // Centre of the upper face, whose corners average to (170, 180); the strap and the three force
    // arrows meet here.
    const QPointF foot(170, 180);
    // The strap force comes in along the strap.
    p.setPen(QPen(QColor(200, 0, 0), 4));
    p.drawLine(QPointF(320, 40), foot);
    label(p, QPointF(250, 60), QStringLiteral("Fd"));
    // Draws a shaft and a filled head 14 pixels long and 12 wide. The two ends must differ, since
    // the length is a divisor.
    auto arrow = [&p](QPointF from, QPointF to, const QString& name, QPointF at) {
        p.setPen(QPen(Qt::blue, 3));
        p.drawLine(from, to);
        const QPointF d = to - from;
        const double len = std::hypot(d.x(), d.y());
        // Unit vector along the shaft and its normal. For Fxd, from (170, 180) to (60, 180), u is
        // (-1, 0), and the head's base corners fall at (74, 174) and (74, 186).
        const QPointF u = d / len, n(-u.y(), u.x());
        p.setBrush(Qt::blue);
        p.drawPolygon(QPolygonF({to, to - u * 14 + n * 6, to - u * 14 - n * 6}));
        p.setBrush(Qt::NoBrush);
        label(p, at, name);
    };
    // Fxd runs along the member, Fyd slants across it towards the viewer and Fzd points straight
    // up; the lengths are pictorial and carry no force values.
    arrow(foot, QPointF(60, 180), QStringLiteral("Fxd"), QPointF(40, 172));
    arrow(foot, QPointF(120, 230), QStringLiteral("Fyd"), QPointF(80, 262));
    arrow(foot, QPointF(170, 80), QStringLiteral("Fzd"), QPointF(180, 90));
    return img;
}

} // namespace windbrace
