#include "programs/steelcolumn/model/model.h"
#include "programs/steelcolumn/model/profile_tables.h"

#include "common/testing/damaged_copies.h"
#include "platform/testing/test_environment.h"

#include <QFile>

#include <tuple>

#include <gtest/gtest.h>

using namespace steelcolumn;
using common::Cell;

namespace {

// A list of two own profiles as the editor saves it: a box section with
// every value filled, and a new profile whose boxes were left at 0.
QByteArray editorFile()
{
    common::ProfileTable t;
    t.setCount(kOwnProfileFamily, 2);
    t.setValue(kOwnProfileFamily, 1, 1, Cell(QStringLiteral("Kasten 1")));
    t.setValue(kOwnProfileFamily, 2, 1, Cell(3));
    for (int box = 0; box < kOwnProfileBoxCount; ++box)
        t.setValue(kOwnProfileFamily, ownProfileColumn(box), 1, Cell(12.5 + box));
    t.setValue(kOwnProfileFamily, 22, 1, Cell(QStringLiteral("c")));
    t.setValue(kOwnProfileFamily, 23, 1, Cell(QStringLiteral("b")));
    t.setValue(kOwnProfileFamily, 1, 2, Cell(QStringLiteral("Zwei")));
    t.setValue(kOwnProfileFamily, 2, 2, Cell(1));
    for (int box = 0; box < kOwnProfileBoxCount; ++box)
        t.setValue(kOwnProfileFamily, ownProfileColumn(box), 2, Cell(0.0));
    t.setValue(kOwnProfileFamily, 22, 2, Cell(QStringLiteral("a")));
    t.setValue(kOwnProfileFamily, 23, 2, Cell(QStringLiteral("b")));
    return ownProfileFileBytes(t);
}

QString ownFile() { return platform::test::testProgramFolder() + kOwnProfileFile; }

void writeFile(const QByteArray& bytes)
{
    QFile f(ownFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The file's line n (from 1) replaced.
QByteArray withLine(const QByteArray& bytes, int n, const QByteArray& text)
{
    QList<QByteArray> l = bytes.split('\n');
    l[n - 1] = text + "\r";
    return l.join('\n');
}

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    writeFile(bytes);
    common::ProfileTable t;
    common::testing::ReadResult r;
    r.taken = readOwnProfileSeries(t, kOwnProfileFamily, ownFile(), nullptr);
    if (r.taken)
        r.saved = ownProfileFileBytes(t);
    return r;
}

} // namespace

TEST(OwnProfileFile, TheEditorsFileReadsBackByteForByte)
{
    const QByteArray good = editorFile();
    const common::testing::ReadResult r = readCopy(good);
    ASSERT_TRUE(r.taken);
    EXPECT_EQ(r.saved, good);
    // A new list: one blank row.
    common::ProfileTable blank;
    blank.setCount(kOwnProfileFamily, 1);
    EXPECT_EQ(readCopy(ownProfileFileBytes(blank)).saved, ownProfileFileBytes(blank));
}

// Each value within the editor's box: line 1 the count, then 25 lines a row
// (designation, kind, the boxes, the buckling curves in lines 24 and 25).
TEST(OwnProfileFile, ADamagedValueIsRefusedWithItsLine)
{
    const QByteArray good = editorFile();
    struct Case {
        int line;
        QByteArray text;
        QString problem;
    } cases[] = {
        {13, "1D2", QStringLiteral("Zeile 13: „1D2“ ist keine Zahl.")},
        {2, "7", QStringLiteral("Zeile 2: „7“ – Die Bezeichnung ist kein Text.")},
        {1, "", QStringLiteral("Zeile 1: „“ ist keine Zahl.")},
    };
    for (const Case& c : cases) {
        writeFile(withLine(good, c.line, c.text));
        common::ProfileTable t;
        t.setCount(kOwnProfileFamily, 4);
        QString problem;
        EXPECT_FALSE(readOwnProfileSeries(t, kOwnProfileFamily, ownFile(), &problem)) << c.text.constData();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString());
        EXPECT_EQ(t.count(kOwnProfileFamily), 1);
        EXPECT_TRUE(t.value(kOwnProfileFamily, 1, 1).isEmpty());
    }
    // A file of one line end holds no count: one empty row, as without a file.
    writeFile("\r\n");
    common::ProfileTable t;
    t.setCount(kOwnProfileFamily, 4);
    QString problem;
    EXPECT_TRUE(readOwnProfileSeries(t, kOwnProfileFamily, ownFile(), &problem)) << problem.toStdString();
    EXPECT_EQ(t.count(kOwnProfileFamily), 1);
    EXPECT_TRUE(t.value(kOwnProfileFamily, 1, 1).isEmpty());
    // Line 3 ending in an LF alone, or in a lone CR: the line ends there all
    // the same, and the list saves back as the good file.
    for (const char* end : {"3\n", "3\r"})
        EXPECT_EQ(readCopy(QByteArray(good).replace(good.indexOf("3\r\n"), 3, end)).saved, good) << end;
}

