// The paged calculation on the recording printer: page frame and counter,
// first page, loads and stability checks. Positions are worked out by hand
// from the advances of the layout (mm).
#include "programs/padfooting/design/pad_state.h"
#include "programs/padfooting/graphics/footing_drawing.h"
#include "programs/padfooting/print/printout.h"
#include "programs/padfooting/analysis/rules.h"
#include "programs/padfooting/tests/undesignable_footing.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/recording_canvas.h"

#include <tuple>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace padfooting::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

// A complete set of calculation data with a recording page and the print state built on both. The
// order of the members matters: the print state is initialised from the page and the data, so they
// have to be declared before it. Tests change the data after construction and the print functions
// see the change.
struct Sheet {
    PadState st;
    RecordingCanvas page = RecordingCanvas::printerPage();
    PrintState p{page, st.model, st.analysis, st.design, st.results, st.suite, st.remarks, files()};

    // One settings object shared by all sheets, created at the first call and kept until the
    // program ends.
    static common::SettingsFiles& files()
    {
        static common::SettingsFiles f(common::SettingsForm::Short);
        return f;
    }

    Sheet()
    {
        st.suite.project.ProjectName = Cell(QStringLiteral("Halle Nord"));
        st.suite.project.PositionNumber = Cell(QStringLiteral("12"));
        st.suite.project.PositionText = QStringLiteral("Einzelfundament");
        st.suite.header.HeaderTemplateIndex = 2;
        st.suite.header.PrintProgramName = true;
        st.suite.header.HeaderLine1 = Cell(QStringLiteral("Ingenieurbüro"));
        st.suite.header.HeaderLine2 = Cell(QStringLiteral("Hauptstraße 1"));
        st.suite.header.PrintFooter = Cell(true);
        // Pictures and remarks move the blocks below them, so they start switched off and the
        // positions in the tests count from the bare layout; a test that needs them turns them on.
        p.PrintSystemPicture = p.PrintCheckGraphic = p.PrintRemarkTexts = false;
    }

    // Gives the first text in print order that begins with the head; page 0 searches all pages. As
    // a bare prefix, "LFK3" would also match "LFK37", which is why such heads are given with their
    // " = ". The pointer leads into the recording, so take it after the printing is done.
    const RecordedPrimitive* find(const QString& head, int page = 0) const
    {
        for (const RecordedPrimitive& r : this->page.primitives())
            if (r.kind == Kind::Text && r.text.startsWith(head) && (page == 0 || r.page == page))
                return &r;
        return nullptr;
    }
    // A text that was not printed fails the test here and gives (-1, -1) instead of a null access,
    // so the remaining checks still run.
    QPointF at(const QString& head, int page = 0) const
    {
        const RecordedPrimitive* r = find(head, page);
        EXPECT_NE(r, nullptr) << head.toStdString();
        return r ? r->p1 : QPointF(-1, -1);
    }
    // Compares the whole text, unlike find(), so the number "5" does not count "5,00".
    int count(const QString& text) const
    {
        int n = 0;
        for (const RecordedPrimitive& r : page.primitives())
            n += r.kind == Kind::Text && r.text == text;
        return n;
    }
    // Gives false for a text that was not printed too, but the expectation has failed by then; an
    // EXPECT_FALSE on the result therefore still proves that the text is there.
    bool bold(const QString& head) const
    {
        const RecordedPrimitive* r = find(head);
        EXPECT_NE(r, nullptr) << head.toStdString();
        return r && r->font.bold;
    }
    // Corners come from sums of advances in floating point, hence the small tolerance instead of
    // an exact comparison.
    bool hasBox(QPointF a, QPointF b) const
    {
        for (const RecordedPrimitive& r : page.primitives())
            if (r.kind == Kind::Box && std::abs(r.p1.x() - a.x()) < 1e-9 && std::abs(r.p1.y() - a.y()) < 1e-9 &&
                std::abs(r.p2.x() - b.x()) < 1e-9 && std::abs(r.p2.y() - b.y()) < 1e-9)
                return true;
        return false;
    }
};

