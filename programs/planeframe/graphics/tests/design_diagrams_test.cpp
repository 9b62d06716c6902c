#include "programs/planeframe/graphics/design_diagrams.h"

#include "programs/planeframe/graphics/tests/picture_model.h"

#include "platform/core/colors.h"
#include "platform/core/context.h"

#include <QRectF>

#include <cmath>
#include <functional>
#include <limits>

namespace planeframe::test {
namespace {

using platform::QBColor;

// A 10 m beam from (0, 0) to (10, 0), one section whose material and row 30
// the cases set, and the design store dimensioned for it. Unzoomed on a
// 15015 x 10095 frame: SystemScale 588 / 10 = 58.8, the beam at y 280 from
// x 120 to 708.
struct DesignPicture {
    PictureModel pm;
    Model& m = pm.m;
    DesignState d;
    DesignDiagramView v;
    platform::RecordingCanvas canvas{QSizeF(1001, 673)};

    explicit DesignPicture(double code = 1, double row30 = 0, int method = 1)
    {
        platform::Context::instance().setDecimalSeparator(QChar(','));
        pm.node(0, 0);
        pm.node(10, 0);
        addBars(code, row30, method);
    }

    void addBars(double code, double row30, int method)
    {
        m.CrossSectionTable(1, CsMaterial) = Cell(code);
        m.CrossSectionTable(1, 30) = Cell(row30);
        pm.bar(1, 2);
        m.SteelDesignMethod(1) = Int16(method);
        pm.geometry();
        AllocateResultArrays(m);
        for (int b = 1; b <= m.barCount(); ++b)
            for (int i = 0; i <= ResultPoints; ++i)
                m.BarPointX(i, b) = float(m.BarLength(b).num() * i / ResultPoints);
        AllocateDesignArrays(m, d);
    }

    void draw(int kind)
    {
        canvas.forget();
        Zeichnen55(canvas, m, d, v, kind, 15015, 10095);
    }

