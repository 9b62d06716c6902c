#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/print/printout_job.h"

#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; }

int boxes(const RecordingCanvas& c, Kind kind, QPointF a, QPointF b)
{
    int n = 0;
    for (const RecordedPrimitive& p : c.primitives())
        n += p.kind == kind && near(p.p1, a) && near(p.p2, b);
    return n;
}

const RecordedPrimitive* exact(const RecordingCanvas& c, const QString& t, int page = 0)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t && (page == 0 || p.page == page))
            return &p;
    return nullptr;
}

common::SuiteSettings settings(int headerTemplate, bool programLine)
{
    common::SuiteSettings s;
    s.header.HeaderTemplateIndex = std::int16_t(headerTemplate);
    s.header.HeaderLine1 = common::Cell(QStringLiteral("Kopf eins"));
    s.header.HeaderLine2 = common::Cell(QStringLiteral("Kopf zwei"));
    s.header.PrintProgramName = programLine;
    s.header.PrintFooter = common::Cell(true);
    s.project.ProjectName = common::Cell(QStringLiteral("Halle"));
    s.project.PositionNumber = common::Cell(QStringLiteral("12a"));
    return s;
}

struct FrameCase {
    int headerTemplate;
    bool programLine;
    bool outer, shadow, inner;
    double line1Y, line2Y; // -1: the fixed lines of template 0
};

class PageFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PageFrame, BandByTemplate)
{
    const FrameCase k = GetParam();
    RecordingCanvas c = RecordingCanvas::printerPage();
    const common::SuiteSettings s = settings(k.headerTemplate, k.programLine);
    Printout p(c, s);
    p.PrintPageFrame();
    EXPECT_EQ(boxes(c, Kind::Box, {20, 5}, {195, 23}), k.outer ? 1 : 0);
    EXPECT_EQ(boxes(c, Kind::FilledBox, {22, 23.3}, {197, 25}), k.shadow ? 1 : 0);
    EXPECT_EQ(boxes(c, Kind::FilledBox, {195.3, 8}, {197, 23.3}), k.shadow ? 1 : 0);
    EXPECT_EQ(boxes(c, Kind::Box, {22, 7.5}, {194, 20.5}), k.inner ? 1 : 0);
    const bool program = k.programLine && k.headerTemplate != 5;
    EXPECT_EQ(exact(c, QStringLiteral("Framora 4.1")) != nullptr, program);
    if (k.line1Y < 0) {
        const RecordedPrimitive* a = exact(c, common::predefinedHeaderLine1());
        const RecordedPrimitive* b = exact(c, common::predefinedHeaderLine2());
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(near(a->p1, {24, 12}));
        EXPECT_TRUE(near(b->p1, {24, 17}));
        EXPECT_FALSE(a->font.bold);
    } else {
        const RecordedPrimitive* a = exact(c, QStringLiteral("Kopf eins"));
        const RecordedPrimitive* b = exact(c, QStringLiteral("Kopf zwei"));
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(near(a->p1, {24, k.line1Y}));
        EXPECT_TRUE(near(b->p1, {24, k.line2Y}));
    }
    // The page procedures start from Arial 10 pt regular and pen width 1.
    EXPECT_EQ(c.FontName().toLower(), QStringLiteral("arial"));
    EXPECT_EQ(c.FontSize(), 10);
    EXPECT_FALSE(c.FontBold());
    EXPECT_FALSE(c.FontUnderline());
    EXPECT_EQ(c.DrawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Templates, PageFrame,
                         ::testing::Values(FrameCase{0, true, true, true, false, -1, -1},
                                           FrameCase{1, true, true, true, false, 12, 17},
                                           FrameCase{2, false, true, false, false, 6, 11},
                                           FrameCase{3, true, true, true, true, 12, 17},
                                           FrameCase{4, false, true, false, true, 6, 11},
                                           FrameCase{5, true, false, false, false, 12, 17}));

// An index beyond the templates, which a settings file may hold, prints the
// header lines where the frame takes them under every template but 0, and
// none where it keeps them to templates 1 to 5.
TEST(PageFrame, HeaderLinesUnderAnIndexBeyondTheTemplates)
{
    struct Case {
        int index;
        bool onlyTheirTemplates, lines;
    };
    for (const Case k : {Case{6, false, true}, Case{-1, false, true}, Case{6, true, false}, Case{-1, true, false},
                         Case{1, true, true}, Case{5, true, true}}) {
        SCOPED_TRACE(testing::Message() << k.index << (k.onlyTheirTemplates ? " only 1 to 5" : ""));
        RecordingCanvas c = RecordingCanvas::printerPage();
        const common::SuiteSettings s = settings(k.index, true);
        Printout p(c, s);
        p.headerLinesOnlyInTheirTemplates = k.onlyTheirTemplates;
        p.PrintPageFrame();
        EXPECT_EQ(exact(c, QStringLiteral("Kopf eins")) != nullptr, k.lines);
        EXPECT_EQ(exact(c, QStringLiteral("Kopf zwei")) != nullptr, k.lines);
        EXPECT_FALSE(exact(c, common::predefinedHeaderLine1()));
        EXPECT_EQ(boxes(c, Kind::Box, {20, 5}, {195, 23}), k.index != 5 ? 1 : 0);
        // The page procedures start from the same state whatever was printed.
        EXPECT_FALSE(c.FontBold());
        EXPECT_FALSE(c.FontUnderline());
    }
}

// Any value of the logo switch but False prints the logo, a number from a
// hand-made settings file too; an empty one counts as False.
TEST(PageFrame, LogoAtAnyValueButFalse)
{
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const struct {
        common::Cell value;
        bool shown;
    } cases[] = {{common::Cell(true), true},   {common::Cell::int16(1), true}, {common::Cell::int16(-1), true},
                 {common::Cell(false), false}, {common::Cell::int16(0), false}, {common::Cell(), false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.value.num());
        RecordingCanvas c = RecordingCanvas::printerPage();
        common::SuiteSettings s = settings(1, true);
        s.header.PrintLogo = k.value;
        Printout p(c, s, logo);
        p.PrintPageFrame();
        EXPECT_EQ(boxes(c, Kind::Picture, {23, 6}, {38, 21}), k.shown ? 1 : 0);
        const RecordedPrimitive* program = exact(c, QStringLiteral("Framora 4.1"));
        ASSERT_TRUE(program);
        EXPECT_EQ(program->p1.x(), k.shown ? 40 : 24);
    }
}

// The analysis printout takes the logo switch only at True: the Boolean or
// the -1 a file may hold in its place.
TEST(PageFrame, LogoOnlyAtTrue)
{
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const struct {
        common::Cell value;
        bool shown;
    } cases[] = {{common::Cell(true), true},   {common::Cell::int16(-1), true}, {common::Cell::int16(1), false},
                 {common::Cell(false), false}, {common::Cell::int16(0), false}, {common::Cell(), false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.value.num());
        RecordingCanvas c = RecordingCanvas::printerPage();
        common::SuiteSettings s = settings(1, true);
        s.header.PrintLogo = k.value;
        Printout p(c, s, logo);
        p.logoOnlyAtTrue = true;
        p.PrintPageFrame();
        EXPECT_EQ(boxes(c, Kind::Picture, {23, 6}, {38, 21}), k.shown ? 1 : 0);
        const RecordedPrimitive* program = exact(c, QStringLiteral("Framora 4.1"));
        ASSERT_TRUE(program);
        EXPECT_EQ(program->p1.x(), k.shown ? 40 : 24);
    }
}

TEST(PageFrame, LogoMovesTextsAndPagesCountFromTheFirstNumber)
{
    RecordingCanvas c = RecordingCanvas::printerPage();
    common::SuiteSettings s = settings(1, true);
    s.header.PrintLogo = common::Cell(true);
    s.print.PrintPageNumbers = -1;
    s.print.FirstPageNumber = 12;
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    Printout p(c, s, logo);
    p.PrintPageFrame();
    p.pageBreak();
    p.pageBreak();
    const RecordedPrimitive* program = exact(c, QStringLiteral("Framora 4.1"));
    ASSERT_TRUE(program);
    EXPECT_TRUE(near(program->p1, {40, 6}));
    EXPECT_EQ(boxes(c, Kind::Picture, {23, 6}, {38, 21}), 3);
    for (int page = 1; page <= 3; ++page) {
        const RecordedPrimitive* mark = exact(c, QStringLiteral("Seite %1").arg(11 + page), page);
        ASSERT_TRUE(mark) << page;
        EXPECT_TRUE(near(mark->p1, {175, 6}));
    }
    // Footers of the pages left, not of the last one.
    int footers = 0;
    for (const RecordedPrimitive& q : c.primitives())
        footers += q.kind == Kind::Text && q.text == QStringLiteral("Projekt :  Halle");
    EXPECT_EQ(footers, 2);
    EXPECT_TRUE(exact(c, QStringLiteral("Position :  12a")));
}

// A settings file may hold the check boxes as numbers: any value but False
// prints the logo, -1 is True for the styles of header line 1 and 2.
TEST(PageFrame, LogoAndStylesHeldAsNumbers)
{
    struct Case {
        common::Cell value;
        bool logo, style;
    };
    const Case cases[] = {{common::Cell(true), true, true},   {common::Cell(-1), true, true},
                          {common::Cell(1), true, false},     {common::Cell(0), false, false},
                          {common::Cell(false), false, false}, {common::Cell(), false, false}};
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value.num());
        RecordingCanvas c = RecordingCanvas::printerPage();
        common::SuiteSettings s = settings(1, true);
        s.header.PrintLogo = k.value;
        s.header.HeaderLine1Bold = s.header.HeaderLine1Italic = s.header.HeaderLine1Underline = k.value;
        s.header.HeaderLine2Bold = k.value;
        Printout p(c, s, logo);
        p.PrintPageFrame();
        EXPECT_EQ(boxes(c, Kind::Picture, {23, 6}, {38, 21}), k.logo ? 1 : 0);
        const RecordedPrimitive* one = exact(c, QStringLiteral("Kopf eins"));
        const RecordedPrimitive* two = exact(c, QStringLiteral("Kopf zwei"));
        ASSERT_TRUE(one && two);
        EXPECT_EQ(one->font.bold, k.style);
        EXPECT_EQ(one->font.italic, k.style);
        EXPECT_EQ(one->font.underline, k.style);
        EXPECT_EQ(two->font.bold, k.style);
    }
}

