#include "ui_test_support.h"

#include "programs/timberdiaphragm/model/project_file.h"
#include "programs/timberdiaphragm/app/captions.h"
#include "programs/timberdiaphragm/app/design_options_dialog.h"
#include "programs/timberdiaphragm/app/load_dialog.h"
#include "programs/timberdiaphragm/app/rib_dialog.h"
#include "programs/timberdiaphragm/app/sheathing_dialog.h"
#include "programs/timberdiaphragm/app/site_dialog.h"
#include "programs/timberdiaphragm/app/wall_dialog.h"
#include "programs/timberdiaphragm/app/wind_dialog.h"
#include "programs/timberdiaphragm/graphics/load_graphic_window.h"
#include "programs/timberdiaphragm/graphics/result_graphics_window.h"
#include "programs/timberdiaphragm/print/print_dialog.h"
#include "programs/timberdiaphragm/print/result_view.h"

#include "common/testing/dialog_open_steps.h"
#include "common/testing/hand_over_start.h"
#include "common/testing/print_dialog_steps.h"
#include "common/ui/calculator_dialog.h"
#include "families/timber/ui/board_manager.h"
#include "families/timber/ui/fastener_dialog.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/toolbar.h"
#include "platform/testing/file_access.h"
#include "platform/testing/ui_input.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include <functional>

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;

namespace {

const QString SaveQuestion = QStringLiteral("Soll die geöffnete Datei gesichert werden ?");
const QString QuitQuestion = QStringLiteral("Wollen Sie das Programm wirklich beenden ?");
const QString ImportQuestion =
    QStringLiteral("Durch das Importieren werden die eingegebenen Geometriedaten überschrieben! Weitermachen?");

class DiaphragmStartUp : public DiaphragmWindow {
protected:
    DiaphragmStartUp() { closeProjectDialogAtStart = false; }
};

// The position on screen as a file would hold it.
QByteArray positionBytes(DiaphragmState& s)
{
    return projectFileBytes(s.model, s.suite.project);
}

} // namespace

