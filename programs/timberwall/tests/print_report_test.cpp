// The printout of a calculated wall: the print dialog, the page frame and
// counter, and the chapters over the values of the calculation.

#include "programs/timberwall/tests/print_test_support.h"

#include "programs/timberwall/print/result_view.h"

#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace timberwall;
using namespace timberwall::test;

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

TEST_F(Report, DialogProposesTheNextPageAndCancelPrintsNothing)
{
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    writeAll(file(common::kPageCounterFile), "12\r\n");
    Form6* d = openDialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("   Drucken "));
    EXPECT_FALSE(d->movable());
    EXPECT_FALSE(d->controlBox());
    EXPECT_EQ(d->Textbox1->value(), 13);
    EXPECT_TRUE(d->Check12->isChecked());
    EXPECT_TRUE(d->Textbox1->inputenabled());
    EXPECT_FALSE(d->Check1_8->isChecked());
    EXPECT_FALSE(d->Check1_8->isEnabled());
    EXPECT_TRUE(d->Check3->isChecked());
    EXPECT_TRUE(d->Option1_0->isChecked());
    EXPECT_FALSE(d->Command3->isEnabled());

    // Page numbers are kept in 16 bits: a typed 32768 is refused.
    const auto type = [](platform::ValueBox2* box, const QString& text) {
        box->field()->setText(text);
        box->field()->setModified(true);
        box->commitEntry();
    };
    messages.expect(QStringLiteral("zwischen 1 und 32767 liegen. Der bisherige Wert 13 bleibt."));
    type(d->Textbox1, QStringLiteral("32768"));
    EXPECT_EQ(d->Textbox1->value(), 13);
    messages.expect(QStringLiteral("Der Wert darf höchstens 32767 betragen. Der bisherige Wert 0 bleibt."));
    type(d->Textbox100, QStringLiteral("32768"));
    EXPECT_EQ(d->Textbox100->value(), 0);
    // The suffix has no lower limit.
    type(d->Textbox100, QStringLiteral("-3"));
    EXPECT_EQ(d->Textbox100->value(), -3);
    type(d->Textbox1, QStringLiteral("32767"));
    EXPECT_EQ(d->Textbox1->value(), 32767);

    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    answerSetup(false);
    d->Command1_Click();
    EXPECT_EQ(setups, 1);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Drucken"));
    EXPECT_TRUE(page.primitives().isEmpty());
    EXPECT_EQ(state.suite.print.FirstPageNumber, 32767);
    d->Check12->setChecked(false);
    EXPECT_FALSE(d->Textbox1->inputenabled());
    d->Command1_Click();
    EXPECT_TRUE(page.primitives().isEmpty());
    EXPECT_EQ(state.suite.print.PrintPageNumbers, 0);
    EXPECT_EQ(state.suite.print.FirstPageNumber, 0);
    d->Command2_Click();
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(form->isEnabled());

    // A remark page alone offers "Bemerkungen".
    state.model.RemarkLineCount = 1;
    d = openDialog();
    EXPECT_TRUE(d->Check1_8->isChecked());
    EXPECT_TRUE(d->Check1_8->isEnabled());
    d->Command2_Click();
    settle();
}

