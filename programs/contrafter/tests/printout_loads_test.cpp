// The loads chapter: heading, dead loads, snow and drift, printed and in
// the report.
#include "programs/contrafter/print/rafter_printout.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace contrafter;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

// Fixture for the loads chapter, which has two outputs: lines on a printed page and text in the
// report. Both are made from the same state, so a test can change the model once and compare the
// two renderings. No dialog or main window is involved.
class LoadsChapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Character 44 is the comma. The expected texts are written with decimal commas, such as
        // 0,55, and would not match under another separator.
        platform::Context::instance().setDecimalSeparator(QChar(QLatin1Char(44)));
        Position& in = st.model.in;
        // Two spans call for the fourth dead load, the one for the remaining spans and the
        // cantilever. With one span and no right cantilever that line is dropped.
        in.SpanCount = 2;
        in.CantileverRight = 0;
        in.RoofingLoad = 0.55;
        in.ConstructionLoad = 0.15;
        in.RoofFinishLoad = 0.3;
        in.RoofFinishLoadOther = 0.25f;
        in.PlaceName = QStringLiteral("Lübeck");
        in.SnowZone = 3;
        in.SiteAltitude = 20;
        in.SnowLoadSk = 0.85f;
        in.NorthLowlandSnow = false;
        in.SnowOverhangOn = false;
        in.SnowGuardOn = false;
        LoadValues& lv = st.model.loadValues;
        // 30° roof: mu1 = 0,8, s = 0,8 * 0,85 = 0,68 kN/m².
        lv.SnowShapeCoefficient = 0.8f;
        lv.RafterSnowLoads[1] = 0.68f;
        // The drift wedge is measured against this length: up to 9 it is printed whole, and beyond
        // that it is reported as cut off.
        st.model.TotalLength = 9;
    }
    // The whole chapter, or its first sections only.
    platform::RecordingCanvas print(double entryY, bool whole = false)
    {
        platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
        RafterPrintout p(c, st);
        // Both positions are set, so the chapter begins at the given height as if an earlier
        // chapter had ended there.
        p.PrintY = p.LineY = entryY;
        // The null writer selects the printed form. report() does the reverse, with a null
        // printout and a writer.
        ChapterOut o{&p, nullptr, st, st.model};
        if (whole)
            LoadsChapter(o);
        else
            DeadLoadsSnowAndDrift(o);
        // Kept in the fixture because the printout is gone once this method returns, while the
        // canvas is handed to the caller.
        endY = p.PrintY;
        return c;
    }
    // Gives the text alone. Fonts and sizes are lost here, so a test that checks them has to keep
    // the text box itself.
    QString report()
    {
        platform::RichTextBox box;
        common::RichTextWriter w(box);
        ChapterOut o{nullptr, &w, st, st.model};
        LoadsChapter(o);
        return box.toPlainText();
    }
    // Finds the first text in recording order that begins at exactly this x and starts with the
    // given words. The result points into the canvas, which must therefore outlive it; null means
    // that there is no such text.
    static const platform::RecordedPrimitive* at(const platform::RecordingCanvas& c, double x, const QString& start)
    {
        for (const platform::RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Text && p.p1.x() == x && p.text.startsWith(start))
                return &p;
        return nullptr;
    }
    // -1 stands for a text that was not printed. The tests also compare with it on purpose to show
    // that a line is missing.
    static double yOf(const platform::RecordingCanvas& c, double x, const QString& start)
    {
        const platform::RecordedPrimitive* p = at(c, x, start);
        return p ? p->p1.y() : -1;
    }
    ContrafterState st;
    double endY = 0;
};

} // namespace

