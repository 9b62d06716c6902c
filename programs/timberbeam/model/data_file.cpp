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

using F = common::RecordField;

// The limits of the table cells the values come from.
constexpr common::BoxRange kSpanLength{0.1, beams::LoadPositionLimit};
constexpr common::BoxRange kEndCondition{0, 2};
constexpr common::BoxRange kSupportWidth{0, 100};
// Older files hold 0: the kc,90 then take the beam's one value or 1.
constexpr common::BoxRange kKc90{0, 10};

// The rows of a load table, each cell as the table allows it; 0 is a cell
// the row's kind leaves empty. sides: the span count, or the two
// cantilevers; a span load names one of the file's spans. Actions 5 to 13
// of older files read (they become 4 below).
void readLoadTable(common::TextRecords& rec, Array<double, 2>& table, int count, int sides, bool spans)
{
    constexpr common::BoxRange value{-beams::LoadValueLimit, beams::LoadValueLimit};
    constexpr common::BoxRange position{0, beams::LoadPositionLimit};
    const common::BoxRange cells[11] = {{},    {spans ? 1.0 : 0.0, double(sides)}, {0, LoadKindCount},
                                        value, value, value, value, position, position,
                                        {0, StoredActionTypeLimit}, value};
    if (count > 0)
        table.redim(common::Bounds{1, count}, common::Bounds{1, 10});
    for (int i = 1; i <= count; ++i)
        for (int k = 1; k <= 10; ++k) {
            double& v = table(i, k);
            F field = F::number(v, cells[k]);
            if (k == 1 || k == 2 || k == 9)
                field.whole();
            rec.read({field});
        }
}

// A value the file holds twice (written from the one value): two copies
// that differ make no position, so the file is refused at the second.
struct Twice {
    const char* name;
    bool flag = false;
    const double* value = nullptr;
    double first = 0;
    int line = 0;
    void firstAt(const common::TextRecords& rec)
    {
        first = *value;
        line = rec.problemLine() == 0 ? rec.line() - 1 : 0;
    }
    std::function<QString()> again() const
    {
        return [this] {
            if (line == 0 || *value == first)
                return QString();
            return QStringLiteral("%1 steht schon in Zeile %2, dort als %3; zwei verschiedene Werte ergeben keine "
                                  "Position.")
                .arg(QString::fromUtf8(name))
                .arg(line)
                .arg(flag ? QString::fromLatin1(first != 0 ? "#TRUE#" : "#FALSE#") : platform::plainNumber(first));
        };
    }
};

struct Copies {
    double selfWeight = 0;
    Twice selfWeightOn{"Der Schalter für das Eigengewicht", true, &selfWeight};
    Twice unitWeight{"Die Wichte des Holzes"};
    Twice materialFactor{"Der Materialbeiwert"};
    // An older file's beam-wide q of action 2 to 4 goes to that action's
    // boxes: a box of the file that holds another value there is the second
    // copy (a 0 is an older file's empty box).
    int qAction = 1;
    int qzLine = 0, qyLine = 0;
    double qz = 0, qy = 0;
    std::function<QString()> movedQ(int action, const char* name, const double& box, bool y) const
    {
        return [=, this, &box] {
            const double q = y ? qy : qz;
            const int line = y ? qyLine : qzLine;
            if (qAction != action || line == 0 || box == 0 || box == q)
                return QString();
            return QStringLiteral("%1 steht schon in Zeile %2 (q der Einwirkung %3), dort als %4; zwei verschiedene "
                                  "Werte ergeben keine Position.")
                .arg(QString::fromUtf8(name))
                .arg(line)
                .arg(action)
                .arg(platform::plainNumber(q));
        };
    }
};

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

