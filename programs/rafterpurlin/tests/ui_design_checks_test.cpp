// The checks, design values, bearing pressures and the buckling check of
// the design chapter in the printout and the report.
#include "chapter_test_support.h"

#include "programs/rafterpurlin/analysis/calculation.h"
#include "programs/rafterpurlin/print/chapters.h"
#include "programs/rafterpurlin/print/print_dialog.h"
#include "programs/rafterpurlin/graphics/results_list_window.h"

#include "families/roof/ui/uplift_results_window.h"

#include "platform/core/context.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace rafterpurlin;
using rafterpurlin::test::ChapterTest;
using rafterpurlin::test::readAll;
using rafterpurlin::test::settle;
using rafterpurlin::test::singleSpanC24;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

// The fixture prints only the design chapter. The tests either run the calculation stages or write
// result fields into the form's model directly, then read the same model twice: as recorded text
// on a page and as the text of the report. Expected strings use a decimal comma because
// ChapterTest::SetUp sets one; without it the number comparisons would fail.
class DesignChecksTest : public ChapterTest {
protected:
    // The design chapter printed from y, optionally with the bearing table.
    platform::RecordingCanvas print(double y, bool bearingTable = false)
    {
        // The option is written whether the flag is true or false, so a print never depends on the
        // default of the print options. printChapter applies it before the page frame and the
        // chapter are drawn.
        return printChapter(DesignChapter, y,
                            [bearingTable](PrintOptions& o) { o.PrintBearingPressureTable = bearingTable; });
    }
    // Finds a line by its beginning, for lines that go on with values a test has not worked out;
    // text() from the base class wants the whole line. The result points into the page's
    // recording, so the page has to outlive it.
    static const platform::RecordedPrimitive* starting(const platform::RecordingCanvas& page, const QString& t)
    {
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Text && p.text.startsWith(t))
                return &p;
        // Null means no such line was recorded. Tests use that as a finding of its own, for
        // instance to show that a cantilever line or the k,red line is absent.
        return nullptr;
    }
};

} // namespace

// Follows one purlin with known results through the printout, down to line spacing and table
// columns, and then through the report. Both must show the same numbers, though they lay them out
// differently.
TEST_F(DesignChecksTest, SingleSpanC24PrintsItsHandCheckedValues)
{
    // By hand: My,d = 4,5359 kNm, Mz,d = 0,7998 kNm; σm,y 13,29 + σm,z 4,69
    // = 17,98 N/mm²; η = 13,29/16,62 + 0,7 · 4,69/16,62 = 0,9972, passing
    // and cut to 0,99. Shear 0,468 / 1,385 = 0,338 → 0,33. Bearing
    // 4,5359 kN on 15 · 8 cm: 0,378 N/mm² against 1,731 → 0,218 → 0,21. w,fin =
    // 1,6 · √(1,0129² + 0,7144²) = 1,983 cm against 2,0 cm → 0,9916 → 0,99. km = 0,7
    // for h/b = 2; kmod 0,9 of snow.
    singleSpanC24(m());
    // The bearing table is switched on because the distances and columns checked further down
    // belong to it. All heights are compared relative to a heading, so the start at 40 only has to
    // leave room on the first page.
    const platform::RecordingCanvas page = print(40, true);
    const QStringList expected = {
        "Biegung:  eta = 0,99 < 1,00    |max.Sigma,d| = 17,98 N/mm²",
        "Durchbiegung :  max.eta = 0,99 < 1,00",
        "Auflagerpressung:  max.eta = 0,21 < 1,00",
        "k,mod = 0,90 [-] (Biegung)",
        "k,red = 0,700 [-]",
        "|max.Myd| / |max.Mzd| = 4,54 kNm / 0,80 kNm (Grundkombination)",
        "ext.w,fin Feld = 1,98 cm (quasi-ständig)",
    };
    // The match is on the whole text, blanks included. The ASSERT leaves the test on a missing
    // line, which is why expected[0] and expected[3] can be looked up and dereferenced below
    // without another null test.
    for (const QString& t : expected) {
        const platform::RecordedPrimitive* r = text(page, t);
        ASSERT_NE(r, nullptr) << t.toStdString();
        EXPECT_FALSE(r->font.bold) << t.toStdString();
        EXPECT_EQ(r->p1.x(), 20);
    }
    // The shear line continues with the stress in y, for which no hand value is given, so only its
    // beginning is compared. Stresses are rounded while utilisations are cut: 0,468 becomes 0,47,
    // but 0,338 becomes 0,33.
    const platform::RecordedPrimitive* shear = starting(page, QStringLiteral("Querkraft:  eta = 0,33 < 1,00    |max.Tau,z,d| = 0,47 N/mm²"));
    ASSERT_NE(shear, nullptr);
    const platform::RecordedPrimitive* head = text(page, QStringLiteral("Nachweise:"));
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->font.bold);
    const platform::RecordedPrimitive* bending = text(page, expected[0]);
    EXPECT_DOUBLE_EQ(bending->p1.y(), head->p1.y() + 4);
    // The k,mod line stands 21 mm below the heading: 16 mm for the four check lines at 4 mm each,
    // then a gap of 5 mm.
    EXPECT_DOUBLE_EQ(text(page, expected[3])->p1.y(), head->p1.y() + 16 + 5);
    // Without cantilevers the deflections end the block: 7 mm, then the table.
    EXPECT_EQ(starting(page, QStringLiteral("ext.w,fin Kragarm")), nullptr);
    const platform::RecordedPrimitive* net = starting(page, QStringLiteral("ext.(w,fin - wG,inst) Feld = "));
    ASSERT_NE(net, nullptr);
    const platform::RecordedPrimitive* table = text(page, QStringLiteral("Auflagerpressungen / max. Lasten:"));
    ASSERT_NE(table, nullptr);
    EXPECT_DOUBLE_EQ(table->p1.y(), net->p1.y() + 7);
    // Both supports carry q l / 2 = 4,536 kN, σ = 0,378.
    QStringList forces, stresses;
    // Cells are picked out by the x of their column. The captions stand 6 mm below the table
    // heading, so the limit of 8 mm keeps them out of the force column; what remains is one value
    // for each support, in the order they were printed.
    for (const platform::RecordedPrimitive& r : page.primitives()) {
        if (r.kind == Kind::Text && r.p1.x() == 43 && r.p1.y() > table->p1.y() + 8)
            forces << r.text;
        if (r.kind == Kind::Text && r.p1.x() == 73)
            stresses << r.text;
    }
    EXPECT_EQ(forces, QStringList({"4,536", "4,536"}));
    EXPECT_EQ(stresses, QStringList({"0,378", "0,378"}));
    EXPECT_NE(text(page, QStringLiteral("Sigma,c,90_y [N/mm²]")), nullptr);
    EXPECT_DOUBLE_EQ(text(page, QStringLiteral("Lager"))->p1.y(), table->p1.y() + 5 + 1);

    const QString t = report();
    // In the report the columns are held by tabs, so their exact number is part of the
    // expectation. The bearing row is compared only up to the tabs after 0,378; the values in y
    // that follow are left open.
    EXPECT_TRUE(t.contains(QStringLiteral("\nNachweise:\n\nBiegung:  eta = 0,99 < 1,00    |max.Sigma,d| = 17,98 N/mm²\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nAuflagerpressung:  max.eta = 0,21 < 1,00\n\nLager\tFd,z [kN]\tSigma,c,90_z "
                                          "[N/mm²]\t\tFd,y [kN]\tSigma,c,90_y [N/mm²]\n1\t4,536\t\t0,378\t\t\t\t")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nk,mod = 0,90 [-] (Biegung)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nk,red = 0,700 [-]\n\n|max.Myd| / |max.Mzd| = 4,54 kNm / 0,80 kNm "
                                          "(Grundkombination)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n\next.w,fin Feld = 1,98 cm (quasi-ständig)\n")));
}

