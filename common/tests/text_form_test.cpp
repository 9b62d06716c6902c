#include "common/core/text_form.h"
#include "platform/core/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "platform/testing/test_environment.h"

#include <clocale>
#include <cstdio>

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

// The hand-written file holds a quoted comma, a quoted CR LF, an empty line,
// a record spread over two lines, leading blanks, ".5", exponents and the euro
// sign as byte 0x80.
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
    EXPECT_EQ(s, QStringLiteral("line one\r\nline two"));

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

TEST(TextWriter, FailedSaveKeepsThePreviousFile)
{
    const QString folder = platform::test::testProgramFolder() + QStringLiteral("ro");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/a.dat");
    TextWriter first;
    first.record({Field::int16(1)});
    ASSERT_TRUE(first.saveTo(path));

    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    TextWriter second;
    second.record({Field::int16(2)});
    QString error;
    const bool saved = second.saveTo(path, &error);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (saved)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(error.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1\r\n"));
}

TEST(Windows1252, MapsTheHighRangeBothWays)
{
    EXPECT_EQ(platform::toWindows1252(QString::fromUtf8("\u20ac")), QByteArray("\x80"));
    EXPECT_EQ(platform::toWindows1252(QString::fromUtf8("\u201e\u201c")), QByteArray("\x84\x93"));
    EXPECT_EQ(platform::toWindows1252(QString::fromUtf8("ß\U0001F600")), QByteArray("\xDF?"));
    EXPECT_EQ(platform::fromWindows1252(QByteArray("\x80\x9F\xE4")), QString::fromUtf8("\u20ac\u0178ä"));
}
