// The printed calculation on the recording printer: page frame, page 1,
// the ruled tables and their breaks, every block threshold, the reaction
// chapters and the design chapter's layout, and case S2 against its hand
// values.
#include "programs/steelcolumn/print/column_printout.h"
#include "programs/steelcolumn/print/result_report.h"
#include "programs/steelcolumn/model/section_values.h"
#include "programs/steelcolumn/app/analysis_steps.h"
#include "programs/steelcolumn/app/calculation_run.h"

#include "common/core/settings_files.h"
#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

using namespace steelcolumn;
using platform::RecordedPrimitive;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

struct Job {
    Model m;
    common::SuiteSettings s;
    platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
    std::unique_ptr<ColumnPrintout> job;

    Job()
    {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = 1;
        s.header.PrintFooter = common::Cell(true);
        s.project.ProjectName = common::Cell(QStringLiteral("Halle"));
        s.project.PositionNumber = common::Cell(QStringLiteral("7"));
        s.project.PositionText = QStringLiteral("Stütze A");
        m.IncludeSelfWeight = false;
        m.NodeLoadCount = 0;
        using common::Bounds;
        m.analysis.SupportReactions.redim(Bounds{1, 2}, Bounds{1, 3}, Bounds{1, 2}, Bounds{1, 10});
        m.analysis.CombinationReactions.redim(Bounds{1, 2}, Bounds{1, 3}, Bounds{1, 20}, Bounds{1, 2});
    }
    ColumnPrintout& p(QImage logo = {})
    {
        if (!job)
            job = std::make_unique<ColumnPrintout>(c, m, s, std::move(logo));
        return *job;
    }
    // The 8 pt text height of the tables.
    double h()
    {
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(8);
        c.setFontBold(false);
        return c.TextHeight(QStringLiteral("lala"));
    }
    const RecordedPrimitive* text(const QString& t, int page = 0) const
    {
        for (const auto& r : c.primitives())
            if (r.kind == Kind::Text && r.text == t && (page == 0 || r.page == page))
                return &r;
        return nullptr;
    }
    const RecordedPrimitive* textStarting(const QString& t) const
    {
        for (const auto& r : c.primitives())
            if (r.kind == Kind::Text && r.text.startsWith(t))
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
    const RecordedPrimitive* shape(Kind kind, double x1, double y1, double x2, double y2, int page = 0) const
    {
        for (const auto& r : c.primitives())
            if (r.kind == kind && (page == 0 || r.page == page) && std::abs(r.p1.x() - x1) < 1e-6 &&
                std::abs(r.p1.y() - y1) < 1e-6 && std::abs(r.p2.x() - x2) < 1e-6 && std::abs(r.p2.y() - y2) < 1e-6)
                return &r;
        return nullptr;
    }
    void nodeLoad(int i, int kind, int dir, int action, float value)
    {
        const float row[] = {float(kind), float(dir), float(action), value, 0, 0};
        for (int c = 0; c < 6; ++c)
            m.NodeLoads(i, c + 1) = row[c];
        m.NodeLoadCount = std::max(m.NodeLoadCount, i);
    }
    void barLoad(int i, int kind, int dir, int action, float value)
    {
        const float row[] = {float(kind), float(dir), float(action), value, value, 0, 0};
        for (int c = 0; c < 7; ++c)
            m.BarLoads(i, c + 1) = row[c];
        m.BarLoadCount = std::max(m.BarLoadCount, i);
        m.LoadRowRemarks(3, i) = QStringLiteral("Last ") + QString::number(i);
    }
};

#define EXPECT_AT(prim, wantX, wantY)                                                                                  \
    do {                                                                                                               \
        ASSERT_NE((prim), nullptr);                                                                                    \
        EXPECT_NEAR((prim)->p1.x(), (wantX), 1e-6);                                                                    \
        EXPECT_NEAR((prim)->p1.y(), (wantY), 1e-6);                                                                    \
    } while (0)

} // namespace

// --- page frame --------------------------------------------------------------

TEST(PageFrame, BoxesByTemplate)
{
    struct Case {
        int t;
        bool outer, shadow, inner;
    };
    for (const Case k : {Case{0, true, true, false}, Case{1, true, true, false}, Case{2, true, false, false},
                         Case{3, true, true, true}, Case{4, true, false, true}, Case{5, false, false, false}}) {
        SCOPED_TRACE(k.t);
        Job j;
        j.s.header.HeaderTemplateIndex = std::int16_t(k.t);
        j.p().PrintPageFrame();
        EXPECT_EQ(j.shape(Kind::Box, 20, 5, 195, 23) != nullptr, k.outer);
        EXPECT_EQ(j.shape(Kind::FilledBox, 22, 23.3, 197, 25) != nullptr, k.shadow);
        EXPECT_EQ(j.shape(Kind::FilledBox, 195.3, 8, 197, 23.3) != nullptr, k.shadow);
        EXPECT_EQ(j.shape(Kind::Box, 22, 7.5, 194, 20.5) != nullptr, k.inner);
    }
}

TEST(PageFrame, TextsLogoPageNumbersAndFooter)
{
    Job j;
    j.s.header.HeaderTemplateIndex = 1;
    j.s.header.PrintProgramName = true;
    j.s.header.PrintLogo = common::Cell(true);
    j.s.header.HeaderLine1 = common::Cell(QStringLiteral("Ingenieurbüro"));
    j.s.print.FirstPageNumber = 5;
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::black);
    ColumnPrintout& p = j.p(logo);
    p.PrintPageFrame();
    p.PrintPageFooter();
    j.c.NewPage();
    p.PrintPageFrame();
    EXPECT_AT(j.text(QStringLiteral("Colsteva - DIN 18800"), 1), 40, 6);
    EXPECT_AT(j.text(QStringLiteral("Ingenieurbüro"), 1), 40, 12);
    EXPECT_AT(j.text(QStringLiteral("Seite 5"), 1), 175, 6);
    EXPECT_AT(j.text(QStringLiteral("Seite 6"), 2), 175, 6);
    EXPECT_NE(j.shape(Kind::Box, 20, 274, 195, 280, 1), nullptr);
    const RecordedPrimitive* project = j.text(QStringLiteral("Projekt :  Halle"));
    EXPECT_AT(project, 25, 275);
    EXPECT_EQ(project->font.size, 8);
    EXPECT_TRUE(project->font.bold);
    EXPECT_AT(j.text(QStringLiteral("Position :  7")), 155, 275);
}

// --- page 1 ------------------------------------------------------------------

TEST(FirstPage, HeadingAndWhereTheSystemValuesBegin)
{
    struct Case {
        const char* name;
        bool remark, drawings;
        double y;
    };
    for (const Case k : {Case{"plain", false, false, 43}, Case{"one remark line", true, false, 58},
                         Case{"remark and drawings", true, true, 140}}) {
        SCOPED_TRACE(k.name);
        Job j;
        if (k.remark)
            j.m.remarks.PreliminaryRemarkLines(2) = QStringLiteral("Vorbemerkung");
        ColumnPrintout& p = j.p();
        p.opt.PrintSystemPicture = k.drawings;
        p.drawView = [](ColumnView) {
            QImage img(40, 40, QImage::Format_RGB32);
            img.fill(Qt::white);
            return img;
        };
        PrintSystemAndLoads(p);
        const RecordedPrimitive* pos = j.text(QStringLiteral("Position: 7  Stütze A"));
        EXPECT_AT(pos, 20, 28);
        EXPECT_EQ(pos->font.size, 12);
        const RecordedPrimitive* title = j.text(QStringLiteral("Colsteva nach DIN 18800"));
        EXPECT_AT(title, 20, 34);
        EXPECT_TRUE(title->font.underline);
        EXPECT_AT(j.text(QStringLiteral("Systemwerte:")), 20, k.y);
        if (k.remark)
            EXPECT_AT(j.text(QStringLiteral("Vorbemerkung")), 20, 47);
        int pictures = 0;
        for (const auto& r : j.c.primitives())
            pictures += r.kind == Kind::Picture;
        EXPECT_EQ(pictures, k.drawings ? 2 : 0);
        if (k.drawings) {
            EXPECT_NE(j.shape(Kind::Picture, 20, 58, 105, 138), nullptr);
            EXPECT_NE(j.shape(Kind::Picture, 105, 58, 190, 138), nullptr);
        }
    }
}

TEST(FirstPage, DrawingsByRestraint)
{
    struct Case {
        int restraint;
        bool headOnly;
        std::vector<ColumnView> views;
    };
    const std::vector<Case> cases = {{1, false, {ColumnView::Y, ColumnView::Z}},
                                     {2, false, {ColumnView::Z}},
                                     {3, false, {ColumnView::Y}},
                                     {2, true, {ColumnView::Y, ColumnView::Z}},
                                     {3, true, {ColumnView::Y, ColumnView::Z}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.restraint * 10 + k.headOnly);
        Job j;
        j.m.HeadRestraint = k.restraint;
        j.m.HeldAtHeadOnly = k.headOnly;
        std::vector<ColumnView> drawn;
        ColumnPrintout& p = j.p();
        p.drawView = [&](ColumnView v) {
            drawn.push_back(v);
            QImage img(40, 40, QImage::Format_RGB32);
            img.fill(Qt::white);
            return img;
        };
        PrintSystemAndLoads(p);
        EXPECT_EQ(drawn, k.views);
        EXPECT_NE(j.shape(Kind::Picture, 20, 43, 105, 123), nullptr);
    }
}

