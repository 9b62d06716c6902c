/*
 * Drives the two windows that the main form opens, the result view with its report and the remarks
 * dialog. Each fixture's open() clicks the form's button and returns the window the form then
 * holds. The report tests set values through the controls or straight in the state, open the view
 * and compare fragments of the text; a second report in the same test needs the first view closed
 * and a new open(). The remarks tests send single keys and follow the text, the focus,
 * state.RemarkLines and the form's DataSaved, where 1 means nothing is unsaved.
 */
#include "ui_test_support.h"

#include "platform/ui/controls.h"
#include "common/testing/result_view_steps.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/value_box.h"
#include "platform/testing/wait_until.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

using namespace crackwidth;
using namespace crackwidth::test;

namespace {

// Delivers the press straight to w before returning, whether or not w has the focus, so a caller
// can check the effect on the next line. No release event follows.
void key(QWidget* w, int code, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, code, mods, text);
    QApplication::sendEvent(w, &press);
}

} // namespace

// ---- result view -------------------------------------------------------------

class ResultViewTest : public MainWindowTest {
protected:
    // Returns a value, so it can only use EXPECT_NE: the ASSERT macros need a function returning
    // void. A null view therefore still reaches the caller.
    Form23* open()
    {
        form->ComErgEins_Click();
        Form23* v = form->resultView();
        EXPECT_NE(v, nullptr);
        return v;
    }
};

