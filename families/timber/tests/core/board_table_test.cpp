#include "families/timber/core/board_table.h"


#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace timber;

namespace {

QByteArray fileOf(int count, int boards, const char* namePrefix = "Platte")
{
    QByteArray b = QByteArray::number(count) + "\r\n";
    for (int i = 1; i <= boards; ++i) {
        b += QByteArray("\"") + namePrefix + " " + QByteArray::number(i) + "\"\r\n";
        // fv,k 6.8, fc,k 15, ft,k 9.4, fm,k 14.8, t,req 7, rule 2, E 3500,
        // G 1080, rho 550, weight 5.5, eight kmod, fh 0, two kmod, 8 empty.
        for (const char* v : {"6.8", "15", "9.4", "14.8", "7", "2", "3500", "1080", "550", "5.5", "0.4", "0.5",
                              "0.7", "0.9", "0.3", "0.4", "0.55", "0.7", "0", "1.1", "0.9"})
            b += QByteArray(v) + "\r\n";
        for (int j = 23; j <= 30; ++j)
            b += "\r\n";
    }
    return b;
}

TEST(BoardTableFile, TwoBoardsSaveBackUnchanged)
{
    const QByteArray bytes = fileOf(2, 2);
    ASSERT_EQ(bytes.count('\n'), 61);
    BoardTable t;
    readBoardTableBytes(bytes, t);
    ASSERT_EQ(t.BoardCount, 2);
    EXPECT_EQ(t.at(2).name(), QStringLiteral("Platte 2"));
    EXPECT_DOUBLE_EQ(t.at(1)[SheathingMaterialRecord::BoardFvk].num(), 6.8);
    EXPECT_EQ(t.at(1)[SheathingMaterialRecord::BoardFhRule].num(), 2);
    EXPECT_DOUBLE_EQ(t.at(1)[SheathingMaterialRecord::BoardKmodNkl2VeryShort].num(), 0.9);
    EXPECT_TRUE(t.at(1)[SheathingMaterialRecord::BoardReserved].isEmpty());
    EXPECT_EQ(boardTableBytes(t), bytes);
}

TEST(BoardTableFile, LargeFileLoadsWhole)
{
    BoardTable t;
    readBoardTableBytes(fileOf(150, 150), t);
    EXPECT_EQ(t.BoardCount, 150);
    EXPECT_EQ(t.at(150).name(), QStringLiteral("Platte 150"));
}

TEST(BoardTableFile, DamagedFilesKeepWhatTheyCan)
{
    // Count larger than the content: complete boards load, the rest is empty.
    BoardTable t;
    readBoardTableBytes(fileOf(3, 1), t);
    ASSERT_GE(t.BoardCount, 1);
    EXPECT_EQ(t.at(1).name(), QStringLiteral("Platte 1"));
    for (int i = 2; i <= t.BoardCount; ++i)
        EXPECT_TRUE(t.at(i)[SheathingMaterialRecord::BoardFvk].isEmpty());

    // A first line that is no whole number leaves the table as it was.
    BoardTable kept;
    readBoardTableBytes(fileOf(1, 1), kept);
    readBoardTableBytes("Unsinn\r\n", kept);
    EXPECT_EQ(kept.BoardCount, 1);

    // A kmod without its leading zero reads as the same number.
    BoardTable z;
    readBoardTableBytes("1\r\n\"A\"\r\n.6\r\n", z);
    EXPECT_DOUBLE_EQ(z.at(1)[2].num(), 0.6);
}

TEST(BoardTableFile, EmptyTableSavesCountZeroAndMissingFileLoadsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BoardTable t;
    LoadBoardTable(t, dir.path());
    EXPECT_EQ(t.BoardCount, 0);
    ASSERT_TRUE(SaveBoardTable(t, dir.path()));
    QFile f(dir.filePath(BoardFileName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("0\r\n"));
    BoardTable again;
    LoadBoardTable(again, dir.path() + "/");
    EXPECT_EQ(again.BoardCount, 0);
}

} // namespace
