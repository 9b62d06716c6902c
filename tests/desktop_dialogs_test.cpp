// Real programs on a display with a window manager (openbox): a dialog takes
// the keys typed right after it opens, and the window manager's Alt+F4 on it
// cancels, leaving the value as it was. Skipped without such a display.
#include "tests/suite_programs.h"

#include "platform/testing/driven_program.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

namespace {

bool haveWindowManager()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    if (!p.waitForFinished(5000) || p.exitCode() != 0)
        return false;
    QProcess x;
    x.start(QStringLiteral("xdotool"), {QStringLiteral("version")});
    return x.waitForFinished(5000) && x.exitCode() == 0
        && QString::fromLocal8Bit(p.readAllStandardOutput()).contains(QStringLiteral("window id"));
}

struct TypedDialog {
    const char* program;
    const char* window; // its title
    QStringList open;   // the steps that open it, after the project-data dialog
};

void PrintTo(const TypedDialog& d, std::ostream* os) { *os << d.program << ": " << d.window; }

// The focus lines the driver printed for `title`: the box's text each time.
QStringList focusTexts(const QString& errors, const QString& title)
{
    QStringList texts;
    const QString prefix = QStringLiteral("ui driver: focus ") + title + QStringLiteral(": ");
    for (const QString& line : errors.split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            texts << line.mid(prefix.size());
    return texts;
}

const std::vector<TypedDialog> dialogs = {
    {"timberwall", "Eingabe der Querschnitte / Materialien für die Rippen",
     {"button:Abmessungen / Material für Rippen eingeben"}},
    {"timberdiaphragm", "Automatische Windlastermittlung",
     {"button:Belastung eingeben", "button:automatische Lastermittlung der Windlasten",
      "button:Windlast/Standortdaten/Gebäudedaten ..."}},
    {"planeframe", "Standardsysteme", {"button:Systemeingabe", "button:Standardsysteme"}},
};

class TypedDialogs : public ::testing::TestWithParam<TypedDialog> {};

} // namespace

// Opened, typed into at once ("12", Tab), closed by Alt+F4, opened again: the
// keys went to its box, and the close request cancelled (the box shows its
// first value again).
TEST_P(TypedDialogs, TakeTheKeysAndAltF4Cancels)
{
    if (!haveWindowManager())
        GTEST_SKIP() << "needs an X display with a window manager, xdotool and xprop";
    const TypedDialog& d = GetParam();
    const QString executable = suite::test::executableOf(d.program);
    ASSERT_FALSE(executable.isEmpty()) << d.program << " is not built";
    const QString title = QString::fromUtf8(d.window).trimmed();
    QStringList steps = {QStringLiteral("button:Zurück")};
    steps += d.open;
    steps << QStringLiteral("shown:") + title << QStringLiteral("focus") << QStringLiteral("keys:type --delay 50 12")
          << QStringLiteral("focus") << QStringLiteral("keys:key Tab") << QStringLiteral("keys:key alt+F4")
          << QStringLiteral("gone:") + title;
    steps << d.open.last(); // the window it was opened from is still there
    steps << QStringLiteral("shown:") + title << QStringLiteral("focus") << QStringLiteral("quit");
    const platform::test::DrivenRun run = platform::test::runDriven(
        executable, QStringLiteral(BRAMIL_UI_DRIVER_DIR), steps, 90000, QStringLiteral("xcb"));
    EXPECT_TRUE(run.ended) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList texts = focusTexts(run.errors, title);
    ASSERT_EQ(texts.size(), 3) << run.errors.toStdString();
    EXPECT_NE(texts[0], QStringLiteral("(no box)"));
    EXPECT_EQ(texts[1], QStringLiteral("12")) << "the typed keys did not reach the dialog's box";
    EXPECT_EQ(texts[2], texts[0]) << "Alt+F4 took the typed value over";
    EXPECT_FALSE(run.errors.contains(QStringLiteral(" names no close action"))) << run.errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, TypedDialogs, ::testing::ValuesIn(dialogs),
                         [](const ::testing::TestParamInfo<TypedDialog>& i) {
                             std::string n = std::string(i.param.program) + "_" + std::to_string(i.index);
                             return n;
                         });