// Systemwerte 43, H 48, system 53, restraint 58 (+7), Belastungen 65,
// self weight 70 (+6): the design forces from 76 on.
TEST(FirstPage, FrameColumnPrintsItsDesignForcesOnly)
{
    Job j;
    j.m.SystemKind = 3;
    j.m.FrameDesignNd = 120;
    j.m.FrameDesignMzdHead = -4.5;
    j.m.FrameDesignVydMax = 3;
    j.nodeLoad(1, 1, 1, 1, 50);
    ColumnPrintout& p = j.p();
    p.opt.PrintSystemPicture = false;
    PrintSystemAndLoads(p);
    const std::pair<const char*, double> lines[] = {
        {"Nd = 120,00 kN", 76},        {"Myd,Kopf = 0,00 kNm", 81}, {"Myd,Fuss = 0,00 kNm", 86},
        {"Vzd,max = 0,00 kN", 91},     {"Mzd,Kopf = -4,50 kNm", 97}, {"Mzd,Fuss = 0,00 kNm", 102},
        {"Vyd,max = 3,00 kN", 107}};
    for (const auto& [t, y] : lines)
        EXPECT_AT(j.text(QString::fromUtf8(t)), 20, y);
    EXPECT_EQ(j.textStarting(QStringLiteral("Knotenlasten")), nullptr);
    EXPECT_EQ(j.text(QStringLiteral("Keine Stablasten vorhanden!")), nullptr);
    EXPECT_DOUBLE_EQ(p.PagePosition, 113);
}

TEST(FirstPage, ImpactInZAlone)
{
    Job j;
    j.m.ImpactPresent = true;
    j.m.ImpactLoadZ = 5;
    j.m.ImpactHeightZ = 1.5;
    ColumnPrintout& p = j.p();
    p.opt.PrintSystemPicture = false;
    PrintSystemAndLoads(p);
    // No node loads at 76 (+6), no bar-load line with an impact load.
    EXPECT_AT(j.text(QStringLiteral("Keine Knotenlasten vorhanden!")), 20, 76);
    EXPECT_EQ(j.text(QStringLiteral("Keine Stablasten vorhanden!")), nullptr);
    EXPECT_AT(j.text(QStringLiteral("Anpralllasten:")), 20, 82);
    EXPECT_AT(j.text(QStringLiteral("Fz,Anprall = 5,000 kN in einer Höhe von = 1,500 m")), 20, 86);
    EXPECT_EQ(j.textStarting(QStringLiteral("Fy,Anprall")), nullptr);
    EXPECT_DOUBLE_EQ(p.PagePosition, 93);
}

// --- ruled tables ------------------------------------------------------------

TEST(LoadTables, RowHeightAndTheNextBlock)
{
    Job j;
    j.nodeLoad(1, 1, 1, 1, 100);
    j.nodeLoad(2, 2, 3, 2, 4);
    ColumnPrintout& p = j.p();
    p.opt.PrintSystemPicture = false;
    PrintSystemAndLoads(p);
    const double h = j.h();
    // Heading at 76, table top 81, header row to 83 + h, rows h + 2 high.
    const double b = 81 + 2 + h, r = h + 2;
    EXPECT_NE(j.shape(Kind::Line, 20, 81, 195, 81), nullptr);
    EXPECT_NE(j.shape(Kind::Line, 20, b, 195, b), nullptr);
    const RecordedPrimitive* head = j.text(QStringLiteral("F / M [kN / kNm]"));
    EXPECT_AT(head, 101, 82);
    EXPECT_TRUE(head->font.bold);
    EXPECT_AT(j.text(QStringLiteral("Einzellast")), 21, b + 1);
    EXPECT_AT(j.text(QStringLiteral("100,000")), 102, b + 1);
    EXPECT_AT(j.text(QStringLiteral("Moment")), 21, b + r + 1);
    EXPECT_AT(j.text(QStringLiteral("in z-Richtung bzw. um y-Achse")), 41, b + r + 1);
    EXPECT_NE(j.shape(Kind::Line, 20, b + 2 * r, 195, b + 2 * r), nullptr);
    EXPECT_AT(j.text(QStringLiteral("Keine Stablasten vorhanden!")), 20, b + r + 1 + 8);
}

TEST(LoadTables, BarLoadTableGoesOnOnANewPageUnlessTheRowIsTheLast)
{
    for (bool more : {true, false}) {
        SCOPED_TRACE(more);
        Job j;
        const double h = j.h(), r = h + 2;
        // From PagePosition 230: table top 235, first row text 238 + h.
        const double first = 235 + 2 + h + 1;
        const int beyond = int(std::ceil((260 - first) / r)); // index of the first row at 260 or lower
        const int rows = more ? beyond + 2 : beyond + 1;
        for (int i = 1; i <= rows; ++i)
            j.barLoad(i, i == 1 ? 5 : 2, 1, 1, 1);
        ColumnPrintout& p = j.p();
        p.PagePosition = 230;
        PrintBarLoads(p);
        EXPECT_AT(j.text(QStringLiteral("Einzel-M"), 1), 21, first);
        EXPECT_NE(j.text(QStringLiteral("um z-Achse"), 1), nullptr);
        const QString lastOnPage1 = QStringLiteral("Last ") + QString::number(beyond + 1);
        EXPECT_AT(j.text(lastOnPage1, 1), 166, first + beyond * r);
        EXPECT_GE(first + beyond * r, 260);
        if (more) {
            EXPECT_AT(j.text(QStringLiteral("Fortsetzung Stablasten :"), 2), 20, 35);
            EXPECT_NE(j.shape(Kind::Line, 20, 40, 195, 40, 2), nullptr);
            EXPECT_AT(j.text(QStringLiteral("Last ") + QString::number(beyond + 2), 2), 166, 41);
            EXPECT_EQ(j.text(QStringLiteral("Lastart"), 2), nullptr);
            EXPECT_DOUBLE_EQ(p.PagePosition, 41 + 8);
        } else {
            EXPECT_EQ(j.c.Page(), 1);
            EXPECT_EQ(j.text(QStringLiteral("Fortsetzung Stablasten :")), nullptr);
        }
    }
}

TEST(LoadTables, ManyNodeLoadsGoOnOnANewPage)
{
    Job j;
    for (int i = 1; i <= 10; ++i) {
        j.nodeLoad(i, 1, 1, 1, float(i));
        j.m.LoadRowRemarks(2, i) = QStringLiteral("Knoten ") + QString::number(i);
    }
    ColumnPrintout& p = j.p();
    p.PagePosition = p.LineY = 225;
    PrintNodeLoads(p);
    ASSERT_EQ(j.c.Page(), 2);
    EXPECT_AT(j.text(QStringLiteral("Fortsetzung Knotenlasten :"), 2), 20, 35);
    EXPECT_NE(j.shape(Kind::Line, 20, 40, 195, 40, 2), nullptr);
    EXPECT_NE(j.text(QStringLiteral("Projekt :  Halle"), 1), nullptr);
    EXPECT_EQ(j.count(QStringLiteral("Knoten 10")), 1);
    for (const auto& r : j.c.primitives())
        if (r.kind == Kind::Text && r.page == 1 && r.text.startsWith(QStringLiteral("Knoten "))) {
            EXPECT_LT(r.p1.y(), 260 + 6) << r.text.toStdString();
        }
}

// --- block thresholds ----------------------------------------------------------

