// The paged calculation on the recording printer: page frame and counter,
// places of the lines, material, utilisation, defect list and remarks.
// Positions are worked out by hand from the steps of the layout (mm).
#include "programs/weldseam/print/printout.h"
#include "programs/weldseam/analysis/stresses.h"

#include "platform/core/context.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/recording_canvas.h"

#include <QFile>

#include <gtest/gtest.h>

namespace weldseam::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

// Everything one printed calculation needs, built fresh for each case because the recording only
// grows. The member order matters: p is made from page, m and files, so it has to stand after
// them. Tests change r.m after construction and p sees it, which also means a copied Sheet would
// still print the source's model.
struct Sheet {
    Model m;
    RecordingCanvas page = RecordingCanvas::printerPage();
    common::SettingsFiles files{common::SettingsForm::Short};
    PrintState p{page, m, m.suite, files};

    // Defaults shared by the tests: decimal comma, no counter file, page numbers on from page 1,
    // remarks and system picture off. A test switches on what it needs, and the expected heights
    // further down rest on these defaults.
    Sheet()
    {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        // A counter left by an earlier test would hide that a run wrote none, which the
        // "sub_number" case checks.
        QFile::remove(counterPath());
        m.suite.project.ProjectName = common::Cell(QStringLiteral("Halle Nord"));
        m.suite.project.PositionNumber = common::Cell(QStringLiteral("12"));
        m.suite.project.PositionText = QStringLiteral("Anschluss Träger");
        m.suite.header.HeaderTemplateIndex = 2;
        m.suite.header.PrintProgramName = true;
        m.suite.header.PrintFooter = common::Cell(true);
        m.suite.print.PrintPageNumbers = -1;
        m.suite.print.FirstPageNumber = 1;
        p.IncludeRemarks = p.IncludeSystemGraphic = false;
        // IPE 200 with all four seams welded.
        m.ProfileFamily = 1;
        m.ProfileName = QStringLiteral("IPE 200");
        // Most tests print without VerifyWeldStresses, yet the stress lines of each seam are
        // printed, so the table needs its bounds here. Both indices start at 1.
        m.WeldStressTable.redim(common::Bounds{1, 3}, common::Bounds{1, kSeamCount});
    }

    // The file name is appended without a separator, so the folder has to come with a trailing
    // one.
    static QString counterPath() { return platform::test::testProgramFolder() + QStringLiteral("DSeite.dat"); }
    static QString counter()
    {
        QFile f(counterPath());
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<none>");
        return QString::fromLatin1(f.readAll());
    }

    // Returns the first text in recording order that starts with head, on any page when pageNo is
    // 0. A prefix can fit several lines: "Mangel 1" also fits "Mangel 10" and is right only
    // because it is printed earlier. The pointer leads into the recording, so print first and look
    // up afterwards.
    const RecordedPrimitive* find(const QString& head, int pageNo = 0) const
    {
        for (const RecordedPrimitive& r : page.primitives())
            if (r.kind == Kind::Text && r.text.startsWith(head) && (pageNo == 0 || r.page == pageNo))
                return &r;
        return nullptr;
    }
    // A missing text is reported as a failure and gives (-1, -1), a place no test expects, so the
    // test goes on without a null pointer.
    QPointF at(const QString& head, int pageNo = 0) const
    {
        const RecordedPrimitive* r = find(head, pageNo);
        EXPECT_NE(r, nullptr) << head.toStdString();
        return r ? r->p1 : QPointF(-1, -1);
    }
    // The highest page that carries a primitive. A new page on which nothing was drawn does not
    // count, and an empty recording gives 0.
    int pages() const
    {
        int n = 0;
        for (const RecordedPrimitive& r : page.primitives())
            n = std::max(n, r.page);
        return n;
    }
    // Both corners must match in the order they were drawn. QPointF compares with a small
    // tolerance, so rounding in the millimetre sums does no harm.
    bool hasBox(QPointF a, QPointF b, int pageNo) const
    {
        for (const RecordedPrimitive& r : page.primitives())
            if (r.kind == Kind::Box && r.page == pageNo && r.p1 == a && r.p2 == b)
                return true;
        return false;
    }
    // Fills the list from index 1, as the count is read, and chooses it for printing. Call it
    // before PrintCalculation.
    void defects(int n)
    {
        m.DefectCount = std::int16_t(n);
        for (int i = 1; i <= n; ++i)
            m.DefectList[std::size_t(i)] = QStringLiteral("Mangel %1").arg(i);
        p.IncludeDefectList = -1;
    }
};

