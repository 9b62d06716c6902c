#include "families/timber/core/board_table.h"

#include "common/testing/damaged_copies.h"
#include "common/testing/not_a_file.h"
#include "platform/core/context.h"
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

// A count larger than the content: the complete boards load, the fields
// that find no line have no value, and saving writes them as empty lines.
TEST(BoardTableFile, ACountBeyondTheLinesLeavesTheMissingFieldsWithoutValue)
{
    using R = SheathingMaterialRecord;
    BoardTable t;
    QString problem;
    ASSERT_TRUE(readBoardTableBytes(fileOf(3, 1), t, &problem)) << problem.toStdString();
    ASSERT_EQ(t.BoardCount, 3);
    EXPECT_EQ(t.at(1).name(), QStringLiteral("Platte 1"));
    EXPECT_DOUBLE_EQ(t.at(1)[R::BoardKmodNkl2VeryShort].num(), 0.9);
    for (int board : {2, 3})
        for (int f = 1; f <= BoardFields; ++f)
            EXPECT_TRUE(t.at(board)[f].isEmpty()) << board << " " << f;
    QByteArray written = fileOf(3, 1);
    for (int i = 0; i < 60; ++i)
        written += "\r\n";
    EXPECT_EQ(boardTableBytes(t), written);

    // Board 2 ends after its G,mean (line 40): what stands is read.
    const QByteArray good = fileOf(2, 2);
    const QByteArray cut = good.left(good.indexOf("1080\r\n", good.indexOf("Platte 2")) + 6);
    ASSERT_EQ(cut.count('\n'), 40);
    BoardTable part;
    ASSERT_TRUE(readBoardTableBytes(cut, part));
    ASSERT_EQ(part.BoardCount, 2);
    EXPECT_EQ(part.at(2).name(), QStringLiteral("Platte 2"));
    EXPECT_DOUBLE_EQ(part.at(2)[R::BoardGmean].num(), 1080);
    EXPECT_TRUE(part.at(2)[R::BoardRhoK].isEmpty());
    EXPECT_TRUE(part.at(2)[R::BoardKmodNkl2VeryShort].isEmpty());

    // The user keeps the table by hand too: a last value without its line
    // end is read as it stands, "1080" as 1080 and "10" as 10, with CR LF
    // lines and with lone CRs.
    for (const QByteArray& lineEnd : {QByteArray("\r\n"), QByteArray("\r")}) {
        for (const auto& [last, gmean] : {std::pair{"1080", 1080.0}, std::pair{"10", 10.0}}) {
            QByteArray inside = cut.left(cut.size() - 2);
            inside = inside.left(inside.lastIndexOf('\n') + 1);
            if (lineEnd == "\r")
                inside.replace("\r\n", "\r");
            inside += last;
            BoardTable open;
            QString problem;
            ASSERT_TRUE(readBoardTableBytes(inside, open, &problem)) << problem.toStdString();
            ASSERT_EQ(open.BoardCount, 2);
            EXPECT_DOUBLE_EQ(open.at(2)[R::BoardEmean].num(), 3500);
            EXPECT_DOUBLE_EQ(open.at(2)[R::BoardGmean].num(), gmean) << last;
            EXPECT_TRUE(open.at(2)[R::BoardRhoK].isEmpty());
        }
    }
}

