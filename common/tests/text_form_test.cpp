#include "common/core/text_form.h"
#include "platform/core/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "platform/core/context.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/wait_until.h"

#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <limits>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

using common::Cell;
using common::Field;
using common::TextReader;
using common::TextWriter;

namespace {
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}
} // namespace

// The hand-written file holds a quoted comma, an empty line, a record spread
// over two lines, ".5", exponents and the euro sign as byte 0x80.
TEST(TextReader, ReadsHandWrittenFixture)
{
    TextReader r(fixture("fields.txt"));
    QString s;
    std::int16_t i = 0;
    Cell any;
    double d = 0;
    float f = 0;
    bool b = false;

    ASSERT_TRUE(r.readText(s));
    EXPECT_EQ(s, QStringLiteral("a,b"));
    ASSERT_TRUE(r.readInt16(i));
    EXPECT_EQ(i, 12);
    ASSERT_TRUE(r.readText(s));
    EXPECT_EQ(s, QStringLiteral("line one"));

    ASSERT_TRUE(r.readAny(any)); // the empty line
    EXPECT_TRUE(any.isEmpty());

    // "1," then "2,3" on the next line: three fields as if on one line.
    ASSERT_TRUE(r.readInt16(i));
    EXPECT_EQ(i, 1);
    ASSERT_TRUE(r.readAny(any));
    EXPECT_TRUE(any.isEmpty());
    ASSERT_TRUE(r.readInt16(i));
    EXPECT_EQ(i, 2);
    ASSERT_TRUE(r.readDouble(d));
    EXPECT_EQ(d, 3.0);

    ASSERT_TRUE(r.readInt16(i));
    EXPECT_EQ(i, 7);
    ASSERT_TRUE(r.readSingle(f));
    EXPECT_EQ(f, 0.5f);
    ASSERT_TRUE(r.readDouble(d));
    EXPECT_DOUBLE_EQ(d, 1e-5);
    ASSERT_TRUE(r.readAny(any));
    EXPECT_DOUBLE_EQ(any.num(), -2500.0);

    ASSERT_TRUE(r.readText(s));
    EXPECT_EQ(s, QString::fromUtf8("\u20acuro"));
    ASSERT_TRUE(r.readBool(b));
    EXPECT_TRUE(b);
    ASSERT_TRUE(r.readAny(any));
    EXPECT_TRUE(any.isBoolean());
    EXPECT_FALSE(any.isOn());

    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.failed());
    i = 99;
    EXPECT_FALSE(r.readInt16(i)); // past the end
    EXPECT_EQ(i, 99);
    EXPECT_TRUE(r.failed());
}

TEST(TextReader, FailedConversionKeepsTarget)
{
    TextReader r(QByteArray("abc,40000,\"x\"\r\n"));
    double d = 4.5;
    std::int16_t i = 3;
    EXPECT_FALSE(r.readDouble(d));
    EXPECT_EQ(d, 4.5);
    EXPECT_FALSE(r.readInt16(i)); // beyond 16 bits
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(r.readDouble(d)); // a text is no number
    EXPECT_EQ(d, 4.5);
    EXPECT_TRUE(r.failed());
}

TEST(TextReader, TellsAnEarlyEndFromAFieldOfTheWrongKind)
{
    using F = common::TextReader::Failure;
    struct Case {
        QByteArray bytes;
        F failure;
    } cases[] = {{"1,2\r\n", F::PastEnd}, {"1,2O\r\n", F::BadField}, {"1,2,3\r\n", F::None}, {"", F::PastEnd},
                 {"1,\"x\"\r\n", F::BadField},
                 // Cut inside the last record: no line end after its last field.
                 {"1,2,3", F::PastEnd}, {"1,2,3.", F::PastEnd}, {"1,2,\"x\"", F::PastEnd},
                 {"1,2,\"x\r\n", F::PastEnd}, {"1,2,3\n", F::None},
                 // A CR alone ends a line, at the end too.
                 {"1,2,3\r", F::None}};
    for (const Case& c : cases) {
        common::TextReader r(c.bytes);
        double a = 0, b = 0, d = 0;
        r.readDouble(a);
        r.readDouble(b);
        r.readDouble(d);
        EXPECT_EQ(r.firstFailure(), c.failure) << c.bytes.constData();
        // Later reads past the end do not change the first failure.
        r.readDouble(d);
        if (c.failure != F::None) {
            EXPECT_EQ(r.firstFailure(), c.failure) << c.bytes.constData();
        }
    }
}