QString pageCounter()
{
    QFile f(platform::test::testProgramFolder() + QStringLiteral("DSeite.dat"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<none>");
    return QString::fromLatin1(f.readAll()).trimmed();
}

// --- page frame and counter ---------------------------------------------------------

TEST(PadPrintFrame, TemplateTwoWithoutLogo)
{
    Sheet r;
    PrintPageFrame(r.p);
    PrintPageFooter(r.p);
    // The header box runs from 5 to 23 mm and its three lines stand at 6, 12 and 17; the footer
    // box takes 274 to 280 with its texts 1 mm below the upper edge.
    EXPECT_TRUE(r.hasBox({20, 5}, {195, 23}));
    EXPECT_EQ(r.at(QStringLiteral("Padora 5.0 - DIN 1045-1 (2011)")), QPointF(24, 6));
    EXPECT_EQ(r.at(QStringLiteral("Ingenieurbüro")), QPointF(24, 12));
    EXPECT_EQ(r.at(QStringLiteral("Hauptstraße 1")), QPointF(24, 17));
    EXPECT_TRUE(r.hasBox({20, 274}, {195, 280}));
    EXPECT_EQ(r.at(QStringLiteral("Projekt :  Halle Nord")), QPointF(25, 275));
    EXPECT_EQ(r.at(QStringLiteral("Position :  12")), QPointF(155, 275));
}

// The footer sets 8 pt bold and keeps the face the page left.
TEST(PadPrintFrame, FooterKeepsTheFaceAndUnderlineOfThePage)
{
    Sheet r;
    PrintPageFrame(r.p);
    // Set between frame and footer, as a table on the page would leave the font. Size 10 must
    // become 8 and bold must come on, while face and underline stay.
    r.page.setFontName(QStringLiteral("Courier New"));
    r.page.setFontSize(10);
    r.page.setFontUnderline(true);
    PrintPageFooter(r.p);
    const auto* t = r.find(QStringLiteral("Projekt :  Halle Nord"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->font.name, QStringLiteral("Courier New"));
    EXPECT_TRUE(t->font.underline);
    EXPECT_TRUE(t->font.bold);
    EXPECT_EQ(t->font.size, 8);
}

// One way of numbering: the first sub-number (0 for none), "Blatt" in place of "Seite", the marks
// expected on pages 1 to 3 and the counter file afterwards.
struct MarkCase {
    const char* name;
    int sub;
    bool sheet;
    const char* marks[3];
    const char* counter;
};

// Runs the same three pages once for each MarkCase listed below.
class PadPageMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(PadPageMarks, ThreePagesFromTwelve)
{
    const MarkCase& c = GetParam();
    Sheet r;
    r.st.suite.print.PrintPageNumbers = -1;
    r.st.suite.print.FirstPageNumber = 12;
    r.st.suite.print.PageNumberIndex = QStringLiteral("a");
    r.st.suite.header.PageSubNumberStart = std::int16_t(c.sub);
    r.st.suite.header.PrintSheetInsteadOfPage = c.sheet;
    // The frame opens page 1, each breakPage() goes on to a page with its own mark, and the footer
    // closes the last page, as no break follows it.
    PrintPageFrame(r.p);
    breakPage(r.p);
    breakPage(r.p);
    PrintPageFooter(r.p);
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(r.at(QString::fromUtf8(c.marks[page - 1]), page), QPointF(170, 6));
    // Plain numbering stores the last page, 12 + 2 = 14. With sub-numbers the main number stays 12
    // on all three pages and no counter is written, so this case relies on no counter file being
    // left in the folder.
    EXPECT_EQ(pageCounter(), QString::fromUtf8(c.counter));
}

// The last argument names the cases after their first field, so a failure reads as "plain",
// "subNumber" or "sheet" instead of an index.
INSTANTIATE_TEST_SUITE_P(Cases, PadPageMarks,
                         ::testing::Values(MarkCase{"plain", 0, false, {"Seite 12a", "Seite 13a", "Seite 14a"}, "14"},
                                           MarkCase{"subNumber", 1, false, {"Seite 12.1a", "Seite 12.2a", "Seite 12.3a"}, "<none>"},
                                           MarkCase{"sheet", 0, true, {"Blatt 12a", "Blatt 13a", "Blatt 14a"}, "14"}),
                         [](const ::testing::TestParamInfo<MarkCase>& i) { return std::string(i.param.name); });

TEST(PadPrintFrame, BlockStartBreaksAtItsLimit)
{
    Sheet r;
    PrintPageFrame(r.p);
    // 219 lies above the limit of 220, so the block starts where the page stands. 230 lies beyond
    // it, so the block moves to the next page and starts at 30, the first position under the
    // frame.
    r.p.PageY = 219;
    blockStart(r.p, 220, false, false, 10);
    EXPECT_EQ(r.page.Page(), 1);
    EXPECT_EQ(r.p.BlockY, 219);
    r.p.PageY = 230;
    blockStart(r.p, 220, false, false, 10);
    EXPECT_EQ(r.page.Page(), 2);
    EXPECT_EQ(r.p.BlockY, 30);
    EXPECT_EQ(r.p.PageY, 30);
}

// --- first page -----------------------------------------------------------------------

TEST(PadPrintFirstPage, SystemValuesBelowTheTitle)
{
    for (bool remarksOn : {false, true}) {
        // A new sheet for each round: the recording keeps growing, and at() would otherwise find
        // the texts of the round before.
        Sheet r;
        r.p.PrintRemarkTexts = remarksOn;
        PrintSystemValues(r.p);
        const double shift = remarksOn ? 3 : 0; // 4 * 0 lines + 3
        EXPECT_EQ(r.at(QStringLiteral("Position: 12  Einzelfundament")), QPointF(20, 28));
        EXPECT_EQ(r.at(QStringLiteral("Padora nach DIN 1045-1 und DIN 1054")), QPointF(20, 34));
        EXPECT_EQ(r.at(QStringLiteral("Systemwerte :")), QPointF(20, 45 + shift));
        EXPECT_EQ(r.at(QStringLiteral("bx = ")), QPointF(20, 52 + shift));
        EXPECT_EQ(r.at(QStringLiteral("200,0 cm (Fundamentbreite x - Richtung)")), QPointF(30, 52 + shift));
        // by 57, ax 62, ay 67, bsx 72, bsy 77, tf 82, zul. Sigma 88, Phi 93
        EXPECT_EQ(r.at(QStringLiteral("tf = ")).y(), 82 + shift);
        EXPECT_EQ(r.at(QStringLiteral("250,00 kN/m² (zul. Bodenpressung)")), QPointF(42, 88 + shift));
        EXPECT_EQ(r.at(QStringLiteral("Bewehrungsabstände:")), QPointF(125, 45 + shift));
        // The last row stands at 93; 5 mm for that row and 3 mm of space give 101 as the start of
        // the next block, or 104 with remarks switched on.
        EXPECT_EQ(r.p.BlockY, 93 + 5 + 3 + shift);
    }
}

TEST(PadPrintFirstPage, PicturesAndRemarks)
{
    Sheet r;
    r.p.PrintSystemPicture = r.p.PrintCheckGraphic = r.p.PrintRemarkTexts = true;
    r.st.remarks.PreliminaryRemarkLines(3) = QStringLiteral("Vorbemerkung drei");
    r.st.model.SocketKind = 2;
    PrintSystemValues(r.p);
    std::vector<QPointF> pictures;
    for (const RecordedPrimitive& p : r.page.primitives())
        if (p.kind == Kind::Picture)
            pictures.push_back(p.p1);
    // The first two pictures are read by index next, so the test has to stop here if there are
    // fewer.
    ASSERT_GE(pictures.size(), 2u);
    // The sketch starts 20 mm left of the sheet edge, the check graphic at x 100; they are
    // recorded in this order.
    EXPECT_EQ(pictures[0], QPointF(-20, 55));
    EXPECT_EQ(pictures[1], QPointF(100, 40));
    // 45 + 85 = 130; the third remark line at 130 + 8; then 130 + 4 + 3.
    EXPECT_EQ(r.at(QStringLiteral("Vorbemerkung drei")), QPointF(20, 138));
    EXPECT_EQ(r.find(QStringLiteral("Vorbemerkung drei"))->font.name, QStringLiteral("Courier New"));
    EXPECT_EQ(r.at(QStringLiteral("Systemwerte :")).y(), 137);
    // tf at 137 + 7 + 30 = 174, the socket note 6 below.
    EXPECT_EQ(r.at(QStringLiteral("Köcherabmessungen s. bei Köcherbemessung!")).y(), 180);
}

// The drawn part of a picture on the page, in mm: from its first to its last
// column that is not white.
std::pair<double, double> drawnExtentX(const RecordedPrimitive& p, const QImage& image)
{
    // Start values for the search: a wholly white image would keep them and give a first column
    // behind the last. Each column is left at its first pixel that is not white.
    int first = image.width(), last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != Qt::white) {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
    // The recorded rectangle gives the scale: a picture 146 mm wide made of 1460 columns would
    // have 0.1 mm each.
    const double mmPerPixel = (p.p2.x() - p.p1.x()) / image.width();
    // One column is added at the end, because the right edge of the last drawn pixel counts, not
    // its left one.
    return {p.p1.x() + first * mmPerPixel, p.p1.x() + (last + 1) * mmPerPixel};
}

// The sketch stands 20 mm left of the sheet, 146 mm wide, with the check
// graphic over it from x 100: all it draws (dimensions, axes, "Alle Maße in
// cm!") lies on the sheet clear of an unprintable edge and left of the check
// graphic, which covers its whole rectangle, white margin included.
TEST(PadPrintFirstPage, SketchOnTheSheetAndClearOfTheCheckGraphic)
{
    // The socket kind changes what is drawn and how far it reaches, so the limits are checked for
    // both kinds.
    for (int kind : {1, 2}) {
        Sheet r;
        r.p.PrintSystemPicture = r.p.PrintCheckGraphic = true;
        r.st.model.SocketKind = kind;
        PrintSystemValues(r.p);
        std::vector<const RecordedPrimitive*> pictures;
        for (const RecordedPrimitive& p : r.page.primitives())
            if (p.kind == Kind::Picture)
                pictures.push_back(&p);
        ASSERT_GE(pictures.size(), 2u);
        // The recording gives the place on the page; the pixels come from drawing the same model
        // again with the function for the sketch.
        const auto [left, right] = drawnExtentX(*pictures[0], dimensionSketchImage(r.st.model));
        EXPECT_GE(left, 5) << kind;
        EXPECT_LE(right, pictures[1]->p1.x()) << kind;
        // The check graphic also depends on the punching result, so the figure of this sheet's
        // design goes into the second drawing.
        const auto [checkLeft, checkRight] =
            drawnExtentX(*pictures[1], footingDrawingImage(r.st.model, punchingFigure(r.st.design.punching)));
        EXPECT_GE(checkLeft, 100) << kind;
        EXPECT_LE(checkRight, 205) << kind;
    }
}

TEST(PadPrintFirstPage, RemarksBreakBeforeTheFooterOnly)
{
    Sheet r;
    const int n = 60;
    r.st.remarks.RemarkLines.redim(common::Bounds{1, n});
    for (int i = 1; i <= n; ++i)
        r.st.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
    r.st.remarks.RemarkLineCount = n;
    PrintPageFrame(r.p);
    // Starts low on the page, so the 60 lines have to pass at least one page end.
    r.p.PageY = 200;
    PrintRemarks(r.p);
    for (const RecordedPrimitive& p : r.page.primitives()) {
        if (p.kind == Kind::Text && p.text.startsWith(QStringLiteral("Zeile "))) {
            EXPECT_LT(p.p1.y(), 274) << p.text.toStdString();
        }
    }
    const RecordedPrimitive* first = r.find(QStringLiteral("Zeile 1"));
    EXPECT_EQ(first->p1, QPointF(20, 201));
    // The first line of page 2 stands at 31.
    for (const RecordedPrimitive& p : r.page.primitives())
        if (p.kind == Kind::Text && p.page == 2 && p.text.startsWith(QStringLiteral("Zeile "))) {
            // Checks the first remark on page 2 alone and then leaves the loop: 30 under the frame
            // plus the same 1 mm as on page 1.
            EXPECT_EQ(p.p1.y(), 31);
            break;
        }
    // Counted as a whole text: the last line is there exactly once, neither lost nor repeated by
    // the page breaks.
    EXPECT_EQ(r.count(QStringLiteral("Zeile 60")), 1);
}

// --- loads --------------------------------------------------------------------------

int rowsOfLoadTable(const Sheet& r)
{
    // Counts the row labels of the characteristic loads as whole texts. The two impact labels at
    // the end appear with a socket, so the sum is 7 without one and 9 with it.
    int n = 0;
    for (const char* t : {"ständig g", "Schnee", "Wind +x", "Wind -x", "Wind +y", "Wind -y", "veränderlich q",
                          "Anprall x-Rich.", "Anprall y-Rich."})
        n += r.count(QString::fromUtf8(t));
    return n;
}

TEST(PadPrintLoads, CharacteristicTableWithAndWithoutSocket)
{
    Sheet plain;
    PrintPageFrame(plain.p);
    // PrintLoads() starts from BlockY, where PrintSystemValues() would have left it; this test
    // calls it alone and sets the position by hand.
    plain.p.BlockY = 100;
    PrintLoads(plain.p);
    EXPECT_EQ(rowsOfLoadTable(plain), 7);
    EXPECT_EQ(plain.count(QStringLiteral("---")), 0);
    EXPECT_EQ(plain.find(QStringLiteral("Lasten aus Anprall")), nullptr);

    Sheet socket;
    socket.st.model.SocketKind = 2;
    // Index 9 is the impact in y; its horizontal force and its moment about x get values that
    // occur nowhere else in the table.
    socket.st.model.CharLoadHy[9] = 12.5;
    socket.st.model.CharLoadMx[9] = 7.25;
    PrintPageFrame(socket.p);
    socket.p.BlockY = 100;
    PrintLoads(socket.p);
    EXPECT_EQ(rowsOfLoadTable(socket), 9);
    // The plain sheet shows that the seven other rows have no dashes, so all six belong to the two
    // impact rows.
    EXPECT_EQ(socket.count(QStringLiteral("---")), 6);
    // The impact in y shows its moment under "Mx [kNm]" (x 101).
    const double y = socket.at(QStringLiteral("Anprall y-Rich.")).y();
    const RecordedPrimitive* mx = socket.find(QStringLiteral("7,25"));
    ASSERT_NE(mx, nullptr);
    EXPECT_EQ(mx->p1, QPointF(101, y));
    EXPECT_NE(socket.find(QStringLiteral("Lasten aus Anprall nur für Köcherbemessung!")), nullptr);
}

TEST(PadPrintLoads, CollectivesUnderTheirOwnNumbers)
{
    Sheet r;
    Model& m = r.st.model;
    // Turns the generated combinations off, so the collectives entered by the user are printed.
    // Cases 1, 2 and 5 are in use, the others are marked empty.
    m.GenerateCombinations = false;
    for (int i = 1; i <= EditedCollectives; ++i)
        r.st.analysis.CaseEmpty[i] = !(i == 1 || i == 2 || i == 5);
    m.CollectiveN[5] = 321.5;
    PrintPageFrame(r.p);
    r.p.BlockY = 100;
    PrintLoads(r.p);
    EXPECT_NE(r.find(QStringLiteral("N, Hx, Hy, Mx und My sind Bemessungslasten")), nullptr);
    EXPECT_EQ(r.find(QStringLiteral("Lasterhöhungsfaktor")), nullptr);
    // Three tables, each with the numbers 1, 2 and 5.
    EXPECT_EQ(r.count(QStringLiteral("5")), 3);
    // Collective 5 keeps its number although it is the third row; a renumbered list would show a 3
    // here.
    EXPECT_EQ(r.count(QStringLiteral("3")), 0);
    EXPECT_EQ(r.at(QStringLiteral("321,50")).x(), 41);
    // The soil and factor tables print underlined, the forces table not.
    for (const char* head : {"Auflast qd [kN/m²]", "Faktor für Standsicherheit", "Faktor Anteil ständige Lasten"}) {
        const RecordedPrimitive* t = r.find(QString::fromUtf8(head));
        ASSERT_NE(t, nullptr) << head;
        EXPECT_TRUE(t->font.underline) << head;
    }
    EXPECT_FALSE(r.find(QStringLiteral("N [kN]"))->font.underline);
    EXPECT_FALSE(r.find(QStringLiteral("321,50"))->font.underline);
    // Of the three cells with "5", two must be underlined: those of the soil table and the factor
    // table, but not that of the forces table.
    int underlinedCells = 0;
    for (const RecordedPrimitive& p : r.page.primitives())
        underlinedCells += p.kind == Kind::Text && p.text == QStringLiteral("5") && p.font.underline;
    EXPECT_EQ(underlinedCells, 2);
}

TEST(PadPrintLoads, PointLoadTableContinuesOnTheNextPage)
{
    // 40 rows from y 100 on do not fit on one page, so the table must break once and repeat its
    // heading.
    Sheet r;
    Model& m = r.st.model;
    m.PointLoadCount = 40;
    for (int i = 1; i <= 40; ++i) {
        // Value 2 in the first column makes the row a snow load, so 40 more "Schnee" texts appear
        // besides the one of the characteristic table.
        m.PointLoads[std::size_t(i)][1] = 2;
        m.PointLoads[std::size_t(i)][2] = i;
    }
    PrintPageFrame(r.p);
    r.p.BlockY = 100;
    PrintLoads(r.p);
    EXPECT_EQ(r.at(QStringLiteral("Fortsetzung Zusatzlasten:"), 2), QPointF(20, 30));
    // The first row of the new page at 40 + 1; nothing of the table reaches the footer.
    double firstY = 1000;
    for (const RecordedPrimitive& p : r.page.primitives()) {
        if (p.kind == Kind::Text && p.page == 2 && p.p1.x() == 22)
            firstY = std::min(firstY, p.p1.y());
        if (p.kind == Kind::Text && p.page == 1 && p.p1.y() > 270) {
            EXPECT_TRUE(p.text.startsWith(QStringLiteral("Projekt")) || p.text.startsWith(QStringLiteral("Position")));
        }
    }
    EXPECT_EQ(firstY, 41);
    // One from the characteristic table and 40 from the additional loads: no row is lost or
    // printed twice at the page break.
    EXPECT_EQ(r.count(QStringLiteral("Schnee")), 1 + 40);
}

// --- combinations and stability ---------------------------------------------------

void generated(AnalysisResults& a, int count)
{
    // Fills the combinations 1 to count, leaving index 0 unused: all active, the first named
    // "1,00*G", the others by their number, such as "K37". A test can then tell from the text
    // which entry a line shows.
    a.CombinationCount = count;
    for (int i = 1; i <= count; ++i) {
        a.CombinationActive[i] = true;
        a.CombinationNames[i] = i == 1 ? QStringLiteral("1,00*G") : QStringLiteral("K%1").arg(i);
    }
}

TEST(PadPrintChecks, CombinationListInTwoColumns)
{
    Sheet r;
    // The list belongs to the full printout, so the short form has to be switched off.
    r.p.PrintMaxValuesOnly = false;
    generated(r.st.analysis, 74);
    PrintPageFrame(r.p);
    r.p.PageY = 40;
    PrintCombinationList(r.p);
    // The 74 entries split into 37 each: LFK1 to LFK37 stand at x 20, LFK38 to LFK74 at x 110, and
    // LFK38 is level with LFK1.
    EXPECT_EQ(r.at(QStringLiteral("LFK1 = 1,00*G")).x(), 20);
    EXPECT_EQ(r.at(QStringLiteral("LFK37 = ")).x(), 20);
    EXPECT_EQ(r.at(QStringLiteral("LFK38 = ")).x(), 110);
    EXPECT_EQ(r.at(QStringLiteral("LFK74 = ")).x(), 110);
    EXPECT_EQ(r.at(QStringLiteral("LFK1 = ")).y(), r.at(QStringLiteral("LFK38 = ")).y());
}

// Accidental snow, impact in x: the right column ends at 40, the impact cases
// 41 and 42 follow, and behind them the entries with accompanying snow.
TEST(PadPrintChecks, SnowListImpactCasesAndAccompanyingSnow)
{
    Sheet r;
    r.p.PrintMaxValuesOnly = false;
    r.st.model.SnowAccidental = true;
    r.st.model.SocketKind = 2;
    r.st.model.CharLoadHx[8] = 5;
    AnalysisResults& a = r.st.analysis;
    generated(a, 68);
    // Entries 41 and 42 become impact cases and get names of their own, so they are not taken for
    // the generated ones around them.
    for (int i = 41; i <= 42; ++i) {
        a.ImpactCase[i] = true;
        a.CombinationNames[i] = QStringLiteral("A%1").arg(i);
    }
    // From this index on the entries carry accompanying snow and form a block of their own below
    // the impact cases.
    a.FirstAccompanyingSnow = 43;
    a.CombinationActive[44] = false;
    PrintPageFrame(r.p);
    r.p.PageY = 40;
    PrintCombinationList(r.p);
    // The left column holds 37 entries, so LFK38 is level with LFK1 and LFK40, the last on the
    // right, with LFK3.
    EXPECT_EQ(r.at(QStringLiteral("LFK3 = ")).y(), r.at(QStringLiteral("LFK40 = ")).y());
    EXPECT_EQ(r.at(QStringLiteral("LFK40 = K40")).x(), 110);
    EXPECT_EQ(r.at(QStringLiteral("LFK41 = A41")).x(), 20);
    // LFK37 is the lowest entry on the left, so the impact cases start under both columns.
    EXPECT_GT(r.at(QStringLiteral("LFK41 = ")).y(), r.at(QStringLiteral("LFK37 = ")).y());
    EXPECT_EQ(r.at(QStringLiteral("LFK42 = A42")).y(), r.at(QStringLiteral("LFK41 = ")).y() + 4);
    EXPECT_EQ(r.at(QStringLiteral("LFK43 = K43")).x(), 20);
    EXPECT_GT(r.at(QStringLiteral("LFK43 = ")).y(), r.at(QStringLiteral("LFK42 = ")).y());
    // The inactive entry 44 has no line and leaves no gap: LFK45 follows LFK43 at the usual 4 mm.
    EXPECT_EQ(r.find(QStringLiteral("LFK44 = ")), nullptr);
    EXPECT_EQ(r.at(QStringLiteral("LFK45 = K45")).y(), r.at(QStringLiteral("LFK43 = ")).y() + 4);
    EXPECT_NE(r.find(QStringLiteral("LFK68 = K68")), nullptr);
    EXPECT_EQ(r.find(QStringLiteral("LFK69")), nullptr);
}

// The printed verdicts compare the printed ratios with the printed limits,
// whatever limits the analysis applied (0.111 and 1/6).
TEST(PadPrintChecks, GapingJointLinesCompareWithThePrintedLimits)
{
    struct Case {
        double permanent, total;
        bool flagged; // the analysis refused a combination
        const char* permanentLine;
        bool permanentBold;
        const char* totalLine;
        bool totalBold;
    } cases[] = {
        {0.1662, 0.05, false, "= 0,166 > 0.166 --> unzul. klaffende Fuge!!!", true,
         "= 0,050 <= 0.111 --> keine bzw. zul. klaffende Fuge", false},
        {0.166, 0.111, true, "= 0,166 <= 0.166 --> keine bzw. zul. klaffende Fuge", false,
         "= 0,111 <= 0.111 --> keine bzw. zul. klaffende Fuge", false},
        {0.05, 0.12, false, "= 0,050 <= 0.166 --> keine bzw. zul. klaffende Fuge", false,
         "= 0,120 > 0.111 --> unzul. klaffende Fuge!!!", true},
    };
    // 0.1662 prints as 0,166 but is compared unrounded, so it counts as above 0.166 although it is
    // less than 1/6. In the second case both ratios lie exactly on their limits and pass, in spite
    // of the flags from the analysis.
    for (const Case& c : cases) {
        Sheet r;
        AnalysisResults& a = r.st.analysis;
        generated(a, 2);
        a.PermanentGapingRatio = c.permanent;
        a.TotalGapingRatioMax = c.total;
        a.GapingJointInadmissibleTotal[2] = a.GapingJointInadmissiblePermanent[2] = c.flagged;
        PrintPageFrame(r.p);
        r.p.PageY = 40;
        PrintGapingJoint(r.p);
        // Ratio, limit and verdict are one text with the label before them, so the whole line is
        // put together and counted as one.
        const QString perm = QStringLiteral("klaffende Fuge ständige Lasten: max.|ex|/bx + |ey|/by ") +
                             QString::fromUtf8(c.permanentLine);
        const QString total =
            QStringLiteral("klaffende Fuge Gesamtlast: max.(ex/bx)² + (ey/by)² ") + QString::fromUtf8(c.totalLine);
        EXPECT_EQ(r.count(perm), 1) << c.permanent;
        EXPECT_EQ(r.bold(perm), c.permanentBold) << c.permanent;
        EXPECT_EQ(r.count(total), 1) << c.total;
        EXPECT_EQ(r.bold(total), c.totalBold) << c.total;
    }
}

TEST(PadPrintChecks, GapingJointTableRemarks)
{
    Sheet r;
    r.p.PrintMaxValuesOnly = false;
    AnalysisResults& a = r.st.analysis;
    // Seven combinations, each with one property to check. 1, 5 and 7 have no flag and read as no
    // gaping joint (3 lines), 2 is admissible, and 3, 4 and 6 are refused.
    generated(a, 7);
    a.CombinationEccentricityX[1] = 0.3;
    a.GapingJoint[2] = true;
    a.GapingJointInadmissiblePermanent[3] = true;
    a.PermanentEccentricityX[3] = 0.4;
    // bx = by = 2 m. The ratios are bold above 0.1111 and 0.1666, whatever
    // the analysis decided: (0.6666/2)² = 0.11109 and 0.3332/2 = 0.1666 are
    // regular though refused; (0.6668/2)² = 0.11116 and 0.3334/2 = 0.1667 bold.
    a.CombinationEccentricityX[4] = 0.6666;
    a.GapingJointInadmissibleTotal[4] = true;
    a.CombinationEccentricityX[5] = 0.6668;
    a.PermanentEccentricityX[6] = 0.3332;
    a.GapingJointInadmissiblePermanent[6] = true;
    a.PermanentEccentricityX[7] = 0.3334;
    PrintPageFrame(r.p);
    r.p.PageY = 40;
    PrintGapingJoint(r.p);
    EXPECT_EQ(r.count(QStringLiteral("keine klaffende Fuge")), 3);
    EXPECT_EQ(r.count(QStringLiteral("zulässige klaffende Fuge")), 1);
    EXPECT_TRUE(r.bold(QStringLiteral("unzulässige klaffende Fuge !!!")));
    // (0.3/2)² = 0.0225; 30 cm
    EXPECT_EQ(r.at(QStringLiteral("0,0225")).x(), 83);
    EXPECT_EQ(r.at(QStringLiteral("30,0")).x(), 43);
    // 0.4 / 2 = 0.2 > 0.1666
    EXPECT_TRUE(r.bold(QStringLiteral("0,2000")));
    const struct {
        const char* ratio;
        bool bold;
    } ratios[] = {{"0,1111", false}, {"0,1112", true}, {"0,1666", false}, {"0,1667", true}};
    for (const auto& x : ratios) {
        // Four decimals are printed: 0.11109 gives 0,1111 and 0.11116 gives 0,1112. Each must
        // appear exactly once, or bold() could look at the cell of another row.
        ASSERT_EQ(r.count(QString::fromLatin1(x.ratio)), 1) << x.ratio;
        EXPECT_EQ(r.bold(QString::fromLatin1(x.ratio)), x.bold) << x.ratio;
    }
}

// A footing width of 0 forms no ratio: the table's ratio cells stay empty
// and each row's remark follows the flags; a width below 0 forms them, (0.3 /
// -2)² = 0.0225. Only the maxima lines, whose 0 would pass, say that the
// check cannot be made, and only at a width of exactly 0.
TEST(PadPrintChecks, GapingJointWithoutAWidth)
{
    for (const double width : {0.0, -200.0}) {
        SCOPED_TRACE(width);
        for (const bool maxima : {false, true}) {
            Sheet r;
            r.p.PrintMaxValuesOnly = maxima;
            // Just the width in x is changed, so the part in y still divides by its 2 m.
            r.st.model.FootingWidthX = width;
            AnalysisResults& a = r.st.analysis;
            generated(a, 2);
            a.CombinationEccentricityX[1] = 0.3;
            a.GapingJointInadmissibleTotal[2] = true;
            PrintPageFrame(r.p);
            r.p.PageY = 40;
            PrintGapingJoint(r.p);
            EXPECT_EQ(r.find(QStringLiteral("nicht möglich")), nullptr);
            if (maxima) {
                // In the short form the maxima line is replaced once at a width of 0; at -200
                // ratios can be formed and the note must stay away.
                EXPECT_EQ(r.count(QStringLiteral(
                              "klaffende Fuge Gesamtlast: kein Nachweis möglich (Fundamentbreite = 0)!")),
                          width == 0 ? 1 : 0);
            } else {
                EXPECT_EQ(r.count(QStringLiteral("unzulässige klaffende Fuge !!!")), 1);
                // The ratio cell of combination 1 must be filled exactly when the width is not 0.
                EXPECT_EQ(r.find(QStringLiteral("0,0225")) != nullptr, width != 0);
                EXPECT_EQ(r.find(QStringLiteral("kein Nachweis möglich")), nullptr);
            }
        }
    }
}

TEST(PadPrintChecks, SlidingVerdicts)
{
    Sheet maxMode;
    maxMode.st.model.Din1054Edition = 1;
    // Exactly the required 1,50: the limit itself still counts as admissible and is not set in
    // bold.
    maxMode.st.analysis.MinSlidingSafety = 1.5;
    PrintPageFrame(maxMode.p);
    maxMode.p.PageY = 40;
    PrintSliding(maxMode.p);
    EXPECT_FALSE(maxMode.bold(QStringLiteral("min. Sicherheit eta = 1,50 >= 1,50 --> zulässig")));

    Sheet table;
    table.p.PrintMaxValuesOnly = false;
    generated(table.st.analysis, 3);
    // Three cases of the table: no resistance at all, no horizontal force and a value just under
    // 1. The first and the last are marked with "!!!" in bold; the second prints its large
    // stand-alone number as a regular value.
    table.st.analysis.SlidingSafety[1] = 0;
    table.st.analysis.SlidingSafety[2] = NoHorizontalForce;
    table.st.analysis.SlidingSafety[3] = 0.999;
    PrintPageFrame(table.p);
    table.p.PageY = 40;
    PrintSliding(table.p);
    EXPECT_TRUE(table.bold(QStringLiteral("0,000 !!!")));
    EXPECT_FALSE(table.bold(QStringLiteral("100000,000")));
    EXPECT_TRUE(table.bold(QStringLiteral("0,999 !!!")));
    // The text begins with "Gl", because the Greek letter before it is recorded as a text of its
    // own.
    EXPECT_NE(table.find(QStringLiteral("Gl = 1,100 [-] (Sicherheitsbeiwert Gleitwiderstand)")), nullptr);
}

TEST(PadPrintChecks, BuoyancyBlockLimitsAndNoWater)
{
    struct Case {
        int edition;
        double pageY;
        int page;
    };
    // The room that the block needs depends on the edition: with 2 it still starts at 216 but not
    // at 217, with 1 at 229 but not at 230.
    for (const Case c : {Case{2, 217, 2}, Case{2, 216, 1}, Case{1, 229, 1}, Case{1, 230, 2}}) {
        Sheet r;
        // Without groundwater above the base the block would print its note instead of the check,
        // as the dry sheet below shows.
        r.st.model.GroundwaterAboveBase = true;
        r.st.model.Din1054Edition = std::int16_t(c.edition);
        r.st.analysis.BuoyancyMinEta = 1.5;
        PrintPageFrame(r.p);
        r.p.PageY = c.pageY;
        PrintBuoyancy(r.p);
        const RecordedPrimitive* h = r.find(QStringLiteral("Nachweis der Sicherheit gegen"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, c.page) << c.edition << " " << c.pageY;
    }
    Sheet dry;
    PrintPageFrame(dry.p);
    dry.p.PageY = 100;
    PrintBuoyancy(dry.p);
    EXPECT_EQ(dry.at(QStringLiteral("Wasserkote liegt unter UK Fundament --> kein Auftrieb!")), QPointF(20, 111));
    // The soil pressures follow the note: 100 + 7 + 4 + 7 mm, beside the
    // groundwater picture, not below it.
    PrintSoilPressures(dry.p);
    EXPECT_EQ(dry.at(QStringLiteral("Bodenpressungen (DIN 1054")).y(), 118);
}

TEST(PadPrintChecks, UpliftAndSoilPressure)
{
    Sheet r;
    // Both values lie exactly on their limits, 1.00 and the 250 kN/m² that the model admits, and
    // both must pass.
    r.st.analysis.MinLiftOffSafety = 1;
    r.st.analysis.MaxEffectiveSoilPressure = 250;
    PrintPageFrame(r.p);
    r.p.PageY = 40;
    // Called one after the other on the same sheet, as in the run: the soil pressures start where
    // the uplift check left the page.
    PrintUpliftAndOverturning(r.p);
    PrintSoilPressures(r.p);
    EXPECT_NE(r.find(QStringLiteral("min.eta = 1,00 >= 1.00 --> Nachweis erbracht  (min.Fd,belastend = ")), nullptr);
    EXPECT_NE(r.find(QStringLiteral("G,sub = 1,10 [-] (bzw. 1,00 bei außergew. LFK)")), nullptr);
    // The gamma is the letter "g" in the Symbol font, printed apart from its index "G,sub"; in
    // another face it would read as a plain g.
    EXPECT_EQ(r.find(QStringLiteral("g"))->font.name, QStringLiteral("Symbol"));
    EXPECT_FALSE(r.bold(QStringLiteral("max. Sigma (DIN 1054) = 250,000 kN/m² <= 250,000 kN/m² --> zulässig")));
    EXPECT_EQ(r.find(QStringLiteral("Zuordnung Punkte")), nullptr);
}

} // namespace
} // namespace padfooting::test

namespace padfooting::test {
namespace {

// --- bending, punching and shear pages --------------------------------------------

TEST(PadPrintDesign, DesignMomentsByPrintChoice)
{
    // A new sheet has generated combinations and the short form, so the maxima replace the table;
    // 123.4567 prints as 123,457.
    Sheet maxMode;
    generated(maxMode.st.analysis, 3);
    maxMode.st.analysis.MaxDesignMomentMx = 123.4567;
    PrintPageFrame(maxMode.p);
    maxMode.p.PageY = 40;
    PrintBendingAndPunching(maxMode.p);
    EXPECT_TRUE(maxMode.bold(QStringLiteral("Bemessungsmomente: (max. Werte aus allen LFK)")));
    EXPECT_NE(maxMode.find(QStringLiteral("max.Mxd = 123,457 kNm")), nullptr);
    EXPECT_EQ(maxMode.find(QStringLiteral("Mxd [kNm]")), nullptr);
    EXPECT_EQ(maxMode.at(QStringLiteral("Bemessung für Biegung: ")), QPointF(20, 40));

    // Entered collectives: the table whatever the choice; maxima in bold.
    Sheet table;
    table.st.model.GenerateCombinations = false;
    generated(table.st.analysis, 2);
    table.st.analysis.DesignMomentMx[1] = 10;
    table.st.analysis.DesignMomentMx[2] = 20;
    // Equal to the moment of combination 2, so that row is the one to print in bold.
    table.st.analysis.MaxDesignMomentMx = 20;
    PrintPageFrame(table.p);
    table.p.PageY = 40;
    PrintBendingAndPunching(table.p);
    EXPECT_NE(table.find(QStringLiteral("Mxd [kNm]")), nullptr);
    EXPECT_TRUE(table.bold(QStringLiteral("20,0")));
    EXPECT_FALSE(table.bold(QStringLiteral("10,0")));
}

TEST(PadPrintDesign, HeadGoesToANewPageFrom205)
{
    Sheet r;
    PrintPageFrame(r.p);
    // At 205 there is no longer enough room for the head of the bending design, so it opens page 2
    // at 30.
    r.p.PageY = 205;
    PrintBendingAndPunching(r.p);
    EXPECT_EQ(r.at(QStringLiteral("Bemessung für Biegung: "), 2), QPointF(20, 30));
}

TEST(PadPrintDesign, NoDesignForAnInadmissibleGapingJoint)
{
    Sheet r;
    // Stands for the case that no combination could be designed: two lines of explanation replace
    // the bending and the punching pages.
    r.st.analysis.ImpermissibleGapingJoint = true;
    PrintPageFrame(r.p);
    r.p.PageY = 40;
    PrintBendingAndPunching(r.p);
    EXPECT_TRUE(r.bold(QStringLiteral("Bei allen Lastfallkollektiven entsteht eine unzulässige klaffende Fuge !")));
    EXPECT_EQ(r.at(QStringLiteral("Es konnte keine Bemessung durchgeführt werden !")).y(), 51);
    EXPECT_EQ(r.find(QStringLiteral("Bemessung für Biegung")), nullptr);
    EXPECT_EQ(r.find(QStringLiteral("Durchstanznachweis")), nullptr);
}

TEST(PadPrintDesign, GradedTablesKeepTheNotesBelow)
{
    Sheet r;
    r.st.model.RebarDistribution = 1;
    r.st.model.MinimumReinforcement = true;
    // Strip 3 of the upper steel along y. The strip columns are 15 mm apart from x 51 on, so it
    // stands at 51 + 2 x 15 = 81, with 4.25 rounded to 4,3.
    r.st.analysis.StripReinforcementY[3][1] = 4.25;
    PrintPageFrame(r.p);
    r.p.PageY = 40;
    PrintBendingAndPunching(r.p);
    const double lastRow = r.at(QStringLiteral("asy,oben [cm²]")).y();
    EXPECT_EQ(r.at(QStringLiteral("4,3")), QPointF(81, lastRow));
    // The note on minimum reinforcement starts 10 mm below the last table row and so does not run
    // into the table.
    EXPECT_EQ(r.at(QStringLiteral("Mindestbewehrung nach DIN 1045-1 wurde")).y(), lastRow + 10);
}

TEST(PadPrintDesign, UndesignableSectionInPlaceOfTheAreas)
{
    Sheet r;
    // These flags mean that the section could not be designed. With both set, one common message
    // takes the place of the areas in x and y.
    r.st.analysis.BendingDesign.x = r.st.analysis.BendingDesign.y = true;
    PrintPageFrame(r.p);
    r.p.PageY = 40;
    PrintBendingAndPunching(r.p);
    EXPECT_EQ(r.find(QStringLiteral("erf.Asx,unten")), nullptr);
    EXPECT_EQ(r.find(QStringLiteral("erf.Asy,unten")), nullptr);
    EXPECT_TRUE(r.bold(bendingDesignImpossibleText(false)));
}

// Only the bars along x cannot be designed (hand values in the fixture): the
// note stands in place of the x areas, the y areas and strips print.
TEST(PadPrintDesign, OnlyTheUndesignableDirectionGivesWayToTheNote)
{
    const QString note =
        QStringLiteral("Biegebemessung x-Richtung nicht möglich (Druckzone zu klein) --> Fundamentdicke vergrößern!");
    {
        Sheet r;
        r.st.model.RebarDistribution = 2;
        footingUndesignableAlongX(r.st.model, r.st.analysis);
        PrintPageFrame(r.p);
        r.p.PageY = 40;
        PrintBendingAndPunching(r.p);
        EXPECT_EQ(r.find(QStringLiteral("erf.Asx")), nullptr);
        // The common message would claim that both directions failed, so it must not appear beside
        // the note for x.
        EXPECT_EQ(r.find(bendingDesignImpossibleText(false)), nullptr);
        ASSERT_TRUE(r.bold(note));
        const QPointF n = r.at(note);
        EXPECT_EQ(n.x(), 20);
        // The areas along y move up directly under the note, lower and upper steel side by side on
        // one line.
        EXPECT_EQ(r.at(QStringLiteral("erf.Asy,unten = 14,6 cm²")), QPointF(20, n.y() + 4));
        EXPECT_EQ(r.at(QStringLiteral("erf.Asy,oben = 0,0 cm²")), QPointF(70, n.y() + 4));
    }
    {
        // Strips after Heft 240, r = 40 / 400 <= 0.2: 0.07, 0.10, 0.14, 0.19 of 14.60 cm²
        Sheet r;
        r.st.model.RebarDistribution = 1;
        footingUndesignableAlongX(r.st.model, r.st.analysis);
        PrintPageFrame(r.p);
        r.p.PageY = 40;
        PrintBendingAndPunching(r.p);
        EXPECT_TRUE(r.bold(note));
        EXPECT_EQ(r.find(QStringLiteral("x-Richtung")), nullptr);
        EXPECT_EQ(r.find(QStringLiteral("asx,unten")), nullptr);
        const double row = r.at(QStringLiteral("asy,unten [cm²]")).y();
        EXPECT_GT(row, r.at(note).y());
        // The shares applied to 14.60 cm²: 1.02, 1.46, 2.04 and 2.77, printed with one decimal.
        // The values are looked up by their exact place, because such short numbers may well stand
        // elsewhere on the page.
        for (const auto& [x, v] : {std::pair{51.0, "1,0"}, {66.0, "1,5"}, {81.0, "2,0"}, {96.0, "2,8"}}) {
            bool found = false;
            for (const RecordedPrimitive& p : r.page.primitives())
                found = found || (p.kind == Kind::Text && p.p1 == QPointF(x, row) && p.text == QString::fromUtf8(v));
            EXPECT_TRUE(found) << x << " " << v;
        }
    }
}

TEST(PadPrintDesign, PunchingRowsSkipEmptyAndContinue)
{
    Sheet r;
    PunchingResults& pr = r.st.design.punching;
    pr.classification.outcome = PunchingOutcome::CheckOneDm;
    pr.checked = true;
    pr.check.reinforcementRequired = true;
    // 60 rows do not fit below the head on one page, so the continuation is printed. The fourth
    // value of a row is its steel area, 0 for row 2.
    pr.check.rowCount = 60;
    for (int i = 1; i <= 60; ++i)
        pr.check.rows[std::size_t(i)] = {0, 0.1 * i, 1, i == 2 ? 0.0 : 1.5, 0.5, 10};
    PrintPageFrame(r.p);
    r.p.PageY = 40;
    PrintBendingAndPunching(r.p);
    const RecordedPrimitive* more = r.find(QStringLiteral("Fortsetzung Stanzbewehrung:"));
    ASSERT_NE(more, nullptr);
    // The continuation opens the new page at 30, with the rule of the table head 10 mm below it.
    EXPECT_EQ(more->p1, QPointF(20, 30));
    bool rule = false;
    for (const RecordedPrimitive& p : r.page.primitives())
        rule = rule || (p.kind == Kind::Line && p.page == more->page && p.p1 == QPointF(20, 40) && p.p2 == QPointF(180, 40));
    EXPECT_TRUE(rule);
    // Row 2 has no area: its number is not printed, 1 and 3 are (x 23).
    auto numberPrinted = [&](const QString& n) {
        // Numbers occur in many places, so a row number is recognised by its column at x 23 and
        // the table font of size 8.
        for (const RecordedPrimitive& p : r.page.primitives())
            if (p.kind == Kind::Text && p.p1.x() == 23 && p.text == n && p.font.size == 8)
                return true;
        return false;
    };
    EXPECT_TRUE(numberPrinted(QStringLiteral("1")));
    EXPECT_FALSE(numberPrinted(QStringLiteral("2")));
    EXPECT_TRUE(numberPrinted(QStringLiteral("3")));
    EXPECT_TRUE(numberPrinted(QStringLiteral("60")));
    EXPECT_NE(r.find(QStringLiteral("Äußerer Rundschnitt: ")), nullptr);
}

// Rows that could not be placed: the note, then neither rows nor outer perimeter.
TEST(PadPrintDesign, PunchingRowsWithoutSpacingPrintTheNote)
{
    Sheet r;
    PunchingResults& pr = r.st.design.punching;
    pr.classification.outcome = PunchingOutcome::CheckOneDm;
    pr.checked = true;
    pr.check.reinforcementRequired = true;
    pr.check.rowSpacingMissing = true;
    // There is one row with an area, so it must be the spacing flag that keeps the rows out, not
    // an empty list.
    pr.check.rowCount = 1;
    pr.check.rows[1] = {0, 0.1, 1, 1.5, 0.5, 10};
    PrintPageFrame(r.p);
    r.p.PageY = 40;
    PrintBendingAndPunching(r.p);
    EXPECT_NE(r.find(QStringLiteral("==> vRd,ct < ved,crit ==> Durchstanzbewehrung nicht bemessbar (Abstand der "
                                    "Bügelreihen nicht größer 0) !!!")),
              nullptr);
    EXPECT_EQ(r.find(QStringLiteral("Äußerer Rundschnitt: ")), nullptr);
    EXPECT_EQ(r.find(QStringLiteral("Erhöhung Längsbewehrung wg. Durchstanzen:")), nullptr);
    // Raised longitudinal steel does not rest on the rows: it stands.
    Sheet raised;
    // Copies the results of the first sheet, so the raised longitudinal steel is the sole
    // difference between the two printouts.
    raised.st.design.punching = pr;
    raised.st.design.punching.check.longitudinalRaised = true;
    PrintPageFrame(raised.p);
    raised.p.PageY = 40;
    PrintBendingAndPunching(raised.p);
    EXPECT_NE(raised.find(QStringLiteral("Erhöhung Längsbewehrung wg. Durchstanzen:")), nullptr);
}

// Fills the moment table with entered collectives, which print as a table in the short form too.
// The rows behind the first "printed" ones are inactive and have no line.
void momentRows(Sheet& r, int printed, int unprinted)
{
    r.st.model.GenerateCombinations = false;
    generated(r.st.analysis, printed + unprinted);
    for (int i = printed + 1; i <= printed + unprinted; ++i)
        r.st.analysis.CombinationActive[i] = false;
}

// The same for the punching table: there a row goes unprinted by having a steel area of 0.
void punchingRows(Sheet& r, int printed, int unprinted)
{
    PunchingResults& pr = r.st.design.punching;
    pr.classification.outcome = PunchingOutcome::CheckOneDm;
    pr.checked = true;
    pr.check.reinforcementRequired = true;
    pr.check.rowCount = printed + unprinted;
    for (int i = 1; i <= printed + unprinted; ++i)
        pr.check.rows[std::size_t(i)] = {0, 0.1 * i, 1, i <= printed ? 1.5 : 0.0, 0.5, 10};
}

// When the last printed row of a table reaches the page foot and only rows that
// are not printed follow, no page holds the continuation text alone: the next
// block starts under the frame of a new page, not inside its header.
TEST(PadPrintDesign, NoContinuationPageAfterTheLastPrintedRow)
{
    // One table to try: how to fill it, enough rows to run past the page foot, its heading, its
    // continuation text and the heading of the block behind it.
    struct Case {
        void (*fill)(Sheet&, int, int);
        int probeRows;
        QString table, continuation, next;
    };
    const Case cases[] = {
        {momentRows, 90, QStringLiteral("Bemessungsmomente: Fett"), QStringLiteral("Fortsetzung Bemessungsmomente:"),
         QStringLiteral("Bemessung für Biegung / erf. Längsbewehrung:")},
        {punchingRows, 150, QStringLiteral("Durchstanzbewehrung: "), QStringLiteral("Fortsetzung Stanzbewehrung:"),
         QStringLiteral("Äußerer Rundschnitt: ")},
    };
    for (const Case& c : cases) {
        // Both tables share the checks below, so the trace tells which one failed.
        SCOPED_TRACE(c.continuation.toStdString());
        // The first row whose text lies at y 264 or more on the table's page.
        Sheet probe;
        c.fill(probe, c.probeRows, 0);
        PrintPageFrame(probe.p);
        probe.p.PageY = 40;
        PrintBendingAndPunching(probe.p);
        const RecordedPrimitive* head = probe.find(c.table);
        ASSERT_NE(head, nullptr);
        const int page = head->page;
        // Ends up as the smallest row number found at 264 mm or lower; 0 means none yet, which the
        // assertion below refuses.
        int foot = 0;
        for (const RecordedPrimitive& t : probe.page.primitives())
            if (t.kind == Kind::Text && t.page == page && t.p1.x() == 23 && t.font.size == 8 && t.p1.y() >= 264 &&
                t.text.toInt() > 0 && (foot == 0 || t.text.toInt() < foot))
                foot = t.text.toInt();
        ASSERT_GT(foot, 0);

        Sheet r;
        // The table now ends exactly with the row at the foot, followed by one row that is not
        // printed: the case in which a page break has nothing to continue.
        c.fill(r, foot, 1);
        PrintPageFrame(r.p);
        r.p.PageY = 40;
        PrintBendingAndPunching(r.p);
        EXPECT_EQ(r.find(c.continuation), nullptr);
        // The next block opens the following page at 30, directly under the frame.
        EXPECT_EQ(r.at(c.next, page + 1), QPointF(20, 30));
    }
}

TEST(PadPrintDesign, ShearSectionsInPlaceOfPunching)
{
    Sheet r;
    PunchingResults& pr = r.st.design.punching;
    pr.classification.outcome = PunchingOutcome::ReplacedByShear;
    // Index 0 is unused. Section 1 is inactive and prints that the footing projects less than d;
    // sections 2 to 4 are checked.
    pr.shearSectionActive = {false, false, true, true, true};
    r.st.design.shear.vRdmaxExceeded[3] = true;
    // Section 2 gets a regular result, with 85.125 printed as 85,13; section 3 has its limit
    // exceeded and prints the refusal instead of an area.
    r.st.design.shear.maxVed[2] = 85.125;
    r.st.design.shear.maxAsv[2] = 3.5;
    PrintPageFrame(r.p);
    r.p.PageY = 40;
    PrintBendingAndPunching(r.p);
    EXPECT_NE(r.find(QStringLiteral("Schnitt I-I: Fundamentüberstand < d --> keine Querkraftbewehrung erforderlich!")), nullptr);
    EXPECT_NE(r.find(QStringLiteral("Schnitt II-II: Ved = 85,13 kN --> erf.as,v = 3,50 cm²/m")), nullptr);
    EXPECT_NE(r.find(QStringLiteral("Schnitt III-III: VRd,max überschritten, Bemessung nicht möglich!!!")), nullptr);
    EXPECT_EQ(r.at(QStringLiteral("Querkraftbemessung jeweils im Abstand d vom Stützenrand")).x(), 25);
    EXPECT_EQ(r.find(QStringLiteral("dm = ")), nullptr);
}

} // namespace
} // namespace padfooting::test

namespace padfooting::test {
namespace {

// --- socket pages -------------------------------------------------------------------

struct SocketSheet : Sheet {
    // A sheet ready for PrintSocketDesign(): the kind, method and wall surface of the test, three
    // active combinations that all belong to the socket design, the page frame printed and the
    // position at 40. Tests add the results they need.
    explicit SocketSheet(int kind, int method, bool profiled)
    {
        st.model.SocketKind = std::int16_t(kind);
        st.model.SocketDesignMethod = std::int16_t(method);
        st.model.ProfiledSocketWalls = profiled;
        generated(st.analysis, 3);
        st.analysis.SocketLoadCount = 3;
        PrintPageFrame(p);
        p.PageY = 40;
    }
};

TEST(PadPrintSocket, Heft411TooLowStopsAfterTheColumnBlock)
{
    SocketSheet r(2, 1, true);
    r.st.design.socket.socketHeightInsufficient = true;
    // More than the height of the socket on this sheet; printed with one decimal as 72,3.
    r.st.design.socket.requiredSocketHeight = 72.34;
    PrintSocketDesign(r.p);
    EXPECT_TRUE(r.bold(QStringLiteral("Köcherbemessung:")));
    EXPECT_TRUE(r.bold(QStringLiteral("Bewehrung Stütze / Zugkräfte Zs: (D=Druck, Z=Zug)")));
    EXPECT_TRUE(r.bold(QStringLiteral("Die Höhe des aufgesetzten Köchers ist nicht ausreichend! (erf.hk = 72,3 cm) --> Bemessung "
                                      "nicht möglich!")));
    EXPECT_EQ(r.find(QStringLiteral("erf.Köcherbewehrung:")), nullptr);
    // The message stands below the maxima of the column block, which is still printed in full
    // before the design stops.
    EXPECT_GT(r.at(QStringLiteral("Die Höhe")).y(), r.at(QStringLiteral("max.Zs,y = ")).y());
}

// A direction whose socket section the tables could not design says so in
// place of its maximum, in the full and in the short printout.
TEST(PadPrintSocket, Heft411SectionNotDesignableSaysSo)
{
    for (bool maxOnly : {false, true}) {
        SCOPED_TRACE(maxOnly);
        SocketSheet r(2, 1, true);
        r.p.PrintMaxValuesOnly = maxOnly;
        // Higher than the required 50, so the check of the height passes and the printout gets as
        // far as the vertical steel.
        r.st.model.SocketHeight = 100;
        r.st.design.socket.requiredSocketHeight = 50;
        // Index 1 is the x direction. Both maxima are set to the same 3.6, so the one in x is left
        // out because of the flag and not because it is 0.
        r.st.design.socket.verticalDesignImpossible[1] = true;
        r.st.design.socket.maxVerticalAs[1] = r.st.design.socket.maxVerticalAs[2] = 3.6;
        PrintSocketDesign(r.p);
        const QString x = QStringLiteral("Biegebemessung Köcher x-Richtung nicht möglich (Druckzone zu klein) --> "
                                         "Köcherwanddicke vergrößern!");
        ASSERT_NE(r.find(x), nullptr);
        EXPECT_EQ(r.bold(x), !maxOnly); // as the maxima around it
        EXPECT_EQ(r.find(QStringLiteral("max.erf.As,v,x = ")), nullptr);
        EXPECT_NE(r.find(QStringLiteral("max.erf.As,v,y = 3,60 cm²")), nullptr);
        EXPECT_EQ(r.find(QStringLiteral("Biegebemessung Köcher y-Richtung")), nullptr);
    }
}

// The row of a combination whose section could not be designed shows no
// steel area: 0.003 (80² - 40²) / 4 = 3,60 cm² is the minimum, not a result.
TEST(PadPrintSocket, Heft411RowOfAnUndesignedSectionShowsNoSteel)
{
    SocketSheet r(2, 1, true);
    r.p.PrintMaxValuesOnly = false;
    SocketResults& s = r.st.design.socket;
    r.st.model.SocketHeight = 100;
    s.requiredSocketHeight = 50;
    for (int c = 1; c <= 3; ++c)
        s.verticalAs[std::size_t(c)][1] = s.verticalAs[std::size_t(c)][2] = 3.6;
    // Index 2 is the y direction: one flag marks the direction as a whole, the other the single
    // section of combination 2.
    s.verticalDesignImpossible[2] = true;
    s.verticalDesignFailed[2][2] = true;
    PrintSocketDesign(r.p);
    // The erf.As,v column of the Heft 411 tables starts at 100 mm.
    int shown = 0, refused = 0;
    for (const RecordedPrimitive& t : r.page.primitives()) {
        // The text of a cell begins 1 mm inside its column, hence 101.
        if (t.kind != Kind::Text || t.p1.x() != 101)
            continue;
        shown += t.text == QStringLiteral("3,60");
        refused += t.text == QStringLiteral("nicht möglich");
    }
    // Three combinations in two directions make six cells: five show the steel, the refused one
    // shows the words instead.
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(refused, 1);
    // The refusal must stand in the table for y, which follows the one for x.
    EXPECT_GT(r.at(QStringLiteral("nicht möglich")).y(), r.at(QStringLiteral("Bemessung y-Richtung")).y());
    EXPECT_NE(r.find(QStringLiteral("Biegebemessung Köcher y-Richtung nicht möglich")), nullptr);
}

// A column that cannot carry its loads stops the socket design: the page says
// so in place of the tables, whose zeros are no result.
TEST(PadPrintSocket, OverloadedColumnPrintsTheMessageInPlaceOfTheTables)
{
    // Kind and method in the pairs that print different tables; the message has to replace each of
    // them.
    for (const auto& [kind, method] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 2}}) {
        SCOPED_TRACE(kind * 10 + method);
        SocketSheet r(kind, method, true);
        r.p.PrintMaxValuesOnly = false;
        r.st.model.AutoColumnRebar = true;
        // Only the flag is set and no case is named, so no combination counts as designed and
        // there is no column table either.
        r.st.design.socket.columnOverloaded = true;
        PrintSocketDesign(r.p);
        const QString first = QStringLiteral("Die Stütze kann die angegebenen Lasten nicht aufnehmen,");
        ASSERT_NE(r.find(first), nullptr);
        EXPECT_TRUE(r.bold(first));
        EXPECT_EQ(r.count(QStringLiteral("es konnte keine Bewehrung für den Köcher ermittelt werden!")), 1);
        EXPECT_EQ(r.count(QStringLiteral("Bitte Stützenabmessung vergrößern!")), 1);
        EXPECT_GT(r.at(first).y(), r.at(QStringLiteral("Die Bewehrung in der Stütze")).y());
        for (const char* absent : {"Bewehrung Stütze / Zugkräfte Zs", "erf.Köcherbewehrung:", "T1 [kN]", "Bh [kN]",
                                   "max.erf.As", "Prüfung Verankerungs"})
            EXPECT_EQ(r.find(QString::fromUtf8(absent)), nullptr) << absent;
    }
}

// Column 30 x 30, ds 6, C30/37, column steel found by the design. Combination 1
// pulls 100 kN: 100 / 4 / 43,5 = 0,57 cm² a face, Zs = 25,00 kN each way.
// Combination 2 presses 2000 kN: NRd,c = 0,09 * 0,85 * 30 / 1,5 * 1000 = 1530 kN,
// (2000 - 1530) / 43,5 / 4 = 2,70 cm² a face, no tension. Combination 3 presses
// 5000 kN with 10 kNm: more than the section carries, the design stops there.
void overloadAtThree(Model& m, AnalysisResults& a, SocketResults& s)
{
    // Sets up the column and its three loads and then runs the real design, so flags, rows and the
    // refused case belong together. Tension is positive, pressure negative.
    m.ColumnWidthX = m.ColumnWidthY = 30;
    m.SocketCoverDs = 6;
    m.ColumnConcreteClass = 5;
    m.AutoColumnRebar = true;
    a.SocketLoadCount = 3;
    for (int c = 1; c <= 3; ++c)
        a.CombinationActive[c] = true;
    a.SocketLoadN[1] = 100;
    a.SocketLoadN[2] = -2000;
    a.SocketLoadN[3] = -5000;
    a.SocketLoadMy[3] = 10;
    DesignSocketColumns(m, a, s);
}

// The combinations designed before the one the column cannot carry keep their
// rows in the column table; the message follows them, and in the short form,
// whose maxima would leave that combination out, it stands alone.
TEST(PadPrintSocket, OverloadedColumnKeepsTheRowsBeforeIt)
{
    for (const auto& [kind, method] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 2}}) {
        for (bool maxOnly : {false, true}) {
            // Reads as kind, method and form: 211 is kind 2, method 1 in the short form.
            SCOPED_TRACE(kind * 100 + method * 10 + maxOnly);
            SocketSheet r(kind, method, true);
            r.p.PrintMaxValuesOnly = maxOnly;
            overloadAtThree(r.st.model, r.st.analysis, r.st.design.socket);
            // The test makes sense only if the design really stopped; otherwise it ends here and
            // does not compare ordinary tables.
            ASSERT_TRUE(r.st.design.socket.columnOverloaded);
            PrintSocketDesign(r.p);
            const QString first = QStringLiteral("Die Stütze kann die angegebenen Lasten nicht aufnehmen,");
            ASSERT_NE(r.find(first), nullptr);
            for (const char* absent : {"erf.Köcherbewehrung:", "T1 [kN]", "Bh [kN]", "max.erf.As", "max.Zs",
                                       "Prüfung Verankerungs"})
                EXPECT_EQ(r.find(QString::fromUtf8(absent)), nullptr) << absent;
            if (maxOnly) {
                EXPECT_EQ(r.find(QStringLiteral("Bewehrung Stütze / Zugkräfte Zs")), nullptr);
                continue;
            }
            ASSERT_NE(r.find(QStringLiteral("Bewehrung Stütze / Zugkräfte Zs: (D=Druck, Z=Zug)")), nullptr);
            // The cells of each row, left to right, by the row's number.
            std::map<QString, QStringList> rows;
            // Rows are put together in two passes: the first notes the height of each row number
            // in the first column (x 21), the second adds the cells at exactly that height to the
            // row.
            std::map<double, QString> numberAt;
            for (const RecordedPrimitive& t : r.page.primitives())
                if (t.kind == Kind::Text && t.font.size == 8 && t.p1.x() == 21 && t.text.toInt() > 0)
                    numberAt[t.p1.y()] = t.text;
            for (const RecordedPrimitive& t : r.page.primitives())
                if (t.kind == Kind::Text && t.font.size == 8 && t.p1.x() > 21 && numberAt.count(t.p1.y()))
                    rows[numberAt[t.p1.y()]] << t.text;
            // Combinations 1 and 2 were designed; the refused third must have no row.
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[QStringLiteral("1")], QStringList({"0,57", "0,57", "0,57", "0,57", "25,00", "25,00"}));
            EXPECT_EQ(rows[QStringLiteral("2")], QStringList({"2,70", "0,00", "2,70", "0,00", "0,00", "0,00"}));
            // The map is sorted by height, so its last key is the lowest row; the message stands
            // below it.
            EXPECT_GT(r.at(first).y(), numberAt.rbegin()->first);
        }
    }
}

