// The printed envelope graphics of moments, shear forces and deflections.
#include "ui_test_support.h"

#include "programs/rafterpurlin/print/chapters.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <algorithm>
#include <cmath>

using namespace rafterpurlin;
using rafterpurlin::test::MainWindowTest;
using rafterpurlin::test::singleSpanC24;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

class Envelopes : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QChar(','));
        singleSpanC24(m());
        state.GraphicValuesOn = 1;
    }
    Model& m() { return form->model(); }
    platform::RecordingCanvas print(void (*chapter)(PurlinPrintout&), double y)
    {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        p.PrintPageFrame();
        p.PrintY = y;
        chapter(p);
        endY = p.PrintY;
        return page;
    }
    static const platform::RecordedPrimitive* text(const platform::RecordingCanvas& page, const QString& t,
                                                   int from = 0)
    {
        for (int i = from; i < page.primitives().size(); ++i) {
            const platform::RecordedPrimitive& p = page.primitives()[i];
            if (p.kind == Kind::Text && p.text == t)
                return &p;
        }
        return nullptr;
    }
    static void expectAt(const platform::RecordedPrimitive* p, double x, double y)
    {
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->p1.x(), x, 1e-6);
        EXPECT_NEAR(p->p1.y(), y, 1e-6);
    }
    double endY = 0;
};

} // namespace

TEST_F(Envelopes, SingleSpanMomentsAtTheirHandValues)
{
    // q,d l² / 8 = 4,5359 kNm at midspan, the largest value: 25 mm below the
    // axis, at x 20 + 160 / 2 = 100. The minimum never drops below 0: 0,00 on
    // the axis at the member start.
    const platform::RecordingCanvas page = print(MomentEnvelopes, 40);
    const platform::RecordedPrimitive* title = text(page, QStringLiteral("max.My,d - Grenzlinie [kNm]"));
    expectAt(title, 20, 40);
    EXPECT_EQ(title->font.size, 10);
    const double y0 = 40 + 41;
    bool axis = false;
    int dotted = 0;
    double deepest = y0;
    for (const platform::RecordedPrimitive& r : page.primitives()) {
        if (r.kind != Kind::Line || r.p1.y() > 120)
            continue;
        axis = axis || (r.drawWidth == 4 && r.p1 == QPointF(20, y0) && r.p2 == QPointF(180, y0));
        dotted += r.drawStyle == platform::vbDot;
        deepest = std::max({deepest, r.p1.y(), r.p2.y()});
    }
    EXPECT_TRUE(axis);
    EXPECT_EQ(dotted, 2);
    EXPECT_NEAR(deepest, y0 + 25, 1e-6);
    expectAt(text(page, QStringLiteral("4,54")), 101, y0 + 25 + 1);
    expectAt(text(page, QStringLiteral("0,00")), 21, y0);
    // The y graphic 80 mm below: Mz,d = 0,7998 kNm at midspan.
    expectAt(text(page, QStringLiteral("max.Mz,d - Grenzlinie [kNm]")), 20, 120);
    expectAt(text(page, QStringLiteral("0,80")), 101, 120 + 41 + 25 + 1);
    EXPECT_DOUBLE_EQ(endY, 200);
}

TEST_F(Envelopes, ShearOpensAndClosesAtTheEndsDeflectionWithoutHatching)
{
    // Support shear q l / 2 = 4,5359 kN: positive above the axis; the
    // maximum at the start 3 mm higher, the minimum at the end below.
    const platform::RecordingCanvas page = print(ShearEnvelopes, 40);
    const double y0 = 81;
    expectAt(text(page, QStringLiteral("4,54")), 21, y0 - 25 - 3);
    expectAt(text(page, QStringLiteral("-4,54")), 181, y0 + 25 + 1);
    bool opens = false, closes = false;
    for (const platform::RecordedPrimitive& r : page.primitives())
        if (r.kind == Kind::Line && r.p1.y() < 120) {
            opens = opens || (r.p1 == QPointF(20, y0) && std::abs(r.p2.x() - 20) < 1e-9 && r.p2.y() < y0 - 20);
            closes = closes || (std::abs(r.p1.x() - 180) < 1e-9 && r.p1.y() > y0 + 20 && r.p2 == QPointF(180, y0));
        }
    EXPECT_TRUE(opens);
    EXPECT_TRUE(closes);

    // w,fin,z = 1,6 · 5 q l⁴ / (384 E I) = 1,6 · 1,0129 = 1,62 cm at midspan,
    // 15 mm below the axis; the title in 12 pt; one line, no hatching.
    const platform::RecordingCanvas w = print(DeflectionEnvelopes, 40);
    const platform::RecordedPrimitive* title = text(w, QStringLiteral("wz,fin - Grenzlinie [cm]"));
    expectAt(title, 20, 40);
    EXPECT_EQ(title->font.size, 12);
    expectAt(text(w, QStringLiteral("1,62")), 105, y0 + 15 + 1);
    int lines = 0;
    for (const platform::RecordedPrimitive& r : w.primitives())
        lines += r.kind == Kind::Line && r.p1.y() > 45 && r.p1.y() < 120 && r.drawWidth == 1;
    EXPECT_EQ(lines, 100) << "one polyline of 100 segments";
}