// A header default switches its box off at opening only when it is False or
// not set: -1 or 1, as "Bset.dat" may hold it, leaves the box on.
TEST_F(Report, DefaultsSwitchBoxesOffOnlyWhenFalseOrUnset)
{
    const std::pair<common::Cell, bool> cases[] = {
        {common::Cell(), false},    {common::Cell(false), false}, {common::Cell(0), false},
        {common::Cell(true), true}, {common::Cell(-1), true},     {common::Cell(1), true},
    };
    for (const auto& [flag, on] : cases) {
        state.PrintPageNumbers = true;
        state.suite.header.PrintPageNumbersByDefault = flag;
        state.suite.header.PrintSystemPicturesByDefault = flag;
        Form6* d = openDialog();
        EXPECT_EQ(d->Check12->isChecked(), on) << flag.str().toStdString();
        EXPECT_EQ(d->Textbox1->inputenabled(), on) << flag.str().toStdString();
        EXPECT_EQ(d->Textbox100->inputenabled(), on) << flag.str().toStdString();
        EXPECT_EQ(d->Text200->isEnabled(), on) << flag.str().toStdString();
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

// The preliminary remarks: filled lines close up below the system graphic
// at 137 and chapter 1 follows 5 mm below the last.
TEST_F(Report, OpeningPlacesRemarksAndChapterOne)
{
    calculate();
    struct Case {
        const char* l1;
        const char* l2;
        const char* l3;
        bool remarks;
        double first, second, chapter;
    } cases[] = {
        {"", "", "", false, -1, -1, 137},
        {"eins", "zwei", "", true, 137, 142, 152},
        {"", "eins", "zwei", true, 137, 142, 152},
        {"", "", "", true, -1, -1, 142},
    };
    for (const Case& k : cases) {
        state.model.PreliminaryRemarkLines(1) = QString::fromUtf8(k.l1);
        state.model.PreliminaryRemarkLines(2) = QString::fromUtf8(k.l2);
        state.model.PreliminaryRemarkLines(3) = QString::fromUtf8(k.l3);
        const platform::RecordingCanvas page = print([&](WallReport& r) { r.RemarksOption = k.remarks; });
        EXPECT_EQ(yOf(page, QStringLiteral("eins")), k.first) << k.l1 << k.remarks;
        EXPECT_EQ(yOf(page, QStringLiteral("zwei")), k.second) << k.l1 << k.remarks;
        EXPECT_EQ(yOf(page, QStringLiteral("1. System")), k.chapter) << k.l1 << k.remarks;
        EXPECT_EQ(yOf(page, QStringLiteral("Bemessung von Wandtafeln nach DIN 1052 (2008)")), 34);
        EXPECT_EQ(page.primitives().front().page, 1);
    }
    // Without the system graphic no picture is painted before chapter 1.
    const platform::RecordingCanvas plain = print([](WallReport& r) {
        r.SystemGraphicOption = false;
        r.RemarksOption = false;
    });
    for (const platform::RecordedPrimitive& p : plain.primitives()) {
        if (p.kind == Kind::Picture) {
            EXPECT_NE(p.p1, QPointF(20, 45));
        }
    }
    EXPECT_EQ(yOf(plain, QStringLiteral("1. System")), 137);
}

// Chapter 1 with values worked by hand: ar,Rest = 5300 - 8 x 625 = 300 mm;
// head ribs 160 x 60 mm give 96 cm².
TEST_F(Report, SystemChapterValuesAndPageBreaks)
{
    state.model.HeadBottomRibHeight = 60;
    form->Textbox1[0]->setValue(5.3);
    calculate();
    const platform::RecordingCanvas page = print();
    const QStringList t = page.texts();
    EXPECT_TRUE(t.contains(QStringLiteral("Wandlänge l = 5,300 m")));
    EXPECT_TRUE(t.contains(QStringLiteral("Abstand der Rippen ar = 0,625 m  (ar,Rest = 0,300 m)")));
    EXPECT_TRUE(t.contains(QStringLiteral("b/h = 16,0/6,0 cm")));
    EXPECT_TRUE(t.contains(QStringLiteral("A = 96,000 cm²")));
    // Edge ribs 8 x 16 cm: A = 128 cm², Wy = 16² x 8 / 6 = 341,333 cm³.
    EXPECT_TRUE(t.contains(QStringLiteral("A = 128,000 cm²")));
    EXPECT_TRUE(t.contains(QStringLiteral("Wy = 341,333 cm³")));
    EXPECT_TRUE(t.contains(QStringLiteral("Material = OSB/3")));
    EXPECT_EQ(pageOf(page, QStringLiteral("1.3.1 Beplankung 1")), 2);
    EXPECT_EQ(yOf(page, QStringLiteral("1.3.1 Beplankung 1")), 30);
    EXPECT_EQ(yOf(page, QStringLiteral("1.3.2 Beplankung 2")), 57);
    EXPECT_EQ(pageOf(page, QStringLiteral("Die Wandtafel ist zweiseitig beplankt!")), 1);
}

// The wall's logo rule: every value but false prints the logo.
TEST_F(Report, HeaderLogoRuleAndPageMarks)
{
    calculate();
    const QImage logo(QSize(10, 10), QImage::Format_RGB32);
    struct Case {
        double printLogo;
        double column;
    } cases[] = {{-1, 40}, {1, 40}, {0, 24}};
    for (const Case& k : cases) {
        state.suite.header.PrintLogo = common::Cell(k.printLogo);
        state.suite.header.PrintProgramName = true;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state, logo);
        r.PrintPageHeader();
        const platform::RecordedPrimitive* p = find(page, QStringLiteral("Wallora 2.0 - DIN 1052 (2008)"));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->p1.x(), k.column) << k.printLogo;
    }

    // First page 5, sub-number 2, index "a": the third page is 5.4a.
    pageNumbers(5, 2, QStringLiteral("a"));
    writeAll(file(common::kPageCounterFile), "3\r\n");
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    WallReport r(page, state);
    r.PrintPageHeader();
    r.newPage();
    r.newPage();
    r.PrintPageFooter();
    EXPECT_TRUE(page.texts(3).contains(QStringLiteral("Seite 5.4a")));
    EXPECT_EQ(counter(), "3");
}

// A job from 32767 goes on past the 16-bit page numbers: the pages beyond
// carry no number. The counter takes first page - 1 before the page is
// added, so the first page still stores 32767; the pages beyond leave it,
// without a word.
TEST_F(Report, PagesBeyondSixteenBitsStillPrint)
{
    calculate();
    pageNumbers(32767);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    WallReport r(page, state);
    r.PrintPageHeader();
    r.PrintLineY = 250;
    r.CheckPageBreak(250);
    EXPECT_EQ(r.PrintLineY, 30);
    r.PrintLineY = 249;
    r.CheckPageBreak(250);
    EXPECT_EQ(r.PrintLineY, 249);
    r.newPage();
    r.at(20, 30, QStringLiteral("dritte"));
    r.PrintPageFooter();
    EXPECT_EQ(pageOf(page, QStringLiteral("dritte")), 3);
    EXPECT_TRUE(page.texts(1).contains(QStringLiteral("Seite 32767")));
    EXPECT_FALSE(page.texts(2).join(QString()).contains(QStringLiteral("Seite")));
    EXPECT_EQ(counter(), "32767");
    EXPECT_FALSE(r.counterFailed());

    // A job whose last page is 32767 exactly: 32760 - 1 + 8 fits.
    writeAll(file(common::kPageCounterFile), "14\r\n");
    pageNumbers(32760);
    platform::RecordingCanvas eight = platform::RecordingCanvas::printerPage();
    WallReport e(eight, state);
    e.PrintPageHeader();
    for (int i = 1; i < 8; ++i)
        e.newPage();
    e.PrintPageFooter();
    EXPECT_TRUE(eight.texts(8).contains(QStringLiteral("Seite 32767")));
    EXPECT_EQ(counter(), "32767");
    EXPECT_FALSE(e.counterFailed());
}

// A page counter that cannot be written (a folder in its place, named once),
// or a page past 16 bits, lets the page breaks go on but ends the run at the
// last footer: named, the document left open for "Druck stoppen".
TEST_F(Report, CounterThatCannotBeWrittenEndsTheRunAtTheLastFooter)
{
    calculate();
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
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        d->target = &page;
        answerSetup(true);
        if (folder)
            messages.expectExactly(common::kPageCounterFailed, QStringLiteral(" Hinweis"));
        messages.expectExactly(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"), QStringLiteral("Drucken"));
        d->Command1_Click();
        settle();
        EXPECT_EQ(messages.pending(), 0);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_EQ(page.documentsEnded(), 0);
        // Every page printed: the breaks went on past the failed footers.
        EXPECT_TRUE(find(page, QStringLiteral("Bemessung von Wandtafeln nach DIN 1052 (2008)")));
        EXPECT_GE(page.primitives().back().page, 2);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
        EXPECT_TRUE(d->Command1->isEnabled());
        EXPECT_TRUE(d->Command2->isEnabled());
        ASSERT_TRUE(d->Command3->isEnabled());
        if (!folder) {
            // The first page stored 32767; 32766 + 2 leaves 16 bits.
            EXPECT_EQ(counter(), "32767");
            EXPECT_TRUE(page.texts(1).contains(QStringLiteral("Seite 32767")));
        }
        d->Command3->click();
        EXPECT_EQ(page.documentsKilled(), 1);
        d->Command2->click();
        settle();
        EXPECT_TRUE(dialog.isNull());
        QDir().rmdir(file(common::kPageCounterFile));
    }
}