// Column 30 x 30, ds 6, C30/37, column steel found by the design, behind the
// 74 combinations of which 1 is in use and 2 carries no load. Combination 1
// pulls 100 kN: 100 / 4 / 43,5 = 0,57 cm² a face, Zs = 25,00 kN each way. The
// impact cases 75 and 76 are accidental: 75 pulls 100 kN, 100 / 4 / 50 =
// 0,50 cm² a face, Zs = 0,50 * 50 = 25,00 kN; 76 presses 2000 kN, NRd,c =
// 0,09 * 0,85 * 30 / 1,5 * 1000 = 1530 kN, (2000 - 1530) / 50 / 4 = 2,35 cm²,
// no tension.
void impactCasesBehindTheCombinations(Model& m, AnalysisResults& a, SocketResults& s)
{
    m.ColumnWidthX = m.ColumnWidthY = 30;
    m.SocketCoverDs = 6;
    m.ColumnConcreteClass = 5;
    m.AutoColumnRebar = true;
    // Drops the three active combinations that SocketSheet entered, so that the five set here are
    // the sole ones.
    a = AnalysisResults{};
    a.CombinationCount = 74;
    // Two more than the combinations: the socket design also runs over the impact cases 75 and 76
    // behind them.
    a.SocketLoadCount = 76;
    a.CombinationActive[1] = a.CombinationActive[2] = true;
    // Active but without load: it must get no row, which shows that the printout looks at both
    // marks.
    a.CaseEmpty[2] = true;
    for (int c : {75, 76})
        a.CombinationActive[c] = a.ImpactCase[c] = a.CombinationAccidental[c] = true;
    a.SocketLoadN[1] = a.SocketLoadN[75] = 100;
    a.SocketLoadN[76] = -2000;
    DesignSocketColumns(m, a, s);
}

