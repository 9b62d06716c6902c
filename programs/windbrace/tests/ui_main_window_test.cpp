#include "ui_test_support.h"

#include "common/testing/position_dialog_changes.h"
#include "platform/core/number_format.h"

#include "programs/windbrace/model/data_file.h"
#include "programs/windbrace/analysis/geometry.h"
#include "programs/windbrace/app/foot_point_dialog.h"
#include "programs/windbrace/app/load_parameters_dialog.h"
#include "programs/windbrace/print/report.h"
#include "programs/windbrace/print/texts.h"

#include "common/testing/user_material_texts.h"
#include "common/ui/timber_material_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/value_box.h"
#include "platform/testing/file_access.h"
#include "platform/testing/ui_input.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QPushButton>
#include <QLabel>
#include <qpa/qwindowsysteminterface.h>
#include <QLineEdit>
#include <QApplication>
#include <QGuiApplication>
#include <QClipboard>

#include <functional>

using namespace windbrace;
using windbrace::test::MainWindowTest;
using windbrace::test::openWindow;
using windbrace::test::readAll;
using windbrace::test::settle;
using windbrace::test::writeAll;

namespace {

using platform::test::kSaveQuestion;

class Windbrace : public MainWindowTest {
protected:
    QString label(int i) const { return form->Label5[std::size_t(i)]->text(); }
    // Typing a value and leaving the box.
    void type(int box, double v)
    {
        form->TextBox2[std::size_t(box)]->setValue(v);
        form->Zuweisen();
    }
};

} // namespace

TEST_F(Windbrace, StartsWithTheDefaultsAndTheirResults)
{
    EXPECT_EQ(form->FileSaved(), 1);
    EXPECT_EQ(form->variant().dataFileFilter, kDataFileFilter);
    EXPECT_TRUE(form->Option1[1]->Value());
    EXPECT_TRUE(form->Option2[0]->Value());
    EXPECT_TRUE(form->Option3[0]->Value());
    EXPECT_EQ(form->MaterialBox->Text(), QStringLiteral("Nadelholz C24"));
    EXPECT_EQ(form->Combo1->Text(), QStringLiteral("40 x 2,0"));
    EXPECT_EQ(form->Combo4->Text(), QStringLiteral("4,0 x 40"));
    EXPECT_FALSE(form->ComboMat->isEnabled());
    for (int i = 3; i <= 6; ++i)
        EXPECT_FALSE(form->TextBox2[std::size_t(i)]->inputenabled()) << i;
    EXPECT_EQ(form->statusBar()->panelText(1), QStringLiteral("  Windrispenbänder - DIN 1052 (2008)"));
    EXPECT_EQ(label(0), QStringLiteral("max. Ausnutzung Windrispenbänder = 0,26 <= 1,00"));
    EXPECT_EQ(label(2), QStringLiteral("erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 4 Stck."));
    EXPECT_EQ(label(3), QStringLiteral("erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 4 Stck."));
    // "anderes Material" offers the user materials.
    form->MaterialBox->setListIndex(28);
    EXPECT_TRUE(form->ComboMat->isEnabled());
    EXPECT_EQ(form->FileSaved(), 0);
}

