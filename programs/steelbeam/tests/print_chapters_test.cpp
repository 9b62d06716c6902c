// The printed chapters on the recording printer: page frame, title page,
// the run's gates, position remarks, and the diagram geometry against
// hand-worked places.
#include "programs/steelbeam/analysis/beam_analysis.h"
#include "programs/steelbeam/design/steel_design.h"
#include "programs/steelbeam/print/steel_printout.h"
#include "programs/steelbeam/tests/beam_spans.h"

#include "families/beam/print/printout_run.h"

#include "common/core/settings_files.h"
#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <QMap>

#include <cmath>

using namespace steelbeam;
using platform::RecordedPrimitive;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

Model beam(std::initializer_list<double> spans, double left = 0, double right = 0)
{
    Model m = test::spansModel(spans, left, right);
    m.BeamLoadG = 2;
    return m;
}

struct Print {
    Model m;
    platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
    common::SettingsFiles files{common::SettingsForm::Short};
    SteelPrintout p{c, m, files};
    explicit Print(Model model) : m(std::move(model)) { platform::Context::instance().setDecimalSeparator(','); }

    const RecordedPrimitive* text(const QString& t, int page = 0) const
    {
        for (const auto& r : c.primitives())
            if (r.kind == Kind::Text && r.text == t && (page == 0 || r.page == page))
                return &r;
        return nullptr;
    }
    QList<const RecordedPrimitive*> lines(double x1, double y1, double x2, double y2) const
    {
        QList<const RecordedPrimitive*> out;
        for (const auto& r : c.primitives())
            if (r.kind == Kind::Line && std::abs(r.p1.x() - x1) < 1e-6 && std::abs(r.p1.y() - y1) < 1e-6 &&
                std::abs(r.p2.x() - x2) < 1e-6 && std::abs(r.p2.y() - y2) < 1e-6)
                out.push_back(&r);
        return out;
    }
    const RecordedPrimitive* box(double x1, double y1, double x2, double y2, int page = 1) const
    {
        for (const auto& r : c.primitives())
            if (r.kind == Kind::Box && r.page == page && std::abs(r.p1.x() - x1) < 1e-6 &&
                std::abs(r.p1.y() - y1) < 1e-6 && std::abs(r.p2.x() - x2) < 1e-6 && std::abs(r.p2.y() - y2) < 1e-6)
                return &r;
        return nullptr;
    }
};

#define EXPECT_AT(prim, wantX, wantY)                                                                                          \
    do {                                                                                                               \
        ASSERT_NE((prim), nullptr);                                                                                    \
        EXPECT_NEAR((prim)->p1.x(), (wantX), 1e-6);                                                                        \
        EXPECT_NEAR((prim)->p1.y(), (wantY), 1e-6);                                                                        \
    } while (0)

} // namespace

TEST(SteelPrintFrame, HeaderTemplatesLogoAndFooter)
{
    struct Case {
        int tmpl;
        bool logo;
        bool box;
        double textX;
    };
    for (const Case k : {Case{2, false, true, 24}, Case{5, false, false, 24}, Case{2, true, true, 40}}) {
        SCOPED_TRACE(k.tmpl * 10 + k.logo);
        Print t(beam({6}));
        auto& h = t.m.suite.header;
        h.HeaderTemplateIndex = std::int16_t(k.tmpl);
        h.PrintProgramName = true;
        h.HeaderLine1 = common::Cell(QStringLiteral("Büro"));
        h.HeaderLine2 = QStringLiteral("Straße");
        h.PrintLogo = common::Cell(k.logo);
        h.PrintFooter = common::Cell(true);
        t.m.suite.print.PrintPageNumbers = -1;
        t.m.suite.print.FirstPageNumber = 12;
        t.m.suite.project.ProjectName = common::Cell(QStringLiteral("Halle"));
        t.m.suite.project.PositionNumber = common::Cell(QStringLiteral("7"));
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                t.c.NewPage();
            t.p.PrintPageFrame();
            t.p.Projektdaten();
        }
        const auto* outer = t.box(20, 5, 195, 23);
        EXPECT_EQ(outer != nullptr, k.box);
        if (outer) {
            EXPECT_EQ(outer->drawWidth, 4);
        }
        const auto* program = t.text(QStringLiteral("Steelva 4.0 - DIN 18800"));
        if (k.box) {
            EXPECT_AT(program, k.textX, 6);
        } else {
            EXPECT_EQ(program, nullptr);
        }
        EXPECT_AT(t.text(QStringLiteral("Büro")), k.textX, 12);
        EXPECT_AT(t.text(QStringLiteral("Straße")), k.textX, 17);
        // Start page 12: the third page is 14.
        EXPECT_AT(t.text(QStringLiteral("Seite 14"), 3), 175, 6);
        const auto* footer = t.box(20, 274, 195, 280, 3);
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->drawWidth, 5);
        EXPECT_AT(t.text(QStringLiteral("Projekt :  Halle")), 25, 275);
        EXPECT_AT(t.text(QStringLiteral("Position :  7")), 155, 275);
    }
}

