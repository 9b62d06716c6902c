// The result view, the drawing printout and the printed calculation from the
// main window.
#include "programs/masonrywall/tests/ui_test_support.h"

#include "programs/masonrywall/print/result_view.h"
#include "programs/masonrywall/analysis/check_wall.h"
#include "programs/masonrywall/print/printout.h"
#include "programs/masonrywall/print/report.h"

#include "common/ui/print_settings_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/twips.h"

#include <QProcess>
#include <QStandardPaths>

#include <array>
#include <functional>

namespace masonrywall::test {
namespace {

// Three things are checked in order: the main window is disabled while the view is open, the text
// in the view is right, and the main window is enabled again once ComEnde has closed the view and
// settle has run. The disabled state must be read before the closing click, otherwise it is
// already gone.
TEST_F(MainWindowTest, ResultViewShowsTheChecksOverTheDisabledWindow)
{
    // Views that earlier tests left open are not this one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form23*>(w))
            delete w;
    shearWall(*form);
    form->ComErgEins->click();
    auto* view = openWindow<Form23>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    // These three buttons are disabled while the view is open; ComEnde is the button the test uses
    // to leave it.
    EXPECT_FALSE(view->Command1->isEnabled());
    EXPECT_FALSE(view->ComSave->isEnabled());
    EXPECT_FALSE(view->Command2->isEnabled());
    const QString text = view->Rbox1->Text();
    // The line breaks belong to the expectation: a part that runs over several lines also fixes
    // which line follows which. The literals from "Längsschubkraft" to "Wand mit Wind-" have no
    // comma between them, so they form one part. Parts that stop after an equals sign, such as "hk
    // = ", check the label and leave the figure open.
    for (const char* part : {
             "\n\n\nEingabewerte und Ergebnisse :\n\n\n",
             "\nSystemwerte : \n-------------\n",
             "Höhe hs = 2,500 m\n",
             "- Endauflager\n",
             "Längsschubkraft VEd = 40,000 kN (für Nachweis Scheibenschub in seltener Bemessungssituation)\n"
             "Wand mit Wind- oder Erddruckbelastung quer zur Wandebene\n",
             "Nachweis für Längsdruckkraft:\nhk  = ",
             "NEd = 111,340 kN/m  <=  NRd = 257,934 kN/m\n\n",
             "Exzentrizität e  =  ",
             "Randdehnung epsilon,Rk = 0,000063  <=  0,00010\n\n",
             "Schubnachweis für Scheibenschub:\nalpha,s  =  ",
             "VEd = 40,000 kN  <=  VRd = 53,104 kN\n\n",
         })
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n\n\n")));
    view->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// The box and the four buttons stand where the window has them, in twips.
TEST_F(MainWindowTest, ResultViewBoxAndButtonsAtTheirPlaces)
{
    // topLevelWidgets returns a list of its own, so deleting a view does not disturb the loop over
    // it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form23*>(w))
            delete w;
    shearWall(*form);
    form->ComErgEins->click();
    auto* view = openWindow<Form23>();
    ASSERT_NE(view, nullptr);
    // Returns left, top, width and height as one array, so a single comparison covers the whole
    // rectangle and a failure prints all four values. The comparison is exact, without a
    // tolerance. The expected numbers fit together: the box ends at 120 + 12615 = 12735 and the
    // last button at 12360 + 375 = 12735, so both share the right edge, and the buttons start 105
    // twips below the box's lower edge at 9615.
    const auto place = [](const QWidget* w) {
        return std::array<double, 4>{platform::twipsLeft(w), platform::twipsTop(w), platform::twipsWidth(w),
                                     platform::twipsHeight(w)};
    };
    EXPECT_EQ(place(view->Rbox1), (std::array<double, 4>{120, 120, 12615, 9495}));
    EXPECT_EQ(place(view->Command1), (std::array<double, 4>{10320, 9720, 735, 375}));
    EXPECT_EQ(place(view->ComSave), (std::array<double, 4>{11160, 9720, 375, 375}));
    EXPECT_EQ(place(view->Command2), (std::array<double, 4>{11760, 9720, 375, 375}));
    EXPECT_EQ(place(view->ComEnde), (std::array<double, 4>{12360, 9720, 375, 375}));
    view->ComEnde->click();
    settle();
}

// A wall run twice in one position, as a user enters it. After the second
// run neither the result view nor the printed calculation shows a figure of
// the first: a refused run keeps both closed with its own refusal, a joint
// that closes again is compressed over the whole length. Hand figures (DIN
// 1053-100, simplified method; b 2,5 m, Zwischenauflager, Nd 50, min Nd 5,
// γ 10 unless set):
// - wall d 11,5, hs 3,0, fk 4,7, γ 12, Nd 30, slab bearing fully: hk =
//   0,75 · 3,0 = 2,25, hk/d = 19,565, phi2 = 0,85 − 0,0011 · 19,565² =
//   0,42892, NRd = 1000 · 0,85 · 4,7 / 1,5 · 0,115 · 0,42892 = 131,372,
//   NEd = 30 + 1,35 · 0,115 · 3,0 · 12 = 35,589; centred: hk/d = 3,0 / 0,115
//   = 26,1 > 25;
// - pier 0,365 × 0,115 (A 0,041975), hs 2,5, fk 2,8, γ 12, Nd 25: hk/d =
//   1,875 / 0,115 = 16,304, phi2 = 0,55759, NRd = 1000 · 1,58667 · 0,041975
//   · 0,55759 = 37,135, NEd = 25 + 1,35 · 1,25925 = 26,700; b 0,30: A =
//   0,0345 < 0,04;
// - wall b 2,0, d 17,5, hs 2,5, min Nd 20: min N = 2 · 2,5 · 0,175 · 10 +
//   2 · 20 = 48,75; MEd 30: e = 0,615 > b/6, c = 3 · (1 − 0,61538) = 1,154;
//   MEd 12: e = 0,246 <= b/6 = 0,333, no gaping joint, c = b = 2,000.
TEST_F(MainWindowTest, NothingOfTheRunBeforeIsShownAfterTheNext)
{
    // One wall entered in two steps. The second step works on the model the first one left behind,
    // with no New in between, because only then can an old figure survive. Every entry in
    // firstFigures is looked for twice: it must be there after the first step and gone after the
    // second.
    struct Case {
        const char* name;
        std::function<void(Form1&)> first;
        std::function<void(Form1&)> second;
        std::vector<const char*> firstFigures; // shown after the first run only
        // Null chooses the branch in which the second run succeeds and secondFigures are compared.
        // In the refused cases secondFigures stays empty, since there is no result to look at.
        const char* refusal;                   // both buttons' box after the second; null: none
        std::vector<const char*> secondFigures;
    };
    const Case cases[] = {
        {"slenderness",
         [](Form1& f) {
             f.MaterialBox->setListIndex(17); // SFK 6 / Dünnbettmörtel, 4,7
             f.Textbox1[0]->setValue(3.0);
             f.Textbox1[2]->setValue(11.5);
             f.Textbox5->setValue(12);
             enter(f.Textbox2[0], 30);
         },
         [](Form1& f) { f.Check1->click(); },
         {"NEd = 35,589 kN/m  <=  NRd = 131,372 kN/m", "hk  = 2,250 m  (Beta = 0,75 )"},
         "Unzulässige Schlankheit !",
         {}},
        {"area",
         [](Form1& f) {
             f.MaterialBox->setListIndex(9); // SFK 4 / MG III, 2,8
             f.Textbox1[0]->setValue(2.5);
             f.Textbox1[1]->setValue(0.365);
             f.Textbox1[2]->setValue(11.5);
             f.Textbox5->setValue(12);
             enter(f.Textbox2[0], 25);
         },
         [](Form1& f) { enter(f.Textbox1[1], 0.30); },
         {"NEd = 26,700 kN  <=  NRd = 37,135 kN"},
         "Unzulässige Fläche !",
         {}},
        {"closed joint",
         [](Form1& f) {
             f.Textbox1[0]->setValue(2.5);
             f.Textbox1[1]->setValue(2.0);
             f.Textbox1[2]->setValue(17.5);
             f.Textbox2[3]->setValue(20);
             enter(f.Textbox2[1], 30);
         },
         [](Form1& f) { enter(f.Textbox2[1], 12); },
         {"Exzentrizität e  =  0,615 m", "Länge der gedrückten Fläche  =  1,154 m"},
         nullptr,
         {"Exzentrizität e  =  0,246 m", "Länge der gedrückten Fläche  =  2,000 m",
          "Randdehnung epsilon,Rk = keine klaffende Fuge, Nachweis entfällt!"}},
    };
    // The view through its button, closed again; empty when it stays shut.
    auto viewText = [this] {
        // The view is closed before the text is returned, so the next call finds the main window
        // enabled and no older view open. A null string means that no view appeared, which is what
        // the refused cases ask for.
        form->ComErgEins->click();
        auto* view = openWindow<Form23>();
        if (!view)
            return QString();
        const QString text = view->Rbox1->Text();
        view->ComEnde->click();
        settle();
        return text;
    };
    auto pageTexts = [this] {
        // The page is drawn straight from the state onto a recording canvas, so neither a printer
        // nor a dialog takes part. The result is kept as a string list, and contains on a list
        // compares whole entries: a figure must match one complete drawn text, while in the view's
        // single string it may be any part of it.
        platform::RecordingCanvas page;
        PrintCalculationPage(page, state.model, state.suite, PrintPictures{});
        return page.texts();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is marked as saved before New, and no answer to a question about saving is
        // queued here. The project dialog that comes with New has to be closed before the fields
        // are filled.
        state.model.DataSaved = 1;
        form->mnuFNew_Click();
        closeProjectDialog();
        c.first(*form);
        // Both outputs are taken before the second step, because that step changes the same model.
        const QString firstView = viewText();
        const QStringList firstPage = pageTexts();
        for (const char* figure : c.firstFigures) {
            EXPECT_TRUE(firstView.contains(QString::fromUtf8(figure))) << figure;
            EXPECT_TRUE(firstPage.contains(QString::fromUtf8(figure))) << figure;
        }

        c.second(*form);
        // The refusal is expected in three places: in line(0), in the box raised by the view
        // button and in the box raised by the print button. Each button needs its own
        // expectExactly, set before the click that raises the box.
        if (c.refusal) {
            const QString refusal = QString::fromUtf8(c.refusal);
            EXPECT_EQ(line(0), refusal);
            messages.expectExactly(refusal, QStringLiteral(" Fehler"));
            EXPECT_TRUE(viewText().isEmpty());
            messages.expectExactly(refusal, QStringLiteral(" Fehler"));
            form->ComErgDruck->click();
            // A settings dialog that opens all the same is recorded as a failure without ending
            // the test, and is then unloaded so that it does not stay open for the next case.
            if (auto* settings = openWindow<common::PrintSettingsDialog>()) {
                ADD_FAILURE() << "the printout was offered";
                settings->unload();
                settle();
            }
            // The test for an empty list comes first because last() needs at least one element.
            EXPECT_TRUE(!messages.shown().isEmpty() && messages.shown().last().icon() == platform::vbCritical);
            EXPECT_TRUE(form->isEnabled());
            continue;
        }
        const QString secondView = viewText();
        const QStringList secondPage = pageTexts();
        // An empty text would pass this loop as well. The loop over secondFigures below rules that
        // out, since it needs the new figures, for example 0,246 m in place of 0,615 m.
        for (const char* figure : c.firstFigures) {
            EXPECT_FALSE(secondView.contains(QString::fromUtf8(figure))) << figure;
            EXPECT_FALSE(secondPage.contains(QString::fromUtf8(figure))) << figure;
        }
        for (const char* figure : c.secondFigures) {
            EXPECT_TRUE(secondView.contains(QString::fromUtf8(figure))) << figure;
            EXPECT_TRUE(secondPage.contains(QString::fromUtf8(figure))) << figure;
        }
    }
}

// The report is built from a model filled by hand, without a window or a calculation, so the
// results hold just what is set here. The third case enters support kind 3 while the results say
// 1, and the report then has to carry the note that the wall was calculated as held on two sides.
TEST(ResultReport, ConcreteRowsAndTheFallbackNote)
{
    struct Case {
        int row;
        int supportKind;
        std::vector<const char*> parts;
    };
    // Rows 56 and 57 differ in the symbol for the strength, fk against fck, and in the bracket
    // after "Pfeiler". Neither label is contained in the other, so a mix-up of the two rows fails.
    const Case cases[] = {
        {56, 1, {"Druckfestigkeit fk = ", "- Wand oder Pfeiler (Steine mit Lochanteil < 35 %)\n"}},
        {57, 1, {"Druckfestigkeit fck = ", "- Wand oder Pfeiler \n"}},
        {8, 3, {"Die Wand wurde wegen b > 30d (oder h > 3,50 m) als zweiseitig gehalten\ngerechnet !\n\nhk  = "}},
    };
    for (const Case& k : cases) {
        Model m;
        m.MaterialIndex = Int16(k.row);
        m.SupportKind = Int16(k.supportKind);
        m.results.EffectiveSupportKind = 1;
        common::ProjectData project;
        platform::RichTextBox box;
        BuildResultReport(box, m, project);
        for (const char* part : k.parts)
            EXPECT_TRUE(box.Text().contains(QString::fromUtf8(part))) << k.row << ": " << part;
    }
}

// The result view's Nd line refers to no compilation: 5000 typed in, or the
// 66,600 of gk 36 and qk 12, stand alone, printed compilation or not. The
// foot loads (gk 36 + self weight 15,9 = 51,9) are listed whenever a load
// sum is not 0.
TEST(ResultReport, NdStandsAloneAndTheFootLoadsAreListed)
{
    // Four combinations are run, each with a fresh model and box. 66.6 is what the load sums give:
    // 1,35 · 36 + 1,50 · 12 = 48,6 + 18 = 66,6. 5000 is far from it and so counts as typed in.
    for (const float nd : {5000.0f, 66.6f})
        for (const bool printed : {false, true}) {
            Model m;
            m.PermanentLoadSum = 36;
            m.VariableLoadSum = 12;
            m.PrintLoadCompilation = printed;
            m.AxialLoad = nd;
            m.results.PermanentAxialLoad = 51.9;
            m.results.VariableAxialLoad = 12;
            common::ProjectData project;
            platform::RichTextBox box;
            BuildResultReport(box, m, project);
            const QString t = box.Text();
            // The expected text runs from the figure over the line end to the next label. Anything
            // put between them, such as a remark on where Nd comes from, breaks the match.
            EXPECT_TRUE(t.contains(QStringLiteral("Vertikallast Nd am Wandkopf = ")
                                   + (nd == 5000.0f ? QStringLiteral("5000,000") : QStringLiteral("66,600"))
                                   + QStringLiteral(" kN bzw. kN/m \nEigengewicht der Wand = ")))
                << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("Nd von Hand eingegeben"))) << nd;
            EXPECT_TRUE(t.contains(QStringLiteral("N aus g  =  51,900 kN bzw. kN/m"))) << nd;
            EXPECT_TRUE(t.contains(QStringLiteral("N aus q  =  12,000 kN bzw. kN/m"))) << nd;
            EXPECT_TRUE(t.contains(QStringLiteral("Weiterleitung"))) << nd;
        }
}

// The result view shows a shear check that could not be made as such.
TEST(ResultReport, AShearCheckNotMadeSaysSo)
{
    // The resistance and the upper limit of fvk are set to values other than zero. If they are
    // missing from the text, it is because the report leaves them out and not because there was
    // nothing to show.
    Model m;
    m.HasShearForce = true;
    m.ShearForce = 80;
    m.BrickType = 4;
    m.results.ShearNotPossible = true;
    m.results.ShearAlphaS = 1.94472;
    m.results.ShearResistance = 86.689;
    m.results.ShearStrengthMaxFvk = 1.2;
    common::ProjectData project;
    platform::RichTextBox box;
    BuildResultReport(box, m, project);
    const QString t = box.Text();
    EXPECT_TRUE(t.contains(QStringLiteral("alpha,s  =  1,945"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8(kShearNotPossibleNote))) << t.toStdString();
    for (const char* gone : {"VRd", "max.fvk", "fvd", "fvk  ="})
        EXPECT_FALSE(t.contains(QString::fromUtf8(gone))) << gone;
}

// Fixture for tests that print. The set-up hook and the printer instance are shared by the whole
// process, so a test that left them changed would pass its printer on to the next one. TearDown
// therefore clears the hook and resets the printer before the base fixture takes down its own
// part.
class PrintOut : public MainWindowTest {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }

    // Returns the text of the PDF as pdftotext writes it to standard output, which the final "-"
    // asks for. It is empty when the tool is not installed; callers take an empty text as the sign
    // to skip their text checks.
    QString pdfText(const QString& pdf)
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            return QString();
        QProcess p;
        p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(-1); // a hang meets the test timeout
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Stands in for a user who picks a PDF file in the printer set-up and confirms: the hook fills
    // in the file name and returns true. Returning false is Cancel. The path is captured by value
    // because the hook runs after this function has returned.
    void printTo(const QString& pdf)
    {
        platform::setPrintSetupHook([pdf](platform::PrintSetupChoice& c) {
            c.pdfFile = pdf;
            return true;
        });
    }
};

// Cancel in the printer set-up prints the drawing on the printer that was
// current before.
TEST_F(PrintOut, CancelledSetUpPrintsTheDrawingOnThePrinterBefore)
{
    const QString pdf = file(QStringLiteral("grafik.pdf"));
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return false; });
    // The output file is given to the printer itself and not to the set-up choice, so a file at
    // this path shows that the job went to the printer that was current before the cancelled
    // set-up.
    platform::Printer::instance().setOutputPdf(pdf);
    form->ComDruck->click();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(platform::Printer::instance().documentOpen());
}

