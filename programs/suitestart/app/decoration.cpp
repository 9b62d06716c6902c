/*
 * Paints the start window's three pictures with QPainter, each on a pixmap from blank() that
 * already carries the screen's pixel ratio. All coordinates after that are logical, and the shapes
 * are fractions of the size, so they scale with it, while some pen widths and the joint radius are
 * fixed. The mast and the logo share drawSupport(), which uses whatever pen and brush the caller
 * has set. Nothing is kept between calls; a QPixmap needs the GUI application to exist first.
 */
#include "programs/suitestart/app/decoration.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace suitestart {

namespace {

// The navy of the titles, and paler shades of it.
const QColor Navy(0x00, 0x00, 0x80);
const QColor PaleBlue(0xe4, 0xea, 0xf5);
const QColor EdgeBlue(0xb4, 0xc2, 0xdc);

QPixmap blank(QSize size, qreal ratio)
{
    // Counted in device pixels: 100 x 100 at ratio 1.5 gives 150 x 150.
    QPixmap pixmap(size * ratio);
    // Must come before a painter is opened, so that painting uses logical units.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(Qt::white);
    return pixmap;
}

// A triangle standing with its tip at `tip`.
void drawSupport(QPainter& p, QPointF tip, qreal width)
{
    // y grows downwards, so the base lies below the tip: a width of 10 puts the corners 5 to each
    // side and 8 down.
    p.drawPolygon(QPolygonF{tip, tip + QPointF(-width / 2, width * 0.8), tip + QPointF(width / 2, width * 0.8)});
}

} // namespace

QPixmap framePicture(QSize size, qreal ratio)
{
    QPixmap pixmap = blank(size, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, PaleBlue);
    fill.setColorAt(1, Qt::white);
    p.fillRect(QRectF(0, 0, w, h), fill);
    p.setPen(QPen(EdgeBlue, 1));
    // Half a pixel inwards, so that the line of width 1 covers the outermost pixels instead of
    // being cut in half at the edge.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));

    // A Warren mast: two chords, diagonals running up between them.
    const qreal left = w * 0.32;
    const qreal right = w * 0.68;
    const qreal top = h * 0.07;
    const qreal foot = h * 0.86;
    const int panels = 8;
    const qreal panel = (foot - top) / panels;
    QColor member = Navy;
    // Partly transparent, so the gradient shows through the members.
    member.setAlpha(110);
    p.setPen(QPen(member, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(left, top), QPointF(left, foot));
    p.drawLine(QPointF(right, top), QPointF(right, foot));
    p.drawLine(QPointF(left, top), QPointF(right, top));
    // One path for all diagonals, so the transparent strokes do not darken where they meet at a
    // joint.
    QPainterPath diagonals;
    diagonals.moveTo(left, foot);
    // Odd steps end on the right chord, even ones on the left. After 8 panels the path is at the
    // top left.
    for (int i = 1; i <= panels; ++i)
        diagonals.lineTo(i % 2 ? right : left, foot - i * panel);
    p.drawPath(diagonals);
    // The white filling covers the member ends under each joint.
    p.setBrush(Qt::white);
    for (int i = 0; i <= panels; ++i)
        p.drawEllipse(QPointF(i % 2 ? right : left, foot - i * panel), 2.2, 2.2);
    // The loop puts joints on the right only at odd steps, so the right chord's foot and top, at
    // steps 0 and 8, need their own.
    p.drawEllipse(QPointF(right, foot), 2.2, 2.2);
    p.drawEllipse(QPointF(right, top), 2.2, 2.2);

    // Its supports and the ground under them.
    p.setBrush(member);
    const qreal support = w * 0.14;
    drawSupport(p, QPointF(left, foot), support);
    drawSupport(p, QPointF(right, foot), support);
    // 0.8 is the height factor in drawSupport(); change both together, or the ground leaves the
    // supports.
    const qreal ground = foot + support * 0.8;
    p.drawLine(QPointF(w * 0.15, ground), QPointF(w * 0.85, ground));
    for (qreal x = w * 0.18; x < w * 0.85; x += w * 0.08)
        p.drawLine(QPointF(x, ground), QPointF(x - w * 0.05, ground + w * 0.05));
    return pixmap;
}

QPixmap logoPicture(QSize size, qreal ratio)
{
    QPixmap pixmap = blank(size, ratio);
    // Replaces the white, so the corners outside the rounded square stay clear.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The logo is a square on the shorter side; any rest of the pixmap stays transparent.
    const qreal s = qMin(size.width(), size.height());

    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.1, s * 0.1);

    const qreal a = s * 0.16;
    const qreal b = s * 0.84;
    const qreal beam = s * 0.44;
    // The moment curve under the beam, a parabola from support to support.
    QPainterPath curve;
    curve.moveTo(a, beam);
    // A quadratic curve sags half as far as its control point: 0.62 s gives 0.31 s at mid-span.
    curve.quadTo(s / 2, beam + s * 0.62, b, beam);
    curve.closeSubpath();
    p.setBrush(QColor(0x8f, 0xb0, 0xe0, 150));
    p.drawPath(curve);

    // The uniform load above the beam: a line with arrows down to it.
    p.setPen(QPen(Qt::white, s * 0.02));
    p.setBrush(Qt::white);
    const qreal loadTop = s * 0.2;
    // The beam is 0.05 s thick and reaches 0.025 s above its axis, so the tips stop just short of
    // it.
    const qreal arrowTip = beam - s * 0.045;
    const qreal head = s * 0.035;
    p.drawLine(QPointF(a, loadTop), QPointF(b, loadTop));
    // Seven arrows over six equal spaces, the outer two right above the supports.
    for (int i = 0; i <= 6; ++i) {
        const qreal x = a + (b - a) * i / 6;
        p.drawLine(QPointF(x, loadTop), QPointF(x, arrowTip - head));
        p.drawPolygon(QPolygonF{QPointF(x, arrowTip), QPointF(x - head * 0.6, arrowTip - head),
                                QPointF(x + head * 0.6, arrowTip - head)});
    }
    // The beam and its supports, a pin at the left and a roller at the right.
    p.setPen(QPen(Qt::white, s * 0.05, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(a - s * 0.04, beam), QPointF(b + s * 0.04, beam));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal support = s * 0.14;
    // Half the beam's thickness down, so the tip touches its lower edge.
    drawSupport(p, QPointF(a, beam + s * 0.025), support);
    drawSupport(p, QPointF(b, beam + s * 0.025), support);
    // The bar under the right support, set off by a small gap, marks it as the roller.
    p.drawRect(QRectF(b - support / 2, beam + s * 0.025 + support * 0.8 + s * 0.025, support, s * 0.025));
    return pixmap;
}

QPixmap backgroundPicture(QSize size, qreal ratio, int bandHeight)
{
    QPixmap pixmap = blank(size, ratio);
    QPainter p(&pixmap);
    const qreal w = size.width();
    QLinearGradient band(0, 0, w, 0);
    band.setColorAt(0, PaleBlue);
    // Beyond the last stop the gradient keeps its colour, so the right quarter is plain white.
    band.setColorAt(0.75, Qt::white);
    p.fillRect(QRectF(0, 0, w, bandHeight), band);
    QLinearGradient edge(0, 0, w, 0);
    edge.setColorAt(0, EdgeBlue);
    edge.setColorAt(0.75, Qt::white);
    p.fillRect(QRectF(0, bandHeight, w, 2), edge);
    return pixmap;
}

} // namespace suitestart
