#include "programs/timberdiaphragm/model/project_file.h"

#include "common/core/data_file_read.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "families/timber/core/built_in_lists.h"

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

using common::TextReader;

// A flag held in a value cell: a truth value, one of the numbers a check
// box holds (0, -1, 1) or nothing; no text, no other number.
bool readFlag(TextReader& r, Cell& out)
{
    Cell c;
    if (!r.readAny(c))
        return false;
    if (c.isText() || (c.isNumber() && c.num() != 0 && c.num() != -1 && c.num() != 1))
        return r.refuseLastField(QStringLiteral("kein Wahrheitswert"));
    out = c;
    return true;
}

// A bound for values no input box limits: far beyond any real one.
constexpr double Huge = 1e6;
// The plan's length and depth boxes take up to 500 m; walls and corners lie inside.
constexpr double PlanMax = 500;

// The limits of the wall table's values 1..11: the four ends the wall table
// takes within the plan, three values carried over from a wall import that
// no box limits, the two lengths and the centre.
std::pair<double, double> wallValueRange(int v)
{
    if (v >= 5 && v <= 7)
        return {-Huge, Huge};
    return {0, PlanMax};
}

// The load table's columns: direction and side lists, Fk [kN], distance [m].
std::pair<double, double> loadValueRange(int v)
{
    switch (v) {
    case 1:
    case 2:
        return {1, 2};
    case 3:
        return {0, 10000};
    default:
        return {0, PlanMax};
    }
}