// Writes the utilisation straight into the results and prints without calculating, so the test
// covers only how a number becomes a verdict, a text and a type face.
TEST_F(DesignChecksTest, UtilisationEndingsAndBoldFailures)
{
    // `possible` is the flag for whether the check could be made, `line` the complete expected
    // text and `bold` its type in the printout. The line is the same in printout and report.
    struct Case {
        double eta;
        bool possible;
        const char* line;
        bool bold;
    };
    // The verdict from the unrounded value; the number cut, a failing one too.
    for (const Case& k : {Case{0.5, true, "Auflagerpressung:  max.eta = 0,50 < 1,00", false},
                          Case{0.999, true, "Auflagerpressung:  max.eta = 0,99 < 1,00", false},
                          Case{1.0, true, "Auflagerpressung:  max.eta = 1,00 = 1,00", false},
                          Case{1.009, true, "Auflagerpressung:  max.eta = 1,00 > 1,00 !!!", true},
                          Case{1.239, true, "Auflagerpressung:  max.eta = 1,23 > 1,00 !!!", true},
                          Case{0.0, false, "Auflagerpressung:  Nachweis nicht möglich", false}}) {
        // 1,009 shows why verdict and number are kept apart: cut to two places it reads 1,00, yet
        // the sign is > and the line is bold. 1,239 is cut to 1,23, where rounding would give
        // 1,24. In the last case the flag decides, so a utilisation of 0 does not appear as a
        // passed check.
        m().res.EtaBearing = k.eta;
        m().res.BearingPossible = k.possible;
        const platform::RecordingCanvas page = print(40);
        const platform::RecordedPrimitive* r = text(page, QString::fromUtf8(k.line));
        ASSERT_NE(r, nullptr) << k.line;
        EXPECT_EQ(r->font.bold, k.bold) << k.line;
        const QString t = report();
        // The line breaks on both sides make this a match of the complete report line, so an extra
        // mark after the verdict would be noticed.
        EXPECT_TRUE(t.contains(QStringLiteral("\n") + QString::fromUtf8(k.line) + QStringLiteral("\n"))) << k.line;
    }
    // The deflection has its own wording: a blank before the colon and six exclamation marks on
    // failure, where the bearing line has three. The temporary page lasts until the end of the
    // statement, long enough as the pointer is only compared with null.
    m().res.EtaDeflection = 1.2;
    EXPECT_NE(text(print(40), QStringLiteral("Durchbiegung :  max.eta = 1,20 > 1,00 !!!!!!")), nullptr);
}

TEST_F(DesignChecksTest, AnUnmadeCheckKeepsItsStressesInRegularType)
{
    // The hand-checked purlin with fm,k and fv,k 0: neither check can be
    // made, but its stresses stand: σm,y 13,29 + σm,z 4,69 = 17,98 N/mm²,
    // τz,d = 1,5 · Vz,d / A = 0,468 N/mm².
    Model& mm = m();
    // Fills in the base position first and the deviations after it, because singleSpanC24Position
    // writes fm,k and fv,k itself and would overwrite the zeros. The zeros must also stand before
    // buildLoadsOfPosition, which begins by deriving the material values.
    test::singleSpanC24Position(mm);
    // singleSpanC24Position sets neither support widths nor hinges itself after setNewPosition, so
    // both are fixed here. The 12 cm are the a of the hand calculation: shear is taken at h + a/2
    // = 0,16 + 0,06 = 0,22 m.
    mm.in.SupportWidth(1) = mm.in.SupportWidth(2) = 12;
    mm.in.HingeCount = 0;
    mm.in.Fmk = 0;
    mm.in.Fvk = 0;
    test::buildLoadsOfPosition(mm);
    // The stages run one by one in the order of the design chain test: the result arrays get their
    // size before the frame is solved, and the combinations come before the checks that use the
    // governing forces.
    PurlinStages s;
    s.DimensionResultArrays(mm);
    s.SolveFrame(mm);
    s.CombineLoadCases(mm);
    s.CheckDeflections(mm);
    s.CollectSupportForces(mm);
    s.DesignCrossSection(mm);
    s.CheckBearingPressure(mm);
    // Without these two flags the texts below would prove nothing, since they are about checks
    // that were given up and not about checks that passed or failed.
    ASSERT_FALSE(mm.res.BendingPossible);
    ASSERT_FALSE(mm.res.ShearPossible);
    const platform::RecordingCanvas page = print(40);
    const QString bending = QStringLiteral("Biegung:  Nachweis nicht möglich    |max.Sigma,d| = 17,98 N/mm²");
    const platform::RecordedPrimitive* b = text(page, bending);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->font.bold);
    // The stress in z is known by hand, the one in y is not, so the comparison stops just before
    // its value. Regular type matters here because bold is kept for a failed check.
    const platform::RecordedPrimitive* q =
        starting(page, QStringLiteral("Querkraft:  Nachweis nicht möglich    |max.Tau,z,d| = 0,47 N/mm²    |max.Tau,y,d| = "));
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(q->font.bold);
    const QString t = report();
    EXPECT_TRUE(t.contains(QStringLiteral("\nNachweise:\n\n") + bending + QStringLiteral("\nQuerkraft:  Nachweis nicht möglich    |max.Tau,z,d| = 0,47 N/mm²")));
}

