#include "programs/planeframe/print/workbook_export.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/result_sets.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/workbook_hooks.h"
#include "platform/testing/xlsx_reader.h"

#include <QImage>

#include <gtest/gtest.h>

namespace planeframe::test {
namespace {

using platform::test::FakeSpreadsheetApplication;
using platform::test::XlsxFile;

class WorkbookExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.resetToEmptyPosition();
        m.NodeCount = common::Cell(10);
        m.BarCount = common::Cell(3);
        m.LoadCaseCount = 2;
        m.LoadCaseName(1) = QStringLiteral("Eigengewicht");
        m.LoadCaseName(2) = QStringLiteral("Wind");
        AllocateLoadArrays(m);
        AllocateResultArrays(m);
        m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, 10});
        for (int n = 1; n <= 10; ++n)
            for (int d = 1; d <= 3; ++d)
                m.NodeFreedom(d, n) = common::Cell(1);
        m.NodeX.redim(Bounds{1, 10});
        m.NodeZ.redim(Bounds{1, 10});
        m.NodeX(1) = common::Cell(1.1);
    }

    void mode(int calculationMode, int lfk)
    {
        m.CalculationMode = Int16(calculationMode);
        m.LfkCount = Int16(lfk);
        BuildResultSetNames(m);
    }

    // Writes the workbook as the program would and reads it back.
    XlsxFile written(const std::function<void(platform::Workbook&)>& fill)
    {
        std::unique_ptr<platform::Workbook> wb = platform::Workbook::create();
        EXPECT_TRUE(wb);
        if (!wb)
            return XlsxFile(QString());
        fill(*wb);
        EXPECT_TRUE(wb->release(QStringLiteral("Pos 1")));
        return XlsxFile(wb->filePath());
    }

    FakeSpreadsheetApplication app;
    Model m;
};

TEST_F(WorkbookExport, SupportsSpringsAndSinglePrecision)
{
    mode(1, 0);
    for (int n : {2, 5, 9}) {
        m.NodeFreedom(1, n) = common::Cell(0);
        m.NodeFreedom(2, n) = common::Cell(0);
    }
    m.NodeSpring(2, 5) = 5000;
    // A spring is a single too: 1.1 reaches the cell with a single's digits.
    m.NodeSpring(1, 9) = 1.1f;
    // A spring on a free node lists nothing.
    m.NodeSpring(1, 4) = 100;
    const XlsxFile x = written([&](platform::Workbook& wb) { ExportAnalysis(wb, m, {}); });
    ASSERT_TRUE(x.ok());
    struct Cell {
        int row, col;
        const char* value;
        bool text;
    };
    const Cell cells[] = {{1, 5, "Auflagerknoten", true}, {3, 5, "2", false},    {4, 5, "5", false},
                          {5, 5, "9", false},             {3, 6, "fest", true},  {3, 7, "fest", true},
                          {3, 8, "frei", true},           {4, 7, "5000", false}, {4, 6, "fest", true},
                          {5, 6, "1.100000023841858", false}};
    for (const Cell& k : cells) {
        SCOPED_TRACE(k.value);
        EXPECT_EQ(x.cell(1, k.row, k.col).value, QString::fromUtf8(k.value));
        EXPECT_EQ(x.cell(1, k.row, k.col).isText, k.text);
    }
    EXPECT_FALSE(x.has(1, 6, 5));
    // Held as the single 1.10000002384185791015625, and so it reaches the cell.
    EXPECT_EQ(x.cell(1, 3, 2).value, QStringLiteral("1.100000023841858"));
    EXPECT_EQ(x.cell(1, 3, 2).format, QStringLiteral("0.0000"));
    EXPECT_EQ(x.sheetNames().value(0), QStringLiteral("Tabelle1"));
}