TEST_F(LoadsChapterTest, HeadingDeadLoadsAndSnowLines)
{
    const platform::RecordingCanvas c = print(100);
    const platform::RecordedPrimitive* heading = at(c, 20, QStringLiteral("Belastung: "));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->p1.y(), 100);
    EXPECT_EQ(heading->font.size, 12);
    EXPECT_TRUE(heading->font.bold);
    EXPECT_TRUE(heading->font.underline);
    // The subheading comes 8 below the chapter heading and the four dead loads follow in steps of
    // 4, from 112 to 124.
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Eigengewichtslasten: ")), 108);
    EXPECT_EQ(yOf(c, 100, QStringLiteral("0,55 kN/m² DFL")), 112);
    EXPECT_EQ(yOf(c, 100, QStringLiteral("0,15 kN/m² DFL")), 116);
    EXPECT_EQ(yOf(c, 100, QStringLiteral("0,30 kN/m² DFL")), 120);
    EXPECT_EQ(yOf(c, 100, QStringLiteral("0,25 kN/m² DFL")), 124);
    // The snow section 31 mm below the heading, its lines 4 mm apart.
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Schneelast: DIN 1055-5:2005-07")), 131);
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Ort = Lübeck")), 135);
    // The stored zone 3 is printed as 2, so the field holds a code and not the number shown. "20
    // m" in the next line also begins with 2 at this x, but the search stops at the first match.
    EXPECT_EQ(yOf(c, 100, QStringLiteral("2")), 139);
    EXPECT_EQ(yOf(c, 100, QStringLiteral("20 m")), 143);
    EXPECT_EQ(yOf(c, 100, QStringLiteral("0,85 kN/m² GFL ")), 147);
    const platform::RecordedPrimitive* s = at(c, 100, QStringLiteral("0,68 kN/m² GFL (mue = 0,80"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text, QStringLiteral("0,68 kN/m² GFL (mue = 0,80 [-])"));
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Schneeüberhang an Traufe wird nicht angesetzt!")), 155);
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Kein Schneefanggitter vorhanden!")), 159);
    // The last snow line stands at 159, and the position is left 7 below it for whatever follows.
    EXPECT_EQ(endY, 166);
}

TEST_F(LoadsChapterTest, SnowVariants)
{
    struct Case {
        bool lowland;
        int zone;
        bool freely;
        bool place;
        const char* sEnding;
        const char* zoneText;
        double skY; // below a heading at 131
    };
    // The height of the sk line shows how many lines come before it, 4 mm each. With place, zone
    // and altitude it stands at 147, without the place at 143, and with a freely chosen load and
    // no place at 139, two lines higher than the first.
    const Case cases[] = {
        {true, 3, false, true, " [-]) --> 1,00-fach", "2", 147},
        {false, 9, false, false, " [-])", "3", 143},
        {false, 1, true, false, " [-])", nullptr, 139},
    };
    for (const Case& k : cases) {
        Position& in = st.model.in;
        in.NorthLowlandSnow = k.lowland;
        in.SnowZone = Int16(k.zone);
        in.PlaceName = k.place ? QStringLiteral("Lübeck") : QString();
        // -1 is the stored form of True. In this mode the note about the free choice is printed,
        // and no zone text is expected.
        st.model.SnowLoadFreelyChosen = Int16(k.freely ? -1 : 0);
        const platform::RecordingCanvas c = print(100);
        EXPECT_TRUE(at(c, 100, QStringLiteral("0,68"))->text.endsWith(QString::fromUtf8(k.sEnding))) << k.zone;
        EXPECT_EQ(yOf(c, 100, QStringLiteral("0,85 kN/m² GFL ")), k.skY) << k.zone;
        if (k.zoneText) {
            EXPECT_NE(at(c, 100, QString::fromUtf8(k.zoneText)), nullptr);
        }
        EXPECT_EQ(at(c, 20, QStringLiteral("Schneelast sk wurde frei gewählt!")) != nullptr, k.freely);
        EXPECT_EQ(at(c, 105, QStringLiteral("-> norddeutsche Tiefebene")) != nullptr, k.lowland);
        const QString text = report();
        // The line break after the ending shows that nothing more follows in the report, so the
        // factor is really absent where it is not expected.
        EXPECT_TRUE(text.contains(QStringLiteral("Schneelast s = 0,68 kN/m² GFL (mue = 0,80") +
                                  QString::fromUtf8(k.sEnding) + QStringLiteral("\n")));
    }

    // One span, no right cantilever: no fourth dead load, the snow stays
    // 31 mm below; at 230 exactly the snow goes to a new page.
    st.model.in.SpanCount = 1;
    // The dead loads start at 199, so the snow would begin at 199 + 31 = 230, the first height
    // that no longer fits. It moves to page 2 and starts there at 30.
    platform::RecordingCanvas c = print(199);
    EXPECT_EQ(at(c, 100, QStringLiteral("0,25 kN/m² DFL")), nullptr);
    const platform::RecordedPrimitive* snow = at(c, 20, QStringLiteral("Schneelast: DIN"));
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->page, 2);
    EXPECT_EQ(snow->p1.y(), 30);
}

