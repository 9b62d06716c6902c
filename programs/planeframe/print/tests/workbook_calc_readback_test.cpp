// The exported workbooks of a calculated sample position, opened by
// LibreOffice Calc under a German locale: every number the program holds
// must come back as that number, not as text and not cut at a comma.
#include "programs/planeframe/analysis/calculation_run.h"
#include "programs/planeframe/analysis/tests/frame_fixture.h"
#include "programs/planeframe/model/result_line.h"
#include "programs/planeframe/model/main_window_hooks.h"
#include "programs/planeframe/model/project_file.h"
#include "programs/planeframe/model/result_sets.h"
#include "programs/planeframe/print/workbook_export.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/workbook_hooks.h"
#include "platform/testing/xlsx_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace planeframe::test {
namespace {

using platform::test::FakeSpreadsheetApplication;
using platform::test::ScriptedMessages;
using platform::test::XlsxFile;

// A cell as Calc holds it: a number with its value, or a text; shown is
// what Calc shows.
struct CalcCell {
    bool number = false;
    double value = 0;
    QString shown;
};
using CalcSheet = std::map<std::pair<int, int>, CalcCell>;
// A picture as Calc keeps it, on its sheet from 1.
struct CalcPicture {
    int sheet = 0;
    QImage image;
};

const QString GermanLocale = QStringLiteral("de_DE.UTF-8");

// The text of a paragraph, its runs of blanks given back (OpenDocument keeps
// a second blank and more as an element with a count).
QString paragraphText(QXmlStreamReader& xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.qualifiedName() == u"text:s")
                text += QString(std::max(1, xml.attributes().value(QLatin1String("text:c")).toInt()), u' ');
            else if (xml.qualifiedName() == u"text:tab")
                text += u'\t';
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// The cells of the flat OpenDocument file Calc wrote, sheet after sheet, and
// its pictures. Calc folds equal neighbours into one element with a repeat
// count.
std::vector<CalcSheet> readFlatSpreadsheet(const QString& path, std::vector<CalcPicture>* pictures)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    std::vector<CalcSheet> sheets;
    QXmlStreamReader xml(&f);
    int row = 0, column = 0, rowRepeat = 1;
    CalcSheet rowCells; // the current row, at row 0
    std::optional<CalcCell> cell;
    int cellRepeat = 1;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (name == u"table:table") {
                sheets.emplace_back();
                row = 0;
            } else if (name == u"table:table-row") {
                rowRepeat = std::max(1, a.value(QLatin1String("table:number-rows-repeated")).toInt());
                rowCells.clear();
                column = 0;
            } else if (name == u"table:table-cell" || name == u"table:covered-table-cell") {
                cellRepeat = std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
                const QStringView type = a.value(QLatin1String("office:value-type"));
                cell.reset();
                if (!type.isEmpty()) {
                    cell = CalcCell{};
                    cell->number = type != u"string" && type != u"boolean";
                    cell->value = a.value(QLatin1String("office:value")).toDouble();
                }
            } else if (name == u"text:p" && cell) {
                cell->shown += paragraphText(xml);
            } else if (name == u"office:binary-data") {
                CalcPicture p{int(sheets.size()), QImage()};
                p.image.loadFromData(QByteArray::fromBase64(xml.readElementText().toLatin1()));
                pictures->push_back(p);
            }
        } else if (xml.isEndElement()) {
            if (name == u"table:table-cell" || name == u"table:covered-table-cell") {
                for (int i = 0; i < cellRepeat; ++i) {
                    ++column;
                    if (cell)
                        rowCells[{0, column}] = *cell;
                }
                cell.reset();
            } else if (name == u"table:table-row") {
                for (int i = 0; i < rowRepeat; ++i) {
                    ++row;
                    for (const auto& [at, c] : rowCells)
                        sheets.back()[{row, at.second}] = c;
                    // The empty rows up to the sheet's end stand for nothing.
                    if (rowCells.empty()) {
                        row += rowRepeat - 1;
                        break;
                    }
                }
            }
        }
    }
    if (xml.hasError())
        return {};
    return sheets;
}

