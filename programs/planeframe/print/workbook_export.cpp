#include "programs/planeframe/print/workbook_export.h"

#include "programs/planeframe/model/result_sets.h"

#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace planeframe {

using platform::Workbook;

namespace {

const QString F0 = QStringLiteral("0");
const QString F3 = QStringLiteral("0.000");
const QString F4 = QStringLiteral("0.0000");

bool held(const Model& m, int d, int node) { return m.NodeFreedom.inRange(d, node) && m.NodeFreedom(d, node).num() == 0; }

bool supportNode(const Model& m, int node) { return held(m, 1, node) || held(m, 2, node) || held(m, 3, node); }

// A value as the model holds it: a number, a text, or nothing.
void stored(Workbook& wb, int row, int col, const Cell& c)
{
    if (c.isText())
        wb.setText(row, col, c.textValue());
    else if (!c.isEmpty())
        wb.setNumber(row, col, c.num());
}

// A value of the model in single precision, where the array reaches.
template <class T, std::size_t N, class... I>
void single(Workbook& wb, int row, int col, const QString& format, const Array<T, N>& a, I... idx)
{
    if (!a.inRange(idx...))
        return;
    double v;
    if constexpr (std::is_same_v<T, Cell>)
        v = a(idx...).num();
    else
        v = double(a(idx...));
    // The cell holds the single itself: 1.1 arrives as 1.10000002384186.
    wb.setNumber(row, col, double(float(v)), format);
}

void headings(Workbook& wb, int row, int firstColumn, std::initializer_list<const char*> texts)
{
    int c = firstColumn;
    for (const char* t : texts)
        wb.setText(row, c++, QString::fromUtf8(t));
}

QString setName(const Model& m, int k) { return m.ResultSetNames.inRange(k) ? m.ResultSetNames(k) : QString(); }

void systemSheets(Workbook& wb, const Model& m)
{
    const int nodes = m.nodeCount();
    wb.setText(1, 1, QStringLiteral("Knotenkoordinaten [m]"));
    headings(wb, 2, 1, {"Nr.", "x-Koordinate", "z-Koordinate"});
    for (int i = 1; i <= nodes; ++i) {
        wb.setNumber(2 + i, 1, i);
        single(wb, 2 + i, 2, F4, m.NodeX, i);
        single(wb, 2 + i, 3, F4, m.NodeZ, i);
    }
    wb.setText(1, 5, QStringLiteral("Auflagerknoten"));
    headings(wb, 2, 5, {"Nr.", "x-Richtung", "z-Richtung", "Einspannung"});
    int k = 0;
    for (int i = 1; i <= nodes; ++i) {
        if (!supportNode(m, i))
            continue;
        ++k;
        wb.setNumber(2 + k, 5, i);
        for (int d = 1; d <= 3; ++d)
            wb.setText(2 + k, 5 + d, held(m, d, i) ? QStringLiteral("fest") : QStringLiteral("frei"));
        for (int d = 1; d <= 3; ++d)
            if (m.NodeSpring.inRange(d, i) && m.NodeSpring(d, i) != 0)
                wb.setNumber(2 + k, 5 + d, double(m.NodeSpring(d, i)));
    }

    wb.addSheet();
    wb.setText(1, 1, QStringLiteral("Querschnittswerte"));
    headings(wb, 2, 1, {"Nr.", "Bezeichnung", "E-Modul[kN/cm²]", "Fläche [cm²]", "I [cm^4]", "Wo [cm³]", "Wu [cm³]", "Aq [cm²]",
                        "AlphaT [1/K]"});
    for (int i = 1; i <= m.CrossSectionCount; ++i) {
        wb.setNumber(2 + i, 1, i);
        if (m.CrossSectionTable.inRange(i, CsName))
            stored(wb, 2 + i, 2, m.CrossSectionTable(i, CsName));
        int col = 3;
        for (int row : {CsE, CsArea, CsInertia, CsWo, CsWu, CsShearArea})
            single(wb, 2 + i, col++, F3, m.CrossSectionTable, i, row);
        single(wb, 2 + i, 9, QStringLiteral("0.000000000"), m.CrossSectionTable, i, CsAlphaT);
    }

    wb.addSheet();
    wb.setText(1, 1, QStringLiteral("Stabwerte"));
    headings(wb, 2, 1, {"Nr.", "Knoten a", "Knoten e", "Quer.Nr. a", "Quer.Nr. e", "l [m]", "ß [°]", "ax", "az", "am", "ex", "ez",
                        "em", "Gamma [kN/m³]"});
    const int bars = m.barCount();
    for (int i = 1; i <= bars; ++i) {
        const int r = 2 + i;
        wb.setNumber(r, 1, i);
        auto column = [&](int col, int barColumn) {
            if (m.BarTable.inRange(barColumn, i))
                stored(wb, r, col, m.BarTable(barColumn, i));
        };
        column(2, BarStartNode);
        column(3, BarEndNode);
        column(4, BarStartSection);
        column(5, BarEndSection);
        single(wb, r, 6, F4, m.BarLength, i);
        single(wb, r, 7, F4, m.BarAngle, i);
        for (int c = 0; c < 6; ++c)
            column(8 + c, BarHingeStartN + c);
        single(wb, r, 14, QString(), m.BarSelfWeight, i);
    }
}

QString categoryText(Int16 category)
{
    switch (category) {
    case 1: return QStringLiteral(" (ständige Lasten)");
    case 2: return QStringLiteral(" (Schneelasten)");
    case 3: return QStringLiteral(" (Windlasten)");
    case 4: return QStringLiteral(" (veränderliche Nutzlasten)");
    default: return QString();
    }
}

// Counts the drawings placed.
struct Drawn {
    const ExportProgress& progress;
    int total = 0;
    int done = 0;
    void step()
    {
        if (progress)
            progress(++done, total);
    }
};

void loadSheets(Workbook& wb, const Model& m, const ExportPicture& picture, Drawn& drawn)
{
    const QString dashes = QStringLiteral("---");
    for (int lf = 1; lf <= m.LoadCaseCount; ++lf) {
        const QString factor = QStringLiteral("LF - Faktor = ") +
                               platform::formatNumber(m.LoadCaseFactor.inRange(lf) ? double(m.LoadCaseFactor(lf)) : 0.0, "0.00");
        const int nodeLoads = m.NodeLoadCount.inRange(lf) ? m.NodeLoadCount(lf).toInt() : 0;
        if (nodeLoads > 0) {
            wb.addSheet();
            const Int16 category = m.LoadCaseCategory.inRange(lf) ? m.LoadCaseCategory(lf) : Int16(0);
            if (category >= 1 && category <= 4)
                wb.setText(1, 1, QStringLiteral("Knotenlasten für LF %1").arg(lf) + categoryText(category));
            wb.setText(1, 5, factor);
            headings(wb, 2, 1, {"Nr.", "Knoten Nr.", "Fx [kN]", "Fz [kN]", "M [kNm]"});
            for (int i = 1; i <= nodeLoads; ++i) {
                wb.setNumber(2 + i, 1, i);
                if (m.NodeLoadNode.inRange(lf, i))
                    stored(wb, 2 + i, 2, m.NodeLoadNode(lf, i));
                single(wb, 2 + i, 3, F4, m.NodeLoadFx, lf, i);
                single(wb, 2 + i, 4, F4, m.NodeLoadFz, lf, i);
                single(wb, 2 + i, 5, F4, m.NodeLoadM, lf, i);
            }
        }
        const int barLoads = m.BarLoadCount.inRange(lf) ? m.BarLoadCount(lf) : 0;
        if (barLoads > 0) {
            wb.addSheet();
            wb.setText(1, 1, QStringLiteral("Stablasten für LF %1").arg(lf));
            wb.setText(1, 5, factor);
            static const char* const legend[4][2] = {{"Lastart 1 = Trapezlast / Gleichlast", "Richtung 1 = horizontal"},
                                                     {"Lastart 2 = Einzelkraft", "Richtung 2 = vertikal"},
                                                     {"Lastart 3 = Einzelmoment", "Richtung 3 = quer zur Stabachse"},
                                                     {"Lastart 4 = Temperaturschwankung", "Richtung 4 = parallel zu Stabachse"}};
            for (int i = 0; i < 4; ++i) {
                wb.setText(3 + i, 1, QString::fromUtf8(legend[i][0]));
                wb.setText(3 + i, 4, QString::fromUtf8(legend[i][1]));
            }
            headings(wb, 8, 1, {"Nr.", "Stab Nr.", "Lastart", "Richtung", "P am Anfang", "P am Ende", "Abstand x [m]"});
            for (int i = 1; i <= barLoads; ++i) {
                const int r = 8 + i;
                wb.setNumber(r, 1, i);
                if (m.BarLoadBar.inRange(lf, i))
                    stored(wb, r, 2, m.BarLoadBar(lf, i));
                if (m.BarLoadType.inRange(lf, i))
                    stored(wb, r, 3, m.BarLoadType(lf, i));
                if (m.BarLoadDirection.inRange(lf, i))
                    wb.setNumber(r, 4, m.BarLoadDirection(lf, i));
                // The type as stored: one between two codes is none of them.
                const double type = m.BarLoadType.inRange(lf, i) ? m.BarLoadType(lf, i).num() : 0;
                const int t = type == 1 || type == 2 || type == 3 || type == 4 ? int(type) : 0;
                const int d = m.BarLoadDirection.inRange(lf, i) ? m.BarLoadDirection(lf, i) : 0;
                // Columns 5 and 6 carry the format in every row, empty or not.
                wb.setText(r, 5, QString(), F4);
                wb.setText(r, 6, QString(), F4);
                if (t == 1) {
                    if (d == 1) {
                        single(wb, r, 5, F4, m.BarLoadQxStart, lf, i);
                        single(wb, r, 6, F4, m.BarLoadQxEnd, lf, i);
                    } else if (d == 2) {
                        single(wb, r, 5, F4, m.BarLoadQzStart, lf, i);
                        single(wb, r, 6, F4, m.BarLoadQzEnd, lf, i);
                    } else if (d == 3) {
                        single(wb, r, 5, F4, m.BarLoadQnStart, lf, i);
                        single(wb, r, 6, F4, m.BarLoadQnEnd, lf, i);
                    }
                    wb.setText(r, 7, dashes);
                } else if (t == 2 || t == 3) {
                    if (t == 3)
                        single(wb, r, 5, F4, m.BarLoadMoment, lf, i);
                    else if (d == 1)
                        single(wb, r, 5, F4, m.BarLoadPx, lf, i);
                    else if (d == 2)
                        single(wb, r, 5, F4, m.BarLoadPz, lf, i);
                    else if (d == 3 || d == 4)
                        single(wb, r, 5, F4, m.BarLoadPEntered, lf, i);
                    wb.setText(r, 6, dashes, F4);
                    single(wb, r, 7, F4, m.BarLoadX, lf, i);
                } else if (t == 4) {
                    single(wb, r, 5, F4, m.BarLoadPEntered, lf, i);
                    wb.setText(r, 6, dashes, F4);
                    wb.setText(r, 7, dashes);
                }
            }
        }
    }
    for (int lf = 1; lf <= m.LoadCaseCount; ++lf) {
        wb.addSheet();
        wb.setText(1, 1, QStringLiteral("System und Belastung für Lastfall Nr. %1 :").arg(lf));
        if (picture) {
            wb.insertPicture(2, 1, picture(1, lf));
            drawn.step();
        }
    }
}

void resultSheets(Workbook& wb, const Model& m, const ExportPicture& picture, Drawn& drawn)
{
    const ResultSetLayout layout = resultSetLayout(m);
    const QString characteristic = QStringLiteral("  (charakt. Werte)");
    auto heading = [&](const char* head, int k) {
        QString t = QString::fromUtf8(head) + setName(m, k);
        return k <= m.LoadCaseCount ? t + characteristic : t;
    };

    wb.addSheet();
    int r0 = 0;
    for (int k = 1; k <= layout.count; ++k) {
        wb.setText(r0 + 1, 1, heading("Auflagerreaktionen für ", k));
        headings(wb, r0 + 2, 1, {"Knoten", "Fx [kN]", "Fz [kN]", "Moment M [kNm]"});
        int n = 0;
        for (int i = 1; i <= m.nodeCount(); ++i) {
            if (!supportNode(m, i))
                continue;
            ++n;
            const int r = r0 + 2 + n;
            wb.setNumber(r, 1, i);
            for (int c = 2; c <= 4; ++c)
                single(wb, r, c, F3, m.SupportReactions, k, c - 1, i);
        }
        r0 += n + 3;
    }

    wb.addSheet();
    r0 = 0;
    const int bars = m.barCount();
    for (int k = 1; k <= layout.count; ++k) {
        wb.setText(r0 + 1, 1, heading("Stabschnittgrößen für ", k));
        headings(wb, r0 + 2, 1, {"Stab", "Ma [kNm]", "Me [kNm]", "Qa [kN]", "Qe [kN]", "Na [kN]", "Ne [kN]", "max.M [kNm]",
                                 "x,max.M [m]", "|max.f| [cm]"});
        for (int b = 1; b <= bars; ++b) {
            const int r = r0 + 2 + b;
            wb.setNumber(r, 1, b);
            for (int v = 1; v <= 7; ++v)
                single(wb, r, 1 + v, F3, m.BarShortFormValues, v, b, k);
            if (m.BarShortFormValues.inRange(7, b, k) && m.BarShortFormValues(7, b, k) == 0)
                wb.setText(r, 9, QStringLiteral("---"), F3);
            else
                single(wb, r, 9, F3, m.BarShortFormValues, 8, b, k);
            if (m.MaxDeflection.inRange(k, b))
                wb.setNumber(r, 10, double(float(std::abs(m.MaxDeflection(k, b).num()))), F4);
        }
        r0 += bars + 3;
    }

    for (int k = 1; k <= layout.count; ++k) {
        wb.addSheet();
        wb.setText(1, 1, QStringLiteral("Grafiken für ") + setName(m, k));
        if (!picture)
            continue;
        for (int routine = 2; routine <= 5; ++routine) {
            wb.insertPicture(2, 1 + 2 * (routine - 2), picture(routine, k));
            drawn.step();
        }
    }
}

} // namespace

