#include "ui_test_support.h"

#include "programs/steelcolumn/app/dialogs.h"
#include "programs/steelcolumn/model/profile_tables.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QDir>
#include <cmath>
#include <QLineEdit>
#include <QStyle>

using namespace steelcolumn;
using steelcolumn::test::MainWindowTest;
using steelcolumn::test::openWindow;
using steelcolumn::test::readAll;
using steelcolumn::test::settle;

namespace {

class OwnProfiles : public MainWindowTest {
protected:
    Form7* openEditor()
    {
        form->ComProfile_Click();
        return openWindow<Form7>();
    }
    common::ProfileTable& table() { return state.profiles; }
    QString ownFile() const { return file(kOwnProfileFile); }
};

// Three own profiles of A = 30 cm² (every other value of the boxes above
// 0), the middle one with A = -30 cm², as a file holds them.
QByteArray threeProfilesOneOfNegativeArea()
{
    common::ProfileTable t;
    t.setCount(kOwnProfileFamily, 3);
    const char* names[] = {"Eigen A", "Minus", "Eigen B"};
    for (int row = 1; row <= 3; ++row) {
        t.setValue(kOwnProfileFamily, 1, row, common::Cell(QString::fromLatin1(names[row - 1])));
        t.setValue(kOwnProfileFamily, 2, row, common::Cell(5));
        for (int box = 0; box < kOwnProfileBoxCount; ++box)
            t.setValue(kOwnProfileFamily, ownProfileColumn(box), row, common::Cell(box == 0 ? 30.0 : 100.0 + box));
        t.setValue(kOwnProfileFamily, 22, row, common::Cell(QStringLiteral("a")));
        t.setValue(kOwnProfileFamily, 23, row, common::Cell(QStringLiteral("b")));
    }
    t.setValue(kOwnProfileFamily, 3, 2, common::Cell(-30.0));
    return ownProfileFileBytes(t);
}

class OwnProfileOfNegativeArea : public OwnProfiles {
protected:
    void prepareFolder() override { platform::test::writeAll(ownFile(), threeProfilesOneOfNegativeArea()); }
};

// The same file with a value that is no number ("1D2" for Iy of the first
// profile): refused at start-up, the list holds one blank row.
QByteArray threeProfilesOneValueNoNumber()
{
    QByteArray bytes = threeProfilesOneOfNegativeArea();
    const QByteArray iy = "\r\n30\r\n101\r\n";
    EXPECT_TRUE(bytes.contains(iy));
    return bytes.replace(bytes.indexOf(iy), iy.size(), "\r\n30\r\n1D2\r\n");
}

class RefusedOwnProfileFile : public OwnProfiles {
protected:
    void prepareFolder() override { platform::test::writeAll(ownFile(), threeProfilesOneValueNoNumber()); }
    void beforeLoad() override
    {
        messages.expect(QStringLiteral("Diese Profiltabellen sind beschädigt und wurden nicht gelesen"));
    }
};

} // namespace

// A profile of negative area leaves the rest of the list to open; chosen,
// it cannot be designed and its area lifts nothing; "Zurück" writes the
// rows back as they stood. Foot force of G: the head load of 50 kN plus the
// self weight 78,5 kN/m³ · 30 cm² / 10000 · 3 m = 0,7065 kN, i.e. 50,7065
// kN; with no self weight 50,000 kN.
TEST_F(OwnProfileOfNegativeArea, OnlyThatProfileCannotBeDesigned)
{
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
    form->ComboProfile->setListIndex(17);
    ASSERT_EQ(form->ComboProfile2->ListCount(), 3);
    EXPECT_EQ(form->ComboProfile2->List(1), QStringLiteral("Minus"));
    const QString refused = QStringLiteral("Kein gültiges Profil gewählt - kein Nachweis möglich!");
    const struct {
        int row;
        bool possible;
        double footN;
    } cases[] = {{0, true, 50.7065}, {1, false, 50.0}, {2, true, 50.7065}, {0, true, 50.7065}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.row);
        form->ComboProfile2->setListIndex(k.row);
        const Model& m = form->model();
        EXPECT_EQ(m.design.NoValidProfile, !k.possible);
        EXPECT_EQ(m.ResultLines[0] == refused, !k.possible);
        EXPECT_EQ(m.ResultLines[1].contains(QStringLiteral("Ausnutzung")), k.possible);
        ASSERT_TRUE(m.analysis.SupportReactions.inRange(1, 1, 1, 1));
        EXPECT_NEAR(std::fabs(m.analysis.SupportReactions(1, 1, 1, 1)), k.footN, 0.00005);
    }

    Form7* e = openEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Combo1->ListCount(), 3);
    e->Command1->click(); // "Zurück"
    settle();
    EXPECT_EQ(readAll(ownFile()), threeProfilesOneOfNegativeArea());
}