// OK again after the run that could not end, without "Druck stoppen": the
// pages left open are discarded and the new report starts a document of its
// own, its title on page 1 rather than over the last page left.
TEST_F(Report, SecondRunAfterAFailedFooterStartsANewDocument)
{
    calculate();
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    QFile::remove(file(common::kPageCounterFile));
    ASSERT_TRUE(QDir().mkpath(file(common::kPageCounterFile)));
    Form6* d = openDialog();
    ASSERT_NE(d, nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    answerSetup(true);
    messages.expectExactly(common::kPageCounterFailed, QStringLiteral(" Hinweis"));
    messages.expectExactly(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"), QStringLiteral("Drucken"));
    d->Command1_Click();
    settle();
    ASSERT_FALSE(dialog.isNull());
    const int left = page.Page();
    ASSERT_GE(left, 2);
    ASSERT_TRUE(QDir().rmdir(file(common::kPageCounterFile)));
    d->Command1_Click();
    settle();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(page.documentsKilled(), 1);
    EXPECT_EQ(page.documentsEnded(), 1);
    const QString title = QStringLiteral("Bemessung von Wandtafeln nach DIN 1052 (2008)");
    int lastTitlePage = 0;
    for (const platform::RecordedPrimitive& p : page.primitives())
        if (p.text == title)
            lastTitlePage = p.page;
    EXPECT_EQ(lastTitlePage, 1);
    EXPECT_EQ(page.primitives().back().page, left);
}

// "Abbruch" after a failed footer: the pages left open go with the dialog,
// so a later print starts a document of its own.
TEST_F(Report, ClosingAfterAFailedFooterDiscardsItsPages)
{
    calculate();
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    QFile::remove(file(common::kPageCounterFile));
    ASSERT_TRUE(QDir().mkpath(file(common::kPageCounterFile)));
    Form6* d = openDialog();
    ASSERT_NE(d, nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    answerSetup(true);
    messages.expectExactly(common::kPageCounterFailed, QStringLiteral(" Hinweis"));
    messages.expectExactly(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"), QStringLiteral("Drucken"));
    d->Command1_Click();
    settle();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(page.documentsKilled(), 0);
    d->Command2->click();
    settle();
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_EQ(page.documentsKilled(), 1);
    EXPECT_EQ(page.documentsEnded(), 0);
    ASSERT_TRUE(QDir().rmdir(file(common::kPageCounterFile)));
}

// A page counter below 0 proposes a start page below 1; OK takes it as
// proposed, so the pages count on from there.
TEST_F(Report, StartPageBelowOneFromTheCounterPrintsAsProposed)
{
    calculate();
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

// The print button: the start wall through the dialog into a PDF.
TEST_F(Report, PrintButtonPrintsTheWallIntoPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("wand.pdf"));
    answerSetup(true, pdf);
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    state.suite.header.PrintProgramName = true;
    writeAll(file(common::kPageCounterFile), "4\r\n");
    form->ComErgDruck_Click();
    auto* d = dynamic_cast<Form6*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    d->Command1->click();
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(form->isEnabled());
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Bemessung von Wandtafeln nach DIN 1052 (2008)")));
    // pdftotext ends every page with a form feed.
    const int pages = int(text.count(QLatin1Char('\f')));
    ASSERT_GE(pages, 2);
    EXPECT_EQ(text.count(QStringLiteral("Wallora 2.0 - DIN 1052 (2008)")), pages);
    EXPECT_TRUE(text.contains(QStringLiteral("1.3.1 Beplankung 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 5")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(4 + pages)));
    EXPECT_EQ(counter(), QByteArray::number(4 + pages));
}

// The fastener lines by type: the nail designation for plain nails, the
// dimensions, thread and head as the type has them.
TEST_F(Report, FastenerBlocksByType)
{
    struct Case {
        int type;
        const char* first;
        bool diameter, thread, head, drilled;
    } cases[] = {
        {1, "VM = Nägel 2,0x45", false, false, true, true},
        {2, "VM = Sondernägel", true, true, true, true},
        {3, "VM = Klammern", true, false, false, false},
        {7, "VM = Nägel DIN 18182-2", true, false, true, false},
        {8, "VM = Klammern DIN 18182-2", true, false, false, false},
    };
    Model& m = state.model;
    for (const Case& k : cases) {
        m.SingleSheathing = true;
        m.FastenerType1 = std::int16_t(k.type);
        m.NailSize1 = 1;
        m.FastenerLength1 = 60.26;
        m.StaggeredRows1 = true;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state);
        r.PrintLineY = 100;
        PrintFasteners(r);
        const QStringList t = page.texts();
        EXPECT_EQ(yOf(page, QStringLiteral("1.4 Verbindungsmittel VM")), 100);
        EXPECT_EQ(yOf(page, QString::fromUtf8(k.first)), 111) << k.type;
        EXPECT_EQ(t.contains(QStringLiteral("Nennlänge ln = 60,26 mm")), k.diameter) << k.type;
        EXPECT_EQ(t.contains(QStringLiteral("Gewindelänge lg = 25,0 mm")), k.thread) << k.type;
        EXPECT_EQ(t.contains(QStringLiteral("Kopfdurchmesser dk = 6,1 mm")), k.head) << k.type;
        EXPECT_EQ(t.contains(QStringLiteral("VM wird nicht vorgebohrt")), k.drilled) << k.type;
        EXPECT_TRUE(t.contains(QStringLiteral("VM werden zweireihig, versetzt angeordnet (doppelte Anzahl)")));
        EXPECT_TRUE(t.contains(QStringLiteral("VM wird bündig eingeschlagen / eingeschraubt und nicht versenkt")));
        EXPECT_FALSE(t.contains(QStringLiteral("1.4.2 für Beplankung 2")));
    }
    // The second layer prints its length with one decimal.
    m.SingleSheathing = false;
    m.FastenerType2 = 4;
    m.FastenerLength2 = 60.26;
    m.Countersunk2 = true;
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    WallReport r(page, state);
    r.PrintLineY = 100;
    PrintFasteners(r);
    EXPECT_TRUE(page.texts().contains(QStringLiteral("Nennlänge ln = 60,3 mm")));
    EXPECT_TRUE(page.texts().contains(QStringLiteral("VM wird versenkt eingeschlagen / eingeschraubt")));
}

// After the forced break of 1.3 the fastener heading follows at 84 with
// two sheathings and at 58 with one.
TEST_F(Report, FastenerHeadingFollowsTheSheathing)
{
    for (const auto& [single, y] : {std::pair{false, 84.0}, std::pair{true, 58.0}}) {
        state.model.SingleSheathing = single;
        calculate();
        const platform::RecordingCanvas page = print();
        EXPECT_EQ(pageOf(page, QStringLiteral("1.4 Verbindungsmittel VM")), 2);
        EXPECT_EQ(yOf(page, QStringLiteral("1.4 Verbindungsmittel VM")), y) << single;
    }
}

// The service classes print as the variants hold them, a fraction with
// its decimal comma, a text or a truth word too; the first layer's material
// names the entry its code rounds to, half to even, and a material that is
// a text names none: its line is left out (nullptr).
TEST_F(Report, VariantClassesAndCodesPrintAsHeld)
{
    const struct {
        common::Cell ribClass, layerClass, material;
        const char *ribLine, *layerLine, *materialLine;
        common::Cell board = 1; // the first layer's user board number
    } cases[] = {
        {2.5, 1.5, 2.5, "Nutzungsklasse für Rippen: NKL 2,5", "Nutzungsklasse für Beplankung 1: NKL 1,5",
         "Material = OSB/4"},
        {1, 2, 1.5, "Nutzungsklasse für Rippen: NKL 1", "Nutzungsklasse für Beplankung 1: NKL 2", "Material = OSB/4"},
        {2, 1, 3.5, "Nutzungsklasse für Rippen: NKL 2", "Nutzungsklasse für Beplankung 1: NKL 1",
         "Material = Gipskartonplatte GKBI"},
        {u"ja", 1, 1, "Nutzungsklasse für Rippen: NKL ja", "Nutzungsklasse für Beplankung 1: NKL 1",
         "Material = OSB/3"},
        {true, 1, 1, "Nutzungsklasse für Rippen: NKL Wahr", "Nutzungsklasse für Beplankung 1: NKL 1",
         "Material = OSB/3"},
        {1, u"ja", 1, "Nutzungsklasse für Rippen: NKL 1", "Nutzungsklasse für Beplankung 1: NKL ja",
         "Material = OSB/3"},
        {1, true, 1, "Nutzungsklasse für Rippen: NKL 1", "Nutzungsklasse für Beplankung 1: NKL Wahr",
         "Material = OSB/3"},
        {1, 1, u"ja", "Nutzungsklasse für Rippen: NKL 1", "Nutzungsklasse für Beplankung 1: NKL 1", nullptr},
        // A user board number that is a text names no board, as one beyond
        // the boards does.
        {1, 1, 13, "Nutzungsklasse für Rippen: NKL 1", "Nutzungsklasse für Beplankung 1: NKL 1",
         "Material = Platte A"},
        {1, 1, 13, "Nutzungsklasse für Rippen: NKL 1", "Nutzungsklasse für Beplankung 1: NKL 1", nullptr, u"ja"},
        {1, 1, 13, "Nutzungsklasse für Rippen: NKL 1", "Nutzungsklasse für Beplankung 1: NKL 1", nullptr, 2},
    };
    state.Boards.boards.resize(1);
    state.Boards.BoardCount = 1;
    state.Boards.at(1)[timber::SheathingMaterialRecord::BoardName] = common::Cell(QStringLiteral("Platte A"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layerLine);
        state.model = Model{};
        state.model.Sheathing1BoardIndex = c.board;
        state.model.SingleSheathing = true;
        state.model.RibServiceClass = c.ribClass;
        state.model.Sheathing1ServiceClass = c.layerClass;
        state.model.Sheathing1Material = c.material;
        form->Zuweisen();
        const QStringList texts = print().texts();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.ribLine)));
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.layerLine)));
        if (c.materialLine) {
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.materialLine)));
        } else {
            for (const QString& t : texts)
                EXPECT_FALSE(t.startsWith(QStringLiteral("Material ="))) << t.toStdString();
        }
    }
}

