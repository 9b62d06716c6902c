#include "families/timber/core/board_table.h"

#include "common/testing/damaged_copies.h"
#include "common/testing/not_a_file.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"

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

TEST(BoardTableFile, DamagedFilesLeaveTheTableAsItWas)
{
    // A count larger than the content: refused, never boards left empty.
    BoardTable t;
    QString problem;
    EXPECT_FALSE(readBoardTableBytes(fileOf(3, 1), t, &problem));
    EXPECT_EQ(t.BoardCount, 0);
    EXPECT_EQ(problem.toStdString(), "Die Datei endet nach Zeile 31, es fehlen weitere Werte.");

    // A first line that is no whole number leaves the table as it was.
    BoardTable kept;
    ASSERT_TRUE(readBoardTableBytes(fileOf(1, 1), kept));
    EXPECT_FALSE(readBoardTableBytes("Unsinn\r\n", kept));
    EXPECT_EQ(kept.BoardCount, 1);

    // A kmod without its leading zero reads as the same number.
    BoardTable z;
    QByteArray bytes = fileOf(1, 1);
    bytes.replace("\r\n0.4\r\n", "\r\n.6\r\n");
    ASSERT_TRUE(readBoardTableBytes(bytes, z));
    EXPECT_DOUBLE_EQ(z.at(1)[SheathingMaterialRecord::BoardKmodNkl1Permanent].num(), 0.6);
}

QByteArray withLine(const QByteArray& file, int line, const QByteArray& value)
{
    QList<QByteArray> l = file.split('\n');
    l[line - 1] = value + "\r";
    return l.join('\n');
}

// Each value within the limits of the manager's box that stores it; the
// rule 1 to 5; a name that is text; no value missing where the manager
// always stores one. The file is refused naming the line.
TEST(BoardTableFile, ValuesTheManagerWouldNotStoreAreRefusedWithTheirLine)
{
    const QByteArray good = fileOf(2, 2);
    const QString box = QStringLiteral("liegt außerhalb des zulässigen Bereichs von %1 bis %2.");
    struct Case {
        int line;
        QByteArray value;
        QString reason;
    } cases[] = {
        {3, "0", box.arg("0,1", "1000")},       // fv,k
        {4, "1000.01", box.arg("0,1", "1000")}, // fc,k
        {7, "0.4", box.arg("0,5", "500")},      // t,req
        {8, "6", box.arg("1", "5")},            // rule
        {8, "0", box.arg("1", "5")},
        {8, "2.5", QStringLiteral("„2.5“ ist keine ganze Zahl.")},
        {9, "100001", box.arg("0,1", "100000")},                                      // E,mean
        {11, "-550", box.arg("0,1", "10000")},                                        // rho,k
        {12, "1000.5", QStringLiteral("liegt über dem zulässigen Höchstwert 1000.")}, // unit weight
        {13, "12345", box.arg("0,1", "10")},                                          // kmod
        {23, "32768", box.arg("0,1", "10")},                                          // kmod, very short
        {21, "-1", box.arg("0", "1000")},                                             // fh,1,k, unused by rule 2
        {14, "", box.arg("0,1", "10")}, // nothing where the box always stores a value
        {21, "", QStringLiteral("ist keine Zahl.")},
        {7, "\"7\"", QStringLiteral("ist keine Zahl.")}, // a quoted number the manager never writes
        {2, "17", QStringLiteral("Die Bezeichnung ist kein Text.")},
        {33, "#TRUE#", QStringLiteral("ist keine Zahl.")},
    };
    for (const Case& c : cases) {
        BoardTable t;
        QString problem;
        EXPECT_FALSE(readBoardTableBytes(withLine(good, c.line, c.value), t, &problem)) << c.line;
        EXPECT_EQ(t.BoardCount, 0);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
        EXPECT_TRUE(problem.endsWith(c.reason)) << problem.toStdString();
    }
    // With rule 5 the fixed value is read within its box.
    QString problem;
    BoardTable t;
    EXPECT_FALSE(readBoardTableBytes(withLine(withLine(good, 8, "5"), 21, "0"), t, &problem));
    EXPECT_TRUE(problem.endsWith(box.arg("0,1", "1000"))) << problem.toStdString();
    EXPECT_TRUE(readBoardTableBytes(withLine(withLine(good, 8, "5"), 21, "12.5"), t));
    // A negative unit weight is what that box takes; the reserved fields
    // carry any value.
    EXPECT_TRUE(readBoardTableBytes(withLine(withLine(good, 12, "-3"), 24, "\"frei\""), t));
    EXPECT_EQ(boardTableBytes(t), withLine(withLine(good, 12, "-3"), 24, "\"frei\""));
}

