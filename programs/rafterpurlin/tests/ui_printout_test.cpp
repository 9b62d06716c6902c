// The print dialog, the page frame and numbering, chapter starts, row breaks
// and the remarks pages of the purlin printout.
#include "ui_test_support.h"

#include "programs/rafterpurlin/print/print_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>

#include <cmath>
#include <QLineEdit>
#include <QPushButton>

using namespace rafterpurlin;
using rafterpurlin::test::MainWindowTest;
using rafterpurlin::test::readAll;
using rafterpurlin::test::settle;
using rafterpurlin::test::writeAll;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

class Printout : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        common::PageHeaderSettings& h = state.suite.header;
        h.PrintPageNumbersByDefault = common::Cell(true);
        h.PrintSystemPicturesByDefault = common::Cell(true);
        h.PrintForceDiagramsByDefault = common::Cell(true);
        h.PrintProgramName = true;
    }
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }
    PrintDialog* openPrintDialog()
    {
        form->Toolbar1_ButtonClick(20);
        return dynamic_cast<PrintDialog*>(form->openDialog());
    }
    void acceptSetup()
    {
        platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    }
    QStringList pageMarks(const platform::RecordingCanvas& page) const
    {
        QStringList marks;
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Text && p.text.startsWith(QStringLiteral("Seite ")) && p.p1.x() == 170)
                marks << p.text;
        return marks;
    }
    QByteArray counter() const { return readAll(file(QStringLiteral("DSeite.dat"))).trimmed(); }
};

// A chapter that fills pages: the job then has `pages` pages.
std::function<void(PurlinPrintout&)> pageFiller(int pages)
{
    return [pages](PurlinPrintout& p) {
        for (int i = 1; i < pages; ++i) {
            p.finishPage();
            p.beginChapter(215, QStringLiteral("Block"));
        }
    };
}

} // namespace

TEST_F(Printout, LoadSetsTheOptionsByHingesAndDefaults)
{
    struct Case {
        int hinges;
        int jointType;
        bool hingeTable;
        bool hingeDesign;
    };
    for (const Case& k : {Case{0, 2, false, false}, Case{1, 1, true, false}, Case{1, 2, true, true}}) {
        form->model().in.HingeCount = Int16(k.hinges);
        form->model().in.HingeJointType = Int16(k.jointType);
        PrintDialog* d = openPrintDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("  Drucken "));
        EXPECT_FALSE(d->movable());
        EXPECT_FALSE(form->isEnabled());
        EXPECT_EQ(d->Check1[6]->isEnabled(), k.hingeTable) << k.hinges << "/" << k.jointType;
        EXPECT_EQ(d->Check1[7]->isEnabled(), k.hingeDesign) << k.hinges << "/" << k.jointType;
        EXPECT_TRUE(d->Check2->isChecked());
        EXPECT_TRUE(d->Check7->isChecked());
        for (int i : {0, 1, 3})
            EXPECT_TRUE(d->Check1[std::size_t(i)]->isChecked());
        for (int i : {2, 4, 5, 6, 7})
            EXPECT_FALSE(d->Check1[std::size_t(i)]->isChecked());
        d->Command2_Click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
    form->model().in.HingeCount = 0;

    // The start page follows the counter file; none means page 1. The start
    // page takes five characters, the suffix any number of them.
    PrintDialog* d = openPrintDialog();
    EXPECT_EQ(d->Textbox1->value(), 1);
    EXPECT_EQ(d->Textbox1->maxlength(), 5);
    EXPECT_EQ(d->Textbox100->maxlength(), 0);
    d->Command2_Click();
    settle();
    writeAll(file(QStringLiteral("DSeite.dat")), "11\r\n");
    state.suite.header.PrintForceDiagramsByDefault = common::Cell(false);
    state.suite.header.PrintSystemPicturesByDefault = common::Cell(false);
    d = openPrintDialog();
    EXPECT_EQ(d->Textbox1->value(), 12);
    EXPECT_FALSE(d->Check2->isChecked());
    for (int i : {0, 1, 3})
        EXPECT_FALSE(d->Check1[std::size_t(i)]->isChecked());
    d->Check12->setChecked(false);
    EXPECT_FALSE(d->Text200->isEnabled());
    d->Check12->setChecked(true);
    EXPECT_TRUE(d->Text200->isEnabled());
    d->Command2_Click();
    settle();
}

// A settings file may hold -1 in place of True: only False (or no setting)
// clears the system picture and the force diagrams.
TEST_F(Printout, OnlyAFalseDefaultClearsPicturesAndDiagrams)
{
    const struct {
        common::Cell setting;
        bool ticked;
    } cases[] = {{common::Cell(true), true},
                 {common::Cell((long long)-1), true},
                 {common::Cell(false), false},
                 {common::Cell((long long)0), false},
                 {common::Cell(), false}};
    for (const auto& k : cases) {
        state.suite.header.PrintSystemPicturesByDefault = k.setting;
        state.suite.header.PrintForceDiagramsByDefault = k.setting;
        PrintDialog* d = openPrintDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Check2->isChecked(), k.ticked) << k.setting.num();
        for (int i : {0, 1, 3})
            EXPECT_EQ(d->Check1[std::size_t(i)]->isChecked(), k.ticked) << k.setting.num();
        d->Command2_Click();
        settle();
    }
}