TEST_F(WorkbookExport, BarLoadRowsAndTheirDashes)
{
    mode(1, 0);
    m.BarLoadCount(1) = 6;
    auto load = [&](int i, double type, int dir) {
        m.BarLoadBar(1, i) = common::Cell(1);
        m.BarLoadType(1, i) = common::Cell(type);
        m.BarLoadDirection(1, i) = Int16(dir);
    };
    load(1, 1, 4);
    load(2, 3, 2);
    m.BarLoadMoment(1, 2) = 7.5f;
    m.BarLoadX(1, 2) = common::Cell(0.1f);
    load(3, 4, 1);
    m.BarLoadPEntered(1, 3) = common::Cell(20.0f);
    // Types a file may hold between the codes, each with the values of the
    // code next to it: none of them is a load type.
    load(4, 1.4, 2);
    load(5, 1.5, 2);
    load(6, 2.5, 2);
    for (int i = 4; i <= 6; ++i) {
        m.BarLoadQzStart(1, i) = common::Cell(3.0);
        m.BarLoadQzEnd(1, i) = common::Cell(3.0);
        m.BarLoadPz(1, i) = common::Cell(5.0);
        m.BarLoadX(1, i) = common::Cell(2.0);
    }
    m.LoadCaseFactor(1) = 1.5f;
    const XlsxFile x = written([&](platform::Workbook& wb) { ExportAnalysis(wb, m, {}); });
    // Sheets 1-3 hold the system; the bar loads of load case 1 come next.
    const int s = 4;
    EXPECT_EQ(x.cell(s, 1, 1).value, QStringLiteral("Stablasten für LF 1"));
    EXPECT_EQ(x.cell(s, 1, 5).value, QStringLiteral("LF - Faktor = 1,50"));
    EXPECT_EQ(x.cell(s, 8, 7).value, QStringLiteral("Abstand x [m]"));
    EXPECT_EQ(x.rows(s), (std::vector<int>{1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}));
    // Uniform load along the bar axis: no values, "---" at the distance;
    // columns 5 and 6 carry "0.0000" in every row, empty or "---".
    EXPECT_EQ(x.cell(s, 9, 5).value, QString());
    EXPECT_EQ(x.cell(s, 9, 6).value, QString());
    EXPECT_EQ(x.cell(s, 9, 7).value, QStringLiteral("---"));
    EXPECT_TRUE(x.cell(s, 9, 7).isText);
    EXPECT_EQ(x.cell(s, 10, 5).value, QStringLiteral("7.5"));
    EXPECT_EQ(x.cell(s, 10, 6).value, QStringLiteral("---"));
    for (int r : {9, 10, 11})
        for (int col : {5, 6})
            EXPECT_EQ(x.cell(s, r, col).format, QStringLiteral("0.0000")) << r << " " << col;
    EXPECT_EQ(x.cell(s, 9, 7).format, QString());
    // Held as the single 0.100000001490116119384765625, and so it reaches the cell.
    EXPECT_EQ(x.cell(s, 10, 7).value, QStringLiteral("0.1000000014901161"));
    EXPECT_EQ(x.cell(s, 10, 7).format, QStringLiteral("0.0000"));
    EXPECT_EQ(x.cell(s, 11, 5).value, QStringLiteral("20"));
    EXPECT_EQ(x.cell(s, 11, 7).value, QStringLiteral("---"));
    // The type as stored in column 3; columns 5 and 6 formatted and empty,
    // column 7 not written.
    const char* const between[] = {"1.4", "1.5", "2.5"};
    for (int r = 12; r <= 14; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(x.cell(s, r, 3).value, QString::fromUtf8(between[r - 12]));
        for (int col : {5, 6}) {
            EXPECT_EQ(x.cell(s, r, col).value, QString()) << col;
            EXPECT_EQ(x.cell(s, r, col).format, QStringLiteral("0.0000")) << col;
        }
        EXPECT_FALSE(x.has(s, r, 7));
    }
    // Then one picture sheet per load case.
    EXPECT_EQ(x.cell(s + 1, 1, 1).value, QStringLiteral("System und Belastung für Lastfall Nr. 1 :"));
}

