#include "programs/steelcolumn/print/result_report.h"

#include "programs/steelcolumn/design/column_design.h"

#include "common/core/tab_columns.h"
#include "common/core/utilisation.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace steelcolumn {
namespace {

const platform::ColorValue kBlack = platform::QBColor(0);
const platform::ColorValue kDarkBlue = platform::QBColor(1); // red 0, green 0, blue 128

const QString LF = QStringLiteral("\n");
const QString TAB = QStringLiteral("\t");

QString tabs(int n) { return QString(n, QLatin1Char('\t')); }
QString num(double v, std::string_view pattern) { return platform::formatNumber(v, pattern); }

// Appends runs at the caret; the attributes stay until set again.
class Writer {
public:
    explicit Writer(platform::RichTextBox& b) : b_(b) { b_.setSelFontName(QStringLiteral("Courier New")); }
    Writer& color(platform::ColorValue c) { b_.setSelColor(c); return *this; }
    Writer& bold(bool on) { b_.setSelBold(on); return *this; }
    Writer& underline(bool on) { b_.setSelUnderline(on); return *this; }
    Writer& size(double pt) { b_.setSelFontSize(pt); return *this; }
    Writer& operator<<(const QString& t)
    {
        if (t.isEmpty())
            return *this;
        const int from = b_.SelStart();
        b_.setSelText(t);
        if (b_.SelFontSize() == 10)
            hint(from);
        return *this;
    }
    Writer& operator<<(const char* t) { return *this << QString::fromUtf8(t); }
    // One Greek letter as its Latin letter in "Symbol".
    Writer& greek(const char* latin)
    {
        b_.setSelFontName(QStringLiteral("Symbol"));
        *this << latin;
        b_.setSelFontName(QStringLiteral("Courier New"));
        return *this;
    }

private:
    // The screen sets 10-pt text in a 13-px face, 7,8 px a character, where
    // the saved text has 120 twips (8 px): a text that fills a 720-twip stop
    // would end short of it and its tab stop one stop early. Fully hinted,
    // the character is 8 px. 8-pt text keeps its 11-px face, whose cells
    // cross the stops where 96-twip characters do.
    void hint(int from)
    {
        QTextCursor c(b_.document());
        c.setPosition(from);
        c.setPosition(b_.SelStart(), QTextCursor::KeepAnchor);
        QTextCharFormat hinted;
        hinted.setFontHintingPreference(QFont::PreferFullHinting);
        c.mergeCharFormat(hinted);
    }

    platform::RichTextBox& b_;
};

float cell(const common::Array<float, 2>& a, int r, int c) { return a.inRange(r, c) ? a(r, c) : 0.0f; }

QString remark(const Model& m, int column, int row)
{
    return m.LoadRowRemarks.inRange(column, row) ? m.LoadRowRemarks(column, row) : QString();
}

void heading(Writer& w, const Model& m, const ReportProject& p)
{
    w.color(kDarkBlue) << LF;
    w.bold(true).underline(false).size(14) << LF << LF << "Eingabedaten und Ergebnisse :" << LF;
    w.color(kBlack).size(10) << "Colsteva nach DIN 18800" << LF << LF;
    w << "Projekt :" << TAB << p.ProjectName << LF;
    w << "Position :" << TAB << p.PositionNumber << TAB << p.PositionText << LF;
    w << "Datum :" << TAB << p.ProjectDate << LF << LF << LF << LF;
    w << "Systemwerte :" << LF << "-------------" << LF;
    w.bold(false);
    const auto& pre = m.remarks.PreliminaryRemarkLines;
    for (int i = 1; i <= 3; ++i)
        if (pre.inRange(i) && !pre(i).isEmpty())
            w << pre(i) << LF;
    w << LF;
    w << "--> Stützenhöhe H = " << num(m.ColumnHeight, "0.000") << " m" << LF;
    const char* system = m.SystemKind == 1   ? "--> Pendelstütze mit beta,y = "
                         : m.SystemKind == 2 ? "--> Kragstütze mit beta,y = "
                         : m.SystemKind == 3 ? "--> Rahmenstütze mit beta,y = "
                                             : "--> Stütze, Eulerfall 3 mit beta,y = ";
    w << system << num(m.BucklingFactorY, "0.00") << "  /  beta,z = " << num(m.BucklingFactorZ, "0.00") << LF;
    if (m.HeadRestraint == 1)
        w << "--> Stütze in y - und z - Richtung frei";
    else if (m.HeadRestraint == 2)
        w << (m.HeldAtHeadOnly ? "--> Stütze in y - Richtung am Kopf gelenkig gehalten"
                               : "--> Stütze in y - Richtung gegen Ausknicken gehalten");
    else
        w << (m.HeldAtHeadOnly ? "--> Stütze in z - Richtung am Kopf gelenkig gehalten"
                               : "--> Stütze in z - Richtung gegen Ausknicken gehalten");
    w << LF << LF;
    w.bold(true) << "Belastungen:" << LF << "------------" << LF;
    w.bold(false) << (m.IncludeSelfWeight ? "Eigengewicht Stütze wird mit 78,5 kN/m³ berücksichtigt"
                                          : "Eigengewicht Stütze wird nicht automatisch berücksichtigt")
                  << LF << LF;
}

void frameLoads(Writer& w, const Model& m)
{
    w << "Nd = " << num(m.FrameDesignNd, "0.00") << " kN" << LF;
    w << "Myd,Kopf = " << num(m.FrameDesignMydHead, "0.00") << " kNm" << LF;
    w << "Myd,Fuss = " << num(m.FrameDesignMydFoot, "0.00") << " kNm" << LF;
    w << "Vzd,max = " << num(m.FrameDesignVzdMax, "0.00") << " kN" << LF;
    w << "Mzd,Kopf = " << num(m.FrameDesignMzdHead, "0.00") << " kNm" << LF;
    w << "Mzd,Fuss = " << num(m.FrameDesignMzdFoot, "0.00") << " kNm" << LF;
    w << "Vyd,max = " << num(m.FrameDesignVydMax, "0.00") << " kN" << LF;
    w << LF;
}

// The report's tables stand in Courier New 8 pt, 96 twips a character on
// tab stops every 720 twips: each column starts behind its widest cell.
constexpr int kCharTwips8 = 96;

void tableRows(Writer& w, const QList<QStringList>& rows, bool underlineHead)
{
    const common::TabColumns columns(rows, kCharTwips8);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i == 0)
            w.bold(true).underline(underlineHead);
        w << columns.line(rows[i]) << LF;
        if (i == 0)
            w.bold(false).underline(false);
    }
}

