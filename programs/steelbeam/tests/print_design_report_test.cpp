// The design half of the report, printed on the recording printer and in
// the result view through its plain text and runs. The IPE 200 beam's values
// are worked by hand below; the edge cases use filled result arrays.
#include "programs/steelbeam/analysis/beam_analysis.h"
#include "programs/steelbeam/design/steel_design.h"
#include "programs/steelbeam/print/design_report.h"
#include "programs/steelbeam/print/result_view.h"

#include "ipe200_beam.h"

#include "common/core/settings_files.h"
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace steelbeam;
using platform::RecordedPrimitive;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

using test::ipe200;

// A beam of n spans whose results are written by hand: every stress cell
// 1,00 kN/cm², ratios 0,50, η of the buckling check 0,80.
Model filled(int spans, double left = 0, double right = 0)
{
    Model m;
    m.SpanCount = std::int16_t(spans);
    for (int i = 1; i <= spans; ++i) {
        m.SpanData(i, 0) = i;
        m.SpanData(i, 1) = 4;
    }
    m.LeftCantileverLength = left;
    m.RightCantileverLength = right;
    m.ProfileSeries = 1;
    m.ProfileName = QStringLiteral("HEB 300");
    m.CompressionFlangeRestraint = 2;
    DesignResults& d = m.Design;
    d.DesignPossible = d.StressesPossible = d.PlasticPossible = d.LtbValuesPossible = d.LtbPossible = true;
    d.DesignYieldStrength = 240 / 11.0;
    d.DesignShearStrength = 240 / (std::sqrt(3.0) * 11);
    const common::Bounds members{1, spans + 2};
    d.StressSummaryTable.redim(common::Bounds{1, 8}, common::Bounds{1, 3}, members);
    d.PlasticCheckTable.redim(common::Bounds{1, 5}, common::Bounds{1, 3}, members);
    for (int mem = 1; mem <= spans + 2; ++mem)
        for (int p = 1; p <= 3; ++p) {
            for (int q = 1; q <= 4; ++q)
                d.StressSummaryTable(q, p, mem) = 1;
            for (int q = 5; q <= 8; ++q)
                d.StressSummaryTable(q, p, mem) = 0.5;
            for (int q = 1; q <= 5; ++q)
                d.PlasticCheckTable(q, p, mem) = q <= 2 ? 10 : 0.5;
        }
    for (auto* a : {&d.LtbPermittedSpacing, &d.LtbActualSpacing, &d.LtbZeta, &d.LtbCriticalMoment,
                    &d.LtbSlenderness, &d.LtbReductionFactor, &d.LtbBeamFactorN, &d.LtbUtilization}) {
        a->redim(members);
        for (int mem = 1; mem <= spans + 2; ++mem)
            (*a)(mem) = 0.8;
    }
    d.LtbRequired.redim(members);
    for (int mem = 1; mem <= spans + 2; ++mem)
        d.LtbRequired(mem) = 1;
    d.FlangeSlendernessLimit = d.WebSlendernessLimit = 10;
    m.Results.MemberDeflectionTable.redim(members, common::Bounds{1, 2});
    for (int mem = 1; mem <= spans + 2; ++mem) {
        m.Results.MemberDeflectionTable(mem, 1) = 1;
        m.Results.MemberDeflectionTable(mem, 2) = 400;
    }
    return m;
}

struct Print {
    Model m;
    platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
    common::SettingsFiles files{common::SettingsForm::Short};
    SteelPrintout p{c, m, files};
    explicit Print(Model model)
        : m(std::move(model))
    {
        platform::Context::instance().setDecimalSeparator(',');
    }

    const RecordedPrimitive* text(const QString& t, int page = 0) const
    {
        for (const auto& r : c.primitives())
            if (r.kind == Kind::Text && r.text == t && (page == 0 || r.page == page))
                return &r;
        return nullptr;
    }
    const RecordedPrimitive* textAt(double x, double y) const
    {
        for (const auto& r : c.primitives())
            if (r.kind == Kind::Text && std::abs(r.p1.x() - x) < 1e-6 && std::abs(r.p1.y() - y) < 1e-6)
                return &r;
        return nullptr;
    }
    int count(const QString& t) const
    {
        int n = 0;
        for (const auto& r : c.primitives())
            n += r.kind == Kind::Text && r.text == t;
        return n;
    }
};

struct View {
    platform::RichTextBox box;
    explicit View(const Model& m, void (*show)(platform::RichTextBox&, const Model&) = ShowInputAndResults)
    {
        platform::Context::instance().setDecimalSeparator(',');
        show(box, m);
    }
    QStringList lines() const { return box.Text().split(QLatin1Char('\n')); }
    bool select(const QString& t, int from = 0)
    {
        const int at = box.Text().indexOf(t, from);
        if (at < 0)
            return false;
        box.setSelStart(at);
        box.setSelLength(int(t.size()));
        return true;
    }
};

} // namespace

