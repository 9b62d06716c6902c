#include "programs/windbrace/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>

#include <cmath>
#include <limits>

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

constexpr double kAny = std::numeric_limits<double>::max();

} // namespace

QByteArray dataFileBytes(const Model& m)
{
    return writerFor(m).bytes();
}

bool saveDataFile(const QString& path, const Model& m, QString* error)
{
    return writerFor(m).saveTo(path, error);
}

bool readDataBytes(const QByteArray& bytes, Model& m)
{
    common::TextReader r(bytes);
    Model d;
    d.userMaterials = m.userMaterials;
    Inputs& in = d.in;
    LoadParameters& q = d.loads;
    FootPoint& f = d.foot;
    bool ok = true;

    auto number = [&](auto& target, double lo, double hi) {
        double v = 0;
        if (r.readDouble(v) && std::isfinite(v) && v >= lo && v <= hi)
            target = static_cast<std::remove_reference_t<decltype(target)>>(v);
        else
            ok = false;
    };
    auto code = [&](std::int16_t& target, int lo, int hi) {
        std::int16_t v = 0;
        if (r.readInt16(v) && v >= lo && v <= hi)
            target = v;
        else
            ok = false;
    };
    auto text = [&](QString& target) { ok = r.readText(target) && ok; };

    ok = r.readAny(d.ProjectName) && ok;
    text(d.PositionNumber);
    text(d.ProjectDate);
    code(in.MaterialIndex, 1, kTimberGradeCount);
    number(in.Kmod, 0.1, 10);
    common::Cell userIndex;
    ok = r.readAny(userIndex) && ok;
    // Negative lengths of older files are raised to 0 by the geometry check.
    number(in.HouseLength, 1, 100);
    number(in.RidgeHeight, 0.2, 100);
    number(in.HouseWidth, 1, 200);
    number(in.KneeWallHeight, -kAny, 100);
    number(in.LeftRoofWidth, 0.5, 190);
    number(in.LeftDormerHeight, -kAny, 100);
    number(in.LeftDormerDistance, -kAny, 100);
    number(in.RightDormerHeight, -kAny, 100);
    number(in.RightDormerDistance, -kAny, 100);
    code(in.RoofType, 1, 2);
    code(in.StrapProduct, 1, kStrapProductCount);
    code(in.NailProduct, 1, kNailProductCount);
    code(in.BracingPattern, 1, 3);
    code(in.DormerOption, 1, 4);
    number(in.NailsPerRafter, 1, 10);
    code(in.StrapCount, 1, 4);
    ok = r.readBool(in.HalfKneeWall) && ok;
    number(q.VelocityPressure, -kAny, 200);
    number(q.CpePressureGable, -kAny, 20);
    number(q.CpeSuctionGable, -kAny, 20);
    number(q.CpePressureDormer, -kAny, 20);
    number(q.CpeSuctionDormer, -kAny, 20);
    number(q.LateralLoad, -kAny, 200);
    ok = r.readAny(f.FootPointSpareInt) && ok;
    ok = r.readAny(f.FootPointSpareSingle) && ok;
    // The printout names the connectors by these numbers.
    code(f.AngleConnectorType, 1, 3);
    code(f.PurlinAnchorType, 1, 6);
    code(f.BoltSize, 1, 5);
    for (int i = 1; i <= 3; ++i)
        text(d.remarks.PreliminaryRemarkLines(i));
    text(d.PositionText);
    std::int16_t count = 0;
    code(count, 0, kMaxRemarkLines);
    if (!ok)
        return false;
    d.remarks.RemarkLineCount = count;
    if (count > 0) {
        d.remarks.RemarkLines.redim(common::Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            text(d.remarks.RemarkLines(i));
    }
    code(f.FootPointVariant, 1, 2);
    if (!ok)
        return false;

    const double u = userIndex.num();
    in.UserMaterialIndex = (u >= 1 && u <= d.userMaterials.count() && u == std::floor(u)) ? std::int16_t(u) : 1;
    m = std::move(d);
    return true;
}

bool readDataFile(const QString& path, Model& m)
{
    return common::readDataFileWith(path, false, readDataBytes, m);
}

} // namespace windbrace