// The rows the count announces are read and what stands behind them is
// left unread, with its line end or without, on later lines or on the line
// of the last value: the list opens with its two profiles and saves without
// it.
TEST(OwnProfileFile, LinesBehindTheLastRowAreLeftUnread)
{
    const QByteArray good = editorFile();
    const QByteArray lastValue = good.chopped(2);
    // Behind the last line, behind the CR of the last value where its LF was
    // lost, or behind the last value on its line.
    for (const QByteArray& file : {good + "32767\r\n", good + "\"Rest\"\r\n1,2\r\n", good.chopped(1) + "x\r\n",
             good + "32767", good.chopped(1) + "x", lastValue + ",99\r\n", lastValue + ",\"Rest\"", lastValue + ",\r\n"}) {
        SCOPED_TRACE(file.right(12).constData());
        writeFile(file);
        common::ProfileTable t;
        QString problem;
        ASSERT_TRUE(readOwnProfileSeries(t, kOwnProfileFamily, ownFile(), &problem)) << problem.toStdString();
        EXPECT_EQ(t.count(kOwnProfileFamily), 2);
        EXPECT_EQ(t.value(kOwnProfileFamily, 1, 2), Cell(QStringLiteral("Zwei")));
        EXPECT_EQ(ownProfileFileBytes(t), good);
    }
    // A count of 0 stands for one row: the first is read, the second not.
    const QByteArray zero = withLine(good, 1, "0");
    const common::testing::ReadResult one = readCopy(zero);
    ASSERT_TRUE(one.taken);
    const QList<QByteArray> lines = good.split('\n');
    EXPECT_EQ(one.saved, "1\r\n" + lines.mid(1, 25).join('\n') + '\n');
}

