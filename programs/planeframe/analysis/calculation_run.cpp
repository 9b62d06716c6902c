#include "programs/planeframe/analysis/calculation_run.h"

#include "platform/core/message_box.h"
#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/analysis/extremization.h"
#include "programs/planeframe/analysis/result_inputs.h"
#include "programs/planeframe/analysis/stiffness_solver.h"
#include "programs/planeframe/analysis/sub_bar_generation.h"
#include "programs/planeframe/analysis/sub_bar_results.h"
#include "programs/planeframe/analysis/system_preparation.h"
#include "programs/planeframe/model/analysis_arrays.h"

#include <cmath>
#include <exception>

namespace planeframe {

namespace {

const QString kRunTitle = QStringLiteral(" Hinweis und Abfrage zur Berechnung");
constexpr int kMaxPasses = 50;

template <typename T>
void copyRange1(Array<T, 1>& dst, const Array<T, 1>& src, int i)
{
    if (dst.inRange(i) && src.inRange(i))
        dst(i) = src(i);
}

Cell times(const Cell& c, double f)
{
    return Cell(c.num() * f);
}

// x of the result points 1..300 of every bar from its length.
void setBarPointX(Model& m)
{
    for (int b = 1; b <= m.barCount(); ++b) {
        if (!m.BarPointX.inRange(ResultPoints, b))
            continue;
        const double len = m.BarLength.inRange(b) ? m.BarLength(b).num() : 0.0;
        m.BarPointX(ResultPoints, b) = float(len);
        for (int i = 1; i < ResultPoints; ++i)
            m.BarPointX(i, b) = float(i * len / ResultPoints);
    }
}

void restoreNodeFreedom(Model& m, const RunState& r)
{
    for (int k = 1; k <= m.nodeCount(); ++k)
        for (int d = 1; d <= 3; ++d)
            if (m.NodeFreedom.inRange(d, k) && r.SavedNodeFreedom.inRange(d, k))
                m.NodeFreedom(d, k) = r.SavedNodeFreedom(d, k);
}

void restoreBarTable(Model& m, const RunState& r)
{
    for (int b = 1; b <= m.barCount(); ++b)
        for (int c = 1; c <= BarTableColumns; ++c)
            if (m.BarTable.inRange(c, b) && r.SavedBarTable.inRange(c, b))
                m.BarTable(c, b) = r.SavedBarTable(c, b);
}

void emptyCombinationRows(Model& m)
{
    for (int s = m.LoadCaseCount + 1; s <= m.LoadCaseCount + m.LfkCount; ++s) {
        if (m.BarLoadCount.inRange(s))
            m.BarLoadCount(s) = 0;
        if (m.NodeLoadCount.inRange(s))
            m.NodeLoadCount(s) = Cell(0);
    }
}

// The positions of the points come from the bar lengths alike in the pass
// and after the run only when every length is a number.
bool finiteBarLengths(const Model& m, int bars)
{
    for (int b = 1; b <= bars; ++b)
        if (!m.BarLength.inRange(b) || !std::isfinite(m.BarLength(b).num()))
            return false;
    return true;
}

} // namespace

CalculationRun::CalculationRun(Analysis& analysis, RunServices services) : a_(analysis), services_(services) {}

void CalculationRun::Form_Load()
{
    Model& m = a_.model;
    if (a_.view)
        a_.view->setMainWindowEnabled(false);
    try {
        ComputeBarGeometry(m);
    } catch (const std::exception&) {
        // The counts keep their values; the dialog opens all the same.
    }
    if (m.CalculationMode == 1) {
        option_ = SingleLoadCases;
        com2Enabled_ = false;
    } else {
        option_ = Combinations;
        com2Enabled_ = true;
    }
    if (m.CompressionFailureBarCount > 0)
        com2Enabled_ = true;
}

void CalculationRun::Option1_Click(int index)
{
    if (running_)
        return;
    option_ = index == Combinations ? Combinations : SingleLoadCases;
    com2Enabled_ = option_ != SingleLoadCases;
}

void CalculationRun::Com2_Click()
{
    if (!running_ && a_.view)
        a_.view->showCombinationInput();
}

void CalculationRun::ComAbbruch_Click()
{
    if (running_)
        return;
    if (a_.view) {
        a_.view->setMainWindowEnabled(true);
        a_.view->closeSettingsDialog();
    }
}

void CalculationRun::Form_Unload()
{
    if (a_.view)
        a_.view->setMainWindowEnabled(true);
}

void CalculationRun::caption(const QString& text, bool letMessagesThrough)
{
    if (!a_.view)
        return;
    a_.view->setBusyCaption(text);
    if (letMessagesThrough)
        a_.view->doEvents();
}

void CalculationRun::ComStartCal_Click()
{
    if (running_)
        return;
    Model& m = a_.model;
    RunState& r = a_.run;
    CalculationView* view = a_.view;

    m.CalculationMode = option_ == SingleLoadCases ? 1 : option_ == Extremization ? 2 : 3;
    const int answer = platform::MsgBox(
        QStringLiteral("Die Berechnung kann unter Umständen einige Minuten dauern !\n"
                       "Sie können den Fortschritt der Berechnung unten ablesen ! \n\n"
                       "Soll die Berechnung gestartet werden ?"),
        platform::vbYesNo | platform::vbQuestion, kRunTitle);
    if (answer != platform::vbYes)
        return;
    if (!springSectionsFit(m)) {
        platform::MsgBox(QStringLiteral("Für die Federn der Auflager ist in der Querschnittstabelle kein Platz "
                                        "mehr (höchstens %1 Querschnitte einschließlich der Federn).\n"
                                        "Die Berechnung wird nicht gestartet.")
                             .arg(LastGeneratedSection),
                         platform::vbExclamation, kRunTitle);
        return;
    }
    if (const QString refusal = subBarLimitsRefusal(m, r.LastHaunchSection); !refusal.isEmpty()) {
        platform::MsgBox(refusal + QStringLiteral("\nDie Berechnung wird nicht gestartet."), platform::vbExclamation,
                         kRunTitle);
        return;
    }

    running_ = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{running_};

    try {
        // Opening.
        if (view) {
            view->showBusyWindow();
            view->enableOutputControls();
        }
        const Array<float, 3> keptSums = r.LoadReactionSums;
        const Int16 keptHaunchSection = r.LastHaunchSection;
        r = RunState{};
        r.LoadReactionSums = keptSums;
        r.LastHaunchSection = keptHaunchSection;
        r.CalcErrorFlag = false;
        r.SavedBarLoadCountCase1 = m.BarLoadCount.inRange(1) ? m.BarLoadCount(1) : Int16(0);
        r.OriginalBarCount = m.barCount();
        r.OriginalNodeCount = m.nodeCount();
        r.SubBars.BeddedPlan = planBeddedSubBars(m);

        // Stage 1: system values.
        caption(QStringLiteral("Systemwerte berechnen ..."));
        PrepareSystemValues(a_);
        ComputeBarGeometry(m);
        r.SavedBeddedBarCount = m.BeddedBarCount;
        r.SavedHaunchedBarCount = m.HaunchedBarCount.toInt();

        takeLoadCopies();
        takeBarCopies();

        // Stage 2: haunched bars.
        if (m.HaunchedBarCount.toInt() > 0) {
            caption(QStringLiteral("gevoutete Stäbe generieren ..."));
            if (services_.subBars)
                services_.subBars->GenerateHaunchSubBars(a_);
        }
        ComputeBarGeometry(m);

        // Stage 3: loads.
        caption(QStringLiteral("Lasten generieren ..."));
        GenerateLoads(a_);
        for (int lc = 1; lc <= m.LoadCaseCount; ++lc) {
            PrepareBarLoadComponents(m, lc);
            scaleLoadCase(lc);
        }
        r.LoadReactionSums.redim(Bounds{1, 2}, Bounds{1, 2}, Bounds{1, ResultSlots});
        // These sums replace those a results file brought.
        m.SlotQuarterTable = Array<float, 3>();
        for (int lc = 1; lc <= m.LoadCaseCount; ++lc)
            ComputeLoadSums(a_, Int16(lc));

        // Stage 4: bedded bars.
        if (m.BeddedBarCount > 0) {
            caption(QStringLiteral("gebettete Stäbe generieren ..."));
            if (services_.subBars)
                services_.subBars->GenerateBeddedSubBars(a_);
        }

        // With sub-bars the lines are kept for the bars as entered and the
        // sub-bars' lines live for one slot at a time.
        r.SlotLines.active = (r.SavedHaunchedBarCount > 0 && !r.SubBars.HaunchSubBars.empty())
                          || (r.SavedBeddedBarCount > 0 && !r.SubBars.BeddedSubBars.empty());
        AllocateResultArrays(m, r.SlotLines.active ? r.OriginalBarCount : -1);
        ComputeBarGeometry(m);
        // Without sub-bars, bedding and extremization the lines of a slot
        // stay as they are computed: their summaries are taken in the pass.
        r.Summary.enabled = !r.SlotLines.active && r.SavedHaunchedBarCount == 0 && r.SavedBeddedBarCount == 0
                         && m.BeddedBarCount == 0 && m.CalculationMode != 2
                         && finiteBarLengths(m, r.OriginalBarCount);

        // The cases.
        const int lf = m.LoadCaseCount;
        for (int s = 1; s <= lf; ++s) {
            const CaseOutcome o = solveCase(Int16(s), false);
            if (o == CaseOutcome::Unstable)
                return abortUnstable();
            if (o == CaseOutcome::NotConverged)
                return abortNotConverged();
        }
        if (combinationMode(m)) {
            // Each combination's load set lives while its slot is solved:
            // after the run the sets are emptied in any case.
            for (int k = 1; k <= m.LfkCount; ++k) {
                if (services_.combinations)
                    services_.combinations->BuildLfkLoadSet(a_, k);
                const CaseOutcome o = solveCase(Int16(lf + k), true);
                // Its pages go on to the next combination's row.
                releaseLoadRow(m, lf + k, k < m.LfkCount ? lf + k + 1 : 0);
                if (o == CaseOutcome::Unstable)
                    return abortUnstable();
                if (o == CaseOutcome::NotConverged)
                    return abortNotConverged();
            }
        }

        postProcess();
        BuildResultSetNames(m);
        putLoadsBack();

        // End.
        m.ResultsPresent = true;
        m.CombinationResults = combinationMode(m);
        if (view) {
            view->resultSetsChanged();
            view->closeBusyWindow();
            view->setMainWindowEnabled(true);
            view->resetProgressAndDrawing();
            view->showOutputChoice();
            view->closeSettingsDialog();
            view->setMainWindowEnabled(true);
        }
    } catch (const std::exception&) {
        abortAfterFailure();
    }
}

void CalculationRun::takeLoadCopies()
{
    Model& m = a_.model;
    RunState& r = a_.run;
    const Bounds cases{1, LoadCaseSlots};
    r.SavedBarLoadCount.redim(cases);
    r.OriginalBarLoadCount.redim(cases);
    r.SavedNodeLoadCount.redim(cases);
    const int lf = std::clamp<int>(m.LoadCaseCount, 0, LoadCaseSlots);
    r.SavedBarLoads.assign(std::size_t(lf), {});
    r.SavedNodeLoads.assign(std::size_t(lf), {});
    for (int lc = 1; lc <= lf; ++lc) {
        const Int16 bars = m.BarLoadCount.inRange(lc) ? m.BarLoadCount(lc) : Int16(0);
        r.SavedBarLoadCount(lc) = r.OriginalBarLoadCount(lc) = bars;
        r.SavedNodeLoadCount(lc) = m.NodeLoadCount.inRange(lc) ? m.NodeLoadCount(lc) : Cell(0);
        auto& bl = r.SavedBarLoads[std::size_t(lc - 1)];
        for (int j = 1; j <= bars && m.BarLoadBar.inRange(lc, j); ++j)
            bl.push_back(ReadBarLoad(m, lc, j));
        auto& nl = r.SavedNodeLoads[std::size_t(lc - 1)];
        const int nodes = r.SavedNodeLoadCount(lc).toInt();
        for (int j = 1; j <= nodes && m.NodeLoadNode.inRange(lc, j); ++j)
            nl.push_back(ReadNodeLoad(m, lc, j));
    }
}

void CalculationRun::takeBarCopies()
{
    Model& m = a_.model;
    RunState& r = a_.run;
    const int bars = std::max(m.barCount(), 0);
    r.SavedBarSection.redim(Bounds{1, bars});
    r.SavedBarBeddingModulus.redim(Bounds{1, bars});
    r.SavedBarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, bars});
    for (int b = 1; b <= bars; ++b) {
        if (m.BarTable.inRange(BarStartSection, b))
            r.SavedBarSection(b) = m.BarTable(BarStartSection, b);
        if (m.BarBeddingModulus.inRange(b))
            r.SavedBarBeddingModulus(b) = m.BarBeddingModulus(b);
        for (int c = 1; c <= BarTableColumns; ++c)
            if (m.BarTable.inRange(c, b))
                r.SavedBarTable(c, b) = m.BarTable(c, b);
    }
}

