// The design chapter: section and material, parameters, the checks with
// their verdicts and the bearing pressure, printed and in the report.
#include "programs/contrafter/print/rafter_printout.h"
#include "programs/contrafter/design/bearing.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

using namespace contrafter;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

class DesignChapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Context::instance().setDecimalSeparator(QChar(QLatin1Char(44)));
        Position& in = st.model.in;
        in.SectionCount = 1;
        in.SectionWidth = 8;
        in.SectionHeight = 20;
        in.InfluenceWidth = 70;
        in.MaterialIndex = 6;
        in.CantileverLeft = 0.8;
        in.LateralBucklingCheckOn = false;
        in.NorthLowlandSnow = false;
        DesignResults& d = st.model.design;
        // b/h = 8/20: A = 160 cm², Wy = 8 * 20² / 6 = 533,3 cm³, Iy = 8 * 20³ / 12 = 5333,3 cm4.
        d.RafterArea = 160;
        d.RafterWy = 533.333;
        d.RafterIy = 5333.33f;
        d.GoverningFieldCombination = 2;
        d.GoverningSupportCombination = 2;
        d.CombinationNames(2) = QStringLiteral("g+s");
    }
    platform::RecordingCanvas print(double entry = 60)
    {
        platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
        RafterPrintout p(c, st);
        p.PrintY = p.LineY = entry;
        ChapterOut o{&p, nullptr, st, st.model};
        DesignChapter(o);
        return c;
    }
    QString report()
    {
        platform::RichTextBox box;
        common::RichTextWriter w(box);
        ChapterOut o{nullptr, &w, st, st.model};
        DesignChapter(o);
        return box.toPlainText();
    }
    static const platform::RecordedPrimitive* starting(const platform::RecordingCanvas& c, const QString& t)
    {
        for (const platform::RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Text && p.text.startsWith(t))
                return &p;
        return nullptr;
    }
    ContrafterState st;
};

} // namespace

// A file may hold a count of sections with a fraction, and A, Wy and Iy are
// formed with it: 2,4 x 8/20 gives A = 384 cm², where 2 x 8/20 has 320.
// The line names the count the checks used, a whole count as before.
TEST_F(DesignChapterTest, SectionLineNamesTheCountTheChecksUse)
{
    const struct {
        double count;
        const char* shown;
    } cases[] = {
        {1, "1"},
        {3, "3"},
        {2.4, "2,4"},
        {2.5, "2,5"},
        {1.25, "1,25"},
    };
    for (const auto& c : cases) {
        st.model.in.SectionCount = c.count;
        const QString line = QStringLiteral("gew.:  b / h  =  ") + QString::fromUtf8(c.shown) +
                             QStringLiteral(" x 8,0 / 20,0 cm,   e = 70,0 cm");
        const platform::RecordingCanvas p = print();
        const platform::RecordedPrimitive* printed = starting(p, line);
        ASSERT_NE(printed, nullptr) << c.count;
        EXPECT_EQ(printed->text, line) << c.count;
        EXPECT_TRUE(report().contains(line)) << c.count;
    }
}

TEST_F(DesignChapterTest, SectionMaterialAndTheFactorTheChecksUse)
{
    // An entry of 1,25 in the main window changes nothing the design uses.
    st.model.in.GammaM = 1.25f;
    const platform::RecordingCanvas c = print();
    EXPECT_EQ(starting(c, QStringLiteral("Bemessung nach DIN 1052-(2008)"))->p1, QPointF(20, 60));
    EXPECT_EQ(starting(c, QStringLiteral("gew.:  b / h  =  1 x 8,0 / 20,0 cm,   e = 70,0 cm"))->p1, QPointF(22, 70));
    EXPECT_EQ(starting(c, QStringLiteral("Wy = 533,3 cm³"))->p1, QPointF(146, 71));
    EXPECT_EQ(starting(c, QStringLiteral("Iy = 5333,3 cm4"))->p1, QPointF(170, 71));
    const platform::RecordedPrimitive* material = starting(c, QStringLiteral("Nadelholz C24"));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->p1.y(), 80);
    EXPECT_TRUE(material->font.bold);
    const platform::RecordedPrimitive* gamma = starting(c, QStringLiteral("M = "));
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->text, QStringLiteral("M = 1,300 [-]"));
    EXPECT_EQ(gamma->p1, QPointF(22, 104));
    EXPECT_TRUE(report().contains(QStringLiteral("M = 1,300 [-]")));
    EXPECT_TRUE(report().contains(QStringLiteral("A = 160,0 cm² (an Stützen: A = 0,0 cm²)")));
}