// A value only some checks read leaves only those unmade; the run is made
// and the others show the hand-checked values of the purlin. A negative
// E0,mean turns every stiffness negative: the forces stand, the deflections
// turn over with their magnitudes, which the span's check reads. A gamma,M not above 0 gives no design strength.
TEST_F(DesignChecksTest, AValueOnlySomeChecksReadLeavesOnlyThoseUnmade)
{
    // By hand (SingleSpanC24PrintsItsHandCheckedValues): bending 0,9972 →
    // 0,99, shear 0,338 → 0,33, bearing 0,218 → 0,21, deflection 0,9916 →
    // 0,99; Nd 10 kN on 8/16: σc = 10 / 128 = 0,078 kN/cm².
    const struct {
        // Each case changes one input by `set`, and the flags say which of the three checks can
        // still be made. Bending and shear have no flag: their lines are expected unchanged in
        // each case.
        const char* what;
        void (*set)(Position&);
        bool deflection, bearing, buckling;
    } cases[] = {
        {"E0,mean -11000", [](Position& p) { p.E0Mean = -11000; }, true, true, false},
        // gamma,M enters the bearing and the buckling check only; bending
        // and shear take their own 1,3.
        {"gamma,M 0", [](Position& p) { p.GammaM = 0; }, true, false, false},
        {"gamma,M -1,3", [](Position& p) { p.GammaM = -1.3f; }, true, false, false},
    };
    for (const auto& c : cases) {
        // The cases share the form's model. Starting from the base position puts E0,mean back to
        // 11000 after the first case; gamma,M is written anew by both cases that follow.
        Model& mm = m();
        test::singleSpanC24Position(mm);
        mm.in.SupportWidth(1) = mm.in.SupportWidth(2) = 12;
        mm.in.HingeCount = 0;
        // The buckling check needs a compression force: with a force of 0 or below, its block is
        // left out of printout and report, as BucklingBlockByForceHoldAndMode shows.
        mm.in.AxialForceNd = 10;
        c.set(mm.in);
        test::buildLoadsOfPosition(mm);
        PurlinStages s;
        // The run must go through. It differs from a negative span or section, which
        // runCalculation refuses with RunStop::NotPossible before any check is reached.
        ASSERT_EQ(runCalculation(mm, s).stop, RunStop::None) << c.what;
        EXPECT_TRUE(mm.AnalysisValid) << c.what;

        const ResultLabels l = resultLabels(mm);
        // The result labels are addressed by fixed places: 1 shear, 3 deflection, 4 bending, 7
        // bearing and 8 buckling. The bending label also names the governing load case, LFK=g+s,
        // which the printed line leaves out.
        EXPECT_EQ(l[4].text, QStringLiteral("Biegung:  eta = 0,99 < 1,00    LFK=g+s    |max.Sigma,d| = 17,98 N/mm²"))
            << c.what;
        EXPECT_TRUE(l[1].text.startsWith(QStringLiteral("Querkraft:  eta = 0,33 < 1,00"))) << c.what;
        EXPECT_EQ(l[3].text, c.deflection ? QStringLiteral("Durchbiegung:  max.eta = 0,99 < 1,00")
                                          : QStringLiteral("Durchbiegung: Nachweis nicht möglich"))
            << c.what;
        EXPECT_EQ(l[7].text, c.bearing ? QStringLiteral("Auflagerpressung:  max.eta = 0,21 < 1,00")
                                       : QStringLiteral("Auflagerpressung: Nachweis nicht möglich"))
            << c.what;
        if (!c.buckling)
            EXPECT_EQ(l[8].text, QStringLiteral("Knicknachweis: Nachweis nicht möglich")) << c.what;
        else
            EXPECT_TRUE(l[8].text.startsWith(QStringLiteral("Knicknachweis:  max.eta = "))) << c.what;

        // The wording differs by place. A label puts one blank after the colon of a refusal,
        // printout and report put two. The printed deflection line has a blank before its colon
        // only when it shows a value.
        const QString deflection = c.deflection ? QStringLiteral("Durchbiegung :  max.eta = 0,99 < 1,00")
                                                : QStringLiteral("Durchbiegung:  Nachweis nicht möglich");
        const QString bearing = c.bearing ? QStringLiteral("Auflagerpressung:  max.eta = 0,21 < 1,00")
                                          : QStringLiteral("Auflagerpressung:  Nachweis nicht möglich");
        const QString bending = QStringLiteral("Biegung:  eta = 0,99 < 1,00    |max.Sigma,d| = 17,98 N/mm²");
        const platform::RecordingCanvas page = print(40);
        EXPECT_NE(text(page, bending), nullptr) << c.what;
        EXPECT_NE(starting(page, QStringLiteral("Querkraft:  eta = 0,33 < 1,00")), nullptr) << c.what;
        EXPECT_NE(text(page, deflection), nullptr) << c.what;
        EXPECT_NE(text(page, bearing), nullptr) << c.what;
        const QString t = report();
        for (const QString& line : {bending, deflection, bearing})
            EXPECT_TRUE(t.contains(QStringLiteral("\n") + line + QStringLiteral("\n"))) << c.what << " " << line.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("\nQuerkraft:  eta = 0,33 < 1,00"))) << c.what;
    }
}

