#pragma once

#include "programs/planeframe/app/input/load_cases.h"
#include "programs/planeframe/app/input/load_input_host.h"
#include "programs/planeframe/app/input/load_tables.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/focus_moves.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <array>
#include <initializer_list>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class ComboBox;
class ListBox;
class ListView;
class OptionButton;
class TabPages;
class ValueBox2;
} // namespace platform

namespace planeframe {

class PointerLines;

// The load input "  Lasteingabe": the bar-load and node-load tables of the
// current load case, the load cases with factor, name and action, the
// load-case operations, and the commit or cancel of the whole input against
// the copy of the load data taken when it opened.
class Form4 : public platform::Form {
public:
    Form4(Model& model, std::unique_ptr<LoadInputHost> host);
    ~Form4() override;

    Model& model() { return m_; }
    LoadInputHost& host() { return *host_; }

    // --- load tables
    platform::TabPages* SSTab1;
    platform::ListView* ListView1 = nullptr;
    platform::ListView* ListView2 = nullptr;
    std::array<QLineEdit*, BarLoadFieldCount> Text2;
    std::array<QLabel*, BarLoadFieldCount> Label2;
    std::array<QLineEdit*, NodeLoadFieldCount> Text1;
    QLabel* Label1; // hint of the focused bar-load field
    PointerLines* pointer; // Line2 .. Line5
    QPushButton* ComEinf;
    QPushButton* ComBearb;
    QPushButton* ComUebern;
    QPushButton* ComDel;
    QToolButton* ComCopy;
    QToolButton* ComPaste;
    QPushButton* ComEinf2;
    QPushButton* ComBearb2;
    QPushButton* ComUebern2;
    QPushButton* ComDel2;
    QToolButton* ComCopy2;
    QToolButton* ComPaste2;

    // --- load cases
    platform::ListBox* List1;
    std::array<platform::OptionButton*, 4> Option1;
    QPushButton* Command1;
    platform::ValueBox2* FaktorBox;
    QLineEdit* TextLFName;
    platform::ComboBox* Combo1;
    QPushButton* ComLArten;
    QPushButton* ComLastBild;
    QPushButton* ComKopie;
    QPushButton* ComLastDel;
    QPushButton* ComLastInputGraf;
    QPushButton* ComLFNew;
    QPushButton* ComDelLFaktiv;
    QPushButton* ComDelAll;
    QPushButton* ComAbbruch;
    QPushButton* ComEnde;

    // --- form-level values
    int NextBarNumber = 1;
    Int16 NextNodeNumber = 1;
    int EditedBarLoad = 0;
    int EditedNodeLoad = 0;
    Int16 InputRejected = 0;
    Int16 NodeInputRejected = 0;
    std::array<QString, 5> BarLoadCopyBuffer;
    std::array<QString, 3> NodeLoadCopyBuffer;

    // Pointer height of each bar-load field (twips, in the tab page).
    static constexpr std::array<int, BarLoadFieldCount> PointerHeights = {2760, 3240, 3600, 3960, 4320, 4680};

    // --- refreshes (also called by the load copy)
    void Zuweisen();
    void Zuweisen2();
    void StripeListViewRows(platform::ListView* list);
    static void addLoadRow(platform::ListView* list, int n, const QStringList& texts);
    // A refused entry's message; the focus goes into the field it names.
    template <std::size_t N>
    static void showRefusal(const FieldRefusal& r, const std::array<QLineEdit*, N>& fields);
    // Makes load case lc current as a click on its line of the list does.
    void switchToLoadCase(int lc);

    // --- bar-load table
    void ComEinf_Click();
    void ComBearb_Click();
    void ComUebern_Click();
    void ComDel_Click();
    void ComCopy_Click();
    void ComPaste_Click();
    void ListView1_Click();
    void ListView1_DblClick();
    void Text2_GotFocus(int i);
    void Text2_Change(int i);
    void Text2_LostFocus(int i);
    // Setting the code to 0 swallows the character.
    void Text2_KeyPress(int i, int& keyAscii);
    void CheckBarLoadInput();

    // --- node-load table
    void ComEinf2_Click();
    void ComBearb2_Click();
    void ComUebern2_Click();
    void ComDel2_Click();
    void ComCopy2_Click();
    void ComPaste2_Click();
    void ListView2_Click();
    void ListView2_DblClick();
    void Text1_GotFocus(int i);
    void Text1_Change(int i);
    void Text1_LostFocus(int i);
    // The node-load fields filter their keys as the bar-load fields do.
    void Text1_KeyPress(int i, int& keyAscii);
    void CheckNodeLoadInput();

    // --- load cases
    void List1_Click();
    void Command1_Click();
    void ComAbbruch_Click();
    void ComEnde_Click();
    void ComLArten_Click();
    void ComLastBild_Click();
    void ComKopie_Click();
    void ComLastDel_Click();
    void ComLastInputGraf_Click();
    void ComLFNew_Click();
    void ComDelLFaktiv_Click();
    void ComDelAll_Click();

    // The selected action option as a category code (0 for none).
    int chosenCategory() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBarLoadTab(QWidget* page);
    void buildNodeLoadTab(QWidget* page);
    using Handler = void (Form4::*)();
    platform::ListView* loadList(QWidget* page, const QString& name, double height,
                                 std::initializer_list<const char*> heads, std::initializer_list<double> widths,
                                 Handler click, Handler dblClick);
    void loadButtons(QWidget* page, std::array<const char*, 4> tips, std::array<QPushButton**, 4> buttons,
                     std::array<QToolButton**, 2> pictures, std::array<Handler, 6> handlers);
    void buildLoadCaseControls();
    BarLoadFields barFields() const;
    NodeLoadFields nodeFields() const;
    void setText(QLineEdit* field, const QString& text);
    void setBarFieldEnabled(int i, bool on);
    void showCategory(int category);
    void storeLoadCaseFields();
    void refreshBarLoadsKeepingLoadCaseFields();
    void loadCaseOneRule();
    void fillLoadCaseList();
    void setCaptionFor(int lc);
    void refillAfterDeletion();
    void ProposeNextBarNumber();
    void ProposeNextNodeNumber();
    void DropResultsIfLoadsChanged();
    void commit(bool storeFields);
    void redraw();

    Model& m_;
    std::unique_ptr<LoadInputHost> host_;
    LoadInputBackup backup_;
    bool cancelling_ = false;
    bool committed_ = false;
    platform::FocusMoves fieldFocus_;
};

} // namespace planeframe