// The chosen own profile deleted: the list then holds no entry at its
// position and shows no selection, and the column is no longer designed with
// the deleted profile's values.
TEST_F(OwnProfileOfNegativeArea, ADeletedChosenProfileLeavesNoDesign)
{
    form->ComboProfile->setListIndex(17);
    form->ComboProfile2->setListIndex(2); // "Eigen B"
    ASSERT_FALSE(form->model().design.NoValidProfile);
    Form7* e = openEditor();
    ASSERT_NE(e, nullptr);
    e->Combo1->setListIndex(2);
    messages.expectExactly(QStringLiteral("Soll das Profil wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
        platform::vbYes);
    e->Command2[1]->click(); // "Profil löschen"
    e->Command1->click();    // "Zurück"
    settle();
    ASSERT_EQ(openWindow<Form7>(), nullptr);
    EXPECT_EQ(form->ComboProfile2->ListCount(), 2);
    EXPECT_EQ(form->ComboProfile2->ListIndex(), -1);
    EXPECT_TRUE(form->model().design.NoValidProfile);
    EXPECT_EQ(form->model().ResultLines[0], QStringLiteral("Kein gültiges Profil gewählt - kein Nachweis möglich!"));
}

TEST_F(OwnProfiles, OneEmptyEntryEditedAndSaved)
{
    form->ComboProfile->setListIndex(17);
    EXPECT_EQ(form->ComboProfile->Text(), QStringLiteral("eigene Profile"));
    EXPECT_EQ(form->ComboProfile2->ListCount(), 1);
    EXPECT_TRUE(form->ComboProfile2->Text().isEmpty());

    Form7* e = openEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(e->Combo1->ListCount(), 1);
    EXPECT_FALSE(e->Command3->isEnabled());
    EXPECT_FALSE(e->Textbox2[0]->inputenabled());
    EXPECT_EQ(e->Combo2[1]->Text(), QStringLiteral("b"));

    e->Command2[0]->click(); // "Profil bearbeiten"
    EXPECT_EQ(e->mode(), Form7::Mode::Editing);
    EXPECT_TRUE(e->Command3->isEnabled());
    e->Textbox1->setText(QStringLiteral("Kasten 1"));
    e->Option1[2]->setValue(true); // "Rechteckrohr"
    e->Textbox2[0]->setValue(40);
    e->Textbox2[16]->setValue(300);
    e->Textbox2[19]->setValue(800);
    e->Combo2[0]->setListIndex(2); // "c"
    e->Command3->click();          // "Übernehmen"
    EXPECT_EQ(table().value(18, 1, 1).str(), QStringLiteral("Kasten 1"));
    EXPECT_EQ(table().number(18, 2, 1), 3);
    EXPECT_EQ(table().number(18, 3, 1), 40);
    EXPECT_EQ(table().number(18, 19, 1), 300);
    EXPECT_EQ(table().number(18, 25, 1), 800);
    EXPECT_EQ(table().value(18, 22, 1).str(), QStringLiteral("c"));
    // Refilled, first entry selected, fields empty and locked.
    EXPECT_EQ(e->Combo1->Text(), QStringLiteral("Kasten 1"));
    EXPECT_TRUE(e->Textbox1->text().isEmpty());
    EXPECT_EQ(e->Textbox2[0]->value(), 0);
    EXPECT_FALSE(e->Command3->isEnabled());

    e->Command2[2]->click(); // "Neues Profil"
    EXPECT_TRUE(e->Option1[0]->Value());
    e->Textbox1->setText(QStringLiteral("Zwei"));
    e->Command3->click();
    EXPECT_EQ(table().count(18), 2);
    EXPECT_EQ(table().number(18, 2, 2), 1);

    e->Command1->click(); // "Zurück"
    settle();
    const QByteArray bytes = readAll(ownFile());
    EXPECT_EQ(bytes.count("\r\n"), 1 + 25 * 2);
    EXPECT_TRUE(bytes.startsWith("2\r\n\"Kasten 1\"\r\n3\r\n40\r\n"));
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->ComboProfile2->ListCount(), 2);
    EXPECT_EQ(form->model().ProfileName, QStringLiteral("Kasten 1"));
    EXPECT_EQ(form->model().section.ProfileKind, 3);
    EXPECT_EQ(form->model().section.PlasticNormalForce, 800);
    // The next start reads the file from the program folder.
    const common::ProfileTable again = loadProfileTables(platform::test::testProgramFolder());
    EXPECT_EQ(again.value(18, 1, 2).str(), QStringLiteral("Zwei"));
}

