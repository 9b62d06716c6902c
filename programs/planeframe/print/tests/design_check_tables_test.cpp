#include "programs/planeframe/print/design_check_tables.h"

#include "programs/planeframe/design/concrete_design.h"
#include "programs/planeframe/design/design_preparation.h"
#include "programs/planeframe/design/design_run.h"
#include "programs/planeframe/design/tests/design_fixture.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/sections/shape_sections.h"
#include "programs/planeframe/model/material_classes.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

// Height of one 6 pt line on the recording printer.
double line6()
{
    RecordingCanvas probe = RecordingCanvas::printerPage();
    probe.setScaleMode(platform::vbMillimeters);
    probe.setFontName(QStringLiteral("arial"));
    probe.setFontSize(6);
    return probe.TextHeight(QStringLiteral("lala"));
}

const RecordedPrimitive* text(const RecordingCanvas& c, const QString& t, int nth = 0)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t && nth-- == 0)
            return &p;
    return nullptr;
}

// The texts of the body row of a bar: its number at x 21 in 6 pt, then the
// cells on the same line, left to right.
std::vector<const RecordedPrimitive*> rowOf(const RecordingCanvas& c, int bar, int nth = 0)
{
    const QString number = QString::number(bar);
    const RecordedPrimitive* head = nullptr;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == number && p.p1.x() == 21 && p.font.size == 6 && nth-- == 0) {
            head = &p;
            break;
        }
    std::vector<const RecordedPrimitive*> row;
    if (!head)
        return row;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.page == head->page && std::abs(p.p1.y() - head->p1.y()) < 1e-9 && p.font.size == 6
            && p.p1.x() >= 21)
            row.push_back(&p);
    std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
    return row;
}

QStringList textsOf(const std::vector<const RecordedPrimitive*>& row)
{
    QStringList t;
    for (const RecordedPrimitive* p : row)
        t << p->text;
    return t;
}

bool ruleAt(const RecordingCanvas& c, int page, double y, double right, int width)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Line && p.page == page && p.p1.x() == 20 && p.p2.x() == right
            && std::abs(p.p1.y() - y) < 1e-9 && std::abs(p.p2.y() - y) < 1e-9 && p.drawWidth == width)
            return true;
    return false;
}

enum class Chapter { Timber, Steel, Concrete };

class CheckTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        separator = platform::Context::instance().decimalSeparator();
        platform::Context::instance().setDecimalSeparator(QChar(','));
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
    }
    void TearDown() override { platform::Context::instance().setDecimalSeparator(separator); }
    void reset()
    {
        m.resetToEmptyPosition();
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
    }

    // A section of a material code and shape; row 30 as given.
    int section(int code, int shape = ShapeRectangle, double row30 = 0)
    {
        const int s = ++m.CrossSectionCount;
        m.CrossSectionTable(s, CsMaterial) = Cell(code);
        m.CrossSectionTable(s, CsSeries) = Cell(shape);
        m.CrossSectionTable(s, 30) = Cell(row30);
        return s;
    }
    // Bars on the given start sections, counted by material as on loading;
    // the result store at its reset values.
    void bars(const std::vector<int>& sections)
    {
        m.BarCount = Cell(int(sections.size()));
        for (int b = 1; b <= int(sections.size()); ++b)
            m.BarTable(BarStartSection, b) = Cell(sections[std::size_t(b - 1)]);
        CountBarsByMaterial(m);
        AllocateDesignArrays(m, d);
        // What the buckling preparation dimensions.
        const Bounds range{1, int(sections.size())};
        for (auto* a : {&d.BucklingLengthY, &d.BucklingLengthZ, &d.BucklingSlendernessY, &d.BucklingReductionY,
                        &d.BucklingReductionZ})
            a->redim(range);
        d.BucklingSlendernessZ.redim(range);
    }
    // The gates' counts as the design run keeps them.
    void count()
    {
        CountSteelMethods(m, d);
        CountBucklingBars(m, d);
    }
    void print(Chapter ch)
    {
        count();
        if (ch == Chapter::Timber)
            PrintTimberChecks(p, m, d);
        else if (ch == Chapter::Steel)
            PrintSteelChecks(p, m, d);
        else
            PrintConcreteChecks(p, m, d);
    }

    QChar separator;
    common::SuiteSettings s;
    Model m;
    DesignState d;
    RecordingCanvas c = RecordingCanvas::printerPage();
    Printout p{c, s};
};

// ---------------------------------------------------------------- the frame

struct TableCase {
    const char* heading;
    const char* continuation;
    Chapter chapter;
    int code; // material of the listed bars
    int shape;
    double row30;
    int method;    // SteelDesignMethod
    bool buckling; // beta,z 1
    int legendLines;
    double right;
    bool first; // the first table its chapter prints here
};

class CheckTableFrame : public CheckTables, public ::testing::WithParamInterface<TableCase> {};

// 80 listed bars run over a page: heading, legend and head box on the first
// page, the continuation heading and the head box at 36 on the next, its
// first row at 43; the page breaks after the first row at 260 or below.
TEST_P(CheckTableFrame, HeadingLegendAndContinuation)
{
    const TableCase& t = GetParam();
    const int s = section(t.code, t.shape, t.row30);
    bars(std::vector<int>(80, s));
    for (int b = 1; b <= 80; ++b) {
        m.SteelDesignMethod(b) = Int16(t.method);
        m.BarBucklingBetaZ(b) = t.buckling ? 1.0f : 0.0f;
    }
    print(t.chapter);
    const QString heading = QString::fromUtf8(t.heading);
    const RecordedPrimitive* h = text(c, heading);
    ASSERT_TRUE(h) << t.heading;
    EXPECT_EQ(h->p1.x(), 20);
    EXPECT_TRUE(h->font.bold && h->font.underline);
    EXPECT_EQ(h->font.size, 12);
    const double y0 = h->p1.y();
    if (t.first) {
        EXPECT_EQ(y0, 30) << t.heading;
    }
    // The legend lines, 4 mm apart, and the head box below them.
    int legend = 0;
    for (const RecordedPrimitive& q : c.primitives())
        if (q.kind == Kind::Text && q.page == h->page && q.font.size == 6 && q.p1.x() == 20 && q.p1.y() > y0
            && q.p1.y() < y0 + 6 + 4 * t.legendLines) {
            EXPECT_DOUBLE_EQ(q.p1.y(), y0 + 6 + 4 * legend);
            ++legend;
        }
    EXPECT_EQ(legend, t.legendLines);
    const double top = y0 + 6 + 4 * t.legendLines;
    EXPECT_TRUE(ruleAt(c, h->page, top, t.right, 5)) << t.heading;
    EXPECT_TRUE(ruleAt(c, h->page, top + 3 + line6(), t.right, 5)) << t.heading;

    // Both concrete tables share their continuation text: the one after this heading.
    const RecordedPrimitive* cont = nullptr;
    for (const RecordedPrimitive& q : c.primitives())
        if (&q > h && q.kind == Kind::Text && q.text == QString::fromUtf8(t.continuation) && !cont)
            cont = &q;
    ASSERT_TRUE(cont) << t.continuation;
    EXPECT_EQ(cont->p1, QPointF(20, 30));
    EXPECT_EQ(cont->font.size, 10);
    EXPECT_FALSE(cont->font.bold || cont->font.underline);
    EXPECT_TRUE(ruleAt(c, cont->page, 36, t.right, 5));
    EXPECT_TRUE(ruleAt(c, cont->page, 42, t.right, 5));
    // Rows of this table only: those after the heading.
    std::vector<const RecordedPrimitive*> rows;
    bool after = false;
    for (const RecordedPrimitive& q : c.primitives()) {
        if (after && q.kind == Kind::Text && q.font.size == 12)
            break; // the next table
        after = after || &q == h;
        if (after && q.kind == Kind::Text && q.p1.x() == 21 && q.font.size == 6 && !q.font.bold)
            rows.push_back(&q);
    }
    ASSERT_EQ(rows.size(), 80u);
    int firstOnNext = 0;
    while (rows[std::size_t(firstOnNext)]->page == h->page)
        ++firstOnNext;
    ASSERT_GT(firstOnNext, 1);
    EXPECT_EQ(rows[std::size_t(firstOnNext)]->page, cont->page);
    EXPECT_DOUBLE_EQ(rows[std::size_t(firstOnNext)]->p1.y(), 43);
    EXPECT_GE(rows[std::size_t(firstOnNext - 1)]->p1.y(), 260);
    EXPECT_LT(rows[std::size_t(firstOnNext - 2)]->p1.y(), 260);
}

