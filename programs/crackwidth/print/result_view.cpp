/*
 * Writes the report of a position as running text into a rich text box and shows it in a window.
 * BuildResultReport works from top to bottom: each piece goes in at the insertion point with the
 * colour, weight and size set last, so the order of the format calls and the text matters. Form23
 * hands the shared window two callbacks, one for the report and one for the sketch. As in the
 * printout, the results are only read, so the calculation must have run before.
 */
#include "programs/crackwidth/print/result_view.h"

#include "programs/crackwidth/print/report_texts.h"

#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

namespace crackwidth {

namespace {

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

// Lets text and line breaks be chained with <<. It holds only a reference to the box, and counts
// on the insertion point moving on behind each text it puts in.
class Writer {
public:
    explicit Writer(platform::RichTextBox& b) : box(b) {}
    Writer& operator<<(const QString& t)
    {
        box.setSelText(t);
        return *this;
    }
    // Puts in n line breaks at once; returning the writer allows w.br() << text, which starts a
    // new line and fills it.
    Writer& br(int n = 1)
    {
        box.setSelText(QString(n, QLatin1Char('\n')));
        return *this;
    }
    platform::RichTextBox& box;
};

const QString kTab = QStringLiteral("\t");

} // namespace

void BuildResultReport(platform::RichTextBox& box, const CrackState& st)
{
    const CrackInputs& in = st.inputs;
    const CrackResults& r = st.results;
    const common::ProjectData& p = st.suite.project;
    Writer w(box);
    // The lock keeps the user from typing; the insertions below still go through.
    box.setLocked(true);
    box.setSelColor(platform::RGB(0, 0, 128));
    w.br();
    box.setSelBold(true);
    box.setSelUnderline(false);
    box.setSelFontSize(14);
    w.br(2) << QStringLiteral("Eingabedaten und Ergebnisse :");
    w.br();
    box.setSelColor(platform::RGB(0, 0, 0));
    box.setSelFontSize(10);
    w << QStringLiteral("Crackel nach DIN 1045-1 (2008)");
    w.br(2);
    w << QStringLiteral("Projekt :") << kTab << p.ProjectName.str();
    w.br();
    w << QStringLiteral("Position :") << kTab << p.PositionNumber.str() << kTab << p.PositionText;
    w.br();
    w << QStringLiteral("Datum :") << kTab << p.ProjectDate.str();
    w.br(4);
    w << QStringLiteral("Systemwerte :");
    w.br() << QStringLiteral("-------------");
    w.br();
    box.setSelBold(false);
    // Empty remark lines are skipped together with their break, so they leave no gap, unlike the
    // fixed slots of the printout.
    for (const QString& line : st.RemarkLines) {
        if (!line.isEmpty()) {
            w << line;
            w.br();
        }
    }
    w.br();
    const QString concrete = st.ConcreteClassName();
    if (!concrete.isEmpty())
        w << QStringLiteral("Beton: ") + concrete;
    // Stands outside the condition: without a concrete class an empty line remains.
    w.br();
    w << QStringLiteral("Betonstahl: Bst 500 (A, B)");
    w.br();
    w << QStringLiteral("Höhe h = ") + fmt(in.SectionHeight, "0.0") + QStringLiteral(" cm");
    w.br();
    w << QStringLiteral("Breite b = ") + fmt(in.SectionWidth, "0.0") + QStringLiteral(" cm");
    w.br();
    w << QStringLiteral("d1 = ") + fmt(in.AxisDistance, "0.0") + QStringLiteral(" cm (Achsabstand Bewehrung)");
    w.br(2);
    w << crackWidthText(in.CrackWidthClass);
    w.br() << restraintText(in.RestraintKind);
    w.br() << ageOrLoadText(in);
    w.br() << diameterText(in.BarDiameter);
    w.br(2);
    box.setSelBold(true);
    w << QStringLiteral("Nachweis:");
    w.br() << QStringLiteral("---------");
    w.br();
    box.setSelBold(false);

    const bool perMetre = in.SectionWidth >= 100;
    // Put together ahead of the branches, but shown only per metre and where there is steel, for
    // example "(entspricht Ø12,0/14,3 cm)".
    const QString bar = QStringLiteral("(entspricht Ø") + fmt(in.BarDiameter, "0.0") + QStringLiteral("/")
        + fmt(r.BarSpacing, "0.0") + QStringLiteral(" cm)");
    if (!r.Valid) {
        w << QStringLiteral("Keine Berechnung möglich: Eingabewerte prüfen!");
        w.br();
    } else if (in.RestraintKind != 3) {
        w << QStringLiteral("fct,eff = ") + fmt(r.EffectiveTensileStrength, "0.00") + QStringLiteral(" N/mm²");
        // A value that needs a missing crack width or size stands empty; the
        // reinforcement's line says why it is missing.
        w.br();
        if (!r.TensionZoneMissing)
            w << QStringLiteral("Ac,t = ") + fmt(r.TensionZoneArea, "0.000") + QStringLiteral(" m²");
        w.br();
        if (!r.KcMissing)
            w << QStringLiteral("kc = ") + fmt(r.KcFactor, "0.00");
        w.br();
        if (!r.EffectiveAreaMissing)
            w << QStringLiteral("Ac,eff = ") + fmt(r.EffectiveTensionArea, "0.000") + QStringLiteral(" m²");
        w.br();
        w << QStringLiteral("k = ") + fmt(r.KFactor, "0.00");
        w.br();
        // This row exists only under the thick-member rule, so its break is inside the condition;
        // the breaks of the rows above are outside, which keeps their lines in place when a value
        // is missing.
        if (in.SectionHeight > 50 && in.ThickMemberDbv) {
            if (!r.HeightRatioMissing)
                w << QStringLiteral("h,eff/d1 = ") + fmt(r.EffectiveHeightRatio, "0.000");
            w.br();
        }
        const bool steel = !r.steelMissing();
        if (steel)
            w << QStringLiteral("SigmaS = ") + fmt(r.SteelStress, "0.00") + QStringLiteral(" N/mm²");
        w.br();
        w << methodNote(in);
        w.br(2);
        // Either the steel of both faces or the reason why it cannot be found; the spacing below
        // follows the same flag.
        w << (steel ? centricReinforcementText(in, r) : MissingCheckNote(in, r));
        w.br();
        if (perMetre && steel)
            w << bar;
    } else {
        w << QStringLiteral("fct,eff = ") + fmt(r.EffectiveTensileStrength, "0.00") + QStringLiteral(" N/mm²");
        w.br();
        if (!r.SteelForceMissing)
            w << QStringLiteral("Fs = ") + fmt(r.SteelTensileForce, "0.00") + QStringLiteral(" kN");
        w.br();
        // Both branches write one break between the two rows, so the reinforcement's line stands
        // equally far down with or without Fcr and Ac,eff.
        if (!r.EffectiveAreaMissing) {
            w << QStringLiteral("Fcr = ") + fmt(r.CrackingForce, "0.00") + QStringLiteral(" kN");
            w.br() << QStringLiteral("Ac,eff = ") + fmt(r.EffectiveTensionArea, "0.0000") + QStringLiteral(" m²");
        } else {
            w.br();
        }
        w.br();
        // Compression comes before the missing steel: a compressed section has a valid answer of
        // 0,00 cm² even without a crack width.
        w << (r.SectionCompressed || !r.steelMissing() ? bendingReinforcementText(in, r) : MissingCheckNote(in, r));
        w.br();
        // Without steel there is no bar spacing to show.
        if (perMetre && r.MinSteelArea > 0)
            w << bar;
    }
    w.br(6);
    // Back to the start, since the insertion point stands at the end after writing.
    box.setSelStart(0);
}

// Both callbacks hold a reference to the state, not a copy: they read it as it is when the window
// calls them, and it must live as long as the window can do so.
Form23::Form23(const CrackState& state)
    : common::ResultViewWindow([&state](platform::RichTextBox& box) { BuildResultReport(box, state); },
                               [&state] { return state.sketch; })
{
    useCourierBase();
    saveOverAnExistingFileOnly();
}

} // namespace crackwidth
