// The result view: the report's plain text and formats over a designed beam,
// and the window with its picture, save and back.
#include "design_fixture.h"
#include "ui_test_support.h"

#include "common/testing/result_view_steps.h"

#include "programs/rcbeam/design/design_sequence.h"
#include "programs/rcbeam/design/serviceability.h"
#include "programs/rcbeam/print/result_report.h"
#include "programs/rcbeam/print/result_view.h"

#include "families/beam/print/view_table.h"

#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/testing/office_text.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/value_box.h"

#include <QClipboard>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace rcbeam;
using namespace rcbeam::test;

namespace {

struct ReportedBeam {
    // ownSupports: designed on the supports the model holds.
    explicit ReportedBeam(Model model, bool ownSupports = false)
        : m(std::move(model))
    {
        if (ownSupports)
            designAsGiven(m, s, d, DesignCommand::ResultView);
        else
            designOnSupports(m, s, d, DesignCommand::ResultView);
    }
    QString report()
    {
        box.clear();
        ShowInputAndResults(box, ReportSource{m, s, d});
        return box.Text();
    }
    Model m;
    AnalysisState s;
    DesignResults d;
    platform::RichTextBox box;
};

} // namespace

// The opening lines, the title's format, the project line and the end codes.
TEST(ResultReport, OpeningAndSystemValues)
{
    Model m = beam({6, 6}, 10, 5, 30, 60);
    m.suite.project.ProjectName = Cell(QStringLiteral("Halle Nord"));
    m.RightEndCondition = 1;
    ReportedBeam b(std::move(m));
    const QString t = b.report();
    EXPECT_TRUE(t.startsWith(QStringLiteral("\n\nEingabedaten und Ergebnisse :\nStahlbetonbalken nach DIN 1045-1\n\n"
                                            "Projekt :\tHalle Nord\n")))
        << t.left(120).toStdString();
    EXPECT_EQ(b.box.SelStart(), 0);
    const int title = t.indexOf(QStringLiteral("Eingabedaten"));
    b.box.setSelStart(title);
    b.box.setSelLength(5);
    EXPECT_TRUE(b.box.SelBold());
    EXPECT_EQ(b.box.SelFontSize(), 14);
    EXPECT_EQ(b.box.SelColor(), platform::QBColor(1));
    b.box.setSelStart(t.indexOf(QStringLiteral("Stahlbetonbalken")));
    b.box.setSelLength(5);
    EXPECT_EQ(b.box.SelFontSize(), 10);
    EXPECT_EQ(b.box.SelColor(), platform::QBColor(0));
    EXPECT_TRUE(t.contains(QStringLiteral("\nlinkes Trägerende gelenkig gelagert\nrechtes Trägerende eingespannt\n\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n1\t6,000\t\t\t30,00\t\t60,00\t\t30,00\t\t60,00\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n3\tdirekt\t24,0\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("g über Gesamtlänge = 10,000 kN/m\nq über Gesamtlänge = 5,000 kN/m aus "
                                          "Einwirkungsart 1\n")));
    // Closing: five line breaks after the design half; the caret at the start.
    EXPECT_TRUE(t.endsWith(QStringLiteral("\n\n\n\n\n\n\n")));
    EXPECT_TRUE(b.box.Locked());
}

// A left end on columns lists the lower column for arrangement 1, the upper
// one for 2 and both for any other code, a file's fraction too.
TEST(ResultReport, ColumnLinesByTheArrangement)
{
    const struct {
        double arrangement;
        bool lower, upper;
    } cases[] = {{1, true, false}, {2, false, true}, {3, true, true}, {1.5, true, true}, {4, true, true}};
    for (const auto& c : cases) {
        Model m = beam({6, 6}, 10, 5, 30, 60);
        m.LeftEndCondition = 3;
        m.LeftColumnArrangement = c.arrangement;
        m.LeftLowerColumnHeight = 3;
        m.LeftUpperColumnHeight = 3.5;
        ReportedBeam b(std::move(m));
        const QString t = b.report();
        EXPECT_TRUE(t.contains(QStringLiteral("elastische Einspannung in Stahlbetonstütze"))) << c.arrangement;
        EXPECT_EQ(t.contains(QStringLiteral("Stütze unten mit H = 3,000 m")), c.lower) << c.arrangement;
        EXPECT_EQ(t.contains(QStringLiteral("Stütze oben mit H = 3,500 m")), c.upper) << c.arrangement;
    }
}

// Tab runs by the size of a value; zero points shown as "-----".
TEST(ResultReport, TabRunsAndZeroPoints)
{
    ReportedBeam b(beam({6, 6}, 10, 5, 30, 60));
    Envelopes& e = b.s.run.envelopes;
    e.SpanMaxDesignMoment(1) = 100;
    e.SpanMinDesignMoment(1) = 0;
    e.SpanMaxAbsDesignShear(1) = 50;
    e.SpanMaxDesignMoment(2) = 99.999;
    e.SpanMinDesignMoment(2) = -100;
    e.SpanMaxAbsDesignShear(2) = 50;
    e.SupportMomentZeroPoints(1, 1) = e.SupportMomentZeroPoints(1, 2) = 0;
    e.SupportMomentZeroPoints(2, 1) = 1.25;
    e.SupportMomentZeroPoints(2, 2) = 0;
    const QString t = b.report();
    // Each value starts under its heading on stops six characters apart:
    // "max.Md [kNm]" at 6, "min.Md [kNm]" at 24, "abs.max.Vd [kN]" at 42.
    EXPECT_TRUE(t.contains(QStringLiteral("\n1\t100,000\t\t0,000\t\t\t50,000\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n2\t99,999\t\t-100,000\t\t50,000\n")));
    // "x2 [m]" starts at 24: a five-character value at 6 needs three tabs.
    EXPECT_TRUE(t.contains(QStringLiteral("Feld\tx1 [m]\t\tx2 [m]\n1\t-----\t\t\t-----\n2\t1,250\t\t\t0,000\n")));
}

// Rows under a heading line, the family's table writer: a cell starts on
// the stop of its heading's field, a longer cell pushes the rest on by a
// stop, an empty cell leaves its field empty, cells behind the last field
// are left out. Stops six (three) characters apart; "Feld" ends at 4, so
// "x1 [m]" starts at 6, ends at 12, and two tabs take "x2 [m]" to 24.
TEST(ResultReport, RowsUnderTheirHeadingLine)
{
    const QString zero = QStringLiteral("Feld\tx1 [m]\t\tx2 [m]");
    const QString narrow = QStringLiteral("Lager\tmin.Md [kNm]\tmax.Md [kNm]\t");
    const struct {
        QString heading;
        int stop;
        QStringList cells;
        const char* row;
    } cases[] = {
        {zero, 6, {"1", "-----", "-----"}, "1\t-----\t\t\t-----"},                       // 1 -> 6, 11 -> 12, 18, 24
        {zero, 6, {"1", "123456789012", "0,5"}, "1\t123456789012\t0,5"},                 // ends at 18: one tab to 24
        {zero, 6, {"1", "12345678901234567890", "0,5"}, "1\t12345678901234567890\t0,5"}, // ends at 26: on to 30
        {zero, 6, {"1", "", "0,5"}, "1\t\t\t\t0,5"},                                     // 1 -> 6, 12, 18, 24
        {zero, 6, {"1", "2", "3", "4"}, "1\t2\t\t\t3"},
        {zero, 6, {"1", "2", ""}, "1\t2"},
        // "Lager" ends at 5: fields at 0, 6 and, as "min.Md [kNm]" ends on the stop 18, at 21.
        {narrow, 3, {"10", "-1234,567", "5,000"}, "10\t\t-1234,567\t\t5,000"}, // 2 -> 3, 6; 15 -> 18, 21
    };
    for (const auto& c : cases) {
        EXPECT_EQ(beams::ViewTable::underHeading(c.heading, c.stop).row(c.cells).toStdString(), c.row)
            << c.cells.join(QLatin1Char('|')).toStdString();
    }
}

