#include "common/core/settings_read.h"
#include "common/core/text_records.h"

#include "platform/testing/test_environment.h"

#include <QByteArray>
#include <QFile>

#include <string>

#include <gtest/gtest.h>

using namespace common;
using F = RecordField;

namespace {

// A small file of every kind of field: forces (box -10000 to 10000), a
// grade (1 to 3), a name, a check box, a remark count and its lines, and a
// last record of a newer version.
struct Small {
    double my = 0, mz = 0;
    std::int16_t grade = 0;
    QString name;
    bool box = false;
    bool boxAsNumber = false;
    int count = 0;
    QStringList lines;
    std::int16_t variant = 5;
    float plate = 7;
};

constexpr BoxRange kForce{-10000, 10000};

bool readSmall(const QByteArray& bytes, Small& s, TextRecords& rec)
{
    rec.read({F::number(s.my, kForce), F::number(s.mz, kForce)});
    rec.read({F::number(s.grade, {1, 3}), F::text(s.name), F::checkBox(s.box, &s.boxAsNumber)});
    rec.read({F::count(s.count, {0, 20})});
    for (int i = 0; i < s.count && !rec.failed(); ++i) {
        QString t;
        if (rec.read({F::text(t)}))
            s.lines << t;
    }
    rec.read({F::number(s.variant, {0, 2}).zeroFilled(1, QStringLiteral("Variante")),
              F::number(s.plate, {0, 5000}).zeroFilled(10, QStringLiteral("Blechdicke t"))},
             QStringLiteral("Blech"));
    (void)bytes;
    return rec.finish();
}

const QByteArray kGood = "20.5,-3\r\n2,\"S 235\",#TRUE#\r\n2\r\n\"erste\"\r\n\"zweite\"\r\n2,12.5\r\n";

QString problemOf(const QByteArray& bytes)
{
    Small s;
    TextRecords rec(bytes);
    readSmall(bytes, s, rec);
    return rec.problem();
}

} // namespace

TEST(TextRecords, AFileReadsRecordByRecordIntoItsTargets)
{
    Small s;
    TextRecords rec(kGood);
    ASSERT_TRUE(readSmall(kGood, s, rec)) << rec.problem().toStdString();
    EXPECT_EQ(s.my, 20.5);
    EXPECT_EQ(s.mz, -3);
    EXPECT_EQ(s.grade, 2);
    EXPECT_EQ(s.name, QStringLiteral("S 235"));
    EXPECT_TRUE(s.box);
    EXPECT_FALSE(s.boxAsNumber);
    EXPECT_EQ(s.lines, QStringList({QStringLiteral("erste"), QStringLiteral("zweite")}));
    EXPECT_EQ(s.variant, 2);
    EXPECT_EQ(s.plate, 12.5f);
    EXPECT_TRUE(rec.filled().isEmpty());
    EXPECT_TRUE(rec.problem().isEmpty());
}

// A field that takes a word reads an unquoted word as its text, blanks
// behind left out, and anything else as a plain value field does; the
// plain one refuses the word.
TEST(TextRecords, AWordWithoutQuotesIsATextWhereTheFieldTakesOne)
{
    const struct {
        QByteArray line;
        Cell read;
    } cases[] = {
        {"abc", Cell(QStringLiteral("abc"))},
        {"E-Modul  ", Cell(QStringLiteral("E-Modul"))},
        {"\"9,4\"", Cell(QStringLiteral("9,4"))},
        {"12.5", Cell(12.5)},
        {"", Cell()},
    };
    for (const auto& c : cases) {
        Cell v;
        TextRecords rec(c.line + "\r\n");
        rec.read({F::valueOrWord(v)});
        ASSERT_TRUE(rec.finish()) << c.line.constData() << ": " << rec.problem().toStdString();
        EXPECT_EQ(v.isText(), c.read.isText()) << c.line.constData();
        EXPECT_EQ(v.isEmpty(), c.read.isEmpty()) << c.line.constData();
        EXPECT_EQ(v.str(), c.read.str()) << c.line.constData();
    }
    Cell v;
    TextRecords rec(QByteArray("abc\r\n"));
    rec.read({F::value(v)});
    EXPECT_FALSE(rec.finish());
    EXPECT_EQ(rec.problem().toStdString(), "Zeile 1: „abc“ ist keine Zahl.");
}

// A single's limits are those of the box, judged on the number as written:
// a box's lowest 0.01 lies above the single nearest to it.
TEST(TextRecords, ASingleAtItsBoxLimitsIsTaken)
{
    for (const char* written : {"0.01", "1.3"}) {
        float v = 0;
        TextRecords rec(QByteArray(written) + "\r\n");
        rec.read({F::number(v, {0.01, 1.3})});
        EXPECT_TRUE(rec.finish()) << written << ": " << rec.problem().toStdString();
        EXPECT_EQ(v, QByteArray(written).toFloat());
    }
    float v = 0;
    TextRecords rec(QByteArray("0.00999\r\n"));
    rec.read({F::number(v, {0.01, 1.3})});
    EXPECT_FALSE(rec.finish());
}