// The workbook as LibreOffice Calc reads it, Calc itself running under the
// German locale with the test's own profile, so that parallel tests do not
// share one; nullopt with the reason when Calc does not deliver.
std::optional<std::vector<CalcSheet>> readWithCalc(const QString& soffice, const QString& xlsx, std::string* why,
                                                   std::vector<CalcPicture>* pictures)
{
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/calc-readback-XXXXXX"));
    if (!work.isValid()) {
        *why = "no temporary folder";
        return std::nullopt;
    }
    const QString home = platform::test::testProgramFolder() + QStringLiteral("calc");
    QDir().mkpath(home);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), GermanLocale);
    env.insert(QStringLiteral("LC_ALL"), GermanLocale);
    env.insert(QStringLiteral("HOME"), home);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString profile = QUrl::fromLocalFile(home + QStringLiteral("/profile")).toString();
    p.start(soffice,
            {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
             QStringLiteral("--norestore"), QStringLiteral("--convert-to"), QStringLiteral("fods"),
             QStringLiteral("--outdir"), work.path(), xlsx});
    if (!p.waitForFinished(90000)) {
        p.kill();
        p.waitForFinished(5000);
        *why = "soffice did not finish within 90 s";
        return std::nullopt;
    }
    const QString converted = work.filePath(QFileInfo(xlsx).completeBaseName() + QStringLiteral(".fods"));
    std::vector<CalcSheet> sheets = readFlatSpreadsheet(converted, pictures);
    if (sheets.empty()) {
        *why = "soffice wrote no readable file: " + p.readAll().toStdString();
        return std::nullopt;
    }
    return sheets;
}

// What a number cell must hold: the value of the model's array, in the
// precision the array keeps (a single comes back as the same single).
struct Expected {
    double value = 0;
    bool single = false;
};
// Sheet from 1, row, column.
using ExpectedCells = std::map<std::tuple<int, int, int>, Expected>;

struct Expecting {
    ExpectedCells cells;
    int sheet = 1;
    void number(int row, int col, double v) { cells[{sheet, row, col}] = Expected{v, false}; }
    void single(int row, int col, float v) { cells[{sheet, row, col}] = Expected{double(v), true}; }
    void cell(int row, int col, const Cell& c)
    {
        if (!c.isText() && !c.isEmpty())
            number(row, col, c.num());
    }
};

bool isSupport(const Model& m, int node)
{
    for (int d = 1; d <= 3; ++d)
        if (m.NodeFreedom(d, node).num() == 0)
            return true;
    return false;
}

