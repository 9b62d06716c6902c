/*
 * Writes the check chapters of the result report into one ReportWriter, as a stream of text, tabs,
 * font switches and line breaks. appendCheckChapters runs them in report order and guards each
 * one, so a chapter that throws keeps what it has written and the next still follows. The analysis
 * results are only read here. The result tables share their row selection through listCount and
 * listed. Font size and bold live in the writer and carry over from one chapter to the next, so
 * each chapter sets the size it needs.
 */
#include "programs/padfooting/analysis/combinations.h"
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/print/report_chapters.h"
#include "programs/padfooting/print/report_writer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>

namespace padfooting {

namespace {

// Runs one chapter or table row and drops a standard exception from it. What was written before
// the failure stays in the report, and the caller goes on with the next chapter or row.
template <class F>
void step(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

// Bounds the row loops, which count from 1: a negative count gives 0 and no rows, and a count
// above MaxCases is cut to MaxCases so that the result arrays are not indexed beyond it.
int listCount(const AnalysisResults& a)
{
    return std::clamp(a.CombinationCount, 0, MaxCases);
}

// One flag is enough: the gap may be inadmissible under the total load or under the permanent load
// alone.
bool gapInadmissible(const AnalysisResults& a, int i)
{
    return a.GapingJointInadmissibleTotal[i] || a.GapingJointInadmissiblePermanent[i];
}

} // namespace

// The footing tables use the socket rule and leave the impact cases out as well, so an entry
// listed here is also listed for the socket.
bool listed(const AnalysisResults& a, int i)
{
    return socketListed(a, i) && !a.ImpactCase[i];
}

bool socketListed(const AnalysisResults& a, int i)
{
    return a.CombinationActive[i] && !a.CaseEmpty[i];
}

bool socketRowsBefore(const AnalysisResults& a, int stop)
{
    // The search ends before stop and within the clamped count. With 3 entries and stop = 5 it
    // looks at 1 to 3; with stop = 1 the upper end is 0 and the answer is false.
    const int last = std::min(std::clamp(a.SocketLoadCount, 0, MaxCases), stop - 1);
    for (int i = 1; i <= last; ++i)
        if (socketListed(a, i))
            return true;
    return false;
}

QImage cornerNumberingPicture()
{
    QImage img(175, 175, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 200, 200));
    // The footing covers 35 to 145 and the column 78 to 102 in both directions, so both are
    // centred on 90. A change to one rectangle must keep that centre or the column appears off
    // axis.
    p.drawRect(35, 35, 110, 110);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(78, 78, 24, 24);
    const QColor blue(0, 0, 200);
    p.setPen(QPen(blue, 1.5));
    // Both axes start at the upper left corner. Image coordinates grow downwards, so the y arrow
    // points down the page, and corner 1 at the lower left has the large y value.
    p.drawLine(35, 35, 165, 35);
    p.drawLine(35, 35, 35, 168);
    p.setBrush(blue);
    p.drawPolygon(QPolygonF({QPointF(170, 35), QPointF(162, 31), QPointF(162, 39)}));
    p.drawPolygon(QPolygonF({QPointF(35, 172), QPointF(31, 164), QPointF(39, 164)}));
    p.drawText(QPointF(160, 28), QStringLiteral("x"));
    p.drawText(QPointF(22, 168), QStringLiteral("y"));
    // Set only after the axis letters, which therefore keep the painter's default font; just the
    // corner numbers are bold Arial.
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(22, 158), QStringLiteral("1"));
    p.drawText(QPointF(22, 30), QStringLiteral("2"));
    p.drawText(QPointF(148, 30), QStringLiteral("3"));
    p.drawText(QPointF(148, 158), QStringLiteral("4"));
    return img;
}

