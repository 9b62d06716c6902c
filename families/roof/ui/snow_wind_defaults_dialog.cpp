/*
 * Lets the user edit the default snow and wind values and shows the loads that follow from them.
 * Form_Load copies v_.defaults into the controls, and from then on each zone click or finished
 * entry runs changed(), which reads the controls back into the record and recomputes both loads.
 * The flag filling_ holds changed() off while Form_Load is still setting controls. Command1_Click
 * commits open entries, recomputes, copies the defaults to the current values and writes the file
 * at path_. Leaving through ComEnde_Click writes nothing.
 */
#include "families/roof/ui/snow_wind_defaults_dialog.h"

#include "families/roof/core/snow_wind_rules.h"
#include "families/roof/ui/labelled_value_box.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/twips.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <cmath>

namespace roof {

namespace {

platform::ValueBox2* box(QWidget* parent, const QString& caption, const QString& unit, double min, double max,
                         const char* prec, double left, double top)
{
    return roof::labelledValueBox(parent, caption, unit, min, max, prec, left, top, {2400, 1000, 800, 4300});
}

// The defaults record holds qref in double precision, so the zone's value
// is not passed through the single-precision qref of the current values.
ReferencePressure defaultReferencePressure(int windZone, double altitude, double previous, double& qref)
{
    // Indexed by wind zone minus 1, in the order of the option captions in the constructor: zone 4
    // reads entry 3, which is 0.47.
    static constexpr std::array<double, kWindZoneCount> table{0.32, 0.39, 0.39, 0.47, 0.47, 0.56, 0.56, 0.56};
    ReferencePressure r;
    // A zone outside 1 to kWindZoneCount has no table entry and keeps the value passed as
    // previous.
    qref = windZone >= 1 && windZone <= kWindZoneCount ? table[std::size_t(windZone - 1)] : previous;
    if (altitude > kWindAltitudeLimit) {
        // The factor grows linearly with altitude: where 1000 m lies above the limit it is 0.2 +
        // 1.0 = 1.2, which turns 0.39 into 0.468. At 800 m it would be exactly 1.
        qref *= 0.2 + altitude / 1000.0;
        r.raised = true;
    }
    // Only the returned copy is narrowed to float; the caller's qref keeps the double value.
    r.qref = float(qref);
    return r;
}

} // namespace

DefaultValuesDialog::DefaultValuesDialog(SiteValues v, QString filePath)
    : v_(std::move(v))
    , path_(std::move(filePath))
{
    setWindowTitle(QStringLiteral("  Standardwerte einstellen"));
    setTopmost(true);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text")});
    platform::setTwipsSize(this, 8000, 8400);
    auto* intro = new QLabel(QStringLiteral("Hier können Sie Standardwerte für Wind- und Schneelasten eingeben, "
                                            "welche dann jeweils beim\nProgrammstart eingestellt werden."),
                             this);
    platform::setTwipsGeometry(intro, 120, 60, 7760, 500);
    static const char* const zones[] = {
        " Windzone 1 - Binnenland", " Windzone 2 - Binnenland", " Windzone 2 - Küste und Inseln der Ostsee",
        " Windzone 3 - Binnenland", " Windzone 3 - Küste und Inseln der Ostsee", " Windzone 4 - Binnenland",
        " Windzone 4 - Küste der Nord- und Ostsee und  Inseln der Ostsee", " Windzone 4 - Inseln der Nordsee"};
    auto* zoneFrame = new QGroupBox(this);
    platform::setTwipsGeometry(zoneFrame, 120, 600, 7760, 2700);
    // The position of a button is its meaning: button i stands for wind zone i + 1, both when
    // Form_Load selects one and when the zone is read back. Reordering the captions would
    // therefore change the stored zones.
    for (int i = 0; i < kWindZoneCount; ++i) {
        auto* o = new platform::OptionButton(QString::fromUtf8(zones[i]), zoneFrame);
        platform::setTwipsGeometry(o, 120, 120 + 320 * i, 7500, 300);
        Option1.push_back(o);
        connect(o, &platform::OptionButton::Click, this, [this] { changed(); });
    }
    TerrainFrame = new QGroupBox(QStringLiteral("Geländekategorien"), this);
    platform::setTwipsGeometry(TerrainFrame, 120, 3360, 7760, 1200);
    static const char* const terrains[] = {
        "Mischprofil Geländekategorie II und III (Binnenland)",
        "Mischprofil Geländekategorie I und II (küstennahe Gebiete und Inseln der Ostsee)",
        "Geländekategorie I (Inseln der Nordsee)"};
    for (int i = 0; i < kTerrainCategoryCount; ++i) {
        auto* o = new platform::OptionButton(QString::fromUtf8(terrains[i]), TerrainFrame);
        platform::setTwipsGeometry(o, 120, 280 + 300 * i, 7500, 280);
        Option2.push_back(o);
        connect(o, &platform::OptionButton::Click, this, [this] { changed(); });
    }
    // The slots keep fixed numbers, and 4 and 5 are never filled. They stay null, so a loop over
    // the whole vector has to test each pointer.
    Textbox1.assign(7, nullptr);
    Textbox1[6] = box(this, QStringLiteral("Höhe h über Grund ="), QStringLiteral("m"), common::kDefaultBuildingHeightBox.min,
                      common::kDefaultBuildingHeightBox.max, "0.0", 120, 4650);
    Textbox1[2] = box(this, QStringLiteral("qref ="), QStringLiteral("kN/m²"), -100, 100, "0.00", 120, 5030);
    Textbox1[0] =
        box(this, QStringLiteral("ermittelte Windlast q ="), QStringLiteral("kN/m²"), -100, 100, "0.00", 120, 5410);
    // qref and q are results of ComputeDefaultVelocityPressure, so they are locked against typing;
    // sk below is locked for the same reason.
    Textbox1[2]->setLocked(true);
    Textbox1[0]->setLocked(true);
    ComboZone = new platform::ComboBox(this);
    platform::setTwipsGeometry(ComboZone, 120, 5850, 1800, 330);
    Textbox1[1] = box(this, QStringLiteral("Höhe A ü. NN: "), QStringLiteral("m"), common::kDefaultSiteAltitudeBox.min,
                      common::kDefaultSiteAltitudeBox.max, "0", 2040, 5850);
    Textbox1[3] = box(this, QStringLiteral("sk ="), QStringLiteral("kN/m²"), -100, 100, "0.00", 2040, 6230);
    Textbox1[3]->setLocked(true);
    for (std::size_t i = 0; i < Textbox1.size(); ++i)
        if (Textbox1[i])
            Textbox1[i]->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
    Check1 = new platform::CheckBox(QStringLiteral("norddeutsche Tiefebene"), this);
    platform::setTwipsGeometry(Check1, 120, 6650, 4000, 300);
    Command1 = new QPushButton(QStringLiteral(" Werte sichern"), this);
    platform::setTwipsGeometry(Command1, 120, 7200, 3800, 450);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(ComEnde, 4080, 7200, 3800, 450);
    connect(ComboZone, &platform::ComboBox::Click, this, [this] { changed(); });
    // Altitude and building height are the two boxes open to input. They recompute when the focus
    // leaves them, not at every key.
    for (int i : {1, 6})
        connect(Textbox1[std::size_t(i)], &platform::ValueBox2::lostFocus, this, [this] { changed(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
}

void DefaultValuesDialog::Form_Load()
{
    // Without the flag, a Click raised while the controls are being set would run the computations
    // on half-filled controls. Selecting the wind zone, for instance, would overwrite
    // DefaultBuildingHeight with whatever the height box held before it was set.
    filling_ = true;
    auto& d = v_.defaults;
    // The record itself is changed here, not just the display: an unset zone 0 becomes zone 1, the
    // first entry of the list.
    if (d.DefaultSnowZone == 0)
        d.DefaultSnowZone = 1;
    for (const char* z : {"Zone 1", "Zone 1a", "Zone 2", "Zone 2a", "Zone 3"})
        ComboZone->AddItem(QString::fromLatin1(z));
    // A stored zone outside the range selects no button. ComputeDefaultVelocityPressure then finds
    // none set and leaves the stored number as it is.
    if (d.DefaultWindZone >= 1 && d.DefaultWindZone <= kWindZoneCount)
        Option1.at(std::size_t(d.DefaultWindZone - 1))->setValue(true);
    if (d.DefaultTerrainCategory >= 1 && d.DefaultTerrainCategory <= kTerrainCategoryCount)
        Option2.at(std::size_t(d.DefaultTerrainCategory - 1))->setValue(true);
    Textbox1[6]->setValue(d.DefaultBuildingHeight);
    Textbox1[1]->setValue(d.DefaultSiteAltitude);
    if (d.DefaultSnowZone >= 1 && d.DefaultSnowZone <= kSnowZoneCount)
        ComboZone->setListIndex(d.DefaultSnowZone - 1);
    Check1->setValue(d.DefaultNorthLowland != 0 ? 1 : 0);
    filling_ = false;
    // The results were held back during filling, so both are computed once now that every input is
    // in place.
    ComputeDefaultVelocityPressure();
    ComputeDefaultSnowLoadSk();
}

void DefaultValuesDialog::changed()
{
    if (filling_)
        return;
    ComputeDefaultVelocityPressure();
    ComputeDefaultSnowLoadSk();
}

void DefaultValuesDialog::Form_KeyPress(int&)
{
    if (v_.markChanged)
        v_.markChanged();
}

// Takes the inputs from the controls into the defaults record, then derives qref and from it q.
// The order matters: q is computed from the DefaultQref that defaultReferencePressure has just
// written. With no button selected in a group, the record keeps its previous zone or category.
void DefaultValuesDialog::ComputeDefaultVelocityPressure()
{
    auto& d = v_.defaults;
    for (int i = 0; i < kWindZoneCount; ++i)
        if (Option1.at(std::size_t(i))->Value())
            d.DefaultWindZone = std::int16_t(i + 1);
    for (int i = 0; i < kTerrainCategoryCount; ++i)
        if (Option2.at(std::size_t(i))->Value())
            d.DefaultTerrainCategory = std::int16_t(i + 1);
    d.DefaultBuildingHeight = float(Textbox1[6]->value());
    const double altitude = Textbox1[1]->value();
    // DefaultQref goes in twice: by value as the fallback for a zone without a table entry, and by
    // reference as the place for the result.
    const ReferencePressure r = defaultReferencePressure(d.DefaultWindZone, altitude, d.DefaultQref, d.DefaultQref);
    // Truth is held as -1 here, not 1; DefaultNorthLowland follows the same convention, so tests
    // should compare with 0.
    v_.AltitudeWindIncrease = r.raised ? -1 : 0;
    Textbox1[2]->setValue(d.DefaultQref);
    // The terrain categories can be chosen only where the zone and building height make the
    // calculation use the height profile.
    TerrainFrame->setEnabled(usesHeightProfile(d.DefaultWindZone, d.DefaultBuildingHeight));
    const double q = velocityPressure(d.DefaultWindZone, d.DefaultTerrainCategory, d.DefaultQref,
                                      d.DefaultBuildingHeight, altitude);
    // When no finite pressure comes out, the box keeps the last one shown, and Command1_Click
    // would store that value.
    if (std::isfinite(q))
        Textbox1[0]->setValue(q);
}

// Reads the zone and altitude and shows the resulting sk. List entry 0 is zone 1, and with nothing
// selected the stored zone stays. The altitude is rounded half to even before use, so 412.5 m
// counts as 412 and 413.5 m as 414, whereas the wind calculation takes the box value unrounded.
void DefaultValuesDialog::ComputeDefaultSnowLoadSk()
{
    auto& d = v_.defaults;
    if (ComboZone->ListIndex() >= 0)
        d.DefaultSnowZone = std::int16_t(ComboZone->ListIndex() + 1);
    // Only what the whole-metre value cannot hold is cut; the box's own range does not bind
    // an altitude the defaults file brought.
    d.DefaultSiteAltitude = std::int16_t(std::clamp(platform::roundHalfEven(Textbox1[1]->value()), -32768.0, 32767.0));
    Textbox1[3]->setValue(snowLoadSk(d.DefaultSnowZone, d.DefaultSiteAltitude));
}

void DefaultValuesDialog::Command1_Click()
{
    // A box still being edited has not reported lostFocus yet. Its entry has to be committed
    // before the two computations read the values, or the old number would be saved.
    for (auto* b : Textbox1)
        if (b)
            b->commitEntry();
    ComputeDefaultVelocityPressure();
    ComputeDefaultSnowLoadSk();
    auto& d = v_.defaults;
    d.DefaultNorthLowland = Check1->Value() == 1 ? -1 : 0;
    // The results are taken from the boxes, so what is stored is what the dialog holds on display.
    d.DefaultVelocityPressure = Textbox1[0]->value();
    d.DefaultQref = Textbox1[2]->value();
    d.DefaultSnowLoadSk = float(Textbox1[3]->value());
    // From here the defaults also become the current values. q and qref are narrowed to float on
    // the way, while the record written to the file keeps them in double.
    v_.WindZone = d.DefaultWindZone;
    v_.SnowZone = d.DefaultSnowZone;
    v_.VelocityPressure = float(d.DefaultVelocityPressure);
    v_.SnowLoadSk = d.DefaultSnowLoadSk;
    v_.ReferenceVelocityPressure = float(d.DefaultQref);
    v_.BuildingHeight = d.DefaultBuildingHeight;
    v_.TerrainCategory = d.DefaultTerrainCategory;
    v_.SiteAltitude = d.DefaultSiteAltitude;
    v_.NorthLowlandSnow = d.DefaultNorthLowland != 0;
    // The values in memory are set either way; a failed write keeps the old file.
    QString why;
    if (!common::writeSnowWindDefaultsFile(path_, d, &why))
        platform::MsgBox(QStringLiteral("Die Standardwerte konnten nicht gespeichert werden!\nDie Datei ") + path_
                             + QStringLiteral(" konnte nicht geschrieben werden: ") + why,
                         platform::vbExclamation, QStringLiteral("  Standardwerte einstellen"));
}

void DefaultValuesDialog::ComEnde_Click()
{
    // Lets pending events run while the window and its controls still exist.
    platform::doEvents();
    unload();
}

// Qt deletes the child widgets in the base class destructor, after v_ and the other members of
// this class are gone. A lostFocus arriving then would run changed() on members that no longer
// exist.
DefaultValuesDialog::~DefaultValuesDialog()
{
    // A field losing the focus while the window goes must not call back.
    for (auto* b : Textbox1)
        if (b)
            b->disconnect(this);
}

} // namespace roof