// The rows of the socket tables by their numbers (first column at 21 mm), in
// the order printed, each with its cells left to right.
std::vector<std::pair<QString, QStringList>> socketRows(const Sheet& r)
{
    // Relies on the print order: a number at x 21 opens a row and the texts right of it belong to
    // that row until the next number. Bold texts and other sizes, such as headings and maxima, are
    // passed over. Unlike a map by number, the list keeps rows of several tables apart.
    std::vector<std::pair<QString, QStringList>> rows;
    for (const RecordedPrimitive& t : r.page.primitives()) {
        if (t.kind != Kind::Text || t.font.size != 8 || t.font.bold)
            continue;
        if (t.p1.x() == 21 && t.text.toInt() > 0)
            rows.push_back({t.text, {}});
        else if (!rows.empty() && t.p1.x() > 21)
            rows.back().second << t.text;
    }
    return rows;
}

// The impact cases, designed for the socket alone, have their rows in the
// socket tables under their numbers.
TEST(PadPrintSocket, ImpactCasesHaveTheirRowsInTheSocketTables)
{
    SocketSheet r(2, 2, true);
    r.p.PrintMaxValuesOnly = false;
    impactCasesBehindTheCombinations(r.st.model, r.st.analysis, r.st.design.socket);
    ASSERT_FALSE(r.st.design.socket.columnOverloaded);
    PrintSocketDesign(r.p);
    const auto rows = socketRows(r);
    // Three tables with the rows 1, 75 and 76 each; the empty combination 2 has none.
    ASSERT_EQ(rows.size(), 9u); // the column table and the two direction tables
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].first, QStringList({"1", "75", "76"})[qsizetype(i % 3)]) << i;
    EXPECT_EQ(rows[0].second, QStringList({"0,57", "0,57", "0,57", "0,57", "25,00", "25,00"}));
    EXPECT_EQ(rows[1].second, QStringList({"0,50", "0,50", "0,50", "0,50", "25,00", "25,00"}));
    EXPECT_EQ(rows[2].second, QStringList({"2,35", "0,00", "2,35", "0,00", "0,00", "0,00"}));

    // Where the column cannot carry 76 (8000 kN with 10 kNm), the rows before
    // it, here only the impact case 75, stand before the message.
    SocketSheet o(2, 2, true);
    o.p.PrintMaxValuesOnly = false;
    AnalysisResults& a = o.st.analysis;
    impactCasesBehindTheCombinations(o.st.model, a, o.st.design.socket);
    // Takes away the only ordinary combination with a load, so impact case 75 is the first to be
    // designed.
    a.CombinationActive[1] = false;
    a.SocketLoadN[76] = -8000;
    a.SocketLoadMy[76] = 10;
    // The loads have changed since the helper ran the design, so it runs again; the results would
    // otherwise still be those for 2000 kN.
    DesignSocketColumns(o.st.model, a, o.st.design.socket);
    ASSERT_TRUE(o.st.design.socket.columnOverloaded);
    ASSERT_EQ(o.st.design.socket.columnOverloadedCase, 76);
    PrintSocketDesign(o.p);
    const auto before = socketRows(o);
    // Row 75 alone, once: the tables for the two directions are not printed after the refusal.
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].first, QStringLiteral("75"));
    EXPECT_EQ(before[0].second, QStringList({"0,50", "0,50", "0,50", "0,50", "25,00", "25,00"}));
    EXPECT_GT(o.at(QStringLiteral("Die Stütze kann die angegebenen Lasten nicht aufnehmen,")).y(),
              o.at(QStringLiteral("75")).y());
}