TEST_F(ResultViewTest, ReportOfTheDefaults)
{
    Form23* v = open();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    // The main form is disabled while the view is open and must be enabled again once ComEnde has
    // closed it.
    EXPECT_FALSE(form->isEnabled());
    const QString t = v->Rbox1->Text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("\n\n\nEingabedaten und Ergebnisse :\nCrackel nach DIN 1045-1 (2008)\n\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Position :\t1\t\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Systemwerte :\n-------------\n\nBeton: C20/25\nBetonstahl: Bst 500 (A, B)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("d1 = 4,5 cm (Achsabstand Bewehrung)\n\n--> Rissweite wk = 0,40 mm\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("--> Stabdurchmesser: Ø12,0 mm\n\nNachweis:\n---------\nfct,eff = 1,10 N/mm²\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("k = 0,68\nSigmaS = 232,93 N/mm²\nErmittlung der Stahlspannung")));
    EXPECT_TRUE(t.contains(QStringLiteral("ds*!\n\nmin.As1 = 2,01 cm²            min.As2 = 2,01 cm²\n")));
    // With the area given in cm² and not per metre, the line of equivalent bars stays off; the
    // next test shows the other case.
    EXPECT_FALSE(t.contains(QStringLiteral("entspricht")));
    EXPECT_FALSE(t.contains(QStringLiteral("h,eff/d1")));
    EXPECT_TRUE(v->Rbox1->Locked());
    EXPECT_EQ(v->Rbox1->SelStart(), 0);

    const QByteArray rtf = v->Rbox1->toRtf();
    EXPECT_TRUE(rtf.contains("\\b"));
    // RTF can write ö as the byte F6 in hexadecimal or as the Unicode number 246 in decimal; both
    // spellings of the same letter are accepted.
    EXPECT_TRUE(rtf.contains("H\\'f6he") || rtf.contains("H\\u246"));

    v->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(ResultViewTest, RemarksPerMetreValuesAndThickMembers)
{
    // Only the second of the three remarks is filled. The report must print it directly under the
    // dashes, so the empty first and third lines leave no gap.
    state.RemarkLines[1] = QStringLiteral("zweite Zeile");
    form->Textbox1[0]->setValue(70);
    form->Textbox1[1]->setValue(150);
    form->ReadInputs();
    form->RunCalculation();
    // Must follow RunCalculation, which would overwrite it, and precede open(), which builds the
    // text. The width of 150 cm turns 12 cm² into 12 / 1.5 = 8,00 cm²/m.
    state.results.MinSteelArea = 12; // over 1.5 m
    Form23* v = open();
    const QString t = v->Rbox1->Text();
    EXPECT_TRUE(t.contains(QStringLiteral("-------------\nzweite Zeile\n\nBeton:")));
    EXPECT_TRUE(t.contains(QStringLiteral("min.As1 = 8,00 cm²/m            min.As2 = 8,00 cm²/m\n(entspricht Ø12,0/")));
    EXPECT_TRUE(t.contains(QStringLiteral("h,eff/d1 = ")));
    EXPECT_TRUE(t.contains(QStringLiteral("nach DBV-07!")));
}

TEST_F(ResultViewTest, BendingBlock)
{
    // Neither ReadInputs nor RunCalculation is called here: the choices made in the controls must
    // reach the report by themselves.
    form->Option3[2]->setValue(true);
    form->ComboWk->setListIndex(5);
    Form23* v = open();
    const QString t = v->Rbox1->Text();
    EXPECT_TRUE(t.contains(QStringLiteral("--> Rissweite wk = 0,10 mm\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("--> Md = 50,000 kNm, Nd = 0,000 kN (Zugkraft positiv)\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("kc = ")));
    EXPECT_FALSE(t.contains(QStringLiteral("SigmaS")));
    EXPECT_TRUE(t.contains(QStringLiteral("Ac,eff = 0,0")));
    // Either crack state will do, since this test is about the area's line being there and not
    // about which of Fs and Fcr is larger.
    EXPECT_TRUE(t.contains(QStringLiteral(" cm² (Einzelrissbild bei Fs < Fcr)")) ||
                t.contains(QStringLiteral(" cm² (abgeschl. Rissbild bei Fs >= Fcr)")));
}

// Without a permitted crack width the line of the steel stress stands empty,
// the reinforcement's line says why it is missing and the spacing is left
// out; the rest is shown.
TEST_F(ResultViewTest, WithoutACrackWidthTheSteelLinesStandEmpty)
{
    // C20/25, h 30, b 100, d1 5: fct,eff = 0,5 · 2,2 = 1,10; Act = 1,0 · 0,15 m²;
    // Ac,eff = 2,5 · 0,05 · 1,0 = 0,125 m²; k = 0,80 (h <= 30).
    form->Textbox1[0]->setValue(30);
    form->Textbox1[1]->setValue(100);
    form->Textbox1[2]->setValue(5);
    form->ComboWk->lineEdit()->setText(QStringLiteral("breit"));
    // setText does not emit editingFinished, so the signal that ends a user's entry is sent by
    // hand. The word is no number, and the class becomes 0.
    emit form->ComboWk->lineEdit()->editingFinished();
    form->ReadInputs();
    form->RunCalculation();
    // The texts below hold only without a crack width, so the test stops here if the entry was
    // taken as one.
    ASSERT_EQ(state.inputs.CrackWidthClass, 0);
    QString t = open()->Rbox1->Text();
    EXPECT_TRUE(t.contains(QStringLiteral("---------\nfct,eff = 1,10 N/mm²\nAc,t = 0,150 m²\nkc = 1,00\n"
                                          "Ac,eff = 0,125 m²\nk = 0,80\n\nErmittlung der Stahlspannung")));
    const QString note = QStringLiteral("Nachweis nicht möglich: keine zulässige Rissweite wk!");
    // The note with its seven line breaks must be the very end, which also proves that no spacing
    // follows it.
    EXPECT_TRUE(t.endsWith(QStringLiteral("ds*!\n\n") + note + QString(7, QLatin1Char('\n'))));
    for (const char* gone : {"SigmaS", "min.As", "entspricht", "Keine Berechnung"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(gone))) << gone;
    // The first view has to be closed before the next open(), as the main form is disabled while
    // it is shown.
    form->resultView()->ComEnde->click();
    settle();

    // Bending, Md 50: zs = 0,10 m, Fs = 50/0,25 = 200 kN; a = 0,056 m,
    // Ac,eff = min(2,5 · 0,056; 0,244/2) · 1,0 = 0,1220 m²; Fcr = 3,0 · 122 = 366 kN.
    form->Option3[2]->setValue(true);
    // The lever arm of Fs is h - d1 = 30 - 5 = 25 cm. The depth a is d1 plus half the bar, 5 +
    // 1,2/2 = 5,6 cm, and 0,244 is the rest of the height, 0,30 - 0,056.
    t = open()->Rbox1->Text();
    EXPECT_TRUE(t.contains(QStringLiteral("---------\nfct,eff = 3,00 N/mm²\nFs = 200,00 kN\nFcr = 366,00 kN\n"
                                          "Ac,eff = 0,1220 m²\n")
                           + note + QString(7, QLatin1Char('\n'))));
    EXPECT_TRUE(t.endsWith(note + QString(7, QLatin1Char('\n'))));
    for (const char* gone : {"min.As", "entspricht", "Keine Berechnung"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(gone))) << gone;
}

// A width of 0 (only a file gives one): the lines of Act, Ac,eff and the
// steel stress stand empty and the reinforcement's line names the width;
// fct,eff = 0,5 · 2,2 = 1,10, kc = 1,00 and k = 0,80 (h 30) need no width.
TEST_F(ResultViewTest, WithoutAWidthItsLinesStandEmpty)
{
    form->Textbox1[0]->setValue(30);
    form->Textbox1[1]->setValue(0);
    form->Textbox1[2]->setValue(5);
    form->ReadInputs();
    form->RunCalculation();
    // Guards the premise: the zero must have come through ReadInputs unchanged, or the empty lines
    // below would prove nothing.
    ASSERT_EQ(state.inputs.SectionWidth, 0);
    const QString t = open()->Rbox1->Text();
    EXPECT_TRUE(t.contains(QStringLiteral("---------\nfct,eff = 1,10 N/mm²\n\nkc = 1,00\n\nk = 0,80\n\n"
                                          "Ermittlung der Stahlspannung")));
    EXPECT_TRUE(t.contains(QStringLiteral("ds*!\n\nNachweis nicht möglich: Abmessung 0 oder kleiner (b)!\n")));
    for (const char* gone : {"Ac,t", "Ac,eff", "SigmaS", "min.As", "entspricht", "Keine Berechnung"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(gone))) << gone;
}

// Bending without a reinforcement to find. C25/30, h 30, b 100, d1 5, ds 12:
//  Md 0, Nd 0: Fs = 0; a = 0,056 m, Ac,eff = min(0,140; 0,244/2) = 0,1220 m²,
//    Fcr = 3,0 · 122 = 366 kN > Fs: a single crack with As = 0, so no bar
//    spacing exists and the "(entspricht" line stays off.
//  ds 60 on h 5, d1 2,4, Md 50: Fs = 1923,08 kN, no effective area (the
//    calculation's tests): fct,eff and Fs stand, Fcr and Ac,eff stand empty.
TEST_F(ResultViewTest, BendingWithoutReinforcementShowsNoBarSpacing)
{
    // The values go straight into the state and the free RunCalculation works on them. ReadInputs
    // is left out because it would fill the inputs from the controls again.
    CrackInputs& in = state.inputs;
    in.RestraintKind = 3;
    in.ConcreteClassIndex = 4;
    in.SectionHeight = 30;
    in.SectionWidth = 100;
    in.AxisDistance = 5;
    in.BarDiameter = 12;
    in.CrackWidthClass = 2;
    in.DesignMoment = 0;
    in.DesignNormalForce = 0;
    crackwidth::RunCalculation(in, state.results, state.lines);
    QString t = open()->Rbox1->Text();
    EXPECT_TRUE(t.contains(QStringLiteral("---------\nfct,eff = 3,00 N/mm²\nFs = 0,00 kN\nFcr = 366,00 kN\n"
                                          "Ac,eff = 0,1220 m²\nmin.As = 0,00 cm²/m (Einzelrissbild bei Fs < Fcr)\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("entspricht")));
    form->resultView()->ComEnde->click();
    settle();

    // Here h - d1 = 5 - 2,4 = 2,6 cm, so Fs = 50 / 0,026 = 1923,08 kN. Half the bar of 60 mm puts
    // a at 2,4 + 3 = 5,4 cm, more than the height of 5 cm, and h - a turns negative: no effective
    // area is left.
    in.SectionHeight = 5;
    in.AxisDistance = 2.4;
    in.BarDiameter = 60;
    in.DesignMoment = 50;
    crackwidth::RunCalculation(in, state.results, state.lines);
    t = open()->Rbox1->Text();
    EXPECT_TRUE(t.contains(QStringLiteral("---------\nfct,eff = 3,00 N/mm²\nFs = 1923,08 kN\n\n\n"
                                          "Nachweis nicht möglich: keine wirksame Zugzone (Ac,eff <= 0)!\n\n")));
    for (const char* gone : {"min.As", "entspricht", "Keine Berechnung", "Fcr"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(gone))) << gone;
}

TEST_F(ResultViewTest, SketchGoesInWithoutTheClipboard)
{
    // A text of the user's own is put on the clipboard first; if the sketch went in by copy and
    // paste, it would be gone afterwards.
    QGuiApplication::clipboard()->setText(QStringLiteral("meins"));
    Form23* v = open();
    EXPECT_TRUE(v->Rbox1->Locked());
    v->Command1->click();
    EXPECT_FALSE(v->Rbox1->Locked());
    // U+FFFC is the object replacement character, which stands in the plain text of a Qt document
    // where an image sits.
    EXPECT_TRUE(v->Rbox1->Text().contains(QChar(0xFFFC)));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("meins"));
    v->ComEnde->click();
    settle();
    // A new opening shows the report afresh.
    Form23* again = open();
    EXPECT_FALSE(again->Rbox1->Text().contains(QChar(0xFFFC)));
    EXPECT_TRUE(again->Rbox1->Locked());
}

// The dialog takes an existing file only: a new name is refused, and the
// report replaces the file at the path the dialog returns, unchanged, after
// the question: no extension is added.
TEST_F(ResultViewTest, SaveTakesAnExistingFileOnly)
{
    Form23* v = open();
    // The helpers call the save through the lambda and get its result, which is false when nothing
    // was written, as the cancelled dialog below shows.
    common::test::refusesANewName(messages, *dialogs, file(QStringLiteral("neu")), [&] { return v->ComSave_Click(); });
    common::test::replacesOnlyAfterYes(messages, *dialogs, file(QStringLiteral("bericht")),
                                       [&] { return v->ComSave_Click(); });
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("bericht.rtf"))));

    dialogs->cancelFile();
    EXPECT_FALSE(v->ComSave_Click());
    EXPECT_TRUE(v->isVisible());
}

// Left open, the result view and the remarks dialog would outlive the main
// window and the calculation they refer to.
TEST_F(ResultViewTest, OpenWindowsGoWithTheMainWindow)
{
    // A QPointer turns null when its object is destroyed, so the end of both windows can be
    // checked without touching freed memory.
    QPointer<Form23> view = open();
    form->ComBem_Click();
    QPointer<Form2> remarks = form->remarksDialog();
    ASSERT_FALSE(remarks.isNull());
    // These are the two settings allowClose() makes, so that the form can go without a question
    // about saving or ending.
    form->DataSaved = 1;
    state.suite.CloseConfirmed = true;
    form.reset();
    EXPECT_TRUE(view.isNull());
    EXPECT_TRUE(remarks.isNull());
    // The fixture's allowClose() writes through form, so a form must exist again when the test
    // ends.
    form = std::make_unique<Form1>(state);
}

TEST_F(ResultViewTest, SaveOnAFullDiskKeepsTheOldReport)
{
    Form23* v = open();
    const QString path = file(QStringLiteral("bericht.rtf"));
    writeAll(path, "alt");
    messages.expect(QStringLiteral("bericht.rtf ist bereits vorhanden"), platform::vbYes);
    dialogs->answerFile(path);
    // A first, undisturbed save replaces the short text by a real report; its bytes are what each
    // failed save must leave behind.
    ASSERT_TRUE(v->ComSave_Click());
    const QByteArray old = readAll(path);
    const platform::DiskFault faults[] = {{100, false}, {-1, true}};
    for (const platform::DiskFault& fault : faults) {
        platform::Context::instance().setDiskFault(fault);
        // The order matters to the user: first the question about replacing the file, answered
        // with yes, then the message that saving failed.
        messages.expect(QStringLiteral("bericht.rtf ist bereits vorhanden"), platform::vbYes);
        messages.expect(QStringLiteral("Die Datei konnte nicht gespeichert werden"));
        dialogs->answerFile(path);
        EXPECT_FALSE(v->ComSave_Click());
        // The context is shared by the whole process, so the fault is taken back at once, before
        // the file is read and before any later test runs.
        platform::Context::instance().setDiskFault({});
        EXPECT_EQ(readAll(path), old) << fault.bytesTaken;
    }
}

// ---- remarks dialog ----------------------------------------------------------

class RemarksTest : public MainWindowTest {
protected:
    // focusWidget() only names a widget of the active window. The form is therefore shown first
    // and the dialog made active, or the focus checks would see nothing.
    Form2* open()
    {
        form->show();
        form->ComBem_Click();
        Form2* d = form->remarksDialog();
        EXPECT_NE(d, nullptr);
        QApplication::setActiveWindow(d);
        return d;
    }
};

TEST_F(RemarksTest, FullLineMovesTheTypingOn)
{
    // 80 characters fill a line. The remark is set before open(), because the dialog takes its
    // texts from the state when it opens.
    state.RemarkLines[0] = QString(80, QLatin1Char('a'));
    Form2* d = open();
    ASSERT_EQ(d->Text3[0]->text().size(), 80);
    d->Text3[0]->setFocus();
    key(d->Text3[0], Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(d->Text3[0]->text(), QString(80, QLatin1Char('a')));
    EXPECT_EQ(QApplication::focusWidget(), d->Text3[1]);
    key(d->Text3[1], Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(d->Text3[1]->text(), QStringLiteral("c"));

    d->Text3[0]->setFocus();
    // Backspace also arrives with a character, yet it must still edit a full line: 80 becomes 79
    // and the focus stays.
    key(d->Text3[0], Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(d->Text3[0]->text().size(), 79);
    EXPECT_EQ(QApplication::focusWidget(), d->Text3[0]);
    // Escape is a character as well: in the full line 2 it moves on.
    d->Text3[1]->setText(QString(80, QLatin1Char('c')));
    d->Text3[1]->setFocus();
    key(d->Text3[1], Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(QApplication::focusWidget(), d->Text3[2]);
    EXPECT_EQ(d->Text3[1]->text(), QString(80, QLatin1Char('c')));

    // Ctrl with a letter types a character too (Ctrl+V 22), which the full
    // line 1 discards and moves on; Ctrl+Q (17) stays in the line.
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    d->Text3[0]->setText(QString(80, QLatin1Char('a')));
    d->Text3[1]->clear();
    for (const auto& [k, moves] : {std::pair{Qt::Key_Q, false}, std::pair{Qt::Key_V, true}}) {
        d->Text3[0]->setFocus();
        // With the whole line selected, a paste would replace it by the clipboard's text; the 80
        // letters still there show that Ctrl+V inserted nothing.
        d->Text3[0]->selectAll();
        key(d->Text3[0], k, QString(), Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), moves ? d->Text3[1] : d->Text3[0]) << k;
        EXPECT_EQ(d->Text3[0]->text(), QString(80, QLatin1Char('a'))) << k;
        EXPECT_TRUE(d->Text3[1]->text().isEmpty()) << k;
    }

    // After the last line there is nowhere to move on to, so the character is dropped and the
    // focus stays.
    d->Text3[2]->setText(QString(80, QLatin1Char('z')));
    d->Text3[2]->setFocus();
    key(d->Text3[2], Qt::Key_Y, QStringLiteral("y"));
    EXPECT_EQ(d->Text3[2]->text(), QString(80, QLatin1Char('z')));
    EXPECT_EQ(QApplication::focusWidget(), d->Text3[2]);
}

TEST_F(RemarksTest, ArrowsAndEnter)
{
    Form2* d = open();
    d->Text3[0]->setFocus();
    key(d->Text3[0], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), d->Text3[0]);
    key(d->Text3[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), d->Text3[1]);
    key(d->Text3[1], Qt::Key_Down);
    key(d->Text3[2], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), d->Text3[2]);
    key(d->Text3[2], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), d->Text3[1]);
    key(d->Text3[1], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), d->Text3[2]);
    // Unlike the down arrow, Return goes on from the last line, to the button that closes the
    // dialog.
    key(d->Text3[2], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), d->ComBem);
}

TEST_F(RemarksTest, ClearAndBackStoresEmptyLinesAndMarksTheChange)
{
    state.RemarkLines = {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")};
    Form2* d = open();
    // Going back with untouched lines must not count as a change, so DataSaved stays 1.
    d->ComBem->click();
    settle();
    EXPECT_EQ(state.RemarkLines[1], QStringLiteral("zwei"));
    EXPECT_EQ(form->DataSaved, 1) << "nothing changed";

    d = open();
    d->Command1->click();
    // Clearing works on the dialog's fields alone; the state keeps the old remarks until ComBem
    // stores them.
    EXPECT_EQ(state.RemarkLines[0], QStringLiteral("eins"));
    d->ComBem->click();
    settle();
    // A null QString equals an empty one, so it does not matter which of the two the dialog
    // stores.
    EXPECT_EQ(state.RemarkLines, (std::array<QString, 3>{}));
    EXPECT_EQ(form->DataSaved, 0);
}

TEST_F(ResultViewTest, CopyPutsTheWholeReportOnTheClipboard)
{
    Form23* v = open();
    // Emptied first, so the text found below can only come from the button.
    QGuiApplication::clipboard()->clear();
    v->Command2->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Eingabedaten und Ergebnisse :")));
    EXPECT_FALSE(v->Rbox1->Locked());
    EXPECT_EQ(v->Rbox1->SelLength(), 0);
}

TEST_F(ResultViewTest, CopyLeavesTheFocusInTheReport)
{
    Form23* v = open();
    QApplication::setActiveWindow(v);
    // The button holds the focus before the click, so finding it in the report shows that the
    // click moved it there.
    v->Command2->setFocus();
    v->Command2->click();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The box may pass the focus to a widget inside it, so a child counts as well.
    EXPECT_TRUE(focus == v->Rbox1 || v->Rbox1->isAncestorOf(focus));
}

TEST_F(RemarksTest, OpensWithTheFocusInTheFirstLine)
{
    // The fixture's open() is not used, because it activates the dialog itself. Here the dialog
    // has to become active and take the focus on its own.
    form->show();
    QApplication::setActiveWindow(form.get());
    form->ComBem_Click();
    Form2* d = form->remarksDialog();
    ASSERT_NE(d, nullptr);
    // Activation and focus can arrive as later events, after the click has returned, so the test
    // waits for them.
    platform::test::waitUntil([&] { return QApplication::focusWidget() == d->Text3[0]; },
                              "the focus in the remarks' first line");
    EXPECT_EQ(QApplication::activeWindow(), d);
    EXPECT_EQ(QApplication::focusWidget(), d->Text3[0]);
}
