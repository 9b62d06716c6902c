#pragma once

#include "programs/rcbeam/analysis/analysis_run.h"
#include "programs/rcbeam/design/design_results.h"

#include "families/beam/graphics/limit_values_dialog.h"

namespace common {
class SuiteHost;
struct PageFrameStyle;
}

namespace rcbeam {

using beams::LimitValuesSource;

// The page frame and footer of rcbeam's printed pages.
const common::PageFrameStyle& beamPageFrame();

// rcbeam's results for the dialog.
class BeamLimitValues : public LimitValuesSource {
public:
    BeamLimitValues(const Model& m, const AnalysisState& s, const DesignResults& d, common::SuiteHost* host = nullptr)
        : m_(m)
        , s_(s)
        , d_(d)
        , host_(host)
    {
    }
    int spanCount() const override { return m_.SpanCount; }
    double cantileverLength(int side) const override
    {
        return side == 1 ? m_.LeftCantileverLength : m_.RightCantileverLength;
    }
    int endCondition(int side) const override { return side == 1 ? m_.LeftEndCondition : m_.RightEndCondition; }
    double pointX(int point, int span) const override;
    double cantileverPointX(int point, int side) const override;
    double supportForceExtreme(int support, int k) const override;
    double supportForceSum(int support, int k) const override;
    double supportForceQMin(int support) const override;
    double supportForceTotal(int support) const override;
    double endMomentSum(int end, int k) const override;
    double endMomentMinSum(int end) const override;
    double designMoment(int point, int k, int member) const override;
    double designShear(int point, int k, int member) const override;
    double supportMomentExtreme(int support, int k) const override;
    double supportShearExtreme(int support, int side, int k) const override;
    double spanMaxMoment(int span, bool at) const override;
    double spanMinMoment(int span, bool at) const override;
    double supportForceMax(int support, int t) const override;
    double supportForceMin(int support, int t) const override;
    double characteristicSupportShear(int support, int k, int side) const override;
    void showDesignResults(QWidget* below) override;
    void askPrintSettings() override;
    void printPageFrame(platform::PagedCanvas& page) override;
    void printPageFooter(platform::PagedCanvas& page) override;

private:
    const Model& m_;
    const AnalysisState& s_;
    const DesignResults& d_;
    common::SuiteHost* host_;
};

} // namespace rcbeam
