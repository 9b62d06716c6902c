/*
 * Drives a real Form1 with clicks, synthetic mouse events and timer ticks, and judges it from
 * outside: geometry and colours, files written, messages shown, addresses opened and lines logged
 * by started programs. Those programs are shell scripts in a temporary suite folder; each appends
 * its working folder to a log, which the test polls because a detached child reports nothing back.
 * Answers to message boxes are queued before the click that asks the question. Program folder,
 * configuration folder, decimal separator, document opener, PATH and current folder belong to the
 * process and not to a window, so code that changes one must mind what else reads it.
 */
#include "programs/suitestart/app/program_table.h"
#include "programs/suitestart/app/start_window.h"
#include "common/core/locale_setting.h"
#include "common/testing/not_a_file.h"

#include "platform/core/context.h"
#include "platform/core/number_format.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/wait_until.h"
#include "platform/ui/shell.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/timer.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <map>
#include <set>

using platform::test::ScriptedMessages;
using suitestart::Form1;

namespace {

// What one enabled button must show and start: the text on it and the file name the program table
// must give for its index.
struct Own {
    const char* caption;
    const char* file;
};

// Keyed by the button's index in ComProg. The map is the full list of enabled buttons: an index
// that is absent here must belong to a disabled button without a file name, so enabling a program
// means adding it here too.
const std::map<int, Own>& suitePrograms()
{
    static const std::map<int, Own> programs{
        {108, {"Framora", "planeframe.exe"}},     {26, {"Concrava", "rcbeam.exe"}},
        {94, {"Crackel", "crackwidth.exe"}},      {100, {"Brickora", "masonrywall.exe"}},
        {58, {"Colsteva", "steelcolumn.exe"}},    {59, {"Steelva", "steelbeam.exe"}},
        {105, {"Weldira", "weldseam.exe"}},       {75, {"Postura", "timbercolumn.exe"}},
        {77, {"Timbrava", "timberbeam.exe"}},     {86, {"Raftune", "rafterpurlin.exe"}},
        {87, {"Contira", "contrafter.exe"}},      {104, {"Bracelo", "windbrace.exe"}},
        {106, {"Wallora", "timberwall.exe"}},     {110, {"Plankora", "timberdiaphragm.exe"}},
        {51, {"Padora", "padfooting.exe"}},
    };
    return programs;
}

// A file that cannot be opened reads as empty. waitForLines depends on this, as the log does not
// exist until the first started program has written to it.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held before. False means that it could not be opened or took fewer bytes
// than given.
bool writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    // Closing flushes the buffered bytes, so the script is complete on disk before it becomes
    // executable and can be started.
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return true;
}

// Waits for a detached child to write its lines; the programs are not watched.
QList<QByteArray> waitForLines(const QString& path, int count)
{
    QList<QByteArray> lines;
    // The file is read afresh at each poll. Text that ends in a line break splits into one part
    // too many: "/a\n" gives "/a" and an empty part, which would pass for two lines if the empty
    // parts were not removed.
    platform::test::waitUntil(
        [&] {
            lines = readFile(path).split('\n');
            lines.removeAll(QByteArray());
            return lines.size() >= count;
        },
        std::to_string(count) + " lines from the started programs");
    // This is the list from the last poll. It can hold more than `count` lines, so callers check
    // the exact size themselves.
    return lines;
}

// A suite folder of its own: <tmp>/suite/suitestart is the program folder.
struct SuiteFolder {
    // `tmp` must stay the first member: the initialisers of `suite` and `log` call tmp.path(), and
    // members are initialised in the order of declaration. The folder and all in it are removed
    // when the struct is destroyed.
    QTemporaryDir tmp;
    QString suite = tmp.path() + QStringLiteral("/suite/");
    QString log = tmp.path() + QStringLiteral("/started.log");

