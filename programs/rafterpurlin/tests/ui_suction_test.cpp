// The suction check chapter in the printout and the report.
#include "ui_test_support.h"

#include "programs/rafterpurlin/analysis/beam_model.h"
#include "programs/rafterpurlin/print/chapters.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

using namespace rafterpurlin;
using rafterpurlin::test::MainWindowTest;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

const QString kHeading = QStringLiteral("Sognachweis für Sogspitzen (Rand- / Eckbereich unter 90° / 180° Anströmung)");

class Suction : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QChar(','));
    }
    Model& m() { return form->model(); }
    // n spans of 4 m and a left cantilever of 1 m: node 1 is a free end.
    // Node i holds g = i, w = -i, F-Trag = 1,5 i - 0,9 i = 0,6 i.
    void purlin(int n)
    {
        Position& in = m().in;
        in.SpanCount = Int16(n);
        for (int i = 1; i <= n; ++i)
            in.SpanLength(i) = 4;
        in.CantileverLeft = 1;
        in.CantileverRight = 0;
        in.HingeCount = 0;
        in.UpliftCheckOn = true;
        in.DeadLoadReduction = 0.8;
        BuildBeamModel(m());
        const int nodes = m().beam.NodeCount;
        m().supports.UpliftForces.redim(common::Bounds{1, nodes}, common::Bounds{1, 3});
        for (int i = 1; i <= nodes; ++i) {
            m().supports.UpliftForces(i, 1) = float(i);
            m().supports.UpliftForces(i, 2) = float(-i);
            m().supports.UpliftForces(i, 3) = float(0.6 * i);
        }
        m().supports.UpliftForceMax = float(0.6 * nodes);
    }
    platform::RecordingCanvas print(double y)
    {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        p.PrintPageFrame();
        p.PrintY = y;
        ChapterOut o{&p, nullptr, state, m(), {}};
        SuctionCheckChapter(o);
        endY = p.PrintY;
        return page;
    }
    static const platform::RecordedPrimitive* text(const platform::RecordingCanvas& page, const QString& t)
    {
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Text && p.text == t)
                return &p;
        return nullptr;
    }
    static QStringList column(const platform::RecordingCanvas& page, double x)
    {
        QStringList out;
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Text && p.p1.x() == x)
                out << p.text;
        return out;
    }
    double endY = 0;
};

} // namespace

