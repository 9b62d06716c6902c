// The wall drawing, the page frame and the printed calculation on the
// recording surface.
#include "programs/masonrywall/analysis/check_wall.h"
#include "programs/masonrywall/graphics/wall_drawing.h"
#include "programs/masonrywall/print/printout.h"

#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace masonrywall {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

// The wall outline is drawn in this blue. Together with the horizontal hatch it tells the wall box
// from the other boxes in the section.
constexpr platform::ColorValue kBlue = platform::RGB(0, 0, 128);
// The load arrow and its Nd label share this red, so counting red lines tells whether the arrow
// was drawn.
constexpr platform::ColorValue kRed = platform::RGB(128, 0, 0);

// Walks the recording in drawing order and returns the first text equal to t, blanks included, or
// null. Page 0 stands for any page. The pointer leads into the canvas's recording, so the canvas
// must outlive its use.
const RecordedPrimitive* exactText(const RecordingCanvas& c, const QString& t, int page = 0)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t && (page == 0 || p.page == page))
            return &p;
    return nullptr;
}

// Same search with a prefix instead of the whole text, for lines whose tail carries figures the
// test does not pin down. The first hit in drawing order wins, so a prefix has to be long enough
// to tell its line from earlier ones.
const RecordedPrimitive* textStarting(const RecordingCanvas& c, const QString& t, int page = 0)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text.startsWith(t) && (page == 0 || p.page == page))
            return &p;
    return nullptr;
}

// --- the wall section -------------------------------------------------------------

struct DrawingCase {
    const char* name;
    // Changes a default Model, so a case names just the inputs in which it differs from the
    // defaults.
    std::function<void(Model&)> set;
    QRectF wall;            // foot-left corner and the drawn size
    double dimensionX;      // the vertical height dimension line
    // The dimension line runs 60 units past both ends of the wall: 400 - 60 = 340 at the foot and
    // 400 + 4200 + 60 = 4660 at the head. With a wall of height 0 it still runs from 340 to 460.
    double dimensionFrom, dimensionTo;
    int axes;               // dash-dot support axes
    // Whole texts, compared with exactText, so blanks such as the leading one in " d = 24,00 cm"
    // count.
    std::vector<const char*> texts;
    // Fragments that must not turn up, such as "Nd = " when there is no load.
    std::vector<const char*> absent;
    // True expects the three red lines of the load arrow, false expects no red line at all.
    bool arrow;
};

// s = 4200 / 2.65 = 1584.906 units per metre, W = 0.24 s = 380.377.
constexpr double kW = 0.24 * 4200 / 2.65;

// Wall x starts at 3000 for an intermediate support and at 1000 for an end support, and the
// dimension line stands 900 or 1400 to the right of the wall. The area in the text is thickness
// times width: 0,24 · 2,5 = 0,600 m² by default.
const DrawingCase kDrawingCases[] = {
    {"Defaults", [](Model&) {}, QRectF(3000, 400, kW, 4200), 3000 + kW + 900, 340, 4660, 2,
     {"- zweiseitig gehaltene Wand, A = 0,600 m²", "- Zwischenauflager, flächig aufgelagerte Decke",
      "- Deckenstützweite l = 5,000 m", "hs = 2,650 m", " d = 24,00 cm", "Nd = 50,000 kN bzw. kN/m"},
     {},
     true},
    {"EndSupport", [](Model& m) { m.SupportPosition = 2; }, QRectF(1000, 400, kW, 4200), 1000 + kW + 1400, 340,
     4660, 1, {"- Endauflager, flächig aufgelagerte Decke", "hs = 2,650 m"}, {}, true},
    {"NoLoad", [](Model& m) { m.AxialLoad = 0; }, QRectF(3000, 400, kW, 4200), 3000 + kW + 900, 340, 4660, 2,
     {"hs = 2,650 m"}, {"Nd = "}, false},
    // s = Z = 1: no division, the wall shrinks to a line at the foot.
    {"NoHeight", [](Model& m) { m.WallHeight = 0; }, QRectF(3000, 400, 0.24, 0), 3000 + 0.24 + 900, 340, 460, 2,
     {"hs = 0,000 m"}, {}, true},
    {"FourSidedCentred",
     [](Model& m) {
         // Kind 3 prints as held on four sides. Kind 4, used in the next case, has no text, so
         // that line is missing while the rest of the drawing stays the same.
         m.SupportKind = 3;
         m.SlabBearsFully = false;
         // Changes the printed area to 0,24 · 1,25 = 0,300 m² but not the drawn wall, because the
         // section shows thickness and height.
         m.WallWidth = 1.25f;
         m.SlabSpan = 6.5f;
     },
     QRectF(3000, 400, kW, 4200), 3000 + kW + 900, 340, 4660, 2,
     {"- vierseitig gehaltene Wand, A = 0,300 m²", "- Zwischenauflager, zentriert aufgelagerte Decke",
      "- Deckenstützweite l = 6,500 m"},
     {},
     true},
    {"UnknownSupportKind", [](Model& m) { m.SupportKind = 4; }, QRectF(3000, 400, kW, 4200), 3000 + kW + 900, 340,
     4660, 2, {"- Zwischenauflager, flächig aufgelagerte Decke"}, {"gehaltene Wand"}, true},
};

class WallDrawing : public ::testing::TestWithParam<DrawingCase> {};

// Draws one case and sorts the recorded primitives by kind, colour and line style, so the test
// does not depend on the order in which the parts are drawn.
TEST_P(WallDrawing, ElementsStandWhereTheScaleSaysTheyDo)
{
    const DrawingCase& k = GetParam();
    Model m;
    k.set(m);
    RecordingCanvas c(QSizeF(409, 417));
    DrawWallSection(c, m);
    const RecordedPrimitive* wall = nullptr;
    int axes = 0, red = 0;
    const RecordedPrimitive* dimension = nullptr;
    for (const RecordedPrimitive& p : c.primitives()) {
        // Without a break the last match wins, so this relies on the wall being the one blue box
        // with horizontal hatching.
        if (p.kind == Kind::Box && p.color == kBlue && p.fillStyle == platform::vbHorizontalLine)
            wall = &p;
        if (p.kind == Kind::Line && p.drawStyle == platform::vbDashDot)
            ++axes;
        if (p.kind == Kind::Line && p.color == kRed) {
            ++red;
            EXPECT_EQ(p.drawWidth, 3);
        }
        // The dimension line has no style of its own to look for, so it is found as a vertical
        // line at the expected x. A line drawn elsewhere leaves the pointer null and fails the
        // ASSERT below.
        if (p.kind == Kind::Line && p.p1.x() == p.p2.x() && std::abs(p.p1.x() - k.dimensionX) < 0.01)
            dimension = &p;
    }
    // ASSERT rather than EXPECT, because the checks after it read through the pointer.
    ASSERT_NE(wall, nullptr);
    EXPECT_NEAR(wall->p1.x(), k.wall.left(), 0.01);
    // In these coordinates y grows upwards, so the rectangle's top() is the wall foot and top() +
    // height() its head.
    EXPECT_NEAR(wall->p1.y(), k.wall.top(), 0.01);
    EXPECT_NEAR(wall->p2.x(), k.wall.left() + k.wall.width(), 0.01);
    EXPECT_NEAR(wall->p2.y(), k.wall.top() + k.wall.height(), 0.01);
    ASSERT_NE(dimension, nullptr);
    EXPECT_NEAR(dimension->p1.y(), k.dimensionFrom, 0.01);
    EXPECT_NEAR(dimension->p2.y(), k.dimensionTo, 0.01);
    EXPECT_EQ(axes, k.axes);
    // Red lines belong to the arrow alone: three with a load, none with AxialLoad 0.
    EXPECT_EQ(red, k.arrow ? 3 : 0);
    for (const char* t : k.texts)
        EXPECT_NE(exactText(c, QString::fromUtf8(t)), nullptr) << t;
    for (const char* t : k.absent)
        EXPECT_EQ(c.findText(QString::fromUtf8(t)), nullptr) << t;
}

