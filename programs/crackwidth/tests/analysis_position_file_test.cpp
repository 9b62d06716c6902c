#include "programs/crackwidth/model/position_file.h"

#include "platform/testing/test_environment.h"
#include "common/testing/damaged_copies.h"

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

TEST(PositionFile, ShortFilesKeepTheOpenPositionsInputs)
{
    // Twelve lines: the thirteenth (Md, Nd and the switches) is missing.
    QByteArray twelve = kDefaultFile;
    twelve.replace("50\r\n25\r\n4.5", "30\r\n25\r\n4.5");
    twelve.truncate(twelve.lastIndexOf("50,0"));
    PositionData p;
    p.inputs.DesignMoment = 999; // values of the position open before
    p.inputs.ThickMemberDbv = false;
    p.RemarkLines[0] = QStringLiteral("alt");
    EXPECT_EQ(readPositionBytes(twelve, p), ReadOutcome::Damaged);
    EXPECT_EQ(p.inputs.SectionHeight, 30);
    EXPECT_EQ(p.inputs.DesignMoment, 999);
    EXPECT_FALSE(p.inputs.ThickMemberDbv);
    EXPECT_EQ(p.RemarkLines[0], QString());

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
    // Shown by a control of the main window: a short file keeps the open
    // position's value; the project data and remarks start anew.
    bool control = true;
};

const Named kFields[] = {
    {"Höhe h", [](const PositionData& p) { return QString::number(p.inputs.SectionHeight); }},
    {"Breite b", [](const PositionData& p) { return QString::number(p.inputs.SectionWidth); }},
    {"Achsabstand d1", [](const PositionData& p) { return QString::number(p.inputs.AxisDistance); }},
    {"Betonfestigkeitsklasse", [](const PositionData& p) { return QString::number(p.inputs.ConcreteClassIndex); }},
    {"Zwangsart", [](const PositionData& p) { return QString::number(p.inputs.RestraintKind); }},
    {"Stabdurchmesser", [](const PositionData& p) { return QString::number(p.inputs.BarDiameter); }},
    {"zul. Rissweite wk", [](const PositionData& p) { return QString::number(p.inputs.CrackWidthClass); }},
    {"Projekt", [](const PositionData& p) { return p.ProjectName.str(); }, false},
    {"Position", [](const PositionData& p) { return p.PositionNumber; }, false},
    {"Datum", [](const PositionData& p) { return p.ProjectDate; }, false},
    {"Bemerkungen Zeile 1", [](const PositionData& p) { return p.RemarkLines[0]; }, false},
    {"Bemerkungen Zeile 2", [](const PositionData& p) { return p.RemarkLines[1]; }, false},
    {"Bemerkungen Zeile 3", [](const PositionData& p) { return p.RemarkLines[2]; }, false},
    {"Betonalter", [](const PositionData& p) { return QString::number(p.inputs.ConcreteAge); }},
    {"Bemerkung der Projektdaten", [](const PositionData& p) { return p.PositionText; }, false},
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

class ShortPositionFile : public ::testing::TestWithParam<DamagedFile> {};

} // namespace