// Lists the combinations in up to three groups: the basic ones in use, the additional ones of a
// socket, and the entries with accompanying snow. The printed number is the index into the result
// arrays, so it matches the LFK column of the tables in the other chapters.
void appendCombinationList(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const AnalysisResults& a = in.a;
    w.heading(QStringLiteral("Lastfallkollektive:"));
    (w << QStringLiteral("Folgende LFK werden für Bemessung Biegung/Durchstanzen automatisch untersucht (nur LFK für "
                         "vorh. Lasten):"))
        .br();
    // Accidental snow changes the length of the basic group, and with it the number at which the
    // socket entries start.
    const int n = m.SnowAccidental ? SnowAccidentCombinations : PersistentCombinations;
    for (int i = 1; i <= n; ++i)
        if (a.CombinationActive[i])
            (w << QStringLiteral("LFK") << fmt(i, "0") << QStringLiteral(": ") << a.CombinationNames[i]).br();
    if (m.SocketKind != 1) {
        // Each direction with a horizontal force or a moment adds two entries. Only the count sets
        // the range: with one loaded direction, whichever it is, n + 1 and n + 2 are printed, with
        // both n + 1 to n + 4. The names must therefore stand directly behind the basic group
        // without gaps.
        const bool x = m.CharLoadHx[8] != 0 || m.CharLoadMy[8] != 0;
        const bool y = m.CharLoadHy[9] != 0 || m.CharLoadMx[9] != 0;
        const int count = (x ? 2 : 0) + (y ? 2 : 0);
        for (int j = n + 1; j <= n + count && j <= MaxCases; ++j)
            (w << QStringLiteral("LFK") << fmt(j, "0") << QStringLiteral(": + ") << a.CombinationNames[j]).br();
    }
    // With accidental snow, the entries with accompanying snow behind the impact cases.
    for (int i = a.FirstAccompanyingSnow; m.SnowAccidental && i >= 1 && i <= listCount(a); ++i)
        if (a.CombinationActive[i] && !a.ImpactCase[i])
            (w << QStringLiteral("LFK") << fmt(i, "0") << QStringLiteral(": ") << a.CombinationNames[i]).br();
    w.br();
}

// Prints the eccentricity check as a table with one row for each listed combination. The squared
// sum uses the eccentricities of the total load and the linear sum those of the permanent load,
// matching the two limits printed above the table.
void appendEccentricity(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const AnalysisResults& a = in.a;
    if (m.Din1054Edition == 1)
        w.heading(QStringLiteral("Nachweis Ausmitten (Kippnachweis) für charakt. Lasten (DIN 1054-11.76):"), 72);
    else
        w.heading(QStringLiteral("Nachweis Ausmitten (Kippnachweis) für charakt. Lasten GZ 1B (DIN 1054-01.2005):"),
                  79);
    w.picture(cornerNumberingPicture());
    w.br();
    w.size(8);
    (w << QStringLiteral("Nachweis klaffende Fuge Gesamtlast: (ex/bx)² + (ey/by)² <= 0.111")).br();
    (w << QStringLiteral("Nachweis klaffende Fuge ständige Lasten: |ex|/bx + |ey|/by <= 0.166")).br();
    if (m.GroundwaterAboveBase)
        (w << QStringLiteral("Auftrieb wird berücksichtigt!")).br();
    w.bold(true);
    w.br();
    const QStringList captions = {QStringLiteral("LFK Nr."),
                                  QStringLiteral("ex [cm]"),
                                  QStringLiteral("ey [cm]"),
                                  QStringLiteral("(ex/bx)² + (ey/by)²"),
                                  QStringLiteral("|ex|/bx + |ey|/by"),
                                  QStringLiteral("Bemerkung")};
    // The tab stops are worked out from the captions with the character width for size 8, so the
    // table has to be written in the size set above. A changed caption can shift the columns.
    const CaptionColumns columns(captions, kCharTwips8);
    w << captions.join(QLatin1Char('\t'));
    w.br();
    w.bold(false);
    // Widths are held in cm and eccentricities in m, so the widths are converted before the ratios
    // are formed: 250 cm becomes 2.5 m.
    const double bx = m.FootingWidthX / 100, by = m.FootingWidthY / 100;
    for (int i = 1; i <= listCount(a); ++i) {
        if (!listed(a, i))
            continue;
        // Each row is guarded on its own, so a combination whose values cannot be written does not
        // end the table.
        step([&] {
            const double ex = a.CombinationEccentricityX[i], ey = a.CombinationEccentricityY[i];
            const double exc = 100 * ex, eyc = 100 * ey;
            // Without a width the ratios cannot be formed: no 0 in their place;
            // the remark follows the flags as for any row.
            const bool sized = bx != 0 && by != 0;
            // With bx = 2.5 m, ex = 0.5 m and ey = 0 this gives 0.2² = 0.04. The division is
            // reached only when both widths are non-zero.
            const double q = sized ? std::pow(ex / bx, 2) + std::pow(ey / by, 2) : 0;
            const double p = sized
                                 ? std::abs(a.PermanentEccentricityX[i]) / bx + std::abs(a.PermanentEccentricityY[i]) / by
                                 : 0;
            const QString none = QStringLiteral("nicht möglich");
            const QString cells[] = {fmt(i, "0"), fmt(exc, "0.0"), fmt(eyc, "0.0"), sized ? fmt(q, "0.0000") : none,
                                     sized ? fmt(p, "0.0000") : none};
            // The number of tabs depends on the text of the cell before, so that a long entry
            // still leads to the right column. The lambda reads cells[k - 1] and must not be
            // called with k = 0.
            const auto cell = [&](int k) { w.tab(columns.tabsAfter(k - 1, cells[k - 1])) << cells[k]; };
            w << cells[0];
            cell(1);
            cell(2);
            // Bold only marks the figure; the remark comes from the analysis flags. A squared sum
            // of 0.1110 stays plain and 0.1112 turns bold. Rows without a width hold 0 here and
            // stay plain.
            const bool qBold = q > 0.1111, pBold = p > 0.1666;
            w.bold(qBold);
            cell(3);
            w.bold(false);
            w.bold(pBold);
            cell(4);
            w.bold(false);
            w.tab(columns.tabsAfter(4, cells[4]));
            // The inadmissible gap is tested first, because GapingJoint alone would report the
            // same row as admissible.
            if (gapInadmissible(a, i)) {
                w.bold(true);
                w << QStringLiteral("unzul.klaff.Fuge!");
                w.bold(false);
            } else {
                w << (a.GapingJoint[i] ? QStringLiteral("zul.klaff.Fuge") : QStringLiteral("keine klaff.Fuge"));
            }
            w.br();
        });
    }
    w.br();
}

