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
#include <utility>

namespace timberbeam {

using common::Field;

bool hasDataFileExtension(const QString& path)
{
    return beams::hasExtension(path, QLatin1String("tb3"));
}

QString withDataFileExtension(const QString& path)
{
    // An empty or blank name gets the extension too: the position is
    // written, to ".tb3" if need be.
    return common::withFileExtensionEvenAlone(path, QStringLiteral("tb3"));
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
    w.record({yes(m.CantileverPositiveOnly), Field::any(Cell()), Field::wholeNumber(m.DeflLimitQInst),
              Field::wholeNumber(m.DeflLimitNetFin), i16(m.DeflLimitFin), yes(m.CantileverDoubleLimit),
              i16(m.LoadDurationClass), Field::wholeNumber(m.ServiceClass), yes(m.KdefWetIncrease), yes(m.GlulamFmIncrease)}); // 22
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
    w.record({Field::wholeNumber(m.UserMaterialIndex), yes(m.OsbFactors), yes(m.ReduceNearSupportLoads), dbl(m.BeamLoadSz),
              dbl(m.BeamLoadWz), dbl(m.BeamLoadQsz), dbl(m.BeamLoadSy), dbl(m.BeamLoadWy), dbl(m.BeamLoadQsy)}); // 30
    for (int i = 1; i <= n + 1; ++i) // 31
        w.record({dbl(at(m.SupportKc90, i))});
    w.record({yes(m.SnowExceptionalOnly)}); // 32
    return w;
}

using F = common::RecordField;

using common::BoxRange;
using common::kAnyInt16;
using common::kAnyNumber;
using common::kNotNegative;

// A file may carry any value of a field's kind; the boxes' and tables'
// limits bind only what is typed. What stays refused would leave a later
// step with an earlier position's value, or let a check pass on a value it
// cannot work with:
// - a span count of 0 or less (the span table keeps the old spans) or above
//   the ten spans the analysis holds, and more than 100 load rows; a span
//   count whose fraction rounds up (its last span would stay 0 m long);
// - a material outside its options (the window keeps the old choice);
// - a span length of 0 or less (a section height or width, gamma M, fm,k,
//   fv,k, fc,90,k, E0,mean or G,mean or a deflection limit of 0 or less, a
//   service class other than 1, 2 or 3 and a negative support width or kc,90 are
//   read: the checks that need them say that they cannot be made);
// - a negative cantilever length at an end held as a cantilever (the
//   cantilever is left out; at another end the transfer makes it 0);
// - a load row on span 0 or less or on a fractional span below the last
//   (it names no span and enters no load case; a span beyond the last goes
//   to the last with the transfer), of a kind beyond the list or of an
//   action 0 or negative (none of the load cases takes it), or starting
//   before its span or with a negative length; a span row that carries
//   nothing (load values or factor 0) names any span, kind and action;
// - an action with a fraction (up to the last) where the row has a Q, which
//   no load case would take, and a kind with a half where the row carries a
//   load (the list shows the entry above or below the kind computed);
// - with both cantilevers, a loaded cantilever row on a side with a fraction
//   from 0.5 to 1.5: the side list shows it "links", the load cases put it
//   on the right cantilever, and "Übernehmen" would move it left unseen.
// An end condition no option offers opens hinged, named in takenAsNew; as
// the option it names cannot be chosen, the loads near the supports are
// reduced, as after any step of the reading that fails. A cantilever row on
// any side but 1 loads the right cantilever.

// A number the window takes as a list position (the number less one,
// rounded half to even) and gives back as that position + 1: 1.5 is the
// first entry, 2.5 the third. Within the list are the numbers from half a
// step below the first entry to half a step above the last.
F listEntry(double& v, BoxRange entries)
{
    return F::number(v, {entries.min - 0.5, entries.max + 0.5});
}

int entryOfList(double v)
{
    return int(platform::roundHalfEven(v - 1)) + 1;
}

F aboveZero(double& v)
{
    return F::number(v, kAnyNumber).refuseIf([&v] {
        return v > 0 ? QString() : QStringLiteral("Der Wert muss größer als 0 sein.");
    });
}

// The rows of a load table; 0 is a cell the row's kind leaves empty. A span
// beyond the beam's goes to the last span with the transfer. Actions above
// 4 of older files read (they become 4 below).
// count rows, of which the file holds rowsRead (one fewer where the count
// went up in rounding: that row stays all 0). A span row that carries
// nothing (its load values or its factor 0) loads no span wherever it
// stands, so it may name any span, kind and action, 0 as a row left empty
// is written; a cantilever row carrying nothing any kind.
// bothCantilevers: the file's system holds both cantilevers, so the side
// list of the cantilever loads offers "links" and "rechts".
void readLoadTable(common::TextRecords& rec, Array<double, 2>& table, int count, int rowsRead, bool spans,
                   int spanCount, bool bothCantilevers = false)
{
    const BoxRange cells[11] = {{},
                                {spans ? 1.0 : kAnyNumber.min, kAnyNumber.max},
                                {0, LoadKindCount},
                                kAnyNumber,
                                kAnyNumber,
                                kAnyNumber,
                                kAnyNumber,
                                kNotNegative,
                                kNotNegative,
                                {1, kAnyNumber.max},
                                kAnyNumber};
    if (count > 0)
        table.redim(common::Bounds{1, count}, common::Bounds{1, 10});
    for (int i = 1; i <= std::min(rowsRead, count); ++i) {
        const beams::NextLoadRow next = beams::peekNextLoadRow(rec);
        const bool carries = next.carries();
        const bool empty = spans && !carries;
        // The load cases take a row's Q by its action as a whole number, so
        // a fraction there drops the Q (one above the list becomes the last
        // action); G enters whatever the action. A span row's kind is taken
        // from the table's entry before any case is built; a cantilever
        // row's is rounded half to even into the fitting and the cases,
        // which is the list's entry apart from a half. A row carrying
        // nothing loads no kind, so its kind may be any code.
        const bool wholeAction = !next.read || (next.variableLoad() && next.v[9] <= ActionTypeCount);
        const bool anyAction = next.read && !next.variableLoad();
        const bool wholeKind = !next.read || (!spans && carries && beams::kindShownAsAnotherEntry(next.v[2]));
        // A loaded cantilever row the side list would show as "links" while
        // the cases load the right cantilever with it.
        const bool wholeSide = !spans && bothCantilevers
                               && next.read && carries && beams::sideShownLeftOfRightRow(next.v[1]);
        for (int k = 1; k <= 10; ++k) {
            double& v = table(i, k);
            BoxRange range = cells[k];
            if ((empty && (k == 1 || k == 9)) || (k == 2 && !carries) || (k == 9 && anyAction))
                range = beams::kAnyCode;
            F field = F::number(v, range);
            if ((k == 9 && wholeAction) || (k == 2 && wholeKind) || (k == 1 && wholeSide))
                field.whole();
            if (k == 1 && spans && !empty)
                field.refuseIf([&v, spanCount] {
                    return v == std::floor(v) || v > spanCount
                        ? QString()
                        : QStringLiteral("Die Feldnummer muss eine ganze Zahl sein.");
                });
            rec.read({field});
        }
    }
}

// Actions above 4 enter no load case of the timber beam: they become 4.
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
    return common::readDataFileWith(path, ReadResult{ReadOutcome::Missing, 0, {}, {}, {}}, readDataBytes, m);
}

