// Real programs on a display with a window manager (openbox): a dialog takes
// the keys typed right after it opens, in the control they belong in, and the
// window manager's Alt+F4 on it leaves it open with the value typed; a window
// opened later stands in front of those kept on top. Skipped without such a
// display; under scripts/desktop-test, failed.
#include "tests/suite_programs.h"

#include "platform/testing/desktop_display.h"
#include "platform/testing/driven_program.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct TypedDialog {
    const char* program;
    const char* window;  // its title
    QStringList open;    // the steps that open it, after the project-data dialog
    const char* control; // the control that has the keys when it opens
    const char* leave;   // its own way out, by caption or tool tip
    const char* typed = "12";
    // What the box shows when opened again after its way out: null for its
    // first value (the way out cancels); the committed entry in a dialog
    // whose only way out commits.
    const char* reopened = nullptr;
    // The steps that end the program once the dialog is left: by default the
    // save question (the keys typed count as a change), then the end question.
    QStringList end = {QStringLiteral("frame"), QStringLiteral("button:Nein"), QStringLiteral("button:Ja")};
};

void PrintTo(const TypedDialog& d, std::ostream* os) { *os << d.program << ": " << d.window; }

// The focus lines the driver printed for `title`: the box's text each time
// (or, with `what` "keys in", the control's name).
QStringList focusTexts(const QString& errors, const QString& title, const char* what = "focus")
{
    QStringList texts;
    const QString prefix = QStringLiteral("ui driver: ") + QLatin1String(what) + QLatin1Char(' ') + title + QStringLiteral(": ");
    for (const QString& line : errors.split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            texts << line.mid(prefix.size());
    return texts;
}

// A plane frame that can be calculated: a continuous beam from the standard
// systems, with its (empty) load case committed.
const QStringList beamEntered = {
    QStringLiteral("button:Systemeingabe"), QStringLiteral("button:Standardsysteme"),
    QStringLiteral("shown:Standardsysteme"), QStringLiteral("button:Durchlaufträger"),
    QStringLiteral("button:Übernehmen und zurück"), QStringLiteral("button:Eingabe beenden"),
    QStringLiteral("button:Lasteingabe"), QStringLiteral("shown:Lasteingabe für Lastfall Nummer 1")};

QStringList beamWith(const QStringList& more) { return beamEntered + more; }

// The plane-frame sample (two load-case combinations chosen), opened.
QStringList sampleOpened()
{
    return {QStringLiteral("menu:Öffnen"),
            QStringLiteral("file:" BRAMIL_SOURCE_DIR "/programs/planeframe/app/tests/data/frame_small.fr4")};
}

const std::vector<TypedDialog> dialogs = {
    {"timberwall", "Eingabe der Querschnitte / Materialien für die Rippen",
     {"button:Abmessungen / Material für Rippen eingeben"}, "Randrippen: b x h =", "Abbruch"},
    {"timberdiaphragm", "Automatische Windlastermittlung",
     {"button:Belastung eingeben", "button:automatische Lastermittlung der Windlasten",
      "button:Windlast/Standortdaten/Gebäudedaten ..."},
     "Bezugshöhe z über Gelände =", "Abbruch", "12", nullptr,
     {"button:Abbruch", "frame", "button:Nein", "button:Ja"}},
    {"planeframe", "Standardsysteme", {"button:Systemeingabe", "button:Standardsysteme"}, "Anzahl Felder =", "Abbruch",
     "12", nullptr, {"button:Abbruch", "frame", "button:Nein", "button:Ja"}},
    {"padfooting", "charakt. Lasten eingeben", {"tab:Belastung", "button:Lasten eingeben oder aus Stütze einlesen"},
     "ständige Lasten: / N [kN]", "Eingaben beenden", "12", "12,00"},
    {"padfooting", "Lastkollektiv kopieren",
     {"tab:Belastung", "button:Lastkollektive mit Designlasten eingeben", "button:Lastkollektiv kopieren"},
     "kopieren in Lastkollektiv :", "Abbruch", "7"},
};

class TypedDialogs : public ::testing::TestWithParam<TypedDialog> {};

} // namespace