// Chapter 2 is a block of 70 mm from its heading Y whatever the kind.
TEST_F(Report, LoadChapterKeepsItsBlock)
{
    struct Case {
        int kind;
        bool wind;
        double windHeading;
        bool racking;
    } cases[] = {{1, false, 29, true}, {2, true, 45, false}, {3, false, 45, true}, {7, false, 45, true}};
    Model& m = state.model;
    for (const Case& k : cases) {
        m.PanelLoadingKind = std::int16_t(k.kind);
        m.WindAcrossPresent = k.wind;
        m.WindAcrossLoad = -0.6f;
        m.LoadDurationClass = 4;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state);
        r.PrintLineY = 100;
        PrintLoads(r);
        EXPECT_EQ(r.PrintLineY, 170) << k.kind;
        EXPECT_EQ(yOf(page, QStringLiteral("2. Belastung")), 100);
        EXPECT_EQ(yOf(page, QStringLiteral("KLED für veränderliche Lasten = kurz")), 106);
        EXPECT_EQ(yOf(page, QStringLiteral("2.1 Horizontale Lasten")), 111);
        EXPECT_EQ(yOf(page, QStringLiteral("2.3 Wind quer auf Wandebene")), 100 + k.windHeading) << k.kind;
        EXPECT_EQ(page.texts().contains(QStringLiteral("Fv,k = 3,000 kN")), k.racking) << k.kind;
        EXPECT_EQ(page.texts().contains(QStringLiteral("Keine Horizontallasten vorhanden!")), !k.racking) << k.kind;
        EXPECT_EQ(page.texts().contains(QStringLiteral("Wind quer zur Wand w,k = -0,600 kN/m²")), k.wind) << k.kind;
        EXPECT_EQ(page.texts().contains(QStringLiteral("Fc,g,k = 0,000 kN (Einzellasten auf die Rippen, ständig )")),
                  k.kind != 1)
            << k.kind;
        const platform::RecordedPrimitive* sketch = nullptr;
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Picture)
                sketch = &p;
        ASSERT_NE(sketch, nullptr);
        EXPECT_EQ(sketch->p1, QPointF(140, 98));
        EXPECT_EQ(sketch->p2, QPointF(184, 168));
    }
    // Beyond 230 after the block chapter 3 starts a new page.
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    WallReport r(page, state);
    r.PrintLineY = 160;
    PrintLoads(r);
    EXPECT_EQ(r.PrintLineY, 30);
}

