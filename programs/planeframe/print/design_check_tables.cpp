#include "programs/planeframe/print/design_check_tables.h"

#include "programs/planeframe/print/chapter_support.h"
#include "programs/planeframe/print/ruled_table.h"
#include "programs/planeframe/model/sections/shape_sections.h"
#include "programs/planeframe/model/material_classes.h"

#include "common/core/utilisation.h"
#include "platform/core/number_format.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace planeframe {

namespace {

using platform::QBColor;

constexpr double FontSize = 6;
// Bar numbers per line of the remark under the shear table.
constexpr int RemarkBarsPerLine = 25;

// One column after "Stab": its head and how a bar's cell reads.
struct CheckColumn {
    double headX;
    const char* head;
    double cellX;
    std::function<RuledCell(int bar)> cell;
};

// One proof table: everything in which the eight tables differ.
struct CheckTable {
    const char* heading;
    std::vector<const char*> legend;
    double threshold = design_page::TableBreak;
    std::vector<double> lines;
    const char* continuation;
    std::function<bool(int bar)> listed;
    std::vector<CheckColumn> columns;
    // Lines under the rows of the last page, from their first y; returns the
    // y of the last line's text, nothing when it printed none.
    std::function<std::optional<double>(Printout& p, double y)> remark;
};

template <class T>
std::optional<double> at(const Array<T, 1>& a, int bar)
{
    if (!a.inRange(bar))
        return std::nullopt;
    return double(a(bar));
}

template <class T>
std::optional<double> at(const Array<T, 2>& a, int bar, int k)
{
    if (!a.inRange(bar, k))
        return std::nullopt;
    return double(a(bar, k));
}

bool isSet(const Array<Flag, 1>& a, int bar)
{
    return a.inRange(bar) && bool(a(bar));
}

bool isSet(const Array<Flag, 2>& a, int bar, int k)
{
    return a.inRange(bar, k) && bool(a(bar, k));
}

// A value that cannot be read leaves its cell empty.
QString fmt(std::optional<double> v, std::string_view pattern)
{
    return v ? platform::formatNumber(*v, pattern) : QString();
}

// A utilization above 1 (the stored value, not the printed one) gets " !!!",
// in bold unless plain is asked for.
RuledCell marked(double x, std::optional<double> v, bool boldMark = true)
{
    RuledCell c{x, v ? common::utilisationText(*v) : QString(), false};
    if (v && *v > 1) {
        c.text += QStringLiteral(" !!!");
        c.bold = boldMark;
    }
    return c;
}

CheckColumn number(double headX, const char* head, std::function<std::optional<double>(int)> value,
                   std::string_view pattern)
{
    const double cellX = headX + 1;
    return {headX, head, cellX, [value, pattern, cellX](int bar) {
                return RuledCell{cellX, fmt(value(bar), pattern), false};
            }};
}

template <class T>
CheckColumn number(double headX, const char* head, const Array<T, 1>& a, std::string_view pattern)
{
    return number(
        headX, head, [&a](int bar) { return at(a, bar); }, pattern);
}

// A check not made, in a column too narrow for kNotCheckable.
const QString kNotPossibleShort = QStringLiteral("nicht möglich");

// A utilization column; a bar whose check could not be made reads its note,
// kNotCheckable unless the column is too narrow for it.

template <class T>
CheckColumn utilization(double headX, const char* head, const Array<T, 1>& a, const Array<Flag, 1>* notCheckable,
                        const QString& note = kNotCheckable)
{
    const double cellX = headX + 1;
    return {headX, head, cellX, [&a, notCheckable, cellX, note](int bar) {
                if (notCheckable && isSet(*notCheckable, bar))
                    return RuledCell{cellX, note, false};
                return marked(cellX, at(a, bar));
            }};
}

// The bar's start section and what the tables ask of it.
struct BarKinds {
    const Model& m;
    int section(int bar) const { return startSectionOf(m, bar); }
    double code(int bar) const { return materialCodeOf(m, section(bar)); }
    // The tables list timber of codes 6 to 32 and steel of codes below 5:
    // free sections and codes 43/44 have no row, whatever the design did.
    bool timber(int bar) const { return code(bar) >= 6 && code(bar) <= 32; }
    bool steel(int bar) const { return section(bar) != 0 && code(bar) < 5; }
    // Each method table lists its own method only: the design run gives a
    // steel bar 1 or 2, but a bar without a material keeps what it holds,
    // and any other value has a row in neither table.
    bool method(int bar, int wanted) const
    {
        return !m.SteelDesignMethod.inRange(bar) || m.SteelDesignMethod(bar) == wanted;
    }
    bool elasticSteel(int bar) const { return steel(bar) && method(bar, 1); }
    bool plasticSteel(int bar) const { return steel(bar) && method(bar, 2); }
    bool buckling(int bar) const
    {
        const double by = m.BarBucklingBetaY.inRange(bar) ? m.BarBucklingBetaY(bar).num() : 0.0;
        const double bz = m.BarBucklingBetaZ.inRange(bar) ? double(m.BarBucklingBetaZ(bar)) : 0.0;
        return by != 0 || bz != 0;
    }
    bool rectangularConcrete(int bar) const
    {
        const int s = section(bar);
        return isConcreteCode(code(bar)) && m.CrossSectionTable.inRange(s, CsSeries)
            && m.CrossSectionTable(s, CsSeries).num() == double(ShapeRectangle);
    }
};

// Block start, heading, legend, head box, one row per listed bar with the
// continuation pages, and 10 mm below the last row for the next block. The
// gate is the table's count alone, so the heads may stand without a row.
void printCheckTable(Printout& p, const Model& m, const CheckTable& t, bool gate)
{
    if (!gate)
        return;
    platform::PagedCanvas& c = p.printer();
    if (p.PageCursorY >= t.threshold) {
        p.pageBreak();
        p.PageCursorY = 30;
        p.SectionY = 30;
    }
    const double y0 = p.startY();
    c.setFontBold(false);
    c.setDrawWidth(1);
    c.setFontName(QStringLiteral("arial"));
    c.setFontUnderline(true);
    c.setForeColor(QBColor(0));
    c.setFontSize(12);
    c.setFontBold(true);
    printAt(c, 20, y0, QString::fromUtf8(t.heading));
    c.setFontUnderline(false);
    c.setFontBold(false);
    double y = y0 + 6;
    for (const char* line : t.legend) {
        c.setFontSize(FontSize);
        printAt(c, 20, y, QString::fromUtf8(line));
        y += 4;
    }
    p.SectionY = y;

    RuledTableLayout layout;
    layout.lines = t.lines;
    layout.heads.emplace_back(21, QStringLiteral("Stab"));
    for (const CheckColumn& col : t.columns)
        layout.heads.emplace_back(col.headX, QString::fromUtf8(col.head));
    layout.fontSize = FontSize;
    layout.rowThreshold = design_page::RowBreak;
    layout.continuation = QString::fromUtf8(t.continuation);
    layout.continuationBold = false;
    layout.continuationTop = 36;
    RuledTable table(p, layout);
    table.head(y);

    const int bars = m.barCount();
    std::vector<RuledCell> cells;
    for (int bar = 1; bar <= bars; ++bar) {
        if (!t.listed(bar))
            continue;
        cells.clear();
        cells.push_back({21, platform::formatNumber(bar, "0"), false});
        for (const CheckColumn& col : t.columns)
            cells.push_back(col.cell(bar));
        // Only the structure's last bar keeps a full page from breaking.
        table.weightedRow(cells, bar != bars);
    }
    // After a break with no row left, the next block starts below the heads.
    double last = p.TableRowIndex == 0 ? p.TableTopY : double(p.PageCursorY);
    if (t.remark) {
        const double bottom = p.TableTopY + p.TableRowIndex * double(p.TableRowHeight);
        if (const std::optional<double> y = t.remark(p, bottom + 2))
            last = *y;
    }
    p.PageCursorY = float(last + 10);
    p.SectionY = p.PageCursorY;
}

// The bars whose shear force exceeds VRd,max between their ends, in lines
// of bar numbers.
QStringList innerExceedanceBars(const Model& m, const DesignState& d, const BarKinds& k)
{
    QStringList bars;
    for (int bar = 1; bar <= m.barCount(); ++bar) {
        if (!k.rectangularConcrete(bar))
            continue;
        for (int j = 1; j < ResultPoints; ++j) {
            if (isSet(d.ShearCapacityExceeded, bar, j)) {
                bars << platform::formatNumber(bar, "0");
                break;
            }
        }
    }
    QStringList lines;
    for (int i = 0; i < bars.size(); i += RemarkBarsPerLine)
        lines << bars.mid(i, RemarkBarsPerLine).join(QStringLiteral(", "));
    return lines;
}

} // namespace

