#include "programs/masonrywall/analysis/evaluator.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>

using namespace masonrywall;

namespace {

struct FormulaCase {
    const char* formula;
    int code;
    double value; // checked only for code 0
};

class Formulas : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(Formulas, ValueAndCode)
{
    const FormulaCase& c = GetParam();
    Evaluator ev;
    common::Cell last(QStringLiteral(""));
    const double v = ev.Evaluate(QString::fromUtf8(c.formula), false, last);
    EXPECT_EQ(ev.error(), c.code) << c.formula;
    EXPECT_EQ(ev.assigned(), c.code == 0);
    if (c.code == 0) {
        EXPECT_NEAR(v, c.value, 1e-10) << c.formula;
        EXPECT_NEAR(last.num(), c.value, 1e-10);
    } else {
        // A fault leaves the caller's value as it was.
        EXPECT_TRUE(last.isText()) << c.formula;
    }
}

// sin, cos and tan convert degrees with 3.141592; sec takes radians.
INSTANTIATE_TEST_SUITE_P(
    Evaluator, Formulas,
    ::testing::Values(FormulaCase{"2+3*4", 0, 14}, FormulaCase{"(2+3)*4", 0, 20}, FormulaCase{"2^3*2", 0, 16},
                      FormulaCase{"2*3^2", 0, 18}, FormulaCase{"8/2/2", 0, 2}, FormulaCase{"2-3-4", 0, -5},
                      FormulaCase{"-(2+3)", 0, -5}, FormulaCase{"+5", 0, 5}, FormulaCase{"-2^2", 0, -4},
                      FormulaCase{"2^(-1)", 0, 0.5}, FormulaCase{"2^0,5", 0, 1.4142135623730951},
                      FormulaCase{"2^-1", 2, 0}, FormulaCase{"2^3^2", 2, 0}, FormulaCase{"1,5*2", 0, 3},
                      FormulaCase{"1.5 * 2", 0, 3}, FormulaCase{"1 , 5*2", 0, 3}, FormulaCase{"1.000", 0, 1},
                      FormulaCase{"1 000", 0, 1000}, FormulaCase{"5,", 0, 5}, FormulaCase{",5", 0, 0.5},
                      FormulaCase{"*5", 0, 0}, FormulaCase{"/5", 0, 0},
                      FormulaCase{"sin(30)", 0, 0.49999990566243624}, FormulaCase{"tan(45)", 0, 0.9999996732051568},
                      FormulaCase{"atn(1)", 0, 0.7853981633974483}, FormulaCase{"sec(60)", 0, -1.0499646902797362},
                      FormulaCase{"((2+3)/2 + sin(45)/cos(45))/(sqr(2^2+3^2))", 0, 0.97072525276},
                      FormulaCase{"pi(1)", 0, 3.14159265358979}, FormulaCase{"pi()", 2, 0},
                      FormulaCase{"zero(1)", 0, 0}, FormulaCase{"e(1)", 0, 2.71828182845905},
                      FormulaCase{"SqR(16)", 0, 4}, FormulaCase{"", 2, 0}, FormulaCase{"1/0", 16, 0},
                      FormulaCase{"sqr(-1)", 16, 0}, FormulaCase{"log(0)", 16, 0}, FormulaCase{"arcsin(1)", 16, 0},
                      FormulaCase{"(-8)^(1/3)", 16, 0}, FormulaCase{"(2+3", 8, 0}, FormulaCase{"(2", 8, 0},
                      FormulaCase{"(", 8, 0}, FormulaCase{"sin(30", 8, 0}, FormulaCase{"2+3)", 8, 0},
                      FormulaCase{")", 8, 0}, FormulaCase{"1,2,3", 1, 0}, FormulaCase{"foo(1)", 2, 0},
                      FormulaCase{"sin30", 2, 0}, FormulaCase{"AB", 2, 0}, FormulaCase{"2*-3", 2, 0},
                      FormulaCase{"2(3)", 2, 0}, FormulaCase{"2**3", 2, 0}, FormulaCase{"2+", 2, 0},
                      FormulaCase{"2x", 4, 0}, FormulaCase{"1E5", 4, 0}, FormulaCase{"X", 4, 0},
                      // Terms that are finite each, but not their sum.
                      FormulaCase{"10^308+10^308", 16, 0},
                      // The evaluation goes on after a fault: the failed
                      // factor divides as 0, an unknown name is named after
                      // its failed argument.
                      FormulaCase{"10/(2", 16, 0}, FormulaCase{"foo(2x)", 2, 0}, FormulaCase{"(2*3", 8, 0}));

TEST(Evaluator, NormalisedExpressionAndSilentRun)
{
    Evaluator ev;
    ev.setExpression(QStringLiteral(" sin( 30 ) * 1.5"));
    EXPECT_EQ(ev.expression().toStdString(), "SIN(30)*1,5");
    common::Cell last(7.0);
    ev.Evaluate(QStringLiteral("2*3"), true, last);
    EXPECT_EQ(ev.error(), 0);
    EXPECT_EQ(last.num(), 7.0);
    EXPECT_EQ(Evaluator::ReplaceText(QStringLiteral("a.b.c"), QStringLiteral("."), QStringLiteral("..")).toStdString(),
              "a..b..c");
}

TEST(Evaluator, DateFunctionsAndMessages)
{
    Evaluator ev;
    common::Cell last;
    EXPECT_EQ(ev.Evaluate(QStringLiteral("year(0)"), false, last), QDate::currentDate().year());
    const double r = ev.Evaluate(QStringLiteral("rnd(1)"), false, last);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 1);
    EXPECT_EQ(Evaluator::messageFor(1).toStdString(), "Fehler in Formel: Falsches Komma!");
    EXPECT_EQ(Evaluator::messageFor(2).toStdString(), "Fehler in Formel: Unlogische Syntax!");
    EXPECT_EQ(Evaluator::messageFor(4).toStdString(), "Fehler in Formel: Falsche Zeichen- oder Klammersetzung!");
    EXPECT_EQ(Evaluator::messageFor(8).toStdString(), "Fehler in Formel: Falsche Klammersetzung!");
    EXPECT_TRUE(Evaluator::messageFor(16).isEmpty());
}

} // namespace
