/*
 * Implements the dialogs that work out the snow load and the wind pressure of a site, the place
 * list they both draw on, and the zone maps. The snow and wind dialogs read their controls into
 * v_, recompute at each change, and hand the result to the main window through toBase_ only when
 * ComEnde is clicked. Either can open SiteDataDialog, passing on toBase_ with refreshOpeners
 * pointed at its own showSite(). When that dialog closes, it stores the chosen site, computes both
 * loads, refreshes the opener and then sends the loads on. In the first two, filling_ keeps the
 * controls from recomputing while showSite() sets them.
 */
#include "families/roof/ui/snow_wind_dialogs.h"

#include "families/roof/core/snow_wind_rules.h"
#include "families/roof/ui/labelled_value_box.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace roof {

namespace {

constexpr int kShrinkHeight = 1200;
constexpr int kShrinkWidth = 3000;

// The position gives the zone number, one higher than the index: "Zone 1a" is zone 2 and "Zone 3"
// is zone 5.
const char* const kSnowZoneNames[] = {"Zone 1", "Zone 1a", "Zone 2", "Zone 2a", "Zone 3"};

platform::ValueBox2* valueBox(QWidget* parent, const QString& caption, const QString& unit, double min, double max,
                              const char* prec, double left, double top)
{
    return roof::labelledValueBox(parent, caption, unit, min, max, prec, left, top, {2200, 1000, 900, 4200});
}

QPushButton* button(QWidget* parent, const QString& caption, double left, double top, double width)
{
    auto* b = new QPushButton(caption, parent);
    platform::setTwipsGeometry(b, left, top, width, 400);
    return b;
}

void shrinkAndUnload(platform::Form& f)
{
    // A false result ends the matter here: f is not touched again and unload() is not called.
    if (!platform::shrinkWindow(f, kShrinkHeight, kShrinkWidth))
        return;
    f.unload();
}

// Opens a child window over its opener: the opener is disabled, or hidden
// when the host asks for it (the zone maps of contrafter).
void openChild(platform::Form* opener, platform::Form* child, QPointer<platform::Form>& slot)
{
    // The child deletes itself once unloaded, so nobody else may delete it. The opener's slot is a
    // QPointer, which turns null at that moment instead of dangling.
    child->setDeleteOnUnload(true);
    child->setTopmost(true);
    slot = child;
    child->showModeless(opener);
}

// Rounds half to even and cuts to the 16-bit range, so the result can be stored in SiteAltitude
// without wrapping: 412.5 gives 412, 413.5 gives 414 and 40000 gives 32767.
int wholeAltitude(double value)
{
    const double w = platform::roundHalfEven(value);
    return int(std::clamp(w, -32768.0, 32767.0));
}

} // namespace

// Zone maps ----------------------------------------------------------------

ZoneMapDialog::ZoneMapDialog(const QString& caption, const std::vector<common::PlaceRecord>& places,
                             bool hideOpener)
    : hideOpener_(hideOpener)
{
    // This layout is in pixels, unlike the twips of the snow and wind dialogs.
    setWindowTitle(caption);
    auto* map = new SiteMapView(places, this);
    map->move(8, 8);
    auto* note = new QLabel(QStringLiteral("Ohne Zonen: die Zonenkarten sind nicht frei verfügbar. "
                                           "Die Zonen bitte den Bekanntmachungen der Länder entnehmen."),
                            this);
    note->setWordWrap(true);
    note->setGeometry(8, 404, 384, 40);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Zurück"));
    ComEnde->setGeometry(8, 450, 384, 28);
    // The size follows from the children: 8 + 384 + 8 is 400 wide, and the button ending at 450 +
    // 28 plus a margin of 8 gives 486. Moving a child means changing these numbers too.
    setFixedSize(400, 486);
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
}

void ZoneMapDialog::ComEnde_Click()
{
    // The opener comes back before this window shrinks away, and only if it was hidden for the
    // map.
    if (hideOpener_ && opener())
        opener()->show();
    shrinkAndUnload(*this);
}

