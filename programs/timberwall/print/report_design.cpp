/*
 * Prints chapter 3 of the wall report: the design settings, the strengths of ribs and sheathing,
 * and the capacities of fasteners and sheathing. The public functions share the vertical position
 * PrintLineY, which is moved down by a step in millimetres before each text, so the order of calls
 * is the order on the page. They have to run as 3.1, 3.2, 3.3, because each starts where the one
 * before left off. The values come ready from the model; little more than the percentages and the
 * conditions for the notes is worked out here. The font size is set again after each page-break
 * check.
 */
#include "programs/timberwall/print/report.h"

#include "platform/ui/canvas.h"

namespace timberwall {

namespace {

// The advance is made outside step, so the position moves on even if the drawing fails. The text
// arrives finished: it is formed in the caller, before the advance, and only the drawing runs
// inside step.
void line(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    step([&] { r.at(20, r.PrintLineY, text); });
}

void heading(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    r.sectionHeading(text);
}

// Bold is switched on for this one text and off again, so the lines after it print normally. A
// step of 0 prints at the present height, which suits a heading whose advance was already made
// before a page-break check.
void boldLine(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    r.c.setFontBold(true);
    r.at(20, r.PrintLineY, text);
    r.c.setFontBold(false);
}

// The trailing blank belongs to the text. The rib lines for fc90,d and ft0,d are put together
// without this function because they end without it.
QString nmm2(const char* label, double v)
{
    return QString::fromUtf8(label) + F(v, "0.000") + QStringLiteral(" N/mm² ");
}

bool isStaple(int type)
{
    return type == 3 || type == 8;
}

// The layer counts from 1 and becomes index 0 or 1 of the material arrays, so only 1 and 2 may be
// passed; 0 would wrap round to a huge unsigned index. firstStep is the gap below the heading,
// while the further lines keep a fixed step of 4.
void sheathingBlock(WallReport& r, int layer, double firstStep)
{
    const timber::MaterialValues& v = r.m.Materials;
    const std::size_t i = std::size_t(layer - 1);
    const timber::SheathingMaterialValues& s = v.sheathing[i];
    line(r, firstStep, QStringLiteral("kmod = ") + F(v.KmodSheathing[i], "0.00") + QStringLiteral(" [-] "));
    line(r, 4, QStringLiteral("kmod,VM = ") + F(v.KmodConnection[i], "0.00") + QStringLiteral(" [-] "));
    line(r, 4, nmm2("Schubfestigkeit fv,d = ", s.Fvd));
    line(r, 4, nmm2("Druckfestigkeit fc,d = ", s.Fcd));
    line(r, 4, nmm2("Biegefestigkeit fm,d = ", s.Fmd));
    line(r, 4, nmm2("G,mean = ", s.GMean));
    line(r, 4, nmm2("G,05 = ", s.G05));
    // The note follows the joint, the panel length and the wall height alone,
    // whatever loads the wall carries.
    const bool joint = layer == 1 ? r.m.Sheathing1HorizontalJoint.isOn() : r.m.Sheathing2HorizontalJoint;
    const double length = layer == 1 ? r.m.Sheathing1PanelWidth : r.m.Sheathing2PanelWidth;
    // The panel length is held in millimetres and the wall height in metres, hence the division by
    // 1000. A 1250 mm panel in a wall 2.6 m high gives 1.25 < 1.3 and prints the note; at 2.4 m
    // the limit is 1.2 and the note stays away.
    if (joint && length / 1000 < r.m.WallHeight / 2)
        line(r, 4,
             QStringLiteral("Festigkeiten um 1/6 abgemindert wegen horizontal gestossener Beplankung und "
                            "Plattenlänge < halbe Wandhöhe!"));
}

} // namespace

void PrintDesignParameters(WallReport& r)
{
    const Model& m = r.m;
    r.chapterHeading(QStringLiteral("3. Bemessungsparameter / Festigkeiten etc."));
    heading(r, 6, QStringLiteral("3.1 Bemessungsparameter"));
    // Method 1 names the simplified procedure; any other stored value names the exact one.
    line(r, 6,
         m.FastenerMethod == 1
             ? QStringLiteral("-> Tragfähigkeiten für die Verbindungsmittel nach vereinfachtem Verfahren gem. DIN "
                              "1052(2008), 12.2 bis 12.8")
             : QStringLiteral("-> Tragfähigkeiten für die Verbindungsmittel nach genauem Verfahren gem. DIN "
                              "1052(2008), Anhang G.2.2"));
    line(r, 4,
         m.RdIncrease20 ? QStringLiteral("-> Erhöhung von Rd für VM um 20% für allseitig schubsteife Verbindung nach "
                                         "DIN 1052(2008) 10.6 (4)!")
                        : QStringLiteral("-> Keine von Rd für VM um 20% für allseitig schubsteife Verbindung nach DIN "
                                         "1052(2008) 10.6 (4)!"));
    line(r, 4,
         m.RopeEffect ? QStringLiteral("-> Erhöhung Rd mit deltaRd infolge des Einhängeeffektes wird angesetzt!")
                      : QStringLiteral("-> Erhöhung Rd mit deltaRd infolge des Einhängeeffektes wird nicht angesetzt!"));
    // Only the split (2) forms the shares; any other value leaves the loads
    // on the ribs.
    if (m.VerticalLoadDistribution != 2) {
        line(r, 4, QStringLiteral("-> Verteilung der Vertikallasten vereinfacht nur über die Rippen angesetzt "));
    } else {
        line(r, 4,
             QStringLiteral("-> Verteilung der Vertikallasten genau gemäß der jeweiligen Beanspruchbarkeit von "
                            "Platte/Rippe"));
        // The shares are held as fractions, so 0.85 is shown as 85 percent with two decimals. Both
        // are printed as stored, and their sum is not checked here.
        line(r, 4,
             QStringLiteral("   (Anteil Rippen = ") + F(100 * m.RibVerticalShare, "0.00") +
                 QStringLiteral("%, Anteil Beplankung = ") + F(100 * m.SheathingVerticalShare, "0.00") +
                 QStringLiteral("%)"));
    }
    // The stored type of layer 2 counts also on a one-sided wall.
    if (isStaple(m.FastenerType1) || isStaple(m.FastenerType2)) {
        // Only class 1 prints the stored angle. Any other class prints the fixed sentence for less
        // than 30°, and the stored angle is not used.
        line(r, 4,
             m.StapleAngleClass == 1
                 ? QStringLiteral("-> Für Klammern wird der Winkel beta zwischen Klammerrücken und Faserrichtung des "
                                  "Holzes mit ") +
                       F(m.StapleAngle, "0.0") + QStringLiteral("° angesetzt")
                 : QStringLiteral(
                       "-> Der Winkel beta zwischen Klammerrücken und Faserrichtung des Holzes ist kleiner 30°"));
    }
    // The advance comes before the check, so the check judges the height at which section 3.2 is
    // to start. PrintStrengths relies on this and opens with its heading without an advance of its
    // own.
    r.PrintLineY += 7;
    r.CheckPageBreak(205);
    r.c.setFontSize(10);
}

void PrintStrengths(WallReport& r)
{
    const timber::MaterialValues& v = r.m.Materials;
    r.sectionHeading(QStringLiteral("3.2 Festigkeiten"));
    boldLine(r, 6, QStringLiteral("Rippen:"));
    line(r, 4, QStringLiteral("kmod,Rippen = ") + F(v.KmodRib, "0.00") + QStringLiteral(" [-]"));
    line(r, 4, nmm2("Biegefestigkeit fm,d = ", v.rib.RibFmd));
    line(r, 4, nmm2("Druckfestigkeit fc0,d = ", v.rib.RibFc0d));
    line(r, 4, QStringLiteral("Druckfestigkeit fc90,d = ") + F(v.rib.RibFc90d, "0.000") + QStringLiteral(" N/mm²"));
    line(r, 4, QStringLiteral("Zugfestigkeit ft0,d = ") + F(v.rib.RibFt0d, "0.000") + QStringLiteral(" N/mm²"));
    boldLine(r, 5, QStringLiteral("Beplankung 1:"));
    sheathingBlock(r, 1, 4);
    // On a one-sided wall the whole second block is skipped together with its advance and
    // page-break check, so values still stored for layer 2 do not reach the page.
    if (!r.m.SingleSheathing) {
        r.PrintLineY += 6;
        r.CheckPageBreak(230);
        r.c.setFontSize(10);
        boldLine(r, 0, QStringLiteral("Beplankung 2:"));
        sheathingBlock(r, 2, 5);
    }
}

namespace {

QString nmm(double v)
{
    return F(v, "0.000");
}

// The three terms appear in the order of the printed formula: fastener, panel, slenderness. The
// smallest is neither picked nor marked here. The arg call binds to the last literal alone, so it
// cannot touch the name or the numbers before it.
QString minLine(const char* name, double f, double p, double b, int layer)
{
    return QString::fromUtf8(name) + QStringLiteral(" = min[") + nmm(f) + QStringLiteral("; ") + nmm(p) +
           QStringLiteral("; ") + nmm(b) + QStringLiteral("] (Beplankung %1)").arg(layer);
}

// Only the sentence is formed here. No value is multiplied by 0.8 in this code; the capacities are
// printed as the model holds them.
QString eightyPercent(int weaker, int other)
{
    return QStringLiteral("-> Wird nur zu 80% angesetzt, da Beplankung %1 weniger tragfähig als Beplankung %2!")
        .arg(weaker)
        .arg(other);
}

// One direction: the values per sheathing with their 80 % notes, the total
// and, in 8 pt, the formula with the three terms of each sheathing.
struct Direction {
    const char* index;  // "0" or "90"
    const char* sense;  // "parallel" or "senkrecht"
    const char* formula;
    // Capacity of layer 1, of layer 2 and of the whole wall. The total is taken over from the
    // model and not added up from the other two.
    double c1, c2, total;
    // The letter gives the term (f fastener, p panel, b slenderness) and the digit the layer.
    double f1, p1, b1, f2, p2, b2;
};

void direction(WallReport& r, const Direction& d)
{
    const bool two = !r.m.SingleSheathing;
    const QString name = QStringLiteral("fv,%1,d").arg(QLatin1String(d.index));
    const QString what = QStringLiteral(" N/mm (längenbezogene Schubfestigkeit %1 zum Plattenrand, ")
                             .arg(QLatin1String(d.sense));
    line(r, 5, name + QStringLiteral(",1 = ") + nmm(d.c1) + what + QStringLiteral("Beplankung 1)"));
    // The comparison is strict. With 8 for layer 1 and 10 for layer 2 the note stands below layer
    // 1; with equal values neither layer gets one. The test for two layers keeps a leftover layer
    // 2 value from causing a note on a one-sided wall.
    if (two && d.c1 < d.c2)
        line(r, 4, eightyPercent(1, 2));
    if (two) {
        line(r, 4, name + QStringLiteral(",2 = ") + nmm(d.c2) + what + QStringLiteral("Beplankung 2)"));
        if (d.c2 < d.c1)
            line(r, 4, eightyPercent(2, 1));
    }
    // The text of the total is formed inside step, whereas boldLine takes its text ready-made.
    // Switching bold off stands outside step, after it.
    r.PrintLineY += 5;
    r.c.setFontBold(true);
    step([&] { r.at(20, r.PrintLineY, name + QStringLiteral(",gesamt = ") + nmm(d.total) + what + QStringLiteral("gesamt)")); });
    r.c.setFontBold(false);
    r.c.setFontSize(8);
    line(r, 5, QString::fromUtf8(d.formula));
    // minLine takes a char pointer, so the name is needed as UTF-8 bytes. The temporary made by n
    // + ",1" lives until the end of the full statement, so its pointer stays valid while minLine
    // reads it.
    const QByteArray n = name.toUtf8();
    line(r, 4, minLine((n + ",1").constData(), d.f1, d.p1, d.b1, 1));
    if (two)
        line(r, 4, minLine((n + ",2").constData(), d.f2, d.p2, d.b2, 2));
    // Puts back the normal size; otherwise the 8 pt of the formula lines would carry over into the
    // next direction.
    r.c.setFontSize(10);
}

QString rdLine(double rd, int layer, bool reduced)
{
    return QStringLiteral("Abscherfestigkeit Rd = ") + F(rd, "0.000") +
           QStringLiteral(" N (je VM, Beplankung %1)").arg(layer) +
           (reduced ? QStringLiteral(" --> abgemindert wegen t,vorh < t,req (Beplankungsdicke)") : QString());
}

} // namespace

void PrintCapacities(WallReport& r)
{
    const Model& m = r.m;
    r.PrintLineY += 6;
    r.CheckPageBreak(180);
    r.c.setFontSize(10);
    r.sectionHeading(QStringLiteral("3.3 Tragfähigkeiten"));
    boldLine(r, 5, QStringLiteral("Verbindungsmittel:"));
    // One factor below 1 is enough for the note: 1.0 together with 0.9 prints it, 1.0 twice does
    // not.
    line(r, 4, rdLine(m.FastenerRd1, 1, m.Fastener1ThicknessFactor < 1 || m.Fastener1PenetrationFactor < 1));
    if (!m.SingleSheathing)
        line(r, 4, rdLine(m.FastenerRd2, 2, m.Fastener2ThicknessFactor < 1 || m.Fastener2PenetrationFactor < 1));
    boldLine(r, 6, QStringLiteral("Beplankung:"));
    line(r, 4, QStringLiteral("kv1 = ") + F(m.ShearFactorKv1, "0.00") + QStringLiteral(" [-]"));
    line(r, 4, QStringLiteral("kv2 = ") + F(m.ShearFactorKv2, "0.00") + QStringLiteral(" [-]"));
    // The values are matched to Direction by position, and since they are all doubles the compiler
    // cannot notice a swap. Layer 2 values are handed over on a one-sided wall too; direction
    // leaves them unprinted.
    direction(r, {"0", "parallel", "fv,0,d = min[kv1*Rd/av; kv1*kv2*fv,d*t; kv1*kv2*fv,d*35*t²/ar]",
                  m.ShearCapacity0Sheathing1, m.ShearCapacity0Sheathing2, m.ShearCapacity0,
                  m.Sheathing1FastenerShearCapacity, m.Sheathing1PanelShearCapacity,
                  m.Sheathing1SlendernessShearCapacity, m.Sheathing2FastenerShearCapacity,
                  m.Sheathing2PanelShearCapacity, m.Sheathing2SlendernessShearCapacity});
    direction(r, {"90", "senkrecht", "(fv,90,d = min[Rd/av; kv2*fc,d*t; kv2*fc,d*20*t²/ar])",
                  m.ShearCapacity90Sheathing1, m.ShearCapacity90Sheathing2, m.ShearCapacity90,
                  m.Sheathing1FastenerCapacity90, m.Sheathing1PanelCapacity90, m.Sheathing1SlendernessCapacity90,
                  m.Sheathing2FastenerCapacity90, m.Sheathing2PanelCapacity90, m.Sheathing2SlendernessCapacity90});
    // Chapter 4 makes the advance and the page-break check between the two.
    r.c.setFontSize(10);
}

} // namespace timberwall