// The instances run as Cases/WallDrawing with the case name at the end. The plain TESTs below
// share the suite name but neither the fixture nor its parameters.
INSTANTIATE_TEST_SUITE_P(Cases, WallDrawing, ::testing::ValuesIn(kDrawingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WallDrawing, DefaultLabelsAndArrowSitAtTheirPoints)
{
    Model m;
    RecordingCanvas c(QSizeF(409, 417));
    DrawWallSection(c, m);
    // Centre line of the wall, 3000 + 380,377 / 2 = 3190,19. The load acts here, and its label
    // starts 100 units to the right.
    const double xc = 3000 + kW / 2;
    const RecordedPrimitive* nd = exactText(c, QStringLiteral("Nd = 50,000 kN bzw. kN/m"));
    ASSERT_NE(nd, nullptr);
    EXPECT_NEAR(nd->p1.x(), xc + 100, 0.01);
    EXPECT_NEAR(nd->p1.y(), 5340, 0.01);
    EXPECT_EQ(nd->color, kRed);
    EXPECT_DOUBLE_EQ(nd->font.size, 8);
    const RecordedPrimitive* hs = exactText(c, QStringLiteral("hs = 2,650 m"));
    ASSERT_NE(hs, nullptr);
    // The label starts 300 units left of the dimension line at 3000 + kW + 900, so the text lies
    // across that line. That is why it needs an opaque background.
    EXPECT_NEAR(hs->p1.x(), 3000 + kW + 600, 0.01);
    // 40 units above mid-height of the wall, 400 + 4200 / 2 = 2500.
    EXPECT_NEAR(hs->p1.y(), 2540, 0.01);
    EXPECT_FALSE(hs->fontTransparent) << "the height label hides the dimension line";
    const RecordedPrimitive* d = exactText(c, QStringLiteral(" d = 24,00 cm"));
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->p1.x(), 1600, 0.01);
    // 400 + 1200 + 240 = 1840: the thickness label is placed from the drawn wall height and moves
    // with it, unlike the description lines that start at y 6100.
    EXPECT_NEAR(d->p1.y(), 400 + 4200 / 3.5 + 240, 0.01);
    const RecordedPrimitive* first = textStarting(c, QStringLiteral("- zweiseitig"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->font.bold);
    EXPECT_EQ(first->p1, QPointF(1000, 6100));
}

// Draws the same wall before and after a zoom step and compares sizes in device pixels, since the
// logical units change their meaning when canvas and zoom factor grow together.
TEST(WallDrawing, OneZoomStepEnlargesTheWallButNotTheFixedPartsOrTexts)
{
    // The canvas grows by 1.15 and the zoom factor becomes 1.15.
    struct View {
        QSizeF size;
        double zoom;
    };
    // Both sizes of the second view are the first times 1,15: 600 · 1,15 = 690 and 612,1 · 1,15 =
    // 703,915. If just one of canvas and zoom factor changed, the expected pixel figures below
    // would no longer hold.
    const View views[2] = {{QSizeF(600, 612.1), 1.0}, {QSizeF(690, 703.915), 1.15}};
    double wallPixels[2], slabPixels[2], textSize[2];
    for (int i = 0; i < 2; ++i) {
        Model m;
        m.ZoomFactor = views[i].zoom;
        RecordingCanvas c(views[i].size);
        DrawWallSection(c, m);
        for (const RecordedPrimitive& p : c.primitives()) {
            // Device y grows downwards, so the foot (p1) has the larger value and foot minus head
            // gives a positive height.
            if (p.kind == Kind::Box && p.fillStyle == platform::vbHorizontalLine)
                wallPixels[i] = c.toDevice(p.p1.x(), p.p1.y()).y() - c.toDevice(p.p2.x(), p.p2.y()).y();
            // The slab is recognised by its diagonal hatch. Just the x values are used, so the y
            // passed to toDevice may be 0.
            if (p.kind == Kind::Box && p.fillStyle == platform::vbDownwardDiagonal)
                slabPixels[i] = c.toDevice(p.p2.x(), 0).x() - c.toDevice(p.p1.x(), 0).x();
        }
        textSize[i] = c.findText(QStringLiteral("Nd = "))->font.size;
    }
    // 4200 units of 612.1 / 6121 pixels: 420 pixels, then 483.
    EXPECT_NEAR(wallPixels[0], 420, 0.01);
    EXPECT_NEAR(wallPixels[1], 420 * 1.15, 0.01);
    // The slab keeps its 450 pixels in both views: it is one of the fixed parts, while the wall
    // grows from 420 to 483.
    EXPECT_NEAR(slabPixels[0], 450, 0.01);
    EXPECT_NEAR(slabPixels[1], 450, 0.01);
    EXPECT_EQ(textSize[0], textSize[1]);
}

// DrawWallSection writes the corrected factor back into the model, so the caller's object changes.
// This is why the model cannot be const here.
TEST(WallDrawing, AZoomFactorOfZeroBecomesOne)
{
    Model m;
    m.ZoomFactor = 0;
    RecordingCanvas c(QSizeF(600, 612.1));
    DrawWallSection(c, m);
    EXPECT_EQ(m.ZoomFactor, 1);
    EXPECT_NEAR(c.ScaleWidth(), 6000, 1e-9);
    // The negative height is what makes y grow upwards. At zoom 1 a canvas of 600 by 612,1 pixels
    // spans 6000 by 6121 units, that is 10 units per pixel.
    EXPECT_NEAR(c.ScaleHeight(), -6121, 1e-9);
}

// --- page frame ---------------------------------------------------------------------

struct FrameCase {
    // Set as HeaderTemplateIndex. The flags below say which parts that template has to draw.
    int templateIndex;
    bool outer, shadow, inner, programLine;
};

// Template 5 draws no frame and also drops the program name, although the test switches the name
// on. The user's header lines still appear with it.
const FrameCase kFrameCases[] = {
    {0, true, true, false, true},   {1, true, true, false, true},  {2, true, false, false, true},
    {3, true, true, true, true},    {4, true, false, true, true},  {5, false, false, false, false},
    {7, true, false, false, true}, // outside: drawn as template 2
};

class PageFrame : public ::testing::TestWithParam<FrameCase> {};

// Prints one header per template and looks for frames by their exact corners in millimetres, so a
// frame that is moved or resized counts as missing.
TEST_P(PageFrame, TemplateChoosesFramesShadowAndProgramLine)
{
    const FrameCase& k = GetParam();
    common::SuiteSettings s;
    s.header.HeaderTemplateIndex = Int16(k.templateIndex);
    // Switched on for every template, so a missing program line is the template's doing and not
    // the setting's.
    s.header.PrintProgramName = true;
    s.header.HeaderLine1 = common::Cell(QStringLiteral("Zeile eins"));
    s.header.HeaderLine2 = common::Cell(QStringLiteral("Zeile zwei"));
    RecordingCanvas c = RecordingCanvas::printerPage();
    Kopfdruck(c, s, QImage());
    bool outer = false, inner = false;
    int shadows = 0;
    for (const RecordedPrimitive& p : c.primitives()) {
        if (p.kind == Kind::Box && p.p1 == QPointF(20, 5) && p.p2 == QPointF(195, 23))
            outer = true;
        // The inner frame lies inside the outer one: 2 mm in on the left, 1 mm on the right and
        // 2,5 mm at top and bottom.
        if (p.kind == Kind::Box && p.p1 == QPointF(22, 7.5) && p.p2 == QPointF(194, 20.5))
            inner = true;
        // The shadow is made of two grey filled boxes, hence the expected count of 2 instead of a
        // yes or no.
        if (p.kind == Kind::FilledBox && p.color == platform::RGB(128, 128, 128))
            ++shadows;
    }
    EXPECT_EQ(outer, k.outer);
    EXPECT_EQ(inner, k.inner);
    EXPECT_EQ(shadows, k.shadow ? 2 : 0);
    const RecordedPrimitive* program = exactText(c, QStringLiteral("Brickora 3.1"));
    EXPECT_EQ(program != nullptr, k.programLine);
    if (program) {
        EXPECT_TRUE(program->font.bold);
        EXPECT_EQ(program->p1, QPointF(24, 6));
    }
    // Template 0 prints its own lines instead of the user's.
    EXPECT_EQ(exactText(c, QStringLiteral("Zeile eins")) != nullptr, k.templateIndex != 0);
    // PrintPageNumbers is left at its default here, which prints no number.
    EXPECT_EQ(c.findText(QStringLiteral("Seite")), nullptr) << "page numbers are off";
}

INSTANTIATE_TEST_SUITE_P(Templates, PageFrame, ::testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return "Template" + std::to_string(info.param.templateIndex); });

