#include "programs/steelbeam/model/data_file.h"

#include "families/beam/analysis/data_fields.h"
#include "families/beam/analysis/load_records.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace steelbeam {

using common::Cell;
using common::Field;

bool hasDataFileExtension(const QString& path)
{
    return beams::hasExtension(path, QLatin1String("svt"));
}

QString withDataFileExtension(const QString& path)
{
    // An empty or blank name gets the extension too: the position is
    // written, to ".svt" if need be.
    return common::withFileExtensionEvenAlone(path, QStringLiteral("svt"));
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
                         QStringList* takenAsNew)
{
    if (problem)
        problem->clear();
    if (takenAsNew)
        takenAsNew->clear();
    return common::readDataFileWith(path, ReadOutcome::Missing, [&](const QByteArray& bytes) {
        return readDataBytes(bytes, m, defaulted, problem, takenAsNew);
    });
}

namespace {

using F = common::RecordField;
using common::kAnyInt16;
using common::kAnyNumber;
using common::kNotNegative;

// A file may carry any value of a field's kind: the input boxes' limits bind
// only what is typed, and a value beyond them is shown and computed as it
// stands. What stays refused would give results the inputs shown do not
// give, or lose what the file holds:
// - a code without its list entry (the action of the beam-wide q, the
//   profile series): no control shows it, so the window would compute with
//   a choice the file does not hold;
// - a load kind or action outside its list, a load on span 0 or a cantilever
//   load on neither cantilever: the row stays in the table but is computed
//   as no load, or as a load of another case (a row that carries nothing,
//   load values or factor 0, names any span and action); an action with a
//   fraction where the row has a Q, a kind with a fraction where a
//   cantilever row carries a load, or with a half where a span row does
//   (the list shows another entry than the kind computed); with both
//   cantilevers a loaded cantilever row on a side with a fraction from 0.5
//   to 1.5 (the list shows it "links", the cases load the right cantilever);
// - a span length, fy,k, E or γM of 0 or less (fy,k and E of 0 take 240 and
//   20000): the stresses or the buckling check come out as 0 and read as
//   passed; a negative restraint spacing leaves a cantilever's buckling check
//   out;
// - a picture wider than the page, or of a negative size: the printout cuts
//   it off or prints it over the text above;
// - counts beyond their tables.
// A code of an option group or of the ζ list that the group does not offer
// (see Choice below) opens as a new position's choice, named in the notice.

// A value the checks divide by or scale with, above 0; unset: a 0 takes the
// box's default.
F aboveZero(double& v, bool unset = false)
{
    F f = F::number(v, kAnyNumber);
    f.refuseIf([&v, unset] {
        return v > 0 || (unset && v == 0) ? QString() : QStringLiteral("Der Wert muss größer als 0 sein.");
    });
    return f;
}

// An option group's code, read as any whole number: one the group does not
// offer keeps the new position's choice (the target's value as the read
// starts), and the notice names the line, the code and that choice. No
// control could show the code, and a choice carried over from the open
// position would not be the file's either.
struct Choice {
    std::int16_t& code;
    int first;
    int last;
    const char* name;
    const char* newFileChoice; // the caption of the new position's choice
};

// Reads a record holding choices; false when it was not read.
bool readWithChoices(common::TextRecords& rec, std::initializer_list<F> fields, std::initializer_list<Choice> choices,
                     QStringList* taken, const QString& group = QString())
{
    const int line = rec.line();
    std::vector<std::int16_t> fresh;
    for (const Choice& c : choices)
        fresh.push_back(c.code);
    if (!rec.read(fields, group))
        return false;
    std::size_t i = 0;
    for (const Choice& c : choices) {
        const std::int16_t newFile = fresh[i++];
        if (c.code >= c.first && c.code <= c.last)
            continue;
        if (taken)
            *taken << QStringLiteral("Zeile %1: %2 = %3, gelesen als „%4“")
                          .arg(line)
                          .arg(QString::fromUtf8(c.name))
                          .arg(c.code)
                          .arg(QString::fromUtf8(c.newFileChoice));
        c.code = newFile;
    }
    return true;
}

// 0 hinged, 1 clamped, 2 cantilever.
Choice endCondition(std::int16_t& code, const char* name)
{
    return {code, 0, 2, name, "gelenkig gelagert"};
}
// A check box the program writes as -1 (on) or 0; any other number is on.
// It is a whole number: a fraction is taken rounded half to even (0.5 off,
// 1.5 on).
constexpr common::BoxRange kSwitch = kAnyInt16;
F switchField(std::int16_t& v)
{
    return F::number(v, kSwitch).rounded();
}

// Limits of the ten columns of a load row. Span (or cantilever), kind and
// action are 0 in a cell never filled in. A span beyond the beam's last, x
// and a length beyond the span are fitted to the beam when the window takes
// the rows; a span number stays one the computation can round to a whole.
using LoadColumns = std::array<common::BoxRange, 10>;
constexpr LoadColumns loadColumns(int firstColumnMin, int firstColumnMax)
{
    LoadColumns c;
    c.fill(kAnyNumber);
    c[0] = {double(firstColumnMin), double(firstColumnMax)};
    c[1] = {0, LoadKindCount};
    c[8] = {0, ActionTypeCount};
    return c;
}

// Each value of a load row on a line of its own; kind and action are
// entries of their lists. A span row that carries nothing (its load values
// or its factor 0) loads no span wherever it stands, so it may name any span
// and action, 0 as a row left empty is written.
// bothCantilevers: the file's system holds both cantilevers, so the side
// list of the cantilever loads offers "links" and "rechts".
void readLoadTable(common::TextRecords& rec, Array<double, 2>& table, int count, const LoadColumns& columns,
                   bool spans, bool bothCantilevers = false)
{
    if (count > 0)
        table.redim(Bounds{1, count}, Bounds{1, 10});
    for (int i = 1; i <= count; ++i) {
        const beams::NextLoadRow next = beams::peekNextLoadRow(rec);
        const bool carries = next.carries();
        const bool empty = spans && !carries;
        // The load cases take a row's Q by its action as a whole number; G
        // enters whatever the action. A span load's kind is taken from the
        // table's entry before any case is built; a cantilever load's kind
        // enters as it stands and matches no kind with a fraction. A
        // cantilever row's G and Q go to the right on any side but 1, so its
        // side may be any code.
        const bool wholeAction = !next.read || next.variableLoad();
        const bool wholeKind = carries && (!spans || !next.read);
        const bool gOnly = next.read && !next.variableLoad();
        // A loaded row the side list would show as "links" while the cases
        // load the right cantilever with it.
        const bool wholeSide = !spans && bothCantilevers && next.read && carries
                               && beams::sideShownLeftOfRightRow(next.v[1]);
        for (int k = 1; k <= 10; ++k) {
            double& v = table(i, k);
            common::BoxRange range = columns[std::size_t(k - 1)];
            if ((empty && k == 1) || (!carries && k == 2) || (gOnly && k == 9))
                range = beams::kAnyCode;
            F field = F::number(v, range);
            if ((k == 2 && wholeKind) || (k == 9 && wholeAction))
                field.refuseIf([&v] {
                    return v == double(int(v))
                               ? QString()
                               : QStringLiteral("Eine Lastzeile hält eine Lastart oder Einwirkung außerhalb ihrer Liste.");
                });
            if (k == 1 && wholeSide)
                field.whole();
            rec.read({field});
        }
    }
}

// Records 1 to 12: spans, cantilevers, the beam's line loads, the load rows
// and the project.
void readBeam(common::TextRecords& rec, Model& m, QStringList* taken)
{
    if (!rec.read({F::count(m.SpanCount, {1, MaxSpans}, 1).rounded()}))
        return;
    const int n = m.SpanCount;
    readWithChoices(rec, {F::number(m.RightEndCondition, kAnyInt16).rounded(), F::number(m.LeftEndCondition, kAnyInt16).rounded()},
                    {endCondition(m.RightEndCondition, "Lagerung rechts"),
                     endCondition(m.LeftEndCondition, "Lagerung links")},
                    taken);
    m.SpanData.redim(Bounds{1, 2 * MaxSpans}, Bounds{0, 2});
    // The program numbers the spans itself. The stiffness ratio has no box:
    // the program writes 1, and the analysis takes 1 for any ratio not above 0.
    for (int i = 1; i <= n; ++i)
        rec.read({F::number(m.SpanData(i, 0), kAnyNumber), aboveZero(m.SpanData(i, 1)),
                  F::number(m.SpanData(i, 2), kAnyNumber)});
    // A cantilever below 0 is kept as it stands; the analysis refuses it.
    rec.read({F::number(m.LeftCantileverLength, kAnyNumber)});
    rec.read({F::number(m.RightCantileverLength, kAnyNumber)});
    // A count below 0 holds no rows, as 0 does.
    rec.read({F::count(m.LoadCount, {kAnyInt16.min, MaxLoadRows}, 10).rounded()});
    rec.read({F::count(m.CantileverLoadCount, {kAnyInt16.min, MaxLoadRows}, 10).rounded()});
    rec.read({F::number(m.BeamLoadG, kAnyNumber)});
    rec.read({F::number(m.BeamLoadQ, kAnyNumber), F::number(m.BeamLoadQActionType, {1, ActionTypeCount}).rounded()});
    if (rec.failed())
        return;
    readLoadTable(rec, m.LoadTable, m.LoadCount, loadColumns(1, kAnyInt16.max), true);
    // Column 1 of a cantilever load: 1 left, any other code right.
    // The transfer takes a cantilever's length where its end is a cantilever.
    const bool both = m.LeftEndCondition == 2 && m.LeftCantileverLength > 0 && m.RightEndCondition == 2
                      && m.RightCantileverLength > 0;
    LoadColumns cantileverColumns = loadColumns(0, 2);
    cantileverColumns[0] = beams::kAnyCode;
    readLoadTable(rec, m.CantileverLoadTable, m.CantileverLoadCount, cantileverColumns, false, both);
    beams::readProjectRecord(rec, m.suite.project);
}

// Records 13 to 17: material, remark box, picture, position text and
// profile, which every file of the program holds.
void readMaterialAndProfile(common::TextRecords& rec, Model& m, QStringList* taken)
{
    // fy,k and E of another material; 0 takes 240 and 20000.
    readWithChoices(rec,
                    {F::number(m.SteelGrade, kAnyInt16).rounded(), F::text(m.OtherMaterialName),
                     aboveZero(m.YieldStrength, true), aboveZero(m.OtherMaterialModulus, true)},
                    {{m.SteelGrade, 1, 3, "Material", "S235"}}, taken);
    for (int i = 1; i <= RemarkBoxLineCount; ++i)
        beams::readTextRecord(rec, m.RemarkBoxLines, QString(), i);
    // The picture's size in mm; 0 is a size never set. The printout fits a
    // picture its page cannot hold.
    rec.read({F::text(m.PrintPicturePath), F::number(m.PrintPictureHeight, kAnyNumber),
              F::number(m.PrintPictureWidth, kAnyNumber)});
    rec.read({F::text(m.suite.project.PositionText)});
    // A row of 0 or less stands for the first, one beyond the series for
    // its last (the profile list's choice).
    rec.read({F::number(m.SelectedProfileIndex, kAnyInt16).rounded(),
              F::number(m.ProfileSeries, {1, SeriesCount}).rounded(), switchField(m.ProfileRotated)});
}

// Records 18 to 25, which older versions did not all write.
void readDesignChoices(common::TextRecords& rec, Model& m, QStringList* taken)
{
    const QString design = QStringLiteral("Profillage, Nachweisverfahren, Kippen, Teilsicherheitsbeiwert");
    // Any method but 1 is elastic-plastic.
    readWithChoices(rec,
                    {F::number(m.StressMethod, kAnyInt16).rounded(), F::number(m.CompressionFlangeRestraint, kAnyInt16).rounded(),
                     F::number(m.RestraintSpacing, kNotNegative)},
                    {{m.CompressionFlangeRestraint, 1, 3, "Kippen", "Druckgurt kontinuierlich gehalten"}}, taken,
                    design);
    readWithChoices(rec,
                    {switchField(m.WeldedProfile), F::number(m.LoadPosition, kAnyInt16).rounded(),
                     switchField(m.ApplyAlphaPlStar), aboveZero(m.PartialFactorSteel),
                     F::truth(m.SteelLocalPlasticity), F::truth(m.SteelAngleStressIncrease)},
                    {{m.LoadPosition, 1, 3, "Lastangriff", "Lastangriff oben"}}, taken, design);
    // Fewer than two girders carry the loads as one.
    readWithChoices(rec,
                    {F::number(m.ZetaChoice, kAnyInt16).rounded(), F::truth(m.SimplifiedCriticalMoment),
                     switchField(m.SelfWeightOn), switchField(m.SnowWindPerSpan),
                     F::number(m.GirderCount, kAnyInt16).rounded(), switchField(m.SnowExceptional23)},
                    {{m.ZetaChoice, 1, 4, "Zeta", "Zeta automatisch ermitteln"}}, taken,
                    QStringLiteral("Eigengewicht, Schnee und Wind, Trägeranzahl"));
    const QString remarks = QStringLiteral("Bemerkungen der Lastzeilen, Brand- und Korrosionsschutz");
    beams::readLoadRemarks(rec, m.LoadRemarks, remarks);
    readWithChoices(rec, {F::number(m.FireProtection, kAnyInt16).rounded(), switchField(m.CorrosionProtectionNote)},
                    {{m.FireProtection, 1, 4, "Brandschutz", "keine Brandschutzanforderung"}}, taken, remarks);
    beams::readRemarkLines(rec, m.RemarkLineCount, m.RemarkLines, MaxRemarkLines, QStringLiteral("Bemerkungszeilen"));
    rec.read({switchField(m.SnowExceptionalOnly)}, QStringLiteral("Schnee als außergewöhnliche Einwirkung"));
}

} // namespace

ReadOutcome readDataBytes(const QByteArray& bytes, Model& target, QStringList* defaulted, QString* problem,
                          QStringList* takenAsNew)
{
    if (defaulted)
        defaulted->clear();
    if (problem)
        problem->clear();
    if (takenAsNew)
        takenAsNew->clear();
    // The position is read into a copy that starts as a new file, so neither
    // a short file nor a refused one mixes with the open position.
    Model m = target;
    resetInput(m);
    common::resetPositionFields(m.suite.project);

    // A field that does not convert, lies outside its kind or list or holds a
    // value the checks cannot take (see above), a line of another shape,
    // lines after the last record, or a file that ends before the profile or
    // inside a line refuses the file, naming the line and the reason.
    common::TextRecords rec(bytes);
    QStringList taken;
    readBeam(rec, m, &taken);
    readMaterialAndProfile(rec, m, &taken);
    readDesignChoices(rec, m, &taken);
    if (!rec.finish()) {
        if (problem)
            *problem = rec.problem();
        return ReadOutcome::Damaged;
    }
    target = std::move(m);
    if (defaulted)
        *defaulted = rec.filled();
    if (takenAsNew)
        *takenAsNew = taken;
    return ReadOutcome::Loaded;
}

} // namespace steelbeam
