// The design shear line and the result lines on a recording surface, over
// fixture results worked out by hand and over the IPE 200 design.
#include "programs/steelbeam/analysis/beam_analysis.h"
#include "programs/steelbeam/design/steel_design.h"
#include "programs/steelbeam/graphics/beam_graphics.h"

#include "ipe200_beam.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace steelbeam;
using platform::RecordedPrimitive;

namespace {

bool near(QPointF p, double x, double y) { return std::abs(p.x() - x) < 1e-6 && std::abs(p.y() - y) < 1e-6; }

// One hinged span of 5 m with result lines from the given functions of x.
Model fixture(const std::function<double(double x, int line)>& value, double peak)
{
    Model m;
    m.SpanCount = 1;
    m.SpanData(1, 0) = 1;
    m.SpanData(1, 1) = 5;
    m.SpanData(1, 2) = 1;
    m.GraphicValuesOn = 1;
    AnalysisResults& r = m.Results;
    DesignResults& d = m.Design;
    r.PointX.redim(Bounds{0, 500}, Bounds{0, 1});
    r.CantileverPointX.redim(Bounds{0, 500}, Bounds{0, 2});
    r.DesignShearLine.redim(Bounds{0, 500}, Bounds{1, 2}, Bounds{1, 3});
    r.DesignMomentLine.redim(Bounds{0, 500}, Bounds{1, 2}, Bounds{1, 3});
    d.StressUtilization.redim(Bounds{0, 500}, Bounds{1, 3});
    for (int p = 0; p <= 500; ++p) {
        const double x = p * 5.0 / 500;
        r.PointX(p, 1) = x;
        for (int line = 1; line <= 2; ++line) {
            r.DesignShearLine(p, line, 3) = value(x, line);
            r.DesignMomentLine(p, line, 3) = value(x, line);
        }
        d.StressUtilization(p, 3) = value(x, 2);
    }
    r.SupportShearExtremes.redim(Bounds{1, 2}, Bounds{1, 2}, Bounds{1, 2});
    for (int line = 1; line <= 2; ++line) {
        r.SupportShearExtremes(1, 2, line) = value(0, line);
        r.SupportShearExtremes(2, 1, line) = value(5, line);
    }
    r.MaxAbsDesignShear = r.MaxAbsDesignMoment = peak;
    d.StressUtilizationMax = peak;
    d.DesignPossible = d.StressesPossible = d.PlasticPossible = d.LtbPossible = true;
    return m;
}

class ResultLines : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }

    const RecordedPrimitive* text(const QString& t) const
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Text && p.text == t)
                return &p;
        return nullptr;
    }
    const RecordedPrimitive* line(double x1, double y1, double x2, double y2) const
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Line && near(p.p1, x1, y1) && near(p.p2, x2, y2))
                return &p;
        return nullptr;
    }
    void expectText(const char* t, double x, double y, const char* face = nullptr, double size = 0)
    {
        const RecordedPrimitive* p = text(QString::fromUtf8(t));
        ASSERT_NE(p, nullptr) << t;
        EXPECT_TRUE(near(p->p1, x, y)) << t << " at " << p->p1.x() << ", " << p->p1.y();
        if (face) {
            EXPECT_EQ(p->font.name, QString::fromLatin1(face)) << t;
        }
        if (size > 0) {
            EXPECT_EQ(p->font.size, size) << t;
        }
    }
    platform::RecordingCanvas c{QSizeF(993, 260)};
};

// Shear 10 − 4x (maximum) and half of it (minimum): 8700 / 5 units per metre
// and 1600 / 10 per kN.
double shear(double x, int line) { return (line == 2 ? 1.0 : 0.5) * (10 - 4 * x); }

} // namespace