TEST_F(Windbrace, LeftRoofWidthAtTheHouseWidthIsCorrectedOnce)
{
    messages.expectExactly(QStringLiteral("Die Breite B,li ist unzulässig und wird angepasst, bitte prüfen!"),
        QStringLiteral(" Hinweis"));
    type(BoxLeftRoofWidth, 10);
    EXPECT_EQ(form->TextBox2[BoxLeftRoofWidth]->value(), 9.5);
    // The corrected box passes the next run without a word.
    form->Zuweisen();
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(Windbrace, MonoPitchRoofOffersOneDormerAndBlanksTheRightLine)
{
    form->Option2[2]->setValue(true);
    EXPECT_TRUE(form->TextBox2[5]->inputenabled());
    form->Option1[0]->setValue(true);
    EXPECT_TRUE(form->Option2[0]->Value());
    EXPECT_FALSE(form->Option2[2]->isEnabled());
    EXPECT_FALSE(form->Option2[3]->isEnabled());
    EXPECT_FALSE(form->TextBox2[BoxLeftRoofWidth]->inputenabled());
    for (int i = 3; i <= 6; ++i)
        EXPECT_FALSE(form->TextBox2[std::size_t(i)]->inputenabled()) << i;
    // The dormer values stay in their boxes.
    EXPECT_EQ(form->TextBox2[5]->value(), 2);
    EXPECT_EQ(label(0), QStringLiteral("max. Ausnutzung Windrispenbänder = 0,59 <= 1,00"));
    EXPECT_EQ(label(2), QStringLiteral("erf. Anzahl Kammnägel zur Verankerung = 8 Stck."));
    EXPECT_TRUE(label(3).isEmpty());
    form->Option1[1]->setValue(true);
    EXPECT_TRUE(form->Option2[3]->isEnabled());
}

// Roof form, dormers, bracing pattern and the knee-wall box are stored in the
// data file; after a save, a mouse click that changes one must make "Neu" ask
// before it goes. A click on the button already chosen and a choice set in
// code leave the data saved.
TEST_F(Windbrace, ChoicesClickedWithTheMouseMarkThePositionChanged)
{
    platform::test::showActive(form.get());
    auto mouse = [](QAbstractButton* b) { return [b] { platform::test::clickIndicator(b); }; };
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> chosen; // the choice the act leads to
        bool marks;
    };
    const Case cases[] = {
        {"Pultdach", mouse(form->Option1[0]), [&] { return form->Option1[0]->Value(); }, true},
        {"a dormer on the left", mouse(form->Option2[1]), [&] { return form->Option2[1]->Value(); }, true},
        {"bracing pattern 3", mouse(form->Option3[2]), [&] { return form->Option3[2]->Value(); }, true},
        {"half knee wall", mouse(form->Check1), [&] { return form->Check1->Value() == 1; }, true},
        {"Satteldach, already chosen", mouse(form->Option1[1]), [&] { return form->Option1[1]->Value(); }, false},
        {"Pultdach set in code", [&] { form->Option1[0]->setValue(true); },
         [&] { return form->Option1[0]->Value(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->Option1[1]->setValue(true);
        form->Option2[0]->setValue(true);
        form->Option3[0]->setValue(true);
        form->Check1->setValue(0);
        form->Zuweisen();
        form->FileSaved() = 1; // as a save leaves it
        c.act();
        ASSERT_TRUE(c.chosen());
        EXPECT_EQ(form->FileSaved(), c.marks ? 0 : 1);
        if (!c.marks || form->FileSaved() != 0)
            continue;
        messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_TRUE(c.chosen());
    }
}

TEST_F(Windbrace, OverUtilisationIsDarkRedUntilTheNextRunFits)
{
    // L = 1 m: alpha,WR = atan(6.4031) = 81.12°, Fd = 3.25 / 0.15430 = 21.06 kN, eta 1.55.
    type(BoxHouseLength, 1);
    EXPECT_EQ(label(0), QStringLiteral("max. Ausnutzung Windrispenbänder = 1,55 > 1,00 !!!"));
    EXPECT_TRUE(form->Label5[0]->styleSheet().contains(QStringLiteral("128, 0, 0")));
    type(BoxHouseLength, 15);
    EXPECT_TRUE(form->Label5[0]->styleSheet().isEmpty());
}

TEST_F(Windbrace, NegativeLengthsAndLoadsAreRefusedAtTyping)
{
    platform::ValueBox2* kneeWall = form->TextBox2[BoxKneeWall];
    kneeWall->field()->setText(QStringLiteral("-2"));
    kneeWall->field()->setModified(true);
    // Each refusal says why and keeps the old value.
    messages.expect(QStringLiteral("liegen. Der bisherige Wert 0 bleibt."));
    kneeWall->commitEntry();
    EXPECT_EQ(kneeWall->value(), 0);

    form->Command1->click();
    auto* d = openWindow<Form2>();
    ASSERT_NE(d, nullptr);
    for (platform::ValueBox2* b : d->Textbox1) {
        const double before = b->value();
        b->field()->setText(QStringLiteral("-0,5"));
        b->field()->setModified(true);
        messages.expect(QStringLiteral("Der bisherige Wert ") + platform::plainNumber(before) + QStringLiteral(" bleibt."));
        b->commitEntry();
        EXPECT_EQ(b->value(), before) << b->objectName().toStdString();
    }
    // q = 1.0: twice the default load, design 13 kN, Fd 7.067, eta 0.52.
    d->Textbox1[0]->setValue(1.0);
    d->Command1->click();
    settle();
    EXPECT_EQ(form->model().loads.VelocityPressure, 1.0);
    EXPECT_EQ(label(0), QStringLiteral("max. Ausnutzung Windrispenbänder = 0,52 <= 1,00"));
    EXPECT_TRUE(form->isEnabled());
}

// A typed entry is taken as the box's format shows it: the two counts show
// no decimals, so 2,5 is 3 (half away from zero) and 3,49 is 3. No box
// limits the length of what is typed: the eight characters of 12,34567
// go in whole.
TEST_F(Windbrace, BoxesTakeTypedEntriesAsTheirFormatShowsThem)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    struct Case {
        int box;
        const char* typed;
        const char* shown;
        double value;
    } cases[] = {
        {BoxNailsPerRafter, "2,5", "3", 3},
        {BoxNailsPerRafter, "1,4", "1", 1},
        {BoxStrapCount, "2,5", "3", 3},
        {BoxStrapCount, "3,49", "3", 3},
        {BoxHouseLength, "12,34567", "12,34567", 12.34567},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::ValueBox2* b = form->TextBox2[std::size_t(c.box)];
        EXPECT_TRUE(platform::test::typeEntry(b, QString::fromUtf8(c.typed)));
        EXPECT_EQ(b->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(b->value(), c.value);
        form->Zuweisen();
        const Inputs& in = form->model().in;
        const double stored = c.box == BoxNailsPerRafter ? in.NailsPerRafter
            : c.box == BoxStrapCount                     ? double(in.StrapCount)
                                                         : in.HouseLength;
        EXPECT_EQ(stored, c.value);
    }
}

TEST_F(Windbrace, FootPointDialogStoresTheVariantAndKeepsTheBolt)
{
    form->Command2->click();
    auto* d = openWindow<Form4>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Combo16->Text(), QStringLiteral("Typ 105 mit Rippe"));
    EXPECT_EQ(d->Combo1->Text(), QStringLiteral("Typ 170"));
    EXPECT_EQ(d->DCombo2->Text(), QStringLiteral("12"));
    EXPECT_TRUE(d->DCombo2->isEnabled());
    d->Option1[1]->setValue(true);
    EXPECT_FALSE(d->DCombo2->isEnabled());
    d->Command1->click();
    settle();
    EXPECT_EQ(form->model().foot.FootPointVariant, 2);
    EXPECT_EQ(form->model().foot.BoltSize, 2);
}

// The foot-point choices are stored in the data file: after a save, one
// changed and taken with "Zurück" must make "Neu" ask before it goes; one
// left unchanged, or dropped with the close button, leaves the data saved.
TEST_F(Windbrace, FootPointChoicesTakenOverMarkThePositionChanged)
{
    struct Case {
        const char* what;
        std::function<void(Form4*)> choose;
        bool back; // "Zurück", else the window's close button
        bool marks;
    };
    const Case cases[] = {
        {"variant 2", [](Form4* d) { d->Option1[1]->click(); }, true, true},
        {"angle connector Typ 70", [](Form4* d) { d->Combo16->setListIndex(0); }, true, true},
        {"anchor Typ 330", [](Form4* d) { d->Combo1->setListIndex(4); }, true, true},
        {"bolt 20 mm", [](Form4* d) { d->DCombo2->setListIndex(3); }, true, true},
        {"the defaults chosen again", [](Form4* d) { d->Combo16->setListIndex(2); d->Option1[0]->click(); },
         true, false},
        {"variant 2, closed with the close button", [](Form4* d) { d->Option1[1]->click(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->model().foot = FootPoint{};
        form->FileSaved() = 1; // as a save leaves it
        form->Command2->click();
        auto* d = openWindow<Form4>();
        ASSERT_NE(d, nullptr);
        c.choose(d);
        if (c.back)
            d->Command1->click();
        else
            d->close();
        settle();
        ASSERT_EQ(openWindow<Form4>(), nullptr);
        EXPECT_EQ(form->FileSaved(), c.marks ? 0 : 1);
        if (!c.marks || form->FileSaved() != 0)
            continue;
        const FootPoint chosen = form->model().foot;
        messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(form->model().foot.AngleConnectorType, chosen.AngleConnectorType);
        EXPECT_EQ(form->model().foot.PurlinAnchorType, chosen.PurlinAnchorType);
        EXPECT_EQ(form->model().foot.BoltSize, chosen.BoltSize);
        EXPECT_EQ(form->model().foot.FootPointVariant, chosen.FootPointVariant);
    }
}

// A purlin anchor or bolt read with a fraction: the dialog's list stands on
// the index the value less one rounds to, half to even, and "Zurück" stores
// that index plus one; the printout names the row the value itself rounds to.
TEST_F(Windbrace, FootPointChoicesWithAFractionRoundAtEachUse)
{
    const struct {
        double anchor, bolt;
        const char *listedAnchor, *listedBolt;
        double storedAnchor, storedBolt;
        const char *printedAnchor, *printedBolt;
    } cases[] = {
        {2.5, 2.5, "Typ 250", "16", 3, 3, "Typ 210", "d = 12 mm"}, // 1,5 -> 2; 2,5 -> 2
        {3.5, 1.5, "Typ 250", "10", 3, 1, "Typ 290", "d = 12 mm"}, // 2,5 -> 2, 3,5 -> 4; 0,5 -> 0, 1,5 -> 2
        {1.4, 4.6, "Typ 170", "24", 1, 5, "Typ 170", "d = 24 mm"},
        {5.5, 3.5, "Typ 330", "16", 5, 3, "Typ 370", "d = 20 mm"}, // 4,5 -> 4, 5,5 -> 6; 2,5 -> 2, 3,5 -> 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        FootPoint& foot = form->model().foot;
        foot.PurlinAnchorType = c.anchor;
        foot.BoltSize = c.bolt;
        foot.FootPointVariant = 1;
        const QStringList printed = footPointLines(form->model());
        ASSERT_EQ(printed.size(), 3);
        EXPECT_TRUE(printed[1].endsWith(QString::fromUtf8(c.printedAnchor))) << printed[1].toStdString();
        EXPECT_TRUE(printed[2].endsWith(QString::fromUtf8(c.printedBolt))) << printed[2].toStdString();
        form->Command2->click();
        auto* d = openWindow<Form4>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Combo1->Text(), QString::fromUtf8(c.listedAnchor));
        EXPECT_EQ(d->DCombo2->Text(), QString::fromUtf8(c.listedBolt));
        d->Command1->click();
        settle();
        EXPECT_EQ(form->model().foot.PurlinAnchorType, c.storedAnchor);
        EXPECT_EQ(form->model().foot.BoltSize, c.storedBolt);
    }
}

// Enter on a focused button presses it, in the main window and in both
// dialogs: the main window's buttons open their dialogs, "Zurück" takes the
// dialog's values and closes it. The load parameters q 1,0, cpe 0,7 + 0,6
// and qs,d 0,25 give w = 1,3 (twice the default), design 1,5 x 8,667 +
// 0,25 x 6,403 = 14,601 kN, Fd = 14,601 / 2 / cos 23,12 = 7,938 kN and
// eta = 7,938 / 13,6 = 0,58.
TEST_F(Windbrace, EnterOnAFocusedButtonPressesIt)
{
    const struct {
        const char* button;
        std::function<QPushButton*()> open; // its window shown, the entries made
        std::function<void()> pressed;
    } cases[] = {
        {"Belastungsparameter", [&] { return form->Command1; },
         [&] {
             auto* d = openWindow<Form2>();
             ASSERT_NE(d, nullptr);
             EXPECT_FALSE(form->isEnabled());
             d->unload();
         }},
        {"Fußpunkt", [&] { return form->Command2; },
         [&] {
             auto* d = openWindow<Form4>();
             ASSERT_NE(d, nullptr);
             EXPECT_FALSE(form->isEnabled());
             d->unload();
         }},
        {"Zurück of the load parameters",
         [&]() -> QPushButton* {
             form->Command1->click();
             auto* d = openWindow<Form2>();
             if (!d)
                 return nullptr;
             const double values[6] = {1.0, 0.7, 0.6, 0.9, 0.4, 0.25};
             for (int i = 0; i < 6; ++i)
                 d->Textbox1[std::size_t(i)]->setValue(values[i]);
             return d->Command1;
         },
         [&] {
             EXPECT_EQ(openWindow<Form2>(), nullptr);
             const LoadParameters& q = form->model().loads;
             EXPECT_EQ(q.VelocityPressure, 1.0);
             EXPECT_EQ(q.CpePressureGable, 0.7);
             EXPECT_EQ(q.CpeSuctionGable, 0.6);
             EXPECT_EQ(q.CpePressureDormer, 0.9);
             EXPECT_EQ(q.CpeSuctionDormer, 0.4);
             EXPECT_EQ(q.LateralLoad, 0.25f);
             EXPECT_EQ(label(0), QStringLiteral("max. Ausnutzung Windrispenbänder = 0,58 <= 1,00"));
         }},
        {"Zurück of the foot point",
         [&]() -> QPushButton* {
             form->Command2->click();
             auto* d = openWindow<Form4>();
             if (!d)
                 return nullptr;
             d->Combo16->setListIndex(0);
             d->Option1[1]->setValue(true);
             return d->Command1;
         },
         [&] {
             EXPECT_EQ(openWindow<Form4>(), nullptr);
             EXPECT_EQ(form->model().foot.AngleConnectorType, 1);
             EXPECT_EQ(form->model().foot.FootPointVariant, 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton* b = c.open();
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(platform::test::showActive(b->window()));
        b->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), b);
        platform::test::pressEnter(b);
        settle();
        c.pressed();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_F(Windbrace, NewPositionSavesSixteenLinesAndReadsBack)
{
    const QString path = file(QStringLiteral("dach"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    const QByteArray first = readAll(path + QStringLiteral(".bcl"));
    EXPECT_EQ(first.count("\r\n"), 16);
    EXPECT_TRUE(first.contains("\r\n6\r\n0.8\r\n1\r\n15,4,10,0,5,2,0.5,2,0.5\r\n2,2,1,1,1\r\n2,1\r\n#FALSE#\r\n"
                               "0.5,0.8,0.5,0.8,0.5,0\r\n12,12,3,1,2\r\n"));
    EXPECT_EQ(form->FileSaved(), 1);

    type(BoxHouseLength, 20);
    form->FileSaved() = 1;
    dialogs->answerFile(path + QStringLiteral(".bcl"));
    form->mnuFOpen_Click();
    EXPECT_EQ(form->TextBox2[BoxHouseLength]->value(), 15);
    // kmod is stored as a Single; the box shows the value as written in the file.
    EXPECT_EQ(form->TextBox2[BoxKmod]->value(), 0.8);
    EXPECT_EQ(form->TextBox2[BoxKmod]->findChild<QLineEdit*>()->text(), QStringLiteral("0,8"));
    EXPECT_EQ(form->FileSaved(), 0);
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path + QStringLiteral(".bcl")), first);
}

TEST_F(Windbrace, RefusedFilesLeaveThePosition)
{
    type(BoxHouseLength, 20);
    form->FileSaved() = 1;
    const QString upper = file(QStringLiteral("x.BCL"));
    writeAll(upper, "irrelevant");
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    dialogs->answerFile(upper);
    form->mnuFOpen_Click();

    const QString damaged = file(QStringLiteral("kaputt.bcl"));
    writeAll(damaged, "\"P\",\"1\",\"\"\r\n6\r\n0.8\r\n1\r\n15,4,10,0,5,2,0.5,2,0.5\r\n2,0,1,1,1\r\n");
    messages.expectExactly(QStringLiteral("Die Datei ") + damaged
            + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n"
                                 "Die Datei ist unvollständig oder beschädigt!\n"
                                 "Zeile 6: „0“ – Die Liste hat keinen Eintrag 0."),
        QStringLiteral(" Fehler"));
    dialogs->answerFile(damaged);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->TextBox2[BoxHouseLength]->value(), 20);
    EXPECT_EQ(form->model().in.HouseLength, 20);
    EXPECT_EQ(form->FileSaved(), 1);
}

// The data file dialog's name comes from its open and save dialogs only: a
// position saved under a name given another way (the project-data dialog's
// own save) leaves it empty, so the next Save asks for a name. A file of
// another program leaves the position without a file name.
TEST_F(Windbrace, OnlyTheFileDialogsNameTheNextSave)
{
    const QString first = file(QStringLiteral("erste.bcl"));
    state.suite.project.CurrentFileName = common::Cell(first);
    ASSERT_TRUE(form->CmDialog1.FileName.isEmpty());
    ASSERT_TRUE(form->saveFile(false));
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(form->CmDialog1.FileName.isEmpty());
    const QString second = file(QStringLiteral("zweite.bcl"));
    dialogs->answerFile(second);
    form->mnuFSave_Click();
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_EQ(form->CmDialog1.FileName, second);

    const QString upper = file(QStringLiteral("x.BCL"));
    writeAll(upper, "irrelevant");
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    dialogs->answerFile(upper);
    form->mnuFOpen_Click();
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), QString());
}

// A save whose position has no file name of its own appends the extension
// to what it has: after a refused open the file dialog still holds a name,
// so Save asks nothing and writes ".bcl" in the current folder; blanks and a
// folder get the extension behind them.
TEST_F(Windbrace, ASaveWithoutAFileNameWritesTheExtensionAlone)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(file(QString()));
    const QString upper = file(QStringLiteral("x.BCL"));
    writeAll(upper, "irrelevant");
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    dialogs->answerFile(upper);
    form->mnuFOpen_Click();
    ASSERT_EQ(state.suite.project.CurrentFileName.str(), QString());
    ASSERT_FALSE(form->CmDialog1.FileName.isEmpty());
    const std::size_t asked = dialogs->fileRequests().size();
    form->FileSaved() = 0;
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral(".bcl"))));
    EXPECT_EQ(form->windowTitle(), QStringLiteral(".bcl"));
    EXPECT_EQ(form->FileSaved(), 1);
    QDir::setCurrent(before);

    const QString folder = file(QStringLiteral("ordner")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        QString name;
        QString written;
    } cases[] = {
        {QStringLiteral("   "), file(QStringLiteral("   .bcl"))},
        {folder, folder + QStringLiteral(".bcl")},
    };
    for (const auto& c : cases) {
        QDir::setCurrent(file(QString()));
        state.suite.project.CurrentFileName = common::Cell(c.name);
        form->FileSaved() = 0;
        EXPECT_TRUE(form->saveFile(false)) << c.name.toStdString();
        QDir::setCurrent(before);
        EXPECT_EQ(dialogs->fileRequests().size(), asked) << c.name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(c.written)) << c.written.toStdString();
        EXPECT_EQ(state.suite.project.CurrentFileName.str(), c.name + QStringLiteral(".bcl"));
        EXPECT_EQ(form->FileSaved(), 1);
    }
}