ProjectFileRead readInto(const QByteArray& bytes, Model& m, common::ProjectData& p, ProjectFileReport& report)
{
    TextReader r(bytes);
    const auto refused = [&](ProjectFileRead why) {
        report.reason = r.failureText();
        return why;
    };
    // The writer ends every record with its line: a record whose last field
    // stops at a comma shows a field split off or two lines merged, after
    // which every value would stand off its place.
    // A record that takes more than its one line end was split over two
    // lines: its values would be taken from the next record's place.
    int lineEnds = 0;
    const auto endRecord = [&] {
        if (!r.failed() && !r.lastFieldEndedItsLine())
            r.refuseLastField(
                QStringLiteral("Der Datensatz endet nicht mit seiner Zeile (ein Wert fehlt oder ist zu viel)."));
        else if (!r.failed() && r.lineEndsRead() != lineEnds + 1)
            r.refuseLastField(QStringLiteral("Der Datensatz ist auf mehrere Zeilen verteilt."));
        lineEnds = r.lineEndsRead();
    };
    // Records 1 to 4 make the file this program's: without them nothing is taken.
    std::int16_t walls = 0;
    if (!r.readInt16(walls) || !r.readAnyNumber(m.DiaphragmLength, 0, 500) || !r.readSingle(m.DiaphragmHeight, 0, 500))
        return refused(ProjectFileRead::Unreadable);
    endRecord();
    if (walls < 0 || walls > MaxWalls)
        return ProjectFileRead::BadCount;
    m.WallCount = walls;
    m.WallTable.redim(Bounds{1, MaxWalls}, Bounds{1, WallValues});
    for (int i = 1; i <= walls; ++i)
        for (int v = 1; v <= WallValues; ++v) {
            const auto [lo, hi] = wallValueRange(v);
            if (!r.readSingle(m.WallTable(i, v), lo, hi))
                return refused(ProjectFileRead::Unreadable);
            endRecord();
        }
    // The corners follow from the plan's length and depth.
    m.PlanCornerCount = 4;
    m.PlanCorners.redim(Bounds{1, 4}, Bounds{1, 2});
    for (int c = 1; c <= 4; ++c)
        for (int v = 1; v <= 2; ++v) {
            if (!r.readSingle(m.PlanCorners(c, v), 0, PlanMax))
                return refused(ProjectFileRead::Unreadable);
            endRecord();
        }
    if (!r.readAny(p.ProjectName) || !r.readAny(p.PositionNumber) || !r.readAny(p.ProjectDate))
        return refused(ProjectFileRead::Unreadable);
    endRecord();

    // From here a file that ends after a whole record (an older writer's)
    // keeps the values it does not hold, and the notice names them.
    common::UnreadGroups groups;
    bool ended = false;
    const auto group = [&](const char* name) {
        if (!ended && !r.failed() && r.onlyBlankLinesLeft()) {
            groups.endedAfterOpenGroup();
            ended = true;
        }
        ended = ended || r.firstFailure() == TextReader::Failure::PastEnd;
        groups.mark(QString::fromUtf8(name), ended);
    };
    group("Vorbemerkungen und Positionstext");
    m.PreliminaryRemarkLines.redim(Bounds{1, 3});
    for (int i = 1; i <= 3; ++i) {
        r.readText(m.PreliminaryRemarkLines(i));
        endRecord();
    }
    r.readText(p.PositionText);
    endRecord();
    group("Bemerkungen");
    std::int16_t remarks = 0;
    if (r.readInt16(remarks)) {
        if (remarks < 0 || remarks > MaxRemarkLines)
            return ProjectFileRead::BadCount;
        m.RemarkLineCount = remarks;
    }
    endRecord();
    if (m.RemarkLineCount > 0) {
        m.RemarkLines.redim(Bounds{1, m.RemarkLineCount});
        for (int i = 1; i <= m.RemarkLineCount; ++i) {
            r.readText(m.RemarkLines(i));
            endRecord();
        }
    } else {
        m.RemarkLines.redim(Bounds{1, MaxRemarkLines});
    }
    // Rib sizes in mm as the rib dialog takes them in cm.
    group("Rippen und Gurte");
    r.readDouble(m.RibSpacing, 2, 50000);
    r.readDouble(m.EdgeRibWidth, 40, 10000);
    r.readDouble(m.InnerRibWidth, 40, 10000);
    // The two reserved values are carried as written; no box sets them.
    r.readDouble(m.ReservedRibValue1, -Huge, Huge);
    r.readDouble(m.EdgeRibHeight, 40, 10000);
    r.readDouble(m.InnerRibHeight, 40, 10000);
    r.readDouble(m.ReservedRibValue2, -Huge, Huge);
    endRecord();
    group("Baustoffe und Beplankung");
    r.readInt16(m.RibMaterial, 1, int(RibMaterialNames().size()));
    r.readAnyNumber(m.Sheathing1Material, 1, double(SheathingMaterialNames().size()));
    r.readInt16(m.Sheathing2Material, 1, int(SheathingMaterialNames().size()));
    r.readBool(m.SingleSheathing);
    endRecord();
    readFlag(r, m.ReservedSheathingFlag1);
    r.readBool(m.ReservedSheathingFlag2);
    // Thickness in mm, panel length in mm as the sheathing dialog takes it in m.
    r.readAnyNumber(m.Sheathing1Thickness, 6, 200);
    r.readSingle(m.Sheathing2Thickness, 6, 200);
    r.readDouble(m.Sheathing1PanelLength, 200, 40000);
    r.readDouble(m.Sheathing2PanelLength, 200, 40000);
    endRecord();
    group("Nutzungsklassen");
    r.readAnyNumber(m.RibServiceClass, 1, 3);
    r.readAnyNumber(m.Sheathing1ServiceClass, 1, 3);
    r.readInt16(m.Sheathing2ServiceClass, 1, 3);
    endRecord();
    group("Verbindungsmittel");
    // The fastener dialog's boxes in mm and N/mm². Its lists store the row
    // from 1; 0 is a list left without a row.
    const int types = int(FastenerTypeNames().size());
    const int nailSizes = int(StandardNailSizes().size());
    constexpr int LoadBearingClasses = 9;
    r.readDouble(m.FastenerSpacing1, 20, 200);
    r.readDouble(m.FastenerSpacing2, 20, 200);
    r.readDouble(m.FastenerDiameter1, 0.5, 100);
    r.readDouble(m.FastenerDiameter2, 0.5, 100);
    r.readDouble(m.FastenerLength1, 10, 300);
    r.readDouble(m.FastenerLength2, 10, 300);
    r.readDouble(m.FastenerTensileStrength1, 20, 5000);
    r.readDouble(m.FastenerTensileStrength2, 20, 5000);
    r.readInt16(m.FastenerType1, 0, types);
    r.readInt16(m.FastenerType2, 0, types);
    endRecord();
    r.readInt16(m.FastenerVariant1, 0, LoadBearingClasses);
    r.readInt16(m.FastenerVariant2, 0, LoadBearingClasses);
    r.readDouble(m.HeadDiameter1, 2, 80);
    r.readDouble(m.HeadDiameter2, 2, 80);
    r.readDouble(m.ThreadLength1, 2, 300);
    r.readDouble(m.ThreadLength2, 2, 300);
    endRecord();
    r.readBool(m.Predrilled1);
    r.readBool(m.Predrilled2);
    r.readBool(m.Countersunk1);
    r.readBool(m.Countersunk2);
    r.readInt16(m.NailSize1, 0, nailSizes);
    r.readInt16(m.NailSize2, 0, nailSizes);
    endRecord();
    group("Klasse der Lasteinwirkungsdauer");
    r.readInt16(m.LoadDurationClass, 1, 5);
    endRecord();
    group("Bemessungsoptionen");
    r.readInt16(m.FastenerMethod, 1, 2);
    r.readBool(m.RdIncrease20);
    r.readBool(m.RopeEffect);
    r.readDouble(m.StapleAngle, 30, 90);
    r.readInt16(m.StapleAngleClass, 1, 2);
    endRecord();
    r.readBool(m.StaggeredRows1);
    r.readBool(m.StaggeredRows2);
    endRecord();
    group("Windlastermittlung und Standort");
    r.readAnyNumber(m.WindVelocityPressure, 0, 500);
    r.readSingle(m.ZoneVelocityPressure, 0, 500);
    endRecord();
    r.readAnyNumber(m.WindZone, 1, 8);
    r.readAnyNumber(m.TerrainCategory, 1, 4);
    Cell dropped;
    r.readAny(dropped);
    endRecord();
    r.readSingle(m.ReferenceHeight, 0, 500);
    endRecord();
    // The site dialog takes any whole altitude a 16-bit field holds.
    r.readInt16(m.SiteAltitude);
    endRecord();
    r.readText(m.SiteName);
    endRecord();
    r.readAnyNumber(m.WindInfluenceHeightX, 0, 500);
    r.readAnyNumber(m.WindInfluenceHeightY, 0, 500);
    r.readAnyNumber(m.AdditionalWindLoadX, -500, 500);
    r.readSingle(m.AdditionalWindLoadY, -500, 500);
    r.readSingle(m.BuildingHeight, 0, 500);
    endRecord();
    group("Windlasten");
    r.readAnyNumber(m.WindPressureX, 0, 500);
    r.readAnyNumber(m.WindSuctionX, 0, 500);
    r.readAnyNumber(m.WindPressureY, 0, 500);
    r.readSingle(m.WindSuctionY, 0, 500);
    endRecord();
    group("Einzellasten");
    std::int16_t loads = 0;
    if (r.readInt16(loads)) {
        if (loads < 0 || loads > MaxLoads)
            return ProjectFileRead::BadCount;
        m.LoadCount = loads;
    }
    endRecord();
    m.LoadTable.redim(Bounds{1, MaxLoads}, Bounds{1, LoadValues});
    for (int i = 1; i <= m.LoadCount; ++i)
        for (int v = 1; v <= LoadValues; ++v) {
            const auto [lo, hi] = loadValueRange(v);
            r.readSingle(m.LoadTable(i, v), lo, hi);
            endRecord();
        }
    // Older versions wrote the records up to the point loads; a file that
    // ends before their end lacks values every version wrote and is cut.
    const bool cutBeforeTheLaterRecords = r.firstFailure() == TextReader::Failure::PastEnd;
    group("Plattenformat und Verlegerichtung");
    // Panel width in mm as the sheathing dialog takes it in m.
    r.readDouble(m.Sheathing1PanelWidth, 200, 20000);
    r.readDouble(m.Sheathing2PanelWidth, 200, 20000);
    readFlag(r, m.FreePanelEdges);
    r.readBool(m.ReservedPanelFlag);
    r.readInt16(m.LayingDirection, 1, 4);
    endRecord();
    group("Biegemomente in Randgurten und Verteilern");
    r.readAnyNumber(m.ChordMomentMyd, 0, 5000);
    r.readSingle(m.EdgeRibMomentMyd, 0, 5000);
    r.readInt16(m.EffectiveHeightOption, 1, 2);
    endRecord();
    group("Flächenlasten und Plattenwahl");
    r.readAnyNumber(m.AreaLoadG, 0, 50);
    r.readSingle(m.AreaLoadQ, 0, 50);
    r.readBool(m.AutomaticWindLoads);
    // The board list is the user's own and has no set length; 0 is an older file's.
    r.readAnyNumber(m.Sheathing1BoardIndex, 0, 32767);
    r.readInt16(m.Sheathing2BoardIndex, 0, 32767);
    endRecord();
    if (!r.failed() && !r.onlyBlankLinesLeft()) {
        Cell extra;
        r.readAny(extra);
        r.refuseLastField(QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
    }
    // A value that is there but no value of its kind, or outside what its
    // input takes, damages the file; so does a last line cut inside, or an
    // end before the records older versions did not write.
    if (r.firstFailure() == TextReader::Failure::BadField || r.firstFailure() == TextReader::Failure::OutOfRange)
        return refused(ProjectFileRead::Unreadable);
    if (r.firstFailure() == TextReader::Failure::PastEnd && (r.cutInsideALine() || cutBeforeTheLaterRecords))
        return refused(ProjectFileRead::Unreadable);
    report.defaulted = groups.unread(ended || r.failed());
    // A board number 0 (an older file's) takes the first board; where the
    // file holds it, the notice names it.
    QStringList* boards =
        report.defaulted.contains(QStringLiteral("Flächenlasten und Plattenwahl")) ? nullptr : &report.defaulted;
    double board1 = m.Sheathing1BoardIndex.num();
    common::zeroTo(board1, 1.0, boards, QStringLiteral("Platte der Beplankung 1"));
    if (board1 != m.Sheathing1BoardIndex.num())
        m.Sheathing1BoardIndex = Cell::int16(1);
    common::zeroTo(m.Sheathing2BoardIndex, std::int16_t(1), boards, QStringLiteral("Platte der Beplankung 2"));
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
