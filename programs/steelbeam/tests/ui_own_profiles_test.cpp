#include "ui_test_support.h"

#include "programs/steelbeam/graphics/beam_graphics.h"
#include "programs/steelbeam/graphics/section_view.h"
#include "programs/steelbeam/app/own_profile_editor.h"

#include "common/testing/pasted_line_ends.h"
#include "platform/core/context.h"
#include "platform/testing/file_access.h"
#include "platform/testing/ui_input.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using namespace steelbeam;
using namespace steelbeam::test;

namespace {

class OwnProfileFile : public MainWindowTest {
protected:
    QByteArray ownProfiles() const override
    {
        return "2\r\n" + ownProfileRow("Eigen A", 1, 10, 125.97) + ownProfileRow("Eigen B", 6, 10, 125.97);
    }

    OwnProfileEditor* openEditor()
    {
        form->ComProfile->click();
        settle();
        return openWindow<OwnProfileEditor>();
    }
};

// Two own profiles, the area of the second (line 25) no number.
QByteArray damagedOwnProfiles()
{
    QByteArray second = ownProfileRow("Eigen B", 6, 10, 125.97);
    second.replace("\r\n30\r\n", "\r\n1D2\r\n");
    return "2\r\n" + ownProfileRow("Eigen A", 1, 10, 125.97) + second;
}

// An own-profile file whose second profile's area is no number.
class DamagedOwnProfileFile : public MainWindowTest {
protected:
    QByteArray ownProfiles() const override { return damagedOwnProfiles(); }
    void beforeLoad() override
    {
        messages.expect(QStringLiteral("Diese Profiltabellen sind beschädigt und wurden nicht gelesen"));
    }
};

// Three own profiles, the middle one with a negative area (-30 cm²).
class OwnProfileOfNegativeArea : public OwnProfileFile {
protected:
    QByteArray ownProfiles() const override
    {
        QByteArray minus = ownProfileRow("Minus", 1, 10, 125.97);
        minus.replace("\r\n30\r\n", "\r\n-30\r\n");
        return "3\r\n" + ownProfileRow("Eigen A", 1, 10, 125.97) + minus + ownProfileRow("Eigen B", 6, 10, 125.97);
    }
};

// Own profiles whose kinds a hand-kept file gives with a fraction.
class OwnProfilesOfFractionalKinds : public OwnProfileFile {
protected:
    QByteArray ownProfiles() const override
    {
        return "3\r\n" + ownProfileRow("Eigen A", 2.7, 10, 125.97) + ownProfileRow("Eigen B", 1.4, 10, 125.97)
               + ownProfileRow("Eigen C", 2.5, 10, 125.97);
    }
};

// The own-profile file of DamagedOwnProfileFile, with the editor at hand.
class RefusedOwnProfileFile : public OwnProfileFile {
protected:
    QByteArray ownProfiles() const override { return damagedOwnProfiles(); }
    void beforeLoad() override
    {
        messages.expect(QStringLiteral("Diese Profiltabellen sind beschädigt und wurden nicht gelesen"));
    }
};

// An own-profile file that announces three profiles and holds two.
class ShortOwnProfileFile : public OwnProfileFile {
protected:
    QByteArray ownProfiles() const override
    {
        return "3\r\n" + ownProfileRow("Eigen A", 1, 10, 125.97) + ownProfileRow("Eigen B", 6, 10, 125.97);
    }
};

// An I profile and one whose kind a hand-kept file gives as 1,4.
class OwnProfilesOfKindOneAndAFraction : public OwnProfileFile {
protected:
    QByteArray ownProfiles() const override
    {
        return "2\r\n" + ownProfileRow("Eigen A", 1, 10, 125.97) + ownProfileRow("Eigen B", 1.4, 10, 125.97);
    }
};

} // namespace

// The chosen profile's kind is its whole number rounded half to even (2,7
// is a channel, 2,5 an angle); the editor selects the option at the kind
// less one, rounded half to even as an index (2,7 and 2,5 the third, 1,4
// the first).
TEST_F(OwnProfilesOfFractionalKinds, KindsAreRoundedHalfToEven)
{
    form->ComboProfile->setListIndex(OwnProfileSeries - 1);
    const struct {
        int row;
        int kind, option;
    } cases[] = {{0, 3, 2}, {1, 1, 0}, {2, 2, 2}};
    for (const auto& c : cases) {
        form->ComboProfile2->setListIndex(c.row);
        EXPECT_EQ(model.ProfileKind, c.kind) << c.row;
        EXPECT_EQ(model.Section.ProfileKind, c.kind) << c.row;
    }
    OwnProfileEditor* e = openEditor();
    ASSERT_NE(e, nullptr);
    for (const auto& c : cases) {
        e->Combo1->setListIndex(c.row);
        for (int i = 0; i < kOwnProfileKinds; ++i)
            EXPECT_EQ(e->Option1[std::size_t(i)]->Value(), i == c.option) << c.row << " " << i;
    }
    e->unload();
    settle();
}