// The hand values of the IPE 200 beam (published section: h 200, b 100,
// tw 5.6, tf 8.5, r 12 mm; Iz 142.4 cm^4, It 6.98 cm^4, Iw 12990 cm^6):
//   σR,d = 240 / 11 = 21.82, τR,d = 240 / (√3 · 11) = 12.60, σV,Rd = 1.1 σR,d = 24.00 kN/cm²
//   qd = 1.35 (2 + 0.2236) + 1.5 · 3 = 7.502 kN/m, max Md = qd · 25 / 8 = 23.44 kNm
//   ησ = 2344 / 194.3 / 21.82 = 0.55 at max.M
//   ζ = 1.12 (uniform load), Nki = π² E Iz / (c² γM) = 107.3 kN over c = 500 cm,
//   c² = (Iw + 0.039 c² It) / Iz = 569.1 cm², zp = -10 cm (top flange):
//   MKi,y,d = ζ Nki (√(c² + 0.25 zp²) + 0.5 zp) = 1.12 · 107.3 · 19.37 = 2329 kNcm = 23.29 kNm
//   λM = √(4813.9 / 2329) = 1.44, κM = (1 / (1 + λM^5))^0.4 = 0.455, n = 2.5
//   η = 23.44 / (0.455 · 48.14) = 1.069, shown 1,07 !!
//   flange: vorh b/t = (100 - 5.6 - 24) / 2 / 8.5 = 4.14; σ = 12.07 kN/cm²,
//   grenz b/t = 305 √(0.43 / (1.1 · 120.7)) = 17.36
//   deflection: 5 · 0.05224 · 500^4 / (384 · 21000 · 1943.17) = 1.0417 cm, L / f = 479.97
TEST(SteelDesignPrint, Ipe200Chapter)
{
    Model m = ipe200();
    m.FireProtection = 2;
    Print t(std::move(m));
    PrintDesignBasis(t.p);

    for (const char* s : {"Bemessung: ", "Profil: IPE 200", "Profilart =", " - Profil", "S235", "21000,00 kN/cm²",
                          "240,00 N/mm²", "1,10 [-]", "Iy = ", "1943,17 cm^4", "M,pl,y,Rd = ", "4813,93 kNcm",
                          "Iw = ", "12988,09 cm^6", "izg = ", "2,52 cm", "Walzprofil",
                          "Nachweis elastisch - elastisch (DIN 18800)", "*pl wird nicht angesetzt",
                          "V,Rd wird wg. örtlicher Plastifizierung um 10% erhöht", ",Rd = 21,82 kN/cm²",
                          ",Rd = 12,60 kN/cm²", "V,Rd = 24,00 kN/cm²", "Felder:  (c = Abstand Halterungen)",
                          "Druckgurt ist an den Lagern gehalten", "Lastangriff an Trägeroberkante",
                          "MKi,y,d wird immer nach genauer Formel ermittelt (auch bei h <= 600 mm)",
                          "wird vom Programm ermittelt",
                          "Flansch: grenz(b/t) = 17,36 >= vorh(b/t) = 4,14 --> kein Beulnachweis nach DIN 18800, "
                          "Teil 3 erforderlich!",
                          "L / 479,97", "F30 --> Träger mit zugelassenem Brandschutzsystem in F30 verkleiden oder mit "
                                        "zugelassener Brandschutzbeschichtung versehen!"})
        EXPECT_NE(t.text(QString::fromUtf8(s)), nullptr) << s;
    EXPECT_EQ(t.text(QStringLiteral("Korrosionsschutz:")), nullptr);
    EXPECT_EQ(t.text(QStringLiteral("Kragarme:")), nullptr);

    // The max.M row: ησ 0,55 at x 132.
    const RecordedPrimitive* maxM = t.text(QStringLiteral("max.M"));
    ASSERT_NE(maxM, nullptr);
    const RecordedPrimitive* etaSigma = t.textAt(132, maxM->p1.y());
    ASSERT_NE(etaSigma, nullptr);
    EXPECT_EQ(etaSigma->text, QStringLiteral("0,55"));

    // The buckling row of span 1.
    const RecordedPrimitive* ja = t.text(QStringLiteral("  ja"));
    ASSERT_NE(ja, nullptr);
    const double y = ja->p1.y();
    const std::pair<double, const char*> row[] = {{97, "1,12"},  {112, "23,29"}, {132, "1,44"},
                                                  {147, "0,46"}, {162, "2,50"},  {177, "1,07 !!"}};
    for (const auto& [x, want] : row) {
        const RecordedPrimitive* r = t.textAt(x, y);
        ASSERT_NE(r, nullptr) << want;
        EXPECT_EQ(r->text, QString::fromUtf8(want));
        EXPECT_EQ(r->font.bold, x == 177) << want;
    }

    // The profile box frames the profile text, 7 mm under the heading.
    const RecordedPrimitive* heading = t.text(QStringLiteral("Bemessung: "));
    bool framed = false;
    for (const auto& r : t.c.primitives())
        framed = framed || (r.kind == Kind::Box && std::abs(r.p1.x() - 20) < 1e-6
                            && std::abs(r.p1.y() - (heading->p1.y() + 7)) < 1e-6);
    EXPECT_TRUE(framed);
}

