#include "programs/planeframe/print/design_printout.h"

#include "programs/planeframe/design/design_preparation.h"
#include "programs/planeframe/print/design_check_tables.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

// Height of "lala" in Arial at a size on the printer, as the tables measure it.
double lineHeight(double points)
{
    RecordingCanvas r = RecordingCanvas::printerPage();
    r.setFontSize(points);
    return r.TextHeight(QStringLiteral("lala"));
}

struct Placed {
    const char* text;
    double x, y;
    int page = 1;
};

class DesignPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Context::instance().setDecimalSeparator(QChar(','));
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
        m.CrossSectionCount = 0;
        p = std::make_unique<Printout>(c, s);
    }

    int section(int code, const QString& name, int shape = 1)
    {
        const int i = ++m.CrossSectionCount;
        m.CrossSectionTable(i, CsName) = Cell(name);
        m.CrossSectionTable(i, CsMaterial) = Cell(code);
        m.CrossSectionTable(i, CsSeries) = Cell(shape);
        return i;
    }

    int bar(int sec)
    {
        const int b = m.barCount() + 1;
        m.BarCount = Cell(b);
        m.BarTable(BarStartSection, b) = Cell(sec);
        m.BarTable(BarEndSection, b) = Cell(sec);
        return b;
    }

    const RecordedPrimitive* text(const QString& t, int page = 0) const
    {
        for (const RecordedPrimitive& q : c.primitives())
            if (q.kind == Kind::Text && q.text == t && (page == 0 || q.page == page))
                return &q;
        return nullptr;
    }

    void expectPlaced(const std::vector<Placed>& want) const
    {
        for (const Placed& w : want) {
            const RecordedPrimitive* q = text(QString::fromUtf8(w.text), w.page);
            ASSERT_TRUE(q) << w.text;
            EXPECT_NEAR(q->p1.x(), w.x, 1e-4) << w.text;
            EXPECT_NEAR(q->p1.y(), w.y, 1e-4) << w.text;
        }
    }

    int lines(double x1, double y1, double x2, double y2, int width) const
    {
        int n = 0;
        for (const RecordedPrimitive& q : c.primitives())
            n += q.kind == Kind::Line && std::abs(q.p1.x() - x1) < 1e-4 && std::abs(q.p1.y() - y1) < 1e-4
                && std::abs(q.p2.x() - x2) < 1e-4 && std::abs(q.p2.y() - y2) < 1e-4 && q.drawWidth == width;
        return n;
    }

    Model m;
    DesignState d;
    common::SuiteSettings s;
    RecordingCanvas c = RecordingCanvas::printerPage();
    std::unique_ptr<Printout> p;
};

// --- thresholds

TEST(DesignPageThresholds, OneTable)
{
    const std::pair<double, double> table[] = {
        {design_page::DiagramPageBreak, 170},     {design_page::ConcreteSectionBreak, 226},
        {design_page::BucklingSectionBreak, 240}, {design_page::ShearTableBreak, 240},
        {design_page::TableBreak, 245},           {design_page::RowBreak, 260},
    };
    for (const auto& [value, mm] : table)
        EXPECT_EQ(value, mm);
}

// A 1001 x 673 picture (the frame at 15 twips a pixel) prints 127.742 mm
// high: one picture unit (600 to the height) is 127.742 / 600 mm. Only the
// diagram's texts (value labels, notes, marks) may not reach the footer box
// at 274, whose texts would garble them; lines may run under it. Above
// 170 mm a diagram begins a new page whatever it holds.
struct DiagramBreakCase {
    const char* what;
    double y;
    int lowestRow;    // lowest drawn pixel row, -1 for a blank picture
    double textDepth; // how far down its texts reach, as a part of its height
    bool footer;
    int page;
    double placedY;
};

void PrintTo(const DiagramBreakCase& k, std::ostream* os)
{
    *os << k.what << " at " << k.y;
}

class DiagramBreak : public DesignPages, public ::testing::WithParamInterface<DiagramBreakCase> {};

TEST_P(DiagramBreak, OnlyItsTextsKeepClearOfTheFooter)
{
    const DiagramBreakCase& k = GetParam();
    s.header.PrintFooter = k.footer ? Cell(true) : Cell();
    Printout q(c, s);
    q.PageCursorY = float(k.y);
    QImage picture(1001, 673, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The title near the top and the lowest drawn row.
    for (int x = 100; x < 900 && k.lowestRow >= 0; ++x) {
        picture.setPixel(x, 10, qRgb(0, 0, 0));
        picture.setPixel(x, k.lowestRow, qRgb(0, 0, 128));
    }
    PrintDesignDiagramPage(q, DesignDiagramImage{picture, k.textDepth});
    const RecordedPrimitive* placed = nullptr;
    for (const RecordedPrimitive& r : c.primitives())
        if (r.kind == Kind::Picture)
            placed = &r;
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->page, k.page);
    EXPECT_NEAR(placed->p1.y(), k.placedY, 1e-3);
    EXPECT_NEAR(q.PageCursorY, k.placedY + 127.742, 1e-3);
}