INSTANTIATE_TEST_SUITE_P(
    AllEight, CheckTableFrame,
    ::testing::Values(
        TableCase{"Spannungsnachweise Holzquerschnitte nach DIN 1052 (2008):", "Fortsetzung Spannungsnachweise Holz:",
                  Chapter::Timber, 11, ShapeRectangle, 0, 1, false, 0, 200, true},
        TableCase{"Nachweise Knicken/Stabilität für Holzquerschnitte nach DIN 1052 (2008):",
                  "Fortsetzung Stabilitätsnachweise Holz:", Chapter::Timber, 11, ShapeRectangle, 0, 1, true, 1, 200,
                  false},
        TableCase{"Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-elastisch):",
                  "Fortsetzung Nachweise Stahl:", Chapter::Steel, 1, ShapeRectangle, 0, 1, false, 0, 195, true},
        TableCase{"Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-plastisch):",
                  "Fortsetzung Nachweise Stahl:", Chapter::Steel, 1, ShapeRectangle, 0, 2, false, 0, 200, true},
        TableCase{"Beulnachweis über Verhältnis b/t nach DIN 18800:", "Fortsetzung Beulnachweise Stahl:",
                  Chapter::Steel, 1, ShapeRectangle, 0, 1, false, 0, 120, false},
        TableCase{"Nachweise Knicken/Stabilität für Stahlquerschnitte nach DIN 18800:",
                  "Fortsetzung Stabilitätsnachweise Stahl:", Chapter::Steel, 2, ShapeRectangle, 0, 2, true, 1, 200,
                  false},
        TableCase{"Stahlbetonbemessung für Biegung nach DIN 1045(2008):", "Fortsetzung Stahlbetonbemessung:",
                  Chapter::Concrete, 35, ShapeRectangle, 0, 1, false, 1, 200, true},
        TableCase{"Stahlbetonbemessung für Querkraft nach DIN 1045(2008):", "Fortsetzung Stahlbetonbemessung:",
                  Chapter::Concrete, 35, ShapeRectangle, 0, 1, false, 2, 200, false}));

TEST_F(CheckTables, LegendTexts)
{
    const int t = section(11);
    const int st = section(1);
    const int co = section(35);
    bars({t, st, co});
    m.BarBucklingBetaY(1) = Cell(1.0);
    m.BarBucklingBetaY(2) = Cell(1.0);
    count();
    PrintTimberChecks(p, m, d);
    PrintSteelChecks(p, m, d);
    PrintConcreteChecks(p, m, d);
    const QString axes = QStringLiteral("(Index y = rechtwinklig zur y-Achse, d.h. in z-Richtung und Index z = "
                                        "rechtwinklig zur z-Achse, d.h. in y-Richtung)");
    EXPECT_TRUE(text(c, axes, 0));
    EXPECT_TRUE(text(c, axes, 1));
    EXPECT_TRUE(text(c,
                     QStringLiteral("(Index a = Stabanfang, Index e = Stabende, Index 1 = Bewehrung unten, "
                                    "Index 2 = Bewehrung oben)")));
    EXPECT_TRUE(text(c, QStringLiteral("(Index a = Stabanfang, Index e = Stabende, Art: 1 = Balken, 2 = Platte)")));
    EXPECT_TRUE(text(c, QStringLiteral("VRd,ct und VRd,max in kN")));
}

// A table starts a new page from its threshold on: 245, or 240 for shear.
TEST_F(CheckTables, BlockStartThresholds)
{
    struct Case {
        float cursor;
        int page;
        double y;
    };
    for (const Case k : {Case{0, 1, 30}, Case{244.9f, 1, 244.9f}, Case{245, 2, 30}}) {
        c.forget();
        bars({section(11)});
        p.PageCursorY = k.cursor;
        count();
        PrintTimberChecks(p, m, d);
        const RecordedPrimitive* h
            = text(c, QStringLiteral("Spannungsnachweise Holzquerschnitte nach DIN 1052 (2008):"));
        ASSERT_TRUE(h);
        EXPECT_EQ(h->page, k.page) << k.cursor;
        EXPECT_DOUBLE_EQ(h->p1.y(), k.y) << k.cursor;
        p.PageCursorY = 0;
    }
}

// The bending table of one bar ends 24 mm + one line below its start: the
// shear table then starts at 238 on the page, at 241 on a new one.
TEST_F(CheckTables, ShearTableBreaksFromTwoHundredForty)
{
    for (const auto& [start, page] : {std::pair{238.0, 1}, std::pair{241.0, 2}}) {
        reset();
        bars({section(35)});
        RecordingCanvas rc = RecordingCanvas::printerPage();
        Printout pr(rc, s);
        pr.PageCursorY = float(start - 24 - line6());
        PrintConcreteChecks(pr, m, d);
        const RecordedPrimitive* bending
            = text(rc, QStringLiteral("Stahlbetonbemessung für Biegung nach DIN 1045(2008):"));
        const RecordedPrimitive* shear
            = text(rc, QStringLiteral("Stahlbetonbemessung für Querkraft nach DIN 1045(2008):"));
        ASSERT_TRUE(bending && shear);
        EXPECT_EQ(bending->page, 1);
        EXPECT_EQ(shear->page, page) << start;
        EXPECT_NEAR(shear->p1.y(), page == 1 ? start : 30, 1e-4) << start;
    }
}

// The row that reaches 260 ends the page unless it is the structure's last
// bar; a break with no row left leaves the next block below the heads.
TEST_F(CheckTables, RowBreakAtTwoHundredSixty)
{
    const double h = line6() + 2;
    const double first = 40 + line6();
    const int reach = int(std::ceil((260 - first) / h)) + 1; // rows up to the one at 260 or below
    struct Case {
        int timber, others, pages;
        double cursorAfter; // 0: 10 below the last row
    };
    for (const Case k : {Case{reach, 0, 1, 0}, Case{reach, 1, 2, 52}, Case{reach + 1, 0, 2, 53}}) {
        reset();
        const int t = section(11);
        const int st = section(1);
        std::vector<int> list(std::size_t(k.timber), t);
        list.insert(list.end(), std::size_t(k.others), st);
        bars(list);
        RecordingCanvas rc = RecordingCanvas::printerPage();
        Printout pr(rc, s);
        count();
        PrintTimberChecks(pr, m, d);
        EXPECT_EQ(rc.Page(), k.pages) << k.timber << " " << k.others;
        const auto last = rowOf(rc, k.timber);
        ASSERT_FALSE(last.empty());
        EXPECT_GE(rowOf(rc, reach).front()->p1.y(), 260);
        const double expected = k.cursorAfter != 0 ? k.cursorAfter : last.front()->p1.y() + 10;
        EXPECT_NEAR(pr.PageCursorY, expected, 1e-4) << k.timber << " " << k.others;
        EXPECT_EQ(pr.SectionY, double(pr.PageCursorY));
        EXPECT_EQ(bool(text(rc, QStringLiteral("Fortsetzung Spannungsnachweise Holz:"))), k.pages == 2);
    }
}

