#include "programs/weldseam/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"
#include "platform/core/number_format.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <limits>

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

ReadOutcome readWeldFile(const QString& path, WeldPosition& p, QString* problem, const common::ProfileTable* profiles,
                         QStringList* filled)
{
    if (problem)
        problem->clear();
    if (filled)
        filled->clear();
    return common::readDataFileWith(path, ReadOutcome::Missing, [&](const QByteArray& bytes) {
        return readWeldBytes(bytes, p, problem, profiles, filled);
    });
}

namespace {

// The limits of the input boxes a value comes from.
constexpr double kForceLimit = 10000;
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kDimensionLimit = 5000;
// The seam buttons write the detailing limits, which may pass the boxes'
// (a at most 100, La 5 to 5000): a up to 0,7 of the largest dimension a box
// takes, La from 0 (a limit below 30 mm) up to that dimension.
constexpr double kSeamALimit = 0.7 * kDimensionLimit;

} // namespace

ReadOutcome readWeldBytes(const QByteArray& bytes, WeldPosition& out, QString* problem,
                          const common::ProfileTable* profiles, QStringList* filled)
{
    if (problem)
        problem->clear();
    if (filled)
        filled->clear();
    // Into a copy: a damaged file leaves the open position whole.
    WeldPosition p = out;
    // The lines the format can have, and one more to tell whether others follow.
    const QList<QByteArray> lines = common::firstLines(bytes, 26 + kMaxRemarkLines);
    // The writer ends every record with a line end: a file that stops
    // without one was cut inside its last line ("12" cut to "1").
    const int cutLine = !bytes.isEmpty() && !bytes.endsWith('\n') ? int(lines.size()) : 0;
    bool ok = true;
    QString why;
    auto refuse = [&](int number, const QString& reason) {
        if (ok)
            why = QStringLiteral("Zeile %1: %2").arg(number).arg(reason);
        ok = false;
    };
    int current = 0;
    auto line = [&](int number) {
        current = number;
        const QByteArray l = number <= lines.size() ? lines[number - 1] : QByteArray();
        if (number > lines.size())
            refuse(number, QStringLiteral("Die Datei endet vor diesem Wert."));
        else if (number == cutLine)
            refuse(number, QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in dieser Zeile."));
        // The line with its own end (CR LF or LF): the line end closes the
        // last field ("a,b," holds an empty third one), a CR or a quote
        // anywhere else breaks the line and refuses it.
        return common::TextReader(l + '\n');
    };
    // After the fields of a line: a failed read, or values left over (the
    // last field read must be the one the line end closes, else a comma
    // too many split a field or merged lines hold more).
    auto done = [&](common::TextReader& r) {
        if (r.failed())
            refuse(current, r.failureReason());
        else if (r.lineEndsRead() != 1)
            refuse(current, QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet."));
    };
    auto dbl = [](common::TextReader& r, double& v, double lo, double hi) { r.readDouble(v, lo, hi); };
    auto single = [](common::TextReader& r, float& v, double lo, double hi) { r.readSingle(v, lo, hi); };
    auto whole = [](common::TextReader& r, std::int16_t& v, int lo, int hi) {
        int i = 0;
        if (r.readInt32(i, lo, hi))
            v = std::int16_t(i);
    };
    auto text = [](common::TextReader& r, QString& v) { r.readText(v); };
    auto any = [](common::TextReader& r, common::Cell& v) { r.readAny(v); };

    common::TextReader r1 = line(1);
    dbl(r1, p.DesignMy, -kForceLimit, kForceLimit);
    dbl(r1, p.DesignMz, -kForceLimit, kForceLimit);
    dbl(r1, p.DesignVy, -kLargest, kForceLimit);
    dbl(r1, p.DesignVz, -kLargest, kForceLimit);
    dbl(r1, p.DesignNd, -kForceLimit, kForceLimit);
    done(r1);
    common::TextReader r2 = line(2);
    any(r2, p.ProjectName);
    any(r2, p.PositionNumber);
    any(r2, p.ProjectDate);
    done(r2);
    common::TextReader r3 = line(3);
    whole(r3, p.SteelGrade, 1, 3);
    text(r3, p.MaterialName);
    // fy,k: the box's 0,1 to 10000; 0 stands for the 240 of S235.
    dbl(r3, p.YieldStrength, 0, 10000);
    any(r3, p.MaterialReserved);
    r3.readSingle(p.WeldFactorAlpha);
    if (!r3.failed() && !weldFactorReadable(p))
        r3.refuseLastField(QStringLiteral("Der Beiwert alpha,W liegt außerhalb von 0,1 bis 2."));
    done(r3);
    for (int i = 0; i < 3; ++i) {
        common::TextReader r = line(4 + i);
        text(r, p.PreliminaryRemarkLines[std::size_t(i)]);
        done(r);
    }
    common::TextReader r7 = line(7);
    text(r7, p.PositionText);
    done(r7);
    common::TextReader r8 = line(8);
    // A row 0 (older files) stands for the first.
    whole(r8, p.SelectedProfile, 0, common::kProfileRowCapacity);
    whole(r8, p.ProfileFamily, 1, kFamilyCount);
    if (!r8.failed() && profiles) {
        // A family without rows (own section, plates) shows no list.
        const int rows = profiles->count(p.ProfileFamily);
        if (rows > 0 && p.SelectedProfile > rows)
            r8.refuseLastField(QStringLiteral("Das Profil Nr. %1 steht nicht in dieser Profilreihe (sie hält %2 Profile).")
                              .arg(p.SelectedProfile)
                              .arg(rows));
    }
    r8.readBool(p.ProfileFlagReserved);
    whole(r8, p.OwnSectionShape, 1, 10);
    text(r8, p.OwnSectionName);
    done(r8);
    common::TextReader r9 = line(9);
    single(r9, p.PartialFactorWeld, 0.1, 10);
    done(r9);
    for (int i = 0; i < kSeamCount; ++i) {
        // The box takes any a up to 100 (no lower limit), the buttons write
        // larger ones; La is never written below 0.
        common::TextReader ra = line(10 + 2 * i);
        single(ra, p.Seams[std::size_t(i)][0], -kLargest, kSeamALimit);
        done(ra);
        common::TextReader rl = line(11 + 2 * i);
        single(rl, p.Seams[std::size_t(i)][1], 0, kDimensionLimit);
        done(rl);
    }
    for (int i = 0; i < 5; ++i) {
        common::TextReader r = line(18 + i);
        single(r, p.OwnSectionDims[std::size_t(i)], 0, kDimensionLimit);
        done(r);
    }
    common::TextReader r23 = line(23);
    std::int16_t count = 0;
    whole(r23, count, 0, kMaxRemarkLines);
    done(r23);
    if (!ok) {
        if (problem)
            *problem = why;
        return ReadOutcome::Damaged;
    }
    p.RemarkLines.clear();
    for (int i = 0; i < count; ++i) {
        common::TextReader r = line(24 + i);
        QString t;
        text(r, t);
        done(r);
        p.RemarkLines << t;
    }
    common::TextReader rl = line(24 + count);
    single(rl, p.DesignMt, -kLargest, kForceLimit);
    // 0 in files older than the geometry dialog.
    whole(rl, p.WeldVariant, 0, 2);
    common::Cell plate;
    if (rl.readAnyNumber(plate) && !(plate.num() >= 0 && plate.num() <= kDimensionLimit))
        rl.refuseLastField(QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs von 0 bis 5000."));
    single(rl, p.RoundBarDiameter, 0, kDimensionLimit);
    whole(rl, p.ButtSeamType, 0, 8);
    done(rl);
    // Nothing but blank lines may follow the last line.
    for (int i = 25 + count; ok && i <= int(lines.size()); ++i)
        if (!lines[i - 1].trimmed().isEmpty())
            refuse(i, QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
    if (!ok) {
        if (problem)
            *problem = why;
        return ReadOutcome::Damaged;
    }
    p.PlateThickness = plate.num();

    // Values older files hold as 0 take the working values; the notice
    // names them.
    QStringList named;
    const int last = 24 + count;
    common::zeroTo(p.WeldVariant, std::int16_t(1), &named, QStringLiteral("Zeile %1: Variante").arg(last));
    common::zeroTo(p.PlateThickness, 10.0, &named, QStringLiteral("Zeile %1: Blechdicke t").arg(last));
    common::zeroTo(p.RoundBarDiameter, 16.0f, &named, QStringLiteral("Zeile %1: Durchmesser d").arg(last));
    common::zeroTo(p.ButtSeamType, std::int16_t(1), &named, QStringLiteral("Zeile %1: Art der Naht").arg(last));
    out = p;
    if (filled)
        *filled = named;
    return ReadOutcome::Read;
}

} // namespace weldseam
