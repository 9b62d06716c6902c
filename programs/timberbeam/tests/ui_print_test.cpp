// The print dialog over the main window and the first chapters of the
// printout: the dialog's defaults, a cancelled set-up, a failing run, the
// title and load chapters on the recording printer and the 4 m beam in a PDF.
#include "ui_test_support.h"

#include "families/beam/tests/print_dialog_fixture.h"

#include "programs/timberbeam/design/checks.h"
#include "programs/timberbeam/print/print_dialog.h"
#include "programs/timberbeam/print/result_view.h"

#include "platform/core/context.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/value_box.h"

#include <QFile>
#include <QProcess>

#include <cmath>
#include <stdexcept>

using namespace timberbeam;
using namespace timberbeam::test;

namespace {

class PrintDialog : public beams::testing::PrintDialogTest<MainWindowTest, Form6> {
protected:
    // Single span 4 m, C24 12/24, g 1 and q 2 kN/m, analysed and designed.
    void fourMetreBeam()
    {
        form->Check8->setValue(0);
        editSpans({4});
        form->Textbox5[0]->setValue(12);
        form->Textbox5[1]->setValue(24);
        // Typed into the load boxes and left, as before a click on the button.
        form->Textbox3_GotFocus(0);
        form->Textbox3[0]->setValue(1);
        form->Textbox3[1]->setValue(2);
        form->Textbox3_LostFocus(1);
        form->ComStartCalc->click();
    }

    // Runs the dialog onto the recording printer.
    void printTo(platform::RecordingCanvas& page)
    {
        Form6* f = open();
        f->target = &page;
        answerSetup(true);
        f->Command1_Click();
        settle();
    }
};

const platform::RecordedPrimitive* text(const platform::RecordingCanvas& c, const QString& t)
{
    for (const auto& p : c.primitives())
        if (p.kind == platform::RecordedPrimitive::Kind::Text && p.text == t)
            return &p;
    return nullptr;
}

} // namespace

