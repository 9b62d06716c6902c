/*
 * Drives the footing's dialogs through their widgets and checks what reaches the model, at which
 * moment, and which windows are enabled meanwhile. DialogTest and the fixtures built on it open a
 * dialog from the main window, edit its boxes or tables, close it and read state.model. Message
 * boxes are announced beforehand through the scripted messages, and settle() lets pending events
 * run so that closed windows are gone. The last tests set the saved flag to 1 before an edit and
 * expect 0 afterwards, then let the New command ask its question and cancel it.
 */
#include "ui_test_support.h"

#include "programs/padfooting/app/info_windows.h"
#include "programs/padfooting/app/load_dialogs.h"
#include "programs/padfooting/app/socket_dialog.h"
#include "programs/padfooting/graphics/check_windows.h"
#include "programs/padfooting/graphics/load_graphics.h"

#include "platform/ui/picture_box.h"

#include "common/ui/info_graphic_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/window_shrink.h"
#include "platform/testing/ui_input.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QDateTime>
#include <QEvent>
#include <QLineEdit>
#include <QValidator>
#include <QFile>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>


#include <cstring>
#include <functional>
#include <utility>

using namespace padfooting;
using namespace padfooting::test;
using common::Cell;

namespace {

const QString kZeroQuestion = QStringLiteral("Lastwerte wirklich auf Null setzen ?");

// The helpers start from the main window, as a user would, so the window is disabled while a
// dialog they opened is up. The model stays reachable through state, which lets a test read it
// before and after a dialog closes.
class DialogTest : public MainWindowTest {
protected:
    // Design collectives on the load page.
    void designMode() { form->Option2[0]->setValue(true); }

    Form9* openLoads()
    {
        // The click returns while the dialog is still open, so a test can go on working with it.
        form->ComLasten->click();
        return form->loadsDialog();
    }

    // The import dialog of the loads, and the Infografik opened over it.
    std::pair<Form10*, common::InfoGraphicDialog*> openImportInfoGraphic()
    {
        Form9* loads = openLoads();
        loads->Command2->click();
        Form10* d = loads->importDialog();
        d->Command1->click();
        // The Infografik is looked up by its type and is null when it did not open; the import
        // dialog comes from the load dialog that owns the button.
        return {d, openWindow<common::InfoGraphicDialog>()};
    }

    // Values of collective k as N, Hx, Hy, Mx, My, q, gamma, h, stability, share.
    std::array<double, 10> collective(int k) const
    {
        // Gathers one collective from the model's separate arrays into a row, so that whole
        // collectives can be compared by index. Collectives count from 1.
        const Model& m = state.model;
        return {m.CollectiveN[k], m.CollectiveHx[k], m.CollectiveHy[k], m.CollectiveMx[k], m.CollectiveMy[k],
                m.CollectiveSurcharge[k], m.CollectiveSoilUnitWeight[k], m.CollectiveSoilHeight[k],
                m.CollectiveStabilityFactor[k], m.CollectivePermanentShare[k]};
    }
};

} // namespace

// --- collectives ---------------------------------------------------------------

TEST_F(DialogTest, BrowsingStoresWhatWasTypedAndStopsAtTheEnds)
{
    designMode();
    // Box 2 holds N. The value is left in the box on purpose: moving on to the next collective has
    // to store it in collective 1 before the boxes are refilled.
    form->Textbox5[2]->setValue(111);
    form->ComLF[1]->click();
    EXPECT_EQ(state.model.CollectiveN[1], 111);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Lastkollektiv Nummer 2"));
    EXPECT_EQ(form->Textbox5[2]->value(), 0);
    EXPECT_TRUE(form->ComLF[0]->isEnabled());
    // Twelve clicks from collective 2 would lead to 14. The button is disabled on reaching 10, and
    // a click on a disabled button does nothing.
    for (int i = 0; i < 12; ++i)
        form->ComLF[1]->click();
    EXPECT_EQ(state.model.ActiveCollective, 10);
    EXPECT_FALSE(form->ComLF[1]->isEnabled());
    for (int i = 0; i < 12; ++i)
        form->ComLF[0]->click();
    EXPECT_EQ(state.model.ActiveCollective, 1);
    EXPECT_FALSE(form->ComLF[0]->isEnabled());
    // Collective 1 shows its 111 again, so moving through the others neither lost it nor overwrote
    // it.
    EXPECT_EQ(form->Textbox5[2]->value(), 111);
    // 0 means there are unsaved changes; the typed value has to count as one.
    EXPECT_EQ(form->DataSaved(), 0);
}

namespace {

struct CollectiveCase {
    const char* name;
    // Performs the action under test. It also gets the scripted messages, because a question has
    // to be announced before the click that raises it.
    std::function<void(Form1&, platform::test::ScriptedMessages&)> act;
    // Expected collectives 1, 2 and 3 afterwards.
    std::array<std::array<double, 10>, 3> expected;
    // The collective the window should stand on afterwards. Copying leaves it at 3, while zeroing
    // them all goes back to 1.
    int active;
};

class Collectives : public DialogTest, public ::testing::WithParamInterface<CollectiveCase> {};

// Collectives 1..3 hold distinct values before each case.
void fillThree(Form1& f)
{
    // Collectives 1 and 2 are stored by the click that moves on. No click follows the third, so
    // its boxes are taken over by the Zuordnen() at the end.
    for (int k = 1; k <= 3; ++k) {
        for (int i = 0; i < 5; ++i)
            f.Textbox5[std::size_t(i)]->setValue(10 * k + i);
        for (int i = 0; i < 3; ++i)
            f.Textbox6[std::size_t(i)]->setValue(k + i);
        // The same in all three collectives, but different from the 0.7 and 0.6 that zeroing
        // leaves, so a reset of these two values is visible.
        f.Textbox7[2]->setValue(0.5);
        f.Textbox7[3]->setValue(0.25);
        if (k < 3)
            f.ComLF[1]->click();
    }
    f.Zuordnen(); // collective 3 stays active
}

} // namespace

TEST_P(Collectives, ChangeOnlyWhatTheyShould)
{
    designMode();
    fillThree(*form);
    // An ASSERT inside act leaves only that lambda. The comparisons below still run and then
    // report the collectives as they were left.
    GetParam().act(*form, messages);
    settle();
    // All three collectives are compared after each action, so a change to one that should have
    // been left alone fails too.
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(collective(k)[std::size_t(i)], GetParam().expected[std::size_t(k - 1)][std::size_t(i)], 1e-6)
                << "collective " << k << " value " << i;
    EXPECT_EQ(state.model.ActiveCollective, GetParam().active);
}

// Textbox5 order is Hy, Hx, N, Mx, My: collective k holds N 10k+2, Hx 10k+1,
// Hy 10k, Mx 10k+3, My 10k+4, q k, gamma k+1, h k+2, 0.5, 0.25.
#define COLLECTIVE(k) std::array<double, 10>{10 * k + 2, 10 * k + 1, 10 * k, 10 * k + 3, 10 * k + 4, k, k + 1, k + 2, 0.5, 0.25}
// Zeroing does not clear everything: the stability factor goes back to 0.7 and the permanent share
// to 0.6.
#define ZERO std::array<double, 10>{0, 0, 0, 0, 0, 0, 0, 0, 0.7, 0.6}
INSTANTIATE_TEST_SUITE_P(
    Cases, Collectives,
    ::testing::Values(
        CollectiveCase{"zeroActive",
                       [](Form1& f, platform::test::ScriptedMessages& m) {
                           // The answer must be queued first, since the click shows the question
                           // and waits for it.
                           m.expect(kZeroQuestion, platform::vbYes);
                           f.ComDel[0]->click();
                       },
                       {COLLECTIVE(1), COLLECTIVE(2), ZERO},
                       3},
        CollectiveCase{"zeroActiveRefused",
                       [](Form1& f, platform::test::ScriptedMessages& m) {
                           // Answering no has to leave the active collective as it was, including
                           // the values shown in the boxes.
                           m.expect(kZeroQuestion, platform::vbNo);
                           f.ComDel[0]->click();
                       },
                       {COLLECTIVE(1), COLLECTIVE(2), COLLECTIVE(3)},
                       3},
        CollectiveCase{"zeroAll",
                       [](Form1& f, platform::test::ScriptedMessages& m) {
                           // One question covers all the collectives; a second one would find no
                           // answer queued.
                           m.expect(kZeroQuestion, platform::vbYes);
                           f.ComDel[1]->click();
                       },
                       {ZERO, ZERO, ZERO},
                       1},
        CollectiveCase{"copyThreeIntoOne",
                       [](Form1& f, platform::test::ScriptedMessages&) {
                           f.ComKopier->click();
                           auto* d = openWindow<Form4>();
                           ASSERT_NE(d, nullptr);
                           EXPECT_FALSE(f.isEnabled());
                           // The box takes the number of the target. The source is the active
                           // collective, here 3, so collective 1 ends up with 32, 31, 30 and so
                           // on.
                           d->Textbox1->setValue(1);
                           d->Command1->click();
                           EXPECT_TRUE(f.isEnabled());
                       },
                       {COLLECTIVE(3), COLLECTIVE(2), COLLECTIVE(3)},
                       3},
        CollectiveCase{"copyCancelled",
                       [](Form1& f, platform::test::ScriptedMessages&) {
                           f.ComKopier->click();
                           auto* d = openWindow<Form4>();
                           ASSERT_NE(d, nullptr);
                           // A valid target is entered before cancelling, so an unchanged
                           // collective 2 shows that it was the button that prevented the copy.
                           d->Textbox1->setValue(2);
                           d->Command2->click();
                       },
                       {COLLECTIVE(1), COLLECTIVE(2), COLLECTIVE(3)},
                       3}),
    [](const ::testing::TestParamInfo<CollectiveCase>& i) { return std::string(i.param.name); });
#undef COLLECTIVE
#undef ZERO

// Both buttons close the copy dialog by shrinking it: from its window height
// 600 twips less at each step while any height is left, and from its width
// of 4500 twips 1000 less at each step (3500, 2500, ...).
TEST_F(DialogTest, CopyDialogShrinksAsItCloses)
{
    designMode();
    // Command1 carries out the copy and Command2 cancels. Both ways out have to shrink the window
    // and enable the main window again.
    for (int button = 1; button <= 2; ++button) {
        form->ComKopier->click();
        auto* d = openWindow<Form4>();
        ASSERT_NE(d, nullptr);
        QPointer<Form4> guard(d);
        (button == 1 ? d->Command1 : d->Command2)->click();
        // The steps have to be read here, while the dialog still exists; after settle() the
        // pointer is no longer valid.
        const std::vector<std::pair<int, int>> steps = platform::lastShrinkSteps(*d);
        // With fewer than two steps the loop below would compare nothing, and front() and back()
        // need at least one.
        ASSERT_GE(steps.size(), 2u) << button;
        EXPECT_EQ(steps.front().second, 3500) << button;
        for (std::size_t i = 1; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i - 1].first - steps[i].first, 600) << button;
            // The width runs 3500, 2500, 1500, 500 and then stays at 0, while the height may still
            // have steps to go.
            EXPECT_EQ(steps[i].second, std::max(0, 3500 - 1000 * int(i))) << button;
        }
        EXPECT_GT(steps.back().first, 0) << button;
        // A last height between 1 and 600 means that one more step would have left nothing, so the
        // shrinking stopped neither too early nor too late.
        EXPECT_LE(steps.back().first, 600) << button;
        EXPECT_TRUE(form->isEnabled());
        settle();
        EXPECT_TRUE(guard.isNull()) << button;
    }
}

