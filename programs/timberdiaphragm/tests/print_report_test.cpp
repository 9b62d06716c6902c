// The printout of a calculated diaphragm: its chapters over the values of
// the calculation, the page frame and counter, and the print dialog.

#include "programs/timberdiaphragm/app/calculation.h"
#include "programs/timberdiaphragm/print/print_dialog.h"
#include "programs/timberdiaphragm/print/report.h"
#include "programs/timberdiaphragm/print/result_view.h"
#include "families/timber/core/fastener_dispatch.h"
#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "common/core/settings_files.h"
#include "common/testing/print_dialog_steps.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/value_box.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

void setWall(Model& m, int i, float xa, float ya, float xe, float ye)
{
    m.WallTable(i, 1) = xa;
    m.WallTable(i, 2) = ya;
    m.WallTable(i, 3) = xe;
    m.WallTable(i, 4) = ye;
}

class Report : public DiaphragmWindow, protected common::test::PrintDialogSteps<Form6> {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        DiaphragmWindow::TearDown();
    }

    // bx 6, by 10, walls along x at y 0 and 10 and along y at x 0 and 6,
    // wind 2 + 1 kN/m in x; OSB/3 15 mm, ribs 100/200 at 625.
    void position(double yLowerWall = 0, double yUpperWall = 10)
    {
        Model& m = state.model;
        form->Textbox1[0]->setValue(6);
        form->Textbox1[1]->setValue(10);
        m.WallCount = 4;
        setWall(m, 1, 0, float(yLowerWall), 6, float(yLowerWall));
        setWall(m, 2, 0, float(yUpperWall), 6, float(yUpperWall));
        setWall(m, 3, 0, 0, 0, 10);
        setWall(m, 4, 6, 0, 6, 10);
        m.WindPressureX = common::Cell(2.0);
        m.WindSuctionX = common::Cell(1.0);
        m.FreePanelEdges = common::Cell(false);
        m.EffectiveHeightOption = 2;
        state.suite.project.PositionNumber = common::Cell(QStringLiteral("D 1"));
    }

    void calculate()
    {
        form->Zuweisen();
        CheckConstructionRules(state);
        ASSERT_EQ(state.MessageCount, 0) << state.MessageList(1).toStdString();
        ASSERT_TRUE(RunCalculation(state));
    }

    // The checks with the values worked by hand: Rd 600 N at av 50 mm,
    // OSB/3 at kmod 0.9, C24; g 0.5 and q 2.0 on OSB/3 22 mm for the
    // bending of the sheathing.
    void handChecks(bool withAreaLoads)
    {
        Model& m = state.model;
        if (withAreaLoads) {
            m.AreaLoadG = common::Cell(0.5);
            m.AreaLoadQ = 2.0f;
        }
        m.FastenerSpacing1 = 50;
        state.Fasteners.results[0].FastenerRd = 600;
        CheckInput in;
        in.actions.DiaphragmLength = 6;
        in.actions.DiaphragmHeight = 10;
        in.actions.LayingDirection = 1;
        in.actions.EffectiveHeightOption = 2;
        in.actions.x = {2, 2, 0, false, 22.5, 56.25, 2};
        const double fvd = 0.9 * 6.8 / 1.3, fcd = 0.9 * 15.4 / 1.3;
        in.capacities.SingleSheathing = true;
        in.capacities.RibSpacing = 625;
        in.capacities.layers[0] = {600, 50, false, 15, fvd, fcd};
        in.EdgeRibArea = 200;
        in.EdgeRibSectionModulusY = 200.0 * 200 * 100 / 6000;
        in.RibFc0d = 0.9 * 21 / 1.3;
        in.RibFt0d = 0.9 * 14 / 1.3;
        in.RibFmd = 0.9 * 24 / 1.3;
        in.AreaLoadG = m.AreaLoadG.num();
        in.AreaLoadQ = m.AreaLoadQ;
        in.Sheathing1PanelWidth = 1250;
        in.SheathingSectionModulus = 2.2 * 2.2 * 100 / 6;
        in.Sheathing1Fmd = 0.9 * 7.4 / 1.3;
        CalcShearCapacity0(in.capacities, state.Checks.capacities);
        CalcShearCapacity90(in.capacities, state.Checks.capacities);
        RunDesignChecks(in, state.Checks);
        EvaluateCheckResults(in, state.Checks);
        state.AllChecksPassed = state.Checks.AllChecksPassed;
    }

    void pageNumbers(int first, int sub = 0, const QString& index = QString())
    {
        state.suite.print.PrintPageNumbers = -1;
        state.suite.print.FirstPageNumber = std::int16_t(first);
        state.suite.header.PageSubNumberStart = std::int16_t(sub);
        state.suite.print.PageNumberIndex = index;
    }

    static double yOf(const platform::RecordingCanvas& page, const QString& text)
    {
        const platform::RecordedPrimitive* p = page.findText(text);
        return p ? p->p1.y() : -1;
    }

    Form6* openDialog() { return openPrintDialog(state, form.get()); }

    static QString pdfText(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QByteArray counter() const { return readAll(file(common::kPageCounterFile)).trimmed(); }
};

} // namespace

// The hand-checked position, on the recording canvas as drawn and read
// back from the PDF (whose text extraction folds double blanks).
TEST_F(Report, HandCheckedPositionIntoPdf)
{
    position();
    calculate();
    handChecks(true);
    state.suite.header.PrintProgramName = true;
    const QStringList expected = {
        QStringLiteral("Position: D 1  "),
        QStringLiteral("Bemessung von Deckenscheiben nach DIN 1052 (2008)"),
        QStringLiteral("Abstand der Rippen ar = 0,625 m"),
        QStringLiteral("b/h = 10,0/20,0 cm"),
        QStringLiteral("A = 200,000 cm²"),
        QStringLiteral("Wy = 666,667 cm³"), // 20² x 10 / 6
        // 600 / 50; 0.9 x 6.8 / 1.3 x 15; the same x 35 x 15 / 625
        QStringLiteral("fv,0,d,1 = min[12,000; 23,303; 19,575] (Beplankung 1)"),
        // 1.5 x 3 kN/m x 10 m / 2 = 22.5 kN over h,eff = min(by, bx) = 6 m
        QStringLiteral("Wind in x-Richtung: sv,0,d = 3,750 N/mm  (Vd = 22,500 kN / h,eff = 6,000 m)"),
        QStringLiteral("|Nd,Gurte| = 9,375 kN"), // 56.25 kNm / 6 m
        // 3.675 kN/m² x 0.625² / 8; over 22² / 6 mm³/mm; over 0.9 x 7.4 / 1.3
        QStringLiteral("|max.My,d| = 0,179 kNm"),
        QStringLiteral("|max.Sigma,M,d| = 2,225 N/mm²"),
        QStringLiteral("Ausnutzung Biegung = 0,434 <= 1,00"),
        QStringLiteral("--> Alle Nachweise werden erfüllt!"),
        QStringLiteral("Plankora 2.0 - DIN 1052 (2008)"),
    };
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    DiaphragmReport r(page, state);
    int sweeps = 0, headers = 0;
    r.onHeader = [&](int stepCount) {
        ++headers;
        sweeps += stepCount <= 1 ? 1 : 0;
    };
    RunDiaphragmReport(r);
    // The progress bar runs at the first page header only.
    EXPECT_EQ(sweeps, 1);
    EXPECT_GT(headers, 2);
    EXPECT_EQ(page.documentsEnded(), 1);
    const QStringList drawn = page.texts();
    for (const QString& s : expected)
        EXPECT_TRUE(drawn.contains(s)) << s.toStdString();

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("scheibe.pdf"));
    Form6* d = openDialog();
    d->Check2->setChecked(true);
    d->Check4->setChecked(true);
    answerSetup(true, pdf);
    d->Command1_Click();
    settle();
    EXPECT_TRUE(dialog.isNull());
    const QString text = pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("7. Randbedingungen")));
    for (const QString& s : expected)
        EXPECT_TRUE(text.contains(s.simplified())) << s.toStdString();
}