TEST_F(Printout, SystemPictureFitsTheViewportAndTheScreenStaysAtItsSize)
{
    // A zoomed drawing: the printed picture is drawn unzoomed at the
    // viewport's size, and the screen keeps that size afterwards.
    form->Picture1_Click();
    form->Picture1_Click();
    ASSERT_GT(form->Picture1->Width(), form->Picture2->Width());
    PrintDialog* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->systemPicture);
    const QImage picture = d->systemPicture();
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(form->Picture1->Width(), form->Picture2->Width());
    EXPECT_EQ(form->Picture1->Height(), form->Picture2->Height());
    d->Command2_Click();
    settle();
}

TEST_F(Printout, PageNumbersAndTheCounterFile)
{
    struct Case {
        int first;
        int sub;
        const char* index;
        int pages;
        QStringList marks;
        QByteArray counterAfter; // "" : the file stays as it was
    };
    const QList<Case> cases = {
        {12, 0, "", 1, {"Seite 12"}, "12"},
        {12, 0, "a", 1, {"Seite 12a"}, "12"},
        {7, 1, "b", 2, {"Seite 7.1b", "Seite 7.2b"}, ""},
        // A negative suffix counts up from where it stands: -3, then -3 + 1.
        {7, -3, "", 2, {"Seite 7.-3", "Seite 7.-2"}, ""},
        {7, 0, "", 4, {"Seite 7", "Seite 8", "Seite 9", "Seite 10"}, "10"},
    };
    acceptSetup();
    for (const Case& k : cases) {
        writeAll(file(QStringLiteral("DSeite.dat")), "3\r\n");
        PrintDialog* d = openPrintDialog();
        ASSERT_NE(d, nullptr);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        d->target = &page;
        // The first page and the filler alone: the page count is the case's.
        d->chapters = PrintChapters{};
        d->chapters.loads = pageFiller(k.pages);
        d->Check12->setChecked(true);
        d->Textbox1->setValue(k.first);
        d->Textbox100->setValue(k.sub);
        d->Text200->setText(QString::fromLatin1(k.index));
        d->Command1_Click();
        settle();
        EXPECT_EQ(page.documentsEnded(), 1);
        EXPECT_EQ(pageMarks(page), k.marks) << k.first << "/" << k.sub;
        EXPECT_EQ(counter(), k.counterAfter.isEmpty() ? QByteArray("3") : k.counterAfter) << k.first;
        EXPECT_NE(page.findText(QStringLiteral("Raftune 5.0")), nullptr);
        EXPECT_TRUE(form->isEnabled()) << "the dialog closed after the job";
    }

    // A counter file below 0 proposes a start page below 1, which prints as
    // it stands.
    writeAll(file(QStringLiteral("DSeite.dat")), "-5\r\n");
    PrintDialog* d = openPrintDialog();
    EXPECT_EQ(d->Textbox1->value(), -4);
    platform::RecordingCanvas low = platform::RecordingCanvas::printerPage();
    d->target = &low;
    d->chapters = PrintChapters{};
    d->chapters.loads = pageFiller(2);
    d->Command1_Click();
    settle();
    EXPECT_EQ(pageMarks(low), (QStringList{QStringLiteral("Seite -4"), QStringLiteral("Seite -3")}));
    EXPECT_EQ(counter(), QByteArray("-3"));

    // Without page numbers nothing is numbered and the counter stays.
    writeAll(file(QStringLiteral("DSeite.dat")), "3\r\n");
    d = openPrintDialog();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    d->Check12->setChecked(false);
    d->Command1_Click();
    settle();
    EXPECT_TRUE(pageMarks(page).isEmpty());
    EXPECT_EQ(counter(), QByteArray("3"));
    EXPECT_EQ(state.suite.print.PrintPageNumbers, 0);
}

// The job lets no window events through: "Druck stoppen", clicked while the
// pages print, is handled only once the job is done, and every page prints.
TEST_F(Printout, StopClickedWhilePrintingComesAfterTheWholeJob)
{
    acceptSetup();
    PrintDialog* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    d->chapters = PrintChapters{};
    const std::function<void(PurlinPrintout&)> fill = pageFiller(3);
    bool stopEnabled = false;
    d->chapters.loads = [&](PurlinPrintout& p) {
        stopEnabled = d->Command3->isEnabled();
        const QPointF at = QRectF(d->Command3->rect()).center();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                d->Command3, new QMouseEvent(t, at, d->Command3->mapToGlobal(at), Qt::LeftButton,
                                             t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                             Qt::NoModifier));
        fill(p);
    };
    d->Command1_Click();
    EXPECT_TRUE(stopEnabled);
    int pages = 0;
    for (const platform::RecordedPrimitive& r : page.primitives())
        pages = std::max(pages, r.page);
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_EQ(page.documentsKilled(), 0);
    settle();
    EXPECT_EQ(page.documentsKilled(), 0);
    EXPECT_TRUE(form->isEnabled()) << "the dialog closed after the job";
}

