// The result view: the report in the printout's order, the system pictures,
// the RTF save and the way back to the main window.
#include "programs/contrafter/print/rafter_printout.h"
#include "programs/contrafter/print/result_view.h"
#include "programs/contrafter/tests/ui_test_support.h"

#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text.h"

#include <QPushButton>

using namespace contrafter;
using contrafter::test::MainWindowTest;
using contrafter::test::readAll;
using contrafter::test::settle;

namespace {

// Fixture for tests that read the report from the open result view. What the report should contain
// has to be in the model before open() is called, while picture counts are compared as
// differences.
class ResultView : public MainWindowTest {
protected:
    // Goes through the main window's toolbar, as a user would. The cast gives null when no dialog
    // or a different one is open, so each test asserts the pointer before using it.
    ResultViewDialog* open()
    {
        form->Toolbar1_ButtonClick(14);
        return dynamic_cast<ResultViewDialog*>(form->openDialog());
    }
    // Qt's plain text holds one U+FFFC, the object replacement character, for each embedded
    // object, so counting that character counts the inserted pictures.
    static int pictures(const ResultViewDialog& w) { return int(w.Rbox1->Text().count(QChar(0xFFFC))); }
};

} // namespace

TEST_F(ResultView, ReportRunsInThePrintoutsOrderAndEndsWithTheRemarks)
{
    Model& m = form->model();
    m.in.FireDesignOn = true;
    m.in.UpliftCheckOn = true;
    m.remarks.RemarkLineCount = 2;
    m.remarks.RemarkLines(1) = QStringLiteral("Erste Bemerkung: Traufe prüfen");
    m.remarks.RemarkLines(2) = QStringLiteral("Zweite Bemerkung");
    ResultViewDialog* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Eingabewerte / Ergebnisse"));
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(w->Rbox1->Locked());
    // No pointer of their own over the buttons: the ordinary arrow.
    for (QPushButton* b : {w->Command1, w->ComSave, w->Command2, w->ComEnde})
        EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor) << b->toolTip().toStdString();
    EXPECT_EQ(w->Rbox1->SelStart(), 0);
    const QString t = w->Rbox1->Text();
    // If opening the view had switched an option off, its chapter would be absent and the order
    // check below would fail for a misleading reason.
    ASSERT_TRUE(m.in.UpliftCheckOn.isOn() && m.in.FireDesignOn) << "the calculation kept the options";
    const QStringList order = {
        QStringLiteral("\n\nEingabedaten und Ergebnisse :\n"),
        QStringLiteral("Systemwerte :"),
        QStringLiteral("Belastung :"),
        QStringLiteral("Eigengewichtslasten:"),
        QStringLiteral("Auflagerkräfte"),
        QStringLiteral("Bemessung nach DIN 1052-(2008):"),
        QStringLiteral("Brandbemessung nach DIN 4102-22"),
        QStringLiteral("Sognachweis (Eck- / Randbereich):"),
        QStringLiteral("\n\nErste Bemerkung: Traufe prüfen\nZweite Bemerkung\n\n\n\n\n\n"),
    };
    // Starting at -1 makes the first search begin at index 0. Each later search begins one past
    // the last hit, so a heading that occurs only earlier counts as missing. A missing part
    // returns -1 and fails, but the maximum keeps the old position: with at = 40 it stays 40, and
    // the remaining parts are still checked.
    qsizetype at = -1;
    for (const QString& part : order) {
        const qsizetype next = t.indexOf(part, at + 1);
        EXPECT_GT(next, at) << part.toStdString() << "\n---\n" << t.toStdString();
        at = std::max(at, next);
    }
    // The search above would accept further text after the remarks; this pins them, with their six
    // line breaks, to the very end.
    EXPECT_TRUE(t.endsWith(QStringLiteral("Zweite Bemerkung\n\n\n\n\n\n"))) << t.toStdString();
    w->ComEnde_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->openDialog(), nullptr);
}

TEST_F(ResultView, WithoutSuctionAndRemarksSevenLineBreaksCloseTheDesign)
{
    Model& m = form->model();
    m.in.UpliftCheckOn = false;
    m.remarks.RemarkLineCount = 0;
    ResultViewDialog* w = open();
    ASSERT_NE(w, nullptr);
    const QString t = w->Rbox1->Text();
    EXPECT_FALSE(t.contains(QStringLiteral("Sognachweis (Eck- / Randbereich):")));
    // The same chapters written on their own, then the seven breaks.
    platform::RichTextBox box;
    common::RichTextWriter out(box);
    // Built from the same state and model as the window, after it was opened. The chapter calls
    // must keep this order because the whole text is compared, not just the headings.
    ChapterOut o{nullptr, &out, state, m};
    SystemChapter(o);
    LoadsChapter(o);
    SupportForcesChapter(o);
    DesignChapter(o);
    EXPECT_EQ(t, box.Text() + QString(7, QLatin1Char('\n')));
    w->ComEnde_Click();
}

