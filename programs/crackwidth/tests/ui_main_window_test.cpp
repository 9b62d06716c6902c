#include "ui_test_support.h"

#include "common/ui/system_info_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <QGuiApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

using namespace crackwidth;
using namespace crackwidth::test;

namespace {
using platform::test::kSaveQuestion;
}

TEST_F(MainWindowTest, StartUpShowsTheDefaultsAndTheirResults)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" BRAMIL SOFTWARE 2011  "));
    EXPECT_EQ(form->DataSaved, 1);
    EXPECT_EQ(form->Textbox1[0]->value(), 50);
    EXPECT_EQ(form->ComboBeton->currentText(), QStringLiteral("C20/25"));
    EXPECT_EQ(form->ComboWk->currentText(), QStringLiteral("0,40"));
    EXPECT_TRUE(form->Option3[0]->isChecked());
    EXPECT_TRUE(form->Option1[3]->isChecked());
    EXPECT_EQ(form->Check2->Value(), 1);
    EXPECT_FALSE(form->Frame6->isVisibleTo(form.get()));
    const QStringList expected = {QStringLiteral("fct,eff = 1,10 N/mm²"), QStringLiteral("kc = 1,00"),
                                  QStringLiteral("k = 0,68"), QStringLiteral("SigmaS = 232,93 N/mm²"),
                                  QStringLiteral("min.As1 = 2,01 cm²         min.As2 = 2,01 cm²"), QString()};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(form->Label2[i]->text(), expected[i]) << i;
    EXPECT_EQ(state.suite.project.PositionNumber.str(), QStringLiteral("1"));
}

TEST_F(MainWindowTest, BendingRestraintForcesHardenedConcreteAndClearsTheThickMemberRule)
{
    form->Option3[2]->setValue(true);
    EXPECT_EQ(state.inputs.RestraintKind, 3);
    EXPECT_TRUE(form->Frame6->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Option4[1]->isChecked());
    EXPECT_FALSE(form->Option4[0]->isEnabled());
    EXPECT_FALSE(form->Option4[1]->isEnabled());
    EXPECT_EQ(form->Check2->Value(), 0);
    EXPECT_FALSE(form->Check2->isEnabled());
    EXPECT_FALSE(state.inputs.ThickMemberDbv);
    EXPECT_EQ(form->DataSaved, 0);
    EXPECT_TRUE(form->Label2[1]->text().startsWith(QStringLiteral("Fs = ")));

    form->Option3[1]->setValue(true);
    EXPECT_TRUE(form->Check2->isEnabled());
    EXPECT_EQ(form->Check2->Value(), 0);
    EXPECT_TRUE(form->Option4[0]->isEnabled());
    EXPECT_TRUE(form->Option4[1]->isEnabled());
    form->Option3[0]->setValue(true);
    EXPECT_TRUE(form->Option4[0]->isChecked());
    EXPECT_FALSE(form->Option4[1]->isEnabled());
}

TEST_F(MainWindowTest, CompressedSectionShowsItsOwnLine)
{
    form->Option3[2]->setValue(true);
    form->Textbox1[0]->setValue(40);
    form->Textbox1[1]->setValue(100);
    form->Textbox1[3]->setValue(10);
    form->Textbox1[4]->setValue(-300);
    form->ReadInputs();
    form->RunCalculation();
    EXPECT_EQ(form->Label2[4]->text(), QStringLiteral("min.As = 0,00 cm² (Querschnitt überdrückt)"));
    EXPECT_EQ(form->Label2[5]->text(), QString());
    EXPECT_EQ(state.results.BarSpacing, 0);
}

// A typed width off the list chooses no entry: the next read gives no class,
// without a message, and the calculation shows only what needs no crack width
// (C20/25, h 50: fct,eff = 0,5 · 2,2 = 1,10; kc = 1,00; k = 0,98 - 0,6 · 0,5 = 0,68),
// with the reinforcement's line saying why it is missing.
TEST_F(MainWindowTest, ATypedCrackWidthOffTheListGivesNoClass)
{
    form->ComboWk->setListIndex(1);
    ASSERT_EQ(state.inputs.CrackWidthClass, 2);
    form->ComboWk->lineEdit()->setText(QStringLiteral("breit"));
    emit form->ComboWk->lineEdit()->editingFinished();
    EXPECT_EQ(form->ComboWk->currentText(), QStringLiteral("breit"));
    form->ReadInputs();
    form->RunCalculation();
    EXPECT_EQ(state.inputs.CrackWidthClass, 0);
    EXPECT_EQ(form->Label2[0]->text(), QStringLiteral("fct,eff = 1,10 N/mm²"));
    EXPECT_EQ(form->Label2[1]->text(), QStringLiteral("kc = 1,00"));
    EXPECT_EQ(form->Label2[2]->text(), QStringLiteral("k = 0,68"));
    EXPECT_EQ(form->Label2[3]->text(), QStringLiteral(" "));
    EXPECT_EQ(form->Label2[4]->text(), QStringLiteral("Nachweis nicht möglich: keine zulässige Rissweite wk!"));
    EXPECT_EQ(form->Label2[5]->text(), QString());
    EXPECT_TRUE(messages.shown().isEmpty());

    // A width that reads as one of the list is no entry of it either: the
    // box keeps what was typed.
    form->ComboWk->lineEdit()->setText(QStringLiteral("0,2"));
    emit form->ComboWk->lineEdit()->editingFinished();
    EXPECT_EQ(form->ComboWk->currentText(), QStringLiteral("0,2"));
    form->ReadInputs();
    EXPECT_EQ(state.inputs.CrackWidthClass, 0);
}

// Typed key by key, "0,2" is not completed to the entry "0,20".
TEST_F(MainWindowTest, ATypedCrackWidthIsNotCompletedToAnEntry)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    form->ComboWk->setFocus();
    form->ComboWk->lineEdit()->selectAll();
    for (const QChar ch : QStringLiteral("0,2")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(form->ComboWk->lineEdit(), &press);
    }
    form->Textbox1[0]->setFocus();
    settle();
    EXPECT_EQ(form->ComboWk->currentText(), QStringLiteral("0,2"));
    form->ReadInputs();
    EXPECT_EQ(state.inputs.CrackWidthClass, 0);
}

