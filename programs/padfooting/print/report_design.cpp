/*
 * Writes the design part of the report: bending, uplift bending, punching or the shear check that
 * replaces it, and the column connection, then calls the socket and chosen reinforcement chapters.
 * appendDesignChapters fixes the order and runs each chapter in its own guard, so one that throws
 * does not stop those after it. The chapters compute no design values; they pick and lay out
 * results held in the report input. Bold and size are state of the shared writer and carry over
 * from one call to the next, so a chapter sets what it needs and switches bold off again.
 */
#include "programs/padfooting/print/design_texts.h"
#include "programs/padfooting/print/report_chapters.h"
#include "programs/padfooting/print/report_design.h"
#include "programs/padfooting/print/report_writer.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <exception>

namespace padfooting {

namespace {

// Swallows exceptions derived from std::exception, so a chapter that throws is cut short there and
// the next one still runs. What it had already written stays in the report. Other exception types
// pass through.
template <class F>
void step(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

// Takes over the caller's weight: both callers still have bold on from their chapter title, so the
// notes print bold.
void snowNotes(ReportWriter& w)
{
    (w << QStringLiteral("LFK mit Schneelasten werden zusätzlich in außergewöhnlichen LFK erfasst!")).br();
    (w << QStringLiteral("Bei außergewöhnlichen LFK gamma,c = 1,30 und gamma,s = 1,00!")).br(2);
}

} // namespace

// Draws a fixed plan sketch in pixels: a light footing, a dark column in its centre and four
// dashed sections along the column faces. It takes no input, so the proportions are the same for
// every foundation.
QImage shearSectionsPicture()
{
    QImage img(266, 245, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill has to come before any drawing.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(205, 205, 205));
    p.drawRect(43, 32, 180, 180);
    p.setBrush(QColor(110, 110, 110));
    p.drawRect(113, 102, 40, 40);
    const QColor blue(0, 0, 200);
    // Expects dir to be a unit vector, as the head is 8 long and 8 wide only then. For tip (100,
    // 232) and dir (-1, 0) the normal is (0, -1) and the base corners are (108, 228) and (108,
    // 236). It leaves the painter without a pen, so the caller must set one before drawing lines
    // or text.
    auto arrowHead = [&](QPointF tip, QPointF dir) {
        const QPointF n(-dir.y(), dir.x());
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawPolygon(QPolygonF({tip, tip - 8 * dir + 4 * n, tip - 8 * dir - 4 * n}));
    };
    // Axes at the top left.
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(10, 10, 40, 10);
    p.drawLine(10, 10, 10, 40);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(44, 10), QPointF(37, 7), QPointF(37, 13)}));
    p.drawPolygon(QPolygonF({QPointF(10, 44), QPointF(7, 37), QPointF(13, 37)}));
    p.drawText(QPointF(46, 14), QStringLiteral("x"));
    p.drawText(QPointF(6, 56), QStringLiteral("y"));
    QPen dashed(blue, 1.5, Qt::DashLine);
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    // Set after the axis letters, so only the section names use this font.
    p.setFont(f);
    struct Section {
        QPointF a, b, tip, dir, label;
        const char* name;
    };
    const Section s[4] = {
        {{113, 22}, {113, 222}, {100, 232}, {-1, 0}, {96, 244}, "I"},
        {{153, 22}, {153, 222}, {166, 232}, {1, 0}, {160, 244}, "II"},
        {{33, 102}, {233, 102}, {243, 89}, {0, -1}, {248, 94}, "III"},
        {{33, 142}, {233, 142}, {243, 155}, {0, 1}, {248, 162}, "IV"},
    };
    for (const Section& x : s) {
        p.setPen(dashed);
        p.drawLine(x.a, x.b);
        const QPointF end = x.dir.x() != 0 ? x.b : x.b;
        p.setPen(QPen(blue, 1.5));
        p.drawLine(end, x.tip);
        arrowHead(x.tip, x.dir);
        p.setPen(blue);
        p.drawText(x.label - QPointF(0, 2), QString::fromUtf8(x.name));
    }
    return img;
}