// A value outside the range a reader allows is refused where it stands,
// never wrapped into 16 bits or clamped, and the failure names its line.
TEST(TextReader, RangeReadsRefuseOutsideValuesAndNameTheLine)
{
    using F = common::TextReader::Failure;
    struct Case {
        QByteArray third; // the field on line 3
        bool taken;
        int value;
    } cases[] = {{"12", true, 12},         {"1", true, 1},          {"32", true, 32},   {"0", false, 0},
                 {"33", false, 0},         {"2147483647", false, 0}, {"32768", false, 0}, {"-1", false, 0},
                 {"1e308", false, 0},      {"12.4", true, 12},       {"x", false, 0}};
    for (const Case& c : cases) {
        TextReader r(QByteArray("1\r\n2,3\r\n") + c.third + "\r\n");
        int a = 0, b = 0, v = 7;
        ASSERT_TRUE(r.readInt32(a, 1, 1) && r.readInt32(b, 2, 2)) << c.third.constData();
        b = 0;
        ASSERT_TRUE(r.readInt32(b, 0, 3));
        EXPECT_EQ(r.readInt32(v, 1, 32), c.taken) << c.third.constData();
        EXPECT_EQ(v, c.taken ? c.value : 7) << c.third.constData();
        if (!c.taken) {
            EXPECT_EQ(r.failureLine(), 3) << c.third.constData();
            EXPECT_TRUE(r.failureText().startsWith(QStringLiteral("Zeile 3: "))) << c.third.constData();
        }
    }
    TextReader r(QByteArray("1\r\n-2.65\r\n"));
    double d = 5;
    EXPECT_TRUE(r.readDouble(d, 0, 1));
    EXPECT_FALSE(r.readDouble(d, 0.01, 100));
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(r.firstFailure(), F::OutOfRange);
    EXPECT_EQ(r.failureText(), QStringLiteral("Zeile 2: der Wert „-2.65“ liegt außerhalb des zulässigen Bereichs von 0,01 bis 100."));
    // A bound that only keeps 0 out is named as such, in a float's and a
    // double's precision, with or without an upper side.
    const double single = std::numeric_limits<float>::denorm_min();
    const double any = std::numeric_limits<double>::denorm_min();
    for (const auto& [min, max, text] :
         {std::tuple<double, double, const char*>{single, std::numeric_limits<float>::max(),
                                                  "Zeile 1: der Wert „0“ muss größer als 0 sein."},
          {any, std::numeric_limits<double>::max(), "Zeile 1: der Wert „0“ muss größer als 0 sein."},
          {single, 100, "Zeile 1: der Wert „0“ muss größer als 0 und höchstens 100 sein."}}) {
        TextReader above(QByteArray("0\r\n"));
        float f = 3;
        EXPECT_FALSE(above.readSingle(f, min, max));
        EXPECT_EQ(f, 3.0f);
        EXPECT_EQ(above.failureText().toStdString(), text) << min << " " << max;
    }
    // An early end names the line after the last.
    TextReader cut(QByteArray("1\r\n2\r\n"));
    ASSERT_TRUE(cut.readDouble(d) && cut.readDouble(d));
    EXPECT_FALSE(cut.readDouble(d));
    EXPECT_EQ(cut.failureLine(), 3);
    EXPECT_EQ(cut.firstFailure(), F::PastEnd);
    // Cut inside its last line: that line.
    TextReader inside(QByteArray("1\r\n2,"));
    ASSERT_TRUE(inside.readDouble(d) && inside.readDouble(d));
    EXPECT_FALSE(inside.readDouble(d) && inside.readDouble(d));
    EXPECT_EQ(inside.failureLine(), 2);
}

// A value cut inside its last field is no value: "1.25" cut to "1." or "1"
// must not read as 1, and the target keeps what it held.
TEST(TextReader, AFieldCutAtTheEndOfTheTextIsPastTheEnd)
{
    const QByteArray whole("7,1.25\r\n");
    for (qsizetype cut = 2; cut < whole.size() - 1; ++cut) {
        TextReader r(whole.left(cut));
        double a = 0, b = 42;
        ASSERT_TRUE(r.readDouble(a)) << cut;
        EXPECT_FALSE(r.readDouble(b)) << cut;
        EXPECT_EQ(b, 42) << cut;
        EXPECT_EQ(r.firstFailure(), TextReader::Failure::PastEnd) << cut;
    }
    // A last line without its end, read as a line.
    TextReader l(QByteArray("one\r\ntwo"));
    QString s;
    EXPECT_TRUE(l.readLine(s));
    EXPECT_EQ(s, QStringLiteral("one"));
    EXPECT_FALSE(l.readLine(s));
    EXPECT_EQ(s, QStringLiteral("one"));
}