// The road from the main window's print button into a PDF.
TEST_F(Report, PrintButtonPrintsTheCalculation)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    position();
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    writeAll(file(common::kPageCounterFile), "4\r\n");
    form->ComErgDruck_Click();
    auto* d = dynamic_cast<Form6*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("   Drucken "));
    EXPECT_FALSE(d->movable());
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(d->Textbox1->value(), 5);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("position.pdf"));
    answerSetup(true, pdf);
    d->Command1_Click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    const QString text = pdfText(pdf);
    for (const char* s : {"Seite 5", "1.2 Wände", "Vd = 22,500 kN", "4.6 horizontale Wandlasten", "5. Nachweise",
                          "6. Zusammenfassung"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    const int pages = int(text.count(QChar(u'\f')));
    EXPECT_GE(pages, 2);
    EXPECT_EQ(counter(), QByteArray::number(4 + pages));
}

// Title, remarks and the first chapter heading on the first page.
TEST_F(Report, OpeningPlacesRemarksAboveTheSystem)
{
    position();
    calculate();
    struct Case {
        bool remarks;
        int lines;
        double system;
    };
    for (const Case& k : {Case{false, 3, 45}, Case{true, 0, 50}, Case{true, 3, 65}}) {
        for (int i = 1; i <= 3; ++i)
            state.model.PreliminaryRemarkLines(i) = i <= k.lines ? QStringLiteral("Vorbemerkung %1").arg(i) : QString();
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.opt.PrintRemarksOption = k.remarks;
        r.opt.PrintSystemGraphicOption = false;
        PrintOpeningAndSystem(r);
        SCOPED_TRACE(k.system);
        EXPECT_EQ(yOf(page, QStringLiteral("Bemessung von Deckenscheiben")), 34);
        EXPECT_EQ(yOf(page, QStringLiteral("1. System")), k.system);
        if (k.remarks && k.lines == 3) {
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(yOf(page, QStringLiteral("Vorbemerkung %1").arg(i)), 40 + 5 * i);
        }
        // Without the graphic 1.1 follows 6 mm below the chapter heading.
        EXPECT_EQ(yOf(page, QStringLiteral("1.1 Abmessungen")), k.system + 6);
    }
}

// A long wall list continues on a new page under its own title, and the
// last row never opens a page of its own.
TEST_F(Report, WallListContinuesOnANewPage)
{
    position();
    calculate();
    Model& m = state.model;
    // Rows as the table lays them out from y 120: the first row whose text
    // reaches 260 mm is the last on the page.
    platform::RecordingCanvas probe = platform::RecordingCanvas::printerPage();
    probe.setScaleMode(platform::vbMillimeters);
    probe.setFontName(QStringLiteral("Arial"));
    probe.setFontSize(10);
    const double lala = probe.TextHeight(QStringLiteral("lala"));
    const double T = 120 + 6 + 2 + lala + 1;
    int fit = 0;
    while (T + fit * (lala + 2) + 1 < 260)
        ++fit;
    for (const int walls : {fit + 2, fit + 1}) {
        m.WallCount = std::int16_t(walls);
        for (int i = 5; i <= walls; ++i)
            setWall(m, i, 0, 0.1f * float(i), 1, 0.1f * float(i));
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.PrintY = 120;
        PrintWalls(r);
        SCOPED_TRACE(walls);
        const platform::RecordedPrimitive* cont = page.findText(QStringLiteral("Fortsetzung Wanddaten:"));
        const platform::RecordedPrimitive* last = nullptr;
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Text && p.p1.x() == 21 && p.text == QString::number(walls))
                last = &p;
        ASSERT_NE(last, nullptr);
        if (walls == fit + 2) {
            ASSERT_NE(cont, nullptr);
            EXPECT_EQ(cont->page, 2);
            EXPECT_EQ(cont->p1, QPointF(20, 30));
            EXPECT_EQ(last->page, 2);
            EXPECT_EQ(last->p1.y(), 41);
        } else {
            EXPECT_EQ(cont, nullptr);
            EXPECT_EQ(last->page, 1);
            EXPECT_GE(last->p1.y(), 260);
            // The room test for 1.3 then opens the next page.
            EXPECT_EQ(r.PrintY, 30);
        }
    }
}

TEST_F(Report, FastenerBlockOfPlainNails)
{
    position();
    calculate();
    Model& m = state.model;
    m.FastenerType1 = 1;
    m.NailSize1 = 12; // "3,4x90"
    m.HeadDiameter1 = 7.7;
    m.FastenerSpacing1 = 100;
    m.FastenerTensileStrength1 = 600;
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    DiaphragmReport r(page, state);
    r.PrintY = r.PageBreakY = 100;
    PrintFasteners(r);
    const QStringList expected = {QStringLiteral("1.5 Verbindungsmittel VM"),
                                  QStringLiteral("1.5.1 für Beplankung 1"),
                                  QStringLiteral("VM = Nägel 3,4x90"),
                                  QStringLiteral("Abstand av = 100 mm"),
                                  QStringLiteral("Kopfdurchmesser dk = 7,7 mm"),
                                  QStringLiteral("Zugfestigkeit fuk = 600,0 N/mm²"),
                                  QStringLiteral("VM wird nicht vorgebohrt"),
                                  QStringLiteral("VM wird bündig eingeschlagen / eingeschraubt und nicht versenkt")};
    EXPECT_EQ(page.texts(), expected);
    EXPECT_EQ(yOf(page, QStringLiteral("VM = ")), 111);
    EXPECT_EQ(r.PrintY, 131);
}

// Two load graphics of 90 x 61 mm side by side.
TEST_F(Report, LoadGraphicsSideBySide)
{
    position();
    state.model.WindPressureY = common::Cell(1.0);
    calculate();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    DiaphragmReport r(page, state);
    r.PrintY = r.PageBreakY = 40;
    PrintLoads(r);
    QList<QRectF> pictures;
    for (const platform::RecordedPrimitive& p : page.primitives())
        if (p.kind == Kind::Picture)
            pictures << QRectF(p.p1, p.p2);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0].left(), 20);
    EXPECT_EQ(pictures[1].left(), 110);
    for (const QRectF& p : pictures) {
        EXPECT_NEAR(p.width(), 90, 1e-9);
        EXPECT_NEAR(p.height(), 61, 1e-9);
        EXPECT_EQ(p.top(), pictures[0].top());
    }
}

// The ribs' service class is printed as it stands, a text too.
TEST_F(Report, RibServiceClassPrintedAsItStands)
{
    position();
    calculate();
    for (const auto& [cell, text] : {std::pair{common::Cell(QStringLiteral("abc")), "abc"},
                                     std::pair{common::Cell(40000), "40000"}}) {
        state.model.RibServiceClass = cell;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.PrintY = r.PageBreakY = 40;
        PrintRibs(r);
        EXPECT_TRUE(page.texts().contains(QStringLiteral("Nutzungsklasse für Rippen: NKL ") + QLatin1String(text)))
            << text;
    }
}