TEST_F(DesignChapterTest, UtilisationVerdictsFollowTheStoredValue)
{
    struct Case {
        double eta;
        const char* shown;
        bool bold;
    };
    const Case cases[] = {
        {1.00, "eta = 1,00 = 1,00    LFK=g+s", false},
        {1.01, "eta = 1,01 > 1,00 !!!    LFK=g+s", true},
        {0.99, "eta = 0,99 < 1,00    LFK=g+s", false},
        // Above 1 by a hair: shown as rounded, the verdict by the value.
        {1.001, "eta = 1,00 > 1,00 !!!    LFK=g+s", true},
    };
    for (const Case& k : cases) {
        st.model.design.EtaBending = k.eta;
        const platform::RecordingCanvas c = print();
        const platform::RecordedPrimitive* line = starting(c, QStringLiteral("Md + Nd Feld (Biegespannung):  "));
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->text.startsWith(QStringLiteral("Md + Nd Feld (Biegespannung):  ") + QString::fromUtf8(k.shown)))
            << line->text.toStdString();
        EXPECT_EQ(line->font.bold, k.bold) << k.eta;
        EXPECT_TRUE(report().contains(QString::fromUtf8(k.shown)));
    }
}

TEST_F(DesignChapterTest, ParametersChecksAndBearing)
{
    Position& in = st.model.in;
    DesignResults& d = st.model.design;
    in.DeflLimitQInst = 0;
    in.DeflLimitNetFin = 2;
    in.DeflLimitFin = 3;
    in.BearingCheckOn = true;
    in.BearingOverhang = 3;
    d.EtaBearing = 1.004;
    d.BearingKmod = 0.9f;
    d.BearingForce = 4.5f;
    in.CantileverLeft = 0;
    in.CantileverRight = 0;
    const platform::RecordingCanvas c = print();
    EXPECT_NE(starting(c, QStringLiteral("zul.(wfin - wG,inst) = l/200 (seltene Bemessungssituation)")), nullptr);
    EXPECT_NE(starting(c, QStringLiteral("zul.wfin = l/300 (quasi-ständige Bemessungssituation)")), nullptr);
    EXPECT_EQ(starting(c, QStringLiteral("zul.wQ,inst")), nullptr);
    // The empty limit row still paints its bullet: NKL, three limits, the
    // cantilever limit, positive cantilever deflections, lateral buckling.
    int bullets = 0;
    for (const platform::RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Picture)
            ++bullets;
    EXPECT_EQ(bullets, 7);
    EXPECT_EQ(starting(c, QStringLiteral("ext.w,fin Kragarm")), nullptr);
    EXPECT_NE(starting(c, QStringLiteral("Überstand ü = 30 mm wird beidseitig angesetzt")), nullptr);
    const platform::RecordedPrimitive* bearing = starting(c, QStringLiteral("Auflagerpressung: max.eta = "));
    ASSERT_NE(bearing, nullptr);
    EXPECT_TRUE(bearing->text.startsWith(QStringLiteral("Auflagerpressung: max.eta = 1,00 > 1,00 !!!")));
    EXPECT_TRUE(bearing->font.bold);
    EXPECT_NE(starting(c, QStringLiteral("kmod = 0,9 [-]")), nullptr);
    EXPECT_NE(starting(c, QStringLiteral("max.Fd = 4,500 kN")), nullptr);

    // A claw as deep as the rafter: no check, and no passing number; the
    // combination stays, no stress was formed. Regular type: nothing failed.
    d.SupportCheckPossible = false;
    d.SupportStressFormed = false;
    const platform::RecordingCanvas none = print();
    const platform::RecordedPrimitive* support = starting(none, QStringLiteral("Md + Nd Stütze (Biegespannung):  "));
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->text,
              QStringLiteral("Md + Nd Stütze (Biegespannung):  kein Nachweis möglich (Klauentiefe >= Sparrenhöhe)"
                             "    LFK=g+s"));
    EXPECT_FALSE(support->font.bold);

    // A deflection limit outside the list: no check, and no passing number.
    d.DeflectionCheckPossible = false;
    const platform::RecordingCanvas noLimit = print();
    const platform::RecordedPrimitive* deflection = starting(noLimit, QStringLiteral("Durchbiegung :  "));
    ASSERT_NE(deflection, nullptr);
    EXPECT_EQ(deflection->text, QStringLiteral("Durchbiegung :  kein Nachweis möglich (keine zul. Durchbiegung)"));
    EXPECT_FALSE(deflection->font.bold);
    d.DeflectionCheckPossible = true;

    // A relieving permanent load governs: its name follows "LFK=", and no
    // line of its own is added to the report or the page.
    d.GoverningFieldCombination = 22;
    d.CombinationNames(22) = QStringLiteral("g+s (1,00*g)");
    EXPECT_TRUE(report().contains(QStringLiteral("LFK=g+s (1,00*g)")));
    EXPECT_FALSE(report().contains(QStringLiteral("ständige Last entlastend")));
    EXPECT_EQ(starting(print(), QStringLiteral("(1,00*g)")), nullptr);
}