TEST_P(ShortPositionFile, KeepsEveryValueItHoldsAndNamesTheMissingOnes)
{
    const DamagedFile& c = GetParam();
    PositionData p = fullPosition();
    // The position open before: other inputs, remarks and project data.
    p.ProjectName = common::Cell(QStringLiteral("Vorher"));
    p.inputs = {40, 25, 4, 2, 1, 1, 1, 10, true, false, false, 999, -7};
    p.PositionNumber = QStringLiteral("3");
    p.PositionText = QStringLiteral("Decke");
    p.RemarkLines[1] = QStringLiteral("alt");
    const PositionData before = p;
    common::FilledValues named;
    EXPECT_EQ(readPositionBytes(damage(c), p, &named), ReadOutcome::Damaged);
    EXPECT_TRUE(named.replaced.isEmpty()); // none holds a 0 for a value

    const PositionData file = fullPosition();
    const PositionData fresh = newPositionIn(QStringLiteral("Vorher"));
    QStringList expected;
    for (const char* n : c.replaced)
        expected << QString::fromUtf8(n);
    for (const Named& f : kFields) {
        const bool isReplaced = expected.contains(QString::fromUtf8(f.name));
        const PositionData& source = !isReplaced ? file : f.control ? before : fresh;
        EXPECT_EQ(f.value(p), f.value(source)) << f.name << (isReplaced ? " replaced" : " kept");
    }
    named.unread.sort();
    expected.sort();
    EXPECT_EQ(named.unread, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ShortPositionFile,
    ::testing::Values(
        DamagedFile{"line 13 with three fields", {{13, "-20.5,300,#TRUE#"}}, 0,
                    {"freier Stabdurchmesser", "Bemessung nach DBV-07"}},
        DamagedFile{"ends after line 11", {}, 12,
                    {"Bemerkung der Projektdaten", "Md", "Nd", "fct,eff im frühen Betonalter", "freier Stabdurchmesser",
                     "Bemessung nach DBV-07"}},
        DamagedFile{"ends after line 7 and a blank line", {{7, "\"Halle Nord\",\"7\",\"01.02.2026\"\r\n"}}, 8,
                    {"Bemerkungen Zeile 1", "Bemerkungen Zeile 2", "Bemerkungen Zeile 3", "Betonalter",
                     "Bemerkung der Projektdaten", "Md", "Nd", "fct,eff im frühen Betonalter",
                     "freier Stabdurchmesser", "Bemessung nach DBV-07"}}),
    [](const ::testing::TestParamInfo<DamagedFile>& i) { return "case" + std::to_string(i.index); });

namespace {

struct RefusedFile {
    const char* what;
    QByteArray bytes;
    // How the reason starts: the line and the value's name.
    const char* reason;
};

QByteArray fullWith(int line, const QByteArray& text)
{
    return damage(DamagedFile{"", {{line, text}}, 0, {}});
}

class RefusedPositionFile : public ::testing::TestWithParam<RefusedFile> {};

} // namespace

// A value that does not convert or lies outside its list refuses the whole
// file with its line: the position open before stays as it was.
TEST_P(RefusedPositionFile, LeavesThePositionAndSaysWhy)
{
    const RefusedFile& c = GetParam();
    PositionData p = fullPosition();
    p.inputs.SectionHeight = 44;
    p.RemarkLines[1] = QStringLiteral("alt");
    const QByteArray before = positionFileBytes(p);
    common::FilledValues named{{QStringLiteral("bleibt nicht")}, {}};
    QString problem;
    EXPECT_EQ(readPositionBytes(c.bytes, p, &named, &problem), ReadOutcome::Refused);
    EXPECT_EQ(positionFileBytes(p), before);
    EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.reason))) << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedPositionFile,
    ::testing::Values(
        RefusedFile{"empty", QByteArray(), "Die Datei ist leer."},
        RefusedFile{"blank lines only", "\r\n  \r\n", "Die Datei ist leer."},
        RefusedFile{"letters in h", fullWith(1, "3o"), "Zeile 1 (Höhe h): „3o“ ist keine Zahl."},
        RefusedFile{"class 2147483647", fullWith(4, "2147483647"), "Zeile 4 (Betonfestigkeitsklasse): "},
        RefusedFile{"text for a Boolean", fullWith(13, "-20.5,300,\"ja\",#TRUE#,#FALSE#"),
                    "Zeile 13 (fct,eff im frühen Betonalter): „ja“ ist kein Wahrheitswert."},
        // The values are read in order: one too many or too few moves the
        // others on, until one does not fit its place.
        RefusedFile{"a value too many", fullWith(1, "30,1"), "Zeile 10 (Betonalter): „drei“ ist keine Zahl."},
        RefusedFile{"a value too few", fullWith(7, "\"Halle Nord\",\"7\""), "Zeile 12 (Betonalter): „Wand“ ist keine Zahl."},
        RefusedFile{"a comma behind the last value", fullWith(13, "-20.5,300,#TRUE#,#TRUE#,#FALSE#,"),
                    "Zeile 13: Die Zeile hält mehr Werte als an dieser Stelle erwartet."},
        RefusedFile{"unclosed quote", fullWith(7, "\"Halle Nord"),
                    "Zeile 7 (Projekt): der Text „Halle Nord“ endet nicht in seiner Zeile (ein Anführungszeichen fehlt)."},
        RefusedFile{"the closing quote of a position over two lines lost",
                    fullWith(7, "\"Halle Nord\",\"Halle\r\nS\xfc" "d,\"01.02.2026\""),
                    "Zeile 7 (Position): der Text „Halle“ endet nicht in seiner Zeile (ein Anführungszeichen fehlt)."},
        RefusedFile{"a line in front", "0\r\n" + kFullFile, "Zeile 11 (Betonalter): „drei“ ist keine Zahl."},
        RefusedFile{"a line behind", kFullFile + "\"mehr\"\r\n", "Zeile 14: „mehr“ – Nach dem letzten Datensatz folgen weitere Zeilen."},
        RefusedFile{"cut inside the last line", kFullFile.left(kFullFile.size() - 20),
                    "Die Datei ist abgeschnitten: sie endet mitten in Zeile 13."},
        RefusedFile{"cut right after the last comma", kFullFile.left(kFullFile.size() - 9),
                    "Die Datei ist abgeschnitten: sie endet mitten in Zeile 13."},
        RefusedFile{"cut after the last comma and a blank", kFullFile.left(kFullFile.size() - 9) + " ",
                    "Die Datei ist abgeschnitten: sie endet mitten in Zeile 13."}),
    [](const ::testing::TestParamInfo<RefusedFile>& i) { return "case" + std::to_string(i.index); });