// Codes beyond their lists or option groups leave the shown choices, and
// the recalculation after the open takes those back into the model.
TEST_F(Windbrace, CodesBeyondTheirListsKeepTheShownChoice)
{
    form->Option2[1]->setValue(true);
    form->Option3[2]->setValue(true);
    form->Combo1->setListIndex(4);
    form->Combo4->setListIndex(2);
    form->MaterialBox->setListIndex(8);
    form->Zuweisen();
    const QString path = file(QStringLiteral("codes.bcl"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    QByteArray bytes = readAll(path);
    ASSERT_TRUE(bytes.contains("\r\n2,5,3,3,2\r\n"));
    bytes.replace("\r\n2,5,3,3,2\r\n", "\r\n2,9,4,5,7\r\n");
    ASSERT_TRUE(bytes.startsWith("\"") && bytes.contains("\r\n9\r\n0.8"));
    bytes.replace("\r\n9\r\n0.8", "\r\n30\r\n0.8");
    writeAll(path, bytes);
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(form->Option2[1]->Value());
    EXPECT_TRUE(form->Option3[2]->Value());
    const Inputs& in = form->model().in;
    EXPECT_EQ(in.StrapProduct, 5);
    EXPECT_EQ(in.NailProduct, 3);
    EXPECT_EQ(in.MaterialIndex, 9);
    EXPECT_EQ(in.DormerOption, 2);
    EXPECT_EQ(in.BracingPattern, 3);
}

// A nail 0 names no nail: the list shows none, the design goes on with the
// 4 mm nail of every product, the fixing line is left out, and the 0 saves
// back.
TEST_F(Windbrace, NailZeroOpensComputesAndSavesBack)
{
    const QString path = file(QStringLiteral("nagel.bcl"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    QByteArray bytes = readAll(path);
    ASSERT_TRUE(bytes.contains("\r\n2,2,1,1,1\r\n"));
    bytes.replace("\r\n2,2,1,1,1\r\n", "\r\n2,2,0,1,1\r\n");
    writeAll(path, bytes);
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Combo4->ListIndex(), -1);
    EXPECT_EQ(form->model().in.NailProduct, 0);
    // The new-file house: Fd = 3,534 kN a side, Rd = 1,019 kN (C24, kmod 0,8): 4 nails.
    EXPECT_NEAR(form->model().res.NailResistance, 1.019, 5e-4);
    EXPECT_EQ(label(0), QStringLiteral("max. Ausnutzung Windrispenbänder = 0,26 <= 1,00"));
    EXPECT_EQ(label(2), QStringLiteral("erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 4 Stck."));
    EXPECT_EQ(label(3), QStringLiteral("erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 4 Stck."));
    platform::RichTextBox box;
    BuildResultReport(box, form->model(), common::ProjectData(), reportPictures(form->model()));
    EXPECT_FALSE(box.Text().contains(QStringLiteral("Befestigung mit")));
    EXPECT_TRUE(box.Text().contains(QStringLiteral("Je 2 Nägel zur konstruktiven Befestigung")));
    form->mnuFSave_Click();
    EXPECT_EQ(form->FileSaved(), 1);
    EXPECT_EQ(readAll(path), bytes);
}

// A ridge height of 0 opens as a flat roof: both dormers are lowered to 0
// with their messages and add nothing, the lateral load of 1 kN/m alone
// gives Fd = 2,5 / cos(atan(5 / 15)) = 2,635 kN a side: eta 0,19, 3 nails.
TEST_F(Windbrace, RidgeHeightZeroOpensComputesAndSavesBack)
{
    const QString path = file(QStringLiteral("flach.bcl"));
    const QByteArray bytes = "\"P\",\"1\",\"\"\r\n6\r\n0.8\r\n1\r\n15,0,10,0,5,2,0.5,2,0.5\r\n2,2,1,1,4\r\n"
                             "2,1\r\n#FALSE#\r\n0.5,0.8,0.5,0.8,0.5,1\r\n12,12,3,1,2\r\n"
                             "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n1\r\n";
    writeAll(path, bytes);
    messages.expectExactly(QStringLiteral("Die Höhe H1 der linken Gaube ist unzulässig und wird angepasst, bitte prüfen!"),
        QStringLiteral(" Hinweis"));
    messages.expectExactly(QStringLiteral("Die Höhe H2 der rechten Gaube ist unzulässig und wird angepasst, bitte prüfen!"),
        QStringLiteral(" Hinweis"));
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(form->TextBox2[BoxRidgeHeight]->value(), 0);
    EXPECT_EQ(form->TextBox2[BoxLeftDormerHeight]->value(), 0);
    EXPECT_EQ(form->TextBox2[BoxRightDormerHeight]->value(), 0);
    EXPECT_EQ(label(0), QStringLiteral("max. Ausnutzung Windrispenbänder = 0,19 <= 1,00"));
    EXPECT_EQ(label(2), QStringLiteral("erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 3 Stck."));
    EXPECT_EQ(label(3), QStringLiteral("erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 3 Stck."));
    form->mnuFSave_Click();
    EXPECT_EQ(form->FileSaved(), 1);
    QByteArray lowered = bytes;
    lowered.replace("15,0,10,0,5,2,0.5,2,0.5", "15,0,10,0,5,0,0.5,0,0.5");
    EXPECT_EQ(readAll(path), lowered);
}

// Sizes, kmod, counts and loads beyond the input boxes open into the boxes
// as they stand, compute, and save back to the same bytes.
TEST_F(Windbrace, ValuesBeyondTheBoxesOpenComputeAndSaveBack)
{
    const QString path = file(QStringLiteral("gross.bcl"));
    const QByteArray bytes = "\"P\",\"1\",\"\"\r\n6\r\n12\r\n1\r\n150,120,250,110,125,150,120,101,130\r\n"
                             "2,2,1,1,1\r\n15,6\r\n#FALSE#\r\n250,25,21,30,22,250\r\n12,12,3,1,2\r\n"
                             "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n1\r\n";
    writeAll(path, bytes);
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->TextBox2[BoxHouseLength]->value(), 150);
    EXPECT_EQ(form->TextBox2[BoxHouseWidth]->value(), 250);
    EXPECT_EQ(form->TextBox2[BoxKmod]->value(), 12);
    EXPECT_EQ(form->TextBox2[BoxStrapCount]->value(), 6);
    EXPECT_EQ(form->TextBox2[BoxNailsPerRafter]->value(), 15);
    // Gable roof, no dormers: alpha = atan(120/125), s = sqrt(125² + 120²) =
    // 173.277; w = 250 x (25 + 21) = 11500; per side 125 x 11500 / 2 x 120 / 3
    // = 2.875e7; design 1.5 x 5.75e7 + 250 x 173.277 = 86293319 (as a Single
    // 86293320); cos(alpha,WR) = 150 / sqrt(150² + 173.277²) = 0.654500, Fd =
    // 43146660 / 0.654500 = 65923302; R1,d = 6 x 13.6 = 81.6: eta 807884;
    // Rd = 1.40150 x 12 / 1.1 = 15.2900: 4311527.6 -> 4311528 nails a side.
    const Results& r = form->model().res;
    EXPECT_NEAR(r.StrapForceLeft, 65923302, 1);
    EXPECT_NEAR(r.EtaMax, 807884, 1);
    EXPECT_TRUE(form->Label5[0]->styleSheet().contains(QStringLiteral("128, 0, 0")));
    EXPECT_EQ(label(2), QStringLiteral("erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 4311528 Stck."));
    EXPECT_EQ(label(3), QStringLiteral("erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 4311528 Stck."));
    form->mnuFSave_Click();
    EXPECT_EQ(form->FileSaved(), 1);
    EXPECT_EQ(readAll(path), bytes);
}

// A text in any value of a user material, rho,k included, is kept as it
// stands.
TEST_F(Windbrace, AUserMaterialTextIsKeptWhereverItStands)
{
    common::testing::expectTextsRefusedOnlyWhereTaken({
        [this] { form->LoadUserMaterials(); },
        [this] { return form->ComboMat->List(0); },
        [this]() -> const common::UserMaterialTable& { return form->model().userMaterials; },
        {},
        {},
    });
}

// The nails take only rho,k of a user material: a text in any of its
// values is kept as it stands, the list shows every material, rho,k
// 900 kg/m³ gives the 3 nails of D70 (900 kg/m³), and a rho,k that is a
// text but no number gives no density and takes 450 kg/m³. A folder in the
// file's place is an empty list without a word.
TEST_F(Windbrace, UserMaterialsKeepTextsTheNailsDoNotRead)
{
    const QString path = file(common::kUserMaterialFileName);
    const QByteArray bytes = "2\r\n\"Eiche\"\r\n\"hoch\"\r\n1\r\n1\r\n1\r\n1\r\n1\r\n#TRUE#\r\n1\r\n\"zwei\"\r\n"
                             "\"Buche\"\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n900\r\n"
                             "\"schnell\"\r\n\"ja\"\r\n\r\n\r\n\r\n0.8\r\n0\r\n\r\n\r\n\r\n";
    writeAll(path, bytes);
    form->LoadUserMaterials();
    ASSERT_EQ(form->ComboMat->ListCount(), 2);
    EXPECT_EQ(form->ComboMat->List(0), QStringLiteral("Eiche"));
    EXPECT_EQ(form->ComboMat->List(1), QStringLiteral("Buche"));
    EXPECT_EQ(common::userMaterialBytes(form->model().userMaterials), bytes);
    form->MaterialBox->setListIndex(28);
    form->ComboMat->setListIndex(1);
    EXPECT_EQ(form->model().geo.RhoK, 900);
    EXPECT_EQ(label(2), QStringLiteral("erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 3 Stck."));
    form->ComboMat->setListIndex(0);
    EXPECT_EQ(form->model().geo.RhoK, 450);

    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path));
    form->LoadUserMaterials();
    EXPECT_EQ(form->ComboMat->ListCount(), 1);
    EXPECT_EQ(form->ComboMat->List(0), QString());
    EXPECT_TRUE(form->model().userMaterials.standsForARefusedFile);
    EXPECT_TRUE(messages.shown().empty());
    QDir().rmdir(path);
}

