/*
 * Writes the loads chapter of the rafter calculation, as printed pages and as a rich-text report.
 * Dead loads, snow and drift are built here; LoadsChapter then calls the remaining load sections
 * in their fixed order. Each section here reads the model and fills whichever outputs are set. On
 * the page the sections are chained through the shared print position: each one leaves PrintY
 * below its own text for the next. For drift, one function first chooses the case with its sketch
 * and lines, and another writes them out.
 */
#include "programs/contrafter/print/rafter_printout.h"

#include "programs/contrafter/graphics/load_sketches.h"

#include "platform/ui/canvas.h"

#include <QImage>
#include <QPainter>

namespace contrafter {

namespace {

// Starts with a space because it is appended directly to the number. Snow loads carry GFL instead
// of DFL, so this suffix does not fit them.
const QString kAreaUnit = QStringLiteral(" kN/m² DFL");

// Turns the stored zone index into its label; the two differ from index 2 on, so index 3 prints
// "2" and index 4 prints "2a". Every value outside 1 to 4 prints "3".
QString snowZoneText(int zone)
{
    switch (zone) {
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("1a");
    case 3: return QStringLiteral("2");
    case 4: return QStringLiteral("2a");
    default: return QStringLiteral("3");
    }
}

void bold(platform::Canvas& c, bool on) { c.setFontBold(on); }

// --- heading and dead loads -------------------------------------------------

void deadLoads(ChapterOut& o)
{
    const Position& in = o.m.in;
    // The load for the other spans and the cantilever matters only if there is more than one span
    // or a cantilever on the right.
    const bool otherSpans = in.SpanCount > 1 || in.CantileverRight > 0;
    // The entry that may be dropped has to stay last, because the loops simply stop after three
    // entries when it does not apply.
    const std::pair<QString, double> lines[] = {
        {QStringLiteral("Dacheindeckung = "), in.RoofingLoad},
        {QStringLiteral("Konstruktion = "), in.ConstructionLoad},
        {QStringLiteral("Dachausbau Feld 1 = "), in.RoofFinishLoad},
        {QStringLiteral("Dachausbau restl. Felder / Kragarm = "), in.RoofFinishLoadOther},
    };
    const int count = otherSpans ? 4 : 3;
    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        // All rows are placed relative to this starting height, and PrintY is not moved until the
        // block is finished.
        const double y = p.PrintY;
        step([&] {
            c.setFontSize(12);
            bold(c, true);
            c.setFontUnderline(true);
            printAt(c, 20, y, QStringLiteral("Belastung: "));
            c.setFontUnderline(false);
            c.setFontSize(10);
            printAt(c, 20, y + 8, QStringLiteral("Eigengewichtslasten: "));
            bold(c, false);
        });
        for (int i = 0; i < count; ++i)
            step([&] {
                printAt(c, 20, y + 12 + 4 * i, lines[i].first);
                printAt(c, 100, y + 12 + 4 * i, F(lines[i].second, "0.00") + kAreaUnit);
            });
        // The advance is fixed. Four rows lie at y + 12, 16, 20 and 24, and with three rows the
        // next section still starts from y + 31.
        p.LineY = p.PrintY = y + 31;
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        w.br();
        w.size(12);
        w.bold(true);
        w.ul(true);
        w << "Belastung :";
        w.ul(false);
        w.size(10);
        w.br();
        w.bold(false);
        w.br();
        w.bold(true);
        w << "Eigengewichtslasten:";
        w.br();
        w.bold(false);
        for (int i = 0; i < count; ++i) {
            w << lines[i].first + F(lines[i].second, "0.00") + kAreaUnit;
            w.br();
        }
        w.br();
    }
}

// --- snow -------------------------------------------------------------------

void snow(ChapterOut& o)
{
    const Model& m = o.m;
    const Position& in = m.in;
    const LoadValues& lv = m.loadValues;
    const QString heading = QStringLiteral("Schneelast: DIN 1055-5:2005-07");
    // Shared by page and report. In the northern lowland the note 1,00-fach makes clear that this
    // is the plain value, without the 2,3-fold increase named at the zone.
    const QString sLine = F(lv.RafterSnowLoads[1], "0.00") + QStringLiteral(" kN/m² GFL (mue = ") +
                          F(lv.SnowShapeCoefficient, "0.00") +
                          (in.NorthLowlandSnow ? QStringLiteral(" [-]) --> 1,00-fach") : QStringLiteral(" [-])"));
    const QString overhang = in.SnowOverhangOn ? QStringLiteral("Schneeüberhang an Traufe wird mit Se = ") +
                                                     F(lv.SnowOverhangLoad, "0.000") +
                                                     QStringLiteral(" kN/m angesetzt!")
                                               : QStringLiteral("Schneeüberhang an Traufe wird nicht angesetzt!");
    const QString guard = in.SnowGuardOn ? QStringLiteral("Schneefanggitter vorhanden im Abstand (Grundmaß) ") +
                                               F(in.SnowGuardPosition, "0.000") +
                                               QStringLiteral(" m von der Traufe! Last Fs = ") +
                                               F(lv.SnowGuardLoad, "0.000") + QStringLiteral(" kN/m")
                                         : QStringLiteral("Kein Schneefanggitter vorhanden!");
    // With a freely chosen sk, zone and altitude are left out of both outputs, since the load was
    // not derived from them; sk itself is still shown.
    const bool freely = m.SnowLoadFreelyChosen != 0;
    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        p.StartPrintSection(230, false, 10);
        step([&] {
            bold(c, true);
            printAt(c, 20, p.LineY, heading);
            bold(c, false);
        });
        // Moves down 4 units and then prints the label at x = 20 and the value at x = 100. An
        // empty value leaves a line of text only, as used for the longer sentences.
        auto line = [&](const QString& label, const QString& value) {
            p.LineY += 4;
            step([&] {
                printAt(c, 20, p.LineY, label);
                if (!value.isEmpty())
                    printAt(c, 100, p.LineY, value);
            });
        };
        if (!in.PlaceName.isEmpty())
            line(QStringLiteral("Ort = ") + in.PlaceName, {});
        if (freely) {
            line(QStringLiteral("Schneelast sk wurde frei gewählt!"), {});
        } else {
            line(QStringLiteral("Schneelastzone = "), snowZoneText(in.SnowZone));
            // Must directly follow the zone line, because it prints at the same LineY, just right
            // of the zone label: for index 2 the page shows "1a" at x = 100 and this note at x =
            // 105.
            if (in.NorthLowlandSnow)
                step([&] {
                    printAt(c, 105, p.LineY,
                            QStringLiteral("-> norddeutsche Tiefebene d.h. alternativ 2,3-facher Schnee"));
                });
            line(QStringLiteral("Höhe A über NN = "), F(in.SiteAltitude, "0") + QStringLiteral(" m"));
        }
        line(QStringLiteral("Schneelast sk = "), F(in.SnowLoadSk, "0.00") + QStringLiteral(" kN/m² GFL "));
        line(QStringLiteral("Schneelast s = "), sLine);
        line(overhang, {});
        line(guard, {});
        p.LineY += 7;
        p.PrintY = p.LineY;
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        w.size(10);
        w.bold(true);
        w << heading;
        w.br();
        w.bold(false);
        auto line = [&](const QString& text) {
            w << text;
            w.br();
        };
        if (!in.PlaceName.isEmpty())
            line(QStringLiteral("Ort = ") + in.PlaceName);
        if (freely) {
            line(QStringLiteral("Schneelast sk wurde frei gewählt!"));
        } else {
            line(QStringLiteral("Schneelastzone = ") + snowZoneText(in.SnowZone) +
                 (in.NorthLowlandSnow ? QStringLiteral("  --> norddeutsche Tiefebene d.h. 2,3-fache Schneelast "
                                                       "werden als außergew.LF mit untersucht! ")
                                      : QString()));
            line(QStringLiteral("Höhe A über NN = ") + F(in.SiteAltitude, "0") + QStringLiteral(" m"));
        }
        line(QStringLiteral("Schneelast sk = ") + F(in.SnowLoadSk, "0.00") + QStringLiteral(" kN/m² GFL "));
        line(QStringLiteral("Schneelast s = ") + sLine);
        line(QStringLiteral("--> ") + overhang);
        line(QStringLiteral("--> ") + guard);
        w.br();
    }
}