TEST(SteelDesignView, Ipe200Report)
{
    Model m = ipe200();
    m.suite.project.ProjectName = common::Cell(QStringLiteral("Halle"));
    m.RemarkBoxLines(2) = QStringLiteral("Dach");
    View v(m);
    EXPECT_EQ(v.box.SelStart(), 0) << "caret back at the start";
    const QStringList lines = v.lines();
    for (const char* s : {"Eingabedaten und Ergebnisse :",
                          "Steelva nach DIN 18800",
                          "Projekt :\tHalle",
                          "Dach",
                          "Profil: IPE 200",
                          "Profilart = I - Profil",
                          "Material = S235",
                          "gM = 1,10 [-]",
                          "Iy = 1943,17 cm^4",
                          "M,pl,y,Rd = 4813,93 kNcm",
                          "Iw = 12988,09 cm^6",
                          "izg = 2,52 cm",
                          "--> Walzprofil",
                          "--> Nachweis elastisch - elastisch (DIN 18800)",
                          "--> a*pl wird nicht angesetzt",
                          "--> Druckgurt ist an den Lagern gehalten",
                          "--> z wird vom Programm ermittelt",
                          "Keine Brandschutzanforderung für den Träger vorgesehen!",
                          "Flansch: grenz(b/t) = 17,36 >= vorh(b/t) = 4,14 --> kein Beulnachweis nach DIN 18800, "
                          "Teil 3 erforderlich!",
                          "1\t\t\t1,04\t\t\tL / 479,97"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(s)) || v.box.Text().contains(QString::fromUtf8(s))) << s;
    // Empty remark lines leave no lines behind.
    EXPECT_TRUE(v.box.Text().contains(QStringLiteral("Datum :\t\n\nDach\n\n\nSystemwerte :")));

    // The buckling row on stops four characters apart, each value at the
    // first stop one character behind its column's widest cell: vorh.c at
    // 24, " ja" at 36, ζ at 48, MKi,y,d at 56, λM 72, κM 80, n 88, η 96; η bold.
    const QString bdk = QStringLiteral("1\t\t\t");
    bool found = false;
    for (const QString& l : lines)
        if (l.contains(QStringLiteral("500,0\t\t ja\t\t\t1,12\t23,29\t\t\t1,44\t0,46\t2,50\t1,07 !!"))
            && l.startsWith(bdk))
            found = true;
    EXPECT_TRUE(found);
    ASSERT_TRUE(v.select(QStringLiteral("1,07 !!")));
    EXPECT_TRUE(v.box.SelBold());
    // The stress row of max.M: σo, σu, τ, σV, then ησ 0,55.
    bool maxM = false;
    for (const QString& l : lines)
        maxM = maxM
            || (l.startsWith(QStringLiteral(" \t\t\tmax.M\t"))
                && l.split(QLatin1Char('\t'), Qt::SkipEmptyParts).value(6) == QStringLiteral("0,55"));
    EXPECT_TRUE(maxM);

    ASSERT_TRUE(v.select(QStringLiteral("Eingabedaten und Ergebnisse :")));
    EXPECT_EQ(v.box.SelFontSize(), 14);
    EXPECT_TRUE(v.box.SelBold());
    EXPECT_EQ(v.box.SelColor(), platform::QBColor(1));
    ASSERT_TRUE(v.select(QStringLiteral("Steelva nach DIN 18800")));
    EXPECT_EQ(v.box.SelFontSize(), 10);
    EXPECT_EQ(v.box.SelColor(), platform::QBColor(0));
    ASSERT_TRUE(v.select(QStringLiteral("z "), v.box.Text().indexOf(QStringLiteral("--> Lastangriff"))));
    EXPECT_EQ(v.box.SelFontName(), QStringLiteral("Symbol"));

    // No position remarks: the fire chapter, then seven line feeds.
    EXPECT_TRUE(v.box.Text().endsWith(QStringLiteral("vorgesehen!\n\n") + QString(7, QLatin1Char('\n'))));
}

// Marks compare the unrounded value; the figure is rounded, a failing one too.
TEST(SteelDesignReport, UtilisationMarks)
{
    platform::Context::instance().setDecimalSeparator(',');
    struct Case {
        double eta;
        const char* mark;
        bool accidental;
        const char* text;
        bool bold;
    };
    const Case cases[] = {{1.0, "!!", false, "1,00", false},   {1.004, "!!", false, "1,00!!", true},
                          {0.5, "!!", true, "0,50 a)", false}, {1.2, "!!", true, "1,20!! a)", true},
                          {1.001, " !!", false, "1,00 !!", true}};
    for (const Case& c : cases) {
        const MarkedValue v = markedUtilisation(c.eta, c.mark, c.accidental);
        EXPECT_EQ(v.text, QString::fromUtf8(c.text)) << c.eta;
        EXPECT_EQ(v.bold, c.bold) << c.eta;
    }
}

// "*)" where σV need not be checked, " a)" on every ηmax cell while the
// accidental combination governs, and the missing left cantilever.
TEST(SteelDesignPrint, StressMarksAndCantilevers)
{
    Model m = filled(1, 0, 2);
    m.Design.StressSummaryTable(7, 1, 3) = 1000000;
    m.SnowExceptional23 = -1;
    m.Results.AccidentalShearGoverns = true;
    Print t(m);
    PrintStressChecks(t.p);
    EXPECT_NE(t.text(QStringLiteral("Spannungsnachweise: (elastisch - elastisch) - je Träger        a) = außergew. LFK "
                                    "massgebend")),
              nullptr);
    const RecordedPrimitive* links = t.text(QStringLiteral("links"));
    ASSERT_NE(links, nullptr);
    const RecordedPrimitive* star = t.textAt(162, links->p1.y());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->text, QStringLiteral("*)"));
    EXPECT_FALSE(star->font.bold);
    EXPECT_EQ(t.count(QStringLiteral("0,50 a)")), 4); // three span rows and the right cantilever
    const RecordedPrimitive* none = t.text(QStringLiteral("links kein Kragarm"));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(t.textAt(72, none->p1.y()), nullptr);
    EXPECT_NE(t.text(QStringLiteral("rechts")), nullptr);

    View v(m, ShowStressChecks);
    // Stops four characters apart: "links" at 12, the stresses at 20, 28, 36
    // and 44, the ratios at 52, 64, 76 and 88 (their captions' Greek letters
    // taken as up to two characters); the cantilever's values in the same
    // columns, the missing one named on its own line.
    EXPECT_TRUE(v.box.Text().contains(
        QStringLiteral("\n1\t\t\tlinks\t1,00\t1,00\t1,00\t1,00\t0,50\t\t0,50\t\t*)\t\t\t0,50 a)\n")));
    EXPECT_TRUE(v.lines().contains(QStringLiteral("links kein Kragarm")));
    EXPECT_TRUE(v.box.Text().contains(QStringLiteral("\nrechts\t\t\t\t1,00\t1,00\t")));
}