void ExportNodeDeformations(Workbook& wb, const Model& m, int slot)
{
    wb.setText(1, 1, QStringLiteral("Knotenverformungen aus ") + setName(m, slot));
    headings(wb, 2, 1, {"Knoten Nr.", "vx [cm]", "vz [cm]", "Phi [rad]"});
    for (int n = 1; n <= m.nodeCount(); ++n) {
        wb.setNumber(n + 2, 1, n);
        // Each value as its four-decimal text gives it, phi too.
        for (int c = 1; c <= 3; ++c)
            if (m.NodeDeformations.inRange(slot, c, n))
                wb.setNumber(n + 2, 1 + c,
                             platform::formatNumber(m.NodeDeformations(slot, c, n), "###0.0000", QChar('.'), QChar())
                                 .toDouble(),
                             F4);
    }
}

void ExportBarExtremes(Workbook& wb, const Model& m, int bar)
{
    const bool combinations = m.CalculationMode == 3;
    if (combinations)
        wb.setText(1, 1, QStringLiteral("min / max Werte der Stabschnittgrößen aus Lastkollektiven für Stab %1").arg(bar));
    else if (m.CalculationMode == 2)
        wb.setText(1, 1, QStringLiteral("min / max Werte der Stabschnittgrößen aus Extremierung für Stab %1").arg(bar));
    headings(wb, 3, 1, {"Stab", "massg. Schnittgröße", "N [kN]", "Q [kN]", "M [kNm]", "Stelle [m]"});
    wb.setText(3, 7, combinations ? QStringLiteral("LFK Nummer") : QString());
    for (int k = 1; k <= ExtremeKinds; ++k) {
        const int r = 3 + k;
        wb.setNumber(r, 1, bar, F0);
        if (m.ExtremeKindNames.inRange(k))
            wb.setText(r, 2, m.ExtremeKindNames(k));
        for (int v = 1; v <= 4; ++v)
            single(wb, r, 2 + v, F3, m.BarExtremeTable, k, v, bar);
        // The column's format comes first, whatever the cell then holds.
        if (!combinations)
            wb.setText(r, 7, QString(), F0);
        else if (m.BarExtremeTable.inRange(k, 5, bar))
            m.BarExtremeTable(k, 5, bar) != 0 ? wb.setNumber(r, 7, platform::singleDecimal(m.BarExtremeTable(k, 5, bar)), F0)
                                              : wb.setText(r, 7, QStringLiteral("--"), F0);
    }
}

void ExportAnalysis(Workbook& wb, const Model& m, const ExportPicture& picture, const ExportProgress& progress)
{
    Drawn drawn{progress};
    if (picture)
        drawn.total = std::max(0, int(m.LoadCaseCount)) + 4 * std::max(0, resultSetLayout(m).count);
    systemSheets(wb, m);
    loadSheets(wb, m, picture, drawn);
    resultSheets(wb, m, picture, drawn);
}

} // namespace planeframe
