/*
 * Writes the wind parameters to the printout, the rich text report or both. The texts and several
 * of the conditions are worked out once at the top, so both outputs give the same values; order,
 * spacing and some wording differ between the branches. A freely chosen velocity pressure replaces
 * the lines for zone, height, reference pressure and terrain category with a single notice. On
 * paper the position is carried in LineY, which the next section continues from.
 */
#include "programs/contrafter/print/rafter_printout.h"

#include "families/roof/core/snow_wind_rules.h"
#include "platform/ui/canvas.h"

namespace contrafter {

using roof::terrainText;
using roof::windZoneText;

// Both limits are exclusive. In zone 8 a height of 10.5 m requires the category, in another zone a
// height of exactly 25 m does not.
bool terrainCategoryRequired(const Position& in)
{
    return (in.BuildingHeight > 10 && in.WindZone == 8) || in.BuildingHeight > 25;
}

// Either output pointer may be null. With both null the texts are built and nothing is written.
void WindParametersSection(ChapterOut& o)
{
    const Model& m = o.m;
    const Position& in = m.in;
    const bool freely = m.VelocityPressureFreelyChosen;
    const bool required = terrainCategoryRequired(in);
    const QString heading = QStringLiteral("Windlast: DIN 1055-4:2006-03");
    const QString notRequired = QStringLiteral("nicht erforderlich, da vereinfachtes Verfahren!");
    // The value is shown as stored and no factor is applied here; the note only tells that an
    // altitude increase is in effect. By the formula in the text, Hs = 900 means f = 1.1.
    const QString qref = F(in.ReferenceVelocityPressure, "0.00") +
                         (m.AltitudeWindIncrease != 0
                              ? QStringLiteral(" kN/m² (wurde mit Faktor f=0,2+Hs/1000 erhöht)")
                              : QStringLiteral(" kN/m²"));
    const QString q = F(in.VelocityPressure, "0.00") + QStringLiteral(" kN/m²");
    // FlatRoof is tested first, so a flat roof is named as such whatever RoofForm holds. A form
    // outside 1 to 3 gives an empty name, and the line then shows its label alone.
    const QString roof = m.FlatRoof            ? QStringLiteral("Flachdach")
                         : in.RoofForm == 1    ? QStringLiteral("Satteldach")
                         : in.RoofForm == 2    ? QStringLiteral("Walmdach")
                         : in.RoofForm == 3    ? QStringLiteral("Pultdach")
                                               : QString();
    // The parapet height is listed only for a flat roof without a left cantilever; any overhang
    // there drops the line from both outputs.
    const bool parapet = m.FlatRoof && in.CantileverLeft == 0;
    const QString hp = F(in.ParapetHeight, "0.000") + QStringLiteral(" m");
    // The switch alone is not enough: without a right cantilever there is nothing the note could
    // refer to.
    const bool upperNote = in.UpperCantileverUnderwind && in.CantileverRight > 0;
    // Form 2, the Walmdach, gets no gable note even with the switch on.
    const bool gableNote = in.GableUnderwindOn && in.RoofForm != 2;
    // Needs the uplift check as well as at least one additional load. WindExtraLoadsAllDirections
    // then only decides between the two wordings.
    const bool extraNote = switchIsTrue(in.UpliftCheckOn) && in.AdditionalLoadCount > 0;
    const QString extra = in.WindExtraLoadsAllDirections
                              ? QStringLiteral("Zusatzlasten der Einwirkung Wind werden auch bei Anströmung unter 90° "
                                               "und 180° angesetzt (auch für Sognachweis)!")
                              : QStringLiteral("Zusatzlasten der Einwirkung Wind werden bei Anströmung unter 90° und "
                                               "180° (auch für Sognachweis) nicht angesetzt!");
    const QString underwind = QStringLiteral("Unterwind am Traufüberstand wird berücksichtigt (unterer Kragarm)!");
    const QString underwind90 = QStringLiteral(
        "Unterwind am Traufüberstand wird auch bei Anströmung unter 90° berücksichtigt (unterer Kragarm)!");
    const QString upper = QStringLiteral("Unterwind am oberen Kragarm wird berücksichtigt!");
    const QString constant = QStringLiteral("Die Bemessung des Sparrens im Normalbereich erfolgt mit einer "
                                            "gleichmäßigen Windlast von = ") +
                             F(in.ConstantWindPressure, "0.000") + QStringLiteral(" kN/m²!");

    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        p.StartPrintSection(210, false, 10);
        step([&] {
            c.setFontBold(true);
            printAt(c, 20, p.LineY, heading);
            c.setFontBold(false);
        });
        // Moves down first and prints afterwards, so LineY stays on the line last written. With
        // the heading at 50 the place name goes to 54 and the wind zone to 58; without a place
        // name the zone moves up to 54. An empty value leaves the label alone.
        auto line = [&](double before, const QString& label, const QString& value = {}) {
            p.LineY += before;
            step([&] {
                printAt(c, 20, p.LineY, label);
                if (!value.isEmpty())
                    printAt(c, 100, p.LineY, value);
            });
        };
        if (!in.PlaceName.isEmpty())
            line(4, QStringLiteral("Ort = ") + in.PlaceName);
        if (!freely) {
            line(4, QStringLiteral("Windzone = "), windZoneText(in.WindZone));
            line(4, QStringLiteral("Höhe über Grund = "), F(in.BuildingHeight, "0.000") + QStringLiteral(" m"));
            line(4, QStringLiteral("Geschwindigkeitsdruck qref = "), qref);
            // The line is kept when no category is needed and then states the reason, so the
            // reader can tell this from a forgotten entry.
            line(4, QStringLiteral("GelKategorie = "), required ? terrainText(in.TerrainCategory) : notRequired);
        } else {
            line(4, QStringLiteral("Windstaudruck q wurde frei gewählt!"));
        }
        line(4, QStringLiteral("Windstaudruck q = "), q);
        line(4, QStringLiteral("Dachart = "), roof);
        if (parapet)
            line(4, QStringLiteral("Höhe hp der Attika = "), hp);
        if (in.UnderwindOn.isOn())
            line(4, underwind);
        // Adds to the note above, so it appears only together with it.
        if (in.UnderwindOn.isOn() && in.Underwind90On.isOn())
            line(4, underwind90);
        if (upperNote)
            line(4, upper);
        if (gableNote)
            line(4, QStringLiteral("Giebelüberstand vorhanden --> Unterwind wird angesetzt (Sognachweis Randsparren)"));
        if (in.ConstantWindOn) {
            line(4, constant);
            line(4, QStringLiteral("(Der bereichweise Ansatz für die Bereiche F, G usw. entfällt dann für "
                                   "Normalsparren, Sognachweis bleibt unverändert)"));
        }
        if (extraNote)
            line(5, extra);
        // LineY is still on the last printed line here, so the step leads past it before PrintY is
        // brought level.
        p.LineY += 7;
        p.PrintY = p.LineY;
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        auto line = [&w](const QString& t) {
            w << t;
            w.br();
        };
        // Bold is the only attribute set: the size is the one the sections
        // above left.
        w.bold(true);
        line(heading);
        w.bold(false);
        if (!in.PlaceName.isEmpty())
            line(QStringLiteral("Ort = ") + in.PlaceName);
        if (!freely) {
            line(QStringLiteral("Windzone = ") + windZoneText(in.WindZone));
            line(QStringLiteral("Höhe über Grund = ") + F(in.BuildingHeight, "0.000") + QStringLiteral(" m"));
            line(QStringLiteral("Geschwindigkeitsdruck qref = ") + qref);
            if (required) {
                // An empty terrain text gives an empty line here, whereas the printout keeps the
                // label without a value.
                const QString t = terrainText(in.TerrainCategory);
                line(t.isEmpty() ? QString() : QStringLiteral("GelKategorie = ") + t);
            } else {
                line(QStringLiteral("GelKategorie = ") + notRequired);
            }
            line(QStringLiteral("Windstaudruck q = ") + q);
        } else {
            // The value precedes the notice in the report; on paper the notice comes first.
            line(QStringLiteral("Windstaudruck q = ") + q);
            line(QStringLiteral("Windstaudruck q wurde frei gewählt!"));
        }
        line(QStringLiteral("Dachart = ") + roof);
        if (m.FlatRoof && parapet)
            line(QStringLiteral("Höhe hp der Attika = ") + hp);
        if (in.UnderwindOn.isOn()) {
            w.br();
            line(QStringLiteral("--> ") + underwind);
            if (in.Underwind90On.isOn())
                line(QStringLiteral("--> ") + underwind90);
        }
        if (upperNote) {
            w.br();
            line(QStringLiteral("--> ") + upper);
        }
        if (gableNote)
            line(QStringLiteral("--> Giebelüberstand vorhanden, Unterwind wird angesetzt (Sognachweis Randsparren)"));
        if (in.ConstantWindOn) {
            w.br();
            line(constant);
            line(QStringLiteral("(Der bereichweise Ansatz für die Bereiche F, G usw. entfällt dann für den "
                                "Normalsparren, Sognachweis bleibt unverändert)"));
        }
        if (extraNote) {
            w.br();
            line(extra);
        }
    }
}

} // namespace contrafter
