// The design chapter of the printout on the recording printer: notes,
// bending and shear tables, joint, tenth points and the chosen reinforcement.
#include "design_fixture.h"

#include "programs/rcbeam/design/design_sequence.h"
#include "programs/rcbeam/design/serviceability.h"
#include "programs/rcbeam/design/shear.h"
#include "programs/rcbeam/print/chapters.h"

#include "common/core/settings_files.h"
#include "platform/core/context.h"
#include "platform/core/number_format.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

using namespace rcbeam;
using namespace rcbeam::test;
using platform::RecordedPrimitive;
using platform::RecordingCanvas;

namespace {

struct DesignedBeam {
    // ownSupports: designed on the supports the model holds.
    explicit DesignedBeam(Model model, bool ownSupports = false)
        : m(std::move(model))
    {
        if (ownSupports)
            designAsGiven(m, s, d, DesignCommand::Print);
        else
            designOnSupports(m, s, d, DesignCommand::Print);
    }
    BeamPrintout printout(double startY = 30)
    {
        BeamPrintout p(c, m, s, d, files);
        p.opt.RequiredSteelLine = p.opt.ShearSteelLine = false;
        p.PrintLineY = startY;
        return p;
    }
    std::vector<RecordedPrimitive> texts(const QString& part) const
    {
        std::vector<RecordedPrimitive> v;
        for (const RecordedPrimitive& r : c.primitives())
            if (r.kind == RecordedPrimitive::Kind::Text && r.text.startsWith(part))
                v.push_back(r);
        return v;
    }
    RecordedPrimitive text(const QString& part) const
    {
        const auto v = texts(part);
        EXPECT_FALSE(v.empty()) << part.toStdString();
        return v.empty() ? RecordedPrimitive() : v.front();
    }
    // The text printed at x on the row whose text top is y.
    QString cellAt(double x, double y, int page = 1) const
    {
        for (const RecordedPrimitive& r : c.primitives())
            if (r.kind == RecordedPrimitive::Kind::Text && r.page == page && qAbs(r.p1.x() - x) < 1e-9 &&
                qAbs(r.p1.y() - y) < 1e-9)
                return r.text;
        return QStringLiteral("<none>");
    }
    double tableTextHeight(double size)
    {
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(size);
        return c.TextHeight(QStringLiteral("lala"));
    }

    Model m;
    AnalysisState s;
    DesignResults d;
    common::SettingsFiles files{common::SettingsForm::Long};
    RecordingCanvas c = RecordingCanvas::printerPage();
};

Model stoppedOverTheSupports()
{
    Model m = beam({6}, 10, 0, 30, 20.5);
    m.AxisDistanceD2 = 20;
    return m;
}

Model oneSpan(double length = 6)
{
    Model m = beam({length}, 10, 5, 30, 60);
    m.MinimumReinforcement = false;
    return m;
}

} // namespace