// --- drift ------------------------------------------------------------------

struct DriftCase {
    int picture = 0;
    QStringList printed, report;
};

// The first case whose condition holds; picture 0 when none does.
DriftCase driftCase(const Model& m)
{
    const Position& in = m.in;
    const LoadValues& lv = m.loadValues;
    const QString hv = QStringLiteral("Höhe des Versprungs hV = ") + F(in.StepHeight, "0.000") + QStringLiteral(" m");
    const QString b1 = QStringLiteral("Breite des Anbaus b1 = ") + F(in.AdjacentWidth, "0.000") + QStringLiteral(" m");
    const QString alpha2 =
        QStringLiteral("Dachneigung Anbau alpha2 = ") + F(in.AdjacentPitch, "0.0") + QStringLiteral(" °");
    // Only the case with picture 4 shows this line; any rule other than 1 prints the MLTB wording.
    const QString limit = in.DriftLimitRule == 1 ? QStringLiteral("Begrenzung mue,w + mue,s nach DIN 1055 (nicht MLTB)")
                                                 : QStringLiteral("Begrenzung mue,w + mue,s nach MLTB (nicht DIN 1055)");
    const QString ls = QStringLiteral("Länge des Verwehungskeils = ") + F(lv.DriftLength, "0.000") + QStringLiteral(" m");
    // The texts come in as UTF-8 literals, so they go through fromUtf8 to keep characters such as
    // the superscript in the unit.
    auto ord = [](const char* name, double v, const char* unit) {
        return QStringLiteral("Ordinate Schnee ") + QString::fromUtf8(name) + QStringLiteral(" = ") + F(v, "0.000") +
               QString::fromUtf8(unit);
    };
    const QString s2s3 = ord("s2 + s3", lv.DriftS2, " kN/m² (Abrutschen+Verwehung)");
    const QString cut = QStringLiteral("Länge des Verwehungskeils länger als Sparrengrundlänge!");
    const QString cutReport =
        QStringLiteral("Länge des Verwehungskeils länger als Sparrengrundlänge --> Keil wird abgeschnitten!");
    const QString s4s5 = ord("s4 + s5", lv.DriftS4, " kN/m² (am Dachanschnitt)");
    const QString s4s5Report = ord("s4 + s5", lv.DriftS4, " kN/m² (Abrutschen+Verwehung)");
    const QString s3drift = ord("s3", lv.DriftS3, " kN/m² (Verwehung)");
    const QString s5 = ord("s5", lv.DriftS5, " kN/m² (Verwehung am Dachanschnitt)");
    const QString s5Report = ord("s5", lv.DriftS5, " kN/m² (Verwehung)");
    const QString s2valley = ord("s2", lv.DriftS2, " kN/m² (Verwehung/Schneesack)");
    const QString s2trough = ord("s2", lv.DriftS2, " kN/m² (Verwehung / Schneesack)");
    const QString s3sliding = ord("s3", lv.DriftS3, " kN/m² (Abrutschen)");
    const QString s4 = ord("s4", lv.DriftS4, " kN/m² (Abrutschen am Anschnitt)");
    const QString s4Report = ord("s4", lv.DriftS4, " kN/m² (Abrutschen)");
    // A wedge longer than the rafter is cut off and gets an ordinate at the cut. With a
    // TotalLength of 5.5 m, a wedge of 6.0 m counts as longer, one of exactly 5.5 m does not.
    const bool longer = lv.DriftLength > m.TotalLength;

    DriftCase k;
    auto both = [&k](const QString& t) {
        k.printed << t;
        k.report << t;
    };
    // Adds the cut-off note and the ordinate there, worded separately for page and report. It has
    // to be called after the common lines so that these two close the list.
    auto tail = [&](const QString& printed, const QString& report) {
        if (!longer)
            return;
        k.printed << cut << printed;
        k.report << cutReport << report;
    };
    if (in.StepType == 1 && in.HigherRoofPitchedToAnnex == 1) {
        k.picture = 4;
        for (const QString& t : {hv, b1, alpha2, limit, ls, s2s3})
            both(t);
        tail(s4s5, s4s5Report);
    } else if (in.StepType == 1 && in.HigherRoofPitchedToAnnex == 2) {
        k.picture = 5;
        for (const QString& t : {hv, b1, ls, s3drift})
            both(t);
        tail(s5, s5Report);
    } else if (in.StepType == 2 && in.TroughFormation == 1) {
        k.picture = 6;
        for (const QString& t : {hv, s2valley})
            both(t);
    } else if (in.StepType == 2 && in.TroughFormation == 2) {
        k.picture = 7;
        for (const QString& t : {hv, b1, alpha2, ls, s2trough, s3sliding})
            both(t);
        tail(s4, s4Report);
    } else if (in.StepType == 3) {
        k.picture = 3;
        for (const QString& t : {hv, alpha2, s2valley})
            both(t);
    }
    return k;
}

