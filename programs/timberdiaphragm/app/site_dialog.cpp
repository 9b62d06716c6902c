#include "programs/timberdiaphragm/app/site_dialog.h"

#include "programs/timberdiaphragm/analysis/wind_loads.h"
#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/dialog_keys.h"
#include "programs/timberdiaphragm/app/wind_dialog.h"

#include "common/ui/guarded.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <optional>

namespace timberdiaphragm {

namespace {

QString field(const common::PlaceRecord& r, int f)
{
    return r.fields.at(std::size_t(f)).str();
}

// The rows a list of similar places can hand on; entries beyond them are
// listed but choose nothing.
constexpr std::size_t MaxFoundSiteRows = 500;

// Reports every key released in a watched field.
class KeyUpWatch : public QObject {
public:
    KeyUpWatch(QObject* parent, std::function<void(QObject*)> released)
        : QObject(parent), released_(std::move(released))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease)
            released_(watched);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QObject*)> released_;
};

} // namespace

std::vector<int> siteSearchHits(const std::vector<common::PlaceRecord>& sites, const QString& text, bool byName)
{
    std::vector<int> hits;
    for (std::size_t i = 0; i < sites.size(); ++i)
        if (field(sites[i], byName ? 2 : 1).startsWith(text))
            hits.push_back(int(i) + 1);
    return hits;
}

int siteSearchChoice(const std::vector<common::PlaceRecord>& sites, const QString& text, bool byName)
{
    int first = 0;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const QString v = field(sites[i], byName ? 2 : 1);
        if (v == text)
            return int(i) + 1;
        if (!first && v.startsWith(text))
            first = int(i) + 1;
    }
    return first;
}

Form24::Form24(const std::vector<common::PlaceRecord>& sites, Model& model, Form11& wind)
    : sites_(sites), model_(model), wind_(wind)
{
    timber::setUpInputDialog(*this, QStringLiteral("   Standortdaten"), 12600, 7200);
    const char* labels[9] = {"Suche nach = ", "Postleitzahl = ", "Kreis = ", "Regierungsbezirk = ", "Bundesland = ",
                             "Telefon-Vorwahl = ", "Höhe über NN =", "Schneezone = ", "Windlastzone = "};
    Option1[0] = new platform::OptionButton(QStringLiteral("Suche nach Ortsname"), this);
    Option1[1] = new platform::OptionButton(QStringLiteral("Suche nach PLZ"), this);
    platform::setTwipsGeometry(Option1[0], 120, 120, 2600, 300);
    platform::setTwipsGeometry(Option1[1], 2800, 120, 2600, 300);
    auto row = [&](int i, int y) {
        auto* l = new QLabel(QString::fromUtf8(labels[i]), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        platform::setTwipsGeometry(l, 120, y, 2000, 300);
        Text1[std::size_t(i)] = new QLineEdit(this);
        platform::setTwipsGeometry(Text1[std::size_t(i)], 2200, y, 3000, 300);
        if (i != 0 && i != 6)
            Text1[std::size_t(i)]->setReadOnly(true);
    };
    row(0, 480);
    auto* hint = new QLabel(QStringLiteral("Groß-/Kleinschreibung beachten!"), this);
    hint->setStyleSheet(QStringLiteral("color: red;"));
    platform::setTwipsGeometry(hint, 2200, 800, 3000, 260);
    auto* ort = new QLabel(QStringLiteral("Ort = "), this);
    ort->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::setTwipsGeometry(ort, 120, 1140, 2000, 300);
    Combo1 = new platform::ComboBox(this);
    platform::setTwipsGeometry(Combo1, 2200, 1120, 3000, 330);
    for (int i = 1; i <= 8; ++i)
        row(i, 1140 + 360 * i);
    // Beside the altitude, below the list of similar places, in three lines
    // between the fields and the map.
    auto* unit = new QLabel(QStringLiteral("m --> kann manuell geändert werden"), this);
    unit->setWordWrap(true);
    unit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::setTwipsGeometry(unit, 5280, 1140 + 360 * 6 + 40, 1520, 900);
    for (int i : {0, 6})
        Text1[std::size_t(i)]->setStyleSheet(QStringLiteral("background: rgb(255,255,192);"));
    auto* flags = new QGroupBox(this);
    flags->setEnabled(false);
    platform::setTwipsGeometry(flags, 120, 4500, 5100, 1100);
    const char* checks[3] = {"norddeutsches Tiefland", "Schneelastinsel", "Schneelast sk = 5,5 kN/m²"};
    for (int i = 0; i < 3; ++i) {
        Check1[std::size_t(i)] = new platform::CheckBox(QString::fromUtf8(checks[i]), flags);
        platform::setTwipsGeometry(Check1[std::size_t(i)], 120, 60 + 330 * i, 4800, 300);
    }
    // The caption wraps over the list, which ends above the altitude's note.
    auto* similar = new QLabel(QStringLiteral("Orte mit ähnlichem Namen:"), this);
    similar->setWordWrap(true);
    similar->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    platform::setTwipsGeometry(similar, 5400, 60, 1400, 660);
    List1 = new platform::ListBox(this);
    platform::setTwipsGeometry(List1, 5400, 780, 1300, 2400);
    Picture2 = new common::SiteMapView(sites_, this);
    platform::setTwipsGeometry(Picture2, 6840, 120, 5760, 5850);
    // The pin's legend under the map, as in the roof programs' site dialog.
    Legend = new common::SiteMapLegend(this);
    platform::setTwipsGeometry(Legend, 6840 + 180, 6060, 4920, 330);
    // The delivered place list holds public place data with approximate
    // heights and no zones.
    auto* note = new QLabel(common::placeListNote(), this);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);
    note->setWordWrap(true);
    platform::setTwipsGeometry(note, 120, 5620, 6600, 880);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück zur Lasteingabe"));
    platform::setTwipsGeometry(Command1, 120, 6540, 12360, 560);

    const QString title = QStringLiteral("Fehler");
    auto* keyUp = new KeyUpWatch(this, [this, title](QObject* field) {
        for (std::size_t i = 0; i < Text1.size(); ++i)
            if (Text1[i] == field)
                common::guarded([&] { Text1_KeyUp(int(i)); }, title);
    });
    for (QLineEdit* t : Text1)
        t->installEventFilter(keyUp);
    connect(Combo1, &platform::ComboBox::Click, this, [this, title] { common::guarded([&] { Combo1_Click(); }, title); });
    connect(List1, &platform::ListBox::Click, this, [this, title] { common::guarded([&] { List1_Click(); }, title); });
    for (QLineEdit* t : Text1)
        connect(platform::ControlFocus::of(t), &platform::ControlFocus::lostFocus, this,
                [this, title] { common::guarded([&] { AltitudeLostFocus(); }, title); });
    connect(Command1, &QPushButton::clicked, this, [this, title] { common::guarded([&] { Command1_Click(); }, title); });
}

