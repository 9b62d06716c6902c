#include "programs/weldseam/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace weldseam {

using common::Field;

bool hasWeldFileExtension(const QString& path)
{
    return path.size() >= 3 && path.endsWith(kWeldFileExtension, Qt::CaseSensitive);
}

QString withWeldFileExtension(const QString& path)
{
    return common::withFileExtension(path, kWeldFileExtension);
}

WeldPosition positionOf(const Model& m)
{
    WeldPosition p;
    p.DesignMy = m.DesignMy;
    p.DesignMz = m.DesignMz;
    p.DesignVy = m.DesignVy;
    p.DesignVz = m.DesignVz;
    p.DesignNd = m.DesignNd;
    const common::ProjectData& pd = m.suite.project;
    p.ProjectName = pd.ProjectName;
    p.PositionNumber = pd.PositionNumber;
    p.ProjectDate = pd.ProjectDate;
    p.PositionText = pd.PositionText;
    p.SteelGrade = m.SteelGrade;
    p.MaterialName = m.MaterialName;
    p.YieldStrength = m.YieldStrength;
    p.MaterialReserved = m.MaterialReserved;
    p.WeldFactorAlpha = m.WeldFactorAlpha;
    for (int i = 1; i <= 3; ++i)
        p.PreliminaryRemarkLines[std::size_t(i - 1)]
            = m.remarks.PreliminaryRemarkLines.inRange(i) ? m.remarks.PreliminaryRemarkLines(i) : QString();
    p.SelectedProfile = m.SelectedProfile;
    p.ProfileFamily = m.ProfileFamily;
    p.ProfileFlagReserved = m.ProfileFlagReserved;
    p.OwnSectionShape = m.OwnSectionShape;
    p.OwnSectionName = m.OwnSectionName;
    p.PartialFactorWeld = m.PartialFactorWeld;
    for (int i = 1; i <= kSeamCount; ++i)
        p.Seams[std::size_t(i - 1)] = {m.SeamDims(1, i), m.SeamDims(2, i)};
    for (int i = 1; i <= 5; ++i)
        p.OwnSectionDims[std::size_t(i - 1)] = m.OwnSectionDims(i);
    for (int i = 1; i <= m.remarks.RemarkLineCount; ++i)
        p.RemarkLines << (m.remarks.RemarkLines.inRange(i) ? m.remarks.RemarkLines(i) : QString());
    p.DesignMt = m.DesignMt;
    p.WeldVariant = m.WeldVariant;
    p.PlateThickness = m.PlateThickness;
    p.RoundBarDiameter = m.RoundBarDiameter;
    p.ButtSeamType = m.ButtSeamType;
    return p;
}

void applyPosition(Model& m, const WeldPosition& p)
{
    m.DesignMy = p.DesignMy;
    m.DesignMz = p.DesignMz;
    m.DesignVy = p.DesignVy;
    m.DesignVz = p.DesignVz;
    m.DesignNd = p.DesignNd;
    common::ProjectData& pd = m.suite.project;
    pd.ProjectName = p.ProjectName;
    pd.PositionNumber = p.PositionNumber;
    pd.ProjectDate = p.ProjectDate;
    pd.PositionText = p.PositionText;
    m.SteelGrade = p.SteelGrade;
    m.MaterialName = p.MaterialName;
    m.YieldStrength = p.YieldStrength;
    m.MaterialReserved = p.MaterialReserved;
    m.WeldFactorAlpha = p.WeldFactorAlpha;
    m.remarks.reset();
    for (int i = 1; i <= 3; ++i)
        m.remarks.PreliminaryRemarkLines(i) = p.PreliminaryRemarkLines[std::size_t(i - 1)];
    m.SelectedProfile = p.SelectedProfile;
    m.ProfileFamily = p.ProfileFamily;
    m.ProfileFlagReserved = p.ProfileFlagReserved;
    m.OwnSectionShape = p.OwnSectionShape;
    m.OwnSectionName = p.OwnSectionName;
    m.PartialFactorWeld = p.PartialFactorWeld;
    m.SeamDims.redim(common::Bounds{1, 2}, common::Bounds{1, kSeamCount});
    for (int i = 1; i <= kSeamCount; ++i) {
        m.SeamDims(1, i) = p.Seams[std::size_t(i - 1)][0];
        m.SeamDims(2, i) = p.Seams[std::size_t(i - 1)][1];
    }
    m.OwnSectionDims.redim(common::Bounds{1, 10});
    for (int i = 1; i <= 5; ++i)
        m.OwnSectionDims(i) = p.OwnSectionDims[std::size_t(i - 1)];
    const int n = int(p.RemarkLines.size());
    if (n > m.remarks.RemarkLines.ubound())
        m.remarks.RemarkLines.redimPreserve(common::Bounds{1, n});
    for (int i = 1; i <= n; ++i)
        m.remarks.RemarkLines(i) = p.RemarkLines[i - 1];
    m.remarks.RemarkLineCount = std::int16_t(n);
    m.DesignMt = p.DesignMt;
    m.WeldVariant = p.WeldVariant;
    m.PlateThickness = p.PlateThickness;
    m.RoundBarDiameter = p.RoundBarDiameter;
    m.ButtSeamType = p.ButtSeamType;
}