// The damaged file is named before its empty series could be saved over it.
TEST_F(DamagedOwnProfileFile, IsNamedAtTheStart)
{
    EXPECT_EQ(messages.pending(), 0);
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("Profildatei.dat")));
}

// A file shorter than its count keeps its two profiles and a third, empty
// one, without a note; the empty one cannot be designed, and "Zurück"
// writes the three, the third as a new list's blank row.
TEST_F(ShortOwnProfileFile, KeepsWhatItHoldsAndAnEmptyRow)
{
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
    form->ComboProfile->setListIndex(OwnProfileSeries - 1);
    ASSERT_EQ(form->ComboProfile2->ListCount(), 3);
    form->Textbox3[0]->setValue(2);
    form->Textbox3_LostFocus(0);
    form->Textbox3[1]->setValue(3);
    form->Textbox3_LostFocus(1);
    const struct {
        int row;
        const char* name;
        bool possible;
    } cases[] = {{0, "Eigen A", true}, {1, "Eigen B", true}, {2, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(form->ComboProfile2->List(c.row), QString::fromUtf8(c.name));
        form->ComboProfile2->setListIndex(c.row);
        EXPECT_EQ(model.Design.DesignPossible, c.possible);
        platform::RecordingCanvas canvas;
        drawSteelGraphic(9, canvas, model);
        EXPECT_EQ(canvas.findText(QString::fromUtf8(CheckNotPossibleText)) != nullptr, !c.possible);
    }
    OwnProfileEditor* e = openEditor();
    ASSERT_NE(e, nullptr);
    e->Command1->click(); // "Zurück"
    settle();
    EXPECT_EQ(readAll(file(kOwnProfileFile)),
              ownProfiles() + "\"\"\r\n" + QByteArray("0\r\n").repeated(20));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(OwnProfileFile, EditorAddsDeletesAndWritesTheList)
{
    OwnProfileEditor* e = openEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(form->isEnabled());
    ASSERT_EQ(e->Combo1->ListCount(), 2);
    EXPECT_EQ(e->Textbox1->text(), QStringLiteral("Eigen A"));
    EXPECT_FALSE(e->Textbox1->isEnabled());
    EXPECT_FALSE(e->Command3->isEnabled());
    EXPECT_EQ(e->ShownSketch, 0); // kind 1: the I section

    // A new profile goes to the end; the list then shows the first one.
    e->Command2[2]->click();
    EXPECT_EQ(e->OwnProfileEditMode, 2);
    e->Textbox1->setText(QStringLiteral("Neu"));
    e->Option1[3]->setValue(true);
    for (int i = 0; i < 19; ++i)
        e->Textbox2[std::size_t(i)]->setValue(1.5 + i);
    e->Command3->click();
    ASSERT_EQ(e->Combo1->ListCount(), 3);
    EXPECT_EQ(e->Combo1->List(2), QStringLiteral("Neu"));
    EXPECT_EQ(e->Combo1->ListIndex(), 0);
    EXPECT_FALSE(e->Command3->isEnabled());
    EXPECT_EQ(form->ProfileTable.number(OwnProfileSeries, 2, 3), 4);
    EXPECT_EQ(form->ProfileTable.number(OwnProfileSeries, 21, 3), 19.5);

    // "Nein" changes nothing; "Ja" moves the following profiles up.
    messages.expectExactly(QStringLiteral("Soll das Profil wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbNo);
    e->Command2[1]->click();
    EXPECT_EQ(e->Combo1->ListCount(), 3);
    EXPECT_TRUE(e->Textbox1->text().isEmpty());
    messages.expectExactly(QStringLiteral("Soll das Profil wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    e->Command2[1]->click();
    ASSERT_EQ(e->Combo1->ListCount(), 2);
    EXPECT_EQ(e->Combo1->List(0), QStringLiteral("Eigen B"));
    EXPECT_EQ(messages.pending(), 0);

    // "Zurück" writes the count and 21 lines a profile that read back equal.
    e->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    const QByteArray bytes = readAll(file(QStringLiteral("Profildatei.dat")));
    EXPECT_EQ(bytes.count("\r\n"), 1 + 2 * 21);
    EXPECT_TRUE(bytes.startsWith("2\r\n\"Eigen B\"\r\n6\r\n"));
    const common::ProfileTable back = LoadProfileTables(platform::Context::instance().programFolder());
    ASSERT_EQ(back.count(OwnProfileSeries), 2);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(back.value(OwnProfileSeries, 1, r).str(), form->ProfileTable.value(OwnProfileSeries, 1, r).str());
        for (int v = 2; v <= 21; ++v)
            EXPECT_EQ(back.number(OwnProfileSeries, v, r), form->ProfileTable.number(OwnProfileSeries, v, r))
                << r << " " << v;
    }
}

// "Halle" CR LF "Süd" pasted into the name of a profile: the file reads
// back whole with "Halle Süd" as its name.
TEST_F(OwnProfileFile, APastedLineEndReadsBackAsABlank)
{
    OwnProfileEditor* e = openEditor();
    ASSERT_NE(e, nullptr);
    e->Command2[0]->click();
    ASSERT_TRUE(common::test::pasteIntoEveryTextBox(e));
    e->Command3->click();
    e->Command1->click();
    settle();

    common::ProfileTable back;
    QString problem;
    ASSERT_TRUE(readOwnProfileSeries(back, OwnProfileSeries, file(kOwnProfileFile), &problem))
        << problem.toStdString();
    ASSERT_EQ(back.count(OwnProfileSeries), 2);
    EXPECT_EQ(back.value(OwnProfileSeries, 1, 1).str(), common::test::pastedAsOneLine());
}

TEST_F(OwnProfileFile, TheLastProfileStays)
{
    OwnProfileEditor* e = openEditor();
    ASSERT_NE(e, nullptr);
    messages.expect(QStringLiteral("gelöscht"), platform::vbYes);
    e->Command2[1]->click();
    ASSERT_EQ(e->Combo1->ListCount(), 1);
    messages.expectExactly(QStringLiteral("Mindestens ein Profil muss in der Liste erhalten bleiben!"),
                           QStringLiteral("Hinweis"));
    e->Command2[1]->click();
    EXPECT_EQ(e->Combo1->ListCount(), 1);
    e->unload();
    settle();
}

// A save that cannot be made says so and keeps the file; the editor still
// refreshes the main window's list and closes, so the program goes on.
TEST_F(OwnProfileFile, FailedWriteKeepsTheFile)
{
    const QString path = file(QStringLiteral("Profildatei.dat"));
    const QByteArray before = readAll(path);
    form->ComboProfile->setListIndex(OwnProfileSeries - 1);
    ASSERT_EQ(form->ComboProfile2->ListCount(), 2);
    OwnProfileEditor* e = openEditor();
    ASSERT_NE(e, nullptr);
    messages.expect(QStringLiteral("gelöscht"), platform::vbYes);
    e->Command2[1]->click();
    ASSERT_EQ(e->Combo1->ListCount(), 1);
    {
        const platform::test::FullDisk full(10);
        messages.expect(QStringLiteral("Die Profildatei konnte nicht gespeichert werden !"));
        e->Command1->click();
        settle();
    }
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(openWindow<OwnProfileEditor>(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    ASSERT_EQ(form->ComboProfile2->ListCount(), 1);
    EXPECT_EQ(form->ComboProfile2->List(0), QStringLiteral("Eigen B"));
}

// The user's close request (close box, Alt+F4) leaves the editor open. A
// close of the window system past "Zurück" only gives the main window back:
// no file is written and its profile list keeps the names it showed, while
// the rows in memory stay changed.
TEST_F(OwnProfileFile, CloseRequestWritesNothingAndLeavesTheList)
{
    const QString path = file(QStringLiteral("Profildatei.dat"));
    const QByteArray before = readAll(path);
    form->ComboProfile->setListIndex(OwnProfileSeries - 1);
    ASSERT_EQ(form->ComboProfile2->Text(), QStringLiteral("Eigen A"));
    OwnProfileEditor* e = openEditor();
    ASSERT_NE(e, nullptr);
    messages.expect(QStringLiteral("gelöscht"), platform::vbYes);
    e->Command2[1]->click();
    ASSERT_EQ(e->Combo1->ListCount(), 1);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(e->windowHandle());
    settle();
    ASSERT_EQ(openWindow<OwnProfileEditor>(), e);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(e->Combo1->ListCount(), 1);
    e->close(); // not the user's close
    settle();
    EXPECT_EQ(openWindow<OwnProfileEditor>(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(readAll(path), before);
    ASSERT_EQ(form->ComboProfile2->ListCount(), 2);
    EXPECT_EQ(form->ComboProfile2->Text(), QStringLiteral("Eigen A"));
    EXPECT_EQ(form->ProfileTable.count(OwnProfileSeries), 1);
    EXPECT_EQ(form->ProfileTable.value(OwnProfileSeries, 1, 1).str(), QStringLiteral("Eigen B"));
}

// The view shows the values of the chosen profile with two decimals, the
// buckling block only for I-shaped profiles.
TEST_F(OwnProfileFile, SectionValueView)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    const struct {
        int series, row;
        bool buckling;
        int sketch;
    } cases[] = {{1, 7, true, 0}, {14, 1, false, 4}, {29, 1, true, 0}, {29, 2, false, 1}, {30, 1, true, 0}};
    for (const auto& c : cases) {
        form->ComboProfile->setListIndex(c.series - 1);
        form->ComboProfile2->setListIndex(c.row - 1);
        form->ComErgEins->click();
        settle();
        auto* v = openWindow<SectionValuesView>();
        ASSERT_NE(v, nullptr) << c.series;
        EXPECT_EQ(v->windowTitle(), QStringLiteral("   Querschnittswerte"));
        EXPECT_FALSE(form->isEnabled());
        EXPECT_EQ(v->Text1[0]->text(), model.ProfileName) << c.series;
        EXPECT_EQ(v->BucklingHeading->isVisibleTo(v), c.buckling) << c.series;
        EXPECT_EQ(v->Text1[14]->isVisibleTo(v), c.buckling) << c.series;
        EXPECT_EQ(v->ShownSketch, c.sketch) << c.series;
        if (c.series == 1) {
            EXPECT_EQ(v->Text1[1]->text(), QStringLiteral("1943,17"));
            EXPECT_EQ(v->Text1[9]->text(), QStringLiteral("4813,93"));
            EXPECT_EQ(v->Text1[13]->text(), QStringLiteral("12988,09"));
        }
        if (c.series == 14) {
            EXPECT_EQ(v->Text1[9]->text(), QStringLiteral("0,00"));
        }
        v->Command1->click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

// Enter moves on from a button but stays in the designation box.
TEST_F(OwnProfileFile, EnterMovesOnOutsideTheFields)
{
    OwnProfileEditor* e = openEditor();
    ASSERT_NE(e, nullptr);
    e->activateWindow();
    e->Command2[2]->click(); // the fields open for a new profile
    e->Textbox1->setFocus();
    settle();
    platform::test::pressEnter(e->Textbox1);
    EXPECT_TRUE(e->Textbox1->hasFocus());
    e->Command2[0]->setFocus();
    settle();
    platform::test::pressEnter(e->Command2[0]);
    EXPECT_FALSE(e->Command2[0]->hasFocus());
    e->unload();
    settle();
}

// α* only for an own profile of kind I, also when the row changes within
// the own profiles.
TEST_F(OwnProfileFile, AlphaPlOnlyForOwnIProfiles)
{
    form->ComboProfile->setListIndex(OwnProfileSeries - 1);
    form->ComboProfile2->setListIndex(0);
    ASSERT_EQ(model.Section.ProfileKind, 1);
    EXPECT_TRUE(form->Check4->isEnabled());
    form->Check4->setValue(1);
    form->ComboProfile2->setListIndex(1);
    EXPECT_EQ(model.Section.ProfileKind, 6);
    EXPECT_EQ(form->Check4->Value(), 0);
    EXPECT_FALSE(form->Check4->isEnabled());
    EXPECT_EQ(model.ApplyAlphaPlStar, 0);
    form->ComboProfile2->setListIndex(0);
    EXPECT_TRUE(form->Check4->isEnabled());
    EXPECT_EQ(form->Check4->Value(), 0);
}

// The profile table's options test the kind's cell against 1: a kind of 1
// keeps the user's α* tick, one of 1,4 clears it (the box stays enabled,
// since the section takes the kind as 1) and α* goes unused.
TEST_F(OwnProfilesOfKindOneAndAFraction, AlphaPlTickKeptForKindOneOnly)
{
    form->ComboProfile->setListIndex(OwnProfileSeries - 1);
    const struct {
        int row;
        int tick, alphaPl;
    } cases[] = {{0, 1, -1}, {1, 0, 0}};
    for (const auto& c : cases) {
        form->ComboProfile2->setListIndex(c.row);
        ASSERT_TRUE(form->Check4->isEnabled()) << c.row;
        form->Check4->setValue(1);
        form->ProfilTabelle();
        EXPECT_EQ(form->Check4->Value(), c.tick) << c.row;
        EXPECT_TRUE(form->Check4->isEnabled()) << c.row;
        EXPECT_EQ(model.ApplyAlphaPlStar, c.alphaPl) << c.row;
    }
}

// A profile of negative area leaves the rest of the list to open; chosen,
// its design is said to be impossible and its area lifts nothing. 5 m
// span, g 2 and q 3 kN/m, self weight of 30 cm²: 30 / 10000 · 78.5 =
// 0.2355 kN/m, G = (2 + 0.2355) · 5 / 2 = 5.589 kN a support, Md = (1.35 ·
// 2.2355 + 1.5 · 3) · 5² / 8 = 23.494 kNm; with no self weight G = 5.000 kN.
TEST_F(OwnProfileOfNegativeArea, OnlyThatProfileCannotBeDesigned)
{
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
    form->ComboProfile->setListIndex(OwnProfileSeries - 1);
    ASSERT_EQ(form->ComboProfile2->ListCount(), 3);
    EXPECT_EQ(form->ComboProfile2->List(1), QStringLiteral("Minus"));
    form->Textbox3[0]->setValue(2);
    form->Textbox3_LostFocus(0);
    form->Textbox3[1]->setValue(3);
    form->Textbox3_LostFocus(1);
    const struct {
        int row;
        bool possible;
        double support;
    } cases[] = {{0, true, 5.589}, {1, false, 5.0}, {2, true, 5.589}, {0, true, 5.589}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.row);
        form->ComboProfile2->setListIndex(k.row);
        EXPECT_EQ(model.Design.DesignPossible, k.possible);
        EXPECT_NEAR(model.Results.SupportForceParts(1, 1), k.support, 0.0005);
        EXPECT_NEAR(model.Results.SupportForceParts(2, 1), k.support, 0.0005);
        if (k.possible) {
            EXPECT_NEAR(model.Results.MaxAbsDesignMoment, 23.494, 0.0005);
        }
        platform::RecordingCanvas c;
        drawSteelGraphic(9, c, model);
        EXPECT_EQ(c.findText(QString::fromUtf8(CheckNotPossibleText)) != nullptr, !k.possible);
    }
}

// A profile taken over in an editor closed without "Zurück" is written by
// the next editor's "Zurück", though that one changes nothing: the list in
// memory holds it.
TEST_F(RefusedOwnProfileFile, AListChangedInAnEarlierEditorIsWrittenLater)
{
    const QString path = file(kOwnProfileFile);
    const QByteArray damaged = ownProfiles();
    OwnProfileEditor* e = openEditor();
    ASSERT_NE(e, nullptr);
    e->Command2[0]->click(); // "Profil bearbeiten"
    e->Textbox1->setText(QStringLiteral("Neu"));
    e->Option1[0]->setValue(true);
    e->Textbox2[0]->setValue(40);
    e->Command3->click(); // "Übernehmen"
    e->close();
    settle();
    ASSERT_EQ(readAll(path), damaged);
    e = openEditor();
    ASSERT_NE(e, nullptr);
    e->Command1->click(); // "Zurück"
    settle();
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith("1\r\n\"Neu\"\r\n1\r\n40\r\n")) << bytes.left(40).constData();
}

// A refused file stays as it is when the editor closes with the list
// unchanged; once the user has taken a profile over, "Zurück" writes his
// list, and after that it writes as usual.
TEST_F(RefusedOwnProfileFile, ZurueckKeepsTheFileUntilTheListIsChanged)
{
    EXPECT_EQ(messages.pending(), 0);
    const QString path = file(kOwnProfileFile);
    const QByteArray damaged = ownProfiles();
    ASSERT_EQ(readAll(path), damaged);
    ASSERT_EQ(form->ProfileTable.count(OwnProfileSeries), 1);
    const struct {
        const char* what;
        bool takeOver;
        bool written;
    } cases[] = {{"unchanged", false, false}, {"taken over", true, true}, {"unchanged after a write", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnProfileEditor* e = openEditor();
        ASSERT_NE(e, nullptr);
        if (c.takeOver) {
            e->Command2[0]->click(); // "Profil bearbeiten"
            e->Textbox1->setText(QStringLiteral("Neu"));
            e->Option1[0]->setValue(true);
            e->Textbox2[0]->setValue(40);
            e->Command3->click(); // "Übernehmen"
        }
        e->Command1->click(); // "Zurück"
        settle();
        const QByteArray bytes = readAll(path);
        if (c.written) {
            EXPECT_TRUE(bytes.startsWith("1\r\n\"Neu\"\r\n1\r\n40\r\n")) << bytes.left(40).constData();
        } else {
            EXPECT_EQ(bytes, damaged);
        }
    }
}
