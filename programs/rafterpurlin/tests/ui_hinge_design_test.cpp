// The hinge design chapter in the printout and the report.
#include "chapter_test_support.h"

#include <algorithm>

#include "programs/rafterpurlin/print/chapters.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

using namespace rafterpurlin;
using rafterpurlin::test::ChapterTest;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

// Prints and reports the hinge chapter from joint results set by hand, so the expected figures can
// be read off SetUp and need no calculation. Tests change the inputs or flags through m() and then
// print or report again.
class HingeDesign : public ChapterTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines after it write into the model through m().
        ChapterTest::SetUp();
        Position& in = m().in;
        in.HingeCount = 1;
        in.HingePosition(1) = 4;
        in.HalvingJointLength = 12.5;
        HingeJointResults& r = m().hinges;
        // The vertical force appears in the force line and in the notch check. The bolt tension
        // check divides it by the number of bolts, so 9 kN gives 3 kN for three bolts and 4.5 kN
        // for two.
        r.HingeVzd = 9.0;
        r.HingeVyd = 1.25;
        r.NotchShearResistance = 12.0;
        r.NotchKv = 0.8;
        // This fits the two values above, 9 / 12 = 0.75, but the notch line prints capacity and
        // force, so no expected text contains 0,75.
        r.EtaNotchShear = 0.75;
        // The six utilisations all differ, so a line that takes its value from the wrong index
        // shows a wrong number.
        r.HingeEta1 = 0.5;
        r.HingeEta2 = 0.6;
        r.HingeEta3 = 0.7;
        r.HingeEta4 = 0.8;
        r.HingeEta5 = 0.9;
        r.HingeEta6 = 0.4;
        r.HingeBendingStress = 7.5;
        r.HingeBendingStressOblique = 8.25;
        r.HingeShearStress = 0.5;
        r.NailShearResistance = 0.95;
        r.BoltShearResistance = 4.2;
        r.BoltTensionResistance = 6.0;
        r.WasherPressure = 2.1;
        // With both flags set for each check, the chapter prints complete lines. A test clears
        // single entries to get the note that a check was not possible.
        std::fill(std::begin(r.Made), std::end(r.Made), true);
        std::fill(std::begin(r.Formed), std::end(r.Formed), true);
    }
    // Switches the chapter's print option on and starts at y. The default of 40 is the base of the
    // absolute positions in the tests, and endY is read after this call.
    platform::RecordingCanvas print(double y = 40)
    {
        return printChapter(HingeDesignChapter, y, [](PrintOptions& o) { o.PrintHingeDesign = true; });
    }
    // The chapter's texts below its heading with their distance from it.
    static std::vector<std::pair<QString, double>> lines(const platform::RecordingCanvas& page)
    {
        std::vector<std::pair<QString, double>> out;
        // A negative value means the heading has not been met yet, so texts recorded before it are
        // skipped.
        double top = -1;
        for (const platform::RecordedPrimitive& p : page.primitives()) {
            if (p.kind != Kind::Text)
                continue;
            // The heading must match exactly. If its wording changes, top stays negative and the
            // list comes back empty.
            if (p.text == QStringLiteral("Nachweis der Gelenke nach DIN 1052-(2008):"))
                top = p.p1.y();
            else if (top >= 0 && p.p1.y() > top && p.p1.y() < 270)
                out.push_back({p.text, p.p1.y() - top});
        }
        return out;
    }
};

} // namespace