    // The program folder is set in the single Context instance, so with two SuiteFolders alive the
    // later one counts. Create it before the window whose programs or addresses should come from
    // it.
    SuiteFolder()
    {
        QDir().mkpath(suite + QStringLiteral("suitestart"));
        platform::Context::instance().setProgramFolder(suite + QStringLiteral("suitestart"));
    }
    // A stand-in program that notes its working folder, after a pause.
    QByteArray script(double delaySeconds = 0) const
    {
        // With a delay of 0.5 the script reads "sleep 0.5", then "pwd" appended to the log.
        // Appending with >> keeps one line for each start, so two starts can be told from one.
        return QByteArray("#!/bin/sh\nsleep ") + QByteArray::number(delaySeconds) + "\npwd >> '" + log.toUtf8() + "'\n";
    }
    // Program and folder share a name without ".exe": "rcbeam" becomes suite/rcbeam/rcbeam, and
    // that is what the button with the file name "rcbeam.exe" starts.
    bool addProgram(const QString& name, double delaySeconds = 0) const
    {
        return QDir().mkpath(suite + name) && writeFile(suite + name + QLatin1Char('/') + name, script(delaySeconds), true);
    }
};

// Delivers the event at the widget's centre and returns only after it has been handled, so the
// effect can be checked on the next line. A release carries no held button, since the left one is
// already up by then.
void sendMouse(QWidget* w, QEvent::Type type)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// What a widget gets for a double click: press, release, double click, release.
void sendDoubleClick(QWidget* w)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease})
        sendMouse(w, type);
}