namespace {

struct EmptyValue {
    const char* what;
    int line;
    QByteArray text;
    const char* field; // the value it gives, by its name in kFields
    double expected;
};

class EmptyPositionValue : public ::testing::TestWithParam<EmptyValue> {};

} // namespace

// An empty value, nothing between the commas, reads as 0 (a Boolean as
// False); the window then chooses the first option for a restraint or age
// of 0, so these read as 1. Every other value is the file's.
TEST_P(EmptyPositionValue, ReadsAsZero)
{
    const EmptyValue& c = GetParam();
    PositionData p = newPosition(); // open before: DBV-07 on, Nd 0
    p.inputs.DesignNormalForce = 77;
    QString problem;
    EXPECT_NE(readPositionBytes(fullWith(c.line, c.text), p, nullptr, &problem), ReadOutcome::Refused)
        << problem.toStdString();
    const PositionData file = fullPosition();
    for (const Named& f : kFields) {
        const bool isEmpty = QString::fromUtf8(f.name) == QString::fromUtf8(c.field);
        EXPECT_EQ(f.value(p), isEmpty ? QString::number(c.expected) : f.value(file)) << f.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, EmptyPositionValue,
    ::testing::Values(EmptyValue{"h", 1, "", "Höhe h", 0}, EmptyValue{"b", 2, "", "Breite b", 0},
                      EmptyValue{"d1", 3, "", "Achsabstand d1", 0},
                      EmptyValue{"concrete class", 4, "", "Betonfestigkeitsklasse", 0},
                      EmptyValue{"restraint", 5, " ", "Zwangsart", 1},
                      EmptyValue{"bar diameter", 6, ",4", "Stabdurchmesser", 0},
                      EmptyValue{"crack width class", 6, "16,", "zul. Rissweite wk", 0},
                      EmptyValue{"concrete age", 11, "", "Betonalter", 1},
                      EmptyValue{"Md", 13, ",300,#TRUE#,#TRUE#,#FALSE#", "Md", 0},
                      EmptyValue{"Nd", 13, "-20.5,,#TRUE#,#TRUE#,#FALSE#", "Nd", 0},
                      EmptyValue{"last switch", 13, "-20.5,300,#TRUE#,#TRUE#,", "Bemessung nach DBV-07", 0},
                      EmptyValue{"last switch and a blank line", 13, "-20.5,300,#TRUE#,#TRUE#,\r\n",
                                 "Bemessung nach DBV-07", 0},
                      EmptyValue{"last switch a blank", 13, "-20.5,300,#TRUE#,#TRUE#, ", "Bemessung nach DBV-07", 0}),
    [](const ::testing::TestParamInfo<EmptyValue>& i) { return "case" + std::to_string(i.index); });

// The three switches of line 13 are Boolean: any number reads, True where
// it is not 0, False for 0 and an empty field, besides #TRUE# and #FALSE#;
// they save back as #TRUE# or #FALSE#. A word that is no number, a quoted
// text among them, refuses the file.
TEST(PositionFile, TheSwitchesTakeAnyNumber)
{
    const struct {
        int field; // on line 13, from 0
        bool CrackInputs::*value;
        const char* what;
    } fields[] = {
        {2, &CrackInputs::EarlyAgeMinFcteff, "EarlyAgeMinFcteff"},
        {3, &CrackInputs::FreeBarDiameter, "FreeBarDiameter"},
        {4, &CrackInputs::ThickMemberDbv, "ThickMemberDbv"},
    };
    const struct {
        QByteArray text;
        bool on;
    } read[] = {{"2", true},   {"0.5", true},   {"-3", true}, {"-1", true},     {"1", true},
                {"1E3", true}, {"0", false},    {"", false},  {"#TRUE#", true}, {"#FALSE#", false}};
    const QByteArray refused[] = {"ja", "\"1\"", "#JA#", "2x"};
    const auto withSwitch = [](int field, const QByteArray& text) {
        QList<QByteArray> values = QByteArray("-20.5,300,#TRUE#,#TRUE#,#FALSE#").split(',');
        values[field] = text;
        return fullWith(13, values.join(','));
    };
    for (const auto& f : fields) {
        for (const auto& c : read) {
            SCOPED_TRACE(std::string(f.what) + " = " + c.text.toStdString());
            PositionData p;
            QString problem;
            ASSERT_EQ(readPositionBytes(withSwitch(f.field, c.text), p, nullptr, &problem), ReadOutcome::Complete)
                << problem.toStdString();
            EXPECT_EQ(p.inputs.*f.value, c.on);
            EXPECT_EQ(positionFileBytes(p), withSwitch(f.field, c.on ? "#TRUE#" : "#FALSE#"));
        }
        for (const QByteArray& text : refused) {
            SCOPED_TRACE(std::string(f.what) + " = " + text.toStdString());
            PositionData p;
            EXPECT_EQ(readPositionBytes(withSwitch(f.field, text), p), ReadOutcome::Refused);
        }
    }
}

// The test files open whole, without a notice, and save back byte for byte.
TEST(PositionFile, TheTestFilesOpenWholeAndSaveByteForByte)
{
    for (const QByteArray& file : {kDefaultFile, kFullFile}) {
        PositionData p;
        common::FilledValues filled{{QStringLiteral("bleibt nicht")}, {QStringLiteral("bleibt nicht")}};
        QString problem;
        ASSERT_EQ(readPositionBytes(file, p, &filled, &problem), ReadOutcome::Complete) << problem.toStdString();
        EXPECT_TRUE(filled.isEmpty());
        EXPECT_EQ(positionFileBytes(p), file);
    }
}

// The limits of the boxes and lists themselves are taken.
TEST(PositionFile, LimitsOfTheBoxesAndListsOpen)
{
    struct Case {
        QByteArray bytes;
        CrackInputs expected;
    };
    CrackInputs low{5, 5, 1, 1, 1, 1, 1, 2, true, false, false, -1e9, -5000};
    CrackInputs high{500, 1000, 10, 9, 6, 3, 2, 50, true, true, true, 5000, 5000};
    const Case cases[] = {
        {"5\r\n5\r\n1\r\n1\r\n1\r\n2,1\r\n,\"1\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1\r\n\"\"\r\n"
         "-1e9,-5000,#FALSE#,#TRUE#,#FALSE#\r\n",
         low},
        {"500\r\n1000\r\n10\r\n9\r\n3\r\n50,6\r\n,\"1\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n2\r\n\"\"\r\n"
         "5000,5000,#TRUE#,#TRUE#,#TRUE#\r\n",
         high},
    };
    for (const Case& c : cases) {
        PositionData p;
        QString problem;
        ASSERT_EQ(readPositionBytes(c.bytes, p, nullptr, &problem), ReadOutcome::Complete) << problem.toStdString();
        const CrackInputs& in = p.inputs;
        const CrackInputs& e = c.expected;
        EXPECT_EQ(in.SectionHeight, e.SectionHeight);
        EXPECT_EQ(in.SectionWidth, e.SectionWidth);
        EXPECT_EQ(in.AxisDistance, e.AxisDistance);
        EXPECT_EQ(in.ConcreteClassIndex, e.ConcreteClassIndex);
        EXPECT_EQ(in.RestraintKind, e.RestraintKind);
        EXPECT_EQ(in.CrackWidthClass, e.CrackWidthClass);
        EXPECT_EQ(in.ConcreteAge, e.ConcreteAge);
        EXPECT_EQ(in.BarDiameter, e.BarDiameter);
        EXPECT_EQ(in.DesignMoment, e.DesignMoment);
        EXPECT_EQ(in.DesignNormalForce, e.DesignNormalForce);
    }
}

// A box shows the value a file holds, also beyond the limits of a typed
// entry, so the position opens with it, without a notice.
TEST(PositionFile, ValuesBeyondTheBoxesOpenAsTheyStand)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        double CrackInputs::*value;
        double expected;
    };
    const Case doubles[] = {
        {"h 500.5", fullWith(1, "500.5"), &CrackInputs::SectionHeight, 500.5},
        {"h 0.5 with d1 0.2", fullWith(1, "0.5").replace("\r\n100\r\n5\r\n", "\r\n100\r\n0.2\r\n"),
         &CrackInputs::SectionHeight, 0.5},
        {"d1 10.5", fullWith(3, "10.5"), &CrackInputs::AxisDistance, 10.5},
        {"d1 -1", fullWith(3, "-1"), &CrackInputs::AxisDistance, -1},
        // The window holds a d1 from h/2 on below h/2.
        {"d1 10 with h 20", fullWith(1, "20").replace("\r\n5\r\n5\r\n", "\r\n10\r\n5\r\n"),
         &CrackInputs::AxisDistance, 10},
        {"Md 5000.01", fullWith(13, "5000.01,300,#TRUE#,#TRUE#,#FALSE#"), &CrackInputs::DesignMoment, 5000.01},
        {"Nd -5001", fullWith(13, "-20.5,-5001,#TRUE#,#TRUE#,#FALSE#"), &CrackInputs::DesignNormalForce, -5001},
        {"Nd 123456.7", fullWith(13, "-20.5,123456.7,#TRUE#,#TRUE#,#FALSE#"), &CrackInputs::DesignNormalForce,
         123456.7},
    };
    for (const Case& c : doubles) {
        PositionData p;
        common::FilledValues filled{{QStringLiteral("bleibt nicht")}, {}};
        QString problem;
        ASSERT_EQ(readPositionBytes(c.bytes, p, &filled, &problem), ReadOutcome::Complete)
            << c.what << ": " << problem.toStdString();
        EXPECT_EQ(p.inputs.*c.value, c.expected) << c.what;
        EXPECT_TRUE(filled.isEmpty()) << c.what;
        EXPECT_EQ(positionFileBytes(p), c.bytes) << c.what;
    }
    // The width and a free diameter are singles.
    struct SingleCase {
        const char* what;
        QByteArray bytes;
        float CrackInputs::*value;
        float expected;
    };
    const SingleCase singles[] = {
        {"b 1200", fullWith(2, "1200"), &CrackInputs::SectionWidth, 1200},
        {"b 0", fullWith(2, "0"), &CrackInputs::SectionWidth, 0},
        {"free diameter 51", fullWith(6, "51,4"), &CrackInputs::BarDiameter, 51},
        {"free diameter 0", fullWith(6, "0,4"), &CrackInputs::BarDiameter, 0},
    };
    for (const SingleCase& c : singles) {
        PositionData p;
        QString problem;
        ASSERT_EQ(readPositionBytes(c.bytes, p, nullptr, &problem), ReadOutcome::Complete)
            << c.what << ": " << problem.toStdString();
        EXPECT_EQ(p.inputs.*c.value, c.expected) << c.what;
        EXPECT_EQ(positionFileBytes(p), c.bytes) << c.what;
    }
}