TEST(SteelPrintTitle, TitleSystemPictureAndEndConditions)
{
    struct Case {
        int grade;
        bool picture;
        const char* heading;
        double remarksY;
    };
    for (const Case k : {Case{1, true, "Steelva nach DIN 18800", 115},
                         Case{3, false, "Träger nach DIN 18800 (bzw. Anlehnung)", 45}}) {
        SCOPED_TRACE(k.grade);
        Model m = beam({6});
        m.SteelGrade = std::int16_t(k.grade);
        m.LeftEndCondition = 1;
        m.RightEndCondition = 1;
        m.RemarkBoxLines(3) = QStringLiteral("dritte");
        m.suite.project.PositionNumber = common::Cell(QStringLiteral("12"));
        m.suite.project.PositionText = QStringLiteral("Unterzug");
        Print t(std::move(m));
        t.p.opt.PrintSystemGraphic = k.picture;
        QImage system(400, 100, QImage::Format_RGB32);
        system.fill(Qt::white);
        int redraws = 0;
        t.p.drawSystem = [&] { return system; };
        t.p.systemPrinted = [&] { ++redraws; };
        PrintTitleAndSystemValues(t.p);
        const auto* pos = t.text(QStringLiteral("Position: 12  Unterzug"));
        EXPECT_AT(pos, 20, 28);
        EXPECT_EQ(pos->font.size, 12);
        const auto* head = t.text(QString::fromUtf8(k.heading));
        EXPECT_AT(head, 20, 34);
        EXPECT_TRUE(head->font.underline);
        int pictures = 0;
        for (const auto& r : t.c.primitives())
            if (r.kind == Kind::Picture) {
                ++pictures;
                EXPECT_NEAR(r.p1.y(), 45, 1e-9);
                EXPECT_NEAR(r.p2.x() - r.p1.x(), 160, 1e-9);
                EXPECT_NEAR(r.p2.y() - r.p1.y(), 62, 1e-9);
            }
        EXPECT_EQ(pictures, k.picture ? 1 : 0);
        EXPECT_EQ(redraws, k.picture ? 1 : 0);
        // Remark line 3 of 3 at start + 10; the block moves by 5·3 + 5.
        EXPECT_AT(t.text(QStringLiteral("dritte")), 20, k.remarksY + 10);
        EXPECT_AT(t.text(QStringLiteral("Systemwerte :")), 20, k.remarksY + 20);
        EXPECT_AT(t.text(QStringLiteral("linkes Trägerende fest eingespannt")), 20, k.remarksY + 28);
        EXPECT_AT(t.text(QStringLiteral("rechtes Trägerende eingespannt")), 20, k.remarksY + 34);
    }
}