// Prints the basis of the design, then the moments for each listed load combination, then the
// required steel. The steel comes either as one set of areas per direction or as a table of eight
// strips, and a failure text takes its place where the design failed.
void appendBending(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const AnalysisResults& a = in.a;
    w.size(10);
    w.bold(true);
    (w << QStringLiteral("Bemessung für Biegung:")).br();
    (w << QString(22, QLatin1Char('-'))).br();
    if (m.SnowAccidental)
        snowNotes(w);
    w.bold(false);
    const QString concrete = concreteText(int(m.ConcreteClass));
    if (!concrete.isEmpty())
        w << QStringLiteral("-") << concrete;
    w.br();
    (w << QStringLiteral("-Betonstahl : Bst 500 (A,B)")).br();
    const QStringList options = bendingOptionTexts(m);
    // The last option gets two breaks, which leaves a blank line after the list: three options
    // break 1, 1 and 2 times. An empty list prints nothing.
    for (int i = 0; i < options.size(); ++i)
        (w << QStringLiteral("-") << options[i]).br(i + 1 == options.size() ? 2 : 1);
    // AppendChosenReinforcement makes the same test, so required and chosen steel appear in the
    // same layout.
    const bool graded = int(m.RebarDistribution) == 1;

    w.size(10);
    w.heading(QStringLiteral("Bemessungsmomente:"));
    (w << QStringLiteral("Fett gedruckte Werte = Max.Werte, Mxd bzw. Myd = -1 -> unzul. klaffende Fuge")).br(2);
    if (m.MinimumReinforcement) {
        (w << minimumMomentText("x", a.MinMxd)).br();
        (w << minimumMomentText("y", a.MinMyd)).br(2);
    }
    w.bold(true);
    w << QStringLiteral("LFK Nr.");
    w.tab() << QStringLiteral("Mxd [kNm]");
    w.tab() << QStringLiteral("Myd [kNm]");
    w.br();
    w.bold(false);
    // The arrays are read from 1, and the clamp keeps the loop within MaxCases; a negative count
    // gives an empty table.
    const int n = std::clamp(a.CombinationCount, 0, MaxCases);
    for (int i = 1; i <= n; ++i) {
        // Skipped combinations keep their number, so the first column can have gaps.
        if (!listed(a, i))
            continue;
        w << fmt(i, "0");
        // An exact comparison of doubles: a row turns bold only if the stored maximum is precisely
        // one of the listed values. Rows that tie for the maximum are all bold.
        w.bold(a.DesignMomentMx[i] == a.MaxDesignMomentMx);
        w.tab(2) << fmt(a.DesignMomentMx[i], "0.0");
        w.bold(false);
        w.bold(a.DesignMomentMy[i] == a.MaxDesignMomentMy);
        w.tab(2) << fmt(a.DesignMomentMy[i], "0.0");
        w.br();
        w.bold(false);
    }
    w.br();

    w.size(10);
    w.heading(QStringLiteral("Bemessung für Biegung / erf. Längsbewehrung:"));
    // A section the tables could not design says so in place of its areas, not as a zero.
    const BendingFailure& f = a.BendingDesign;
    auto note = [&](int direction) {
        w.bold(true);
        (w << bendingFailureText(f, direction)).br();
        w.bold(false);
    };
    // One text covers both directions here, so it is printed once instead of once for x and once
    // for y.
    if (f.whole()) {
        note(1);
    } else if (!graded) {
        if (f.failed(1)) {
            note(1);
            // The note ends its line with a single break; this adds the blank line that the areas
            // get from their double break.
            w.br();
        } else {
            (w << QStringLiteral("erf.Asx,unten = ") << fmt(a.RequiredAsXBottom, "0.0") << QStringLiteral(" cm²")).br();
            (w << QStringLiteral("erf.Asx,oben = ") << fmt(a.RequiredAsXTop, "0.0") << QStringLiteral(" cm²")).br(2);
        }
        if (f.failed(2)) {
            note(2);
        } else {
            (w << QStringLiteral("erf.Asy,unten = ") << fmt(a.RequiredAsYBottom, "0.0") << QStringLiteral(" cm²")).br();
            (w << QStringLiteral("erf.Asy,oben = ") << fmt(a.RequiredAsYTop, "0.0") << QStringLiteral(" cm²")).br();
        }
    } else {
        auto table = [&](const char* dir, const char* strip, const auto& as) {
            const QString d = QString::fromUtf8(dir);
            w.size(10);
            w.bold(true);
            w << d << QStringLiteral("-Richtung");
            w.tab() << QStringLiteral("erf.As") << d << QStringLiteral(",u [cm²]");
            w.tab() << QStringLiteral("erf.As") << d << QStringLiteral(",o [cm²]");
            w.br();
            w.bold(false);
            for (int j = 1; j <= 8; ++j) {
                w << QString::fromUtf8(strip);
                // Column 2 holds the bottom steel and column 1 the top, so the indices run
                // backwards to match the captions, u before o.
                w.tab(2) << fmt(as[std::size_t(j)][2], "0.0");
                w.tab(3) << fmt(as[std::size_t(j)][1], "0.0");
                w.br();
            }
        };
        if (f.failed(1))
            note(1);
        else
            table("x", "bx/8", a.StripReinforcementX);
        w.br();
        if (f.failed(2))
            note(2);
        else
            table("y", "by/8", a.StripReinforcementY);
    }
    w.br();
    if (m.MinimumReinforcement)
        (w << QStringLiteral("Mindestbewehrung nach DIN 1045-1 wurde bei Bemessung berücksichtigt!")).br();
    // Points ahead to the punching chapter, so the punching results must be complete before this
    // chapter is printed.
    if (in.d.punching.checked && in.d.punching.check.longitudinalRaised)
        (w << QStringLiteral("Die Bewehrung muss infolge Durchstanznachweis erhöht werden (s. weiter hinten)!")).br();
    w.br();
}