TEST(BoardTableFile, DamagedFilesLeaveTheTableAsItWas)
{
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

// A count below 1 reads no board and saves back as it stands; lines behind
// it, or a count beyond 16 bits, are refused.
TEST(BoardTableFile, ACountBelowOneReadsNoBoard)
{
    for (const QByteArray count : {"-1", "-2", "-32768"}) {
        BoardTable t;
        QString problem;
        const QByteArray bytes = count + "\r\n";
        ASSERT_TRUE(readBoardTableBytes(bytes, t, &problem)) << count.constData() << problem.toStdString();
        EXPECT_EQ(t.BoardCount, count.toInt());
        EXPECT_TRUE(t.boards.empty());
        EXPECT_FALSE(t.contains(1));
        EXPECT_FALSE(userBoardValues(t, 1).has_value());
        EXPECT_EQ(boardTableBytes(t), bytes);
    }
    for (const QByteArray& bytes : {QByteArray("-32769\r\n"), withLine(fileOf(1, 1), 1, "-1")}) {
        BoardTable t;
        EXPECT_FALSE(readBoardTableBytes(bytes, t)) << bytes.left(8).constData();
        EXPECT_EQ(t.BoardCount, 0);
    }
}

// The separator texts in the fields are converted with, restored after.
struct CommaSetting {
    QChar before = platform::Context::instance().decimalSeparator();
    CommaSetting() { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }
    ~CommaSetting() { platform::Context::instance().setDecimalSeparator(before); }
};

// A word without quotes where the calculation reads a number is what a
// damaged byte leaves: the file is refused naming the line.
TEST(BoardTableFile, DamageAndValuesALaterStepWouldTakeWronglyAreRefusedWithTheirLine)
{
    const QByteArray good = fileOf(2, 2);
    struct Case {
        int line;
        QByteArray value;
        QString reason;
    } cases[] = {
        {8, "abc", QStringLiteral("ist keine Zahl.")}, // rule
        {3, "abc", QStringLiteral("ist keine Zahl.")},
        {10, "abc", QStringLiteral("ist keine Zahl.")}, // G,mean
        {41, "6.8x", QStringLiteral("ist keine Zahl.")},
        {12, "abc", QStringLiteral("ist keine Zahl.")}, // unit weight, which the wall weighs with
    };
    const CommaSetting comma;
    for (const Case& c : cases) {
        BoardTable t;
        QString problem;
        EXPECT_FALSE(readBoardTableBytes(withLine(good, c.line, c.value), t, &problem)) << c.line;
        EXPECT_EQ(t.BoardCount, 0);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
        EXPECT_TRUE(problem.endsWith(c.reason)) << problem.toStdString();
    }
}

// A quoted text that converts to no number where the calculation reads one
// is kept and saved back as it stood, in both programs' readings; the
// calculation takes it as 0, as a line left empty, so only that board's
// value goes: fv,k 0 gives fv,d = k,mod x 0 / 1,3 = 0, a k,mod of 0 gives
// the board's and the connection's k,mod 0 (root of 1,1 x 0), the rule acts
// as the fixed fh,1,k (12,5 here), t,req asks for no thickness.
TEST(BoardTableFile, TextsThatConvertToNoNumberAreKeptAndTakenAsZero)
{
    using R = SheathingMaterialRecord;
    const QByteArray good = withLine(fileOf(2, 2), 21, "12.5");
    const CommaSetting comma;
    struct Case {
        int line;
        QByteArray value;
        QString text;
    } cases[] = {
        {3, "\"ca. 6\"", QStringLiteral("ca. 6")},    // fv,k
        {4, "\"abc\"", QStringLiteral("abc")},        // fc,k
        {6, "\"\"", QString()},                       // fm,k
        {7, "\"abc\"", QStringLiteral("abc")},        // t,req
        {8, "\"abc\"", QStringLiteral("abc")},        // rule
        {10, "\"G\"", QStringLiteral("G")},           // G,mean
        {11, "\"6.8\"", QStringLiteral("6.8")},       // rho,k: a point is no decimal mark under the comma
        {12, "\"ca. 6\"", QStringLiteral("ca. 6")},   // unit weight
        {21, "\"fest\"", QStringLiteral("fest")},     // fixed fh,1,k
        {23, "\"k\"", QStringLiteral("k")},           // k,mod NKL 2 very short
    };
    for (BoardUnitWeightUse use : {BoardUnitWeightUse::Calculated, BoardUnitWeightUse::CarriedOnly})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.line << " " << int(use));
            const QByteArray bytes = withLine(good, c.line, c.value);
            BoardTable t;
            QString problem;
            ASSERT_TRUE(readBoardTableBytes(bytes, t, &problem, use)) << problem.toStdString();
            ASSERT_EQ(t.BoardCount, 2);
            const common::Cell& cell = t.at(1)[c.line - 1];
            EXPECT_TRUE(cell.isText());
            EXPECT_EQ(cell.textValue(), c.text);
            EXPECT_EQ(boardTableBytes(t), bytes);
            EXPECT_DOUBLE_EQ(cell.num(), 0.0);
            // Board 2 keeps its own values.
            EXPECT_DOUBLE_EQ(userBoardValues(t, 2)->Fvk, 6.8);
            EXPECT_DOUBLE_EQ(userBoardValues(t, 2)->UnitWeight, 5.5);
        }

    BoardTable t;
    QByteArray bytes = good;
    for (const Case& c : cases)
        if (c.line != 21)
            bytes = withLine(bytes, c.line, c.value);
    ASSERT_TRUE(readBoardTableBytes(bytes, t));
    const std::optional<UserBoardValues> v = userBoardValues(t, 1);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Fvk, 0.0);
    EXPECT_EQ(v->Fck, 0.0);
    EXPECT_EQ(v->Fmk, 0.0);
    EXPECT_EQ(v->GMean, 0.0);
    EXPECT_EQ(v->Density, 0.0);
    EXPECT_EQ(v->UnitWeight, 0.0);
    EXPECT_EQ(v->Kmod[1][4], 0.0f);
    EXPECT_FLOAT_EQ(v->Kmod[0][4], 1.1f);
    const std::optional<BoardRow> row = userBoardRow(t, 1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->EmbedmentRule, 5);
    EXPECT_EQ(row->RequiredThicknessFactor, 0.0);
    EXPECT_DOUBLE_EQ(row->FixedEmbedmentStrength, 12.5);

    MaterialInput in;
    in.LoadDurationClass = 5;
    in.layers[0].Material = 13;
    in.layers[0].ServiceClass = 2;
    in.layers[0].Board = v;
    MaterialValues m;
    m.KmodSheathing[0] = 0.7f;
    m.KmodConnection[0] = 0.8f;
    CalcKmod1(in, m);
    EXPECT_EQ(m.KmodSheathing[0], 0.0f);
    EXPECT_EQ(m.KmodConnection[0], 0.0f);
}