// Whether a tool tip shows for the pointer resting on `w`, and which.
QString toolTipShown(QWidget* w)
{
    // An earlier tip is told to hide first, so that it is not taken for the answer to this
    // request. The help event is sent directly, which spares the wait a resting pointer would
    // need.
    QToolTip::hideText();
    const QPoint at(w->width() / 2, w->height() / 2);
    QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Enter needs a QEnterEvent with a position, because Qt hands it to handlers as that class; a bare
// QEvent of that type would be read as something it is not. The other types sent here, such as
// Leave, carry no data.
void sendPlain(QWidget* w, QEvent::Type type)
{
    if (type == QEvent::Enter) {
        const QPointF at(1, 1);
        QEnterEvent e(at, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &e);
    } else {
        QEvent e(type);
        QApplication::sendEvent(w, &e);
    }
}

// Plants a colour the window itself does not use, so that a later reset to the link colour becomes
// visible. Setting the role without a group changes it for the active, inactive and disabled
// states alike.
void setLinkColorForTest(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

} // namespace

// Walks the buttons found on each page instead of the program table, so a button on the wrong page
// or one too many shows up in the counts.
TEST(StartWindow, PagesButtonsAndPlaces)
{
    Form1 w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Bramil Software - Startprogramm"));
    // The window measures 15270 x 11145 twips, which at 15 twips to the pixel is 1018 x 743
    // pixels.
    EXPECT_EQ(platform::twipsWidth(&w), 15270);
    EXPECT_EQ(platform::twipsHeight(&w), 11145);

    const QStringList captions{"Verwaltung", "Allgemeine Programme", "Stahlbeton / Mauerwerk",
                               "Stahlbau / Dachtragwerke-Stahl", "Holzbau / Dachtragwerke",
                               "Grundbau / Gründungsbauteile"};
    ASSERT_EQ(w.SSTab1->Tabs(), 6);
    // Together these are 82 buttons, of which the 15 in suitePrograms() are enabled.
    const int perPage[] = {2, 4, 24, 17, 28, 7};
    std::set<int> enabled;
    for (int page = 0; page < 6; ++page) {
        EXPECT_EQ(w.SSTab1->TabCaption(page), captions[page]);
        const auto buttons = w.Frame1[page]->findChildren<QPushButton*>();
        EXPECT_EQ(buttons.size(), perPage[page]) << page;
        for (QPushButton* b : buttons) {
            // The index comes from the object name: "ComProg_26" without its first 8 characters
            // gives 26. A name that does not fit gives 0 or a wrong number, and the comparison
            // with ComProg(index) then fails.
            const int index = b->objectName().mid(QStringLiteral("ComProg_").size()).toInt();
            EXPECT_EQ(w.ComProg(index), b);
            const auto own = suitePrograms().find(index);
            if (own == suitePrograms().end()) {
                EXPECT_FALSE(b->isEnabled()) << index;
                EXPECT_TRUE(suitestart::programFileName(index).isEmpty()) << index;
                continue;
            }
            EXPECT_TRUE(b->isEnabled()) << index;
            enabled.insert(index);
            EXPECT_EQ(b->text(), QString::fromUtf8(own->second.caption));
            EXPECT_EQ(suitestart::programFileName(index), QString::fromUtf8(own->second.file));
        }
    }
    // Each index in `enabled` was found in the map, and a set holds it once, so equal sizes prove
    // that no expected program is missing from the pages.
    EXPECT_EQ(enabled.size(), suitePrograms().size());

    QPushButton& crackel = *w.ComProg(94);
    EXPECT_EQ(crackel.parentWidget(), w.Frame1[2]);
    // Left and top count from the frame, the button's parent, and not from the window: 3000 and
    // 3600 twips are 200 and 240 pixels.
    EXPECT_EQ(platform::twipsLeft(&crackel), 3000);
    EXPECT_EQ(platform::twipsTop(&crackel), 3600);
    // Each page's frame stands at 120, 720 in the tab control, tabs included.
    w.show();
    for (int page = 0; page < 6; ++page) {
        // The page is brought to the front and pending events are handled before measuring, so
        // that the frame has its final place. At 15 twips to the pixel, 120 and 720 become the 8
        // and 48 expected below.
        w.SSTab1->setTab(page);
        QApplication::processEvents();
        EXPECT_EQ(w.Frame1[page]->mapTo(w.SSTab1, QPoint(0, 0)), QPoint(8, 48)) << page;
        EXPECT_EQ(platform::twipsWidth(w.Frame1[page]), 14655);
        EXPECT_EQ(platform::twipsHeight(w.Frame1[page]), 6495);
    }
    EXPECT_FALSE(w.Command4->isEnabled());
    EXPECT_EQ(w.Command3->text(), QStringLiteral("Ende"));
    EXPECT_EQ(w.Command3->toolTip(), QStringLiteral("Programm beenden"));
}

// The window is white; only the program buttons have a colour of their own,
// the other buttons show the desktop's button face.
TEST(StartWindow, OnlyTheProgramButtonsAreGrey)
{
    Form1 w;
    w.show();
    const QColor face = QApplication::palette().color(QPalette::Button);
    // Without this difference a button that merely took over the window's white would pass as one
    // that shows the desktop's face.
    ASSERT_NE(face, QColor(Qt::white)) << "the desktop's face must differ from white to tell them apart";
    EXPECT_EQ(w.palette().color(w.backgroundRole()), QColor(Qt::white));
    for (QPushButton* b : {w.Command1[0], w.Command1[1], w.Command3, w.Command4})
        EXPECT_EQ(b->palette().color(QPalette::Button), face) << b->objectName().toStdString();
    // A widget's palette answers for its current state, so for a disabled button the grey is read
    // from the disabled colours. Setting it for enabled buttons alone would not be enough.
    for (const suitestart::ProgramButton& b : suitestart::programTable())
        EXPECT_EQ(w.ComProg(b.index)->palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0)) << b.index;
}