void CalculationRun::scaleLoadCase(int lc)
{
    Model& m = a_.model;
    const double f = m.LoadCaseFactor.inRange(lc) ? double(m.LoadCaseFactor(lc)) : 1.0;
    const int bars = m.BarLoadCount.inRange(lc) ? m.BarLoadCount(lc) : 0;
    for (int j = 1; j <= bars && m.BarLoadBar.inRange(lc, j); ++j) {
        for (auto* x : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd, &m.BarLoadQnStart,
                        &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered})
            (*x)(lc, j) = times((*x)(lc, j), f);
        m.BarLoadQnEnd(lc, j) = float(double(m.BarLoadQnEnd(lc, j)) * f);
        m.BarLoadMoment(lc, j) = float(double(m.BarLoadMoment(lc, j)) * f);
    }
    const int nodes = m.NodeLoadCount.inRange(lc) ? m.NodeLoadCount(lc).toInt() : 0;
    for (int j = 1; j <= nodes && m.NodeLoadNode.inRange(lc, j); ++j)
        for (auto* x : {&m.NodeLoadFx, &m.NodeLoadFz, &m.NodeLoadM})
            (*x)(lc, j) = times((*x)(lc, j), f);
}

bool CalculationRun::solveSlot(Int16 slot, bool combinationPhase)
{
    caption(QStringLiteral("Freiheitsgrade berechnen ..."));
    NumberFreeDegreesOfFreedom(a_);
    ComputeBandwidth(a_);
    caption(QStringLiteral("Stabmatrizen berechnen ..."));
    ComputeBarStiffnessMatrices(a_);
    caption(QStringLiteral("Gesamtmatrix berechnen ..."));
    AssembleBandStiffnessMatrix(a_);
    caption(QStringLiteral("Lastvektoren berechnen ..."));
    if (combinationPhase)
        ComputeLoadSums(a_, slot);
    // The load terms, the support reactions and both line passes read the
    // slot's bar loads from here, until the slot is done (also when a step
    // throws).
    CaseResultComputations* res = services_.results;
    struct SlotLoadsDone {
        RunState& r;
        ~SlotLoadsDone() { r.SlotLoadsFor = 0; }
    } slotLoadsDone{a_.run};
    if (res) {
        a_.run.SlotLoads = readSlotBarLoads(a_.model, slot);
        a_.run.SlotLoadsFor = slot;
    }
    FormSlotLoadTerms(a_, slot);
    caption(QStringLiteral("Gleichungssystem lösen ..."));
    SolveEquations(a_);
    if (a_.run.CalcErrorFlag)
        return false;
    caption(QStringLiteral("Schnittgrößen berechnen ..."));
    if (res) {
        beginSlotLines(a_, slot);
        res->ComputeBarEndDisplacements(a_, slot);
        res->ComputeBarEndForces(a_, slot);
        res->ComputeSupportReactions(a_, slot);
        res->ComputeInternalForceLines(a_, slot);
        res->ComputeDeflectionLines(a_, slot);
        finishSlotSummary(a_, slot);
        endSlotLines(a_, slot);
    }
    return true;
}