// A chapter at 240 mm or lower starts a new page; rows at 260 mm go on
// under the continuation title without a repeated header.
TEST(SteelDesignPrint, StressTablePageBreaks)
{
    {
        Print t(filled(2));
        t.p.PrintY = 245;
        PrintStressChecks(t.p);
        const RecordedPrimitive* h = t.text(QStringLiteral("Spannungsnachweise: (elastisch - elastisch) - je Träger"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, 2);
        EXPECT_NEAR(h->p1.y(), 30, 1e-6);
    }
    Print t(filled(12));
    t.p.PrintY = 235;
    PrintStressChecks(t.p);
    const RecordedPrimitive* more = t.text(QStringLiteral("Fortsetzung Spannungsnachweise Felder:"));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->page, 2);
    EXPECT_NEAR(more->p1.x(), 20, 1e-6);
    EXPECT_NEAR(more->p1.y(), 30, 1e-6);
    EXPECT_EQ(t.count(QStringLiteral("Feld Nr.")), 1);
    EXPECT_NE(t.text(QStringLiteral("12")), nullptr);
    double lowest = 0;
    for (const auto& r : t.c.primitives())
        if (r.kind == Kind::Text && r.page == 1 && r.text == QLatin1String("max.M"))
            lowest = std::max(lowest, r.p1.y());
    EXPECT_LT(lowest, 260 + 6);
}

// The elastic-plastic tables: resistances in kNm, marks without blank.
TEST(SteelDesignPrint, PlasticTable)
{
    Model m = filled(1);
    m.StressMethod = 2;
    m.Section.PlasticMomentY = 28800;
    m.Section.PlasticShearZ = 150;
    m.Design.PlasticCheckTable(3, 3, 3) = 1.02;
    Print t(m);
    PrintStressChecks(t.p);
    EXPECT_NE(t.text(QStringLiteral("M,pl,y,Rd = 288,00 kNm")), nullptr);
    EXPECT_NE(t.text(QStringLiteral("V,pl,z,Rd = 150,00 kN")), nullptr);
    const RecordedPrimitive* hot = t.text(QStringLiteral("1,02!!"));
    ASSERT_NE(hot, nullptr);
    EXPECT_TRUE(hot->font.bold);
    EXPECT_NEAR(hot->p1.x(), 112, 1e-6);

    m.ProfileRotated = -1;
    m.Section.PlasticShearY = 80;
    View v(m, ShowStressChecks);
    EXPECT_TRUE(v.box.Text().contains(QStringLiteral("V,pl,y,Rd = 80,00 kN   (Profil 90° gedreht)")));
    // "max.M" at 12, |Md| at 20, |Vd| at 32, the ratios at 44, 56 and 68.
    EXPECT_TRUE(v.box.Text().contains(QStringLiteral("\n \t\t\tmax.M\t10,00\t\t10,00\t\t1,02!!\t\t0,50\t\t0,50\n")));
}

// Without a section the stress chapter is its heading and the note; without
// the profile's own Mpl,y and buckling values the note stands for both
// buckling tables.
TEST(SteelDesignPrint, NotPossibleNotes)
{
    Model m = filled(1, 1.5);
    m.Design.DesignPossible = false;
    m.Design.LtbValuesPossible = m.Design.LtbPossible = false;
    const QString note = QString::fromUtf8(CheckNotPossibleText);
    Print t(m);
    t.p.PrintY = t.p.ChapterY = 50;
    PrintStressChecks(t.p);
    PrintLateralBucklingTable(t.p);
    EXPECT_EQ(t.count(note), 2);
    EXPECT_EQ(t.text(QStringLiteral("Stelle")), nullptr);
    EXPECT_EQ(t.text(QStringLiteral("BDK erf.?")), nullptr);
    EXPECT_EQ(t.text(QStringLiteral("Kragarm")), nullptr);
    const View s(m, ShowStressChecks), b(m, ShowLateralBucklingTable);
    EXPECT_EQ(s.box.Text().count(note) + b.box.Text().count(note), 2);
    EXPECT_FALSE(s.box.Text().contains(QStringLiteral("Stelle")));
    EXPECT_FALSE(b.box.Text().contains(QStringLiteral("BDK erf.?")));
}