void PrintTimberChecks(Printout& p, const Model& m, const DesignState& d)
{
    const BarKinds k{m};
    const CheckTable stresses{
        "Spannungsnachweise Holzquerschnitte nach DIN 1052 (2008):",
        {},
        design_page::TableBreak,
        {20, 35, 60, 85, 110, 135, 145, 155, 180, 190, 200},
        "Fortsetzung Spannungsnachweise Holz:",
        [k](int bar) { return k.timber(bar); },
        {
            number(36, "max.Sigma,o [kN/cm²]", d.MaxStressTop, "0.000"),
            number(61, "max.Sigma,u [kN/cm²]", d.MaxStressBottom, "0.000"),
            number(86, "max.Tau [kN/cm²]", d.MaxTau, "0.000"),
            utilization(111, "eta Sigma [-]", d.MaxUtilizationStress, &d.StressNotCheckable),
            number(136, "k,mod", d.KmodStress, "0.00"),
            number(146, "LFK", d.GoverningLfkStress, "0"),
            utilization(156, "eta Tau [-]", d.MaxUtilizationShear, &d.ShearNotCheckable),
            number(181, "k,mod", d.KmodShear, "0.00"),
            number(191, "LFK", d.GoverningLfkShear, "0"),
        },
        {},
    };
    printCheckTable(p, m, stresses, m.TimberBarCount > 0);

    const CheckTable stability{
        "Nachweise Knicken/Stabilität für Holzquerschnitte nach DIN 1052 (2008):",
        {"(Index y = rechtwinklig zur y-Achse, d.h. in z-Richtung und Index z = rechtwinklig zur z-Achse, d.h. in "
         "y-Richtung)"},
        design_page::TableBreak,
        {20, 40, 60, 80, 100, 120, 140, 160, 180, 200},
        "Fortsetzung Stabilitätsnachweise Holz:",
        [k](int bar) { return k.timber(bar) && k.buckling(bar); },
        {
            number(41, "sk,y [m]", d.BucklingLengthY, "0.000"),
            number(61, "sk,z [m]", d.BucklingLengthZ, "0.000"),
            number(81, "Lambda,y [-]", d.BucklingSlendernessY, "0.000"),
            number(101, "Lambda,z [-]", d.BucklingSlendernessZ, "0.000"),
            number(121, "kc,y [-]", d.TimberBucklingFactorY, "0.00"),
            number(141, "kc,z [-]", d.TimberBucklingFactorZ, "0.00"),
            // Each direction is checked on its own: one unmade leaves the other's value.
            utilization(161, "eta Knicken,y [-]", d.UtilizationBucklingY, &d.BucklingNotCheckableY),
            utilization(181, "eta Knicken,z [-]", d.UtilizationBucklingZ, &d.BucklingNotCheckableZ),
        },
        {},
    };
    printCheckTable(p, m, stability, d.TimberBucklingBarCount > 0);
}