// An older file's user material 0 opens as the first, without a word.
TEST_F(Windbrace, UserMaterialZeroOpensAsTheFirstWithoutANotice)
{
    const QString path = file(QStringLiteral("alt.bcl"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    QByteArray older = readAll(path);
    ASSERT_TRUE(older.contains("\r\n0.8\r\n1\r\n15"));
    older.replace("\r\n0.8\r\n1\r\n15", "\r\n0.8\r\n0\r\n15");
    writeAll(path, older);
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->model().in.UserMaterialIndex, 1);
}

// A user material row beyond this machine's table stays the position's row:
// the list keeps its choice, the nails take no density (450), not the one
// of the material that ran before, and the file saves back as it was.
TEST_F(Windbrace, UserMaterialBeyondTheTableKeepsItsRowAndTakes450)
{
    common::UserMaterialTable& t = form->model().userMaterials;
    t.materials.resize(2);
    for (int i = 1; i <= 2; ++i) {
        t.at(i).values[common::UserMaterial::Name] = common::Cell(QStringLiteral("M%1").arg(i));
        t.at(i).values[common::UserMaterial::RhoK] = common::Cell(900.0);
    }
    form->ComboMat->Clear();
    for (int i = 1; i <= 2; ++i)
        form->ComboMat->AddItem(QStringLiteral("M%1").arg(i));
    form->MaterialBox->setListIndex(28);
    form->ComboMat->setListIndex(1);
    form->MaterialBox->setListIndex(17); // D70, 900 kg/m³
    ASSERT_EQ(form->model().geo.RhoK, 900);
    ASSERT_EQ(label(2), QStringLiteral("erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 3 Stck."));
    const QString path = file(QStringLiteral("fremd.bcl"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    QByteArray bytes = readAll(path);
    ASSERT_TRUE(bytes.contains("\r\n18\r\n0.8\r\n2\r\n15"));
    bytes.replace("\r\n18\r\n0.8\r\n2\r\n15", "\r\n29\r\n0.8\r\n5\r\n15");
    writeAll(path, bytes);
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->model().in.UserMaterialIndex, 5);
    EXPECT_EQ(form->ComboMat->ListIndex(), 1);
    EXPECT_TRUE(form->ComboMat->isEnabled());
    // fh,k = 0,082 x 450 x 4^-0,3 = 24,345 N/mm²; My,k = 180 x 4^2,6 = 6616,5 Nmm;
    // Rk = 1,4 x sqrt(2 x 6616,5 x 24,345 x 4) = 1,5893 kN, Rd = 1,5893 x 0,8 / 1,1
    // = 1,1558 kN; Fd = 3,534 kN: 3,06 -> 4 nails a side (900 would give 3).
    EXPECT_EQ(form->model().geo.RhoK, 450);
    EXPECT_NEAR(form->model().res.NailResistance, 1.1558, 5e-4);
    EXPECT_EQ(label(2), QStringLiteral("erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 4 Stck."));
    EXPECT_EQ(label(3), QStringLiteral("erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 4 Stck."));
    // The material has no name to show: its line is left out, the density shown.
    platform::RichTextBox box;
    BuildResultReport(box, form->model(), common::ProjectData(), reportPictures(form->model()));
    EXPECT_FALSE(box.Text().contains(QStringLiteral("Material = ")));
    EXPECT_TRUE(box.Text().contains(QStringLiteral("\nrho,k = 450,00 kg/m³\n")));
    form->mnuFSave_Click();
    EXPECT_EQ(form->FileSaved(), 1);
    EXPECT_EQ(readAll(path), bytes);
}

TEST_F(Windbrace, FailedSaveKeepsTheOldFileAndStopsTheNewFile)
{
    const QString path = file(QStringLiteral("dach.bcl"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    const QByteArray before = readAll(path);
    type(BoxHouseLength, 20);
    form->FileSaved() = 0;
    {
        const platform::test::FullDisk full(10);
        messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
        messages.expectExactly(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht gespeichert werden !"),
            QStringLiteral(" Fehler"));
        form->mnuFNew_Click();
    }
    EXPECT_EQ(readAll(path), before);
    // No new position: the unsaved one stays.
    EXPECT_EQ(form->TextBox2[BoxHouseLength]->value(), 20);
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_EQ(form->FileSaved(), 0);
}

// A failed save under a new name leaves that name in the caption, and the
// next Save writes there.
TEST_F(Windbrace, FailedSaveAsShowsTheChosenNameAndTheNextSaveWritesIt)
{
    const QString old = file(QStringLiteral("alt.bcl"));
    dialogs->answerFile(old);
    form->mnuFSave_Click();
    const QByteArray oldBytes = readAll(old);
    ASSERT_FALSE(oldBytes.isEmpty());
    type(BoxHouseLength, 20);
    const QString chosen = file(QStringLiteral("neu"));
    const QString written = chosen + QStringLiteral(".bcl");
    form->mnuFSaveAs_Click();
    dialogs->answerFile(chosen);
    messages.expectExactly(QStringLiteral("Die Datei ") + written + QStringLiteral(" konnte nicht gespeichert werden !"),
        QStringLiteral(" Fehler"));
    {
        const platform::test::FullDisk full(10);
        closeProjectDialog();
    }
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(form->FileSaved(), 0);
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), written);
    EXPECT_EQ(form->windowTitle(), written);

    form->mnuFSave_Click();
    EXPECT_EQ(form->FileSaved(), 1);
    EXPECT_EQ(readAll(old), oldBytes);
    EXPECT_TRUE(readAll(written).contains("\r\n20,4,10,0,5,2,0.5,2,0.5\r\n"));
}

// A value that comes into a box without a key the window sees marks
// the position changed at once: "Neu" from the menu leaves no box, so it
// has to ask before the value goes.
TEST_F(Windbrace, AValueEnteredWithoutAKeyMarksThePositionChanged)
{
    platform::test::showActive(form.get());
    dialogs->answerFile(file(QStringLiteral("gespeichert")));
    form->mnuFSave_Click();
    ASSERT_EQ(form->FileSaved(), 1);
    struct Field { const char* what; QLineEdit* field; };
    const Field fields[] = {{"house length", form->TextBox2[0]->field()},
        {"ridge height", form->TextBox2[1]->field()},
        {"knee wall height", form->TextBox2[2]->field()},
        {"house width", form->TextBox2[7]->field()},
        {"kmod", form->TextBox2[8]->field()},
        {"nails per rafter", form->TextBox2[10]->field()},
        {"strap count", form->TextBox2[11]->field()}};
    struct Way { const char* what; std::function<void(QLineEdit*)> act; QString text; bool marks; };
    const Way ways[]
        = {{"pasted from the context menu", [](QLineEdit* e) { platform::test::pasteOver(e, QStringLiteral("3")); },
            QStringLiteral("3"), true},
           {"dropped or pasted with the middle button",
            [](QLineEdit* e) { platform::test::insertOver(e, QStringLiteral("4")); }, QStringLiteral("4"), true},
           {"set by the program", [](QLineEdit* e) { platform::test::setByProgram(e, QStringLiteral("5")); },
            QStringLiteral("5"), false}};
    for (const Field& f : fields) {
        ASSERT_NE(f.field, nullptr) << f.what;
        ASSERT_FALSE(f.field->isReadOnly()) << f.what;
        for (const Way& way : ways) {
            form->FileSaved() = 1; // as the save left it
            way.act(f.field);
            EXPECT_EQ(form->FileSaved(), way.marks ? 0 : 1) << f.what << ", " << way.what;
            // Unmarked, "Neu" would go on unasked; the line above has failed.
            if (!way.marks || form->FileSaved() != 0)
                continue;
            messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbCancel);
            form->mnuFNew_Click();
            EXPECT_EQ(messages.pending(), 0) << f.what << ", " << way.what;
            EXPECT_EQ(f.field->text(), way.text) << f.what << ", " << way.what;
        }
    }
}

TEST_F(Windbrace, ClosingWithUnsavedDataAsksToSaveFirst)
{
    type(BoxHouseLength, 20);
    form->FileSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 0);
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbNo);
    messages.expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"), QStringLiteral("Achtung"),
        platform::vbYes);
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 1);
}

