#include "programs/windbrace/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>

#include <algorithm>
#include <cmath>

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
        Field::int16(f.PurlinAnchorType), Field::int16(f.BoltSize)});
    const common::PositionRemarks& r = m.remarks;
    for (int i = 1; i <= 3; ++i)
        w.record({Field::text(r.PreliminaryRemarkLines.inRange(i) ? r.PreliminaryRemarkLines(i) : QString())});
    w.record({Field::text(m.PositionText)});
    const int count = r.RemarkLineCount > 0 ? r.RemarkLineCount : 0;
    w.record({Field::int16(std::int16_t(count))});
    for (int i = 1; i <= count; ++i)
        w.record({Field::text(r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString())});
    w.record({Field::int16(f.FootPointVariant)});
    return w;
}

// The largest single.
constexpr double kSingleMax = 3.4028234663852886e38;

} // namespace

QByteArray dataFileBytes(const Model& m)
{
    return writerFor(m).bytes();
}

bool saveDataFile(const QString& path, const Model& m, QString* error)
{
    return writerFor(m).saveTo(path, error);
}

bool readDataBytes(const QByteArray& bytes, Model& m, QString* problem, QStringList* filled)
{
    if (problem)
        problem->clear();
    if (filled)
        filled->clear();
    common::TextReader r(bytes);
    Model d;
    d.userMaterials = m.userMaterials;
    Inputs& in = d.in;
    LoadParameters& q = d.loads;
    FootPoint& f = d.foot;

    // Each read keeps its target when the field is missing, no value of its
    // kind or outside its box; the first such field refuses the file.
    auto number = [&](auto& target, double lo, double hi) {
        double v = 0;
        if (r.readDouble(v, lo, hi))
            target = static_cast<std::remove_reference_t<decltype(target)>>(v);
    };
    // Older versions took negative lengths, coefficients and loads (the
    // geometry check raises them to 0): down to the negative of the box's
    // upper limit.
    auto older = [&](auto& target, double hi) { number(target, -hi, hi); };
    auto code = [&](std::int16_t& target, int lo, int hi) { r.readInt16(target, lo, hi); };
    auto text = [&](QString& target) { r.readText(target); };

    r.readAny(d.ProjectName);
    text(d.PositionNumber);
    text(d.ProjectDate);
    code(in.MaterialIndex, 1, kTimberGradeCount);
    number(in.Kmod, 0.1, 10);
    // Older files leave the user material empty or 0: the first. Only the
    // position that uses it needs it in this machine's table.
    common::Cell userIndex;
    if (r.readAnyNumber(userIndex, 0, 32767)) {
        const double u = userIndex.num();
        const int rows = std::max(1, d.userMaterials.count());
        if (u != std::floor(u))
            r.refuseLastField(QStringLiteral("Die Nummer des eigenen Baustoffs ist keine ganze Zahl."));
        else if (in.MaterialIndex == kOtherMaterial && u > rows)
            r.refuseLastField(QStringLiteral("Der eigene Baustoff Nr. %1 steht nicht in der Tabelle der eigenen "
                                             "Baustoffe (sie hält %2).")
                                  .arg(int(u))
                                  .arg(d.userMaterials.count()));
    }
    number(in.HouseLength, 1, 100);
    number(in.RidgeHeight, 0.2, 100);
    number(in.HouseWidth, 1, 200);
    older(in.KneeWallHeight, 100);
    number(in.LeftRoofWidth, 0.5, 190);
    older(in.LeftDormerHeight, 100);
    older(in.LeftDormerDistance, 100);
    older(in.RightDormerHeight, 100);
    older(in.RightDormerDistance, 100);
    code(in.RoofType, 1, 2);
    code(in.StrapProduct, 1, kStrapProductCount);
    code(in.NailProduct, 1, kNailProductCount);
    code(in.BracingPattern, 1, 3);
    code(in.DormerOption, 1, 4);
    number(in.NailsPerRafter, 1, 10);
    code(in.StrapCount, 1, 4);
    r.readBool(in.HalfKneeWall);
    older(q.VelocityPressure, 200);
    older(q.CpePressureGable, 20);
    older(q.CpeSuctionGable, 20);
    older(q.CpePressureDormer, 20);
    older(q.CpeSuctionDormer, 20);
    older(q.LateralLoad, 200);
    // Carried only: a 16-bit whole number and a single as the file holds them.
    if (r.readAnyNumber(f.FootPointSpareInt, -32768, 32767)
        && f.FootPointSpareInt.num() != std::floor(f.FootPointSpareInt.num()))
        r.refuseLastField(QStringLiteral("keine ganze Zahl"));
    r.readAnyNumber(f.FootPointSpareSingle, -kSingleMax, kSingleMax);
    // The printout names the connectors by these numbers.
    code(f.AngleConnectorType, 1, 3);
    code(f.PurlinAnchorType, 1, 6);
    code(f.BoltSize, 1, 5);
    for (int i = 1; i <= 3; ++i)
        text(d.remarks.PreliminaryRemarkLines(i));
    text(d.PositionText);
    // The count steers the reading: the lines only after a count in range.
    std::int16_t count = 0;
    code(count, 0, kMaxRemarkLines);
    if (!r.failed()) {
        d.remarks.RemarkLineCount = count;
        if (count > 0) {
            d.remarks.RemarkLines.redim(common::Bounds{1, count});
            for (int i = 1; i <= count; ++i)
                text(d.remarks.RemarkLines(i));
        }
    }
    code(f.FootPointVariant, 1, 2);
    // Lines after the last record (blank ones are an editor's) refuse the file.
    r.refuseLinesAfterTheLast();
    if (r.failed()) {
        if (problem)
            *problem = r.failureText();
        return false;
    }
    // Values shifted by a comma too many or a line end lost.
    if (common::refuseOtherShape(bytes, writerFor(d).bytes(), problem))
        return false;

    // A number the position cannot keep (0 or empty in older files, or
    // beyond this machine's table where the position does not use it)
    // takes the first, and the notice names it.
    const double u = userIndex.num();
    in.UserMaterialIndex = (u >= 1 && u <= d.userMaterials.count()) ? std::int16_t(u) : 1;
    if (filled && in.UserMaterialIndex != u)
        *filled << QStringLiteral("eigener Baustoff Nr. = 1");
    m = std::move(d);
    return true;
}

bool readDataFile(const QString& path, Model& m, QString* problem, QStringList* filled)
{
    if (problem)
        problem->clear();
    if (filled)
        filled->clear();
    return common::readDataFileWith(path, false,
                                    [&](const QByteArray& bytes) { return readDataBytes(bytes, m, problem, filled); });
}

} // namespace windbrace
