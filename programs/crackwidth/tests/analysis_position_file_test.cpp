#include "programs/crackwidth/model/position_file.h"

#include "common/testing/damaged_copies.h"
#include "platform/testing/test_environment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

using namespace crackwidth;

namespace {

PositionData newPosition()
{
    PositionData p;
    p.PositionNumber = QStringLiteral("1");
    return p;
}

const QByteArray kDefaultFile = "50\r\n25\r\n4.5\r\n3\r\n1\r\n12,1\r\n,\"1\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1\r\n\"\"\r\n"
                                "50,0,#FALSE#,#FALSE#,#TRUE#\r\n";

} // namespace

TEST(PositionFile, NewPositionIsThirteenLines)
{
    EXPECT_EQ(positionFileBytes(newPosition()), kDefaultFile);
}

TEST(PositionFile, SaveThenOpenGivesTheSameBytes)
{
    PositionData p;
    p.inputs.SectionHeight = 70.5;
    p.inputs.SectionWidth = 99.9f;
    p.inputs.AxisDistance = 5;
    p.inputs.ConcreteClassIndex = 9;
    p.inputs.RestraintKind = 3;
    p.inputs.BarDiameter = 7.5f;
    p.inputs.FreeBarDiameter = true;
    p.inputs.CrackWidthClass = 6;
    p.inputs.ConcreteAge = 2;
    p.inputs.DesignMoment = -12.25;
    p.inputs.DesignNormalForce = -300;
    p.inputs.EarlyAgeMinFcteff = true;
    p.inputs.ThickMemberDbv = false;
    p.ProjectName = common::Cell(QStringLiteral("Halle Süd"));
    p.PositionNumber = QStringLiteral("12a");
    p.ProjectDate = QStringLiteral("19.12.2026");
    p.PositionText = QStringLiteral("Wand, Achse 3");
    p.RemarkLines = {QStringLiteral("erste"), QString(), QStringLiteral("dritte Zeile")};

    const QString path = platform::test::testProgramFolder() + QStringLiteral("pos.ck3");
    ASSERT_TRUE(savePositionFile(path, p));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    EXPECT_EQ(first.count('\n'), 13);

    PositionData back;
    EXPECT_EQ(readPositionFile(path, back), ReadOutcome::Complete);
    EXPECT_EQ(back.ProjectName.str(), QStringLiteral("Halle Süd"));
    EXPECT_EQ(back.RemarkLines[2], QStringLiteral("dritte Zeile"));
    EXPECT_EQ(back.inputs.RestraintKind, 3);
    EXPECT_TRUE(back.inputs.FreeBarDiameter);
    EXPECT_EQ(positionFileBytes(back), first);
}