void appendUpliftBending(ReportWriter& w, const ReportInput& in)
{
    const AnalysisResults& a = in.a;
    w.size(10);
    w.heading(QStringLiteral("Biegebemessung für abhebende Fundamentteile durch klaffende Fuge:"));
    (w << upliftBendingText(true, a)).br();
    (w << upliftBendingText(false, a)).br();
    w.br();
}

// The sway case is tested first and wins whatever beta is. The other cases compare beta exactly,
// so it must be the unrounded 1.05 or 1.4; any other value, such as 1.5, is reported as a corner
// column.
QString betaLine(double beta, bool noelting)
{
    const QString b = fmt(beta, "0.00");
    if (noelting)
        return QStringLiteral("Bemessung als verschiebliches System nach NÖLTING, beta = ") + b;
    if (beta == 1.05)
        return QStringLiteral("Bemessung als Innenstütze, d.h. beta = ") + b + QStringLiteral(" (unverschiebliches System)");
    if (beta == 1.4)
        return QStringLiteral("Bemessung als Randstütze, d.h. beta = ") + b + QStringLiteral(" (unverschiebliches System)");
    return QStringLiteral("Bemessung als Eckstütze, d.h. beta = ") + b + QStringLiteral(" (unverschiebliches System)");
}

// Works down the possible outcomes and returns at the first that ends the check: not checked,
// impossible, no punching reinforcement needed, row spacing missing. Only the last outcome goes on
// to the table of rows and the outer perimeter. Each early return switches bold off, but some
// leave the last line open.
void AppendPunchingResults(ReportWriter& w, const ReportInput& in)
{
    const PunchingResults& p = in.d.punching;
    const PunchingCheck& c = p.check;
    const PunchingTexts t = punchingTexts(in, false);
    (w << t.dm).br();
    (w << t.distance).br();
    w << t.compactness;
    w.br();
    if (!p.checked) {
        w.bold(true);
        w << t.omission;
        w.bold(false);
        return;
    }
    // The order here is the order on the page. The list holds pointers because an initializer list
    // of QString would copy each text.
    for (const QString* l : {&t.perimeter, &t.loadedArea, &t.beta, &t.load, &t.soil, &t.uCrit, &t.aCrit, &t.vedCal,
                             &t.vedCrit, &t.rhoX, &t.rhoY, &t.rhoM, &t.rhoMax, &t.vRdct, &t.vRdmax})
        (w << *l).br();

    // Called while the verdict line is open and bold, so it breaks twice first. It returns with
    // bold off and its last line ended.
    auto extraBlock = [&] {
        w.br(2);
        w.bold(true);
        (w << QStringLiteral("Erhöhung Längsbewehrung wg. Durchstanzen:")).br();
        w.bold(false);
        (w << t.extraX).br();
        (w << t.extraY).br();
        (w << QStringLiteral("Die Zusatzbewehrung ist im Stanzbereich auf die angegebene Breite zu verlegen und "
                             "ausreichend zu verankern!"))
            .br(2);
    };
    w.bold(true);
    // Tested before the need for reinforcement, because above vRd,max punching reinforcement
    // cannot help and no rows may be offered.
    if (c.impossible) {
        w << QStringLiteral("==> vRd,max < ved,crit ==> keine Bemessung möglich !!!");
        w.bold(false);
        return;
    }
    if (!c.reinforcementRequired) {
        w << QStringLiteral("==> vRd,ct >= ved,crit ==> keine Durchstanzbewehrung erforderlich !");
        if (c.longitudinalRaised)
            extraBlock();
        w.bold(false);
        return;
    }
    if (c.rowSpacingMissing) {
        // The rows cannot be placed; the raised longitudinal steel stands.
        w << QStringLiteral("==> ") + kRowSpacingMissingText;
        if (c.longitudinalRaised)
            extraBlock();
        w.bold(false);
        return;
    }
    w << QStringLiteral("==> vRd,ct < ved,crit und vRd,max >= ved,crit ==> Durchstanzbewehrung erforderlich!");
    if (c.longitudinalRaised)
        extraBlock();
    w.br();
    w.bold(false);

    w.br();
    w.size(10);
    w.heading(QStringLiteral("Durchstanzbewehrung:"));
    // The column arithmetic below counts in kCharTwips8, so this size and that constant must
    // change together, or the cells no longer line up with their captions.
    w.size(8);
    (w << t.remark).br();
    w.bold(true);
    const QStringList captions = {QStringLiteral("Schnitt"),      QStringLiteral("ai [m]"),
                                  QStringLiteral("ui [m]"),       QStringLiteral("ved,i [kN/m]"),
                                  QStringLiteral("erf.As [cm²]"), QStringLiteral("min.As [cm²]")};
    const CaptionColumns columns(captions, kCharTwips8, {1, 2, 2, 1, 1});
    w << columns.row();
    w.br();
    w.bold(false);
    const int rows = std::clamp(c.rowCount, 0, PunchingRowCapacity);
    for (int i = 1; i <= rows; ++i) {
        const auto& r = c.rows[std::size_t(i)];
        // Rows without required steel are left out, but the others keep their row number.
        if (!(r[3] > 0))
            continue;
        // Both arrays follow the caption order, not the order in the row: the stress in r[5] comes
        // before the steel areas in r[3] and r[4]. The numbers are kept beside the texts because
        // the tab rule below needs the value of the cell before.
        const double values[] = {double(i), r[1], r[2], r[5], r[3], r[4]};
        const QString cells[] = {fmt(i, "0"),        fmt(r[1], "0.000"), fmt(r[2], "0.000"),
                                 fmt(r[5], "0.000"), fmt(r[3], "0.00"),  fmt(r[4], "0.00")};
        w << cells[0];
        // Running print position in twips, estimated as characters times a fixed width.
        int x = int(cells[0].size()) * kCharTwips8;
        for (int k = 1; k < 6; ++k) {
            // One tab fewer after a value of 100 or more; a cell those tabs
            // would leave short of its caption, under the one before, takes
            // more to reach it.
            int tabs = k == 1 || values[k - 1] < 100 ? 2 : 1;
            // The division drops the part of a tab stop already used. At 2.5 stops one tab lands
            // on stop 3; if the caption starts at stop 4, the loop raises the count to 2.
            while ((x / kTabStopTwips + tabs) * kTabStopTwips < columns.start(k))
                ++tabs;
            w.tab(tabs) << cells[k];
            // Repeats the move of the tabs just written and adds the cell's width; if the two
            // differ, the error carries on through the rest of the row.
            x = (x / kTabStopTwips + tabs) * kTabStopTwips + int(cells[k].size()) * kCharTwips8;
        }
        w.br();
    }
    w.br();
    w.size(10);
    w.bold(true);
    (w << QStringLiteral("Äußerer Rundschnitt:")).br();
    (w << QString(20, QLatin1Char('-'))).br();
    w.bold(false);
    // The texts for the outer perimeter are printed only if it was checked; otherwise the report
    // gives the reason why no check is needed.
    if (c.outerPerimeterChecked) {
        for (const QString* l : {&t.la, &t.ua, &t.vedA, &t.kappaA, &t.vRdctA, &t.outerVerdict})
            (w << *l).br();
    } else {
        w.bold(true);
        (w << QStringLiteral("Der äußere Rundschnitt im Abstand 1,5 x dm von der letzten Bewehrungsreihe")).br();
        (w << QStringLiteral("liegt größtenteils oder ganz außerhalb der Fundamentfläche !")).br();
        (w << QStringLiteral("=> kein weiterer Nachweis erforderlich !")).br();
        w.bold(false);
    }
}

