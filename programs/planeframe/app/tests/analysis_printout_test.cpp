#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/analysis/tests/frame_fixture.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/model/project_file.h"

#include "platform/core/number_format.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"

#include <QCheckBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

QString run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A 6 m portal on two pinned feet, its beam bedded: load case 1 permanent
// 10 kN/m on the beam, 2 wind 5 kN at the top left; one combination
// 1.35 G + 1.5 W, calculated with combinations.
class AnalysisPrintout : public MainWindowTest {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook(nullptr);
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }
    void calculate()
    {
        closeProjectDialog();
        Frame f;
        Model& m = f.m;
        f.section();
        f.node(0, 4, 0, 0, 1);
        f.node(0, 0);
        f.node(6, 0);
        f.node(6, 4, 0, 0, 1);
        f.bar(1, 2);
        f.bar(2, 3);
        f.bar(3, 4);
        m.BarBeddingModulus(2) = 5000.0f;
        m.BarBeddingWidth(2) = 0.5f;
        m.LoadCaseCount = 2;
        m.LoadCaseName(1) = QStringLiteral("Eigengewicht");
        m.LoadCaseName(2) = QStringLiteral("Wind");
        m.LoadCaseCategory(1) = 1;
        m.LoadCaseCategory(2) = 3;
        f.lineLoadZ(1, 2, 10, 10);
        f.nodeLoad(2, 2, 5, 0);
        m.LfkCount = 1;
        m.LfkTermCount(1) = 2;
        m.LfkTerms(1, 1, 1) = 1;
        m.LfkTerms(2, 1, 1) = 1.35;
        m.LfkTerms(3, 1, 1) = 1;
        m.LfkTerms(1, 2, 1) = 2;
        m.LfkTerms(2, 2, 1) = 1.5;
        m.LfkTerms(3, 2, 1) = 1;
        m.RemarkLineCount = 1;
        m.RemarkLines.redim(Bounds{1, RemarkLineSlots});
        m.RemarkLines(1) = QStringLiteral("Rahmen ohne Aussteifung");
        *model = *f.model;
        runCalculation();
    }
    // A run with combinations on the position as it stands.
    void runCalculation()
    {
        CalculationRun calc{window->analysis()};
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        calc.Form_Load();
        calc.Option1_Click(CalculationRun::Combinations);
        calc.ComStartCal_Click();
        ASSERT_TRUE(model->ResultsPresent);
        window->BuildResultSetNames();
        values->setWholeSystemGroup(model->barCount());
        window->buttonsonandoff1(2);
    }
};

TEST_F(AnalysisPrintout, EveryChapterToPdf)
{
    calculate();
    ASSERT_EQ(model->CalculationMode, 3);
    ASSERT_GT(model->BeddedBarCount, 0);
    const QString pdf = platform::test::testProgramFolder() + QStringLiteral("analyse.pdf");
    QFile::remove(pdf);
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    model->Suite.header.HeaderTemplateIndex = 1;
    model->Suite.header.PrintFooter = Cell(true);
    model->Suite.print.PrintPageNumbers = -1;
    model->project().ProjectName = Cell(QStringLiteral("Halle Nord"));
    window->mnuDruckExport_Click();
    Form6* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<Form6*>(w); d && d->isLoaded())
            f = d;
    ASSERT_TRUE(f);
    for (QCheckBox* b : {f->Check1, f->Check2, f->Check4, f->Check5, f->Check7, f->Check9, f->Check11})
        b->setChecked(true);
    for (QCheckBox* b : f->Check6)
        b->setChecked(true);
    f->Check12->setChecked(true);
    f->Command1_Click();
    platform::Printer::instance().reset();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = run(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const int pages = int(text.count(QChar('\f')));
    ASSERT_GE(pages, 8);
    for (int i = 1; i <= pages; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(i))) << i;
    // The chapters in the order of the job.
    const char* const order[] = {"Systemwerte :",
                                 "Querschnittsnummern",
                                 "Belastung:",
                                 "Lastfall Nr. 2: Wind",
                                 "Angaben zur Berechnung:",
                                 "LFK Nummer 1:",
                                 "Auflagerreaktionen:",
                                 "Auflagerreaktionen für LFK 1 (gamma-fach)",
                                 "Stabschnittgrößen (Kurzform):",
                                 "Extremale Stabschnittgrößen aus LFK (gamma-fach):",
                                 "Bodenpressungen:",
                                 "Momentenlinien für LF 1: Eigengewicht (charakt. Werte)", // blanks run together
                                 "Querkraftlinien für",
                                 "Normalkraftlinien für",
                                 "Verformungsfigur für LFK 1 (gamma-fach)",
                                 "Grafik Bodenpressung LFK 1 (gamma-fach)",
                                 "M / Q / N / v - Linien für max-Werte aus LFK (gamma-fach)",
                                 "Rahmen ohne Aussteifung"};
    qsizetype at = 0;
    for (const char* part : order) {
        const qsizetype next = text.indexOf(QString::fromUtf8(part), at);
        EXPECT_GE(next, at) << part;
        if (next >= 0)
            at = next;
    }
    // Below 272 mm of the printable area only the footer's line.
    const QString box = run(tool, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                                 "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int words = 0;
    for (auto it = word.globalMatch(box); it.hasNext();) {
        const auto w = it.next();
        ++words;
        const double top = w.captured(2).toDouble() * 25.4 / 72 - 5;
        const double bottom = w.captured(4).toDouble() * 25.4 / 72 - 5;
        if (bottom > 272) {
            EXPECT_GE(top, 274) << w.captured(5).toStdString() << " " << top;
            EXPECT_LE(bottom, 281) << w.captured(5).toStdString();
        }
    }
    EXPECT_GT(words, 100);
}