// A class, crack width or diameter beyond its list opens as it stands: the
// window then keeps the entry it shows.
TEST(PositionFile, EntriesBeyondTheirListsOpenAsTheyStand)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        std::int16_t concreteClass;
        float crackWidthClass, diameter;
    };
    const QByteArray fixed = fullWith(13, "-20.5,300,#TRUE#,#FALSE#,#FALSE#");
    const Case cases[] = {
        {"class 99", fullWith(4, "99"), 99, 4, 16},
        {"class -2", fullWith(4, "-2"), -2, 4, 16},
        {"class 0", fullWith(4, "0"), 0, 4, 16},
        {"wk class 9", fullWith(6, "16,9"), 5, 9, 16},
        {"wk class 2.5", fullWith(6, "16,2.5"), 5, 2.5f, 16},
        {"wk class 0", fullWith(6, "16,0"), 5, 0, 16},
        {"wk class 0.4", fullWith(6, "16,0.4"), 5, 0.4f, 16},
        {"diameter 7.5, not free", QByteArray(fixed).replace("\r\n16,4\r\n", "\r\n7.5,4\r\n"), 5, 4, 7.5f},
        {"diameter 0, not free", QByteArray(fixed).replace("\r\n16,4\r\n", "\r\n0,4\r\n"), 5, 4, 0},
    };
    for (const Case& c : cases) {
        PositionData p;
        QString problem;
        ASSERT_EQ(readPositionBytes(c.bytes, p, nullptr, &problem), ReadOutcome::Complete)
            << c.what << ": " << problem.toStdString();
        EXPECT_EQ(p.inputs.ConcreteClassIndex, c.concreteClass) << c.what;
        EXPECT_EQ(p.inputs.CrackWidthClass, c.crackWidthClass) << c.what;
        EXPECT_EQ(p.inputs.BarDiameter, c.diameter) << c.what;
        EXPECT_EQ(positionFileBytes(p), c.bytes) << c.what;
    }
}

