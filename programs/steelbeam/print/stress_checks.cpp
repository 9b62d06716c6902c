// The stress checks of either method, printed and in the result view: per
// span at its ends and at the largest moment, per cantilever at its support.
#include "programs/steelbeam/print/design_report.h"
#include "programs/steelbeam/print/result_report.h"

#include "programs/steelbeam/design/steel_design.h"

#include "families/beam/print/view_table.h"

#include "common/ui/rich_text_writer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rich_text.h"

namespace steelbeam {

using common::F;
using common::printAt;
using common::setFont;
using common::step;
using Writer = common::RichTextWriter;
using Cells = std::vector<std::pair<double, QString>>;

namespace {

const QString Symbol = QStringLiteral("Symbol");
const QString Courier = QStringLiteral("Courier New");
const char* const Places[] = {"links", "rechts", "max.M"};
// σV = 1000000: the comparison stress need not be checked there.
constexpr double NotRequired = 1000000;

bool hasCantilever(const Model& m) { return m.LeftCantileverLength != 0 || m.RightCantileverLength != 0; }
bool accidental(const Model& m) { return m.Results.AccidentalMomentGoverns || m.Results.AccidentalShearGoverns; }

double value(const common::Array<double, 3>& a, int q, int place, int member)
{
    return a.inRange(q, place, member) ? a(q, place, member) : 0.0;
}

QString elasticHeading(const Model& m)
{
    QString t = QStringLiteral("Spannungsnachweise: (elastisch - elastisch) - je Träger");
    if (m.SnowExceptional23)
        t += QStringLiteral("        a) = außergew. LFK massgebend");
    return t;
}

QString plasticHeading(const Model& m)
{
    QString t = QStringLiteral("Spannungsnachweise: (elastisch - plastisch) - je Träger");
    if (m.SnowExceptional23)
        t += QStringLiteral("        a) = außergew. LFK massgebend");
    return t;
}

QString kNcm2(double v) { return F(v, "0.00") + QStringLiteral(" kN/cm²"); }

// σV,Rd: the raised 1.1 σR,d that local plastification admits (the rows
// themselves are checked against the limit each may take).
QString sigmaVRd(const Model& m)
{
    const double fyd = m.Design.DesignYieldStrength;
    return kNcm2(m.SteelLocalPlasticity ? 1.1 * fyd : fyd);
}

// A cell the design could not form, and the line under the table that says why.
const char* const NotFormed = "n.m.";
QString notFormedNote() { return QStringLiteral("n.m. = ") + QString::fromUtf8(CheckNotPossibleText); }

// Whether the design formed quantity q of the elastic rows: each stress
// needs its own section value, σV and the check all of them, ητ only the
// shear area.
bool formed(const Model& m, int q)
{
    const DesignResults& d = m.Design;
    const bool all = d.StressesPossible;
    switch (q) {
    case 1:
        return all || d.CompressionStressPossible;
    case 2:
        return all || d.TensionStressPossible;
    case 3:
        return all || d.ShearStressPossible;
    case 4:
        return all;
    case 5:
        return (all || (d.CompressionStressPossible && d.TensionStressPossible)) && d.DesignYieldStrength > 0;
    case 6:
        return (all || d.ShearStressPossible) && d.DesignShearStrength > 0;
    default:
        return all && d.DesignYieldStrength > 0 && d.DesignShearStrength > 0;
    }
}

bool everyCellFormed(const Model& m)
{
    for (int q = 1; q <= 8; ++q)
        if (!formed(m, q))
            return false;
    return true;
}

QString stressCell(const Model& m, int q, int place, int member)
{
    return formed(m, q) ? F(value(m.Design.StressSummaryTable, q, place, member), "0.00")
                        : QString::fromLatin1(NotFormed);
}

// The ratio cells 5..8 of one elastic row: ησ, ητ, ησV, ηmax.
std::vector<MarkedValue> elasticMarks(const Model& m, int place, int member)
{
    const auto& t = m.Design.StressSummaryTable;
    const MarkedValue none{QString::fromLatin1(NotFormed), false};
    std::vector<MarkedValue> v;
    v.push_back(formed(m, 5) ? markedUtilisation(value(t, 5, place, member)) : none);
    v.push_back(formed(m, 6) ? markedUtilisation(value(t, 6, place, member)) : none);
    const double etaV = value(t, 7, place, member);
    v.push_back(!formed(m, 7)          ? none
                    : etaV == NotRequired ? MarkedValue{QStringLiteral("*)"), false}
                                          : markedUtilisation(etaV));
    v.push_back(formed(m, 8) ? markedUtilisation(value(t, 8, place, member), "!!", accidental(m)) : none);
    return v;
}

std::vector<MarkedValue> plasticMarks(const Model& m, int place, int member)
{
    const auto& t = m.Design.PlasticCheckTable;
    return {markedUtilisation(value(t, 3, place, member)), markedUtilisation(value(t, 4, place, member)),
            markedUtilisation(value(t, 5, place, member), "!!", accidental(m))};
}

QString momentResistance(const Model& m)
{
    const SectionValues& s = m.Section;
    return m.ProfileRotated ? QStringLiteral("M,pl,z,Rd = ") + F(s.PlasticMomentZ / 100, "0.00") + QStringLiteral(" kNm")
                            : QStringLiteral("M,pl,y,Rd = ") + F(s.PlasticMomentY / 100, "0.00") + QStringLiteral(" kNm");
}

QString shearResistance(const Model& m)
{
    const SectionValues& s = m.Section;
    return m.ProfileRotated
        ? QStringLiteral("V,pl,y,Rd = ") + F(s.PlasticShearY, "0.00") + QStringLiteral(" kN   (Profil 90° gedreht)")
        : QStringLiteral("V,pl,z,Rd = ") + F(s.PlasticShearZ, "0.00") + QStringLiteral(" kN");
}

QString cantileverLabel(const Model& m, int side)
{
    const bool present = side == 1 ? m.LeftCantileverLength != 0 : m.RightCantileverLength != 0;
    const QString name = side == 1 ? QStringLiteral("links") : QStringLiteral("rechts");
    return present ? name : name + QStringLiteral(" kein Kragarm");
}

bool cantileverPresent(const Model& m, int side)
{
    return side == 1 ? m.LeftCantileverLength != 0 : m.RightCantileverLength != 0;
}

// --- printed ---------------------------------------------------------------

void greek(platform::Canvas& c, double x, double y, const QString& letters)
{
    setFont(c, 10, false, Symbol);
    printAt(c, x, y, letters);
}

void resistanceLine(SteelPrintout& p)
{
    platform::Canvas& c = p.c;
    const double y = p.ChapterY;
    const std::tuple<double, const char*, QString> parts[] = {
        {90, "s", QStringLiteral(",Rd = ") + kNcm2(p.m.Design.DesignYieldStrength)},
        {120, "t", QStringLiteral(",Rd = ") + kNcm2(p.m.Design.DesignShearStrength)},
        {150, "s", QStringLiteral("V,Rd = ") + sigmaVRd(p.m)}};
    for (const auto& [x, letter, text] : parts) {
        greek(c, x, y - 1.5, QString::fromLatin1(letter));
        setFont(c, 8);
        printAt(c, x + 2, y, text);
    }
}

void elasticHeader(SteelPrintout& p, common::RuledTable& t, bool cantilever)
{
    Cells heads;
    if (cantilever)
        heads.push_back({23, QStringLiteral("Kragarm")});
    else
        heads.insert(heads.end(), {{23, QStringLiteral("Feld Nr.")}, {42, QStringLiteral("Stelle")}});
    heads.insert(heads.end(), {{74, QStringLiteral("o")},
                               {89, QStringLiteral("u")},
                               {119, QStringLiteral("V")},
                               {137, QStringLiteral("[-]")},
                               {152, QStringLiteral("[-]")},
                               {166, QStringLiteral("V  [-]")},
                               {179, QStringLiteral("max  [-]")}});
    const double top = p.ChapterY;
    t.header(top, heads, 2, 1);
    for (const auto& [x, letters] : Cells{{72, QStringLiteral("s")},
                                          {87, QStringLiteral("s")},
                                          {102, QStringLiteral("t")},
                                          {117, QStringLiteral("s")},
                                          {132, QStringLiteral("hs")},
                                          {147, QStringLiteral("ht")},
                                          {162, QStringLiteral("hs")},
                                          {177, QStringLiteral("h")}})
        greek(p.c, x, top + 1, letters);
    setFont(p.c, 8);
}

Cells elasticCells(const Model& m, int place, int member, std::vector<double>& bold)
{
    Cells cells;
    const double xs[] = {72, 87, 102, 117};
    for (int q = 1; q <= 4; ++q)
        cells.push_back({xs[q - 1], stressCell(m, q, place, member)});
    const double ex[] = {132, 147, 162, 177};
    const std::vector<MarkedValue> marks = elasticMarks(m, place, member);
    for (std::size_t k = 0; k < marks.size(); ++k) {
        cells.push_back({ex[k], marks[k].text});
        if (marks[k].bold)
            bold.push_back(ex[k]);
    }
    return cells;
}

Cells plasticCells(const Model& m, int place, int member, std::vector<double>& bold)
{
    const auto& t = m.Design.PlasticCheckTable;
    Cells cells{{72, F(value(t, 1, place, member), "0.00")}, {92, F(value(t, 2, place, member), "0.00")}};
    const double ex[] = {112, 132, 152};
    const std::vector<MarkedValue> marks = plasticMarks(m, place, member);
    for (std::size_t k = 0; k < marks.size(); ++k) {
        cells.push_back({ex[k], marks[k].text});
        if (marks[k].bold)
            bold.push_back(ex[k]);
    }
    return cells;
}

void plasticHeader(SteelPrintout& p, common::RuledTable& t, bool cantilever)
{
    Cells heads;
    if (cantilever)
        heads.push_back({23, QStringLiteral("Kragarm")});
    else
        heads.insert(heads.end(), {{23, QStringLiteral("Feld Nr.")}, {42, QStringLiteral("Stelle")}});
    heads.insert(heads.end(), {{72, QStringLiteral("|Md| [kNm]")},
                               {92, QStringLiteral("|Vd| [kN]")},
                               {114, QStringLiteral(",pl,M [-]")},
                               {134, QStringLiteral(",pl,V [-]")},
                               {154, QStringLiteral(",pl [-]")}});
    const double top = p.ChapterY;
    t.header(top, heads, 2, 1);
    for (double x : {112.0, 132.0, 152.0})
        greek(p.c, x, top + 1, QStringLiteral("h"));
    setFont(p.c, 8);
}

using CellsOf = Cells (*)(const Model&, int, int, std::vector<double>&);

// The span rows, three to a span, closed by a line under each span.
void spanRows(SteelPrintout& p, common::RuledTable& t, CellsOf cellsOf)
{
    const Model& m = p.m;
    for (int i = 1; i <= m.SpanCount; ++i)
        for (int place = 1; place <= 3; ++place) {
            common::RuledTable::RowStyle style;
            style.ruleBelow = place == 3;
            Cells cells{{23, place == 1 ? F(double(i), "0") : QStringLiteral(" ")},
                        {42, QString::fromLatin1(Places[place - 1])}};
            const Cells values = cellsOf(m, place, i + 2, style.boldAt);
            cells.insert(cells.end(), values.begin(), values.end());
            t.row(cells, i == m.SpanCount && place == 3, style);
        }
    p.PrintY += 10;
    p.ChapterY = p.PrintY;
}

void cantileverRows(SteelPrintout& p, common::RuledTable& t, CellsOf cellsOf)
{
    const Model& m = p.m;
    for (int side = 1; side <= 2; ++side) {
        common::RuledTable::RowStyle style;
        Cells cells{{23, cantileverLabel(m, side)}};
        if (cantileverPresent(m, side)) {
            const Cells values = cellsOf(m, 1, side, style.boldAt);
            cells.insert(cells.end(), values.begin(), values.end());
        }
        t.row(cells, true, style);
    }
    p.PrintY += 10;
    p.ChapterY = p.PrintY;
}

void notPossible(SteelPrintout& p)
{
    p.ChapterY += 6;
    setFont(p.c, 8);
    printAt(p.c, 20, p.ChapterY, QString::fromUtf8(CheckNotPossibleText));
    p.PrintY = p.ChapterY + 10;
    p.ChapterY = p.PrintY;
}

// Under the last table, where a cell reads "n.m.".
void notFormedFootnote(SteelPrintout& p)
{
    if (everyCellFormed(p.m))
        return;
    // Rows run to 265 mm; a line below the last of them may need a new page.
    p.pageCheck(270, 8, false, false);
    printAt(p.c, 20, p.ChapterY, notFormedNote());
    p.PrintY = p.ChapterY + 10;
    p.ChapterY = p.PrintY;
}

void printElastic(SteelPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    printAt(c, 20, p.ChapterY, elasticHeading(m));
    c.setFontUnderline(false);
    // Without a section nothing can be formed; without a modulus or the
    // shear area the stresses that could be stand, the rest reads "n.m.".
    if (!m.Design.DesignPossible) {
        notPossible(p);
        return;
    }
    p.ChapterY += 6;
    setFont(c, 8);
    printAt(c, 20, p.ChapterY, QStringLiteral("Felder:  [kN/cm²]        *) nicht erforderlich"));
    resistanceLine(p);
    p.ChapterY += 4;
    common::TableLayout layout;
    layout.edges = {20, 40, 70, 85, 100, 115, 130, 145, 160, 175, 190};
    layout.continuation = QStringLiteral("Fortsetzung Spannungsnachweise Felder:");
    layout.continuationSize = 10;
    common::RuledTable spans(p, layout);
    elasticHeader(p, spans, false);
    spanRows(p, spans, elasticCells);

    if (!hasCantilever(m)) {
        notFormedFootnote(p);
        return;
    }
    p.pageCheck(240, 8, false, false);
    printAt(c, 20, p.ChapterY, QStringLiteral("Kragarme:  [kN/cm²]        *) nicht erforderlich"));
    resistanceLine(p);
    p.ChapterY += 4;
    layout.edges = {20, 70, 85, 100, 115, 130, 145, 160, 175, 190};
    common::RuledTable cantilevers(p, layout);
    elasticHeader(p, cantilevers, true);
    cantileverRows(p, cantilevers, elasticCells);
    notFormedFootnote(p);
}

void printPlastic(SteelPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    printAt(c, 20, p.ChapterY, plasticHeading(m));
    c.setFontUnderline(false);
    if (!StressCheckPossible(m)) {
        notPossible(p);
        return;
    }
    p.ChapterY += 6;
    setFont(c, 8);
    printAt(c, 20, p.ChapterY, QStringLiteral("Felder:  "));
    printAt(c, 40, p.ChapterY, momentResistance(m));
    printAt(c, 80, p.ChapterY, shearResistance(m));
    p.ChapterY += 4;
    common::TableLayout layout;
    layout.edges = {20, 40, 70, 90, 110, 130, 150, 170};
    layout.continuation = QStringLiteral("Fortsetzung Nachweise Felder:");
    layout.continuationSize = 10;
    common::RuledTable spans(p, layout);
    plasticHeader(p, spans, false);
    spanRows(p, spans, plasticCells);

    if (!hasCantilever(m))
        return;
    p.pageCheck(240, 8, false, false);
    printAt(c, 20, p.ChapterY, QStringLiteral("Kragarme: "));
    printAt(c, 40, p.ChapterY, momentResistance(m));
    printAt(c, 80, p.ChapterY, shearResistance(m));
    p.ChapterY += 4;
    layout.edges = {20, 70, 90, 110, 130, 150, 170};
    common::RuledTable cantilevers(p, layout);
    plasticHeader(p, cantilevers, true);
    cantileverRows(p, cantilevers, plasticCells);
}

// --- result view -----------------------------------------------------------

void symbol(Writer& w, const QString& letters, double after = 8)
{
    w.font(Symbol);
    w.size(10);
    w << letters;
    w.font(Courier);
    w.size(after);
}

// Behind the note of the "Felder:" or "Kragarme:" line, on the same line.
void viewResistances(Writer& w, const Model& m)
{
    symbol(w, QStringLiteral("        s"));
    w << QStringLiteral(",Rd = ") + kNcm2(m.Design.DesignYieldStrength);
    symbol(w, QStringLiteral("        t"));
    w << QStringLiteral(",Rd = ") + kNcm2(m.Design.DesignShearStrength);
    symbol(w, QStringLiteral("        s"));
    w << QStringLiteral("V,Rd = ") + sigmaVRd(m);
    w.br();
}

using beams::plain;
using beams::ViewCell;
using beams::ViewRow;
using beams::ViewTable;

ViewCell greekCell(const char* letters, const char* rest)
{
    return {beams::ViewRun{QString::fromLatin1(letters), true}, beams::ViewRun{QString::fromLatin1(rest)}};
}

ViewCell markedCell(const MarkedValue& v)
{
    return plain(v.text, v.bold);
}

// The captions of the value columns.
ViewRow elasticCaptions()
{
    return {greekCell("s", "o"),     greekCell("s", "u"),     greekCell("t", ""),        greekCell("s", "V"),
            greekCell("hs", " [-]"), greekCell("ht", " [-]"), greekCell("hs", "V  [-]"), greekCell("h", "max  [-]")};
}

ViewRow elasticValues(const Model& m, int place, int member)
{
    ViewRow cells;
    for (int q = 1; q <= 4; ++q)
        cells << plain(stressCell(m, q, place, member));
    for (const MarkedValue& v : elasticMarks(m, place, member))
        cells << markedCell(v);
    return cells;
}

ViewRow plasticCaptions()
{
    return {plain(QStringLiteral("|Md| [kNm]")), plain(QStringLiteral("|Vd| [kN]")), greekCell("h", ",pl,M [-]"),
            greekCell("h", ",pl,V [-]"), greekCell("h", ",pl [-]")};
}

ViewRow plasticValues(const Model& m, int place, int member)
{
    const auto& t = m.Design.PlasticCheckTable;
    ViewRow cells;
    for (int q = 1; q <= 2; ++q)
        cells << plain(F(value(t, q, place, member), "0.00"));
    for (const MarkedValue& v : plasticMarks(m, place, member))
        cells << markedCell(v);
    return cells;
}

using Captions = ViewRow (*)();
using Values = ViewRow (*)(const Model&, int place, int member);

// The spans' rows under their caption row, three places a span (its number
// on the first).
QList<ViewRow> spanRows(const Model& m, Captions captions, Values values)
{
    QList<ViewRow> rows{ViewRow{plain(QStringLiteral("Feld Nr.")), plain(QStringLiteral("Stelle"))} + captions()};
    for (int i = 1; i <= m.SpanCount; ++i)
        for (int place = 1; place <= 3; ++place)
            rows << ViewRow{plain(place == 1 ? F(double(i), "0") : QStringLiteral(" ")),
                            plain(QString::fromLatin1(Places[place - 1]))}
                    + values(m, place, i + 2);
    return rows;
}

// The cantilevers' caption row and the rows of those that are there; their
// values stand in the columns of the spans' values.
QList<ViewRow> cantileverRows(const Model& m, Captions captions, Values values)
{
    QList<ViewRow> rows{ViewRow{plain(QStringLiteral("Kragarm")), ViewCell{}} + captions()};
    for (int side = 1; side <= 2; ++side)
        if (cantileverPresent(m, side))
            rows << ViewRow{plain(cantileverLabel(m, side)), ViewCell{}} + values(m, 1, side);
    return rows;
}

// A caption row, a 7 pt rule of ruleLength underscores, the rows.
void viewRows(Writer& w, const ViewTable& table, const QList<ViewRow>& rows, int ruleLength)
{
    table.write(w, rows[0]);
    w.br();
    w.size(7);
    w << QString(ruleLength, QLatin1Char('_'));
    w.br();
    w.size(8);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        table.write(w, rows[i]);
        w.br();
    }
}

// One table for spans and cantilevers, so both have the same columns.
ViewTable stressTable(const Model& m, Captions captions, Values values)
{
    return ViewTable(spanRows(m, captions, values) + cantileverRows(m, captions, values), ViewStopCharacters);
}

void viewSpanTable(Writer& w, const Model& m, Captions captions, Values values, int ruleLength)
{
    viewRows(w, stressTable(m, captions, values), spanRows(m, captions, values), ruleLength);
    w.br();
}

// A side without a cantilever is named on a line of its own, in its place.
void viewCantileverTable(Writer& w, const Model& m, Captions captions, Values values, int ruleLength)
{
    const QList<ViewRow> rows = cantileverRows(m, captions, values);
    const ViewTable table = stressTable(m, captions, values);
    const bool left = cantileverPresent(m, 1);
    viewRows(w, table, left ? rows : rows.mid(0, 1), ruleLength);
    if (!left || !cantileverPresent(m, 2)) {
        w << cantileverLabel(m, left ? 2 : 1);
        w.br();
    }
    if (!left)
        for (qsizetype i = 1; i < rows.size(); ++i) {
            table.write(w, rows[i]);
            w.br();
        }
    w.br();
}

void viewNotPossible(Writer& w)
{
    w << CheckNotPossibleText;
    w.br(2);
}

void showElastic(Writer& w, const Model& m)
{
    w.size(10);
    w.bold(true);
    w.br();
    w.ul(true);
    w << elasticHeading(m);
    w.br();
    w.bold(false);
    w.size(8);
    w.ul(false);
    if (!m.Design.DesignPossible) {
        viewNotPossible(w);
        return;
    }
    w << "Felder:  [kN/cm²]        *) nicht erforderlich";
    viewResistances(w, m);
    viewSpanTable(w, m, elasticCaptions, elasticValues, 190);
    if (hasCantilever(m)) {
        w << "Kragarme:  [kN/cm²]        *) nicht erforderlich";
        viewResistances(w, m);
        viewCantileverTable(w, m, elasticCaptions, elasticValues, 180);
    }
    if (!everyCellFormed(m)) {
        w << notFormedNote();
        w.br(2);
    }
}

void showPlastic(Writer& w, const Model& m)
{
    w.size(10);
    w.bold(true);
    w.ul(true);
    w.br();
    w << plasticHeading(m);
    w.br();
    w.bold(false);
    w.size(8);
    w.ul(false);
    if (!StressCheckPossible(m)) {
        viewNotPossible(w);
        return;
    }
    const QString resistances = momentResistance(m) + QStringLiteral("\t\t") + shearResistance(m);
    w << QStringLiteral("Felder:\t") + resistances;
    w.br();
    viewSpanTable(w, m, plasticCaptions, plasticValues, 134);
    if (!hasCantilever(m))
        return;
    w.bold(false);
    w.size(8);
    w << QStringLiteral("Kragarme:\t") + resistances;
    w.br();
    viewCantileverTable(w, m, plasticCaptions, plasticValues, 124);
}

} // namespace

void PrintStressChecks(SteelPrintout& p)
{
    p.pageCheck(240, 10, true);
    if (p.m.StressMethod == 1)
        printElastic(p);
    else
        printPlastic(p);
}

void ShowStressChecks(platform::RichTextBox& box, const Model& m)
{
    Writer w(box);
    w.tabStopsEvery(ViewStopCharacters);
    if (m.StressMethod == 1)
        showElastic(w, m);
    else
        showPlastic(w, m);
}

} // namespace steelbeam
