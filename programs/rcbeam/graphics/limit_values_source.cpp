/*
 * Serves the limit-values dialog in two ways: getters look up single numbers in the analysis
 * results and envelopes, and the remaining methods carry out its commands. Showing the design
 * results first reports the design messages and may stop there. The print methods work through the
 * suite host and do nothing without one; header and footer share one page style.
 */
#include "programs/rcbeam/graphics/limit_values_source.h"

#include "programs/rcbeam/design/design_sequence.h"
#include "programs/rcbeam/graphics/design_results_dialog.h"

#include "common/ui/page_frame.h"
#include "common/ui/print_settings_dialog.h"
#include "common/ui/suite_host.h"
#include "platform/core/message_box.h"

namespace rcbeam {

namespace {

// A value the arrays do not hold reads 0: the dialog only shows results.
template <class A, class... I>
double at(const A& a, I... idx)
{
    return a.inRange(idx...) ? double(a(idx...)) : 0.0;
}

} // namespace

double BeamLimitValues::pointX(int point, int span) const
{
    return at(s_.run.results.PointX, point, span);
}
double BeamLimitValues::cantileverPointX(int point, int side) const
{
    return at(s_.run.results.CantileverPointX, point, side);
}
double BeamLimitValues::supportForceExtreme(int support, int k) const
{
    return at(s_.run.results.SupportForceExtremes, support, k);
}
double BeamLimitValues::supportForceSum(int support, int k) const
{
    return at(s_.run.results.SupportForceSums, support, k);
}
double BeamLimitValues::supportForceQMin(int support) const
{
    return at(s_.run.results.SupportForcesQMin, support);
}
double BeamLimitValues::supportForceTotal(int support) const
{
    return at(s_.run.results.SupportForceTotals, support);
}
double BeamLimitValues::endMomentSum(int end, int k) const
{
    return at(s_.run.results.EndMomentSums, end, k);
}
double BeamLimitValues::endMomentMinSum(int end) const
{
    return at(s_.run.results.EndMomentMinSum, end);
}
double BeamLimitValues::designMoment(int point, int k, int member) const
{
    return at(s_.run.envelopes.DesignMomentLine, point, k, member);
}
double BeamLimitValues::designShear(int point, int k, int member) const
{
    return at(s_.run.envelopes.DesignShearLine, point, k, member);
}
double BeamLimitValues::supportMomentExtreme(int support, int k) const
{
    return at(s_.run.envelopes.SupportMomentExtremes, support, k);
}
// Here the side comes before k, while characteristicSupportShear takes k before the side; swapped
// arguments would still compile, as all are int.
double BeamLimitValues::supportShearExtreme(int support, int side, int k) const
{
    return at(s_.run.envelopes.SupportShearExtremes, support, side, k);
}
double BeamLimitValues::spanMaxMoment(int span, bool x) const
{
    // The flag selects the array: true reads the X array of the span, false the moment itself.
    return x ? at(s_.run.envelopes.SpanMaxDesignMomentX, span) : at(s_.run.envelopes.SpanMaxDesignMoment, span);
}
double BeamLimitValues::spanMinMoment(int span, bool x) const
{
    return x ? at(s_.run.envelopes.SpanMinDesignMomentX, span) : at(s_.run.envelopes.SpanMinDesignMoment, span);
}

double BeamLimitValues::supportForceMax(int support, int t) const
{
    return at(s_.run.results.SupportForcesMax, support, t);
}
double BeamLimitValues::supportForceMin(int support, int t) const
{
    return at(s_.run.results.SupportForcesMin, support, t);
}
double BeamLimitValues::characteristicSupportShear(int support, int k, int side) const
{
    return at(s_.run.envelopes.CharacteristicSupportShears, support, k, side);
}

// Every message is shown, in order, before the outcome is tested, so the user also sees the
// reasons when no window opens.
void BeamLimitValues::showDesignResults(QWidget* below)
{
    const DesignOutcome o = ReportDesignFlags(m_, d_);
    for (const DesignMessage& msg : o.messages)
        platform::MsgBox(msg.text, platform::vbOKOnly | (msg.error ? platform::vbCritical : platform::vbInformation),
                         msg.title);
    if (!o.proceed)
        return;
    // The form holds references to the model and the design results, so both must outlive it. No
    // pointer is kept here; the form is set to be deleted when it unloads.
    auto* f = new Form20(m_, d_, below);
    f->setDeleteOnUnload(true);
    f->show();
}

void BeamLimitValues::askPrintSettings()
{
    if (!host_)
        return;
    // Set before the dialog opens, so that the pending job is already in place while it runs.
    host_->suite().print.PendingPrintJob = 1;
    common::showPrintSettingsDialog(*host_);
}

const common::PageFrameStyle& beamPageFrame()
{
    // Built once on the first call and then shared, so the returned reference stays valid for
    // later pages.
    static const common::PageFrameStyle style = [] {
        common::PageFrameStyle s;
        s.programLine = QStringLiteral("Concrava 6.7 - DIN 1045-1");
        // The two points are opposite corners, not a position and a size: the box is 173.5 wide
        // and 14.5 high.
        s.innerBox = QRectF(QPointF(20.5, 7.5), QPointF(194, 22));
        // The footer sets only its size and weight: a page closed under the
        // remark lines prints it in their face.
        s.footerInCurrentFace = true;
        return s;
    }();
    return style;
}

void BeamLimitValues::printPageFrame(platform::PagedCanvas& page)
{
    if (host_)
        common::PrintPageFrame(page, host_->suite(), host_->logoImage(), beamPageFrame());
}

// Must use the same style as printPageFrame, since the flag for the footer's typeface is stored
// there.
void BeamLimitValues::printPageFooter(platform::PagedCanvas& page)
{
    if (host_)
        common::PrintPageFooter(page, host_->suite(), host_->settingsFiles(), beamPageFrame());
}

} // namespace rcbeam