// A table whose count is 0 prints nothing, heading included, and leaves the
// page state alone: free sections of other materials, timber bars without a
// buckling factor, a chapter without bars of its material.
TEST_F(CheckTables, TablesWithoutTheirCountPrintNothing)
{
    struct Case {
        const char* what;
        Chapter chapter;
        int code, shape;
        double row30;
        const char* absent;
        bool untouched; // no table of the chapter printed
    };
    const Case cases[] = {
        {"no concrete bar", Chapter::Concrete, 11, ShapeRectangle, 0, "Stahlbetonbemessung", true},
        {"free timber section", Chapter::Steel, FreeSectionCode, ShapeRectangle, 10, "Nachweise", true},
        {"free steel, no e-p", Chapter::Steel, FreeSectionCode, ShapeRectangle, 21.8, "elastisch-plastisch", false},
        {"timber, no factor", Chapter::Timber, 11, ShapeRectangle, 0, "Knicken", false},
        {"steel only", Chapter::Timber, 1, ShapeRectangle, 0, "Holz", true},
    };
    for (const Case& k : cases) {
        reset();
        bars({section(k.code, k.shape, k.row30)});
        c.forget();
        p.PageCursorY = 100;
        print(k.chapter);
        for (const RecordedPrimitive& q : c.primitives())
            EXPECT_FALSE(q.kind == Kind::Text && q.text.contains(QString::fromUtf8(k.absent))) << k.what;
        if (k.untouched) {
            EXPECT_EQ(p.PageCursorY, 100) << k.what;
            EXPECT_TRUE(c.primitives().isEmpty()) << k.what;
        }
    }
}

// Timber of codes 43 and 44 counts into both timber gates but has no row:
// both tables print heading and heads with no row under them.
TEST_F(CheckTables, TimberOfCodesFortyThreeAndFortyFourHasNoRow)
{
    for (int code : {43, 44}) {
        SCOPED_TRACE(code);
        reset();
        bars({section(code)});
        m.BarBucklingBetaY(1) = Cell(1.0);
        c.forget();
        print(Chapter::Timber);
        EXPECT_TRUE(text(c, QStringLiteral("Spannungsnachweise Holzquerschnitte nach DIN 1052 (2008):")));
        EXPECT_TRUE(text(c, QStringLiteral("Nachweise Knicken/Stabilität für Holzquerschnitte nach DIN 1052 (2008):")));
        EXPECT_TRUE(rowOf(c, 1).empty());
    }
}

// Concrete bars that are none of them rectangles are counted, but get no
// row: both concrete tables print their heading, legend and ruled caption row
// alone, and each following block starts 10 mm below that caption row.
TEST_F(CheckTables, ConcreteTablesWithoutRectanglesPrintTheirHeadsAlone)
{
    const double th = line6();
    for (const int shape : {int(ShapeT), int(ShapeCircle)}) {
        SCOPED_TRACE(shape);
        reset();
        bars({section(35, shape), section(11), section(36, shape)});
        ASSERT_EQ(m.ConcreteBarCount, 2);
        c.forget();
        p.PageCursorY = 100;
        PrintConcreteChecks(p, m, d);
        EXPECT_EQ(c.Page(), 1);
        // Bending: heading 100, legend 106, caption row 110 to 113 + th.
        const RecordedPrimitive* bending
            = text(c, QStringLiteral("Stahlbetonbemessung für Biegung nach DIN 1045(2008):"));
        ASSERT_TRUE(bending);
        EXPECT_DOUBLE_EQ(bending->p1.y(), 100);
        const RecordedPrimitive* legend = text(
            c,
            QStringLiteral(
                "(Index a = Stabanfang, Index e = Stabende, Index 1 = Bewehrung unten, Index 2 = Bewehrung oben)"));
        ASSERT_TRUE(legend);
        EXPECT_DOUBLE_EQ(legend->p1.y(), 106);
        EXPECT_TRUE(ruleAt(c, 1, 110, 200, 5));
        const RecordedPrimitive* captionBending = text(c, QStringLiteral("max.As,1 [cm²]"));
        ASSERT_TRUE(captionBending);
        EXPECT_DOUBLE_EQ(captionBending->p1.y(), 112);
        EXPECT_TRUE(ruleAt(c, 1, 113 + th, 200, 5));
        // Shear: heading 10 mm below that rule, legends 6 and 10 mm below it,
        // caption row from 14 mm below it.
        const double s0 = 123 + th;
        const RecordedPrimitive* shear
            = text(c, QStringLiteral("Stahlbetonbemessung für Querkraft nach DIN 1045(2008):"));
        ASSERT_TRUE(shear);
        EXPECT_NEAR(shear->p1.y(), s0, 1e-4);
        // The rest of the block from the heading as placed (the carried y is single precision).
        const double y = shear->p1.y();
        const RecordedPrimitive* kinds
            = text(c, QStringLiteral("(Index a = Stabanfang, Index e = Stabende, Art: 1 = Balken, 2 = Platte)"));
        const RecordedPrimitive* units = text(c, QStringLiteral("VRd,ct und VRd,max in kN"));
        ASSERT_TRUE(kinds && units);
        EXPECT_NEAR(kinds->p1.y(), y + 6, 1e-4);
        EXPECT_NEAR(units->p1.y(), y + 10, 1e-4);
        EXPECT_TRUE(ruleAt(c, 1, y + 14, 200, 5));
        const RecordedPrimitive* captionShear = text(c, QStringLiteral("asq,e [cm²/m]"));
        ASSERT_TRUE(captionShear);
        EXPECT_NEAR(captionShear->p1.y(), y + 16, 1e-4);
        EXPECT_TRUE(ruleAt(c, 1, y + 17 + th, 200, 5));
        // No body row: no bar number, no thin row rule.
        for (const RecordedPrimitive& q : c.primitives()) {
            EXPECT_FALSE(q.kind == Kind::Text && q.font.size == 6 && !q.font.bold && q.p1.x() == 21)
                << q.text.toStdString();
            EXPECT_FALSE(q.kind == Kind::Line && q.drawWidth == 1);
        }
        EXPECT_NEAR(p.PageCursorY, s0 + 27 + th, 1e-4);
        EXPECT_EQ(p.SectionY, double(p.PageCursorY));
    }
}

// ---------------------------------------------------------------- the rows

struct RowCase {
    const char* what;
    QChar separator;
    Chapter chapter;
    int code;
    std::function<void(Model&, DesignState&)> fill;
    QStringList cells;     // after the bar number
    std::vector<int> bold; // indices into cells
};

class CheckTableRow : public CheckTables, public ::testing::WithParamInterface<RowCase> {};

TEST_P(CheckTableRow, Cells)
{
    const RowCase& r = GetParam();
    platform::Context::instance().setDecimalSeparator(r.separator);
    bars({section(r.code)});
    r.fill(m, d);
    print(r.chapter);
    const auto row = rowOf(c, 1);
    ASSERT_FALSE(row.empty()) << r.what;
    EXPECT_EQ(textsOf(row).mid(1), r.cells) << r.what;
    for (std::size_t i = 1; i < row.size(); ++i) {
        const bool bold = std::find(r.bold.begin(), r.bold.end(), int(i - 1)) != r.bold.end();
        EXPECT_EQ(row[i]->font.bold, bold) << r.what << " cell " << i;
    }
}

void s1(Model&, DesignState& d)
{
    // IPE 200 under N -200 kN, M 20 kNm, V 30 kN: -200/28.48 -+ 2000/194.3,
    // 30/10.72; eta 17.316/21.82, 2.799/12.60.
    d.MaxStressTop(1) = -17.316;
    d.MaxStressBottom(1) = 3.271;
    d.MaxTau(1) = 2.799;
    d.MaxEquivalentStress(1) = 17.981f;
    d.MaxUtilizationStress(1) = 0.7937;
    d.MaxUtilizationShear(1) = 0.2222;
}