TEST_F(DialogTest, SwitchingModesEmptiesTheForcesOfEveryCollective)
{
    designMode();
    fillThree(*form);
    // Both directions of the switch are exercised, because the forces are emptied on the way back
    // to design collectives.
    form->Option2[1]->setValue(true); // characteristic loads: collective 1 active
    EXPECT_EQ(state.model.ActiveCollective, 1);
    EXPECT_FALSE(form->ComLasten->isHidden());
    form->Option2[0]->setValue(true);
    // The forces on the screen (collective 3's) go into collective 1; the
    // others have none; soil values stay.
    EXPECT_EQ(state.model.CollectiveN[1], 32);
    EXPECT_EQ(state.model.CollectiveN[2], 0);
    EXPECT_EQ(state.model.CollectiveMy[3], 0);
    // fillThree gave collective 2 a soil height of k + 2 = 4, and as a soil value it must stay.
    EXPECT_EQ(state.model.CollectiveSoilHeight[2], 4);
    EXPECT_EQ(state.model.PointLoadCount, 0);
    EXPECT_FALSE(form->Textbox5[2]->isHidden());
}

// --- characteristic loads and the column import ------------------------------------

TEST_F(DialogTest, CharacteristicLoadsReachTheModelOnClosing)
{
    Form9* d = openLoads();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_FALSE(d->Textbox1[35]->inputenabled()); // no socket: no impact
    // boxIndex takes the load kind, counted from 1, and the position of the value within the kind,
    // counted from 0: 0 is N and 3 is Mx.
    d->Textbox1[std::size_t(Form9::boxIndex(4, 0))]->setValue(120); // Q, N
    d->Textbox1[std::size_t(Form9::boxIndex(7, 3))]->setValue(-8);  // wind -y, Mx
    d->Check12->setValue(1);
    // The entry still stands in the dialog alone. Storing happens with the button that ends it, so
    // the model keeps 0 until then.
    EXPECT_EQ(state.model.CharLoadN[4], 0);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(state.model.CharLoadN[4], 120);
    EXPECT_EQ(state.model.CharLoadMx[7], -8);
    EXPECT_TRUE(state.model.SnowAccidental);
    EXPECT_TRUE(form->isEnabled());
}

// The load boxes take an entry of any length; only their range binds.
TEST_F(DialogTest, CharacteristicLoadBoxesTakeLongEntries)
{
    Form9* d = openLoads();
    // A sample from the start, the middle and the end of the boxes, since the test is about their
    // common behaviour.
    for (const int i : {0, 4, 19, 35, 38}) {
        QLineEdit* f = d->Textbox1[std::size_t(i)]->field();
        SCOPED_TRACE(i);
        f->setText(QString());
        f->setModified(true);
        QString entry = QStringLiteral("-12345.6789012");
        int pos = int(entry.size());
        // A box without a validator passes, and so does an intermediate state: QLineEdit rejects
        // typed characters only when the validator answers Invalid.
        EXPECT_TRUE(!f->validator() || f->validator()->validate(entry, pos) != QValidator::Invalid);
    }
}

TEST_F(DialogTest, ZeroingAllLoadsStoresAtOnceButTheSnowOptionOnClosing)
{
    state.model.CharLoadN[1] = 400;
    state.model.SnowAccidental = true;
    Form9* d = openLoads();
    d->Command1->click();
    // The zeros are written to the model straight from the button, with the dialog still open,
    // unlike values typed into the boxes.
    EXPECT_EQ(state.model.CharLoadN[1], 0);
    EXPECT_TRUE(state.model.SnowAccidental);
    d->ComEnde->click();
    // The cleared tick of the snow option takes the normal way and arrives with the closing.
    EXPECT_FALSE(state.model.SnowAccidental);
}

namespace {

// A steelcolumn load-transfer file: header, then G, W, S, Q with N, Hy, Hz, My, Mz.
QByteArray columnFile(const char* snow, bool withTail = false)
{
    // The flag goes in unquoted and as given, so that a case can try the spellings #TRUE#, -1 and
    // 0.
    QByteArray b = "\"S1\",\"Stütze\"," + QByteArray(snow) + "\r\n";
    // The twenty numbers differ from one another, so a value taken from the wrong place cannot
    // look right by chance.
    const double values[4][5] = {{100, 1, 2, 3, 4}, {10, 5, 6, 7, 8}, {50, 9, 11, 12, 13}, {80, 14, 15, 16, 17}};
    for (const auto& a : values)
        for (double v : a)
            b += QByteArray::number(v) + "\r\n";
    if (withTail)
        b += "0\r\n21\r\n22\r\n23\r\n24\r\n";
    return b;
}

// What an older column version saved behind the twenty values: a stamp of
// its data file.
const QByteArray kOlderStampLine = "211106232532992\r\n";

// Describes one import: the bytes of the column file, the settings that steer the mapping and the
// nine load kinds it must produce.
struct ImportCase {
    const char* name;
    QByteArray file;
    bool alternating;
    // Impact loads are taken only when the footing has a socket, so the case with a tail needs 2.
    int socketKind;
    // Expected kinds 1..9 as N, Hx, Hy, Mx, My; snow option after closing.
    std::array<std::array<double, 5>, 9> kinds;
    bool snow;
};

class Import : public DialogTest, public ::testing::WithParamInterface<ImportCase> {};

// Worked by hand from the table: Hx = Hz, Hy = Hy, Mx = Mz, My = -My of the
// column; snow from action 3, wind from action 2.
const std::array<double, 5> kG = {100, 2, 1, 4, -3};
const std::array<double, 5> kS = {50, 11, 9, 13, -12};
const std::array<double, 5> kQ = {80, 15, 14, 17, -16};
// The wind row 10, 5, 6, 7, 8 is split by direction. This half takes Hz 6 and My 7 with its sign
// turned, the other one Hy 5 and Mz 8, and both carry the full N of 10.
const std::array<double, 5> kWx = {10, 6, 0, 0, -7};
const std::array<double, 5> kWy = {10, 0, 5, 8, 0};
const std::array<double, 5> kNone = {0, 0, 0, 0, 0};

} // namespace

TEST_P(Import, MapsTheColumnOntoTheFooting)
{
    const ImportCase& c = GetParam();
    // Set before the load dialog opens, because the socket decides whether the impact kinds may be
    // filled.
    state.model.SocketKind = std::int16_t(c.socketKind);
    writeAll(file(QStringLiteral("S1.abc")), c.file);
    Form9* loads = openLoads();
    loads->Command2->click();
    Form10* d = loads->importDialog();
    ASSERT_NE(d, nullptr);
    // The import dialog takes the place of the load dialog on the screen, which comes back when
    // the import is closed.
    EXPECT_FALSE(loads->isVisible());
    // The three lists stand in one frame with the caption.
    for (QWidget* list : std::initializer_list<QWidget*>{d->Drive1, d->Dir1, d->File1}) {
        auto* frame = qobject_cast<QGroupBox*>(list->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QStringLiteral("Stützenposition auswählen (Dateien mit Extension *.abc)"));
    }
    d->setFolder(platform::test::testProgramFolder());
    // The only file in the test's folder that fits the extension is the one just written, so row 0
    // is known to be S1.abc.
    ASSERT_EQ(d->File1->count(), 1);
    d->File1_Click(0);
    d->Check1->setValue(c.alternating ? 1 : 0);
    d->Com1_Click();
    // The flag is set by the read itself; the loads still have to pass through the load dialog.
    EXPECT_TRUE(state.model.ColumnLoadsRead);
    d->ComEnde->click();
    settle();
    EXPECT_TRUE(loads->isVisible());
    // The import leaves its values in the boxes of the load dialog, and closing that dialog brings
    // them into the model. Reading the model any earlier would miss them.
    loads->ComEnde->click();
    settle();
    const Model& m = state.model;
    for (int k = 1; k <= 9; ++k) {
        const double got[5] = {m.CharLoadN[k], m.CharLoadHx[k], m.CharLoadHy[k], m.CharLoadMx[k], m.CharLoadMy[k]};
        for (int i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(got[i], c.kinds[std::size_t(k - 1)][std::size_t(i)]) << "kind " << k << " value " << i;
    }
    EXPECT_EQ(m.SnowAccidental, c.snow);
    EXPECT_EQ(m.ColumnPositionNumber.str(), QStringLiteral("S1"));
    // Only the end is compared, since the path in front of it depends on the folder the test runs
    // in.
    EXPECT_TRUE(m.ColumnLoadFile.endsWith(QStringLiteral("S1.abc")));
}

// The rows list kinds 1 to 9. Kinds 5 and 7 are the opposite wind directions, filled only with
// alternating wind: horizontal forces and moments change sign while N stays 10. Kinds 8 and 9 are
// the impact loads and stay zero without a tail or without a socket.
INSTANTIATE_TEST_SUITE_P(
    Cases, Import,
    ::testing::Values(
        ImportCase{"steelcolumnFile", columnFile("#TRUE#"), false, 1,
                   {kG, kS, kWx, kQ, kNone, kWy, kNone, kNone, kNone}, true},
        ImportCase{"alternatingWind", columnFile("0"), true, 1,
                   {kG, kS, kWx, kQ, {10, -6, 0, 0, 7}, kWy, {10, 0, -5, -8, 0}, kNone, kNone}, false},
        // With a socket the tail's impact: x from action 6 (Hz 22, My 24), y from action 5 (Hy 21, Mz 23).
        ImportCase{"impactTail", columnFile("-1", true), false, 2,
                   {kG, kS, kWx, kQ, kNone, kWy, kNone, {0, 22, 0, 0, -24}, {0, 0, 21, 23, 0}}, true},
        // An older column's stamp in line 22 is the value not used: no impact load.
        ImportCase{"olderFileWithStamp", columnFile("0") + kOlderStampLine, false, 2,
                   {kG, kS, kWx, kQ, kNone, kWy, kNone, kNone, kNone}, false}),
    [](const ::testing::TestParamInfo<ImportCase>& i) { return std::string(i.param.name); });

TEST_F(DialogTest, IncompleteColumnFileIsRefused)
{
    QByteArray shortFile = columnFile("0");
    // Cutting at the 80 removes the whole last row of five values. What remains is the header and
    // three rows, 1 + 3 * 5 = 16 lines, the number the message has to give.
    shortFile.truncate(shortFile.indexOf("80\r\n"));
    writeAll(file(QStringLiteral("kurz.abc")), shortFile);
    state.model.CharLoadN[1] = 400;
    Form9* loads = openLoads();
    loads->Command2->click();
    Form10* d = loads->importDialog();
    d->setFolder(platform::test::testProgramFolder());
    d->File1_Click(0);
    messages.expectExactly(QStringLiteral("Lasten konnten nicht eingelesen werden (Datei unvollständig)!\n")
                               + file(QStringLiteral("kurz.abc"))
                               + QStringLiteral("\nDie Datei endet nach Zeile 16, es fehlen weitere Werte."),
                           QStringLiteral("Fehler beim Einlesen"));
    // An incomplete file must not be taken in part: the flag stays off even though three complete
    // rows were there to read.
    d->Com1_Click();
    EXPECT_FALSE(state.model.ColumnLoadsRead);
    EXPECT_FALSE(d->Check3->isVisibleTo(d));
    // Closing the import after a failed read asks first, and the answer yes lets the test get back
    // to the load dialog.
    messages.expect(QStringLiteral("Es wurden keine Lasten geladen, trotzdem beenden?"), platform::vbYes);
    d->ComEnde->click();
    settle();
    loads->ComEnde->click();
    // The 400 from before the import passes through the dialogs untouched.
    EXPECT_EQ(state.model.CharLoadN[1], 400);
}

// A column file with one changed byte that leaves a line holding no value
// of its record is refused: the import names its line and the reason, the
// refresh when the footing opens says the loads were not refreshed. The
// footing keeps its loads either way.
TEST_F(DialogTest, DamagedColumnFileIsRefusedWithItsLineAndTheLoadsStay)
{
    common::LoadTransfer t;
    t.PositionNumber = Cell(QStringLiteral("S1"));
    t.PositionText = QStringLiteral("Stütze");
    t.foot[1] = {100, 1.5, 2.5, 3.5, 4.5};
    t.foot[2][common::LoadTransfer::N] = 200;
    const QByteArray good = common::loadTransferBytes(t) + kOlderStampLine;
    // Makes a damaged copy and leaves the good bytes as they are, so the cases do not build on
    // each other.
    const auto changed = [&](const char* from, const char* to) {
        QByteArray b = good;
        const qsizetype at = b.indexOf(from);
        // A pattern that is not found would leave the file undamaged; this check tells that apart
        // from a fault in the reading.
        EXPECT_GE(at, 0) << from;
        return b.replace(at, qsizetype(std::strlen(from)), to);
    };
    const struct {
        QByteArray file;
        QString problem;
    } cases[] = {
        {changed("\n200\r\n", "\n2D2\r\n"), QStringLiteral("Zeile 7: „2D2“ ist keine Zahl.")},
        {changed("\n3.5\r\n", "\n3.5 \r\n"), QStringLiteral("Zeile 5: „3.5 “ ist keine Zahl.")},
        {changed("\"S1\",", "\"S1\""),
         QStringLiteral("Zeile 1: hinter dem Text „S1“ folgen weitere Zeichen statt eines Kommas oder des Zeilenendes.")},
    };
    const QString column = file(QStringLiteral("S1.abc"));
    // The same file name is written again in each round, and the loads are set afresh, so a round
    // cannot pass on what the previous one left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem.toStdString());
        writeAll(column, c.file);
        state.model.CharLoadN[1] = 400;
        state.model.CharLoadHx[1] = 7;
        Form9* loads = openLoads();
        loads->Command2->click();
        Form10* d = loads->importDialog();
        ASSERT_NE(d, nullptr);
        d->setFolder(platform::test::testProgramFolder());
        d->File1_Click(0);
        messages.expectExactly(QStringLiteral("Lasten konnten nicht eingelesen werden (Datei beschädigt)!\n") + column
                                   + QLatin1Char('\n') + c.problem,
                               QStringLiteral("Fehler beim Einlesen"));
        d->Com1_Click();
        // The refusal must also leave the link off, otherwise a later opening of the footing would
        // try to refresh from this file.
        EXPECT_FALSE(state.model.ColumnLoadsRead);
        messages.expect(QStringLiteral("Es wurden keine Lasten geladen, trotzdem beenden?"), platform::vbYes);
        d->ComEnde->click();
        settle();
        loads->ComEnde->click();
        settle();
        EXPECT_EQ(state.model.CharLoadN[1], 400);
        EXPECT_EQ(state.model.CharLoadHx[1], 7);
        // Nothing may be left in the queue: a message that was announced but never shown would
        // mean the damage went unnoticed.
        EXPECT_EQ(messages.pending(), 0);
    }
    // A footing linked to the column file refreshes nothing from it.
    const QString footing = file(QStringLiteral("F1.pd2"));
    // The footing is saved while the column file is intact. The damage comes afterwards, so it is
    // the refresh on opening that meets it.
    writeAll(column, good);
    state.model.ColumnLoadsRead = true;
    state.model.AutoRefreshColumnLoads = true;
    state.model.ColumnLoadFile = column;
    state.model.CharLoadN[1] = 400;
    state.suite.project.CurrentFileName = Cell(footing);
    form->saveFile();
    writeAll(column, cases[0].file);
    messages.expectExactly(QStringLiteral("Lasten aus Stütze konnten nicht aktualisiert werden (Datei nicht gefunden), "
                                          "alte Lasten werden angesetzt!"),
                           QStringLiteral("Fehler beim Laden der Lasten aus Stütze"));
    // Opening reads the saved 400 first and then tries the refresh, which must leave that value
    // standing.
    form->openDataFile(footing);
    EXPECT_EQ(state.model.CharLoadN[1], 400);
    EXPECT_EQ(messages.pending(), 0);
}