// Opened, typed into at once (a value, Tab), asked by Alt+F4 to close: the
// keys went to its box, and the dialog stays with the value as it stood
// (Shift+Tab back to the box shows it the same before and after). Its own way out then closes it; opened again,
// the box shows its first value (the way out cancels) or, where the only way
// out commits, the value committed; the program ends by its frame.
TEST_P(TypedDialogs, TakeTheKeysAndStayOnAltF4)
{
    NEED_WINDOW_MANAGER();
    const TypedDialog& d = GetParam();
    const QString executable = suite::test::executableOf(d.program);
    ASSERT_FALSE(executable.isEmpty()) << d.program << " is not built";
    const QString title = QString::fromUtf8(d.window).trimmed();
    const QString leave = QStringLiteral("button:") + QString::fromUtf8(d.leave);
    QStringList steps = {QStringLiteral("button:Zurück zum Hauptfenster")};
    steps += d.open;
    steps << QStringLiteral("shown:") + title << QStringLiteral("focus")
          << QStringLiteral("keys:type --delay 50 ") + QLatin1String(d.typed) << QStringLiteral("focus");
    // Tab and back, before Alt+F4 and after it: the box as it stands each time.
    steps << QStringLiteral("keys:key Tab") << QStringLiteral("keys:key shift+Tab") << QStringLiteral("focus")
          << QStringLiteral("keys:key Tab") << QStringLiteral("keys:key alt+F4") << QStringLiteral("requested:") + title
          << QStringLiteral("shown:") + title << QStringLiteral("keys:key shift+Tab") << QStringLiteral("focus");
    steps << leave << QStringLiteral("gone:") + title;
    steps << d.open.last(); // the window it was opened from is still there
    steps << QStringLiteral("shown:") + title << QStringLiteral("focus") << leave << QStringLiteral("gone:") + title;
    steps += d.end;
    const platform::test::DrivenRun run = platform::test::runDriven(
        executable, QStringLiteral(BRAMIL_UI_DRIVER_DIR), steps, 90000, QStringLiteral("xcb"));
    EXPECT_TRUE(run.ended) << "still running after the way out\n" << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ui driver: ") + steps.last() + QLatin1Char('\n')))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ui driver: %1 pressed nothing\n").arg(title)))
        << run.errors.toStdString();
    const QStringList texts = focusTexts(run.errors, title);
    ASSERT_EQ(texts.size(), 5) << run.errors.toStdString();
    EXPECT_NE(texts[0], QStringLiteral("(no box)"));
    const QStringList controls = focusTexts(run.errors, title, "keys in");
    ASSERT_EQ(controls.size(), 5) << run.errors.toStdString();
    EXPECT_EQ(controls[0], QString::fromUtf8(d.control)) << "the keys went to another control";
    EXPECT_EQ(controls[4], QString::fromUtf8(d.control)) << "opened again, the keys went to another control";
    EXPECT_EQ(texts[1], QLatin1String(d.typed)) << "the typed keys did not reach the dialog's box";
    EXPECT_EQ(controls[2], QString::fromUtf8(d.control)) << run.errors.toStdString();
    EXPECT_EQ(controls[3], QString::fromUtf8(d.control)) << run.errors.toStdString();
    EXPECT_EQ(texts[3], texts[2]) << "Alt+F4 changed the box";
    if (d.reopened)
        EXPECT_EQ(texts[4], QString::fromUtf8(d.reopened)) << "the way out did not commit";
    else
        EXPECT_EQ(texts[4], texts[0]) << "the way out took the typed value over";
}