// The numbers of the analysis export, sheet by sheet as the user finds them:
// nodes and supports, sections, bars, the loads of each load case, one
// picture sheet per load case, reactions, end forces, the picture sheets.
ExpectedCells analysisNumbers(const Model& m)
{
    Expecting e;
    for (int i = 1; i <= m.nodeCount(); ++i) {
        e.number(2 + i, 1, i);
        e.single(2 + i, 2, float(m.NodeX(i).num()));
        e.single(2 + i, 3, float(m.NodeZ(i).num()));
    }
    int row = 3;
    for (int i = 1; i <= m.nodeCount(); ++i) {
        if (!isSupport(m, i))
            continue;
        e.number(row, 5, i);
        for (int d = 1; d <= 3; ++d)
            if (m.NodeSpring(d, i) != 0)
                e.single(row, 5 + d, m.NodeSpring(d, i));
        ++row;
    }
    e.sheet = 2;
    for (int s = 1; s <= m.CrossSectionCount; ++s) {
        e.number(2 + s, 1, s);
        e.cell(2 + s, 2, m.CrossSectionTable(s, CsName));
        const int rows[] = {CsE, CsArea, CsInertia, CsWo, CsWu, CsShearArea, CsAlphaT};
        for (int c = 0; c < 7; ++c)
            e.single(2 + s, 3 + c, float(m.CrossSectionTable(s, rows[c]).num()));
    }
    e.sheet = 3;
    for (int b = 1; b <= m.barCount(); ++b) {
        const int r = 2 + b;
        e.number(r, 1, b);
        // Sheet column and bar-table column: nodes, sections, then the hinges.
        const std::pair<int, int> columns[]
            = {{2, BarStartNode},   {3, BarEndNode},      {4, BarStartSection}, {5, BarEndSection}, {8, BarHingeStartN},
               {9, BarHingeStartQ}, {10, BarHingeStartM}, {11, BarHingeEndN},   {12, BarHingeEndQ}, {13, BarHingeEndM}};
        for (const auto& [col, barColumn] : columns)
            e.cell(r, col, m.BarTable(barColumn, b));
        e.single(r, 6, float(m.BarLength(b).num()));
        e.single(r, 7, float(m.BarAngle(b)));
        e.single(r, 14, m.BarSelfWeight(b));
    }
    for (int lf = 1; lf <= m.LoadCaseCount; ++lf) {
        if (m.NodeLoadCount(lf).toInt() > 0) {
            ++e.sheet;
            for (int i = 1; i <= m.NodeLoadCount(lf).toInt(); ++i) {
                e.number(2 + i, 1, i);
                e.cell(2 + i, 2, m.NodeLoadNode(lf, i));
                e.single(2 + i, 3, float(m.NodeLoadFx(lf, i).num()));
                e.single(2 + i, 4, float(m.NodeLoadFz(lf, i).num()));
                e.single(2 + i, 5, float(m.NodeLoadM(lf, i).num()));
            }
        }
        if (m.BarLoadCount(lf) > 0) {
            ++e.sheet;
            for (int i = 1; i <= m.BarLoadCount(lf); ++i) {
                const int r = 8 + i;
                e.number(r, 1, i);
                e.cell(r, 2, m.BarLoadBar(lf, i));
                e.cell(r, 3, m.BarLoadType(lf, i));
                const int dir = m.BarLoadDirection(lf, i);
                e.number(r, 4, dir);
                auto f = [&](const Array<Cell, 2>& a) { return float(a(lf, i).num()); };
                switch (m.BarLoadType(lf, i).toInt()) {
                case 1: {
                    // Start and end value in the direction of the load.
                    const float start = dir == 1 ? f(m.BarLoadQxStart)
                        : dir == 2               ? f(m.BarLoadQzStart)
                                                 : f(m.BarLoadQnStart);
                    const float end = dir == 1 ? f(m.BarLoadQxEnd)
                        : dir == 2             ? f(m.BarLoadQzEnd)
                                               : m.BarLoadQnEnd(lf, i);
                    if (dir >= 1 && dir <= 3) {
                        e.single(r, 5, start);
                        e.single(r, 6, end);
                    }
                    break;
                }
                case 2:
                    e.single(r, 5, dir == 1 ? f(m.BarLoadPx) : dir == 2 ? f(m.BarLoadPz) : f(m.BarLoadPEntered));
                    e.single(r, 7, f(m.BarLoadX));
                    break;
                case 3:
                    e.single(r, 5, m.BarLoadMoment(lf, i));
                    e.single(r, 7, f(m.BarLoadX));
                    break;
                case 4: e.single(r, 5, f(m.BarLoadPEntered)); break;
                default: break;
                }
            }
        }
    }
    e.sheet += m.LoadCaseCount + 1;
    const int sets = resultSetLayout(m).count;
    int r0 = 0;
    for (int k = 1; k <= sets; ++k) {
        int n = 0;
        for (int i = 1; i <= m.nodeCount(); ++i) {
            if (!isSupport(m, i))
                continue;
            ++n;
            e.number(r0 + 2 + n, 1, i);
            for (int c = 1; c <= 3; ++c)
                e.single(r0 + 2 + n, 1 + c, m.SupportReactions(k, c, i));
        }
        r0 += n + 3;
    }
    ++e.sheet;
    r0 = 0;
    for (int k = 1; k <= sets; ++k) {
        for (int b = 1; b <= m.barCount(); ++b) {
            const int r = r0 + 2 + b;
            e.number(r, 1, b);
            for (int v = 1; v <= 7; ++v)
                e.single(r, 1 + v, m.BarShortFormValues(v, b, k));
            // Where the largest moment is nil, its place is not given.
            if (m.BarShortFormValues(7, b, k) != 0)
                e.single(r, 9, m.BarShortFormValues(8, b, k));
            e.single(r, 10, float(std::abs(m.MaxDeflection(k, b).num())));
        }
        r0 += m.barCount() + 3;
    }
    return e.cells;
}