TEST(PadPrintSocket, SmoothWallsUnderTensionPrintOnlyTheMessage)
{
    // Smooth walls cannot pass tension on to the column steel in this design, so with the flag set
    // the page ends with the message and has no column table.
    SocketSheet r(2, 2, false);
    r.st.design.socket.smoothSocketTension = true;
    PrintSocketDesign(r.p);
    EXPECT_NE(r.find(QStringLiteral("Köcher mit glatter Köcherwandung!")), nullptr);
    EXPECT_TRUE(r.bold(QStringLiteral("Bei mindestens einer LFK entsteht eine Zuglast in der Stütze")));
    EXPECT_EQ(r.find(QStringLiteral("Bewehrung Stütze")), nullptr);
}

TEST(PadPrintSocket, SmoothBlockFootingAfterCheng)
{
    // The lines for ds and hk are absent for this kind and method, and the note on the method
    // follows the line for d1.
    SocketSheet r(3, 3, false);
    PrintSocketDesign(r.p);
    EXPECT_EQ(r.find(QStringLiteral("ds = ")), nullptr);
    EXPECT_EQ(r.find(QStringLiteral("hk = ")), nullptr);
    // d1 line, then 6 + 5 mm.
    EXPECT_EQ(r.at(QStringLiteral("Die Bemessung des Köchers erfolgt für glatte Köcher nach Cheng.")).y(),
              r.at(QStringLiteral("d1 = ")).y() + 11);
    // The maxima are still printed, so the page does not end with the note.
    EXPECT_NE(r.find(QStringLiteral("max.erf.As2,h,y = ")), nullptr);
}