// A refused file is named with its line and the reason; a read with the
// limits of its input box refuses a value outside them and keeps the target.
TEST(TextReader, FailuresNameTheLineAndTheReason)
{
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"", QStringLiteral("Die Datei ist leer.")},
        {"1\r\n2\r\n", QStringLiteral("Die Datei endet nach Zeile 2, es fehlen weitere Werte.")},
        {"1\r\n2\r\n3.", QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 3.")},
        {"1\r\n2,\"a\r\nb", QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 2.")},
        {"1\r\n2,\"a\r\n", QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 2.")},
        {"1\r\n\"x\"\r\n2\r\n3\r\n", QStringLiteral("Zeile 2: „x“ ist keine Zahl.")},
        {"1\r\n2,1.x5\r\n3\r\n", QStringLiteral("Zeile 2: „1.x5“ ist keine Zahl.")},
        {"1\r\n2\r\n40000\r\n", QStringLiteral("Zeile 3: „40000“ ist keine ganze Zahl von -32768 bis 32767.")},
        {"1\r\n2\r\n13\r\n",
         QStringLiteral("Zeile 3: der Wert „13“ liegt außerhalb des zulässigen Bereichs von 1 bis 12.")},
        {"1\r\n2\r\n0\r\n",
         QStringLiteral("Zeile 3: der Wert „0“ liegt außerhalb des zulässigen Bereichs von 1 bis 12.")},
    };
    for (const Case& c : cases) {
        TextReader r(c.bytes);
        double a = 0, b = 0;
        std::int16_t k = 5;
        r.readDouble(a);
        r.readDouble(b);
        if (!r.failed()) {
            r.readInt16(k, 1, 12);
            if (!r.failed())
                EXPECT_EQ(k, 2) << c.bytes.constData();
            else
                EXPECT_EQ(k, 5) << c.bytes.constData();
        }
        EXPECT_TRUE(r.failed()) << c.bytes.constData();
        EXPECT_EQ(r.failureText(), c.text) << c.bytes.constData();
    }
    // The first failure is the one named.
    TextReader r(QByteArray("a,b\r\n"));
    double d = 0;
    r.readDouble(d);
    r.readDouble(d);
    EXPECT_EQ(r.failureText(), QStringLiteral("Zeile 1: „a“ ist keine Zahl."));
    // Limits of each read, and a cell that holds a flag where a number stands.
    TextReader l(QByteArray("0.5,-1,1E39,7,#TRUE#,\"2\",3.4\r\n"));
    float f = 9;
    Cell cell(1.0);
    EXPECT_TRUE(l.readDouble(d, 0, 1));
    EXPECT_EQ(d, 0.5);
    EXPECT_FALSE(l.readDouble(d, 0, 1));
    EXPECT_EQ(d, 0.5);
    EXPECT_FALSE(l.readSingle(f, 0, 1e6));
    EXPECT_EQ(f, 9);
    int i = 3;
    EXPECT_FALSE(l.readInt32(i, 0, 6));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(l.readAnyNumber(cell, -10, 10));
    EXPECT_TRUE(l.readAnyNumber(cell, 0, 10));
    EXPECT_EQ(cell.num(), 2.0);
    l.refuseLastField(QStringLiteral("x"));
    EXPECT_EQ(l.failureText(), QStringLiteral("Zeile 1: der Wert „-1“ liegt außerhalb des zulässigen Bereichs von 0 bis 1."));
    TextReader own(QByteArray("4\r\n"));
    own.readInt32(i);
    own.refuseLastField(QStringLiteral("kein Profil dieser Nummer"));
    EXPECT_EQ(own.failureText(), QStringLiteral("Zeile 1: „4“ – kein Profil dieser Nummer"));
}

TEST(TextReader, WholeNumbersRoundHalfToEven)
{
    TextReader r(QByteArray("2.5,3.5,-2.5\r\n"));
    std::int16_t a = 0, b = 0, c = 0;
    ASSERT_TRUE(r.readInt16(a) && r.readInt16(b) && r.readInt16(c));
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, -2);
}

TEST(TextWriter, WritesEveryFieldKindAndReadsItBack)
{
    TextWriter w;
    w.record({Field::int16(-5), Field::single(0.1f), Field::dbl(1234.5678), Field::text(QStringLiteral("Ä,\"x\"")),
              Field::boolean(true), Field::any(Cell())});
    w.record({Field::any(Cell(QStringLiteral("Stütze"))), Field::any(Cell(2.25)), Field::any(Cell(false)), Field::dbl(1e-5)});
    w.record({Field::text(QString::fromUtf8("\u20ac \u0416"))});

    EXPECT_EQ(w.bytes(), QByteArray("-5,0.1,1234.5678,\"\xC4,'x'\",#TRUE#,\r\n"
                                    "\"St\xFCtze\",2.25,#FALSE#,1E-05\r\n"
                                    "\"\x80 ?\"\r\n"));

    TextReader r(w.bytes());
    std::int16_t i = 0;
    float f = 0;
    double d = 0;
    QString s;
    bool b = false;
    Cell c1, c2, c3, c4;
    ASSERT_TRUE(r.readInt16(i) && r.readSingle(f) && r.readDouble(d) && r.readText(s) && r.readBool(b) && r.readAny(c1));
    EXPECT_EQ(i, -5);
    EXPECT_EQ(f, 0.1f);
    EXPECT_EQ(d, 1234.5678);
    EXPECT_EQ(s, QStringLiteral("Ä,'x'"));
    EXPECT_TRUE(b);
    EXPECT_TRUE(c1.isEmpty());
    ASSERT_TRUE(r.readAny(c2) && r.readAny(c3) && r.readAny(c4) && r.readDouble(d));
    EXPECT_EQ(c2.textValue(), QStringLiteral("Stütze"));
    EXPECT_EQ(c3.num(), 2.25);
    EXPECT_TRUE(c4.isBoolean());
    EXPECT_EQ(d, 1e-5);
}