const QStringList kS1Comma{"-17,316", "3,271", "2,799", "17,981", "0,79", "0,22", "0,00"};
const QStringList kS1Point{"-17.316", "3.271", "2.799", "17.981", "0.79", "0.22", "0.00"};

void marks(Model&, DesignState& d)
{
    d.MaxUtilizationStress(1) = 1;
    d.MaxUtilizationShear(1) = 1.004;
    d.MaxUtilizationEquivalent(1) = 1.006f;
}

void btMarks(Model&, DesignState& d)
{
    d.BtCheckDone(1) = true;
    d.MaxUtilizationWebSlenderness(1) = 1.004;
    d.MaxUtilizationFlangeSlenderness(1) = 1;
}

void flaggedBending(Model&, DesignState& d)
{
    for (int k = 1; k <= 4; ++k)
        d.ReinforcementBottomSummary(1, k) = d.ReinforcementTopSummary(1, k) = 5;
    d.MaxReinforcementRatio(1) = 9.5f;
    d.ReinforcementRatioExceeded(1) = true;
}

void ratioNine(Model&, DesignState& d)
{
    d.ReinforcementBottomSummary(1, 1) = 4.125;
    d.ReinforcementBottomSummary(1, 3) = 16.2;
    d.ReinforcementBottomSummary(1, 4) = 2.5;
    d.ReinforcementTopSummary(1, 2) = 0.004;
    d.MaxReinforcementRatio(1) = 9.0f;
}

// The worked shear point of C25/30, 30/60, d 55 cm, VEd 200 kN, As 10 cm²,
// minimum reinforcement on, stored as the design stores it.
void workedShear(Model& m, DesignState& d)
{
    ShearInput in;
    in.classIndex = 4;
    in.b = 30, in.h = 60, in.d1 = in.d2 = 5;
    in.VEd = 200, in.As = 10;
    in.coverTop = in.coverBottom = 3;
    in.minimum = true;
    const ShearPoint r = designShearPoint(in);
    for (int e = 1; e <= 2; ++e) {
        d.ShearResistanceVRdctEnds(1, e) = float(r.VRdCt);
        d.ShearResistanceVRdmaxEnds(1, e) = float(r.VRdMax);
        d.ShearStrutAngleEnds(1, e) = r.theta;
        d.ShearStrutAngleCotEnds(1, e) = r.cotTheta;
        d.ShearReinforcementEnds(1, e) = float(r.asw);
    }
    m.BarDesignAsPlate(1) = 2;
}

void bothEndsExceeded(Model& m, DesignState& d)
{
    workedShear(m, d);
    d.ShearCapacityExceededEnds(1, 1) = true;
    d.ShearCapacityExceededEnds(1, 2) = true;
}

void pointValues(Model&, DesignState& d)
{
    d.ShearResistanceVRdctEnds(1, 1) = 12.3456f;
    d.ShearStrutAngleEnds(1, 1) = 21.84f;
}

void timberNotCheckable(Model&, DesignState& d)
{
    d.StressNotCheckable(1) = true;
    d.MaxUtilizationShear(1) = 1.5;
    d.KmodShear(1) = 0.6f;
    d.GoverningLfkShear(1) = 3;
}

const QChar comma(',');
const QChar point('.');

INSTANTIATE_TEST_SUITE_P(
    Tables, CheckTableRow,
    ::testing::Values(RowCase{"S1 elastic", comma, Chapter::Steel, 1, s1, kS1Comma, {}},
                      RowCase{"S1 elastic, point", point, Chapter::Steel, 1, s1, kS1Point, {}},
                      RowCase{"S1 elastic, equivalent stress open",
                              comma,
                              Chapter::Steel,
                              1,
                              [](Model& m, DesignState& d) {
                                  s1(m, d);
                                  d.EquivalentNotCheckable(1) = true;
                              },
                              {"-17,316", "3,271", "2,799", "17,981", "0,79", "0,22", "nicht nachweisbar"},
                              {}},
                      RowCase{"e-p without V,pl under shear",
                              comma,
                              Chapter::Steel,
                              1,
                              [](Model& m, DesignState& d) {
                                  // IPE 200, N -200 kN, M 20 kNm: n 200 / 620.86, m 2000 / 4809.08.
                                  m.SteelDesignMethod(1) = 2;
                                  d.MaxUtilizationNpl(1) = 0.3221;
                                  d.MaxUtilizationMpl(1) = 0.4159;
                                  d.VplNotCheckable(1) = true;
                                  d.PlasticNotCheckable(1) = true;
                              },
                              // The 15 mm column takes the note that fits it.
                              {"0,000", "0,000", "0,000", "0,000", "0,32", "0,42", "nicht möglich",
                               "nicht nachweisbar"},
                              {}},
                      RowCase{"marks",
                              comma,
                              Chapter::Steel,
                              1,
                              marks,
                              {"0,000", "0,000", "0,000", "0,000", "1,00", "1,00 !!!", "1,01 !!!"},
                              {5, 6}},
                      RowCase{"b/t marks plain",
                              comma,
                              Chapter::Steel,
                              1,
                              [](Model& m, DesignState& d) {
                                  btMarks(m, d);
                                  d.MaxUtilizationStress(1) = 0.5;
                              },
                              // The e-e row first, then the b/t row of the same bar.
                              {"0,000", "0,000", "0,000", "0,000", "0,50", "0,00", "0,00"},
                              {}},
                      RowCase{"timber reset",
                              comma,
                              Chapter::Timber,
                              11,
                              [](Model&, DesignState&) {},
                              {"0,000", "0,000", "0,000", "0,00", "0,00", "1", "0,00", "0,00", "1"},
                              {}},
                      RowCase{"timber not checkable",
                              comma,
                              Chapter::Timber,
                              11,
                              timberNotCheckable,
                              {"0,000", "0,000", "0,000", "nicht nachweisbar", "0,00", "1", "1,50 !!!", "0,60", "3"},
                              {6}},
                      RowCase{"bending flagged",
                              comma,
                              Chapter::Concrete,
                              35,
                              flaggedBending,
                              {"---", "---", "---", "---", "Mü > 9% unzul.", "---", "Mü > 9% unzul.", "---"},
                              {}},
                      RowCase{"bending not checkable",
                              comma,
                              Chapter::Concrete,
                              35,
                              [](Model&, DesignState& d) {
                                  d.ConcreteNotCheckable(1) = true;
                                  d.ConcreteNotCheckableEnds(1, 1) = d.ConcreteNotCheckableEnds(1, 2) = true;
                              },
                              {"---", "---", "---", "---", "nicht nachweisbar", "---", "nicht nachweisbar", "---"},
                              {}},
                      RowCase{"bending ratio 9",
                              comma,
                              Chapter::Concrete,
                              35,
                              ratioNine,
                              {"4,13", "0,00", "0,00", "0,00", "16,20", "2,500", "0,00", "0,000"},
                              {}}));