// Only a choice from the list raises the list's Click: a typed width of the
// list chooses no entry, neither on leaving the box nor on Enter, so nothing
// is read or calculated then, and the next read (here on leaving h) gives no
// class.
TEST_F(MainWindowTest, ATypedCrackWidthOfTheListIsNoChoice)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    const QString before = form->Label2[4]->text();
    auto type = [&](const QString& text) {
        form->ComboWk->setFocus();
        form->ComboWk->lineEdit()->selectAll();
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
    };
    type(QStringLiteral("0,30"));
    form->Check1->setFocus();
    settle();
    EXPECT_EQ(form->ComboWk->currentText(), QStringLiteral("0,30"));
    EXPECT_EQ(state.inputs.CrackWidthClass, 1);
    EXPECT_EQ(form->Label2[4]->text(), before);

    type(QStringLiteral("0,25"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(QApplication::focusWidget(), &enter);
    settle();
    EXPECT_EQ(form->ComboWk->currentText(), QStringLiteral("0,25"));
    EXPECT_EQ(state.inputs.CrackWidthClass, 1);
    EXPECT_EQ(form->Label2[4]->text(), before);

    form->Textbox1[0]->setFocus();
    form->Check1->setFocus();
    settle();
    EXPECT_EQ(state.inputs.CrackWidthClass, 0);
    EXPECT_EQ(form->Label2[4]->text(), QStringLiteral("Nachweis nicht möglich: keine zulässige Rissweite wk!"));

    // A choice from the list is one, also of the entry chosen before.
    form->ComboWk->showPopup();
    QAbstractItemView* list = form->ComboWk->view();
    list->setCurrentIndex(list->model()->index(0, 0));
    QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(list, &choose);
    settle();
    EXPECT_EQ(form->ComboWk->currentText(), QStringLiteral("0,40"));
    EXPECT_EQ(state.inputs.CrackWidthClass, 1);
    EXPECT_EQ(form->Label2[4]->text(), before);
}

TEST_F(MainWindowTest, AxisDistanceIsHeldBelowHalfTheHeightWithoutAMessage)
{
    struct Case {
        double h, previousD1, typedD1, heldD1;
    };
    // d1 beyond h/2 + 1 is cut to h/2 - 1; from h/2 to h/2 + 1 the previous
    // d1 stays where it still fits; below h/2 nothing changes. h keeps itself.
    const Case cases[] = {
        {50, 4.5, 30, 24},   // 30 > 26: 50/2 - 1
        {10, 4.5, 8, 4},     // 8 > 6: 10/2 - 1, though 4.5 would fit
        {10, 4.5, 5.5, 4.5}, // 5 <= 5.5 <= 6: the previous d1
        {9, 4.5, 4.5, 3.5},  // 4.5 = 9/2, and 4.5 no longer fits: 9/2 - 1
        {10, 4.5, 4.5, 4.5}, // 4.5 < 5 holds
    };
    const auto shownBefore = messages.shown().size();
    for (const Case& c : cases) {
        form->Textbox1[0]->setValue(50);
        form->Textbox1[2]->setValue(c.previousD1);
        form->ReadInputs();
        form->Textbox1[0]->setValue(c.h);
        form->Textbox1[2]->setValue(c.typedD1);
        form->ReadInputs();
        EXPECT_EQ(state.inputs.SectionHeight, c.h) << c.h << " " << c.typedD1;
        EXPECT_EQ(form->Textbox1[0]->value(), c.h) << c.h << " " << c.typedD1;
        EXPECT_EQ(state.inputs.AxisDistance, c.heldD1) << c.h << " " << c.typedD1;
        EXPECT_EQ(form->Textbox1[2]->value(), c.heldD1) << c.h << " " << c.typedD1;
    }
    EXPECT_EQ(messages.shown().size(), shownBefore);
}

TEST_F(MainWindowTest, EnterMovesOnAndEveryKeyMarksThePositionChanged)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    form->Textbox1[0]->field()->setFocus();
    ASSERT_EQ(form->DataSaved, 1);
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(form->Textbox1[0]->field(), &x);
    EXPECT_EQ(form->DataSaved, 0);
    // The letter is typed, so moving on refuses the entry and shows the
    // height that stays.
    messages.expectExactly(QStringLiteral("\"50,0x\" ist keine Zahl. Der bisherige Wert 50 bleibt."), QStringLiteral("Eingabe"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(form->Textbox1[0]->field(), &enter);
    EXPECT_TRUE(form->Textbox1[1]->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(form->Textbox1[0]->text(), QStringLiteral("50,0"));
}

// A value that comes into a box without a key the window sees marks the
// position changed at once: "Neu" from the menu leaves no box, so it has
// to ask before the value goes.
TEST_F(MainWindowTest, AValueEnteredWithoutAKeyMarksThePositionChanged)
{
    platform::test::showActive(form.get());
    form->Option1[9]->setValue(true); // opens the free bar diameter box
    form->ReadInputs();
    dialogs->answerFile(file(QStringLiteral("gespeichert")));
    form->mnuFSave_Click();
    ASSERT_EQ(form->DataSaved, 1);
    struct Field { const char* what; QLineEdit* field; };
    const Field fields[] = {{"height h", form->Textbox1[0]->field()},
        {"width b", form->Textbox1[1]->field()},
        {"axis distance d1", form->Textbox1[2]->field()},
        {"moment Md", form->Textbox1[3]->field()},
        {"normal force Nd", form->Textbox1[4]->field()},
        {"free bar diameter", form->Textbox1[5]->field()},
        {"crack width wk, a text in the list", form->ComboWk->lineEdit()}};
    struct Way { const char* what; std::function<void(QLineEdit*)> act; QString text; bool marks; };
    const Way ways[]
        = {{"pasted from the context menu", [](QLineEdit* e) { platform::test::pasteOver(e, QStringLiteral("3")); },
            QStringLiteral("3"), true},
           {"dropped or pasted with the middle button",
            [](QLineEdit* e) { platform::test::insertOver(e, QStringLiteral("4")); }, QStringLiteral("4"), true},
           {"set by the program", [](QLineEdit* e) { platform::test::setByProgram(e, QStringLiteral("5")); },
            QStringLiteral("5"), false}};
    for (const Field& f : fields) {
        ASSERT_FALSE(f.field->isReadOnly()) << f.what;
        for (const Way& way : ways) {
            form->DataSaved = 1; // as the save left it
            way.act(f.field);
            EXPECT_EQ(form->DataSaved, way.marks ? 0 : 1) << f.what << ", " << way.what;
            // Unmarked, "Neu" would go on unasked; the line above has failed.
            if (!way.marks || form->DataSaved != 0)
                continue;
            messages.expect(kSaveQuestion, platform::vbCancel);
            form->mnuFNew_Click();
            EXPECT_EQ(messages.pending(), 0) << f.what << ", " << way.what;
            EXPECT_EQ(f.field->text(), way.text) << f.what << ", " << way.what;
        }
    }
}

TEST_F(MainWindowTest, SaveThenOpenGivesTheSameFile)
{
    form->Textbox1[0]->setValue(60);
    form->Option1[9]->setValue(true);
    form->Textbox1[5]->setValue(11.5);
    form->ReadInputs();
    state.RemarkLines[1] = QStringLiteral("Wand Achse B");
    dialogs->answerFile(file(QStringLiteral("erste")));
    form->mnuFSave_Click();
    const QString first = file(QStringLiteral("erste.ck3"));
    EXPECT_EQ(form->windowTitle(), first);
    EXPECT_EQ(form->DataSaved, 1);
    const QByteArray bytes = readAll(first);
    EXPECT_EQ(bytes.count('\n'), 13);

    form->mnuFNew_Click(); // saved: no question, a new position
    closeProjectDialog();
    EXPECT_EQ(state.inputs.SectionHeight, 50);
    EXPECT_EQ(state.RemarkLines[1], QString());

    messages.expect(kSaveQuestion, platform::vbNo);
    dialogs->answerFile(first);
    form->mnuFOpen_Click();
    EXPECT_EQ(state.inputs.SectionHeight, 60);
    EXPECT_TRUE(state.inputs.FreeBarDiameter);
    EXPECT_EQ(state.inputs.BarDiameter, 11.5f);
    EXPECT_TRUE(form->Option1[9]->isChecked());
    EXPECT_EQ(form->DataSaved, 0);

    form->PendingFileCommand = QStringLiteral("S");
    state.suite.project.CurrentFileName = common::Cell(file(QStringLiteral("zweite.CK3")));
    ASSERT_TRUE(form->saveFile(true));
    EXPECT_EQ(readAll(file(QStringLiteral("zweite.CK3.ck3"))), bytes);
}

TEST_F(MainWindowTest, OpeningAnotherExtensionIsRefused)
{
    writeAll(file(QStringLiteral("pos.CK3")), "30\r\n");
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    dialogs->answerFile(file(QStringLiteral("pos.CK3")));
    form->mnuFOpen_Click();
    EXPECT_EQ(state.inputs.SectionHeight, 50);
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), QString());
    // The open dialog keeps the name it was given, also for a file refused as damaged.
    EXPECT_EQ(form->CmDialog1.FileName, file(QStringLiteral("pos.CK3")));
    EXPECT_FALSE(form->InputsLoading);
    writeAll(file(QStringLiteral("leer.ck3")), QByteArray());
    messages.expect(QStringLiteral("Die Datei ist leer."));
    dialogs->answerFile(file(QStringLiteral("leer.ck3")));
    form->mnuFOpen_Click();
    EXPECT_EQ(form->CmDialog1.FileName, file(QStringLiteral("leer.ck3")));
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), QString());
    form->Textbox1[0]->setValue(30);
    emit form->Textbox1[0]->lostFocus();
    EXPECT_EQ(form->Label2[2]->text(), QStringLiteral("k = 0,80"));
}