// A k,mod beyond the range of a single is read and kept as it stands; the
// calculation takes it as no factor: the board's k,mod is 0, and so is the
// connection's (root of 1,1 x 0), while the other k,mod values hold.
TEST(BoardTableFile, AKmodBeyondASingleIsKeptAndActsAsNone)
{
    using R = SheathingMaterialRecord;
    const QByteArray good = fileOf(2, 2);
    for (const QByteArray& value : {QByteArray("1E+39"), QByteArray("-1E+39"), QByteArray("\"1e39\"")}) {
        const QByteArray bytes = withLine(good, 23, value); // board 1, NKL 2 very short
        BoardTable t;
        QString problem;
        ASSERT_TRUE(readBoardTableBytes(bytes, t, &problem)) << value.constData() << " " << problem.toStdString();
        EXPECT_EQ(boardTableBytes(t), bytes) << value.constData();
        const std::optional<UserBoardValues> v = userBoardValues(t, 1);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->Kmod[1][4], 0.0f) << value.constData();
        EXPECT_FLOAT_EQ(v->Kmod[1][3], 0.7f);
        EXPECT_FLOAT_EQ(v->Kmod[0][4], 1.1f);

        MaterialInput in;
        in.LoadDurationClass = 5;
        in.layers[0].Material = 13;
        in.layers[0].ServiceClass = 2;
        in.layers[0].Board = v;
        MaterialValues m;
        m.KmodSheathing[0] = 0.7f;
        m.KmodConnection[0] = 0.8f;
        CalcKmod1(in, m);
        EXPECT_FLOAT_EQ(m.KmodRib, 1.1f);
        EXPECT_EQ(m.KmodSheathing[0], 0.0f) << value.constData();
        EXPECT_EQ(m.KmodConnection[0], 0.0f) << value.constData();
        // Service class 1 of the same board: 1,1 and root of 1,1 x 1,1.
        in.layers[0].ServiceClass = 1;
        CalcKmod1(in, m);
        EXPECT_FLOAT_EQ(m.KmodSheathing[0], 1.1f);
        EXPECT_NEAR(m.KmodConnection[0], 1.1, 1e-6);
    }
    // The largest single itself is a k,mod all the same.
    BoardTable t;
    ASSERT_TRUE(readBoardTableBytes(withLine(good, 13, "3.4028234e38"), t));
    EXPECT_FLOAT_EQ(userBoardValues(t, 1)->Kmod[0][0], 3.4028234e38f);
    EXPECT_DOUBLE_EQ(t.at(1)[R::BoardKmodNkl1Permanent].num(), 3.4028234e38);
}

// A count quoted by hand is the number it holds; saving writes it plain.
TEST(BoardTableFile, AQuotedCountHoldsItsNumber)
{
    QByteArray bytes = fileOf(2, 2);
    bytes.replace(0, 1, "\"2\"");
    BoardTable t;
    QString problem;
    ASSERT_TRUE(readBoardTableBytes(bytes, t, &problem)) << problem.toStdString();
    ASSERT_EQ(t.BoardCount, 2);
    EXPECT_EQ(t.at(2).name(), QStringLiteral("Platte 2"));
    EXPECT_EQ(boardTableBytes(t), fileOf(2, 2));
    // A quoted text that is no number, or one beyond 16 bits, is refused as
    // the plain one.
    for (const QByteArray& count : {QByteArray("\"zwei\""), QByteArray("\"40000\"")}) {
        QByteArray damaged = fileOf(2, 2);
        damaged.replace(0, 1, count);
        BoardTable kept;
        EXPECT_FALSE(readBoardTableBytes(damaged, kept)) << count.constData();
        EXPECT_EQ(kept.BoardCount, 0);
    }
}

