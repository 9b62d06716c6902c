#pragma once

#include "common/core/array.h"
#include "families/column/analysis/column_analysis.h"
#include "programs/steelcolumn/model/column_design_values.h"
#include "common/core/load_transfer.h"
#include "common/core/profile_table.h"
#include "common/core/remarks.h"
#include "common/core/value_cell.h"
#include "platform/core/number_format.h"

#include <QString>

#include <array>
#include <cstdint>

namespace columns {
QString unusableLoadRow(const common::Array<float, 2>& nodeLoads, int nodes, const common::Array<float, 2>& barLoads,
                        int bars);
} // namespace columns

namespace steelcolumn {

inline constexpr int kMaxLoadRows = 10;
inline constexpr int kProfileFamilyCount = 19;
inline constexpr int kOwnProfileFamily = 18;
inline constexpr int kMaxOwnProfiles = 500;

// Section values of the chosen profile: dimensions in cm, cm², cm³, cm⁴,
// cm⁶, resistances in kN and kNcm.
struct SectionValues {
    double SectionArea = 0;
    double SectionIy = 0, SectionIz = 0;
    double SectionWyo = 0, SectionWyu = 0, SectionWzo = 0, SectionWzu = 0;
    double ShearAreaVz = 0, ShearAreaVy = 0;
    double RadiusOfGyrationY = 0, RadiusOfGyrationZ = 0;
    double TorsionConstant = 0;
    double WarpingConstant = 0;
    double GyrationRadiusIzg = 0;
    QString BucklingCurveY, BucklingCurveZ;
    double PlasticNormalForce = 0;
    double PlasticShearZ = 0, PlasticShearY = 0;
    double PlasticMomentY = 0, PlasticMomentZ = 0;
    float PlasticShapeFactorY = 0;
    double PlasticShapeFactorZ = 0;
    // mm, for the lateral-torsional buckling of I shapes.
    double ProfileDepth = 0, ProfileWidth = 0, FlangeThickness = 0;
    int ProfileKind = 0;
};

// The program-wide values of one steel column: its inputs as the main
// window and the dialogs hand them over, the section values and what the
// calculation leaves for the windows and the load-transfer file.
struct Model {
    Model();

    // --- inputs ---
    int SystemKind = 1;    // 1 pendulum, 2 cantilever, 3 frame column, 4 Euler case 3
    int HeadRestraint = 1; // 1 free, 2 held in y, 3 held in z
    bool HeldAtHeadOnly = false;
    float ColumnHeight = 3.0f;
    double BucklingFactorY = 1.0, BucklingFactorZ = 1.0;
    bool IncludeSelfWeight = true;
    bool AccidentalSnow = false;
    bool IncreaseMplBy10Percent = true;
    float PartialFactorSteel = 1.1f;
    int MaterialKind = 1;
    double YieldStrength = 240;    // N/mm²
    double ElasticModulus = 21000; // kN/cm²
    QString FreeMaterialName;
    int ProfileFamily = 1;
    int ProfileIndex = 1;
    QString ProfileName;
    bool ImpactPresent = false;
    bool ShowLoadValues = true;

    // Rows 1..10, values 1..6: kind, direction, action, F or M, ey, ez.
    common::Array<float, 2> NodeLoads;
    int NodeLoadCount = 0;
    // Rows 1..10, values 1..7: kind, direction, action, F,unten, F,oben,
    // distance from the foot, length.
    common::Array<float, 2> BarLoads;
    int BarLoadCount = 0;
    double ImpactLoadY = 0, ImpactLoadZ = 0, ImpactHeightY = 0, ImpactHeightZ = 0;

    double FrameDesignNd = 0, FrameDesignMydHead = 0, FrameDesignMzdHead = 0, FrameDesignMydFoot = 0,
           FrameDesignMzdFoot = 0, FrameDesignVydMax = 0, FrameDesignVzdMax = 0;

    // Columns 1..3 (2 node-load rows, 3 bar-load rows), rows 1..100, in
    // the order the remark editor addresses them.
    common::Array<QString, 2> LoadRowRemarks;
    // Which remark the editor works on (0: none).
    common::Cell RemarkSlot, NodeLoadRemarkRow;
    std::int16_t BarLoadRemarkRow = 0;
    common::PositionRemarks remarks;

    // The position's project values as the data file keeps them.
    QString ProjectName, PositionNumber = QStringLiteral("1"), ProjectDate, PositionText;

