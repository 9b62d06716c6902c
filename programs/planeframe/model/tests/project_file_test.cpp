#include "programs/planeframe/model/project_file.h"

#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/tests/recording_window.h"

#include "common/core/text_form.h"
#include "common/testing/damaged_copies.h"
#include "platform/core/context.h"
#include "platform/testing/child_process.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_files.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

using namespace planeframe;
using planeframe::test::RecordingWindow;
using platform::test::ScriptedMessages;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString folder()
{
    return platform::test::testProgramFolder();
}

struct PositionShape {
    const char* label;
    int sections = 0;
    int nodes = 0;
    int bars = 0;
    int loadCases = 0;
    int barLoads = 0;  // per load case
    int nodeLoads = 0; // per load case
    int remarks = 0;
    int combos = 0;
    int terms = 0;     // per combination
};

// A position with the given numbers of everything, each value telling where it
// belongs, so that a shifted record would show.
Model buildPosition(const PositionShape& p)
{
    Model m;
    m.CrossSectionCount = Int16(p.sections);
    for (int s = 1; s <= p.sections; ++s) {
        m.CrossSectionTable(s, CsName) = Cell(QStringLiteral("QS %1, Stahl").arg(s));
        m.CrossSectionTable(s, CsE) = Cell(21000);
        m.CrossSectionTable(s, CsArea) = Cell(12.5 + s);
        m.CrossSectionTable(s, CsInertia) = Cell(1000.25 * s);
        m.CrossSectionTable(s, CsMaterial) = Cell(s % 2 ? 2 : 33);
    }
    m.NodeCount = Cell(p.nodes);
    m.NodeX.redim(Bounds{1, p.nodes});
    m.NodeZ.redim(Bounds{1, p.nodes});
    m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, p.nodes});
    for (int n = 1; n <= p.nodes; ++n) {
        m.NodeX(n) = Cell(0.75 * n);
        m.NodeZ(n) = Cell(0.25 * n);
        for (int k = 1; k <= 3; ++k)
            m.NodeFreedom(k, n) = Cell(n == 1 ? 0 : 1);
        m.NodeSpring(2, n) = float(100 * n);
        m.SupportRotation(n) = float(n % 4) * 7.5f;
    }
    m.BarCount = Cell(p.bars);
    m.BarTable.redim(Bounds{1, 10}, Bounds{1, BarSlots});
    for (int b = 1; b <= p.bars; ++b) {
        m.BarTable(BarStartNode, b) = Cell(b);
        m.BarTable(BarEndNode, b) = Cell(b + 1);
        m.BarTable(BarStartSection, b) = Cell(1);
        for (int c = 4; c <= 9; ++c)
            m.BarTable(c, b) = Cell(c == 9 && b % 2 ? 1 : 0);
        m.BarTable(BarEndSection, b) = Cell(p.sections > 1 && b == 1 ? 2 : 1);
        m.BarSelfWeight(b) = 25.0f;
        m.BarCompressionFailure(b) = b % 2 == 0;
        m.BarBeddingModulus(b) = b == 2 ? 5000.0f : 0.0f;
        m.BarBeddingWidth(b) = b == 2 ? 0.3f : 0.0f;
        m.BarBucklingBetaY(b) = Cell(1.5);
        m.BarBucklingBetaZ(b) = 0.7f;
        m.SteelDesignMethod(b) = Int16(1 + b % 2);
        m.BarHaunchArrangement(b) = Int16(b % 3);
        m.BarDesignAsPlate(b) = 2;
    }
    m.LoadCaseCount = Int16(p.loadCases);
    for (int lc = 1; lc <= p.loadCases; ++lc) {
        m.LoadCaseName(lc) = QStringLiteral("Last %1, ständig").arg(lc);
        m.LoadCaseFactor(lc) = lc == 1 ? 1.0f : 1.35f;
        m.LoadCaseCategory(lc) = Int16(1 + lc % 4);
        m.BarLoadCount(lc) = Int16(p.barLoads);
        for (int k = 1; k <= p.barLoads; ++k) {
            m.BarLoadBar(lc, k) = Cell(1);
            m.BarLoadType(lc, k) = Cell(k % 4 + 1);
            m.BarLoadDirection(lc, k) = 2;
            m.BarLoadQzStart(lc, k) = Cell(2.5 * k);
            m.BarLoadQzEnd(lc, k) = Cell(3.75 * lc);
            m.BarLoadQnEnd(lc, k) = 0.1f * float(k);
            m.BarLoadPEntered(lc, k) = Cell(-10);
            m.BarLoadMoment(lc, k) = 4.2f;
            m.BarLoadX(lc, k) = Cell(0.5);
        }
        if (p.nodeLoads > 0)
            m.NodeLoadCount(lc) = Cell(p.nodeLoads);
        for (int k = 1; k <= p.nodeLoads; ++k) {
            m.NodeLoadNode(lc, k) = Cell(1 + (k - 1) % std::max(p.nodes, 1));
            m.NodeLoadFx(lc, k) = Cell(1.125 * k);
            m.NodeLoadFz(lc, k) = Cell(-20);
            m.NodeLoadM(lc, k) = Cell(0.0);
        }
    }
    m.project().ProjectName = Cell(QStringLiteral("Halle Süd"));
    m.project().PositionNumber = Cell(QStringLiteral("12"));
    m.project().ProjectDate = Cell(QStringLiteral("19.12.2026"));
    m.project().PositionText = QStringLiteral("Dachbinder");
    m.PreliminaryRemarkLines(2) = QStringLiteral("Vorbemerkung");
    m.RemarkLineCount = Int16(p.remarks);
    if (p.remarks > m.RemarkLines.ubound())
        m.RemarkLines.redim(Bounds{1, p.remarks});
    for (int i = 1; i <= p.remarks; ++i)
        m.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
    m.CalculationMode = p.combos > 0 ? 3 : 1;
    m.LfkCount = Int16(p.combos);
    for (int l = 1; l <= p.combos; ++l) {
        m.LfkTermCount(l) = Int16(p.terms);
        m.LfkAccidental(l) = l == 2;
        for (int t = 1; t <= p.terms; ++t) {
            m.LfkTerms(1, t, l) = 1 + (t - 1) % std::max(p.loadCases, 1);
            m.LfkTerms(2, t, l) = 1.35;
            m.LfkTerms(3, t, l) = 0.7;
        }
    }
    m.SiteAltitude = 1100;
    m.ReinforcementStaggered = true;
    m.KmodTable(2, 3) = 0.85f;
    return m;
}

int expectedLines(const PositionShape& p)
{
    const int lc = p.loadCases;
    return 47 + 30 * p.sections + 9 * p.nodes + 19 * p.bars + 5 * lc + 14 * p.barLoads * lc + 4 * p.nodeLoads * lc
        + p.remarks + 2 * p.combos + 3 * p.terms * p.combos;
}

class ProjectFileShape : public ::testing::TestWithParam<PositionShape> {};

} // namespace

TEST_P(ProjectFileShape, HasItsRecordsAndReadsBackToTheSameBytes)
{
    const PositionShape& p = GetParam();
    Model m = buildPosition(p);
    RecordingWindow window;
    m.project().CurrentFileName = Cell(folder() + QStringLiteral("pos"));
    ASSERT_TRUE(saveFile(m, window));
    const QString path = folder() + QStringLiteral("pos.fr4");
    EXPECT_EQ(m.project().CurrentFileName.str(), path);
    EXPECT_EQ(m.DesignFileName.str(), folder() + QStringLiteral("pos.fz4"));
    EXPECT_EQ(m.DataSaved.toInt(), 1);
    EXPECT_EQ(window.calls, QStringList({QStringLiteral("caption(%1)").arg(path), QStringLiteral("continue")}));

    const QByteArray bytes = readAll(path);
    EXPECT_EQ(bytes.count("\r\n"), expectedLines(p));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "bare line feed";
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n")) << "bare carriage return";
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(bytes.contains("\"Halle S\xFC" "d\"")) << "Windows-1252 on disk";

    Model back;
    RecordingWindow readWindow;
    ASSERT_TRUE(OpenProjectFile(back, readWindow, path));
    EXPECT_EQ(projectFileBytes(back), bytes);
    EXPECT_EQ(back.LoadCaseName.ubound(), 100);
    EXPECT_EQ(back.DataSaved.toInt(), 0);
    EXPECT_FALSE(back.ResultsPresent);
    EXPECT_EQ(back.project().CurrentFileName.str(), path);
    if (p.loadCases > 0) {
        EXPECT_EQ(back.LoadCaseName(1), QStringLiteral("Last 1, ständig"));
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, ProjectFileShape,
                         ::testing::Values(PositionShape{"empty"}, PositionShape{"oneLoadCase", 0, 0, 0, 1},
                                           PositionShape{"full", 3, 4, 3, 2, 3, 2, 4, 2, 3},
                                           PositionShape{"noLoads", 2, 3, 2, 2, 0, 0, 0, 1, 0},
                                           PositionShape{"loadsAtTheLimit", 1, 2, 1, 3, 300, 300, 0, 0, 0},
                                           // The remarks dialog stores any number of lines the
                                           // 16-bit count holds.
                                           PositionShape{"manyRemarks", 0, 0, 0, 1, 0, 0, 250},
                                           PositionShape{"allTheRemarksACountHolds", 0, 0, 0, 0, 0, 0, 32767}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ProjectFile, EachGroupAddsItsRecords)
{
    const PositionShape base{"base", 1, 3, 2, 1, 1, 1, 1, 1, 1};
    struct Group {
        const char* name;
        int PositionShape::*count;
        int lines;
    } groups[] = {
        {"cross-section", &PositionShape::sections, 30}, {"node", &PositionShape::nodes, 9},
        {"bar", &PositionShape::bars, 19},                {"load case", &PositionShape::loadCases, 5 + 14 + 4},
        {"bar load", &PositionShape::barLoads, 14},       {"node load", &PositionShape::nodeLoads, 4},
        {"remark line", &PositionShape::remarks, 1},      {"combination", &PositionShape::combos, 2 + 3},
        {"combination term", &PositionShape::terms, 3},
    };
    const qsizetype baseLines = projectFileBytes(buildPosition(base)).count("\r\n");
    EXPECT_EQ(baseLines, expectedLines(base));
    for (const Group& g : groups) {
        PositionShape more = base;
        more.*g.count += 1;
        EXPECT_EQ(projectFileBytes(buildPosition(more)).count("\r\n") - baseLines, g.lines) << g.name;
    }
}

TEST(ProjectFile, OneLoadCaseGivesFiftyTwoLines)
{
    Model m = buildPosition({"one", 0, 0, 0, 1});
    EXPECT_EQ(projectFileBytes(m).count("\r\n"), 52);
}

TEST(ProjectFile, HandWrittenFileReadsIntoTheModel)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4"), folder() + "small.fr4"));
    Model m;
    RecordingWindow window;
    ASSERT_TRUE(OpenProjectFile(m, window, folder() + "small.fr4"));

    EXPECT_EQ(m.CrossSectionCount, 1);
    EXPECT_EQ(m.CrossSectionTable(1, CsName).str(), QStringLiteral("HEB 200"));
    EXPECT_EQ(m.CrossSectionTable(1, CsE).num(), 21000.0);
    EXPECT_DOUBLE_EQ(m.CrossSectionTable(1, CsArea).num(), 78.1);
    EXPECT_DOUBLE_EQ(m.CrossSectionTable(1, CsAlphaT).num(), 0.000012);
    EXPECT_TRUE(m.CrossSectionTable(1, 6).isEmpty());
    EXPECT_EQ(m.CrossSectionTable(1, CsOrientation).num(), 2.0);
    EXPECT_EQ(m.nodeCount(), 2);
    EXPECT_EQ(m.NodeX(2).num(), 6.0);
    EXPECT_EQ(m.NodeFreedom(1, 2).num(), 1.0);
    EXPECT_EQ(m.NodeFreedom(2, 2).num(), 0.0);
    EXPECT_EQ(m.barCount(), 1);
    EXPECT_EQ(m.BarTable(BarEndNode, 1).num(), 2.0);
    EXPECT_EQ(m.BarTable(BarHingeEndM, 1).num(), 1.0);
    EXPECT_EQ(m.BarTable(BarEndSection, 1).num(), 1.0);
    EXPECT_EQ(m.LoadCaseCount, 1);
    EXPECT_FLOAT_EQ(m.LoadCaseFactor(1), 1.35f);
    EXPECT_EQ(m.BarLoadCount(1), 1);
    EXPECT_EQ(m.BarLoadDirection(1, 1), 2);
    EXPECT_EQ(m.BarLoadQzStart(1, 1).num(), 5.0);
    EXPECT_EQ(m.NodeLoadCount(1).toInt(), 1);
    EXPECT_EQ(m.NodeLoadNode(1, 1).num(), 2.0);
    EXPECT_EQ(m.NodeLoadFz(1, 1).num(), -20.0);
    EXPECT_EQ(m.project().ProjectName.str(), QStringLiteral("Halle Nord"));
    EXPECT_EQ(m.project().PositionNumber.str(), QStringLiteral("12"));
    EXPECT_EQ(m.project().ProjectDate.str(), QStringLiteral("19.12.2026"));
    EXPECT_EQ(m.LoadCaseCategory(1), 1);
    EXPECT_EQ(m.project().PositionText, QStringLiteral("Dachbinder"));
    EXPECT_EQ(m.PreliminaryRemarkLines(1), QStringLiteral("Vorbemerkung 1"));
    EXPECT_EQ(m.LoadCaseName(1), QStringLiteral("Eigengewicht"));
    EXPECT_EQ(m.RemarkLineCount, 1);
    EXPECT_EQ(m.RemarkLines(1), QStringLiteral("Bemessung nach DIN"));
    EXPECT_DOUBLE_EQ(m.ActionPsi(3, 4), 0.3);
    EXPECT_DOUBLE_EQ(m.ActionPsi(2, 3), 0.5);
    EXPECT_DOUBLE_EQ(m.ActionGammaF(1), 1.35);
    EXPECT_EQ(m.CalculationMode, 3);
    EXPECT_EQ(m.LfkCount, 1);
    EXPECT_EQ(m.LfkTermCount(1), 1);
    EXPECT_DOUBLE_EQ(m.LfkTerms(2, 1, 1), 1.35);
    EXPECT_EQ(m.ImposedLoadCategory, 1);
    EXPECT_FLOAT_EQ(m.BarSelfWeight(1), 25.0f);
    EXPECT_FLOAT_EQ(m.NodeSpring(2, 2), 2000.0f);
    EXPECT_FLOAT_EQ(m.NodeSpring(1, 2), 0.0f);
    EXPECT_FALSE(m.BarCompressionFailure(1));
    EXPECT_EQ(m.BarBucklingBetaY(1).num(), 1.0);
    EXPECT_FLOAT_EQ(m.BarBucklingBetaZ(1), 0.7f);
    EXPECT_EQ(m.ConcreteStrutAngle.num(), 40.0);
    EXPECT_EQ(m.ConcreteCoverTop.num(), 3.0);
    EXPECT_FLOAT_EQ(m.ConcreteCoverBottom, 3.5f);
    EXPECT_TRUE(m.ConsiderMinimumReinforcement);
    EXPECT_FALSE(m.ShearDesignActive);
    EXPECT_FALSE(m.SteelLocalPlasticity);
    EXPECT_FLOAT_EQ(m.SteelGammaM, 1.1f);
    EXPECT_EQ(m.SteelDesignMethod(1), 2);
    EXPECT_FLOAT_EQ(m.TimberGammaM, 1.3f);
    EXPECT_EQ(m.ServiceClass, 2);
    EXPECT_FALSE(m.KertoBendingReduction);
    EXPECT_FLOAT_EQ(m.SupportRotation(2), 30.0f);
    EXPECT_EQ(m.SiteAltitude, 1100);
    EXPECT_EQ(m.BarHaunchArrangement(1), 1);
    EXPECT_EQ(m.BarDesignAsPlate(1), 2);
    EXPECT_TRUE(m.ReinforcementStaggered);
    EXPECT_FLOAT_EQ(m.KmodTable(3, 2), 0.55f);
    EXPECT_FLOAT_EQ(m.KmodTable(1, 4), 0.9f);

    // derived after the read
    EXPECT_EQ(m.BarLength(1).num(), 6.0);
    EXPECT_EQ(m.HingeCount.toInt(), 1);
    EXPECT_EQ(m.NodeBarCount(2).toInt(), 1);
    EXPECT_EQ(m.NodeBars(2, 1), 1);
    ASSERT_EQ(m.ResultSetCount, 4);
    EXPECT_EQ(m.ResultSetNames(1), QStringLiteral("LF 1: Eigengewicht"));
    EXPECT_EQ(m.ResultSetNames(2), QStringLiteral("LFK 1 (gamma-fach)"));
    EXPECT_EQ(m.ResultSetNames(3), QStringLiteral("min-Werte aus LFK (gamma-fach)"));
    EXPECT_EQ(m.ResultSetNames(4), QStringLiteral("max-Werte aus LFK (gamma-fach)"));

    const QString path = folder() + "small.fr4";
    EXPECT_EQ(window.calls,
              QStringList({"buttonsonandoff1(1)", "buttonsonandoff2(1)", "calculate(0)", "output(0)", "calculate(1)",
                           "resultSets", "clearDrawing", QStringLiteral("caption(%1)").arg(path), "resetView(2)"}));
    EXPECT_EQ(m.ResultsFlagFileName.str(), folder() + "small.fq4");
}

// The shipped fixtures open without a notice. Written by hand, they save
// each value as it stands, a number in the writer's form ("0.000012" as
// "1.2E-05"); what is saved opens and saves byte for byte.
TEST(ProjectFile, ShippedFilesOpenAndSaveTheirValues)
{
    for (const char* path : {BRAMIL_TEST_DATA_DIR "/frame_small.fr4",
                             BRAMIL_TEST_DATA_DIR "/../../../app/tests/data/frame_small.fr4"}) {
        SCOPED_TRACE(path);
        const QByteArray bytes = readAll(QString::fromUtf8(path));
        ASSERT_FALSE(bytes.isEmpty());
        Model m;
        QStringList unread;
        QString problem;
        ASSERT_TRUE(readProjectRecords(bytes, m, &unread, &problem)) << problem.toStdString();
        EXPECT_TRUE(unread.isEmpty()) << unread.join(QStringLiteral("; ")).toStdString();
        const QByteArray saved = projectFileBytes(m);
        const QList<QByteArray> a = platform::test::fileLines(saved), b = platform::test::fileLines(bytes);
        ASSERT_EQ(a.size(), b.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i] == b[i])
                continue;
            const QList<QByteArray> fa = common::testing::fieldsOf(a[i]), fb = common::testing::fieldsOf(b[i]);
            ASSERT_EQ(fa.size(), fb.size()) << "line " << i + 1;
            for (qsizetype f = 0; f < fa.size(); ++f)
                if (fa[f] != fb[f]) {
                    EXPECT_EQ(common::testing::numberOf(fa[f]), common::testing::numberOf(fb[f]))
                        << "line " << i + 1 << ": " << fa[f].toStdString() << " for " << fb[f].toStdString();
                }
        }
        Model again;
        ASSERT_TRUE(readProjectRecords(saved, again));
        EXPECT_EQ(projectFileBytes(again), saved);
    }
}