// Where the logo cannot be drawn, the bar-extreme printouts end the frame
// there; the others leave its place empty and print the header.
TEST(PageFrame, ALogoThatCannotBeDrawn)
{
    for (bool ends : {false, true}) {
        RecordingCanvas c = RecordingCanvas::printerPage();
        common::SuiteSettings s = settings(1, true);
        s.header.PrintLogo = common::Cell(true);
        Printout p(c, s);
        p.logoFailureEndsFrame = ends;
        p.PrintPageFrame();
        EXPECT_EQ(exact(c, QStringLiteral("Kopf eins")) == nullptr, ends);
        EXPECT_EQ(exact(c, QStringLiteral("Framora 4.1")) == nullptr, ends);
    }
}

TEST(PageFrame, NoNumbersWhenSwitchedOff)
{
    RecordingCanvas c = RecordingCanvas::printerPage();
    const common::SuiteSettings s = settings(1, true);
    Printout p(c, s);
    p.PrintPageFrame();
    for (const QString& t : c.texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Seite"))) << t.toStdString();
}

// --- the job

struct Recorder {
    std::vector<PrintoutSection> calls;
    PrintoutProcedures procs()
    {
        PrintoutProcedures all;
        for (int i = 0; i < kPrintoutSectionCount; ++i)
            all[std::size_t(i)] = [this, i](Printout& p) {
                calls.push_back(PrintoutSection(i));
                printAt(p.printer(), 20, p.startY(), QStringLiteral("Abschnitt %1").arg(i));
                if (PrintoutSection(i) == PrintoutSection::Remarks)
                    p.pageBreak();
            };
        return all;
    }
};

TEST(PrintoutJob, OrderAndConditions)
{
    using S = PrintoutSection;
    struct Case {
        std::vector<S> chosen;
        bool bedded;
        std::vector<S> expected;
    };
    const std::vector<Case> cases = {
        {{S::Remarks, S::MomentGraphics, S::SystemInput, S::Loads}, false, {S::SystemInput, S::Loads, S::MomentGraphics, S::Remarks}},
        // Soil pressures need bedded bars.
        {{S::SoilPressures, S::SoilPressureGraphics, S::CalculationNotes}, false, {S::CalculationNotes}},
        {{S::SoilPressureGraphics, S::SoilPressures, S::ShearGraphics}, true, {S::SoilPressures, S::ShearGraphics, S::SoilPressureGraphics}},
    };
    std::vector<S> all;
    for (int i = 0; i < kPrintoutSectionCount; ++i)
        all.push_back(S(i));
    for (const Case& k : cases) {
        RecordingCanvas c = RecordingCanvas::printerPage();
        const common::SuiteSettings s = settings(1, true);
        Printout p(c, s);
        PrintoutChoices choices;
        for (S x : k.chosen)
            choices.wanted[std::size_t(x)] = true;
        choices.hasBeddedBars = k.bedded;
        Recorder r;
        EXPECT_EQ(runPrintout(p, choices, r.procs()), PrintoutEnd::Done);
        EXPECT_EQ(r.calls, k.expected);
        EXPECT_EQ(c.documentsEnded(), 1);
    }
    // Everything chosen with bedded bars: the fixed order.
    RecordingCanvas c = RecordingCanvas::printerPage();
    const common::SuiteSettings s = settings(1, true);
    Printout p(c, s);
    PrintoutChoices choices;
    choices.wanted.fill(true);
    choices.hasBeddedBars = true;
    Recorder r;
    EXPECT_EQ(runPrintout(p, choices, r.procs()), PrintoutEnd::Done);
    EXPECT_EQ(r.calls, all);
}

TEST(PrintoutJob, WithoutSystemInputTheFirstPageHasOnlyTheFrame)
{
    RecordingCanvas c = RecordingCanvas::printerPage();
    const common::SuiteSettings s = settings(1, true);
    Printout p(c, s);
    PrintoutChoices choices;
    choices.wanted[std::size_t(PrintoutSection::MomentGraphics)] = true;
    choices.wanted[std::size_t(PrintoutSection::Remarks)] = true;
    Recorder r;
    ASSERT_EQ(runPrintout(p, choices, r.procs()), PrintoutEnd::Done);
    const RecordedPrimitive* first = exact(c, QStringLiteral("Abschnitt 9"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->page, 1);
    EXPECT_DOUBLE_EQ(first->p1.y(), 30);
    EXPECT_TRUE(exact(c, QStringLiteral("Kopf eins"), 1));
    // Remarks come last and from a new page.
    EXPECT_EQ(r.calls.back(), PrintoutSection::Remarks);
    EXPECT_EQ(exact(c, QStringLiteral("Abschnitt 15"))->page, 1);
    EXPECT_TRUE(exact(c, QStringLiteral("Kopf eins"), 2));
}

TEST(PrintoutJob, FailureDiscardsTheDocument)
{
    RecordingCanvas c = RecordingCanvas::printerPage();
    const common::SuiteSettings s = settings(1, true);
    Printout p(c, s);
    PrintoutChoices choices;
    choices.wanted.fill(true);
    PrintoutProcedures procs;
    int later = 0;
    procs[std::size_t(PrintoutSection::SystemInput)] = [&](Printout& q) {
        q.PrintPageFrame();
        throw std::runtime_error("Drucker antwortet nicht");
    };
    procs[std::size_t(PrintoutSection::Loads)] = [&](Printout&) { ++later; };
    QString error;
    EXPECT_EQ(runPrintout(p, choices, procs, &error), PrintoutEnd::Failed);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(c.documentsKilled(), 1);
    EXPECT_EQ(c.documentsEnded(), 0);
    EXPECT_EQ(error, QStringLiteral("Drucker antwortet nicht"));
}

} // namespace
} // namespace planeframe::test