// Codes beyond their lists, as a file may hold them, are calculated,
// printed and shown without reaching past a table.
TEST_F(Report, CodesBeyondTheirListsPrintAndShow)
{
    const std::pair<const char*, void (*)(Model&, std::int16_t)> fields[] = {
        {"rib material", [](Model& m, std::int16_t v) { m.RibMaterial = v; }},
        {"sheathing material 1", [](Model& m, std::int16_t v) { m.Sheathing1Material = v; }},
        {"sheathing material 2", [](Model& m, std::int16_t v) { m.Sheathing2Material = v; }},
        {"fastener type 1", [](Model& m, std::int16_t v) { m.FastenerType1 = v; }},
        {"fastener type 2", [](Model& m, std::int16_t v) { m.FastenerType2 = v; }},
        {"loading kind", [](Model& m, std::int16_t v) { m.PanelLoadingKind = v; }},
        {"load duration class", [](Model& m, std::int16_t v) { m.LoadDurationClass = v; }},
        {"nailing mode", [](Model& m, std::int16_t v) { m.AnchorNailingMode = v; }},
        {"vertical load distribution", [](Model& m, std::int16_t v) { m.VerticalLoadDistribution = v; }},
        {"tie-down method", [](Model& m, std::int16_t v) { m.TieDownForceMethod = v; }},
    };
    for (const auto& [what, field] : fields) {
        for (const std::int16_t v : {std::int16_t(0), std::int16_t(14), std::int16_t(-32768), std::int16_t(32767)}) {
            SCOPED_TRACE(std::string(what) + " " + std::to_string(v));
            state.model = Model{};
            state.model.AnchoringCheckOn = true;
            state.model.AnchorType = 11;
            field(state.model, v);
            form->Zuweisen();
            CheckConstructionRules(state);
            if (state.MessageCount == 0)
                RunCalculation(state);
            EXPECT_FALSE(print().texts().isEmpty());
            platform::RichTextBox box;
            BuildResultView(box, state);
            EXPECT_FALSE(box.Text().isEmpty());
        }
    }
}

// Only the split that ran (2) prints its shares; any other value keeps
// the loads on the ribs and prints the simplified line.
TEST_F(Report, LoadDistributionLinesFollowTheSplitThatRan)
{
    calculate();
    Model& m = state.model;
    m.RibVerticalShare = 0.4;
    m.SheathingVerticalShare = 0.6;
    for (const int v : {1, 0, 3}) {
        m.VerticalLoadDistribution = std::int16_t(v);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state);
        r.PrintLineY = 60;
        PrintDesignParameters(r);
        const QStringList t = page.texts();
        EXPECT_TRUE(t.contains(QStringLiteral("-> Verteilung der Vertikallasten vereinfacht nur über die Rippen angesetzt ")))
            << v;
        EXPECT_TRUE(t.filter(QStringLiteral("Anteil Rippen")).isEmpty()) << v;
    }
}

// 3.1 by the design options; 3.2 against the values worked by hand for
// C24 and OSB/3 at kmod 0.9 (NKL 1, kurz) and gamma,M 1.3.
TEST_F(Report, DesignParametersAndStrengths)
{
    calculate();
    Model& m = state.model;
    m.VerticalLoadDistribution = 2;
    m.SingleSheathing = true;
    m.FastenerType2 = 3;
    m.StapleAngle = 45;
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    m.RibVerticalShare = 0.25;
    m.SheathingVerticalShare = 0.75;
    WallReport r(page, state);
    r.PrintLineY = 60;
    PrintDesignParameters(r);
    PrintStrengths(r);
    const QStringList t = page.texts();
    EXPECT_TRUE(t.contains(QStringLiteral("   (Anteil Rippen = 25,00%, Anteil Beplankung = 75,00%)")));
    EXPECT_TRUE(t.contains(QStringLiteral("-> Für Klammern wird der Winkel beta zwischen Klammerrücken und "
                                          "Faserrichtung des Holzes mit 45,0° angesetzt")));
    EXPECT_EQ(yOf(page, QStringLiteral("3.1 Bemessungsparameter")), 66);
    // 60 + 6 + 6 + 4 + 4 + 4 + 4 + 4 + 7
    EXPECT_EQ(yOf(page, QStringLiteral("3.2 Festigkeiten")), 99);
    EXPECT_TRUE(t.contains(QStringLiteral("kmod,Rippen = 0,90 [-]")));
    EXPECT_TRUE(t.contains(QStringLiteral("Biegefestigkeit fm,d = 16,615 N/mm² ")));
    EXPECT_TRUE(t.contains(QStringLiteral("Druckfestigkeit fc0,d = 14,538 N/mm² ")));
    EXPECT_TRUE(t.contains(QStringLiteral("Druckfestigkeit fc90,d = 1,731 N/mm²")));
    EXPECT_TRUE(t.contains(QStringLiteral("Zugfestigkeit ft0,d = 9,692 N/mm²")));
    EXPECT_TRUE(t.contains(QStringLiteral("Schubfestigkeit fv,d = 4,708 N/mm² ")));
    EXPECT_FALSE(t.contains(QStringLiteral("Beplankung 2:")));
    // The Rd line is a whole sentence with or without the increase.
    EXPECT_TRUE(t.contains(QStringLiteral("-> Keine von Rd für VM um 20% für allseitig schubsteife "
                                          "Verbindung nach DIN 1052(2008) 10.6 (4)!")));
    m.RdIncrease20 = true;
    platform::RecordingCanvas raised = platform::RecordingCanvas::printerPage();
    WallReport r2(raised, state);
    r2.PrintLineY = 60;
    PrintDesignParameters(r2);
    EXPECT_TRUE(raised.texts().contains(QStringLiteral("-> Erhöhung von Rd für VM um 20% für allseitig schubsteife "
                                                       "Verbindung nach DIN 1052(2008) 10.6 (4)!")));
}