INSTANTIATE_TEST_SUITE_P(Programs, TypedDialogs, ::testing::ValuesIn(dialogs),
                         [](const ::testing::TestParamInfo<TypedDialog>& i) {
                             std::string n = std::string(i.param.program) + "_" + std::to_string(i.index);
                             return n;
                         });

namespace {

// A window without a box for the first key: it opens with the keys in the
// control named, and the key pressed there does what it does in that control.
struct KeyedWindow {
    const char* program;
    const char* window;
    QStringList open;    // the steps that open it, after the project-data dialog
    const char* control; // the control that has the keys when it opens
    const char* key;     // the key pressed, in xdotool's words
    QStringList then;    // the steps that show what it did
    const char* shows;   // the line the driver prints when it did
};

void PrintTo(const KeyedWindow& d, std::ostream* os) { *os << d.program << ": " << d.window; }

const std::vector<KeyedWindow> keyedWindows = {
    // The sample calculates load-case combinations: the chosen option has
    // the keys, and Up chooses the single load cases.
    {"planeframe", "Einstellungen zur Berechnung", sampleOpened() << QStringLiteral("button:Berechnung"),
     "Berechnung von Lastfall - Kollektiven", "Up", {"state:Berechnung der einzelnen Lastfälle"},
     "ui driver: Berechnung der einzelnen Lastfälle is on"},
    // Space on its first button shows the whole system and closes it.
    {"planeframe", "Ausgabewahl",
     beamWith({"button:Übernehmen und zurück", "button:Berechnung", "shown:Einstellungen zur Berechnung",
               "button:Berechnung starten", "button:Ja"}),
     "Grafiken  -  Gesamtsystem", "space", {"gone:Ausgabewahl", "state:Knoten-/Stabnummern"},
     "ui driver: gone:Ausgabewahl"},
    // Both boxes show computed values only: the chosen wind zone has the
    // keys, and Down chooses the next one.
    {"contrafter", "Windlast ermitteln", {"button:Grundlasten eingeben", "button:Windlast ermitteln"},
     "Windzone 1 - Binnenland", "Down", {"state:Windzone 2 - Binnenland"}, "ui driver: Windzone 2 - Binnenland is on"},
    {"rafterpurlin", "Windlast ermitteln", {"button:Grundlasten eingeben", "button:Windlast ermitteln"},
     "Windzone 1 - Binnenland", "Down", {"state:Windzone 2 - Binnenland"}, "ui driver: Windzone 2 - Binnenland is on"},
    // No box takes a value before a node or bar is picked: the window itself
    // has the keys; its cancel leads back to the load input.
    {"planeframe", "Grafische Lasteingabe für Lastfall Nummer 1", beamWith({"button:Grafische Eingabe"}), "(none)",
     "Tab", {"menu:Abbruch", "shown:Lasteingabe für Lastfall Nummer 1"},
     "ui driver: shown:Lasteingabe für Lastfall Nummer 1"},
};

class KeyedWindows : public ::testing::TestWithParam<KeyedWindow> {};

} // namespace

TEST_P(KeyedWindows, OpenWithTheKeysInTheirFirstControl)
{
    NEED_WINDOW_MANAGER();
    const KeyedWindow& d = GetParam();
    const QString executable = suite::test::executableOf(d.program);
    ASSERT_FALSE(executable.isEmpty()) << d.program << " is not built";
    const QString title = QString::fromUtf8(d.window).trimmed();
    QStringList steps = {QStringLiteral("button:Zurück zum Hauptfenster")};
    steps += d.open;
    steps << QStringLiteral("shown:") + title << QStringLiteral("focus")
          << QStringLiteral("keys:key ") + QLatin1String(d.key);
    steps += d.then;
    steps << QStringLiteral("quit");
    const platform::test::DrivenRun run = platform::test::runDriven(
        executable, QStringLiteral(BRAMIL_UI_DRIVER_DIR), steps, 120000, QStringLiteral("xcb"));
    EXPECT_TRUE(run.ended) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList controls = focusTexts(run.errors, title, "keys in");
    ASSERT_EQ(controls.size(), 1) << "the window did not get the keys\n" << run.errors.toStdString();
    EXPECT_EQ(controls[0], QString::fromUtf8(d.control)) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(d.shows))) << run.errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, KeyedWindows, ::testing::ValuesIn(keyedWindows),
                         [](const ::testing::TestParamInfo<KeyedWindow>& i) {
                             return std::string(i.param.program) + "_" + std::to_string(i.index);
                         });