// Each frame holds a picture at its right, clear of its buttons; the logo
// stands beside the titles and the window's picture lies behind them all.
TEST(StartWindow, PicturesInEachFrameBesideTheTitlesAndBehindTheWindow)
{
    Form1 w;
    w.show();
    // In pixels the picture's place is 12960 / 15 = 864 and 240 / 15 = 16; its size, 1555 / 15 =
    // 103.67 and 6100 / 15 = 406.67, rounds to 104 x 407.
    for (int page = 0; page < 6; ++page) {
        QLabel* picture = w.FramePicture[page];
        ASSERT_NE(picture, nullptr) << page;
        EXPECT_EQ(picture->parentWidget(), w.Frame1[page]);
        // 12960, 240; 1555 x 6100 twips, to the nearest pixel.
        EXPECT_EQ(picture->geometry(), QRect(864, 16, 104, 407)) << page;
        // Compared in device independent pixels, so the picture must fill its label exactly on a
        // screen with a scale factor too.
        EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), picture->size()) << page;
        EXPECT_TRUE(w.Frame1[page]->rect().contains(picture->geometry())) << page;
        for (QPushButton* b : w.Frame1[page]->findChildren<QPushButton*>())
            EXPECT_FALSE(b->geometry().intersects(picture->geometry())) << b->objectName().toStdString();
    }

    ASSERT_NE(w.Logo, nullptr);
    EXPECT_FALSE(w.Logo->pixmap().isNull());
    const QRect tabs = w.SSTab1->geometry();
    // QRect::bottom() is the last row inside the rectangle, so the logo may end directly above the
    // tabs but not share a row with them.
    EXPECT_LT(w.Logo->geometry().bottom(), tabs.top());
    int titles = 0;
    // Direct children only: the frame pictures are labels as well, but they lie deeper, inside the
    // frames, and would spoil the count of the four titles.
    for (QLabel* l : w.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l == w.Logo || l == w.Label5 || l == w.Label6)
            continue;
        ++titles;
        EXPECT_FALSE(l->geometry().intersects(w.Logo->geometry())) << l->text().toStdString();
        EXPECT_LT(l->geometry().bottom(), tabs.top()) << l->text().toStdString();
    }
    EXPECT_EQ(titles, 4);

    // The picture must match the window's size, otherwise the same point in the picture and in the
    // grabbed window would not belong together.
    ASSERT_EQ(w.Picture.deviceIndependentSize().toSize(), w.size());
    const QImage picture = w.Picture.toImage();
    const QImage shown = w.grab().toImage();
    // Where no control stands, the window shows its picture, which is not
    // plain white there.
    for (const QPoint at : {QPoint(4, 4), QPoint(w.width() / 2, 4)}) {
        // The point has to be free of controls, or the colour compared would be that of a child
        // widget and say nothing about the background.
        ASSERT_EQ(w.childAt(at), nullptr);
        EXPECT_NE(picture.pixelColor(at), QColor(Qt::white));
        EXPECT_EQ(shown.pixelColor(at), picture.pixelColor(at));
    }
}

// "Hilfe aufrufen" keeps its tool tip text, but a disabled button takes no
// pointer and so shows none; an enabled one shows its own.
TEST(StartWindow, TheDisabledHelpButtonShowsNoToolTip)
{
    Form1 w;
    w.show();
    EXPECT_EQ(w.Command4->toolTip(), QStringLiteral("Hilfe starten"));
    EXPECT_EQ(toolTipShown(w.Command4), QString());
    EXPECT_EQ(toolTipShown(w.Command3), QStringLiteral("Programm beenden"));
    // Enabling the button and asking again proves that its disabled state held the tip back, and
    // not a missing text.
    w.Command4->setEnabled(true);
    EXPECT_EQ(toolTipShown(w.Command4), QStringLiteral("Hilfe starten"));
    QToolTip::hideText();
}

// Two clicks must give two processes: a program that already runs does not keep the button from
// starting another.
TEST(StartWindow, AButtonStartsTheSuiteProgramFromItsFolderEachTime)
{
    SuiteFolder folder;
    ASSERT_TRUE(folder.addProgram(QStringLiteral("rcbeam")));
    Form1 w;
    w.show();
    w.ComProg(26)->click();
    w.ComProg(26)->click();
    const auto lines = waitForLines(folder.log, 2);
    ASSERT_EQ(lines.size(), 2);
    for (const QByteArray& l : lines)
        EXPECT_EQ(QDir(QString::fromUtf8(l)).canonicalPath(), QDir(folder.suite + "rcbeam").canonicalPath());
    // Starting a program neither hides nor closes the window. ProgramFileName keeps the name from
    // the table, with ".exe", although the file that ran has none.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.ProgramFileName, QStringLiteral("rcbeam.exe"));
}