// The b/t table of a rolled profile: the mark stays plain.
TEST_F(CheckTables, WidthToThicknessRows)
{
    const int checked = section(1);
    const int rolled = section(2);
    bars({checked, rolled, checked, checked});
    btMarks(m, d);
    // Bar 3: a web without a limit beside a checked flange, IPE 200 e-p at
    // gamma,M 0: 4.4706 / 11 = 0.41.
    d.BtCheckDone(3) = true;
    d.BtWebNotCheckable(3) = true;
    d.MaxUtilizationFlangeSlenderness(3) = 0.4064;
    // Bar 4: a flange whose b/t could not be formed (tf 0) beside a web of
    // (200 - 24) / 5.6 = 31.43 against 39.48.
    d.BtCheckDone(4) = true;
    d.BtFlangeNotCheckable(4) = true;
    d.MaxUtilizationWebSlenderness(4) = 0.7961;
    count();
    PrintSteelChecks(p, m, d);
    // Bar 1: e-e row, then its b/t row; bar 2 without the b/t check.
    const auto bt1 = rowOf(c, 1, 1);
    EXPECT_EQ(textsOf(bt1).mid(1), (QStringList{"1,00 !!!", "1,00"}));
    ASSERT_EQ(bt1.size(), 3u);
    EXPECT_FALSE(bt1[1]->font.bold);
    EXPECT_EQ(bt1[1]->p1.x(), 42);
    EXPECT_EQ(bt1[2]->p1.x(), 82);
    EXPECT_EQ(textsOf(rowOf(c, 2, 1)).mid(1), (QStringList{"kein Nachweis", "kein Nachweis"}));
    EXPECT_EQ(textsOf(rowOf(c, 3, 1)).mid(1), (QStringList{"kein Nachweis", "0,41"}));
    EXPECT_EQ(textsOf(rowOf(c, 4, 1)).mid(1), (QStringList{"0,80", "kein Nachweis"}));
}

// The shear table's worked point: VRd,ct 65.45, VRd,max 541.98, theta
// 21.97°, cot 2.478, a_sw 3.79 cm²/m; both ends flagged keep every value but asq.
TEST_F(CheckTables, ShearRows)
{
    for (bool exceeded : {false, true}) {
        reset();
        bars({section(35)});
        (exceeded ? bothEndsExceeded : workedShear)(m, d);
        c.forget();
        PrintConcreteChecks(p, m, d);
        const QStringList row = textsOf(rowOf(c, 1, 1)).mid(1);
        ASSERT_EQ(row.size(), 11);
        EXPECT_EQ(row[0], QStringLiteral("2"));
        for (int e : {0, 1}) {
            const auto num = [](QString t) { return t.replace(QChar(','), QChar('.')).toDouble(); };
            EXPECT_NEAR(num(row[1 + 4 * e]), 65.45, 0.0015);
            EXPECT_NEAR(num(row[2 + 4 * e]), 541.98, 0.0015);
            EXPECT_EQ(row[3 + 4 * e], QStringLiteral("22,0"));
            EXPECT_EQ(row[4 + 4 * e], QStringLiteral("2,48"));
            EXPECT_EQ(row[9 + e], exceeded ? QStringLiteral("VEd > VRd,max !!!") : QStringLiteral("3,79"));
        }
        EXPECT_TRUE(row[1].contains(QChar(',')));
    }
}

// A bar whose bending could not be designed (no design tables) still shows
// its shear design, here the worked point (VRd,ct 65.450, VRd,max 541.979 kN,
// theta 21.97°, cot 2.478, asq 3.788 cm²/m); only its bending row says so.
TEST_F(CheckTables, ShearRowOfABarWhoseBendingIsNotCheckable)
{
    bars({section(35)});
    workedShear(m, d);
    d.ConcreteNotCheckable(1) = true;
    d.ConcreteNotCheckableEnds(1, 1) = d.ConcreteNotCheckableEnds(1, 2) = true;
    PrintConcreteChecks(p, m, d);
    EXPECT_EQ(textsOf(rowOf(c, 1, 0)).mid(1),
              (QStringList{"---", "---", "---", "---", "nicht nachweisbar", "---", "nicht nachweisbar", "---"}));
    EXPECT_EQ(textsOf(rowOf(c, 1, 1)).mid(1), (QStringList{"2", "65,450", "541,979", "22,0", "2,48", "65,450",
                                                           "541,979", "22,0", "2,48", "3,79", "3,79"}));
}

// A bar whose shear could not be designed (a run without combinations
// designs neither) says so in place of asq; its other values read "---",
// its kind of design stands.
TEST_F(CheckTables, ShearRowOfABarWhoseShearIsNotCheckable)
{
    bars({section(35)});
    workedShear(m, d);
    d.ConcreteNotCheckable(1) = true;
    d.ConcreteShearNotCheckable(1) = true;
    for (int e = 1; e <= 2; ++e)
        d.ConcreteNotCheckableEnds(1, e) = d.ConcreteShearNotCheckableEnds(1, e) = true;
    PrintConcreteChecks(p, m, d);
    EXPECT_EQ(textsOf(rowOf(c, 1, 0)).mid(1),
              (QStringList{"---", "---", "---", "---", "nicht nachweisbar", "---", "nicht nachweisbar", "---"}));
    EXPECT_EQ(textsOf(rowOf(c, 1, 1)).mid(1), (QStringList{"2", "---", "---", "---", "---", "---", "---", "---",
                                                           "---", "nicht nachweisbar", "nicht nachweisbar"}));
}

// Where a bar both fails and holds a point the design could not reach, the
// failure's own texts stand: above 9 % in the bending row, VEd > VRd,max at
// the end that exceeds it; the other end says its stirrups are not known.
TEST_F(CheckTables, AFailureShowsItsTextAlsoWhereAPointWasNotDesigned)
{
    bars({section(35)});
    workedShear(m, d);
    flaggedBending(m, d);
    d.ConcreteNotCheckable(1) = true;
    d.ConcreteShearNotCheckable(1) = true;
    for (int e = 1; e <= 2; ++e)
        d.ConcreteNotCheckableEnds(1, e) = d.ConcreteShearNotCheckableEnds(1, e) = true;
    d.ShearCapacityExceededEnds(1, 1) = true;
    PrintConcreteChecks(p, m, d);
    EXPECT_EQ(textsOf(rowOf(c, 1, 0)).mid(1),
              (QStringList{"---", "---", "---", "---", "Mü > 9% unzul.", "---", "Mü > 9% unzul.", "---"}));
    EXPECT_EQ(textsOf(rowOf(c, 1, 1)).mid(1), (QStringList{"2", "---", "---", "---", "---", "---", "---", "---",
                                                           "---", "VEd > VRd,max !!!", "nicht nachweisbar"}));
}

// A haunch 30/60 to 30/8 with d1 = d2 = 10 cannot be designed near its end,
// where d = h - 10 is 0 or less. That end's cells say so; the start keeps
// its values: M -100 kNm on d 50 gives kd = 50 / sqrt(100 / 0.30) = 2.739,
// between rows 12 (2.774; 2.305) and 13 (2.663; 2.323) of the C25/30
// column, ks 2.3107, As,2 = 2.3107 * 100 / 50 = 4.62 cm². The largest
// values stand for the whole bar and say so too.
TEST_F(CheckTables, AnEndThatCouldNotBeDesignedHidesOnlyItsOwnValues)
{
    bars({section(36)});
    workedShear(m, d);
    d.ReinforcementTopSummary(1, 1) = d.ReinforcementTopSummary(1, 3) = 4.6215;
    d.ConcreteNotCheckable(1) = d.ConcreteShearNotCheckable(1) = true;
    d.ConcreteNotCheckableEnds(1, 2) = d.ConcreteShearNotCheckableEnds(1, 2) = true;
    PrintConcreteChecks(p, m, d);
    EXPECT_EQ(textsOf(rowOf(c, 1, 0)).mid(1),
              (QStringList{"0,00", "4,62", "---", "---", "nicht nachweisbar", "---", "nicht nachweisbar", "---"}));
    EXPECT_EQ(textsOf(rowOf(c, 1, 1)).mid(1), (QStringList{"2", "65,450", "541,979", "22,0", "2,48", "---", "---",
                                                           "---", "---", "3,79", "nicht nachweisbar"}));
}

