// The result view's loads, support reactions, material and design
// parameter lines, through the report's plain text.

#include "programs/timbercolumn/print/result_view.h"
#include "programs/timbercolumn/tests/design_test_support.h"

#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace timbercolumn {
namespace {

using testing::barLoad;
using testing::nodeLoad;

QString report(const Model& m, const ReportProject& p = {})
{
    platform::RichTextBox box;
    BuildResultView(box, m, p);
    return box.Text();
}

// The text from the line that begins with start to the next empty line.
QString block(const QString& text, const QString& start)
{
    const qsizetype from = text.indexOf(start);
    if (from < 0)
        return QString();
    const qsizetype to = text.indexOf(QStringLiteral("\n\n"), from);
    return text.mid(from, to < 0 ? -1 : to - from + 1);
}

TEST(ResultReportLoads, LoadLinesAndNoLoads)
{
    Model m = testing::column();
    m.IncludeSelfWeight = true;
    m.SelfWeightDensity = 5;
    m.SiteAltitude = 3000;
    m.LoadDurationClass = 3;
    m.ImposedLoadCategory = 3;
    platform::RichTextBox box;
    BuildResultView(box, m, {});
    const QString t = box.Text();
    EXPECT_TRUE(t.contains(QStringLiteral("--> Stütze in y - und z - Richtung frei\n\nBelastungen:\n------------\n"
                                          "Eigengewicht Stütze wird mit 5,00 kN/m³ berücksichtigt\n"
                                          "Schneelasten für Höhe über NN > 1000m\n"
                                          "KLED für Nutzlasten = kurz, aus Kategorie: E - Lagerräume\n\n"
                                          "Keine Knotenlasten vorhanden!\n\nKeine Stablasten vorhanden!\n")))
        << t.toStdString();
    // Without bar loads the text goes on at 10 pt.
    const qsizetype at = t.indexOf(QStringLiteral("Keine Stablasten"));
    box.setSelStart(int(at));
    box.setSelLength(5);
    EXPECT_EQ(box.SelFontSize(), 10);

    m.IncludeSelfWeight = false;
    m.SiteAltitude = 300;
    m.LoadDurationClass = 9;
    m.ImposedLoadCategory = 1;
    const QString u = report(m);
    EXPECT_TRUE(u.contains(QStringLiteral("Eigengewicht Stütze wird nicht automatisch berücksichtigt\n"
                                          "Schneelasten für Höhe über NN <= 1000m\n"
                                          "KLED für Nutzlasten = sehr kurz, aus Kategorie: A,B - Wohn-/Büroräume\n")));
}

TEST(ResultReportLoads, NodeAndBarLoadRows)
{
    Model m = testing::column();
    nodeLoad(m, 2, 1, 1, 12.5f, 2, 0);
    nodeLoad(m, 1, 3, 4, 20);
    nodeLoad(m, 1, 2, 2, 5);
    m.LoadRowRemarks(2, 1) = QStringLiteral("Dach");
    barLoad(m, 2, 2, 1, -150, -150, 0, 3);
    barLoad(m, 5, 2, 3, 12.5f, 0, 1.5f, 0);
    barLoad(m, 1, 1, 4, 7, 0, 2, 0);
    barLoad(m, 2, 1, 1, 150, 150, 0, 4);
    barLoad(m, 3, 2, 2, -99.9996f, -150, 0, 3);
    barLoad(m, 2, 3, 1, 5, 5, 0, 3);
    m.LoadRowRemarks(3, 2) = QStringLiteral("Konsole");
    const QString t = report(m);
    const struct {
        const char* row;
    } rows[] = {
        // Courier New 8 pt, 96 twips a character, stops every 720; captions at
        // 0, 720, 2160, 4320 (F / M), 6480 (ey), 7200 (ez), 7920 (Bemerkung).
        // "ständige Lasten G" from 3600 ends at 5232: two tabs would put the
        // moment at 6480, under ey; one puts it at 5760. Three tabs from 6336
        // would put ey at 7920, one at 6480; ez one tab to 7200.
        {"\nMoment\t\t1\t\t\tständige Lasten G\t12,500\t2,0\t0,0\t\tDach\n"},
        // The action text 2160 to 4464, the force at 5040 to 5616: ey two
        // tabs to 6480, ez one to 7200, the remark two to 8640.
        {"\nEinzellast\t3\tsonst. veränderl. Last Q\t20,000\t\t0,0\t0,0\t\t\n"},
        // Windlasten W 2160 to 3312, force at 4320, ey after three tabs at 6480.
        {"\nEinzellast\t2\tWindlasten W\t\t5,000\t\t\t0,0\t0,0\t\t\n"},
        // Bar loads, one tab between captions: F,unt. at 3600, F,ob. 5760,
        // x 7920, Länge 9360, Bemerkung 10800. The rows' own tabs put the
        // lower force at 4320, the upper at 5760 to 7200, x at 7920 or 8640.
        {"\nLastart\tRichtung\tEW-Art  \tF,unt.[kN,kNm,kN/m]\tF,ob.[kN,kNm,kN/m]\tx von u. [m]\tLänge [m]\t"
         "Bemerkung          \n"},
        {"\nGleichlast\tin z-Richtg.\t1\t\t-150,000\t\t-150,000\t\t0,000\t\t3,000\t\t\n"},
        {"\nEinzelmoment\tum y-Achse\t3\t\t12,500\t\t\t0,000\t\t\t1,500\t\t0,000\t\tKonsole\n"},
        {"\nEinzellast\tin y-Richtg.\t4\t\t7,000\t\t\t0,000\t\t\t2,000\t\t0,000\t\t\n"},
        // 150,000 from 4320 ends at 4992, two tabs put the upper 150,000 at
        // 5760; it ends at 6432, where two tabs reach only 7200, under F,ob.:
        // a third takes x to 7920, Länge then 9360, Bemerkung 10800.
        {"\nGleichlast\tin y-Richtg.\t1\t\t150,000\t\t150,000\t\t\t0,000\t\t4,000\t\t\n"},
        // -99,9996 prints as -100,000 (4320 to 5088) and still takes three
        // tabs: the upper force at 7200 ends at 7968, where two tabs would
        // reach Länge at 9360; one puts x at 8640.
        {"\nTrapezlast\tin z-Richtg.\t2\t\t-100,000\t\t\t-150,000\t0,000\t\t3,000\t\t\n"},
        // No direction text and no tab: "Gleichlast" ends at 960, the action
        // needs two tabs to reach EW-Art at 2160.
        {"\nGleichlast\t\t1\t\t5,000\t\t\t5,000\t\t\t0,000\t\t3,000\t\t\n"},
    };
    for (const auto& r : rows)
        EXPECT_TRUE(t.contains(QString::fromUtf8(r.row))) << r.row << "\n" << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Knotenlasten:\n(Richtungen: 1 = vertikal, 2 = in y-Richtung bzw. um "
                                          "z-Achse, 3 = in z-Richtung bzw. um y-Achse\nLastart\tRichtung\t"
                                          "Einwirkungsart\t\tF / M [kN / kNm]\tey [cm]\tez [cm]\tBemerkung    "
                                          "          \n")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Stablasten:\nEinwirkungen: 1 = ständige Lasten\n"
                                          "              2 = Windlasten W\n")));
}