// The window's places less the toolbar's 390-twip strip, a pixel being 15
// twips: Frame1 at (120, 480) stands at (8, 6) of the client area, 90 twips
// under the bar; Command3 (120, 1680) at (8, 86), Command8 (4560, 1680) at
// (304, 86), Command6 (120, 7080) at (8, 446), Frame2 (120, 8160) at
// (8, 518), ComErgDruck (14040, 8880) at (936, 566). The bar itself stands
// 120 twips (8 px) in, 14895 twips (993 px) wide and 390 (26 px) high.
TEST_F(DiaphragmWindow, ControlsStandUnderTheToolbarAtTheirPlaces)
{
    form->show();
    settle();
    platform::Toolbar* bar = form->toolbar();
    EXPECT_EQ(bar->mapTo(form.get(), QPoint(0, 0)), QPoint(8, form->menuBar()->height()));
    EXPECT_EQ(bar->size(), QSize(993, 26));
    EXPECT_EQ(form->client()->mapTo(form.get(), QPoint(0, 0)), QPoint(0, form->menuBar()->height() + 26));
    const struct {
        const char* name;
        QWidget* control;
        QPoint px;
    } cases[] = {
        {"Frame1", form->Frame1, {8, 6}},         {"Command3", form->Command3, {8, 86}},
        {"Command8", form->Command8, {304, 86}},  {"Command6", form->Command6, {8, 446}},
        {"Frame2", form->Frame2, {8, 518}},       {"ComErgDruck", form->ComErgDruck, {936, 566}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.control->mapTo(form->client(), QPoint(0, 0)), c.px) << c.name;
}

TEST_F(DiaphragmStartUp, EmptyProgramFolderGivesTheStartValuesUnderTheProjectDialog)
{
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(form->Textbox1[0]->value(), 12.0);
    EXPECT_EQ(form->Textbox1[1]->value(), 10.0);
    const Model& m = state.model;
    EXPECT_EQ(m.bx(), 12.0);
    EXPECT_EQ(m.DiaphragmHeight, 10.0f);
    EXPECT_EQ(m.PlanCorners(3, 1), 12.0f);
    EXPECT_EQ(m.PlanCorners(3, 2), 10.0f);
    // Site fallbacks of a missing "Standard.dat".
    EXPECT_EQ(m.ZoneVelocityPressure, 0.32f);
    EXPECT_EQ(m.WindVelocityPressure.num(), 0.5);
    EXPECT_EQ(m.WindZone.num(), 1);
    EXPECT_EQ(m.TerrainCategory.num(), 1);
    EXPECT_EQ(m.SiteAltitude, 300);
    EXPECT_EQ(m.ReferenceHeight, 8.0f);
    // The start fastener is row 4 of the nail table, "2,7x50".
    EXPECT_EQ(StandardNailSizes()[std::size_t(m.NailSize1 - 1)].name, QStringLiteral("2,7x50"));
    EXPECT_EQ(SheathingMaterialNames()[int(m.Sheathing1Material.num()) - 1], QStringLiteral("OSB/3"));
    EXPECT_EQ(form->List1->ListCount(), 0);
    EXPECT_EQ(state.MessageCount, 0);
    EXPECT_EQ(form->DataSaved(), 1);
    EXPECT_FALSE(form->Picture1->Image().isNull());
    ASSERT_NE(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_FALSE(form->isEnabled());
    closeProjectDialog();
    EXPECT_TRUE(form->isEnabled());
}

namespace {
class DiaphragmPlaces : public DiaphragmStartUp {
protected:
    void beforeLoad() override
    {
        const QByteArray place1 = "1067,\"Dresden\",\"Dresden\",\"Dresden\",\"Sachsen\",30,113,\"2\",1,0,0,0,300,200\r\n";
        const QByteArray place2 = "\"01309\",\"Dresden\",\"Dresden\",\"Dresden\",\"Sachsen\",\"0351\",120,\"2\",1,0,0,0,301,201\r\n";
        const QByteArray place3 = "10115,\"Berlin\",\"Berlin\",\"Berlin\",\"Berlin\",30,34,\"2\",2,1,0,0,280,120\r\n";
        writeAll(file(QStringLiteral("D.dat")), "3\r\n" + place1 + place2 + place3);
        writeAll(file(QStringLiteral("DUser.dat")), "2\r\n" + place3 + place1);
        writeAll(file(QStringLiteral("Standard.dat")), "0.85,0.39,0.65,2,3,2,180,12,0\r\n");
    }
};
} // namespace

TEST_F(DiaphragmPlaces, PlaceListsAndSiteDefaultsAreRead)
{
    EXPECT_EQ(state.SiteCount, 5);
    EXPECT_EQ(state.UserSiteCount, 2);
    ASSERT_EQ(state.SiteTable.size(), 5u);
    EXPECT_EQ(state.SiteTable[0].fields[1].str(), QStringLiteral("01067"));
    EXPECT_EQ(state.SiteTable[0].fields[6].str(), QStringLiteral("030"));
    EXPECT_EQ(state.SiteTable[1].fields[6].str(), QStringLiteral("0351"));
    EXPECT_EQ(state.SiteTable[2].fields[1].str(), QStringLiteral("10115"));
    EXPECT_EQ(state.SiteTable[4].fields[1].str(), QStringLiteral("01067"));
    EXPECT_EQ(state.model.ZoneVelocityPressure, 0.39f);
    EXPECT_EQ(state.model.WindVelocityPressure.num(), 0.65);
    EXPECT_EQ(state.model.WindZone.num(), 2);
    EXPECT_EQ(state.model.TerrainCategory.num(), 3);
    EXPECT_EQ(state.model.SiteAltitude, 180);
    EXPECT_EQ(state.model.ReferenceHeight, 12.0f);
    closeProjectDialog();
}

namespace {
class DiaphragmFractionalPlaceCounts : public DiaphragmStartUp {
protected:
    void beforeLoad() override
    {
        const auto places = [](char list, int n) {
            QByteArray bytes;
            for (int i = 1; i <= n; ++i)
                bytes += "10115,\"" + QByteArray(1, list) + QByteArray::number(i)
                    + "\",\"Berlin\",\"Berlin\",\"Berlin\",30,34,\"2\",2,1,0,0,280,120\r\n";
            return bytes;
        };
        writeAll(file(QStringLiteral("D.dat")), "2.5\r\n" + places('D', 3));
        writeAll(file(QStringLiteral("DUser.dat")), "1.5\r\n" + places('U', 2));
    }
};
} // namespace

// The 16-bit counts take a count line with a fraction rounded half to even:
// 2.5 gives 2 of the three places "D.dat" holds, 1.5 gives 2 user places;
// the place behind the count is not the list's and is named nowhere.
TEST_F(DiaphragmFractionalPlaceCounts, CountLinesRoundHalfToEven)
{
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(messages.shown().size(), 0);
    EXPECT_EQ(state.SiteCount, 4);
    EXPECT_EQ(state.UserSiteCount, 2);
    ASSERT_EQ(state.SiteTable.size(), 4u);
    const char* names[] = {"D1", "D2", "U1", "U2"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(state.SiteTable[i].fields[2].str(), QString::fromLatin1(names[i])) << i;
    closeProjectDialog();
}

namespace {
// Place lists whose counts together pass 16 bits: each list given by its
// number of places, each place named by its list and number ("D7", "U2").
struct LongListsCase {
    const char* what;
    int own, user;
    int siteCount, userSiteCount;
    // The names at the table's first and last positions and, where the
    // user places came in, at the first of them.
    const char *first, *last;
    int userFrom; // 0-based position of the first user place, -1: none
    const char* atUserFrom;
    // The count line of "D.dat" where it is not its number of places.
    int ownCountLine = -1;
    int emptyAt = -1; // 0-based position of a place the list does not hold, -1: none
    // The count line of "DUser.dat" where it is not its number of places.
    int userCountLine = -1;
};

void PrintTo(const LongListsCase& c, std::ostream* os)
{
    *os << c.what;
}

QByteArray placeList(char list, int count, int countLine = -1)
{
    QByteArray bytes = QByteArray::number(countLine < 0 ? count : countLine) + "\r\n";
    for (int i = 1; i <= count; ++i)
        bytes += "10115,\"" + QByteArray(1, list) + QByteArray::number(i)
            + "\",\"Berlin\",\"Berlin\",\"Berlin\",30,34,\"2\",2,1,0,0,280,120\r\n";
    return bytes;
}

class DiaphragmLongPlaceLists : public DiaphragmStartUp, public ::testing::WithParamInterface<LongListsCase> {
protected:
    void beforeLoad() override
    {
        const LongListsCase& c = GetParam();
        writeAll(file(QStringLiteral("D.dat")), placeList('D', c.own, c.ownCountLine));
        writeAll(file(QStringLiteral("DUser.dat")), placeList('U', c.user, c.userCountLine));
        // A count line beyond 16 bits is named once, and no place of it read.
        const int countLine = c.ownCountLine < 0 ? c.own : c.ownCountLine;
        if (countLine > 32767)
            messages.expectExactly(QStringLiteral("Die Datei ") + file(QStringLiteral("D.dat"))
                                       + QStringLiteral(" wurde nicht gelesen; die Ortsliste enthält keinen ihrer "
                                                        "Orte. Die Datei bleibt unverändert.\nZeile 1: der Wert „%1“ "
                                                        "liegt außerhalb des zulässigen Bereichs von 0 bis 32767.")
                                             .arg(countLine),
                                   QStringLiteral(" Hinweis"));
        // One that promises more places than follow is named as read in part.
        else if (countLine > c.own)
            messages.expectExactly(QStringLiteral("Die Datei ") + file(QStringLiteral("D.dat"))
                                       + QStringLiteral(" wurde nur zum Teil gelesen; die Ortsliste enthält nur ihre "
                                                        "ersten %1 Orte. Die Datei bleibt unverändert.\nDie Datei "
                                                        "endet nach Zeile %2, es fehlen weitere Werte.")
                                             .arg(c.own)
                                             .arg(c.own + 1),
                                   QStringLiteral(" Hinweis"));
        if (c.userCountLine > c.user)
            messages.expectExactly(QStringLiteral("Die Datei ") + file(QStringLiteral("DUser.dat"))
                                       + QStringLiteral(" wurde nur zum Teil gelesen; die Ortsliste enthält nur ihre "
                                                        "ersten %1 Orte. Die Datei bleibt unverändert.\nDie Datei "
                                                        "endet nach Zeile %2, es fehlen weitere Werte.")
                                             .arg(c.user)
                                             .arg(c.user + 1),
                                   QStringLiteral(" Hinweis"));
    }
};
} // namespace

TEST_P(DiaphragmLongPlaceLists, CountsStayInSixteenBits)
{
    const LongListsCase& c = GetParam();
    EXPECT_EQ(state.SiteCount, c.siteCount);
    EXPECT_EQ(state.UserSiteCount, c.userSiteCount);
    ASSERT_EQ(state.SiteTable.size(), std::size_t(c.siteCount));
    EXPECT_EQ(state.SiteTable.front().fields[2].str(), QString::fromLatin1(c.first));
    EXPECT_EQ(state.SiteTable.back().fields[2].str(), QString::fromLatin1(c.last));
    if (c.userFrom >= 0) {
        EXPECT_EQ(state.SiteTable[std::size_t(c.userFrom)].fields[2].str(), QString::fromLatin1(c.atUserFrom));
    }
    if (c.emptyAt >= 0) {
        EXPECT_TRUE(state.SiteTable[std::size_t(c.emptyAt)].fields[2].isEmpty());
        EXPECT_EQ(state.SiteTable[std::size_t(c.emptyAt)].fields[6].str(), QStringLiteral("0"));
    }
    EXPECT_EQ(messages.pending(), 0);
    closeProjectDialog();
}

// 32760 + 10 passes 32767: the count stays 32760 and the ten user places
// take positions 32751 to 32760 (0-based 32750). 5 + 32765 passes it too:
// of five positions, the first five user places. A list of 32768 counts as
// none, and so does a count line of 40000 over ten places. The count lines
// size the table: 5 over 3 places leaves positions 4 and 5 empty, the user
// places at 6 and 7; 32760 over 10 places and 10 user places pass 32767
// together, as 32760 + 10 places would. A user count line of 10 over 2
// places with 32760 own places: U1 and U2 at 32751 and 32752, the places
// it does not hold leave 32753 to 32760 their own.
INSTANTIATE_TEST_SUITE_P(
    Files, DiaphragmLongPlaceLists,
    ::testing::Values(LongListsCase{"together 32767", 32760, 7, 32767, 7, "D1", "U7", 32760, "U1"},
                      LongListsCase{"together 32770", 32760, 10, 32760, 10, "D1", "U10", 32750, "U1"},
                      LongListsCase{"user list the longer", 5, 32765, 5, 32765, "U1", "U5", 0, "U1"},
                      LongListsCase{"own list of 32768", 32768, 2, 2, 2, "U1", "U2", 0, "U1"},
                      LongListsCase{"own count line 40000 over 10 places", 10, 2, 2, 2, "U1", "U2", 0, "U1", 40000},
                      LongListsCase{"own count line 5 over 3 places", 3, 2, 7, 2, "D1", "U2", 5, "U1", 5, 3},
                      LongListsCase{"count lines together 32770 over 20 places", 10, 10, 32760, 10, "D1", "U10", 32750,
                                    "U1", 32760, 10},
                      LongListsCase{"user count line 10 over 2 places past 32767", 32760, 2, 32760, 10, "D1", "D32760",
                                    32751, "U2", -1, -1, 10}));

namespace {
// A "Standard.dat" the start-up takes as it stands: codes and heights the
// program copes with, a file that ends early, what follows the ninth value.
struct SiteDefaultsCase {
    const char* what;
    QByteArray bytes;
    float qref;
    double q;
    int zone;
    int terrain;
    int altitude;
    float height;
};

void PrintTo(const SiteDefaultsCase& c, std::ostream* os)
{
    *os << c.what;
}

class DiaphragmSiteDefaults : public DiaphragmStartUp, public ::testing::WithParamInterface<SiteDefaultsCase> {
protected:
    void beforeLoad() override { writeAll(file(QStringLiteral("Standard.dat")), GetParam().bytes); }
};
} // namespace

TEST_P(DiaphragmSiteDefaults, TheSixSiteValuesAreTakenWithoutARefusal)
{
    const SiteDefaultsCase& c = GetParam();
    EXPECT_TRUE(messages.shown().isEmpty());
    const Model& m = state.model;
    EXPECT_EQ(m.ZoneVelocityPressure, c.qref);
    EXPECT_EQ(m.WindVelocityPressure.num(), c.q);
    EXPECT_EQ(m.WindZone.num(), c.zone);
    EXPECT_EQ(m.TerrainCategory.num(), c.terrain);
    EXPECT_EQ(m.SiteAltitude, c.altitude);
    EXPECT_EQ(m.ReferenceHeight, c.height);
    closeProjectDialog();
}

// The values a short file does not hold take 1, 1, 300 and 8.
INSTANTIATE_TEST_SUITE_P(
    Files, DiaphragmSiteDefaults,
    ::testing::Values(
        SiteDefaultsCase{"unused snow zone 9", "0.85,0.39,0.65,2,3,9,180,12,0\r\n", 0.39f, 0.65, 2, 3, 180, 12.0f},
        SiteDefaultsCase{"unused sk, snow zone and flag", "-0.85,0.39,0.65,2,3,-1,180,12,7\r\n", 0.39f, 0.65, 2, 3, 180,
                         12.0f},
        SiteDefaultsCase{"zone 9, terrain 5, height -5", "0.85,0.39,0.65,9,5,2,180,-5,0\r\n", 0.39f, 0.65, 9, 5, 180,
                         -5.0f},
        SiteDefaultsCase{"lines after the record", "0.85,0.39,0.65,2,3,2,180,12,0\r\n0.1,0.2\r\n", 0.39f, 0.65, 2, 3,
                         180, 12.0f},
        SiteDefaultsCase{"a value after the ninth", "0.85,0.39,0.65,2,3,2,180,12,0,7\r\n", 0.39f, 0.65, 2, 3, 180,
                         12.0f},
        SiteDefaultsCase{"ends after the zone", "0.85,0.47,0.8,4\r\n", 0.47f, 0.8, 4, 1, 300, 8.0f}));

namespace {
// A user list damaged in its second place: the start-up names it once and
// takes the place before the damage; the file keeps the places behind it.
const QByteArray kDamagedUserPlaces
    = "3\r\n10115,\"Berlin\",\"Berlin\",\"Berlin\",\"Berlin\",30,34,\"2\",2,1,0,0,280,120\r\n"
      "\36052062,\"Aachen\",\"\",\"\",\"Nordrhein-Westfalen\",241,173,\"2\",1,0,0,0,40,170\r\n"
      "1067,\"Dresden\",\"Dresden\",\"Dresden\",\"Sachsen\",351,113,\"2\",1,0,0,0,300,200\r\n";

class DiaphragmDamagedUserPlaces : public DiaphragmStartUp {
protected:
    void beforeLoad() override
    {
        writeAll(file(QStringLiteral("D.dat")),
                 "1\r\n\"01309\",\"Dresden\",\"\",\"\",\"Sachsen\",\"0351\",120,\"2\",1,0,0,0,301,201\r\n");
        writeAll(file(QStringLiteral("DUser.dat")), kDamagedUserPlaces);
        messages.expectExactly(QStringLiteral("Die Datei ") + file(QStringLiteral("DUser.dat"))
                                   + QStringLiteral(" wurde nur zum Teil gelesen; die Ortsliste enthält nur ihren "
                                                    "ersten Ort. Die Datei bleibt unverändert.\nZeile 3: „ð52062“ ist "
                                                    "keine Zahl."),
                               QStringLiteral(" Hinweis"));
    }
};
} // namespace

TEST_F(DiaphragmDamagedUserPlaces, AUserListReadInPartIsNamedOnceAndKeptWhole)
{
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(messages.shown().size(), 1);
    // The count line gives three user places; the two not read stay empty
    // but for the area code, which gets its "0" as every place's does.
    EXPECT_EQ(state.SiteCount, 4);
    EXPECT_EQ(state.UserSiteCount, 3);
    ASSERT_EQ(state.SiteTable.size(), 4u);
    EXPECT_EQ(state.SiteTable[1].fields[2].str(), QStringLiteral("Berlin"));
    for (const std::size_t missing : {2u, 3u}) {
        EXPECT_TRUE(state.SiteTable[missing].fields[2].isEmpty()) << missing;
        EXPECT_EQ(state.SiteTable[missing].fields[6].str(), QStringLiteral("0")) << missing;
    }
    closeProjectDialog();
    EXPECT_EQ(readAll(file(QStringLiteral("DUser.dat"))), kDamagedUserPlaces);
}

TEST_F(DiaphragmWindow, NewPositionSavedHoldsTheRecordsAndOpeningAndSavingKeepsTheBytes)
{
    form->mnuFNew_Click();
    closeProjectDialog();
    const QString path = file(QStringLiteral("Decke.pkd"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    ASSERT_FALSE(dialogs->fileRequests().empty());
    EXPECT_EQ(dialogs->fileRequests().back().fileName, QStringLiteral("1"));
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->DataSaved(), 1);
    const QByteArray saved = readAll(path);
    QList<QByteArray> got = fileLines(saved);
    QList<QByteArray> want = fileLines(fixtureBytes("new_position.pkd"));
    ASSERT_EQ(got.size(), 36);
    // The project-data dialog put today's date in.
    EXPECT_TRUE(got[9].startsWith("\"\",\"1\",\"")) << got[9].constData();
    got.removeAt(9);
    want.removeAt(9);
    EXPECT_EQ(got, want);

    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->DataSaved(), 0);
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), saved);
}

namespace {
struct RefusedOpen {
    const char* name;
    const char* fileName;
    int line;
    const char* text;
    const char* message;
};

class DiaphragmRefusedOpen : public DiaphragmWindow, public ::testing::WithParamInterface<RefusedOpen> {};
} // namespace

TEST_P(DiaphragmRefusedOpen, ModelAndCaptionStay)
{
    const RefusedOpen& c = GetParam();
    QList<QByteArray> l = fileLines(fixtureBytes("new_position.pkd"));
    if (c.line < 0)
        l = l.mid(0, 5);
    else
        l[c.line] = c.text;
    const QString path = file(QString::fromLatin1(c.fileName));
    writeAll(path, l.join("\r\n") + "\r\n");
    state.model.WallCount = 1;
    state.model.WallTable(1, 3) = 4;
    form->Zuweisen();
    const QByteArray before = positionBytes(state);
    const QString caption = form->windowTitle();
    if (QByteArray(c.message).startsWith("konnte"))
        messages.expectExactly(QStringLiteral("Die Datei ") + path + QLatin1Char(' ') + QString::fromUtf8(c.message),
            QStringLiteral(" Fehler"));
    else
        messages.expectExactly(QString::fromUtf8(c.message), QStringLiteral(" Fehler"));
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(positionBytes(state), before);
    EXPECT_EQ(form->windowTitle(), caption);
    // No file belongs to the position: Save asks for a name.
    dialogs->cancelFile();
    form->mnuFSave_Click();
}

// A file of another program: the message, and the plan stays cleared.
TEST_F(DiaphragmWindow, AFileOfAnotherProgramLeavesThePlanCleared)
{
    form->ClearPlanView();
    const QImage blank = form->Picture1->Image();
    state.model.WallCount = 1;
    state.model.WallTable(1, 3) = 4;
    form->Zuweisen();
    ASSERT_NE(form->Picture1->Image(), blank);
    const QString path = file(QStringLiteral("x.abc"));
    writeAll(path, fixtureBytes("new_position.pkd"));
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Picture1->Image(), blank);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiaphragmRefusedOpen,
    ::testing::Values(
        RefusedOpen{"ShortFile", "kurz.pkd", -1, "",
                    "konnte nicht geöffnet werden!\nDie Datei endet nach Zeile 5, es fehlen weitere Werte."},
        RefusedOpen{"WindPressureWithALetter", "wind.pkd", 31, "1.x5,0,0,0",
                    "konnte nicht geöffnet werden!\nZeile 32: „1.x5“ ist keine Zahl."},
        // A count beyond its table is named with its line and its limits.
        RefusedOpen{"WallCount101", "viele.pkd", 0, "101,12,10",
                    "konnte nicht geöffnet werden!\nZeile 1: der Wert „101“ liegt außerhalb des zulässigen Bereichs von "
                    "-32768 bis 100."},
        RefusedOpen{"RemarkLineCountBelowInt16", "bem.pkd", 14, "-32769",
                    "konnte nicht geöffnet werden!\nZeile 15: der Wert „-32769“ liegt außerhalb des zulässigen Bereichs "
                    "von -32768 bis 32767."},
        RefusedOpen{"CapitalExtension", "x.PKD", 0, "0,12,10", "Datei passt nicht zum Programm!"}),
    [](const ::testing::TestParamInfo<RefusedOpen>& i) { return std::string(i.param.name); });

