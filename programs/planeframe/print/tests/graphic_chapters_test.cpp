#include "programs/planeframe/print/graphic_chapters.h"
#include "programs/planeframe/model/result_sets.h"

#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <QLocale>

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

    // Records the slots asked for and hands out a square picture.
    SlotPicture recorder(QSize size = QSize(400, 400))
    {
        return [this, size](SlotDiagram d, int slot, bool values) {
            asked.push_back({d, slot});
            EXPECT_TRUE(values);
            QImage i(size, QImage::Format_RGB32);
            i.fill(Qt::white);
            return i;
        };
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

TEST_F(GraphicChapters, PicturesStayOnThePage)
{
    // Two a page: 35-150 and 157-272, titles at 30 and 152, then a new page.
    PrintDiagramPages(p, m, SlotDiagram::Moment, {true, true, true}, recorder());
    const QList<QRectF> r = pictures();
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r[0], QRectF(QPointF(5, 35), QPointF(120, 150)));
    EXPECT_EQ(r[1], QRectF(QPointF(5, 157), QPointF(120, 272)));
    EXPECT_EQ(r[2], QRectF(QPointF(5, 35), QPointF(120, 150)));
    const RecordedPrimitive* second = c.findText(QStringLiteral("Momentenlinien für LF 2"));
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->p1.y(), 152);

    // A wide window's picture keeps its height and runs past the paper:
    // 160 x 16/9 = 284.4 mm from x 5; the combined pages' 55 x 16/9 from x 60.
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
    EXPECT_EQ(pictures()[0], QRectF(60, 35, 55 * 16.0 / 9, 55));
}

TEST_F(GraphicChapters, CombinedPages)
{
    PrintCombinedGraphics(p, m, {true, true, true}, recorder());
    const QList<QRectF> r = pictures();
    // Five sets with four pictures, the two envelopes with three.
    ASSERT_EQ(r.size(), 5 * 4 + 2 * 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r[i], QRectF(60, 35 + 58 * i, 55, 55));
    // Every set starts a new page, the first one too.
    const RecordedPrimitive* first = c.findText(QStringLiteral("M / Q / N / v - Linien für LF 1: Eigengewicht  (charakt. Werte)"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->page, 2);
    EXPECT_EQ(c.Page(), 8);
    EXPECT_DOUBLE_EQ(p.PageCursorY, 151 + 60);
}

TEST_F(GraphicChapters, SoilPressureTitles)
{
    PrintSoilPressureGraphics(p, m, {true, true, true}, recorder());
    const QStringList t = titles(QStringLiteral("Grafik Bodenpressung"));
    ASSERT_EQ(t.size(), 7);
    EXPECT_EQ(t[0], QStringLiteral("Grafik Bodenpressung für LF 1: Eigengewicht  (charakt. Werte)"));
    EXPECT_EQ(t[3], QStringLiteral("Grafik Bodenpressung LFK 1 (gamma-fach)"));
    c.forget();
    PrintSoilPressureGraphics(p, m, {false, true, true}, recorder());
    EXPECT_EQ(titles(QStringLiteral("Grafik Bodenpressung")),
              QStringList({QStringLiteral("Grafik Bodenpressung für min-Werte aus LFK (gamma-fach)"),
                           QStringLiteral("Grafik Bodenpressung für max-Werte aus LFK (gamma-fach)")}));
    for (const QRectF& q : pictures())
        EXPECT_LE(q.bottom(), 272 + 1e-9);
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
