// The start-up of the main window: settings, site defaults and place lists,
// the values of a new position, the plan, then the handed-over file or the
// project-data dialog.
#include "programs/timberdiaphragm/app/main_window.h"

#include "programs/timberdiaphragm/app/captions.h"

#include "common/ui/file_commands.h"
#include "common/core/place_list.h"
#include "common/core/snow_wind_defaults.h"
#include "common/ui/suite_host.h"
#include "platform/core/context.h"
#include "platform/ui/button_face.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/value_box.h"

namespace timberdiaphragm {

void Form1::Form_Load()
{
    state_.suite.CloseConfirmed = false;
    state_.PrintPageNumbers = true;
    setWindowTitle(QStringLiteral(" Plankora 2.0 - Holztafelscheiben"));
    adjustSize();
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    state_.suite.project.PositionText.clear();
    platform::doEvents();
    common::Einstellungenladen(*this);
    DataSaved() = 0;
    PendingFileAction.clear();
    CmDialog1.CancelError = true;
    common::setUpDataFileDialog(CmDialog1, variant().dataFileFilter, variant().dataFileExtension, state_.suite.project.ProjectPath);
    ClearPlanView();
    readStartFiles();
    List1->Clear();
    state_.MessageCount = 0;
    state_.MessageList.redim(common::Bounds{1, MaxMessages});
    applyNewFileValues(state_.model, state_.siteDefaults);
    DataSaved() = 0;
    Textbox1[0]->setValue(12.0);
    Textbox1[1]->setValue(10.0);
    Zuweisen();
    DataSaved() = 1;
    OpenHandedOverFile();
    if (!state_.suite.FileHandedOver)
        mnuProjekt_Click();
}

void Form1::readStartFiles()
{
    const common::SnowWindDefaults d = common::loadSnowWindDefaults(
        common::SettingsFiles::path(common::kSnowWindDefaultsFileName), common::SnowWindValues::SiteSix);
    SiteDefaults& site = state_.siteDefaults;
    site.ZoneVelocityPressure = float(d.DefaultQref);
    site.WindVelocityPressure = d.DefaultVelocityPressure;
    site.WindZone = d.DefaultWindZone;
    site.TerrainCategory = d.DefaultTerrainCategory;
    site.SiteAltitude = d.DefaultSiteAltitude;
    site.ReferenceHeight = d.DefaultBuildingHeight;

    // Nothing here calculates with a board's unit weight.
    LoadBoardTable(state_.Boards, platform::Context::instance().programFolder(), BoardUnitWeightUse::CarriedOnly);

    std::vector<common::PlaceRecord> own;
    std::vector<common::PlaceRecord> user;
    int ownCount = 0;
    int userCount = 0;
    // The counts are 16-bit integers: a count line beyond 32767 is not
    // read, and with it no place of its list; one with a fraction is taken
    // rounded.
    common::loadPlaceListFile(common::SettingsFiles::path(common::kPlaceFileName), own, common::kMaxListEntries,
                              &ownCount, common::PlaceCount::Rounded);
    common::loadPlaceListFile(common::SettingsFiles::path(common::kUserPlaceFileName), user,
                              common::kMaxListEntries, &userCount, common::PlaceCount::Rounded);
    takeSiteLists(state_, std::move(own), ownCount, std::move(user), userCount);

    state_.SiteListChoice = 1;
    state_.SiteSearchHits.redim(common::Bounds{1, MaxImportPoints});
    state_.SiteSearchHitCount = 0;
}

} // namespace timberdiaphragm
