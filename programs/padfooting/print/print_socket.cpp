// The printed socket design: sketches, dimensions, method, and the column
// and socket reinforcement tables.
#include "programs/padfooting/analysis/rules.h"
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/print/design_texts.h"
#include "programs/padfooting/print/printout.h"
#include "programs/padfooting/print/printout_text.h"
#include "programs/padfooting/print/report_chapters.h"

#include "platform/ui/canvas.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace padfooting {

namespace {

// Writes one line at the left margin and moves p.BlockY down by advance. An advance of 0 leaves
// the position on the line just written, so the caller has to add the spacing. p.PageY is not
// touched here, which is why the callers set it to p.BlockY once a group of lines is finished.
// Bold is switched off again afterwards, whatever it was before.
void line(PrintState& p, const QString& t, double advance, bool bold = false)
{
    p.page.setFontBold(bold);
    text(p.page, 20, p.BlockY, t);
    p.page.setFontBold(false);
    p.BlockY += advance;
}

// Starts a block with the settings shared by the socket chapter; just the limit varies between
// callers.
void block(PrintState& p, double limit)
{
    blockStart(p, limit, false, false, 10);
}

using Value = std::function<double(int i)>;
// One column of a socket table. Its right edge is the border of the next column, or the right
// argument of socketTable for the last one, so columns must be listed from left to right.
struct Column {
    double border;
    QString heading;
    Value value; // empty for the first column: the combination number
    std::function<bool(int i)> failed = {}; // a cell no design stands behind
};

// One row per entry of the socket list, impact cases included, that is in use
// and carries load, up to the one before `before`.
void socketTable(PrintState& p, const std::vector<Column>& cols, double right, const QString& continuation, double gap,
                 int before = MaxCases + 1)
{
    platform::PagedCanvas& c = p.page;
    std::vector<int> rows;
    // The upper end is the smaller of the clamped list length and before - 1. With before = 5 at
    // most combinations 1 to 4 are printed, while the default of MaxCases + 1 sets no further
    // limit.
    const int last = std::min(std::clamp(p.a.SocketLoadCount, 0, MaxCases), before - 1);
    // Entries that are not listed drop out, but the others keep their number, because the index is
    // both the printed label and the key for the value functions.
    for (int i = 1; i <= last; ++i)
        if (socketListed(p.a, i))
            rows.push_back(i);
    std::vector<double> borders;
    for (const Column& col : cols)
        borders.push_back(col.border);
    // The closing border makes one vertical line more than there are columns: seven columns need
    // eight lines.
    borders.push_back(right);
    const double T = p.BlockY;
    c.setFontSize(8);
    c.setFontUnderline(false);
    c.setFontBold(true);
    c.setDrawWidth(5);
    c.Line(borders.front(), T, right, T, 0);
    for (const Column& col : cols)
        text(c, col.border + 1, T + 2, col.heading);
    c.setFontBold(false);
    // The row height is measured from a sample text, so this has to come after the font size is
    // set to 8. The extra 1 is the offset between a row's top rule and its text.
    const double h = c.TextHeight(QStringLiteral("lala")) + 1;
    // B is the base from which rows are counted: row k starts at B + k * h. It begins at the lower
    // edge of the heading and is set anew after a page break.
    double B = T + 2 + h;
    for (double b : borders)
        c.Line(b, T, b, B, 0);
    c.Line(borders.front(), B, right, B, 0);
    c.setDrawWidth(1);
    int k = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int i = rows[r];
        const double top = B + k * h;
        for (double b : borders)
            c.Line(b, top, b, top + h, 0);
        for (const Column& col : cols)
            skipFailure([&] {
                // The order of the tests matters, since calling an empty std::function throws. A
                // column without value prints the combination number, a cell whose design failed
                // prints the fixed text instead of a misleading number, and the rest print two
                // decimals. failed is optional and is therefore tested before it is called.
                const QString cell = !col.value           ? num(i, "0")
                                     : col.failed && col.failed(i) ? kSocketSectionNotDesignedCell
                                                                   : num(col.value(i), "0.00");
                text(c, col.border + 1, top + 1, cell);
            });
        c.Line(borders.front(), top + h, right, top + h, 0);
        // This is the text position of the row, not its lower rule, so the gap added after the
        // loop is counted from the text of the last row.
        p.PageY = top + 1;
        // Has to be raised before the page break below resets it to 0; the other way round, the
        // first row on the new page would start one row height too low.
        ++k;
        // The page breaks only if another row follows, so a table that ends right at the limit
        // does not leave a continuation heading without rows.
        if (p.PageY >= 264 && r + 1 < rows.size()) {
            breakPage(p);
            // Colour, underline, line width and font size are set again for the new page. The
            // continuation title is written in size 10, and the rows go back to size 8.
            c.setForeColor(0);
            c.setFontUnderline(false);
            c.setDrawWidth(1);
            c.setFontSize(10);
            text(c, 20, 30, continuation);
            c.Line(20, 40, right, 40, 0);
            c.setFontSize(8);
            // Rows continue directly beneath the line drawn at 40. The column headings are not
            // repeated.
            B = 40;
            k = 0;
        }
    }
    p.PageY += gap;
    p.BlockY = p.PageY;
    // The lines that callers write after the table rely on size 10.
    c.setFontSize(10);
}

