// Section 5.8 (anchoring with its drawing) and the summary of the printout.

#include "programs/timberwall/tests/print_test_support.h"

#include <gtest/gtest.h>

using namespace timberwall;
using namespace timberwall::test;

namespace {

class AnchoringPrint : public Report {
protected:
    // 5.8 and chapter 6 from PrintLineY = y on a page that has its header.
    platform::RecordingCanvas printFrom(double y)
    {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state);
        r.PrintPageHeader();
        r.PrintLineY = y;
        PrintAnchoringAndSummary(r);
        endY = r.PrintLineY;
        endFont = page.Font();
        return page;
    }

    static QList<const platform::RecordedPrimitive*> pictures(const platform::RecordingCanvas& page)
    {
        QList<const platform::RecordedPrimitive*> l;
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Picture)
                l.append(&p);
        return l;
    }

    double endY = 0;
    platform::FontSpec endFont;
};

} // namespace

// The start wall, exact method: Mdst = 2,25 x 5 x 1,5 / 1,35 = 12,5 kNm,
// Mstab = 0,9 / 1,35 x 0,4725 x 5² / 2 = 3,9375 kNm, so Ft,dst = (12,5 -
// 3,9375) / 5 = 1,7125 kN; anchor 1 limited to 17 kN / 1,3 = 13,077 kN;
// Fb,d = 1,7125 x 1,19 = 2,038 kN. The lines stand at their fixed distances
// below the heading and the next chapter 95 mm below it.
TEST_F(AnchoringPrint, StartWallWithTheCheck)
{
    state.model.AnchoringCheckOn = true;
    calculate();
    const platform::RecordingCanvas page = printFrom(40);
    struct Line {
        const char* text;
        double dy;
    } lines[] = {
        {"5.8 Nachweis der Lagesicherheit / Verankerung", 0},
        {"Genauer Nachweis der Lagesicherheit, d.h. Ermittlung der Zuglasten mit Summe der Momente um die Auflager!", 6},
        {"Gamma,F für destabilierende Einwirkungen = 1,50 [-]", 11},
        {"Gamma,F für stabilierende Einwirkungen = 0,90 [-]", 15},
        {"Ft,dst = 1,713 kN (zu verankernde Zugkraft)", 20},
        {"gewählter Zuganker = 1xSIMPSON / Strong-Tie© Zuganker, HD340-M12G-B", 25},
        {"CNA - Kammnägel 4.0x40", 30},
        {"Anzahl Nägel = 16 Stück", 35},
        {"Federsteifigkeit eines Zugankers Summe k,ser = 100000,000 kN/mm", 40},
        {"(Summe k,ser = 100000 bedeutet starr)", 44},
        {"Aufnehmbare Zugkraft Rd = 13,077 kN je Anker", 49},
        {"Rd,ges = 13,077 kN >= Ft,dst = 1,713 kN --> ausreichend", 54},
        {"Durch Betonanker aufzunehmende Kraft Fb,d = 2,038 kN", 59},
        {"(der Ankerbolzen ist hierfür separat nachzuweisen!)", 63},
        {"6. Zusammenfassung", 95},
        {"--> Alle Nachweise werden erfüllt!", 101},
    };
    for (const Line& l : lines)
        EXPECT_DOUBLE_EQ(yOf(page, QString::fromUtf8(l.text)), 40 + l.dy) << l.text;

    // Bold: the heading, Rd,ges and the verdict; the other lines plain.
    const auto bold = [&](const char* t) { return find(page, QString::fromUtf8(t))->font.bold; };
    EXPECT_TRUE(bold("5.8 Nachweis der Lagesicherheit / Verankerung"));
    EXPECT_TRUE(find(page, QStringLiteral("5.8 Nachweis der Lagesicherheit / Verankerung"))->font.underline);
    EXPECT_TRUE(bold("Rd,ges = 13,077 kN >= Ft,dst = 1,713 kN --> ausreichend"));
    EXPECT_FALSE(bold("Aufnehmbare Zugkraft Rd = 13,077 kN je Anker"));
    EXPECT_FALSE(bold("Durch Betonanker aufzunehmende Kraft Fb,d = 2,038 kN"));
    EXPECT_TRUE(bold("--> Alle Nachweise werden erfüllt!"));
    EXPECT_EQ(find(page, QStringLiteral("6. Zusammenfassung"))->font.size, 12);

    // The drawing right of the lines, 11 to 101 mm below the heading.
    const auto pics = pictures(page);
    ASSERT_EQ(pics.size(), 1);
    EXPECT_DOUBLE_EQ(pics[0]->p1.x(), 132);
    EXPECT_DOUBLE_EQ(pics[0]->p1.y(), 51);
    EXPECT_DOUBLE_EQ(pics[0]->p2.x(), 198);
    EXPECT_DOUBLE_EQ(pics[0]->p2.y(), 141);
    // The drawing's white ground reaches under the end of the long anchor
    // name: the name is printed over it, not covered by it.
    const platform::RecordedPrimitive* name =
        find(page, QStringLiteral("gewählter Zuganker = 1xSIMPSON / Strong-Tie© Zuganker, HD340-M12G-B"));
    EXPECT_GT(name, pics[0]);

    EXPECT_DOUBLE_EQ(endY, 40 + 101 + 12);
    EXPECT_EQ(endFont.name, QStringLiteral("Arial"));
    EXPECT_EQ(endFont.size, 10);
    EXPECT_FALSE(endFont.bold);
}

