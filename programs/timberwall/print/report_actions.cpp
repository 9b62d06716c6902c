#include "programs/timberwall/print/report.h"

#include "platform/ui/canvas.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace timberwall {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    QPolygonF head;
    head << to << to - QPointF(10 * std::cos(a - 0.4), 10 * std::sin(a - 0.4))
         << to - QPointF(10 * std::cos(a + 0.4), 10 * std::sin(a + 0.4));
    p.drawPolygon(head);
}

// The panel with its ribs and the edge shear flows: sv,0,d along head and
// bottom rib, sv,90,d along the edge ribs.
QImage shearFlowPicture(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    const QRectF r(w * 0.2, h * 0.2, w * 0.6, h * 0.6);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(235, 225, 190));
    p.drawRect(r);
    for (int i = 1; i < 4; ++i) {
        const double x = r.left() + i * r.width() / 4;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.setBrush(QColor(200, 0, 0));
    const double g = h * 0.07;
    arrow(p, QPointF(r.left(), r.top() - g), QPointF(r.right(), r.top() - g));
    arrow(p, QPointF(r.right(), r.bottom() + g), QPointF(r.left(), r.bottom() + g));
    arrow(p, QPointF(r.left() - g, r.bottom()), QPointF(r.left() - g, r.top()));
    arrow(p, QPointF(r.right() + g, r.top()), QPointF(r.right() + g, r.bottom()));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(int(h * 0.08));
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), 0, r.width(), r.top() - g), Qt::AlignCenter, QStringLiteral("sv,0,d"));
    p.drawText(QRectF(r.left(), r.bottom() + g, r.width(), h - r.bottom() - g), Qt::AlignCenter,
               QStringLiteral("sv,0,d"));
    p.drawText(QRectF(0, r.top(), r.left() - g, r.height()), Qt::AlignCenter, QStringLiteral("sv,90,d"));
    p.drawText(QRectF(r.right() + g, r.top(), w - r.right() - g, r.height()), Qt::AlignCenter,
               QStringLiteral("sv,90,d"));
    return img;
}

void heading(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    r.sectionHeading(text);
}

void line(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    step([&] { r.at(20, r.PrintLineY, text); });
}

int ribCount(const Model& m)
{
    return std::clamp(int(m.RibCount), 0, MaxRibs);
}

// The largest value over the ribs, from 0, in single precision.
float largest(const Model& m, const std::function<double(int)>& value)
{
    float v = 0;
    for (int i = 1; i <= ribCount(m); ++i)
        v = std::max(v, float(value(i)));
    return v;
}

struct Section {
    const char* heading;
    const char* symbol; // "Fc,d", "Ft,d", "My,d"
    const char* unit;
    const char* shortLabel;
    std::function<double(int)> value;
};

void ribSection(WallReport& r, const Section& s)
{
    r.CheckPageBreak(250);
    r.sectionHeading(QString::fromUtf8(s.heading));
    const QString symbol = QString::fromUtf8(s.symbol), unit = QString::fromUtf8(s.unit);
    if (r.ShortPrintoutOption) {
        line(r, 6, QString::fromUtf8(s.shortLabel) + F(largest(r.m, s.value), "0.000") + unit);
    } else {
        const int n = ribCount(r.m);
        r.PrintLineY += 6;
        for (int i = 1; i <= n; ++i) {
            step([&] {
                const QString label = i == 1   ? QStringLiteral("Randrippe links: ")
                                      : i == n ? QStringLiteral("Randrippe rechts: ")
                                               : QStringLiteral("Innenrippe %1: ").arg(i - 1);
                r.at(20, r.PrintLineY, label + symbol + QStringLiteral(" = ") + F(s.value(i), "0.000") + unit);
            });
            if (i == n)
                break;
            r.PrintLineY += 4;
            if (r.PrintLineY >= 260) {
                r.newPage();
                r.c.setForeColor(kBlack);
                r.c.setFontUnderline(false);
                r.c.setFontSize(10);
                r.PrintLineY = 30;
            }
        }
    }
    r.PrintLineY += 7;
}

} // namespace

void PrintActions(WallReport& r)
{
    const Model& m = r.m;
    r.PrintLineY += 7;
    r.CheckPageBreak(230);
    r.chapterHeading(QStringLiteral("4. Beanspruchungen"));
    step([&] { r.c.PaintPicture(shearFlowPicture(QSize(500, 340)), 140, r.PrintLineY, 50, 34); });
    r.SectionStartY = r.PrintLineY;
    heading(r, 6, QStringLiteral("4.1 Schubfluss parallel zu den Plattenrändern"));
    line(r, 5, QStringLiteral("sv,0,d = ") + F(m.ShearFlow0, "0.000") + QStringLiteral(" N/mm"));
    heading(r, 6, QStringLiteral("4.2 längenbez. Druckbeanspruchung senkrecht zu den Plattenrändern:"));
    line(r, 5, QStringLiteral("sv,90,d = ") + F(m.ShearFlow90, "0.000") + QStringLiteral(" N/mm"));
    r.PrintLineY = r.SectionStartY + 30;

    ribSection(r, {"4.3 Druckkräfte für Schwellenpressung", "Fc,d", " kN", "max. Fc,d = ",
                   [&m](int i) { return m.RibSillCompressionForce(i); }});
    ribSection(r, {"4.4 Druckkräfte für Stabilitätsnachweis", "Fc,d", " kN", "max. Fc,d = ",
                   [&m](int i) { return m.RibCompressionPermanent(i) + m.RibCompressionVariable(i); }});
    ribSection(r, {"4.5 Zugkräfte für Nachweis Längszug Rippen", "Ft,d", " kN", "max. Ft,d = ",
                   [&m](int i) { return m.RibTensionForce(i); }});
    if (m.WindAcrossPresent)
        ribSection(r, {"4.6 Momente aus Wind quer zur Plattenebene", "My,d", " kNm", "max.My,d = ",
                       [&m](int i) { return m.RibWindMoment(i); }});
}

} // namespace timberwall