// The 1/6 note follows the reduction the capacities made: a jointed layer
// with lp 1,25 m < H/2 = 1,375 m is reduced under racking only.
// The 1/6 note follows the joint, lp and the wall height alone: lp 1,25 m
// below half of 2,75 m prints it under every kind of loading, vertical loads
// only included; lp exactly half of 2,50 m prints none.
TEST_F(Report, JointNoteFollowsThePanelAndTheWallHeight)
{
    const QString note = QStringLiteral("Festigkeiten um 1/6 abgemindert wegen horizontal gestossener Beplankung und "
                                        "Plattenlänge < halbe Wandhöhe!");
    struct Case {
        int kind;
        double height;
        bool printed;
    };
    for (const Case c : {Case{1, 2.75, true}, Case{2, 2.75, true}, Case{3, 2.75, true}, Case{1, 2.5, false}}) {
        Model& m = state.model;
        m.PanelLoadingKind = std::int16_t(c.kind);
        m.LineLoadG = 2;
        m.Sheathing1HorizontalJoint = true;
        m.Sheathing1PanelWidth = 1250;
        form->Textbox1[1]->setValue(c.height);
        calculate();
        const platform::RecordingCanvas page = print();
        EXPECT_EQ(page.texts().contains(note), c.printed) << c.kind << " " << c.height;
    }
}

// A code inside its list names its entry, also one that holds no name
// (grades 14 to 20, fastener types 9 and 10): the line prints its label
// with nothing after it. A code outside its list leaves the line out, and
// its advance still counts.
TEST_F(Report, EmptyListEntriesPrintTheirBareLabel)
{
    const struct {
        int grade;
        const char* gradeLine; // nullptr: left out
    } grades[] = {{2, "Holzfestigkeitsklasse = Nadelholz C24"},
                  {13, "Holzfestigkeitsklasse = Brettschichtholz GL36c"},
                  {14, "Holzfestigkeitsklasse = "},
                  {20, "Holzfestigkeitsklasse = "},
                  {0, nullptr},
                  {21, nullptr}};
    for (const auto& c : grades) {
        SCOPED_TRACE(c.grade);
        state.model.RibMaterial = std::int16_t(c.grade);
        state.model.RibServiceClass = common::Cell(1);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state);
        r.PrintLineY = 140;
        PrintDimensionsRibsSheathing(r);
        // Heading 1.2 at 140 + 6 + 5 + 4 + 4 + 7 = 166; grade line 5 below,
        // the service class 4 below that.
        const double heading = yOf(page, QStringLiteral("1.2 Querschnittswerte/Material Rippen"));
        EXPECT_EQ(heading, 166);
        const QStringList graded = page.texts().filter(QStringLiteral("Holzfestigkeitsklasse"));
        if (c.gradeLine) {
            EXPECT_EQ(graded, QStringList{QString::fromUtf8(c.gradeLine)});
            EXPECT_EQ(yOf(page, QString::fromUtf8(c.gradeLine)), heading + 5);
        } else {
            EXPECT_TRUE(graded.isEmpty());
        }
        EXPECT_EQ(yOf(page, QStringLiteral("Nutzungsklasse für Rippen: NKL 1")), heading + 9);
    }

    const struct {
        int type;
        const char* first; // nullptr: left out
    } types[] = {{8, "VM = Klammern DIN 18182-2"}, {9, "VM = "}, {10, "VM = "}, {0, nullptr}, {11, nullptr}};
    for (const auto& c : types) {
        SCOPED_TRACE(c.type);
        state.model.SingleSheathing = true;
        state.model.FastenerType1 = std::int16_t(c.type);
        state.model.FastenerSpacing1 = 50;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state);
        r.PrintLineY = 100;
        PrintFasteners(r);
        const QStringList named = page.texts().filter(QStringLiteral("VM = "));
        if (c.first) {
            EXPECT_EQ(named, QStringList{QString::fromUtf8(c.first)});
            EXPECT_EQ(yOf(page, QString::fromUtf8(c.first)), 111);
        } else {
            EXPECT_TRUE(named.isEmpty());
        }
        // 100 + 6 for 1.4.1, 5 for the first line, 4 for the spacing.
        EXPECT_EQ(yOf(page, QStringLiteral("Abstand av = 50 mm")), 115);
    }
}

// Layer 1's joint line prints any number but 0 as jointed; a flag that is
// a text that is no number names neither, and its line is left out while
// its advance still counts (the fastener chapter keeps its place).
TEST_F(Report, JointLineOfLayerOnePrintsAsHeld)
{
    const QString jointed = QStringLiteral("Die Beplankung ist horizontal einmal gestossen.");
    const QString notJointed = QStringLiteral("Die Beplankung ist horizontal nicht gestossen.");
    const struct {
        common::Cell flag;
        bool jointed, notJointed;
    } cases[] = {{common::Cell(-1), true, false},    {common::Cell(2), true, false},
                 {common::Cell(0), false, true},     {common::Cell(u"-1"), true, false},
                 {common::Cell(u"0"), false, true},  {common::Cell(u"ja"), false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag.str().toStdString());
        state.model.SingleSheathing = true;
        state.model.Sheathing1HorizontalJoint = c.flag;
        calculate();
        const platform::RecordingCanvas page = print();
        EXPECT_EQ(page.texts().contains(jointed), c.jointed);
        EXPECT_EQ(page.texts().contains(notJointed), c.notJointed);
        EXPECT_EQ(yOf(page, QStringLiteral("1.4 Verbindungsmittel VM")), 58.0);
    }
}

