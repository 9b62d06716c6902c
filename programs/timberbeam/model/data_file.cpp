#include "programs/timberbeam/model/data_file.h"

#include "families/beam/analysis/data_fields.h"
#include "families/beam/analysis/load_records.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"
#include "platform/core/number_format.h"
#include "common/core/user_materials.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace timberbeam {

using common::Field;

bool hasDataFileExtension(const QString& path)
{
    return beams::hasExtension(path, QLatin1String("tb3"));
}

QString withDataFileExtension(const QString& path)
{
    return common::withFileExtension(path, QStringLiteral("tb3"));
}

namespace {

using beams::at;
using beams::dbl;
using beams::i16;
using beams::txt;
Field yes(bool v) { return Field::boolean(v); }

common::TextWriter writerFor(const Model& m)
{
    common::TextWriter w;
    const common::ProjectData& pd = m.suite.project;
    const int n = m.SpanCount;
    w.record({i16(m.SpanCount)});                                   // 1
    w.record({i16(m.RightEndCondition), i16(m.LeftEndCondition)}); // 2
    for (int i = 1; i <= n; ++i)                                    // 3
        w.record({dbl(at(m.SpanData, i, 1))});
    beams::writeCantileverRecords(w, m); // 4-7
    w.record({dbl(m.BeamLoadGz), dbl(m.BeamLoadGy), dbl(m.BeamLoadQy)}); // 8
    // The beam-wide q always acts as imposed load; older kinds were converted on reading.
    w.record({dbl(m.BeamLoadQz), i16(1), yes(m.SelfWeightOn), dbl(m.TimberUnitWeight)}); // 9
    beams::writeLoadRecords(w, m); // 10-12
    w.record({i16(m.MaterialIndex)});                                                                  // 13
    for (int i = 1; i <= RemarkBoxLineCount; ++i)                                                      // 14
        w.record({txt(at(m.RemarkLines, i))});
    w.record({txt(m.PrintPicturePath), Field::any(m.PrintPictureHeight), dbl(m.PrintPictureWidth)}); // 15
    w.record({txt(pd.PositionText)});                                                                 // 16
    w.record({i16(m.GirderCount), dbl(m.SectionHeight), dbl(m.SectionWidth)});                        // 17
    w.record({dbl(m.MaterialFactor)});                                                                // 18
    w.record({yes(m.SelfWeightOn), yes(m.SnowWindPerSpan), yes(m.AccidentalSnow), i16(m.SiteAltitude)}); // 19
    for (int i = 1; i <= n + 1; ++i)                                                                  // 20
        w.record({dbl(at(m.SupportWidths, i))});
    w.record({yes(m.FireDesign), i16(m.FireExposureSides), i16(m.FireDuration), dbl(m.TimberUnitWeight)}); // 21
    w.record({yes(m.CantileverPositiveOnly), Field::any(Cell()), i16(m.DeflLimitQInst), i16(m.DeflLimitNetFin),
              i16(m.DeflLimitFin), yes(m.CantileverDoubleLimit), i16(m.LoadDurationClass), i16(m.ServiceClass),
              yes(m.KdefWetIncrease), yes(m.GlulamFmIncrease)}); // 22
    w.record({yes(m.KertoFmReduction), i16(m.ImposedLoadCategory), yes(m.LateralBucklingCheckOn),
              dbl(m.LateralBucklingLength)});                  // 23
    w.record({yes(m.VibrationCheck), yes(m.ShearAtDistanceH)}); // 24
    w.record({dbl(m.BendingStrength), dbl(m.ShearStrength), dbl(m.CompressionStrengthParallel),
              dbl(m.CompressionStrengthPerpendicular), dbl(m.ElasticModulusMean), dbl(m.ShearModulusMean),
              dbl(m.MaterialFactor), dbl(m.CommonKc90), yes(m.BearingOverhang)}); // 25
    beams::writeLoadRemarks(w, m.LoadRemarks);                                                  // 26
    w.record({yes(m.ShearIncrease), yes(m.ReservedFlag)}); // 27
    w.record({i16(m.AdditionalRemarkLineCount)});          // 28
    for (int i = 1; i <= m.AdditionalRemarkLineCount; ++i) // 29
        w.record({txt(at(m.AdditionalRemarkLines, i))});
    w.record({i16(m.UserMaterialIndex), yes(m.OsbFactors), yes(m.ReduceNearSupportLoads), dbl(m.BeamLoadSz),
              dbl(m.BeamLoadWz), dbl(m.BeamLoadQsz), dbl(m.BeamLoadSy), dbl(m.BeamLoadWy), dbl(m.BeamLoadQsy)}); // 30
    for (int i = 1; i <= n + 1; ++i) // 31
        w.record({dbl(at(m.SupportKc90, i))});
    w.record({yes(m.SnowExceptionalOnly)}); // 32
    return w;
}

using Fields = beams::DataFields;

// The limits of the boxes and table cells the values come from.
constexpr double kSpanMin = 0.1, kSpanMax = 300;
constexpr double kCantileverMax = 10;
constexpr double kLineLoadMax = 10000;
constexpr double kUnitWeightMax = 100;
constexpr double kStrengthMin = 0.1, kStrengthMax = 1000, kModulusMax = 100000;
constexpr double kKc90Max = 10;

bool whole(double v) { return v == std::floor(v); }

// The rows of a load table, each cell as the table allows it; 0 is a cell
// the row's kind leaves empty. sides: the span count, or the two
// cantilevers; a span load names one of the file's spans. Actions 5 to 13
// of older files read (they become 4 below).
void readLoadTable(Fields& f, Array<double, 2>& table, int count, int sides, bool spans)
{
    struct Limits {
        double lo, hi;
        bool whole;
    };
    constexpr double P = beams::LoadValueLimit, X = beams::LoadPositionLimit;
    const Limits cells[11] = {{},
                              {spans ? 1.0 : 0.0, double(sides), true},
                              {0, LoadKindCount, true},
                              {-P, P, false},
                              {-P, P, false},
                              {-P, P, false},
                              {-P, P, false},
                              {0, X, false},
                              {0, X, false},
                              {0, StoredActionTypeLimit, true},
                              {-P, P, false}};
    if (count > 0)
        table.redim(common::Bounds{1, count}, common::Bounds{1, 10});
    for (int i = 1; i <= count; ++i)
        for (int k = 1; k <= 10; ++k) {
            double v = 0;
            f.in(v, cells[k].lo, cells[k].hi);
            if (cells[k].whole && !whole(v))
                f.refuse(QStringLiteral("keine ganze Zahl"));
            table(i, k) = v;
        }
}

// Actions 5 to 13 enter no load case of the timber beam: they become 4.
int actionsToOther(Array<double, 2>& t, int count)
{
    int n = 0;
    for (int i = 1; i <= count; ++i)
        if (t.inRange(i, 9) && t(i, 9) > ActionTypeCount) {
            t(i, 9) = ActionTypeCount;
            ++n;
        }
    return n;
}

} // namespace

