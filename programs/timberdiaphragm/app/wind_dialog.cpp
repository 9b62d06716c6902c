#include "programs/timberdiaphragm/app/wind_dialog.h"

#include "programs/timberdiaphragm/analysis/wind_loads.h"
#include "programs/timberdiaphragm/app/load_dialog.h"
#include "programs/timberdiaphragm/model/input_limits.h"
#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/dialog_keys.h"

#include "common/ui/guarded.h"
#include "platform/core/colors.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QPushButton>

namespace timberdiaphragm {

using common::Cell;

Form11::Form11(Model& model, Form9& loads, std::function<void(Form11&)> openSite)
    : model_(model), loads_(loads), openSite_(std::move(openSite))
{
    timber::setUpInputDialog(*this, QStringLiteral("  Automatische Windlastermittlung"), 9000, 5400);
    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 120, 60, 8760, 3780);
    const struct {
        int index;
        const char* label;
        const char* unit;
        BoxRange range;
    } boxes[7] = {
        {5, "Bezugshöhe z über Gelände =", "m", kWindHeightBox},
        {6, "Gebäudehöhe h =", "m", kWindHeightBox},
        {4, "Winddruck q =", "kN/m²", kVelocityPressureBox},
        {0, "Einflusshöhe für Wind in x-Richtung =", "m", kInfluenceHeightBox},
        {1, "Einflusshöhe für Wind in y-Richtung =", "m", kInfluenceHeightBox},
        {2, "zusätzliche Last wx in x-Richtung =", "kN (z.B. Dach)", kAdditionalWindLoadBox},
        {3, "zusätzliche Last wy in y-Richtung =", "kN (z.B. Dach)", kAdditionalWindLoadBox},
    };
    for (int k = 0; k < 7; ++k) {
        auto* b = new platform::ValueBox2(frame);
        b->setLabeltext(QString::fromUtf8(boxes[k].label));
        b->setDimension(QString::fromUtf8(boxes[k].unit));
        b->setMinvalue(boxes[k].range.min);
        b->setMaxvalue(boxes[k].range.max);
        b->setLabeltextwidth(3600);
        b->setTextboxwidth(1000);
        b->setDimlabelwidth(1500);
        platform::setTwipsGeometry(b, 120, 240 + 480 * k, 6300, 330);
        Textbox1[std::size_t(boxes[k].index)] = b;
        connect(b, &platform::ValueBoxBase::lostFocus, this,
                [this] { common::guarded([&] { Field_LostFocus(); }, QStringLiteral("Fehler")); });
    }
    // q follows from the site and height, never from typing.
    Textbox1[4]->setBackcolor(platform::RGB(255, 255, 192));
    ComInfo3 = new QPushButton(QStringLiteral("i"), frame);
    ComInfo3->setToolTip(QStringLiteral("Info zur Bemessung"));
    platform::setTwipsGeometry(ComInfo3, 6600, 2640, 360, 360);
    Command3 = new QPushButton(QStringLiteral("Standortdaten definieren"), frame);
    platform::setTwipsGeometry(Command3, 6600, 1200, 2040, 420);
    Command1 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command1->setToolTip(QStringLiteral("Abbruch ohne Übernehmen"));
    ComEnde = new QPushButton(QStringLiteral("Übernehmen und zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Übernehmen und zurück zum Hauptfenster"));
    platform::setTwipsGeometry(Command1, 120, 3960, 4320, 700);
    platform::setTwipsGeometry(ComEnde, 4560, 3960, 4320, 700);
    const QString title = QStringLiteral("Fehler");
    connect(ComInfo3, &QPushButton::clicked, this, [this, title] { common::guarded([&] { ComInfo3_Click(); }, title); });
    connect(Command3, &QPushButton::clicked, this, [this, title] { common::guarded([&] { Command3_Click(); }, title); });
    connect(Command1, &QPushButton::clicked, this, [this, title] { common::guarded([&] { Command1_Click(); }, title); });
    connect(ComEnde, &QPushButton::clicked, this, [this, title] { common::guarded([&] { ComEnde_Click(); }, title); });
}

