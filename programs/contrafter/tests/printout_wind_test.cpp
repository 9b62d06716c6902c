// The wind parameters and notes of the loads chapter.
#include "programs/contrafter/print/rafter_printout.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

using namespace contrafter;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

// Fixture that runs one wind section either onto a recording canvas or into the text report, both
// from the same state, so a test changes st first and then calls print() or report(). SetUp gives
// a pitched roof with underwind off; a test that needs anything else sets it itself.
class WindSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Character 44 is the comma. The expected texts such as "0,39 kN/m²" depend on it, and the
        // setting sits in the shared Context instance, not in the fixture's state.
        platform::Context::instance().setDecimalSeparator(QChar(QLatin1Char(44)));
        Position& in = st.model.in;
        // A place name prints a line of its own ("Ort = Kiel" at 104) and pushes what follows down
        // by 4 mm, so the y values of the other tests need it empty.
        in.PlaceName.clear();
        in.WindZone = 3;
        in.BuildingHeight = 25;
        in.ReferenceVelocityPressure = 0.39f;
        in.VelocityPressure = 0.8f;
        in.RoofForm = 1;
        in.UnderwindOn = false;
        in.GableUnderwindOn = false;
        st.model.FlatRoof = false;
    }
    // Prints on a fresh printer page from y = entry and leaves the position after the section in
    // endY. The null second pointer of ChapterOut means that no report text is written here.
    platform::RecordingCanvas print(bool coefficients = false, bool table = true, double entry = 100)
    {
        platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
        RafterPrintout p(c, st);
        p.opt.PrintCpeTable = table;
        // PrintY and LineY start together, so the first line lands exactly on entry.
        p.PrintY = p.LineY = entry;
        ChapterOut o{&p, nullptr, st, st.model};
        if (coefficients)
            WindCoefficientsSection(o);
        else
            WindParametersSection(o);
        // Taken now because p ends with this call; the canvas alone does not tell how much space
        // the section leaves after its last line.
        endY = p.PrintY;
        return c;
    }
    // The counterpart of print(): no printout, just the writer, so print options and page
    // positions play no part in the result.
    QString report(bool coefficients = false)
    {
        platform::RichTextBox box;
        common::RichTextWriter w(box);
        ChapterOut o{nullptr, &w, st, st.model};
        if (coefficients)
            WindCoefficientsSection(o);
        else
            WindParametersSection(o);
        return box.toPlainText();
    }
    // Gives the y of the first text that matches completely and starts exactly at x, or -1 if
    // there is none. A test can therefore expect -1 for a line that must not appear. The page is
    // not looked at: a text on page 2 gives its y on that page.
    static double yOf(const platform::RecordingCanvas& c, double x, const QString& text)
    {
        for (const platform::RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Text && p.p1.x() == x && p.text == text)
                return p.p1.y();
        return -1;
    }
    ContrafterState st;
    double endY = 0;
};

} // namespace