TEST_F(DesignChapterTest, FireDesignOfTheResidualSection)
{
    Position& in = st.model.in;
    DesignResults& d = st.model.design;
    in.FireDesignOn = true;
    in.FireResistanceClass = 1;
    in.SectionWidth = 10;
    in.SectionHeight = 24;
    in.ClawDepth = 3;
    in.ClawCharReduction = false;
    // C24, F30: beta,n = 0,8 mm/min, d(30) = 24 mm, def = (24 + 7) / 10 =
    // 3,1 cm; three-sided: b = 10 - 2 * 3,1 = 3,8 cm, h = 24 - 3,1 = 20,9 cm.
    d.CharringRate = 0.8;
    d.CharringDepth = 24;
    d.EffectiveCharringDepth = 3.1;
    d.FireWidth = 3.8f;
    d.FireHeight = 20.9;
    d.EtaFireField = 1.0;
    d.EtaFireSupport = 1.01;
    const platform::RecordingCanvas c = print(30);
    for (const char* t : {"- Branddauer tf = 30 Minuten (F30)", "- Abbrandrate betan = 0,8 mm/min",
                          "- Abbrandtiefe d(tf) = 24,0 mm", "- Abbrandtiefe, gesamt def = 31,0 mm",
                          "- Holzbreite Brand = 3,8 cm", "- Holzhöhe-Brand = 20,9 cm (Feld)",
                          "- Holzhöhe-Brand = 21,0 cm (Stütze)", "M = 1,00 [-]"})
        EXPECT_NE(starting(c, QString::fromUtf8(t)), nullptr) << t;
    // The fire field line without lateral buckling has six blanks.
    const platform::RecordedPrimitive* field = nullptr;
    const platform::RecordedPrimitive* support = nullptr;
    for (const platform::RecordedPrimitive& p : c.primitives()) {
        if (p.kind != Kind::Text)
            continue;
        if (p.text.startsWith(QStringLiteral("Md + Nd Feld (Biegespannung):  eta = 1,00 = 1,00      |")))
            field = &p;
        if (p.text.startsWith(QStringLiteral("Md + Nd Stütze (Biegespannung):  eta = 1,01 > 1,00 !!!    |")))
            support = &p;
    }
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->font.bold);
    ASSERT_NE(support, nullptr);
    EXPECT_TRUE(support->font.bold);
    const QString text = report();
    EXPECT_TRUE(text.contains(QStringLiteral("- Holzhöhe-Brand = 21,0 cm (Stütze)")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("k,fi = 0,00 [-]\n")));

    // A bending check without a strength is said to be not made, in regular
    // type, with the stress it formed; the fire chapter prints no shear
    // line, so an unmade shear check adds none.
    d.FireBendingCheckPossible = false;
    d.FireFieldNotPossible = d.FireSupportNotPossible = QStringLiteral("fm,fi <= 0");
    d.FireShearCheckPossible = false;
    d.FireStressSumField = 7.5;
    d.FireStressSumSupport = 8.25f;
    {
        const platform::RecordingCanvas unmade = print(30);
        for (const char* t :
             {"Md + Nd Feld (Biegespannung):  kein Nachweis möglich (fm,fi <= 0)      |max.Sigma,d| = 7,50 N/mm²",
              "Md + Nd Stütze (Biegespannung):  kein Nachweis möglich (fm,fi <= 0)    |max.Sigma,d| = 8,25 N/mm²"}) {
            const platform::RecordedPrimitive* x = starting(unmade, QString::fromUtf8(t));
            ASSERT_NE(x, nullptr) << t;
            EXPECT_EQ(x->text, QString::fromUtf8(t));
            EXPECT_FALSE(x->font.bold) << t;
            EXPECT_TRUE(report().contains(QString::fromUtf8(t) + QStringLiteral("\n"))) << t;
        }
        EXPECT_EQ(starting(unmade, QStringLiteral("Md + Nd Feld (Biegespannung):  eta = 1,00 = 1,00      |")), nullptr);
        EXPECT_EQ(starting(unmade, QStringLiteral("Querkraft")), nullptr);
    }
    // Each line names what it lacks; a line that was made keeps its value.
    d.FireFieldNotPossible = QStringLiteral("fc,0,k <= 0");
    d.FireSupportNotPossible.clear();
    {
        const platform::RecordingCanvas one = print(30);
        const platform::RecordedPrimitive* x =
            starting(one, QStringLiteral("Md + Nd Feld (Biegespannung):  kein Nachweis möglich (fc,0,k <= 0)"));
        ASSERT_NE(x, nullptr);
        EXPECT_FALSE(x->font.bold);
        EXPECT_NE(starting(one, QStringLiteral("Md + Nd Stütze (Biegespannung):  eta = 1,01 > 1,00 !!!    |")), nullptr);
        EXPECT_TRUE(report().contains(QStringLiteral("Md + Nd Feld (Biegespannung):  kein Nachweis möglich (fc,0,k <= 0)")));
    }
    // Claws as deep as the uncharred section: 24 - 24 = 0 cm at the
    // supports, no stress there.
    in.ClawDepth = 24;
    d.FireSupportNotPossible = QStringLiteral("Klauentiefe >= Sparrenhöhe");
    {
        // The fire chapter's line is the last of the two support lines.
        const platform::RecordingCanvas deep = print(30);
        QString last;
        for (const platform::RecordedPrimitive& p : deep.primitives())
            if (p.kind == Kind::Text && p.text.startsWith(QStringLiteral("Md + Nd Stütze")))
                last = p.text;
        EXPECT_EQ(last, QStringLiteral("Md + Nd Stütze (Biegespannung):  kein Nachweis möglich (Klauentiefe >= Sparrenhöhe)"));
    }
    // A system without meaning forms no stress: the note alone stands.
    in.ClawDepth = 3;
    d.FireFieldNotPossible = d.FireSupportNotPossible = QStringLiteral("b <= 0");
    d.FireStressesFormed = false;
    {
        const platform::RecordingCanvas none = print(30);
        for (const char* t : {"Md + Nd Feld (Biegespannung):  kein Nachweis möglich (b <= 0)",
                              "Md + Nd Stütze (Biegespannung):  kein Nachweis möglich (b <= 0)"}) {
            const platform::RecordedPrimitive* x = starting(none, QString::fromUtf8(t));
            ASSERT_NE(x, nullptr) << t;
            EXPECT_EQ(x->text, QString::fromUtf8(t));
        }
    }
    // Without a charring rate there is no residual section to print.
    d.FireResidualFormed = false;
    d.FireFieldNotPossible = d.FireSupportNotPossible = QStringLiteral("Abbrandrate unbekannt");
    {
        const platform::RecordingCanvas none = print(30);
        EXPECT_NE(starting(none, QStringLiteral("- Branddauer tf = 30 Minuten (F30)")), nullptr);
        for (const char* t : {"- Abbrandrate betan", "- Abbrandtiefe", "- Holzbreite Brand", "- A-Brand"})
            EXPECT_EQ(starting(none, QString::fromUtf8(t)), nullptr) << t;
        EXPECT_NE(starting(none, QStringLiteral("Md + Nd Feld (Biegespannung):  kein Nachweis möglich (Abbrandrate unbekannt)")),
                  nullptr);
        EXPECT_FALSE(report().contains(QStringLiteral("Holzbreite Brand")));
    }
    d.FireResidualFormed = true;
    d.FireStressesFormed = true;
    d.FireBendingCheckPossible = true;
    d.FireFieldNotPossible.clear();
    d.FireSupportNotPossible.clear();
    EXPECT_NE(starting(print(30), QStringLiteral("Md + Nd Feld (Biegespannung):  eta = 1,00 = 1,00      |")), nullptr);
    d.FireShearCheckPossible = true;

    // The claws charred too: h,fire - claw = 20,9 - 3 = 17,9 cm.
    in.ClawCharReduction = true;
    EXPECT_NE(starting(print(30), QStringLiteral("- Holzhöhe-Brand = 17,9 cm (Stütze)")), nullptr);

    d.SectionBurntThrough = -1;
    const platform::RecordingCanvas burnt = print(30);
    const platform::RecordedPrimitive* gone =
        starting(burnt, QStringLiteral("--> Keine Brandbemessung möglich, der Balken brennt komplett ab!!"));
    ASSERT_NE(gone, nullptr);
    EXPECT_TRUE(gone->font.bold);
    EXPECT_EQ(starting(burnt, QStringLiteral("- Holzbreite Brand")), nullptr);
    EXPECT_TRUE(report().endsWith(QStringLiteral("Keine Brandbemessung möglich, der Balken brennt komplett ab!!")));

    in.FireDesignOn = false;
    EXPECT_FALSE(report().contains(QStringLiteral("Brandbemessung")));
}