TEST_F(Suction, SupportsOnlyInBothMedia)
{
    purlin(2);
    ASSERT_EQ(m().beam.NodeCount, 4);
    const platform::RecordingCanvas page = print(40);
    const platform::RecordedPrimitive* h = text(page, kHeading);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->font.bold && h->font.underline);
    const platform::RecordedPrimitive* reduction = text(
        page, QStringLiteral("Abminderungsfaktor für LF g = 0,80 [-] (für trockene Konstruktion, fehlenden Ausbau usw.)"));
    ASSERT_NE(reduction, nullptr);
    EXPECT_DOUBLE_EQ(reduction->p1.y(), 46);
    // The free cantilever end (node 1) has no row; numbers run 1 to 3.
    EXPECT_EQ(column(page, 23), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(page, 55), QStringList({"2,00", "3,00", "4,00"}));
    EXPECT_EQ(column(page, 95), QStringList({"-2,00", "-3,00", "-4,00"}));
    EXPECT_EQ(column(page, 135), QStringList({"1,20", "1,80", "2,40"}));
    for (const char* caption : {"Lager", "S aus g-Dach [kN]", "S aus Sog [kN]", "erf. F-Trag [kN]"})
        ASSERT_NE(text(page, QString::fromUtf8(caption)), nullptr) << caption;
    EXPECT_EQ(text(page, QStringLiteral("Lager"))->font.size, 10);
    const platform::RecordedPrimitive* lastRow = text(page, QStringLiteral("2,40"));
    const platform::RecordedPrimitive* max = text(page, QStringLiteral("maximal erforderliche Kraft F-Trag = 2,40 kN"));
    ASSERT_NE(max, nullptr);
    EXPECT_DOUBLE_EQ(max->p1.y(), lastRow->p1.y() + 7);
    const platform::RecordedPrimitive* note = text(page, QStringLiteral("Die angegebenen Lasten wirken rechtwinklig zur Dachebene!"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->font.size, 8);
    EXPECT_DOUBLE_EQ(note->p1.y(), max->p1.y() + 7);
    const platform::RecordedPrimitive* formula =
        text(page, QStringLiteral("F-Trag = 1,50 x F(LF w) - 0.90 x F(LF g) x Abminderungsfaktor"));
    ASSERT_NE(formula, nullptr);
    EXPECT_DOUBLE_EQ(formula->p1.y(), note->p1.y() + 5);
    EXPECT_DOUBLE_EQ(endY, formula->p1.y() + 8);

    platform::RichTextBox box;
    BuildResultView(box, state);
    const QString t = box.Text();
    EXPECT_TRUE(t.contains(QStringLiteral(
        "\n\n\nSognachweis (Wind unter 90° bzw. 180°):\n\nAbminderungsfaktor für LF g = 0,80 [-] (für trockene "
        "Konstruktion, fehlenden Ausbau usw.)\n\nLager\tS aus g-Dach [kN]\tS aus Sog [kN]\terf. F-Trag [kN]\n"
        "1\t2,00\t\t\t-2,00\t\t\t1,20\n2\t3,00\t\t\t-3,00\t\t\t1,80\n3\t4,00\t\t\t-4,00\t\t\t2,40\n\n"
        "--> maximal erforderliche Kraft F-Trag = 2,40 kN\n--> Die angegebenen Lasten wirken rechtwinklig zur "
        "Dachebene!\n--> F-Trag = 1,50 x F(LF w) - 0.90 x F(LF g) x Abminderungsfaktor\n\n")))
        << t.toStdString();

    // Without the check neither medium has it.
    m().in.UpliftCheckOn = false;
    EXPECT_EQ(print(40).findText(QStringLiteral("Sognachweis")), nullptr);
    platform::RichTextBox none;
    BuildResultView(none, state);
    EXPECT_FALSE(none.Text().contains(QStringLiteral("Sognachweis")));
}

TEST_F(Suction, ChapterThresholdRowBreakAndClosingLinesPage)
{
    purlin(2);
    for (const auto& [y, newPage] : {std::pair{181.9, false}, {182.0, true}}) {
        const platform::RecordingCanvas page = print(y);
        const platform::RecordedPrimitive* h = text(page, kHeading);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, newPage ? 2 : 1);
        EXPECT_DOUBLE_EQ(h->p1.y(), newPage ? 30 : y);
    }
    // 20 spans from 150: the rows pass 264 and go on under the
    // continuation heading in 10 pt, 21 supports in all.
    purlin(20);
    platform::RecordingCanvas page = print(150);
    const platform::RecordedPrimitive* cont = text(page, QStringLiteral("Fortsetzung Sognachweis :"));
    ASSERT_NE(cont, nullptr);
    EXPECT_EQ(cont->p1, QPointF(20, 30));
    EXPECT_EQ(cont->font.size, 10);
    const QStringList numbers = column(page, 23);
    ASSERT_EQ(numbers.size(), 21);
    EXPECT_EQ(numbers.back(), QStringLiteral("21"));
    for (const platform::RecordedPrimitive& r : page.primitives())
        if (r.kind == Kind::Text && r.p1.x() == 23) {
            EXPECT_EQ(r.font.size, 10);
            EXPECT_LT(r.p1.y(), 264 + 6);
        }
    // The closing lines move to the next page once the last row plus 7 mm
    // reaches 243.
    purlin(2);
    for (double start = 200; start < 243; start += 1) {
        platform::RecordingCanvas pg = print(start);
        const platform::RecordedPrimitive* last = text(pg, QStringLiteral("2,40"));
        const platform::RecordedPrimitive* max = text(pg, QStringLiteral("maximal erforderliche Kraft F-Trag = 2,40 kN"));
        ASSERT_TRUE(last && max);
        if (last->p1.y() + 7 >= 243) {
            EXPECT_EQ(max->page, last->page + 1) << start;
            EXPECT_DOUBLE_EQ(max->p1.y(), 30);
        } else {
            EXPECT_EQ(max->page, last->page) << start;
        }
    }
}
