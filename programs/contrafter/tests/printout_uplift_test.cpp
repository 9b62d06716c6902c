// The suction check chapter and the construction notes page.
#include "programs/contrafter/print/rafter_printout.h"
#include "programs/contrafter/design/uplift.h"
#include "programs/contrafter/graphics/results_list_window.h"

#include "families/roof/ui/uplift_results_window.h"

#include "platform/core/context.h"
#include "platform/ui/list_view.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace contrafter;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

class UpliftChapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Context::instance().setDecimalSeparator(QChar(QLatin1Char(44)));
        Model& m = st.model;
        m.in.UpliftCheckOn = true;
        m.in.DeadLoadReduction = 0.8;
        m.in.EdgeRafterSpacing = 62.5;
        supports(3);
    }
    // Cantilever ends at both sides (free) and n supports between them.
    void supports(int n)
    {
        Model& m = st.model;
        m.rafter.NodeCount = n + 2;
        m.rafter.SupportFixity.redim(common::Bounds{1, n + 2}, common::Bounds{1, 3});
        m.res.UpliftForces.redim(common::Bounds{1, n + 2}, common::Bounds{1, 3});
        for (int node = 1; node <= n + 2; ++node) {
            const bool end = node == 1 || node == n + 2;
            m.rafter.SupportFixity(node, 1) = 1;
            m.rafter.SupportFixity(node, 2) = Int16(end ? 1 : 0);
            m.rafter.SupportFixity(node, 3) = 1;
            // g share 1,20, suction 2,00: F = 1,5 * 2,00 - 0,9 * 1,20 = 1,92 kN.
            m.res.UpliftForces(node, 1) = 1.2;
            m.res.UpliftForces(node, 2) = 2.0;
            m.res.UpliftForces(node, 3) = 1.92;
        }
        m.res.UpliftForceMax = 1.92;
    }
    platform::RecordingCanvas print(double entry)
    {
        platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
        RafterPrintout p(c, st);
        p.PrintY = p.LineY = entry;
        ChapterOut o{&p, nullptr, st, st.model};
        UpliftChapter(o);
        endY = p.PrintY;
        return c;
    }
    static const platform::RecordedPrimitive* text(const platform::RecordingCanvas& c, const QString& t)
    {
        for (const platform::RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Text && p.text == t)
                return &p;
        return nullptr;
    }
    ContrafterState st;
    double endY = 0;
};

} // namespace