// The design half: notes, the bending and shear values, the joint without
// steel and the chosen links as the view writes them.
TEST(ResultReport, DesignHalf)
{
    Model m = beam({6}, 10, 5, 30, 60);
    m.MinimumReinforcement = false;
    m.CheckJoint = -1;
    m.ChooseReinforcement = -1;
    ReportedBeam b(std::move(m));
    b.d.SpanSteelMaxima(1, 1, 2) = 6.65;
    b.d.SpanSteelMaxima(1, 1, 1) = 0;
    b.d.JointCheckApplies = true;
    b.d.JointSteelRequired = false;
    b.d.ShearSteelRequired = true;
    b.d.SupportShearSteel(1, 2) = 3.7;
    b.m.ChosenLinkFlags(1, 2, 2) = 1;
    b.m.ChosenLinkSpacings(1, 2, 2) = 15;
    b.m.ChosenLinkLegs(1, 2, 2) = 2;
    ComputeChosenReinforcement(b.m);
    const QString t = b.report();
    EXPECT_TRUE(t.contains(QStringLiteral("* Grenze x/d <= 0.45 eingehalten (Biegung) \n* Längsbewehrung nicht gestaffelt\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Biegebewehrung Felder: \n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n1\t0,00\t\t\t6,65\t\t\t\tnicht ermittelt\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("(VRd,ct,min wird berücksichtigt, ggfs.")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n1\t\t0,00\t\t\t3,70\t\t\t\tnicht ermittelt\t\tnicht ermittelt\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n\nKeine Fugenbewehrung erforderlich ! \n\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n1 rechts\t Ø8/15, n=2 = 6,71 cm²/m\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n1 unten\t\t ---\t = 0,00 cm²\n")));
}

// Without shear steel a beam names its largest minimum steel, anything
// else but a beam (a plate, or a section type a file holds) its VRd,ct.
TEST(ResultReport, NoShearSteelSentenceByTheSectionType)
{
    for (const int type : {1, 2, 3, 0}) {
        SCOPED_TRACE(type);
        ReportedBeam b(beam({6}, 10, 5, 30, 60));
        b.d.ShearSteelRequired = false;
        b.m.SectionType = std::int16_t(type);
        const QString t = b.report();
        EXPECT_EQ(t.contains(QStringLiteral("Keine Querkraftbewehrung erforderlich ! (VRd,ct = ")), type != 1);
        EXPECT_EQ(t.contains(QStringLiteral("Keine Querkraftbewehrung erforderlich ! (max.erf.Mindestbewehrung = ")),
                  type == 1);
    }
}

// A plate's chosen meshes, two lines a span and a support: span 1 below
// Ø8/15 = 0,503 cm² / 0,15 m = 3,35 cm²/m, support 2 below Ø8/20 =
// 0,503 / 0,20 = 2,51 cm²/m, nothing chosen elsewhere.
TEST(ResultReport, ChosenPlateMeshes)
{
    Model m = beam({6}, 5, 2, 100, 20);
    m.SectionType = 2;
    m.ChooseReinforcement = -1;
    ReportedBeam b(std::move(m));
    b.m.ChosenSpanMeshFlags(1, 1, 2) = 1;
    b.m.ChosenSpanMeshSpacings(1, 1, 2) = 15;
    b.m.ChosenSupportMeshFlags(2, 2, 2) = 1;
    b.m.ChosenSupportMeshSpacings(2, 2, 2) = 20;
    ComputeChosenReinforcement(b.m);
    const QString t = b.report();
    for (const char* line : {"Feld\t\tgewählte Bewehrung, e in [cm]\n1 unten\t Ø8/15 = 3,35 cm²/m\n"
                             "1 oben\t\t --- = 0,00 cm²/m\n",
                             "Stütze\t\tgewählte Bewehrung, e in [cm]\n1 oben\t\t --- = 0,00 cm²/m\n"
                             "1 unten\t --- = 0,00 cm²/m\n2 oben\t\t --- = 0,00 cm²/m\n2 unten\t Ø8/20 = 2,51 cm²/m\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(line))) << line;
}

class ResultViewWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        form->activateWindow();
        form->Textbox3[0]->setValue(10);
        form->TransferInput();
    }
    Form233* open()
    {
        form->Toolbar1_ButtonClick(27);
        return openWindow<Form233>();
    }
};

// The window over the main window: the report, the picture straight in with
// the clipboard kept, the save with its extension and question, and back.
TEST_F(ResultViewWindowTest, PictureSaveAndBack)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("meins"));
    Form233* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(v->Rbox1->Text().contains(QStringLiteral("Bemessung nach DIN 1045-1:")));
    // No pointer of their own over the buttons: the ordinary arrow.
    for (QPushButton* b : {v->Command1, v->ComSave, v->Command2, v->ComEnde})
        EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor) << b->toolTip().toStdString();

    v->Command1->click();
    EXPECT_TRUE(v->Rbox1->Text().contains(QChar(0xFFFC)));
    EXPECT_FALSE(v->Rbox1->Locked());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("meins"));

    dialogs->answerFile(file(QStringLiteral("balken")));
    EXPECT_TRUE(v->ComSave_Click());
    const QByteArray rtf = readAll(file(QStringLiteral("balken")));
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.contains("\\b"));
    EXPECT_TRUE(rtf.contains("Tr\\'e4gerende") || rtf.contains("Tr\\u228"));

    // "Nein" brings the dialog back; it is then cancelled.
    common::test::replacesOnlyAfterYes(messages, *dialogs, file(QStringLiteral("alt.rtf")),
                                       [&] { return v->ComSave_Click(); });

    const QStringList before = QDir(file(QString())).entryList(QDir::Files);
    dialogs->cancelFile();
    EXPECT_FALSE(v->ComSave_Click());
    EXPECT_EQ(QDir(file(QString())).entryList(QDir::Files), before);

    v->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// The picture is the window's own drawing as it stands, zoomed; inserting it
// keeps the main window's zoom and leaves it showing the system drawing.
TEST_F(ResultViewWindowTest, ThePictureIsTheZoomedDrawingAndTheZoomStays)
{
    form->Toolbar1_ButtonClick(15);
    for (int i = 0; i < 2; ++i)
        emit form->Picture1->Click();
    const double width = form->Picture1->Width(), height = form->Picture1->Height();
    ASSERT_GT(width, form->Picture2->Width() * 1.3);
    const double scale = form->DrawingScale;
    const QSize surface = form->Picture1->Image().size();
    Form233* v = open();
    ASSERT_NE(v, nullptr);
    v->Command1->click();
    const QTextImageFormat picture = [&] {
        for (QTextBlock b = v->Rbox1->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    return it.fragment().charFormat().toImageFormat();
        return QTextImageFormat();
    }();
    EXPECT_EQ(picture.width(), surface.width());
    EXPECT_EQ(picture.height(), surface.height());
    EXPECT_EQ(form->Picture1->Width(), width);
    EXPECT_EQ(form->Picture1->Height(), height);
    EXPECT_EQ(form->ZoomStepCount, 2);
    EXPECT_DOUBLE_EQ(form->DrawingScale, scale);
    EXPECT_EQ(model.CurrentGraphic, 1);
    v->ComEnde->click();
    settle();
}

namespace {

// Where each field of a block starts, from the line's start; a run of tabs
// parts two fields.
std::vector<double> fieldStarts(const platform::RichTextBox& box, const QTextBlock& b)
{
    std::vector<double> starts;
    QTextCursor c(b);
    const double start = box.cursorRect(c).left();
    const QString t = b.text();
    for (int pos = 0; pos < t.size(); ++pos)
        if (t[pos] != QLatin1Char('\t') && (pos == 0 || t[pos - 1] == QLatin1Char('\t'))) {
            c.setPosition(b.position() + pos);
            starts.push_back(box.cursorRect(c).left() - start);
        }
    return starts;
}

QTextBlock blockStarting(const platform::RichTextBox& box, const QString& text)
{
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(text))
            return b;
    return {};
}

} // namespace