// A user board of 0 mm under the 2,7 x 50 nail: in the simplified method
// the thickness ratio is 0 / (9 x 2,7) = 0, so Rd = 0 is a reduced value and
// 3.3 says so; the exact method reduces nothing by a ratio.
TEST_F(Report, ZeroThicknessUserBoardIsNotedAsReducedInTheSimplifiedMethod)
{
    using B = timber::SheathingMaterialRecord;
    B board;
    board[B::BoardName] = common::Cell(QStringLiteral("Platte A"));
    const std::pair<int, double> values[] = {
        {B::BoardFvk, 6.8},    {B::BoardFck, 15},   {B::BoardFtk, 10},        {B::BoardFmk, 18},
        {B::BoardTreqFactor, 9}, {B::BoardFhRule, 2}, {B::BoardEmean, 3500},    {B::BoardGmean, 1080},
        {B::BoardRhoK, 550},   {B::BoardUnitWeight, 7}};
    for (const auto& [field, v] : values)
        board[field] = common::Cell(v);
    for (int f = B::BoardKmodNkl1Permanent; f <= B::BoardKmodNkl2VeryShort; ++f)
        if (f != B::BoardFixedFh1k)
            board[f] = common::Cell(0.9);
    state.Boards.boards = {board};
    state.Boards.BoardCount = 1;
    Model& m = state.model;
    m.SingleSheathing = true;
    m.Sheathing1Material = 13;
    m.Sheathing1BoardIndex = 1;
    m.Sheathing1Thickness = 0;
    const QString line = QStringLiteral("Abscherfestigkeit Rd = 0,000 N (je VM, Beplankung 1)");
    const QString note = QStringLiteral(" --> abgemindert wegen t,vorh < t,req (Beplankungsdicke)");
    for (int method : {1, 2}) {
        m.FastenerMethod = std::int16_t(method);
        calculate();
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state);
        r.PrintLineY = 40;
        PrintCapacities(r);
        EXPECT_TRUE(page.texts().contains(method == 1 ? line + note : line)) << method;
    }
}

// 3.3 of the start wall: with fv,d = 0,9 x 6,8 / 1,3 and fc,d = 0,9 x 15,4 /
// 1,3 of OSB/3 15 mm, kv2 0,5 and ar 625 the panel and buckling terms are
// 0,5 fv,d 15 = 35,308, 0,5 fv,d 35 x 15² / 625 = 29,658 (parallel) and
// 0,5 fc,d 15 = 79,962, 0,5 fc,d 20 x 15² / 625 = 38,382 (perpendicular).
TEST_F(Report, CapacitiesOfTheStartWall)
{
    calculate();
    Model& m = state.model;
    const auto section = [&](const std::function<void(Model&)>& change) {
        if (change)
            change(m);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state);
        r.PrintLineY = 40;
        PrintCapacities(r);
        return page.texts();
    };
    QStringList t = section({});
    const QString joined = t.join(QLatin1Char('|'));
    EXPECT_TRUE(t.contains(QStringLiteral("kv1 = 1,00 [-]")));
    EXPECT_TRUE(t.contains(QStringLiteral("kv2 = 0,50 [-]")));
    EXPECT_TRUE(joined.contains(QStringLiteral("; 35,308; 29,658] (Beplankung 1)")));
    EXPECT_TRUE(joined.contains(QStringLiteral("; 35,308; 29,658] (Beplankung 2)")));
    EXPECT_TRUE(joined.contains(QStringLiteral("; 79,962; 38,382] (Beplankung 1)")));
    EXPECT_FALSE(joined.contains(QStringLiteral("-> Wird nur zu 80% angesetzt")));
    EXPECT_FALSE(joined.contains(QStringLiteral("abgemindert wegen")));

    t = section([](Model& w) {
        w.ShearCapacity0Sheathing1 = 10;
        w.ShearCapacity0Sheathing2 = 8;
        w.Fastener2PenetrationFactor = 0.9;
    });
    EXPECT_TRUE(t.contains(
        QStringLiteral("-> Wird nur zu 80% angesetzt, da Beplankung 2 weniger tragfähig als Beplankung 1!")));
    EXPECT_EQ(t.filter(QStringLiteral("-> Wird nur zu 80%")).size(), 1);
    EXPECT_EQ(t.filter(QStringLiteral(" --> abgemindert wegen t,vorh < t,req (Beplankungsdicke)")).size(), 1);
    EXPECT_TRUE(t.filter(QStringLiteral("Beplankung 2) --> abgemindert")).size() == 1);

    t = section([](Model& w) { w.SingleSheathing = true; });
    EXPECT_TRUE(t.filter(QStringLiteral("Beplankung 2")).isEmpty());
}