TEST_F(Printout, CancelledSetupOrNoPrinterPrintsNothing)
{
    writeAll(file(QStringLiteral("DSeite.dat")), "5\r\n");
    PrintDialog* d = openPrintDialog();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return false; });
    d->Command1_Click();
    settle();
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Drucken"));
    EXPECT_TRUE(page.primitives().isEmpty());
    EXPECT_EQ(page.documentsEnded(), 0);
    EXPECT_EQ(counter(), QByteArray("5"));
    EXPECT_FALSE(form->isEnabled()) << "the dialog stays open";

    // No printer on the machine: a message, nothing printed.
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        c.pdfFile.clear();
        return true;
    });
    messages.expect(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."), platform::vbOK);
    d->target = nullptr;
    d->Command1_Click();
    settle();
    EXPECT_EQ(counter(), QByteArray("5"));
    d->Command2_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(Printout, ChapterStartsAndRowBreaksFollowTheirThresholds)
{
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    PurlinPrintout p(page, state, form->settingsFiles());
    p.PrintPageFrame();
    struct Case {
        double y;
        double threshold;
        int pageAfter;
        double blockY;
    };
    // Below the threshold the chapter goes on at PrintY; at it, at y 30 of a new page.
    for (const Case& k : {Case{181.9, 182, 1, 181.9}, Case{182, 182, 2, 30}, Case{150, 150, 3, 30}}) {
        p.PrintY = k.y;
        p.beginChapter(k.threshold, QStringLiteral("Sognachweis"));
        EXPECT_EQ(page.Page(), k.pageAfter) << k.y;
        EXPECT_DOUBLE_EQ(p.BlockY, k.blockY) << k.y;
    }
    const platform::RecordedPrimitive* heading = nullptr;
    for (const platform::RecordedPrimitive& r : page.primitives())
        if (r.kind == Kind::Text && r.text == QStringLiteral("Sognachweis") && r.page == 3)
            heading = &r;
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->p1, QPointF(20, 30));
    EXPECT_TRUE(heading->font.bold);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_EQ(heading->font.size, 12);

    // A last row never breaks; another one at 264 continues on a new page.
    p.PrintY = 270;
    EXPECT_FALSE(p.rowBreak(true, QStringLiteral("Gelenke"), 180));
    p.PrintY = 263.9;
    EXPECT_FALSE(p.rowBreak(false, QStringLiteral("Gelenke"), 180));
    p.PrintY = 264;
    EXPECT_TRUE(p.rowBreak(false, QStringLiteral("Gelenke"), 180));
    EXPECT_EQ(page.Page(), 4);
    const platform::RecordedPrimitive* title = page.findText(QStringLiteral("Fortsetzung Gelenke :"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->p1, QPointF(20, 30));
    bool line = false;
    for (const platform::RecordedPrimitive& r : page.primitives())
        line |= r.kind == Kind::Line && r.page == 4 && r.p1 == QPointF(20, 40) && r.p2 == QPointF(180, 40);
    EXPECT_TRUE(line);
}

TEST_F(Printout, RemarksRunOnInCourierAndLeaveNoEmptyPage)
{
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    PurlinPrintout p(page, state, form->settingsFiles());
    p.PrintPageFrame();
    setFont(page, 10);
    const double pitch = page.TextHeight(QStringLiteral("lala")) + 1;
    // Lines from y 31 on; the first one at or below 264 is the last of the page.
    const int fit = int(std::ceil((264 - 31) / pitch)) + 1;
    common::PositionRemarks& r = form->model().remarks;
    for (int lines : {fit, fit + 1}) {
        page.forget();
        p.PrintY = 264; // the remarks begin a page of their own
        r.RemarkLineCount = Int16(lines);
        for (int i = 1; i <= lines; ++i)
            r.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        const int first = page.Page() + 1;
        p.PrintRemarks();
        EXPECT_EQ(page.Page(), lines == fit ? first : first + 1) << lines;
        const platform::RecordedPrimitive* one = page.findText(QStringLiteral("Zeile 1"));
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->p1, QPointF(20, 31));
        EXPECT_EQ(one->font.name, QStringLiteral("Courier New"));
        if (lines == fit + 1) {
            const platform::RecordedPrimitive* last = page.findText(QStringLiteral("Zeile %1").arg(lines));
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->p1, QPointF(20, 31));
            EXPECT_EQ(last->page, first + 1);
        }
    }
}