// A negative building height turns e = min(2h, l) negative, and the end
// zones with it. The design wind case carries end zones only on an edge
// purlin: there no check under it can be made. Any other purlin takes W(1)
// on its whole length, so its checks come out as for a positive height;
// so does its bearing, whose wind case takes no end zone on it either.
TEST_F(DesignChecksTest, ANegativeBuildingHeightLeavesTheChecksUnderEndZonesUnmade)
{
    // By hand, as for the single span: bending 0,99, shear 0,33, w,fin
    // 0,99. Buckling under Nd 10 kN over 4 m, E0,05 = 2/3 · 11000: λrel,z
    // = 173,2/π · √(21/7333) = 2,950, kz = 5,117, kc,z = 0,1075;
    // η = 0,0781/(1,4538 · 0,1075) + 0,7 · 1,3289/1,6615 + 0,4686/1,6615
    // = 0,4996 + 0,5599 + 0,2820 = 1,3415. Bearing 4,5359 kN on 15 · 8 cm:
    // 0,378 N/mm² against 0,9 · 2,5 / 1,3 = 1,731 → 0,218 → 0,21.
    struct Case {
        // `edge` goes into the edge purlin flag, where -1 means an edge purlin, and `made` says
        // whether the checks can be made with it. The building height is the same in both cases,
        // so the flag alone decides the outcome.
        const char* what;
        Int16 edge;
        bool made;
    };
    for (const Case& c : {Case{"inner purlin", 0, true}, Case{"edge purlin", -1, false}}) {
        Model& mm = m();
        test::singleSpanC24Position(mm);
        mm.in.SupportWidth(1) = mm.in.SupportWidth(2) = 12;
        mm.in.HingeCount = 0;
        mm.in.AxialForceNd = 10;
        // With h = -5 the zone width becomes e = min(2 · (-5), l) = -10 for any positive l. Like
        // the edge flag, it has to be set before the loads are built from the position.
        mm.in.BuildingHeight = -5;
        mm.in.EdgePurlin = c.edge;
        test::buildLoadsOfPosition(mm);
        PurlinStages s;
        // Both purlins give a valid analysis. The negative height does not stop the run; it only
        // takes away the checks whose wind case would use the end zones.
        ASSERT_EQ(runCalculation(mm, s).stop, RunStop::None) << c.what;
        EXPECT_TRUE(mm.AnalysisValid) << c.what;
        const ResultLabels l = resultLabels(mm);
        const platform::RecordingCanvas page = print(40);
        if (c.made) {
            EXPECT_EQ(l[7].text, QStringLiteral("Auflagerpressung:  max.eta = 0,21 < 1,00"));
            EXPECT_NE(starting(page, QStringLiteral("Auflagerpressung:  max.eta = 0,21 < 1,00")), nullptr);
            EXPECT_TRUE(l[4].text.startsWith(QStringLiteral("Biegung:  eta = 0,99"))) << l[4].text.toStdString();
            EXPECT_TRUE(l[1].text.startsWith(QStringLiteral("Querkraft:  eta = 0,33"))) << l[1].text.toStdString();
            EXPECT_TRUE(l[3].text.startsWith(QStringLiteral("Durchbiegung:  max.eta = 0,99")))
                << l[3].text.toStdString();
            // A check that fails still counts as made: 1,3415 is cut to 1,34 and shown as a
            // number. The slenderness behind it is 400 cm / 2,3094 cm = 173,2 about the weak axis
            // of the 8 cm wide section.
            EXPECT_TRUE(l[8].text.startsWith(QStringLiteral("Knicknachweis:  max.eta = 1,34")))
                << l[8].text.toStdString();
            EXPECT_NEAR(mm.res.EtaCompression, 1.3415, 0.001);
            for (const char* t : {"Biegung:  eta = 0,99 < 1,00", "Querkraft:  eta = 0,33 < 1,00",
                                  "Durchbiegung :  max.eta = 0,99 < 1,00"})
                EXPECT_NE(starting(page, QString::fromUtf8(t)), nullptr) << t;
        } else {
            EXPECT_EQ(l[7].text, QStringLiteral("Auflagerpressung: Nachweis nicht möglich"));
            EXPECT_NE(starting(page, QStringLiteral("Auflagerpressung:  Nachweis nicht möglich")), nullptr);
            EXPECT_EQ(l[4].text, QStringLiteral("Biegung: Nachweis nicht möglich"));
            EXPECT_EQ(l[1].text, QStringLiteral("Querkraft: Nachweis nicht möglich"));
            EXPECT_EQ(l[3].text, QStringLiteral("Durchbiegung: Nachweis nicht möglich"));
            EXPECT_EQ(l[8].text, QStringLiteral("Knicknachweis: Nachweis nicht möglich"));
            for (const char* t : {"Biegung:  Nachweis nicht möglich", "Querkraft:  Nachweis nicht möglich",
                                  "Durchbiegung:  Nachweis nicht möglich"})
                EXPECT_NE(starting(page, QString::fromUtf8(t)), nullptr) << t;
            // Apart from the refusal being there, no bending line with a number may stand beside
            // it, or the page would show two contradicting results.
            EXPECT_EQ(starting(page, QStringLiteral("Biegung:  eta =")), nullptr);
        }
    }
}

