#include "programs/timberbeam/model/data_file.h"

#include "families/beam/analysis/data_fields.h"
#include "families/beam/analysis/load_records.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>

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

bool whole(double v) { return v == std::floor(v); }

// A load kind of a row: 0 is a cell never filled in.
bool kindValid(double v) { return v == 0 || (v >= 1 && v <= LoadKindCount && whole(v)); }
bool actionValid(double v) { return v == 0 || (v >= 1 && v <= StoredActionTypeLimit && whole(v)); }

bool rowsValid(const Array<double, 2>& t, int count)
{
    for (int i = 1; i <= count; ++i)
        if (!kindValid(at(t, i, 2)) || !actionValid(at(t, i, 9)))
            return false;
    return true;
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
    return common::readDataFileWith(path, ReadResult{ReadOutcome::Missing, 0, {}}, readDataBytes, m);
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
            f(m.SpanData, i, 1);
        if (!beams::readCantileverRecords(f, m, MaxLoadRows))
            return false;
        f(m.BeamLoadGz);
        f(m.BeamLoadGy);
        f(m.BeamLoadQy);
        f(m.BeamLoadQz);
        f(m.UniformLoadActionKind);
        f(m.SelfWeightOn);
        f(m.TimberUnitWeight);
        beams::readLoadRecords(f, m);
        f(m.MaterialIndex);
        for (int i = 1; i <= RemarkBoxLineCount; ++i)
            f(m.RemarkLines, i);
        f(m.PrintPicturePath);
        f.any(m.PrintPictureHeight);
        f(m.PrintPictureWidth);
        f(pd.PositionText);
        f(m.GirderCount);
        f(m.SectionHeight);
        f(m.SectionWidth);
        // Every file of the program holds the records up to the section; one
        // that ends before them is cut short.
        if (f.ended())
            return false;
        f.mark("Materialbeiwert, Eigengewicht, Schnee und Wind, Geländehöhe, Auflagerbreiten");
        f(m.MaterialFactor);
        f(m.SelfWeightOn);
        f(m.SnowWindPerSpan);
        f(m.AccidentalSnow);
        f(m.SiteAltitude);
        for (int i = 1; i <= n + 1; ++i)
            f(m.SupportWidths, i);
        f.mark("Brandschutz, Durchbiegungsgrenzen, Lasteinwirkungsdauer, Nutzungsklasse");
        f(m.FireDesign);
        f(m.FireExposureSides);
        f(m.FireDuration);
        f(m.TimberUnitWeight);
        f(m.CantileverPositiveOnly);
        Cell unused;
        f.any(unused);
        f(m.DeflLimitQInst);
        f(m.DeflLimitNetFin);
        f(m.DeflLimitFin);
        f(m.CantileverDoubleLimit);
        f(m.LoadDurationClass);
        f(m.ServiceClass);
        f(m.KdefWetIncrease);
        f(m.GlulamFmIncrease);
        f(m.KertoFmReduction);
        f(m.ImposedLoadCategory);
        f.mark("Kippen, Schwingung, Festigkeitswerte, Auflagerpressung");
        f(m.LateralBucklingCheckOn);
        f(m.LateralBucklingLength);
        f(m.VibrationCheck);
        f(m.ShearAtDistanceH);
        f(m.BendingStrength);
        f(m.ShearStrength);
        f(m.CompressionStrengthParallel);
        f(m.CompressionStrengthPerpendicular);
        f(m.ElasticModulusMean);
        f(m.ShearModulusMean);
        f(m.MaterialFactor);
        f(m.CommonKc90);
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
        f(m.UserMaterialIndex);
        f(m.OsbFactors);
        f(m.ReduceNearSupportLoads);
        f(m.BeamLoadSz);
        f(m.BeamLoadWz);
        f(m.BeamLoadQsz);
        f(m.BeamLoadSy);
        f(m.BeamLoadWy);
        f(m.BeamLoadQsy);
        for (int i = 1; i <= n + 1; ++i)
            f(m.SupportKc90, i);
        f(m.SnowExceptionalOnly);
        return true;
    };
    // A field that does not convert, or a file that ends before the fields
    // every version holds, refuses the file.
    if (!body() || f.damaged() || !rowsValid(m.LoadTable, m.LoadCount) || !rowsValid(m.CantileverLoadTable, m.CantileverLoadCount) ||
        m.MaterialIndex < 1 || m.MaterialIndex > MaterialCount)
        return {ReadOutcome::Damaged, 0, {}};

    for (int i = 1; i <= m.SpanCount; ++i) {
        m.SpanData(i, 0) = i;
        m.SpanData(i, 2) = 1;
    }
    ReadResult result{ReadOutcome::Loaded, 0, f.unread()};
    result.actionsTakenAsOther = actionsToOther(m.LoadTable, m.LoadCount) +
                                 actionsToOther(m.CantileverLoadTable, m.CantileverLoadCount);
    // Older files: a kc,90 of 0 takes the one value of the whole beam.
    for (int i = 1; i <= SupportSlots; ++i)
        if (m.SupportKc90(i) == 0)
            m.SupportKc90(i) = m.CommonKc90 != 0 ? m.CommonKc90 : 1.0;
    if (m.UserMaterialIndex < 1)
        m.UserMaterialIndex = 1;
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
