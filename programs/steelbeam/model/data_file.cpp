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

using Fields = beams::DataFields;

// A load kind or action read from a file: 0 is a cell never filled in.
bool inRangeOrEmpty(double v, int max)
{
    return v == 0 || (v >= 1 && v <= max && v == double(int(v)));
}

bool rowsValid(const Array<double, 2>& t, int count)
{
    for (int i = 1; i <= count; ++i)
        if (!inRangeOrEmpty(at(t, i, 2), LoadKindCount) || !inRangeOrEmpty(at(t, i, 9), ActionTypeCount))
            return false;
    return true;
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

// The limits of the boxes the values come from.
constexpr double kLineLoadMin = -1000, kLineLoadMax = 10000;
constexpr double kLengthMax = 100;
constexpr double kSpanMin = 0.1, kSpanMax = beams::LoadPositionLimit;
// The print picture's size in mm as its dialog fits it to the page; 0 is
// a size never set, and a fitted side may fall below the boxes' 1 mm.
constexpr double kPictureHeightMax = 240, kPictureWidthMax = 170;

// Limits of the ten columns of a load row, as the tables take them. Span
// (or cantilever), kind and action are 0 in a cell never filled in, a
// length is 0 for a point load.
struct Column {
    double lo, hi;
};
using LoadColumns = std::array<Column, 10>;
constexpr Column kLoadValue{-beams::LoadValueLimit, beams::LoadValueLimit};
constexpr Column kPosition{0, beams::LoadPositionLimit};
// firstColumnMin..firstColumnMax: a span load names one of the file's
// spans, a cantilever load 1 left or 2 right.
constexpr LoadColumns loadColumns(int firstColumnMin, int firstColumnMax)
{
    return {{{double(firstColumnMin), double(firstColumnMax)}, {0, LoadKindCount}, kLoadValue, kLoadValue, kLoadValue,
             kLoadValue, kPosition, kPosition, {0, ActionTypeCount}, kLoadValue}};
}

void readLoadTable(Fields& f, Array<double, 2>& table, int count, const LoadColumns& columns)
{
    if (count > 0)
        table.redim(Bounds{1, count}, Bounds{1, 10});
    for (int i = 1; i <= count; ++i)
        for (int k = 1; k <= 10; ++k)
            f.in(table(i, k), columns[std::size_t(k - 1)].lo, columns[std::size_t(k - 1)].hi);
}

// A check box the program writes as -1 (on) or 0; 1 is taken as on too.
void flag(Fields& f, std::int16_t& v)
{
    f.in(v, -1, 1);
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
    common::ProjectData& pd = m.suite.project;
    common::resetPositionFields(pd);

    Fields f(bytes);
    using C = Fields::Count;
    auto body = [&]() -> bool {
        C c = f.count(m.SpanCount, 1, MaxSpans); // 1
        if (c != C::Read)
            return false; // not even a span: no position of ours
        const int n = m.SpanCount;
        // 0 hinged, 1 clamped, 2 cantilever.
        f.in(m.RightEndCondition, 0, 2);
        f.in(m.LeftEndCondition, 0, 2);
        m.SpanData.redim(Bounds{1, 2 * MaxSpans}, Bounds{0, 2});
        for (int i = 1; i <= n; ++i) {
            // The program numbers the spans itself; 0 where it never did.
            f.in(m.SpanData(i, 0), 0, MaxSpans);
            f.in(m.SpanData(i, 1), kSpanMin, kSpanMax);
            // The stiffness ratio has no box: the program writes 1, and the
            // analysis takes 1 for any ratio not above 0.
            f(m.SpanData, i, 2);
        }
        // A length of 0 where the end holds no cantilever.
        f.in(m.LeftCantileverLength, 0, kLengthMax);
        f.in(m.RightCantileverLength, 0, kLengthMax);
        if (!f.loadCounts(m.LoadCount, m.CantileverLoadCount, MaxLoadRows))
            return false;
        f.in(m.BeamLoadG, kLineLoadMin, kLineLoadMax);
        f.in(m.BeamLoadQ, kLineLoadMin, kLineLoadMax);
        f.in(m.BeamLoadQActionType, 1, ActionTypeCount);
        readLoadTable(f, m.LoadTable, m.LoadCount, loadColumns(1, n));
        // Column 1 of a cantilever load: 1 left, 2 right.
        readLoadTable(f, m.CantileverLoadTable, m.CantileverLoadCount, loadColumns(0, 2));
        f.projectLines(pd);
        f.in(m.SteelGrade, 1, 3);
        f(m.OtherMaterialName);
        // fy,k and E of another material; 0 takes 240 and 20000.
        f.in(m.YieldStrength, 0, 10000);
        f.in(m.OtherMaterialModulus, 0, 1000000);
        for (int i = 1; i <= RemarkBoxLineCount; ++i)
            f(m.RemarkBoxLines, i);
        f(m.PrintPicturePath);
        f.in(m.PrintPictureHeight, 0, kPictureHeightMax);
        f.in(m.PrintPictureWidth, 0, kPictureWidthMax);
        f(pd.PositionText);
        // A row 0 stands for the first.
        f.in(m.SelectedProfileIndex, 0, common::kProfileRowCapacity);
        if ((c = f.count(m.ProfileSeries, 1, SeriesCount)) != C::Read)
            return false;
        if (profiles && !f.damaged()) {
            const int rows = profiles->count(m.ProfileSeries);
            if (rows > 0 && m.SelectedProfileIndex > rows)
                f.refuse(QStringLiteral("Das Profil Nr. %1 steht nicht in dieser Profilreihe (sie hält %2 Profile).")
                             .arg(m.SelectedProfileIndex)
                             .arg(rows));
        }
        // Every file of the program holds the records up to the profile; one
        // that ends before them is cut short.
        if (f.ended())
            return false;
        f.mark("Profillage, Nachweisverfahren, Kippen, Teilsicherheitsbeiwert");
        flag(f, m.ProfileRotated);
        f.in(m.StressMethod, 1, 2);
        f.in(m.CompressionFlangeRestraint, 1, 3);
        f.in(m.RestraintSpacing, 0, kLengthMax);
        flag(f, m.WeldedProfile);
        f.in(m.LoadPosition, 1, 3);
        flag(f, m.ApplyAlphaPlStar);
        f.in(m.PartialFactorSteel, 0.1, 10);
        f(m.SteelLocalPlasticity);
        f(m.SteelAngleStressIncrease);
        f.in(m.ZetaChoice, 1, 4);
        f(m.SimplifiedCriticalMoment);
        f.mark("Eigengewicht, Schnee und Wind, Trägeranzahl");
        flag(f, m.SelfWeightOn);
        flag(f, m.SnowWindPerSpan);
        f.in(m.GirderCount, 1, 10);
        flag(f, m.SnowExceptional23);
        f.mark("Bemerkungen der Lastzeilen, Brand- und Korrosionsschutz");
        beams::readLoadRemarks(f, m.LoadRemarks);
        f.in(m.FireProtection, 1, 4);
        flag(f, m.CorrosionProtectionNote);
        f.mark("Bemerkungszeilen");
        if ((c = beams::readRemarkLines(f, m.RemarkLineCount, m.RemarkLines, MaxRemarkLines, true)) != C::Read)
            return c == C::End;
        f.mark("Schnee als außergewöhnliche Einwirkung");
        flag(f, m.SnowExceptionalOnly);
        f.lastFieldEndsItsLine();
        f.finish();
        return true;
    };
    // A field that does not convert or lies outside its list or box, lines
    // after the last record, or a file that ends before the fields every
    // version holds or inside a line, refuses the file, naming the line and
    // the reason. A file cut inside a line was cut, whatever it still holds.
    if (!body() || f.damaged() || f.cutInsideALine()) {
        if (problem) {
            *problem = f.stopText();
            if (problem->isEmpty())
                *problem = QStringLiteral("Die Datei endet vor der Wahl des Profils.");
        }
        return ReadOutcome::Damaged;
    }
    if (!rowsValid(m.LoadTable, m.LoadCount) || !rowsValid(m.CantileverLoadTable, m.CantileverLoadCount)) {
        if (problem)
            *problem = QStringLiteral("Eine Lastzeile hält eine Lastart oder Einwirkung außerhalb ihrer Liste.");
        return ReadOutcome::Damaged;
    }
    // One record a line: a record split over two lines, or two merged,
    // reads its values one after another all the same, but the file was
    // not written so.
    QString shape;
    if (common::refuseOtherShape(bytes, writerFor(m).bytes(), &shape)) {
        if (problem)
            *problem = shape;
        return ReadOutcome::Damaged;
    }
    target = std::move(m);
    if (defaulted)
        *defaulted = f.unread();
    return ReadOutcome::Loaded;
}

} // namespace steelbeam
