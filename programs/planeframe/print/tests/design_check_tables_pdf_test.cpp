// A designed frame of timber, steel and concrete bars printed through the
// printer to a PDF: every proof table with the hand values of the design.
#include "programs/planeframe/print/design_check_tables.h"

#include "programs/planeframe/design/design_run.h"
#include "programs/planeframe/design/tests/design_fixture.h"

#include "platform/core/context.h"
#include "platform/ui/printer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace planeframe::test {
namespace {

QString run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Beams of 4, 4, 6 and 4 m under one permanent load case and the
// combination 1.0 G, with constant moments:
//  1 timber C24 10/20, M 10 kNm: sigma 1000 / 666.67 = 1.5 kN/cm²,
//    fm,d 0.6 * 2.4 / 1.3 = 1.10769 (kmod 0.6 permanent): eta 1.354;
//  2 steel S235 10/20 e-e, M 10 kNm: sigma 1.5, eta 1.5 / 21.8 = 0.069;
//  3 C20/25 30/60, d1 5 cm, M 150 kNm: As,1 about 6.65 cm² along the bar;
//  4 steel S235 10/20 e-p, M 10 kNm.
// Bars 1 and 2 have buckling factors, for the stability tables.
struct DesignedFrame : DesignFixture {
    DesignedFrame()
    {
        m.LoadCaseCount = 1;
        m.LoadCaseCategory(1) = 1;
        m.CalculationMode = 3;
        setTerm(1, 1, 1, 1.0, 1.0);
        beam(4, rectangle(11, 10, 20));
        beam(4, rectangle(1, 10, 20, 21000));
        const int c = rectangle(35, 30, 60, 3000);
        m.CrossSectionTable(c, 21) = Cell(5.0);
        m.CrossSectionTable(c, 22) = Cell(5.0);
        beam(6, c);
        beam(4, rectangle(1, 10, 20, 21000));
        m.SteelDesignMethod(2) = 1;
        m.SteelDesignMethod(4) = 2;
        m.BarBucklingBetaY(1) = Cell(1.0);
        m.BarBucklingBetaY(2) = Cell(1.0);
        prepare();
        const int slot = m.LoadCaseCount + 1;
        forces(slot, 1, 10, 0, 0);
        forces(slot, 2, 10, 0, 0);
        forces(slot, 3, 150, 0, 0);
        forces(slot, 4, 10, 0, 0);
        m.ResultsPresent = true;
        loadDesignTables(m);
    }
};

class DesignChecksPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        separator = platform::Context::instance().decimalSeparator();
        platform::Context::instance().setDecimalSeparator(QChar(','));
    }
    void TearDown() override
    {
        platform::Printer::instance().reset();
        platform::Context::instance().setDecimalSeparator(separator);
    }
    QChar separator;
};

TEST_F(DesignChecksPdf, EveryTableWithTheHandValues)
{
    DesignedFrame x;
    ASSERT_TRUE(RunDesign(x.m, x.profiles, x.d));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("bemessung.pdf"));
    common::SuiteSettings s;
    s.header.HeaderTemplateIndex = 1;
    s.header.PrintFooter = Cell(true);
    s.print.PrintPageNumbers = -1;
    s.print.FirstPageNumber = 1;
    platform::Printer& printer = platform::Printer::instance();
    printer.setOutputPdf(pdf);
    ASSERT_TRUE(printer.available());
    Printout p(printer, s);
    // The first page as the parameter page begins it.
    p.PrintPageFrame();
    p.PageCursorY = 30;
    p.SectionY = 30;
    PrintTimberChecks(p, x.m, x.d);
    PrintSteelChecks(p, x.m, x.d);
    PrintConcreteChecks(p, x.m, x.d);
    p.Projektdaten();
    printer.EndDoc();
    ASSERT_TRUE(QFile::exists(pdf));

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = run(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const char* const headings[] = {
        "Spannungsnachweise Holzquerschnitte nach DIN 1052 (2008):",
        "Nachweise Knicken/Stabilität für Holzquerschnitte nach DIN 1052 (2008):",
        "Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-elastisch):",
        "Nachweise Stahlquerschnitte nach DIN 18800 (Verfahren elastisch-plastisch):",
        "Beulnachweis über Verhältnis b/t nach DIN 18800:",
        "Nachweise Knicken/Stabilität für Stahlquerschnitte nach DIN 18800:",
        "Stahlbetonbemessung für Biegung nach DIN 1045(2008):",
        "Stahlbetonbemessung für Querkraft nach DIN 1045(2008):",
    };
    qsizetype at = 0;
    for (const char* h : headings) {
        const qsizetype next = text.indexOf(QString::fromUtf8(h), at);
        EXPECT_GE(next, at) << h;
        at = std::max(at, next);
    }
    const auto line = [&](const char* pattern) {
        return QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::MultilineOption).match(text);
    };
    // Timber: stresses, eta 1,35417 marked and rounded to 1,35, kmod 0.60 of combination 1.
    EXPECT_TRUE(line(R"(^\s*1\s+-1,500\s+1,500\s+0,000\s+1,35 !!!\s+0,60\s+1\s)").hasMatch()) << text.toStdString();
    // Steel e-e: the same stresses, eta 0.07.
    EXPECT_TRUE(line(R"(^\s*2\s+-1,500\s+1,500\s+0,000\s+1,500\s+0,07\s+0,00\s)").hasMatch());
    // Concrete bending: As,1 at both ends and along the bar, the last
    // largest value of a constant requirement at the bar end.
    const QRegularExpressionMatch bending
        = line(R"(^\s*3\s+(\d+,\d\d)\s+\d+,\d\d\s+(\d+,\d\d)\s+\d+,\d\d\s+(\d+,\d\d)\s+6,000\s+\d+,\d\d\s+6,000\s*$)");
    ASSERT_TRUE(bending.hasMatch()) << text.toStdString();
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(bending.captured(i).replace(QChar(','), QChar('.')).toDouble(), 6.65, 0.0665) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("Projekt :")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1")));
}

} // namespace
} // namespace planeframe::test