// The anchor types and the comparison of Rd,ges = n x Rd with Ft,dst on the
// stored values: 2 x 12 = 24 against 24 suffices, against 24,01 it fails.
TEST_F(AnchoringPrint, AnchorTypesAndSufficiency)
{
    struct Case {
        int type, count, nailSize, nailing;
        double force;
        const char* anchorLine;  // "" when none is printed
        const char* nailLine;    // at H + 30, "" when none
        const char* secondLine;  // at H + 34 for type 13, else H + 35
        const char* rdLine;
        double rdDy;
        bool drawing, bolt;
    } cases[] = {
        {13, 2, 1, 1, 24, "gewählter Zuganker = 2xfrei gewählter Anker: Eigenbau", "",
         "(Summe k,ser = 100000 bedeutet starr)", "Rd,ges = 24,000 kN >= Ft,dst = 24,000 kN --> ausreichend", 44, false,
         false},
        {13, 2, 1, 1, 24.01, "gewählter Zuganker = 2xfrei gewählter Anker: Eigenbau", "",
         "(Summe k,ser = 100000 bedeutet starr)", "Rd,ges = 24,000 kN < Ft,dst = 24,010 kN --> nicht ausreichend!!!", 44,
         false, false},
        {11, 1, 2, 1, 5, "gewählter Zuganker = 1xSIMPSON / Strong-Tie© Zuganker 2-teilig, HD2PSG",
         "CNA - Kammnägel 4.0x50", "Zuganker voll ausgenagelt", "Rd,ges = 12,000 kN >= Ft,dst = 5,000 kN --> ausreichend",
         54, true, true},
        {12, 1, 4, 2, 5, "gewählter Zuganker = 1xSIMPSON / Strong-Tie© Zuganker 2-teilig, HD2PLSG",
         "CNA - Kammnägel 4.0x75", "Zuganker nur teilweise ausgenagelt",
         "Rd,ges = 12,000 kN >= Ft,dst = 5,000 kN --> ausreichend", 54, true, true},
        // No nail text for a size outside 1..4; the lines below keep their places.
        {7, 2, 0, 1, 30, "gewählter Zuganker = 2xSIMPSON / Strong-Tie© Zuganker HTT22", "", "Anzahl Nägel = 16 Stück",
         "Rd,ges = 24,000 kN < Ft,dst = 30,000 kN --> nicht ausreichend!!!", 54, true, true},
        // A type outside the table: no anchor line, no drawing, the product lines.
        {0, 1, 3, 1, 5, "", "CNA - Kammnägel 4.0x60", "Anzahl Nägel = 16 Stück",
         "Rd,ges = 12,000 kN >= Ft,dst = 5,000 kN --> ausreichend", 54, false, true},
    };
    Model& m = state.model;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type * 100 + k.force);
        m.AnchoringCheckOn = true;
        m.AnchorType = std::int16_t(k.type);
        m.AnchorName = QStringLiteral("Eigenbau");
        m.AnchorCount = std::int16_t(k.count);
        m.AnchorNailSize = std::int16_t(k.nailSize);
        m.AnchorNailingMode = std::int16_t(k.nailing);
        m.AnchorNailCount = 16;
        m.AnchorCapacity = 12;
        m.TieDownForce = k.force;
        m.TieDownForceMethod = 1;
        const platform::RecordingCanvas page = printFrom(50);
        const QStringList t = page.texts();
        EXPECT_DOUBLE_EQ(yOf(page, QStringLiteral("Vereinfachter Nachweis der Lagesicherheit, d.h. stabilis. Kräfte nur "
                                                  "Druckkräfte direkt über der Randrippe angesetzt!")),
                         56);
        if (*k.anchorLine) {
            EXPECT_DOUBLE_EQ(yOf(page, QString::fromUtf8(k.anchorLine)), 75);
        } else {
            EXPECT_TRUE(t.filter(QStringLiteral("gewählter Zuganker")).isEmpty());
        }
        if (*k.nailLine) {
            EXPECT_DOUBLE_EQ(yOf(page, QString::fromUtf8(k.nailLine)), 80);
        }
        EXPECT_TRUE(t.filter(QStringLiteral("CNA - ")).size() == (*k.nailLine ? 1 : 0));
        EXPECT_DOUBLE_EQ(yOf(page, QString::fromUtf8(k.secondLine)), k.type == 13 ? 84 : 85);
        EXPECT_DOUBLE_EQ(yOf(page, QString::fromUtf8(k.rdLine)), 50 + k.rdDy);
        EXPECT_TRUE(find(page, QString::fromUtf8(k.rdLine))->font.bold);
        EXPECT_EQ(pictures(page).size(), k.drawing ? 1 : 0);
        EXPECT_EQ(t.filter(QStringLiteral("Fb,d = ")).size(), k.bolt ? 1 : 0);
        EXPECT_EQ(t.filter(QStringLiteral("Anzahl Nägel")).isEmpty(), k.type == 11 || k.type == 12 || k.type == 13);
        EXPECT_DOUBLE_EQ(yOf(page, QStringLiteral("6. Zusammenfassung")), 145);
    }
}