// --- page frame and counter ---------------------------------------------------------

struct MarkCase {
    // Becomes part of the test name, so it may hold only letters, digits and underscores and must
    // differ from case to case.
    const char* name;
    // First page number and first sub-number. A sub of 0 means pages without sub-number.
    int first, sub;
    const char* index;
    const char* marks[3];
    const char* counter;
};

class WeldPageMarks : public ::testing::TestWithParam<MarkCase> {};

// Without a sub-number the page number itself counts on, 5, 6, 7, and the last one is kept in the
// counter. With one, the page stays at 12 while the sub-number runs 3, 4, 5, and the counter file
// is not written.
TEST_P(WeldPageMarks, ThreePages)
{
    const MarkCase& c = GetParam();
    Sheet r;
    r.m.suite.print.FirstPageNumber = std::int16_t(c.first);
    r.m.suite.header.PageSubNumberStart = std::int16_t(c.sub);
    r.m.suite.print.PageNumberIndex = QString::fromLatin1(c.index);
    for (int page = 1; page <= 3; ++page) {
        // The canvas starts on page 1, so a break is needed only before the second and third page.
        // Frame and footer are called once per page, since the numbering moves on with them.
        if (page > 1)
            r.page.NewPage();
        PrintPageFrame(r.p);
        PrintPageFooter(r.p);
    }
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(r.at(QString::fromLatin1(c.marks[page - 1]), page), QPointF(170, 6)) << page;
        EXPECT_EQ(r.at(kProgramLine, page), QPointF(24, 6));
        // The footer box begins at 274 mm. The defect list test below uses the same height as the
        // limit its lines must stay above.
        EXPECT_TRUE(r.hasBox({20, 274}, {195, 280}, page));
        EXPECT_EQ(r.at(QStringLiteral("Projekt :  Halle Nord"), page), QPointF(25, 275));
        EXPECT_EQ(r.at(QStringLiteral("Position :  12"), page), QPointF(155, 275));
    }
    EXPECT_TRUE(r.find(kProgramLine)->font.bold);
    EXPECT_EQ(Sheet::counter(), QString::fromLatin1(c.counter));
}