namespace {

// Records 1 to 12: spans, cantilevers, the beam's line loads, the load rows
// and the project.
void readBeam(common::TextRecords& rec, Model& m, QStringList& takenAsNew)
{
    double stood = 0;
    if (!rec.read({beams::rowCount(rec, m.SpanCount, stood, {1, MaxSpans}, 1)}))
        return;
    const int n = m.SpanCount;
    // 0 hinged, 1 clamped, 2 cantilever; any other code takes a new
    // position's choice, hinged, rather than refusing the file.
    const int endLine = rec.line();
    if (rec.read({F::number(m.RightEndCondition, kAnyInt16).rounded(), F::number(m.LeftEndCondition, kAnyInt16).rounded()}))
        for (auto [end, name] : {std::pair{&m.RightEndCondition, "Lagerung rechts"},
                                 std::pair{&m.LeftEndCondition, "Lagerung links"}})
            if (*end < 0 || *end > 2) {
                takenAsNew << QStringLiteral("Zeile %1: %2 = %3, gelesen als „gelenkig gelagert“")
                                  .arg(endLine)
                                  .arg(QString::fromUtf8(name))
                                  .arg(*end);
                *end = 0;
            }
    for (int i = 1; i <= n; ++i) {
        double length = at(m.SpanData, i, 1);
        if (rec.read({aboveZero(length)}) && m.SpanData.inRange(i, 1))
            m.SpanData(i, 1) = length;
    }
    // 0 where the end holds no cantilever.
    const auto cantilever = [](std::int16_t end) { return end == 2 ? kNotNegative : kAnyNumber; };
    rec.read({F::number(m.LeftCantileverLength, cantilever(m.LeftEndCondition))});
    rec.read({F::number(m.RightCantileverLength, cantilever(m.RightEndCondition))});
    rec.read({beams::rowCount(rec, m.LoadCount, stood, {kAnyInt16.min, MaxLoadRows}, 10, true)});
    const int loadRows = beams::rowsStanding(m.LoadCount, stood);
    rec.read({F::count(m.CantileverLoadCount, {kAnyInt16.min, MaxLoadRows}, 10).rounded()});
    rec.read({F::number(m.BeamLoadGz, kAnyNumber), F::number(m.BeamLoadGy, kAnyNumber),
              F::number(m.BeamLoadQy, kAnyNumber)});
    // An action of q other than 2 to 4 leaves it imposed load. The self
    // weight switch and the unit weight stand again further on; the later
    // copy is the one taken.
    rec.read({F::number(m.BeamLoadQz, kAnyNumber), F::number(m.UniformLoadActionKind, kAnyInt16).rounded(),
              F::truth(m.SelfWeightOn), F::number(m.TimberUnitWeight, kAnyNumber)});
    if (rec.failed())
        return;
    readLoadTable(rec, m.LoadTable, m.LoadCount, loadRows, true, n);
    // The transfer takes a cantilever's length where its end is a cantilever.
    const bool both = m.LeftEndCondition == 2 && m.LeftCantileverLength > 0 && m.RightEndCondition == 2
                      && m.RightCantileverLength > 0;
    readLoadTable(rec, m.CantileverLoadTable, m.CantileverLoadCount, m.CantileverLoadCount, false, n, both);
    beams::readProjectRecord(rec, m.suite.project);
}

// Records 13 to 17: material, remark box, picture, position text and the
// section, which every file of the program holds.
void readSection(common::TextRecords& rec, Model& m)
{
    double material = m.MaterialIndex;
    if (rec.read({listEntry(material, {1, MaterialCount})}))
        m.MaterialIndex = std::int16_t(entryOfList(material));
    for (int i = 1; i <= RemarkBoxLineCount; ++i)
        beams::readTextRecord(rec, m.RemarkLines, QString(), i);
    rec.read({F::text(m.PrintPicturePath), F::number(m.PrintPictureHeight, kAnyNumber),
              F::number(m.PrintPictureWidth, kAnyNumber)});
    rec.read({F::text(m.suite.project.PositionText)});
    // Any girder count up to 1 is one girder.
    rec.read({F::number(m.GirderCount, kAnyInt16).rounded(), F::number(m.SectionHeight, kAnyNumber),
              F::number(m.SectionWidth, kAnyNumber)});
}

// Records 18 to 25, which older versions did not all write.
void readDesignChoices(common::TextRecords& rec, Model& m)
{
    const int n = m.SpanCount;
    const QString material =
        QStringLiteral("Materialbeiwert, Eigengewicht, Schnee und Wind, Geländehöhe, Auflagerbreiten");
    rec.read({F::number(m.MaterialFactor, kAnyNumber)}, material);
    rec.read({F::truth(m.SelfWeightOn), F::truth(m.SnowWindPerSpan), F::truth(m.AccidentalSnow),
              // 300 or 3000 as the altitude option sets it.
              F::number(m.SiteAltitude, common::kAnyNumber).rounded()},
             material);
    for (int i = 1; i <= n + 1; ++i)
        beams::readNumberRecord(rec, m.SupportWidths, kAnyNumber, material, i);
    const QString fire = QStringLiteral("Brandschutz, Durchbiegungsgrenzen, Lasteinwirkungsdauer, Nutzungsklasse");
    // Sides other than 1 are four-sided, a duration other than 1 and 2 F90.
    rec.read({F::truth(m.FireDesign), F::number(m.FireExposureSides, kAnyInt16).rounded(),
              F::number(m.FireDuration, kAnyInt16).rounded(),
              F::number(m.TimberUnitWeight, kAnyNumber)},
             fire);
    // Deflection limits l/(100 n), the dialog's n 1 to 5; any other n is read
    // (the third one whole, a fraction rounded half to even, as its field
    // takes it) and one of 0 or less leaves the
    // deflection check not made. The second field is no longer used.
    // A load duration class other than 1 to 3 is "sehr kurz", a category
    // other than 1 to 3 the other imposed loads.
    Cell unused;
    rec.read({F::truth(m.CantileverPositiveOnly), F::value(unused), F::number(m.DeflLimitQInst, kAnyNumber),
              F::number(m.DeflLimitNetFin, kAnyNumber), F::number(m.DeflLimitFin, kAnyInt16).rounded(),
              F::truth(m.CantileverDoubleLimit), F::number(m.LoadDurationClass, kAnyInt16).rounded(),
              F::number(m.ServiceClass, kAnyNumber), F::truth(m.KdefWetIncrease), F::truth(m.GlulamFmIncrease)},
             fire);
    // A tilting length below 0 keeps kcrit at 1, as a short one does.
    rec.read({F::truth(m.KertoFmReduction), F::number(m.ImposedLoadCategory, kAnyInt16).rounded(),
              F::truth(m.LateralBucklingCheckOn), F::number(m.LateralBucklingLength, kAnyNumber)},
             fire);
    const QString strengths = QStringLiteral("Kippen, Schwingung, Festigkeitswerte, Auflagerpressung");
    rec.read({F::truth(m.VibrationCheck), F::truth(m.ShearAtDistanceH)}, strengths);
    // fc,0,k enters no check of the beam.
    rec.read({F::number(m.BendingStrength, kAnyNumber), F::number(m.ShearStrength, kAnyNumber),
              F::number(m.CompressionStrengthParallel, kAnyNumber),
              F::number(m.CompressionStrengthPerpendicular, kAnyNumber), F::number(m.ElasticModulusMean, kAnyNumber),
              F::number(m.ShearModulusMean, kAnyNumber), F::number(m.MaterialFactor, kAnyNumber),
              F::number(m.CommonKc90, kAnyNumber), F::truth(m.BearingOverhang)},
             strengths);
}

// Records 26 to 32: remarks, own materials, the beam's snow and wind loads
// and the kc,90 of the supports.
void readRemarksAndLoads(common::TextRecords& rec, Model& m)
{
    const QString remarks = QStringLiteral("Bemerkungen der Lastzeilen, Schubfestigkeit");
    beams::readLoadRemarks(rec, m.LoadRemarks, remarks);
    rec.read({F::truth(m.ShearIncrease), F::truth(m.ReservedFlag)}, remarks);
    beams::readRemarkLines(rec, m.AdditionalRemarkLineCount, m.AdditionalRemarkLines, MaxRemarkLines,
                           QStringLiteral("Bemerkungszeilen"));
    const QString own = QStringLiteral("eigene Baustoffe, Schnee- und Windlasten des Trägers, kc,90 der Auflager");
    // 0 in older files stands for the first. A number beyond this machine's
    // table is read as it stands: the position keeps its own material values.
    rec.read({F::number(m.UserMaterialIndex, kAnyNumber), F::truth(m.OsbFactors),
              F::truth(m.ReduceNearSupportLoads), F::number(m.BeamLoadSz, kAnyNumber),
              F::number(m.BeamLoadWz, kAnyNumber), F::number(m.BeamLoadQsz, kAnyNumber),
              F::number(m.BeamLoadSy, kAnyNumber), F::number(m.BeamLoadWy, kAnyNumber),
              F::number(m.BeamLoadQsy, kAnyNumber)},
             own);
    // 0 in older files: the value of the whole beam is taken.
    for (int i = 1; i <= m.SpanCount + 1; ++i)
        beams::readNumberRecord(rec, m.SupportKc90, kAnyNumber, own, i);
    rec.read({F::truth(m.SnowExceptionalOnly)}, own);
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

    // A field that does not convert or that the reads above refuse, a line
    // of another shape, lines after the last record, or a file that ends
    // before the section or inside a line refuses the file.
    common::TextRecords rec(bytes);
    QStringList takenAsNew;
    readBeam(rec, m, takenAsNew);
    readSection(rec, m);
    readDesignChoices(rec, m);
    readRemarksAndLoads(rec, m);
    if (!rec.finish())
        return {ReadOutcome::Damaged, 0, {}, rec.problem(), {}};

    for (int i = 1; i <= m.SpanCount; ++i) {
        m.SpanData(i, 0) = i;
        m.SpanData(i, 2) = 1;
    }
    ReadResult result{ReadOutcome::Loaded, 0, rec.filledValues(), {}, takenAsNew};
    result.actionsTakenAsOther = actionsToOther(m.LoadTable, m.LoadCount) +
                                 actionsToOther(m.CantileverLoadTable, m.CantileverLoadCount);
    // Older files: a kc,90 of 0 takes the one value of the whole beam, and
    // a user material 0 the first one. Where the file holds the 0 (its last
    // group was read), the notice names the value taken.
    const bool lastGroupRead = !rec.ended();
    // A file that ends early, or an end condition no option offers, reduces
    // the loads near the supports, whatever the file held for that choice.
    if (!lastGroupRead || !takenAsNew.isEmpty())
        m.ReduceNearSupportLoads = true;
    QStringList* held = lastGroupRead ? &result.defaulted.replaced : nullptr;
    for (int i = 1; i <= SupportSlots; ++i)
        common::zeroTo(m.SupportKc90(i), m.CommonKc90 != 0 ? m.CommonKc90 : 1.0, i <= m.SpanCount + 1 ? held : nullptr,
                       QStringLiteral("kc,90 des Auflagers %1").arg(i));
    common::zeroTo(m.UserMaterialIndex, 1.0, held, QStringLiteral("eigener Baustoff Nr."));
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