// A line of text and tabs that knows where it ends [twips].
class TabLine {
public:
    TabLine& operator<<(const QString& t)
    {
        for (const QChar c : t)
            x_ = c == QLatin1Char('\t') ? nextStop(x_) : x_ + kCharTwips8;
        text_ += t;
        return *this;
    }
    int at() const { return x_; }
    // Where the text would go on after n more tabs.
    int after(int n) const
    {
        int x = x_;
        for (int i = 0; i < n; ++i)
            x = nextStop(x);
        return x;
    }
    const QString& text() const { return text_; }

private:
    static int nextStop(int x) { return (x / 720 + 1) * 720; }

    QString text_;
    int x_ = 0;
};

// Where each caption of a caption row begins [twips].
QList<int> captionStarts(const QString& captions)
{
    QList<int> starts;
    TabLine line;
    bool inCaption = false;
    for (const QChar c : captions) {
        const bool tab = c == QLatin1Char('\t');
        if (!tab && !inCaption)
            starts << line.at();
        inCaption = !tab;
        line << QString(c);
    }
    return starts;
}

// A row of values on its caption row: label, a tab, then the values two
// tabs apart. A value long enough for two tabs to carry the next one past
// the column after its own gets one tab, so that value keeps its column.
QString valueRow(const QList<int>& captions, const QString& label, const QStringList& values)
{
    TabLine row;
    row << label << TAB << values.value(0);
    for (qsizetype i = 1; i < values.size(); ++i) {
        const qsizetype beyond = i + 2;
        row << (beyond < captions.size() && row.after(2) >= captions[beyond] ? TAB : tabs(2)) << values[i];
    }
    return row.text();
}

// A load table with its underlined bold caption row.
void loadTable(Writer& w, const QList<QStringList>& rows) { tableRows(w, rows, true); }

// A list code as the row holds it, or 0 when it is not a whole number from 1
// to size: such a code matches no entry.
int listCode(float v, int size)
{
    return v >= 1 && v <= float(size) && v == std::floor(v) ? int(v) : 0;
}

