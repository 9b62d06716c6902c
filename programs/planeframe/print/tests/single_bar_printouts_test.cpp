#include "programs/planeframe/print/single_bar_printouts.h"
#include "programs/planeframe/print/workbook_export.h"

#include "programs/planeframe/graphics/tests/single_bar_model.h"

#include "platform/testing/workbook_hooks.h"
#include "platform/testing/xlsx_reader.h"
#include "platform/ui/recording_canvas.h"

#include "platform/core/context.h"
#include "platform/ui/printer.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

const RecordedPrimitive* exact(const RecordingCanvas& c, const QString& t, int page = 0)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t && (page == 0 || p.page == page))
            return &p;
    return nullptr;
}

QList<RecordedPrimitive> textsAtX(const RecordingCanvas& c, double x)
{
    QList<RecordedPrimitive> r;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && std::abs(p.p1.x() - x) < 1e-9 && p.p1.y() > 42)
            r.push_back(p);
    return r;
}

QImage picture(int kind, int bar)
{
    QImage i(561, 417, QImage::Format_RGB32);
    i.fill(QColor(kind * 10, bar, 0));
    return i;
}

class SingleBarPrintouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.header.HeaderTemplateIndex = 1;
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = 7;
    }
    SingleBarModel f{5, 12, 1, 2};
    Model& m = f.m;
    common::SuiteSettings s;
    RecordingCanvas c = RecordingCanvas::printerPage();
    Printout p{c, s};
};

TEST_F(SingleBarPrintouts, PageOfOneBar)
{
    m.MaxMomentX(2, 12) = 2.5f;
    m.MaxMoment(2, 12) = 12.345f;
    m.MaxDeflection(2, 12) = Cell(-0.1234);
    m.MaxDeflectionX(2, 12) = 2.5f;
    PrintSingleBarPage(p, m, 12, 2, picture);

    const RecordedPrimitive* title = exact(c, QStringLiteral("Ergebniswerte für Stab 12 (aus LF 2: Wind)"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->p1, QPointF(20, 27));
    EXPECT_EQ(title->font.size, 12);
    EXPECT_TRUE(title->font.underline);
    ASSERT_TRUE(exact(c, QStringLiteral("Seite 7")));
    EXPECT_EQ(exact(c, QStringLiteral("Seite 7"))->p1, QPointF(175, 6));
    EXPECT_EQ(exact(c, QStringLiteral("Numerische Werte :"))->p1, QPointF(20, 34));
    EXPECT_EQ(exact(c, QStringLiteral("Sigma[kN/m²]"))->p1, QPointF(181, 42));

    // Eleven rows: x = 0, L/10, ..., L of a 5 m bar; "---" for an unbedded bar.
    const QList<RecordedPrimitive> xs = textsAtX(c, 23);
    ASSERT_EQ(xs.size(), 11);
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(xs[k].text, QString::number(0.5 * k, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','))) << k;
    const QList<RecordedPrimitive> sigma = textsAtX(c, 183);
    ASSERT_EQ(sigma.size(), 11);
    for (const RecordedPrimitive& t : sigma)
        EXPECT_EQ(t.text, QStringLiteral("---"));
    // Rows follow each other one row height apart.
    const double R = xs[1].p1.y() - xs[0].p1.y();
    EXPECT_GT(R, 2);
    EXPECT_NEAR(xs[10].p1.y() - xs[0].p1.y(), 10 * R, 1e-9);

    std::vector<QRectF> panels;
    for (const RecordedPrimitive& q : c.primitives())
        if (q.kind == Kind::Picture)
            panels.push_back(QRectF(q.p1, q.p2).normalized());
    ASSERT_EQ(panels.size(), 4u);
    const QPointF corners[] = {{10, 110}, {115, 110}, {10, 195}, {115, 195}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panels[std::size_t(i)].topLeft(), corners[i]);
        EXPECT_EQ(panels[std::size_t(i)].size(), QSizeF(70, 52));
    }
    const RecordedPrimitive* maxM = exact(c, QStringLiteral("max.M bei x = 2,500 [m]  :   12,345  [kNm]"));
    ASSERT_TRUE(maxM);
    EXPECT_EQ(maxM->p1, QPointF(25, 170));
    EXPECT_TRUE(exact(c, QStringLiteral("min.M bei x = 0,000 [m]  :   0,000  [kNm]")));
    // The deflection is printed without its sign.
    const RecordedPrimitive* v = exact(c, QStringLiteral("|max.v| bei x = 2,500 [m]  :   0,123  [cm]"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->p1, QPointF(125, 250));
}