    std::vector<RecordedPrimitive> lines(platform::ColorValue colour) const
    {
        std::vector<RecordedPrimitive> out;
        for (const auto& p : canvas.primitives())
            if (p.kind == Kind::Line && p.color == colour)
                out.push_back(p);
        return out;
    }
    std::vector<RecordedPrimitive> texts() const
    {
        std::vector<RecordedPrimitive> out;
        for (const auto& p : canvas.primitives())
            if (p.kind == Kind::Text)
                out.push_back(p);
        return out;
    }
};

template <typename T>
void fillPoints(Array<T, 2>& a, int bar, const std::function<double(int)>& f)
{
    for (int i = 0; i <= ResultPoints; ++i)
        a(bar, i) = T(f(i));
}

TEST(DesignDiagrams, Titles)
{
    const char* expected[] = {
        "",
        "Längsbewehrung As,1 / As,2 [cm²]    (x = zul. Bewehrungsgrad überschritten)",
        "Querkraftbewehrung as,v [cm²/m]    (x = VRd,max überschritten)",
        "Längsspannungen Sigma oben [kN/cm²]",
        "Vergleichsspannungen Sigma,v [kN/cm²]",
        "Schubspannungen Tau [kN/cm²]",
        "Ausnutzung eta Längsspannungen",
        "Ausnutzung eta Vergleichsspannungen",
        "Ausnutzung eta V,pl",
        "Ausnutzung eta M,pl",
        "Ausnutzung eta Interaktion e-p",
        "maximale Ausnutzung",
        "Ausnutzung eta Schubspannungen",
        "Ausnutzung eta Knicknachweis",
        "Längsspannungen Sigma unten [kN/cm²]",
        "Ausnutzung eta N,pl",
        "Ausnutzung b/t für Stege",
        "Ausnutzung b/t für Flansche",
        "",
    };
    DesignPicture p;
    for (int kind = 0; kind <= 18; ++kind) {
        p.draw(kind);
        const auto t = p.texts();
        const QString want = QString::fromUtf8(expected[kind]);
        if (want.isEmpty()) {
            EXPECT_TRUE(t.empty()) << kind;
        } else {
            ASSERT_EQ(t.size(), 1u) << kind;
            EXPECT_EQ(t[0].text, want) << kind;
            EXPECT_EQ(t[0].p1, QPointF(120, 590));
            EXPECT_TRUE(t[0].font.bold && t[0].font.underline);
        }
        // Two node circles whatever the kind.
        int circles = 0;
        for (const auto& pr : p.canvas.primitives())
            circles += pr.kind == Kind::Circle ? 1 : 0;
        EXPECT_EQ(circles, 2) << kind;
    }
}

TEST(DesignDiagrams, FitOfBeamAndOfColumnAfterIt)
{
    DesignPicture p;
    p.draw(0);
    EXPECT_DOUBLE_EQ(p.v.SystemScale, 58.8);
    std::vector<QPointF> centres;
    for (const auto& pr : p.canvas.primitives())
        if (pr.kind == Kind::Circle)
            centres.push_back(pr.p1);
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_NEAR(centres[0].x(), 120, 1e-9);
    EXPECT_NEAR(centres[0].y(), 280, 1e-9);
    EXPECT_NEAR(centres[1].x(), 708, 1e-9);

    // The same view then draws a 5 m column: its x scale cannot be computed
    // and keeps the beam's 58.8, the smaller one against 330 / 5 = 66; the
    // column runs from z (600 - 5 * 58.8) / 2 - 20 = 133 to 427.
    p.m.NodeX(2) = Cell(0.0);
    p.m.NodeZ(2) = Cell(5.0);
    p.draw(0);
    EXPECT_DOUBLE_EQ(p.v.ScaleX, 58.8);
    EXPECT_DOUBLE_EQ(p.v.SystemScale, 58.8);
    centres.clear();
    for (const auto& pr : p.canvas.primitives())
        if (pr.kind == Kind::Circle)
            centres.push_back(pr.p1);
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_NEAR(centres[0].y(), 133, 1e-9);
    EXPECT_NEAR(centres[1].y(), 427, 1e-9);
    EXPECT_NEAR(centres[1].x(), 120, 1e-9);
}

// One qualifying bar per kind with v_i = 2 i / 300 (largest 2 at the end):
// 302 outline lines and 30 hatch lines in the kind's colour, the largest
// ordinate 60 units on the kind's side, the hatch lines at points 8 ... 298.
struct OutlineCase {
    int kind;
    int code;
    double row30;
    int method;
    int colour;
    int side; // +1 below a left-to-right beam
    std::function<void(DesignState&)> fill;
};

TEST(DesignDiagrams, OutlineHatchingAndScalePerKind)
{
    auto ramp = [](int i) { return 2.0 * i / 300; };
    const OutlineCase cases[] = {
        {3, 1, 0, 1, 4, +1,
         [&](DesignState& d) {
             fillPoints(d.StressTop, 1, ramp);
             d.MaxStressTopAll = 2;
         }},
        {14, 6, 0, 1, 12, +1,
         [&](DesignState& d) {
             fillPoints(d.StressBottom, 1, ramp);
             d.MaxStressBottomAll = 2;
         }},
        {5, 42, 5, 1, 9, -1,
         [&](DesignState& d) {
             fillPoints(d.ShearStress, 1, ramp);
             d.MaxTauAll = 2;
         }},
        {4, 42, 21.8, 1, 4, -1,
         [&](DesignState& d) {
             fillPoints(d.EquivalentStress, 1, ramp);
             d.MaxEquivalentStressAll = 2;
         }},
        {6, 6, 0, 0, 4, -1,
         [&](DesignState& d) {
             fillPoints(d.UtilizationStress, 1, ramp);
             d.MaxUtilizationStressAll = 2;
         }},
        {12, 1, 0, 1, 9, -1,
         [&](DesignState& d) {
             fillPoints(d.UtilizationShear, 1, ramp);
             d.MaxUtilizationShearAll = 2;
         }},
        {7, 2, 0, 1, 4, -1,
         [&](DesignState& d) {
             fillPoints(d.UtilizationEquivalent, 1, ramp);
             d.MaxUtilizationEquivalentAll = 2;
         }},
        {11, 42, 3, 1, 4, -1,
         [&](DesignState& d) {
             fillPoints(d.MaxUtilizationPerPoint, 1, ramp);
             d.MaxUtilizationAll = 2;
         }},
        {15, 1, 0, 2, 9, -1,
         [&](DesignState& d) {
             fillPoints(d.UtilizationNpl, 1, ramp);
             d.MaxUtilizationNplAll = 2;
         }},
        {9, 1, 0, 2, 4, -1,
         [&](DesignState& d) {
             fillPoints(d.UtilizationMpl, 1, ramp);
             d.MaxUtilizationMplAll = 2;
         }},
        {8, 3, 0, 2, 9, -1,
         [&](DesignState& d) {
             fillPoints(d.UtilizationVpl, 1, ramp);
             d.MaxUtilizationVplAll = 2;
         }},
        {10, 4, 0, 2, 4, -1,
         [&](DesignState& d) {
             fillPoints(d.UtilizationInteraction, 1, ramp);
             d.MaxUtilizationInteractionAll = 2;
         }},
        {16, 1, 0, 2, 4, -1,
         [&](DesignState& d) {
             fillPoints(d.UtilizationWebSlenderness, 1, ramp);
             d.MaxUtilizationWebSlendernessAll = 2;
         }},
        {17, 1, 0, 1, 4, -1,
         [&](DesignState& d) {
             fillPoints(d.UtilizationFlangeSlenderness, 1, ramp);
             d.MaxUtilizationFlangeSlendernessAll = 2;
         }},
        {1, 35, 0, 1, 1, +1,
         [&](DesignState& d) {
             fillPoints(d.ReinforcementBottom, 1, ramp);
             d.MaxReinforcementAll = 2;
         }},
        {2, 33, 0, 1, 9, -1,
         [&](DesignState& d) {
             fillPoints(d.ShearReinforcement, 1, ramp);
             d.MaxShearReinforcementAll = 2;
         }},
    };
    for (const auto& k : cases) {
        DesignPicture p(k.code, k.row30, k.method);
        p.v.ShowValues = 0;
        k.fill(p.d);
        p.draw(k.kind);
        EXPECT_DOUBLE_EQ(p.v.DiagramScale, 30) << k.kind;
        auto all = p.lines(QBColor(k.colour));
        // Kind 1 draws in dark blue, the axis colour: leave the axes out.
        std::vector<RecordedPrimitive> ls;
        for (const auto& l : all)
            if (l.drawWidth == 1)
                ls.push_back(l);
        ASSERT_EQ(ls.size(), 332u) << k.kind;
        double largest = 0;
        for (const auto& l : ls)
            largest = std::max(largest, k.side * (280 - l.p2.y()));
        EXPECT_NEAR(largest, 60, 1e-4) << k.kind;
        for (int h = 0; h < 30; ++h) {
            const auto& l = ls[302 + h];
            const int i = 8 + 10 * h;
            const double x = 120 + 58.8 * 10.0 * i / 300;
            EXPECT_NEAR(l.p1.x(), x, 1e-3) << k.kind << " hatch " << h;
            EXPECT_NEAR(l.p1.y(), 280, 1e-9);
            EXPECT_NEAR(l.p2.y(), 280 - k.side * 30 * 2.0 * i / 300, 1e-3) << k.kind << " hatch " << h;
        }
    }
}

TEST(DesignDiagrams, BarsThatAKindLeavesOut)
{
    struct Case {
        const char* what;
        int kind;
        double code;
        double row30;
        int method;
        bool haunch;
        bool drawn;
    };
    const Case cases[] = {
        {"concrete in sigma top", 3, 35, 0, 1, false, false},
        {"timber in sigma,v", 4, 6, 0, 1, false, false},
        {"free 21.9 in sigma,v", 4, 42, 21.9, 1, false, false},
        {"e-p steel in eta sigma", 6, 1, 0, 2, false, false},
        {"free section in eta sigma", 6, 42, 5, 0, false, true},
        {"free 32.7 with e-p in eta sigma,v", 7, 42, 32.7, 2, false, true},
        {"e-e steel in N,pl", 15, 1, 0, 1, false, false},
        {"aluminium in max", 11, 5, 0, 1, false, false},
        {"aluminium 21.8 in max", 11, 5, 21.8, 1, false, true},
        {"concrete 32.7 in max", 11, 35, 32.7, 1, false, true},
        {"e-p steel 32.7 in eta sigma", 6, 1, 32.7, 2, false, true},
        {"concrete 21.8 in eta tau", 12, 35, 21.8, 1, false, true},
        {"aluminium 21.8 in buckling", 13, 5, 21.8, 1, false, true},
        {"haunched 21.8 in buckling", 13, 5, 21.8, 1, true, false},
        {"haunched steel in buckling", 13, 1, 0, 1, true, false},
        {"free 21.8 in buckling", 13, 42, 21.8, 1, false, true},
        {"free 21.8 in b/t", 16, 42, 21.8, 1, false, false},
        {"haunched steel in b/t", 17, 1, 0, 1, true, false},
        {"steel in As", 1, 1, 0, 1, false, false},
        // A section without a material (code 0) lies below 5: steel to every kind.
        {"no material in sigma,v", 4, 0, 0, 1, false, true},
        {"no material e-e in eta sigma", 6, 0, 0, 1, false, true},
        {"no material e-e in eta sigma,v", 7, 0, 0, 1, false, true},
        {"no material in max", 11, 0, 0, 2, false, true},
        {"no material in buckling", 13, 0, 0, 1, false, true},
        {"no material e-p in N,pl", 15, 0, 0, 2, false, true},
        {"no material in b/t", 16, 0, 0, 1, false, true},
        // Row 10 compared as stored: kind 4 takes steel up to 4, the others
        // codes below 5; a fraction names no other class.
        {"4.4 in sigma,v", 4, 4.4, 0, 1, false, false},
        {"4.4 e-e in eta sigma", 6, 4.4, 0, 1, false, true},
        {"4.6 e-e in eta sigma,v", 7, 4.6, 0, 1, false, true},
        {"4.6 e-p in N,pl", 15, 4.6, 0, 2, false, true},
        {"3.5 in sigma,v", 4, 3.5, 0, 1, false, true},
        {"5.6 in max", 11, 5.6, 0, 1, false, false},
        {"6.5 in max", 11, 6.5, 0, 1, false, true},
        {"32.6 in sigma top", 3, 32.6, 0, 1, false, true},
        {"41.5 in As", 1, 41.5, 0, 1, false, false},
        {"42.5 in eta sigma", 6, 42.5, 0, 1, false, false},
    };
    for (const auto& k : cases) {
        DesignPicture p(k.code, k.row30, k.method);
        if (k.haunch) {
            p.m.CrossSectionTable(2, CsMaterial) = Cell(k.code);
            p.m.BarTable(BarEndSection, 1) = Cell(2);
        }
        p.draw(k.kind);
        int thin = 0;
        for (const auto& pr : p.canvas.primitives())
            thin += pr.kind == Kind::Line && pr.drawWidth == 1 ? 1 : 0;
        EXPECT_EQ(thin, k.drawn ? 332 : 0) << k.what;
        EXPECT_EQ(p.lines(QBColor(1)).size(), k.kind == 1 ? 2u : 1u) << k.what;
    }
}

TEST(DesignDiagrams, AllZeroDataGiveNoLabels)
{
    DesignPicture p(1, 0, 1);
    for (int kind = 1; kind <= 17; ++kind) {
        p.draw(kind);
        EXPECT_EQ(p.texts().size(), 1u) << kind; // the title alone
        EXPECT_EQ(p.v.DiagramScale, 0) << kind;
    }
}

// Labels of a bar whose start, end and largest value are set; the beam runs
// left to right, so the label of a positive value stands 15 units above the
// ordinate end (kinds 4 to 17) or below it (kinds 3, 14).
struct LabelCase {
    const char* what;
    int kind;
    double value;
    QString text; // empty: no label
    bool bold;
};

TEST(DesignDiagrams, LabelTextsAndBoldRule)
{
    const LabelCase cases[] = {
        // A failing utilisation is rounded as any other and bold; a stress as it is.
        {"eta sigma 1", 6, 1.0, "1,00", false},         {"eta sigma 1.004", 6, 1.004, "1,00", true},
        {"eta sigma 1.5", 6, 1.5, "1,50", true},        {"eta sigma 0.0004", 6, 0.0004, "", false},
        {"eta sigma 0.004", 6, 0.004, "0,00", false},   {"N,pl 1.004", 15, 1.004, "1,00", true},
        {"max 1.004", 11, 1.004, "1,00", true},         {"b/t web 1.004", 16, 1.004, "1,00", false},
        {"b/t flange 1.5", 17, 1.5, "1,50", false},     {"sigma top 1.004", 3, 1.004, "1,00", false},
        {"sigma top -12.3", 3, -12.3, "-12,30", false},
    };
    for (const auto& k : cases) {
        const int method = k.kind == 15 ? 2 : 1;
        DesignPicture p(1, 0, method);
        // The value at every point, and as the bar maximum at mid-bar (5 m).
        auto set = [&](auto& points, auto& barMax, auto& barMaxX, auto& all) {
            fillPoints(points, 1, [&](int) { return k.value; });
            barMax(1) = k.value;
            barMaxX(1) = 5;
            all = std::fabs(k.value);
        };
        switch (k.kind) {
        case 3: set(p.d.StressTop, p.d.MaxStressTop, p.d.MaxStressTopX, p.d.MaxStressTopAll); break;
        case 6:
            set(p.d.UtilizationStress, p.d.MaxUtilizationStress, p.d.MaxUtilizationStressX,
                p.d.MaxUtilizationStressAll);
            break;
        case 11:
            set(p.d.MaxUtilizationPerPoint, p.d.MaxUtilizationBar, p.d.MaxUtilizationBarX, p.d.MaxUtilizationAll);
            break;
        case 15:
            set(p.d.UtilizationNpl, p.d.MaxUtilizationNpl, p.d.MaxUtilizationNplX, p.d.MaxUtilizationNplAll);
            break;
        case 16:
            set(p.d.UtilizationWebSlenderness, p.d.MaxUtilizationWebSlenderness, p.d.MaxUtilizationWebSlendernessX,
                p.d.MaxUtilizationWebSlendernessAll);
            break;
        case 17:
            set(p.d.UtilizationFlangeSlenderness, p.d.MaxUtilizationFlangeSlenderness,
                p.d.MaxUtilizationFlangeSlendernessX, p.d.MaxUtilizationFlangeSlendernessAll);
            break;
        }
        p.draw(k.kind);
        auto t = p.texts();
        t.erase(t.begin()); // the title
        if (k.text.isEmpty()) {
            EXPECT_TRUE(t.empty()) << k.what;
            continue;
        }
        // Three labels, or the maximum alone for b/t.
        const bool bt = k.kind >= 16;
        ASSERT_EQ(t.size(), bt ? 1u : 3u) << k.what;
        for (const auto& l : t) {
            EXPECT_EQ(l.text, k.text) << k.what;
            EXPECT_EQ(l.font.bold, k.bold) << k.what;
            EXPECT_FALSE(l.fontTransparent) << k.what;
        }
        // The maximum label at mid-bar: ordinate 60 long, 15 units further out.
        const auto& mx = t.back();
        const double sg = k.value > 0 ? 1 : -1;
        if (k.kind == 3) {
            EXPECT_NEAR(mx.p1.x(), 120 + 294 - 5, 1e-3) << k.what;
            EXPECT_NEAR(mx.p1.y(), 280 - 60 * sg - 15 * sg, 1e-3) << k.what;
        } else {
            EXPECT_NEAR(mx.p1.x(), 120 + 294 + 5, 1e-3) << k.what;
            EXPECT_NEAR(mx.p1.y(), 280 + 60 * sg + 15 * sg, 1e-3) << k.what;
        }
    }
}

TEST(DesignDiagrams, LabelsFollowShowValuesOrPrintout)
{
    const struct {
        Int16 show, print;
        bool labels;
    } cases[] = {{1, 0, true}, {0, 1, true}, {0, 0, false}};
    for (const auto& k : cases) {
        DesignPicture p(6, 0, 0);
        fillPoints(p.d.UtilizationShear, 1, [](int) { return 0.5; });
        p.d.MaxUtilizationShear(1) = 0.5;
        p.d.MaxUtilizationShearAll = 0.5;
        p.v.ShowValues = k.show;
        p.v.PrintValuesDesign = k.print;
        p.draw(12);
        EXPECT_EQ(p.texts().size(), k.labels ? 4u : 1u) << k.show << k.print;
    }
}

bool hasText(const DesignPicture& p, const QString& t)
{
    for (const RecordedPrimitive& q : p.texts())
        if (q.text == t)
            return true;
    return false;
}

// A timber bar without a design strength: each utilization it could not
// check shows "nicht nachweisbar" in place of its three labels, while its
// stresses, which no strength enters, keep theirs; so does the equivalent
// stress of a steel bar flagged so.
TEST(DesignDiagrams, UncheckedBarShowsTheNoteForItsUtilizations)
{
    const struct {
        int kind;
        bool stress, shear;
        int labels;
        bool note;
        int colour;
        int code = 6;
    } cases[] = {
        {6, true, false, 1, true, 4}, {6, false, true, 3, false, 4},  {12, false, true, 1, true, 9},
        {12, true, false, 3, false, 9}, {3, true, true, 3, false, 4},  {14, true, true, 3, false, 12},
        {5, true, true, 3, false, 9},   {4, true, true, 3, false, 4, 1}, {4, true, false, 3, false, 4, 1},
    };
    for (const auto& k : cases) {
        DesignPicture p(k.code, 0, k.code == 6 ? 0 : 1);
        for (auto* a : {&p.d.UtilizationStress, &p.d.UtilizationShear, &p.d.StressBottom, &p.d.ShearStress,
                        &p.d.EquivalentStress})
            fillPoints(*a, 1, [](int) { return 0.5; });
        fillPoints(p.d.StressTop, 1, [](int) { return 0.5; });
        p.d.MaxUtilizationStress(1) = p.d.MaxUtilizationShear(1) = 0.5;
        p.d.MaxUtilizationStressAll = p.d.MaxUtilizationShearAll = 0.5;
        p.d.MaxStressTop(1) = p.d.MaxStressBottom(1) = p.d.MaxTau(1) = p.d.MaxEquivalentStress(1) = 0.5;
        p.d.MaxStressTopAll = p.d.MaxStressBottomAll = p.d.MaxTauAll = p.d.MaxEquivalentStressAll = 0.5;
        p.d.StressNotCheckable(1) = Flag(k.stress);
        p.d.ShearNotCheckable(1) = Flag(k.shear);
        p.draw(k.kind);
        EXPECT_EQ(int(p.texts().size()) - 1, k.labels) << k.kind << k.stress << k.shear;
        EXPECT_EQ(hasText(p, QStringLiteral("nicht nachweisbar")), k.note) << k.kind;
        EXPECT_EQ(hasText(p, QStringLiteral("0,50")), !k.note) << k.kind;
        // The diagram itself stands.
        EXPECT_EQ(p.lines(QBColor(k.colour)).size(), 332u) << k.kind;
    }
}

// The equivalent stress of an e-e steel bar shows the note on its own flag,
// which a shear stress without a value can set beside a checked eta Sigma.
TEST(DesignDiagrams, EquivalentStressNoteOnItsOwnFlag)
{
    for (const bool flagged : {false, true}) {
        DesignPicture p(1, 0, 1);
        fillPoints(p.d.UtilizationEquivalent, 1, [](int) { return 0.5; });
        p.d.MaxUtilizationEquivalent(1) = 0.5f;
        p.d.MaxUtilizationEquivalentAll = 0.5f;
        p.d.EquivalentNotCheckable(1) = Flag(flagged);
        p.draw(7);
        EXPECT_EQ(hasText(p, QStringLiteral("nicht nachweisbar")), flagged) << flagged;
        EXPECT_EQ(hasText(p, QStringLiteral("0,50")), !flagged) << flagged;
    }
}

// A plate whose b/t could not be checked shows the note in its own b/t
// diagram and in the maximum, which would otherwise hold a partial figure;
// so does an equivalent stress not checked.
TEST(DesignDiagrams, WidthToThicknessAndEquivalentNotesReachTheirKinds)
{
    using Fill = std::function<void(DesignState&)>;
    using Flagged = Array<Flag, 1> DesignState::*;
    const Fill web = [](DesignState& d) {
        fillPoints(d.UtilizationWebSlenderness, 1, [](int) { return 0.5; });
        d.MaxUtilizationWebSlenderness(1) = 0.5;
        d.MaxUtilizationWebSlendernessAll = 0.5;
    };
    const Fill flange = [](DesignState& d) {
        fillPoints(d.UtilizationFlangeSlenderness, 1, [](int) { return 0.5; });
        d.MaxUtilizationFlangeSlenderness(1) = 0.5;
        d.MaxUtilizationFlangeSlendernessAll = 0.5;
    };
    const Fill maximum = [](DesignState& d) {
        fillPoints(d.MaxUtilizationPerPoint, 1, [](int) { return 0.5; });
        d.MaxUtilizationBar(1) = 0.5;
        d.MaxUtilizationAll = 0.5f;
    };
    const struct {
        int kind;
        Fill fill;
        Flagged flag;
    } cases[] = {{16, web, &DesignState::BtWebNotCheckable},
                 {17, flange, &DesignState::BtFlangeNotCheckable},
                 {11, maximum, &DesignState::BtWebNotCheckable},
                 {11, maximum, &DesignState::BtFlangeNotCheckable},
                 {11, maximum, &DesignState::EquivalentNotCheckable}};
    for (const auto& k : cases)
        for (const bool flagged : {false, true}) {
            SCOPED_TRACE(::testing::Message() << k.kind << " flagged " << flagged);
            DesignPicture p(1, 0, 1);
            p.m.CalculationMode = 3;
            k.fill(p.d);
            (p.d.*k.flag)(1) = Flag(flagged);
            p.draw(k.kind);
            EXPECT_EQ(hasText(p, QStringLiteral("nicht nachweisbar")), flagged);
            EXPECT_EQ(hasText(p, QStringLiteral("0,50")), !flagged);
        }
}

// An e-p steel bar whose plastic resistances are missing, and the maximum
// diagram of a bar with any check not made: the note in place of the
// figures of the points checked. A ratio has its own mark, the interaction
// and the maximum take any: a bar without V,pl shows n and m.
// The maximum of kind 11 is formed by a run of combinations alone: after a
// run of single load cases or with extremization every bar holds 0 and
// prints no label, so a flag set by the preparation adds no note.
TEST(DesignDiagrams, PlasticAndMaximumKindsShowTheNote)
{
    using Fill = std::function<void(DesignState&)>;
    using Flagged = Array<Flag, 1> DesignState::*;
    const Fill none = [](DesignState&) {};
    const struct {
        int kind, method;
        Fill fill;
        Flagged own;
        Int16 mode = 3;
    } cases[] = {
        {15, 2, [](DesignState& d) { fillPoints(d.UtilizationNpl, 1, [](int) { return 0.5; }); d.MaxUtilizationNpl(1) = 0.5; d.MaxUtilizationNplAll = 0.5; }, &DesignState::NplNotCheckable},
        {9, 2, [](DesignState& d) { fillPoints(d.UtilizationMpl, 1, [](int) { return 0.5; }); d.MaxUtilizationMpl(1) = 0.5; d.MaxUtilizationMplAll = 0.5; }, &DesignState::MplNotCheckable},
        {8, 2, [](DesignState& d) { fillPoints(d.UtilizationVpl, 1, [](int) { return 0.5; }); d.MaxUtilizationVpl(1) = 0.5; d.MaxUtilizationVplAll = 0.5; }, &DesignState::VplNotCheckable},
        {10, 2, [](DesignState& d) { fillPoints(d.UtilizationInteraction, 1, [](int) { return 0.5; }); d.MaxUtilizationInteraction(1) = 0.5f; d.MaxUtilizationInteractionAll = 0.5; }, &DesignState::PlasticNotCheckable},
        {11, 2, [](DesignState& d) { fillPoints(d.MaxUtilizationPerPoint, 1, [](int) { return 0.5; }); d.MaxUtilizationBar(1) = 0.5; d.MaxUtilizationAll = 0.5f; }, &DesignState::PlasticNotCheckable},
        {11, 1, [](DesignState& d) { fillPoints(d.MaxUtilizationPerPoint, 1, [](int) { return 0.5; }); d.MaxUtilizationBar(1) = 0.5; d.MaxUtilizationAll = 0.5f; }, &DesignState::BucklingNotCheckable},
        {11, 1, none, &DesignState::BucklingNotCheckable, 1},
        {11, 1, none, &DesignState::BucklingNotCheckable, 2},
    };
    // none; another ratio missing (the interaction marked); the kind's own.
    for (const auto& k : cases) {
        for (const int flagged : {0, 1, 2}) {
            SCOPED_TRACE(::testing::Message() << k.kind << " method " << k.method << " mode " << k.mode << " flagged "
                                              << flagged);
            DesignPicture p(1, 0, k.method);
            p.m.CalculationMode = k.mode;
            k.fill(p.d);
            const bool filled = k.mode == 3;
            if (flagged == 1 && k.method == 2)
                p.d.PlasticNotCheckable(1) = Flag(true);
            if (flagged == 2) {
                (p.d.*k.own)(1) = Flag(true);
                if (k.method == 2)
                    p.d.PlasticNotCheckable(1) = Flag(true);
            }
            const bool note
                = filled && (flagged == 2 || (flagged == 1 && k.method == 2 && (k.kind == 10 || k.kind == 11)));
            p.draw(k.kind);
            EXPECT_EQ(hasText(p, QStringLiteral("nicht nachweisbar")), note);
            EXPECT_EQ(hasText(p, QStringLiteral("0,50")), filled && !note);
            EXPECT_EQ(int(p.texts().size()) - 1, note ? 1 : filled ? 3 : 0);
        }
    }
}

TEST(DesignDiagrams, BucklingBandLabelAtMidBar)
{
    const struct {
        double eta;
        const char* text;
        bool bold;
    } cases[] = {{1.0, "1,00", false}, {1.004, "1,00", true}, {0.0004, "", false}};
    for (const auto& k : cases) {
        DesignPicture p(6, 0, 1);
        p.d.MaxUtilizationBuckling(1) = float(k.eta);
        p.d.MaxUtilizationBucklingAll = 1.5;
        p.draw(13);
        auto t = p.texts();
        t.erase(t.begin());
        if (!*k.text) {
            EXPECT_TRUE(t.empty());
            continue;
        }
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text, QString::fromUtf8(k.text));
        EXPECT_EQ(t[0].font.bold, k.bold);
        // Band 60 / 1.5 * eta high above the middle (414, 280).
        EXPECT_NEAR(t[0].p1.x(), 419, 1e-3);
        EXPECT_NEAR(t[0].p1.y(), 280 + 40 * k.eta + 15, 1e-3);
    }
}

TEST(DesignDiagrams, ReinforcementMarks)
{
    const struct {
        int kind;
        double ratio;
        bool exceeded;
        Int16 show;
        bool bendingNotCheckable = false; // the stirrups are designed all the same
    } cases[] = {
        {1, 9.00, false, 1}, {1, 9.01, true, 1},    {1, 9.01, true, 0},     {2, 0, true, 0},
        {2, 0, false, 1},    {2, 0, true, 1, true}, {2, 0, false, 1, true},
    };
    for (const auto& k : cases) {
        DesignPicture p(35, 0, 1);
        p.v.ShowValues = k.show;
        p.d.ConcreteNotCheckable(1) = Flag(k.bendingNotCheckable);
        // Point 150 (5 m) carries 2 cm² and the failure under test.
        p.d.ReinforcementBottom(1, 150) = 2;
        p.d.MaxReinforcementBottom(1) = 2;
        p.d.MaxReinforcementBottomX(1) = 5;
        p.d.MaxReinforcementAll = 2;
        p.d.ReinforcementRatio(1, 150) = k.ratio;
        p.d.ShearReinforcement(1, 150) = 2;
        p.d.MaxShearReinforcement(1) = 2;
        p.d.MaxShearReinforcementX(1) = 5;
        p.d.MaxShearReinforcementAll = 2;
        p.d.ShearCapacityExceeded(1, 150) = Flag(k.kind == 2 && k.exceeded);
        p.draw(k.kind);
        std::vector<RecordedPrimitive> marks;
        for (const auto& t : p.texts())
            if (t.text == QStringLiteral("x"))
                marks.push_back(t);
        ASSERT_EQ(marks.size(), k.exceeded ? 1u : 0u) << k.kind << " " << k.ratio << " " << k.show;
        if (k.exceeded) {
            EXPECT_NEAR(marks[0].p1.x(), 414, 1e-3);
            EXPECT_NEAR(marks[0].p1.y(), k.kind == 2 ? 282 : 280, 1e-3);
            EXPECT_EQ(marks[0].fontTransparent, k.kind == 2);
        }
        // The outline at point 150 lies on the axis when the point fails,
        // 60 units out otherwise (below for As,1, above for as,v).
        const auto ls = p.lines(QBColor(k.kind == 1 ? 1 : 9));
        std::vector<RecordedPrimitive> thin;
        for (const auto& l : ls)
            if (l.drawWidth == 1)
                thin.push_back(l);
        ASSERT_GE(thin.size(), 151u);
        const double want = k.exceeded ? 280 : (k.kind == 1 ? 220 : 340);
        EXPECT_NEAR(thin[150].p2.y(), want, 1e-3) << k.kind << " " << k.ratio;
        // The value label "2,00" of the maximum stands with values on only.
        int labels = 0;
        for (const auto& t : p.texts())
            labels += t.text == QStringLiteral("2,00") ? 1 : 0;
        EXPECT_EQ(labels, k.show ? 1 : 0);
    }
}

// Every call says how far down the picture its labels, notes and marks
// reach, which the printout keeps clear of its footer. The beam's axis lies
// at 280 of 600 units (y upwards): a stress at the bar maximum stands 60
// below at 220, its label's top 15 lower at 205 and the text one line high
// below that; an "x" of As,1 hangs from the axis at 280. The title counts
// for nothing.
TEST(DesignDiagrams, TextDepthIsTheLowestLabelOrMark)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        int code, kind;
        Int16 show;
        double top; // of the lowest text, none: no text
    } cases[] = {{"stress labels", 1, 3, 1, 205}, {"stresses without values", 1, 3, 0, none},
                 {"mark without values", 35, 1, 0, 280}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        DesignPicture p(k.code, 0, 1);
        p.v.ShowValues = k.show;
        fillPoints(p.d.StressTop, 1, [](int) { return 0.5; });
        p.d.MaxStressTop(1) = 0.5;
        p.d.MaxStressTopAll = 0.5;
        p.d.ReinforcementBottom(1, 150) = 2;
        p.d.MaxReinforcementBottom(1) = 2;
        p.d.MaxReinforcementBottomX(1) = 5;
        p.d.MaxReinforcementAll = 2;
        p.d.ReinforcementRatio(1, 150) = 9.01;
        p.v.TextDepth = 0.99; // from an earlier call
        p.draw(k.kind);
        if (std::isnan(k.top)) {
            EXPECT_EQ(p.v.TextDepth, 0);
            continue;
        }
        const double line = p.canvas.TextHeight(QStringLiteral("x"));
        EXPECT_NEAR(p.v.TextDepth, (600 - k.top + line) / 600, 1e-9);
    }
}