// Prints the sliding check for either edition of the standard. The edition chooses heading,
// formula and limit; the soil kind matters only when groundwater stands above the base.
void appendSliding(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const AnalysisResults& a = in.a;
    const bool e1 = m.Din1054Edition == 1;
    w.size(10);
    if (e1)
        w.heading(QStringLiteral("Gleitnachweis für charakt. Lasten (DIN 1054-11.76):"));
    else
        w.heading(QStringLiteral("Gleitnachweis GZ 1B (DIN 1054-01.2005):"));
    w.size(10);
    // The two special values of eta are explained to the reader because they reach the table as
    // ordinary numbers: 0,000 falls below both limits and is marked, 100000,000 passes both.
    const QString note = QStringLiteral(
        "(eta = 0,000 bedeutet unzul. klaffende Fuge, eta = 100000,000 bedeutet Hx und Hy = 0)");
    const QString formula = e1 ? QStringLiteral("eta = (N*tan(Phi) + Ep,k) / H,Res >= 1,500")
                               : QStringLiteral("eta = (Rt,d + Ept,d) / Td >= 1.00");
    auto cohesion = [&] {
        w << QStringLiteral("Kohäsion cu,k (undräniert) = ") << fmt(m.UndrainedCohesion, "0.00")
          << QStringLiteral(" kN/m²");
    };
    if (m.GroundwaterAboveBase) {
        (w << QStringLiteral("Auftrieb wird berücksichtigt!")).br();
        if (m.SoilKind == 1) {
            (w << QStringLiteral("Nachweis für nichtbindigen oder konsolidierten bindigen Boden")).br();
            (w << formula).br();
            w << note;
        } else {
            (w << QStringLiteral("Nachweis für bindigen, wassergesättigten Boden")).br();
            if (e1) {
                (w << QStringLiteral("eta = (A'*cu,k + Ep,k) / H,Res >= 1,500")).br();
                (w << note).br();
            } else {
                (w << formula).br();
                (w << QStringLiteral("(eta = 0,000 --> unzul. klaffende Fuge, eta = 100000,000 --> Hx und Hy = 0); "
                                     "Rt,d = A'*cu,k"))
                    .br();
            }
            cohesion();
        }
    } else {
        (w << formula).br();
        w << note;
    }
    // Each branch above leaves its last line open, and the break here closes it. The 1976 edition
    // adds a blank line, the 2005 edition goes on with its safety factors.
    if (e1) {
        w.br(2);
    } else {
        w.br();
        if (m.UsePassiveEarthPressure) {
            (w << QStringLiteral("stützender Erdruck Ep,k = ") << fmt(m.PassiveEarthPressure, "0.0")
               << QStringLiteral(" kN (charakt. Wert) wird angesetzt!"))
                .br();
            // The Greek letter and the text that follows form one symbol in the line, so the two
            // writes have to stay together.
            w.greek(QStringLiteral("g"));
            (w << QStringLiteral("Ep = ") << fmt(m.GammaEp, "0.000")
               << QStringLiteral(" [-] (Sicherheitsbeiwert Erdwiderstand)"))
                .br();
        }
        w.greek(QStringLiteral("g"));
        (w << QStringLiteral("Gl = ") << fmt(m.GammaGl, "0.000")
           << QStringLiteral(" [-] (Sicherheitsbeiwert Gleitwiderstand)"))
            .br();
        w.br();
    }
    w.size(10);
    w.bold(true);
    w << QStringLiteral("LFK Nr.");
    w.tab() << QStringLiteral("eta [-]");
    w.br();
    w.bold(false);
    // Must agree with the limit in the printed formula. An eta of 1.2 is marked with exclamation
    // marks under the 1976 edition and passes under the 2005 edition.
    const double limit = e1 ? 1.5 : 1.0;
    for (int i = 1; i <= listCount(a); ++i) {
        if (!listed(a, i))
            continue;
        const double eta = a.SlidingSafety[i];
        w << fmt(i, "0");
        if (eta < limit) {
            w.bold(true);
            w.tab(2) << fmt(eta, "0.000") << QStringLiteral(" !!!");
            w.bold(false);
        } else {
            w.tab(2) << fmt(eta, "0.000");
        }
        w.br();
    }
    w.br();
}