// An inserted picture prints at its size and is scaled, its aspect kept,
// only where it would pass the printable area (200 x 287 mm on the
// recording page). 170 x 240 from 45 ends at 285 and prints whole; 170 x 250
// would end at 295: scaled by (287 - 45) / 250 = 0,968 to 164,56 wide. Below
// the remark block (115 + 5 = 120) 180 wide ends at the right edge 200 and
// fits; 300 x 100 is scaled by 180 / 300 to 180 x 60, 350 x 100 by 180 / 350
// to 180 x 51,43. A negative width reaches leftward from 20: -80
// reaches to -60, and -300 x 100 never passes the right edge, so it stays
// unscaled. A negative height takes its box downward, 120 to 160, painted
// from its bottom up; 170 x -250 goes to page 2 and
// is scaled like 170 x 250, from 287 up to 45. The picture is painted from
// (20, fromY) to (20 + drawnWidth, toY).
TEST(SteelPrintTitle, InsertedPictureStaysOnItsPage)
{
    struct Case {
        const char* what;
        double width, height;
        int page;
        double fromY, toY, drawnWidth;
    };
    for (const Case& k : {Case{"tall", 170, 240, 2, 45, 285, 170}, Case{"250 tall", 170, 250, 2, 45, 287, 164.56},
                          Case{"wide", 350, 100, 1, 120, 120 + 100 * 180.0 / 350, 180},
                          Case{"300 wide", 300, 100, 1, 120, 180, 180}, Case{"171 wide", 171, 10, 1, 120, 130, 171},
                          Case{"180 wide", 180, 10, 1, 120, 130, 180},
                          Case{"negative width", -80, 40, 1, 120, 160, -80},
                          Case{"-300 wide", -300, 100, 1, 120, 220, -300},
                          Case{"negative height", 80, -40, 1, 160, 120, 80},
                          Case{"-250 tall", 170, -250, 2, 287, 45, 164.56}}) {
        SCOPED_TRACE(k.what);
        Model m = beam({6});
        m.PrintPicturePath = QStringLiteral("bild.png");
        m.PrintPictureWidth = k.width;
        m.PrintPictureHeight = common::Cell(k.height);
        Print t(std::move(m));
        t.p.opt.PrintSystemGraphic = true;
        QImage system(400, 100, QImage::Format_RGB32);
        system.fill(Qt::white);
        t.p.drawSystem = [&] { return system; };
        t.p.printPicture = QImage(170, 240, QImage::Format_RGB32);
        PrintTitleAndSystemValues(t.p);
        // The system picture comes first, the inserted one last.
        const RecordedPrimitive* pic = nullptr;
        for (const auto& r : t.c.primitives())
            if (r.kind == Kind::Picture)
                pic = &r;
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->page, k.page);
        EXPECT_NEAR(pic->p1.x(), 20, 1e-9);
        EXPECT_NEAR(pic->p1.y(), k.fromY, 1e-9);
        EXPECT_NEAR(pic->p2.y(), k.toY, 1e-9);
        EXPECT_NEAR(pic->p2.x() - pic->p1.x(), k.drawnWidth, 0.01);
    }
}

// "Systemwerte :" follows 10 below the picture's box, which starts under the
// remark block at 120: 40 high ends at 160, so 170; 80 high ends at 200, so
// 210. A negative height takes its box downward all the same, so the values
// never print over the picture or the text above it.
TEST(SteelPrintTitle, SystemValuesFollowBelowThePicture)
{
    struct Case {
        const char* what;
        double width, height, valuesY;
    };
    for (const Case& k : {Case{"80 x 40", 80, 40, 170}, Case{"negative width", -80, 40, 170},
                          Case{"negative height", 80, -40, 170}, Case{"80 x -80", 80, -80, 210}}) {
        SCOPED_TRACE(k.what);
        Model m = beam({6});
        m.PrintPicturePath = QStringLiteral("bild.png");
        m.PrintPictureWidth = k.width;
        m.PrintPictureHeight = common::Cell(k.height);
        Print t(std::move(m));
        t.p.opt.PrintSystemGraphic = true;
        t.p.printPicture = QImage(170, 240, QImage::Format_RGB32);
        PrintTitleAndSystemValues(t.p);
        EXPECT_AT(t.text(QStringLiteral("Systemwerte :")), 20, k.valuesY);
    }
}