void nodeLoads(Writer& w, const Model& m)
{
    if (m.NodeLoadCount == 0) {
        w << "Keine Knotenlasten vorhanden!" << LF;
        return;
    }
    w.bold(true) << "Knotenlasten:" << LF;
    w.size(8).bold(false)
        << "(Richtungen: 1 = vertikal, 2 = in y-Richtung bzw. um z-Achse, 3 = in z-Richtung bzw. um y-Achse" << LF;
    static const char* actions[5] = {"", "ständige Lasten G", "Windlasten W", "Schneelasten S",
                                     "sonst. veränderl. Last Q"};
    QList<QStringList> rows = {{QStringLiteral("Lastart"), QStringLiteral("Richtung"), QStringLiteral("Einwirkungsart"),
                                QStringLiteral("F / M [kN / kNm]"), QStringLiteral("ey [cm]"), QStringLiteral("ez [cm]"),
                                QStringLiteral("Bemerkung") + QString(14, QLatin1Char(' '))}};
    for (int i = 1; i <= m.NodeLoadCount; ++i) {
        if (!m.NodeLoads.inRange(i, 1))
            break;
        const int kind = listCode(cell(m.NodeLoads, i, 1), 2), dir = listCode(cell(m.NodeLoads, i, 2), 3),
                  action = listCode(cell(m.NodeLoads, i, 3), 4);
        rows.append({kind == 1 ? QStringLiteral("Einzellast") : kind == 2 ? QStringLiteral("Moment") : QString(),
                     dir >= 1 && dir <= 3 ? QString::number(dir) : QString(),
                     action >= 1 && action <= 4 ? QString::fromUtf8(actions[action]) : QString(),
                     num(cell(m.NodeLoads, i, 4), "0.000"), num(cell(m.NodeLoads, i, 5), "0.0"),
                     num(cell(m.NodeLoads, i, 6), "0.0"), remark(m, 2, i)});
    }
    loadTable(w, rows);
}

void barLoads(Writer& w, const Model& m)
{
    if (m.BarLoadCount == 0) {
        if (!m.ImpactPresent)
            w << "Keine Stablasten vorhanden!" << LF;
        return;
    }
    w.bold(true) << "Stablasten:" << LF;
    w.size(8).bold(false);
    w << "Einwirkungen: 1 = ständige Lasten" << LF;
    w << "              2 = Windlasten W" << LF;
    w << "              3 = Schneelasten S" << LF;
    w << "              4 = sonst. veränderl. Last Q" << LF;
    static const char* kinds[6] = {"", "Einzellast", "Gleichlast", "Trapezlast", "Teiltrapezl.", "Einzelmoment"};
    TabLine header;
    header << QStringLiteral("Lastart") << TAB << QStringLiteral("Richtung") << TAB << QStringLiteral("EW-Art  ") << TAB
           << QStringLiteral("F,unt.[kN,kNm,kN/m]") << TAB << QStringLiteral("F,ob.[kN,kNm,kN/m]") << TAB;
    const int distanceColumn = header.at();
    header << QStringLiteral("x von u. [m]") << TAB << QStringLiteral("Länge [m]") << TAB
           << QStringLiteral("Bemerkung") + QString(10, QLatin1Char(' '));
    w.bold(true).underline(true) << header.text() << LF;
    w.bold(false).underline(false);
    auto force = [](TabLine& row, float f) {
        row << tabs(2) << num(f, "0.000");
        if (std::fabs(f) < 100)
            row << TAB;
    };
    for (int i = 1; i <= m.BarLoadCount; ++i) {
        if (!m.BarLoads.inRange(i, 1))
            break;
        const int kind = listCode(cell(m.BarLoads, i, 1), 5), dir = listCode(cell(m.BarLoads, i, 2), 2),
                  action = listCode(cell(m.BarLoads, i, 3), 4);
        TabLine row;
        if (kind >= 1 && kind <= 5)
            row << QString::fromUtf8(kinds[kind]);
        row << TAB;
        if (dir == 1 || dir == 2)
            row << (kind == 5 ? QString::fromUtf8(dir == 1 ? "um z-Achse" : "um y-Achse")
                              : QString::fromUtf8(dir == 1 ? "in y-Richtg." : "in z-Richtg."));
        row << TAB;
        if (action >= 1 && action <= 4)
            row << QString::number(action);
        force(row, cell(m.BarLoads, i, 4));
        force(row, cell(m.BarLoads, i, 5));
        // Two seven-character forces leave the upper one ending short of the
        // stop its two tabs need: x would start under the force's caption.
        if (row.after(2) < distanceColumn)
            row << TAB;
        row << tabs(2) << num(cell(m.BarLoads, i, 6), "0.000") << tabs(2) << num(cell(m.BarLoads, i, 7), "0.000")
            << tabs(2) << remark(m, 3, i);
        w << row.text() << LF;
    }
    w << LF;
}

void impactLoads(Writer& w, const Model& m)
{
    if (!m.ImpactPresent)
        return;
    w.size(10).bold(true) << "Anpralllasten:" << LF;
    w.bold(false);
    if (m.ImpactLoadY != 0)
        w << "Fy,Anprall = " << num(m.ImpactLoadY, "0.000") << " kN in einer Höhe von = "
          << num(m.ImpactHeightY, "0.000") << " m" << LF;
    if (m.ImpactLoadZ != 0)
        w << "Fz,Anprall = " << num(m.ImpactLoadZ, "0.000") << " kN in einer Höhe von = "
          << num(m.ImpactHeightZ, "0.000") << " m" << LF;
}


template <typename A, typename... I>
double at(const A& a, I... i)
{
    return a.inRange(i...) ? double(a(i...)) : 0.0;
}