// The site block names the terrain category, not the snow zone.
TEST_F(Report, TerrainLineReadsTheTerrainCategory)
{
    position();
    calculate();
    Model& m = state.model;
    m.AutomaticWindLoads = true;
    m.TerrainCategory = common::Cell(2);
    struct Case {
        int zone;
        float z;
        const char* text;
    };
    for (const Case& k : {Case{1, 30, "- Gelände-Kategorie = Mischprofil Geländekategorie I und II (küstennahe Gebiete "
                                      "und Inseln der Ostsee)"},
                          Case{1, 25, "- Gelände-Kategorie = nicht erforderlich, da vereinfachtes Verfahren!"},
                          Case{8, 12, "- Gelände-Kategorie = Mischprofil Geländekategorie I und II (küstennahe Gebiete "
                                      "und Inseln der Ostsee)"}}) {
        m.WindZone = common::Cell(k.zone);
        m.ReferenceHeight = k.z;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.opt.PrintLoadGraphicsOption = false;
        r.PrintY = r.PageBreakY = 40;
        PrintLoads(r);
        EXPECT_TRUE(page.texts().contains(QString::fromUtf8(k.text))) << k.zone << " " << k.z;
    }
}

// Offset moments by hand: the walls' centroid against the load's centroid
// at by / 2 = 5, times the whole load 3 kN/m x 10 m.
TEST_F(Report, OffsetMomentFromWallAndLoadCentroids)
{
    struct Case {
        double upperWall;
        const char* text;
    };
    for (const Case& k : {Case{8, "Wind in x-Richtung: M,k = 30,00 kNm (e = 1,000 m)"},
                          Case{10, "Wind in x-Richtung: M,k = 0,00 kNm (e = 0,000 m)"}}) {
        position(0, k.upperWall);
        calculate();
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.PrintY = r.PageBreakY = 40;
        PrintOffsetMomentsAndWallLoads(r);
        EXPECT_TRUE(page.texts().contains(QString::fromUtf8(k.text))) << k.upperWall;
    }
}

// The verdict suffixes of chapter 5 compare the utilization with 1; a
// failing value is rounded to its digits but never shows as the limit. The
// shear lines show the figure stored to four decimals and take the verdict
// from sv,0,d / fv,0,d itself: 1,00004 stands as 1,0000 and fails.
TEST_F(Report, CheckLinesCarryTheirVerdicts)
{
    position();
    calculate();
    handChecks(false);
    // fv,0,d = min(Rd / av = 600 / 50; ...) = 12 N/mm.
    ASSERT_DOUBLE_EQ(state.Checks.capacities.ShearCapacity0, 12);
    struct Case {
        double shear0;  // sv,0,d / fv,0,d
        double figure0; // as stored, to four decimals
        float chordTension;
        double sv90;
        const char* shearLine;
        const char* tensionLine;
    };
    for (const Case& k : {
             Case{1.004, 1.004, 1.0004f, 3,
                  "Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = 1,00 > 1,00 !!!",
                  "Ausnutzung Zug und Biegung = 1,000 > 1,00!!!"},
             Case{1.0, 1.0, 1.0f, 0, "Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = 1,00 <= 1,00 ",
                  "Ausnutzung Zug und Biegung = 1,000 <= 1,00"},
             Case{1.00004, 1.0, 1.0f, 0,
                  "Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = 1,00 > 1,00 !!!",
                  "Ausnutzung Zug und Biegung = 1,000 <= 1,00"},
             Case{1.2349, 1.2349, 1.2349f, 0,
                  "Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = 1,23 > 1,00 !!!",
                  "Ausnutzung Zug und Biegung = 1,235 > 1,00!!!"},
             // Kept in single precision, 0,0605 still rounds as 0,0605: 0,061.
             Case{0.2662, 0.2662, 0.0605f, 0,
                  "Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = 0,27 <= 1,00 ",
                  "Ausnutzung Zug und Biegung = 0,061 <= 1,00"},
         }) {
        state.Checks.actions.x.ShearFlow0 = 12 * k.shear0;
        state.Checks.x.Shear0 = k.figure0;
        state.Checks.x.ChordTension = k.chordTension;
        state.Checks.actions.x.ShearFlow90 = k.sv90;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.PrintY = r.PageBreakY = 40;
        PrintChecks(r);
        const QStringList texts = page.texts();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(k.shearLine))) << k.shear0;
        EXPECT_TRUE(texts.contains(QString::fromUtf8(k.tensionLine))) << k.shear0;
        EXPECT_EQ(texts.contains(QStringLiteral("Ausnutzung Druckbeanspr. senkrecht zu Rändern: Nachweis nicht erforderlich")),
                  k.sv90 == 0);
        EXPECT_TRUE(texts.contains(QStringLiteral("Wind in y-Richtung: nicht vorhanden")));
    }
}

// Page marks and the page counter of a job of several pages.
TEST_F(Report, PageMarksAndCounter)
{
    struct Case {
        int first, sub;
        const char* index;
        int pages;
        const char* lastMark;
        const char* counter; // none: the file stays as it was
    };
    for (const Case& k : {Case{12, 0, "", 3, "Seite 14", "14"}, Case{12, 1, "", 3, "Seite 12.3", nullptr},
                          Case{12, 0, "a", 3, "Seite 14a", "14"}, Case{5, 0, "", 4, "Seite 8", "8"}}) {
        writeAll(file(common::kPageCounterFile), "1\r\n");
        pageNumbers(k.first, k.sub, QString::fromUtf8(k.index));
        state.suite.header.PrintProgramName = true;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.PrintPageHeader();
        for (int p = 2; p <= k.pages; ++p)
            r.newPage();
        r.PrintPageFooter();
        SCOPED_TRACE(k.lastMark);
        EXPECT_TRUE(page.texts(k.pages).contains(QString::fromUtf8(k.lastMark)));
        EXPECT_TRUE(page.texts(1).contains(QStringLiteral("Plankora 2.0 - DIN 1052 (2008)")));
        EXPECT_EQ(counter(), QByteArray(k.counter ? k.counter : "1"));
    }
}

// Chapter 7 stays on the page from 89 mm and moves to a new one from 90;
// either way each page carries its header once.
TEST_F(Report, BoundaryConditionsFitOnePage)
{
    state.suite.header.PrintProgramName = true;
    const QString programLine = QStringLiteral("Plankora 2.0 - DIN 1052 (2008)");
    for (const double y : {89.0, 90.0}) {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        // The page the earlier chapters left, with its header.
        r.PrintPageHeader();
        r.PrintY = r.PageBreakY = y;
        PrintBoundaryConditions(r);
        SCOPED_TRACE(y);
        EXPECT_EQ(page.Page(), y < 90 ? 1 : 2);
        for (int p = 1; p <= page.Page(); ++p)
            EXPECT_EQ(page.texts(p).count(programLine), 1) << "page " << p;
        const platform::RecordedPrimitive* h = page.findText(QStringLiteral("7. Randbedingungen"));
        ASSERT_NE(h, nullptr);
        const platform::RecordedPrimitive* last = page.findText(QStringLiteral("genauere Werte ermittelt."));
        ASSERT_NE(last, nullptr);
        if (y < 90) {
            EXPECT_EQ(h->page, 1);
            EXPECT_EQ(h->p1.y(), 89);
            EXPECT_EQ(last->p1.y(), 267);
        } else {
            EXPECT_EQ(h->page, 2);
            EXPECT_EQ(h->p1.y(), 30);
            EXPECT_EQ(last->p1.y(), 208);
            EXPECT_EQ(r.PrintY, 215);
        }
    }
}