TEST_F(CheckTables, ShearRowWithDecimalPoint)
{
    platform::Context::instance().setDecimalSeparator(QChar('.'));
    bars({section(35)});
    pointValues(m, d);
    PrintConcreteChecks(p, m, d);
    const QStringList row = textsOf(rowOf(c, 1, 1)).mid(1);
    EXPECT_EQ(row,
              (QStringList{"1", "12.346", "0.000", "21.8", "0.00", "0.000", "0.000", "0.0", "0.00", "0.00", "0.00"}));
}

// ---------------------------------------------------------------- mends

// The steel tables list codes 1 to 4 only: a free section, steel by its
// row 30 or not, gets no row in any of them.
TEST_F(CheckTables, FreeSectionsHaveNoSteelRows)
{
    const int steel = section(FreeSectionCode, ShapeRectangle, 21.8);
    const int other = section(FreeSectionCode, ShapeRectangle, 10);
    const int rolled = section(1);
    bars({steel, other, rolled});
    for (int b = 1; b <= 3; ++b)
        m.BarBucklingBetaY(b) = Cell(1.0);
    m.SteelDesignMethod(3) = 2;
    d.UtilizationBucklingY(1) = 0.874;
    count();
    PrintSteelChecks(p, m, d);
    const auto listed = [&](int bar) {
        QStringList heads;
        for (int nth = 0; !rowOf(c, bar, nth).empty(); ++nth)
            heads << QString::number(rowOf(c, bar, nth).size());
        return heads;
    };
    // Bar 3: e-p (9 texts), b/t (3), stability (11).
    EXPECT_TRUE(listed(1).isEmpty());
    EXPECT_TRUE(listed(2).isEmpty());
    EXPECT_EQ(listed(3), (QStringList{"9", "3", "11"}));
    // The e-e table's count takes codes below 5 alone: beside the e-p bar
    // there is no e-e table, not a head without rows.
    EXPECT_FALSE(text(c, QStringLiteral("Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-elastisch):")));
}

// A steel bar whose method was never chosen leaves the design run in the
// elastic-elastic table: S235 10/20, L = 4 m, M = 10 kNm, sigma = -/+ 1000 /
// 666.67 = 1.5 kN/cm², eta Sigma = 1.5 / (24 / 1.1) = 0.06875, printed 0,07.
TEST_F(CheckTables, UnchosenMethodPrintsAnElasticRow)
{
    DesignFixture x;
    x.m.LoadCaseCount = 1;
    x.m.CalculationMode = 3;
    x.setTerm(1, 1, 1, 1.0, 1.0);
    x.beam(4, x.rectangle(1, 10, 20, 21000));
    x.m.SteelDesignMethod(1) = 0;
    x.prepare();
    x.forces(x.m.LoadCaseCount + 1, 1, 10, 0, 0);
    ASSERT_TRUE(RunDesign(x.m, x.profiles, x.d));
    PrintSteelChecks(p, x.m, x.d);
    EXPECT_TRUE(text(c, QStringLiteral("Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-elastisch):")));
    EXPECT_FALSE(text(c, QStringLiteral("Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-plastisch):")));
    EXPECT_EQ(textsOf(rowOf(c, 1)),
              (QStringList{"1", "-1,500", "1,500", "0,000", "1,500", "0,07", "0,00", "0,00"}));
}

// A free section marked S235 by row 30, the only steel bar: its elastic
// check is made (eta 1.5 / 21.8 = 0.069), but the e-e table lists codes
// below 5 alone and is not printed, heads and all.
TEST_F(CheckTables, MarkedFreeSectionAlonePrintsNoElasticTable)
{
    DesignFixture x;
    x.m.LoadCaseCount = 1;
    x.m.CalculationMode = 3;
    x.setTerm(1, 1, 1, 1.0, 1.0);
    const int s = x.rectangle(FreeSectionCode, 10, 20, 21000);
    x.m.CrossSectionTable(s, 30) = Cell(21.8);
    x.beam(4, s);
    x.prepare();
    x.forces(x.m.LoadCaseCount + 1, 1, 10, 0, 0);
    ASSERT_TRUE(RunDesign(x.m, x.profiles, x.d));
    EXPECT_NEAR(x.d.MaxUtilizationStress(1), 0.068807, 1e-6);
    PrintSteelChecks(p, x.m, x.d);
    EXPECT_FALSE(text(c, QStringLiteral("Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-elastisch):")));
    EXPECT_FALSE(text(c, QStringLiteral("Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-plastisch):")));
}

// A section without a material (code 0, as a file may hold it) is steel to
// the design, of no grade, so without a yield strength. Beside an S235 bar on
// the same values (rectangle 10/20, E 21000, L 4 m, M 10 kNm, N -50 kN) it
// gets the same edge stresses, sigma,o = -50 / 200 - 1000 / 666.67 = -1.750
// and sigma,u = 1.250 kN/cm², and with beta,y 1 it is a steel buckling bar.
// The checks that need fy are unmade: eta Sigma, Tau and Sigma,V and the
// buckling about y (lambda,y = 400 / 5.7735 = 69.282, no lambda,a, kappa 1)
// read "nicht nachweisbar". Designed elastic-plastic it is checked on its own
// resistances: 50 / 4360 = 0.011 and 1000 / 21800 = 0.046, its largest
// utilization. A method never chosen (0) is elastic-elastic, as for any steel
// bar. The S235 bar's eta Sigma is 1.75 / (24 / 1.1) = 0.080.
TEST_F(CheckTables, SectionWithoutMaterialIsSteelOfNoGrade)
{
    const QString unmade = QStringLiteral("nicht nachweisbar");
    for (const Int16 method : {Int16(1), Int16(2), Int16(0)}) {
        DesignFixture x;
        x.m.LoadCaseCount = 1;
        x.m.CalculationMode = 3;
        x.setTerm(1, 1, 1, 1.0, 1.0);
        const int graded = x.rectangle(1, 10, 20, 21000);
        const int bare = x.rectangle(0, 10, 20, 21000);
        for (const int section : {graded, bare}) {
            x.m.CrossSectionTable(section, 24) = Cell(200 * 21.8);
            x.m.CrossSectionTable(section, 25) = Cell(1000 * 21.8);
            x.m.CrossSectionTable(section, 29) = Cell(200 * 21.8 / std::sqrt(3.0));
        }
        x.beam(4, graded);
        x.beam(4, bare);
        x.m.SteelDesignMethod(1) = 1;
        x.m.SteelDesignMethod(2) = method;
        x.m.BarBucklingBetaY(2) = Cell(1.0);
        x.prepare();
        for (const int b : {1, 2})
            x.forces(x.m.LoadCaseCount + 1, b, 10, -50, 0);
        ASSERT_TRUE(RunDesign(x.m, x.profiles, x.d));
        const bool plastic = method == 2;
        EXPECT_EQ(x.m.SteelDesignMethod(2), plastic ? 2 : 1) << method;
        EXPECT_NEAR(x.d.MaxUtilizationBar(2), plastic ? 1000 / 21800.0 : 0.0, 1e-6) << method;
        EXPECT_EQ(x.d.SteelBucklingBarCount, 1) << method;
        EXPECT_TRUE(x.d.BucklingNotCheckableY(2)) << method;
        EXPECT_FALSE(x.d.BucklingNotCheckableZ(2)) << method;
        EXPECT_NEAR(x.d.MaxStressTop(2), -1.75, 1e-6) << method;
        EXPECT_NEAR(x.d.MaxStressBottom(2), 1.25, 1e-6) << method;
        bool sameEdges = true;
        for (int j = 0; j <= ResultPoints; ++j)
            sameEdges = sameEdges && x.d.StressTop(2, j) == x.d.StressTop(1, j)
                && x.d.StressBottom(2, j) == x.d.StressBottom(1, j);
        EXPECT_TRUE(sameEdges) << method;
        RecordingCanvas rc = RecordingCanvas::printerPage();
        Printout out{rc, s};
        PrintSteelChecks(out, x.m, x.d);
        const QStringList stresses{"-1,750", "1,250", "0,000", "1,750"};
        EXPECT_EQ(textsOf(rowOf(rc, 1)), (QStringList{"1"} + stresses + QStringList{"0,08", "0,00", "0,00"}));
        // No shear stress needs no strength: eta Tau is 0 all the same.
        const QStringList etas
            = plastic ? QStringList{"0,01", "0,05", "0,00", "0,05"} : QStringList{unmade, "0,00", unmade};
        EXPECT_EQ(textsOf(rowOf(rc, 2)), (QStringList{"2"} + stresses + etas)) << method;
        // Its method row, its b/t row, then its stability row.
        EXPECT_EQ(textsOf(rowOf(rc, 2, 1)), (QStringList{"2", "kein Nachweis", "kein Nachweis"})) << method;
        const QStringList buckling{"2",    "4,000", "0,000", "69,282", "0,000", "1,00",
                                   "1,00", "0,00",  "0,00",  unmade,   "0,00"};
        EXPECT_EQ(textsOf(rowOf(rc, 2, 2)), buckling) << method;
    }
}

