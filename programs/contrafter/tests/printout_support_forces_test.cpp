// The support forces chapter: rows of the supports, the columns by roof
// form, the tables by print option, page breaks and the report.
#include "programs/contrafter/print/rafter_printout.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

using namespace contrafter;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

class SupportForcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Context::instance().setDecimalSeparator(QChar(QLatin1Char(44)));
        supports(3);
    }
    // A left cantilever end (free) and `n` supports; the second one held
    // only vertically.
    void supports(int n)
    {
        Model& m = st.model;
        m.rafter.NodeCount = n + 1;
        m.rafter.SupportFixity.redim(common::Bounds{1, n + 1}, common::Bounds{1, 3});
        m.design.SupportForces.redim(common::Bounds{1, n + 1}, common::Bounds{1, 11}, common::Bounds{1, 2});
        m.design.SupportForcesPerMetre.redim(common::Bounds{1, n + 1}, common::Bounds{1, 11}, common::Bounds{1, 2});
        for (int node = 1; node <= n + 1; ++node) {
            m.rafter.SupportFixity(node, 1) = Int16(node == 1 || node == 3 ? 1 : 0);
            m.rafter.SupportFixity(node, 2) = Int16(node == 1 ? 1 : 0);
            m.rafter.SupportFixity(node, 3) = 1;
        }
        // Per rafter 3,35 kN at a spacing of 0,67 m: 5,00 kN/m.
        for (int g = 1; g <= 11; ++g) {
            m.design.SupportForces(2, g, 2) = 3.35f;
            m.design.SupportForcesPerMetre(2, g, 2) = 5.0f;
            m.design.SupportForces(2, g, 1) = 0.67f;
            m.design.SupportForcesPerMetre(2, g, 1) = 1.0f;
        }
        m.design.SupportForcesPerMetre(4, 1, 2) = -0.5f;
        m.design.SupportForcesPerMetre(2, 4, 2) = 7.25f; // the flat roof's w
    }
    platform::RecordingCanvas print(bool wind, bool kn, double entry = 60)
    {
        platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
        RafterPrintout p(c, st);
        p.opt.PrintWindSupportForces = wind;
        p.opt.PrintSupportForcesInKN = kn;
        p.PrintY = p.LineY = entry;
        ChapterOut o{&p, nullptr, st, st.model};
        SupportForcesChapter(o);
        endY = p.PrintY;
        return c;
    }
    static QStringList rowAt(const platform::RecordingCanvas& c, double y, int page = 1)
    {
        QStringList cells;
        for (const platform::RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Text && p.page == page && p.p1.y() == y)
                cells << p.text;
        return cells;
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

TEST_F(SupportForcesTest, TablesByPrintOption)
{
    struct Case {
        bool wind, kn;
        bool tables[4];
    };
    const Case cases[] = {
        {true, false, {true, false, true, false}},
        {true, true, {true, true, true, true}},
        {false, true, {true, true, false, false}},
        {false, false, {true, false, false, false}},
    };
    const QString titles[] = {
        QStringLiteral("Auflagerkräfte [kN/m] für Grundlastfälle (Wind mit cpe,10; bei Flachdächern mit -cpe im Bereich I)"),
        QStringLiteral("Auflagerkräfte [kN] für Grundlastfälle (Wind mit cpe,10; bei Flachdächern mit -cpe im Bereich I)"),
        QStringLiteral("Auflagerkräfte [kN/m]  für Windlastfälle (bei Flachdächern mit -cpe im Bereich I)"),
        QStringLiteral("Auflagerkräfte [kN]  für Windlastfälle (bei Flachdächern mit -cpe im Bereich I)"),
    };
    for (const Case& k : cases) {
        const platform::RecordingCanvas c = print(k.wind, k.kn, 30);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(text(c, titles[i]) != nullptr, k.tables[i]) << i << k.wind << k.kn;
    }
    const platform::RecordingCanvas c = print(true, false);
    const platform::RecordedPrimitive* heading = text(c, QStringLiteral("Auflagerkräfte (charakt. Werte):"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->p1, QPointF(20, 60));
    EXPECT_EQ(heading->font.size, 12);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_EQ(text(c, titles[0])->p1.y(), 67);
    EXPECT_EQ(text(c, QStringLiteral("Lager"))->p1.y(), 60 + 13 + 2);
}

TEST_F(SupportForcesTest, RowsAndColumnsByRoofForm)
{
    struct Case {
        int form;
        bool flat;
        QStringList windRow1; // the first support's wind row
    };
    const QString v = QStringLiteral("5,00"), h = QStringLiteral("1,00"), n = QStringLiteral("----");
    const QList<Case> cases = {
        {1, false, {"1", v, h, v, h, v, h, v, h, n, n}},
        {3, false, {"1", v, h, n, n, n, n, v, h, v, h}},
        {1, true, {"1", v, h, n, n, n, n, n, n, n, n}},
    };
    for (const Case& k : cases) {
        st.model.in.RoofForm = Int16(k.form);
        st.model.FlatRoof = k.flat;
        const platform::RecordingCanvas c = print(true, false);
        // The base table's first row: g, s, w, q as V and H.
        QList<double> rowYs;
        for (const platform::RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Text && p.p1.x() == 23 && (p.text == QStringLiteral("1") || p.text == QStringLiteral("2") ||
                                                           p.text == QStringLiteral("3")))
                rowYs << p.p1.y();
        ASSERT_EQ(rowYs.size(), 6) << "three supports in each of two tables";
        const QString w = k.flat ? QStringLiteral("7,25") : v;
        EXPECT_EQ(rowAt(c, rowYs[0]), (QStringList{"1", v, h, v, h, w, h, v, h})) << k.form << k.flat;
        // Held only vertically: H 0,00; a negative V keeps its sign.
        EXPECT_EQ(rowAt(c, rowYs[1]).mid(0, 3), (QStringList{"2", "0,00", "0,00"}));
        EXPECT_EQ(rowAt(c, rowYs[2]).mid(0, 2), (QStringList{"3", "-0,50"}));
        EXPECT_EQ(rowAt(c, rowYs[3]), k.windRow1) << k.form << k.flat;
        EXPECT_EQ(endY, rowYs[5] + 8);
    }
}

TEST_F(SupportForcesTest, LongTableBreaksAndReportWritesAll)
{
    supports(80);
    const platform::RecordingCanvas c = print(false, false);
    const platform::RecordedPrimitive* cont = text(c, QStringLiteral("Fortsetzung Auflagerkräfte :"));
    ASSERT_NE(cont, nullptr);
    EXPECT_EQ(cont->p1, QPointF(20, 30));
    EXPECT_EQ(cont->font.size, 12);
    int rows = 0;
    for (const platform::RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.p1.x() == 23) {
            ++rows;
            EXPECT_LT(p.p1.y(), 270);
        }
    EXPECT_EQ(rows, 80);
    // The continuation rows start under the rule at 40.
    EXPECT_FALSE(rowAt(c, 41, cont->page).isEmpty());

    supports(3);
    st.model.in.NorthLowlandSnow = true;
    platform::RichTextBox box;
    common::RichTextWriter wr(box);
    ChapterOut o{nullptr, &wr, st, st.model};
    SupportForcesChapter(o);
    const QString t = box.toPlainText();
    EXPECT_TRUE(t.contains(QStringLiteral("Auflagerkräfte (charakt. Werte, Schnee 1,00-fach!):")));
    EXPECT_TRUE(t.contains(QStringLiteral("Auflagerkräfte [kN] für Grundlastfälle  (Wind mit cpe,10")));
    EXPECT_TRUE(t.contains(QStringLiteral("Auflagerkräfte [kN]  für Windlastfälle")));
    EXPECT_TRUE(t.contains(QStringLiteral("Lager\tV aus LF g\tH aus LF g\t")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n1\t3,35\t\t0,67\t\t3,35\t\t0,67\t\t3,35\t\t0,67\t\t3,35\t\t0,67\n")));
}