TEST(ProjectFile, NodeLoadCountWithoutValueWritesAnEmptyLine)
{
    Model m = buildPosition({"one", 0, 0, 0, 1});
    m.NodeLoadCount(1) = Cell();
    const QByteArray bytes = projectFileBytes(m);
    EXPECT_TRUE(bytes.startsWith("0\r\n0\r\n0\r\n1\r\n0\r\n\r\n1\r\n")) << bytes.left(30).toStdString();
    ASSERT_TRUE(writeAll(folder() + "n.fr4", bytes));
    Model back;
    RecordingWindow window;
    ASSERT_TRUE(OpenProjectFile(back, window, folder() + "n.fr4"));
    EXPECT_EQ(back.NodeLoadCount(1).toInt(), 0);
}

// Load cases whose counts grow from case to case, each load's values its
// own: every load reads back to its place.
TEST(ProjectFile, GrowingLoadCountsReadBackLoadForLoad)
{
    Model m = buildPosition({"growing", 1, 2, 1, 4, 1, 1});
    const int counts[] = {0, 1, 3, 2, 9};
    for (int lc = 1; lc <= 4; ++lc) {
        m.BarLoadCount(lc) = Int16(counts[lc]);
        m.NodeLoadCount(lc) = Cell(counts[5 - lc]);
        for (int k = 1; k <= counts[lc]; ++k) {
            m.BarLoadBar(lc, k) = Cell(1);
            m.BarLoadType(lc, k) = Cell(1);
            m.BarLoadDirection(lc, k) = 2;
            m.BarLoadQzStart(lc, k) = Cell(100.0 * lc + k);
        }
        for (int k = 1; k <= counts[5 - lc]; ++k) {
            m.NodeLoadNode(lc, k) = Cell(1 + k % 2);
            m.NodeLoadFz(lc, k) = Cell(-10.0 * lc - k);
        }
    }
    const QByteArray bytes = projectFileBytes(m);
    ASSERT_TRUE(writeAll(folder() + "growing.fr4", bytes));
    Model back;
    RecordingWindow window;
    ASSERT_TRUE(OpenProjectFile(back, window, folder() + "growing.fr4"));
    EXPECT_EQ(projectFileBytes(back), bytes);
    EXPECT_EQ(back.BarLoadQzStart(4, 9).num(), 409.0);
    EXPECT_EQ(back.BarLoadQzStart(2, 3).num(), 203.0);
    EXPECT_EQ(back.NodeLoadFz(1, 9).num(), -19.0);
    EXPECT_EQ(back.NodeLoadFz(3, 3).num(), -33.0);
}

TEST(ProjectFile, SaveNamesAndTheExtension)
{
    struct Case {
        const char* given;
        const char* written;
    } cases[] = {{"pos12", "pos12.fr4"}, {"x.FR4", "x.FR4.fr4"}, {"b.fr4", "b.fr4"}, {"c.txt", "c.txt.fr4"}};
    for (const Case& c : cases) {
        Model m;
        RecordingWindow window;
        m.project().CurrentFileName = Cell(folder() + c.given);
        ASSERT_TRUE(saveFile(m, window)) << c.given;
        const QString written = folder() + c.written;
        EXPECT_TRUE(QFile::exists(written)) << c.written;
        EXPECT_EQ(m.project().CurrentFileName.str(), written);
        EXPECT_EQ(m.DesignFileName.str(), written.left(written.size() - 3) + "fz4");
    }
    // saveFile2 keeps the name as it is and runs no waiting command
    Model m;
    RecordingWindow window;
    m.project().CurrentFileName = Cell(folder() + "plain");
    ASSERT_TRUE(saveFile2(m, window));
    EXPECT_TRUE(QFile::exists(folder() + "plain"));
    EXPECT_EQ(m.DesignFileName.str(), folder() + "plfz4");
    EXPECT_FALSE(window.calls.contains("continue"));
}

TEST(ProjectFile, ShortNameWritesNothingAndSaysSo)
{
    for (const char* name : {"", "a", "ab"}) {
        Model m;
        RecordingWindow window;
        m.DataSaved = Cell(1);
        m.project().CurrentFileName = Cell(QString::fromLatin1(name));
        ScriptedMessages box;
        box.expect("konnte nicht gespeichert werden");
        EXPECT_FALSE(saveFile(m, window));
        EXPECT_EQ(box.shown().at(0).title, QStringLiteral("Fehler"));
        // a failed save leaves the position unsaved
        EXPECT_EQ(m.DataSaved.toInt(), 0);
        EXPECT_TRUE(window.calls.isEmpty());
    }
}

// A save that fails must keep the file that was there and the model's state.
TEST(ProjectFile, FailedSaveKeepsThePreviousFileAndDataSaved)
{
    Model m = buildPosition({"p", 1, 2, 1, 1, 1, 0});
    RecordingWindow window;
    const QString path = folder() + "keep.fr4";
    m.project().CurrentFileName = Cell(path);
    ASSERT_TRUE(saveFile(m, window));
    const QByteArray before = readAll(path);

    // The position breaks down half way through the records; what was saved
    // before no longer counts.
    m.NodeCount = Cell(5);
    m.DataSaved = Cell(1);
    window.calls.clear();
    {
        ScriptedMessages box;
        box.expect("konnte nicht gespeichert werden");
        EXPECT_FALSE(saveFile(m, window));
        EXPECT_EQ(box.shown().at(0).title, QStringLiteral("Fehler"));
    }
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(m.DataSaved.toInt(), 0);
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({"keep.fr4"})) << "no temporary file left";

    // A folder that is a file.
    m.NodeCount = Cell(2);
    m.project().CurrentFileName = Cell(path + "/inner.fr4");
    m.DataSaved = Cell(1);
    ScriptedMessages box;
    box.expect("konnte nicht gespeichert werden");
    EXPECT_FALSE(saveFile(m, window));
    EXPECT_EQ(m.DataSaved.toInt(), 0);
    EXPECT_EQ(readAll(path), before);
}

namespace {

struct DiskCase {
    const char* label;
    platform::DiskFault fault;
};

class ProjectFileOnAFullDisk : public ::testing::TestWithParam<DiskCase> {};

} // namespace

TEST_P(ProjectFileOnAFullDisk, SaveKeepsTheFileAndTheUnsavedState)
{
    Model m = buildPosition({"p", 1, 2, 1, 1});
    RecordingWindow window;
    m.project().CurrentFileName = Cell(folder() + "keep.fr4");
    ASSERT_TRUE(saveFile(m, window));
    const QByteArray old = readAll(folder() + "keep.fr4");
    m.LoadCaseName(1) = QStringLiteral("geändert");
    m.DataSaved = Cell(0);
    window.calls.clear();

    platform::Context::instance().setDiskFault(GetParam().fault);
    bool saved = true;
    {
        ScriptedMessages box;
        box.expect("konnte nicht gespeichert werden");
        saved = saveFile(m, window);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(folder() + "keep.fr4"), old);
    EXPECT_EQ(m.DataSaved.toInt(), 0);
    // A New or Open waiting for the save does not go ahead.
    EXPECT_FALSE(window.calls.contains(QStringLiteral("continue")));
}