TEST(PositionFile, ExtensionRules)
{
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x")), QStringLiteral("/a/x.ck3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x.ck3")), QStringLiteral("/a/x.ck3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x.CK3")), QStringLiteral("/a/x.CK3.ck3"));
    EXPECT_TRUE(hasDataFileExtension(QStringLiteral("/a/x.ck3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("/a/x.CK3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("/a/x.txt")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("k3")));
}

TEST(PositionFile, ShortOrDamagedFilesStartFromTheDefaults)
{
    // Twelve lines: the thirteenth (Md, Nd and the switches) is missing.
    QByteArray twelve = kDefaultFile;
    twelve.replace("50\r\n25\r\n4.5", "30\r\n25\r\n4.5");
    twelve.truncate(twelve.lastIndexOf("50,0"));
    PositionData p;
    p.inputs.DesignMoment = 999; // a value of the position open before
    p.inputs.ThickMemberDbv = false;
    EXPECT_EQ(readPositionBytes(twelve, p), ReadOutcome::Damaged);
    EXPECT_EQ(p.inputs.SectionHeight, 30);
    EXPECT_EQ(p.inputs.DesignMoment, 50);
    EXPECT_TRUE(p.inputs.ThickMemberDbv);

    struct Bad { const char* what; QByteArray bytes; };
    QByteArray text = kDefaultFile;
    text.replace("\r\n3\r\n", "\r\n\"C20\"\r\n");
    QByteArray range = kDefaultFile;
    range.replace("\r\n3\r\n", "\r\n10\r\n");
    QByteArray flat = kDefaultFile;
    flat.replace("50\r\n25\r\n4.5", "8\r\n25\r\n4.5");
    QByteArray wk = kDefaultFile;
    wk.replace("12,1", "12,7");
    for (const Bad& b : {Bad{"empty", QByteArray()}, Bad{"text for a number", text}, Bad{"class 10", range},
                         Bad{"wk 7", wk}, Bad{"d1 beyond h/2", flat}, Bad{"garbage", QByteArray("\x01\xff,,\"\"\"")}}) {
        PositionData q;
        q.inputs.ConcreteClassIndex = 7;
        q.inputs.CrackWidthClass = 4;
        q.RemarkLines[0] = QStringLiteral("alt");
        EXPECT_EQ(readPositionBytes(b.bytes, q), ReadOutcome::Damaged) << b.what;
        EXPECT_EQ(q.inputs.ConcreteClassIndex, 3) << b.what;
        EXPECT_EQ(q.inputs.CrackWidthClass, 1) << b.what;
        EXPECT_EQ(q.RemarkLines[0], QString()) << b.what;
        EXPECT_LT(q.inputs.AxisDistance, q.inputs.SectionHeight / 2) << b.what;
    }
    PositionData m;
    EXPECT_EQ(readPositionFile(platform::test::testProgramFolder() + QStringLiteral("none.ck3"), m),
              ReadOutcome::Missing);
}

namespace {

// A position with no default value in it, and its file as written by hand.
const QByteArray kFullFile = "30\r\n100\r\n5\r\n5\r\n3\r\n16,4\r\n\"Halle Nord\",\"7\",\"01.02.2026\"\r\n\"eins\"\r\n"
                             "\"zwei\"\r\n\"drei\"\r\n2\r\n\"Wand\"\r\n-20.5,300,#TRUE#,#TRUE#,#FALSE#\r\n";

PositionData fullPosition()
{
    PositionData p;
    p.inputs = {30, 100, 5, 5, 4, 3, 2, 16, true, true, false, -20.5, 300};
    p.ProjectName = common::Cell(QStringLiteral("Halle Nord"));
    p.PositionNumber = QStringLiteral("7");
    p.ProjectDate = QStringLiteral("01.02.2026");
    p.PositionText = QStringLiteral("Wand");
    p.RemarkLines = {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")};
    return p;
}

// A new position while project "Vorher" is open: its project name stays.
PositionData newPositionIn(const QString& project)
{
    PositionData p = newPosition();
    p.ProjectName = common::Cell(project);
    return p;
}

struct Named {
    const char* name;
    QString (*value)(const PositionData&);
};

const Named kFields[] = {
    {"Höhe h", [](const PositionData& p) { return QString::number(p.inputs.SectionHeight); }},
    {"Breite b", [](const PositionData& p) { return QString::number(p.inputs.SectionWidth); }},
    {"Achsabstand d1", [](const PositionData& p) { return QString::number(p.inputs.AxisDistance); }},
    {"Betonfestigkeitsklasse", [](const PositionData& p) { return QString::number(p.inputs.ConcreteClassIndex); }},
    {"Zwangsart", [](const PositionData& p) { return QString::number(p.inputs.RestraintKind); }},
    {"Stabdurchmesser", [](const PositionData& p) { return QString::number(p.inputs.BarDiameter); }},
    {"zul. Rissweite wk", [](const PositionData& p) { return QString::number(p.inputs.CrackWidthClass); }},
    {"Projekt", [](const PositionData& p) { return p.ProjectName.str(); }},
    {"Position", [](const PositionData& p) { return p.PositionNumber; }},
    {"Datum", [](const PositionData& p) { return p.ProjectDate; }},
    {"Bemerkungen Zeile 1", [](const PositionData& p) { return p.RemarkLines[0]; }},
    {"Bemerkungen Zeile 2", [](const PositionData& p) { return p.RemarkLines[1]; }},
    {"Bemerkungen Zeile 3", [](const PositionData& p) { return p.RemarkLines[2]; }},
    {"Betonalter", [](const PositionData& p) { return QString::number(p.inputs.ConcreteAge); }},
    {"Bemerkung der Projektdaten", [](const PositionData& p) { return p.PositionText; }},
    {"Md", [](const PositionData& p) { return QString::number(p.inputs.DesignMoment); }},
    {"Nd", [](const PositionData& p) { return QString::number(p.inputs.DesignNormalForce); }},
    {"fct,eff im frühen Betonalter", [](const PositionData& p) { return QString::number(p.inputs.EarlyAgeMinFcteff); }},
    {"freier Stabdurchmesser", [](const PositionData& p) { return QString::number(p.inputs.FreeBarDiameter); }},
    {"Bemessung nach DBV-07", [](const PositionData& p) { return QString::number(p.inputs.ThickMemberDbv); }},
};

struct DamagedFile {
    const char* what;
    // Lines (1-based) replaced by the text after the colon; lines from
    // `cutFrom` on are dropped.
    std::vector<std::pair<int, QByteArray>> lines;
    int cutFrom;
    std::vector<const char*> replaced;
};

QByteArray damage(const DamagedFile& c)
{
    QList<QByteArray> lines = kFullFile.split('\n');
    lines.removeLast(); // after the last line end
    for (const auto& [n, text] : c.lines)
        lines[n - 1] = text + "\r";
    if (c.cutFrom > 0)
        lines = lines.mid(0, c.cutFrom - 1);
    return lines.join('\n') + (lines.isEmpty() ? "" : "\n");
}

class DamagedPositionFile : public ::testing::TestWithParam<DamagedFile> {};

} // namespace

TEST_P(DamagedPositionFile, KeepsEveryGoodFieldAndNamesTheReplacedOnes)
{
    const DamagedFile& c = GetParam();
    PositionData p = fullPosition();
    p.ProjectName = common::Cell(QStringLiteral("Vorher"));
    p.inputs.DesignMoment = 999; // values of the position open before never stay
    p.RemarkLines[1] = QStringLiteral("alt");
    QStringList replaced;
    EXPECT_EQ(readPositionBytes(damage(c), p, &replaced), ReadOutcome::Damaged);

    const PositionData file = fullPosition();
    const PositionData fresh = newPositionIn(QStringLiteral("Vorher"));
    QStringList expected;
    for (const char* n : c.replaced)
        expected << QString::fromUtf8(n);
    for (const Named& f : kFields) {
        const bool isReplaced = expected.contains(QString::fromUtf8(f.name));
        EXPECT_EQ(f.value(p), f.value(isReplaced ? fresh : file)) << f.name << (isReplaced ? " replaced" : " kept");
    }
    replaced.sort();
    expected.sort();
    EXPECT_EQ(replaced, expected);
}

// A file cut inside its last line: the cut value ("300" cut to "30") is
// never taken as it stands, and the file counts as damaged.
TEST(PositionFile, ValueCutInTheLastLineIsNotTaken)
{
    const QByteArray whole = QByteArray(kFullFile).replace("-20.5,300,#TRUE#,#TRUE#,#FALSE#", "-20.5,300");
    PositionData p = fullPosition();
    QStringList replaced;
    ASSERT_EQ(readPositionBytes(whole, p, &replaced), ReadOutcome::Damaged); // the flags are missing
    EXPECT_EQ(p.inputs.DesignNormalForce, 300);
    replaced.clear();
    p = fullPosition();
    EXPECT_EQ(readPositionBytes(whole.left(whole.size() - 4), p, &replaced), ReadOutcome::Damaged);
    EXPECT_NE(p.inputs.DesignNormalForce, 30);
    EXPECT_TRUE(replaced.contains(QStringLiteral("Nd"))) << replaced.join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedPositionFile,
    ::testing::Values(
        DamagedFile{"h and b bad", {{1, "abc"}, {2, ""}}, 0, {"Höhe h", "Breite b"}},
        DamagedFile{"diameter bad, wk good", {{6, "x,4"}}, 0, {"Stabdurchmesser"}},
        DamagedFile{"wk between two entries", {{6, "16,2.5"}}, 0, {"zul. Rissweite wk"}},
        DamagedFile{"unclosed quote stays in its line", {{7, "\"Halle Nord"}}, 0, {"Position", "Datum"}},
        DamagedFile{"class out of range", {{4, "10"}}, 0, {"Betonfestigkeitsklasse"}},
        // A comma too many: the whole line's values may stand off their place.
        DamagedFile{"project line with a field more", {{7, "\"Halle Nord\",\"7\",\"01.02.2026\","}}, 0,
                    {"Projekt", "Position", "Datum"}},
        DamagedFile{"diameter and wk split by a comma", {{6, "1,6,4"}}, 0, {"Stabdurchmesser", "zul. Rissweite wk"}},
        DamagedFile{"line 13 with three fields", {{13, "-20.5,300,#TRUE#"}}, 0,
                    {"freier Stabdurchmesser", "Bemessung nach DBV-07"}},
        DamagedFile{"text for a Boolean", {{13, "-20.5,300,\"ja\",#TRUE#,#FALSE#"}}, 0,
                    {"fct,eff im frühen Betonalter"}},
        DamagedFile{"ends after line 11", {}, 12,
                    {"Bemerkung der Projektdaten", "Md", "Nd", "fct,eff im frühen Betonalter", "freier Stabdurchmesser",
                     "Bemessung nach DBV-07"}},
        // d1 = 15 is in its range but not below h/2 = 15: only d1 goes.
        DamagedFile{"d1 not below h/2", {{3, "15"}}, 0, {"Achsabstand d1"}},
        // h = 8 leaves no room for the new position's d1 either: both go.
        DamagedFile{"h too small for any d1", {{1, "8"}}, 0, {"Höhe h", "Achsabstand d1"}}),
    [](const ::testing::TestParamInfo<DamagedFile>& i) { return "case" + std::to_string(i.index); });

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    PositionData p;
    QStringList replaced;
    const ReadOutcome o = readPositionBytes(bytes, p, &replaced);
    // A damaged file opens with the fields it replaced named.
    return {o != ReadOutcome::Missing, o == ReadOutcome::Damaged && !replaced.isEmpty(), positionFileBytes(p)};
}

} // namespace