// A column's load-transfer file is taken whatever data file of its name
// stands beside it, older or newer, and whatever stamp an older version
// left in it: on import and on the refresh when the footing opens.
TEST_F(DialogTest, ColumnFileIsTakenWhateverDataFileStandsBesideIt)
{
    const QString transfer = file(QStringLiteral("S1.abc"));
    const QString footing = file(QStringLiteral("F1.pd2"));
    const auto write = [](const QString& path, const QByteArray& bytes, int ageSeconds) {
        writeAll(path, bytes);
        // setFileTime needs an open file, and Append opens it without cutting off the bytes just
        // written.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    };
    const struct {
        const char* what;
        const char* data;
        QByteArray tail;
        // Ages in seconds. 60 and 0 make the transfer file a minute older than the data file, 0
        // and 60 the reverse; a minute is well beyond the resolution of file times.
        int transferAge, dataAge;
    } cases[] = {{"data file newer", "S1.cst", QByteArray(), 60, 0},
                 {"older version's file, data file newer", "S1.ps3", kOlderStampLine, 60, 0},
                 {"older version's file beside another position's data file", "S1.cst", kOlderStampLine, 0, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both possible data files are removed, so that only the one named by the case stands
        // beside the transfer file.
        QFile::remove(file(QStringLiteral("S1.cst")));
        QFile::remove(file(QStringLiteral("S1.ps3")));
        write(transfer, columnFile("0") + c.tail, c.transferAge);
        // The content belongs to a position S7, so it does not even match the S1 of the transfer
        // file. The import has to ignore that as well.
        write(file(QLatin1String(c.data)), "\"S7\",3.5\r\n", c.dataAge);
        // Put back to false, because the previous round set it and the check after the read would
        // otherwise prove nothing.
        state.model.ColumnLoadsRead = false;
        state.model.AutoRefreshColumnLoads = true;
        state.model.CharLoadN[1] = 400;
        Form9* loads = openLoads();
        loads->Command2->click();
        Form10* d = loads->importDialog();
        ASSERT_NE(d, nullptr);
        d->setFolder(platform::test::testProgramFolder());
        d->File1_Click(0);
        d->Com1_Click();
        // No question or warning is expected during the read, so none is announced.
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_TRUE(state.model.ColumnLoadsRead);
        d->ComEnde->click();
        settle();
        loads->ComEnde->click();
        settle();
        EXPECT_EQ(state.model.CharLoadN[1], 100);
        // Saved with other loads, the footing takes the column's again on opening.
        state.model.CharLoadN[1] = 400;
        // The footing is saved with 400 in place of the imported 100. Getting 100 after the
        // opening therefore shows that the refresh really ran.
        state.suite.project.CurrentFileName = Cell(footing);
        form->saveFile();
        messages.expectExactly(QStringLiteral("Lasten aus Stütze Position S1 wurden aktualisiert!"),
                               QStringLiteral("Laden der Lasten aus Stütze"));
        form->openDataFile(footing);
        EXPECT_EQ(state.model.CharLoadN[1], 100);
        EXPECT_EQ(messages.pending(), 0);
    }
}

TEST_F(DialogTest, ImportWithoutAChosenFileSaysSo)
{
    Form9* loads = openLoads();
    loads->Command2->click();
    Form10* d = loads->importDialog();
    state.model.ColumnLoadFile.clear();
    // expect() is given only a part of the message here, while expectExactly() is used where the
    // complete text and the title matter.
    messages.expect(QStringLiteral("da keine passende Datei ausgewählt wurde!"));
    d->Com1_Click();
    EXPECT_FALSE(state.model.ColumnLoadsRead);
    // Answering no must keep the import dialog open, so the user can still choose a file.
    messages.expect(QStringLiteral("trotzdem beenden?"), platform::vbNo);
    d->ComEnde->click();
    EXPECT_TRUE(d->isVisible());
}

// A read takes the column's position number at once; a later refused read
// and closing without loads keep it, with the loads as they were.
TEST_F(DialogTest, ReadTakesThePositionNumberEvenWhenTheLoadsStay)
{
    writeAll(file(QStringLiteral("S1.abc")), columnFile("0"));
    // A number that differs from the S1 in the file, so it is visible which of the two is kept.
    state.model.ColumnPositionNumber = common::Cell(QStringLiteral("7"));
    state.model.CharLoadN[1] = 400;
    Form9* loads = openLoads();
    loads->Command2->click();
    Form10* d = loads->importDialog();
    d->setFolder(platform::test::testProgramFolder());
    d->File1_Click(0);
    d->Com1_Click();
    ASSERT_TRUE(state.model.ColumnLoadsRead);
    // With the file name gone the second read has nothing to read and is refused, although the
    // first one succeeded.
    state.model.ColumnLoadFile.clear();
    messages.expect(QStringLiteral("da keine passende Datei ausgewählt wurde!"));
    d->Com1_Click();
    messages.expect(QStringLiteral("trotzdem beenden?"), platform::vbYes);
    d->ComEnde->click();
    settle();
    loads->ComEnde->click();
    settle();
    // The number comes from the first read and stays, while the loads keep the 400 from before.
    // The two are not tied together.
    EXPECT_EQ(state.model.ColumnPositionNumber.str(), QStringLiteral("S1"));
    EXPECT_EQ(state.model.CharLoadN[1], 400);
}

TEST_F(DialogTest, InfoGraphicDisablesOnlyTheImportDialog)
{
    const auto [d, info] = openImportInfoGraphic();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), QStringLiteral("  Infografik"));
    EXPECT_EQ(info->Picture.size(), 2);
    EXPECT_EQ(info->ComEnde->toolTip(), QStringLiteral("Eingaben beenden"));
    // Windows are disabled one level at a time: the Infografik disables the import dialog it was
    // opened over.
    EXPECT_FALSE(d->isEnabled());
    info->ComEnde->click();
    settle();
    EXPECT_TRUE(d->isEnabled());
    // The main window stays disabled, because the load dialog and the import dialog are still in
    // use.
    EXPECT_FALSE(form->isEnabled());
}

// The axes picture shows its labels whole: the label at the arrow's tip ends
// inside the picture, nothing drawn reaches its right edge.
TEST_F(DialogTest, InfoGraphicAxisLabelEndsInsideThePicture)
{
    auto* info = openImportInfoGraphic().second;
    ASSERT_NE(info, nullptr);
    const QImage axes = info->Picture[0]->pixmap().toImage();
    ASSERT_FALSE(axes.isNull());
    const int w = axes.width(), h = axes.height();
    int edgeInk = 0, labelInk = 0;
    for (int y = 0; y < h; ++y) {
        // Four pixel columns at the right edge must be pure white. A label cut off by the border
        // would leave ink there.
        for (int x = w - 4; x < w; ++x)
            edgeInk += axes.pixelColor(x, y) != Qt::white;
    }
    // Right of the column, just above the arrow.
    for (int y = h / 2 - 20; y < h / 2 - 1; ++y)
        for (int x = w * 6 / 10; x < w; ++x)
            labelInk += axes.pixelColor(x, y).lightness() < 128;
    EXPECT_EQ(edgeInk, 0);
    // Without this, a picture with no label at all would pass the check of the edge.
    EXPECT_GT(labelInk, 0);
    info->ComEnde->click();
    settle();
}