// Prints the column reinforcement either as six maxima or as a table with one row per combination.
// before limits the table only; the maxima ignore it, so a caller with a partial result has to
// avoid that mode.
void columnBlock(PrintState& p, int before = MaxCases + 1)
{
    const SocketResults& s = p.d.socket;
    const QString heading = QStringLiteral("Bewehrung Stütze / Zugkräfte Zs: (D=Druck, Z=Zug)");
    if (p.PrintMaxValuesOnly) {
        block(p, 230);
        line(p, heading, 5, true);
        // Index 1 belongs to bars 1/2 and to the force from the moment about the y axis, index 2
        // to bars 3/4 and the moment about the x axis. The table below uses the same assignment.
        const QString lines[6] = {
            QStringLiteral("max.erf.As,1/2,D = ") + num(s.maxColumnAsCompression[1], "0.00") + QStringLiteral(" [cm²]"),
            QStringLiteral("max.erf.As,1/2,Z = ") + num(s.maxColumnAsTension[1], "0.00") + QStringLiteral(" [cm²]"),
            QStringLiteral("max.erf.As,3/4,D = ") + num(s.maxColumnAsCompression[2], "0.00") + QStringLiteral(" [cm²]"),
            QStringLiteral("max.erf.As,3/4,Z = ") + num(s.maxColumnAsTension[2], "0.00") + QStringLiteral(" [cm²]"),
            QStringLiteral("max.Zs,x = ") + num(s.maxColumnTensionForce[1], "0.00") + QStringLiteral(" [kN] (aus Moment um y-Achse)"),
            QStringLiteral("max.Zs,y = ") + num(s.maxColumnTensionForce[2], "0.00") + QStringLiteral(" [kN] (aus Moment um x-Achse)")};
        for (int i = 0; i < 6; ++i)
            line(p, lines[i], i < 5 ? 4 : 8);
        p.PageY = p.BlockY;
        return;
    }
    block(p, 250);
    line(p, heading, 5, true);
    // Builds a value function for one table and one direction. The table is captured by reference
    // and not copied, which works because the results in p.d outlive the printing; a temporary
    // table must not be passed. The direction is copied.
    auto v = [](const SocketTable& t, int d) { return Value([&t, d](int i) { return t[std::size_t(i)][std::size_t(d)]; }); };
    socketTable(p,
                {{20, QStringLiteral("LFK Nr."), {}},
                 {40, QStringLiteral("erf.As,1/2,D [cm²]"), v(s.columnAsCompression, 1)},
                 {65, QStringLiteral("erf.As,1/2,Z [cm²]"), v(s.columnAsTension, 1)},
                 {90, QStringLiteral("erf.As,3/4,D [cm²]"), v(s.columnAsCompression, 2)},
                 {115, QStringLiteral("erf.As,3/4,Z [cm²]"), v(s.columnAsTension, 2)},
                 {140, QStringLiteral("Zs,x [kN]"), v(s.columnTensionForce, 1)},
                 {165, QStringLiteral("Zs,y [kN]"), v(s.columnTensionForce, 2)}},
                190, QStringLiteral("Fortsetzung Stützenbewehrung/Zugkräfte:"), 7, before);
}

