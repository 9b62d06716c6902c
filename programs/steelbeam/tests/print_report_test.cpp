// The result view's system values, loads and force tables through the
// rich-text box's plain text and its runs.
#include "programs/steelbeam/print/result_report.h"

#include "platform/core/context.h"
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

using namespace steelbeam;

namespace {

QStringList linesOf(const platform::RichTextBox& box) { return box.Text().split(QLatin1Char('\n')); }

// Selects the first occurrence of text.
bool select(platform::RichTextBox& box, const QString& text)
{
    const int at = box.Text().indexOf(text);
    if (at < 0)
        return false;
    box.setSelStart(at);
    box.setSelLength(int(text.size()));
    return true;
}

} // namespace

TEST(SteelResultView, SystemValuesAndLoads)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    Model m;
    m.SpanCount = 2;
    m.SpanData(1, 1) = 4;
    m.SpanData(2, 1) = 5;
    m.LeftEndCondition = 1;
    m.RightEndCondition = 2;
    m.RightCantileverLength = 1.5;
    m.BeamLoadG = 2;
    m.BeamLoadQ = 3;
    m.BeamLoadQActionType = 3;
    m.SnowExceptionalOnly = -1;
    m.LoadCount = 1;
    m.LoadTable.redim(common::Bounds{1, 1}, common::Bounds{1, 10});
    const double row[] = {1, 2, 3, 0, 3, 0, 0, 4, 1, 1};
    for (int c = 1; c <= 10; ++c)
        m.LoadTable(1, c) = row[c - 1];
    platform::RichTextBox box;
    ShowSystemAndLoads(box, m);
    const QStringList lines = linesOf(box);
    for (const char* l :
         {"Systemwerte :", "linkes Trägerende fest eingespannt", "rechtes Trägerende:  Kragarm, l = 1,500 m ",
          "Feld\tFeldlänge [m]", "1\t\t4,000", "2\t\t5,000", "Belastung : (EWA = Einwirkungsart)",
          "q über Gesamtlänge = 3,000 kN/m aus Einwirkungsart 3",
          "Schneelasten ausschließlich 1,0-fach in außergewöhnlicher LFK angesetzt!",
          "Nr.\tArt\tFeld\tG links\tQ links \tG rechts \tQ rechts \tAbstand [m]\tLastlänge [m] \tEWA\tFaktor",
          // Each value under its caption on stops four characters apart,
          // a character's space at least after the widest cell (a text
          // that ends on a stop goes on to the next): Art at 4, Feld 8,
          // G links 16, Q links 24, G rechts 36, Q rechts 48, Abstand 60,
          // Lastlänge 72, EWA 88, Faktor 92; the span values at 8.
          "1\t2\t 1\t\t3,000\t0,000\t\t3,000\t\t0,000\t\t0,000\t\t4,000\t\t\t1\t1,000"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(l))) << l;
    // The printout's "(nach DIN 1055-100 mit Psi-Werten)!" is not shown.
    EXPECT_FALSE(box.Text().contains(QStringLiteral("Psi-Werten")));
    ASSERT_TRUE(select(box, QStringLiteral("Systemwerte :")));
    EXPECT_TRUE(box.SelBold());
    EXPECT_TRUE(box.SelUnderline());
    ASSERT_TRUE(select(box, QStringLiteral("Einwirkungsart 2 = Schneelasten")));
    EXPECT_EQ(box.SelFontSize(), 8);
    EXPECT_FALSE(box.SelBold());
}

// A 5 m span: max Md 23.443 and Vd 18.755 / 5.559 kN at the supports.
TEST(SteelResultView, ForceTablesKeepTheirColumns)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    Model m;
    m.SpanCount = 1;
    m.SpanData(1, 1) = 5;
    AnalysisResults& r = m.Results;
    using common::Bounds;
    r.SpanMaxDesignMoment.redim(Bounds{1, 1});
    r.SpanMinDesignMoment.redim(Bounds{1, 1});
    r.SpanMaxAbsDesignShear.redim(Bounds{1, 1});
    r.SpanMaxDesignMoment(1) = 23.443;
    r.SpanMaxAbsDesignShear(1) = 18.755;
    r.SupportMomentExtremes.redim(Bounds{1, 2}, Bounds{1, 2});
    r.SupportShearExtremes.redim(Bounds{1, 2}, Bounds{1, 2}, Bounds{1, 2});
    r.SupportShearExtremes(1, 2, 1) = 5.559;
    r.SupportShearExtremes(1, 2, 2) = 18.755;
    r.SupportShearExtremes(2, 1, 1) = -18.755;
    r.SupportShearExtremes(2, 1, 2) = -5.559;
    platform::RichTextBox box;
    ShowInternalAndSupportForces(box, m);
    const QStringList lines = linesOf(box);
    for (const char* l :
         {"Feldschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:",
          // Columns at 8, 24 and 40.
          "1\t\t23,443\t\t\t0,000\t\t\t18,755",
          // Support 1 without a left cantilever lines up with support 2:
          // columns at 8, 24, 40, 60, 80 and 100.
          "1\t\t0,000\t\t\t0,000\t\t\t0,000\t\t\t\t0,000\t\t\t\t5,559\t\t\t\t18,755",
          "2\t\t0,000\t\t\t0,000\t\t\t-18,755\t\t\t\t-5,559\t\t\t\t0,000\t\t\t\t0,000",
          "Auflagerkräfte für Einzellastfälle [kN] (ohne Teilsicherheitsbeiwerte) - gesamt für alle "
          "Träger:",
          "Lager\tFz - LF g [kN]\tFz - LF q [kN]\tFz - LF s [kN]\tFz - LF w [kN]\tFz - LF sonst.q [kN]"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(l))) << l;
    EXPECT_FALSE(box.Text().contains(QStringLiteral("|Vk,li|")));
}