// Sets up two decoys and one target: "rcbeam" lies only in the current folder and must not run,
// "crackwidth" lies only in a folder on PATH and must run. The suite folder holds neither.
TEST(StartWindow, AProgramMissingFromTheSuiteIsLookedForOnTheSearchPathNotInTheCurrentFolder)
{
    SuiteFolder folder;
    const QString current = folder.tmp.path() + QStringLiteral("/current");
    const QString onPath = folder.tmp.path() + QStringLiteral("/onpath");
    ASSERT_TRUE(QDir().mkpath(current));
    ASSERT_TRUE(QDir().mkpath(onPath));
    ASSERT_TRUE(writeFile(current + QStringLiteral("/rcbeam"), folder.script(), true));
    ASSERT_TRUE(writeFile(onPath + QStringLiteral("/crackwidth"), folder.script(), true));
    const QString oldCurrent = QDir::currentPath();
    // The old PATH is needed twice: to restore it at the end, and as the tail of the changed one,
    // since the started script has to find "sleep" there.
    const QByteArray oldPath = qgetenv("PATH");
    QDir::setCurrent(current);
    // A relative entry would stand for the current folder: it is passed over.
    qputenv("PATH", QByteArray(".:") + onPath.toUtf8() + ':' + oldPath);

    Form1 w;
    w.show();
    {
        // Only in the current folder: passed over without a word.
        ScriptedMessages messages;
        w.ComProg(26)->click();
        EXPECT_TRUE(messages.shown().isEmpty());
    }
    // Not in the suite, but on the search path: started there.
    w.ComProg(94)->click();
    const auto lines = waitForLines(folder.log, 1);
    // Folder and PATH are put back before the first ASSERT that follows, because a failing ASSERT
    // leaves the test at once and would skip the restoring.
    QDir::setCurrent(oldCurrent);
    qputenv("PATH", oldPath);
    // Exactly one line is expected; had the decoy in the current folder run as well, it would
    // write to the same log. The line must name the folder where the program was found, not the
    // current folder.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(QDir(QString::fromUtf8(lines[0])).canonicalPath(), QDir(onPath).canonicalPath());
    EXPECT_TRUE(w.isVisible());
}

// One press of a separator button. `button` is the index in Command1, 0 for the comma and 1 for
// the point; `answer` is the reply to the question; `formatted` is how 1234.5 must look after the
// setting is read again.
struct DecimalCase {
    const char* name;
    int button;
    int answer; // 0: no question
    QByteArray fileAfter;
    const char* formatted;
};

class DecimalSwitch : public ::testing::TestWithParam<DecimalCase> {};