TEST_F(UpliftChapterTest, OneRowPerSupportAndTheSummary)
{
    const platform::RecordingCanvas c = print(60);
    const platform::RecordedPrimitive* heading = text(c, QStringLiteral("Sognachweis für Sogspitzen (Rand- / Eckbereich)"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->p1, QPointF(20, 60));
    EXPECT_TRUE(heading->font.bold);
    EXPECT_EQ(text(c, QStringLiteral("Abminderungsfaktor für LF g = 0,80 [-] (für trockene Konstruktion, fehlenden "
                                     "Ausbau usw.)"))->p1.y(),
              66);
    EXPECT_EQ(text(c, QStringLiteral("Sognachweis für Sparrenabstand = 62,5 cm"))->p1.y(), 70);
    EXPECT_EQ(text(c, QStringLiteral("Lager"))->p1.y(), 77);
    int rows = 0;
    double last = 0;
    for (const platform::RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.p1.x() == 135 && p.text == QStringLiteral("1,92")) {
            ++rows;
            last = p.p1.y();
        }
    EXPECT_EQ(rows, 3) << "the cantilever ends get no row";
    const platform::RecordedPrimitive* max = text(c, QStringLiteral("maximal erforderliche Kraft F-Trag = 1,92 kN"));
    ASSERT_NE(max, nullptr);
    EXPECT_NEAR(max->p1.y(), last + 7, 1e-9);
    EXPECT_NEAR(endY, last + 7 + 7 + 5 + 7, 1e-9);

    platform::RichTextBox box;
    common::RichTextWriter w(box);
    ChapterOut o{nullptr, &w, st, st.model};
    UpliftChapter(o);
    const QString t = box.toPlainText();
    EXPECT_TRUE(t.contains(QStringLiteral("Sognachweis (Eck- / Randbereich):")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n2\t1,20\t\t\t2,00\t\t\t1,92\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("--> F-Trag = 1,50 x F(LF w) - 0.90 x F(LF g) x Abminderungsfaktor")));
}

// The factor on g is printed as it is held: a number, or a text that reads
// as one, in its format; any other text as it stands.
TEST_F(UpliftChapterTest, TheFactorOnGIsPrintedAsHeld)
{
    const struct {
        common::Cell factor;
        const char* shown;
    } cases[] = {{common::Cell(0.8), "0,80"},
                 {common::Cell(1.0), "1,00"},
                 {common::Cell("abc"), "abc"},
                 // Under the comma setting no locale writes 750 so.
                 {common::Cell("0.750"), "0.750"},
                 // A text that reads as a number is formatted as that number.
                 {common::Cell("0,756"), "0,76"},
                 {common::Cell(" 0,8"), "0,80"}};
    for (const auto& c : cases) {
        st.model.in.DeadLoadReduction = c.factor;
        const platform::RecordingCanvas page = print(60);
        const QString line = QStringLiteral("Abminderungsfaktor für LF g = ") + QString::fromUtf8(c.shown)
                             + QStringLiteral(" [-] (für trockene Konstruktion, fehlenden Ausbau usw.)");
        const platform::RecordedPrimitive* shown = text(page, line);
        ASSERT_NE(shown, nullptr) << c.shown;
        EXPECT_EQ(shown->p1.y(), 66);
    }
}

// A negative building height leaves the wind areas of a duopitch roof
// unformed: the suction and anchor forces say so in the printout, the report
// and the results window. The dead-load share takes no wind and is shown: a
// flat rafter with V(g) 2,0 kN gives 0,8 · 2,0 = 1,60 kN.
TEST_F(UpliftChapterTest, ANegativeBuildingHeightLeavesTheForcesUnmade)
{
    Model& m = st.model;
    m.in.InfluenceWidth = 62.5;
    m.in.RoofPitch = 0;
    m.in.RoofForm = 1;
    m.FlatRoof = false;
    m.in.BuildingHeight = -5;
    m.results.SupportReactions.redim(common::Bounds{1, 5}, common::Bounds{1, 3}, common::Bounds{1, 14});
    for (int node = 1; node <= 5; ++node) {
        m.results.SupportReactions(node, 2, 1) = 2;
        m.results.SupportReactions(node, 2, 6) = -4;
    }
    ComputeUpliftForces(m);
    const QString line = QStringLiteral("maximal erforderliche Kraft F-Trag: kein Nachweis möglich (Gebäudehöhe < 0)");
    const platform::RecordingCanvas c = print(60);
    EXPECT_NE(text(c, line), nullptr);
    QStringList cells;
    for (const platform::RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && (p.p1.x() == 55 || p.p1.x() == 95 || p.p1.x() == 135))
            cells << p.text;
    const QString n = QStringLiteral("---"), g = QStringLiteral("1,60");
    EXPECT_EQ(cells, QStringList({g, n, n, g, n, n, g, n, n}));

    platform::RichTextBox box;
    common::RichTextWriter w(box);
    ChapterOut o{nullptr, &w, st, m};
    UpliftChapter(o);
    const QString t = box.toPlainText();
    EXPECT_TRUE(t.contains(QStringLiteral("\n2\t1,60\t\t\t---\t\t\t---\n"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("--> ") + line)) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("F-Trag = 0,00 kN")));

    const roof::UpliftList list = rafterUpliftList(m);
    EXPECT_EQ(list.notPossible, line);
    roof::UpliftResultsWindow window(roof::rafterUpliftWindow(), [&m] { return rafterUpliftList(m); });
    window.FillUpliftList();
    ASSERT_EQ(window.ListView1->itemCount(), 3);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(window.ListView1->subItem(row, 1), g) << row;
        EXPECT_EQ(window.ListView1->subItem(row, 2), n) << row;
        EXPECT_EQ(window.ListView1->subItem(row, 3), n) << row;
    }
    EXPECT_EQ(window.Label2->text(), line);
}

TEST_F(UpliftChapterTest, PageBreaksOfTableAndSummary)
{
    // From 182 on the chapter starts a new page.
    platform::RecordingCanvas c = print(182);
    EXPECT_EQ(text(c, QStringLiteral("Sognachweis für Sogspitzen (Rand- / Eckbereich)"))->page, 2);
    // Many supports: the table goes on under "Fortsetzung Sognachweis :".
    supports(60);
    c = print(60);
    const platform::RecordedPrimitive* cont = text(c, QStringLiteral("Fortsetzung Sognachweis :"));
    ASSERT_NE(cont, nullptr);
    EXPECT_EQ(cont->p1, QPointF(20, 30));
    int rows = 0;
    for (const platform::RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.p1.x() == 23) {
            ++rows;
            EXPECT_LT(p.p1.y(), 270);
        }
    EXPECT_EQ(rows, 60);
}

TEST_F(UpliftChapterTest, ConstructionNotesFillAPageOfTheirOwn)
{
    platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
    RafterPrintout p(c, st);
    p.PrintY = p.LineY = 40;
    ConstructionNotesChapter(p);
    EXPECT_EQ(p.PrintY, 300);
    const platform::RecordedPrimitive* heading = text(c, QStringLiteral("Hinweise zur Dachkonstruktion :"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->page, 2);
    EXPECT_EQ(heading->p1, QPointF(20, 30));
    EXPECT_TRUE(heading->font.underline);
    EXPECT_EQ(text(c, QStringLiteral("befestigen."))->p1.y(), 90);
    const platform::RecordedPrimitive* last =
        text(c, QStringLiteral("durch geeignete Maßnahmen (z.B. Winkelverbinder) gegen Kippen zu sichern."));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->p1.y(), 195);
    EXPECT_FALSE(last->font.underline);
    bool picture = false;
    for (const platform::RecordedPrimitive& r : c.primitives())
        if (r.kind == Kind::Picture) {
            picture = true;
            EXPECT_EQ(r.p1, QPointF(20, 201));
            EXPECT_EQ(r.p2 - r.p1, QPointF(140, 75));
        }
    EXPECT_TRUE(picture);
}