// With no option the notes are the x/d limit (normal concrete only) and the
// unstaggered steel, each a tick box and its text below the d2 line.
TEST(PrintDesign, NotesByConcreteKind)
{
    struct Case {
        int concreteClass;
        QString name;
        std::vector<std::pair<double, QString>> notes; // y below the heading, text
    };
    const Case cases[] = {
        {3, QStringLiteral("Beton : C20/25"),
         {{36, QStringLiteral("Grenze x/d <= 0.45 eingehalten (Biegung)")},
          {41, QStringLiteral("Längsbewehrung nicht gestaffelt")}}},
        {10, QStringLiteral("Beton : LC12/13"), {{31, QStringLiteral("Längsbewehrung nicht gestaffelt")}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.concreteClass);
        Model m = oneSpan();
        m.ConcreteClass = std::int16_t(k.concreteClass);
        DesignedBeam b(std::move(m));
        BeamPrintout p = b.printout(50);
        PrintDesign(p);
        EXPECT_EQ(b.text(QStringLiteral("Bemessung: ")).p1, QPointF(20, 50));
        EXPECT_EQ(b.text(QStringLiteral("Beton : ")).text, k.name);
        EXPECT_EQ(b.text(QStringLiteral("d2 = ")).p1, QPointF(20, 76));
        std::vector<std::pair<double, QString>> notes;
        for (const RecordedPrimitive& r : b.c.primitives())
            if (r.kind == RecordedPrimitive::Kind::Text && r.p1.x() == 28 && r.font.size == 12)
                notes.push_back({r.p1.y() - 50, r.text});
        EXPECT_EQ(notes, k.notes);
        // One tick box per note, 3 mm square, 1 mm below the text top.
        int boxes = 0;
        for (const RecordedPrimitive& r : b.c.primitives())
            if (r.kind == RecordedPrimitive::Kind::Picture && r.p1.x() == 20 && r.p2 - r.p1 == QPointF(3, 3))
                ++boxes;
        EXPECT_EQ(boxes, int(k.notes.size()));
    }
}

// The bending case (C20/25, b 30, d 55, 150 kNm: As 6,65 cm²) and the shear
// case (asv 3,70, asw,min 2,79 cm²/m) in their table cells; the support
// table's footnote and the moment raised to the minimum with " *)".
TEST(PrintDesign, BendingAndShearTablesCarryTheirValues)
{
    DesignedBeam b(oneSpan());
    b.m.MinimumReinforcement = true;
    b.d.SpanSteelMaxima(1, 1, 2) = 6.65;
    b.d.SupportDesignMoments(2) = 12.5;
    b.d.MinimumSupportMomentGoverns(2) = -1;
    b.d.ShearSteelRequired = true;
    b.d.SupportShearSteel(1, 2) = 3.70;
    b.d.MemberMinimumShearSteel(1) = 2.79;
    BeamPrintout p = b.printout();
    PrintDesign(p);
    const double th = b.tableTextHeight(10);

    const double supportTop = b.text(QStringLiteral("Biegebewehrung Stützen: ")).p1.y() + 7;
    const double row1 = supportTop + 2 + th + 1 + 1, row2 = row1 + th + 2;
    EXPECT_EQ(b.cellAt(144, row2), QStringLiteral("12,50 *)"));
    EXPECT_EQ(b.text(QStringLiteral("*) Mindestmoment")).p1, QPointF(20, row2 - 1 + th + 2 + 1));
    // Pinned ends: no minimum steel at the end supports.
    const QString endMinimum = b.cellAt(110, row1);
    EXPECT_TRUE(endMinimum.isEmpty() || endMinimum == QStringLiteral("<none>")) << endMinimum.toStdString();

    const double spanTop = b.text(QStringLiteral("Biegebewehrung Felder :")).p1.y() + 7;
    EXPECT_EQ(b.cellAt(90, spanTop + 2 + th + 1 + 1), QStringLiteral("6,65"));
    EXPECT_EQ(b.text(QStringLiteral("erf.As unten")).text, QStringLiteral("erf.As unten [cm²]"));

    const double th8 = b.tableTextHeight(8);
    const double shearTop = b.text(QStringLiteral("Querkraftbewehrung: (VRd,ct,min")).p1.y() + 7;
    const double shearRow1 = shearTop + 2 + th8 + 1 + 1;
    EXPECT_EQ(b.cellAt(80, shearRow1), QStringLiteral("3,70"));
    EXPECT_EQ(b.cellAt(137, shearRow1), QStringLiteral("2,79"));
    EXPECT_FALSE(b.texts(QStringLiteral("Ved [kN]-links")).empty());
    EXPECT_FALSE(b.texts(QStringLiteral("zul.e [cm]-li.")).empty());
}

// Without shear steel one sentence; a joint without steel its data lines and
// "Keine Fugenbewehrung erforderlich ! " with the trailing blank.
TEST(PrintDesign, NoShearSteelAndJointWithoutSteel)
{
    DesignedBeam b(oneSpan());
    b.m.CheckJoint = -1;
    b.m.JointRoughness = 3;
    b.d.ShearSteelRequired = false;
    b.d.MaxMinimumShearSteel = 2.79;
    b.d.JointCheckApplies = true;
    b.d.JointSteelRequired = false;
    b.d.JointMu = 0.7;
    b.d.JointNu = 0.6;
    b.d.JointCj = 0.4;
    BeamPrintout p = b.printout();
    PrintDesign(p);
    const RecordedPrimitive none = b.text(QStringLiteral("Keine Querkraftbewehrung"));
    EXPECT_EQ(none.text, QStringLiteral("Keine Querkraftbewehrung erforderlich ! (max.erf.Mindestbewehrung = 2,79 cm²/m)"));
    EXPECT_TRUE(b.texts(QStringLiteral("Ved [kN]-links")).empty());
    const double top = b.text(QStringLiteral("Fugenbewehrung :")).p1.y();
    EXPECT_EQ(top, none.p1.y() + 15);
    EXPECT_EQ(b.text(QStringLiteral("Breite der Verbundfuge")).text, QStringLiteral("Breite der Verbundfuge bF = 20,0 cm"));
    EXPECT_EQ(b.text(QStringLiteral("Fugenausbildung")).text,
              QStringLiteral("Fugenausbildung = rauh     Mue = 0,70 [-]     Nue = 0,60 [-]    cj = 0,40 [-]"));
    const RecordedPrimitive keine = b.text(QStringLiteral("Keine Fugenbewehrung"));
    EXPECT_EQ(keine.text, QStringLiteral("Keine Fugenbewehrung erforderlich ! "));
    EXPECT_EQ(keine.p1, QPointF(20, top + 7 + 5 + 6));
}

// A 5 m span: the positions from the fixed "0,000 m" to "5,000 m" at their
// columns; header, rows and the y after as laid out by the text height.
TEST(PrintTenthPoints, PositionsAndLayout)
{
    DesignedBeam b(oneSpan(5));
    BeamPrintout p = b.printout(100);
    PrintBendingSteelTenthPoints(p);
    const double th = b.tableTextHeight(8);
    EXPECT_EQ(b.text(QStringLiteral("Biegebewehrung in 10-tels")).p1, QPointF(20, 100));
    const double top = 107;
    const QStringList positions = {"0,000 m", "0,500 m", "1,000 m", "1,500 m", "2,000 m", "2,500 m",
                                   "3,000 m", "3,500 m", "4,000 m", "4,500 m", "5,000 m"};
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(b.cellAt(36 + 15 * k, top + 2), positions[k]) << k;
    EXPECT_EQ(b.cellAt(21, top + 2), QStringLiteral("Feld 1"));
    const double y1 = top + 2 + th + 1;
    EXPECT_EQ(b.cellAt(21, y1 + 1), QStringLiteral("As,oben"));
    EXPECT_EQ(b.cellAt(21, y1 + th + 2 + 1), QStringLiteral("As,unten"));
    // Mid-span bottom steel of the design at point 250.
    EXPECT_EQ(b.cellAt(36 + 75, y1 + th + 3), platform::formatNumber(b.d.RequiredSteelLine(1, 250, 2), "0.00"));
    EXPECT_DOUBLE_EQ(p.PrintLineY, y1 + th + 2 + 1 + 8);
    // With TH 3.2 the same rule gives 100, 106.2, 111.4, 116.6 and 120.4.
    EXPECT_DOUBLE_EQ(100 + 2 + 3.2 + 1 + 3.2 + 2 + 1 + 8, 120.4);
}

// Page checks: a heading at 220 or more and a table at 254 (right
// cantilever 248) or more go to a new page; tables are never split.
TEST(PrintTenthPoints, PageChecks)
{
    for (double start : {219.9, 220.0}) {
        DesignedBeam b(oneSpan(5));
        BeamPrintout p = b.printout(start);
        PrintBendingSteelTenthPoints(p);
        const RecordedPrimitive h = b.text(QStringLiteral("Biegebewehrung in 10-tels"));
        EXPECT_EQ(h.page, start < 220 ? 1 : 2) << start;
        EXPECT_EQ(h.p1.y(), start < 220 ? start : 30) << start;
    }
    // Three spans: from one table top to the next is 2 + TH + 1 + (TH + 2)
    // + 1 + 8, so the third table can be placed at 254 exactly.
    struct Case {
        double thirdTop;
        int thirdPage;
    };
    for (const Case& k : {Case{253.9, 1}, Case{254.05, 2}}) {
        SCOPED_TRACE(k.thirdTop);
        DesignedBeam b(beam({5, 5, 5}, 10, 5, 30, 60));
        const double th = b.tableTextHeight(8);
        const double pitch = 2 + th + 1 + th + 2 + 1 + 8;
        const double start = k.thirdTop - 2 * pitch - 7;
        BeamPrintout p = b.printout(start);
        PrintBendingSteelTenthPoints(p);
        const RecordedPrimitive f3 = b.text(QStringLiteral("Feld 3"));
        EXPECT_EQ(f3.page, k.thirdPage);
        if (f3.page == 2) {
            EXPECT_EQ(f3.p1, QPointF(21, 32));
        } else {
            EXPECT_NEAR(f3.p1.y(), k.thirdTop + 2, 1e-9);
        }
        // Rows of one table stay on its page.
        for (const RecordedPrimitive& r : b.texts(QStringLiteral("As,unten")))
            EXPECT_LT(r.p1.y(), 270);
    }
}

// The right cantilever checks its table at 248, not 254, prints its label at
// 20.5 and the note below its table.
TEST(PrintTenthPoints, RightCantileverChecksAt248)
{
    for (double top : {247.9, 248.05}) {
        SCOPED_TRACE(top);
        DesignedBeam b(beam({5, 5}, 10, 5, 30, 60));
        b.m.RightCantileverLength = 1.5;
        const double th = b.tableTextHeight(8);
        const double pitch = 2 + th + 1 + th + 2 + 1 + 8;
        BeamPrintout p = b.printout(top - 2 * pitch - 7);
        PrintBendingSteelTenthPoints(p);
        const RecordedPrimitive re = b.text(QStringLiteral("Kragarm re."));
        EXPECT_EQ(re.page, top < 248 ? 1 : 2);
        EXPECT_EQ(re.p1.x(), 20.5);
        if (re.page == 2) {
            EXPECT_EQ(re.p1.y(), 32);
        }
        const RecordedPrimitive note = b.text(QStringLiteral("Werte gelten von der rechten Kragarmspitze"));
        EXPECT_EQ(note.page, re.page);
        EXPECT_NEAR(note.p1.y(), re.p1.y() - 2 + 2 + th + 1 + th + 2 + 1 + 6, 1e-9) << th;
    }
}

// Chosen bars, links and meshes: their texts and the steel they provide
// (3 x 2,01 + 2 x 1,131 = 8,29 cm²; Ø8/15 two-legged 2 x 0,503 / 0,15 =
// 6,71 cm²/m; Ø10/15 + Q188A 0,785 / 0,15 + 1,88 = 7,11 cm²/m).
TEST(PrintReinforcementChoice, BeamAndPlateTexts)
{
    DesignedBeam b(oneSpan());
    Model& m = b.m;
    m.ChosenSpanBarCounts(1, 1, 6) = 3;
    m.ChosenSpanBarCounts(1, 1, 4) = 2;
    m.ChosenLinkFlags(1, 2, 2) = 1;
    m.ChosenLinkSpacings(1, 2, 2) = 15;
    m.ChosenLinkLegs(1, 2, 2) = 2;
    ComputeChosenReinforcement(m);
    BeamPrintout p = b.printout();
    PrintReinforcementChoice(p);
    const double th = b.tableTextHeight(8);
    const double spanTop = b.text(QStringLiteral("Felder: ")).p1.y() + 6;
    const double row1 = spanTop + 2 + th + 1 + 1;
    EXPECT_EQ(b.cellAt(22, row1), QStringLiteral("1 unten"));
    // Items in catalogue order: Ø12 (item 4) before Ø16 (item 6).
    EXPECT_EQ(b.cellAt(42, row1), QStringLiteral(" 2Ø12 + 3Ø16"));
    EXPECT_EQ(b.cellAt(179, row1), QStringLiteral("8,29"));
    EXPECT_EQ(b.cellAt(42, row1 + th + 2), QStringLiteral(" ---"));
    EXPECT_EQ(b.cellAt(179, row1 + th + 2), QStringLiteral("0,00"));
    EXPECT_TRUE(b.texts(QStringLiteral("Stützen: ")).empty());
    const double linkTop = b.text(QStringLiteral("Querkraftbewehrung: ")).p1.y() + 6;
    const double link2 = linkTop + 2 + th + 1 + 1 + th + 2;
    EXPECT_EQ(b.cellAt(22, link2), QStringLiteral("1 rechts"));
    EXPECT_EQ(b.cellAt(42, link2), QStringLiteral(" Ø8/15-n=2"));
    EXPECT_EQ(b.cellAt(175, link2), QStringLiteral("6,71"));

    Model sup = oneSpan();
    sup.ChosenSupportBarCounts(2, 1, 6) = 3;
    sup.ChosenSupportBarCounts(2, 1, 1) = 1;
    EXPECT_EQ(chosenBarsText(sup, 2, 1, true), QStringLiteral(" 1Ø6 + 3Ø16"));
    // The result view writes the legs apart.
    EXPECT_EQ(chosenLinksText(m, 1, 2, QStringLiteral(", n=")), QStringLiteral(" Ø8/15, n=2"));

    Model plate = oneSpan();
    plate.SectionType = 2;
    plate.ChosenSpanMeshFlags(1, 1, 3) = 1;
    plate.ChosenSpanMeshSpacings(1, 1, 3) = 15;
    plate.ChosenSpanMeshFlags(1, 1, 10) = 1;
    ComputeChosenReinforcement(plate);
    EXPECT_EQ(chosenPlateText(plate, 1, 1, false), QStringLiteral(" Ø10/15 + 1xQ188A"));
    EXPECT_NEAR(plate.ChosenSpanPlateSteel(1, 1), 7.11, 0.005);
}

// A long table continues under "Fortsetzung Bewehrungswahl:" at 30 with its
// rule at 40; members are parted by thick lines, the last row by a thin one.
TEST(PrintReinforcementChoice, ContinuationPageAndMemberLines)
{
    DesignedBeam b(beam({4, 4, 4, 4, 4, 4, 4, 4}, 10, 5, 30, 60));
    for (int i = 1; i <= 8; ++i)
        b.m.ChosenSpanBarCounts(i, 1, 6) = 2;
    ComputeChosenReinforcement(b.m);
    BeamPrintout p = b.printout(200);
    PrintReinforcementChoice(p);
    const RecordedPrimitive cont = b.text(QStringLiteral("Fortsetzung Bewehrungswahl:"));
    EXPECT_EQ(cont.page, 2);
    EXPECT_EQ(cont.p1, QPointF(20, 30));
    EXPECT_EQ(cont.font.size, 12);
    bool rule = false;
    int thick = 0, thin = 0;
    for (const RecordedPrimitive& r : b.c.primitives()) {
        if (r.kind != RecordedPrimitive::Kind::Line || r.p1.y() != r.p2.y())
            continue;
        if (r.page == 2 && r.p1 == QPointF(20, 40) && r.p2 == QPointF(195, 40))
            rule = true;
        if (r.p1.x() == 20 && r.p2.x() == 195 && r.p1.y() >= 35 && r.p1.y() <= 270)
            (r.drawWidth == 5 ? thick : thin) += 1;
    }
    EXPECT_TRUE(rule);
    // Header top and bottom, and 7 member ends thick; 8 row middles and the
    // last row thin (the rule at 40 too).
    EXPECT_EQ(thick, 2 + 7);
    EXPECT_EQ(thin, 8 + 1 + 1);
    // The last row's text is below 264 or stays on its page anyway.
    EXPECT_EQ(b.text(QStringLiteral("8 oben")).page, 2);
}

// The plate's "Stützen: " heading is printed before its page check: when the
// check opens a new page, the heading stays at the foot of the old one and
// the table begins at 30 mm on the new one.
TEST(PrintReinforcementChoice, PlateSupportHeadingStaysBeforeThePageCheck)
{
    DesignedBeam b(oneSpan());
    b.m.SectionType = 2;
    b.m.ChosenSpanMeshFlags(1, 1, 10) = 1;
    b.m.ChosenSupportMeshFlags(1, 1, 10) = 1;
    ComputeChosenReinforcement(b.m);
    // The spans' table ends near 243, the supports' section then starts at
    // about 253, above its limit 240.
    BeamPrintout p = b.printout(215);
    PrintReinforcementChoice(p);
    const RecordedPrimitive h = b.text(QStringLiteral("Stützen: "));
    EXPECT_EQ(h.page, 1);
    EXPECT_GT(h.p1.y(), 240);
    EXPECT_EQ(b.texts(QStringLiteral("1 oben")).back().page, 2);
    EXPECT_EQ(b.text(QStringLiteral("Bewehrungswahl: ")).page, 1);
}

// The joint table shows "---" where the member beside a support has no
// joint; a flange section in tension reads "kein Druck"; the crack check
// prints its class line and both tables.
TEST(PrintDesign, JointFlangeAndCrackTables)
{
    DesignedBeam b(beam({5, 5}, 10, 5, 30, 60));
    Model& m = b.m;
    DesignResults& d = b.d;
    m.CheckJoint = -1;
    d.JointCheckApplies = true;
    d.JointSteelRequired = true;
    d.SpanHasFlange.redim(Bounds{1, 2});
    d.CantileverHasFlange.redim(Bounds{1, 2});
    d.SpanHasFlange(1) = -1;
    d.JointSteelAtSupports.redim(Bounds{1, 3}, Bounds{1, 2});
    d.JointSteelAtSupports(2, 1) = 1.25;
    d.JointSteelAtSupports(2, 2) = 9;
    m.HasTSection = true;
    m.CheckFlangeShear = -1;
    m.FlangeShearSectionCount = 2;
    d.SpanFlangeShearChecked.redim(Bounds{1, 2});
    d.SpanFlangeShearChecked(2) = -1;
    d.FlangeShearTable.redim(Bounds{1, 2}, Bounds{1, 2}, Bounds{1, 10});
    d.FlangeShearTable(2, 2, 10) = 1000000;
    d.FlangeShearTable(2, 1, 10) = 2.5;
    m.CrackClass = 1;
    BeamPrintout p = b.printout();
    p.opt.PrintCrackControl = true;
    PrintDesign(p);

    const RecordedPrimitive one = b.text(QStringLiteral("1,25"));
    EXPECT_EQ(b.cellAt(141, one.p1.y(), one.page), QStringLiteral("---"));
    EXPECT_EQ(b.texts(QStringLiteral("kein Druck")).size(), 1u);
    EXPECT_EQ(b.texts(QStringLiteral("2,5")).size(), 1u);
    EXPECT_EQ(b.text(QStringLiteral("Klasse E")).text,
              QStringLiteral("Klasse E (Bauteile XC2, XC3, XC4, XD1, XD2, XS1, XS2, XS3, XD3 --> wk = 0,3 mm"));
    EXPECT_FALSE(b.texts(QStringLiteral("Nachweis Stützen: ")).empty());
    EXPECT_FALSE(b.texts(QStringLiteral("Nachweis Felder: ")).empty());
    EXPECT_EQ(b.texts(QStringLiteral("zul.ds [mm]")).size(), 2u);
}

// A single 6 m span 30/20,5 cm with d2 = 20 cm: the span is designed on
// d = 20,5 - 5 = 15,5 cm, but over the supports d = 20,5 - 20 = 0,5 cm, so
// the bending design stops there. Every block resting on the bending steel carries
// the stop in place of its table: the anchorage steel, whether shear steel
// is needed and the shear tenth points, the As and asv lines; the bending
// tenth points stand but in the zones of the failing supports. In a
// table only partly formed the cells resting on the bending steel (the
// support steel, asq, VRd,ct, the crack stresses) or on the lever arm of the stopped section
// (VRd,max and the strut table beside the span, z = 0,5 - 2 · 3,5 < 0) carry
// a mark and the message stands below; the shear forces, the minimum shear
// steel, the moments, the sides without a member and the internal forces
// print.
TEST(PrintDesign, AStoppedBendingDesignPrintsItsMessageInPlaceOfTheSteel)
{
    const QString stop = QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    DesignedBeam b(stoppedOverTheSupports());
    ASSERT_EQ(b.d.DesignAborted, 1);
    ASSERT_FALSE(b.d.BendingDesignImpossible);
    BeamPrintout p = b.printout();
    p.opt.PrintTenthPointSteel = 1;
    p.opt.PrintCrackControl = true;
    p.opt.PrintChosenReinforcement = false;
    PrintDesign(p);
    const int designPages = b.c.primitives().back().page;

    const struct {
        const char* heading;
        double below; // where the message stands under the heading [mm]
    } blocks[] = {
        {"Bewehrung am Endauflager:", 5},
        {"Querkraftbewehrung: (", 7},
        {"Querkraftbewehrung in 10-tels Punkten", 7},
    };
    for (const auto& k : blocks) {
        SCOPED_TRACE(k.heading);
        const RecordedPrimitive h = b.text(QString::fromUtf8(k.heading));
        EXPECT_EQ(b.cellAt(20, h.p1.y() + k.below, h.page), stop);
    }
    for (const char* gone : {"Erforderliche Bewehrung", "Keine Querkraftbewehrung", "as,q"})
        EXPECT_TRUE(b.texts(QString::fromUtf8(gone)).empty()) << gone;
    // The support table stands with every row marked: the first support
    // already stops. The span table marks its maxima and shows the span's
    // minimum steel, formed in its bottom case on d = 20,5 - 5 = 15,5 cm:
    // 0,185 · 2,2 / 500 · 30 · 20,5² / 15,5 = 0,66 cm².
    const auto steelHeads = b.texts(QStringLiteral("erf.As oben [cm²]"));
    ASSERT_EQ(steelHeads.size(), 2u);
    {
        const RecordedPrimitive& sh = steelHeads[1];
        const double y = sh.p1.y() + b.tableTextHeight(10) + 2;
        EXPECT_EQ(b.cellAt(55, y, sh.page), QStringLiteral("**)"));
        EXPECT_EQ(b.cellAt(90, y, sh.page), QStringLiteral("**)"));
        EXPECT_EQ(b.cellAt(119, y, sh.page), QStringLiteral("0,66"));
    }
    EXPECT_FALSE(b.texts(QStringLiteral("Theta [°]-links")).empty());

    // First row of each partly formed table, under its column's header.
    // min.asq = 0,70 ‰ · 30 cm · 100 cm/m = 2,10 cm²/m (C20/25) right of
    // support 1, the absent cantilever's 0 left of it; the quasi-permanent moments are 0 at the pinned end and 10 · 6² / 8 = 45 kNm in the span.
    const QString mark = QStringLiteral("**)");
    const struct {
        const char* header;
        int size;
        double x;
        QString cell; // empty: a value, not the mark
    } cells[] = {
        {"asq-links [cm²/m]", 8, 50, mark},
        {"asq-rechts [cm²/m]", 8, 80, mark},
        {"min.asq-links [cm²/m]", 8, 107, QStringLiteral("0,00")},
        {"min.asq-rechts [cm²/m]", 8, 137, QStringLiteral("2,10")},
        {"Ved [kN]-rechts", 6, 65, {}},
        {"Ved,red [kN]-rechts", 6, 105, {}},
        {"VRd,ct [kN]-links", 6, 125, mark},
        {"VRd,ct [kN]-rechts", 6, 145, mark},
        {"VRd,max [kN]-li.", 6, 165, QStringLiteral("0,00")},
        {"VRd,max [kN]-re.", 6, 185, mark},
        {"Theta [°]-rechts", 6, 67, mark},
        {"cot(Theta)-rechts", 6, 107, mark},
        {"VEd/VRd,max-re.", 6, 165, mark},
        {"zul.e [cm]-re.", 6, 185, mark},
        // Support 1, the pinned end, carries no quasi-permanent moment: the
        // check forms no stress from any steel and shows 0.
        {"SigmaS [N/mm²]", 10, 74, QStringLiteral("0,00")},
        {"ds* [mm]", 10, 104, QStringLiteral("0")},
        {"zul.ds [mm]", 10, 134, QStringLiteral("0")},
    };
    for (const auto& k : cells) {
        SCOPED_TRACE(k.header);
        const RecordedPrimitive h = b.text(QString::fromUtf8(k.header));
        const QString cell = b.cellAt(k.x, h.p1.y() + b.tableTextHeight(k.size) + 2, h.page);
        if (k.cell.isEmpty())
            EXPECT_TRUE(!cell.isEmpty() && cell != mark && cell != QStringLiteral("<none>")) << cell.toStdString();
        else
            EXPECT_EQ(cell, k.cell);
    }
    const double th = b.tableTextHeight(10);
    for (const auto& [heading, moment] : {std::pair{"Nachweis Stützen: ", "0,00"}, {"Nachweis Felder: ", "45,00"}}) {
        SCOPED_TRACE(heading);
        const RecordedPrimitive h = b.text(QString::fromUtf8(heading));
        EXPECT_EQ(b.cellAt(44, h.p1.y() + 7 + th + 4, h.page), QString::fromUtf8(moment));
    }
    // The span is designed at every point; the tenth points stand but for
    // its ends, in the zones of the failing supports. At 1/10 the bottom
    // takes Md = 1,35 · 10 · 0,6 · 5,4 / 2 = 21,87 kNm on d = 15,5 cm:
    // mu = 0,02187 / (0,30 · 0,155² · 11,33) = 0,268, xi = 0,396,
    // zeta = 0,835, As = 0,02187 / (0,835 · 0,155 · 435) = 3,88 cm².
    {
        const RecordedPrimitive bottom = b.text(QStringLiteral("As,unten"));
        const RecordedPrimitive top = b.text(QStringLiteral("As,oben"));
        for (const RecordedPrimitive& row : {top, bottom})
            for (int k = 0; k <= 10; ++k) {
                SCOPED_TRACE(row.text.toStdString() + " " + std::to_string(k));
                const QString cell = b.cellAt(36 + 15.0 * k, row.p1.y(), row.page);
                if (k == 0 || k == 10)
                    EXPECT_EQ(cell, mark);
                else
                    EXPECT_TRUE(cell != mark && cell.contains(QLatin1Char(','))) << cell.toStdString();
            }
        EXPECT_NEAR(b.cellAt(51, bottom.p1.y(), bottom.page).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 3.88,
                    0.1);
    }
    // One footnote under each of the seven tables with a marked cell; the
    // support crack table, whose pinned ends read no steel, has none.
    EXPECT_EQ(b.texts(QStringLiteral("**) ") + stop).size(), 7u);

    // The line blocks on a page of their own: the As block at 30 mm, the
    // asv block 80 mm below it, the message 4 mm below each axis (41 mm).
    p.finishPage();
    PrintRequiredSteelDiagram(p);
    PrintShearSteelDiagram(p);
    const int page = designPages + 1;
    EXPECT_EQ(b.cellAt(20, 30, page), QStringLiteral("As - Linie [cm²]"));
    EXPECT_EQ(b.cellAt(20, 30 + 41 + 4, page), stop);
    EXPECT_EQ(b.cellAt(20, 110, page), QStringLiteral("asv - Linie [cm²/m]"));
    EXPECT_EQ(b.cellAt(20, 110 + 41 + 4, page), stop);

    // The internal forces stand: max Md = 1,35 · 10 · 6² / 8 = 60,75 kNm.
    DesignedBeam forces(stoppedOverTheSupports());
    BeamPrintout q = forces.printout();
    PrintInternalForces(q);
    EXPECT_FALSE(forces.texts(QStringLiteral("60,75")).empty());

    // Two 6 m spans, the second 30/50 cm: only the first span's lever arm is
    // below zero. The second span's: d = min(50 - 5, 50 - 20) = 30 cm,
    // z = min(0,9 · 30, 30 - 2 · 3,5) = 23 cm. Two equal, equally loaded
    // spans take wL²/8 over the middle support whatever their stiffness, so
    // VEd <= 1,35 · 10 · 6 / 2 + 1,35 · 10 · 6 / 8 = 50,63 kN, below
    // VRd,c / (1 - 1,2 · tan 18,4°) = 44,95 / 0,601 = 74,8 kN with
    // VRd,c = 0,24 · 20^(1/3) · 0,30 · 0,23 = 44,95 kN: the strut takes the
    // flattest angle, 18,4° (cot 3,0), and
    // VRd,max = 0,75 · 0,85 · 20 / 1,5 · 0,30 · 0,23 / (3,006 + 0,333)
    // = 175,66 kN; VEd / VRd,max <= 0,29 <= 0,3 gives min(0,7 · 50, 30) cm.
    Model two = beam({6, 6}, 10, 0, 30, 20.5);
    two.SpanSections(2, 2) = two.SpanSections(2, 4) = 50;
    two.AxisDistanceD2 = 20;
    DesignedBeam mixed(two);
    ASSERT_EQ(mixed.d.DesignAborted, 1);
    BeamPrintout r = mixed.printout();
    PrintDesign(r);
    // The row of support k under a shear table's header.
    auto row = [&](const char* header, int k) {
        const RecordedPrimitive h = mixed.text(QString::fromUtf8(header));
        double y = 1e9;
        for (const RecordedPrimitive& t : mixed.c.primitives())
            if (t.kind == RecordedPrimitive::Kind::Text && t.page == h.page && qAbs(t.p1.x() - 29) < 1e-9
                && t.text == QString::number(k) && t.p1.y() > h.p1.y())
                y = std::min(y, t.p1.y());
        return std::pair{y, h.page};
    };
    const struct {
        const char* header;
        int support;
        double x;
        QString cell;
    } sides[] = {
        {"VRd,max [kN]-li.", 2, 165, mark},
        {"VRd,max [kN]-re.", 2, 185, QStringLiteral("175,66")},
        {"VRd,max [kN]-li.", 3, 165, QStringLiteral("175,66")},
        {"Theta [°]-links", 2, 47, mark},
        {"cot(Theta)-links", 2, 87, mark},
        {"VEd/VRd,max-li.", 2, 125, mark},
        {"zul.e [cm]-li.", 2, 145, mark},
        {"Theta [°]-rechts", 2, 67, QStringLiteral("18,4")},
        {"cot(Theta)-rechts", 2, 107, QStringLiteral("3,0")},
        {"zul.e [cm]-re.", 2, 185, QStringLiteral("30,0")},
        {"Theta [°]-links", 3, 47, QStringLiteral("18,4")},
        {"zul.e [cm]-li.", 3, 145, QStringLiteral("30,0")},
    };
    for (const auto& k : sides) {
        SCOPED_TRACE(std::string(k.header) + " " + std::to_string(k.support));
        const auto [y, page] = row(k.header, k.support);
        EXPECT_EQ(mixed.cellAt(k.x, y, page), k.cell);
    }
}

// After a stop a beam's supports before the failing one are designed and
// print; from the failing support on every cell but the support number
// carries the mark, with the message below the table. Over support 1 of the
// cantilever beam Md = 1,35 · 10 · 2² / 2 = 27 kNm on b 30, d 55 cm, C20/25:
// mu = 0,027 / (0,30 · 0,55² · 11,33) = 0,0263, zeta = 0,985, the steel at
// 25 ‰ on its rising branch, 456 N/mm²:
// As = 0,027 / (0,985 · 0,55 · 456) = 1,09 cm² (the table's ks steps give a
// little more); the minimum steel of the cantilever and span 1 with
// fctm 2,2 N/mm²: 0,185 · 2,2 / 500 · 30 · 60² / 55 = 1,60 cm². Behind the
// shallow span support 2's minimum steel rests on span 1's bottom depth of
// 0,5 cm and carries the mark; support 1 is a hinged end without minimum
// steel, as is the last support. Every member is designed before any
// support, so the minimum steel stands from the failing support on where
// its members have depth: in the third beam support 4 takes span 3's bottom
// case, 0,185 · 2,2 / 500 · 30 · 60² / 40 = 2,20 cm², above the cantilever's
// 0,185 · 2,2 / 500 · 30 · 20,5² / 15,5 = 0,66 cm² (its bottom depth of
// 0,5 cm is never used). The span table shows the minimum steel and marks
// the span maxima, whose final forming the stop skips. A plate's support
// values never get their values per metre: its table stays replaced by the
// message.
TEST(PrintDesign, AStoppedBeamDesignPrintsTheSupportsBeforeTheStop)
{
    const QString stop = QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString mark = QStringLiteral("**)");
    const QString value = QStringLiteral("#"); // a number, not the mark
    const struct {
        const char* name;
        Model model;
        int stoppedAt;
        // erf.As oben, unten, min.As, |Mbem|. A support's min.As is the
        // larger of its members': beside a 30/5,5 member, whose shallow
        // minimum 0,185 · 2,2 / 500 · 30 · 5,5² / 0,5 = 1,48 cm² is marked,
        // it prints the deep member's 0,185 · 2,2 / 500 · 30 · 60² / 55 =
        // 1,60 cm² (top steel 5 cm down) or, 20 cm up, 60² / 40: 2,20 cm².
        std::vector<std::vector<QString>> rows;
        std::vector<QString> spanMinimum;
        std::vector<QString> spanBottom = {}; // erf.As unten; the mark where not given
    } cases[] = {
        {"cantilever",
         stoppedBehindACantilever(),
         2,
         {{QStringLiteral("1,09"), QStringLiteral("0,00"), QStringLiteral("1,60"), QStringLiteral("27,00")},
          {mark, mark, QStringLiteral("1,60"), mark},
          {mark, mark, QString(), mark}},
         {QStringLiteral("1,60"), mark}},
        {"shallow span",
         stoppedBehindAShallowSpan(),
         3,
         {{value, value, QString(), value}, {value, value, mark, value}, {mark, mark, QStringLiteral("2,20"), mark},
          {mark, mark, QString(), mark}},
         {mark, QStringLiteral("2,20"), mark}},
        {"deep end",
         stoppedBeforeADeepEnd(),
         2,
         {{value, value, QString(), value}, {mark, mark, QStringLiteral("2,20"), mark},
          {mark, mark, QStringLiteral("2,20"), mark}, {mark, mark, QStringLiteral("2,20"), mark}},
         {QStringLiteral("2,20"), mark, QStringLiteral("2,20")}},
        // Span 1 between two supports designed without bottom steel: its
        // bottom maximum 1,64 cm² is final (the result view's test works it).
        {"two deep spans",
         stoppedBehindTwoDeepSpans(),
         3,
         {{value, value, QString(), value}, {value, value, QStringLiteral("1,60"), value},
          {mark, mark, QStringLiteral("1,60"), mark}},
         {QStringLiteral("1,60"), QStringLiteral("1,60"), mark},
         {QStringLiteral("1,64")}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        DesignedBeam b(k.model);
        ASSERT_EQ(b.d.DesignAborted, 1);
        EXPECT_EQ(b.d.DesignAbortSupport, k.stoppedAt);
        BeamPrintout p = b.printout();
        PrintDesign(p);
        const RecordedPrimitive h = b.text(QStringLiteral("erf.As oben [cm²]"));
        const double th = b.tableTextHeight(10);
        const double xs[] = {40, 75, 110, 144};
        for (std::size_t r = 0; r < k.rows.size(); ++r) {
            const double y = h.p1.y() + th + 2 + double(r) * (th + 2);
            EXPECT_EQ(b.cellAt(24, y, h.page), QString::number(r + 1));
            for (std::size_t c = 0; c < 4; ++c) {
                SCOPED_TRACE(std::to_string(r + 1) + " " + std::to_string(c));
                const QString cell = b.cellAt(xs[c], y, h.page);
                const QString& want = k.rows[r][c];
                if (want.isNull())
                    EXPECT_TRUE(cell.isEmpty() || cell == QStringLiteral("<none>")) << cell.toStdString();
                else if (want == value)
                    EXPECT_TRUE(cell != mark && cell != QStringLiteral("<none>") && !cell.isEmpty()) << cell.toStdString();
                else if (r == 0 && c == 0 && want != mark)
                    EXPECT_NEAR(QString(cell).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                                QString(want).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 0.03)
                        << cell.toStdString();
                else
                    EXPECT_EQ(cell, want);
            }
        }
        // The message under the support table's footnote and under the span
        // table.
        const RecordedPrimitive minimumMoment = b.text(QStringLiteral("*) Mindestmoment nach DIN 1045-1"));
        EXPECT_EQ(b.cellAt(20, minimumMoment.p1.y() + 10, minimumMoment.page), QStringLiteral("**) ") + stop);
        const auto heads = b.texts(QStringLiteral("erf.As oben [cm²]"));
        ASSERT_EQ(heads.size(), 2u);
        const RecordedPrimitive& sh = heads[1];
        for (std::size_t r = 0; r < k.spanMinimum.size(); ++r) {
            SCOPED_TRACE("span " + std::to_string(r + 1));
            const double y = sh.p1.y() + th + 2 + double(r) * (th + 2);
            EXPECT_EQ(b.cellAt(30, y, sh.page), QString::number(r + 1));
            EXPECT_EQ(b.cellAt(55, y, sh.page), mark);
            EXPECT_EQ(b.cellAt(90, y, sh.page), r < k.spanBottom.size() ? k.spanBottom[r] : mark);
            EXPECT_EQ(b.cellAt(119, y, sh.page), k.spanMinimum[r]);
        }
        const double below = sh.p1.y() + th + 2 + double(k.spanMinimum.size() - 1) * (th + 2) + 8;
        EXPECT_EQ(b.cellAt(20, below, sh.page), QStringLiteral("**) ") + stop);
    }

    Model plate = stoppedBehindACantilever();
    plate.SectionType = 2;
    DesignedBeam b(plate);
    ASSERT_EQ(b.d.DesignAborted, 1);
    BeamPrintout p = b.printout();
    PrintDesign(p);
    const RecordedPrimitive h = b.text(QStringLiteral("Biegebewehrung Stützen: "));
    EXPECT_EQ(b.cellAt(20, h.p1.y() + 7, h.page), stop);
    EXPECT_TRUE(b.texts(QStringLiteral("erf.As oben")).empty());
}

// The cantilever beam stopped over support 2 (its span 2 30/5,5 cm): the
// crack check over support 1 takes its steel, designed before the stop, and
// the minimum steel 1,60 cm² beside it (the larger). Under g 10 kN/m the
// quasi-permanent moment is 10 · 2² / 2 = 20 kNm, z = 0,9 · (60 - 5) =
// 49,5 cm: sigma_s = 0,020 / (1,5984 · 10^-4 · 0,495) = 252,78 N/mm², ds*
// of class F between 240 and 280 N/mm²: 25 - 12,78 / 40 · 7 = 22,8 -> 23 mm,
// zul.ds the same (252,78 · 1,5984 / 10^4 / (3 · 0,20 · 0,30) = 0,22 < 1).
// The supports from the stop on and the spans, whose maxima miss their
// final forming, carry the mark.
TEST(PrintDesign, AStoppedBeamDesignChecksTheCracksOverTheSupportsBeforeTheStop)
{
    const QString mark = QStringLiteral("**)");
    DesignedBeam b(stoppedBehindACantilever());
    ASSERT_EQ(b.d.DesignAborted, 1);
    ASSERT_EQ(b.d.DesignAbortSupport, 2);
    BeamPrintout p = b.printout();
    p.opt.PrintCrackControl = true;
    PrintDesign(p);
    const double th = b.tableTextHeight(10);
    const struct {
        const char* heading;
        int row;
        QString stress, limit, allowed;
    } rows[] = {
        {"Nachweis Stützen: ", 1, QStringLiteral("252,78"), QStringLiteral("23"), QStringLiteral("23")},
        {"Nachweis Stützen: ", 2, mark, mark, mark},
        // The hinged end: no quasi-permanent moment, no stress, read from no
        // steel, shows 0.
        {"Nachweis Stützen: ", 3, QStringLiteral("0,00"), QStringLiteral("0"), QStringLiteral("0")},
        {"Nachweis Felder: ", 1, mark, mark, mark},
        {"Nachweis Felder: ", 2, mark, mark, mark},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.heading) + std::to_string(r.row));
        const RecordedPrimitive h = b.text(QString::fromUtf8(r.heading));
        const double y = h.p1.y() + 7 + th + 4 + (r.row - 1) * (th + 2);
        EXPECT_EQ(b.cellAt(26, y, h.page), QString::number(r.row));
        EXPECT_EQ(b.cellAt(74, y, h.page), r.stress);
        EXPECT_EQ(b.cellAt(104, y, h.page), r.limit);
        EXPECT_EQ(b.cellAt(134, y, h.page), r.allowed);
    }

    // Span 1 of the three spans stopped over support 3 lies between two
    // supports designed without bottom steel: its bottom maximum 1,64 cm² is
    // final and its crack check stands, sigma_s = 0,02971 / (1,64 · 10^-4 ·
    // 0,495) = 366 N/mm² under the quasi-permanent peak 24,38² / 20 =
    // 29,71 kNm (M2 about -45,56 / 1,35 = -33,75 kNm); span 2 beside the
    // failing support keeps the mark.
    DesignedBeam three(stoppedBehindTwoDeepSpans());
    ASSERT_EQ(three.d.DesignAbortSupport, 3);
    BeamPrintout q = three.printout();
    q.opt.PrintCrackControl = true;
    PrintDesign(q);
    const RecordedPrimitive spans = three.text(QStringLiteral("Nachweis Felder: "));
    const double y1 = spans.p1.y() + 7 + th + 4, y2 = y1 + th + 2;
    EXPECT_NEAR(three.cellAt(74, y1, spans.page).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 366, 2);
    EXPECT_NE(three.cellAt(104, y1, spans.page), mark);
    EXPECT_NE(three.cellAt(134, y1, spans.page), mark);
    for (const double x : {74.0, 104.0, 134.0})
        EXPECT_EQ(three.cellAt(x, y2, spans.page), mark);
}