// A count with a fraction is its whole number, half to even (1.5 and 2.5 are
// 2), quoted or not; saving writes it plain. One that rounds beyond 16 bits
// is refused.
TEST(BoardTableFile, ACountWithAFractionReadsAsItsWholeNumber)
{
    for (const QByteArray count : {"2.5", "1.5", "2.4", "1.6", "2.0", "\"2.5\""}) {
        QByteArray bytes = fileOf(2, 2);
        bytes.replace(0, 1, count);
        BoardTable t;
        QString problem;
        ASSERT_TRUE(readBoardTableBytes(bytes, t, &problem)) << count.constData() << " " << problem.toStdString();
        EXPECT_EQ(t.BoardCount, 2) << count.constData();
        EXPECT_EQ(t.at(2).name(), QStringLiteral("Platte 2")) << count.constData();
        EXPECT_EQ(boardTableBytes(t), fileOf(2, 2)) << count.constData();
    }
    for (const QByteArray count : {"32767.5", "-32768.6"}) {
        BoardTable t;
        EXPECT_FALSE(readBoardTableBytes(count + "\r\n", t)) << count.constData();
        EXPECT_EQ(t.BoardCount, 0);
    }
}

// A text or a truth word where the calculation reads a number is taken as
// the number it converts to, and saved back as it stood.
TEST(BoardTableFile, TextsThatConvertToANumberAreKeptAsTheyStand)
{
    const QByteArray good = fileOf(2, 2);
    const CommaSetting comma;
    struct Case {
        int line;
        QByteArray value;
        double read;
    } cases[] = {
        {7, "\"7\"", 7},        // t,req
        {3, "\"6,8\"", 6.8},    // fv,k
        {8, "\"3\"", 3},        // rule
        {8, "\"2,5\"", 2.5},
        {8, "#TRUE#", -1},      // rule: acts as the fixed value
        {33, "#TRUE#", -1},     // fv,k of board 2
        {13, "#FALSE#", 0},     // kmod
        {41, "\" 550 \"", 550}, // rho,k of board 2
        {51, "\"0,9\"", 0.9},   // kmod, very short, of board 2
    };
    for (const Case& c : cases) {
        const QByteArray bytes = withLine(good, c.line, c.value);
        BoardTable t;
        QString problem;
        ASSERT_TRUE(readBoardTableBytes(bytes, t, &problem)) << c.line << " " << problem.toStdString();
        const int board = c.line <= 31 ? 1 : 2;
        const common::Cell& cell = t.at(board)[c.line - 1 - 30 * (board - 1)];
        EXPECT_FALSE(cell.isNumber()) << c.line;
        EXPECT_DOUBLE_EQ(cell.num(), c.read) << c.line;
        EXPECT_EQ(boardTableBytes(t), bytes) << c.line;
    }

    // The calculation takes them so: a quoted t,req of 7 with a 3 mm nail
    // asks for 7 x 3 = 21 mm of board, and 15 mm give 15 / 21 of the
    // capacity; a quoted fv,k "6,8" is 6,8 N/mm².
    BoardTable t;
    ASSERT_TRUE(readBoardTableBytes(withLine(withLine(good, 7, "\"7\""), 3, "\"6,8\""), t));
    const std::optional<UserBoardValues> values = userBoardValues(t, 1);
    ASSERT_TRUE(values.has_value());
    EXPECT_DOUBLE_EQ(values->Fvk, 6.8);
    FastenerLayerInput in;
    in.Material = kFreeMaterial;
    in.Board = userBoardRow(t, 1);
    ASSERT_TRUE(in.Board.has_value());
    EXPECT_DOUBLE_EQ(in.Board->RequiredThicknessFactor, 7);
    in.d = 3;
    in.t = 15;
    in.l = 60;
    in.fuk = 600;
    const FastenerResult r = CalcNailCapacitySimplified(in);
    EXPECT_DOUBLE_EQ(r.RequiredSheathingThickness, 21);
    EXPECT_NEAR(r.SheathingThicknessRatio, 15.0 / 21.0, 1e-12);
}

// The rule is any number: exactly 1 to 4 is that rule, anything else the
// fixed fh,1,k. A 3 mm nail in 15 mm of board of rho,k 550, not
// predrilled: 0,11 * 550 * 3^-0,3 = 43,513; 65 * 3^-0,7 * 15^0,1 = 39,495;
// 30 * 3^-0,3 * 15^0,6 = 109,557; 3,9 * 3^-0,6 * 15^0,7 = 13,429 N/mm².
TEST(BoardTableFile, TheRuleActsAsTheFixedValueUnlessItIsOneToFour)
{
    const QByteArray good = withLine(fileOf(1, 1), 21, "12.5");
    const CommaSetting comma;
    struct Case {
        QByteArray rule;
        int acts;
        double fh;
    } cases[] = {
        {"1", 1, 43.513},       {"2.0", 2, 39.495},       {"\"3\"", 3, 109.557},  {"4", 4, 13.429},
        {"5", 5, 12.5},         {"2.5", 5, 12.5},         {"\"2,5\"", 5, 12.5},   {"3.0000001", 5, 12.5},
        {"65538", 5, 12.5},     {"4294967298", 5, 12.5},  {"-65534", 5, 12.5},    {"1E+300", 5, 12.5},
        {"#TRUE#", 5, 12.5},    {"", 5, 12.5},            {"0", 5, 12.5},
    };
    for (const Case& c : cases) {
        BoardTable t;
        QString problem;
        ASSERT_TRUE(readBoardTableBytes(withLine(good, 8, c.rule), t, &problem))
            << c.rule.constData() << " " << problem.toStdString();
        FastenerLayerInput in;
        in.Material = kFreeMaterial;
        in.Board = userBoardRow(t, 1);
        ASSERT_TRUE(in.Board.has_value());
        EXPECT_EQ(in.Board->EmbedmentRule, c.acts) << c.rule.constData();
        in.BoardDensity = 550;
        in.d = 3;
        in.t = 15;
        in.l = 60;
        in.fuk = 600;
        EXPECT_NEAR(CalcNailCapacitySimplified(in).EmbedmentStrength, c.fh, 5e-4) << c.rule.constData();
    }
}