// An own I row without the tension modulus: Wyo 500 cm³, Wyu 0, Avz 10 cm²;
// qd = 1.5 · 40/3 = 20 kN/m over 5 m, no self weight. By hand: max M = 20 ·
// 5² / 8 = 62.5 kNm, σo = −6250 / 500 = −12.50 kN/cm²; V = 20 · 5 / 2 = 50 kN
// at the ends, τ = 50 / 10 = 5.00 kN/cm²; σR,d = 240 / 11 = 21.82, τR,d =
// 21.82 / √3 = 12.60, ητ = 5.00 / 12.60 = 0.40. σu, σV, ησ, ησV and ηmax
// cannot be formed.
TEST(SteelDesignPrint, StressCellsThatCouldNotBeFormed)
{
    Model m = test::ipe200();
    m.ProfileSeries = OwnProfileSeries;
    m.Section.ProfileKind = 1;
    m.Section.SectionWyo = 500;
    m.Section.SectionWyu = 0;
    m.Section.ShearAreaVz = 10;
    m.SelfWeightOn = 0;
    m.BeamLoadG = 0;
    m.BeamLoadQ = 40.0 / 3;
    m.SteelLocalPlasticity = false;
    m.Results.LoadCases = BuildLoadCases(m);
    ASSERT_TRUE(AnalyseBeam(m));
    DesignSteelBeam(m);
    ASSERT_TRUE(m.Design.DesignPossible);

    const QString footnote = QStringLiteral("n.m. = ") + QString::fromUtf8(CheckNotPossibleText);
    Print t(m);
    t.p.PrintY = t.p.ChapterY = 50;
    PrintStressChecks(t.p);
    EXPECT_EQ(t.text(QString::fromUtf8(CheckNotPossibleText)), nullptr);
    EXPECT_NE(t.text(footnote), nullptr);
    EXPECT_EQ(t.count(QStringLiteral(",Rd = 21,82 kN/cm²")), 1);
    EXPECT_EQ(t.count(QStringLiteral(",Rd = 12,60 kN/cm²")), 1);
    EXPECT_EQ(t.count(QStringLiteral("V,Rd = 21,82 kN/cm²")), 1);
    const RecordedPrimitive* links = t.text(QStringLiteral("links"));
    const RecordedPrimitive* rechts = t.text(QStringLiteral("rechts"));
    const RecordedPrimitive* maxM = t.text(QStringLiteral("max.M"));
    ASSERT_TRUE(links && rechts && maxM);
    const struct {
        const RecordedPrimitive* row;
        double x;
        const char* text;
    } cells[] = {{links, 87, "n.m."},   {links, 102, "5,00"},  {links, 117, "n.m."},   {links, 132, "n.m."},
                 {links, 147, "0,40"},  {links, 162, "n.m."},  {links, 177, "n.m."},   {rechts, 102, "5,00"},
                 {rechts, 147, "0,40"}, {maxM, 72, "-12,50"},  {maxM, 87, "n.m."},     {maxM, 147, "0,00"},
                 {maxM, 177, "n.m."}};
    for (const auto& k : cells) {
        const RecordedPrimitive* r = t.textAt(k.x, k.row->p1.y());
        ASSERT_NE(r, nullptr) << k.x;
        EXPECT_EQ(r->text, QString::fromUtf8(k.text)) << k.row->text.toStdString() << " " << k.x;
        EXPECT_FALSE(r->font.bold) << k.x;
    }

    View v(m, ShowStressChecks);
    EXPECT_TRUE(v.lines().contains(footnote));
    const auto row = [&v](const char* place) {
        for (const QString& l : v.lines())
            if (l.contains(QString::fromLatin1(place)) && !l.contains(QStringLiteral("Stelle")))
                return l.split(QLatin1Char('\t'), Qt::SkipEmptyParts).mid(2);
        return QStringList();
    };
    EXPECT_EQ(row("max.M"), QStringList({"-12,50", "n.m.", "0,00", "n.m.", "n.m.", "0,00", "n.m.", "n.m."}));
    EXPECT_EQ(row("rechts").mid(1), QStringList({"n.m.", "5,00", "n.m.", "n.m.", "0,40", "n.m.", "n.m."}));

    // Both moduli and no shear area: σu = 6250 / 500 = 12.50 and ησ = 12.50 /
    // 21.82 = 0.57 stand, τ, σV, ητ, ησV and ηmax cannot be formed.
    m.Section.SectionWyu = 500;
    m.Section.ShearAreaVz = 0;
    DesignSteelBeam(m);
    Print both(m);
    both.p.PrintY = both.p.ChapterY = 50;
    PrintStressChecks(both.p);
    const RecordedPrimitive* middle = both.text(QStringLiteral("max.M"));
    ASSERT_NE(middle, nullptr);
    for (const auto& [x, text] : {std::pair{87.0, "12,50"}, std::pair{102.0, "n.m."}, std::pair{132.0, "0,57"},
                                  std::pair{147.0, "n.m."}, std::pair{177.0, "n.m."}}) {
        const RecordedPrimitive* r = both.textAt(x, middle->p1.y());
        ASSERT_NE(r, nullptr) << x;
        EXPECT_EQ(r->text, QString::fromUtf8(text)) << x;
    }
}

// Mpl,y at hand but no required member checkable: the tables stand, the
// member that needs the check reads "nicht möglich". Two spans with Mpl,y
// 10000 kNcm, iz,g 3.0 cm, λa = π √(210000 / 240) = 92.93, ζ 1.12, kc 0.94,
// restraint at the supports: span 1, c 200 cm, M 5 kNm: zul c = 0.5 · 10000
// / 500 · 3.0 · 92.93 / 0.94 = 2965.8 ≥ 200, " nein"; span 2, c 600 cm, M
// 60 kNm: zul c = 2965.8 / 12 = 247.2 < 600, "ja", but Iz 0 gives MKi 0.
TEST(SteelDesignPrint, BucklingTableWithoutAnyCheckableMember)
{
    Model m = filled(2);
    DesignResults& d = m.Design;
    d.LtbPossible = false;
    const double lambdaA = std::numbers::pi * std::sqrt(210000.0 / 240);
    const double zul1 = 0.5 * 10000 / 500 * 3.0 * lambdaA / 0.94, zul2 = 0.5 * 10000 / 6000 * 3.0 * lambdaA / 0.94;
    EXPECT_NEAR(zul1, 2965.8, 0.05);
    d.LtbRequired(3) = 0;
    d.LtbPermittedSpacing(3) = zul1;
    d.LtbActualSpacing(3) = 200;
    d.LtbPermittedSpacing(4) = zul2;
    d.LtbActualSpacing(4) = 600;
    d.LtbZeta(4) = 1.12;
    d.LtbCriticalMoment(4) = d.LtbSlenderness(4) = d.LtbReductionFactor(4) = d.LtbUtilization(4) = 0;
    d.LtbBeamFactorN(4) = 2.5;
    d.LtbUnchecked.redim(common::Bounds{1, 4});
    d.LtbUnchecked(4) = 1;
    Print t(m);
    t.p.PrintY = t.p.ChapterY = 50;
    PrintLateralBucklingTable(t.p);
    EXPECT_EQ(t.text(QString::fromUtf8(CheckNotPossibleText)), nullptr);
    const RecordedPrimitive* nein = t.text(QStringLiteral(" nein"));
    const RecordedPrimitive* ja = t.text(QStringLiteral("  ja"));
    ASSERT_TRUE(nein && ja);
    const struct {
        const RecordedPrimitive* row;
        double x;
        const char* text;
    } cells[] = {{nein, 42, "2965,8"}, {nein, 62, "200,0"}, {nein, 177, "--"},  {ja, 42, "247,2"},
                 {ja, 62, "600,0"},    {ja, 97, "1,12"},    {ja, 132, "--"},    {ja, 147, "--"},
                 {ja, 162, "2,50"},    {ja, 177, "nicht möglich"}};
    for (const auto& k : cells) {
        const RecordedPrimitive* r = t.textAt(k.x, k.row->p1.y());
        ASSERT_NE(r, nullptr) << k.x;
        EXPECT_EQ(r->text, QString::fromUtf8(k.text)) << k.x;
    }
    View v(m, ShowLateralBucklingTable);
    EXPECT_FALSE(v.box.Text().contains(QString::fromUtf8(CheckNotPossibleText)));
    const auto row = [&v](const char* start) {
        for (const QString& l : v.lines())
            if (l.startsWith(QString::fromUtf8(start)))
                return l.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        return QStringList();
    };
    EXPECT_EQ(row("1\t"), QStringList({"1", "2965,8", "200,0", " nein", "--", "--", "--", "--", "--", "--"}));
    EXPECT_EQ(row("2\t"),
              QStringList({"2", "247,2", "600,0", " ja", "1,12", "0,00", "--", "--", "2,50", "nicht möglich"}));
}

