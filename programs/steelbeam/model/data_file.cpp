#include "programs/steelbeam/model/data_file.h"

#include "families/beam/analysis/data_fields.h"
#include "families/beam/analysis/load_records.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>

#include <array>

namespace steelbeam {

using common::Cell;
using common::Field;

bool hasDataFileExtension(const QString& path)
{
    return beams::hasExtension(path, QLatin1String("svt"));
}

QString withDataFileExtension(const QString& path)
{
    return common::withFileExtension(path, QStringLiteral("svt"));
}

namespace {

using beams::at;
using beams::dbl;
using beams::i16;
using beams::txt;

common::TextWriter writerFor(const Model& m)
{
    common::TextWriter w;
    const common::ProjectData& pd = m.suite.project;
    w.record({i16(m.SpanCount)});                                   // 1
    w.record({i16(m.RightEndCondition), i16(m.LeftEndCondition)}); // 2
    for (int i = 1; i <= m.SpanCount; ++i)                          // 3
        w.record({dbl(at(m.SpanData, i, 0)), dbl(at(m.SpanData, i, 1)), dbl(at(m.SpanData, i, 2))});
    beams::writeCantileverRecords(w, m); // 4-7
    w.record({dbl(m.BeamLoadG)});                                   // 8
    w.record({dbl(m.BeamLoadQ), i16(m.BeamLoadQActionType)});       // 9
    beams::writeLoadRecords(w, m); // 10-12
    w.record({i16(m.SteelGrade), txt(m.OtherMaterialName), dbl(m.YieldStrength), dbl(m.OtherMaterialModulus)}); // 13
    for (int i = 1; i <= RemarkBoxLineCount; ++i)                   // 14
        w.record({txt(at(m.RemarkBoxLines, i))});
    w.record({txt(m.PrintPicturePath), Field::any(m.PrintPictureHeight), dbl(m.PrintPictureWidth)}); // 15
    w.record({txt(pd.PositionText)});                               // 16
    w.record({i16(m.SelectedProfileIndex), i16(m.ProfileSeries), i16(m.ProfileRotated)}); // 17
    w.record({i16(m.StressMethod), i16(m.CompressionFlangeRestraint), dbl(m.RestraintSpacing)}); // 18
    w.record({i16(m.WeldedProfile), i16(m.LoadPosition), i16(m.ApplyAlphaPlStar), dbl(m.PartialFactorSteel),
              Field::boolean(m.SteelLocalPlasticity), Field::boolean(m.SteelAngleStressIncrease)}); // 19
    w.record({i16(m.ZetaChoice), Field::boolean(m.SimplifiedCriticalMoment), i16(m.SelfWeightOn),
              i16(m.SnowWindPerSpan), i16(m.GirderCount), i16(m.SnowExceptional23)}); // 20
    beams::writeLoadRemarks(w, m.LoadRemarks);                                    // 21
    w.record({i16(m.FireProtection), i16(m.CorrosionProtectionNote)}); // 22
    w.record({i16(m.RemarkLineCount)});                             // 23
    for (int i = 1; i <= m.RemarkLineCount; ++i)                    // 24
        w.record({txt(at(m.RemarkLines, i))});
    w.record({i16(m.SnowExceptionalOnly)});                         // 25
    return w;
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

ReadOutcome readDataFile(const QString& path, Model& m, QStringList* defaulted, QString* problem,
                         const common::ProfileTable* profiles)
{
    if (problem)
        problem->clear();
    return common::readDataFileWith(path, ReadOutcome::Missing, [&](const QByteArray& bytes) {
        return readDataBytes(bytes, m, defaulted, problem, profiles);
    });
}

namespace {

using F = common::RecordField;

// The print picture's size in mm as its dialog fits it to the page; 0 is
// a size never set, and a fitted side may fall below the boxes' 1 mm.
constexpr common::BoxRange kPictureHeight{0, 240}, kPictureWidth{0, 170};
// 0 hinged, 1 clamped, 2 cantilever.
constexpr common::BoxRange kEndCondition{0, 2};
constexpr common::BoxRange kSpanLength{0.1, beams::LoadPositionLimit};
// A check box the program writes as -1 (on) or 0; 1 is taken as on too.
constexpr common::BoxRange kSwitch{-1, 1};

// Limits of the ten columns of a load row, as the tables take them. Span
// (or cantilever), kind and action are 0 in a cell never filled in, a
// length is 0 for a point load.
using LoadColumns = std::array<common::BoxRange, 10>;
constexpr common::BoxRange kLoadValue{-beams::LoadValueLimit, beams::LoadValueLimit};
constexpr common::BoxRange kPosition{0, beams::LoadPositionLimit};
// firstColumnMax: a span load names one of the file's spans, a cantilever
// load 1 left or 2 right.
constexpr LoadColumns loadColumns(int firstColumnMin, int firstColumnMax)
{
    return {{{double(firstColumnMin), double(firstColumnMax)}, {0, LoadKindCount}, kLoadValue, kLoadValue, kLoadValue,
             kLoadValue, kPosition, kPosition, {0, ActionTypeCount}, kLoadValue}};
}

// Each value of a load row on a line of its own; kind and action are
// entries of their lists.
void readLoadTable(common::TextRecords& rec, Array<double, 2>& table, int count, const LoadColumns& columns)
{
    if (count > 0)
        table.redim(Bounds{1, count}, Bounds{1, 10});
    for (int i = 1; i <= count; ++i)
        for (int k = 1; k <= 10; ++k) {
            double& v = table(i, k);
            F field = F::number(v, columns[std::size_t(k - 1)]);
            if (k == 2 || k == 9)
                field.refuseIf([&v] {
                    return v == double(int(v))
                               ? QString()
                               : QStringLiteral("Eine Lastzeile hält eine Lastart oder Einwirkung außerhalb ihrer Liste.");
                });
            rec.read({field});
        }
}

// Records 1 to 12: spans, cantilevers, the beam's line loads, the load rows
// and the project.
void readBeam(common::TextRecords& rec, Model& m)
{
    if (!rec.read({F::count(m.SpanCount, {1, MaxSpans}, 1)}))
        return;
    const int n = m.SpanCount;
    rec.read({F::number(m.RightEndCondition, kEndCondition), F::number(m.LeftEndCondition, kEndCondition)});
    m.SpanData.redim(Bounds{1, 2 * MaxSpans}, Bounds{0, 2});
    // The program numbers the spans itself (0 where it never did). The
    // stiffness ratio has no box: the program writes 1, and the analysis
    // takes 1 for any ratio not above 0.
    for (int i = 1; i <= n; ++i)
        rec.read({F::number(m.SpanData(i, 0), {0, MaxSpans}), F::number(m.SpanData(i, 1), kSpanLength),
                  F::number(m.SpanData(i, 2), common::kAnyNumber)});
    // A length of 0 where the end holds no cantilever.
    rec.read({F::number(m.LeftCantileverLength, kCantileverLengthBox).orZero()});
    rec.read({F::number(m.RightCantileverLength, kCantileverLengthBox).orZero()});
    rec.read({F::count(m.LoadCount, {0, MaxLoadRows}, 10)});
    rec.read({F::count(m.CantileverLoadCount, {0, MaxLoadRows}, 10)});
    rec.read({F::number(m.BeamLoadG, kBeamLineLoadBox)});
    rec.read({F::number(m.BeamLoadQ, kBeamLineLoadBox), F::number(m.BeamLoadQActionType, {1, ActionTypeCount})});
    if (rec.failed())
        return;
    readLoadTable(rec, m.LoadTable, m.LoadCount, loadColumns(1, n));
    // Column 1 of a cantilever load: 1 left, 2 right.
    readLoadTable(rec, m.CantileverLoadTable, m.CantileverLoadCount, loadColumns(0, 2));
    beams::readProjectRecord(rec, m.suite.project);
}

// Records 13 to 17: material, remark box, picture, position text and
// profile, which every file of the program holds.
void readMaterialAndProfile(common::TextRecords& rec, Model& m, const common::ProfileTable* profiles)
{
    // fy,k and E of another material; 0 takes 240 and 20000.
    rec.read({F::number(m.SteelGrade, {1, 3}), F::text(m.OtherMaterialName),
              F::number(m.YieldStrength, kYieldStrengthBox).orZero(),
              F::number(m.OtherMaterialModulus, kModulusBox).orZero()});
    for (int i = 1; i <= RemarkBoxLineCount; ++i)
        beams::readTextRecord(rec, m.RemarkBoxLines, QString(), i);
    rec.read({F::text(m.PrintPicturePath), F::number(m.PrintPictureHeight, kPictureHeight),
              F::number(m.PrintPictureWidth, kPictureWidth)});
    rec.read({F::text(m.suite.project.PositionText)});
    // A row 0 stands for the first.
    rec.read({F::number(m.SelectedProfileIndex, {0, common::kProfileRowCapacity}),
              F::number(m.ProfileSeries, {1, SeriesCount}).refuseIf([&m, profiles] {
                  const int rows = profiles ? profiles->count(m.ProfileSeries) : 0;
                  if (rows > 0 && m.SelectedProfileIndex > rows)
                      return QStringLiteral("Das Profil Nr. %1 steht nicht in dieser Profilreihe (sie hält %2 Profile).")
                          .arg(m.SelectedProfileIndex)
                          .arg(rows);
                  return QString();
              }),
              F::number(m.ProfileRotated, kSwitch)});
}

// Records 18 to 25, which older versions did not all write.
void readDesignChoices(common::TextRecords& rec, Model& m)
{
    const QString design = QStringLiteral("Profillage, Nachweisverfahren, Kippen, Teilsicherheitsbeiwert");
    rec.read({F::number(m.StressMethod, {1, 2}), F::number(m.CompressionFlangeRestraint, {1, 3}),
              F::number(m.RestraintSpacing, kRestraintSpacingBox)},
             design);
    rec.read({F::number(m.WeldedProfile, kSwitch), F::number(m.LoadPosition, {1, 3}),
              F::number(m.ApplyAlphaPlStar, kSwitch), F::number(m.PartialFactorSteel, kPartialFactorBox),
              F::checkBox(m.SteelLocalPlasticity), F::checkBox(m.SteelAngleStressIncrease)},
             design);
    rec.read({F::number(m.ZetaChoice, {1, 4}), F::checkBox(m.SimplifiedCriticalMoment),
              F::number(m.SelfWeightOn, kSwitch), F::number(m.SnowWindPerSpan, kSwitch),
              F::number(m.GirderCount, kGirderCountBox), F::number(m.SnowExceptional23, kSwitch)},
             QStringLiteral("Eigengewicht, Schnee und Wind, Trägeranzahl"));
    const QString remarks = QStringLiteral("Bemerkungen der Lastzeilen, Brand- und Korrosionsschutz");
    beams::readLoadRemarks(rec, m.LoadRemarks, remarks);
    rec.read({F::number(m.FireProtection, {1, 4}), F::number(m.CorrosionProtectionNote, kSwitch)}, remarks);
    beams::readRemarkLines(rec, m.RemarkLineCount, m.RemarkLines, MaxRemarkLines, true,
                           QStringLiteral("Bemerkungszeilen"));
    rec.read({F::number(m.SnowExceptionalOnly, kSwitch)}, QStringLiteral("Schnee als außergewöhnliche Einwirkung"));
}

} // namespace

ReadOutcome readDataBytes(const QByteArray& bytes, Model& target, QStringList* defaulted, QString* problem,
                          const common::ProfileTable* profiles)
{
    if (defaulted)
        defaulted->clear();
    if (problem)
        problem->clear();
    // The position is read into a copy that starts as a new file, so neither
    // a short file nor a refused one mixes with the open position.
    Model m = target;
    resetInput(m);
    common::resetPositionFields(m.suite.project);

    // A field that does not convert or lies outside its list or box, a line
    // of another shape, lines after the last record, or a file that ends
    // before the profile or inside a line refuses the file, naming the line
    // and the reason.
    common::TextRecords rec(bytes);
    readBeam(rec, m);
    readMaterialAndProfile(rec, m, profiles);
    readDesignChoices(rec, m);
    if (!rec.finish()) {
        if (problem)
            *problem = rec.problem();
        return ReadOutcome::Damaged;
    }
    target = std::move(m);
    if (defaulted)
        *defaulted = rec.filled();
    return ReadOutcome::Loaded;
}

} // namespace steelbeam
