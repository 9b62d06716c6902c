#pragma once

#include "families/beam/graphics/table_dialog.h"
#include "platform/ui/form.h"

#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class QLabel;
class QPushButton;


namespace platform {
class Canvas;
class ListBox;
class PagedCanvas;
class ListView;
} // namespace platform

namespace beams {

// What the limit-values dialog reads of a beam program's results; the
// other beam programs supply theirs. Members: 1 left, 2 right cantilever,
// 2 + i span i; line k 1 minimum, 2 maximum.
class LimitValuesSource {
public:
    virtual ~LimitValuesSource() = default;
    virtual int spanCount() const = 0;
    virtual double cantileverLength(int side) const = 0; // 1 left, 2 right; 0 = none
    virtual int endCondition(int side) const = 0;        // 1 fixed, 3 column restraint
    virtual double pointX(int point, int span) const = 0;
    virtual double cantileverPointX(int point, int side) const = 0;
    virtual double supportForceExtreme(int support, int k) const = 0;
    virtual double supportForceSum(int support, int k) const = 0; // 1 permanent, 2 variable maxima
    virtual double supportForceQMin(int support) const = 0;
    virtual double supportForceTotal(int support) const = 0;
    virtual double endMomentSum(int end, int k) const = 0;
    virtual double endMomentMinSum(int end) const = 0;
    virtual double designMoment(int point, int k, int member) const = 0;
    virtual double designShear(int point, int k, int member) const = 0;
    virtual double supportMomentExtreme(int support, int k) const = 0;
    virtual double supportShearExtreme(int support, int side, int k) const = 0;
    virtual double spanMaxMoment(int span, bool at) const = 0; // the moment, or with at its place
    virtual double spanMinMoment(int span, bool at) const = 0;
    // Per action type t 1..13.
    virtual double supportForceMax(int support, int t) const = 0;
    virtual double supportForceMin(int support, int t) const = 0;
    // k 1 permanent, t + 1 action type t; side 1 left, 2 right.
    virtual double characteristicSupportShear(int support, int k, int side) const = 0;
    // The design results behind "Bewehrungs - Anzeige": messages, then the
    // design dialog over the given window.
    virtual void showDesignResults(QWidget* below) = 0;
    // The print button: the print settings, whose "Weiter" prints.
    virtual void askPrintSettings() = 0;
    // Header and footer of every printed page.
    virtual void printPageFrame(platform::PagedCanvas& page) = 0;
    virtual void printPageFooter(platform::PagedCanvas& page) = 0;

    // What another beam program's dialog shows differently; the concrete
    // beam's by default.
    virtual QString dialogCaption() const { return QStringLiteral(" Grenzwerte für M, Q und Auflagerkräfte"); }
    virtual QString supportForcesCaption() const { return QStringLiteral("Auflagerkräfte (Gamma = 1,00)"); }
    virtual bool offersReinforcement() const { return true; }
    virtual bool offersPrint() const { return true; }
    // The program's own tables per load case over the dialog; false shows
    // the concrete beam's.
    virtual bool showSupportForcesPerCase(QWidget* below)
    {
        (void)below;
        return false;
    }
    virtual bool showCharacteristicShears(QWidget* below)
    {
        (void)below;
        return false;
    }
};

// "   Auflagerlasten aus Einzellastfällen jeweils max/min": per support the
// force from g and per action type its largest and smallest force.
class Form14 : public beams::TableDialog {
public:
    Form14(const LimitValuesSource& source, QWidget* opener);
    platform::ListView* ListView2;

protected:
    void Form_Load() override;

private:
    const LimitValuesSource& src_;
};

// " charakt. Querkräfte für Einzellastfälle": the largest characteristic
// shears beside every support, for g and per action type.
class Form28 : public beams::TableDialog {
public:
    Form28(const LimitValuesSource& source, QWidget* opener);
    platform::ListView* ListView3;

protected:
    void Form_Load() override;

private:
    const LimitValuesSource& src_;
};

// " Grenzwerte für M, Q und Auflagerkräfte": support forces, restraint
// moments, design values at the supports and the design envelope of one
// span or cantilever at equal divisions, with its printout.
class Form22 : public platform::Form {
public:
    // The dialog keeps the source; the opener is disabled while it is open.
    Form22(std::unique_ptr<LimitValuesSource> source, QWidget* opener = nullptr);
    ~Form22() override;

    platform::ListView* ListView1; // span list
    platform::ListView* ListView2; // support forces
    platform::ListView* ListView3; // support design values
    platform::ListBox* List1;
    std::array<QLabel*, 2> MaxMinLabels{};
    QLabel* CantileverNote;
    std::array<QLabel*, 2> EndHeads{};                // "linkes Lager:", "rechtes Lager:"
    std::array<std::array<QLabel*, 2>, 2> EndLines{}; // (side, g | q)
    std::array<QPushButton*, 3> Command1{};           // 0 "Zurück", 1 "<<", 2 ">>"
    QPushButton *Command2, *Command3, *Command4, *Command5, *Command6, *Comm2;

    int ListMode = 0;
    int ShownSpan = 1;
    int ListDivisions = 5;

    void ShowSpanForceList();
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void List1_Click();
    // Prints the span list as shown; a cancelled printer set-up prints
    // nothing, a missing printer says so.
    void Druck();
    // The printout of the list on a page canvas, ended as a document.
    void printList(platform::PagedCanvas& page);
    LimitValuesSource& source() { return *src_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    std::unique_ptr<LimitValuesSource> src_;
    QPointer<QWidget> opener_;
};

} // namespace beams
