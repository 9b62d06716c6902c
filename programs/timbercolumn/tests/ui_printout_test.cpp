// The printed calculation on the recording printer: page 1, the load and
// reaction tables with their breaks, the design, fire and sill sections
// against hand values, and every section threshold.
#include "programs/timbercolumn/print/column_printout.h"
#include "programs/timbercolumn/print/result_view.h"
#include "programs/timbercolumn/tests/design_test_support.h"

#include "common/core/settings_files.h"
#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"
#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace timbercolumn {
namespace {

using platform::RecordedPrimitive;
using Kind = platform::RecordedPrimitive::Kind;

struct Job {
    Model m;
    common::SuiteSettings s;
    platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
    std::unique_ptr<ColumnPrintout> job;

    explicit Job(Model model = testing::startUpColumn()) : m(std::move(model))
    {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = 1;
        s.header.PrintFooter = common::Cell(true);
        s.header.PrintProgramName = true;
        s.project.ProjectName = common::Cell(QStringLiteral("Halle"));
        s.project.PositionNumber = common::Cell(QStringLiteral("7"));
        s.project.PositionText = QStringLiteral("Stütze A");
    }
    ColumnPrintout& p()
    {
        if (!job) {
            job = std::make_unique<ColumnPrintout>(c, m, s);
            job->materialName = materialName(m.MaterialIndex);
            job->sillMaterialName = materialName(m.SillMaterialIndex);
        }
        return *job;
    }
    // A job whose first page is begun, its next block at y.
    ColumnPrintout& at(double y)
    {
        ColumnPrintout& j = p();
        j.PrintPageFrame();
        j.SectionCounter = 13;
        j.PagePosition = y;
        return j;
    }
    const RecordedPrimitive* text(const QString& t, int page = 0) const
    {
        for (const auto& r : c.primitives())
            if (r.kind == Kind::Text && r.text == t && (page == 0 || r.page == page))
                return &r;
        return nullptr;
    }
    const RecordedPrimitive* textAt(double x, double y, int page = 0) const
    {
        for (const auto& r : c.primitives())
            if (r.kind == Kind::Text && (page == 0 || r.page == page) && std::abs(r.p1.x() - x) < 1e-6 &&
                std::abs(r.p1.y() - y) < 1e-6)
                return &r;
        return nullptr;
    }
    const RecordedPrimitive* line(double x1, double y1, double x2, double y2, int page = 0) const
    {
        for (const auto& r : c.primitives())
            if (r.kind == Kind::Line && (page == 0 || r.page == page) && std::abs(r.p1.x() - x1) < 1e-6 &&
                std::abs(r.p1.y() - y1) < 1e-6 && std::abs(r.p2.x() - x2) < 1e-6 && std::abs(r.p2.y() - y2) < 1e-6)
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

#define EXPECT_AT(prim, wantX, wantY)                                                                                  \
    do {                                                                                                               \
        ASSERT_NE((prim), nullptr);                                                                                    \
        EXPECT_NEAR((prim)->p1.x(), (wantX), 1e-6);                                                                    \
        EXPECT_NEAR((prim)->p1.y(), (wantY), 1e-6);                                                                    \
    } while (0)

Model designed(Model m)
{
    testing::design(m);
    return m;
}

// The start-up column 12 wide in y (with what more sets), designed for fire
// of the given duration (1 F30, 3 F90) and exposure (1 three-sided, 2
// four-sided).
Model designedForFire(int duration, int sides, void (*more)(Model&) = [](Model&) {})
{
    Model m = testing::startUpColumn();
    m.SectionWidthY = 12;
    more(m);
    m.FireDesign = true;
    m.FireDuration = duration;
    m.FireExposureSides = sides;
    computeSectionAndMaterialValues(m);
    return designed(m);
}

// --- page 1 --------------------------------------------------------------------

TEST(TimberPrintout, FirstPageOfTheStartUpColumn)
{
    Job j(designed(testing::startUpColumn()));
    j.p().opt.WithSystemPicture = false;
    PrintColumnInput(j.p());
    EXPECT_AT(j.text(QStringLiteral("Position: 7  Stütze A")), 20, 28);
    const RecordedPrimitive* title = j.text(QStringLiteral("Postura nach DIN 1052 (2004)"));
    EXPECT_AT(title, 20, 34);
    EXPECT_TRUE(title->font.underline);
    EXPECT_AT(j.text(QStringLiteral("Postura - DIN 1052 (2004)")), 24, 6);
    EXPECT_AT(j.text(QStringLiteral("Seite 1")), 175, 6);
    // Without pictures and remarks the system values start at 43 mm.
    EXPECT_AT(j.text(QStringLiteral("Systemwerte:")), 20, 43);
    for (const char* t : {"Stützenhöhe H = 3,000 m", "Pendelstütze mit beta,y = 1,00  /  beta,z = 1,00",
                          "Stütze in y - und z - Richtung frei", "Eigengewicht Stütze wird mit 6,00 kN/m³ berücksichtigt",
                          "Schneelasten für Höhe über NN <= 1000m",
                          "KLED für Nutzlasten = mittel, aus Kategorie: A,B - Wohn-/Büroräume"})
        EXPECT_NE(j.text(QString::fromUtf8(t)), nullptr) << t;
    // The first node-load row: G 50 kN centric.
    const RecordedPrimitive* kind = j.text(QStringLiteral("Einzellast"));
    ASSERT_NE(kind, nullptr);
    const double y = kind->p1.y();
    const struct {
        double x;
        const char* text;
    } cells[] = {{41, "vertikal"}, {93, "1"}, {102, "50,000"}, {127, "0,0"}, {147, "0,0"}};
    for (const auto& cell : cells) {
        const RecordedPrimitive* r = j.textAt(cell.x, y);
        ASSERT_NE(r, nullptr) << cell.text;
        EXPECT_EQ(r->text, QString::fromUtf8(cell.text));
    }
    EXPECT_NE(j.text(QStringLiteral("Keine Stablasten vorhanden!")), nullptr);
}

TEST(TimberPrintout, PicturesByRestraint)
{
    const struct {
        int restraint;
        bool headOnly;
        QList<int> views;
        QList<double> xs;
    } cases[] = {{1, false, {1, 2}, {20, 105}}, {2, false, {2}, {20}}, {3, false, {1}, {20}}, {2, true, {1, 2}, {20, 105}}};
    for (const auto& k : cases) {
        Model m = testing::startUpColumn();
        m.HeadRestraint = k.restraint;
        m.HeldAtHeadOnly = k.headOnly;
        Job j(m);
        QList<int> drawn;
        j.p().drawView = [&drawn](int v) {
            drawn << v;
            QImage img(10, 10, QImage::Format_RGB32);
            img.fill(Qt::white);
            return img;
        };
        PrintColumnInput(j.p());
        EXPECT_EQ(drawn, k.views) << k.restraint;
        QList<double> xs;
        for (const auto& r : j.c.primitives())
            if (r.kind == Kind::Picture && r.p1.y() == 43) {
                xs << r.p1.x();
                EXPECT_NEAR(r.p2.x() - r.p1.x(), 85, 1e-6);
                EXPECT_NEAR(r.p2.y() - r.p1.y(), 80, 1e-6);
            }
        EXPECT_EQ(xs, k.xs) << k.restraint;
        // One picture or two, the system values follow 82 mm lower.
        EXPECT_AT(j.text(QStringLiteral("Systemwerte:")), 20, 125);
    }
}

TEST(TimberPrintout, NoLoadsLinesSixMillimetresApart)
{
    Model m = testing::column();
    Job j(m);
    j.p().opt.WithSystemPicture = false;
    PrintColumnInput(j.p());
    const RecordedPrimitive* node = j.text(QStringLiteral("Keine Knotenlasten vorhanden!"));
    const RecordedPrimitive* bar = j.text(QStringLiteral("Keine Stablasten vorhanden!"));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->p1.y() - node->p1.y(), 6, 1e-6);
    EXPECT_NEAR(j.p().PagePosition, bar->p1.y() + 7, 1e-6);
}

// A node-load table that ends low: the bar loads stay on the page while
// their first row ends above the footer, else they start a new page.
TEST(TimberPrintout, BarLoadsGoOnANewPageOnlyWhereTheirFirstRowReachesTheFooter)
{
    for (const double y : {256.0, 258.0, 264.0}) {
        Model m = testing::column();
        testing::barLoad(m, 2, 1, 1, 1, 1);
        Job j(m);
        ColumnPrintout& p = j.at(y);
        common::setFont(p.c, 8);
        const double h = p.c.TextHeight(QStringLiteral("lala"));
        const bool reaches = y + 5 + 2 * (h + 2) > 274;
        PrintBarLoads(p);
        const RecordedPrimitive* heading = nullptr;
        for (const auto& r : j.c.primitives())
            if (r.kind == Kind::Text && r.text.startsWith(QStringLiteral("Stablasten: ")))
                heading = &r;
        ASSERT_NE(heading, nullptr) << y;
        EXPECT_EQ(heading->p1.y() == y, !reaches) << y << " h " << h;
    }
}

// Without bar loads the line stays below a node-load table that ends low,
// unless the line itself would reach the footer's top at 274 mm.
TEST(TimberPrintout, NoBarLoadsLineGoesOnANewPageOnlyWhereItReachesTheFooter)
{
    Model m = testing::column();
    Job probe(m);
    common::setFont(probe.at(30).c, 10);
    const double h = probe.p().c.TextHeight(QStringLiteral("lala"));
    // About 4,1 mm at 10 pt: 264 and 268 stay, 272 does not.
    ASSERT_GT(h, 3.0);
    ASSERT_LT(h, 5.0);
    for (const double y : {264.0, 268.0, 274 - h, 272.0}) {
        Job j(m);
        ColumnPrintout& p = j.at(y);
        PrintBarLoads(p);
        const RecordedPrimitive* line = j.text(QStringLiteral("Keine Stablasten vorhanden!"));
        ASSERT_NE(line, nullptr) << y;
        const bool reaches = y + h > 274;
        EXPECT_EQ(line->p1.y() == y, !reaches) << y << " h " << h;
        EXPECT_EQ(j.c.Page() > 1, reaches) << y;
    }
}

TEST(TimberPrintout, LoadTablesBreakAfterARowAt260)
{
    const struct {
        bool node;
        const char* continuation;
        double ruleRight;
    } cases[] = {{true, "Fortsetzung Knotenlasten :", 195}, {false, "Fortsetzung Stablasten :", 200}};
    for (const auto& k : cases) {
        Model m = testing::column();
        for (int i = 0; i < 45; ++i) {
            if (k.node)
                testing::nodeLoad(m, 1, 1, 1, 10);
            else
                testing::barLoad(m, 2, 1, 1, 1, 1);
        }
        Job j(m);
        j.p().opt.WithSystemPicture = false;
        PrintColumnInput(j.p());
        const QString kindText = k.node ? QStringLiteral("Einzellast") : QStringLiteral("Gleichl.");
        QList<double> page1;
        for (const auto& r : j.c.primitives())
            if (r.kind == Kind::Text && r.text == kindText && r.page == 1)
                page1 << r.p1.y();
        ASSERT_FALSE(page1.isEmpty());
        EXPECT_GE(page1.last(), 260) << k.continuation;
        EXPECT_LT(page1[page1.size() - 2], 260);
        EXPECT_AT(j.text(QString::fromUtf8(k.continuation), 2), 20, 35);
        EXPECT_NE(j.line(20, 40, k.ruleRight, 40, 2), nullptr) << k.continuation;
        // The rows go on at 41, the header is not repeated.
        EXPECT_EQ(j.textAt(21, 41, 2)->text, kindText);
        EXPECT_EQ(j.count(QStringLiteral("Lastart")), 1);
    }
}

// --- reactions -----------------------------------------------------------------

TEST(TimberPrintout, CharacteristicReactionsOfThePendulumColumn)
{
    Job j(designed(testing::startUpColumn()));
    ColumnPrintout& p = j.at(100);
    PrintCharacteristicReactions(p);
    EXPECT_AT(j.text(QStringLiteral("Auflagerreaktionen (ohne Sicherheitsbeiwerte):")), 20, 100);
    EXPECT_AT(j.text(QStringLiteral("Stützenkopf:")), 20, 105);
    // Self weight 0,16 · 0,16 · 3 · 6 = 0,461 kN.
    EXPECT_NE(j.text(QStringLiteral("Stützenfuß: (Eigengewicht Stütze = 0,461 kN)")), nullptr);
    const double foot = j.text(QStringLiteral("Stützenfuß: (Eigengewicht Stütze = 0,461 kN)"))->p1.y();
    QStringList headV, footV;
    for (const auto& r : j.c.primitives())
        if (r.kind == Kind::Text && r.p1.x() == 42)
            (r.p1.y() < foot ? headV : footV) << r.text;
    // The head's V column holds the fixed 0,00 in all four rows.
    EXPECT_EQ(headV, QStringList(4, QStringLiteral("0,00")));
    // The foot's G row carries 50 + 0,461 kN; the short form has no moments.
    ASSERT_EQ(footV.size(), 4);
    EXPECT_TRUE(footV[0] == QStringLiteral("50,46") || footV[0] == QStringLiteral("-50,46")) << footV[0].toStdString();
    EXPECT_EQ(j.text(QStringLiteral("My [kNm]")), nullptr);
}

TEST(TimberPrintout, CharacteristicReactionTablesBySystem)
{
    const struct {
        const char* name;
        int system;
        bool headOnly, selfWeight;
        bool head, moments;
        const char* foot;
    } cases[] = {
        {"pendulum", 1, false, true, true, false, "Stützenfuß: (Eigengewicht Stütze = 0,461 kN)"},
        {"Euler case 3", 4, false, true, true, true, "Stützenfuß: (Eigengewicht Stütze = 0,461 kN)"},
        {"cantilever held at the head", 2, true, false, true, true, "Stützenfuß: (Eigengewicht Stütze ohne Ansatz)"},
        {"free cantilever", 2, false, true, false, true, "Stützenfuß:"},
    };
    for (const auto& k : cases) {
        Model m = testing::startUpColumn();
        m.SystemKind = k.system;
        m.HeldAtHeadOnly = k.headOnly;
        m.IncludeSelfWeight = k.selfWeight;
        Job j(designed(m));
        PrintCharacteristicReactions(j.at(100));
        SCOPED_TRACE(k.name);
        EXPECT_EQ(j.text(QStringLiteral("Stützenkopf:")) != nullptr, k.head);
        EXPECT_NE(j.text(QString::fromUtf8(k.foot)), nullptr);
        EXPECT_EQ(j.text(QStringLiteral("My [kNm]")) != nullptr, k.moments);
        EXPECT_EQ(j.count(QStringLiteral("Nutzlast Q")), k.head ? 2 : 1);
    }
}

TEST(TimberPrintout, HeadTableKeepsTheNumbersOfItsRows)
{
    Model m = designed(testing::startUpColumn());
    auto& R = m.analysis.CombinationReactions;
    for (int k = 1; k <= m.analysis.CombinationCount; ++k)
        R(2, 2, k, 1) = R(2, 2, k, 2) = 0;
    R(2, 2, 3, 1) = 1.5f;
    R(2, 2, 7, 2) = -2.25f;
    m.analysis.HeadReactionsAllZero = false;
    Job j(m);
    PrintDesignReactions(j.at(40));
    QStringList numbers;
    for (const auto& r : j.c.primitives())
        if (r.kind == Kind::Text && r.p1.x() == 24 && r.p1.y() > 30)
            numbers << r.text;
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
    EXPECT_NE(j.text(QStringLiteral("1,50")), nullptr);
    EXPECT_NE(j.text(QStringLiteral("-2,25")), nullptr);
    // Every combination has its foot row.
    int footRows = 0;
    for (const auto& r : j.c.primitives())
        footRows += r.kind == Kind::Text && r.p1.x() == 21 && r.text.toInt() > 0;
    EXPECT_EQ(footRows, m.analysis.CombinationCount);
}

TEST(TimberPrintout, CombinationReactionsBreakToAContinuationPage)
{
    Model m = designed(testing::startUpColumn());
    ASSERT_TRUE(m.analysis.HeadReactionsAllZero);
    Job j(m);
    ColumnPrintout& p = j.at(225);
    PrintDesignReactions(p);
    EXPECT_NE(j.text(QStringLiteral("Stützenkopf: alle Lagerreaktionen gleich Null!"), 1), nullptr);
    QList<double> ys;
    int lastOnPage1 = 0;
    for (const auto& r : j.c.primitives())
        if (r.kind == Kind::Text && r.p1.x() == 21 && r.page == 1 && r.text.toInt() > 0) {
            ys << r.p1.y();
            lastOnPage1 = r.text.toInt();
        }
    ASSERT_GE(ys.size(), 2);
    EXPECT_GE(ys.last(), 260);
    EXPECT_LT(ys[ys.size() - 2], 260);
    EXPECT_AT(j.text(QStringLiteral("Fortsetzung Auflagerreaktionen :"), 2), 20, 35);
    EXPECT_NE(j.line(20, 40, 195, 40, 2), nullptr);
    const RecordedPrimitive* next = j.textAt(21, 41, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text.toInt(), lastOnPage1 + 1);
    EXPECT_EQ(j.count(QStringLiteral("Vd [kN]")), 1);
}

TEST(TimberPrintout, CantileverListsItsCombinations)
{
    Model m = testing::startUpColumn();
    m.SystemKind = 2;
    m.AccidentalSnow = true;
    Job j(designed(m));
    PrintDesignReactions(j.at(40));
    EXPECT_EQ(j.count(QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):")), 1);
    EXPECT_NE(j.text(QStringLiteral("LFK Nr.12: ") + QString::fromStdString(j.m.analysis.CombinationNames[12])),
              nullptr);
    EXPECT_NE(j.text(QStringLiteral("Stützenfuß:")), nullptr);
    EXPECT_EQ(j.text(QStringLiteral("Stützenkopf: alle Lagerreaktionen gleich Null!")), nullptr);
    EXPECT_NE(j.text(QStringLiteral("Mzd [kNm]")), nullptr);
}

// --- design ----------------------------------------------------------------------

TEST(TimberPrintout, SectionAndMaterialBlock)
{
    Job j(designed(testing::startUpColumn()));
    PrintSectionAndMaterial(j.at(100));
    EXPECT_AT(j.text(QStringLiteral("Bemessung nach DIN 1052 (2004): ")), 20, 100);
    EXPECT_AT(j.text(QStringLiteral("gew.:  by / bz  =  16,0 / 16,0 cm")), 22, 110);
    // 16 · 16 = 256 cm², W = 16³ / 6 = 682,7 cm³, I = 16⁴ / 12 = 5461,3 cm4.
    EXPECT_AT(j.text(QStringLiteral("A = 256,0 cm²")), 100, 108);
    EXPECT_NE(j.text(QStringLiteral("Wy = 682,7 cm³  /  Wz = 682,7 cm³")), nullptr);
    EXPECT_NE(j.text(QStringLiteral("Iy = 5461,3 cm4  /  Iz = 5461,3 cm4")), nullptr);
    EXPECT_AT(j.text(materialName(6)), 20, 120);
    EXPECT_AT(j.text(QStringLiteral("ft,0,k = 14,00 N/mm²")), 20, 140);
    // γ of γM 2 mm above its line at 145.
    const RecordedPrimitive* gamma = j.text(QStringLiteral("g"));
    ASSERT_NE(gamma, nullptr);
    EXPECT_NEAR(gamma->p1.x(), 20, 1e-6);
    EXPECT_NEAR(gamma->p1.y(), 143, 1e-6);
    EXPECT_EQ(gamma->font.name, QStringLiteral("Symbol"));
    EXPECT_AT(j.text(QStringLiteral("M = 1,300 [-] (bzw. 1,00 in der außergew. LFK)")), 22, 145);
    EXPECT_NEAR(j.p().PagePosition, 151, 1e-6);

    // A user material prints its own name after "Material = ".
    Model own = designed(testing::startUpColumn());
    own.MaterialIndex = kOtherMaterial;
    Job u(own);
    u.p().materialName = QStringLiteral("BSH eigen");
    PrintSectionAndMaterial(u.at(100));
    EXPECT_AT(u.text(QStringLiteral("Material = BSH eigen")), 20, 120);
}

TEST(TimberPrintout, DesignParameterList)
{
    const struct {
        int serviceClass;
        bool doubled, wet, snow;
        int lines;
    } cases[] = {{1, false, false, false, 4}, {3, false, false, false, 4}, {2, true, true, true, 8}};
    for (const auto& k : cases) {
        Model m = testing::startUpColumn();
        m.ServiceClass = k.serviceClass;
        m.DoubleCantileverLimits = k.doubled;
        m.WetTimberKdef = k.wet;
        m.AccidentalSnow = k.snow;
        Job j(designed(m));
        PrintDesignParameters(j.at(100));
        int bullets = 0;
        for (const auto& r : j.c.primitives())
            bullets += r.kind == Kind::Picture;
        EXPECT_EQ(bullets, k.lines) << k.serviceClass;
        EXPECT_NEAR(j.p().PagePosition, 100 + 4 * k.lines + 6, 1e-6);
        EXPECT_NE(j.text(QStringLiteral("zul.wQ,inst = l/300 (seltene Bemessungssituation)")), nullptr);
    }
}

// C24 12 / 16 cm, H 3 m: iz = 12 / sqrt(12) = 3,464 cm, lambda 300 / 3,464 =
// 86,60; iy = 4,619 cm, lambda 64,95.
TEST(TimberPrintout, BucklingTablePositionsByLayout)
{
    const struct {
        int restraint;
        bool headOnly;
        const char* lastLabel;
        double lastRow, back;
        int dashes;
    } cases[] = {{1, false, "max.Mz,d / zugeh.My,d", 37, 77, 0},
                 {2, true, "max.Mz,d / zugeh.My,d", 37, 77, 0},
                 {2, false, "max.Md", 33, 61, 8},
                 {3, false, "max.Md", 33, 61, 8}};
    for (const auto& k : cases) {
        Model m = testing::startUpColumn();
        m.SectionWidthY = 12;
        m.HeadRestraint = k.restraint;
        m.HeldAtHeadOnly = k.headOnly;
        computeSectionAndMaterialValues(m);
        Job j(designed(m));
        ColumnPrintout& p = j.at(100);
        p.CurrentLineY = 100;
        PrintBucklingChecks(p);
        SCOPED_TRACE(k.restraint * 10 + k.headOnly);
        EXPECT_AT(j.text(QStringLiteral("Knicken in")), 20, 100);
        EXPECT_AT(j.text(QString::fromUtf8(k.lastLabel)), 20, 100 + k.lastRow);
        // λ 1 mm above its row: "Schlankheit" at x 40, "rel,c" at x 20 and,
        // with both axes, "Kippschlankheit" at x 47.
        const RecordedPrimitive* slender = j.text(QStringLiteral("Schlankheit "));
        const RecordedPrimitive* rel = j.text(QStringLiteral("rel,c"));
        const RecordedPrimitive* tilting = j.text(QStringLiteral("Kippschlankheit "));
        ASSERT_NE(slender, nullptr);
        ASSERT_NE(rel, nullptr);
        int lambdas = 0;
        for (const auto& r : j.c.primitives())
            if (r.kind == Kind::Text && r.text == QStringLiteral("l") && r.font.name == QStringLiteral("Symbol")) {
                ++lambdas;
                const RecordedPrimitive* row = r.p1.x() == 40 ? slender : r.p1.x() == 20 ? rel : tilting;
                ASSERT_NE(row, nullptr) << r.p1.x();
                EXPECT_NEAR(r.p1.y(), row->p1.y() - 1, 1e-6) << r.p1.x();
            }
        EXPECT_EQ(lambdas, tilting ? 3 : 2);
        EXPECT_NE(j.line(20, 100 + k.lastRow + 4, 160, 100 + k.lastRow + 4), nullptr);
        EXPECT_NEAR(p.CurrentLineY, 100 + k.back, 1e-6);
        EXPECT_NEAR(p.PagePosition, 100 + k.back, 1e-6);
        EXPECT_EQ(j.count(QStringLiteral("---")), k.dashes);
        if (k.restraint != 2 || k.headOnly)
            EXPECT_AT(j.text(QStringLiteral("86,60")), 80, 113);
        if (k.restraint != 3)
            EXPECT_AT(j.text(QStringLiteral("64,95")), 135, 113);
    }
}

TEST(TimberPrintout, VerdictsFollowTheUnroundedUtilisation)
{
    const struct {
        double eta;
        const char* stress;
        const char* buckling;
        bool bold;
    } cases[] = {
        {1.005, "Ausnutzung Spannung: max.eta = 1,00 > 1,00 !!!  --> ", "Ausnutzung Knicken: max.eta = 1,00 > 1,00 !!!",
         true},
        {1.0, "Ausnutzung Spannung: max.eta = 1,00 = 1,00  --> ", "Ausnutzung Knicken: max.eta = 1,00 = 1,00", false},
        {0.5, "Ausnutzung Spannung: max.eta = 0,50 < 1,00  --> ", "Ausnutzung Knicken: max.eta = 0,50 < 1,00", false},
    };
    for (const auto& k : cases) {
        Model m = designed(testing::startUpColumn());
        m.design.EtaStress = m.design.EtaBuckling = k.eta;
        Job j(m);
        PrintBucklingChecks(j.at(100));
        const QString caseText = m.DesignCaseTexts[std::size_t(m.design.GoverningDesignCase)];
        const RecordedPrimitive* s = j.text(QString::fromUtf8(k.stress) + caseText);
        const RecordedPrimitive* b = j.text(QString::fromUtf8(k.buckling));
        ASSERT_NE(s, nullptr) << k.eta;
        ASSERT_NE(b, nullptr) << k.eta;
        EXPECT_EQ(s->font.bold, k.bold);
        EXPECT_EQ(b->font.bold, k.bold);
    }
}

TEST(TimberPrintout, StartUpColumnBucklingByHand)
{
    // Nd = 1,35 · (50 + 0,461) + 1,5 · 20 = 98,12 kN; kc 0,614 at lambda
    // 64,95; fc,0,d = 2,1 · 0,8 / 1,3 = 1,292 kN/cm²:
    // eta = 98,12 / 256 / (0,614 · 1,292) = 0,48.
    Job j(designed(testing::startUpColumn()));
    PrintBucklingChecks(j.at(100));
    EXPECT_NE(j.text(QStringLiteral("Ausnutzung Knicken: max.eta = 0,48 < 1,00")), nullptr);
    EXPECT_NE(j.text(QStringLiteral("-98,12 kN")), nullptr);
}

TEST(TimberPrintout, FireDesignOfTheTwelveBySixteenColumn)
{
    // F30, three-sided, beta,n 0,8: d(tf) = 24 mm, def = 31 mm;
    // by = 12 - 2 · 3,1 = 5,8 cm, bz = 16 - 3,1 = 12,9 cm, A = 74,8 cm².
    Job j(designedForFire(1, 1));
    ColumnPrintout& p = j.at(100);
    PrintFireDesign(p);
    const RecordedPrimitive* title = j.text(QStringLiteral("Brandbemessung nach DIN 4102-22: "));
    EXPECT_AT(title, 20, 100);
    EXPECT_TRUE(title->font.bold && title->font.underline);
    for (const char* t : {"- Branddauer tf = 30 Minuten (F30)", "- dreiseitige Brandbeanspruchung",
                          "- Abbrandrate betan = 0,8 mm/min", "- Abbrandtiefe d(tf) = 24,0 mm",
                          "- Abbrandtiefe, gesamt def = 31,0 mm", "- by-Brand = 5,8 cm", "- bz-Brand = 12,9 cm",
                          "- A-Brand = 74,8 cm²", "M = 1,00 [-]", "Nachweise:"})
        EXPECT_NE(j.text(QString::fromUtf8(t)), nullptr) << t;
    EXPECT_AT(j.text(QStringLiteral("- Abbrandtiefe, gesamt def = 31,0 mm")), 20, 133);
    EXPECT_NE(j.text(QStringLiteral("k,fi = ") + common::F(j.m.design.Kfi, "0.00") + QStringLiteral(" [-]")), nullptr);
}

// 12 / 12 C24, H 3,00 m, free in both directions, F30 four-sided. km of a
// rectangular section is 0,70. Lateral buckling, cold: lambda,rel,m² =
// l·h/b² · fm,k / (pi · sqrt(E0,05 · G0,05)) = 3000·120/120² · 24 /
// (pi · sqrt(7400 · 460)) = 0,104, lambda,rel,m 0,32 <= 0,75, kcrit 1,00;
// the residual 5,8 / 5,8 cm gives 3000/58 · 0,00414 = 0,214, kcrit 1,00.
TEST(TimberPrintout, LateralBucklingFactorAndInteractionValueUnderTheirOwnNames)
{
    Job j(designedForFire(1, 2, [](Model& m) {
        m.SectionWidthZ = 12;
        m.HeadRestraint = 1;
    }));
    ColumnPrintout& p = j.at(40);
    PrintBucklingChecks(p);
    PrintFireDesign(p);
    EXPECT_EQ(j.count(QStringLiteral("Kippbeiwert km = 1,00")), 2);
    EXPECT_EQ(j.count(QStringLiteral("Interaktionswert kred = 0,70")), 2);
}

// A restraint outside 1 to 3 fills neither column of the fire table: its
// head and rows print with "---" in every cell, no moment row and no tilting
// lines follow, and the utilisation lines print as for any restraint.
TEST(TimberPrintout, FireTableWithoutLayoutShowsOnlyDashes)
{
    for (const int restraint : {0, 4}) {
        SCOPED_TRACE(restraint);
        Job j(designedForFire(1, 2));
        j.m.HeadRestraint = restraint;
        ColumnPrintout& p = j.at(40);
        PrintFireDesign(p);
        for (const char* t : {"Knicken in", "y - Richtung", "z - Richtung", "Knicklänge", "Trägheitsradius iz / iy",
                              "Schlankheit ", "Beiwert k", "Beiwert kc", "Normalkraft Nd"})
            EXPECT_NE(j.text(QString::fromUtf8(t)), nullptr) << t;
        EXPECT_EQ(j.count(QStringLiteral("---")), 14);
        for (const char* t : {"max.Md", "zugeh.Mz,d / max.My,d", "max.Mz,d / zugeh.My,d", "Kippschlankheit "})
            EXPECT_EQ(j.text(QString::fromUtf8(t)), nullptr) << t;
        bool stress = false, buckling = false;
        for (const auto& r : j.c.primitives()) {
            stress = stress || (r.kind == Kind::Text && r.text.startsWith(QStringLiteral("Ausnutzung Spannung: max.eta")));
            buckling = buckling || (r.kind == Kind::Text && r.text.startsWith(QStringLiteral("Ausnutzung Knicken: max.eta")));
        }
        EXPECT_TRUE(stress);
        EXPECT_TRUE(buckling);
    }
}

TEST(TimberPrintout, FireDesignOfAColumnThatBurnsThrough)
{
    // F90 four-sided: def = (90 · 0,8 + 7) / 10 = 7,9 cm, more than 12 / 2.
    Job j(designedForFire(3, 2));
    ColumnPrintout& p = j.at(100);
    PrintFireDesign(p);
    const RecordedPrimitive* r = j.text(QStringLiteral("--> Keine Brandbemessung möglich, die Stütze brennt komplett ab!!"));
    EXPECT_AT(r, 20, 139);
    EXPECT_TRUE(r->font.bold);
    EXPECT_EQ(j.text(QStringLiteral("Nachweise:")), nullptr);
    EXPECT_NEAR(p.PagePosition, 149, 1e-6);
}

// A fire duration outside the list prints the F90 line of "any other
// value" and, having no t, the note in place of the residual section and
// the checks; the view likewise.
TEST(TimberPrintout, FireDurationOutsideTheListIsNotChecked)
{
    const QString note = QStringLiteral("--> Keine Brandbemessung möglich, keine Branddauer gewählt!!");
    for (int duration : {4, 0}) {
        Job j(designedForFire(duration, 2));
        ColumnPrintout& p = j.at(100);
        PrintFireDesign(p);
        EXPECT_NE(j.text(QStringLiteral("- Branddauer tf = 90 Minuten (F90)")), nullptr) << duration;
        const RecordedPrimitive* r = j.text(note);
        ASSERT_NE(r, nullptr) << duration;
        EXPECT_TRUE(r->font.bold);
        EXPECT_EQ(j.text(QStringLiteral("Nachweise:")), nullptr) << duration;

        platform::RichTextBox box;
        BuildResultView(box, j.m, {});
        const QString view = box.Text();
        EXPECT_TRUE(view.contains(QStringLiteral("- Branddauer tf = 90 Minuten (F90)"))) << duration;
        EXPECT_TRUE(view.contains(note)) << duration;
        EXPECT_FALSE(view.contains(QStringLiteral("- by-Brand = "))) << duration;
    }
}

TEST(TimberPrintout, FireStressLineNamesTheColdCombinationsCase)
{
    Model m = testing::startUpColumn();
    m.FireDesign = true;
    Job j(designed(m));
    j.m.design.GoverningDesignCase = 5;
    j.m.design.GoverningFireDesignCase = 3;
    PrintFireDesign(j.at(40));
    bool found = false;
    for (const auto& r : j.c.primitives())
        if (r.kind == Kind::Text && r.text.startsWith(QStringLiteral("Ausnutzung Spannung:"))) {
            found = true;
            EXPECT_TRUE(r.text.endsWith(QStringLiteral("Bemessung für Druckkraft + Biegung"))) << r.text.toStdString();
        }
    EXPECT_TRUE(found);
}

// A check that could not be made says so in the printout and in the view,
// and shows no utilisation of 0,00 as if it were met.
TEST(TimberPrintout, ChecksThatCouldNotBeMadeSaySoInPrintAndView)
{
    const QString cold = QStringLiteral("--> Kein Nachweis möglich, Festigkeit oder gamma,M fehlt!!");
    const QString noRate =
        QStringLiteral("--> Keine Brandbemessung möglich, für das Material ist keine Abbrandrate vorhanden!!");
    const QString noStrength = QStringLiteral("--> Keine Brandbemessung möglich, Festigkeit fehlt!!");
    const struct {
        const char* name;
        void (*change)(Model&);
        bool coldNote;
        const QString* fireNote;
    } cases[] = {
        {"no charring rate",
         [](Model& m) {
             m.MaterialIndex = kOtherMaterial;
             m.UserMaterialIndex = 1;
             // A row of the user materials whose charring rate was left 0.
             m.UserMaterialExtras.redim(common::Bounds{1, 1}, common::Bounds{1, 2});
         },
         false, &noRate},
        {"no strength", [](Model& m) { m.Fc0k = 0; }, true, &noStrength},
        {"no gamma,M", [](Model& m) { m.GammaM = 0; }, true, nullptr},
    };
    for (const auto& k : cases) {
        Model m = testing::startUpColumn();
        m.FireDesign = true;
        k.change(m);
        computeSectionAndMaterialValues(m);
        testing::design(m);

        Job j(m);
        PrintDesignChecks(j.at(40));
        for (const QString* note : {&cold, &noRate, &noStrength}) {
            const bool wanted = (note == &cold && k.coldNote) || note == k.fireNote;
            const RecordedPrimitive* r = j.text(*note);
            EXPECT_EQ(r != nullptr, wanted) << k.name << ": " << note->toStdString();
            if (r) {
                EXPECT_TRUE(r->font.bold) << k.name;
            }
        }
        for (const auto& r : j.c.primitives())
            EXPECT_FALSE(r.kind == Kind::Text && r.text.contains(QStringLiteral("max.eta = 0,00")))
                << k.name << ": " << r.text.toStdString();

        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString view = box.Text();
        EXPECT_EQ(view.contains(cold), k.coldNote) << k.name;
        EXPECT_EQ(view.contains(noRate), k.fireNote == &noRate) << k.name;
        EXPECT_EQ(view.contains(noStrength), k.fireNote == &noStrength) << k.name;
        EXPECT_FALSE(view.contains(QStringLiteral("max.eta = 0,00"))) << k.name << "\n" << view.toStdString();
    }
}

// A tension bar without ft,0,k: its stress check cannot be made, and with
// no compression there is no buckling check to make.
TEST(TimberPrintout, TensionWithoutStrengthNeedsNoBucklingCheckInPrintAndView)
{
    Model m = testing::column();
    testing::nodeLoad(m, 1, 1, 1, -20);
    m.Ft0k = 0;
    computeSectionAndMaterialValues(m);
    testing::design(m);
    const QString cold = QStringLiteral("--> Kein Nachweis möglich, Festigkeit oder gamma,M fehlt!!");
    const QString none =
        QStringLiteral("Ausnutzung Knicken: --> Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!");
    Job j(m);
    PrintBucklingChecks(j.at(40));
    const RecordedPrimitive* note = j.text(cold);
    const RecordedPrimitive* buckling = j.text(none);
    ASSERT_NE(note, nullptr);
    ASSERT_NE(buckling, nullptr);
    EXPECT_NEAR(buckling->p1.y() - note->p1.y(), 5, 1e-6);
    EXPECT_FALSE(buckling->font.bold);

    platform::RichTextBox box;
    BuildResultView(box, m, {});
    const QString view = box.Text();
    EXPECT_TRUE(view.contains(cold + QStringLiteral("\n") + none)) << view.toStdString();
}

// A section width of 0: the printout and the view say the checks and the
// deflections cannot be made, and show no utilisation of 0,00 as met.
TEST(TimberPrintout, WidthZeroMakesNoCheckInPrintAndView)
{
    Model m = testing::startUpColumn();
    m.SectionWidthY = 0;
    computeSectionAndMaterialValues(m);
    testing::design(m);
    const QString cold = QStringLiteral("--> Kein Nachweis möglich, by oder bz <= 0!!");
    const QString deflection = QStringLiteral("Verformung: kein Nachweis möglich (by oder bz <= 0) !");
    Job j(m);
    PrintBucklingChecks(j.at(40));
    PrintDeformations(j.at(40));
    EXPECT_NE(j.text(cold), nullptr);
    EXPECT_NE(j.text(deflection), nullptr);
    for (const auto& r : j.c.primitives())
        EXPECT_FALSE(r.kind == Kind::Text
                     && (r.text.contains(QStringLiteral("max.eta = 0,00"))
                         || r.text.contains(QStringLiteral("max.Ausnutzung = 0,00"))))
            << r.text.toStdString();

    platform::RichTextBox box;
    BuildResultView(box, m, {});
    const QString view = box.Text();
    EXPECT_TRUE(view.contains(cold)) << view.toStdString();
    EXPECT_TRUE(view.contains(deflection)) << view.toStdString();
    EXPECT_FALSE(view.contains(QStringLiteral("max.eta = 0,00"))) << view.toStdString();
}

// The start-up column C24 16 / 16, H 3 m, beta 1, free in both directions,
// only compressed, F30 four-sided. By hand: i = 16 / sqrt(12) = 4,62 cm,
// lambda = 3000 · sqrt(12) / 160 = 64,95; with fc,0,k 21 and E0,05 = 2/3 ·
// 11000 = 7333 lambda,rel,c = 64,95 / pi · sqrt(21 / 7333) = 1,106, k = 0,5 ·
// (1 + 0,2 · (1,106 - 0,3) + 1,106²) = 1,193, kc = 1 / (1,193 + sqrt(1,193² -
// 1,106²)) = 0,610; with fc,0,k 0 lambda,rel,c = 0, k = 0,5 · (1 - 0,2 · 0,3)
// = 0,47 and kc = 1 / 0,94, held at 1,00; with fm,k 0 lambda,rel,m = 0. A
// strength below 0 forms neither. kred of the square 0,70, kcrit 1,00 (lef
// far below 140 · b² / h = 22,4 m). In fire def = (30 · 0,8 + 7) / 10 =
// 3,1 cm: by = bz = 16 - 2 · 3,1 = 9,8 cm, A = 96,0 cm², W = 9,8³ / 6 =
// 156,9 cm³.
struct RefusedCase {
    const char* name;
    void (*change)(Model&);
    // k, lambda,rel,c and kc of the cold table, both columns; empty: the rows stay out
    QStringList relative;
    const char* relativeM; // lambda,rel,m as printed; "": any; null: the tilting lines stay out
    bool fireRefused;
};
const RefusedCase kRefusedCases[] = {
    {"no gamma,M", [](Model& m) { m.GammaM = 0; }, {"1,19", "1,11", "0,61"}, "", false},
    {"no fc,0,k", [](Model& m) { m.Fc0k = 0; }, {"0,47", "0,00", "1,00"}, "", true},
    {"no fc,0,k, no fm,k", [](Model& m) { m.Fc0k = m.Fmk = 0; }, {"0,47", "0,00", "1,00"}, "0,00", true},
    {"strengths below 0", [](Model& m) { m.Fc0k = m.Fmk = -1; }, {}, nullptr, true},
};

Model refusedColumn(const RefusedCase& k)
{
    Model m = testing::startUpColumn();
    m.HeadRestraint = 1;
    m.BucklingFactorY = m.BucklingFactorZ = 1;
    m.FireDesign = true;
    m.FireDuration = 1;
    m.FireExposureSides = 2;
    k.change(m);
    computeSectionAndMaterialValues(m);
    return designed(m);
}

// A refused check prints the values that need no governing combination and
// its note only in place of the forces, the utilisations, kmod and the
// combination.
TEST(TimberPrintout, RefusedCheckStillPrintsTheValuesItCanForm)
{
    const QString cold = QStringLiteral("--> Kein Nachweis möglich, Festigkeit oder gamma,M fehlt!!");
    const QString fire = QStringLiteral("--> Keine Brandbemessung möglich, Festigkeit fehlt!!");
    for (const RefusedCase& k : kRefusedCases) {
        SCOPED_TRACE(k.name);
        Job j(refusedColumn(k));
        ColumnPrintout& p = j.at(40);
        p.CurrentLineY = 40;
        PrintBucklingChecks(p);
        EXPECT_EQ(j.count(QStringLiteral("3,000 m")), 2);
        EXPECT_EQ(j.count(QStringLiteral("4,62 cm")), 2);
        EXPECT_EQ(j.count(QStringLiteral("64,95")), 2);
        // Head at 40, rows from 45 every 4 mm, the columns at 80 and 135 mm:
        // k, lambda,rel,c and kc in rows 5 to 7.
        const bool relative = !k.relative.isEmpty();
        for (int row = 0; row < 3; ++row)
            for (double x : {80.0, 135.0}) {
                const RecordedPrimitive* cell = j.textAt(x, 57 + 4 * row);
                EXPECT_EQ(cell != nullptr, relative) << row << " " << x;
                if (cell && relative)
                    EXPECT_EQ(cell->text, k.relative[row]) << row << " " << x;
            }
        EXPECT_EQ(j.text(QStringLiteral("Beiwert kc")) != nullptr, relative);
        // The note stands below the rule.
        const double lastRow = relative ? 65 : 53;
        EXPECT_NE(j.line(20, lastRow + 4, 160, lastRow + 4), nullptr);
        const RecordedPrimitive* note = j.text(cold);
        EXPECT_AT(note, 20, lastRow + 5);
        EXPECT_TRUE(note->font.bold);
        if (k.relativeM) {
            const RecordedPrimitive* m = j.textAt(49, lastRow + 5 + 11);
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->text.startsWith(QStringLiteral("rel,m = ") + QString::fromUtf8(k.relativeM)))
                << m->text.toStdString();
            EXPECT_AT(j.text(QStringLiteral("Kippbeiwert km = 1,00")), 20, lastRow + 5 + 15);
            EXPECT_AT(j.text(QStringLiteral("Interaktionswert kred = 0,70")), 20, lastRow + 5 + 19);
        } else {
            EXPECT_EQ(j.text(QStringLiteral("Kippschlankheit ")), nullptr);
            EXPECT_AT(j.text(QStringLiteral("Interaktionswert kred = 0,70")), 20, lastRow + 5 + 11);
        }
        for (const auto& r : j.c.primitives()) {
            if (r.kind != Kind::Text)
                continue;
            for (const char* gone : {"Normalkraft Nd", "max.Mz,d", "kN", "Ausnutzung", "kmod = ", "massg. LFK"})
                EXPECT_FALSE(r.text.contains(QString::fromUtf8(gone))) << gone << ": " << r.text.toStdString();
            EXPECT_FALSE(r.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << r.text.toStdString();
        }

        Job f(refusedColumn(k));
        PrintFireDesign(f.at(40));
        for (const char* t : {"- by-Brand = 9,8 cm", "- bz-Brand = 9,8 cm", "- A-Brand = 96,0 cm²",
                              "- Wy-Brand = 156,9 cm³", "- Wz-Brand = 156,9 cm³", "M = 1,00 [-]",
                              "Nachweise:", "Interaktionswert kred = 0,70", "k,fi = 1,25 [-]"})
            EXPECT_NE(f.text(QString::fromUtf8(t)), nullptr) << t;
        EXPECT_EQ(f.text(fire) != nullptr, k.fireRefused);
        EXPECT_EQ(f.text(QStringLiteral("Normalkraft Nd")) == nullptr, k.fireRefused);
        EXPECT_EQ(f.text(QStringLiteral("Beiwert kc")) != nullptr, relative);
        EXPECT_EQ(f.text(QStringLiteral("Kippbeiwert km = 1,00")) != nullptr, k.relativeM != nullptr);
    }
}

// Combinations 1 and 2 compressed, 3 in tension, no ft,0,k: only the
// stress line is refused. Combination 2 (N -30, My 2) governs the buckling
// with 30 / 256 / (0,61047 · 0,6 · 2,1 / 1,3) + 200 / 682,67 / (0,6 · 2,4 /
// 1,3) = 0,46; the printout and the view show it with its forces.
TEST(TimberPrintout, AMissingTensileStrengthRefusesOnlyTheStressLine)
{
    Model m = designed(testing::column());
    m.Ft0k = 0;
    common::Array<float, 3>& g = m.results.GoverningValues;
    g.clear();
    g(1, 1, 2) = -20;
    g(2, 1, 1) = 2;
    g(2, 1, 2) = -30;
    g(3, 1, 2) = 20;
    PrepareDesignParameters(m);
    CheckColumnDesign(m);
    const QString refused = QStringLiteral("Ausnutzung Spannung: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!");
    const QString buckling = QStringLiteral("Ausnutzung Knicken: max.eta = 0,46 < 1,00");
    Job j(m);
    ColumnPrintout& p = j.at(40);
    p.CurrentLineY = 40;
    PrintBucklingChecks(p);
    EXPECT_NE(j.text(refused), nullptr);
    EXPECT_NE(j.text(buckling), nullptr);
    EXPECT_EQ(j.count(QStringLiteral("-30,00 kN")), 2);
    EXPECT_EQ(j.text(QStringLiteral("--> Kein Nachweis möglich, Festigkeit oder gamma,M fehlt!!")), nullptr);

    platform::RichTextBox box;
    BuildResultViewBuckling(box, m);
    const QString view = box.Text();
    EXPECT_TRUE(view.contains(refused + QStringLiteral("\n"))) << view.toStdString();
    EXPECT_TRUE(view.contains(QStringLiteral("Ausnutzung Knicken: max.eta = 0,46 < 1,00"))) << view.toStdString();
    EXPECT_FALSE(view.contains(QStringLiteral("Kein Nachweis möglich")));
}

// A restraint outside 1 to 3 has no layout: the check section prints
// nothing, not even the note of a refused check, yet counts and advances by
// 8 mm; the view writes nothing for it, and its fire section ends at
// "Nachweise:".
TEST(TimberPrintout, NoLayoutShowsNoChecks)
{
    const QString cold = QStringLiteral("--> Kein Nachweis möglich, Festigkeit oder gamma,M fehlt!!");
    const QString fire = QStringLiteral("--> Keine Brandbemessung möglich, Festigkeit fehlt!!");
    for (const int restraint : {0, 4}) {
        SCOPED_TRACE(restraint);
        Model m = refusedColumn(kRefusedCases[1]);
        ASSERT_TRUE(m.design.StrengthOrGammaMMissing);
        ASSERT_TRUE(m.design.FireStrengthMissing);
        m.HeadRestraint = restraint;
        Job j(m);
        ColumnPrintout& p = j.at(40);
        p.CurrentLineY = 40;
        const std::size_t before = j.c.primitives().size();
        PrintBucklingChecks(p);
        EXPECT_EQ(j.c.primitives().size(), before);
        EXPECT_EQ(p.SectionCounter, 14);
        EXPECT_DOUBLE_EQ(p.CurrentLineY, 48);
        EXPECT_DOUBLE_EQ(p.PagePosition, 48);

        platform::RichTextBox box;
        BuildResultViewBuckling(box, m);
        EXPECT_TRUE(box.Text().isEmpty()) << box.Text().toStdString();
        platform::RichTextBox fireBox;
        WriteFireDesignSection(fireBox, m);
        EXPECT_TRUE(fireBox.Text().endsWith(QStringLiteral("Nachweise:\n"))) << fireBox.Text().toStdString();
        EXPECT_FALSE(fireBox.Text().contains(fire));
        EXPECT_FALSE(fireBox.Text().contains(cold));
    }
}

// Without ft,0,k the fire stress check of a column pulled in fire cannot be
// made, but with no compression in fire the buckling line needs no
// strength; the note stands for the stress line alone, 5 mm above the
// buckling line. Pulled cold as well, no buckling check is needed; with G
// -10 kN and Q 20 kN the cold 1,0 G + 1,5 Q = 20 kN presses, while the fire
// combinations take psi Q <= 0,5 * 20 kN and press with none: eta 0.
TEST(TimberPrintout, MissingFireStrengthWithoutCompressionInFireKeepsTheBucklingLine)
{
    const struct {
        const char* what;
        float g, q;
        bool coldCompressed;
        const char* line;
    } cases[] = {
        {"tension only", -20, 0, false,
         "Ausnutzung Knicken: --> Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!"},
        {"pressed cold only", -10, 20, true, "Ausnutzung Knicken: max.eta = 0,00 < 1,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = testing::column();
        m.IncludeSelfWeight = false;
        m.FireDesign = true;
        m.FireDuration = 1;
        m.FireExposureSides = 2;
        m.Ft0k = 0;
        computeSectionAndMaterialValues(m);
        m.Ft0k = 0;
        testing::nodeLoad(m, 1, 1, 1, c.g);
        if (c.q != 0)
            testing::nodeLoad(m, 1, 1, 4, c.q);
        m = designed(m);
        ASSERT_TRUE(m.design.FireStrengthMissing);
        ASSERT_EQ(m.design.BucklingCheckNeeded, c.coldCompressed);
        Job j(m);
        PrintFireDesign(j.at(40));
        const auto* note = j.text(QStringLiteral("--> Keine Brandbemessung möglich, Festigkeit fehlt!!"));
        const auto* line = j.text(QString::fromUtf8(c.line));
        ASSERT_NE(note, nullptr);
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(line->p1.y() - note->p1.y(), 5, 1e-6);
        const auto* kfi
            = j.text(QStringLiteral("k,fi = ") + platform::formatNumber(m.design.Kfi, "0.00") + QStringLiteral(" [-]"));
        ASSERT_NE(kfi, nullptr);
        EXPECT_NEAR(kfi->p1.y() - line->p1.y(), 6 + 4 + 4 + 5, 1e-6);
    }
}

// A column in tension only needs neither fc,0,k nor fm,k: with both below 0
// no check is refused, but lambda,rel,c, k, kc and the tilting values are
// not formed (the root of a negative number). Those rows stay out of the
// printout and the view, cold and in fire.
TEST(TimberPrintout, StrengthsBelowZeroFormNoSlendernessRows)
{
    Model m = testing::column();
    m.BucklingFactorY = m.BucklingFactorZ = 1;
    m.FireDesign = true;
    m.FireDuration = 1;
    m.FireExposureSides = 2;
    m.Fc0k = m.Fmk = -1;
    computeSectionAndMaterialValues(m);
    testing::nodeLoad(m, 1, 1, 1, -20);
    m = designed(m);
    ASSERT_FALSE(m.design.StrengthOrGammaMMissing);
    ASSERT_FALSE(m.design.FireStrengthMissing);
    ASSERT_FALSE(m.design.BucklingCheckNeeded);
    for (const bool inFire : {false, true}) {
        SCOPED_TRACE(inFire ? "fire" : "cold");
        Job j(m);
        ColumnPrintout& p = j.at(40);
        p.CurrentLineY = 40;
        if (inFire)
            PrintFireDesign(p);
        else
            PrintBucklingChecks(p);
        EXPECT_NE(j.text(QStringLiteral("Knicklänge")), nullptr);
        EXPECT_NE(j.text(QStringLiteral("Interaktionswert kred = 0,70")), nullptr);
        for (const char* gone : {"Beiwert k", "Beiwert kc", "rel,c", "Kippschlankheit ", "Kippbeiwert km = 1,00"})
            EXPECT_EQ(j.text(QString::fromUtf8(gone)), nullptr) << gone;
        for (const auto& r : j.c.primitives())
            EXPECT_FALSE(r.kind == Kind::Text && r.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    }
    platform::RichTextBox box;
    BuildResultView(box, m, {});
    const QString view = box.Text();
    EXPECT_TRUE(view.contains(QStringLiteral("Knicklänge")));
    for (const char* gone : {"Beiwert k", "rel,c", "Kippschlankheit", "Kippbeiwert"})
        EXPECT_FALSE(view.contains(QString::fromUtf8(gone))) << gone;
    EXPECT_FALSE(view.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
}

// 16 / 16 cm without overhangs, Nd 100 kN, kmod 0,9, fc,90,k 2,5:
// fc,90,d = 2,5 · 0,9 / 1,3 = 1,731 N/mm², sigma = 100 / 256 · 10 = 3,906
// N/mm², eta = 3,906 / 1,731 = 2,257, shown cut to 2,25.
TEST(TimberPrintout, SillPressureByHand)
{
    Model m = testing::startUpColumn();
    m.SillOverhangDirection = 3;
    m.SillPressureChecked = true;
    DesignResults& d = m.design;
    d.SillBearingArea = 256;
    d.SillNormalForce = 100;
    d.Fc90d = 2.5 * 0.9 / 1.3;
    d.SillStress = 1000.0 / 256;
    m.EtaSillPressure = d.SillStress / d.Fc90d;
    const struct {
        bool columnAccidental, sillAccidental;
        const char* tail;
    } cases[] = {{false, false, ""}, {true, false, ""}, {false, true, " -> außergew. LFK"}};
    for (const auto& k : cases) {
        m.AccidentalGoverns = k.columnAccidental;
        d.SillAccidental = k.sillAccidental;
        Job j(m);
        PrintSillPressure(j.at(100));
        EXPECT_AT(j.text(QStringLiteral("Nachweis Querpressung: ")), 20, 100);
        EXPECT_NE(j.text(QStringLiteral("fc,90,k = 2,50 N/mm² (für ") + materialName(6) + QStringLiteral(")")), nullptr);
        EXPECT_AT(j.text(QStringLiteral("Überstände werden nicht angesetzt.")), 20, 113);
        EXPECT_AT(j.text(QStringLiteral("Fläche A,ef = 256,000 cm²")), 20, 118);
        EXPECT_NE(j.text(QStringLiteral("Nd = 100,000 kN")), nullptr);
        EXPECT_NE(j.text(QStringLiteral("fc,90,d = 1,731 N/mm²")), nullptr);
        const RecordedPrimitive* eta = j.text(
            QStringLiteral("Ausnutzung eta = 2,25 > 1,00 !!!  (vorh.Sigma,c,d = 3,906 N/mm²)") + QString::fromUtf8(k.tail));
        ASSERT_NE(eta, nullptr) << k.tail;
        EXPECT_TRUE(eta->font.bold);
        int pictures = 0;
        for (const auto& r : j.c.primitives())
            pictures += r.kind == Kind::Picture;
        EXPECT_EQ(pictures, 0);
    }
}

// A pressed sill without a resistance above 0 cannot be checked: the main
// window, the printout and the result view say so, and none shows it passed
// with eta 0,00. A gamma,M of 0 forms no fc,90,d (its line is left out, the
// note takes its place); fc,90,k 0 forms 0,000, and gamma,M -1 forms
// 2,5 · 0,6 / -1 = -1,500 (no combination governs, the first stands).
TEST(TimberPrintout, SillCheckWithoutAPositiveResistanceIsNotPossible)
{
    const struct {
        const char* what;
        void (*change)(Model&);
        const char* strength;
    } cases[] = {
        {"gamma,M 0", [](Model& m) { m.GammaM = 0; }, nullptr},
        {"gamma,M -1", [](Model& m) { m.GammaM = -1; }, "fc,90,d = -1,500 N/mm²"},
        {"fc,90,k 0", [](Model& m) { m.SillFc90k = 0; }, "fc,90,d = 0,000 N/mm²"},
    };
    const QString noteText = QStringLiteral("Nachweis Querpressung nicht möglich!");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Model m = testing::startUpColumn();
        m.SillPressureCheck = true;
        m.SillOverhangDirection = 3;
        k.change(m);
        testing::design(m);
        EXPECT_FALSE(m.SillPressureChecked);
        EXPECT_EQ(m.ResultLines[7],
                  QStringLiteral("|  Querpressung: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!"));
        Job j(m);
        PrintSillPressure(j.at(100));
        const RecordedPrimitive* nd = nullptr;
        int strengthLines = 0, notes = 0;
        for (const auto& r : j.c.primitives()) {
            if (r.kind == Kind::Text && r.text.startsWith(QStringLiteral("Nd = ")))
                nd = &r;
            EXPECT_FALSE(r.text.contains(QStringLiteral("eta = 0,00")));
            strengthLines += r.text.contains(QStringLiteral("fc,90,d"));
            notes += r.text == noteText;
        }
        const RecordedPrimitive* note = j.text(noteText);
        ASSERT_NE(nd, nullptr);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(notes, 1);
        EXPECT_EQ(strengthLines, k.strength ? 1 : 0);
        if (k.strength) {
            const RecordedPrimitive* strength = j.text(QString::fromUtf8(k.strength));
            ASSERT_NE(strength, nullptr);
            EXPECT_DOUBLE_EQ(strength->p1.y(), nd->p1.y() + 4);
            EXPECT_DOUBLE_EQ(note->p1.y(), nd->p1.y() + 9);
        } else {
            EXPECT_DOUBLE_EQ(note->p1.y(), nd->p1.y() + 4);
        }
        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString t = box.Text();
        const QString strength = k.strength ? QString::fromUtf8(k.strength) + QStringLiteral("\n") : QString();
        EXPECT_TRUE(t.contains(QStringLiteral(" kN\n") + strength + noteText + QStringLiteral("\n")));
        EXPECT_EQ(t.count(QStringLiteral("fc,90,d")), k.strength ? 1 : 0);
        EXPECT_EQ(t.count(noteText), 1);
        EXPECT_FALSE(t.contains(QStringLiteral("Querpressung: Ausnutzung")));
        EXPECT_FALSE(t.contains(QStringLiteral("Ausnutzung eta = 0,00 < 1,00   (vorh.Sigma,c,d")));
    }
}

TEST(TimberPrintout, SillSketchByOverhangDirection)
{
    const struct {
        int direction;
        const char* line;
    } cases[] = {{1, "Überstände werden in y-Richtung angesetzt."}, {2, "Überstände werden in z-Richtung angesetzt."}};
    for (const auto& k : cases) {
        Model m = designed(testing::startUpColumn());
        m.SillOverhangDirection = k.direction;
        m.IncludeOverhang1 = true;
        m.IncludeOverhang2 = false;
        Job j(m);
        PrintSillPressure(j.at(100));
        EXPECT_AT(j.text(QString::fromUtf8(k.line)), 20, 113);
        EXPECT_AT(j.text(QStringLiteral("ü1 = 30 mm")), 20, 117);
        EXPECT_AT(j.text(QStringLiteral("ü2 = 0 mm")), 20, 121);
        const RecordedPrimitive* sketch = nullptr;
        for (const auto& r : j.c.primitives())
            if (r.kind == Kind::Picture && r.p1.x() == 135)
                sketch = &r;
        EXPECT_AT(sketch, 135, 101);
    }
}

TEST(TimberPrintout, DeformationVerdict)
{
    const struct {
        double eta;
        const char* text;
        bool bold;
    } cases[] = {{1.005, "max.Ausnutzung = 1,00 > 1,00 !!!", true},
                 {1.0, "max.Ausnutzung = 1,00 = 1,00", false},
                 {0.0, "max.Ausnutzung = 0,00 < 1,00", false}};
    for (const auto& k : cases) {
        Model m = designed(testing::startUpColumn());
        m.results.EtaDeflection = k.eta;
        Job j(m);
        PrintDeformations(j.at(100));
        const RecordedPrimitive* head = j.text(QStringLiteral("Verformungen"));
        EXPECT_AT(head, 20, 99);
        const RecordedPrimitive* r = j.text(QString::fromUtf8(k.text));
        EXPECT_AT(r, 20, 105);
        EXPECT_EQ(r->font.bold, k.bold);
    }
}

// --- section thresholds ----------------------------------------------------------

TEST(TimberPrintout, EverySectionStartsANewPageAtItsThreshold)
{
    const struct {
        const char* name;
        double threshold;
        std::function<void(ColumnPrintout&)> print;
        const char* heading;
    } cases[] = {
        {"characteristic reactions", 232, PrintCharacteristicReactions, "Auflagerreaktionen (ohne Sicherheitsbeiwerte):"},
        {"section", 210, PrintSectionAndMaterial, "Bemessung nach DIN 1052 (2004): "},
        {"parameters", 213, PrintDesignParameters, "Bemessungsparameter:"},
        {"checks", 190, PrintDesignChecks, "Nachweise DIN 1052 (2004):"},
        {"fire", 205, PrintFireDesign, "Brandbemessung nach DIN 4102-22: "},
        {"sill", 215, PrintSillPressure, "Nachweis Querpressung: "},
        {"deformations", 245, PrintDeformations, "Verformungen"},
        {"remarks", 264, PrintRemarks, "Schluss"},
    };
    for (const auto& k : cases) {
        for (const double below : {0.0, 0.5}) {
            Model m = designed(testing::startUpColumn());
            m.remarks.RemarkLines(1) = QStringLiteral("Schluss");
            m.remarks.RemarkLineCount = 1;
            Job j(m);
            k.print(j.at(k.threshold - below));
            const RecordedPrimitive* r = j.text(QString::fromUtf8(k.heading));
            ASSERT_NE(r, nullptr) << k.name;
            SCOPED_TRACE(std::string(k.name) + (below == 0 ? " at" : " below"));
            EXPECT_EQ(r->page, below == 0 ? 2 : 1);
            if (below == 0) {
                // The footer closed page 1, the frame opened page 2.
                EXPECT_NE(j.text(QStringLiteral("Projekt :  Halle"), 1), nullptr);
                EXPECT_NE(j.text(QStringLiteral("Seite 2"), 2), nullptr);
                EXPECT_NEAR(r->p1.y(), k.threshold == 245 ? 29 : k.threshold == 264 ? 31 : 30, 1e-6);
            }
        }
    }
}

TEST(TimberPrintout, RemarksEndingLowOpenNoEmptyPage)
{
    Model m = designed(testing::startUpColumn());
    Job j(m);
    ColumnPrintout& p = j.at(240);
    const double pitch = [&] {
        j.c.setFontName(QStringLiteral("Arial"));
        j.c.setFontSize(10);
        return j.c.TextHeight(QStringLiteral("lala")) + 1;
    }();
    // Lines up to the one whose y reaches 264 mm, and not one more.
    int n = 0;
    while (240 + n * pitch + 1 < 264)
        ++n;
    for (int i = 1; i <= n + 1; ++i)
        j.m.remarks.RemarkLines(i) = QStringLiteral("Zeile ") + QString::number(i);
    j.m.remarks.RemarkLineCount = std::int16_t(n + 1);
    PrintRemarks(p);
    EXPECT_EQ(j.c.Page(), 1);
    EXPECT_NE(j.text(QStringLiteral("Zeile ") + QString::number(n + 1), 1), nullptr);
}


// The start-up column with a user material's E0,mean not above 0: no
// deflection and no kc can be worked out, and neither may show as passed.
TEST(TimberPrintout, ModulusNotAboveZeroSaysSoInPrintAndView)
{
    const QString deflection = QStringLiteral("Verformung: kein Nachweis möglich (E0,mean <= 0) !");
    const QString buckling = QStringLiteral("Ausnutzung Knicken: kein Nachweis möglich (E0,05 <= 0)!");
    for (double e : {-11000.0, 0.0}) {
        Model m = testing::startUpColumn();
        m.E0Mean = e;
        computeSectionAndMaterialValues(m);
        testing::design(m);
        Job j(m);
        PrintDesignChecks(j.at(40));
        const RecordedPrimitive* b = j.text(buckling);
        ASSERT_NE(b, nullptr) << e;
        EXPECT_TRUE(b->font.bold);
        Job k(m);
        PrintDeformations(k.at(100));
        const RecordedPrimitive* r = k.text(deflection);
        ASSERT_NE(r, nullptr) << e;
        EXPECT_AT(r, 20, 105);
        EXPECT_EQ(k.text(QStringLiteral("max.Ausnutzung = 0,00 < 1,00")), nullptr) << e;
        // kdef 0,6 of service class 1 stands beside the note.
        const QString sizes = QStringLiteral("Verformungen können nicht berechnet werden (E0,mean <= 0)!   /   kdef = 0,600");
        EXPECT_AT(k.text(sizes), 20, 110);

        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString view = box.Text();
        EXPECT_TRUE(view.contains(deflection)) << e;
        EXPECT_TRUE(view.contains(buckling)) << e;
        EXPECT_FALSE(view.contains(QStringLiteral("max.Ausnutzung = 0,00"))) << e;
        EXPECT_TRUE(view.contains(sizes)) << e;
        EXPECT_FALSE(view.contains(QStringLiteral("|max.wy| = "))) << e;
    }
}

// A deflection limit outside 1..5 leaves its criterion unchecked: the
// printout and the view name it below the utilisation of the others, or
// give the note in place of the utilisation where no criterion has a limit.
TEST(TimberPrintout, DeflectionLimitOutsideItsListIsNamedInPrintAndView)
{
    const QString one = QStringLiteral("kein Nachweis für wQ,inst (keine zul. Verformung gewählt) !");
    const QString none = QStringLiteral("Verformung: kein Nachweis möglich (keine zul. Verformung gewählt) !");
    for (const bool all : {false, true}) {
        Model m = testing::startUpColumn();
        m.DeflectionLimitQInst = 0;
        if (all)
            m.DeflectionLimitFinMinusGInst = m.DeflectionLimitFin = 6;
        testing::design(m);
        Job j(m);
        PrintDeformations(j.at(100));
        const RecordedPrimitive* r = j.text(all ? none : one);
        ASSERT_NE(r, nullptr) << all;
        EXPECT_AT(r, 20, all ? 105 : 110);
        EXPECT_TRUE(r->font.bold);
        EXPECT_EQ(j.text(all ? one : none), nullptr) << all;
        bool shown = false;
        for (const auto& p : j.c.primitives())
            shown = shown || (p.kind == Kind::Text && p.text.startsWith(QStringLiteral("max.Ausnutzung = ")));
        EXPECT_EQ(shown, !all);
        for (const auto& p : j.c.primitives())
            if (p.kind == Kind::Text && p.text.startsWith(QStringLiteral("|max.wy| = "))) {
                EXPECT_NEAR(p.p1.y(), all ? 110 : 115, 1e-6);
            }

        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString view = box.Text();
        EXPECT_TRUE(view.contains(all ? none : one)) << all;
        EXPECT_EQ(view.contains(QStringLiteral("max.Ausnutzung = ")), !all);
    }
}

// Codes that none of their lists name, as a data file may hold them: the
// calculation, the printout and the result view run through without a
// table entry for them.
TEST(TimberPrintout, CodesOutsideTheirListsPrintWithoutATableEntry)
{
    for (const int code : {0, 9, -3}) {
        Model m = testing::startUpColumn();
        m.FireDesign = true;
        m.SillPressureCheck = true;
        m.MaterialIndex = code == 0 ? 0 : 30;
        m.FireExposureSides = code;
        m.ImposedLoadCategory = code;
        m.Kc90Choice = code;
        m.SillMaterialIndex = code;
        m.UserMaterialIndex = code;
        m.SillUserMaterialIndex = code;
        testing::design(m);
        Job j(m);
        PrintColumnInput(j.at(40));
        PrintDesign(j.at(40));
        PrintSillPressure(j.at(40));
        platform::RichTextBox box;
        BuildResultView(box, m, {});
        EXPECT_FALSE(box.Text().isEmpty()) << code;
    }
}

} // namespace

// A bar point load below the foot, or a negative height: the printout and
// the view name why in place of the checks and of the support-reaction
// tables; the rules of the combinations, which hold whatever the loads,
// still stand where they always do (the view, and a cantilever's printout).
TEST(TimberPrintout, AnInputTheCalculationCannotTakeMakesNoCheckInPrintAndView)
{
    const struct {
        const char* what;
        float height, start;
        const char* checks; // as the checks name it
        const char* reactions; // as the reactions name it
    } cases[] = {
        {"point load at -0.5 m", 0, -0.5f, "Lastzeile nicht berechenbar", "Lastzeile Stablast 1"},
        {"height -3 m", -3, 1, "H < 0", "H < 0"},
    };
    for (const auto& c : cases)
    for (const int system : {1, 2}) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(system);
        Model m = testing::startUpColumn();
        m.SystemKind = system;
        m.HeldAtHeadOnly = false;
        if (c.height != 0)
            m.ColumnHeight = c.height;
        m.BarLoadCount = 1;
        const float row[] = {1, 1, 1, 2, 0, c.start, 0};
        for (int i = 0; i < 7; ++i)
            m.BarLoads(1, i + 1) = row[i];
        computeSectionAndMaterialValues(m);
        testing::design(m);
        const QString why = QString::fromUtf8(c.checks);
        const QString cold = QStringLiteral("--> Kein Nachweis möglich, %1!!").arg(why);
        const QString deflection = QStringLiteral("Verformung: kein Nachweis möglich (%1) !").arg(why);
        const QString reactions
            = QStringLiteral("Auflagerreaktionen: keine Angabe möglich (%1)!").arg(QString::fromUtf8(c.reactions));
        Job j(m);
        PrintBucklingChecks(j.at(40));
        PrintDeformations(j.at(40));
        PrintCharacteristicReactions(j.at(40));
        PrintDesignReactions(j.at(40));
        EXPECT_NE(j.text(cold), nullptr);
        EXPECT_NE(j.text(deflection), nullptr);
        int notes = 0;
        for (const auto& r : j.c.primitives()) {
            notes += r.kind == Kind::Text && r.text == reactions;
            EXPECT_FALSE(r.kind == Kind::Text
                         && (r.text.contains(QStringLiteral("max.eta = ")) || r.text == QStringLiteral("V [kN]")
                             || r.text == QStringLiteral("Vd [kN]")))
                << r.text.toStdString();
        }
        EXPECT_EQ(notes, 2);
        int rules = 0;
        for (const auto& r : j.c.primitives())
            rules += r.kind == Kind::Text && r.text.startsWith(QStringLiteral("LFK Nr."));
        EXPECT_EQ(rules, system == 2 ? 10 : 0);
        if (system == 2) {
            const RecordedPrimitive* first = j.text(QStringLiteral("LFK Nr.1: 1,00*G"));
            const RecordedPrimitive* note = nullptr;
            for (const auto& r : j.c.primitives())
                if (r.kind == Kind::Text && r.text == reactions)
                    note = &r;
            ASSERT_NE(first, nullptr);
            ASSERT_NE(note, nullptr);
            // The note follows the list of ten rules, 3 mm a line and 5 more.
            EXPECT_EQ(note->page, first->page);
            EXPECT_NEAR(note->p1.y() - first->p1.y(), 10 * 3 + 5, 1e-6);
        }

        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString view = box.Text();
        EXPECT_TRUE(view.contains(cold)) << view.toStdString();
        EXPECT_TRUE(view.contains(deflection)) << view.toStdString();
        EXPECT_EQ(view.count(reactions), 2) << view.toStdString();
        EXPECT_TRUE(view.contains(QStringLiteral("\nLFK Nr.1: 1,00*G\nLFK Nr.2: 1,35*G\n"))) << view.toStdString();
        EXPECT_TRUE(view.contains(QStringLiteral("LFK Nr.10: 1,35*G + 1,35*W + 1,35*S + 1,35*Q\n\n") + reactions + "\n"))
            << view.toStdString();
        for (const char* gone : {"max.eta = ", "V [kN]", "Vd [kN]"})
            EXPECT_FALSE(view.contains(QString::fromUtf8(gone))) << gone;
    }
}

// The design reactions of a column of negative height: the note stands
// where the reaction tables would. A cantilever opens with its list, which
// breaks from 210: begun at 215 its title stands at 30 on page 2, the ten
// rules from 35 to 62, the list ends at 65 + 5 = 70. A free cantilever's
// note takes its foot part's place (break from 240); a column with a head
// support gets the title again over the note (break from 230), the note 5
// below it. Begun at 195 the list ends at 195 + 5 + 30 + 5 = 235: a free
// cantilever's note stays at 235 on page 1, a held cantilever's title moves
// to 30 on page 2. The note is in 8 pt; it ends 8 mm below its line.
TEST(TimberPrintout, RefusedDesignReactionsStandWhereTheSystemsPartsWould)
{
    const QString title = QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):");
    const QString note = QStringLiteral("Auflagerreaktionen: keine Angabe möglich (H < 0)!");
    struct At {
        int page;
        double y;
    };
    const struct {
        const char* what;
        int system;
        bool headOnly;
        double begin;
        std::vector<At> titles;
        At note;
        int rules;
    } cases[] = {
        {"free cantilever", 2, false, 215, {{2, 30}}, {2, 70}, 10},
        {"cantilever held at its head", 2, true, 215, {{2, 30}, {2, 70}}, {2, 75}, 10},
        {"pendulum column", 1, false, 215, {{1, 215}}, {1, 220}, 0},
        {"Euler case 3", 4, false, 215, {{1, 215}}, {1, 220}, 0},
        {"free cantilever, list ending at 235", 2, false, 195, {{1, 195}}, {1, 235}, 10},
        {"held cantilever, list ending at 235", 2, true, 195, {{1, 195}, {2, 30}}, {2, 35}, 10},
        {"pendulum column begun at 230", 1, false, 230, {{2, 30}}, {2, 35}, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Model m = testing::startUpColumn();
        m.SystemKind = k.system;
        m.HeldAtHeadOnly = k.headOnly;
        m.ColumnHeight = -3;
        computeSectionAndMaterialValues(m);
        testing::design(m);
        Job j(m);
        ColumnPrintout& p = j.at(k.begin);
        PrintDesignReactions(p);
        std::vector<std::pair<int, double>> titles;
        int rules = 0;
        for (const auto& r : j.c.primitives()) {
            if (r.kind != Kind::Text)
                continue;
            if (r.text == title) {
                titles.emplace_back(r.page, r.p1.y());
                EXPECT_EQ(r.font.size, 10);
                EXPECT_TRUE(r.font.bold);
            }
            rules += r.text.startsWith(QStringLiteral("LFK Nr."));
        }
        ASSERT_EQ(titles.size(), k.titles.size());
        for (std::size_t i = 0; i < titles.size(); ++i) {
            EXPECT_EQ(titles[i].first, k.titles[i].page) << i;
            EXPECT_NEAR(titles[i].second, k.titles[i].y, 1e-6) << i;
        }
        EXPECT_EQ(rules, k.rules);
        EXPECT_EQ(j.count(note), 1);
        const RecordedPrimitive* r = j.text(note, k.note.page);
        EXPECT_AT(r, 20, k.note.y);
        EXPECT_EQ(r->font.size, 8);
        EXPECT_FALSE(r->font.bold);
        EXPECT_NEAR(p.PagePosition, k.note.y + 8, 1e-6);
    }
}

// A system code outside the known ones (kept as read from a file) has no
// design reaction parts, so the section prints nothing for it, whether the
// reactions could be formed or not, and the position stays where it was.
TEST(TimberPrintout, UnknownSystemKindPrintsNoDesignReactions)
{
    for (const float height : {2.5f, -3.0f}) {
        SCOPED_TRACE(height);
        Model m = testing::startUpColumn();
        m.ColumnHeight = height;
        computeSectionAndMaterialValues(m);
        testing::design(m);
        m.SystemKind = 5;
        Job j(m);
        ColumnPrintout& p = j.at(100);
        const std::size_t before = j.c.primitives().size();
        PrintDesignReactions(p);
        EXPECT_EQ(j.c.primitives().size(), before) << j.c.primitives().back().text.toStdString();
        EXPECT_NEAR(p.PagePosition, 100, 1e-6);
    }
}

// The same row with the fire design on: the fire forces leave the row out,
// so the printout and the view show neither them nor the governing fire
// combination; the refused verdicts stand for them.
TEST(TimberPrintout, LoadRowTheCalculationCannotTakeShowsNoFireForces)
{
    Model m = testing::startUpColumn();
    m.FireDesign = true;
    m.FireDuration = 1;
    m.FireExposureSides = 2;
    m.BarLoadCount = 1;
    const float row[] = {1, 1, 1, 2, 0, -0.5f, 0};
    for (int i = 0; i < 7; ++i)
        m.BarLoads(1, i + 1) = row[i];
    computeSectionAndMaterialValues(m);
    testing::design(m);
    const QString stress = QStringLiteral("Ausnutzung Spannung: kein Nachweis möglich (Lastzeile nicht berechenbar)!");
    const QString buckling = QStringLiteral("Ausnutzung Knicken: kein Nachweis möglich (Lastzeile nicht berechenbar)!");
    const char* forces[] = {"Normalkraft Nd", "zugeh.Mz,d / max.My,d", "max.Mz,d / zugeh.My,d", " kN", " kNm"};
    Job j(m);
    PrintFireDesign(j.at(40));
    EXPECT_NE(j.text(stress), nullptr);
    EXPECT_NE(j.text(buckling), nullptr);
    EXPECT_NE(j.text(QStringLiteral("Beiwert kc")), nullptr);
    for (const auto& r : j.c.primitives())
        for (const char* gone : forces)
            EXPECT_FALSE(r.kind == Kind::Text && r.text.contains(QString::fromUtf8(gone))) << r.text.toStdString();

    platform::RichTextBox box;
    WriteFireDesignSection(box, m);
    const QString view = box.Text();
    EXPECT_TRUE(view.contains(stress)) << view.toStdString();
    EXPECT_TRUE(view.contains(buckling)) << view.toStdString();
    EXPECT_TRUE(view.contains(QStringLiteral("Beiwert kc"))) << view.toStdString();
    for (const char* gone : {"Normalkraft Nd", "zugeh.Mz,d /max.My,d", "max.Mz,d / zugeh.My,d", " kN\n", " kNm", "massg. LFK"})
        EXPECT_FALSE(view.contains(QString::fromUtf8(gone))) << gone << "\n" << view.toStdString();
}

} // namespace timbercolumn