// Prints the two parts of the stability check, lift-off and overturning. The lift-off part always
// appears; the overturning part is replaced by a note when the model does not ask for the check.
void appendPositionStability(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const AnalysisResults& a = in.a;
    const bool water = m.GroundwaterAboveBase;
    w.size(10);
    w.heading(QStringLiteral("Nachweis der Lagesicherheit nach DIN 1055-100:"));
    if (water)
        (w << QStringLiteral("Auftrieb wird berücksichtigt!")).br();
    w.bold(true);
    (w << QStringLiteral("Sicherheit gegen Abheben: ")).br();
    w.bold(false);
    w << QStringLiteral("eta = (Gk*");
    w.greek(QStringLiteral("g"));
    w << QStringLiteral("G,sup + Gk*");
    w.greek(QStringLiteral("g"));
    w << QStringLiteral("G,inf) / (Qk*");
    w.greek(QStringLiteral("g"));
    (w << QStringLiteral("Q + F,Auftrieb*1,10) >= 1,00")).br();
    // The factors printed here are fixed text chosen by the water level, not values read from the
    // model. If the analysis takes other factors, these lines have to be changed with it.
    w.greek(QStringLiteral("g"));
    (w << (water ? QStringLiteral("G,sub = 1,05 [-] (bzw. 1,00 bei außergew. LFK)")
                 : QStringLiteral("G,sub = 1,10 [-] (bzw. 1,00 bei außergew. LFK)")))
        .br();
    w.greek(QStringLiteral("g"));
    (w << (water ? QStringLiteral("G,inf = 0,95 [-] (bzw. 0,95 bei außergew. LFK) --> Auftrieb")
                 : QStringLiteral("G,inf = 0,90 [-] (bzw. 0,95 bei außergew. LFK)")))
        .br();
    w.greek(QStringLiteral("g"));
    (w << QStringLiteral("Q = 1,50 [-] (bzw. 1,00 bei außergew. LFK)")).br();

    const double eta = a.MinLiftOffSafety;
    const QString forces = QStringLiteral("  (min.Fd,belastend = ") + fmt(a.GoverningStabilisingLoad, "0.00")
                           + QStringLiteral(" kN / max.Fd,entlastend = ") + fmt(a.GoverningDestabilisingLoad, "0.00")
                           + QStringLiteral(" kN)");
    // Two values of eta are markers and not ratios, so they are compared for equality before the
    // numeric test. The governing forces are added only in the two branches that print a real eta.
    if (eta == FavourableLoadNegative) {
        w.bold(true);
        w << QStringLiteral("Es sind abhebende, resultierende Lasten aus ständige Einwirkungen vorhanden --> "
                            "unzulässig!!!");
        w.bold(false);
    } else if (eta == NothingActsUpward) {
        w << QStringLiteral("Es sind keine resultierenden, abhebenden Lasten vorhanden --> Nachweis kann entfallen!");
    } else if (eta < 1) {
        w.bold(true);
        w << QStringLiteral("min.eta = ") << fmt(eta, "0.00") << QStringLiteral(" < 1.00 --> unzulässig!!!") << forces;
        w.bold(false);
    } else {
        w << QStringLiteral("min.eta = ") << fmt(eta, "0.00") << QStringLiteral(" >= 1.00 --> Nachweis erbracht")
          << forces;
    }
    w.br(2);
    w.bold(true);
    (w << QStringLiteral("Ausmitten (Kippen): ")).br();
    w.bold(false);
    if (m.OverturningCheck) {
        // Writes one axis and leaves the line open for the caller to break. An eccentricity equal
        // to the allowed one passes, since only a larger one is marked.
        auto line = [&](const char* axis, double e, double allowed) {
            const QString ax = QString::fromUtf8(axis);
            if (e > allowed) {
                w.bold(true);
                w << QStringLiteral("max.e") << ax << QStringLiteral(" = ") << fmt(e, "0.00")
                  << QStringLiteral(" m > zul.e") << ax << QStringLiteral(" = ") << fmt(allowed, "0.00")
                  << QStringLiteral(" m --> unzulässig!!!");
                w.bold(false);
            } else {
                w << QStringLiteral("max.e") << ax << QStringLiteral(" = ") << fmt(e, "0.00")
                  << QStringLiteral(" m <= zul.e") << ax << QStringLiteral(" = ") << fmt(allowed, "0.00")
                  << QStringLiteral(" m");
            }
        };
        line("x", a.MaxStabilityEccentricityX, a.AllowableEccentricityX);
        w.br();
        // The y values go through float before they are compared, so two that differ only beyond
        // its roughly seven digits count as equal. The x values are passed as stored.
        line("y", float(a.MaxStabilityEccentricityY), float(a.AllowableEccentricityY));
        w.br(2);
    } else {
        (w << QStringLiteral("Der Kippnachweis in GZ 1A nach DIN 1055-100 wird gemäß DIN 1054 (2005), 7.5.1 nicht "
                             "geführt!"))
            .br(2);
    }
}