TEST_F(WindSectionTest, ZoneAndTerrainCategory)
{
    struct Case {
        int zone;
        float height;
        int category;
        const char* zoneText;
        const char* terrain;
    };
    // The stored zone is a selection number, not the zone printed: 3 prints as zone 2, while 7, 8
    // and 12 print as zone 4. The heights sit on both sides of the limit for the simplified
    // method: 25 m is still simplified and 25,01 m is not; for selection 8 the same holds at 10 m
    // and 10,5 m.
    const Case cases[] = {
        {3, 25, 1, "2 (Küste und Inseln der Ostsee)", "nicht erforderlich, da vereinfachtes Verfahren!"},
        {1, 25.01f, 1, "1 (Binnenland)", "Mischprofil Geländekategorie II und III (Binnenland)"},
        {8, 10.5f, 3, "4 (Inseln der Nordsee)", "Geländekategorie I (Inseln der Nordsee)"},
        {8, 10, 3, "4 (Inseln der Nordsee)", "nicht erforderlich, da vereinfachtes Verfahren!"},
        {12, 8, 1, "4 (Inseln der Nordsee)", "nicht erforderlich, da vereinfachtes Verfahren!"},
        {7, 8, 1, "4 (Küste der Nord- und Ostsee und Inseln der Ostsee)",
         "nicht erforderlich, da vereinfachtes Verfahren!"},
    };
    for (const Case& k : cases) {
        st.model.in.WindZone = Int16(k.zone);
        st.model.in.BuildingHeight = k.height;
        st.model.in.TerrainCategory = Int16(k.category);
        const platform::RecordingCanvas c = print();
        // Lines are 4 mm apart from the entry at 100, so the sixth line after the title, the roof
        // form, stands at 124.
        EXPECT_EQ(yOf(c, 20, QStringLiteral("Windlast: DIN 1055-4:2006-03")), 100);
        EXPECT_EQ(yOf(c, 100, QString::fromUtf8(k.zoneText)), 104) << k.zone;
        EXPECT_EQ(yOf(c, 100, QString::fromUtf8(k.terrain)), 116) << k.zone << " " << k.height;
        EXPECT_EQ(yOf(c, 100, QStringLiteral("0,39 kN/m²")), 112);
        EXPECT_EQ(yOf(c, 100, QStringLiteral("0,80 kN/m²")), 120);
        EXPECT_EQ(yOf(c, 100, QStringLiteral("Satteldach")), 124);
        // The section leaves 7 mm below its last line: 124 + 7 = 131.
        EXPECT_EQ(endY, 131);
        const QString text = report();
        // The closing line break makes sure that nothing follows the zone text on its line.
        EXPECT_TRUE(text.contains(QStringLiteral("Windzone = ") + QString::fromUtf8(k.zoneText) + QStringLiteral("\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("GelKategorie = ") + QString::fromUtf8(k.terrain)));
    }
}

// The note on wind extra loads comes with the suction check only where its
// switch is True itself; 2 sets the check for the calculation but is not
// True.
TEST_F(WindSectionTest, ExtraLoadNoteOnlyWhenTheSuctionSwitchIsTrue)
{
    // True is held as -1, so a stored -1 brings the note just as Cell(true) does, while a stored 1
    // does not.
    const struct {
        common::Cell uplift;
        bool noted;
    } cases[] = {{common::Cell(true), true}, {common::Cell(-1), true}, {common::Cell(2), false},
                 {common::Cell(1), false},   {common::Cell(false), false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.uplift.num());
        Model& m = st.model;
        m.in.UpliftCheckOn = k.uplift;
        // The load count and the direction switch stay the same in every case, so the uplift cell
        // alone decides the result.
        m.in.AdditionalLoadCount = 1;
        m.in.WindExtraLoadsAllDirections = false;
        const QString note = QStringLiteral("Zusatzlasten der Einwirkung Wind werden bei Anströmung unter 90° und "
                                            "180° (auch für Sognachweis) nicht angesetzt!");
        EXPECT_EQ(report().contains(note), k.noted);
    }
}

TEST_F(WindSectionTest, FreelyChosenPressureAndNotes)
{
    Model& m = st.model;
    m.VelocityPressureFreelyChosen = true;
    // Has no visible effect while the pressure is freely chosen, as qref is then left out; it
    // matters for the second print at the end of the test.
    m.AltitudeWindIncrease = -1;
    m.FlatRoof = true;
    m.in.CantileverLeft = 0;
    m.in.ParapetHeight = 0.6f;
    m.in.UnderwindOn = true;
    m.in.Underwind90On = true;
    m.in.UpliftCheckOn = true;
    m.in.AdditionalLoadCount = 1;
    m.in.WindExtraLoadsAllDirections = false;
    m.in.PlaceName = QStringLiteral("Kiel");
    const platform::RecordingCanvas c = print();
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Ort = Kiel")), 104);
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Windstaudruck q wurde frei gewählt!")), 108);
    // With a freely chosen pressure the zone line gives way to the note, so q moves up from 120 to
    // 112.
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Windzone = ")), -1);
    EXPECT_EQ(yOf(c, 100, QStringLiteral("0,80 kN/m²")), 112);
    EXPECT_EQ(yOf(c, 100, QStringLiteral("Flachdach")), 116);
    EXPECT_EQ(yOf(c, 100, QStringLiteral("0,600 m")), 120);
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Zusatzlasten der Einwirkung Wind werden bei Anströmung unter 90° und 180° "
                                        "(auch für Sognachweis) nicht angesetzt!")),
              120 + 4 + 4 + 5);
    // Again 7 mm below the last line, here the note at 133.
    EXPECT_EQ(endY, 140);
    const QString text = report();
    EXPECT_TRUE(text.contains(QStringLiteral("Windstaudruck q = 0,80 kN/m²\nWindstaudruck q wurde frei gewählt!\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\n--> Unterwind am Traufüberstand wird berücksichtigt")));
    EXPECT_FALSE(text.contains(QStringLiteral("Geschwindigkeitsdruck qref")));

    // The raised qref carries its note when it is printed.
    m.VelocityPressureFreelyChosen = false;
    const platform::RecordingCanvas raised = print();
    EXPECT_GT(yOf(raised, 100, QStringLiteral("0,39 kN/m² (wurde mit Faktor f=0,2+Hs/1000 erhöht)")), 0);
}