// A kind with a fraction selects the option at the kind less one, rounded
// half to even as an index: 2,5 and 3,5 the third ("Rechteckrohr"), 1,4 and
// 0,6 the first, 5,4 the fifth.
TEST_F(OwnProfiles, AKindWithAFractionSelectsTheRoundedOption)
{
    const struct {
        double kind;
        int option;
    } cases[] = {{2.5, 2}, {1.4, 0}, {3.5, 2}, {5.4, 4}, {0.6, 0}};
    table().setCount(18, 5);
    for (int row = 1; row <= 5; ++row) {
        table().setValue(18, 1, row, common::Cell(QStringLiteral("P%1").arg(row)));
        table().setValue(18, 2, row, common::Cell(cases[row - 1].kind));
    }
    Form7* e = openEditor();
    ASSERT_NE(e, nullptr);
    for (int row = 1; row <= 5; ++row) {
        e->Combo1->setListIndex(row - 1);
        for (int i = 0; i < kOwnProfileKinds; ++i)
            EXPECT_EQ(e->Option1[std::size_t(i)]->Value(), i == cases[row - 1].option) << row << " " << i;
    }
    e->Command1->click();
    settle();
}

TEST_F(OwnProfiles, OpeningShowsTheFirstProfileLocked)
{
    table().setCount(18, 2);
    table().setValue(18, 1, 1, common::Cell(QStringLiteral("Kasten 1")));
    table().setValue(18, 2, 1, common::Cell(3));
    table().setValue(18, 3, 1, common::Cell(40.5));
    table().setValue(18, 25, 1, common::Cell(800));
    table().setValue(18, 22, 1, common::Cell(QStringLiteral("c")));
    table().setValue(18, 1, 2, common::Cell(QStringLiteral("Zwei")));
    Form7* e = openEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->currentRow(), 1);
    EXPECT_EQ(e->Textbox1->text(), QStringLiteral("Kasten 1"));
    EXPECT_TRUE(e->Option1[2]->Value());
    EXPECT_EQ(e->Textbox2[0]->value(), 40.5);
    EXPECT_EQ(e->Textbox2[19]->value(), 800);
    EXPECT_FALSE(e->Textbox1->isEnabled());
    EXPECT_FALSE(e->Textbox2[0]->inputenabled());
    EXPECT_FALSE(e->Command3->isEnabled());
    // The curve lists start at "a" and "b" whatever the row holds.
    EXPECT_EQ(e->Combo2[0]->Text(), QStringLiteral("a"));
    EXPECT_EQ(e->Combo2[1]->Text(), QStringLiteral("b"));
    e->Command1->click();
    settle();
}