// Every fault is refused at its line, with one wording for each kind. The
// fields are read in order, so a field too many or too few moves the
// others on, until one is not of its kind.
TEST(TextRecords, EachFaultIsWordedOnceWithItsLine)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"a field too many", "20.5,-3,1\r\n2,\"S 235\",#TRUE#\r\n0\r\n0,0\r\n",
         QStringLiteral("Zeile 2: „S 235“ ist kein Wahrheitswert.")},
        {"a field too few", "20.5\r\n2,\"S 235\",#TRUE#\r\n0\r\n0,0\r\n", QStringLiteral("Zeile 2: „S 235“ ist keine Zahl.")},
        {"a value outside its box", "20.5,-10001\r\n2,\"S 235\",#TRUE#\r\n0\r\n0,0\r\n",
         QStringLiteral("Zeile 1: der Wert „-10001“ liegt außerhalb des zulässigen Bereichs von -10000 bis 10000.")},
        {"a D exponent", "20.5,3D0\r\n2,\"S 235\",#TRUE#\r\n0\r\n0,0\r\n", QStringLiteral("Zeile 1: „3D0“ ist keine Zahl.")},
        {"a quote lost", "20.5,-3\r\n2,\"S 235,#TRUE#\r\n0\r\n\"a\"\r\n0,0\r\n",
         QStringLiteral("Zeile 2: der Text „S 235,#TRUE#“ endet nicht in seiner Zeile (ein Anführungszeichen fehlt).")},
        {"a check box of 2", "20.5,-3\r\n2,\"S 235\",2\r\n0\r\n0,0\r\n", QStringLiteral("Zeile 2: „2“ ist kein Wahrheitswert.")},
        {"a count the file cannot hold", "20.5,-3\r\n2,\"S 235\",#TRUE#\r\n20\r\n\"a\"\r\n0,0\r\n",
         QStringLiteral("Zeile 3: „20“ – Die Datei hält weniger Zeilen, als diese Anzahl ankündigt.")},
        {"cut inside a line", "20.5,-3\r\n2,\"S 2", QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 2.")},
        {"ended before a record every file holds", "20.5,-3\r\n",
         QStringLiteral("Die Datei endet nach Zeile 1, es fehlen weitere Werte.")},
        {"a line after the last", "20.5,-3\r\n2,\"S 235\",#TRUE#\r\n0\r\n0,0\r\n7\r\n",
         QStringLiteral("Zeile 5: „7“ – Nach dem letzten Datensatz folgen weitere Zeilen.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(problemOf(c.bytes), c.problem) << c.what;
    // The records over other lines: one over two, two on one line, lines
    // ending in LF or a lone CR among CR LF, a tab in a text.
    for (const QByteArray& bytes : {QByteArray("20.5\r\n-3\r\n2,\"S 235\",#TRUE#\r\n0\r\n0,0\r\n"),
                                   QByteArray("20.5,-3\r\n2,\"S 235\",#TRUE#,2\r\n\"a\"\r\n\"b\"\r\n0,0\r\n"),
                                   QByteArray("20.5,-3\n2,\"S 235\",#TRUE#\r\n0\r\n0,0\r\n"),
                                   QByteArray("20.5,-3\r2,\"S 235\",#TRUE#\r\n0\r0,0\n"),
                                   QByteArray("20.5,-3\r\n2,\"S\t235\",#TRUE#\r\n0\r\n0,0\r\n")})
        EXPECT_EQ(problemOf(bytes), QString()) << bytes.constData();
    Small s;
    TextRecords rec("20.5,-3\r\n2,\"S 2");
    EXPECT_FALSE(readSmall({}, s, rec));
    EXPECT_TRUE(rec.cut());
    EXPECT_EQ(rec.problemLine(), 2);
}

// A text in quotes runs to its closing quote, over line ends too, and keeps
// them as they stand (CR LF, LF or CR); the lines named after it are the
// file's. A quote lost, the closing one (its text runs on to the next
// text's opening quote, more characters follow it; on one line, see the
// table above) or the opening one, refuses the file at its line.
TEST(TextRecords, AQuotedTextRunsOverLineEndsToItsClosingQuote)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QString name;       // as read, when the file is read
        QString firstLine;  // the first remark line, as read
        QString problem;    // the refusal, else empty
    } cases[] = {
        {"CR LF in a text", "20.5,-3\r\n2,\"S\r\n235\",#TRUE#\r\n2\r\n\"erste\"\r\n\"zweite\"\r\n2,12.5\r\n",
         QStringLiteral("S\r\n235"), QStringLiteral("erste"), {}},
        {"LF in a text", "20.5,-3\r\n2,\"S\n235\",#TRUE#\r\n2\r\n\"erste\"\r\n\"zweite\"\r\n2,12.5\r\n",
         QStringLiteral("S\n235"), QStringLiteral("erste"), {}},
        {"CR in a text", "20.5,-3\r\n2,\"S\r235\",#TRUE#\r\n2\r\n\"erste\"\r\n\"zweite\"\r\n2,12.5\r\n",
         QStringLiteral("S\r235"), QStringLiteral("erste"), {}},
        {"line ends at the end of a text, in a file of LF lines",
         "20.5,-3\n2,\"S 235\r\n\n\",#TRUE#\n2\n\"erste\"\n\"zweite\"\n2,12.5\n", QStringLiteral("S 235\r\n\n"),
         QStringLiteral("erste"), {}},
        {"a text of several lines", "20.5,-3\r\n2,\"S 235\",#TRUE#\r\n2\r\n\"erste\r\nZeile\"\r\n\"zweite\"\r\n2,12.5\r\n",
         QStringLiteral("S 235"), QStringLiteral("erste\r\nZeile"), {}},
        {"a later record's fault", "20.5,-3\r\n2,\"S\r\n235\",#TRUE#\r\n30\r\n\"erste\"\r\n\"zweite\"\r\n2,12.5\r\n",
         {}, {}, QStringLiteral("Zeile 4: der Wert „30“ liegt außerhalb des zulässigen Bereichs von 0 bis 20.")},
        {"the closing quote of a text over two lines lost",
         "20.5,-3\r\n2,\"S\r\n235,#TRUE#\r\n2\r\n\"erste\"\r\n\"zweite\"\r\n2,12.5\r\n", {}, {},
         QStringLiteral("Zeile 2: der Text „S“ endet nicht in seiner Zeile (ein Anführungszeichen fehlt).")},
        {"the opening quote lost", "20.5,-3\r\n2,S 235\",#TRUE#\r\n2\r\n\"erste\"\r\n\"zweite\"\r\n2,12.5\r\n", {}, {},
         QStringLiteral("Zeile 2: „S 235\"“ ist weder eine Zahl noch ein Text in Anführungszeichen.")},
        {"the opening quote of a text over two lines lost",
         "20.5,-3\r\n2,S\r\n235\",#TRUE#\r\n2\r\n\"erste\"\r\n\"zweite\"\r\n2,12.5\r\n", {}, {},
         QStringLiteral("Zeile 2: „S“ ist weder eine Zahl noch ein Text in Anführungszeichen.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Small s;
        TextRecords rec(c.bytes);
        EXPECT_EQ(readSmall(c.bytes, s, rec), c.problem.isEmpty());
        EXPECT_EQ(rec.problem().toStdString(), c.problem.toStdString());
        if (!c.problem.isEmpty())
            continue;
        EXPECT_EQ(s.name.toStdString(), c.name.toStdString());
        ASSERT_EQ(s.lines.size(), 2);
        EXPECT_EQ(s.lines[0].toStdString(), c.firstLine.toStdString());
        EXPECT_EQ(s.lines[1], QStringLiteral("zweite"));
        EXPECT_EQ(s.plate, 12.5f);
    }
}

// A file of an older version ends before the records it did not hold: it
// reads, and the notice names the group; a 0 that stands for a value older
// versions lacked takes the working value and is named with its line.
TEST(TextRecords, GroupsAndZerosOfOlderFilesAreNamed)
{
    for (const QByteArray& end : {QByteArray(), QByteArray("\r\n\r\n")}) {
        Small s;
        TextRecords rec("20.5,-3\r\n2,\"S 235\",#TRUE#\r\n0\r\n" + end);
        ASSERT_TRUE(readSmall({}, s, rec)) << rec.problem().toStdString();
        EXPECT_TRUE(rec.ended());
        EXPECT_EQ(rec.filled(), QStringList{QStringLiteral("Blech")});
        EXPECT_EQ(s.variant, 5); // as it stood
    }
    Small s;
    TextRecords rec("20.5,-3\r\n2,\"S 235\",-1\r\n0\r\n0,\r\n");
    ASSERT_TRUE(readSmall({}, s, rec)) << rec.problem().toStdString();
    EXPECT_TRUE(s.boxAsNumber);
    EXPECT_EQ(s.variant, 1);
    EXPECT_EQ(s.plate, 10.0f);
    EXPECT_EQ(rec.filled(), QStringList({QStringLiteral("Zeile 4: Variante = 1"), QStringLiteral("Zeile 4: Blechdicke t = 10")}));
}

// Every record ends with its line end: a file whose bytes end right after a
// comma was cut there, also where an older file could end.
TEST(TextRecords, AFileEndingRightAfterACommaIsCut)
{
    const QString cut = QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 3.");
    EXPECT_EQ(problemOf("20.5,-3\r\n2,\"S 235\",#TRUE#\r\n0,"), cut);
    EXPECT_EQ(problemOf("20.5,-3\r\n2,\"S 235\",#TRUE#\r\n2\r\n\"erste\"\r\n\"zweite\","),
              QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 5."));
    // Several records on one line.
    EXPECT_EQ(problemOf("20.5,-3,2,\"S 235\",#TRUE#,0,"), QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 1."));
}

// The suite's one check-box rule: the words, -1, 0 and 1, empty as off.
TEST(TextRecords, CheckBoxesTakeTheOneRule)
{
    struct Case {
        QByteArray field;
        bool ok, on, asNumber;
    } cases[] = {
        {"#TRUE#", true, true, false}, {"#FALSE#", true, false, false}, {"-1", true, true, true},
        {"0", true, false, true},      {"1", true, true, true},         {"", true, false, true},
        {"2", false, false, false},    {"-1.5", false, false, false},   {"\"-1\"", false, false, false},
        {"#true#", false, false, false},
    };
    for (const Case& c : cases) {
        bool on = !c.on, asNumber = !c.asNumber;
        TextRecords rec(c.field + "\r\n");
        EXPECT_EQ(rec.read({F::checkBox(on, &asNumber)}) && rec.finish(), c.ok) << c.field.constData();
        if (c.ok) {
            EXPECT_EQ(on, c.on) << c.field.constData();
            EXPECT_EQ(asNumber, c.asNumber) << c.field.constData();
        }
    }
}

// A check box kept as a cell reads by the same rule and writes back as it
// stood, so that a writer of the cell keeps the file's bytes.
TEST(TextRecords, CheckBoxCellsKeepTheirFormAndTakeTheOneRule)
{
    for (const QByteArray field : {"#TRUE#", "#FALSE#", "-1", "0", "1", ""}) {
        Cell c(QStringLiteral("vorher"));
        TextRecords rec(field + "\r\n");
        ASSERT_TRUE(rec.read({F::checkBox(c)}) && rec.finish()) << field.constData();
        EXPECT_EQ(TextWriter::fieldText(c), field);
        EXPECT_EQ(c.isOn(), field == "#TRUE#" || field == "-1" || field == "1") << field.constData();
    }
    for (const QByteArray field : {"2", "-1.5", "\"-1\"", "#true#", "abc"}) {
        Cell c(QStringLiteral("vorher"));
        TextRecords rec(field + "\r\n");
        EXPECT_FALSE(rec.read({F::checkBox(c)})) << field.constData();
        const QString shown = QString::fromLatin1(field).remove(QLatin1Char('"'));
        EXPECT_EQ(rec.problem(), QStringLiteral("Zeile 1: „%1“ ist kein Wahrheitswert.").arg(shown))
            << field.constData();
        EXPECT_EQ(c.str(), QStringLiteral("vorher"));
    }
}

// A truth field held as a Variant takes a quoted text that converts to a
// number: it stays the text it is, is written back quoted, and tests as its
// number, as the bare number does. Any other text, and a word, is refused
// and leaves the cell as it was.
TEST(TextRecords, AVariantTruthFieldTakesAQuotedNumberAsItsText)
{
    const struct {
        QByteArray field;
        bool taken;
        double number; // the number it tests as
    } cases[] = {
        {"\"1\"", true, 1.0},    {"\"-1\"", true, -1.0},  {"\"0\"", true, 0.0},
        {"\"2\"", true, 2.0},    {"\"2,5\"", true, 2.5},  {"\" -1 \"", true, -1.0},
        {"\"ja\"", false, 0.0},  {"\"\"", false, 0.0},    {"\"#TRUE#\"", false, 0.0},
        {"\"2x\"", false, 0.0},  {"ja", false, 0.0},       {"#JA#", false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        Cell v(QStringLiteral("vorher"));
        TextRecords rec(c.field + ",7\r\n");
        int after = 0;
        const bool read = rec.read({F::truth(v), F::number(after, {0, 10})}) && rec.finish();
        ASSERT_EQ(read, c.taken) << rec.problem().toStdString();
        if (!c.taken) {
            const QString shown = QString::fromLatin1(c.field).remove(QLatin1Char('"'));
            EXPECT_EQ(rec.problem(), QStringLiteral("Zeile 1: „%1“ ist kein Wahrheitswert.").arg(shown));
            EXPECT_EQ(v.str(), QStringLiteral("vorher"));
            continue;
        }
        EXPECT_TRUE(v.isText());
        EXPECT_EQ(TextWriter::fieldText(v), c.field);
        EXPECT_EQ(v.num(), c.number);
        EXPECT_EQ(v.isOn(), c.number != 0.0);
        EXPECT_EQ(after, 7);
    }
}

// Fields are read in order: the records may spread over the lines in any
// way (one a line, one over several, several on one), but no field may be
// missing or follow the last.
TEST(TextRecords, RecordsOfFieldsOnAnyLine)
{
    const auto read = [](const QByteArray& bytes, QString* problem = nullptr) {
        int n = 0;
        double a = 0, b = 0, c = 0;
        TextRecords rec(bytes);
        rec.read({F::count(n, {0, 5})});
        rec.read({F::number(a, kForce), F::number(b, kForce)});
        rec.read({F::number(c, kForce)});
        const bool ok = rec.finish();
        if (problem)
            *problem = rec.problem();
        return ok && n == 2 && a == 1.5 && b == -2 && c == 3;
    };
    for (const QByteArray bytes : {"2\r\n1.5,-2\r\n3\r\n", "2,1.5,-2,3\r\n", "2\r\n1.5\r\n-2\r\n3\r\n",
                                   "2,1.5\r\n-2,3\r\n\r\n", "2\r\n 1.5, -2\r\n+3\r\n"})
        EXPECT_TRUE(read(bytes)) << bytes.constData();
    QString problem;
    EXPECT_FALSE(read("2,1.5,-2\r\n", &problem));
    EXPECT_EQ(problem, QStringLiteral("Die Datei endet nach Zeile 1, es fehlen weitere Werte."));
    EXPECT_FALSE(read("2,1.5,-2,3,\r\n", &problem));
    EXPECT_EQ(problem, QStringLiteral("Zeile 1: Die Zeile hält mehr Werte als an dieser Stelle erwartet."));
    EXPECT_FALSE(read("2,1.5\r\n-2,3\r\n4\r\n", &problem));
    EXPECT_EQ(problem, QStringLiteral("Zeile 3: „4“ – Nach dem letzten Datensatz folgen weitere Zeilen."));
    // Lines ending in LF or a lone CR among CR LF.
    EXPECT_TRUE(read("2,1.5\r\n-2\n3\r\n"));
    EXPECT_TRUE(read("2,1.5\r-2\r3\r"));
}

// Lines taken out of a file (its blank lines left out, here lines 2, 5 and
// 6): every refusal names the file's line, also past the last line taken.
TEST(TextRecords, LinesTakenOutOfAFileAreNamedAsTheFileNumbersThem)
{
    const struct {
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"1\r\nx,2\r\n3\r\n", QStringLiteral("Zeile 5: „x“ ist keine Zahl.")},
        {"1\r\n2\r\n3\r\n", QStringLiteral("Die Datei endet nach Zeile 6, es fehlen weitere Werte.")},
        {"1\r\n2,3\rx\r\n", QStringLiteral("Zeile 6: „x“ ist keine Zahl.")},
        {"1\r\n2,3\r\n4", QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 6.")},
        {"1\r\n2,3\r\n", QStringLiteral("Die Datei endet nach Zeile 5, es fehlen weitere Werte.")},
        {"1\r\n2,3\r\n4\r\n5\r\n", QStringLiteral("Zeile 7: „5“ – Nach dem letzten Datensatz folgen weitere Zeilen.")},
    };
    for (const auto& c : cases) {
        double a = 0, b = 0, d = 0, e = 0;
        TextRecords rec(c.bytes, {.fileLines = {2, 5, 6}});
        rec.read({F::number(a, kForce)});
        rec.read({F::number(b, kForce), F::number(d, kForce)});
        rec.read({F::number(e, kForce)});
        EXPECT_FALSE(rec.finish()) << c.bytes.constData();
        EXPECT_EQ(rec.problem(), c.problem) << c.bytes.constData();
    }
}

// Blank lines after the last record are an editor's, whatever their line
// ends; a line that holds something is not.
TEST(TextRecords, BlankLinesAfterTheLastRecordAreAnEditors)
{
    struct Case {
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"14\r\n\r\n \r\n", QString()},
        {"14\n\n", QString()},
        {"14\n\r\n", QString()},
        {"14\r\n\n", QString()},
        {"14\r\n\r", QString()},
        {"14\r\r\n\n\r", QString()},
        {"14\r\n\r7\r\n", QStringLiteral("Zeile 3: „7“ – Nach dem letzten Datensatz folgen weitere Zeilen.")},
    };
    for (const Case& c : cases) {
        int n = 0;
        TextRecords rec(c.bytes);
        rec.read({F::number(n, {0, 100})});
        EXPECT_EQ(rec.finish(), c.problem.isEmpty()) << c.bytes.toStdString();
        EXPECT_EQ(rec.problem().toStdString(), c.problem.toStdString());
        EXPECT_EQ(n, 14);
    }
}

// A file that ends before a record of a newer version may end in blank
// lines of any line end: the record keeps its target's value.
TEST(TextRecords, AFileThatEndsBeforeAGroupEndsInBlankLinesOfAnyEnd)
{
    for (const QByteArray bytes : {"14\r\n", "14\r\n\r\n", "14\n\n", "14\r\n\r", "14\r\n\n", "14\r"}) {
        int n = 0, later = 5;
        TextRecords rec(bytes);
        rec.read({F::number(n, {0, 100})});
        rec.read({F::number(later, {0, 100})}, QStringLiteral("Neu"));
        EXPECT_TRUE(rec.finish()) << bytes.toStdString() << ": " << rec.problem().toStdString();
        EXPECT_EQ(n, 14);
        EXPECT_EQ(later, 5);
    }
}

// A reference to another record's rows and a check of the reader's own.
TEST(TextRecords, RowsAndChecksOfTheReader)
{
    int rows = 0, row = 0;
    double a = 0;
    TextRecords rec("3\r\n4,1.5\r\n");
    rec.read({F::count(rows, {0, 10})});
    rec.read({F::row(row, rows), F::number(a, kAnyNumber)});
    EXPECT_FALSE(rec.finish());
    EXPECT_EQ(rec.problem(), QStringLiteral("Zeile 2: der Wert „4“ liegt außerhalb des zulässigen Bereichs von 1 bis 3."));

    TextRecords checked("2,1.5\r\n");
    checked.read({F::number(row, {1, 3}), F::number(a, kAnyNumber).refuseIf([&] {
                       return a > row ? QStringLiteral("Der Wert ist größer als die Zeile.") : QString();
                   })});
    EXPECT_TRUE(checked.finish());
    TextRecords refused("1,1.5\r\n");
    refused.read({F::number(row, {1, 3}), F::number(a, kAnyNumber).refuseIf([&] {
                      return a > row ? QStringLiteral("Der Wert ist größer als die Zeile.") : QString();
                  })});
    EXPECT_FALSE(refused.finish());
    EXPECT_EQ(refused.problem(), QStringLiteral("Zeile 1: „1.5“ – Der Wert ist größer als die Zeile."));
}

// A text is what stands between its quotes: a control byte and a line end
// of any kind in it are read as they stand, and the lines named after it
// count its line ends.
TEST(TextRecords, ControlBytesAndLineEndsInTextsAreReadAsTheyStand)
{
    for (const char c : {'\0', '\x01', '\x1f', '\t', '\x7f', '\r', '\n'}) {
        QByteArray bytes = "\"Wand, Ac?se 3\"\r\n";
        bytes[9] = c;
        QString t;
        TextRecords rec(bytes);
        EXPECT_TRUE(rec.read({F::text(t)}) && rec.finish()) << int(c) << ": " << rec.problem().toStdString();
        EXPECT_EQ(t, QStringLiteral("Wand, Ac") + QChar(c) + QStringLiteral("se 3")) << int(c);
    }
    for (const QByteArray bytes : {"1\r\n\"a\r\nb\r\r\nc\"\r\n7\r\n", "1\r\n\"a\r\nb\nc\"\r\n7\r\n",
                                   "1\n\"a\r\nb\rc\"\n7\n"}) {
        int n = 0;
        QString t;
        TextRecords rec(bytes);
        rec.read({F::number(n, {0, 9})});
        rec.read({F::text(t)});
        EXPECT_FALSE(rec.finish()) << bytes.toStdString();
        EXPECT_EQ(t.toStdString(), bytes.mid(bytes.indexOf('"') + 1, bytes.lastIndexOf('"') - bytes.indexOf('"') - 1).toStdString());
        EXPECT_EQ(rec.problem(), QStringLiteral("Zeile %1: „7“ – Nach dem letzten Datensatz folgen weitere Zeilen.")
                                     .arg(bytes.startsWith("1\r\n\"a\r\nb\r\r") ? 6 : 5))
            << bytes.toStdString();
    }
}

// A file far larger than its writer writes is refused before it is read.
TEST(TextRecords, AFileLargerThanItsLimitIsRefusedUnread)
{
    const QString path = platform::test::testProgramFolder() + QStringLiteral("gross.abc");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(70 * 1024, '1'));
    f.close();
    QByteArray bytes = "alt";
    QString problem;
    EXPECT_EQ(readSettingsBytes(path, bytes, &problem, 64 * 1024), SettingsRead::Refused);
    EXPECT_EQ(bytes, QByteArray("alt"));
    EXPECT_EQ(problem, QStringLiteral("Die Datei ist größer als 64 KB."));
    EXPECT_EQ(readSettingsBytes(path, bytes, &problem), SettingsRead::Read);
}

// A named field's refusal names it after its line; an empty number the
// reader asks for is refused with its name; a shape fault or a cut names
// no field.
TEST(TextRecords, NamedFieldsAreNamedInTheirRefusals)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"letters", "3o,1\r\n", QStringLiteral("Zeile 1 (Höhe h): „3o“ ist keine Zahl.")},
        {"outside the box", "20,-5001\r\n",
         QStringLiteral("Zeile 1 (Nd): der Wert „-5001“ liegt außerhalb des zulässigen Bereichs von -5000 bis 5000.")},
        {"empty, 0 outside the box", ",1\r\n",
         QStringLiteral("Zeile 1 (Höhe h): der Wert „“ liegt außerhalb des zulässigen Bereichs von 5 bis 500.")},
        {"empty, 0 inside the box", "20,\r\n", QStringLiteral("Zeile 1: „“ – hier fehlt die Zahl (Nd).")},
        {"a field too many", "20,1,1\r\n", QStringLiteral("Zeile 1: Die Zeile hält mehr Werte als an dieser Stelle erwartet.")},
        {"cut", "20,1", QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 1.")},
    };
    for (const Case& c : cases) {
        double h = 0, nd = 0;
        TextRecords rec(c.bytes);
        rec.read({F::number(h, {5, 500}).named(QStringLiteral("Höhe h")).notEmpty(),
                  F::number(nd, {-5000, 5000}).named(QStringLiteral("Nd")).notEmpty()});
        EXPECT_FALSE(rec.finish()) << c.what;
        EXPECT_EQ(rec.problem(), c.problem) << c.what;
    }
    // Without notEmpty an empty field reads as 0, as before.
    double nd = 7;
    TextRecords rec("\r\n");
    EXPECT_TRUE(rec.read({F::number(nd, kForce).named(QStringLiteral("Nd"))}) && rec.finish());
    EXPECT_EQ(nd, 0);
}

// A file that may end after any whole field: it opens at every such end,
// the fields it lacks keep their values and are named in order, after
// them the values a 0 filled; a line end inside a record ends no record.
// Bytes that end right after a comma, or inside a field, were cut.
TEST(TextRecords, AFileMayEndAfterAnyWholeField)
{
    struct Case {
        QByteArray bytes;
        bool ok;
        QStringList filled;
        double a, b;
        std::int16_t kind;
    } cases[] = {
        {"1,2\r\n0\r\n", true, {QStringLiteral("Zeile 2: Art = 1")}, 1, 2, 1},
        {"1,2\r\n", true, {QStringLiteral("Art")}, 1, 2, 9},
        {"1,2\r\n\r\n \r\n", true, {QStringLiteral("Art")}, 1, 2, 9},
        {"1\r\n", true, {QStringLiteral("b"), QStringLiteral("Art")}, 1, 8, 9},
        {"1,", false, {}, 1, 8, 9},
        {"1,2,", false, {}, 1, 2, 9},
        {"", true, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("Art")}, 7, 8, 9},
        {"1\r\n3\r\n", true, {QStringLiteral("Art")}, 1, 3, 9},
        {"1,2", false, {}, 1, 8, 9},
    };
    for (const Case& c : cases) {
        double a = 7, b = 8;
        std::int16_t kind = 9;
        TextRecords rec(c.bytes, {.endsAfterAnyField = true});
        rec.read({F::number(a, kForce).named(QStringLiteral("a")), F::number(b, kForce).named(QStringLiteral("b"))});
        rec.read({F::number(kind, {0, 3}).named(QStringLiteral("Art")).zeroFilled(1, QStringLiteral("Art"))});
        EXPECT_EQ(rec.finish(), c.ok) << c.bytes.constData() << ": " << rec.problem().toStdString();
        if (!c.ok)
            continue;
        EXPECT_EQ(rec.ended(), !c.filled.isEmpty() && c.kind != 1) << c.bytes.constData();
        EXPECT_EQ(rec.filled(), c.filled) << c.bytes.constData();
        EXPECT_EQ(a, c.a) << c.bytes.constData();
        EXPECT_EQ(b, c.b) << c.bytes.constData();
        EXPECT_EQ(kind, c.kind) << c.bytes.constData();
    }
}

