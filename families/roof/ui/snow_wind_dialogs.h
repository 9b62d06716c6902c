#pragma once

// The snow-load, wind-load and site-data dialogs and the site map, shared by
// the roof programs.

#include "families/roof/core/site_values.h"

#include "common/ui/site_map.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <vector>

namespace roof {


using common::SiteMapView;

// The zone-map windows: the site map without zone colours (no open copy of
// the zone maps exists) and "Zurück", which shrinks and closes the window.
class ZoneMapDialog : public platform::Form {
public:
    ZoneMapDialog(const QString& caption, const std::vector<common::PlaceRecord>& places, bool hideOpener);
    void ComEnde_Click();
    QPushButton* ComEnde = nullptr;

protected:
    void Form_Unload(bool& cancel) override;

private:
    bool hideOpener_;
};

// What the site return writes besides the program-wide values.
struct SiteTargets {
    std::function<void(float)> setSk;         // the base-load sk field
    std::function<void(double)> setQ;         // the base-load q field
    std::function<void(bool)> setLowland;     // the base-load lowland box
    std::function<void()> refreshOpeners;     // the open snow or wind dialog
};

class SiteDataDialog;

// "   Schneelast ermitteln": sk of the snow rule from zone and altitude.
class SnowLoadDialog : public platform::Form {
public:
    // toBase writes into the base-load dialog: sk at the commit, and what a
    // site return sets.
    SnowLoadDialog(SiteValues v, SiteTargets toBase);
    ~SnowLoadDialog() override;

    void ComputeSnowLoadSk();
    void Command1_Click();
    void ComSLast_Click();
    void ComEnde_Click();
    // Shows the program-wide altitude and zone; at opening it computes sk,
    // after a site return it shows the sk the return set. Only at opening
    // does a zone of 0 stand for the first.
    void showSite(bool opening = false);

    platform::ComboBox* ComboZone = nullptr;
    platform::ValueBox2* TextAltitude = nullptr;
    platform::ValueBox2* TextSk = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* ComSLast = nullptr;
    QPushButton* ComEnde = nullptr;
    QPointer<platform::Form> child;

protected:
    void Form_Load() override;

private:
    SiteValues v_;
    SiteTargets toBase_;
    bool filling_ = false;
};

// "  Windlast ermitteln": qref and q of the wind rules.
class WindLoadDialog : public platform::Form {
public:
    WindLoadDialog(SiteValues v, SiteTargets toBase);

    void ComputeVelocityPressure();
    void ComWindzonen_Click();
    void ComWLast_Click();
    void ComEnde_Click();
    void showSite();

    std::vector<platform::OptionButton*> Option1; // wind zones 1..8
    std::vector<platform::OptionButton*> Option2; // terrain 1..3
    QGroupBox* TerrainFrame = nullptr;
    platform::ValueBox2* TextQref = nullptr;
    platform::ValueBox2* TextQ = nullptr;
    QPushButton* ComWindzonen = nullptr;
    QPushButton* ComWLast = nullptr;
    QPushButton* ComEnde = nullptr;
    double ComputedVelocityPressure = 0;
    QPointer<platform::Form> child;

protected:
    void Form_Load() override;

private:
    SiteValues v_;
    SiteTargets toBase_;
    bool filling_ = false;
};


// "  Standortdaten": a place from the list by name or postal code.
class SiteDataDialog : public platform::Form {
public:
    SiteDataDialog(SiteValues v, SiteTargets targets);
    ~SiteDataDialog() override;

    void Combo1_Click();
    // A key released in a text field: the lists of similar names and
    // matches are emptied; in the search field the search follows.
    void Text1_KeyUp(int index);
    void search();
    void List1_Click();
    void altitudeLeft();
    // Confirms the site and closes; true once closed.
    bool Command1_Click();

    platform::ComboBox* Combo1 = nullptr;
    platform::ControlArray<QLineEdit> Text1; // 0 search, 1 PLZ, 2 Kreis, 3 Bezirk, 4 Land, 5 Vorwahl, 6 Höhe, 7 Schneezone, 8 Windzone
    std::vector<platform::OptionButton*> Option1;
    std::vector<platform::CheckBox*> Check1; // lowland, Harzinsel, 5,5
    platform::ListBox* List1 = nullptr;
    SiteMapView* Map = nullptr;
    QPushButton* Command1 = nullptr;
    PlaceSearch& placeSearch() { return search_; }

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const common::PlaceRecord* record() const;
    void clearMatches();
    SiteValues v_;
    SiteTargets targets_;
    PlaceSearch ownSearch_;
    PlaceSearch& search_;
};

} // namespace roof