// Prints the heading and the reinforcement sketch, with the loop plan beside it on request. The
// callers pass sketch 0 for smooth and 1 for profiled attached sockets, 2 for the Cheng method and
// 3 for block sockets by the DBV method.
void reinforcementHeading(PrintState& p, int sketch, bool loopPlan)
{
    platform::PagedCanvas& c = p.page;
    block(p, 200);
    line(p, QStringLiteral("erf.Köcherbewehrung:"), 6, true);
    p.PageY = p.BlockY;
    // Drawn off-screen: no dialog is loaded, so none gets disabled.
    skipFailure([&] { c.PaintPicture(socketReinforcementPicture(QSize(365, 300), sketch), 20, p.BlockY, 73, 60); });
    if (loopPlan)
        skipFailure([&] { c.PaintPicture(socketLoopPlanPicture(QSize(365, 300)), 105, p.BlockY, 73, 60); });
    // The pictures are 60 high, which leaves a gap of 2. The advance is fixed and does not depend
    // on whether a picture could be drawn.
    p.BlockY += 62;
    p.PageY = p.BlockY;
}

// The x and y blocks of instance 'A' (attached, Heft 411), 'B' (attached,
// DBV), 'C' (block, DBV) or 'D' (block, Cheng).
void directionBlocks(PrintState& p, char kind)
{
    // Runs once for x (d = 1) and once for y (d = 2), with d also being the direction index in the
    // result tables. Each pass prints either the maxima alone or the table followed by the maxima,
    // and ends with p.PageY equal to p.BlockY for the next block.
    const SocketResults& s = p.d.socket;
    const Model& m = p.m;
    for (int d = 1; d <= 2; ++d) {
        const QString dir = d == 1 ? QStringLiteral("x") : QStringLiteral("y");
        // d is captured by value and the table by reference, so each function keeps its direction
        // while reading the results in place.
        auto v = [d](const SocketTable& t) { return Value([&t, d](int i) { return t[std::size_t(i)][std::size_t(d)]; }); };
        auto h = [&dir](const char* head) { return QString::fromUtf8(head).arg(dir); };
        // A section the tables could not design says so in place of its minimum.
        QStringList maxima{s.verticalDesignImpossible[std::size_t(d)]
                               ? socketBendingImpossibleText(d, s.verticalDesignTablesMissing)
                               : QStringLiteral("max.erf.As,v,%1 = ").arg(dir) + num(s.maxVerticalAs[std::size_t(d)], "0.00") + QStringLiteral(" cm²")};
        // The Cheng method has two separate horizontal reinforcement amounts, so its list has
        // three entries instead of two.
        if (kind == 'D') {
            maxima << QStringLiteral("max.erf.As1,h,%1 = ").arg(dir) + num(s.maxHorizontalAs[std::size_t(d)], "0.00") + QStringLiteral(" cm²");
            maxima << QStringLiteral("max.erf.As2,h,%1 = ").arg(dir) + num(s.maxHorizontalAs2[std::size_t(d)], "0.00") + QStringLiteral(" cm²");
        } else {
            maxima << QStringLiteral("max.erf.As,h,%1 = ").arg(dir) + num(s.maxHorizontalAs[std::size_t(d)], "0.00") + QStringLiteral(" cm²");
        }
        // Printed for kind 'A' alone, once, after the y direction, because the height applies to
        // the socket as a whole.
        const QString height = QStringLiteral("erf.Köcherhöhe hk = ") + num(s.requiredSocketHeight, "0.0") +
                               QStringLiteral(" cm <= vorh.hk = ") + num(m.SocketHeight, "0.0") + QStringLiteral(" cm");
        // The last entry advances by 0, so the callers add the closing distance. Three maxima
        // advance by 5, 5 and 0, two by 5 and 0.
        auto printMaxima = [&](bool bold) {
            for (int i = 0; i < maxima.size(); ++i)
                line(p, maxima[i], i + 1 < maxima.size() ? 5 : 0, bold);
        };
        const QString plainHeading = QStringLiteral("Bemessung %1-Richtung: (v=vertikal, h=horizontal)").arg(dir);
        if (p.PrintMaxValuesOnly) {
            block(p, d == 1 ? (kind == 'D' ? 245 : 250) : (kind == 'D' ? 245 : 240));
            line(p, plainHeading, 5, true);
            printMaxima(false);
            if (d == 1) {
                p.BlockY += 7;
            } else if (kind == 'A') {
                p.BlockY += 7;
                line(p, height, 8);
            } else {
                p.BlockY += 8;
            }
            p.PageY = p.BlockY;
            // Skips the table part for this direction; the spacing and p.PageY have been settled
            // just above.
            continue;
        }
        block(p, 240);
        // The hint concerns both directions, so it appears once, ahead of the x table.
        if (kind == 'A' && d == 1 && s.largeEccentricityHint)
            line(p, QStringLiteral("Hinweis: Die Köcherbemessung nach Heft 411 ist wegen e/d,Stütze > 2,5 nur für profilierte Köcher "
                                   "möglich --> Köcher profiliert ausbilden!"),
                 5, true);
        std::vector<Column> cols{{20, QStringLiteral("LFK Nr."), {}}};
        // Right edge for the layouts of kinds 'A' and 'C'. The wider layouts of 'B' and 'D' raise
        // it to 190, and a new column beyond 160 must do the same.
        double right = 160;
        // The methods share result tables but name the forces differently: horizontalForce is
        // printed as Bh for 'A', as T2 for 'B' and as T3 for 'C'. The headings must therefore
        // follow the method and not the member name.
        switch (kind) {
        case 'A':
            line(p, QStringLiteral("Bemessung %1-Richtung: (v=vertikal, h=horizontal, M=Moment für Bemessung As,v inkl. 20% Erhöhung)").arg(dir),
                 5, true);
            cols.push_back({40, QStringLiteral("Bh [kN]"), v(s.horizontalForce)});
            cols.push_back({70, QStringLiteral("M [kNm]"), v(s.designMoment)});
            // The one column with a failure test: where the vertical design failed for this
            // combination and direction, the cell shows a text in place of the number.
            cols.push_back({100, h("erf.As,v,%1 [cm²]"), v(s.verticalAs),
                            [&s, d](int i) { return s.verticalDesignFailed[std::size_t(i)][std::size_t(d)]; }});
            cols.push_back({130, h("erf.As,h,%1 [cm²]"), v(s.horizontalAs)});
            break;
        case 'B':
            line(p, plainHeading, 5, true);
            // For 'B' the printed T1 is the sum of two tables, so v cannot be used. With 30 in
            // tieT1 and 5 in tieT1Extra the cell shows 35.00. Kind 'C' prints tieT1 alone.
            cols.push_back({40, QStringLiteral("T1 [kN]"), Value([&s, d](int i) {
                                return s.tieT1[std::size_t(i)][std::size_t(d)] + s.tieT1Extra[std::size_t(i)][std::size_t(d)];
                            })});
            cols.push_back({70, QStringLiteral("T2 [kN]"), v(s.horizontalForce)});
            cols.push_back({100, QStringLiteral("T3 [kN]"), v(s.tieT3)});
            cols.push_back({130, h("erf.As,v,%1 [cm²]"), v(s.verticalAs)});
            cols.push_back({160, h("erf.As,h,%1 [cm²]"), v(s.horizontalAs)});
            right = 190;
            break;
        case 'C':
            line(p, plainHeading, 5, true);
            cols.push_back({40, QStringLiteral("T1 [kN]"), v(s.tieT1)});
            cols.push_back({70, QStringLiteral("T3 [kN]"), v(s.horizontalForce)});
            cols.push_back({100, h("erf.As,v,%1 [cm²]"), v(s.verticalAs)});
            cols.push_back({130, h("erf.As,h,%1 [cm²]"), v(s.horizontalAs)});
            break;
        // Takes kind 'D', and with it every letter not handled above.
        default:
            line(p, plainHeading, 5, true);
            cols.push_back({40, QStringLiteral("Z1 [kN]"), v(s.chengZ1)});
            cols.push_back({65, QStringLiteral("Z2 [kN]"), v(s.chengZ2)});
            cols.push_back({90, QStringLiteral("ZR [kN]"), v(s.chengZR)});
            cols.push_back({115, h("erf.As,v,%1 [cm²]"), v(s.verticalAs)});
            cols.push_back({140, h("erf.As1,h,%1 [cm²]"), v(s.horizontalAs)});
            cols.push_back({165, h("erf.As2,h,%1 [cm²]"), v(s.horizontalAs2)});
            right = 190;
            break;
        }
        socketTable(p, cols, right, QStringLiteral("Fortsetzung Köcherbewehrung:"), 6);
        // The maxima get a block start of their own, since the table may have ended far down the
        // page. They are bold here to stand out from the table, unlike in the short printout.
        block(p, kind == 'D' ? 250 : 255);
        printMaxima(true);
        if (d == 1) {
            p.BlockY += 7;
        } else if (kind == 'A') {
            p.BlockY += 7;
            line(p, height, 8, true);
        } else {
            p.BlockY += 8;
        }
        p.PageY = p.BlockY;
    }
}