TEST_F(HingeDesign, LinesAndAdvancesByJointType)
{
    Position& in = m().in;
    in.NailSizeStraight = 22; // 5,5 / 140: 9 · 5,5 mm = 49,5 → 50 mm
    in.NailCountStraight = 6;
    in.NailSizeHooked = 13; // 4,2 / 90: 9 · 4,2 mm = 37,8 → 38 mm
    in.NailCountHooked = 4;
    // -1 means yes here and gives "(vorgebohrt)" for type 4. The straight joint's flag is left
    // alone and gives "(nicht vorgebohrt)".
    in.NailsPredrilledHooked = -1;
    // Sizes are list positions, not millimetres: 3 prints as 16 mm, 4 as 20 mm and 5 as 24 mm.
    in.CrackBoltSizeStraight = 3;
    in.BoltCountStraight = 3; // 9 kN / 3 = 3 kN per bolt
    in.BoltSizeStraight = 4;
    in.WasherDiameterStraight = 58;
    in.BoltCountHooked = 2;
    in.BoltSizeHooked = 5;
    in.WasherDiameterHooked = 68;
    using Lines = std::vector<std::pair<QString, double>>;
    const QString force = QStringLiteral("max.Fz,d = 9,000 kN / max.Fy,d = 1,250 kN");
    const QString querzug = QStringLiteral("Querzug / Schub:   zul.Vd = 12,000 kN > vorh.Vd = 9,000 kN (kv = 0,800)");
    struct Case {
        int type;
        int crack;
        Lines expected;
    };
    // Types 2 and 3 read the Straight inputs, 4 and 5 the Hooked ones; 2 and 4 are nailed, 3 and 5
    // bolted. The utilisations follow the order of the checks after the notch. Bolt tension uses
    // up an index without printing it: type 3 goes from 0,60 (second) to 0,80 (fourth), because
    // the third belongs to the tension line, which shows forces.
    const std::vector<Case> cases = {
        {2, -1,
         {{force, 6},
          {"Zusätzliche, konstruktive Sicherung durch Bolzen d = 16 mm vorsehen!", 72},
          {"Länge L der Verblattung = 12,5 cm", 78},
          {"gew.Nägel =  6 Stck. - 55 / 140   (nicht vorgebohrt)", 82},
          {"erf. Einschlagtiefe = 50 mm", 86},
          {"Nachweise:", 92},
          {querzug, 97},
          {"Biegung:   Ausnutzung = 0,50 < 1,00 (vorh.Sigma,d = 7,500 N/mm²)", 101},
          {"Schub Restquerschnitt:   Ausnutzung = 0,60 < 1,00 (vorh.Tau,d = 0,500 N/mm²)", 105},
          {"Abscheren Nägel:   Ausnutzung = 0,70 < 1,00 (zul.F,d je Nagel = 0,950 kN)", 109}}},
        {3, 0,
         {{force, 6},
          {"Länge L der Verblattung = 12,5 cm", 72},
          {"Hochhängung durch 3 Bolzen d = 20 mm ", 76},
          {"Durchmesser der Unterlegscheiben = 58 mm", 80},
          {"Nachweise:", 86},
          {querzug, 90},
          {"Biegung:   Ausnutzung = 0,50 < 1,00 (vorh.Sigma,d = 7,500 N/mm²)", 94},
          {"Schub Restquerschnitt:   Ausnutzung = 0,60 < 1,00 (vorh.Tau,d = 0,500 N/mm²)", 98},
          {"Zugkraft Bolzen: zul.Vd = 6,000 kN > vorh.Vd = 3,000 kN", 102},
          {"Pressung unter Scheibe:   Ausnutzung = 0,80 < 1,00 (vorh.Sigma,90,d = 2,100 N/mm²)", 106},
          {"Abscheren Bolzen:   Ausnutzung = 0,90 < 1,00 (zul.F,d je Bolzen = 4,200 kN)", 110}}},
        {4, 0,
         {{force, 6},
          {"Länge L der Verblattung = 12,5 cm", 72},
          {"gew.Nägel =  4 Stck. - 42 / 90   (vorgebohrt)", 76},
          {"erf. Einschlagtiefe = 38 mm", 80},
          {"Nachweise:", 86},
          {querzug, 91},
          {"Biegung am schrägen Rand:   Ausnutzung = 0,50 < 1,00 (vorh.Sigma,d = 8,250 N/mm²)", 95},
          {"Biegung am geraden Rand:   Ausnutzung = 0,60 < 1,00 (vorh.Sigma,d = 7,500 N/mm²)", 99},
          {"Schub Restquerschnitt:   Ausnutzung = 0,70 < 1,00 (vorh.Tau,d = 0,500 N/mm²)", 103},
          {"Abscheren Nägel:   Ausnutzung = 0,80 < 1,00 (zul.F,d je Nagel = 0,950 kN)", 107}}},
        {5, 0,
         {{force, 6},
          {"Länge L der Verblattung = 12,5 cm", 72},
          {"Hochhängung durch 2 Bolzen d = 24 mm ", 76},
          {"Durchmesser der Unterlegscheiben = 68 mm", 80},
          {"Nachweise:", 86},
          {querzug, 91},
          {"Biegung am schrägen Rand:   Ausnutzung = 0,50 < 1,00 (vorh.Sigma,d = 8,250 N/mm²)", 95},
          {"Biegung am geraden Rand:   Ausnutzung = 0,60 < 1,00 (vorh.Sigma,d = 7,500 N/mm²)", 99},
          {"Schub Restquerschnitt:   Ausnutzung = 0,70 < 1,00 (vorh.Tau,d = 0,500 N/mm²)", 103},
          {"Zugkraft Bolzen: zul.Vd = 6,000 kN > vorh.Vd = 4,500 kN", 107},
          {"Pressung unter Scheibe:   Ausnutzung = 0,90 < 1,00 (vorh.Sigma,90,d = 2,100 N/mm²)", 111},
          {"Abscheren Bolzen:   Ausnutzung = 0,40 < 1,00 (zul.F,d je Bolzen = 4,200 kN)", 115}}},
    };
    for (const Case& k : cases) {
        in.HingeJointType = Int16(k.type);
        in.CrackBoltOn = Int16(k.crack);
        const platform::RecordingCanvas page = print();
        EXPECT_EQ(lines(page), k.expected) << k.type;
        // The drawing 57 × 60 mm right below the force line.
        int pictures = 0;
        // The force line stands at 40 + 6 = 46 and the drawing's top edge 6 below it, at 52. Its
        // lower right corner is (20 + 57, 52 + 60) = (77, 112).
        for (const platform::RecordedPrimitive& r : page.primitives())
            if (r.kind == Kind::Picture && r.p1 == QPointF(20, 52)) {
                ++pictures;
                EXPECT_EQ(r.p2, QPointF(77, 112));
            }
        EXPECT_EQ(pictures, 1) << k.type;
        // The chapter ends 8 below its last line, so type 2 ends at 40 + 109 + 8 = 157.
        EXPECT_DOUBLE_EQ(endY, 40 + k.expected.back().second + 8);

        const QString t = report();
        // U+FFFC is the character that stands for an embedded object in text, here the drawing.
        const QString pic = QString(QChar(0xFFFC));
        QString expected = QStringLiteral("\nNachweis der Gelenke nach DIN 1052-(2008):\n\n") + force +
                           QStringLiteral("\n\n") + pic;
        // The break after the drawing depends on the type: type 2 puts its securing line there,
        // followed by a blank line, type 4 has one blank line, and types 3 and 5 go straight on.
        if (k.type == 2)
            expected += QStringLiteral("\nZusätzliche, konstruktive Sicherung durch Bolzen d = 16 mm vorsehen!\n\n");
        else if (k.type == 4)
            expected += QStringLiteral("\n\n");
        else
            expected += QStringLiteral("\n");
        // The force line is already in the expected text, and for type 2 the securing line too, so
        // the loop starts behind them.
        for (std::size_t i = k.type == 2 ? 2 : 1; i < k.expected.size(); ++i) {
            const QString& l = k.expected[i].first;
            // The nail depth and the washer diameter end the list of fasteners, so a blank line
            // follows them.
            expected += l + (l.startsWith(QStringLiteral("erf.")) || l.startsWith(QStringLiteral("Durchmesser"))
                                 ? QStringLiteral("\n\n")
                                 : QStringLiteral("\n"));
        }
        EXPECT_TRUE(t.contains(expected + QStringLiteral("\n"))) << k.type << "\n" << t.toStdString();
    }
}