// A designation longer than the 20 characters the box takes (a file may
// hold one) is shown whole, and "Übernehmen" and "Zurück" write it whole;
// typing takes no character beyond the limit.
TEST_F(OwnProfiles, ALongDesignationIsShownAndWrittenWhole)
{
    const QString name = QStringLiteral("Kasten 1 mit langer Bezeichnung");
    ASSERT_EQ(name.size(), 31);
    table().setCount(18, 1);
    table().setValue(18, 1, 1, common::Cell(name));
    table().setValue(18, 2, 1, common::Cell(3));
    Form7* e = openEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Textbox1->text(), name);
    e->Command2[0]->click(); // "Profil bearbeiten"
    EXPECT_EQ(e->Textbox1->text(), name);
    e->Textbox1->end(false);
    platform::test::typeText(e->Textbox1, QStringLiteral("x"));
    EXPECT_EQ(e->Textbox1->text(), name);
    e->Command3->click(); // "Übernehmen"
    EXPECT_EQ(table().value(18, 1, 1).str(), name);
    e->Command1->click(); // "Zurück"
    settle();
    EXPECT_TRUE(readAll(ownFile()).startsWith("1\r\n\"Kasten 1 mit langer Bezeichnung\"\r\n3\r\n"));
    EXPECT_EQ(loadProfileTables(platform::test::testProgramFolder()).value(18, 1, 1).str(), name);

    // Typed from empty, the 21st character does not go in.
    e = openEditor();
    ASSERT_NE(e, nullptr);
    e->Command2[2]->click(); // "Neues Profil"
    platform::test::typeText(e->Textbox1, QStringLiteral("Kasten 1 mit langer B"));
    EXPECT_EQ(e->Textbox1->text(), QStringLiteral("Kasten 1 mit langer "));
    e->Command1->click();
    settle();
}