// A number line left empty is a value not given, as a 0 written there
// would be: read so, saved back as the empty line it was, and taken by the
// calculation as 0 (k,mod, strengths, t,req, rule, G,mean, density, unit
// weight).
TEST(BoardTableFile, NumberLinesLeftEmptyReadAsValuesNotGiven)
{
    // Board 1's lines: 1 count, 2 name, 3 fv,k, 4 fc,k, 6 fm,k, 7 t,req,
    // 8 rule, 10 G,mean, 11 rho,k, 12 unit weight, 13 and 23 k,mod, 21 fixed
    // fh,1,k.
    QByteArray bytes = fileOf(2, 2);
    for (int line : {3, 4, 6, 7, 8, 10, 11, 12, 13, 21, 23})
        bytes = withLine(bytes, line, "");
    BoardTable t;
    QString problem;
    ASSERT_TRUE(readBoardTableBytes(bytes, t, &problem)) << problem.toStdString();
    using R = SheathingMaterialRecord;
    for (int f : {R::BoardFvk, R::BoardFck, R::BoardFmk, R::BoardTreqFactor, R::BoardFhRule, R::BoardGmean, R::BoardRhoK, R::BoardUnitWeight, R::BoardKmodNkl1Permanent, R::BoardFixedFh1k, R::BoardKmodNkl2VeryShort})
        EXPECT_TRUE(t.at(1)[f].isEmpty()) << f;
    EXPECT_DOUBLE_EQ(t.at(2)[R::BoardFvk].num(), 6.8);
    EXPECT_EQ(boardTableBytes(t), bytes);
    const std::optional<UserBoardValues> v = userBoardValues(t, 1);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Fvk, 0);
    EXPECT_EQ(v->GMean, 0);
    EXPECT_EQ(v->Density, 0);
    EXPECT_EQ(v->Kmod[0][0], 0.0f);
    EXPECT_EQ(v->Kmod[1][4], 0.0f);
    EXPECT_EQ(v->Kmod[0][4], 1.1f);
    const std::optional<BoardRow> row = userBoardRow(t, 1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->EmbedmentRule, 5);
    EXPECT_EQ(row->RequiredThicknessFactor, 0);
}

// ft,k and E,mean, which nothing calculates with, may be left without a
// value or hold a text: read so, and saved back as they were (a word
// without quotes as a text, as in the name and the reserved fields).
TEST(BoardTableFile, StrengthAndModulusShownOnlyMayBeEmpty)
{
    const QByteArray bytes = withLine(withLine(fileOf(2, 2), 5, ""), 39, "");
    BoardTable t;
    QString problem;
    ASSERT_TRUE(readBoardTableBytes(bytes, t, &problem)) << problem.toStdString();
    EXPECT_TRUE(t.at(1)[SheathingMaterialRecord::BoardFtk].isEmpty());
    EXPECT_TRUE(t.at(2)[SheathingMaterialRecord::BoardEmean].isEmpty());
    EXPECT_DOUBLE_EQ(t.at(1)[SheathingMaterialRecord::BoardEmean].num(), 3500);
    EXPECT_DOUBLE_EQ(t.at(2)[SheathingMaterialRecord::BoardFtk].num(), 9.4);
    EXPECT_EQ(boardTableBytes(t), bytes);

    // A text there is carried as the text it is; the values
    // the calculation reads are those of the board without it.
    const std::optional<UserBoardValues> plainValues = userBoardValues(t, 1);
    struct Case {
        int line;
        QByteArray value;
        QString text;
        QByteArray saved;
    } cases[] = {
        {5, "\"abc\"", QStringLiteral("abc"), "\"abc\""},
        {5, "\"9,4\"", QStringLiteral("9,4"), "\"9,4\""},
        {9, "\"\"", QString(), "\"\""},
        {39, "\"E-Modul\"", QStringLiteral("E-Modul"), "\"E-Modul\""},
        // A word without quotes is that text, written back as a text; so
        // in the name and in the reserved fields, which are shown or
        // carried only.
        {5, "abc", QStringLiteral("abc"), "\"abc\""},
        {39, "E-Modul  ", QStringLiteral("E-Modul"), "\"E-Modul\""},
        {2, "OSB eigen", QStringLiteral("OSB eigen"), "\"OSB eigen\""},
        {24, "frei", QStringLiteral("frei"), "\"frei\""},
        {61, "Reserve 8 ", QStringLiteral("Reserve 8"), "\"Reserve 8\""},
    };
    for (const Case& c : cases) {
        BoardTable x;
        ASSERT_TRUE(readBoardTableBytes(withLine(bytes, c.line, c.value), x, &problem))
            << c.line << " " << problem.toStdString();
        const common::Cell& cell = x.at(c.line < 32 ? 1 : 2)[c.line < 32 ? c.line - 1 : c.line - 31];
        EXPECT_TRUE(cell.isText()) << c.line;
        EXPECT_EQ(cell.textValue(), c.text) << c.line;
        EXPECT_EQ(boardTableBytes(x), withLine(bytes, c.line, c.saved)) << c.line;
        const std::optional<UserBoardValues> v = userBoardValues(x, 1);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->Fvk, plainValues->Fvk);
        EXPECT_EQ(v->GMean, plainValues->GMean);
    }
}