// A span without a required buckling check shows " nein" and "--".
TEST(SteelDesignPrint, BucklingRowNotRequired)
{
    Model m = filled(2);
    m.Design.LtbRequired(4) = 0;
    Print t(m);
    t.p.PrintY = 50;
    t.p.ChapterY = 50;
    PrintLateralBucklingTable(t.p);
    const RecordedPrimitive* nein = t.text(QStringLiteral(" nein"));
    ASSERT_NE(nein, nullptr);
    for (double x : {97, 112, 132, 147, 162, 177}) {
        const RecordedPrimitive* r = t.textAt(x, nein->p1.y());
        ASSERT_NE(r, nullptr) << x;
        EXPECT_EQ(r->text, QStringLiteral("--"));
    }
    View v(m, ShowLateralBucklingTable);
    // Columns at 12, 24, 36, 48 (ζ), 56, 72, 80, 88, 96.
    EXPECT_TRUE(
        v.lines().contains(QStringLiteral("2\t\t\t0,8\t\t\t0,8\t\t\t nein\t\t--\t\t--\t\t\t\t--\t\t--\t\t--\t\t--")));
    EXPECT_TRUE(
        v.lines().contains(QStringLiteral("1\t\t\t0,8\t\t\t0,8\t\t\t ja\t\t\t0,80\t0,80\t\t\t0,80\t0,80\t0,80\t0,80")));
}

// A member whose check could not be made reads "nicht möglich" in place of
// its η, λM and κM "--"; the span keeps its row (values worked by hand in
// BucklingMemberWithoutCriticalMomentGoesUnchecked: MKi 26,98, λM 1,34,
// κM 0,52, n 2,50, η 0,91).
TEST(SteelDesignPrint, BucklingMemberThatCannotBeChecked)
{
    const Model m = test::ownRowWithoutTorsion();
    Print t(m);
    t.p.PrintY = 50;
    t.p.ChapterY = 50;
    PrintLateralBucklingTable(t.p);
    EXPECT_EQ(t.text(QString::fromUtf8(CheckNotPossibleText)), nullptr);
    const RecordedPrimitive* ja = t.text(QStringLiteral("  ja"));
    ASSERT_NE(ja, nullptr);
    const RecordedPrimitive* links = t.text(QStringLiteral("links"));
    ASSERT_NE(links, nullptr);
    const struct {
        const RecordedPrimitive* row;
        double x;
        const char* text;
    } cells[] = {{ja, 97, "1,00"},
                 {ja, 112, "26,98"},
                 {ja, 132, "1,34"},
                 {ja, 147, "0,52"},
                 {ja, 162, "2,50"},
                 {ja, 177, "0,91"},
                 {links, 42, "0,00"},
                 {links, 72, "--"},
                 {links, 92, "--"},
                 {links, 112, "2,50"},
                 {links, 132, "nicht möglich"}};
    for (const auto& k : cells) {
        const RecordedPrimitive* r = t.textAt(k.x, k.row->p1.y());
        ASSERT_NE(r, nullptr) << k.x;
        EXPECT_EQ(r->text, QString::fromUtf8(k.text)) << k.x;
        EXPECT_FALSE(r->font.bold) << k.x;
    }
    View v(m, ShowLateralBucklingTable);
    EXPECT_FALSE(v.box.Text().contains(QString::fromUtf8(CheckNotPossibleText)));
    const QStringList lines = v.lines();
    const auto row = [&lines](const char* start) {
        for (const QString& l : lines)
            if (l.startsWith(QString::fromUtf8(start)))
                return l.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        return QStringList();
    };
    EXPECT_EQ(row("1\t"), QStringList({"1", "250,5", "500,0", " ja", "1,00", "26,98", "1,34", "0,52", "2,50", "0,91"}));
    EXPECT_EQ(row("links"), QStringList({"links", "0,00", "--", "--", "2,50", "nicht möglich"}));
}

