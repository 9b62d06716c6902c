#include "programs/crackwidth/analysis/position_file.h"

#include "common/core/text_form.h"

#include <QFile>

namespace crackwidth {

using common::Field;

QString withDataFileExtension(const QString& path)
{
    return hasDataFileExtension(path) ? path : path + QStringLiteral(".ck3");
}

bool hasDataFileExtension(const QString& path)
{
    return path.size() >= 3 && path.endsWith(kDataFileExtension, Qt::CaseSensitive);
}

namespace {

common::TextWriter writerFor(const PositionData& p)
{
    const CrackInputs& in = p.inputs;
    common::TextWriter w;
    w.record({Field::dbl(in.SectionHeight)});
    w.record({Field::single(in.SectionWidth)});
    w.record({Field::dbl(in.AxisDistance)});
    w.record({Field::int16(in.ConcreteClassIndex)});
    w.record({Field::int16(in.RestraintKind)});
    w.record({Field::single(in.BarDiameter), Field::single(in.CrackWidthClass)});
    w.record({Field::any(p.ProjectName), Field::text(p.PositionNumber), Field::text(p.ProjectDate)});
    for (const QString& line : p.RemarkLines)
        w.record({Field::text(line)});
    w.record({Field::int16(in.ConcreteAge)});
    w.record({Field::text(p.PositionText)});
    w.record({Field::dbl(in.DesignMoment), Field::dbl(in.DesignNormalForce), Field::boolean(in.EarlyAgeMinFcteff),
              Field::boolean(in.FreeBarDiameter), Field::boolean(in.ThickMemberDbv)});
    return w;
}

bool inRange(double v, double lo, double hi) { return v >= lo && v <= hi; }

// Reads one value and keeps it only when it is in range.
template <class T, class Read>
bool take(T& target, Read read, double lo, double hi)
{
    T v = target;
    if (!read(v) || !inRange(static_cast<double>(v), lo, hi))
        return false;
    target = v;
    return true;
}

} // namespace

QByteArray positionFileBytes(const PositionData& p)
{
    return writerFor(p).bytes();
}

bool savePositionFile(const QString& path, const PositionData& p, QString* error)
{
    return writerFor(p).saveTo(path, error);
}

ReadOutcome readPositionFile(const QString& path, PositionData& p)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        p = PositionData{};
        return ReadOutcome::Missing;
    }
    return readPositionBytes(f.readAll(), p);
}

ReadOutcome readPositionBytes(const QByteArray& bytes, PositionData& p)
{
    PositionData d;
    d.PositionNumber.clear();
    common::TextReader r(bytes);
    CrackInputs& in = d.inputs;
    auto dbl = [&r](double& v) { return r.readDouble(v); };
    auto sgl = [&r](float& v) { return r.readSingle(v); };
    auto i16 = [&r](std::int16_t& v) { return r.readInt16(v); };
    auto boolean = [&r](bool& v) { return r.readBool(v); };
    auto text = [&r](QString& v) { return r.readText(v); };

    // Each step runs only while everything before it was read.
    bool ok = take(in.SectionHeight, dbl, 5, 500)
        && take(in.SectionWidth, sgl, 5, 1000)
        && take(in.AxisDistance, dbl, 1, 15)
        && take(in.ConcreteClassIndex, i16, 1, 9)
        && take(in.RestraintKind, i16, 0, 3)
        && take(in.BarDiameter, sgl, 0, 50)
        && take(in.CrackWidthClass, sgl, 1, 6)
        && r.readAny(d.ProjectName)
        && text(d.PositionNumber)
        && text(d.ProjectDate)
        && text(d.RemarkLines[0])
        && text(d.RemarkLines[1])
        && text(d.RemarkLines[2])
        && take(in.ConcreteAge, i16, 0, 2)
        && text(d.PositionText)
        && take(in.DesignMoment, dbl, -1e300, 5000)
        && take(in.DesignNormalForce, dbl, -5000, 5000)
        && boolean(in.EarlyAgeMinFcteff)
        && boolean(in.FreeBarDiameter)
        && boolean(in.ThickMemberDbv);
    if (ok && (in.CrackWidthClass != static_cast<float>(static_cast<int>(in.CrackWidthClass))))
        ok = false;
    // The axis distance must stay below half the height.
    if (!(in.AxisDistance < in.SectionHeight / 2)) {
        in.SectionHeight = CrackInputs{}.SectionHeight;
        in.AxisDistance = CrackInputs{}.AxisDistance;
        ok = false;
    }
    // 0 stood for the first option.
    if (in.RestraintKind == 0)
        in.RestraintKind = 1;
    if (in.ConcreteAge == 0)
        in.ConcreteAge = 1;
    if (in.BarDiameter == 0)
        in.BarDiameter = 6;
    if (in.BarDiameter < 2) {
        in.BarDiameter = CrackInputs{}.BarDiameter;
        ok = false;
    }
    p = d;
    return ok ? ReadOutcome::Complete : ReadOutcome::Damaged;
}

} // namespace crackwidth