void PrintSteelChecks(Printout& p, const Model& m, const DesignState& d)
{
    const BarKinds k{m};
    const CheckTable elastic{
        "Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-elastisch):",
        {},
        design_page::TableBreak,
        {20, 35, 60, 85, 110, 135, 155, 175, 195},
        "Fortsetzung Nachweise Stahl:",
        [k](int bar) { return k.elasticSteel(bar); },
        {
            number(36, "max.Sigma,o [kN/cm²]", d.MaxStressTop, "0.000"),
            number(61, "max.Sigma,u [kN/cm²]", d.MaxStressBottom, "0.000"),
            number(86, "max.Tau [kN/cm²]", d.MaxTau, "0.000"),
            number(111, "max.Sigma,V [kN/cm²]", d.MaxEquivalentStress, "0.000"),
            utilization(136, "eta Sigma [-]", d.MaxUtilizationStress, &d.StressNotCheckable),
            utilization(156, "eta Tau [-]", d.MaxUtilizationShear, &d.ShearNotCheckable),
            utilization(176, "eta Sigma,V [-]", d.MaxUtilizationEquivalent, &d.EquivalentNotCheckable),
        },
        {},
    };
    printCheckTable(p, m, elastic, d.SteelElasticBarCount > 0);

    const CheckTable plastic{
        "Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-plastisch):",
        {},
        design_page::TableBreak,
        {20, 35, 60, 85, 110, 135, 150, 165, 180, 200},
        "Fortsetzung Nachweise Stahl:",
        [k](int bar) { return k.plasticSteel(bar); },
        {
            number(36, "max.Sigma,o [kN/cm²]", d.MaxStressTop, "0.000"),
            number(61, "max.Sigma,u [kN/cm²]", d.MaxStressBottom, "0.000"),
            number(86, "max.Tau [kN/cm²]", d.MaxTau, "0.000"),
            number(111, "max.Sigma,V [kN/cm²]", d.MaxEquivalentStress, "0.000"),
            // The note of the 15 mm columns fits them: 12,4 mm at 6 pt, where
            // "nicht nachweisbar" (16,9 mm) would run into the next cell.
            utilization(136, "eta N,pl [-]", d.MaxUtilizationNpl, &d.NplNotCheckable, kNotPossibleShort),
            utilization(151, "eta M,pl [-]", d.MaxUtilizationMpl, &d.MplNotCheckable, kNotPossibleShort),
            utilization(166, "eta V,pl [-]", d.MaxUtilizationVpl, &d.VplNotCheckable, kNotPossibleShort),
            utilization(181, "eta Int,pl [-]", d.MaxUtilizationInteraction, &d.PlasticNotCheckable),
        },
        {},
    };
    printCheckTable(p, m, plastic, d.SteelPlasticBarCount > 0);

    // The b/t marks are plain; a bar the b/t check does not cover, or a plate
    // whose b/t or limit has no value, says so.
    const auto bt = [&d](double headX, const char* head, const auto& a, const Array<Flag, 1>* unmade) {
        const double cellX = headX + 1;
        return CheckColumn{headX, head, cellX, [&d, &a, unmade, cellX](int bar) {
                               if (!isSet(d.BtCheckDone, bar) || (unmade && isSet(*unmade, bar)))
                                   return RuledCell{cellX, QStringLiteral("kein Nachweis"), false};
                               return marked(cellX, at(a, bar), false);
                           }};
    };
    const CheckTable widthToThickness{
        "Beulnachweis über Verhältnis b/t nach DIN 18800:",
        {},
        design_page::TableBreak,
        {20, 40, 80, 120},
        "Fortsetzung Beulnachweise Stahl:",
        [k](int bar) { return k.steel(bar); },
        {
            bt(41, "eta b/t-Steg [-]", d.MaxUtilizationWebSlenderness, &d.BtWebNotCheckable),
            bt(81, "eta b/t-Flansch [-]", d.MaxUtilizationFlangeSlenderness, &d.BtFlangeNotCheckable),
        },
        {},
    };
    printCheckTable(p, m, widthToThickness, m.SteelBarCount > 0);

    const CheckTable stability{
        "Nachweise Knicken/Stabilität für Stahlquerschnitte nach DIN 18800:",
        {"(Index y = rechtwinklig zur y-Achse, d.h. in z-Richtung und Index z = rechtwinklig zur z-Achse, d.h. in "
         "y-Richtung)"},
        design_page::TableBreak,
        {20, 30, 45, 60, 80, 100, 115, 130, 145, 160, 180, 200},
        "Fortsetzung Stabilitätsnachweise Stahl:",
        [k](int bar) { return k.steel(bar) && k.buckling(bar); },
        {
            number(31, "sk,y [m]", d.BucklingLengthY, "0.000"),
            number(46, "sk,z [m]", d.BucklingLengthZ, "0.000"),
            number(61, "Lambda,y [-]", d.BucklingSlendernessY, "0.000"),
            number(81, "Lambda,z [-]", d.BucklingSlendernessZ, "0.000"),
            number(101, "Kappa,y [-]", d.BucklingReductionY, "0.00"),
            number(116, "Kappa,z [-]", d.BucklingReductionZ, "0.00"),
            number(131, "beta,M [-]", d.BucklingMomentFactor, "0.00"),
            number(146, "delta,n [-]", d.BucklingDeltaN, "0.00"),
            // Each direction is checked on its own: one unmade leaves the other's value.
            utilization(161, "eta Knicken,y [-]", d.UtilizationBucklingY, &d.BucklingNotCheckableY),
            utilization(181, "eta Knicken,z [-]", d.UtilizationBucklingZ, &d.BucklingNotCheckableZ),
        },
        {},
    };
    printCheckTable(p, m, stability, d.SteelBucklingBarCount > 0);
}

