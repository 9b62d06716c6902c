// The load tables and the support-reaction tables of the result view.

#include "programs/timbercolumn/print/result_view.h"

#include "common/ui/rich_text_writer.h"
#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

#include <cmath>

namespace timbercolumn {
namespace {

QString num(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

template <typename A, typename... I>
double at(const A& a, I... i)
{
    return a.inRange(i...) ? double(a(i...)) : 0.0;
}

// A code as the tables store it; anything but a whole number is no code.
int code(double v)
{
    return std::isfinite(v) && v == std::floor(v) && std::abs(v) < 100 ? int(v) : 0;
}

QString remark(const Model& m, int row, int column)
{
    return m.LoadRowRemarks.inRange(column, row) ? m.LoadRowRemarks(column, row) : QString();
}

const char* const kNodeActions[] = {"ständige Lasten G", "Windlasten W", "Schneelasten S", "sonst. veränderl. Last Q"};
const char* const kBarKinds[] = {"Einzellast", "Gleichlast", "Trapezlast", "Teiltrapezl.", "Einzelmoment"};
const char* const kReactionRows[] = {"ständig G", "Wind W", "Schnee S", "Nutzlast Q"};

// The free cantilever carries nothing at its head.
bool hasHeadTable(const Model& m) { return m.SystemKind != 2 || m.HeldAtHeadOnly; }
// Only the pendulum column has a foot without moments.
bool footHasMoments(const Model& m) { return m.SystemKind != 1; }

} // namespace

void WriteNodeLoadTable(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    if (m.NodeLoadCount == 0) {
        w << "Keine Knotenlasten vorhanden!";
        w.br();
    } else {
        w.bold(true);
        w << "Knotenlasten:";
        w.br();
        w.size(8);
        w.bold(false);
        w << "(Richtungen: 1 = vertikal, 2 = in y-Richtung bzw. um z-Achse, 3 = in z-Richtung bzw. um y-Achse";
        w.br();
        w.bold(true);
        w.ul(true);
        w << "Lastart";
        w.tab();
        w << "Richtung";
        w.tab();
        w << "Einwirkungsart";
        w.tab(2);
        w << "F / M [kN / kNm]";
        w.tab();
        w << "ey [cm]";
        w.tab();
        w << "ez [cm]";
        w.tab();
        w << "Bemerkung              ";
        w.br();
        w.bold(false);
        w.ul(false);
        const auto& nl = m.NodeLoads;
        for (int i = 1; i <= m.NodeLoadCount; ++i) {
            const int kind = code(at(nl, i, 1)), dir = code(at(nl, i, 2)), action = code(at(nl, i, 3));
            if (kind == 1)
                w << "Einzellast";
            else if (kind == 2) {
                w << "Moment";
                w.tab();
            }
            if (dir >= 1 && dir <= 3) {
                w.tab();
                w << QString::number(dir);
            }
            if (kind == 2)
                w.tab();
            if (dir == 1)
                w.tab();
            if (action >= 1 && action <= 4) {
                w.tab();
                w << kNodeActions[action - 1];
                if (action != 4)
                    w.tab();
            }
            w.tab();
            w << num(at(nl, i, 4), "0.000");
            w.tab(3);
            w << num(at(nl, i, 5), "0.0");
            w.tab(2);
            w << num(at(nl, i, 6), "0.0");
            w.tab(2);
            w << remark(m, i, 2);
            w.br();
        }
    }
    w.br();
    w.size(10);
}

void WriteBarLoadTable(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    if (m.BarLoadCount == 0) {
        w << "Keine Stablasten vorhanden!";
        w.br();
        return;
    }
    w.bold(true);
    w << "Stablasten:";
    w.br();
    w.size(8);
    w.bold(false);
    w << "Einwirkungen: 1 = ständige Lasten";
    w.br();
    w << "              2 = Windlasten W";
    w.br();
    w << "              3 = Schneelasten S";
    w.br();
    w << "              4 = sonst. veränderl. Last Q";
    w.br();
    w.bold(true);
    w.ul(true);
    w << "Lastart";
    w.tab();
    w << "Richtung";
    w.tab();
    w << "EW-Art  ";
    w.tab();
    w << "F,unt.[kN,kNm,kN/m]";
    w.tab();
    w << "F,ob.[kN,kNm,kN/m]";
    w.tab();
    w << "x von u. [m]";
    w.tab();
    w << "Länge [m]";
    w.tab();
    w << "Bemerkung          ";
    w.br();
    w.bold(false);
    w.ul(false);
    const auto& bl = m.BarLoads;
    for (int i = 1; i <= m.BarLoadCount; ++i) {
        const int kind = code(at(bl, i, 1)), dir = code(at(bl, i, 2)), action = code(at(bl, i, 3));
        if (kind >= 1 && kind <= 5)
            w << kBarKinds[kind - 1];
        if (dir == 1 || dir == 2) {
            w.tab();
            if (kind == 5)
                w << (dir == 1 ? "um z-Achse" : "um y-Achse");
            else
                w << (dir == 1 ? "in y-Richtg." : "in z-Richtg.");
        }
        if (action >= 1 && action <= 4) {
            w.tab();
            w << QString::number(action);
        }
        // Short values get a tab more, so that the next column stays in line.
        for (int v = 4; v <= 5; ++v) {
            const double value = at(bl, i, v);
            w.tab(2);
            w << num(value, "0.000");
            if (std::abs(value) < 100)
                w.tab();
        }
        w.tab(2);
        w << num(at(bl, i, 6), "0.000");
        w.tab(2);
        w << num(at(bl, i, 7), "0.000");
        w.tab(2);
        w << remark(m, i, 3);
        w.br();
    }
}

void WriteSupportReactionTable(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    const auto& sr = m.analysis.SupportReactions;
    const bool moments = footHasMoments(m);
    w.br();
    w.size(10);
    w.bold(true);
    w << "Auflagerreaktionen (ohne Sicherheitsbeiwerte):";
    w.br();
    w << QString(46, QLatin1Char('-'));
    w.br();
    w.size(8);
    if (hasHeadTable(m)) {
        w << "Stützenkopf:";
        w.br();
        w << "Lastfall";
        w.tab();
        w << "V [kN]";
        w.tab(2);
        w << "Hy [kN]";
        w.tab();
        w << "Hz [kN]";
        w.br();
        w.bold(false);
        for (int a = 1; a <= 4; ++a) {
            w << kReactionRows[a - 1];
            if (a == 2)
                w.tab();
            w.tab();
            // The head takes no vertical load.
            w << "0,00";
            w.tab(2);
            w << num(at(sr, 2, 2, 1, a), "0.00");
            w.tab(2);
            w << num(at(sr, 2, 2, 2, a), "0.00");
            w.br();
        }
        w.br();
        w.bold(true);
        if (m.IncludeSelfWeight)
            w << "Stützenfuß: (Eigengewicht Stütze = " << num(m.analysis.ColumnSelfWeight, "0.000") << " kN)";
        else
            w << "Stützenfuß: (Eigengewicht Stütze ohne Ansatz)";
        w.br();
    } else {
        w.bold(true);
        w << "Stützenfuß:";
        w.br();
    }
    w << "Lastfall";
    w.tab();
    w << "V [kN]";
    w.tab(2);
    w << "Hy [kN]";
    w.tab();
    w << "Hz [kN]";
    if (moments) {
        w.tab();
        w << "My [kNm]";
        w.tab();
        w << "Mz [kNm]";
    }
    w.br();
    w.bold(false);
    for (int a = 1; a <= 4; ++a) {
        w << kReactionRows[a - 1];
        if (a == 2)
            w.tab();
        w.tab();
        w << num(at(sr, 1, 1, 1, a), "0.00");
        w.tab(2);
        w << num(at(sr, 1, 2, 1, a), "0.00");
        w.tab(2);
        w << num(at(sr, 1, 2, 2, a), "0.00");
        if (moments) {
            w.tab(2);
            w << num(at(sr, 1, 3, 1, a), "0.00");
            w.tab(2);
            w << num(at(sr, 1, 3, 2, a), "0.00");
        }
        w.br();
    }
    w.br();
}

void WriteCombinationReactionTable(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    const steelcolumn::ColumnAnalysis& a = m.analysis;
    const auto& cr = a.CombinationReactions;
    const bool moments = footHasMoments(m);
    const int count = a.CombinationCount;
    w.br();
    w.size(10);
    w.bold(true);
    w << "Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):";
    w.br();
    w << QString(58, QLatin1Char('-'));
    w.br();
    w.size(8);
    w.bold(false);
    for (int c = 1; c <= count; ++c) {
        w << "LFK Nr." << QString::number(c) << ": ";
        if (c < int(a.CombinationNames.size()))
            w << QString::fromStdString(a.CombinationNames[std::size_t(c)]);
        w.br();
    }
    w.br();
    if (hasHeadTable(m)) {
        w.bold(true);
        if (a.HeadReactionsAllZero) {
            w << "Stützenkopf: alle Lagerreaktionen gleich Null!";
            w.br(2);
        } else {
            w << "Stützenkopf: (gedruckt werden nur Kombinationen mit Werten ungleich Null!)";
            w.br();
            w << "LFK";
            w.tab();
            w << "Vd [kN]";
            w.tab();
            w << "Hyd [kN]";
            w.tab();
            w << "Hzd [kN]";
            w.br();
            w.bold(false);
            for (int c = 1; c <= count; ++c) {
                const double hy = at(cr, 2, 2, c, 1), hz = at(cr, 2, 2, c, 2);
                if (hy == 0 && hz == 0)
                    continue;
                w << QString::number(c);
                w.tab();
                w << "0,00";
                w.tab(2);
                w << num(hy, "0.00");
                w.tab(2);
                w << num(hz, "0.00");
                w.br();
            }
            w.br();
        }
    }
    w.bold(true);
    w << "Stützenfuß:";
    w.br();
    w << "LFK";
    w.tab();
    w << "Vd [kN]";
    w.tab();
    w << "Hyd [kN]";
    w.tab();
    w << "Hzd [kN]";
    if (moments) {
        w.tab();
        w << "Myd [kNm]";
        w.tab();
        w << "Mzd [kNm]";
    }
    w.br();
    w.bold(false);
    for (int c = 1; c <= count; ++c) {
        w << QString::number(c);
        w.tab();
        w << num(at(cr, 1, 1, c, 1), "0.00");
        w.tab(2);
        w << num(at(cr, 1, 2, c, 1), "0.00");
        w.tab(2);
        w << num(at(cr, 1, 2, c, 2), "0.00");
        if (moments) {
            // The foot's clamping moments stand in the head's moment row.
            w.tab(2);
            w << num(at(cr, 2, 3, c, 1), "0.00");
            w.tab(2);
            w << num(at(cr, 2, 3, c, 2), "0.00");
        }
        w.br();
    }
    w.br();
}

} // namespace timbercolumn