// Follows the setting all the way round: click, file on disk, reading it back, formatted number.
// Only the switch to the point asks first.
TEST_P(DecimalSwitch, WritesTheSettingThatAFreshStartReads)
{
    const DecimalCase& c = GetParam();
    platform::Context& ctx = platform::Context::instance();
    const QString file = ctx.suiteConfigFolder() + QStringLiteral("Dezimal.dat");
    ASSERT_TRUE(QDir().mkpath(ctx.suiteConfigFolder()));
    // Bytes that no switch writes, so an untouched file shows.
    ASSERT_TRUE(writeFile(file, QByteArray(",\r\n\r\n")));

    Form1 w;
    {
        ScriptedMessages messages;
        if (c.answer)
            messages.expectExactly(
                QStringLiteral("Die Umstellung auf den Punkt als Dezimaltrennzeichen ist nur notwendig, wenn die "
                               "Ländereinstellung\nnicht entsprechend eingestellt ist (Schweiz, USA  etc.). Komma "
                               "wirklich ausschalten?"),
                QStringLiteral("Achtung"), c.answer);
        // click() returns after the handler is done, message box included, so the reply must have
        // been queued before this line.
        w.Command1[c.button]->click();
        if (c.answer) {
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].buttons(), platform::vbYesNo);
            EXPECT_EQ(messages.shown()[0].icon(), platform::vbExclamation);
        }
    }
    // After "No" the file must still hold the two line breaks written above; a switch leaves just
    // one, as in ",\r\n".
    EXPECT_EQ(readFile(file), c.fileAfter);
    // A separator that is neither comma nor point is set first. Without it the value left in
    // memory by the click could give the right number even if the file were never read.
    ctx.setDecimalSeparator(QLatin1Char('#'));
    common::loadLocaleSetting();
    // Comma and point in the pattern stand for grouping and decimals, whichever signs are in
    // force: 1234.5 becomes "1.234,500" with the decimal comma and "1,234.500" with the point.
    EXPECT_EQ(platform::formatNumber(1234.5, "####,##0.000"), QString::fromUtf8(c.formatted));
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalSwitch,
                         ::testing::Values(DecimalCase{"PointNo", 1, platform::vbNo, QByteArray(",\r\n\r\n"), "1.234,500"},
                                           DecimalCase{"PointYes", 1, platform::vbYes, QByteArray(".\r\n"), "1,234.500"},
                                           DecimalCase{"Comma", 0, 0, QByteArray(",\r\n"), "1.234,500"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartWindow, ASettingThatCannotBeWrittenIsReportedAndKept)
{
    platform::Context& ctx = platform::Context::instance();
    QTemporaryDir tmp;
    const QString blocked = tmp.path() + QStringLiteral("/config");
    // A plain file takes the place of the configuration folder, so nothing can be created beneath
    // it. Unlike missing write permission, this also holds for a user with full rights.
    ASSERT_TRUE(writeFile(blocked, "x"));
    ctx.setSuiteConfigFolder(blocked);
    Form1 w;
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Komma wirklich ausschalten?"), platform::vbYes);
    messages.expectExactly(QStringLiteral("Das Dezimaltrennzeichen konnte nicht umgestellt werden:\n") + blocked
                               + QStringLiteral("/Dezimal.dat"),
                           QStringLiteral("Fehler"));
    w.Command1[1]->click();
    // The question was answered with yes, yet the comma must stay in force: the separator in use
    // may not differ from the setting that could not be saved.
    EXPECT_EQ(ctx.decimalSeparator(), QLatin1Char(','));
    // Two messages in this order: the question, then the error with the path of the file.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].icon(), platform::vbCritical);
}

TEST(StartWindow, LinksOpenTheirAddressesAndShowPressAndHover)
{
    SuiteFolder folder;
    // The line decides which link an address belongs to: the first is the homepage behind Label5,
    // the second the forum behind Label6.
    ASSERT_TRUE(writeFile(folder.suite + QStringLiteral("suitestart/Adressen.dat"),
                          "https://www.example.com/\r\nhttps://forum.example.com/start\r\n"));
    QList<QUrl> opened;
    // The opener collects addresses instead of starting a browser. It refers to the local
    // `opened`, so it has to be taken out again before this test ends.
    platform::setDocumentOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    Form1 w;
    w.show();
    auto color = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };

    sendMouse(w.Label5, QEvent::MouseButtonPress);
    EXPECT_EQ(color(w.Label5), QColor(0, 160, 160));
    sendMouse(w.Label5, QEvent::MouseButtonRelease);
    EXPECT_EQ(color(w.Label5), QColor(0, 0, 0x40));
    sendMouse(w.Label6, QEvent::MouseButtonPress);
    sendMouse(w.Label6, QEvent::MouseButtonRelease);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.example.com/")),
                                   QUrl(QStringLiteral("https://forum.example.com/start"))}));
    // A double click opens the page once: its second press neither colours
    // the link nor clicks it, and the release after it sets the colour back.
    opened.clear();
    sendMouse(w.Label5, QEvent::MouseButtonPress);
    sendMouse(w.Label5, QEvent::MouseButtonRelease);
    sendMouse(w.Label5, QEvent::MouseButtonDblClick);
    EXPECT_EQ(color(w.Label5), QColor(0, 0, 0x40));
    // The link already has its normal colour here, so without a planted one nobody could see
    // whether the last release sets it back.
    setLinkColorForTest(w.Label5, QColor(1, 2, 3));
    sendMouse(w.Label5, QEvent::MouseButtonRelease);
    EXPECT_EQ(color(w.Label5), QColor(0, 0, 0x40));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.example.com/"))});
    // The next click after it is a click again.
    opened.clear();
    // Two openings are expected from these lines: one from the whole double click and one from the
    // single click after it, which shows that the double click's mark is gone after its release.
    sendDoubleClick(w.Label6);
    sendMouse(w.Label6, QEvent::MouseButtonPress);
    sendMouse(w.Label6, QEvent::MouseButtonRelease);
    platform::setDocumentOpener({});
    EXPECT_EQ(opened, (QList<QUrl>(2, QUrl(QStringLiteral("https://forum.example.com/start")))));
    // Centred across, the text at the top.
    for (QLabel* l : {w.Label5, w.Label6})
        EXPECT_EQ(l->alignment(), Qt::AlignHCenter | Qt::AlignTop);

    // The timer finds the pointer where the test puts it.
    QPoint pointer;
    // The window asks for the position at each tick, so assigning to `pointer` is enough to move
    // it. Positions are in screen pixels, hence mapToGlobal in `centre`.
    w.pointerPosition_ = [&] { return pointer; };
    const auto centre = [](QLabel* l) { return l->mapToGlobal(QPoint(l->width() / 2, l->height() / 2)); };
    EXPECT_EQ(w.Timer1->Interval(), 100);
    EXPECT_TRUE(w.Timer1->running());
    // The ticks below are the test's own.
    w.Timer1->setEnabled(false);
    pointer = centre(w.Label5);
    sendPlain(w.Label5, QEvent::Enter);
    EXPECT_TRUE(w.Label5->font().underline());
    EXPECT_TRUE(w.LinkUnderlined);
    // Leaving changes nothing by itself.
    sendPlain(w.Label5, QEvent::Leave);
    EXPECT_TRUE(w.Label5->font().underline());
    // Straight onto the other link: it stays plain until the timer has
    // cleared the flag and the pointer moves again.
    pointer = centre(w.Label6);
    sendPlain(w.Label6, QEvent::Enter);
    EXPECT_FALSE(w.Label6->font().underline());
    // One tick with the pointer on Label6 takes the underline from Label5 and clears the flag both
    // links share. It does not underline Label6; that takes the move sent below.
    w.Timer1_Timer();
    EXPECT_FALSE(w.Label5->font().underline());
    EXPECT_FALSE(w.LinkUnderlined);
    EXPECT_FALSE(w.Label6->font().underline());
    sendMouse(w.Label6, QEvent::MouseMove);
    EXPECT_TRUE(w.Label6->font().underline());
    EXPECT_TRUE(w.LinkUnderlined);
    // The edges of a link count as inside; the flag goes at each tick, as
    // the pointer is always outside the other link.
    pointer = w.Label6->mapToGlobal(QPoint(w.Label6->width(), w.Label6->height()));
    w.Timer1_Timer();
    EXPECT_TRUE(w.Label6->font().underline());
    EXPECT_FALSE(w.LinkUnderlined);
    sendMouse(w.Label6, QEvent::MouseMove);
    // The point before lay at (width, height), one past the last pixel, and still counted as
    // inside. One pixel further right is the first place outside, so this tick must remove the
    // underline.
    pointer += QPoint(1, 0);
    w.Timer1_Timer();
    EXPECT_FALSE(w.Label6->font().underline());
}

