/*
 * Clears the model's results, then runs the calculation steps in the order that the system kind,
 * the head restraint and the head-only hold choose. System kind 3 takes its design forces
 * directly; the other kinds build load sets, force lines, support reactions and load combinations
 * first. All steps share the one model, so each relies on what earlier ones left there. The design
 * check follows for every system kind, while deflections and their result line are left out for
 * kind 3.
 */
#include "programs/steelcolumn/app/calculation_run.h"

#include "platform/core/number_format.h"

namespace steelcolumn {

namespace {

constexpr int kIntervals = 500;

// Serves one impact set at a time: set 9 for the Y load, set 10 for the Z load. The fixed-end
// forces come before the force lines, as in the loops for sets 1 to 8.
void field(Model& m, CalculationSteps& s, int set)
{
    s.ComputeFixedEndForces(m, set);
    s.ComputeFieldForceLines(m, 1, kIntervals, set);
}

// The order is the reverse of the field's: force lines first, then the reactions.
void cantilever(Model& m, CalculationSteps& s, int set)
{
    s.ComputeCantileverForceLines(m, 1, set);
    s.ComputeCantileverReactions(m, set);
}

} // namespace

void RunCalculation(Model& m, CalculationSteps& s)
{
    // System kind 3 returns before the deflection steps, so without this reset it would keep
    // showing the deflections of an earlier run.
    for (QString& line : m.ResultLines)
        line.clear();
    m.ResultLineRed.fill(false);
    m.MaxDeflectionY = 0;
    m.MaxDeflectionZ = 0;
    s.InitAnalysisArrays(m);
    if (m.SystemKind == 3) {
        s.SetFrameColumnDesignForces(m);
    } else {
        s.BuildLoadSets(m);
        const bool impactY = m.ImpactLoadY != 0, impactZ = m.ImpactLoadZ != 0;
        if (m.SystemKind == 1 || m.SystemKind == 4) {
            for (int set = 1; set <= 8; ++set)
                s.ComputeFixedEndForces(m, set);
            for (int set = 1; set <= 8; ++set)
                s.ComputeFieldForceLines(m, 1, kIntervals, set);
            if (impactY)
                field(m, s, 9);
            if (impactZ)
                field(m, s, 10);
        } else if (m.SystemKind == 2 && !m.HeldAtHeadOnly) {
            for (int set = 1; set <= 8; ++set)
                s.ComputeCantileverForceLines(m, 1, set);
            for (int set = 1; set <= 8; ++set)
                s.ComputeCantileverReactions(m, set);
            if (impactY)
                cantilever(m, s, 9);
            if (impactZ)
                cantilever(m, s, 10);
        } else if (m.SystemKind == 2) {
            // Held at the head: the held direction is a field, the other a cantilever.
            const bool heldInY = m.HeadRestraint == 2;
            // Sets 1 to 4 and 9 belong to Y, 5 to 8 and 10 to Z. With HeadRestraint 3, sets 5 to 8
            // and 10 run as field, 1 to 4 and 9 as cantilever.
            const int fieldFirst = heldInY ? 1 : 5, cantileverFirst = heldInY ? 5 : 1;
            const bool fieldImpact = heldInY ? impactY : impactZ, cantileverImpact = heldInY ? impactZ : impactY;
            const int fieldImpactSet = heldInY ? 9 : 10, cantileverImpactSet = heldInY ? 10 : 9;
            if (m.HeadRestraint == 2 || m.HeadRestraint == 3) {
                for (int set = fieldFirst; set < fieldFirst + 4; ++set)
                    s.ComputeFixedEndForces(m, set);
                for (int set = fieldFirst; set < fieldFirst + 4; ++set)
                    s.ComputeFieldForceLines(m, 1, kIntervals, set);
                if (fieldImpact)
                    field(m, s, fieldImpactSet);
                for (int set = cantileverFirst; set < cantileverFirst + 4; ++set)
                    s.ComputeCantileverForceLines(m, 1, set);
                for (int set = cantileverFirst; set < cantileverFirst + 4; ++set)
                    s.ComputeCantileverReactions(m, set);
                if (cantileverImpact)
                    cantilever(m, s, cantileverImpactSet);
            }
        }
        s.CollectSupportReactions(m);
        s.BuildLoadCombinations(m);
    }
    s.PrepareDesignParameters(m);
    switch (m.HeadRestraint) {
    case 1: s.CheckColumnDesign(m); break;
    case 2: m.HeldAtHeadOnly ? s.CheckColumnDesign(m) : s.CheckColumnDesignHeldInY(m); break;
    case 3: m.HeldAtHeadOnly ? s.CheckColumnDesign(m) : s.CheckColumnDesignHeldInZ(m); break;
    default: break;
    }
    if (m.SystemKind == 3)
        return;
    if (m.SystemKind == 2 && m.HeldAtHeadOnly) {
        s.ComputeProppedCantileverDeflections(m);
    } else {
        s.ComputeDeflections(m);
        // The direction held at the head reports no deflection; this must follow
        // ComputeDeflections and precede the building of the line.
        if (m.HeadRestraint == 2)
            m.MaxDeflectionY = 0;
        if (m.HeadRestraint == 3)
            m.MaxDeflectionZ = 0;
    }
    // The deflection reads only E·I; a direction without its bending
    // stiffness shows the note, not a deflection of 0.
    m.ResultLines[4] = deflectionLine(m);
    if (!deflectionsComputed(m))
        m.ResultLines[4] += (m.ResultLines[4].isEmpty() ? QString() : QStringLiteral("   /   ")) + kDeflectionsNotComputed;
    // Comes last because it replaces the whole line, including a note just appended.
    if (const QString row = unusableInput(m); !row.isEmpty())
        m.ResultLines[4] = deflectionsRefused(row);
}

} // namespace steelcolumn
