// The printed chapters on the recording printer, over the analysis and
// design of small beams.
#include "design_fixture.h"

#include "programs/rcbeam/design/design_sequence.h"
#include "programs/rcbeam/print/chapters.h"

#include "common/core/settings_files.h"
#include "platform/core/number_format.h"
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace rcbeam;
using namespace rcbeam::test;
using platform::RecordedPrimitive;
using platform::RecordingCanvas;

namespace {

// The 2 x 6 m beam of g 10, q 5 kN/m on 24 cm supports, analysed and designed.
struct PrintedBeam {
    // ownSupports: designed on the supports the model holds.
    explicit PrintedBeam(Model model, bool ownSupports = false)
        : m(std::move(model))
    {
        m.NoPsi0 = 0;
        if (ownSupports)
            designAsGiven(m, s, d, DesignCommand::Print);
        else
            designOnSupports(m, s, d, DesignCommand::Print);
    }
    BeamPrintout printout()
    {
        BeamPrintout p(c, m, s, d, files);
        p.drawGraphic = [](int) {
            QImage img(20, 10, QImage::Format_RGB32);
            img.fill(Qt::white);
            return img;
        };
        return p;
    }
    // Text primitives that begin with part, in drawing order.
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

    Model m;
    AnalysisState s;
    DesignResults d;
    common::SettingsFiles files{common::SettingsForm::Long};
    RecordingCanvas c = RecordingCanvas::printerPage();
};

Model twoSpans() { return beam({6, 6}, 10, 5, 30, 60); }

std::vector<QString> headings(const RecordingCanvas& c)
{
    static const QStringList known = {
        QStringLiteral("Position: "), QStringLiteral("Systemwerte :"), QStringLiteral("Belastung: (EWA"),
        QStringLiteral("Feldschnittgrößen"), QStringLiteral("Auflagerkräfte (ohne"), QStringLiteral("Md - Grenzlinie"),
        QStringLiteral("Vd - Grenzlinie"), QStringLiteral("f - Grenzlinie"), QStringLiteral("Mqs - Linie"),
        QStringLiteral("Auflagerpressungen:"), QStringLiteral("Aufhängebewehrung:"), QStringLiteral("As - Linie"),
        QStringLiteral("asv - Linie"), QStringLiteral("Zusatz")};
    std::vector<QString> v;
    for (const QString& t : c.texts())
        for (const QString& k : known)
            if (t.startsWith(k))
                v.push_back(k);
    return v;
}

} // namespace

