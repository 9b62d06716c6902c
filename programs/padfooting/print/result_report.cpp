/*
 * Builds the result view from top to bottom: head, system values, covers, loads, soil values, then
 * the check and design chapters. BuildResultView creates one ReportWriter on the text box and
 * passes it through the chapter functions, which read the model and the analysis results and
 * append at the caret. The writer's format is shared state, so size, weight and colour carry over
 * from one chapter to the next until they are set again. The tables are aligned by counting tabs
 * for 10-pt characters of a fixed width, which ties the tab counts to the captions' lengths.
 */
#include "programs/padfooting/print/result_report.h"

#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/graphics/load_graphics.h"
#include "programs/padfooting/print/report_chapters.h"
#include "programs/padfooting/print/report_writer.h"

#include "platform/core/colors.h"
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <exception>

namespace padfooting {

void ReportWriter::colour(int paletteIndex)
{
    box_.setSelColor(platform::QBColor(paletteIndex));
}

// A negative count means the text's own length: "Systemwerte :" has 13 characters and gets 13
// dashes, which match its width in a fixed-width face. A caller that writes in bold must turn it
// on again afterwards.
void ReportWriter::heading(const QString& text, int dashes)
{
    bold(true);
    *this << text;
    br();
    *this << QString(dashes < 0 ? int(text.size()) : dashes, QLatin1Char('-'));
    br();
    bold(false);
}

// The return is to a fixed face and size, not to the ones in force before. A caller writing in 8
// pt has to set its size again after the letter.
void ReportWriter::greek(const QString& latinLetter)
{
    box_.setSelFontName(QStringLiteral("Symbol"));
    box_.setSelFontSize(12);
    *this << latinLetter;
    box_.setSelFontName(QStringLiteral("Courier New"));
    box_.setSelFontSize(10);
}

// Gives the word for the load case code of a point or line load. The codes follow the numbering of
// the characteristic loads in appendLoads, so the order of the words must stay as it is. Codes
// outside 1 to 7 give an empty string, for which the callers print neither a word nor its tab.
QString additionalLoadCaseWord(int code)
{
    static const char* const words[] = {"ständig", "Schnee", "Wind +x", "veränderl.Q", "Wind -x", "Wind +y", "Wind -y"};
    return code >= 1 && code <= 7 ? QString::fromUtf8(words[code - 1]) : QString();
}

// Bold is switched on for the title and stays on through the project lines; it ends with the first
// heading in appendSystemValues. The colour, by contrast, is put back to 0 right after the title.
void appendHead(ReportWriter& w, const ReportInput& in)
{
    w.box().setLocked(true);
    w.colour(1);
    w.br();
    w.bold(true);
    w.underline(false);
    w.size(14);
    w.br(2);
    w << QStringLiteral("Eingabedaten und Ergebnisse :");
    w.br();
    w.underline(false);
    w.colour(0);
    w.size(10);
    w << QStringLiteral("Padora nach DIN 1045-1 (2011) und DIN 1054");
    w.br(2);
    w << QStringLiteral("Projekt :");
    w.tab() << in.project.ProjectName.str();
    w.br();
    w << QStringLiteral("Position :");
    w.tab() << in.project.PositionNumber.str();
    w.tab() << in.project.PositionText;
    w.br();
    w << QStringLiteral("Datum :");
    w.tab() << in.project.ProjectDate.str();
    w.br(4);
}

void appendSystemValues(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    w.heading(QStringLiteral("Systemwerte :"));
    // The remark lines are counted from 1. Empty ones are passed over without a break, so they
    // leave no gaps above the dimensions.
    for (int i = 1; i <= 3; ++i)
        if (!m.PreliminaryRemarkLines[std::size_t(i)].isEmpty())
            (w << m.PreliminaryRemarkLines[std::size_t(i)]).br();
    auto row = [&](const char* name, double v, const char* pattern, const char* tail) {
        (w << QString::fromUtf8(name) << fmt(v, pattern) << QString::fromUtf8(tail)).br();
    };
    row("bx = ", m.FootingWidthX, "0.0", " cm (Fundamentbreite x - Richtung)");
    row("by = ", m.FootingWidthY, "0.0", " cm (Fundamentbreite y - Richtung)");
    row("ax = ", m.ColumnAxisX, "0.0", " cm (Achsabstand Stütze in x - Richtung)");
    row("ay = ", m.ColumnAxisY, "0.0", " cm (Achsabstand Stütze in y - Richtung)");
    row("bsx = ", m.ColumnWidthX, "0.0", " cm (Stützenbreite in x - Richtung)");
    row("bsy = ", m.ColumnWidthY, "0.0", " cm (Stützenbreite in y - Richtung)");
    row("tf = ", m.FootingDepth, "0.0", " cm (Fundamentdicke)");
    // Any socket kind but 1 brings a socket chapter with its own dimensions, so just a pointer to
    // it stands here.
    if (m.SocketKind != 1)
        (w << QStringLiteral("Köcherabmessungen s. bei Köcherbemessung!")).br();
    row("zul. Sigma = ", m.AllowableSoilPressure, "0.00", " kN/m² (zul. Bodenpressung)");
    row("Phi = ", m.BaseFrictionAngle, "0.0", "° (Sohlreibungswinkel)");
    if (m.FootingHeldX)
        (w << QStringLiteral("Fundament in x-Richtung gehalten, d.h. Hx-Lasten werden nur für ggfs. vorhandene "
                             "Köcher angesetzt!"))
            .br();
    if (m.FootingHeldY)
        (w << QStringLiteral("Fundament in y-Richtung gehalten, d.h. Hy-Lasten werden nur für ggfs. vorhandene "
                             "Köcher angesetzt!"))
            .br();
    w.br();
    // The earth pressure line depends on the option, the break after it does not, so the spacing
    // to the next chapter holds either way.
    if (m.UsePassiveEarthPressure)
        row("stützender Erdruck Ep,k für Gleitnachweis = ", m.PassiveEarthPressure, "0.0", " kN (charakt. Wert)");
    w.br();
}

void appendCoverDistances(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    w.heading(QStringLiteral("Bewehrungsabstände:"));
    w.picture(coverPicture(QSize(260, 200)));
    w.br();
    (w << QStringLiteral("d1 = ") << fmt(m.RebarCoverD1, "0.0") << QStringLiteral(" cm")).br();
    (w << QStringLiteral("d2 = ") << fmt(m.RebarCoverD2, "0.0") << QStringLiteral(" cm")).br();
    (w << QStringLiteral("d3 = ") << fmt(m.RebarCoverD3, "0.0") << QStringLiteral(" cm")).br();
    (w << QStringLiteral("d4 = ") << fmt(m.RebarCoverD4, "0.0") << QStringLiteral(" cm")).br(3);
}

namespace {

// The force tables' captions stand two stops apart from N's on.
constexpr int kForceCaptionPitch = 2 * kTabStopTwips;

// Where `tabs` tabs take a 10-pt text that ends at `x` [twips].
int afterTabs(int x, int tabs)
{
    // Integer division finds the last stop at or before x. From 840 twips one tab leads to 1440; a
    // text ending exactly on 720 also goes on to 1440, because a tab does not stay on a stop
    // already reached.
    return (x / kTabStopTwips + tabs) * kTabStopTwips;
}

// N, Hx, Hy, Mx, My after `lead` and its `leadTabs` tabs, with one tab
// fewer after a value of 100 or more. A value below 100 of six characters
// or more fills its stop, so the next cell stands a stop late; a second
// such value would push a cell onto the next column's caption, and that
// cell takes one tab fewer to stay under its own.
void forceColumns(ReportWriter& w, const QString& lead, int leadTabs, int nCaption, const std::array<double, 5>& v)
{
    w << lead;
    // x follows the end of the printed text in twips, so the positions can be worked out before a
    // tab is written. It holds for 10-pt text that starts at the left margin.
    int x = int(lead.size()) * kCharTwips10;
    for (std::size_t k = 0; k < v.size(); ++k) {
        // "12.34" takes 600 twips and needs two tabs to move on by 1440; "123.45" fills 720 and
        // needs one. The test looks at the previous value because its width decides where the tabs
        // begin.
        int tabs = k == 0 ? leadTabs : v[k - 1] >= 100 ? 1 : 2;
        const bool hasNext = k + 1 < v.size();
        // Trace with the N caption at 1440 and both N and Hx six characters long, such as -50.00:
        // N ends at 2160, Hx starts at 3600 and ends at 4320. Two tabs would put Hy at 5760, the
        // caption of Mx, so one is taken off and Hy stands at 5040. The last column has no
        // neighbour to run into and is left alone.
        if (hasNext && tabs > 1 && afterTabs(x, tabs) >= nCaption + int(k + 1) * kForceCaptionPitch)
            --tabs;
        const QString text = fmt(v[k], "0.00");
        w.tab(tabs) << text;
        x = afterTabs(x, tabs) + int(text.size()) * kCharTwips10;
    }
}

// The tab count must bring N to the position that forceColumns gets as nCaption: "Lastfall" ends
// at 960 twips and four tabs lead to 3600, "LFK Nr." ends at 840 and one tab leads to 1440.
void forceHeader(ReportWriter& w, const QString& first, int tabs)
{
    w.bold(true);
    w << first;
    w.tab(tabs) << QStringLiteral("N [kN]");
    w.tab() << QStringLiteral("Hx [kN]");
    w.tab() << QStringLiteral("Hy [kN]");
    w.tab() << QStringLiteral("Mx [kNm]");
    w.tab() << QStringLiteral("My [kNm]");
    w.br();
    w.bold(false);
}

int usedCollectives()
{
    return EditedCollectives;
}

} // namespace

// Prints either the characteristic loads per load case or the design loads per combination,
// depending on whether the program generates the combinations. The notes above the table say which
// of the two the numbers are, and must follow the same switch.
void appendLoads(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const AnalysisResults& a = in.a;
    w.bold(true);
    if (m.ColumnLoadsRead)
        w << QStringLiteral("Belastungen: Stützenlasten übernommen aus Position ") << m.ColumnPositionNumber.str();
    else
        w << QStringLiteral("Belastungen:");
    w.br();
    (w << QString(12, QLatin1Char('-'))).br();
    w.bold(false);
    w.picture(loadDirectionSketch(QSize(175, 175)));
    w.br();
    // The notes are set in 8 pt. The size has to be back at 10 before the table, since
    // forceColumns counts 120 twips per character.
    w.size(8);
    if (m.GenerateCombinations)
        (w << QStringLiteral("N, Hx, Hy, Mx und My sind charakt. Lasten (ohne Sicherheitsbeiwerte)!")).br();
    else
        (w << QStringLiteral("N, Hx, Hy, Mx und My sind Bemessungslasten (inkl. Sicherheitsbeiwerte)!")).br();
    (w << QStringLiteral("Das Eigengewicht vom Fundament wird mit 25,0 kN/m³ berücksichtigt!")).br();
    (w << QStringLiteral("Positive Momente Mx und My erzeugen in Punkt 1 Druckspannungen (s. Bild Bodenpressungen)!"))
        .br();
    if (m.GenerateCombinations) {
        (w << QStringLiteral("Lasterhöhungsfaktor für Stützenmomente = ") << fmt(m.ColumnMomentFactor, "0.000")
           << QStringLiteral(" [-] (nur für Bemessung und Köcher)"))
            .br();
        if (m.SocketKind != 1)
            (w << QStringLiteral("Lasten aus Anprall nur für Köcherbemessung!")).br();
    }
    w.br();
    w.size(10);
    w.bold(true);
    w.br();

    if (m.GenerateCombinations) {
        static const char* const labels[] = {"",        "ständige Lasten", "Schnee",  "Wind +x", "sonst. veränderl. Lasten",
                                             "Wind -x", "Wind +y",         "Wind -y"};
        forceHeader(w, QStringLiteral("Lastfall"), 4);
        // The other variable loads, number 4, come last, after all wind directions, although the
        // arrays hold them between "Wind +x" and "Wind -x".
        for (int k : {1, 2, 3, 5, 6, 7, 4}) {
            // The lead tabs make up for the labels' lengths, so that N starts at 3600 twips in
            // each row. "Schnee" ends at 720 and takes four, "ständige Lasten" ends at 1800 and
            // takes three, and the 24 characters of the longest label end at 2880 and take one.
            forceColumns(w, QString::fromUtf8(labels[k]), k == 1 ? 3 : k == 4 ? 1 : 4, 3600,
                         {m.CharLoadN[k], m.CharLoadHx[k], m.CharLoadHy[k], m.CharLoadMx[k], m.CharLoadMy[k]});
            // The last row stays open here, because the break comes either from the impact rows or
            // from the br(2) after them.
            if (k != 4)
                w.br();
        }
        // The impact loads sit behind the seven load cases, at index 8 for x and 9 for y. An
        // impact in x has Hx and My, one in y has Hy and Mx; the dashes fill the other columns, so
        // the values stay under their captions.
        if (m.SocketKind != 1) {
            const QString none = QStringLiteral("----");
            w.br();
            w << QStringLiteral("Anprall x-Richtung");
            w.tab(2) << none;
            w.tab(2) << fmt(m.CharLoadHx[8], "0.00");
            // Same rule as in forceColumns: a value of 100 or more fills its stop and takes one
            // tab fewer.
            w.tab(m.CharLoadHx[8] >= 100 ? 1 : 2) << none;
            w.tab(2) << none;
            w.tab(2) << fmt(m.CharLoadMy[8], "0.00");
            w.br();
            w << QStringLiteral("Anprall y-Richtung");
            w.tab(2) << none;
            w.tab(2) << none;
            w.tab(2) << fmt(m.CharLoadHy[9], "0.00");
            w.tab(m.CharLoadHy[9] >= 100 ? 1 : 2) << fmt(m.CharLoadMx[9], "0.00");
            w.tab(m.CharLoadMx[9] >= 100 ? 1 : 2) << none;
        }
        w.br(2);
        if (m.SnowAccidental)
            (w << QStringLiteral("Schneelasten werden zusätzlich als außergewöhnliche Einwirkungen angesetzt!")).br(2);
    } else {
        forceHeader(w, QStringLiteral("LFK Nr."), 1);
        for (int k = 1; k <= usedCollectives(); ++k) {
            // Empty combinations are left out, and the others keep their own numbers, so the
            // numbers in the first column may have gaps.
            if (a.CaseEmpty[k])
                continue;
            forceColumns(w, fmt(k, "0"), 2, 1440,
                         {m.CollectiveN[k], m.CollectiveHx[k], m.CollectiveHy[k], m.CollectiveMx[k], m.CollectiveMy[k]});
            w.br();
        }
        w.br();
    }
}

void appendPointLoads(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    w.bold(true);
    (w << QStringLiteral("Zusatzlasten (Einzellasten):")).br();
    w.bold(false);
    w.picture(loadCoordinateSketch(LoadGraphicKind::PointLoads));
    w.picture(loadGraphicImage(m, LoadGraphicKind::PointLoads));
    w.br();
    w.bold(true);
    w << QStringLiteral("Last Nr.");
    w.tab() << QStringLiteral("Lastfall");
    w.tab() << QStringLiteral("Last [kN]");
    w.tab() << QStringLiteral("xF [cm]");
    w.tab() << QStringLiteral("yF [cm]");
    w.tab() << QStringLiteral("Bemerkung");
    w.bold(false);
    w.br();
    // The count is clamped while still a double and converted afterwards, so a value too large for
    // int cannot reach the conversion. The loads themselves are counted from 1.
    const int n = int(std::clamp(m.PointLoadCount.value(), 0.0, double(MaxAdditionalLoads)));
    for (int i = 1; i <= n; ++i) {
        // Entry 1 is the load case code, 2 the load, 3 and 4 the coordinates. The remark comes
        // from a separate array, where index 2 belongs to the point loads and 3 to the line loads.
        const auto& L = m.PointLoads[std::size_t(i)];
        w << fmt(i, "0");
        w.tab(2);
        const QString word = additionalLoadCaseWord(int(L[1]));
        if (!word.isEmpty())
            (w << word).tab();
        w << fmt(L[2], "0.000");
        w.tab() << fmt(L[3], "0.0");
        w.tab(2) << fmt(L[4], "0.0");
        w.tab(2) << m.LoadRemarks[std::size_t(i)][2];
        w.br();
    }
    w.br();
}

// Built like the point loads, with the two ends of the line in place of one point: entries 3 and 4
// hold xA and yA, 5 and 6 hold xE and yE.
void appendLineLoads(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    w.bold(true);
    (w << QStringLiteral("Zusatzlasten (Linienlasten):")).br();
    w.bold(false);
    w.picture(loadCoordinateSketch(LoadGraphicKind::LineLoads));
    w.picture(loadGraphicImage(m, LoadGraphicKind::LineLoads));
    w.br(2);
    w.bold(true);
    w << QStringLiteral("Last Nr.");
    w.tab() << QStringLiteral("Lastfall");
    w.tab() << QStringLiteral("Last [kN/m]");
    w.tab() << QStringLiteral("xA [cm]");
    w.tab() << QStringLiteral("yA [cm]");
    w.tab() << QStringLiteral("xE [cm]");
    w.tab() << QStringLiteral("yE [cm]");
    w.tab() << QStringLiteral("Bemerkung");
    w.bold(false);
    w.br();
    const int n = std::clamp(int(m.LineLoadCount), 0, MaxAdditionalLoads);
    for (int i = 1; i <= n; ++i) {
        const auto& L = m.LineLoads[std::size_t(i)];
        w << fmt(i, "0");
        w.tab(2);
        const QString word = additionalLoadCaseWord(int(L[1]));
        if (!word.isEmpty())
            (w << word).tab();
        w << fmt(L[2], "0.000");
        w.tab() << fmt(L[3], "0.0");
        w.tab(2) << fmt(L[4], "0.0");
        w.tab(2) << fmt(L[5], "0.0");
        w.tab(2) << fmt(L[6], "0.0");
        w.tab(2) << m.LoadRemarks[std::size_t(i)][3];
        w.br();
    }
    w.br();
}

// Takes the same switch as appendLoads. With generated combinations there is one set of soil
// values and no factors; with entered ones each combination has its own soil row, and a second
// table lists its stability factor and permanent share.
void appendSoilValues(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const AnalysisResults& a = in.a;
    w.picture(soilSketch(QSize(175, 175), !m.GenerateCombinations));
    w.br();
    // Puts a tab between the captions but none before the first, so the first column starts at the
    // margin like the rows below it.
    auto header = [&](std::initializer_list<const char*> cols) {
        w.bold(true);
        bool first = true;
        for (const char* c : cols) {
            if (!first)
                w.tab();
            w << QString::fromUtf8(c);
            first = false;
        }
        w.br();
        w.bold(false);
    };
    if (m.GenerateCombinations) {
        header({"Auflast q [kN/m²]", "Höhe Boden [cm]", "Gamma Boden [kN/m³]"});
        // The soil values for generated combinations are read from combination 1, which stands for
        // all of them in this table. If it is empty, the header remains without a row.
        if (!a.CaseEmpty[1]) {
            const double q = m.CollectiveSurcharge[1], h = m.CollectiveSoilHeight[1];
            w << fmt(q, "0.00");
            w.tab(q >= 100 ? 2 : 3) << fmt(h, "0");
            w.tab(h >= 100 ? 4 : 3) << fmt(m.CollectiveSoilUnitWeight[1], "0.00");
            w.br();
        }
        w.br();
        return;
    }
    header({"LFK Nr.", "Auflast qd [kN/m²]", "Höhe Boden [cm]", "Gamma Boden [kN/m³]"});
    for (int k = 1; k <= usedCollectives(); ++k) {
        if (a.CaseEmpty[k])
            continue;
        const double q = m.CollectiveSurcharge[k], h = m.CollectiveSoilHeight[k];
        w << fmt(k, "0");
        w.tab(2) << fmt(q, "0.00");
        // The caption for the height stands at 4320 twips. A surcharge of 10.00 starts at 1440,
        // ends at 2040 and takes four tabs to get there; 100.00 ends at 2160 and takes three.
        w.tab(q >= 100 ? 3 : 4) << fmt(h, "0");
        w.tab(h >= 100 ? 4 : 3) << fmt(m.CollectiveSoilUnitWeight[k], "0.00");
        w.br();
    }
    w.br();
    header({"LFK Nr.", "Faktor für Standsicherheit", "Faktor Anteil ständige Lasten"});
    for (int k = 1; k <= usedCollectives(); ++k) {
        if (a.CaseEmpty[k])
            continue;
        const double f = m.CollectiveStabilityFactor[k];
        w << fmt(k, "0");
        w.tab(2) << fmt(f, "0.000");
        w.tab(f >= 100 ? 4 : 5) << fmt(m.CollectivePermanentShare[k], "0.000");
        w.br();
    }
    w.br();
}

namespace {

// A chapter that fails leaves out its own text; the report goes on.
template <class F>
void step(F&& f)
{
    // What a chapter appended before it threw stays in the box, and so does the format it had set.
    // Exceptions not derived from std::exception are not caught here and leave BuildResultView.
    try {
        f();
    } catch (const std::exception&) {
    }
}

} // namespace

// The order of the calls is the order of the printout, since each chapter writes where the last
// one stopped. The check and design chapters are called without step, so an exception that leaves
// them ends the build.
void BuildResultView(platform::RichTextBox& box, const ReportInput& in)
{
    ReportWriter w(box);
    const Model& m = in.m;
    step([&] { appendHead(w, in); });
    step([&] { appendSystemValues(w, in); });
    step([&] { appendCoverDistances(w, in); });
    step([&] { appendLoads(w, in); });
    if (m.PointLoadCount > 0)
        step([&] { appendPointLoads(w, in); });
    if (m.LineLoadCount > 0)
        step([&] { appendLineLoads(w, in); });
    step([&] { appendSoilValues(w, in); });
    appendCheckChapters(w, in);
    // With an impermissible gaping joint there is no design to show. appendNoDesign then takes the
    // place of the design chapters, and the closing remarks are dropped with them.
    const bool designImpossible = in.a.ImpermissibleGapingJoint;
    if (!designImpossible) {
        appendDesignChapters(w, in);
        step([&] {
            w.br(2);
            // The remarks are counted from 1, so the highest valid index is the size less one: 11
            // entries allow 10 lines, even if the count says more. A count of zero or below prints
            // none.
            const int n = std::min<int>(m.RemarkLineCount, int(m.RemarkLines.size()) - 1);
            for (int i = 1; i <= n; ++i)
                (w << m.RemarkLines[std::size_t(i)]).br();
        });
    } else {
        step([&] { appendNoDesign(w, in); });
    }
    w.br(4);
    // This has to come last: the writer inserts at the caret, so text added after it would land at
    // the top of the report.
    box.setSelStart(0);
    box.setLocked(true);
}

} // namespace padfooting