TEST_F(SingleBarPrintouts, BeddedBarShowsItsSoilPressures)
{
    m.BarBeddingModulus(3) = 20000;
    f.fill(m.SoilPressureLine, 1, 3, [](int i) { return i / 10.0; });
    PrintSingleBarPage(p, m, 3, 1, {});
    const QList<RecordedPrimitive> sigma = textsAtX(c, 183);
    ASSERT_EQ(sigma.size(), 11);
    EXPECT_EQ(sigma.front().text, QStringLiteral("0,000"));
    EXPECT_EQ(sigma.back().text, QStringLiteral("30,000"));
}

TEST_F(SingleBarPrintouts, AllBarsOnePageEach)
{
    SingleBarModel three(2, 3, 3, 2, 2);
    s.print.FirstPageNumber = 5;
    PrintAllSingleBarPages(p, three.m, 5, picture);
    EXPECT_EQ(c.Page(), 3);
    EXPECT_TRUE(exact(c, QStringLiteral("Seite 7"), 3));
    for (int b = 1; b <= 3; ++b)
        EXPECT_TRUE(exact(c, QStringLiteral("Ergebniswerte für Stab %1 (min.Werte aus LFK)").arg(b), b)) << b;

    // Without bars nothing is printed.
    SingleBarModel none(2, 0);
    RecordingCanvas empty = RecordingCanvas::printerPage();
    Printout q{empty, s};
    PrintAllSingleBarPages(q, none.m, 1, picture);
    EXPECT_TRUE(empty.texts().isEmpty());
}

