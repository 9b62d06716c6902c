#include "programs/windbrace/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "common/core/data_file_read.h"
#include "platform/core/number_format.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace windbrace {

using common::Field;

bool hasDataFileExtension(const QString& path)
{
    return path.size() >= 3 && path.endsWith(QStringLiteral("bcl"), Qt::CaseSensitive);
}

QString withDataFileExtension(const QString& path)
{
    return common::withFileExtension(path, QStringLiteral("bcl"));
}

namespace {

common::TextWriter writerFor(const Model& m)
{
    const Inputs& in = m.in;
    const LoadParameters& q = m.loads;
    const FootPoint& f = m.foot;
    common::TextWriter w;
    w.record({Field::any(m.ProjectName), Field::text(m.PositionNumber), Field::text(m.ProjectDate)});
    w.record({Field::int16(in.MaterialIndex)});
    w.record({Field::single(in.Kmod)});
    w.record({Field::int16(in.UserMaterialIndex)});
    // Not the order of the input boxes.
    w.record({Field::dbl(in.HouseLength), Field::dbl(in.RidgeHeight), Field::dbl(in.HouseWidth),
        Field::dbl(in.KneeWallHeight), Field::dbl(in.LeftRoofWidth), Field::dbl(in.LeftDormerHeight),
        Field::dbl(in.LeftDormerDistance), Field::dbl(in.RightDormerHeight), Field::dbl(in.RightDormerDistance)});
    w.record({Field::int16(in.RoofType), Field::int16(in.StrapProduct), Field::int16(in.NailProduct),
        Field::int16(in.BracingPattern), Field::int16(in.DormerOption)});
    w.record({Field::dbl(in.NailsPerRafter), Field::int16(in.StrapCount)});
    w.record({Field::boolean(in.HalfKneeWall)});
    w.record({Field::dbl(q.VelocityPressure), Field::dbl(q.CpePressureGable), Field::dbl(q.CpeSuctionGable),
        Field::dbl(q.CpePressureDormer), Field::dbl(q.CpeSuctionDormer), Field::single(q.LateralLoad)});
    w.record({Field::any(f.FootPointSpareInt), Field::any(f.FootPointSpareSingle), Field::int16(f.AngleConnectorType),
        Field::dbl(f.PurlinAnchorType), Field::dbl(f.BoltSize)});
    const common::PositionRemarks& r = m.remarks;
    for (int i = 1; i <= 3; ++i)
        w.record({Field::text(r.PreliminaryRemarkLines.inRange(i) ? r.PreliminaryRemarkLines(i) : QString())});
    w.record({Field::text(m.PositionText)});
    w.record({Field::int16(r.RemarkLineCount)});
    for (int i = 1; i <= r.RemarkLineCount; ++i)
        w.record({Field::text(r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString())});
    w.record({Field::int16(f.FootPointVariant)});
    return w;
}

// The largest single.
constexpr double kSingleMax = 3.4028234663852886e38;

using F = common::RecordField;
using common::kAnyInt16;
using common::kAnyNumber;
using common::kAnySingle;

// A file may carry any value of a field's kind: the input boxes' limits bind
// only what is typed, and a value beyond them is shown and computed as it
// stands, a negative height, distance or load too. Refused is a 0 where the
// calculation divides by the value: its pitch, strap angle, utilisation or
// nail count would not follow from the inputs shown, whichever roof the user
// then chooses. A ridge height of 0 divides nothing: a flat roof whose
// dormers are lowered to 0.
template <class T>
F divisor(T& v, const char* result)
{
    F f = F::number(v, std::is_same_v<T, double> ? kAnyNumber : std::is_same_v<T, float> ? kAnySingle : kAnyInt16);
    if constexpr (std::is_same_v<T, std::int16_t>)
        f.rounded(); // the rounded number must not be 0 either
    f.refuseIf([&v, result] {
        return v == 0 ? QStringLiteral("Mit 0 lässt sich %1 nicht berechnen.").arg(QString::fromUtf8(result))
                      : QString();
    });
    return f;
}

// The geometry check narrows a left roof side as wide as the house to the
// house width less 0,5 m: it must not come out as 0 either.
F leftRoofWidth(Inputs& in)
{
    F f = F::number(in.LeftRoofWidth, kAnyNumber);
    f.refuseIf([&in] {
        const double used = in.LeftRoofWidth >= in.HouseWidth ? in.HouseWidth - 0.5 : in.LeftRoofWidth;
        return used == 0 ? QStringLiteral("Die linke Dachseite wird 0 breit: so lässt sich die Dachneigung nicht "
                                          "berechnen.")
                         : QString();
    });
    return f;
}

// A whole-number field: a fraction is taken rounded half to even, as the
// Integer it goes into takes it ("2.5" is 2, "3.5" is 4); the limits judge
// the rounded value, and the save writes it whole.
F whole(std::int16_t& v, common::BoxRange r = kAnyInt16)
{
    return F::number(v, r).rounded();
}

// A list's code as the file holds it: one beyond the list leaves the list
// as it was, and the recalculation takes the shown choice. A 0 would clear
// the list and compute with a product no table holds.
F listCode(std::int16_t& v)
{
    F f = whole(v);
    f.refuseIf([&v] {
        return v == 0 ? QStringLiteral("Die Liste hat keinen Eintrag 0.") : QString();
    });
    return f;
}

// A foot-point choice is a variant: a number stands as read ("2.5" stays
// 2.5). The printout names the product of the row it rounds to, half to
// even, and the dialog's list stands on the entry of the value less one,
// rounded; both must be one of the list's, else the dialog would store 0
// and save a file that is refused when it is opened again (6.5 rounds to
// row 6 while its list entry would be the seventh).
F footPointChoice(double& v, int rows)
{
    return F::number(v, kAnyNumber).refuseIf([&v, rows] {
        const double row = platform::roundHalfEven(v);
        const double entry = platform::roundHalfEven(v - 1) + 1;
        return row >= 1 && row <= rows && entry >= 1 && entry <= rows
                   ? QString()
                   : QStringLiteral("der Wert liegt außerhalb des zulässigen Bereichs von 1 bis %1.").arg(rows);
    });
}

// Lines 1 to 8: the project, the material and the roof.
void readRoof(common::TextRecords& rec, Model& d, common::Cell& userIndex)
{
    Inputs& in = d.in;
    rec.read({F::value(d.ProjectName), F::text(d.PositionNumber), F::text(d.ProjectDate)});
    rec.read({listCode(in.MaterialIndex)});
    rec.read({divisor(in.Kmod, "die Tragfähigkeit der Nägel")});
    // Older files leave the user material empty or 0: the first. A number
    // outside this machine's table is read as it stands: the calculation
    // finds no density for it and the list keeps its choice.
    rec.read({F::number(userIndex, kAnyInt16)});
    rec.read({divisor(in.HouseLength, "die Neigung der Windrispen"), F::number(in.RidgeHeight, kAnyNumber),
              divisor(in.HouseWidth, "die Dachneigung"), F::number(in.KneeWallHeight, kAnyNumber), leftRoofWidth(in),
              F::number(in.LeftDormerHeight, kAnyNumber), F::number(in.LeftDormerDistance, kAnyNumber),
              F::number(in.RightDormerHeight, kAnyNumber), F::number(in.RightDormerDistance, kAnyNumber)});
    // A roof other than 1 is a gable roof; a pattern or dormer code outside
    // its buttons chooses none, so the shown choice stays.
    // Every nail computes with d = 4 mm: a nail 0 only names none, so the
    // nail list shows no entry and the fixing line is left out.
    rec.read({whole(in.RoofType), listCode(in.StrapProduct), whole(in.NailProduct), whole(in.BracingPattern),
              whole(in.DormerOption)});
    // The nails per rafter are printed only.
    rec.read({F::number(in.NailsPerRafter, kAnyNumber), divisor(in.StrapCount, "die Ausnutzung der Bänder")});
    rec.read({F::truth(in.HalfKneeWall)});
}

// Lines 9 and 10: the loads and the foot point.
void readLoadsAndFoot(common::TextRecords& rec, LoadParameters& q, FootPoint& f)
{
    rec.read({F::number(q.VelocityPressure, kAnyNumber), F::number(q.CpePressureGable, kAnyNumber),
              F::number(q.CpeSuctionGable, kAnyNumber), F::number(q.CpePressureDormer, kAnyNumber),
              F::number(q.CpeSuctionDormer, kAnyNumber), F::number(q.LateralLoad, kAnySingle)});
    // Carried only: a variant as the file holds it ("2.5" stays 2.5) and a
    // single. The printout names the connectors by the numbers behind.
    rec.read({F::value(f.FootPointSpareInt), F::number(f.FootPointSpareSingle, {-kSingleMax, kSingleMax}),
              whole(f.AngleConnectorType, {1, 3}), footPointChoice(f.PurlinAnchorType, 6), footPointChoice(f.BoltSize, 5)});
}

// Lines 11 to the last: the remarks and the foot point's variant.
void readRemarks(common::TextRecords& rec, Model& d)
{
    for (int i = 1; i <= 3; ++i)
        rec.read({F::text(d.remarks.PreliminaryRemarkLines(i))});
    rec.read({F::text(d.PositionText)});
    std::int16_t count = 0;
    // The remarks dialog stores as many lines as the text has, up to what
    // the 16-bit count holds; a count below 1 stands for no line.
    if (!rec.read({F::count(count, kAnyInt16).rounded()}))
        return;
    d.remarks.RemarkLineCount = count;
    if (count > 0) {
        d.remarks.RemarkLines.redim(common::Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            rec.read({F::text(d.remarks.RemarkLines(i))});
    }
    // Any variant but 1 is the one with the plank.
    rec.read({whole(d.foot.FootPointVariant)});
}

} // namespace

QByteArray dataFileBytes(const Model& m)
{
    return writerFor(m).bytes();
}

bool saveDataFile(const QString& path, const Model& m, QString* error)
{
    return writerFor(m).saveTo(path, error);
}

bool readDataBytes(const QByteArray& bytes, Model& m, QString* problem)
{
    if (problem)
        problem->clear();
    Model d;
    d.userMaterials = m.userMaterials;
    common::TextRecords rec(bytes);
    common::Cell userIndex;
    readRoof(rec, d, userIndex);
    readLoadsAndFoot(rec, d.loads, d.foot);
    readRemarks(rec, d);
    // Nothing after the foot point's variant is read, but every line of a
    // saved file ends with its line end: bytes that end without one were cut.
    if (!rec.checkTheLastLineEnds()) {
        if (problem)
            *problem = rec.problem();
        return false;
    }

    // The 0 or empty of older files means the first user material; any
    // other number stays as the file holds it, a fraction taken to the
    // nearest row (an even one from a half).
    const auto u = std::int16_t(std::nearbyint(userIndex.num()));
    d.in.UserMaterialIndex = u == 0 ? std::int16_t(1) : u;
    m = std::move(d);
    return true;
}

bool readDataFile(const QString& path, Model& m, QString* problem)
{
    if (problem)
        problem->clear();
    return common::readDataFileWith(path, false,
                                    [&](const QByteArray& bytes) { return readDataBytes(bytes, m, problem); });
}

} // namespace windbrace