namespace {

// The titles of a "stacking" line, lowest first.
QStringList stackedTitles(const QString& line)
{
    QStringList titles;
    for (const QString& t : line.split(QLatin1Char('|')))
        if (!t.isEmpty())
            titles << t;
    return titles;
}

QList<QStringList> stackings(const QString& errors)
{
    QList<QStringList> all;
    const QString prefix = QStringLiteral("ui driver: stacking ");
    for (const QString& line : errors.split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            all << stackedTitles(line.mid(prefix.size()));
    return all;
}

} // namespace

// planeframe after a calculation: the support reactions and the node
// deformations, kept on top, are open when the single-bar window and then the
// calculation settings are opened; each opens in front of them, and the
// settings' "LFK eingeben" is not covered.
TEST(WindowsOpenedLater, StandInFrontOfThoseKeptOnTop)
{
    NEED_WINDOW_MANAGER();
    const QString executable = suite::test::executableOf("planeframe");
    ASSERT_FALSE(executable.isEmpty()) << "planeframe is not built";
    const QString reactions = QStringLiteral("Auflagerreaktionen");
    const QString deformations = QStringLiteral("Knotenverformungen");
    const QString settings = QStringLiteral("Einstellungen zur Berechnung");
    QStringList steps = {QStringLiteral("button:Zurück zum Hauptfenster")};
    steps += beamWith({"button:Übernehmen und zurück", "button:Berechnung", "shown:" + settings,
                       "button:Berechnung starten", "button:Ja", "shown:Ausgabewahl", "button:Zurück",
                       "gone:Ausgabewahl", "menu:Stützkräfte", "shown:" + reactions, "menu:Knotenverformungen",
                       "shown:" + deformations, "menu:Grafik / Werte - Einzelstäbe",
                       "shown:Ergebniswerte /-grafiken für Stab 1 (aus LF 1: )", "focus", "stacking",
                       "button:Berechnung", "button:Nein", "shown:" + settings, "focus", "stacking",
                       "covered:LFK eingeben", "quit"});
    const platform::test::DrivenRun run = platform::test::runDriven(
        executable, QStringLiteral(BRAMIL_UI_DRIVER_DIR), steps, 150000, QStringLiteral("xcb"));
    EXPECT_TRUE(run.ended) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QList<QStringList> stacks = stackings(run.errors);
    ASSERT_EQ(stacks.size(), 2) << run.errors.toStdString();
    const QString single = QStringLiteral("Ergebniswerte /-grafiken für Stab 1 (aus LF 1: )");
    for (const auto& [stack, later] : {std::pair{stacks[0], single}, std::pair{stacks[1], settings}}) {
        ASSERT_TRUE(stack.contains(later) && stack.contains(reactions) && stack.contains(deformations))
            << stack.join(QLatin1Char('|')).toStdString();
        EXPECT_GT(stack.indexOf(later), stack.indexOf(reactions)) << stack.join(QLatin1Char('|')).toStdString();
        EXPECT_GT(stack.indexOf(later), stack.indexOf(deformations)) << stack.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(focusTexts(run.errors, single, "keys in").size(), 1) << "the single-bar window did not get the keys";
    EXPECT_EQ(focusTexts(run.errors, settings, "keys in").size(), 1) << "the settings did not get the keys";
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ui driver: LFK eingeben uncovered"))) << run.errors.toStdString();
}