// A joint check that could not be made says so in its own line, in regular
// type, in print and in the report, keeping the stress or capacity that was
// computed (the fixture's values); the force checks show no forces. Every
// check that was made keeps its line.
TEST_F(HingeDesign, AnUnmadeJointCheckSaysItWasNotPossible)
{
    Position& in = m().in;
    // Both sets of inputs get the same values, so the cases can switch between the joint types
    // without setting them again.
    in.NailSizeStraight = in.NailSizeHooked = 22;
    in.NailCountStraight = 6;
    in.NailCountHooked = 6;
    in.BoltSizeStraight = in.BoltSizeHooked = 3;
    in.BoltCountStraight = in.BoltCountHooked = 2;
    // Without the securing bolt, type 2 loses that line and everything below moves up by 6: the
    // notch check stands at 91 instead of 97, the nails at 103 instead of 109.
    in.CrackBoltOn = 0;
    const struct {
        int type;
        int unmade;  // 0 the notch, k HingeEtak
        bool formed; // its stress or capacity was computed
        const char* line;
        double y;   // below the heading
        // The notch check counts as well, so type 2 has 1 + 3 = 4 lines and type 5 has 1 + 6 = 7.
        int checks; // check lines of the type
    } cases[] = {
        {2, 0, true, "Querzug / Schub:   Nachweis nicht möglich", 91, 4},
        {2, 3, true, "Abscheren Nägel:   Nachweis nicht möglich (zul.F,d je Nagel = 0,950 kN)", 103, 4},
        {2, 3, false, "Abscheren Nägel:   Nachweis nicht möglich", 103, 4},
        {3, 2, true, "Schub Restquerschnitt:   Nachweis nicht möglich (vorh.Tau,d = 0,500 N/mm²)", 98, 6},
        {3, 3, true, "Zugkraft Bolzen:   Nachweis nicht möglich", 102, 6},
        {3, 4, true, "Pressung unter Scheibe:   Nachweis nicht möglich (vorh.Sigma,90,d = 2,100 N/mm²)", 106, 6},
        {4, 1, true, "Biegung am schrägen Rand:   Nachweis nicht möglich (vorh.Sigma,d = 8,250 N/mm²)", 95, 5},
        {5, 6, true, "Abscheren Bolzen:   Nachweis nicht möglich (zul.F,d je Bolzen = 4,200 kN)", 115, 7},
        {5, 6, false, "Abscheren Bolzen:   Nachweis nicht möglich", 115, 7},
    };
    for (const auto& c : cases) {
        in.HingeJointType = Int16(c.type);
        HingeJointResults& r = m().hinges;
        // The flags are refilled for each case, otherwise the check cleared by the case before
        // would be missing too.
        std::fill(std::begin(r.Made), std::end(r.Made), true);
        std::fill(std::begin(r.Formed), std::end(r.Formed), true);
        r.Made[c.unmade] = false;
        r.Formed[c.unmade] = c.formed;
        const QString note = QString::fromUtf8(c.line);
        const platform::RecordingCanvas page = print();
        const auto shown = lines(page);
        // Text and distance are compared together: the note has to stand exactly where the check's
        // own line would.
        EXPECT_NE(std::find(shown.begin(), shown.end(), std::pair<QString, double>{note, c.y}), shown.end())
            << c.line;
        const platform::RecordedPrimitive* line = text(page, note);
        ASSERT_NE(line, nullptr) << c.line;
        EXPECT_FALSE(line->font.bold) << c.line;
        // A line for a check that was made contains one of these two words. The note contains
        // neither, since its capacity reads "zul.F,d" and not "zul.Vd".
        const auto made = std::count_if(shown.begin(), shown.end(), [](const auto& l) {
            return l.first.contains(QStringLiteral("Ausnutzung")) || l.first.contains(QStringLiteral("zul.Vd"));
        });
        EXPECT_EQ(made, c.checks - 1) << c.line;
        EXPECT_DOUBLE_EQ(endY, 40 + shown.back().second + 8) << c.line;

        // The box itself is needed here, not just its text, because the type face is read from a
        // selection.
        platform::RichTextBox box;
        BuildResultView(box, state);
        const QString t = box.Text();
        EXPECT_TRUE(t.contains(note + QStringLiteral("\n"))) << t.toStdString();
        EXPECT_EQ(t.count(QStringLiteral("Ausnutzung")) + t.count(QStringLiteral("zul.Vd")), c.checks - 1) << c.line;
        // The line break in the search ties the match to the end of the line, so a note without a
        // value is not found inside a longer one. The selection leaves the break out.
        box.setSelStart(int(t.indexOf(note + QStringLiteral("\n"))));
        box.setSelLength(int(note.size()));
        EXPECT_FALSE(box.SelBold()) << c.line;
    }
}