// The chapters follow in their fixed order, each by its option; the design
// options print nothing without "Bemessung drucken".
TEST(PrintRun, ChaptersInTheirOrderByOption)
{
    const QString P = QStringLiteral("Position: "), S = QStringLiteral("Systemwerte :"),
                  B = QStringLiteral("Belastung: (EWA"), F1 = QStringLiteral("Feldschnittgrößen"),
                  A = QStringLiteral("Auflagerkräfte (ohne"), Md = QStringLiteral("Md - Grenzlinie"),
                  Vd = QStringLiteral("Vd - Grenzlinie"), f = QStringLiteral("f - Grenzlinie"),
                  Mqs = QStringLiteral("Mqs - Linie"), AP = QStringLiteral("Auflagerpressungen:"),
                  As = QStringLiteral("As - Linie"), asv = QStringLiteral("asv - Linie"), R = QStringLiteral("Zusatz");
    struct Case {
        const char* name;
        std::function<void(PrintOptions&, Model&)> set;
        std::vector<QString> expected;
    };
    const Case cases[] = {
        {"defaults", [](PrintOptions&, Model&) {}, {P, S, B, F1, A, Md, Vd, As, asv}},
        {"all lines and pressures",
         [](PrintOptions& o, Model&) {
             o.DeflectionLine = o.QuasiPermanentMomentLine = o.PrintBearingPressures = true;
         },
         {P, S, B, F1, A, Md, Vd, f, Mqs, AP, As, asv}},
        {"no design chapter",
         [](PrintOptions& o, Model&) {
             o.PrintBearingPressures = true;
             o.PrintDesign = false;
             o.DesignMomentLine = o.DesignShearLine = false;
         },
         {P, S, B, F1, A, As, asv}},
        {"remarks last", [](PrintOptions& o, Model& m) {
             o.RequiredSteelLine = o.ShearSteelLine = false;
             m.remarks.RemarkLines(1) = QStringLiteral("Zusatz 1");
             m.remarks.RemarkLineCount = 1;
         },
         {P, S, B, F1, A, Md, Vd, R}},
        {"remarks need their option", [](PrintOptions& o, Model& m) {
             o.RequiredSteelLine = o.ShearSteelLine = false;
             o.PrintRemarksAndPicture = false;
             m.remarks.RemarkLines(1) = QStringLiteral("Zusatz 1");
             m.remarks.RemarkLineCount = 1;
         },
         {P, S, B, F1, A, Md, Vd}},
        {"no load", [](PrintOptions&, Model& m) { m.BeamLoadG = m.BeamLoadQ = 0; }, {P, S}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PrintedBeam b(twoSpans());
        BeamPrintout p = b.printout();
        k.set(p.opt, b.m);
        ASSERT_TRUE(RunBeamPrintout(p));
        EXPECT_EQ(headings(b.c), k.expected);
        EXPECT_EQ(b.c.documentsEnded(), 1);
    }
}

// Seven 5 m spans end the support forces, the last chapter printed here,
// at 240 mm or lower: its closing break begins page 3, which the run ends
// with the footer and the page counter alone, without a header frame.
TEST(PrintRun, ALastPageBegunByABreakGetsOnlyTheFooter)
{
    PrintedBeam b(beam(std::vector<double>(7, 5.0), 10, 5, 30, 60));
    auto& s = b.m.suite;
    s.header.HeaderTemplateIndex = 2;
    s.header.PrintFooter = common::Cell(true);
    s.print.PrintPageNumbers = -1;
    s.print.FirstPageNumber = 12;
    s.project.ProjectName = common::Cell(QStringLiteral("Neubau"));
    BeamPrintout p = b.printout();
    p.opt.PrintDesign = false;
    p.opt.DesignMomentLine = p.opt.DesignShearLine = p.opt.RequiredSteelLine = p.opt.ShearSteelLine = false;
    int frames = 0;
    p.onFrame = [&] { ++frames; };
    ASSERT_TRUE(RunBeamPrintout(p));
    EXPECT_EQ(b.c.documentsEnded(), 1);
    int last = 0;
    for (const RecordedPrimitive& r : b.c.primitives())
        last = std::max(last, r.page);
    ASSERT_EQ(last, 3);
    EXPECT_EQ(frames, last - 1);
    const auto box = [&](int page, double x1, double y1, double x2, double y2) {
        for (const RecordedPrimitive& r : b.c.primitives())
            if (r.kind == RecordedPrimitive::Kind::Box && r.page == page && r.p1 == QPointF(x1, y1)
                && r.p2 == QPointF(x2, y2))
                return true;
        return false;
    };
    for (int page = 1; page <= last; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(box(page, 20, 274, 195, 280));
        EXPECT_EQ(box(page, 20, 5, 195, 23), page < last);
        const QString mark = QStringLiteral("Seite %1").arg(11 + page);
        EXPECT_EQ(std::count_if(b.c.primitives().begin(), b.c.primitives().end(),
                                [&](const RecordedPrimitive& r) { return r.page == page && r.text == mark; }),
                  page < last ? 1 : 0);
    }
    // The last page holds the footer and nothing else.
    QStringList lastTexts;
    for (const RecordedPrimitive& r : b.c.primitives())
        if (r.page == last && r.kind == RecordedPrimitive::Kind::Text)
            lastTexts << r.text;
    EXPECT_EQ(lastTexts.join(QLatin1Char('|')).toStdString(), "Projekt :  Neubau|Position :  ");
    QFile counter(common::SettingsFiles::path(common::kPageCounterFile));
    ASSERT_TRUE(counter.open(QIODevice::ReadOnly));
    EXPECT_EQ(counter.readAll().trimmed(), QByteArray("14"));
}

// Page 1 with all three graphics: position and title, the pictures 70 mm
// apart, and the system values on page 2.
TEST(PrintSystemValues, FirstPageWithAllGraphics)
{
    Model m = twoSpans();
    m.suite.project.PositionNumber = common::Cell(QStringLiteral("12a"));
    m.suite.project.PositionText = QStringLiteral("Unterzug");
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.CantileverSections.redim(Bounds{1, 8});
    for (int k : {1, 5})
        m.CantileverSections(k) = 30;
    for (int k : {2, 6})
        m.CantileverSections(k) = 50;
    PrintedBeam b(std::move(m));
    BeamPrintout p = b.printout();
    p.opt.PrintTrueDimensionGraphic = p.opt.PrintEffectiveWidthGraphic = true;
    p.opt.PrintRemarksAndPicture = false;
    PrintSystemValues(p);

    const RecordedPrimitive pos = b.text(QStringLiteral("Position: "));
    EXPECT_EQ(pos.text, QStringLiteral("Position: 12a  Unterzug"));
    EXPECT_EQ(pos.p1, QPointF(20, 28));
    EXPECT_EQ(pos.font.size, 12);
    const RecordedPrimitive title = b.text(QStringLiteral("Stahlbetonbalken nach DIN 1045-1 (2008)"));
    EXPECT_EQ(title.p1, QPointF(20, 34));
    EXPECT_TRUE(title.font.underline);

    std::vector<QRectF> pictures;
    for (const RecordedPrimitive& r : b.c.primitives())
        if (r.kind == RecordedPrimitive::Kind::Picture && r.page == 1)
            pictures.emplace_back(r.p1, r.p2);
    ASSERT_EQ(pictures.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pictures[std::size_t(i)], QRectF(20, 45 + 70 * i, 160, 62)) << i;

    // 255 after the graphics: the system values begin on page 2 at 30.
    const RecordedPrimitive sv = b.text(QStringLiteral("Systemwerte :"));
    EXPECT_EQ(sv.page, 2);
    EXPECT_EQ(sv.p1, QPointF(20, 30));
    EXPECT_EQ(b.text(QStringLiteral("links:  ")).p1, QPointF(20, 38));
    const RecordedPrimitive cantilever = b.text(QStringLiteral("Kragarm, l = "));
    EXPECT_EQ(cantilever.text, QStringLiteral("Kragarm, l = 1,500 m -->  b0/h0/bpo/hpo = 30,00 / 50,00 / 30,00 / 50,00 cm"));
    EXPECT_EQ(cantilever.p1, QPointF(35, 38));
    EXPECT_EQ(b.text(QStringLiteral("rechts gelenkig gelagert")).p1, QPointF(20, 44));
    // The span table: one row per span, one more for the last support.
    EXPECT_EQ(b.texts(QStringLiteral("6,000")).size(), 2u);
    EXPECT_EQ(b.texts(QStringLiteral("direkt")).size(), 3u);
    EXPECT_EQ(b.texts(QStringLiteral("24,0")).size(), 3u);
}

// A left end on columns prints the lower column's line for arrangement 1,
// the upper one's for 2 and both, 4 mm apart, for any other code (a file's
// fraction too).
TEST(PrintSystemValues, ColumnLinesByTheArrangement)
{
    const struct {
        double arrangement;
        bool lower, upper;
    } cases[] = {{1, true, false}, {2, false, true}, {3, true, true}, {2.5, true, true}, {-1, true, true}};
    for (const auto& c : cases) {
        Model m = twoSpans();
        m.LeftEndCondition = 3;
        m.LeftColumnArrangement = c.arrangement;
        m.LeftUpperColumnHeight = 3.5;
        PrintedBeam b(std::move(m));
        BeamPrintout p = b.printout();
        PrintSystemValues(p);
        const auto lower = b.texts(QStringLiteral("Stütze unten mit H = 3,000 m"));
        const auto upper = b.texts(QStringLiteral("Stütze oben mit H = 3,500 m"));
        EXPECT_EQ(lower.size(), c.lower ? 1u : 0u) << c.arrangement;
        EXPECT_EQ(upper.size(), c.upper ? 1u : 0u) << c.arrangement;
        if (c.lower && c.upper && lower.size() == 1 && upper.size() == 1) {
            EXPECT_EQ(upper[0].p1.y() - lower[0].p1.y(), 4) << c.arrangement;
        }
    }
}

// The remarks block (limit 225) also moves to page 2 after three graphics.
TEST(PrintSystemValues, RemarksAfterThreeGraphicsOnPageTwo)
{
    Model m = twoSpans();
    m.InputRemarkLines.redim(Bounds{1, 9});
    m.InputRemarkLines(1) = QStringLiteral("Zeile eins");
    m.InputRemarkLines(3) = QStringLiteral("Zeile drei");
    PrintedBeam b(std::move(m));
    BeamPrintout p = b.printout();
    p.opt.PrintTrueDimensionGraphic = p.opt.PrintEffectiveWidthGraphic = true;
    PrintSystemValues(p);
    const RecordedPrimitive first = b.text(QStringLiteral("Zeile eins"));
    EXPECT_EQ(first.page, 2);
    EXPECT_EQ(first.p1, QPointF(20, 30));
    EXPECT_EQ(first.font.name, QStringLiteral("Courier New"));
    EXPECT_EQ(b.text(QStringLiteral("Zeile drei")).p1, QPointF(20, 40));
    // Three lines of 5 mm and 5 mm below: the system values at 50.
    EXPECT_EQ(b.text(QStringLiteral("Systemwerte :")).p1, QPointF(20, 50));
}

TEST(PrintBeamLoads, HeadingAndContinuationPage)
{
    for (const bool noPsi0 : {false, true}) {
        SCOPED_TRACE(noPsi0);
        Model m = twoSpans();
        PrintedBeam b(std::move(m));
        b.m.NoPsi0 = noPsi0 ? -1 : 0;
        for (int i = 0; i < 60; ++i)
            addLoad(b.m, 1 + i % 2, 1, 1, 0, 1);
        BeamPrintout p = b.printout();
        p.PrintLineY = 0;
        PrintBeamLoads(p);
        const RecordedPrimitive h = b.text(QStringLiteral("Belastung: (EWA = Einwirkungsart)"));
        EXPECT_EQ(h.text, noPsi0 ? QStringLiteral("Belastung: (EWA = Einwirkungsart) -> Psi0 - Werte nicht berücksichtigt !")
                                 : QStringLiteral("Belastung: (EWA = Einwirkungsart)"));
        EXPECT_EQ(h.p1, QPointF(20, 30));
        EXPECT_TRUE(h.font.underline);
        // The 60 rows run past 260 mm: page 2 goes on under its heading at 30,
        // its first row 1 mm below the rule at 40.
        const RecordedPrimitive cont = b.text(QStringLiteral("Fortsetzung Belastung Felder :"));
        EXPECT_EQ(cont.page, 2);
        EXPECT_EQ(cont.p1, QPointF(20, 30));
        int firstRowOnPage2 = 0;
        for (const RecordedPrimitive& r : b.c.primitives())
            if (r.kind == RecordedPrimitive::Kind::Text && r.page == 2 && r.p1.x() == 23) {
                EXPECT_DOUBLE_EQ(r.p1.y(), 41);
                firstRowOnPage2 = r.text.toInt();
                break;
            }
        EXPECT_GT(firstRowOnPage2, 30);
        EXPECT_EQ(b.texts(QStringLiteral("Fortsetzung")).size(), 1u);
    }
}

TEST(PrintInternalForces, TwoSpanValuesAndSupportForces)
{
    PrintedBeam b(twoSpans());
    BeamPrintout p = b.printout();
    p.PrintLineY = 0;
    PrintInternalForces(p);
    // Independent values: support 2 -1.35 * 45 - 1.5 * 22.5; span 1 R² / (2 qd)
    // with R = 1.35 * 22.5 + 1.5 * 13.125 and qd = 21; G reaction 1.25 * 10 * 6.
    // The support moment, and the smallest moment of either span at its end.
    EXPECT_EQ(b.texts(QStringLiteral("-94,500")).size(), 3u);
    EXPECT_EQ(b.texts(QStringLiteral("59,67")).size(), 2u);
    EXPECT_EQ(b.text(QStringLiteral("-78,750")).p1.x(), 83);
    const auto g = b.texts(QStringLiteral("75,00"));
    EXPECT_TRUE(std::any_of(g.begin(), g.end(), [](const RecordedPrimitive& r) { return r.p1.x() == 83; }));
    // Two spans: the zero points of the support moments are printed.
    EXPECT_FALSE(b.texts(QStringLiteral("Momentennullpunkte (für Stützmomente):")).empty());
}

// Blocks of 80 mm: from a fresh page at 30, 110 and 190, the fourth on the
// next page.
TEST(PrintedLineDiagrams, ThreeBlocksAPage)
{
    PrintedBeam b(twoSpans());
    BeamPrintout p = b.printout();
    for (int i = 0; i < 4; ++i)
        PrintDesignMomentDiagram(p);
    const auto titles = b.texts(QStringLiteral("Md - Grenzlinie [kNm]"));
    ASSERT_EQ(titles.size(), 4u);
    const std::pair<int, double> expected[] = {{1, 30}, {1, 110}, {1, 190}, {2, 30}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(titles[i].page, expected[i].first) << i;
        EXPECT_EQ(titles[i].p1, QPointF(20, expected[i].second)) << i;
    }
    EXPECT_EQ(p.PrintLineY, 110);
}

// Md, Vd, Mqs and As begin a new page from 205 mm, the deflection and asv
// blocks from 222 mm.
TEST(PrintedLineDiagrams, PageBreakThresholds)
{
    struct Case {
        void (*print)(BeamPrintout&);
        const char* title;
        double y;
        bool newPage;
    };
    const Case cases[] = {
        {PrintDesignMomentDiagram, "Md - Grenzlinie", 204.9, false},
        {PrintDesignMomentDiagram, "Md - Grenzlinie", 205, true},
        {PrintDesignShearDiagram, "Vd - Grenzlinie", 204.9, false},
        {PrintDesignShearDiagram, "Vd - Grenzlinie", 205, true},
        {PrintQuasiPermanentMomentDiagram, "Mqs - Linie", 204.9, false},
        {PrintQuasiPermanentMomentDiagram, "Mqs - Linie", 205, true},
        {PrintRequiredSteelDiagram, "As - Linie", 204.9, false},
        {PrintRequiredSteelDiagram, "As - Linie", 205, true},
        {PrintDeflectionDiagram, "f - Grenzlinie", 221.9, false},
        {PrintDeflectionDiagram, "f - Grenzlinie", 222, true},
        {PrintShearSteelDiagram, "asv - Linie", 221.9, false},
        {PrintShearSteelDiagram, "asv - Linie", 222, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.title) + " " + std::to_string(k.y));
        PrintedBeam b(twoSpans());
        BeamPrintout p = b.printout();
        p.PrintLineY = k.y;
        k.print(p);
        const RecordedPrimitive t = b.text(QString::fromUtf8(k.title));
        EXPECT_EQ(t.page, k.newPage ? 2 : 1);
        EXPECT_DOUBLE_EQ(t.p1.y(), k.newPage ? 30 : k.y);
    }
}

