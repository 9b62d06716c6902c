/*
 * Lists the pressure coefficients of the roof areas and the wind loads that belong to them. One
 * row builder chooses the areas by roof kind and adds the underwind rows; the printed table, the
 * report and cpeRowCount share it, so they cannot disagree about which rows exist. On paper the
 * print option decides between the full table and a few notes, and the section continues from the
 * LineY it finds. The report gives coefficients and loads as two lists made from the same rows.
 */
#include "programs/contrafter/print/rafter_printout.h"

#include "platform/ui/canvas.h"

#include <vector>

namespace contrafter {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

// The coefficients are already text, while the load stays a number until it is written. printed is
// the name in the paper table; report and load are the lead texts for the two lists of the report.
struct CpeRow {
    QString printed;
    QString report; // empty: no coefficient line in the report
    QString load;
    QString cpe10, cpe1, cpe;
    double wek = 0;
};

enum class Roof { Duopitch, Hipped, Monopitch, Flat };

// FlatRoof takes precedence over RoofForm. Form 2 is hipped and 3 monopitch; any other value
// counts as duopitch, so an unexpected form still gets a full set of rows.
Roof roofOf(const Model& m)
{
    if (m.FlatRoof)
        return Roof::Flat;
    return m.in.RoofForm == 2 ? Roof::Hipped : m.in.RoofForm == 3 ? Roof::Monopitch : Roof::Duopitch;
}

// The order of the rows is the order on paper and in the report. The last argument of row is the
// index passed to windLoad and must stay paired with the coefficients of the same area: G goes
// with load 7, G(90°) with load 9.
std::vector<CpeRow> cpeRows(const Model& m)
{
    const CpeValues& v = m.loadValues.cpe;
    const LoadValues& lv = m.loadValues;
    // name identifies the row and loadName only the index of the load symbol. For H(90°) the
    // report texts become "Bereich H(90°): cpe,10 = " and "Bereich H(90°): w,H = ".
    auto row = [&lv](const QString& name, const QString& loadName, double c10, double c1, double c, int load) {
        return CpeRow{name, QStringLiteral("Bereich ") + name + QStringLiteral(": cpe,10 = "),
                      QStringLiteral("Bereich ") + name + QStringLiteral(": w,") + loadName + QStringLiteral(" = "),
                      F(c10, "0.00"), F(c1, "0.00"), F(c, "0.00"), lv.windLoad(load)};
    };
    // Built before the switch because more than one roof kind uses them; a roof kind that does not
    // list one simply leaves it out.
    const CpeRow G = row(QStringLiteral("G"), QStringLiteral("G"), v.CpeG10, v.CpeG1, v.CpeG, 7);
    const CpeRow H = row(QStringLiteral("H"), QStringLiteral("H"), v.CpeH10, v.CpeH1, v.CpeH, 1);
    const CpeRow G90 = row(QStringLiteral("G(90°)"), QStringLiteral("G"), v.Cpe90G10, v.Cpe90G1, v.Cpe90G, 9);
    const CpeRow H90 = row(QStringLiteral("H(90°)"), QStringLiteral("H"), v.Cpe90H10, v.Cpe90H1, v.Cpe90H, 11);
    std::vector<CpeRow> rows;
    const Roof roof = roofOf(m);
    switch (roof) {
    case Roof::Duopitch:
        rows = {G, H, row(QStringLiteral("I"), QStringLiteral("I"), v.CpeI10, v.CpeI1, v.CpeI, 13),
                row(QStringLiteral("J"), QStringLiteral("J"), v.CpeJ10, v.CpeJ1, v.CpeJ, 15),
                row(QStringLiteral("F(90°)"), QStringLiteral("F"), v.Cpe90F10, v.Cpe90F1, v.Cpe90F, 5), G90, H90};
        break;
    case Roof::Hipped:
        rows = {G, H, row(QStringLiteral("I"), QStringLiteral("I"), v.CpeI10, v.CpeI1, v.CpeI, 13),
                row(QStringLiteral("K"), QStringLiteral("K"), v.CpeK10, v.CpeK1, v.CpeK, 26),
                row(QStringLiteral("N(90°)"), QStringLiteral("N"), v.CpeN10, v.CpeN1, v.CpeN, 18)};
        break;
    case Roof::Monopitch: {
        CpeRow high = row(QStringLiteral("F,hoch(90°)"), QStringLiteral("F"), v.Cpe90FHigh10, v.Cpe90FHigh1,
                          v.Cpe90FHigh, 19);
        // row gets the long name so that the report texts carry the wind direction. The table name
        // is shortened afterwards, which leaves those texts untouched.
        high.printed = QStringLiteral("F,hoch");
        CpeRow low = row(QStringLiteral("F,tief(90°)"), QStringLiteral("F"), v.Cpe90FLow10, v.Cpe90FLow1,
                         v.Cpe90FLow, 20);
        low.printed = QStringLiteral("F,tief");
        rows = {G, H, high, low, G90, H90,
                row(QStringLiteral("G(180°)"), QStringLiteral("G"), v.Cpe180G10, v.Cpe180G1, v.Cpe180G, 10),
                row(QStringLiteral("H(180°)"), QStringLiteral("H"), v.Cpe180H10, v.Cpe180H1, v.Cpe180H, 12)};
        break;
    }
    case Roof::Flat: {
        CpeRow plus = row(QStringLiteral("I (+)"), QStringLiteral("I"), v.CpeIPos10, v.CpeIPos1, v.CpeIPos, 21);
        plus.printed = QStringLiteral("I(+)");
        CpeRow minus = row(QStringLiteral("I (-)"), QStringLiteral("I"), v.CpeINeg10, v.CpeINeg1, v.CpeINeg, 23);
        minus.printed = QStringLiteral("I(-)");
        rows = {row(QStringLiteral("F"), QStringLiteral("F"), v.CpeF10, v.CpeF1, v.CpeF, 4), G, H, plus, minus};
        break;
    }
    }
    if (m.in.UnderwindOn.isOn()) {
        // cpe,10 and cpe,1 are the entered values, the third is taken from the calculated ones.
        // The empty report text keeps the row out of the report's coefficient list but not out of
        // its load list.
        rows.push_back({QStringLiteral("Unterwind Luv"), QString(), QStringLiteral("Unterwind Luv: w,U = "),
                        F(m.in.UnderwindCpe10, "0.00"), F(m.in.UnderwindCpe1, "0.00"), F(v.UnderwindCpe, "0.00"),
                        lv.windLoad(3)});
        // The Lee row is left out for a flat roof. Its coefficients are fixed text, so changing
        // half alters only what is shown; the load comes from windLoad.
        if (roof != Roof::Flat) {
            const QString half = QStringLiteral("0,50");
            rows.push_back({QStringLiteral("Unterwind Lee"), QString(), QStringLiteral("Unterwind Lee: w,E = "), half,
                            half, half, lv.windLoad(27)});
        }
    }
    return rows;
}

} // namespace