// A concrete bar whose design tables are unusable keeps As 0: with values
// on, its As,1 labels give way to one note at the label place of the bar
// maximum, here the bar start (120, 280) + (5, -3) = (125, 277). The text
// hangs below that point, 3 units clear of the outline on the axis at 280,
// so it stays there. The As,2 labels stay too.
TEST(DesignDiagrams, BendingNotCheckableShowsTheNoteForAs1)
{
    const struct {
        const char* what;
        bool flagged;
        Int16 show, print;
        double as1, as2; // bar maxima: As,1 at 5 m, As,2 at the start
        std::vector<std::pair<const char*, QPointF>> texts;
    } cases[] = {
        {"flagged, shown", true, 1, 0, 0, 0, {{"nicht nachweisbar", {125, 277}}}},
        {"flagged, printed", true, 0, 1, 0, 0, {{"nicht nachweisbar", {125, 277}}}},
        {"flagged, values off", true, 0, 0, 0, 0, {}},
        // On the scale 60 / 2 cm²: As,2 1 cm² at the start 30 units above, its
        // start and maximum labels 15 above that; As,1 2 cm² 60 below.
        {"flagged, As,2 set", true, 1, 0, 0, 1,
         {{"nicht nachweisbar", {125, 277}}, {"1,00", {125, 325}}, {"1,00", {125, 325}}}},
        {"designed", false, 1, 0, 2, 0, {{"2,00", {419, 217}}}},
        {"designed, As 0", false, 1, 0, 0, 0, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        DesignPicture p(35, 0, 1);
        p.v.ShowValues = k.show;
        p.v.PrintValuesDesign = k.print;
        p.d.ConcreteNotCheckable(1) = Flag(k.flagged);
        p.d.ReinforcementBottom(1, 150) = float(k.as1);
        p.d.MaxReinforcementBottom(1) = k.as1;
        p.d.MaxReinforcementBottomX(1) = k.as1 > 0 ? 5 : 0;
        p.d.ReinforcementTop(1, 0) = float(k.as2);
        p.d.MaxReinforcementTop(1) = k.as2;
        p.d.MaxReinforcementAll = k.as1 > 0 || k.as2 > 0 ? 2 : 0;
        p.draw(1);
        auto t = p.texts();
        t.erase(t.begin()); // the title
        ASSERT_EQ(t.size(), k.texts.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            const QString want = QString::fromUtf8(k.texts[i].first);
            EXPECT_EQ(t[i].text, want);
            EXPECT_NEAR(t[i].p1.x(), k.texts[i].second.x(), 1e-3) << k.texts[i].first;
            EXPECT_NEAR(t[i].p1.y(), k.texts[i].second.y(), 1e-3) << k.texts[i].first;
            EXPECT_FALSE(t[i].font.bold);
        }
        // Both outlines stand with their hatching: 1 + 300 + 1 + 30 thin lines.
        for (const int colour : {1, 9}) {
            int thin = 0;
            for (const auto& l : p.lines(QBColor(colour)))
                thin += l.drawWidth == 1 ? 1 : 0;
            EXPECT_EQ(thin, 332) << colour;
        }
    }
}

// A concrete bar whose shear could not be designed keeps as,v 0: with values
// on, one note stands at the label place of its bar maximum in place of the
// labels, here the bar start (120, 280) + (5, 15) = (125, 295), clear of the
// outline on the axis; with values off nothing is written.
TEST(DesignDiagrams, ShearNotCheckableShowsTheNote)
{
    for (const bool flagged : {true, false}) {
        for (const Int16 show : {Int16(1), Int16(0)}) {
            SCOPED_TRACE(std::to_string(flagged) + " " + std::to_string(show));
            DesignPicture p(35, 0, 1);
            p.v.ShowValues = show;
            p.d.ConcreteShearNotCheckable(1) = Flag(flagged);
            if (!flagged) {
                fillPoints(p.d.ShearReinforcement, 1, [](int) { return 2.0; });
                p.d.MaxShearReinforcement(1) = 2;
                p.d.MaxShearReinforcementAll = 2;
            }
            p.draw(2);
            auto t = p.texts();
            t.erase(t.begin()); // the title
            if (!show) {
                EXPECT_TRUE(t.empty());
                continue;
            }
            if (!flagged) {
                // Start, end and maximum labels of 2,00.
                ASSERT_EQ(t.size(), 3u);
                for (const auto& l : t)
                    EXPECT_EQ(l.text, QStringLiteral("2,00"));
                continue;
            }
            ASSERT_EQ(t.size(), 1u);
            EXPECT_EQ(t[0].text, QStringLiteral("nicht nachweisbar"));
            EXPECT_NEAR(t[0].p1.x(), 125, 1e-3);
            EXPECT_NEAR(t[0].p1.y(), 295, 1e-3);
        }
    }
}

// A bar not designed at its end only keeps its start label; the note stands
// in place of its maximum (5 m, drawn at x 414), as it stands for the whole
// bar. Kind 1 on the scale 60 / 4.62: As,1 2.31 at the start lies 30 below
// the axis at 280, its label 3 below that at (125, 247); the note at
// (414 + 5, 280 - 60 - 3); an end value 1.00 lies 60 / 4.62 = 12.99 below,
// its label at (713, 264.01). Kind 2 on 60 / 2: as,v 2 at the start 60
// above, its label 15 above that at (125, 355); the note at (419, 355); an
// end value 1 at (713, 280 + 30 + 15).
TEST(DesignDiagrams, AnEndNotDesignedLeavesOutItsLabelOnly)
{
    const struct {
        int kind;
        bool endFlagged;
        std::vector<std::pair<const char*, QPointF>> texts;
    } cases[] = {
        {1, true, {{"2,31", {125, 247}}, {"nicht nachweisbar", {419, 217}}}},
        {1, false, {{"2,31", {125, 247}}, {"1,00", {713, 280 - 60 / 4.62 - 3}}, {"nicht nachweisbar", {419, 217}}}},
        {2, true, {{"2,00", {125, 355}}, {"nicht nachweisbar", {419, 355}}}},
        {2, false, {{"2,00", {125, 355}}, {"1,00", {713, 325}}, {"nicht nachweisbar", {419, 355}}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.kind) + (k.endFlagged ? " end flagged" : " end designed"));
        DesignPicture p(36, 0, 1);
        p.v.ShowValues = 1;
        if (k.kind == 1) {
            p.d.ReinforcementBottom(1, 0) = 2.31;
            p.d.ReinforcementBottom(1, 150) = 4.62;
            p.d.ReinforcementBottom(1, ResultPoints) = 1.0;
            p.d.MaxReinforcementBottom(1) = 4.62;
            p.d.MaxReinforcementBottomX(1) = 5;
            p.d.MaxReinforcementAll = 4.62;
            p.d.ConcreteNotCheckable(1) = Flag(true);
            p.d.ConcreteNotCheckableEnds(1, 2) = Flag(k.endFlagged);
        } else {
            p.d.ShearReinforcement(1, 0) = 2;
            p.d.ShearReinforcement(1, 150) = 2;
            p.d.ShearReinforcement(1, ResultPoints) = 1;
            p.d.MaxShearReinforcement(1) = 2;
            p.d.MaxShearReinforcementX(1) = 5;
            p.d.MaxShearReinforcementAll = 2;
            p.d.ConcreteShearNotCheckable(1) = Flag(true);
            p.d.ConcreteShearNotCheckableEnds(1, 2) = Flag(k.endFlagged);
        }
        p.draw(k.kind);
        auto t = p.texts();
        t.erase(t.begin()); // the title
        ASSERT_EQ(t.size(), k.texts.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t[i].text, QString::fromUtf8(k.texts[i].first));
            EXPECT_NEAR(t[i].p1.x(), k.texts[i].second.x(), 1e-3) << k.texts[i].first;
            EXPECT_NEAR(t[i].p1.y(), k.texts[i].second.y(), 1e-3) << k.texts[i].first;
        }
    }
}