// Span 1 beside the flexible span between two supports designed without
// steel: its top maximum, below 0,1, prints uncut, 0,02, its bottom maximum
// 2,49 cm² stands (worked in the result view's test); span 2 borders the
// failing support 3 and keeps the marks.
TEST(PrintDesign, AStoppedBeamDesignPrintsBothSpanMaximaBesideSupportsWithoutSteel)
{
    const QString mark = QStringLiteral("**)");
    DesignedBeam b(stoppedBesideAFlexibleSpan());
    ASSERT_EQ(b.d.DesignAbortSupport, 3);
    BeamPrintout p = b.printout();
    PrintDesign(p);
    const auto heads = b.texts(QStringLiteral("erf.As oben [cm²]"));
    ASSERT_EQ(heads.size(), 2u);
    const RecordedPrimitive& sh = heads[1];
    const double th = b.tableTextHeight(10), y1 = sh.p1.y() + th + 2, y2 = y1 + th + 2;
    EXPECT_EQ(b.cellAt(55, y1, sh.page), QStringLiteral("0,02"));
    EXPECT_EQ(b.cellAt(90, y1, sh.page), QStringLiteral("2,49"));
    EXPECT_EQ(b.cellAt(55, y2, sh.page), mark);
    EXPECT_EQ(b.cellAt(90, y2, sh.page), mark);
}