// Where a comma before a line end is followed by an empty field, that
// field reads as the empty value it is (0), also in the last line; without
// the option the file ends there. Bytes that end after the comma without a
// line end were cut either way.
TEST(TextRecords, AnEmptyFieldBeforeTheLineEndIsReadWhereAsked)
{
    const struct {
        QByteArray bytes;
        bool emptyField;
        bool ok;
        QStringList filled;
        double b;
    } cases[] = {
        {"1,\r\n", true, true, {QStringLiteral("Art")}, 0},
        {"1,\r\n\r\n", true, true, {QStringLiteral("Art")}, 0},
        {"1, \n", true, true, {QStringLiteral("Art")}, 0},
        {"1,\r\n2\r\n", true, true, {}, 0},
        {"1,", true, false, {}, 8},
        {"1, ", true, false, {}, 8},
        {"1,\r\n", false, true, {QStringLiteral("b"), QStringLiteral("Art")}, 8},
        {"1,\r\n2\r\n", false, true, {}, 0},
    };
    for (const auto& c : cases) {
        double a = 7, b = 8;
        std::int16_t kind = 9;
        TextRecords rec(c.bytes, {.endsAfterAnyField = true, .emptyFieldBeforeTheLineEnd = c.emptyField});
        rec.read({F::number(a, kForce).named(QStringLiteral("a")), F::number(b, kForce).named(QStringLiteral("b"))});
        rec.read({F::number(kind, {0, 3}).named(QStringLiteral("Art"))});
        const std::string what = c.bytes.toStdString() + (c.emptyField ? " (empty field)" : "");
        EXPECT_EQ(rec.finish(), c.ok) << what << ": " << rec.problem().toStdString();
        if (!c.ok)
            continue;
        EXPECT_EQ(rec.filled(), c.filled) << what;
        EXPECT_EQ(a, 1) << what;
        EXPECT_EQ(b, c.b) << what;
    }
}