TEST(SteelPrintRun, ChaptersRunUnderTheirGates)
{
    struct Case {
        const char* name;
        bool load;
        bool md, eta;
        std::int16_t design;
        int remarks;
        QStringList present, absent;
    };
    const QString loads = QStringLiteral("Belastung: (EWA = Einwirkungsart)");
    const QString md = QStringLiteral("Md - Grenzlinie [kNm] - je Träger");
    const QString vd = QStringLiteral("Vd - Grenzlinie [kN] - je Träger");
    const QString eta = QStringLiteral("[-] (Ausnutzung elastisch - elastisch) - je Träger");
    const QString remark = QStringLiteral("Zeile 1");
    const QString design = QStringLiteral("BEMESSUNG");
    const Case cases[] = {
        {"no load", false, true, true, -1, 1, {QStringLiteral("Systemwerte :")}, {loads, md, vd, eta, remark, design}},
        {"all", true, true, true, -1, 1, {loads, md, vd, eta, remark, design}, {}},
        {"no Md, eta, design or remarks", true, false, false, 0, 0, {loads, vd}, {md, eta, remark, design}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = beam({6});
        if (!k.load)
            m.BeamLoadG = 0;
        m.RemarkLineCount = std::int16_t(k.remarks);
        m.RemarkLines(1) = remark;
        Print t(std::move(m));
        t.p.opt.PrintSystemGraphic = false;
        t.p.opt.PrintDesign = k.design;
        t.p.designBasis = [&](SteelPrintout& p) { common::printAt(p.c, 20, p.PrintY, design); };
        t.p.diagramOn = [&](int box) { return box == MdBox ? k.md : box == EtaBox ? k.eta : true; };
        ASSERT_TRUE(RunSteelPrintout(t.p));
        for (const QString& s : k.present)
            EXPECT_NE(t.text(s), nullptr) << s.toStdString();
        for (const QString& s : k.absent)
            EXPECT_EQ(t.text(s), nullptr) << s.toStdString();
        EXPECT_EQ(t.c.documentsEnded(), 1);
    }
}

// A chapter that ends with its page break leaves the last page to the
// footer alone: no header frame is drawn there.
TEST(SteelPrintRun, ALastPageBegunByABreakGetsOnlyTheFooter)
{
    Print t(beam({6}));
    t.m.suite.header.HeaderTemplateIndex = 2;
    t.m.suite.header.PrintFooter = common::Cell(true);
    ASSERT_TRUE(beams::runPrintout(t.p, [&] {
        t.p.PrintPageFrame();
        t.p.Projektdaten();
        t.c.NewPage();
        t.p.PrintY = 0;
    }));
    EXPECT_NE(t.box(20, 5, 195, 23, 1), nullptr);
    EXPECT_EQ(t.box(20, 5, 195, 23, 2), nullptr);
    EXPECT_NE(t.box(20, 274, 195, 280, 2), nullptr);
    EXPECT_EQ(t.c.documentsEnded(), 1);
}

TEST(SteelPrintRun, FailingChapterDiscardsTheDocument)
{
    Print t(beam({6}));
    t.p.opt.PrintSystemGraphic = false;
    t.p.designBasis = [](SteelPrintout&) { throw std::runtime_error("kaputt"); };
    EXPECT_FALSE(RunSteelPrintout(t.p));
    EXPECT_EQ(t.c.documentsKilled(), 1);
    EXPECT_EQ(t.c.documentsEnded(), 0);
}

// 60 lines continue over pages, a page ending with the line that reaches
// 264 mm; the last line never opens an empty page.
TEST(SteelPrintRun, PositionRemarksBreakAt264)
{
    Model m = beam({6});
    m.RemarkLineCount = 60;
    for (int k = 1; k <= 60; ++k)
        m.RemarkLines(k) = QStringLiteral("Zeile %1").arg(k);
    Print t(std::move(m));
    PrintPositionRemarks(t.p);
    QMap<int, double> lowest;
    int lastPage = 0;
    for (int k = 1; k <= 60; ++k) {
        const auto* r = t.text(QStringLiteral("Zeile %1").arg(k));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->font.name, QStringLiteral("Courier New"));
        lowest[r->page] = std::max(lowest.value(r->page), r->p1.y());
        lastPage = r->page;
    }
    ASSERT_GE(lastPage, 2);
    for (int page = 1; page < lastPage; ++page)
        EXPECT_GE(lowest[page], 264) << page;
    EXPECT_LT(lowest[1], 264 + 7);
    EXPECT_EQ(t.c.Page(), lastPage);
    EXPECT_AT(t.text(QStringLiteral("Zeile 1")), 20, 31);
}