// Values at the supports and span maxima, placed from the beam's geometry:
// x = 20 + 160 / 12 m per metre, the axis 41 mm below the block top,
// 25 mm for the largest value.
TEST(PrintedLineDiagrams, MomentAndShearLabels)
{
    for (const bool noPsi0 : {false, true}) {
        PrintedBeam b(twoSpans());
        b.m.NoPsi0 = noPsi0 ? -1 : 0;
        BeamPrintout p = b.printout();
        PrintDesignMomentDiagram(p);
        PrintDesignShearDiagram(p);
        EXPECT_FALSE(b.texts(noPsi0 ? QStringLiteral("Md - Grenzlinie [kNm] (Psi0-Werte nicht berücksichtigt):")
                                    : QStringLiteral("Md - Grenzlinie [kNm]"))
                         .empty());
        EXPECT_FALSE(b.texts(noPsi0 ? QStringLiteral("Vd - Grenzlinie [kN] (Psi0-Werte nicht berücksichtigt):")
                                    : QStringLiteral("Vd - Grenzlinie [kN]"))
                         .empty());
        if (noPsi0)
            continue;
        // Support 2 (line 1): -94.50 is the largest magnitude, 25 mm above the
        // axis at 71, its label 3 mm further up.
        const RecordedPrimitive support = b.text(QStringLiteral("-94,50"));
        EXPECT_DOUBLE_EQ(support.p1.x(), 20 + 80 + 1);
        EXPECT_NEAR(support.p1.y(), 71 - 25 - 3, 1e-9);
        // Span 1: 59.67 at x = R / qd = 2.384 m, on the nearest point 2.388 m.
        const RecordedPrimitive span = b.text(QStringLiteral("59,67"));
        EXPECT_NEAR(span.p1.x(), 20 + 160.0 / 12 * 2.388 + 1, 1e-6);
        EXPECT_NEAR(span.p1.y(), 71 + 25 * 59.67 / 94.5 + 3, 0.01);
        // Vd: -78.75 left and +78.75 right of support 2 in the block at 110.
        const RecordedPrimitive left = b.text(QStringLiteral("-78,75"));
        EXPECT_DOUBLE_EQ(left.p1.x(), 101);
        const RecordedPrimitive right = b.text(QStringLiteral("78,75"));
        EXPECT_NEAR(right.p1.y(), 151 - 25 - 3, 1e-9);
    }
}