TEST(InfoGraphic, ColumnProgramsShowOnePictureAndGoBack)
{
    // A plain TEST has no fixture to supply the scripted messages, so it makes its own.
    platform::test::ScriptedMessages messages;
    QWidget opener;
    opener.show();
    // The image has no defined content, which does not matter: the test looks at the number of
    // pictures and at the button.
    auto* d = common::showInfoGraphicDialog(&opener, common::InfoGraphicDialog::OnePicture, {QImage(10, 10, QImage::Format_RGB32)});
    EXPECT_EQ(d->Picture.size(), 1);
    EXPECT_EQ(d->ComEnde->text(), QStringLiteral("Zurück"));
    EXPECT_EQ(d->ComEnde->toolTip(), QStringLiteral("Zurück zum Hauptfenster"));
    EXPECT_FALSE(opener.isEnabled());
    d->ComEnde->click();
    // The opener has to be usable as soon as the click returns, before any pending events are
    // handled.
    EXPECT_TRUE(opener.isEnabled());
    settle();
}

// --- additional loads ---------------------------------------------------------------

namespace {

class AdditionalLoads : public DialogTest {
protected:
    void SetUp() override
    {
        // The base comes first, since openLoads() needs the main window that it creates.
        DialogTest::SetUp();
        loads = openLoads();
        loads->Command3->click();
        d = loads->additionalLoadsDialog();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use d
        // without testing it again.
        ASSERT_NE(d, nullptr);
    }
    // Stays alive behind the additional-loads dialog and is shown again when that one ends, so
    // tests can go on using it.
    Form9* loads = nullptr;
    Form12* d = nullptr;
};

} // namespace

TEST_F(AdditionalLoads, FirstRowsAndCopiedRows)
{
    EXPECT_FALSE(loads->isVisible());
    // Buttons 0 to 2 append, delete and clear in the point-load table, and 3 to 5 do the same in
    // the line-load table.
    d->Com2_Click(0);
    d->Com2_Click(3);
    // The first row has no row above to copy from, so it starts with item 1, a value of 10 and
    // distances of 0.
    EXPECT_EQ(d->Tabelle2->Value(Cell(1), Cell(1)).num(), 1);
    EXPECT_EQ(d->Tabelle2->Value(Cell(1), Cell(2)).num(), 10);
    EXPECT_EQ(d->Tabelle2->Value(Cell(1), Cell(3)).num(), 0);
    // The first line load runs from the centre to the corner (100, 100).
    EXPECT_EQ(d->Tabelle3->Value(Cell(1), Cell(5)).num(), 100);
    EXPECT_EQ(d->Tabelle3->Value(Cell(1), Cell(6)).num(), 100);
    d->Tabelle2->setValue(Cell(1), Cell(1), Cell(7.0));
    d->Tabelle2->setValue(Cell(1), Cell(3), Cell(25.0));
    d->Tabelle2->setValue(Cell(1), Cell(5), Cell(QStringLiteral("Wand")));
    // From the second row on, a new row repeats the one above it, except for the remark.
    d->Com2_Click(0);
    EXPECT_EQ(d->Tabelle2->Value(Cell(2), Cell(1)).num(), 7);
    EXPECT_EQ(d->Tabelle2->Value(Cell(2), Cell(3)).num(), 25);
    EXPECT_EQ(d->Tabelle2->Value(Cell(2), Cell(5)).str(), QString());
    d->ComEnde->click();
    settle();
    // "7 = veränderl.Q" is the other variable load, code 4.
    EXPECT_EQ(state.model.PointLoadCount, 2);
    EXPECT_EQ(state.model.PointLoads[1][1], 4);
    // Remarks share one array for both tables: index 2 belongs to the point load of that row and
    // index 3 to the line load.
    EXPECT_EQ(state.model.LoadRemarks[1][2], QStringLiteral("Wand"));
    EXPECT_EQ(state.model.LineLoadCount, 1);
    EXPECT_TRUE(loads->isVisible());
}

TEST_F(AdditionalLoads, DistancesStayOnTheFooting)
{
    d->Com2_Click(0);
    d->Com2_Click(3);
    // Values set by the program are not an edit by the user, so they stay beyond the edge until
    // something fits them.
    d->Tabelle2->setValue(Cell(1), Cell(3), Cell(500.0));
    d->Tabelle2->setValue(Cell(1), Cell(4), Cell(-500.0));
    d->Tabelle3->setValue(Cell(1), Cell(5), Cell(-300.0));
    // With false it is the point-load table that is fitted.
    d->keepOnFooting(false);
    // Distances count from the centre of the footing, so with a width of 200 they end at 100 and
    // -100.
    EXPECT_EQ(d->Tabelle2->Value(Cell(1), Cell(3)).num(), 100);
    EXPECT_EQ(d->Tabelle2->Value(Cell(1), Cell(4)).num(), -100);
    // The end of an edit in the line table fits its distances.
    d->Tabelle3->OnEndEditing();
    d->ComEnde->click();
    EXPECT_EQ(state.model.LineLoads[1][5], -100);
}

TEST_F(AdditionalLoads, LoadCaseItemsAndCodesRoundTrip)
{
    // The index is the item of the list, the value the stored code. Item 7 is code 4, and items 4
    // to 6 are codes 5 to 7. Entry 0 only fills the place, as items count from 1.
    const int codes[8] = {0, 1, 2, 3, 5, 6, 7, 4};
    for (int item = 1; item <= 7; ++item) {
        EXPECT_EQ(loadCaseCode(item), codes[item]);
        EXPECT_EQ(loadCaseItem(codes[item]), item);
    }
    // A code the list does not have gives item 0, which is no entry.
    EXPECT_EQ(loadCaseItem(9), 0);
}

TEST_F(AdditionalLoads, DeletingARowTakesItsRemarkAlong)
{
    for (int i = 1; i <= 3; ++i) {
        d->Com2_Click(0);
        // Value and remark carry the row's number, so after the deletion it can be told whether
        // they moved together.
        d->Tabelle2->setValue(Cell(i), Cell(2), Cell(10.0 * i));
        d->Tabelle2->setValue(Cell(i), Cell(5), Cell(QStringLiteral("P%1").arg(i)));
    }
    d->SelectedPointLoadRow = 1;
    // The row was selected by assignment and not with its row button, so the delete button is
    // enabled by hand.
    d->Com2[1]->setEnabled(true);
    d->Com2_Click(1);
    // Deleting ends the selection, so a second click cannot take a row the user did not choose.
    EXPECT_FALSE(d->Com2[1]->isEnabled());
    d->ComEnde->click();
    EXPECT_EQ(state.model.PointLoadCount, 2);
    // The value 20 and the remark P2 of the former second row now stand in row 1.
    EXPECT_EQ(state.model.PointLoads[1][2], 20);
    EXPECT_EQ(state.model.LoadRemarks[1][2], QStringLiteral("P2"));
    EXPECT_EQ(state.model.LoadRemarks[2][2], QStringLiteral("P3"));
}

namespace {

// Whether another window was visible when a window was first resized.
struct ShownWhenResized : QObject {
    // Both windows have to exist while the filter may still be called. Qt drops the filter by
    // itself when this object is destroyed.
    ShownWhenResized(QWidget& watched, QWidget& other)
        : other_(other)
    {
        watched.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The seen < 0 test keeps the first resize only; the later steps of the shrinking must not
        // overwrite the answer.
        if (e->type() == QEvent::Resize && seen < 0)
            seen = other_.isVisible() ? 1 : 0;
        // Returning false lets the event go on to the window, so watching does not change how it
        // shrinks.
        return false;
    }
    QWidget& other_;
    // -1 until a resize was seen, then 0 for hidden or 1 for visible. A window that never shrank
    // can thus be told from one that shrank too early.
    int seen = -1;
};

} // namespace

TEST_F(AdditionalLoads, CheckGraphicShowsTheEnteredLoadsInPlaceOfTheDialog)
{
    d->Com2_Click(0);
    d->Com2_Click(0);
    d->Command2_Click();
    settle();
    auto* g = openWindow<Form13>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("  Kontrollgrafik Zusatzlasten"));
    EXPECT_FALSE(d->isVisible());
    // The rows are stored before the drawing, since the graphic is made from the model and not
    // from the table.
    EXPECT_EQ(state.model.PointLoadCount, 2);
    EXPECT_EQ(g->Picture1->Image(), loadGraphicImage(state.model, LoadGraphicKind::PointLoads));
    // "Ende" shows the dialog again before the graphic shrinks.
    ShownWhenResized dialogShown(*g, *d);
    g->ComEnde->click();
    settle();
    EXPECT_EQ(openWindow<Form13>(), nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(dialogShown.seen, 1);
}

TEST_F(AdditionalLoads, FiftyRowsAtMost)
{
    for (int i = 0; i < 50; ++i)
        d->Com2_Click(0);
    EXPECT_EQ(d->Tabelle2->Rowcount(), 50);
    EXPECT_FALSE(d->Com2[0]->isEnabled());
    // The handler is called past the disabled button, so it has to hold the limit on its own.
    d->Com2_Click(0);
    EXPECT_EQ(d->Tabelle2->Rowcount(), 50);
    d->SelectedPointLoadRow = 50;
    d->Com2_Click(1);
    // Deleting the fiftieth row makes room, so appending has to be possible again.
    EXPECT_TRUE(d->Com2[0]->isEnabled());
    d->Com2_Click(2);
    d->ComEnde->click();
    // After clearing the table the count goes to 0 and not to some last row left behind.
    EXPECT_EQ(state.model.PointLoadCount, 0);
}

TEST_F(AdditionalLoads, EachTableStandsInItsFrameWithItsButtonsAndPicture)
{
    const QString frames[2] = {QStringLiteral("Einzellasten"), QStringLiteral("Linienlasten")};
    for (const bool lineLoads : {false, true}) {
        const QString& title = frames[lineLoads ? 1 : 0];
        // The members share one order in both frames: table, picture, append, delete, clear and
        // the button for the check graphic.
        QWidget* members[] = {lineLoads ? static_cast<QWidget*>(d->Tabelle3) : d->Tabelle2,
                              lineLoads ? d->Picture2 : d->Picture1,
                              d->Com2[lineLoads ? 3u : 0u],
                              d->Com2[lineLoads ? 4u : 1u],
                              d->Com2[lineLoads ? 5u : 2u],
                              lineLoads ? d->Command1 : d->Command2};
        for (QWidget* w : members) {
            // The frame has to be the direct parent. A widget that merely lies over the frame has
            // another parent, and the cast or the title then fails.
            auto* frame = qobject_cast<QGroupBox*>(w->parentWidget());
            ASSERT_NE(frame, nullptr) << title.toStdString();
            EXPECT_EQ(frame->title(), title);
        }
        const QLabel* picture = lineLoads ? d->Picture2 : d->Picture1;
        EXPECT_FALSE(picture->pixmap().isNull()) << title.toStdString();
        // The picture stands beside its table, not over it.
        const QWidget* t = lineLoads ? static_cast<QWidget*>(d->Tabelle3) : d->Tabelle2;
        EXPECT_GE(picture->x(), t->x() + t->width()) << title.toStdString();
    }
}