// Cuts after every line and inside every field, lines merged or split,
// values no box takes, a 0 or nothing in place of a value, lines added:
// each is refused, or the value is kept where it stood.
TEST(BoardTableFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const QByteArray good = fileOf(2, 2);
    const auto read = [](const QByteArray& bytes) {
        BoardTable t;
        const bool taken = readBoardTableBytes(bytes, t);
        return ReadResult{taken, false, boardTableBytes(t)};
    };
    ASSERT_TRUE(read(good).taken);
    expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), read);
    expectNoDamageTakenSilently(withEachNumberReplaced(good, notANumberValues()), read);
    expectNoDamageTakenSilently(withEachNumberReplaced(good, {"0", ""}), read);
    expectNoDamageTakenSilently(cutCopies(good), read);
    expectEachRefused(cutInsideFields(good), read);
    expectNoDamageTakenSilently(withStructureDamaged(good), read);
    expectNoDamageTakenSilently(withCountDigitChanged(good), read);
    expectNoDamageTakenSilently(withLineAdded(good, "0"), read);
    expectNoDamageTakenSilently(withLineAdded(good, "32767"), read);
    // A blank line behind the last board shows a value split over two lines.
    expectNoDamageTakenSilently({{QStringLiteral("blank line behind"), good + "\r\n", 0, 0, {}, 0, {}, 0}}, read);
    const std::vector<KnownDamage> none;
    expectNoDamageTakenSilently(withBytesNumbersAndCheckBoxesDamaged(good), read, none);
    expectNoDamageTakenSilently(withLineEndsFieldsAndTextsDamaged(good), read, none);
}

// A missing file is the first start and says nothing; a damaged one, or a
// folder or a pipe in its place, is named once at the start, the list stays
// empty and the file as it was.
TEST(BoardTableFile, TheStartNamesARefusedFileAndLeavesIt)
{
    const QString folder = platform::test::testProgramFolder();
    const QString path = folder + BoardFileName;
    BoardTable t;
    {
        platform::test::ScriptedMessages none;
        LoadBoardTable(t, folder);
    }
    EXPECT_EQ(t.BoardCount, 0);
    const QByteArray damaged = withLine(fileOf(2, 2), 34, "40000");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    ASSERT_TRUE(readBoardTableBytes(fileOf(1, 1), t));
    {
        platform::test::ScriptedMessages messages;
        messages.expect(QStringLiteral("Die Datei ") + path + QStringLiteral(" wurde nicht gelesen"));
        LoadBoardTable(t, folder);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].text.endsWith(
            QStringLiteral("\nZeile 34: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von 0,1 bis 1000.")))
            << messages.shown()[0].text.toStdString();
    }
    EXPECT_EQ(t.BoardCount, 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), damaged);
    f.close();
    QFile::remove(path);
    for (const common::testing::NotAFile& n : common::testing::notAFileCases()) {
        ASSERT_TRUE(n.place(path)) << n.what;
        QString problem;
        EXPECT_FALSE(readBoardTableFile(path, t, &problem));
        EXPECT_EQ(problem.toStdString(), n.reason) << n.what;
        common::testing::removeNotAFile(path);
    }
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
