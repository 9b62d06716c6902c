// Every program's start-up gives its windows the button face as background:
// on a desktop whose window colour differs, the main window, started as a
// user starts it, paints the button face wherever no control stands.
#include "tests/suite_programs.h"

#include "platform/testing/driven_program.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

class ButtonFace : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(ButtonFace, MainWindowPaintsWithIt)
{
    const QString executable = suite::test::executableOf(GetParam());
    ASSERT_FALSE(executable.isEmpty()) << GetParam() << " is not built";
    // The window colour and the button face of the desktop, then the count
    // of the points where the window shows through, as the driver prints it.
    const QStringList steps = {QStringLiteral("colours:#faf0c8,#96c8a0"), QStringLiteral("face"), QStringLiteral("exit")};
    const platform::test::DrivenRun run =
        platform::test::runDriven(executable, QStringLiteral(BRAMIL_UI_DRIVER_DIR), steps, 60000);
    ASSERT_TRUE(run.ended) << run.errors.toStdString();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("ui driver: face (\\d+) (\\d+) (\\d+)")).match(run.errors);
    ASSERT_TRUE(m.hasMatch()) << run.errors.toStdString();
    const int button = m.captured(1).toInt();
    const int window = m.captured(2).toInt();
    EXPECT_GT(button, 0) << m.captured(0).toStdString();
    EXPECT_EQ(window, 0) << m.captured(0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, ButtonFace,
                         ::testing::Values("contrafter", "crackwidth", "masonrywall", "padfooting", "planeframe",
                                           "rafterpurlin", "rcbeam", "steelbeam", "steelcolumn", "timberbeam",
                                           "timbercolumn", "timberdiaphragm", "timberwall", "weldseam", "windbrace"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
