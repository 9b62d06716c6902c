#include "programs/weldseam/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"
#include "platform/core/number_format.h"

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
    p.RemarkLineCount = m.remarks.RemarkLineCount;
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
    m.remarks.RemarkLineCount = p.RemarkLineCount;
    m.DesignMt = p.DesignMt;
    m.WeldVariant = p.WeldVariant;
    m.PlateThickness = p.PlateThickness;
    m.RoundBarDiameter = p.RoundBarDiameter;
    m.ButtSeamType = p.ButtSeamType;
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
    w.record({Field::int16(p.RemarkLineCount)});
    for (int i = 0; i < p.RemarkLineCount; ++i)
        w.record({Field::text(i < p.RemarkLines.size() ? p.RemarkLines[i] : QString())});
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

ReadOutcome readWeldFile(const QString& path, WeldPosition& p, QString* problem, common::FilledValues* filled)
{
    if (problem)
        problem->clear();
    if (filled)
        filled->clear();
    return common::readDataFileWith(path, ReadOutcome::Missing, [&](const QByteArray& bytes) {
        return readWeldBytes(bytes, p, problem, filled);
    });
}

namespace {

// A file may carry any value of a field's kind; the input boxes' limits bind
// only what is typed. Kept out are the values whose check would pass
// without meaning: a partial factor of 0 or below, and for another material
// (whose fy,k and alpha,W the calculation takes from the file) a negative
// fy,k or an alpha,W of 0 or below. S235 and S355 take their own fy,k and
// alpha,W, so their stored values are read as they stand. Seam lengths and
// own-section dimensions are read as they stand too: the detailing rules
// stop a present seam shorter than its minimum and a negative dimension the
// stresses of the chosen shape cannot take. The plate-to-plate seam has no detailing rules, so
// there a negative seam length or plate thickness is refused; a butt seam
// of no area is refused in the calculation, however it came about.
constexpr common::BoxRange kSeamA = common::kAnySingle;
constexpr common::BoxRange kSeamLa = common::kAnySingle;
constexpr common::BoxRange kDimension = common::kAnySingle;

using F = common::RecordField;

// A whole-number field takes a number with a fraction as a whole-number
// conversion does, rounded half to even; its limits judge the rounded value.

// Lines 1 to 23: loads, position, material, section and seams, the count
// of the remark lines.
void readHead(common::TextRecords& rec, WeldPosition& p, std::int16_t& count)
{
    rec.read({F::number(p.DesignMy, common::kAnyNumber), F::number(p.DesignMz, common::kAnyNumber),
              F::number(p.DesignVy, common::kAnyNumber), F::number(p.DesignVz, common::kAnyNumber),
              F::number(p.DesignNd, common::kAnyNumber)});
    rec.read({F::value(p.ProjectName), F::value(p.PositionNumber), F::value(p.ProjectDate)});
    // fy,k: 0 stands for the 240 of S235.
    const auto otherMaterial = [&p] { return p.SteelGrade == 3; };
    rec.read({F::number(p.SteelGrade, {1, 3}).rounded(), F::text(p.MaterialName),
              F::number(p.YieldStrength, common::kAnyNumber).refuseIf([&p, otherMaterial] {
                  return otherMaterial() && p.YieldStrength < 0
                             ? QStringLiteral("Die Streckgrenze fy,k darf nicht negativ sein.")
                             : QString();
              }), F::value(p.MaterialReserved),
              F::number(p.WeldFactorAlpha, common::kAnyNumber).refuseIf([&p, otherMaterial] {
                  return otherMaterial() && !(p.WeldFactorAlpha > 0)
                             ? QStringLiteral("Der Beiwert alpha,W muss größer als 0 sein.")
                             : QString();
              })});
    for (QString& line : p.PreliminaryRemarkLines)
        rec.read({F::text(line)});
    rec.read({F::text(p.PositionText)});
    // The row is kept as it stands; the window shows a row beyond its
    // family's list as the family's first.
    rec.read({F::number(p.SelectedProfile, common::kAnyInt16).rounded(),
              F::number(p.ProfileFamily, {1, kFamilyCount}).rounded(), F::truth(p.ProfileFlagReserved),
              F::number(p.OwnSectionShape, {1, 10}).rounded(), F::text(p.OwnSectionName)});
    rec.read({F::number(p.PartialFactorWeld, common::kAnySingle).refuseIf([&p] {
        return p.PartialFactorWeld > 0 ? QString()
                                       : QStringLiteral("Der Teilsicherheitsbeiwert gamma,M muss größer als 0 sein.");
    })});
    for (auto& seam : p.Seams) {
        rec.read({F::number(seam[0], kSeamA)});
        rec.read({F::number(seam[1], kSeamLa).refuseIf([&p, &seam] {
            return p.ProfileFamily == kPlatePlateFamily && seam[1] < 0
                       ? QStringLiteral("Die Nahtlänge La darf nicht negativ sein.")
                       : QString();
        })});
    }
    for (float& d : p.OwnSectionDims)
        rec.read({F::number(d, kDimension)});
    // The remarks dialog stores as many lines as the text has, up to what
    // the 16-bit count holds; a count below 1 stands for no line.
    rec.read({F::count(count, common::kAnyInt16).rounded()});
}

} // namespace

ReadOutcome readWeldBytes(const QByteArray& bytes, WeldPosition& out, QString* problem, common::FilledValues* filled)
{
    if (problem)
        problem->clear();
    if (filled)
        filled->clear();
    // Into a copy: a damaged file leaves the open position whole.
    WeldPosition p = out;
    common::TextRecords rec(bytes);
    readHead(rec, p, p.RemarkLineCount);
    p.RemarkLines.clear();
    for (int i = 0; i < p.RemarkLineCount && !rec.failed(); ++i) {
        QString t;
        if (rec.read({F::text(t)}))
            p.RemarkLines << t;
    }
    // The last line; values older files hold as 0 (files older than the
    // geometry dialog) take the working values, and the notice names them.
    rec.read({F::number(p.DesignMt, common::kAnySingle),
              // Any variant but 1 has fillet seams on four sides.
              F::number(p.WeldVariant, common::kAnyInt16).rounded().zeroFilled(1, QStringLiteral("Variante")),
              F::number(p.PlateThickness, common::kAnyNumber)
                  .refuseIf([&p] {
                      return p.ProfileFamily == kPlatePlateFamily && p.PlateThickness < 0
                                 ? QStringLiteral("Die Blechdicke t darf nicht negativ sein.")
                                 : QString();
                  })
                  .zeroFilled(10, QStringLiteral("Blechdicke t")),
              // The diameter is shown and printed only: the seams alone carry
              // the round bar's force.
              F::number(p.RoundBarDiameter, common::kAnySingle).zeroFilled(16, QStringLiteral("Durchmesser d")),
              F::number(p.ButtSeamType, {0, 8}).rounded().zeroFilled(1, QStringLiteral("Art der Naht"))});
    // Nothing after the last line's values is read, but every line of a
    // saved file ends with its line end: bytes that end without one were cut.
    if (!rec.checkTheLastLineEnds()) {
        if (problem)
            *problem = rec.problem();
        return ReadOutcome::Damaged;
    }
    out = p;
    if (filled)
        *filled = rec.filledValues();
    return ReadOutcome::Read;
}

} // namespace weldseam
