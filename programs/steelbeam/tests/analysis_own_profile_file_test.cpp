#include "programs/steelbeam/model/model.h"
#include "programs/steelbeam/model/own_profile_file.h"

#include "common/testing/damaged_copies.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace steelbeam;
using common::Cell;

namespace {

// A list of three own profiles as the editor saves it: an I section with
// its boxes at their limits (0,01 and 5 000 000 for the geometric values, a
// negative plastic value, which those boxes take), a T section, and a new
// profile whose boxes were left at 0.
common::ProfileTable editorTable()
{
    common::ProfileTable t;
    t.setCount(OwnProfileSeries, 3);
    t.setValue(OwnProfileSeries, 1, 1, Cell(QStringLiteral("Träger 1")));
    t.setValue(OwnProfileSeries, 2, 1, Cell::int16(1));
    for (int box = 0; box < kOwnProfileBoxCount; ++box)
        t.setValue(OwnProfileSeries, ownProfileColumn(box), 1, Cell(12.5 + box));
    t.setValue(OwnProfileSeries, ownProfileColumn(0), 1, Cell(0.01));
    t.setValue(OwnProfileSeries, ownProfileColumn(1), 1, Cell(5000000.0));
    t.setValue(OwnProfileSeries, ownProfileColumn(9), 1, Cell(-250.75));
    t.setValue(OwnProfileSeries, 1, 2, Cell(QStringLiteral("T 100 eigen")));
    t.setValue(OwnProfileSeries, 2, 2, Cell::int16(7));
    for (int box = 0; box < kOwnProfileBoxCount; ++box)
        t.setValue(OwnProfileSeries, ownProfileColumn(box), 2, Cell(100.0 / (box + 3)));
    t.setValue(OwnProfileSeries, 1, 3, Cell(QStringLiteral("Neu")));
    t.setValue(OwnProfileSeries, 2, 3, Cell::int16(9));
    for (int box = 0; box < kOwnProfileBoxCount; ++box)
        t.setValue(OwnProfileSeries, ownProfileColumn(box), 3, Cell(0.0));
    return t;
}

QString ownFile()
{
    return platform::test::testProgramFolder() + kOwnProfileFile;
}

void writeFile(const QByteArray& bytes)
{
    QFile::remove(ownFile());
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
    r.taken = readOwnProfileSeries(t, OwnProfileSeries, ownFile(), nullptr);
    if (r.taken)
        r.saved = ownProfileFileBytes(t);
    return r;
}

QByteArray shippedFile()
{
    QFile f(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles/Profildatei.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The editor's file, the shipped one and the one of a new list (the blank
// row a missing file gives) read and save byte for byte.
TEST(OwnProfileFile, TheEditorsAndTheShippedFileSaveBackByteForByte)
{
    const QByteArray editor = ownProfileFileBytes(editorTable());
    ASSERT_EQ(editor.count("\r\n"), 1 + 3 * 21);
    // The designation in Windows-1252, a box's largest value as the writer puts it.
    EXPECT_TRUE(editor.startsWith("3\r\n\"Tr\xe4ger 1\"\r\n1\r\n0.01\r\n5E+06\r\n"));
    EXPECT_EQ(readCopy(editor).saved, editor);

    const QByteArray shipped = shippedFile();
    ASSERT_FALSE(shipped.isEmpty());
    EXPECT_EQ(readCopy(shipped).saved, shipped);

    QFile::remove(ownFile());
    common::ProfileTable blank;
    ASSERT_TRUE(readOwnProfileSeries(blank, OwnProfileSeries, ownFile(), nullptr));
    ASSERT_EQ(blank.count(OwnProfileSeries), 1);
    const QByteArray fresh = ownProfileFileBytes(blank);
    EXPECT_EQ(fresh, QByteArray("1\r\n\"\"\r\n") + QByteArray("0\r\n").repeated(20));
    EXPECT_EQ(readCopy(fresh).saved, fresh);
}

// A damaged file (a field not of its kind) is refused with its line: line
// 1 the count, then 21 lines a profile (designation, kind, the 19 boxes in
// lines 4 to 22).
TEST(OwnProfileFile, ADamagedFileIsRefusedWithItsLine)
{
    const QByteArray good = ownProfileFileBytes(editorTable());
    struct Case {
        int line;
        QByteArray text;
        QString problem;
    } cases[] = {
        {3, "99999999999",
         QStringLiteral(
             "Zeile 3: „99999999999“ – Der Wert liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {5, "", QStringLiteral("Zeile 5: „“ ist keine Zahl.")},
        {5, "\"28\"", QStringLiteral("Zeile 5: „28“ ist keine Zahl.")},
        {13, "1D2", QStringLiteral("Zeile 13: „1D2“ ist keine Zahl.")},
        {2, "7", QStringLiteral("Zeile 2: „7“ – Die Bezeichnung ist kein Text.")},
        {23, "", QStringLiteral("Zeile 23: „“ – Die Bezeichnung ist kein Text.")},
        {1, "", QStringLiteral("Zeile 1: „“ ist keine Zahl.")},
    };
    for (const Case& c : cases) {
        writeFile(withLine(good, c.line, c.text));
        common::ProfileTable t;
        t.setCount(OwnProfileSeries, 4);
        QString problem;
        EXPECT_FALSE(readOwnProfileSeries(t, OwnProfileSeries, ownFile(), &problem)) << c.text.constData();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString());
        EXPECT_EQ(t.count(OwnProfileSeries), 1);
        EXPECT_TRUE(t.value(OwnProfileSeries, 1, 1).isEmpty());
    }
    // A file of one line end holds no list: one blank row, as a missing
    // file gives, without a note.
    writeFile("\r\n");
    common::ProfileTable t;
    t.setCount(OwnProfileSeries, 4);
    QString problem;
    EXPECT_TRUE(readOwnProfileSeries(t, OwnProfileSeries, ownFile(), &problem)) << problem.toStdString();
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_EQ(t.count(OwnProfileSeries), 1);
    EXPECT_TRUE(t.value(OwnProfileSeries, 1, 1).isEmpty());
    // Line 3 ending in an LF alone, or in a lone CR: the line ends there all
    // the same, and the list saves back as the good file.
    for (const char* end : {"1\n", "1\r"})
        EXPECT_EQ(readCopy(QByteArray(good).replace(good.indexOf("1\r\n0.01"), 3, end)).saved, good) << end;
}

// A file that ends before the rows its count announces keeps what it
// holds, the other cells empty, without a note: a count of 4 or 500 over the
// three profiles, a file ending after the Iy of profile 2 (line 26), with
// its line end or without, and one ending after profile 1 (line 22). Saved
// back, the rows read are followed by blank rows as a new list holds them.
TEST(OwnProfileFile, AShortFileKeepsWhatItHolds)
{
    const QByteArray good = ownProfileFileBytes(editorTable());
    const QList<QByteArray> lines = good.split('\n');
    const auto head = [&](int n) { return withLine(lines.mid(0, n).join('\n') + '\n', 1, "3"); };
    const struct {
        QByteArray bytes;
        int count;
        int cellsOfRow2; // the cells of profile 2 the file holds
    } cases[] = {
        {withLine(good, 1, "4"), 4, 21},          {withLine(good, 1, "500"), 500, 21}, {head(26), 3, 4},
        {head(26).chopped(2), 3, 4},              {head(22), 3, 0},
    };
    common::ProfileTable blank;
    blank.setCount(OwnProfileSeries, 1);
    const QByteArray blankRow = ownProfileFileBytes(blank).mid(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.cellsOfRow2);
        writeFile(c.bytes);
        common::ProfileTable t;
        QString problem = QStringLiteral("alt");
        ASSERT_TRUE(readOwnProfileSeries(t, OwnProfileSeries, ownFile(), &problem)) << problem.toStdString();
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        ASSERT_EQ(t.count(OwnProfileSeries), c.count);
        EXPECT_EQ(t.value(OwnProfileSeries, 1, 1).str(), QStringLiteral("Träger 1"));
        EXPECT_EQ(t.number(OwnProfileSeries, 21, 1), 12.5 + 18);
        for (int column = 1; column <= OwnProfileValues; ++column)
            EXPECT_EQ(t.value(OwnProfileSeries, column, 2).isEmpty(), column > c.cellsOfRow2) << column;
        if (c.cellsOfRow2 >= 4)
            EXPECT_DOUBLE_EQ(t.number(OwnProfileSeries, 4, 2), 100.0 / 4);
        for (int row = c.cellsOfRow2 == 21 ? 4 : 3; row <= c.count; row += 496)
            for (int column = 1; column <= OwnProfileValues; ++column)
                EXPECT_TRUE(t.value(OwnProfileSeries, column, row).isEmpty()) << row << " " << column;
    }
    EXPECT_EQ(readCopy(withLine(good, 1, "4")).saved, withLine(good, 1, "4") + blankRow);
}

// A kind beyond the editor's options, a designation longer than its box,
// lines behind the last announced profile and a count above the 500 rows the
// list keeps: the file is read as it stands, the profiles behind the 500th
// and the lines behind the last row left unread.
TEST(OwnProfileFile, WhatTheEditorCouldNotWriteIsReadAsItStands)
{
    const QByteArray good = ownProfileFileBytes(editorTable());
    const auto head = [](const QByteArray& bytes, int n) { // the first n lines
        return bytes.split('\n').mid(0, n).join('\n') + '\n';
    };
    // 501 profiles, the three of the editor's list over and over.
    QByteArray many = "501\r\n";
    for (int r = 0; r < 167; ++r)
        many += good.mid(good.indexOf('\n') + 1);
    ASSERT_EQ(many.count("\r\n"), 1 + 501 * 21);
    const struct {
        QByteArray bytes, saved;
        int count;
        int row;
        QString name;
        double kind;
    } cases[] = {
        {withLine(good, 3, "10"), withLine(good, 3, "10"), 3, 1, QStringLiteral("Träger 1"), 10},
        {withLine(good, 3, "-1"), withLine(good, 3, "-1"), 3, 1, QStringLiteral("Träger 1"), -1},
        // A kind with a fraction is kept; the editor saves its whole number,
        // rounded half to even.
        {withLine(good, 3, "2.5"), withLine(good, 3, "2"), 3, 1, QStringLiteral("Träger 1"), 2.5},
        {withLine(good, 3, "3.5"), withLine(good, 3, "4"), 3, 1, QStringLiteral("Träger 1"), 3.5},
        {withLine(good, 3, "1.0"), good, 3, 1, QStringLiteral("Träger 1"), 1},
        // A count with a fraction reads its rows rounded half to even.
        {withLine(good, 1, "2.5"), withLine(head(good, 43), 1, "2"), 2, 2, QStringLiteral("T 100 eigen"), 7},
        {withLine(good, 1, "1.5"), withLine(head(good, 43), 1, "2"), 2, 2, QStringLiteral("T 100 eigen"), 7},
        {withLine(good, 1, "3.4"), good, 3, 2, QStringLiteral("T 100 eigen"), 7},
        {withLine(good, 1, "2.0"), withLine(head(good, 43), 1, "2"), 2, 2, QStringLiteral("T 100 eigen"), 7},
        {withLine(good, 2, "\"Tr\xe4ger mit langer Bezeichnung\""),
         withLine(good, 2, "\"Tr\xe4ger mit langer Bezeichnung\""), 3, 1,
         QStringLiteral("Träger mit langer Bezeichnung"), 1},
        // Row 3 (lines 44 to 64) stands behind the two announced.
        {withLine(good, 1, "2"), withLine(head(good, 43), 1, "2"), 2, 2, QStringLiteral("T 100 eigen"), 7},
        {withLine(good, 1, "2") + "\"Neu 2\"\r\n", withLine(head(good, 43), 1, "2"), 2, 2,
         QStringLiteral("T 100 eigen"), 7},
        // Row 500 is the 2nd of the three (499 = 3 · 166 + 1), row 501 is left.
        {many, withLine(head(many, 1 + 500 * 21), 1, "500"), 500, 500, QStringLiteral("T 100 eigen"), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        writeFile(c.bytes);
        common::ProfileTable t;
        QString problem;
        ASSERT_TRUE(readOwnProfileSeries(t, OwnProfileSeries, ownFile(), &problem)) << problem.toStdString();
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(t.count(OwnProfileSeries), c.count);
        EXPECT_EQ(t.value(OwnProfileSeries, 1, c.row).str(), c.name);
        EXPECT_EQ(t.number(OwnProfileSeries, 2, c.row), c.kind);
        EXPECT_EQ(ownProfileFileBytes(t), c.saved);
    }
}

// Numbers beyond the editor's boxes are read as they stand and saved back:
// a hand-written Iw of 6 000 000 cm⁶ (line 17), an Iy below 0,01 (line 5),
// an area above 5 000 000 (line 4), a negative area (line 4), a negative
// modulus (line 7) and shear area (line 12), a flange thickness of 1E+308
// (line 22).
TEST(OwnProfileFile, NumbersBeyondTheEditorsBoxesAreReadAsTheyStand)
{
    const QByteArray good = ownProfileFileBytes(editorTable());
    const struct {
        int line;
        QByteArray text;
        double value;
    } cases[] = {{17, "6000000", 6000000}, {5, "0.005", 0.005}, {4, "5000001", 5000001}, {4, "-0.5", -0.5},
                 {4, "-1E+308", -1e308},   {7, "-12.5", -12.5}, {12, "-3", -3},          {22, "1E+308", 1e308}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QByteArray bytes = withLine(good, c.line, c.text);
        writeFile(bytes);
        common::ProfileTable t;
        QString problem;
        ASSERT_TRUE(readOwnProfileSeries(t, OwnProfileSeries, ownFile(), &problem)) << problem.toStdString();
        EXPECT_EQ(t.count(OwnProfileSeries), 3);
        // Line 4 holds value 3 of the first profile.
        EXPECT_EQ(t.number(OwnProfileSeries, c.line - 1, 1), c.value);
        // Saved and read again, the value stays.
        writeFile(ownProfileFileBytes(t));
        common::ProfileTable again;
        ASSERT_TRUE(readOwnProfileSeries(again, OwnProfileSeries, ownFile(), nullptr));
        EXPECT_EQ(again.number(OwnProfileSeries, c.line - 1, 1), c.value);
    }
}

// The program goes on without a damaged file: its series holds one blank
// row and the notice names the file with the line and the reason.
TEST(OwnProfileFile, ADamagedFileIsNamedAndLeavesOneBlankRow)
{
    writeFile(withLine(ownProfileFileBytes(editorTable()), 13, "1D2"));
    QStringList problems;
    const common::ProfileTable t = LoadProfileTables(platform::test::testProgramFolder(), &problems);
    EXPECT_EQ(
        problems.join(QLatin1Char('\n')).toStdString(),
        (QDir::toNativeSeparators(ownFile()) + QStringLiteral(", Zeile 13: „1D2“ ist keine Zahl.")).toStdString());
    EXPECT_EQ(t.count(OwnProfileSeries), 1);
    EXPECT_TRUE(t.value(OwnProfileSeries, 1, 1).isEmpty());
    QFile::remove(ownFile());
}

// Every byte, number and line of the editor's file damaged: refused, or
// the value kept where it stood. A count of 0 in line 1 stands for one
// profile, and what follows it is not read. The count and the kinds (lines
// 3, 24 and 45) take a fraction and save their whole number, as pinned
// above. A file cut after a whole value or inside a number (its last value
// as it stands) is a short one, which keeps what it holds, as pinned above,
// and nothing behind the last row is read, not even what replaces the last
// line end's LF; a text cut inside is refused.
TEST(OwnProfileFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const char* const fraction = "fraction in a whole number";
    const std::vector<KnownDamage> known = {
        {"number to 0", 1}, {"special value", 1}, {fraction, 1}, {fraction, 3}, {fraction, 24}, {fraction, 45}};
    for (const QByteArray& good : {ownProfileFileBytes(editorTable()), shippedFile()})
        for (const DamageKind& kind : damageKinds()) {
            SCOPED_TRACE(kind.name);
            std::vector<DamagedCopy> copies = kind.copies(good);
            std::erase_if(copies, [&](const DamagedCopy& c) {
                return (good.startsWith(c.bytes) && c.bytes.count('"') % 2 == 0)
                       || (c.bytes.size() == good.size() && c.bytes.chopped(1) == good.chopped(1));
            });
            expectNoDamageTakenSilently(copies, readCopy, known);
        }
}

// A row's designation and kind by the rules the programs' own-profile
// files share; its numbers as they stand.
TEST(OwnProfileFile, ARowIsReadByTheSharedRules)
{
    const QByteArray good = ownProfileFileBytes(editorTable());
    const struct {
        int line;
        QByteArray text;
        QString problem; // empty: taken
    } cases[] = {
        {2, "7", QStringLiteral("Zeile 2: „7“ – Die Bezeichnung ist kein Text.")},
        {2, "#TRUE#", QStringLiteral("Zeile 2: „#TRUE#“ – Die Bezeichnung ist kein Text.")},
        {3, "2.5", QString()},
        {3, "1.0", QString()},
        {3, "-1", QString()},
        {3, "10", QString()},
        // The kind's range is judged on its value rounded half to even.
        {3, "32768", QStringLiteral("Zeile 3: „32768“ – Der Wert liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {3, "32767.4", QString()},
        {3, "-32768.5", QString()},
        {3, "32767.5",
         QStringLiteral("Zeile 3: „32767.5“ – Der Wert liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {3, "-32768.6",
         QStringLiteral("Zeile 3: „-32768.6“ – Der Wert liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {3, "0", QString()},
        {3, "9", QString()},
        {4, "-1", QString()},
        {4, "0.005", QString()},
        {4, "0", QString()},
        {4, "0.01", QString()},
        {4, "2.5", QString()},
    };
    for (const auto& c : cases) {
        writeFile(withLine(good, c.line, c.text));
        common::ProfileTable t;
        QString problem;
        readOwnProfileSeries(t, OwnProfileSeries, ownFile(), &problem);
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString()) << "line " << c.line << " = " << c.text.constData();
    }
}
