/*
 * Prints the design chapter of a beam or plate calculation, from materials and options through
 * bending, anchorage, shear, joint and flange steel to crack widths. PrintDesign runs the sections
 * in page order; each reads the model and the design results from the BeamPrintout and draws on
 * its canvas. The sections share two heights: PrintLineY is the running position on the page,
 * DiagramTopY the top of the next text or table. sectionStart sets the second from the first, so a
 * section has to leave PrintLineY below its last output. Results that a stopped design or an
 * unusable depth makes meaningless are replaced by a mark, with a footnote below.
 */
#include "programs/rcbeam/print/chapters.h"

#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/shear.h"

#include "platform/ui/canvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace rcbeam {

namespace {

using Cells = std::vector<std::pair<double, QString>>;

// A section start: a new page at the threshold (strict: above it), the
// frame on a page that has none yet; leaves pen 1 and the top at PrintLineY.
void sectionStart(BeamPrintout& p, double threshold, bool strict = false)
{
    // With a threshold of 240, a cursor at exactly 240 starts a new page in the normal form but
    // stays on the page in the strict form; at 240.1 both break.
    if (strict ? p.PrintLineY > threshold : p.PrintLineY >= threshold)
        p.finishPage();
    // A PrintLineY of 0 stands for a page without a frame. The test has to come after the possible
    // page break, so that a page begun by the line above gets its frame and starts at BodyTop too.
    if (p.PrintLineY == 0) {
        p.PrintPageFrame();
        p.PrintLineY = BeamPrintout::BodyTop;
    }
    p.DiagramTopY = p.PrintLineY;
    p.c.setDrawWidth(1);
    setFont(p.c, 12);
}

TableLayout table(std::vector<double> edges, double size, const QString& continuation)
{
    // The layout shared by the ruled tables of this chapter. Rows may run down to 264, the same
    // height at which printFootnote moves to a new page, so the two numbers belong together. The
    // continuation title is set in 12 pt, while the text after it returns to the size of the
    // table.
    TableLayout t;
    t.edges = std::move(edges);
    t.fontSize = size;
    t.rowLimit = 264;
    t.continuation = continuation;
    t.continuationSize = 12;
    t.continuationFontSize = size;
    return t;
}

// Section type 1 is the beam, whose steel is a total area; for the other types the steel is given
// per metre, and the heads have to say so.
QString unit(const Model& m) { return m.SectionType == 1 ? QStringLiteral(" [cm²]") : QStringLiteral(" [cm²/m]"); }

// The maximum of two values that may be missing: with one missing the other is returned, and only
// with both missing is the result empty. A support beside a member without a value therefore still
// shows its neighbour's.
std::optional<double> larger(std::optional<double> a, std::optional<double> b)
{
    if (a && b)
        return std::max(*a, *b);
    return a ? a : b;
}

// Whether the design moment at a beam end is not zero (either line).
bool endMoment(const BeamPrintout& p, int point, int member)
{
    // The moment line numbers its members differently from the minimum steel: the callers ask for
    // member 3 at the first support and n + 2 at the last, so span i is member i + 2 here, while
    // MemberMinimumSteel has it at i. Point 0 is the left end of a member and point 500 the right
    // end. Moments up to 0.001 count as zero.
    const auto& e = p.a.run.envelopes.DesignMomentLine;
    for (int line = 1; line <= 2; ++line)
        if (std::abs(valueOr0(e, point, line, member)) > 0.001)
            return true;
    return false;
}

QString supportMinimumSteel(const BeamPrintout& p, int i)
{
    // A support takes the larger minimum steel of the two members that meet there. Spans are
    // stored at 1 to n, the left cantilever at n + 1 and the right one at n + 2. With three spans
    // and both cantilevers, support 1 compares members 1 and 4, support 2 members 1 and 2, and
    // support 4 members 3 and 5.
    const Model& m = p.m;
    const auto& ms = p.d.MemberMinimumSteel;
    if (!m.MinimumReinforcement)
        return QStringLiteral("nicht ermittelt");
    const int n = m.SpanCount;
    if (i == 1) {
        if (m.LeftCantileverLength > 0)
            return F(larger(at(ms, 1), at(ms, n + 1)), "0.00");
        // An end support without a cantilever needs minimum steel only where it carries a moment.
        // The empty text otherwise returned matters to supportBending, which leaves an empty cell
        // unmarked.
        return endMoment(p, 0, 3) ? F(at(ms, 1), "0.00") : QString();
    }
    if (i == n + 1) {
        if (m.RightCantileverLength > 0)
            return F(larger(at(ms, n), at(ms, n + 2)), "0.00");
        return endMoment(p, 500, n + 2) ? F(at(ms, n), "0.00") : QString();
    }
    return F(larger(at(ms, i - 1), at(ms, i)), "0.00");
}

void materialsAndNotes(BeamPrintout& p)
{
    // This section has no sectionStart of its own and begins at the DiagramTopY that PrintDesign
    // left under the chapter heading. It works with a local y and hands back PrintLineY alone; the
    // sectionStart of the next section brings DiagramTopY level again.
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    double y = p.DiagramTopY;
    setFont(c, 12);
    // The model's own list of names comes first; a class number outside its range falls back to
    // the built-in name.
    printAt(c, 20, y, QStringLiteral("Beton : ") + (m.ConcreteClassNames.inRange(m.ConcreteClass)
                                                           ? m.ConcreteClassNames(m.ConcreteClass)
                                                           : concreteClassName(m.ConcreteClass)));
    y += 6;
    printAt(c, 20, y, QStringLiteral("Betonstahl : Bst 500 (A,B)"));
    y += 6;
    printAt(c, 20, y,
            QStringLiteral("d1 = ") + F(m.AxisDistanceD1, "0.00") + QStringLiteral(" cm (Achsabstand Bewehrung unten)") +
                QStringLiteral(" --> Betondeckung c,vl,unten = ") + F(m.ConcreteCoverBottom, "0.0") +
                QStringLiteral(" cm"));
    y += 6;
    printAt(c, 20, y,
            QStringLiteral("d2 = ") + F(m.AxisDistanceD2, "0.00") + QStringLiteral(" cm (Achsabstand Bewehrung oben)") +
                QStringLiteral(" --> Betondeckung c,vl,oben = ") + F(m.ConcreteCoverTop, "0.0") + QStringLiteral(" cm"));

    const QImage tick = tickBox();
    // Prints one ticked line and moves down before it, not after it. An option that is off uses no
    // height, so the list closes up without gaps. With the x/d note and the staggering note alone,
    // and the first text at height T, the d2 line is at T + 18, the notes are at T + 28 and T +
    // 33, and PrintLineY ends at T + 43.
    auto note = [&](bool on, double stepMm, const QString& text) {
        if (!on)
            return;
        y += stepMm;
        c.PaintPicture(tick, 20, y + 1, 3, 3);
        setFont(c, 12);
        printAt(c, 28, y, text);
    };
    const bool snow23 = m.SnowExceptional23 != 0, snowOnly = m.SnowExceptionalOnly != 0;
    note(m.ConcreteClass <= 9, 10, QStringLiteral("Grenze x/d <= 0.45 eingehalten (Biegung)"));
    note(m.MomentRounding != 0, 7, QStringLiteral("Stützmomente mit Ausrundung gerechnet"));
    note(m.FaceMoments != 0, 5, QStringLiteral("Stützmomente am Anschnitt ermittelt (Mindestmomente berücksichtigt)"));
    // This note is printed in every run, since both states of the option have a text; the list of
    // ticks is therefore never empty.
    note(true, 5,
         m.StaggerSpanReinforcement != 0 ? QStringLiteral("Längsbewehrung gestaffelt")
                                         : QStringLiteral("Längsbewehrung nicht gestaffelt"));
    note(m.MinimumReinforcement, 5, QStringLiteral("Mindestbewehrung berücksichtigt"));
    note(m.PrecastGammaC != 0, 5, QStringLiteral("Gamma,M für Beton wird mit 1,35 angesetzt (Fertigteil)"));
    note(m.FixedStrutAngle, 5, QStringLiteral("Theta konstant mit ") + F(m.StrutAngle, "0.0") + QStringLiteral("° gesetzt"));
    note(snow23, 5,
         QStringLiteral("Schneelasten werden zusätzlich 2,3-fach in außergew. LFK erfasst (DIN 1055-100)!"));
    note(snowOnly, 5,
         QStringLiteral("Schneelasten werden ausschließlich 1,0-fach in außergew. LFK erfasst (DIN 1055-100)!"));
    note(snow23 || snowOnly, 5, QStringLiteral("Gamma,c = 1,30 und Gamma,s = 1,00 bei außergewöhnlicher LFK"));
    y += 10;
    p.PrintLineY = y;
}

void supportBending(BeamPrintout& p)
{
    const Model& m = p.m;
    const DesignResults& d = p.d;
    sectionStart(p, 220);
    heading(p.c, p.DiagramTopY, QStringLiteral("Biegebewehrung Stützen: "));
    p.PrintLineY += 7;
    p.DiagramTopY = p.PrintLineY;
    // A plate's steel after a stop is never turned into values per metre.
    if (m.SectionType != 1 && PrintGeometryStopNote(p))
        return;
    RuledTable t(p, table({20, 35, 70, 105, 140, 175}, 10, QStringLiteral("Fortsetzung Bewehrung Stützen :")));
    t.header(p.DiagramTopY, {{22, QStringLiteral("Stütze")},
                             {37, QStringLiteral("erf.As oben") + unit(m)},
                             {72, QStringLiteral("erf.As unten") + unit(m)},
                             {108, QStringLiteral("min.As") + unit(m)},
                             {143, QStringLiteral("|Mbem| [kNm]")}});
    const QString mark = GeometryStopMark();
    const int last = m.SpanCount + 1;
    // After a stop the footnote is due whatever the rows hold, so the flag starts as set; without
    // a stop only a marked minimum steel sets it.
    bool marked = d.DesignAborted == 1;
    for (int i = 1; i <= last; ++i) {
        const bool stopped = SupportBendingStopped(m, d, i);
        QString moment = F(at(d.SupportDesignMoments, i), "0.00");
        // The asterisk ties the moment to the line under the table about the minimum moment. It is
        // part of the moment text, so it disappears together with the number when the cell shows
        // the mark instead.
        if (valueOr0(d.MinimumSupportMomentGoverns, i) != 0)
            moment += QStringLiteral(" *)");
        QString minimum = supportMinimumSteel(p, i);
        // Every member is designed before any support, so the minimum steel
        // stands after a stop; in any run it has no meaning where it was
        // formed on no usable depth.
        if (m.MinimumReinforcement && !minimum.isEmpty() && SupportMinimumSteelOnShallowDepth(m, d, i)) {
            minimum = mark;
            marked = true;
        }
        t.row({{24, F(i, "0")},
               {40, stopped ? mark : F(at(d.SupportRequiredSteel, i, 1), "0.00")},
               {75, stopped ? mark : F(at(d.SupportRequiredSteel, i, 2), "0.00")},
               {110, minimum},
               {144, SupportDesignMomentStopped(m, d, i) ? mark : moment}},
              i == last);
    }
    // The text below starts one row height under the position the table left, to keep it clear of
    // the last row.
    p.PrintLineY += t.rowHeight();
    setFont(p.c, 10);
    printAt(p.c, 20, p.PrintLineY, QStringLiteral("*) Mindestmoment nach DIN 1045-1"));
    setFont(p.c, 12);
    p.PrintLineY += 10;
    p.DiagramTopY = p.PrintLineY;
    if (marked)
        PrintGeometryStopFootnote(p);
}

void spanBending(BeamPrintout& p)
{
    const Model& m = p.m;
    const DesignResults& d = p.d;
    // The strict form lets this section still start at exactly 240, where supportBending would
    // already have turned the page at 220.
    sectionStart(p, 240, true);
    heading(p.c, p.DiagramTopY, QStringLiteral("Biegebewehrung Felder :"));
    p.DiagramTopY += 7;
    // A plate's steel after a stop is never turned into values per metre.
    if (m.SectionType != 1 && PrintGeometryStopNote(p)) {
        // The tenth-point table is asked for separately from the span table, so it is still
        // printed when the stop message has replaced the latter.
        if (p.opt.PrintTenthPointSteel != 0)
            PrintBendingSteelTenthPoints(p);
        return;
    }
    // After a stop a beam's span maxima miss their final forming, which
    // a maximum only needs beside a support with steel in its layer; the
    // minimum steel of every member stands.
    const bool stopped = d.DesignAborted == 1;
    const QString mark = GeometryStopMark();
    RuledTable t(p, table({20, 45, 80, 115, 150}, 10, QStringLiteral("Fortsetzung Feldbewehrung :")));
    t.header(p.DiagramTopY, {{23, QStringLiteral("    Feld")},
                             {48, QStringLiteral("erf.As oben") + unit(m)},
                             {82, QStringLiteral("erf.As unten") + unit(m)},
                             {118, QStringLiteral("min.As") + unit(m)}});
    bool marked = stopped;
    for (int i = 1; i <= m.SpanCount; ++i) {
        // A minimum formed on a shallow depth counts only if minimum reinforcement is asked for;
        // otherwise its column reads "nicht ermittelt" and there is no mark to explain. Once set,
        // the flag stays set for the remaining spans.
        marked = marked || (m.MinimumReinforcement && MemberMinimumSteelOnShallowDepth(d, i));
        t.row({{30, F(i, "0")},
               {55, SpanSteelMaximumStopped(m, d, i, 1) ? mark : F(SpanSteelMaximumShown(d, i, 1), "0.00")},
               {90, SpanSteelMaximumStopped(m, d, i, 2) ? mark : F(SpanSteelMaximumShown(d, i, 2), "0.00")},
               {119, !m.MinimumReinforcement          ? QStringLiteral("nicht ermittelt")
                     : MemberMinimumSteelOnShallowDepth(d, i) ? mark
                                                       : F(at(d.MemberMinimumSteel, i), "0.00")}},
              i == m.SpanCount);
    }
    p.PrintLineY += 8;
    p.DiagramTopY = p.PrintLineY;
    if (marked)
        PrintGeometryStopFootnote(p);
    if (p.opt.PrintTenthPointSteel != 0)
        PrintBendingSteelTenthPoints(p);
}

void anchorage(BeamPrintout& p)
{
    const Model& m = p.m;
    // The section deals with end supports that have no cantilever beyond them. With a cantilever
    // on both sides there is none, and not even the heading is printed.
    if (m.LeftCantileverLength != 0 && m.RightCantileverLength != 0)
        return;
    sectionStart(p, 250, true);
    double y = p.DiagramTopY;
    heading(p.c, y, QStringLiteral("Bewehrung am Endauflager:"));
    setFont(p.c, 10);
    y += 5;
    // The anchorage takes a quarter of the span's bending steel, so after a
    // stop it stands where the end span's bottom maximum is final.
    p.DiagramTopY = y;
    // End 1 depends on the first span and end 2 on the last one. With a single span both ends look
    // at the same bottom steel, so they are shown or hidden together.
    auto stale = [&](int end) { return SpanBottomSteelStopped(m, p.d, end == 1 ? 1 : m.SpanCount); };
    const bool leftShown = m.LeftCantileverLength == 0 && !stale(1), rightShown = m.RightCantileverLength == 0 && !stale(2);
    // The message replaces the section only if no end has a value to show, which includes a beam
    // with a cantilever on one side and an outdated value on the other. The stop note has to be
    // tested last, as it prints at once when it applies. If one end is still good, both lines are
    // printed and the outdated one carries the mark.
    if (!leftShown && !rightShown && PrintGeometryStopNote(p))
        return;
    const QString u = m.SectionType == 1 ? QStringLiteral(" cm²") : QStringLiteral(" cm²/m");
    bool marked = false;
    // Called only for an end without a cantilever, so hidden can here only mean an outdated value.
    // The unit is left off behind the mark. With both ends printed from height y, the lines stand
    // at y and y + 4, and the section ends at y + 12.
    auto line = [&](const QString& text, int end) {
        const bool hidden = end == 1 ? !leftShown : !rightShown;
        marked = marked || hidden;
        printAt(p.c, 20, y, text + (hidden ? GeometryStopMark() : F(at(p.d.EndAnchorageSteel, end), "0.00") + u));
        y += 4;
    };
    if (m.LeftCantileverLength == 0)
        line(QStringLiteral("Erforderliche Bewehrung für Verankerung am linken Endauflager = "), 1);
    if (m.RightCantileverLength == 0)
        line(QStringLiteral("Erforderliche Bewehrung für Verankerung am rechten Endauflager = "), 2);
    y += 4;
    p.PrintLineY = y;
    p.DiagramTopY = y;
    if (marked)
        PrintGeometryStopFootnote(p);
}

// The 6-pt shear-design tables: ten columns of 20 mm, no heading.
void shearDesignTable(BeamPrintout& p, const std::vector<QString>& heads, const std::vector<double>& cellX,
                      const std::function<std::vector<QString>(int)>& values)
{
    sectionStart(p, 250);
    setFont(p.c, 6);
    RuledTable t(p, table({20, 40, 60, 80, 100, 120, 140, 160, 180, 197}, 6,
                          QStringLiteral("Fortsetzung Querkraftbemessung :")));
    // One position for each possible head: heads may hold nine entries at most, as the array is
    // read without a check. In the same way cellX needs at least as many positions as values
    // returns texts. The support number has its own place at 29 and is not part of either.
    const double headX[] = {26, 41, 61, 81, 101, 121, 141, 161, 181};
    Cells h;
    for (std::size_t k = 0; k < heads.size(); ++k)
        h.push_back({headX[k], heads[k]});
    t.header(p.DiagramTopY, h);
    const int last = p.m.SpanCount + 1;
    for (int i = 1; i <= last; ++i) {
        Cells cells{{29, F(i, "0")}};
        const auto v = values(i);
        for (std::size_t k = 0; k < v.size(); ++k)
            cells.push_back({cellX[k], v[k]});
        t.row(cells, i == last);
    }
    p.PrintLineY += 10;
    p.DiagramTopY = p.PrintLineY;
}

void shear(BeamPrintout& p)
{
    const Model& m = p.m;
    const DesignResults& d = p.d;
    const int n = m.SpanCount;
    sectionStart(p, 240);
    heading(p.c, p.DiagramTopY,
            QStringLiteral("Querkraftbewehrung: (VRd,ct,min wird angesetzt, ggfs. gewählte Bewehrung wird angesetzt)"));
    p.PrintLineY += 7;
    p.DiagramTopY = p.PrintLineY;
    // VRd,ct, and with it whether and how much shear steel is needed, takes
    // the bending steel. VRd,max, the strut and the utilisation take the
    // member's own lever arm, the strut angle unless it is fixed: they carry
    // the mark where that is not above zero (VRd,max and the strut where it
    // is below, their values at zero being those of a section without one),
    // as does asq there where links are needed, and print elsewhere, as do
    // the shear forces and the minimum shear steel.
    const bool stopped = PrintGeometryStopNote(p);
    const bool anySteelMarked = AnyShearSteelWithoutLeverArm(m, d);
    // No links needed is no result where a sound VRd,ct could have needed
    // them: the tables stand with their marks.
    const bool anyShallow = !stopped && ShearSteelCouldBeNeededOnShallowMinimum(m, d);
    // The short sentence replaces all the tables only if nothing is open: no stop, no steel
    // required, no place without a lever arm and no doubtful minimum that could hide a need for
    // links. Leaving out one of these tests would print "no shear reinforcement" where the result
    // is in fact unknown.
    if (!stopped && !d.ShearSteelRequired && !ShearSteelWithoutLeverArmAnywhere(d) && !anyShallow) {
        setFont(p.c, 12);
        const QString text =
            m.SectionType == 2
                ? QStringLiteral("Keine Querkraftbewehrung erforderlich ! (VRd,ct = ")
                      + (d.PlateShearCapacityCtShallow ? GeometryStopMark() : F(d.PlateShearCapacityCt, "0.000"))
                      + QStringLiteral(" kN/m > Ved = ") + F(d.PlateMaxShear, "0.000") + QStringLiteral(" kN/m)")
                : QStringLiteral("Keine Querkraftbewehrung erforderlich ! (max.erf.Mindestbewehrung = ") +
                      F(d.MaxMinimumShearSteel, "0.00") + QStringLiteral(" cm²/m)");
        printAt(p.c, 20, p.DiagramTopY, text);
        p.PrintLineY = p.DiagramTopY + 15;
        p.DiagramTopY = p.PrintLineY;
        // A plate's largest VRd,ct formed on a minimum of no meaning.
        if (m.SectionType == 2 && d.PlateShearCapacityCtShallow)
            PrintGeometryStopFootnote(p);
        // Leaves before the tenth-point shear steel as well, so the option for that table has an
        // effect only when the support tables are printed.
        return;
    }
    const QString mark = GeometryStopMark();
    auto struts = [&](int k, int side) { return StrutCapacityWithoutLeverArm(m, k, side); };
    // Three separate reasons to withhold a steel value: the stopped design, a missing lever arm,
    // and a capacity that rests on a doubtful minimum. They lead to two different footnotes, so
    // each of the latter two has its own query after the table.
    auto steel = [&](int k, int side) {
        return stopped || ShearSteelWithoutLeverArm(m, d, k, side) || SupportShearSteelCouldExceed(m, d, k, side);
    };
    const bool anyStrutMarked = AnyStrutCapacityWithoutLeverArm(m);
    // A stop explains all the marks at once and therefore takes precedence, printing its footnote
    // even if marked is false. The lever arm text appears only in a run that was not stopped.
    auto footnote = [&](bool marked) {
        if (stopped)
            PrintGeometryStopFootnote(p);
        else if (marked)
            PrintLeverArmFootnote(p);
    };
    const auto& ms = d.MemberMinimumShearSteel;
    RuledTable t(p, table({20, 40, 70, 100, 130, 160}, 8, QStringLiteral("Fortsetzung Querkraftbewehrung :")));
    t.header(p.DiagramTopY, {{23, QStringLiteral("   Stütze")},
                             {41, QStringLiteral("asq-links [cm²/m]")},
                             {71, QStringLiteral("asq-rechts [cm²/m]")},
                             {100.5, QStringLiteral("min.asq-links [cm²/m]")},
                             {130.5, QStringLiteral("min.asq-rechts [cm²/m]")}});
    for (int i = 1; i <= n + 1; ++i) {
        // Picks the members on the two sides of a support; the cantilevers follow the spans at n +
        // 1 and n + 2. With two spans, support 1 has members 3 and 1, support 2 has 1 and 2, and
        // support 3 has 2 and 4.
        const int left = i == 1 ? n + 1 : i - 1;
        const int right = i == n + 1 ? n + 2 : i;
        const QString off = QStringLiteral("nicht ermittelt");
        t.row({{28, F(i, "0")},
               {50, steel(i, 1) ? mark : F(at(d.SupportShearSteel, i, 1), "0.00")},
               {80, steel(i, 2) ? mark : F(at(d.SupportShearSteel, i, 2), "0.00")},
               {107, m.MinimumReinforcement ? F(at(ms, left), "0.00") : off},
               {137, m.MinimumReinforcement ? F(at(ms, right), "0.00") : off}},
              i == n + 1);
    }
    p.PrintLineY += 10;
    p.DiagramTopY = p.PrintLineY;
    footnote(anySteelMarked);
    // Without a stop the footnote above may have explained the missing lever arm only, so the
    // doubtful minimum needs its own text. The test for a stop keeps the same footnote from being
    // printed twice.
    if (!stopped && AnySupportShearSteelCouldExceed(m, d))
        PrintGeometryStopFootnote(p);

    shearDesignTable(p,
                     {QStringLiteral("Stütze"), QStringLiteral("Ved [kN]-links"), QStringLiteral("Ved [kN]-rechts"),
                      QStringLiteral("Ved,red [kN]-links"), QStringLiteral("Ved,red [kN]-rechts"),
                      QStringLiteral("VRd,ct [kN]-links"), QStringLiteral("VRd,ct [kN]-rechts"),
                      QStringLiteral("VRd,max [kN]-li."), QStringLiteral("VRd,max [kN]-re.")},
                     {45, 65, 85, 105, 125, 145, 165, 185}, [&](int i) {
                         std::vector<QString> v;
                         // Four arrays times two sides give eight texts in the order of the heads,
                         // left before right. Changing the order of the arrays means changing the
                         // heads too.
                         for (const auto* a : {&d.SupportFaceShear, &d.SupportReducedShear,
                                               &d.SupportShearCapacityCt, &d.SupportShearCapacityMax})
                             for (int side = 1; side <= 2; ++side) {
                                 // The array's address decides which rule applies: VRd,ct is
                                 // withheld after a stop or on a doubtful minimum, VRd,max where
                                 // the strut has no lever arm. The two shear forces match neither
                                 // case and are printed in every run.
                                 const bool marked = a == &d.SupportShearCapacityCt
                                     ? stopped || ShearCapacityCtOnShallowMinimum(d, i, side)
                                     : a == &d.SupportShearCapacityMax && struts(i, side);
                                 v.push_back(marked ? mark : F(at(*a, i, side), "0.00"));
                             }
                         return v;
                     });
    footnote(anyStrutMarked);
    if (!stopped && AnyShearCapacityCtOnShallowMinimum(m, d))
        PrintGeometryStopFootnote(p);
    shearDesignTable(
        p,
        {QStringLiteral("Stütze"), QStringLiteral("Theta [°]-links"), QStringLiteral("Theta [°]-rechts"),
         QStringLiteral("cot(Theta)-links"), QStringLiteral("cot(Theta)-rechts"), QStringLiteral("VEd/VRd,max-li."),
         QStringLiteral("zul.e [cm]-li."), QStringLiteral("VEd/VRd,max-re."), QStringLiteral("zul.e [cm]-re.")},
        {47, 67, 87, 107, 125, 145, 165, 185}, [&](int i) {
            auto cell = [&](const auto& a, int side, const char* f) {
                return StrutUtilisationWithoutLeverArm(m, d, i, side) ? mark : F(at(a, i, side), f);
            };
            auto angle = [&](const auto& a, int side) {
                return StrutAngleWithoutLeverArm(m, d, i, side) ? mark : F(at(a, i, side), "0.0");
            };
            // The last four columns go by side, utilisation and spacing on the left and then both
            // on the right, whereas angle and cotangent go by quantity. The sequence has to match
            // the heads given above. The angle columns also have a test of their own, so a row may
            // show an angle beside a marked utilisation.
            return std::vector<QString>{
                angle(d.SupportStrutAngle, 1),               angle(d.SupportStrutAngle, 2),
                angle(d.SupportStrutCot, 1),                 angle(d.SupportStrutCot, 2),
                cell(d.SupportShearUtilisation, 1, "0.000"), cell(d.SupportMaxLinkSpacing, 1, "0.0"),
                cell(d.SupportShearUtilisation, 2, "0.000"), cell(d.SupportMaxLinkSpacing, 2, "0.0")};
        });
    // Two kinds of mark can occur in this table, and one footnote serves both. After a stop
    // footnote() picks the general text, but even then only if a cell here is marked.
    if (AnyStrutAngleWithoutLeverArm(m, d) || AnyStrutUtilisationWithoutLeverArm(m, d))
        footnote(true);
    if (p.opt.PrintTenthPointSteel != 0)
        PrintShearSteelTenthPoints(p);
}

void joint(BeamPrintout& p)
{
    const Model& m = p.m;
    const DesignResults& d = p.d;
    if (m.CheckJoint == 0 || !d.JointCheckApplies)
        return;
    const int n = m.SpanCount;
    const bool beam = m.SectionType == 1;
    sectionStart(p, 230);
    heading(p.c, p.DiagramTopY, QStringLiteral("Fugenbewehrung :"));
    p.PrintLineY += 7;
    p.DiagramTopY = p.PrintLineY;
    setFont(p.c, 10);
    double y = p.DiagramTopY;
    // A beam states the width of its joint, a plate the inclination and yield strength of its
    // joint steel. The plate's block is one line longer, hence the running y.
    if (beam) {
        printAt(p.c, 20, y, QStringLiteral("Breite der Verbundfuge bF = ") + F(m.JointWidth, "0.0") + QStringLiteral(" cm"));
        y += 5;
    } else {
        printAt(p.c, 20, y,
                QStringLiteral("Neigung der Fugenbewehrung alpha = ") + F(m.JointReinforcementAngle, "0.0") +
                    QStringLiteral(" °"));
        y += 5;
        printAt(p.c, 20, y,
                QStringLiteral("Streckgrenze der Fugenbewehrung fyk = ") + F(m.JointSteelYieldStrength, "0.00") +
                    QStringLiteral(" N/mm²"));
        y += 5;
    }
    static const char* const surfaces[] = {"sehr glatt", "glatt", "rauh", "verzahnt"};
    // The roughness runs from 1 to 4 and the array from 0, so 3 gives "rauh". A value outside the
    // range prints no line and must not reach the array; the space for the line is used all the
    // same.
    if (m.JointRoughness >= 1 && m.JointRoughness <= 4)
        printAt(p.c, 20, y,
                QStringLiteral("Fugenausbildung = ") + QString::fromUtf8(surfaces[m.JointRoughness - 1]) +
                    QStringLiteral("     Mue = ") + F(d.JointMu, "0.00") + QStringLiteral(" [-]     Nue = ") +
                    F(d.JointNu, "0.00") + QStringLiteral(" [-]    cj = ") + F(d.JointCj, "0.00") +
                    QStringLiteral(" [-]"));
    y += 6;
    p.PrintLineY = y;
    p.DiagramTopY = y;
    // Without required steel the joint data above still stand, and one sentence takes the place of
    // the table. Both heights are moved on before leaving, as after the table.
    if (!d.JointSteelRequired) {
        setFont(p.c, 10);
        printAt(p.c, 20, y, QStringLiteral("Keine Fugenbewehrung erforderlich ! "));
        p.PrintLineY = y + 10;
        p.DiagramTopY = p.PrintLineY;
        return;
    }
    const QString per = beam ? QStringLiteral("m]") : QStringLiteral("m²]");
    RuledTable t(p, table({20, 40, 60, 80, 100, 120, 140, 160}, 6, QStringLiteral("Fortsetzung Fugenbewehrung:")));
    t.header(p.DiagramTopY, {{26, QStringLiteral("Stütze")},
                             {41, QStringLiteral("ved [kN/") + per + QStringLiteral("-li/re")},
                             {61, QStringLiteral("ved,red [kN/") + per + QStringLiteral("-li/re")},
                             {81, QStringLiteral("vRd,ct [kN/") + per},
                             {101, QStringLiteral("vRdj,max [kN/") + per},
                             {121, QStringLiteral("as,F links [cm²/") + per},
                             {141, QStringLiteral("as,F rechts [cm²/") + per}});
    auto flagged = [](const Array<std::int16_t, 1>& a, int i) { return valueOr0(a, i) != 0; };
    for (int i = 1; i <= n + 1; ++i) {
        const bool last = i == n + 1;
        // The two capacities have one column each, not one per side. They are taken from the right
        // of the support, except at the last one, where the left side is used.
        const int side = last ? 1 : 2;
        // Whether a side shows steel depends on the member lying there: at the outer sides
        // cantilever 1 or 2, otherwise span i - 1 on the left and span i on the right. A side
        // whose member is not flagged gets dashes, so that a zero is not mistaken for a result.
        const bool leftOn = i == 1 ? flagged(d.CantileverHasFlange, 1) : flagged(d.SpanHasFlange, i - 1);
        const bool rightOn = last ? flagged(d.CantileverHasFlange, 2) : flagged(d.SpanHasFlange, i);
        const QString none = QStringLiteral("---");
        t.row({{29, F(i, "0")},
               {41, F(at(d.JointShearFlowAtFace, i, 1), "0.00") + QStringLiteral(" / ") +
                        F(at(d.JointShearFlowAtFace, i, 2), "0.00")},
               {61, F(at(d.JointShearFlowDesign, i, 1), "0.00") + QStringLiteral(" / ") +
                        F(at(d.JointShearFlowDesign, i, 2), "0.00")},
               {81, F(at(d.JointCapacityConcrete, i, side), "0.00")},
               {101, F(at(d.JointCapacityStrut, i, side), "0.00")},
               {121, leftOn ? F(at(d.JointSteelAtSupports, i, 1), "0.00") : none},
               {141, rightOn ? F(at(d.JointSteelAtSupports, i, 2), "0.00") : none}},
              last);
    }
    p.PrintLineY += 10;
    p.DiagramTopY = p.PrintLineY;
}

void flangeShear(BeamPrintout& p)
{
    const Model& m = p.m;
    const DesignResults& d = p.d;
    if (!m.HasTSection || m.CheckFlangeShear == 0)
        return;
    sectionStart(p, 240);
    heading(p.c, p.DiagramTopY, QStringLiteral("Schulterschubbewehrung :"));
    p.PrintLineY += 7;
    p.DiagramTopY = p.PrintLineY;
    RuledTable t(p, table({20, 38, 56, 74, 92, 110, 128, 146, 164, 182, 200}, 6,
                          QStringLiteral("Fortsetzung Schulterschub:")));
    t.header(p.DiagramTopY,
             {{22, QStringLiteral("Feld")}, {39, QStringLiteral("xA-Abschnitt [m]")},
              {57, QStringLiteral("xE-Abschnitt [m]")}, {75, QStringLiteral("Md,A [kNm]")},
              {93, QStringLiteral("Md,E [kNm]")}, {111, QStringLiteral("av [m]")}, {129, QStringLiteral("b,eff [cm]")},
              {147, QStringLiteral("DeltaFd [kN]")}, {165, QStringLiteral("VRd,max [kN]")},
              {183, QStringLiteral("as,w [cm²/m]")}});
    // The spans to print are collected first because the table must be told which row is its last.
    // With spans 1 and 3 checked at four sections each, total is 8, and row 8 closes the table
    // even though span 2 is skipped.
    std::vector<int> spans;
    for (int i = 1; i <= m.SpanCount; ++i)
        if (valueOr0(d.SpanFlangeShearChecked, i) != 0)
            spans.push_back(i);
    const int sections = m.FlangeShearSectionCount;
    const int total = int(spans.size()) * sections;
    int row = 0;
    const auto& T = d.FlangeShearTable;
    for (int i : spans)
        for (int k = 1; k <= sections; ++k) {
            ++row;
            auto v = [&](int col, const char* f) { return F(at(T, i, k, col), f); };
            Cells cells{{22, F(i, "0")}, {39, v(2, "0.000")}, {57, v(3, "0.000")}, {75, v(4, "0.00")},
                        {93, v(5, "0.00")}, {111, v(6, "0.000")}, {129, v(7, "0.0")}};
            // The value 1000000 in column 10 is no steel area but a flag for a section without
            // compression in the flange. The text then replaces columns 8 to 10, so the flag
            // itself never appears on paper.
            if (valueOr0(T, i, k, 10) == 1000000)
                cells.insert(cells.end(), {{147, QStringLiteral("kein Druck")}, {165, QStringLiteral("---")},
                                           {185, QStringLiteral("---")}});
            else
                cells.insert(cells.end(), {{147, v(8, "0.00")}, {165, v(9, "0.00")}, {185, v(10, "0.0")}});
            t.row(cells, row == total);
        }
    p.PrintLineY += 10;
    p.DiagramTopY = p.PrintLineY;
}

// The moments stand; the cells of a row whose steel was not formed after a
// stopped bending design, or rests on a minimum of no meaning, carry the mark.
void crackTable(BeamPrintout& p, const QString& first, int rows, const Array<double, 1>& moment,
                const Array<double, 1>& stress, const std::function<std::optional<double>(int)>& limit,
                const std::function<std::optional<double>(int)>& allowed, const std::function<bool(int)>& marked)
{
    // Collects whether a row was marked, since a single footnote serves the whole table. The
    // callbacks for the two diameters are asked only for unmarked rows.
    bool anyMarked = false;
    const QString mark = GeometryStopMark();
    RuledTable t(p, table({20, 40, 70, 100, 130, 160}, 10, QStringLiteral("Fortsetzung Nachweis Rissbreitenbegrenzung:")));
    t.header(p.DiagramTopY, {{22, first},
                             {41, QStringLiteral("M,perm [kNm]")},
                             {71, QStringLiteral("SigmaS [N/mm²]")},
                             {101, QStringLiteral("ds* [mm]")},
                             {131, QStringLiteral("zul.ds [mm]")}});
    for (int i = 1; i <= rows; ++i) {
        const bool none = marked(i);
        anyMarked = anyMarked || none;
        t.row({{26, F(i, "0")},
               {44, F(at(moment, i), "0.00")},
               {74, none ? mark : F(at(stress, i), "0.00")},
               {104, none ? mark : F(limit(i), "0")},
               {134, none ? mark : F(allowed(i), "0")}},
              i == rows);
    }
    p.PrintLineY += 10;
    p.DiagramTopY = p.PrintLineY;
    if (anyMarked)
        PrintGeometryStopFootnote(p);
}

void crackWidth(BeamPrintout& p)
{
    const Model& m = p.m;
    const DesignResults& d = p.d;
    if (!p.opt.PrintCrackControl)
        return;
    sectionStart(p, 225);
    heading(p.c, p.DiagramTopY, QStringLiteral("Nachweis Rissbreitenbegrenzung: "));
    p.PrintLineY += 7;
    p.DiagramTopY = p.PrintLineY;
    setFont(p.c, 12);
    if (m.CrackClass == 1)
        printAt(p.c, 20, p.DiagramTopY,
                QStringLiteral("Klasse E (Bauteile XC2, XC3, XC4, XD1, XD2, XS1, XS2, XS3, XD3 --> wk = 0,3 mm"));
    else if (m.CrackClass == 2)
        printAt(p.c, 20, p.DiagramTopY, QStringLiteral("Klasse F (Stahlbetonbauteile X0, XC1 --> wk = 0,4 mm"));
    // The distance is used for either class and also when neither text applies, so the support
    // heading stands at the same height in each case.
    p.DiagramTopY += 12;
    p.PrintLineY = p.DiagramTopY;
    heading(p.c, p.DiagramTopY, QStringLiteral("Nachweis Stützen: "));
    p.PrintLineY += 7;
    p.DiagramTopY = p.PrintLineY;
    crackTable(p, QStringLiteral("Stütze"), m.SpanCount + 1, d.CrackSupportMoment, d.CrackSupportSteelStress,
               [&](int i) { return at(d.CrackSupportLimitDiameter, i); },
               [&](int i) { return at(d.CrackSupportAllowedDiameter, i); },
               [&](int i) { return SupportCrackCheckMarked(m, d, i); });

    // The span table gets its own page check. It may start a new page while the general heading
    // and the class remain with the support table.
    sectionStart(p, 240);
    heading(p.c, p.DiagramTopY, QStringLiteral("Nachweis Felder: "));
    p.PrintLineY += 7;
    p.DiagramTopY = p.PrintLineY;
    crackTable(p, QStringLiteral("Feld"), m.SpanCount, d.CrackSpanMoment, d.CrackSpanSteelStress,
               [&](int i) { return at(d.CrackSpanLimitDiameter, i); },
               [&](int i) { return at(d.CrackSpanAllowedDiameter, i); },
               [&](int i) { return SpanCrackCheckMarked(m, d, i); });
}

} // namespace