// The three spans stopped over support 3 (supports 24 cm): every member is
// designed, so a tenth point's steel stands unless a support zone would
// still replace it (support 2 has top steel, no bottom steel; support 3 on
// stopped); below 0,1 it prints as written: the trace of steel the hinged
// end's 0,01 kNm gives is 0,00 to two places. Span 1 at 5/10 under g with M2 about -45,56 kNm:
// Md = 32,91 · 3 - 13,5 · 3² / 2 = 37,98 kNm, mu = 0,03798 / (0,30 · 0,55² ·
// 11,33) = 0,037, zeta 0,981 at 25 per mille (456 N/mm²):
// As = 0,03798 / (0,981 · 0,55 · 456) = 1,54 cm²; over support 2 the
// bottom has no compression steel (mu = 0,044), 0,00.
TEST(PrintDesign, AStoppedBeamDesignPrintsTheTenthPointsItFinished)
{
    const QString mark = QStringLiteral("**)");
    const QString value = QStringLiteral("#"); // a number, not the mark
    DesignedBeam b(stoppedBehindTwoDeepSpans());
    ASSERT_EQ(b.d.DesignAbortSupport, 3);
    BeamPrintout p = b.printout();
    p.opt.PrintTenthPointSteel = 1;
    PrintDesign(p);
    const auto tops = b.texts(QStringLiteral("As,oben")), bottoms = b.texts(QStringLiteral("As,unten"));
    ASSERT_EQ(tops.size(), 3u);
    ASSERT_EQ(bottoms.size(), 3u);
    const struct {
        int span;
        bool top;
        int tenth;
        QString cell;
    } cells[] = {
        {1, true, 0, QStringLiteral("0,00")}, {1, false, 0, QStringLiteral("0,00")},  {1, true, 5, value},  {1, false, 5, QStringLiteral("1,54")},
        {1, true, 10, mark},    {1, false, 10, QStringLiteral("0,00")},    {2, true, 0, mark},
        {2, false, 0, QStringLiteral("0,00")}, {2, true, 10, mark}, {2, false, 10, mark}, {3, true, 0, mark},
        {3, false, 5, value},
    };
    for (const auto& k : cells) {
        SCOPED_TRACE(std::to_string(k.span) + (k.top ? " top " : " bottom ") + std::to_string(k.tenth));
        const RecordedPrimitive& row = (k.top ? tops : bottoms)[std::size_t(k.span - 1)];
        const QString cell = b.cellAt(36 + 15.0 * k.tenth, row.p1.y(), row.page);
        if (k.cell == value)
            EXPECT_TRUE(cell != mark && cell.contains(QLatin1Char(','))) << cell.toStdString();
        else if (k.cell == QStringLiteral("1,54"))
            EXPECT_NEAR(QString(cell).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 1.54, 0.03) << cell.toStdString();
        else
            EXPECT_EQ(cell, k.cell);
    }
    const RecordedPrimitive last = bottoms.back();
    bool footnote = false;
    for (const RecordedPrimitive& r : b.texts(QStringLiteral("**) Bemessung kann nicht durchgeführt werden")))
        footnote = footnote || (r.page == last.page && r.p1.y() > last.p1.y() && r.p1.y() < last.p1.y() + 20);
    EXPECT_TRUE(footnote);

    // Span 1 beside the flexible span ends at support 2, designed before the
    // stop without top steel: its end point's top steel under |M2| = 0,50 kNm
    // on d = 57 cm, with the table's least ks 2,32 (kd = 44), is
    // 2,32 · 0,50 / 57 = 0,02 cm², below 0,1, and stands as written.
    DesignedBeam f(stoppedBesideAFlexibleSpan());
    ASSERT_EQ(f.d.DesignAbortSupport, 3);
    BeamPrintout q = f.printout();
    q.opt.PrintTenthPointSteel = 1;
    PrintDesign(q);
    const auto flexTops = f.texts(QStringLiteral("As,oben"));
    ASSERT_FALSE(flexTops.empty());
    EXPECT_EQ(f.cellAt(36 + 15.0 * 10, flexTops[0].p1.y(), flexTops[0].page), QStringLiteral("0,02"));
}