QByteArray dataFileBytes(const Model& m)
{
    return writerFor(m).bytes();
}

bool saveDataFile(const QString& path, const Model& m, QString* error)
{
    return writerFor(m).saveTo(path, error);
}

ReadResult readDataFile(const QString& path, Model& m)
{
    return common::readDataFileWith(path, ReadResult{ReadOutcome::Missing, 0, {}, {}}, readDataBytes, m);
}

ReadResult readDataBytes(const QByteArray& bytes, Model& target)
{
    // The position is read into a copy that starts as a new file, so neither
    // a short file nor a refused one mixes with the open position.
    Model m = target;
    resetInput(m);
    common::ProjectData& pd = m.suite.project;
    common::resetPositionFields(pd);
    // kc,90 left 0 by the file are filled in after reading.
    for (int i = 1; i <= SupportSlots; ++i)
        m.SupportKc90(i) = 0;

    Fields f(bytes);
    using C = Fields::Count;
    // A value the file holds twice (written from the one value): two copies
    // that differ make no position, so the file is refused.
    struct Twice {
        const char* name;
        bool flag = false;
        double value = 0;
        int line = 0;
        void first(double v, Fields& f)
        {
            value = v;
            line = f.lastFieldLine();
        }
        void again(double v, Fields& f) const
        {
            if (line > 0 && !f.ended() && !f.damaged() && v != value)
                f.refuse(QStringLiteral("%1 steht schon in Zeile %2, dort als %3; zwei verschiedene Werte "
                                        "ergeben keine Position.")
                             .arg(QString::fromUtf8(name))
                             .arg(line)
                             .arg(flag ? QString::fromLatin1(value != 0 ? "#TRUE#" : "#FALSE#")
                                       : platform::plainNumber(value)));
        }
    };
    Twice selfWeight{"Der Schalter für das Eigengewicht", true}, unitWeight{"Die Wichte des Holzes"},
        materialFactor{"Der Materialbeiwert"};
    // A value of a table cell, lo..hi.
    auto inRange = [&f](auto& a, double lo, double hi, auto... idx) {
        double v = at(a, idx...);
        f.in(v, lo, hi);
        if (a.inRange(idx...))
            a(idx...) = v;
    };
    auto body = [&]() -> bool {
        if (f.count(m.SpanCount, 1, MaxSpans) != C::Read)
            return false; // not even a span: no position of ours
        const int n = m.SpanCount;
        C c = f.count(m.RightEndCondition, 0, 2);
        if (c != C::Read)
            return false;
        if ((c = f.count(m.LeftEndCondition, 0, 2)) != C::Read)
            return false;
        for (int i = 1; i <= n; ++i)
            inRange(m.SpanData, kSpanMin, kSpanMax, i, 1);
        // A length of 0 where the end holds no cantilever.
        f.in(m.LeftCantileverLength, 0, kCantileverMax);
        f.in(m.RightCantileverLength, 0, kCantileverMax);
        if (!f.loadCounts(m.LoadCount, m.CantileverLoadCount, MaxLoadRows))
            return false;
        f.in(m.BeamLoadGz, -kLineLoadMax, kLineLoadMax);
        f.in(m.BeamLoadGy, -kLineLoadMax, kLineLoadMax);
        f.in(m.BeamLoadQy, -kLineLoadMax, kLineLoadMax);
        f.in(m.BeamLoadQz, -kLineLoadMax, kLineLoadMax);
        f.in(m.UniformLoadActionKind, 1, ActionTypeCount);
        f(m.SelfWeightOn);
        selfWeight.first(m.SelfWeightOn, f);
        f.in(m.TimberUnitWeight, 0, kUnitWeightMax);
        unitWeight.first(m.TimberUnitWeight, f);
        readLoadTable(f, m.LoadTable, m.LoadCount, n, true);
        readLoadTable(f, m.CantileverLoadTable, m.CantileverLoadCount, 2, false);
        f.projectLines(pd);
        f.in(m.MaterialIndex, 1, MaterialCount);
        for (int i = 1; i <= RemarkBoxLineCount; ++i)
            f(m.RemarkLines, i);
        f(m.PrintPicturePath);
        // The print picture's size in mm as its dialog fits it to the page.
        f.in(m.PrintPictureHeight, 0, 240);
        f.in(m.PrintPictureWidth, 0, 170);
        f(pd.PositionText);
        f.in(m.GirderCount, 1, 10);
        f.in(m.SectionHeight, 1, 500);
        f.in(m.SectionWidth, 1, 200);
        // Every file of the program holds the records up to the section; one
        // that ends before them is cut short.
        if (f.ended())
            return false;
        f.mark("Materialbeiwert, Eigengewicht, Schnee und Wind, Geländehöhe, Auflagerbreiten");
        f.in(m.MaterialFactor, kStrengthMin, kStrengthMax);
        materialFactor.first(m.MaterialFactor, f);
        f(m.SelfWeightOn);
        selfWeight.again(m.SelfWeightOn, f);
        f(m.SnowWindPerSpan);
        f(m.AccidentalSnow);
        // 300 or 3000 as the altitude option sets it.
        f(m.SiteAltitude);
        for (int i = 1; i <= n + 1; ++i)
            inRange(m.SupportWidths, 0, 100, i);
        f.mark("Brandschutz, Durchbiegungsgrenzen, Lasteinwirkungsdauer, Nutzungsklasse");
        f(m.FireDesign);
        f.in(m.FireExposureSides, 1, 2);
        f.in(m.FireDuration, 1, 3);
        f.in(m.TimberUnitWeight, 0, kUnitWeightMax);
        unitWeight.again(m.TimberUnitWeight, f);
        f(m.CantileverPositiveOnly);
        Cell unused;
        f.any(unused);
        // l/100 .. l/500.
        f.in(m.DeflLimitQInst, 1, 5);
        f.in(m.DeflLimitNetFin, 1, 5);
        f.in(m.DeflLimitFin, 1, 5);
        f(m.CantileverDoubleLimit);
        f.in(m.LoadDurationClass, 1, 4);
        f.in(m.ServiceClass, 1, 3);
        f(m.KdefWetIncrease);
        f(m.GlulamFmIncrease);
        f(m.KertoFmReduction);
        f.in(m.ImposedLoadCategory, 1, 4);
        f.mark("Kippen, Schwingung, Festigkeitswerte, Auflagerpressung");
        f(m.LateralBucklingCheckOn);
        f.in(m.LateralBucklingLength, 0, 200);
        f(m.VibrationCheck);
        f(m.ShearAtDistanceH);
        f.in(m.BendingStrength, kStrengthMin, kStrengthMax);
        f.in(m.ShearStrength, kStrengthMin, kStrengthMax);
        f.in(m.CompressionStrengthParallel, kStrengthMin, kStrengthMax);
        f.in(m.CompressionStrengthPerpendicular, kStrengthMin, kStrengthMax);
        f.in(m.ElasticModulusMean, kStrengthMin, kModulusMax);
        f.in(m.ShearModulusMean, kStrengthMin, kModulusMax);
        f.in(m.MaterialFactor, kStrengthMin, kStrengthMax);
        materialFactor.again(m.MaterialFactor, f);
        // Older files hold 0: the kc,90 of the supports then take 1.
        f.in(m.CommonKc90, 0, kKc90Max);
        f(m.BearingOverhang);
        f.mark("Bemerkungen der Lastzeilen, Schubfestigkeit");
        beams::readLoadRemarks(f, m.LoadRemarks);
        f(m.ShearIncrease);
        f(m.ReservedFlag);
        f.mark("Bemerkungszeilen");
        if ((c = beams::readRemarkLines(f, m.AdditionalRemarkLineCount, m.AdditionalRemarkLines, MaxRemarkLines,
                                        false)) != C::Read)
            return c == C::End;
        f.mark("eigene Baustoffe, Schnee- und Windlasten des Trägers, kc,90 der Auflager");
        // 0 in older files stands for the first. Only the position that uses
        // it needs it in this machine's table.
        f.in(m.UserMaterialIndex, 0, common::UserMaterialTable::kMaxCount);
        if (m.MaterialIndex == OtherMaterial && m.UserMaterialIndex > std::max(1, m.UserMaterials.count()))
            f.refuse(QStringLiteral("Der eigene Baustoff Nr. %1 steht nicht in der Tabelle der eigenen Baustoffe "
                                    "(sie hält %2).")
                         .arg(m.UserMaterialIndex)
                         .arg(m.UserMaterials.count()));
        f(m.OsbFactors);
        f(m.ReduceNearSupportLoads);
        f.in(m.BeamLoadSz, -kLineLoadMax, kLineLoadMax);
        f.in(m.BeamLoadWz, -kLineLoadMax, kLineLoadMax);
        f.in(m.BeamLoadQsz, -kLineLoadMax, kLineLoadMax);
        f.in(m.BeamLoadSy, -kLineLoadMax, kLineLoadMax);
        f.in(m.BeamLoadWy, -kLineLoadMax, kLineLoadMax);
        f.in(m.BeamLoadQsy, -kLineLoadMax, kLineLoadMax);
        // 0 in older files: the value of the whole beam is taken.
        for (int i = 1; i <= n + 1; ++i)
            inRange(m.SupportKc90, 0, kKc90Max, i);
        f(m.SnowExceptionalOnly);
        f.lastFieldEndsItsLine();
        f.finish();
        return true;
    };
    // A field that does not convert or lies outside its list or box, lines
    // after the last record, or a file that ends before the fields every
    // version holds or inside a line, refuses the file.
    // A file cut inside a line was cut, whatever it still holds.
    if (!body() || f.damaged() || f.cutInsideALine()) {
        QString why = f.stopText();
        if (why.isEmpty())
            why = QStringLiteral("Die Datei endet vor den Angaben zum Querschnitt.");
        return {ReadOutcome::Damaged, 0, {}, why};
    }
    // One record a line: a record split over two lines, or two merged,
    // reads its values one after another all the same, but the file was
    // not written so.
    QString shape;
    if (common::refuseOtherShape(bytes, writerFor(m).bytes(), &shape))
        return {ReadOutcome::Damaged, 0, {}, shape};

    for (int i = 1; i <= m.SpanCount; ++i) {
        m.SpanData(i, 0) = i;
        m.SpanData(i, 2) = 1;
    }
    ReadResult result{ReadOutcome::Loaded, 0, f.unread(), {}};
    result.actionsTakenAsOther = actionsToOther(m.LoadTable, m.LoadCount) +
                                 actionsToOther(m.CantileverLoadTable, m.CantileverLoadCount);
    // Older files: a kc,90 of 0 takes the one value of the whole beam, and
    // a user material 0 the first one. Where the file holds the 0 (its last
    // group was read), the notice names the value taken.
    const bool lastGroupRead = !f.ended();
    QStringList* held = lastGroupRead ? &result.defaulted : nullptr;
    for (int i = 1; i <= SupportSlots; ++i)
        common::zeroTo(m.SupportKc90(i), m.CommonKc90 != 0 ? m.CommonKc90 : 1.0, i <= m.SpanCount + 1 ? held : nullptr,
                       QStringLiteral("kc,90 des Auflagers %1").arg(i));
    common::zeroTo(m.UserMaterialIndex, std::int16_t(1), held, QStringLiteral("eigener Baustoff Nr."));
    // Older files name the action of the beam-wide q: it moves to its box.
    const double qz = m.BeamLoadQz, qy = m.BeamLoadQy;
    switch (m.UniformLoadActionKind) {
    case 2: m.BeamLoadSz = qz; m.BeamLoadSy = qy; break;
    case 3: m.BeamLoadWz = qz; m.BeamLoadWy = qy; break;
    case 4: m.BeamLoadQsz = qz; m.BeamLoadQsy = qy; break;
    default: break;
    }
    if (m.UniformLoadActionKind >= 2 && m.UniformLoadActionKind <= 4)
        m.BeamLoadQz = m.BeamLoadQy = 0;
    m.UniformLoadActionKind = 1;
    target = std::move(m);
    return result;
}

} // namespace timberbeam