// The last remark line never opens a page; lines after a break start at 31.
TEST_F(Report, RemarksBreakAt264)
{
    Model& m = state.model;
    m.RemarkLineCount = 2;
    m.RemarkLines(1) = QStringLiteral("erste");
    m.RemarkLines(2) = QStringLiteral("zweite");
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    DiaphragmReport r(page, state);
    r.PrintY = r.PageBreakY = 270;
    PrintRemarks(r);
    const platform::RecordedPrimitive* first = page.findText(QStringLiteral("erste"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->page, 2);
    EXPECT_EQ(first->p1.y(), 31);
    EXPECT_EQ(first->font.name, QStringLiteral("Courier New"));
}

// Only a cancelled set-up names the dialog " Drucken" again; without a
// printer nothing prints, the message says so and the run's caption stays.
TEST_F(Report, CaptionAfterACancelledSetUpOrNoPrinter)
{
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "no printer");
        platform::Printer::instance().reset();
        Form6* d = openDialog();
        if (cancelled) {
            answerSetup(false);
        } else {
            answerSetupWithoutPrinter();
            messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                                   QStringLiteral("Drucken"));
        }
        d->Command1_Click();
        EXPECT_EQ(messages.pending(), 0);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_EQ(d->windowTitle(), cancelled ? QStringLiteral(" Drucken") : QStringLiteral("    Ausdruck erfolgt...."));
        EXPECT_TRUE(d->Command1->isEnabled());
        EXPECT_TRUE(d->Command2->isEnabled());
        d->Command2->click();
        settle();
        EXPECT_TRUE(dialog.isNull());
    }
}

TEST_F(Report, DialogOpensAfterTheCounterAndCancelPrintsNothing)
{
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    writeAll(file(common::kPageCounterFile), "12\r\n");
    Form6* d = openDialog();
    EXPECT_EQ(d->Textbox1->value(), 13);
    EXPECT_TRUE(d->Check12->isChecked());
    // Nothing filled: "Bemerkungen" is off and cannot be ticked.
    EXPECT_FALSE(d->Check1_8->isChecked());
    EXPECT_FALSE(d->Check1_8->isEnabled());
    EXPECT_TRUE(d->Check3->isChecked());
    EXPECT_FALSE(d->Check4->isChecked());

    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    answerSetup(false);
    d->Command1_Click();
    EXPECT_EQ(setups, 1);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Drucken"));
    EXPECT_TRUE(page.primitives().isEmpty());
    EXPECT_EQ(state.suite.print.FirstPageNumber, 13);
    // Unticked page numbers clear the numbering whatever the boxes show.
    d->Textbox100->setValue(2);
    d->Text200->setText(QStringLiteral("b"));
    d->Check12->setChecked(false);
    d->Command1_Click();
    EXPECT_TRUE(page.primitives().isEmpty());
    EXPECT_FALSE(state.PrintPageNumbers);
    EXPECT_EQ(state.suite.print.FirstPageNumber, 0);
    EXPECT_EQ(state.suite.header.PageSubNumberStart, 0);
    EXPECT_TRUE(state.suite.print.PageNumberIndex.isEmpty());
    d->Command2_Click();
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(form->isEnabled());

    // Without the header's default the page numbers start unticked, and a
    // remark line alone offers "Bemerkungen".
    state.PrintPageNumbers = true;
    state.suite.header.PrintPageNumbersByDefault = common::Cell(false);
    state.model.RemarkLineCount = 1;
    d = openDialog();
    EXPECT_FALSE(d->Check12->isChecked());
    EXPECT_FALSE(d->Textbox1->inputenabled());
    EXPECT_FALSE(d->Textbox100->inputenabled());
    EXPECT_FALSE(d->Text200->isEnabled());
    EXPECT_TRUE(d->Check1_8->isChecked());
    EXPECT_TRUE(d->Check1_8->isEnabled());
    d->Command2_Click();
    settle();
}

// The page-number group: "Seitenzahl drucken" in Arial 9 bold, the start
// page, suffix and index boxes in MS Sans Serif 8.25 bold.
TEST_F(Report, PageNumberControlsTakeTheirFonts)
{
    Form6* d = openDialog();
    const struct {
        const char* name;
        QWidget* control;
        const char* family;
        double size;
    } cases[] = {
        {"Check12", d->Check12, "Arial", 9},
        {"Textbox1", d->Textbox1, "MS Sans Serif", 8.25},
        {"Textbox100", d->Textbox100, "MS Sans Serif", 8.25},
        {"Text200", d->Text200, "MS Sans Serif", 8.25},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control->font().family(), QString::fromLatin1(c.family)) << c.name;
        EXPECT_EQ(c.control->font().pointSizeF(), c.size) << c.name;
        EXPECT_TRUE(c.control->font().bold()) << c.name;
    }
    d->Command2_Click();
    settle();
}

// A header default switches its box off at opening only when it is False or
// not set: -1 or 1, as "Bset.dat" may hold it, leaves the box on.
TEST_F(Report, DefaultsSwitchBoxesOffOnlyWhenFalseOrUnset)
{
    const std::pair<common::Cell, bool> cases[] = {
        {common::Cell(), false}, {common::Cell(false), false}, {common::Cell(true), true},
        {common::Cell(-1), true}, {common::Cell(1), true},
    };
    for (const auto& [flag, on] : cases) {
        state.PrintPageNumbers = true;
        state.suite.header.PrintPageNumbersByDefault = flag;
        state.suite.header.PrintSystemPicturesByDefault = flag;
        Form6* d = openDialog();
        EXPECT_EQ(d->Check12->isChecked(), on) << flag.str().toStdString();
        EXPECT_EQ(d->Textbox1->inputenabled(), on) << flag.str().toStdString();
        EXPECT_EQ(d->Check2->isChecked(), on) << flag.str().toStdString();
        d->Command2_Click();
        settle();
    }
}

// The page boxes hold whatever number was entered; OK takes them into the
// 16-bit page values rounding halves to the even number (12.5 to 12, 3.5 to 4).
TEST_F(Report, PageValuesRoundHalvesToEven)
{
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    Form6* d = openDialog();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    d->Textbox1->setValue(12.5);
    d->Textbox100->setValue(3.5);
    answerSetup(false);
    d->Command1_Click();
    EXPECT_EQ(state.suite.print.FirstPageNumber, 12);
    EXPECT_EQ(state.suite.header.PageSubNumberStart, 4);
    d->Command2_Click();
    settle();
}

// A page counter below 0 proposes a start page below 1; OK takes it as
// proposed, so the pages count on from there.
TEST_F(Report, StartPageBelowOneFromTheCounterPrintsAsProposed)
{
    position();
    calculate();
    handChecks(false);
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    writeAll(file(common::kPageCounterFile), "-5\r\n");
    Form6* d = openDialog();
    ASSERT_TRUE(d->Check12->isChecked());
    EXPECT_EQ(d->Textbox1->value(), -4);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    answerSetup(true);
    d->Command1_Click();
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(state.suite.print.FirstPageNumber, -4);
    EXPECT_TRUE(page.texts(1).contains(QStringLiteral("Seite -4")));
    EXPECT_TRUE(page.texts(2).contains(QStringLiteral("Seite -3")));
    // The counter holds the last page: -4 + pages - 1.
    const int pages = page.primitives().back().page;
    EXPECT_EQ(counter(), QByteArray::number(-4 + pages - 1));
}