TEST_F(ResultLines, DesignShearLine)
{
    Model m = fixture(shear, 10);
    m.GirderCount = 2;
    m.Results.SupportShearExtremes(2, 1, 2) = -10.0004;
    Zeichnen5(c, m);
    EXPECT_EQ(m.CurrentGraphic, 5);
    expectText("Vd [kN]", 500, 500, nullptr, 12);
    expectText("g", 1400, 500, "Symbol", 12);
    expectText("- fach", 1600, 500, "Arial", 12);
    expectText("Werte je Träger!", 8000, 350, "Arial", 10);
    EXPECT_FALSE(text(QStringLiteral("Vd [kN]"))->font.bold);
    // Axis and support marks.
    EXPECT_NE(line(500, 2300, 9200, 2300), nullptr);
    EXPECT_NE(line(9200, 2250, 9200, 2350), nullptr);
    // Hatch at point 48 of the maximum line: x 0.48 m, V 8.08 kN, magenta.
    const RecordedPrimitive* hatch = line(500 + 1740 * 0.48, 2300, 500 + 1740 * 0.48, 2300 + 160 * 8.08);
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->color, platform::QBColor(13));
    // The span line ends at −10 kN over the last support.
    EXPECT_NE(line(9200, 2300, 9200, 2300 - 1600), nullptr);
    // Labels: the maximum left of the last support with three decimals.
    expectText("-10,000", 9250, 2300 - 160 * 10.0004 + 150);
    expectText("-5,00", 9250, 2300 - 160 * 5 + 150);
    expectText("10,00", 550, 2300 + 1600 + 150);
    EXPECT_FALSE(text(QStringLiteral("10,00"))->font.bold);
    // On a bold picture the labels are bold, the caption and the note plain.
    c.setFontBold(true);
    c.forget();
    Zeichnen5(c, m);
    EXPECT_TRUE(text(QStringLiteral("10,00"))->font.bold);
    EXPECT_FALSE(text(QStringLiteral("Vd [kN]"))->font.bold);
    EXPECT_FALSE(text(QStringLiteral("Werte je Träger!"))->font.bold);
    m.GraphicValuesOn = 0;
    c.forget();
    Zeichnen5(c, m);
    EXPECT_EQ(text(QStringLiteral("10,00")), nullptr);
    EXPECT_NE(text(QStringLiteral("Vd [kN]")), nullptr);
}

TEST_F(ResultLines, ZeroShearLiesOnTheAxis)
{
    Model m = fixture([](double, int) { return 0.0; }, 0);
    Zeichnen5(c, m);
    int drawn = 0;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Line
            && (p.color == platform::QBColor(9) || p.color == platform::QBColor(13))) {
            ++drawn;
            EXPECT_DOUBLE_EQ(p.p1.y(), 2300);
            EXPECT_DOUBLE_EQ(p.p2.y(), 2300);
        }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(text(QStringLiteral("Werte je Träger!")), nullptr);

    // Without any results only the frame and the caption are drawn.
    Model empty;
    c.forget();
    Zeichnen5(c, empty);
    EXPECT_NE(text(QStringLiteral("Vd [kN]")), nullptr);
    EXPECT_NE(line(500, 2300, 9200, 2300), nullptr);
}

// Md 20 kNm at mid-span of a parabola: the maximum below the axis, its dotted mark.
TEST_F(ResultLines, DesignMoment)
{
    Model m = fixture([](double x, int line) { return line == 2 ? 3.2 * x * (5 - x) : 0.0; }, 20);
    m.Results.SpanMaxDesignMoment.redim(Bounds{1, 1});
    m.Results.SpanMaxDesignMomentX.redim(Bounds{1, 1});
    m.Results.SpanMaxDesignMoment(1) = 20;
    m.Results.SpanMaxDesignMomentX(1) = 2.5;
    Zeichnen4(c, m);
    EXPECT_EQ(m.CurrentGraphic, 4);
    expectText("Md [kNm]", 500, 500, "Arial", 12);
    expectText("g", 1600, 500, "Symbol", 12);
    expectText("- fach", 1800, 500);
    EXPECT_NE(line(500, 2300, 9200, 2300), nullptr);
    const RecordedPrimitive* mark = line(4850, 2300, 4850, 700);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->drawStyle, platform::vbDot);
    EXPECT_EQ(mark->color, platform::QBColor(4));
    expectText("20,00", 4870, 670, "Arial", 8);
}

// The η limit line only above 1; the utilisation's own texts.
TEST_F(ResultLines, UtilisationLimitLineAndTitle)
{
    const struct {
        double peak;
        bool limitLine;
    } cases[] = {{1.20, true}, {1.00, false}, {0.5, false}};
    for (const auto& k : cases) {
        Model m = fixture([&](double x, int) { return k.peak * (1 - std::abs(x - 2.5) / 2.5); }, k.peak);
        c.forget();
        Zeichnen9(c, m);
        const double y = 2300 + 1600 / k.peak;
        const RecordedPrimitive* limit = line(200, y, 9400, y);
        EXPECT_EQ(limit != nullptr, k.limitLine) << k.peak;
        if (k.limitLine) {
            EXPECT_EQ(limit->drawStyle, platform::vbDot);
            expectText("1,00", 9410, y + 100);
        }
        expectText("[-] (Ausnutzung elastisch - elastisch)", 650, 350, "Arial", 10);
        expectText("h", 500, 500, "Symbol", 16);
    }
    Model m = fixture(shear, 1);
    m.StressMethod = 2;
    m.GirderCount = 2;
    c.forget();
    Zeichnen9(c, m);
    expectText("[-] (Ausnutzung elastisch - plastisch)", 650, 350);
    expectText("Werte je Träger!", 8500, 350);
}