TEST_F(DiaphragmWindow, ImportTakesWallsAndPlanFromTheOutline)
{
    const QString path = file(QStringLiteral("Grundriss.wtx"));
    writeAll(path, "4,1,0\r\n0,2,15,2,0,0,0,15,0,7.5,2\r\n0,0\r\n15,0\r\n15,8\r\n0,8\r\n");
    state.model.RibSpacing = 500;

    messages.expectExactly(ImportQuestion, QStringLiteral("Achtung"), platform::vbNo);
    form->Command8_Click();
    EXPECT_EQ(state.model.bx(), 12.0);
    EXPECT_EQ(state.model.WallCount, 0);

    messages.expectExactly(ImportQuestion, QStringLiteral("Achtung"), platform::vbYes);
    dialogs->answerFile(path);
    form->Command8_Click();
    ASSERT_FALSE(dialogs->fileRequests().empty());
    EXPECT_EQ(dialogs->fileRequests().back().filter, QStringLiteral("Tesmora (*.wtx)|*.wtx"));
    EXPECT_EQ(form->Textbox1[0]->value(), 15.0);
    EXPECT_EQ(form->Textbox1[1]->value(), 8.0);
    EXPECT_EQ(state.model.bx(), 15.0);
    EXPECT_EQ(state.model.DiaphragmHeight, 8.0f);
    EXPECT_EQ(state.model.WallCount, 1);
    EXPECT_EQ(state.model.WallLineCountX, 1);
    EXPECT_EQ(state.model.PlanCorners(2, 1), 15.0f);
    EXPECT_EQ(state.model.RibSpacing, 500);

    // Cancel in the file dialog keeps the walls.
    messages.expectExactly(ImportQuestion, QStringLiteral("Achtung"), platform::vbYes);
    dialogs->cancelFile();
    form->Command8_Click();
    EXPECT_EQ(state.model.WallCount, 1);

    // A file that ends before its last point is refused with its line, and
    // the walls stay.
    const QString cut = file(QStringLiteral("Kurz.wtx"));
    writeAll(cut, "4,0,0\r\n0,0\r\n15,0\r\n15,8\r\n");
    messages.expectExactly(ImportQuestion, QStringLiteral("Achtung"), platform::vbYes);
    messages.expectExactly(QStringLiteral("Die Datei ") + cut
                               + QStringLiteral(" konnte nicht gelesen werden!\nDie Datei endet nach Zeile 4, es fehlen "
                                                "weitere Werte."),
                           QStringLiteral(" Fehler"));
    dialogs->answerFile(cut);
    form->Command8_Click();
    EXPECT_EQ(state.model.WallCount, 1);
    EXPECT_EQ(state.model.bx(), 15.0);
}