// A block that starts at its threshold goes to a new page; just below it does
// not. The start of an inner block follows from the blocks above it by the
// layout rules (h: the 8 pt text height).
TEST(Thresholds, EveryBlock)
{
    struct Case {
        const char* name;
        std::function<void(Job&)> setup;
        std::function<void(ColumnPrintout&)> chapter;
        std::function<double(double h)> start; // PagePosition on entry that puts the block at T
        QString marker;
    };
    auto pendulum = [](Job&) {};
    auto impactY = [](Job& j) {
        j.m.ImpactPresent = true;
        j.m.ImpactLoadY = 2;
    };
    auto noChecks = [](Job& j) {
        j.m.design.BucklingCheckRequired = false;
        j.m.design.LtbCheckRequired = false;
    };
    const std::vector<Case> cases = {
        {"bar loads 254", [](Job& j) { j.barLoad(1, 2, 1, 1, 1); }, PrintBarLoads, [](double) { return 254.0; },
         QStringLiteral("Stablasten:")},
        {"no bar loads 260", pendulum, PrintBarLoads, [](double) { return 260.0; },
         QStringLiteral("Keine Stablasten vorhanden!")},
        {"reactions 232", pendulum, PrintSupportReactions, [](double) { return 232.0; },
         QStringLiteral("Auflagerreaktionen (ohne")},
        {"reactions with impact 220", impactY, PrintSupportReactions, [](double) { return 220.0; },
         QStringLiteral("Auflagerreaktionen (ohne")},
        // Heading 5, "Stützenkopf:" 4, header 2 + h, rows h + 2, last text +1, gap 6.
        {"foot block 240", pendulum, PrintSupportReactions,
         [](double h) { return 240 - (5 + 4 + 2 + h + 3 * (h + 2) + 1 + 6); }, QStringLiteral("Stützenfuß: (")},
        {"foot block with impact 228", impactY, PrintSupportReactions,
         [](double h) { return 228 - (5 + 4 + 2 + h + 4 * (h + 2) + 1 + 6); }, QStringLiteral("Stützenfuß: (")},
        {"combination list 200", [](Job& j) { j.m.SystemKind = 2; }, PrintCombinationSupportReactions,
         [](double) { return 200.0; }, QStringLiteral("LFK Nr.1: ")},
        {"combination head block 230", pendulum, PrintCombinationSupportReactions, [](double) { return 230.0; },
         QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach): ")},
        // Heading 5, twelve list lines 3 apart, 5 more.
        {"combination foot block 240",
         [](Job& j) {
             j.m.SystemKind = 2;
             j.m.AccidentalSnow = true;
         },
         PrintCombinationSupportReactions, [](double) { return 240.0 - 46; }, QStringLiteral("Stützenfuß:")},
        {"design heading 215", noChecks, PrintDesign, [](double) { return 215.0; }, QStringLiteral("Bemessung: ")},
        // The section block ends 49 below its start.
        {"stress check 240", noChecks, PrintDesign, [](double) { return 240.0 - 49; },
         QStringLiteral("Spannungsnachweis elastisch - plastisch (DIN 18800):")},
        // The stress check ends 14 + h + 3 + 9 below its start.
        {"buckling not required 250", noChecks, PrintDesign, [](double h) { return 250 - 49 - (26 + h); },
         QStringLiteral("Der Nachweis für Biegeknicken ist nicht erforderlich (nur Zugkraft / Biegung)!")},
        {"buckling 195",
         [](Job& j) { j.m.design.LtbCheckRequired = false; }, PrintDesign,
         [](double h) { return 195 - 49 - (26 + h); }, QStringLiteral("Knicken in")},
        {"ltb not required 250", noChecks, PrintDesign, [](double h) { return 250 - 49 - (26 + h) - 13; },
         QStringLiteral("Der Nachweis für Biegedrillknicken ist nicht erforderlich!")},
        {"ltb 230", [](Job& j) { j.m.design.BucklingCheckRequired = false; }, PrintDesign,
         [](double h) { return 230 - 49 - (26 + h) - 13; }, QStringLiteral("Kipplänge:")},
        // Buckling table without moments: 10 + 38 + 2 + 8; lateral-torsional: 10 + 25 + 10.
        {"deflections 250", [](Job& j) { j.m.IncreaseMplBy10Percent = false; }, PrintDesign, [](double h) { return 250 - 49 - (26 + h) - 58 - 45; },
         QStringLiteral("Verformungen")},
    };
    for (const Case& k : cases) {
        for (double below : {0.0, 0.01}) {
            SCOPED_TRACE(std::string(k.name) + (below > 0 ? " just below" : " at"));
            Job j;
            k.setup(j);
            ColumnPrintout& p = j.p();
            p.PagePosition = p.LineY = k.start(j.h()) - below;
            k.chapter(p);
            const RecordedPrimitive* t = j.textStarting(k.marker);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->page, below > 0 ? 1 : 2);
        }
    }
}

// --- support reactions -----------------------------------------------------------

TEST(Reactions, FixedZerosAndTheImpactRows)
{
    Job j;
    j.m.ImpactPresent = true;
    j.m.ImpactLoadZ = 5;
    auto& R = j.m.analysis.SupportReactions;
    for (int a = 1; a <= 4; ++a)
        R(1, 1, 1, a) = 10.0 * a; // vertical at the foot
    R(1, 1, 1, 1) = 100;
    R(2, 2, 2, 2) = 3;     // head Hz, wind
    R(1, 2, 2, 6) = 2.5;   // foot Hz of the z impact
    ColumnPrintout& p = j.p();
    p.PagePosition = 60;
    PrintSupportReactions(p);
    // Four actions and the z impact in both tables; V at the head always "0,00".
    EXPECT_EQ(j.count(QStringLiteral("Fz,Anprall")), 2);
    EXPECT_EQ(j.count(QStringLiteral("Fy,Anprall")), 0);
    int zeros = 0;
    for (const auto& r : j.c.primitives())
        zeros += r.kind == Kind::Text && r.text == QStringLiteral("0,00") && std::abs(r.p1.x() - 42) < 1e-6;
    EXPECT_EQ(zeros, 5 + 1);
    EXPECT_NE(j.text(QStringLiteral("100,00")), nullptr);
    EXPECT_NE(j.text(QStringLiteral("3,00")), nullptr);
    EXPECT_NE(j.text(QStringLiteral("2,50")), nullptr);
    // Moments only for Euler columns and cantilevers.
    EXPECT_EQ(j.text(QStringLiteral("My [kNm]")), nullptr);
}

TEST(Reactions, HeadTableOfTheCombinations)
{
    struct Case {
        const char* name;
        bool allZero;
        int system;
        bool headOnly;
        int headings;
        int headRows;
    };
    for (const Case k : {Case{"pendulum", false, 1, false, 1, 2}, Case{"all zero", true, 1, false, 1, 0},
                         Case{"cantilever held at its head", false, 2, true, 2, 2},
                         Case{"free cantilever", false, 2, false, 1, 0}}) {
        SCOPED_TRACE(k.name);
        Job j;
        j.m.SystemKind = k.system;
        j.m.HeldAtHeadOnly = k.headOnly;
        auto& a = j.m.analysis;
        a.CombinationNames = std::vector<std::string>(21, "1,35*G");
        a.HeadReactionsAllZero = k.allZero;
        if (!k.allZero) {
            a.CombinationReactions(2, 2, 3, 1) = 1.5f;
            a.CombinationReactions(2, 2, 7, 2) = -2;
        }
        ColumnPrintout& p = j.p();
        p.PagePosition = 40;
        PrintCombinationSupportReactions(p);
        EXPECT_EQ(j.count(QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):")) +
                      j.count(QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach): ")),
                  k.headings);
        EXPECT_EQ(j.text(QStringLiteral("Stützenkopf: alle Lagerreaktionen gleich Null!")) != nullptr,
                  k.allZero && k.system != 2);
        int rows = 0;
        for (const auto& r : j.c.primitives())
            rows += r.kind == Kind::Text && std::abs(r.p1.x() - 24) < 1e-6;
        EXPECT_EQ(rows, k.headRows);
        if (k.headRows) {
            EXPECT_NE(j.text(QStringLiteral("1,50")), nullptr);
            EXPECT_NE(j.text(QStringLiteral("-2,00")), nullptr);
        }
        // The foot lists every combination.
        EXPECT_NE(j.text(QStringLiteral("10")), nullptr);
        EXPECT_DOUBLE_EQ(p.PagePosition, p.LineY);
    }
}

// A head row near the page end with only zero rows after it: the
// continuation page carries its title alone and the foot block goes below
// its rule, not into the page head.
TEST(Reactions, EmptyContinuationPageOfTheHeadTable)
{
    Job j;
    auto& a = j.m.analysis;
    a.CombinationNames = std::vector<std::string>(21, "1,35*G");
    a.HeadReactionsAllZero = false;
    for (int k = 1; k <= 9; ++k)
        a.CombinationReactions(2, 2, k, 1) = 1;
    ColumnPrintout& p = j.p();
    const double h = j.h(), r = h + 2;
    // Heading +5, "Stützenkopf" +4, header 2 + h: the row of combination 9
    // (index 8) on the page at 260 or lower.
    p.PagePosition = 260 - (5 + 4 + 2 + h + 1 + 8 * r) + 0.5;
    ASSERT_LT(p.PagePosition, 230);
    PrintCombinationSupportReactions(p);
    EXPECT_AT(j.text(QStringLiteral("Fortsetzung Auflagerreaktionen :"), 2), 20, 35);
    EXPECT_AT(j.text(QStringLiteral("Stützenfuß:"), 2), 20, 45);
}

// --- design chapter ------------------------------------------------------------

namespace {

void layoutValues(Model& m)
{
    m.ProfileName = QStringLiteral("IPE 200");
    m.analysis.CombinationNames = std::vector<std::string>(21, "1,35*G + 1,50*W");
    ColumnDesign& d = m.design;
    d.StressCombination = 4;
    d.BucklingCombination = 4;
    d.LtbCombination = 4;
    d.ReductionFactorY = d.ReductionFactorZ = 0.5f;
}

} // namespace