// Compares required with provided lengths for the tension anchorage, the compression anchorage and
// the lap. The callers print it only if CheckColumnAnchorage is set.
void checkBlock(PrintState& p)
{
    const SocketResults& s = p.d.socket;
    block(p, 240);
    line(p, QStringLiteral("Prüfung Verankerungs- und Übergreifungslängen im Köcher:"), 6, true);
    auto verdict = [](const QString& head, const char* req, const char* prov, double r, double v) {
        const QString a = head + QString::fromUtf8(req) + num(r, "0.0");
        // Equal lengths pass. The comparison uses the full values, while the text shows them with
        // one decimal.
        if (v >= r)
            return a + QStringLiteral(" cm <= ") + QString::fromUtf8(prov) + num(v, "0.0") + QStringLiteral(" cm");
        return a + QStringLiteral(" cm > ") + QString::fromUtf8(prov) + num(v, "0.0") + QStringLiteral(" cm !!! --> nicht ausreichend!");
    };
    line(p, verdict(QStringLiteral("Verankerung Zugbewehrung Stütze: "), "erf.lb,net = ", "vorh.lb,net = ",
                    s.requiredAnchorageTension, s.providedAnchorageTension),
         5);
    line(p, verdict(QStringLiteral("Verankerung Druckbewehrung Stütze: "), "erf.lb,net = ", "vorh.lb,net = ",
                    s.requiredAnchorageCompression, s.providedAnchorageCompression),
         5);
    line(p, verdict(QStringLiteral("Übergreifung Stützenbewehrung/vertik. Köcherbewehrung: "), "erf.ls = ", "vorh.ls = ",
                    s.requiredLapLength, s.providedLapLength),
         8);
    p.PageY = p.BlockY;
}