// Where the program only carries the unit weight it is read as ft,k is: a
// text or a word kept and saved back as a text; a number as it stands. A
// word without quotes in the other values the calculation reads stays
// refused.
TEST(BoardTableFile, UnitWeightOnlyCarriedTakesAText)
{
    const QByteArray good = fileOf(2, 2);
    struct Case {
        int line;
        QByteArray value;
        QString text;
        QByteArray saved;
    } cases[] = {
        {12, "abc", QStringLiteral("abc"), "\"abc\""},
        {12, "\"abc\"", QStringLiteral("abc"), "\"abc\""},
        {42, "\"Wichte\"", QStringLiteral("Wichte"), "\"Wichte\""},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = withLine(good, c.line, c.value);
        BoardTable t;
        QString problem;
        ASSERT_TRUE(readBoardTableBytes(bytes, t, &problem, BoardUnitWeightUse::CarriedOnly))
            << c.line << " " << problem.toStdString();
        const common::Cell& cell = t.at(c.line < 32 ? 1 : 2)[SheathingMaterialRecord::BoardUnitWeight];
        EXPECT_TRUE(cell.isText()) << c.line;
        EXPECT_EQ(cell.textValue(), c.text) << c.line;
        EXPECT_EQ(boardTableBytes(t), withLine(good, c.line, c.saved)) << c.line;
    }
    BoardTable t;
    ASSERT_TRUE(readBoardTableBytes(withLine(good, 12, "7.25"), t, nullptr, BoardUnitWeightUse::CarriedOnly));
    EXPECT_DOUBLE_EQ(t.at(1)[SheathingMaterialRecord::BoardUnitWeight].num(), 7.25);
    EXPECT_FALSE(readBoardTableBytes(withLine(good, 11, "abc"), t, nullptr, BoardUnitWeightUse::CarriedOnly));
}