TEST(Design, FamilyNineteenIsShorter)
{
    for (int family : {1, 19}) {
        SCOPED_TRACE(family);
        Job j;
        layoutValues(j.m);
        j.m.ProfileFamily = family;
        ColumnPrintout& p = j.p();
        p.PagePosition = 30;
        PrintDesign(p);
        EXPECT_AT(j.text(QStringLiteral("Bemessung: ")), 20, 30);
        EXPECT_NE(j.text(QStringLiteral("I")), nullptr);
        EXPECT_NE(j.text(QStringLiteral(" - Profil")), nullptr);
        EXPECT_NE(j.text(QStringLiteral("A-Vy = ")), nullptr);
        EXPECT_EQ(j.text(QStringLiteral("N,pl,Rd = ")) != nullptr, family == 1);
        EXPECT_EQ(j.text(QStringLiteral("KSL _|_ z-z = ")) != nullptr, family == 1);
        // Section block 30 + 43 (+ 6) or 30 + 35 for family 19; heading 4 below.
        EXPECT_AT(j.text(QStringLiteral("Spannungsnachweis elastisch - plastisch (DIN 18800):")), 20,
                  family == 19 ? 30 + 41 + 4 : 30 + 49 + 4);
    }
}

TEST(Design, UtilisationMarks)
{
    struct Case {
        double u;
        const char* shown;
        bool bold;
    };
    for (const Case k : {Case{1.003, "1,00 !!!", true}, Case{1.0, "1,00", false}, Case{0.42, "0,42", false}}) {
        SCOPED_TRACE(k.u);
        Job j;
        layoutValues(j.m);
        j.m.design.MaxStressUtilisation = k.u;
        j.m.design.MaxLtbUtilisation = float(k.u);
        j.m.design.MaxBucklingUtilisationZ = k.u;
        j.m.design.MaxBucklingUtilisationY = 0.5;
        ColumnPrintout& p = j.p();
        p.PagePosition = 30;
        PrintDesign(p);
        // Stress check, flexural buckling (y column) and lateral-torsional buckling.
        EXPECT_EQ(j.count(QString::fromUtf8(k.shown)), 3);
        const RecordedPrimitive* t = j.text(QString::fromUtf8(k.shown));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->font.bold, k.bold);
    }
}

TEST(Design, BucklingTableAndLtbLines)
{
    struct Case {
        const char* name;
        int restraint;
        double mz, my;
        double utilRow; // below the heading row
        double ltbRow;  // below the first line
        bool combined;
    };
    for (const Case k : {Case{"no moments", 1, 0, 0, 38, 25, false}, Case{"one moment", 1, 0, 6, 46, 25, false},
                         Case{"both moments", 1, 2, 6, 46, 29, true}, Case{"held in y", 2, 0, 6, 46, 25, false}}) {
        SCOPED_TRACE(k.name);
        Job j;
        layoutValues(j.m);
        j.m.HeadRestraint = k.restraint;
        ColumnDesign& d = j.m.design;
        d.BucklingMomentZ = k.mz;
        d.BucklingMomentY = k.my;
        d.MaxBucklingUtilisation = 0.8;
        ColumnPrintout& p = j.p();
        p.PagePosition = 30;
        PrintDesign(p);
        const RecordedPrimitive* head = j.text(QStringLiteral("Knicken in"));
        ASSERT_NE(head, nullptr);
        EXPECT_AT(j.text(QStringLiteral("Ausnutzung ")), 20, head->p1.y() + k.utilRow);
        EXPECT_EQ(j.text(QStringLiteral("0,80 (max. Ausnutzung für beide Richtungen kombiniert) ")) != nullptr,
                  k.combined);
        EXPECT_EQ(j.text(QStringLiteral("Beiwert k")) != nullptr, k.combined);
        EXPECT_EQ(j.text(QStringLiteral("Beiwert ")) != nullptr, (k.mz != 0) != (k.my != 0));
        if (k.restraint == 2) {
            EXPECT_EQ(j.count(QStringLiteral("--")), 10 + 1);
        }
        const RecordedPrimitive* first = j.text(QStringLiteral("Kipplänge:"));
        ASSERT_NE(first, nullptr);
        EXPECT_AT(j.text(QStringLiteral("Ausnutzung:")), 20, first->p1.y() + k.ltbRow);
    }
}

// --- case S2 ---------------------------------------------------------------------

// Pendulum column H 4 m, IPE 200 in S235, G 100 kN centric and wind 2 kN/m
// in z. Combination 4 "1,35*G + 1,50*W": Nd = 135 kN, My,d = 1,5 · 2 · 4² / 8
// = 6,00 kNm, Vz,d = 1,5 · 2 · 4 / 2 = 6,00 kN; fz = 5 q H⁴ / (384 E Iy)
// = 0,16 cm.
TEST(CaseS2, DesignChapterShowsTheHandValues)
{
    Job j;
    Model& m = j.m;
    m.ProfileFamily = 1;
    m.ProfileIndex = 1;
    m.ColumnHeight = 4;
    m.ProfileName = QStringLiteral("IPE 200");
    common::ProfileTable t;
    t.setCount(1, 1);
    int c = 1;
    for (const common::Cell& v : {common::Cell("IPE 200"), common::Cell(200), common::Cell(100), common::Cell(5.6),
                                  common::Cell(8.5), common::Cell(12), common::Cell("a"), common::Cell("b")})
        t.setValue(1, c++, 1, v);
    ComputeRolledISectionValues(m, t);
    j.nodeLoad(1, 1, 1, 1, 100);
    j.barLoad(1, 2, 2, 2, 2);
    AnalysisSteps steps;
    RunCalculation(m, steps);
    ColumnPrintout& p = j.p();
    p.PagePosition = 30;
    PrintDesign(p);
    EXPECT_NE(j.text(QStringLiteral("(massg. LFK = 1,35*G + 1,50*W)")), nullptr);
    for (const char* v : {"135,00", "6,00", "0,33"})
        EXPECT_NE(j.text(QString::fromUtf8(v)), nullptr) << v;
    EXPECT_NE(j.text(QStringLiteral("1,12 !!!")), nullptr);
    EXPECT_NE(j.text(QStringLiteral("|max.fy| = 0,00 cm   /   |max.fz| = 0,16 cm")), nullptr);
    EXPECT_NE(j.text(QStringLiteral("4,000 m")), nullptr);
}

namespace {

// Case S2's IPE 200 column of 4 m: its section values from the profile row,
// then `adjust` on them, then its node and bar loads and the calculation.
void runCaseS2(Job& j, const std::function<void(Model&)>& adjust)
{
    Model& m = j.m;
    m.ProfileFamily = 1;
    m.ProfileIndex = 1;
    m.ColumnHeight = 4;
    m.ProfileName = QStringLiteral("IPE 200");
    common::ProfileTable t;
    t.setCount(1, 1);
    int c = 1;
    for (const common::Cell& v : {common::Cell("IPE 200"), common::Cell(200), common::Cell(100), common::Cell(5.6),
                                  common::Cell(8.5), common::Cell(12), common::Cell("a"), common::Cell("b")})
        t.setValue(1, c++, 1, v);
    ComputeRolledISectionValues(m, t);
    adjust(m);
    j.nodeLoad(1, 1, 1, 1, 100);
    j.barLoad(1, 2, 2, 2, 2);
    AnalysisSteps steps;
    RunCalculation(m, steps);
}

} // namespace

// A direction without its bending stiffness has no deflection: the note
// stands for it, and a formed direction keeps its value. Case S2 loads only
// in z: fy = 0; fz with Iy 1943,17 cm⁴, E 21000 kN/cm² (EI = 4080,65 kNm²),
// q 2 kN/m, H 4 m: pendulum 5qH⁴/(384EI) = 0,16 cm, free cantilever
// qH⁴/(8EI) = 1,57 cm.
TEST(CaseS2, SectionWithoutStiffnessPrintsTheFormedDeflection)
{
    struct Case {
        const char* what;
        int system;
        bool noIy, noIz;
        const char* line; // the formed part; empty: the note alone
    };
    const Case cases[] = {
        {"pendulum, no Iz", 1, false, true, "|max.fz| = 0,16 cm"},
        {"pendulum, no Iy", 1, true, false, "|max.fy| = 0,00 cm"},
        {"pendulum, neither", 1, true, true, ""},
        {"cantilever, no Iz", 2, false, true, "|max.fz| = 1,57 cm"},
    };
    const QString note =
        QStringLiteral("Verformungen können nicht berechnet werden (keine Biegesteifigkeit Iy bzw. Iz)!");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Job j;
        Model& m = j.m;
        m.SystemKind = k.system;
        runCaseS2(j, [&k](Model& s) {
            if (k.noIy)
                s.section.SectionIy = 0;
            if (k.noIz)
                s.section.SectionIz = 0;
        });
        const QString line = QString::fromUtf8(k.line);
        EXPECT_EQ(m.ResultLines[4], line.isEmpty() ? note : line + QStringLiteral("   /   ") + note);
        ColumnPrintout& p = j.p();
        p.PagePosition = 30;
        PrintDesign(p);
        const RecordedPrimitive* heading = j.text(QStringLiteral("Verformungen"));
        ASSERT_NE(heading, nullptr);
        const double S = heading->p1.y() + 1;
        if (line.isEmpty()) {
            EXPECT_AT(j.text(note), 20, S + 4);
            EXPECT_EQ(p.PagePosition, S);
        } else {
            EXPECT_AT(j.text(line), 20, S + 4);
            EXPECT_AT(j.text(note), 20, S + 9);
            EXPECT_EQ(p.PagePosition, S + 5);
        }
        EXPECT_EQ(j.textStarting(QStringLiteral("|max.fy| = 0,00 cm   /")), nullptr);
        platform::RichTextBox box;
        BuildResultView(box, m, {});
        EXPECT_TRUE(box.Text().contains(QStringLiteral("Verformungen:\n\n")
                                        + (line.isEmpty() ? QString() : line + QStringLiteral("\n")) + note
                                        + QStringLiteral("\n\n")))
            << box.Text().toStdString();
    }
}