// Prints the check against uplift by water. The picture and the water level appear in every case;
// with the water below the base a closing note follows and the chapter ends early.
void appendBuoyancy(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const AnalysisResults& a = in.a;
    w.size(10);
    // Shared by the early exit and the full check; it must follow the heading, which differs
    // between the two.
    auto picture = [&] {
        w.picture(groundwaterPicture(QSize(305, 216)));
        w.bold(false);
        w.br();
        (w << QStringLiteral("Kote Wasser hGW = ") << fmt(m.GroundwaterLevel, "0.000") << QStringLiteral(" m")).br();
    };
    if (!m.GroundwaterAboveBase) {
        w.heading(QStringLiteral("Nachweis der Sicherheit gegen Auftrieb:"));
        picture();
        (w << QStringLiteral("Wasserkote liegt unter UK Fundament --> kein Auftrieb!")).br(2);
        return;
    }
    const bool e1 = m.Din1054Edition == 1;
    w.heading(e1 ? QStringLiteral("Nachweis der Sicherheit gegen Auftrieb (DIN 1054-11.76):")
                 : QStringLiteral("Nachweis der Sicherheit gegen Aufschwimmen GZ 1A (DIN 1054-01.2005):"));
    picture();
    (w << QStringLiteral("Wichte des Bodens unter Auftrieb = ") << fmt(m.BuoyantSoilUnitWeight, "0.00")
       << QStringLiteral(" kN/m³"))
        .br();
    (w << QStringLiteral("Wichte des Betons wird mit 23,0 kN/m³ angesetzt")).br(2);
    const double eta = a.BuoyancyMinEta;
    // The buoyancy force is negated for print, so a stored -120 appears as 120,000 kN. The other
    // branch reaches the same sign by multiplying with the negated factor: -120 * -1.05 = 126.
    if (e1) {
        (w << QStringLiteral("eta = V,Res / F,Auftrieb >= 1,10")).br();
        (w << QStringLiteral("F,Auftrieb = ") << fmt(-float(a.BuoyancyForce), "0.000") << QStringLiteral(" kN")).br();
        (w << QStringLiteral("V,Res (massg.) = ") << fmt(a.BuoyancyStabilisingLoad, "0.000") << QStringLiteral(" kN"))
            .br(2);
        w.bold(true);
        // The marker for purely lifting loads is tested before the limit, so it is not printed as
        // a safety figure.
        if (eta == FavourableLoadNegative)
            w << QStringLiteral("Es sind nur abhebende Lasten vorhanden --> unzulässig!!!");
        else if (eta < 1.1)
            w << QStringLiteral("min.eta = ") << fmt(eta, "0.00") << QStringLiteral(" < 1,10 !!! --> unzulässig");
        else
            w << QStringLiteral("min.eta = ") << fmt(eta, "0.00") << QStringLiteral(" >= 1,10 --> ausreichend");
    } else {
        w << QStringLiteral("eta = Gk*");
        w.greek(QStringLiteral("g"));
        w << QStringLiteral("G,stb / (Ak*");
        w.greek(QStringLiteral("g"));
        w << QStringLiteral("G,dst + Qk*");
        w.greek(QStringLiteral("g"));
        (w << QStringLiteral("Q,dst) >= 1,00")).br();
        w.greek(QStringLiteral("g"));
        (w << QStringLiteral("G,stb = ") << fmt(m.GammaGStb, "0.000") << QStringLiteral(" [-]")).br();
        w.greek(QStringLiteral("g"));
        (w << QStringLiteral("G,dst = ") << fmt(m.GammaGDst, "0.000") << QStringLiteral(" [-]")).br();
        w.greek(QStringLiteral("g"));
        (w << QStringLiteral("Q,dst = ") << fmt(m.GammaQDst, "0.000") << QStringLiteral(" [-]")).br();
        (w << QStringLiteral("A,d = ") << fmt(float(a.BuoyancyForce) * -m.GammaGDst, "0.000")
           << QStringLiteral(" kN (Auftriebskraft)"))
            .br();
        (w << QStringLiteral("G,d = ") << fmt(a.BuoyancyStabilisingLoad, "0.000")
           << QStringLiteral(" kN (gammafach für massg. Kombination)"))
            .br();
        (w << QStringLiteral("Q,d = ") << fmt(float(a.BuoyancyDestabilisingLoad), "0.000")
           << QStringLiteral(" kN (gammafach für massg. Kombination)"))
            .br(2);
        w.bold(true);
        // NothingActsUpward is tested only after eta < 1, so its message is reached only if that
        // marker is not below 1. Keep this in mind when the constant changes.
        if (eta == FavourableLoadNegative)
            w << QStringLiteral("Es sind nur abhebende Lasten vorhanden --> unzulässig!!!");
        else if (eta < 1)
            w << QStringLiteral("min.eta = ") << fmt(eta, "0.00") << QStringLiteral(" < 1,00 !!! --> unzulässig");
        else if (eta != NothingActsUpward)
            w << QStringLiteral("min.eta = ") << fmt(eta, "0.00") << QStringLiteral(" >= 1,00 --> ausreichend");
        else
            w << QStringLiteral("Es sind keine abhebenden Lasten vorhanden --> Nachweis entfällt!");
    }
    // Bold stays on through the closing breaks; the next heading ends it.
    w.br(2);
}