TEST(PadPrintSocket, DbvTablesAndChecks)
{
    SocketSheet r(2, 2, true);
    r.p.PrintMaxValuesOnly = false;
    r.st.analysis.CaseEmpty[2] = true;
    SocketResults& s = r.st.design.socket;
    s.tieT1[3][1] = 10;
    s.tieT1Extra[3][1] = 2.5;
    // Required and provided are equal and must pass: the line shows "<=" without a warning. The
    // lap length below is 5 cm short and gets the refusal.
    s.requiredAnchorageTension = s.providedAnchorageTension = 40;
    s.requiredLapLength = 55;
    s.providedLapLength = 50;
    // An index into the list of diameters, not a size in mm: 10 prints as 32 mm.
    r.st.model.ColumnMaxBarSize = 10;
    PrintSocketDesign(r.p);
    EXPECT_NE(r.find(QStringLiteral("max.Durchmesser der Stützenbewehrung: 32 mm")), nullptr);
    // T1 of an attached socket is the sum of both parts: 12,50.
    EXPECT_EQ(r.at(QStringLiteral("12,50")).x(), 41);
    EXPECT_EQ(r.count(QStringLiteral("2")), 0); // combination 2 is empty: no row
    EXPECT_NE(r.find(QStringLiteral("Verankerung Zugbewehrung Stütze: erf.lb,net = 40,0 cm <= vorh.lb,net = 40,0 cm")), nullptr);
    EXPECT_NE(r.find(QStringLiteral("Übergreifung Stützenbewehrung/vertik. Köcherbewehrung: erf.ls = 55,0 cm > vorh.ls = 50,0 cm "
                                    "!!! --> nicht ausreichend!")),
              nullptr);
}

} // namespace
} // namespace padfooting::test