// The C library's locale must not leak into files.
TEST(TextWriter, KeepsThePointUnderACommaLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not generated on this machine";
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5"); // the locale really uses a comma
    TextWriter w;
    w.record({Field::dbl(1.5), Field::single(2.25f), Field::any(Cell(0.125))});
    TextReader r(w.bytes());
    double a = 0, c = 0;
    float b = 0;
    const bool ok = r.readDouble(a) && r.readSingle(b) && r.readDouble(c);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(w.bytes(), QByteArray("1.5,2.25,0.125\r\n"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(c, 0.125);
}

namespace {

struct SaveFault {
    const char* label;
    platform::DiskFault fault;
};

class TextWriterOnAFailingDisk : public ::testing::TestWithParam<SaveFault> {};

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST_P(TextWriterOnAFailingDisk, FailedSaveKeepsThePreviousFile)
{
    const QString path = platform::test::testProgramFolder() + QStringLiteral("a.dat");
    TextWriter first;
    first.record({Field::int16(1)});
    ASSERT_TRUE(first.saveTo(path));

    platform::Context::instance().setDiskFault(GetParam().fault);
    TextWriter second;
    for (int i = 0; i < 2000; ++i)
        second.record({Field::int16(2), Field::text(QStringLiteral("neuer Datensatz"))});
    QString error;
    EXPECT_FALSE(second.saveTo(path, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kein Platz mehr frei"))) << error.toStdString();
    EXPECT_EQ(fileBytes(path), QByteArray("1\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Faults, TextWriterOnAFailingDisk,
    ::testing::Values(SaveFault{"FullHalfWay", {8000, false}}, SaveFault{"FlushFails", {-1, true}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TextWriter, AKilledSaveLeavesTheOldOrTheNewFileAndALaterSaveTidiesUp)
{
    const QString folder = platform::test::testProgramFolder();
    const QString path = folder + QStringLiteral("gross.dat");
    // Two large positions that differ in every record.
    TextWriter a;
    TextWriter b;
    for (int i = 0; i < 200000; ++i) {
        a.record({Field::int32(i), Field::text(QStringLiteral("Stab A"))});
        b.record({Field::int32(-i), Field::text(QStringLiteral("Stab B"))});
    }
    ASSERT_TRUE(a.saveTo(path));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (;;) {
            b.saveTo(path);
            a.saveTo(path);
        }
    }
    // Kill it while a temporary file is being written.
    const bool writing = platform::test::waitUntil(
        [&] { return !QDir(folder).entryList({QStringLiteral("gross.dat.*")}, QDir::Files | QDir::Hidden).isEmpty(); },
        "a temporary file beside the saved one");
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(writing);

    const QByteArray now = fileBytes(path);
    EXPECT_TRUE(now == a.bytes() || now == b.bytes()) << "a mixed file of " << now.size() << " bytes";

    // Whatever the kill left beside the file goes with the next save.
    ASSERT_TRUE(a.saveTo(path));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("gross.dat")});
}

TEST(Windows1252, MapsTheHighRangeBothWays)
{
    EXPECT_EQ(platform::toWindows1252(QString::fromUtf8("\u20ac")), QByteArray("\x80"));
    EXPECT_EQ(platform::toWindows1252(QString::fromUtf8("\u201e\u201c")), QByteArray("\x84\x93"));
    EXPECT_EQ(platform::toWindows1252(QString::fromUtf8("ß\U0001F600")), QByteArray("\xDF?"));
    EXPECT_EQ(platform::fromWindows1252(QByteArray("\x80\x9F\xE4")), QString::fromUtf8("\u20ac\u0178ä"));
}

TEST(TextWriter, AZeroIsWrittenWithoutItsSignSoItReadsBackTheSame)
{
    TextWriter w;
    w.record({Field::dbl(-0.0), Field::single(-0.0f), Field::dbl(-1.5)});
    EXPECT_EQ(w.bytes(), QByteArray("0,0,-1.5\r\n"));
}

// Field texts as the readers take them: what each read accepts, to the
// bit, and what it refuses. A comma always ends a field, so "1,5" is two
// numbers; a number takes a sign in front and an "E" exponent, no "D" one;
// blanks in front of a field are skipped, but no writer puts a tab, the
// no-break space (0xA0) or a blank behind a number, so a field with them is
// refused.
TEST(TextReader, FieldTextsAcceptedAndRefused)
{
    enum Read { Double, Single, Int16, Int32, Bool };
    struct Case {
        QByteArray field;
        Read read;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", Double, true, 1.5},
        {" \t2.25 ", Double, false, 0},
        {" 2.25", Double, true, 2.25},
        {"   -2.5E1", Double, true, -25.0},
        {"2.25 ", Double, false, 0},
        {"\t2.25", Double, false, 0},
        {"\xA0" "3\xA0", Double, false, 0},
        {"\x0B" "3.5\x0C\t", Double, false, 0},
        {"123.\t", Double, false, 0},
        {" ", Double, true, 0},
        {"+4", Double, true, 4.0},
        {"+.5", Double, true, 0.5},
        {"+", Double, false, 0},
        {"-.5", Double, true, -0.5},
        {"5.", Double, true, 5.0},
        {"1E3", Double, true, 1000.0},
        {"1e-5", Double, true, 1e-5},
        {"1E-5", Double, true, 1e-5},
        {"2D2", Double, false, 0},
        {"2d-1", Double, false, 0},
        {"3D0", Double, false, 0},
        {"123D5", Double, false, 0},
        {"\"0D5\"", Double, false, 0},
        {"1E", Double, false, 0},
        {"1E+", Double, false, 0},
        {"E5", Double, false, 0},
        {".", Double, false, 0},
        {"1.2.3", Double, false, 0},
        {"1E+2", Double, true, 100.0},
        {"0.1", Double, true, 0.1},
        {"", Double, true, 0.0},
        {"#TRUE#", Double, true, -1.0},
        {"#FALSE#", Double, true, 0.0},
        {"\"7.5\"", Double, true, 7.5},
        {"\"0.000000000000000000000000000000000000000000000000000000000000000000001\"", Double, true, 1e-69},
        {"abc", Double, false, 0},
        {"1.5x", Double, false, 0},
        {"1 2", Double, false, 0},
        {"--1", Double, false, 0},
        {"+-1", Double, false, 0},
        {"-", Double, false, 0},
        {"1e", Double, false, 0},
        {"0x10", Double, false, 0},
        {"inf", Double, false, 0},
        {"nan", Double, false, 0},
        {"1E999", Double, false, 0},
        {"#true#", Double, false, 0},
        {"1.5\x80", Double, false, 0},
        {"\"0.00000000000000000000000000000000000000000000000000000000000000000001\x80\"", Double, false, 0},
        {"3.4028234663852886E38", Single, true, 3.4028234663852886e38},
        {"3.5E38", Single, false, 0},
        {"0.1", Single, true, double(0.1f)},
        {"32767", Int16, true, 32767},
        {"-32768", Int16, true, -32768},
        {"32768", Int16, false, 0},
        {"2147483647", Int32, true, 2147483647.0},
        {"2147483648", Int32, false, 0},
        {"-2147483648.4", Int32, true, -2147483648.0},
        {"", Bool, true, 0},
        {"0", Bool, true, 0},
        {"2", Bool, false, 0},
        {"-1", Bool, true, 1},
        {"1", Bool, true, 1},
        {"#TRUE#", Bool, true, 1},
        {"x", Bool, false, 0},
    };
    for (const Case& c : cases) {
        TextReader r(c.field + ",9\r\n");
        double got = 42;
        bool ok = false;
        switch (c.read) {
        case Double: ok = r.readDouble(got); break;
        case Single: {
            float f = 42;
            ok = r.readSingle(f);
            got = f;
            break;
        }
        case Int16: {
            std::int16_t i = 42;
            ok = r.readInt16(i);
            got = i;
            break;
        }
        case Int32: {
            int i = 42;
            ok = r.readInt32(i);
            got = i;
            break;
        }
        case Bool: {
            bool b = false;
            ok = r.readBool(b);
            got = b ? 1 : 0;
            break;
        }
        }
        EXPECT_EQ(ok, c.ok) << c.field.constData();
        if (c.ok) {
            EXPECT_EQ(got, c.value) << c.field.constData();
        } else if (c.read != Bool) {
            EXPECT_EQ(got, 42) << c.field.constData(); // the target stays as it was
        }
        // The next field is read whatever this one was.
        double next = 0;
        EXPECT_TRUE(r.readDouble(next) && next == 9.0) << c.field.constData();
    }
    // A sign stays on a zero.
    TextReader z(QByteArray("-0\r\n"));
    double d = 1;
    ASSERT_TRUE(z.readDouble(d));
    EXPECT_TRUE(d == 0.0 && std::signbit(d));
}

// What a cell read makes of a field: a whole number in 16 bits, a longer
// whole number, a number with a point or exponent, a quoted or unconvertible
// text, a flag, nothing.
TEST(TextReader, FieldTextsAsCells)
{
    using K = Cell::Kind;
    struct Case {
        QByteArray field;
        K kind;
        double num;
        QString text;
    } cases[] = {
        {"12", K::Integer, 12, {}},
        {"-32768", K::Integer, -32768, {}},
        {"40000", K::Long, 40000, {}},
        {"3000000000", K::Double, 3e9, {}},
        {"1.0", K::Double, 1.0, {}},
        {"1E2", K::Double, 100, {}},
        {"\"12\"", K::Text, 0, QStringLiteral("12")},
        {"#FALSE#", K::Boolean, 0, {}},
        {"", K::Empty, 0, {}},
    };
    for (const Case& c : cases) {
        TextReader r(c.field + "\r\n");
        Cell cell;
        ASSERT_TRUE(r.readAny(cell)) << c.field.constData();
        EXPECT_EQ(cell.kind(), c.kind) << c.field.constData();
        if (c.kind == K::Text) {
            EXPECT_EQ(cell.textValue(), c.text) << c.field.constData();
        } else {
            EXPECT_EQ(cell.num(), c.num) << c.field.constData();
        }
    }
    // As a number: a quoted number converts, a text refuses.
    TextReader r(QByteArray("\"2.5\",\"x\"\r\n"));
    Cell a, b(1.0);
    EXPECT_TRUE(r.readAnyNumber(a));
    EXPECT_EQ(a.kind(), K::Double);
    EXPECT_EQ(a.num(), 2.5);
    EXPECT_FALSE(r.readAnyNumber(b));
    EXPECT_EQ(b.num(), 1.0);
}

// What a reader asks after a field to tell a file's structure: whether the
// field ended its line, and whether a text ran on past its closing quote
// (which refuses it).
TEST(TextReader, TellsWhereTheFieldReadLastEnded)
{
    const struct {
        const char* bytes;
        bool endedLine;
        bool ranOn;
    } cases[] = {
        {"1.5\r\n", true, false},
        {"1.5\n", true, false},
        {"1.5,2\r\n", false, false},
        {"1.5,\r\n", false, false},
        {"\"a, b\"\r\n", true, false},
        {"\"a\"  \r\n", true, true},
        {"\"a\",\"b\"\r\n", false, false},
        {"\"\"\"b, c\"\r\n", false, true}, // two quoted lines merged
        {"\"a\"x\r\n", true, true},
        {"1.5\r", true, false},
        {"1.5\r2\r\n", true, false},
    };
    for (const auto& c : cases) {
        TextReader r{QByteArray(c.bytes)};
        Cell v;
        EXPECT_EQ(r.readAny(v), !c.ranOn) << c.bytes;
        EXPECT_EQ(r.lastFieldEndedItsLine(), c.endedLine) << c.bytes;
        EXPECT_EQ(r.lastTextRanOn(), c.ranOn) << c.bytes;
    }
}

// The line of a place is counted on from the place asked for before, in
// either direction: the lines named stay those of the file as it reads on
// and when a failure names a field that began lines earlier.
TEST(TextReader, NamesTheLinesOfAPlaceAsTheReadGoesOnAndBack)
{
    QByteArray bytes;
    for (int i = 0; i < 2000; ++i)
        bytes += "1\r\n";
    bytes += "\"a\r\nb\r\nc\"x\r\n";
    TextReader r(bytes);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(r.currentLine(), i + 1);
        int v = 0;
        ASSERT_TRUE(r.readInt32(v));
    }
    EXPECT_EQ(r.lastFieldLine(), 2000);
    EXPECT_EQ(r.currentLine(), 2001);
    // A text of three lines that runs on past its quote: named at its first.
    QString t;
    EXPECT_FALSE(r.readText(t));
    EXPECT_EQ(r.currentLine(), 2004);
    EXPECT_EQ(r.failureLine(), 2001);
    EXPECT_TRUE(r.failureText().startsWith(QStringLiteral("Zeile 2001: "))) << r.failureText().toStdString();
    EXPECT_EQ(r.lastFieldLine(), 2001);
}

// A field is a number, a text in quotes, a check box's word or empty: any
// other byte where one of them stands refuses the file with its line,
// whatever the field is read as.
TEST(TextReader, AFieldThatIsNoneOfItsKindsIsRefusedWithItsLine)
{
    struct Case {
        const char* what;
        QByteArray line2; // the second of three lines "1", line2, "3"
        QString reason;   // after "Zeile 2: "; empty where the line reads
    } cases[] = {
        {"a quote replaced by a letter", "\"Halle\",p12a\",\"\"", QStringLiteral("„p12a\"“ ist keine Zahl.")},
        {"a byte behind the closing quote", "\"\"+", QStringLiteral("hinter dem Text „“ folgen weitere Zeichen statt eines Kommas oder des Zeilenendes.")},
        {"a blank behind the closing quote", "\"ab\" ,\"c\"", QStringLiteral("hinter dem Text „ab“ folgen weitere Zeichen statt eines Kommas oder des Zeilenendes.")},
        {"a tab behind a number", "123.\t,\"c\"", QStringLiteral("„123.\t“ ist keine Zahl.")},
        {"a blank behind a number", "12 ,\"c\"", QStringLiteral("„12 “ ist keine Zahl.")},
        {"a tab in front of a number", "\t12,\"c\"", QStringLiteral("„\t12“ ist keine Zahl.")},
        {"well-formed, a blank in front of a number", " 12,\"c\"", QString()},
        {"well-formed, a blank for a number", " ,\"c\"", QString()},
        {"well-formed, a blank in front of a text", "1, \"c\"", QString()},
        {"a misspelt check box word", "#FAL1E#,\"c\"", QStringLiteral("„#FAL1E#“ ist keine Zahl.")},
        {"well-formed", "-2.5E+3,\"a,b\"", QString()},
        {"well-formed, empty fields", ",", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextReader r(QByteArray("1\r\n") + c.line2 + "\r\n3\r\n");
        Cell a, b, d;
        const bool read = r.readAny(a) && r.readAny(b) && r.readAny(d) && r.readAny(d);
        EXPECT_EQ(read, c.reason.isEmpty());
        EXPECT_EQ(r.failureText(), c.reason.isEmpty() ? QString() : QStringLiteral("Zeile 2: ") + c.reason);
        // The same refusal when the fields are read as texts.
        TextReader t(QByteArray("1\r\n") + c.line2 + "\r\n3\r\n");
        QString s1, s2, s3;
        EXPECT_EQ(t.readText(s1) && t.readText(s1) && t.readText(s2) && t.readText(s3), c.reason.isEmpty());
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(t.failureLine(), 2);
        }
    }
    // A text and a line end as the writer writes them read back whole.
    TextWriter w;
    w.record({Field::text(QStringLiteral("Halle Süd")), Field::dbl(12.5), Field::boolean(false), Field::any(Cell())});
    TextReader r(w.bytes());
    QString s;
    double v = 0;
    bool on = true;
    Cell e(1.0);
    ASSERT_TRUE(r.readText(s) && r.readDouble(v) && r.readBool(on) && r.readAny(e));
    EXPECT_EQ(s, QStringLiteral("Halle Süd"));
    EXPECT_EQ(v, 12.5);
    EXPECT_FALSE(on);
    EXPECT_TRUE(e.isEmpty());
}

// A check box holds #TRUE#, #FALSE#, or the -1 and 0 of the files that
// write it as a number (1 stands for a ticked box too, an empty field for a
// clear one); any other value is no state of a box.
// A line ends in CR LF, LF or a lone CR, and a file may mix them: read by
// fields or by lines, each such file reads as the one of CR LF lines, and
// the lines named are counted alike.
TEST(TextReader, ALineEndsInCrLfLfOrALoneCrMixedAsTheyCome)
{
    const QByteArray crLf = "1\r\n\"a\",2.5\r\n\r\n3\r\n";
    const QList<QByteArray> lines = {"1", "\"a\",2.5", "", "3"};
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"CR LF", crLf},
        {"LF", "1\n\"a\",2.5\n\n3\n"},
        {"a lone CR", "1\r\"a\",2.5\r\r3\r"},
        {"CR LF and LF", "1\r\n\"a\",2.5\n\r\n3\n"},
        {"LF and CR LF", "1\n\"a\",2.5\r\n\n3\r\n"},
        {"all three", "1\r\"a\",2.5\n\r\n3\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextReader fields(c.bytes);
        int one = 0, three = 0;
        QString a;
        double d = 0;
        Cell empty(7.0);
        ASSERT_TRUE(fields.readInt32(one) && fields.readText(a) && fields.readDouble(d) && fields.readAny(empty))
            << fields.failureText().toStdString();
        EXPECT_EQ(fields.currentLine(), 4);
        ASSERT_TRUE(fields.readInt32(three)) << fields.failureText().toStdString();
        EXPECT_TRUE(fields.atEnd());
        EXPECT_EQ(one, 1);
        EXPECT_EQ(a, QStringLiteral("a"));
        EXPECT_EQ(d, 2.5);
        EXPECT_TRUE(empty.isEmpty());
        EXPECT_EQ(three, 3);
        fields.refuseLinesAfterTheLast();
        EXPECT_FALSE(fields.failed());

        TextReader byLines(c.bytes);
        for (const QByteArray& line : lines) {
            QString t;
            ASSERT_TRUE(byLines.readLine(t)) << byLines.failureText().toStdString();
            EXPECT_EQ(t, QString::fromLatin1(line));
        }
        EXPECT_TRUE(byLines.atEnd());
        // A refusal names the line as the file's lines are counted.
        TextReader named(c.bytes + "x\r\n");
        while (named.readAny(empty)) {
        }
        EXPECT_EQ(named.failureText().toStdString(), "Zeile 5: „x“ ist keine Zahl.");
    }
}

// A text is what stands between its quotes: a tab, a DEL, a NUL or any
// other control byte, and a line end of any kind, are written as they
// stand and read back the same. A double quote is written as a single one,
// so that the text ends at its closing quote.
TEST(TextWriter, ATextIsWrittenAndReadBackAsItStands)
{
    const struct {
        const char* what;
        QString text;
        QByteArray written;
        QString read; // as it reads back, when not the text itself
    } cases[] = {
        {"a tab and a DEL", QStringLiteral("S\t235\u007F"), "\"S\t235\x7f\"", {}},
        {"a NUL and other control bytes", QStringLiteral("a") + QChar(0) + QStringLiteral("b\x01\x1f"),
         QByteArray("\"a\0b\x01\x1f\"", 7), {}},
        {"CR LF", QStringLiteral("Halle\r\nSüd"), "\"Halle\r\nS\xfc" "d\"", {}},
        {"LF", QStringLiteral("Halle\nSüd"), "\"Halle\nS\xfc" "d\"", {}},
        {"CR", QStringLiteral("Halle\rSüd"), "\"Halle\rS\xfc" "d\"", {}},
        {"two CR LF at the end", QStringLiteral("Halle\r\n\r\n"), "\"Halle\r\n\r\n\"", {}},
        {"a double quote", QStringLiteral("12\" Rohr"), "\"12' Rohr\"", QStringLiteral("12' Rohr")},
        {"U+2028, no character of the file's code page", QStringLiteral("Halle\u2028Süd"), "\"Halle?S\xfc" "d\"",
         QStringLiteral("Halle?Süd")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextWriter w;
        w.record({Field::text(c.text), Field::int16(7)});
        EXPECT_EQ(w.bytes(), c.written + ",7\r\n");
        EXPECT_EQ(TextWriter::fieldText(Cell(c.text)), c.written);
        TextReader r(w.bytes());
        QString t;
        std::int16_t n = 0;
        EXPECT_TRUE(r.readText(t) && r.readInt16(n)) << r.failureText().toStdString();
        EXPECT_EQ(t, c.read.isNull() ? c.text : c.read);
        EXPECT_EQ(n, 7);
        EXPECT_TRUE(r.atEnd());
    }
    // A file another writer saved with a DEL in a text reads as it stands.
    TextReader r(QByteArray("1\r\n\"S\x7f" "235\",2\r\n"));
    QString t;
    int one = 0, two = 0;
    ASSERT_TRUE(r.readInt32(one) && r.readText(t) && r.readInt32(two)) << r.failureText().toStdString();
    EXPECT_EQ(t, QStringLiteral("S\u007F235"));
}

TEST(TextReader, ACheckBoxTakesItsWordsAndItsNumbersOnly)
{
    struct Case {
        QByteArray field;
        bool taken;
        bool on;
    } cases[] = {{"#TRUE#", true, true}, {"#FALSE#", true, false}, {"-1", true, true}, {"0", true, false},
                 {"1", true, true},      {"2", false, false},      {"12345", false, false}, {"65536", false, false},
                 {"-32768", false, false}, {"1e308", false, false}, {"0.5", false, false}, {"", true, false},
                 {"\"#TRUE#\"", false, false}, {"x", false, false}};
    for (const Case& c : cases) {
        TextReader r(QByteArray("1\r\n") + c.field + "\r\n");
        double first = 0;
        ASSERT_TRUE(r.readDouble(first));
        bool on = !c.on; // what the target held
        const bool before = on;
        EXPECT_EQ(r.readBool(on), c.taken) << c.field.constData();
        EXPECT_EQ(on, c.taken ? c.on : before) << c.field.constData();
        if (!c.taken) {
            EXPECT_TRUE(r.failureText().startsWith(QStringLiteral("Zeile 2: „") + QString::fromLatin1(c.field).remove(QLatin1Char('"')) + QStringLiteral("“ ist ")))
                << r.failureText().toStdString();
        }
    }
    TextReader r(QByteArray("12345\r\n"));
    bool on = false;
    EXPECT_FALSE(r.readBool(on));
    EXPECT_EQ(r.failureText(), QStringLiteral("Zeile 1: „12345“ ist kein Wahrheitswert."));
}