// A file without its last line keeps the loads and switches the window
// shows, without a notice. With fct,eff >= 1,50 ticked (C25/30, h 30, b 100,
// d1 5, Ø 12, wk 0,30): fct,eff = 1,50, F = 0,8 · 1,5 · 0,15 = 0,18 MN,
// Fcr = 1,5 · 0,125 = 0,1875 MN > F, single crack:
// As = 10000 · sqrt(0,6 · 12 · 0,18² / (3,6 · 0,3 · 200000 · 1,5)) = 8,49 cm²/m.
TEST_F(MainWindowTest, ShortFileKeepsTheLoadsAndSwitchesWithoutANotice)
{
    // A position with other values is open before.
    form->Textbox1[3]->setValue(123);
    form->Check1->setValue(1);
    form->ReadInputs();
    state.RemarkLines[0] = QStringLiteral("alt");
    writeAll(file(QStringLiteral("kurz.ck3")),
             "30\r\n100\r\n5\r\n4\r\n1\r\n12,2\r\n\"P\",\"7\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1\r\n\"Wand\"\r\n");
    messages.expect(kSaveQuestion, platform::vbNo);
    dialogs->answerFile(file(QStringLiteral("kurz.ck3")));
    form->mnuFOpen_Click();
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(state.inputs.SectionHeight, 30);
    EXPECT_EQ(state.inputs.DesignMoment, 123);
    EXPECT_EQ(form->Textbox1[3]->value(), 123);
    EXPECT_TRUE(state.inputs.EarlyAgeMinFcteff);
    EXPECT_EQ(form->Check1->Value(), 1);
    EXPECT_EQ(state.suite.project.PositionText, QStringLiteral("Wand"));
    EXPECT_EQ(state.RemarkLines[0], QString());
    EXPECT_EQ(form->Label2[0]->text(), QStringLiteral("fct,eff = 1,50 N/mm²"));
    EXPECT_EQ(form->Label2[4]->text(), QStringLiteral("min.As1 = 8,49 cm²/m         min.As2 = 8,49 cm²/m"));
}