TEST_F(AdditionalLoads, AnotherWindowIsNeitherALeaveNorAnEntryOfATable)
{
    d->show();
    // Focus changes reach widgets only in the active window, so the dialog is made active before
    // any focus is moved.
    QApplication::setActiveWindow(d);
    for (int i = 0; i < 3; ++i)
        d->Com2_Click(0);
    // The focus starts outside the table, so the later setFocus() on it counts as a real entry.
    d->Com2[0]->setFocus();
    settle();
    d->Tabelle2->setValue(Cell(1), Cell(3), Cell(500.0));
    // 0 is no row, so the 1 found after the entry can only have come from entering the table.
    d->SelectedPointLoadRow = 0;
    d->Tabelle2->setFocus();
    settle();
    // The focus lies on an editor inside the table and not on the table itself, hence the test for
    // an ancestor.
    ASSERT_TRUE(d->focusWidget() && d->Tabelle2->isAncestorOf(d->focusWidget()));
    EXPECT_EQ(d->SelectedPointLoadRow, 1);
    d->SelectedPointLoadRow = 3; // the row button of row 3
    // Another window takes the focus and gives it back.
    QLineEdit other;
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus();
    settle();
    // Still 500: had the change of window counted as leaving the table, the distance would already
    // be cut to 100.
    EXPECT_EQ(d->Tabelle2->Value(Cell(1), Cell(3)).num(), 500);
    QApplication::setActiveWindow(d);
    settle();
    // Still 3: had the return counted as entering, the selection would be back at row 1 and the
    // delete button would take the wrong row.
    EXPECT_EQ(d->SelectedPointLoadRow, 3);
    // A button of the dialog is a leave: the distance goes back on the footing
    // (200 cm wide), and "Zeile löschen" still takes row 3.
    d->Com2[1]->setEnabled(true);
    d->Com2[1]->setFocus();
    settle();
    EXPECT_EQ(d->Tabelle2->Value(Cell(1), Cell(3)).num(), 100);
    // Gives row 3 a value of its own, so that it can be seen which row the deletion took.
    d->Tabelle2->setValue(Cell(3), Cell(2), Cell(33.0));
    d->Com2_Click(1);
    EXPECT_EQ(d->Tabelle2->Rowcount(), 2);
    // Row 2 still holds the default 10 and the 33 is gone, so it was row 3 that went.
    EXPECT_EQ(d->Tabelle2->Value(Cell(2), Cell(2)).num(), 10);
}

// The dialog greyed under a window opened over it and enabled again neither
// leaves nor enters the table that has its focus; a Tab on to a button
// leaves it, so the distance goes back on the footing (200 cm wide).
TEST_F(AdditionalLoads, GreyingTheDialogIsNeitherALeaveNorAnEntryOfATable)
{
    struct Case {
        const char* what;
        // The single action under test, carried out while a cell of the table has the focus.
        std::function<void()> move;
        // 500 means that the table was not left, 100 that leaving it fitted the distance to the
        // footing.
        double distance; // [cm] in row 1 afterwards
        int selectedRow;
    };
    const Case cases[] = {
        {"greyed and enabled again",
         [&] {
             // Qt takes the focus away from a widget that is disabled. That is no decision of the
             // user, so it may not fit distances or reset the selected row.
             d->setEnabled(false);
             settle();
             d->setEnabled(true);
         },
         500, 3},
        {"Tab on to a button", [&] { d->Com2[0]->setFocus(Qt::TabFocusReason); }, 100, 3},
    };
    d->show();
    QApplication::setActiveWindow(d);
    for (int i = 0; i < 3; ++i)
        d->Com2_Click(0);
    for (const Case& c : cases) {
        // Each round begins outside the table and sets the distance to 500 again, so the second
        // case does not start from what the first one left.
        d->Com2[0]->setFocus();
        settle();
        d->Tabelle2->setValue(Cell(1), Cell(3), Cell(500.0));
        d->Tabelle2->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(d->focusWidget() && d->Tabelle2->isAncestorOf(d->focusWidget())) << c.what;
        // Set after the table was entered, because the entry itself selects row 1.
        d->SelectedPointLoadRow = 3; // the row button of row 3
        c.move();
        settle();
        EXPECT_EQ(d->Tabelle2->Value(Cell(1), Cell(3)).num(), c.distance) << c.what;
        EXPECT_EQ(d->SelectedPointLoadRow, c.selectedRow) << c.what;
    }
}

// Loads that stand beyond the footing's edges, as read from a file, are
// stored as they stand when neither table had the focus.
TEST_F(DialogTest, ClosingStoresTheDistancesAsTheyStand)
{
    // Written straight into the model, as reading a file would do, so no table has had a chance to
    // fit the distances.
    Model& m = state.model;
    m.PointLoadCount = 1;
    // Entry 0 is unused. Then follow the code, the value and the two distances, both beyond the
    // 100 that the footing allows.
    m.PointLoads[1] = {0, 1, 10, 120, -150};
    m.LineLoadCount = 1;
    // Here the code and the value are followed by the start point and the end point of the line.
    m.LineLoads[1] = {0, 1, 5, -130, 0, 140, 160};
    Form9* loads = openLoads();
    loads->Command3->click();
    Form12* d = loads->additionalLoadsDialog();
    ASSERT_NE(d, nullptr);
    // Neither table was entered, so none was left either, and opening and closing alone may not
    // move a load.
    d->ComEnde->click();
    settle();
    EXPECT_EQ(m.PointLoads[1][3], 120);
    EXPECT_EQ(m.PointLoads[1][4], -150);
    EXPECT_EQ(m.LineLoads[1][3], -130);
    EXPECT_EQ(m.LineLoads[1][5], 140);
    EXPECT_EQ(m.LineLoads[1][6], 160);
}

// Opened with full tables, "Zeile anfügen" stays enabled; a click then adds
// no row, keeps the last one and disables the button.
TEST_F(DialogTest, FullTablesAddNoRow)
{
    Model& m = state.model;
    m.PointLoadCount = MaxAdditionalLoads;
    m.LineLoadCount = std::int16_t(MaxAdditionalLoads);
    for (int i = 1; i <= MaxAdditionalLoads; ++i) {
        // The value is the row's own number, so the last row can be recognised by its 50 after the
        // click.
        m.PointLoads[i] = {0, 1, double(i), 0, 0};
        m.LineLoads[i] = {0, 1, float(i), 0, 0, 0, 0};
    }
    Form9* loads = openLoads();
    loads->Command3->click();
    Form12* d = loads->additionalLoadsDialog();
    ASSERT_NE(d, nullptr);
    for (const int button : {0, 3}) {
        sheetbox::SheetBox4* t = button == 0 ? d->Tabelle2 : d->Tabelle3;
        // The button is enabled although the table is full; it is the click that notices the limit
        // and disables it.
        EXPECT_TRUE(d->Com2[std::size_t(button)]->isEnabled()) << button;
        d->Com2_Click(button);
        EXPECT_EQ(t->Rowcount(), MaxAdditionalLoads) << button;
        // If the last row had been overwritten by a copy of the one above, it would show 49 here.
        EXPECT_EQ(t->Value(Cell(MaxAdditionalLoads), Cell(2)).num(), MaxAdditionalLoads) << button;
        EXPECT_FALSE(d->Com2[std::size_t(button)]->isEnabled()) << button;
    }
}

// A point load count with a fraction, as a file may hold it: the table
// makes as many rows as the count rounds to (half to even), at most its 50,
// and fills them from the loads, a row past them with the cleared values;
// closing stores that many rows.
TEST_F(DialogTest, PointLoadTableTakesTheCountRounded)
{
    const struct {
        double count;
        int rows;
    } cases[] = {{2.6, 3}, {2.5, 2}, {1.5, 2}, {3.5, 4}, {0.4, 0}, {50.7, MaxAdditionalLoads}, {-3e9, 0}};
    Form9* loads = openLoads();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // As read from a file: the rows past the count's whole part cleared.
        Model& m = state.model;
        // Clearing first matters because the previous round may have left loads in rows that this
        // count does not reach.
        for (auto& row : m.PointLoads)
            row.fill(0);
        // The whole part, which is how many rows a file with this count supplies. Counts below 1
        // are caught before the conversion, since casting -3e9 to int would be out of range.
        const int read = c.count < 1 ? 0 : int(c.count);
        for (int i = 1; i <= read; ++i)
            m.PointLoads[i] = {0, 1, 10.0 * i, double(i), -double(i)};
        m.PointLoadCount = c.count;
        loads->Command3->click();
        Form12* d = loads->additionalLoadsDialog();
        ASSERT_NE(d, nullptr);
        // A count of 2.6 gives three rows, of which two have loads. 50.7 would round to 51 and
        // stops at 50.
        EXPECT_EQ(d->Tabelle2->Rowcount(), c.rows);
        for (int i = 1; i <= c.rows; ++i)
            EXPECT_EQ(d->Tabelle2->Value(Cell(i), Cell(2)).num(), i <= read ? 10.0 * i : 0) << i;
        d->ComEnde->click();
        settle();
        // Closing stores the number of rows, so 2.6 comes back as 3 and the fraction is gone.
        EXPECT_EQ(m.PointLoadCount, c.rows);
        for (int i = 1; i <= read; ++i)
            EXPECT_EQ(m.PointLoads[i][2], 10.0 * i) << i;
    }
}

// --- socket ---------------------------------------------------------------------------

namespace {

class SocketDialog : public DialogTest {
protected:
    // Returns the dialog while it is still open; it is null when the click did not bring one up.
    Form19* open()
    {
        form->ComKocher->click();
        return form->socketDialog();
    }
};

} // namespace

TEST_F(SocketDialog, SmoothAttachedSocketIsDesignedAfterHeft411)
{
    Form19* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    // With the default of no socket there is nothing to enter, so the pages are hidden until a
    // kind is chosen.
    EXPECT_FALSE(d->SSTab1->isVisibleTo(d));
    // The option buttons count from 0 and the stored kind from 1, so button 1 is kind 2, the
    // attached socket.
    d->Option1[1]->setValue(true);
    EXPECT_TRUE(d->SSTab1->isVisibleTo(d));
    d->Option2[1]->setValue(true);
    // Choosing smooth walls moves the method to Heft 411 without a click on it, and DBV can no
    // longer be chosen.
    EXPECT_TRUE(d->Option3[0]->isChecked());
    EXPECT_FALSE(d->Option3[1]->isEnabled());
    // Heft 411 works without a depth, so tk shows 0 and is locked. That 0 is also what gets stored
    // on closing.
    EXPECT_EQ(d->Textbox1[4]->value(), 0);
    EXPECT_FALSE(d->Textbox1[4]->inputenabled());
    EXPECT_EQ(d->pictureVariant(), 2);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(state.model.SocketKind, 2);
    EXPECT_FALSE(state.model.ProfiledSocketWalls);
    EXPECT_EQ(state.model.SocketDesignMethod, 1);
    EXPECT_EQ(state.model.SocketDepth, 0);
    EXPECT_TRUE(form->isEnabled());
}