// The plain beam: a 10 m beam fitted by x lies at 600 / 2 - 20 = 280 units,
// a full downward ordinate 60 below at 220, its label 15 below that and
// about 10 units high down to 195.3, 404.7 units from the top: 404.7 / 600 x
// 127.742 = 86.162 mm; from 157.742 it ends at 243.904, above the footer.
// The system fitted by z: its lowest bar at z = 0 lies at (600 - 330) / 2 -
// 20 = 115 units, the ordinate at 55, the As,1 label's top 3 below at 52 and
// its lower edge about 10 below that, 558 units from the top: 558 / 600 x
// 127.742 = 118.800 mm; from 157.742 the label reaches 276.542, inside the
// footer box. Printed without values (or with its lowest part unlabelled),
// only its outline reaches down there: row 614 of 673, and nothing is
// garbled. Texts down to the last row reach y + 127.742: from 146.25 that
// is 273.992, from 146.26 it is 274.002.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiagramBreak,
    ::testing::Values(DiagramBreakCase{"blank", 157.742, -1, 0, true, 1, 157.742},
                      DiagramBreakCase{"plain beam", 157.742, 453, 404.7 / 600, true, 1, 157.742},
                      DiagramBreakCase{"fitted by z", 157.742, 625, 558.0 / 600, true, 2, 30},
                      DiagramBreakCase{"fitted by z, no footer", 157.742, 625, 558.0 / 600, false, 1, 157.742},
                      DiagramBreakCase{"fitted by z, no values", 157.742, 614, 0, true, 1, 157.742},
                      DiagramBreakCase{"lines lower than the labels", 157.742, 672, 404.7 / 600, true, 1, 157.742},
                      DiagramBreakCase{"texts to the last row", 146.25, 672, 1, true, 1, 146.25},
                      DiagramBreakCase{"texts to the last row", 146.26, 672, 1, true, 2, 30},
                      DiagramBreakCase{"texts to the last row, no footer", 146.26, 672, 1, false, 1, 146.26},
                      DiagramBreakCase{"blank at 170", 170, -1, 0, true, 1, 170},
                      DiagramBreakCase{"blank at 170.1", 170.1, -1, 0, true, 2, 30},
                      DiagramBreakCase{"blank at 170.1, no footer", 170.1, -1, 0, false, 2, 30}));

// --- timber parameters

struct TimberCase {
    bool glulam, kerto, shear, creep;
    int altitude;
    std::vector<Placed> placed;
    double caption; // y of "kmod-Werte:"
};

class TimberParameters : public DesignPages, public ::testing::WithParamInterface<TimberCase> {};

