#include "programs/rcbeam/design/design_sequence.h"
#include "programs/rcbeam/graphics/design_results_dialog.h"
#include "programs/rcbeam/app/reinforcement_choice.h"
#include "programs/rcbeam/tests/design_fixture.h"
#include "programs/rcbeam/tests/ui_test_support.h"

#include "platform/core/context.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tab_pages.h"

#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace rcbeam;
using common::Cell;

namespace {

class DesignDialogs : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }
    void TearDown() override { rcbeam::test::settle(); }

    // Two 6 m spans of g 10, q 5; support 2 is 2 m wide, so its minimum
    // moment governs the face moment.
    void designTwoSpans(bool minimum = true, int sectionType = 1)
    {
        m = rcbeam::test::beam({6, 6}, 10, 5);
        m.SupportWidths(2) = 200;
        m.FaceMoments = -1;
        m.MinimumReinforcement = minimum;
        m.SectionType = std::int16_t(sectionType);
        const DesignOutcome o = RunDesignSequence(m, s, d, DesignCommand::Print);
        ASSERT_TRUE(o.proceed);
    }

    Model m;
    AnalysisState s;
    DesignResults d;
    platform::test::ScriptedMessages messages;
};

} // namespace

TEST_F(DesignDialogs, ResultListsShowMinimumsMomentsAndUnits)
{
    designTwoSpans(false);
    QWidget below;
    below.show();
    auto* f = new Form20(m, d, &below);
    f->setDeleteOnUnload(true);
    f->show();
    EXPECT_FALSE(below.isVisible());
    EXPECT_FALSE(below.isEnabled());
    ASSERT_EQ(f->ListView1->itemCount(), 3);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(f->ListView1->subItem(r, 3), QStringLiteral("nicht ermittelt"));
        EXPECT_EQ(f->ListView3->subItem(r, 3), QStringLiteral("nicht ermittelt"));
        EXPECT_EQ(f->ListView3->subItem(r, 4), QStringLiteral("nicht ermittelt"));
    }
    EXPECT_EQ(f->ListView2->subItem(1, 3), QStringLiteral("nicht ermittelt"));
    EXPECT_TRUE(f->ListView1->subItem(2, 4).endsWith(QStringLiteral(" *)")));
    EXPECT_FALSE(f->ListView1->subItem(1, 4).endsWith(QStringLiteral(" *)")));
    // (0.8775 g + 0.975 q) 4² / 8 = 27.30 kNm.
    EXPECT_EQ(f->ListView1->subItem(2, 4), QStringLiteral("27,30 *)"));
    EXPECT_EQ(f->ListView1->headerItem()->text(1), QStringLiteral("erf. As oben [cm²]"));
    // The shear notes under the list.
    QStringList notes;
    for (const QLabel* l : f->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Ved")))
            notes << l->text();
    EXPECT_EQ(notes,
              QStringList({QStringLiteral("Ved = Querkraft am Auflagerrand (für Nachweis von VRd,ct und"
                                          " VRd,max bzw. Theta und cot(Theta)"),
                           QStringLiteral("Ved,red = Querkraft im Abstand d vom Auflagerrand (direkte Lagerung) bzw. "
                                          "am Auflagerrand (indirekte Lagerung) für Ermittlung der Bewehrung")}));

    f->ComRiss_Click();
    Form19* crack = f->crackDialog();
    ASSERT_NE(crack, nullptr);
    EXPECT_FALSE(f->isVisible());
    // Hinged end supports carry no quasi-permanent moment.
    EXPECT_EQ(crack->ListView1->subItem(1, 2), QStringLiteral("0,00"));
    EXPECT_EQ(crack->ListView1->subItem(1, 4), QStringLiteral("0"));
    EXPECT_EQ(crack->ListView2->itemCount(), 2);
    crack->ComEnde_Click();
    rcbeam::test::settle();
    EXPECT_TRUE(f->isVisible());
    f->ComEnde_Click();
    rcbeam::test::settle();
    EXPECT_TRUE(below.isVisible());
    EXPECT_TRUE(below.isEnabled());
}