TEST_F(PrintDialog, LoadStates)
{
    struct Case {
        const char* name;
        bool remark;
        bool positionRemark;
        bool picture;
        bool remarksOn;
    };
    for (const Case k : {Case{"nothing", false, false, false, false}, Case{"remark line", true, false, false, true},
                         Case{"position remarks", false, true, false, true},
                         Case{"picture", false, false, true, true}}) {
        SCOPED_TRACE(k.name);
        for (int i = 1; i <= RemarkBoxLineCount; ++i)
            model.RemarkLines(i).clear();
        model.AdditionalRemarkLineCount = k.positionRemark ? 1 : 0;
        if (k.remark)
            model.RemarkLines(2) = QStringLiteral("Hinweis");
        model.PrintPicturePath = k.picture ? file(QStringLiteral("nicht.png")) : QString();
        model.suite.print.PrintPageNumbers = -1;
        Form6* f = open();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("   Drucken "));
        EXPECT_EQ(f->Check1[8]->isChecked(), k.remarksOn);
        EXPECT_EQ(f->Check1[8]->isEnabled(), k.remarksOn);
        for (int i : {0, 1, 4, 5})
            EXPECT_TRUE(f->Check1[std::size_t(i)]->isChecked()) << i;
        for (int i : {2, 3, 6, 9})
            EXPECT_FALSE(f->Check1[std::size_t(i)]->isChecked()) << i;
        EXPECT_TRUE(f->Check2->isChecked());
        EXPECT_TRUE(f->Check7->isChecked());
        EXPECT_TRUE(f->Check12->isChecked());
        EXPECT_EQ(f->Textbox1->value(), 1);
        EXPECT_TRUE(f->Textbox1->inputenabled());
        EXPECT_FALSE(form->isEnabled());
        f->Command2_Click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_F(PrintDialog, HeaderSettingsClearTheDefaults)
{
    auto& h = model.suite.header;
    h.PrintSystemPicturesByDefault = h.PrintForceDiagramsByDefault = h.PrintPageNumbersByDefault =
        common::Cell(false);
    model.suite.print.PrintPageNumbers = -1;
    Form6* f = open();
    EXPECT_FALSE(f->Check2->isChecked());
    for (int i : {0, 1, 4})
        EXPECT_FALSE(f->Check1[std::size_t(i)]->isChecked()) << i;
    EXPECT_TRUE(f->Check1[5]->isChecked());
    EXPECT_FALSE(f->Check12->isChecked());
    EXPECT_FALSE(f->Textbox1->inputenabled());
    f->Check12->setChecked(true);
    f->Check12_Click();
    EXPECT_TRUE(f->Textbox1->inputenabled());
}

// Only False (or nothing stored) clears a default: a -1 or 1 that the
// settings file holds leaves its options ticked.
TEST_F(PrintDialog, OnlyAFalseHeaderSettingClearsItsDefault)
{
    struct Case {
        const char* name;
        common::Cell stored;
        bool on;
    };
    for (const Case& c : {Case{"Boolean true", common::Cell(true), true}, Case{"number -1", common::Cell(-1), true},
                          Case{"number 1", common::Cell(1), true}, Case{"Boolean false", common::Cell(false), false},
                          Case{"number 0", common::Cell(0), false}, Case{"empty", common::Cell(), false}}) {
        SCOPED_TRACE(c.name);
        auto& h = model.suite.header;
        h.PrintSystemPicturesByDefault = h.PrintForceDiagramsByDefault = h.PrintPageNumbersByDefault = c.stored;
        model.suite.print.PrintPageNumbers = -1;
        Form6* f = open();
        EXPECT_EQ(f->Check2->isChecked(), c.on);
        for (int i : {0, 1, 4})
            EXPECT_EQ(f->Check1[std::size_t(i)]->isChecked(), c.on) << i;
        EXPECT_EQ(f->Check12->isChecked(), c.on);
        EXPECT_EQ(f->Textbox1->inputenabled(), c.on);
        f->Command2_Click();
        settle();
    }
}

TEST_F(PrintDialog, ZeroPointTableRule)
{
    struct Case {
        const char* name;
        bool zOnly, perSpan, imposed, snow, wind, offered;
    };
    for (const Case k : {Case{"snow", true, false, false, true, false, true},
                         Case{"wind", true, false, false, false, true, true},
                         Case{"neither snow nor wind", true, false, false, false, false, false},
                         Case{"imposed loads", true, false, true, true, false, false},
                         Case{"loads in y", false, false, false, true, false, false},
                         Case{"snow per span", true, true, false, true, false, false}}) {
        SCOPED_TRACE(k.name);
        model.LoadsOnZOnly = k.zOnly;
        model.SnowWindPerSpan = k.perSpan;
        model.HasImposedOrOtherLoads = k.imposed;
        model.HasSnowLoads = k.snow;
        model.HasWindLoads = k.wind;
        Form6* f = open();
        EXPECT_EQ(f->Check1[2]->isEnabled(), k.offered);
        EXPECT_FALSE(f->Check1[2]->isChecked());
        f->Command2_Click();
        settle();
    }
}

TEST_F(PrintDialog, CancelledSetupPrintsNothing)
{
    fourMetreBeam();
    Form6* f = open();
    cancelledSetupPrintsNothing(f);
    ASSERT_TRUE(dialog);
    // "OK" again asks for the printer again.
    f->Command1_Click();
    EXPECT_EQ(setups, 2);
}

TEST_F(PrintDialog, FailingRunEndsTheDocumentAndSaysSo)
{
    fourMetreBeam();
    Form6* f = open();
    f->designChapter = [](TimberPrintout&) { throw std::runtime_error("kaputt"); };
    failingRunEndsTheDocument(f);
}

TEST_F(PrintDialog, OtherFailureGivesTheButtonsBack)
{
    fourMetreBeam();
    Form6* f = open();
    f->designChapter = [](TimberPrintout&) { throw beams::testing::OtherFailure{}; };
    otherFailureGivesTheButtonsBack(f);
}

TEST_F(PrintDialog, BeamWithoutLoadsEndsAfterTheFirstChapter)
{
    editSpans({4});
    form->Check8->setValue(0); // no self weight
    form->TransferInput();
    ASSERT_TRUE(model.NoLoadsEntered);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    bool later = false;
    Form6* f = open();
    f->forcesChapter = [&](TimberPrintout&) { later = true; };
    f->target = &page;
    answerSetup(true);
    f->Command1_Click();
    settle();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_FALSE(later);
    EXPECT_NE(page.findText(QStringLiteral("Systemwerte :")), nullptr);
    EXPECT_EQ(page.findText(QStringLiteral("Belastung:")), nullptr);
}

namespace {

// The chapters straight onto the recording printer, without the dialog.
class PrintChapters : public PrintDialog {
protected:
    void SetUp() override
    {
        PrintDialog::SetUp();
        model.SpanCount = 1;
        model.SpanData(1, 1) = 4;
    }
    bool run(TimberPrintout& p) { return RunTimberPrintout(p); }
    std::vector<const platform::RecordedPrimitive*> at(const platform::RecordingCanvas& c, double x, int page = 0)
    {
        std::vector<const platform::RecordedPrimitive*> out;
        for (const auto& p : c.primitives())
            if (p.kind == platform::RecordedPrimitive::Kind::Text && std::abs(p.p1.x() - x) < 1e-6 &&
                (page == 0 || p.page == page))
                out.push_back(&p);
        return out;
    }
};

} // namespace

TEST_F(PrintChapters, TitleRemarksAndSupports)
{
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    TimberPrintout p(page, model, *form);
    p.opt.OptSystemGraphic = false;
    model.NoLoadsEntered = true;
    for (int i = 1; i <= RemarkBoxLineCount; ++i)
        model.RemarkLines(i).clear();
    model.RemarkLines(1) = QStringLiteral("erste");
    model.RemarkLines(3) = QStringLiteral("dritte");
    model.SupportWidths(1) = 0;
    model.SupportWidths(2) = 12.5;
    model.SupportKc90(2) = 1.5;
    ASSERT_TRUE(run(p));
    // Without the system graphic the remarks start at 45; lines 1 and 3 at
    // 45 and 55, and the section takes 5 · 3 + 5 = 20 mm.
    ASSERT_NE(text(page, QStringLiteral("erste")), nullptr);
    EXPECT_DOUBLE_EQ(text(page, QStringLiteral("erste"))->p1.y(), 45);
    EXPECT_DOUBLE_EQ(text(page, QStringLiteral("dritte"))->p1.y(), 55);
    ASSERT_NE(text(page, QStringLiteral("Systemwerte :")), nullptr);
    EXPECT_DOUBLE_EQ(text(page, QStringLiteral("Systemwerte :"))->p1.y(), 65);
    EXPECT_DOUBLE_EQ(text(page, QStringLiteral("linkes Trägerende gelenkig gelagert"))->p1.y(), 73);
    EXPECT_NE(text(page, QStringLiteral("Timbrava nach DIN 1052 (2008)")), nullptr);
    EXPECT_TRUE(text(page, QStringLiteral("Timbrava nach DIN 1052 (2008)"))->font.underline);
    // A support of width 0 shows "---" for width and kc90.
    const auto widths = at(page, 88);
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_EQ(widths[0]->text, QStringLiteral("---"));
    EXPECT_EQ(widths[1]->text, QStringLiteral("12,5"));
    const auto kc = at(page, 112);
    ASSERT_EQ(kc.size(), 3u); // the title and two rows
    EXPECT_EQ(kc[1]->text, QStringLiteral("---"));
    EXPECT_EQ(kc[2]->text, QStringLiteral("1,50"));
}

// A picture that does not fit below the remarks (at 160) goes to the next
// page at 45 mm; one of the dialog's largest height, 240 mm, ends at 285,
// inside the printable 287 of the recording page, and prints whole. One 250
// tall would end at 295: it is scaled by (287 - 45) / 250 = 0,968, its 50 mm
// width to 48,4 mm. A picture 180 wide ends at the printable right edge 200
// and fits; 300 x 100 is scaled by 180 / 300 to 180 x 60. A negative width
// reaches leftward from 20: -80 reaches to -60, and -300 x 100
// never passes the right edge, so it stays unscaled (160 + 100 ends at 260,
// still on the page). A negative height takes its box downward, 160 to 200,
// painted from its bottom up; -250 goes to page 2
// and is scaled like 250, from 287 up to 45. The picture is painted from
// (20, fromY) to (20 + drawnWidth, toY).
TEST_F(PrintChapters, InsertedPictureStaysOnItsPage)
{
    struct Case {
        const char* what;
        double width, height;
        int page;
        double fromY, toY, drawnWidth;
    };
    const Case cases[] = {
        {"110 tall", 50, 110, 2, 45, 155, 50},           {"240 tall", 50, 240, 2, 45, 285, 50},
        {"250 tall", 50, 250, 2, 45, 287, 48.4},         {"300 wide", 300, 100, 1, 160, 220, 180},
        {"180 wide", 180, 10, 1, 160, 170, 180},         {"negative width", -80, 40, 1, 160, 200, -80},
        {"-300 wide", -300, 100, 1, 160, 260, -300},     {"negative height", 80, -40, 1, 200, 160, 80},
        {"-250 tall", 50, -250, 2, 287, 45, 48.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        TimberPrintout p(page, model, *form);
        p.opt.OptSystemGraphic = true;
        model.NoLoadsEntered = true;
        // Graphic to 115, eight remark lines to 160.
        for (int i = 1; i <= RemarkBoxLineCount; ++i)
            model.RemarkLines(i) = QStringLiteral("Zeile");
        model.PrintPicturePath = QStringLiteral("bild.png");
        model.PrintPictureWidth = c.width;
        model.PrintPictureHeight = common::Cell(c.height);
        QImage picture(10, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        p.printPicture = picture;
        ASSERT_TRUE(run(p));
        std::vector<const platform::RecordedPrimitive*> pictures;
        for (const auto& q : page.primitives())
            if (q.kind == platform::RecordedPrimitive::Kind::Picture)
                pictures.push_back(&q);
        ASSERT_EQ(pictures.size(), 1u); // no system picture without its hook
        EXPECT_EQ(pictures[0]->page, c.page);
        EXPECT_DOUBLE_EQ(pictures[0]->p1.x(), 20);
        EXPECT_NEAR(pictures[0]->p1.y(), c.fromY, 1e-9);
        EXPECT_NEAR(pictures[0]->p2.y(), c.toY, 1e-9);
        EXPECT_NEAR(pictures[0]->p2.x() - 20, c.drawnWidth, 1e-9);
    }
}

// "Systemwerte :" follows 10 below the picture's box, which starts under the
// eight remark lines at 160: 40 high ends at 200, so 210; 60 high ends at
// 220, so 230. A negative height takes its box downward all the same, so the
// values never print over the picture or the remark lines above it.
TEST_F(PrintChapters, SystemValuesFollowBelowThePicture)
{
    struct Case {
        const char* what;
        double width, height, valuesY;
    };
    const Case cases[] = {
        {"80 x 40", 80, 40, 210},
        {"negative width", -80, 40, 210},
        {"negative height", 80, -40, 210},
        {"80 x -60", 80, -60, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        TimberPrintout p(page, model, *form);
        p.opt.OptSystemGraphic = true;
        model.NoLoadsEntered = true;
        for (int i = 1; i <= RemarkBoxLineCount; ++i)
            model.RemarkLines(i) = QStringLiteral("Zeile");
        model.PrintPicturePath = QStringLiteral("bild.png");
        model.PrintPictureWidth = c.width;
        model.PrintPictureHeight = common::Cell(c.height);
        QImage picture(10, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        p.printPicture = picture;
        ASSERT_TRUE(run(p));
        const platform::RecordedPrimitive* values = text(page, QStringLiteral("Systemwerte :"));
        ASSERT_NE(values, nullptr);
        EXPECT_EQ(values->page, 1);
        EXPECT_DOUBLE_EQ(values->p1.y(), c.valuesY);
    }
}

TEST_F(PrintChapters, SixtyLoadRowsGoOnAfterTheContinuationHeading)
{
    model.LoadCount = 60;
    model.LoadTable.redim(common::Bounds{1, 60}, common::Bounds{1, 10});
    for (int i = 1; i <= 60; ++i) {
        model.LoadTable(i, 1) = 1;
        model.LoadTable(i, 2) = 2;
        model.LoadTable(i, 3) = 1;
        model.LoadTable(i, 8) = 4;
        model.LoadTable(i, 9) = 1;
        model.LoadTable(i, 10) = 1;
    }
    model.NoLoadsEntered = false;
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    TimberPrintout p(page, model, *form);
    p.opt.OptSystemGraphic = false;
    p.opt.OptRemarks = false;
    ASSERT_TRUE(run(p));
    // Row numbers stand at x 23 (the span table's "Feld" and "1" too).
    double lastOnPage1 = 0;
    for (const auto* r : at(page, 23, 1))
        if (r->font.size == 8)
            lastOnPage1 = std::max(lastOnPage1, r->p1.y());
    EXPECT_GE(lastOnPage1, 260);
    EXPECT_LT(lastOnPage1, 266);
    const auto* heading = text(page, QStringLiteral("Fortsetzung Belastung Felder :"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->page, 2);
    EXPECT_DOUBLE_EQ(heading->p1.y(), 30);
    const auto page2 = at(page, 23, 2);
    ASSERT_FALSE(page2.empty());
    EXPECT_DOUBLE_EQ(page2.front()->p1.y(), 41);
    EXPECT_EQ(page2.back()->text, QStringLiteral("60"));
    for (const auto* r : page2)
        EXPECT_NE(r->text, QStringLiteral("Nr."));
}

TEST_F(PrintChapters, LoadLinesAndNotes)
{
    model.BeamLoadGz = 1.5;
    model.BeamLoadSy = 0.25;
    model.LoadRemarks.redim(common::Bounds{1, 3}, common::Bounds{1, 100});
    model.LoadRemarks(1, 1) = QStringLiteral("Dach");
    model.LoadsOnBothAxes = true;
    model.SelfWeightOn = true;
    model.TimberUnitWeight = 5;
    model.SiteAltitude = 3000;
    model.LoadDurationClass = 3;
    model.ImposedLoadCategory = 3;
    model.NoLoadsEntered = false;
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    TimberPrintout p(page, model, *form);
    p.opt.OptSystemGraphic = false;
    p.opt.OptRemarks = false;
    ASSERT_TRUE(run(p));
    for (const char* t : {"gz über Gesamtlänge = 1,500 kN/m aus ständ. Last, (Dach)",
                          "qy über Gesamtlänge = 0,250 kN/m aus EW Schnee",
                          "Einwirkungsart 2 = Schneelasten (Höhe über NN > 1000m)",
                          "Eigengewicht der Konstruktion wird mit 5,00 kN/m³ berücksichtigt",
                          "KLED für Nutzlasten = kurz, aus Kategorie: E - Lagerräume"})
        EXPECT_NE(text(page, QString::fromUtf8(t)), nullptr) << t;
    // No load rows: no legend.
    EXPECT_EQ(text(page, QStringLiteral("Lastarten : ")), nullptr);
}

// The printout shows the system fitted again but keeps the zoom steps taken.
TEST_F(PrintDialog, SystemPictureFitsTheWindowAndKeepsTheZoomSteps)
{
    fourMetreBeam();
    form->Toolbar1_ButtonClick(15);
    for (int i = 0; i < 3; ++i)
        form->Drawing->Picture1_Click();
    ASSERT_EQ(form->ZoomStepCount, 3);
    form->openPrintDialog(); // with the window's own hooks
    dialog = dynamic_cast<Form6*>(form->printDialog.data());
    ASSERT_TRUE(dialog);
    platform::RecordingCanvas page;
    dialog->target = &page;
    dialog->Check2->setChecked(true);
    answerSetup(true);
    dialog->Command1_Click();
    settle();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(model.CurrentGraphic, 1);
    EXPECT_EQ(model.DrawingScale, 1);
    EXPECT_EQ(form->Picture1->Width(), form->Picture2->Width());
    EXPECT_EQ(form->ZoomStepCount, 3);
}

TEST_F(PrintDialog, FourMetreBeamIntoAPdf)
{
    fourMetreBeam();
    model.suite.header.PrintFooter = common::Cell(true);
    // Enough position remarks for a second page.
    model.AdditionalRemarkLines.redim(common::Bounds{1, MaxRemarkLines});
    model.AdditionalRemarkLineCount = 60;
    for (int i = 1; i <= 60; ++i)
        model.AdditionalRemarkLines(i) = QStringLiteral("Hinweis %1").arg(i);
    Form6* f = open();
    f->Textbox1->setValue(7);
    const QString pdf = file(QStringLiteral("holz.pdf"));
    answerSetup(true, pdf);
    f->Command1_Click();
    settle();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(redraws, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(proc.waitForFinished(60000));
    const QString t = QString::fromUtf8(proc.readAllStandardOutput());
    for (const char* s : {"Timbrava nach DIN 1052 (2008)", "Seite 7", "Seite 8", "Systemwerte :", "Feldlänge [m]",
                          "4,000", "gz über Gesamtlänge = 1,000 kN/m aus ständ. Last", "Hinweis 60"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

// 4 m, g 1 and q 2 kN/m: Myd = (1,35 · 1 + 1,5 · 2) · 4² / 8 = 8,700 kNm,
// Vzd = 8,7 · 4 / 2 = 8,700 kN at the supports; Fz from g 2,00, from q 4,00,
// full load 6,00 kN.
TEST_F(PrintDialog, InternalAndSupportForces)
{
    fourMetreBeam();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    printTo(page);
    ASSERT_EQ(page.documentsEnded(), 1);
    const auto* heading = text(page, QStringLiteral("Feldschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:"));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font.underline);
    auto cell = [&](double x, double below, const QString& want) {
        for (const auto& p : page.primitives())
            if (p.kind == platform::RecordedPrimitive::Kind::Text && std::abs(p.p1.x() - x) < 1e-6 &&
                p.p1.y() > below && p.text == want)
                return true;
        return false;
    };
    const double top = heading->p1.y();
    EXPECT_TRUE(cell(43, top, QStringLiteral("8,700")));
    EXPECT_TRUE(cell(123, top, QStringLiteral("8,700")));
    const auto* reactions =
        text(page, QStringLiteral("Auflagerkräfte (ohne Teilsicherheitsbeiwerte) - gesamt für alle Träger:"));
    ASSERT_NE(reactions, nullptr);
    const double r = reactions->p1.y();
    EXPECT_TRUE(cell(33, r, QStringLiteral("6,00")));
    EXPECT_TRUE(cell(58, r, QStringLiteral("2,00")));
    EXPECT_TRUE(cell(83, r, QStringLiteral("2,00")));
    EXPECT_TRUE(cell(108, r, QStringLiteral("4,00/0,00")));
    EXPECT_TRUE(cell(133, r, QStringLiteral("6,00")));
    // Loads in z alone: no y tables, no optional tables.
    EXPECT_EQ(text(page, QStringLiteral("max.Mzd [kNm]")), nullptr);
    EXPECT_EQ(text(page, QStringLiteral("Fy Vollast [kN]")), nullptr);
    EXPECT_EQ(text(page, QStringLiteral("Fortsetzung Feldschnittgrößen :")), nullptr);
    EXPECT_EQ(page.findText(QStringLiteral("Momentennullpunkte")), nullptr);
}

TEST_F(PrintDialog, OptionalForceTables)
{
    fourMetreBeam();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    Form6* f = open();
    f->target = &page;
    f->Check1[9]->setChecked(true);
    f->Check1[6]->setChecked(true);
    answerSetup(true);
    f->Command1_Click();
    settle();
    ASSERT_EQ(page.documentsEnded(), 1);
    // Per action: g 2,00 and q 4,00 / 0,00 at either support; the shear
    // from g is 1 · 4 / 2 = 2,00 kN on the span's side of support 1.
    const auto* perCase = page.findText(QStringLiteral("Auflagerkräfte für Einzellastfälle (charakt.)"));
    ASSERT_NE(perCase, nullptr);
    EXPECT_NE(text(page, QStringLiteral("4,00 / 0,00")), nullptr);
    const auto* shears = page.findText(QStringLiteral("Querkräfte an den Lagern für Einzellastfälle"));
    ASSERT_NE(shears, nullptr);
    const auto* g = text(page, QStringLiteral("0,00 / 2,00"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->font.size, 6);
    EXPECT_NE(text(page, QStringLiteral("|Vzk,li| / |Vzk,re| aus LF qs [kN]")), nullptr);
}

// The design chapter of the 4 m beam: sigma = 8,700 kNm / 1152 cm³ = 7,55
// N/mm², eta = 7,552 / (0,8 · 24 / 1,3) = 0,511, passing and cut to 0,51; the shear
// at x = 0,296 m: 8,7 − 4,35 · 0,296 = 7,412 kN.
TEST_F(PrintDialog, DesignChapter)
{
    fourMetreBeam();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    printTo(page);
    ASSERT_EQ(page.documentsEnded(), 1);
    for (const char* s : {"Bemessung nach DIN 1052 (2008): ", "gew.:  b / h  =  1 x 12,0 / 24,0 cm", "A = 288,0 cm²",
                          "Wy = 1152,0 cm³  /  Wz = 576,0 cm³", "Iy = 13824,0 cm4  /  Iz = 3456,0 cm4",
                          "Biegung:  eta = 0,51 < 1,00    |max.Sigma,m,y,d| = 7,55 N/mm²",
                          "k,mod = 0,80 [-] (Biegung)", "|Myd| = 8,700 kNm  (LFK = 1,35*g + 1,50*q)",
                          "|Vzd| = 7,412 kN an Lager 1, rechts bei x = 0,296 m (LFK = 1,35*g + 1,50*q)",
                          "Nutzungsklasse NKL = 1", "fc,90,k = 2,50 N/mm²"})
        EXPECT_NE(text(page, QString::fromUtf8(s)), nullptr) << s;
    const auto* gamma = text(page, QStringLiteral("g"));
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->font.name, QStringLiteral("Symbol"));
    EXPECT_NE(text(page, QStringLiteral("M = 1,300 [-]")), nullptr);
}

// The snow row stands 4 mm below the tilting row; a file may set both snow
// options, and then both lines stand there.
TEST_F(PrintDialog, SnowRowsOfTheDesignParameters)
{
    fourMetreBeam();
    const QString extra = QStringLiteral("Schneelasten zusätzlich 2,3-fach in außergew. LFK (nach DIN 1055-100 mit "
                                         "Psi-Faktoren)!");
    const QString only = QStringLiteral("Schneelasten ausschließlich 1,0-fach in außergew. LFK (nach DIN 1055-100 mit "
                                        "Psi-Faktoren)!");
    struct Case {
        bool extra, only;
    };
    for (const Case k : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(QStringLiteral("2,3-fach %1, 1,0-fach %2").arg(k.extra).arg(k.only).toStdString());
        model.AccidentalSnow = k.extra;
        model.SnowExceptionalOnly = k.only;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        TimberPrintout p(page, model, *form);
        PrintDesign(p);
        const auto* tilt = text(page, QStringLiteral("Kippnachweis wird nicht geführt! (Kippen durch entsprechende "
                                                     "Halterung verhindert)"));
        ASSERT_NE(tilt, nullptr);
        for (const auto& [line, set] : {std::pair{extra, k.extra}, std::pair{only, k.only}}) {
            const auto* r = text(page, line);
            ASSERT_EQ(r != nullptr, set) << line.toStdString();
            if (!r)
                continue;
            EXPECT_TRUE(r->font.bold);
            EXPECT_EQ(r->page, tilt->page);
            EXPECT_DOUBLE_EQ(r->p1.y(), tilt->p1.y() + 4);
        }
    }
}

// Only the limits the dialog offers, l/100 to l/500, have a text; any other
// n a file holds leaves its row's text empty, with the tick still in front,
// and the rows below keep their place.
TEST_F(PrintDialog, DeflectionLimitsBeyondTheListLeaveAnEmptyRow)
{
    fourMetreBeam();
    const QString fin = QStringLiteral("zul.wfin = l/200 (quasi-ständige Bemessungssituation)");
    double finY[2] = {};
    for (const bool beyond : {false, true}) {
        SCOPED_TRACE(beyond);
        model.DeflLimitQInst = beyond ? 2.5 : 3;
        model.DeflLimitNetFin = beyond ? 6 : 2;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        TimberPrintout p(page, model, *form);
        PrintDesign(p);
        const bool listed = !beyond;
        EXPECT_EQ(text(page, QStringLiteral("zul.wQ,inst = l/300 (seltene Bemessungssituation)")) != nullptr, listed);
        EXPECT_EQ(text(page, QStringLiteral("zul.(wfin - wG,inst) = l/200 (seltene Bemessungssituation)")) != nullptr,
                  listed);
        for (const auto& q : page.primitives())
            EXPECT_FALSE(q.text.startsWith(QStringLiteral("zul.wQ,inst")) && beyond) << q.text.toStdString();
        const auto* f = text(page, fin);
        ASSERT_NE(f, nullptr);
        finY[beyond] = f->p1.y();
        // The ticks of the two rows above, 3 x 3 mm at x 20, 1 mm below each row's y.
        for (const double rowY : {f->p1.y() - 8, f->p1.y() - 4}) {
            int ticks = 0;
            for (const auto& q : page.primitives())
                if (q.kind == platform::RecordedPrimitive::Kind::Picture && q.page == f->page
                    && std::abs(q.p1.x() - 20) < 1e-9 && std::abs(q.p1.y() - (rowY + 1)) < 1e-9
                    && std::abs(q.p2.x() - 23) < 1e-9 && std::abs(q.p2.y() - (rowY + 4)) < 1e-9)
                    ++ticks;
            EXPECT_EQ(ticks, 1) << rowY;
        }
    }
    EXPECT_DOUBLE_EQ(finY[1], finY[0]);
}

TEST_F(PrintDialog, FailingChecksPrintBold)
{
    fourMetreBeam();
    struct Case {
        double bending, deflection;
        const char* bendingLine;
        const char* deflectionLine;
        bool bendingBold, deflectionBold;
    };
    for (const Case k : {Case{1.004, 1.05, "Biegung:  eta = 1,00 > 1,00 !!!", "Durchbiegung:  max.eta = 1,05 > 1,00 !!!!!!",
                              true, true},
                         Case{1.0, 0.3, "Biegung:  eta = 1,00 = 1,00", "Durchbiegung:  max.eta = 0,30 < 1,00", false,
                              false}}) {
        SCOPED_TRACE(k.bendingLine);
        model.Design.EtaBending = k.bending;
        model.Design.EtaDeflection = k.deflection;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        TimberPrintout p(page, model, *form);
        PrintDesign(p);
        const auto* b = page.findText(QString::fromUtf8(k.bendingLine));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->font.bold, k.bendingBold);
        const auto* d = text(page, QString::fromUtf8(k.deflectionLine));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->font.bold, k.deflectionBold);
    }
}

// A check that cannot be made says so in bold in the printout and in the
// view, in place of its eta line; the checks that can be made print theirs.
TEST_F(PrintDialog, ChecksThatCannotBeMadeSaySoInPrintAndView)
{
    fourMetreBeam();
    const Model before = model;
    struct Case {
        const char* name;
        void (*set)(Model&);
        std::vector<const char*> notes;
        std::vector<const char*> made; // beginnings of eta lines
    };
    const Case cases[] = {
        {"NKL 4",
         [](Model& m) { m.ServiceClass = 4; },
         {"Biegung: kein Nachweis möglich (NKL 4) !", "Schub (Querkraft): kein Nachweis möglich (NKL 4) !",
          "Pressung: kein Nachweis möglich (NKL 4) !"},
         {"Durchbiegung:  max.eta = "}},
        {"width -10 at support 2",
         [](Model& m) { m.SupportWidths(2) = -10; },
         {"Pressung: kein Nachweis möglich (Auflagerbreite < 0, Lager 2) !"},
         {"Biegung:  eta = 0,51 < 1,00", "Schub:  eta = ", "Durchbiegung:  max.eta = "}},
        {"kc,90 -1 at support 1",
         [](Model& m) { m.SupportKc90(1) = -1; },
         {"Pressung: kein Nachweis möglich (kc,90 <= 0, Lager 1) !"},
         {"Biegung:  eta = 0,51 < 1,00", "Schub:  eta = 0,31 < 1,00", "Durchbiegung:  max.eta = "}},
        {"h 0",
         [](Model& m) { m.SectionHeight = 0; },
         {"Biegung: kein Nachweis möglich (h <= 0) !", "Schub (Querkraft): kein Nachweis möglich (h <= 0) !",
          "Pressung: kein Nachweis möglich (h <= 0) !", "Durchbiegung: kein Nachweis möglich (h <= 0) !"},
         {}},
        {"gamma M 0",
         [](Model& m) { m.MaterialFactor = 0; },
         {"Pressung: kein Nachweis möglich (gammaM <= 0) !"},
         {"Biegung:  eta = 0,51 < 1,00", "Schub:  eta = 0,31 < 1,00", "Durchbiegung:  max.eta = "}},
        {"wfin limit 0",
         [](Model& m) { m.DeflLimitFin = 0; },
         {"Durchbiegung: kein Nachweis möglich (Durchbiegungsgrenze <= 0) !"},
         {"Biegung:  eta = 0,51 < 1,00", "Schub:  eta = 0,31 < 1,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model = before;
        c.set(model);
        DesignTimberBeam(model);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        TimberPrintout p(page, model, *form);
        PrintDesign(p);
        platform::RichTextBox box;
        WriteResultReport(box, model);
        const QString view = box.Text();
        for (const char* n : c.notes) {
            const auto* t = text(page, QString::fromUtf8(n));
            ASSERT_NE(t, nullptr) << n;
            EXPECT_TRUE(t->font.bold) << n;
            EXPECT_TRUE(view.contains(QLatin1Char('\n') + QString::fromUtf8(n) + QLatin1Char('\n'))) << n;
        }
        for (const char* e : c.made) {
            const QString start = QString::fromUtf8(e);
            EXPECT_TRUE(std::any_of(page.primitives().begin(), page.primitives().end(),
                                    [&](const auto& q) { return q.text.startsWith(start); }))
                << e;
            EXPECT_TRUE(view.contains(QLatin1Char('\n') + start)) << e;
        }
        const bool bearingNote = std::any_of(c.notes.begin(), c.notes.end(), [](const char* n) {
            return QString::fromUtf8(n).startsWith(QStringLiteral("Pressung:"));
        });
        EXPECT_EQ(view.contains(QStringLiteral("Auflagerpressung:  max.eta")), !bearingNote);
    }
}

// Limit lines of the 4 m beam: blocks 80 mm apart, 30, 110, 190 on a fresh
// page; the moment peak 8,7 kNm stands 25 mm below the axis at top + 41.
TEST_F(PrintDialog, LimitLineBlocks)
{
    fourMetreBeam();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    TimberPrintout p(page, model, *form);
    p.PrintY = 0;
    PrintMomentLimitLines(p);
    PrintShearLimitLines(p);
    PrintFinalDeflectionLines(p);
    const char* headings[] = {"max.Myd - Grenzlinie [kNm] - je Träger", "max.Vzd - Grenzlinie [kN] - je Träger",
                              "wz,fin - Grenzlinie [cm] - je Träger"};
    const double tops[] = {30, 110, 190};
    for (int k = 0; k < 3; ++k) {
        const auto* h = text(page, QString::fromUtf8(headings[k]));
        ASSERT_NE(h, nullptr) << headings[k];
        EXPECT_EQ(h->page, 1);
        EXPECT_DOUBLE_EQ(h->p1.y(), tops[k]);
    }
    EXPECT_EQ(text(page, QStringLiteral("max.Mzd - Grenzlinie [kNm] - je Träger")), nullptr);
    // The span maximum label at x = 20 + 160 · 2 / 4 + 1, 3 mm beyond the line.
    const auto* peak = text(page, QStringLiteral("8,70"));
    ASSERT_NE(peak, nullptr);
    EXPECT_NEAR(peak->p1.x(), 101, 0.05);
    EXPECT_NEAR(peak->p1.y(), 30 + 41 + 25 + 3, 1e-6);
    // The block that ended at 270 closed the page.
    EXPECT_EQ(p.PrintY, 0);
}

// A moment or shear block begun at 200 mm would print its lowest labels over
// the footer box at 274: it goes to the next page; one at 199 stays.
TEST_F(PrintDialog, LimitLineBlockStartLimit)
{
    fourMetreBeam();
    struct Case {
        double start;
        int page;
        double top;
    };
    // From 205 mm the block starts on the next page; at 204 it stays.
    for (const Case k : {Case{204, 1, 204}, Case{205, 2, 30}}) {
        SCOPED_TRACE(k.start);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        TimberPrintout p(page, model, *form);
        p.PrintPageFrame();
        p.PrintY = k.start;
        PrintMomentLimitLines(p);
        const auto* h = text(page, QStringLiteral("max.Myd - Grenzlinie [kNm] - je Träger"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, k.page);
        EXPECT_DOUBLE_EQ(h->p1.y(), k.top);
    }
}

// b/h 10/20, F30: betan 0,8 mm/min, d(tf) = 30 · 0,8 = 24,0 mm, def = 24 + 7
// = 31,0 mm; three-sided: b = 100 − 2 · 31 = 38 mm, h = 200 − 31 = 169 mm,
// A = 3,8 · 16,9 = 64,2 cm², Wy = 3,8 · 16,9² / 6 = 180,9 cm³; k,fi = 1,25
// for solid timber. The 12/24 beam's vibration: 3,51 mm < 6 mm.
TEST_F(PrintDialog, FireAndVibrationChapters)
{
    fourMetreBeam();
    form->Textbox5[0]->setValue(10);
    form->Textbox5[1]->setValue(20);
    form->Check4->setValue(0);
    form->Check1->setValue(1); // fire design
    form->Option3[0]->setValue(true);
    form->Check2->setValue(1); // three-sided
    form->ComStartCalc->click();
    ASSERT_TRUE(model.FireDesign);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    TimberPrintout p(page, model, *form);
    PrintFireDesign(p);
    for (const char* s : {"Brandbemessung nach DIN 4102-22: ", "- Branddauer tf = 30 Minuten (F30)",
                          "- Abbrandrate betan = 0,8 mm/min", "- Abbrandtiefe d(tf) = 24,0 mm",
                          "- Abbrandtiefe, gesamt def = 31,0 mm", "- Holzbreite Brand = 3,8 cm", "- A-Brand = 64,2 cm²",
                          "- Wy-Brand = 180,9 cm³", "k,fi = 1,25 [-]", "Nachweise:"})
        EXPECT_NE(text(page, QString::fromUtf8(s)), nullptr) << s;
    EXPECT_EQ(text(page, QStringLiteral("- g"))->font.name, QStringLiteral("Symbol"));

    struct Case {
        double w;
        const char* line;
        bool bold;
    };
    for (const Case k : {Case{3.507, "max.Durchbiegung = 3,51 mm < 6 mm --> Nachweis erbracht", false},
                         Case{6.0, "max.Durchbiegung = 6,00 mm = 6 mm --> Nachweis erbracht", false},
                         Case{6.05, "max.Durchbiegung = 6,05 mm > 6 mm --> unzulässig !!!", true}}) {
        SCOPED_TRACE(k.line);
        model.Design.VibrationMaxDeflection = k.w;
        model.Design.VibrationEta = k.w / 6;
        platform::RecordingCanvas v = platform::RecordingCanvas::printerPage();
        TimberPrintout q(v, model, *form);
        PrintVibrationCheck(q);
        const auto* r = text(v, QString::fromUtf8(k.line));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->font.bold, k.bold);
    }
}

// Without a charring rate print and report name the fire and the 7 mm
// allowance but no rate, charring depth or def, then the note. A negative
// rate is a rate: the 10/20 beam at F30 shows betan -0,8 mm/min, d(tf) = 30 ·
// -0,8 = -24,0 mm and def = -24 + 7 = -17,0 mm above its note.
TEST_F(PrintDialog, FireChapterWithoutACharringRateLeavesOutTheCharringLines)
{
    fourMetreBeam();
    form->Textbox5[0]->setValue(10);
    form->Textbox5[1]->setValue(20);
    form->Check4->setValue(0);
    form->Check1->setValue(1);
    form->Option3[0]->setValue(true);
    form->Check2->setValue(1);
    form->ComStartCalc->click();
    ASSERT_TRUE(model.FireDesign);
    const Model start = model;
    struct Case {
        const char* what;
        int row;          // user material row chosen
        common::Cell betaN; // its charring rate
        const char* note;
        bool rateShown;
    };
    const Case cases[] = {
        {"betan text", 1, common::Cell(QStringLiteral("schnell")),
         "Brandbemessung: kein Nachweis möglich (betan keine Zahl) !", false},
        {"row beyond the table", 2, common::Cell(0.8), "Brandbemessung: kein Nachweis möglich (betan unbekannt) !",
         false},
        {"betan -0,8", 1, common::Cell(-0.8), "Brandbemessung: kein Nachweis möglich (betan < 0) !", true},
    };
    const QStringList rateLines = {QStringLiteral("- Abbrandrate betan = -0,8 mm/min"),
                                   QStringLiteral("- Abbrandtiefe d(tf) = -24,0 mm"),
                                   QStringLiteral("- Abbrandtiefe, gesamt def = -17,0 mm")};
    // The lines left out keep their rows: the later lines stand where they
    // stand with a rate.
    double allowanceY = -1;
    qsizetype allowanceBreaks = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model = start;
        model.UserMaterials = common::UserMaterialTable();
        model.UserMaterials.at(1).extras[common::UserMaterial::BetaN] = c.betaN;
        model.MaterialIndex = OtherMaterial;
        model.UserMaterialIndex = c.row;
        DesignForFire(model);
        ASSERT_EQ(model.Design.FireNotPossible, QString::fromUtf8(c.note));
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        TimberPrintout p(page, model, *form);
        PrintFireDesign(p);
        platform::RichTextBox box;
        WriteResultReport(box, model);
        const QString all = box.Text();
        const QString t = all.mid(all.indexOf(QStringLiteral("Brandbemessung nach DIN 4102-22: ")));
        for (const char* s : {"- Branddauer tf = 30 Minuten (F30)", "- dreiseitige Brandbeanspruchung",
                              "- Sicherheitszuschlag d0 = 7 mm"}) {
            EXPECT_NE(text(page, QString::fromUtf8(s)), nullptr) << s;
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
        }
        EXPECT_NE(text(page, QStringLiteral("--> ") + QString::fromUtf8(c.note)), nullptr);
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.note)));
        for (const QString& s : {QStringLiteral("- Abbrandrate betan"), QStringLiteral("- Abbrandtiefe")}) {
            bool printed = false;
            for (const auto& q : page.primitives())
                printed = printed || q.text.startsWith(s);
            EXPECT_EQ(printed, c.rateShown) << s.toStdString();
            EXPECT_EQ(t.contains(s), c.rateShown) << s.toStdString();
        }
        const auto* allowance = text(page, QStringLiteral("- Sicherheitszuschlag d0 = 7 mm"));
        ASSERT_NE(allowance, nullptr);
        const qsizetype breaks = t.left(t.indexOf(QStringLiteral("- Sicherheitszuschlag"))).count(QLatin1Char('\n'));
        if (allowanceY < 0) {
            allowanceY = allowance->p1.y();
            allowanceBreaks = breaks;
        }
        EXPECT_DOUBLE_EQ(allowance->p1.y(), allowanceY);
        EXPECT_EQ(breaks, allowanceBreaks);
        if (c.rateShown) {
            for (const QString& s : rateLines) {
                EXPECT_NE(text(page, s), nullptr) << s.toStdString();
                EXPECT_TRUE(t.contains(s)) << s.toStdString();
            }
        }
    }
}

// A strength not above 0 leaves out only the fire check that needs it: print
// and report show the residual section of the 10/20 beam (3,8 cm), the other
// check with its eta and, in place of the one not made, its note. Loads on z
// only: the governing shear stands without the shear check, at the check
// section 0,06 + 0,20 m (point 32 at 0,256 m) under 1 + 0,5 x 2 = 2 kN/m:
// 2 x (2 - 0,256) = 3,488 kN.
// Tilting (C24, NKL 1: c = 1,4, E0,05 = 7333,3, G05 = 460 N/mm²; bfi 0,038,
// hfi 0,169 m, so kcrit needs lambda only beyond lef = 140 x 0,038² / 0,169
// = 1,196 m): lef 4 m, fm,k 24: lambda = sqrt(4 x 0,169 / 0,038²) x
// sqrt(24 / (pi sqrt(1,4 x 7333,3 x 460))) = 21,636 x 0,05929 = 1,283,
// kcrit = 1,56 - 0,75 x 1,283 = 0,598; fm,k 0 gives lambda 0 and kcrit 1. A
// negative fm,k or E0,05 0 forms no lambda, and beyond 1,196 m no kcrit.
TEST_F(PrintDialog, FireChapterWithoutAStrengthShowsTheSectionAndTheOtherCheck)
{
    fourMetreBeam();
    form->Textbox5[0]->setValue(10);
    form->Textbox5[1]->setValue(20);
    form->Check4->setValue(0);
    form->Check1->setValue(1);
    form->Option3[0]->setValue(true);
    form->Check2->setValue(1);
    form->ComStartCalc->click();
    ASSERT_TRUE(model.FireDesign);
    const Model start = model;
    struct Case {
        const char* what;
        double fm, fv, e05, lef; // e05 0 clears it; lef 0: no tilting check
        const char* note;
        const char* made; // the start of the line of the check made
        const char* km;   // nullptr: no line
        const char* lambda;
    };
    const char* kmOne = "--> Kippbeiwert km = 1,000";
    const Case cases[] = {
        {"fm,k 0", 0, 2, 7333.3, 0, "Biegung: kein Nachweis möglich (fm,k <= 0) !", "Schub:  eta = ", nullptr, nullptr},
        {"fv,k -2", 24, -2, 7333.3, 0, "Schub: kein Nachweis möglich (fv,k <= 0) !", "Biegung:  eta = ", nullptr,
         nullptr},
        {"fm,k 0, lef 4", 0, 2, 7333.3, 4, "Biegung: kein Nachweis möglich (fm,k <= 0) !", "Schub:  eta = ", kmOne,
         "--> Kippschlankheitsgrad Lambda,rel = 0,000"},
        {"fv,k -2, lef 4", 24, -2, 7333.3, 4, "Schub: kein Nachweis möglich (fv,k <= 0) !", "Biegung:  eta = ",
         "--> Kippbeiwert km = 0,598", "--> Kippschlankheitsgrad Lambda,rel = 1,283"},
        {"fm,k -24, lef 4", -24, 2, 7333.3, 4, "Biegung: kein Nachweis möglich (fm,k <= 0) !", "Schub:  eta = ",
         nullptr, nullptr},
        {"fm,k -24, lef 1", -24, 2, 7333.3, 1, "Biegung: kein Nachweis möglich (fm,k <= 0) !", "Schub:  eta = ", kmOne,
         nullptr},
        {"E0,05 0, lef 4", 24, 2, 0, 4, "Biegung: kein Nachweis möglich (E0,05 <= 0) !", "Schub:  eta = ", nullptr,
         nullptr},
        {"E0,05 0, lef 1", 24, -2, 0, 1, "Schub: kein Nachweis möglich (fv,k <= 0) !", "Biegung:  eta = ", kmOne,
         nullptr},
    };
    const QString shearForce = QStringLiteral("|max.Vzd| = 3,488 kN (an der Bemessungsstelle)");
    const QString kmStart = QStringLiteral("--> Kippbeiwert km = "),
                  lambdaStart = QStringLiteral("--> Kippschlankheitsgrad Lambda,rel = ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model = start;
        model.BendingStrength = c.fm;
        model.ShearStrength = c.fv;
        if (c.e05 == 0)
            model.ElasticModulus05 = 0;
        model.LateralBucklingCheckOn = c.lef > 0;
        model.LateralBucklingLength = c.lef;
        DesignForFire(model);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        TimberPrintout p(page, model, *form);
        PrintFireDesign(p);
        bool made = false;
        int kmLines = 0, lambdaLines = 0;
        for (const auto& q : page.primitives()) {
            made = made || q.text.startsWith(QString::fromUtf8(c.made));
            kmLines += q.text.startsWith(kmStart);
            lambdaLines += q.text.startsWith(lambdaStart);
        }
        EXPECT_NE(text(page, QStringLiteral("- Holzbreite Brand = 3,8 cm")), nullptr);
        const auto* note = text(page, QString::fromUtf8(c.note));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->font.bold);
        EXPECT_TRUE(made);
        // Each tilting row takes its 4 mm whether its value stands or not:
        // k,fi, km, lambda,rel, Myd, then Vzd.
        const auto* kfi = text(page, QStringLiteral("k,fi = 1,25 [-]"));
        const auto* vzd = text(page, shearForce);
        ASSERT_NE(kfi, nullptr);
        ASSERT_NE(vzd, nullptr);
        EXPECT_DOUBLE_EQ(vzd->p1.y() - kfi->p1.y(), c.lef > 0 ? 16.0 : 8.0);
        EXPECT_EQ(kmLines, c.km ? 1 : 0);
        EXPECT_EQ(lambdaLines, c.lambda ? 1 : 0);
        if (c.km) {
            EXPECT_NE(text(page, QString::fromUtf8(c.km)), nullptr);
        }
        if (c.lambda) {
            EXPECT_NE(text(page, QString::fromUtf8(c.lambda)), nullptr);
        }

        platform::RichTextBox box;
        WriteResultReport(box, model);
        // The cold checks have tilting lines of their own: only the fire chapter counts.
        const QString all = box.Text();
        const QString t = all.mid(all.indexOf(QStringLiteral("Brandbemessung nach DIN 4102-22: ")));
        EXPECT_TRUE(t.contains(QStringLiteral("- Holzbreite Brand = 3,8 cm")));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.note)));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.made)));
        EXPECT_TRUE(t.contains(shearForce));
        EXPECT_EQ(t.contains(kmStart), c.km != nullptr);
        EXPECT_EQ(t.contains(lambdaStart), c.lambda != nullptr);
        if (c.km) {
            EXPECT_TRUE(t.contains(QString::fromUtf8(c.km)));
        }
        if (c.lambda) {
            EXPECT_TRUE(t.contains(QString::fromUtf8(c.lambda)));
        }
    }
}