// A counter at the top of 16 bits proposes the page after it, 32768, which
// is no page value: OK refuses it before the printer is chosen.
TEST_F(Report, ACounterAtTheTopProposesThePageAfterItAndOkRefusesIt)
{
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    writeAll(file(common::kPageCounterFile), "32767\r\n");
    Form6* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Textbox1->value(), 32768);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    answerSetup(true);
    messages.expectExactly(
        QStringLiteral("Die Startseite muss zwischen 1 und 32767 liegen, das Suffix darf höchstens 32767 betragen !"),
        QStringLiteral("Hinweis"));
    d->Command1_Click();
    settle();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(setups, 0);
    EXPECT_TRUE(page.primitives().isEmpty());
    ASSERT_FALSE(dialog.isNull());
    // The refusal ends the run after its caption, as a failing statement does.
    EXPECT_EQ(d->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
    d->Command2_Click();
    settle();
    EXPECT_TRUE(dialog.isNull());
}

// Page numbers stay in 16 bits: the start box takes no more than 32767. A
// counter that cannot be written (a folder in its place, named once), or a
// page past 16 bits, lets the page breaks go on but ends the run at the last
// footer: named, the document left open for "Druck stoppen".
TEST_F(Report, CounterThatCannotBeWrittenEndsTheRunAtTheLastFooter)
{
    position();
    calculate();
    handChecks(false);
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "16 bits");
        QFile::remove(file(common::kPageCounterFile));
        if (folder)
            ASSERT_TRUE(QDir().mkpath(file(common::kPageCounterFile)));
        else
            writeAll(file(common::kPageCounterFile), "32766\r\n");
        // A counter that cannot be opened reads as a missing one, without a word.
        Form6* d = openDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Textbox1->value(), folder ? 1 : 32767);
        EXPECT_EQ(d->Textbox1->maxvalue(), 32767);
        EXPECT_EQ(d->Textbox100->maxvalue(), 32767);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        d->target = &page;
        answerSetup(true);
        if (folder)
            messages.expectExactly(kPageCounterFailed, QStringLiteral(" Hinweis"));
        messages.expectExactly(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"), QStringLiteral("Drucken"));
        d->Command1_Click();
        settle();
        EXPECT_EQ(messages.pending(), 0);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_EQ(page.documentsEnded(), 0);
        // Every page printed: the breaks went on past the failed footers.
        EXPECT_GE(page.primitives().back().page, 2);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
        EXPECT_TRUE(d->Command1->isEnabled());
        EXPECT_TRUE(d->Command2->isEnabled());
        ASSERT_TRUE(d->Command3->isEnabled());
        // Page 1 is 32767 and kept; page 2 (32768) leaves 16 bits and the
        // counter keeps page 1.
        if (!folder) {
            EXPECT_EQ(counter(), "32767");
        }
        d->Command3->click();
        EXPECT_EQ(page.documentsKilled(), 1);
        d->Command2->click();
        settle();
        EXPECT_TRUE(dialog.isNull());
        QDir().rmdir(file(common::kPageCounterFile));
    }

    // The last page of a job that starts at 32767 is beyond the counter: it
    // is not written, without a word of its own, the counter keeps page 1
    // (32767, closed at the first break) and the footer tells its caller.
    pageNumbers(32767);
    QFile counter(file(common::kPageCounterFile));
    ASSERT_TRUE(counter.open(QIODevice::WriteOnly));
    counter.write("14\r\n");
    counter.close();
    platform::RecordingCanvas more = platform::RecordingCanvas::printerPage();
    DiaphragmReport r(more, state);
    r.PrintPageHeader();
    r.newPage();
    r.newPage();
    EXPECT_FALSE(r.PrintPageFooter());
    EXPECT_FALSE(r.counterFailed());
    EXPECT_EQ(common::SettingsFiles::readLastPageNumber(), 32767);
    EXPECT_TRUE(more.texts(1).contains(QStringLiteral("Seite 32767")));
    EXPECT_FALSE(more.texts(2).join(QString()).contains(QStringLiteral("Seite")));
}

// Two sheathings: the blocks of layer 2, the 80 % notes of the weaker layer
// by direction and the reduction note of the simplified method.
TEST_F(Report, SecondSheathingAndItsNotes)
{
    position();
    calculate();
    Model& m = state.model;
    m.SingleSheathing = false;
    m.FastenerType1 = 2;
    m.FastenerType2 = 3;
    m.FastenerLength1 = m.FastenerLength2 = 50;
    m.FastenerMethod = 1;
    state.Fasteners.results[0].SheathingThicknessRatio = 0.8;
    state.Fasteners.results[0].PenetrationDepthRatio = 1;
    state.Fasteners.results[1].SheathingThicknessRatio = 1;
    state.Fasteners.results[1].PenetrationDepthRatio = 1;
    ShearCapacityValues& v = state.Checks.capacities;
    v.SheathingShearCapacity0 = {4.0, 5.0};
    v.SheathingShearCapacity90 = {6.0, 3.0};
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    DiaphragmReport r(page, state);
    r.PrintY = r.PageBreakY = 30;
    PrintSheathing(r);
    PrintFasteners(r);
    r.PrintY = r.PageBreakY = 30;
    PrintCapacities(r);
    const QStringList t = page.texts();
    const QString weaker1 = QStringLiteral("-> Wird nur zu 80% angesetzt, da Beplankung 1 weniger tragfähig als Beplankung 2!");
    const QString weaker2 = QStringLiteral("-> Wird nur zu 80% angesetzt, da Beplankung 2 weniger tragfähig als Beplankung 1!");
    EXPECT_TRUE(t.contains(QStringLiteral("Die Deckenscheibe ist zweiseitig beplankt!")));
    EXPECT_TRUE(t.contains(QStringLiteral("1.4.2 Beplankung 2 (unten)")));
    EXPECT_TRUE(t.contains(QStringLiteral("1.5.2 für Beplankung 2")));
    EXPECT_TRUE(t.contains(QStringLiteral("Nennlänge ln = 50,00 mm")));
    EXPECT_TRUE(t.contains(QStringLiteral("Nennlänge ln = 50,0 mm")));
    EXPECT_TRUE(t.contains(QStringLiteral("VM = Klammern")));
    EXPECT_EQ(t.count(weaker1), 1);
    EXPECT_EQ(t.count(weaker2), 1);
    // The note of layer 1 follows fv,0,d,1 and that of layer 2 follows fv,90,d,2.
    EXPECT_TRUE(t.indexOf(weaker1) < t.indexOf(QStringLiteral("fv,0,d,2 = 5,000 N/mm (längenbezogene Schubfestigkeit "
                                                              "parallel zum Plattenrand, Beplankung 2)")));
    EXPECT_TRUE(t.indexOf(weaker2) > t.indexOf(QStringLiteral("fv,90,d,2 = 3,000 N/mm (längenbezogene Schubfestigkeit "
                                                              "senkrecht zum Plattenrand, Beplankung 2)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Abscherfestigkeit Rd = ") + F(state.Fasteners.results[0].FastenerRd, "0.000")
                           + QStringLiteral(" N (je VM, Beplankung 1) --> abgemindert wegen t,vorh < t,req "
                                            "(Beplankungsdicke)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Abscherfestigkeit Rd = ") + F(state.Fasteners.results[1].FastenerRd, "0.000")
                           + QStringLiteral(" N (je VM, Beplankung 2)")));
}