TEST_F(DiaphragmWindow, CalculationNeedsALoad)
{
    messages.expectExactly(QStringLiteral("Es wurden noch keine Lasten eingegeben!"), QStringLiteral(" Fehler"));
    form->ComErgDruck_Click();
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_TRUE(form->isEnabled());

    // With a load, walls that carry it and a verdict that holds.
    state.model.WindPressureX = common::Cell(1.5);
    state.model.WallCount = 2;
    const float walls[2][4] = {{0, 0, 12, 0}, {0, 10, 12, 10}};
    for (int i = 1; i <= 2; ++i)
        for (int c = 1; c <= 4; ++c)
            state.model.WallTable(i, c) = walls[i - 1][c - 1];
    form->ComErgEin2_Click();
    ASSERT_NE(form->openDialog(), nullptr);
    EXPECT_EQ(form->openDialog()->windowTitle(), captions::Form23);
    EXPECT_FALSE(form->isEnabled());
    form->openDialog()->unload();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(DiaphragmWindow, NewWithUnchangedDataAsksNothingAndSaveThenAsksForAName)
{
    state.model.WallCount = 2;
    form->mnuFNew_Click();
    EXPECT_EQ(state.model.WallCount, 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    closeProjectDialog();
    state.suite.project.PositionText = QStringLiteral("Dach");
    dialogs->cancelFile();
    form->mnuFSave_Click();
    ASSERT_EQ(dialogs->fileRequests().size(), 1u);
    EXPECT_EQ(dialogs->fileRequests()[0].kind, platform::FileDialogRequest::Save);
    EXPECT_EQ(dialogs->fileRequests()[0].fileName, QStringLiteral("1-Dach"));
}

TEST_F(DiaphragmWindow, SaveQuestionPaths)
{
    const QString path = file(QStringLiteral("Pos.pkd"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    const QString caption = form->windowTitle();

    // New, Cancel: nothing changes.
    state.model.WallCount = 3;
    form->DataSaved() = 0;
    messages.expectExactly(SaveQuestion, QStringLiteral("Neue Datei"), platform::vbCancel);
    form->mnuFNew_Click();
    EXPECT_EQ(state.model.WallCount, 3);
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_EQ(form->DataSaved(), 0);

    // Open, Yes: saves, then the open dialog.
    messages.expectExactly(SaveQuestion, QStringLiteral("Datei öffnen"), platform::vbYes);
    dialogs->cancelFile();
    form->mnuFOpen_Click();
    EXPECT_EQ(fileLines(readAll(path)).value(0), QByteArray("3,12,10"));
    EXPECT_EQ(dialogs->fileRequests().back().kind, platform::FileDialogRequest::Open);

    // Close, No: the program ends without the quit question.
    form->DataSaved() = 0;
    messages.expectExactly(SaveQuestion, QStringLiteral("Datei Schließen"), platform::vbNo);
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(DiaphragmWindow, YesWithACancelledSaveStopsNew)
{
    state.model.WallCount = 2;
    form->DataSaved() = 0;
    const QString caption = form->windowTitle();
    messages.expectExactly(SaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    dialogs->cancelFile();
    form->mnuFNew_Click();
    EXPECT_EQ(state.model.WallCount, 2);
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
}

TEST_F(DiaphragmWindow, FailedSaveKeepsTheOldFileAndDropsThePendingOpen)
{
    const QString path = file(QStringLiteral("Pos.pkd"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    const QByteArray old = readAll(path);
    const QString caption = form->windowTitle();
    // The file's place becomes a folder: the rename over it fails.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    state.model.WallCount = 1;
    form->DataSaved() = 0;
    messages.expectExactly(SaveQuestion, QStringLiteral("Datei öffnen"), platform::vbYes);
    messages.expectExactly(QStringLiteral("Die Datei ") + path
            + QStringLiteral(" konnte nicht gespeichert werden!\nUnter diesem Namen besteht bereits ein Ordner."),
        QStringLiteral(" Fehler"));
    form->mnuFOpen_Click();
    // No open dialog followed.
    EXPECT_EQ(dialogs->fileRequests().size(), 1u);
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_EQ(form->DataSaved(), 0);
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), path);
    EXPECT_FALSE(old.isEmpty());
}

// A failed "Speichern unter" leaves the position under the chosen name: the
// title shows it and the next "Speichern" writes there, not to the old file.
TEST_F(DiaphragmWindow, FailedSaveAsKeepsTheChosenNameForTheNextSave)
{
    const QString old = file(QStringLiteral("Alt.pkd"));
    dialogs->answerFile(old);
    form->mnuFSave_Click();
    const QByteArray oldBytes = readAll(old);
    ASSERT_FALSE(oldBytes.isEmpty());
    const QString chosen = file(QStringLiteral("Neu"));
    const QString written = chosen + QStringLiteral(".pkd");
    state.model.WallCount = 1;
    form->mnuFSaveAs_Click();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    dialogs->answerFile(chosen);
    messages.expectExactly(QStringLiteral("Die Datei ") + written
            + QStringLiteral(" konnte nicht gespeichert werden!\nAuf dem Datenträger ist kein Platz mehr frei."),
        QStringLiteral(" Fehler"));
    {
        const platform::test::FullDisk full(20);
        d->ComEnde->click();
        settle();
    }
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(form->DataSaved(), 0);
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), written);
    EXPECT_EQ(form->windowTitle(), written);

    const std::size_t asked = dialogs->fileRequests().size();
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
    EXPECT_EQ(fileLines(readAll(written)).value(0), QByteArray("1,12,10"));
    EXPECT_EQ(readAll(written), positionBytes(state));
    EXPECT_EQ(readAll(old), oldBytes);
    EXPECT_EQ(form->DataSaved(), 1);
}

TEST_F(DiaphragmWindow, CloseBoxAsksToSaveFirst)
{
    form->DataSaved() = 0;
    messages.expectExactly(SaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
    EXPECT_FALSE(form->unload(platform::vbFormControlMenu));
    EXPECT_EQ(programEnds, 0);

    messages.expectExactly(SaveQuestion, QStringLiteral("Datei Schließen"), platform::vbNo);
    messages.expectExactly(QuitQuestion, QStringLiteral("Achtung"), platform::vbNo);
    EXPECT_FALSE(form->unload(platform::vbFormControlMenu));
    EXPECT_EQ(programEnds, 0);

    // Saved data: only the quit question.
    form->DataSaved() = 1;
    messages.expectExactly(QuitQuestion, QStringLiteral("Achtung"), platform::vbYes);
    EXPECT_TRUE(form->unload(platform::vbFormControlMenu));
    EXPECT_EQ(programEnds, 1);
}

TEST_F(DiaphragmWindow, InputButtonsOpenTheirDialogsOverTheDisabledWindow)
{
    const struct {
        QPushButton* button;
        const QString& caption;
    } cases[] = {{form->Command3, captions::Form18}, {form->Command5, captions::Form2}, {form->Command1, captions::Form4},
                 {form->Command2, captions::Form5},  {form->Command4, captions::Form9}, {form->Command6, captions::Form12},
                 {form->ComInfo2, captions::Form10}};
    for (const auto& c : cases)
        common::test::expectButtonOpensItsDialog(*form, c.button, c.caption);
}

// Every button of the window, the input, info and result buttons alike,
// shows the pointing hand.
TEST_F(DiaphragmWindow, ButtonsShowAPointerOfTheirOwn)
{
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    ASSERT_GE(buttons.size(), 10);
    for (QPushButton* b : {form->ComInfo2, form->Command1, form->ComErgEin2, form->ComErgDruck})
        EXPECT_TRUE(buttons.contains(b));
    for (QPushButton* b : buttons)
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->toolTip().toStdString();
}

namespace {
class DiaphragmHandOver : public common::test::HandOverStart<DiaphragmStartUp> {
protected:
    DiaphragmHandOver()
        : HandOverStart(QStringLiteral("Halle.pkd"), "new_position.pkd", 0, "0,20,5")
    {
    }
};
} // namespace

TEST_F(DiaphragmHandOver, OpensTheNamedFileAndEmptiesTheHandOver)
{
    expectHandedOverFileOpened();
    EXPECT_EQ(form->Textbox1[0]->value(), 20.0);
    EXPECT_EQ(state.model.PlanCorners(2, 1), 20.0f);
    EXPECT_EQ(form->DataSaved(), 0);
}

TEST_F(DiaphragmWindow, EnterInBxMovesOnAndRedrawsAndCtrlCClosesFromABox)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    QLineEdit* bx = form->Textbox1[0]->field();
    bx->setFocus();
    bx->selectAll();
    for (const char* k : {"2", "0"}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (k[0] - '0'), Qt::NoModifier, QString::fromLatin1(k));
        QApplication::sendEvent(bx, &key);
    }
    EXPECT_EQ(form->DataSaved(), 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(bx, &enter);
    settle();
    EXPECT_FALSE(form->Textbox1[0]->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(state.model.bx(), 20.0);
    EXPECT_EQ(state.model.PlanCorners(2, 1), 20.0f);

    // Ctrl+C is the close command, from a value box too.
    bx->setFocus();
    form->DataSaved() = 1;
    platform::test::pressShortcutKey(bx, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(programEnds, 1);
}

// Opening " &Datei" and closing it again, or a toolbar command that opens a
// dialog over the window, leaves the focus in bx: 12 typed over 10 is not
// taken and the plan is not drawn again. Leaving bx for another control of
// the window takes it and draws the plan.
TEST_F(DiaphragmWindow, AMenuOrACommandDoesNotLeaveBx)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    form->Textbox1[0]->setValue(10);
    form->Zuweisen();
    ASSERT_EQ(state.model.bx(), 10.0);
    const QImage plan = form->Picture1->Image();
    QLineEdit* bx = form->Textbox1[0]->field();
    bx->setFocus();
    ASSERT_TRUE(platform::test::waitUntil([&] { return bx->hasFocus(); }, "the focus in bx"));
    bx->selectAll();
    platform::test::typeText(bx, QStringLiteral("12"));

    QMenu* file = nullptr;
    for (QAction* a : form->menuBar()->actions())
        if (a->text() == QStringLiteral(" &Datei"))
            file = a->menu();
    ASSERT_NE(file, nullptr);
    file->popup(form->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(platform::test::waitUntil([&] { return file->isVisible(); }, "the file menu"));
    file->close();
    settle();
    EXPECT_EQ(state.model.bx(), 10.0);
    EXPECT_EQ(form->Picture1->Image(), plan);

    // "Taschenrechner" greys the window under its dialog.
    form->toolbar()->action(10)->trigger();
    settle();
    auto* calculator = openWindow<common::CalculatorDialog>();
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(state.model.bx(), 10.0);
    EXPECT_EQ(form->Picture1->Image(), plan);
    calculator->unload();
    settle();
    ASSERT_TRUE(platform::test::waitUntil([&] { return bx->hasFocus(); }, "the focus back in bx"));
    EXPECT_EQ(form->Textbox1[0]->text(), QStringLiteral("12"));
    EXPECT_EQ(state.model.bx(), 10.0);
    EXPECT_EQ(form->Picture1->Image(), plan);

    platform::test::pressKey(bx, Qt::Key_Tab, QStringLiteral("\t"));
    settle();
    EXPECT_EQ(state.model.bx(), 12.0);
    EXPECT_NE(form->Picture1->Image(), plan);
}

// The plan boxes take an entry of any length: ten characters enter whole.
TEST_F(DiaphragmWindow, PlanBoxesTakeAnEntryOfAnyLength)
{
    for (platform::ValueBox2* box : form->Textbox1) {
        box->field()->selectAll();
        platform::test::typeText(box->field(), QStringLiteral("12,3456789"));
        EXPECT_EQ(box->field()->text(), QStringLiteral("12,3456789")) << box->objectName().toStdString();
    }
}

TEST_F(DiaphragmWindow, RecordsMissingAtTheEndTakeTheNewPositionsValues)
{
    // A file that ends after record 26, opened over a position of other values.
    QList<QByteArray> l = fileLines(fixtureBytes("new_position.pkd")).mid(0, 33);
    l[0] = "0,8,6";
    const QString path = file(QStringLiteral("alt.pkd"));
    writeAll(path, l.join("\r\n") + "\r\n");
    state.model.LayingDirection = 3;
    state.model.Sheathing1PanelWidth = 1000;
    state.model.AreaLoadQ = 2.5f;
    state.model.FreePanelEdges = common::Cell(false);
    state.model.ChordMomentMyd = common::Cell(5.0);
    state.model.ReservedPanelFlag = true;
    // Opened without a notice; what the file lacks that counts in a result
    // stands on the new-file values, the reserved flag stays as it was.
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(state.model.bx(), 8.0);
    EXPECT_EQ(state.model.LayingDirection, 1);
    EXPECT_EQ(state.model.Sheathing1PanelWidth, 1250);
    EXPECT_EQ(state.model.AreaLoadQ, 0.0f);
    EXPECT_TRUE(state.model.FreePanelEdges.isOn());
    EXPECT_EQ(state.model.ChordMomentMyd.num(), 0.0);
    EXPECT_TRUE(state.model.ReservedPanelFlag);

    // Save writes the file it came from without asking for a name. The
    // rewrite keeps every record the older file held (the plan corners
    // follow bx and by) and adds the missing ones; it then opens without a
    // notice and saves again byte for byte.
    const std::size_t asked = dialogs->fileRequests().size();
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
    EXPECT_EQ(form->DataSaved(), 1);
    EXPECT_EQ(form->windowTitle(), path);
    const QByteArray saved = readAll(path);
    const QList<QByteArray> lines = fileLines(saved);
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[0], l[0]);
    EXPECT_EQ(lines.mid(9, 24), l.mid(9, 24));
    EXPECT_EQ(lines[33], "1250,1250,#TRUE#,#TRUE#,1");
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(messages.shown().empty());
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), saved);
}

TEST_F(DiaphragmWindow, SaveAsAsksForTheNameInTheProjectDialog)
{
    state.model.WallCount = 0;
    form->mnuFSaveAs_Click();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    const QString path = file(QStringLiteral("Neu"));
    dialogs->answerFile(path);
    d->ComEnde->click();
    settle();
    ASSERT_EQ(dialogs->fileRequests().size(), 1u);
    EXPECT_EQ(dialogs->fileRequests()[0].filter,
              QStringLiteral("Datei Plankora 2.0 (*.pkd)|*.pkd|alle Dateien (*.*)|*.*"));
    // The writer appends the extension.
    EXPECT_EQ(form->windowTitle(), path + QStringLiteral(".pkd"));
    EXPECT_EQ(fileLines(readAll(path + QStringLiteral(".pkd"))).size(), 36);
    EXPECT_EQ(state.suite.SaveAsPending, 0);
    EXPECT_EQ(form->DataSaved(), 1);
}

namespace {

// A position that calculates: bx 6, by 10, four walls on the edges, wind
// 2 + 1 kN/m in x; calculated once, so that the result graphics have their
// frames.
class DiaphragmButtons : public DiaphragmWindow, protected common::test::PrintDialogSteps<Form6> {
protected:
    void SetUp() override
    {
        DiaphragmWindow::SetUp();
        Model& m = state.model;
        form->Textbox1[0]->setValue(6);
        form->Textbox1[1]->setValue(10);
        m.WallCount = 4;
        const float walls[4][4] = {{0, 0, 6, 0}, {0, 10, 6, 10}, {0, 0, 0, 10}, {6, 0, 6, 10}};
        for (int i = 1; i <= 4; ++i)
            for (int c = 1; c <= 4; ++c)
                m.WallTable(i, c) = walls[i - 1][c - 1];
        m.WindPressureX = common::Cell(2.0);
        m.WindSuctionX = common::Cell(1.0);
        m.FreePanelEdges = common::Cell(false);
        form->ComErgEin2_Click();
        ASSERT_NE(form->openDialog(), nullptr);
        form->openDialog()->unload();
        settle();
    }

    void TearDown() override
    {
        platform::setPrintSetupHook({});
        DiaphragmWindow::TearDown();
    }

    // The window of type W that a click on `opener` shows.
    template <class W>
    static W* opened(QPushButton* opener)
    {
        opener->click();
        settle();
        return openWindow<W>();
    }

    // Every window still open over the main window, the top one first.
    void closeOpenWindows()
    {
        for (bool closed = true; closed;) {
            closed = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<platform::Form*>(w);
                    f && f != form.get() && f->isVisible() && f->isEnabled()) {
                    f->unload();
                    settle();
                    closed = true;
                    break;
                }
        }
    }
};

bool gone(const QPointer<QWidget>& w)
{
    return w.isNull() || !w->isVisible();
}

} // namespace

// Enter on a focused button presses it in every window of the program: the
// main window's buttons open their dialogs, a commit or back button takes
// what it takes and closes its window, and "OK" of the print dialog goes
// to the printer set-up.
TEST_F(DiaphragmButtons, EnterOnAFocusedButtonPressesIt)
{
    const auto shows = [](auto* window) { EXPECT_NE(window, nullptr); };
    const struct {
        const char* button;
        std::function<QPushButton*()> open; // its window shown, the entries made
        std::function<void(const QPointer<QWidget>& window)> pressed;
    } cases[] = {
        {"Wände definieren", [&] { return form->Command3; }, [&](auto&) { shows(openWindow<Form18>()); }},
        {"Rippen u. Gurte", [&] { return form->Command5; }, [&](auto&) { shows(openWindow<Form2>()); }},
        {"Beplankung deklarieren", [&] { return form->Command1; }, [&](auto&) { shows(openWindow<Form4>()); }},
        {"Verbindungsmittel deklarieren", [&] { return form->Command2; }, [&](auto&) { shows(openWindow<Form5>()); }},
        {"Belastung eingeben", [&] { return form->Command4; }, [&](auto&) { shows(openWindow<Form9>()); }},
        {"Bemessungsoptionen", [&] { return form->Command6; }, [&](auto&) { shows(openWindow<Form12>()); }},
        {"Randbedingungen", [&] { return form->ComInfo2; }, [&](auto&) { shows(openWindow<Form10>()); }},
        {"Berechnung, Ergebnisse", [&] { return form->ComErgEin2; }, [&](auto&) { shows(openWindow<Form23>()); }},
        {"Berechnung, Druck", [&] { return form->ComErgDruck; }, [&](auto&) { shows(openWindow<Form6>()); }},
        {"Zurück of the result graphics",
         [&] { return openResultGraphics(form.get(), state.model, state.Distribution)->Command1; },
         [&](const QPointer<QWidget>& w) { EXPECT_TRUE(gone(w)); }},
        {"Zurück of the frame load graphic",
         [&] { return openFrameLoadGraphic(form.get(), state.model, state.Distribution)->Command1; },
         [&](const QPointer<QWidget>& w) { EXPECT_TRUE(gone(w)); }},
        {"OK of the print dialog",
         [&]() -> QPushButton* {
             auto* d = opened<Form6>(form->ComErgDruck);
             answerSetup(false);
             return d ? d->Command1 : nullptr;
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_EQ(setups, 1);
             EXPECT_FALSE(gone(w));
         }},
        {"Übernehmen of the walls",
         [&]() -> QPushButton* {
             auto* d = opened<Form18>(form->Command3);
             return d ? d->ComEnde : nullptr;
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_TRUE(gone(w));
             EXPECT_EQ(state.model.WallCount, 4);
         }},
        {"Übernehmen of the ribs",
         [&]() -> QPushButton* {
             auto* d = opened<Form2>(form->Command5);
             if (!d)
                 return nullptr;
             d->Textbox1[4]->setValue(50); // ar in cm
             return d->ComEnde;
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_TRUE(gone(w));
             EXPECT_DOUBLE_EQ(state.model.RibSpacing, 500);
         }},
        {"Übernehmen of the sheathing",
         [&]() -> QPushButton* {
             auto* d = opened<Form4>(form->Command1);
             return d ? d->ComEnde : nullptr;
         },
         [&](const QPointer<QWidget>& w) { EXPECT_TRUE(gone(w)); }},
        {"Zurück of the board manager",
         [&]() -> QPushButton* {
             auto* s = opened<Form4>(form->Command1);
             auto* d = s ? opened<timber::Form99>(s->ComProfile) : nullptr;
             return d ? d->Command1 : nullptr;
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_TRUE(gone(w));
             EXPECT_TRUE(openWindow<Form4>()->isEnabled());
         }},
        {"Übernehmen of the fasteners",
         [&]() -> QPushButton* {
             auto* d = opened<timber::Form5>(form->Command2);
             return d ? d->ComEnde : nullptr;
         },
         [&](const QPointer<QWidget>& w) { EXPECT_TRUE(gone(w)); }},
        {"a size of the fastener chooser",
         [&]() -> QPushButton* {
             auto* d = opened<timber::Form5>(form->Command2);
             if (!d)
                 return nullptr;
             d->TypeBox[0]->setListIndex(3); // Schrauben DIN 7997
             d->InfoButton[0]->click();
             settle();
             return d->chooser() ? d->chooser()->Command1[18] : nullptr; // 4,0x60
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_TRUE(gone(w));
             auto* d = openWindow<timber::Form5>();
             ASSERT_NE(d, nullptr);
             EXPECT_TRUE(d->isEnabled());
             EXPECT_DOUBLE_EQ(d->dBox(1)->value(), 4.0);
             EXPECT_DOUBLE_EQ(d->lBox(1)->value(), 60);
         }},
        {"Übernehmen of the design options",
         [&]() -> QPushButton* {
             auto* d = opened<Form12>(form->Command6);
             return d ? d->ComEnde : nullptr;
         },
         [&](const QPointer<QWidget>& w) { EXPECT_TRUE(gone(w)); }},
        {"Zurück of the boundary conditions",
         [&]() -> QPushButton* {
             auto* d = opened<Form10>(form->ComInfo2);
             return d ? d->ComEnde : nullptr;
         },
         [&](const QPointer<QWidget>& w) { EXPECT_TRUE(gone(w)); }},
        {"Übernehmen of the loads",
         [&]() -> QPushButton* {
             auto* d = opened<Form9>(form->Command4);
             return d ? d->ComEnde : nullptr;
         },
         [&](const QPointer<QWidget>& w) { EXPECT_TRUE(gone(w)); }},
        {"Zurück of the plan load graphic",
         [&]() -> QPushButton* {
             auto* l = opened<Form9>(form->Command4);
             auto* d = l ? opened<Form7>(l->Command2) : nullptr;
             return d ? d->ComEnde : nullptr;
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_TRUE(gone(w));
             EXPECT_TRUE(openWindow<Form9>()->isEnabled());
         }},
        {"Übernehmen of the automatic wind",
         [&]() -> QPushButton* {
             auto* l = opened<Form9>(form->Command4);
             if (l)
                 l->Option1[0]->setValue(true); // automatic wind
             auto* d = l ? opened<Form11>(l->Command3) : nullptr;
             return d ? d->ComEnde : nullptr;
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_TRUE(gone(w));
             EXPECT_TRUE(openWindow<Form9>()->isEnabled());
         }},
        {"Zurück of the site",
         [&]() -> QPushButton* {
             auto* l = opened<Form9>(form->Command4);
             if (l)
                 l->Option1[0]->setValue(true);
             auto* wind = l ? opened<Form11>(l->Command3) : nullptr;
             auto* d = wind ? opened<Form24>(wind->Command3) : nullptr;
             return d ? d->Command1 : nullptr;
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_TRUE(gone(w));
             EXPECT_TRUE(openWindow<Form11>()->isEnabled());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton* b = c.open();
        ASSERT_NE(b, nullptr);
        const QPointer<QWidget> window = b->window();
        ASSERT_TRUE(platform::test::showActive(window));
        b->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), b);
        platform::test::pressEnter(b);
        settle();
        c.pressed(window);
        closeOpenWindows();
        EXPECT_TRUE(form->isEnabled());
    }
}

// The toolbar 390 twips high, 26 px; Frame1 at 480 twips of the form, 32 px
// under the menu bar.
TEST_F(DiaphragmWindow, ToolbarIs390TwipsHighAndTheFirstFrameStandsUnderIt)
{
    form->show();
    settle();
    platform::Toolbar* bar = form->toolbar();
    EXPECT_EQ(bar->height(), 26);
    EXPECT_EQ(bar->mapTo(form.get(), QPoint(0, 0)).y(), form->menuBar()->height());
    EXPECT_EQ(form->Frame1->mapTo(form.get(), QPoint(0, 0)).y() - form->menuBar()->height(), 32) << "Frame1";
    // Every button shows its picture, or its caption, whole inside the bar.
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->isHidden())
            continue;
        EXPECT_TRUE(bar->rect().contains(b->geometry())) << b->toolTip().toStdString();
        if (b->icon().isNull() && !qobject_cast<QToolButton*>(b))
            EXPECT_LT(b->fontMetrics().height(), b->height()) << "caption " << b->text().toStdString();
        else
            EXPECT_LE(b->sizeHint().height(), b->height()) << b->toolTip().toStdString();
    }
}