// Values no box of the manager takes, in every field the calculation or the
// manager reads: each is read as it stands and saved back byte for byte.
TEST(BoardTableFile, ValuesBeyondTheBoxesReadAsTheyStandAndSaveBack)
{
    const QByteArray good = fileOf(2, 2);
    struct Case {
        int line;
        QByteArray value;
        double read;
    } cases[] = {
        {3, "0", 0},             // fv,k
        {4, "1000.01", 1000.01}, // fc,k
        {5, "-9.4", -9.4},       // ft,k
        {6, "1E+300", 1e300},    // fm,k
        {7, "0.4", 0.4},         // t,req
        {8, "6", 6},             // rule: acts as the fixed value
        {8, "0", 0},
        {8, "-32768", -32768},
        {8, "2.5", 2.5},
        {8, "65538", 65538},
        {8, "-1E+300", -1e300},
        {9, "100001", 100001}, // E,mean
        {10, "0.05", 0.05},    // G,mean
        {10, "0", 0},
        {40, "-1080", -1080},
        {11, "0.05", 0.05},    // rho,k
        {11, "0", 0},
        {41, "-550", -550},
        {41, "25000", 25000},
        {12, "1000.5", 1000.5}, // unit weight
        {42, "-3", -3},
        {13, "12345", 12345}, // kmod
        {19, "0", 0},
        {13, "-0.1", -0.1},
        {53, "-0.9", -0.9},
        {23, "32768", 32768}, // kmod, very short
        {21, "-1", -1},       // fh,1,k
        {51, "1E+300", 1e300},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = withLine(good, c.line, c.value);
        BoardTable t;
        QString problem;
        ASSERT_TRUE(readBoardTableBytes(bytes, t, &problem)) << c.line << " " << problem.toStdString();
        const int board = c.line <= 31 ? 1 : 2;
        const int field = c.line - 1 - 30 * (board - 1);
        EXPECT_DOUBLE_EQ(t.at(board)[field].num(), c.read) << c.line;
        EXPECT_EQ(boardTableBytes(t), bytes) << c.line;
    }
    // A name written as a number or a truth word is that value, shown by
    // its digits or as the truth value in words.
    const struct {
        QByteArray name;
        QString shown;
    } names[] = {{"17", QStringLiteral("17")}, {"#TRUE#", QStringLiteral("Wahr")}, {"#FALSE#", QStringLiteral("Falsch")}};
    for (const auto& n : names) {
        const QByteArray named = withLine(good, 32, n.name);
        BoardTable t;
        QString problem;
        ASSERT_TRUE(readBoardTableBytes(named, t, &problem)) << n.name.constData() << " " << problem.toStdString();
        EXPECT_FALSE(t.at(2)[SheathingMaterialRecord::BoardName].isText()) << n.name.constData();
        EXPECT_EQ(t.at(2).name(), n.shown);
        EXPECT_EQ(boardTableBytes(t), named);
    }
    // A fixed rule with a fixed value of 0, the reserved fields with any value.
    const QByteArray fixed = withLine(withLine(withLine(good, 8, "5"), 21, "0"), 24, "\"frei\"");
    BoardTable t;
    ASSERT_TRUE(readBoardTableBytes(fixed, t));
    EXPECT_EQ(boardTableBytes(t), fixed);
}

