// A designed frame of a timber, a steel and a concrete bar printed from the
// design result window to a PDF file.
#include "programs/planeframe/app/design_host.h"
#include "programs/planeframe/graphics/design_result_window.h"

#include "programs/planeframe/design/design_run.h"
#include "programs/planeframe/design/tests/designed_frame.h"

#include "platform/core/context.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace planeframe::test {
namespace {

TEST(DesignPrintoutToPdf, ChaptersAndDiagramPages)
{
    DesignedFrame x;
    ASSERT_TRUE(RunDesign(x.m, x.profiles, x.d));
    x.m.Suite.header.HeaderTemplateIndex = 1;
    x.m.Suite.header.PrintFooter = Cell(true);
    x.m.Suite.header.PrintPageNumbersByDefault = Cell(true);
    x.m.Suite.header.PrintForceDiagramsByDefault = Cell(true);
    x.m.Suite.print.PrintPageNumbers = -1;
    x.m.project().ProjectName = Cell(QStringLiteral("Halle Nord"));

    const QString pdf = platform::test::testProgramFolder() + QStringLiteral("bemessung.pdf");
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    QWidget designDialog;
    Form38::Links links;
    links.designDialog = &designDialog;
    QPointer<Form39> printout;
    links.showPrintout = [&](Form38& w) {
        printout = new Form39(x.m, x.d, designPrintoutLinks(w));
        printout->showModeless(&w);
    };
    auto* results = new Form38(x.m, x.d, links);
    results->show();
    results->Check1->setValue(0);
    results->ComDruck->click();
    ASSERT_TRUE(printout);
    EXPECT_FALSE(results->isEnabled());
    printout->Command1_Click();
    platform::setPrintSetupHook(nullptr);
    platform::Printer::instance().reset();
    ASSERT_FALSE(printout && printout->isLoaded());
    EXPECT_TRUE(results->isEnabled());
    // The run ticked " Werte anzeigen" for the values in the diagrams.
    EXPECT_EQ(results->Check1->Value(), 1);
    results->unload();
    delete results;
    platform::test::settle();

    ASSERT_TRUE(QFile::exists(pdf));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Page 1: the parameters (timber to about 108 mm, steel to 157, concrete
    // to 209) and the timber and steel section values (to about 253); page 2:
    // the concrete section values and five check tables of one row each
    // (timber stresses, steel e-e and b/t, concrete bending and shear, about
    // 25 mm each, to about 190 mm), which leave no room for a diagram of
    // 127.74 mm above the footer; then the 12 diagrams the materials allow
    // (neither e-p steel nor a buckling factor), two a page: the second starts
    // below 170 mm and what it draws of this beam ends well above the footer.
    const int pages = int(text.count(QChar('\f')));
    EXPECT_EQ(pages, 8);
    for (int i = 1; i <= pages; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(i))) << i;
    EXPECT_EQ(text.count(QStringLiteral("Projekt :")), pages);
    for (const char* heading :
         {"Parameter Holzbemessung DIN 1052(2008):", "Parameter Stahlbemessung DIN 18800:",
          "Parameter Stahlbetonbemessung DIN 1045-1 (2008):", "Mindestbewehrung nach DIN 1045-1 wird angesetzt",
          "Bemessungskennwerte für Holzquerschnitte:", "Bemessungskennwerte für Stahlquerschnitte:",
          "Bemessungskennwerte für Betonquerschnitte:", "elastisch - elastisch", "Halle Nord"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    const QStringList pageTexts = text.split(QChar('\f'));
    ASSERT_GE(pageTexts.size(), 2);
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Bemessungskennwerte für Betonquerschnitte:")));
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Spannungsnachweise Holzquerschnitte nach DIN 1052 (2008):")));
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Stahlbetonbemessung für Querkraft nach DIN 1045(2008):")));
}

} // namespace
} // namespace planeframe::test