// A file that ends before the rows its count announces keeps the values it
// holds, without a word; the cells not read stay empty.
TEST(OwnProfileFile, AShortFileKeepsWhatItHolds)
{
    const QByteArray good = editorFile();
    const QList<QByteArray> lines = good.split('\n');
    const struct {
        QByteArray bytes;
        int count;
        int cellsOfRow2; // the cells of row 2 the file holds
    } cases[] = {
        {withLine(good, 1, "3"), 3, 25},
        {withLine(good, 1, "500"), 500, 25},
        {lines.mid(0, 30).join('\n') + '\n', 2, 4}, // row 2 ends after its Iy
        {lines.mid(0, 30).join('\n').chopped(1), 2, 4}, // the same, without the Iy's line end
        {lines.mid(0, 26).join('\n') + '\n', 2, 0}, // row 1 alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        writeFile(c.bytes);
        common::ProfileTable t;
        QString problem = QStringLiteral("alt");
        ASSERT_TRUE(readOwnProfileSeries(t, kOwnProfileFamily, ownFile(), &problem)) << problem.toStdString();
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        ASSERT_EQ(t.count(kOwnProfileFamily), c.count);
        EXPECT_EQ(t.value(kOwnProfileFamily, 1, 1), Cell(QStringLiteral("Kasten 1")));
        EXPECT_EQ(t.value(kOwnProfileFamily, 25, 1), Cell(12.5 + 19));
        // Column 24 is empty in the editor's rows.
        for (int column = 1; column <= 25; ++column)
            EXPECT_EQ(t.value(kOwnProfileFamily, column, 2).isEmpty(), column > c.cellsOfRow2 || column == 24)
                << column;
        if (c.cellsOfRow2 >= 4)
            EXPECT_EQ(t.number(kOwnProfileFamily, 4, 2), 0.0);
        for (int column = 1; c.count > 2 && column <= 25; ++column)
            EXPECT_TRUE(t.value(kOwnProfileFamily, column, c.count).isEmpty()) << column;
    }
    // Saved back: the rows read, then an empty row as a new list holds it.
    common::ProfileTable blank;
    blank.setCount(kOwnProfileFamily, 1);
    const QByteArray blankRow = ownProfileFileBytes(blank).mid(3);
    EXPECT_EQ(readCopy(withLine(good, 1, "3")).saved, withLine(good, 1, "3") + blankRow);
}

// Every byte, number and line of the editor's file damaged: refused, or the
// value kept where it stood.
TEST(OwnProfileFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const QByteArray good = editorFile();
    // What stands behind the rows the count announces is not read: a count
    // of 0 reads the first row (as a count of 1), and the last line end's LF
    // replaced leaves a line behind the last value. A file cut after a whole
    // value, or inside a number (its last value as it stands), is a short
    // one, which keeps what it holds; so is one whose last value is blanked
    // out, leaving a blank line in its place. A text cut inside is refused.
    const auto lastValueBlank = [&](const QByteArray& bytes) {
        const qsizetype at = good.size() - 3;
        return bytes.size() == good.size() && (bytes[at] == ' ' || bytes[at] == '\t')
               && QByteArray(bytes).replace(at, 1, "0") == good;
    };
    const auto readAsThePartsRead = [&](std::vector<DamagedCopy> copies) {
        std::erase_if(copies, [&](const DamagedCopy& c) {
            return c.bytes.startsWith("0\r\n") || (c.bytes.size() == good.size() && c.bytes.chopped(1) == good.chopped(1))
                   || (good.startsWith(c.bytes) && c.bytes.count('"') % 2 == 0) || lastValueBlank(c.bytes);
        });
        return copies;
    };
    expectNoDamageTakenSilently(readAsThePartsRead(withBytesNumbersAndCheckBoxesDamaged(good)), readCopy);
    expectNoDamageTakenSilently(readAsThePartsRead(withEachNumberReplaced(good, outOfRangeValues())), readCopy);
    expectNoDamageTakenSilently(readAsThePartsRead(withStructureDamaged(good)), readCopy);
    expectNoDamageTakenSilently(readAsThePartsRead(withCountDigitChanged(good)), readCopy);
    expectNoDamageTakenSilently(readAsThePartsRead(cutCopies(good)), readCopy);
    expectNoDamageTakenSilently(readAsThePartsRead(cutInsideFields(good)), readCopy);
    expectNoDamageTakenSilently(withLineAdded(good, "32767"), readCopy);
    expectNoDamageTakenSilently(withLineAdded(good, "0"), readCopy);
    // The count takes a fraction rounded (2.4 reads the two rows); the
    // kinds keep theirs.
    std::vector<DamagedCopy> rest = readAsThePartsRead(withLineEndsFieldsAndTextsDamaged(good));
    std::erase_if(rest, [&](const DamagedCopy& c) {
        if (c.kind != QLatin1String("fraction in a whole number") || c.line != 1)
            return false;
        const ReadResult r = readCopy(c.bytes);
        EXPECT_TRUE(r.taken) << c.what.toStdString();
        EXPECT_EQ(r.saved, good) << c.what.toStdString();
        return true;
    });
    expectNoDamageTakenSilently(rest, readCopy);
}

