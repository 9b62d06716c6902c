#include "programs/timbercolumn/model/data_file.h"

#include "common/core/data_file_read.h"

#include "families/column/model/column_file.h"
#include "common/core/load_transfer.h"
#include "common/core/text_form.h"
#include "platform/core/number_format.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace timbercolumn {

using common::Field;

namespace {

Field integer(int v)
{
    return Field::int16(std::int16_t(v));
}

Field flag(bool v)
{
    return Field::int16(v ? -1 : 0);
}

} // namespace

QByteArray dataFileBytes(const Model& m)
{
    common::TextWriter w;
    w.record({integer(m.SystemKind), integer(m.HeadRestraint)});
    w.record({Field::single(m.ColumnHeight)});
    w.record({Field::boolean(m.IncludeSelfWeight), Field::dbl(m.BucklingFactorY), Field::dbl(m.BucklingFactorZ),
              flag(m.ShowLoadValues), Field::single(m.GammaM), Field::single(m.SelfWeightDensity)});
    columns::writePosition(w, m.ProjectName, m.PositionNumber, m.ProjectDate, m.PositionText, m.remarks);
    const int nodes = std::clamp(m.NodeLoadCount, 0, std::min(kMaxFileLoadRows, m.NodeLoads.ubound(1)));
    const int bars = std::clamp(m.BarLoadCount, 0, std::min(kMaxFileLoadRows, m.BarLoads.ubound(1)));
    columns::writeLoadRows(w, m.NodeLoads, nodes, kNodeLoadValues, m.BarLoads, bars, kBarLoadValues);
    w.record({Field::dbl(m.SectionWidthY), Field::single(m.SectionWidthZ)});
    w.record({integer(m.MaterialIndex)});
    w.record({flag(m.FireDesign), integer(m.FireExposureSides), integer(m.FireDuration)});
    w.record({integer(m.DeflectionLimitQInst), integer(m.DeflectionLimitFinMinusGInst), integer(m.DeflectionLimitFin),
              flag(m.DoubleCantileverLimits), integer(m.LoadDurationClass), integer(m.ServiceClass),
              flag(m.WetTimberKdef), Field::boolean(m.ReservedFlagA)});
    w.record({flag(m.ReservedFlagB)});
    w.record({Field::dbl(m.Fmk), Field::dbl(m.Ft0k), Field::dbl(m.Fc0k), Field::dbl(m.E0Mean), Field::dbl(m.GMean)});
    w.record({flag(m.AccidentalSnow), integer(m.ImposedLoadCategory), integer(m.SiteAltitude)});
    for (int c = 1; c <= kRemarkColumns; ++c)
        for (int r = 1; r <= kRemarkRows; ++r)
            w.record({Field::text(m.LoadRowRemarks.inRange(c, r) ? m.LoadRowRemarks(c, r) : QString())});
    w.record({Field::dbl(m.SillFc90k), Field::single(m.Kc90), Field::boolean(m.IncludeOverhang1),
              flag(m.IncludeOverhang2), flag(m.SillPressureCheck), integer(m.SillOverhangDirection),
              flag(m.HeldAtHeadOnly), integer(m.Kc90Choice), integer(m.SillMaterialIndex)});
    columns::writeRemarkLines(w, m.remarks, kMaxRemarkLines);
    w.record({integer(m.UserMaterialIndex), integer(m.SillUserMaterialIndex)});
    return w.bytes();
}