TEST_F(ResultView, SavedRtfKeepsBoldUnderlineSizesAndUmlauts)
{
    Model& m = form->model();
    m.remarks.RemarkLineCount = 1;
    m.remarks.RemarkLines(1) = QStringLiteral("Dübel über Öffnung");
    ResultViewDialog* w = open();
    ASSERT_NE(w, nullptr);
    const QString path = file(QStringLiteral("sparren.rtf"));
    // The file name must be waiting before ComSave_Click runs, since the save is expected to
    // finish within that call.
    dialogs->answerFile(path);
    ASSERT_TRUE(w->ComSave_Click());
    const QByteArray rtf = readAll(path);
    ASSERT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.left(40).toStdString();
    // "Belastung :" in 12 pt bold underlined, the body in 10 pt.
    EXPECT_TRUE(rtf.contains("\\b")) << "bold";
    EXPECT_TRUE(rtf.contains("\\ul")) << "underline";
    // RTF gives font sizes in half points, so 12 pt is written as 24 and 10 pt as 20.
    EXPECT_TRUE(rtf.contains("\\fs24")) << "12 pt";
    EXPECT_TRUE(rtf.contains("\\fs20")) << "10 pt";
    EXPECT_TRUE(rtf.contains("Belastung :"));
    // RTF can write ü as the hex byte fc or as Unicode 252 with a question mark as fallback;
    // either form is accepted.
    for (const char* word : {"D\\'fcbel \\'fcber \\'d6ffnung", "Auflagerkr\\'e4fte"})
        EXPECT_TRUE(rtf.contains(word) || rtf.contains(QByteArray(word).replace("\\'fc", "\\u252?")))
            << word << "\n" << rtf.toStdString().substr(0, 2000);
    w->ComEnde_Click();
}

TEST_F(ResultView, SystemPicturesFollowTheAdditionalLoadRowsOnly)
{
    // perPress is the number of pictures one press adds: one for the base loads and a second when
    // additional load rows exist. Snow drift alone adds none.
    struct Case {
        int additionalLoads;
        bool drift;
        int perPress;
    };
    for (const Case k : {Case{0, false, 1}, Case{0, true, 1}, Case{2, false, 2}}) {
        ResultViewDialog* w = open();
        ASSERT_NE(w, nullptr);
        Model& m = form->model();
        // Set after opening, so the press has to pick up the model's current values.
        m.in.AdditionalLoadCount = Int16(k.additionalLoads);
        m.in.SnowDriftOn = k.drift;
        const int before = pictures(*w);
        // The main window showed the additional loads before.
        state.CurrentGraphic = 2;
        w->Command1->click();
        EXPECT_EQ(pictures(*w), before + k.perPress) << k.additionalLoads << k.drift;
        EXPECT_FALSE(w->Rbox1->Locked()) << "the report is editable after an insertion";
        EXPECT_EQ(state.CurrentGraphic, 1) << "the main window shows the base loads again";
        // Each press inserts them again.
        w->Command1->click();
        // Measured from the count before the first press: with two load rows, two presses add four
        // pictures.
        EXPECT_EQ(pictures(*w), before + 2 * k.perPress);
        w->ComEnde_Click();
        settle();
        // The cases share one model, so its loads are cleared before the next pass opens the view
        // again.
        m.in.AdditionalLoadCount = 0;
        m.in.SnowDriftOn = false;
    }
}

TEST_F(ResultView, AnEditAfterTheCopyIsSaved)
{
    ResultViewDialog* w = open();
    ASSERT_NE(w, nullptr);
    w->Command2_Click();
    EXPECT_FALSE(w->Rbox1->Locked());
    EXPECT_EQ(w->Rbox1->SelStart(), 0);
    // Needs the unlocked box and the cursor at 0 checked above; the text goes in at the start of
    // the report.
    w->Rbox1->setSelText(QStringLiteral("Geprüft am Sonntag\n"));
    const QString path = file(QStringLiteral("geprueft.rtf"));
    dialogs->answerFile(path);
    ASSERT_TRUE(w->ComSave_Click());
    EXPECT_TRUE(readAll(path).contains("Gepr\\'fcft am Sonntag") || readAll(path).contains("Gepr\\u252?ft am Sonntag"));
    w->ComEnde_Click();
}