CalculationRun::CaseOutcome CalculationRun::solveCase(Int16 slot, bool combinationPhase)
{
    Model& m = a_.model;
    RunState& r = a_.run;
    if (m.CompressionFailureBarCount <= 0) {
        const bool ok = solveSlot(slot, combinationPhase);
        if (onPass)
            onPass(slot, 1);
        return ok ? CaseOutcome::Done : CaseOutcome::Unstable;
    }
    const int bars = std::min(r.OriginalBarCount, m.barCount());
    for (int pass = 1;; ++pass) {
        if (!solveSlot(slot, combinationPhase))
            return CaseOutcome::Unstable;
        if (onPass)
            onPass(slot, pass);
        // Only a bar switched off in this pass counts: one that is already
        // off keeps a trace of compression through the scratch section.
        bool switchedOff = false;
        for (int b = 1; b <= bars; ++b) {
            if (!m.BarCompressionFailure.inRange(b) || !m.BarCompressionFailure(b))
                continue;
            const float nStart = m.NormalRight.inRange(int(slot), 0, b) ? m.NormalRight(slot, 0, b) : 0.0f;
            const double nEnd = m.NormalLeft.inRange(int(slot), ResultPoints, b) ? m.NormalLeft(slot, ResultPoints, b)
                                                                                 : 0.0;
            if (nStart < 0.0f || nEnd < 0.0) {
                if (barNode(m, BarStartSection, b) != ScratchCrossSection)
                    switchedOff = true;
                m.BarTable(BarStartSection, b) = Cell(ScratchCrossSection);
            }
        }
        if (pass == kMaxPasses)
            return CaseOutcome::NotConverged;
        if (!switchedOff) {
            for (int b = 1; b <= bars; ++b)
                if (r.SavedBarSection.inRange(b) && m.BarTable.inRange(BarStartSection, b))
                    m.BarTable(BarStartSection, b) = r.SavedBarSection(b);
            return CaseOutcome::Done;
        }
    }
}