// Cuts inside every field, lines merged or split, values no box takes, a 0
// in place of a value the calculation reads, lines added: each is refused, or the value is kept
// where it stood. A cut is read as it stands: its last value as though its
// line end followed.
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
    // The name, ft,k, E,mean and the reserved fields hold any word as its
    // text, saved in quotes. A copy damaged only in such a field (its line,
    // or the line feed before it) may be taken, but every other value the
    // calculation or the lists read stays as it was.
    BoardTable goodTable;
    ASSERT_TRUE(readBoardTableBytes(good, goodTable));
    const auto lineStart = [&good](int line) {
        qsizetype at = 0;
        for (int l = 1; l < line; ++l)
            at = good.indexOf('\n', at) + 1;
        return at;
    };
    struct Span {
        int board, field;
        qsizetype first, last;
    };
    std::vector<Span> carriedSpans;
    std::vector<int> carriedFields = {SheathingMaterialRecord::BoardName, SheathingMaterialRecord::BoardFtk,
                                      SheathingMaterialRecord::BoardEmean};
    for (int f = SheathingMaterialRecord::BoardReserved; f <= BoardFields; ++f)
        carriedFields.push_back(f);
    for (int board = 1; board <= 2; ++board)
        for (int field : carriedFields) {
            const int line = 1 + 30 * (board - 1) + field;
            carriedSpans.push_back({board, field, lineStart(line) - 1, lineStart(line + 1)});
        }
    // The carried fields whose line holds all of the copy's damage.
    const auto damagedCarried = [&](const DamagedCopy& c) {
        qsizetype front = 0, back = 0;
        while (front < c.bytes.size() && front < good.size() && c.bytes[front] == good[front])
            ++front;
        while (back < c.bytes.size() - front && back < good.size() - front
               && c.bytes[c.bytes.size() - 1 - back] == good[good.size() - 1 - back])
            ++back;
        std::vector<std::pair<int, int>> fields;
        for (const Span& s : carriedSpans)
            if (front >= s.first && good.size() - back <= s.last)
                fields.push_back({s.board, s.field});
        return fields;
    };
    const auto shownOnly = [&](const DamagedCopy& c) { return !damagedCarried(c).empty(); };
    const auto checked = [&](std::vector<DamagedCopy> copies) -> std::vector<DamagedCopy> {
        for (const DamagedCopy& c : copies) {
            const std::vector<std::pair<int, int>> carried = damagedCarried(c);
            if (carried.empty())
                continue;
            BoardTable t;
            if (!readBoardTableBytes(c.bytes, t))
                continue;
            EXPECT_EQ(t.BoardCount, 2) << c.what.toStdString();
            for (int board = 1; board <= 2 && t.contains(board); ++board)
                for (int f = 1; f <= BoardFields; ++f)
                    if (std::find(carried.begin(), carried.end(), std::pair{board, f}) == carried.end()) {
                        EXPECT_EQ(t.at(board)[f].str().toStdString(), goodTable.at(board)[f].str().toStdString())
                            << c.what.toStdString() << " field " << f;
                    }
        }
        std::erase_if(copies, shownOnly);
        return copies;
    };
    expectNoDamageTakenSilently(checked(withEachNumberReplaced(good, outOfRangeValues())), read);
    int carried = 0;
    for (const DamagedCopy& c : withEachNumberReplaced(good, notANumberValues())) {
        if (!shownOnly(c))
            continue;
        const ReadResult r = read(c.bytes);
        EXPECT_TRUE(r.taken) << c.what.toStdString();
        EXPECT_EQ(r.saved, withLine(good, c.line, "\"" + c.value + "\"")) << c.what.toStdString();
        ++carried;
    }
    EXPECT_EQ(carried, 4 * int(notANumberValues().size()));
    expectNoDamageTakenSilently(checked(withEachNumberReplaced(good, notANumberValues())), read);
    // A number line may be empty, a value not given.
    std::vector<DamagedCopy> zeroOrEmpty = withEachNumberReplaced(good, {"0", ""});
    std::erase_if(zeroOrEmpty, [](const DamagedCopy& c) { return c.value.isEmpty(); });
    expectNoDamageTakenSilently(zeroOrEmpty, read);
    // Cut after a whole line: what stands is read, the rest has no value.
    for (const DamagedCopy& c : cutCopies(good)) {
        const ReadResult r = read(c.bytes);
        ASSERT_TRUE(r.taken) << c.what.toStdString();
        EXPECT_EQ(r.saved, c.bytes + QByteArray("\r\n").repeated(61 - int(c.bytes.count('\n'))))
            << c.what.toStdString();
    }
    // Cut inside a line: the last value is read as it stands, as with its
    // line end behind it; the rest has no value.
    for (const DamagedCopy& c : cutInsideFields(good)) {
        const ReadResult r = read(c.bytes), ended = read(c.bytes + "\r\n");
        EXPECT_EQ(r.taken, ended.taken) << c.what.toStdString();
        EXPECT_EQ(r.saved, ended.saved) << c.what.toStdString();
    }
    expectNoDamageTakenSilently(withStructureDamaged(good), read);
    expectNoDamageTakenSilently(withCountDigitChanged(good), read);
    expectNoDamageTakenSilently(withLineAdded(good, "0"), read);
    expectNoDamageTakenSilently(withLineAdded(good, "32767"), read);
    // A blank line behind the last board shows a value split over two lines.
    expectNoDamageTakenSilently({{QStringLiteral("blank line behind"), good + "\r\n", 0, 0, {}, 0, {}, 0}}, read);
    const std::vector<KnownDamage> none;
    // The last line end turned into another byte leaves that byte as a value
    // behind the last board, which refuses the file.
    expectNoDamageTakenSilently(checked(withBytesNumbersAndCheckBoxesDamaged(good)), read, none);
    // A fraction in the count is its whole number (2.4 is 2): the same table.
    std::vector<DamagedCopy> fieldsDamaged = checked(withLineEndsFieldsAndTextsDamaged(good));
    std::erase_if(fieldsDamaged, [&](const DamagedCopy& c) {
        if (c.kind != QStringLiteral("fraction in a whole number") || c.line != 1)
            return false;
        EXPECT_EQ(read(c.bytes).saved, read(good).saved) << c.what.toStdString();
        return true;
    });
    expectNoDamageTakenSilently(fieldsDamaged, read, none);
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
    const QByteArray damaged = withLine(fileOf(2, 2), 34, "4O000");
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
        EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("\nZeile 34: „4O000“ ist keine Zahl.")))
            << messages.shown()[0].text.toStdString();
    }
    EXPECT_EQ(t.BoardCount, 0);
    EXPECT_TRUE(t.RefusedFileKept);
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

// A missing file loads nothing; closing the manager then writes the count 1
// alone, which the next start reads as one board without values.
TEST(BoardTableFile, EmptyTableSavesCountOneAloneAndReadsBackAsOneBoardWithoutValues)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BoardTable t;
    LoadBoardTable(t, dir.path());
    EXPECT_EQ(t.BoardCount, 0);
    EXPECT_FALSE(t.RefusedFileKept);
    ASSERT_TRUE(SaveBoardTable(t, dir.path()));
    QFile f(dir.filePath(BoardFileName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1\r\n"));
    // The save raises the count itself, but the table has no slot for
    // board 1: no list shows it before the file is read again.
    EXPECT_EQ(t.BoardCount, 1);
    EXPECT_FALSE(t.contains(1));
    BoardTable again;
    LoadBoardTable(again, dir.path() + "/");
    ASSERT_EQ(again.BoardCount, 1);
    ASSERT_TRUE(again.contains(1));
    for (int field = 1; field <= BoardFields; ++field)
        EXPECT_TRUE(again.at(1)[field].isEmpty()) << field;
    EXPECT_EQ(again.at(1).name(), QString());
}

} // namespace