TEST_F(DesignChapterTest, LateralBucklingLinesAndChecksThatCannotBeMade)
{
    Position& in = st.model.in;
    DesignResults& d = st.model.design;
    in.LateralBucklingCheckOn = true;
    in.LateralBucklingLength = 2.5f;
    d.LateralBucklingFactor = 0.912;
    d.RelativeSlenderness = 0.834f;
    // Compression with lateral buckling: kc,z of the weak axis enters the
    // check but is given no line of its own.
    d.BucklingFactorZ = 0.451;
    in.BearingCheckOn = true;
    d.BearingCheckPossible = false;
    const platform::RecordingCanvas c = print();
    EXPECT_NE(starting(c, QStringLiteral("Kippnachweis wird geführt für Kipplänge lef = 2,500 m")), nullptr);
    EXPECT_TRUE(starting(c, QStringLiteral("Md + Nd Feld"))->text.endsWith(QStringLiteral("  (inkl. Kippen)")));
    EXPECT_NE(starting(c, QStringLiteral("Kippbeiwert km = 0,912")), nullptr);
    EXPECT_NE(starting(c, QStringLiteral("Kippschlankheitsgrad Lambda,rel = 0,834")), nullptr);
    EXPECT_EQ(starting(c, QStringLiteral("Knickbeiwert kc,z")), nullptr);
    EXPECT_FALSE(report().contains(QStringLiteral("Knickbeiwert kc,z")));
    const platform::RecordedPrimitive* bearing = starting(c, QStringLiteral("Auflagerpressung: "));
    ASSERT_NE(bearing, nullptr);
    EXPECT_TRUE(bearing->text.contains(QStringLiteral("kein Nachweis möglich")));
    EXPECT_FALSE(bearing->font.bold);

    // A field check without a strength keeps its combination, the stress
    // it formed and the lateral buckling ending, in regular type.
    d.FieldNotPossible = QStringLiteral("ft,0,k <= 0");
    d.FieldStressFormed = true;
    d.StressSumField = 9.375;
    const QString field = QStringLiteral("Md + Nd Feld (Biegespannung):  kein Nachweis möglich (ft,0,k <= 0)    "
                                         "LFK=g+s    |max.Sigma,d| = 9,38 N/mm²  (inkl. Kippen)");
    const platform::RecordingCanvas page = print();
    const platform::RecordedPrimitive* unmade = starting(page, QStringLiteral("Md + Nd Feld"));
    ASSERT_NE(unmade, nullptr);
    EXPECT_EQ(unmade->text, field);
    EXPECT_FALSE(unmade->font.bold);
    EXPECT_TRUE(report().contains(field + QStringLiteral("\n")));
    // Where no stress was formed none is shown.
    d.FieldStressFormed = false;
    EXPECT_EQ(starting(print(), QStringLiteral("Md + Nd Feld"))->text,
              QStringLiteral("Md + Nd Feld (Biegespannung):  kein Nachweis möglich (ft,0,k <= 0)    LFK=g+s"
                             "  (inkl. Kippen)"));
}