namespace {

// Records 1 to 12: spans, cantilevers, the beam's line loads, the load rows
// and the project.
void readBeam(common::TextRecords& rec, Model& m, Copies& copies)
{
    if (!rec.read({F::count(m.SpanCount, {1, MaxSpans}, 1)}))
        return;
    const int n = m.SpanCount;
    rec.read({F::number(m.RightEndCondition, kEndCondition), F::number(m.LeftEndCondition, kEndCondition)});
    for (int i = 1; i <= n; ++i)
        beams::readNumberRecord(rec, m.SpanData, kSpanLength, QString(), i, 1);
    // A length of 0 where the end holds no cantilever.
    rec.read({F::number(m.LeftCantileverLength, kCantileverLengthBox).orZero()});
    rec.read({F::number(m.RightCantileverLength, kCantileverLengthBox).orZero()});
    rec.read({F::count(m.LoadCount, {0, MaxLoadRows}, 10)});
    rec.read({F::count(m.CantileverLoadCount, {0, MaxLoadRows}, 10)});
    rec.read({F::number(m.BeamLoadGz, kBeamLineLoadBox), F::number(m.BeamLoadGy, kBeamLineLoadBox),
              F::number(m.BeamLoadQy, kBeamLineLoadBox)});
    copies.qy = m.BeamLoadQy;
    copies.qyLine = rec.problemLine() == 0 ? rec.line() - 1 : 0;
    bool selfWeight = false;
    rec.read({F::number(m.BeamLoadQz, kBeamLineLoadBox), F::number(m.UniformLoadActionKind, {1, ActionTypeCount}),
              F::checkBox(selfWeight), F::number(m.TimberUnitWeight, kUnitWeightBox)});
    copies.qz = m.BeamLoadQz;
    copies.qzLine = rec.problemLine() == 0 ? rec.line() - 1 : 0;
    copies.qAction = m.UniformLoadActionKind;
    m.SelfWeightOn = selfWeight;
    copies.selfWeight = selfWeight ? 1 : 0;
    copies.selfWeightOn.firstAt(rec);
    copies.unitWeight.value = &m.TimberUnitWeight;
    copies.unitWeight.firstAt(rec);
    if (rec.failed())
        return;
    readLoadTable(rec, m.LoadTable, m.LoadCount, n, true);
    readLoadTable(rec, m.CantileverLoadTable, m.CantileverLoadCount, 2, false);
    beams::readProjectRecord(rec, m.suite.project);
}

// Records 13 to 17: material, remark box, picture, position text and the
// section, which every file of the program holds.
void readSection(common::TextRecords& rec, Model& m)
{
    rec.read({F::number(m.MaterialIndex, {1, MaterialCount})});
    for (int i = 1; i <= RemarkBoxLineCount; ++i)
        beams::readTextRecord(rec, m.RemarkLines, QString(), i);
    // The print picture's size in mm as its dialog fits it to the page.
    rec.read({F::text(m.PrintPicturePath), F::number(m.PrintPictureHeight, {0, 240}),
              F::number(m.PrintPictureWidth, {0, 170})});
    rec.read({F::text(m.suite.project.PositionText)});
    rec.read({F::number(m.GirderCount, kGirderCountBox), F::number(m.SectionHeight, kSectionHeightBox),
              F::number(m.SectionWidth, kSectionWidthBox)});
}

// Records 18 to 25, which older versions did not all write.
void readDesignChoices(common::TextRecords& rec, Model& m, Copies& copies)
{
    const int n = m.SpanCount;
    const QString material =
        QStringLiteral("Materialbeiwert, Eigengewicht, Schnee und Wind, Geländehöhe, Auflagerbreiten");
    copies.materialFactor.value = &m.MaterialFactor;
    if (rec.read({F::number(m.MaterialFactor, kStrengthBox)}, material))
        copies.materialFactor.firstAt(rec);
    bool selfWeight = m.SelfWeightOn;
    rec.read({F::checkBox(selfWeight).refuseIf([&] {
                  copies.selfWeight = selfWeight ? 1 : 0;
                  return copies.selfWeightOn.again()();
              }),
              F::checkBox(m.SnowWindPerSpan), F::checkBox(m.AccidentalSnow),
              // 300 or 3000 as the altitude option sets it.
              F::number(m.SiteAltitude, common::kAnyNumber)},
             material);
    m.SelfWeightOn = selfWeight;
    for (int i = 1; i <= n + 1; ++i)
        beams::readNumberRecord(rec, m.SupportWidths, kSupportWidth, material, i);
    const QString fire = QStringLiteral("Brandschutz, Durchbiegungsgrenzen, Lasteinwirkungsdauer, Nutzungsklasse");
    rec.read({F::checkBox(m.FireDesign), F::number(m.FireExposureSides, {1, 2}), F::number(m.FireDuration, {1, 3}),
              F::number(m.TimberUnitWeight, kUnitWeightBox).refuseIf(copies.unitWeight.again())},
             fire);
    // Deflection limits l/100 .. l/500; the second field is no longer used.
    Cell unused;
    rec.read({F::checkBox(m.CantileverPositiveOnly), F::value(unused), F::number(m.DeflLimitQInst, {1, 5}),
              F::number(m.DeflLimitNetFin, {1, 5}), F::number(m.DeflLimitFin, {1, 5}),
              F::checkBox(m.CantileverDoubleLimit), F::number(m.LoadDurationClass, {1, 4}),
              F::number(m.ServiceClass, {1, 3}), F::checkBox(m.KdefWetIncrease), F::checkBox(m.GlulamFmIncrease)},
             fire);
    rec.read({F::checkBox(m.KertoFmReduction), F::number(m.ImposedLoadCategory, {1, 4}),
              F::checkBox(m.LateralBucklingCheckOn), F::number(m.LateralBucklingLength, kBucklingLengthBox)},
             fire);
    const QString strengths = QStringLiteral("Kippen, Schwingung, Festigkeitswerte, Auflagerpressung");
    rec.read({F::checkBox(m.VibrationCheck), F::checkBox(m.ShearAtDistanceH)}, strengths);
    rec.read({F::number(m.BendingStrength, kStrengthBox), F::number(m.ShearStrength, kStrengthBox),
              F::number(m.CompressionStrengthParallel, kStrengthBox),
              F::number(m.CompressionStrengthPerpendicular, kStrengthBox),
              F::number(m.ElasticModulusMean, kModulusBox), F::number(m.ShearModulusMean, kModulusBox),
              F::number(m.MaterialFactor, kStrengthBox).refuseIf(copies.materialFactor.again()),
              F::number(m.CommonKc90, kKc90), F::checkBox(m.BearingOverhang)},
             strengths);
}

// Records 26 to 32: remarks, own materials, the beam's snow and wind loads
// and the kc,90 of the supports.
void readRemarksAndLoads(common::TextRecords& rec, Model& m, const Copies& copies)
{
    const QString remarks = QStringLiteral("Bemerkungen der Lastzeilen, Schubfestigkeit");
    beams::readLoadRemarks(rec, m.LoadRemarks, remarks);
    rec.read({F::checkBox(m.ShearIncrease), F::checkBox(m.ReservedFlag)}, remarks);
    beams::readRemarkLines(rec, m.AdditionalRemarkLineCount, m.AdditionalRemarkLines, MaxRemarkLines, false,
                           QStringLiteral("Bemerkungszeilen"));
    const QString own = QStringLiteral("eigene Baustoffe, Schnee- und Windlasten des Trägers, kc,90 der Auflager");
    // 0 in older files stands for the first. A number beyond this machine's
    // table is read as it stands: the position keeps its own material values.
    rec.read({F::number(m.UserMaterialIndex, {0, common::UserMaterialTable::kMaxCount}),
              F::checkBox(m.OsbFactors), F::checkBox(m.ReduceNearSupportLoads),
              F::number(m.BeamLoadSz, kBeamLineLoadBox).refuseIf(copies.movedQ(2, "qz aus s", m.BeamLoadSz, false)),
              F::number(m.BeamLoadWz, kBeamLineLoadBox).refuseIf(copies.movedQ(3, "qz aus w", m.BeamLoadWz, false)),
              F::number(m.BeamLoadQsz, kBeamLineLoadBox).refuseIf(copies.movedQ(4, "qz aus qs", m.BeamLoadQsz, false)),
              F::number(m.BeamLoadSy, kBeamLineLoadBox).refuseIf(copies.movedQ(2, "qy aus s", m.BeamLoadSy, true)),
              F::number(m.BeamLoadWy, kBeamLineLoadBox).refuseIf(copies.movedQ(3, "qy aus w", m.BeamLoadWy, true)),
              F::number(m.BeamLoadQsy, kBeamLineLoadBox).refuseIf(copies.movedQ(4, "qy aus qs", m.BeamLoadQsy, true))},
             own);
    // 0 in older files: the value of the whole beam is taken.
    for (int i = 1; i <= m.SpanCount + 1; ++i)
        beams::readNumberRecord(rec, m.SupportKc90, kKc90, own, i);
    rec.read({F::checkBox(m.SnowExceptionalOnly)}, own);
}

} // namespace