// Values beyond their ranges, cuts, lines added, line ends and commas
// removed or added: each copy opens only with the fields it replaced named,
// or with the value as it stands.
TEST(PositionFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    for (const QByteArray& good : {kDefaultFile, kFullFile}) {
        PositionData first;
        ASSERT_EQ(readPositionBytes(good, first), ReadOutcome::Complete);
        expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), readCopy);
        expectNoDamageTakenSilently(cutCopies(good), readCopy);
        expectNoDamageTakenSilently(withLineAdded(good, "32767"), readCopy);
        expectNoDamageTakenSilently(withLineAdded(good, "0"), readCopy);
        expectNoDamageTakenSilently(withStructureDamaged(good), readCopy);
        expectNoDamageTakenSilently(withCountDigitChanged(good), readCopy);
    }
}

TEST(PositionFile, APipeOrAHugeFileUnderTheNameIsRefusedBeforeItIsRead)
{
    const QString pipe = platform::test::testProgramFolder() + QStringLiteral("Rohr.ck3");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = platform::test::testProgramFolder() + QStringLiteral("gross.ck3");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.write(positionFileBytes(PositionData())) > 0);
        // Sparse: no position reaches this size.
        ASSERT_TRUE(f.resize(16 * 1024 * 1024 + 1));
    }
    for (const QString& path : {pipe, huge}) {
        PositionData p;
        p.PositionText = QStringLiteral("bleibt");
        // A plain open of the pipe would wait for a writer for good.
        EXPECT_EQ(readPositionFile(path, p), ReadOutcome::Missing) << path.toStdString();
        EXPECT_EQ(p.PositionText, QStringLiteral("bleibt"));
    }
}
