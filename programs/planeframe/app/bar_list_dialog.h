#pragma once

#include "programs/planeframe/app/input/bar_properties.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/form.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QPushButton;

namespace platform {
class ListBox;
}

namespace planeframe {

class BarListDialog;
class Form1;
class Form26;

// What one bar-property dialog adds to the shared bar list: which bars it
// lists, the text of a line, its inputs and what "Übernehmen" writes.
class BarListMember {
public:
    struct Look {
        const char* name;     // form name
        QString caption;
        double width, height; // twips
        double listWidth;     // twips
        bool filtered;        // lines only for the bars that lists() passes
        bool markAll;         // has "alle Stäbe markieren"
        bool enterMovesOn;    // Enter in inputs and list moves to the next field
        bool topmost;
        bool ownsThumbnail;   // shows and closes the thumbnail window itself
    };

    virtual ~BarListMember() = default;
    virtual Look look() const = 0;
    virtual bool lists(const Model& m, int bar) const { (void)m, (void)bar; return true; }
    virtual QString text(const Model& m, int bar) const = 0;
    // Builds the inputs inside the frame from `top` (twips); returns the top below them.
    virtual double buildInputs(BarListDialog& dialog, QWidget* frame, double top) = 0;
    virtual void setDefaults() = 0;
    virtual BarRefusals apply(Model& m, const std::vector<int>& bars) = 0;
    // After the list was filled again by "Übernehmen" (and the member's own buttons).
    virtual void afterChange() {}
    // "Zurück" closes only when this passes.
    virtual bool mayClose(Model& m) { (void)m; return true; }
};

// The bar list of the property dialogs: one checkable line per listed bar,
// "alle Stäbe markieren", the member's inputs, "Übernehmen" and "Zurück".
// The dialog writes the data model directly and keeps no copy.
class BarListDialog : public platform::Form {
public:
    // `highlight` marks a bar in a thumbnail that the opener keeps (members
    // that do not show their own).
    BarListDialog(Form1& main, std::unique_ptr<BarListMember> member, std::function<void(Int16)> highlight = {});
    ~BarListDialog() override;

    QGroupBox* Frame1;
    platform::ListBox* List1;
    QPushButton* Command1 = nullptr; // "alle Stäbe markieren"
    QPushButton* ComUebern;
    QPushButton* ComEnde;

    Model& model() { return model_; }
    BarListMember& member() { return *member_; }
    // Bar of each line (line k, from 0, shows listedBars()[k]).
    const std::vector<int>& listedBars() const { return listed_; }
    // The bar that the thumbnail shows highlighted.
    Int16 highlightedBar() const { return highlighted_; }

    void List1_Click(int line);
    void Command1_Click();
    void ComUebern_Click();
    void ComEnde_Click();
    // Fills the list from the data model, no line checked.
    void fillList();

    void guard(const std::function<void()>& handler);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void highlight(Int16 bar);

    Form1& main_;
    Model& model_;
    std::unique_ptr<BarListMember> member_;
    std::function<void(Int16)> highlightInOpener_;
    QPointer<Form26> thumbnail_;
    std::vector<int> listed_;
    Int16 highlighted_ = 0;
};

// The six members, each made as its opener shows it.
BarListDialog* makeForm5(Form1& main);  // bedding
BarListDialog* makeForm15(Form1& main); // compression failure
BarListDialog* makeForm13(Form1& main, std::function<void(Int16)> highlight); // self weight
BarListDialog* makeForm24(Form1& main); // buckling lengths
BarListDialog* makeForm34(Form1& main); // haunch arrangement
BarListDialog* makeForm35(Form1& main); // plate or beam

} // namespace planeframe