// The design basis by profile: the kind, the values listed, the buckling
// conclusion in place of the table, and the b/t chapter.
TEST(SteelDesignPrint, ProfileCases)
{
    struct Case {
        const char* name;
        std::function<void(Model&)> set;
        std::vector<const char*> present, absent;
    };
    const Case cases[] = {
        {"two girders, turned",
         [](Model& m) {
             m.GirderCount = 2;
             m.ProfileRotated = -1;
         },
         {"Profil: 2 x HEB 300 (90° gedreht)",
          "-> Nachweis für Biegedrillknicken kann entfallen (Profil um 90° gedreht - Biegung um z-Achse)!"},
         {"Felder:  (c = Abstand Halterungen)"}},
        {"equal angle",
         [](Model& m) { m.ProfileSeries = 12; },
         {"L - Profil (gleichwinklig)", "-> Für das gewählte Profil wird kein Nachweis für Biegedrillknicken geführt!",
          "-> Evtl. muss noch ein separater Nachweis geführt werden!"},
         {"M,pl,y,Rd = ", "Iw = ", "Nachweis b/t: (Nachweis Beulsicherheit nach DIN 18800)"}},
        {"own square tube",
         [](Model& m) {
             m.ProfileSeries = OwnProfileSeries;
             m.ProfileKind = 4;
         },
         {"Quadratrohr", "Iw = ", "izg = ",
          "-> Für das gewählte Profil muss kein Nachweis für Biegedrillknicken geführt werden (Hohlprofil)!"},
         {"Nachweis b/t: (Nachweis Beulsicherheit nach DIN 18800)", "Felder:  (c = Abstand Halterungen)"}},
        {"square hollow section",
         [](Model& m) { m.ProfileSeries = 17; },
         {"M,pl,y,Rd = ", "Nachweis b/t: (Nachweis Beulsicherheit nach DIN 18800)",
          "-> Für das gewählte Profil muss kein Nachweis für Biegedrillknicken geführt werden (Hohlprofil)!"},
         {"Iw = "}},
        {"spacing 0",
         [](Model& m) {
             m.CompressionFlangeRestraint = 3;
             m.RestraintSpacing = 0;
         },
         {"Druckgurt ist im Abstand von max. 0,00 m gehalten",
          "-> Druckgurt ist kontinuierlich gehalten, d.h. Nachweis für Biegedrillknicken kann entfallen!"},
         {"Felder:  (c = Abstand Halterungen)"}},
        {"plastic method",
         [](Model& m) { m.StressMethod = 2; },
         {"Nachweis elastisch - plastisch (DIN 18800)"},
         {"*pl wird nicht angesetzt", "V,Rd wird wg. örtlicher Plastifizierung um 10% erhöht",
          "bei Winkel-Profilen werden die Längsspannungen um 30% erhöht (in Werten bereits berücksichtigt)"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = filled(1);
        k.set(m);
        Print t(m);
        PrintDesignBasis(t.p);
        View v(m, ShowDesignBasis);
        for (const char* s : k.present) {
            EXPECT_NE(t.text(QString::fromUtf8(s)), nullptr) << s;
            QString shown = QString::fromUtf8(s);
            if (shown.startsWith(QLatin1String("-> ")))
                shown.prepend(QLatin1Char('-'));
            EXPECT_TRUE(v.box.Text().contains(shown)) << s;
        }
        for (const char* s : k.absent) {
            EXPECT_EQ(t.text(QString::fromUtf8(s)), nullptr) << s;
            EXPECT_FALSE(v.box.Text().contains(QString::fromUtf8(s))) << s;
        }
    }
}

// The IPE 200 beam whose one load row is 0 and without self weight: the
// elastic design finds no normal stress, so no plate is compressed and
// neither needs the buckling check. The actual values by hand: flange
// (100 - 5.6 - 24) / 2 / 8.5 = 4.14, web (200 - 2 · 8.5 - 2 · 12) / 5.6 =
// 28.39; there is no limit to print.
TEST(SteelDesignReport, WidthToThicknessWithoutNormalStress)
{
    Model m = test::ipe200();
    m.BeamLoadG = m.BeamLoadQ = 0;
    m.SelfWeightOn = 0;
    m.LoadCount = 1;
    m.LoadTable.redim(common::Bounds{1, 1}, common::Bounds{1, 10});
    m.LoadTable(1, 1) = 1; // span 1, uniform, nothing on it
    m.LoadTable(1, 2) = 1;
    m.LoadTable(1, 9) = 1;
    m.LoadTable(1, 10) = 1;
    m.Results.LoadCases = BuildLoadCases(m);
    ASSERT_TRUE(AnalyseBeam(m));
    DesignSteelBeam(m);
    ASSERT_EQ(m.Design.MaxAbsNormalStress, 0);

    const QString flange
        = QStringLiteral("Flansch: vorh(b/t) = 4,14 --> kein Beulnachweis nach DIN 18800, Teil 3 erforderlich!");
    const QString web
        = QStringLiteral("Steg: vorh(b/t) = 28,39 --> kein Beulnachweis nach DIN 18800, Teil 3 erforderlich!");
    Print t(m);
    t.p.PrintY = t.p.ChapterY = 50;
    PrintWidthThicknessCheck(t.p);
    const RecordedPrimitive* f = t.text(flange);
    const RecordedPrimitive* w = t.text(web);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->p1.y() - f->p1.y(), 5, 1e-6);
    EXPECT_EQ(t.count(QString::fromUtf8(CheckNotPossibleText)), 0);

    View v(m, ShowWidthThicknessCheck);
    EXPECT_TRUE(v.lines().contains(flange));
    EXPECT_TRUE(v.lines().contains(web));
    EXPECT_FALSE(v.box.Text().contains(QStringLiteral("grenz(b/t)")));
}

// The loaded IPE 200 beam whose row lacks the moduli (as a hand-edited table
// row without them): no stress is formed, so the elastic limits are not
// either, and the chapter must not say that no buckling check is needed.
TEST(SteelDesignReport, WidthToThicknessWithoutStresses)
{
    Model m = test::ipe200();
    m.Section.SectionWyo = m.Section.SectionWyu = 0;
    m.Results.LoadCases = BuildLoadCases(m);
    ASSERT_TRUE(AnalyseBeam(m));
    DesignSteelBeam(m);
    ASSERT_FALSE(m.Design.StressesPossible);

    const QString note = QString::fromUtf8(CheckNotPossibleText);
    Print t(m);
    t.p.PrintY = t.p.ChapterY = 50;
    PrintWidthThicknessCheck(t.p);
    EXPECT_EQ(t.count(note), 1);
    for (const auto& r : t.c.primitives())
        EXPECT_FALSE(r.kind == Kind::Text && r.text.contains(QStringLiteral("vorh(b/t)"))) << r.text.toStdString();
    EXPECT_NEAR(t.p.PrintY, 50 + 6 + 5 + 10, 1e-6);

    View v(m, ShowWidthThicknessCheck);
    EXPECT_TRUE(v.lines().contains(note));
    EXPECT_FALSE(v.box.Text().contains(QStringLiteral("Beulnachweis nach")));
}

// Only a right cantilever: both rows, the left one without values.
TEST(SteelDesignPrint, DeflectionsAndProtection)
{
    Model m = filled(1, 0, 1.5);
    m.FireProtection = 4;
    m.CorrosionProtectionNote = -1;
    Print t(m);
    PrintDeflections(t.p);
    PrintFireAndCorrosionProtection(t.p);
    const RecordedPrimitive* none = t.text(QStringLiteral("links kein Kragarm"));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(t.textAt(62, none->p1.y()), nullptr);
    const RecordedPrimitive* right = t.text(QStringLiteral("rechts"));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(t.textAt(92, right->p1.y())->text, QStringLiteral("L / 400,00"));
    EXPECT_NE(t.text(QStringLiteral("F90 --> Träger mit zugelassenem Brandschutzsystem in F90 verkleiden!")), nullptr);
    EXPECT_NE(t.text(QStringLiteral("Korrosionsschutz:")), nullptr);

    View v(m, ShowDeflections);
    // Spans and cantilevers on the same columns: 12 and 28 (a value that
    // ends on a stop goes on to the next one).
    EXPECT_TRUE(v.lines().contains(QStringLiteral("links kein Kragarm")));
    EXPECT_TRUE(v.lines().contains(QStringLiteral("rechts\t\t1,00\t\t\tL / 400,00")));

    Model plain = filled(1);
    View w(plain, ShowDeflections);
    EXPECT_FALSE(w.box.Text().contains(QStringLiteral("Kragarme:")));
}

// Another material names the standard as followed only; the position
// remarks close the report after two line feeds, then five.
TEST(SteelDesignView, OtherMaterialAndPositionRemarks)
{
    Model m = filled(1);
    m.SteelGrade = 3;
    m.OtherMaterialName = QStringLiteral("Aluminium ");
    m.ElasticModulus = 7000;
    m.YieldStrength = 160;
    m.RemarkLineCount = 2;
    m.RemarkLines(1) = QStringLiteral("Anschluss nach Detail 4");
    m.RemarkLines(2) = QString();
    View v(m);
    const QStringList lines = v.lines();
    EXPECT_EQ(lines.value(3), QStringLiteral("Träger nach DIN 18800 (bzw. Anlehnung)"));
    for (const char* s : {"Material = Aluminium ", "E-Modul = 7000,00 kN/cm²", "fyk = 160,00 N/mm²"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(v.box.Text().endsWith(QStringLiteral("vorgesehen!\n\n\n\nAnschluss nach Detail 4\n\n")
                                      + QString(5, QLatin1Char('\n'))));
}

// With local plastification the heading names the raised σV,Rd = 1.1 σR,d,
// whatever ησ the rows have; σR,d = 240 / 11 = 21.82, 1.1 · 21.82 = 24.00
// kN/cm². Without it, σR,d itself.
TEST(SteelDesignReport, ComparisonStressResistanceOfTheOption)
{
    const struct {
        double etaSigma;      // every row
        double etaSigmaFirst; // the left end of span 1
        const char* shown;
    } cases[] = {{0.5, 0.5, "V,Rd = 24,00 kN/cm²"},
                 {0.9, 0.9, "V,Rd = 24,00 kN/cm²"},
                 {0.5, 0.9, "V,Rd = 24,00 kN/cm²"}};
    for (const auto& c : cases) {
        Model m = filled(1);
        m.SteelLocalPlasticity = true;
        auto& t = m.Design.StressSummaryTable;
        for (int mem = t.lbound(3); mem <= t.ubound(3); ++mem)
            for (int p = 1; p <= 3; ++p)
                t(5, p, mem) = c.etaSigma;
        t(5, 1, 1) = c.etaSigmaFirst;
        Print printed(m);
        PrintStressChecks(printed.p);
        EXPECT_NE(printed.text(QString::fromUtf8(c.shown)), nullptr) << c.shown;
        View v(m, ShowStressChecks);
        EXPECT_TRUE(v.box.Text().contains(QString::fromUtf8(c.shown) + QLatin1Char('\n'))) << c.shown;
    }
}

// An own welded I without moduli: no quotient Mpl / (W · fy,d), so both shape
// factors print at their floor 1,00, in the print and in the report.
TEST(SteelDesignPrint, WeldedShapeFactorsWithoutModuli)
{
    Model m = test::ipe200();
    m.ProfileSeries = OwnProfileSeries;
    m.Section.ProfileKind = 1;
    m.WeldedProfile = -1;
    m.ApplyAlphaPlStar = -1;
    m.StressMethod = 1;
    m.Section.SectionWyo = m.Section.SectionWyu = m.Section.SectionWzo = m.Section.SectionWzu = 0;
    m.Results.LoadCases = BuildLoadCases(m);
    ASSERT_TRUE(AnalyseBeam(m));
    DesignSteelBeam(m);
    Print t(m);
    PrintDesignBasis(t.p);
    EXPECT_NE(t.text(QStringLiteral("*pl,y = 1,00 [-],")), nullptr);
    EXPECT_NE(t.text(QStringLiteral("*pl,z = 1,00 [-] (bei Werten für Spannungen bereits berücksichtigt)")), nullptr);
    View v(m);
    EXPECT_TRUE(v.box.Text().contains(QStringLiteral("*pl,y = 1,00 [-],")));
}