// L = 2 + 6 m: 160 / 8 = 20 mm/m, the first support at 20 + 2 · 20 = 60.
TEST(SteelPrintDiagrams, ScaleAndSupportMarks)
{
    Print t(beam({6}, 2));
    t.p.PrintY = 50;
    PrintMomentDiagram(t.p);
    const double ya = 50 + 41;
    const auto axis = t.lines(20, ya, 180, ya);
    ASSERT_FALSE(axis.isEmpty());
    EXPECT_EQ(axis.front()->drawWidth, 4);
    const auto first = t.lines(60, ya - 1, 60, ya + 1);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.front()->drawWidth, 4);
    EXPECT_FALSE(t.lines(180, ya - 1, 180, ya + 1).isEmpty());
    EXPECT_DOUBLE_EQ(t.p.PrintY, 130);
}

// η max 1,25: the 1,00 level lies 25 / 1.25 = 20 mm above the axis.
TEST(SteelPrintDiagrams, EtaLimitLine)
{
    for (double etaMax : {1.25, 0.8}) {
        SCOPED_TRACE(etaMax);
        Print t(beam({6}));
        t.m.Design.StressUtilizationMax = etaMax;
        t.p.PrintY = 100;
        PrintEtaDiagram(t.p);
        const double y = 100 + 41 - 20;
        const auto dotted = t.lines(18, y, 182, y);
        EXPECT_EQ(dotted.isEmpty(), etaMax <= 1);
        if (!dotted.isEmpty()) {
            EXPECT_EQ(dotted.front()->drawStyle, platform::vbDot);
        }
        const auto* one = t.text(QStringLiteral("1,00"));
        if (etaMax > 1) {
            EXPECT_AT(one, 184, y - 1);
        } else {
            EXPECT_EQ(one, nullptr);
        }
    }
}

