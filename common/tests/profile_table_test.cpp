#include "common/core/profile_table.h"

#include "platform/testing/test_environment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <array>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The list decides which file fills which series and how many values a row
// takes: the same file read as 3 and as 5 values a row.
TEST(ProfileTableList, SeriesFollowTheirListEntry)
{
    const QString folder = platform::test::testProgramFolder();
    writeFile(folder + "a.dat", "2\r\n\"A 1\",10,20,\"B 1\",30\r\n\"B 2\",40\r\n");
    const std::array<common::ProfileSeriesInfo, 3> list = {{
        {"drei", "a.dat", 3},
        {"fünf", "a.dat", 5},
        {"fehlt", "none.dat", 4},
    }};
    const common::ProfileTable t = common::LoadProfileTables(folder, list);
    EXPECT_EQ(t.count(1), 2);
    EXPECT_EQ(t.value(1, 1, 2).str(), QStringLiteral("B 1"));
    EXPECT_EQ(t.number(1, 2, 2), 30.0);
    EXPECT_EQ(t.count(2), 2);
    EXPECT_EQ(t.number(2, 5, 1), 30.0);
    EXPECT_EQ(t.value(2, 1, 2).str(), QStringLiteral("B 2"));
    EXPECT_EQ(t.number(2, 2, 2), 40.0);
    EXPECT_TRUE(t.value(2, 3, 2).isEmpty()); // the file ends after "B 2",40
    // A missing file: one empty row; series beyond the list stay unread.
    EXPECT_EQ(t.count(3), 1);
    EXPECT_TRUE(t.value(3, 1, 1).isEmpty());
    EXPECT_EQ(t.count(4), 0);
}

} // namespace