TEST_F(WindSectionTest, CoefficientTableRowsByRoofForm)
{
    struct Case {
        int form;
        bool flat;
        common::Cell underwind; // as a file may hold it: any number but 0 is on
        int rows;
    };
    // On a pitched roof underwind adds two rows: 7 to 9, 5 to 7 and 8 to 10 for the three forms.
    // The flat roof with underwind has 6 rows against 5 without. An empty cell counts as off.
    const Case cases[] = {
        {1, false, false, 7}, {1, false, true, 9}, {2, false, false, 5}, {2, false, true, 7},
        {3, false, false, 8}, {3, false, true, 10}, {1, true, false, 5}, {3, true, true, 6},
        {1, false, common::Cell(2), 9}, {3, false, common::Cell(0.5), 10}, {1, false, common::Cell(0), 7},
        {2, false, common::Cell(), 5},
    };
    Model& m = st.model;
    // we,k = q * cpe with q = 0,50 kN/m²: G -1,20 -> -0,60; the lee side
    // as suction -0,5 q = -0,25.
    m.loadValues.cpe.CpeG10 = -1.2;
    // Slot 7 feeds the load of area G and slot 27 that of the lee underwind row. No calculation
    // runs here, so the loads are put in by hand.
    m.loadValues.windLoad(7) = -0.6f;
    m.loadValues.windLoad(27) = -0.25f;
    for (const Case& k : cases) {
        m.in.RoofForm = Int16(k.form);
        m.FlatRoof = k.flat;
        m.in.UnderwindOn = k.underwind;
        const platform::RecordingCanvas c = print(true);
        const double heading = yOf(c, 20, QStringLiteral("Außendruckbeiwerte cpe und Windlasten we,k:"));
        ASSERT_EQ(heading, 100);
        const double head = yOf(c, 22, QStringLiteral("Bereich"));
        ASSERT_GT(head, heading);
        int rows = 0;
        double last = 0;
        for (const platform::RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Text && p.p1.x() == 23) {
                // Table rows start at x = 23 and the column head at 22, so the head is not
                // counted. As the rows are recorded from top to bottom, last ends up as the y of
                // the lowest one.
                ++rows;
                last = p.p1.y();
            }
        EXPECT_EQ(rows, k.rows) << k.form << k.flat << k.underwind.str().toStdString();
        // The row count the program works out beforehand must agree with the rows really printed.
        EXPECT_EQ(cpeRowCount(m), k.rows);
        EXPECT_NEAR(endY, last + 8, 1e-9);
        // e/2 on the first e-line only on a flat roof, the 90° line only on
        // pitched roofs.
        const double e10 = yOf(c, 20, QStringLiteral("e/10 = 0,00 m"));
        EXPECT_EQ(yOf(c, 100, QStringLiteral("e/2 = 0,00 m")) == e10, k.flat);
        EXPECT_EQ(yOf(c, 20, QStringLiteral("e/10 (90°) = 0,00 m")) > 0, !k.flat);
        // The lee row needs both the switch and a pitched roof. isOn() takes 2 and 0,5 as on, as
        // the cases with such cells expect.
        const bool lee = k.underwind.isOn() && !k.flat;
        if (lee) {
            const double y = yOf(c, 23, QStringLiteral("Unterwind Lee"));
            // The three coefficient columns show 0,50 without a sign; the suction shows in the
            // load column at 156, where -0,5 · 0,50 gives -0,25.
            for (double x : {66.0, 96.0, 126.0})
                EXPECT_EQ(yOf(c, x, QStringLiteral("0,50")), y);
            EXPECT_EQ(yOf(c, 156, QStringLiteral("-0,25")), y);
        }
        const QString text = report(true);
        // CpeG10 is the one coefficient set above, so the other two of area G stay at 0,00.
        EXPECT_TRUE(text.contains(QStringLiteral("Bereich G: cpe,10 = -1,20 | cpe,1 = 0,00 | cpe = 0,00\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("Bereich G: w,G = -0,60 kN/m²")));
        EXPECT_EQ(text.contains(QStringLiteral("Unterwind Lee: w,E = -0,25 kN/m²")), lee);
    }
}

TEST_F(WindSectionTest, BriefVariantAndItsPageThreshold)
{
    st.model.in.UnderwindOn = true;
    st.model.in.WindAreasFromBuildingEdge = 2;
    // Without the table, 200 mm is still above the brief block's limit of 240, so the heading
    // stays at the entry position.
    platform::RecordingCanvas c = print(true, false, 200);
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Außendruckbeiwerte cpe:")), 200);
    EXPECT_EQ(yOf(c, 20, QStringLiteral("Die Bereiche F und G werden von der Traufkante aus angesetzt (anstatt von "
                                        "der Gebäudekantekante).")),
              204);
    EXPECT_EQ(yOf(c, 20, QStringLiteral("cpe,10 (Unterwind) = -0,80 [-]")), 222);
    EXPECT_EQ(yOf(c, 22, QStringLiteral("Bereich")), -1);
    EXPECT_EQ(endY, 229);
    // The table needs a new page from 180 mm on, the brief block from 240.
    c = print(true, true, 200);
    // findText gives the primitive itself and with it the page, which yOf does not tell. The same
    // entry of 200 is past the table's limit of 180, so the heading moves to the top of page 2.
    const platform::RecordedPrimitive* heading = c.findText(QStringLiteral("Außendruckbeiwerte cpe und Windlasten"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->page, 2);
    EXPECT_EQ(heading->p1.y(), 30);
    // The report lists everything whatever the print option.
    EXPECT_TRUE(report(true).contains(QStringLiteral("Windlasten we,k:")));
}