// A file's values beyond the limits of a typed entry open into their boxes and
// are calculated with: per metre of a wide wall, b = 12 m gives what b = 1 m
// gives (30 cm thick, C30/37, Ø 12, wk 0,30 mm: 7,90 cm²/m each face).
TEST_F(MainWindowTest, ValuesBeyondTheBoxesOpenAndAreCalculatedWith)
{
    const QString path = openSaved(QStringLiteral("breit.ck3"),
                                  "30\r\n1200\r\n5\r\n4\r\n1\r\n12,2\r\n\"P\",\"7\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1\r\n"
                                  "\"Wand\"\r\n6000,-5001.5,#FALSE#,#FALSE#,#TRUE#\r\n");
    EXPECT_EQ(form->Textbox1[1]->value(), 1200);
    EXPECT_EQ(form->Textbox1[3]->value(), 6000);
    EXPECT_EQ(form->Textbox1[4]->value(), -5001.5);
    EXPECT_EQ(state.inputs.SectionWidth, 1200);
    EXPECT_EQ(state.inputs.DesignMoment, 6000);
    EXPECT_EQ(state.inputs.DesignNormalForce, -5001.5);
    EXPECT_EQ(form->Label2[4]->text(), QStringLiteral("min.As1 = 7,90 cm²/m         min.As2 = 7,90 cm²/m"));
}

// A d1 from h/2 on opens, and the window holds it below h/2 as it does a
// typed one: h = 20 cm, d1 = 10 cm gives 20/2 - 1 = 9 cm. Then (C25/30,
// wk 0,30 mm, Ø 12, b = 1 m) fct,eff = 1,30, k = 0,8, F = 0,104 MN,
// Fcr = 1,3 * 2,5 * 0,09 = 0,2925 MN > F, so the single crack gives
// As = 10000 * sqrt(0,6 * 12 * 0,104² / (3,6 * 0,3 * 200000 * 1,3)) = 5,27 cm²/m.
TEST_F(MainWindowTest, AnAxisDistanceFromHalfTheHeightOnOpensHeldBelowIt)
{
    const QString path = openSaved(QStringLiteral("flach.ck3"),
                                  "20\r\n100\r\n10\r\n4\r\n1\r\n12,2\r\n\"P\",\"7\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1\r\n"
                                  "\"Platte\"\r\n50,0,#FALSE#,#FALSE#,#TRUE#\r\n");
    EXPECT_EQ(form->Textbox1[0]->value(), 20);
    EXPECT_EQ(form->Textbox1[2]->value(), 9);
    EXPECT_EQ(state.inputs.AxisDistance, 9);
    EXPECT_EQ(form->Label2[4]->text(), QStringLiteral("min.As1 = 5,27 cm²/m         min.As2 = 5,27 cm²/m"));
}

// A restraint kind of no option chooses none, so the window keeps the one it
// shows and the position takes it; any concrete age but the first is the
// hardened concrete.
TEST_F(MainWindowTest, ARestraintOfNoOptionKeepsTheShownOneAndAnOtherAgeIsHardened)
{
    form->Option3[1]->setValue(true);
    form->Option4[0]->setValue(true);
    form->ReadInputs();
    ASSERT_EQ(state.inputs.RestraintKind, 2);
    ASSERT_EQ(state.inputs.ConcreteAge, 1);
    const QString path = openSaved(QStringLiteral("zwang.ck3"),
                                  "30\r\n100\r\n5\r\n4\r\n7\r\n12,2\r\n\"P\",\"7\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n3\r\n"
                                  "\"Wand\"\r\n50,0,#FALSE#,#FALSE#,#TRUE#\r\n");
    EXPECT_TRUE(form->Option3[1]->isChecked());
    EXPECT_EQ(state.inputs.RestraintKind, 2);
    EXPECT_TRUE(form->Option4[1]->isChecked());
    EXPECT_EQ(state.inputs.ConcreteAge, 2);
}

// A concrete class, crack width or diameter beyond its list chooses no entry,
// so the window keeps the one it shows and the position takes it. A crack
// width between two classes chooses the rounded entry, and diameter 0 Ø 6.
TEST_F(MainWindowTest, EntriesBeyondTheListsKeepTheShownOnes)
{
    form->ComboBeton->setListIndex(5);
    form->ComboWk->setListIndex(1);
    form->Option1[4]->setValue(true);
    form->ReadInputs();
    ASSERT_EQ(state.inputs.BarDiameter, 14);
    struct Case {
        const char* name;
        QByteArray line4, line6;
        std::int16_t concreteClass;
        float crackWidthClass, diameter;
        int diameterButton;
    };
    const Case cases[] = {
        {"weit.ck3", "99", "7.5,9", 6, 2, 14, 4},
        {"rund.ck3", "3", "0,2.5", 3, 3, 6, 0},
    };
    for (const Case& c : cases) {
        const QString path = file(QString::fromLatin1(c.name));
        writeAll(path,
                 "30\r\n100\r\n5\r\n" + c.line4 + "\r\n1\r\n" + c.line6
                     + "\r\n\"P\",\"7\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1\r\n"
                       "\"Wand\"\r\n50,0,#FALSE#,#FALSE#,#TRUE#\r\n");
        form->DataSaved = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_TRUE(messages.shown().isEmpty()) << c.name;
        EXPECT_EQ(form->windowTitle(), path) << c.name;
        EXPECT_EQ(state.inputs.ConcreteClassIndex, c.concreteClass) << c.name;
        EXPECT_EQ(form->ComboBeton->ListIndex(), c.concreteClass - 1) << c.name;
        EXPECT_EQ(state.inputs.CrackWidthClass, c.crackWidthClass) << c.name;
        EXPECT_EQ(form->ComboWk->ListIndex(), int(c.crackWidthClass) - 1) << c.name;
        EXPECT_EQ(state.inputs.BarDiameter, c.diameter) << c.name;
        EXPECT_TRUE(form->Option1[c.diameterButton]->isChecked()) << c.name;
        EXPECT_FALSE(state.inputs.FreeBarDiameter) << c.name;
    }
}