void supportReactionChapters(Writer& w, const Model& m)
{
    const ColumnAnalysis& a = m.analysis;
    const bool head = m.SystemKind == 1 || m.SystemKind == 4 || (m.SystemKind == 2 && m.HeldAtHeadOnly);
    const bool moments = m.SystemKind != 1;
    const QString n2 = QStringLiteral("0,00");
    auto v = [](double x) { return num(x, "0.00"); };

    // Action rows: the four actions, then the impact sets that exist.
    struct Row {
        QString label;
        int action;
        bool impact;
    };
    QList<Row> rows = {{QStringLiteral("ständig G"), 1, false},
                       {QStringLiteral("Wind W"), 2, false},
                       {QStringLiteral("Schnee S"), 3, false},
                       {QStringLiteral("Nutzlast Q"), 4, false}};
    if (m.ImpactLoadY != 0)
        rows.append({QStringLiteral("Fy,Anprall"), 5, true});
    if (m.ImpactLoadZ != 0)
        rows.append({QStringLiteral("Fz,Anprall"), 6, true});

    // The impact rows left out of a table, named below it.
    auto impactNotes = [&] {
        for (const Row& r : rows)
            if (impactReactionsRefused(m, r.action))
                w << impactReactionsNote(r.label) << LF;
    };

    w << LF;
    w.size(10).bold(true) << "Auflagerreaktionen (ohne Sicherheitsbeiwerte):" << LF << QString(46, QLatin1Char('-')) << LF;
    w.size(8);
    auto combinationHeading = [&w] {
        w << LF;
        w.size(10).bold(true) << "Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):" << LF
                              << QString(58, QLatin1Char('-')) << LF;
        w.size(8).bold(false);
    };
    const int count = m.AccidentalSnow ? 12 : 10;
    auto combinationList = [&] {
        combinationHeading();
        for (int k = 1; k <= count; ++k) {
            const QString name = k < int(a.CombinationNames.size())
                                     ? QString::fromStdString(a.CombinationNames[std::size_t(k)])
                                     : QString();
            w << "LFK Nr." << QString::number(k) << ": " << name << LF;
        }
        w << LF;
    };
    // A row the calculation cannot take leaves every reaction without its
    // load: each chapter names the row in place of its tables. The rules of
    // the combinations hold whatever the loads.
    if (const QString row = unusableInput(m); !row.isEmpty()) {
        w.bold(false) << supportReactionsRefused(row) << LF << LF;
        combinationList();
        w << supportReactionsRefused(row) << LF << LF;
        return;
    }
    const QStringList header = {QStringLiteral("Lastfall"), QStringLiteral("V [kN]"), QStringLiteral("Hy [kN]"),
                                QStringLiteral("Hz [kN]")};
    if (head) {
        // V is always the four characters "0,00": these tabs keep every
        // value in its caption's column.
        w.bold(true) << "Stützenkopf:" << LF;
        w << "Lastfall" << TAB << "V [kN]" << tabs(2) << "Hy [kN]" << TAB << "Hz [kN]" << LF;
        w.bold(false);
        for (const Row& r : rows)
            if (!impactReactionsRefused(m, r.action))
                w << r.label << (r.action == 2 ? TAB : QString()) << TAB << n2 << tabs(2)
                  << v(at(a.SupportReactions, 2, 2, 1, r.action)) << tabs(2)
                  << v(at(a.SupportReactions, 2, 2, 2, r.action)) << LF;
        impactNotes();
        w << LF;
    }
    w.bold(true);
    if (m.IncludeSelfWeight)
        w << "Stützenfuß: (Eigengewicht Stütze = " << num(a.ColumnSelfWeight, "0.000") << " kN)" << LF;
    else
        w << "Stützenfuß: (Eigengewicht Stütze ohne Ansatz)" << LF;
    w.bold(false);
    if (moments) {
        // Fixed tabs would put a usual Hz such as "-12,34" under My: each
        // column starts behind its widest cell.
        QList<QStringList> foot = {header};
        foot[0] << QStringLiteral("My [kNm]") << QStringLiteral("Mz [kNm]");
        for (const Row& r : rows) {
            if (impactReactionsRefused(m, r.action))
                continue;
            foot.append({r.label, r.impact ? n2 : v(at(a.SupportReactions, 1, 1, 1, r.action)),
                         v(at(a.SupportReactions, 1, 2, 1, r.action)), v(at(a.SupportReactions, 1, 2, 2, r.action)),
                         v(at(a.SupportReactions, 1, 3, 1, r.action)), v(at(a.SupportReactions, 1, 3, 2, r.action))});
        }
        tableRows(w, foot, false);
    } else {
        const QString captions = QStringLiteral("Lastfall\tV [kN]\t\tHy [kN]\tHz [kN]");
        const QList<int> starts = captionStarts(captions);
        w.bold(true) << captions << LF;
        w.bold(false);
        for (const Row& r : rows)
            if (!impactReactionsRefused(m, r.action))
                w << valueRow(starts, r.label + (r.action == 2 ? TAB : QString()),
                              {r.impact ? n2 : v(at(a.SupportReactions, 1, 1, 1, r.action)),
                               v(at(a.SupportReactions, 1, 2, 1, r.action)), v(at(a.SupportReactions, 1, 2, 2, r.action))})
                  << LF;
    }
    impactNotes();
    w << LF;

    combinationList();
    const auto& cr = a.CombinationReactions;
    if (head) {
        w.bold(true);
        if (a.HeadReactionsAllZero) {
            w << "Stützenkopf: alle Lagerreaktionen gleich Null!" << LF << LF;
        } else {
            w << "Stützenkopf: (gedruckt werden nur Kombinationen mit Werten ungleich Null!)" << LF;
            w << "LFK" << TAB << "Vd [kN]" << TAB << "Hyd [kN]" << TAB << "Hzd [kN]" << LF;
            w.bold(false);
            for (int k = 1; k <= count; ++k) {
                const double hy = at(cr, 2, 2, k, 1), hz = at(cr, 2, 2, k, 2);
                if (hy == 0 && hz == 0)
                    continue;
                w << QString::number(k) << TAB << n2 << tabs(2) << v(hy) << tabs(2) << v(hz) << LF;
            }
            w << LF;
        }
    }
    w.bold(true) << "Stützenfuß:" << LF;
    QString designCaptions = QStringLiteral("LFK\tVd [kN]\tHyd [kN]\tHzd [kN]");
    if (moments)
        designCaptions += QStringLiteral("\tMyd [kNm]\tMzd [kNm]");
    const QList<int> designStarts = captionStarts(designCaptions);
    w << designCaptions << LF;
    w.bold(false);
    for (int k = 1; k <= count; ++k) {
        QStringList values = {v(at(cr, 1, 1, k, 1)), v(at(cr, 1, 2, k, 1)), v(at(cr, 1, 2, k, 2))};
        if (moments)
            values << v(at(cr, 2, 3, k, 1)) << v(at(cr, 2, 3, k, 2));
        w << valueRow(designStarts, QString::number(k), values) << LF;
    }
    w << LF;
}