#include "programs/padfooting/design/reinforcement_choice.h"

namespace padfooting::test {
namespace {

// --- chosen reinforcement -----------------------------------------------------------

void choose(Sheet& r)
{
    // Call this after the bars are entered: the areas of the chosen bars are stored in the model
    // first, and the sums for the printout are then formed from the model.
    r.st.model.ReinforcementChosen = true;
    storeChosenBending(r.st.model);
    r.st.design.chosen = SumChosenReinforcement(r.st.model, false, r.st.design.SocketBarAreas);
}

TEST(PadPrintChosen, UniformBarsWithAndWithoutMesh)
{
    for (bool mesh : {true, false}) {
        Sheet r;
        Model& m = r.st.model;
        m.RebarDistribution = 2;
        // Entry 1 of the list is the mesh Q188A, 0 means no mesh.
        m.BaseMesh[1] = mesh ? 1 : 0;
        m.UniformBarsX[1] = 10;
        // The second value is the index of the diameter: 4 is Ø12, with 1,131 cm² a bar.
        m.UniformBarsX[2] = 4;
        m.UniformBarsY[1] = 10;
        m.UniformBarsY[2] = 4;
        choose(r);
        PrintPageFrame(r.p);
        r.p.PageY = 230;
        PrintReinforcementChoice(r.p);
        // 10 x 1,131 = 11,31 cm²; with Q188A over by = 2,00 m: + 1,88 x 2,00 = 15,07 cm².
        EXPECT_NE(r.find(mesh ? QStringLiteral("x - Richtung: 10 Ø12 (= 15,07 cm² inkl. Grundmatte)")
                              : QStringLiteral("x - Richtung: 10 Ø12 (= 11,31 cm²)")),
                  nullptr);
        // The line of the mesh must stand exactly when a mesh was chosen.
        EXPECT_EQ(r.find(QStringLiteral("Grundmatte: Q188A")) != nullptr, mesh);
        // Uniform mode breaks only from 240 on.
        EXPECT_EQ(r.find(QStringLiteral("Gewählte Längsbewehrung: "))->page, 1);
    }
}

// A mesh held half past the last has no name: its line is left out (label
// and name are one text), the bar lines print the areas as held, marked as
// including the mesh, 5 mm lower as if the mesh line stood.
TEST(PadPrintChosen, MeshHalfPastTheLastLeavesItsLineOut)
{
    const QString xLine = QStringLiteral("x - Richtung: 10 Ø12 (= 15,07 cm² inkl. Grundmatte)");
    // Prints one sheet with the given mesh index and returns the text of the mesh line (empty if
    // there is none), the height of the x line (-1 if there is none) and whether the wanted head
    // was found.
    const auto printed = [&](float mesh, const QString& head) {
        Sheet r;
        Model& m = r.st.model;
        m.ReinforcementChosen = true;
        m.RebarDistribution = 2;
        m.BaseMesh[1] = mesh;
        // Number of bars, diameter index and area are entered directly, without choose(), so the
        // area to print is the same 15,07 whatever the mesh index.
        m.UniformBarsX = {0, 10, 4, 15.07};
        m.UniformBarsY = {0, 10, 4, 15.07};
        r.st.design.chosen = SumChosenReinforcement(m, false, r.st.design.SocketBarAreas);
        PrintPageFrame(r.p);
        r.p.PageY = 230;
        PrintReinforcementChoice(r.p);
        const auto* meshText = r.find(QStringLiteral("Grundmatte: "));
        const auto* x = r.find(xLine);
        return std::tuple{meshText ? meshText->text : QString(), x ? x->p1.y() : -1.0, r.find(head) != nullptr};
    };
    // 14 is the last mesh with a name; its printout gives the height that the later cases are
    // compared with.
    const auto [namedMesh, namedY, namedFound] = printed(14.0f, xLine);
    EXPECT_EQ(namedMesh, QStringLiteral("Grundmatte: Q636B"));
    ASSERT_TRUE(namedFound);
    // Further past the last the same: no name, however far.
    for (const float past : {14.5f, 14.7f, 1e30f}) {
        SCOPED_TRACE(past);
        const auto [missingMesh, missingY, missingFound] = printed(past, xLine);
        EXPECT_TRUE(missingMesh.isEmpty()) << missingMesh.toStdString();
        ASSERT_TRUE(missingFound);
        // The x line stands where it stood with a named mesh, so the room of the mesh line is
        // kept.
        EXPECT_DOUBLE_EQ(missingY, namedY);
    }
}

// A bar choice whose diameter list has no selection (index 0, or any entry
// below 0, however far) names no bar: its line is left out and the other line keeps its place, 12 mm
// below the heading (+7, +5), with or without the missing one.
TEST(PadPrintChosen, ABarWithoutADiameterLeavesItsLineOut)
{
    const struct {
        bool punching;
        double x, y; // diameter indexes; 3 is Ø10
        const char* printed;
        const char* missing;
        double below; // the printed line under the heading, mm
    } cases[] = {
        {false, 0, 3, "y - Richtung: 10 Ø10 (= 7,85 cm²)", "x - Richtung: ", 12},
        {false, 3, 0, "x - Richtung: 10 Ø10 (= 7,85 cm²)", "y - Richtung: ", 7},
        {true, 0, 3, "y - Richtung: 4Ø10 (= 3,14 cm²)", "x - Richtung: ", 12},
        {true, 3, 0, "x - Richtung: 4Ø10 (= 3,14 cm²)", "y - Richtung: ", 7},
        {false, -1, 3, "y - Richtung: 10 Ø10 (= 7,85 cm²)", "x - Richtung: ", 12},
        {false, -4294967295.0, 3, "y - Richtung: 10 Ø10 (= 7,85 cm²)", "x - Richtung: ", 12},
        {true, 3, -0.6, "x - Richtung: 4Ø10 (= 3,14 cm²)", "y - Richtung: ", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        Sheet r;
        Model& m = r.st.model;
        m.RebarDistribution = 2;
        QString heading = QStringLiteral("Gewählte Längsbewehrung: ");
        if (c.punching) {
            heading = QStringLiteral("Gewählte Längsbewehrung als Zusatzbewehrung für Durchstanznachweis:");
            // 4 x 0,785 = 3,14 cm² each way.
            for (std::size_t k : {1u, 2u}) {
                // First index: 1 number, 2 diameter, 3 area. Second index: 1 for x, 2 for y.
                m.PunchingExtraBars[1][k] = 4;
                m.PunchingExtraBars[3][k] = 3.14;
            }
            m.PunchingExtraBars[2][1] = c.x;
            m.PunchingExtraBars[2][2] = c.y;
            // The regular bars keep a valid diameter, so a line left out in this case comes from
            // the additional bars.
            m.UniformBarsX[2] = m.UniformBarsY[2] = 3;
        } else {
            m.UniformBarsX[2] = c.x;
            m.UniformBarsY[2] = c.y;
        }
        m.UniformBarsX[1] = m.UniformBarsY[1] = 10;
        choose(r);
        // 10 x 0,785 = 7,85 cm².
        m.UniformBarsX[3] = m.UniformBarsY[3] = 7.85;
        if (c.punching) {
            // These three switches bring up the section on additional bars. The last one has to
            // follow choose(), which assigns the chosen sums anew.
            r.st.design.punching.checked = true;
            r.st.design.punching.check.longitudinalRaised = true;
            r.st.design.chosen.punching = true;
        }
        PrintPageFrame(r.p);
        r.p.PageY = 40;
        PrintReinforcementChoice(r.p);
        const double top = r.at(heading).y();
        const auto* line = r.find(QString::fromUtf8(c.printed));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->p1.y(), top + c.below);
        // Looks just at the 12 mm below the heading, since lines that begin alike may belong to
        // the other section on the same page.
        bool missingPrinted = false;
        for (const RecordedPrimitive& t : r.page.primitives())
            missingPrinted = missingPrinted || (t.kind == RecordedPrimitive::Kind::Text &&
                                                t.text.startsWith(QString::fromUtf8(c.missing)) && t.p1.y() > top &&
                                                t.p1.y() <= top + 12);
        EXPECT_FALSE(missingPrinted);
    }
}

TEST(PadPrintChosen, StripTablesStartANewPageFrom220)
{
    Sheet r;
    Model& m = r.st.model;
    m.RebarDistribution = 1;
    m.BaseMesh[1] = 1;
    // Strip 1 along x gets three bars with diameter index 3, which is Ø10.
    m.BendingBarsX[1][1] = 3;
    m.BendingBarsX[1][2] = 3;
    r.st.analysis.StripReinforcementX[1][2] = 0.9;
    choose(r);
    PrintPageFrame(r.p);
    r.p.PageY = 220;
    PrintReinforcementChoice(r.p);
    // At 220 the tables no longer start on page 1; the heading opens page 2 at 30 + 3 = 33.
    EXPECT_EQ(r.at(QStringLiteral("Gewählte Längsbewehrung: "), 2), QPointF(20, 33));
    const double row = r.at(QStringLiteral("Anzahl n:")).y();
    EXPECT_EQ(r.at(QStringLiteral("Ø10")).x(), 51);
    // The row of the diameters follows the row of the numbers at the same distance as that one
    // follows the required areas, so the rows are evenly spaced.
    EXPECT_EQ(r.at(QStringLiteral("Ø10")).y(), row + (row - r.at(QStringLiteral("erf.As,u [cm²]")).y()));
    EXPECT_EQ(r.at(QStringLiteral("0,9")).x(), 51);
    EXPECT_EQ(r.count(QStringLiteral("vorh.As - Werte sind inklusive Grundmatte!")), 2);
}

TEST(PadPrintChosen, NothingChosenAndSocketBars)
{
    Sheet none;
    // Marked as chosen but without a single bar entered: the page says so instead of printing a
    // line of zeros.
    choose(none);
    PrintPageFrame(none.p);
    none.p.PageY = 40;
    PrintReinforcementChoice(none.p);
    EXPECT_EQ(none.at(QStringLiteral("Keine Längsbewehrung gewählt!")).y(), 40 + 3 + 6);

    Sheet sock;
    sock.st.model.SocketKind = 2;
    // Position 2 holds the horizontal stirrups of the socket: four of them, with size index 3 for
    // Ø10.
    sock.st.model.SocketRebarCounts[2] = 4;
    sock.st.model.SocketRebarSizes[2] = 3;
    choose(sock);
    PrintPageFrame(sock.p);
    sock.p.PageY = 40;
    PrintReinforcementChoice(sock.p);
    // 4 two-legged stirrups Ø10 on each side: 4 x 0,785 x 2 x 2 = 12,56 cm².
    EXPECT_NE(sock.find(QStringLiteral("As,h (als zweischnittige Bügel, je Seite):  4Ø10 (= 12,56 cm²)")), nullptr);
}

} // namespace
} // namespace padfooting::test
