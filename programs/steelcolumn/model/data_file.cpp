#include "programs/steelcolumn/model/data_file.h"

#include "common/core/data_file_read.h"

#include "families/column/model/column_file.h"
#include "common/core/load_transfer.h"
#include "common/core/text_form.h"
#include "platform/core/number_format.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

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

// The limits of the boxes and table columns where each value is entered.
struct Range {
    double min, max;
};
// A side a box leaves open: the box's own default bound.
constexpr double kOpen = std::numeric_limits<double>::max();
constexpr Range kHeight{0.01, 100}, kBucklingFactor{0.01, 10}, kGammaM{0.1, 10};
constexpr Range kDesignForce{-10000, 10000};
// The shear boxes have only an upper bound.
constexpr Range kDesignShear{-kOpen, 10000};
constexpr Range kYieldStrength{0.1, 10000}, kElasticModulus{0.1, 1000000};
constexpr Range kImpactLoad{-10000, 10000};
// The impact heights' boxes end at the column's height, which may have been
// shortened since: the height box's 100 m bounds them.
constexpr Range kImpactHeight{0, 100};
// Columns behind kind, direction and action: F or M, ey, ez.
constexpr std::array<Range, 3> kNodeLoadColumns{{{-50000, 50000}, {-5000, 5000}, {-5000, 5000}}};
// F,unten, F,oben, distance from the foot, length.
constexpr std::array<Range, 4> kBarLoadColumns{{{-5000, 5000}, {-5000, 5000}, {0, 5000}, {0, 5000}}};

bool readIn(common::TextReader& r, double& v, const Range& k)
{
    return r.readDouble(v, k.min, k.max);
}

// A value the program holds as a float: checked as written, so that the
// 0.01 m a box takes (0.00999... as a float) reads back and the limits are
// named as the box has them.
bool readIn(common::TextReader& r, float& v, const Range& k)
{
    double d = 0;
    if (!r.readDouble(d, k.min, k.max))
        return false;
    v = float(d);
    return true;
}

// A check box: #TRUE#/#FALSE# or the -1/0 of older files (1 taken as on, an
// empty field as off); any other number is no state of a box. Checked once
// its record is read, so that a record that runs on into the next lines is
// named as such first.
bool flagOn(RecordReader& rr, const common::Cell& c)
{
    if (c.isBoolean() || c.isEmpty())
        return c.isOn();
    if (!(c.isNumber() && (c.num() == 0 || c.num() == -1 || c.num() == 1))) {
        rr.damage(QStringLiteral("Ein Schalter hält 0 (aus) oder -1 (ein), nicht „%1“.").arg(c.str()));
        return false;
    }
    return c.num() != 0;
}

