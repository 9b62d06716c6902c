#include "programs/planeframe/print/single_bar_printouts.h"

#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/model/result_sets.h"

#include "platform/core/number_format.h"

#include <cmath>

namespace planeframe {

using platform::QBColor;

namespace {

template <class A, class... I>
QString formatted(const A& array, const char* pattern, I... idx)
{
    if (!array.inRange(idx...))
        return QString();
    if constexpr (std::is_same_v<std::decay_t<decltype(array(idx...))>, common::Cell>)
        return platform::formatNumber(array(idx...).num(), pattern);
    else
        return platform::formatNumber(double(array(idx...)), pattern);
}

template <class A, class... I>
QString formattedAbs(const A& array, const char* pattern, I... idx)
{
    if (!array.inRange(idx...))
        return QString();
    if constexpr (std::is_same_v<std::decay_t<decltype(array(idx...))>, common::Cell>)
        return platform::formatNumber(std::abs(array(idx...).num()), pattern);
    else
        return platform::formatNumber(std::abs(double(array(idx...))), pattern);
}

void line(platform::Canvas& c, double x1, double y1, double x2, double y2) { c.Line(x1, y1, x2, y2, QBColor(0)); }

bool bedded(const Model& m, int bar) { return m.BarBeddingModulus.inRange(bar) && m.BarBeddingModulus(bar) != 0; }

struct Column {
    double headX;
    const char* head;
    double cellX;
};
constexpr Column Columns[] = {{23, "x [m]", 23},        {43, "Mli [kNm]", 43},   {63, "Mre [kNm]", 63},
                              {83, "Qli [kN]", 83},     {103, "Qre [kN]", 103},  {123, "Nli [kN]", 123},
                              {143, "Nre [kN]", 143},   {163, "vz lok.[cm]", 163}, {181, "Sigma[kN/m²]", 183}};

QString cell(const Model& m, int column, int slot, int point, int bar)
{
    switch (column) {
    case 0: return formatted(m.BarPointX, "0.000", point, bar);
    case 1: return formatted(m.MomentLeft, "0.000", slot, point, bar);
    case 2: return formatted(m.MomentRight, "0.000", slot, point, bar);
    case 3: return formatted(m.ShearLeft, "0.000", slot, point, bar);
    case 4: return formatted(m.ShearRight, "0.000", slot, point, bar);
    case 5: return formatted(m.NormalLeft, "0.000", slot, point, bar);
    case 6: return formatted(m.NormalRight, "0.000", slot, point, bar);
    case 7: return formatted(m.DeflectionLine, "0.0000", slot, point, bar);
    default:
        return bedded(m, bar) ? formatted(m.SoilPressureLine, "0.000", slot, point, bar) : QStringLiteral("---");
    }
}

void valueTable(platform::Canvas& c, const Model& m, int bar, int slot)
{
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(8);
    c.setFontBold(true);
    c.setDrawWidth(5);
    c.setForeColor(QBColor(0));
    line(c, 20, 40, 200, 40);
    for (const Column& col : Columns)
        printAt(c, col.headX, 42, QString::fromUtf8(col.head));
    double H = c.TextHeight(QStringLiteral("lala"));
    double B = H + 42 + 2;
    for (int x = 20; x <= 200; x += 20)
        line(c, x, 40, x, B);
    line(c, 20, B, 200, B);
    c.setDrawWidth(1);
    c.setFontBold(false);
    H = c.TextHeight(QStringLiteral("lala"));
    B = H + 42 + 2;
    const double R = H + 2;
    for (int k = 0; k <= 10; ++k) {
        const int point = 30 * k;
        const double top = B + k * R;
        for (int x = 20; x <= 200; x += 20)
            line(c, x, top, x, top + R);
        for (int col = 0; col < 9; ++col)
            printAt(c, Columns[col].cellX, top + 1, cell(m, col, slot, point, bar));
        line(c, 20, top + R, 200, top + R);
    }
}

void extremeLines(platform::Canvas& c, const Model& m, int kind, int bar, int slot)
{
    const QString unitM = QStringLiteral(" [m]  :   ");
    switch (kind) {
    case 1:
        printAt(c, 25, 170, QStringLiteral("max.M bei x = ") + formatted(m.MaxMomentX, "0.000", slot, bar) + unitM
                                + formatted(m.MaxMoment, "###0.000", slot, bar) + QStringLiteral("  [kNm]"));
        printAt(c, 25, 175, QStringLiteral("min.M bei x = ") + formatted(m.MinMomentX, "0.000", slot, bar) + unitM
                                + formatted(m.MinMoment, "###0.000", slot, bar) + QStringLiteral("  [kNm]"));
        break;
    case 2: {
        const QString x = m.MaxShearX.inRange(slot, bar)
                              ? platform::formatNumber(double(MaxAbsShearX(m, slot, bar)), "0.000")
                              : QString();
        printAt(c, 125, 170, QStringLiteral("max.Q (abs.) bei x = ") + x + unitM
                                 + formatted(m.MaxAbsShear, "###0.000", slot, bar) + QStringLiteral("  [kN]"));
        break;
    }
    case 3:
        printAt(c, 25, 250, QStringLiteral("max.N: ") + formatted(m.MaxNormal, "0.000", slot, bar)
                                + QStringLiteral(" / min.N: ") + formatted(m.MinNormal, "0.000", slot, bar)
                                + QStringLiteral(" [kN]"));
        break;
    default:
        printAt(c, 125, 250, QStringLiteral("|max.v| bei x = ") + formatted(m.MaxDeflectionX, "###0.000", slot, bar)
                                 + unitM + formattedAbs(m.MaxDeflection, "###0.000", slot, bar)
                                 + QStringLiteral("  [cm]"));
        break;
    }
}

} // namespace

std::optional<QString> SingleBarTitle(const Model& m, int bar, int slot)
{
    const std::optional<QString> suffix = resultSetSuffix(m, slot);
    if (!suffix)
        return std::nullopt;
    return QStringLiteral("Ergebniswerte für Stab ") + QString::number(bar) + *suffix;
}

std::optional<QString> BarLinesTitle(const Model& m, int bar, int slot)
{
    const std::optional<QString> suffix = resultSetSuffix(m, slot);
    if (!suffix)
        return std::nullopt;
    return QStringLiteral("  M/Q/N/v - Grafiken für Stab ") + QString::number(bar) + *suffix;
}

void PrintSingleBarPage(Printout& p, const Model& m, int bar, int slot, const BarDiagramPicture& picture)
{
    platform::PagedCanvas& c = p.printer();
    p.PrintPageFrame();
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(12);
    c.setFontBold(false);
    c.setFontUnderline(true);
    c.setForeColor(QBColor(0));
    if (const std::optional<QString> title = SingleBarTitle(m, bar, slot))
        printAt(c, 20, 27, *title);
    c.setFontSize(10);
    c.setFontUnderline(false);
    printAt(c, 20, 34, QStringLiteral("Numerische Werte :"));
    valueTable(c, m, bar, slot);

    struct Panel {
        int kind;
        double x, y;
    };
    static constexpr Panel panels[] = {{1, 10, 110}, {2, 115, 110}, {3, 10, 195}, {4, 115, 195}};
    for (const Panel& panel : panels) {
        if (picture) {
            const QImage image = picture(panel.kind, bar);
            if (!image.isNull())
                c.PaintPicture(image, panel.x, panel.y, SingleBarPanelWidth, 52);
        }
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(8);
        c.setFontBold(false);
        c.setFontUnderline(false);
        c.setForeColor(QBColor(0));
        extremeLines(c, m, panel.kind, bar, slot);
    }
    p.Projektdaten();
}

void PrintAllSingleBarPages(Printout& p, const Model& m, int slot, const BarDiagramPicture& picture)
{
    const int bars = m.barCount();
    p.printer().setFontName(QStringLiteral("arial"));
    p.printer().setScaleMode(platform::vbMillimeters);
    for (int b = 1; b <= bars; ++b) {
        if (b > 1)
            p.printer().NewPage();
        PrintSingleBarPage(p, m, b, slot, picture);
    }
}

void PrintBarLinesPage(Printout& p, const Model& m, int bar, int slot, const QImage& picture)
{
    platform::PagedCanvas& c = p.printer();
    p.PrintPageFrame();
    c.setFontBold(false);
    c.setDrawWidth(1);
    c.setFontName(QStringLiteral("arial"));
    c.setFontUnderline(true);
    c.setForeColor(QBColor(0));
    c.setFontSize(15);
    if (const std::optional<QString> title = BarLinesTitle(m, bar, slot))
        printAt(c, 15, 27, *title);
    c.setFontUnderline(false);
    if (!picture.isNull())
        c.PaintPicture(picture, 25, 60, BarLinesPictureWidth, 162);
    p.Projektdaten();
}

} // namespace planeframe