// Without a printer the drawing printout prints nothing and says so; the
// window keeps its drawing. A page that cannot be started (the temporary
// folder is a file) says so too.
TEST_F(PrintOut, MissingPrinterOrFailedPageIsReported)
{
    struct Case {
        const char* name;
        bool printer;
        const char* message;
    };
    const Case cases[] = {
        {"no printer", false, "Es ist kein Drucker verfügbar. Die Grafik wurde nicht gedruckt."},
        {"page not started", true, "Die Grafik konnte nicht gedruckt werden."},
    };
    const QString pdf = file(QStringLiteral("grafik.pdf"));
    const QByteArray tmp = qgetenv("TMPDIR");
    for (const Case& k : cases) {
        // Picture and background colour are taken anew in each round and compared after the failed
        // print, so a printout that gives up halfway must still put the window back.
        const QImage before = form->Picture1->Image();
        const platform::ColorValue back = form->Picture1->BackColor();
        // The hook holds k by reference, which is valid for this round only. The next round
        // replaces the hook, and TearDown clears the last one.
        platform::setPrintSetupHook([&k, pdf](platform::PrintSetupChoice& c) {
            if (k.printer) {
                c.pdfFile = pdf;
            } else {
                // The name must match no installed printer, and the PDF file is cleared so that
                // there is no other output to fall back on.
                c.printerName = QStringLiteral("kein Drucker dieses Namens");
                c.pdfFile.clear();
            }
            return true;
        });
        if (k.printer) {
            // Opening the file for writing creates it. With TMPDIR naming a plain file, no
            // temporary file can be created beneath it. If the file cannot be opened, the test
            // stops here, before the environment is changed.
            const QString notAFolder = file(QStringLiteral("kein Ordner"));
            QFile f(notAFolder);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            qputenv("TMPDIR", QFile::encodeName(notAFolder));
        }
        messages.expectExactly(QString::fromUtf8(k.message), QStringLiteral("Drucken"));
        form->ComDruck->click();
        // The environment belongs to the whole process, so the old folder is put back right after
        // the click, before the checks and the next round.
        qputenv("TMPDIR", tmp);
        EXPECT_EQ(messages.pending(), 0) << k.name;
        EXPECT_FALSE(platform::Printer::instance().documentOpen()) << k.name;
        EXPECT_FALSE(QFile::exists(pdf)) << k.name;
        EXPECT_EQ(form->Picture1->BackColor(), back) << k.name;
        EXPECT_EQ(form->Picture1->Image(), before) << k.name;
        // Without this reset the next round would start with the printer chosen in this one.
        platform::Printer::instance().reset();
    }
}