namespace {

// One record of each kind of whole-number field: a 16-bit grade (1 to 3), a
// count, a row reference, a whole number kept in a double and in a cell
// (boxes that show whole numbers), a double of any value, and a nail count
// of 2 to 100 that older files leave at 0.
struct Whole {
    std::int16_t grade = 0;
    int count = 0;
    int row = 0;
    double nails = 0;
    Cell kind;
    double length = 0;
    float fromZero = 0;
};

QString wholeProblemOf(const QByteArray& bytes, Whole& w)
{
    TextRecords rec(bytes);
    rec.read({F::number(w.grade, {1, 3}), F::count(w.count, {0, 9}), F::row(w.row, 4),
              F::number(w.nails, {0, 100}).whole(), F::number(w.kind, {0, 9}).whole(), F::number(w.length, kForce),
              F::number(w.fromZero, {2, 100}).orZero()});
    rec.finish();
    return rec.problem();
}

} // namespace

// A whole number stands as the writers write it (digits, no point): a
// fraction is refused in every field that holds one, never rounded, and an
// integer field refuses a point or an exponent at all; a field of any
// number keeps its fraction.
TEST(TextRecords, AWholeNumberFieldRefusesAFraction)
{
    const QByteArray good = "2,3,4,12,5,7,2\r\n";
    struct Case {
        int field;
        const char* value;
    } cases[] = {
        {0, "2.4"}, {0, "1.6"},  {0, "2.0"}, {0, "2E0"}, {1, "2.5"},     {1, "0.4"},
        {2, "3.5"}, {3, "12.4"}, {3, "1.25e1"}, {4, "4.6"}, {4, "\"4.5\""},
    };
    for (const Case& c : cases) {
        QList<QByteArray> fields = good.chopped(2).split(',');
        fields[c.field] = c.value;
        Whole w;
        const QByteArray shown = QByteArray(c.value).replace("\"", "");
        EXPECT_EQ(wholeProblemOf(fields.join(',') + "\r\n", w),
                  QStringLiteral("Zeile 1: „%1“ ist keine ganze Zahl.").arg(QString::fromLatin1(shown)))
            << c.value;
    }
    Whole w;
    EXPECT_EQ(wholeProblemOf(good, w), QString());
    EXPECT_EQ(wholeProblemOf("-2,3,4,12,5,7.25,2\r\n", w).toStdString(),
              "Zeile 1: der Wert „-2“ liegt außerhalb des zulässigen Bereichs von 1 bis 3.");
    EXPECT_EQ(wholeProblemOf("2,3,4,12,,7.25,2\r\n", w), QString());
    EXPECT_EQ(w.length, 7.25);
    EXPECT_EQ(w.nails, 12);
    EXPECT_TRUE(w.kind.isEmpty());
}