// A stored crack-width class chooses its entry as a list position takes a
// number, rounded half to even; -1 is no choice, and what lies beyond the
// list (6) leaves the choice.
TEST(PositionFile, CrackWidthClassChoosesItsRoundedEntry)
{
    const std::pair<float, int> cases[] = {{1, 0},  {6, 5},     {2.5f, 2}, {3.5f, 2}, {4.6f, 4}, {0.5f, 0}, {0.4f, -1},
                                           {0, -1}, {-0.5f, 6}, {6.5f, 6}, {7, 6},    {-3, 6},   {1e30f, 6}};
    for (const auto& [stored, entry] : cases)
        EXPECT_EQ(crackWidthEntry(stored), entry) << stored;
}

// 0 for the restraint or the age stands for their first option, as the
// window reads it, but the file says so: it opens with the values named as
// zeros replaced.
TEST(PositionFile, AZeroRestraintOrAgeOpensAsTheFirstOptionWithANotice)
{
    struct Case {
        QByteArray bytes;
        std::int16_t restraint, age;
        QStringList filled;
    };
    const Case cases[] = {
        {fullWith(5, "0"), 1, 2, {QStringLiteral("Zeile 5: Zwangsart = 1")}},
        {fullWith(11, "0"), 3, 1, {QStringLiteral("Zeile 11: Betonalter = 1")}},
        {fullWith(5, "0").replace("\r\n2\r\n\"Wand\"", "\r\n0\r\n\"Wand\""), 1, 1,
         {QStringLiteral("Zeile 5: Zwangsart = 1"), QStringLiteral("Zeile 11: Betonalter = 1")}},
    };
    for (const Case& c : cases) {
        PositionData p;
        common::FilledValues filled;
        QString problem;
        ASSERT_EQ(readPositionBytes(c.bytes, p, &filled, &problem), ReadOutcome::Damaged) << problem.toStdString();
        EXPECT_EQ(p.inputs.RestraintKind, c.restraint);
        EXPECT_EQ(p.inputs.ConcreteAge, c.age);
        EXPECT_EQ(filled, (common::FilledValues{{}, c.filled}));
    }
}