// The anchoring forces rest on the wind at 90 and 180 degrees. On a pitched
// roof that wind always carries the gable zones, which a negative building
// height turns inside out: no suction or anchoring force is shown, in the
// printout, the report or the suction results window; the dead-load share
// takes no wind and stays. On a flat roof only an edge purlin under area
// pressures takes end zones there; any other purlin gets its forces as for a
// positive height.
TEST_F(DesignChecksTest, ANegativeBuildingHeightLeavesTheAnchoringForcesUnderEndZonesUnmade)
{
    // By hand, flat roof at 0°, q = 2,0 kN/m², area I with cpe -0,6 (or a
    // constant -1,2 kN/m²): -1,2 kN/m on 4 m, -2,4 kN at each support. Dead
    // load 0,85 + 0,16 · 0,08 · 6 = 0,9268 kN/m, 1,8536 kN per support,
    // g = 0,8 · 1,8536 = 1,4829 kN; F = 1,5 · 2,4 - 0,9 · 1,4829 = 2,2654 kN.
    // Pitched at 10°: the dead load in z is cos 10° · 0,9268 = 0,9127 kN/m,
    // 1,8255 kN per support, g = 0,8 · 1,8255 = 1,4604 kN.
    struct Case {
        // `g` is the dead-load share expected in the model and `gText` the same value with two
        // decimals. It is given for refused cases too, because that column is still filled when
        // the wind columns are not.
        const char* what;
        bool flat;
        Int16 edge;
        Int16 constant;
        bool made;
        double g;
        const char* gText;
    };
    // Both cases that can be made lead to the same forces: 2,0 · (-0,6) from the area pressure and
    // the constant -1,2 each give -1,2 kN/m². The last case shows that a constant pressure brings
    // no end zones, even on an edge purlin.
    for (const Case& c : {Case{"pitched roof", false, 0, 0, false, 1.4604, "1,46"},
                          Case{"flat roof", true, 0, 0, true, 1.4829, "1,48"},
                          Case{"flat roof, edge purlin", true, -1, 0, false, 1.4829, "1,48"},
                          Case{"flat roof, edge purlin, constant wind", true, -1, -1, true, 1.4829, "1,48"}}) {
        Model& mm = m();
        test::singleSpanC24Position(mm);
        mm.in.HingeCount = 0;
        mm.in.UpliftCheckOn = true;
        mm.in.BuildingHeight = -5;
        mm.in.EdgePurlin = c.edge;
        // A flat roof takes both the pitch of 0 and the separate FlatRoof flag, which
        // singleSpanC24Position sets to false on every pass. The wind values are set together with
        // them, ahead of the load build that reads the position.
        if (c.flat) {
            mm.in.RoofPitch = 0;
            mm.FlatRoof = true;
            mm.in.FlatRoofArea = 2;
            mm.in.VelocityPressure = 2.0f;
            mm.in.ConstantWindOn = c.constant;
            mm.in.ConstantWindPressure = -1.2f;
        }
        test::buildLoadsOfPosition(mm);
        PurlinStages s;
        ASSERT_EQ(runCalculation(mm, s).stop, RunStop::None) << c.what;
        // This goes to printChapter directly because print() is tied to the design chapter. The
        // empty function leaves the print options at their defaults.
        const platform::RecordingCanvas page = printChapter(SuctionCheckChapter, 40, [](PrintOptions&) {});
        QStringList cells;
        // The three x values are the columns for dead load, wind and resulting force. The texts
        // are collected in the order of recording, row after row, which the comparison with six
        // cells below relies on.
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Text && (p.p1.x() == 55 || p.p1.x() == 95 || p.p1.x() == 135))
                cells << p.text;
        const QString t = report();
        // The window gets its rows from the function passed in, which reads the model when the
        // list is filled; FillUpliftList therefore comes after the calculation. The function holds
        // a reference to the model, which outlives the window.
        roof::UpliftResultsWindow w(roof::purlinUpliftWindow(), [&mm] { return purlinUpliftList(mm); });
        w.FillUpliftList();
        ASSERT_EQ(w.ListView1->itemCount(), 2) << c.what;
        if (c.made) {
            EXPECT_TRUE(mm.supports.UpliftPossible) << c.what;
            // Column 1 is the reduced dead load, 2 the wind force and 3 the force to be anchored:
            // 1,5 · 2,4 - 0,9 · 1,4829 = 3,6 - 1,3346 = 2,2654 kN. Suction keeps its negative sign
            // in column 2.
            for (int node : {1, 2}) {
                EXPECT_NEAR(mm.supports.UpliftForces(node, 1), 1.4829, 5e-4) << c.what << node;
                EXPECT_NEAR(mm.supports.UpliftForces(node, 2), -2.4, 5e-4) << c.what << node;
                EXPECT_NEAR(mm.supports.UpliftForces(node, 3), 2.2654, 5e-4) << c.what << node;
            }
            EXPECT_NEAR(mm.supports.UpliftForceMax, 2.2654, 5e-4) << c.what;
            // This force is rounded, 2,2654 to 2,27, unlike the utilisations, which are cut.
            EXPECT_NE(text(page, QStringLiteral("maximal erforderliche Kraft F-Trag = 2,27 kN")), nullptr) << c.what;
            EXPECT_FALSE(cells.contains(QStringLiteral("---"))) << c.what;
            EXPECT_FALSE(t.contains(QStringLiteral("Nachweis nicht möglich"))) << c.what;
            EXPECT_FALSE(w.Label2->text().contains(QStringLiteral("nicht möglich"))) << c.what;
            for (int row = 1; row <= 2; ++row)
                EXPECT_NE(w.ListView1->subItem(row, 3), QStringLiteral("---")) << c.what << row;
            continue;
        }
        // From here on the refused cases. The closing line changes its form from an equals sign to
        // a colon, so the line with a number is searched for separately and must be missing.
        EXPECT_NE(text(page, QStringLiteral("maximal erforderliche Kraft F-Trag:  Nachweis nicht möglich")), nullptr)
            << c.what;
        EXPECT_EQ(starting(page, QStringLiteral("maximal erforderliche Kraft F-Trag =")), nullptr) << c.what;
        const QString g = QString::fromUtf8(c.gText);
        for (int node : {1, 2})
            EXPECT_NEAR(mm.supports.UpliftForces(node, 1), c.g, 5e-4) << c.what << node;
        EXPECT_EQ(cells, QStringList({g, "---", "---", g, "---", "---"})) << c.what;
        // Compared as one passage from the first support to the closing line, so a further row or
        // a number in place of a dash would break the match.
        EXPECT_TRUE(t.contains(QStringLiteral("1\t") + g + QStringLiteral("\t\t\t---\t\t\t---\n2\t") + g
                               + QStringLiteral("\t\t\t---\t\t\t---\n\n"
                                                "--> maximal erforderliche Kraft F-Trag:  Nachweis nicht möglich\n")))
            << c.what << t.toStdString();
        EXPECT_EQ(w.Label2->text(), QStringLiteral("maximal erforderliche Kraft F-Trag: Nachweis nicht möglich"))
            << c.what;
        // The first column of the list must hold the dead load with the same two decimals as the
        // printout; the two columns that depend on wind hold dashes.
        for (int row = 1; row <= 2; ++row) {
            EXPECT_EQ(w.ListView1->subItem(row, 1), g) << c.what << row;
            for (int col = 2; col <= 3; ++col)
                EXPECT_EQ(w.ListView1->subItem(row, col), QStringLiteral("---")) << c.what << row << col;
        }
    }
}