// The printed number is first number + page - 1, so with 7 as the first number page 3 reads 7 + 3
// - 1 = 9.
TEST(PageFrame, PageNumbersCountFromTheFirstNumberAt175)
{
    common::SuiteSettings s;
    // The setting is a number, not a bool; -1 switches the page numbers on.
    s.print.PrintPageNumbers = -1;
    s.print.FirstPageNumber = 7;
    // Sub-number, index and "Blatt" do not reach this header.
    s.header.PageSubNumberStart = 2;
    s.header.PrintSheetInsteadOfPage = true;
    s.print.PageNumberIndex = QStringLiteral("a");
    RecordingCanvas c = RecordingCanvas::printerPage();
    for (int page = 1; page <= 3; ++page) {
        // The canvas already starts on page 1, so a new page is opened before the second and third
        // header only. A call before the first would shift the numbers by one.
        if (page > 1)
            c.NewPage();
        Kopfdruck(c, s, QImage());
    }
    const RecordedPrimitive* third = exactText(c, QStringLiteral("Seite 9"), 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->p1, QPointF(175, 6));
    EXPECT_NE(exactText(c, QStringLiteral("Seite 7"), 1), nullptr);

    // First page + page is worked out in 16 bits before the 1 comes off: a
    // page where that sum passes 32767 carries no number.
    struct Case {
        int first;
        QString page1, page2; // empty: no number on that page
    };
    // With 32766, page 1 adds up to 32767 and still prints 32766, while page 2 reaches 32768 and
    // prints nothing. With 32767 the sum is already too large on page 1.
    const Case cases[] = {
        {32765, QStringLiteral("Seite 32765"), QStringLiteral("Seite 32766")},
        {32766, QStringLiteral("Seite 32766"), QString()},
        {32767, QString(), QString()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first);
        s.print.FirstPageNumber = std::int16_t(k.first);
        // A fresh canvas per case, so texts of the case before cannot satisfy the search.
        RecordingCanvas high = RecordingCanvas::printerPage();
        Kopfdruck(high, s, QImage());
        high.NewPage();
        Kopfdruck(high, s, QImage());
        for (int page : {1, 2}) {
            const QString& want = page == 1 ? k.page1 : k.page2;
            // All texts of the page in one string, so "Seite" is caught wherever it stands in a
            // line, and a failure message can show what was printed.
            const QString all = high.texts(page).join(QLatin1Char('|'));
            if (want.isEmpty())
                EXPECT_FALSE(all.contains(QStringLiteral("Seite"))) << page << ": " << all.toStdString();
            else
                EXPECT_NE(exactText(high, want, page), nullptr) << page;
        }
    }
    // Back to a number that would print. With 32767 left over from the last case, the drawing page
    // below would carry no number for the wrong reason.
    s.print.FirstPageNumber = 7;

    // The drawing page never carries one.
    RecordingCanvas drawing = RecordingCanvas::printerPage();
    // Just the first picture is filled in; it has to land in the field from (30, 50) to (160,
    // 184), whatever its own 20 by 20 pixels are.
    PrintDrawingPage(drawing, s, PrintPictures{QImage(20, 20, QImage::Format_RGB32), QImage(), QImage()});
    EXPECT_EQ(drawing.findText(QStringLiteral("Seite")), nullptr);
    bool painted = false;
    for (const RecordedPrimitive& p : drawing.primitives())
        painted = painted || (p.kind == Kind::Picture && p.p1 == QPointF(30, 50) && p.p2 == QPointF(160, 184));
    EXPECT_TRUE(painted);
}

// Runs the footer twice on new canvases, first with the setting at its default and then switched
// on.
TEST(PageFrame, FooterBandWithProjectAndPositionOnlyWhenOn)
{
    common::SuiteSettings s;
    s.project.ProjectName = common::Cell(QStringLiteral("Neubau"));
    s.project.PositionNumber = common::Cell(QStringLiteral("12"));
    RecordingCanvas off = RecordingCanvas::printerPage();
    // A font size set beforehand shows that the footer, when off, leaves the canvas state alone as
    // well as drawing nothing.
    off.setFontSize(12);
    PrintPageFooter(off, s);
    EXPECT_TRUE(off.primitives().isEmpty());
    EXPECT_EQ(off.FontSize(), 12);

    s.header.PrintFooter = common::Cell(true);
    RecordingCanvas on = RecordingCanvas::printerPage();
    // The footer is called without Kopfdruck here, so the test sets millimetres itself; the
    // positions checked below are in that unit.
    on.setScaleMode(platform::vbMillimeters);
    PrintPageFooter(on, s);
    bool band = false;
    // The band from 274 to 280 mm is the limit that the page break tests further down work
    // against.
    for (const RecordedPrimitive& p : on.primitives())
        band = band || (p.kind == Kind::Box && p.p1 == QPointF(20, 274) && p.p2 == QPointF(195, 280) && p.drawWidth == 5);
    EXPECT_TRUE(band);
    const RecordedPrimitive* project = exactText(on, QStringLiteral("Projekt :  Neubau"));
    const RecordedPrimitive* position = exactText(on, QStringLiteral("Position :  12"));
    ASSERT_NE(project, nullptr);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(project->p1, QPointF(25, 275));
    EXPECT_EQ(position->p1.x(), 155);
    EXPECT_TRUE(project->font.bold);
    EXPECT_DOUBLE_EQ(project->font.size, 8);
}

// --- the calculation page --------------------------------------------------------------