// A failed plate joint design prints the asv block with its shear line, and
// its message in place of the joint line, whose values past the stop were
// never designed.
// A plate joint design that stopped in span 2 keeps what it designed in
// span 1: its joint line, labels and legend are printed; span 2, whose
// values stop half-way, prints none, and the message stands below the axis.
// Stopped in span 1, nothing of the joint line is printed.
TEST(PrintedLineDiagrams, FailedJointDesignPrintsTheMembersDesignedBeforeTheStop)
{
    for (const int stop : {1, 2}) {
        SCOPED_TRACE(stop);
        PrintedBeam b(twoSpans());
        b.m.SectionType = 2;
        b.m.CheckJoint = -1;
        b.m.GraphicValuesOn = 1;
        auto& d = b.d;
        d.JointCheckApplies = true;
        d.SpanHasFlange.redim(Bounds{1, 2});
        d.SpanHasFlange(1) = d.SpanHasFlange(2) = -1;
        d.CantileverHasFlange.redim(Bounds{1, 2});
        d.JointSteelLine.redim(Bounds{1, 4}, Bounds{0, PointCount});
        for (int j = 0; j <= PointCount; ++j) {
            d.JointSteelLine(1, j) = stop > 1 ? 3 : 0;
            d.JointSteelLine(2, j) = j < 250 ? 7 : 0;
        }
        d.MaxShearSteel = std::max(d.MaxShearSteel, 7.0);
        d.JointCheckAborted = 1;
        d.JointAbortMember = stop;
        d.JointAbortMessage = QStringLiteral(
                                  "Tragfähigkeit der Betondruckstreben bei Verbundfuge überschritten(vRdj,max) in Feld ")
            + QString::number(stop) + QStringLiteral(" überschritten! ");
        BeamPrintout p = b.printout();
        PrintShearSteelDiagram(p);
        EXPECT_EQ(b.text(QStringLiteral("asv - Linie / Fugenbewehrung [cm²/m²]")).p1, QPointF(20, 30));
        // Axis at 30 + 41 mm; the message 4 mm below it.
        const RecordedPrimitive message = b.text(QStringLiteral("Tragfähigkeit der Betondruckstreben"));
        EXPECT_EQ(message.text, d.JointAbortMessage);
        EXPECT_EQ(message.p1, QPointF(20, 75));
        // Span 1 runs from x 20 to 100 mm of the 12 m beam, span 2 on to 180.
        int legend = 0, jointLines = 0;
        for (const RecordedPrimitive& r : b.c.primitives()) {
            if (r.kind != RecordedPrimitive::Kind::Line || r.color != platform::QBColor(9))
                continue;
            if (r.p1 == QPointF(100, 38) && r.p2 == QPointF(120, 38)) {
                ++legend;
                continue;
            }
            ++jointLines;
            EXPECT_LE(std::max(r.p1.x(), r.p2.x()), 100 + 1e-9) << "a joint line in span 2";
        }
        const auto legendText = b.texts(QStringLiteral("Fugenbewehrung"));
        const auto threes = b.texts(QStringLiteral("3,0"));
        EXPECT_TRUE(b.texts(QStringLiteral("7,0")).empty());
        if (stop == 1) {
            EXPECT_EQ(legend, 0);
            EXPECT_EQ(jointLines, 0);
            EXPECT_TRUE(legendText.empty());
            EXPECT_TRUE(threes.empty());
        } else {
            EXPECT_EQ(legend, 1);
            EXPECT_GT(jointLines, PointCount);
            ASSERT_EQ(legendText.size(), 1u);
            EXPECT_EQ(legendText[0].p1, QPointF(125, 36));
            // First support and the support after span 1, 1 mm to the right.
            ASSERT_EQ(threes.size(), 2u);
            EXPECT_EQ(threes[0].color, platform::QBColor(9));
            std::vector<double> xs{threes[0].p1.x(), threes[1].p1.x()};
            std::sort(xs.begin(), xs.end());
            EXPECT_DOUBLE_EQ(xs[0], 21);
            EXPECT_DOUBLE_EQ(xs[1], 101);
        }
        EXPECT_EQ(p.PrintLineY, 110);
    }
}

// The printable area of the recording page is 200 x 287 mm. A print picture
// of the dialog's largest height, 240 mm, begins at 45 on a new page and
// ends at 285: it prints whole. One 250 tall would end at 295, past the
// printable bottom: it is scaled by (287 - 45) / 250 = 0,968, its 50 mm
// width to 48,4 mm. Below the system graphic (45 + 70 + 5 = 120) a picture
// 180 wide ends at the printable right edge 200 and prints whole; one 300 x
// 100 is scaled by 180 / 300 to 180 x 60. The page goes by the picture's
// own height: 250 x 150 would end at 270, past 260, so it goes to page 2 at
// 45, drawn 180 x 108. A negative width reaches leftward from 20:
// -80 reaches to -60, and -300 x 100 never passes the right edge, so it
// stays unscaled. A negative height takes its box downward, 120 to 160,
// painted from its bottom up; -250 goes to page 2
// and is scaled like 250, from 287 up to 45. The picture is painted from
// (20, fromY) to (20 + drawnWidth, toY).
TEST(PrintSystemValuesPicture, APictureStaysOnItsPage)
{
    struct Case {
        const char* what;
        double width, height;
        int page;
        double fromY, toY, drawnWidth;
    };
    const Case cases[] = {
        {"240 tall", 50, 240, 2, 45, 285, 50},          {"250 tall", 50, 250, 2, 45, 287, 48.4},
        {"300 wide", 300, 100, 1, 120, 180, 180},       {"180 wide", 180, 10, 1, 120, 130, 180},
        {"250 x 150", 250, 150, 2, 45, 153, 180},       {"negative width", -80, 40, 1, 120, 160, -80},
        {"-300 wide", -300, 100, 1, 120, 220, -300},    {"negative height", 80, -40, 1, 160, 120, 80},
        {"-250 tall", 50, -250, 2, 287, 45, 48.4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PrintedBeam b(twoSpans());
        b.m.PrintPicturePath = QStringLiteral("bild.png");
        b.m.PrintPictureWidth = k.width;
        b.m.PrintPictureHeight = common::Cell(k.height);
        BeamPrintout p = b.printout();
        p.opt.PrintSystemGraphic = true;
        p.opt.PrintTrueDimensionGraphic = p.opt.PrintEffectiveWidthGraphic = false;
        p.opt.PrintRemarksAndPicture = true;
        QImage picture(10, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        p.printPicture = picture;
        PrintSystemValues(p);
        std::vector<RecordedPrimitive> pictures;
        for (const RecordedPrimitive& r : b.c.primitives())
            if (r.kind == RecordedPrimitive::Kind::Picture && r.pictureSize == QSizeF(10, 20))
                pictures.push_back(r);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].page, k.page);
        EXPECT_DOUBLE_EQ(pictures[0].p1.x(), 20);
        EXPECT_NEAR(pictures[0].p1.y(), k.fromY, 1e-9);
        EXPECT_NEAR(pictures[0].p2.y(), k.toY, 1e-9);
        EXPECT_NEAR(pictures[0].p2.x() - 20, k.drawnWidth, 1e-9);
    }
}

// "Systemwerte :" follows 10 below the picture's box, which starts under the
// system graphic at 45 + 70 + 5 = 120: 40 high ends at 160, so 170; 80 high
// ends at 200, so 210. A negative height takes its box downward all the same,
// so the values never print over the picture or the text above it.
TEST(PrintSystemValuesPicture, TheSystemValuesFollowBelowThePicture)
{
    struct Case {
        const char* what;
        double width, height, valuesY;
    };
    const Case cases[] = {
        {"80 x 40", 80, 40, 170},
        {"negative width", -80, 40, 170},
        {"negative height", 80, -40, 170},
        {"80 x -80", 80, -80, 210},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PrintedBeam b(twoSpans());
        b.m.PrintPicturePath = QStringLiteral("bild.png");
        b.m.PrintPictureWidth = k.width;
        b.m.PrintPictureHeight = common::Cell(k.height);
        BeamPrintout p = b.printout();
        p.opt.PrintSystemGraphic = true;
        p.opt.PrintTrueDimensionGraphic = p.opt.PrintEffectiveWidthGraphic = false;
        p.opt.PrintRemarksAndPicture = true;
        PrintSystemValues(p);
        const RecordedPrimitive values = b.text(QStringLiteral("Systemwerte :"));
        EXPECT_EQ(values.page, 1);
        EXPECT_NEAR(values.p1.y(), k.valuesY, 1e-9);
    }
}