// Concrete class 0 leaves the list without a choice, and the calculation
// takes the last row, C50/60 (fctm 4,1): h = 30 cm, b = 1 m, d1 = 5 cm, Ø 12,
// wk 0,30 mm give fct,eff = 2,05, F = 0,8 * 2,05 * 0,15 = 0,246 MN,
// Fcr = 2,05 * 0,125 = 0,256 MN >= F, so the single crack gives
// As = 10000 * sqrt(0,6 * 12 * 0,246² / (3,6 * 0,3 * 200000 * 2,05)) = 9,92 cm²/m
// and s = 100 * 1,131 / 9,92 = 11,4 cm.
TEST_F(MainWindowTest, ConcreteClassZeroOpensWithoutAChoiceAndCalculatesAsTheLastClass)
{
    const QString path = openSaved(QStringLiteral("ohne.ck3"),
                                  "30\r\n100\r\n5\r\n0\r\n1\r\n12,2\r\n\"P\",\"7\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1\r\n"
                                  "\"Wand\"\r\n50,0,#FALSE#,#FALSE#,#TRUE#\r\n");
    EXPECT_EQ(form->ComboBeton->ListIndex(), -1);
    EXPECT_EQ(state.inputs.ConcreteClassIndex, 0);
    EXPECT_EQ(form->Label2[0]->text(), QStringLiteral("fct,eff = 2,05 N/mm²"));
    EXPECT_EQ(form->Label2[4]->text(), QStringLiteral("min.As1 = 9,92 cm²/m         min.As2 = 9,92 cm²/m"));
    EXPECT_EQ(form->Label2[5]->text(), QStringLiteral("(entspricht Ø12,0/11,4 cm)"));
}

// A crack-width class of no entry leaves the list without a choice: the
// position has no class and the calculation no reinforcement, which its line
// says (C25/30, h 30: fct,eff = 1,30, k = 0,80).
TEST_F(MainWindowTest, CrackWidthClassZeroOpensWithoutAChoiceAndWithoutAReinforcement)
{
    const QString path = openSaved(QStringLiteral("ohne-wk.ck3"),
                                  "30\r\n100\r\n5\r\n4\r\n1\r\n12,0\r\n\"P\",\"7\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1\r\n"
                                  "\"Wand\"\r\n50,0,#FALSE#,#FALSE#,#TRUE#\r\n");
    EXPECT_EQ(form->ComboWk->ListIndex(), -1);
    EXPECT_EQ(state.inputs.CrackWidthClass, 0);
    EXPECT_EQ(form->Label2[0]->text(), QStringLiteral("fct,eff = 1,30 N/mm²"));
    EXPECT_EQ(form->Label2[2]->text(), QStringLiteral("k = 0,80"));
    EXPECT_EQ(form->Label2[3]->text(), QStringLiteral(" "));
    EXPECT_EQ(form->Label2[4]->text(), QStringLiteral("Nachweis nicht möglich: keine zulässige Rissweite wk!"));
    EXPECT_EQ(form->Label2[5]->text(), QString());
}

// A file with a value that no list of the window holds is refused
// with its name, line and reason: the open position, its results and the
// caption stay, and Save never writes the position over the refused file.
TEST_F(MainWindowTest, DamagedFileIsRefusedAndThePositionStays)
{
    const QString open = file(QStringLiteral("offen.ck3"));
    writeAll(open, "30\r\n100\r\n5\r\n4\r\n2\r\n16,2\r\n\"P\",\"7\",\"\"\r\n\"eins\"\r\n\"\"\r\n\"\"\r\n2\r\n"
                   "\"Wand\"\r\n80,0,#TRUE#,#FALSE#,#TRUE#\r\n");
    dialogs->answerFile(open);
    form->DataSaved = 1;
    form->mnuFOpen_Click();
    ASSERT_EQ(form->windowTitle(), open);
    form->DataSaved = 1;
    const QString results = form->Label2[4]->text();

    const QByteArray good = readAll(open);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"leer.ck3", QByteArray(), "Die Datei ist leer."},
        {"h.ck3", QByteArray(good).replace("30\r\n100", "3o\r\n100"), "Zeile 1 (Höhe h): „3o“ ist keine Zahl."},
        {"klasse.ck3", QByteArray(good).replace("\r\n4\r\n2\r\n", "\r\n2147483647\r\n2\r\n"), "Zeile 4 (Betonfestigkeitsklasse)"},
        {"zwang.ck3", QByteArray(good).replace("\r\n4\r\n2\r\n", "\r\n4\r\nzwei\r\n"), "Zeile 5 (Zwangsart)"},
        {"ds.ck3", QByteArray(good).replace("16,2", "x,2"), "Zeile 6 (Stabdurchmesser)"},
    };
    for (const Case& c : cases) {
        const QString path = file(QString::fromLatin1(c.name));
        writeAll(path, c.bytes);
        messages.expect(path + QLatin1Char('\n') + QString::fromUtf8(c.reason));
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(messages.pending(), 0) << c.name;
        EXPECT_EQ(state.inputs.SectionHeight, 30) << c.name;
        EXPECT_EQ(state.inputs.ConcreteClassIndex, 4) << c.name;
        EXPECT_EQ(state.inputs.RestraintKind, 2) << c.name;
        EXPECT_EQ(state.inputs.BarDiameter, 16) << c.name;
        EXPECT_EQ(form->ComboBeton->ListIndex(), 3) << c.name;
        EXPECT_TRUE(form->Option3[1]->isChecked()) << c.name;
        EXPECT_EQ(state.RemarkLines[0], QStringLiteral("eins")) << c.name;
        EXPECT_EQ(form->Label2[4]->text(), results) << c.name;
        EXPECT_EQ(form->windowTitle(), open) << c.name;
        EXPECT_FALSE(form->InputsLoading) << c.name;
        // The position is left without a name.
        EXPECT_TRUE(state.suite.project.CurrentFileName.str().isEmpty()) << c.name;
        EXPECT_EQ(readAll(path), c.bytes) << c.name;
    }
    // So Save, the open dialog still holding the refused name, has no name to
    // write under: it fails with its message, asks for no name and writes
    // neither file.
    ASSERT_FALSE(form->CmDialog1.FileName.isEmpty());
    form->DataSaved = 1;
    const std::size_t asked = dialogs->fileRequests().size();
    messages.expect(QStringLiteral("Die Position hat keinen Dateinamen."));
    form->mnuFSave_Click();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
    EXPECT_EQ(form->DataSaved, 0);
    EXPECT_TRUE(form->PendingFileCommand.isEmpty());
    EXPECT_EQ(form->windowTitle(), open);
    EXPECT_EQ(readAll(file(QStringLiteral("ds.ck3"))), QByteArray(good).replace("16,2", "x,2"));
    EXPECT_EQ(readAll(open), good);
}