// A negative count and capacity hold nothing: -1 x -12 would be +12 kN
// against 8 kN; Rd,ges is 0 and the anchoring does not suffice.
TEST_F(AnchoringPrint, NegativeCountAndCapacityDoNotSuffice)
{
    Model& m = state.model;
    m.AnchoringCheckOn = true;
    m.AnchorType = 13;
    m.AnchorCount = -1;
    m.AnchorCapacity = -12;
    m.TieDownForce = 8;
    const QStringList t = printFrom(50).texts();
    EXPECT_TRUE(t.contains(QStringLiteral("Rd,ges = 0,000 kN < Ft,dst = 8,000 kN --> nicht ausreichend!!!")));
    EXPECT_TRUE(t.filter(QStringLiteral("--> ausreichend")).isEmpty());
}

// Without the check a heading and one line; the verdict follows the flag.
// The page-break limits: 170 with the check, 255 without, 250 before 6.
TEST_F(AnchoringPrint, CheckOffVerdictAndPageBreaks)
{
    Model& m = state.model;
    struct Case {
        bool check, passed;
        double y;
        int headingPage;
        double heading, summaryPage, summary;
    } cases[] = {
        {false, true, 100, 1, 100, 1, 113},
        {false, false, 254, 1, 254, 2, 30},
        {false, true, 255, 2, 30, 2, 43},
        {true, true, 169, 1, 169, 2, 30},
        {true, false, 170, 2, 30, 2, 125},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y);
        m.AnchoringCheckOn = k.check;
        m.AllChecksPassed = k.passed;
        m.AnchorType = 1;
        const platform::RecordingCanvas page = printFrom(k.y);
        const QString h = QStringLiteral("5.8 Nachweis der Lagesicherheit / Verankerung");
        EXPECT_EQ(pageOf(page, h), k.headingPage);
        EXPECT_DOUBLE_EQ(yOf(page, h), k.heading);
        const QString off = QStringLiteral("Nachweis nicht erforderlich bzw. gemäß Vorgabe nicht geführt!");
        if (k.check) {
            EXPECT_EQ(find(page, off), nullptr);
            const auto pics = pictures(page);
            ASSERT_EQ(pics.size(), 1);
            EXPECT_EQ(pics[0]->page, k.headingPage);
            EXPECT_DOUBLE_EQ(pics[0]->p1.y(), k.heading + 11);
            EXPECT_DOUBLE_EQ(pics[0]->p2.y(), k.heading + 101);
        } else {
            EXPECT_DOUBLE_EQ(yOf(page, off), k.heading + 6);
            EXPECT_FALSE(find(page, off)->font.bold);
        }
        const QString verdict = k.passed ? QStringLiteral("--> Alle Nachweise werden erfüllt!")
                                         : QStringLiteral("--> Achtung, es werden nicht alle Nachweise erfüllt!");
        EXPECT_EQ(pageOf(page, QStringLiteral("6. Zusammenfassung")), k.summaryPage);
        EXPECT_DOUBLE_EQ(yOf(page, QStringLiteral("6. Zusammenfassung")), k.summary);
        EXPECT_DOUBLE_EQ(yOf(page, verdict), k.summary + 6);
        EXPECT_TRUE(find(page, verdict)->font.bold);
        EXPECT_EQ(page.texts().filter(QStringLiteral("--> A")).size(), 1);
    }
}