// The three spans stopped over support 3: span 1's bottom maximum 1,64 cm²
// is final, so the left anchorage line stands; the right one, beside span
// 3 from the stop on, carries the mark with the footnote below. Left end:
// VEd = 1,35 · 24,38 = 32,91 kN (span 1's end shear under g, M2 about
// -33,75 kNm), far below VRd,c, so the strut takes its flattest
// 18,4° (cot 3,01); al / d = 3,01 · 0,9 / 2 and
// As = 0,45 · 3,01 · 32,91 / 43,5 = 1,025 cm², above 1,64 / 4 = 0,41 cm².
TEST(PrintDesign, AStoppedBeamDesignPrintsTheAnchorageBesideAFinalSpan)
{
    const QString stop = QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString left = QStringLiteral("Erforderliche Bewehrung für Verankerung am linken Endauflager = ");
    DesignedBeam b(stoppedBehindTwoDeepSpans());
    ASSERT_EQ(b.d.DesignAbortSupport, 3);
    BeamPrintout p = b.printout();
    PrintDesign(p);
    const RecordedPrimitive h = b.text(QStringLiteral("Bewehrung am Endauflager:"));
    const QString line = b.cellAt(20, h.p1.y() + 5, h.page);
    ASSERT_TRUE(line.startsWith(left)) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(" cm²"))) << line.toStdString();
    EXPECT_NEAR(line.mid(left.size()).section(QLatin1Char(' '), 0, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                1.025, 0.01);
    EXPECT_EQ(b.cellAt(20, h.p1.y() + 9, h.page),
              QStringLiteral("Erforderliche Bewehrung für Verankerung am rechten Endauflager = **)"));
    bool footnote = false;
    for (const RecordedPrimitive& r : b.texts(QStringLiteral("**) ") + stop))
        footnote = footnote || (r.page == h.page && r.p1.y() > h.p1.y() + 9 && r.p1.y() < h.p1.y() + 25);
    EXPECT_TRUE(footnote);
}

