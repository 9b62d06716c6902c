#include "programs/planeframe/print/graphic_chapters.h"
#include "programs/planeframe/model/result_sets.h"

#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>

namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

class GraphicChapters : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.resetToEmptyPosition();
        m.LoadCaseCount = 3;
        m.LoadCaseName.redim(Bounds{1, 10});
        m.LoadCaseName(1) = QStringLiteral("Eigengewicht");
        m.CalculationMode = 3;
        m.LfkCount = 2;
        BuildResultSetNames(m);
        p.PrintPageFrame();
        p.PageCursorY = 30;
    }

    // Records the slots asked for and hands out a picture, square unless
    // told, whose drawing (a black line) reaches depth of its height.
    SlotPicture recorder(QSize size = QSize(400, 400), double depth = 0, QColor background = Qt::white)
    {
        return [this, size, depth, background](SlotDiagram d, int slot, bool values) {
            asked.push_back({d, slot});
            EXPECT_TRUE(values);
            QImage i(size, QImage::Format_RGB32);
            i.fill(background);
            const int row = int(std::lround(depth * size.height())) - 1;
            for (int x = size.width() / 4; row >= 0 && x < size.width() / 2; ++x)
                i.setPixel(x, row, qRgb(0, 0, 0));
            return i;
        };
    }
    // The (page, y) of each text that starts so.
    std::vector<std::pair<int, double>> titlePlaces(const QString& start) const
    {
        std::vector<std::pair<int, double>> r;
        for (const RecordedPrimitive& q : c.primitives())
            if (q.kind == Kind::Text && q.text.startsWith(start))
                r.push_back({q.page, q.p1.y()});
        return r;
    }
    QList<QRectF> pictures() const
    {
        QList<QRectF> r;
        for (const RecordedPrimitive& q : c.primitives())
            if (q.kind == Kind::Picture)
                r.push_back(QRectF(q.p1, q.p2));
        return r;
    }
    QStringList titles(const QString& start) const
    {
        QStringList r;
        for (const QString& t : c.texts())
            if (t.startsWith(start))
                r << t;
        return r;
    }

    common::SuiteSettings s;
    Model m;
    RecordingCanvas c = RecordingCanvas::printerPage();
    Printout p{c, s};
    std::vector<std::pair<SlotDiagram, int>> asked;
};

TEST_F(GraphicChapters, DiagramSlotsAndTitles)
{
    struct Case {
        SlotDiagram d;
        bool all;
        int first, last;
    };
    const Case cases[] = {{SlotDiagram::Moment, true, 1, 7},
                          {SlotDiagram::Shear, false, 6, 7},
                          {SlotDiagram::Deformation, true, 1, 5},
                          {SlotDiagram::Deformation, false, 1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.d));
        asked.clear();
        PrintDiagramPages(p, m, k.d, {k.all, true, true}, recorder());
        std::vector<std::pair<SlotDiagram, int>> want;
        for (int s = k.first; s <= k.last; ++s)
            want.push_back({k.d, s});
        EXPECT_EQ(asked, want);
    }
    const QStringList t = titles(QStringLiteral("Momentenlinien"));
    ASSERT_EQ(t.size(), 7);
    EXPECT_EQ(t[0], QStringLiteral("Momentenlinien für LF 1: Eigengewicht  (charakt. Werte)"));
    EXPECT_EQ(t[4], QStringLiteral("Momentenlinien für LFK 2 (gamma-fach)"));
    EXPECT_EQ(t[6], QStringLiteral("Momentenlinien für max-Werte aus LFK (gamma-fach)"));
}