void PrintConcreteChecks(Printout& p, const Model& m, const DesignState& d)
{
    const BarKinds k{m};
    // A bar above 9 % reinforcement shows texts in place of all eight values;
    // a bar the design could not reach somewhere otherwise says so in place
    // of its largest values, and an end it could not reach shows "---".
    const auto as = [&d](double headX, const char* head, const Array<double, 2>& summary, int column,
                         std::string_view pattern) {
        const double cellX = headX + 1;
        const bool largest = column == 3;
        return CheckColumn{
            headX, head, cellX, [&d, &summary, column, pattern, largest, cellX](int bar) {
                if (isSet(d.ReinforcementRatioExceeded, bar))
                    return RuledCell{cellX, largest ? QStringLiteral("Mü > 9% unzul.") : QStringLiteral("---"), false};
                if (column <= 2 ? isSet(d.ConcreteNotCheckableEnds, bar, column) : isSet(d.ConcreteNotCheckable, bar))
                    return RuledCell{cellX, largest ? kNotCheckable : QStringLiteral("---"), false};
                return RuledCell{cellX, fmt(at(summary, bar, column), pattern), false};
            }};
    };
    const CheckTable bending{
        "Stahlbetonbemessung für Biegung nach DIN 1045(2008):",
        {"(Index a = Stabanfang, Index e = Stabende, Index 1 = Bewehrung unten, Index 2 = Bewehrung oben)"},
        design_page::TableBreak,
        {20, 40, 60, 80, 100, 120, 140, 160, 180, 200},
        "Fortsetzung Stahlbetonbemessung:",
        [k](int bar) { return k.rectangularConcrete(bar); },
        {
            as(41, "As,1,a [cm²]", d.ReinforcementBottomSummary, 1, "0.00"),
            as(61, "As,2,a [cm²]", d.ReinforcementTopSummary, 1, "0.00"),
            as(81, "As,1,e [cm²]", d.ReinforcementBottomSummary, 2, "0.00"),
            as(101, "As,2,e [cm²]", d.ReinforcementTopSummary, 2, "0.00"),
            as(121, "max.As,1 [cm²]", d.ReinforcementBottomSummary, 3, "0.00"),
            as(141, "x-max.As,1 [m]", d.ReinforcementBottomSummary, 4, "0.000"),
            as(161, "max.As,2 [cm²]", d.ReinforcementTopSummary, 3, "0.00"),
            as(181, "x-max.As,2 [m]", d.ReinforcementTopSummary, 4, "0.000"),
        },
        {},
    };
    // Both concrete tables follow the count of concrete bars, so a frame whose
    // concrete bars are none of them rectangles shows the heads alone.
    const bool concrete = m.ConcreteBarCount > 0;
    printCheckTable(p, m, bending, concrete);

    // An end whose shear could not be designed says so in place of asq; its
    // other shear values read "---".
    const auto end = [&d](double headX, const char* head, const Array<float, 2>& a, int e, std::string_view pattern) {
        const double cellX = headX + 1;
        return CheckColumn{headX, head, cellX, [&d, &a, e, pattern, cellX](int bar) {
                               if (isSet(d.ConcreteShearNotCheckableEnds, bar, e))
                                   return RuledCell{cellX, QStringLiteral("---"), false};
                               return RuledCell{cellX, fmt(at(a, bar, e), pattern), false};
                           }};
    };
    // At an end where VEd exceeds VRd,max the remark stands in place of asq.
    const auto asq = [&d](double headX, const char* head, int e) {
        const double cellX = headX + 1;
        return CheckColumn{headX, head, cellX, [&d, e, cellX](int bar) {
                               if (isSet(d.ShearCapacityExceededEnds, bar, e))
                                   return RuledCell{cellX, QStringLiteral("VEd > VRd,max !!!"), false};
                               if (isSet(d.ConcreteShearNotCheckableEnds, bar, e))
                                   return RuledCell{cellX, kNotCheckable, false};
                               return RuledCell{cellX, fmt(at(d.ShearReinforcementEnds, bar, e), "0.00"), false};
                           }};
    };
    // Bars that fail between their ends, which the end columns cannot show.
    const auto inner = [&m, &d, k](Printout& pr, double y) -> std::optional<double> {
        const QStringList lines = innerExceedanceBars(m, d, k);
        if (lines.isEmpty())
            return std::nullopt;
        platform::Canvas& c = pr.printer();
        c.setFontSize(FontSize);
        c.setFontBold(true);
        double last = y;
        for (int i = 0; i < lines.size(); ++i) {
            if (y >= design_page::RowBreak) {
                pr.pageBreak();
                c.setFontSize(FontSize);
                c.setFontBold(true);
                y = 30;
            }
            QString text = lines[i];
            if (i == 0)
                text.prepend(QStringLiteral("VEd > VRd,max im Feld: Stab "));
            text += i + 1 == lines.size() ? QStringLiteral(" !!!") : QStringLiteral(",");
            printAt(c, 20, y, text);
            last = y;
            y += pr.TableRowHeight;
        }
        c.setFontBold(false);
        return last;
    };
    const CheckTable shear{
        "Stahlbetonbemessung für Querkraft nach DIN 1045(2008):",
        {"(Index a = Stabanfang, Index e = Stabende, Art: 1 = Balken, 2 = Platte)", "VRd,ct und VRd,max in kN"},
        design_page::ShearTableBreak,
        {20, 30, 40, 55, 70, 85, 100, 115, 130, 145, 160, 180, 200},
        "Fortsetzung Stahlbetonbemessung:",
        [k](int bar) { return k.rectangularConcrete(bar); },
        {
            CheckColumn{31, "Art", 32,
                        [&m](int bar) {
                            const std::optional<double> v = at(m.BarDesignAsPlate, bar);
                            return RuledCell{32, fmt(v, "0"), false};
                        }},
            end(41, "VRd,ct,a", d.ShearResistanceVRdctEnds, 1, "0.000"),
            end(56, "VRd,max,a", d.ShearResistanceVRdmaxEnds, 1, "0.000"),
            end(71, "Theta,a [°]", d.ShearStrutAngleEnds, 1, "0.0"),
            end(86, "Cot(Theta),a", d.ShearStrutAngleCotEnds, 1, "0.00"),
            end(101, "VRd,ct,e", d.ShearResistanceVRdctEnds, 2, "0.000"),
            end(116, "VRd,max,e", d.ShearResistanceVRdmaxEnds, 2, "0.000"),
            end(131, "Theta,e [°]", d.ShearStrutAngleEnds, 2, "0.0"),
            end(146, "Cot(Theta),e", d.ShearStrutAngleCotEnds, 2, "0.00"),
            asq(161, "asq,a [cm²/m]", 1),
            asq(181, "asq,e [cm²/m]", 2),
        },
        inner,
    };
    printCheckTable(p, m, shear, concrete);
}

} // namespace planeframe
