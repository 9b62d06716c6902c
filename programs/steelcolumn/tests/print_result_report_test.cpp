// The report of the result view through its plain text and RTF, and the
// view's pasting of the column drawings.

#include "programs/steelcolumn/print/result_report.h"
#include "programs/steelcolumn/print/result_view.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace steelcolumn {
namespace {

Model bare()
{
    Model m;
    clearLoadTables(m);
    return m;
}

QString report(const Model& m, const ReportProject& p = {})
{
    platform::RichTextBox box;
    BuildResultView(box, m, p);
    EXPECT_EQ(box.SelStart(), 0);
    return box.Text();
}

void addBarLoad(Model& m, int kind, int dir, int action, float lower, float upper, float start, float length)
{
    const int r = ++m.BarLoadCount;
    const float row[7] = {float(kind), float(dir), float(action), lower, upper, start, length};
    for (int c = 1; c <= 7; ++c)
        m.BarLoads(r, c) = row[c - 1];
}

TEST(ResultReport, HeadingAndSystemLines)
{
    Model m; // new position: pendulum column, free, G 50 and Q 20 kN at the head
    platform::RichTextBox box;
    BuildResultView(box, m, {QStringLiteral("Halle"), QStringLiteral("7"), QStringLiteral("1.2.2027"), QStringLiteral("Stütze A")});
    const QString t = box.Text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("\n\n\nEingabedaten und Ergebnisse :\nColsteva nach DIN 18800\n\nProjekt :\tHalle\n"
                                            "Position :\t7\tStütze A\nDatum :\t1.2.2027\n\n\n\nSystemwerte :\n-------------\n\n"
                                            "--> Stützenhöhe H = 3,000 m\n"
                                            "--> Pendelstütze mit beta,y = 1,00  /  beta,z = 1,00\n"
                                            "--> Stütze in y - und z - Richtung frei\n\nBelastungen:\n")))
        << t.left(600).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Eigengewicht Stütze wird mit 78,5 kN/m³ berücksichtigt\n\n")));
    // Node rows in Courier New 8 pt (96 twips a character, stops every 720):
    // each column starts at least a character behind its widest cell,
    // Richtung at 1440, Einwirkungsart 2880, F / M 5760, ey 7920, ez 9360,
    // Bemerkung 10800. Fixed counts would not do: single tabs in the caption
    // row put Bemerkung at 7920, and a force from 5760 with three tabs
    // behind it puts ey at 7920 as well, under Bemerkung.
    EXPECT_TRUE(t.contains(QStringLiteral("Lastart\t\tRichtung\tEinwirkungsart\t\t\tF / M [kN / kNm]\tey [cm]\t\tez [cm]\t\t"
                                          "Bemerkung              \n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Einzellast\t1\t\tständige Lasten G\t\t50,000\t\t\t0,0\t\t0,0\t\t\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Einzellast\t1\t\tsonst. veränderl. Last Q\t20,000\t\t\t0,0\t\t0,0\t\t\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Keine Stablasten vorhanden!")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("\n\n\n\n\n\n")));

    // The heading in 14 pt bold dark blue.
    const QByteArray rtf = box.toRtf();
    EXPECT_TRUE(rtf.contains("\\red0\\green0\\blue128"));
    const int heading = rtf.indexOf("Eingabedaten und Ergebnisse :");
    ASSERT_GT(heading, 0);
    const QByteArray before = rtf.mid(std::max(0, heading - 80), 80);
    EXPECT_TRUE(before.contains("\\fs28")) << before.toStdString();
    EXPECT_TRUE(before.contains("\\b")) << before.toStdString();
}

// The cells of the first line that holds needle, blanks dropped.
QStringList cellsOfLine(const QString& t, const QString& needle)
{
    for (const QString& line : t.split(QLatin1Char('\n')))
        if (line.contains(needle)) {
            QStringList cells;
            for (const QString& c : line.split(QLatin1Char('\t')))
                if (!c.trimmed().isEmpty())
                    cells << c.trimmed();
            return cells;
        }
    return {};
}