TEST_F(DesignDialogs, EndSupportsOfAHingedBeamAndPlateHeaders)
{
    designTwoSpans(true);
    auto* f = new Form20(m, d);
    f->setDeleteOnUnload(true);
    f->show();
    EXPECT_EQ(f->ListView1->subItem(1, 3), QStringLiteral("0,00"));
    EXPECT_EQ(f->ListView1->subItem(3, 3), QStringLiteral("0,00"));
    f->ComEnde_Click();
    // The end supports' text stays "0,00" with a point as the system's
    // separator; the inner support's number takes the point.
    platform::Context::instance().setDecimalSeparator(QLatin1Char('.'));
    auto* dot = new Form20(m, d);
    dot->setDeleteOnUnload(true);
    dot->show();
    EXPECT_EQ(dot->ListView1->subItem(1, 3), QStringLiteral("0,00"));
    EXPECT_EQ(dot->ListView1->subItem(3, 3), QStringLiteral("0,00"));
    EXPECT_TRUE(dot->ListView1->subItem(2, 3).contains(QLatin1Char('.')));
    dot->ComEnde_Click();
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));

    designTwoSpans(true, 2);
    auto* p = new Form20(m, d);
    p->setDeleteOnUnload(true);
    p->show();
    EXPECT_EQ(p->ListView1->headerItem()->text(1), QStringLiteral("erf.As oben [cm²/m]"));
    EXPECT_EQ(p->ListView1->headerItem()->text(3), QStringLiteral("min.As [cm²/m]"));
    EXPECT_EQ(p->ListView2->headerItem()->text(3), QStringLiteral("min.As unten [cm²/m]"));
    EXPECT_EQ(p->ListView3->headerItem()->text(1), QStringLiteral("asq - links [cm²/m]"));
    p->ComEnde_Click();
}