// Chapter 4 of the start wall (5,0 x 2,5 m, Fv,k 3 kN, g 0,35 kN/m, 9 ribs)
// against values worked by hand: sv,0,d = 1,5 x 3 / 5 = 0,900 N/mm; the
// racking tension Fr = 4,5 x 2,5 / 5 = 2,250 kN on the left edge rib; 4.4
// with gd = 1,35 x 0,35: right edge rib gd ar / 2 + Fr = 0,1477 + 2,25,
// inner rib gd ar + 0,2 Fr = 0,2953 + 0,45; 4.3 edge ribs 0,148 and 1,655.
TEST_F(Report, ActionsOfTheStartWall)
{
    calculate();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    WallReport r(page, state);
    r.ShortPrintoutOption = false;
    r.PrintLineY = 40;
    PrintActions(r);
    const QStringList t = page.texts();
    EXPECT_EQ(yOf(page, QStringLiteral("4. Beanspruchungen")), 47);
    EXPECT_EQ(yOf(page, QStringLiteral("sv,0,d = 0,900 N/mm")), 58);
    // Heading 4.2 on one line at 64 (Y + 17), the sv,90,d line 5 mm below.
    EXPECT_EQ(yOf(page, QStringLiteral("4.2 längenbez. Druckbeanspruchung senkrecht zu den Plattenrändern:")), 64);
    EXPECT_EQ(yOf(page, QStringLiteral("sv,90,d = 0,000 N/mm")), 69);
    page.setFontSize(10);
    page.setFontBold(true);
    page.setFontUnderline(true);
    EXPECT_LT(20 + page.TextWidth(QStringLiteral("4.1 Schubfluss parallel zu den Plattenrändern")), 138);
    EXPECT_EQ(yOf(page, QStringLiteral("4.3 Druckkräfte für Schwellenpressung")), 77);
    EXPECT_TRUE(t.contains(QStringLiteral("Randrippe rechts: Fc,d = 1,655 kN")));
    EXPECT_TRUE(t.contains(QStringLiteral("Randrippe links: Fc,d = 0,148 kN")));
    EXPECT_TRUE(t.contains(QStringLiteral("Randrippe rechts: Fc,d = 2,398 kN")));
    EXPECT_TRUE(t.contains(QStringLiteral("Innenrippe 1: Fc,d = 0,745 kN")));
    EXPECT_TRUE(t.contains(QStringLiteral("Randrippe links: Ft,d = 2,250 kN")));
    EXPECT_EQ(t.filter(QStringLiteral("Innenrippe 7: Fc,d")).size(), 2);
    EXPECT_TRUE(t.filter(QStringLiteral("Innenrippe 8")).isEmpty());
    EXPECT_TRUE(t.filter(QStringLiteral("4.6")).isEmpty());
}

// Between 3.3 and chapter 4 stand one advance of 7 mm and one page-break
// check: the heading 7 mm below the last line of 3.3.
TEST_F(Report, ChapterFourStandsSevenBelowTheCapacities)
{
    calculate();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    WallReport r(page, state);
    r.PrintLineY = 40;
    PrintCapacities(r);
    double last = 0;
    for (const platform::RecordedPrimitive& p : page.primitives())
        if (p.kind == platform::RecordedPrimitive::Kind::Text)
            last = std::max(last, p.p1.y());
    ASSERT_GT(last, 40);
    PrintActions(r);
    EXPECT_EQ(pageOf(page, QStringLiteral("4. Beanspruchungen")), pageOf(page, QStringLiteral("3.3 Tragfähigkeiten")));
    EXPECT_DOUBLE_EQ(yOf(page, QStringLiteral("4. Beanspruchungen")), last + 7);
}

// The rib lists by rib count, the page change at 260 and the short lines.
TEST_F(Report, RibListsShortLinesAndTheirPageChange)
{
    Model& m = state.model;
    m.RibCount = 5;
    for (int i = 1; i <= 5; ++i) {
        m.RibSillCompressionForce(i) = i;
        m.RibTensionForce(i) = -i;
        m.RibWindMoment(i) = 0.5 * i;
    }
    m.WindAcrossPresent = true;
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    WallReport r(page, state);
    r.ShortPrintoutOption = false;
    r.PrintLineY = 40;
    PrintActions(r);
    QStringList t = page.texts();
    const QStringList sill = t.filter(QStringLiteral(" kN")).filter(QStringLiteral(": Fc,d = ")).mid(0, 5);
    EXPECT_EQ(sill, (QStringList{QStringLiteral("Randrippe links: Fc,d = 1,000 kN"), QStringLiteral("Innenrippe 1: Fc,d = 2,000 kN"),
                                 QStringLiteral("Innenrippe 2: Fc,d = 3,000 kN"), QStringLiteral("Innenrippe 3: Fc,d = 4,000 kN"),
                                 QStringLiteral("Randrippe rechts: Fc,d = 5,000 kN")}));
    EXPECT_TRUE(t.contains(QStringLiteral("Randrippe rechts: My,d = 2,500 kNm")));

    // Short: one line a section; the largest tension over the ribs is 0.
    platform::RecordingCanvas brief = platform::RecordingCanvas::printerPage();
    WallReport s(brief, state);
    s.ShortPrintoutOption = true;
    s.PrintLineY = 40;
    PrintActions(s);
    t = brief.texts();
    EXPECT_EQ(t.filter(QStringLiteral("max. Fc,d = ")).size(), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("max. Fc,d = 5,000 kN")));
    EXPECT_TRUE(t.contains(QStringLiteral("max. Ft,d = 0,000 kN")));
    EXPECT_TRUE(t.contains(QStringLiteral("max.My,d = 2,500 kNm")));
    EXPECT_TRUE(t.filter(QStringLiteral("Randrippe")).isEmpty());

    // Nine ribs below the 4.3 heading at 247: ribs at 253 and 257, then the
    // advance to 261 changes the page and rib 3 stands at 30.
    m.RibCount = 9;
    for (int i = 1; i <= 9; ++i)
        m.RibSillCompressionForce(i) = i;
    m.WindAcrossPresent = false;
    platform::RecordingCanvas list = platform::RecordingCanvas::printerPage();
    WallReport l(list, state);
    l.ShortPrintoutOption = false;
    l.PrintPageHeader();
    l.PrintLineY = 210;
    PrintActions(l);
    EXPECT_EQ(yOf(list, QStringLiteral("4.3 Druckkräfte für Schwellenpressung")), 247);
    EXPECT_EQ(yOf(list, QStringLiteral("Innenrippe 1: Fc,d = 2,000 kN")), 257);
    EXPECT_EQ(pageOf(list, QStringLiteral("Innenrippe 1: Fc,d = 2,000 kN")), 1);
    EXPECT_EQ(pageOf(list, QStringLiteral("Innenrippe 2: Fc,d = 3,000 kN")), 2);
    EXPECT_EQ(yOf(list, QStringLiteral("Innenrippe 2: Fc,d = 3,000 kN")), 30);
    EXPECT_EQ(yOf(list, QStringLiteral("Innenrippe 3: Fc,d = 4,000 kN")), 34);
}