// A kind, direction or action that is no whole number of its list matches
// no entry and writes nothing; the whole codes beside it write as always.
TEST(ResultReport, LoadCodesThatAreNoWholeListNumberWriteNothing)
{
    const struct {
        float kind, dir, action;
        QStringList cells;
    } nodes[] = {
        {1.5f, 2.5f, 2.5f, {"50,000", "0,0", "0,0"}},
        {1, 2.5f, 4, {"Einzellast", "sonst. veränderl. Last Q", "50,000", "0,0", "0,0"}},
        {2, 3, 1.5f, {"Moment", "3", "50,000", "0,0", "0,0"}},
    };
    for (const auto& c : nodes) {
        Model m = bare();
        m.NodeLoadCount = 1;
        const float row[6] = {c.kind, c.dir, c.action, 50, 0, 0};
        for (int k = 1; k <= 6; ++k)
            m.NodeLoads(1, k) = row[k - 1];
        EXPECT_EQ(cellsOfLine(report(m), QStringLiteral("50,000")).join(QLatin1Char('|')).toStdString(),
                  c.cells.join(QLatin1Char('|')).toStdString())
            << c.kind << " " << c.dir << " " << c.action;
    }
    const struct {
        float kind, dir, action;
        QStringList cells;
    } bars[] = {
        {2.5f, 1.5f, 3.5f, {"10,000", "10,000", "0,000", "4,000"}},
        // A kind that is no entry takes the force directions' words.
        {5.5f, 1, 3, {"in y-Richtg.", "3", "10,000", "10,000", "0,000", "4,000"}},
        {5, 2, 2.5f, {"Einzelmoment", "um y-Achse", "10,000", "10,000", "0,000", "4,000"}},
        {3, 2, 1, {"Trapezlast", "in z-Richtg.", "1", "10,000", "10,000", "0,000", "4,000"}},
    };
    for (const auto& c : bars) {
        Model m = bare();
        addBarLoad(m, 0, 0, 0, 10, 10, 0, 4);
        m.BarLoads(1, 1) = c.kind;
        m.BarLoads(1, 2) = c.dir;
        m.BarLoads(1, 3) = c.action;
        EXPECT_EQ(cellsOfLine(report(m), QStringLiteral("10,000")).join(QLatin1Char('|')).toStdString(),
                  c.cells.join(QLatin1Char('|')).toStdString())
            << c.kind << " " << c.dir << " " << c.action;
    }
}

TEST(ResultReport, RestraintAndSystemLines)
{
    const struct {
        int system, restraint;
        bool headOnly;
        const char* system_line;
        const char* restraint_line;
    } cases[] = {
        {2, 2, false, "--> Kragstütze mit beta,y", "--> Stütze in y - Richtung gegen Ausknicken gehalten"},
        {4, 2, true, "--> Stütze, Eulerfall 3 mit beta,y", "--> Stütze in y - Richtung am Kopf gelenkig gehalten"},
        {1, 3, true, "--> Pendelstütze mit beta,y", "--> Stütze in z - Richtung am Kopf gelenkig gehalten"},
        {1, 3, false, "--> Pendelstütze mit beta,y", "--> Stütze in z - Richtung gegen Ausknicken gehalten"},
    };
    for (const auto& c : cases) {
        Model m = bare();
        m.SystemKind = c.system;
        m.HeadRestraint = c.restraint;
        m.HeldAtHeadOnly = c.headOnly;
        const QString t = report(m);
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.system_line)));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.restraint_line) + QStringLiteral("\n\n")));
    }
}

TEST(ResultReport, BarLoadColumnsKeepTheirTabs)
{
    // Courier New 8 pt, 96 twips a character, stops every 720: the captions
    // start at 0, 720, 2160, 3600, 5760, 7920, 9360 and 10800. A force gets
    // two tabs, three when below 100; x goes to 7920 or beyond.
    const struct {
        int kind, dir, action;
        float lower, upper, start, length;
        const char* row;
    } cases[] = {
        // Both forces seven characters: the upper one ends at 6432, where two
        // tabs reach only 7200, so it takes a third (x 7920, length 9360).
        {2, 1, 1, 150, 150, 0, 4, "Gleichlast\tin y-Richtg.\t1\t\t150,000\t\t150,000\t\t\t0,000\t\t4,000\t\t\n"},
        {1, 2, 2, 100, 999.999f, 2, 0, "Einzellast\tin z-Richtg.\t2\t\t100,000\t\t999,999\t\t\t2,000\t\t0,000\t\t\n"},
        // 99,5 from 5760 ends at 6336: its three tabs reach 7920.
        {3, 1, 1, 150, 99.5f, 0, 3, "Trapezlast\tin y-Richtg.\t1\t\t150,000\t\t99,500\t\t\t0,000\t\t3,000\t\t\n"},
        // -12 puts the upper force at 6480 and x at 8640.
        {5, 2, 4, -12, 0, 1.5f, 0, "Einzelmoment\tum y-Achse\t4\t\t-12,000\t\t\t0,000\t\t\t1,500\t\t0,000\t\t\n"},
        // Eight characters: the upper force from 6480 ends at 7248, x at 8640.
        {4, 1, 3, -150, -150, 1, 2, "Teiltrapezl.\tin y-Richtg.\t3\t\t-150,000\t\t-150,000\t\t1,000\t\t2,000\t\t\n"},
    };
    Model m = bare();
    m.remarks.PreliminaryRemarkLines(2) = QStringLiteral("Vorbemerkung");
    for (const auto& c : cases)
        addBarLoad(m, c.kind, c.dir, c.action, c.lower, c.upper, c.start, c.length);
    const QString t = report(m);
    EXPECT_TRUE(t.contains(QStringLiteral("Lastart\tRichtung\tEW-Art  \tF,unt.[kN,kNm,kN/m]\tF,ob.[kN,kNm,kN/m]\t"
                                          "x von u. [m]\tLänge [m]\tBemerkung          \n")));
    for (const auto& c : cases)
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.row))) << c.row;
    EXPECT_TRUE(t.contains(QStringLiteral("-------------\nVorbemerkung\n\n--> Stützenhöhe")));
    EXPECT_TRUE(t.contains(QStringLiteral("Keine Knotenlasten vorhanden!\n")));
}