TEST_F(OwnProfiles, DeletingMovesTheRowsUp)
{
    table().setCount(18, 5);
    for (int r = 1; r <= 5; ++r)
        table().setValue(18, 1, r, common::Cell(QStringLiteral("P%1").arg(r)));
    Form7* e = openEditor();
    ASSERT_NE(e, nullptr);
    e->Combo1->setListIndex(2);
    EXPECT_EQ(e->currentRow(), 3);
    messages.expectExactly(QStringLiteral("Soll das Profil wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
        platform::vbYes);
    e->Command2[1]->click();
    EXPECT_EQ(table().count(18), 4);
    EXPECT_EQ(table().value(18, 1, 3).str(), QStringLiteral("P4"));
    EXPECT_EQ(table().value(18, 1, 4).str(), QStringLiteral("P5"));
    messages.expectExactly(QStringLiteral("Soll das Profil wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
        platform::vbNo);
    e->Command2[1]->click();
    EXPECT_EQ(table().count(18), 4);
    table().setCount(18, 1);
    messages.expectExactly(QStringLiteral("Mindestens ein Profil muss in der Liste erhalten bleiben!"),
        QStringLiteral("Hinweis"));
    e->Command2[1]->click();
    EXPECT_EQ(table().count(18), 1);
    e->Command1->click();
    settle();
}

TEST_F(OwnProfiles, FailedWriteSaysSoAndKeepsTheOldFile)
{
    // A folder in the file's place: the save cannot replace it.
    ASSERT_TRUE(QDir(platform::test::testProgramFolder()).mkdir(kOwnProfileFile));
    Form7* e = openEditor();
    ASSERT_NE(e, nullptr);
    messages.expectExactly(QStringLiteral("Die Datei konnte nicht gespeichert werden:") + QChar(10) + ownFile(),
        QStringLiteral(" Fehler"));
    e->Command1->click();
    settle();
    EXPECT_TRUE(QFileInfo(ownFile()).isDir());
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(OwnProfiles, KindCaptionsFitTheirButtons)
{
    Form7* e = openEditor();
    ASSERT_NE(e, nullptr);
    for (platform::OptionButton* o : e->Option1) {
        QStyle* st = o->style();
        const int box
            = st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        EXPECT_LE(box + o->fontMetrics().horizontalAdvance(o->text()), o->width()) << o->text().toStdString();
    }
}

// A refused file is named at start-up and stays as it is when the editor
// closes with the list unchanged; once the user has taken a profile over,
// "Zurück" writes his list, and after that it writes as usual.
TEST_F(RefusedOwnProfileFile, ZurueckKeepsTheFileUntilTheListIsChanged)
{
    EXPECT_EQ(messages.pending(), 0);
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_TRUE(messages.shown()[0].text.contains(kOwnProfileFile));
    const QByteArray damaged = threeProfilesOneValueNoNumber();
    ASSERT_EQ(readAll(ownFile()), damaged);
    ASSERT_EQ(table().count(kOwnProfileFamily), 1);

    const struct {
        const char* what;
        bool takeOver;
        bool written;
    } cases[] = {{"unchanged", false, false}, {"taken over", true, true}, {"unchanged after a write", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form7* e = openEditor();
        ASSERT_NE(e, nullptr);
        if (c.takeOver) {
            e->Command2[0]->click(); // "Profil bearbeiten"
            e->Textbox1->setText(QStringLiteral("Neu"));
            e->Textbox2[0]->setValue(40);
            e->Command3->click(); // "Übernehmen"
        }
        e->Command1->click(); // "Zurück"
        settle();
        EXPECT_TRUE(form->isEnabled());
        const QByteArray bytes = readAll(ownFile());
        if (c.written) {
            EXPECT_TRUE(bytes.startsWith("1\r\n\"Neu\"\r\n1\r\n40\r\n")) << bytes.left(40).constData();
        } else {
            EXPECT_EQ(bytes, damaged);
        }
    }
}

// A profile taken over in an editor whose "Zurück" could not write the file
// (a folder stood in its place) is written by the next editor's "Zurück",
// though that one changes nothing: the list in memory holds it.
TEST_F(RefusedOwnProfileFile, AListLeftByAFailedWriteIsWrittenLater)
{
    const QByteArray damaged = threeProfilesOneValueNoNumber();
    ASSERT_EQ(table().count(kOwnProfileFamily), 1);
    Form7* e = openEditor();
    ASSERT_NE(e, nullptr);
    e->Command2[0]->click(); // "Profil bearbeiten"
    e->Textbox1->setText(QStringLiteral("Neu"));
    e->Textbox2[0]->setValue(40);
    e->Command3->click(); // "Übernehmen"
    const QDir folder(platform::test::testProgramFolder());
    ASSERT_TRUE(QFile::remove(ownFile()));
    ASSERT_TRUE(folder.mkdir(kOwnProfileFile));
    messages.expectExactly(QStringLiteral("Die Datei konnte nicht gespeichert werden:") + QChar(10) + ownFile(),
        QStringLiteral(" Fehler"));
    e->Command1->click(); // "Zurück"
    settle();
    EXPECT_EQ(messages.pending(), 0);
    ASSERT_TRUE(QFileInfo(ownFile()).isDir());
    ASSERT_TRUE(folder.rmdir(kOwnProfileFile));
    platform::test::writeAll(ownFile(), damaged);

    e = openEditor();
    ASSERT_NE(e, nullptr);
    e->Command1->click(); // "Zurück"
    settle();
    EXPECT_TRUE(form->isEnabled());
    const QByteArray bytes = readAll(ownFile());
    EXPECT_TRUE(bytes.startsWith("1\r\n\"Neu\"\r\n1\r\n40\r\n")) << bytes.left(40).constData();
}