// The η graphic says that the stress check of the chosen method could not
// be made whenever the printout does, and then labels no peak of 0. The
// deflection texts always stand at their places, the note below them.
TEST_F(ResultLines, UtilisationGraphicSaysWhenTheStressCheckCouldNotBeMade)
{
    const struct {
        const char* what;
        std::int16_t method;
        bool section, elastic, plastic;
        bool note;
        double noteY;
        double inertia = 5000; // cm4
    } cases[] = {
        {"elastic made", 1, true, true, false, false, 0},
        {"elastic without moduli", 1, true, false, true, true, 1050},
        {"plastic made", 2, true, false, true, false, 0},
        {"plastic without Mpl", 2, true, true, false, true, 1050},
        {"no section, a stiffness", 1, false, true, true, true, 1050},
        {"no section, no stiffness", 1, false, true, true, true, 1050, 0},
        {"a section, no stiffness", 1, true, true, true, false, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Model m = fixture([](double, int) { return 0.0; }, 0);
        m.StressMethod = k.method;
        m.Design.DesignPossible = k.section;
        m.Design.StressesPossible = k.elastic;
        m.Design.PlasticPossible = k.plastic;
        m.ElasticModulus = 21000;
        m.Results.DeflectionInertia = k.inertia;
        m.Results.LoadCaseCount = 1;
        if (k.inertia > 0) {
            m.Results.SpanMaxAbsDeflection = 0.75;
            m.Results.SpanMaxDeflectionRatio = 500 / 0.75;
        }
        c.forget();
        Zeichnen9(c, m);
        EXPECT_EQ(text(QStringLiteral("max. 0,00")) != nullptr, !k.note);
        EXPECT_EQ(text(QString::fromUtf8(CheckNotPossibleText)) != nullptr, k.note);
        if (k.note)
            expectText(CheckNotPossibleText, 4500, k.noteY, "Arial", 10);
        // 0,75 cm on 5 m: L/f = 500 / 0,75 = 666,7; none formed without a stiffness.
        expectText(k.inertia > 0 ? "max.Durchbiegung (Felder) = 0,750 cm = L/666,7"
                                 : "max.Durchbiegung (Felder) = 0,000 cm = L/0,0",
                   4500, 350, "Arial", 10);
    }
}

// A failed buckling check is printed bold and leaves the picture bold: the
// next graphic prints its value labels bold too, its title and notes plain.
TEST_F(ResultLines, FailedBucklingCheckLeavesThePictureBold)
{
    const struct {
        double ltb;
        bool bold;
    } cases[] = {{1.2, true}, {0.8, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.ltb);
        Model m = fixture(shear, 10);
        m.GirderCount = 2;
        m.Design.LtbCheckNeeded = m.Design.LtbAnyMemberRequired = true;
        m.Design.LtbMaxUtilization = k.ltb;
        c.setFontBold(false);
        c.forget();
        Zeichnen9(c, m);
        EXPECT_FALSE(text(QStringLiteral("Werte je Träger!"))->font.bold);
        EXPECT_EQ(c.FontBold(), k.bold);
        // Redrawn, the peak label "max. 10,00" takes the weight left behind.
        c.forget();
        Zeichnen9(c, m);
        EXPECT_EQ(text(QStringLiteral("max. 10,00"))->font.bold, k.bold);
        EXPECT_FALSE(text(QStringLiteral("[-] (Ausnutzung elastisch - elastisch)"))->font.bold);
        EXPECT_FALSE(text(QStringLiteral("max.Durchbiegung (Felder) = 0,000 cm = L/0,0"))->font.bold);
    }
}

// A passing buckling check with a member that could not be checked says so
// under the verdict, below the stress check's note where that stands; a
// check that could check no member says it could not be made.
TEST_F(ResultLines, BucklingVerdictNamesAMemberThatCouldNotBeChecked)
{
    const struct {
        const char* what;
        double ltb;
        bool possible, stresses;
        const char* verdict;
        double noteY; // 0: no note
    } cases[] = {
        {"passed", 0.91, true, true, "max. Ausnutzung Biegedrillknicken = 0,91 <= 1,00", 1050},
        {"passed, no stress check", 0.91, true, false, "max. Ausnutzung Biegedrillknicken = 0,91 <= 1,00", 1250},
        {"failed", 1.2, true, true, "max. Ausnutzung Biegedrillknicken = 1,20 > 1,00 !!!", 0},
        {"no member checked", 0, false, true, CheckNotPossibleText, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Model m = fixture([](double, int) { return 0.0; }, 0);
        DesignResults& d = m.Design;
        d.LtbCheckNeeded = d.LtbAnyMemberRequired = true;
        d.LtbPossible = k.possible;
        d.StressesPossible = k.stresses;
        d.LtbMaxUtilization = k.ltb;
        d.LtbUnchecked.redim(Bounds{1, 3});
        d.LtbUnchecked(1) = 1;
        c.setFontBold(false);
        c.forget();
        Zeichnen9(c, m);
        EXPECT_EQ(c.findText(QStringLiteral("max. Ausnutzung Biegedrillknicken")) != nullptr, k.possible);
        expectText(k.verdict, 4500, 850);
        const char* named = "Nachweis nicht möglich: Kragarm links";
        const RecordedPrimitive* note = text(QString::fromUtf8(named));
        EXPECT_EQ(note != nullptr, k.noteY != 0);
        if (note) {
            expectText(named, 4500, k.noteY, "Arial", 10);
            EXPECT_FALSE(note->font.bold);
        }
    }
}

// τ and σv, one line above the axis each: a peak of 12.5 kN/cm² at 2.5 m is
// labelled at x = 500 + 2.5 · 8700 / 5 − 300 = 4550 and y = 2300 + 1600 +
// 200 = 4100, under the graphic's own title.
TEST_F(ResultLines, ShearAndEquivalentStressLines)
{
    const struct {
        void (*draw)(platform::Canvas&, Model&);
        int code;
        const char* letter;
        const char* unit;
    } cases[] = {{Zeichnen3, 3, "t", " [kN/cm²]"}, {Zeichnen8, 8, "s", "v [kN/cm²]"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        Model m = fixture(shear, 10);
        DesignResults& d = m.Design;
        common::Array<double, 2>& values = k.code == 3 ? d.ShearStressLine : d.EquivalentStressLine;
        values.redim(Bounds{0, 500}, Bounds{1, 3});
        for (int p = 0; p <= 500; ++p)
            values(p, 3) = 12.5 * (1 - std::abs(p / 100.0 - 2.5) / 2.5);
        (k.code == 3 ? d.BeamMaxShearStress : d.MaxEquivalentStress) = 12.5;
        (k.code == 3 ? d.BeamMaxShearStressX : d.MaxEquivalentStressX) = 2.5;
        c.forget();
        k.draw(c, m);
        EXPECT_EQ(m.CurrentGraphic, k.code);
        expectText("max. 12,50", 4550, 4100);
        expectText(k.letter, 500, 500, "Symbol", 16);
        expectText(k.unit, 650, 350, "Arial", 10);
        expectText("- fach (elastisch)", 1850, 350, "Arial", 10);
    }
}

// Rounded to two decimals above 1 as below it: a failing 1,004 reads 1,00.
TEST(UtilisationText, RoundedAboveOneAsBelowIt)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    const struct {
        double eta;
        const char* shown;
    } cases[] = {{1.004, "1,00"}, {1.0693, "1,07"}, {1.0, "1,00"}, {0.916, "0,92"},
                 {1.1800000001, "1,18"}, {1.2349, "1,23"}, {1.235, "1,24"}};
    for (const auto& k : cases)
        EXPECT_EQ(formatUtilisation(k.eta), QString::fromLatin1(k.shown)) << k.eta;
}

// IPE 200 over 5 m, g 2 and q 3 with self weight, restrained at the supports:
// f = 5 (2 + 0.2236 + 3) 500⁴ / (384 · 21000 · 1943.17) / 100 = 1.042 cm, L/f = 480;
// the buckling check gives 1.069 (worked out with the design).
TEST_F(ResultLines, UtilisationOfTheIpeSpan)
{
    Model m = test::ipe200();
    ASSERT_FALSE(HasFailure()) << "the analysis failed";
    Zeichnen9(c, m);
    expectText("max.Durchbiegung (Felder) = 1,042 cm = L/480,0", 4500, 350, "Arial", 10);
    const char* ltb = "max. Ausnutzung Biegedrillknicken = 1,07 > 1,00 !!!";
    expectText(ltb, 4500, 850);
    EXPECT_TRUE(text(QString::fromUtf8(ltb))->font.bold);
    EXPECT_EQ(c.findText(QStringLiteral("Kragarm")), nullptr);
    // The line's peak label is "max. " and the peak alone.
    EXPECT_NE(text(QStringLiteral("max. 0,55")), nullptr);
    EXPECT_EQ(c.findText(QStringLiteral("Spannungsnachweis")), nullptr);
    // The peak 0.553 stays under the limit: no limit line.
    for (const RecordedPrimitive& p : c.primitives())
        EXPECT_FALSE(p.kind == RecordedPrimitive::Kind::Line && p.drawStyle == platform::vbDot);

    // Moment and deflection of the same beam: peaks on their scales.
    c.forget();
    Zeichnen7(c, m);
    expectText("f [cm]", 500, 500, "Arial", 12);
    expectText(" = 1,00", 1800, 500);
    const RecordedPrimitive* f = text(QStringLiteral("1,04"));
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->p1.x(), 500 + 8700 / 5.0 * 2.5, 1e-6);
    EXPECT_NEAR(f->p1.y(), 2300 - 1100 - 50, 1e-6);
}