TEST_F(WorkbookExport, ReactionBlocksOneBelowTheOther)
{
    m.LoadCaseCount = 3;
    m.LoadCaseName(3) = QStringLiteral("Schnee");
    mode(1, 0);
    for (int n : {1, 4})
        m.NodeFreedom(2, n) = common::Cell(0);
    m.SupportReactions(2, 2, 4) = 12.5f;
    const XlsxFile x = written([&](platform::Workbook& wb) { ExportAnalysis(wb, m, {}); });
    // System sheets, three picture sheets, then the reactions.
    const int s = 3 + 3 + 1;
    EXPECT_EQ(x.rows(s), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14}));
    EXPECT_EQ(x.cell(s, 6, 1).value, QStringLiteral("Auflagerreaktionen für LF 2: Wind  (charakt. Werte)"));
    EXPECT_EQ(x.cell(s, 9, 1).value, QStringLiteral("4"));
    EXPECT_EQ(x.cell(s, 9, 3).value, QStringLiteral("12.5"));
    EXPECT_EQ(x.cell(s, 9, 3).format, QStringLiteral("0.000"));
}

TEST_F(WorkbookExport, CombinationsGiveSevenBlocksAndSevenPictureSheets)
{
    mode(3, 3);
    m.BarShortFormValues(7, 2, 1) = 4.0f;
    m.BarShortFormValues(8, 2, 1) = 0.0f;
    m.MaxDeflection(1, 3) = common::Cell(-0.25);
    std::vector<std::pair<int, int>> drawn, progress;
    const XlsxFile x = written([&](platform::Workbook& wb) {
        ExportAnalysis(
            wb, m,
            [&](int routine, int index) {
                drawn.emplace_back(routine, index);
                QImage img(20, 10, QImage::Format_RGB32);
                img.fill(Qt::white);
                return img;
            },
            [&](int done, int total) {
                // Told after each drawing is placed.
                EXPECT_EQ(std::size_t(done), drawn.size());
                progress.emplace_back(done, total);
            });
    });
    // 3 system sheets, 2 load pictures, reactions, end forces, 7 pictures.
    ASSERT_EQ(x.sheetCount(), 3 + 2 + 2 + 7);
    EXPECT_EQ(x.sheetNames().back(), QStringLiteral("Tabelle14"));
    // The workbook opens on the picture sheet of the last result set.
    EXPECT_TRUE(x.part(QStringLiteral("xl/workbook.xml")).contains("activeTab=\"13\""));
    EXPECT_TRUE(x.part(QStringLiteral("xl/worksheets/sheet14.xml")).contains("tabSelected=\"1\""));
    EXPECT_FALSE(x.part(QStringLiteral("xl/worksheets/sheet1.xml")).contains("tabSelected=\"1\""));
    const int forces = 7;
    // Block k starts at (k - 1)(3 + 3) + 1.
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(x.cell(forces, (k - 1) * 6 + 1, 1).value.startsWith(QStringLiteral("Stabschnittgrößen für "))) << k;
    EXPECT_EQ(x.cell(forces, 13, 1).value, QStringLiteral("Stabschnittgrößen für LFK 1 (gamma-fach)"));
    EXPECT_EQ(x.cell(forces, 37, 1).value, QStringLiteral("Stabschnittgrößen für max-Werte aus LFK (gamma-fach)"));
    EXPECT_FALSE(x.has(forces, 43, 1));
    EXPECT_EQ(x.cell(forces, 3, 9).value, QStringLiteral("---"));
    EXPECT_EQ(x.cell(forces, 3, 9).format, QStringLiteral("0.000"));
    EXPECT_EQ(x.cell(forces, 4, 9).value, QStringLiteral("0"));
    EXPECT_EQ(x.cell(forces, 5, 10).value, QStringLiteral("0.25"));
    EXPECT_EQ(x.cell(forces, 5, 10).format, QStringLiteral("0.0000"));
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(x.pictureAnchors(7 + k), (std::vector<std::pair<int, int>>{{2, 1}, {2, 3}, {2, 5}, {2, 7}})) << k;
    }
    EXPECT_EQ(x.pictureAnchors(4), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(drawn.size(), 2u + 7u * 4u);
    EXPECT_EQ(drawn.back(), std::make_pair(5, 7));
    ASSERT_EQ(progress.size(), 30u);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(progress[std::size_t(i)], std::make_pair(i + 1, 30));
}