// fy and E of the free material: 0 stands for not set (the main window
// puts S235's values in), any other value lies in its box.
bool readMaterialValue(common::TextReader& r, double& v, const Range& k)
{
    double read = 0;
    if (!r.readDouble(read, 0, k.max))
        return false;
    if (read != 0 && read < k.min)
        return r.refuseLastField(
            QStringLiteral("der Wert liegt unter dem zulässigen Mindestwert %1 (0 für nicht gesetzt).")
                .arg(platform::plainNumber(k.min)));
    v = read;
    return true;
}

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
    if (rr.record([&](auto& r) { return readIn(r, height, kHeight); }))
        m.ColumnHeight = height;
    common::Cell selfWeight, showValues;
    double by = 0, bz = 0;
    float gamma = 0;
    if (rr.record([&](auto& r) {
            return r.readAny(selfWeight) && readIn(r, by, kBucklingFactor) && readIn(r, bz, kBucklingFactor)
                   && r.readAny(showValues) && readIn(r, gamma, kGammaM);
        })) {
        m.IncludeSelfWeight = flagOn(rr, selfWeight);
        m.BucklingFactorY = by;
        m.BucklingFactorZ = bz;
        m.ShowLoadValues = flagOn(rr, showValues);
        m.PartialFactorSteel = gamma;
    }
    columns::readPosition(rr, m.ProjectName, m.PositionNumber, m.ProjectDate, m.PositionText, m.remarks);
    int nodes = 0, bars = 0;
    bool countsRead = false;
    if (rr.record([&](auto& r) { return r.readInt32(nodes, 0, kMaxLoadRows) && r.readInt32(bars, 0, kMaxLoadRows); }))
        countsRead = true;
    // A load row counts only when all its values were read.
    auto loadRows = [&](common::Array<float, 2>& rows, int count, int& taken, const std::array<int, 3>& highest,
                        const auto& columns) {
        const int values = 3 + int(columns.size());
        for (int row = 1; row <= count && rr.reading(); ++row) {
            std::array<float, 7> v{};
            bool whole = true;
            for (int c = 0; c < values && whole; ++c)
                whole = rr.record([&](auto& r) {
                    if (c < 3)
                        return r.readSingle(v[std::size_t(c)]);
                    return readIn(r, v[std::size_t(c)], columns[std::size_t(c - 3)]);
                });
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
        loadRows(m.NodeLoads, nodes, m.NodeLoadCount, {2, 3, 4}, kNodeLoadColumns);
        loadRows(m.BarLoads, bars, m.BarLoadCount, {5, 2, 4}, kBarLoadColumns);
    }
    int material = 0;
    if (rr.record([&](auto& r) { return r.readInt32(material, 1, 3); }))
        m.MaterialKind = material;
    int index = 0, family = 0;
    common::Cell increase;
    QStringList unread;
    // A profile index 0 (older files) stands for the first profile; the file
    // opens with a notice that names it.
    if (rr.record([&](auto& r) {
            return r.readInt32(index, 0, common::kProfileRowCapacity)
                   && r.readInt32(family, 1, kProfileFamilyCount) && r.readAny(increase);
        })) {
        if (profiles) {
            const int rows = profiles->count(family);
            rr.check(index <= rows, QStringLiteral("Das Profil Nr. %1 steht nicht in der Profilreihe (sie hält %2 Profile).")
                                        .arg(index)
                                        .arg(rows));
        }
        m.ProfileIndex = index;
        common::zeroTo(m.ProfileIndex, 1, &unread, QStringLiteral("Profil Nr."));
        m.ProfileFamily = family;
        m.IncreaseMplBy10Percent = flagOn(rr, increase);
    }
    // Every file of the program holds the records up to here; one that ends
    // before them is cut short.
    const bool essentialsRead = rr.reading();
    auto keepUnread = [&](const char* what, bool read) {
        if (!read && rr.state() == RecordReader::Ended)
            unread << QString::fromUtf8(what);
    };
    std::array<double, 7> frame{};
    common::Cell snow;
    const bool frameRead = rr.record([&](auto& r) {
            // Nd, the four moments, then Vyd,max and Vzd,max.
            for (std::size_t i = 0; i < frame.size(); ++i)
                if (!readIn(r, frame[i], i < 5 ? kDesignForce : kDesignShear))
                    return false;
            return r.readAny(snow);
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
        m.AccidentalSnow = flagOn(rr, snow);
    }
    const bool remarksRead = columns::readLoadRowRemarks(rr, m.LoadRowRemarks, kRemarkColumns, kRemarkRows);
    keepUnread("Bemerkungen der Lastzeilen", remarksRead);
    common::Cell held;
    double e = 0, fy = 0;
    QString name;
    const bool materialRead = rr.record([&](auto& r) {
        return r.readAny(held) && readMaterialValue(r, e, kElasticModulus) && readMaterialValue(r, fy, kYieldStrength)
               && r.readText(name);
    });
    keepUnread("Kopfhalterung, freies Material", materialRead);
    if (materialRead) {
        m.HeldAtHeadOnly = flagOn(rr, held);
        m.ElasticModulus = e;
        m.YieldStrength = fy;
        m.FreeMaterialName = name;
    }
    const bool linesRead = columns::readRemarkLines(rr, m.remarks, kMaxRemarkLines);
    keepUnread("Bemerkungszeilen", linesRead);
    std::array<double, 4> impact{};
    // Load z, load y, height z, height y.
    const bool impactRead = rr.record([&](auto& r) {
        for (std::size_t i = 0; i < impact.size(); ++i)
            if (!readIn(r, impact[i], i < 2 ? kImpactLoad : kImpactHeight))
                return false;
        return true;
    });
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