// Row 10 as a file may hold it, compared as stored. Bar 1 is S355 (code 4),
// bar 2 of the code under test, both rectangles 1/10 (A 10 cm², E 21000) of
// 4 m, elastic-elastic, N +500 kN in the one combination (permanent), beta,y
// 1 on bar 2. Steel to the checks (a code below 5), bar 2 carries sigma =
// 500 / 10 = 50 kN/cm²: S235 (1) has eta 50 / (24 / 1.1) = 2.29, S355 (4)
// 50 / (36 / 1.1) = 1.53. A code below 5 that names no grade (0, 0.6, 3.5,
// 4.4, 4.6) has no fy: eta Sigma and Sigma,V and the buckling about y read
// "nicht nachweisbar", never 0,00 (tau 0 has eta 0 all the same). Timber C14
// (6): ft,d = 8 * 0.6 / 1.3 = 3.6923 N/mm², eta 50 / 0.36923 = 135.42; 6.5
// names no strength class, so its eta is unmade. 5.6, 32.6, 41.5 and 42.5
// lie in no class: no count, no check, no row. SteelBarCount takes 1 to 4.
// A 21.8 in row 30 of 3.5 (its V,pl,y) gives the buckling data fy 240 and
// a second buckling count, but the stress check's strength comes from a
// grade or a free section's marker alone.
TEST_F(CheckTables, FractionalCodesCompareAsStored)
{
    const QString unmade = QStringLiteral("nicht nachweisbar");
    const QStringList noGrade{unmade, "0,00", unmade};
    struct Case {
        double code;
        int steelBars, timberBars, freeBars;
        QStringList etas;  // bar 2's e-e row after its stresses; empty: no steel rows
        QString bucklingY; // eta Knicken,y of its stability row
        QString timberEta; // eta Sigma of its timber stress row; empty: no row
        double row30 = 0;
    };
    const Case cases[] = {
        {0, 1, 0, 0, noGrade, "0,00", {}},
        {0.6, 1, 0, 0, noGrade, "0,00", {}},
        {1, 2, 0, 0, {"2,29 !!!", "0,00", "0,00"}, "0,00", {}},
        {3.5, 2, 0, 0, noGrade, "0,00", {}},
        {3.5, 2, 0, 0, noGrade, "0,00", {}, 21.8},
        {4, 2, 0, 0, {"1,53 !!!", "0,00", "0,00"}, "0,00", {}},
        {4.4, 1, 0, 0, noGrade, "0,00", {}},
        {4.6, 1, 0, 0, noGrade, "0,00", {}},
        {5.6, 1, 0, 0, {}, {}, {}},
        {6, 1, 1, 0, {}, {}, "135,42 !!!"},
        {6.5, 1, 1, 0, {}, {}, unmade},
        {32.6, 1, 0, 0, {}, {}, {}},
        {41.5, 1, 0, 0, {}, {}, {}},
        {42, 1, 0, 1, {}, {}, {}},
        {42.5, 1, 0, 0, {}, {}, {}},
    };
    // The bars are in tension: no buckling check reads their slenderness, so
    // a missing lambda,a marks nothing there.
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.code << " / " << k.row30);
        DesignFixture x;
        x.m.LoadCaseCount = 1;
        x.m.LoadCaseCategory(1) = 1;
        x.m.CalculationMode = 3;
        x.setTerm(1, 1, 1, 1.0, 1.0);
        x.beam(4, x.rectangle(4, 1, 10, 21000));
        const int tested = x.rectangle(0, 1, 10, 21000);
        x.m.CrossSectionTable(tested, CsMaterial) = Cell(k.code);
        x.m.CrossSectionTable(tested, 30) = Cell(k.row30);
        x.beam(4, tested);
        x.m.SteelDesignMethod(1) = 1;
        x.m.SteelDesignMethod(2) = 1;
        x.m.BarBucklingBetaY(2) = Cell(1.0);
        x.prepare();
        for (const int b : {1, 2})
            x.forces(x.m.LoadCaseCount + 1, b, 0, 500, 0);
        EXPECT_EQ(x.m.SteelBarCount, k.steelBars);
        EXPECT_EQ(x.m.TimberBarCount, k.timberBars);
        EXPECT_EQ(x.m.ConcreteBarCount, 0);
        EXPECT_EQ(x.m.FreeSectionBarCount, k.freeBars);
        ASSERT_TRUE(RunDesign(x.m, x.profiles, x.d));
        const bool steel = !k.etas.isEmpty();
        EXPECT_EQ(x.d.SteelElasticBarCount, steel ? 2 : 1);
        EXPECT_EQ(x.d.SteelBucklingBarCount, (steel ? 1 : 0) + (k.row30 == 21.8 ? 1 : 0));
        EXPECT_EQ(bool(x.d.StressNotCheckable(2)), k.etas == noGrade || k.timberEta == unmade);
        EXPECT_EQ(bool(x.d.BucklingNotCheckableY(2)), k.bucklingY == unmade);
        RecordingCanvas rc = RecordingCanvas::printerPage();
        Printout out{rc, s};
        PrintSteelChecks(out, x.m, x.d);
        // Bar 1's row stands whatever bar 2 is.
        EXPECT_EQ(textsOf(rowOf(rc, 1)),
                  (QStringList{"1", "50,000", "50,000", "0,000", "50,000", "1,53 !!!", "0,00", "0,00"}));
        if (steel) {
            EXPECT_EQ(textsOf(rowOf(rc, 2)), (QStringList{"2", "50,000", "50,000", "0,000", "50,000"} + k.etas));
            const QStringList stability = textsOf(rowOf(rc, 2, 2));
            ASSERT_EQ(stability.size(), 11);
            EXPECT_EQ(stability[9], k.bucklingY);
        } else {
            EXPECT_TRUE(rowOf(rc, 2).empty());
        }
        RecordingCanvas rt = RecordingCanvas::printerPage();
        Printout timber{rt, s};
        PrintTimberChecks(timber, x.m, x.d);
        const QStringList row = textsOf(rowOf(rt, 2));
        if (k.timberEta.isEmpty()) {
            EXPECT_TRUE(row.isEmpty());
        } else {
            ASSERT_GE(row.size(), 5);
            EXPECT_EQ(row[4], k.timberEta);
        }
    }
}

