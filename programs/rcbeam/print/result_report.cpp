#include "programs/rcbeam/print/result_report.h"

#include "programs/rcbeam/print/chapters.h"
#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/shear.h"

#include "families/beam/print/report_parts.h"
#include "families/beam/print/view_table.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "common/ui/rich_text_writer.h"
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rcbeam {

namespace {

const QString Tab = QStringLiteral("\t");

QString tabs(int n) { return QString(n, QLatin1Char('\t')); }

using Writer = common::RichTextWriter;

// A value with the tabs joined to it; nothing when the value is missing.
QString V(std::optional<double> v, const char* pattern, int tabCount = 0)
{
    return v ? F(*v, pattern) + tabs(tabCount) : QString();
}

QString cellText(const Cell& c) { return c.str(); }

// The view's tab stops stand six characters apart in a monospaced face; a
// text that ends on a stop goes on to the next one.
constexpr int StopCharacters = 6;
// A table under its heading line on stops six characters apart.
beams::ViewTable underHeading(const QString& heading, int stop = StopCharacters)
{
    return beams::ViewTable::underHeading(heading, stop);
}

// A row written with tabs between its cells, its cells put under the fields
// of the heading one by one.
QString alignedRow(const QString& heading, const QString& row)
{
    return underHeading(heading).row(row.split(QLatin1Char('\t'), Qt::SkipEmptyParts));
}

QString unitOf(const Model& m) { return m.SectionType == 1 ? QStringLiteral(" [cm²]") : QStringLiteral(" [cm²/m]"); }

std::optional<double> larger(std::optional<double> a, std::optional<double> b)
{
    if (a && b)
        return std::max(*a, *b);
    return std::nullopt;
}

void columnLines(Writer& w, double arrangement, const QString& lead, double lh, double lb, double ld, double uh,
                 double ub, double ud)
{
    const QString lower = lead + QStringLiteral("Stütze unten mit H = ") + F(lh, "0.000") + QStringLiteral(" m / b = ") +
                          F(lb, "0.0") + QStringLiteral(" cm / h = ") + F(ld, "0.0") + QStringLiteral(" cm");
    const QString upper = lead + QStringLiteral("Stütze oben mit H = ") + F(uh, "0.000") + QStringLiteral(" m / b = ") +
                          F(ub, "0.0") + QStringLiteral(" cm / h = ") + F(ud, "0.0") + QStringLiteral(" cm");
    if (arrangement == 1)
        w << lower;
    else if (arrangement == 2)
        w << upper;
    else {
        w << lower;
        w.br();
        w << upper;
    }
}

QString cantileverLine(const Model& m, bool left)
{
    const auto& s = m.CantileverSections;
    const int k[4] = {left ? 1 : 3, left ? 2 : 4, left ? 5 : 7, left ? 6 : 8};
    QString t = (left ? QStringLiteral("links:  Kragarm, l = ") : QStringLiteral("rechts:  Kragarm, l = ")) +
                F(left ? m.LeftCantileverLength : m.RightCantileverLength, "0.000") +
                QStringLiteral(" m -->  b0/h0/bpo/hpo = ");
    for (int i = 0; i < 4; ++i)
        t += (i ? QStringLiteral(" / ") : QString()) + F(at(s, k[i]), "0.00");
    return t + QStringLiteral(" cm");
}

void systemValues(Writer& w, const Model& m)
{
    w.br();
    w.ul(true);
    w.br();
    w << QStringLiteral("Systemwerte :");
    w.ul(false);
    w.br();
    w.bold(false);

    switch (m.LeftEndCondition) {
    case 0: w << QStringLiteral("linkes Trägerende gelenkig gelagert"); break;
    case 1: w << QStringLiteral("linkes Trägerende fest eingespannt"); break;
    case 2: w << cantileverLine(m, true); break;
    case 3:
        w << QStringLiteral("links:  elastische Einspannung in Stahlbetonstütze");
        w.br();
        columnLines(w, m.LeftColumnArrangement, QStringLiteral("        "), m.LeftLowerColumnHeight,
                    m.LeftLowerColumnWidth, m.LeftLowerColumnDepth, m.LeftUpperColumnHeight, m.LeftUpperColumnWidth,
                    m.LeftUpperColumnDepth);
        break;
    case 4:
        w << QStringLiteral("links:  elastische Einspannung mit Einspanngrad = ") + F(m.LeftRestraintPercent, "0") +
                 QStringLiteral("%");
        break;
    default: break;
    }
    w.br();
    switch (m.RightEndCondition) {
    case 0: w << QStringLiteral("rechtes Trägerende gelenkig gelagert"); break;
    case 1: w << QStringLiteral("rechtes Trägerende eingespannt"); break;
    case 2: w << cantileverLine(m, false); break;
    case 3:
        w << QStringLiteral("rechts:  elastische Einspannung in Stahlbetonstütze");
        w.br();
        columnLines(w, m.RightColumnArrangement, QStringLiteral("         "), m.RightLowerColumnHeight,
                    m.RightLowerColumnWidth, m.RightLowerColumnDepth, m.RightUpperColumnHeight,
                    m.RightUpperColumnWidth, m.RightUpperColumnDepth);
        break;
    case 4:
        w << QStringLiteral("rechts:  elastische Einspannung mit Einspanngrad = ") + F(m.RightRestraintPercent, "0") +
                 QStringLiteral("%");
        w.br();
        break;
    default: break;
    }
    w.br(2);

    const int n = m.SpanCount;
    w.ul(true);
    w << QStringLiteral("Feld\tFeldlänge [m]\tb0 [cm]\th0 [cm]\tbpo [cm]\thpo [cm]");
    w.br();
    w.ul(false);
    for (int i = 1; i <= n; ++i) {
        w << F(i, "0") + Tab + V(at(m.SpanData, i, 1), "0.000", 3) + V(at(m.SpanSections, i, 1), "0.00", 2) +
                 V(at(m.SpanSections, i, 2), "0.00", 2) + V(at(m.SpanSections, i, 3), "0.00", 2) +
                 V(at(m.SpanSections, i, 4), "0.00");
        w.br();
    }
    w.br();

    w.ul(true);
    w << QStringLiteral("Lager\tLagerung\tBreite [cm]");
    w.br();
    w.ul(false);
    for (int i = 1; i <= n + 1; ++i) {
        QString row = F(i, "0");
        const double kind = valueOr0(m.SupportKinds, i);
        if (kind == 1)
            row += QStringLiteral("\tdirekt");
        else if (kind == 2)
            row += QStringLiteral("\tindirekt");
        const auto width = at(m.SupportWidths, i);
        if (width)
            row += Tab + F(*width, "0.0");
        w << row;
        w.br();
    }
    w.br();

    w.ul(true);
    w << QStringLiteral("Feld\t\t\tbeff - links [cm]\tbeff - Mitte [cm]\tbeff - rechts [cm]");
    w.br();
    w.ul(false);
    const auto& ew = m.EffectiveWidths;
    for (int i = 1; i <= n; ++i) {
        w << F(i, "0") + tabs(3) + V(at(ew, i, 0), "0.0", 3) + V(at(ew, i, 250), "0.0", 3) + V(at(ew, i, 500), "0.0");
        w.br();
    }
    auto cantileverRow = [&](const QString& name, int member) {
        const QString v = V(at(ew, member, 500), "0.0");
        w << name + Tab + v + tabs(3) + v + tabs(3) + v;
        w.br();
    };
    if (m.LeftCantileverLength != 0)
        cantileverRow(QStringLiteral("Kragarm links"), n + 1);
    if (m.RightCantileverLength != 0)
        cantileverRow(QStringLiteral("Kragarm rechts"), n + 2);
    w.br();
}

void loadTable(Writer& w, const Model& m, bool cantilever)
{
    const int count = cantilever ? m.CantileverLoadCount : m.LoadCount;
    const auto& t = cantilever ? m.CantileverLoadTable : m.LoadTable;
    const int remarkColumn = cantilever ? 3 : 2;
    w.size(8);
    w.ul(true);
    w << QStringLiteral("Nr.\tArt\t") + (cantilever ? QStringLiteral("Kragarm") : QStringLiteral("Feld")) +
             QStringLiteral("\tG links\tQ links \tG rechts \tQ rechts \tAbstand [m]\tLastlänge [m] \tEWA\tFaktor");
    w.br();
    w.ul(false);
    for (int i = 1; i <= count; ++i) {
        QString row = F(i, "0") + Tab + V(at(t, i, 2), "0", 1);
        if (cantilever)
            row += valueOr0(t, i, 1) == 1 ? QStringLiteral("links\t\t") : QStringLiteral("rechts\t\t");
        else
            row += V(at(t, i, 1), " 0", 1);
        row += V(at(t, i, 3), "0.000", 2) + V(at(t, i, 4), "0.000", 2) + V(at(t, i, 5), "0.000", 2) +
               V(at(t, i, 6), "0.000", 2) + V(at(t, i, 7), "0.000", 2) + V(at(t, i, 8), "0.000", 3) +
               V(at(t, i, 9), "0", 1) + V(at(t, i, 10), "0.000");
        w << row;
        w.br();
    }
    w.br();
    auto remark = [&](int i) {
        return m.LoadRemarks.inRange(remarkColumn, i) ? m.LoadRemarks(remarkColumn, i) : QString();
    };
    bool any = false;
    for (int i = 1; i <= count; ++i)
        any = any || !remark(i).isEmpty();
    if (any) {
        w.size(8);
        w.ul(true);
        w << QStringLiteral("Last Nr.\tBemerkung") + QString(53, QLatin1Char(' '));
        w.br();
        w.ul(false);
        for (int i = 1; i <= count; ++i)
            if (!remark(i).isEmpty()) {
                w << F(i, "0") + tabs(2) + remark(i);
                w.br();
            }
        w.br();
    }
    w.br(2);
}

void loads(Writer& w, const Model& m)
{
    w.ul(true);
    w.bold(true);
    w.br();
    w << (m.NoPsi0 ? QStringLiteral("Belastung: (EWA = Einwirkungsart) -> Psi0 - Werte nicht berücksichtigt !")
                   : QStringLiteral("Belastung: (EWA = Einwirkungsart)"));
    w.ul(false);
    w.br();
    w.bold(false);
    w.size(8);
    w.br();
    static const char* const kinds[13] = {"Wohn-/Aufenthaltsräume",
                                          "Büros",
                                          "Versammlungsräume",
                                          "Verkaufsräume",
                                          "Lagerräume",
                                          "Schneelasten H <= 1000m NN",
                                          "Schneelasten H > 1000m NN",
                                          "Windlasten",
                                          "Temperatur (nicht Brand)",
                                          "Kategorie F (F <=30 kN)",
                                          "Kategorie G (F<=160 kN)",
                                          "Kategorie H (Dächer)",
                                          "sonstige Einwirkungen"};
    for (int k = 0; k < 13; ++k) {
        w << QStringLiteral("Einwirkungsart ") + QString::number(k + 1) + QStringLiteral("=") + QString::fromUtf8(kinds[k]);
        w.br();
    }
    w.size(10);
    w.br();

    // The remarks of the beam-wide loads are in column 1, rows 1..4.
    auto beamRemark = [&](int k) { return m.LoadRemarks.inRange(1, k) ? m.LoadRemarks(1, k) : QString(); };
    auto ending = [&](const QString& text, int k) {
        const QString r = beamRemark(k);
        return r.isEmpty() ? text : text + QStringLiteral(", (") + r + QStringLiteral(")");
    };
    const QString type = QString::number(m.BeamLoadQActionType);
    w << ending(QStringLiteral("g über Gesamtlänge = ") + F(m.BeamLoadG, "0.000") + QStringLiteral(" kN/m"), 1);
    w.br();
    w << ending(QStringLiteral("q über Gesamtlänge = ") + F(m.BeamLoadQ, "0.000") +
                    QStringLiteral(" kN/m aus Einwirkungsart ") + type,
                2);
    if (m.StripLoadG != 0 || m.StripLoadQ != 0) {
        w.br(2);
        w << QStringLiteral("Streichlasten werden für die Ermittlung der Auflagerlasten nicht angesetzt!");
    }
    if (m.StripLoadG != 0) {
        w.br();
        w << ending(QStringLiteral("Streichlast g über Gesamtlänge = ") + F(m.StripLoadG, "0.000") + QStringLiteral(" kN/m"),
                    3);
    }
    if (m.StripLoadQ != 0) {
        w.br();
        w << ending(QStringLiteral("Streichlast q über Gesamtlänge = ") + F(m.StripLoadQ, "0.000") +
                        QStringLiteral(" kN/m aus Einwirkungsart ") + type,
                    4);
    }
    auto note = [&](bool on, const char* text) {
        if (!on)
            return;
        w.br(2);
        w << QString::fromUtf8(text);
    };
    note(m.SnowWindPerSpan == 0, "Schnee- u. Windlasten werden nicht feldweise angesetzt, sondern als Vollast!");
    note(m.SnowExceptional23 != 0, "Schneelasten werden zusätzlich 2,3-fach in außergewöhnlicher LFK angesetzt!");
    note(m.SnowExceptionalOnly != 0, "Schneelasten ausschließlich 1,0-fach in außergewöhnlicher LFK angesetzt!");
    note(m.SelfWeightOn != 0, "Eigengewicht der Konstruktion wird mit 25,0 kN/m³ berücksichtigt");
    w.br(2);

    if (m.LoadCount > 0 || m.CantileverLoadCount > 0) {
        w.size(8);
        w.ul(true);
        w << QStringLiteral("Lastarten :");
        w.br();
        w.ul(false);
        for (const char* k : {"1 = Einzellast", "2 = Gleichlast", "3 = Einzelmoment", "4 = Trapezlast", "5 = Teiltrapezlast"}) {
            w << QString::fromLatin1(k);
            w.br();
        }
        w.br();
    }
    if (m.LoadCount > 0)
        loadTable(w, m, false);
    if (m.CantileverLoadCount > 0)
        loadTable(w, m, true);
}

void internalForces(Writer& w, const ReportSource& s)
{
    const Model& m = s.m;
    const Envelopes& e = s.a.run.envelopes;
    const BeamResults& r = s.a.run.results;
    const int n = m.SpanCount;
    QString variant = QStringLiteral("(mit Teilsicherheitsbeiwerten):");
    if (m.NoPsi0)
        variant = m.SnowExceptional23 && m.HasSnowLoads
                      ? QStringLiteral("(mit Teilsicherheitsbeiwerten, bei außergew. LFK mit Psi1 und Psi2-Werten):")
                      : QStringLiteral("(mit Teilsicherheitsbeiwerten, aber ohne Psi0-Werte):");

    const QString spanHeader = QStringLiteral("Feld\tmax.Md [kNm]\tmin.Md [kNm]\tabs.max.Vd [kN]");
    beams::reportTableHead(w, QStringLiteral("Feldschnittgrößen ") + variant, spanHeader);
    const beams::ViewTable spanColumns = underHeading(spanHeader);
    for (int i = 1; i <= n; ++i) {
        w << spanColumns.row({F(i, "##"), V(at(e.SpanMaxDesignMoment, i), "0.000"),
                              V(at(e.SpanMinDesignMoment, i), "0.000"), V(at(e.SpanMaxAbsDesignShear, i), "0.000")});
        w.br();
    }
    w.br();

    const QString supportHeader = QStringLiteral("Lager\tmin.Md [kNm]\tmax.Md [kNm]\tmin.Vd-links [kN]\tmax.Vd-links [kN]"
                                                 "\tmin.Vd-rechts [kN]\tmax.Vd-rechts [kN]\t");
    beams::reportTableHead(w, QStringLiteral("Lagerschnittgrößen ") + variant, supportHeader);
    const beams::ViewTable supportColumns = underHeading(supportHeader);
    for (int i = 1; i <= n + 1; ++i) {
        w << supportColumns.row(
            {F(i, "0"), V(at(e.SupportMomentExtremes, i, 1), "0.000"), V(at(e.SupportMomentExtremes, i, 2), "0.000"),
             V(at(e.SupportShearExtremes, i, 1, 1), "0.000"), V(at(e.SupportShearExtremes, i, 1, 2), "0.000"),
             V(at(e.SupportShearExtremes, i, 2, 1), "0.000"), V(at(e.SupportShearExtremes, i, 2, 2), "0.000")});
        w.br();
    }
    w.br();

    const QString forceHeader =
        QStringLiteral("Lager\tmax.F [kN]\tmin.F [kN]\tF aus g [kN]\tF aus q* [kN]\tVollast g+q [kN]");
    beams::reportTableHead(w, QStringLiteral("Auflagerkräfte (ohne Teilsicherheitsbeiwerte):"), forceHeader);
    const beams::ViewTable forceColumns = underHeading(forceHeader);
    for (int i = 1; i <= n + 1; ++i) {
        const auto q = at(r.SupportForceSums, i, 2), qmin = at(r.SupportForcesQMin, i);
        w << forceColumns.row({F(i, "0"), V(at(r.SupportForceExtremes, i, 2), "0.00"),
                               V(at(r.SupportForceExtremes, i, 1), "0.00"), V(at(r.SupportForceSums, i, 1), "0.00"),
                               V(q, "0.00") + QStringLiteral("/") + V(qmin, "0.00"),
                               V(at(r.SupportForceTotals, i), "0.00")});
        w.br();
    }
    w.br();

    if (n > 1 || m.LeftCantileverLength > 0 || m.RightCantileverLength > 0) {
        const QString zeroHeader = QStringLiteral("Feld\tx1 [m]\t\tx2 [m]");
        beams::reportTableHead(w, QStringLiteral("Momentennullpunkte (für Stützmomente):"), zeroHeader);
        const beams::ViewTable zeroColumns = underHeading(zeroHeader);
        for (int i = 1; i <= n; ++i) {
            const auto x1 = at(e.SupportMomentZeroPoints, i, 1), x2 = at(e.SupportMomentZeroPoints, i, 2);
            if (x1 && x2 && *x1 == 0 && *x2 == 0)
                w << zeroColumns.row({F(i, "0"), QStringLiteral("-----"), QStringLiteral("-----")});
            else
                w << zeroColumns.row({F(i, "0"), V(x1, "0.000"), V(x2, "0.000")});
            w.br();
        }
        w.br();
    }
}

bool endMomentNonZero(const ReportSource& s, int point, int member)
{
    const auto& line = s.a.run.envelopes.DesignMomentLine;
    for (int k = 1; k <= 2; ++k)
        if (std::abs(valueOr0(line, point, k, member)) > 0.001)
            return true;
    return false;
}

// After a bending design that stopped at a support: its message in place of
// a table that rests on the bending steel.
bool stopNote(Writer& w, const DesignResults& d)
{
    if (d.DesignAborted != 1)
        return false;
    w.size(10);
    w << GeometryStopMessage();
    w.br(2);
    return true;
}

// Under a table whose marked cells rest on a stopped bending design or on
// a depth below 1 cm.
void stopFootnote(Writer& w, bool marked)
{
    if (!marked)
        return;
    w.size(8);
    w << GeometryStopFootnote();
    w.br(2);
}
void stopFootnote(Writer& w, const DesignResults& d) { stopFootnote(w, d.DesignAborted == 1); }

// Under a shear table whose marked cells rest on a lever arm not above zero.
void leverArmFootnote(Writer& w)
{
    w.size(8);
    w << LeverArmFootnote();
    w.br(2);
}

void bending(Writer& w, const ReportSource& s)
{
    const Model& m = s.m;
    const DesignResults& d = s.d;
    const int n = m.SpanCount;
    const QString u = unitOf(m);
    w.bold(true);
    w.br();
    w.size(10);
    w << QStringLiteral("Biegebewehrung Stützen: ");
    w.br();
    w.bold(false);
    // A plate's steel after a stop is never turned into values per metre.
    if (m.SectionType != 1 && stopNote(w, d)) {
        w.bold(true);
        w.br();
        w << QStringLiteral("Biegebewehrung Felder: ");
        w.br();
        w.bold(false);
        // One note for the span steel and the anchorage, which takes a
        // quarter of it.
        stopNote(w, d);
        return;
    }
    w.size(8);
    w.ul(true);
    const QString steelHeader = QStringLiteral("Stütze\terf.As oben") + u + QStringLiteral("\terf.As unten") + u +
                                QStringLiteral("\tmin.As") + u + QStringLiteral("\t\t|Mbem| [kNm]");
    w << steelHeader;
    w.br();
    w.ul(false);
    const auto& ms = d.MemberMinimumSteel;
    bool marked = d.DesignAborted == 1;
    for (int i = 1; i <= n + 1; ++i) {
        QString minimum;
        if (!m.MinimumReinforcement)
            minimum = QStringLiteral("nicht ermittelt");
        else if (i == 1)
            minimum = m.LeftCantileverLength > 0 ? V(larger(at(ms, 1), at(ms, n + 1)), "0.00")
                      : endMomentNonZero(s, 0, 3) ? V(at(ms, 1), "0.00")
                                                  : QString();
        else if (i == n + 1)
            minimum = m.RightCantileverLength > 0 ? V(larger(at(ms, n), at(ms, n + 2)), "0.00")
                      : endMomentNonZero(s, 500, n + 2) ? V(at(ms, n), "0.00")
                                                        : QString();
        else
            minimum = V(larger(at(ms, i - 1), at(ms, i)), "0.00");
        const bool stopped = SupportBendingStopped(m, d, i);
        // Every member is designed before any support, so the minimum steel
        // stands after a stop; in any run it has no meaning where it was
        // formed on no usable depth.
        if (m.MinimumReinforcement && !minimum.isEmpty() && SupportMinimumSteelOnShallowDepth(m, d, i)) {
            minimum = GeometryStopMark();
            marked = true;
        }
        QString moment = V(at(d.SupportDesignMoments, i), "0.00");
        if (valueOr0(d.MinimumSupportMomentGoverns, i) != 0)
            moment += QStringLiteral(" *)");
        auto value = [&](const QString& v) { return stopped ? GeometryStopMark() : v; };
        w << underHeading(steelHeader)
                 .row({F(i, "0"), value(V(at(d.SupportRequiredSteel, i, 1), "0.00")),
                       value(V(at(d.SupportRequiredSteel, i, 2), "0.00")), minimum,
                       SupportDesignMomentStopped(m, d, i) ? GeometryStopMark() : moment});
        w.br();
    }
    w.br();
    w << QStringLiteral("*) Mindestmoment nach DIN 1045-1");
    w.br(2);
    stopFootnote(w, marked);

    w.size(10);
    w.bold(true);
    w.br();
    w << QStringLiteral("Biegebewehrung Felder: ");
    w.br();
    w.bold(false);
    w.size(8);
    w.ul(true);
    const QString spanSteelHeader =
        QStringLiteral("Feld\terf.As oben") + u + QStringLiteral("\terf.As unten") + u + QStringLiteral("\tmin.As") + u;
    w << spanSteelHeader;
    w.br();
    w.ul(false);
    // After a stop a beam's span maxima miss their final forming, which
    // a maximum only needs beside a support with steel in its layer; the
    // minimum steel of every member stands.
    const bool stopped = d.DesignAborted == 1;
    marked = stopped;
    for (int i = 1; i <= n; ++i) {
        marked = marked || (m.MinimumReinforcement && MemberMinimumSteelOnShallowDepth(d, i));
        w << underHeading(spanSteelHeader)
                 .row({F(i, "0"),
                       SpanSteelMaximumStopped(m, d, i, 1) ? GeometryStopMark() : V(SpanSteelMaximumShown(d, i, 1), "0.00"),
                       SpanSteelMaximumStopped(m, d, i, 2) ? GeometryStopMark() : V(SpanSteelMaximumShown(d, i, 2), "0.00"),
                       !m.MinimumReinforcement          ? QStringLiteral("nicht ermittelt")
                       : MemberMinimumSteelOnShallowDepth(d, i) ? GeometryStopMark()
                                                         : V(at(ms, i), "0.00")});
        w.br();
    }
    w.br(2);
    stopFootnote(w, marked);
    w.size(10);

    // The anchorage takes a quarter of the span steel, so after a stop it
    // stands where the end span's bottom maximum is final.
    auto stale = [&](int end) { return SpanBottomSteelStopped(m, d, end == 1 ? 1 : n); };
    const bool leftShown = m.LeftCantileverLength == 0 && !stale(1), rightShown = m.RightCantileverLength == 0 && !stale(2);
    if (!leftShown && !rightShown && stopped) {
        // With both cantilevers there is no anchorage line to stand for.
        if (m.LeftCantileverLength == 0 || m.RightCantileverLength == 0)
            stopNote(w, d);
        return;
    }
    const QString au = m.SectionType == 1 ? QStringLiteral(" cm²") : QStringLiteral(" cm²/m");
    bool anchorageMarked = false;
    auto line = [&](const QString& text, int end) {
        const bool hidden = end == 1 ? !leftShown : !rightShown;
        anchorageMarked = anchorageMarked || hidden;
        const auto v = at(d.EndAnchorageSteel, end);
        w << text + (hidden ? GeometryStopMark() : V(v, "0.00") + (v ? au : QString()));
        w.br();
    };
    if (m.LeftCantileverLength == 0)
        line(QStringLiteral("Erforderliche Bewehrung für Verankerung am linken Endauflager = "), 1);
    if (m.RightCantileverLength == 0)
        line(QStringLiteral("Erforderliche Bewehrung für Verankerung am rechten Endauflager = "), 2);
    if (anchorageMarked) {
        w.br();
        stopFootnote(w, true);
    }
}

void supportPairTable(Writer& w, int supports, const QString& header,
                      const std::function<QString(int)>& row)
{
    w.size(8);
    w.ul(true);
    w << header;
    w.br();
    w.ul(false);
    for (int i = 1; i <= supports; ++i) {
        w << alignedRow(header, F(i, "0") + Tab + row(i));
        w.br();
    }
    w.br();
}

void shear(Writer& w, const ReportSource& s)
{
    const Model& m = s.m;
    const DesignResults& d = s.d;
    const int n = m.SpanCount;
    w.bold(true);
    w.br(2);
    w.size(10);
    w << QStringLiteral("Querkraftbewehrung: (VRd,ct,min wird berücksichtigt, ggfs. gewählte Bewehrung wird angesetzt)");
    w.br();
    w.bold(false);
    // VRd,ct, and with it whether and how much shear steel is needed, takes
    // the bending steel. VRd,max, the strut and the utilisation take the
    // member's own lever arm, the strut angle unless it is fixed: VRd,max and
    // the strut carry the mark where that is below zero (their values at zero
    // being those of a section without one), the utilisation where it is not
    // above zero, as does asq there where links are needed; they are shown
    // elsewhere, as are the shear forces and the minimum shear steel.
    const bool stopped = stopNote(w, d);
    const bool anySteelMarked = AnyShearSteelWithoutLeverArm(m, d);
    // No links needed is no result where a sound VRd,ct could have needed
    // them.
    const bool anyShallow = !stopped && ShearSteelCouldBeNeededOnShallowMinimum(m, d);
    if (!stopped && !d.ShearSteelRequired && !ShearSteelWithoutLeverArmAnywhere(d) && !anyShallow) {
        w << (m.SectionType != 1 ? QStringLiteral("Keine Querkraftbewehrung erforderlich ! (VRd,ct = ") +
                                       (d.PlateShearCapacityCtShallow ? GeometryStopMark()
                                                                      : F(d.PlateShearCapacityCt, "0.000")) +
                                       QStringLiteral(" kN/m > Ved = ") +
                                       F(d.PlateMaxShear, "0.000") + QStringLiteral(" kN/m)")
                                 : QStringLiteral("Keine Querkraftbewehrung erforderlich ! (max.erf.Mindestbewehrung = ") +
                                       F(d.MaxMinimumShearSteel, "0.00") + QStringLiteral(" cm²/m)"));
        w.br();
        stopFootnote(w, m.SectionType != 1 && d.PlateShearCapacityCtShallow);
    }
    const QString mark = GeometryStopMark() + Tab;
    auto strut = [&](const Array<double, 2>& a, int k, int side, const char* f) {
        return StrutCapacityWithoutLeverArm(m, k, side) ? mark : V(at(a, k, side), f, 3);
    };
    const bool anyStrutMarked = AnyStrutCapacityWithoutLeverArm(m);
    auto footnote = [&](bool marked) {
        if (stopped)
            stopFootnote(w, d);
        else if (marked)
            leverArmFootnote(w);
    };
    const auto& ms = d.MemberMinimumShearSteel;
    supportPairTable(w, n + 1,
                     QStringLiteral("Stütze\tasq-links [cm²/m]\tasq-rechts [cm²/m]\tmin.asq-links [cm²/m]\tmin.asq-rechts "
                                    "[cm²/m]\t"),
                     [&](int i) {
                         const int left = i == 1 ? n + 1 : i - 1, right = i == n + 1 ? n + 2 : i;
                         const QString lmin = m.MinimumReinforcement ? V(at(ms, left), "0.00", 4)
                                                                     : QStringLiteral("nicht ermittelt\t\t");
                         const QString rmin = m.MinimumReinforcement ? V(at(ms, right), "0.00")
                                                                     : QStringLiteral("nicht ermittelt");
                         auto asq = [&](int side) {
                             return stopped || ShearSteelWithoutLeverArm(m, d, i, side)
                                     || SupportShearSteelCouldExceed(m, d, i, side)
                                 ? mark
                                 : V(at(d.SupportShearSteel, i, side), "0.00", 3);
                         };
                         return asq(1) + asq(2) + lmin + rmin;
                     });
    footnote(anySteelMarked);
    if (!stopped && AnySupportShearSteelCouldExceed(m, d))
        stopFootnote(w, true);
    auto four = [&](const Array<double, 2>& a, const Array<double, 2>& b, const char* f) {
        return [&a, &b, f](int i) {
            return V(at(a, i, 1), f, 3) + V(at(a, i, 2), f, 3) + V(at(b, i, 1), f, 3) + V(at(b, i, 2), f);
        };
    };
    supportPairTable(w, n + 1,
                     QStringLiteral("Stütze\tVed [kN]-links\tVed [kN]-rechts\tVed,red [kN]-links\tVed,red [kN]-rechts\t"),
                     four(d.SupportFaceShear, d.SupportReducedShear, "0.00"));
    supportPairTable(
        w, n + 1, QStringLiteral("Stütze\tVRd,ct [kN]-links\tVRd,ct [kN]-rechts\tVRd,max [kN]-li.\tVRd,max [kN]-re.\t"),
        [&](int i) {
            const auto& ct = d.SupportShearCapacityCt;
            const auto& mx = d.SupportShearCapacityMax;
            auto capacity = [&](int side) {
                return stopped || ShearCapacityCtOnShallowMinimum(d, i, side) ? mark : V(at(ct, i, side), "0.00", 3);
            };
            return capacity(1) + capacity(2) + strut(mx, i, 1, "0.00") + strut(mx, i, 2, "0.00");
        });
    footnote(anyStrutMarked);
    if (!stopped && AnyShearCapacityCtOnShallowMinimum(m, d))
        stopFootnote(w, true);
    supportPairTable(w, n + 1,
                     QStringLiteral("Stütze\tTheta [°]-links\tTheta [°]-rechts\tcot(Theta)-links\tcot(Theta)-rechts\t"),
                     [&](int i) {
                         auto angle = [&](const Array<double, 2>& a, int side) {
                             return StrutAngleWithoutLeverArm(m, d, i, side) ? mark : V(at(a, i, side), "0.0", 3);
                         };
                         return angle(d.SupportStrutAngle, 1) + angle(d.SupportStrutAngle, 2)
                             + angle(d.SupportStrutCot, 1) + angle(d.SupportStrutCot, 2);
                     });
    if (AnyStrutAngleWithoutLeverArm(m, d))
        footnote(true);
    supportPairTable(
        w, n + 1, QStringLiteral("Stütze\tVEd/VRd,max-li.\tzul.e [cm]-li.\tVEd/VRd,max-re.\tzul.e [cm]-re."),
        [&](int i) {
            auto use = [&](const Array<double, 2>& a, int side, const char* f) {
                return StrutUtilisationWithoutLeverArm(m, d, i, side) ? mark : V(at(a, i, side), f, 3);
            };
            return use(d.SupportShearUtilisation, 1, "0.000") + use(d.SupportMaxLinkSpacing, 1, "0.0")
                + use(d.SupportShearUtilisation, 2, "0.000") + use(d.SupportMaxLinkSpacing, 2, "0.0");
        });
    if (AnyStrutUtilisationWithoutLeverArm(m, d))
        footnote(true);
    w.br();
    w.size(10);
}

void joint(Writer& w, const ReportSource& s)
{
    const Model& m = s.m;
    const DesignResults& d = s.d;
    if (m.CheckJoint == 0 || !d.JointCheckApplies)
        return;
    const int n = m.SpanCount;
    const bool beam = m.SectionType == 1;
    w.bold(true);
    w.br();
    w.size(10);
    w << QStringLiteral("Fugenbewehrung :");
    w.br();
    w.bold(false);
    if (beam) {
        w << QStringLiteral("Breite der Verbundfuge bF = ") + F(m.JointWidth, "0.0") + QStringLiteral(" cm");
        w.br();
    } else {
        w << QStringLiteral("Neigung der Fugenbewehrung alpha = ") + F(m.JointReinforcementAngle, "0.0") +
                 QStringLiteral(" °");
        w.br();
        w << QStringLiteral("Streckgrenze der Fugenbewehrung fyk = ") + F(m.JointSteelYieldStrength, "0.00") +
                 QStringLiteral(" N/mm²");
        w.br();
    }
    static const char* const surfaces[] = {"sehr glatt", "glatt", "rauh", "verzahnt"};
    if (m.JointRoughness >= 1 && m.JointRoughness <= 4)
        w << QStringLiteral("Fugenausbildung = ") + QString::fromUtf8(surfaces[m.JointRoughness - 1]) +
                 QStringLiteral("     Mue = ") + F(d.JointMu, "0.00") + QStringLiteral(" [-]     Nue = ") +
                 F(d.JointNu, "0.00") + QStringLiteral(" [-]    cj = ") + F(d.JointCj, "0.00") + QStringLiteral(" [-]");
    w.br(2);
    if (!d.JointSteelRequired) {
        w.br();
        w << QStringLiteral("Keine Fugenbewehrung erforderlich ! ");
        w.br(2);
        return;
    }
    const QString per = beam ? QStringLiteral("m]") : QStringLiteral("m²]");
    auto on = [](const Array<std::int16_t, 1>& a, int i) { return valueOr0(a, i) != 0; };
    supportPairTable(w, n + 1,
                     QStringLiteral("Stütze\tas,F links [cm²/") + per + QStringLiteral("\tas,F rechts [cm²/") + per,
                     [&](int i) {
                         const bool left = i == 1 ? on(d.CantileverHasFlange, 1) : on(d.SpanHasFlange, i - 1);
                         const bool right = i == n + 1 ? on(d.CantileverHasFlange, 2) : on(d.SpanHasFlange, i);
                         const QString none = QStringLiteral("----");
                         return (left ? V(at(d.JointSteelAtSupports, i, 1), "0.00") : none) + tabs(3) +
                                (right ? V(at(d.JointSteelAtSupports, i, 2), "0.00") : none);
                     });
    w.br();
    w.size(10);
}

void flangeShear(Writer& w, const ReportSource& s)
{
    const Model& m = s.m;
    const DesignResults& d = s.d;
    if (!m.HasTSection || m.CheckFlangeShear == 0)
        return;
    w.bold(true);
    w.br();
    w.size(10);
    w << QStringLiteral("Schulterschubbewehrung :");
    w.br();
    w.bold(false);
    w.size(8);
    w.ul(true);
    w << QStringLiteral("Feld\txA-Abschnitt [m]\txE-Abschnitt [m]\tMd,A [kNm]\tMd,E [kNm]\tav [m]\tb,eff [cm]\tDeltaFd "
                        "[kN]\tVRd,max [kN]\tas,w [cm²/m]");
    w.ul(false);
    w.br();
    const auto& T = d.FlangeShearTable;
    for (int i = 1; i <= m.SpanCount; ++i) {
        if (valueOr0(d.SpanFlangeShearChecked, i) == 0)
            continue;
        for (int k = 1; k <= m.FlangeShearSectionCount; ++k) {
            QString row = F(i, "0") + Tab + V(at(T, i, k, 2), "0.000", 3) + V(at(T, i, k, 3), "0.000", 3) +
                          V(at(T, i, k, 4), "0.0", 2) + V(at(T, i, k, 5), "0.0", 2) + V(at(T, i, k, 6), "0.000", 1) +
                          V(at(T, i, k, 7), "0.0", 2);
            if (valueOr0(T, i, k, 10) == 1000000)
                row += QStringLiteral("Zug\t\t-----\t\t-----");
            else
                row += V(at(T, i, k, 8), "0.00", 2) + V(at(T, i, k, 9), "0.00", 1) + V(at(T, i, k, 10), "0.0");
            w << row;
            w.br();
        }
    }
    w.br(2);
    w.size(10);
}

void crackWidth(Writer& w, const ReportSource& s)
{
    const Model& m = s.m;
    const DesignResults& d = s.d;
    w.bold(true);
    w.br();
    w.size(10);
    w << QStringLiteral("Nachweis Rissbreitenbegrenzung: ");
    w.br();
    w.bold(false);
    if (m.CrackClass == 1)
        w << QStringLiteral("Klasse E (Stahlbetonbauteile XC2, XC3, XC4, XD1, XD2, XS1, XS2, XS3, XD3 --> wk = 0,3 mm");
    else if (m.CrackClass == 2)
        w << QStringLiteral("Klasse F (Stahlbetonbauteile X0, XC1 --> wk = 0,4 mm");
    w.br(2);
    // After a stopped bending design the moments stand; the stresses and
    // diameters rest on the bending steel, marked where it was not formed.
    auto table = [&](const QString& title, const QString& first, int rows, const Array<double, 1>& moment,
                     const Array<double, 1>& stress, const Array<std::int16_t, 1>& limit, const auto& allowed,
                     const auto& stopped) {
        w << title;
        w.br();
        w.size(8);
        w.ul(true);
        const QString header = first + QStringLiteral("\tM,perm [kNm]\tSigmaS [N/mm²]\tds* [mm]\tzul.ds [mm]");
        w << header;
        w.br();
        w.ul(false);
        bool anyMarked = false;
        for (int i = 1; i <= rows; ++i) {
            const QString mark = GeometryStopMark();
            anyMarked = anyMarked || stopped(i);
            w << underHeading(header).row(
                stopped(i) ? QStringList{F(i, "0"), V(at(moment, i), "0.00"), mark, mark, mark}
                        : QStringList{F(i, "0"), V(at(moment, i), "0.00"), V(at(stress, i), "0.00"),
                                      V(at(limit, i), "0"), V(at(allowed, i), "0")});
            w.br();
        }
        w.br();
        stopFootnote(w, anyMarked);
    };
    table(QStringLiteral("Nachweis Stützen: "), QStringLiteral("Stütze"), m.SpanCount + 1, d.CrackSupportMoment,
          d.CrackSupportSteelStress, d.CrackSupportLimitDiameter, d.CrackSupportAllowedDiameter,
          [&](int i) { return SupportCrackCheckMarked(m, d, i); });
    w.size(10);
    table(QStringLiteral("Nachweis Felder: "), QStringLiteral("Feld"), m.SpanCount, d.CrackSpanMoment,
          d.CrackSpanSteelStress, d.CrackSpanLimitDiameter, d.CrackSpanAllowedDiameter,
          [&](int i) { return SpanCrackCheckMarked(m, d, i); });
}

void supportTables(Writer& w, const ReportSource& s)
{
    const Model& m = s.m;
    const BeamResults& r = s.a.run.results;
    const int n = m.SpanCount;
    auto head = [&](const QString& title, const QString& header) {
        w.size(10);
        w.bold(true);
        w.br();
        w.ul(true);
        w << title;
        w.br(2);
        w.bold(false);
        w.ul(false);
        w.size(8);
        w.ul(true);
        w << header;
        w.br();
        w.ul(false);
    };
    head(QStringLiteral("Auflagerpressungen: (---- = nur abhebende Lasten)"), QStringLiteral("Stütze\tFd [kN]\tSigma,d [N/mm²]"));
    for (int i = 1; i <= n + 1; ++i) {
        const auto p = at(r.SupportPressures, i);
        const QString pressureHeader = QStringLiteral("Stütze\tFd [kN]\tSigma,d [N/mm²]");
        if (p && *p == -1)
            w << alignedRow(pressureHeader, F(i, "0") + QStringLiteral("\t----\t----"));
        else
            w << underHeading(pressureHeader)
                     .row({F(i, "0"), V(at(r.SupportPressureForces, i), "0.00"), V(p, "0.000")});
        w.br();
    }
    w.br();
    w.size(10);
    if (s.d.IndirectSupportCount > 0) {
        head(QStringLiteral("Aufhängebewehrung: (an Lagern mit indirekter Lagerung)"),
             QStringLiteral("Stütze\tFd [kN]\terf.As [cm²]"));
        for (int i = 1; i <= n + 1; ++i)
            if (valueOr0(m.SupportKinds, i) == 2) {
                w << underHeading(QStringLiteral("Stütze\tFd [kN]\terf.As [cm²]"))
                         .row(
                             {F(i, "0"), V(at(s.d.SuspensionForce, i), "0.00"), V(at(s.d.SuspensionSteel, i), "0.00")});
                w.br();
            }
        w.br();
        w.size(10);
    }
}

} // namespace

void ShowChosenReinforcement(platform::RichTextBox& box, const Model& m)
{
    Writer w(box);
    const int n = m.SpanCount;
    auto steel = [](const Array<double, 2>& a, int i, int side) { return F(valueOr0(a, i, side), "0.00"); };
    w.bold(true);
    w.br();
    w.size(10);
    w << QStringLiteral("Bewehrungswahl: ");
    w.br();
    w.bold(false);
    w << QStringLiteral("Längsbewehrung: ");
    w.br();
    auto header = [&](const QString& first, const QString& text) {
        w.size(8);
        w.ul(true);
        w << first + QStringLiteral("\t\t") + text;
        w.br();
        w.ul(false);
    };
    auto line = [&](const QString& text) {
        w << text;
        w.br();
    };
    // Two lines a span or support, its places k = 1 and 2: the number and
    // the place, what is chosen there and its area.
    auto chosen = [&](int count, const QString& first, const QString& second, const auto& text, const QString& equals,
                      const auto& area, const QString& unit) {
        for (int i = 1; i <= count; ++i)
            for (int k = 1; k <= 2; ++k)
                line(F(i, "0") + (k == 1 ? first : second) + text(i, k) + equals + steel(area, i, k) + unit);
    };
    const auto bars = [&](bool support) {
        return [&m, support](int i, int k) { return chosenBarsText(m, i, k, support); };
    };
    const auto plates = [&](bool support) {
        return [&m, support](int i, int k) { return chosenPlateText(m, i, k, support); };
    };
    if (m.SectionType == 1) {
        header(QStringLiteral("Feld"), QStringLiteral("gewählte Bewehrung"));
        chosen(n, QStringLiteral(" unten\t\t"), QStringLiteral(" oben \t\t"), bars(false), QStringLiteral("\t = "),
               m.ChosenSpanSteel, QStringLiteral(" cm²"));
        w.br();
        w.size(10);
        header(QStringLiteral("Stütze"), QStringLiteral("gewählte Bewehrung"));
        chosen(n + 1, QStringLiteral(" oben \t\t"), QStringLiteral(" unten\t\t"), bars(true), QStringLiteral("\t = "),
               m.ChosenSupportSteel, QStringLiteral(" cm²"));
        w.br();
        w.size(10);
        line(QStringLiteral("Querkraftbewehrung: "));
        w.size(8);
        w.ul(true);
        line(QStringLiteral("Stütze\t\tgewählte Bewehrung, e in [cm], n = Schnittigkeit"));
        w.ul(false);
        const QString legs = QStringLiteral(", n=");
        chosen(n + 1, QStringLiteral(" links\t"), QStringLiteral(" rechts\t"),
               [&](int i, int k) { return chosenLinksText(m, i, k, legs); }, QStringLiteral(" = "), m.ChosenLinkSteel,
               QStringLiteral(" cm²/m"));
        w.br(2);
        w.size(10);
    } else {
        header(QStringLiteral("Feld"), QStringLiteral("gewählte Bewehrung, e in [cm]"));
        chosen(n, QStringLiteral(" unten\t"), QStringLiteral(" oben\t\t"), plates(false), QStringLiteral(" = "),
               m.ChosenSpanPlateSteel, QStringLiteral(" cm²/m"));
        w.br();
        w.size(10);
        header(QStringLiteral("Stütze"), QStringLiteral("gewählte Bewehrung, e in [cm]"));
        chosen(n + 1, QStringLiteral(" oben\t\t"), QStringLiteral(" unten\t"), plates(true), QStringLiteral(" = "),
               m.ChosenSupportPlateSteel, QStringLiteral(" cm²/m"));
        w.br();
        w.size(10);
    }
}

void ShowDesignResults(platform::RichTextBox& box, const ReportSource& s)
{
    const Model& m = s.m;
    Writer w(box);
    w.size(10);
    w.bold(true);
    w.br();
    w.ul(true);
    w << QStringLiteral("Bemessung nach DIN 1045-1:");
    w.br();
    w.bold(false);
    w.ul(false);
    w.br();
    w << QStringLiteral("Beton : ") + (m.ConcreteClassNames.inRange(m.ConcreteClass) ? m.ConcreteClassNames(m.ConcreteClass)
                                                                                     : concreteClassName(m.ConcreteClass));
    w.br();
    w << QStringLiteral("Betonstahl : Bst 500 (A,B)");
    w.br();
    w << QStringLiteral("d1 = ") + F(m.AxisDistanceD1, "0.00") + QStringLiteral(" cm (Achsabstand Bewehrung unten)") +
             QStringLiteral(" --> Betondeckung c,vl,unten = ") + F(m.ConcreteCoverBottom, "0.0") + QStringLiteral(" cm");
    w.br();
    w << QStringLiteral("d2 = ") + F(m.AxisDistanceD2, "0.00") + QStringLiteral(" cm (Achsabstand Bewehrung oben)") +
             QStringLiteral(" --> Betondeckung c,vl,oben = ") + F(m.ConcreteCoverTop, "0.0") + QStringLiteral(" cm");
    w.br();
    auto note = [&](bool on, const QString& text) {
        if (!on)
            return;
        w << text;
        w.br();
    };
    const bool snow23 = m.SnowExceptional23 != 0, snowOnly = m.SnowExceptionalOnly != 0;
    note(m.ConcreteClass <= 9, QStringLiteral("* Grenze x/d <= 0.45 eingehalten (Biegung) "));
    note(m.MomentRounding != 0, QStringLiteral("* Stützmomente mit Ausrundung gerechnet"));
    note(m.FaceMoments != 0, QStringLiteral("* Stützmomente am Anschnitt ermittelt (Mindestmomente berücksichtigt)"));
    note(true, m.StaggerSpanReinforcement != 0 ? QStringLiteral("* Längsbewehrung gestaffelt")
                                               : QStringLiteral("* Längsbewehrung nicht gestaffelt"));
    note(m.MinimumReinforcement, QStringLiteral("* Mindestbewehrung berücksichtigt"));
    note(m.PrecastGammaC != 0, QStringLiteral("* Gamma,M für Beton wird mit 1,35 angesetzt (Fertigteil)"));
    note(m.FixedStrutAngle, QStringLiteral("* Theta konstant mit ") + F(m.StrutAngle, "0.0") + QStringLiteral("° gesetzt"));
    note(snow23, QStringLiteral("* Schneelasten werden zusätzlich 2,3-fach in außergew. LFK erfasst (DIN 1055-100)!"));
    note(snowOnly, QStringLiteral("* Schneelasten werden ausschließlich 1,0-fach in außergew. LFK erfasst (DIN 1055-100)!"));
    note(snow23 || snowOnly, QStringLiteral("* Gamma,c = 1,30 und Gamma,s = 1,00 bei außergewöhnlicher LFK"));

    bending(w, s);
    shear(w, s);
    joint(w, s);
    flangeShear(w, s);
    crackWidth(w, s);
    supportTables(w, s);
    if (m.ChooseReinforcement != 0)
        ShowChosenReinforcement(box, m);
    w.br(2);
    for (int k = 1; k <= m.remarks.RemarkLineCount; ++k) {
        w << (m.remarks.RemarkLines.inRange(k) ? m.remarks.RemarkLines(k) : QString());
        w.br();
    }
}

void ShowInputAndResults(platform::RichTextBox& box, const ReportSource& s)
{
    const Model& m = s.m;
    Writer w(box);
    box.setLocked(true);
    // The tab counts of the tables are made for stops six characters apart.
    w.tabStopsEvery(6);
    w.color(platform::QBColor(1));
    w.br();
    w.bold(true);
    w.ul(false);
    w.size(14);
    w.br();
    w << QStringLiteral("Eingabedaten und Ergebnisse :");
    w.br();
    w.color(platform::QBColor(0));
    w.size(10);
    w << (m.SectionType == 1 ? QStringLiteral("Stahlbetonbalken nach DIN 1045-1")
                             : QStringLiteral("Stahlbetonplatte nach DIN 1045-1"));
    w.br(2);
    const common::ProjectData& p = m.suite.project;
    w << QStringLiteral("Projekt :\t") + cellText(p.ProjectName);
    w.br();
    w << QStringLiteral("Position :\t") + cellText(p.PositionNumber) + Tab + p.PositionText;
    w.br();
    w << QStringLiteral("Datum :\t") + cellText(p.ProjectDate);
    w.br(2);
    for (int k = 1; k <= 8; ++k)
        if (m.InputRemarkLines.inRange(k) && !m.InputRemarkLines(k).isEmpty()) {
            w << m.InputRemarkLines(k);
            w.br();
        }
    systemValues(w, m);
    loads(w, m);
    internalForces(w, s);
    ShowDesignResults(box, s);
    w.br(5);
    box.setSelStart(0);
}

} // namespace rcbeam
