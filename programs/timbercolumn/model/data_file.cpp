#include "programs/timbercolumn/model/data_file.h"

#include "common/core/data_file_read.h"

#include "families/column/model/column_file.h"
#include "families/column/model/input_limits.h"
#include "common/core/load_transfer.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "platform/core/number_format.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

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

// An option still off keeps the number it was read as.
Field flag(bool v, std::int16_t asRead)
{
    return Field::int16(v ? -1 : asRead == -1 ? 0 : asRead);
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
    w.record({flag(m.FireDesign, m.FlagsAsRead.FireDesign), integer(m.FireExposureSides), integer(m.FireDuration)});
    w.record({integer(m.DeflectionLimitQInst), integer(m.DeflectionLimitFinMinusGInst), integer(m.DeflectionLimitFin),
              flag(m.DoubleCantileverLimits, m.FlagsAsRead.DoubleCantileverLimits), integer(m.LoadDurationClass),
              integer(m.ServiceClass), flag(m.WetTimberKdef, m.FlagsAsRead.WetTimberKdef),
              Field::boolean(m.ReservedFlagA)});
    w.record({flag(m.ReservedFlagB, m.FlagsAsRead.ReservedFlagB)});
    w.record({Field::dbl(m.Fmk), Field::dbl(m.Ft0k), Field::dbl(m.Fc0k), Field::dbl(m.E0Mean), Field::dbl(m.GMean)});
    w.record({flag(m.AccidentalSnow), integer(m.ImposedLoadCategory), integer(m.SiteAltitude)});
    for (int c = 1; c <= kRemarkColumns; ++c)
        for (int r = 1; r <= kRemarkRows; ++r)
            w.record({Field::text(m.LoadRowRemarks.inRange(c, r) ? m.LoadRowRemarks(c, r) : QString())});
    w.record({Field::dbl(m.SillFc90k), Field::single(m.Kc90),
              Field::any(m.IncludeOverhang1),
              flag(m.IncludeOverhang2, m.FlagsAsRead.IncludeOverhang2),
              flag(m.SillPressureCheck, m.FlagsAsRead.SillPressureCheck), integer(m.SillOverhangDirection),
              flag(m.HeldAtHeadOnly), integer(m.Kc90Choice), integer(m.SillMaterialIndex)});
    columns::writeRemarkLines(w, m.remarks);
    w.record({integer(m.UserMaterialIndex), integer(m.SillUserMaterialIndex)});
    return w.bytes();
}