// Writes nothing unless snow drift is on. With picture 0 the heading still appears, but neither
// sketch nor values.
void drift(ChapterOut& o)
{
    const Model& m = o.m;
    if (!m.in.SnowDriftOn)
        return;
    const bool lowland = m.in.NorthLowlandSnow;
    const DriftCase k = driftCase(m);
    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        p.StartPrintSection(224, false, 10);
        // BlockLineY runs down the text beside the sketch while LineY stays at the heading, so the
        // height of the block does not depend on the number of lines.
        p.BlockLineY = float(p.LineY);
        step([&] {
            bold(c, true);
            printAt(c, 20, p.LineY,
                    lowland ? QStringLiteral("Schneelasten aus Höhenversprüngen: (Werte 1,00-fach)")
                            : QStringLiteral("Schneelasten aus Höhenversprüngen:"));
        });
        p.BlockLineY += 4;
        bold(c, false);
        if (k.picture != 0) {
            // Has to come before the text loop moves BlockLineY. Subtracting 4 puts the top of the
            // sketch level with the heading.
            step([&] {
                const QImage sketch = loadSketchImage(k.picture);
                if (!sketch.isNull())
                    c.PaintPicture(sketch, 130, p.BlockLineY - 4, 45, 40);
            });
            for (int i = 0; i < k.printed.size(); ++i) {
                // The first line already sits 4 below the heading, so only later ones advance.
                if (i > 0)
                    p.BlockLineY += 4;
                step([&] { printAt(c, 20, p.BlockLineY, k.printed[i]); });
            }
        }
        // Clears the sketch, which is 40 high, by 5 units. The longest lists have eight lines, the
        // last one 4 + 7 * 4 = 32 below the heading, so they fit as well.
        p.LineY += 45;
        p.PrintY = p.LineY;
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        w.size(10);
        w.bold(true);
        w << (lowland ? QStringLiteral("Zusatzlasten für Schnee aus Höhenversprüngen: (Werte 1,00-fach)")
                      : QStringLiteral("Zusatzlasten für Schnee aus Höhenversprüngen:"));
        w.br();
        w.bold(false);
        w.size(8);
        if (k.picture != 0) {
            // A null image is skipped, and the text lines below follow all the same.
            step([&] {
                const QImage sketch = loadSketchImage(k.picture);
                if (!sketch.isNull()) {
                    // A pasted sketch leaves the view's box editable.
                    w.box().setLocked(false);
                    w.box().insertPicture(sketch);
                }
            });
            // Ends the line holding the sketch, so that the values start below it.
            w.br();
            w.bold(false);
            w.ul(false);
            for (const QString& t : k.report) {
                w << t;
                w.br();
            }
            w.br();
        }
        w.br(2);
    }
}

} // namespace

// Draws the sketch off screen and returns it as an image, used for both the page and the report.
QImage loadSketchImage(int picture)
{
    // The sketch as the additional-loads dialog shows it, 45 × 40 in shape.
    StepPicture sketch(picture);
    // Ten times the 45 by 40 area it fills on the page, so scaling does not distort it.
    sketch.resize(450, 400);
    QImage image(sketch.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so whatever the sketch does not paint needs a defined
    // background.
    image.fill(Qt::white);
    sketch.render(&image);
    return image;
}

// The order matters on the page: dead loads start at the PrintY they find and leave it below their
// block for snow, and drift follows in the same way.
void DeadLoadsSnowAndDrift(ChapterOut& o)
{
    deadLoads(o);
    snow(o);
    drift(o);
}

// The calls give the order of the sections in the chapter, and all of them work on the same
// ChapterOut.
void LoadsChapter(ChapterOut& o)
{
    DeadLoadsSnowAndDrift(o);
    PartialLoadsSection(o);
    WindParametersSection(o);
    WindCoefficientsSection(o);
    ImposedAndSpecialLoadsSections(o);
    AdditionalLoadsTable(o);
}

} // namespace contrafter