// Ctrl+C closes the window from a value box too: the box does not copy with it.
TEST_F(Windbrace, CtrlCClosesFromAValueBox)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    form->FileSaved() = 1;
    form->TextBox2[0]->field()->setFocus();
    messages.expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"), QStringLiteral("Achtung"),
        platform::vbYes);
    platform::test::pressShortcutKey(form->TextBox2[0]->field(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(programEnds, 1);
}

// A box is left when the focus moves on inside the window; a switch to
// another window or a menu keeps the results as they stand.
TEST_F(Windbrace, BoxRecalculatesWhenLeftNotOnAWindowSwitch)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    QLineEdit* length = form->TextBox2[0]->field();
    length->setFocus();
    length->selectAll();
    platform::test::typeText(length, QStringLiteral("5"));
    for (Qt::FocusReason away : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        SCOPED_TRACE(int(away));
        QFocusEvent out(QEvent::FocusOut, away);
        QApplication::sendEvent(length, &out);
        EXPECT_EQ(label(0), QStringLiteral("max. Ausnutzung Windrispenbänder = 0,26 <= 1,00"));
    }
    // L 5: alpha,WR = arctan(6,403 / 5) = 52,01 degrees, Fd = 3,25 / cos 52,01 = 5,281 kN,
    // eta = 5,281 / 13,6 = 0,388.
    QFocusEvent moveOn(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(length, &moveOn);
    EXPECT_EQ(label(0), QStringLiteral("max. Ausnutzung Windrispenbänder = 0,39 <= 1,00"));
}

TEST_F(Windbrace, ManagerHandsBackTheFirstUserMaterial)
{
    common::UserMaterialTable& t = form->model().userMaterials;
    t.materials.resize(3);
    const double rho[3] = {380, 420, 520};
    for (int i = 1; i <= 3; ++i) {
        t.at(i).values[common::UserMaterial::Name] = common::Cell(QStringLiteral("M%1").arg(i));
        t.at(i).values[common::UserMaterial::RhoK] = common::Cell(rho[i - 1]);
    }
    form->MaterialBox->setListIndex(28);
    form->ComProfile->click();
    auto* manager = openWindow<common::Form99>();
    ASSERT_NE(manager, nullptr);
    manager->Command1->click();
    settle();
    form->ComboMat->setListIndex(2);
    EXPECT_EQ(form->model().geo.RhoK, 520);

    form->ComProfile->click();
    manager = openWindow<common::Form99>();
    ASSERT_NE(manager, nullptr);
    manager->Command1->click();
    settle();
    EXPECT_EQ(form->ComboMat->ListIndex(), 0);
    EXPECT_EQ(form->model().in.UserMaterialIndex, 1);
    EXPECT_EQ(form->model().geo.RhoK, 380);
    EXPECT_EQ(readAll(file(QStringLiteral("Holzwerte.dat"))).count("\r\n"), 46);
}

// The manager's close box only gives the main window back: the edit stays
// for the run, the file is not written and the list keeps its choice.
TEST_F(Windbrace, ManagerCloseBoxKeepsTheEditForTheRun)
{
    common::UserMaterialTable& t = form->model().userMaterials;
    t.materials.resize(3);
    const double rho[3] = {380, 420, 520};
    for (int i = 1; i <= 3; ++i) {
        t.at(i).values[common::UserMaterial::Name] = common::Cell(QStringLiteral("M%1").arg(i));
        t.at(i).values[common::UserMaterial::RhoK] = common::Cell(rho[i - 1]);
    }
    form->MaterialBox->setListIndex(28);
    form->ComProfile->click();
    auto* manager = openWindow<common::Form99>();
    ASSERT_NE(manager, nullptr);
    manager->Command1->click();
    settle();
    form->ComboMat->setListIndex(2);
    ASSERT_EQ(form->model().in.UserMaterialIndex, 3);
    const QByteArray written = readAll(file(QStringLiteral("Holzwerte.dat")));

    form->ComProfile->click();
    manager = openWindow<common::Form99>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->controlBox());
    // "Zurück" carries no tool tip in this program.
    EXPECT_TRUE(manager->Command1->toolTip().isEmpty()) << manager->Command1->toolTip().toStdString();
    manager->Combo1->setListIndex(2);
    manager->Command2[0]->click();
    manager->TextBox2[8]->setValue(600);
    manager->Command3->click();
    ASSERT_NE(manager->windowHandle(), nullptr);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(manager->windowHandle());
    settle();
    EXPECT_EQ(openWindow<common::Form99>(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->ComboMat->ListIndex(), 2);
    EXPECT_EQ(form->model().in.UserMaterialIndex, 3);
    EXPECT_EQ(readAll(file(QStringLiteral("Holzwerte.dat"))), written);
    EXPECT_EQ(t.at(3).rhoK(), 600);
    // The next calculation takes the applied density.
    form->ComboMat->setListIndex(2);
    EXPECT_EQ(form->model().geo.RhoK, 600);
}

TEST_F(Windbrace, CancelledSaveBeforeNewKeepsThePosition)
{
    type(BoxHouseLength, 20);
    form->FileSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    dialogs->cancelFile();
    form->mnuFNew_Click();
    EXPECT_TRUE(form->PendingFileCommand.isEmpty());
    EXPECT_EQ(form->TextBox2[BoxHouseLength]->value(), 20);
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_EQ(form->FileSaved(), 0);
}

// What the load-parameter and foot-point dialogs store on "Zurück" counts as
// a change: "Neu" then asks, and Cancel keeps the value.
TEST_F(Windbrace, AnInputInADialogIsNotDroppedUnasked)
{
    const auto type = [](platform::ValueBox2* b, const QString& v) {
        b->field()->setFocus();
        b->field()->selectAll();
        platform::test::typeText(b->field(), v);
    };
    struct Case {
        const char* what;
        bool loads; // else the foot-point dialog
        std::function<void(QWidget*)> act;
        std::function<bool()> stored;
    };
    const Case cases[] = {
        {"q typed", true, [&](QWidget* w) { type(static_cast<Form2*>(w)->Textbox1[0], QStringLiteral("1,25")); },
         [&] { return form->model().loads.VelocityPressure == 1.25; }},
        {"cpe,Druck pasted", true,
         [](QWidget* w) {
             QLineEdit* e = static_cast<Form2*>(w)->Textbox1[1]->field();
             platform::test::pasteOver(e, QStringLiteral("0,9"));
         },
         [&] { return form->model().loads.CpePressureGable == 0.9; }},
        {"qs,d dropped", true,
         [](QWidget* w) {
             QLineEdit* e = static_cast<Form2*>(w)->Textbox1[5]->field();
             platform::test::insertOver(e, QStringLiteral("2"));
         },
         [&] { return form->model().loads.LateralLoad == 2.0f; }},
        {"rafter anchor chosen", false,
         [](QWidget* w) {
             auto* c = static_cast<Form4*>(w)->Combo1;
             c->setFocus();
             platform::test::pressKey(c, Qt::Key_Down);
         },
         [&] { return form->model().foot.PurlinAnchorType == 2; }},
        {"variant 2 clicked", false, [](QWidget* w) { static_cast<Form4*>(w)->Option1[1]->click(); },
         [&] { return form->model().foot.FootPointVariant == 2; }},
    };
    for (const Case& c : cases) {
        form->FileSaved() = 1;
        (c.loads ? form->Command1 : form->Command2)->click();
        QWidget* d = c.loads ? static_cast<QWidget*>(openWindow<Form2>()) : openWindow<Form4>();
        ASSERT_NE(d, nullptr) << c.what;
        ASSERT_TRUE(platform::test::showActive(d)) << c.what;
        c.act(d);
        (c.loads ? static_cast<Form2*>(d)->Command1 : static_cast<Form4*>(d)->Command1)->click();
        settle();
        ASSERT_TRUE(c.stored()) << c.what;
        EXPECT_EQ(form->FileSaved(), 0) << c.what;
        if (form->FileSaved() != 0)
            continue; // "Neu" would reset the window unasked
        const qsizetype asked = messages.shown().size();
        messages.expect(kSaveQuestion, platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.shown().size(), asked + 1) << c.what;
        EXPECT_EQ(messages.pending(), 0) << c.what;
        EXPECT_TRUE(c.stored()) << c.what;
    }
}

// The project data and the remarks are part of the position's file: taking
// a changed value over from their dialogs, opened from the menu, marks the
// position changed, so that "Neu" asks; taking over what the dialog showed
// marks nothing.
TEST_F(Windbrace, DialogsTakingOverAChangedValueMarkThePositionChanged)
{
    using common::test::takeOverOpenProjectData;
    using common::test::takeOverOpenRemarks;
    using common::test::triggerMenuCommand;
    const QString projectData = QStringLiteral("Projektd&aten");
    const QString remarks = QStringLiteral("&Vorbemerkungen");
    const common::test::DialogChange cases[] = {
        {"project data: position number", [&] {
             triggerMenuCommand(*form, projectData);
             takeOverOpenProjectData([](common::ProjectDataDialog& d) { d.Text1[1]->setText(QStringLiteral("D2")); });
         }, true},
        {"project data: date", [&] {
             triggerMenuCommand(*form, projectData);
             takeOverOpenProjectData([](common::ProjectDataDialog& d) { d.Text1[2]->setText(QStringLiteral("03.02.2027")); });
         }, true},
        {"project data: nothing edited", [&] {
             triggerMenuCommand(*form, projectData);
             takeOverOpenProjectData([](common::ProjectDataDialog&) {});
         }, false},
        {"remarks: a remark line", [&] {
             triggerMenuCommand(*form, remarks);
             takeOverOpenRemarks([](common::PositionRemarksDialog& d) { d.Text1->setPlainText(QStringLiteral("Dachverband Achse A-B")); });
         }, true},
        {"remarks: nothing edited", [&] {
             triggerMenuCommand(*form, remarks);
             takeOverOpenRemarks([](common::PositionRemarksDialog&) {});
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->FileSaved() = 1; // as a save leaves it
        c.run();
        EXPECT_EQ(form->FileSaved(), c.marks ? 0 : 1);
        if (!c.marks || form->FileSaved() != 0)
            continue;
        messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.pending(), 0);
    }
}