// A column held in y shows fy = 0 whatever its Iz: the line stands with fz
// of the section's Iy. Uniform 2 kN/m in z on 4 m, E 21000 kN/cm², Iy
// 2000 cm⁴: fz = 5·2·4⁴/(384·21000·2000·1e-4) m = 0,1587 cm.
TEST(CaseS2, HeldDirectionWithoutStiffnessKeepsTheDeflectionLine)
{
    Job j;
    Model& m = j.m;
    m.HeadRestraint = 2;
    m.ElasticModulus = 21000;
    runCaseS2(j, [](Model& s) {
        s.section.SectionIy = 2000;
        s.section.SectionIz = 0;
    });
    const QString line = QStringLiteral("|max.fy| = 0,00 cm   /   |max.fz| = 0,16 cm");
    EXPECT_EQ(m.ResultLines[4], line);
    ColumnPrintout& p = j.p();
    p.PagePosition = 30;
    PrintDesign(p);
    EXPECT_NE(j.text(line), nullptr);
    platform::RichTextBox box;
    BuildResultView(box, m, {});
    EXPECT_TRUE(box.Text().contains(QStringLiteral("Verformungen:\n\n") + line + QStringLiteral("\n\n")));
    EXPECT_FALSE(box.Text().contains(QStringLiteral("keine Biegesteifigkeit")));
}

namespace {

// Case S2 with It = Iw = 0: no critical moment, so no lateral-torsional
// check can be made.
void runWithoutCriticalMoment(Job& j)
{
    runCaseS2(j, [](Model& m) {
        m.section.TorsionConstant = 0;
        m.section.WarpingConstant = 0;
    });
}

} // namespace

