/*
 * Adapts the beam model and its analysis state to the interface through which the shared dialog
 * asks for force lines. Nothing is cached, so each query reflects the model and results as they
 * are at that moment.
 */
#pragma once

#include "programs/rcbeam/analysis/analysis_run.h"

#include "families/beam/graphics/force_lines_dialog.h"

namespace rcbeam {

using beams::ForceLinesSource;

// rcbeam's analysis results for the dialog.
class BeamForceLines : public ForceLinesSource {
public:
    // Keeps references and a bare pointer, so the model, the state and the scale variable must all
    // outlive this object.
    BeamForceLines(const Model& m, const AnalysisState& s, const double* drawingScale = nullptr)
        : m_(m)
        , s_(s)
        , drawingScale_(drawingScale)
    {
    }
    int spanCount() const override { return m_.SpanCount; }
    double spanLength(int span) const override;
    double cantileverLength(int side) const override
    {
        // Side 1 is the left cantilever; every other value gives the right one.
        return side == 1 ? m_.LeftCantileverLength : m_.RightCantileverLength;
    }
    int caseCount() const override { return s_.run.results.loadCases.count(); }
    QString caseName(int k) const override;
    double spanMoment(int point, int span, int k) const override;
    double spanShear(int point, int span, int k) const override;
    double pointX(int point, int span) const override;
    double cantileverMoment(int point, int side, int k) const override;
    double cantileverShear(int point, int side, int k) const override;
    double cantileverPointX(int point, int side) const override;
    double supportMoment(int support, int k) const override;
    double zoomFactor() const override { return m_.ZoomFactor; }
    // Read through the pointer on each call, so a later change of the scale is followed; without a
    // pointer the scale is 1.
    double drawingScale() const override { return drawingScale_ ? *drawingScale_ : 1; }

private:
    const Model& m_;
    const AnalysisState& s_;
    const double* drawingScale_;
};

} // namespace rcbeam
