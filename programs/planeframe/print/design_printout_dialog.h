#pragma once

#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/print/design_printout.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/form.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <functional>

class QGroupBox;
class QPushButton;

namespace platform {
class CheckBox;
class PagedCanvas;
class ValueBox2;
} // namespace platform

namespace planeframe {

// The design printout "   Ausdruck Bemessungsergebnisse": the chapters,
// the 17 diagram pages and the page numbering; "Drucken" prints them on one
// document.
class Form39 : public platform::Form {
public:
    // What the dialog reaches outside the printout.
    struct Links {
        QPointer<QWidget> designWindow; // disabled while the dialog is open
        // The picture of one diagram kind as the design window draws it.
        DesignDiagramPicture diagramPicture;
        // Ticks or unticks the design window's " Werte anzeigen".
        std::function<void(bool)> showValues;
        // Sets the design window's PrintValuesDesign (0 or 1).
        std::function<void(Int16)> setPrintValuesDesign;
        // PrintDialogOpen of the program.
        std::function<void(bool)> dialogOpen;
        // Clears the value flags of the analysis printout's pictures.
        std::function<void()> resetPrintValues;
        QImage logo;
    };

    Form39(Model& model, const DesignState& design, Links links);
    ~Form39() override;

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    platform::CheckBox* Check1 = nullptr; // design parameters
    platform::CheckBox* Check4 = nullptr; // section values
    platform::CheckBox* Check5 = nullptr; // timber checks
    platform::CheckBox* Check9 = nullptr; // steel checks
    platform::CheckBox* Check7 = nullptr; // concrete checks
    platform::CheckBox* Check3 = nullptr; // graphics on/off
    std::array<platform::CheckBox*, 17> Check6{};
    platform::CheckBox* Check8 = nullptr;  // diagrams with values
    platform::CheckBox* Check12 = nullptr; // page numbers
    platform::ValueBox2* Textbox1 = nullptr;
    QPushButton* Command2 = nullptr; // Abbruch
    QPushButton* Command1 = nullptr; // Drucken

    void Command1_Click();
    void Command2_Click();
    void Check3_Click();
    void Check12_Click();

    // The diagram kind each box prints.
    static int kindOfBox(int index);
    // What the boxes choose.
    DesignPrintChoices choices() const;
    // The document the run prints on; the application's printer unless set.
    platform::PagedCanvas* target = nullptr;
    // Heights [twips] the last closing animation went through.
    const std::vector<double>& closingSteps() const { return closingSteps_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void off(std::initializer_list<QWidget*> boxes);
    void offDiagrams(std::initializer_list<int> indices);
    void gateDiagrams();
    void print();
    void closeAnimated();

    Model& model_;
    const DesignState& design_;
    Links links_;
    std::vector<double> closingSteps_;
};

} // namespace planeframe