// A buckling check unmade about one axis leaves the other axis' value. C24
// 10/20, sk 3 m about both axes, M 5 kNm, N -50 kN in 1.35 G + 1.5 S (kmod
// 0.9): lambda 51.962 / 103.923, kc 0.7717 / 0.2822, eta 0.6742 / 0.9253 by
// hand; an axis without a radius of gyration has lambda 0 and kc 1. With
// no design strength (gamma,M -1.3) the one axis with a factor is unmade.
TEST_F(CheckTables, TimberStabilityRowMarksEachAxisOnItsOwn)
{
    struct Case {
        const char* what;
        std::function<void(Model&, int section)> set;
        QStringList cells;
    };
    const Case cases[] = {
        {"iy 0", [](Model& m, int s) { m.CrossSectionTable(s, 19) = Cell(0); },
         {"3,000", "3,000", "0,000", "103,923", "1,00", "0,28", "nicht nachweisbar", "0,93"}},
        {"iz 0", [](Model& m, int s) { m.CrossSectionTable(s, 20) = Cell(0); },
         {"3,000", "3,000", "51,962", "0,000", "0,77", "1,00", "0,67", "nicht nachweisbar"}},
        {"no strength, factor z only",
         [](Model& m, int) {
             m.TimberGammaM = -1.3f;
             m.BarBucklingBetaY(1) = Cell(0.0);
         },
         {"0,000", "3,000", "0,000", "103,923", "0,00", "0,00", "0,00", "nicht nachweisbar"}},
    };
    for (const Case& k : cases) {
        DesignFixture x;
        x.m.LoadCaseCount = 2;
        x.m.LoadCaseCategory(1) = 1;
        x.m.LoadCaseCategory(2) = 2;
        x.m.CalculationMode = 3;
        x.setTerm(1, 1, 1, 1.35, 1);
        x.setTerm(1, 2, 2, 1.5, 1);
        const int s = x.rectangle(11, 10, 20, 1100);
        x.beam(3, s);
        x.m.BarBucklingBetaY(1) = Cell(1.0);
        x.m.BarBucklingBetaZ(1) = 1.0f;
        k.set(x.m, s);
        x.prepare();
        x.forces(x.m.LoadCaseCount + 1, 1, 5, -50, 0);
        x.run();
        RecordingCanvas rc = RecordingCanvas::printerPage();
        Printout out{rc, this->s};
        PrintTimberChecks(out, x.m, x.d);
        ASSERT_TRUE(text(rc, QStringLiteral("Nachweise Knicken/Stabilität für Holzquerschnitte nach DIN 1052 (2008):")))
            << k.what;
        EXPECT_EQ(textsOf(rowOf(rc, 1, 1)).mid(1), k.cells) << k.what;
    }
}

// The steel stability row marks each axis on its own. The IPE 200 column at
// gamma,M 0 with one end moment: beta,M has no value, so only eta Knicken,y
// is unmade, while eta,z = 200 / (0.622 * 620.86) = 0.5179 stands; with both
// axes unmade both cells say so.
TEST_F(CheckTables, SteelStabilityRowMarksEachAxisOnItsOwn)
{
    struct Case {
        bool unmadeY, unmadeZ;
        QStringList eta;
    };
    const Case cases[] = {
        {true, false, {"nicht nachweisbar", "0,52"}},
        {false, true, {"0,87", "nicht nachweisbar"}},
        {true, true, {"nicht nachweisbar", "nicht nachweisbar"}},
    };
    for (const Case& k : cases) {
        reset();
        RecordingCanvas rc = RecordingCanvas::printerPage();
        Printout out{rc, s};
        bars({section(1)});
        m.BarBucklingBetaY(1) = Cell(1.0);
        m.BarBucklingBetaZ(1) = 1.0f;
        m.SteelDesignMethod(1) = 1;
        d.BucklingLengthY(1) = 4;
        d.BucklingLengthZ(1) = 2;
        d.BucklingReductionY(1) = 0.875;
        d.BucklingReductionZ(1) = 0.622;
        if (!k.unmadeY)
            d.UtilizationBucklingY(1) = 0.874;
        if (!k.unmadeZ)
            d.UtilizationBucklingZ(1) = 0.5179f;
        MarkBucklingNotCheckable(d, 1, k.unmadeY, k.unmadeZ);
        count();
        PrintSteelChecks(out, m, d);
        // The e-e row, the b/t row, then the stability row.
        const QStringList cells = textsOf(rowOf(rc, 1, 2));
        ASSERT_EQ(cells.size(), 11) << k.unmadeY << k.unmadeZ;
        EXPECT_EQ(cells.mid(1, 6), (QStringList{"4,000", "2,000", "0,000", "0,000", "0,88", "0,62"}));
        EXPECT_EQ(cells.mid(9), k.eta) << k.unmadeY << k.unmadeZ;
    }
}

// The elastic-elastic table lists method 1 and the elastic-plastic table
// method 2; a bar on a section without a material (code 0) with any other
// method, as a file may hold it before a design run, has a row in neither.
TEST_F(CheckTables, MethodTablesListTheirOwnMethodOnly)
{
    const int steel = section(1);
    const int bare = section(0);
    bars({steel, bare, bare, bare, steel, bare});
    const Int16 methods[] = {1, 0, 1, 2, 2, 3};
    for (int b = 1; b <= 6; ++b)
        m.SteelDesignMethod(b) = methods[b - 1];
    print(Chapter::Steel);
    const auto rowsUnder = [&](const char* heading) {
        const RecordedPrimitive* h = text(c, QString::fromUtf8(heading));
        QStringList numbers;
        if (!h)
            return numbers;
        for (const RecordedPrimitive& q : c.primitives()) {
            if (&q <= h || q.kind != Kind::Text)
                continue;
            if (q.font.size == 12)
                break;
            if (q.p1.x() == 21 && q.font.size == 6 && !q.font.bold)
                numbers << q.text;
        }
        return numbers;
    };
    EXPECT_EQ(rowsUnder("Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-elastisch):"),
              (QStringList{"1", "3"}));
    EXPECT_EQ(rowsUnder("Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-plastisch):"),
              (QStringList{"4", "5"}));
    // The b/t table takes every code below 5, whatever the method.
    EXPECT_EQ(rowsUnder("Beulnachweis über Verhältnis b/t nach DIN 18800:"),
              (QStringList{"1", "2", "3", "4", "5", "6"}));
}

// VEd above VRd,max at an inner point is named under the shear table; a bar
// failing only at an end shows it in its asq cell.
TEST_F(CheckTables, InnerShearFailureIsNamed)
{
    const int rect = section(35);
    const int steel = section(1);
    bars({rect, rect, rect, steel, rect, rect, rect});
    d.ShearCapacityExceeded(3, 150) = true;
    d.ShearCapacityExceeded(7, 1) = true;
    d.ShearCapacityExceeded(7, 299) = true;
    d.ShearCapacityExceeded(5, 0) = true; // an end: not named
    d.ShearCapacityExceeded(6, 300) = true;
    PrintConcreteChecks(p, m, d);
    const RecordedPrimitive* remark = text(c, QStringLiteral("VEd > VRd,max im Feld: Stab 3, 7 !!!"));
    ASSERT_TRUE(remark);
    EXPECT_TRUE(remark->font.bold);
    const auto last = rowOf(c, 7, 1);
    ASSERT_FALSE(last.empty());
    const double rowBottom = last.front()->p1.y() - 1 + line6() + 2;
    EXPECT_NEAR(remark->p1.y(), rowBottom + 2, 1e-4);
    EXPECT_NEAR(p.PageCursorY, remark->p1.y() + 10, 1e-4);
    // Without inner failures no remark.
    d.ShearCapacityExceeded.fill(Flag(false));
    c.forget();
    PrintConcreteChecks(p, m, d);
    EXPECT_FALSE(c.findText(QStringLiteral("im Feld")));
}

} // namespace
} // namespace planeframe::test