TEST_F(PrintOut, ZoomedDrawingPrintsOnOnePageAndTheWindowKeepsItsView)
{
    form->Picture1_Click();
    form->Picture1_Click();
    // Width, colour and picture are read after the two clicks, so printing has to bring back the
    // zoomed view and not the initial one.
    const double width = form->Picture1->Width();
    const platform::ColorValue back = form->Picture1->BackColor();
    const QImage before = form->Picture1->Image();
    // Page numbers are switched on here although the drawing must not show any. This gives the
    // check for a missing "Seite" at the end its meaning.
    state.suite.print.PrintPageNumbers = -1;
    state.suite.header.PrintFooter = common::Cell(true);
    state.suite.project.ProjectName = common::Cell(QStringLiteral("Neubau"));
    const QString pdf = file(QStringLiteral("grafik.pdf"));
    printTo(pdf);
    form->ComDruck->click();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(form->Picture1->Width(), width);
    EXPECT_EQ(form->Picture1->BackColor(), back);
    EXPECT_EQ(form->Picture1->Image(), before);
    EXPECT_EQ(state.model.ZoomFactor, 1.15);
    // The checks on the window stand before this point, so they also run where pdftotext is
    // missing and the rest is skipped.
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // pdftotext ends each page with a form feed, so the number of form feeds is the number of
    // pages.
    EXPECT_EQ(text.count(QChar('\f')), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Projekt :")));
    EXPECT_TRUE(text.contains(QStringLiteral("Neubau")));
    EXPECT_FALSE(text.contains(QStringLiteral("Seite")));
}

TEST_F(PrintOut, SavedShearWallWithLoadsPrintsFromPageThree)
{
    shearWall(*form);
    Model& m = state.model;
    // The first index chooses between label (1) and amount (2), the second is the row. Counts and
    // sums are set by hand beside the rows and must agree with them: 30,0 + 12,5 = 42,5 for the
    // permanent loads, 20 for the variable one.
    m.PermanentLoads(1, 1) = common::Cell(QStringLiteral("Decke über EG"));
    m.PermanentLoads(2, 1) = common::Cell(30.0);
    m.PermanentLoads(1, 2) = common::Cell(QStringLiteral("Estrich"));
    m.PermanentLoads(2, 2) = common::Cell(12.5);
    m.VariableLoads(1, 1) = common::Cell(QStringLiteral("Nutzlast"));
    m.VariableLoads(2, 1) = common::Cell(20.0);
    m.PermanentLoadCount = 2;
    m.VariableLoadCount = 1;
    m.PermanentLoadSum = 42.5f;
    m.VariableLoadSum = 20;
    // The answer is queued before the menu command because the command asks for the file name
    // while it runs. The name is given without an extension; the saved file is expected with .bk3.
    dialogs->answerFile(file(QStringLiteral("scheibe")));
    form->mnuFSave_Click();
    const QString path = file(QStringLiteral("scheibe.bk3"));
    ASSERT_TRUE(QFile::exists(path));
    form->mnuFNew_Click();
    closeProjectDialog();
    messages.expect(QStringLiteral("Soll die geöffnete Datei gesichert werden ?"), platform::vbNo);
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    // m refers to the model inside state, so after New and Open it shows what was read from the
    // file. The test ends here if the two load rows did not come back, since the printed
    // compilation depends on them.
    ASSERT_EQ(m.PermanentLoadCount.num(), 2);

    state.suite.print.PrintPageNumbers = -1;
    // With two pages and 3 as the first number, the pages must read "Seite 3" and "Seite 4".
    state.suite.print.FirstPageNumber = 3;
    m.PrintLoadCompilation = true;
    const QString pdf = file(QStringLiteral("berechnung.pdf"));
    printTo(pdf);
    form->Ergebnisdruck();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(text.count(QChar('\f')), 2);
    // Nd 100 typed in, while the compilation gives 1,35 · 42,5 + 1,50 · 20 =
    // 87,375: the page names Nd as typed. The foot loads follow the load
    // sums: self weight (111,340 − 100) / 1,35 = 8,4 plus gk 42,5 = 50,9 and
    // qk 20.
    for (const char* part : {"Mauerwerk nach DIN 1053-100", "Seite 3", "Seite 4",
                             "NEd = 111,340 kN/m  <=  NRd = 257,934 kN/m", "VEd = 40,000 kN  <=  VRd = 53,104 kN",
                             "(Nd von Hand eingegeben, nicht aus der Lastzusammenstellung)", "Lastzusammenstellung",
                             "Decke über EG", "Summe =", "42,500", "20,000"})
        // The text tool writes runs of blanks as one.
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(part).simplified())) << part << "\n" << text.toStdString();
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("N aus g = 50,900 kN bzw. kN/m"))) << text.toStdString();
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("N aus q = 20,000 kN bzw. kN/m")));
    // The first form feed marks the end of the first page, so the heading of the load compilation
    // has to stand on the second. The colon in the search text matters: the remark beside Nd also
    // contains "Lastzusammenstellung", but without the colon. A missing heading gives -1 and fails
    // too.
    const qsizetype secondPage = text.indexOf(QChar('\f'));
    EXPECT_GT(text.indexOf(QStringLiteral("Lastzusammenstellung :")), secondPage);
}

} // namespace
} // namespace masonrywall::test