    // --- section values and results ---
    SectionValues section;
    // Foot values per action 1 G, 2 W, 3 S, 4 Q (entry 0 unused), as the
    // load-transfer file takes them from the support reactions.
    std::array<common::LoadTransfer::Forces, 7> FootValues{};
    // Load sets, force lines, reactions and combinations of the last run.
    ColumnAnalysis analysis;
    // Buckling parameters, checks, governing records and deflection lines.
    ColumnDesign design;
    float MaxDeflectionY = 0, MaxDeflectionZ = 0;
    bool NoLoadsEntered = false;
    // Result lines 1 to 3 and the deflection line (Label5 0, 1, 2, 4).
    std::array<QString, 5> ResultLines;
    std::array<bool, 5> ResultLineRed{};
};

// The deflections read E·I only: fy needs Iz, fz needs Iy. A direction
// without its stiffness has no deflection, and the printout, the view and
// the result line show the note for it instead of a deflection of 0. A
// direction held along the height shows 0 whatever its stiffness.
inline bool deflectionYComputed(const Model& m)
{
    const bool heldAlongHeight = !(m.SystemKind == 2 && m.HeldAtHeadOnly);
    return m.section.SectionIz > 0 || (heldAlongHeight && m.HeadRestraint == 2);
}
inline bool deflectionZComputed(const Model& m)
{
    const bool heldAlongHeight = !(m.SystemKind == 2 && m.HeldAtHeadOnly);
    return m.section.SectionIy > 0 || (heldAlongHeight && m.HeadRestraint == 3);
}
inline bool deflectionsComputed(const Model& m)
{
    return deflectionYComputed(m) && deflectionZComputed(m);
}
// The deflection line of the directions computed: the whole line with both,
// its half with one, empty with none.
inline QString deflectionLine(const Model& m)
{
    QString line;
    if (deflectionYComputed(m))
        line = QStringLiteral("|max.fy| = ") + platform::formatNumber(m.MaxDeflectionY, "0.00") + QStringLiteral(" cm");
    if (deflectionZComputed(m)) {
        if (!line.isEmpty())
            line += QStringLiteral("   /   ");
        line += QStringLiteral("|max.fz| = ") + platform::formatNumber(m.MaxDeflectionZ, "0.00") + QStringLiteral(" cm");
    }
    return line;
}
inline const QString kDeflectionsNotComputed =
    QStringLiteral("Verformungen können nicht berechnet werden (keine Biegesteifigkeit Iy bzw. Iz)!");

// The first load row the calculation cannot take ("Lastzeile Stablast 2"),
// or empty.
inline QString unusableLoadRow(const Model& m)
{
    return columns::unusableLoadRow(m.NodeLoads, m.NodeLoadCount, m.BarLoads, m.BarLoadCount);
}

// What keeps the support reactions, the deflections and the load transfer
// from being formed: a negative height (the self weight turns to an uplift,
// and no column is formed for the loads), "H < 0", or a load row the
// calculation cannot take; empty if none. A frame column forms none of them
// from its height.
inline QString unusableInput(const Model& m)
{
    if (m.ColumnHeight < 0 && m.SystemKind != 3)
        return QStringLiteral("H < 0");
    return unusableLoadRow(m);
}

// The note in place of the support reactions when the input is one the
// calculation cannot take (unusableInput): they would be formed without it.
inline QString supportReactionsRefused(const QString& row)
{
    return QStringLiteral("Auflagerreaktionen: keine Angabe möglich (") + row + QStringLiteral(")!");
}
// An impact load below the foot stands off the column: the reactions of
// its action (5 in y, 6 in z) are not told, and its row names why.
inline bool impactReactionsRefused(const Model& m, int action)
{
    return (action == 5 && m.ImpactLoadY != 0 && m.ImpactHeightY < 0)
        || (action == 6 && m.ImpactLoadZ != 0 && m.ImpactHeightZ < 0);
}
inline QString impactReactionsNote(const QString& label)
{
    return label + QStringLiteral(": keine Angabe möglich (Anprallhöhe < 0)!");
}
// The same in place of the deflections.
inline QString deflectionsRefused(const QString& row)
{
    return QStringLiteral("Verformungen: keine Angabe möglich (") + row + QStringLiteral(")!");
}

// Without a critical moment the lateral-torsional check could not be made:
// the result line holds its note, and the printout and the view show it in
// place of the values that need M_Ki (they would read as a verdict).
inline bool ltbNotVerifiable(const ColumnDesign& d)
{
    return d.Labels[2].text.rfind("Biegedrillknicken kann", 0) == 0;
}

// The loads and values of a new position (the project name, text and the
// profile choice are not touched).
void setNewFileDefaults(Model& m);
// Empties both load tables with room for 10 rows each.
void clearLoadTables(Model& m);

// The corrections of the input transfer: impact heights and bar loads that
// lie above the column head are brought onto the column.
void clampLoadsToColumn(Model& m);

// The buckling length factors that a change of the system, the restraint or
// the head-only hold sets; nothing when nothing of these changed.
struct BucklingFactors {
    bool set = false;
    double y = 1.0, z = 1.0;
};
BucklingFactors bucklingFactorsForSystemChange(int systemKind);
BucklingFactors bucklingFactorsForCantileverRestraint(int headRestraint, bool heldAtHeadOnly);
BucklingFactors bucklingFactorsForHeadOnlyHold(int headRestraint);

// The system, the impact loads and the frame column's design forces into a
// record that holds them under the model's names (the analysis input, the
// drawing's data).
template <class Record>
void copySystemAndFrameForces(Record& r, const Model& m)
{
    r.SystemKind = m.SystemKind;
    r.HeadRestraint = m.HeadRestraint;
    r.HeldAtHeadOnly = m.HeldAtHeadOnly;
    r.ColumnHeight = m.ColumnHeight;
    r.ImpactLoadY = m.ImpactLoadY;
    r.ImpactLoadZ = m.ImpactLoadZ;
    r.ImpactHeightY = m.ImpactHeightY;
    r.ImpactHeightZ = m.ImpactHeightZ;
    r.FrameDesignNd = m.FrameDesignNd;
    r.FrameDesignMydHead = m.FrameDesignMydHead;
    r.FrameDesignMzdHead = m.FrameDesignMzdHead;
    r.FrameDesignMydFoot = m.FrameDesignMydFoot;
    r.FrameDesignMzdFoot = m.FrameDesignMzdFoot;
    r.FrameDesignVydMax = m.FrameDesignVydMax;
    r.FrameDesignVzdMax = m.FrameDesignVzdMax;
}

} // namespace steelcolumn