QString combinationName(const Model& m, int k)
{
    const auto& names = m.analysis.CombinationNames;
    return k >= 1 && k < int(names.size()) ? QString::fromStdString(names[std::size_t(k)]) : QString();
}

// "(massg. LFK = name)": left out whole when the combination is unknown.
void governing(Writer& w, const Model& m, int k)
{
    const auto& names = m.analysis.CombinationNames;
    if (k >= 1 && k < int(names.size()))
        w << "(massg. LFK = " << combinationName(m, k) << ")";
}

QString marked(double u)
{
    return common::utilisationText(u) + (u > 1 ? QStringLiteral(" !!!") : QString());
}

void flexuralBucklingTable(Writer& w, const Model& m)
{
    const ColumnDesign& d = m.design;
    const SectionValues& sv = m.section;
    const bool both = m.HeadRestraint == 1 || ((m.HeadRestraint == 2 || m.HeadRestraint == 3) && m.HeldAtHeadOnly);
    const bool onlyY = m.HeadRestraint == 3 && !m.HeldAtHeadOnly; // held in z: buckling in y only
    const bool onlyZ = m.HeadRestraint == 2 && !m.HeldAtHeadOnly;
    if (!both && !onlyY && !onlyZ) {
        if (d.BucklingUnverifiable)
            w << QString::fromUtf8(kBucklingNotVerifiable);
        return;
    }
    const bool showY = both || onlyY, showZ = both || onlyZ;
    const QString none = QStringLiteral("---");
    const bool mdZ = d.BucklingMomentZ != 0, mdY = d.BucklingMomentY != 0;
    // In the z-only layout the z cells stand one tab further right.
    const int zShift = onlyZ ? 1 : 0;

    w.bold(true) << "Knicken in" << tabs(4) << "y - Richtung" << TAB << "z - Richtung" << LF;
    w.bold(false);
    auto row = [&](int yTabs, const QString& yCell, int zTabs, const QString& zCell) {
        w << tabs(yTabs) << (showY ? yCell : none) << tabs(zTabs) << (showZ ? zCell : none);
    };
    w << "Knicklänge";
    row(4, num(d.BucklingLengthZ, "0.000") + " m", 2 + zShift, num(d.BucklingLengthY, "0.000") + " m");
    w << LF << "Trägheitsradius iz / iy";
    row(2, num(sv.RadiusOfGyrationZ, "0.00") + " cm", 2 + zShift, num(sv.RadiusOfGyrationY, "0.00") + " cm");
    w << LF << "Schlankheit ";
    w.greek("l");
    // λz stands at 3600 twips (10 pt Courier, 120 twips a character); the
    // tabs behind it reach "z - Richtung" at 5760 whatever its digits.
    const QString slendernessZ = num(d.SlendernessZ, "0.00");
    const int slendernessEnd = 3600 + 120 * int((showY ? slendernessZ : none).size());
    row(3, slendernessZ, std::max(1, 5760 / 720 - slendernessEnd / 720), num(d.SlendernessY, "0.00"));
    w << LF << "Bezugsschlankheit ";
    w.greek("l") << "a";
    row(2, num(d.ReferenceSlenderness, "0.00"), 3, num(d.ReferenceSlenderness, "0.00"));
    w << LF << "bez. Schlankheitsgrad ";
    w.greek("l") << "'K";
    row(1, num(d.RelativeSlendernessZ, "0.00"), 3, num(d.RelativeSlendernessY, "0.00"));
    w << LF << "Faktor ";
    w.greek("k");
    row(4, num(d.ReductionFactorZ, "0.000"), 3, num(d.ReductionFactorY, "0.000"));
    // A lost ratio leaves the governing forces, β, Δn, k and η unknown: the
    // note stands for them.
    if (d.BucklingUnverifiable) {
        w << LF << QString::fromUtf8(kBucklingNotVerifiable);
        return;
    }
    if (mdZ || mdY) {
        w << LF << "Momentenbeiwert ";
        w.greek("b") << "m";
        row(3, mdZ ? num(d.BucklingBetaZ, "0.00") : none, 3, mdY ? num(d.BucklingBetaY, "0.00") : none);
    }
    if (mdZ != mdY) {
        w << LF << "Beiwert ";
        w.greek("D") << "n";
        row(4, mdZ ? num(d.BucklingDeltaZ, "0.000") : none, 3, mdY ? num(d.BucklingDeltaY, "0.000") : none);
    }
    if (mdZ && mdY) {
        w << LF << "Beiwert k";
        if (both)
            row(4, num(d.ShownFactorKZ, "0.00"), 3, num(d.ShownFactorKY, "0.00"));
        else
            row(4, mdZ ? num(d.ShownFactorKZ, "0.00") : none, 3, mdY ? num(d.ShownFactorKY, "0.00") : none);
    }
    w << LF << "Normalkraft Nd";
    row(3, num(d.BucklingNormalForceZ, "0.00") + " kN", 2 + zShift, num(d.BucklingNormalForceY, "0.00") + " kN");
    w << LF << "Bemessungsmoment Md";
    row(2, num(d.BucklingMomentZ, "0.00") + " kNm", 2 + zShift, num(d.BucklingMomentY, "0.00") + " kNm");
    w << LF << QString(both ? 79 : 71, QLatin1Char('-')) << LF << "Ausnutzung ";
    w.greek("h") << "K";
    if (both && mdZ && mdY) {
        const double u = d.MaxBucklingUtilisation;
        w << tabs(2) << common::utilisationText(u)
          << (u > 1 ? " !!! (max. Ausnutzung für beide Richtungen kombiniert) "
                    : " (max. Ausnutzung für beide Richtungen kombiniert) ");
    } else if (both) {
        w << tabs(3) << marked(d.MaxBucklingUtilisationZ) << tabs(3) << marked(d.MaxBucklingUtilisationY);
    } else if (onlyY) {
        w << tabs(3) << marked(d.MaxBucklingUtilisationZ) << tabs(2) << none;
    } else {
        w << tabs(3) << none << tabs(3) << marked(d.MaxBucklingUtilisationY);
    }
}