// Without a socket the fields still follow the stored method: Heft 411
// stores tk 0 and clears the anchorage check, the block-footing method
// clears it and locks the reinforcement fields, DBV opens them.
TEST_F(SocketDialog, FieldsFollowTheMethodWithoutASocket)
{
    struct Case {
        std::int16_t method;
        double depth;
        int check1;
        bool check1Enabled, providedEnabled;
    };
    const Case cases[] = {{1, 0, 0, false, false}, {2, 60, 1, true, true}, {3, 60, 0, false, false}};
    for (const Case& c : cases) {
        // The starting values are set again for each case, since closing the dialog stores a
        // changed depth and may clear the anchorage check.
        state.model.SocketKind = 1;
        state.model.SocketDesignMethod = c.method;
        state.model.SocketDepth = 60;
        state.model.CheckColumnAnchorage = true;
        Form19* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Textbox1[4]->value(), c.depth) << c.method;
        EXPECT_EQ(d->Check1->Value(), c.check1) << c.method;
        EXPECT_EQ(d->Check1->isEnabled(), c.check1Enabled) << c.method;
        EXPECT_EQ(d->Textbox1[14]->inputenabled(), c.providedEnabled) << c.method;
        // The bond options follow the tick of the anchorage check and not the method itself.
        EXPECT_EQ(d->Option4[0]->isEnabled(), c.check1 == 1) << c.method;
        d->ComEnde->click();
        settle();
        // Opening and closing is enough to turn a depth of 60 into 0 under method 1, even with no
        // socket chosen.
        EXPECT_EQ(state.model.SocketDepth, c.depth) << c.method;
        EXPECT_EQ(state.model.SocketKind, 1) << c.method;
    }
}

TEST_F(SocketDialog, BlockFootingWithoutDepthIsRefused)
{
    Form19* d = open();
    d->Option1[2]->setValue(true);
    EXPECT_TRUE(d->Option3[1]->isChecked()); // profiled block footing: DBV only
    EXPECT_FALSE(d->Option3[0]->isEnabled());
    d->Textbox1[4]->setValue(0);
    // The title is compared too, including its leading blank.
    messages.expectExactly(QStringLiteral("Köchertiefe tk muss größer Null sein, bitte ändern!"), QStringLiteral(" Fehler"));
    d->ComEnde->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(form->isEnabled());
    // Kind 3 is already in the model. The refusal keeps the dialog open but does not take back
    // what was stored before the check.
    EXPECT_EQ(state.model.SocketKind, 3);
}

TEST_F(SocketDialog, BondAndAnchorageOptionsStandInTwoFrames)
{
    Form19* d = open();
    ASSERT_NE(d, nullptr);
    // Qt's radio buttons exclude one another within one parent. With two frames, a choice of
    // anchorage does not clear the choice of bond.
    QWidget* bond = d->Option4[0]->parentWidget();
    QWidget* anchorage = d->Option4[2]->parentWidget();
    ASSERT_NE(qobject_cast<QGroupBox*>(bond), nullptr);
    ASSERT_NE(qobject_cast<QGroupBox*>(anchorage), nullptr);
    EXPECT_NE(bond, anchorage);
    EXPECT_EQ(d->Option4[1]->parentWidget(), bond);
    EXPECT_EQ(d->Option4[3]->parentWidget(), anchorage);
}

TEST_F(SocketDialog, CodesBeyondTheListsLeaveThemEmptyAndTheFileReadsBack)
{
    // Eleven bar sizes and twelve concrete classes do not exist: the lists
    // show none, and closing stores "none" as 0.
    state.model.ColumnMaxBarSize = 11;
    state.model.ColumnConcreteClass = 12;
    Form19* d = open();
    ASSERT_NE(d, nullptr);
    // -1 is a list without a selection. Codes are the list index plus 1, so closing stores -1 + 1
    // = 0.
    EXPECT_EQ(d->Combo1->ListIndex(), -1);
    EXPECT_EQ(d->Combo2->ListIndex(), -1);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(state.model.ColumnMaxBarSize, 0);
    EXPECT_EQ(state.model.ColumnConcreteClass, 0);
    const QString footing = file(QStringLiteral("F1.pd2"));
    state.suite.project.CurrentFileName = Cell(footing);
    form->saveFile();
    // A different value is put in before the file is opened, so a 0 afterwards must have come from
    // the file.
    state.model.ColumnMaxBarSize = 6;
    form->openDataFile(footing);
    EXPECT_EQ(state.model.ColumnMaxBarSize, 0);
    EXPECT_EQ(state.model.ColumnConcreteClass, 3); // a 0 class reads as C20/25
    // A code inside the lists is shown as it stands.
    state.model.ColumnMaxBarSize = 10;
    state.model.ColumnConcreteClass = 9;
    d = open();
    ASSERT_NE(d, nullptr);
    // Code 10 is the tenth entry, the bar size 32, and code 9 the ninth concrete class.
    EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("32"));
    EXPECT_EQ(d->Combo2->currentText(), QStringLiteral("C50/60"));
}

TEST_F(SocketDialog, YGeometryCopiesXAndNoSocketClosesUnchecked)
{
    Form19* d = open();
    d->Option1[1]->setValue(true);
    // Three different widths, so that a copy into the wrong y box would be noticed.
    d->Textbox1[0]->setValue(55);
    d->Textbox1[1]->setValue(45);
    d->Textbox1[2]->setValue(25);
    d->Comxy->click();
    // Boxes 0, 1 and 2 hold the x geometry and go to 9, 10 and 11 in the same order.
    EXPECT_EQ(d->Textbox1[9]->value(), 55);
    EXPECT_EQ(d->Textbox1[10]->value(), 45);
    EXPECT_EQ(d->Textbox1[11]->value(), 25);
    d->Textbox1[9]->setValue(5); // narrower than the column, but no socket is checked
    d->Option1[0]->setValue(true);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(state.model.SocketKind, 1);
    // Without a socket the 5 is not checked, but it is still stored as it was entered.
    EXPECT_EQ(state.model.SocketTopWidthY, 5);
    EXPECT_TRUE(form->isEnabled());
}

// --- safety factors and picture windows -------------------------------------------------