TEST_F(LoadsChapterTest, SnowGuardAndOverhangInBothRenderings)
{
    st.model.in.SnowOverhangOn = true;
    // Loads per metre are printed with three decimals, so 0.125 appears in full, unlike the area
    // loads with their two.
    st.model.loadValues.SnowOverhangLoad = 0.125;
    st.model.in.SnowGuardOn = true;
    // The distance is given a value but the guard load is not, so the expected line pairs 1,000 m
    // with a load of 0,000.
    st.model.in.SnowGuardPosition = 1;
    const platform::RecordingCanvas c = print(100);
    EXPECT_NE(at(c, 20, QStringLiteral("Schneeüberhang an Traufe wird mit Se = 0,125 kN/m angesetzt!")), nullptr);
    EXPECT_NE(at(c, 20,
                 QStringLiteral("Schneefanggitter vorhanden im Abstand (Grundmaß) 1,000 m von der Traufe! Last Fs = "
                                "0,000 kN/m")),
              nullptr);
    // The report puts an arrow before these notes and writes its heading with a space before the
    // colon, so its texts differ slightly from the printed ones.
    const QString text = report();
    EXPECT_TRUE(text.contains(QStringLiteral("--> Schneeüberhang an Traufe wird mit Se = 0,125 kN/m angesetzt!")));
    EXPECT_TRUE(text.contains(QStringLiteral("--> Schneefanggitter vorhanden")));
    EXPECT_TRUE(text.contains(QStringLiteral("Belastung :")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dachausbau restl. Felder / Kragarm = 0,25 kN/m² DFL")));
}

TEST_F(LoadsChapterTest, DriftCasesTakeFortyFiveMillimetres)
{
    Position& in = st.model.in;
    in.SnowDriftOn = true;
    in.StepHeight = 2;
    in.AdjacentWidth = 6;
    in.AdjacentPitch = 20;
    LoadValues& lv = st.model.loadValues;
    lv.DriftS2 = 1.7;
    lv.DriftS3 = 0.9;
    lv.DriftS4 = 0.4;
    struct Case {
        int type, sub;
        double length;
        int lines; // after the heading
        bool cut;
    };
    // A wedge of exactly 9 equals the total length and is not cut. At 9.5 it is, which adds two
    // lines and turns 6 into 8. Type 4 has no lines and no picture, but its heading is still
    // printed.
    const Case cases[] = {
        {1, 1, 9, 6, false}, {1, 1, 9.5, 8, true}, {1, 2, 4, 4, false}, {2, 1, 4, 2, false},
        {2, 2, 12, 8, true}, {3, 1, 4, 3, false}, {4, 1, 4, 0, false},
    };
    for (const Case& k : cases) {
        in.StepType = Int16(k.type);
        // Both fields receive the same code, so a row need not say which of them its step type
        // looks at.
        in.HigherRoofPitchedToAnnex = Int16(k.sub);
        in.TroughFormation = Int16(k.sub);
        lv.DriftLength = k.length;
        const platform::RecordingCanvas c = print(60);
        const double heading = yOf(c, 20, QStringLiteral("Schneelasten aus Höhenversprüngen:"));
        ASSERT_GT(heading, 0);
        // The section takes a fixed 45 whatever it contains, even for type 4 where nothing follows
        // the heading. The next section therefore does not move with the number of lines.
        EXPECT_NEAR(endY, heading + 45, 1e-9) << k.type << "/" << k.sub;
        int lines = 0;
        int pictures = 0;
        for (const platform::RecordedPrimitive& p : c.primitives()) {
            // The strict comparison leaves the heading itself out of the count. Pages are not
            // compared, so the section has to fit on one page, for which the start at 60 leaves
            // room.
            if (p.kind == Kind::Text && p.p1.x() == 20 && p.p1.y() > heading)
                ++lines;
            if (p.kind == Kind::Picture) {
                ++pictures;
                // The picture stands beside the lines, level with the heading. Its height of 40
                // stays within the 45 reserved for the section.
                EXPECT_EQ(p.p1, QPointF(130, heading));
                EXPECT_EQ(p.p2 - p.p1, QPointF(45, 40));
            }
        }
        EXPECT_EQ(lines, k.lines) << k.type << "/" << k.sub;
        EXPECT_EQ(pictures, k.lines > 0 ? 1 : 0);
        EXPECT_EQ(at(c, 20, QStringLiteral("Länge des Verwehungskeils länger")) != nullptr, k.cut);
        // The report has to say that the wedge is cut off in exactly the cases where the printed
        // page does.
        EXPECT_EQ(report().contains(QStringLiteral("--> Keil wird abgeschnitten!")), k.cut);
    }
}

TEST_F(LoadsChapterTest, ImposedAndSpecialLoadsByTheirCodes)
{
    struct Case {
        int duration, category;
        common::Cell pointLoad;
        const char* durationText;
        const char* categoryText;
        const char* pointText; // none: the switch holds a text, neither case is named
    };
    const char* const with = "Einzellast Qk (Mannlast) wird in ungünstiger Stellung berücksichtigt (Kragarm / Feld)";
    const char* const without = "Einzellast Qk (Mannlast) wird nicht berücksichtigt";
    // The first three rows run through the codes, with category 0 falling to the general text. The
    // others vary the point load switch: 2 and a quoted "1" count as on, an empty cell as off, and
    // a word matches neither case.
    const Case cases[] = {
        {1, 1, common::Cell(true), "lang", "A,B - Wohn-/Büroräume", with},
        {3, 3, common::Cell(false), "kurz", "E - Lagerräume", without},
        {7, 0, common::Cell(false), "sehr kurz", "sonstige Nutzlast", without},
        {2, 1, common::Cell(2), "mittel", "A,B - Wohn-/Büroräume", with},
        {2, 1, common::Cell(QStringLiteral("1")), "mittel", "A,B - Wohn-/Büroräume", with},
        {2, 1, common::Cell(), "mittel", "A,B - Wohn-/Büroräume", without},
        {2, 1, common::Cell(QStringLiteral("ja")), "mittel", "A,B - Wohn-/Büroräume", nullptr},
    };
    for (const Case& k : cases) {
        st.model.in.ImposedLoadDuration = Int16(k.duration);
        st.model.in.ImposedLoadCategory = Int16(k.category);
        st.model.in.PointLoadOn = k.pointLoad;
        // The whole chapter is needed here, since the imposed and special loads come after the
        // snow and drift sections.
        const platform::RecordingCanvas c = print(60, true);
        const double heading = yOf(c, 20, QStringLiteral("Nutzlasten q:"));
        ASSERT_GT(heading, 0);
        EXPECT_EQ(yOf(c, 100, QString::fromUtf8(k.durationText)), heading + 4);
        EXPECT_EQ(yOf(c, 100, QString::fromUtf8(k.categoryText)), heading + 8);
        // Special loads 15 mm below, the chapter ends 11 mm below them.
        EXPECT_EQ(yOf(c, 20, QStringLiteral("Sonderlasten:")), heading + 15);
        // The comparison is between pointers, which works because the rows hold the same two
        // pointers. A null matches neither, so both lines are then expected to be missing, at
        // height -1.
        for (const char* point : {with, without})
            EXPECT_EQ(yOf(c, 20, QString::fromUtf8(point)), point == k.pointText ? heading + 19 : -1) << point;
        // 15 down to the special loads and 11 more to the end make 26. The sum also holds where no
        // point load line is printed, so its space is kept.
        EXPECT_EQ(endY, heading + 26);
        const QString text = report();
        EXPECT_TRUE(text.contains(QStringLiteral("KLED für Nutzlasten = ") + QString::fromUtf8(k.durationText)));
        EXPECT_TRUE(text.contains(QStringLiteral("Sonderlasten:")));
        for (const char* point : {with, without})
            EXPECT_EQ(text.contains(QStringLiteral("--> ") + QString::fromUtf8(point)), point == k.pointText) << point;
        // No additional loads are set in this test, so their section must not appear, not even as
        // an empty heading.
        EXPECT_FALSE(text.contains(QStringLiteral("Zusatzlasten:")));
    }
}

TEST_F(LoadsChapterTest, ReportSectionsAfterTheDriftKeepItsSize)
{
    // The drift writes in 8 pt and no later section sets a size: the wind,
    // imposed and special loads follow in 8 pt; without the drift they keep
    // the 10 pt of the sections before.
    for (const bool drift : {true, false}) {
        SCOPED_TRACE(drift);
        st.model.in.SnowDriftOn = drift;
        st.model.in.StepType = 3;
        // Built by hand in place of report(), because the check needs the character formats of the
        // document.
        platform::RichTextBox box;
        common::RichTextWriter w(box);
        ChapterOut o{nullptr, &w, st, st.model};
        LoadsChapter(o);
        for (const char* text :
             {"Windlast: DIN 1055-4", "Nutzlasten q:", "KLED für Nutzlasten", "Sonderlasten:", "--> Einzellast Qk"}) {
            QTextCursor found = box.document()->find(QString::fromUtf8(text));
            // A search without a hit gives a null cursor, whose format would say nothing about the
            // text.
            ASSERT_FALSE(found.isNull()) << text;
            // The cursor ends behind the match and its format is that of the character before it,
            // so this is the size of the found text.
            EXPECT_EQ(found.charFormat().fontPointSize(), drift ? 8 : 10) << text;
        }
    }
}

TEST_F(LoadsChapterTest, FiftyAdditionalLoadsRunOntoAContinuationPage)
{
    Position& in = st.model.in;
    in.AdditionalLoadCount = 50;
    for (int i = 1; i <= 50; ++i) {
        // The first column names the place of the load: 99 is the left cantilever, printed as
        // "Kragarm links", while an ordinary 2 stays a number. Rows 1 and 2 carry the special
        // codes and the other 48 are alike.
        const float row[8] = {i == 1 ? 99.f : i == 2 ? 100.f : 2.f, 2, 1.5f, 0, 0.75f, 2, 1, 4};
        for (int col = 1; col <= 8; ++col)
            in.AdditionalLoads(i, col) = row[col - 1];
    }
    const platform::RecordingCanvas c = print(60, true);
    QList<int> numbers;
    QMap<int, double> firstRowOfPage;
    double lastY = 0;
    for (const platform::RecordedPrimitive& p : c.primitives()) {
        bool isNumber = false;
        const int n = p.text.toInt(&isNumber);
        // The row numbers are the texts at x 23 that read as whole numbers. Other columns and
        // headings are passed over by this test.
        if (p.kind != Kind::Text || p.p1.x() != 23 || !isNumber)
            continue;
        numbers << n;
        lastY = p.p1.y();
        // Remembers just the first row of each page, which is later compared with the height
        // expected on continuation pages.
        if (!firstRowOfPage.contains(p.page))
            firstRowOfPage[p.page] = p.p1.y();
        // No row is printed below the footer.
        EXPECT_LT(p.p1.y(), 270);
    }
    // Comparing the complete list finds a row that is lost, doubled or out of order at a page
    // break, which a mere count could miss.
    QList<int> all;
    for (int i = 1; i <= 50; ++i)
        all << i;
    EXPECT_EQ(numbers, all) << "every row printed once, in order";
    int continuations = 0;
    for (const platform::RecordedPrimitive& p : c.primitives()) {
        if (p.kind != Kind::Text || p.text != QStringLiteral("Fortsetzung Zusatzlasten :"))
            continue;
        ++continuations;
        EXPECT_EQ(p.p1, QPointF(20, 30));
        EXPECT_EQ(p.font.size, 12);
        // The rows go on at 40 without a header.
        EXPECT_EQ(firstRowOfPage.value(p.page), 41);
    }
    // At least one continuation heading must occur, or the checks inside the loop would pass
    // without having tested anything.
    EXPECT_GE(continuations, 1);
    // The chapter leaves its position 15 below the last row number, on whatever page that row came
    // to stand.
    EXPECT_EQ(endY, lastY + 15);
    // The printed table and the report shorten their texts differently: the place is "Kragarm
    // links" here and "Kragarm li." there, the direction "vertikal proj." and "vert. proj.".
    EXPECT_NE(at(c, 31, QStringLiteral("Kragarm links")), nullptr);
    EXPECT_NE(at(c, 136, QStringLiteral("vertikal proj.")), nullptr);
    EXPECT_NE(at(c, 176, QStringLiteral("Verkehrsl. q")), nullptr);

    const QString text = report();
    // The tabs are part of the expected text, since they form the columns of the report. The load
    // values 1.5, 0 and 0.75 appear with three decimals.
    EXPECT_TRUE(text.contains(QStringLiteral("1\tKragarm li.\tEinzellast\t1,500\t\t0,000\t\t0,750\t\tvert. proj.\tje Balken\t\tVerkehrsl. p\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("3\t2\t\tEinzellast\t")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n50\t2\t\t")));
}
