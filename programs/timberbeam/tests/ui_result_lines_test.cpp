// The design lines drawn on a recording surface, for two spans of 5 m under
// q 10 kN/m: M_B = -qL²/8 = -31,25 kNm (both spans loaded), R_A = 7/16 qL
// and R_C = -1/16 qL with one span loaded; design values 1,5-fold.
#include "programs/timberbeam/design/deflections.h"
#include "programs/timberbeam/graphics/result_lines.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace timberbeam;
using platform::RecordedPrimitive;

namespace {

class ResultLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        m.SpanCount = 2;
        m.SpanData.redim(Bounds{1, 20}, Bounds{0, 2});
        m.SpanData(1, 1) = m.SpanData(2, 1) = 5.0;
        m.SelfWeightOn = false;
        m.NoLoadsEntered = false;
        m.BeamLoadQz = 10;
        m.SupportWidths.redim(Bounds{1, 25});
        m.PointLoadNearSupport.redim(Bounds{1, MemberSlots}, Bounds{1, 2});
        m.ZoomFactor = 0;
        m.DrawingScale = 0;
    }
    void analyse()
    {
        DesignSteps steps;
        runBeamAnalysis(m, steps);
    }
    int linesFromAxisAt(double x, platform::ColorValue col) const
    {
        int count = 0;
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Line && std::abs(p.p1.x() - x) < 1e-6 &&
                std::abs(p.p2.x() - x) < 1e-6 && std::abs(p.p1.y() - 2300) < 1e-6 && p.color == col)
                ++count;
        return count;
    }
    bool hasLine(double x1, double y1, double x2, double y2, platform::ColorValue col) const
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Line && std::abs(p.p1.x() - x1) < 1e-6 &&
                std::abs(p.p1.y() - y1) < 1e-6 && std::abs(p.p2.x() - x2) < 1e-6 &&
                std::abs(p.p2.y() - y2) < 1e-6 && p.color == col)
                return true;
        return false;
    }
    const RecordedPrimitive* text(const QString& t) const
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Text && p.text == t)
                return &p;
        return nullptr;
    }
    Model m;
    platform::RecordingCanvas c{QSizeF(993, 385)};
};

} // namespace

TEST_F(ResultLines, MomentLinesMyFrameHatchAndTitle)
{
    m.GirderCount = 2;
    analyse();
    Zeichnen4(c, m);
    EXPECT_EQ(m.CurrentGraphic, 4);
    EXPECT_EQ(m.ZoomFactor, 1);
    EXPECT_EQ(m.DrawingScale, 1);
    EXPECT_TRUE(hasLine(500, 2300, 9200, 2300, platform::QBColor(1)));
    // Ticks at the three supports, 870 units per metre.
    for (double x : {500.0, 4850.0, 9200.0})
        EXPECT_TRUE(hasLine(x, 2250, x, 2350, platform::QBColor(1))) << x;
    // Nine hatch lines per member and line, at points 48 .. 448, none at 50.
    const auto red = platform::QBColor(4), yellow = platform::QBColor(6);
    for (int h = 48; h <= 448; h += 50) {
        EXPECT_EQ(linesFromAxisAt(500 + 870 * 0.01 * h, red), 1) << h;
        EXPECT_EQ(linesFromAxisAt(4850 + 870 * 0.01 * h, yellow), 1) << h;
    }
    EXPECT_EQ(linesFromAxisAt(500 + 870 * 0.5, red), 0);
    // Per girder q 5: M_B = -1,5 x 5 x 25 / 8 = -23,4375 kNm, the largest
    // value: 1300 units from the axis, above it as moments are negative.
    EXPECT_NEAR(m.Results.MaxAbsMomentMy, 23.4375, 1e-9);
    EXPECT_TRUE(hasLine(4850, 2300, 4850, 2300 + 1300, red));
    ASSERT_NE(text(QStringLiteral("-23,44")), nullptr);

    const RecordedPrimitive* title = text(QStringLiteral("max.My,d [kNm]"));
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->p1.x(), 500);
    EXPECT_DOUBLE_EQ(title->p1.y(), 500);
    EXPECT_EQ(title->font.size, 12);
    EXPECT_EQ(title->color, platform::QBColor(9));
    const RecordedPrimitive* fach = text(QStringLiteral("- fach"));
    ASSERT_NE(fach, nullptr);
    EXPECT_DOUBLE_EQ(fach->p1.x(), 2000);
    EXPECT_DOUBLE_EQ(fach->p1.y(), 500);
    bool gamma = false;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Text && p.p1 == QPointF(1800, 500) && p.font.size == 12)
            gamma = p.text == QStringLiteral("γ") || p.text == QStringLiteral("g");
    EXPECT_TRUE(gamma);
    const RecordedPrimitive* note = text(QStringLiteral("Werte je Träger!"));
    ASSERT_NE(note, nullptr);
    EXPECT_DOUBLE_EQ(note->p1.x(), 8000);
    EXPECT_DOUBLE_EQ(note->p1.y(), 350);
    EXPECT_EQ(c.FontName(), QStringLiteral("Arial"));
}