// The node deformations of one result set, each as its four decimals give it.
ExpectedCells nodeDeformationNumbers(const Model& m, int slot)
{
    Expecting e;
    for (int n = 1; n <= m.nodeCount(); ++n) {
        e.number(2 + n, 1, n);
        for (int c = 1; c <= 3; ++c)
            e.number(2 + n, 1 + c, std::round(m.NodeDeformations(slot, c, n) * 1e4) / 1e4);
    }
    return e.cells;
}

// The force lines of one bar every tenth point (soil pressure where it is
// bedded); its extremes are texts.
ExpectedCells singleBarNumbers(const Model& m, int bar, int slot)
{
    Expecting e;
    const bool bedded = m.BarBeddingModulus(bar) != 0;
    const LineView lines[] = {m.MomentLeft, m.MomentRight, m.ShearLeft,      m.ShearRight,
                              m.NormalLeft, m.NormalRight, m.DeflectionLine, m.SoilPressureLine};
    for (int p = 0; p <= ResultPoints; p += 10) {
        const int r = 4 + p / 10;
        e.single(r, 1, m.BarPointX(p, bar));
        for (int l = 0; l < (bedded ? 8 : 7); ++l)
            e.single(r, 2 + l, float(lines[l](slot, p, bar)));
    }
    return e.cells;
}

// A sample position of the program, opened and calculated as the main
// window does it, under the German locale of a user here.
class CalcReadBack : public ::testing::Test {
protected:
    void SetUp() override
    {
        soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice_.isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/bootstrap installs libreoffice-calc-nogui";
        const char* old = std::setlocale(LC_ALL, nullptr);
        savedLocale_ = old ? old : "C";
        if (!std::setlocale(LC_ALL, GermanLocale.toUtf8().constData()))
            GTEST_SKIP() << "de_DE.UTF-8 is not generated on this machine";
        localeSet_ = true;

        // A 6 m portal on two pinned feet, its beam bedded: load case 1
        // permanent 10 kN/m and 12.5 kN at 2.25 m on the beam, 2 wind 5 kN at
        // the top left; the combination 1.35 G + 1.5 W. Saved to its project
        // file and opened again, as the user has it.
        {
            Frame f;
            f.section(21000, 78.1, 5696);
            f.node(0, 4, 0, 0, 1);
            f.node(0, 0);
            f.node(6, 0);
            f.node(6, 4, 0, 0, 1);
            f.bar(1, 2);
            f.bar(2, 3);
            f.bar(3, 4);
            f.m.BarBeddingModulus(2) = 5000.0f;
            f.m.BarBeddingWidth(2) = 0.5f;
            f.m.LoadCaseCount = 2;
            f.m.LoadCaseName(1) = QStringLiteral("Eigengewicht");
            f.m.LoadCaseName(2) = QStringLiteral("Wind");
            f.m.LoadCaseCategory(1) = 1;
            f.m.LoadCaseCategory(2) = 3;
            f.lineLoadZ(1, 2, 10, 10);
            f.pointLoadZ(1, 2, 2.25, 12.5);
            f.nodeLoad(2, 2, 5, 0);
            f.m.LfkCount = 1;
            setTerm(f.m, 1, 1, 1, 1.35, 1);
            setTerm(f.m, 1, 2, 2, 1.5, 1);
            MainWindowHooks window;
            f.m.project().CurrentFileName = Cell(platform::test::testProgramFolder() + QStringLiteral("rahmen"));
            ASSERT_TRUE(saveFile(f.m, window));
        }
        MainWindowHooks window;
        ASSERT_TRUE(OpenProjectFile(m, window, platform::test::testProgramFolder() + QStringLiteral("rahmen.fr4")));
        Analysis a{m};
        CalculationRun run{a};
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.Option1_Click(CalculationRun::Combinations);
        run.ComStartCal_Click();
        ASSERT_TRUE(m.ResultsPresent);
    }

    void TearDown() override
    {
        if (localeSet_)
            std::setlocale(LC_ALL, savedLocale_.c_str());
    }

    QString soffice_;
    std::string savedLocale_;
    bool localeSet_ = false;
    FakeSpreadsheetApplication app;
    Model m;
};