// Loads on both axes: the shear pair rows, the last two of the chapter, take
// their 4 mm each also where the shear check is not made and they stay empty,
// so the chapter ends 4 + 4 + 10 = 18 mm below the |max.Mzd| row either way.
TEST_F(PrintDialog, FireChapterOnBothAxesKeepsTheRowsOfTheShearPairs)
{
    fourMetreBeam();
    form->Check4->setValue(0);
    form->Check1->setValue(1);
    form->Option3[0]->setValue(true);
    form->Textbox3_GotFocus(3);
    form->Textbox3[3]->setValue(1);
    form->Textbox3_LostFocus(3);
    form->ComStartCalc->click();
    ASSERT_TRUE(model.FireDesign);
    ASSERT_TRUE(model.LoadsOnBothAxes);
    const Model start = model;
    for (const double fv : {2.0, -2.0}) {
        SCOPED_TRACE(fv);
        model = start;
        model.ShearStrength = fv;
        DesignForFire(model);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        TimberPrintout p(page, model, *form);
        PrintFireDesign(p);
        const platform::RecordedPrimitive* mzd = nullptr;
        int pairs = 0;
        for (const auto& q : page.primitives()) {
            if (q.text.startsWith(QStringLiteral("|max.Mzd| = ")))
                mzd = &q;
            pairs += q.text.startsWith(QStringLiteral("|max.Vzd| = "))
                + q.text.startsWith(QStringLiteral("|max.Vyd| = "));
        }
        ASSERT_NE(mzd, nullptr);
        EXPECT_EQ(pairs, fv > 0 ? 2 : 0);
        EXPECT_DOUBLE_EQ(p.PrintY - mzd->p1.y(), 18.0);
    }
}