// The class, the restraint and the age are whole numbers: a fraction is
// taken rounded half to even (2.5 is 2, 3.5 is 4, -0.5 is 0), and the file
// is written back with the whole number. A restraint or age that rounds to
// 0 takes the first option, as a 0 does. A value that rounds beyond what the
// field holds is refused as one written so.
TEST(PositionFile, AFractionInAWholeNumberIsTakenRoundedHalfToEven)
{
    struct Case {
        int line;
        QByteArray text;
        std::int16_t CrackInputs::*value;
        std::int16_t taken;
        QByteArray written; // the line as saved
    };
    const Case cases[] = {
        {4, "2.5", &CrackInputs::ConcreteClassIndex, 2, "2"},
        {4, "3.5", &CrackInputs::ConcreteClassIndex, 4, "4"},
        {4, "-0.5", &CrackInputs::ConcreteClassIndex, 0, "0"},
        {4, "8.6", &CrackInputs::ConcreteClassIndex, 9, "9"},
        {5, "2.5", &CrackInputs::RestraintKind, 2, "2"},
        {5, "1.5", &CrackInputs::RestraintKind, 2, "2"},
        {5, "-0.5", &CrackInputs::RestraintKind, 1, "1"},
        {11, "1.5", &CrackInputs::ConcreteAge, 2, "2"},
        {11, "2.5", &CrackInputs::ConcreteAge, 2, "2"},
        {11, "0.4", &CrackInputs::ConcreteAge, 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SCOPED_TRACE(c.text.constData());
        PositionData p;
        QString problem;
        ASSERT_NE(readPositionBytes(fullWith(c.line, c.text), p, nullptr, &problem), ReadOutcome::Refused)
            << problem.toStdString();
        EXPECT_EQ(p.inputs.*c.value, c.taken);
        EXPECT_EQ(positionFileBytes(p), fullWith(c.line, c.written));
    }
    const struct {
        int line;
        QByteArray text;
        const char* reason;
    } beyond[] = {
        {4, "32767.5",
         "Zeile 4 (Betonfestigkeitsklasse): der Wert „32767.5“ liegt außerhalb des zulässigen Bereichs von -32768 bis "
         "32767."},
        {5, "-32768.6",
         "Zeile 5 (Zwangsart): der Wert „-32768.6“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {11, "32767.5",
         "Zeile 11 (Betonalter): der Wert „32767.5“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
    };
    for (const auto& c : beyond) {
        PositionData p = fullPosition();
        const QByteArray before = positionFileBytes(p);
        QString problem;
        EXPECT_EQ(readPositionBytes(fullWith(c.line, c.text), p, nullptr, &problem), ReadOutcome::Refused);
        EXPECT_EQ(problem, QString::fromUtf8(c.reason));
        EXPECT_EQ(positionFileBytes(p), before);
    }
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    PositionData p;
    const ReadOutcome o = readPositionBytes(bytes, p);
    return {o == ReadOutcome::Complete || o == ReadOutcome::Damaged, o == ReadOutcome::Damaged, positionFileBytes(p)};
}

} // namespace

namespace {

// Damages this reader still takes without a word, until it is mended; the
// list only ever shrinks.
const std::vector<common::testing::KnownDamage> kKnownRemaining = {
};

} // namespace

// Values no box allows, cuts after every line and value, lines added in
// front or behind, line ends and commas removed or added: each is refused,
// named, or kept as it stands.
TEST(PositionFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    for (const QByteArray& file : {kDefaultFile, kFullFile}) {
        expectNoDamageTakenSilently(withEachNumberReplaced(file, outOfRangeValues()), readCopy);
        // An empty number is no damage: it reads as 0 (EmptyPositionValue).
        expectNoDamageTakenSilently(withEachNumberReplaced(file, {"x", "1e999", "99", "7"}), readCopy);
        expectNoDamageTakenSilently(cutCopies(file), readCopy);
        expectNoDamageTakenSilently(withLineAdded(file, "32767"), readCopy);
        expectNoDamageTakenSilently(withLineAdded(file, "0"), readCopy);
        expectNoDamageTakenSilently(withStructureDamaged(file), readCopy);
        expectNoDamageTakenSilently(withCountDigitChanged(file), readCopy);
        // The switches take any number (TheSwitchesTakeAnyNumber): a number
        // there is no damage.
        std::vector<DamagedCopy> damaged = withBytesNumbersAndCheckBoxesDamaged(file);
        std::erase_if(damaged, [](const DamagedCopy& c) { return c.kind.startsWith(QLatin1String("check box to ")); });
        expectNoDamageTakenSilently(damaged, readCopy, kKnownRemaining);
        // The class, the restraint and the age (lines 4, 5 and 11) take a
        // fraction rounded half to even (AFractionInAWholeNumberIsTakenRoundedHalfToEven).
        std::vector<KnownDamage> rounded = kKnownRemaining;
        for (const int line : {4, 5, 11})
            rounded.push_back({"fraction in a whole number", line});
        expectNoDamageTakenSilently(withLineEndsFieldsAndTextsDamaged(file), readCopy, rounded);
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