// A link without an address still shows as a link and a click on it opens
// nothing; a browser that will not start is passed over without a word.
TEST(StartWindow, LinksWithoutAddressOpenNothingAndAFailedBrowserStartIsNotReported)
{
    struct Case {
        QByteArray file;
        bool homepage, forum;
    };
    // No file at all, the first line alone, an empty first line that must not let the forum
    // address move up, and two addresses that are not web pages, which count as none.
    const Case cases[] = {
        {QByteArray(), false, false},
        {"https://www.example.com/\r\n", true, false},
        {"\r\nhttps://forum.example.com/\r\n", false, true},
        {"file:///etc/passwd\r\njavascript:alert(1)\r\n", false, false},
    };
    for (const Case& c : cases) {
        SuiteFolder folder;
        // Null and not merely empty: the null array of the first case means that no address file
        // is created.
        if (!c.file.isNull()) {
            ASSERT_TRUE(writeFile(folder.suite + QStringLiteral("suitestart/Adressen.dat"), c.file));
        }
        int opened = 0;
        platform::setDocumentOpener([&](const QUrl&) {
            ++opened;
            // Reports each start as failed. The attempt is still counted, and the window must show
            // no message about it.
            return false;
        });
        Form1 w;
        w.show();
        ScriptedMessages messages;
        for (QLabel* link : {w.Label5, w.Label6}) {
            EXPECT_TRUE(link->isEnabled()) << c.file.constData();
            EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 0x40)) << c.file.constData();
            sendMouse(link, QEvent::MouseButtonPress);
            sendMouse(link, QEvent::MouseButtonRelease);
        }
        platform::setDocumentOpener({});
        // The flags add up to the expected number of openings: 0 + 1 = 1 for the case with only a
        // forum address.
        EXPECT_EQ(opened, int(c.homepage) + int(c.forum)) << c.file.constData();
        EXPECT_TRUE(messages.shown().isEmpty());
    }
}