// Repeats the show() of ComEnde_Click for a window that is closed without that button; otherwise a
// hidden opener would stay hidden. After the button the opener is already visible and the second
// call changes nothing.
void ZoneMapDialog::Form_Unload(bool&)
{
    if (hideOpener_ && opener())
        opener()->show();
}

// Snow-load dialog ---------------------------------------------------------

SnowLoadDialog::SnowLoadDialog(SiteValues v, SiteTargets toBase)
    : v_(std::move(v))
    , toBase_(std::move(toBase))
{
    setWindowTitle(QStringLiteral("   Schneelast ermitteln"));
    setTopmost(true);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text"), QStringLiteral("Comb")});
    platform::setTwipsSize(this, 4800, 3000);
    ComboZone = new platform::ComboBox(this);
    ComboZone->setObjectName(QStringLiteral("ComboZone"));
    platform::setTwipsGeometry(ComboZone, 120, 120, 2000, 330);
    TextAltitude = valueBox(this, QStringLiteral("Höhe A ü. NN: "), QStringLiteral("m"), 0, 5000, "0", 120, 600);
    TextAltitude->setObjectName(QStringLiteral("TextAltitude"));
    TextSk = valueBox(this, QStringLiteral("sk =  "), QStringLiteral("kN/m² "), 0, 100, "0.00", 120, 1020);
    TextSk->setObjectName(QStringLiteral("TextSk"));
    // sk is a result of the zone and altitude, so the box takes no typing.
    TextSk->setLocked(true);
    Command1 = button(this, QStringLiteral("Standortdaten auswählen"), 120, 1500, 4440);
    ComSLast = button(this, QStringLiteral("Karte mit Schneelastzonen"), 120, 1950, 4440);
    ComEnde = button(this, QStringLiteral("übernehmen"), 120, 2400, 4440);
    ComEnde->setToolTip(QStringLiteral("Berechneten Wert übernehmen und Schließen"));
    // Selecting an entry from code may raise Click as well. The flag keeps that from writing
    // half-set controls back into v_.
    connect(ComboZone, &platform::ComboBox::Click, this, [this] {
        if (!filling_)
            ComputeSnowLoadSk();
    });
    // The altitude counts when the box is left, not at every key, so sk does not follow a
    // half-typed number.
    connect(TextAltitude, &platform::ValueBox2::lostFocus, this, [this] { ComputeSnowLoadSk(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(ComSLast, &QPushButton::clicked, this, [this] { ComSLast_Click(); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
}

void SnowLoadDialog::Form_Load()
{
    filling_ = true;
    for (const char* z : kSnowZoneNames)
        ComboZone->AddItem(QString::fromLatin1(z));
    // showSite() raises and clears the flag itself, and has to run with the list already filled,
    // since it selects an entry by index.
    filling_ = false;
    showSite(true);
}

// Shows the site values in the controls, on opening and again after SiteDataDialog has stored a
// place. Only the opening recomputes sk. After a return the stored value is shown as it is,
// because the plain formula would undo the 5.5 that SiteDataDialog sets for marked places.
void SnowLoadDialog::showSite(bool opening)
{
    filling_ = true;
    TextAltitude->setValue(v_.SiteAltitude);
    // Only the opening replaces an unset zone 0 with zone 1, which is list index 0. After a site
    // return zone 0 stays and gives index -1.
    const int zone = opening && v_.SnowZone == 0 ? 1 : v_.SnowZone;
    // A zone the list does not name selects nothing.
    ComboZone->setListIndex(zone - 1);
    filling_ = false;
    // A site return has set sk already, raised where the place list says so.
    if (opening)
        ComputeSnowLoadSk();
    else
        TextSk->setValue(v_.ComputedSnowLoadSk);
}

// Carries the controls into v_ and derives sk from them. It overwrites the zone and altitude held
// so far, so the controls must show valid site values before it runs.
void SnowLoadDialog::ComputeSnowLoadSk()
{
    v_.SiteAltitude = std::int16_t(wholeAltitude(TextAltitude->value()));
    // No zone selected is zone 0, which the rule takes as zone 3.
    v_.SnowZone = std::int16_t(ComboZone->ListIndex() + 1);
    v_.ComputedSnowLoadSk = snowLoadSk(v_.SnowZone, v_.SiteAltitude);
    TextSk->setValue(v_.ComputedSnowLoadSk);
}

void SnowLoadDialog::Command1_Click()
{
    // The site dialog is built from v_, so a typed altitude must be committed and taken over
    // first.
    TextAltitude->commitEntry();
    ComputeSnowLoadSk();
    // Works on a copy: the callbacks to the main window pass through unchanged, and only
    // refreshOpeners is replaced. The lambda holds this, so this dialog has to exist until the
    // child has called it.
    SiteTargets t = toBase_;
    t.refreshOpeners = [this] { showSite(); };
    openChild(this, new SiteDataDialog(v_, t), child);
}

void SnowLoadDialog::ComSLast_Click()
{
    auto* map = new ZoneMapDialog(QStringLiteral("  Karte der Schneelastzonen - DIN 1055-5"), v_.PlaceList,
                                  v_.mapsHideOpener);
    openChild(this, map, child);
    // The same flag was given to the map, which shows this dialog again when it closes. Hiding
    // without passing the flag on would leave no way back.
    if (v_.mapsHideOpener)
        hide();
}

void SnowLoadDialog::ComEnde_Click()
{
    // Writes the sk shown: a typed altitude was taken when the box was left.
    if (toBase_.setSk)
        toBase_.setSk(v_.ComputedSnowLoadSk);
    shrinkAndUnload(*this);
}

// Wind-load dialog ---------------------------------------------------------

WindLoadDialog::WindLoadDialog(SiteValues v, SiteTargets toBase)
    : v_(std::move(v))
    , toBase_(std::move(toBase))
{
    setWindowTitle(QStringLiteral("  Windlast ermitteln"));
    // The forms' own face: in the fallback face the coastal terrain category
    // runs past its frame.
    setFont(platform::screenFont(platform::FontSpec{}));
    setTopmost(true);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text"), QStringLiteral("Comb")});
    platform::setTwipsSize(this, 7800, 6600);
    static const char* const zones[] = {
        " Windzone 1 - Binnenland", " Windzone 2 - Binnenland", " Windzone 2 - Küste und Inseln der Ostsee",
        " Windzone 3 - Binnenland", " Windzone 3 - Küste und Inseln der Ostsee", " Windzone 4 - Binnenland",
        " Windzone 4 - Küste der Nord- und Ostsee und  Inseln der Ostsee", " Windzone 4 - Inseln der Nordsee"};
    auto* zoneFrame = new QGroupBox(this);
    platform::setTwipsGeometry(zoneFrame, 120, 60, 7560, 2700);
    // Button i stands for wind zone i + 1; showSite() and ComputeVelocityPressure() both rely on
    // this order.
    for (int i = 0; i < kWindZoneCount; ++i) {
        auto* o = new platform::OptionButton(QString::fromUtf8(zones[i]), zoneFrame);
        platform::setTwipsGeometry(o, 120, 120 + 320 * i, 7300, 300);
        Option1.push_back(o);
        connect(o, &platform::OptionButton::Click, this, [this] {
            if (!filling_)
                ComputeVelocityPressure();
        });
    }
    TerrainFrame = new QGroupBox(QStringLiteral("Geländekategorien"), this);
    platform::setTwipsGeometry(TerrainFrame, 120, 2820, 7560, 1200);
    static const char* const terrains[] = {
        "Mischprofil Geländekategorie II und III (Binnenland)",
        "Mischprofil Geländekategorie I und II (küstennahe Gebiete und Inseln der Ostsee)",
        "Geländekategorie I (Inseln der Nordsee)"};
    for (int i = 0; i < kTerrainCategoryCount; ++i) {
        auto* o = new platform::OptionButton(QString::fromUtf8(terrains[i]), TerrainFrame);
        platform::setTwipsGeometry(o, 120, 280 + 300 * i, 7300, 280);
        Option2.push_back(o);
        connect(o, &platform::OptionButton::Click, this, [this] {
            if (!filling_)
                ComputeVelocityPressure();
        });
    }
    TextQref = valueBox(this, QStringLiteral("qref ="), QStringLiteral("kN/m²"), -100, 100, "0.00", 120, 4100);
    // Both boxes of this dialog show results only. The inputs are the option buttons and the site
    // values in v_.
    TextQref->setLocked(true);
    TextQref->setObjectName(QStringLiteral("TextQref"));
    TextQ = valueBox(this, QStringLiteral("ermittelte Windlast q ="), QStringLiteral("kN/m²"), -100, 100, "0.00",
                     120, 4500);
    TextQ->setLocked(true);
    TextQ->setObjectName(QStringLiteral("TextQ"));
    ComWindzonen = button(this, QStringLiteral("Standortdaten auswählen / anzeigen"), 120, 5000, 3700);
    ComWLast = button(this, QStringLiteral("Karte mit Windzonen"), 3960, 5000, 3700);
    ComEnde = button(this, QStringLiteral("übernehmen"), 120, 5500, 7560);
    ComEnde->setToolTip(QStringLiteral("Berechneten Wert übernehmen und Schließen"));
    connect(ComWindzonen, &QPushButton::clicked, this, [this] { ComWindzonen_Click(); });
    connect(ComWLast, &QPushButton::clicked, this, [this] { ComWLast_Click(); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
}

void WindLoadDialog::Form_Load()
{
    showSite();
}

// Selects the buttons that match v_ and recomputes, both on opening and after a site return. A
// zone or category out of range selects nothing, so the button chosen before stays and is read
// back into v_ by the computation.
void WindLoadDialog::showSite()
{
    filling_ = true;
    if (v_.WindZone >= 1 && v_.WindZone <= kWindZoneCount)
        Option1.at(std::size_t(v_.WindZone - 1))->setValue(true);
    if (v_.TerrainCategory >= 1 && v_.TerrainCategory <= kTerrainCategoryCount)
        Option2.at(std::size_t(v_.TerrainCategory - 1))->setValue(true);
    filling_ = false;
    ComputeVelocityPressure();
}

// Reads the selected buttons into v_, then computes qref from zone and altitude, and q from qref,
// terrain and building height. A group with no button set leaves its value in v_ alone. Building
// height and altitude have no control in this dialog and come from v_ as they are.
void WindLoadDialog::ComputeVelocityPressure()
{
    for (int i = 0; i < kWindZoneCount; ++i)
        if (Option1.at(std::size_t(i))->Value())
            v_.WindZone = std::int16_t(i + 1);
    for (int i = 0; i < kTerrainCategoryCount; ++i)
        if (Option2.at(std::size_t(i))->Value())
            v_.TerrainCategory = std::int16_t(i + 1);
    // The pressure held so far is passed along as the previous value, and the result replaces it
    // at once.
    const ReferencePressure r = referenceVelocityPressure(v_.WindZone, v_.SiteAltitude, v_.ReferenceVelocityPressure);
    v_.ReferenceVelocityPressure = r.qref;
    v_.AltitudeWindIncrease = r.raised ? -1 : 0;
    TextQref->setValue(r.qref);
    // Where the height profile is not used, the terrain choice is greyed out, though the selected
    // category is still passed to velocityPressure().
    TerrainFrame->setEnabled(usesHeightProfile(v_.WindZone, v_.BuildingHeight));
    const double q = velocityPressure(v_.WindZone, v_.TerrainCategory, r.qref, v_.BuildingHeight, v_.SiteAltitude);
    // The stored pressure and the box change together. If no finite value comes out, both keep the
    // last one, and that is what ComEnde_Click hands over.
    if (std::isfinite(q)) {
        ComputedVelocityPressure = q;
        TextQ->setValue(q);
    }
}

void WindLoadDialog::ComWindzonen_Click()
{
    // No entry needs committing first, unlike in the snow dialog, because both value boxes here
    // are locked.
    SiteTargets t = toBase_;
    t.refreshOpeners = [this] { showSite(); };
    openChild(this, new SiteDataDialog(v_, t), child);
}

void WindLoadDialog::ComWLast_Click()
{
    auto* map = new ZoneMapDialog(QStringLiteral("  Karte der Windzonen - DIN 1055-4"), v_.PlaceList,
                                  v_.mapsHideOpener);
    openChild(this, map, child);
    if (v_.mapsHideOpener)
        hide();
}

// Hands over the computed double rather than the text box, whose display has two decimals. The
// value goes out before the window shrinks and unloads.
void WindLoadDialog::ComEnde_Click()
{
    if (toBase_.setQ)
        toBase_.setQ(ComputedVelocityPressure);
    shrinkAndUnload(*this);
}

// Site-data dialog ---------------------------------------------------------

SiteDataDialog::SiteDataDialog(SiteValues v, SiteTargets targets)
    : v_(std::move(v))
    , targets_(std::move(targets))
    , search_(v_.search ? *v_.search : ownSearch_)
{
    setWindowTitle(QStringLiteral("  Standortdaten"));
    setTopmost(true);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text"), QStringLiteral("Comb")});
    const int mapLeft = 440;
    // Splits the window at x = 440: input on the left, the 384 wide map and its notes on the
    // right, 840 in all.
    resize(mapLeft + 384 + 16, 600);

    auto label = [this](const QString& t, int x, int y, int w) {
        auto* l = new QLabel(t, this);
        l->setGeometry(x, y, w, 22);
        return l;
    };
    label(QStringLiteral("Suche nach = "), 8, 8, 100);
    auto* search = new QLineEdit(this);
    search->setGeometry(110, 8, 200, 24);
    search->setObjectName(QStringLiteral("Text1_0"));
    // Index 0 is the search text; indices 1 to 8 show the data of the chosen place. The key, focus
    // and search code goes by these numbers.
    Text1.adopt(0, search);
    label(QStringLiteral("Groß-/Kleinschreibung beachten!"), 110, 34, 320);
    auto* byName = new platform::OptionButton(QStringLiteral("Suche nach Ortsname"), this);
    byName->setGeometry(8, 58, 200, 22);
    auto* byCode = new platform::OptionButton(QStringLiteral("Suche nach PLZ"), this);
    byCode->setGeometry(220, 58, 200, 22);
    Option1.push_back(byName);
    Option1.push_back(byCode);
    // The mode decides which field search() compares: 1 the place name, 2 the postcode.
    connect(byName, &platform::OptionButton::Click, this, [this] { search_.PlaceSearchMode = 1; });
    connect(byCode, &platform::OptionButton::Click, this, [this] { search_.PlaceSearchMode = 2; });

    label(QStringLiteral("Ort = "), 8, 88, 100);
    Combo1 = new platform::ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(110, 86, 320, 24);
    connect(Combo1, &platform::ComboBox::Click, this, [this] { Combo1_Click(); });

    // Entry 0 is null because the search text has its own label above; the loop starts at 1.
    static const char* const captions[] = {nullptr, "Postleitzahl = ", "Kreis = ", "Regierungsbezirk = ",
                                           "Bundesland = ", "Telefon-Vorwahl = ", "Höhe über NN =",
                                           "Schneezone = ", "Windlastzone = "};
    for (int i = 1; i <= 8; ++i) {
        const int y = 116 + 28 * (i - 1);
        label(QString::fromUtf8(captions[i]), 8, y, 140);
        auto* e = new QLineEdit(this);
        e->setGeometry(150, y, i == 6 ? 60 : 280, 24);
        // Of the eight data fields only the altitude, number 6, can be edited. Its row lies at 116
        // + 28 * 5 = 256, where the hint after the loop is placed too.
        e->setReadOnly(i != 6);
        e->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1.adopt(i, e);
    }
    label(QStringLiteral("m --> kann manuell geändert werden"), 214, 116 + 28 * 5, 224);
    static const char* const checks[] = {"norddeutsches Tiefland", "Harzinsel", "Schneelast sk = 5,5 kN/m²"};
    for (int i = 0; i < 3; ++i) {
        auto* c = new platform::CheckBox(QString::fromUtf8(checks[i]), this);
        c->setGeometry(8, 344 + 24 * i, 300, 22);
        // The boxes only display flags of the chosen place. Their order matches record fields 10,
        // 11 and 12, from which Combo1_Click fills them.
        c->setEnabled(false);
        Check1.push_back(c);
    }
    label(QStringLiteral("Orte mit ähnlichem Namen:"), 8, 418, 300);
    List1 = new platform::ListBox(this);
    List1->setGeometry(8, 440, 424, 110);
    connect(List1, &platform::ListBox::Click, this, [this] { List1_Click(); });

    Map = new SiteMapView(v_.PlaceList, this);
    Map->move(mapLeft, 8);
    auto* legend = new common::SiteMapLegend(this);
    legend->setGeometry(mapLeft + 12, 400, 328, 22);
    auto* note = new QLabel(common::placeListNote(), this);
    note->setWordWrap(true);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);
    note->setGeometry(mapLeft, 424, 384, 126);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück zur Lasteingabe"));
    Command1->setGeometry(8, 560, mapLeft + 384 - 8, 30);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // All nine fields, the search text included, report key releases through eventFilter() and
    // loss of focus to altitudeLeft(). The destructor undoes these ties with the same index range.
    for (int i = 0; i <= 8; ++i) {
        Text1(i)->installEventFilter(this);
        connect(platform::ControlFocus::of(Text1(i)), &platform::ControlFocus::lostFocus, this, [this] { altitudeLeft(); });
    }
}

void SiteDataDialog::Form_Load()
{
    // Filling the list must not count as choosing a place: a Click here would run Combo1_Click and
    // overwrite SiteIndex before it is read below.
    Combo1->blockSignals(true);
    // The entries are added in the order of PlaceList, so a list index is also a record index.
    // Sorting the box would break record() and search().
    for (const auto& r : v_.PlaceList)
        Combo1->AddItem(r.fields[2].str());
    Combo1->blockSignals(false);
    search_.reset();
    List1->Clear();
    Option1.at(std::size_t(0))->setValue(true);
    // SiteIndex counts from 1, so 0 or a number beyond the list leaves no place selected. The
    // signals are free again by now, so that Combo1_Click can fill the fields.
    if (v_.SiteIndex >= 1 && v_.SiteIndex <= int(v_.PlaceList.size()))
        Combo1->setListIndex(v_.SiteIndex - 1);
}

// Returns the selected place, or null when nothing is selected. The pointer leads into
// v_.PlaceList and must not be kept across a change to that list.
const common::PlaceRecord* SiteDataDialog::record() const
{
    const int i = Combo1->ListIndex();
    if (i < 0 || i >= int(v_.PlaceList.size()))
        return nullptr;
    return &v_.PlaceList[std::size_t(i)];
}

void SiteDataDialog::Combo1_Click()
{
    const common::PlaceRecord* r = record();
    if (!r)
        return;
    v_.SiteIndex = Combo1->ListIndex() + 1;
    // Maps each text field to its record field. Entry 0 is a filler, and record field 2, the name,
    // is left out because the combo box shows it. Text field 6, for example, takes record field 7,
    // the altitude.
    static const int fields[] = {0, 1, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 1; i <= 8; ++i)
        Text1(i)->setText(r->fields[std::size_t(fields[i])].str());
    for (int i = 0; i < 3; ++i)
        Check1.at(std::size_t(i))->setValue(r->fields[std::size_t(10 + i)].num() == 1 ? 1 : 0);
    // A map position the place does not hold is 0: the marker leaves the
    // place shown before.
    const QPoint at = common::placeMarkerPoint(*r);
    Map->setMarker(at.x(), at.y());
}

void SiteDataDialog::clearMatches()
{
    List1->Clear();
    search_.PlaceMatchCount = 0;
    // The array is brought to its full size here so that search() can write to it by index. A 0
    // stands for no place, since stored matches count from 1.
    search_.PlaceMatches.assign(std::size_t(PlaceSearch::kMaxMatches), 0);
}

void SiteDataDialog::Text1_KeyUp(int index)
{
    // The search clears the matches itself.
    if (index == 0)
        search();
    else
        clearMatches();
}

// Looks for places whose name or postcode begins with the text, case-sensitive. A full match wins
// over an earlier prefix match: with "Halle-Neustadt" listed before "Halle", typing "Halle"
// selects the second. If nothing matches, the current selection stays.
void SiteDataDialog::search()
{
    clearMatches();
    // An empty text begins every name: the first place is selected.
    const QString s = Text1(0)->text();
    const int mode = search_.PlaceSearchMode;
    const int field = mode == 2 ? 1 : 2;
    int first = -1, exact = -1;
    for (int i = 0; i < int(v_.PlaceList.size()); ++i) {
        const QString t = v_.PlaceList[std::size_t(i)].fields[std::size_t(field)].str();
        if (!t.startsWith(s, Qt::CaseSensitive))
            continue;
        if (first < 0)
            first = i;
        if (exact < 0 && t == s)
            exact = i;
        // The list of similar names is filled only in name mode and from two characters on, so a
        // single letter does not flood it.
        if (mode == 1 && s.size() >= 2) {
            List1->AddItem(t);
            // List1 takes every match, but only the first kMaxMatches are remembered by place
            // number, counted from 1. List rows and match entries run in parallel, which
            // List1_Click depends on.
            if (search_.PlaceMatchCount < PlaceSearch::kMaxMatches)
                search_.PlaceMatches[std::size_t(search_.PlaceMatchCount++)] = i + 1;
        }
    }
    const int pick = exact >= 0 ? exact : first;
    if (pick >= 0)
        Combo1->setListIndex(pick);
}

void SiteDataDialog::List1_Click()
{
    const int i = List1->ListIndex();
    // A row beyond the remembered matches has no place number and is ignored. The stored number
    // counts from 1 and the combo box from 0, hence the subtraction.
    if (i >= 0 && i < search_.PlaceMatchCount && i < int(search_.PlaceMatches.size()))
        Combo1->setListIndex(search_.PlaceMatches[std::size_t(i)] - 1);
}

// Puts the listed altitude back when the field was left empty. It runs when any of the nine fields
// loses the focus, and an altitude the user has typed is kept.
void SiteDataDialog::altitudeLeft()
{
    const common::PlaceRecord* r = record();
    if (r && Text1(6)->text().isEmpty())
        Text1(6)->setText(r->fields[7].str());
}

void SiteDataDialog::Form_KeyPress(int&)
{
    // A key in any control of the dialog.
    if (v_.markChanged)
        v_.markChanged();
}

bool SiteDataDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        for (int i = 0; i <= 8; ++i)
            if (watched == Text1.find(i))
                Text1_KeyUp(i);
    }
    // The event goes on to the base class, so watching the keys does not swallow them.
    return platform::Form::eventFilter(watched, event);
}

// Takes the shown place into v_, computes both loads from it and passes them on. The values are
// stored before refreshOpeners runs, because the opener's showSite() reads them. The loads go to
// the main window after that, and the dialog unloads last.
bool SiteDataDialog::Command1_Click()
{
    const common::PlaceRecord* r = record();
    // Without a selected place the index and name held so far remain, and the fields are still
    // evaluated.
    if (r) {
        v_.SiteIndex = Combo1->ListIndex() + 1;
        v_.PlaceName = r->fields[2].str();
    }
    // An altitude that is no number, or whose whole number the 16-bit
    // altitude cannot hold, leaves the altitude held; the rest goes on.
    if (const std::optional<double> entered = platform::parseLocaleNumber(Text1(6)->text().trimmed())) {
        // An altitude out of range is dropped here, not cut as in wholeAltitude(): after typing
        // 40000 the old altitude stays.
        const double altitude = platform::roundHalfEven(*entered);
        if (std::isfinite(altitude) && altitude >= -32768 && altitude <= 32767)
            v_.SiteAltitude = std::int16_t(altitude);
    }
    // A result of 0 or less means the text names no snow zone, and the zone held stays.
    const int snowZone = snowZoneFromText(Text1(7)->text().trimmed());
    if (snowZone > 0)
        v_.SnowZone = std::int16_t(snowZone);
    // The lowland box shows the chosen place's flag: unticked is "not lowland".
    v_.NorthLowlandSnow = Check1.at(0)->Value() == 1;
    bool windOk = false;
    // For text that is no number toInt() gives 0; windOk makes sure that whatever comes of it is
    // not stored.
    const int windZone = inlandWindZone(Text1(8)->text().trimmed().toInt(&windOk));
    if (windOk && windZone > 0)
        v_.WindZone = std::int16_t(windZone);
    if (targets_.setLowland)
        targets_.setLowland(v_.NorthLowlandSnow);

    // Has to follow the updates of zone and altitude above, since both enter the reference
    // pressure, which in turn enters q.
    const ReferencePressure ref = referenceVelocityPressure(v_.WindZone, v_.SiteAltitude, v_.ReferenceVelocityPressure);
    v_.ReferenceVelocityPressure = ref.qref;
    v_.AltitudeWindIncrease = ref.raised ? -1 : 0;
    const double q = velocityPressure(v_.WindZone, v_.TerrainCategory, ref.qref, v_.BuildingHeight, v_.SiteAltitude);

    // For a marked place the formula value is only a lower candidate: 4.2 is raised to 5.5, while
    // 6.1 stays 6.1.
    float sk = snowLoadSk(v_.SnowZone, v_.SiteAltitude);
    // The zone formula undershoots where the list marks 5,5 kN/m²; the raised
    // value is what the fields show.
    if (r && r->fields[12].num() == 1)
        sk = std::max(sk, 5.5f);
    // No rule gives sk in the island region: the formula value is not the site's.
    if (r && r->fields[11].num() == 1)
        platform::MsgBox(QStringLiteral("Harzinsel: sk ist gesondert festzulegen!"), platform::vbInformation,
                         QStringLiteral(" Hinweis zu Schneelast"));
    // Must be set before refreshOpeners, as SnowLoadDialog::showSite() displays this value without
    // computing it again.
    v_.ComputedSnowLoadSk = sk;

    if (targets_.refreshOpeners)
        targets_.refreshOpeners();
    // A pressure that is not finite is held back, so the main window keeps the one it has.
    if (targets_.setQ && std::isfinite(q))
        targets_.setQ(q);
    if (targets_.setSk)
        targets_.setSk(sk);
    // openChild() sets the dialog to delete itself on unload, so nothing of it may be used after
    // this call.
    unload();
    return true;
}

// The text box is deleted by the base class destructor, when v_ is already gone, and its lostFocus
// would otherwise still lead to ComputeSnowLoadSk().
SnowLoadDialog::~SnowLoadDialog()
{
    // A field losing the focus while the window goes must not call back.
    TextAltitude->disconnect(this);
}

SiteDataDialog::~SiteDataDialog()
{
    // A field losing the focus while the window goes must not call back.
    for (int i = 0; i <= 8; ++i)
    {
        Text1(i)->disconnect(this);
        Text1(i)->removeEventFilter(this);
        // The focus signal comes from the ControlFocus object, not from the field itself, so
        // disconnecting the field alone would leave the call to altitudeLeft() in place.
        platform::ControlFocus::of(Text1(i))->disconnect(this);
    }
}

} // namespace roof
