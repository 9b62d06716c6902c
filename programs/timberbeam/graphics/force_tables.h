#pragma once

#include "families/beam/graphics/table_dialog.h"
#include "programs/timberbeam/model/model.h"

#include "platform/ui/form.h"

#include <QPointer>

#include <array>

class QLabel;
class QPushButton;

namespace common {
class SuiteHost;
}

namespace platform {
class ListBox;
class ListView;
class PagedCanvas;
} // namespace platform

namespace timberbeam {

// "  Schnittgrößen und Auflagerkräfte": support forces of all girders,
// design forces at the supports and along one span or cantilever of one
// girder, with the printout of the span table.
class Form22 : public platform::Form {
public:
    // The opener (the main window) is disabled while the dialog is open.
    Form22(const Model& m, common::SuiteHost& host, QWidget* opener);

    platform::ListView* ListView1; // span table
    platform::ListView* ListView2; // support forces
    platform::ListView* ListView3; // design forces at the supports
    platform::ListBox* List1;
    std::array<QLabel*, 4> Label2{};
    QLabel* Label3;
    std::array<QPushButton*, 3> Command1{}; // 0 "Zurück", 1 "<<", 2 ">>"
    QPushButton *Command2, *Command3, *Command4, *Command5;
    std::array<QPushButton*, 1> Comm2{};

    int CurrentSpan = 1;
    int ViewMode = 0; // 0 span, 1 left, 2 right cantilever
    int Division = 5;

    void ShowSpanForces();
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Comm2_Click();
    void List1_Click();
    // The span table as shown, after the printer set-up; a cancelled set-up
    // prints on the printer that was current before.
    void Druck();
    // The printout on a page canvas, ended as one document.
    void printTable(platform::PagedCanvas& page);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The member of the shown view: s + 2 for span s, 1 or 2 a cantilever.
    int member() const { return ViewMode == 0 ? CurrentSpan + 2 : ViewMode; }
    double xOf(int point) const;

    const Model& m_;
    common::SuiteHost& host_;
    QPointer<QWidget> opener_;
};

// "   Auflagerlasten aus Einzellastfällen (gesamt für alle Träger) jeweils
// max/min": per support the force from g and the largest / smallest force
// of each action type, in z and y.
class Form14 : public beams::TableDialog {
public:
    Form14(const Model& m, QWidget* opener);
    platform::ListView* ListView2;

protected:
    void Form_Load() override;

private:
    const Model& m_;
};

// " charakt. Querkräfte für Einzellastfälle": the characteristic shears of
// one girder left and right of every support, z above y.
class Form11 : public beams::TableDialog {
public:
    Form11(const Model& m, QWidget* opener);
    platform::ListView* ListView3; // z
    platform::ListView* ListView1; // y

protected:
    void Form_Load() override;

private:
    const Model& m_;
};

} // namespace timberbeam