void designChapters(Writer& w, const Model& m)
{
    const ColumnDesign& d = m.design;
    const SectionValues& sv = m.section;
    w.underline(false).size(10).bold(true) << LF << "Bemessung: " << LF << "----------- " << LF << LF;
    w.size(12) << "Profil: " << m.ProfileName;
    w.size(10) << LF;
    w.bold(false) << LF;
    const int f = m.ProfileFamily;
    QString kind;
    if ((f >= 1 && f <= 11) || f == 19)
        kind = QStringLiteral("I - Profil");
    else if (f == 12 || f == 13)
        kind = QStringLiteral("Quadratrohr");
    else if (f == 14 || f == 15)
        kind = QStringLiteral("Rechteckrohr");
    else if (f == 16 || f == 17)
        kind = QStringLiteral("Rohr");
    else if (f == 18) {
        static const char* own[5] = {"", "I - Profil", "Quadratrohr", "Rechteckrohr", "Rohr"};
        const int k = sv.ProfileKind;
        kind = k >= 1 && k <= 4 ? QString::fromUtf8(own[k]) : k > 4 ? QStringLiteral("frei definiertes Profil") : QString();
    }
    w << "Profilart = " << kind << LF;
    if (m.MaterialKind == 1 || m.MaterialKind == 2) {
        w << "Material = " << (m.MaterialKind == 1 ? "S235" : "S355") << LF;
        w << "E-Modul = " << "21000,00 kN/cm²" << LF;
        w << "fyk = " << (m.MaterialKind == 1 ? "240,00 N/mm²" : "360,00 N/mm²") << LF;
    } else {
        w << "Material = " << m.FreeMaterialName << LF;
        w << "E-Modul = " << num(m.ElasticModulus, "0.00") << " kN/cm²" << LF;
        w << "fyk = " << num(m.YieldStrength, "0.00") << " N/mm²" << LF;
    }
    w.size(12);
    w.greek("g");
    w.size(10) << "M = " << num(m.PartialFactorSteel, "0.00") << " [-]" << LF;
    w << "A = " << num(sv.SectionArea, "0.00") << " cm²" << LF;
    w << "Iy = " << num(sv.SectionIy, "0.00") << " cm^4" << LF;
    w << "Iz = " << num(sv.SectionIz, "0.00") << " cm^4" << LF;
    w << "Wyo = " << num(sv.SectionWyo, "0.00") << " cm³" << LF;
    w << "Wyu = " << num(sv.SectionWyu, "0.00") << " cm³" << LF;
    w << "Wzo = " << num(sv.SectionWzo, "0.00") << " cm³" << LF;
    w << "Wzu = " << num(sv.SectionWzu, "0.00") << " cm³" << LF;
    w << "A-Vz = " << num(sv.ShearAreaVz, "0.00") << " cm²" << LF;
    w << "A-Vy = " << num(sv.ShearAreaVy, "0.00") << " cm²";
    if ((f >= 1 && f <= 18)) {
        w << LF << "N,pl,Rd = " << num(sv.PlasticNormalForce, "0.00") << " kN";
        w << LF << "M,pl,y,Rd = " << num(sv.PlasticMomentY, "0.00") << " kNcm";
        w << LF << "M,pl,z,Rd = " << num(sv.PlasticMomentZ, "0.00") << " kNcm";
        w << LF << "V,pl,z,Rd = " << num(sv.PlasticShearZ, "0.00") << " kN";
        w << LF << "V,pl,y,Rd = " << num(sv.PlasticShearY, "0.00") << " kN";
        if (f <= 11 || f == 18) {
            w << LF << "Iw = " << num(sv.WarpingConstant, "0.00") << " cm^6";
            w << LF << "It = " << num(sv.TorsionConstant, "0.00") << " cm^4";
            w << LF << "izg = " << num(sv.GyrationRadiusIzg, "0.00") << " cm";
        }
        w << LF << "KSL _|_ y-y = " << sv.BucklingCurveY;
        w << LF << "KSL _|_ z-z = " << sv.BucklingCurveZ;
    }

    w << LF << LF;
    w.size(10).bold(true) << LF << "Spannungsnachweis elastisch - plastisch (DIN 18800):" << LF;
    // A ratio that could not be formed leaves the governing combination, its
    // forces and the utilisation unknown: the note stands for the table.
    const char* stressRefused = checkRefusal(d, 0);
    const bool stressLost = d.StressUnverifiable || d.NoValidProfile || stressRefused;
    if (!stressLost)
        governing(w, m, d.StressCombination);
    w << LF << LF;
    w.bold(false);
    if (m.AccidentalSnow)
        w << "--> Schneelasten werden zusätzlich 2,3-fach in außergewöhnlicher LFK angesetzt" << LF << LF;
    if (stressLost) {
        w << (d.NoValidProfile ? QString::fromUtf8(kNoValidProfile)
              : stressRefused  ? QString::fromStdString(refusedCheckText(0, stressRefused))
                               : QString::fromUtf8(kStressNotVerifiable));
    } else {
        w << "|max.Nd| kN" << tabs(2) << "|max.Myd| kNm" << TAB << "|max.Mzd| kNm" << TAB << "|max.Vyd| kN" << TAB
          << "|max.Vzd| kN";
        w << TAB;
        w.greek("h") << ",pl [-]" << LF << QString(98, QLatin1Char('-')) << LF;
        w << num(std::abs(d.StressNormalForce), "0.00");
        for (double v : {d.StressMomentY, d.StressMomentZ, d.StressShearY, d.StressShearZ})
            w << tabs(3) << num(std::abs(v), "0.00");
        w << tabs(3) << marked(d.MaxStressUtilisation);
    }

    w << LF << LF;
    w.size(10).bold(true) << LF;
    if (const char* refused = checkRefusal(d, 1)) {
        w << "Nachweis Biegeknicken (DIN 18800):" << LF << LF;
        w.bold(false) << QString::fromStdString(refusedCheckText(1, refused));
    } else if (!d.BucklingCheckRequired) {
        w << "Nachweis Biegeknicken: (DIN 18800):" << LF << LF;
        w.bold(false) << "Der Nachweis für Biegeknicken ist nicht erforderlich (nur Zugkraft / Biegung)!";
    } else if (d.NoValidProfile) {
        // Without a profile neither the slenderness nor κ can be formed.
        w << "Nachweis Biegeknicken (DIN 18800):" << LF << LF;
        w.bold(false) << QString::fromUtf8(kNoValidProfile);
    } else {
        w << "Nachweis Biegeknicken (DIN 18800):" << LF;
        if (!d.BucklingUnverifiable)
            governing(w, m, d.BucklingCombination);
        w << LF << LF;
        w.bold(false);
        if (m.IncreaseMplBy10Percent)
            w << "--> M,pl,Rd wird bei Nd/N,pl > 0,2 um 10% erhöht" << LF;
        // The reductions are those of the stress check's governing combination.
        if (d.StressNplReduced && !d.StressUnverifiable)
            w << "N,pl,Rd wurde wegen Vd/V,pl,Rd > 0,33 bzw. Vd/V,pl,Rd > 0,25 abgemindert!" << LF;
        if (d.StressMplReduced && !d.StressUnverifiable)
            w << "M,pl,Rd wurde wegen Vd/V,pl,Rd > 0,33 bzw. Vd/V,pl,Rd > 0,25 abgemindert!" << LF;
        flexuralBucklingTable(w, m);
    }
    w << LF << LF;

    w.size(10).bold(true) << LF << "Nachweis Biegedrillknicken (DIN 18800):" << LF;
    if (const char* refused = checkRefusal(d, 2)) {
        w << LF;
        w.bold(false) << QString::fromStdString(refusedCheckText(2, refused));
    } else if (!d.LtbCheckRequired) {
        w << LF;
        w.bold(false) << "Der Nachweis für Biegedrillknicken ist nicht erforderlich!";
    } else if (d.NoValidProfile) {
        w << LF;
        w.bold(false) << QString::fromUtf8(kNoValidProfile);
    } else {
        governing(w, m, d.LtbCombination);
        w << LF << LF;
        w.bold(false);
        const bool bothMoments = d.BucklingMomentZ != 0 && d.BucklingMomentY != 0;
        w << "Kipplänge:" << tabs(2) << num(d.BucklingLengthZ, "0.000") << " m" << LF;
        w << "Faktor ";
        w.greek("k") << "z:" << tabs(2) << num(bothMoments ? double(d.ReductionFactorZ) : d.LtbKappaZ, "0.00") << LF;
        if (ltbNotVerifiable(d)) {
            w << QString::fromStdString(d.Labels[2].text);
        } else {
            w << "MKi,y,d:" << tabs(2) << num(d.LtbCriticalMoment, "0.00") << " kNm" << LF;
            w << "Schlankheit ";
            w.greek("l") << "M:" << TAB << num(d.LtbRelativeSlenderness, "0.00") << LF;
            w << "Faktor ";
            w.greek("k") << "M:" << tabs(2) << num(d.LtbReductionFactor, "0.00") << LF;
            w << "Beiwert ky:" << tabs(2) << num(d.ShownFactorKY, "0.00") << LF;
            if (bothMoments)
                w << "Beiwert kz:" << tabs(2) << num(d.ShownFactorKZ, "0.00") << LF;
            w << QString(37, QLatin1Char('-')) << LF;
            w << "Ausnutzung:" << tabs(2) << marked(d.MaxLtbUtilisation);
        }
    }

    w << LF << LF;
    w.size(10).bold(true) << LF << "Verformungen:" << LF << LF;
    // The run's values, as the printout: 0 in a held direction and for a
    // frame column.
    w.bold(false);
    const QString line = deflectionLine(m);
    if (const QString row = unusableInput(m); !row.isEmpty()) {
        w << deflectionsRefused(row) << LF;
    } else {
        if (!line.isEmpty())
            w << line << LF;
        if (!deflectionsComputed(m))
            w << kDeflectionsNotComputed << LF;
    }
    w << LF;
    const common::PositionRemarks& r = m.remarks;
    for (int i = 1; i <= r.RemarkLineCount; ++i)
        if (r.RemarkLines.inRange(i))
            w << r.RemarkLines(i) << LF;
}

} // namespace

void BuildResultView(platform::RichTextBox& box, const Model& m, const ReportProject& project)
{
    Writer w(box);
    heading(w, m, project);
    if (m.SystemKind == 3) {
        frameLoads(w, m);
    } else {
        nodeLoads(w, m);
        w << LF;
        w.size(10);
        barLoads(w, m);
        impactLoads(w, m);
        supportReactionChapters(w, m);
    }
    designChapters(w, m);
    w << LF << LF << LF << LF << LF << LF;
    box.setSelStart(0);
    box.setSelLength(0);
}

} // namespace steelcolumn
