/*
 * Turns the model's result arrays into table rows and label texts: support reactions with their
 * sums, node deformations and bar extremes. Array reads are preceded by an inRange check, so a
 * result that does not exist becomes an empty cell or a null text. The functions keep no state and
 * can be called in any order. NodeOfRowText goes the other way and gets the node back from the
 * first column that SupportReactionRows writes.
 */
#include "programs/planeframe/graphics/result_table_rows.h"

#include "programs/planeframe/model/result_sets.h"

#include "platform/core/number_format.h"

namespace planeframe {

namespace {

// An index outside the array gives a null string that still fills its cell, so the columns after
// it stay in place.
template <class A, class... I>
QString formatted(const A& array, const char* pattern, I... idx)
{
    return array.inRange(idx...) ? platform::formatNumber(double(array(idx...)), pattern) : QString();
}

} // namespace

bool IsSupportNode(const Model& m, int node)
{
    // 0 marks a held direction; a component outside the array counts as free.
    for (int d = 1; d <= NodeComponents; ++d)
        if (m.NodeFreedom.inRange(d, node) && m.NodeFreedom(d, node).num() == 0)
            return true;
    return false;
}

std::vector<QStringList> SupportReactionRows(const Model& m, int slot)
{
    std::vector<QStringList> rows;
    for (int n = 1; n <= m.nodeCount(); ++n) {
        if (!IsSupportNode(m, n))
            continue;
        QString first = platform::formatNumber(n, "0");
        if (m.SupportRotation.inRange(n) && m.SupportRotation(n) != 0)
            first += QStringLiteral(" (gedreht, lokal)");
        QStringList row{first};
        for (int c = 1; c <= 3; ++c)
            row << formatted(m.SupportReactions, "0.000", slot, c, n);
        rows.push_back(row);
    }
    return rows;
}

std::array<QString, 4> SupportSumLines(const Model& m, const Array<float, 3>* sums, int slot)
{
    static const char* const heads[4] = {"Summe Lagerkräfte x-Richtung (global) = ", "Summe Lagerkräfte z-Richtung (global) = ",
                                         "Summe Lasten x-Richtung (global) = ", "Summe Lasten z-Richtung (global) = "};
    // Label i: kind and direction of the sum it shows.
    static const int kind[4] = {2, 2, 1, 1};
    // Read together with kind: label 2, counted from 0, has kind 1 and direction 1, the loads in
    // x.
    static const int dir[4] = {1, 2, 1, 2};
    const ResultSetLayout layout = resultSetLayout(m);
    std::array<QString, 4> out;
    for (int i = 0; i < 4; ++i) {
        const QString head = QString::fromUtf8(heads[i]);
        // Tested before sums, so an envelope slot reads "---" even when sums is null.
        if (slot >= layout.firstEnvelope)
            out[std::size_t(i)] = head + QStringLiteral("---");
        else if (sums && sums->inRange(kind[i], dir[i], slot))
            out[std::size_t(i)] = head + platform::formatNumber(double((*sums)(kind[i], dir[i], slot)), "0.000")
                + QStringLiteral(" kN");
        // A sum that cannot be read stays a null text: the label keeps what it shows.
    }
    return out;
}

// Digits are joined wherever they stand: "1a2" gives 12, so a suffix with a digit of its own would
// change the node. toInt fails on a text without digits or with a number too large for int, and a
// number above 32767 does not fit Int16; both give 0.
Int16 NodeOfRowText(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && n <= 32767 ? Int16(n) : Int16(0);
}

std::vector<QStringList> NodeDeformationRows(const Model& m, int slot)
{
    std::vector<QStringList> rows;
    // A node without results gets its row too, so row index n - 1 belongs to node n.
    for (int n = 1; n <= m.nodeCount(); ++n)
        rows.push_back({platform::formatNumber(n, "0"), formatted(m.NodeDeformations, "0.0000", slot, 1, n),
                        formatted(m.NodeDeformations, "0.0000", slot, 2, n),
                        formatted(m.NodeDeformations, "0.000000", slot, 3, n)});
    return rows;
}

std::vector<QStringList> BarExtremeRows(const Model& m, int bar)
{
    std::vector<QStringList> rows;
    for (int k = 1; k <= ExtremeKinds; ++k) {
        QStringList row{QString::number(bar), m.ExtremeKindNames.inRange(k) ? m.ExtremeKindNames(k) : QString()};
        for (int v = 1; v <= 4; ++v)
            row << formatted(m.BarExtremeTable, "0.000", k, v, bar);
        QString lfk = QStringLiteral("---");
        if (m.CalculationMode == 3 && m.BarExtremeTable.inRange(k, 5, bar) && m.BarExtremeTable(k, 5, bar) != 0)
            lfk = platform::formatNumber(double(m.BarExtremeTable(k, 5, bar)), "0");
        row << lfk;
        rows.push_back(row);
    }
    return rows;
}

QString BarExtremesCaption(const Model& m)
{
    return m.CalculationMode == 3 ? QStringLiteral("  min / max Werte der Stabschnittgrößen aus Lastkollektiven")
                                  : QStringLiteral("  min / max Werte der Stabschnittgrößen aus Extremierung");
}

} // namespace planeframe