// Sorts out the cases without a punching check before it prints one. With uplift only or no depth
// it gives the reason and stops; where the critical perimeter cuts off the footing or lies outside
// it, the shear check takes over.
void appendPunching(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const PunchingResults& p = in.d.punching;
    w.size(10);
    w.bold(true);
    (w << QStringLiteral("Durchstanznachweis:")).br();
    (w << QString(19, QLatin1Char('-'))).br();
    if (m.SnowAccidental)
        snowNotes(w);
    w.bold(false);

    const bool cutOff = p.classification.outcome == PunchingOutcome::ReplacedByShear;
    // If both flags are set, the uplift text is the one shown.
    if (p.onlyUplift || p.noDepth) {
        w.bold(true);
        (w << (p.onlyUplift ? QStringLiteral("Durchstanznachweis nicht möglich, da nur abhebende Vertikallasten!")
                            : kPunchingNoDepthText))
            .br();
        w.bold(false);
        w.br(2);
        return;
    }
    // Both cases print the same shear results and differ only in the first sentence, where the
    // cut-off case takes precedence.
    if (cutOff || p.classification.perimeterOutside) {
        w.bold(true);
        w << (cutOff ? QStringLiteral("Aufgrund der Abmessungen wird durch den kritischen Rundschnitt das Fundament "
                                      "abgeschnitten!")
                     : QStringLiteral("Aufgrund der Abmessungen liegt der kritische Rundschnitt auch bei 1,00 x dm "
                                      "außerhalb des Fundamentes!"));
        w.br();
        (w << QStringLiteral("Es wird jedoch ein separater Querkraftnachweis geführt!")).br();
        w.bold(false);
        w.br();
        (w << QStringLiteral("--> ") << shearPositionText(m)).br();
        w.picture(shearSectionsPicture());
        w.br();
        // The four sections printed here match the number drawn in the picture above.
        for (int k = 1; k <= 4; ++k)
            (w << shearSectionText(in, k)).br();
        w.br();
        return;
    }
    const QStringList options = punchingOptionTexts(m, false);
    for (int i = 0; i < options.size(); ++i)
        (w << QStringLiteral("-") << options[i]).br(i + 1 == options.size() ? 2 : 1);
    AppendPunchingResults(w, in);
}