// A constant utilisation 0.36 on a beam and on columns standing either way:
// the band is the rectangle of the kind's lines, and no label may reach into
// it (a hatch line ending at "0,36" reads as "-0,36"). The text hangs from
// its point: on this upward scale it covers the TextHeight below it. The
// beam whose utilisation steps from 0.2 to 1 at point 3 has its start label
// 60 * 0.2 + 15 = 27 above the axis, over band already 60 high, and moves.
TEST(DesignDiagrams, LabelsStandClearOfTheHatching)
{
    const struct {
        const char* what;
        double x2, z2, value;
        bool step = false;
    } cases[] = {
        {"beam, positive", 10, 0, 0.36},   {"beam, negative", 10, 0, -0.36},
        {"column down, positive", 0, 5, 0.36}, {"column down, negative", 0, 5, -0.36},
        {"column up, positive", 0, -5, 0.36},  {"column up, negative", 0, -5, -0.36},
        {"beam, step up", 10, 0, 1, true},     {"beam, step down", 10, 0, -1, true},
    };
    for (const auto& k : cases) {
        DesignPicture p(1, 0, 1);
        p.m.NodeX(2) = Cell(k.x2);
        p.m.NodeZ(2) = Cell(k.z2);
        p.pm.geometry();
        for (int i = 0; i <= ResultPoints; ++i)
            p.m.BarPointX(i, 1) = float(p.m.BarLength(1).num() * i / ResultPoints);
        fillPoints(p.d.UtilizationEquivalent, 1, [&](int i) { return k.step && i < 3 ? 0.2 * k.value : k.value; });
        p.d.MaxUtilizationEquivalent(1) = float(k.value);
        p.d.MaxUtilizationEquivalentX(1) = 2.5f;
        p.d.MaxUtilizationEquivalentAll = float(std::fabs(k.value));
        p.draw(7);
        QRectF band;
        for (const auto& l : p.lines(QBColor(4)))
            band |= QRectF(l.p1, l.p2).normalized();
        ASSERT_GT(band.width() * band.height(), 0) << k.what;
        auto t = p.texts();
        t.erase(t.begin());
        ASSERT_EQ(t.size(), 3u) << k.what;
        if (k.step) {
            // Start, end and maximum; the end and maximum labels stand 15 out
            // and stay.
            EXPECT_EQ(t[0].text, k.value > 0 ? QStringLiteral("0,20") : QStringLiteral("-0,20")) << k.what;
            EXPECT_NEAR(t[1].p1.y(), 280 + 75 * k.value, 1e-3) << k.what;
            EXPECT_NEAR(t[2].p1.y(), 280 + 75 * k.value, 1e-3) << k.what;
        }
        for (const auto& l : t) {
            if (!k.step) {
                EXPECT_EQ(l.text, k.value > 0 ? QStringLiteral("0,36") : QStringLiteral("-0,36")) << k.what;
            }
            const double h = p.canvas.TextHeight(l.text);
            const QRectF box(l.p1 - QPointF(0, h), QSizeF(p.canvas.TextWidth(l.text), h));
            EXPECT_FALSE(box.intersects(band)) << k.what << " box " << box.x() << "," << box.y() << " "
                                               << box.width() << "x" << box.height() << " band " << band.x()
                                               << "," << band.y() << " " << band.width() << "x" << band.height();
        }
    }
}

} // namespace
} // namespace planeframe::test