// A stress check that could not be made labels no peak in the eta block and
// says so below the title line's buckling texts, above the axis.
TEST(SteelPrintDiagrams, EtaBlockSaysWhenTheStressCheckCouldNotBeMade)
{
    const struct {
        const char* what;
        std::int16_t method;
        bool section, elastic, plastic;
        bool possible;
    } cases[] = {
        {"elastic made", 1, true, true, false, true},
        {"elastic without moduli", 1, true, false, true, false},
        {"plastic made", 2, true, false, true, true},
        {"plastic without Mpl", 2, true, true, false, false},
        {"no section", 1, false, true, true, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Print t(beam({6}));
        t.m.GraphicValuesOn = 1;
        t.m.StressMethod = k.method;
        DesignResults& d = t.m.Design;
        d.DesignPossible = k.section;
        d.StressesPossible = k.elastic;
        d.PlasticPossible = k.plastic;
        t.p.PrintY = 100;
        PrintEtaDiagram(t.p);
        bool peak = false;
        for (const auto& r : t.c.primitives())
            peak = peak || (r.kind == Kind::Text && r.text.startsWith(QStringLiteral("max. ")));
        EXPECT_EQ(peak, k.possible);
        const auto* note = t.text(QString::fromUtf8(CheckNotPossibleText));
        EXPECT_EQ(note != nullptr, !k.possible);
        if (note) {
            EXPECT_AT(note, 100, 110);
            EXPECT_EQ(note->font.size, 10);
            EXPECT_FALSE(note->font.bold);
        }
    }
}

// A stress that could not be formed labels no peak in the sigma, tau and
// sigma,v blocks and says so below the title line; a formed one keeps its
// peak label. The line stays on the axis either way.
TEST(SteelPrintDiagrams, StressBlocksSayWhereAStressCouldNotBeFormed)
{
    const struct {
        const char* what;
        void (*block)(SteelPrintout&);
        bool compression, tension, shear, all;
        bool minLabel, maxLabel, note;
    } cases[] = {
        {"sigma formed", PrintSigmaDiagram, true, true, true, true, true, true, false},
        {"sigma without compression modulus", PrintSigmaDiagram, false, true, true, false, false, true, true},
        {"sigma without tension modulus", PrintSigmaDiagram, true, false, true, false, true, false, true},
        {"sigma without both", PrintSigmaDiagram, false, false, true, false, false, false, true},
        {"tau formed", PrintTauDiagram, true, true, true, true, false, true, false},
        {"tau without shear area", PrintTauDiagram, true, true, false, false, false, false, true},
        {"sigma,v formed", PrintSigmaVDiagram, true, true, true, true, false, true, false},
        {"sigma,v without tension modulus", PrintSigmaVDiagram, true, false, true, false, false, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Print t(beam({6}));
        t.m.GraphicValuesOn = 1;
        DesignResults& d = t.m.Design;
        d.DesignPossible = true;
        d.CompressionStressPossible = k.compression;
        d.TensionStressPossible = k.tension;
        d.ShearStressPossible = k.shear;
        d.StressesPossible = k.all;
        t.p.PrintY = 100;
        k.block(t.p);
        bool minLabel = false, maxLabel = false;
        for (const auto& r : t.c.primitives()) {
            minLabel = minLabel || (r.kind == Kind::Text && r.text.startsWith(QStringLiteral("min. ")));
            maxLabel = maxLabel || (r.kind == Kind::Text && r.text.startsWith(QStringLiteral("max. ")));
        }
        EXPECT_EQ(minLabel, k.minLabel);
        EXPECT_EQ(maxLabel, k.maxLabel);
        const auto* note = t.text(QString::fromUtf8(CheckNotPossibleText));
        EXPECT_EQ(note != nullptr, k.note);
        if (note) {
            EXPECT_AT(note, 100, 105);
            EXPECT_EQ(note->font.size, 10);
            EXPECT_FALSE(note->font.bold);
        }
        EXPECT_FALSE(t.lines(20, 141, 180, 141).isEmpty());
    }
}

// The buckling note on the eta title line: a failing utilisation in two
// decimals and bold, a passing one as the plain number, none without a check
// that examined members, and the not-possible note where it could check no
// member; a pass with a member that could not be checked says so on the next
// line.
TEST(SteelPrintDiagrams, BucklingNoteOnTheEtaTitleLine)
{
    const struct {
        double eta;
        bool applicable, examined, possible, unchecked;
        const char* note; // nullptr: no note
        bool bold, memberNote;
    } cases[] = {
        {1.0693, true, true, true, false, "max. Ausnutzung Biegedrillknicken = 1,07 > 1,00 !!!", true, false},
        {0.873456, true, true, true, false, "max. Ausnutzung Biegedrillknicken = 0,873456 <= 1,00", false, false},
        {0.5, true, true, true, false, "max. Ausnutzung Biegedrillknicken = 0,5 <= 1,00", false, false},
        {1.0, true, true, true, false, "max. Ausnutzung Biegedrillknicken = 1 <= 1,00", false, false},
        {0.5, false, true, true, false, nullptr, false, false},
        {0.5, true, false, true, false, nullptr, false, false},
        {0.5, true, true, true, true, "max. Ausnutzung Biegedrillknicken = 0,5 <= 1,00", false, true},
        {1.0693, true, true, true, true, "max. Ausnutzung Biegedrillknicken = 1,07 > 1,00 !!!", true, false},
        {0, true, true, false, true, CheckNotPossibleText, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.eta * 10 + k.unchecked);
        Print t(beam({6}));
        DesignResults& d = t.m.Design;
        d.LtbMaxUtilization = k.eta;
        d.LtbCheckNeeded = k.applicable;
        d.LtbAnyMemberRequired = k.examined;
        d.LtbPossible = k.possible;
        d.LtbUnchecked.redim(Bounds{1, 3});
        d.LtbUnchecked(3) = k.unchecked;
        d.DesignPossible = d.StressesPossible = true;
        t.p.PrintY = 100;
        PrintEtaDiagram(t.p);
        const RecordedPrimitive* note = nullptr;
        for (const auto& r : t.c.primitives())
            if (r.kind == Kind::Text
                && (r.text.startsWith(QStringLiteral("max. Ausnutzung Biegedrillknicken"))
                    || r.text == QString::fromUtf8(CheckNotPossibleText)))
                note = &r;
        const RecordedPrimitive* member = t.text(QStringLiteral("Nachweis nicht möglich: Feld 1"));
        EXPECT_EQ(member != nullptr, k.memberNote);
        if (member) {
            EXPECT_AT(member, 100, 105);
            EXPECT_FALSE(member->font.bold);
            EXPECT_EQ(member->font.size, 10);
        }
        if (!k.note) {
            EXPECT_EQ(note, nullptr);
            continue;
        }
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text.toStdString(), k.note);
        EXPECT_AT(note, 100, 100);
        EXPECT_EQ(note->font.bold, k.bold);
        EXPECT_EQ(note->font.size, 10);
    }
}

// A block must not reach into the footer box (from 274): Md, Vd and σ reach
// 41 + 25 mm plus a label beyond, f 41 + 15 mm plus its label.
// Each block starts on a new page from its own limit: 205 mm for Md, Vd and
// sigma, 222 for f, 220 for tau, sigma,v and eta.
TEST(SteelPrintDiagrams, BlocksStartOnTheNextPageFromTheirLimits)
{
    struct Case {
        const char* name;
        void (*block)(SteelPrintout&);
        double entry;
        bool nextPage;
    };
    const Case cases[] = {
        {"Md 204", PrintMomentDiagram, 204, false},    {"Md 205", PrintMomentDiagram, 205, true},
        {"Vd 204", PrintShearDiagram, 204, false},     {"Vd 205", PrintShearDiagram, 205, true},
        {"f 215", PrintDeflectionDiagram, 215, false}, {"f 222", PrintDeflectionDiagram, 222, true},
        {"sigma 204", PrintSigmaDiagram, 204, false},  {"sigma 205", PrintSigmaDiagram, 205, true},
        {"eta 219", PrintEtaDiagram, 219, false},      {"eta 220", PrintEtaDiagram, 220, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Print t(beam({6}));
        t.p.PrintY = k.entry;
        k.block(t.p);
        const double y0 = k.nextPage ? 30 : k.entry;
        const auto axis = t.lines(20, y0 + 41, 180, y0 + 41);
        ASSERT_FALSE(axis.isEmpty());
        EXPECT_EQ(axis.front()->page, k.nextPage ? 2 : 1);
    }
}

// One 5 m span of IPE 200 under g 2 and q 3 kN/m shared by the girders, each
// with its self weight w = 28.48 cm² · 78.5 kN/m³ = 0.2236 kN/m:
// one girder: max Md = (1.35 (2 + w) + 1.5 · 3) · 5² / 8 = 23.443 kNm,
// Vd = 23.443 · 8 / 5 / 2 = 18.755 kN, F from g = (2 + w) · 2.5 = 5.56 kN;
// three: per girder (1.35 (2/3 + w) + 1.5) · 25 / 8 = 8.443 kNm, and the
// reactions of all three 3 · (2/3 + w) · 2.5 = 6.68 kN.
TEST(SteelPrintForces, SpanForcesAndReactionsOfTheIpeSpan)
{
    const common::ProfileTable tables = LoadProfileTables(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles"));
    struct Case {
        int girders;
        const char *md, *vd, *fg;
    };
    for (const Case k : {Case{1, "23,443", "18,755", "5,56"}, Case{3, "8,443", "6,755", "6,68"}}) {
        SCOPED_TRACE(k.girders);
        Model m = beam({5});
        m.ProfileSeries = 1;
        for (int r = 1; r <= tables.count(1); ++r)
            if (tables.value(1, 1, r).str() == QLatin1String("IPE 200"))
                m.SelectedProfileIndex = std::int16_t(r);
        ComputeSectionValues(m.Section, SectionInput{tables, 1, m.SelectedProfileIndex, 240, 1.1});
        m.BeamLoadQ = 3;
        m.BeamLoadQActionType = 1;
        m.SelfWeightOn = -1;
        m.GirderCount = std::int16_t(k.girders);
        m.Results.LoadCases = BuildLoadCases(m);
        ASSERT_TRUE(AnalyseBeam(m));
        Print t(std::move(m));
        t.p.PrintY = 50;
        PrintInternalAndSupportForces(t.p);
        EXPECT_NE(t.text(QStringLiteral("Feldschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:")), nullptr);
        for (const char* v : {k.md, k.vd, k.fg})
            EXPECT_NE(t.text(QString::fromLatin1(v)), nullptr) << v;
    }
}