TEST_F(MainWindowTest, EditedRemarksMakeNewAskToSave)
{
    form->ComBem_Click();
    Form2* d = form->remarksDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    d->Text3[0]->setText(QStringLiteral("neu"));
    d->ComBem->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(state.RemarkLines[0], QStringLiteral("neu"));
    EXPECT_EQ(form->DataSaved, 0);

    messages.expect(kSaveQuestion, platform::vbCancel);
    form->mnuFNew_Click();
    EXPECT_EQ(state.RemarkLines[0], QStringLiteral("neu"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("<Neue Datei>"));
}

TEST_F(MainWindowTest, YesWithACancelledSaveStopsTheCommand)
{
    form->Textbox1[0]->setValue(30);
    form->ReadInputs();
    form->DataSaved = 0;
    messages.expect(kSaveQuestion, platform::vbYes);
    dialogs->cancelFile();
    form->mnuFNew_Click();
    EXPECT_EQ(state.inputs.SectionHeight, 30);
    EXPECT_TRUE(form->PendingFileCommand.isEmpty());
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);

    // Close: the failed save keeps the window open.
    messages.expect(kSaveQuestion, platform::vbYes);
    messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
    state.suite.project.CurrentFileName = common::Cell(file(QStringLiteral("fehlt/ordner/pos")));
    form->CmDialog1.FileName = state.suite.project.CurrentFileName.str();
    form->show();
    form->mnuFClose_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->DataSaved, 0);
    EXPECT_FALSE(state.suite.CloseConfirmed);
}

TEST_F(MainWindowTest, FailedSaveKeepsThePreviousFile)
{
    const QString path = file(QStringLiteral("alt.ck3"));
    state.suite.project.CurrentFileName = common::Cell(path);
    ASSERT_TRUE(form->saveFile(true));
    const QByteArray old = readAll(path);
    ASSERT_FALSE(old.isEmpty());

    const platform::DiskFault faults[] = {{10, false}, {-1, true}};
    for (const platform::DiskFault& fault : faults) {
        form->Textbox1[0]->setValue(77);
        form->DataSaved = 0;
        platform::Context::instance().setDiskFault(fault);
        messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
        EXPECT_FALSE(form->saveFile(true));
        platform::Context::instance().setDiskFault({});
        EXPECT_EQ(form->DataSaved, 0);
        EXPECT_EQ(readAll(path), old) << fault.bytesTaken;
    }

    // A folder in the way of the rename is no file to replace.
    QDir(platform::test::testProgramFolder()).mkpath(QStringLiteral("ordner.ck3/inhalt"));
    messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
    state.suite.project.CurrentFileName = common::Cell(file(QStringLiteral("ordner.ck3")));
    EXPECT_FALSE(form->saveFile(true));
    EXPECT_EQ(form->DataSaved, 0);
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("ordner.ck3"))).isDir());
}

TEST_F(MainWindowTest, SaveAsProposesPositionAndText)
{
    state.suite.project.PositionText = QStringLiteral("Wand");
    form->mnuFSaveAs_Click();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    dialogs->answerFile(file(QStringLiteral("1-Wand")));
    d->ComEnde->click();
    settle();
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("1-Wand.ck3"))));
    EXPECT_EQ(form->DataSaved, 1);
}

// Save as writes the new position without giving the open dialog its name:
// the next Save still asks through the save dialog, which proposes no name
// since the position has one, and writes under the name chosen there.
TEST_F(MainWindowTest, SaveAfterSaveAsOfANewPositionAsksThroughTheDialog)
{
    ASSERT_TRUE(form->CmDialog1.FileName.isEmpty());
    const QString first = file(QStringLiteral("erste.ck3"));
    form->mnuFSaveAs_Click();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    dialogs->answerFile(first);
    d->ComEnde->click();
    settle();
    ASSERT_TRUE(QFile::exists(first));
    EXPECT_TRUE(form->CmDialog1.FileName.isEmpty());

    form->Textbox1[0]->setValue(30);
    form->ReadInputs();
    const QString second = file(QStringLiteral("zweite.ck3"));
    dialogs->answerFile(second);
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->pending(), 0);
    ASSERT_EQ(dialogs->fileRequests().size(), 2u);
    EXPECT_TRUE(dialogs->fileRequests().back().fileName.isEmpty());
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_TRUE(readAll(second).startsWith("30\r\n"));
    EXPECT_TRUE(readAll(first).startsWith("50\r\n"));
    EXPECT_EQ(form->windowTitle(), second);
}

TEST_F(MainWindowTest, SystemCloseAsksToSaveThenToEnd)
{
    form->show();
    form->DataSaved = 0;
    messages.expect(kSaveQuestion, platform::vbNo);
    messages.expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"), QStringLiteral("Achtung"),
                           platform::vbNo);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(QFile::exists(common::SettingsFiles::path(common::kProjectListFile)));

    messages.expect(kSaveQuestion, platform::vbCancel);
    form->close();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowTest, CloseCommandWithUnchangedDataEndsWithoutAQuestion)
{
    form->show();
    ASSERT_EQ(form->DataSaved, 1);
    form->mnuFClose_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(programEnds, 1);
}