void Form11::Form_Load()
{
    centerOnScreen();
    held_ = {model_.WindInfluenceHeightX, model_.WindInfluenceHeightY, model_.AdditionalWindLoadX,
             model_.WindVelocityPressure};
    // The singles as the decimals they were entered as, for the boxes.
    stored_ = {platform::singleDecimal(model_.AdditionalWindLoadY), platform::singleDecimal(model_.ReferenceHeight),
               platform::singleDecimal(model_.BuildingHeight)};
    for (std::size_t i = 0; i < 3; ++i)
        Textbox1[i]->setValue(held_[i].num());
    Textbox1[3]->setValue(stored_[0]);
    Textbox1[4]->setValue(held_[3].num());
    Textbox1[5]->setValue(stored_[1]);
    Textbox1[6]->setValue(stored_[2]);
}

QString unknownWindZoneMessage(const Model& m)
{
    // A text that is no number meets the zone lookup's first code, zone 1;
    // a zone with a fraction (from a file) names no zone of the table.
    if (!windZoneNamesNone(m))
        return {};
    return QStringLiteral("Für die Windlastzone %1 ist kein Geschwindigkeitsdruck bekannt (Windlastzonen 1 bis 8). "
                          "Der Winddruck q und die Windlasten bleiben unverändert; bitte über \"Standortdaten "
                          "definieren\" einen Standort mit Windlastzone wählen.")
        .arg(m.WindZone.str());
}

void Form11::CalcVelocityPressure()
{
    timberdiaphragm::CalcVelocityPressure(model_);
    Textbox1[4]->setValue(model_.WindVelocityPressure.num());
}

double Form11::formedUnknownZoneQ() const
{
    // Asked only where the zone names none.
    return siteVelocityPressure(model_, float(Textbox1[5]->value())).q;
}

void Form11::Field_LostFocus()
{
    model_.ReferenceHeight = float(Textbox1[5]->value());
    model_.BuildingHeight = float(Textbox1[6]->value());
    CalcVelocityPressure();
}

void Form11::ComInfo3_Click()
{
    platform::MsgBox(QStringLiteral("Zusatzlast wird der Winddruckseite zugeordnet!"),
                     platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Hinweis"));
}

void Form11::Command3_Click()
{
    Textbox1[5]->commitEntry();
    model_.ReferenceHeight = float(Textbox1[5]->value());
    if (openSite_)
        openSite_(*this);
}

void Form11::ComEnde_Click()
{
    // A zone that names none has no q of its own: by the table (z up to
    // 25 m) it is 0, above that the profile of the qref held. Loads from a q
    // of 0 or below would be the additional loads alone or turned round, so
    // that commit is refused and the dialog stays open.
    if (const QString why = unknownWindZoneMessage(model_); !why.isEmpty() && !(formedUnknownZoneQ() > 0)) {
        platform::MsgBox(why, platform::vbOKOnly | platform::vbCritical, QStringLiteral("Fehler"));
        return;
    }
    for (auto* b : Textbox1)
        b->commitEntry();
    model_.WindInfluenceHeightX = Cell(Textbox1[0]->value());
    model_.WindInfluenceHeightY = Cell(Textbox1[1]->value());
    model_.AdditionalWindLoadX = Cell(Textbox1[2]->value());
    model_.AdditionalWindLoadY = float(Textbox1[3]->value());
    model_.ReferenceHeight = float(Textbox1[5]->value());
    model_.BuildingHeight = float(Textbox1[6]->value());
    CalcVelocityPressure();
    const double q = model_.WindVelocityPressure.num();
    model_.Wind = GenerateWindLoads(model_.BuildingHeight, model_.bx(), model_.DiaphragmHeight);
    // The stored values, not the boxes: wy is kept as a single, and the
    // calculation adds that single to the same line load.
    const WindLineLoads w = commitAutomaticWindLoads(model_, q);
    loads_.Textbox1[0]->setValue(w.pressureX);
    loads_.Textbox1[1]->setValue(w.suctionX);
    loads_.Textbox1[2]->setValue(w.pressureY);
    loads_.Textbox1[3]->setValue(w.suctionY);
    unload();
}

void Form11::Command1_Click()
{
    model_.WindInfluenceHeightX = held_[0];
    model_.WindInfluenceHeightY = held_[1];
    model_.AdditionalWindLoadX = held_[2];
    model_.AdditionalWindLoadY = float(stored_[0]);
    model_.WindVelocityPressure = held_[3];
    model_.ReferenceHeight = float(stored_[1]);
    model_.BuildingHeight = float(stored_[2]);
    unload();
}

void Form11::Form_KeyPress(int& keyAscii)
{
    timber::inputDialogKeyPress(*this, keyAscii, Textbox1, model_.DataSaved);
}

void Form11::Form_Unload(bool&)
{
    platform::doEvents();
}

} // namespace timberdiaphragm