TEST_F(SingleBarPrintouts, LinesPictureOnItsPage)
{
    PrintBarLinesPage(p, m, 3, 2, picture(1, 3));
    const RecordedPrimitive* title = exact(c, QStringLiteral("  M/Q/N/v - Grafiken für Stab 3 (aus LF 2: Wind)"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->p1, QPointF(15, 27));
    EXPECT_EQ(title->font.size, 15);
    EXPECT_TRUE(title->font.underline);
    int pictures = 0;
    for (const RecordedPrimitive& q : c.primitives())
        if (q.kind == Kind::Picture) {
            ++pictures;
            EXPECT_EQ(QRectF(q.p1, q.p2).normalized(), QRectF(25, 60, 160, 162));
        }
    EXPECT_EQ(pictures, 1);
    // A slot that names no set gets no title; the picture is still printed.
    RecordingCanvas other = RecordingCanvas::printerPage();
    Printout q{other, s};
    PrintBarLinesPage(q, m, 3, 4, picture(1, 3));
    EXPECT_FALSE(other.findText(QStringLiteral("Grafiken für Stab")));
}

TEST_F(SingleBarPrintouts, ThreeBarsToPdfMakeThreePages)
{
    SingleBarModel three(2, 3);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("staebe.pdf"));
    platform::Printer& printer = platform::Printer::instance();
    printer.setOutputPdf(pdf);
    ASSERT_TRUE(printer.available());
    {
        Printout job(printer, s);
        PrintAllSingleBarPages(job, three.m, 1, picture);
        printer.EndDoc();
    }
    printer.reset();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess proc;
    proc.start(tool, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(proc.waitForFinished(60000));
    const QString text = QString::fromUtf8(proc.readAllStandardOutput());
    EXPECT_EQ(text.count(QChar('\f')), 3);
    for (int b = 1; b <= 3; ++b)
        EXPECT_TRUE(text.contains(QStringLiteral("Ergebniswerte für Stab %1 (aus LF 1: Eigengewicht)").arg(b))) << b;
}

class SingleBarExport : public ::testing::Test {
protected:
    platform::test::XlsxFile written(int bar, int slot)
    {
        std::unique_ptr<platform::Workbook> wb = platform::Workbook::create();
        EXPECT_TRUE(wb);
        if (!wb)
            return platform::test::XlsxFile(QString());
        ExportSingleBar(*wb, f.m, bar, slot, [](int kind) { return picture(kind, 1); });
        EXPECT_TRUE(wb->release(QStringLiteral("Pos 1")));
        return platform::test::XlsxFile(wb->filePath());
    }
    platform::test::FakeSpreadsheetApplication app;
    SingleBarModel f{3, 2, 1, 2};
};

TEST_F(SingleBarExport, CellsFormatsAndPictures)
{
    Model& m = f.m;
    f.fill(m.MomentLeft, 2, 1, [](int i) { return i * 0.01; });
    m.MaxMomentX(2, 1) = 1.5f;
    m.MaxMoment(2, 1) = 4.5f;
    // The run stores the deflection as a single: it reads with its 7 digits.
    m.MaxDeflection(2, 1) = Cell(-0.1034f);
    m.MaxDeflectionX(2, 1) = 1.5f;
    const platform::test::XlsxFile x = written(1, 2);
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.cell(1, 1, 1).value, QStringLiteral("Ergebniswerte für Stab 1 (aus LF 2: Wind)"));
    EXPECT_EQ(x.cell(1, 3, 9).value, QStringLiteral("Sigma,B[kN/m²]"));
    EXPECT_EQ(x.cell(1, 4, 1).format, QStringLiteral("0.0000"));
    // The "---" cells of the unbedded bar carry the column's format too.
    for (int col = 2; col <= 9; ++col)
        EXPECT_EQ(x.cell(1, 4, col).format, QStringLiteral("0.000")) << col;
    for (int row = 5; row <= 34; ++row)
        for (int col = 1; col <= 9; ++col)
            EXPECT_EQ(x.cell(1, row, col).format, QStringLiteral("0.0000")) << row << " " << col;
    // Point 300 (x = L, M = 3.0) in row 34, nothing in row 35.
    EXPECT_DOUBLE_EQ(x.cell(1, 34, 1).value.toDouble(), 3.0);
    EXPECT_NEAR(x.cell(1, 34, 2).value.toDouble(), 3.0, 1e-6);
    EXPECT_FALSE(x.cell(1, 34, 1).isText);
    // The cells hold the singles themselves: x and M at point 10 are both
    // float(0.1) = 0.100000001490116..., not the decimal 0.1.
    EXPECT_EQ(x.cell(1, 5, 1).value, QStringLiteral("0.1000000014901161"));
    EXPECT_EQ(x.cell(1, 5, 2).value, QStringLiteral("0.1000000014901161"));
    for (int col = 1; col <= 9; ++col)
        EXPECT_FALSE(x.has(1, 35, col));
    EXPECT_TRUE(x.cell(1, 20, 9).isText);
    EXPECT_EQ(x.cell(1, 20, 9).value, QStringLiteral("---"));
    EXPECT_EQ(x.cell(1, 36, 2).value, QStringLiteral("Maximales Moment bei x = 1,5    :  4,5 kNm"));
    EXPECT_EQ(x.cell(1, 41, 2).value, QStringLiteral("abs. maximale Durchbiegung bei x = 1,5    :  0,1034 cm"));
    EXPECT_FALSE(x.has(1, 42, 2));
    EXPECT_EQ(x.pictureAnchors(1), (std::vector<std::pair<int, int>>{{43, 2}, {43, 7}, {65, 2}, {65, 7}}));
}

TEST_F(SingleBarExport, BeddedBarHasItsSoilPressureLine)
{
    Model& m = f.m;
    m.BarBeddingModulus(2) = 5000;
    m.MaxSoilPressure(1, 2) = -12.3456f;
    f.fill(m.SoilPressureLine, 1, 2, [](int) { return -12.3456; });
    const platform::test::XlsxFile x = written(2, 1);
    ASSERT_TRUE(x.ok());
    EXPECT_FALSE(x.cell(1, 4, 9).isText);
    EXPECT_EQ(x.cell(1, 4, 9).format, QStringLiteral("0.000"));
    EXPECT_EQ(x.cell(1, 42, 2).value, QStringLiteral("max.Sigma,B (absolut) :  12,346 kN/m²"));
}

} // namespace
} // namespace planeframe::test