const QString kSmoothTension = QStringLiteral("Bei mindestens einer LFK entsteht eine Zuglast in der Stütze, welche bei glatter "
                                              "Köcherwandung nicht aufgenommen werden kann --> Köcher rauh ausbilden!");

// States how the column reinforcement behind the tension forces was obtained: determined
// automatically, or given by the user with its areas and a section picture.
void columnParagraph(PrintState& p)
{
    const Model& m = p.m;
    if (m.AutoColumnRebar) {
        line(p, QStringLiteral("Die Bewehrung in der Stütze zur Ermittlung der Zugkräfte Zs wird automatisch ermittelt!"), 4);
    } else {
        // Drawn before the lines because it takes its top from p.BlockY, which the lines then
        // move. At 155 it stands to the right of the text and takes up no vertical space of its
        // own.
        skipFailure([&] { p.page.PaintPicture(columnSectionPicture(QSize(250, 240)), 155, p.BlockY, 50, 48); });
        line(p, QStringLiteral("Die Bewehrung in der Stütze zur Ermittlung der Zugkräfte Zs wird vorgegeben:"), 4);
        line(p, QStringLiteral("erf.As,1 = erf.As,2 = ") + num(m.ColumnRebarRequired12, "0.00") + QStringLiteral(" cm²"), 4);
        line(p, QStringLiteral("erf.As,3 = erf.As,4 = ") + num(m.ColumnRebarRequired34, "0.00") + QStringLiteral(" cm²"), 4);
    }
    // An empty text prints nothing. Otherwise the line advances by 0, and the distance comes from
    // whoever prints next: 5 in anchorageParagraph or 8 in PrintSocketDesign.
    const QString concrete = columnConcreteText(m.ColumnConcreteClass);
    if (!concrete.isEmpty())
        line(p, concrete, 0);
}