TEST_F(ResultLines, ShearLinesVzLabelsAtTheSupports)
{
    analyse();
    Zeichnen5(c, m);
    EXPECT_EQ(m.CurrentGraphic, 5);
    // V_A = 1,5 x 7/16 x 50 = 32,8125; just left of the last support the
    // largest value is 1,5 x 1/16 x 50 = 4,6875, printed with three decimals.
    EXPECT_NE(text(QStringLiteral("32,81")), nullptr);
    EXPECT_NE(text(QStringLiteral("4,688")), nullptr);
    const QRegularExpression three(QStringLiteral("^-?\\d+,\\d{3}$"));
    int threeDecimals = 0;
    for (const QString& t : c.texts())
        threeDecimals += three.match(t).hasMatch() ? 1 : 0;
    EXPECT_EQ(threeDecimals, 1);
    EXPECT_EQ(text(QStringLiteral("Werte je Träger!")), nullptr);
    ASSERT_NE(text(QStringLiteral("max.Vz,d [kN]")), nullptr);
}

TEST_F(ResultLines, WithoutResultsOnlyTheFrame)
{
    m.GraphicValuesOn = 0;
    Zeichnen9(c, m);
    EXPECT_EQ(m.CurrentGraphic, 9);
    EXPECT_TRUE(hasLine(500, 2300, 9200, 2300, platform::QBColor(1)));
    EXPECT_NE(text(QStringLiteral("max.Vy,d [kN]")), nullptr);
    Zeichnen8(c, m);
    EXPECT_EQ(m.CurrentGraphic, 8);
    EXPECT_NE(text(QStringLiteral("max.Mz,d [kNm]")), nullptr);
}

TEST_F(ResultLines, FinalDeflectionWzFinLabelsEachSpanAtItsExtreme)
{
    // q on one span of two: w = q L⁴ / 96 EI (3 xi - 7 xi³ + 4 xi⁴), at most
    // 0,0091505 q L⁴ / EI at xi = 0,4725 (Roark 0,0092); E I = 1100 x 10 x
    // 20³ / 12 / 1e4 = 733,33 kNm²; wz,fin = psi2 (1 + kdef) w = 0,3 x 1,6 w.
    analyse();
    Zeichnen7(c, m);
    EXPECT_EQ(m.CurrentGraphic, 7);
    const double w = 0.48 * 0.0091505 * 10 * 625 / (1100 * 10 * 8000.0 / 12 / 1e4) * 100;
    EXPECT_NEAR(w, 3.743, 1e-3);
    const auto& r = m.Results;
    EXPECT_NEAR(r.WzFinAbsMax, w, 2e-3);
    // Each span's label at its extreme, 50 units above the line; the
    // largest value sits 1100 units below the axis.
    const double xs[] = {0.4725 * 5, 5 + 0.5275 * 5};
    int found = 0;
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(r.WzFinSpanExtremeX(i), xs[i - 1] - 5 * (i - 1), 0.02) << i;
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Text && p.text == QStringLiteral("3,74") &&
                std::abs(p.p1.x() - (500 + 870 * (5 * (i - 1) + r.WzFinSpanExtremeX(i)))) < 1e-6) {
                EXPECT_NEAR(p.p1.y(), 2300 - 1100 - 50, 1e-6);
                EXPECT_EQ(p.color, platform::QBColor(1));
                ++found;
            }
    }
    EXPECT_EQ(found, 2);
    const RecordedPrimitive* title = text(QStringLiteral("wz,fin [cm] -> quasi-ständig"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->p1, QPointF(500, 500));
    EXPECT_EQ(title->color, platform::QBColor(9));
    EXPECT_EQ(text(QStringLiteral("- fach")), nullptr);
    for (const RecordedPrimitive& p : c.primitives())
        EXPECT_FALSE(p.kind == RecordedPrimitive::Kind::Text && p.p1 == QPointF(1800, 500)) << p.text.toStdString();
    EXPECT_EQ(text(QStringLiteral("Werte je Träger!")), nullptr);
}

TEST_F(ResultLines, FinalDeflectionWyFinWithoutLoadsInY)
{
    // No load in y: the reference value 0 becomes 0,0001 and every label
    // reads 0,00; a left cantilever's line starts at its free end.
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.GirderCount = 2;
    analyse();
    Zeichnen10(c, m);
    EXPECT_EQ(m.CurrentGraphic, 10);
    ASSERT_NE(text(QStringLiteral("wy,fin [cm] -> quasi-ständig")), nullptr);
    ASSERT_NE(text(QStringLiteral("Werte je Träger!")), nullptr);
    int zeros = 0;
    for (const QString& t : c.texts())
        zeros += t == QStringLiteral("0,00");
    EXPECT_EQ(zeros, 3); // the cantilever and both spans
}