TEST(ResultReportLoads, NodeMomentOfActionQMovesTheCaptionsAfterIt)
{
    Model m = testing::column();
    nodeLoad(m, 2, 1, 4, 1);
    nodeLoad(m, 1, 2, 2, 5);
    const QString t = report(m);
    // "sonst. veränderl. Last Q" from 3600 ends at 5904: the moment can start
    // no earlier than 6480, where "ey [cm]" stands, so that caption takes a
    // tab more (7200), ez follows at 7920 and Bemerkung at 8640.
    EXPECT_TRUE(t.contains(QStringLiteral("\nLastart\tRichtung\tEinwirkungsart\t\tF / M [kN / kNm]\t\tey [cm]\t"
                                          "ez [cm]\tBemerkung")))
        << t.toStdString();
    const char* const rows[] = {
        // Moment 6480 to 6960, ey one tab to 7200, ez one to 7920, remark 8640.
        "\nMoment\t\t1\t\t\tsonst. veränderl. Last Q\t1,000\t0,0\t0,0\t\t\n",
        // The force at 4320 to 4800: ey four tabs to 7200.
        "\nEinzellast\t2\tWindlasten W\t\t5,000\t\t\t\t0,0\t0,0\t\t\n",
    };
    for (const char* r : rows)
        EXPECT_TRUE(t.contains(QString::fromUtf8(r))) << r << "\n" << t.toStdString();
}

// Pendulum column, H 3 m, C24 16 / 16 with 6 kN/m³: self weight
// 6 · 0,16 · 0,16 · 3 = 0,4608 kN; G 50 kN centric, wind 2 kN/m in y over
// the height: Hy = 2 · 3 / 2 = 3,00 kN at head and foot.
Model pendulumWithWind()
{
    Model m = testing::startUpColumn();
    m.NodeLoadCount = 0;
    nodeLoad(m, 1, 1, 1, 50);
    barLoad(m, 2, 1, 2, 2, 2, 0, 3);
    testing::design(m);
    return m;
}