namespace {

using columns::RecordReader;

bool in(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// The saver writes 16-bit numbers.
constexpr int kMaxUserMaterialNumber = 32767;

template <class... T>
bool ints(common::TextReader& r, T&... v)
{
    return (r.readInt32(v) && ...);
}

// A check box: #TRUE#/#FALSE# or the -1/0 the saver writes (1 taken as on,
// an empty field as off); any other number is no state of a box.
bool readFlag(common::TextReader& r, bool& out)
{
    common::Cell c;
    if (!r.readAny(c))
        return false;
    if (c.isBoolean() || c.isEmpty()) {
        out = c.isOn();
        return true;
    }
    if (c.isNumber() && (c.num() == 0 || c.num() == -1 || c.num() == 1)) {
        out = c.num() != 0;
        return true;
    }
    return r.refuseLastField(QStringLiteral("ein Schalter hält 0 (aus) oder -1 (ein)."));
}

// The limits of the boxes and table columns where each value is entered.
struct Range {
    double min, max;
};
constexpr Range kHeight{0.1, 10}, kBucklingFactor{0.2, 10}, kGammaM{0.1, 10}, kDensity{0, 100};
constexpr Range kWidthY{1, 200}, kWidthZ{1, 500};
constexpr Range kStrength{0.1, 1000}, kModulus{0.1, 100000};
constexpr Range kKc90{0.1, 5};
// fc,90,k is no input of its own: it comes from the sill timber, for a user
// material from its box (0.1 to 1000).
constexpr Range kFc90k{0.1, 1000};

// A load table's column: a list (whole numbers from 1) or a value cell.
struct LoadColumn {
    Range range;
    bool list;
};
// Kind, direction, action, F or M, ey, ez.
constexpr std::array<LoadColumn, kNodeLoadValues> kNodeLoadColumns{
    {{{1, 2}, true}, {{1, 3}, true}, {{1, 4}, true}, {{-50000, 50000}, false}, {{-5000, 5000}, false},
     {{-5000, 5000}, false}}};
// Kind, direction, action, F,unten, F,oben, distance from the foot, length.
constexpr std::array<LoadColumn, kBarLoadValues> kBarLoadColumns{
    {{{1, 5}, true}, {{1, 2}, true}, {{1, 4}, true}, {{-5000, 5000}, false}, {{-5000, 5000}, false},
     {{0, 5000}, false}, {{0, 5000}, false}}};

// A whole number of the last record: there a number beyond what an int
// holds would otherwise read as a file cut short, not as out of range.
bool lastWhole(common::TextReader& r, int& out, int min, int max)
{
    double v = 0;
    if (!r.readDouble(v, min, max))
        return false;
    out = int(platform::roundHalfEven(v));
    return true;
}

bool loadValue(common::TextReader& r, float& v, const LoadColumn& c)
{
    if (!r.readSingle(v, c.range.min, c.range.max))
        return false;
    return !c.list || v == std::floor(v)
           || r.refuseLastField(QStringLiteral("die Spalte nimmt nur die Nummern ihrer Liste."));
}


} // namespace

DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, QStringList* defaulted, QString* problem)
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
    if (rr.record([&](auto& r) { return ints(r, system, restraint); })) {
        firstRead = true;
        rr.check((system == 1 || system == 2 || system == 4) && in(restraint, 1, 3));
        m.SystemKind = system;
        m.HeadRestraint = restraint;
    }
    float height = 0;
    if (rr.record([&](auto& r) { return r.readSingle(height, kHeight.min, kHeight.max); }))
        m.ColumnHeight = height;
    bool selfWeight = false, showValues = false;
    double by = 0, bz = 0;
    float gamma = 0, density = 0;
    if (rr.record([&](auto& r) {
            return readFlag(r, selfWeight) && r.readDouble(by, kBucklingFactor.min, kBucklingFactor.max)
                   && r.readDouble(bz, kBucklingFactor.min, kBucklingFactor.max) && readFlag(r, showValues)
                   && r.readSingle(gamma, kGammaM.min, kGammaM.max)
                   && r.readSingle(density, kDensity.min, kDensity.max);
        })) {
        m.IncludeSelfWeight = selfWeight;
        m.BucklingFactorY = by;
        m.BucklingFactorZ = bz;
        m.ShowLoadValues = showValues;
        m.GammaM = gamma;
        m.SelfWeightDensity = density;
    }
    columns::readPosition(rr, m.ProjectName, m.PositionNumber, m.ProjectDate, m.PositionText, m.remarks);
    int nodes = 0, bars = 0;
    if (rr.record([&](auto& r) { return ints(r, nodes, bars); })) {
        rr.check(in(nodes, 0, kMaxFileLoadRows) && in(bars, 0, kMaxFileLoadRows));
        if (rr.reading()) {
            clearLoadTables(m);
            sizeLoadTables(m, nodes, bars);
        }
    }
    // A load row counts only when all its values were read.
    auto loadRows = [&](common::Array<float, 2>& rows, int count, const auto& columns, int& taken) {
        const int values = int(columns.size());
        for (int row = 1; row <= count && rr.reading(); ++row) {
            std::array<float, kBarLoadValues> v{};
            bool whole = true;
            for (int c = 0; c < values && whole; ++c)
                whole = rr.record(
                    [&](auto& r) { return loadValue(r, v[std::size_t(c)], columns[std::size_t(c)]); });
            if (!whole)
                return;
            for (int c = 0; c < values; ++c)
                rows(row, c + 1) = v[std::size_t(c)];
            taken = row;
        }
    };
    if (rr.reading()) {
        loadRows(m.NodeLoads, nodes, kNodeLoadColumns, m.NodeLoadCount);
        loadRows(m.BarLoads, bars, kBarLoadColumns, m.BarLoadCount);
    }
    double widthY = 0;
    float widthZ = 0;
    if (rr.record([&](auto& r) {
            return r.readDouble(widthY, kWidthY.min, kWidthY.max) && r.readSingle(widthZ, kWidthZ.min, kWidthZ.max);
        })) {
        m.SectionWidthY = widthY;
        m.SectionWidthZ = widthZ;
    }
    int material = 0;
    if (rr.record([&](auto& r) { return ints(r, material); })) {
        rr.check(in(material, 1, kMaterialCount));
        m.MaterialIndex = material;
    }
    // Every file of the program holds the records up to here; one that ends
    // before them is cut short.
    const bool essentialsRead = rr.reading();
    QStringList unread;
    auto keepUnread = [&](const char* what, bool read) {
        if (!read && rr.state() == RecordReader::Ended)
            unread << QString::fromUtf8(what);
    };
    bool fire = false;
    int sides = 0, duration = 0;
    // Sides: 1 three, 2 four; duration 1 to 3 (R 30 to R 90).
    const bool fireRead = rr.record(
        [&](auto& r) { return readFlag(r, fire) && r.readInt32(sides, 1, 2) && r.readInt32(duration, 1, 3); });
    keepUnread("Brandschutz", fireRead);
    if (fireRead) {
        m.FireDesign = fire;
        m.FireExposureSides = sides;
        m.FireDuration = duration;
    }
    int qInst = 0, finMinusG = 0, fin = 0, kled = 0, service = 0;
    bool doubled = false, wet = false, reservedA = false;
    const bool limitsRead = rr.record([&](auto& r) {
            return ints(r, qInst, finMinusG, fin) && readFlag(r, doubled) && ints(r, kled, service) && readFlag(r, wet)
                   && readFlag(r, reservedA);
        });
    keepUnread("Durchbiegungsgrenzen, Lasteinwirkungsdauer, Nutzungsklasse", limitsRead);
    if (limitsRead) {
        rr.check(in(qInst, 1, 5) && in(finMinusG, 1, 5) && in(fin, 1, 5) && in(kled, 1, 4) && in(service, 1, 3));
        m.DeflectionLimitQInst = qInst;
        m.DeflectionLimitFinMinusGInst = finMinusG;
        m.DeflectionLimitFin = fin;
        m.DoubleCantileverLimits = doubled;
        m.LoadDurationClass = kled;
        m.ServiceClass = service;
        m.WetTimberKdef = wet;
        m.ReservedFlagA = reservedA;
    }
    bool reservedB = false;
    if (rr.record([&](auto& r) { return readFlag(r, reservedB); }))
        m.ReservedFlagB = reservedB;
    std::array<double, 5> strengths{};
    // fm,k, ft,0,k, fc,0,k, then the two moduli.
    const bool strengthsRead = rr.record([&](auto& r) {
        for (std::size_t i = 0; i < strengths.size(); ++i) {
            const Range& k = i < 3 ? kStrength : kModulus;
            if (!r.readDouble(strengths[i], k.min, k.max))
                return false;
        }
        return true;
    });
    keepUnread("Festigkeitswerte", strengthsRead);
    if (strengthsRead) {
        m.Fmk = strengths[0];
        m.Ft0k = strengths[1];
        m.Fc0k = strengths[2];
        m.E0Mean = strengths[3];
        m.GMean = strengths[4];
    }
    bool snow = false;
    int category = 0, altitude = 0;
    // The category list holds four entries; the altitude is one of the two
    // choices 300 and 3000 m (0 in a file that never set it).
    const bool snowRead = rr.record([&](auto& r) {
        return readFlag(r, snow) && r.readInt32(category, 1, 4) && r.readInt32(altitude, 0, 3000);
    });
    keepUnread("außergewöhnliche Schneelast, Nutzlastkategorie, Geländehöhe", snowRead);
    if (snowRead) {
        m.AccidentalSnow = snow;
        m.ImposedLoadCategory = category;
        m.SiteAltitude = altitude;
    }
    const bool remarksRead = columns::readLoadRowRemarks(rr, m.LoadRowRemarks, kRemarkColumns, kRemarkRows);
    keepUnread("Bemerkungen der Lastzeilen", remarksRead);
    double fc90 = 0;
    float kc90 = 0;
    bool overhang1 = false, overhang2 = false, sill = false, held = false;
    int direction = 0, kc90Choice = 0, sillMaterial = 0;
    const bool sillRead = rr.record([&](auto& r) {
            return r.readDouble(fc90, kFc90k.min, kFc90k.max) && r.readSingle(kc90, kKc90.min, kKc90.max)
                   && readFlag(r, overhang1) && readFlag(r, overhang2) && readFlag(r, sill) && r.readInt32(direction, 1, 3)
                   && readFlag(r, held)
                   && r.readInt32(kc90Choice, 0, 7) && r.readInt32(sillMaterial, 1, kMaterialCount);
        });
    keepUnread("Schwellenpressung, Kopfhalterung", sillRead);
    if (sillRead) {
        m.SillFc90k = fc90;
        m.Kc90 = kc90;
        m.IncludeOverhang1 = overhang1;
        m.IncludeOverhang2 = overhang2;
        m.SillPressureCheck = sill;
        m.SillOverhangDirection = direction;
        m.HeldAtHeadOnly = held;
        m.Kc90Choice = kc90Choice;
        m.SillMaterialIndex = sillMaterial;
    }
    const bool linesRead = columns::readRemarkLines(rr, m.remarks, kMaxRemarkLines);
    keepUnread("Bemerkungszeilen", linesRead);
    int userMaterial = 0, sillUserMaterial = 0;
    // Numbers of "Holzwerte.dat", which may hold more than the manager adds;
    // 0 stands for the first.
    const bool userMaterialRead = rr.record([&](auto& r) {
        return lastWhole(r, userMaterial, 0, kMaxUserMaterialNumber)
               && lastWhole(r, sillUserMaterial, 0, kMaxUserMaterialNumber);
    });
    keepUnread("eigene Baustoffe", userMaterialRead);
    if (userMaterialRead) {
        // A file without a user material takes the first one where the
        // column is of "anderes Material": that choice decides what is
        // designed, so the file opens with a notice that names it. A column
        // of another material keeps its 0 as the sill's: the input writes 0
        // itself while the list of user materials is empty.
        m.UserMaterialIndex = userMaterial;
        if (m.MaterialIndex == kOtherMaterial)
            common::zeroTo(m.UserMaterialIndex, 1, &unread, QStringLiteral("eigener Baustoff Nr."));
        m.SillUserMaterialIndex = sillUserMaterial;
    }
    return columns::finishRead<DataFileRead>(rr, firstRead, essentialsRead, m, out, unread, defaulted, problem);
}

DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, QStringList* defaulted)
{
    return readDataFileBytes(bytes, out, defaulted, nullptr);
}

bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, QStringList* defaulted, QString* problem)
{
    return columns::readFileAt(path, out, outcome, [&](const QByteArray& bytes, Model& m) {
        return readDataFileBytes(bytes, m, defaulted, problem);
    });
}

bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, QStringList* defaulted)
{
    return readDataFile(path, out, outcome, defaulted, nullptr);
}

common::LoadTransfer loadTransferOf(const Model& m)
{
    common::LoadTransfer t;
    t.PositionNumber = common::Cell(m.PositionNumber);
    t.PositionText = m.PositionText;
    t.AccidentalSnow = m.AccidentalSnow;
    t.snowFlagAsInteger = true;
    // End 1 (foot), component 1 N / 2 H / 3 M, action; direction 1 is the
    // force in y and the moment about y, 2 the force in z and the moment about z.
    const common::Array<double, 4>& r = m.analysis.SupportReactions;
    using LT = common::LoadTransfer;
    for (int a = 1; a <= 4; ++a) {
        LT::Forces& f = t.foot[std::size_t(a)];
        if (!r.inRange(1, 3, 2, a))
            continue;
        f[LT::N] = r(1, 1, 1, a);
        f[LT::Hy] = r(1, 2, 1, a);
        f[LT::Hz] = r(1, 2, 2, a);
        f[LT::My] = r(1, 3, 1, a);
        f[LT::Mz] = r(1, 3, 2, a);
    }
    return t;
}

QString loadTransferFileName(const QString& dataFile)
{
    return columns::loadTransferFileName(dataFile);
}

bool hasDataFileExtension(const QString& path)
{
    return path.endsWith(QLatin1String("ps3"), Qt::CaseSensitive);
}

} // namespace timbercolumn
