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
    for (const char* l : {"Systemwerte :", "linkes Trägerende fest eingespannt",
                          "rechtes Trägerende:  Kragarm, l = 1,500 m ", "Feld\tFeldlänge [m]", "1\t4,000", "2\t5,000",
                          "Belastung : (EWA = Einwirkungsart)", "q über Gesamtlänge = 3,000 kN/m aus Einwirkungsart 3",
                          "Schneelasten ausschließlich 1,0-fach in außergewöhnlicher LFK angesetzt!",
                          "Nr.\tArt\tFeld\tG links\tQ links \tG rechts \tQ rechts \tAbstand [m]\tLastlänge [m] \tEWA\tFaktor",
                          "1\t2\t 1\t3,000\t\t0,000\t\t3,000\t\t0,000\t\t0,000\t\t4,000\t\t\t1\t1,000"})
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
    for (const char* l : {"Feldschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:",
                          "1\t23,443\t\t0,000\t\t18,755",
                          // No left cantilever: one more tab after each left shear of support 1.
                          "1\t0,000\t\t0,000\t\t0,000\t\t\t\t\t0,000\t\t\t\t5,559\t\t\t18,755",
                          "2\t0,000\t\t0,000\t\t-18,755\t\t-5,559\t\t\t0,000\t\t\t0,000",
                          "Auflagerkräfte für Einzellastfälle [kN] (ohne Teilsicherheitsbeiwerte) - gesamt für alle "
                          "Träger:",
                          "Lager\tFz - LF g [kN]\tFz - LF q [kN]\tFz - LF s [kN]\tFz - LF w [kN]\tFz - LF sonst.q [kN]\t"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(l))) << l;
    EXPECT_FALSE(box.Text().contains(QStringLiteral("|Vk,li|")));
}