// The unloaded span beside the cantilever with 10 kN at its tip, C20/25:
// on 30/20,5 cm its minimum steel rests on the hinged end's bottom depth of
// 0,5 cm (0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 = 20,53 cm²) and is marked
// where it would be shown, above the span's top steel and the steel over
// support 2 (Md = 1,35 · 10 · 2 = 27 kNm), as is support 2's zul.ds, whose
// crack check takes it. The span is in top tension throughout: its
// quasi-permanent moment is 0 and its zul.ds the 28 mm of no stress,
// unmarked. On 30/60 cm the bottom depth is 40 cm:
// 0,185 · 2,2 / 500 · 30 · 60² / 40 = 2,20 cm², above the top steel
// 0,027 / (0,985 · 0,55 · 456) = 1,09 cm² over support 2.
TEST_F(DesignDialogs, BeamChoiceMarksAMinimumSteelOnADepthBelow1cm)
{
    const QString mark = QStringLiteral("**)");
    Model deep = rcbeam::test::shallowSpanBesideACantilever();
    deep.SpanSections(1, 2) = deep.SpanSections(1, 4) = 60;
    const struct {
        const char* name;
        Model model;
        QString required; // the span's top and support 2's top
        bool marked;
    } cases[] = {
        {"shallow span", rcbeam::test::shallowSpanBesideACantilever(), QStringLiteral("erf.As = **) (Mindestbewehrung)"),
         true},
        {"deep span", deep, QStringLiteral("erf.As = 2,20 cm² (Mindestbewehrung)"), false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        m = k.model;
        rcbeam::computeSectionValues(m);
        const DesignOutcome o = RunDesignSequence(m, s, d, DesignCommand::Print);
        ASSERT_TRUE(o.proceed);
        ASSERT_EQ(d.DesignAborted, 0);
        QWidget mainWindow;
        auto* f = new Form11(m, d, &mainWindow);
        f->setDeleteOnUnload(true);
        f->show();
        f->Check1->setValue(1);
        EXPECT_EQ(f->Label[6]->text(), k.required);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(f->Label17[std::size_t(i)]->text(), QStringLiteral("zul.ds = 28 mm"));
        f->ComFelder_Click(3);
        ASSERT_EQ(f->CurrentSupport, 2);
        EXPECT_EQ(f->Label[8]->text(), k.required);
        for (int i = 2; i < 4; ++i)
            EXPECT_EQ(f->Label17[std::size_t(i)]->text() == QStringLiteral("zul.ds = ") + mark, k.marked)
                << f->Label17[std::size_t(i)]->text().toStdString();
        rcbeam::test::settle();
    }
}

// The same two beams in the result lists: on 30/20,5 cm span 1's minimum
// 0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 = 20,53 cm² has no meaning and is
// the larger value support 2 shows beside the cantilever's, in top tension
// on d = 55 cm: 0,185 · 2,2 / 500 · 30 · 60² / 55 = 1,60 cm², so both cells
// carry the mark and the note explains it; hinged support 1 keeps its fixed
// "0,00". On 30/60 cm the span's bottom depth is 40 cm:
// 0,185 · 2,2 / 500 · 30 · 60² / 40 = 2,20 cm², both show it, no note.
TEST_F(DesignDialogs, ResultListsMarkAMinimumSteelOnADepthBelow1cm)
{
    Model deep = rcbeam::test::shallowSpanBesideACantilever();
    deep.SpanSections(1, 2) = deep.SpanSections(1, 4) = 60;
    const struct {
        const char* name;
        Model model;
        QString span, support2;
        bool note;
    } cases[] = {
        {"shallow span", rcbeam::test::shallowSpanBesideACantilever(), QStringLiteral("**)"), QStringLiteral("**)"), true},
        {"deep span", deep, QStringLiteral("2,20"), QStringLiteral("2,20"), false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        m = k.model;
        rcbeam::computeSectionValues(m);
        const DesignOutcome o = RunDesignSequence(m, s, d, DesignCommand::Print);
        ASSERT_TRUE(o.proceed);
        ASSERT_EQ(d.DesignAborted, 0);
        auto* f = new Form20(m, d);
        f->setDeleteOnUnload(true);
        f->show();
        EXPECT_EQ(f->ListView2->subItem(1, 3), k.span);
        EXPECT_EQ(f->ListView1->subItem(1, 3), QStringLiteral("0,00"));
        EXPECT_EQ(f->ListView1->subItem(2, 3), k.support2);
        EXPECT_EQ(f->MinimumNote->isVisible(), k.note);
        EXPECT_EQ(f->MinimumNote->text(),
                  QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !"));
        f->ComEnde_Click();
        rcbeam::test::settle();
    }
}

// The clamped span 30/20,5 cm under a slight uplift: with the top depth
// 0,5 cm its minimum 0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 = 20,53 cm² is the
// As,l of VRd,ct at both ends, on the shear depth 15,5 cm: rho 2 %,
// 0,1 · 2 · (100 · 0,02 · 20)^(1/3) · 30 · 15,5 / 10 = 31,81 kN of no
// meaning, marked with the note under the shear list. With the top depth
// 15,5 cm the minimum is 0,66 cm² and VRd,ct,min governs:
// 0,0525 / 1,5 · sqrt(2³ · 20) · 30 · 15,5 / 10 = 20,59 kN. VEd is at most
// 1,35 · 0,005 · 3 = 0,02 kN, below 20,59: no links whatever As,l, so asq
// 0,00 stands. Under a point uplift of 18 kN beside support 1 VEd there is
// 1,35 · 0,99991 · 18 + 0,02 = 24,32 kN, between 20,59 and 31,81 kN: the
// span's asq at support 1, decided on its left end's VRd,ct, is marked;
// at support 2 VEd is below 0,1 kN and asq 0,00 stands.
TEST_F(DesignDialogs, ShearListMarksACapacityOnAMinimumSteelOfNoMeaning)
{
    const struct {
        const char* name;
        Model model;
        QString ct, asq;
        bool note;
    } cases[] = {
        {"top depth 0,5", rcbeam::test::clampedSpanUnderUplift(20), QStringLiteral("**)"), QStringLiteral("0,00"), true},
        {"top depth 15,5", rcbeam::test::clampedSpanUnderUplift(5), QStringLiteral("20,59"), QStringLiteral("0,00"), false},
        {"VEd between", rcbeam::test::clampedSpanUnderAnUpliftBesideSupport1(18), QStringLiteral("**)"),
         QStringLiteral("**)"), true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        m = k.model;
        const DesignOutcome o = RunDesignSequence(m, s, d, DesignCommand::Print);
        ASSERT_TRUE(o.proceed);
        ASSERT_EQ(d.DesignAborted, 0);
        auto* f = new Form20(m, d);
        f->setDeleteOnUnload(true);
        f->show();
        EXPECT_EQ(f->ListView3->subItem(1, 10), k.ct); // support 1, right
        EXPECT_EQ(f->ListView3->subItem(2, 9), k.ct);  // support 2, left
        EXPECT_EQ(f->ListView3->subItem(1, 9), QStringLiteral("0,00"));
        EXPECT_EQ(f->ListView3->subItem(1, 2), k.asq); // support 1, right
        EXPECT_EQ(f->ListView3->subItem(2, 1), QStringLiteral("0,00")); // support 2, left
        EXPECT_EQ(f->ListView3->subItem(1, 1), QStringLiteral("0,00"));
        EXPECT_EQ(f->ShearNote->isVisible(), k.note);
        EXPECT_EQ(f->ShearNote->text(),
                  QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !"));
        f->ComEnde_Click();
        rcbeam::test::settle();
    }
}

// The clamped span 30/20,5 cm under the slight uplift needs no links. Its
// member point at support 1's right is taken as decided on a VRd,ct of no
// meaning, with the links a sound VRd,ct could need there. The support's
// asq is shown as "0.00" before the line's cut, so a sound design could
// show that bound: 0,004 shows as 0,00 like the value, 0,08 above it; a
// value shown at its bound is a result; without a lever arm (top steel
// 20 cm down) no bound is formed. The list's cell and note and the
// choice's required links follow.
TEST_F(DesignDialogs, SupportAsqIsMarkedWhereItsBoundShowsAboveIt)
{
    const QString mark = QStringLiteral("**)");
    const struct {
        const char* name;
        double topAxis;
        double bound, shown;
        QString asq;
    } cases[] = {
        {"bound 0,004", 5, 0.004, 0, QStringLiteral("0,00")},
        {"bound 0,08", 5, 0.08, 0, mark},
        {"shown at its bound 0,08", 5, 0.08, 0.08, QStringLiteral("0,08")},
        {"no lever arm", 20, 0, 0, mark},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        m = rcbeam::test::clampedSpanUnderUplift(k.topAxis);
        m.MinimumReinforcement = false;
        const DesignOutcome o = RunDesignSequence(m, s, d, DesignCommand::Print);
        ASSERT_TRUE(o.proceed);
        ASSERT_EQ(d.DesignAborted, 0);
        d.ShearCapacityCtShallowLine(1, 0) = 1;
        d.ShearSteelShallowBoundLine(1, 0) = k.bound;
        d.SupportShearSteel(1, 2) = k.shown;
        auto* f = new Form20(m, d);
        f->setDeleteOnUnload(true);
        f->show();
        EXPECT_EQ(f->ListView3->subItem(1, 2), k.asq); // support 1, right
        // Without a lever arm VRd,ct is marked with the same note.
        EXPECT_EQ(f->ShearNote->isVisible(), k.asq == mark || k.topAxis == 20);
        f->ComEnde_Click();
        rcbeam::test::settle();
        QWidget mainWindow;
        auto* c = new Form11(m, d, &mainWindow);
        c->setDeleteOnUnload(true);
        c->show();
        ASSERT_EQ(c->CurrentLinkSupport, 1);
        EXPECT_EQ(c->Label[15]->text(),
                  QStringLiteral("erf.as = ") + (k.asq == mark ? mark : k.asq + QStringLiteral(" cm²/m")));
        c->Command1_Click();
        rcbeam::test::settle();
    }
}

// The 6 m span 30/60 cm under g 60 with the top steel 54 cm down has the
// shear lever arm min(0,9 · 6; 6 - 2 · 3,5) = -1 cm: VEd of 243 kN at the
// supports is far above any VRd,ct (at most 90,5 kN), so links are needed
// at both ends and cannot be formed; VRd,max = fcd · b · z / (cot + tan)
// is below 0, and the strut angle rests on a negative concrete share. Each
// such cell carries the mark with the note. Support 1's left side has no
// member. With the top steel 53 cm down z = min(0,9 · 7; 7 - 7) = 0: the
// links are marked as before, but VRd,max = fcd · b · 0 = 0,00 kN is the
// capacity there and stands, as does the angle of a zero concrete share
// 0,24 · fck^(1/3) · b · 0: tan theta = 1 / 1,2, theta = 39,8°, cot 1,2.
// With the top steel 5 cm down z = 48 cm and every value stands.
TEST_F(DesignDialogs, ShearListMarksLinksAndStrutsWithoutALeverArm)
{
    const QString mark = QStringLiteral("**)");
    const struct {
        const char* name;
        double topAxis;
        bool marked; // asq
        // VRd,max, Theta, cot(Theta); empty: not checked but for the mark
        QString capacity, theta, cot;
    } cases[] = {
        {"no lever arm", 54, true, mark, mark, mark},
        {"lever arm 0", 53, true, QStringLiteral("0,00"), QStringLiteral("39,8"), QStringLiteral("1,2")},
        {"lever arm 48 cm", 5, false, QString(), QString(), QString()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        m = rcbeam::test::spanWithTopSteelAt(k.topAxis);
        const DesignOutcome o = RunDesignSequence(m, s, d, DesignCommand::Print);
        ASSERT_TRUE(o.proceed);
        ASSERT_EQ(d.DesignAborted, 0);
        auto* f = new Form20(m, d);
        f->setDeleteOnUnload(true);
        f->show();
        // asq, VRd,max, Theta and cot(Theta): support 1 right, support 2 left.
        for (const auto& [row, c] : {std::pair{1, 2}, {2, 1}})
            EXPECT_EQ(f->ListView3->subItem(row, c) == mark, k.marked)
                << row << " " << f->ListView3->subItem(row, c).toStdString();
        const struct {
            int row, col;
            const QString& want;
        } cells[] = {{1, 12, k.capacity}, {2, 11, k.capacity}, {1, 14, k.theta},
                     {2, 13, k.theta},    {1, 16, k.cot},      {2, 15, k.cot}};
        for (const auto& c : cells)
            EXPECT_EQ(c.want.isEmpty() ? f->ListView3->subItem(c.row, c.col) != mark
                                       : f->ListView3->subItem(c.row, c.col) == c.want, true)
                << c.row << " " << c.col << " " << f->ListView3->subItem(c.row, c.col).toStdString();
        for (int c : {1, 11, 13, 15})
            EXPECT_NE(f->ListView3->subItem(1, c), mark) << c;
        // The shear forces and VRd,ct rest on no lever arm.
        for (int c : {5, 6, 7, 8, 9, 10})
            EXPECT_NE(f->ListView3->subItem(1, c), mark) << c;
        EXPECT_EQ(f->ShearNote->isVisible(), k.marked);
        EXPECT_EQ(f->ShearNote->text(),
                  QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !"));
        f->ComEnde_Click();
        rcbeam::test::settle();
    }
}

// The clamped span 30/20,5 cm under a slight uplift (VEd at most
// 1,35 · 0,005 · 3 = 0,02 kN): with the top depth 0,5 cm VRd,ct rests on a
// minimum of no meaning (As,l 0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 =
// 20,53 cm²), but any sound VRd,ct is at least VRd,ct,min = 20,59 kN, so no
// links is the result and the required links show, as with the top depth
// 15,5 cm. Under a point uplift of 18 kN beside support 1 (VEd 24,32 kN,
// between 20,59 and 31,81 kN) no links is no result: the required value
// carries the mark, and so do the minimum links (0,70 ‰ · 30 cm · 100 cm/m
// = 2,10 cm²/m): on the lever arm min(0,9 · 0,5; 0,5 - 2 · 3,5) < 0 the
// links a sound VRd,ct could need cannot be formed.
TEST_F(DesignDialogs, BeamChoiceMarksLinksDecidedOnAMinimumSteelOfNoMeaning)
{
    const Model slight = rcbeam::test::clampedSpanUnderUplift(20), sound = rcbeam::test::clampedSpanUnderUplift(5),
                between = rcbeam::test::clampedSpanUnderAnUpliftBesideSupport1(18);
    const struct {
        const char* name;
        const Model& model;
        bool minimum;
        QString required;
    } cases[] = {
        {"top depth 0,5", slight, true, QStringLiteral("erf.as = 2,10 cm²/m (Mindestbewehrung)")},
        {"top depth 0,5", slight, false, QStringLiteral("erf.as = 0,00 cm²/m")},
        {"top depth 15,5", sound, true, QStringLiteral("erf.as = 2,10 cm²/m (Mindestbewehrung)")},
        {"top depth 15,5", sound, false, QStringLiteral("erf.as = 0,00 cm²/m")},
        {"VEd between", between, true, QStringLiteral("erf.as = **) (Mindestbewehrung)")},
        {"VEd between", between, false, QStringLiteral("erf.as = **)")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.name) + (k.minimum ? " with minimum" : ""));
        m = k.model;
        m.MinimumReinforcement = k.minimum;
        const DesignOutcome o = RunDesignSequence(m, s, d, DesignCommand::Print);
        ASSERT_TRUE(o.proceed);
        ASSERT_EQ(d.DesignAborted, 0);
        QWidget mainWindow;
        auto* f = new Form11(m, d, &mainWindow);
        f->setDeleteOnUnload(true);
        f->show();
        ASSERT_EQ(f->CurrentLinkSupport, 1);
        EXPECT_EQ(f->Label[15]->text(), k.required); // support 1, right
        f->Command1_Click();
        rcbeam::test::settle();
    }
}

// Links needed at support 1 of the span without a lever arm (z = -1 cm)
// cannot be formed: the required value and the minimum links (0,70 ‰ · 30 cm
// · 100 cm/m = 2,10 cm²/m), which would read as governing, carry the mark.
// With the lever arm of 48 cm the links are formed and shown.
// VRd,max = fcd · b · z / (cot + tan) is below 0 there, so the utilisation
// and the spacing it picks are marked too. With z = 0,48 m VEd,red at the
// point 0,636 m is 1,35 · 60 · 2,364 = 191,48 kN; VRd,cc = 0,24 · 20^(1/3)
// · 0,30 · 0,48 = 93,81 kN, tan θ = (1 - 93,81 / 191,48) / 1,2 = 0,4251,
// VRd,max = 8,5 · 0,30 · 0,48 / (2,3525 + 0,4251) · 1000 = 440,7 kN, r =
// 0,435, so e = 0,5 · 60 cm, at most 30. The links there, 0,19148 · 0,4251
// / (434,78 · 0,48) · 10^4 = 3,90 cm²/m, lie within 0,05 of support 2's at
// 5,376 m (192,46 kN, tan θ 0,4271: 3,94), which the first support takes.
TEST_F(DesignDialogs, BeamChoiceMarksLinksNeededWithoutALeverArm)
{
    const struct {
        const char* name;
        double topAxis;
        bool minimum;
        QString required, spacing;
    } cases[] = {
        {"no lever arm", 54, true, QStringLiteral("erf.as = **) (Mindestbewehrung)"),
         QStringLiteral("max. zulässig e = **) (VEd/VRd,max = **))")},
        {"no lever arm", 54, false, QStringLiteral("erf.as = **)"),
         QStringLiteral("max. zulässig e = **) (VEd/VRd,max = **))")},
        {"lever arm 48 cm", 5, false, QStringLiteral("erf.as = 3,94 cm²/m"),
         QStringLiteral("max. zulässig e = 30,0 cm (VEd/VRd,max = 0,435)")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.name) + (k.minimum ? " with minimum" : ""));
        m = rcbeam::test::spanWithTopSteelAt(k.topAxis);
        m.MinimumReinforcement = k.minimum;
        const DesignOutcome o = RunDesignSequence(m, s, d, DesignCommand::Print);
        ASSERT_TRUE(o.proceed);
        ASSERT_EQ(d.DesignAborted, 0);
        QWidget mainWindow;
        auto* f = new Form11(m, d, &mainWindow);
        f->setDeleteOnUnload(true);
        f->show();
        ASSERT_EQ(f->CurrentLinkSupport, 1);
        EXPECT_EQ(f->Label[15]->text(), k.required); // support 1, right
        EXPECT_EQ(f->Label[19]->text(), k.spacing);
        f->Command1_Click();
        rcbeam::test::settle();
    }
}

TEST_F(DesignDialogs, BeamChoiceSumsStoresAndDeletes)
{
    designTwoSpans(true);
    QWidget mainWindow;
    auto* f = new Form11(m, d, &mainWindow);
    f->setDeleteOnUnload(true);
    f->show();
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_FALSE(f->SSTab1->isEnabled());
    EXPECT_FALSE(f->Frame9->isEnabled()); // no left cantilever
    f->Check1->setValue(1);
    EXPECT_TRUE(f->SSTab1->isEnabled());
    EXPECT_TRUE(f->ComFelder[0]->isEnabled());
    EXPECT_FALSE(f->ComFelder[1]->isEnabled());

    // Two Ø16 and three Ø12 in the bottom of span 1.
    f->Tabelle[1]->setValue(Cell(6), Cell(2), Cell(2.0));
    f->Tabelle[1]->setValue(Cell(4), Cell(2), Cell(3.0));
    f->Tabelle_OnEndEditing(1);
    EXPECT_EQ(f->Label[4]->text(), QStringLiteral("Summe gew.As = 7,41 cm²"));
    EXPECT_EQ(f->Label[1]->text(), QStringLiteral("Feld Nummer 1"));
    // Links Ø8, two legs at 15 cm; a row with no legs gives nothing.
    f->Tabelle[6]->setValue(Cell(2), Cell(2), Cell(1.0));
    f->Tabelle[6]->setValue(Cell(2), Cell(3), Cell(15.0));
    f->Tabelle[6]->setValue(Cell(2), Cell(4), Cell(2.0));
    f->Tabelle[6]->setValue(Cell(3), Cell(2), Cell(1.0));
    f->Tabelle[6]->setValue(Cell(3), Cell(4), Cell(0.0));
    f->Tabelle_OnEndEditing(6);
    EXPECT_EQ(f->Label[14]->text(), QStringLiteral("Summe gew.as = 6,71 cm²/m"));
    EXPECT_EQ(f->Tabelle[6]->Value(Cell(3), Cell(5)).num(), 0);
    // A hinged end support needs no links: the minimum of the span is shown.
    EXPECT_EQ(f->Label[15]->text(), QStringLiteral("erf.as = 2,10 cm²/m (Mindestbewehrung)"));
    EXPECT_TRUE(f->Label[18]->text().startsWith(QStringLiteral("max. zulässig e = 30,0 cm (VEd/VRd,max = ")));
    EXPECT_EQ(f->Label[20]->text(), QStringLiteral("---")); // no joint check, no flange

    f->ComFelder_Click(0);
    EXPECT_EQ(f->CurrentSpan, 2);
    EXPECT_FALSE(f->ComFelder[0]->isEnabled());
    EXPECT_EQ(m.ChosenSpanBarCounts(1, 1, 6), 2);
    // The provided steel of a position is stored when it is shown.
    f->ComFelder_Click(1);
    EXPECT_NEAR(m.ChosenSpanSteel(1, 1), 2 * 2.01 + 3 * 1.131, 1e-12);

    messages.expectExactly(QStringLiteral("Bewehrung für die Stütze 1 löschen ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    f->Delete_Click(7);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(f->Tabelle[6]->Value(Cell(k), Cell(2)).num(), 0);
        EXPECT_EQ(f->Tabelle[6]->Value(Cell(k), Cell(3)).num(), 10);
        EXPECT_EQ(f->Tabelle[6]->Value(Cell(k), Cell(4)).num(), 2);
    }
    f->Command1_Click();
    rcbeam::test::settle();
    EXPECT_EQ(m.ChooseReinforcement, -1);
    EXPECT_EQ(m.ChosenSpanBarCounts(1, 1, 6), 2);
    EXPECT_TRUE(mainWindow.isEnabled());
}

// The bars in a table are stored when the focus leaves the table for
// another control of the window, not when the user switches to another
// window and back.
TEST_F(DesignDialogs, BeamChoiceStoresOnLeavingTheTableNotOnAWindowSwitch)
{
    designTwoSpans(true);
    QWidget mainWindow;
    auto* f = new Form11(m, d, &mainWindow);
    f->setDeleteOnUnload(true);
    f->show();
    QApplication::setActiveWindow(f);
    f->Check1->setValue(1);
    rcbeam::test::settle();
    QWidget* cell = f->Tabelle[1]->textEditor(0)->field();
    ASSERT_TRUE(cell->isVisible());
    cell->setFocus(Qt::TabFocusReason);
    rcbeam::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), cell);
    // Two bars in the bottom of span 1, not yet stored.
    f->Tabelle[1]->setValue(Cell(6), Cell(2), Cell(2.0));
    ASSERT_EQ(m.ChosenSpanBarCounts(1, 1, 6), 0);

    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus(Qt::ActiveWindowFocusReason);
    rcbeam::test::settle();
    EXPECT_EQ(m.ChosenSpanBarCounts(1, 1, 6), 0);
    QApplication::setActiveWindow(f);
    rcbeam::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), cell);
    EXPECT_EQ(m.ChosenSpanBarCounts(1, 1, 6), 0);

    f->Check1->setFocus(Qt::TabFocusReason);
    rcbeam::test::settle();
    EXPECT_EQ(m.ChosenSpanBarCounts(1, 1, 6), 2);
    f->Command1_Click();
    rcbeam::test::settle();
}

// A T-beam with its joint checked shows the joint steel beside the support.
TEST_F(DesignDialogs, BeamChoiceShowsTheJointSteelOfFlangedMembers)
{
    m = rcbeam::test::beam({6}, 20);
    m.SpanSections(1, 3) = 100;
    m.SpanSections(1, 4) = 15;
    computeSectionValues(m);
    m.HasTSection = true;
    m.CheckJoint = -1;
    ASSERT_TRUE(RunDesignSequence(m, s, d, DesignCommand::Choice).proceed);
    ASSERT_GT(d.JointSteelAtSupports(1, 2), 0);
    auto* f = new Form11(m, d);
    f->setDeleteOnUnload(true);
    f->show();
    EXPECT_EQ(f->Label[20]->text(), QStringLiteral("---")); // no member left of support 1
    EXPECT_EQ(f->Label[21]->text(),
              QStringLiteral("erf.as-Fuge = ") + platform::formatNumber(d.JointSteelAtSupports(1, 2), "0.00")
                  + QStringLiteral(" cm²/m"));
    f->Command1_Click();
}

TEST_F(DesignDialogs, PlateChoiceMeshesSpacingAndDuctility)
{
    designTwoSpans(true, 2);
    auto* f = new Form21(m, d);
    f->setDeleteOnUnload(true);
    f->show();
    f->Check1->setValue(1);
    // Two layers of Q188 and Ø12 at 15 cm in the bottom of span 1.
    f->Combo1[std::size_t(Form21::comboIndex(1, 10))]->setListIndex(2);
    f->Tabelle[1]->setValue(Cell(4), Cell(2), Cell(1.0));
    f->Tabelle[1]->setValue(Cell(4), Cell(3), Cell(15.0));
    f->Tabelle_OnEndEditing(1);
    EXPECT_EQ(f->Label[4]->text(), QStringLiteral("Summe gew.As = 11,30 cm²/m"));
    platform::Context::instance().setDecimalSeparator(QLatin1Char('.'));
    f->RecalculatePlateChoice();
    EXPECT_EQ(f->Label[4]->text(), QStringLiteral("Summe gew.As = 11.30 cm²/m"));
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    // A spacing below 5 cm is raised to 5 cm.
    f->Tabelle[1]->setValue(Cell(3), Cell(2), Cell(1.0));
    f->Tabelle[1]->setValue(Cell(3), Cell(3), Cell(2.0));
    f->Tabelle_OnEndEditing(1);
    EXPECT_EQ(f->Tabelle[1]->Value(Cell(3), Cell(3)).num(), 5);
    EXPECT_NEAR(f->Tabelle[1]->Value(Cell(3), Cell(4)).num(), 0.785 / 0.05, 1e-9);
    EXPECT_FALSE(f->ComFelder[1]->isEnabled());

    f->Option1[1]->setValue(true);
    f->Command1_Click();
    rcbeam::test::settle();
    EXPECT_EQ(m.MeshDuctility, 2);
    EXPECT_EQ(m.ReinforcementNames(10), QStringLiteral("Q188B"));
    EXPECT_EQ(m.ChosenSpanMeshFlags(1, 1, 10), 2);
    EXPECT_NEAR(m.ChosenSpanPlateSteel(1, 1), 2 * 1.88 + 1.131 / 0.15 + 0.785 / 0.05, 1e-9);
}