void CalculationRun::postProcess()
{
    Model& m = a_.model;
    RunState& r = a_.run;
    const bool combinations = combinationMode(m);
    const bool extremization = m.CalculationMode == 2;
    auto restoreNodes = [&] {
        m.NodeCount = Cell(r.OriginalNodeCount);
        restoreNodeFreedom(m, r);
    };
    // Lines kept slot by slot are carried back already.
    const bool mapped = r.SlotLines.active;
    auto mapSubBars = [&] {
        m.HaunchedBarCount = Cell(r.SavedHaunchedBarCount);
        if (r.SavedHaunchedBarCount > 0 && services_.results && !mapped)
            services_.results->MapHaunchSubBarResults(a_);
        m.BeddedBarCount = Int16(r.SavedBeddedBarCount);
        if (r.SavedBeddedBarCount > 0 && services_.results && !mapped)
            services_.results->MapBeddedSubBarResults(a_);
    };

    if (!combinations) {
        restoreNodes();
        caption(extremization ? QStringLiteral("Lastfall - Extremierung ...")
                              : QStringLiteral("Lastfall - max./min. Schnittgrößen ..."),
                false);
        mapSubBars();
        m.BarCount = Cell(r.OriginalBarCount);
    } else {
        caption(QStringLiteral("Lastfallkollektive bilden ..."), false);
        mapSubBars();
        m.BarCount = Cell(r.OriginalBarCount);
        restoreNodes();
    }

    for (int b = 1; b <= m.barCount(); ++b)
        copyRange1(m.BarBeddingModulus, r.SavedBarBeddingModulus, b);
    restoreBarTable(m, r);
    ComputeBarGeometry(m);
    setBarPointX(m);
    if (m.BeddedBarCount > 0 && services_.results)
        services_.results->ComputeSoilPressureLines(a_);

    if (combinations && services_.combinations)
        services_.combinations->EvaluateLfkMaxMin(a_);
    if (extremization)
        ExtremizeBarInternalForces(a_);
    if (services_.results)
        services_.results->ComputeBarSummaryValues(a_);
    if (extremization)
        BuildExtremizationExtremeTable(a_);
    if (combinations) {
        if (services_.combinations)
            services_.combinations->BuildLfkExtremeTable(a_);
        emptyCombinationRows(m);
    }
}