// A checked wall without any optional block: no remarks, two-sided held,
// no roof slab, no load compilation, no shear, no moment, no load sums.
Model plainWall()
{
    // No wall check runs in these tests. The result figures are set by hand, so the printout is
    // tested apart from the calculation.
    Model m;
    m.results.DesignAxialForce = 111.34;
    m.results.AxialResistance = 512.258;
    // The result field, not the input SupportKind, which keeps its default here.
    m.results.EffectiveSupportKind = 1;
    return m;
}

// Every optional block, with all three remark lines.
Model fullWall()
{
    Model m = plainWall();
    // Remark lines count from 1.
    for (int i = 1; i <= 3; ++i)
        m.remarks.PreliminaryRemarkLines(i) = QStringLiteral("Vorbemerkung %1").arg(i);
    m.SupportKind = 2;
    m.RoofSlab = true;
    m.PrintLoadCompilation = true;
    m.ShearForce = 40;
    // Set together with the force, because the printout has a flag of its own for the shear block.
    m.HasShearForce = true;
    m.DesignMoment = 60;
    m.PermanentLoadSum = 20;
    m.VariableLoadSum = 10;
    m.PermanentLoadCount = 1;
    m.AxialLoad = 42; // 1,35 · 20 + 1,50 · 10: the compilation's Nd
    // Above the shear force of 40, so the shear verdict comes out as passed.
    m.results.ShearResistance = 53.104;
    return m;
}

PrintPictures pictures()
{
    // Sizes only: QImage leaves the pixels of a new image uninitialised, so tests may check where
    // a picture stands but not what it shows. The third picture is a null image.
    return PrintPictures{QImage(40, 40, QImage::Format_RGB32), QImage(24, 46, QImage::Format_RGB32), QImage()};
}

// Finds a picture by its left edge. The calculation page places one at 135 mm and one at 150 mm,
// so x is enough to tell them apart; the exact comparison works because both are whole numbers.
const RecordedPrimitive* picture(const RecordingCanvas& c, double x)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Picture && p.p1.x() == x)
            return &p;
    return nullptr;
}

// Pins the whole line grid of the page. A line added or dropped in the printout moves the rows
// below it, and the failing row with the smallest position shows where that began.
TEST(CalculationPage, LinesOfAPlainWallStandAtTheirPositions)
{
    const Model m = plainWall();
    common::SuiteSettings s;
    RecordingCanvas c = RecordingCanvas::printerPage();
    const double y = PrintCalculationPage(c, m, s, pictures());
    // The returned position is that of the last line printed, the axial force verdict, and not the
    // next free one.
    EXPECT_EQ(y, 167);
    // Prefixes with their y in millimetres; x is 20 for each of them. The double blanks are part
    // of the printed text, so "phi  =  " cannot match "phi1  = ".
    const std::pair<const char*, double> rows[] = {
        {"Position: ", 28}, {"Mauerwerk nach DIN 1053-100", 33}, {"Systemwerte : ", 40}, {"Höhe hs = 2,650 m", 46},
        {"Wanddicke d = 24,00 cm", 50}, {"Wandbreite b = 2,500 m", 54}, {"Deckenstützweite l = 5,000 m", 58},
        {"- zweiseitig gehaltene Wand", 63}, {"- Zwischenauflager", 67}, {"- Wand oder Pfeiler (Steine", 71},
        {"- flächig aufgelagerte Decke", 75}, {"Material =  ", 81}, {"- Druckfestigkeit fk = 2,200 MN/m²", 86},
        {"- Hohlblocksteine", 90}, {"- Stoßfugen vermörtelt", 94}, {"Belastung :", 102},
        {"Vertikallast Nd am Wandkopf = 50,000 kN bzw. kN/m ", 108}, {"Eigengewicht der Wand = 10,000 kN/m³", 113},
        {"Gesamtlast NEd am Wandfuß = 111,340 kN bzw. kN/m  ", 117}, {"Moment MEd", 121}, {"min.Nd am Wandkopf", 125},
        {"(am Wandfuss min.Nd,u = ", 129}, {"Nachweise :", 137}, {"Nachweis für Längsdruckkraft:", 142},
        {"hk  = ", 146}, {"phi1  = ", 150}, {"phi2  =  ", 154}, {"phi3  =  ", 158}, {"phi  =  ", 162},
        {"NEd = 111,340 kN/m  <=  NRd = 512,258 kN/m", 167},
    };
    for (const auto& [text, at] : rows) {
        const RecordedPrimitive* p = textStarting(c, QString::fromUtf8(text));
        ASSERT_NE(p, nullptr) << text;
        EXPECT_EQ(p->p1, QPointF(20, at)) << text;
    }
    EXPECT_TRUE(textStarting(c, QStringLiteral("Systemwerte"))->font.underline);
    EXPECT_TRUE(textStarting(c, QStringLiteral("NEd = "))->font.bold);
    EXPECT_FALSE(textStarting(c, QStringLiteral("Höhe"))->font.bold);
    EXPECT_DOUBLE_EQ(textStarting(c, QStringLiteral("Mauerwerk"))->font.size, 12);
    const RecordedPrimitive* wall = picture(c, 135);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->p1.y(), 40);
    // The picture fills a field of 65 by 66 mm at the right of the system values; the second one
    // below it fills 40 by 75 mm beside the loads.
    EXPECT_EQ(wall->p2, QPointF(200, 106));
    const RecordedPrimitive* loading = picture(c, 150);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->p1.y(), 108);
    EXPECT_EQ(loading->p2, QPointF(190, 183));
    // Headings and words of the optional blocks. Their absence shows that the plain model switches
    // on none of them.
    for (const char* absent : {"Exzentrizität", "Schubnachweis", "Lasten am Wandfuss", "Längsschubkraft", "Lastzusammenstellung"})
        EXPECT_EQ(c.findText(QString::fromUtf8(absent)), nullptr) << absent;
}

struct VerdictCase {
    const char* name;
    // Applied after plainWall(), so a case can overrule the prepared results as well as the
    // inputs.
    std::function<void(Model&)> set;
    // The whole printed line, compared exactly, including units, blanks and the closing "!!!" of a
    // failed check.
    const char* line;
};