ReadResult readDataBytes(const QByteArray& bytes, Model& target)
{
    // The position is read into a copy that starts as a new file, so neither
    // a short file nor a refused one mixes with the open position.
    Model m = target;
    resetInput(m);
    common::resetPositionFields(m.suite.project);
    // kc,90 left 0 by the file are filled in after reading.
    for (int i = 1; i <= SupportSlots; ++i)
        m.SupportKc90(i) = 0;

    // A field that does not convert or lies outside its list or box, a line
    // of another shape, lines after the last record, or a file that ends
    // before the section or inside a line refuses the file.
    common::TextRecords rec(bytes);
    Copies copies;
    readBeam(rec, m, copies);
    readSection(rec, m);
    readDesignChoices(rec, m, copies);
    readRemarksAndLoads(rec, m, copies);
    if (!rec.finish())
        return {ReadOutcome::Damaged, 0, {}, rec.problem()};

    for (int i = 1; i <= m.SpanCount; ++i) {
        m.SpanData(i, 0) = i;
        m.SpanData(i, 2) = 1;
    }
    ReadResult result{ReadOutcome::Loaded, 0, rec.filledValues(), {}};
    result.actionsTakenAsOther = actionsToOther(m.LoadTable, m.LoadCount) +
                                 actionsToOther(m.CantileverLoadTable, m.CantileverLoadCount);
    // Older files: a kc,90 of 0 takes the one value of the whole beam, and
    // a user material 0 the first one. Where the file holds the 0 (its last
    // group was read), the notice names the value taken.
    const bool lastGroupRead = !rec.ended();
    QStringList* held = lastGroupRead ? &result.defaulted.replaced : nullptr;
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
