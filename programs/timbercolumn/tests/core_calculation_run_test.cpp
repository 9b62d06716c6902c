#include "programs/timbercolumn/analysis/calculation_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace timbercolumn;

namespace {

// Records the steps in their order.
class RecordingSteps : public CalculationSteps {
public:
    std::vector<std::string> calls;
    double eta = 0;
    bool made = true;
    void note(const std::string& s) { calls.push_back(s); }
    void InitAnalysisArrays(Model&) override { note("Init"); }
    void BuildLoadSets(Model&) override { note("Sets"); }
    void ComputeFixedEndForces(Model&, int set) override { note("F" + std::to_string(set)); }
    void ComputeFieldForceLines(Model&, int, int, int set) override { note("L" + std::to_string(set)); }
    void ComputeCantileverForceLines(Model&, int, int set) override { note("C" + std::to_string(set)); }
    void ComputeCantileverReactions(Model&, int set) override { note("R" + std::to_string(set)); }
    void CollectSupportReactions(Model&) override { note("Reactions"); }
    void BuildLoadCombinations(Model&) override { note("Comb"); }
    void BuildFireCombinations(Model&) override { note("FireComb"); }
    void PrepareDesignParameters(Model&) override { note("Prep"); }
    void CheckColumnDesign(Model&) override { note("Check"); }
    void CheckColumnDesignHeldInY(Model&) override { note("CheckY"); }
    void CheckColumnDesignHeldInZ(Model&) override { note("CheckZ"); }
    void ComputeDeflections(Model&) override { note("Defl"); }
    void CombineDeflections(Model&) override { note("DeflComb"); }
    void ComputeProppedCantileverDeflections(Model&) override { note("PDefl"); }
    void CombineProppedCantileverDeflections(Model&) override { note("PDeflComb"); }
    void CheckDeflection(Model&) override { note("DeflCheck"); }
    void CheckFireDesign(Model&) override { note("Fire"); }
    void CheckFireDesignHeldInY(Model&) override { note("FireY"); }
    void CheckFireDesignHeldInZ(Model&) override { note("FireZ"); }
    void CheckSillPressure(Model& m) override
    {
        note("Sill");
        m.EtaSillPressure = eta;
        m.SillPressureChecked = made;
    }
};

std::string joined(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& x : v)
        s += (s.empty() ? "" : " ") + x;
    return s;
}

} // namespace

TEST(RunCalculation, StepsInTheOrderOfSystemAndRestraint)
{
    const std::string head = "Init Sets ";
    const std::string fieldAll = "F1 F2 F3 F4 F5 F6 F7 F8 L1 L2 L3 L4 L5 L6 L7 L8";
    const std::string cantAll = "C1 C2 C3 C4 C5 C6 C7 C8 R1 R2 R3 R4 R5 R6 R7 R8";
    const std::string mid = " Reactions Comb FireComb Prep ";
    struct Case {
        const char* what;
        int system, restraint;
        bool held, fire;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Pendelstütze", 1, 1, false, false, head + fieldAll + mid + "Check Defl DeflComb DeflCheck"},
        {"Eulerfall 3 held in y", 4, 2, false, false, head + fieldAll + mid + "CheckY Defl DeflComb DeflCheck"},
        {"Kragstütze held in z, with fire", 2, 3, false, true,
         head + cantAll + mid + "CheckZ Defl DeflComb DeflCheck FireZ"},
        {"Kragstütze held in y at the head only", 2, 2, true, true,
         head + "F1 F2 F3 F4 L1 L2 L3 L4 C5 C6 C7 C8 R5 R6 R7 R8" + mid
             + "Check PDefl PDeflComb DeflCheck Fire"},
        {"Kragstütze held in z at the head only", 2, 3, true, false,
         head + "F5 F6 F7 F8 L5 L6 L7 L8 C1 C2 C3 C4 R1 R2 R3 R4" + mid + "Check PDefl PDeflComb DeflCheck"},
    };
    for (const Case& c : cases) {
        Model m;
        m.SystemKind = c.system;
        m.HeadRestraint = c.restraint;
        m.HeldAtHeadOnly = c.held;
        m.FireDesign = c.fire;
        RecordingSteps s;
        RunCalculation(m, s);
        EXPECT_EQ(joined(s.calls), c.expected) << c.what;
    }
}

TEST(RunCalculation, ClearsTheLinesAndWritesTheSillLineOnlyWhenChecked)
{
    Model m;
    m.ResultLines[0] = QStringLiteral("alt");
    m.ResultLines[7] = QStringLiteral("alt");
    m.ResultLineRed[7] = true;
    RecordingSteps s;
    s.eta = 1.01;
    RunCalculation(m, s);
    EXPECT_TRUE(m.ResultLines[0].isEmpty());
    EXPECT_TRUE(m.ResultLines[7].isEmpty());
    EXPECT_FALSE(m.ResultLineRed[7]);
    EXPECT_EQ(m.DesignCaseTexts[3], QStringLiteral("Bemessung für zentrische Druckkraft"));
    EXPECT_TRUE(m.DesignCaseTexts[7].isEmpty());
    m.SillPressureCheck = true;
    RunCalculation(m, s);
    EXPECT_EQ(m.ResultLines[7], QStringLiteral("|  Querpressung: Ausnutzung eta = 1,01 > 1,00 !!!"));
    EXPECT_TRUE(m.ResultLineRed[7]);
    // A check that could not be made says so, shows no utilization and,
    // having none above 1, stays black.
    s.made = false;
    RunCalculation(m, s);
    EXPECT_EQ(m.ResultLines[7], QStringLiteral("|  Querpressung: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!"));
    EXPECT_FALSE(m.ResultLineRed[7]);
}