void anchorageParagraph(PrintState& p)
{
    const Model& m = p.m;
    // Makes up for the concrete line of columnParagraph, which ends without an advance. This
    // paragraph ends the same way on both of its paths.
    p.BlockY += 5;
    if (!m.CheckColumnAnchorage) {
        line(p, QStringLiteral("Es wird keine Überprüfung der Verankerungs- und Übergreifungslängen im Köcher durchgeführt!"), 0);
        return;
    }
    line(p, QStringLiteral("Die Verankerungs- und Übergreifungslängen im Köcher werden überprüft!"), 4);
    line(p, QStringLiteral("vorh.As,1 = vorh.As,2 = ") + num(m.ColumnRebarProvided12, "0.00") + QStringLiteral(" cm²"), 4);
    line(p, QStringLiteral("vorh.As,3 = vorh.As,4 = ") + num(m.ColumnRebarProvided34, "0.00") + QStringLiteral(" cm²"), 4);
    line(p, columnBarDiameterText(m.ColumnMaxBarSize), 4);
    // A value of 1 means good bond, and any other value prints as moderate. The anchorage below
    // follows the same pattern, with 1 for straight bar ends and anything else for hooks.
    line(p, m.ColumnBondCondition == 1 ? QStringLiteral("Guter Verbund der Bewehrung im Stützenfuss.")
                                       : QStringLiteral("Mäßiger Verbund der Bewehrung im Stützenfuss."),
         4);
    line(p, m.ColumnBarAnchorage == 1 ? QStringLiteral("Verankerung der Stützenlängsbewehrung mit geraden Stabenden.")
                                      : QStringLiteral("Verankerung der Stützenlängsbewehrung mit Haken."),
         0);
}

} // namespace

// Results for sockets that are not attached. Method 2 prints the column table, the x and y blocks
// and, if requested, the length checks; method 3 prints the Cheng blocks without a column table.
// Any other method prints nothing. PrintSocketDesign calls this once it has ruled out an
// overloaded column.
void PrintBlockSocketResults(PrintState& p)
{
    const Model& m = p.m;
    if (m.SocketDesignMethod == 2) {
        skipFailure([&] { columnBlock(p); });
        skipFailure([&] { reinforcementHeading(p, 3, false); });
        skipFailure([&] { directionBlocks(p, 'C'); });
        if (m.CheckColumnAnchorage)
            skipFailure([&] { checkBlock(p); });
    } else if (m.SocketDesignMethod == 3) {
        // With tension in the column there is no Cheng design to show, so the message replaces the
        // sketches and both directions.
        if (p.d.socket.smoothSocketTension) {
            block(p, 255);
            line(p, kSmoothTension, 8, true);
            p.PageY = p.BlockY;
            return;
        }
        skipFailure([&] { reinforcementHeading(p, 2, true); });
        skipFailure([&] { directionBlocks(p, 'D'); });
    }
}