namespace {

using F = common::RecordField;
using common::BoxRange;
using common::kAnyNumber;
using common::kAnySingle;

// A file may carry any value of a field's kind; the input boxes' limits bind
// only what is typed. A negative height, strengths, fc,90,k, kc,90,
// gamma,M, E0,mean, G,mean and section widths of 0 or less, negative
// buckling factors and load rows the calculation cannot take (a code
// outside its list, a bar load starting below the foot) the calculation
// names as no check. A 16-bit integer field (codes, classes, limits, counts)
// takes a fraction rounded half to even, as the integer it is read into
// takes it; the rounded value meets the limits and counts the rows.

// An integer flag holds any 16-bit number, a fraction rounded half to even,
// or #TRUE# / #FALSE#. A -1/0 flag is set by -1 (#TRUE#) only: the
// calculation and the dialogs test it against -1, so any other number
// leaves the option off; the options of the settings dialogs keep that
// number for a save until a dialog writes them. The load values' switch,
// which is tested only for being set, takes any number but 0 as set. The
// overhang u1 takes any number or truth word, kept as it stands and
// tested against True, so it too is set by -1 only. The Boolean fields (self weight, reserved flag A) take any
// number, not 0 being set.
struct Flag {
    bool& target;
    bool boolean = false;
    std::int16_t* asRead = nullptr;
    std::int16_t raw = 0;
    F field() { return F::number(raw, common::kAnyInt16).rounded(); }
    void apply() const
    {
        target = boolean ? raw != 0 : raw == -1;
        if (asRead)
            *asRead = raw;
    }
};

template <typename... Flags>
void apply(const Flags&... flags)
{
    (flags.apply(), ...);
}

// Lines 1 to 7: system, height, factors and density, position and
// preliminary remarks.
void readSystem(common::TextRecords& rec, Model& m)
{
    // Codes outside the lists index no table: the calculation, the dialogs
    // and the printouts take them as their last or no entry.
    rec.read({F::number(m.SystemKind, common::kAnyInt16).rounded(),
              F::number(m.HeadRestraint, common::kAnyInt16).rounded()});
    rec.read({F::number(m.ColumnHeight, kAnySingle)});
    Flag showValues{m.ShowLoadValues, true};
    if (rec.read({F::truth(m.IncludeSelfWeight), F::number(m.BucklingFactorY, kAnyNumber),
                  F::number(m.BucklingFactorZ, kAnyNumber), showValues.field(), F::number(m.GammaM, kAnySingle),
                  F::number(m.SelfWeightDensity, kAnySingle)}))
        apply(showValues);
    columns::readPosition(rec, m.ProjectName, m.PositionNumber, m.ProjectDate, m.PositionText, m.remarks);
}

// The load counts and rows, the section and the material: every file of the
// program holds them.
void readLoadsAndSection(common::TextRecords& rec, Model& m)
{
    int nodes = 0, bars = 0;
    if (rec.read({F::count(nodes, {0, kMaxFileLoadRows}).rounded(), F::count(bars, {0, kMaxFileLoadRows}).rounded()})) {
        clearLoadTables(m);
        sizeLoadTables(m, nodes, bars);
        columns::readLoadRows(
            rec, m.NodeLoads, nodes,
            columns::LoadRowColumns<3>{columns::kNodeLoadListSizes, columns::kNodeLoadFileValues, true},
            m.NodeLoadCount);
        columns::readLoadRows(rec, m.BarLoads, bars,
                              columns::LoadRowColumns<4>{columns::kBarLoadListSizes, columns::kBarLoadFileValues, true},
                              m.BarLoadCount);
    }
    rec.read({F::number(m.SectionWidthY, kAnyNumber), F::number(m.SectionWidthZ, kAnySingle)});
    rec.read({F::number(m.MaterialIndex, common::kAnyInt16).rounded()});
}

// Fire design, the deflection limits and classes, the strengths and the
// snow, imposed load and altitude: records later versions added.
void readDesignRecords(common::TextRecords& rec, Model& m)
{
    Flag fire{m.FireDesign, false, &m.FlagsAsRead.FireDesign};
    if (rec.read({fire.field(), F::number(m.FireExposureSides, common::kAnyInt16).rounded(),
                  F::number(m.FireDuration, common::kAnyInt16).rounded()},
                 QStringLiteral("Brandschutz")))
        apply(fire);
    Flag doubled{m.DoubleCantileverLimits, false, &m.FlagsAsRead.DoubleCantileverLimits},
        wet{m.WetTimberKdef, false, &m.FlagsAsRead.WetTimberKdef};
    if (rec.read({F::number(m.DeflectionLimitQInst, common::kAnyInt16).rounded(),
                  F::number(m.DeflectionLimitFinMinusGInst, common::kAnyInt16).rounded(),
                  F::number(m.DeflectionLimitFin, common::kAnyInt16).rounded(), doubled.field(),
                  F::number(m.LoadDurationClass, common::kAnyInt16).rounded(),
                  F::number(m.ServiceClass, common::kAnyInt16).rounded(), wet.field(), F::truth(m.ReservedFlagA)},
                 QStringLiteral("Durchbiegungsgrenzen, Lasteinwirkungsdauer, Nutzungsklasse")))
        apply(doubled, wet);
    // A flag carried through the file only: a file that ends before it
    // names the strengths that follow.
    const QString strengths = QStringLiteral("Festigkeitswerte");
    Flag reservedB{m.ReservedFlagB, false, &m.FlagsAsRead.ReservedFlagB};
    if (rec.read({reservedB.field()}, strengths))
        apply(reservedB);
    // fm,k, ft,0,k, fc,0,k, then the two moduli.
    rec.read({F::number(m.Fmk, kAnyNumber), F::number(m.Ft0k, kAnyNumber), F::number(m.Fc0k, kAnyNumber),
              F::number(m.E0Mean, kAnyNumber), F::number(m.GMean, kAnyNumber)},
             strengths);
    Flag snow{m.AccidentalSnow};
    if (rec.read({snow.field(), F::number(m.ImposedLoadCategory, common::kAnyInt16).rounded(),
                  F::number(m.SiteAltitude, common::kAnyInt16).rounded()},
                 QStringLiteral("außergewöhnliche Schneelast, Nutzlastkategorie, Geländehöhe")))
        apply(snow);
}

// The load rows' remarks, the sill, the remark lines and the user
// materials; a user material 0 (older files) stands for the first, so that
// the list of user materials always shows one.
void readSillAndRemarks(common::TextRecords& rec, Model& m)
{
    columns::readLoadRowRemarks(rec, m.LoadRowRemarks, kRemarkColumns, kRemarkRows,
                                QStringLiteral("Bemerkungen der Lastzeilen"));
    Flag overhang2{m.IncludeOverhang2, false, &m.FlagsAsRead.IncludeOverhang2},
        sill{m.SillPressureCheck, false, &m.FlagsAsRead.SillPressureCheck},
        held{m.HeldAtHeadOnly};
    if (rec.read({F::number(m.SillFc90k, kAnyNumber), F::number(m.Kc90, kAnySingle),
                  // A text that is no number is refused (a quoted number
                  // tests as that number): the sill check could not test it
                  // and would show the utilisation of the run before (0 at
                  // first), a sill pressure passed that was never checked.
                  F::truth(m.IncludeOverhang1),
                  overhang2.field(), sill.field(), F::number(m.SillOverhangDirection, common::kAnyInt16).rounded(),
                  held.field(), F::number(m.Kc90Choice, common::kAnyInt16).rounded(),
                  F::number(m.SillMaterialIndex, common::kAnyInt16).rounded()},
                 QStringLiteral("Schwellenpressung, Kopfhalterung")))
        apply(overhang2, sill, held);
    columns::readRemarkLines(rec, m.remarks, QStringLiteral("Bemerkungszeilen"));
    if (rec.read({F::number(m.UserMaterialIndex, common::kAnyInt16).rounded(),
                  F::number(m.SillUserMaterialIndex, common::kAnyInt16).rounded()},
                 QStringLiteral("eigene Baustoffe")))
        common::zeroTo(m.UserMaterialIndex, 1);
}

} // namespace

DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, common::FilledValues* defaulted, QString* problem)
{
    if (problem)
        problem->clear();
    if (defaulted)
        defaulted->clear();
    // Whatever happens, out gets its own results back when this returns.
    const common::ResultsAside<Model> aside(out);
    Model m = out;
    setNewFileDefaults(m);
    common::TextRecords rec(bytes);
    readSystem(rec, m);
    readLoadsAndSection(rec, m);
    readDesignRecords(rec, m);
    readSillAndRemarks(rec, m);
    return columns::finishRead<DataFileRead>(rec, m, out, {}, defaulted, problem);
}

DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, common::FilledValues* defaulted)
{
    return readDataFileBytes(bytes, out, defaulted, nullptr);
}

bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, common::FilledValues* defaulted,
                  QString* problem)
{
    return columns::readFileAt(path, out, outcome, [&](const QByteArray& bytes, Model& m) {
        return readDataFileBytes(bytes, m, defaulted, problem);
    });
}

bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, common::FilledValues* defaulted)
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