// Builds the rows just to count them, so the number follows each change in cpeRows. A duopitch
// roof gives 7, with underwind 9; a flat roof gives 5, with underwind 6.
int cpeRowCount(const Model& m) { return int(cpeRows(m).size()); }

void WindCoefficientsSection(ChapterOut& o)
{
    const Model& m = o.m;
    const Position& in = m.in;
    const LoadValues& lv = m.loadValues;
    const Roof roof = roofOf(m);
    const bool fromEdge = in.WindAreasFromBuildingEdge == 1;
    const QString sign = in.PositiveCpeOn ? QStringLiteral("positiven") : QStringLiteral("negativen");
    // Starts without its first letter because the outputs begin it differently: the printout puts
    // a capital B in front and a full stop behind, the report an arrow and a small b.
    const QString signNote =
        QStringLiteral("ei Sattel- / Walm- und Pultdächern werden für die Bereiche F / G und H die ") + sign +
        QStringLiteral(" cpe-Werte angesetzt");
    const QString area = QStringLiteral("Lasteinzugsfläche Sparren = ") +
                         F(lv.cpe.RafterLoadArea, "0.00") + QStringLiteral(" m²");
    // The labels are plain char literals and some hold a degree sign, so they have to be read as
    // UTF-8.
    auto e = [](const char* label, double value) {
        return QString::fromUtf8(label) + F(value, "0.00") + QStringLiteral(" m");
    };
    const QString e10 = e("e/10 = ", lv.WindE10), e4 = e("e/4 = ", lv.WindE4), e2 = e("e/2 = ", lv.WindE2);
    const QString e10at90 = e("e/10 (90°) = ", lv.WindE10At90), e4at90 = e("e/4 (90°) = ", lv.WindE4At90),
                  e2at90 = e("e/2 (90°) = ", lv.WindE2At90);
    auto under = [](const char* label, const common::Cell& value) {
        return QString::fromUtf8(label) + F(value, "0.00") + QStringLiteral(" [-]");
    };
    const QString u1 = under("cpe,1 (Unterwind) = ", in.UnderwindCpe1);
    const QString u10 = under("cpe,10 (Unterwind) = ", in.UnderwindCpe10);
    const QString u = under("cpe (Unterwind) = ", lv.cpe.UnderwindCpe);
    const std::vector<CpeRow> rows = cpeRows(m);
    const bool pitched = roof != Roof::Flat;

    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        const bool table = p.opt.PrintCpeTable;
        // Brings PrintY level with LineY before the section is started, so both describe the same
        // position.
        p.PrintY = p.LineY;
        p.StartPrintSection(table ? 180 : 240, false, 10);
        step([&] {
            c.setFontBold(true);
            printAt(c, 20, p.LineY,
                    table ? QStringLiteral("Außendruckbeiwerte cpe und Windlasten we,k:")
                          : QStringLiteral("Außendruckbeiwerte cpe:"));
            c.setFontBold(false);
            c.setFontUnderline(false);
            c.setFontSize(10);
        });
        // A step of 0 stays on the current line. That is how e/10, e/4 and e/2 come to stand side
        // by side at 20, 60 and 100.
        auto line = [&](double before, double x, const QString& t) {
            if (before > 0)
                p.LineY += before;
            step([&] { printAt(c, x, p.LineY, t); });
        };
        const QString edge = fromEdge ? QStringLiteral("Die Bereiche F und G werden von der Gebäudekante aus angesetzt "
                                                       "(anstatt von der Traufkante).")
                             : table  ? QStringLiteral("Die Bereiche F und G werden von der Traufkante aus angesetzt "
                                                       "(anstatt von der Gebäudeaußenkante).")
                                      : QStringLiteral("Die Bereiche F und G werden von der Traufkante aus angesetzt "
                                                       "(anstatt von der Gebäudekantekante).");
        line(4, 20, edge);
        line(4, 20, QStringLiteral("B") + signNote + QStringLiteral("."));
        line(6, 20, area);
        if (table) {
            // This is text only, chosen by roof kind. It tells the reader which coefficients the
            // loads rest on and has no effect on the numbers, so it has to be kept in step with
            // the load calculation by hand.
            line(4, 20,
                 roof == Roof::Flat        ? QStringLiteral("Werte für we,k wurden mit den cpe10-Werte ermittelt!")
                 : roof == Roof::Monopitch ? QStringLiteral("Werte für we,k bei Anströmung unter 90°/180° mit "
                                                            "cpe-Werten, sonst mit cpe,10-Werten!")
                                           : QStringLiteral("Werte für we,k bei Anströmung unter 90° mit cpe-Werten, "
                                                            "sonst mit cpe,10-Werten!"));
            line(5, 20, e10);
            line(0, 60, e4);
            // A flat roof has one line of distances with e/2 at its end. A pitched roof gets e/2
            // only in the second line, for 90°. The report makes the same distinction.
            if (!pitched)
                line(0, 100, e2);
            if (pitched) {
                line(4, 20, e10at90);
                line(0, 60, e4at90);
                line(0, 100, e2at90);
            }
            p.LineY += 5;
            p.PrintY = p.LineY;
            const double y0 = p.LineY;
            // Six rules enclose five columns; the texts start 2 to 6 to the right of their rule.
            const double xs[] = {20, 60, 90, 120, 150, 180};
            // The whole table is one step with no page break between rows, unlike the support
            // force tables.
            step([&] {
                c.setFontSize(8);
                c.setFontUnderline(false);
                c.setDrawWidth(5);
                c.Line(20, y0, 180, y0, kBlack);
                printAt(c, 22, y0 + 2, QStringLiteral("Bereich"));
                printAt(c, 66, y0 + 2, QStringLiteral("cpe,10 [-]"));
                printAt(c, 96, y0 + 2, QStringLiteral("cpe,1 [-]"));
                printAt(c, 126, y0 + 2, QStringLiteral("cpe [-]"));
                printAt(c, 156, y0 + 2, QStringLiteral("we,k [kN/m²]"));
                // Measured after the size is set to 8, since header and rows take their height
                // from it. With y0 = 50 and th = 3 the header ends at 56, a row is 5 high and the
                // third row starts at 66.
                const double th = c.TextHeight(QStringLiteral("lala"));
                const double yH = y0 + th + 3;
                const double rh = th + 2;
                for (double x : xs)
                    c.Line(x, y0, x, yH, kBlack);
                c.Line(20, yH, 180, yH, kBlack);
                c.setDrawWidth(1);
                for (std::size_t r = 0; r < rows.size(); ++r) {
                    const double top = yH + double(r) * rh;
                    for (double x : xs)
                        c.Line(x, top, x, top + rh, kBlack);
                    printAt(c, 23, top + 1, rows[r].printed);
                    printAt(c, 66, top + 1, rows[r].cpe10);
                    printAt(c, 96, top + 1, rows[r].cpe1);
                    printAt(c, 126, top + 1, rows[r].cpe);
                    printAt(c, 156, top + 1, F(rows[r].wek, "0.00"));
                    c.Line(20, top + rh, 180, top + rh, kBlack);
                    p.PrintY = top + 1;
                }
            });
            // PrintY stands on the text of the last row, so the 8 is counted from there. The loop
            // has always set it, because each roof kind lists at least five rows.
            p.PrintY += 8;
            p.LineY = p.PrintY;
        } else {
            // Without the table there is no underwind row, so the two entered coefficients are
            // printed as lines of their own.
            if (in.UnderwindOn.isOn()) {
                line(4, 20, u1);
                line(4, 20, u10);
            }
            p.LineY += 7;
            p.PrintY = p.LineY;
        }
    }
    // The report does not depend on PrintCpeTable; it gives coefficients and loads in either case.
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        auto line = [&w](const QString& t) {
            w << t;
            w.br();
        };
        w.br();
        w.bold(true);
        line(QStringLiteral("Außendruckbeiwerte cpe:"));
        w.bold(false);
        line(e10);
        line(e4);
        if (!pitched) {
            line(e2);
        } else {
            line(e10at90);
            line(e4at90);
            line(e2at90);
        }
        line(fromEdge ? QStringLiteral("--> die Bereiche F und G werden von der Gebäudekante aus angesetzt (anstatt "
                                       "von der Traufkante)")
                      : QStringLiteral("--> die Bereiche F und G werden von der Traufkante aus angesetzt (anstatt von "
                                       "der Gebäudeaußenkante)"));
        line(QStringLiteral("--> b") + signNote);
        // These lines stand in for the windward underwind row, which brings no coefficient line to
        // the list below.
        if (in.UnderwindOn.isOn()) {
            w.br();
            line(u1);
            line(u10);
            line(u);
        }
        line(area);
        // Rows with an empty report text, the underwind ones, are passed over here.
        for (const CpeRow& r : rows)
            if (!r.report.isEmpty())
                line(r.report + r.cpe10 + QStringLiteral(" | cpe,1 = ") + r.cpe1 + QStringLiteral(" | cpe = ") + r.cpe);
        w.br();
        w.bold(true);
        line(QStringLiteral("Windlasten we,k:"));
        w.bold(false);
        line(roof == Roof::Flat        ? QStringLiteral("Werte für we,k wurden mit den cpe10-Werte ermittelt!")
             : roof == Roof::Monopitch ? QStringLiteral("Werte für we,k bei Anströmung unter 90° / 180° mit cpe-Werten, "
                                                        "sonst mit cpe,10-Werten!")
                                       : QStringLiteral("Werte für we,k bei Anströmung unter 90° mit cpe-Werten, sonst "
                                                        "mit cpe,10-Werten!"));
        // Here no row is passed over, so with underwind on this list is longer than the
        // coefficient list: 9 lines against 7 for a duopitch roof.
        for (const CpeRow& r : rows)
            line(r.load + F(r.wek, "0.00") + QStringLiteral(" kN/m²"));
        w.br();
    }
}

} // namespace contrafter