TEST_F(DialogTest, SafetyFactorsOpenWithTheirDefaultsAndRecalculateOnClosing)
{
    // A buoyancy safety that follows the favourable factor, as the check does.
    state.steps = emptySteps();
    // The replaced step computes a safety from the factor being edited, so the effect of the
    // dialog shows in the result line without a real calculation: 0.95 / 0.95 = 1.00 at the start.
    state.steps.CheckStabilityGeneratedCombinations = [](Model& m, CalculationResults& r) {
        r.BuoyancyMinEta = m.GammaGStb / 0.95;
    };
    // An entry in the main window makes it calculate, so the result line is there before the
    // dialog opens.
    enter(form->Textbox1[0], 0.0);
    ASSERT_TRUE(form->Label4[4]->text().endsWith(QStringLiteral("min.eta = 1,00 >= 1,00 --> ausreichend")));
    form->Command[4]->click();
    Form14* d = form->factorsDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Sicherheitsbeiwerte nach DIN 1054 (11.2005)"));
    // In the order of the boxes: two factors for sliding, then three for buoyancy. Box 2, with
    // 0.95, is the one changed below.
    const double defaults[5] = {1.1, 1.4, 0.95, 1.05, 1.5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(d->TextBox1[std::size_t(i)]->value(), defaults[i]) << i;
        // Sliding's two in the blue-titled frame, buoyancy's three in theirs.
        auto* frame = qobject_cast<QGroupBox*>(d->TextBox1[std::size_t(i)]->parentWidget());
        ASSERT_NE(frame, nullptr) << i;
        EXPECT_EQ(frame->title(), i < 2 ? QStringLiteral("Gleitnachweis") : QStringLiteral("Nachweis Auftrieb")) << i;
        EXPECT_EQ(frame->styleSheet().contains(QStringLiteral("blue")), i < 2) << i;
    }
    // Nothing is recalculated by hand after this. Closing the dialog has to store the factor and
    // renew the result line.
    d->TextBox1[2]->setValue(0.9);
    d->ComEnde->click();
    settle();
    EXPECT_DOUBLE_EQ(state.model.GammaGStb, 0.9);
    // 0.9 / 0.95 = 0.947
    EXPECT_TRUE(form->Label4[4]->text().endsWith(QStringLiteral("min.eta = 0,95 < 1,00 !!! --> unzulässig")))
        << form->Label4[4]->text().toStdString();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(DialogTest, PictureWindowsGoBackToTheMainWindow)
{
    const struct {
        QPushButton* button;
        const char* title;
    } cases[2] = {{form->Command[8], " Info zum Grundwasser / Auftrieb"},
                  {form->Command[7], "   Info zur Grundlage der Berechnung"}};
    for (const auto& c : cases) {
        c.button->click();
        // Both buttons open the same window type, so the title is what tells the two apart.
        auto* w = openWindow<PictureWindow>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_FALSE(form->isEnabled());
        w->ComEnde->click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_F(DialogTest, OpeningAFootingRefreshesItsColumnLoads)
{
    const QString column = file(QStringLiteral("S1.abc"));
    const QString footing = file(QStringLiteral("F1.pd2"));
    writeAll(column, columnFile("0"));
    state.model.ColumnLoadsRead = true;
    state.model.AutoRefreshColumnLoads = true;
    state.model.ColumnLoadFile = column;
    // A value that the column file does not contain, so 100 means refreshed and 400 means kept.
    state.model.CharLoadN[1] = 400;
    state.model.SnowAccidental = true;
    state.suite.project.CurrentFileName = Cell(footing);
    // The link to the column file and the old loads go into the saved footing, which both rounds
    // open again.
    form->saveFile();

    const struct {
        bool columnThere;
        const char* message;
        double permanentN;
    } cases[2] = {{true, "Lasten aus Stütze Position S1 wurden aktualisiert!", 100},
                  {false, "Lasten aus Stütze konnten nicht aktualisiert werden (Datei nicht gefunden), alte Lasten werden "
                          "angesetzt!",
                   400}};
    // The order matters: the first round needs the column file and the second removes it. Opening
    // reads the saved 400 again, so the second round does not see the 100 of the first.
    for (const auto& c : cases) {
        if (!c.columnThere)
            QFile::remove(column);
        messages.expect(QString::fromUtf8(c.message));
        form->openDataFile(footing);
        EXPECT_EQ(state.model.CharLoadN[1], c.permanentN);
        // A flag 0 in the column file never clears the snow option.
        EXPECT_TRUE(state.model.SnowAccidental);
    }
}

namespace {

struct SocketControlsCase {
    const char* name;
    int kind;     // option index: 1 attached, 2 block footing
    int walls;    // 0 profiled, 1 smooth
    int method;   // option index chosen, 0 Heft 411, 1 DBV, 2 block method
    bool enabled[3]; // the three method options
    int variant;
    bool wallBoxes;   // to,x, hk, d2, to,y
    bool depthBox;    // tk
    bool reinforcement; // ds, provided As, Phi
};

// The socket helpers come from the first base, the case from the second.
class SocketControls : public SocketDialog, public ::testing::WithParamInterface<SocketControlsCase> {};

} // namespace

TEST_P(SocketControls, FollowKindWallsAndMethod)
{
    const SocketControlsCase& c = GetParam();
    Form19* d = open();
    // The kind is set before the walls. The method is never clicked: it has to follow from the
    // other two.
    d->Option1[std::size_t(c.kind)]->setValue(true);
    d->Option2[std::size_t(c.walls)]->setValue(true);
    EXPECT_TRUE(d->Option3[std::size_t(c.method)]->isChecked());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d->Option3[std::size_t(i)]->isEnabled(), c.enabled[i]) << i;
    EXPECT_EQ(d->pictureVariant(), c.variant);
    // In this order the boxes are to,x, hk, d2 and to,y, the measures of the socket walls. A block
    // footing has none, so they are locked there.
    for (int i : {2, 3, 7, 11})
        EXPECT_EQ(d->Textbox1[std::size_t(i)]->inputenabled(), c.wallBoxes) << i;
    EXPECT_EQ(d->Textbox1[4]->inputenabled(), c.depthBox);
    // Box 8 is ds, 14 and 15 are the provided reinforcement and 16 is the bar diameter. They are
    // open in the two profiled cases, where DBV is the method.
    for (int i : {8, 14, 15, 16})
        EXPECT_EQ(d->Textbox1[std::size_t(i)]->inputenabled(), c.reinforcement) << i;
    // The bond and anchorage options only with the anchorage check.
    EXPECT_EQ(d->Option4[0]->isEnabled(), c.reinforcement && d->Check1->Value() == 1);
}

// The four combinations of kind and walls also give the four picture variants 3, 2, 1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SocketControls,
    ::testing::Values(SocketControlsCase{"attachedProfiled", 1, 0, 1, {true, true, false}, 3, true, true, true},
                      SocketControlsCase{"attachedSmooth", 1, 1, 0, {true, false, false}, 2, true, false, false},
                      SocketControlsCase{"blockProfiled", 2, 0, 1, {false, true, false}, 1, false, true, true},
                      SocketControlsCase{"blockSmooth", 2, 1, 2, {false, false, true}, 0, false, true, false}),
    [](const ::testing::TestParamInfo<SocketControlsCase>& i) { return std::string(i.param.name); });

// --- marking the position changed ------------------------------------------------------

// A value typed or pasted into a dialog's box reaches the data when the
// dialog closes; "&Neu" must then ask before dropping it, and Cancel keeps it.
TEST_F(DialogTest, AValueEnteredInADialogIsNotDroppedUnasked)
{
    const QString saveQuestion = QStringLiteral("Soll die geöffnete Datei gesichert werden ?");
    // The lambdas look the dialog up again when they are called, since each round opens a new one.
    struct Case {
        const char* what;
        std::function<QLineEdit*()> open; // opens the dialog, gives the box
        double value;
        std::function<void()> close;
        std::function<double()> stored;
    };
    const Case cases[] = {
        {"characteristic loads, N of the permanent loads",
         [&] { return openLoads()->Textbox1[std::size_t(Form9::boxIndex(1, 0))]->field(); }, 250,
         [&] { form->loadsDialog()->ComEnde->click(); }, [&] { return state.model.CharLoadN[1]; }},
        {"safety factors, gamma Gl",
         [&] {
             form->Command[4]->click();
             // The inner line edit is returned because typing and pasting act on it and not on the
             // surrounding control.
             return form->factorsDialog()->TextBox1[0]->field();
         },
         1.5, [&] { form->factorsDialog()->ComEnde->click(); }, [&] { return state.model.GammaGl; }},
        {"socket, hk",
         [&] {
             form->ComKocher->click();
             Form19* d = form->socketDialog();
             // hk is open only for an attached socket, and its page has to be in front for the box
             // to take the focus.
             d->Option1[1]->setValue(true);
             d->SSTab1->setTab(0);
             return d->Textbox1[3]->field();
         },
         80, [&] { form->socketDialog()->ComEnde->click(); }, [&] { return state.model.SocketHeight; }},
    };
    struct Way { const char* what; std::function<void(QLineEdit*, const QString&)> act; };
    // Three ways by which text can get into a box. They differ in the signals and key events they
    // cause, so a box that listens to typing alone would miss the other two.
    const Way ways[] = {
        {"typed", [](QLineEdit* e, const QString& v) {
             e->setFocus();
             e->selectAll();
             platform::test::typeText(e, v);
         }},
        {"pasted from the context menu", [](QLineEdit* e, const QString& v) {
             QGuiApplication::clipboard()->setText(v);
             e->selectAll();
             e->paste();
         }},
        {"dropped", [](QLineEdit* e, const QString& v) {
             e->selectAll();
             // insert() replaces the selected text without any key event, as a drop does.
             e->insert(v);
         }},
    };
    for (const Case& c : cases) {
        double value = c.value;
        for (const Way& way : ways) {
            // Each way enters a new value, so the closing must store it.
            value += 1;
            // Marks the position as saved, so a 0 later on can only come from this entry.
            form->DataSaved() = 1;
            QLineEdit* box = c.open();
            ASSERT_NE(box, nullptr) << c.what;
            ASSERT_TRUE(platform::test::showActive(box->window())) << c.what;
            way.act(box, QString::number(value));
            c.close();
            settle();
            // A closing that was refused would leave the main window disabled, and the checks
            // below would then say nothing about storing.
            ASSERT_TRUE(form->isEnabled()) << c.what << ", " << way.what;
            ASSERT_EQ(c.stored(), value) << c.what << ", " << way.what;
            EXPECT_EQ(form->DataSaved(), 0) << c.what << ", " << way.what;
            if (form->DataSaved() != 0)
                continue; // "Neu" would reset the window unasked
            // The number of messages so far is remembered, so that exactly one more can be
            // demanded.
            const qsizetype asked = messages.shown().size();
            // Cancel stops the New command before it drops anything, which leaves the entry there
            // to be checked afterwards.
            messages.expect(saveQuestion, platform::vbCancel);
            form->mnuFNew_Click();
            EXPECT_EQ(messages.shown().size(), asked + 1) << c.what << ", " << way.what;
            EXPECT_EQ(messages.pending(), 0) << c.what << ", " << way.what;
            EXPECT_EQ(c.stored(), value) << c.what << ", " << way.what;
        }
    }
    // The load dialog's other inputs the closing stores.
    struct Click { const char* what; std::function<QAbstractButton*(Form9*)> button; };
    // These two are clicks and not entries in a box, so they have to mark the position by another
    // way.
    const Click clicks[] = {
        {"snow option ticked", [](Form9* d) { return d->Check12; }},
        {"all values zeroed", [](Form9* d) { return d->Command1; }},
    };
    // Only the mark is checked here; that the New command then asks was shown by the cases above.
    for (const Click& c : clicks) {
        form->DataSaved() = 1;
        Form9* d = openLoads();
        ASSERT_NE(d, nullptr) << c.what;
        c.button(d)->click();
        d->ComEnde->click();
        settle();
        EXPECT_EQ(form->DataSaved(), 0) << c.what;
    }
}

// The additional-loads tables reach the data when the dialog closes; a
// changed row must make "&Neu" ask, and Cancel keeps it. Closing without a
// change leaves the position saved.
TEST_F(DialogTest, AnAdditionalLoadChangedInTheTablesIsNotDroppedUnasked)
{
    const QString saveQuestion = QStringLiteral("Soll die geöffnete Datei gesichert werden ?");
    const auto enterText = [](sheetbox::SheetBox4* t, int col, const QString& v, bool paste) {
        // The columns of the table count from 1 and its editors from 0.
        QLineEdit* e = t->textBoxEditor(col - 1);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        // Typing goes to the widget with the focus, which may arrive late, so the test waits for
        // it.
        ASSERT_TRUE(platform::test::waitUntil([e] { return e->hasFocus(); }, "the remark cell to take the focus"));
        e->selectAll();
        if (paste) {
            QGuiApplication::clipboard()->setText(v);
            e->paste();
        } else {
            platform::test::typeText(e, v);
        }
        // Down takes the entry.
        platform::test::pressKey(e, Qt::Key_Down);
        // Leaving the editor ends the edit, so that nothing is still pending when the dialog is
        // closed.
        e->clearFocus();
    };
    struct Case {
        const char* what;
        std::function<void(Form12*)> edit;
        // Whether the position has to be marked. The two cases without an edit guard against a
        // dialog that marks it merely by storing its tables.
        bool changed;
        std::function<bool()> stored; // the change is in the data
        // Rows beyond the counts are not shown in the tables. Comparing whole arrays before and
        // after would take their disappearance for a change by the user.
        bool rowsPastTheCounts = false; // left over, as a switch to design collectives leaves them
    };
    const Case cases[] = {
        {"nothing changed", [](Form12*) {}, false, [&] { return state.model.PointLoadCount == 1; }},
        {"nothing changed, rows left past the counts", [](Form12*) {}, false,
         [&] { return state.model.PointLoadCount == 1 && state.model.LineLoadCount == 1; }, true},
        {"point-load remark typed", [&](Form12* d) { enterText(d->Tabelle2, 5, QStringLiteral("Wand"), false); },
         true, [&] { return state.model.LoadRemarks[1][2] == QStringLiteral("Wand"); }},
        {"line-load remark pasted", [&](Form12* d) { enterText(d->Tabelle3, 7, QStringLiteral("Attika"), true); },
         true, [&] { return state.model.LoadRemarks[1][3] == QStringLiteral("Attika"); }},
        {"point load's value entered",
         [](Form12* d) { d->Tabelle2->setValue(Cell(1), Cell(2), Cell(35.0)); }, true,
         [&] { return state.model.PointLoads[1][2] == 35.0; }},
        {"point-load row appended", [](Form12* d) { d->Com2[0]->click(); }, true,
         [&] { return state.model.PointLoadCount == 2; }},
        {"all line-load rows deleted", [](Form12* d) { d->Com2[5]->click(); }, true,
         [&] { return state.model.LineLoadCount == 0; }},
    };
    for (const Case& c : cases) {
        Model& m = state.model;
        // One load in each table with values within the footing, so that fitting the distances
        // changes nothing by itself.
        m.PointLoadCount = 1;
        m.PointLoads[1] = {0, 1, 20, 10, -10};
        m.LineLoadCount = 1;
        m.LineLoads[1] = {0, 1, 5, -50, 0, 50, 0};
        // Cleared in each round, because an earlier case may have left its remark in row 1.
        m.LoadRemarks = {};
        m.PointLoads[2] = c.rowsPastTheCounts ? Row<NumberSlot, 4>{0, 2, 15, 0, 0} : Row<NumberSlot, 4>{};
        m.LineLoads[2] = c.rowsPastTheCounts ? Row<float, 6>{0, 2, 3, -20, 10, 20, 10} : Row<float, 6>{};
        form->DataSaved() = 1;
        Form9* loads = openLoads();
        loads->Command3->click();
        Form12* d = loads->additionalLoadsDialog();
        ASSERT_NE(d, nullptr) << c.what;
        ASSERT_TRUE(platform::test::showActive(d)) << c.what;
        c.edit(d);
        d->ComEnde->click();
        settle();
        // The load dialog underneath is closed too, since its own storing must not mark an
        // unchanged position either.
        loads->ComEnde->click();
        settle();
        // Checked before the mark: a change that was never stored would make the question about
        // the mark pointless.
        ASSERT_TRUE(c.stored()) << c.what;
        EXPECT_EQ(form->DataSaved(), c.changed ? 0 : 1) << c.what;
        // An unmarked position is not taken to the New command, which would reset it without
        // asking.
        if (!c.changed || form->DataSaved() != 0)
            continue;
        const qsizetype asked = messages.shown().size();
        messages.expect(saveQuestion, platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.shown().size(), asked + 1) << c.what;
        EXPECT_EQ(messages.pending(), 0) << c.what;
        EXPECT_TRUE(c.stored()) << c.what;
    }
}

// Loads taken over from a column file are written into the load dialog's
// boxes and stored when it closes, with the link to the file; "&Neu" must
// then ask. A take-over that leaves every value and the link as they were
// changes nothing.
TEST_F(DialogTest, ImportedColumnLoadsAreNotDroppedUnasked)
{
    const QString saveQuestion = QStringLiteral("Soll die geöffnete Datei gesichert werden ?");
    writeAll(file(QStringLiteral("S1.abc")), columnFile("0"));
    Model& m = state.model;
    // The whole way of an import is used twice, once to prepare a case and once as the step under
    // test.
    const auto takeOver = [&] {
        Form9* loads = openLoads();
        loads->Command2->click();
        Form10* d = loads->importDialog();
        ASSERT_NE(d, nullptr);
        d->setFolder(platform::test::testProgramFolder());
        ASSERT_EQ(d->File1->count(), 1);
        d->File1_Click(0);
        d->Com1_Click();
        ASSERT_TRUE(m.ColumnLoadsRead);
        d->ComEnde->click();
        settle();
        loads->ComEnde->click();
        settle();
    };
    struct Case {
        const char* what;
        bool takenOverBefore; // the same file's loads already stand in the position
        bool changed;
        // Same loads but no link: taking over the file sets the flag, the position number and the
        // file name, and that alone has to count as a change.
        bool unlinkedBefore = false; // those loads stand there without the link
    };
    const Case cases[] = {
        {"other loads before", false, true},
        {"the same loads again", true, false},
        {"the same loads, not linked before", true, true, true},
    };
    for (const Case& c : cases) {
        // No socket, so the impact kinds stay empty and the second import gives the same loads as
        // the first.
        m.SocketKind = 1;
        m.CharLoadN[1] = 400;
        // Set to true because the file's flag of 0 has to clear it, which makes the option part of
        // the change in the first case.
        m.SnowAccidental = true;
        if (c.takenOverBefore)
            takeOver();
        // Only the link is taken away; the loads of the first import stay in the position.
        if (c.unlinkedBefore) {
            m.ColumnLoadsRead = false;
            m.ColumnPositionNumber = Cell();
            m.ColumnLoadFile.clear();
        }
        // Set after the preparation, whose own import has marked the position already.
        form->DataSaved() = 1;
        takeOver();
        // The file's permanent action gives N 100, and no accidental snow.
        ASSERT_EQ(m.CharLoadN[1], 100) << c.what;
        // Importing by hand does take over the file's 0 for snow, whereas the refresh on opening
        // never clears the option.
        ASSERT_FALSE(m.SnowAccidental) << c.what;
        EXPECT_EQ(form->DataSaved(), c.changed ? 0 : 1) << c.what;
        if (!c.changed || form->DataSaved() != 0)
            continue;
        const qsizetype asked = messages.shown().size();
        messages.expect(saveQuestion, platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.shown().size(), asked + 1) << c.what;
        EXPECT_EQ(messages.pending(), 0) << c.what;
        EXPECT_EQ(m.CharLoadN[1], 100) << c.what;
        // Cancelling has to keep the link as well as the loads, otherwise the next opening would
        // no longer refresh them.
        EXPECT_TRUE(m.ColumnLoadsRead) << c.what;
        EXPECT_TRUE(m.ColumnLoadFile.endsWith(QStringLiteral("S1.abc"))) << c.what;
    }
}

// The two options of the column-load dialog are stored when it closes, read
// or not; a click on one must make "&Neu" ask.
TEST_F(DialogTest, AnOptionClickedInTheColumnLoadDialogIsNotDroppedUnasked)
{
    const QString saveQuestion = QStringLiteral("Soll die geöffnete Datei gesichert werden ?");
    Model& m = state.model;
    struct Case {
        const char* what;
        std::function<platform::CheckBox*(Form10*)> option;
        std::function<bool()> stored;
    };
    const Case cases[] = {
        {"wind alternating", [](Form10* d) { return d->Check1; }, [&] { return m.WindAlternating; }},
        {"refresh on loading", [](Form10* d) { return d->Check2; }, [&] { return m.AutoRefreshColumnLoads; }},
    };
    for (const Case& c : cases) {
        // Both options start off, so one click sets exactly the option of the case.
        m.WindAlternating = false;
        m.AutoRefreshColumnLoads = false;
        form->DataSaved() = 1;
        Form9* loads = openLoads();
        loads->Command2->click();
        Form10* d = loads->importDialog();
        ASSERT_NE(d, nullptr) << c.what;
        ASSERT_TRUE(platform::test::showActive(d)) << c.what;
        c.option(d)->click();
        // No file was read, so closing asks. Answering yes must still store the option that was
        // clicked.
        messages.expect(QStringLiteral("Es wurden keine Lasten geladen, trotzdem beenden?"), platform::vbYes);
        d->ComEnde->click();
        settle();
        loads->ComEnde->click();
        settle();
        ASSERT_TRUE(c.stored()) << c.what;
        EXPECT_EQ(form->DataSaved(), 0) << c.what;
        if (form->DataSaved() != 0)
            continue;
        const qsizetype asked = messages.shown().size();
        messages.expect(saveQuestion, platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.shown().size(), asked + 1) << c.what;
        EXPECT_EQ(messages.pending(), 0) << c.what;
        EXPECT_TRUE(c.stored()) << c.what;
    }
}

// The socket dialog's choices reach the data when it closes. A choice the
// user makes must mark the position changed, so "&Neu" asks before dropping
// it; the choices the dialog shows on opening, and a click that changes
// nothing, mark nothing.
TEST_F(DialogTest, ASocketChoiceIsNotDroppedUnasked)
{
    const QString saveQuestion = QStringLiteral("Soll die geöffnete Datei gesichert werden ?");
    const auto chooseEntry = [](Form19* d, platform::ComboBox* box, int row) {
        // The lists stand on page 2, which has to be in front for the popup to open.
        d->SSTab1->setTab(2);
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex entry = list->model()->index(row, 0);
        list->setCurrentIndex(entry);
        // The entry is taken with the Enter key, as a user would, instead of by setting the index
        // from the program. Rows count from 0, so row 3 is stored as code 4.
        platform::test::pressEnter(list);
    };
    struct Case {
        const char* what;
        std::function<void(Model&)> start;   // before opening, in both runs
        // Puts the model into the state that the choice would lead to. The dialog then shows the
        // same state on opening without anybody having chosen it.
        std::function<void(Model&)> loaded;  // the same choice stored beforehand
        std::function<void(Form19*)> choose; // the user's choice
        // False for clicks that end where they began, which must leave the position saved even
        // though the user did click.
        bool changes;
        std::function<bool(const Model&)> stored;
    };
    const auto none = [](Model&) {};
    const Case cases[] = {
        {"no socket", none, [](Model& m) { m.SocketKind = 1; }, [](Form19* d) { d->Option1[0]->click(); }, true,
         [](const Model& m) { return m.SocketKind == 1; }},
        {"smooth walls", none,
         [](Model& m) {
             m.ProfiledSocketWalls = false;
             m.SocketDesignMethod = 1;
         },
         [](Form19* d) { d->Option2[1]->click(); }, true, [](const Model& m) { return !m.ProfiledSocketWalls; }},
        {"Heft 411", none, [](Model& m) { m.SocketDesignMethod = 1; }, [](Form19* d) { d->Option3[0]->click(); }, true,
         [](const Model& m) { return m.SocketDesignMethod == 1; }},
        {"moderate bond", none, [](Model& m) { m.ColumnBondCondition = 2; }, [](Form19* d) { d->Option4[1]->click(); },
         true, [](const Model& m) { return m.ColumnBondCondition == 2; }},
        {"hooked bars", none, [](Model& m) { m.ColumnBarAnchorage = 2; }, [](Form19* d) { d->Option4[3]->click(); },
         true, [](const Model& m) { return m.ColumnBarAnchorage == 2; }},
        {"anchorage check off", none, [](Model& m) { m.CheckColumnAnchorage = false; },
         [](Form19* d) { d->Check1->click(); }, true, [](const Model& m) { return !m.CheckColumnAnchorage; }},
        {"automatic reinforcement off", none, [](Model& m) { m.AutoColumnRebar = false; },
         [](Form19* d) { d->Check2->click(); }, true, [](const Model& m) { return !m.AutoColumnRebar; }},
        {"bars up to 12 mm", none, [](Model& m) { m.ColumnMaxBarSize = 4; },
         [&](Form19* d) { chooseEntry(d, d->Combo1, 3); }, true,
         [](const Model& m) { return m.ColumnMaxBarSize == 4; }},
        {"column C30/37", none, [](Model& m) { m.ColumnConcreteClass = 5; },
         [&](Form19* d) { chooseEntry(d, d->Combo2, 4); }, true,
         [](const Model& m) { return m.ColumnConcreteClass == 5; }},
        {"y geometry as x", [](Model& m) { m.SocketTopWidthX = 50; }, [](Model& m) { m.SocketTopWidthY = 50; },
         [](Form19* d) { d->Comxy->click(); }, true, [](const Model& m) { return m.SocketTopWidthY == 50; }},
        // Clicks that leave every stored choice as it was.
        {"attached socket clicked again", none, none, [](Form19* d) { d->Option1[1]->click(); }, false,
         [](const Model& m) { return m.SocketKind == 2; }},
        {"y geometry as x already", none, none, [](Form19* d) { d->Comxy->click(); }, false,
         [](const Model& m) { return m.SocketTopWidthY == 40; }},
    };
    for (const Case& c : cases) {
        // Each case runs twice: first with the choice already stored and only shown, then with the
        // user making it. The stored result has to be the same, but the mark appears only in the
        // second run.
        for (const bool byUser : {false, true}) {
            const std::string what = std::string(c.what) + (byUser ? ", chosen" : ", shown on opening");
            state.model.SocketKind = 2; // attached, profiled, DBV: every choice open
            state.model.ProfiledSocketWalls = true;
            state.model.SocketDesignMethod = 2;
            state.model.CheckColumnAnchorage = true;
            state.model.AutoColumnRebar = true;
            state.model.ColumnBondCondition = 1;
            state.model.ColumnBarAnchorage = 1;
            state.model.ColumnMaxBarSize = 6;
            state.model.ColumnConcreteClass = 3;
            state.model.SocketTopWidthX = state.model.SocketTopWidthY = 40;
            // Applied over the common state in both runs, for choices that would otherwise change
            // nothing. Copying x to y needs the 50 in x against the 40 in y.
            c.start(state.model);
            if (!byUser)
                c.loaded(state.model);
            // Set after the model was prepared and before the dialog opens, so filling the
            // controls on opening is covered by the check as well.
            form->DataSaved() = 1;
            form->ComKocher->click();
            Form19* d = form->socketDialog();
            ASSERT_NE(d, nullptr) << what;
            ASSERT_TRUE(platform::test::showActive(d)) << what;
            if (byUser)
                c.choose(d);
            d->ComEnde->click();
            settle();
            // The choices must pass the socket checks, since a refused closing would keep the main
            // window disabled.
            ASSERT_TRUE(form->isEnabled()) << what;
            EXPECT_TRUE(c.stored(state.model)) << what;
            const bool marked = byUser && c.changes;
            EXPECT_EQ(form->DataSaved(), marked ? 0 : 1) << what;
            if (!marked || form->DataSaved() != 0)
                continue; // "Neu" would reset the window unasked
            messages.expect(saveQuestion, platform::vbCancel);
            form->mnuFNew_Click();
            EXPECT_EQ(messages.pending(), 0) << what;
            // After Cancel the choice has to stand in the model as before the question.
            EXPECT_TRUE(c.stored(state.model)) << what;
        }
    }
}