TEST_F(Envelopes, PagesHoldThreeGraphicsAndTheFooterStaysFree)
{
    // From a fresh page: 30, 110, 190; a block begun at 204,9 mm stays on
    // its page, one begun at 205,0 mm starts a new page.
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    PurlinPrintout p(page, state, form->settingsFiles());
    p.PrintY = 0;
    MomentEnvelopes(p);
    ShearEnvelopes(p);
    DeflectionEnvelopes(p);
    struct Where {
        const char* title;
        int page;
        double y;
    };
    for (const Where& w : {Where{"max.My,d - Grenzlinie [kNm]", 1, 30}, Where{"max.Mz,d - Grenzlinie [kNm]", 1, 110},
                           Where{"max.Vz,d - Grenzlinie [kN]", 1, 190}, Where{"max.Vy,d - Grenzlinie [kN]", 2, 30},
                           Where{"wz,fin - Grenzlinie [cm]", 2, 110}, Where{"wy,fin - Grenzlinie [cm]", 2, 190}}) {
        const platform::RecordedPrimitive* t = text(page, QString::fromUtf8(w.title));
        ASSERT_NE(t, nullptr) << w.title;
        EXPECT_EQ(t->page, w.page) << w.title;
        EXPECT_DOUBLE_EQ(t->p1.y(), w.y) << w.title;
    }
    // The chapter that ended at 270 closed its page.
    EXPECT_EQ(p.PrintY, 0);
    EXPECT_EQ(page.Page(), 3);
    for (const platform::RecordedPrimitive& r : page.primitives())
        if (r.kind == Kind::Line || (r.kind == Kind::Text && r.font.size == 8)) {
            EXPECT_LT(std::max(r.p1.y(), r.p2.y()), 274) << r.text.toStdString();
        }

    for (const auto& [y, newPage] : {std::pair{204.9, false}, {205.0, true}}) {
        const platform::RecordingCanvas pg = print(ShearEnvelopes, y);
        const platform::RecordedPrimitive* t = text(pg, QStringLiteral("max.Vz,d - Grenzlinie [kN]"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->page, newPage ? 2 : 1);
        EXPECT_DOUBLE_EQ(t->p1.y(), newPage ? 30 : y);
    }
}

TEST_F(Envelopes, HeldPurlinHingesAndGraphicsWithoutValues)
{
    m().in.HeldInY = -1;
    m().in.HingeCount = 1;
    m().in.HingePosition(1) = 1.0; // 20 + 40 mm
    state.GraphicValuesOn = 0;
    const platform::RecordingCanvas page = print(MomentEnvelopes, 40);
    EXPECT_NE(text(page, QStringLiteral("max.My,d - Grenzlinie [kNm]")), nullptr);
    EXPECT_EQ(text(page, QStringLiteral("max.Mz,d - Grenzlinie [kNm]")), nullptr);
    EXPECT_DOUBLE_EQ(endY, 120);
    int numbers = 0, hatching = 0;
    const platform::RecordedPrimitive* hinge = nullptr;
    for (const platform::RecordedPrimitive& r : page.primitives()) {
        numbers += r.kind == Kind::Text && r.font.size == 8;
        hatching += r.kind == Kind::Line && r.p1.y() == 81 && r.p1.x() == r.p2.x() && r.drawWidth <= 2 &&
                    r.drawStyle == platform::vbSolid;
        if (r.kind == Kind::Circle)
            hinge = &r;
    }
    EXPECT_EQ(numbers, 0);
    EXPECT_EQ(hatching, 20) << "ten per envelope row";
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->p1, QPointF(60, 81));
    EXPECT_DOUBLE_EQ(hinge->radius, 0.5);
    EXPECT_EQ(hinge->fillColor, 0xFFFFFFu);
}

// A left cantilever of -4 m before the span of 4 m leaves a purlin of no
// length: the scale 160 / 0 cannot be formed and stays 0, so the graphic is
// drawn on x 20: the axis as a point, the support marks there, and the
// largest moment 4,54 at 25 mm below the axis, its corner 1 mm lower.
TEST_F(Envelopes, APurlinOfNoLengthIsDrawnOnItsLeftEnd)
{
    m().in.HeldInY = -1;
    m().in.CantileverLeft = -4;
    const platform::RecordingCanvas page = print(MomentEnvelopes, 40);
    const double y0 = 81;
    bool axis = false, mark = false;
    double deepest = y0;
    for (const platform::RecordedPrimitive& r : page.primitives()) {
        if (r.kind != Kind::Line || r.p1.y() > 120 || r.p1.y() < 40)
            continue;
        EXPECT_DOUBLE_EQ(r.p1.x(), 20);
        EXPECT_DOUBLE_EQ(r.p2.x(), 20);
        axis = axis || (r.drawWidth == 4 && r.p1 == QPointF(20, y0) && r.p2 == QPointF(20, y0));
        mark = mark || (r.drawWidth == 4 && r.p1 == QPointF(20, y0 - 1) && r.p2 == QPointF(20, y0 + 1));
        deepest = std::max({deepest, r.p1.y(), r.p2.y()});
    }
    EXPECT_TRUE(axis);
    EXPECT_TRUE(mark);
    EXPECT_NEAR(deepest, y0 + 25, 1e-6);
    expectAt(text(page, QStringLiteral("4,54")), 21, y0 + 25 + 1);
    EXPECT_NE(text(page, QStringLiteral("max.My,d - Grenzlinie [kNm]")), nullptr);
}