// #TRUE# and #FALSE# in a number field read as -1 and 0, as a number
// variable takes the truth values, and the box judges them so; a cell keeps
// them as the truth values and writes them back as they stood. A field
// written as digits only, a quoted word and a word in another case are no
// number.
TEST(TextRecords, TruthWordsInANumberFieldReadAsMinusOneAndZero)
{
    enum class Target { Int16, RoundedInt16, Int, Double, Float, WholeDouble, CellOf, Plain, PlainOrWord };
    struct Case {
        Target target;
        BoxRange box;
        QByteArray field;
        double value;   // when read
        QString problem; // empty when read
    } cases[] = {
        {Target::Int16, kAnyInt16, "#TRUE#", -1, {}},
        {Target::Int16, kAnyInt16, "#FALSE#", 0, {}},
        {Target::Int, kAnyNumber, "#TRUE#", -1, {}},
        {Target::Int, kAnyNumber, "#FALSE#", 0, {}},
        {Target::Double, kAnyNumber, "#TRUE#", -1, {}},
        {Target::Float, kAnySingle, "#FALSE#", 0, {}},
        {Target::WholeDouble, kAnyNumber, "#TRUE#", -1, {}},
        {Target::CellOf, kAnyNumber, "#TRUE#", -1, {}},
        {Target::CellOf, kAnyNumber, "#FALSE#", 0, {}},
        {Target::PlainOrWord, kAnyInt16, "#TRUE#", -1, {}},
        // A box from 1 takes neither.
        {Target::Int16, {1, 3}, "#TRUE#", 0,
         QStringLiteral("Zeile 1: der Wert „#TRUE#“ liegt außerhalb des zulässigen Bereichs von 1 bis 3.")},
        {Target::Int, {1, 3}, "#FALSE#", 0,
         QStringLiteral("Zeile 1: der Wert „#FALSE#“ liegt außerhalb des zulässigen Bereichs von 1 bis 3.")},
        {Target::Double, kAboveZero, "#FALSE#", 0, QStringLiteral("Zeile 1: der Wert „#FALSE#“ muss größer als 0 sein.")},
        {Target::CellOf, {0, 10}, "#TRUE#", 0,
         QStringLiteral("Zeile 1: der Wert „#TRUE#“ liegt außerhalb des zulässigen Bereichs von 0 bis 10.")},
        {Target::Plain, kAnyInt16, "#TRUE#", 0, QStringLiteral("Zeile 1: „#TRUE#“ ist keine Zahl.")},
        {Target::Plain, kAnyInt16, "#FALSE#", 0, QStringLiteral("Zeile 1: „#FALSE#“ ist keine Zahl.")},
        {Target::Int16, kAnyInt16, "\"#TRUE#\"", 0, QStringLiteral("Zeile 1: „#TRUE#“ ist keine ganze Zahl.")},
        // In quotes the words are a text, and that text is no number.
        {Target::RoundedInt16, kAnyInt16, "\"#TRUE#\"", 0, QStringLiteral("Zeile 1: „#TRUE#“ ist keine Zahl.")},
        {Target::Double, kAnyNumber, "\"#TRUE#\"", 0, QStringLiteral("Zeile 1: „#TRUE#“ ist keine Zahl.")},
        {Target::Float, kAnySingle, "\"#FALSE#\"", 0, QStringLiteral("Zeile 1: „#FALSE#“ ist keine Zahl.")},
        {Target::WholeDouble, kAnyNumber, "\"#TRUE#\"", 0, QStringLiteral("Zeile 1: „#TRUE#“ ist keine Zahl.")},
        {Target::CellOf, kAnyNumber, "\"#TRUE#\"", 0, QStringLiteral("Zeile 1: „#TRUE#“ ist keine Zahl.")},
        {Target::CellOf, kAnyNumber, "\"#FALSE#\"", 0, QStringLiteral("Zeile 1: „#FALSE#“ ist keine Zahl.")},
        // A quoted number still reads as its number.
        {Target::Double, kAnyNumber, "\"-1\"", -1, {}},
        {Target::CellOf, kAnyNumber, "\"2.5\"", 2.5, {}},
        {Target::Int, kAnyNumber, "#true#", 0, QStringLiteral("Zeile 1: „#true#“ ist keine Zahl.")},
        {Target::Double, kAnyNumber, "#WAHR#", 0, QStringLiteral("Zeile 1: „#WAHR#“ ist keine Zahl.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString() + " as target " + std::to_string(int(c.target)));
        TextRecords rec(c.field + "\r\n");
        std::int16_t i16 = 7;
        int i32 = 7;
        double d = 7;
        float f = 7;
        Cell cell(7.0);
        double read = 7;
        switch (c.target) {
        case Target::Int16: rec.read({F::number(i16, c.box)}), read = i16; break;
        case Target::RoundedInt16: rec.read({F::number(i16, c.box).rounded()}), read = i16; break;
        case Target::Int: rec.read({F::number(i32, c.box)}), read = i32; break;
        case Target::Double: rec.read({F::number(d, c.box)}), read = d; break;
        case Target::Float: rec.read({F::number(f, c.box)}), read = f; break;
        case Target::WholeDouble: rec.read({F::number(d, c.box).whole()}), read = d; break;
        case Target::CellOf: rec.read({F::number(cell, c.box)}), read = cell.num(); break;
        case Target::Plain: rec.read({F::number(i16, c.box).plain()}), read = i16; break;
        case Target::PlainOrWord: rec.read({F::number(i16, c.box).plain().truthWordsToo()}), read = i16; break;
        }
        EXPECT_EQ(rec.finish(), c.problem.isEmpty());
        EXPECT_EQ(rec.problem(), c.problem);
        if (c.problem.isEmpty()) {
            EXPECT_EQ(read, c.value);
        }
        if (c.target == Target::CellOf && c.problem.isEmpty() && !c.field.startsWith('"')) {
            EXPECT_TRUE(cell.isBoolean());
            EXPECT_EQ(TextWriter::fieldText(cell), c.field);
        }
    }
}

// Where the reader is told so, the empty text "" in a number field of no
// fixed kind (a double or a number cell) is a text, and no number: it is
// refused as such even where the field has a box, while an empty field still
// reads as 0, a quoted number as its number, a field that takes any value
// keeps "" as its text, and the fields of a fixed kind (single, whole
// numbers) read "" as 0 as without it.
TEST(TextRecords, AQuotedEmptyTextIsNoNumberWhereTheReaderIsToldSo)
{
    enum class Target { Int16, RoundedInt16, Int, Double, BoxedDouble, Float, CellOf, BoxedCell, RoundedCell, Value };
    const QString noNumber = QStringLiteral("Zeile 1: „“ ist keine Zahl.");
    const struct {
        Target target;
        QByteArray field;
        double value;    // when read
        QString problem; // empty: read
    } cases[] = {
        {Target::Double, "\"\"", 0, noNumber},
        {Target::BoxedDouble, "\"\"", 0, noNumber},
        {Target::CellOf, "\"\"", 0, noNumber},
        {Target::BoxedCell, "\"\"", 0, noNumber},
        {Target::RoundedCell, "\"\"", 0, noNumber},
        {Target::BoxedDouble, "12", 0, QStringLiteral("Zeile 1: der Wert „12“ liegt außerhalb des zulässigen Bereichs von 1 bis 9.")},
        {Target::BoxedCell, "0", 0, QStringLiteral("Zeile 1: der Wert „0“ liegt außerhalb des zulässigen Bereichs von 1 bis 9.")},
        {Target::BoxedDouble, "\"9\"", 9, {}},
        {Target::BoxedCell, "1", 1, {}},
        {Target::Int16, "\"\"", 0, {}},
        {Target::RoundedInt16, "\"\"", 0, {}},
        {Target::Int, "\"\"", 0, {}},
        {Target::Float, "\"\"", 0, {}},
        {Target::Double, "", 0, {}},
        {Target::CellOf, "", 0, {}},
        {Target::Int16, "", 0, {}},
        {Target::Double, "\"0\"", 0, {}},
        {Target::CellOf, "\"-2.5\"", -2.5, {}},
        {Target::Value, "\"\"", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString() + " as target " + std::to_string(int(c.target)));
        TextRecords::Options options;
        options.quotedEmptyIsNoNumber = true;
        TextRecords rec(c.field + ",5\r\n", options);
        std::int16_t i16 = 7;
        int i32 = 7;
        double d = 7;
        float f = 7;
        Cell cell(7.0);
        double read = 7;
        int after = 0;
        const F next = F::number(after, {0, 10});
        switch (c.target) {
        case Target::Int16: rec.read({F::number(i16, kAnyInt16), next}), read = i16; break;
        case Target::RoundedInt16: rec.read({F::number(i16, kAnyInt16).rounded(), next}), read = i16; break;
        case Target::Int: rec.read({F::number(i32, kAnyNumber), next}), read = i32; break;
        case Target::Double: rec.read({F::number(d, kAnyNumber), next}), read = d; break;
        case Target::BoxedDouble: rec.read({F::number(d, {1, 9}), next}), read = d; break;
        case Target::Float: rec.read({F::number(f, kAnySingle), next}), read = f; break;
        case Target::CellOf: rec.read({F::number(cell, kAnyNumber), next}), read = cell.num(); break;
        case Target::BoxedCell: rec.read({F::number(cell, {1, 9}), next}), read = cell.num(); break;
        case Target::RoundedCell: rec.read({F::number(cell, kAnyNumber).rounded(), next}), read = cell.num(); break;
        case Target::Value: rec.read({F::value(cell), next}), read = 0; break;
        }
        if (!c.problem.isEmpty()) {
            EXPECT_FALSE(rec.finish());
            EXPECT_EQ(rec.problem(), c.problem);
            EXPECT_EQ(after, 0);
            continue;
        }
        ASSERT_TRUE(rec.finish()) << rec.problem().toStdString();
        EXPECT_EQ(read, c.value);
        EXPECT_EQ(after, 5);
        if (c.target == Target::Value) {
            EXPECT_TRUE(cell.isText());
            EXPECT_EQ(TextWriter::fieldText(cell), QByteArray("\"\""));
        }
    }
}

// A cell read rounded keeps the number as read, and its box judges the
// number rounded half to even: a box of 0 to 500 takes 500.5 and -0.5 (both
// 500 and 0), and a refusal names the box's own limits.
TEST(TextRecords, ACellReadRoundedIsJudgedRoundedAndHeldAsRead)
{
    const BoxRange box{0, 500};
    const struct {
        QByteArray field;
        double held;
        const char* problem; // empty when read
    } cases[] = {
        {"500.5", 500.5, ""},
        {"499.5", 499.5, ""},
        {"-0.3", -0.3, ""},
        {"-0.5", -0.5, ""},
        {"0", 0, ""},
        {"500.6", 0, "Zeile 1: der Wert „500.6“ liegt außerhalb des zulässigen Bereichs von 0 bis 500."},
        {"501", 0, "Zeile 1: der Wert „501“ liegt außerhalb des zulässigen Bereichs von 0 bis 500."},
        {"-0.6", 0, "Zeile 1: der Wert „-0.6“ liegt außerhalb des zulässigen Bereichs von 0 bis 500."},
        {"#TRUE#", 0, "Zeile 1: der Wert „#TRUE#“ liegt außerhalb des zulässigen Bereichs von 0 bis 500."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        TextRecords rec(c.field + "\r\n");
        Cell cell(7.0);
        rec.read({F::number(cell, box).rounded()});
        EXPECT_EQ(rec.finish(), *c.problem == 0);
        EXPECT_EQ(rec.problem(), QString::fromUtf8(c.problem));
        EXPECT_EQ(cell.num(), *c.problem == 0 ? c.held : 7.0);
    }
    // An empty field stays empty.
    TextRecords rec(QByteArray("\r\n"));
    Cell cell(7.0);
    EXPECT_TRUE(rec.read({F::number(cell, box).rounded()}));
    EXPECT_TRUE(cell.isEmpty());
}

// 0 (an older file's value not set) or a value within the box: a value
// between 0 and the box's least, or beyond either side, is refused with the
// one wording.
TEST(TextRecords, ZeroOrAValueWithinTheBox)
{
    struct Case {
        const char* value;
        float taken;
        const char* problem;
    } cases[] = {
        {"0", 0, ""},
        {"", 0, ""},
        {"2", 2, ""},
        {"100", 100, ""},
        {"1", 0,
         "Zeile 1: „1“ – Der Wert liegt außerhalb des zulässigen Bereichs von 2 bis 100 (0 für nicht gesetzt)."},
        {"1.99", 0,
         "Zeile 1: „1.99“ – Der Wert liegt außerhalb des zulässigen Bereichs von 2 bis 100 (0 für nicht gesetzt)."},
        {"-2", 0,
         "Zeile 1: „-2“ – Der Wert liegt außerhalb des zulässigen Bereichs von 2 bis 100 (0 für nicht gesetzt)."},
        {"101", 0,
         "Zeile 1: „101“ – Der Wert liegt außerhalb des zulässigen Bereichs von 2 bis 100 (0 für nicht gesetzt)."},
        {"1E300", 0, "Zeile 1: „1E300“ ist keine Zahl einfacher Genauigkeit."},
    };
    for (const Case& c : cases) {
        Whole w;
        const QString problem = wholeProblemOf(QByteArray("2,3,4,12,5,7,") + c.value + "\r\n", w);
        EXPECT_EQ(problem.toStdString(), c.problem) << c.value;
        if (problem.isEmpty()) {
            EXPECT_EQ(w.fromZero, c.taken) << c.value;
        }
    }
    // A box whose upper side is open names its least only; a float at the
    // box's least as written is taken.
    for (const auto& [bytes, problem] :
         {std::pair<QByteArray, const char*>{"0.05\r\n",
                                             "Zeile 1: „0.05“ – Der Wert liegt unter dem "
                                             "zulässigen Mindestwert 0,1 (0 für nicht gesetzt)."},
          {"0.1\r\n", ""}}) {
        float v = 0;
        TextRecords rec(bytes);
        rec.read({F::number(v, {0.1, kAnyNumber.max}).orZero()});
        rec.finish();
        EXPECT_EQ(rec.problem().toStdString(), problem);
    }
    // A box that only keeps 0 out is named as such.
    for (const auto& [box, problem] :
         {std::pair<common::BoxRange, const char*>{common::kAboveZeroSingle,
                                                   "Zeile 1: „-1“ – Der Wert muss größer als 0 sein "
                                                   "(0 für nicht gesetzt)."},
          {{common::kAboveZero.min, 50},
           "Zeile 1: „-1“ – Der Wert muss größer als 0 und höchstens 50 sein (0 für nicht gesetzt)."}}) {
        float v = 0;
        TextRecords rec(QByteArray("-1\r\n"));
        rec.read({F::number(v, box).orZero()});
        rec.finish();
        EXPECT_EQ(rec.problem().toStdString(), problem);
    }
}

namespace {

// Reads every field as a record older versions did not write, so that the
// file may end before any of them.
TextRecords readAsFarAsItGoes(const QByteArray& bytes)
{
    TextRecords rec(bytes);
    Cell v;
    while (!rec.failed() && !rec.ended())
        rec.read({F::value(v)}, QStringLiteral("Neu"));
    return rec;
}

// The bytes of a file that a fuzz run found taken although it ends inside
// a line: its last line holds a tab and no line end.
const QByteArray kTabAfterTheLastLine(
    "\n11111111\n12,\n\n\n\n\n,\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n3\n1\n1,1\n1\n\n\n111\n\n\n\n\n\n\n\n\n\n\n\n\n\n2\n1\n"
    "1,1\n\n\n\n\n\n\n\n\n2\n1\n1,1\n1\n\n\n05555\n\n1\n1\n1,1\n1\n\n\n1\n\n11111\n\n1\n1\n1,1\n101\n,\n\n\t");

} // namespace

// Every line of a file the program saves ends with its line end: where the
// file ends early, blanks behind its last line end are a line cut inside,
// and the file is refused as cut. Ended by a line end, the same blanks are
// blank lines, and the file is an older, shorter one.
TEST(TextRecords, BlanksAfterAnEarlyEndWithoutALineEndAreACutLine)
{
    const QString cut = QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile %1.");
    {
        TextRecords rec = readAsFarAsItGoes(kTabAfterTheLastLine);
        EXPECT_FALSE(rec.finish());
        EXPECT_TRUE(rec.cutInsideALine());
        EXPECT_EQ(rec.problem(), cut.arg(kTabAfterTheLastLine.count('\n') + 1));
    }
    for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        TextRecords rec = readAsFarAsItGoes(kTabAfterTheLastLine + end);
        EXPECT_TRUE(rec.finish()) << rec.problem().toStdString();
        EXPECT_TRUE(rec.ended());
    }
    // Before a record of a newer version, and where a file may end after any
    // whole field.
    const struct {
        QByteArray bytes;
        bool endsAfterAnyField;
        QString problem;
    } cases[] = {
        {"14\r\n ", false, cut.arg(2)},
        {"14\r\n\r\n \t", false, cut.arg(3)},
        {"14\r\n \t\r\n", false, QString()},
        {"14,", true, cut.arg(1)},
        {"14\r\n\t", true, cut.arg(2)},
        {"14\r\n\t\n", true, QString()},
    };
    for (const auto& c : cases) {
        int n = 0, later = 5;
        TextRecords rec(c.bytes, {.endsAfterAnyField = c.endsAfterAnyField});
        rec.read({F::number(n, {0, 100})});
        rec.read({F::number(later, {0, 100}).named(QStringLiteral("Neu"))}, QStringLiteral("Neu"));
        EXPECT_EQ(rec.finish(), c.problem.isEmpty()) << c.bytes.toStdString();
        EXPECT_EQ(rec.problem(), c.problem) << c.bytes.toStdString();
        EXPECT_EQ(later, 5) << c.bytes.toStdString();
    }
}

// A file whose lines behind the last record are not read: more values on
// the last record's line refuse it, a later line is left unread.
TEST(TextRecords, MoreValuesOnTheLastRecordsLineAreRefusedLaterLinesNot)
{
    const struct {
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"1\r\n\"a\"\r\n", QString()},
        {"1\r\n\"a\"\r\n,\r\n", QString()},
        {"1\r\n\"a\"\r\n2,\"b\"\r\nx\"\r\n", QString()},
        {"1\r\n\"a\"\r\n\r\n", QString()},
        {"1\r\n\"a\",2\r\n", QStringLiteral("Zeile 2: „a“ – Die Zeile hält mehr Werte als an dieser Stelle erwartet.")},
        {"1,\"a\",\r\n", QStringLiteral("Zeile 1: „a“ – Die Zeile hält mehr Werte als an dieser Stelle erwartet.")},
    };
    for (const auto& c : cases) {
        int n = 0;
        QString text;
        TextRecords rec(c.bytes);
        rec.read({F::count(n, {0, 5})});
        rec.read({F::text(text)});
        EXPECT_EQ(rec.finishLeavingLaterLinesUnread(), c.problem.isEmpty()) << c.bytes.toStdString();
        EXPECT_EQ(rec.problem(), c.problem) << c.bytes.toStdString();
        EXPECT_EQ(n, 1);
        EXPECT_EQ(text, QStringLiteral("a"));
    }
}

// Every line of a file the program saves ends with its line end: a later
// line that lacks it was cut inside, whatever it holds, and both finishing
// steps refuse the file as cut; with its line end it stays unread. A reader
// that stops without a finishing step asks for the same check on its own.
TEST(TextRecords, ALaterLineWithoutItsLineEndIsACutFile)
{
    const QString cut = QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile %1.");
    const struct {
        QByteArray later;
        int cutLine; // 0: the file is taken
    } cases[] = {
        {"x", 3},
        {"  ", 3},
        {"\t", 3},
        {"\"offen", 3},
        {"x\r\ny", 4},
        {"\"offen\r\nweiter", 4},
        {"x\r\n", 0},
        {"  \r\n", 0},
        {"\t\n", 0},
        {"\"offen\r", 0},
        {"\"offen\r\nweiter\n", 0},
    };
    using Finish = bool (TextRecords::*)();
    const std::pair<const char*, Finish> steps[] = {
        {"finishLeavingLaterLinesUnread", &TextRecords::finishLeavingLaterLinesUnread},
        {"finishLeavingEmptyFieldsAndLaterLinesUnread", &TextRecords::finishLeavingEmptyFieldsAndLaterLinesUnread},
        {"checkTheLastLineEnds", &TextRecords::checkTheLastLineEnds},
    };
    for (const auto& [name, step] : steps) {
        for (const auto& c : cases) {
            const QByteArray bytes = QByteArray("1\r\n\"a\"\r\n") + c.later;
            int n = 0;
            QString text;
            TextRecords rec(bytes);
            rec.read({F::count(n, {0, 5})});
            rec.read({F::text(text)});
            const bool taken = (rec.*step)();
            EXPECT_EQ(taken, c.cutLine == 0) << name << " " << bytes.toStdString();
            EXPECT_EQ(rec.problem(), c.cutLine == 0 ? QString() : cut.arg(c.cutLine))
                << name << " " << bytes.toStdString();
            EXPECT_EQ(rec.cut(), c.cutLine != 0) << name << " " << bytes.toStdString();
            EXPECT_EQ(text, QStringLiteral("a"));
        }
    }
    // Cut right behind the last record's comma.
    for (const auto& [name, step] : steps) {
        QString text;
        TextRecords rec(QByteArray("\"a\","));
        rec.read({F::text(text)});
        EXPECT_FALSE((rec.*step)()) << name;
        EXPECT_EQ(rec.problem(), cut.arg(1)) << name;
    }
}

// A whole number kept in a double, a float or a cell is judged by its value:
// a point or an exponent is taken when the number is whole (4.0 = 4,
// 1E+15 = 10^15), a fraction is refused (2,5; 1E-5 = 0,00001).
TEST(TextRecords, AWholeNumberInADoubleIsJudgedByItsValue)
{
    enum class Target { Double, Float, CellOf };
    struct Case {
        const char* field;
        double value; // 0 with a problem
        bool taken;
    } cases[] = {
        {"4.0", 4, true},   {"4.", 4, true},      {"4E0", 4, true},     {"1E+15", 1e15, true},
        {"-3.0", -3, true}, {"1.5e1", 15, true},  {"2.5", 0, false},    {"1E-5", 0, false},
        {"-0.5", 0, false}, {"12", 12, true},
    };
    for (const Target target : {Target::Double, Target::Float, Target::CellOf}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.field) + " as target " + std::to_string(int(target)));
            TextRecords rec(QByteArray(c.field) + "\r\n");
            double d = 7;
            float f = 7;
            Cell cell(7.0);
            double read = 7;
            switch (target) {
            case Target::Double: rec.read({F::number(d, kAnyNumber).whole()}), read = d; break;
            case Target::Float: rec.read({F::number(f, kAnySingle).whole()}), read = f; break;
            case Target::CellOf: rec.read({F::number(cell, kAnyNumber).whole()}), read = cell.num(); break;
            }
            EXPECT_EQ(rec.finish(), c.taken);
            if (c.taken) {
                EXPECT_EQ(rec.problem(), QString());
                EXPECT_EQ(read, target == Target::Float ? double(float(c.value)) : c.value);
            } else {
                EXPECT_EQ(rec.problem(), QStringLiteral("Zeile 1: „%1“ ist keine ganze Zahl.").arg(c.field));
            }
        }
    }
}