// The footer sets only its size and weight: when the print picture moves
// to page 2 right after the remark lines, page 1's footer stands in their
// Courier New; without remark lines in the Arial of the block.
TEST(PrintSystemValuesPicture, TheFooterKeepsTheFaceOfTheRemarkLines)
{
    for (const bool remarks : {true, false}) {
        SCOPED_TRACE(remarks);
        PrintedBeam b(twoSpans());
        b.m.suite.header.PrintFooter = common::Cell(true);
        b.m.suite.project.ProjectName = common::Cell(QStringLiteral("Neubau"));
        b.m.InputRemarkLines.redim(Bounds{1, 8});
        if (remarks)
            b.m.InputRemarkLines(1) = QStringLiteral("Bemerkung");
        b.m.PrintPicturePath = QStringLiteral("bild.png");
        b.m.PrintPictureWidth = 50;
        // 45 + 10 + 220 (remarks) or 45 + 5 + 220 passes 260: page 2.
        b.m.PrintPictureHeight = common::Cell(220.0);
        BeamPrintout p = b.printout();
        p.opt.PrintSystemGraphic = p.opt.PrintTrueDimensionGraphic = p.opt.PrintEffectiveWidthGraphic = false;
        p.opt.PrintRemarksAndPicture = true;
        PrintSystemValues(p);
        const RecordedPrimitive project = b.text(QStringLiteral("Projekt :  Neubau"));
        EXPECT_EQ(project.page, 1);
        EXPECT_EQ(project.p1, QPointF(25, 275));
        EXPECT_EQ(project.font.name, remarks ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(project.font.size, 8);
        EXPECT_TRUE(project.font.bold);
        if (remarks) {
            EXPECT_EQ(b.text(QStringLiteral("Bemerkung")).font.name, QStringLiteral("Courier New"));
        }
    }
}

// Without cantilevers the end-support labels of the As block take the
// values of the end spans; a cantilever of any other length than 0 (shorter
// than 0 only from a file) is designed and gives its own.
TEST(PrintedLineDiagrams, RequiredSteelLabelsWithoutCantilevers)
{
    struct Case {
        double length;
        QString endSpan, cantilever;
    };
    for (const Case& c : {Case{0, QStringLiteral("7,7"), QStringLiteral("6,6")},
                          Case{-0.5, QStringLiteral("6,6"), QStringLiteral("7,7")}}) {
        SCOPED_TRACE(c.length);
        PrintedBeam b(twoSpans());
        b.m.LeftCantileverLength = b.m.RightCantileverLength = c.length;
        auto& rs = b.d.RequiredSteelLine;
        rs(2, PointCount, 1) = 7.7;
        rs(4, PointCount, 1) = 6.6;
        rs(1, 0, 2) = 8.8;
        rs(3, PointCount, 2) = 5.5;
        BeamPrintout p = b.printout();
        PrintRequiredSteelDiagram(p);
        EXPECT_EQ(b.texts(c.endSpan).size(), 1u);
        EXPECT_TRUE(b.texts(c.cantilever).empty());
        EXPECT_EQ(b.texts(c.length == 0 ? QStringLiteral("8,8") : QStringLiteral("5,5")).size(), 1u);
        EXPECT_TRUE(b.texts(c.length == 0 ? QStringLiteral("5,5") : QStringLiteral("8,8")).empty());
        if (c.length == 0) {
            EXPECT_DOUBLE_EQ(b.text(QStringLiteral("7,7")).p1.x(), 181);
            EXPECT_DOUBLE_EQ(b.text(QStringLiteral("8,8")).p1.x(), 21);
        }
        EXPECT_EQ(b.text(QStringLiteral("As - Linie [cm²]")).p1, QPointF(20, 30));
    }
}

TEST(PrintSupportTables, BearingPressuresAndSuspension)
{
    PrintedBeam b(twoSpans());
    b.m.SupportKinds(2) = 2;
    b.d.SuspensionForce.redim(Bounds{1, 3});
    b.d.SuspensionSteel.redim(Bounds{1, 3});
    b.d.SuspensionForce(2) = 43.5f;
    b.d.SuspensionSteel(2) = 1;
    b.s.run.results.SupportPressures(3) = -1;
    BeamPrintout p = b.printout();
    p.PrintLineY = 240;
    PrintBearingPressureTable(p);
    const RecordedPrimitive title = b.text(QStringLiteral("Auflagerpressungen: (---- = nur abhebende Lasten)"));
    EXPECT_EQ(title.page, 2);
    EXPECT_EQ(title.p1, QPointF(20, 30));
    // 157.5 kN on 24 x 30 cm: 2.19 N/mm².
    EXPECT_EQ(b.text(QStringLiteral("157,50")).p1.x(), 41);
    EXPECT_EQ(b.text(QStringLiteral("2,19")).p1.x(), 71);
    EXPECT_EQ(b.texts(QStringLiteral("----")).size(), 2u); // support 3, uplift only
    PrintSuspensionTable(p);
    EXPECT_EQ(b.texts(QStringLiteral("43,50")).size(), 1u);
    EXPECT_EQ(b.text(QStringLiteral("43,50")).p1.y(), b.text(QStringLiteral("1,00")).p1.y());
}

// A suspension row that reaches 264 mm breaks the page unless its support
// is the beam's last (4 of three spans here), also when it is the last
// indirect one: the new page then holds the continuation title. From 239 mm
// the third row's text lies beyond 264 mm.
TEST(PrintSupportTables, SuspensionTableBreaksAfterAnyButTheLastSupport)
{
    for (const int last : {3, 4}) {
        PrintedBeam b(beam({6, 6, 6}, 10, 5, 30, 60));
        b.d.SuspensionForce.redim(Bounds{1, 4});
        b.d.SuspensionSteel.redim(Bounds{1, 4});
        for (const int k : {last - 2, last - 1, last}) {
            b.m.SupportKinds(k) = 2;
            b.d.SuspensionForce(k) = 43.5f;
            b.d.SuspensionSteel(k) = 1;
        }
        BeamPrintout p = b.printout();
        p.PrintLineY = 239;
        PrintSuspensionTable(p);
        const auto rows = b.texts(QStringLiteral("43,50"));
        ASSERT_EQ(rows.size(), 3u);
        ASSERT_GE(rows[2].p1.y(), 264);
        const auto continued = b.texts(QStringLiteral("Fortsetzung Aufhängebewehrung:"));
        EXPECT_EQ(continued.size(), last == 4 ? 0u : 1u) << last;
        if (!continued.empty()) {
            EXPECT_EQ(continued[0].page, 2);
        }
    }
}

// The additional remarks in Courier New at the pitch of an Arial line + 1 mm,
// going on at 31 mm of the next page without a title.
TEST(PrintSupportTables, AdditionalRemarksRunOver)
{
    PrintedBeam b(twoSpans());
    for (int i = 1; i <= 80; ++i)
        b.m.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
    b.m.remarks.RemarkLineCount = 80;
    BeamPrintout p = b.printout();
    PrintAdditionalRemarks(p);
    const auto lines = b.texts(QStringLiteral("Zeile "));
    ASSERT_EQ(lines.size(), 80u);
    EXPECT_EQ(lines[0].p1, QPointF(20, 31));
    EXPECT_EQ(lines[0].font.name, QStringLiteral("Courier New"));
    const double pitch = lines[1].p1.y() - lines[0].p1.y();
    EXPECT_GT(pitch, 1);
    std::size_t firstOnPage2 = 0;
    while (firstOnPage2 < lines.size() && lines[firstOnPage2].page == 1)
        ++firstOnPage2;
    ASSERT_LT(firstOnPage2, lines.size());
    EXPECT_GE(lines[firstOnPage2 - 1].p1.y(), 264);
    EXPECT_LT(lines[firstOnPage2 - 1].p1.y() - pitch, 264);
    EXPECT_DOUBLE_EQ(lines[firstOnPage2].p1.y(), 31);
    EXPECT_TRUE(b.texts(QStringLiteral("Fortsetzung")).empty());
}

// Ten spans whose table begins at 226 mm: the span and support tables go
// on under their continuation heading instead of running into the footer.
TEST(PrintSystemValues, SpanTableContinuesOnANewPage)
{
    Model m = beam({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 10);
    m.InputRemarkLines.redim(Bounds{1, 9});
    m.InputRemarkLines(3) = QStringLiteral("Zeile drei");
    PrintedBeam b(std::move(m));
    BeamPrintout p = b.printout();
    p.opt.PrintTrueDimensionGraphic = true;
    // Graphics to 185, remarks 3 x 5 + 5 to 205, system values 21 mm to 226.
    PrintSystemValues(p);
    EXPECT_EQ(b.text(QStringLiteral("Systemwerte :")).p1, QPointF(20, 205));
    EXPECT_EQ(b.text(QStringLiteral("Feldlänge [m]")).p1, QPointF(38, 228));
    const RecordedPrimitive cont = b.text(QStringLiteral("Fortsetzung Systemwerte :"));
    EXPECT_EQ(cont.page, 2);
    EXPECT_EQ(cont.p1, QPointF(20, 30));
    double lowest = 0;
    int spansOnPage2 = 0;
    for (const RecordedPrimitive& r : b.c.primitives())
        if (r.kind == RecordedPrimitive::Kind::Text) {
            if (r.page == 1)
                lowest = std::max(lowest, r.p1.y());
            if (r.page == 2 && r.p1.x() == 23)
                ++spansOnPage2;
        }
    EXPECT_LT(lowest, 268);
    EXPECT_GT(spansOnPage2, 0);
    // Every span and support printed once.
    EXPECT_EQ(b.texts(QStringLiteral("5,000")).size(), 10u);
    EXPECT_EQ(b.texts(QStringLiteral("direkt")).size(), 11u);
}

// A heading block that ends at the foot of the page puts the load table on
// the next page under its continuation heading.
TEST(PrintBeamLoads, HeaderBlockKeepsAboveTheFooter)
{
    PrintedBeam b(twoSpans());
    Model& m = b.m;
    m.StripLoadG = m.StripLoadQ = 1;
    m.SelfWeightOn = -1;
    m.SnowWindPerSpan = 0;
    m.SnowExceptional23 = m.SnowExceptionalOnly = -1;
    addLoad(m, 1, 1, 1, 0, 1);
    BeamPrintout p = b.printout();
    p.PrintLineY = 189; // below the heading's limit of 190 with strip loads
    PrintBeamLoads(p);
    EXPECT_EQ(b.text(QStringLiteral("Belastung: (EWA")).page, 1);
    const RecordedPrimitive cont = b.text(QStringLiteral("Fortsetzung Belastung Felder :"));
    EXPECT_EQ(cont.page, 2);
    EXPECT_EQ(b.text(QStringLiteral("Lastarten : ")).page, 2);
    EXPECT_EQ(b.text(QStringLiteral("Nr.")).page, 2);
}

// The end moments at restrained ends, under the support forces, and the
// heading variants of the design forces.
TEST(PrintInternalForces, RestraintMomentsAndHeadings)
{
    struct Case {
        int left, right;
        bool noPsi0, accidentalSnow;
        std::vector<QString> lines;
        const char* heading;
    };
    const QString L = QStringLiteral("Momente am linken Lager:  M(g) = -12,34 kNm  /  M(q) = 5,00/-1,00 kNm (max/min)");
    const QString R = QStringLiteral("Momente am rechten Lager:  M(g) = -6,00 kNm  /  M(q) = 2,50/0,00 kNm (max/min)");
    const Case cases[] = {
        {0, 4, false, false, {}, "Feldschnittgrößen (mit Teilsicherheitsbeiwerten):"},
        {1, 0, true, false, {L}, "Feldschnittgrößen (mit Teilsicherheitsbeiwerten, aber ohne Psi0-Werte):"},
        {3, 1, true, true, {L, R},
         "Feldschnittgrößen (mit Teilsicherheitsbeiwerten, bei außergew. LFK mit Psi1 und Psi2-Werten):"},
        {0, 3, false, true, {R}, "Feldschnittgrößen (mit Teilsicherheitsbeiwerten):"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.heading);
        PrintedBeam b(twoSpans());
        b.m.LeftEndCondition = std::int16_t(k.left);
        b.m.RightEndCondition = std::int16_t(k.right);
        b.m.NoPsi0 = k.noPsi0 ? -1 : 0;
        b.m.SnowExceptional23 = k.accidentalSnow ? -1 : 0;
        b.m.HasSnowLoads = k.accidentalSnow;
        auto& r = b.s.run.results;
        r.EndMomentSums(1, 1) = -12.34;
        r.EndMomentSums(1, 2) = 5;
        r.EndMomentMinSum(1) = -1;
        r.EndMomentSums(2, 1) = -6;
        r.EndMomentSums(2, 2) = 2.5;
        r.EndMomentMinSum(2) = 0;
        BeamPrintout p = b.printout();
        PrintInternalForces(p);
        EXPECT_EQ(b.text(QStringLiteral("Feldschnittgrößen")).text, QString::fromUtf8(k.heading));
        const auto lines = b.texts(QStringLiteral("Momente am "));
        ASSERT_EQ(lines.size(), k.lines.size());
        // The last support-force row: its text 1 mm below its top.
        const auto rows = b.texts(QStringLiteral("3"));
        double lastRow = 0;
        for (const RecordedPrimitive& t : rows)
            if (t.text == QStringLiteral("3") && t.p1.x() == 23)
                lastRow = std::max(lastRow, t.p1.y());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, k.lines[i]);
            EXPECT_EQ(lines[i].p1.x(), 20);
            EXPECT_NEAR(lines[i].p1.y(), lastRow - 1 + 7 + 4 * double(i), 1e-9);
        }
    }
}