// The parameter picks the way out: true clicks "Ende", false closes the window as its close button
// would.
class WayOut : public ::testing::TestWithParam<bool> {};

TEST_P(WayOut, EndsTheEventLoopWithZeroAndStartedProgramsRunOn)
{
    SuiteFolder folder;
    // The pause of half a second lets the window close while the program is still running, so its
    // line in the log shows that it outlived the window.
    ASSERT_TRUE(folder.addProgram(QStringLiteral("rcbeam"), 0.5));
    Form1 w;
    w.show();
    w.ComProg(26)->click();
    const bool viaEnde = GetParam();
    // The click or close is put off until exec() runs. Done earlier, it would ask a loop to end
    // that has not yet begun, and exec() would then go on waiting.
    QTimer::singleShot(0, &w, [&] {
        if (viaEnde)
            w.Command3->click();
        else
            w.close();
    });
    // A safety net so a window that does not end the loop fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    // The code 99 makes exec() return something other than 0, so a run ended by the guard fails
    // the check below.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(waitForLines(folder.log, 1).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(EndeAndCloseButton, WayOut, ::testing::Values(true, false));

// What stands at the address file's name instead of a file (a folder, a
// named pipe that is never waited on, a file far too large) gives both
// links no address.
TEST(StartWindow, AnAddressFileThatIsNoFileGivesTheLinksNoAddress)
{
    for (const common::testing::NotAFile& n : common::testing::notAFileCases()) {
        SuiteFolder folder;
        ASSERT_TRUE(n.place(folder.suite + QStringLiteral("suitestart/Adressen.dat"))) << n.what;
        // Building the window is part of the test: it must come through each of these cases too.
        // The two address functions are static and are asked separately.
        Form1 w;
        EXPECT_TRUE(Form1::homepageAddress().isEmpty()) << n.what;
        EXPECT_TRUE(Form1::forumAddress().isEmpty()) << n.what;
    }
}