// A file whose load count 1,5 stands before one row opens with a second
// table row of zeros. It enters no load case: the window's results and the
// report's checks are those of the same file with count 1. The printout and
// the report list it as row 2 (kind 0, span 0, every value 0,000, action 0),
// and the file is saved with count 2 and ten zeros, which opens again.
TEST_F(PrintChapters, ALoadRowTheCountLeavesEmptyCarriesNothing)
{
    using platform::test::openWindow;
    using platform::test::readAll;
    using platform::test::writeAll;
    QList<QByteArray> lines = readAll(fixturePath("three_spans.tb3")).split('\n');
    lines.remove(21, 10);
    struct Run {
        int rows = 0;
        QStringList labels;
        QString checks;
        QStringList printedRow2;
    };
    const auto open = [&](const QString& path) {
        model.DataSaved = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(form->windowTitle(), path);
    };
    const auto run = [&](const QString& path) {
        open(path);
        Run r;
        r.rows = form->Tabelle2->Rowcount();
        form->ComStartCalc->click();
        for (std::size_t i = 1; i <= 6; ++i)
            r.labels << form->Label2[i]->text();
        form->Toolbar1_ButtonClick(26);
        auto* v = openWindow<Form23>();
        EXPECT_NE(v, nullptr);
        if (v) {
            const QString t = v->Rbox1->Text();
            r.checks = t.mid(t.indexOf(QStringLiteral("Nachweise:")));
            v->ComEnde->click();
        }
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        printTo(page);
        EXPECT_EQ(page.documentsEnded(), 1);
        // The load table's row 2: number at 23, then kind, span, the six
        // values, action and factor at their columns.
        const double columns[] = {32, 41, 50, 65, 80, 95, 110, 130, 150, 160};
        for (const auto* p : at(page, 23)) {
            if (p->text != QStringLiteral("2"))
                continue;
            QStringList row;
            for (double x : columns)
                for (const auto* q : at(page, x, p->page))
                    if (std::abs(q->p1.y() - p->p1.y()) < 1e-6)
                        row << q->text;
            if (row.size() == 10)
                r.printedRow2 = row;
        }
        return r;
    };
    lines[7] = "1\r";
    const QString one = file(QStringLiteral("eins.tb3"));
    writeAll(one, lines.join('\n'));
    lines[7] = "1.5\r";
    const QString half = file(QStringLiteral("halb.tb3"));
    writeAll(half, lines.join('\n'));
    const Run a = run(one);
    const Run b = run(half);
    EXPECT_EQ(a.rows, 1);
    EXPECT_EQ(b.rows, 2);
    EXPECT_EQ(b.labels, a.labels);
    EXPECT_FALSE(b.checks.isEmpty());
    EXPECT_EQ(b.checks, a.checks);
    EXPECT_TRUE(a.printedRow2.isEmpty());
    EXPECT_EQ(b.printedRow2, (QStringList{"0", "0", "0,000", "0,000", "0,000", "0,000", "0,000", "0,000", "0",
                                          "0,000"}));
    form->mnuFSave_Click();
    QList<QByteArray> saved = lines;
    saved[7] = "2\r";
    for (int k = 0; k < 10; ++k)
        saved.insert(21, "0\r");
    EXPECT_EQ(readAll(half), saved.join('\n'));
    open(half);
    EXPECT_EQ(form->Tabelle2->Rowcount(), 2);
    EXPECT_EQ(readAll(half), saved.join('\n'));
}