TEST_F(MainWindowTest, HeaderSettingsAreKeptInTheLongForm)
{
    const QString bset = common::SettingsFiles::path(common::kHeaderSettingsFile);
    writeAll(bset, "1,\"Zeile 1\",\"Zeile 2\"\r\n\"/daten/\",\"Arial\",\"Arial\",#FALSE#,#FALSE#\r\n"
                   "\"r1\",\"r2\",#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#\r\n#TRUE#,#FALSE#,#FALSE#,#TRUE#\r\n");
    state.suite.header.PrintSheetInsteadOfPage = true;
    form->Einstellungenladen();
    EXPECT_EQ(state.suite.header.HeaderLine1.str(), QStringLiteral("Zeile 1"));
    EXPECT_FALSE(state.suite.header.PrintSheetInsteadOfPage);
    EXPECT_EQ(state.suite.header.PageSubNumberStart, 0);
    state.suite.header.PageSubNumberStart = 4;
    form->Einstellungensichern();
    const QList<QByteArray> lines = readAll(bset).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[2].startsWith("\"r1\",\"r2\","));
    EXPECT_EQ(lines[3], QByteArray("#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,4\r"));
}

TEST(MainWindowStart, HandedOverFileIsOpenedWithoutTheProjectDialog)
{
    const QString pos = platform::test::testProgramFolder() + QStringLiteral("uebergeben.ck3");
    PositionData p;
    p.inputs.SectionHeight = 40;
    p.PositionNumber = QStringLiteral("9");
    ASSERT_TRUE(savePositionFile(pos, p));
    writeAll(common::SettingsFiles::path(common::kHandOverFile), "\"" + pos.toUtf8() + "\"\r\n");
    platform::test::ScriptedMessages messages;
    CrackState state;
    {
        Form1 form(state);
        form.load();
        EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
        EXPECT_TRUE(form.HandedOverFileOpened);
        EXPECT_EQ(state.inputs.SectionHeight, 40);
        EXPECT_EQ(state.suite.project.PositionNumber.str(), QStringLiteral("9"));
        EXPECT_EQ(form.DataSaved, 0);
        EXPECT_EQ(form.windowTitle(), pos);
        EXPECT_TRUE(form.isEnabled());
        form.DataSaved = 1;
        state.suite.CloseConfirmed = true;
    }
    EXPECT_EQ(readAll(common::SettingsFiles::path(common::kHandOverFile)), QByteArray("\"\"\r\n"));
    settle();
}

TEST(MainWindowStart, MissingHandedOverFileLeavesNoNameForTheNextSave)
{
    const QString pos = platform::test::testProgramFolder() + QStringLiteral("fehlt.ck3");
    writeAll(common::SettingsFiles::path(common::kHandOverFile), "\"" + pos.toUtf8() + "\"\r\n");
    platform::test::ScriptedMessages messages;
    platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    CrackState state;
    {
        messages.expect(QStringLiteral("Die Datei konnte nicht gelesen werden"));
        Form1 form(state);
        form.load();
        EXPECT_TRUE(state.suite.project.CurrentFileName.str().isEmpty());
        // The open dialog holds the handed-over name, so Save writes at once,
        // and without a name of the position it fails: no dialog, no file.
        form.DataSaved = 1;
        messages.expect(QStringLiteral("Die Position hat keinen Dateinamen."));
        form.mnuFSave_Click();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_TRUE(dialogs.fileRequests().empty());
        EXPECT_EQ(form.DataSaved, 0);
        EXPECT_FALSE(QFile::exists(pos));
        EXPECT_FALSE(QFile::exists(QStringLiteral(".ck3")));
        EXPECT_FALSE(QFile::exists(platform::test::testProgramFolder() + QStringLiteral(".ck3")));
        EXPECT_NE(form.windowTitle(), QStringLiteral(".ck3"));
        form.DataSaved = 1;
        state.suite.CloseConfirmed = true;
    }
    settle();
}

TEST_F(MainWindowTest, FreeDiameterSwitchesItsBoxOn)
{
    EXPECT_FALSE(form->Textbox1[5]->inputenabled());
    form->Option1[9]->setValue(true);
    EXPECT_TRUE(form->Textbox1[5]->inputenabled());
    EXPECT_TRUE(state.inputs.FreeBarDiameter);
    EXPECT_EQ(state.inputs.BarDiameter, 7.5f);
    form->Option1[6]->setValue(true);
    EXPECT_FALSE(form->Textbox1[5]->inputenabled());
    EXPECT_FALSE(state.inputs.FreeBarDiameter);
    EXPECT_EQ(state.inputs.BarDiameter, 20.f);
}