// Most cases sit on or next to a limit. A wall 1,0 m wide still prints kN/m and one of 0,999 m
// prints kN; equal force and resistance pass, and so does a strain equal to its limit.
const VerdictCase kVerdicts[] = {
    {"PerMetre", [](Model&) {}, "NEd = 111,340 kN/m  <=  NRd = 512,258 kN/m"},
    {"WidthOneIsPerMetre", [](Model& m) { m.WallWidth = 1.0f; }, "NEd = 111,340 kN/m  <=  NRd = 512,258 kN/m"},
    {"NarrowWallInKn", [](Model& m) { m.WallWidth = 0.999f; }, "NEd = 111,340 kN  <=  NRd = 512,258 kN"},
    {"EqualPasses", [](Model& m) { m.results.AxialResistance = 111.34; }, "NEd = 111,340 kN/m  <=  NRd = 111,340 kN/m"},
    {"Exceeded", [](Model& m) { m.results.AxialResistance = 100; }, "NEd = 111,340 kN/m  >  NRd = 100,000 kN/m !!!"},
    // b / 6 = 0,5: equal is no gaping joint.
    {"NoGapingJoint",
     [](Model& m) {
         m.WallWidth = 3;
         // The moment brings the edge strain line onto the page; plainWall() has none.
         m.DesignMoment = 10;
         m.results.Eccentricity = 0.5;
     },
     "Randdehnung epsilon,Rk = keine klaffende Fuge, Nachweis entfällt!"},
    {"StrainAtItsLimit",
     [](Model& m) {
         m.WallWidth = 3;
         m.DesignMoment = 10;
         // Just above b / 6 = 3 / 6 = 0,5, so the joint opens and the strain is compared. The
         // strain equals 0,0001, which still passes.
         m.results.Eccentricity = 0.5001;
         m.results.EdgeStrain = 0.0001;
     },
     "Randdehnung epsilon,Rk = 0,000100  <=  0,00010"},
    {"StrainAboveItsLimit",
     [](Model& m) {
         m.WallWidth = 3;
         m.DesignMoment = 10;
         m.results.Eccentricity = 0.6;
         // 0,00012 against 0,00010: the sign turns to ">" and the line ends in "!!!".
         m.results.EdgeStrain = 0.00012;
     },
     "Randdehnung epsilon,Rk = 0,000120  >  0,00010 !!!"},
    {"ShearExceeded",
     [](Model& m) {
         m.HasShearForce = true;
         m.ShearForce = 40;
         m.results.ShearResistance = 31.147;
     },
     "VEd = 40,000 kN  >  VRd = 31,147 kN !!!"},
    {"SpanAboveSix", [](Model& m) { m.SlabSpan = 6.001f; }, "Deckenstützweite l = 6,001 m --> Zentrierleisten vorsehen!"},
    {"Concrete", [](Model& m) { m.MaterialIndex = 57; }, "- Wand oder Pfeiler "},
    // The accidental combination compiles with 1.0 on both parts.
    {"CompilationNote",
     [](Model& m) {
         m.PrintLoadCompilation = true;
         m.PermanentLoadSum = 20;
         m.VariableLoadSum = 10;
         // Equals 1,35 · 20 + 1,50 · 10 = 27 + 15 = 42. With a different Nd the page would call it
         // typed in instead of referring to the compilation.
         m.AxialLoad = 42;
     },
     "(s. nachfolgende Lastzusammenstellung --> Nd = 1,35 x gk + 1,50 x qk)"},
    {"AccidentalCompilationNote",
     [](Model& m) {
         m.PrintLoadCompilation = true;
         m.AccidentalCombination = true;
         m.PermanentLoadSum = 20;
         m.VariableLoadSum = 10;
         // 1,00 · 20 + 1,00 · 10 = 30. The 42 of the case before would not fit these factors.
         m.AxialLoad = 30;
     },
     "(s. nachfolgende Lastzusammenstellung --> Nd = 1,00 x gk + 1,00 x qk)"},
};

class CalculationVerdict : public ::testing::TestWithParam<VerdictCase> {};