// A results-flag file for a position of these counts: every value 0 but
// the per-slot sums table, which holds 10 i + j + s / 10 at (i, j, s).
QByteArray resultsWithSums(int loadCases, int combinations, int bars, int nodes)
{
    const qint64 slotCount = loadCases + combinations + 2;
    const qint64 points = 301;
    const qint64 zeros = slotCount * 6 * bars + slotCount * points * bars * 11 + slotCount * bars * 14
        + slotCount * 3 * nodes + slotCount * bars * 2 + slotCount * 3 * nodes + 6 * 5 * bars + 4 * slotCount
        + slotCount * bars * 8 + bars * points + slotCount * (1 + bars * (points + 2));
    QByteArray out("#TRUE#\r\n");
    for (qint64 i = 0; i < zeros; ++i)
        out += "0\r\n";
    for (int s = 1; s <= slotCount; ++s)
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                out += QByteArray::number(10 * i + j + s / 10.0) + "\r\n";
    return out;
}

// The chapters chosen, printed through the dialog onto a recording page.
QStringList printedTexts(Form1& window, std::initializer_list<QCheckBox * Form6::*> chosen)
{
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    window.mnuDruckExport_Click();
    Form6* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = dynamic_cast<Form6*>(w); x && x->isLoaded())
            d = x;
    if (!d)
        return {};
    for (QCheckBox* b : {d->Check1, d->Check2, d->Check4, d->Check5, d->Check7, d->Check9, d->Check11})
        b->setChecked(false);
    for (QCheckBox* b : d->Check6)
        b->setChecked(false);
    for (QCheckBox* Form6::*c : chosen)
        (d->*c)->setChecked(true);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    d->Command1_Click();
    return page.texts();
}

// After a run, a position opened with its results prints the sums its
// results file carried, not the run's; a run on it then prints its own.
TEST_F(AnalysisPrintout, SumsOfTheResultsReadLast)
{
    calculate();
    const Array<float, 3>& run = window->analysis().run.LoadReactionSums;
    // 10 kN/m on the 6 m beam.
    ASSERT_NEAR(run(1, 2, 1), 60.0, 1e-3);
    const QString path = platform::test::testProgramFolder() + QStringLiteral("sums.fr4");
    const QString flags = platform::test::testProgramFolder() + QStringLiteral("sums.fq4");
    struct Remove {
        QStringList paths;
        ~Remove()
        {
            for (const QString& p : paths)
                QFile::remove(p);
        }
    } remove{{path, flags}};
    model->project().CurrentFileName = Cell(path);
    ASSERT_TRUE(saveFile(*model, *window));
    QFile f(flags);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(resultsWithSums(model->LoadCaseCount, model->LfkCount, model->barCount(), model->nodeCount()));
    f.close();
    {
        model->DataSaved = Cell(1);
        platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        dialogs.answerFile(path);
        window->mnuFOpen_Click();
    }
    ASSERT_TRUE(model->ResultsPresent);
    QStringList texts = printedTexts(*window, {&Form6::Check4, &Form6::Check5});
    const QString fileLoads = QStringLiteral("Summe Lasten: x-Richtung = 11,100 kN / z-Richtung = 12,100 kN");
    EXPECT_TRUE(texts.contains(fileLoads))
        << texts.filter(QStringLiteral("Summe")).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Summe Lasten: x-Richtung = 11,200 kN / z-Richtung = 12,200 kN")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Summe Lagerreaktionen: x-Richtung = 21,100 kN / z-Richtung = 22,100 kN (global)")));
    // The combination's sums too.
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Summe Lagerreaktionen: x-Richtung = 21,300 kN / z-Richtung = 22,300 kN (global)")));

    closeAllWindows();
    runCalculation();
    texts = printedTexts(*window, {&Form6::Check4});
    EXPECT_FALSE(texts.contains(fileLoads));
    EXPECT_TRUE(texts.contains(QStringLiteral("Summe Lasten: x-Richtung = 0,000 kN / z-Richtung = 60,000 kN")))
        << texts.filter(QStringLiteral("Summe")).join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace planeframe::test