// The count is read into a whole number: a fraction is taken rounded half
// to even and reads as many rows (a short file keeping what it holds, what
// follows the rows unread), and a count that rounds to 0 stands for the
// first row alone.
TEST(OwnProfileFile, ACountWithAFractionReadsItsRoundedRows)
{
    const QByteArray good = editorFile();
    const struct {
        const char* count;
        int rows;
    } cases[] = {
        {"2.5", 2}, {"1.5", 2}, {"1.4", 1}, {"2.0", 2}, {"0.4", 1}, {"0.5", 1}, {"3.5", 4}, {"500.5", 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        writeFile(withLine(good, 1, c.count));
        common::ProfileTable t;
        QString problem;
        ASSERT_TRUE(readOwnProfileSeries(t, kOwnProfileFamily, ownFile(), &problem)) << problem.toStdString();
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(t.count(kOwnProfileFamily), c.rows);
        EXPECT_EQ(t.value(kOwnProfileFamily, 1, 1), Cell(QStringLiteral("Kasten 1")));
        EXPECT_EQ(t.value(kOwnProfileFamily, 1, 2), c.rows >= 2 ? Cell(QStringLiteral("Zwei")) : Cell());
        if (c.rows > 2)
            EXPECT_TRUE(t.value(kOwnProfileFamily, 1, 3).isEmpty());
    }
}

// Values beyond the editor's boxes are read as they stand and saved back to
// the same bytes: a kind of 0, 9, -3, 32767 or -32768, or one with a
// fraction that rounds half to even into that range (32767,4 to 32767,
// -32768,5 to -32768) (line 3), a designation of 31 characters (line 2), an
// area above 5 000 000 or below 0 (line 4), an Iy below 0,01 (line 5), a
// negative modulus (line 7), a curve "e" and a blank one (lines 23 and 24), a plastic
// Npl of 1E+308 (line 26).
TEST(OwnProfileFile, ValuesBeyondTheEditorsBoxesAreReadAsTheyStand)
{
    const QByteArray good = editorFile();
    const struct {
        int line, column;
        QByteArray text;
        Cell value;
    } cases[] = {
        {3, 2, "9", Cell(9)},
        {3, 2, "0", Cell(0)},
        {3, 2, "-3", Cell(-3)},
        {3, 2, "2.5", Cell(2.5)},
        {3, 2, "-0.4", Cell(-0.4)},
        {3, 2, "32767", Cell(32767)},
        {3, 2, "-32768", Cell(-32768)},
        {3, 2, "32767.4", Cell(32767.4)},
        {3, 2, "-32768.5", Cell(-32768.5)},
        {2, 1, "\"Kasten 1 mit langer Bezeichnung\"", Cell(QStringLiteral("Kasten 1 mit langer Bezeichnung"))},
        {4, 3, "5000001", Cell(5000001)},
        {4, 3, "0", Cell(0)},
        {4, 3, "-0.5", Cell(-0.5)},
        {4, 3, "-1E+308", Cell(-1e308)},
        {5, 4, "0.005", Cell(0.005)},
        {7, 6, "-12.5", Cell(-12.5)},
        {23, 22, "\"e\"", Cell(QStringLiteral("e"))},
        {24, 23, "\"\"", Cell(QString())},
        {26, 25, "1E+308", Cell(1e308)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SCOPED_TRACE(c.text.constData());
        writeFile(withLine(good, c.line, c.text));
        common::ProfileTable t;
        QString problem;
        ASSERT_TRUE(readOwnProfileSeries(t, kOwnProfileFamily, ownFile(), &problem)) << problem.toStdString();
        EXPECT_EQ(t.count(kOwnProfileFamily), 2);
        EXPECT_EQ(t.value(kOwnProfileFamily, c.column, 1), c.value);
        // The row's next value stays in its column.
        EXPECT_EQ(t.value(kOwnProfileFamily, 1, 2), Cell(QStringLiteral("Zwei")));
        // Saved and read again, the value stays.
        writeFile(ownProfileFileBytes(t));
        common::ProfileTable again;
        ASSERT_TRUE(readOwnProfileSeries(again, kOwnProfileFamily, ownFile(), nullptr));
        EXPECT_EQ(again.value(kOwnProfileFamily, c.column, 1), c.value);
        EXPECT_EQ(ownProfileFileBytes(again), ownProfileFileBytes(t));
    }
    // A kind rounds half to even to a 16-bit whole number (a larger one
    // would be saved with an exponent and no longer read back; 32767,5 is
    // 32768, -32768,6 is -32769); a designation is a text.
    const QByteArray longKind = "13" + QByteArray(125, '5');
    const QString range = QStringLiteral(" – Der Wert liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.");
    for (const auto& [line, text, problem] :
         {std::tuple<int, QByteArray, QString>{3, "3000000000", QStringLiteral("Zeile 3: „3000000000“") + range},
          {3, "32768", QStringLiteral("Zeile 3: „32768“") + range},
          {3, "32767.5", QStringLiteral("Zeile 3: „32767.5“") + range},
          {3, "-32768.6", QStringLiteral("Zeile 3: „-32768.6“") + range},
          {28, longKind,
           QStringLiteral("Zeile 28: „%1“").arg(QString::fromLatin1(longKind.left(40)) + QChar(0x2026)) + range},
          {2, "#TRUE#", QStringLiteral("Zeile 2: „#TRUE#“ – Die Bezeichnung ist kein Text.")}}) {
        SCOPED_TRACE(text.constData());
        writeFile(withLine(good, line, text));
        common::ProfileTable t;
        QString why;
        EXPECT_FALSE(readOwnProfileSeries(t, kOwnProfileFamily, ownFile(), &why));
        EXPECT_EQ(why.toStdString(), problem.toStdString());
    }
}

// The start-up tells a refused own-profile file from a good or missing one
// and from another damaged table, so that the editor does not write its one
// blank row over the profiles the file holds.
TEST(OwnProfileFile, TheStartUpTellsWhetherTheOwnProfileFileWasRefused)
{
    const QByteArray good = editorFile();
    const QString folder = platform::test::testProgramFolder();
    const QString ipe = folder + QStringLiteral("IPE.dat");
    const struct {
        const char* what;
        bool ownFile;
        QByteArray bytes;
        QByteArray ipeBytes;
        bool unread;
    } cases[] = {
        {"good", true, good, {}, false},
        {"missing", false, {}, {}, false},
        {"kind 32767,4", true, withLine(good, 3, "32767.4"), {}, false},
        {"value no number", true, withLine(good, 13, "1D2"), {}, true},
        {"designation a number", true, withLine(good, 2, "7"), {}, true},
        {"kind 32768", true, withLine(good, 3, "32768"), {}, true},
        {"another table damaged", true, good, "\"x\"\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ownFile());
        QFile::remove(ipe);
        if (c.ownFile)
            writeFile(c.bytes);
        if (!c.ipeBytes.isEmpty()) {
            QFile f(ipe);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.ipeBytes);
        }
        QStringList problems;
        bool unread = !c.unread;
        loadProfileTables(folder, &problems, &unread);
        EXPECT_EQ(unread, c.unread);
        EXPECT_EQ(problems.size(), c.unread || !c.ipeBytes.isEmpty() ? 1 : 0) << problems.join('\n').toStdString();
    }
    QFile::remove(ipe);
}