void appendColumnConnection(ReportWriter& w, const ReportInput& in)
{
    const ColumnConnection& c = in.d.column;
    // The punching chapter can stop in mid line, for instance after the verdict that no punching
    // reinforcement is needed, so the breaks come first.
    w.br(2);
    w.size(10);
    w.heading(QStringLiteral("Anschlussbewehrung in Stütze:"));
    (w << columnConnectionText(c)).br();
    w << QStringLiteral("Die Anschlussbewehrung wird für die reine Druck- bzw. Zugkraft ermittelt, ohne Momentenanteile!");
}

// Bending and punching are always attempted; the other chapters depend on flags in the model or
// the analysis. Each has a guard of its own, since a shared one would drop every chapter after the
// first that throws.
void appendDesignChapters(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    step([&] { appendBending(w, in); });
    if (in.a.UpliftReinforcementNeeded)
        step([&] { appendUpliftBending(w, in); });
    step([&] { appendPunching(w, in); });
    if (m.ColumnConnectionRebar)
        step([&] { appendColumnConnection(w, in); });
    if (m.SocketKind != 1)
        step([&] { AppendSocketDesign(w, in); });
    if (m.ReinforcementChosen)
        step([&] { AppendChosenReinforcement(w, in); });
}

// Stands in for the design chapters when every load combination gives an impermissible open joint.
// The text is fixed, so the input goes unused and is there only to give the function the same
// signature as the chapters.
void appendNoDesign(ReportWriter& w, const ReportInput&)
{
    w.size(10);
    w.bold(true);
    (w << QStringLiteral("Bemessung:")).br();
    (w << QString(10, QLatin1Char('-'))).br();
    (w << QStringLiteral("Bei allen Lastfallkollektiven entsteht eine unzulässige klaffende Fuge !")).br();
    w << QStringLiteral("Es konnte keine Bemessung durchgeführt werden !");
}

} // namespace padfooting
