/*
 * Checks LoadDesignTables against real files in the test program folder: first with complete
 * sample tables, then with short, empty, oversized and missing ones. Both tests write to the same
 * folder, so each sets up the files it depends on.
 */
#include "programs/planeframe/shell/design_tables.h"

#include "platform/core/context.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace planeframe;

namespace {

// Replaces the whole file, as WriteOnly truncates it. A failed ASSERT leaves just this helper; the
// calling test runs on.
void put(const char* name, const QByteArray& bytes)
{
    QFile f(platform::Context::instance().programFile(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(DesignTables, ReadsTheThreeTablesFromTheProgramFolder)
{
    for (const char* name : {"kdTab.dat", "kdTab2.dat", "RhoTab.dat"})
        ASSERT_TRUE(platform::test::copyIntoProgramFolder(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + name));
    // a current folder without the tables changes nothing
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    Model m;
    LoadDesignTables(m);
    // Restored before the checks, because a failing ASSERT returns at once and would leave later
    // tests in the temporary folder.
    QDir::setCurrent(cwd);

    // The sizes are asserted first so that the cell accesses below stay within bounds.
    ASSERT_EQ(m.KdTableRows.toInt(), 3);
    ASSERT_EQ(m.KdTable.ubound(2), 3);
    EXPECT_EQ(m.KdTable.ubound(1), 12);
    EXPECT_EQ(m.KdTable(1, 1).num(), 101.0);
    EXPECT_EQ(m.KdTable(12, 1).num(), 112.0);
    EXPECT_EQ(m.KdTable(1, 2).num(), 201.0); // a row broken over two lines
    EXPECT_EQ(m.KdTable(12, 3).num(), 312.0);
    EXPECT_EQ(m.KdTable(5, 3).str(), QStringLiteral("x")); // kept as text

    ASSERT_EQ(m.KdTable2Rows.toInt(), 2);
    EXPECT_EQ(m.KdTable2.ubound(1), 11);
    EXPECT_DOUBLE_EQ(m.KdTable2(10, 2).num(), 2.6); // two rows on one line
    EXPECT_DOUBLE_EQ(m.KdTable2(11, 2).num(), 1.5);

    ASSERT_EQ(m.RhoTableRows, 2);
    EXPECT_EQ(m.RhoTable.ubound(1), 14);
    EXPECT_FLOAT_EQ(m.RhoTable(14, 2), 1.25f);
    EXPECT_FLOAT_EQ(m.RhoTable(2, 1), 0.0f); // not a number
    EXPECT_FLOAT_EQ(m.RhoTable(3, 1), 2.75f);
}

TEST(DesignTables, MissingShortOrAbsurdFilesGiveEmptyCells)
{
    put("kdTab.dat", "2\r\n1,2,3\r\n");         // fewer items than announced
    put("kdTab2.dat", "0\r\n1,2,3,4,5,6,7,8,9,10,11\r\n");
    // 1E12 exceeds DesignTableMaxRows, so the count is taken as 0 and the items are not read.
    put("RhoTab.dat", "1E12\r\n1,2\r\n");       // absurd count
    Model m;
    LoadDesignTables(m);
    EXPECT_EQ(m.KdTable.ubound(2), 2);
    EXPECT_EQ(m.KdTable(3, 1).num(), 3.0);
    EXPECT_TRUE(m.KdTable(4, 1).isEmpty());
    EXPECT_TRUE(m.KdTable(12, 2).isEmpty());
    EXPECT_EQ(m.KdTable2.ubound(2), 0);
    EXPECT_EQ(m.KdTable2Rows.toInt(), 0);
    EXPECT_EQ(m.RhoTableRows, 0);
    EXPECT_EQ(m.RhoTable.ubound(2), 0);

    QFile::remove(platform::Context::instance().programFile("kdTab.dat"));
    Model none;
    LoadDesignTables(none);
    EXPECT_EQ(none.KdTable.ubound(2), 0);
    // An empty count tells a missing file from one that announces 0 rows, as kdTab2.dat does
    // above.
    EXPECT_TRUE(none.KdTableRows.isEmpty());
}