bool PrintGeometryStopNote(BeamPrintout& p)
{
    // Returns true exactly when the message was printed, which lets callers use it as a condition
    // for leaving. The text goes to DiagramTopY, so a caller has to set that below its heading
    // first. Without a stop neither the heights nor the font change.
    if (p.d.DesignAborted != 1)
        return false;
    setFont(p.c, 10);
    printAt(p.c, 20, p.DiagramTopY, GeometryStopMessage());
    setFont(p.c, 12);
    p.PrintLineY = p.DiagramTopY + 10;
    p.DiagramTopY = p.PrintLineY;
    return true;
}

namespace {
void printFootnote(BeamPrintout& p, const QString& text)
{
    // Behind a table's last row, which never breaks the page, the note
    // would stand on the footer: it goes to the next page as a row would.
    if (p.DiagramTopY >= 264) {
        p.finishPage();
        p.PrintPageFrame();
        p.c.setDrawWidth(1);
        p.PrintLineY = BeamPrintout::BodyTop;
        p.DiagramTopY = p.PrintLineY;
    }
    // The font stays at 8 pt afterwards. Whatever is printed next has to set its own size, as
    // sectionStart does for the sections.
    setFont(p.c, 8);
    printAt(p.c, 20, p.DiagramTopY, text);
    p.PrintLineY = p.DiagramTopY + 7;
    p.DiagramTopY = p.PrintLineY;
}
} // namespace

