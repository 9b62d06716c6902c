#pragma once

#include "programs/planeframe/model/combinations.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/form.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ListBox;
}

namespace sheetbox::v2 {
class SheetBox;
}

namespace planeframe {

class Form52;

// "  LFK eingeben": the load-case combinations, one shown at a time with
// its terms in the table; works on the model directly and puts the copy
// taken at the opening back on "Abbruch ohne Übernehmen".
class Form51 : public platform::Form {
public:
    explicit Form51(Model& m);
    ~Form51() override;

    QGroupBox* Frame1;
    sheetbox::v2::SheetBox* Tabelle1;
    QLabel* Label1;
    platform::ListBox* List1;
    QPushButton* ComLFNew;
    QPushButton* ComBearb;
    QPushButton* ComDelLFaktiv;
    QPushButton* ComDelAll;
    platform::CheckBox* Check1;
    QPushButton* ComAbbruch;
    QPushButton* ComEnde;

    // The combination shown in the table and declared by Form52, from 1.
    int CurrentLfk = 1;

    // Shows combination CurrentLfk.
    void Anzeige();

    void List1_Click();
    void Check1_Click();
    void ComLFNew_Click();
    void ComBearb_Click();
    void ComDelLFaktiv_Click();
    void ComDelAll_Click();
    void ComEnde_Click();
    void ComAbbruch_Click();

    Model& model() { return m_; }
    Form52* declaration() const { return declaration_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void storeShownRows(int k);
    void fillList(bool selectLast);
    void showDeclaration();
    // A changed combination marks the position unsaved and drops a
    // combination run's results.
    void noteChangedCombinations();

    Model& m_;
    LfkTable entryCopy_;
    QPointer<Form52> declaration_;
    bool selectingInCode_ = false;
};

// "  LFK deklarieren": which load cases combination CurrentLfk holds.
class Form52 : public platform::Form {
public:
    explicit Form52(Form51& list);

    platform::ListBox* List1;
    QPushButton* ComEnde;

    void ComEnde_Click();
    bool ticked(int loadCase) const;
    void setTicked(int loadCase, bool on);

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    Form51& list_;
    bool committed_ = false;
};

} // namespace planeframe