void Form24::Form_Load()
{
    centerOnScreen();
    for (const common::PlaceRecord& r : sites_)
        Combo1->AddItem(field(r, 2));
    // The position's own site first, at the altitude the position holds.
    const int named = model_.SiteName.isEmpty() ? 0 : siteSearchChoice(sites_, model_.SiteName, true);
    const bool exact = named > 0 && field(sites_[std::size_t(named - 1)], 2) == model_.SiteName;
    if (exact)
        SiteIndex = named;
    if (SiteIndex >= 1 && SiteIndex <= int(sites_.size()))
        Combo1->setListIndex(SiteIndex - 1);
    if (exact)
        Text1[6]->setText(QString::number(model_.SiteAltitude));
    FoundSiteRows.clear();
    List1->Clear();
    Option1[0]->setValue(true);
}

void Form24::Form_Resize()
{
    // Stays above the map and the other windows, as the suite's dialogs do.
    setTopmost(true);
}

void Form24::Text1_KeyUp(int index)
{
    List1->Clear();
    FoundSiteRows.clear();
    if (index == 0)
        Search();
}

void Form24::Search()
{
    const QString t = Text1[0]->text();
    const bool byName = Option1[0]->Value();
    const int row = siteSearchChoice(sites_, t, byName);
    if (row > 0)
        Combo1->setListIndex(row - 1);
    if (!byName || t.size() < 2)
        return;
    const std::vector<int> hits = siteSearchHits(sites_, t, true);
    for (int r : hits) {
        List1->AddItem(field(sites_[std::size_t(r - 1)], 2));
        if (FoundSiteRows.size() < MaxFoundSiteRows)
            FoundSiteRows.push_back(r);
    }
}

void Form24::Combo1_Click()
{
    SiteIndex = Combo1->ListIndex() + 1;
    if (SiteIndex < 1 || SiteIndex > int(sites_.size()))
        return;
    const common::PlaceRecord& r = sites_[std::size_t(SiteIndex - 1)];
    Text1[1]->setText(field(r, 1));
    for (int i = 2; i <= 8; ++i)
        Text1[std::size_t(i)]->setText(field(r, i + 1));
    for (int i = 0; i < 3; ++i)
        Check1[std::size_t(i)]->setValue(r.fields[std::size_t(10 + i)].num() == 1 ? 1 : 0);
    const QPoint at = common::placeMarkerPoint(r);
    Picture2->setMarker(at.x(), at.y());
}

void Form24::List1_Click()
{
    const int i = List1->ListIndex();
    if (i >= 0 && i < int(FoundSiteRows.size()))
        Combo1->setListIndex(FoundSiteRows[std::size_t(i)] - 1);
}

void Form24::AltitudeLostFocus()
{
    if (Text1[6]->text().isEmpty() && SiteIndex >= 1 && SiteIndex <= int(sites_.size()))
        Text1[6]->setText(field(sites_[std::size_t(SiteIndex - 1)], 7));
}

void Form24::Command1_Click()
{
    SiteIndex = Combo1->ListIndex() + 1;
    if (SiteIndex >= 1 && SiteIndex <= int(sites_.size()))
        model_.SiteName = field(sites_[std::size_t(SiteIndex - 1)], 2);
    // The fields as whole numbers, halves to the even neighbour; a field that
    // holds no number leaves its value as it was.
    const auto whole = [](const QLineEdit* t) -> std::optional<short> {
        const std::optional<double> v = platform::parseLocaleNumber(t->text().trimmed());
        return v ? platform::toInt16(platform::roundHalfEven(*v)) : std::nullopt;
    };
    if (const std::optional<short> altitude = whole(Text1[6]))
        model_.SiteAltitude = *altitude;
    // A place without a zone keeps the zone the position has.
    if (const std::optional<short> zone = whole(Text1[8]))
        model_.WindZone = common::Cell::int16(*zone);
    const VelocityPressure v = siteVelocityPressure(model_, model_.ReferenceHeight);
    model_.ZoneVelocityPressure = v.zoneQref;
    model_.WindVelocityPressure = common::Cell(double(float(v.unrounded)));
    wind_.Textbox1[4]->setValue(float(v.unrounded));
    unload();
}

void Form24::Form_KeyPress(int& keyAscii)
{
    QList<QWidget*> fields{Combo1};
    for (auto* t : Text1)
        fields << t;
    enterMovesOn(*this, keyAscii, fields);
    model_.DataSaved = 0;
}

} // namespace timberdiaphragm