void CalculationRun::putLoadsBack()
{
    Model& m = a_.model;
    RunState& r = a_.run;
    const int lf = std::min<int>(m.LoadCaseCount, int(r.SavedBarLoads.size()));
    for (int lc = 1; lc <= lf; ++lc) {
        if (m.BarLoadCount.inRange(lc) && r.SavedBarLoadCount.inRange(lc))
            m.BarLoadCount(lc) = r.SavedBarLoadCount(lc);
        if (m.NodeLoadCount.inRange(lc) && r.SavedNodeLoadCount.inRange(lc))
            m.NodeLoadCount(lc) = r.SavedNodeLoadCount(lc);
        int j = 0;
        for (const SavedBarLoad& s : r.SavedBarLoads[std::size_t(lc - 1)]) {
            ++j;
            if (!m.BarLoadBar.inRange(lc, j))
                break;
            WriteBarLoad(m, lc, j, s, TypeColumn::Keep);
        }
        j = 0;
        for (const SavedNodeLoad& s : r.SavedNodeLoads[std::size_t(lc - 1)]) {
            ++j;
            if (!m.NodeLoadNode.inRange(lc, j))
                break;
            WriteNodeLoad(m, lc, j, s);
        }
    }
    if (m.BarLoadCount.inRange(1))
        m.BarLoadCount(1) = r.SavedBarLoadCountCase1;
    // Sub-bars carried their bar's self weight; no later bar in their slots may.
    for (int b = r.OriginalBarCount + 1; b <= r.GeneratedBarsUpTo; ++b)
        if (m.BarSelfWeight.inRange(b))
            m.BarSelfWeight(b) = 0.0f;
    ComputeBarGeometry(m);
}

