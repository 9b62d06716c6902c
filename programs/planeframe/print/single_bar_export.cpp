#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/print/chapter_support.h"
#include "programs/planeframe/print/single_bar_printouts.h"
#include "programs/planeframe/print/workbook_export.h"

#include "programs/planeframe/model/result_line.h"

#include "platform/core/number_format.h"

#include <cmath>
#include <type_traits>

namespace planeframe {

namespace {

// The general text form of a stored value: all the digits its precision
// carries, the locale's separator; empty where nothing is stored.
template <class A, class... I>
QString general(const A& array, bool magnitude, I... idx)
{
    if (!array.inRange(idx...))
        return QString();
    const auto& stored = array(idx...);
    // A cell holds a single or a double (the largest deflection keeps the
    // line's double); the other summaries are singles.
    if constexpr (std::is_same_v<std::decay_t<decltype(stored)>, Cell>) {
        if (stored.kind() != Cell::Kind::Single) {
            const double v = stored.num();
            return platform::plainNumber(magnitude ? std::abs(v) : v);
        }
    }
    const float v = float(cellNumber(stored));
    return platform::plainNumber(magnitude ? std::abs(v) : v);
}

} // namespace

void ExportSingleBar(platform::Workbook& wb, const Model& m, int bar, int slot,
                     const std::function<QImage(int kind)>& picture)
{
    if (const std::optional<QString> title = SingleBarTitle(m, bar, slot))
        wb.setText(1, 1, *title);
    static const char* const heads[] = {"x [m]",    "Mli [kNm]", "Mre [kNm]",   "Qli [kN]",      "Qre [kN]",
                                        "Nli [kN]", "Nre [kN]",  "vz lok.[cm]", "Sigma,B[kN/m²]"};
    for (int col = 1; col <= 9; ++col)
        wb.setText(3, col, QString::fromUtf8(heads[col - 1]));

    const bool bedded = m.BarBeddingModulus.inRange(bar) && m.BarBeddingModulus(bar) != 0;
    const LineView lines[] = {m.MomentLeft,  m.MomentRight, m.ShearLeft,      m.ShearRight,
                              m.NormalLeft, m.NormalRight, m.DeflectionLine, m.SoilPressureLine};
    for (int p = 0; p <= ResultPoints; p += 10) {
        const int row = 4 + p / 10;
        // The start row keeps three decimals beside x; the rows after it four.
        const QString fx = QStringLiteral("0.0000");
        const QString fv = p == 0 ? QStringLiteral("0.000") : QStringLiteral("0.0000");
        if (m.BarPointX.inRange(p, bar))
            wb.setNumber(row, 1, double(m.BarPointX(p, bar)), fx);
        for (int col = 2; col <= 9; ++col) {
            if (col == 9 && !bedded) {
                // The column's format is set before the bedding is looked at.
                wb.setText(row, col, QStringLiteral("---"), fv);
                continue;
            }
            // The cell holds the single itself, as the analysis export writes it.
            const LineView& a = lines[col - 2];
            if (a.inRange(slot, p, bar))
                wb.setNumber(row, col, double(float(a(slot, p, bar))), fv);
        }
    }

    const QString sep = QStringLiteral("    :  ");
    const QString shearX =
        m.MaxShearX.inRange(slot, bar) ? platform::plainNumber(MaxAbsShearX(m, slot, bar)) : QString();
    wb.setText(36, 2, QStringLiteral("Maximales Moment bei x = ") + general(m.MaxMomentX, false, slot, bar) + sep
                          + general(m.MaxMoment, false, slot, bar) + QStringLiteral(" kNm"));
    wb.setText(37, 2, QStringLiteral("Minimales Moment bei x = ") + general(m.MinMomentX, false, slot, bar) + sep
                          + general(m.MinMoment, false, slot, bar) + QStringLiteral(" kNm"));
    wb.setText(38, 2, QStringLiteral("Maximale Querkraft (absolut) bei x = ") + shearX + sep
                          + general(m.MaxAbsShear, false, slot, bar) + QStringLiteral(" kN"));
    wb.setText(39, 2, QStringLiteral("Minimale Längskraft :  ") + general(m.MinNormal, false, slot, bar)
                          + QStringLiteral(" kN"));
    wb.setText(40, 2, QStringLiteral("Maximale Längskraft :  ") + general(m.MaxNormal, false, slot, bar)
                          + QStringLiteral(" kN"));
    wb.setText(41, 2, QStringLiteral("abs. maximale Durchbiegung bei x = ") + general(m.MaxDeflectionX, false, slot, bar)
                          + sep + general(m.MaxDeflection, true, slot, bar) + QStringLiteral(" cm"));
    if (bedded && m.MaxSoilPressure.inRange(slot, bar))
        wb.setText(42, 2, QStringLiteral("max.Sigma,B (absolut) :  ")
                              + platform::formatNumber(std::abs(double(m.MaxSoilPressure(slot, bar))), "0.000")
                              + QStringLiteral(" kN/m²"));

    if (!picture)
        return;
    struct Anchor {
        int kind, row, column;
    };
    static constexpr Anchor anchors[] = {{1, 43, 2}, {2, 43, 7}, {3, 65, 2}, {4, 65, 7}};
    for (const Anchor& a : anchors) {
        const QImage image = picture(a.kind);
        if (!image.isNull())
            wb.insertPicture(a.row, a.column, image);
    }
}

} // namespace planeframe