// The magnitude of the value after tabs in a row that begins with label.
double cell(const QString& table, const QString& label, int column)
{
    for (const QString& line : table.split(QLatin1Char('\n')))
        if (line.startsWith(label)) {
            const QStringList cells = line.mid(label.size()).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
            if (column < cells.size())
                return std::abs(QString(cells[column]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
        }
    return -1;
}

TEST(ResultReportReactions, PendulumColumnByHand)
{
    const QString t = report(pendulumWithWind());
    const QString chr = block(t, QStringLiteral("Auflagerreaktionen (ohne Sicherheitsbeiwerte):"));
    ASSERT_FALSE(chr.isEmpty()) << t.toStdString();
    // Captions at 0, 1440, 2880 and 3600 twips. "ständig G" ends at 864,
    // "Wind W" at 576 and takes two tabs to 1440; the four-character V from
    // 1440 and its two tabs put Hy at 2880, Hy's two tabs Hz at 4320.
    EXPECT_TRUE(chr.contains(QStringLiteral("\nStützenkopf:\nLastfall\tV [kN]\t\tHy [kN]\tHz [kN]\n")));
    EXPECT_TRUE(chr.contains(QRegularExpression(QStringLiteral("\nständig G\t0,00\t\t-?0,00\t\t-?0,00\n"))));
    EXPECT_TRUE(chr.contains(QRegularExpression(QStringLiteral("\nWind W\t\t0,00\t\t-?3,00\t\t-?0,00\n"))));
    EXPECT_DOUBLE_EQ(cell(chr, QStringLiteral("Wind W\t\t"), 0), 0); // the head's fixed "0,00"
    EXPECT_DOUBLE_EQ(cell(chr, QStringLiteral("Wind W\t\t"), 1), 3.0);
    EXPECT_DOUBLE_EQ(cell(chr, QStringLiteral("Wind W\t\t"), 2), 0);

    const QString foot = block(t, QStringLiteral("Stützenfuß: (Eigengewicht Stütze = 0,461 kN)\n"));
    ASSERT_FALSE(foot.isEmpty()) << t.toStdString();
    // A pendulum column's foot has no moments.
    EXPECT_TRUE(foot.contains(QStringLiteral("\nLastfall\tV [kN]\t\tHy [kN]\tHz [kN]\n")));
    EXPECT_TRUE(foot.contains(QRegularExpression(QStringLiteral("\nständig G\t50,46\t\t-?0,00\t\t-?0,00\n"))));
    EXPECT_DOUBLE_EQ(cell(foot, QStringLiteral("ständig G\t"), 0), 50.46);
    EXPECT_DOUBLE_EQ(cell(foot, QStringLiteral("Wind W\t\t"), 1), 3.0);

    const QString comb = t.mid(t.indexOf(QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):\n") +
                                         QString(58, QLatin1Char('-'))));
    EXPECT_TRUE(comb.contains(QStringLiteral("\nLFK Nr.1: 1,00*G\nLFK Nr.2: 1,35*G\n")));
    EXPECT_TRUE(comb.contains(QStringLiteral("LFK Nr.10: 1,35*G + 1,35*W + 1,35*S + 1,35*Q\n\n")));
    EXPECT_FALSE(comb.contains(QStringLiteral("LFK Nr.11")));
    const QString head = block(comb, QStringLiteral("Stützenkopf: (gedruckt werden nur"));
    // Captions at 0, 720, 1440 and 2880 twips: "0,00" from 720 ends at 1104,
    // its two tabs put Hyd at 2160, Hyd's two tabs Hzd at 3600.
    EXPECT_TRUE(head.contains(QRegularExpression(QStringLiteral("\nLFK\tVd \\[kN\\]\tHyd \\[kN\\]\tHzd \\[kN\\]\n"
                                                                "3\t0,00\t\t-?4,50\t\t-?0,00\n"))))
        << head.toStdString();
    // Combinations without wind carry nothing at the head and are left out.
    EXPECT_EQ(cell(head, QStringLiteral("1\t"), 0), -1);
    EXPECT_DOUBLE_EQ(cell(head, QStringLiteral("3\t"), 1), 4.5); // 1,5 · 3,00
    EXPECT_DOUBLE_EQ(cell(head, QStringLiteral("9\t"), 1), 4.05); // 1,35 · 3,00
    // The foot: Vd at 720 up to 1392, two tabs to Hyd at 2160, two more to
    // Hzd at 3600, under captions at 720, 1440 and 2880.
    const QString footComb = block(comb, QStringLiteral("Stützenfuß:\nLFK\tVd [kN]\tHyd [kN]\tHzd [kN]\n"));
    ASSERT_FALSE(footComb.isEmpty()) << comb.toStdString();
    EXPECT_TRUE(footComb.contains(QRegularExpression(QStringLiteral("\n1\t50,46\t\t-?0,00\t\t-?0,00\n"))));
    EXPECT_DOUBLE_EQ(cell(footComb, QStringLiteral("1\t"), 0), 50.46);
    EXPECT_DOUBLE_EQ(cell(footComb, QStringLiteral("2\t"), 0), 68.12); // 1,35 · 50,4608
    EXPECT_DOUBLE_EQ(cell(footComb, QStringLiteral("3\t"), 1), 4.5);
}

TEST(ResultReportReactions, LongValuesStayInTheirColumns)
{
    // G 7500 kN on the pendulum column of 0,4608 kN self weight:
    // V = 7500,46 kN, LFK 2 1,35 · 7500,4608 = 10125,62 kN.
    Model m = testing::startUpColumn();
    m.NodeLoadCount = 0;
    nodeLoad(m, 1, 1, 1, 7500);
    testing::design(m);
    const QString t = report(m);
    // Seven characters from 1440 end at 2112: two tabs still reach Hy at 2880.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\nständig G\t7500,46\t\t-?0,00\t\t-?0,00\n"))))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\n1\t7500,46\t\t-?0,00\t\t-?0,00\n"))));
    // Eight from 720 end at 1488, where two tabs would reach Hzd at 2880:
    // one puts Hyd at 2160.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\n2\t10125,62\t-?0,00\t\t-?0,00\n"))));
}

TEST(ResultReportReactions, FreeCantileverWithAccidentalSnow)
{
    // 5 kN of wind at the head: foot moment 5 · 3 = 15 kNm about z.
    Model m = testing::column(2);
    m.AccidentalSnow = true;
    m.DoubleCantileverLimits = false;
    nodeLoad(m, 1, 1, 1, 30);
    nodeLoad(m, 1, 2, 2, 5);
    testing::design(m);
    const QString t = report(m);
    EXPECT_FALSE(t.contains(QStringLiteral("Stützenkopf:")));
    EXPECT_TRUE(t.contains(QStringLiteral("LFK Nr.12: 1,00*G + 2,30*S + Psi,2*Q (außergew. LFK)\n\n")));
    const QString chr = block(t, QStringLiteral("Auflagerreaktionen (ohne"));
    // Captions at 0, 1440, 2880 (Hy), 3600 (Hz), 4320 (My), 5760 (Mz). "Wind W"
    // takes two tabs to 1440; "0,00" to 1824, two tabs to Hy at 2880; Hy to
    // 3264, where two tabs would put Hz at 4320 under My, one puts it at
    // 3600; My two tabs to 5040, Mz two to 6480.
    EXPECT_TRUE(chr.contains(QStringLiteral("\nStützenfuß:\nLastfall\tV [kN]\t\tHy [kN]\tHz [kN]\tMy [kNm]\t"
                                            "Mz [kNm]\n")))
        << chr.toStdString();
    EXPECT_TRUE(chr.contains(QRegularExpression(
        QStringLiteral("\nWind W\t\t-?0,00\t\t-?5,00\t-?0,00\t\t(-?0,00\t\t-?15,00|-?15,00\t\t-?0,00)\n"))))
        << chr.toStdString();
    const double moment = std::max(cell(chr, QStringLiteral("Wind W\t\t"), 3), cell(chr, QStringLiteral("Wind W\t\t"), 4));
    EXPECT_DOUBLE_EQ(moment, 15.0);
    // Captions at 720, 1440, 2880, 4320 and 5760 twips; values of up to
    // seven characters, each after two tabs, start at 2160, 3600, 5040, 6480.
    const QString foot =
        block(t, QStringLiteral("Stützenfuß:\nLFK\tVd [kN]\tHyd [kN]\tHzd [kN]\tMyd [kNm]\tMzd [kNm]\n"));
    ASSERT_FALSE(foot.isEmpty()) << t.toStdString();
    EXPECT_TRUE(foot.contains(QRegularExpression(QStringLiteral("\n3\t[-\\d,]{4,7}(\t\t[-\\d,]{4,7}){4}\n"))))
        << foot.toStdString();
    EXPECT_EQ(foot.count(QLatin1Char('\n')), 2 + 12);
    EXPECT_DOUBLE_EQ(std::max(cell(foot, QStringLiteral("3\t"), 3), cell(foot, QStringLiteral("3\t"), 4)), 22.5);
}

TEST(ResultReportReactions, HeadTablesBySystem)
{
    const struct {
        int system;
        bool headOnly;
        bool head, moments;
    } cases[] = {{1, false, true, false}, {4, false, true, true}, {2, true, true, true}, {2, false, false, true}};
    for (const auto& c : cases) {
        Model m = testing::column(c.system, 1, c.headOnly);
        nodeLoad(m, 1, 1, 1, 30);
        testing::design(m);
        const QString t = report(m);
        EXPECT_EQ(t.contains(QStringLiteral("Stützenkopf: alle Lagerreaktionen gleich Null!\n\nStützenfuß:\n")), c.head)
            << c.system;
        EXPECT_EQ(t.contains(QStringLiteral("Stützenfuß: (Eigengewicht Stütze ohne Ansatz)\n")), c.head) << c.system;
        EXPECT_EQ(t.contains(QStringLiteral("Myd [kNm]\tMzd [kNm]\n")), c.moments) << c.system;
    }
}

TEST(ResultReportMaterial, MaterialAndDesignParameterLines)
{
    Model m = testing::startUpColumn();
    m.ServiceClass = 2;
    m.DeflectionLimitQInst = 3;
    m.DeflectionLimitFinMinusGInst = 2;
    m.DeflectionLimitFin = 5;
    m.DoubleCantileverLimits = true;
    m.WetTimberKdef = true;
    m.AccidentalSnow = true;
    m.design.CreepReducedStiffness = true;
    const QString t = report(m);
    EXPECT_TRUE(t.contains(QStringLiteral("Iz = 5461,3 cm4\n\nNadelholz C24\nE0,mean = 11000,000 N/mm²\n"
                                          "G,mean = 690,000 N/mm²\nfm,k = 24,00 N/mm²\nfc,0,k = 21,00 N/mm²\n"
                                          "ft,0,k = 14,00 N/mm²\ngM = 1,300 [-] (bzw. 1,00 in der außergew. LFK)\n\n"
                                          "Bemessungsparameter:\n--> Nutzungsklasse NKL = 2\n"
                                          "--> zul.wQ,inst = l/300 (seltene Bemessungssituation)\n"
                                          "--> zul.(wfin - wG,inst) = l/200 (seltene Bemessungssituation)\n"
                                          "--> zul.wfin = l/500 (quasi-ständige Bemessungssituation)\n"
                                          "--> Werte für zul.Durchbiegungen w werden bei Kragstützen verdoppelt!\n"
                                          "--> Faktor kdef wird um 1,00 erhöht (feuchtes Holz das nachträglich "
                                          "austrocknet)\n--> Schneelasten zusätzlich 2,3-fach in der außergew. "
                                          "Situation (nach DIN 1055-100 mit Psi,2-Werten)!\n--> Der Einfluss des "
                                          "Kriechens bei NKL 2 wird durch Faktor 1/(1+kdef) berücksichtigt (Anteil "
                                          "Gd > 70%)!\n\nNachweise DIN 1052 (2008):\n")))
        << t.toStdString();

    m.MaterialIndex = kOtherMaterial;
    m.ServiceClass = 1;
    m.DeflectionLimitQInst = 7;
    m.DoubleCantileverLimits = m.WetTimberKdef = m.AccidentalSnow = false;
    ReportProject p;
    p.userMaterialName = QStringLiteral("Eiche alt");
    const QString u = report(m, p);
    EXPECT_TRUE(u.contains(QStringLiteral("\nMaterial = Eiche alt\nE0,mean = ")));
    EXPECT_TRUE(u.contains(QStringLiteral("--> Nutzungsklasse NKL = 1\n\n--> zul.(wfin - wG,inst) = l/200")));
    EXPECT_TRUE(u.contains(QStringLiteral("(quasi-ständige Bemessungssituation)\n\nNachweise DIN 1052 (2008):\n")))
        << u.toStdString();

    m.ServiceClass = 2;
    m.design.CreepReducedStiffness = false;
    EXPECT_TRUE(report(m, p).contains(QStringLiteral(
        "--> Der Einfluss des Kriechens bei NKL 2 ist nicht zu berücksichtigen (Anteil Gd < 70%)!\n\n")));
}

} // namespace
} // namespace timbercolumn