// The effective widths: spans at their start, middle and end, a cantilever
// with the width at its support in all three columns.
TEST(PrintSystemValues, EffectiveWidthTable)
{
    Model m = twoSpans();
    m.RightEndCondition = 2;
    m.RightCantileverLength = 2;
    m.CantileverSections.redim(Bounds{1, 8});
    for (int k : {3, 7})
        m.CantileverSections(k) = 30;
    for (int k : {4, 8})
        m.CantileverSections(k) = 60;
    PrintedBeam b(std::move(m));
    auto& w = b.m.EffectiveWidths;
    w.redim(Bounds{1, 4}, Bounds{0, PointCount});
    for (int member = 1; member <= 4; ++member) {
        w(member, 0) = 10 * member + 1;
        w(member, 250) = 10 * member + 2;
        w(member, PointCount) = 10 * member + 3;
    }
    BeamPrintout p = b.printout();
    p.opt.PrintSystemGraphic = p.opt.PrintRemarksAndPicture = false;
    p.opt.PrintEffectiveWidthTable = -1;
    PrintSystemValues(p);
    const RecordedPrimitive title = b.text(QStringLiteral("Effektive Breiten:"));
    EXPECT_TRUE(title.font.underline);
    std::vector<QStringList> rows;
    for (const RecordedPrimitive& r : b.c.primitives())
        if (r.kind == RecordedPrimitive::Kind::Text && r.p1.y() > title.p1.y() + 12) {
            if (r.p1.x() == 23)
                rows.push_back({r.text});
            else if (!rows.empty() && (r.p1.x() == 53 || r.p1.x() == 83 || r.p1.x() == 113))
                rows.back() << r.text;
        }
    const std::vector<QStringList> expected = {{"1", "11,0", "12,0", "13,0"},
                                               {"2", "21,0", "22,0", "23,0"},
                                               {"Kragarm rechts", "43,0", "43,0", "43,0"}};
    EXPECT_EQ(rows, expected);
}

TEST(PrintBeamLoads, RemarksBehindTheirLoads)
{
    PrintedBeam b(twoSpans());
    Model& m = b.m;
    addLoad(m, 2, 2, 1.5, 0, 0, 6, 1);
    m.LoadRemarks(1, 1) = QStringLiteral("Decke");
    m.LoadRemarks(1, 2) = QStringLiteral("Nutzlast");
    m.LoadRemarks(2, 1) = QStringLiteral("Estrich");
    BeamPrintout p = b.printout();
    PrintBeamLoads(p);
    EXPECT_EQ(b.text(QStringLiteral("g über")).text, QStringLiteral("g über Gesamtlänge = 10,000 kN/m, (Decke)"));
    EXPECT_EQ(b.text(QStringLiteral("q über")).text,
              QStringLiteral("q über Gesamtlänge = 5,000 kN/m aus Einwirkungsart 1, (Nutzlast)"));
    EXPECT_EQ(b.text(QStringLiteral("Estrich")).p1.x(), 170);
    EXPECT_EQ(b.text(QStringLiteral("1,500")).p1.x(), 50);
}