TEST_F(MainWindowTest, EnterInTheWidthListAddsNoEntry)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    form->ComboWk->setFocus();
    form->ComboWk->lineEdit()->setText(QStringLiteral("0,33"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(form->ComboWk->lineEdit(), &enter);
    EXPECT_EQ(form->ComboWk->count(), 6);
    EXPECT_EQ(form->ComboWk->currentText(), QStringLiteral("0,33"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The bar: " &Datei", " Pro&jektdaten" as a command of its own and
// " &Optionen", with an empty, disabled spacer between each two.
TEST_F(MainWindowTest, ProjectDataIsACommandOnTheMenuBar)
{
    const QList<QAction*> bar = form->menuBar()->actions();
    QStringList captions;
    for (QAction* a : bar)
        captions << a->text();
    ASSERT_EQ(captions, QStringList({QStringLiteral(" &Datei"), QString(), QStringLiteral(" Pro&jektdaten"), QString(),
                                     QStringLiteral(" &Optionen")}));
    for (int i : {1, 3})
        EXPECT_FALSE(bar[i]->isEnabled()) << i;
    EXPECT_EQ(bar[2]->menu(), nullptr);
    QStringList options;
    for (QAction* a : bar[4]->menu()->actions())
        options << a->text();
    EXPECT_EQ(options, QStringList({QStringLiteral("&Einstellungen"), QStringLiteral("&Drucker einrichten"),
                                    QStringLiteral("Comp&uterkonfiguration"), QStringLiteral("&Taschenrechner")}));
    for (QAction* a : bar[0]->menu()->actions())
        EXPECT_NE(a->text(), QStringLiteral("Pro&jektdaten"));

    form->show();
    bar[2]->trigger();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    d->ComEnde->click();
    settle();
}

TEST_F(MainWindowTest, MessagesOfTheWindow)
{
    messages.expectExactly(QStringLiteral("Division durch Null ! "), QStringLiteral("Hinweis"));
    messages.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht ! "), QStringLiteral("Hinweis"));
    messages.expectExactly(
        QStringLiteral("Die Lasten sind i.A. als quasi-ständige Lasten (Gamma = 1,00 und Psi02) anzusetzen!"),
        QStringLiteral(" Hinweis"));
    messages.expectExactly(QStringLiteral("Programm nicht gefunden !"), QStringLiteral("Achtung"));
    form->Message(1);
    form->Message(5);
    form->Message(2);
    form->ComInfo_Click();
    form->mnuExplorer_Click();
}

TEST_F(MainWindowTest, SystemConfigurationListsTheTenLinesOfItsOwnForm)
{
    form->show();
    form->mnusyskonfig_Click();
    auto* d = openWindow<common::SystemInfoDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    const char* labels[] = {"Systemverzeichnis: ", "Windowsverzeichnis: ", "Auslagerungsspeicher: ",
                            "Auslagerungsspeicher (frei): ", "PhysischerSpeicher: ", "PhysischerSpeicher (Frei): ",
                            "Farben: ", "Username: ", "Computername: ", "Betriebssystem: "};
    // Becoming the active window again adds nothing in this form.
    d->activateWindow();
    settle();
    ASSERT_EQ(d->List1->count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(d->List1->item(i)->text().startsWith(QString::fromUtf8(labels[i]))) << labels[i];
    d->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// Frame1 holds on its left "Systemwerte" above "Beton / Betonstahl", which
// carries the bar sketch and "Belastungen"; on its right the member sketch
// above "Bemessung". The two result buttons stand below it.
TEST_F(MainWindowTest, FrameOneHoldsTheInputsLeftAndTheResultsRight)
{
    form->show();
    settle();
    QGroupBox* systemValues = nullptr;
    QGroupBox* design = nullptr;
    for (QGroupBox* g : form->findChildren<QGroupBox*>()) {
        if (g->title() == QStringLiteral("Systemwerte"))
            systemValues = g;
        if (g->title() == QStringLiteral("Bemessung"))
            design = g;
    }
    ASSERT_NE(form->Frame1, nullptr);
    ASSERT_NE(systemValues, nullptr);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(form->Frame5->title(), QStringLiteral("Beton / Betonstahl"));
    for (QWidget* w : std::initializer_list<QWidget*>{systemValues, form->Frame5, form->Picture1, design})
        EXPECT_EQ(w->parentWidget(), form->Frame1);
    EXPECT_EQ(form->Frame6->parentWidget(), form->Frame5);
    EXPECT_EQ(form->BarSketch->parentWidget(), form->Frame5);
    EXPECT_FALSE(form->BarSketch->pixmap().isNull());
    EXPECT_TRUE(form->BarSketch->isVisibleTo(form.get()));

    EXPECT_LE(systemValues->geometry().bottom(), form->Frame5->geometry().top());
    EXPECT_EQ(systemValues->x(), form->Frame5->x());
    EXPECT_LE(form->Picture1->geometry().bottom(), design->geometry().top());
    for (QWidget* left : std::initializer_list<QWidget*>{systemValues, form->Frame5})
        for (QWidget* right : std::initializer_list<QWidget*>{form->Picture1, design})
            EXPECT_LT(left->geometry().right(), right->geometry().left());
    for (QWidget* w : form->Frame1->findChildren<QWidget*>())
        if (w->parentWidget() == form->Frame1)
            EXPECT_TRUE(form->Frame1->rect().contains(w->geometry())) << w->metaObject()->className();
    for (QWidget* b : std::initializer_list<QWidget*>{form->ComErgEins, form->ComErgDruck}) {
        EXPECT_EQ(b->parentWidget(), form->Frame1->parentWidget());
        EXPECT_GT(b->geometry().top(), form->Frame1->geometry().bottom());
    }

    // Restraint from external loads shows "Belastungen" inside its frame.
    form->Option3[2]->setValue(true);
    settle();
    EXPECT_TRUE(form->Frame6->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Frame5->rect().contains(form->Frame6->geometry()));
}

// The bar sketch stands beside the diameter options, and no control of
// "Beton / Betonstahl" lies over another, so a click on a caption reaches
// its own control.
TEST_F(MainWindowTest, TheBarSketchStandsBesideTheDiameterOptionsAndNoControlOverlapsAnother)
{
    form->show();
    settle();
    const QRect sketch = form->BarSketch->geometry();
    const QRect lastOption = form->Option1[8]->geometry();
    EXPECT_GT(sketch.left(), lastOption.right());
    EXPECT_LE(sketch.top(), lastOption.bottom());
    EXPECT_GE(sketch.bottom(), lastOption.top());
    const QList<QWidget*> controls = form->Frame5->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " " << controls[i]->metaObject()->className() << " / "
                << controls[j]->objectName().toStdString() << " " << controls[j]->metaObject()->className();
}

TEST_F(MainWindowTest, FixedWindowWithoutMaximizeButton)
{
    form->show();
    settle();
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_GE(form->client()->width(), platform::twipsToPixels(11500));
}

TEST_F(MainWindowTest, EveryCaptionShowsWhole)
{
    form->show();
    settle();
    for (QLabel* l : form->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(form.get()) || l->text().isEmpty() || l->wordWrap())
            continue;
        EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
    }
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(form.get()) || b->text().isEmpty())
            continue;
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
    }
}