TEST_P(TimberParameters, LinesAndKmodTable)
{
    const TimberCase& k = GetParam();
    m.TimberBarCount = 1;
    m.TimberGammaM = 1.3f;
    m.ServiceClass = 2;
    m.GlulamBendingIncrease = k.glulam;
    m.KertoBendingReduction = k.kerto;
    m.ShearStrengthIncrease = k.shear;
    m.BucklingCreep = k.creep;
    m.SiteAltitude = Int16(k.altitude);
    // The values of a new project: service class across, load duration down.
    const float kmod[4][3] = {{0.6f, 0.6f, 0.5f}, {0.7f, 0.7f, 0.55f}, {0.8f, 0.8f, 0.65f}, {0.9f, 0.9f, 0.7f}};
    m.KmodTable.redim(Bounds{1, 3}, Bounds{1, 4});
    for (int ld = 1; ld <= 4; ++ld)
        for (int sc = 1; sc <= 3; ++sc)
            m.KmodTable(sc, ld) = kmod[ld - 1][sc - 1];
    PrintDesignParameters(*p, m, d, tickBoxPicture());

    expectPlaced({{"Parameter Holzbemessung DIN 1052(2008):", 20, 30},
                  {"g", 28, 36},
                  {"M = 1,300 [-] (bzw. 1,00 bei außergew. LFK)", 30, 38},
                  {"Nutzungsklasse NKL = 2", 28, 44},
                  {"kmod-Werte:", 20, k.caption}});
    expectPlaced(k.placed);
    EXPECT_EQ(text(QStringLiteral("g"))->font.name, QStringLiteral("Symbol"));
    const double h = lineHeight(8);
    const double yT = k.caption + 5;
    EXPECT_EQ(lines(20, yT, 100, yT, 5), 1);
    expectPlaced({{"LED", 21, yT + 2}, {"NKL 1", 41, yT + 2}, {"NKL 2", 61, yT + 2}, {"NKL 3", 81, yT + 2}});
    const char* rows[4][4] = {{"ständig", "0,60", "0,60", "0,50"},
                              {"lang", "0,70", "0,70", "0,55"},
                              {"mittel", "0,80", "0,80", "0,65"},
                              {"kurz", "0,90", "0,90", "0,70"}};
    for (int r = 0; r < 4; ++r) {
        const double y = yT + 3 + h + r * (h + 2) + 1;
        const QString label = QString::fromUtf8(rows[r][0]);
        const RecordedPrimitive* first = text(label);
        ASSERT_TRUE(first) << rows[r][0];
        EXPECT_NEAR(first->p1.y(), y, 1e-4);
        // The cells of the row in their columns, at the row's y.
        int found = 0;
        for (const RecordedPrimitive& q : c.primitives())
            for (int col = 1; col < 4; ++col)
                found += q.kind == Kind::Text && q.text == QString::fromUtf8(rows[r][col])
                    && std::abs(q.p1.x() - (21 + 20 * col)) < 1e-4 && std::abs(q.p1.y() - y) < 1e-4;
        EXPECT_EQ(found, 3) << rows[r][0];
    }
    EXPECT_NEAR(p->PageCursorY, yT + h + 3 + 3 * (h + 2) + 11, 1e-3);
    EXPECT_EQ(c.Page(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimberParameters,
    ::testing::Values(
        TimberCase{
            true,
            true,
            true,
            true,
            100,
            {{"Höhe über NN kleiner/gleich 1000m (für kmod-Werte)", 28, 48},
             {"fm,d wird für BSH mit h<=600 mm erhöht!", 28, 52},
             {"fm,d wird für KERTO-S bei h>300 mm abgemindert!", 28, 56},
             {"fv,d wird in Bereichen, welche min. 1,50m vom Hirnholzende entfernt sind, um 30% erhöht", 28, 60},
             {"Beim Knicknachweis wird der Kriecheinfluss bei ständigem Lastanteil >70% in NKL2 und NKL3 angesetzt!",
              28, 64}},
            70},
        TimberCase{false,
                   true,
                   true,
                   true,
                   1001,
                   {{"Höhe über NN größer 1000m (für kmod-Werte)", 28, 48},
                    {"fm,d wird für KERTO-S bei h>300 mm abgemindert!", 28, 52}},
                   66},
        TimberCase{false,
                   false,
                   false,
                   false,
                   1000,
                   {{"Höhe über NN kleiner/gleich 1000m (für kmod-Werte)", 28, 48},
                    {"fv,d wird in Bereichen, welche min. 1,50m vom Hirnholzende entfernt sind, nicht erhöht", 28, 52},
                    {"Beim Knicknachweis wird der Kriecheinfluss bei ständigem Lastanteil >70% in NKL2 und NKL3 nicht "
                     "angesetzt!",
                     28, 56}},
                   62}));

// --- steel parameters

struct SteelCase {
    QChar decimal;
    const char* gamma;
};

class SteelParameters : public DesignPages, public ::testing::WithParamInterface<SteelCase> {};

TEST_P(SteelParameters, LinesAndMethodPerBar)
{
    platform::Context::instance().setDecimalSeparator(GetParam().decimal);
    const int steel = section(1, QStringLiteral("IPE 200 - S235 (St37)"));
    const int timber = section(11, QStringLiteral("Nadelholz C24"));
    bar(steel);
    bar(steel);
    bar(timber);
    bar(steel);
    m.SteelDesignMethod(1) = 1;
    m.SteelDesignMethod(2) = 0;
    m.SteelDesignMethod(4) = 2;
    m.SteelBarCount = 3;
    m.SteelGammaM = 1.1f;
    m.SteelAngleStressIncrease = false;
    m.SteelLocalPlasticity = true;
    PrintDesignParameters(*p, m, d, tickBoxPicture());
    expectPlaced({{"Parameter Stahlbemessung DIN 18800:", 20, 30},
                  {"g", 28, 36},
                  {"Bei Winkelquerschnitten werden die Längsspannungen nicht um 30% erhöht!", 28, 44},
                  {"Die zulässige Vergleichsspannung im Verfahren e-e wird um 10% erhöht!", 28, 48},
                  {"Der Nachweis b/t erfolgt nur für nicht gevoutete Doppel-T Querschnitte", 28, 52},
                  {"Bemessungsverfahren (stabweise):", 20, 57},
                  {"Stab", 21, 64},
                  {"Bemessungsverfahren", 41, 64}});
    EXPECT_TRUE(text(QStringLiteral("M = ") + QString::fromUtf8(GetParam().gamma)
                     + QStringLiteral(" [-] (bzw. 1,00 bei außergew. LFK)")));
    const double h = lineHeight(8);
    const auto rowY = [h](int r) { return 65 + h + r * (h + 2) + 1; };
    expectPlaced({{"1", 21, rowY(0)}, {"elastisch - elastisch", 41, rowY(0)}, {"2", 21, rowY(1)}, {"4", 21, rowY(2)}});
    EXPECT_FALSE(text(QStringLiteral("3")));
    int plastic = 0;
    for (const RecordedPrimitive& q : c.primitives())
        plastic += q.kind == Kind::Text && q.text == QStringLiteral("elastisch - plastisch");
    EXPECT_EQ(plastic, 2);
    EXPECT_EQ(lines(20, 62, 100, 62, 5), 1);
    EXPECT_NEAR(p->PageCursorY, rowY(2) + 10, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Separators, SteelParameters,
                         ::testing::Values(SteelCase{QChar(','), "1,100"}, SteelCase{QChar('.'), "1.100"}));

// Only steel-counted free sections: the lines, the caption and the heads of
// the method table, no row; the next section 10 mm below the heads.
TEST_F(DesignPages, SteelMethodHeadsWithoutARow)
{
    bar(section(42, QStringLiteral("freier Querschnitt")));
    m.SteelBarCount = 1;
    PrintDesignParameters(*p, m, d, tickBoxPicture());
    const double h = lineHeight(8);
    expectPlaced({{"Der Nachweis b/t erfolgt nur für nicht gevoutete Doppel-T Querschnitte", 28, 52},
                  {"Bemessungsverfahren (stabweise):", 20, 57},
                  {"Stab", 21, 64},
                  {"Bemessungsverfahren", 41, 64}});
    EXPECT_EQ(lines(20, 62, 100, 62, 5), 1);
    EXPECT_EQ(lines(20, 65 + h, 100, 65 + h, 5), 1);
    EXPECT_FALSE(text(QStringLiteral("1")));
    EXPECT_FALSE(text(QStringLiteral("elastisch - elastisch")) || text(QStringLiteral("elastisch - plastisch")));
    EXPECT_NEAR(p->PageCursorY, 75 + h, 1e-4);
    EXPECT_EQ(p->SectionY, double(p->PageCursorY));
}

// What follows the listed bar whose row first reaches 260 mm.
enum class Tail { Nothing, Unlisted, Listed };

struct RowBreakCase {
    bool buckling; // the buckling table, else the design-method table
    Tail tail;
};

class PerBarRowBreak : public DesignPages, public ::testing::WithParamInterface<RowBreakCase> {};

// The row at 260 mm or below ends the page unless its bar is the structure's
// last: a page follows also when no later bar has a row, and then holds the
// title and the heads alone, with the next section 10 mm below the heads.
TEST_P(PerBarRowBreak, AfterAnyRowButTheLastBars)
{
    const RowBreakCase& k = GetParam();
    const double h = lineHeight(8);
    // Text of row 0 from a section at 30 mm: the method table's heads from
    // 62, the buckling table's from 45, each 3 + h high.
    const double first = k.buckling ? 49 + h : 66 + h;
    const int r = int(std::ceil((260 - first) / (h + 2)));
    ASSERT_LT(first + (r - 1) * (h + 2), 260);
    const int listed = section(k.buckling ? 11 : 3, QStringLiteral("gelistet"));
    const int other = section(k.buckling ? 36 : 11, QStringLiteral("ohne Zeile"));
    for (int i = 0; i <= r; ++i)
        bar(listed);
    if (k.tail != Tail::Nothing)
        bar(k.tail == Tail::Listed ? listed : other);
    p->PageCursorY = 30;
    if (k.buckling)
        PrintBucklingFactors(*p, m, d);
    else
        PrintSteelParameters(*p, m, tickBoxPicture());
    const QString last = QString::number(r + 1);
    const RecordedPrimitive* lastRow = text(last);
    ASSERT_TRUE(lastRow);
    EXPECT_EQ(lastRow->page, 1);
    EXPECT_NEAR(lastRow->p1.y(), first + r * (h + 2), 1e-4);
    const QString title = k.buckling ? QStringLiteral("Fortsetzung Knicklängenbeiwerte beta:")
                                     : QStringLiteral("Fortsetzung Bemessungsverfahren:");
    const double right = k.buckling ? 190 : 100;
    if (k.tail == Tail::Nothing) {
        EXPECT_EQ(c.Page(), 1);
        EXPECT_FALSE(text(title));
        EXPECT_NEAR(p->PageCursorY, lastRow->p1.y() + 10, 1e-3);
        return;
    }
    EXPECT_EQ(c.Page(), 2);
    expectPlaced({{title.toUtf8().constData(), 20, 30, 2}, {"Stab", 21, 38, 2}});
    const RecordedPrimitive* heading = text(title);
    ASSERT_TRUE(heading);
    EXPECT_FALSE(heading->font.bold);
    EXPECT_EQ(lines(20, 36, right, 36, 5), 1);
    EXPECT_EQ(lines(40, 36, 40, 42, 5), 1);
    EXPECT_EQ(lines(20, 42, right, 42, 5), 1);
    const QString tail = QString::number(r + 2);
    if (k.tail == Tail::Listed) {
        expectPlaced({{tail.toUtf8().constData(), 21, 43, 2}});
        EXPECT_NEAR(p->PageCursorY, 53, 1e-4);
    } else {
        EXPECT_FALSE(text(tail));
        EXPECT_NEAR(p->PageCursorY, 52, 1e-4);
    }
    EXPECT_EQ(p->SectionY, double(p->PageCursorY));
}

std::string rowBreakName(const ::testing::TestParamInfo<RowBreakCase>& i)
{
    static const char* const tails[] = {"Nothing", "Unlisted", "Listed"};
    return std::string(i.param.buckling ? "Buckling" : "Method") + "Then" + tails[int(i.param.tail)];
}

INSTANTIATE_TEST_SUITE_P(Tables, PerBarRowBreak,
                         ::testing::Values(RowBreakCase{false, Tail::Nothing}, RowBreakCase{false, Tail::Unlisted},
                                           RowBreakCase{false, Tail::Listed}, RowBreakCase{true, Tail::Nothing},
                                           RowBreakCase{true, Tail::Unlisted}, RowBreakCase{true, Tail::Listed}),
                         rowBreakName);

// --- concrete parameters

struct ConcreteCase {
    float savedY;
    int page;
    double y0;
    bool minimum, fixedAngle, staggered;
    std::vector<const char*> texts; // lines 5, 8 and 9
};

class ConcreteParameters : public DesignPages, public ::testing::WithParamInterface<ConcreteCase> {};

TEST_P(ConcreteParameters, NineLinesFromTheThreshold)
{
    const ConcreteCase& k = GetParam();
    m.ConcreteBarCount = 1;
    m.ConcreteCoverTop = Cell(2.5);
    m.ConcreteCoverBottom = 10;
    m.ConsiderMinimumReinforcement = k.minimum;
    m.ShearDesignActive = k.fixedAngle;
    m.ConcreteStrutAngle = Cell(18.4);
    m.ReinforcementStaggered = k.staggered;
    p->PageCursorY = k.savedY;
    PrintConcreteParameters(*p, m, tickBoxPicture());
    const double y0 = k.y0;
    EXPECT_EQ(c.Page(), k.page);
    expectPlaced({{"Parameter Stahlbetonbemessung DIN 1045-1 (2008):", 20, y0, k.page},
                  {"M = 1,50 [-] (bzw. 1,30 bei außergew. LFK)", 30, y0 + 8, k.page},
                  {"Betonstahl Bst500", 28, y0 + 14, k.page},
                  {"Bemessung erfolgt nur für Stäbe mit Rechteckquerschnitt", 28, y0 + 18, k.page},
                  {"Grenze x/d <= 0,45 bei Biegung wird eingehalten", 28, y0 + 22, k.page},
                  {k.texts[0], 28, y0 + 26, k.page},
                  {"Betondeckung der Längsbewehrung oben = 2,5 cm", 28, y0 + 30, k.page},
                  {"Betondeckung der Längsbewehrung unten = 10,0 cm", 28, y0 + 34, k.page},
                  {k.texts[1], 28, y0 + 38, k.page},
                  {k.texts[2], 28, y0 + 42, k.page}});
    EXPECT_NEAR(p->PageCursorY, y0 + 52, 1e-3);
    EXPECT_NEAR(p->SectionY, y0 + 52, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConcreteParameters,
    ::testing::Values(ConcreteCase{226,
                                   2,
                                   30,
                                   true,
                                   true,
                                   false,
                                   {"Mindestbewehrung nach DIN 1045-1 wird angesetzt",
                                    "Druckstrebenwinkel Theta wird fest mit 18,4° angesetzt",
                                    "Längsbewehrung wird zur Ermittlung von VRd,ct als nicht gestaffelt angesetzt"}},
                      ConcreteCase{225.9f,
                                   1,
                                   double(225.9f),
                                   false,
                                   false,
                                   true,
                                   {"Mindestbewehrung nach DIN 1045-1 wird nicht angesetzt",
                                    "Druckstrebenwinkel Theta wird vom Programm minimiert angesetzt",
                                    "Längsbewehrung wird zur Ermittlung von VRd,ct als gestaffelt angesetzt"}}));

// --- buckling factors

struct BucklingCase {
    float savedY;
    int page;
    double y0;
};

class BucklingFactors : public DesignPages, public ::testing::WithParamInterface<BucklingCase> {};

TEST_P(BucklingFactors, SteelAndTimberRows)
{
    const BucklingCase& k = GetParam();
    const int steel = section(1, QStringLiteral("HEB 200 - S235 (St37)"));
    const int timber = section(11, QStringLiteral("Nadelholz C24"));
    const int concrete = section(36, QStringLiteral("Beton C25/30"));
    bar(steel);
    bar(concrete);
    bar(timber);
    m.BarBucklingBetaY(1) = Cell(1.0);
    m.BarBucklingBetaZ(1) = 0.5f;
    m.BarBucklingBetaY(2) = Cell(2.0);
    m.BarBucklingBetaY(3) = Cell(1.0);
    m.BarBucklingBetaZ(3) = 0;
    d.BucklingBarCount = 3;
    d.SectionCharacteristicValues.redim(Bounds{1, 3}, Bounds{1, SectionCharacteristicColumns});
    d.SectionCharacteristicValues(steel, 16) = Cell(QStringLiteral("b"));
    d.SectionCharacteristicValues(steel, 17) = Cell(QStringLiteral("c"));
    p->PageCursorY = k.savedY;
    PrintBucklingFactors(*p, m, d);
    const double y0 = k.y0;
    expectPlaced({{"Parameter für Knicknachweis von Stäben mit Holz- bzw. Stahlquerschnitt:", 20, y0, k.page},
                  {"beta,y = 0 und beta,z = 0 ---> Knicknachweis wird nicht geführt", 20, y0 + 10, k.page},
                  {"Beiwert beta,y", 41, y0 + 17, k.page}});
    EXPECT_EQ(lines(20, y0 + 15, 190, y0 + 15, 5), 1);
    if (k.page == 2) {
        const double y = y0 + 19 + lineHeight(8);
        expectPlaced({{"1", 21, y, 2},
                      {"1,000", 45, y, 2},
                      {"0,500", 75, y, 2},
                      {"b", 105, y, 2},
                      {"c", 135, y, 2},
                      {"Stahlquerschnitt", 161, y, 2},
                      {"0,000", 75, y + lineHeight(8) + 2, 2},
                      {"Holzquerschnitt", 161, y + lineHeight(8) + 2, 2}});
        int dashes = 0;
        for (const RecordedPrimitive& q : c.primitives())
            dashes += q.kind == Kind::Text && q.text == QStringLiteral("---");
        EXPECT_EQ(dashes, 2);
        // The concrete bar has no row.
        EXPECT_FALSE(text(QStringLiteral("2,000")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BucklingFactors,
                         ::testing::Values(BucklingCase{240, 2, 30}, BucklingCase{239.9f, 1, double(239.9f)}));

// Every bar whose start section has a code below 33 has a row, also with both
// factors 0; concrete, free sections and timber codes 43 and 44 have none.
// Aluminium shows its factors with no curve and no remark.
TEST_F(DesignPages, BucklingRowsForCodesBelowConcrete)
{
    for (const int code : {1, 5, 32, 33, 42, 43, 44})
        bar(section(code, QStringLiteral("Q")));
    m.BarBucklingBetaY(2) = Cell(0.7);
    m.BarBucklingBetaZ(3) = 2.0f;
    for (int b = 4; b <= 7; ++b)
        m.BarBucklingBetaY(b) = Cell(1.0);
    d.BucklingBarCount = 6;
    p->PageCursorY = 30;
    PrintBucklingFactors(*p, m, d);
    const double h = lineHeight(8);
    const auto rowY = [h](int r) { return 49 + h + r * (h + 2); };
    expectPlaced({{"1", 21, rowY(0)},
                  {"Stahlquerschnitt", 161, rowY(0)},
                  {"2", 21, rowY(1)},
                  {"0,700", 45, rowY(1)},
                  {"3", 21, rowY(2)},
                  {"2,000", 75, rowY(2)},
                  {"Holzquerschnitt", 161, rowY(2)}});
    int zeros = 0;
    QList<double> dashes;
    for (const RecordedPrimitive& q : c.primitives()) {
        zeros += q.kind == Kind::Text && q.text == QStringLiteral("0,000");
        if (q.kind == Kind::Text && q.text == QStringLiteral("---"))
            dashes << q.p1.x();
        EXPECT_FALSE(q.kind == Kind::Text && q.text == QStringLiteral("1,000")) << q.p1.y();
    }
    // Bar 1's two factors, bar 2's beta,z, bar 3's beta,y.
    EXPECT_EQ(zeros, 4);
    EXPECT_EQ(dashes, QList<double>({105, 135, 161, 105, 135}));
    for (const char* absent : {"4", "5", "6", "7"})
        EXPECT_FALSE(text(QString::fromUtf8(absent))) << absent;
    EXPECT_NEAR(p->PageCursorY, rowY(2) + 10, 1e-4);
}

// A section without a material (code 0, as a file may hold it) lies below 5:
// its bar gets a steel row with its factors, and with the buckling curves the
// prepared table holds for it, none here.
TEST_F(DesignPages, BucklingRowForASectionWithoutMaterial)
{
    bar(section(0, QStringLiteral("ohne")));
    m.BarBucklingBetaY(1) = Cell(1.5);
    m.BarBucklingBetaZ(1) = 0.5f;
    d.BucklingBarCount = 1;
    p->PageCursorY = 30;
    PrintBucklingFactors(*p, m, d);
    const double y = 49 + lineHeight(8);
    expectPlaced({{"1", 21, y}, {"1,500", 45, y}, {"0,500", 75, y}, {"Stahlquerschnitt", 161, y}});
    for (const RecordedPrimitive& q : c.primitives())
        if (q.kind == Kind::Text && (q.p1.x() == 105 || q.p1.x() == 135)) {
            EXPECT_TRUE(q.text.isEmpty()) << q.text.toStdString();
        }
    EXPECT_FALSE(text(QStringLiteral("---")));
    EXPECT_FALSE(text(QStringLiteral("Holzquerschnitt")));
    EXPECT_NEAR(p->PageCursorY, y + 10, 1e-4);
}

// A buckling factor is the only gate: a frame of concrete bars prints the
// section with its heads alone, 10 mm above the next chapter.
TEST_F(DesignPages, BucklingHeadsAloneForConcreteBars)
{
    bar(section(36, QStringLiteral("Beton C25/30")));
    m.BarBucklingBetaY(1) = Cell(1.0);
    m.ConcreteBarCount = 1;
    d.BucklingBarCount = 1;
    PrintDesignParameters(*p, m, d, tickBoxPicture());
    const double h = lineHeight(8);
    // Concrete parameters from 30 hand on 82.
    expectPlaced({{"Parameter für Knicknachweis von Stäben mit Holz- bzw. Stahlquerschnitt:", 20, 82},
                  {"beta,y = 0 und beta,z = 0 ---> Knicknachweis wird nicht geführt", 20, 92},
                  {"Stab", 21, 99},
                  {"Bemerkung", 161, 99}});
    EXPECT_EQ(lines(20, 97, 190, 97, 5), 1);
    EXPECT_EQ(lines(20, 100 + h, 190, 100 + h, 5), 1);
    EXPECT_FALSE(text(QStringLiteral("1")));
    EXPECT_FALSE(text(QStringLiteral("1,000")));
    EXPECT_NEAR(p->PageCursorY, 110 + h, 1e-4);
}

// --- section values

TEST_F(DesignPages, SectionValuesFromThePreparedTable)
{
    section(11, QStringLiteral("Nadelholz C24 mit einem sehr langen Namen!")); // 42 characters
    const int st = section(3, QStringLiteral("typ. Stahlquerschnitt S235 (St37)"));
    const int co = section(36, QStringLiteral("Beton C25/30"));
    section(24, QStringLiteral("Brettschichtholz GL24h"));
    section(36, QStringLiteral("Beton T"), 2);
    m.CrossSectionTable(st, 24) = Cell(436.0);
    m.CrossSectionTable(st, 25) = Cell(2500.0);
    m.CrossSectionTable(st, 29) = Cell(125.9);
    m.CrossSectionTable(st, CsArea) = Cell(20.0);
    m.CrossSectionTable(co, 13) = Cell(30.0);
    m.CrossSectionTable(co, 14) = Cell(60.0);
    m.CrossSectionTable(co, 22) = Cell(3.0);
    m.CrossSectionTable(co, 21) = Cell(3.5);
    CopySectionProperties(m, d);
    m.TimberBarCount = 1;
    m.SteelBarCount = 1;
    m.ConcreteBarCount = 1;
    p->PageCursorY = 100;
    PrintSectionDesignValues(*p, m, d);
    const double h = lineHeight(6);
    const double r0 = 110 + h;
    expectPlaced({{"Bemessungskennwerte für Holzquerschnitte:", 20, 100},
                  {"Quer.Nr", 21, 108},
                  {"fc,0,k [N/mm²]", 140.5, 108},
                  {"1", 23, r0},
                  {"Nadelholz C24 mit einem sehr langen ", 31, r0},
                  {"21,00", 141, r0},
                  {"14,00", 156, r0},
                  {"2,00", 186, r0},
                  {"4", 23, r0 + h + 2},
                  {"16,50", 156, r0 + h + 2},
                  {"2,50", 186, r0 + h + 2}});
    int bending24 = 0;
    for (const RecordedPrimitive& q : c.primitives())
        bending24 += q.kind == Kind::Text && q.text == QStringLiteral("24,00") && std::abs(q.p1.x() - 171) < 1e-4;
    EXPECT_EQ(bending24, 2);
    // The steel table follows 10 mm below the last timber row.
    const double y1 = r0 + h + 2 + 10;
    const double s0 = y1 + 10 + h;
    expectPlaced({{"Bemessungskennwerte für Stahlquerschnitte:", 20, y1},
                  {"typ. Stahlquerschnitt S235 ", 31, s0},
                  {"20,00", 61, s0},
                  {"240,00", 141, s0},
                  {"436,00", 156, s0},
                  {"25,00", 171, s0},
                  {"125,90", 186, s0}});
    const double y2 = s0 + 10;
    const double c0 = y2 + 10 + h;
    expectPlaced({{"Bemessungskennwerte für Betonquerschnitte:", 20, y2},
                  {"fctm [N/mm²]", 145.5, y2 + 8},
                  {"Beton C25/30", 36, c0},
                  {"30,0", 66, c0},
                  {"60,0", 81, c0},
                  {"3,0", 96, c0},
                  {"3,5", 111, c0},
                  {"25,0", 126, c0},
                  {"2,6", 146, c0}});
    EXPECT_FALSE(text(QStringLiteral("Beton T")));
    EXPECT_NEAR(p->PageCursorY, c0 + 10, 1e-3);
}

// The plastic resistances are stored with fy,d = 21.8 kN/cm² (24/1.1 as the
// section input rounds it); the checks scale them by 1.1/gamma,M, and the
// table prints the values of the gamma,M that the parameter page states.
// HEB 200, S235: A = 78.1 cm², Wpl,y = 642.5 cm³, Aq = (h - tf) tw =
// (20 - 1.5) 0.9 = 16.65 cm²; stored N,pl = 78.1 · 21.8 = 1702.58 kN,
// M,pl = 642.5 · 21.8 = 14006.5 kNcm, V,pl = 16.65 · 21.8/√3 = 209.56 kN.
// gamma,M = 1.2: N,pl = 1702.58 · 1.1/1.2 = 1560.70 kN (A fy/gamma,M =
// 1562.0 with the unrounded fy,d), M,pl = 140.065 · 1.1/1.2 = 128.39 kNm,
// V,pl = 209.56 · 1.1/1.2 = 192.10 kN. gamma,M = 1.0: 1872.84 kN,
// 154.07 kNm, 230.52 kN.
struct ResistanceCase {
    float gammaM;
    const char *npl, *mpl, *vpl;
};

class SteelResistances : public DesignPages, public ::testing::WithParamInterface<ResistanceCase> {};

TEST_P(SteelResistances, AreThoseOfTheStatedGammaM)
{
    const ResistanceCase& k = GetParam();
    const int st = section(1, QStringLiteral("HEB 200 - S235 (St37)"));
    m.CrossSectionTable(st, CsArea) = Cell(78.1);
    m.CrossSectionTable(st, 24) = Cell(78.1 * 21.8);
    m.CrossSectionTable(st, 25) = Cell(642.5 * 21.8);
    m.CrossSectionTable(st, 29) = Cell(16.65 * 21.8 / std::sqrt(3.0));
    m.SteelGammaM = k.gammaM;
    CopySectionProperties(m, d);
    m.SteelBarCount = 1;
    p->PageCursorY = 100;
    PrintSectionDesignValues(*p, m, d);
    const double s0 = 110 + lineHeight(6);
    expectPlaced({{"78,10", 61, s0}, {"240,00", 141, s0}, {k.npl, 156, s0}, {k.mpl, 171, s0}, {k.vpl, 186, s0}});
}

INSTANTIATE_TEST_SUITE_P(GammaM, SteelResistances,
                         ::testing::Values(ResistanceCase{1.2f, "1560,70", "128,39", "192,10"},
                                           // The default 1,1 prints the stored values to the last
                                           // digit: 642,5 * 21,8 / 100 = 140,065.
                                           ResistanceCase{1.1f, "1702,58", "140,07", "209,56"},
                                           ResistanceCase{1.0f, "1872,84", "154,07", "230,52"},
                                           // A gamma,M of 0 or below from a file checks nothing:
                                           // 78,1 * 21,8; 642,5 * 21,8 / 100; 16,65 * 21,8 / sqrt 3.
                                           ResistanceCase{0.0f, "1702,58", "140,07", "209,56"},
                                           ResistanceCase{-1.1f, "1702,58", "140,07", "209,56"}));

// A table whose count is above 0 prints its heading and heads even when all
// its sections are of other materials: free steel sections, T-beams.
TEST_F(DesignPages, SectionTableWithoutRowsPrintsItsHeads)
{
    section(42, QStringLiteral("freier Querschnitt"));
    section(35, QStringLiteral("Plattenbalken C25/30"), 2);
    m.SteelBarCount = 1;
    m.ConcreteBarCount = 1;
    p->PageCursorY = 100;
    PrintSectionDesignValues(*p, m, d);
    EXPECT_TRUE(c.findText(QStringLiteral("Bemessungskennwerte für Stahlquerschnitte:")));
    EXPECT_TRUE(c.findText(QStringLiteral("Bemessungskennwerte für Betonquerschnitte:")));
    EXPECT_TRUE(c.findText(QStringLiteral("Material/Profil")));
    EXPECT_TRUE(c.findText(QStringLiteral("Betongüte")));
    EXPECT_FALSE(c.findText(QStringLiteral("freier Querschnitt")));
    EXPECT_FALSE(c.findText(QStringLiteral("Plattenbalken")));
}

// Only a printed row moves the carried y: a timber table without a row (its
// bars all of codes 43 and 44) hands on its heading's y + 10. The steel and
// concrete tables without a row go on 10 mm below their heads, at
// y + 6 + 2 + h + 1 + 10.
TEST_F(DesignPages, RowlessTablesHandOnTheirEnd)
{
    section(43, QStringLiteral("Holz frei"));
    section(42, QStringLiteral("freier Querschnitt"));
    m.TimberBarCount = 1;
    m.SteelBarCount = 1;
    m.ConcreteBarCount = 1;
    p->PageCursorY = 100;
    PrintSectionDesignValues(*p, m, d);
    const double h = lineHeight(6);
    expectPlaced({{"Bemessungskennwerte für Holzquerschnitte:", 20, 100},
                  {"Bemessungskennwerte für Stahlquerschnitte:", 20, 110},
                  {"Bemessungskennwerte für Betonquerschnitte:", 20, 129 + h}});
    EXPECT_FALSE(text(QStringLiteral("Holz frei")));
    EXPECT_NEAR(p->PageCursorY, 148 + 2 * h, 1e-3);
}

// The steel table takes every material code up to 4, a section without a
// material (code 0) among them; aluminium (5) and above stay out.
TEST_F(DesignPages, SteelSectionTableTakesEveryCodeUpToFour)
{
    section(0, QStringLiteral("ohne Material"));
    section(4, QStringLiteral("typ. Stahlquerschnitt S355"));
    section(5, QStringLiteral("Aluminium"));
    m.SteelBarCount = 1;
    p->PageCursorY = 100;
    PrintSectionDesignValues(*p, m, d);
    const double r0 = 110 + lineHeight(6);
    expectPlaced({{"1", 23, r0},
                  {"ohne Material", 31, r0},
                  {"2", 23, r0 + lineHeight(6) + 2},
                  {"typ. Stahlquerschnitt S355", 31, r0 + lineHeight(6) + 2}});
    EXPECT_FALSE(text(QStringLiteral("Aluminium")));
}

// Row 10 as a file may hold it, compared as stored by each page. The method
// rows take 1 to 4; the buckling rows every code below 33, as steel below 5
// and as timber from 6 to 32, any other with "---"; the section tables
// timber 6 to 32, steel up to 4 and concrete 33 to 41. The fyk cell holds
// the grade's 240 or 360: a code without a grade has none, printed 0,00.
TEST_F(DesignPages, FractionalCodesCompareAsStored)
{
    struct Case {
        double code;
        bool methodRow;
        const char* remark; // the buckling row's; nullptr: no row
        const char* table;  // the section table that lists it; nullptr: none
        const char* fyk;
    };
    const Case cases[] = {
        {0, false, "Stahlquerschnitt", "Stahl", "0,00"},
        {0.6, false, "Stahlquerschnitt", "Stahl", "0,00"},
        {1, true, "Stahlquerschnitt", "Stahl", "240,00"},
        {3.5, true, "Stahlquerschnitt", "Stahl", "0,00"},
        {4, true, "Stahlquerschnitt", "Stahl", "360,00"},
        {4.4, false, "Stahlquerschnitt", nullptr, nullptr},
        {4.6, false, "Stahlquerschnitt", nullptr, nullptr},
        {5.6, false, "---", nullptr, nullptr},
        {6, false, "Holzquerschnitt", "Holz", nullptr},
        {6.5, false, "Holzquerschnitt", "Holz", nullptr},
        {32.6, false, "---", nullptr, nullptr},
        {33.5, false, nullptr, "Beton", nullptr},
        {41.5, false, nullptr, nullptr, nullptr},
        {42, false, nullptr, nullptr, nullptr},
        {42.5, false, nullptr, nullptr, nullptr},
    };
    const QString name = QStringLiteral("Prüfquerschnitt");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        m.resetToEmptyPosition();
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
        m.CrossSectionCount = 0;
        d = DesignState();
        const int sec = section(0, name);
        m.CrossSectionTable(sec, CsMaterial) = Cell(k.code);
        bar(sec);
        m.SteelDesignMethod(1) = 1;
        m.BarBucklingBetaY(1) = Cell(1.0);
        d.BucklingBarCount = 1;
        CopySectionProperties(m, d);

        c.forget();
        p->PageCursorY = 30;
        PrintSteelParameters(*p, m, tickBoxPicture());
        EXPECT_EQ(text(QStringLiteral("elastisch - elastisch")) != nullptr, k.methodRow);

        c.forget();
        p->PageCursorY = 30;
        PrintBucklingFactors(*p, m, d);
        QString remark;
        for (const RecordedPrimitive& q : c.primitives())
            if (q.kind == Kind::Text && q.p1.x() == 161 && q.text != QStringLiteral("Bemerkung"))
                remark = q.text;
        EXPECT_EQ(remark, QString::fromUtf8(k.remark ? k.remark : ""));

        for (const char* table : {"Holz", "Stahl", "Beton"}) {
            const QString which = QString::fromUtf8(table);
            c.forget();
            m.TimberBarCount = which == QStringLiteral("Holz") ? 1 : 0;
            m.SteelBarCount = which == QStringLiteral("Stahl") ? 1 : 0;
            m.ConcreteBarCount = which == QStringLiteral("Beton") ? 1 : 0;
            p->PageCursorY = 100;
            PrintSectionDesignValues(*p, m, d);
            const RecordedPrimitive* listed = text(name);
            EXPECT_EQ(listed != nullptr, k.table && which == QString::fromUtf8(k.table)) << table;
            if (listed && k.fyk) {
                QString fyk;
                for (const RecordedPrimitive& q : c.primitives())
                    if (q.kind == Kind::Text && q.p1.x() == 141 && q.p1.y() == listed->p1.y())
                        fyk = q.text;
                EXPECT_EQ(fyk, QString::fromUtf8(k.fyk));
            }
        }
    }
}

// A full page after a listed section breaks unless that section is the last
// cross-section of all, whether or not a listed one follows.
TEST_F(DesignPages, SectionTableBreaksWithoutLookingAhead)
{
    for (bool steelAfter : {true, false}) {
        SCOPED_TRACE(steelAfter);
        c.forget();
        m.CrossSectionCount = 0;
        section(11, QStringLiteral("C24"));
        section(11, QStringLiteral("C30"));
        if (steelAfter)
            section(1, QStringLiteral("HEB 200 - S235 (St37)"));
        m.TimberBarCount = 1;
        m.SteelBarCount = 0;
        p->PageCursorY = 244;
        PrintSectionDesignValues(*p, m, d);
        EXPECT_EQ(c.findText(QStringLiteral("Fortsetzung Kennwerte Holzquerschnitte:")) != nullptr, steelAfter);
    }
}

// --- the run

// Two blank diagrams stand on a page, at 30 and 30 + 127.742 = 157.742 mm,
// as 157.742 <= 170; with the footer too, as nothing drawn reaches it.
TEST_F(DesignPages, RunPrintsTheDiagramsInTheirOrder)
{
    for (const bool footer : {true, false}) {
        c = RecordingCanvas::printerPage();
        s.header.PrintFooter = footer ? Cell(true) : Cell();
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = 5;
        Printout q(c, s);
        DesignPrintChoices ch;
        ch.diagrams.fill(true);
        std::vector<int> drawn;
        const auto picture = [&](int kind) {
            drawn.push_back(kind);
            QImage img(1001, 673, QImage::Format_RGB32);
            img.fill(Qt::white);
            return DesignDiagramImage{img};
        };
        QString error;
        ASSERT_EQ(runDesignPrintout(q, m, d, ch, picture, &error), PrintoutEnd::Done);
        EXPECT_EQ(drawn, std::vector<int>({3, 14, 5, 4, 6, 12, 7, 15, 9, 8, 10, 16, 17, 13, 11, 1, 2}));
        int pictures = 0;
        for (const RecordedPrimitive& r : c.primitives())
            if (r.kind == Kind::Picture) {
                const int n = pictures++;
                EXPECT_EQ(r.page, n / 2 + 1) << footer << " " << n;
                EXPECT_NEAR(r.p1.x(), 15, 1e-9);
                EXPECT_NEAR(r.p1.y(), n % 2 == 0 ? 30 : 157.742, 1e-3) << footer << " " << n;
                EXPECT_NEAR(r.p2.x() - r.p1.x(), 190, 1e-9);
                EXPECT_NEAR(r.p2.y() - r.p1.y(), 127.742, 1e-3);
            }
        EXPECT_EQ(pictures, 17);
        expectPlaced({{"Seite 5", 175, 6, 1}, {"Seite 6", 175, 6, 2}, {"Seite 13", 175, 6, 9}});
        EXPECT_EQ(c.documentsEnded(), 1);
    }
}

TEST_F(DesignPages, NothingChosenPrintsOneFramedPage)
{
    s.header.HeaderTemplateIndex = 5;
    s.header.PrintProgramName = true;
    s.header.PrintLogo = Cell(true);
    s.header.HeaderLine1 = Cell(QStringLiteral("Büro"));
    s.header.HeaderLine2 = Cell(QStringLiteral("Straße 1"));
    s.header.PrintFooter = Cell(true);
    s.project.ProjectName = Cell(QStringLiteral("P1"));
    s.project.PositionNumber = Cell(QStringLiteral("3.1"));
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::black);
    Printout q(c, s, logo);
    ASSERT_EQ(runDesignPrintout(q, m, d, DesignPrintChoices{}, {}), PrintoutEnd::Done);
    EXPECT_EQ(c.Page(), 1);
    expectPlaced({{"Büro", 40, 12}, {"Straße 1", 40, 17}, {"Projekt :  P1", 25, 275}, {"Position :  3.1", 155, 275}});
    int boxes = 0;
    for (const RecordedPrimitive& r : c.primitives())
        boxes += r.kind == Kind::Box && r.p1.y() < 30;
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(c.documentsEnded(), 1);
}

TEST_F(DesignPages, FailureDiscardsTheDocument)
{
    DesignPrintChoices ch;
    ch.diagrams[3] = true;
    QString error;
    const auto broken = [](int) -> DesignDiagramImage { throw std::out_of_range("Index außerhalb"); };
    EXPECT_EQ(runDesignPrintout(*p, m, d, ch, broken, &error), PrintoutEnd::Failed);
    EXPECT_EQ(c.documentsKilled(), 1);
    EXPECT_EQ(c.documentsEnded(), 0);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace planeframe::test
