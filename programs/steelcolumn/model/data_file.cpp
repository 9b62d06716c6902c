#include "programs/steelcolumn/model/data_file.h"

#include "families/column/model/column_file.h"
#include "common/core/load_transfer.h"
#include "common/core/text_form.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace steelcolumn {

using common::Field;

QByteArray dataFileBytes(const Model& m)
{
    common::TextWriter w;
    w.record({Field::int16(std::int16_t(m.SystemKind)), Field::int16(std::int16_t(m.HeadRestraint))});
    w.record({Field::single(m.ColumnHeight)});
    w.record({Field::boolean(m.IncludeSelfWeight), Field::dbl(m.BucklingFactorY), Field::dbl(m.BucklingFactorZ),
              Field::boolean(m.ShowLoadValues), Field::single(m.PartialFactorSteel)});
    columns::writePosition(w, m.ProjectName, m.PositionNumber, m.ProjectDate, m.PositionText, m.remarks);
    const int nodes = std::clamp(m.NodeLoadCount, 0, kMaxLoadRows);
    const int bars = std::clamp(m.BarLoadCount, 0, kMaxLoadRows);
    columns::writeLoadRows(w, m.NodeLoads, nodes, kNodeLoadValues, m.BarLoads, bars, kBarLoadValues);
    w.record({Field::int16(std::int16_t(m.MaterialKind))});
    w.record({Field::int16(std::int16_t(m.ProfileIndex)), Field::int16(std::int16_t(m.ProfileFamily)),
              Field::boolean(m.IncreaseMplBy10Percent)});
    w.record({Field::dbl(m.FrameDesignNd), Field::dbl(m.FrameDesignMydHead), Field::dbl(m.FrameDesignMzdHead),
              Field::dbl(m.FrameDesignMydFoot), Field::dbl(m.FrameDesignMzdFoot), Field::dbl(m.FrameDesignVydMax),
              Field::dbl(m.FrameDesignVzdMax), Field::boolean(m.AccidentalSnow)});
    for (int c = 1; c <= kRemarkColumns; ++c)
        for (int r = 1; r <= kRemarkRows; ++r)
            w.record({Field::text(m.LoadRowRemarks(c, r))});
    w.record({Field::boolean(m.HeldAtHeadOnly), Field::dbl(m.ElasticModulus), Field::dbl(m.YieldStrength),
              Field::text(m.FreeMaterialName)});
    columns::writeRemarkLines(w, m.remarks, kMaxRemarkLines);
    w.record({Field::dbl(m.ImpactLoadZ), Field::dbl(m.ImpactLoadY), Field::dbl(m.ImpactHeightZ),
              Field::dbl(m.ImpactHeightY)});
    return w.bytes();
}

namespace {

using columns::RecordReader;


} // namespace

DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, QStringList* defaulted, QString* problem,
                               const common::ProfileTable* profiles)
{
    if (problem)
        problem->clear();
    if (defaulted)
        defaulted->clear();
    // Whatever happens, out gets its own results back when this returns.
    const common::ResultsAside<Model> aside(out);
    Model m = out;
    setNewFileDefaults(m);
    RecordReader rr(bytes);

    int system = 0, restraint = 0;
    bool firstRead = false;
    if (rr.record([&](auto& r) { return r.readInt32(system, 1, 4) && r.readInt32(restraint, 1, 3); })) {
        firstRead = true;
        m.SystemKind = system;
        m.HeadRestraint = restraint;
    }
    float height = 0;
    if (rr.record([&](auto& r) { return r.readSingle(height); }))
        m.ColumnHeight = height;
    bool selfWeight = false, showValues = false;
    double by = 0, bz = 0;
    float gamma = 0;
    if (rr.record([&](auto& r) {
            return r.readBool(selfWeight) && r.readDouble(by) && r.readDouble(bz) && r.readBool(showValues)
                   && r.readSingle(gamma);
        })) {
        m.IncludeSelfWeight = selfWeight;
        m.BucklingFactorY = by;
        m.BucklingFactorZ = bz;
        m.ShowLoadValues = showValues;
        m.PartialFactorSteel = gamma;
    }
    columns::readPosition(rr, m.ProjectName, m.PositionNumber, m.ProjectDate, m.PositionText, m.remarks);
    int nodes = 0, bars = 0;
    bool countsRead = false;
    if (rr.record([&](auto& r) { return r.readInt32(nodes, 0, kMaxLoadRows) && r.readInt32(bars, 0, kMaxLoadRows); }))
        countsRead = true;
    // A load row counts only when all its values were read.
    auto loadRows = [&](common::Array<float, 2>& rows, int count, int values, int& taken,
                        const std::array<int, 3>& highest) {
        for (int row = 1; row <= count && rr.reading(); ++row) {
            std::array<float, 7> v{};
            bool whole = true;
            for (int c = 0; c < values && whole; ++c)
                whole = rr.record([&](auto& r) { return r.readSingle(v[std::size_t(c)]); });
            if (!whole)
                return;
            // Kind, direction and action are whole list numbers; checked as
            // floats, so that no value of the file is converted out of range.
            for (int c = 0; c < 3; ++c) {
                const float code = v[std::size_t(c)];
                if (!(code >= 1.0f && code <= float(highest[std::size_t(c)])) || code != std::floor(code))
                    rr.damage(QStringLiteral("Die Kennzahl %1 einer Lastzeile liegt außerhalb von 1 bis %2.")
                                  .arg(double(code))
                                  .arg(highest[std::size_t(c)]));
            }
            for (int c = 0; c < values; ++c)
                rows(row, c + 1) = v[std::size_t(c)];
            taken = row;
        }
    };
    if (countsRead) {
        clearLoadTables(m);
        loadRows(m.NodeLoads, nodes, kNodeLoadValues, m.NodeLoadCount, {2, 3, 4});
        loadRows(m.BarLoads, bars, kBarLoadValues, m.BarLoadCount, {5, 2, 4});
    }
    int material = 0;
    if (rr.record([&](auto& r) { return r.readInt32(material, 1, 3); }))
        m.MaterialKind = material;
    int index = 0, family = 0;
    bool increase = false;
    // A profile index 0 (older files) stands for the first profile.
    if (rr.record([&](auto& r) {
            return r.readInt32(index, 0, common::kProfileRowCapacity)
                   && r.readInt32(family, 1, kProfileFamilyCount) && r.readBool(increase);
        })) {
        if (profiles) {
            const int rows = profiles->count(family);
            rr.check(index <= rows, QStringLiteral("Das Profil Nr. %1 steht nicht in der Profilreihe (sie hält %2 Profile).")
                                        .arg(index)
                                        .arg(rows));
        }
        m.ProfileIndex = index <= 0 ? 1 : index;
        m.ProfileFamily = family;
        m.IncreaseMplBy10Percent = increase;
    }
    // Every file of the program holds the records up to here; one that ends
    // before them is cut short.
    const bool essentialsRead = rr.reading();
    QStringList unread;
    auto keepUnread = [&](const char* what, bool read) {
        if (!read && rr.state() == RecordReader::Ended)
            unread << QString::fromUtf8(what);
    };
    std::array<double, 7> frame{};
    bool snow = false;
    const bool frameRead = rr.record([&](auto& r) {
            for (double& v : frame)
                if (!r.readDouble(v))
                    return false;
            return r.readBool(snow);
        });
    keepUnread("Bemessungslasten der Rahmenstütze, außergewöhnliche Schneelast", frameRead);
    if (frameRead) {
        m.FrameDesignNd = frame[0];
        m.FrameDesignMydHead = frame[1];
        m.FrameDesignMzdHead = frame[2];
        m.FrameDesignMydFoot = frame[3];
        m.FrameDesignMzdFoot = frame[4];
        m.FrameDesignVydMax = frame[5];
        m.FrameDesignVzdMax = frame[6];
        m.AccidentalSnow = snow;
    }
    const bool remarksRead = columns::readLoadRowRemarks(rr, m.LoadRowRemarks, kRemarkColumns, kRemarkRows);
    keepUnread("Bemerkungen der Lastzeilen", remarksRead);
    bool held = false;
    double e = 0, fy = 0;
    QString name;
    const bool materialRead =
        rr.record([&](auto& r) { return r.readBool(held) && r.readDouble(e) && r.readDouble(fy) && r.readText(name); });
    keepUnread("Kopfhalterung, freies Material", materialRead);
    if (materialRead) {
        m.HeldAtHeadOnly = held;
        m.ElasticModulus = e;
        m.YieldStrength = fy;
        m.FreeMaterialName = name;
    }
    const bool linesRead = columns::readRemarkLines(rr, m.remarks, kMaxRemarkLines);
    keepUnread("Bemerkungszeilen", linesRead);
    std::array<double, 4> impact{};
    const bool impactRead = rr.doubles(impact);
    keepUnread("Anpralllasten", impactRead);
    if (impactRead) {
        m.ImpactLoadZ = impact[0];
        m.ImpactLoadY = impact[1];
        m.ImpactHeightZ = impact[2];
        m.ImpactHeightY = impact[3];
    }
    return columns::finishRead<DataFileRead>(rr, firstRead, essentialsRead, m, out, unread, defaulted, problem);
}

DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, QStringList* defaulted)
{
    return readDataFileBytes(bytes, out, defaulted, nullptr, nullptr);
}

bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, QStringList* defaulted, QString* problem,
                  const common::ProfileTable* profiles)
{
    return columns::readFileAt(path, out, outcome, [&](const QByteArray& bytes, Model& m) {
        return readDataFileBytes(bytes, m, defaulted, problem, profiles);
    });
}

bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, QStringList* defaulted)
{
    return readDataFile(path, out, outcome, defaulted, nullptr, nullptr);
}

common::LoadTransfer loadTransferOf(const Model& m)
{
    common::LoadTransfer t;
    t.PositionNumber = common::Cell(m.PositionNumber);
    t.PositionText = m.PositionText;
    t.AccidentalSnow = m.AccidentalSnow;
    for (int a = 1; a <= 4; ++a)
        t.foot[std::size_t(a)] = m.FootValues[std::size_t(a)];
    return t;
}

QString loadTransferFileName(const QString& dataFile)
{
    return columns::loadTransferFileName(dataFile);
}

bool hasDataFileExtension(const QString& path)
{
    return path.endsWith(QLatin1String("cst"), Qt::CaseSensitive);
}

} // namespace steelcolumn
