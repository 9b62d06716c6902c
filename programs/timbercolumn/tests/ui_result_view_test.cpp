// The result view: its report through plain text and RTF, and the pasting
// of the column drawings by restraint.

#include "programs/timbercolumn/print/result_view.h"

#include "platform/ui/rich_text.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace timbercolumn {
namespace {

QString report(const Model& m, const ReportProject& p = {})
{
    platform::RichTextBox box;
    BuildResultView(box, m, p);
    EXPECT_EQ(box.SelStart(), 0);
    return box.Text();
}

TEST(ResultReport, OpeningAndSystemLines)
{
    Model m;
    m.SystemKind = 4;
    m.HeadRestraint = 3;
    m.HeldAtHeadOnly = false;
    m.BucklingFactorY = 2;
    m.BucklingFactorZ = 0.7;
    platform::RichTextBox box;
    BuildResultView(box, m, {QStringLiteral("Halle"), QStringLiteral("7"), QStringLiteral("Stütze A"),
                             QStringLiteral("1.2.2027")});
    const QString t = box.Text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("\n\n\nEingabedaten und Ergebnisse :\nPostura nach DIN 1052 (2008)\n\n"
                                            "Projekt :\tHalle\nPosition :\t7\tStütze A\nDatum :\t1.2.2027\n\n\n\n"
                                            "Systemwerte :\n-------------\n\n--> Stützenhöhe H = 3,000 m\n"
                                            "--> Stütze, Eulerfall 3 mit beta,y = 2,00  /  beta,z = 0,70\n"
                                            "--> Stütze in z - Richtung gegen Ausknicken gehalten\n\n")))
        << t.left(600).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Nachweise DIN 1052 (2008):\n")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("\n\n\n\n\n\n")));

    // The heading in 14 pt bold, the opening dark blue.
    const QByteArray rtf = box.toRtf();
    EXPECT_TRUE(rtf.contains("\\red0\\green0\\blue128"));
    const int heading = rtf.indexOf("Eingabedaten und Ergebnisse :");
    ASSERT_GT(heading, 0);
    const QByteArray before = rtf.mid(std::max(0, heading - 80), 80);
    EXPECT_TRUE(before.contains("\\fs28")) << before.toStdString();
    EXPECT_TRUE(before.contains("\\b")) << before.toStdString();
}

TEST(ResultReport, RestraintLines)
{
    const struct {
        int restraint;
        bool headOnly;
        const char* line;
    } cases[] = {
        {1, true, "--> Stütze in y - und z - Richtung frei\n"},
        {2, true, "--> Stütze in y - Richtung am Kopf gelenkig gehalten\n"},
        {2, false, "--> Stütze in y - Richtung gegen Ausknicken gehalten\n"},
        {3, true, "--> Stütze in z - Richtung am Kopf gelenkig gehalten\n"},
    };
    for (const auto& c : cases) {
        Model m;
        m.HeadRestraint = c.restraint;
        m.HeldAtHeadOnly = c.headOnly;
        EXPECT_TRUE(report(m).contains(QString::fromUtf8(c.line))) << c.line;
    }
}

TEST(ResultReport, DeflectionVerdictFollowsTheUnroundedValue)
{
    const struct {
        double eta;
        const char* line;
    } cases[] = {
        {1.2, "max.Ausnutzung = 1,20 > 1,00 !!!"},
        {1.005, "max.Ausnutzung = 1,01 > 1,00 !!!"},
        {1.001, "max.Ausnutzung = 1,01 > 1,00 !!!"},
        {1.0, "max.Ausnutzung = 1,00 = 1,00"},
        {0.999, "max.Ausnutzung = 1,00 < 1,00"},
    };
    for (const auto& c : cases) {
        Model m;
        m.results.EtaDeflection = c.eta;
        EXPECT_TRUE(report(m).contains(QString::fromUtf8(c.line))) << c.line;
    }
}

TEST(ResultView, ViewsPastedByRestraintAndClosingEmptiesTheText)
{
    const struct {
        int restraint;
        bool headOnly;
        QList<int> views;
        int left;
    } cases[] = {
        {1, false, {1, 2}, 1}, {2, false, {2}, 2}, {2, true, {1, 2}, 1}, {3, true, {1, 2}, 1}, {3, false, {1}, 1},
    };
    for (const auto& c : cases) {
        Model m;
        m.HeadRestraint = c.restraint;
        m.HeldAtHeadOnly = c.headOnly;
        QList<int> drawn;
        Form23 w(m, {}, [&drawn](int v) {
            drawn.append(v);
            QImage i(40, 30, QImage::Format_RGB32);
            i.fill(Qt::white);
            return i;
        });
        w.load();
        EXPECT_TRUE(w.Rbox1->Locked());
        w.Command1->click();
        EXPECT_EQ(w.Rbox1->Text().count(QChar(0xFFFC)), c.views.size());
        QList<int> expected = c.views;
        expected.append(c.left);
        EXPECT_EQ(drawn, expected);
        w.ComEnde->click();
        EXPECT_TRUE(w.Rbox1->Text().isEmpty());
    }
}

} // namespace
} // namespace timbercolumn