// Searches for one line and prints all texts of the page on failure, because a wrong verdict
// usually differs in a sign or a unit.
TEST_P(CalculationVerdict, PrintsItsLine)
{
    Model m = plainWall();
    GetParam().set(m);
    common::SuiteSettings s;
    RecordingCanvas c = RecordingCanvas::printerPage();
    PrintCalculationPage(c, m, s, pictures());
    EXPECT_NE(exactText(c, QString::fromUtf8(GetParam().line)), nullptr) << c.texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculationVerdict, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

// A shear check that could not be made prints its note in place of fvk,
// fvd, max.fvk and the verdict; the figures it did get stay.
TEST(CalculationPage, AShearCheckNotMadeSaysSo)
{
    Model m = plainWall();
    m.HasShearForce = true;
    m.ShearForce = 80;
    m.BrickType = 4;
    // This flag decides over the figures: the results set below are filled in, yet the last two
    // must stay off the page.
    m.results.ShearNotPossible = true;
    // Printed with three decimals, so 1,94472 reads 1,945. It is one of the figures that stay.
    m.results.ShearAlphaS = 1.94472;
    // Larger than the force of 80, so printing it would look like a passed check. The test makes
    // sure that no VRd appears.
    m.results.ShearResistance = 86.689;
    m.results.ShearStrengthMaxFvk = 1.2;
    common::SuiteSettings s;
    RecordingCanvas c = RecordingCanvas::printerPage();
    PrintCalculationPage(c, m, s, pictures());
    const QString all = c.texts().join(QLatin1Char('|'));
    EXPECT_NE(exactText(c, QString::fromUtf8(kShearNotPossibleNote)), nullptr) << all.toStdString();
    EXPECT_NE(exactText(c, QStringLiteral("alpha,s  =  1,945")), nullptr) << all.toStdString();
    // Searched as fragments in the joined texts, so a leftover is found even in the middle of a
    // line.
    for (const char* gone : {"VRd", "max.fvk", "fvd", "fvk  ="})
        EXPECT_FALSE(all.contains(QString::fromUtf8(gone))) << gone;
}

// A compilation of gk 36 and qk 12 kN/m gives Nd = 1,35 · 36 + 1,50 · 12 =
// 66,600 kN/m. Checked with 5000 typed in and the compilation printed, the
// page says so; without the compilation it prints no note; checked with
// 66,600 it refers to the compilation. Either way the compilation's loads at
// the wall foot (gk 36 + self weight 15,9 = 51,9 kN/m) are listed.
TEST(CalculationPage, NdTypedInIsNamedAndTheFootLoadsAreListed)
{
    const QString typed = QStringLiteral("(Nd von Hand eingegeben, nicht aus der Lastzusammenstellung)");
    const QString compiled = QStringLiteral("(s. nachfolgende Lastzusammenstellung --> Nd = 1,35 x gk + 1,50 x qk)");
    const struct {
        float nd;
        bool printCompilation;
        // Compared as a whole line. With the compilation printed it ends at "kN/m"; without it a
        // blank follows, as in the second case.
        const char* ndLine;
        // At most one of the two notes is expected: typed in by hand, or taken from the
        // compilation. Both are false when no compilation is printed.
        bool byHand, compiledNote;
        // Defaults used by the first three cases; the last two overrule them with 0 for an empty
        // compilation.
        float gk = 36, qk = 12;
    } cases[] = {
        {5000, true, "Vertikallast Nd am Wandkopf = 5000,000 kN bzw. kN/m", true, false},
        {5000, false, "Vertikallast Nd am Wandkopf = 5000,000 kN bzw. kN/m ", false, false},
        {66.6f, true, "Vertikallast Nd am Wandkopf = 66,600 kN bzw. kN/m", false, true},
        // An empty compilation printed with Nd 0: 1,35 · 0 + 1,50 · 0 = 0 is
        // what the page says; with Nd 5 it was typed in.
        {0, true, "Vertikallast Nd am Wandkopf = 0,000 kN bzw. kN/m", false, true, 0, 0},
        {5, true, "Vertikallast Nd am Wandkopf = 5,000 kN bzw. kN/m", true, false, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.ndLine);
        // The 66.6f of the third case is not exactly 1,35 · 36 + 1,50 · 12 in binary, so the
        // comparison of Nd with the compilation has to allow for float rounding.
        Model m = plainWall();
        m.PermanentLoadSum = k.gk;
        m.VariableLoadSum = k.qk;
        m.PrintLoadCompilation = k.printCompilation;
        m.AxialLoad = k.nd;
        // 15,9 is the self weight of the default wall: 10 kN/m³ · 0,24 · 2,65 · 2,5 m. The sum is
        // set by hand, as no check runs here.
        m.results.PermanentAxialLoad = 36 + 15.9;
        m.results.VariableAxialLoad = 12;
        common::SuiteSettings s;
        RecordingCanvas c = RecordingCanvas::printerPage();
        PrintCalculationPage(c, m, s, pictures());
        ASSERT_NE(exactText(c, QString::fromUtf8(k.ndLine)), nullptr) << c.texts().join(QLatin1Char('|')).toStdString();
        const RecordedPrimitive* note = exactText(c, typed);
        EXPECT_EQ(note != nullptr, k.byHand);
        if (note) {
            // One line, 4 mm, below the Nd line at 108.
            EXPECT_EQ(note->p1.y(), 112);
        }
        EXPECT_EQ(exactText(c, compiled) != nullptr, k.compiledNote);
        // The foot loads of a compilation are passed on whatever Nd was checked.
        if (k.gk != 0 || k.qk != 0) {
            // This also holds for the second case: the foot loads depend on the load sums and not
            // on whether the compilation is printed.
            EXPECT_NE(c.findText(QStringLiteral("Lasten am Wandfuss")), nullptr);
            EXPECT_NE(exactText(c, QStringLiteral("N aus g  =  51,900 kN bzw. kN/m")), nullptr);
        }
    }
}

// With every optional block the foot loads stand at 266 (heading), 271 and
// 275 mm with three remark lines, each fewer line lifts them by 4 mm. A
// 10 pt line is about 4 mm high (10 pt = 3,53 mm plus leading), so with the
// footer on (band from 274 mm) a line at 271 would reach into the band and
// one at 267 would not: the first line that would goes to page 2 at 30 mm,
// the lines after it follow 4 mm apart, the lines above stay on page 1.
// Without a footer nothing is hidden and every line stays on page 1.
TEST(CalculationPage, TheFirstLineThatWouldRunIntoTheFooterStartsTheNextPage)
{
    struct At {
        int page;
        double y;
    };
    // Taking a remark line away moves the foot load block up by 4 mm, so the three cases with a
    // footer put the break before the second line, before the third and nowhere. The fourth
    // repeats the first without a footer.
    const struct {
        int remarkLines;
        bool footer;
        At head, permanent, variable;
    } cases[] = {
        {3, true, {1, 266}, {2, 30}, {2, 34}},
        {2, true, {1, 262}, {1, 267}, {2, 30}},
        {1, true, {1, 258}, {1, 263}, {1, 267}},
        {3, false, {1, 266}, {1, 271}, {1, 275}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.remarkLines << " remark lines, footer " << k.footer);
        Model m = fullWall();
        // Empties the lines from the end, so those that remain are the first ones without a gap.
        // For k.remarkLines = 3 the loop does nothing.
        for (int i = k.remarkLines + 1; i <= 3; ++i)
            m.remarks.PreliminaryRemarkLines(i).clear();
        common::SuiteSettings s;
        s.header.PrintFooter = common::Cell(k.footer);
        s.header.PrintProgramName = true;
        RecordingCanvas c = RecordingCanvas::printerPage();
        const double y = PrintCalculationPage(c, m, s, pictures());
        const RecordedPrimitive* verdict = textStarting(c, QStringLiteral("VEd = 40,000"));
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(verdict->page, 1);
        // The shear verdict is the line before the block and stands 6 mm above its heading. It
        // shows that the lines before the break keep their place.
        EXPECT_EQ(verdict->p1.y(), k.head.y - 6);
        const std::pair<const char*, At> lines[] = {
            {"Lasten am Wandfuss", k.head}, {"N aus g  =  ", k.permanent}, {"N aus q  =  ", k.variable}};
        for (const auto& [start, at] : lines) {
            const RecordedPrimitive* p = textStarting(c, QString::fromUtf8(start));
            ASSERT_NE(p, nullptr) << start;
            EXPECT_EQ(p->page, at.page) << start;
            EXPECT_EQ(p->p1.y(), at.y) << start;
        }
        // Position and current page together tell the caller where to go on printing; after a
        // break the position counts from the top of the new page.
        EXPECT_EQ(y, k.variable.y);
        EXPECT_EQ(c.Page(), k.variable.page);
        // A page left for the next is closed with its footer first.
        const RecordedPrimitive* footer = textStarting(c, QStringLiteral("Projekt :  "));
        // The footer of the page on which printing ends is not drawn by PrintCalculationPage. With
        // the footer on but no break, the third case, there is none yet.
        EXPECT_EQ(footer != nullptr, k.footer && k.variable.page == 2);
        if (footer) {
            EXPECT_EQ(footer->page, 1);
            EXPECT_EQ(footer->p1.y(), 275);
        }
    }
}

// --- load compilation and remarks ------------------------------------------------------

Model withLoads(int permanent, int variable)
{
    // Builds on plainWall(), with rows and sums set independently of each other. The tests use
    // this to tell a stored sum from one added up while printing.
    Model m = plainWall();
    m.PrintLoadCompilation = true;
    // A file may hold more rows than the dialog's 20.
    if (permanent > m.PermanentLoads.ubound(2))
        m.PermanentLoads.redimPreserve(common::Bounds{1, 2}, common::Bounds{1, permanent});
    for (int r = 1; r <= permanent; ++r) {
        m.PermanentLoads(1, r) = common::Cell(QStringLiteral("Decke %1").arg(r));
        // The amounts differ from row to row: 2,5, then 5, then 7,5.
        m.PermanentLoads(2, r) = common::Cell(2.5 * r);
    }
    for (int r = 1; r <= variable; ++r) {
        m.VariableLoads(1, r) = common::Cell(QStringLiteral("Nutzlast %1").arg(r));
        m.VariableLoads(2, r) = common::Cell(1.5);
    }
    // The count decides how many rows are printed. Tests overwrite it later to get counts that do
    // not match the filled rows.
    m.PermanentLoadCount = Int16(permanent);
    m.VariableLoadCount = Int16(variable);
    // Deliberately not the sum of the rows: two rows give 2,5 + 5 = 7,5, while the page has to
    // show 12,500.
    m.PermanentLoadSum = 12.5f;
    m.VariableLoadSum = 3;
    return m;
}

struct TableBreakCase {
    const char* name;
    int permanent;
    // The heading stands 10 mm further down on a whole millimetre: 141 gives 151 and 200,3 gives
    // 210.
    double entry; // running position handed over
    int headingPage;
    double headingAt;
};

// 20 rows need a line position below 270 - 118 = 152; 3 rows from 200.3 stay (210 < 237).
const TableBreakCase kTableBreaks[] = {
    {"TwentyRowsFrom151Stay", 20, 141, 1, 151},
    {"TwentyRowsFrom152Move", 20, 142, 2, 30},
    {"ThreeRowsFrom210Stay", 3, 200.3, 1, 210},
    // 21 rows read from a file: 270 - (18 + 105) = 147.
    {"TwentyOneRowsFrom146Stay", 21, 136, 1, 146},
    {"TwentyOneRowsFrom147Move", 21, 137, 2, 30},
};

class LoadTables : public ::testing::TestWithParam<TableBreakCase> {};

// The table needs 18 mm plus 5 mm a row. For 20 rows that is 118, so the heading may stand at 151
// but at 270 - 118 = 152 the table moves to page 2 and starts at 30.
TEST_P(LoadTables, PermanentTableBreaksByItsBudget)
{
    const TableBreakCase& k = GetParam();
    const Model m = withLoads(k.permanent, 0);
    common::SuiteSettings s;
    RecordingCanvas c = RecordingCanvas::printerPage();
    PrintLoadPages(c, m, s, pictures(), k.entry);
    const RecordedPrimitive* heading = exactText(c, QStringLiteral("Lastzusammenstellung : "));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->page, k.headingPage);
    EXPECT_EQ(heading->p1, QPointF(20, k.headingAt));
    EXPECT_TRUE(heading->font.bold && heading->font.underline);
    EXPECT_EQ(exactText(c, QStringLiteral("a) ständige Lasten (charakt. Werte): "))->p1.y(), k.headingAt + 6);
    // Every row the table holds is printed, the last one too.
    EXPECT_NE(exactText(c, QStringLiteral("Decke %1").arg(k.permanent)), nullptr);
    // PrintLoadPages closes the document itself, once, however many pages it took. Nothing can be
    // printed into it after the call.
    EXPECT_EQ(c.documentsEnded(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadTables, ::testing::ValuesIn(kTableBreaks),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the contents of the tables: long names cut at 45 characters, formulas printed as text
// beside the amounts, and the sum taken from the model.
TEST(LoadTables, RowsAreCutAndSummedAsStored)
{
    Model m = withLoads(2, 0);
    // A table taken over from the dialog carries its formulas.
    m.PermanentLoads.redimPreserve(common::Bounds{1, 3}, common::Bounds{1, kLoadRows});
    m.PermanentLoads(1, 1) = common::Cell(QString(60, QLatin1Char('x')));
    // Matches the amount of row 1, 2 · 1,25 = 2,5, but the printout shows formula and amount side
    // by side without working one out from the other.
    m.PermanentLoads(3, 1) = common::Cell(QStringLiteral("2*1,25"));
    common::SuiteSettings s;
    RecordingCanvas c = RecordingCanvas::printerPage();
    PrintLoadPages(c, m, s, pictures(), 60);
    EXPECT_NE(exactText(c, QString(45, QLatin1Char('x'))), nullptr);
    EXPECT_NE(exactText(c, QStringLiteral("2*1,25")), nullptr);
    EXPECT_NE(exactText(c, QStringLiteral("2,500")), nullptr);
    EXPECT_NE(exactText(c, QStringLiteral("5,000")), nullptr);
    // The stored sum, not the rows added up.
    const RecordedPrimitive* sum = exactText(c, QStringLiteral("12,500"));
    ASSERT_NE(sum, nullptr);
    EXPECT_TRUE(sum->font.bold);
    EXPECT_EQ(sum->p1.x(), 171);
    // The variable table without rows: head and a sum row of 3,000.
    EXPECT_NE(exactText(c, QStringLiteral("b) veränderliche Lasten (charakt. Werte): ")), nullptr);
    EXPECT_NE(exactText(c, QStringLiteral("3,000")), nullptr);
    // The heads are ruled with width 5 up to 200 mm.
    bool thickHead = false;
    // A line from x 20 to x 200 with width 5 is a head rule; finding one is enough.
    for (const RecordedPrimitive& p : c.primitives())
        thickHead = thickHead || (p.kind == Kind::Line && p.drawWidth == 5 && p.p1.x() == 20 && p.p2.x() == 200);
    EXPECT_TRUE(thickHead);
}

// A count of 3.5 from a file prints rows 1 to 3 and budgets 18 + 5 x 3.5 =
// 35.5 mm: the table stays below line position 270 - 35.5 = 234.5. Its sum
// row stands at T + 5 x 3.5 and the next block at rnd(T + 5 x 2.5 + 1) + 10.
TEST(LoadTables, AFractionalCountBudgetsAsItStands)
{
    RecordingCanvas probe = RecordingCanvas::printerPage();
    probe.setFontSize(8);
    const double TH = probe.TextHeight(QStringLiteral("lala"));
    // The positions in this test are worked out with a row height of 5 mm. If the font metrics
    // gave another height, they would all be wrong, so the test stops here first.
    ASSERT_EQ(std::nearbyint(TH + 2), 5);
    struct Case {
        double entry;
        int page;
        double headingAt;
    } cases[] = {{224, 1, 234}, {225, 2, 30}};
    for (const Case& k : cases) {
        // Four rows are filled, so the missing "Decke 4" comes from the count of 3,5 and not from
        // an empty row.
        Model m = withLoads(4, 0);
        m.PermanentLoadCount = 3.5;
        common::SuiteSettings s;
        RecordingCanvas c = RecordingCanvas::printerPage();
        PrintLoadPages(c, m, s, pictures(), k.entry);
        const RecordedPrimitive* heading = exactText(c, QStringLiteral("Lastzusammenstellung : "));
        ASSERT_NE(heading, nullptr) << k.entry;
        EXPECT_EQ(heading->page, k.page) << k.entry;
        EXPECT_EQ(heading->p1.y(), k.headingAt) << k.entry;
        for (int r = 1; r <= 3; ++r)
            EXPECT_NE(exactText(c, QStringLiteral("Decke %1").arg(r)), nullptr) << k.entry << " " << r;
        EXPECT_EQ(exactText(c, QStringLiteral("Decke 4")), nullptr) << k.entry;
        // Heading, "a)" 6 below, head rule 5 further, head texts 2 below it.
        const double T = k.headingAt + 13 + 1 + TH;
        const RecordedPrimitive* sum = exactText(c, QStringLiteral("12,500"));
        ASSERT_NE(sum, nullptr) << k.entry;
        // The sum row moves down by the full 3,5 rows, 17,5 mm, though three rows are printed. The
        // last 1 is the gap between the row's top and its text.
        EXPECT_NEAR(sum->p1.y(), T + 17.5 + 1, 1e-9) << k.entry;
        // From 234 the next block (about 275) is past 255 and goes to page 2.
        const RecordedPrimitive* b = exactText(c, QStringLiteral("b) veränderliche Lasten (charakt. Werte): "));
        ASSERT_NE(b, nullptr) << k.entry;
        EXPECT_EQ(b->page, 2) << k.entry;
        // On page 2, with TH about 3,2, T is about 47,2 and the next block stands at rnd(60,7) +
        // 10 = 71.
        EXPECT_EQ(b->p1.y(), k.page == 1 ? 30 : std::nearbyint(T + 12.5 + 1) + 10) << k.entry;
    }
}

// A count below 0 read from a file lifts the sum row by 5 mm a row; only
// where the row would stand in the page header (5 to 25 mm) or off the sheet
// does the table print as empty.
TEST(LoadTables, ANegativeCountLiftsTheSumRowWhileItStaysInThePageBody)
{
    RecordingCanvas probe = RecordingCanvas::printerPage();
    probe.setFontSize(8);
    const double TH = probe.TextHeight(QStringLiteral("lala"));
    const double h = std::nearbyint(TH + 2);
    ASSERT_EQ(h, 5); // the usual 8 pt metrics
    // Entry 20 gives line position 30: heading 30, "a)" 36, head rule 41,
    // head texts 43, head bottom T = 44 + TH.
    const double T = 44 + TH;
    struct Case {
        int count;
        // The sum text stands 1 mm below the top of its row, hence the + 1. For -5 the row would
        // begin at about 47,2 - 25 = 22,2, inside the header, so the position without any lift is
        // expected.
        double sumAt;
    };
    const Case cases[] = {
        {-1, T - 5 + 1},  // on the head line, about 43,2
        {-3, T - 15 + 1}, // about 33,2: still below the header
        {-4, T - 20 + 1}, // about 28,2, the row from about 27,2: clear of the header
        {-5, T + 1},      // the row from about 22,2 would be in the header: empty table, about 48,2
        {-12, T + 1},     // -11,8 would be off the sheet
    };
    for (const Case& k : cases) {
        // No rows at all, so nothing but the count can move the sum row.
        Model m = withLoads(0, 0);
        m.PermanentLoadCount = Int16(k.count);
        common::SuiteSettings s;
        RecordingCanvas c = RecordingCanvas::printerPage();
        PrintLoadPages(c, m, s, pictures(), 20);
        const RecordedPrimitive* sum = exactText(c, QStringLiteral("12,500"));
        ASSERT_NE(sum, nullptr) << k.count;
        EXPECT_EQ(sum->page, 1) << k.count;
        EXPECT_NEAR(sum->p1.y(), k.sumAt, 1e-9) << k.count;
        const RecordedPrimitive* b = exactText(c, QStringLiteral("b) veränderliche Lasten (charakt. Werte): "));
        ASSERT_NE(b, nullptr) << k.count;
        // The block after the table must not follow the lifted sum row up into the header; it
        // starts at 30 mm or lower on its page.
        EXPECT_GE(b->p1.y(), 30) << k.count;
    }
}

// A count of -1 budgets 18 - 5 = 13 mm: the table stays on the page below
// line position 270 - 13 = 257. At 254 its head bottom is 254 + 6 + 5 + 2 +
// 1 + TH, about 271,2, and the lifted sum row ends there: above the footer
// band at 274.
TEST(LoadTables, ANegativeCountBudgetsItsOwnRows)
{
    struct Case {
        double entry;
        int page;
        double headingAt;
    } cases[] = {{244, 1, 254}, {246, 1, 256}, {247, 2, 30}};
    for (const Case& k : cases) {
        Model m = withLoads(0, 0);
        m.PermanentLoadCount = -1;
        common::SuiteSettings s;
        RecordingCanvas c = RecordingCanvas::printerPage();
        PrintLoadPages(c, m, s, pictures(), k.entry);
        const RecordedPrimitive* heading = exactText(c, QStringLiteral("Lastzusammenstellung : "));
        ASSERT_NE(heading, nullptr) << k.entry;
        EXPECT_EQ(heading->page, k.page) << k.entry;
        EXPECT_EQ(heading->p1.y(), k.headingAt) << k.entry;
        const RecordedPrimitive* sum = exactText(c, QStringLiteral("12,500"));
        ASSERT_NE(sum, nullptr) << k.entry;
        EXPECT_EQ(sum->page, k.page) << k.entry;
        // Even at heading 256 the lifted row ends at about 273,2, still above the footer band.
        EXPECT_LT(sum->p1.y(), 274) << k.entry;
    }
}

// Prints once with few lines and once with enough to fill the page, then looks up on which page
// each line landed to find the break.
TEST(Remarks, LinesBreakAt264AndTheLastNeverBreaks)
{
    for (const int count : {3, 40}) {
        Model m = plainWall();
        m.remarks.RemarkLineCount = Int16(count);
        for (int i = 1; i <= count; ++i)
            m.remarks.RemarkLines(i) = QStringLiteral("Bemerkung %1").arg(i);
        common::SuiteSettings s;
        RecordingCanvas c = RecordingCanvas::printerPage();
        // Line position 240: the first line at 241.
        PrintLoadPages(c, m, s, pictures(), 230);
        const RecordedPrimitive* first = exactText(c, QStringLiteral("Bemerkung 1"));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->p1.y(), 241);
        EXPECT_EQ(first->font.name, QStringLiteral("Courier New"));
        // Ends up as the number of the last remark on page 1. The line before it is read as well,
        // so at least two must fit there, as they do from 241 mm.
        int lastOnFirstPage = 0;
        for (int i = 1; i <= count; ++i) {
            const RecordedPrimitive* p = exactText(c, QStringLiteral("Bemerkung %1").arg(i));
            ASSERT_NE(p, nullptr);
            if (p->page == 1)
                lastOnFirstPage = i;
        }
        const double lastY = exactText(c, QStringLiteral("Bemerkung %1").arg(lastOnFirstPage))->p1.y();
        const double before = exactText(c, QStringLiteral("Bemerkung %1").arg(lastOnFirstPage - 1))->p1.y();
        if (count == 3) {
            EXPECT_EQ(lastOnFirstPage, 3) << "few lines stay on the page";
            continue;
        }
        // The line that reached 264 is the last of its page; the next is at 31.
        EXPECT_GE(std::nearbyint(lastY), 264);
        EXPECT_LT(std::nearbyint(before), 264);
        const RecordedPrimitive* next = exactText(c, QStringLiteral("Bemerkung %1").arg(lastOnFirstPage + 1));
        EXPECT_EQ(next->page, 2);
        // New pages start at line position 30, and the text stands 1 mm below it.
        EXPECT_EQ(next->p1.y(), 31);
        EXPECT_EQ(c.documentsEnded(), 1);
    }
}

// A count below 0 from a file holds no line to print, yet it is not 0:
// above line position 264 the page still breaks before the remarks.
TEST(Remarks, ANegativeCountBreaksAbove264AndPrintsNoLine)
{
    // Entry 254 gives line position 264, which is not above the limit; 255 gives 265 and breaks
    // the page.
    const std::pair<double, int> cases[] = {{254, 1}, {255, 2}};
    for (const auto& [entry, pages] : cases) {
        Model m = plainWall();
        m.remarks.RemarkLineCount = -1;
        m.remarks.RemarkLines(1) = QStringLiteral("Eine Bemerkung");
        common::SuiteSettings s;
        RecordingCanvas c = RecordingCanvas::printerPage();
        PrintLoadPages(c, m, s, pictures(), entry);
        // Highest page number among the recorded primitives. A new page is noticed by something
        // being drawn on it, since no remark line is there to look for.
        int lastPage = 1;
        for (const RecordedPrimitive& p : c.primitives())
            lastPage = std::max(lastPage, p.page);
        EXPECT_EQ(lastPage, pages) << entry;
        EXPECT_EQ(exactText(c, QStringLiteral("Eine Bemerkung")), nullptr) << entry;
    }
}

TEST(Remarks, TheFirstLineBreaksOnlyAbove264)
{
    // At line position 264 the first remark still prints on page 1 at 265. This differs from the
    // break between lines, where reaching 264 is enough.
    const std::pair<double, std::pair<int, double>> cases[] = {{254, {1, 265}}, {255, {2, 31}}};
    for (const auto& [entry, expected] : cases) {
        Model m = plainWall();
        m.remarks.RemarkLineCount = 1;
        m.remarks.RemarkLines(1) = QStringLiteral("Eine Bemerkung");
        common::SuiteSettings s;
        RecordingCanvas c = RecordingCanvas::printerPage();
        PrintLoadPages(c, m, s, pictures(), entry);
        const RecordedPrimitive* p = exactText(c, QStringLiteral("Eine Bemerkung"));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->page, expected.first) << entry;
        EXPECT_EQ(p->p1.y(), expected.second) << entry;
    }
}

} // namespace
} // namespace masonrywall
