#include "programs/steelbeam/model/own_profile_file.h"

#include "programs/steelbeam/model/model.h"

#include "common/core/own_profile_file.h"
#include "common/core/text_form.h"
#include "platform/core/number_format.h"

#include <cmath>
#include <limits>

namespace steelbeam {

namespace {

using common::Cell;
using F = common::RecordField;

// One row: 21 values a line each, as the editor writes them (the
// designation quoted, the numbers as digits). A number is taken as the file
// holds it, whatever the editor's box would take: a profile that cannot be
// designed is said so where it is chosen, and the rest of the list stays.
// The designation may be longer than the editor's box and the kind any
// number that rounds half to even into 16 bits, a fraction kept as written:
// a kind the editor has no option for indexes nothing.
void readOwnProfileRow(common::TextRecords& rec, Cell* row)
{
    rec.read({common::ownProfileName(row[0], std::numeric_limits<int>::max(), false)});
    rec.read({F::number(row[1], common::kAnyNumber).plain().refuseIf([&kind = row[1]] {
        const double k = platform::roundHalfEven(kind.num());
        return k >= common::kAnyInt16.min && k <= common::kAnyInt16.max
            ? QString()
            : QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.");
    })});
    for (int box = 0; box < kOwnProfileBoxCount; ++box)
        rec.read({common::ownProfileValue(row[ownProfileColumn(box) - 1], common::kAnyNumber).plain()});
}

} // namespace

// The rows the count announces are read, at most the 500 the list keeps;
// what stands behind them is not. The list is kept by hand: a file that
// ends before its count's rows keeps what it holds, the other cells empty.
bool readOwnProfileSeries(common::ProfileTable& t, int series, const QString& path, QString* problem)
{
    return common::readOwnProfileFile(t, series, path, OwnProfileCapacity, OwnProfileValues, readOwnProfileRow, problem,
                                      true, common::kAnyInt16.max, true);
}

QByteArray ownProfileFileBytes(const common::ProfileTable& t)
{
    common::TextWriter w;
    const int n = t.count(OwnProfileSeries);
    w.record({common::Field::int16(std::int16_t(n))});
    for (int r = 1; r <= n; ++r) {
        w.record({common::Field::text(t.value(OwnProfileSeries, 1, r).str())});
        const double kind = t.number(OwnProfileSeries, 2, r);
        w.record({common::Field::int16(std::int16_t(std::isfinite(kind) ? std::nearbyint(kind) : 0))});
        for (int v = 3; v <= OwnProfileValues; ++v) {
            const double x = t.number(OwnProfileSeries, v, r);
            w.record({common::Field::dbl(std::isfinite(x) ? x : 0.0)});
        }
    }
    return w.bytes();
}

} // namespace steelbeam