TEST_F(GraphicChapters, TwoPicturesAPage)
{
    // Two a page: titles at 30 and 30 + 125 = 155, pictures 135 mm high
    // 5 mm below them, from 35 to 170 and from 160 to 295, then a new page.
    PrintDiagramPages(p, m, SlotDiagram::Moment, {true, true, true}, recorder());
    const QList<QRectF> r = pictures();
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r[0], QRectF(QPointF(5, 35), QPointF(140, 170)));
    EXPECT_EQ(r[1], QRectF(QPointF(5, 160), QPointF(140, 295)));
    EXPECT_EQ(r[2], QRectF(QPointF(5, 35), QPointF(140, 170)));
    const RecordedPrimitive* second = c.findText(QStringLiteral("Momentenlinien für LF 2"));
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->p1.y(), 155);
    EXPECT_EQ(second->page, 1);

    // A wide window's picture keeps its height and runs past the paper:
    // 160 x 16/9 = 284.4 mm from x 5; the combined pages' 60 x 16/9 from x 60.
    c.forget();
    p.PageCursorY = 30;
    PrintDiagramPages(p, m, SlotDiagram::Normal, {true, false, true}, recorder(QSize(1920, 1080)));
    for (const QRectF& q : pictures()) {
        EXPECT_NEAR(q.height(), 160, 1e-9);
        EXPECT_NEAR(q.width(), 160 * 16.0 / 9, 1e-9);
        EXPECT_LE(q.bottom(), 272 + 1e-9);
    }
    c.forget();
    PrintCombinedGraphics(p, m, {true, true, true}, recorder(QSize(1920, 1080)));
    ASSERT_FALSE(pictures().isEmpty());
    EXPECT_EQ(pictures()[0], QRectF(60, 35, 60 * 16.0 / 9, 60));
}

struct DrawingCase {
    bool twoPerPage;
    float entry;  // the cursor on entry
    double depth; // the drawing's reach, a part of the picture's height
    bool footer;
    bool grey;    // a grey picture background
    std::vector<std::pair<int, double>> titles; // (page, y) of the two envelope sets
    double cursor;
};

class DrawingReach : public GraphicChapters, public ::testing::WithParamInterface<DrawingCase> {};