// The tables count their tabs for stops six characters apart in a monospaced
// face: every value stands under its heading and a row stays one line, on
// screen and in the saved RTF (30/70 beam: b0 30,00 under "b0 [cm]").
TEST_F(ResultViewWindowTest, ColumnsStandUnderTheirHeadings)
{
    Form233* v = open();
    ASSERT_NE(v, nullptr);
    platform::RichTextBox& box = *v->Rbox1;
    box.document()->setTextWidth(box.viewport()->width());
    const struct {
        const char* head;
        const char* row;
    } tables[] = {{"Feld\tFeldlänge [m]\tb0 [cm]", "1\t"},
                  {"Lager\tmin.Md [kNm]\tmax.Md [kNm]", "1\t"},
                  {"Lager\tmax.F [kN]", "1\t"},
                  {"Stütze\terf.As oben", "1\t"},
                  {"Feld\terf.As oben", "1\t"},
                  {"Stütze\tVed [kN]-links", "1\t"},
                  {"Stütze\tM,perm [kNm]", "1\t"},
                  {"Stütze\tFd [kN]", "1\t"}};
    for (const auto& t : tables) {
        const QTextBlock head = blockStarting(box, QString::fromUtf8(t.head));
        ASSERT_TRUE(head.isValid()) << t.head;
        const QTextBlock row = head.next();

        ASSERT_TRUE(row.text().startsWith(QString::fromUtf8(t.row))) << row.text().toStdString();
        const std::vector<double> heads = fieldStarts(box, head), values = fieldStarts(box, row);
        // Every value starts where a heading starts (a missing value leaves
        // its column empty).
        ASSERT_GE(values.size(), 2u) << row.text().toStdString();
        for (std::size_t k = 0; k < values.size(); ++k) {
            const bool underAHeading = std::any_of(heads.begin(), heads.end(),
                                                   [&](double h) { return std::abs(h - values[k]) < 0.5; });
            EXPECT_TRUE(underAHeading) << t.head << " field " << k << ": " << row.text().toStdString();
        }
        EXPECT_EQ(row.layout()->lineCount(), 1) << row.text().toStdString();
    }
    // The support forces stand on the same stops, their header on one line:
    // "Lager" 5 characters, the tab to 6; "min.Md [kNm]" 12 ends on the stop
    // at 18 and tabs on to 24; then 24 + 12 = 36 -> 42, 42 + 17 = 59 -> 60,
    // 60 + 17 = 77 -> 78, 78 + 18 = 96 -> 102.
    const QTextBlock forces = blockStarting(box, QStringLiteral("Lager\tmin.Md [kNm]"));
    ASSERT_TRUE(forces.isValid());
    const double character =
        QFontMetricsF(forces.begin().fragment().charFormat().font()).horizontalAdvance(QString(60, QLatin1Char('0'))) / 60;
    const std::vector<double> forceHeads = fieldStarts(box, forces);
    const double expected[] = {0, 6, 24, 42, 60, 78, 102};
    ASSERT_EQ(forceHeads.size(), std::size(expected));
    for (std::size_t k = 0; k < forceHeads.size(); ++k)
        EXPECT_NEAR(forceHeads[k] / character, expected[k], 0.5) << "heading " << k;
    EXPECT_EQ(forces.layout()->lineCount(), 1);

    EXPECT_TRUE(box.toRtf().contains("\\tx"));
    v->ComEnde->click();
    settle();
}

// A two-span beam's report on screen and as LibreOffice lays out its RTF:
// the x2 values of the zero points under "x2 [m]"; the support forces on
// the view's stops six characters apart like every other table, each value
// under its heading and no row wrapped.
TEST(ResultReport, ColumnsOnScreenAndInAWordProcessor)
{
    ReportedBeam b(beam({6, 6}, 10, 5, 30, 60));
    platform::FontSpec courier; // the view's base face
    courier.name = QStringLiteral("Courier New");
    courier.size = 9.75;
    courier.bold = true;
    b.box.setDesignFont(courier);
    b.report();
    if (const char* keep = std::getenv("RCBEAM_KEEP_RTF"))
        b.box.SaveFile(QString::fromLocal8Bit(keep));
    b.box.document()->setTextWidth(1000);

    const QTextBlock head = blockStarting(b.box, QStringLiteral("Feld\tx1 [m]"));
    ASSERT_TRUE(head.isValid());
    const std::vector<double> heads = fieldStarts(b.box, head);
    for (QTextBlock row = head.next(); row.isValid() && !row.text().isEmpty(); row = row.next()) {
        const std::vector<double> values = fieldStarts(b.box, row);
        ASSERT_EQ(values.size(), heads.size()) << row.text().toStdString();
        for (std::size_t k = 0; k < values.size(); ++k)
            EXPECT_NEAR(values[k], heads[k], 0.5) << row.text().toStdString();
    }

    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("balken.rtf"));
    ASSERT_TRUE(b.box.SaveFile(rtf));
    if (!platform::test::officeInstalled())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    QString failure;
    const auto lines = platform::test::officeLines(platform::test::officeWords(rtf, &failure));
    ASSERT_EQ(failure.toStdString(), "");
    // The first word of each heading; a unit the line cannot hold goes to a
    // line of its own, the rows are the lines that start with a number.
    const struct {
        QStringList headings;
        std::size_t rows;
    } tables[] = {{{QStringLiteral("Lager"), QStringLiteral("min.Md"), QStringLiteral("max.Md"),
                    QStringLiteral("min.Vd-links"), QStringLiteral("max.Vd-links"), QStringLiteral("min.Vd-rechts"),
                    QStringLiteral("max.Vd-rechts")},
                   3},
                  {{QStringLiteral("Feld"), QStringLiteral("x1"), QStringLiteral("x2")}, 2}};
    for (const auto& t : tables) {
        std::vector<double> heads;
        std::size_t k = 0;
        for (; k < lines.size() && heads.empty(); ++k) {
            std::vector<double> xs;
            for (const QString& h : t.headings)
                for (const auto& w : lines[k])
                    if (w.text == h) {
                        xs.push_back(w.x);
                        break;
                    }
            if (xs.size() == std::size_t(t.headings.size()))
                heads = xs;
        }
        ASSERT_FALSE(heads.empty()) << t.headings.join(QLatin1Char('|')).toStdString();
        std::size_t rows = 0;
        for (; k < lines.size() && rows < t.rows; ++k) {
            if (!lines[k].front().text.front().isDigit())
                continue;
            ++rows;
            ASSERT_EQ(lines[k].size(), heads.size()) << lines[k].front().text.toStdString();
            for (std::size_t f = 0; f < heads.size(); ++f)
                EXPECT_NEAR(lines[k][f].x, heads[f], 0.5) << t.headings[f].toStdString() << ": " << lines[k][f].text.toStdString();
        }
        EXPECT_EQ(rows, t.rows);
    }
}