void CalculationRun::RestoreOriginalSystem()
{
    Model& m = a_.model;
    RunState& r = a_.run;
    m.BarCount = Cell(r.OriginalBarCount);
    m.NodeCount = Cell(r.OriginalNodeCount);
    restoreNodeFreedom(m, r);
    for (int b = 1; b <= m.barCount(); ++b)
        copyRange1(m.BarBeddingModulus, r.SavedBarBeddingModulus, b);
    m.BeddedBarCount = Int16(r.SavedBeddedBarCount);
    restoreBarTable(m, r);
    emptyCombinationRows(m);
    // The loads as entered (the geometry is recomputed in there as well).
    putLoadsBack();
    setBarPointX(m);
    if (m.BarLoadCount.inRange(1))
        m.BarLoadCount(1) = r.SavedBarLoadCountCase1;
    if (a_.view)
        a_.view->setOutputButtonEnabled(false);
}

void CalculationRun::finishAbort()
{
    Model& m = a_.model;
    if (a_.view) {
        a_.view->resetProgressAndDrawing();
        a_.view->buttonsonandoff1(1);
    }
    m.ResultsPresent = false;
    m.DesignResultsPresent = 0;
    m.ResultsDropped.notify();
    RestoreOriginalSystem();
    if (a_.view) {
        a_.view->closeBusyWindow();
        a_.view->setMainWindowEnabled(true);
    }
}

void CalculationRun::abortUnstable()
{
    finishAbort();
    if (a_.view) {
        a_.view->closeSettingsDialog();
        a_.view->setMainWindowEnabled(true);
    }
}

void CalculationRun::abortNotConverged()
{
    platform::MsgBox(QStringLiteral("Nach 50 Durchläufen konnte keine Konvergenz erzielt werden, Berechnung wird "
                                    "abgebrochen"),
                     platform::vbOKOnly | platform::vbCritical,
                     QStringLiteral(" Hinweis: nichtlineare Berechnung mit Druckstabausfall"));
    finishAbort();
}

void CalculationRun::abortAfterFailure()
{
    platform::MsgBox(QStringLiteral("Bei der Berechnung ist ein Fehler aufgetreten, die Berechnung wird "
                                    "abgebrochen."),
                     platform::vbOKOnly | platform::vbCritical, kRunTitle);
    try {
        finishAbort();
    } catch (const std::exception&) {
    }
}

} // namespace planeframe
