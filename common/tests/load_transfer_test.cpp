#include "common/core/load_transfer.h"

#include "common/testing/damaged_copies.h"
#include "platform/testing/test_environment.h"

#include <QDateTime>
#include <QFile>

#include <utility>

#include <gtest/gtest.h>

using namespace common;

namespace {

QByteArray columnFile(const char* flag, int values, const char* tail = "")
{
    QByteArray b = QByteArray("\"S3\",\"St\xfctze Achse B\",") + flag + "\r\n"; // Windows-1252
    for (int i = 1; i <= values; ++i)
        b += QByteArray::number(i) + "\r\n";
    return b + tail;
}

} // namespace

// The snow flag is a whole number: only -1 (#TRUE#) is accidental snow. A
// fraction is taken as its whole number, half to even: 1.5 is 2 (off),
// -0.6 and -1.4 are -1 (on), -0.5 is 0 and -1.5 is -2 (off).
TEST(LoadTransfer, HeaderFlagIsAWholeNumberAndOnlyMinusOneIsSnow)
{
    struct Case {
        const char* flag;
        bool snow;
    };
    for (const Case& c : {Case{"#TRUE#", true}, Case{"#FALSE#", false}, Case{"-1", true}, Case{"0", false},
                          Case{"1", false}, Case{"2", false}, Case{"", false}, Case{"-2", false},
                          Case{"12345", false}, Case{"1.5", false}, Case{"-0.6", true}, Case{"-1.4", true},
                          Case{"-0.5", false}, Case{"-1.5", false}, Case{"-1.0", true},
                          // A number in quotes is a text that reads as its number.
                          Case{"\"-1\"", true}, Case{"\"0\"", false}}) {
        LoadTransfer t;
        ASSERT_EQ(readLoadTransferBytes(columnFile(c.flag, 20), t), LoadTransferRead::Complete) << c.flag;
        EXPECT_EQ(t.AccidentalSnow, c.snow) << c.flag;
        EXPECT_EQ(t.PositionNumber.str(), QStringLiteral("S3"));
        EXPECT_EQ(t.PositionText, QString::fromUtf8("Stütze Achse B"));
    }
}

TEST(LoadTransfer, TwentyValuesByActionThenTheOptionalTail)
{
    LoadTransfer t;
    ASSERT_EQ(readLoadTransferBytes(columnFile("0", 20), t), LoadTransferRead::Complete);
    // values 1..20 in the order N, Hy, Hz, My, Mz for actions 1..4
    EXPECT_EQ(t.at(1, LoadTransfer::N), 1);
    EXPECT_EQ(t.at(1, LoadTransfer::Mz), 5);
    EXPECT_EQ(t.at(2, LoadTransfer::N), 6);
    EXPECT_EQ(t.at(3, LoadTransfer::Hz), 13);
    EXPECT_EQ(t.at(4, LoadTransfer::Mz), 20);
    for (int a = 5; a <= 6; ++a)
        for (double v : t.foot[a])
            EXPECT_EQ(v, 0);

    ASSERT_EQ(readLoadTransferBytes(columnFile("0", 20, "99\r\n1.5\r\n2.5\r\n3.5\r\n4.5\r\n"), t),
              LoadTransferRead::Complete);
    EXPECT_EQ(t.at(5, LoadTransfer::Hy), 1.5);
    EXPECT_EQ(t.at(6, LoadTransfer::Hz), 2.5);
    EXPECT_EQ(t.at(5, LoadTransfer::Mz), 3.5);
    EXPECT_EQ(t.at(6, LoadTransfer::My), 4.5);
}

TEST(LoadTransfer, IncompleteFileChangesNothing)
{
    for (const QByteArray& bytes : {columnFile("0", 19), QByteArray("\"S3\""), QByteArray(),
                                    columnFile("0", 0, "1\r\nx\r\n")}) {
        LoadTransfer t;
        t.foot[1][LoadTransfer::N] = 42;
        t.AccidentalSnow = true;
        EXPECT_EQ(readLoadTransferBytes(bytes, t), LoadTransferRead::Incomplete);
        EXPECT_EQ(t.at(1, LoadTransfer::N), 42);
        EXPECT_TRUE(t.AccidentalSnow);
    }
}

