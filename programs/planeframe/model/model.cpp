#include "programs/planeframe/model/model.h"

#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/new_position.h"

namespace planeframe {

namespace {

// Runs one step of the reset; a step that fails (no memory) leaves its
// arrays as they were and the reset goes on.
template <typename F>
void guarded(F&& step)
{
    try {
        step();
    } catch (...) {
    }
}

void fillDesignDefaults(Model& m)
{
    m.ConcreteStrutAngle = Cell(45);
    m.ConcreteCoverTop = Cell(2.5);
    m.ConcreteCoverBottom = 2.5f;
    m.ConsiderMinimumReinforcement = true;
    m.ShearDesignActive = false;
    m.ReinforcementStaggered = false;
    m.SteelGammaM = 1.1f;
    m.SteelAngleStressIncrease = true;
    m.SteelLocalPlasticity = true;
    m.TimberGammaM = 1.3f;
    m.ServiceClass = 1;
    m.GlulamBendingIncrease = true;
    m.KertoBendingReduction = true;
    m.ShearStrengthIncrease = true;
    m.BucklingCreep = true;
    m.SiteAltitude = 100;
}

// Steps of the reset; window steps only when a window is given.
void resetPosition(Model& m, MainWindowHooks* window)
{
    // 1. remarks
    guarded([&] {
        m.PreliminaryRemarkLines.redim(Bounds{1, PreliminaryRemarkSlots});
        m.RemarkLines.redim(Bounds{1, RemarkLineSlots});
        m.RemarkLineCount = 0;
        m.project().PositionText.clear();
    });
    // 2. cross-sections
    guarded([&] {
        m.CrossSectionTable.redim(Bounds{1, CrossSectionSlots}, Bounds{1, CrossSectionRows});
        m.CrossSectionCount = 0;
    });
    // 3. supports, one slot per node that can be entered
    guarded([&] {
        m.SupportRotation.redim(Bounds{1, NodeSlots});
        m.NodeSpring.redim(Bounds{1, NodeComponents}, Bounds{1, NodeSlots});
    });
    // 4. bar properties
    guarded([&] {
        const Bounds slotRange{1, BarSlots};
        m.BarSelfWeight.redim(slotRange);
        m.BarHaunchArrangement.redim(slotRange);
        m.BarDesignAsPlate.redim(slotRange);
        m.BarBucklingBetaY.redim(slotRange);
        m.BarBucklingBetaZ.redim(slotRange);
        m.SteelDesignMethod.redim(slotRange);
        for (int i = 1; i <= BarSlots; ++i) {
            m.BarBucklingBetaY(i) = Cell(0);
            m.BarBucklingBetaZ(i) = 0.0f;
            m.SteelDesignMethod(i) = 1;
            m.BarDesignAsPlate(i) = 1;
        }
    });
    // 5. load-case names and imposed-load categories
    guarded([&] {
        m.LoadCaseName.redim(Bounds{1, ResetLoadCaseNames});
        m.ImposedLoadCategoryNames.redim(Bounds{1, 4});
        m.ImposedLoadCategoryNames(1) = QStringLiteral("A,B: Wohn-, Aufenthalts- u. Arbeitsräume");
        m.ImposedLoadCategoryNames(2) = QStringLiteral("C,D: Versammlungs- / Verkaufsräume");
        m.ImposedLoadCategoryNames(3) = QStringLiteral("E: Lagerräume");
        m.ImposedLoadCategoryNames(4) = QStringLiteral("sonstige veränderliche Einwirkungen");
        m.ImposedLoadCategory = 1;
        m.CalculationMode = 1;
        m.LfkCount = 0;
    });
    // 6. partial safety and combination factors, combinations
    guarded([&] {
        m.ActionPsi.redim(Bounds{1, PsiCount}, Bounds{1, ActionCount});
        m.ActionGammaF.redim(Bounds{1, ActionCount});
        static constexpr double gamma[ActionCount] = {1.35, 1.5, 1.5, 1.5};
        static constexpr double psi[ActionCount][PsiCount] = {{1.0, 1.0, 1.0}, {0.5, 0.2, 0.0}, {0.6, 0.5, 0.0}, {0.7, 0.5, 0.3}};
        for (int a = 1; a <= ActionCount; ++a) {
            m.ActionGammaF(a) = gamma[a - 1];
            for (int k = 1; k <= PsiCount; ++k)
                m.ActionPsi(k, a) = psi[a - 1][k - 1];
        }
        m.LfkTermCount.redim(Bounds{1, LfkSlots});
        m.LfkTerms.redim(Bounds{1, LfkTermValues}, Bounds{1, LfkTermSlots}, Bounds{1, LfkSlots});
        m.LfkAccidental.redim(Bounds{1, LfkSlots});
    });
    // 7. nodes and bars of the previous system
    guarded([&] {
        const int n = m.nodeCount();
        for (int i = 1; i <= n; ++i) {
            if (m.NodeX.inRange(i))
                m.NodeX(i) = Cell(0);
            if (m.NodeZ.inRange(i))
                m.NodeZ(i) = Cell(0);
        }
        m.NodeCount = Cell(0);
        const int b = m.barCount();
        for (int i = 1; i <= b; ++i)
            for (int c = 1; c <= BarTableColumns; ++c)
                if (m.BarTable.inRange(c, i))
                    m.BarTable(c, i) = Cell(0);
        m.BarCount = Cell(0);
    });
    // 8. compression failure and bedding
    guarded([&] {
        m.CompressionFailureBarCount = 0;
        m.BeddedBarCount = 0;
        m.BarCompressionFailure.redim(Bounds{1, BarSlots});
        m.BarBeddingModulus.redim(Bounds{1, BarSlots});
        m.BarBeddingWidth.redim(Bounds{1, BarSlots});
    });
    // 9. design parameters
    guarded([&] {
        fillDesignDefaults(m);
        m.KmodTable.redim(Bounds{1, ServiceClasses}, Bounds{1, LoadDurations});
        for (int i = 1; i <= ServiceClasses; ++i)
            for (int j = 1; j <= LoadDurations; ++j)
                m.KmodTable(i, j) = defaultKmod(i, j);
        m.ReservedFileFlag = true;
        m.ReservedFileInteger = 1;
    });
    // 10. loads
    guarded([&] { AllocateLoadArrays(m); });
    // 11.
    m.LoadCaseCount = 0;
    m.PureTruss = 0;
    // 12.
    m.project().PositionNumber = Cell();
    m.project().ProjectDate = Cell();
    // 13.
    if (window) {
        guarded([&] {
            window->buttonsonandoff1(1);
            window->buttonsonandoff2(1);
            window->clearDrawing();
        });
    }
    // 14.
    m.project().PositionNumber = Cell(QStringLiteral("1"));
    m.project().ProjectDate = Cell();
    // 15.
    if (window)
        guarded([&] { window->showProjectDataDialog(); });
    // 16.
    m.DataSaved = Cell(0);
    m.ResultsPresent = false;
    m.DesignResultsPresent = 0;
    m.ResultsDropped.notify();
    m.ResultsFlagFileName = Cell();
    m.project().CurrentFileName = Cell();
    // 17.
    if (window)
        guarded([&] { window->setCaption(QStringLiteral("<Neue Datei>")); });
    // 18.
    guarded([&] {
        m.ValuesToggle = 2;
        if (m.ShowValues.ubound() < ShowValuesViews)
            m.ShowValues.redimPreserve(Bounds{1, ShowValuesViews});
        for (int v = 1; v <= 10; ++v)
            if (v != 6)
                m.ShowValues(v) = 1;
    });
    // 19.
    m.ShowNumbers = -1;
    if (window)
        guarded([&] { window->setShowNumbersChecked(true); });
}

} // namespace

float defaultKmod(int serviceClass, int loadDuration)
{
    static constexpr float kmod[LoadDurations][ServiceClasses] = {
        {0.6f, 0.6f, 0.5f}, {0.7f, 0.7f, 0.55f}, {0.8f, 0.8f, 0.65f}, {0.9f, 0.9f, 0.7f}};
    if (serviceClass < 1 || serviceClass > ServiceClasses || loadDuration < 1 || loadDuration > LoadDurations)
        return 0.0f;
    return kmod[loadDuration - 1][serviceClass - 1];
}

Model::Model()
{
    NodeCount = Cell(0);
    BarCount = Cell(0);
    ShowValues.redim(Bounds{1, ShowValuesViews});
    ShowValues.fill(1);
    resetToEmptyPosition();
}

void Model::resetToEmptyPosition()
{
    resetPosition(*this, nullptr);
}

void Model::applyStartupPresets()
{
    if (!CrossSectionTable.inRange(StartupPresetSections, 17))
        CrossSectionTable.redim(Bounds{1, CrossSectionSlots}, Bounds{1, CrossSectionRows});
    for (int s = 1; s <= StartupPresetSections; ++s) {
        for (int r = 1; r <= CrossSectionRows; ++r)
            CrossSectionTable(s, r) = Cell();
        CrossSectionTable(s, 11) = Cell(1);
        CrossSectionTable(s, 13) = Cell(16);
        CrossSectionTable(s, 14) = Cell(20);
        for (int r = 15; r <= 17; ++r)
            CrossSectionTable(s, r) = Cell(10);
    }
}

void NewProject(Model& m, MainWindowHooks& window)
{
    resetPosition(m, &window);
}

} // namespace planeframe