TEST_F(CalcReadBack, EveryNumberComesBackAsTheProgramHoldsIt)
{
    // The number printed by the C library really has a comma here.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 53.8);
    ASSERT_STREQ(probe, "53,8");

    struct Export {
        const char* what;
        std::function<void(platform::Workbook&)> fill;
        ExpectedCells expected;
    };
    // Line drawings of their own for each picture, with their sheets.
    std::vector<CalcPicture> drawn;
    const auto drawings = [&](platform::Workbook& wb) {
        return [&](int routine, int index) {
            QImage img(230, 130, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setPen(routine % 2 ? Qt::blue : Qt::red);
            for (int i = 0; i < 12; ++i)
                p.drawLine(i * 19 + routine, index * 3, 229 - i * 7, 129 - i * routine);
            p.setPen(Qt::black);
            p.drawText(10, 20, QStringLiteral("Grafik %1/%2").arg(routine).arg(index));
            p.end();
            drawn.push_back(CalcPicture{wb.activeSheet(), img});
            return img;
        };
    };
    const Export exports[] = {
        {"analysis", [&](platform::Workbook& wb) { ExportAnalysis(wb, m, {}); }, analysisNumbers(m)},
        {"analysis with drawings", [&](platform::Workbook& wb) { ExportAnalysis(wb, m, drawings(wb)); }, analysisNumbers(m)},
        {"node deformations", [&](platform::Workbook& wb) { ExportNodeDeformations(wb, m, 1); },
         nodeDeformationNumbers(m, 1)},
        {"single bar", [&](platform::Workbook& wb) { ExportSingleBar(wb, m, 2, 1, {}); }, singleBarNumbers(m, 2, 1)},
    };
    for (const Export& x : exports) {
        SCOPED_TRACE(x.what);
        std::unique_ptr<platform::Workbook> wb = platform::Workbook::create();
        ASSERT_TRUE(wb);
        x.fill(*wb);
        ASSERT_TRUE(wb->release(QStringLiteral("Pos 1")));
        const XlsxFile written(wb->filePath());
        ASSERT_TRUE(written.ok());
        std::string why;
        std::vector<CalcPicture> pictures;
        const std::optional<std::vector<CalcSheet>> calc = readWithCalc(soffice_, wb->filePath(), &why, &pictures);
        ASSERT_TRUE(calc) << why;
        // Every picture opens in Calc and shows the drawing pixel for pixel, on its sheet.
        ASSERT_EQ(pictures.size(), drawn.size());
        for (const CalcPicture& p : pictures) {
            EXPECT_FALSE(p.image.isNull()) << "sheet " << p.sheet;
            const QImage shown = p.image.convertToFormat(QImage::Format_RGB32);
            const auto it = std::find_if(drawn.begin(), drawn.end(), [&](const CalcPicture& d) {
                return d.sheet == p.sheet && d.image == shown;
            });
            if (it == drawn.end())
                ADD_FAILURE() << "a picture on sheet " << p.sheet << " that was not drawn there";
            else
                drawn.erase(it);
        }
        EXPECT_TRUE(drawn.empty());
        ASSERT_EQ(int(calc->size()), written.sheetCount());
        ExpectedCells unseen = x.expected;
        for (int s = 1; s <= int(calc->size()); ++s) {
            for (const auto& [at, c] : (*calc)[s - 1]) {
                const auto [row, col] = at;
                SCOPED_TRACE(testing::Message() << "sheet " << s << " row " << row << " column " << col << " shown "
                                                << c.shown.toStdString());
                // A text stays the same text, a number a number.
                EXPECT_EQ(c.number, !written.cell(s, row, col).isText);
                if (!c.number) {
                    EXPECT_EQ(c.shown.toStdString(), written.cell(s, row, col).value.toStdString());
                    continue;
                }
                const auto it = unseen.find({s, row, col});
                if (it == unseen.end()) {
                    ADD_FAILURE() << "a number the program does not hold";
                    continue;
                }
                const Expected want = it->second;
                unseen.erase(it);
                if (want.single)
                    EXPECT_EQ(float(c.value), float(want.value)) << c.value << " for " << want.value;
                else
                    EXPECT_NEAR(c.value, want.value, 1e-12 * std::max(1.0, std::abs(want.value)));
            }
        }
        for (const auto& [at, want] : unseen)
            ADD_FAILURE() << "sheet " << std::get<0>(at) << " row " << std::get<1>(at) << " column " << std::get<2>(at)
                          << ": " << want.value << " missing in Calc";
    }
}

} // namespace
} // namespace planeframe::test