// The Rd line prints the whole sentence either way; free edges never raise Rd.
TEST_F(Report, RdIncreaseLineAsTheReportHasIt)
{
    const QString raised = QStringLiteral("-> Erhöhung von Rd für VM um 20% für allseitig schubsteife Verbindung "
                                          "nach DIN 1052(2008) 10.6 (4)!");
    const QString notRaised = QStringLiteral("-> Keine von Rd für VM um 20% für allseitig schubsteife "
                                             "Verbindung nach DIN 1052(2008) 10.6 (4)!");
    struct Case {
        bool increase;
        bool freeEdges;
        QString text;
    };
    for (const Case& c : {Case{true, false, raised}, Case{false, false, notRaised}, Case{true, true, notRaised}}) {
        state.model.RdIncrease20 = c.increase;
        state.model.FreePanelEdges = common::Cell(c.freeEdges);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.PrintY = r.PageBreakY = 40;
        PrintDesignParameters(r);
        EXPECT_NE(page.findText(c.text), nullptr) << c.increase << c.freeEdges;
    }
}

// Section 1.3 goes to a new page once the wall table leaves the mark at
// 220 mm or more (its last row's text + 8), even where its 47 mm of lines
// would still end above the footer at 274. On the new page the heading
// stands at 30 and the last line at 30 + 47 = 77; on the same page the
// heading stands at the mark. The start of section 1.2 is chosen so that
// the mark falls at 219,9 or 220,5 whatever the font's line height.
TEST_F(Report, RibSectionMovesToANewPageAtTheMark220)
{
    position();
    calculate();
    state.model.WallCount = 2;
    auto walls = [&](platform::RecordingCanvas& page, double start) {
        auto r = std::make_unique<DiaphragmReport>(page, state);
        r->defaultStyle();
        r->PrintY = r->PageBreakY = start;
        PrintWalls(*r);
        return r;
    };
    platform::RecordingCanvas scratch = platform::RecordingCanvas::printerPage();
    const double tableHeight = walls(scratch, 100)->PageBreakY - 100;
    for (const auto& [mark, nextPage] : {std::pair{219.9, false}, std::pair{220.5, true}}) {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        const auto r = walls(page, mark - tableHeight);
        PrintRibs(*r);
        const platform::RecordedPrimitive* heading = page.findText(QStringLiteral("1.3 Querschnittswerte/Material Rippen"));
        const platform::RecordedPrimitive* last = nullptr;
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Text && p.text.startsWith(QStringLiteral("Wy = ")))
                last = &p;
        ASSERT_NE(heading, nullptr) << mark;
        ASSERT_NE(last, nullptr) << mark;
        EXPECT_EQ(page.findText(QStringLiteral("1.2 Wände"))->page, 1) << mark;
        EXPECT_EQ(heading->page, nextPage ? 2 : 1) << mark;
        EXPECT_NEAR(heading->p1.y(), nextPage ? 30 : mark, 1e-9) << mark;
        EXPECT_EQ(last->page, heading->page) << mark;
        EXPECT_NEAR(last->p1.y(), heading->p1.y() + 47, 1e-9) << mark;
    }
}

// A board row that the board table does not hold leaves the material line of
// its layer empty, without the "Material = " of a named board.
TEST_F(Report, ABoardThatIsNotThereLeavesItsMaterialLineEmpty)
{
    state.model.Sheathing1Material = common::Cell(13);
    state.model.Sheathing1BoardIndex = common::Cell(999);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    DiaphragmReport r(page, state);
    r.PrintY = r.PageBreakY = 30;
    PrintSheathing(r);
    EXPECT_FALSE(page.texts().contains(QStringLiteral("Material = ")));
    EXPECT_TRUE(page.texts().contains(QStringLiteral("1.4.1 Beplankung 1 (oben)")));
}