TEST_P(ProjectFileOnAFullDisk, MarkingTheResultsOutdatedKeepsTheFlagFile)
{
    Model m = buildPosition({"res", 1, 2, 1, 1, 1, 0});
    m.ResultsFlagFileName = Cell(folder() + "res.fq4");
    ASSERT_TRUE(writeAll(folder() + "res.fq4", "#TRUE#\r\n"));
    platform::Context::instance().setDiskFault(GetParam().fault);
    EXPECT_FALSE(WriteResultsFlagFalse(m));
    EXPECT_EQ(readAll(folder() + "res.fq4"), QByteArray("#TRUE#\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Faults, ProjectFileOnAFullDisk,
    ::testing::Values(DiskCase{"FullHalfWay", {4, false}}, DiskCase{"FlushFails", {-1, true}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ProjectFile, SaveOntoAFullTmpfsKeepsTheFileAndTheUnsavedState)
{
    const QString disk = folder() + "disk";
    Model m = buildPosition({"p", 1, 2, 1, 1});
    RecordingWindow window;
    QByteArray old;
    const int code = platform::test::runOnFullTmpfs(disk,
        [&] {
            m.project().CurrentFileName = Cell(disk + "/keep.fr4");
            old = projectFileBytes(m);
            return writeAll(disk + "/keep.fr4", old);
        },
        [&](const QStringList& shown) {
            m.LoadCaseName(1) = QStringLiteral("geändert");
            m.DataSaved = Cell(0);
            if (saveFile(m, window))
                return 10;
            if (readAll(disk + "/keep.fr4") != old || m.DataSaved.toInt() != 0)
                return 11;
            if (window.calls.contains(QStringLiteral("continue")))
                return 12;
            return shown.size() == 1 && shown[0].contains(QStringLiteral("konnte nicht gespeichert werden")) ? 0 : 13;
        });
    if (code == platform::test::kChildCannotRun)
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    EXPECT_EQ(code, 0);
}

TEST(ProjectFile, MoreBarsThanTheInputTakesAreRefusedBeforeAnythingIsSized)
{
    // 1500 bars fit the bar slots but not the input; with the results flag
    // set, the result arrays would be sized for them before a value is read.
    Model big = buildPosition({"big", 1, 2, 0, 1});
    big.BarCount = Cell(BarSlots);
    for (int b = 1; b <= BarSlots; ++b) {
        big.BarTable(BarStartNode, b) = Cell(1);
        big.BarTable(BarEndNode, b) = Cell(2);
        big.BarTable(BarStartSection, b) = Cell(1);
    }
    const QByteArray bytes = projectFileBytes(big);
    ASSERT_TRUE(writeAll(folder() + "big.fr4", bytes));
    ASSERT_TRUE(writeAll(folder() + "big.fq4", "#TRUE#\r\n"));

    Model m = buildPosition({"open", 1, 2, 1, 1});
    const QByteArray before = projectFileBytes(m);
    RecordingWindow window;
    {
        ScriptedMessages box;
        box.expect("beschädigt oder unvollständig");
        EXPECT_FALSE(OpenProjectFile(m, window, folder() + "big.fr4"));
    }
    EXPECT_EQ(projectFileBytes(m), before);
    EXPECT_TRUE(m.MomentLeft.empty());
}

TEST(ProjectFile, AsManyBarsAsTheInputTakesOpenAndAShortResultsFileSizesNothing)
{
    Model most = buildPosition({"most", 1, 2, MaxBars, 1});
    // every bar between the two nodes: a bar to a node the file does not hold is refused
    for (int b = 1; b <= MaxBars; ++b) {
        most.BarTable(BarStartNode, b) = Cell(1);
        most.BarTable(BarEndNode, b) = Cell(2);
    }
    ASSERT_TRUE(writeAll(folder() + "most.fr4", projectFileBytes(most)));
    ASSERT_TRUE(writeAll(folder() + "most.fq4", "#TRUE#\r\n"));
    Model back;
    RecordingWindow window;
    ASSERT_TRUE(OpenProjectFile(back, window, folder() + "most.fr4"));
    EXPECT_EQ(back.barCount(), MaxBars);
    EXPECT_FALSE(back.ResultsPresent);
    EXPECT_TRUE(back.MomentLeft.empty());
}

TEST(ProjectFile, QuoteInATextIsStoredAsApostrophe)
{
    Model m = buildPosition({"q", 1, 2, 1, 1, 1, 0, 1});
    m.project().ProjectName = Cell(QStringLiteral("Halle \"Nord\""));
    m.project().PositionText = QStringLiteral("Binder \"B1\"");
    m.RemarkLines(1) = QStringLiteral("\"zitiert\"");
    m.CrossSectionTable(1, CsName) = Cell(QStringLiteral("IPE \"200\""));
    m.LoadCaseName(1) = QStringLiteral("\"Schnee\"");
    RecordingWindow window;
    m.project().CurrentFileName = Cell(folder() + "q.fr4");
    ASSERT_TRUE(saveFile(m, window));
    EXPECT_FALSE(readAll(folder() + "q.fr4").contains("\"Nord"));

    Model back;
    ASSERT_TRUE(OpenProjectFile(back, window, folder() + "q.fr4"));
    EXPECT_EQ(back.project().ProjectName.str(), QStringLiteral("Halle 'Nord'"));
    EXPECT_EQ(back.project().PositionText, QStringLiteral("Binder 'B1'"));
    EXPECT_EQ(back.RemarkLines(1), QStringLiteral("'zitiert'"));
    EXPECT_EQ(back.CrossSectionTable(1, CsName).str(), QStringLiteral("IPE '200'"));
    EXPECT_EQ(back.LoadCaseName(1), QStringLiteral("'Schnee'"));
    // everything after the texts is still in step
    EXPECT_EQ(back.SiteAltitude, 1100);
    EXPECT_FLOAT_EQ(back.KmodTable(2, 3), 0.85f);
}

TEST(ProjectFile, EveryNodeThatCanBeEnteredKeepsItsSupport)
{
    Model m = buildPosition({"big", 1, MaxNodes, 2, 1});
    m.NodeSpring(1, MaxNodes) = 1234.5f;
    m.SupportRotation(MaxNodes) = 45.0f;
    m.SupportRotation(301) = 30.0f;
    RecordingWindow window;
    m.project().CurrentFileName = Cell(folder() + "big.fr4");
    ASSERT_TRUE(saveFile(m, window));
    Model back;
    ASSERT_TRUE(OpenProjectFile(back, window, folder() + "big.fr4"));
    EXPECT_FLOAT_EQ(back.NodeSpring(1, MaxNodes), 1234.5f);
    EXPECT_FLOAT_EQ(back.SupportRotation(MaxNodes), 45.0f);
    EXPECT_FLOAT_EQ(back.SupportRotation(301), 30.0f);
    // load cases added after a read still have a category slot
    EXPECT_EQ(back.LoadCaseCategory.ubound(), LoadCaseSlots);
}

namespace {

// What must stay of a position after a refused open.
struct Snapshot {
    QByteArray records;
    QString fileName;
    bool results;
    Int16 design;
    int dataSaved;
};

Snapshot snapshot(const Model& m)
{
    return {projectFileBytes(m), m.project().CurrentFileName.str(), m.ResultsPresent, m.DesignResultsPresent,
            m.DataSaved.toInt()};
}

// A refused open keeps the position; only the two result flags drop, as at
// the start of every open.
Snapshot withoutResults(Snapshot s)
{
    s.results = false;
    s.design = 0;
    return s;
}

void expectUnchanged(const Snapshot& a, const Model& m)
{
    const Snapshot b = snapshot(m);
    EXPECT_EQ(a.records, b.records);
    EXPECT_EQ(a.fileName, b.fileName);
    EXPECT_EQ(a.results, b.results);
    EXPECT_EQ(a.design, b.design);
    EXPECT_EQ(a.dataSaved, b.dataSaved);
}

Model openPosition()
{
    Model m = buildPosition({"open", 2, 3, 2, 1, 1, 1, 1});
    m.project().CurrentFileName = Cell(QStringLiteral("/somewhere/open.fr4"));
    m.ResultsPresent = true;
    m.DesignResultsPresent = -1;
    m.DataSaved = Cell(1);
    return m;
}

// Line offsets of every record end.
QList<qsizetype> lineEnds(const QByteArray& bytes)
{
    QList<qsizetype> ends;
    for (qsizetype i = bytes.indexOf("\r\n"); i >= 0; i = bytes.indexOf("\r\n", i + 1))
        ends << i + 2;
    return ends;
}

} // namespace

// The records of several fields on one line read the same when their fields
// stand on lines of their own.
TEST(ProjectFile, FieldsOfARecordOnLinesOfTheirOwnReadTheSame)
{
    const Model saved = buildPosition({"full", 2, 3, 2, 2, 1, 1, 1, 2, 2});
    const QByteArray bytes = projectFileBytes(saved);
    QList<QByteArray> lines = platform::test::fileLines(bytes);
    // The project data, the mode and count of combinations, the concrete,
    // steel and timber parameters.
    const int data = int(std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) {
                             return l.startsWith("\"Halle");
                         }) - lines.begin());
    ASSERT_LT(data, lines.size());
    ASSERT_EQ(lines[data], "\"Halle S\xFC" "d\",\"12\",\"19.12.2026\"");
    // Every line of several fields split at its commas outside quotes.
    int split = 0;
    QList<QByteArray> apart;
    for (const QByteArray& l : lines) {
        QList<QByteArray> fields{QByteArray()};
        bool quoted = false;
        for (char ch : l) {
            if (ch == '"')
                quoted = !quoted;
            if (ch == ',' && !quoted)
                fields.append(QByteArray());
            else
                fields.last().append(ch);
        }
        if (fields.size() > 1)
            ++split;
        apart += fields;
    }
    // Records 32, 41, 58, 59 and 61 among them.
    ASSERT_GE(split, 5);
    ASSERT_TRUE(writeAll(folder() + "split.fr4", platform::test::joinLines(apart)));
    Model m;
    RecordingWindow window;
    ScriptedMessages box;
    ASSERT_TRUE(OpenProjectFile(m, window, folder() + "split.fr4"));
    EXPECT_EQ(projectFileBytes(m), bytes);
}

// The fields are read in order: the project data split over two lines, or
// merged with the line of the pure-truss switch, open as the file whose
// records stand a line each.
TEST(ProjectFile, RecordOverOtherLinesOpensAsOnItsLine)
{
    const QByteArray bytes = projectFileBytes(buildPosition({"full", 2, 3, 2, 2, 1, 1, 1, 2, 2}));
    const QList<QByteArray> lines = platform::test::fileLines(bytes);
    // The project data stand on the first line with a comma outside the
    // quoted names; the line before holds the pure-truss switch.
    const int data = int(std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) {
                             return l.startsWith("\"Halle");
                         }) - lines.begin());
    ASSERT_LT(data, lines.size());
    ASSERT_EQ(lines[data], "\"Halle S\xFC" "d\",\"12\",\"19.12.2026\"");
    ASSERT_TRUE(writeAll(folder() + "whole.fr4", bytes));
    Model whole = openPosition();
    {
        RecordingWindow window;
        ScriptedMessages none;
        ASSERT_TRUE(OpenProjectFile(whole, window, folder() + "whole.fr4"));
    }
    const struct {
        const char* what;
        QList<QByteArray> replacement; // for lines data - 1 and data
    } cases[] = {
        {"project data split", {lines[data - 1], "\"Halle S\xFC" "d\"", "\"12\",\"19.12.2026\""}},
        {"pure-truss switch merged with the project data", {lines[data - 1] + "," + lines[data]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> l = lines;
        l.remove(data - 1, 2);
        for (qsizetype k = c.replacement.size() - 1; k >= 0; --k)
            l.insert(data - 1, c.replacement[k]);
        ASSERT_TRUE(writeAll(folder() + "whole.fr4", platform::test::joinLines(l)));
        Model m = openPosition();
        RecordingWindow window;
        ScriptedMessages none;
        EXPECT_TRUE(OpenProjectFile(m, window, folder() + "whole.fr4"));
        expectUnchanged(snapshot(whole), m);
    }
}

// The calls that put the main window into its state without results.
static QStringList withoutResultsCalls()
{
    return {"buttonsonandoff1(1)", "buttonsonandoff2(1)", "calculate(0)", "output(0)"};
}

TEST(ProjectFile, RefusedOrDamagedFileLeavesThePositionAsItWas)
{
    const QByteArray good = projectFileBytes(buildPosition({"f", 2, 3, 2, 2, 2, 1, 2, 1, 2}));
    const QList<qsizetype> ends = lineEnds(good);
    struct Case {
        const char* label;
        QByteArray bytes;
    };
    QByteArray hugeCount = good;
    hugeCount.replace(0, good.indexOf("\r\n"), "30000");
    QByteArray negativeNodes = good;
    negativeNodes.replace(good.indexOf("\r\n") + 2, 1, "-3");
    // Replaces line i (from 0).
    auto withLine = [&](int i, const QByteArray& text) {
        QByteArray b = good;
        const qsizetype from = i == 0 ? 0 : ends[i - 1];
        b.replace(from, ends[i] - 2 - from, text);
        return b;
    };
    const QByteArray absurdBars = withLine(2, "1E9");
    // record 10 of the first load case follows 4 counts, 60 section, 15 node and 18 bar lines
    ASSERT_EQ(good.mid(ends[96], ends[97] - ends[96]), QByteArray("2\r\n"));
    const QByteArray manyBarLoads = withLine(97, "400");
    // the remark count stands right before the first remark line
    const int firstRemark = int(good.left(good.indexOf("\"Zeile 1\"")).count("\r\n"));
    ASSERT_EQ(good.mid(ends[firstRemark - 2], 3), QByteArray("2\r\n"));
    const QByteArray manyRemarks = withLine(firstRemark - 1, "30000");
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"counts only", good.left(ends[3])},
        {"cut inside the sections", good.left(ends[20])},
        {"cut inside a line", good.left(ends[150] - 5)},
        {"cut in the middle", good.left(good.size() / 2)},
        {"cut before the design parameters", good.left(ends[ends.size() - 40])},
        {"cut inside the end sections", good.left(ends[ends.size() - 23])},
        {"section count 30000", hugeCount},
        {"negative node count", negativeNodes},
        {"absurd bar count", absurdBars},
        {"400 bar loads", manyBarLoads},
        {"30000 remark lines", manyRemarks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(writeAll(folder() + "bad.fr4", c.bytes));
        Model m = openPosition();
        const Snapshot before = snapshot(m);
        RecordingWindow window;
        ScriptedMessages box;
        box.expect("beschädigt oder unvollständig");
        EXPECT_FALSE(OpenProjectFile(m, window, folder() + "bad.fr4"));
        expectUnchanged(withoutResults(before), m);
        // The window has left its result state before the file was read.
        EXPECT_EQ(window.calls, withoutResultsCalls());
    }
}

// A field that is no number where a number stands, or a file cut inside a
// line, is refused with the file, the line and the reason; a copy that
// ends after the records every version holds opens with a notice naming
// the groups left at the new position's values.
TEST(ProjectFile, DamagedFieldsAreRefusedWithTheirLine)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4"));
    const QList<QByteArray> lines = platform::test::fileLines(good);
    ASSERT_EQ(lines.size(), 143);
    auto withLine = [&](int line, const QByteArray& text) {
        QList<QByteArray> l = lines;
        l[line - 1] = text;
        return platform::test::joinLines(l);
    };
    const struct {
        const char* label;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"section value abc", withLine(6, "abc"), "Zeile 6: „abc“ ist keine Zahl."},
        {"section value NaN", withLine(7, "NaN"), "Zeile 7: „NaN“ ist keine Zahl."},
        {"node x with a letter", withLine(11, "1.x5"), "Zeile 11: „1.x5“ ist keine Zahl."},
        {"load case factor inf", withLine(73, "inf"), "Zeile 73: „inf“ ist keine Zahl."},
        {"psi value text", withLine(119, "\"eins\""), "Zeile 119: „eins“ ist keine Zahl."},
        {"flag text", withLine(131, "ja"), "Zeile 131: „ja“ ist kein Wahrheitswert."},
        {"shear switch with a digit in its word", withLine(121, "40,3,3.5,#TRUE#,#FAL1E#"),
         "Zeile 121: „#FAL1E#“ ist kein Wahrheitswert."},
        {"shear switch as a quoted text", withLine(121, "40,3,3.5,#TRUE#,\"2\""),
         "Zeile 121: „2“ ist kein Wahrheitswert."},
        {"bar to a node beyond the bar table's 500", withLine(46, "501"),
         "Zeile 46: der Wert „501“ liegt außerhalb des zulässigen Bereichs von 1 bis 500."},
        {"service class beyond the kmod table", withLine(124, "1.3,4,#TRUE#,#FALSE#,#TRUE#,#TRUE#"),
         "Zeile 124: der Wert „4“ liegt außerhalb des zulässigen Bereichs von 1 bis 3."},
        {"site altitude beyond 16 bits", withLine(128, "40000"),
         "Zeile 128: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {"kmod cut to 0.", good.left(good.size() - 3), "Die Datei ist abgeschnitten: sie endet mitten in Zeile 143."},
        {"last line without its end", good.left(good.size() - 2),
         "Die Datei ist abgeschnitten: sie endet mitten in Zeile 143."},
        {"cut inside the kmod values", platform::test::joinLines(lines.mid(0, 133)),
         "Die Datei endet nach Zeile 133, es fehlen weitere Werte."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(writeAll(folder() + "bad.fr4", c.bytes));
        Model m = openPosition();
        const Snapshot before = snapshot(m);
        RecordingWindow window;
        ScriptedMessages box;
        box.expect(QStringLiteral("bad.fr4 ist beschädigt oder unvollständig und wurde nicht geöffnet ! "
                                  "Die bisherige Position bleibt erhalten.\n")
                   + QString::fromUtf8(c.reason));
        EXPECT_FALSE(OpenProjectFile(m, window, folder() + "bad.fr4"));
        expectUnchanged(withoutResults(before), m);
    }
    // Ending after the timber parameters (124 of 143 lines), as an older file does.
    ASSERT_TRUE(writeAll(folder() + "old.fr4", platform::test::joinLines(lines.mid(0, 124))));
    // It opens without a word.
    Model m = openPosition();
    RecordingWindow window;
    ScriptedMessages box;
    EXPECT_TRUE(OpenProjectFile(m, window, folder() + "old.fr4"));
}

TEST(ProjectFile, MoreResultSetsThanResultSlotsAreRefused)
{
    Model m;
    m.LoadCaseName.redim(Bounds{1, 100});
    m.LoadCaseCount = 49;
    m.LfkCount = 50;
    ASSERT_TRUE(writeAll(folder() + "many.fr4", projectFileBytes(m)));
    Model back;
    RecordingWindow window;
    {
        ScriptedMessages box;
        box.expect("beschädigt oder unvollständig");
        EXPECT_FALSE(OpenProjectFile(back, window, folder() + "many.fr4"));
    }
    m.LoadCaseCount = 48; // 48 + 50 + 2 slots fit
    ASSERT_TRUE(writeAll(folder() + "many.fr4", projectFileBytes(m)));
    EXPECT_TRUE(OpenProjectFile(back, window, folder() + "many.fr4"));
    EXPECT_EQ(back.ResultSetCount, 48);
}

// A wrong extension drops the result flags and the file name; the rest of
// the position stays, and no window that shows its results is closed.
TEST(ProjectFile, WrongExtensionOrMissingFileIsRefused)
{
    for (const char* name : {"x.txt", "x.FR4", "r4"}) {
        SCOPED_TRACE(name);
        Model m = openPosition();
        Snapshot before = snapshot(m);
        int dropped = 0;
        m.ResultsDropped.set([&] { ++dropped; });
        RecordingWindow window;
        ScriptedMessages box;
        box.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
        writeAll(folder() + name, projectFileBytes(Model()));
        EXPECT_FALSE(OpenProjectFile(m, window, folder() + name));
        EXPECT_EQ(box.shown().at(0).icon(), platform::vbCritical);
        EXPECT_EQ(dropped, 0);
        before.fileName.clear();
        before.results = false;
        before.design = 0;
        expectUnchanged(before, m);
        EXPECT_TRUE(window.calls.isEmpty());
    }
    {
        Model m = openPosition();
        const Snapshot before = snapshot(m);
        RecordingWindow window;
        ScriptedMessages box;
        box.expect("konnte nicht geöffnet werden");
        EXPECT_FALSE(OpenProjectFile(m, window, folder() + "missing.fr4"));
        expectUnchanged(withoutResults(before), m);
        EXPECT_EQ(window.calls, withoutResultsCalls());
    }
    {
        // An empty name only drops the result flags.
        Model m = openPosition();
        RecordingWindow window;
        EXPECT_FALSE(OpenProjectFile(m, window, QString()));
        EXPECT_FALSE(m.ResultsPresent);
        EXPECT_EQ(m.DesignResultsPresent, 0);
        EXPECT_EQ(m.project().CurrentFileName.str(), QStringLiteral("/somewhere/open.fr4"));
    }
}

TEST(ProjectFile, OlderFileEndingAfterTheTimberParametersReadsComplete)
{
    Model saved = buildPosition({"old", 2, 3, 2, 1, 1, 0});
    const QByteArray good = projectFileBytes(saved);
    const QList<qsizetype> ends = lineEnds(good);
    // after record 61 follow 2 + 3 + 1 + 2 + 2 + 1 + 12 lines
    const QByteArray old = good.left(ends[ends.size() - 23 - 1]);
    ASSERT_TRUE(old.endsWith("#TRUE#,#TRUE#,#TRUE#,#TRUE#\r\n")) << old.right(40).toStdString();
    ASSERT_TRUE(writeAll(folder() + "old.fr4", old));

    Model m;
    m.SiteAltitude = 0;
    m.ReinforcementStaggered = true;
    RecordingWindow window;
    ScriptedMessages box; // no notice
    ASSERT_TRUE(OpenProjectFile(m, window, folder() + "old.fr4"));
    for (int b = 1; b <= 2; ++b) {
        EXPECT_EQ(m.BarTable(BarEndSection, b).num(), m.BarTable(BarStartSection, b).num());
        EXPECT_EQ(m.BarHaunchArrangement(b), 0);
        EXPECT_EQ(m.BarDesignAsPlate(b), 1);
    }
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(m.SupportRotation(n), 0.0f);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(m.KmodTable(i, j), defaultKmod(i, j));
    EXPECT_EQ(m.SiteAltitude, 100);
    EXPECT_TRUE(m.ReinforcementStaggered);
    EXPECT_EQ(window.calculateState(), 1);

    Model keeps;
    keeps.SiteAltitude = 1100;
    keeps.ReinforcementStaggered = false;
    ASSERT_TRUE(OpenProjectFile(keeps, window, folder() + "old.fr4"));
    EXPECT_EQ(keeps.SiteAltitude, 1100);
    EXPECT_FALSE(keeps.ReinforcementStaggered);
}

// A file that holds 0 for the site's altitude or a kmod value, whole or
// ending early as an older one does, opens with the defaults filled in and
// without a notice.
TEST(ProjectFile, ZerosOfOlderFilesAreFilledWithoutANotice)
{
    const struct {
        const char* what;
        int altitude;
        float kmod23;
        bool cut; // ends right after the altitude
    } cases[] = {
        {"altitude 0", 0, 0.8f, false},
        {"kmod 0", 1100, 0.0f, false},
        {"neither", 100, 0.8f, false},
        {"ending after the altitude 0", 0, 0.8f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model saved = buildPosition({"zero", 2, 3, 2, 1, 1, 0});
        saved.SiteAltitude = std::int16_t(c.altitude);
        saved.KmodTable(2, 3) = c.kmod23;
        QByteArray bytes = projectFileBytes(saved);
        if (c.cut) {
            // The altitude stands before the two bars' haunches and plate
            // switches, the switch and the twelve kmod values.
            const QList<QByteArray> lines = platform::test::fileLines(bytes);
            bytes = platform::test::joinLines(lines.mid(0, lines.size() - 17));
        }
        ASSERT_TRUE(writeAll(folder() + "zero.fr4", bytes));
        Model m = openPosition();
        RecordingWindow window;
        ScriptedMessages box;
        ASSERT_TRUE(OpenProjectFile(m, window, folder() + "zero.fr4"));
        EXPECT_EQ(m.SiteAltitude, c.altitude == 0 ? 100 : c.altitude);
        EXPECT_FLOAT_EQ(m.KmodTable(2, 3), 0.8f);
    }
}

// The plate switch of a bar added after an older file was opened is 0: it
// opens as a beam, and so does an empty one, which reads as 0. An end
// section 0 or empty takes the start section, as a file without the end
// sections does. A switch that is no number is refused with its line.
TEST(ProjectFile, PlateSwitchZeroOpensAsABeamAndEndSectionZeroTakesTheStartSection)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4"));
    const QList<QByteArray> lines = platform::test::fileLines(good);
    ASSERT_EQ(lines.size(), 143);
    ASSERT_EQ(lines[124], "1"); // the one bar's end section
    ASSERT_EQ(lines[129], "2"); // its plate switch
    const struct {
        int line;
        QByteArray text;
        const char* shown; // the refusal's reason, or what the case is
        bool opens;
        int plate; // the switch read, for a file that opens
    } cases[] = {
        {130, "0", "plate switch 0 opens as a beam", true, 1},
        {130, "", "empty plate switch opens as a beam", true, 1},
        {130, "#FAL1E#", "Zeile 130: „#FAL1E#“ ist keine Zahl.", false, 0},
        {125, "0", "end section 0 takes the start section", true, 2},
        {125, "", "empty end section takes the start section", true, 2},
        {125, "2", "Zeile 125: „2“ – Die Datei hält nur 1 Querschnitt.", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        QList<QByteArray> l = lines;
        l[c.line - 1] = c.text;
        ASSERT_TRUE(writeAll(folder() + "zero.fr4", platform::test::joinLines(l)));
        Model m = openPosition();
        const Snapshot before = snapshot(m);
        RecordingWindow window;
        ScriptedMessages box;
        if (!c.opens)
            box.expectExactly(QStringLiteral("Die Datei ") + folder()
                                  + QStringLiteral("zero.fr4 ist beschädigt oder unvollständig und wurde nicht "
                                                   "geöffnet ! Die bisherige Position bleibt erhalten.\n")
                                  + QString::fromUtf8(c.shown),
                              QStringLiteral("Fehler"));
        EXPECT_EQ(OpenProjectFile(m, window, folder() + "zero.fr4"), c.opens);
        if (c.opens) {
            EXPECT_EQ(m.BarDesignAsPlate(1), c.plate);
            EXPECT_EQ(m.BarTable(BarEndSection, 1).num(), 1);
            // and saves as it is shown
            const QList<QByteArray> saved = platform::test::fileLines(projectFileBytes(m));
            EXPECT_EQ(saved[124], "1");
            EXPECT_EQ(saved[129], QByteArray::number(c.plate));
        } else {
            expectUnchanged(withoutResults(before), m);
        }
    }
    // A bar added after the open is a beam, as in a new position.
    Model m;
    RecordingWindow window;
    ASSERT_TRUE(writeAll(folder() + "good.fr4", good));
    ASSERT_TRUE(OpenProjectFile(m, window, folder() + "good.fr4"));
    EXPECT_EQ(m.BarDesignAsPlate(2), 1);
    EXPECT_EQ(m.BarDesignAsPlate(BarSlots), 1);
}

// An editor or an older writer may leave an empty line at the end: the file
// still reads whole, also where it ends between two optional groups.
TEST(ProjectFile, TrailingEmptyLinesAreNoDamage)
{
    Model saved = buildPosition({"tail", 2, 3, 2, 1, 1, 0});
    const QByteArray good = projectFileBytes(saved);
    const QList<qsizetype> ends = lineEnds(good);
    const QByteArray old = good.left(ends[ends.size() - 23 - 1]);
    for (const QByteArray& bytes : {good + "\r\n", good + "\r\n\r\n", old + "\r\n"}) {
        ASSERT_TRUE(writeAll(folder() + "tail.fr4", bytes));
        Model m;
        RecordingWindow window;
        ScriptedMessages box; // no notice
        EXPECT_TRUE(OpenProjectFile(m, window, folder() + "tail.fr4"));
        EXPECT_EQ(m.barCount(), 2);
    }
}

TEST(ProjectFile, ResultSetsFollowTheCalculationMode)
{
    struct Case {
        Int16 mode;
        int cases;
        int combos;
        QStringList names;
    } table[] = {
        {1, 3, 0, {"LF 1: Last 1, ständig", "LF 2: Last 2, ständig", "LF 3: Last 3, ständig"}},
        {2, 3, 0,
         {"LF 1: Last 1, ständig", "LF 2: Last 2, ständig", "LF 3: Last 3, ständig",
          "min-Werte aus Extremierung (gamma-fach)", "max-Werte aus Extremierung (gamma-fach)"}},
        {3, 2, 3,
         {"LF 1: Last 1, ständig", "LF 2: Last 2, ständig", "LFK 1 (gamma-fach)", "LFK 2 (gamma-fach)",
          "LFK 3 (gamma-fach)", "min-Werte aus LFK (gamma-fach)", "max-Werte aus LFK (gamma-fach)"}},
    };
    for (const Case& c : table) {
        Model m = buildPosition({"r", 1, 2, 1, c.cases, 0, 0, 0, c.combos, 1});
        m.CalculationMode = c.mode;
        ASSERT_TRUE(writeAll(folder() + "r.fr4", projectFileBytes(m)));
        Model back;
        RecordingWindow window;
        ASSERT_TRUE(OpenProjectFile(back, window, folder() + "r.fr4"));
        QStringList names;
        for (int i = 1; i <= back.ResultSetCount; ++i)
            names << back.ResultSetNames(i);
        EXPECT_EQ(names, c.names) << c.mode;
    }
}

TEST(ProjectFile, NoNodesOrBarsLeaveTheCalculationDisabled)
{
    Model m = buildPosition({"nobars", 1, 2, 0, 1, 0, 1});
    ASSERT_TRUE(writeAll(folder() + "nb.fr4", projectFileBytes(m)));
    Model back;
    RecordingWindow window;
    ASSERT_TRUE(OpenProjectFile(back, window, folder() + "nb.fr4"));
    EXPECT_EQ(window.calculateState(), 0);
}

// A file without sections leaves the section table as it was: a new
// section's shape dialog shows what its slot held (the start-up's presets,
// or the sections of the position before). A file with sections makes the
// table anew.
TEST(ProjectFile, AFileWithoutSectionsKeepsTheSectionTable)
{
    Model m = buildPosition({"nosections", 0, 2, 0, 1});
    ASSERT_TRUE(writeAll(folder() + "ns.fr4", projectFileBytes(m)));
    Model back;
    back.applyStartupPresets();
    back.CrossSectionTable(60, CsName) = Cell(QStringLiteral("QS 60"));
    RecordingWindow window;
    ASSERT_TRUE(OpenProjectFile(back, window, folder() + "ns.fr4"));
    EXPECT_EQ(back.CrossSectionCount, 0);
    EXPECT_EQ(back.CrossSectionTable(1, 13).num(), 16.0);
    EXPECT_EQ(back.CrossSectionTable(50, 17).num(), 10.0);
    EXPECT_EQ(back.CrossSectionTable(60, CsName).str(), QStringLiteral("QS 60"));
    EXPECT_EQ(back.CrossSectionTable.ubound(1), CrossSectionSlots);
    EXPECT_EQ(back.CrossSectionTable(ScratchCrossSection, CsE).num(), 1.0);

    Model withSections = buildPosition({"sections", 1, 2, 0, 1});
    ASSERT_TRUE(writeAll(folder() + "ws.fr4", projectFileBytes(withSections)));
    ASSERT_TRUE(OpenProjectFile(back, window, folder() + "ws.fr4"));
    EXPECT_EQ(back.CrossSectionCount, 1);
    EXPECT_TRUE(back.CrossSectionTable(2, 13).isEmpty());
    EXPECT_TRUE(back.CrossSectionTable(60, CsName).isEmpty());
}

namespace {

// A results-flag file with every record of the layout, each value telling
// its place; `drop` leaves off that many values at the end.
QByteArray resultsFile(const Model& m, int drop = 0)
{
    const int slotCount = m.LoadCaseCount + m.LfkCount + 2;
    const int bars = m.barCount();
    const int nodes = m.nodeCount();
    QList<QByteArray> v;
    auto put = [&](double x) { v << QByteArray::number(x, 'g', 9); };
    for (int s = 1; s <= slotCount; ++s)
        for (int c = 1; c <= 6; ++c)
            for (int b = 1; b <= bars; ++b)
                put(1000 * s + 10 * c + b);
    for (int s = 1; s <= slotCount; ++s)
        for (int i = 0; i <= 300; ++i)
            for (int b = 1; b <= bars; ++b)
                for (int k = 1; k <= 11; ++k)
                    put(s * 100000 + i * 100 + b * 10 + k);
    for (int s = 1; s <= slotCount; ++s)
        for (int b = 1; b <= bars; ++b)
            for (int k = 1; k <= 14; ++k)
                put(-(s * 1000 + b * 100 + k));
    for (int s = 1; s <= slotCount; ++s)
        for (int c = 1; c <= 3; ++c)
            for (int n = 1; n <= nodes; ++n)
                put(0.001 * (s * 100 + c * 10 + n));
    for (int s = 1; s <= slotCount; ++s)
        for (int b = 1; b <= bars; ++b) {
            put(s + 0.5);
            put(s + 0.25);
        }
    for (int s = 1; s <= slotCount; ++s)
        for (int c = 1; c <= 3; ++c)
            for (int n = 1; n <= nodes; ++n)
                put(7000 + s * 100 + c * 10 + n);
    for (int k = 1; k <= 6; ++k)
        for (int x = 1; x <= 5; ++x)
            for (int b = 1; b <= bars; ++b)
                put(600 + k * 10 + x);
    for (int row = 1; row <= 4; ++row)
        for (int s = 1; s <= slotCount; ++s)
            put(row * 10 + s);
    for (int s = 1; s <= slotCount; ++s)
        for (int b = 1; b <= bars; ++b)
            for (int x = 1; x <= 8; ++x)
                put(900 + s * 10 + x);
    for (int b = 1; b <= bars; ++b)
        for (int i = 0; i <= 300; ++i)
            put(i / 100.0);
    for (int s = 1; s <= slotCount; ++s) {
        put(50 + s);
        for (int b = 1; b <= bars; ++b) {
            for (int i = 0; i <= 300; ++i)
                put(-i);
            put(77);
            put(1.5);
        }
    }
    for (int s = 1; s <= slotCount; ++s)
        for (int k = 1; k <= 4; ++k)
            put(s * 10 + k);
    v.resize(v.size() - drop);
    QByteArray out("#TRUE#\r\n");
    for (const QByteArray& x : v)
        out += x + "\r\n";
    return out;
}

} // namespace

TEST(ResultsFlagFile, CompleteRecordsGiveTheResults)
{
    Model m = buildPosition({"res", 1, 2, 1, 1, 1, 0});
    ASSERT_TRUE(writeAll(folder() + "res.fr4", projectFileBytes(m)));
    ASSERT_TRUE(writeAll(folder() + "res.fq4", resultsFile(m)));
    Model back;
    RecordingWindow window;
    ASSERT_TRUE(OpenProjectFile(back, window, folder() + "res.fr4"));
    ASSERT_TRUE(back.ResultsPresent);
    EXPECT_EQ(back.BarEndForces(2, 3, 1).num(), 2031.0);
    EXPECT_FLOAT_EQ(back.MomentLeft(2, 150, 1), 215011.0f);
    EXPECT_FLOAT_EQ(back.NormalRight(3, 300, 1), 330016.0f);
    EXPECT_FLOAT_EQ(back.DeflectionLine(1, 0, 1), 100021.0f);
    EXPECT_FLOAT_EQ(back.MaxMomentX(1, 1), -1101.0f);
    EXPECT_FLOAT_EQ(back.MinShearX(3, 1), -3114.0f);
    EXPECT_EQ(back.MaxShear(2, 1).num(), -2112.0);
    EXPECT_DOUBLE_EQ(back.NodeDeformations(3, 2, 1), 0.321);
    EXPECT_EQ(back.MaxDeflection(2, 1).num(), 2.5);
    EXPECT_FLOAT_EQ(back.SupportReactions(1, 3, 2), 7132.0f);
    EXPECT_FLOAT_EQ(back.BarExtremeTable(6, 5, 1), 665.0f);
    EXPECT_FLOAT_EQ(back.ResultSlotMaxima(4, 3), 43.0f);
    EXPECT_FLOAT_EQ(back.ResultSlotMaxima(5, 2), 52.0f);
    EXPECT_FLOAT_EQ(back.BarShortFormValues(8, 1, 3), 938.0f);
    EXPECT_FLOAT_EQ(back.BarPointX(300, 1), 3.0f);
    EXPECT_FLOAT_EQ(back.SoilPressureLine(1, 299, 1), -299.0f);
    EXPECT_FLOAT_EQ(back.MaxSoilPressure(3, 1), 77.0f);
    EXPECT_EQ(back.MaxSoilPressureX(3, 1).num(), 1.5);
    EXPECT_FLOAT_EQ(back.SlotQuarterTable(2, 1, 3), 33.0f);
    EXPECT_EQ(back.ExtremeKindNames(6), QStringLiteral("min.N"));
    // Every slot and 50 bars in reserve, as a run allocates them.
    EXPECT_EQ(back.MomentLeft.ubound(3), 51);
    EXPECT_EQ(back.MomentLeft.ubound(1), 100);
    EXPECT_EQ(back.MomentLeft(100, 300, 51), 0.0);
    // The file does not tell which run made its results, and the mode saved
    // may have been changed after the run: results count as a combination
    // run's where combinations are declared, so without any they never do,
    // whatever the mode.
    ASSERT_EQ(m.LfkCount, 0);
    for (const int mode : {1, 2, 3}) {
        m.CalculationMode = Int16(mode);
        ASSERT_TRUE(writeAll(folder() + "res.fr4", projectFileBytes(m)));
        ASSERT_TRUE(OpenProjectFile(back, window, folder() + "res.fr4"));
        ASSERT_TRUE(back.ResultsPresent);
        EXPECT_FALSE(back.CombinationResults) << mode;
    }
}

// The force lines but the right normal force, the displacement lines and
// the soil pressure come back from the file as the doubles written; the
// right normal force is a single.
TEST(ResultsFlagFile, LinesKeepTheNumbersWrittenAndTheRightNormalForceASingle)
{
    Model m = buildPosition({"resd", 1, 2, 1, 1, 1, 0});
    QByteArray fq4 = resultsFile(m);
    // Slot 2, point 150, bar 1: value 1 MomentLeft, 6 NormalRight, 11
    // DeflectionLine; the first soil pressure line's point 299.
    for (const char* place : {"215011", "215016", "215021", "-299"}) {
        const QByteArray from = QByteArray("\r\n") + place + "\r\n";
        const qsizetype at = fq4.indexOf(from);
        ASSERT_GE(at, 0) << place;
        fq4.replace(at, from.size(), QByteArray("\r\n0.1\r\n"));
    }
    ASSERT_TRUE(writeAll(folder() + "resd.fr4", projectFileBytes(m)));
    ASSERT_TRUE(writeAll(folder() + "resd.fq4", fq4));
    Model back;
    RecordingWindow window;
    ASSERT_TRUE(OpenProjectFile(back, window, folder() + "resd.fr4"));
    ASSERT_TRUE(back.ResultsPresent);
    EXPECT_EQ(back.MomentLeft(2, 150, 1), 0.1);
    EXPECT_EQ(back.NormalRight(2, 150, 1), 0.1f);
    EXPECT_EQ(back.DeflectionLine(2, 150, 1), 0.1);
    EXPECT_EQ(back.SoilPressureLine(1, 299, 1), 0.1);
    EXPECT_EQ(back.MomentLeft(2, 149, 1), 214911.0);
}

TEST(ResultsFlagFile, TrueWithMissingRecordsGivesNoResults)
{
    Model m = buildPosition({"res", 1, 2, 1, 1, 1, 0});
    ASSERT_TRUE(writeAll(folder() + "res.fr4", projectFileBytes(m)));
    for (const QByteArray& flag : {QByteArray("#TRUE#\r\n"), resultsFile(m, 1), resultsFile(m, 5000),
                                   QByteArray("#FALSE#\r\n"), QByteArray("kaputt\r\n")}) {
        ASSERT_TRUE(writeAll(folder() + "res.fq4", flag));
        Model back;
        back.ResultsPresent = true;
        RecordingWindow window;
        ASSERT_TRUE(OpenProjectFile(back, window, folder() + "res.fr4"));
        EXPECT_FALSE(back.ResultsPresent) << flag.size();
    }
}

// The flag is Boolean: any number but 0 says the results follow, 0 and
// nothing say none; a word that is no number gives none.
TEST(ResultsFlagFile, AnyNumberButZeroSaysTheResultsFollow)
{
    Model m = buildPosition({"res", 1, 2, 1, 1, 1, 0});
    ASSERT_TRUE(writeAll(folder() + "res.fr4", projectFileBytes(m)));
    const QByteArray records = resultsFile(m).mid(QByteArray("#TRUE#\r\n").size());
    const struct {
        QByteArray flag;
        bool present;
    } cases[] = {{"#TRUE#", true}, {"1", true},       {"-1", true}, {"2", true},    {"0.5", true}, {"-3", true},
                 {"#FALSE#", false}, {"0", false},    {"", false},  {"ja", false},  {"\"1\"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag.toStdString());
        ASSERT_TRUE(writeAll(folder() + "res.fq4", c.flag + "\r\n" + records));
        Model back;
        RecordingWindow window;
        ASSERT_TRUE(OpenProjectFile(back, window, folder() + "res.fr4"));
        EXPECT_EQ(back.ResultsPresent, c.present);
    }
}

TEST(ResultsFlagFile, OutdatedResultsWriteTheFalseRecordOnly)
{
    Model m = buildPosition({"res", 1, 2, 1, 1, 1, 0});
    m.ResultsFlagFileName = Cell(folder() + "res.fq4");
    ASSERT_TRUE(writeAll(folder() + "res.fq4", resultsFile(m)));
    ASSERT_TRUE(WriteResultsFlagFalse(m));
    QFile f(folder() + "res.fq4");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("#FALSE#\r\n"));

    // A position without a file name has no flag file to mark.
    Model unnamed;
    EXPECT_TRUE(WriteResultsFlagFalse(unnamed));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 1);
}

TEST(HandOff, OpensTheFileWithoutViewResetAndEndsAfterwards)
{
    Model saved = buildPosition({"h", 1, 2, 1, 1});
    ASSERT_TRUE(writeAll(folder() + "h.fr4", projectFileBytes(saved)));
    {
        common::TextWriter w;
        w.record({common::Field::text(folder() + "h.fr4")});
        ASSERT_TRUE(w.saveTo(folder() + "Posdat.dat"));
    }
    Model m;
    RecordingWindow window;
    common::SettingsFiles files(common::SettingsForm::Short);
    QStringList dialogNames;
    OpenHandedOverProject(m, window, files, [&](const QString& p) { dialogNames << p; });
    EXPECT_EQ(dialogNames, QStringList{folder() + "h.fr4"});
    EXPECT_EQ(m.project().CurrentFileName.str(), folder() + "h.fr4");
    EXPECT_EQ(m.nodeCount(), 2);
    EXPECT_EQ(m.DataSaved.toInt(), 0);
    EXPECT_TRUE(window.calls.contains(QStringLiteral("caption(%1)").arg(folder() + "h.fr4")));
    EXPECT_FALSE(window.calls.join(',').contains("resetView"));
    EXPECT_FALSE(window.calls.contains("projectData"));
    EXPECT_FALSE(m.Suite.FileHandedOver);

    // a later open through the file commands resets the view again
    window.calls.clear();
    ASSERT_TRUE(OpenProjectFile(m, window, folder() + "h.fr4"));
    EXPECT_EQ(window.calls.last(), QStringLiteral("resetView(2)"));
}

TEST(HandOff, WithoutAFileShowsTheProjectData)
{
    Model m;
    RecordingWindow window;
    common::SettingsFiles files(common::SettingsForm::Short);
    QStringList dialogNames;
    OpenHandedOverProject(m, window, files, [&](const QString& p) { dialogNames << p; });
    EXPECT_TRUE(dialogNames.isEmpty());
    EXPECT_EQ(window.calls, QStringList({"projectData"}));
    EXPECT_FALSE(m.Suite.FileHandedOver);
}

// Damaged copies of a real file: each is either read whole or refused with the
// open position untouched, and nothing crashes.
TEST(ProjectFile, DamagedCopiesNeverCrashOrLeaveHalfAPosition)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4"));
    ASSERT_FALSE(good.isEmpty());
    const char replacements[] = {'"', ',', '\r', '\n', '-', '9', 'E', '.', '#', ' ', 'x', '\0'};
    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 60; ++round) {
        QByteArray bad = good;
        const int edits = 1 + int(next() % 3);
        for (int e = 0; e < edits; ++e) {
            const qsizetype at = qsizetype(next() % std::uint32_t(bad.size()));
            switch (next() % 3) {
            case 0: bad[at] = replacements[next() % sizeof replacements]; break;
            case 1: bad.remove(at, 1 + qsizetype(next() % 8)); break;
            default: bad.insert(at, replacements[next() % sizeof replacements]); break;
            }
        }
        SCOPED_TRACE(round);
        ASSERT_TRUE(writeAll(folder() + "d.fr4", bad));
        Model m = openPosition();
        const Snapshot before = snapshot(m);
        RecordingWindow window;
        struct Tolerant : platform::MessagePresenter {
            int shown = 0;
            int present(const platform::MessageRequest&) override { return ++shown, platform::vbOK; }
        } box;
        platform::Context::instance().setMessagePresenter(&box);
        const bool opened = OpenProjectFile(m, window, folder() + "d.fr4");
        platform::Context::instance().setMessagePresenter(nullptr);
        if (opened) {
            EXPECT_EQ(box.shown, 0);
            // what was read writes out again in the same shape
            EXPECT_NO_THROW(projectFileBytes(m));
        } else {
            EXPECT_EQ(box.shown, 1);
            expectUnchanged(withoutResults(before), m);
        }
    }
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    try {
        Model m;
        QStringList unread;
        if (!readProjectRecords(bytes, m, &unread))
            return {};
        // An older file opens with the groups it lacks named.
        return {true, !unread.isEmpty(), projectFileBytes(m)};
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

namespace {

// Damages this reader still takes without a word, until it is mended; the
// list only ever shrinks.
const std::vector<common::testing::KnownDamage> kKnownRemaining = {};

} // namespace

// The Boolean fields take any number, as a Boolean variable does: True
// where it is not 0, False for 0 and an empty field, besides #TRUE# and
// #FALSE#. They are written back as #TRUE# or #FALSE#. A word that is no
// number, a quoted text among them, refuses the file.
TEST(ProjectFile, BooleanFieldsTakeAnyNumber)
{
    const QList<QByteArray> good =
        platform::test::fileLines(readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4")));
    const struct {
        int line; // from 1
        int field;
        std::function<bool(const Model&)> value;
        const char* what;
    } fields[] = {
        {115, 0, [](const Model& m) { return bool(m.BarCompressionFailure(1)); }, "BarCompressionFailure"},
        {116, 0, [](const Model& m) { return bool(m.LfkAccidental(1)); }, "LfkAccidental(1)"},
        {121, 3, [](const Model& m) { return m.ConsiderMinimumReinforcement; }, "ConsiderMinimumReinforcement"},
        {121, 4, [](const Model& m) { return m.ShearDesignActive; }, "ShearDesignActive"},
        {122, 0, [](const Model& m) { return m.ReservedFileFlag; }, "ReservedFileFlag"},
        {122, 1, [](const Model& m) { return m.SteelAngleStressIncrease; }, "SteelAngleStressIncrease"},
        {122, 2, [](const Model& m) { return m.SteelLocalPlasticity; }, "SteelLocalPlasticity"},
        {124, 2, [](const Model& m) { return m.GlulamBendingIncrease; }, "GlulamBendingIncrease"},
        {124, 3, [](const Model& m) { return m.KertoBendingReduction; }, "KertoBendingReduction"},
        {124, 4, [](const Model& m) { return m.ShearStrengthIncrease; }, "ShearStrengthIncrease"},
        {124, 5, [](const Model& m) { return m.BucklingCreep; }, "BucklingCreep"},
        {131, 0, [](const Model& m) { return m.ReinforcementStaggered; }, "ReinforcementStaggered"},
    };
    const struct {
        QByteArray text;
        bool on;
    } read[] = {{"2", true},   {"0.5", true}, {"-3", true}, {"-1", true},     {"1", true},
                {"1E3", true}, {"0", false},  {"", false},  {"#TRUE#", true}, {"#FALSE#", false}};
    const QByteArray refused[] = {"ja", "\"1\"", "#JA#", "2x"};
    const auto withField = [&](int line, int field, const QByteArray& text) {
        QList<QByteArray> l = good;
        QList<QByteArray> parts = l[line - 1].split(',');
        parts[field] = text;
        l[line - 1] = parts.join(',');
        return platform::test::joinLines(l);
    };
    for (const auto& f : fields) {
        for (const auto& c : read) {
            SCOPED_TRACE(std::string(f.what) + " = " + c.text.toStdString());
            Model m;
            QStringList unread;
            ASSERT_TRUE(readProjectRecords(withField(f.line, f.field, c.text), m, &unread));
            EXPECT_TRUE(unread.isEmpty());
            EXPECT_EQ(f.value(m), c.on);
            // The fixture is written by hand, so the save is compared with
            // the save of the same file holding the word.
            const QByteArray word = c.on ? "#TRUE#" : "#FALSE#";
            Model asWord;
            ASSERT_TRUE(readProjectRecords(withField(f.line, f.field, word), asWord));
            const QByteArray saved = projectFileBytes(m);
            EXPECT_EQ(saved, projectFileBytes(asWord));
            EXPECT_EQ(platform::test::fileLines(saved)[f.line - 1].split(',')[f.field], word);
        }
        for (const QByteArray& text : refused) {
            SCOPED_TRACE(std::string(f.what) + " = " + text.toStdString());
            Model m;
            EXPECT_FALSE(readProjectRecords(withField(f.line, f.field, text), m, nullptr));
        }
    }
}

// A 16-bit field takes a number with a fraction rounded half to even, as a
// whole-number conversion takes it, and the position saves the whole
// number; a count reads as many rows as it rounds to. A fraction that
// rounds beyond the field's list or 16 bits refuses the file as that whole
// number would (lines of the small fixture).
TEST(ProjectFile, SixteenBitFieldsTakeAFractionRoundedHalfToEven)
{
    const QList<QByteArray> good
        = platform::test::fileLines(readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4")));
    // The fixture with one line's field set, lines inserted behind a line
    // or a run of lines left out.
    struct Edit {
        int line;  // from 1
        int field; // from 0
        QList<QByteArray> insertBehind{};
        int insertAfter = 0;
        int dropFrom = 0, dropTo = 0; // lines, from 1
    };
    const auto with = [&](const Edit& e, const QByteArray& text) {
        QList<QByteArray> l = good;
        QList<QByteArray> parts = l[e.line - 1].split(',');
        parts[e.field] = text;
        l[e.line - 1] = parts.join(',');
        for (int i = e.insertBehind.size() - 1; i >= 0; --i)
            l.insert(e.insertAfter, e.insertBehind[i]);
        if (e.dropFrom > 0)
            l.erase(l.begin() + (e.dropFrom - 1), l.begin() + e.dropTo);
        return platform::test::joinLines(l);
    };
    const struct {
        const char* what;
        Edit edit;
        const char* text;
        int taken; // 0x7fff: refused
        std::function<int(const Model&)> held;
    } cases[] = {
        {"bar-load direction", {59, 0}, "2.5", 2, [](const Model& m) { return m.BarLoadDirection(1, 1); }},
        {"pure truss 0.5", {75, 0}, "0.5", 0, [](const Model& m) { return m.PureTruss; }},
        {"pure truss 1.5", {75, 0}, "1.5", 2, [](const Model& m) { return m.PureTruss; }},
        {"load-case category", {77, 0}, "1.5", 2, [](const Model& m) { return m.LoadCaseCategory(1); }},
        {"calculation mode", {101, 0}, "2.5", 2, [](const Model& m) { return m.CalculationMode; }},
        {"calculation mode 3.5", {101, 0}, "3.5", 4, [](const Model& m) { return m.CalculationMode; }},
        {"imposed-load category", {106, 0}, "3.5", 4, [](const Model& m) { return m.ImposedLoadCategory; }},
        {"imposed-load category beyond the list",
         {106, 0},
         "4.5",
         4,
         [](const Model& m) { return m.ImposedLoadCategory; }},
        {"imposed-load category 4.6", {106, 0}, "4.6", 0x7fff, nullptr},
        {"reserved number", {114, 0}, "-1.5", -2, [](const Model& m) { return m.ReservedFileInteger; }},
        {"steel method", {123, 0}, "1.5", 2, [](const Model& m) { return m.SteelDesignMethod(1); }},
        {"service class", {124, 1}, "2.5", 2, [](const Model& m) { return m.ServiceClass; }},
        {"service class 3.5", {124, 1}, "3.5", 0x7fff, nullptr},
        {"service class 0.5", {124, 1}, "0.5", 0x7fff, nullptr},
        {"site altitude", {128, 0}, "1100.5", 1100, [](const Model& m) { return m.SiteAltitude; }},
        {"site altitude 32767.5", {128, 0}, "32767.5", 0x7fff, nullptr},
        {"site altitude -32768.5", {128, 0}, "-32768.5", -32768, [](const Model& m) { return m.SiteAltitude; }},
        {"haunch", {129, 0}, "0.5", 0, [](const Model& m) { return m.BarHaunchArrangement(1); }},
        {"plate switch", {130, 0}, "2.5", 2, [](const Model& m) { return m.BarDesignAsPlate(1); }},
        {"remark count 1.5 with two lines",
         {83, 0, {"\"Zweite Zeile\""}, 84},
         "1.5",
         2,
         [](const Model& m) { return m.RemarkLineCount; }},
        {"remark count 0.5 without lines",
         {83, 0, {}, 0, 84, 84},
         "0.5",
         0,
         [](const Model& m) { return m.RemarkLineCount; }},
        {"term count 1.5 with two terms",
         {102, 0, {"1", "1.5", "0.9"}, 105},
         "1.5",
         2,
         [](const Model& m) { return m.LfkTermCount(1); }},
        {"bar-load count 0.5 without loads",
         {54, 0, {}, 0, 57, 70},
         "0.5",
         0,
         [](const Model& m) { return m.BarLoadCount(1); }},
        {"section count 1.5 with one section", {1, 0}, "1.5", 0x7fff, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " = " + c.text);
        Model m;
        QStringList unread;
        const bool read = readProjectRecords(with(c.edit, c.text), m, &unread);
        if (c.taken == 0x7fff) {
            EXPECT_FALSE(read);
            continue;
        }
        ASSERT_TRUE(read);
        EXPECT_TRUE(unread.isEmpty());
        EXPECT_EQ(c.held(m), c.taken);
        // Saved as the same file holding the whole number.
        Model whole;
        ASSERT_TRUE(readProjectRecords(with(c.edit, QByteArray::number(c.taken)), whole));
        EXPECT_EQ(projectFileBytes(m), projectFileBytes(whole));
    }
}

// The node, bar and node-load counts are held as read: one with a fraction
// that rounds to its whole part reads that many rows, every use takes the
// whole part, and the save writes the count back as it was read. One that
// rounds above its whole part would size a table for a row the file does
// not fill, and is refused (lines of the small fixture: 2 nodes, 1 bar, 1
// node load).
TEST(ProjectFile, ValueCellCountsWithAFractionThatRoundsDownAreHeldAsRead)
{
    const QList<QByteArray> good
        = platform::test::fileLines(readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4")));
    const auto with = [&](int line, const QByteArray& text, int dropFrom = 0, int dropTo = 0) {
        QList<QByteArray> l = good;
        l[line - 1] = text;
        if (dropFrom > 0)
            l.erase(l.begin() + (dropFrom - 1), l.begin() + dropTo);
        return platform::test::joinLines(l);
    };
    const struct {
        const char* what;
        int line;
        const char* text;
        int whole; // -1: refused
        int dropFrom = 0, dropTo = 0;
    } cases[] = {
        {"node count 2.4", 2, "2.4", 2},
        {"node count 2.5", 2, "2.5", 2},
        {"node count 2.1", 2, "2.1", 2},
        {"node count 2.6", 2, "2.6", -1},
        {"node count 1.5", 2, "1.5", -1},
        {"bar count 1.4", 3, "1.4", 1},
        {"bar count 1.5", 3, "1.5", -1},
        {"node-load count 1.4", 55, "1.4", 1},
        {"node-load count 1.5", 55, "1.5", -1},
        {"node-load count 0.5 without loads", 55, "0.5", 0, 71, 74},
        {"node-load count 0.7 without loads", 55, "0.7", -1, 71, 74},
        // Below 0 a count that rounds to 0 (its whole part) reads no rows.
        {"node-load count -0.3 without loads", 55, "-0.3", 0, 71, 74},
        {"node-load count -0.5 without loads", 55, "-0.5", 0, 71, 74},
        {"node-load count -0.6 without loads", 55, "-0.6", -1, 71, 74},
    };
    const auto count = [](const Model& m, int line) {
        return line == 2 ? m.nodeCount() : line == 3 ? m.barCount() : m.NodeLoadCount(1).toInt();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        QStringList unread;
        const bool read = readProjectRecords(with(c.line, c.text, c.dropFrom, c.dropTo), m, &unread);
        if (c.whole < 0) {
            EXPECT_FALSE(read);
            continue;
        }
        ASSERT_TRUE(read);
        EXPECT_TRUE(unread.isEmpty());
        EXPECT_EQ(count(m, c.line), c.whole);
        // The same as the file holding the whole number, but for the count.
        Model whole;
        ASSERT_TRUE(readProjectRecords(with(c.line, QByteArray::number(c.whole), c.dropFrom, c.dropTo), whole));
        QList<QByteArray> saved = platform::test::fileLines(projectFileBytes(m));
        const QList<QByteArray> savedWhole = platform::test::fileLines(projectFileBytes(whole));
        ASSERT_EQ(saved.size(), savedWhole.size());
        EXPECT_EQ(saved[c.line - 1], QByteArray(c.text));
        saved[c.line - 1] = QByteArray::number(c.whole);
        EXPECT_EQ(saved, savedWhole);
    }
}

// A count beyond its table is refused with the whole numbers the count can
// hold: 0 to 500 nodes or bars, 0 to 300 node loads of a load case.
TEST(ProjectFile, ValueCellCountsBeyondTheirTablesNameTheWholeRange)
{
    const QList<QByteArray> good
        = platform::test::fileLines(readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4")));
    const struct {
        int line;
        const char* text;
        const char* problem;
    } cases[] = {
        {2, "501", "Zeile 2: der Wert „501“ liegt außerhalb des zulässigen Bereichs von 0 bis 500."},
        {2, "500.6", "Zeile 2: der Wert „500.6“ liegt außerhalb des zulässigen Bereichs von 0 bis 500."},
        {2, "-1", "Zeile 2: der Wert „-1“ liegt außerhalb des zulässigen Bereichs von 0 bis 500."},
        {3, "501", "Zeile 3: der Wert „501“ liegt außerhalb des zulässigen Bereichs von 0 bis 500."},
        {3, "-0.6", "Zeile 3: der Wert „-0.6“ liegt außerhalb des zulässigen Bereichs von 0 bis 500."},
        {55, "301", "Zeile 55: der Wert „301“ liegt außerhalb des zulässigen Bereichs von 0 bis 300."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QList<QByteArray> l = good;
        l[c.line - 1] = c.text;
        Model m;
        QString problem;
        EXPECT_FALSE(readProjectRecords(platform::test::joinLines(l), m, nullptr, &problem));
        EXPECT_EQ(problem, QString::fromUtf8(c.problem));
    }
}

// Values no input allows, cuts, lines added, line ends and commas removed
// or added, counts changed, line ends, blanks, exponents, control bytes and
// the special values: each copy is refused, opens with what it lacks
// named, or keeps the value as it stands. The sweep is long, so each kind
// of damage is a test of its own.
const PositionShape kSmallShape{"small", 1, 2, 1, 1, 1, 1, 1, 1, 1};
const PositionShape kGeneratedShape{"f", 2, 3, 2, 2, 2, 1, 2, 1, 2};

std::vector<QByteArray> goodProjectFiles()
{
    return {readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4")),
            projectFileBytes(buildPosition(kGeneratedShape))};
}

// The 16-bit fields of a file of the given shape (line from 1, field from
// 0), laid out record by record: the section and load-case counts, each
// load case's bar-load count and each bar load's direction, pure truss,
// the load-case categories, the remark count, calculation mode and
// combination count, each term count, the imposed-load category, the
// reserved number, each bar's steel method, the service class, the site
// altitude and each bar's haunch and plate switch.
std::vector<std::pair<int, int>> sixteenBitFields(const PositionShape& p)
{
    std::vector<std::pair<int, int>> at{{1, 0}, {4, 0}};
    int line = 4 + 30 * p.sections + 5 * p.nodes + 9 * p.bars;
    for (int lc = 0; lc < p.loadCases; ++lc) {
        at.push_back({line + 1, 0});
        line += 3;
        for (int k = 0; k < p.barLoads; ++k, line += 14)
            at.push_back({line + 3, 0});
        line += 4 * p.nodeLoads;
    }
    at.push_back({++line, 0}); // pure truss
    line += 1;                 // project, position, date
    for (int lc = 0; lc < p.loadCases; ++lc)
        at.push_back({++line, 0});
    line += 1 + 3 + p.loadCases; // position text, preliminary remarks, names
    at.push_back({++line, 0});   // remark count
    line += p.remarks + 12 + 4;
    ++line;
    at.insert(at.end(), {{line, 0}, {line, 1}}); // mode, combinations
    for (int c = 0; c < p.combos; ++c) {
        at.push_back({++line, 0});
        line += 3 * p.terms;
    }
    at.push_back({++line, 0}); // imposed-load category
    line += p.bars + 3 * p.nodes;
    at.push_back({++line, 0}); // reserved
    line += p.bars + p.combos + 2 * p.bars + 2 * p.bars + 2;
    for (int b = 0; b < p.bars; ++b)
        at.push_back({++line, 0});
    at.push_back({++line, 1}); // service class
    line += p.bars + p.nodes;
    at.push_back({++line, 0}); // site altitude
    for (int b = 0; b < 2 * p.bars; ++b)
        at.push_back({++line, 0});
    return at;
}

class ProjectFileDamagedCopies : public ::testing::TestWithParam<common::testing::DamageKind> {};

TEST_P(ProjectFileDamagedCopies, NoneIsTakenWithoutAWord)
{
    const std::vector<QByteArray> files = goodProjectFiles();
    const PositionShape shapes[] = {kSmallShape, kGeneratedShape};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QByteArray& good = files[i];
        ASSERT_FALSE(good.isEmpty());
        ASSERT_TRUE(readCopy(good).taken);
        ASSERT_FALSE(readCopy(good).noted);
        // The Boolean fields take any number (BooleanFieldsTakeAnyNumber): a
        // number there is no damage.
        std::vector<common::testing::DamagedCopy> copies = GetParam().copies(good);
        std::erase_if(copies, [](const common::testing::DamagedCopy& c) {
            return c.kind.startsWith(QLatin1String("check box to "));
        });
        // A 16-bit field takes "2.4" as 2 and saves the 2.
        const QByteArray saved = readCopy(good).saved;
        const std::vector<std::pair<int, int>> sixteenBit = sixteenBitFields(shapes[i]);
        std::erase_if(copies, [&](const common::testing::DamagedCopy& c) {
            if (c.kind != QLatin1String("fraction in a whole number")
                || std::find(sixteenBit.begin(), sixteenBit.end(), std::pair{c.line, c.field}) == sixteenBit.end())
                return false;
            const common::testing::ReadResult r = readCopy(c.bytes);
            EXPECT_TRUE(r.taken && !r.noted) << c.what.toStdString();
            EXPECT_TRUE(r.saved == saved) << c.what.toStdString();
            return true;
        });
        common::testing::expectNoDamageTakenSilently(copies, readCopy, kKnownRemaining);
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, ProjectFileDamagedCopies, ::testing::ValuesIn(common::testing::damageKinds()),
                         common::testing::damageKindName);

// A field that is no number is refused or named; a copy cut inside a line
// is refused.
TEST(ProjectFile, NoCopyWithATextForANumberOrCutInsideALineIsTaken)
{
    using namespace common::testing;
    for (const QByteArray& good : goodProjectFiles()) {
        ASSERT_FALSE(good.isEmpty());
        expectNoDamageTakenSilently(withEachNumberReplaced(good, notANumberValues()), readCopy);
        expectEachRefused(cutInsideFields(good), readCopy);
    }
}

// Every number replaced by one of the values the damaged copies use is
// refused where its field cannot hold it: a count, a reference, a code of a
// list, a 16-bit field, a support freedom, a number beyond a single where
// the program keeps a single. Every other value, a negative area, section
// modulus, gamma,M or kmod too, is read as it stands (lines of the small
// fixture, field from 0).
TEST(ProjectFile, EveryNumberBeyondItsKindIsRefused)
{
    using namespace common::testing;
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4"));
    ASSERT_FALSE(good.isEmpty());
    enum Kind { Refused, Single, Double, Whole };
    const auto kindOf = [](int line, int field) {
        switch (line) {
        case 6: case 7: case 8: case 9: case 11: case 12: case 13: case 27: // E, A, I, alpha,T, Wo, Wu, Aq, orientation
            return Single;
        case 35: case 36: case 40: case 41: // coordinates
            return Single;
        case 56: case 64: case 65: case 68: case 69: // load-case factor, Qn, P as entered, moment
            return Single;
        case 60: case 61: case 62: case 63: case 66: case 67: case 70: // Qx, Qz, Px, Pz, x
        case 72: case 73: case 74: // node load
        case 104: case 105: // Gamma,F and Psi,0 of a term
            return Double;
        case 107: case 108: case 109: case 110: case 111: case 112: case 113: // self weight, springs
        case 117: case 118: case 119: case 120: // bedding, buckling factors
        case 126: case 127: // support rotation
            return Single;
        case 121: // strut angle, covers
            return field <= 2 ? Single : Refused;
        case 122: // steel gamma,M
            return field == 3 ? Single : Refused;
        case 124: // timber gamma,M
            return field == 0 ? Single : Refused;
        default:
            break;
        }
        if (line >= 48 && line <= 53) // hinge flags
            return Whole;
        if (line >= 85 && line <= 100) // the actions' Psi and Gamma,F
            return Double;
        if (line >= 132 && line <= 143) // kmod
            return Single;
        return Refused;
    };
    const auto takes = [](Kind k, double v) {
        const double single = std::numeric_limits<float>::max();
        switch (k) {
        case Single: return std::fabs(v) <= single;
        case Double: return true;
        case Whole: return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
        case Refused: break;
        }
        return false;
    };
    std::vector<DamagedCopy> refused, allowed;
    for (const DamagedCopy& c : withEachNumberReplaced(good, outOfRangeValues()))
        (takes(kindOf(c.line, c.field), *numberOf(c.value)) ? allowed : refused).push_back(c);
    ASSERT_FALSE(allowed.empty());
    expectEachRefused(refused, readCopy);
    for (const DamagedCopy& c : allowed)
        EXPECT_TRUE(readCopy(c.bytes).taken) << "refused: " << c.what.toStdString();
}

// A value beyond its input box opens as it stands, and the position saves
// back byte for byte.
TEST(ProjectFile, ValuesBeyondTheInputBoxesAreReadAsTheyStand)
{
    const PositionShape shape{"wide", 1, 3, 2, 1, 1, 1, 0, 1, 1};
    const struct Case {
        const char* what;
        std::function<void(Model&)> set;
    } cases[] = {
        {"x 600 m", [](Model& m) { m.NodeX(2) = Cell(600); }},
        {"z -5 m", [](Model& m) { m.NodeZ(1) = Cell(-5); }},
        {"E 2e9", [](Model& m) { m.CrossSectionTable(1, CsE) = Cell(2e9); }},
        {"E below the box", [](Model& m) { m.CrossSectionTable(1, CsE) = Cell(0.00005); }},
        {"E negative", [](Model& m) { m.CrossSectionTable(1, CsE) = Cell(-21000); }},
        {"A 2e10", [](Model& m) { m.CrossSectionTable(1, CsArea) = Cell(2e10); }},
        {"I negative", [](Model& m) { m.CrossSectionTable(1, CsInertia) = Cell(-5); }},
        {"alpha,T 2e6", [](Model& m) { m.CrossSectionTable(1, CsAlphaT) = Cell(2e6); }},
        {"Wo 2e10", [](Model& m) { m.CrossSectionTable(1, CsWo) = Cell(2e10); }},
        {"Aq -3", [](Model& m) { m.CrossSectionTable(1, CsShearArea) = Cell(-3); }},
        {"shape dimension 20000", [](Model& m) { m.CrossSectionTable(1, 13) = Cell(20000); }},
        {"iy 0.000001", [](Model& m) { m.CrossSectionTable(1, 19) = Cell(0.000001); }},
        {"d2 150", [](Model& m) { m.CrossSectionTable(1, 21) = Cell(150); }},
        {"orientation 3", [](Model& m) { m.CrossSectionTable(1, CsOrientation) = Cell(3); }},
        {"Npl 2e6", [](Model& m) { m.CrossSectionTable(1, 24) = Cell(2e6); }},
        {"buckling curve 7", [](Model& m) { m.CrossSectionTable(1, 27) = Cell(7); }},
        {"hinge flag 2", [](Model& m) { m.BarTable(BarHingeStartM, 1) = Cell(2); }},
        {"load-case factor 1500", [](Model& m) { m.LoadCaseFactor(1) = 1500.0f; }},
        {"qz 20000", [](Model& m) { m.BarLoadQzStart(1, 1) = Cell(20000); }},
        {"qn -6000", [](Model& m) { m.BarLoadQnEnd(1, 1) = -6000.0f; }},
        {"P as entered 20000", [](Model& m) { m.BarLoadPEntered(1, 1) = Cell(20000); }},
        {"moment -7000", [](Model& m) { m.BarLoadMoment(1, 1) = -7000.0f; }},
        {"load x 800 m", [](Model& m) { m.BarLoadX(1, 1) = Cell(800); }},
        {"node load 20000", [](Model& m) { m.NodeLoadFx(1, 1) = Cell(20000); }},
        {"pure truss 2", [](Model& m) { m.PureTruss = 2; }},
        {"calculation mode 7", [](Model& m) { m.CalculationMode = 7; }},
        {"combination factors 300 and -1",
         [](Model& m) {
             m.LfkTerms(2, 1, 1) = 300;
             m.LfkTerms(3, 1, 1) = -1;
         }},
        {"self weight 2000", [](Model& m) { m.BarSelfWeight(1) = 2000.0f; }},
        {"spring -100", [](Model& m) { m.NodeSpring(1, 1) = -100.0f; }},
        {"bedding -5 on 200 m", [](Model& m) {
             m.BarBeddingModulus(1) = -5.0f;
             m.BarBeddingWidth(1) = 200.0f;
         }},
        {"buckling factors 150 and -1",
         [](Model& m) {
             m.BarBucklingBetaY(1) = Cell(150);
             m.BarBucklingBetaZ(1) = -1.0f;
         }},
        {"strut angle 70, covers 20 and 0.5",
         [](Model& m) {
             m.ConcreteStrutAngle = Cell(70);
             m.ConcreteCoverTop = Cell(20);
             m.ConcreteCoverBottom = 0.5f;
         }},
        {"gamma,M 12 and 0",
         [](Model& m) {
             m.SteelGammaM = 12.0f;
             m.TimberGammaM = 0.0f;
         }},
        {"steel method 3", [](Model& m) { m.SteelDesignMethod(1) = 3; }},
        {"steel method never chosen", [](Model& m) { m.SteelDesignMethod(1) = 0; }},
        {"support rotation 120", [](Model& m) { m.SupportRotation(2) = 120.0f; }},
        {"altitude 2000", [](Model& m) { m.SiteAltitude = 2000; }},
        {"haunch 5, plate 3",
         [](Model& m) {
             m.BarHaunchArrangement(1) = 5;
             m.BarDesignAsPlate(2) = 3;
         }},
        {"kmod 150", [](Model& m) { m.KmodTable(2, 3) = 150.0f; }},
        // The checks that would divide by these say they cannot be made.
        {"A, Wo, Wu negative",
         [](Model& m) {
             m.CrossSectionTable(1, CsArea) = Cell(-1);
             m.CrossSectionTable(1, CsWo) = Cell(-2.5);
             m.CrossSectionTable(1, CsWu) = Cell(-2);
         }},
        {"steel gamma,M 0", [](Model& m) { m.SteelGammaM = 0.0f; }},
        {"steel gamma,M -1.1", [](Model& m) { m.SteelGammaM = -1.1f; }},
        {"timber gamma,M -1.3", [](Model& m) { m.TimberGammaM = -1.3f; }},
        {"kmod -0.5", [](Model& m) { m.KmodTable(1, 1) = -0.5f; }},
    };
    const QString path = folder() + QStringLiteral("wide.fr4");
    for (const Case& c : cases) {
        Model m = buildPosition(shape);
        c.set(m);
        const QByteArray bytes = projectFileBytes(m);
        ASSERT_TRUE(writeAll(path, bytes)) << c.what;
        Model back;
        RecordingWindow window;
        ScriptedMessages messages;
        ASSERT_TRUE(OpenProjectFile(back, window, path)) << c.what;
        EXPECT_EQ(projectFileBytes(back), bytes) << c.what;
    }
    // A mode other than 1 and 2 lists the combinations and the two extreme
    // sets of the combinations.
    Model m = buildPosition(shape);
    m.CalculationMode = 7;
    ASSERT_TRUE(writeAll(path, projectFileBytes(m)));
    Model back;
    RecordingWindow window;
    ASSERT_TRUE(OpenProjectFile(back, window, path));
    ASSERT_EQ(back.ResultSetCount, 4);
    EXPECT_EQ(back.ResultSetNames(2), QStringLiteral("LFK 1 (gamma-fach)"));
    EXPECT_EQ(back.ResultSetNames(4), QStringLiteral("max-Werte aus LFK (gamma-fach)"));
    EXPECT_TRUE(combinationMode(back));
}

// A number that names a node, a bar, a section or a load case names one the
// file holds; a support freedom is 0 or 1. A
// field behind a record's last one is read as the next record's, so the
// values behind it stand one place off and the file is refused where that
// shows.
TEST(ProjectFile, ValuesTheChecksCannotTakeAndReferencesToNothingNameTheirLine)
{
    // 1 section, 4 nodes, 3 bars, 1 load case with a bar and a node load,
    // 1 combination of 1 term.
    const PositionShape shape{"refs", 1, 4, 3, 1, 1, 1, 0, 1, 1};
    const Cell marker(77.125);
    struct Case {
        const char* what;
        std::function<void(Model&)> mark;
        QByteArray damage;
        QString reason;
        int linesOn = 0; // the refusal's line below the damaged one
    } cases[] = {
        {"freedom 2", [&](Model& m) { m.NodeFreedom(2, 3) = marker; }, "2",
         QStringLiteral("der Wert „2“ liegt außerhalb des zulässigen Bereichs von 0 bis 1.")},
        {"freedom 0.5", [&](Model& m) { m.NodeFreedom(1, 2) = marker; }, "0.5",
         QStringLiteral("„0.5“ – Ein Auflager ist fest (0) oder frei (1).")},
        {"end node 9", [&](Model& m) { m.BarTable(BarEndNode, 3) = marker; }, "9",
         QStringLiteral("„9“ – Die Datei hält nur 4 Knoten.")},
        {"start node 5", [&](Model& m) { m.BarTable(BarStartNode, 1) = marker; }, "5",
         QStringLiteral("„5“ – Die Datei hält nur 4 Knoten.")},
        {"section 5", [&](Model& m) { m.BarTable(BarStartSection, 1) = marker; }, "5",
         QStringLiteral("„5“ – Die Datei hält nur 1 Querschnitt.")},
        {"end section 2", [&](Model& m) { m.BarTable(BarEndSection, 2) = marker; }, "2",
         QStringLiteral("„2“ – Die Datei hält nur 1 Querschnitt.")},
        {"load on bar 4", [&](Model& m) { m.BarLoadBar(1, 1) = marker; }, "4",
         QStringLiteral("„4“ – Die Datei hält nur 3 Stäbe.")},
        {"load on node 5", [&](Model& m) { m.NodeLoadNode(1, 1) = marker; }, "5",
         QStringLiteral("„5“ – Die Datei hält nur 4 Knoten.")},
        {"term of load case 2", [&](Model& m) { m.LfkTerms(1, 1, 1) = marker.num(); }, "2",
         QStringLiteral("„2“ – Die Datei hält nur 1 Lastfall.")},
        // A value more moves the others on, until one does not fit its box.
        {"12,5", [&](Model& m) { m.BarLoadQzStart(1, 1) = marker; }, "12,5",
         QStringLiteral("der Wert „0.5“ liegt außerhalb des zulässigen Bereichs von 1 bis 500."), 8},
    };
    for (const Case& c : cases) {
        Model m = buildPosition(shape);
        c.mark(m);
        QList<QByteArray> lines = projectFileBytes(m).split('\n');
        const auto marked = std::find_if(lines.begin(), lines.end(),
                                         [](const QByteArray& l) { return l.contains("77.125"); });
        ASSERT_NE(marked, lines.end()) << c.what;
        const qsizetype at = marked - lines.begin();
        lines[at].replace("77.125", c.damage);
        const QString path = folder() + QStringLiteral("refs.fr4");
        ASSERT_TRUE(writeAll(path, lines.join('\n')));
        Model back = buildPosition({"before", 1, 2, 1, 1});
        const QByteArray before = projectFileBytes(back);
        RecordingWindow window;
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Zeile %1: ").arg(at + 1 + c.linesOn) + c.reason);
        EXPECT_FALSE(OpenProjectFile(back, window, path)) << c.what;
        EXPECT_EQ(projectFileBytes(back), before) << c.what;
    }
    // The good file and its values at the limits open.
    Model m = buildPosition(shape);
    m.NodeX(4) = Cell(500.0);
    m.NodeZ(1) = Cell(0.0);
    const QString path = folder() + QStringLiteral("edge.fr4");
    ASSERT_TRUE(writeAll(path, projectFileBytes(m)));
    Model back;
    RecordingWindow window;
    ASSERT_TRUE(OpenProjectFile(back, window, path));
    EXPECT_EQ(projectFileBytes(back), projectFileBytes(m));
}