// A 6 m span 30/20,5 cm with d2 = 20 cm: d = 20,5 - 20 = 0,5 cm over the
// supports stops the bending design. The blocks resting on the span steel carry the stop
// in place of their tables; in a table only partly formed such cells carry a
// mark with the message below, as do VRd,max and the struts beside the span,
// whose lever arm 0,5 - 2 · 3,5 cm is below zero. The internal forces, the
// shear forces, the minimum shear steel (0,70 ‰ · 30 cm · 100 cm/m =
// 2,10 cm²/m right of support 1, the absent cantilever's 0 left of it), the
// crack moments (10 · 6² / 8 = 45 kNm in the span) and the sides without a
// member are shown: max Md = 1,35 · 10 · 6² / 8 = 60,750 kNm.
TEST(ResultReport, AStoppedBendingDesignShowsItsMessageInPlaceOfTheSteel)
{
    const QString stop = QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    Model m = beam({6}, 10, 0, 30, 20.5);
    m.AxisDistanceD2 = 20;
    ReportedBeam b(std::move(m));
    ASSERT_EQ(b.d.DesignAborted, 1);
    ASSERT_FALSE(b.d.BendingDesignImpossible);
    const QString t = b.report();
    for (const QString& heading :
         {QStringLiteral("Biegebewehrung Stützen: \n"), QStringLiteral("Biegebewehrung Felder: \n"),
          QStringLiteral("ggfs. gewählte Bewehrung wird angesetzt)\n"),
          QStringLiteral("Ved,red [kN]-rechts\t\n1\t")})
        EXPECT_TRUE(t.contains(heading)) << heading.toStdString();
    for (const QString& block :
         {QStringLiteral("ggfs. gewählte Bewehrung wird angesetzt)\n") + stop,
          QStringLiteral("\n1\t\t**)\t\t\t**)\t\t\t\t0,00\t\t\t\t2,10\n"),
          QStringLiteral("\n1\t\t**)\t\t\t**)\t\t\t\t0,00\t\t\t**)\n"),
          QStringLiteral("\n1\t45,00\t\t\t**)\t\t\t**)\t\t**)\n")})
        EXPECT_TRUE(t.contains(block)) << block.toStdString();
    // Under the support, span, asq, VRd, strut, utilisation and span crack
    // tables; the support crack table, whose pinned ends read no steel, has
    // none.
    EXPECT_EQ(t.count(QStringLiteral("**) ") + stop), 7);
    for (const char* gone : {"Erforderliche Bewehrung", "Keine Querkraftbewehrung"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(gone))) << gone;
    // The support table stands with every value marked: the first support
    // already stops. The span table marks its maxima and shows the span's
    // minimum steel, formed in its bottom case on d = 20,5 - 5 = 15,5 cm:
    // 0,185 · 2,2 / 500 · 30 · 20,5² / 15,5 = 0,66 cm².
    EXPECT_EQ(t.count(QStringLiteral("erf.As oben")), 2);
    const qsizetype f = t.indexOf(QStringLiteral("Feld\terf.As oben"));
    ASSERT_GE(f, 0);
    EXPECT_EQ(t.mid(f).section(QLatin1Char('\n'), 1, 1).split(QLatin1Char('\t'), Qt::SkipEmptyParts),
              (QStringList{"1", "**)", "**)", "0,66"}));
    EXPECT_TRUE(t.mid(f).contains(QStringLiteral("\n**) ") + stop + QStringLiteral("\n\n") + stop));
    EXPECT_TRUE(t.contains(QStringLiteral("Theta [°]-links")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n1\t60,750\t\t")));

    // Two 6 m spans, the second 30/50 cm: only the first span's lever arm is
    // below zero. The second span's: d = min(50 - 5, 50 - 20) = 30 cm,
    // z = min(0,9 · 30, 30 - 2 · 3,5) = 23 cm. Two equal, equally loaded
    // spans take wL²/8 over the middle support whatever their stiffness, so
    // VEd <= 1,35 · 10 · 6 / 2 + 1,35 · 10 · 6 / 8 = 50,63 kN, below
    // VRd,c / (1 - 1,2 · tan 18,4°) = 44,95 / 0,601 = 74,8 kN with
    // VRd,c = 0,24 · 20^(1/3) · 0,30 · 0,23 = 44,95 kN: the strut takes the
    // flattest angle, 18,4° (cot 3,0), and
    // VRd,max = 0,75 · 0,85 · 20 / 1,5 · 0,30 · 0,23 / (3,006 + 0,333)
    // = 175,66 kN; VEd / VRd,max <= 0,29 <= 0,3 gives min(0,7 · 50, 30) cm.
    Model two = beam({6, 6}, 10, 0, 30, 20.5);
    two.SpanSections(2, 2) = two.SpanSections(2, 4) = 50;
    two.AxisDistanceD2 = 20;
    ReportedBeam mixed(std::move(two));
    ASSERT_EQ(mixed.d.DesignAborted, 1);
    const QString u = mixed.report();
    // The cells of support k's row under the header ending in `header`.
    auto row = [&](const QString& header, int k) {
        const qsizetype h = u.indexOf(header);
        const qsizetype at = u.indexOf(QStringLiteral("\n%1\t").arg(k), h);
        if (h < 0 || at < 0)
            return QStringList();
        return u.mid(at + 1, u.indexOf(QLatin1Char('\n'), at + 1) - at - 1)
            .split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    };
    const QString mark = QStringLiteral("**)");
    const QString vrd = QStringLiteral("VRd,max [kN]-re.\t\n"), theta = QStringLiteral("cot(Theta)-rechts\t\n"),
                  util = QStringLiteral("zul.e [cm]-re.\n");
    const struct {
        const QString& header;
        int support;
        QStringList cells; // Stütze, then the four sides' cells
    } rows[] = {
        {vrd, 2, {"2", mark, mark, mark, "175,66"}},
        {vrd, 3, {"3", mark, mark, "175,66", "0,00"}},
        {theta, 2, {"2", mark, "18,4", mark, "3,0"}},
        {theta, 3, {"3", "18,4", "0,0", "3,0", "0,0"}},
        {util, 2, {"2", mark, mark}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.header.toStdString() + " " + std::to_string(r.support));
        const QStringList cells = row(r.header, r.support);
        EXPECT_EQ(cells.mid(0, r.cells.size()), r.cells);
    }
    // Beside the second span the spacing takes the lowest utilisation's.
    EXPECT_EQ(row(util, 2).value(4), QStringLiteral("30,0"));
    EXPECT_EQ(row(util, 3).value(2), QStringLiteral("30,0"));
}

// After a stop a beam's supports before the failing one are designed and
// shown; from the failing support on every value carries the mark, with the
// message below the table. Support 1 of the cantilever beam:
// Md = 1,35 · 10 · 2² / 2 = 27 kNm on b 30, d 55 cm, C20/25, the steel at
// 25 ‰ on its rising branch (456 N/mm²):
// As = 0,027 / (0,985 · 0,55 · 456) = 1,09 cm² (the table's ks steps give
// 1,10); minimum steel with fctm 2,2 N/mm²:
// 0,185 · 2,2 / 500 · 30 · 60² / 55 = 1,60 cm². Behind the shallow span
// support 2's minimum steel rests on span 1's bottom depth of 0,5 cm; the
// hinged ends show none. Every member is designed before any support, so
// the minimum steel stands from the failing support on where its members
// have depth: in the third beam support 4 takes span 3's bottom case,
// 0,185 · 2,2 / 500 · 30 · 60² / 40 = 2,20 cm², above the cantilever's
// 0,66 cm² on its top depth of 15,5 cm. The span table shows the minimum
// steel and marks the span maxima. A plate keeps the message in place of
// the table.
TEST(ResultReport, AStoppedBeamDesignShowsTheSupportsBeforeTheStop)
{
    const QString stop = QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString mark = QStringLiteral("**)");
    const QString header = QStringLiteral("|Mbem| [kNm]\n");
    const struct {
        const char* name;
        Model model;
        // The support's non-empty cells; "#" a number. A support's min.As is
        // the larger of its members': beside a 30/5,5 member, whose shallow
        // minimum 0,185 · 2,2 / 500 · 30 · 5,5² / 0,5 = 1,48 cm² is marked,
        // it shows the deep member's 0,185 · 2,2 / 500 · 30 · 60² / 55 =
        // 1,60 cm² (top steel 5 cm down) or, 20 cm up, 60² / 40: 2,20 cm².
        std::vector<QStringList> rows;
        std::vector<QStringList> spans;
        qsizetype spanNotes; // the message under the span table: its footnote and the anchorage's
    } cases[] = {
        {"cantilever",
         stoppedBehindACantilever(),
         {{"1", "1,10", "0,00", "1,60", "27,00"}, {"2", mark, mark, "1,60", mark}, {"3", mark, mark, mark}},
         {{"1", mark, mark, "1,60"}, {"2", mark, mark, mark}},
         2},
        {"shallow span",
         stoppedBehindAShallowSpan(),
         {{"1", "#", "#", "#"}, {"2", "#", "#", mark, "#"}, {"3", mark, mark, "2,20", mark}, {"4", mark, mark, mark}},
         {{"1", mark, mark, mark}, {"2", mark, mark, "2,20"}, {"3", mark, mark, mark}},
         2},
        {"deep end",
         stoppedBeforeADeepEnd(),
         {{"1", "#", "#", "#"}, {"2", mark, mark, "2,20", mark}, {"3", mark, mark, "2,20", mark},
          {"4", mark, mark, "2,20", mark}},
         {{"1", mark, mark, "2,20"}, {"2", mark, mark, mark}, {"3", mark, mark, "2,20"}},
         2},
        // Span 1 between supports 1 and 2, both designed without bottom
        // steel: its bottom maximum is final. The flexible third span holds
        // support 3 at about its fixed-end moment 13,5 · 6² / 8 = 60,75 kNm,
        // so 4 M2 = -13,5 · 6² / 2 + 60,75 gives M2 = -45,56 kNm, span 1's
        // end shear 40,5 - 7,59 = 32,91 kN and its peak
        // 32,91² / (2 · 13,5) = 40,10 kNm; mu = 0,0401 / (0,30 · 0,55² ·
        // 11,33) = 0,039, zeta 0,976 at 25 per mille (456,5 N/mm²):
        // As = 0,0401 / (0,976 · 0,55 · 456,5) = 1,64 cm².
        {"two deep spans",
         stoppedBehindTwoDeepSpans(),
         {{"1", "#", "#", "#"}, {"2", "#", "#", "1,60", "#"}, {"3", mark, mark, "1,60", mark}},
         {{"1", mark, "1,64", "1,60"}, {"2", mark, mark, "1,60"}, {"3", mark, mark, mark}},
         2},
        // No anchorage line with both cantilevers, so only the footnote.
        {"both cantilevers",
         withRightCantilever(stoppedBehindACantilever()),
         {{"1", "1,10", "0,00", "1,60", "27,00"}, {"2", mark, mark, "1,60", mark}, {"3", mark, mark, "1,60", mark}},
         {{"1", mark, mark, "1,60"}, {"2", mark, mark, mark}},
         1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ReportedBeam b(k.model);
        ASSERT_EQ(b.d.DesignAborted, 1);
        const QString t = b.report();
        const qsizetype h = t.indexOf(QStringLiteral("|Mbem| [kNm]\n"));
        ASSERT_GE(h, 0);
        const QStringList lines = t.mid(h).split(QLatin1Char('\n'));
        for (std::size_t r = 0; r < k.rows.size(); ++r) {
            SCOPED_TRACE(r + 1);
            const QStringList cells = lines.value(qsizetype(r) + 1).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
            ASSERT_EQ(cells.size(), k.rows[r].size()) << lines.value(qsizetype(r) + 1).toStdString();
            for (qsizetype c = 0; c < cells.size(); ++c)
                if (k.rows[r][c] == QStringLiteral("#"))
                    EXPECT_TRUE(cells[c] != mark && cells[c].contains(QLatin1Char(','))) << cells[c].toStdString();
                else
                    EXPECT_EQ(cells[c], k.rows[r][c]);
        }
        EXPECT_TRUE(t.contains(QStringLiteral("*) Mindestmoment nach DIN 1045-1\n\n**) ") + stop))
            << t.mid(h, 400).toStdString();
        const qsizetype f = t.indexOf(QStringLiteral("Feld\terf.As oben"));
        ASSERT_GE(f, 0);
        const QStringList spanLines = t.mid(f).split(QLatin1Char('\n'));
        for (std::size_t r = 0; r < k.spans.size(); ++r) {
            SCOPED_TRACE("span " + std::to_string(r + 1));
            EXPECT_EQ(spanLines.value(qsizetype(r) + 1).split(QLatin1Char('\t'), Qt::SkipEmptyParts), k.spans[r]);
        }
        EXPECT_TRUE(t.mid(f).contains(QStringLiteral("\n**) ") + stop)) << t.mid(f, 400).toStdString();
        const qsizetype shear = t.indexOf(QStringLiteral("Querkraftbewehrung:"), f);
        ASSERT_GE(shear, 0);
        EXPECT_EQ(t.mid(f, shear - f).count(stop), k.spanNotes) << t.mid(f, shear - f).toStdString();
    }

    Model plate = stoppedBehindACantilever();
    plate.SectionType = 2;
    ReportedBeam b(plate);
    ASSERT_EQ(b.d.DesignAborted, 1);
    const QString t = b.report();
    EXPECT_TRUE(t.contains(QStringLiteral("Biegebewehrung Stützen: \n") + stop));
    EXPECT_FALSE(t.contains(QStringLiteral("erf.As oben")));
}

// The cantilever beam stopped over support 2: the crack check over support 1
// rests on its steel and the minimum steel 1,60 cm² beside it:
// sigma_s = 0,020 / (1,5984 · 10^-4 · 0,495) = 252,78 N/mm², ds* = zul.ds =
// 25 - 12,78 / 40 · 7 = 22,8 -> 23 mm (class F). The rows from the stop on
// and its spans, beside the failing support, carry the mark. In the three
// spans stopped over support 3, span 1's bottom maximum 1,64 cm² is final
// (both its supports designed without bottom steel), so its crack check
// stands: the quasi-permanent g 10 kN/m with M2 about -45,56 / 1,35 =
// -33,75 kNm gives the end shear 30 - 5,63 = 24,38 kN and the peak
// 24,38² / 20 = 29,71 kNm; sigma_s = 0,02971 / (1,64 · 10^-4 · 0,495) =
// 366 N/mm².
TEST(ResultReport, AStoppedBeamDesignChecksTheCracksOverTheSupportsBeforeTheStop)
{
    const QString mark = QStringLiteral("**)");
    const QString value = QStringLiteral("#"); // a number, not the mark
    const struct {
        const char* title;
        std::vector<QStringList> rows; // the cells after the moment
    } cantilever[] = {
        // Support 3, the hinged end, has no quasi-permanent moment: no
        // stress, read from no steel, shows 0.
        {"Nachweis Stützen: ", {{"252,78", "23", "23"}, {mark, mark, mark}, {"0,00", "0", "0"}}},
        {"Nachweis Felder: ", {{mark, mark, mark}, {mark, mark, mark}}},
    }, twoDeepSpans[] = {
        // Support 4, the hinged end, shows 0 as above.
        {"Nachweis Stützen: ", {{value, value, value}, {value, value, value}, {mark, mark, mark}, {"0,00", "0", "0"}}},
        {"Nachweis Felder: ", {{"366", value, value}, {mark, mark, mark}, {mark, mark, mark}}},
    };
    const struct {
        const char* name;
        Model model;
        int stoppedAt;
        const decltype(cantilever)& tables;
    } beams[] = {
        {"cantilever", stoppedBehindACantilever(), 2, cantilever},
        {"two deep spans", stoppedBehindTwoDeepSpans(), 3, twoDeepSpans},
    };
    for (const auto& beam : beams) {
        SCOPED_TRACE(beam.name);
        ReportedBeam b(beam.model);
        ASSERT_EQ(b.d.DesignAbortSupport, beam.stoppedAt);
        const QString t = b.report();
        for (const auto& k : beam.tables) {
            SCOPED_TRACE(k.title);
            const qsizetype h = t.indexOf(QString::fromUtf8(k.title));
            ASSERT_GE(h, 0);
            const QStringList lines = t.mid(h).split(QLatin1Char('\n'));
            for (std::size_t r = 0; r < k.rows.size(); ++r) {
                SCOPED_TRACE(r + 1);
                const QStringList cells = lines.value(qsizetype(r) + 2).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
                ASSERT_EQ(cells.size(), 5) << lines.value(qsizetype(r) + 2).toStdString();
                EXPECT_EQ(cells[0], QString::number(r + 1));
                for (qsizetype c = 0; c < 3; ++c) {
                    const QString& cell = cells[c + 2];
                    const QString& want = k.rows[r][c];
                    if (want == value)
                        EXPECT_NE(cell, mark);
                    else if (want == QStringLiteral("366"))
                        EXPECT_NEAR(QString(cell).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 366, 2)
                            << cell.toStdString();
                    else
                        EXPECT_EQ(cell, want);
                }
            }
        }
    }
}

// Four 6 m spans 30/60 cm, the last 30/3,5 cm with the top steel 3 cm down:
// the design stops over support 4 (d = 0,5 cm). Span 2 alone carries g
// 0,5 kN/m; with span 4 next to no stiffness the beam is three equal spans
// loaded in the middle one: M2 = M3 = -q l² / 20, the peak 3 q l² / 40 =
// 0,075 · 0,5 · 36 = 1,35 kNm. Supports 2 and 3 take no bottom steel, so
// span 2's bottom maximum 2,32 · 1,35 · 1,35 / 55 = 0,08 cm² is its first
// forming, uncut. With minimum steel it takes 0,185 · 2,2 / 500 · 30 · 60² /
// 55 = 1,60 cm², as a finished design would: sigma_s = 0,00135 / (1,5984 ·
// 10^-4 · 0,495) = 17,06 N/mm², unmarked. Without it the uncut 0,08 stands
// where the finished design would take 0 (read as 1 cm²): marked.
TEST(ResultReport, AStoppedBeamDesignChecksTheCrackInASpanOnItsMinimumSteel)
{
    const QString mark = QStringLiteral("**)");
    for (const bool minimum : {true, false}) {
        SCOPED_TRACE(minimum ? "with minimum steel" : "without minimum steel");
        Model m = beam({6, 6, 6, 6}, 0, 0, 30, 60);
        m.SpanSections(4, 2) = m.SpanSections(4, 4) = 3.5;
        m.AxisDistanceD2 = 3;
        m.MinimumReinforcement = minimum;
        addLoad(m, 2, 2, 0.5, 0, 0);
        computeSectionValues(m);
        ReportedBeam b(m);
        ASSERT_EQ(b.d.DesignAbortSupport, 4);
        ASSERT_GT(b.d.SpanSteelMaxima(2, 1, 2), 0);
        ASSERT_LT(b.d.SpanSteelMaxima(2, 1, 2), 0.1);
        const QString t = b.report();
        const qsizetype h = t.indexOf(QStringLiteral("Nachweis Felder: "));
        ASSERT_GE(h, 0);
        const QStringList cells = t.mid(h).split(QLatin1Char('\n')).value(3).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        ASSERT_EQ(cells.size(), 5);
        EXPECT_EQ(cells[0], QStringLiteral("2"));
        EXPECT_EQ(cells[1], QStringLiteral("1,35"));
        if (minimum)
            EXPECT_NEAR(QString(cells[2]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 17.06, 0.05)
                << cells[2].toStdString();
        else
            EXPECT_EQ(cells.mid(2), (QStringList{mark, mark, mark}));
    }
}

// Span 1 beside the flexible span lies between supports 1 and 2, designed
// before the stop over support 3 without steel in either layer, so both its
// maxima are final. Its top steel stays below 0,1 and prints as written,
// uncut: |M2| = 60,75 · 0,00826 = 0,50 kNm on d = 57 cm, kd = 57 /
// sqrt(0,50 / 0,30) = 44 takes the table's least ks 2,32: 2,32 · 0,50 / 57 =
// 0,02 cm²; its bottom takes R1 = 40,50 - 0,08 = 40,42 kN and the peak
// 40,42² / 27 = 60,51 kNm: mu = 0,0605 / (0,30 · 0,55² · 11,33) = 0,059,
// zeta 0,969 at 25 per mille (456 N/mm²): As = 0,0605 / (0,969 · 0,55 ·
// 456) = 2,49 cm²; its minimum 0,185 · 2,2 / 500 · 30 · 60² / 55 = 1,60 cm².
// Span 2 borders support 3 and keeps the marks.
TEST(ResultReport, AStoppedBeamDesignShowsBothSpanMaximaBesideSupportsWithoutSteel)
{
    const QString mark = QStringLiteral("**)");
    ReportedBeam b(stoppedBesideAFlexibleSpan());
    ASSERT_EQ(b.d.DesignAbortSupport, 3);
    const QString t = b.report();
    const qsizetype f = t.indexOf(QStringLiteral("Feld\terf.As oben"));
    ASSERT_GE(f, 0);
    const QStringList lines = t.mid(f).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(1).split(QLatin1Char('\t'), Qt::SkipEmptyParts), (QStringList{"1", "0,02", "2,49", "1,60"}));
    const QStringList span2 = lines.value(2).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    ASSERT_EQ(span2.size(), 4);
    EXPECT_EQ(span2.mid(1, 2), (QStringList{mark, mark}));
}

// The three spans stopped over support 3: span 1's bottom maximum 1,64 cm²
// is final, so the left anchorage line stands; the right one, beside span
// 3 from the stop on, carries the mark with the footnote below. Left end:
// VEd = 1,35 · 24,38 = 32,91 kN (span 1's end shear under g, M2 about
// -33,75 kNm), far below VRd,c, so the strut takes its flattest
// 18,4° (cot 3,01); al / d = 3,01 · 0,9 / 2 and
// As = 0,45 · 3,01 · 32,91 / 43,5 = 1,025 cm², above 1,64 / 4 = 0,41 cm².
// A single stopped span has no final line: the message stands in their place.
TEST(ResultReport, AStoppedBeamDesignShowsTheAnchorageBesideAFinalSpan)
{
    const QString stop = QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString left = QStringLiteral("Erforderliche Bewehrung für Verankerung am linken Endauflager = ");
    const QString right = QStringLiteral("Erforderliche Bewehrung für Verankerung am rechten Endauflager = ");
    {
        ReportedBeam b(stoppedBehindTwoDeepSpans());
        ASSERT_EQ(b.d.DesignAbortSupport, 3);
        const QString t = b.report();
        const qsizetype l = t.indexOf(left);
        ASSERT_GE(l, 0);
        const QString value = t.mid(l + left.size()).section(QLatin1Char('\n'), 0, 0);
        EXPECT_TRUE(value.endsWith(QStringLiteral(" cm²"))) << value.toStdString();
        EXPECT_NEAR(value.section(QLatin1Char(' '), 0, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 1.025, 0.01);
        EXPECT_TRUE(t.contains(right + QStringLiteral("**)\n\n**) ") + stop)) << t.mid(l, 300).toStdString();
    }
    Model m = beam({6}, 10, 0, 30, 20.5);
    m.AxisDistanceD2 = 20;
    ReportedBeam b(std::move(m));
    ASSERT_EQ(b.d.DesignAborted, 1);
    const QString t = b.report();
    EXPECT_FALSE(t.contains(left));
    EXPECT_FALSE(t.contains(right));
}

// The unloaded span 30/20,5 cm beside the cantilever with 10 kN at its tip
// runs through, but the span's minimum steel rests on its hinged end's
// bottom depth of 0,5 cm (0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 = 20,53 cm²
// against 0,66 cm² on its top depth of 15,5 cm): it carries the mark in the
// span table, at support 2, the larger beside the cantilever's
// 0,185 · 2,2 / 500 · 30 · 60² / 55 = 1,60 cm², and in support 2's crack
// check, which takes it above the steel for 27 kNm, with the footnote;
// support 2 keeps |Mbem| = 1,35 · 10 · 2 = 27,00 kNm. Support 1 is a hinge
// without cantilever and the span is in top tension throughout: no
// quasi-permanent moment, so no stress (0,00) and the limits 0 over the
// support and 28 mm in the span, unmarked. A 30/60 span on d = 40 cm in the
// bottom shows its minimum 0,185 · 2,2 / 500 · 30 · 60² / 40 = 2,20 cm²
// and no footnote. Beside a cantilever 30/5,9 cm, whose own minimum is the
// smaller (it forms in the top case on 5,9 - 3 = 2,9 cm), support
// 2 shows the 30/60 span's 60² / 55: 1,60 cm², and neither it nor its
// crack check, which takes the 1,60, is marked.
TEST(ResultReport, AMinimumSteelOnADepthBelow1cmIsMarkedWithoutAStop)
{
    const QString note = QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString mark = QStringLiteral("**)");
    Model deep = beam({6}, 10);
    deep.AxisDistanceD1 = 20;
    deep.AxisDistanceD2 = 5;
    const struct {
        const char* name;
        Model model;
        QStringList support2; // the cells after the two steel values; only the first where one more
        QString spanMinimum;
        bool marked; // the support and span tables
        QStringList crack[3]; // support 1, support 2, span 1: the three cells, or empty for unmarked values
    } cases[] = {
        {"shallow span",
         shallowSpanBesideACantilever(),
         {mark, QStringLiteral("27,00")},
         mark,
         true,
         {{"0,00", "0", "0"}, {mark, mark, mark}, {"0,00", "28", "28"}}},
        {"deep span", deep, {QStringLiteral("0,00")}, QStringLiteral("2,20"), false, {}},
        {"shallow cantilever",
         shallowCantileverBesideASpan(),
         {QStringLiteral("1,60"), QString()},
         QStringLiteral("1,60"),
         false,
         {{"0,00", "0", "0"}, {}, {}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ReportedBeam b(k.model);
        ASSERT_EQ(b.d.DesignAborted, 0);
        const QString t = b.report();
        const qsizetype h = t.indexOf(QStringLiteral("|Mbem| [kNm]\n"));
        ASSERT_GE(h, 0);
        const QStringList support2 = t.mid(h).split(QLatin1Char('\n')).value(2).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        ASSERT_GE(support2.size(), 3) << support2.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(support2.first(), QStringLiteral("2"));
        if (k.support2.size() == 2 && k.support2[1].isNull())
            EXPECT_EQ(support2.value(3), k.support2[0]);
        else
            EXPECT_EQ(support2.mid(3), k.support2);
        const qsizetype f = t.indexOf(QStringLiteral("Feld\terf.As oben"));
        ASSERT_GE(f, 0);
        EXPECT_EQ(t.mid(h, f - h).contains(note), k.marked);
        const QStringList span1 = t.mid(f).split(QLatin1Char('\n')).value(1).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        ASSERT_EQ(span1.size(), 4);
        EXPECT_NE(span1[1], mark);
        EXPECT_NE(span1[2], mark);
        EXPECT_EQ(span1[3], k.spanMinimum);
        bool crackMarked = false;
        int r = 0;
        for (const auto& [title, row] : {std::pair{"Nachweis Stützen: ", 1}, {"Nachweis Stützen: ", 2},
                                         {"Nachweis Felder: ", 1}}) {
            SCOPED_TRACE(std::string(title) + std::to_string(row));
            const QStringList& want = k.crack[r++];
            const qsizetype c = t.indexOf(QString::fromUtf8(title));
            ASSERT_GE(c, 0);
            const QStringList lines = t.mid(c).split(QLatin1Char('\n'));
            const QStringList cells = lines.value(row + 1).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
            ASSERT_EQ(cells.size(), 5) << lines.value(row + 1).toStdString();
            EXPECT_EQ(cells[0], QString::number(row));
            for (qsizetype i = 2; i < 5; ++i)
                if (want.isEmpty())
                    EXPECT_NE(cells[i], mark);
                else
                    EXPECT_EQ(cells[i], want[i - 2]);
            crackMarked = crackMarked || (!want.isEmpty() && want[0] == mark);
        }
        const qsizetype crack = t.indexOf(QStringLiteral("Nachweis Stützen: "));
        EXPECT_EQ(t.mid(crack).contains(note), crackMarked);
    }
}

// A 6 m span 30/60 cm, C20/25, with its top steel 54 cm down: no stop
// (d = 6 cm over the supports), but the shear lever arm
// z = min(0,9 · 6, 6 - 2 · 3,5) = -1 cm is not above zero beside the span,
// and VEd = 1,35 · 40 · (3 - 0,55) = 132,3 kN at d from the support exceeds
// any VRd,ct (at rho 2 %: 0,1 · 1,603 · 3,420 · 30 · 55 / 10 = 90,5 kN).
// asq, VRd,max, the struts and the utilisation carry the mark there with a
// note that the check was not possible, in place of "no links needed". An
// angle fixed at 40° does not rest on z: there theta shows 40,0 and
// cot 40° = 1,192 shows 1,2, without the note under their table. With the
// top steel 53 cm down z = min(0,9 · 7; 7 - 7) = 0: VRd,max = fcd · b · 0 =
// 0,00 kN is the capacity there and shows, without the note under its table;
// the concrete share 0,24 · fck^(1/3) · b · 0 is 0, so tan theta = 1 / 1,2:
// theta = 39,8° and cot 1,2 show, also without their note, while the
// utilisation VEd / 0 stays marked.
TEST(ResultReport, ALeverArmNotAboveZeroMarksTheShearDesign)
{
    const QString mark = QStringLiteral("**)");
    const struct {
        const char* name;
        bool fixed;
        double topAxis;
        QString theta, cot, capacity; // beside the span
        qsizetype notes;
    } cases[] = {{"angle from VRd,c", false, 54, mark, mark, mark, 4},
                 {"fixed angle", true, 54, QStringLiteral("40,0"), QStringLiteral("1,2"), mark, 3},
                 {"lever arm 0", false, 53, QStringLiteral("39,8"), QStringLiteral("1,2"), QStringLiteral("0,00"), 2}};
    for (const auto& f : cases) {
        SCOPED_TRACE(f.name);
        Model m = beam({6}, 40, 0, 30, 60);
        m.AxisDistanceD2 = f.topAxis;
        m.FixedStrutAngle = f.fixed;
        m.StrutAngle = 40;
        ReportedBeam b(std::move(m));
        ASSERT_EQ(b.d.DesignAborted, 0);
        const QString u = b.report();
        auto row = [&](const QString& header, int k) {
            const qsizetype h = u.indexOf(header);
            const qsizetype at = u.indexOf(QStringLiteral("\n%1\t").arg(k), h);
            if (h < 0 || at < 0)
                return QStringList();
            return u.mid(at + 1, u.indexOf(QLatin1Char('\n'), at + 1) - at - 1)
                .split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        };
        const QString asq = QStringLiteral("min.asq-rechts [cm²/m]"), vrd = QStringLiteral("VRd,max [kN]-re."),
                      theta = QStringLiteral("cot(Theta)-rechts"), util = QStringLiteral("zul.e [cm]-re.");
        const struct {
            const QString& header;
            int support;
            QStringList cells; // Stütze, then the cells from the left
        } rows[] = {
            // min.asq 0,70 ‰ · 30 cm · 100 cm/m beside the span
            {asq, 1, {"1", "0,00", mark, "0,00", "2,10"}},
            {asq, 2, {"2", mark, "0,00", "2,10", "0,00"}},
            {theta, 1, {"1", "0,0", f.theta, "0,0", f.cot}},
            {theta, 2, {"2", f.theta, "0,0", f.cot, "0,0"}},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.header.toStdString() + " " + std::to_string(r.support));
            EXPECT_EQ(row(r.header, r.support), r.cells);
        }
        // The sides beside the span; the cells after the Stütze column.
        EXPECT_EQ(row(vrd, 1).mid(3), QStringList({"0,00", f.capacity}));
        EXPECT_EQ(row(vrd, 2).mid(3), QStringList({f.capacity, "0,00"}));
        EXPECT_EQ(row(util, 1).mid(3), QStringList({mark, mark}));
        EXPECT_EQ(row(util, 2).mid(1, 2), QStringList({mark, mark}));
        // Under the asq, VRd (where VRd,max is marked) and utilisation
        // tables, and the strut table where its angle rests on z.
        EXPECT_EQ(u.count(QStringLiteral("**) Nachweis nicht möglich")), f.notes);
        EXPECT_FALSE(u.contains(QStringLiteral("Keine Querkraftbewehrung")));
        EXPECT_FALSE(u.contains(QStringLiteral("Bemessung kann nicht")));
    }
}

// The clamped span 30/20,5 cm under g = -2 and q = 5 kN/m: support 1 takes
// 1,0 · 6 - 1,5 · 15 = -16,5 kNm in pass 1 and 1,35 · 6 = +8,1 kNm in
// pass 2. With the top steel 5 cm down pass 1 forms |Mbem| = 16,50 on
// 15,5 cm before pass 2 stops on the bottom depth 0,5 cm: it stands, the
// steel keeps the mark. With the top steel 20 cm down pass 1 stops and
// |Mbem| carries the mark; support 2 is never reached.
TEST(ResultReport, AStopInPass2ShowsTheSupportMomentOfPass1)
{
    const QString mark = QStringLiteral("**)");
    const struct {
        double bottomAxis, topAxis;
        QString moment1;
    } cases[] = {{20, 5, QStringLiteral("16,50")}, {5, 20, mark}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.bottomAxis);
        ReportedBeam b(clampedSpanUnderUpliftAndLoad(k.bottomAxis, k.topAxis));
        ASSERT_EQ(b.d.DesignAborted, 1);
        ASSERT_EQ(b.d.DesignAbortSupport, 1);
        const QString t = b.report();
        const qsizetype h = t.indexOf(QStringLiteral("|Mbem| [kNm]\n"));
        ASSERT_GE(h, 0);
        const QStringList lines = t.mid(h).split(QLatin1Char('\n'));
        const QStringList s1 = lines.value(1).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        const QStringList s2 = lines.value(2).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        ASSERT_EQ(s1.size(), 5) << lines.value(1).toStdString();
        ASSERT_EQ(s2.size(), 5) << lines.value(2).toStdString();
        EXPECT_EQ(s1.mid(1, 2), QStringList({mark, mark}));
        EXPECT_EQ(s1[4], k.moment1);
        EXPECT_EQ(s2.mid(1, 2), QStringList({mark, mark}));
        EXPECT_EQ(s2[4], mark);
    }
}

// The clamped span 30/20,5 cm under the slight uplift needs no links
// (VEd at most 0,02 kN). A point is then taken as decided on a VRd,ct of no
// meaning, with the links a sound VRd,ct could need there: below the
// 0,1 cm²/m that the line cuts to 0 a sound design needs none either, and
// the sentence with the minimum links 0,70 ‰ · 30 · 100 = 2,10 cm²/m
// stands; from 0,1 on, or without a lever arm (top steel 20 cm down:
// z < 0), it does not. Where the point is support 1's right side its asq
// cell, shown as "0.00" before the cut, is marked where the bound shows
// above it (0,08 over 0,00), with the note under the asq table either way;
// a bound 0,004 shows as 0,00 and a value shown at the bound is a result.
// That side takes support 2's left value within 0,05 in a sound design
// too: a bound 0,06 beside 0,03 shows 0,03, 0,09 stays apart.
TEST(ResultReport, NoLinksSentenceStandsWhereNoFlaggedPointCouldNeedLinks)
{
    const QString mark = QStringLiteral("**)");
    const QString note = QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString beam = QStringLiteral("Keine Querkraftbewehrung erforderlich ! (max.erf.Mindestbewehrung = 2,10 cm²/m)");
    const struct {
        const char* name;
        double topAxis;
        int point; // < 0: none flagged
        double bound;
        double shown; // asq at support 1, right
        double last; // asq at support 2, left, which support 1's right takes within 0,05
        bool sentence;
        QString asq; // support 1, right
    } cases[] = {
        {"nothing flagged", 5, -1, 0, 0, 0, true, QStringLiteral("0,00")},
        {"midspan could need 0,08", 5, 250, 0.08, 0, 0, true, QStringLiteral("0,00")},
        {"midspan could need 0,1", 5, 250, 0.1, 0, 0, false, QStringLiteral("0,00")},
        {"midspan could need 2,0", 5, 250, 2.0, 0, 0, false, QStringLiteral("0,00")},
        {"midspan without a lever arm", 20, 250, 0, 0, 0, false, QStringLiteral("0,00")},
        {"support could need 0,08", 5, 0, 0.08, 0, 0, true, mark},
        {"support could need 2,0", 5, 0, 2.0, 0, 0, false, mark},
        {"support could need 0,004", 5, 0, 0.004, 0, 0, true, QStringLiteral("0,00")},
        {"support shows 0,08 at its bound", 5, 0, 0.08, 0.08, 0, true, QStringLiteral("0,08")},
        {"support without a lever arm", 20, 0, 0, 0, 0, false, mark},
        {"support could need 0,06, takes support 2's 0,03", 5, 0, 0.06, 0.03, 0.03, true, QStringLiteral("0,03")},
        {"support could need 0,09, apart from support 2's 0,03", 5, 0, 0.09, 0.03, 0.03, true, mark},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ReportedBeam b(clampedSpanUnderUplift(k.topAxis), true);
        ASSERT_EQ(b.d.DesignAborted, 0);
        ASSERT_FALSE(b.d.ShearSteelRequired);
        if (k.point >= 0) {
            b.d.ShearCapacityCtShallowLine(1, k.point) = 1;
            b.d.ShearSteelShallowBoundLine(1, k.point) = k.bound;
        }
        b.d.SupportShearSteel(1, 2) = k.shown;
        b.d.SupportShearSteel(2, 1) = k.last;
        const QString u = b.report();
        EXPECT_EQ(u.contains(beam), k.sentence);
        EXPECT_EQ(u.contains(QStringLiteral("Keine Querkraftbewehrung")), k.sentence);
        const qsizetype h = u.indexOf(QStringLiteral("min.asq-rechts [cm²/m]"));
        const qsizetype next = u.indexOf(QStringLiteral("Ved [kN]-links"), h);
        ASSERT_GE(h, 0);
        ASSERT_GT(next, h);
        const qsizetype at = u.indexOf(QStringLiteral("\n1\t"), h);
        const QStringList row = u.mid(at + 1, u.indexOf(QLatin1Char('\n'), at + 1) - at - 1)
                                    .split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        ASSERT_GE(row.size(), 3);
        EXPECT_EQ(row[2], k.asq);
        EXPECT_EQ(u.mid(h, next - h).contains(note), k.asq == mark);
    }
}

// The 6 m span 30/20,5 cm clamped at both ends under g = -0,005 kN/m (VEd
// at most 1,35 · 0,005 · 3 = 0,02 kN). With the top steel 20 cm down the
// span's minimum 0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 = 20,53 cm² is the
// As,l of VRd,ct at both ends (31,81 kN on the shear depth 15,5 cm, of no
// meaning), but any sound VRd,ct is at least VRd,ct,min = 0,0525 / 1,5 ·
// sqrt(2³ · 20) · 30 · 15,5 / 10 = 20,59 kN, above VEd: asq 0,00 and the
// sentence with the minimum links 0,70 ‰ · 30 cm · 100 cm/m = 2,10 cm²/m
// stand, as with the top steel 5 cm down. Under a point uplift of 18 kN
// beside support 1 VEd there is 24,32 kN, between 20,59 and 31,81 kN: asq
// at support 1's right is marked with the note and "no links needed" is no
// result. As a plate 110/20,5 cm the sentence quotes VRd,ct: on the minimum
// of no meaning 116,62 kN, marked with the note, where the sound case gives
// VRd,ct,min = 0,0525 / 1,5 · sqrt(2³ · 20) · 110 · 15,5 / 10 = 75,484 kN;
// under 60 kN beside support 1 VEd = 1,35 · 0,99991 · 60 + 0,02 = 81,01 kN
// lies between 75,48 + 0,5 and 116,62 + 0,5: asq marked, no sentence.
TEST(ResultReport, NoLinksDecidedOnAMinimumSteelOfNoMeaningAreMarked)
{
    const QString mark = QStringLiteral("**)");
    const QString note = QStringLiteral("**) Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const QString beam = QStringLiteral("Keine Querkraftbewehrung erforderlich ! (max.erf.Mindestbewehrung = 2,10 cm²/m)");
    const QString plate = QStringLiteral("Keine Querkraftbewehrung erforderlich ! (VRd,ct = 75,484 kN/m > Ved = ");
    const QString shallowPlate = QStringLiteral("Keine Querkraftbewehrung erforderlich ! (VRd,ct = **) kN/m > Ved = ");
    auto asPlate = [](Model m) {
        m.SectionType = 2;
        m.SpanSections(1, 1) = m.SpanSections(1, 3) = 110;
        return m;
    };
    const QStringList zeros1{"1", "0,00", "0,00"}, zeros2{"2", "0,00", "0,00"}, marked1{"1", "0,00", mark};
    const struct {
        const char* name;
        Model model;
        QStringList support1, support2; // Stütze, asq left and right
        QString sentence;               // empty: none
        bool sentenceNote;              // the note right under the sentence
    } cases[] = {
        {"top depth 0,5", clampedSpanUnderUplift(20), zeros1, zeros2, beam, false},
        {"top depth 15,5", clampedSpanUnderUplift(5), zeros1, zeros2, beam, false},
        {"VEd between", clampedSpanUnderAnUpliftBesideSupport1(18), marked1, zeros2, QString(), false},
        {"plate, top depth 0,5", asPlate(clampedSpanUnderUplift(20)), zeros1, zeros2, shallowPlate, true},
        {"plate, top depth 15,5", asPlate(clampedSpanUnderUplift(5)), zeros1, zeros2, plate, false},
        {"plate, VEd between", asPlate(clampedSpanUnderAnUpliftBesideSupport1(60)), marked1, zeros2, QString(), false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ReportedBeam b(k.model, true);
        ASSERT_EQ(b.d.DesignAborted, 0);
        ASSERT_FALSE(b.d.ShearSteelRequired);
        const QString u = b.report();
        const qsizetype h = u.indexOf(QStringLiteral("min.asq-rechts [cm²/m]"));
        ASSERT_GE(h, 0);
        auto row = [&](int support) {
            const qsizetype at = u.indexOf(QStringLiteral("\n%1\t").arg(support), h);
            return u.mid(at + 1, u.indexOf(QLatin1Char('\n'), at + 1) - at - 1)
                .split(QLatin1Char('\t'), Qt::SkipEmptyParts)
                .mid(0, 3);
        };
        EXPECT_EQ(row(1), k.support1);
        EXPECT_EQ(row(2), k.support2);
        EXPECT_EQ(u.contains(QStringLiteral("Keine Querkraftbewehrung")), !k.sentence.isEmpty());
        if (!k.sentence.isEmpty()) {
            const qsizetype at = u.indexOf(k.sentence);
            ASSERT_GE(at, 0);
            const qsizetype end = u.indexOf(QLatin1Char('\n'), at);
            EXPECT_EQ(u.mid(end, note.size() + 8).contains(note), k.sentenceNote);
        }
        // Under the asq table, and VRd,ct's own under the next.
        const qsizetype next = u.indexOf(QStringLiteral("VRd,ct [kN]-links"), h);
        ASSERT_GT(next, h);
        EXPECT_EQ(u.mid(h, next - h).contains(note), k.support1 == marked1);
    }
}

// A 6 m span 30/60 cm under 60 kN/m of its own with an unloaded 2 m
// cantilever 30/10 cm on the left (lever arm min(0,9 · 5, 5 - 2 · 3,5)
// = -2 cm): beside the cantilever VEd is 0, the strut angle takes its lower
// bound 18,4° (cot 3,006) without resting on z and is shown; VRd,max stays
// marked, with the note under its table alone.
TEST(ResultReport, AStrutWithoutShearBesideASectionWithoutLeverArmTakesItsLowerBound)
{
    Model m = beam({6}, 0, 0, 30, 60);
    addLoad(m, 1, 2, 60, 0, 0, 6);
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 2;
    m.CantileverSections.redim(Bounds{1, 8});
    for (int k = 1; k <= 8; ++k)
        m.CantileverSections(k) = k % 2 ? 30 : 10;
    computeSectionValues(m);
    ReportedBeam b(std::move(m));
    ASSERT_EQ(b.d.DesignAborted, 0);
    const QString t = b.report();
    auto row = [&](const QString& header) {
        const qsizetype h = t.indexOf(header);
        const qsizetype at = t.indexOf(QStringLiteral("\n1\t"), h);
        if (h < 0 || at < 0)
            return QStringList();
        return t.mid(at + 1, t.indexOf(QLatin1Char('\n'), at + 1) - at - 1).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    };
    const QStringList struts = row(QStringLiteral("cot(Theta)-rechts"));
    ASSERT_EQ(struts.size(), 5) << struts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(struts[1], QStringLiteral("18,4"));
    EXPECT_EQ(struts[3], QStringLiteral("3,0"));
    EXPECT_EQ(row(QStringLiteral("VRd,max [kN]-re.")).value(3), QStringLiteral("**)"));
    // 0 / VRd,max, and with it min(0,7 · 10; 30) = 7 cm.
    EXPECT_EQ(row(QStringLiteral("zul.e [cm]-re.")).mid(0, 3), QStringList({"1", "0,000", "7,0"}));
    const QString note = QStringLiteral("**) Nachweis nicht möglich");
    EXPECT_EQ(t.count(note), 1);
    EXPECT_LT(t.indexOf(note), t.indexOf(QStringLiteral("Theta [°]-links")));
}