TEST_F(DesignChecksTest, HeldPurlinCantileversAndAccidentalCombinations)
{
    // Works on the position the form already holds and overwrites single inputs and results
    // without calculating again. Utilisations are therefore matched by the beginning of their line
    // only, while the values set here are compared in full.
    Position& in = m().in;
    in.HeldInY = -1;
    in.CantileverLeft = 1.2;
    in.SpanCount = 2;
    // The two flags are set differently on purpose: the line of moments must name the accidental
    // combination and the line of shear forces the basic one, so neither can be reading the
    // other's flag.
    m().res.AccidentalGoverns = true;
    m().res.ShearAccidentalGoverns = 0;
    // MaxShearStress appears in the shear line as Tau,y,d. The cantilever deflection of 0,456 is
    // rounded to 0,46.
    m().res.MaxShearStress = 0;
    m().deflection.CantileverDeflFin = 0.456f;
    const platform::RecordingCanvas page = print(40, true);
    EXPECT_EQ(starting(page, QStringLiteral("k,red")), nullptr);
    EXPECT_NE(starting(page, QStringLiteral("Querkraft:  eta = ")), nullptr);
    EXPECT_TRUE(starting(page, QStringLiteral("Querkraft:  eta = "))->text.endsWith(QStringLiteral("|max.Tau,y,d| = 0,00 N/mm²")));
    EXPECT_TRUE(starting(page, QStringLiteral("|max.Myd|"))->text.endsWith(QStringLiteral(" kNm (außergew.LFK)")));
    EXPECT_TRUE(starting(page, QStringLiteral("|max.Vzd|"))->text.endsWith(QStringLiteral(" kN (Grundkombination)")));
    const platform::RecordedPrimitive* net = starting(page, QStringLiteral("ext.(w,fin - wG,inst) Feld"));
    const platform::RecordedPrimitive* cant = text(page, QStringLiteral("ext.w,fin Kragarm = 0,46 cm (quasi-ständig)"));
    ASSERT_NE(cant, nullptr);
    // With a cantilever its lines follow the span's at the normal step of 4 mm. Without one, the
    // table heading comes 7 mm after the same line.
    EXPECT_DOUBLE_EQ(cant->p1.y(), net->p1.y() + 4);
    ASSERT_NE(starting(page, QStringLiteral("ext.(w,fin - wG,inst) Kragarm = ")), nullptr);
    // Three columns, the table's lines end at x 100; three supports.
    EXPECT_EQ(text(page, QStringLiteral("Fd,y [kN]")), nullptr);
    const platform::RecordedPrimitive* table = text(page, QStringLiteral("Auflagerpressungen / max. Lasten:"));
    ASSERT_NE(table, nullptr);
    double right = 0;
    int rows = 0;
    // The table's width is read from its rules, as the furthest right end of the lines of width 5
    // below the heading. The rows are counted by the support numbers at x 23: two spans have three
    // supports.
    for (const platform::RecordedPrimitive& r : page.primitives()) {
        if (r.kind == Kind::Line && r.drawWidth == 5 && r.p1.y() > table->p1.y())
            right = std::max(right, r.p2.x());
        rows += r.kind == Kind::Text && r.p1.x() == 23;
    }
    EXPECT_EQ(right, 100);
    EXPECT_EQ(rows, 3);
    const QString t = report();
    EXPECT_TRUE(t.contains(QStringLiteral("\nLager\tFd,z [kN]\tSigma,c,90 [N/mm²]\n1\t")));
    EXPECT_FALSE(t.contains(QStringLiteral("k,red")));
    EXPECT_TRUE(t.contains(QStringLiteral("\next.w,fin Kragarm = 0,46 cm (quasi-ständig)\n")));
}