// The printable area ends at 287 mm, the footer box starts at 274. The
// drawing of a 135 mm picture at depth d ends at its top + 135 d, of a
// 160 mm one at its top + 160 d.
TEST_P(DrawingReach, NeverHidden)
{
    const DrawingCase& k = GetParam();
    s.header.PrintFooter = Cell(k.footer);
    p.PageCursorY = k.entry;
    PrintDiagramPages(p, m, SlotDiagram::Moment, {false, k.twoPerPage, true},
                      recorder(QSize(1000, 1000), k.depth, k.grey ? QColor(Qt::lightGray) : QColor(Qt::white)));
    const auto t = titlePlaces(QStringLiteral("Momentenlinien"));
    ASSERT_EQ(t.size(), k.titles.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].first, k.titles[i].first) << i;
        EXPECT_NEAR(t[i].second, k.titles[i].second, 1e-4) << i;
    }
    const double h = k.twoPerPage ? 135 : 160;
    const QList<QRectF> r = pictures();
    ASSERT_EQ(r.size(), qsizetype(t.size()));
    for (qsizetype i = 0; i < r.size(); ++i) {
        EXPECT_NEAR(r[i].top(), t[std::size_t(i)].second + 5, 1e-4) << i;
        EXPECT_NEAR(r[i].height(), h, 1e-9) << i;
    }
    EXPECT_NEAR(p.PageCursorY, k.cursor, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingReach,
    ::testing::Values(
        // Nothing drawn: 30 and 155, the cursor at 155 + 125.
        DrawingCase{true, 30, 0, false, false, {{1, 30}, {1, 155}}, 280},
        // 135 x 0.86 = 116.1: the first drawing ends at 151.1, above the
        // second title; the second at 276.1, on the paper.
        DrawingCase{true, 30, 0.86, false, false, {{1, 30}, {1, 155}}, 280},
        // With the footer 276.1 lies under it: a new page, 30 + 125.
        DrawingCase{true, 30, 0.86, true, false, {{1, 30}, {2, 30}}, 155},
        // 135 x 0.96 = 129.6: the drawing ends at 164.6, under the second
        // picture's top at 160; the second title moves to 159.6, its picture
        // starts where the drawing ends and would reach 294.2, past the
        // paper: a new page, after which the cursor stops at 159.6 again.
        DrawingCase{true, 30, 0.96, false, false, {{1, 30}, {2, 30}}, 159.6},
        DrawingCase{true, 30, 0.96, false, true, {{1, 30}, {2, 30}}, 159.6},
        // 135 x 0.93 = 125.55: ends at 160.55, 0.55 below the second
        // picture's top; title at 155.55, picture from 160.55, its drawing
        // ending at 286.1 on the paper; the cursor at 286.1 - 5.
        DrawingCase{true, 30, 0.93, false, false, {{1, 30}, {1, 155.55}}, 281.1},
        // 135 x 0.9 = 121.5: ends at 156.5, under the second title only,
        // which stands at 155 over it; its drawing from 160 to 281.5.
        DrawingCase{true, 30, 0.9, false, false, {{1, 30}, {1, 155}}, 280},
        DrawingCase{true, 30, 0.9, true, false, {{1, 30}, {2, 30}}, 155},
        // Below 160 the page goes on: 164.9 + 116.1 = 281 on the paper.
        DrawingCase{true, 159.9f, 0.86, false, false, {{1, 159.9}, {2, 30}}, 155},
        // 164.9 + 135 x 0.92 = 289.1 past the paper: a new page, where the
        // drawing ends at 35 + 124.2 = 159.2, above the second picture; that
        // one from 160 ends at 284.2 on the paper.
        DrawingCase{true, 159.9f, 0.92, false, false, {{2, 30}, {2, 155}}, 280},
        DrawingCase{true, 160, 0, false, false, {{2, 30}, {2, 155}}, 280},
        // One a page: 129.9 + 160 x 0.86 = 267.5 above the footer; then
        // 200 = 30 + 170.
        DrawingCase{false, 124.9f, 0.86, true, false, {{1, 124.9}, {2, 30}}, 200},
        // 129.9 + 160 x 0.96 = 283.5: under the footer, on the paper.
        DrawingCase{false, 124.9f, 0.96, true, false, {{2, 30}, {3, 30}}, 200},
        DrawingCase{false, 124.9f, 0.96, false, false, {{1, 124.9}, {2, 30}}, 200},
        DrawingCase{false, 125, 0, false, false, {{2, 30}, {3, 30}}, 200}));

TEST_F(GraphicChapters, CombinedPages)
{
    PrintCombinedGraphics(p, m, {true, true, true}, recorder());
    const QList<QRectF> r = pictures();
    // Five sets with four pictures, the two envelopes with three.
    ASSERT_EQ(r.size(), 5 * 4 + 2 * 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r[i], QRectF(60, 35 + 55 * i, 60, 60));
    // Every set starts a new page, the first one too.
    const RecordedPrimitive* first = c.findText(QStringLiteral("M / Q / N / v - Linien für LF 1: Eigengewicht  (charakt. Werte)"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->page, 2);
    EXPECT_EQ(c.Page(), 8);
    EXPECT_DOUBLE_EQ(p.PageCursorY, 145 + 60);
}

TEST_F(GraphicChapters, CombinedDrawingsStayVisible)
{
    struct Case {
        double depth;
        double tops[4];
    };
    // 60 x 0.86 = 51.6 ends above the next picture 55 mm lower; 60 x 0.96
    // = 57.6 would reach 2.6 mm into it, so the next one starts there.
    const Case cases[] = {{0.86, {35, 90, 145, 200}}, {0.96, {35, 92.6, 150.2, 207.8}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.depth);
        c.forget();
        PrintCombinedGraphics(p, m, {true, true, true}, recorder(QSize(1000, 1000), k.depth));
        const QList<QRectF> r = pictures();
        ASSERT_EQ(r.size(), 5 * 4 + 2 * 3);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(r[i].top(), k.tops[i], 1e-9) << i;
            EXPECT_NEAR(r[i].height(), 60, 1e-9) << i;
        }
        // The envelopes end with their third picture.
        EXPECT_NEAR(p.PageCursorY, k.tops[2] + 60, 1e-4);
    }
}