float fileWeldFactor(std::int16_t steelGrade, float stored)
{
    // S235 and S355 files hold 0 unless another material was chosen before.
    if (stored == 0 && steelGrade == 1)
        return 0.95f;
    if (stored == 0 && steelGrade == 2)
        return 0.8f;
    return stored;
}

bool weldFactorReadable(const WeldPosition& p)
{
    // The limits of the alpha,W box.
    const float a = fileWeldFactor(p.SteelGrade, p.WeldFactorAlpha);
    return a >= 0.1f && a <= 2.0f;
}

namespace {

common::TextWriter writerFor(const WeldPosition& p)
{
    common::TextWriter w;
    w.record({Field::dbl(p.DesignMy), Field::dbl(p.DesignMz), Field::dbl(p.DesignVy), Field::dbl(p.DesignVz),
              Field::dbl(p.DesignNd)});
    w.record({Field::any(p.ProjectName), Field::any(p.PositionNumber), Field::any(p.ProjectDate)});
    w.record({Field::int16(p.SteelGrade), Field::text(p.MaterialName), Field::dbl(p.YieldStrength),
              Field::any(p.MaterialReserved), Field::single(p.WeldFactorAlpha)});
    for (const QString& line : p.PreliminaryRemarkLines)
        w.record({Field::text(line)});
    w.record({Field::text(p.PositionText)});
    w.record({Field::int16(p.SelectedProfile), Field::int16(p.ProfileFamily), Field::boolean(p.ProfileFlagReserved),
              Field::int16(p.OwnSectionShape), Field::text(p.OwnSectionName)});
    w.record({Field::single(p.PartialFactorWeld)});
    for (const auto& seam : p.Seams) {
        w.record({Field::single(seam[0])});
        w.record({Field::single(seam[1])});
    }
    for (float d : p.OwnSectionDims)
        w.record({Field::single(d)});
    w.record({Field::int16(std::int16_t(p.RemarkLines.size()))});
    for (const QString& line : p.RemarkLines)
        w.record({Field::text(line)});
    w.record({Field::single(p.DesignMt), Field::int16(p.WeldVariant), Field::dbl(p.PlateThickness),
              Field::single(p.RoundBarDiameter), Field::int16(p.ButtSeamType)});
    return w;
}

} // namespace

QByteArray weldFileBytes(const WeldPosition& p)
{
    return writerFor(p).bytes();
}

bool saveWeldFile(const QString& path, const WeldPosition& p, QString* error)
{
    return writerFor(p).saveTo(path, error);
}

ReadOutcome readWeldFile(const QString& path, WeldPosition& p)
{
    return common::readDataFileWith(path, ReadOutcome::Missing, readWeldBytes, p);
}