TEST(LoadTransfer, WrittenFileHasTwentyOneLinesAndReadsBack)
{
    LoadTransfer t;
    t.PositionNumber = Cell(QStringLiteral("1"));
    t.AccidentalSnow = false;
    t.foot[2][LoadTransfer::Hy] = 10;
    t.foot[2][LoadTransfer::Mz] = 30;
    t.foot[4][LoadTransfer::N] = 20.5;
    const QByteArray bytes = loadTransferBytes(t);
    EXPECT_EQ(bytes.count("\r\n"), 21);
    EXPECT_TRUE(bytes.startsWith("\"1\",\"\",#FALSE#\r\n"));
    LoadTransfer back;
    ASSERT_EQ(readLoadTransferBytes(bytes, back), LoadTransferRead::Complete);
    EXPECT_EQ(back.at(2, LoadTransfer::Hy), 10);
    EXPECT_EQ(back.at(2, LoadTransfer::Mz), 30);
    EXPECT_EQ(back.at(4, LoadTransfer::N), 20.5);
    EXPECT_EQ(back.at(1, LoadTransfer::N), 0);
}

namespace {

// Where older versions saved a stamp of their data file: line 22.
const QByteArray kOlderStamp = "211106232532992";

void writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.flush();
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

// The file is read as it stands, whatever column data file of its name
// stands beside it and whatever stamp an older version left in line 22: the
// twenty loads are taken and the stamp is no impact load.
TEST(LoadTransfer, FileIsReadWhateverDataFileStandsBesideIt)
{
    const QString folder = platform::test::testProgramFolder();
    const QString transfer = folder + QStringLiteral("Pos1.abc");
    LoadTransfer saved;
    saved.PositionNumber = Cell(QStringLiteral("S3"));
    saved.foot[1] = {120, 1.5, 2.5, 3.5, 4.5};
    saved.foot[4][LoadTransfer::My] = -7.25;
    const QByteArray plain = loadTransferBytes(saved);
    const struct {
        const char* what;
        const char* dataExt; // nullptr: no data file beside it
        QByteArray bytes;
        int transferAgeSeconds; // how much older the load-transfer file is than the data file
    } cases[] = {
        {"alone", nullptr, plain, 0},
        {"written with its data file", "cst", plain, 0},
        {"older than the data file", "ps3", plain, 60},
        {"newer than the data file", "cst", plain, -60},
        {"an older version's, stamp of another data file", "cst", plain + kOlderStamp + "\r\n", 0},
        {"an older version's, older than the data file", "ps3", plain + kOlderStamp + "\r\n", 60},
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* ext : {"cst", "ps3"})
            QFile::remove(folder + QStringLiteral("Pos1.") + QLatin1String(ext));
        if (c.dataExt)
            writeFile(folder + QStringLiteral("Pos1.") + QLatin1String(c.dataExt), "\"S4\",1,2.5\r\n", now);
        writeFile(transfer, c.bytes, now.addSecs(-c.transferAgeSeconds));
        LoadTransfer t;
        LoadTransferRead read = LoadTransferRead::Damaged;
        QString problem;
        ASSERT_TRUE(readLoadTransferFile(transfer, t, &read, &problem));
        EXPECT_EQ(read, LoadTransferRead::Complete) << problem.toStdString();
        EXPECT_EQ(t.PositionNumber.str(), QStringLiteral("S3"));
        EXPECT_EQ(t.foot[1], saved.foot[1]);
        EXPECT_EQ(t.at(4, LoadTransfer::My), -7.25);
        for (int a = 5; a <= 6; ++a)
            for (double v : t.foot[a])
                EXPECT_EQ(v, 0);
    }
}

namespace {

// A column's file as an older steelcolumn saved it: G = 100, 1.5, 2.5, 3.5,
// 4.5; W, S, Q = 200, 300, 400 and nothing else; the stamp in line 22.
QByteArray stampedColumnFile()
{
    LoadTransfer t;
    t.PositionNumber = Cell(QStringLiteral("S3"));
    t.PositionText = QStringLiteral("Stütze");
    t.foot[1] = {100, 1.5, 2.5, 3.5, 4.5};
    t.foot[2][LoadTransfer::N] = 200;
    t.foot[3][LoadTransfer::N] = 300;
    t.foot[4][LoadTransfer::N] = 400;
    return loadTransferBytes(t) + kOlderStamp + "\r\n";
}

QByteArray replaced(QByteArray b, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = b.indexOf(from);
    EXPECT_GE(at, 0) << from.constData();
    return b.replace(at, from.size(), to);
}

} // namespace