// A whole number read into a double, a float or a cell is written back as
// its digits, which the whole-number field takes again (3000000000, not
// "3E+09"; 100000, not "1E+05"), however many it has; a fraction as any
// number. Fields of any number keep their shortest form.
TEST(TextWriter, AWholeNumberIsWrittenAsDigitsThatReadBack)
{
    const QByteArray bytes = "3000000000,100000,3000000000,-3000000000,2.5\r\n";
    double d = 0, fraction = 0;
    float f = 0;
    Cell c, negative;
    const auto read = [&](const QByteArray& b) {
        TextRecords rec(b);
        rec.read({F::number(d, kAnyNumber).whole(), F::number(f, kAnySingle).whole(),
                  F::number(c, kAnyNumber).whole(), F::number(negative, kAnyNumber).whole(),
                  F::number(fraction, kAnyNumber)});
        const bool ok = rec.finish();
        EXPECT_EQ(rec.problem(), QString());
        return ok;
    };
    ASSERT_TRUE(read(bytes));
    EXPECT_EQ(d, 3e9);
    EXPECT_EQ(f, 1e5f);
    TextWriter w;
    w.record({Field::wholeNumber(d), Field::wholeNumber(f), Field::wholeNumber(c), Field::wholeNumber(negative),
              Field::wholeNumber(fraction)});
    EXPECT_EQ(w.bytes(), bytes);
    ASSERT_TRUE(read(w.bytes()));
    EXPECT_EQ(c.num(), 3e9);
    EXPECT_EQ(negative.num(), -3e9);
    EXPECT_EQ(fraction, 2.5);
    // 127 digits, beyond what any integer holds.
    const QByteArray large = QByteArray("1") + QByteArray(126, '3') + "\r\n";
    Cell kind;
    TextRecords rec(large);
    rec.read({F::number(kind, kAnyNumber).whole()});
    ASSERT_TRUE(rec.finish());
    TextWriter again;
    again.record({Field::wholeNumber(kind)});
    EXPECT_EQ(again.bytes().size(), 129);
    Cell back;
    TextRecords reread(again.bytes());
    reread.read({F::number(back, kAnyNumber).whole()});
    ASSERT_TRUE(reread.finish()) << reread.problem().toStdString();
    EXPECT_EQ(back.num(), kind.num());
    EXPECT_EQ(TextWriter::fieldText(Cell(3e9)), QByteArray("3E+09"));
    EXPECT_EQ(TextWriter::fieldText(Cell(1e5f)), QByteArray("1E+05"));
}

