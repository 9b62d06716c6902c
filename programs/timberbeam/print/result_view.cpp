/*
 * Writes the data and results of a beam design as formatted text into a rich text box and shows it
 * in a window. WriteResultReport runs the chapters in a fixed order over one shared writer, so
 * size, underline and bold left by one chapter still hold when the next begins. Array values are
 * read through at, which gives an empty optional for an index out of range, and cell then leaves
 * the value out. Chapters and rows of figures run inside step, so an exception costs the rest of
 * that part and not the whole report.
 */
#include "programs/timberbeam/print/result_view.h"

#include "programs/timberbeam/print/fire_vibration.h"

#include "programs/timberbeam/design/checks.h"

#include "families/beam/print/report_parts.h"

#include "common/core/utilisation.h"

#include "common/ui/rich_text_writer.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/rich_text.h"

#include <cmath>
#include <exception>
#include <optional>

namespace timberbeam {

namespace {

using W = common::RichTextWriter;

// Reads one element as a double, for arrays of different element types and numbers of indexes. The
// array itself is asked whether the indexes fit. A stored 0 is a value and gets printed; the
// result is empty only for an index out of range.
template <class A, class... I>
std::optional<double> at(const A& a, I... i)
{
    if (!a.inRange(int(i)...))
        return std::nullopt;
    return double(a(int(i)...));
}

QString F(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

// A step that cannot be done is left out; the report goes on.
template <class Fn>
void step(Fn&& f)
{
    // What was written before the exception stays in the box, and so does a bold or underline
    // switched on before it. Callers therefore put the line break that ends a table row after the
    // step and not inside it.
    try {
        f();
    } catch (const std::exception&) {
    }
}

// A value cell with its tabs; a missing value leaves both out.
void cell(W& w, std::optional<double> v, const char* pattern, int tabs)
{
    if (!v)
        return;
    w << F(*v, pattern);
    w.tab(tabs);
}

// Leaves size 8 and the underline switched on for headerCells, which the callers run next and
// which ends the underline. Any other text written straight after a heading would come out
// underlined.
void heading(W& w, const char* text)
{
    w.ul(true);
    w.size(10);
    w.bold(true);
    w.br();
    w << text;
    w.ul(false);
    w.br(2);
    w.bold(false);
    w.size(8);
    w.ul(true);
}

// Expects the underline to be on and switches it off after the line. Six cells get five tabs
// between them, or six tabs with tabAfterLast.
void headerCells(W& w, std::initializer_list<const char*> cells, bool tabAfterLast)
{
    int k = 0;
    const int n = int(cells.size());
    for (const char* c : cells) {
        w << c;
        if (++k < n || tabAfterLast)
            w.tab();
    }
    w.br();
    w.ul(false);
}

// The column comes first in LoadRemarks: 1 for the loads over the full length, 2 for the span
// loads and 3 for the cantilever loads. An index out of range gives an empty text, which the
// callers treat as no remark.
QString remarkOf(const Model& m, int column, int row)
{
    return m.LoadRemarks.inRange(column, row) ? m.LoadRemarks(column, row) : QString();
}

void titleAndProject(W& w, const Model& m)
{
    w.color(platform::RGB(0, 0, 128));
    w.br();
    w.bold(true);
    w.ul(false);
    w.size(14);
    w.br();
    w << "Eingabedaten und Ergebnisse :";
    w.br();
    // Back to black at once, because none of the chapters below sets a colour of its own and they
    // would otherwise all appear in the title's blue.
    w.color(platform::RGB(0, 0, 0));
    w.size(10);
    w << "Timbrava nach DIN 1052 (2008)";
    w.br(2);
    beams::reportProject(w, m.suite.project, m.RemarkLines, RemarkBoxLineCount);
}

void systemValues(W& w, const Model& m)
{
    w.ul(true);
    w.br();
    w << "Systemwerte :";
    w.ul(false);
    w.br();
    w.bold(false);
    // Code 2 is the cantilever and the only one that prints a length. A code other than 0, 1 or 2
    // leaves the line empty, but the break after the switch still ends it.
    switch (m.LeftEndCondition) {
    case 0: w << "linkes Trägerende gelenkig gelagert"; break;
    case 1: w << "linkes Trägerende fest eingespannt"; break;
    case 2: w << QStringLiteral("linkes Trägerende:  Kragarm, l = ") + F(m.LeftCantileverLength, "0.000") + QStringLiteral(" m "); break;
    default: break;
    }
    w.br();
    switch (m.RightEndCondition) {
    case 0: w << "rechtes Trägerende gelenkig gelagert"; break;
    case 1: w << "rechtes Trägerende eingespannt"; break;
    case 2: w << QStringLiteral("rechtes Trägerende:  Kragarm, l = ") + F(m.RightCantileverLength, "0.000") + QStringLiteral(" m "); break;
    default: break;
    }
    w.br(2);
    w.ul(true);
    w << "Feld\tFeldlänge [m]";
    w.br();
    w.ul(false);
    for (int i = 1; i <= m.SpanCount; ++i) {
        step([&] {
            w << F(i, "0");
            w.tab();
            if (auto l = at(m.SpanData, i, 1))
                w << F(*l, "0.000");
        });
        // Outside the step, so that a row cut short by an exception still ends here and the next
        // span starts on a new line.
        w.br();
    }
    w.br();
    w.ul(true);
    w << "Lager\tAuflagerbreite [cm]\tkc90 [-]";
    w.br();
    w.ul(false);
    for (int i = 1; i <= m.supportCount(); ++i) {
        step([&] {
            const auto width = at(m.SupportWidths, i);
            w << F(i, "0");
            w.tab();
            // A width that is missing, zero or negative gives dashes in both columns, even if a
            // kc90 value is stored for this support. The support keeps its row either way, so the
            // numbering in the table has no gaps.
            if (width && *width > 0) {
                w << F(*width, "0.0");
                w.tab(4);
                if (auto k = at(m.SupportKc90, i))
                    w << F(*k, "0.00");
            } else {
                w << "---";
                w.tab(4);
                w << "---";
            }
        });
        w.br();
    }
    w.br();
}

// The five z loads are listed even when they are zero, the five y loads only when the beam is
// loaded in y. The legend of the action numbers comes first because the EWA column of the load
// tables refers to it.
void loads(W& w, const Model& m)
{
    w.ul(true);
    w.bold(true);
    w.br();
    w << "Belastung : (EWA = Einwirkungsart)    y = horizontal,   z = vertikal";
    w.ul(false);
    w.br();
    w.bold(false);
    w.size(8);
    w << "Einwirkungsart 1 = Nutzlasten ";
    w.br();
    // A site at exactly 1000 m still belongs to the lower group; 1001 m prints the other text.
    w << (m.SiteAltitude > 1000 ? "Einwirkungsart 2 = Schneelasten (Höhe über NN > 1000m)"
                                : "Einwirkungsart 2 = Schneelasten (Höhe über NN <= 1000m)");
    w.br();
    w << "Einwirkungsart 3 = Windlasten";
    w.br();
    w << "Einwirkungsart 4 = sonstige veränderliche Einwirkungen";
    w.br();
    w.size(10);
    w.br();
    // One line of the list: the model's field as a pointer to member, the text before and after
    // its value, and the row of its remark. The pointer lets a single lambda print all ten loads.
    struct Line {
        double Model::*value;
        const char* start;
        const char* end;
        int remark;
    };
    // The remark rows do not follow the order of the loads: z uses 1, 2, 5, 6 and 7, y uses 3, 4,
    // 8, 9 and 10. They are the rows under which the remarks are stored, so a load moved within
    // these tables has to keep its number.
    const Line z[] = {{&Model::BeamLoadGz, "gz über Gesamtlänge = ", " kN/m aus ständiger Last", 1},
                      {&Model::BeamLoadQz, "qz über Gesamtlänge = ", " kN/m aus EW Nutzlast", 2},
                      {&Model::BeamLoadSz, "qz über Gesamtlänge = ", " kN/m aus EW Schnee", 5},
                      {&Model::BeamLoadWz, "qz über Gesamtlänge = ", " kN/m aus EW Wind", 6},
                      {&Model::BeamLoadQsz, "qz über Gesamtlänge = ", " kN/m aus EW sonst. Nutzlast", 7}};
    const Line y[] = {{&Model::BeamLoadGy, "gy über Gesamtlänge = ", " kN/m aus ständiger Last", 3},
                      {&Model::BeamLoadQy, "qy über Gesamtlänge = ", " kN/m aus EW Nutzlast", 4},
                      {&Model::BeamLoadSy, "qy über Gesamtlänge = ", " kN/m aus EW Schnee", 8},
                      {&Model::BeamLoadWy, "qy über Gesamtlänge = ", " kN/m aus EW Wind", 9},
                      {&Model::BeamLoadQsy, "qy über Gesamtlänge = ", " kN/m aus EW sonst. Nutzlast", 10}};
    auto line = [&](const Line& l) {
        QString s = QString::fromUtf8(l.start) + F(m.*l.value, "0.000") + QString::fromUtf8(l.end);
        // The remarks of the ten loads are kept by the load's row.
        const QString r = remarkOf(m, 1, l.remark);
        // With the remark "Dach" the line ends in ", (Dach)"; without a remark it ends with the
        // load's own text.
        if (!r.isEmpty())
            s += QStringLiteral(", (") + r + QStringLiteral(")");
        w << s;
    };
    // Breaks are written before a line and not after it, so the fifth line is left open. The first
    // y line, the self-weight line or the double break further down closes it, depending on which
    // comes next.
    for (int k = 0; k < 5; ++k) {
        if (k > 0)
            w.br();
        line(z[k]);
    }
    if (m.LoadsOnBothAxes || m.LoadsOnYOnly)
        for (const Line& l : y) {
            w.br();
            line(l);
        }
    // The figure is the unit weight of the timber per cubic metre, not the line load that results
    // from it for the chosen section.
    if (m.SelfWeightOn) {
        w.br(2);
        w << QStringLiteral("Eigengewicht der Konstruktion wird mit ") + F(m.TimberUnitWeight, "0.00") +
                 QStringLiteral(" kN/m³ berücksichtigt");
    }
    w.br(2);
    // Printed when the per-span switch is off. The same state is one of the conditions for the
    // table of zero points, which is worked out for full load.
    if (!m.SnowWindPerSpan) {
        w << "Schnee- u. Windlasten werden nicht feldweise angesetzt, sondern als Vollast!";
        w.br();
    }
    if (m.AccidentalSnow) {
        w << "Schneelasten werden zusätzlich 2,3-fach in außergewöhnlicher LFK angesetzt!";
        w.br();
    }
    if (m.SnowExceptionalOnly) {
        w << "Schneelasten ausschließlich 1,0-fach in außergewöhnlicher LFK angesetzt!";
        w.br();
    }
    w.br();
    // A class other than 1, 2 or 3 falls to the shortest duration. The category below behaves
    // differently: an unknown number prints nothing after "aus Kategorie: ".
    switch (m.LoadDurationClass) {
    case 1: w << "KLED für Nutzlasten = lang, aus Kategorie: "; break;
    case 2: w << "KLED für Nutzlasten = mittel, aus Kategorie: "; break;
    case 3: w << "KLED für Nutzlasten = kurz, aus Kategorie: "; break;
    default: w << "KLED für Nutzlasten = sehr kurz, aus Kategorie: "; break;
    }
    switch (m.ImposedLoadCategory) {
    case 1: w << "A,B - Wohn-/Büroräume"; break;
    case 2: w << "C,D - Versammlungsräume / Verkaufsräume"; break;
    case 3: w << "E - Lagerräume"; break;
    case 4: w << "sonstige Nutzlast"; break;
    default: break;
    }
    w.br(2);
}

// Explains the numbers in the "Art" column of loadTable. Kinds 1 to 5 act in the z system and 6 to
// 10 repeat them in the same order for y, so 2 is the uniform load in z and 7 the one in y.
void loadKinds(W& w)
{
    w.size(8);
    w.ul(true);
    w << "Lastarten :";
    w.br();
    w.ul(false);
    const char* kinds[] = {"1 = Einzellast z - Richtung",    "2 = Gleichlast z - Richtung ",
                           "3 = Einzelmoment um y - Achse",  "4 = Trapezlast z - Richtung",
                           "5 = Teiltrapezlast z - Richtung", "6 = Einzellast y - Richtung",
                           "7 = Gleichlast y - Richtung ",   "8 = Einzelmoment um z - Achse",
                           "9 = Trapezlast y - Richtung",    "10 = Teiltrapezlast y - Richtung"};
    for (int k = 0; k < 10; ++k) {
        w << kinds[k];
        // The last kind gets two breaks, which leaves a blank line before the table that follows.
        w.br(k == 9 ? 2 : 1);
    }
}

// Serves the span loads and the cantilever loads, whose tables share one layout: column 1 is the
// span or side, 2 the kind, 3 to 6 the load values, 7 the distance, 8 the loaded length, 9 the
// kind of action and 10 the factor. The kind is printed before the span although it is stored
// after it, so the order of the cells must follow the header and not the column numbers.
void loadTable(W& w, const Model& m, const Array<double, 2>& t, int count, bool cantilever)
{
    w.size(8);
    w.ul(true);
    headerCells(w,
                {"Nr.", "Art", cantilever ? "Kragarm" : "Feld", "G links", "Q links ", "G rechts ", "Q rechts ",
                 "Abstand [m]", "Lastlänge [m] ", "EWA", "Faktor"},
                false);
    for (int i = 1; i <= count; ++i) {
        step([&] {
            w << F(i, "0");
            w.tab();
            cell(w, at(t, i, 2), "0", 1);
            if (cantilever) {
                if (auto side = at(t, i, 1)) {
                    // The side is stored as a floating-point number and is rounded before the
                    // comparison, so 0.9999 still counts as 1. A side that rounds to 1 is left,
                    // any other value is right.
                    w << (std::lround(*side) == 1 ? "links" : "rechts");
                    w.tab(2);
                }
            } else {
                cell(w, at(t, i, 1), " 0", 1);
            }
            for (int c = 3; c <= 7; ++c)
                cell(w, at(t, i, c), "0.000", 2);
            cell(w, at(t, i, 8), "0.000", 3);
            cell(w, at(t, i, 9), "0", 1);
            cell(w, at(t, i, 10), "0.000", 0);
        });
        w.br();
    }
    w.br();
    const int column = cantilever ? 3 : 2;
    // A first pass looks for one load with a remark. If there is none, the remark table is left
    // out together with its header, and otherwise only the loads that have a remark get a row,
    // under the same number as in the table above.
    bool any = false;
    for (int i = 1; i <= count; ++i)
        any = any || !remarkOf(m, column, i).isEmpty();
    if (any) {
        w.size(8);
        w.ul(true);
        // The 53 blanks are written while the underline is on and so carry the header's line on
        // across the remark column.
        w << QStringLiteral("Last Nr.\tBemerkung") + QString(53, QLatin1Char(' '));
        w.br();
        w.ul(false);
        for (int i = 1; i <= count; ++i)
            if (!remarkOf(m, column, i).isEmpty()) {
                w << F(i, "0");
                w.tab(2);
                w << remarkOf(m, column, i);
                w.br();
            }
        w.br();
    }
    w.br(2);
}

// One tab, and one more for a short value, so that the next cell stands
// under its header.
int tabsFor(std::optional<double> v, double shortBelow, int base = 1, int extra = 1)
{
    // The limit is strict and applies to the size without sign: for shortBelow = 100, both 99.5
    // and -99.5 give two tabs and 100 gives one. A missing value gets the base count, which has no
    // effect, because cell then writes no tabs.
    return base + (v && std::abs(*v) < shortBelow ? extra : 0);
}

void spanForces(W& w, const Model& m, bool yLoads)
{
    const AnalysisResults& r = m.Results;
    heading(w, "Feldschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:");
    if (yLoads)
        headerCells(w, {"Feld", "max.Myd [kNm]", "min.Myd [kNm]", "max.Vzd [kN]", "max.Mzd [kNm]", "min.Mzd [kNm]",
                        "max.Vyd [kN]"},
                    false);
    else
        headerCells(w, {"Feld", "max.Myd [kNm]", "min.Myd [kNm]", "max.Vzd [kN]"}, false);
    for (int i = 1; i <= m.SpanCount; ++i) {
        step([&] {
            w << F(i, "##");
            w.tab();
            // All six values are fetched even if only the first three are printed. That needs no y
            // results to exist, since at answers with an empty value for an array that does not
            // reach this span. The order must match the header cells above.
            std::optional<double> v[] = {at(r.SpanMaxMomentMy, i), at(r.SpanMinMomentMy, i), at(r.SpanMaxShearVz, i),
                                         at(r.SpanMaxMomentMz, i), at(r.SpanMinMomentMz, i), at(r.SpanMaxShearVy, i)};
            const int n = yLoads ? 6 : 3;
            // The last printed cell, k = 2 for z alone and k = 5 with y, gets no tab. The cells
            // before it get one, or two if the value is below 100.
            for (int k = 0; k < n; ++k)
                cell(w, v[k], "0.000", k == n - 1 ? 0 : tabsFor(v[k], 100));
        });
        w.br();
    }
    w.br();
}

// One body for both axes; y picks the pair of arrays. In M the second index is 1 for the minimum
// and 2 for the maximum. In V the second index is the side, 1 left and 2 right, and the third is
// again minimum and maximum. The cells follow the header that supportForces has written just
// before.
void supportForcesTable(W& w, const Model& m, bool y)
{
    const AnalysisResults& r = m.Results;
    const auto& M = y ? r.SupportMomentExtremesMz : r.SupportMomentExtremesMy;
    const auto& V = y ? r.SupportShearExtremesVy : r.SupportShearExtremesVz;
    for (int i = 1; i <= m.supportCount(); ++i) {
        step([&] {
            w << F(i, "0");
            w.tab();
            const bool first = i == 1 && m.LeftCantileverLength == 0;
            const auto m1 = at(M, i, 1), m2 = at(M, i, 2);
            cell(w, m1, "0.000", tabsFor(m1, 10));
            cell(w, m2, "0.000", tabsFor(m2, 10));
            const auto v1 = at(V, i, 1, 1), v2 = at(V, i, 1, 2);
            // The first support of a beam without a left cantilever gets one more tab after each
            // of these two cells, and a short value gets more still. There, v1 = 5 is followed by
            // 2 + 1 + 2 = 5 tabs and v2 = 5 by 2 + 1 + 1 = 4; at an inner support with values of
            // 10 or more it is 2 each.
            cell(w, v1, "0.000", 2 + (first ? 1 : 0) + (v1 && std::abs(*v1) < 10 ? 2 : 0));
            cell(w, v2, "0.000", 2 + (first ? 1 : 0) + (v2 && std::abs(*v2) < 10 ? 1 : 0));
            cell(w, at(V, i, 2, 1), "0.000", 3);
            cell(w, at(V, i, 2, 2), "0.000", 0);
        });
        w.br();
    }
}

// Writes the design forces at the supports, then the support forces as totals and finally those by
// single load case. By their headings the first part includes the partial safety factors and holds
// for one girder, while the other two leave the factors out and cover all girders together, so
// figures from the two groups cannot be compared directly.
void supportForces(W& w, const Model& m, bool yLoads)
{
    const AnalysisResults& r = m.Results;
    heading(w, "Lagerschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:");
    headerCells(w, {"Lager", "min.Myd [kNm]", "max.Myd [kNm]", "min.Vzd-links [kN]", "max.Vzd-links [kN]",
                    "min.Vzd-rechts [kN]", "max.Vzd-rechts [kN]"},
                true);
    supportForcesTable(w, m, false);
    if (yLoads) {
        // The first header gets its underline from heading; this second one has no heading, so the
        // underline must be switched on by hand before headerCells.
        w.ul(true);
        w.br();
        headerCells(w, {"Lager", "min.Mzd [kNm]", "max.Mzd [kNm]", "min.Vyd-links [kN]", "max.Vyd-links [kN]",
                        "min.Vyd-rechts [kN]", "max.Vyd-rechts [kN]"},
                    true);
        supportForcesTable(w, m, true);
    }
    w.br();

    heading(w, "Auflagerkräfte (ohne Teilsicherheitsbeiwerte) - gesamt für alle Träger:");
    // The number a is also the axis index of the result arrays, 1 for z and 2 for y. Without y
    // loads the loop ends before the second round.
    for (int a : {1, 2}) {
        const bool y = a == 2;
        if (y && !yLoads)
            break;
        if (y) {
            w.br();
            w.ul(true);
            headerCells(w, {"Lager", "max.Fy [kN]", "min.Fy [kN]", "Fy aus g [kN]", "Fy aus q [kN]", "Fy Vollast g+q [kN]"},
                        false);
        } else {
            headerCells(w, {"Lager", "max.Fz [kN]", "min.Fz [kN]", "Fz aus g [kN]", "Fz aus q* [kN]", "Fz Vollast g+q [kN]"},
                        false);
        }
        for (int i = 1; i <= m.supportCount(); ++i) {
            step([&] {
                w << F(i, "0");
                w.tab();
                // SupportForceTotals keeps the minimum before the maximum: 1 and 2 for z, 3 and 4
                // for y. The table shows the maximum first, hence 2 or 4 here and 1 or 3 in the
                // next cell.
                cell(w, at(r.SupportForceTotals, i, y ? 4 : 2), "0.00", 2);
                cell(w, at(r.SupportForceTotals, i, y ? 3 : 1), "0.00", 2);
                cell(w, at(r.SupportForceShares, i, 1, a), "0.00", 2);
                const auto q = at(r.SupportForceShares, i, 2, a), qmin = at(r.SupportForceVariableMin, i, a);
                // One cell holds two figures, the variable share and its minimum, with a slash
                // between them. It is written only if both exist, so half a pair cannot appear.
                if (q && qmin) {
                    w << F(*q, "0.00") + QStringLiteral("/") + F(*qmin, "0.00");
                    w.tab(y ? 1 : 2);
                }
                cell(w, at(r.SupportForcesFullLoad, i, a), "0.00", 0);
            });
            w.br();
        }
    }
    w.br();

    heading(w, "Auflagerkräfte für Einzellastfälle [kN] (ohne Teilsicherheitsbeiwerte) - gesamt für alle Träger:");
    for (int a : {1, 2}) {
        const bool y = a == 2;
        if (y && !yLoads)
            break;
        if (y) {
            w.br();
            w.ul(true);
            headerCells(w, {"Lager", "Fy - LF g [kN]", "Fy - LF q [kN]", "Fy - LF s [kN]", "Fy - LF w [kN]",
                            "Fy - LF sonst.q [kN]"},
                        true);
        } else {
            headerCells(w, {"Lager", "Fz - LF g [kN]", "Fz - LF q [kN]", "Fz - LF s [kN]", "Fz - LF w [kN]",
                            "Fz - LF sonst.q [kN]"},
                        true);
        }
        for (int i = 1; i <= m.supportCount(); ++i) {
            step([&] {
                w << F(i, "0");
                w.tab();
                cell(w, at(r.SupportForceShares, i, 1, a), "0.00", 3);
                // The cases follow the header: 1 for q, 2 for s, 3 for w and 4 for the other
                // variable loads. They are printed as a pair of maximum and minimum, unlike the
                // permanent load before them, which is a single value taken from the shares.
                for (int k = 1; k <= 4; ++k) {
                    const auto hi = at(r.SupportForcesMax, i, k, a), lo = at(r.SupportForcesMin, i, k, a);
                    if (hi && lo) {
                        w << F(*hi, "0.00") + QStringLiteral(" / ") + F(*lo, "0.00");
                        if (k < 4)
                            w.tab(2);
                    }
                }
            });
            w.br();
        }
    }
    w.br();
}

// A row gives the zero points x1 and x2 of a span, each followed by the hinge force at that place.
// Index 1 of ZeroPointHingeForces belongs to x1 and index 2 to x2.
void zeroPoints(W& w, const Model& m)
{
    const AnalysisResults& r = m.Results;
    heading(w, "Momentennullpunkte + Gelenkkräfte (gamma-fach) für Volllast (g+s+w):");
    headerCells(w, {"Feld", "x1,0 [m] ", "Fz1,d [kN] ", "x2,0 [m]", "Fz2,d [kN] "}, false);
    for (int i = 1; i <= m.SpanCount; ++i) {
        step([&] {
            w << F(i, "##");
            w.tab();
            cell(w, at(r.ZeroPointX1, i), "0.000", 2);
            cell(w, at(r.ZeroPointHingeForces, i, 1), "0.00", 2);
            cell(w, at(r.ZeroPointX2, i), "0.000", 2);
            cell(w, at(r.ZeroPointHingeForces, i, 2), "0.00", 0);
        });
        w.br();
    }
    w.br();
}

void designHeading(W& w, const Model& m)
{
    const DesignResults& d = m.Design;
    w.ul(true);
    w.size(10);
    w.bold(true);
    w.br();
    w << (m.AccidentalSnow ? "Bemessung nach DIN 1052-(2008): (Schnee zusätzlich 2,3-fach in außergewöhnlicher LFK)"
                           : "Bemessung nach DIN 1052-(2008): ");
    w.ul(false);
    w.br(2);
    w.bold(true);
    w.size(10);
    // Two girders of 12 by 24 cm read "2 x 12 / 24 cm", with one decimal for the width and the
    // height and none for the count.
    w << QStringLiteral("gew.:  b / h  =  ") + F(m.GirderCount, "0") + QStringLiteral(" x ") + F(m.SectionWidth, "0.0") +
             QStringLiteral(" / ") + F(m.SectionHeight, "0.0") + QStringLiteral(" cm");
    w.bold(false);
    w.br(2);
    w.size(10);
    w << QStringLiteral("A = ") + F(d.SectionArea, "0.0") + QStringLiteral(" cm²");
    w.br();
    w << QStringLiteral("Wy = ") + F(d.SectionWy, "0.0") + QStringLiteral(" cm³");
    w.br();
    w << QStringLiteral("Wz = ") + F(d.SectionWz, "0.0") + QStringLiteral(" cm³");
    w.br();
    w << QStringLiteral("Iy = ") + F(d.SectionIy, "0.0") + QStringLiteral(" cm4");
    w.br();
    w << QStringLiteral("Iz = ") + F(d.SectionIz, "0.0") + QStringLiteral(" cm4");
    w.br(2);
    w.size(10);
    w.bold(true);
    // The step covers only the name. If the look-up fails, or the user's own material has no row,
    // the name stays blank and the strengths below are still printed, because they come from the
    // model itself and not from the material row.
    step([&] {
        if (m.MaterialIndex != OtherMaterial)
            w << materialName(m.MaterialIndex);
        else if (m.UserMaterials.contains(m.userMaterialRow()))
            w << QStringLiteral("Material = ") + m.UserMaterials.at(m.userMaterialRow()).name();
    });
    w.br();
    w.bold(false);
    const std::pair<const char*, QString> values[] = {
        {"E0,mean = ", F(m.ElasticModulusMean, "0.000")},
        {"G,mean = ", F(m.ShearModulusMean, "0.000")},
        {"fm,k = ", F(m.BendingStrength, "0.00")},
        {"fc,0,k = ", F(m.CompressionStrengthParallel, "0.00")},
        {"fc,90,k = ", F(m.CompressionStrengthPerpendicular, "0.00")},
        {"fv,k = ", F(m.ShearStrength, "0.00")}};
    for (const auto& [name, v] : values) {
        w << QString::fromUtf8(name) + v + QStringLiteral(" N/mm²");
        w.br();
    }
    // In the Symbol font the letter g appears as a small gamma, so the line reads as gamma M. The
    // font has to go back to Courier New before the M, or the rest of the report would be in Greek
    // letters.
    w.font(QStringLiteral("Symbol"));
    w.size(12);
    w << "g";
    w.font(QStringLiteral("Courier New"));
    w.size(10);
    // The number is MaterialFactor as it stands, also with exceptional snow. The text after the
    // arrow only tells the reader that 1,00 applies in that situation.
    w << QStringLiteral("M = ") + F(m.MaterialFactor, "0.000") +
             (m.AccidentalSnow || m.SnowExceptionalOnly ? QStringLiteral(" [-] --> 1,00 bei außergew. Situation (Schnee)")
                                                        : QStringLiteral(" [-]"));
    w.br(2);
}

// States the settings behind the design, so that the checks in the next chapter can be followed. A
// plain option prints a line only when it is on; a choice between two methods prints one sentence
// or the other, so the reader also learns what was not applied.
void designParameters(W& w, const Model& m)
{
    w.bold(true);
    w << "Bemessungsparameter:";
    w.br();
    w.bold(false);
    auto line = [&](const QString& s) {
        w << s;
        w.br();
    };
    line(QStringLiteral("--> Nutzungsklasse NKL = ") + F(m.ServiceClass, "0"));
    if (m.OsbFactors)
        line(QStringLiteral("--> kmod und kdef - Faktoren werden für OSB-Werkstoffe angesetzt"));
    // The switch alone is not enough; the material must be one to which the rule applies, 19 to 26
    // here for BSH and 27 or 28 below for KERTO-S. With index 18 neither line appears, whatever
    // the switches say. If the material list is renumbered, both ranges have to follow.
    if (m.GlulamFmIncrease && m.MaterialIndex >= 19 && m.MaterialIndex <= 26)
        line(QStringLiteral("--> fm,d wird für BSH mit h<=600 mm erhöht!"));
    if (m.KertoFmReduction && m.MaterialIndex >= 27 && m.MaterialIndex <= 28)
        line(QStringLiteral("--> fm,d wird für KERTO-S bei h>300 mm abgemindert!"));
    // The setting is a choice from 1 to 5 and not the divisor itself: 3 prints "l/300". Any other
    // value, such as 0 or 2.5, leaves the text out, but the break is still written and an empty
    // line remains.
    auto limit = [&](double n, const char* text, const char* tail) {
        if (n >= 1 && n <= 5 && n == std::floor(n))
            w << QString::fromUtf8(text) + QString::number(100 * int(n)) + QString::fromUtf8(tail);
        w.br();
    };
    limit(m.DeflLimitQInst, "--> zul.wQ,inst = l/", " (seltene Bemessungssituation)");
    limit(m.DeflLimitNetFin, "--> zul.(wfin - wG,inst) = l/", " (seltene Bemessungssituation)");
    limit(m.DeflLimitFin, "--> zul.wfin = l/", " (quasi-ständige Bemessungssituation)");
    line(m.CantileverDoubleLimit
             ? QStringLiteral("--> Werte für zul.Durchbiegungen w werden bei Kragarmen verdoppelt!")
             : QStringLiteral("--> Werte für zul.Durchbiegungen w gelten auch für Kragarme! (nicht verdoppelt)"));
    if (m.CantileverPositiveOnly)
        line(QStringLiteral("--> bei Kragarmen werden nur positive Durchbiegungen erfasst"));
    if (m.KdefWetIncrease)
        line(QStringLiteral("--> Faktor kdef wird um 1,00 erhöht (feuchtes Holz das nachträglich austrocknet)"));
    line(m.ShearAtDistanceH ? QStringLiteral("--> Schubnachweis wird bei x = h geführt (bzw. x = b in y-Richtung)  "
                                             "--> außer bei auflagernahen Einzellasten")
                            : QStringLiteral("--> Schubnachweis wird am Auflagerrand geführt"));
    line(QStringLiteral("--> Schubnachweis wird bei Lagern mit Lagerbreiten lb=0 an der Lagerlinie geführt!"));
    line(m.ReduceNearSupportLoads ? QStringLiteral("--> auflagernahe Einzellasten werden abgemindert")
                                  : QStringLiteral("--> auflagernahe Einzellasten werden nicht abgemindert"));
    line(QStringLiteral("--> fv,d wird bei NH und BSH in Bereichen, welche min. 1,50m vom Hirnholzende entfernt sind, ") +
         (m.ShearIncrease ? QStringLiteral("um 30% erhöht") : QStringLiteral("nicht erhöht")));
    line(m.BearingOverhang
             ? QStringLiteral("--> beim Nachweis der Auflagerpressung wird der Überstand mit max. 30 mm berücksichtigt")
             : QStringLiteral("--> beim Nachweis der Auflagerpressung kein Überstand berücksichtigt"));
    // The buckling length is printed only with the check switched on, as it has no bearing on the
    // design otherwise.
    line(m.LateralBucklingCheckOn
             ? QStringLiteral("--> Kippnachweis wird geführt für Kipplänge lef = ") + F(m.LateralBucklingLength, "0.000") +
                   QStringLiteral(" m")
             : QStringLiteral("--> Kippnachweis wird nicht geführt! (Kippen durch entsprechende Halterung verhindert)"));
    if (m.AccidentalSnow) {
        w.bold(true);
        line(QStringLiteral("--> Schneelasten zusätzlich 2,3-fach in außergewöhnlichen LFK (nach DIN 1055-100 mit "
                            "Psi-Faktoren)!"));
        w.bold(false);
    }
    if (m.SnowExceptionalOnly) {
        w.bold(true);
        line(QStringLiteral("--> Schneelasten ausschließlich 1,0-fach in außergewöhnlichen LFK (nach DIN 1055-100 mit "
                            "Psi-Faktoren)!"));
        w.bold(false);
    }
    w.br();
}

// A check prints its utilisation with a verdict, or, if it could not be made, the stored reason in
// bold instead. After the checks come the factors, the governing forces with their load
// combination, and the deflections. Which axes appear depends on how the beam is loaded.
void reportChecks(W& w, const Model& m)
{
    const DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    // Loading on both axes takes precedence over y alone, and z is what remains. zOnly also needs
    // its own flag in the model: without it the bending and shear lines still take the z form, but
    // the bearing table, the governing forces and the deflections are left out.
    const bool both = m.LoadsOnBothAxes, yCase = !both && m.LoadsOnYOnly, zCase = !both && !yCase;
    const bool zOnly = zCase && m.LoadsOnZOnly;
    w.bold(true);
    w.ul(true);
    w << "Nachweise:";
    w.br();
    w.bold(false);
    w.ul(false);
    // The value as shown; the verdict by the stored one.
    auto etaLine = [&](const QString& label, double eta, double shown, const QString& fail, const QString& rest) {
        // A utilisation that is not a number has no verdict, so nothing but the line break is
        // written. Without this test it would count as not above 1 and be handed to verdictText.
        if (!std::isnan(eta)) {
            if (eta > 1)
                w.bold(true);
            // An eta of 1.004 whose shown value rounds to 1.00 still gets the failure text and
            // bold type, since both depend on eta. verdictText is therefore asked only for values
            // up to 1.
            w << label + F(shown, "0.00") + (eta > 1 ? fail : verdictText(eta)) + rest;
            if (eta > 1)
                w.bold(false);
        }
        w.br();
    };
    // Goes with the bending line for z loads and for both axes. With loads in y alone the line
    // does without it, even when the buckling check is on.
    const QString kipp = m.LateralBucklingCheckOn ? QStringLiteral("  (inkl. Kippen)") : QString();
    const QString sy = QStringLiteral("    |max.Sigma,m,y,d| = ") + F(d.BendingStressY, "0.00") + QStringLiteral(" N/mm²");
    const QString sz = QStringLiteral("    |max.Sigma,m,z,d| = ") + F(d.BendingStressZ, "0.00") + QStringLiteral(" N/mm²");
    const QString tz = QStringLiteral("    |max.Tau,z,d| = ") + F(d.ShearStressZ, "0.00") + QStringLiteral(" N/mm²");
    const QString ty = QStringLiteral("    |max.Tau,y,d| = ") + F(d.ShearStressY, "0.00") + QStringLiteral(" N/mm²");
    const QString fail = QStringLiteral(" > 1,00 !!!");
    const auto note = [&](const QString& text) {
        w.bold(true);
        w << text;
        w.bold(false);
        w.br();
    };
    if (d.BendingNotPossible)
        note(d.BendingNotPossibleText);
    else
        etaLine(QStringLiteral("Biegung:  eta = "), d.EtaBending, shownCutUtilisation(d.EtaBending), fail,
                yCase ? sz : both ? sy + sz + kipp : sy + kipp);
    // Shear is the one check whose shown value comes from common::shownUtilisation. Bending,
    // deflection and bearing go through shownCutUtilisation, so a change to one of the two
    // functions does not reach all four results.
    if (d.ShearNotPossible)
        note(d.ShearNotPossibleText);
    else
        etaLine(QStringLiteral("Schub:  eta = "), d.EtaShear, common::shownUtilisation(d.EtaShear), fail,
                yCase ? ty : both ? tz + ty : tz);
    if (d.DeflectionNotPossible)
        note(d.DeflectionNotPossibleText);
    else
        etaLine(QStringLiteral("Durchbiegung:  max.eta = "), d.EtaDeflection, shownCutUtilisation(d.EtaDeflection),
                QStringLiteral(" > 1,00 !!!!!!"), QString());
    if (d.BearingNotPossible)
        note(d.BearingNotPossibleText);
    // Not an alternative to the note above, unlike in the three other checks, so note and result
    // can stand together. An EtaBearing of exactly 0 stands for no result: it drops this line, the
    // table of supports and, further down, the k,mod for bearing.
    if (d.EtaBearing != 0) {
        const double e = d.EtaBearing;
        if (e > 1)
            w.bold(true);
        // The sign follows the stored value: only exactly 1 prints "= 1,00", while 0.998 prints "<
        // 1,00" whatever the digits before it show.
        w << QStringLiteral("Auflagerpressung:  max.eta = ") + F(shownCutUtilisation(e), "0.00") +
                 (e > 1 ? QStringLiteral(" > 1,00 !!!  (Lager ") : e == 1 ? QStringLiteral(" = 1,00  (Lager ")
                                                                        : QStringLiteral(" < 1,00  (Lager ")) +
                 QString::number(d.BearingGoverningSupport) + QStringLiteral(")");
        if (e > 1)
            w.bold(false);
        w.br(2);
        // Column 1 of the bearing arrays is z and column 2 is y. A beam with y loads gets both
        // directions side by side, one with z loads alone only the first.
        if (yCase || both) {
            w.size(8);
            w.ul(true);
            w << "Lager\tFd,z [kN]\tSigma,c,90_z [N/mm²]\t\tFd,y [kN]\tSigma,c,90_y [N/mm²]";
            w.br();
            w.ul(false);
            for (int i = 1; i <= m.supportCount(); ++i) {
                step([&] {
                    w << F(i, "0");
                    w.tab();
                    cell(w, at(d.BearingForces, i, 1), "0.000", 2);
                    cell(w, at(d.BearingStresses, i, 1), "0.000", 4);
                    cell(w, at(d.BearingForces, i, 2), "0.000", 2);
                    cell(w, at(d.BearingStresses, i, 2), "0.000", 0);
                });
                w.br();
            }
        } else if (zOnly) {
            w.size(8);
            w.ul(true);
            w << "Lager\tFd,z [kN]\tSigma,c,90 [N/mm²]";
            w.br();
            w.ul(false);
            for (int i = 1; i <= m.supportCount(); ++i) {
                step([&] {
                    w << F(i, "0");
                    w.tab();
                    cell(w, at(d.BearingForces, i, 1), "0.000", 2);
                    cell(w, at(d.BearingStresses, i, 1), "0.000", 0);
                });
                w.br();
            }
        }
    }
    w.br();
    // Bending, shear and bearing name their own k,mod, because the load combination that governs
    // can differ from check to check, and with it the duration of the loads.
    w << QStringLiteral("k,mod = ") + F(d.GoverningKmodBending, "0.00") + QStringLiteral(" [-] (Biegung)");
    w.br();
    w << QStringLiteral("k,mod = ") + F(d.GoverningKmodShear, "0.00") + QStringLiteral(" [-] (Schub)");
    if (d.EtaBearing != 0) {
        w.br();
        w << QStringLiteral("k,mod = ") + F(d.GoverningKmodBearing, "0.00") + QStringLiteral(" [-] (Auflagerpressung)");
    }
    w.br();
    if (both) {
        w << QStringLiteral("k,red = ") + F(d.BiaxialBendingFactor, "0.000") + QStringLiteral(" [-]");
        w.br();
    }
    if (m.LateralBucklingCheckOn) {
        w.br();
        w << QStringLiteral("--> Kippbeiwert km = ") + F(d.TiltingFactor, "0.000");
        w.br();
        w << QStringLiteral("--> Kippschlankheitsgrad Lambda,rel = ") + F(d.TiltingSlenderness, "0.000");
        w.br();
    }

    // The sign is dropped to agree with the bars in the labels: a moment of -12.5 is shown as
    // 12.5, with three decimals.
    auto a3 = [](double v) { return F(std::abs(v), "0.000"); };
    auto tail = [&](int combination, bool accidental) {
        // A combination number outside the list leaves the name empty and the text reads "(LFK =
        // )", so the force in front of it is printed all the same.
        const QString name = m.CombinationTexts.inRange(combination) ? m.CombinationTexts(combination) : QString();
        return QStringLiteral(" (LFK = ") + name + QStringLiteral(")") +
               (accidental ? QStringLiteral(" --> außergew. LFK") : QString());
    };
    // Both moment lines use the combination that governs bending and both shear lines the one that
    // governs shear.
    const QString mTail = tail(d.GoverningBendingCombination, d.BendingAccidental);
    const QString vTail = tail(d.GoverningShearCombination, d.ShearAccidental);
    // Begins with the unit, because it is joined directly to the figure of a force; a caller must
    // not add "kN" itself. Side 1 is left of the support and any other value right. Support 2 with
    // side 1 reads "kN an Lager 2, links bei x = " and then the position.
    auto place = [&](int support, int side, double x) {
        return QStringLiteral(" kN an Lager ") + F(support, "0") +
               (side == 1 ? QStringLiteral(", links bei x = ") : QStringLiteral(", rechts bei x = ")) + F(x, "0.000") +
               QStringLiteral(" m");
    };
    // With loads on both axes, a line pairs the largest value of one axis with the value that
    // belongs to it on the other ("zugeh."). The second figure is therefore not the maximum of its
    // own axis; that one stands first in the neighbouring line. The list stays empty if none of
    // the load cases applies, and the block below is then skipped.
    QStringList forces;
    if (both)
        forces << QStringLiteral("|Myd| = ") + a3(d.BendingMyOfMaxMy) + QStringLiteral(" kNm /  |zugeh.Mzd| = ") +
                      a3(d.BendingMzOfMaxMy) + QStringLiteral(" kNm") + mTail
               << QStringLiteral("|Mzd| = ") + a3(d.BendingMzOfMaxMz) + QStringLiteral(" kNm /  |zugeh.Myd| = ") +
                      a3(d.BendingMyOfMaxMz) + QStringLiteral(" kNm") + mTail
               << QStringLiteral("|Vzd| = ") + a3(d.ShearVzOfMaxVz) + QStringLiteral(" kN /  |zugeh.Vyd| = ") +
                      a3(d.ShearVyOfMaxVz) + place(r.ShearCheckSupportVz, r.ShearCheckSideVz, r.ShearCheckPositionVz) + vTail
               << QStringLiteral("|Vyd| = ") + a3(d.ShearVyOfMaxVy) + QStringLiteral(" kN /  |zugeh.Vzd| = ") +
                      a3(d.ShearVzOfMaxVy) + place(r.ShearCheckSupportVy, r.ShearCheckSideVy, r.ShearCheckPositionVy) + vTail;
    else if (zOnly)
        forces << QStringLiteral("|Myd| = ") + a3(d.BendingMyOfMaxMy) + QStringLiteral(" kNm ") + mTail
               << QStringLiteral("|Vzd| = ") + a3(d.ShearVzOfMaxVz) +
                      place(r.ShearCheckSupportVz, r.ShearCheckSideVz, r.ShearCheckPositionVz) + vTail;
    else if (yCase)
        forces << QStringLiteral("|Mzd| = ") + a3(d.BendingMzOfMaxMz) + QStringLiteral(" kNm ") + mTail
               << QStringLiteral("|Vyd| = ") + a3(d.ShearVyOfMaxVy) +
                      place(r.ShearCheckSupportVy, r.ShearCheckSideVy, r.ShearCheckPositionVy) + vTail;
    if (!forces.isEmpty()) {
        w.br();
        for (const QString& f : forces) {
            w << f;
            w.br();
        }
        if (r.ShearWithReducedPointLoad) {
            w << "(Bemessungsquerkraft unter Berücksichtigung abgeminderter Einzellast)";
            w.br();
        }
    }

    if (both || yCase || zOnly) {
        // One set of texts for each load case, so that the output below is written only once. fin,
        // inst and net belong to the spans and the names with a c to the cantilevers; finTail
        // follows the w,fin values and tail the two others. The sets are filled by position, so a
        // new field must be placed alike in all three.
        struct Labels {
            const char *fin, *inst, *net, *finTail, *tail, *cfin, *cinst, *cnet;
        };
        const Labels lb{"ext.w,fin Feld = ", "ext.wQ,inst Feld = ", "ext.(w,fin - wG,inst) Feld = ",
                        " cm (quasi-ständig, zweiachsig)", " cm (resultierend zweiachsig)", "ext.w,fin Kragarm = ",
                        "ext.wQ,inst Kragarm = ", "ext.(w,fin - wG,inst) Kragarm = "};
        const Labels lz{"ext.wz,fin Feld = ", "ext.wQ,z,inst Feld = ", "ext.(w,z,fin - wG,z,inst) Feld = ",
                        " cm (quasi-ständig)", " cm", "ext.w,z,fin Kragarm = ", "ext.wQ,z,inst Kragarm = ",
                        "ext.(wz,fin - wG,z,inst) Kragarm = "};
        const Labels ly{"ext.wy,fin Feld = ", "ext.wQ,y,inst Feld = ", "ext.(w,y,fin - wG,y,inst) Feld = ",
                        " cm (quasi-ständig)", " cm", "ext.w,y,fin Kragarm = ", "ext.wQ,y,inst Kragarm = ",
                        "ext.(wy,fin - wG,y,inst) Kragarm = "};
        const Labels& l = both ? lb : yCase ? ly : lz;
        auto line = [&](const char* label, double v, const char* t) {
            w << QString::fromUtf8(label) + F(v, "0.00") + QString::fromUtf8(t);
            w.br();
        };
        w.br();
        line(l.fin, r.ExtWFinSpan, l.finTail);
        line(l.inst, r.ExtWQInstSpan, l.tail);
        line(l.net, r.ExtWFinMinusWGInstSpan, l.tail);
        w << QStringLiteral("kdef = ") + F(r.DeformationFactor, "0.000");
        w.br();
        // One cantilever is enough: lengths of 0 and 1.2 m print all three lines, 0 and 0 print
        // none.
        if (m.LeftCantileverLength != 0 || m.RightCantileverLength != 0) {
            line(l.cfin, r.ExtWFinCantilever, l.finTail);
            line(l.cinst, r.ExtWQInstCantilever, l.tail);
            line(l.cnet, r.ExtWFinMinusWGInstCantilever, l.tail);
        }
    }
    w.br();
}

// The wording and the figures come ready from fireChapterTexts; only layout and order are decided
// here. Two findings end the chapter early, a beam that burns through and a check that is not
// possible. Both are tested after the introduction, so the reader still sees what the finding
// rests on.
void fireDesign(W& w, const Model& m)
{
    const FireChapterTexts t = fireChapterTexts(m);
    w.ul(true);
    w.size(10);
    w.bold(true);
    w.br();
    w << "Brandbemessung nach DIN 4102-22: ";
    w.ul(false);
    w.br(2);
    w.bold(false);
    // The introduction must hold at least two lines, as these are taken by index. The loop further
    // down prints what follows from index 2 on and does nothing if there is no more.
    w << t.intro[0];
    w.br();
    w << t.intro[1];
    w.br(2);
    for (int k = 2; k < t.intro.size(); ++k) {
        w << t.intro[k];
        w.br();
    }
    if (t.burnsThrough) {
        w.br();
        w << "Keine Brandbemessung möglich, der Balken brennt komplett ab!!";
        return;
    }
    if (!t.notPossible.isEmpty()) {
        w.br();
        w.bold(true);
        w << t.notPossible;
        w.bold(false);
        return;
    }
    for (const QString& s : t.section) {
        w << s;
        w.br();
    }
    w.font(QStringLiteral("Symbol"));
    w.size(12);
    w << "- g";
    w.font(QStringLiteral("Courier New"));
    w.size(10);
    // Fixed text and not the model's MaterialFactor: the fire chapter states 1,00 whatever factor
    // designHeading has printed.
    w << "M = 1,00 [-]";
    w.br(2);
    w.bold(true);
    w << "Nachweise:";
    w.br();
    w.bold(false);
    // Writes no line break; that is left to the code around it. A check that is not shown
    // therefore leaves an empty line, and the parts below keep their distance.
    auto line = [&](const ChapterLine& l, bool shown) {
        if (!shown)
            return;
        if (l.bold)
            w.bold(true);
        w << l.text;
        if (l.bold)
            w.bold(false);
    };
    line(t.bending, t.bendingShown);
    w.br();
    line(t.shear, t.shearShown);
    w.br(2);
    w << t.kfi;
    w.br();
    if (!t.kred.isEmpty()) {
        w << t.kred;
        w.br();
    }
    // Works on a copy of each list, because the empty entries are taken out before printing. A
    // list with nothing left is skipped before its leading break, so it leaves no gap in the
    // report.
    for (QStringList rows : {t.tilting, t.forces}) {
        rows.removeAll(QString());
        if (rows.isEmpty())
            continue;
        w.br();
        for (const QString& s : rows) {
            w << s;
            w.br();
        }
    }
    w.br();
}

void vibrationCheck(W& w, const Model& m)
{
    w.ul(true);
    w.size(10);
    w.bold(true);
    w.br();
    w << "Schwingungsnachweis nach DIN 1052 (2008): ";
    w.ul(false);
    w.br(2);
    w.bold(false);
    for (const QString& s : vibrationIntro()) {
        w << s;
        w.br();
    }
    w.br();
    w.bold(true);
    w << "Nachweis:";
    w.br();
    w.bold(false);
    const ChapterLine r = vibrationResult(m);
    // Bold is taken back after the result, because this can be the last chapter before
    // finishReport, which goes on with the same writer.
    if (r.bold)
        w.bold(true);
    w << r.text;
    if (r.bold)
        w.bold(false);
}

} // namespace

// A chapter is left out if the model has nothing for it: load tables need a count above zero, and
// the fire and vibration chapters need their switches. The others run for any model. The steps are
// separate, so a failure in one chapter still lets the following ones write.
void WriteResultReport(platform::RichTextBox& box, const Model& m)
{
    W w(box);
    box.setLocked(true);
    const bool yLoads = m.LoadsOnBothAxes || m.LoadsOnYOnly;
    step([&] { titleAndProject(w, m); });
    step([&] { systemValues(w, m); });
    step([&] { loads(w, m); });
    // The list of kinds serves both load tables, so a single load of either sort is enough to
    // print it.
    if (m.LoadCount > 0 || m.CantileverLoadCount > 0)
        step([&] { loadKinds(w); });
    if (m.LoadCount > 0)
        step([&] { loadTable(w, m, m.LoadTable, m.LoadCount, false); });
    if (m.CantileverLoadCount > 0)
        step([&] { loadTable(w, m, m.CantileverLoadTable, m.CantileverLoadCount, true); });
    step([&] { spanForces(w, m, yLoads); });
    step([&] { supportForces(w, m, yLoads); });
    // The table's heading speaks of g, s and w as full load in z, and the conditions match it:
    // snow or wind present, no imposed or other loads, z only, and snow and wind not set span by
    // span.
    if (!m.HasImposedOrOtherLoads && (m.HasSnowLoads || m.HasWindLoads) && m.LoadsOnZOnly && !m.SnowWindPerSpan)
        step([&] { zeroPoints(w, m); });
    step([&] { designHeading(w, m); });
    step([&] { designParameters(w, m); });
    step([&] { reportChecks(w, m); });
    if (m.FireDesign)
        step([&] { fireDesign(w, m); });
    if (m.VibrationCheck)
        step([&] { vibrationCheck(w, m); });
    // Runs outside a step, so an exception from here reaches the caller instead of being swallowed
    // like one from a chapter.
    beams::finishReport(w, m.AdditionalRemarkLines, m.AdditionalRemarkLineCount);
}

// The callback holds a reference to the model and not a copy. The model must therefore outlive the
// window, and a call writes the values the model has at that moment.
Form23::Form23(const Model& m, PictureSource picture)
    : common::ResultViewWindow([&m](platform::RichTextBox& box) { WriteResultReport(box, m); }, std::move(picture),
                               15270, 11145)
{
    setObjectName(QStringLiteral("Form23"));
    placeControls({120, 120, 15015, 10455, 10680, {12600, 13560, 14160, 14760}});
    useCourierBase();
    saveOverAnExistingFileOnly();
    useArrowOverButtons();
}

} // namespace timberbeam