TEST_F(WorkbookExport, NodeDeformationsAreNumbers)
{
    m.NodeCount = common::Cell(3);
    mode(1, 0);
    m.NodeDeformations(1, 1, 2) = 1.23456;
    m.NodeDeformations(1, 3, 2) = 0.00004;
    const XlsxFile x = written([&](platform::Workbook& wb) { ExportNodeDeformations(wb, m, 1); });
    EXPECT_EQ(x.cell(1, 1, 1).value, QStringLiteral("Knotenverformungen aus LF 1: Eigengewicht"));
    EXPECT_EQ(x.cell(1, 2, 4).value, QStringLiteral("Phi [rad]"));
    EXPECT_EQ(x.rows(1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(x.cell(1, 4, 1).value, QStringLiteral("2"));
    // Each value as its four-decimal text gives it, phi too.
    EXPECT_EQ(x.cell(1, 4, 2).value, QStringLiteral("1.2346"));
    EXPECT_EQ(x.cell(1, 4, 2).format, QStringLiteral("0.0000"));
    EXPECT_FALSE(x.cell(1, 4, 4).isText);
    EXPECT_EQ(x.cell(1, 4, 4).value, QStringLiteral("0"));
    EXPECT_EQ(x.cell(1, 4, 4).format, QStringLiteral("0.0000"));
}

TEST_F(WorkbookExport, BarExtremesOfOneBar)
{
    mode(3, 2);
    m.BarExtremeTable(2, 1, 3) = 1.1f;
    m.BarExtremeTable(1, 5, 3) = 2;
    const XlsxFile x = written([&](platform::Workbook& wb) { ExportBarExtremes(wb, m, 3); });
    EXPECT_EQ(x.cell(1, 1, 1).value, QStringLiteral("min / max Werte der Stabschnittgrößen aus Lastkollektiven für Stab 3"));
    EXPECT_EQ(x.cell(1, 3, 7).value, QStringLiteral("LFK Nummer"));
    EXPECT_EQ(x.rows(1), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(x.cell(1, 4, 1).format, QStringLiteral("0"));
    EXPECT_EQ(x.cell(1, 4, 2).value, QStringLiteral("max.M"));
    EXPECT_EQ(x.cell(1, 9, 2).value, QStringLiteral("min.N"));
    EXPECT_EQ(x.cell(1, 5, 3).value, QStringLiteral("1.100000023841858")); // the single 1.1f itself
    EXPECT_EQ(x.cell(1, 4, 7).value, QStringLiteral("2"));
    EXPECT_EQ(x.cell(1, 5, 7).value, QStringLiteral("--"));
}

// The title and the combination column by the mode; every cell of that
// column below the headings takes the format "0", whatever it holds.
TEST_F(WorkbookExport, BarExtremesByMode)
{
    struct Case {
        int mode;
        const char* title; // nullptr: A1 stays unwritten
        const char* heading;
        const char* withNumber, *withoutNumber; // column 7 of rows 4 and 5
    };
    const Case cases[] = {
        {3, "min / max Werte der Stabschnittgrößen aus Lastkollektiven für Stab 3", "LFK Nummer", "2", "--"},
        {2, "min / max Werte der Stabschnittgrößen aus Extremierung für Stab 3", "", "", ""},
        {7, nullptr, "", "", ""},
    };
    for (const Case& c : cases) {
        mode(c.mode, c.mode == 3 ? 2 : 0);
        m.BarExtremeTable(1, 5, 3) = 2;
        const XlsxFile x = written([&](platform::Workbook& wb) { ExportBarExtremes(wb, m, 3); });
        EXPECT_EQ(x.has(1, 1, 1), c.title != nullptr) << c.mode;
        if (c.title) {
            EXPECT_EQ(x.cell(1, 1, 1).value, QString::fromUtf8(c.title)) << c.mode;
        }
        EXPECT_EQ(x.cell(1, 3, 7).value, QString::fromUtf8(c.heading)) << c.mode;
        EXPECT_EQ(x.cell(1, 4, 7).value, QString::fromUtf8(c.withNumber)) << c.mode;
        EXPECT_EQ(x.cell(1, 5, 7).value, QString::fromUtf8(c.withoutNumber)) << c.mode;
        for (int row = 4; row <= 9; ++row)
            EXPECT_EQ(x.cell(1, row, 7).format, QStringLiteral("0")) << c.mode << " row " << row;
    }
}

} // namespace
} // namespace planeframe::test