TEST(ResultReport, FrameColumnAndImpactLoads)
{
    Model frame = bare();
    frame.SystemKind = 3;
    frame.FrameDesignNd = 250;
    frame.FrameDesignMzdFoot = -7.5;
    const QString f = report(frame);
    EXPECT_TRUE(f.contains(QStringLiteral("Nd = 250,00 kN\nMyd,Kopf = 0,00 kNm\nMyd,Fuss = 0,00 kNm\nVzd,max = 0,00 kN\n"
                                          "Mzd,Kopf = 0,00 kNm\nMzd,Fuss = -7,50 kNm\nVyd,max = 0,00 kN\n\n")));
    EXPECT_FALSE(f.contains(QStringLiteral("Knotenlasten")));
    EXPECT_FALSE(f.contains(QStringLiteral("Stablasten")));

    Model impact = bare();
    impact.ImpactPresent = true;
    impact.ImpactLoadZ = 30;
    impact.ImpactHeightZ = 1.5;
    const QString t = report(impact);
    EXPECT_TRUE(t.contains(QStringLiteral("Anpralllasten:\nFz,Anprall = 30,000 kN in einer Höhe von = 1,500 m\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("Fy,Anprall")));
    EXPECT_FALSE(t.contains(QStringLiteral("Keine Stablasten")));
}

// A column with hand-set reactions: G 50 kN down at the foot, its head
// holding 3,5 kN in y; combination 3 alone has a head reaction.
Model withReactions(int system, bool headOnly = false)
{
    Model m = bare();
    m.SystemKind = system;
    m.HeldAtHeadOnly = headOnly;
    ColumnAnalysis& a = m.analysis;
    InitAnalysisArrays(a);
    a.SupportReactions.redim(common::Bounds{1, 2}, common::Bounds{1, 3}, common::Bounds{1, 2}, common::Bounds{1, 10});
    a.CombinationReactions.redim(common::Bounds{1, 2}, common::Bounds{1, 3}, common::Bounds{1, 20}, common::Bounds{1, 2});
    a.CombinationNames.assign(21, std::string());
    for (int k = 1; k <= 12; ++k)
        a.CombinationNames[std::size_t(k)] = "LFK " + std::to_string(k);
    a.ColumnSelfWeight = 0.672f;
    a.SupportReactions(1, 1, 1, 1) = 50;
    a.SupportReactions(2, 2, 1, 1) = 3.5;
    a.SupportReactions(1, 3, 2, 2) = -4.25;
    a.SupportReactions(1, 2, 2, 6) = 20;
    a.CombinationReactions(1, 1, 1, 1) = 67.5f;
    a.CombinationReactions(2, 2, 3, 1) = 4;
    a.HeadReactionsAllZero = false;
    return m;
}

QString between(const QString& t, const QString& from, const QString& to)
{
    const int a = t.indexOf(from);
    const int b = t.indexOf(to, a + 1);
    return a < 0 || b < 0 ? QString() : t.mid(a, b - a);
}

TEST(ResultReport, SupportReactionsOfPendulumColumn)
{
    Model m = withReactions(1);
    m.ImpactPresent = true;
    m.ImpactLoadZ = 30;
    const QString t = report(m);
    EXPECT_TRUE(t.contains(QStringLiteral("Auflagerreaktionen (ohne Sicherheitsbeiwerte):\n") + QString(46, QLatin1Char('-'))));
    // Head: captions at 0, 1440, 2880 and 3600 twips; "0,00" from 1440 and
    // its two tabs put Hy at 2880, Hz at 4320.
    EXPECT_TRUE(t.contains(QStringLiteral("Stützenkopf:\nLastfall\tV [kN]\t\tHy [kN]\tHz [kN]\nständig G\t0,00\t\t3,50\t\t0,00\n"
                                          "Wind W\t\t0,00\t\t0,00\t\t0,00\n")));
    // Foot: the head's captions; V "50,00" from 1440 puts Hy at 2880.
    EXPECT_TRUE(t.contains(QStringLiteral("Stützenfuß: (Eigengewicht Stütze = 0,672 kN)\nLastfall\tV [kN]\t\tHy [kN]\tHz [kN]\n"
                                          "ständig G\t50,00\t\t0,00\t\t0,00\nWind W\t\t0,00\t\t0,00\t\t0,00\n")));
    // Only the z impact: the fifth row from action 6, without moments.
    EXPECT_TRUE(t.contains(QStringLiteral("Nutzlast Q\t0,00\t\t0,00\t\t0,00\nFz,Anprall\t0,00\t\t0,00\t\t20,00\n\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("Fy,Anprall\t")));
    EXPECT_FALSE(t.contains(QStringLiteral("My [kNm]")));
    // Design reactions: head rows only where a value is not 0.
    const QString head = between(t, QStringLiteral("Stützenkopf: (gedruckt"), QStringLiteral("Stützenfuß:"));
    EXPECT_EQ(head, QStringLiteral("Stützenkopf: (gedruckt werden nur Kombinationen mit Werten ungleich Null!)\n"
                                   "LFK\tVd [kN]\tHyd [kN]\tHzd [kN]\n3\t0,00\t\t4,00\t\t0,00\n\n"));
    // Head and foot captions at 0, 720, 1440 and 2880 twips: Hyd at 2160,
    // Hzd at 3600.
    EXPECT_TRUE(t.contains(QStringLiteral("Stützenfuß:\nLFK\tVd [kN]\tHyd [kN]\tHzd [kN]\n1\t67,50\t\t0,00\t\t0,00\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("LFK Nr.10: LFK 10\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("LFK Nr.11")));
}

TEST(ResultReport, SupportReactionsOfCantilevers)
{
    // Free: no head part in either chapter, moments at the foot.
    Model free = withReactions(2);
    free.AccidentalSnow = true;
    free.IncludeSelfWeight = false;
    const QString f = report(free);
    EXPECT_FALSE(f.contains(QStringLiteral("Stützenkopf")));
    EXPECT_TRUE(f.contains(QStringLiteral("Stützenfuß: (Eigengewicht Stütze ohne Ansatz)\n"
                                          "Lastfall\tV [kN]\tHy [kN]\t\tHz [kN]\t\tMy [kNm]\tMz [kNm]\n"
                                          "ständig G\t50,00\t0,00\t\t0,00\t\t0,00\t\t0,00\n"
                                          "Wind W\t\t0,00\t0,00\t\t0,00\t\t0,00\t\t-4,25\n")));
    EXPECT_TRUE(f.contains(QStringLiteral("LFK Nr.12: LFK 12\n")));
    // Captions at 0, 720, 1440, 2880, 4320 and 5760 twips; the values at
    // 720, 2160, 3600, 5040 and 6480.
    EXPECT_TRUE(f.contains(QStringLiteral("Stützenfuß:\nLFK\tVd [kN]\tHyd [kN]\tHzd [kN]\tMyd [kNm]\tMzd [kNm]\n")));
    EXPECT_TRUE(f.contains(QStringLiteral("\n12\t0,00\t\t0,00\t\t0,00\t\t0,00\t\t0,00\n")));

    // Held at its head with every head reaction 0: the one line.
    Model held = withReactions(2, true);
    held.analysis.HeadReactionsAllZero = true;
    const QString h = report(held);
    EXPECT_TRUE(h.contains(QStringLiteral("Stützenkopf:\nLastfall")));
    EXPECT_TRUE(h.contains(QStringLiteral("Stützenkopf: alle Lagerreaktionen gleich Null!\n\nStützenfuß:\n")));
    EXPECT_FALSE(h.contains(QStringLiteral("gedruckt werden nur")));
}

// Courier New 8 pt, 96 twips a character, stops every 720. The foot rows
// keep two tabs behind each value; an eight-character value takes one where
// two would carry the next value into the column after its own.
TEST(ResultReport, FootReactionRowsKeepTheirTabs)
{
    Model pendulum = withReactions(1);
    pendulum.analysis.SupportReactions(1, 1, 1, 3) = -1000;
    pendulum.analysis.SupportReactions(1, 2, 1, 4) = -1234.5f;
    pendulum.analysis.CombinationReactions(1, 1, 2, 1) = -1000;
    pendulum.analysis.CombinationReactions(1, 2, 4, 1) = -1234.5f;
    Model cantilever = withReactions(2);
    cantilever.analysis.CombinationReactions(1, 1, 2, 1) = -1000;
    cantilever.analysis.CombinationReactions(1, 2, 3, 1) = -1234.5f;
    cantilever.analysis.CombinationReactions(1, 2, 4, 2) = -1234.5f;
    cantilever.analysis.CombinationReactions(2, 3, 5, 1) = -1234.5f;
    const QString p = report(pendulum), c = report(cantilever);
    const struct {
        const QString& text;
        const char* row;
    } cases[] = {
        // Captions Lastfall 0, V 1440, Hy 2880, Hz 3600. "-1000,00" from
        // 1440 ends at 2208: two tabs would put Hy at 3600, one puts it at
        // 2880. Hy "-1234,50" from 2880 ends at 3648: Hz at 5040 stands
        // behind the last caption, so both tabs stay.
        {p, "\nSchnee S\t-1000,00\t0,00\t\t0,00\n"},
        {p, "\nNutzlast Q\t0,00\t\t-1234,50\t\t0,00\n"},
        // Captions LFK 0, Vd 720, Hyd 1440, Hzd 2880. Vd "-1000,00" from 720
        // ends at 1488: two tabs would put Hyd at 2880, one puts it at 2160.
        {p, "\n2\t-1000,00\t0,00\t\t0,00\n"},
        {p, "\n4\t0,00\t\t-1234,50\t\t0,00\n"},
        // With Myd 4320 and Mzd 5760: Hyd "-1234,50" from 2160 ends at 2928
        // (Hzd at 3600, not 4320); Hzd from 3600 ends at 4368 (Myd at 5040,
        // not 5760); Myd from 5040 ends at 5808 and keeps both tabs, Mzd
        // standing at 7200 behind the last caption.
        {c, "\n2\t-1000,00\t0,00\t\t0,00\t\t0,00\t\t0,00\n"},
        {c, "\n3\t0,00\t\t-1234,50\t0,00\t\t0,00\t\t0,00\n"},
        {c, "\n4\t0,00\t\t0,00\t\t-1234,50\t0,00\t\t0,00\n"},
        {c, "\n5\t0,00\t\t0,00\t\t0,00\t\t-1234,50\t\t0,00\n"},
    };
    for (const auto& k : cases)
        EXPECT_TRUE(k.text.contains(QString::fromUtf8(k.row))) << k.row;
}

// Buckling values of an invented governing record; the table only places
// them, so round numbers show each cell.
Model withBuckling(int restraint, bool headOnly, double mdY, double mdZ)
{
    Model m = bare();
    m.HeadRestraint = restraint;
    m.HeldAtHeadOnly = headOnly;
    ColumnDesign& d = m.design;
    d.BucklingCheckRequired = true;
    d.BucklingLengthY = 3;
    d.BucklingLengthZ = 1.5;
    m.section.RadiusOfGyrationY = 8.26;
    m.section.RadiusOfGyrationZ = 2.24;
    d.SlendernessY = 36.32;
    d.SlendernessZ = 66.96;
    d.ReferenceSlenderness = 92.93;
    d.RelativeSlendernessY = 0.39;
    d.RelativeSlendernessZ = 0.72;
    d.ReductionFactorY = 0.948f;
    d.ReductionFactorZ = 0.746f;
    d.BucklingBetaY = 1.1;
    d.BucklingBetaZ = 1.3;
    d.BucklingDeltaY = 0.081;
    d.BucklingDeltaZ = 0.1f;
    d.ShownFactorKY = 0.95;
    d.ShownFactorKZ = 0.85;
    d.BucklingNormalForceY = 120;
    d.BucklingNormalForceZ = 120;
    d.BucklingMomentY = mdY;
    d.BucklingMomentZ = mdZ;
    d.MaxBucklingUtilisationY = 0.5;
    d.MaxBucklingUtilisationZ = 1.001;
    d.MaxBucklingUtilisation = 0.87;
    return m;
}

QString bucklingTable(const Model& m)
{
    return between(report(m), QStringLiteral("Knicken in"), QStringLiteral("\n\n"));
}

TEST(ResultReport, FlexuralBucklingTableLayouts)
{
    // Free, compression only: no optional row, two utilisations, 1,001 shown
    // rounded as 1,00 and marked as failing.
    EXPECT_EQ(bucklingTable(withBuckling(1, false, 0, 0)),
              QStringLiteral("Knicken in\t\t\t\ty - Richtung\tz - Richtung\n"
                             "Knicklänge\t\t\t\t1,500 m\t\t3,000 m\n"
                             "Trägheitsradius iz / iy\t\t2,24 cm\t\t8,26 cm\n"
                             "Schlankheit l\t\t\t66,96\t\t\t36,32\n"
                             "Bezugsschlankheit la\t\t92,93\t\t\t92,93\n"
                             "bez. Schlankheitsgrad l'K\t0,72\t\t\t0,39\n"
                             "Faktor k\t\t\t\t0,746\t\t\t0,948\n"
                             "Normalkraft Nd\t\t\t120,00 kN\t\t120,00 kN\n"
                             "Bemessungsmoment Md\t\t0,00 kNm\t\t0,00 kNm\n")
                  + QString(79, QLatin1Char('-')) + QStringLiteral("\nAusnutzung hK\t\t\t1,00 !!!\t\t\t0,50"));

    // One moment: βm with "---", Δn, no k.
    const QString one = bucklingTable(withBuckling(1, false, 6, 0));
    EXPECT_TRUE(one.contains(QStringLiteral("\nMomentenbeiwert bm\t\t\t---\t\t\t1,10\nBeiwert Dn\t\t\t\t---\t\t\t0,081\nNormalkraft")));
    EXPECT_FALSE(one.contains(QStringLiteral("Beiwert k")));

    // Both moments: k row and the one combined utilisation with its blank.
    const QString two = bucklingTable(withBuckling(1, false, 6, 2));
    EXPECT_TRUE(two.contains(QStringLiteral("\nBeiwert k\t\t\t\t0,85\t\t\t0,95\nNormalkraft")));
    EXPECT_FALSE(two.contains(QStringLiteral("Beiwert Dn")));
    EXPECT_TRUE(two.endsWith(QStringLiteral("Ausnutzung hK\t\t0,87 (max. Ausnutzung für beide Richtungen kombiniert) ")));

    // A λz of 100 or more ends at 3600 + 6 · 120 = 4320 twips: two tabs
    // bring λy to "z - Richtung" at 5760, as three do behind "66,96" (4200).
    Model slender = withBuckling(1, false, 0, 0);
    slender.design.SlendernessZ = 178.57;
    EXPECT_TRUE(bucklingTable(slender).contains(QStringLiteral("Schlankheit l\t\t\t178,57\t\t36,32\n")));

    // Held in y: "---" in the y column, the z values three tabs on.
    const QString heldY = bucklingTable(withBuckling(2, false, 6, 0));
    EXPECT_TRUE(heldY.contains(QStringLiteral("Knicklänge\t\t\t\t---\t\t\t3,000 m\n")));
    EXPECT_TRUE(heldY.contains(QStringLiteral("Schlankheit l\t\t\t---\t\t\t36,32\n")));
    EXPECT_TRUE(heldY.contains(QStringLiteral("Bemessungsmoment Md\t\t---\t\t\t6,00 kNm\n")));
    EXPECT_TRUE(heldY.contains(QString(71, QLatin1Char('-')) + QStringLiteral("\nAusnutzung hK\t\t\t---\t\t\t0,50")));
    // Held in y at the head only: both columns.
    EXPECT_TRUE(bucklingTable(withBuckling(2, true, 6, 0)).contains(QStringLiteral("Knicklänge\t\t\t\t1,500 m\t\t3,000 m\n")));

    // Held in z: only the y column.
    const QString heldZ = bucklingTable(withBuckling(3, false, 0, 0));
    EXPECT_TRUE(heldZ.contains(QStringLiteral("Knicklänge\t\t\t\t1,500 m\t\t---\n")));
    EXPECT_TRUE(heldZ.endsWith(QStringLiteral("Ausnutzung hK\t\t\t1,00 !!!\t\t---")));
    EXPECT_TRUE(heldZ.contains(QStringLiteral("Schlankheit l\t\t\t66,96\t\t\t---\n")));

    // The stress table's captions, one tab apart.
    EXPECT_TRUE(report(withBuckling(1, false, 0, 0))
                    .contains(QStringLiteral("|max.Nd| kN\t\t|max.Myd| kNm\t|max.Mzd| kNm\t|max.Vyd| kN\t|max.Vzd| kN\th,pl [-]\n")));
}

// Where each tab-separated field of a laid-out line starts, in twips from
// the line's start (96 dpi: 15 twips a pixel).
QList<double> fieldStarts(const QTextBlock& b)
{
    QList<double> xs;
    const QTextLine line = b.layout()->lineAt(0);
    const QString t = b.text();
    for (int pos = 0; pos < t.size(); ++pos)
        if (t[pos] != QLatin1Char('\t') && (pos == 0 || t[pos - 1] == QLatin1Char('\t')))
            xs.append(line.cursorToX(pos) * 15);
    return xs;
}

QTextBlock lineStarting(const platform::RichTextBox& box, const QString& start)
{
    QTextBlock b = box.document()->begin();
    while (b.isValid() && !b.text().startsWith(start))
        b = b.next();
    return b;
}

void expectStarts(const platform::RichTextBox& box, const QString& start, const QList<int>& twips)
{
    const QTextBlock b = lineStarting(box, start);
    ASSERT_TRUE(b.isValid()) << start.toStdString();
    const QList<double> xs = fieldStarts(b);
    ASSERT_EQ(xs.size(), twips.size()) << b.text().toStdString();
    for (qsizetype k = 0; k < xs.size(); ++k)
        EXPECT_NEAR(xs[k], twips[k], 8) << b.text().toStdString() << " field " << k;
}

// On screen the text stands on the box's default stops (720 twips) where
// the saved text's characters (120 twips at 10 pt, 96 at 8 pt) put it: a
// caption or value that fills its stops exactly does not stop short.
TEST(ResultView, ColumnsStandOnScreenWhereTheSavedTextPutsThem)
{
    Model m = withBuckling(1, false, 0, 0);
    for (const double slenderness : {66.96, 178.57}) {
        m.design.SlendernessZ = slenderness;
        platform::RichTextBox box;
        BuildResultView(box, m, {});
        box.resize(2000, 600);
        box.show();
        QCoreApplication::processEvents();
        box.document()->documentLayout()->documentSize();
        EXPECT_DOUBLE_EQ(box.document()->defaultTextOption().tabStopDistance(), 48.0);

        // A 10-pt character is 120 twips ("Knicken in" ends at 1200).
        EXPECT_NEAR(lineStarting(box, QStringLiteral("Knicken in")).layout()->lineAt(0).cursorToX(10) * 15, 1200, 1);
        // "y - Richtung" from 3600 ends on the stop at 5040.
        expectStarts(box, QStringLiteral("Knicken in"), {0, 3600, 5760});
        // λz "66,96" ends at 4200, "178,57" on the stop at 4320: λy under
        // its caption either way.
        expectStarts(box, QStringLiteral("Schlankheit "), {0, 3600, 5760});
        // "|max.Vyd| kN" from 6480 ends on the stop at 7920, "|max.Vzd| kN"
        // from 8640 on the one at 10080.
        expectStarts(box, QStringLiteral("|max.Nd| kN"), {0, 2160, 4320, 6480, 8640, 10800});
        expectStarts(box, QStringLiteral("0,00\t\t\t"), {0, 2160, 4320, 6480, 8640, 10800});
    }

    // 8 pt: a new position's node loads, each column behind its widest cell,
    // and a bar load whose two seven-character forces take a third tab.
    Model loads;
    addBarLoad(loads, 2, 1, 1, 150, 150, 0, 4);
    platform::RichTextBox box;
    BuildResultView(box, loads, {});
    box.resize(2000, 600);
    box.show();
    QCoreApplication::processEvents();
    box.document()->documentLayout()->documentSize();
    expectStarts(box, QStringLiteral("Lastart\t"), {0, 1440, 2880, 5760, 7920, 9360, 10800});
    expectStarts(box, QStringLiteral("Einzellast\t1\t\tsonst."), {0, 1440, 2880, 5760, 7920, 9360});
    expectStarts(box, QStringLiteral("Lastart\tRichtung\t"), {0, 720, 2160, 3600, 5760, 7920, 9360, 10800});
    expectStarts(box, QStringLiteral("Gleichlast\t"), {0, 1440, 2880, 4320, 5760, 7920, 9360});

    // 8 pt: a design foot row whose eight-character Vd takes one tab.
    Model column = withReactions(2);
    column.analysis.CombinationReactions(1, 1, 2, 1) = -1000;
    platform::RichTextBox foot;
    BuildResultView(foot, column, {});
    foot.resize(2000, 600);
    foot.show();
    QCoreApplication::processEvents();
    foot.document()->documentLayout()->documentSize();
    expectStarts(foot, QStringLiteral("LFK\tVd"), {0, 720, 1440, 2880, 4320, 5760});
    expectStarts(foot, QStringLiteral("1\t67,50\t"), {0, 720, 2160, 3600, 5040, 6480});
    expectStarts(foot, QStringLiteral("2\t-1000,00\t"), {0, 720, 2160, 3600, 5040, 6480});
}

// The 10 % raise of Mpl,d is noted whenever it is chosen, for every section.
TEST(ResultReport, MplRaiseNotedWhenChosen)
{
    const QString note = QStringLiteral("--> M,pl,Rd wird bei Nd/N,pl > 0,2 um 10% erhöht\n");
    struct Case {
        int family;
        bool chosen;
    } cases[] = {{1, true}, {16, true}, {13, true}, {1, false}};
    for (const Case& t : cases) {
        Model m = withBuckling(1, false, 6, 0);
        m.IncreaseMplBy10Percent = t.chosen;
        m.ProfileFamily = t.family;
        EXPECT_EQ(report(m).contains(note), t.chosen) << t.family;
    }
}

TEST(ResultReport, DesignChapterValuesAndNotes)
{
    Model m = bare();
    m.MaterialKind = 3;
    m.FreeMaterialName = QStringLiteral("S275");
    m.ElasticModulus = 21000;
    m.YieldStrength = 275;
    m.ProfileFamily = 16;
    m.ProfileName = QStringLiteral("RO 168,3x8");
    m.design.MaxStressUtilisation = 1.0;
    m.design.BucklingCheckRequired = false;
    m.design.LtbCheckRequired = false;
    m.section.SectionIy = m.section.SectionIz = 1297;
    m.MaxDeflectionY = 0.456f;
    // The design step's own value, which the run zeroes for a held direction
    // and leaves from an earlier run for a frame column, is not shown.
    m.design.MaxDeflectionY = 0.789f;
    m.design.MaxDeflectionZ = 1.5f;
    const QString t = report(m);
    EXPECT_TRUE(t.contains(QStringLiteral("Profilart = Rohr\nMaterial = S275\nE-Modul = 21000,00 kN/cm²\n"
                                          "fyk = 275,00 N/mm²\ngM = 1,10 [-]\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("N,pl,Rd = ")));
    EXPECT_FALSE(t.contains(QStringLiteral("Iw = ")));
    // A utilisation of exactly 1 passes.
    EXPECT_TRUE(t.contains(QStringLiteral("\t\t\t1,00\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("1,00 !!!")));
    EXPECT_TRUE(t.contains(QStringLiteral("Der Nachweis für Biegeknicken ist nicht erforderlich (nur Zugkraft / Biegung)!")));
    EXPECT_TRUE(t.contains(QStringLiteral("Der Nachweis für Biegedrillknicken ist nicht erforderlich!")));
    // Without remark lines the report ends after the deflections.
    EXPECT_TRUE(t.endsWith(QStringLiteral("|max.fy| = 0,46 cm   /   |max.fz| = 0,00 cm\n\n\n\n\n\n\n\n")));

    Model own = bare();
    own.ProfileFamily = 19;
    own.design.MaxStressUtilisation = 1.01;
    const QString i = report(own);
    EXPECT_TRUE(i.contains(QStringLiteral("Profilart = I - Profil\nMaterial = S235\n")));
    EXPECT_TRUE(i.contains(QStringLiteral("A-Vy = 0,00 cm²\n\n\n")));
    EXPECT_FALSE(i.contains(QStringLiteral("N,pl,Rd")));
    EXPECT_TRUE(i.contains(QStringLiteral("1,01 !!!")));
}

TEST(ResultView, ViewsPastedByRestraint)
{
    using V = ColumnView;
    const struct {
        int restraint;
        bool headOnly;
        QList<V> views;
        V left;
    } cases[] = {
        {1, false, {V::Y, V::Z}, V::Y}, {1, true, {V::Y, V::Z}, V::Y}, {2, true, {V::Y, V::Z}, V::Y},
        {2, false, {V::Z}, V::Z},       {3, true, {V::Y, V::Z}, V::Y}, {3, false, {V::Y}, V::Y},
    };
    for (const auto& c : cases) {
        Model m = bare();
        m.HeadRestraint = c.restraint;
        m.HeldAtHeadOnly = c.headOnly;
        QList<V> drawn;
        Form23 w(m, {}, [&drawn](V v) {
            drawn.append(v);
            QImage i(40, 30, QImage::Format_RGB32);
            i.fill(Qt::white);
            return i;
        });
        w.load();
        w.Command1->click();
        EXPECT_EQ(w.Rbox1->Text().count(QChar(0xFFFC)), c.views.size());
        QList<V> expected = c.views;
        expected.append(c.left); // the screen's view drawn last
        EXPECT_EQ(drawn, expected);
        EXPECT_FALSE(w.Rbox1->Locked());
        w.unload();
    }
}

// The box fills the window above the row of the four picture buttons.
TEST(ResultView, BoxAndButtonsStandInTheirPlaces)
{
    Model m = bare();
    Form23 w(m, {}, {});
    struct Place { QWidget* control; double left, top, width, height; };
    const Place places[] = {
        {w.Rbox1, 120, 120, 14535, 10455},  {w.Command1, 12120, 10680, 735, 375},
        {w.ComSave, 13080, 10680, 375, 375}, {w.Command2, 13680, 10680, 375, 375},
        {w.ComEnde, 14280, 10680, 375, 375},
    };
    EXPECT_DOUBLE_EQ(platform::twipsWidth(&w), 14790);
    EXPECT_DOUBLE_EQ(platform::twipsHeight(&w), 11145);
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->toolTip().toStdString());
        EXPECT_DOUBLE_EQ(platform::twipsLeft(p.control), p.left);
        EXPECT_DOUBLE_EQ(platform::twipsTop(p.control), p.top);
        EXPECT_DOUBLE_EQ(platform::twipsWidth(p.control), p.width);
        EXPECT_DOUBLE_EQ(platform::twipsHeight(p.control), p.height);
    }
}

// The report goes under the name as chosen, without ".rtf"; no name is
// proposed at the first save, the name chosen last at a later one.
TEST(ResultView, SaveTakesTheNameAsChosenAndAsksBeforeReplacing)
{
    Model m = bare();
    Form23 w(m, {}, {});
    w.load();
    platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    platform::test::ScriptedMessages messages;
    const QString base = platform::test::testProgramFolder() + QStringLiteral("bericht");
    dialogs.answerFile(base);
    EXPECT_TRUE(w.ComSave_Click());
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(QFile::exists(base));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".rtf")));
    // Again under the same name: the dialog's question; "Nein" goes back to
    // the dialog, whose cancel writes nothing.
    const qint64 size = QFile(base).size();
    w.Rbox1->setSelStart(0);
    w.Rbox1->setLocked(false);
    w.Rbox1->setSelText(QStringLiteral("geändert "));
    dialogs.answerFile(base).cancelFile();
    messages.expect(QStringLiteral("bericht ist bereits vorhanden"), platform::vbNo);
    EXPECT_FALSE(w.ComSave_Click());
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(QFile(base).size(), size);
    ASSERT_GE(dialogs.fileRequests().size(), 2u);
    EXPECT_EQ(dialogs.fileRequests()[0].fileName, QString());
    EXPECT_EQ(dialogs.fileRequests()[1].fileName, base);
    w.unload();
}

} // namespace
} // namespace steelcolumn