// Prints the corner pressures, their maximum and the comparison pressure of each listed
// combination. Only the comparison pressure is checked against the allowable value; the corner
// values are for information.
void appendSoilPressures(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const AnalysisResults& a = in.a;
    w.size(10);
    w.heading(m.Din1054Edition == 1 ? QStringLiteral("Bodenpressungen (DIN 1054-11.76):")
                                    : QStringLiteral("Bodenpressungen (DIN 1054-01.2005):"));
    w.size(8);
    (w << QStringLiteral("Werte für Bodenpressung in [kN/m²]; Sigma DIN = N / (a'x b') zum Vergleich mit zul. Sigma"))
        .br();
    // This line stays open: the groundwater note starts with its own break, and the double break
    // below closes whichever line came last.
    w << QStringLiteral("Bodenpressungen sind 1,00 - fach (ohne Sicherheitsfaktoren)");
    if (m.GroundwaterAboveBase) {
        w.br();
        w << QStringLiteral("Auftrieb wird berücksichtigt!");
    }
    w.br(2);
    w.size(8);
    w.bold(true);
    const QStringList captions = {QStringLiteral("LFK"),        QStringLiteral("Punkt 1"),   QStringLiteral("Punkt 2"),
                                  QStringLiteral("Punkt 3"),    QStringLiteral("Punkt 4"),   QStringLiteral("max. Sigma"),
                                  QStringLiteral("Sigma DIN"),  QStringLiteral("Bemerkung")};
    const CaptionColumns columns(captions, kCharTwips8);
    w << captions.join(QLatin1Char('\t'));
    w.br();
    w.bold(false);
    const double allowed = m.AllowableSoilPressure;
    for (int i = 1; i <= listCount(a); ++i) {
        if (!listed(a, i))
            continue;
        step([&] {
            // The corners are read from index 1 to 4, in the numbering of the corner picture;
            // element 0 is not printed.
            const auto& s = a.SoilPressureCorners[std::size_t(i)];
            const double mx = float(a.MaxCornerPressure[i]);
            const double din = a.EffectiveSoilPressure[i];
            const QString cells[] = {fmt(i, "0"),        fmt(s[1], "0.000"), fmt(s[2], "0.000"), fmt(s[3], "0.000"),
                                     fmt(s[4], "0.000"), fmt(mx, "0.000"),   fmt(din, "0.000")};
            const auto cell = [&](int k) { w.tab(columns.tabsAfter(k - 1, cells[k - 1])) << cells[k]; };
            w << cells[0];
            for (int k = 1; k <= 5; ++k)
                cell(k);
            // With 250 allowed, a comparison pressure of 240 passes and stays plain even when the
            // largest corner pressure is 310.
            w.bold(din > allowed);
            cell(6);
            w.bold(false);
            w.tab(columns.tabsAfter(6, cells[6]));
            // An inadmissible gap decides the remark before the pressure is looked at, so a row
            // with a low pressure can still be rejected. A pressure that is not a number fails the
            // <= test and ends in the last branch.
            if (gapInadmissible(a, i)) {
                w.bold(true);
                w << QStringLiteral("unzul.klaff.Fuge!");
                w.bold(false);
            } else if (din <= allowed) {
                w << QStringLiteral("Nachweis erfüllt");
            } else {
                w.bold(true);
                w << QStringLiteral("Pressung zu groß!");
                w.bold(false);
            }
            w.br();
        });
    }
    w.br();
}

void appendCheckChapters(ReportWriter& w, const ReportInput& in)
{
    // The combination list is written only for generated combinations; the other chapters follow
    // in every case and do not depend on it.
    if (in.m.GenerateCombinations)
        step([&] { appendCombinationList(w, in); });
    step([&] { appendEccentricity(w, in); });
    step([&] { appendSliding(w, in); });
    step([&] { appendPositionStability(w, in); });
    step([&] { appendBuoyancy(w, in); });
    step([&] { appendSoilPressures(w, in); });
}

} // namespace padfooting