TEST_F(GraphicChapters, SoilPressureTitles)
{
    PrintSoilPressureGraphics(p, m, {true, true, true}, recorder());
    const QStringList t = titles(QStringLiteral("Grafik Bodenpressung"));
    ASSERT_EQ(t.size(), 7);
    EXPECT_EQ(t[0], QStringLiteral("Grafik Bodenpressung für LF 1: Eigengewicht  (charakt. Werte)"));
    EXPECT_EQ(t[3], QStringLiteral("Grafik Bodenpressung LFK 1 (gamma-fach)"));
    c.forget();
    p.PageCursorY = 30;
    PrintSoilPressureGraphics(p, m, {false, true, true}, recorder());
    EXPECT_EQ(titles(QStringLiteral("Grafik Bodenpressung")),
              QStringList({QStringLiteral("Grafik Bodenpressung für min-Werte aus LFK (gamma-fach)"),
                           QStringLiteral("Grafik Bodenpressung für max-Werte aus LFK (gamma-fach)")}));
    // Their pictures: 35 to 170 and 160 to 295.
    const QList<QRectF> r = pictures();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0], QRectF(QPointF(5, 35), QPointF(140, 170)));
    EXPECT_EQ(r[1], QRectF(QPointF(5, 160), QPointF(140, 295)));
}

TEST_F(GraphicChapters, SectionPictureAndRemarks)
{
    // The 15015 x 9015 twips frame: 170 x 102.07 mm at x 15.
    QImage frame(1001, 601, QImage::Format_RGB32);
    frame.fill(Qt::white);
    p.PageCursorY = 40;
    PrintSectionGraphic(p, frame, true);
    const QList<QRectF> r = pictures();
    ASSERT_EQ(r.size(), 1);
    EXPECT_NEAR(r[0].left(), 15, 1e-9);
    EXPECT_NEAR(r[0].top(), 40, 1e-9);
    EXPECT_NEAR(r[0].width(), 170, 1e-9);
    EXPECT_NEAR(r[0].height(), 102.07, 0.005);
    const RecordedPrimitive* caption = c.findText(QStringLiteral("Querschnittsnummern"));
    ASSERT_TRUE(caption);
    EXPECT_NEAR(caption->p1.y(), 40 + 102.07 - 5, 0.005);
    EXPECT_NEAR(p.PageCursorY, 40 + 102.07 + 10, 0.005);
    // It fits while its bottom plus 10 stays above 270: from below 157.93.
    p.PageCursorY = 157.9f;
    PrintSectionGraphic(p, frame, false);
    EXPECT_EQ(c.Page(), 1);
    p.PageCursorY = 158;
    PrintSectionGraphic(p, frame, false);
    EXPECT_EQ(c.Page(), 2);

    c.forget();
    m.RemarkLineCount = 2;
    m.RemarkLines.redim(Bounds{1, 200});
    m.RemarkLines(1) = QStringLiteral("Bemerkung");
    PrintRemarks(p, m);
    const RecordedPrimitive* line = c.findText(QStringLiteral("Bemerkung"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->page, 3);
    EXPECT_DOUBLE_EQ(line->p1.y(), 31);
    EXPECT_EQ(line->font.name, QStringLiteral("Courier New"));

    // Remarks start a page of their own, also after the job's empty first page.
    RecordingCanvas blank = RecordingCanvas::printerPage();
    Printout q(blank, s);
    q.PrintPageFrame();
    q.PageCursorY = 30;
    PrintRemarks(q, m);
    EXPECT_EQ(blank.findText(QStringLiteral("Bemerkung"))->page, 2);
}

} // namespace
} // namespace planeframe::test
