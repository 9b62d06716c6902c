#pragma once

// The design-parameter dialog and the per-bar choice of the steel design
// method.

#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/model/sections/profile_table.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/form.h"

#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ListBox;
class OptionButton;
class TabPages;
class ValueBox2;
} // namespace platform

namespace planeframe {

// What the design dialogs need of the windows that live beside the main
// window. The main window passes one; tests pass one that records the calls.
class DesignDialogHost {
public:
    virtual ~DesignDialogHost() = default;
    virtual Model& model() = 0;
    virtual DesignState& design() = 0;
    virtual const ProfileTable& profiles() = 0;
    // Per-bar dialogs opened from the design dialog, which they disable.
    virtual void showBucklingLengths(QWidget* dialog) { (void)dialog; }
    virtual void showPlateOrBeam(QWidget* dialog) { (void)dialog; }
    virtual void showKmodTable(QWidget* dialog) { (void)dialog; }
    // The thumbnail window of the method dialog.
    virtual void showThumbnail() {}
    virtual void Zeichnen99(Int16 bar) { (void)bar; }
    virtual void closeThumbnail() {}
    // The busy window with its caption, and its end.
    virtual void showBusy(const QString& caption) { (void)caption; }
    virtual void closeBusy() {}
    // The design results window, over the design dialog.
    virtual void showResults(QWidget* dialog) { (void)dialog; }
};

// Resets e-p to e-e for sections the elastic-plastic method cannot take
// (rolled series 12..16 and 21..28, typical shapes other than 5 and 6).
void ResetUnsupportedPlasticMethods(Model& m);
// Bars of the method dialog: start sections of codes 1..4.
std::vector<int> MethodDialogBars(const Model& m);
QString MethodDialogLine(const Model& m, int bar);
// Sets the method of the bars; refused e-p bars are set back to e-e and
// returned in their order.
std::vector<int> ApplySteelMethod(Model& m, const std::vector<int>& bars, bool plastic);

// "  Bemessungsparameter einstellen".
class Form37 : public platform::Form {
public:
    explicit Form37(DesignDialogHost& host);

    platform::TabPages* SSTab1;
    QPushButton* ComDruck;
    // Steel
    QPushButton* Command1;
    platform::CheckBox* Check8;
    platform::CheckBox* Check3;
    platform::ValueBox2* Textbox7;
    // Timber
    std::array<platform::OptionButton*, 3> Option1{};
    platform::ValueBox2* Textbox5;
    QPushButton* Command4;
    std::array<platform::OptionButton*, 2> Option4{};
    platform::CheckBox* Check2;
    platform::CheckBox* Check4;
    platform::CheckBox* Check9;
    QPushButton* ComInfo4;
    platform::CheckBox* Check1;
    // Concrete
    platform::OptionButton* Option2_0;
    std::array<platform::ValueBox2*, 4> Textbox3{}; // covers top, bottom; zul.Sigma, zul.Tau
    QPushButton* Command2;
    platform::CheckBox* Check7;
    platform::CheckBox* Check6;
    platform::CheckBox* Check5;
    platform::ValueBox2* Textbox4;
    QPushButton* Command3;
    platform::CheckBox* Check10;
    // Free sections
    platform::CheckBox* Check11;

    QPushButton* ComTakeIt;
    QPushButton* ComAbbruch;

    void ComTakeIt_Click();
    void ComAbbruch_Click();
    void Command2_Click();
    void ComInfo4_Click();
    void Check5_Click();
    void Check11_Click();
    // The design results into DesignFileName; nothing calls it yet.
    bool WriteDesignDataFile();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void takeValues();
    DesignDialogHost& host_;
};

// "  Bemessungsart festlegen".
class Form33 : public platform::Form {
public:
    explicit Form33(DesignDialogHost& host);

    platform::ListBox* List1;
    QPushButton* Command1;
    std::array<platform::OptionButton*, 2> Option1{};
    QLabel* Label1;
    QPushButton* ComUebern;
    QPushButton* ComEnde;

    const std::vector<int>& listedBars() const { return listed_; }
    void List1_Click(int line);
    void Command1_Click();
    void ComUebern_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void fillList();
    DesignDialogHost& host_;
    std::vector<int> listed_;
};

} // namespace planeframe