TEST_F(DesignChecksTest, BlockAndTableThresholdsAndTheTableContinuation)
{
    // "Nachweise:" begins a new page from 185 on.
    for (const auto& [y, newPage] : {std::pair{184.9, false}, {185.0, true}}) {
        // Builds page and printout itself instead of using print(), so that DesignChecks runs
        // alone and BlockY can be set along with PrintY. Within the whole chapter other blocks
        // could move the position before the threshold is tested.
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        p.PrintPageFrame();
        p.PrintY = y;
        p.BlockY = y;
        ChapterOut o{&p, nullptr, state, m(), {}};
        DesignChecks(o);
        const platform::RecordedPrimitive* h = text(page, QStringLiteral("Nachweise:"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, newPage ? 2 : 1);
        EXPECT_DOUBLE_EQ(h->p1.y(), newPage ? 30 : y);
    }
    // 21 supports from y 230: rows of 8 pt run past 260 and go on under the
    // continuation heading; the captions are not repeated.
    Position& in = m().in;
    in.SpanCount = 20;
    // At 239,9 the table begins on the first page and has to be continued. At 240 it moves to the
    // second page as a whole, where all 21 rows fit, so no continuation heading may appear.
    for (const auto& [y, newPage] : {std::pair{239.9, false}, {240.0, true}}) {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        p.opt.PrintBearingPressureTable = true;
        p.PrintPageFrame();
        p.PrintY = y;
        BearingPressureTable(p);
        const platform::RecordedPrimitive* h = text(page, QStringLiteral("Auflagerpressungen / max. Lasten:"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, newPage ? 2 : 1);
        const platform::RecordedPrimitive* cont = text(page, QStringLiteral("Fortsetzung Auflagerpressungen :"));
        EXPECT_EQ(cont != nullptr, !newPage) << y;
        if (cont) {
            EXPECT_EQ(cont->p1, QPointF(20, 30));
            EXPECT_EQ(cont->font.size, 10);
            int captions = 0;
            for (const platform::RecordedPrimitive& r : page.primitives())
                captions += r.kind == Kind::Text && r.text == QStringLiteral("Lager");
            EXPECT_EQ(captions, 1);
        }
        QStringList numbers;
        for (const platform::RecordedPrimitive& r : page.primitives())
            if (r.kind == Kind::Text && r.p1.x() == 23) {
                numbers << r.text;
                EXPECT_EQ(r.font.size, 8);
                EXPECT_LT(r.p1.y(), 264);
            }
        // 20 spans give 21 supports, and each number must appear once even across the page break.
        // The last number guards the end of the list.
        EXPECT_EQ(numbers.size(), 21);
        EXPECT_EQ(numbers.back(), QStringLiteral("21"));
        EXPECT_EQ(page.Page(), 2) << "the last support never begins a page";
    }
    // Without the table the chapter still ends 10 mm below its last line.
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    PurlinPrintout p(page, state, form->settingsFiles());
    p.PrintPageFrame();
    p.PrintY = 100;
    // The table option is not set for this printout. Both positions move from 100 to 110, so
    // whatever is printed next starts from a consistent place.
    BearingPressureTable(p);
    EXPECT_DOUBLE_EQ(p.PrintY, 110);
    EXPECT_DOUBLE_EQ(p.BlockY, 110);
}

TEST_F(DesignChecksTest, BucklingBlockByForceHoldAndMode)
{
    // All figures of the block are written by hand, with no calculation, so the expected texts
    // follow from the assignments alone.
    Position& in = m().in;
    DesignResults& d = m().design;
    // Y and Z in these fields name the bending axis, while the table columns name the direction of
    // the buckling. The values about Y therefore appear under the z direction: 4,500 m there and
    // 2,250 m under the y direction.
    d.BucklingLengthY = 4.5;
    d.BucklingLengthZ = 2.25;
    d.RadiusOfGyrationY = 4.6189; // 0,2887 · 16 cm
    d.RadiusOfGyrationZ = 2.3094;
    d.SlendernessY = 97.43; // 450 / 4,6189
    d.SlendernessZ = 97.43;
    d.BucklingKY = 1.234;
    d.BucklingKcY = 0.5f;
    d.CompressionMy = 3.5;
    // Without this flag the last line of the block would report a check that could not be made
    // instead of the utilisation.
    m().res.CompressionPossible = true;
    struct Case {
        // A null `forceLine` means that no buckling block is expected at all. `held` stands for a
        // purlin held in y, and `mode` 2 for a check led for one chosen field.
        double nd;
        const char* source;
        bool held;
        int mode;
        double eta;
        const char* forceLine;
        const char* etaLine;
        bool bold;
    };
    // A force of 0 and a negative one both leave the block out. In the last case 1,0001 is shown
    // as 1,00 but counts as exceeded, with > and bold type; exactly 1,0 gets the equals sign and
    // stays regular.
    for (const Case& k :
         {Case{0, "", false, 1, 0.5, nullptr, nullptr, false},
          Case{-2, "", false, 1, 0.5, nullptr, nullptr, false},
          Case{12.5, "", false, 1, 1.0, "Längsdruckkraft Nd = 12,500 kN ", "Ausnutzung Knicken: max.eta = 1,00 = 1,00", false},
          Case{12.5, "Pos. 7", true, 2, 1.0001, "Längsdruckkraft Nd = 12,500 kN, aus Position: Pos. 7",
               "Ausnutzung Knicken: max.eta = 1,00 > 1,00 !!!", true}}) {
        in.AxialForceNd = float(k.nd);
        in.AxialForceSource = QString::fromUtf8(k.source);
        in.HeldInY = k.held ? -1 : 0;
        // The factor of 0,5 is set in each case but printed only for a purlin free in y. A held
        // one shows beta,z = 0,00 with a note, so the input must not come through there.
        in.BucklingFactorZ = 0.5f;
        in.AxialCheckMode = Int16(k.mode);
        in.BucklingField = 3;
        m().res.EtaCompression = k.eta;
        const platform::RecordingCanvas page = print(40);
        const QString t = report();
        const platform::RecordedPrimitive* head =
            text(page, QStringLiteral("Nachweis Stabilität (Knicken) nach DIN 1052 (2008): "));
        if (!k.forceLine) {
            EXPECT_EQ(head, nullptr) << k.nd;
            EXPECT_FALSE(t.contains(QStringLiteral("Knicknachweis")));
            continue;
        }
        ASSERT_NE(head, nullptr);
        EXPECT_TRUE(head->font.underline && head->font.bold);
        EXPECT_EQ(head->font.size, 12);
        const platform::RecordedPrimitive* force = text(page, QString::fromUtf8(k.forceLine));
        ASSERT_NE(force, nullptr);
        EXPECT_DOUBLE_EQ(force->p1.y(), head->p1.y() + 8);
        const QString beta = k.held ? QStringLiteral("beta,y = 1,00  /  beta,z = 0,00 (Pfette in y-Richtung gehalten!)")
                                    : QStringLiteral("beta,y = 1,00  /  beta,z = 0,50");
        EXPECT_NE(text(page, beta), nullptr);
        const QString fieldText = QStringLiteral("Der Nachweis für Stabilität (Knicken) wird für das Felder Nummer 3 geführt!");
        // The sentence naming the field belongs to mode 2 only, so finding it and not finding it
        // are both checked by one comparison. In mode 1 the report says instead that the values
        // are those of the governing field.
        EXPECT_EQ(text(page, fieldText) != nullptr, k.mode == 2);
        const platform::RecordedPrimitive* eta = text(page, QString::fromUtf8(k.etaLine));
        ASSERT_NE(eta, nullptr) << k.etaLine;
        EXPECT_EQ(eta->font.bold, k.bold);
        // Header, eight rows 5 + 7 · 4 mm, the rule 1 mm above the last line.
        const platform::RecordedPrimitive* header = text(page, QStringLiteral("Knicken in"));
        ASSERT_NE(header, nullptr);
        EXPECT_DOUBLE_EQ(eta->p1.y(), header->p1.y() + 5 + 28 + 5);
        EXPECT_EQ(text(page, QStringLiteral("Knicklänge"))->p1.y(), header->p1.y() + 5);
        QStringList yColumn;
        // Gathers the y column below the header. A held purlin has no buckling in that direction,
        // so its eight rows hold three dashes each; the report uses four.
        for (const platform::RecordedPrimitive& r : page.primitives())
            if (r.kind == Kind::Text && r.p1.x() == 80 && r.p1.y() > header->p1.y())
                yColumn << r.text;
        if (k.held)
            EXPECT_EQ(yColumn, QStringList(8, QStringLiteral("---")));
        else
            EXPECT_EQ(yColumn.first(), QStringLiteral("2,250 m"));
        EXPECT_NE(text(page, k.held ? QStringLiteral("Myd") : QStringLiteral("Mz,d / My,d")), nullptr);
        // λ in the Symbol font 1 mm above its row.
        int lambdas = 0;
        // The letter l drawn in the Symbol font appears as λ. Text and font have to be tested
        // together, since an l in another font would be a plain letter.
        for (const platform::RecordedPrimitive& r : page.primitives())
            if (r.kind == Kind::Text && r.text == QStringLiteral("l") && r.font.name == QStringLiteral("Symbol")) {
                ++lambdas;
                EXPECT_EQ(r.font.size, 12);
            }
        EXPECT_EQ(lambdas, 2);

        EXPECT_TRUE(t.contains(QStringLiteral("\nKnicknachweis (Stabilität) nach DIN 1052-(2008):\n\n")));
        EXPECT_TRUE(t.contains(QString::fromUtf8(k.forceLine) + QStringLiteral("\n") + beta + QStringLiteral("\n\n")));
        EXPECT_TRUE(t.contains(QStringLiteral("Knicken in\t\t\t\ty - Richtung\tz - Richtung\n")));
        // For a held purlin k is written with one decimal, 1,2, otherwise with two, 1,23. The same
        // 1,234 stands behind both, so the formats must be kept apart here.
        if (k.held) {
            EXPECT_TRUE(t.contains(QStringLiteral("\nKnicklänge\t\t\t\t----\t\t\t4,500 m\n")));
            EXPECT_TRUE(t.contains(QStringLiteral("\nSchlankheit l\t\t\t----\t\t\t97,4\n")));
            EXPECT_TRUE(t.contains(QStringLiteral("\nBeiwert k\t\t\t\t----\t\t\t1,2\n")));
            EXPECT_TRUE(t.contains(QStringLiteral("\nMy,d\t\t\t\t\t----\t\t\t3,50 kNm\n")));
            EXPECT_TRUE(t.contains(QStringLiteral("\n") + fieldText + QStringLiteral("\n\n")));
        } else {
            EXPECT_TRUE(t.contains(QStringLiteral("\nKnicklänge\t\t\t\t2,250 m\t\t4,500 m\n")));
            EXPECT_TRUE(t.contains(QStringLiteral("\nBeiwert k\t\t\t\t0,00\t\t\t1,23\n")));
            EXPECT_TRUE(t.contains(QStringLiteral("\nNachfolgend werden die Werte für das massgebende Feld angegeben.\n\n")));
        }
        // mid(20) drops the 20 characters of "Ausnutzung Knicken: " from the expected line, so
        // that the text can be put together again behind the rule of 83 dashes.
        EXPECT_TRUE(t.contains(QString(83, QLatin1Char('-')) + QStringLiteral("\nAusnutzung Knicken: ") +
                               QString::fromUtf8(k.etaLine).mid(20) + QStringLiteral("\n")));
    }
}

TEST_F(DesignChecksTest, AnUnmadeBucklingCheckSaysSoInRegularType)
{
    // The force must be above 0, or the block with this line would not be printed. The utilisation
    // of 0 is there to show that the flag decides and not the number, which alone would look like
    // a passed check.
    m().in.AxialForceNd = 12.5f;
    m().res.CompressionPossible = false;
    m().res.EtaCompression = 0;
    const platform::RecordingCanvas page = print(40);
    const platform::RecordedPrimitive* eta = text(page, QStringLiteral("Ausnutzung Knicken: Nachweis nicht möglich"));
    ASSERT_NE(eta, nullptr);
    EXPECT_FALSE(eta->font.bold);
    EXPECT_TRUE(report().contains(QString(83, QLatin1Char('-')) + QStringLiteral("\nAusnutzung Knicken: Nachweis nicht möglich\n")));
}

// Calls BucklingCheck alone so that its own limit is tested: from 200 on the block opens a new
// page and its heading stands at 30. The force and the flag are needed for the block to be printed
// at all.
TEST_F(DesignChecksTest, BucklingBlockStartsByItsThreshold)
{
    m().in.AxialForceNd = 5;
    m().res.CompressionPossible = true;
    for (const auto& [y, newPage] : {std::pair{199.9, false}, {200.0, true}}) {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        p.PrintPageFrame();
        p.PrintY = y;
        ChapterOut o{&p, nullptr, state, m(), {}};
        BucklingCheck(o);
        const platform::RecordedPrimitive* h = text(page, QStringLiteral("Nachweis Stabilität (Knicken) nach DIN 1052 (2008): "));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, newPage ? 2 : 1);
        EXPECT_DOUBLE_EQ(h->p1.y(), newPage ? 30 : y);
    }
}

TEST_F(DesignChecksTest, SingleSpanC24PrintedToPdfAndSavedAsRtf)
{
    // The button calculates the position and opens the print dialog, so it has to come before the
    // model is filled with the hand-checked purlin; the other way round those values would be
    // replaced.
    form->Toolbar1_ButtonClick(20);
    auto* d = dynamic_cast<PrintDialog*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    // The hand-checked purlin in place of the defaults the toolbar calculated.
    singleSpanC24(m());
    m().AnalysisValid = true;
    for (int i : {0, 1, 3, 5}) // the envelopes and the bearing-pressure table
        d->Check1[std::size_t(i)]->setChecked(true);
    const QString pdf = file(QStringLiteral("pfette.pdf"));
    // The hook stands in for the print setup: it names the PDF file and returns true to go ahead.
    // It must be installed before the print button is clicked. It refers to the local file name
    // and so must not outlast this test.
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    d->Command1_Click();
    // Lets pending events run, so that the dialog has had the chance to close before the form is
    // asked for it.
    settle();
    EXPECT_EQ(form->openDialog(), nullptr) << "the job ends and the dialog closes";
    // Hook and printer are shared by the whole process. Both are put back before the file is
    // examined, so a failure or a skip below cannot carry the PDF target into another test.
    platform::setPrintSetupHook({});
    platform::Printer::instance().reset();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    // The "-" sends the text to standard output, where it is read after the process has ended.
    // Waiting with -1 sets no time limit.
    p.start(tool, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Setting this variable keeps a copy of the PDF for viewing. QFile::copy does not overwrite,
    // so a file already there under that name stays as it is.
    if (const char* keep = std::getenv("RAFTERPURLIN_KEEP_PDF"))
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    const QStringList lines = {"Biegung: eta = 0,99 < 1,00 |max.Sigma,d| = 17,98 N/mm²",
                               "Auflagerpressung: max.eta = 0,21 < 1,00", "ext.w,fin Feld = 1,98 cm (quasi-ständig)",
                               "max.My,d - Grenzlinie [kNm]", "Auflagerpressungen / max. Lasten:"};
    // pdftotext joins the blanks of a line into one.
    QString flat = text;
    // Only blanks are joined, not line breaks, so each expected line must still lie on one line of
    // the PDF. The expected texts above are written with single blanks for this reason.
    flat.replace(QRegularExpression(QStringLiteral("[ ]+")), QStringLiteral(" "));
    for (const QString& l : lines)
        EXPECT_TRUE(flat.contains(l)) << l.toStdString();

    // Builds its own box instead of calling report(), because the same box is saved as RTF
    // afterwards and report() returns only the text.
    platform::RichTextBox box;
    BuildResultView(box, state);
    const QString t = box.Text();
    for (const char* l : {"Biegung:  eta = 0,99 < 1,00    |max.Sigma,d| = 17,98 N/mm²",
                          "Auflagerpressung:  max.eta = 0,21 < 1,00", "ext.w,fin Feld = 1,98 cm (quasi-ständig)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(l))) << l;
    const QString rtf = file(QStringLiteral("bericht.rtf"));
    ASSERT_TRUE(box.SaveFile(rtf));
    const QByteArray bytes = readAll(rtf);
    // RTF writes characters outside ASCII as escape sequences, so these texts are searched as
    // bytes and end before the ² of N/mm² and before the ä of ständig.
    for (const char* l : {"eta = 0,99 < 1,00    |max.Sigma,d| = 17,98 N/mm", "Auflagerpressung:  max.eta = 0,21 < 1,00",
                          "ext.w,fin Feld = 1,98 cm (quasi-st"})
        EXPECT_TRUE(bytes.contains(l)) << l;
}