// A number cell read with keepingQuotedText: a number in quotes gives its
// text beside the number; an unquoted field, or a 0 that takes the working
// value, gives none.
TEST(TextRecords, AQuotedNumberLeavesItsTextWhereAskedFor)
{
    const struct {
        QByteArray field;
        bool fillsZero;
        double number;
        QString text;
    } cases[] = {
        {"\"1.50\"", false, 1.5, QStringLiteral("1.50")},
        {"\"-2E+01\"", false, -20, QStringLiteral("-2E+01")},
        {"1.5", false, 1.5, QString()},
        {"", false, 0, QString()},
        {"#TRUE#", false, -1, QString()},
        {"\"0\"", false, 0, QStringLiteral("0")},
        {"\"0\"", true, 3, QString()},
        {"\"4\"", true, 4, QStringLiteral("4")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString() + (c.fillsZero ? " filled" : ""));
        TextRecords rec(c.field + "\r\n");
        Cell cell;
        QString text = QStringLiteral("before");
        F field = F::number(cell, kAnyNumber).keepingQuotedText(&text);
        if (c.fillsZero)
            field.zeroFilled(3, QStringLiteral("Wert"));
        rec.read({field});
        ASSERT_TRUE(rec.finish()) << rec.problem().toStdString();
        EXPECT_EQ(cell.num(), c.number);
        EXPECT_EQ(text, c.text);
    }
}