namespace {

// Where each cell of a line starts, in tenths of a character: the view's
// body is Courier New 8 pt with a tab stop every four characters, a hair
// short, so that a text that ends on a stop goes on to the next one.
std::vector<int> cellStarts(const QString& line)
{
    std::vector<int> starts{0};
    int x = 0;
    for (QChar c : line) {
        if (c == QLatin1Char('\t')) {
            x = (x / 40 + 1) * 40;
            starts.push_back(x);
        } else {
            x += 10;
        }
    }
    // Only where a cell's text begins counts.
    std::vector<int> begins;
    const QStringList cells = line.split(QLatin1Char('\t'));
    for (int i = 0, k = 0; i < cells.size(); ++i) {
        if (!cells[i].isEmpty())
            begins.push_back(starts[std::size_t(k)]);
        k += 1;
    }
    return begins;
}

} // namespace

// Values of every width, zero shears at support 1 (no left cantilever), a
// short and a long reaction: each row's cells start under its header's captions.
TEST(SteelResultView, EveryRowStartsItsCellsUnderTheHeader)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    Model m;
    m.SpanCount = 2;
    AnalysisResults& r = m.Results;
    using common::Bounds;
    r.SpanMaxDesignMoment.redim(Bounds{1, 2});
    r.SpanMinDesignMoment.redim(Bounds{1, 2});
    r.SpanMaxAbsDesignShear.redim(Bounds{1, 2});
    r.SpanMaxDesignMoment(1) = 123.456;
    r.SpanMinDesignMoment(2) = -5.5;
    r.SpanMaxAbsDesignShear(2) = 1234.5;
    r.SupportMomentExtremes.redim(Bounds{1, 3}, Bounds{1, 2});
    r.SupportShearExtremes.redim(Bounds{1, 3}, Bounds{1, 2}, Bounds{1, 2});
    r.SupportMomentExtremes(2, 1) = -50.835;
    r.SupportMomentExtremes(2, 2) = -16.246;
    r.SupportShearExtremes(1, 2, 1) = 5.132;
    r.SupportShearExtremes(1, 2, 2) = 17.653;
    r.SupportShearExtremes(2, 1, 1) = -138.682;
    r.SupportShearExtremes(2, 1, 2) = -14.923;
    r.SupportShearExtremes(2, 2, 1) = 15.717;
    r.SupportShearExtremes(2, 2, 2) = 51.451;
    r.SupportForceTotals.redim(Bounds{1, 3}, Bounds{1, 2});
    r.SupportForceParts.redim(Bounds{1, 3}, Bounds{1, 2});
    r.SupportForceQMin.redim(Bounds{1, 3});
    r.SupportForceFullLoad.redim(Bounds{1, 3});
    r.SupportForceTotals(1, 2) = 13.9;
    r.SupportForceParts(1, 2) = 7.05;
    r.SupportForceQMin(1) = -1.96;
    r.SupportForceParts(2, 2) = 135.29;
    r.SupportForceQMin(2) = -10.56;
    r.SupportForceFullLoad(2) = 166.21;
    r.SupportForcesMax.redim(Bounds{1, 3}, Bounds{1, 4});
    r.SupportForcesMin.redim(Bounds{1, 3}, Bounds{1, 4});
    r.SupportForcesMax(1, 1) = 2.52;
    r.SupportForcesMin(1, 1) = -1.14;
    r.SupportForcesMax(2, 3) = 19.08;
    r.SupportForcesMin(2, 3) = -19.08;
    platform::RichTextBox box;
    ShowInternalAndSupportForces(box, m);
    const QStringList lines = linesOf(box);

    struct Case {
        const char* header;
        int rows;
    };
    const Case tables[] = {
        {"Feld\tmax.Md [kNm]\tmin.Md [kNm]\tabs.max.Vd [kN]", 2},
        {"Lager\tmin.Md [kNm]\tmax.Md [kNm]\tmin.Vd-links [kN]\tmax.Vd-links [kN]\tmin.Vd-rechts [kN]\t"
         "max.Vd-rechts [kN]",
         3},
        {"Lager\tmax.F [kN]\tmin.F [kN]\tF aus g [kN]\tF aus q* [kN]\tVollast g+q [kN]", 3},
        {"Lager\tFz - LF g [kN]\tFz - LF q [kN]\tFz - LF s [kN]\tFz - LF w [kN]\tFz - LF sonst.q [kN]", 3},
    };
    for (const Case& t : tables) {
        const int at = int(lines.indexOf(QString::fromUtf8(t.header)));
        ASSERT_GE(at, 0) << t.header;
        const std::vector<int> columns = cellStarts(lines[at]);
        for (int k = 1; k <= t.rows; ++k)
            EXPECT_EQ(cellStarts(lines[at + k]), columns) << lines[at + k].toStdString();
    }
}