// The minimum steel over two 6 m spans: the As block marks it above and
// below the axis, the asv block above only; the labels stand at
// X(x) = 20 + 160 x / 12 mm less 1: above at mid-span, 20 + 160 · 3 / 12 − 1
// = 59 and 139, below at two thirds back from the span's end, 20 + 160 · 2
// / 12 − 1 = 45,67 and 125,67.
TEST(PrintedLineDiagrams, MinimumSteelFiguresAndLabels)
{
    PrintedBeam b(twoSpans());
    b.m.MinimumReinforcement = true;
    b.m.GraphicValuesOn = 1;
    b.d.MemberMinimumSteel(1) = 1.1;
    b.d.MemberMinimumSteel(2) = 2.2;
    b.d.MemberMinimumShearSteel(1) = 3.3;
    b.d.MemberMinimumShearSteel(2) = 4.4;
    BeamPrintout p = b.printout();
    PrintRequiredSteelDiagram(p);
    PrintShearSteelDiagram(p);
    EXPECT_EQ(b.texts(QStringLiteral("Mindestbewehrung")).size(), 2u);
    const struct {
        const char* label;
        std::vector<double> xs;
    } cases[] = {{"1,1", {59, 20 + 160.0 * 2 / 12 - 1}},
                 {"2,2", {139, 20 + 160.0 * 8 / 12 - 1}},
                 {"3,3", {59}},
                 {"4,4", {139}}};
    for (const auto& k : cases) {
        std::vector<double> xs;
        for (const RecordedPrimitive& r : b.texts(QString::fromLatin1(k.label)))
            if (r.text == QLatin1String(k.label))
                xs.push_back(r.p1.x());
        ASSERT_EQ(xs.size(), k.xs.size()) << k.label;
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], k.xs[i], 1e-9) << k.label;
    }
}

// The same spans where span 2's minimum steel was formed on a depth below
// 1 cm: in the As block both its labels carry the mark in place of the
// value (at 139 and 125,67 as above); span 1 and the asv block's minimum
// shear steel keep their values.
TEST(PrintedLineDiagrams, MinimumSteelOnADepthBelow1cmIsMarked)
{
    PrintedBeam b(twoSpans());
    b.m.MinimumReinforcement = true;
    b.m.GraphicValuesOn = 1;
    b.d.MemberMinimumSteel(1) = 1.1;
    b.d.MemberMinimumSteel(2) = 20.53;
    b.d.MemberMinimumSteelShallow.redim(Bounds{1, 4});
    b.d.MemberMinimumSteelShallow(2) = 1;
    b.d.MemberMinimumShearSteel(1) = 3.3;
    b.d.MemberMinimumShearSteel(2) = 4.4;
    BeamPrintout p = b.printout();
    PrintRequiredSteelDiagram(p);
    PrintShearSteelDiagram(p);
    const struct {
        const char* label;
        std::vector<double> xs;
    } cases[] = {{"1,1", {59, 20 + 160.0 * 2 / 12 - 1}},
                 {"**)", {139, 20 + 160.0 * 8 / 12 - 1}},
                 {"20,5", {}},
                 {"3,3", {59}},
                 {"4,4", {139}}};
    for (const auto& k : cases) {
        std::vector<double> xs;
        for (const RecordedPrimitive& r : b.texts(QString::fromLatin1(k.label)))
            if (r.text == QLatin1String(k.label))
                xs.push_back(r.p1.x());
        ASSERT_EQ(xs.size(), k.xs.size()) << k.label;
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], k.xs[i], 1e-9) << k.label;
    }
}