ReadOutcome readWeldBytes(const QByteArray& bytes, WeldPosition& out)
{
    // Into a copy: a damaged file leaves the open position whole.
    WeldPosition p = out;
    // The lines the format can have: more are never split off.
    const QList<QByteArray> lines = common::firstLines(bytes, 25 + kMaxRemarkLines);
    bool ok = true;
    auto line = [&](int number) {
        QByteArray l = number <= lines.size() ? lines[number - 1] : QByteArray();
        if (l.endsWith('\r'))
            l.chop(1);
        if (number > lines.size())
            ok = false;
        // A text whose closing quote is missing runs to the line end.
        if (l.count('"') % 2 == 1)
            l += '"';
        // The line end closes the last field: "a,b," holds an empty third
        // one. A last line without its end was cut, and its reader says so.
        return common::TextReader(number < lines.size() ? l + '\n' : l);
    };
    auto dbl = [&ok](common::TextReader& r, double& v) { ok = r.readDouble(v) && ok; };
    auto single = [&ok](common::TextReader& r, float& v) { ok = r.readSingle(v) && ok; };
    auto whole = [&ok](common::TextReader& r, std::int16_t& v) { ok = r.readInt16(v) && ok; };
    // A text whose closing quote is missing runs to the line end, which is
    // not part of it.
    auto text = [&ok](common::TextReader& r, QString& v) {
        ok = r.readText(v) && ok;
        if (v.endsWith(QLatin1Char('\n')))
            v.chop(1);
    };
    auto any = [&ok](common::TextReader& r, common::Cell& v) {
        ok = r.readAny(v) && ok;
        if (v.isText() && v.textValue().endsWith(QLatin1Char('\n')))
            v = common::Cell(v.textValue().chopped(1));
    };

    common::TextReader r1 = line(1);
    dbl(r1, p.DesignMy);
    dbl(r1, p.DesignMz);
    dbl(r1, p.DesignVy);
    dbl(r1, p.DesignVz);
    dbl(r1, p.DesignNd);
    common::TextReader r2 = line(2);
    any(r2, p.ProjectName);
    any(r2, p.PositionNumber);
    any(r2, p.ProjectDate);
    common::TextReader r3 = line(3);
    whole(r3, p.SteelGrade);
    text(r3, p.MaterialName);
    dbl(r3, p.YieldStrength);
    any(r3, p.MaterialReserved);
    single(r3, p.WeldFactorAlpha);
    for (int i = 0; i < 3; ++i) {
        common::TextReader r = line(4 + i);
        text(r, p.PreliminaryRemarkLines[std::size_t(i)]);
    }
    common::TextReader r7 = line(7);
    text(r7, p.PositionText);
    common::TextReader r8 = line(8);
    whole(r8, p.SelectedProfile);
    whole(r8, p.ProfileFamily);
    if (!r8.readBool(p.ProfileFlagReserved))
        ok = false;
    whole(r8, p.OwnSectionShape);
    text(r8, p.OwnSectionName);
    common::TextReader r9 = line(9);
    single(r9, p.PartialFactorWeld);
    for (int i = 0; i < kSeamCount; ++i) {
        common::TextReader ra = line(10 + 2 * i);
        single(ra, p.Seams[std::size_t(i)][0]);
        common::TextReader rl = line(11 + 2 * i);
        single(rl, p.Seams[std::size_t(i)][1]);
    }
    for (int i = 0; i < 5; ++i) {
        common::TextReader r = line(18 + i);
        single(r, p.OwnSectionDims[std::size_t(i)]);
    }
    common::TextReader r23 = line(23);
    std::int16_t count = 0;
    whole(r23, count);
    if (!ok || count < 0 || count > kMaxRemarkLines)
        return ReadOutcome::Damaged;
    p.RemarkLines.clear();
    for (int i = 0; i < count; ++i) {
        common::TextReader r = line(24 + i);
        QString t;
        text(r, t);
        p.RemarkLines << t;
    }
    common::TextReader rl = line(24 + count);
    single(rl, p.DesignMt);
    whole(rl, p.WeldVariant);
    common::Cell plate;
    if (!rl.readAnyNumber(plate))
        ok = false;
    single(rl, p.RoundBarDiameter);
    whole(rl, p.ButtSeamType);
    if (!ok)
        return ReadOutcome::Damaged;
    p.PlateThickness = plate.num();

    // Values older files may lack.
    if (p.WeldVariant == 0)
        p.WeldVariant = 1;
    if (p.PlateThickness == 0)
        p.PlateThickness = 10;
    if (p.RoundBarDiameter == 0)
        p.RoundBarDiameter = 16;
    if (p.ButtSeamType == 0)
        p.ButtSeamType = 1;
    // Choices the program could not show or use.
    if (p.ProfileFamily < 1 || p.ProfileFamily > kFamilyCount || p.SelectedProfile < 0
        || p.SelectedProfile > common::kProfileRowCapacity || p.OwnSectionShape < 1 || p.OwnSectionShape > 10
        || p.ButtSeamType < 1 || p.ButtSeamType > 8 || !weldFactorReadable(p))
        return ReadOutcome::Damaged;
    out = p;
    return ReadOutcome::Read;
}

} // namespace weldseam