// A bearing check that cannot be made names its own cause: no seat, or a
// seat of 8 x 8 cm (claw 4 cm at 30 degrees) on a purlin without strength.
TEST_F(DesignChapterTest, UnmadeBearingCheckNamesItsCause)
{
    struct Case {
        float claw, fc90k;
        const char* text;
        double spacing = 70;
    };
    // 10 kN on 8 x 8 = 64 cm²: 10 / 64 · 10 = 1,5625 N/mm². A negative claw
    // would give a seat of -8 cm and a negative area; a rafter spacing of 0
    // leaves every force at 0.
    const Case cases[] = {
        {4, 0, "Auflagerpressung: kein Nachweis möglich (fc,90,d <= 0)    |max.Sigma,90,d| = 1,56 N/mm²"},
        {0, 2.5f, "Auflagerpressung: kein Nachweis möglich (keine Auflagerfläche)"},
        {-4, 2.5f, "Auflagerpressung: kein Nachweis möglich (Klauentiefe < 0)"},
        {4, 2.5f, "Auflagerpressung: kein Nachweis möglich (Sparrenabstand <= 0)", 0},
    };
    for (const Case& k : cases) {
        Position& in = st.model.in;
        DesignResults& d = st.model.design;
        in.BearingCheckOn = true;
        in.RoofPitch = 30;
        in.ClawDepth = k.claw;
        in.PurlinWidth = 10;
        in.PurlinFc90k = k.fc90k;
        in.Kc90 = 1;
        in.BearingOverhang = 1;
        in.InfluenceWidth = k.spacing;
        d.BearingForce = 10;
        d.BearingKmod = 0.9f;
        d.BearingAccidental = 0;
        CheckBearingPressure(st.model);
        ASSERT_FALSE(d.BearingCheckPossible) << k.text;
        const auto page = print();
        const platform::RecordedPrimitive* bearing = starting(page, QStringLiteral("Auflagerpressung: "));
        ASSERT_NE(bearing, nullptr);
        EXPECT_EQ(bearing->text, QString::fromUtf8(k.text));
        EXPECT_TRUE(report().contains(QString::fromUtf8(k.text))) << k.text;
    }
}

// A deflection that cannot be made names its cause on the page, in regular
// type (only a utilisation above 1 is bold), and in the report, with no
// utilisation.
TEST_F(DesignChapterTest, UnmadeDeflectionNamesItsCause)
{
    DesignResults& d = st.model.design;
    d.EtaDeflection = 0;
    d.DeflectionCheckPossible = false;
    d.DeflectionNotPossible = QStringLiteral("h <= 0");
    const platform::RecordingCanvas c = print();
    const QString text = QStringLiteral("Durchbiegung :  kein Nachweis möglich (h <= 0)");
    const platform::RecordedPrimitive* line = starting(c, QStringLiteral("Durchbiegung :  "));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, text);
    EXPECT_FALSE(line->font.bold);
    EXPECT_TRUE(report().contains(text));
}