// Three spans with g only on span 2, stopped over support 3. Unloaded span
// 1 hangs from support 2 (M2 about -1,35 · 10 · 6² / 16 = -30,38 kNm, span 3
// too flexible to take a moment), so its left end shear is 30,38 / 6 =
// 5,06 kN and the flattest strut (cot 3,01) gives the anchorage
// As = 0,45 · 3,01 · 5,06 / 43,5 = 0,158 cm², above a quarter of the
// design's bottom maximum (0,0004). A bottom maximum of 0,2 is final beside
// supports without bottom steel, so the line stands with 0,158 (above
// 0,2 / 4 = 0,05); one uncut below 0,1 may differ from the finished 0 and
// leaves the stop message in place of both lines. With a bottom maximum of
// 0 the line takes a quarter of span 1's top maximum instead, and support
// 2's top steel (its zone replaces the span's values there) may still
// change that after the stop: the stop message stands too.
TEST(PrintDesign, AStoppedBeamDesignPrintsTheAnchorageBesideAnEndSpanWithoutBottomSteel)
{
    const QString stop = QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString left = QStringLiteral("Erforderliche Bewehrung für Verankerung am linken Endauflager = ");
    const struct {
        const char* name;
        double bottom; // span 1's bottom maximum
        bool shown;
    } cases[] = {{"final bottom steel", 0.2, true}, {"no bottom steel", 0.0, false}, {"uncut below 0,1", 0.0004, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        DesignedBeam b(stoppedBesideAnUnloadedEndSpan());
        ASSERT_EQ(b.d.DesignAbortSupport, 3);
        ASSERT_EQ(b.d.SupportRequiredSteel(2, 2), 0);
        ASSERT_GT(b.d.SupportRequiredSteel(2, 1), 0);
        b.d.SpanSteelMaxima(1, 1, 2) = k.bottom;
        BeamPrintout p = b.printout();
        PrintDesign(p);
        const RecordedPrimitive h = b.text(QStringLiteral("Bewehrung am Endauflager:"));
        const QString line = b.cellAt(20, h.p1.y() + 5, h.page);
        if (!k.shown) {
            EXPECT_EQ(line, stop);
            continue;
        }
        ASSERT_TRUE(line.startsWith(left)) << line.toStdString();
        EXPECT_NEAR(
            line.mid(left.size()).section(QLatin1Char(' '), 0, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
            0.158, 0.005);
        EXPECT_EQ(b.cellAt(20, h.p1.y() + 9, h.page),
                  QStringLiteral("Erforderliche Bewehrung für Verankerung am rechten Endauflager = **)"));
    }
}

// The unloaded span 30/20,5 cm beside the cantilever with 10 kN at its tip
// runs through, but the span's minimum steel rests on its hinged end's
// bottom depth of 0,5 cm (0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 = 20,53 cm²
// against 0,66 cm² on its top depth of 15,5 cm): it carries the mark in the
// span table, at support 2, the larger beside the cantilever's
// 0,185 · 2,2 / 500 · 30 · 60² / 55 = 1,60 cm², and in support 2's crack
// check, which takes it above the steel for 27 kNm; support 2 keeps
// |Mbem| = 1,35 · 10 · 2 = 27,00 kNm. Support 1 is a hinge without
// cantilever and the span is in top tension throughout: both have no
// quasi-permanent moment, so no stress (0,00) and the limits 0 over the
// support and 28 mm in the span, unmarked. A 30/60 span on d = 40 cm in the
// bottom prints its minimum 0,185 · 2,2 / 500 · 30 · 60² / 40 = 2,20 cm²
// and no footnote. Beside a cantilever 30/5,9 cm, whose own minimum is the
// smaller (it forms in the top case on 5,9 - 3 = 2,9 cm), support
// 2 prints the 30/60 span's 60² / 55: 1,60 cm², and neither it nor its
// crack check, which takes the 1,60, is marked.
TEST(PrintDesign, AMinimumSteelOnADepthBelow1cmIsMarkedWithoutAStop)
{
    const QString note = QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString mark = QStringLiteral("**)");
    Model deep = beam({6}, 10);
    deep.AxisDistanceD1 = 20;
    deep.AxisDistanceD2 = 5;
    const struct {
        const char* name;
        Model model;
        QString supportMinimum, moment2, spanMinimum; // moment2 is not read where null
        QStringList crack[3]; // support 1, support 2, span 1: the three cells, or empty for unmarked values
        bool supportNote;
    } cases[] = {
        {"shallow span",
         shallowSpanBesideACantilever(),
         mark,
         QStringLiteral("27,00"),
         mark,
         {{"0,00", "0", "0"}, {mark, mark, mark}, {"0,00", "28", "28"}},
         true},
        {"deep span", deep, QString(), QString(), QStringLiteral("2,20"), {}, false},
        {"shallow cantilever",
         shallowCantileverBesideASpan(),
         QStringLiteral("1,60"),
         QString(),
         QStringLiteral("1,60"),
         {{"0,00", "0", "0"}, {}, {}},
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        DesignedBeam b(k.model);
        ASSERT_EQ(b.d.DesignAborted, 0);
        BeamPrintout p = b.printout();
        p.opt.PrintCrackControl = true;
        PrintDesign(p);
        const double th = b.tableTextHeight(10);
        const auto heads = b.texts(QStringLiteral("erf.As oben [cm²]"));
        ASSERT_EQ(heads.size(), 2u);
        const RecordedPrimitive& h = heads[0];
        const double row2 = h.p1.y() + th + 2 + (th + 2);
        EXPECT_EQ(b.cellAt(24, row2, h.page), QStringLiteral("2"));
        if (k.supportMinimum.isNull()) {
            const QString cell = b.cellAt(110, row2, h.page);
            EXPECT_TRUE(cell.isEmpty() || cell == QStringLiteral("<none>")) << cell.toStdString();
        } else {
            EXPECT_EQ(b.cellAt(110, row2, h.page), k.supportMinimum);
            if (!k.moment2.isNull())
                EXPECT_EQ(b.cellAt(144, row2, h.page), k.moment2);
        }
        const RecordedPrimitive minimumMoment = b.text(QStringLiteral("*) Mindestmoment nach DIN 1045-1"));
        EXPECT_EQ(b.cellAt(20, minimumMoment.p1.y() + 10, minimumMoment.page) == note, k.supportNote);
        const RecordedPrimitive& sh = heads[1];
        const double span1 = sh.p1.y() + th + 2;
        EXPECT_NE(b.cellAt(55, span1, sh.page), mark);
        EXPECT_NE(b.cellAt(90, span1, sh.page), mark);
        EXPECT_EQ(b.cellAt(119, span1, sh.page), k.spanMinimum);
        EXPECT_EQ(b.cellAt(20, span1 + 8, sh.page) == note, k.spanMinimum == mark);
        bool crackMarked = false;
        int r = 0;
        for (const auto& [heading, row] : {std::pair{"Nachweis Stützen: ", 1}, {"Nachweis Stützen: ", 2},
                                           {"Nachweis Felder: ", 1}}) {
            SCOPED_TRACE(std::string(heading) + std::to_string(row));
            const QStringList& want = k.crack[r++];
            const RecordedPrimitive c = b.text(QString::fromUtf8(heading));
            const double y = c.p1.y() + 7 + th + 4 + (row - 1) * (th + 2);
            EXPECT_EQ(b.cellAt(26, y, c.page), QString::number(row));
            const double xs[] = {74.0, 104.0, 134.0};
            for (int i = 0; i < 3; ++i)
                if (want.isEmpty())
                    EXPECT_NE(b.cellAt(xs[i], y, c.page), mark);
                else
                    EXPECT_EQ(b.cellAt(xs[i], y, c.page), want[i]);
            crackMarked = crackMarked || (!want.isEmpty() && want[0] == mark);
        }
        // The footnote follows the crack tables only where a cell is marked.
        const RecordedPrimitive crack = b.text(QStringLiteral("Nachweis Stützen: "));
        bool footnote = false;
        for (const RecordedPrimitive& n : b.texts(note))
            footnote = footnote || n.page > crack.page || (n.page == crack.page && n.p1.y() > crack.p1.y());
        EXPECT_EQ(footnote, crackMarked);
    }
}

// A 6 m span 30/60 cm, C20/25, with its top steel 54 cm down: the bending
// design runs (d = 60 - 54 = 6 cm over the supports, 55 cm in the span), but
// the shear lever arm z = min(0,9 · 6, 6 - 2 · 3,5) = -1 cm is not above zero
// beside the span. VRd,ct takes at most rho = 2 %:
// 0,1 · (1 + sqrt(200 / 550)) · (100 · 0,02 · 20)^(1/3) · 30 · 55 / 10
// = 0,1 · 1,603 · 3,420 · 165 = 90,5 kN, while VEd at d from the support is
// 1,35 · 40 · (3 - 0,55) = 132,3 kN: links are needed and cannot be formed.
// asq, VRd,max, the struts and the utilisation carry the mark beside the
// span with a note that the check was not possible; the sides without a
// member print. An angle fixed at 40° does not rest on z: there theta prints
// 40,0 and cot 40° = 1,192 prints 1,2, the rest stays marked. With the top
// steel 53 cm down z = min(0,9 · 7; 7 - 7) = 0: VRd,max = fcd · b · 0 =
// 0,00 kN is the capacity there and prints, with no note under its table;
// the concrete share 0,24 · fck^(1/3) · b · 0 is 0, so tan theta = 1 / 1,2,
// theta = 39,8° and cot 1,2 print, while the utilisation VEd / 0 is marked.
TEST(PrintDesign, ALeverArmNotAboveZeroMarksTheShearDesign)
{
    const QString mark = QStringLiteral("**)");
    const struct {
        const char* name;
        bool fixed;
        double topAxis;
        QString theta, cot, capacity; // beside the span
        std::size_t notes;
    } cases[] = {{"angle from VRd,c", false, 54, mark, mark, mark, 3},
                 {"fixed angle", true, 54, QStringLiteral("40,0"), QStringLiteral("1,2"), mark, 3},
                 {"lever arm 0", false, 53, QStringLiteral("39,8"), QStringLiteral("1,2"), QStringLiteral("0,00"), 2}};
    for (const auto& f : cases) {
        SCOPED_TRACE(f.name);
        Model m = beam({6}, 40, 0, 30, 60);
        m.AxisDistanceD2 = f.topAxis;
        m.FixedStrutAngle = f.fixed;
        m.StrutAngle = 40;
        DesignedBeam b(m);
        ASSERT_EQ(b.d.DesignAborted, 0);
        BeamPrintout p = b.printout();
        PrintDesign(p);
        EXPECT_TRUE(b.texts(QStringLiteral("Keine Querkraftbewehrung")).empty());
        auto row = [&](const char* header, double x, int k) {
            const RecordedPrimitive h = b.text(QString::fromUtf8(header));
            double y = 1e9;
            for (const RecordedPrimitive& t : b.c.primitives())
                if (t.kind == RecordedPrimitive::Kind::Text && t.page == h.page && qAbs(t.p1.x() - x) < 1e-9
                    && t.text == QString::number(k) && t.p1.y() > h.p1.y())
                    y = std::min(y, t.p1.y());
            return std::pair{y, h.page};
        };
        const struct {
            const char* header;
            double rowX;
            int support;
            double x;
            QString cell;
        } cells[] = {
            {"asq-links [cm²/m]", 28, 1, 50, QStringLiteral("0,00")},
            {"asq-rechts [cm²/m]", 28, 1, 80, mark},
            {"asq-links [cm²/m]", 28, 2, 50, mark},
            {"asq-rechts [cm²/m]", 28, 2, 80, QStringLiteral("0,00")},
            // 0,70 ‰ · 30 cm · 100 cm/m
            {"min.asq-rechts [cm²/m]", 28, 1, 137, QStringLiteral("2,10")},
            {"VRd,max [kN]-li.", 29, 1, 165, QStringLiteral("0,00")},
            {"VRd,max [kN]-re.", 29, 1, 185, f.capacity},
            {"VRd,max [kN]-li.", 29, 2, 165, f.capacity},
            {"VRd,max [kN]-re.", 29, 2, 185, QStringLiteral("0,00")},
            {"Theta [°]-rechts", 29, 1, 67, f.theta},
            {"cot(Theta)-rechts", 29, 1, 107, f.cot},
            {"VEd/VRd,max-re.", 29, 1, 165, mark},
            {"zul.e [cm]-re.", 29, 1, 185, mark},
            {"Theta [°]-links", 29, 2, 47, f.theta},
            {"cot(Theta)-links", 29, 2, 87, f.cot},
            {"VEd/VRd,max-li.", 29, 2, 125, mark},
            {"zul.e [cm]-li.", 29, 2, 145, mark},
            {"Theta [°]-links", 29, 1, 47, QStringLiteral("0,0")},
        };
        for (const auto& c : cells) {
            SCOPED_TRACE(std::string(c.header) + " " + std::to_string(c.support));
            const auto [y, page] = row(c.header, c.rowX, c.support);
            EXPECT_EQ(b.cellAt(c.x, y, page), c.cell);
        }
        // Under the asq, VRd (where VRd,max is marked) and strut tables; no
        // stop message.
        EXPECT_EQ(b.texts(QStringLiteral("**) Nachweis nicht möglich")).size(), f.notes);
        EXPECT_TRUE(b.texts(QStringLiteral("Bemessung kann nicht")).empty());
    }
}

// The 6 m span 30/60 cm with its top steel 54 cm down (lever arm -1 cm)
// under g 60 kN/m: VEd = 1,35 · 60 · |3 - x| = 81 · |3 - x| kN. VRd,ct lies
// between its least value 0,0525 / 1,5 · sqrt(1,603³ · 20) · 30 · 55 / 10
// = 52,4 kN and its value at rho 2 %, 90,5 kN, so links are needed at the
// tenth points 0 to 1,8 m and 4,2 to 6 m (VEd >= 81 · 1,2 = 97,2 kN) and not
// at 2,4 to 3,6 m (VEd <= 48,6 kN). Where they are needed the line's 0 is
// no result: those cells carry the mark, the note that the check was not
// possible follows the tables; the others print 0,00.
TEST(PrintDesign, TenthPointShearSteelWithoutLeverArmCarriesTheMark)
{
    Model m = beam({6}, 60, 0, 30, 60);
    m.AxisDistanceD2 = 54;
    DesignedBeam b(m);
    ASSERT_EQ(b.d.DesignAborted, 0);
    BeamPrintout p = b.printout();
    p.opt.PrintTenthPointSteel = 1;
    PrintDesign(p);
    const RecordedPrimitive heading = b.text(QStringLiteral("Querkraftbewehrung in 10-tels Punkten: "));
    RecordedPrimitive row;
    for (const RecordedPrimitive& r : b.texts(QStringLiteral("as,q")))
        if (r.page == heading.page && r.p1.y() > heading.p1.y())
            row = r;
    ASSERT_EQ(row.text, QStringLiteral("as,q"));
    const QString mark = QStringLiteral("**)");
    const QString cells[11] = {mark, mark, mark, mark, QStringLiteral("0,00"), QStringLiteral("0,00"),
                               QStringLiteral("0,00"), mark, mark, mark, mark};
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(b.cellAt(36 + 15.0 * k, row.p1.y(), row.page), cells[k]) << k;
    const QString note = QStringLiteral("**) Nachweis nicht möglich, da der innere Hebelarm z nicht größer als 0 ist !");
    EXPECT_EQ(b.cellAt(20, row.p1.y() + 8, row.page), note);
}

// Tenth points of a 6 m span 30/60 cm (z = min(0,9 · 55; 55 - 7) = 48 cm)
// where links were decided on a VRd,ct of no meaning: a flagged cell is no
// result only where the links a sound VRd,ct could need there (its bound)
// exceed the value printed. With the joint check the cell prints the larger
// of the links and the joint steel, so joint steel at or above the bound is
// what a sound design prints too; a bound below 0,1 is cut to 0 as the
// line's own values are.
TEST(PrintDesign, TenthPointShearSteelOnAMinimumOfNoMeaningMarkedWhereASoundNeedCouldExceedIt)
{
    const QString mark = QStringLiteral("**)");
    const QString note = QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const struct {
        int tenth;
        bool flagged;
        double bound, links, joint;
        QString withJoint, withoutJoint;
    } points[] = {
        {0, true, 2.0, 0, 3.0, QStringLiteral("3,00"), mark},
        {1, true, 2.0, 0, 2.0, QStringLiteral("2,00"), mark},
        {2, true, 2.0, 0, 1.5, mark, mark},
        {3, true, 0.08, 0, 0, QStringLiteral("0,00"), QStringLiteral("0,00")},
        {4, false, 0, 1.2, 0.5, QStringLiteral("1,20"), QStringLiteral("1,20")},
        {5, true, 2.0, 0, 0, mark, mark},
        {6, false, 0, 0, 0, QStringLiteral("0,00"), QStringLiteral("0,00")},
    };
    for (const bool joint : {true, false}) {
        SCOPED_TRACE(joint ? "joint" : "no joint");
        DesignedBeam b(beam({6}, 10, 5, 30, 60));
        ASSERT_NEAR(*SupportSideShearLeverArm(b.m, 1, 2), 0.48, 1e-12);
        DesignResults& d = b.d;
        b.m.CheckJoint = joint ? -1 : 0;
        d.JointCheckApplies = joint;
        for (auto* a : {&d.ShearSteelLine, &d.JointSteelLine, &d.ShearSteelShallowBoundLine})
            a->redim(Bounds{1, 3}, Bounds{0, PointCount});
        for (auto* a : {&d.ShearCapacityCtShallowLine, &d.ShearSteelWithoutLeverArmLine})
            a->redim(Bounds{1, 3}, Bounds{0, PointCount});
        for (const auto& k : points) {
            d.ShearCapacityCtShallowLine(1, 50 * k.tenth) = k.flagged ? 1 : 0;
            d.ShearSteelShallowBoundLine(1, 50 * k.tenth) = k.bound;
            d.ShearSteelLine(1, 50 * k.tenth) = k.links;
            d.JointSteelLine(1, 50 * k.tenth) = k.joint;
        }
        BeamPrintout p = b.printout();
        PrintShearSteelTenthPoints(p);
        const RecordedPrimitive row = b.text(QStringLiteral("as,q"));
        for (const auto& k : points)
            EXPECT_EQ(b.cellAt(36 + 15.0 * k.tenth, row.p1.y(), row.page), joint ? k.withJoint : k.withoutJoint)
                << k.tenth;
        EXPECT_EQ(b.texts(note).size(), 1u);
    }
}

// Two 6 m plate spans 100/60 cm under g 68 kN/m (1,35 · 68 = 91,8 kN/m) on
// 24 cm direct supports, with 5 cm cover over d1 = d2 = 5: the lever arm
// z = min(0,9 · 55, 55 - 55 - 3) = -3 cm. VRd,ct,min = 0,0525 / 1,5 ·
// sqrt(1,603³ · 20) · 100 · 55 / 10 = 174,7 kN governs wherever the bottom
// steel is taken; Ø28 at 5 cm chosen over the middle support (rho 2 %) gives
// 0,1 · 1,603 · 3,420 · 550 = 301,5 kN within 2,5 d of it. VEd,red: outer
// ends 91,8 · (2,25 - 0,63) = 148,7 kN, middle support 91,8 · (3,75 - 0,67)
// = 282,7 kN, both below their VRd,ct, so no support side needs links. At
// 4,2 m of span 1 (1,8 m of span 2) VEd = 91,8 · 1,95 = 179,0 kN exceeds
// 174,7 + 0,5 kN: links are needed there and cannot be formed, and all asv
// stay 0. The sentence that none is needed does not print; the tables and
// the tenth points do, with the mark at those points only.
TEST(PrintDesign, LinksNeededWithoutLeverArmInsideAMemberOnlyStillPrintTheTables)
{
    Model m = beam({6, 6}, 68, 0, 100, 60);
    m.SectionType = 2;
    m.ConcreteCoverTop = m.ConcreteCoverBottom = 55;
    m.ChooseReinforcement = -1;
    m.ChosenSupportMeshFlags(2, 1, 9) = 1;
    m.ChosenSupportMeshSpacings(2, 1, 9) = 5;
    ComputeChosenReinforcement(m);
    DesignedBeam b(m);
    ASSERT_EQ(b.d.DesignAborted, 0);
    ASSERT_FALSE(b.d.ShearSteelRequired);
    BeamPrintout p = b.printout();
    p.opt.PrintTenthPointSteel = 1;
    PrintDesign(p);
    EXPECT_TRUE(b.texts(QStringLiteral("Keine Querkraftbewehrung")).empty());
    EXPECT_FALSE(b.texts(QStringLiteral("asq-links [cm²/m]")).empty());
    const RecordedPrimitive heading = b.text(QStringLiteral("Querkraftbewehrung in 10-tels Punkten: "));
    std::vector<RecordedPrimitive> rows;
    for (const RecordedPrimitive& r : b.texts(QStringLiteral("as,q")))
        if (r.page > heading.page || (r.page == heading.page && r.p1.y() > heading.p1.y()))
            rows.push_back(r);
    ASSERT_EQ(rows.size(), 2u);
    const QString mark = QStringLiteral("**)");
    const int marked[2] = {7, 3};
    for (int span = 0; span < 2; ++span)
        for (int k = 0; k <= 10; ++k)
            EXPECT_EQ(b.cellAt(36 + 15.0 * k, rows[span].p1.y(), rows[span].page),
                      k == marked[span] ? mark : QStringLiteral("0,00"))
                << span + 1 << " " << k;
}

// The clamped span 30/20,5 cm under g = -2 and q = 5 kN/m: support 1 takes
// 1,0 · 6 - 1,5 · 15 = -16,5 kNm in pass 1 and 1,35 · 6 = +8,1 kNm in
// pass 2. With the top steel 5 cm down pass 1 forms |Mbem| = 16,50 on
// 15,5 cm before pass 2 stops on the bottom depth 0,5 cm: it prints, the
// steel keeps the mark. With the top steel 20 cm down pass 1 stops and
// |Mbem| carries the mark; support 2 is never reached.
TEST(PrintDesign, AStopInPass2PrintsTheSupportMomentOfPass1)
{
    const QString mark = QStringLiteral("**)");
    const struct {
        double bottomAxis, topAxis;
        QString moment1;
    } cases[] = {{20, 5, QStringLiteral("16,50")}, {5, 20, mark}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.bottomAxis);
        DesignedBeam b(clampedSpanUnderUpliftAndLoad(k.bottomAxis, k.topAxis));
        ASSERT_EQ(b.d.DesignAborted, 1);
        ASSERT_EQ(b.d.DesignAbortSupport, 1);
        BeamPrintout p = b.printout();
        PrintDesign(p);
        const RecordedPrimitive h = b.text(QStringLiteral("erf.As oben [cm²]"));
        const double th = b.tableTextHeight(10);
        const struct {
            int support;
            double x;
            QString cell;
        } cells[] = {{1, 40, mark}, {1, 75, mark}, {1, 144, k.moment1}, {2, 40, mark}, {2, 144, mark}};
        for (const auto& c : cells) {
            SCOPED_TRACE(std::to_string(c.support) + " " + std::to_string(c.x));
            const double y = h.p1.y() + th + 2 + double(c.support - 1) * (th + 2);
            EXPECT_EQ(b.cellAt(24, y, h.page), QString::number(c.support));
            EXPECT_EQ(b.cellAt(c.x, y, h.page), c.cell);
        }
    }
}

// The 6 m span 30/20,5 cm clamped at both ends under an uplift of
// g = -0,005 kN/m (VEd at most 1,35 · 0,005 · 3 = 0,02 kN). With the top steel
// 20 cm down the span's minimum 0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 =
// 20,53 cm² is the As,l of VRd,ct at both ends, on the shear depth 15,5 cm:
// 0,1 · 2 · (100 · 0,02 · 20)^(1/3) · 30 · 15,5 / 10 = 31,81 kN of no meaning.
// Any sound VRd,ct is at least VRd,ct,min = 0,0525 / 1,5 · sqrt(2³ · 20) ·
// 30 · 15,5 / 10 = 20,59 kN, above VEd: no links is the result, and the
// sentence stands with the minimum links 0,70 ‰ · 30 cm · 100 cm/m =
// 2,10 cm²/m, as with the top steel 5 cm down (minimum 0,66 cm²). Under a
// point uplift of 18 kN beside support 1 VEd there is 24,32 kN up to the
// load, between 20,59 and 31,81 kN: no links there is no result, so the
// tables stand in place of the sentence, with support 1's right asq, VRd,ct
// and the span's first tenth point marked and the note under each of those
// tables (the lever arm, on the top depth 0,5 cm, is below 0, which marks
// the strut values apart); beyond the load VEd is below 0,1 kN and 0,00
// stands. As a plate 110/20,5 cm the sentence quotes the largest VRd,ct:
// on the minimum of no meaning 0,1 · 2 · (100 · 0,02 · 20)^(1/3) · 110 ·
// 15,5 / 10 = 116,62 kN, marked with the note under it; with the top
// steel 5 cm down VRd,ct,min = 0,0525 / 1,5 · sqrt(2³ · 20) · 110 · 15,5 /
// 10 = 75,484 kN.
TEST(PrintDesign, NoLinksDecidedOnAMinimumSteelOfNoMeaningPrintTheMarkedTables)
{
    const QString mark = QStringLiteral("**)");
    const QString note = QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString beam = QStringLiteral("Keine Querkraftbewehrung erforderlich ! (max.erf.Mindestbewehrung = 2,10 cm²/m)");
    auto asPlate = [](Model m) {
        m.SectionType = 2;
        m.SpanSections(1, 1) = m.SpanSections(1, 3) = 110;
        return m;
    };
    const struct {
        const char* name;
        Model model;
        bool marked;
        QString sentence; // where not marked: the sentence, or how it begins
        int notes;        // where not marked: under the sentence
    } cases[] = {
        {"top depth 0,5", clampedSpanUnderUplift(20), false, beam, 0},
        {"top depth 15,5", clampedSpanUnderUplift(5), false, beam, 0},
        {"VEd between", clampedSpanUnderAnUpliftBesideSupport1(18), true, QString(), 0},
        {"plate, top depth 0,5", asPlate(clampedSpanUnderUplift(20)), false,
         QStringLiteral("Keine Querkraftbewehrung erforderlich ! (VRd,ct = **) kN/m > Ved = "), 1},
        {"plate, top depth 15,5", asPlate(clampedSpanUnderUplift(5)), false,
         QStringLiteral("Keine Querkraftbewehrung erforderlich ! (VRd,ct = 75,484 kN/m > Ved = "), 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        DesignedBeam b(k.model, true);
        ASSERT_EQ(b.d.DesignAborted, 0);
        ASSERT_FALSE(b.d.ShearSteelRequired);
        BeamPrintout p = b.printout();
        p.opt.PrintTenthPointSteel = 1;
        PrintDesign(p);
        // Notes in the shear chapter (the bending chapter marks the minimum
        // itself).
        const RecordedPrimitive shear = b.text(QStringLiteral("Querkraftbewehrung: ("));
        int notes = 0;
        for (const RecordedPrimitive& r : b.texts(note))
            notes += r.page > shear.page || (r.page == shear.page && r.p1.y() > shear.p1.y());
        if (!k.marked) {
            EXPECT_TRUE(b.text(QStringLiteral("Keine Querkraftbewehrung")).text.startsWith(k.sentence));
            EXPECT_TRUE(b.texts(QStringLiteral("asq-links [cm²/m]")).empty());
            EXPECT_EQ(notes, k.notes);
            continue;
        }
        EXPECT_TRUE(b.texts(QStringLiteral("Keine Querkraftbewehrung")).empty());
        auto row = [&](const char* header, double x, int support) {
            const RecordedPrimitive h = b.text(QString::fromUtf8(header));
            double y = 1e9;
            for (const RecordedPrimitive& t : b.c.primitives())
                if (t.kind == RecordedPrimitive::Kind::Text && t.page == h.page && qAbs(t.p1.x() - x) < 1e-9
                    && t.text == QString::number(support) && t.p1.y() > h.p1.y())
                    y = std::min(y, t.p1.y());
            return std::pair{y, h.page};
        };
        const struct {
            const char* header;
            double rowX;
            int support;
            double x;
            QString cell;
        } cells[] = {
            {"asq-links [cm²/m]", 28, 1, 50, QStringLiteral("0,00")},
            {"asq-rechts [cm²/m]", 28, 1, 80, mark},
            {"asq-links [cm²/m]", 28, 2, 50, QStringLiteral("0,00")},
            {"asq-rechts [cm²/m]", 28, 2, 80, QStringLiteral("0,00")},
            {"min.asq-rechts [cm²/m]", 28, 1, 137, QStringLiteral("2,10")},
            {"VRd,ct [kN]-links", 29, 1, 125, QStringLiteral("0,00")},
            {"VRd,ct [kN]-rechts", 29, 1, 145, mark},
            {"VRd,ct [kN]-links", 29, 2, 125, mark},
        };
        for (const auto& c : cells) {
            SCOPED_TRACE(std::string(c.header) + " " + std::to_string(c.support));
            const auto [y, page] = row(c.header, c.rowX, c.support);
            EXPECT_EQ(b.cellAt(c.x, y, page), c.cell);
        }
        const RecordedPrimitive heading = b.text(QStringLiteral("Querkraftbewehrung in 10-tels Punkten: "));
        RecordedPrimitive tenth;
        for (const RecordedPrimitive& r : b.texts(QStringLiteral("as,q")))
            if (r.page > heading.page || (r.page == heading.page && r.p1.y() > heading.p1.y()))
                tenth = r;
        ASSERT_EQ(tenth.text, QStringLiteral("as,q"));
        for (int j = 0; j <= 10; ++j)
            EXPECT_EQ(b.cellAt(36 + 15.0 * j, tenth.p1.y(), tenth.page), j == 0 ? mark : QStringLiteral("0,00")) << j;
        EXPECT_EQ(b.cellAt(20, tenth.p1.y() + 8, tenth.page), note);
        // Under the asq table, the VRd table and the tenth points.
        EXPECT_EQ(notes, 3);
    }
}

// The clamped span 30/20,5 cm under the slight uplift needs no links
// (VEd at most 0,02 kN). Its midspan is then taken as decided on a VRd,ct
// of no meaning, with the links a sound VRd,ct could need there: below the
// 0,1 cm²/m that the line cuts to 0 a sound design needs none either, and
// the sentence stands (beam: minimum links 0,70 ‰ · 30 · 100 = 2,10 cm²/m);
// from 0,1 on, or without a lever arm (top steel 20 cm down:
// z = min(0,9 · 0,5; 0,5 - 2 · 3,5) < 0), the tables stand in its place.
TEST(PrintDesign, NoLinksSentenceStandsWhereNoFlaggedPointCouldNeedLinks)
{
    const QString beam = QStringLiteral("Keine Querkraftbewehrung erforderlich ! (max.erf.Mindestbewehrung = 2,10 cm²/m)");
    const QString plate = QStringLiteral("Keine Querkraftbewehrung erforderlich ! (VRd,ct = ");
    const struct {
        const char* name;
        int section;
        double topAxis;
        bool flagged;
        double bound;
        QString sentence; // empty: the tables instead
    } cases[] = {
        {"nothing flagged", 1, 5, false, 0, beam},
        {"could need 0,08", 1, 5, true, 0.08, beam},
        {"could need 0,099", 1, 5, true, 0.099, beam},
        {"could need 0,1", 1, 5, true, 0.1, QString()},
        {"could need 2,0", 1, 5, true, 2.0, QString()},
        {"no lever arm", 1, 20, true, 0, QString()},
        {"plate, could need 0,08", 2, 5, true, 0.08, plate},
        {"plate, could need 2,0", 2, 5, true, 2.0, QString()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Model model = clampedSpanUnderUplift(k.topAxis);
        if (k.section == 2) {
            model.SectionType = 2;
            model.SpanSections(1, 1) = model.SpanSections(1, 3) = 110;
        }
        DesignedBeam b(model, true);
        ASSERT_EQ(b.d.DesignAborted, 0);
        ASSERT_FALSE(b.d.ShearSteelRequired);
        if (k.flagged) {
            b.d.ShearCapacityCtShallowLine(1, 250) = 1;
            b.d.ShearSteelShallowBoundLine(1, 250) = k.bound;
        }
        BeamPrintout p = b.printout();
        PrintDesign(p);
        const auto sentences = b.texts(QStringLiteral("Keine Querkraftbewehrung"));
        if (k.sentence.isEmpty()) {
            EXPECT_TRUE(sentences.empty());
            EXPECT_FALSE(b.texts(QStringLiteral("asq-links [cm²/m]")).empty());
        } else {
            EXPECT_EQ(sentences.size(), 1u);
            for (const RecordedPrimitive& r : sentences)
                EXPECT_TRUE(r.text.startsWith(k.sentence)) << r.text.toStdString();
            EXPECT_TRUE(b.texts(QStringLiteral("asq-links [cm²/m]")).empty());
        }
    }
}

// The same span with its midspan able to need 2,0 cm²/m, so the tables
// stand. Support 1's right asq is shown as "0.00" before the line's cut:
// where its member point is flagged, a sound VRd,ct could show the point's
// bound there. A bound 0,004 shows as 0,00 like the value and 0,08 above
// it; a value shown at its bound is a result; without a lever arm (top
// steel 20 cm down) the cell stays marked. The note under the asq table
// follows the cell.
TEST(PrintDesign, ASupportAsqIsMarkedWhereItsBoundShowsAboveIt)
{
    const QString stop = QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const struct {
        const char* name;
        double topAxis;
        double bound, shown;
        QString cell;
    } cases[] = {
        {"bound 0,004", 5, 0.004, 0, QStringLiteral("0,00")},
        {"bound 0,08", 5, 0.08, 0, QStringLiteral("**)")},
        {"shown at its bound 0,08", 5, 0.08, 0.08, QStringLiteral("0,08")},
        {"no lever arm", 20, 0, 0, QStringLiteral("**)")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        DesignedBeam b(clampedSpanUnderUplift(k.topAxis), true);
        ASSERT_EQ(b.d.DesignAborted, 0);
        b.d.ShearCapacityCtShallowLine(1, 250) = 1;
        b.d.ShearSteelShallowBoundLine(1, 250) = 2.0;
        b.d.ShearCapacityCtShallowLine(1, 0) = 1;
        b.d.ShearSteelShallowBoundLine(1, 0) = k.bound;
        b.d.SupportShearSteel(1, 2) = k.shown;
        BeamPrintout p = b.printout();
        PrintDesign(p);
        const RecordedPrimitive h = b.text(QStringLiteral("asq-rechts [cm²/m]"));
        EXPECT_EQ(b.cellAt(80, h.p1.y() + b.tableTextHeight(8) + 2, h.page), k.cell);
        const RecordedPrimitive next = b.text(QStringLiteral("Ved [kN]-links"));
        ASSERT_EQ(next.page, h.page);
        bool noted = false;
        for (const RecordedPrimitive& r : b.texts(stop))
            noted = noted || (r.page == h.page && r.p1.y() > h.p1.y() && r.p1.y() < next.p1.y());
        EXPECT_EQ(noted, k.cell == QStringLiteral("**)"));
    }
}

// A note under a table goes where its row would: behind a last row at or
// below 264 mm, which never breaks the page, it starts the next page at 30
// and leaves the next line 7 mm below it.
TEST(PrintDesign, ANoteBehindTheLastRowNeverStandsOnTheFooter)
{
    const QString stop = QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString lever = QStringLiteral("**) Nachweis nicht möglich, da der innere Hebelarm z nicht größer als 0 ist !");
    const struct {
        double at;
        int page;
        double y;
    } cases[] = {{263.9, 1, 263.9}, {264, 2, 30}, {271.5, 2, 30}};
    for (const auto& k : cases)
        for (const bool stopNote : {true, false}) {
            SCOPED_TRACE(std::to_string(k.at) + (stopNote ? " stop" : " lever arm"));
            DesignedBeam b(oneSpan());
            BeamPrintout p = b.printout(k.at);
            p.DiagramTopY = k.at;
            if (stopNote)
                PrintGeometryStopFootnote(p);
            else
                PrintLeverArmFootnote(p);
            const RecordedPrimitive note = b.text(stopNote ? stop : lever);
            EXPECT_EQ(note.page, k.page);
            EXPECT_DOUBLE_EQ(note.p1.y(), k.y);
            EXPECT_DOUBLE_EQ(p.PrintLineY, k.y + 7);
            EXPECT_DOUBLE_EQ(p.DiagramTopY, k.y + 7);
        }
}

// A 6 m span 30/60 cm under 60 kN/m of its own with an unloaded 2 m
// cantilever 30/10 cm on the left (d1 = d2 = 5, cover 3,5 cm: lever arm
// min(0,9 · 5, 5 - 2 · 3,5) = -2 cm). Beside the cantilever VEd is 0, and the
// strut angle takes its lower bound 18,4° (cot 1 / tan 18,4° = 3,006) without
// resting on z: both print there, VRd,max stays marked. The note stands
// under the VRd table only, the one with a marked cell.
TEST(PrintDesign, AStrutWithoutShearBesideASectionWithoutLeverArmTakesItsLowerBound)
{
    Model m = beam({6}, 0, 0, 30, 60);
    addLoad(m, 1, 2, 60, 0, 0, 6);
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 2;
    m.CantileverSections.redim(Bounds{1, 8});
    for (int k = 1; k <= 8; ++k)
        m.CantileverSections(k) = k % 2 ? 30 : 10;
    computeSectionValues(m);
    DesignedBeam b(m);
    ASSERT_EQ(b.d.DesignAborted, 0);
    ASSERT_EQ(b.d.SupportStrutShear(1, 1), 0);
    BeamPrintout p = b.printout();
    PrintDesign(p);
    const double th = b.tableTextHeight(6);
    const struct {
        const char* header;
        double x;
        QString cell;
    } cells[] = {
        {"Theta [°]-links", 47, QStringLiteral("18,4")},
        {"cot(Theta)-links", 87, QStringLiteral("3,0")},
        {"VRd,max [kN]-li.", 165, QStringLiteral("**)")},
        // 0 / VRd,max, and with it min(0,7 · 10; 30) = 7 cm
        {"VEd/VRd,max-li.", 125, QStringLiteral("0,000")},
        {"zul.e [cm]-li.", 145, QStringLiteral("7,0")},
    };
    for (const auto& k : cells) {
        SCOPED_TRACE(k.header);
        const RecordedPrimitive h = b.text(QString::fromUtf8(k.header));
        EXPECT_EQ(b.cellAt(k.x, h.p1.y() + th + 2, h.page), k.cell);
    }
    const auto notes = b.texts(QStringLiteral("**) Nachweis nicht möglich"));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_LT(notes[0].p1.y(), b.text(QStringLiteral("Theta [°]-links")).p1.y());
}
