#include "programs/timberwall/print/report.h"

#include "programs/timberwall/graphics/pictures.h"

#include "platform/ui/canvas.h"

#include <algorithm>

namespace timberwall {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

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
    step([&] { r.c.PaintPicture(shearFlowPicture(QSize(680, 474)), 140, r.PrintLineY, 50, 34); });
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
