#include "programs/planeframe/model/design_tables.h"

#include "common/core/design_tables.h"
#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace planeframe;

namespace {

const char* const kFiles[] = {"kdTab.dat", "kdTab2.dat", "RhoTab.dat"};

void install(const QString& folder)
{
    for (const char* name : kFiles)
        ASSERT_TRUE(platform::test::copyIntoProgramFolder(folder + QLatin1String(name)));
}

} // namespace

TEST(DesignTables, TheShippedTablesComeFromTheProgramFolder)
{
    install(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/design-tables/"));
    // a current folder without the tables changes nothing
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    Model m;
    {
        platform::test::ScriptedMessages none;
        LoadDesignTables(m);
    }
    QDir::setCurrent(cwd);

    ASSERT_EQ(m.KdTableRows.toInt(), 34);
    ASSERT_EQ(m.KdTable.ubound(1), 12);
    ASSERT_EQ(m.KdTable.ubound(2), 34);
    EXPECT_DOUBLE_EQ(m.KdTable(3, 34).num(), 1.726); // C20/25 at x/d 0.45
    EXPECT_DOUBLE_EQ(m.KdTable(10, 1).num(), 2.2);
    EXPECT_DOUBLE_EQ(m.KdTable(11, 34).num(), 0.45);
    ASSERT_EQ(m.KdTable2Rows.toInt(), 31);
    EXPECT_EQ(m.KdTable2.ubound(1), 11);
    EXPECT_DOUBLE_EQ(m.KdTable2(10, 31).num(), 2.601);
    EXPECT_DOUBLE_EQ(m.KdTable2(11, 31).num(), 1.5);
    ASSERT_EQ(m.RhoTableRows, 20);
    EXPECT_EQ(m.RhoTable.ubound(1), 14);
    EXPECT_FLOAT_EQ(m.RhoTable(2, 1), 2.60f);
    EXPECT_FLOAT_EQ(m.RhoTable(13, 1), 2.82f);
    EXPECT_FLOAT_EQ(m.RhoTable(14, 10), 1.096f); // d2/d 0.15
}

// The hand-made fixtures are damaged: 3 rows with a text in "kdTab.dat",
// 3 rows announced and 2 held in "kdTab2.dat", a text among the heads of
// "RhoTab.dat".
TEST(DesignTables, RefusedTablesAreReportedAndStayEmpty)
{
    install(QStringLiteral(BRAMIL_TEST_DATA_DIR "/"));
    Model m;
    platform::test::ScriptedMessages messages;
    for (const char* name : kFiles)
        messages.expectExactly(QStringLiteral("Die Bemessungstabelle ") + QLatin1String(name) +
                                   QStringLiteral(" fehlt oder ist fehlerhaft. Eine Stahlbetonbemessung ist nicht möglich."),
                               QStringLiteral("Achtung"));
    LoadDesignTables(m);
    EXPECT_EQ(messages.shown().size(), 3);
    EXPECT_TRUE(m.KdTableRows.isEmpty());
    EXPECT_EQ(m.KdTable.ubound(1), 12);
    EXPECT_EQ(m.KdTable.ubound(2), 0);
    EXPECT_TRUE(m.KdTable2Rows.isEmpty());
    EXPECT_EQ(m.KdTable2.ubound(2), 0);
    EXPECT_EQ(m.RhoTableRows, 0);
    EXPECT_EQ(m.RhoTable.ubound(2), 0);
}