// The values are read in order: a changed byte that adds a value, loses one
// or breaks one refuses the file with the line and the reason, and leaves
// the loads as they were.
TEST(LoadTransfer, ALineThatHoldsAnotherRecordRefusesTheFile)
{
    const QByteArray good = stampedColumnFile();
    ASSERT_TRUE(good.startsWith("\"S3\",\"St\xfctze\",#FALSE#\r\n100\r\n1.5\r\n2.5\r\n3.5\r\n4.5\r\n200\r\n"));
    const QByteArray stamp = kOlderStamp;
    struct Case {
        const char* what;
        QByteArray bytes;
        LoadTransferRead read;
        QString problem;
    } cases[] = {
        {"a D exponent", replaced(good, "\n200\r\n", "\n2D2\r\n"), LoadTransferRead::Damaged,
         QStringLiteral("Zeile 7: „2D2“ ist keine Zahl.")},
        {"a comma lost in line 1", replaced(good, "\"S3\",", "\"S3\""), LoadTransferRead::Damaged,
         QStringLiteral("Zeile 1: hinter dem Text „S3“ folgen weitere Zeichen statt eines Kommas oder des Zeilenendes.")},
        {"a comma lost before the flag", replaced(good, "\",#FALSE#", "\"#FALSE#"), LoadTransferRead::Damaged,
         QStringLiteral("Zeile 1: hinter dem Text „Stütze“ folgen weitere Zeichen statt eines Kommas oder des Zeilenendes.")},
        {"a snow flag beyond 16 bits", replaced(good, "#FALSE#", "40000"), LoadTransferRead::Damaged,
         QStringLiteral("Zeile 1: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {"a snow flag that rounds beyond 16 bits", replaced(good, "#FALSE#", "32767.5"), LoadTransferRead::Damaged,
         QStringLiteral("Zeile 1: der Wert „32767.5“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {"a blank behind a value", replaced(good, "\n3.5\r\n", "\n3.5 \r\n"), LoadTransferRead::Damaged,
         QStringLiteral("Zeile 5: „3.5 “ ist keine Zahl.")},
        {"a flag word for a load", replaced(good, "\n3.5\r\n", "\n#TRUE#\r\n"), LoadTransferRead::Damaged,
         QStringLiteral("Zeile 5: „#TRUE#“ ist keine Zahl.")},
        // In quotes the snow flag's words are a text, and no whole number.
        {"a snow flag word in quotes", replaced(good, "#FALSE#", "\"#TRUE#\""), LoadTransferRead::Damaged,
         QStringLiteral("Zeile 1: „#TRUE#“ ist keine Zahl.")},
        {"the other snow flag word in quotes", replaced(good, "#FALSE#", "\"#FALSE#\""), LoadTransferRead::Damaged,
         QStringLiteral("Zeile 1: „#FALSE#“ ist keine Zahl.")},
        {"cut after line 16", good.left(good.indexOf("400\r\n")), LoadTransferRead::Incomplete,
         QStringLiteral("Die Datei endet nach Zeile 16, es fehlen weitere Werte.")},
        {"cut inside line 17", good.left(good.indexOf("400\r\n") + 2), LoadTransferRead::Incomplete,
         QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 17.")},
        // A last line ending in a lone CR is a whole line.
        {"cut after line 17, ending in a lone CR", good.left(good.indexOf("400\r\n") + 4), LoadTransferRead::Incomplete,
         QStringLiteral("Die Datei endet nach Zeile 17, es fehlen weitere Werte.")},
        // Blanks without a line end behind the impact tail are a line cut.
        {"cut inside line 24 after its blanks", good + "1.5\r\n \t", LoadTransferRead::Incomplete,
         QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 24.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTransfer t;
        t.foot[1][LoadTransfer::N] = 42;
        t.PositionText = QStringLiteral("bleibt");
        QString problem;
        EXPECT_EQ(readLoadTransferBytes(c.bytes, t, &problem), c.read);
        EXPECT_EQ(problem, c.problem) << problem.toStdString();
        EXPECT_EQ(t.at(1, LoadTransfer::N), 42);
        EXPECT_EQ(t.PositionText, QStringLiteral("bleibt"));
    }
    // A value added or lost above the older stamp moves it among the loads,
    // as it moves any value of a file without one: it is read as the load
    // it now stands for.
    const double stampValue = 211106232532992;
    const struct {
        const char* what;
        QByteArray bytes;
        int action;
        LoadTransfer::Component component;
    } shifted[] = {
        {"1.5 written as 1,5", replaced(good, "\n1.5\r", "\n1,5\r"), 5, LoadTransfer::Hy},
        {"a comma behind line 4", replaced(good, "\n2.5\r", "\n2.5,\r"), 5, LoadTransfer::Hy},
        {"100 broken over two lines", replaced(good, "\n100\r\n", "\n10\r\n0\r\n"), 5, LoadTransfer::Hy},
        {"100 broken over two lines behind a text over two",
         replaced(replaced(good, "\n100\r\n", "\n10\r\n0\r\n"), "St\xfctze", "St\r\n\xfctze"), 5, LoadTransfer::Hy},
        {"100 broken by an LF", replaced(good, "\n100\r\n", "\n10\n0\r\n"), 5, LoadTransfer::Hy},
        {"a lone CR", replaced(good, "\n3.5\r\n", "\n3.5\r4.5\r\n"), 5, LoadTransfer::Hy},
        {"a field too many in line 1", replaced(good, "#FALSE#", "#FALSE#,1"), 5, LoadTransfer::Hy},
        {"two lines merged", replaced(good, "\n100\r\n1.5\r\n", "\n1001.5\r\n"), 4, LoadTransfer::Mz},
    };
    for (const auto& c : shifted) {
        SCOPED_TRACE(c.what);
        LoadTransfer t;
        QString problem;
        ASSERT_EQ(readLoadTransferBytes(c.bytes, t, &problem), LoadTransferRead::Complete) << problem.toStdString();
        EXPECT_EQ(t.at(c.action, c.component), stampValue);
    }
    // The good file, and one written without a stamp (as timbercolumn's
    // older files are) with a value moved into line 22, which no impact
    // load follows.
    LoadTransfer t;
    QString problem;
    ASSERT_EQ(readLoadTransferBytes(good, t, &problem), LoadTransferRead::Complete);
    EXPECT_EQ(t.at(1, LoadTransfer::Hy), 1.5);
    EXPECT_EQ(t.at(4, LoadTransfer::N), 400);
    // What follows the impact tail is left unread, whatever it holds.
    for (const QByteArray& after : {QByteArray("5\r\n"), QByteArray("Notiz,1,2\r\n\r\nx\r\n")}) {
        LoadTransfer more;
        ASSERT_EQ(readLoadTransferBytes(good + "1\r\n2\r\n3\r\n4\r\n" + after, more, &problem),
                  LoadTransferRead::Complete)
            << problem.toStdString();
        EXPECT_EQ(more.at(4, LoadTransfer::N), 400);
        EXPECT_EQ(more.at(5, LoadTransfer::Hy), 1);
        EXPECT_EQ(more.at(6, LoadTransfer::Hz), 2);
        EXPECT_EQ(more.at(5, LoadTransfer::Mz), 3);
        EXPECT_EQ(more.at(6, LoadTransfer::My), 4);
    }
    // An empty line reads as 0: a load, and line 22 (no stamp then).
    {
        LoadTransfer empty;
        ASSERT_EQ(readLoadTransferBytes(replaced(good, "\n3.5\r\n", "\n\r\n"), empty, &problem),
                  LoadTransferRead::Complete)
            << problem.toStdString();
        EXPECT_EQ(empty.at(1, LoadTransfer::Hz), 2.5);
        EXPECT_EQ(empty.at(1, LoadTransfer::My), 0);
        EXPECT_EQ(empty.at(1, LoadTransfer::Mz), 4.5);
        LoadTransfer noStamp;
        ASSERT_EQ(readLoadTransferBytes(good.left(good.lastIndexOf(stamp)) + "\r\n", noStamp, &problem),
                  LoadTransferRead::Complete)
            << problem.toStdString();
        EXPECT_EQ(noStamp.at(4, LoadTransfer::N), 400);
    }
    // A load of any size is read as it stands, a whole number of an older
    // stamp's size too (2^47, 2^48 - 1, and a single 2e14 as a column
    // writes it), among the twenty loads and in the impact tail.
    for (const auto& [text, value] :
         {std::pair{"1E+15", 1e15}, std::pair{"140737488355328", 140737488355328.0},
          std::pair{"281474976710655", 281474976710655.0}, std::pair{"200000000753664", 200000000753664.0}}) {
        SCOPED_TRACE(text);
        LoadTransfer huge;
        const QByteArray big(text);
        ASSERT_EQ(
            readLoadTransferBytes(replaced(good, "\n3.5\r\n", "\n" + big + "\r\n") + big + "\r\n", huge, &problem),
            LoadTransferRead::Complete)
            << problem.toStdString();
        EXPECT_EQ(huge.at(1, LoadTransfer::My), value);
        EXPECT_EQ(huge.at(5, LoadTransfer::Hy), value);
    }
    const QByteArray plain = columnFile("-1", 20);
    ASSERT_EQ(readLoadTransferBytes(plain, t), LoadTransferRead::Complete);
    // Lines may end in LF or a lone CR among CR LF, the last one too.
    for (const QByteArray& bytes : {replaced(good, "\n100\r\n", "\n100\n"), good.chopped(1),
                                    QByteArray(good).replace("\r\n", "\r"), QByteArray(good).replace("\r\n", "\n")}) {
        LoadTransfer read;
        ASSERT_EQ(readLoadTransferBytes(bytes, read, &problem), LoadTransferRead::Complete) << problem.toStdString();
        EXPECT_EQ(loadTransferBytes(read) + stamp + "\r\n", good);
    }
    for (const QByteArray& bytes : {plain.chopped(1), QByteArray(plain).replace("\r\n", "\r")}) {
        LoadTransfer read;
        ASSERT_EQ(readLoadTransferBytes(bytes, read, &problem), LoadTransferRead::Complete) << problem.toStdString();
        EXPECT_EQ(loadTransferBytes(read), plain);
    }
}

// The impact tail is optional value by value: a file that ends after a
// whole line of it, or after the value in front of it that is not used,
// is read, and the impact loads it does not hold count 0.
TEST(LoadTransfer, AnImpactTailEndingEarlyLeavesTheMissingLoadsZero)
{
    const QByteArray good = stampedColumnFile();
    const QByteArray plain = columnFile("-1", 20);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool stamped;
        std::array<double, 4> impact; // Hy 5, Hz 6, Mz 5, My 6
    } cases[] = {
        {"an unused value alone in line 22", plain + "7\r\n", false, {0, 0, 0, 0}},
        {"an unused value and one impact load", plain + "7\r\n1.5\r\n", false, {1.5, 0, 0, 0}},
        {"the stamp and one impact load", good + "1.5\r\n", true, {1.5, 0, 0, 0}},
        {"the stamp and three impact loads", good + "1.5\r\n-2\r\n3.25\r\n", true, {1.5, -2, 3.25, 0}},
        {"three impact loads behind a text over two lines",
         replaced(good, "St\xfctze", "St\r\n\xfctze") + "1.5\r\n-2\r\n3.25\r\n", true, {1.5, -2, 3.25, 0}},
        {"two impact loads and blank lines", good + "1.5\r\n-2\r\n\r\n\r\n", true, {1.5, -2, 0, 0}},
        {"one impact load and a line of blanks", good + "1.5\r\n \t\r\n", true, {1.5, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTransfer t;
        QString problem;
        ASSERT_EQ(readLoadTransferBytes(c.bytes, t, &problem), LoadTransferRead::Complete) << problem.toStdString();
        EXPECT_EQ(t.at(1, LoadTransfer::N), c.stamped ? 100 : 1);
        EXPECT_EQ(t.at(5, LoadTransfer::Hy), c.impact[0]);
        EXPECT_EQ(t.at(6, LoadTransfer::Hz), c.impact[1]);
        EXPECT_EQ(t.at(5, LoadTransfer::Mz), c.impact[2]);
        EXPECT_EQ(t.at(6, LoadTransfer::My), c.impact[3]);
    }
}

// Every byte of a column's file replaced by one that breaks a line or a
// field, every value 0 or nothing, and the structural damages: refused, or the value kept where it stood.
TEST(LoadTransfer, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    // The stamp an older version saved in line 22, which the reader skips,
    // written back where it stood.
    const auto olderStampLine = [](const QByteArray& bytes) {
        const QList<QByteArray> lines = bytes.split('\n');
        return lines.size() > 21 && lines[21].trimmed() == kOlderStamp ? kOlderStamp + "\r\n" : QByteArray();
    };
    const auto readCopy = [&olderStampLine](const QByteArray& bytes) {
        ReadResult r;
        LoadTransfer t;
        r.taken = readLoadTransferBytes(bytes, t) == LoadTransferRead::Complete;
        if (r.taken)
            r.saved = loadTransferBytes(t) + olderStampLine(bytes);
        return r;
    };
    // Line 22 holds the stamp, or a value a footing does not use: a stamp
    // changed into another number leaves a file as saved before the stamps,
    // its loads as they were.
    // The snow flag reads any whole number (only -1 is snow, see the flag
    // cases above): a number changed there is a flag like any other.
    const auto offTheStampLine = [](std::vector<DamagedCopy> copies) {
        std::erase_if(copies, [](const DamagedCopy& c) { return c.line == 22 || (c.line == 1 && c.field == 2); });
        return copies;
    };
    for (const QByteArray& file : {stampedColumnFile(), columnFile("-1", 20)}) {
        ASSERT_TRUE(readCopy(file).taken);
        ASSERT_EQ(readCopy(file).saved, file);
        std::vector<DamagedCopy> copies = withEachByteReplaced(file);
        for (DamagedCopy& c : withEachNumberZeroOrEmpty(file))
            copies.push_back(std::move(c));
        expectNoDamageTakenSilently(offTheStampLine(copies), readCopy);
        expectNoDamageTakenSilently(offTheStampLine(withEachNumberReplaced(file, outOfRangeValues())), readCopy);
        expectNoDamageTakenSilently(withLineAdded(file, "32767"), readCopy);
        expectNoDamageTakenSilently(withLineAdded(file, "0"), readCopy);
        expectNoDamageTakenSilently(withStructureDamaged(file), readCopy);
        expectNoDamageTakenSilently(offTheStampLine(withCountDigitChanged(file)), readCopy);
        expectNoDamageTakenSilently(offTheStampLine(withLineEndsFieldsAndTextsDamaged(file)), readCopy);
        // Cut after line 21, a stamped file is one written before the stamps.
        std::vector<DamagedCopy> cuts;
        for (const DamagedCopy& c : cutCopies(file))
            if (c.bytes.count('\n') != 21)
                cuts.push_back(c);
        expectNoDamageTakenSilently(cuts, readCopy);
        expectNoDamageTakenSilently(cutInsideFields(file), readCopy);
    }
}

// A file far larger than a column writes: its head is read, the rest is
// left unread.
TEST(LoadTransfer, AFileFarLargerThanAnyColumnWritesReadsItsLoads)
{
    const QString path = platform::test::testProgramFolder() + QStringLiteral("Gross.abc");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(columnFile("0", 20));
    for (int i = 0; i < 40000; ++i)
        f.write("1\r\n");
    f.close();
    ASSERT_GT(f.size(), 64 * 1024);
    LoadTransfer t;
    LoadTransferRead read = LoadTransferRead::Damaged;
    QString problem;
    ASSERT_TRUE(readLoadTransferFile(path, t, &read, &problem));
    EXPECT_EQ(read, LoadTransferRead::Complete) << problem.toStdString();
    EXPECT_EQ(t.at(1, LoadTransfer::N), 1);
    EXPECT_EQ(t.at(4, LoadTransfer::Mz), 20);
    // Line 22 and the four impact values are read; the rest is not.
    EXPECT_EQ(t.at(5, LoadTransfer::Hy), 1);
    EXPECT_EQ(t.at(6, LoadTransfer::My), 1);
}