// Without a critical moment (It = Iw = 0) the lateral-torsional check cannot
// be made: the lines that need no M_Ki print, the result line's note stands
// in place of M_Ki, λM, κM, ky and the utilisation. Case S2 by hand:
// Kipplänge sk,z = 1,0·4 m; A = 2·10·0,85 + 18,3·0,56 + (4 − π)·1,2² = 28,484
// cm², Iz ≈ 2·0,85·10³/12 + 18,3·0,56³/12 + fillets ≈ 142,4 cm⁴, iz 2,236 cm,
// λ̄z = 400/2,236/(π·√(21000/24)) = 1,925, curve b: κz = 0,224.
TEST(Design, LtbThatCannotBeFormedPrintsItsNoteInPlaceOfTheCheck)
{
    const QString note = QStringLiteral("Biegedrillknicken kann für dieses Profil nicht nachgewiesen werden! ");
    auto at = [](const Job& j, double x, double y) {
        for (const auto& r : j.c.primitives())
            if (r.kind == Kind::Text && std::abs(r.p1.x() - x) < 1e-6 && std::abs(r.p1.y() - y) < 1e-6)
                return r.text;
        return QString();
    };
    Job j;
    runWithoutCriticalMoment(j);
    Model& m = j.m;
    ASSERT_EQ(m.design.Labels[2].text, note.toStdString());
    ColumnPrintout& p = j.p();
    p.PagePosition = 30;
    PrintDesign(p);
    const RecordedPrimitive* heading = j.text(QStringLiteral("Nachweis Biegedrillknicken (DIN 18800):"));
    ASSERT_NE(heading, nullptr);
    const double y0 = heading->p1.y() + 10;
    // No combination governs a check that was never made: no "(massg. LFK".
    EXPECT_EQ(at(j, 20, heading->p1.y() + 4), QString());
    EXPECT_AT(j.text(QStringLiteral("Kipplänge:")), 20, y0);
    EXPECT_EQ(at(j, 80, y0), QStringLiteral("4,000 m"));
    EXPECT_EQ(at(j, 20, y0 + 4), QStringLiteral("Faktor "));
    EXPECT_EQ(at(j, 80, y0 + 4), QStringLiteral("0,22"));
    EXPECT_AT(j.text(note), 20, y0 + 8);
    EXPECT_EQ(at(j, 80, y0 + 8), QString());
    EXPECT_EQ(at(j, 20, y0 + 12), QString());
    for (const char* gone : {"MKi,y,d:", "Beiwert ky:", "Beiwert kz:", "Ausnutzung:"})
        EXPECT_EQ(j.text(QString::fromUtf8(gone)), nullptr) << gone;
    EXPECT_EQ(p.PagePosition, y0 + 8 + 10);

    // With a governing combination its line stands below the heading.
    Job g;
    layoutValues(g.m);
    g.m.design.Labels[2].text = note.toStdString();
    g.m.design.BucklingLengthZ = 4;
    g.m.design.LtbKappaZ = 0.224;
    ColumnPrintout& q = g.p();
    q.PagePosition = 30;
    PrintDesign(q);
    heading = g.text(QStringLiteral("Nachweis Biegedrillknicken (DIN 18800):"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(at(g, 20, heading->p1.y() + 4), QStringLiteral("(massg. LFK = 1,35*G + 1,50*W)"));
    EXPECT_AT(g.text(QStringLiteral("Kipplänge:")), 20, heading->p1.y() + 10);
    EXPECT_AT(g.text(note), 20, heading->p1.y() + 18);
    EXPECT_EQ(g.text(QStringLiteral("Ausnutzung:")), nullptr);
}

// The view's chapter likewise: the lines without M_Ki, then the note in
// place of the rest (values as above).
TEST(Design, ResultViewShowsTheLtbNoteInPlaceOfTheCheck)
{
    Job j;
    runWithoutCriticalMoment(j);
    platform::RichTextBox box;
    BuildResultView(box, j.m, {});
    const QString text = box.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("Kipplänge:\t\t4,000 m\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("z:\t\t0,22\nBiegedrillknicken kann für dieses Profil nicht "
                                             "nachgewiesen werden! \n")))
        << text.toStdString();
    for (const char* gone : {"MKi,y,d:", "Beiwert ky:", "Ausnutzung:"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << gone;
}

namespace {

// The text printed at (x, y), or empty.
QString textAt(const Job& j, double x, double y)
{
    for (const auto& r : j.c.primitives())
        if (r.kind == Kind::Text && std::abs(r.p1.x() - x) < 1e-6 && std::abs(r.p1.y() - y) < 1e-6)
            return r.text;
    return QString();
}

const QString kStressNote
    = QStringLiteral("Spannungsnachweis kann für dieses Profil nicht geführt werden - kein Nachweis möglich!");
const QString kBucklingNote
    = QStringLiteral("Biegeknicken kann für dieses Profil nicht nachgewiesen werden - kein Nachweis möglich!");
const QString kSnowNote = QStringLiteral("--> Schneelasten werden zusätzlich 2,3-fach in außergewöhnlicher LFK angesetzt");
const QString kPlusTen = QStringLiteral("M,pl,Rd wird bei Nd/N,pl > 0,2 um 10% erhöht");
const QString kNplReduced
    = QStringLiteral("N,pl,Rd wurde wegen Vd/V,pl,Rd > 0,33 bzw. Vd/V,pl,Rd > 0,25 abgemindert!");

} // namespace

// Case S2 with Vpl,z = 0 under Vz 6 kN: the stress and buckling
// utilisations of every combination with wind could not be formed, so
// neither a governing combination nor its forces, β, Δn, Nd, Md or η are
// known: the notes stand in their place. What needs no lost ratio prints as
// always: the snow and +10 % notes and the buckling rows up to κ. By hand
// (IPE 200, A 28,48 cm², Iy 1943 cm⁴, Iz 142,4 cm⁴, sk 4 m): iy = 8,26 cm,
// iz = 2,24 cm, λy = 48,43, λz = 178,9, λa = π·√(21000/24) = 92,93,
// λ̄y = 0,521, λ̄z = 1,925; curve a: κy = 0,918, curve b: κz = 0,224. The
// lateral-torsional check reads no shear and keeps its hand value 1,12.
TEST(Design, ChecksWithoutTheirResistanceShowTheirNotesInPlaceOfTheLostValues)
{
    Job j;
    Model& m = j.m;
    m.AccidentalSnow = true;
    runCaseS2(j, [](Model& s) { s.section.PlasticShearZ = 0; });
    ASSERT_TRUE(m.design.StressUnverifiable);
    ASSERT_TRUE(m.design.BucklingUnverifiable);
    ColumnPrintout& p = j.p();
    p.PagePosition = 30;
    PrintDesign(p);

    const RecordedPrimitive* stress = j.text(QStringLiteral("Spannungsnachweis elastisch - plastisch (DIN 18800):"));
    ASSERT_NE(stress, nullptr);
    const double S = stress->p1.y() - 4;
    EXPECT_EQ(textAt(j, 20, S + 9), QString());
    EXPECT_EQ(textAt(j, 20, S + 14), kSnowNote + QStringLiteral("!"));
    EXPECT_AT(j.text(kStressNote), 20, S + 19);
    for (const char* gone : {"|max.Nd| kN", ",pl [-]", "Normalkraft Nd", "Bemessungsmoment Md", "Momentenbeiwert ",
                             "Ausnutzung "})
        EXPECT_EQ(j.text(QString::fromUtf8(gone)), nullptr) << gone;

    const RecordedPrimitive* buckling = j.text(QStringLiteral("Nachweis Biegeknicken (DIN 18800):"));
    ASSERT_NE(buckling, nullptr);
    const double B = buckling->p1.y();
    EXPECT_EQ(B, S + 19 + 9);
    EXPECT_EQ(textAt(j, 20, B + 4), QString());
    EXPECT_AT(j.text(kPlusTen), 26, B + 10);
    EXPECT_EQ(j.text(kNplReduced), nullptr);
    const double t = B + 15;
    EXPECT_AT(j.text(QStringLiteral("Knicken in")), 20, t);
    const char* rows[][3] = {{"Knicklänge", "4,000 m", "4,000 m"},   {"Trägheitsradius iz / iy", "2,24 cm", "8,26 cm"},
                             {"Schlankheit ", "178,92", "48,43"},   {"Bezugsschlankheit ", "92,93", "92,93"},
                             {"bez. Schlankheitsgrad ", "1,93", "0,52"}, {"Faktor ", "0,22", "0,92"}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(rows[i][0]);
        EXPECT_EQ(textAt(j, 20, t + 5 + 4 * i), QString::fromUtf8(rows[i][0]));
        EXPECT_EQ(textAt(j, 80, t + 5 + 4 * i), QString::fromUtf8(rows[i][1]));
        EXPECT_EQ(textAt(j, 135, t + 5 + 4 * i), QString::fromUtf8(rows[i][2]));
    }
    EXPECT_AT(j.text(kBucklingNote), 20, t + 5 + 4 * 6);
    EXPECT_NE(j.text(QStringLiteral("Nachweis Biegedrillknicken (DIN 18800):")), nullptr);
    EXPECT_NE(j.text(QStringLiteral("1,12 !!!")), nullptr);

    platform::RichTextBox box;
    BuildResultView(box, m, {});
    const QString text = box.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("Spannungsnachweis elastisch - plastisch (DIN 18800):\n\n\n") + kSnowNote
                              + QStringLiteral("\n\n") + kStressNote + QStringLiteral("\n\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nachweis Biegeknicken (DIN 18800):\n\n\n--> ") + kPlusTen
                              + QStringLiteral("\nKnicken in")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Knicklänge\t\t\t\t4,000 m\t\t4,000 m\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Trägheitsradius iz / iy\t\t2,24 cm\t\t8,26 cm\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Faktor k\t\t\t\t0,224\t\t\t0,918\n") + kBucklingNote + QStringLiteral("\n")))
        << text.toStdString();
    for (const char* gone : {"|max.Nd| kN", "Normalkraft Nd", "Bemessungsmoment Md", "Momentenbeiwert ", "abgemindert"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << gone;
    // Only the lateral-torsional check names its governing combination.
    EXPECT_EQ(text.count(QStringLiteral("(massg. LFK = ")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Ausnutzung:\t\t1,12")));
}

// The reduction notes belong to the stress check's governing combination:
// they stand under the buckling heading while that check was formed, and
// give way with it.
TEST(Design, ReductionNotesFollowTheStressCheck)
{
    for (const bool stressLost : {false, true}) {
        SCOPED_TRACE(stressLost);
        Job j;
        layoutValues(j.m);
        ColumnDesign& d = j.m.design;
        d.BucklingUnverifiable = true;
        d.StressUnverifiable = stressLost;
        d.StressNplReduced = true;
        ColumnPrintout& p = j.p();
        p.PagePosition = 30;
        PrintDesign(p);
        EXPECT_EQ(j.text(kNplReduced) != nullptr, !stressLost);
        EXPECT_EQ(j.count(QStringLiteral("(massg. LFK = 1,35*G + 1,50*W)")), stressLost ? 1 : 2);
        platform::RichTextBox box;
        BuildResultView(box, j.m, {});
        EXPECT_EQ(box.Text().contains(kNplReduced), !stressLost);
    }
}

// An own-profile list of one empty row (as a missing file gives it) under
// G 50 kN and Q 20 kN at the head of a 3 m pendulum column: A, I and Npl,d
// are 0, so no ratio and no slenderness can be formed. The section values
// print as the row holds them, and each required check carries the note in
// place of its figures; no check reads as passed. Whether a check is needed
// comes from the loads alone: in compression lateral-torsional buckling is
// not, in tension neither buckling check is.
TEST(Design, AnEmptyProfileRowPrintsItsValuesAndTheNoteInEachCheck)
{
    const QString note = QStringLiteral("Kein gültiges Profil gewählt - kein Nachweis möglich!");
    const QString noBuckling =
        QStringLiteral("Der Nachweis für Biegeknicken ist nicht erforderlich (nur Zugkraft / Biegung)!");
    const QString noLtb = QStringLiteral("Der Nachweis für Biegedrillknicken ist nicht erforderlich!");
    const QString heads[] = {QStringLiteral("Spannungsnachweis elastisch - plastisch (DIN 18800):"),
                             QStringLiteral("Nachweis Biegeknicken (DIN 18800):"),
                             QStringLiteral("Nachweis Biegedrillknicken (DIN 18800):")};
    const struct {
        const char* what;
        double sign;
        int notes;
        QString buckling, ltb;      // printout lines under the headings
        QString bucklingHead;       // the view's buckling heading
    } cases[] = {
        {"compression", 1, 2, note, noLtb, heads[1]},
        {"tension", -1, 1, noBuckling, noLtb, QStringLiteral("Nachweis Biegeknicken: (DIN 18800):")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Job j;
        Model& m = j.m;
        m.ProfileFamily = kOwnProfileFamily;
        m.ProfileIndex = 1;
        m.ColumnHeight = 3;
        common::ProfileTable t;
        t.setCount(kOwnProfileFamily, 1);
        TakeOwnProfileValues(m, t);
        j.nodeLoad(1, 1, 1, 1, c.sign * 50);
        j.nodeLoad(2, 1, 1, 4, c.sign * 20);
        AnalysisSteps steps;
        RunCalculation(m, steps);
        ASSERT_TRUE(m.design.NoValidProfile);
        ASSERT_FALSE(m.design.NoLoadsEntered);

        ColumnPrintout& p = j.p();
        p.PagePosition = 30;
        PrintDesign(p);
        int notes = 0;
        for (const auto& r : j.c.primitives()) {
            if (r.kind != Kind::Text)
                continue;
            notes += r.text == note;
            EXPECT_FALSE(r.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << r.text.toStdString();
            EXPECT_FALSE(r.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << r.text.toStdString();
        }
        EXPECT_EQ(notes, c.notes);
        for (const QString& h : heads)
            EXPECT_NE(j.text(h), nullptr) << h.toStdString();
        for (const QString& line : {c.buckling, c.ltb})
            EXPECT_NE(j.text(line), nullptr) << line.toStdString();
        for (const char* v : {"0,00 cm²", "0,00 cm^4", "0,00 kN"})
            EXPECT_NE(j.text(QString::fromUtf8(v)), nullptr) << v;
        for (const char* gone : {"|max.Nd| kN", "Knicken in", "Kipplänge:", "0,00 !!!", "0,00"})
            EXPECT_EQ(j.text(QString::fromUtf8(gone)), nullptr) << gone;

        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString text = box.Text();
        EXPECT_TRUE(text.contains(heads[0] + QStringLiteral("\n\n\n") + note));
        EXPECT_TRUE(text.contains(c.bucklingHead + QStringLiteral("\n\n") + c.buckling));
        EXPECT_TRUE(text.contains(heads[2] + QStringLiteral("\n\n") + c.ltb));
        for (const char* v : {"A = 0,00 cm²", "Iy = 0,00 cm^4", "N,pl,Rd = 0,00 kN"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(v))) << v;
        for (const char* gone : {"nan", "inf", "massg. LFK", "Ausnutzung:", "Faktor "})
            EXPECT_FALSE(text.contains(QString::fromUtf8(gone), Qt::CaseInsensitive)) << gone;
    }
}

// Case S2 with an input a check cannot take: that check prints its note in
// place of its figures, in the printout and in the view, and the others
// print as always (stresses 0,33 by hand).
TEST(Design, ChecksTheInputCannotFormPrintTheirNoteInPlaceOfTheirFigures)
{
    const struct {
        const char* what;
        std::function<void(Model&)> adjust;
        const char* reason;
        bool stress;
    } cases[] = {
        {"beta,z -1", [](Model& s) { s.BucklingFactorZ = -1; }, "beta < 0", false},
        {"E -1", [](Model& s) { s.ElasticModulus = -1; }, "E < 0", false},
        {"impact 10 kN in y at -1 m",
         [](Model& s) {
             s.ImpactLoadY = 10;
             s.ImpactHeightY = -1;
         },
         "Anprallhöhe < 0", true},
    };
    const QString heads[] = {QStringLiteral("Spannungsnachweis elastisch - plastisch (DIN 18800):"),
                             QStringLiteral("Nachweis Biegeknicken (DIN 18800):"),
                             QStringLiteral("Nachweis Biegedrillknicken (DIN 18800):")};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Job j;
        Model& m = j.m;
        runCaseS2(j, k.adjust);
        const QString reason = QString::fromUtf8(k.reason);
        const QString notes[] = {QStringLiteral("Spannungsnachweis: kein Nachweis möglich (%1)!").arg(reason),
                                 QStringLiteral("Biegeknicken: kein Nachweis möglich (%1)!").arg(reason),
                                 QStringLiteral("Biegedrillknicken: kein Nachweis möglich (%1)!").arg(reason)};
        EXPECT_EQ(m.ResultLines[0],
                  k.stress ? notes[0] : QStringLiteral("max. Ausnutzung aus Spannungen (e-p) = 0,33 <= 1,00"));
        EXPECT_EQ(m.ResultLines[1], notes[1]);
        EXPECT_EQ(m.ResultLines[2], notes[2]);
        EXPECT_FALSE(m.ResultLineRed[1] || m.ResultLineRed[2]);

        ColumnPrintout& p = j.p();
        p.PagePosition = 30;
        PrintDesign(p);
        EXPECT_EQ(j.text(notes[0]) != nullptr, k.stress);
        EXPECT_EQ(j.text(QStringLiteral("|max.Nd| kN")) == nullptr, k.stress);
        EXPECT_NE(j.text(notes[1]), nullptr);
        EXPECT_NE(j.text(notes[2]), nullptr);
        for (const char* gone : {"Knicken in", "Kipplänge:", "Ausnutzung:"})
            EXPECT_EQ(j.text(QString::fromUtf8(gone)), nullptr) << gone;

        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString text = box.Text();
        EXPECT_EQ(text.contains(heads[0] + QStringLiteral("\n\n\n") + notes[0]), k.stress) << text.toStdString();
        EXPECT_TRUE(text.contains(heads[1] + QStringLiteral("\n\n") + notes[1])) << text.toStdString();
        EXPECT_TRUE(text.contains(heads[2] + QStringLiteral("\n\n") + notes[2])) << text.toStdString();
        for (const char* gone : {"Knicken in", "Kipplänge:", "Ausnutzung:"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << gone;
    }
}

// Case S2 with a second bar row, a partial load starting 1 m below the foot,
// or with a height of -4 m: every check, the deflections and both
// support-reaction chapters name why in place of their values, in the
// printout and in the view.
TEST(Design, AnInputTheCalculationCannotTakeIsNamedInPlaceOfEveryResult)
{
    const struct {
        const char* what;
        std::function<void(Job&)> adjust;
        const char* reason;
    } cases[] = {
        {"partial load below the foot",
         [](Job& j) {
             j.barLoad(2, 4, 1, 1, 3);
             j.m.BarLoads(2, 6) = -1;
             j.m.BarLoads(2, 7) = 2;
         },
         "Lastzeile Stablast 2"},
        {"height -4 m",
         [](Job& j) {
             j.barLoad(2, 4, 1, 1, 3);
             j.m.BarLoads(2, 7) = 2;
             j.m.ColumnHeight = -4;
         },
         "H < 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Job j;
        Model& m = j.m;
        runCaseS2(j, [&j, &c](Model&) { c.adjust(j); });
        const QString row = QString::fromUtf8(c.reason);
        const QString notes[] = {QStringLiteral("Spannungsnachweis: kein Nachweis möglich (%1)!").arg(row),
                                 QStringLiteral("Biegeknicken: kein Nachweis möglich (%1)!").arg(row),
                                 QStringLiteral("Biegedrillknicken: kein Nachweis möglich (%1)!").arg(row),
                                 QStringLiteral("Verformungen: keine Angabe möglich (%1)!").arg(row),
                                 QStringLiteral("Auflagerreaktionen: keine Angabe möglich (%1)!").arg(row)};
        EXPECT_EQ(m.ResultLines[0], notes[0]);
        EXPECT_EQ(m.ResultLines[1], notes[1]);
        EXPECT_EQ(m.ResultLines[2], notes[2]);
        EXPECT_EQ(m.ResultLines[4], notes[3]);

        ColumnPrintout& p = j.p();
        p.PagePosition = 30;
        PrintSupportReactions(p);
        PrintCombinationSupportReactions(p);
        PrintDesign(p);
        for (const QString& n : notes)
            EXPECT_NE(j.text(n), nullptr) << n.toStdString();
        EXPECT_EQ(j.count(notes[4]), 2);
        for (const char* gone :
             {"Lastfall", "V [kN]", "Vd [kN]", "|max.Nd| kN", "Knicken in", "Kipplänge:", "|max.fz| = "})
            EXPECT_EQ(j.text(QString::fromUtf8(gone)), nullptr) << gone;

        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString text = box.Text();
        for (const QString& n : notes)
            EXPECT_TRUE(text.contains(n)) << n.toStdString();
        for (const char* gone : {"V [kN]", "Vd [kN]", "|max.Nd| kN", "Knicken in", "Kipplänge:", "|max.f"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << gone;
        // Each reaction chapter keeps its heading over the note; the design
        // chapter keeps its list of combination rules, which no load enters.
        EXPECT_EQ(text.count(notes[4]), 2);
        EXPECT_TRUE(text.contains(QStringLiteral("Auflagerreaktionen (ohne Sicherheitsbeiwerte):\n")
                                  + QString(46, QLatin1Char('-')) + QStringLiteral("\n") + notes[4]
                                  + QStringLiteral("\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):\n")
                                  + QString(58, QLatin1Char('-')) + QStringLiteral("\nLFK Nr.1: ")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\nLFK Nr\\.10: [^\n]+\n\n")
                                                     + QRegularExpression::escape(notes[4]) + QStringLiteral("\n"))))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("LFK Nr.11")));
        // The row itself stands in the load table as entered.
        EXPECT_TRUE(text.contains(QStringLiteral("Last 2")));
    }
}

// The design-reaction chapter of a column of negative height. A cantilever
// opens with its combination list, which starts a new page from 200: begun
// at 215 its heading stands at 30 on page 2, the ten rules from 35 to 62,
// 3 mm apart, and the list ends at 65 + 5 = 70. The note stands where the
// reaction tables would: a free cantilever's in place of its foot block,
// which stays on the page below 240; a column with a head support keeps the
// head block's heading (with its trailing blank), which stays on the page
// below 230, and the note 5 below it. Begun at 195 a cantilever's list ends
// at 195 + 5 + 30 + 5 = 235: a free cantilever's note stays at 235 on page 1,
// a held cantilever's head heading moves to 30 on page 2.
TEST(Design, RefusedDesignReactionsStartWhereTheSystemsFirstBlockStarts)
{
    const QString list = QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):");
    const QString head = list + QStringLiteral(" ");
    const QString note = QStringLiteral("Auflagerreaktionen: keine Angabe möglich (H < 0)!");
    const struct {
        const char* what;
        int system;
        bool headOnly;
        double begin;
        int listPage; // 0: no combination list
        double listY;
        int headPage; // 0: no head heading
        double headY;
        int notePage;
        double noteY;
    } cases[] = {
        {"free cantilever", 2, false, 215, 2, 30, 0, 0, 2, 70},
        {"cantilever held at its head", 2, true, 215, 2, 30, 2, 70, 2, 75},
        {"pendulum column", 1, false, 215, 0, 0, 1, 215, 1, 220},
        {"Euler case 3", 4, false, 215, 0, 0, 1, 215, 1, 220},
        {"free cantilever, list ending at 235", 2, false, 195, 1, 195, 0, 0, 1, 235},
        {"held cantilever, list ending at 235", 2, true, 195, 1, 195, 2, 30, 2, 35},
        {"pendulum column begun at 230", 1, false, 230, 0, 0, 2, 30, 2, 35},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Job j;
        Model& m = j.m;
        m.SystemKind = k.system;
        m.HeldAtHeadOnly = k.headOnly;
        runCaseS2(j, [](Model& s) { s.ColumnHeight = -4; });
        ColumnPrintout& p = j.p();
        p.PagePosition = k.begin;
        PrintCombinationSupportReactions(p);
        EXPECT_EQ(j.count(list), k.listPage > 0 ? 1 : 0);
        EXPECT_EQ(j.count(head), k.headPage > 0 ? 1 : 0);
        for (const auto& [t, page, y] : {std::tuple{list, k.listPage, k.listY}, std::tuple{head, k.headPage, k.headY}})
            if (page > 0) {
                const RecordedPrimitive* r = j.text(t, page);
                EXPECT_AT(r, 20, y);
                EXPECT_EQ(r->font.size, 10);
                EXPECT_TRUE(r->font.bold);
            }
        int rules = 0;
        for (const auto& r : j.c.primitives())
            rules += r.kind == Kind::Text && r.text.startsWith(QStringLiteral("LFK Nr."));
        EXPECT_EQ(rules, k.listPage > 0 ? 10 : 0);
        if (k.listPage > 0)
            EXPECT_AT(j.textStarting(QStringLiteral("LFK Nr.10: ")), 20, k.listY + 5 + 9 * 3);
        const RecordedPrimitive* r = j.text(note, k.notePage);
        EXPECT_AT(r, 20, k.noteY);
        EXPECT_EQ(r->font.size, 8);
        EXPECT_FALSE(r->font.bold);
        EXPECT_DOUBLE_EQ(p.PagePosition, k.noteY + 8);
    }
}

// A system code outside the known ones (kept as read from a file) has no
// design reaction tables, so the chapter prints nothing for it, whether the
// reactions could be formed or not: no heading, no note, and the position
// stays where the previous chapter left it.
TEST(Design, UnknownSystemKindPrintsNoDesignReactions)
{
    const struct {
        const char* what;
        std::function<void(Job&)> adjust;
    } cases[] = {
        {"usable loads", [](Job&) {}},
        {"partial load below the foot",
         [](Job& j) {
             j.barLoad(2, 4, 1, 1, 3);
             j.m.BarLoads(2, 6) = -1;
             j.m.BarLoads(2, 7) = 2;
         }},
        {"height -4 m", [](Job& j) { j.m.ColumnHeight = -4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Job j;
        j.m.SystemKind = 5;
        runCaseS2(j, [&j, &c](Model&) { c.adjust(j); });
        ColumnPrintout& p = j.p();
        p.PagePosition = 100;
        p.LineY = 100;
        const int steps = p.PrintStepCount;
        PrintCombinationSupportReactions(p);
        EXPECT_TRUE(j.c.primitives().empty()) << j.c.primitives().front().text.toStdString();
        EXPECT_EQ(p.PrintStepCount, steps + 1);
        EXPECT_DOUBLE_EQ(p.PagePosition, 100);
        EXPECT_DOUBLE_EQ(p.LineY, 100);
    }
}

// The characteristic reactions of a system code outside the known ones: the
// chapter heading at 100, then nothing, whether the reactions could be
// formed or not; the note has no table to stand in for either.
TEST(Reactions, UnknownSystemKindPrintsOnlyTheHeading)
{
    const struct {
        const char* what;
        std::function<void(Job&)> adjust;
    } cases[] = {
        {"usable loads", [](Job&) {}},
        {"height -4 m", [](Job& j) { j.m.ColumnHeight = -4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Job j;
        j.m.SystemKind = 5;
        runCaseS2(j, [&j, &c](Model&) { c.adjust(j); });
        ColumnPrintout& p = j.p();
        p.PagePosition = 100;
        PrintSupportReactions(p);
        ASSERT_EQ(j.c.primitives().size(), 1u) << j.c.primitives().back().text.toStdString();
        EXPECT_AT(j.text(QStringLiteral("Auflagerreaktionen (ohne Sicherheitsbeiwerte):")), 20, 100);
        EXPECT_DOUBLE_EQ(p.PagePosition, 100);
        EXPECT_DOUBLE_EQ(p.LineY, 105);
    }
}

// A frame column of IPE 200 at H -3 m with its design forces entered: the
// stresses take them as they stand, the height enters the buckling lengths
// alone, so only a buckling check the forces need names it. A = 2·10·0,85 +
// 18,3·0,56 + (4 - pi)·1,2² = 28,48 cm², Npl,d = 28,48·24/1,1 = 621,5 kN;
// Wpl,y = 10·0,85·19,15 + 0,56·18,3²/4 + 4·0,309·8,882 = 220,6 cm³,
// Mpl,y,d = 220,6·24/1,1 = 48,14 kNm. Nd 250 kN (compression or tension):
// n = 0,402; My 22,5 kNm alone: 22,5/48,14 = 0,467. A frame column forms no
// deflections: both show 0.
TEST(Design, FrameColumnOfNegativeHeightKeepsWhatItsHeightDoesNotEnter)
{
    const struct {
        const char* what;
        double nd, my;
        double eta;
        const char* shown;
        bool required[2]; // flexural, lateral-torsional
    } cases[] = {
        {"compression", 250, 0, 0.402, "0,40", {true, false}},
        {"tension", -250, 0, 0.402, "0,40", {false, false}},
        {"bending about y", 0, 22.5, 0.467, "0,47", {false, true}},
    };
    const QString refused[] = {QStringLiteral("Biegeknicken: kein Nachweis möglich (H < 0)!"),
                               QStringLiteral("Biegedrillknicken: kein Nachweis möglich (H < 0)!")};
    const QString notRequired[] = {QStringLiteral("Kein Nachweis für Biegeknicken erforderlich!"),
                                   QStringLiteral("Kein Nachweis für Biegedrillknicken erforderlich!")};
    const QString printedNotRequired[] = {
        QStringLiteral("Der Nachweis für Biegeknicken ist nicht erforderlich (nur Zugkraft / Biegung)!"),
        QStringLiteral("Der Nachweis für Biegedrillknicken ist nicht erforderlich!")};
    const QString deflections = QStringLiteral("|max.fy| = 0,00 cm   /   |max.fz| = 0,00 cm");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Job j;
        Model& m = j.m;
        m.SystemKind = 3;
        runCaseS2(j, [&k](Model& s) {
            s.ColumnHeight = -3;
            s.FrameDesignNd = k.nd;
            s.FrameDesignMydHead = k.my;
        });
        EXPECT_NEAR(m.design.MaxStressUtilisation, k.eta, 1e-3);
        EXPECT_EQ(m.ResultLines[0], QStringLiteral("max. Ausnutzung aus Spannungen (e-p) = %1 <= 1,00")
                                        .arg(QString::fromUtf8(k.shown)));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(m.ResultLines[std::size_t(i) + 1], k.required[i] ? refused[i] : notRequired[i]);

        ColumnPrintout& p = j.p();
        p.PagePosition = 30;
        PrintDesign(p);
        EXPECT_NE(j.text(QStringLiteral("|max.Nd| kN")), nullptr);
        EXPECT_NE(j.text(QString::fromUtf8(k.shown)), nullptr);
        EXPECT_EQ(j.textStarting(QStringLiteral("Spannungsnachweis: kein")), nullptr);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(j.text(refused[i]) != nullptr, k.required[i]) << i;
            EXPECT_EQ(j.text(printedNotRequired[i]) != nullptr, !k.required[i]) << i;
        }
        EXPECT_NE(j.text(deflections), nullptr);
        EXPECT_EQ(j.textStarting(QStringLiteral("Verformungen: keine")), nullptr);

        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString text = box.Text();
        EXPECT_TRUE(text.contains(QStringLiteral("|max.Nd| kN"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Spannungsnachweis: kein"))) << text.toStdString();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(text.contains(refused[i]), k.required[i]) << i;
            EXPECT_EQ(text.contains(printedNotRequired[i]), !k.required[i]) << i;
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Verformungen:\n\n") + deflections + QStringLiteral("\n")))
            << text.toStdString();
    }
}

// Case S2 (pendulum column, H 4 m) with an impact of 10 kN in z at 1 m and
// one of 10 kN in y at -1 m: the y impact's rows name the height in place of
// their reactions, in both tables of the printout and of the view; the z
// impact keeps its rows (foot Hz = 10·3/4 = 7,50 kN, head 10·1/4 = 2,50 kN)
// and the design reactions, which leave the impact combinations out, stand.
TEST(Design, AnImpactBelowTheFootNamesTheHeightInPlaceOfItsReactions)
{
    Job j;
    Model& m = j.m;
    runCaseS2(j, [](Model& c) {
        c.ImpactPresent = true;
        c.ImpactLoadY = 10;
        c.ImpactHeightY = -1;
        c.ImpactLoadZ = 10;
        c.ImpactHeightZ = 1;
    });
    const QString note = QStringLiteral("Fy,Anprall: keine Angabe möglich (Anprallhöhe < 0)!");
    auto magnitude = [](const QString& s) { return s.startsWith(QLatin1Char('-')) ? s.mid(1) : s; };

    ColumnPrintout& p = j.p();
    p.PagePosition = 30;
    PrintSupportReactions(p);
    PrintCombinationSupportReactions(p);
    EXPECT_EQ(j.count(note), 2);
    EXPECT_EQ(j.count(QStringLiteral("Fy,Anprall")), 0);
    EXPECT_EQ(j.count(QStringLiteral("Fz,Anprall")), 2);
    int foot = 0, head = 0;
    for (const auto& r : j.c.primitives()) {
        if (r.kind != Kind::Text)
            continue;
        foot += magnitude(r.text) == QStringLiteral("7,50");
        head += magnitude(r.text) == QStringLiteral("2,50");
    }
    EXPECT_EQ(foot, 1);
    EXPECT_EQ(head, 1);
    EXPECT_NE(j.text(QStringLiteral("Vd [kN]")), nullptr);

    platform::RichTextBox box;
    BuildResultView(box, m, {});
    const QString text = box.Text();
    EXPECT_EQ(text.count(note), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("Fy,Anprall\t")));
    const QRegularExpression zRow(QStringLiteral("\nFz,Anprall\t[^\n]*\t-?7,50\n"));
    EXPECT_TRUE(text.contains(zRow));
    EXPECT_TRUE(text.contains(QStringLiteral("Vd [kN]")));
    EXPECT_TRUE(text.contains(QStringLiteral("LFK Nr.10: ")));
}
