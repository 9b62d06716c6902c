#pragma once

#include "families/beam/graphics/table_dialog.h"
#include "programs/steelbeam/model/model.h"

#include "families/beam/graphics/force_lines_dialog.h"
#include "families/beam/graphics/limit_values_dialog.h"

#include "platform/ui/form.h"

#include <QPointer>

#include <array>

class QPushButton;

namespace platform {
class ListView;
}

namespace steelbeam {

// steelbeam's results for the force and support-force dialog of the beam
// programs; its tables per load case are steelbeam's own.
class SteelLimitValues : public beams::LimitValuesSource {
public:
    explicit SteelLimitValues(const Model& m) : m_(m) {}
    int spanCount() const override { return m_.SpanCount; }
    double cantileverLength(int side) const override
    {
        return side == 1 ? m_.LeftCantileverLength : m_.RightCantileverLength;
    }
    // No restraint moments: the steel beam has no column restraint.
    int endCondition(int) const override { return 0; }
    double pointX(int point, int span) const override;
    double cantileverPointX(int point, int side) const override;
    double supportForceExtreme(int support, int k) const override;
    double supportForceSum(int support, int k) const override;
    double supportForceQMin(int support) const override;
    double supportForceTotal(int support) const override;
    double endMomentSum(int, int) const override { return 0; }
    double endMomentMinSum(int) const override { return 0; }
    double designMoment(int point, int k, int member) const override;
    double designShear(int point, int k, int member) const override;
    double supportMomentExtreme(int support, int k) const override;
    double supportShearExtreme(int support, int side, int k) const override;
    double spanMaxMoment(int span, bool at) const override;
    double spanMinMoment(int span, bool at) const override;
    double supportForceMax(int support, int t) const override;
    double supportForceMin(int support, int t) const override;
    double characteristicSupportShear(int support, int k, int side) const override;
    void showDesignResults(QWidget*) override {}
    void askPrintSettings() override {}
    void printPageFrame(platform::PagedCanvas&) override {}
    void printPageFooter(platform::PagedCanvas&) override {}
    QString dialogCaption() const override { return QStringLiteral(" Schnittgrößen und Auflagerkräfte"); }
    QString supportForcesCaption() const override
    {
        return QStringLiteral("Auflagerkräfte (Gamma = 1,00) - gesamt für alle Träger");
    }
    bool offersReinforcement() const override { return false; }
    bool offersPrint() const override { return false; }
    bool showSupportForcesPerCase(QWidget* below) override;
    bool showCharacteristicShears(QWidget* below) override;

private:
    const Model& m_;
};

// steelbeam's load cases for the force lines per load case.
class SteelForceLines : public beams::ForceLinesSource {
public:
    explicit SteelForceLines(const Model& m) : m_(m) {}
    int spanCount() const override { return m_.SpanCount; }
    double spanLength(int span) const override { return m_.spanLength(span); }
    double cantileverLength(int side) const override
    {
        return side == 1 ? m_.LeftCantileverLength : m_.RightCantileverLength;
    }
    int caseCount() const override { return m_.Results.LoadCaseCount; }
    QString caseName(int k) const override;
    double spanMoment(int point, int span, int k) const override;
    double spanShear(int point, int span, int k) const override;
    double pointX(int point, int span) const override;
    double cantileverMoment(int point, int side, int k) const override;
    double cantileverShear(int point, int side, int k) const override;
    double cantileverPointX(int point, int side) const override;
    double supportMoment(int support, int k) const override;
    double zoomFactor() const override { return m_.ZoomFactor; }
    double drawingScale() const override { return m_.DrawingScale; }
    int casesPerGroup() const override { return ActionTypeCount; }

private:
    const Model& m_;
};

// "   Auflagerlasten aus Einzellastfällen (gesamt für alle Träger) jeweils
// max/min": per support the force from g and per action its largest and
// smallest force, for all girders.
class Form14 : public beams::TableDialog {
public:
    Form14(const Model& m, QWidget* opener);
    platform::ListView* ListView2;

protected:
    void Form_Load() override;

private:
    const Model& m_;
};

// " charakt. Querkräfte für Einzellastfälle": the characteristic shears
// left and right of every support, per girder.
class Form11 : public beams::TableDialog {
public:
    Form11(const Model& m, QWidget* opener);
    platform::ListView* ListView3;

protected:
    void Form_Load() override;

private:
    const Model& m_;
};

} // namespace steelbeam