INSTANTIATE_TEST_SUITE_P(
    Weld, WeldPageMarks,
    ::testing::Values(MarkCase{"plain", 5, 0, "", {"Seite 5", "Seite 6", "Seite 7"}, "7\r\n"},
                      MarkCase{"sub_number", 12, 3, "a", {"Seite 12.3a", "Seite 12.4a", "Seite 12.5a"}, "<none>"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- title, remarks and the first page's places ---------------------------------------

// "Systemwerte:" after no, empty and two preliminary lines: 45, 45 + 5, and
// 45 + 2 * 5 + 5; the two lines close up at 45 and 50.
TEST(WeldPrintout, TitleAndPreliminaryRemarks)
{
    struct Case {
        bool include;
        // Stored from index 1, empty entries included, so the blank in the third case really
        // stands between two lines and must take no height.
        std::vector<QString> lines;
        double systemY;
    };
    for (const Case& c : {Case{false, {QStringLiteral("Vorbemerkung")}, 45}, Case{true, {}, 50},
                          Case{true, {QStringLiteral("Erste"), QString(), QStringLiteral("Dritte")}, 60}}) {
        Sheet r;
        r.p.IncludeRemarks = c.include;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            r.m.remarks.PreliminaryRemarkLines(int(i) + 1) = c.lines[i];
        PrintCalculation(r.p);
        const RecordedPrimitive* pos = r.find(QStringLiteral("Position: 12  Anschluss Träger"));
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(pos->p1, QPointF(20, 28));
        EXPECT_EQ(pos->font.size, 12);
        const RecordedPrimitive* title = r.find(QStringLiteral("Schweißnähte nach DIN 18800"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->p1, QPointF(20, 34));
        EXPECT_TRUE(title->font.underline);
        EXPECT_EQ(r.at(QStringLiteral("Systemwerte:")).y(), c.systemY);
        // The expected height serves as the mark of the third case, the one with printed lines.
        if (c.systemY == 60) {
            EXPECT_EQ(r.at(QStringLiteral("Erste")), QPointF(20, 45));
            EXPECT_EQ(r.at(QStringLiteral("Dritte")), QPointF(20, 50));
            EXPECT_EQ(r.find(QStringLiteral("Erste"))->font.name, QStringLiteral("Courier New"));
        }
        // The line is in the model here, so its absence shows that the switch decides and not an
        // empty list.
        if (!c.include) {
            EXPECT_EQ(r.find(QStringLiteral("Vorbemerkung")), nullptr);
        }
    }
}

// IPE 200, four seams, no remarks: the steps of the layout from
// "Systemwerte:" at 45 down to the utilisation line.
TEST(WeldPrintout, LinesOfAFullIOnTheFirstPage)
{
    Sheet r;
    // Row 1 holds the thickness and row 2 the length of a seam, as the line "a1 = 4,0 mm, La1 =
    // 100,0 mm" shows.
    for (int i = 1; i <= 4; ++i) {
        r.m.SeamDims(1, i) = 4;
        r.m.SeamDims(2, i) = 100;
    }
    PrintCalculation(r.p);
    // Within a block the lines are 4 mm apart: four seams from 87 to 99, five forces from 111 to
    // 127. The seam results repeat every 13 mm, so "Naht 4:" stands at 165 + 3 * 13 = 204 and the
    // utilisation 14 below it. No stresses were verified, so entries ending in "=" check the place
    // and not the value.
    const std::vector<std::pair<const char*, QPointF>> places = {{"Profil: IPE 200", {20, 51}},
                                                                 {"Profilart = ", {20, 56}},
                                                                 {"Material =", {20, 61}},
                                                                 {"fyk =", {20, 71}},
                                                                 {"Schweißnähte:", {20, 82}},
                                                                 {"a1 = 4,0 mm, La1 = 100,0 mm", {20, 87}},
                                                                 {"a4 = ", {20, 99}},
                                                                 {"Belastung:", {20, 105}},
                                                                 {"Nd = 0,000 kN (Druckkraft = negativ)", {20, 111}},
                                                                 {"Vyd = ", {20, 127}},
                                                                 {"Nachweise nach DIN 18800:", {20, 133}},
                                                                 {"A,W = ", {20, 139}},
                                                                 {"Sigma,v,W,Rd = ", {20, 159}},
                                                                 {"Naht 1:", {20, 165}},
                                                                 {"max.Sigma = ", {35, 165}},
                                                                 {"max.Sigma,v,W = ", {35, 173}},
                                                                 {"Naht 4:", {20, 204}},
                                                                 {"--> maximale Ausnutzung eta = ", {35, 218}}};
    for (const auto& [text, place] : places)
        EXPECT_EQ(r.at(QString::fromUtf8(text)), place) << text;
    EXPECT_NE(r.find(QStringLiteral("I - Profil")), nullptr);
    // These lines must be missing for this section. The search is by prefix, so no text on any
    // page may begin with them.
    EXPECT_EQ(r.find(QStringLiteral("Am = ")), nullptr);
    EXPECT_EQ(r.find(QStringLiteral("MTd = ")), nullptr);
    EXPECT_TRUE(r.find(QStringLiteral("Naht 1:"))->font.bold);
    EXPECT_TRUE(r.find(QStringLiteral("Schweißnähte:"))->font.bold);
    EXPECT_EQ(r.pages(), 1);
    // Ten below the utilisation line is where the remarks go on.
    EXPECT_EQ(r.p.PageLineY, 228);
}

// The system picture at x 140, 60 x 71 mm; an own section puts its shape
// above it and the weld-group picture 70 mm lower.
TEST(WeldPrintout, PicturesBesideTheSystemValues)
{
    Sheet r;
    r.p.IncludeSystemGraphic = true;
    // The pixels are never filled, as the test looks at places and sizes alone.
    r.p.systemPicture = QImage(60, 71, QImage::Format_RGB32);
    r.p.ownShapePicture = QImage(60, 71, QImage::Format_RGB32);
    r.m.ProfileFamily = kOwnSectionFamily;
    r.m.OwnSectionShape = 10;
    r.m.OwnSectionName = QStringLiteral("U eigen");
    // The order is b, h, t, s, r. The fifth value is set although this shape prints no "r = "
    // line, which is checked below.
    for (int i = 1; i <= 5; ++i)
        r.m.OwnSectionDims(i) = std::array<float, 5>{100, 50, 8.5f, 6, 3}[std::size_t(i - 1)];
    PrintCalculation(r.p);
    std::vector<std::pair<QPointF, QPointF>> pictures;
    for (const RecordedPrimitive& p : r.page.primitives())
        if (p.kind == Kind::Picture)
            pictures.push_back({p.p1, p.p2});
    // Must stop the test on a wrong count, because both entries are indexed next.
    ASSERT_EQ(pictures.size(), 2u);
    // The upper picture ends at 45 + 71 = 116 and the lower one starts at 45 + 70 = 115, so they
    // share 1 mm.
    EXPECT_EQ(pictures[0], std::make_pair(QPointF(140, 45), QPointF(200, 116)));
    EXPECT_EQ(pictures[1], std::make_pair(QPointF(140, 115), QPointF(200, 186)));
    EXPECT_EQ(r.at(QStringLiteral("Profil als Standardprofil: U eigen")), QPointF(20, 51));
    EXPECT_NE(r.find(QStringLiteral("U - Profil")), nullptr);
    EXPECT_EQ(r.at(QStringLiteral("b = 100,0 mm")), QPointF(20, 60));
    EXPECT_EQ(r.at(QStringLiteral("t = 8,5 mm")), QPointF(20, 68));
    EXPECT_EQ(r.at(QStringLiteral("s = 6,0 mm")), QPointF(20, 72));
    EXPECT_EQ(r.find(QStringLiteral("r = ")), nullptr);
    // Four dimension lines from 60 in steps of 4 end at 72, and the material follows 5 below.
    EXPECT_EQ(r.at(QStringLiteral("Material =")), QPointF(20, 77));
}

// --- material -------------------------------------------------------------------------

// alpha,W in Symbol 1 mm above its line, "W =" at 23 and the value at 40;
// a fully penetrated butt seam has none, in compression and in tension, so
// fy,k stands 5 mm under the material; a Y seam takes the fillet factor and
// its line is back.
TEST(WeldPrintout, MaterialLines)
{
    struct Case {
        int grade, family;
        double nd;
        int buttSeamType;
        const char* name;
        const char* alpha; // nullptr: no line
        const char* fyk;
    };
    // Grades 1 and 2 bring their own name, factor and strength. Grade 3 takes them from the model.
    for (const Case& c : {Case{2, 1, 0, 1, "S355", "0,80", "360,00 N/mm²"}, Case{1, 1, 0, 1, "S235", "0,95", "240,00 N/mm²"},
                          Case{3, 1, 0, 1, "St 52 alt", "0,80", "300,00 N/mm²"},
                          Case{1, kPlatePlateFamily, -10, 1, "S235", nullptr, "240,00 N/mm²"},
                          Case{1, kPlatePlateFamily, 10, 1, "S235", nullptr, "240,00 N/mm²"},
                          Case{1, kPlatePlateFamily, 10, 5, "S235", "0,95", "240,00 N/mm²"}}) {
        Sheet r;
        r.m.SteelGrade = std::int16_t(c.grade);
        r.m.ProfileFamily = std::int16_t(c.family);
        r.m.DesignNd = c.nd;
        r.m.ButtSeamType = std::int16_t(c.buttSeamType);
        // Set for every case on purpose: with grade 1 the output must still say S235, 0,95 and
        // 240, not these values.
        r.m.MaterialName = QStringLiteral("St 52 alt");
        r.m.WeldFactorAlpha = 0.8f;
        r.m.YieldStrength = 300;
        PrintCalculation(r.p);
        // The height depends on the profile family, so the other lines are measured from this one.
        const double y = r.at(QStringLiteral("Material =")).y();
        EXPECT_EQ(r.at(QString::fromUtf8(c.name)), QPointF(40, y)) << c.name;
        const double fykY = r.at(QStringLiteral("fyk =")).y();
        EXPECT_EQ(r.at(QString::fromUtf8(c.fyk)), QPointF(40, fykY));
        const RecordedPrimitive* w = r.find(QStringLiteral("W ="));
        if (!c.alpha) {
            EXPECT_EQ(w, nullptr);
            EXPECT_EQ(fykY, y + 5);
            continue;
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->p1, QPointF(23, y + 5));
        EXPECT_EQ(r.at(QString::fromUtf8(c.alpha)), QPointF(40, y + 5));
        // The Symbol font shows the letter a as alpha. The prefix would also fit a seam line such
        // as "a1 = ", but the material is printed before the seams, so the first hit is the sign.
        const RecordedPrimitive* a = r.find(QStringLiteral("a"));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->font.name, QStringLiteral("Symbol"));
        EXPECT_EQ(a->p1, QPointF(20, y + 4));
        EXPECT_EQ(fykY, y + 10);
        EXPECT_EQ(r.at(QStringLiteral("1,10 [-]")).y(), fykY + 5);
    }
}

// --- utilisation ----------------------------------------------------------------------

TEST(WeldPrintout, UtilisationLine)
{
    struct Case {
        int family;
        double eta;
        int seam;
        const char* line;
        char decimal = ',';
    };
    // The comparison uses the unrounded value: 1.004 prints as 1,00 and still counts as exceeded,
    // while exactly 1.0 passes. Plate families name no seam. In the last case only the computed
    // value follows the decimal separator, the limit "1,00" is fixed text.
    for (const Case& c : {Case{1, 0.874, 3, "--> maximale Ausnutzung eta = 0,87 <= 1,00 (an Naht Nummer 3)"},
                          Case{1, 1.004, 2, "--> maximale Ausnutzung eta = 1,00 > 1,00 !!! (an Naht Nummer 2)"},
                          Case{1, 1.0, 1, "--> maximale Ausnutzung eta = 1,00 <= 1,00 (an Naht Nummer 1)"},
                          Case{kPlatePlateFamily, 0.5, 1, "--> maximale Ausnutzung eta = 0,50 <= 1,00"},
                          Case{kRoundBarPlateFamily, 1.2, 1, "--> maximale Ausnutzung eta = 1,20 > 1,00 !!!"},
                          Case{1, 0.874, 3, "--> maximale Ausnutzung eta = 0.87 <= 1,00 (an Naht Nummer 3)", '.'}}) {
        Sheet r;
        // Has to come after the Sheet, whose constructor sets the comma.
        platform::Context::instance().setDecimalSeparator(QLatin1Char(c.decimal));
        r.m.ProfileFamily = std::int16_t(c.family);
        r.m.MaxUtilization = c.eta;
        r.m.GoverningSeam = std::int16_t(c.seam);
        PrintCalculation(r.p);
        const RecordedPrimitive* line = r.find(QStringLiteral("--> "));
        ASSERT_NE(line, nullptr);
        // Compares the whole text, as a prefix search would miss a wrong or surplus ending.
        EXPECT_EQ(line->text, QString::fromUtf8(c.line));
        EXPECT_EQ(line->p1.x(), 35);
        EXPECT_TRUE(line->font.bold);
        // The plates show A,W and the strength only, and Nd alone.
        const bool plate = c.family >= kPlatePlateFamily;
        // Comparing the two truth values checks both ways: the line is missing for plates and
        // present for the other profiles.
        EXPECT_EQ(r.find(QStringLiteral("Iy,W = ")) == nullptr, plate);
        EXPECT_EQ(r.find(QStringLiteral("Myd = ")) == nullptr, plate);
    }
    // The separator belongs to the process-wide context and would otherwise reach later tests that
    // build no Sheet.
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
}

// The round bar d 20, a1 4 verified: the ring bends at Ro = 1,4 cm, sigma
// 9,947 + 22,361 / 2,2318 * 1,4 = 23,974, sigma,v,W 24,259 kN/cm², eta 1,17.
TEST(WeldPrintout, RoundBarStressesAtTheSeamsOuterEdge)
{
    // The ring runs from 1,0 to 1,4 cm: area pi * (1,4² - 1,0²) = 3,016 cm², so 30 / 3,016 =
    // 9,947. The moment is the root of 20² + 10² = 22,361 kNcm, the shear 11,18 / 3,016 = 3,71.
    // The limit is 0,95 * 24 / 1,10 = 20,73, and 24,259 / 20,73 gives 1,17.
    Sheet r;
    r.m.ProfileFamily = kOwnSectionFamily;
    r.m.OwnSectionShape = 8;
    r.m.OwnSectionDims(1) = 20;
    r.m.SectionD = 20;
    r.m.SeamDims(1, 1) = 4;
    // The length does not enter the area: 0,4 * 10 = 4 cm² would give 7,5 instead of 9,947.
    r.m.SeamDims(2, 1) = 100;
    r.m.DesignNd = -30;
    r.m.DesignMy = 0.2;
    r.m.DesignMz = 0.1;
    r.m.DesignVz = 10;
    r.m.DesignVy = -5;
    // Must run before printing, which takes stresses, utilisation and governing seam from the
    // model.
    VerifyWeldStresses(r.m);
    PrintCalculation(r.p);
    for (const char* line : {"max.Sigma = 23,97 kN/cm²", "max.Tau = 3,71 kN/cm²", "max.Sigma,v,W = 24,26 kN/cm²",
                             "--> maximale Ausnutzung eta = 1,17 > 1,00 !!! (an Naht Nummer 1)"}) {
        const RecordedPrimitive* found = r.find(QString::fromUtf8(line));
        ASSERT_NE(found, nullptr) << line;
        EXPECT_EQ(found->text, QString::fromUtf8(line));
    }
}

// --- defect list ----------------------------------------------------------------------

// The utilisation line of the full I stands at 218, plus 5 for each
// preliminary line with remarks chosen (plus 5 once): with three lines at
// 238, the heading would stand at 245 and goes to the next page at 30.
TEST(WeldPrintout, DefectHeadingBreaksFrom245)
{
    struct Case {
        int lines;
        double utilisation;
        int page;
        double heading;
    };
    // The heading stands 7 below the utilisation line: 218 + 5 + 2 * 5 = 233 leads to 240 and
    // stays, one line more leads to 245 and breaks.
    for (const Case& c : {Case{2, 233, 1, 240}, Case{3, 238, 2, 30}}) {
        Sheet r;
        for (int i = 1; i <= 4; ++i)
            r.m.SeamDims(1, i) = 4;
        r.p.IncludeRemarks = true;
        for (int i = 1; i <= c.lines; ++i)
            r.m.remarks.PreliminaryRemarkLines(i) = QStringLiteral("Zeile");
        r.defects(2);
        PrintCalculation(r.p);
        EXPECT_EQ(r.at(QStringLiteral("--> ")).y(), c.utilisation);
        const RecordedPrimitive* h = r.find(QStringLiteral("Konstruktive Mängel:"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, c.page);
        EXPECT_EQ(h->p1, QPointF(20, c.heading));
        EXPECT_TRUE(h->font.bold);
        EXPECT_EQ(r.at(QStringLiteral("Mangel 1")), QPointF(20, c.heading + 5));
        // With everything on page 1 there is no footer yet, because PrintCalculation leaves its
        // last page open.
        EXPECT_EQ(r.find(QStringLiteral("Mangel 1"))->font.bold, false);
        // A page break closes its page with the footer.
        EXPECT_EQ(r.hasBox({20, 274}, {195, 280}, 1), c.page == 2);
    }
}

// Heading at 230: lines at 235 + 4k; the ninth at 267 reaches 264, the tenth
// goes on at 30 on page 2, the twentieth at 70. All twenty print.
TEST(WeldPrintout, LongDefectListGoesOnOnTheNextPage)
{
    Sheet r;
    for (int i = 1; i <= 4; ++i)
        r.m.SeamDims(1, i) = 4;
    // Remarks chosen without any line still add 5, which moves the utilisation to 223 and the
    // heading to 230.
    r.p.IncludeRemarks = true;
    r.defects(20);
    PrintCalculation(r.p);
    EXPECT_EQ(r.at(QStringLiteral("Konstruktive Mängel:")), QPointF(20, 230));
    // The eighth line at 263 is still short of 264, so the ninth is printed on this page before
    // the break.
    EXPECT_EQ(r.at(QStringLiteral("Mangel 9"), 1), QPointF(20, 267));
    EXPECT_EQ(r.at(QStringLiteral("Mangel 10"), 2), QPointF(20, 30));
    EXPECT_EQ(r.at(QStringLiteral("Mangel 20"), 2), QPointF(20, 70));
    EXPECT_EQ(r.pages(), 2);
    for (const RecordedPrimitive& p : r.page.primitives())
        if (p.kind == Kind::Text && p.text.startsWith(QStringLiteral("Mangel"))) {
            EXPECT_LT(p.p1.y(), 274) << p.text.toStdString();
        }
}

// --- remarks ------------------------------------------------------------------------

// From 250 the lines stand at 251 + h k; the first whose top reaches 264
// ends the page, the next stands at 31 on page 2; the last line breaks nothing.
TEST(WeldPrintout, RemarksBreakAfterTheLineThatReaches264)
{
    // The small count is meant to end before or at the line that reaches the limit, the large one
    // to go past it.
    for (int count : {4, 12}) {
        Sheet r;
        // Font and scale are set before measuring, since TextHeight depends on both. The line step
        // comes from Arial 10 although the remarks themselves appear in Courier New.
        r.page.setFontName(QStringLiteral("Arial"));
        r.page.setFontSize(10);
        r.page.setScaleMode(platform::vbMillimeters);
        const double h = r.page.TextHeight(QStringLiteral("lala")) + 1;
        r.m.remarks.RemarkLineCount = std::int16_t(count);
        for (int i = 1; i <= count; ++i)
            r.m.remarks.RemarkLines(i) = QStringLiteral("Bemerkung %1").arg(i);
        // Stands in for the height a calculation would leave behind. The first line goes 1 mm
        // below it, as on a new page, where 30 becomes 31.
        r.p.PageLineY = 250;
        PrintRemarks(r.p);
        int last = 0; // the last line on page 1
        // Counts the lines whose top is above the limit, then adds the one that reaches it. With a
        // step of 5, for example, 251, 256 and 261 are short of 264 and 266 reaches it, so last is
        // 4.
        while (251 + h * last < 264)
            ++last;
        ++last;
        const RecordedPrimitive* first = r.find(QStringLiteral("Bemerkung 1"));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->p1, QPointF(20, 251));
        EXPECT_EQ(first->font.name, QStringLiteral("Courier New"));
        // Equality belongs here: when the line that reaches the limit is also the final remark, no
        // empty page may follow.
        if (count <= last) {
            EXPECT_EQ(r.pages(), 1) << count;
            continue;
        }
        EXPECT_EQ(r.find(QStringLiteral("Bemerkung %1").arg(last))->page, 1);
        EXPECT_GE(r.at(QStringLiteral("Bemerkung %1").arg(last)).y(), 264);
        EXPECT_EQ(r.at(QStringLiteral("Bemerkung %1").arg(last + 1), 2), QPointF(20, 31));
    }
}

} // namespace
} // namespace weldseam::test