void PrintGeometryStopFootnote(BeamPrintout& p) { printFootnote(p, GeometryStopFootnote()); }

void PrintLeverArmFootnote(BeamPrintout& p) { printFootnote(p, LeverArmFootnote()); }

void PrintDesign(BeamPrintout& p)
{
    // The block is counted once for the whole chapter, not for each section. The threshold of 205
    // is the lowest in the chapter, as the heading is followed by the materials and notes, which
    // make no page check themselves.
    ++p.PrintBlockCount;
    sectionStart(p, 205);
    heading(p.c, p.DiagramTopY, QStringLiteral("Bemessung: "));
    p.PrintLineY += 8;
    p.DiagramTopY = p.PrintLineY;
    step([&] { materialsAndNotes(p); });
    step([&] { supportBending(p); });
    step([&] { spanBending(p); });
    step([&] { anchorage(p); });
    p.DiagramTopY = p.PrintLineY;
    step([&] { shear(p); });
    step([&] { joint(p); });
    step([&] { flangeShear(p); });
    step([&] { crackWidth(p); });
    if (p.opt.PrintBearingPressures)
        PrintBearingPressureTable(p);
    if (p.opt.PrintSuspension)
        PrintSuspensionTable(p);
    // The chosen reinforcement ends the chapter, and the page check below is then left out.
    if (p.opt.PrintChosenReinforcement) {
        PrintReinforcementChoice(p);
        return;
    }
    // Applies only if one of the steel lines is to be printed. Less than the space below 240 would
    // remain for it, so the page is closed here; otherwise the page stays open at PrintLineY.
    if ((p.opt.RequiredSteelLine || p.opt.ShearSteelLine) && p.PrintLineY >= 240)
        p.finishPage();
}

} // namespace rcbeam