// A material code with a fraction (a variant in the file) is compared with
// 13 as it stands; below 13 it names the list entry of its whole number,
// halves to the even one; 13 and above name the board. Its layer has no
// values (the checks fail), but the line restates the input.
TEST_F(Report, AMaterialCodeWithAFractionNamesItsEntry)
{
    state.Boards.boards.clear();
    SheathingMaterialRecord b;
    for (int f = 2; f <= BoardFields; ++f)
        b[f] = common::Cell(1.0);
    b[SheathingMaterialRecord::BoardName] = common::Cell(QStringLiteral("Platte 1"));
    state.Boards.boards.push_back(b);
    state.Boards.BoardCount = 1;
    const struct {
        double code;
        const char* line; // empty: no material line
    } cases[] = {{2.5, "Material = OSB/4"},       {7.5, "Material = Spanplatte P4"}, {1.4, "Material = OSB/3"},
                 {12.7, "Material = freies Material"}, {13.5, "Material = Platte 1"},  {0.5, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        state.model.Sheathing1Material = common::Cell(c.code);
        state.model.Sheathing1BoardIndex = common::Cell(1);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.PrintY = r.PageBreakY = 30;
        PrintSheathing(r);
        const QString line = QString::fromUtf8(c.line);
        if (line.isEmpty())
            EXPECT_FALSE(page.texts().join(QLatin1Char('\n')).contains(QStringLiteral("Material = ")));
        else
            EXPECT_TRUE(page.texts().contains(line)) << page.texts().join(QLatin1Char('\n')).toStdString();

        platform::RichTextBox box;
        WriteResultReport(box, state);
        const QString view = box.Text();
        const int at = view.indexOf(QStringLiteral("1.4.1 Beplankung 1 (oben)\n"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(view.mid(at).section(QLatin1Char('\n'), 1, 1), line);
    }
}

// "freies Material" without a user board has no kmod: fv,d = fc,d = fm,d =
// 0 x fk / 1,3 = 0, kmod,VM = sqrt(0,9 x 0) = 0, so Rd = 0 and fv,0,d = 0
// against sv,0,d = 22,5 kN / 6 m = 3,75 N/mm: the shear check fails at 10.
TEST_F(Report, UserMaterialWithoutABoardFailsTheShearCheck)
{
    position();
    calculate();
    ASSERT_TRUE(state.Checks.AllChecksPassed);
    state.Boards.boards.clear();
    state.Boards.BoardCount = 0;
    state.model.Sheathing1Material = common::Cell(13);
    state.model.Sheathing1BoardIndex = common::Cell(0);
    calculate();
    const MaterialValues& v = state.Materials;
    EXPECT_EQ(v.KmodSheathing[0], 0);
    EXPECT_EQ(v.KmodConnection[0], 0);
    EXPECT_EQ(v.sheathing[0].Fvd, 0);
    EXPECT_EQ(v.sheathing[0].Fcd, 0);
    EXPECT_EQ(v.sheathing[0].Fmd, 0);
    EXPECT_EQ(state.Fasteners.results[0].FastenerRd, 0);
    EXPECT_EQ(state.Checks.capacities.ShearCapacity0, 0);
    EXPECT_NEAR(state.Checks.actions.x.ShearFlow0, 3.75, 1e-9);
    EXPECT_EQ(state.Checks.x.Shear0, 10);
    EXPECT_FALSE(state.Checks.AllChecksPassed);

    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    DiaphragmReport r(page, state);
    r.PrintY = r.PageBreakY = 30;
    PrintStrengths(r);
    r.PrintY = r.PageBreakY = 30;
    PrintChecks(r);
    r.PrintY = r.PageBreakY = 30;
    PrintSummary(r);
    const QStringList t = page.texts();
    for (const char* line : {"kmod,VM = 0,00 [-] ", "Schubfestigkeit fv,d = 0,000 N/mm² ",
                             "Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = 10,00 > 1,00 !!!",
                             "--> Achtung, es werden nicht alle Nachweise erfüllt!"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(line))) << line << "\n" << t.join(QLatin1Char('\n')).toStdString();
}

// A user board ("freies Material") whose number names no board has no
// values, after a run with OSB/3 15 mm (G,mean 1080 N/mm², the OSB/3 panel
// shear modulus of EN 12369-1): the printed strengths and the result view
// show 0 for it, not the shear moduli of that run.
TEST_F(Report, UserBoardNamingNoBoardShowsNoEarlierModuli)
{
    const struct {
        const char* what;
        common::Cell board;
    } cases[] = {
        {"999", common::Cell(999)},
        {"-1", common::Cell(-1)},
        {"abc", common::Cell(QStringLiteral("abc"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        position();
        state.model.Sheathing1Material = common::Cell(1);
        state.model.Sheathing1BoardIndex = common::Cell(1);
        ASSERT_NO_FATAL_FAILURE(calculate());
        ASSERT_DOUBLE_EQ(state.Materials.sheathing[0].GMean, 1080);
        state.model.Sheathing1Material = common::Cell(13);
        state.model.Sheathing1BoardIndex = c.board;
        form->Zuweisen();
        ASSERT_TRUE(RunCalculation(state));
        EXPECT_FALSE(state.Checks.AllChecksPassed);

        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.PrintY = r.PageBreakY = 30;
        PrintSheathing(r);
        r.PrintY = r.PageBreakY = 30;
        PrintStrengths(r);
        EXPECT_FALSE(page.texts().contains(QStringLiteral("Material = ")));
        platform::RichTextBox box;
        WriteResultReport(box, state);
        const QStringList view = box.Text().split(QLatin1Char('\n'));
        for (const QStringList& shown : {page.texts(), view}) {
            for (const char* line : {"G,mean = 0,000 N/mm² ", "G,05 = 0,000 N/mm² ", "Schubfestigkeit fv,d = 0,000 N/mm² "})
                EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line << "\n"
                                                                     << shown.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A rib grade or a board code that names no row of its table has no values:
// after a run with C24 and OSB/3 15 mm (fv,d = 0,9 x 6,8 / 1,3 = 4,708) the
// layer or the ribs get 0, not that run's values, and the checks built on
// them fail instead of passing. No figure comes out NaN.
TEST_F(Report, GradeOrBoardWithoutValuesFailsItsChecks)
{
    const struct {
        const char* what;
        int rib;
        double board;
    } cases[] = {
        {"rib grade 14", 14, 1},
        {"rib grade 0", 0, 1},
        {"board code 14", 2, 14},
        {"board code 7,5", 2, 7.5},
        {"board code 0", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        position();
        state.model.RibMaterial = 2;
        state.model.Sheathing1Material = common::Cell(1);
        ASSERT_NO_FATAL_FAILURE(calculate());
        ASSERT_TRUE(state.Checks.AllChecksPassed);
        ASSERT_NEAR(state.Materials.sheathing[0].Fvd, 4.708, 1e-3);
        ASSERT_NEAR(state.Materials.rib.RibFmd, 16.615, 1e-3);
        state.model.RibMaterial = std::int16_t(c.rib);
        state.model.Sheathing1Material = common::Cell(c.board);
        form->Zuweisen();
        ASSERT_TRUE(RunCalculation(state));
        const MaterialValues& v = state.Materials;
        if (c.rib != 2) {
            EXPECT_EQ(v.rib.RibDensity, 0);
            EXPECT_EQ(v.rib.RibFmd, 0);
            EXPECT_EQ(v.rib.RibFc0d, 0);
            EXPECT_EQ(v.rib.RibFt0d, 0);
            EXPECT_EQ(v.rib.RibE0Mean, 0);
            // The chords have no strength to take their force.
            EXPECT_EQ(state.Checks.x.ChordCompression, 10);
            EXPECT_EQ(state.Checks.x.ChordTension, 10);
        } else {
            EXPECT_EQ(v.KmodSheathing[0], 0);
            EXPECT_EQ(v.KmodConnection[0], 0);
            EXPECT_EQ(v.sheathing[0].Fvd, 0);
            EXPECT_EQ(v.sheathing[0].Fcd, 0);
            EXPECT_EQ(v.sheathing[0].Fmd, 0);
            EXPECT_EQ(v.sheathing[0].Density, 0);
            EXPECT_EQ(v.sheathing[0].GMean, 0);
            // The board carries no shear: fv,0,d = 0 against sv,0,d = 3,75 N/mm.
            EXPECT_EQ(state.Checks.capacities.ShearCapacity0, 0);
            EXPECT_EQ(state.Checks.x.Shear0, 10);
        }
        EXPECT_FALSE(state.Checks.AllChecksPassed);
        for (double eta : {double(state.Checks.x.Shear0), double(state.Checks.x.Shear90),
                           double(state.Checks.x.ShearCombined), double(state.Checks.x.ChordCompression),
                           double(state.Checks.x.ChordTension), double(state.Checks.x.EdgeRib),
                           double(state.Checks.UtilizationSheathingBending)})
            EXPECT_FALSE(std::isnan(eta));

        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.PrintY = r.PageBreakY = 30;
        PrintChecks(r);
        r.PrintY = r.PageBreakY = 30;
        PrintSummary(r);
        const QStringList t = page.texts();
        EXPECT_TRUE(t.contains(QStringLiteral("--> Achtung, es werden nicht alle Nachweise erfüllt!")));
        for (const QString& line : t)
            EXPECT_FALSE(line.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << line.toStdString();
    }
}

// A board index with a fraction names the row a whole-number conversion
// gives, halves to the even one: 1,5 and 1,7 name board 2, 2,5 board 2, 2,6
// board 3. Board n holds fv,k = 2n and kmod = 0,5 + 0,1 n at short-term in
// NKL 1: board 2 gives fv,d = 0,7 x 4 / 1,3 = 2,154 N/mm².
TEST_F(Report, BoardIndexWithAFractionNamesTheEvenRow)
{
    state.Boards.boards.clear();
    for (int n = 1; n <= 3; ++n) {
        SheathingMaterialRecord b;
        for (int f = 2; f <= BoardFields; ++f)
            b[f] = common::Cell(1.0);
        b[SheathingMaterialRecord::BoardName] = common::Cell(QStringLiteral("Platte %1").arg(n));
        b[SheathingMaterialRecord::BoardFvk] = common::Cell(2.0 * n);
        b[SheathingMaterialRecord::BoardKmodNkl1Short] = common::Cell(0.5 + 0.1 * n);
        state.Boards.boards.push_back(b);
    }
    state.Boards.BoardCount = 3;
    const struct {
        double index;
        int board;
    } cases[] = {{1.5, 2}, {1.7, 2}, {2.5, 2}, {2.6, 3}, {1.4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        position();
        state.model.Sheathing1Material = common::Cell(13);
        state.model.Sheathing1BoardIndex = common::Cell(c.index);
        form->Zuweisen();
        ASSERT_TRUE(RunCalculation(state));
        EXPECT_FLOAT_EQ(state.Materials.KmodSheathing[0], float(0.5 + 0.1 * c.board));
        EXPECT_NEAR(state.Materials.sheathing[0].Fvd, (0.5 + 0.1 * c.board) * 2 * c.board / 1.3, 1e-6);

        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.PrintY = r.PageBreakY = 30;
        PrintSheathing(r);
        EXPECT_TRUE(page.texts().contains(QStringLiteral("Material = Platte %1").arg(c.board)))
            << page.texts().join(QLatin1Char('\n')).toStdString();
    }
}

// A fastener type that no capacity routine takes (9, from a file) leaves Rd
// at 0 with nothing reduced: the Rd line has no note. The construction
// rules refuse such a type before a run, so the layer is dispatched again
// after a run of the position.
TEST_F(Report, RdWithoutACapacityRoutineCarriesNoReductionNote)
{
    position();
    state.model.FastenerMethod = 1;
    ASSERT_NO_FATAL_FAILURE(calculate());
    state.Fasteners.FastenerTypes[0] = 9;
    timber::DispatchFastenerCapacity1(state.Fasteners);
    ASSERT_EQ(state.Fasteners.results[0].FastenerRd, 0);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    DiaphragmReport r(page, state);
    r.PrintY = r.PageBreakY = 30;
    PrintCapacities(r);
    EXPECT_TRUE(page.texts().contains(QStringLiteral("Abscherfestigkeit Rd = 0,000 N (je VM, Beplankung 1)")))
        << page.texts().join(QLatin1Char('\n')).toStdString();
}

// Zone and category values from a file that are no code are matched as they
// stand, not by their whole part: a zone of 1.5 takes the last zone text, a
// zone of 8.5 is no North Sea zone, a category of 2.5 leaves its line empty
// with its step taken. A zone text that is no number fails the first zone
// test (zone 1's text) and the terrain test, so the category is named at
// any height; a quoted number is that number.
TEST_F(Report, ZoneAndCategoryThatAreNoCodeTakeTheOtherValueTexts)
{
    position();
    calculate();
    Model& m = state.model;
    m.AutomaticWindLoads = true;
    struct Case {
        common::Cell zone;
        common::Cell category;
        float z;
        const char* zoneText;
        const char* terrainText; // nullptr: the line stays empty
    };
    const char* const simplified = "- Gelände-Kategorie = nicht erforderlich, da vereinfachtes Verfahren!";
    // A text that is no number fails the first test and names category 1,
    // whose profile formed q.
    const char* const first = "- Gelände-Kategorie = Mischprofil Geländekategorie II und III (Binnenland)";
    const char* const northSea = "- Gelände-Kategorie = Geländekategorie I (Inseln der Nordsee)";
    const common::Cell text(QStringLiteral("abc"));
    for (const Case& k :
         {Case{1.5, common::Cell(1), 8, "- Windzone = 4 (Inseln der Nordsee)", simplified},
          Case{8.5, common::Cell(1), 12, "- Windzone = 4 (Inseln der Nordsee)", simplified},
          Case{2, common::Cell(2.5), 30, "- Windzone = 2 (Binnenland)", nullptr},
          Case{1, common::Cell(QStringLiteral("abc")), 30, "- Windzone = 1 (Binnenland)", first},
          Case{8, common::Cell(QStringLiteral("Wald")), 12, "- Windzone = 4 (Inseln der Nordsee)", first},
          Case{text, common::Cell(1), 8, "- Windzone = 1 (Binnenland)", first},
          Case{text, common::Cell(3), 8, "- Windzone = 1 (Binnenland)", northSea},
          Case{text, common::Cell(3), 30, "- Windzone = 1 (Binnenland)", northSea},
          Case{common::Cell(QStringLiteral("Binnen")), common::Cell(2.5), 8, "- Windzone = 1 (Binnenland)", nullptr},
          Case{common::Cell(QStringLiteral("8")), common::Cell(3), 12, "- Windzone = 4 (Inseln der Nordsee)", northSea},
          Case{common::Cell(QStringLiteral("3")), common::Cell(3), 8, "- Windzone = 2 (Küste und Inseln der Ostsee)",
               simplified}}) {
        m.WindZone = k.zone;
        m.TerrainCategory = k.category;
        m.ReferenceHeight = k.z;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.opt.PrintLoadGraphicsOption = false;
        r.PrintY = r.PageBreakY = 40;
        PrintLoads(r);
        const QStringList t = page.texts();
        EXPECT_TRUE(t.contains(QString::fromUtf8(k.zoneText))) << k.zone.str().toStdString();
        if (k.terrainText) {
            EXPECT_TRUE(t.contains(QString::fromUtf8(k.terrainText))) << k.zone.str().toStdString();
        } else {
            for (const QString& s : t)
                EXPECT_FALSE(s.contains(QStringLiteral("Gelände-Kategorie"))) << s.toStdString();
        }
        // The terrain line keeps its place, filled or not: q stands 8 mm below qref.
        double qref = -1, q = -1;
        for (const platform::RecordedPrimitive& p : page.primitives()) {
            if (p.kind != Kind::Text)
                continue;
            if (p.text.startsWith(QStringLiteral("- Geschwindigkeitsdruck qref = ")))
                qref = p.p1.y();
            if (p.text.startsWith(QStringLiteral("- Winddruck q = ")))
                q = p.p1.y();
        }
        ASSERT_GT(qref, 0) << k.zone.str().toStdString();
        EXPECT_NEAR(q - qref, 8, 1e-9) << k.zone.str().toStdString();
    }
}

// q, an influence height or wx held as a text that is no number takes no
// number pattern: its line is left empty and the lines after it keep their
// places, 4 mm apart. A quoted number prints as that number.
TEST_F(Report, WindValuesHeldAsATextLeaveTheirLineEmpty)
{
    position();
    calculate();
    Model& m = state.model;
    m.AutomaticWindLoads = true;
    m.WindZone = common::Cell(1);
    m.ReferenceHeight = 8;
    m.BuildingHeight = 8;
    m.WindVelocityPressure = common::Cell(0.5);
    m.WindInfluenceHeightX = common::Cell(3);
    m.WindInfluenceHeightY = common::Cell(4);
    m.AdditionalWindLoadX = common::Cell(0.5);
    m.AdditionalWindLoadY = 0.25f;
    struct Case {
        common::Cell Model::*field;
        common::Cell value;
        const char* label;
        const char* printed; // nullptr: the line stays empty
    };
    const common::Cell text(QStringLiteral("abc"));
    const char* const hx = "- Einflusshöhe für Wind in x-Richtung = ";
    for (const Case& k : {Case{&Model::WindVelocityPressure, text, "- Winddruck q = ", nullptr},
                          Case{&Model::WindInfluenceHeightX, text, hx, nullptr},
                          Case{&Model::WindInfluenceHeightY, common::Cell(QStringLiteral("Wand")),
                               "- Einflusshöhe für Wind in y-Richtung = ", nullptr},
                          Case{&Model::AdditionalWindLoadX, text, "- zusätzliche Last wx in x-Richtung = ", nullptr},
                          Case{&Model::WindInfluenceHeightX, common::Cell(QStringLiteral("2,5")), hx,
                               "- Einflusshöhe für Wind in x-Richtung = 2,500 m"}}) {
        SCOPED_TRACE(k.label);
        const common::Cell keep = m.*k.field;
        m.*k.field = k.value;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        DiaphragmReport r(page, state);
        r.opt.PrintLoadGraphicsOption = false;
        r.PrintY = r.PageBreakY = 40;
        PrintLoads(r);
        m.*k.field = keep;
        double qref = -1, wy = -1;
        bool labelled = false;
        for (const platform::RecordedPrimitive& p : page.primitives()) {
            if (p.kind != Kind::Text)
                continue;
            if (p.text.startsWith(QStringLiteral("- Geschwindigkeitsdruck qref = ")))
                qref = p.p1.y();
            if (p.text.startsWith(QStringLiteral("- zusätzliche Last wy in y-Richtung = ")))
                wy = p.p1.y();
            if (p.text.startsWith(QString::fromUtf8(k.label))) {
                labelled = true;
                if (k.printed)
                    EXPECT_EQ(p.text, QString::fromUtf8(k.printed));
            }
        }
        EXPECT_EQ(labelled, k.printed != nullptr);
        // From qref: terrain, q, four coefficients, h, hx, hy, wx and wy, eleven steps of 4 mm.
        ASSERT_GT(qref, 0);
        EXPECT_NEAR(wy - qref, 44, 1e-9);
    }
}