void PrintSocketDesign(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    const SocketResults& s = p.d.socket;
    // A SocketKind of 2 is the attached socket; this function treats every other value as a block
    // socket.
    const bool attached = m.SocketKind == 2;
    const bool profiled = m.ProfiledSocketWalls;
    blockStart(p, 190, false, true, 10);
    font(c, 10, true, true);
    text(c, 20, p.BlockY, QStringLiteral("Köcherbemessung:"));
    font(c, 10);
    p.BlockY += 5;
    skipFailure([&] {
        // Gives 0 for a smooth and 1 for a profiled block socket, 2 for a smooth and 3 for a
        // profiled attached one. The two views are 60 wide and adjoin at 80.
        const int variant = (attached ? 2 : 0) + (profiled ? 1 : 0);
        c.PaintPicture(socketPicture(QSize(300, 300), variant, 1), 20, p.BlockY, 60, 60);
        c.PaintPicture(socketPicture(QSize(300, 300), variant, 2), 80, p.BlockY, 60, 60);
    });
    p.BlockY += 60;
    line(p, profiled ? QStringLiteral("Köcher mit profilierter Köcherwandung nach DIN 1045-1, Bild 35a!")
                     : QStringLiteral("Köcher mit glatter Köcherwandung!"),
         5);
    // An attached socket lists nine dimension lines against five or six for a block socket, so it
    // gets another block start before them.
    if (attached) {
        p.PageY = p.BlockY;
        block(p, 210);
    }
    QStringList dims{QStringLiteral("bo,x = ") + num(m.SocketTopWidthX, "0.0") + QStringLiteral(" cm / bo,y = ") +
                         num(m.SocketTopWidthY, "0.0") + QStringLiteral(" cm"),
                     QStringLiteral("bu,x = ") + num(m.SocketBottomWidthX, "0.0") + QStringLiteral(" cm / bu,y = ") +
                         num(m.SocketBottomWidthY, "0.0") + QStringLiteral(" cm")};
    auto dim = [](const char* n, double v) { return QString::fromUtf8(n) + num(v, "0.0") + QStringLiteral(" cm"); };
    if (attached) {
        dims << QStringLiteral("to,x = ") + num(m.SocketWallX, "0.0") + QStringLiteral(" cm / to,y = ") + num(m.SocketWallY, "0.0") +
                    QStringLiteral(" cm");
        dims << dim("hk = ", m.SocketHeight) << dim("tk = ", m.SocketDepth) << dim("tf = ", m.SocketTf)
             << dim("d1 = ", m.SocketCoverD1) << dim("d2 = ", m.SocketCoverD2) << dim("ds = ", m.SocketCoverDs);
    } else {
        dims << dim("tk = ", m.SocketDepth) << dim("tf = ", m.SocketTf) << dim("d1 = ", m.SocketCoverD1);
        // For a block socket ds is listed with profiled walls only, whereas an attached socket
        // always shows it.
        if (profiled)
            dims << dim("ds = ", m.SocketCoverDs);
    }
    // Each line advances by 4 and the last by 6, so nine lines take 8 * 4 + 6 = 38.
    for (int i = 0; i < dims.size(); ++i)
        line(p, dims[i], i + 1 < dims.size() ? 4 : 6);
    p.PageY = p.BlockY;

    // Method 1 is described for attached sockets only, method 3 for block sockets only, and method
    // 2 for both. A combination outside these prints no method text.
    if (attached && m.SocketDesignMethod == 1) {
        block(p, 210);
        line(p, QStringLiteral("Die Bemessung des Köchers erfolgt nach Heft 411 DAfStb (Mindestbewehrung 0,3% wird angesetzt)."), 5);
        columnParagraph(p);
    } else if (m.SocketDesignMethod == 2) {
        block(p, 210);
        line(p, QStringLiteral("Die Bemessung des Köchers erfolgt nach dem Verfahren des DBV."), 5);
        line(p, QStringLiteral("Winkel der Druckstrebe Phi = ") + num(m.SocketStrutAngle, "0.0") + QStringLiteral(" °"), 4);
        columnParagraph(p);
        anchorageParagraph(p);
    } else if (!attached && m.SocketDesignMethod == 3) {
        p.BlockY += 5;
        line(p, QStringLiteral("Die Bemessung des Köchers erfolgt für glatte Köcher nach Cheng."), 0);
    }
    p.BlockY += 8;
    p.PageY = p.BlockY;

    // The design stopped at the column. The combinations designed before the
    // stop keep their rows in the column table; from the stopped one on, and
    // in every maximum and socket result, the message stands in place.
    if (s.columnOverloaded) {
        const int stop = s.columnOverloadedCase;
        // The partial table needs at least one row before the stop and a method that prints a
        // column table at all, which the Cheng method for block sockets does not.
        if (!p.PrintMaxValuesOnly && socketRowsBefore(p.a, stop) && (attached || m.SocketDesignMethod == 2))
            skipFailure([&] { columnBlock(p, stop); });
        block(p, 250);
        // In its clauses, one line each, so that it stays on the page.
        const QStringList parts = kSocketColumnOverloadedText.split(QRegularExpression(QStringLiteral("(?<=[,!]) ")));
        // The pattern splits at a blank that follows a comma or an exclamation mark and leaves the
        // mark with its clause: "a, b! c" becomes "a,", "b!" and "c".
        for (qsizetype i = 0; i < parts.size(); ++i)
            line(p, parts[i], i + 1 < parts.size() ? 5 : 8, true);
        p.PageY = p.BlockY;
        return;
    }
    // From here on the function deals with attached sockets only.
    if (!attached) {
        PrintBlockSocketResults(p);
        return;
    }
    if (s.smoothSocketTension) {
        block(p, 250);
        line(p, kSmoothTension, 8, true);
        p.PageY = p.BlockY;
        return;
    }
    // Comes before the checks of method 1, so the column reinforcement is printed even if the
    // socket itself cannot be designed.
    skipFailure([&] { columnBlock(p); });
    const int sketch = profiled ? 1 : 0;
    if (m.SocketDesignMethod == 1) {
        // The height is tested before the eccentricity, so if both conditions hold, only the
        // height message appears.
        if (s.socketHeightInsufficient) {
            block(p, 260);
            line(p, QStringLiteral("Die Höhe des aufgesetzten Köchers ist nicht ausreichend! (erf.hk = ") +
                        num(s.requiredSocketHeight, "0.0") + QStringLiteral(" cm) --> Bemessung nicht möglich!"),
                 8, true);
            p.PageY = p.BlockY;
            return;
        }
        if (s.smallEccentricityEverywhere) {
            block(p, 260);
            line(p, QStringLiteral("In allen LFK ergibt sich für die Köcherbemessung ein Wert e/d,Stütze < 0,33. Bemessung nach Heft "
                                   "411 nicht möglich --> Abmessung oder Verfahren ändern!"),
                 8, true);
            p.PageY = p.BlockY;
            return;
        }
        skipFailure([&] { reinforcementHeading(p, sketch, false); });
        skipFailure([&] { directionBlocks(p, 'A'); });
    } else if (m.SocketDesignMethod == 2) {
        skipFailure([&] { reinforcementHeading(p, sketch, false); });
        skipFailure([&] { directionBlocks(p, 'B'); });
        if (m.CheckColumnAnchorage)
            skipFailure([&] { checkBlock(p); });
    }
}

} // namespace padfooting