// The 6 m span 30/20,5 cm clamped at both ends under g = -0,005 kN/m: VEd
// at most 1,35 · 0,005 · 3 = 0,02 kN, below VRd,ct,min = 20,59 kN, so no
// point needs links whatever As,l: with the top steel 20 cm down (VRd,ct
// on the minimum 20,53 cm² of no meaning) and 5 cm down alike the labels at
// both supports and at the span's largest value read 0,0. Under a point
// uplift of 18 kN beside support 1 VEd there is 24,32 kN, between 20,59
// and the marked 31,81 kN: support 1's label and the span's largest value
// (0 from point 0 on) carry the mark, support 2's reads 0,0. With the
// uplift beside support 2 the span's largest value is 0 at point 0, which
// needs no links under any As,l (VEd below 0,1 kN), but the points near
// support 2 may need them: support 2's label and the largest value carry
// the mark, support 1's reads 0,0.
TEST(PrintedLineDiagrams, ShearSteelDecidedOnAMinimumSteelOfNoMeaningIsMarked)
{
    const struct {
        const char* name;
        Model model;
        int marks, zeros;
    } cases[] = {
        {"top depth 0,5", clampedSpanUnderUplift(20), 0, 3},
        {"top depth 15,5", clampedSpanUnderUplift(5), 0, 3},
        {"VEd between", clampedSpanUnderAnUpliftBesideSupport1(18), 2, 1},
        {"VEd between beside support 2", clampedSpanUnderAnUpliftBesideSupport2(18), 2, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        PrintedBeam b(k.model, true);
        ASSERT_EQ(b.d.DesignAborted, 0);
        b.m.MinimumReinforcement = false;
        b.m.GraphicValuesOn = 1;
        BeamPrintout p = b.printout();
        PrintShearSteelDiagram(p);
        int marks = 0, zeros = 0;
        for (const RecordedPrimitive& r : b.texts(QString()))
            if (r.kind == RecordedPrimitive::Kind::Text) {
                marks += r.text == QStringLiteral("**)");
                zeros += r.text == QStringLiteral("0,0");
            }
        EXPECT_EQ(marks, k.marks);
        EXPECT_EQ(zeros, k.zeros);
    }
}

// The 6 m span 30/60 cm under g 60 kN/m needs links at both ends. With
// the top steel 54 cm down its lever arm is -1 cm: no point forms links, so
// both support labels and the span's largest value, 0, carry the mark in
// place of 0,0. With the top steel 5 cm down (z 48 cm) the links are formed
// and no label is marked or 0.
TEST(PrintedLineDiagrams, ShearSteelNeededWithoutALeverArmIsMarked)
{
    const struct {
        const char* name;
        double topAxis;
        int marks, zeros;
    } cases[] = {{"no lever arm", 54, 3, 0}, {"lever arm 48 cm", 5, 0, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        PrintedBeam b(spanWithTopSteelAt(k.topAxis), true);
        ASSERT_EQ(b.d.DesignAborted, 0);
        b.m.MinimumReinforcement = false;
        b.m.GraphicValuesOn = 1;
        BeamPrintout p = b.printout();
        PrintShearSteelDiagram(p);
        int marks = 0, zeros = 0;
        for (const RecordedPrimitive& r : b.texts(QString()))
            if (r.kind == RecordedPrimitive::Kind::Text) {
                marks += r.text == QStringLiteral("**)");
                zeros += r.text == QStringLiteral("0,0");
            }
        EXPECT_EQ(marks, k.marks);
        EXPECT_EQ(zeros, k.zeros);
    }
}

// The span 30/60 cm with the top steel 5 cm down (z 48 cm), its links
// taken as 0 at both supports and midspan, each point decided on a VRd,ct
// of no meaning. A sound VRd,ct could need the links at the point's own
// shear there: 2,0 cm²/m marks the three labels (both supports and the
// span's largest value, 0); 0,08 cm²/m falls below 0,1, which the line cuts
// to 0 as its own values, so 0,0 is what a sound design prints too.
TEST(PrintedLineDiagrams, ShearSteelOnAMinimumOfNoMeaningIsMarkedWhereASoundNeedCouldExceedIt)
{
    const struct {
        double bound;
        int marks, zeros;
    } cases[] = {{2.0, 3, 0}, {0.08, 0, 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.bound);
        PrintedBeam b(spanWithTopSteelAt(5), true);
        ASSERT_EQ(b.d.DesignAborted, 0);
        b.m.MinimumReinforcement = false;
        b.m.GraphicValuesOn = 1;
        DesignResults& d = b.d;
        for (auto* a : {&d.ShearSteelLine, &d.ShearSteelShallowBoundLine})
            a->redim(Bounds{1, 3}, Bounds{0, PointCount});
        d.ShearCapacityCtShallowLine.redim(Bounds{1, 3}, Bounds{0, PointCount});
        d.SpanMaxShearSteel(1) = 0;
        d.SpanMaxShearSteelX(1) = 0;
        for (int j : {0, 250, PointCount}) {
            d.ShearCapacityCtShallowLine(1, j) = 1;
            d.ShearSteelShallowBoundLine(1, j) = k.bound;
        }
        BeamPrintout p = b.printout();
        PrintShearSteelDiagram(p);
        int marks = 0, zeros = 0;
        for (const RecordedPrimitive& r : b.texts(QString()))
            if (r.kind == RecordedPrimitive::Kind::Text) {
                marks += r.text == QStringLiteral("**)");
                zeros += r.text == QStringLiteral("0,0");
            }
        EXPECT_EQ(marks, k.marks);
        EXPECT_EQ(zeros, k.zeros);
    }
}

// Mqs labels both lines at the end supports, a zero 3 mm below the axis; the
// Md block only line 1 there without a cantilever, on the axis.
TEST(PrintedLineDiagrams, EndSupportLabels)
{
    for (const bool quasi : {false, true}) {
        SCOPED_TRACE(quasi);
        PrintedBeam b(twoSpans());
        BeamPrintout p = b.printout();
        if (quasi)
            PrintQuasiPermanentMomentDiagram(p);
        else
            PrintDesignMomentDiagram(p);
        std::vector<double> ys;
        for (const RecordedPrimitive& r : b.texts(QStringLiteral("0,00")))
            if (r.p1.x() == 21)
                ys.push_back(r.p1.y());
        const std::vector<double> expected = quasi ? std::vector<double>{74, 74} : std::vector<double>{71};
        EXPECT_EQ(ys, expected);
    }
}

// Two 6 m spans: span 2's largest bottom steel lies at its start, the
// middle support, where the support's own label stands at X(6) + 1 = 20 +
// 160 · 6 / 12 + 1 = 101 mm; the value is printed there once, not twice over
// itself. Span 1's equal largest value at 5,88 m (99,4 mm) only meets it
// and is moved after it.
TEST(PrintedLineDiagrams, SteelLabelsThatMeetArePrintedOnce)
{
    PrintedBeam b(beam({6, 6}, 20, 10, 30, 70));
    b.m.GraphicValuesOn = 1;
    BeamPrintout p = b.printout();
    PrintRequiredSteelDiagram(p);
    const double support = b.d.RequiredSteelLine(1, PointCount, 1);
    ASSERT_GT(support, 0);
    const QString label = platform::formatNumber(support, "0.0");
    ASSERT_EQ(b.d.SpanSteelMaxima(2, 2, 1), 0);
    ASSERT_EQ(platform::formatNumber(b.d.SpanSteelMaxima(2, 1, 1), "0.0"), label);
    ASSERT_EQ(platform::formatNumber(b.d.SpanSteelMaxima(1, 1, 1), "0.0"), label);
    std::vector<RecordedPrimitive> atSupport, near;
    for (const RecordedPrimitive& r : b.texts(label))
        if (r.text == label && r.p1.x() == 101)
            atSupport.push_back(r);
        else if (r.text == label && std::abs(r.p1.x() - 101) < 10)
            near.push_back(r);
    ASSERT_EQ(atSupport.size(), 1u);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_GT(near[0].p1.x(), 101 + 3);
    // No two labels of the diagram print into each other.
    std::vector<RecordedPrimitive> labels;
    for (const RecordedPrimitive& r : b.c.primitives())
        if (r.kind == RecordedPrimitive::Kind::Text && r.font.size <= 8 && r.text.contains(QLatin1Char(',')))
            labels.push_back(r);
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t k = i + 1; k < labels.size(); ++k)
            if (std::abs(labels[i].p1.y() - labels[k].p1.y()) < 2.5) {
                EXPECT_GT(std::abs(labels[i].p1.x() - labels[k].p1.x()), 3) << qPrintable(labels[i].text) << " / "
                                                                          << qPrintable(labels[k].text);
            }
}

// The largest bottom steel of span 1, 5,5 at 5,9 m, labelled at
// X(5,9) + 1 = 20 + 160 · 5,9 / 12 + 1 = 99,67 mm, meets the equal label of
// the middle support at 101 mm without standing on it: it is moved after
// that one, not dropped.
TEST(PrintedLineDiagrams, AnEqualLabelNearbyIsMovedNotDropped)
{
    PrintedBeam b(twoSpans());
    b.m.GraphicValuesOn = 1;
    auto& d = b.d;
    d.RequiredSteelLine(1, PointCount, 1) = 5.5;
    d.SpanSteelMaxima(1, 1, 1) = 5.5;
    d.SpanSteelMaxima(1, 2, 1) = 5.9;
    BeamPrintout p = b.printout();
    PrintRequiredSteelDiagram(p);
    std::vector<RecordedPrimitive> labels;
    for (const RecordedPrimitive& r : b.texts(QStringLiteral("5,5")))
        if (r.text == QStringLiteral("5,5"))
            labels.push_back(r);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_DOUBLE_EQ(labels[0].p1.x(), 101);
    EXPECT_EQ(labels[1].p1.y(), labels[0].p1.y());
    EXPECT_GT(labels[1].p1.x(), 101 + 3);
}

// A single 7 m span, 30/70, g 30, q 15 kN/m: the asv line's largest value of
// the span lies at the left support, whose own label stands at X(0) + 1 =
// 21 mm, the span's at X(0) - 3 = 17 mm. No two labels of one diagram on
// one text line come closer than 1 mm, so a reader never reads two values
// as one ("2,32,3").
TEST(PrintedLineDiagrams, SteelLabelsKeepAGap)
{
    for (bool shear : {true, false}) {
        PrintedBeam b(beam({7}, 30, 15, 30, 70));
        b.m.GraphicValuesOn = 1;
        BeamPrintout p = b.printout();
        if (shear)
            PrintShearSteelDiagram(p);
        else
            PrintRequiredSteelDiagram(p);
        struct Label {
            double x, y, width, height;
            QString text;
        };
        std::vector<Label> labels;
        for (const RecordedPrimitive& r : b.c.primitives())
            if (r.kind == RecordedPrimitive::Kind::Text && r.font.size <= 8 && r.text.contains(QLatin1Char(','))) {
                b.c.setFont(r.font);
                labels.push_back({r.p1.x(), r.p1.y(), b.c.TextWidth(r.text), b.c.TextHeight(r.text), r.text});
            }
        ASSERT_GE(labels.size(), 3u);
        if (shear) {
            const double atSupport = b.d.ShearSteelLine(1, 0);
            ASSERT_GT(atSupport, 0);
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const Label& l) {
                return l.x == 21 && l.text == platform::formatNumber(atSupport, "0.0");
            }));
        }
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t k = i + 1; k < labels.size(); ++k) {
                const Label &a = labels[i], &c = labels[k];
                if (std::abs(a.y - c.y) >= std::min(a.height, c.height))
                    continue;
                const double gap = std::max(c.x - (a.x + a.width), a.x - (c.x + c.width));
                EXPECT_GE(gap, 1) << (shear ? "asv " : "As ") << qPrintable(a.text) << " at " << a.x << " / "
                                  << qPrintable(c.text) << " at " << c.x;
            }
    }
}
