#include "programs/timberdiaphragm/model/project_file.h"

#include "programs/timberdiaphragm/model/input_limits.h"

#include "common/core/data_file_read.h"
#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "families/timber/core/built_in_lists.h"
#include "families/timber/core/project_head.h"
#include "platform/core/number_format.h"

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace timberdiaphragm {

using common::Bounds;
using common::Cell;
using common::Field;

bool hasProjectFileExtension(const QString& path)
{
    return path.right(3) == ProjectFileExtension;
}

QString withProjectFileExtension(const QString& path)
{
    return common::withFileExtension(path, ProjectFileExtension);
}

namespace {

Field text(const Cell& c)
{
    return Field::text(c.isText() ? c.textValue() : c.str());
}

} // namespace

QByteArray projectFileBytes(const Model& m, const common::ProjectData& p)
{
    common::TextWriter w;
    w.record({Field::int16(m.WallCount), Field::any(m.DiaphragmLength), Field::single(m.DiaphragmHeight)});
    for (int i = 1; i <= m.WallCount; ++i)
        for (int v = 1; v <= WallValues; ++v)
            w.record({Field::single(m.wall(i, v))});
    for (int c = 1; c <= m.PlanCornerCount; ++c)
        for (int v = 1; v <= 2; ++v)
            w.record({Field::single(m.PlanCorners.inRange(c, v) ? m.PlanCorners(c, v) : 0.0f)});
    w.record({text(p.ProjectName), text(p.PositionNumber), text(p.ProjectDate)});
    for (int i = 1; i <= 3; ++i)
        w.record({Field::text(m.PreliminaryRemarkLines.inRange(i) ? m.PreliminaryRemarkLines(i) : QString())});
    w.record({Field::text(p.PositionText)});
    w.record({Field::int16(m.RemarkLineCount)});
    for (int i = 1; i <= m.RemarkLineCount; ++i)
        w.record({Field::text(m.RemarkLines.inRange(i) ? m.RemarkLines(i) : QString())});
    w.record({Field::dbl(m.RibSpacing), Field::dbl(m.EdgeRibWidth), Field::dbl(m.InnerRibWidth),
              Field::dbl(m.ReservedRibValue1), Field::dbl(m.EdgeRibHeight), Field::dbl(m.InnerRibHeight),
              Field::dbl(m.ReservedRibValue2)});
    w.record({Field::int16(m.RibMaterial), Field::any(m.Sheathing1Material), Field::int16(m.Sheathing2Material),
              Field::boolean(m.SingleSheathing)});
    w.record({Field::any(m.ReservedSheathingFlag1), Field::boolean(m.ReservedSheathingFlag2),
              Field::any(m.Sheathing1Thickness), Field::single(m.Sheathing2Thickness),
              Field::dbl(m.Sheathing1PanelLength), Field::dbl(m.Sheathing2PanelLength)});
    w.record({Field::any(m.RibServiceClass), Field::any(m.Sheathing1ServiceClass), Field::int16(m.Sheathing2ServiceClass)});
    w.record({Field::dbl(m.FastenerSpacing1), Field::dbl(m.FastenerSpacing2), Field::dbl(m.FastenerDiameter1),
              Field::dbl(m.FastenerDiameter2), Field::dbl(m.FastenerLength1), Field::dbl(m.FastenerLength2),
              Field::dbl(m.FastenerTensileStrength1), Field::dbl(m.FastenerTensileStrength2),
              Field::int16(m.FastenerType1), Field::int16(m.FastenerType2)});
    w.record({Field::int16(m.FastenerVariant1), Field::int16(m.FastenerVariant2), Field::dbl(m.HeadDiameter1),
              Field::dbl(m.HeadDiameter2), Field::dbl(m.ThreadLength1), Field::dbl(m.ThreadLength2)});
    w.record({Field::boolean(m.Predrilled1), Field::boolean(m.Predrilled2), Field::boolean(m.Countersunk1),
              Field::boolean(m.Countersunk2), Field::int16(m.NailSize1), Field::int16(m.NailSize2)});
    w.record({Field::int16(m.LoadDurationClass)});
    w.record({Field::int16(m.FastenerMethod), Field::boolean(m.RdIncrease20), Field::boolean(m.RopeEffect),
              Field::dbl(m.StapleAngle), Field::int16(m.StapleAngleClass)});
    w.record({Field::boolean(m.StaggeredRows1), Field::boolean(m.StaggeredRows2)});
    w.record({Field::any(m.WindVelocityPressure), Field::single(m.ZoneVelocityPressure)});
    w.record({Field::any(m.WindZone), Field::any(m.TerrainCategory), Field::any(Cell())});
    w.record({Field::single(m.ReferenceHeight)});
    w.record({Field::int16(m.SiteAltitude)});
    w.record({Field::text(m.SiteName)});
    w.record({Field::any(m.WindInfluenceHeightX), Field::any(m.WindInfluenceHeightY), Field::any(m.AdditionalWindLoadX),
              Field::single(m.AdditionalWindLoadY), Field::single(m.BuildingHeight)});
    w.record({Field::any(m.WindPressureX), Field::any(m.WindSuctionX), Field::any(m.WindPressureY),
              Field::single(m.WindSuctionY)});
    w.record({Field::int16(m.LoadCount)});
    for (int i = 1; i <= m.LoadCount; ++i)
        for (int v = 1; v <= LoadValues; ++v)
            w.record({Field::single(m.LoadTable.inRange(i, v) ? m.LoadTable(i, v) : 0.0f)});
    w.record({Field::dbl(m.Sheathing1PanelWidth), Field::dbl(m.Sheathing2PanelWidth), Field::any(m.FreePanelEdges),
              Field::boolean(m.ReservedPanelFlag), Field::int16(m.LayingDirection)});
    w.record({Field::any(m.ChordMomentMyd), Field::single(m.EdgeRibMomentMyd), Field::int16(m.EffectiveHeightOption)});
    w.record({Field::any(m.AreaLoadG), Field::single(m.AreaLoadQ), Field::boolean(m.AutomaticWindLoads),
              Field::any(m.Sheathing1BoardIndex), Field::int16(m.Sheathing2BoardIndex)});
    return w.bytes();
}

namespace {

using F = common::RecordField;

using common::kAnyInt16;
using common::kAnyNumber;
using common::kAnySingle;

// A file may carry any value of a field's kind; the input boxes' limits bind
// only what is typed. Refused are the codes whose later steps would work on
// values an earlier calculation left (materials, load duration), leave a
// check or a load out while the printout names it (laying direction,
// height option, a point load that acts in neither direction), and counts
// beyond the tables.
constexpr BoxRange kOneOrTwo{1, 2};
// A count below 1 stands for no row; it stays as it stood.
constexpr BoxRange countUpTo(int rows)
{
    return {kAnyInt16.min, double(rows)};
}
// The board list is the user's own and has no set length; a number outside
// it names no board. The second board is a 16-bit field.
constexpr BoxRange kAnyBoard = kAnyInt16;
// A point load counts in x for direction 1 and in y for 2 only, while the
// printout shows any other code as y: such a row with a force would be
// printed and act nowhere. Without a force (a row the load dialog stores
// with its lists left empty) it opens. The side only decides whether a
// direction is loaded on both sides; any code is read as written.
QString pointLoadActingNowhere(int row, float direction, float fk)
{
    if (direction == 1 || direction == 2 || fk == 0)
        return {};
    return QStringLiteral("Die Einzellast Nr. %1 hat die Richtung %2: nur 1 (x-Richtung) und 2 (y-Richtung) "
                          "nehmen eine Last auf, F,k würde nirgends angesetzt.")
        .arg(row)
        .arg(platform::plainNumber(direction));
}

// A field held as a variant takes whatever stands there: a quoted number
// or a truth word is the number the steps that read it convert it to, and
// is kept and saved as it stood. Refused is a text that converts to no
// number where the steps would work on without it: the plan length box
// cannot show it, so the previous position's length would be calculated;
// the sheathing code and thickness would leave the previous position's
// board values; a wind line load would be counted as a load item, its
// value never formed; the chord moment would leave the previous
// calculation's bending stress in the chord check; and the area load g
// fails the test for "no area loads", so the bending check would stop
// with utilisation 0 under a load q.
F variant(Cell& c, BoxRange r, std::function<QString()> more = {})
{
    return F::value(c).refuseIf([&c, r, more = std::move(more)]() -> QString {
        double v = 0.0;
        if (!c.toNumber(v) || !std::isfinite(v))
            return QStringLiteral("Der Wert ist keine Zahl.");
        if (v < r.min || v > r.max)
            return QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs von %1 bis %2.")
                .arg(platform::plainNumber(r.min), platform::plainNumber(r.max));
        return more ? more() : QString();
    });
}

// The plan, its walls and corners. The corners follow from the plan's
// length and depth.
void readPlan(common::TextRecords& rec, Model& m)
{
    if (!rec.read({F::count(m.WallCount, countUpTo(MaxWalls), WallValues).rounded(), variant(m.DiaphragmLength, kAnyNumber),
                   F::number(m.DiaphragmHeight, kAnySingle)}))
        return;
    m.WallTable.redim(Bounds{1, MaxWalls}, Bounds{1, WallValues});
    for (int i = 1; i <= m.WallCount; ++i)
        for (int v = 1; v <= WallValues; ++v)
            rec.read({F::number(m.WallTable(i, v), kAnySingle)});
    m.PlanCornerCount = 4;
    m.PlanCorners.redim(Bounds{1, 4}, Bounds{1, 2});
    for (int c = 1; c <= 4; ++c)
        for (int v = 1; v <= 2; ++v)
            rec.read({F::number(m.PlanCorners(c, v), kAnySingle)});
}

void readRibsAndSheathing(common::TextRecords& rec, Model& m)
{
    rec.read({F::number(m.RibSpacing, kAnyNumber), F::number(m.EdgeRibWidth, kAnyNumber),
              F::number(m.InnerRibWidth, kAnyNumber), F::number(m.ReservedRibValue1, kAnyNumber),
              F::number(m.EdgeRibHeight, kAnyNumber), F::number(m.InnerRibHeight, kAnyNumber),
              F::number(m.ReservedRibValue2, kAnyNumber)});
    // A grade or board code that names no row gets no values: a check left
    // without its strength under a stress shows eta = 10, as failed.
    rec.read({F::number(m.RibMaterial, kAnyInt16).rounded(), variant(m.Sheathing1Material, kAnyNumber),
              F::number(m.Sheathing2Material, kAnyInt16).rounded(), F::truth(m.SingleSheathing)});
    // The first reserved flag is a Variant nothing tests: it takes whatever
    // stands there, a text too, and is written back as held.
    rec.read({F::valueOrWord(m.ReservedSheathingFlag1), F::truth(m.ReservedSheathingFlag2),
              variant(m.Sheathing1Thickness, kAnyNumber), F::number(m.Sheathing2Thickness, kAnySingle),
              F::number(m.Sheathing1PanelLength, kAnyNumber), F::number(m.Sheathing2PanelLength, kAnyNumber)});
    // Any class but 1 works as class 2, and a text that is no number fails
    // the test for 1 and works as class 1: whatever stands there is kept as
    // it stood, a word too. The ribs' class is only shown and printed.
    rec.read({F::value(m.RibServiceClass), F::valueOrWord(m.Sheathing1ServiceClass),
              F::number(m.Sheathing2ServiceClass, kAnyInt16).rounded()});
}

void readFasteners(common::TextRecords& rec, Model& m)
{
    // A fastener type without a capacity routine gets no capacity; a class
    // or nail size without a row leaves the list without a row.
    rec.read({F::number(m.FastenerSpacing1, kAnyNumber), F::number(m.FastenerSpacing2, kAnyNumber),
              F::number(m.FastenerDiameter1, kAnyNumber), F::number(m.FastenerDiameter2, kAnyNumber),
              F::number(m.FastenerLength1, kAnyNumber), F::number(m.FastenerLength2, kAnyNumber),
              F::number(m.FastenerTensileStrength1, kAnyNumber), F::number(m.FastenerTensileStrength2, kAnyNumber),
              F::number(m.FastenerType1, kAnyInt16).rounded(), F::number(m.FastenerType2, kAnyInt16).rounded()});
    rec.read({F::number(m.FastenerVariant1, kAnyInt16).rounded(), F::number(m.FastenerVariant2, kAnyInt16).rounded(),
              F::number(m.HeadDiameter1, kAnyNumber), F::number(m.HeadDiameter2, kAnyNumber),
              F::number(m.ThreadLength1, kAnyNumber), F::number(m.ThreadLength2, kAnyNumber)});
    rec.read({F::truth(m.Predrilled1), F::truth(m.Predrilled2), F::truth(m.Countersunk1),
              F::truth(m.Countersunk2), F::number(m.NailSize1, kAnyInt16).rounded(), F::number(m.NailSize2, kAnyInt16).rounded()});
    // A class outside 1..5 opens; the calculation then has no k,mod for it.
    rec.read({F::number(m.LoadDurationClass, kAnyInt16).rounded()});
    // Any method or angle class but 1 works as the second.
    rec.read({F::number(m.FastenerMethod, kAnyInt16).rounded(), F::truth(m.RdIncrease20), F::truth(m.RopeEffect),
              F::number(m.StapleAngle, kAnyNumber), F::number(m.StapleAngleClass, kAnyInt16).rounded()});
    rec.read({F::truth(m.StaggeredRows1), F::truth(m.StaggeredRows2)});
}

// The wind, the site and the point loads.
void readWindAndLoads(common::TextRecords& rec, Model& m)
{
    // q, the influence heights and wx are only shown and printed: the wind
    // dialog forms q and the line loads anew from its boxes. A text is
    // kept as it stood.
    rec.read({F::valueOrWord(m.WindVelocityPressure), F::number(m.ZoneVelocityPressure, kAnySingle)});
    // The third field is always empty; what stands there is dropped. The
    // zone takes whatever stands there, a word too, kept as it stood: a text
    // works as a zone without a reference pressure, so the wind dialogs
    // refuse to commit q from it; the result view gives it the line of any
    // number that names no zone, the printed report zone 1's line and the
    // terrain line at any height. Any terrain code but 1 and 2 takes the
    // third profile; a text that is no number, kept as it stood, the first.
    Cell dropped;
    rec.read({F::valueOrWord(m.WindZone), F::valueOrWord(m.TerrainCategory), F::value(dropped)});
    rec.read({F::number(m.ReferenceHeight, kAnySingle)});
    // The site dialog takes any whole altitude a 16-bit field holds.
    rec.read({F::number(m.SiteAltitude, kAnyInt16).rounded()});
    rec.read({F::text(m.SiteName)});
    rec.read({F::valueOrWord(m.WindInfluenceHeightX), F::valueOrWord(m.WindInfluenceHeightY),
              F::valueOrWord(m.AdditionalWindLoadX), F::number(m.AdditionalWindLoadY, kAnySingle),
              F::number(m.BuildingHeight, kAnySingle)});
    rec.read({variant(m.WindPressureX, kAnyNumber), variant(m.WindSuctionX, kAnyNumber),
              variant(m.WindPressureY, kAnyNumber), F::number(m.WindSuctionY, kAnySingle)});
    if (!rec.read({F::count(m.LoadCount, countUpTo(MaxLoads), LoadValues).rounded()}))
        return;
    m.LoadTable.redim(Bounds{1, MaxLoads}, Bounds{1, LoadValues});
    for (int i = 1; i <= m.LoadCount; ++i)
        for (int v = 1; v <= LoadValues; ++v) {
            F field = F::number(m.LoadTable(i, v), kAnySingle);
            if (v == 3)
                field.refuseIf([&m, i] { return pointLoadActingNowhere(i, m.LoadTable(i, 1), m.LoadTable(i, 3)); });
            rec.read({field});
        }
}

// Older versions wrote the records up to the point loads: a file may end
// there or after a later whole record; the values it does not hold stay as
// the caller set them, without a notice.
void readLaterRecords(common::TextRecords& rec, Model& m)
{
    // A text in the free-edge flag that is no number is refused (a quoted
    // number tests as that number): every test of it would fail
    // and go on into its then-branch, raising Rd by 20 % with that option
    // off while kv1 stays 1.0 and the free-edge rules run.
    rec.read({F::number(m.Sheathing1PanelWidth, kAnyNumber), F::number(m.Sheathing2PanelWidth, kAnyNumber),
              F::truth(m.FreePanelEdges), F::truth(m.ReservedPanelFlag), F::number(m.LayingDirection, {1, 4}).rounded()},
             QStringLiteral("Plattenformat und Verlegerichtung"));
    rec.read({variant(m.ChordMomentMyd, kAnyNumber), F::number(m.EdgeRibMomentMyd, kAnySingle),
              F::number(m.EffectiveHeightOption, kOneOrTwo).rounded()},
             QStringLiteral("Biegemomente in Randgurten und Verteilern"));
    // A board number 0 (an older file's) takes the first board. The first
    // layer's number takes whatever stands there, a word too, kept as it
    // stood: a text that is no number names no board.
    rec.read({variant(m.AreaLoadG, kAnyNumber), F::number(m.AreaLoadQ, kAnySingle),
              F::truth(m.AutomaticWindLoads),
              F::valueOrWord(m.Sheathing1BoardIndex).zeroFilled(1, QStringLiteral("Platte der Beplankung 1")),
              F::number(m.Sheathing2BoardIndex, kAnyBoard).rounded().zeroFilled(1, QStringLiteral("Platte der Beplankung 2"))},
             QStringLiteral("Flächenlasten und Plattenwahl"));
}

ProjectFileRead readInto(const QByteArray& bytes, Model& m, common::ProjectData& p, ProjectFileReport& report)
{
    common::TextRecords rec(bytes);
    readPlan(rec, m);
    // The remarks dialog stores as many lines as the text has, up to what
    // the 16-bit count holds.
    timber::readProjectHead(rec, p, m.PreliminaryRemarkLines, m.RemarkLineCount, m.RemarkLines, MaxRemarkLines,
                            std::numeric_limits<std::int16_t>::max());
    readRibsAndSheathing(rec, m);
    readFasteners(rec, m);
    readWindAndLoads(rec, m);
    readLaterRecords(rec, m);
    // A comma behind the last value leaves an empty field that nothing
    // reads; a value there would stand off its place. Lines behind the last
    // record are not read.
    if (!rec.finishLeavingEmptyFieldsAndLaterLinesUnread()) {
        report.reason = rec.problem();
        return ProjectFileRead::Unreadable;
    }
    report.defaulted = rec.filledValues();
    return ProjectFileRead::Loaded;
}

} // namespace

ProjectFileRead readProjectFile(const QByteArray& bytes, Model& m, common::ProjectData& p, ProjectFileReport* report)
{
    // Read into copies: a refused file leaves both as they were.
    Model model = m;
    common::ProjectData project = p;
    ProjectFileReport own;
    ProjectFileReport& out = report ? *report : own;
    out = ProjectFileReport();
    const ProjectFileRead read = readInto(bytes, model, project, out);
    if (read == ProjectFileRead::Loaded) {
        m = std::move(model);
        p = std::move(project);
    }
    return read;
}

} // namespace timberdiaphragm
