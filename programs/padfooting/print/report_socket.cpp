/*
 * Prints the socket design chapter: first the echo of the input, then the results of the design
 * already held in the report input. AppendSocketDesign writes sketches, dimensions and the method
 * in use, and ends by calling AppendSocketResults, which picks either a message that stops the
 * chapter or the tables belonging to the socket kind and design method. The helpers above them
 * share one writer, so text lands at its caret in the format last set, and a helper that turns
 * bold or underline on turns it off again. Apart from one summed tie force, the numbers are
 * printed as the analysis left them.
 */
#include "programs/padfooting/analysis/rules.h"
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/print/design_texts.h"
#include "programs/padfooting/print/report_chapters.h"
#include "programs/padfooting/print/report_design.h"
#include "programs/padfooting/print/report_writer.h"

#include <algorithm>

namespace padfooting {

namespace {

const QSize SocketSketchSize(220, 200);

// Echoes where the column steel behind the tie forces Zs comes from. Given steel is shown with the
// section sketch and the two area pairs, automatic steel with one sentence. Both ways end in the
// concrete line and a blank line, so the caller can go straight on.
void columnData(ReportWriter& w, const Model& m)
{
    if (m.AutoColumnRebar) {
        (w << QStringLiteral("Die Bewehrung in der Stütze zur Ermittlung der Zugkräfte Zs wird automatisch ermittelt!"))
            .br();
    } else {
        (w << QStringLiteral("Die Bewehrung in der Stütze zur Ermittlung der Zugkräfte Zs wird vorgegeben:")).br();
        w.picture(columnSectionPicture(QSize(200, 200)));
        w.bold(false);
        w.br();
        (w << QStringLiteral("erf.As,1 = erf.As,2 = ") << fmt(m.ColumnRebarRequired12, "0.00") << QStringLiteral(" cm²")).br();
        (w << QStringLiteral("erf.As,3 = erf.As,4 = ") << fmt(m.ColumnRebarRequired34, "0.00") << QStringLiteral(" cm²")).br();
    }
    (w << columnConcreteText(m.ColumnConcreteClass)).br(2);
}

void anchorageData(ReportWriter& w, const Model& m)
{
    // Without the check, the provided areas, bar size, bond and bar end shape have no use in the
    // printout, so one sentence replaces them. AppendSocketResults tests the same flag before it
    // prints the length comparison.
    if (!m.CheckColumnAnchorage) {
        (w << QStringLiteral("Es wird keine Überprüfung der Verankerungs- und Übergreifungslängen im Köcher "
                             "durchgeführt!"))
            .br();
        return;
    }
    (w << QStringLiteral("Die Verankerungs- und Übergreifungslängen im Köcher werden überprüft!")).br();
    (w << QStringLiteral("vorh.As,1 = vorh.As,2 = ") << fmt(m.ColumnRebarProvided12, "0.00") << QStringLiteral(" cm²")).br();
    (w << QStringLiteral("vorh.As,3 = vorh.As,4 = ") << fmt(m.ColumnRebarProvided34, "0.00") << QStringLiteral(" cm²")).br();
    (w << columnBarDiameterText(m.ColumnMaxBarSize)).br();
    (w << (m.ColumnBondCondition == 1 ? QStringLiteral("Guter Verbund der Bewehrung im Stützenfuss.")
                                      : QStringLiteral("Mäßiger Verbund der Bewehrung im Stützenfuss.")))
        .br();
    (w << (m.ColumnBarAnchorage == 1 ? QStringLiteral("Verankerung der Stützenlängsbewehrung mit geraden Stabenden.")
                                     : QStringLiteral("Verankerung der Stützenlängsbewehrung mit Haken.")))
        .br();
}

// Serves both socket kinds when the design method is 2. The column data must come before the
// anchorage data, because the provided areas printed there are read against the required ones
// above them.
void dbvParagraph(ReportWriter& w, const Model& m)
{
    (w << QStringLiteral("Die Bemessung des Köchers erfolgt nach dem Verfahren des DBV.")).br();
    (w << QStringLiteral("Winkel der Druckstrebe Phi = ") << fmt(m.SocketStrutAngle, "0.0") << QStringLiteral(" °")).br();
    columnData(w, m);
    anchorageData(w, m);
    w.br();
}

// One socket table: bold title, underlined header, a row per listed entry of the socket list.
using FailedCells = std::array<std::array<bool, 3>, MaxCases + 1>;
// One column of a table. The separator carries the tabs to the next caption or, in the last cell,
// the line break: table() itself never ends a row, so a cell list without a closing "\n" would run
// all combinations together.
struct SocketCell {
    const SocketTable* values;
    const char* separator; // after the value
    const SocketTable* plus = nullptr; // added in double precision (T1 of the attached socket)
    const FailedCells* failed = nullptr; // cells no design stands behind
};

// Prints one direction, k = 1 for x and 2 for y, as the second index of each socket table; the
// first index is the combination. The header list and the cell list must agree in number and
// order, since nothing here ties a value to its caption.
void table(ReportWriter& w, const ReportInput& in, const QString& title, const QStringList& header,
           const std::vector<SocketCell>& cells, int k)
{
    w.bold(true);
    (w << title).br();
    w.bold(false);
    w.underline(true);
    w << QStringLiteral("LFK");
    for (const QString& h : header)
        w.tab() << h;
    w.br();
    w.underline(false);
    const AnalysisResults& a = in.a;
    // Combinations count from 1 and the arrays hold MaxCases + 1 entries, so the clamp keeps the
    // index inside them. A count of zero or less leaves the header without rows.
    const int n = std::clamp(a.SocketLoadCount, 0, MaxCases);
    for (int c = 1; c <= n; ++c) {
        // Skipped combinations leave gaps in the first column: the row shows the combination's own
        // number, which lets the reader find it again in the other tables.
        if (!socketListed(a, c))
            continue;
        w << fmt(c, "0");
        w.tab();
        for (const SocketCell& cell : cells) {
            // The text for a failed design takes the cell's own separator, so the remaining cells
            // of the row are still printed in their places.
            if (cell.failed && (*cell.failed)[std::size_t(c)][std::size_t(k)]) {
                w << kSocketSectionNotDesignedCell << QString::fromUtf8(cell.separator);
                continue;
            }
            // The two parts are added before rounding, not after. With 1.004 and 1.004 the cell
            // shows 2.01, where two separately rounded parts would add up to 2.00.
            double v = (*cell.values)[std::size_t(c)][std::size_t(k)];
            if (cell.plus)
                v += (*cell.plus)[std::size_t(c)][std::size_t(k)];
            w << fmt(v, "0.00") << QString::fromUtf8(cell.separator);
        }
    }
}

void maxLine(ReportWriter& w, const QString& label, double v)
{
    (w << label << fmt(v, "0.00") << QStringLiteral(" cm²")).br();
}

QString dir(int k, const char* x)
{
    // The wording is kept once, for x, and the y text is derived from it: "erf.As,v,x [cm²]"
    // becomes "erf.As,v,y [cm²]" for k = 2. A new text must therefore write the direction as ",x"
    // or "x-Richtung", and must not use ",x" for anything else.
    QString s = QString::fromUtf8(x);
    if (k == 2) {
        s.replace(QStringLiteral(",x"), QStringLiteral(",y"));
        s.replace(QStringLiteral("x-Richtung"), QStringLiteral("y-Richtung"));
    }
    return s;
}

// The rows stop before the combination `before`.
void columnTable(ReportWriter& w, const ReportInput& in, int before = MaxCases + 1)
{
    // Direction index 1 fills the columns for steel 1/2 and Zs,x, index 2 those for steel 3/4 and
    // Zs,y. The letters D and Z pick the compression and the tension array.
    const SocketResults& s = in.d.socket;
    // One table for both directions: k is taken per cell below.
    w.bold(true);
    (w << QStringLiteral("Bewehrung Stütze [cm²] / Zugkräfte Zs [kN]: (D=Druck, Z=Zug)")).br();
    w.bold(false);
    w.underline(true);
    w << QStringLiteral("LFK");
    for (const char* h : {"erf.As,1/2,D ", "erf.As,1/2,Z", "erf.As,3/4,D", "erf.As,3/4,Z", "Zs,x   ", "Zs,y   "})
        w.tab() << QString::fromUtf8(h);
    w.br();
    w.underline(false);
    const AnalysisResults& a = in.a;
    // The default `before` of MaxCases + 1 yields MaxCases here and so cuts nothing. With before =
    // 4 the last possible row is 3.
    const int n = std::min(std::clamp(a.SocketLoadCount, 0, MaxCases), before - 1);
    // Three tabs match the captions at 10 pt. The first one starts at 720 twips and its 13
    // characters end at 2280, so the next caption stands at 2880; a value of up to five characters
    // also gets from 720 to 2880 with three tabs.
    const QString three(3, QLatin1Char('\t'));
    for (int c = 1; c <= n; ++c) {
        if (!socketListed(a, c))
            continue;
        const auto i = std::size_t(c);
        w << fmt(c, "0");
        w.tab();
        w << fmt(s.columnAsCompression[i][1], "0.00") << three;
        w << fmt(s.columnAsTension[i][1], "0.00") << three;
        w << fmt(s.columnAsCompression[i][2], "0.00") << three;
        w << fmt(s.columnAsTension[i][2], "0.00") << three;
        // The two blanks are part of the alignment. "0.00" and two blanks make six characters,
        // exactly one stop of 720 twips, so the single tab goes on to the second stop, where the
        // Zs,y caption stands. Without them it would halt one stop early.
        w << fmt(s.columnTensionForce[i][1], "0.00") << QStringLiteral("  \t");
        (w << fmt(s.columnTensionForce[i][2], "0.00")).br();
    }
}

// Here k is the number of the reinforcement picture, not a direction: 0 and 1 for the attached
// socket with smooth and profiled walls, 3 for the other kind under method 2.
void infoGraphic(ReportWriter& w, int k)
{
    w.br();
    w.picture(socketReinforcementPicture(QSize(360, 260), k));
}

void tensionVerdict(ReportWriter& w)
{
    w.bold(true);
    (w << QStringLiteral("Bei mindestens einer LFK entsteht eine Zuglast in der Stütze, welche bei glatter "
                         "Köcherwandung nicht aufgenommen werden kann --> Köcher rauh ausbilden!"))
        .br(2);
    w.bold(false);
}

// Writes the table and the maxima for x, then for y. The kind selects the columns: 'H' for Heft
// 411, '2' and '3' for the DBV method with an attached and a not attached socket, and the default
// branch, called with 'C', for Cheng.
void designTables(ReportWriter& w, const ReportInput& in, char kind)
{
    const SocketResults& s = in.d.socket;
    for (int k = 1; k <= 2; ++k) {
        const auto K = std::size_t(k);
        switch (kind) {
        case 'H':
            // This is the one variant that hands over the failed-design flags, so a cell of the
            // vertical steel can show a text here instead of an area.
            table(w, in,
                  dir(k, "Bemessung x-Richtung: (v=vertikal, h=horizontal, M=Moment für Bemessung As,v inkl. 20% "
                         "Erhöhung)"),
                  {QStringLiteral("Bh [kN]"), QStringLiteral("M [kNm]"), dir(k, "erf.As,v,x [cm²]"),
                   dir(k, "erf.As,h,x [cm²]")},
                  {{&s.horizontalForce, "  \t"}, {&s.designMoment, "  \t"},
                   {&s.verticalAs, "\t\t\t", nullptr, &s.verticalDesignFailed}, {&s.horizontalAs, "\n"}},
                  k);
            break;
        case '2':
            // T1 is the sum of two stored parts, and T2 is read from horizontalForce, the array
            // that the Heft 411 table prints as Bh.
            table(w, in, dir(k, "Bemessung x-Richtung: (v=vertikal, h=horizontal)"),
                  {QStringLiteral("T1 [kN]"), QStringLiteral("T2 [kN]"), QStringLiteral("T3 [kN]"),
                   dir(k, "erf.As,v,x [cm²]"), dir(k, "erf.As,h,x [cm²]")},
                  {{&s.tieT1, "  \t", &s.tieT1Extra}, {&s.horizontalForce, "  \t"}, {&s.tieT3, "  \t"},
                   {&s.verticalAs, "\t\t\t"}, {&s.horizontalAs, "\n"}},
                  k);
            break;
        case '3':
            // Here horizontalForce stands under the caption T3, not T2 as in the variant above,
            // and T1 has no second part. The meaning of that array depends on the kind of socket.
            table(w, in, dir(k, "Bemessung x-Richtung: (v=vertikal, h=horizontal)"),
                  {QStringLiteral("T1 [kN]"), QStringLiteral("T3 [kN]"), dir(k, "erf.As,v,x [cm²]"),
                   dir(k, "erf.As,h,x [cm²]")},
                  {{&s.tieT1, "  \t"}, {&s.horizontalForce, "  \t"}, {&s.verticalAs, "\t\t\t"},
                   {&s.horizontalAs, "\n"}},
                  k);
            break;
        default:
            table(w, in, dir(k, "Bemessung x-Richtung: (v=vertikal, h=horizontal)"),
                  {QStringLiteral("Z1 [kN]"), QStringLiteral("Z2 [kN]"), QStringLiteral("ZR [kN]"),
                   dir(k, "erf.As,v,x [cm²]"), dir(k, "erf.As1,h,x [cm²]"), dir(k, "erf.As2,h,x [cm²]")},
                  {{&s.chengZ1, "  \t"}, {&s.chengZ2, "  \t"}, {&s.chengZR, "  \t"}, {&s.verticalAs, "\t\t\t"},
                   {&s.horizontalAs, "\t\t\t"}, {&s.horizontalAs2, "\n"}},
                  k);
            maxLine(w, dir(k, "max.erf.As,v,x = "), s.maxVerticalAs[K]);
            maxLine(w, dir(k, "max.erf.As1,h,x = "), s.maxHorizontalAs[K]);
            maxLine(w, dir(k, "max.erf.As2,h,x = "), s.maxHorizontalAs2[K]);
            w.br();
            // This continue belongs to the for loop, not to the switch. The Cheng variant has
            // printed its three maxima already and must skip the shared lines below, which would
            // repeat two of them.
            continue;
        }
        if (s.verticalDesignImpossible[K]) {
            // In place of a minimum that no design stands behind.
            w.bold(true);
            (w << socketBendingImpossibleText(k, s.verticalDesignTablesMissing)).br();
            w.bold(false);
        } else {
            maxLine(w, dir(k, "max.erf.As,v,x = "), s.maxVerticalAs[K]);
        }
        // The horizontal steel keeps its maximum even where the vertical design was impossible;
        // the message above replaces the vertical value alone.
        maxLine(w, dir(k, "max.erf.As,h,x = "), s.maxHorizontalAs[K]);
        w.br();
    }
}

// Compares required with provided lengths for the column's tension bars, its compression bars and
// the lap with the vertical socket bars. The verdicts are formed here from the stored lengths, not
// taken from a stored flag.
void anchorageResults(ReportWriter& w, const SocketResults& s)
{
    w.bold(true);
    (w << QStringLiteral("Prüfung Verankerungs- und Übergreifungslängen im Köcher:")).br();
    w.bold(false);
    // The flag sets both the sign and the closing remark, so they cannot contradict each other.
    // For 42 cm required and 40 cm provided the line reads "cm >" and ends in "nicht
    // ausreichend!". The caller adds the line break.
    auto line = [&](const QString& head, const char* req, const char* prov, double r, double p, bool ok) {
        w << head << QString::fromUtf8(req) << fmt(r, "0.0") << (ok ? QStringLiteral(" cm <= ") : QStringLiteral(" cm > "))
          << QString::fromUtf8(prov) << fmt(p, "0.0") << QStringLiteral(" cm");
        if (!ok)
            w << QStringLiteral(" !!! --> nicht ausreichend!");
    };
    line(QStringLiteral("Verankerung Zugbewehrung Stütze: "), "erf.lb,net = ", "vorh.lb,net = ",
         s.requiredAnchorageTension, s.providedAnchorageTension,
         s.providedAnchorageTension >= s.requiredAnchorageTension);
    w.br();
    line(QStringLiteral("Verankerung Druckbewehrung Stütze: "), "erf.lb,net = ", "vorh.lb,net = ",
         s.requiredAnchorageCompression, s.providedAnchorageCompression,
         s.providedAnchorageCompression >= s.requiredAnchorageCompression);
    w.br();
    // Both lap lengths are narrowed to float before the comparison, so a difference below float
    // precision does not fail the check: 40.0000001 required against 40 provided counts as enough.
    // The two anchorage checks compare the values as stored.
    line(QStringLiteral("Übergreifung Stützenbewehrung/vertik. Köcherbewehrung: "), "erf.ls = ", "vorh.ls = ",
         s.requiredLapLength, s.providedLapLength, float(s.providedLapLength) >= float(s.requiredLapLength));
    w.br(2);
}

} // namespace

// The order of the tests decides what is printed. An overloaded column comes first, then tension
// in a smooth socket; each ends the chapter, so no table of a stopped design appears. After that
// the socket kind and the design method choose the tables.
void AppendSocketResults(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const SocketResults& s = in.d.socket;
    // The design stopped at the column. The combinations designed before the
    // stop keep their rows in the column table; from the stopped one on, and
    // in every socket result, the message stands in place.
    if (s.columnOverloaded) {
        const int stop = s.columnOverloadedCase;
        // The column table appears here for the same variants that print it after a complete
        // design: the attached socket under any method, and the other kind under method 2. If the
        // design stopped at combination 3, rows 1 and 2 can appear, as far as they are listed.
        if (socketRowsBefore(in.a, stop) && (m.SocketKind == 2 || m.SocketDesignMethod == 2)) {
            columnTable(w, in, stop);
            w.br();
        }
        w.bold(true);
        (w << kSocketColumnOverloadedText).br(2);
        w.bold(false);
        return;
    }
    // Tested ahead of the socket kind, so this verdict replaces the column table as well as the
    // socket tables.
    if (s.smoothSocketTension) {
        tensionVerdict(w);
        return;
    }
    if (m.SocketKind == 2) {
        columnTable(w, in);
        if (m.SocketDesignMethod == 1) {
            // Too low a socket ends the chapter after the column table. The message already names
            // the required height, so the comparison of heights further down is skipped along with
            // the design tables.
            if (s.socketHeightInsufficient) {
                w.br();
                w.bold(true);
                (w << QStringLiteral("Die Höhe des aufgesetzten Köchers ist nicht ausreichend! (erf.hk = ")
                   << fmt(s.requiredSocketHeight, "0.0") << QStringLiteral(" cm) --> Bitte hk anpassen!"))
                    .br(2);
                w.bold(false);
                return;
            }
            // Unlike the height message, this one does not return: it replaces picture and tables,
            // and the line with the required and provided height still follows.
            if (s.smallEccentricityEverywhere) {
                w.br();
                w.bold(true);
                (w << QStringLiteral("In allen LFK ergibt sich für die Köcherbemessung ein Wert e/d,Stütze < 0,33. "
                                     "Bemessung nach Heft 411 nicht möglich --> Abmessung oder Verfahren ändern!"))
                    .br(2);
                w.bold(false);
            } else {
                infoGraphic(w, m.ProfiledSocketWalls ? 1 : 0);
                // A hint and no stop: the tables are printed below it all the same.
                if (s.largeEccentricityHint) {
                    w.br();
                    w.bold(true);
                    (w << QStringLiteral("Hinweis: Die Köcherbemessung nach Heft 411 ist wegen e/d,Stütze > 2,5 nur für "
                                         "profilierte Köcher möglich --> Köcher profiliert ausbilden!"))
                        .br(2);
                    w.bold(false);
                }
                w.br();
                designTables(w, in, 'H');
            }
            (w << QStringLiteral("erf.Köcherhöhe hk = ") << fmt(s.requiredSocketHeight, "0.0")
               << QStringLiteral(" cm <= vorh.hk = ") << fmt(m.SocketHeight, "0.0") << QStringLiteral(" cm"))
                .br(2);
        } else if (m.SocketDesignMethod == 2) {
            infoGraphic(w, m.ProfiledSocketWalls ? 1 : 0);
            w.br();
            designTables(w, in, '2');
            if (m.CheckColumnAnchorage)
                anchorageResults(w, s);
        }
        // Closes the attached socket for every method, so the branches below deal with the other
        // kinds only.
        return;
    }
    if (m.SocketDesignMethod == 2) {
        columnTable(w, in);
        infoGraphic(w, 3);
        w.br();
        designTables(w, in, '3');
        if (m.CheckColumnAnchorage)
            anchorageResults(w, s);
    } else if (m.SocketDesignMethod == 3) {
        // The Cheng variant goes without the column table and the length check. It shows two
        // pictures, the reinforcement and the plan of the loops, and so does not use infoGraphic,
        // which inserts a single one.
        w.br();
        w.picture(socketReinforcementPicture(QSize(360, 260), 2));
        w.picture(socketLoopPlanPicture(QSize(360, 260)));
        w.br();
        designTables(w, in, 'C');
    }
}

// Echoes the socket input and then prints the results. All dimensions come from the model, so the
// chapter shows what was entered even if the design stopped.
void AppendSocketDesign(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    w.br(2);
    // Size and weight are set outright because the writer goes on in whatever format the previous
    // chapter left. The tab counts of the tables below hold for 10-pt text.
    w.size(10);
    w.bold(true);
    (w << QStringLiteral("Köcherbemessung:")).br();
    (w << QString(15, QLatin1Char('-'))).br();
    w.bold(false);
    const bool profiled = m.ProfiledSocketWalls;
    const QString wall = profiled ? QStringLiteral("Köcher mit profilierter Köcherwandung nach DIN 1045-1, Bild 35a!")
                                  : QStringLiteral("Köcher mit glatter Köcherwandung!");
    // The break stands before the text, not after it, so each dimension ends its line open. The
    // br(2) after the last dimension closes that line and adds the blank one.
    auto geometry = [&](const char* name, double v) {
        w.br();
        w << QString::fromUtf8(name) << fmt(v, "0.0") << QStringLiteral(" cm");
    };
    auto widths = [&] {
        w.br();
        w << QStringLiteral("bo,x = ") << fmt(m.SocketTopWidthX, "0.0") << QStringLiteral(" cm / bo,y = ")
          << fmt(m.SocketTopWidthY, "0.0") << QStringLiteral(" cm");
        w.br();
        w << QStringLiteral("bu,x = ") << fmt(m.SocketBottomWidthX, "0.0") << QStringLiteral(" cm / bu,y = ")
          << fmt(m.SocketBottomWidthY, "0.0") << QStringLiteral(" cm");
    };
    // The sketches of the socket input, one per direction.
    const int variant = (m.SocketKind == 2 ? 2 : 0) + (profiled ? 1 : 0);
    // The variant adds 2 for an attached socket and 1 for profiled walls, so an attached profiled
    // socket gets picture 3 and a smooth one of the other kind picture 0.
    w.picture(socketPicture(SocketSketchSize, variant, 1));
    w.picture(socketPicture(SocketSketchSize, variant, 2));
    w.bold(false);
    w.br();
    w << wall;
    // The attached socket also lists wall thicknesses, height hk and cover d2, and its ds
    // regardless of the wall type. The other kind prints ds just for profiled walls.
    if (m.SocketKind == 2) {
        widths();
        w.br();
        w << QStringLiteral("to,x = ") << fmt(m.SocketWallX, "0.0") << QStringLiteral(" cm / to,y = ")
          << fmt(m.SocketWallY, "0.0") << QStringLiteral(" cm");
        geometry("hk = ", m.SocketHeight);
        geometry("tk = ", m.SocketDepth);
        geometry("tf = ", m.SocketTf);
        geometry("d1 = ", m.SocketCoverD1);
        geometry("d2 = ", m.SocketCoverD2);
        geometry("ds = ", m.SocketCoverDs);
        w.br(2);
        if (m.SocketDesignMethod == 1) {
            (w << QStringLiteral("Die Bemessung des Köchers erfolgt nach Heft 411 DAfStb (Mindestbewehrung 0,3% wird "
                                 "angesetzt)."))
                .br();
            columnData(w, m);
        } else if (m.SocketDesignMethod == 2) {
            dbvParagraph(w, m);
        }
    } else {
        widths();
        geometry("tk = ", m.SocketDepth);
        geometry("tf = ", m.SocketTf);
        geometry("d1 = ", m.SocketCoverD1);
        if (profiled)
            geometry("ds = ", m.SocketCoverDs);
        w.br(2);
        // Method 1 has no text in this branch, in line with AppendSocketResults, which has Heft
        // 411 tables for the attached socket alone.
        if (m.SocketDesignMethod == 2)
            dbvParagraph(w, m);
        else if (m.SocketDesignMethod == 3)
            (w << QStringLiteral("Die Bemessung des Köchers erfolgt für glatte Köcher nach Cheng.")).br(2);
    }
    AppendSocketResults(w, in);
}

} // namespace padfooting
