#include "programs/timberdiaphragm/app/load_dialog.h"

#include "programs/timberdiaphragm/app/load_wall_rules.h"
#include "programs/timberdiaphragm/app/table_rows.h"
#include "programs/timberdiaphragm/model/input_limits.h"
#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/dialog_keys.h"
#include "platform/ui/keys.h"

#include "common/ui/guarded.h"
#include "controls/sheetbox/sheetbox4.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace timberdiaphragm {

using common::Cell;

namespace {

const QString kTitle = QStringLiteral("Fehler");

} // namespace

Form9::Form9(Model& model, Hooks hooks) : model_(model), hooks_(std::move(hooks))
{
    timber::setUpInputDialog(*this, QStringLiteral("  Eingabe der Belastung"), 12030, 10935);
    const QFont bold = timber::inputDialogFont();
    auto* frame2 = new QGroupBox(QStringLiteral("\"+\" Taste = neue Zeile"), this);
    frame2->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    platform::setTwipsGeometry(frame2, 120, 0, 11775, 7215);
    auto* frame1 = new QWidget(frame2);
    platform::setTwipsGeometry(frame1, 120, 240, 11535, 2535);
    auto* label = new QLabel(QStringLiteral("zusätzliche Einzellasten:"), frame1);
    platform::setTwipsGeometry(label, 20, 120, 3015, 255);
    Tabelle1 = new sheetbox::SheetBox4(frame1);
    platform::setTwipsGeometry(Tabelle1, 15, 360, 10635, 2055);
    const char* tips[3] = {"neuen Lastfall hinzufügen", "Lastfall entfernen", "alle Lastfälle löschen"};
    const char* marks[3] = {"+", "−", "×"};
    for (int i = 0; i < 3; ++i) {
        Com1[std::size_t(i)] = new QPushButton(QString::fromUtf8(marks[i]), frame1);
        Com1[std::size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
        platform::setTwipsGeometry(Com1[std::size_t(i)], 10800, 360 + 720 * i, 615, 615);
        connect(Com1[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { common::guarded([&] { Com1_Click(i); }, kTitle); });
    }
    const struct {
        const char* label;
        const char* unit;
        BoxRange range;
        int top, width, unitWidth;
    } boxes[8] = {
        {"Winddruck wx,d,k in x-Richtung =", "kN/m", kWindLineLoadBox, 2880, 5400, 900},
        {"Windsog wx,s,k in x-Richtung =", "kN/m (positiv eingeben)", kWindLineLoadBox, 3240, 8805, 4000},
        {"Winddruck wy,d,k in y-Richtung =", "kN/m", kWindLineLoadBox, 3720, 5400, 900},
        {"Windsog wy,s,k in y-Richtung =", "kN/m (positiv eingeben)", kWindLineLoadBox, 4080, 8805, 4000},
        {"|max.My,d| in Randgurten =", "kNm (für Nachweis Zug/Druck aus Scheibe und Biegung aus vertik. Lasten)",
         kMomentBox, 5400, 11505, 6700},
        {"|max.My,d| in Verteiler (Randrippen) =", "kNm (für Nachweis Druck aus Scheibe und Biegung aus vertik. Lasten)",
         kMomentBox, 5760, 11505, 6700},
        {"g =", "kN/m² (für Nachweis Biegung der oberen Beplankung)", kAreaLoadBox, 6375, 9795, 5000},
        {"q =", "kN/m² (für Nachweis Biegung der oberen Beplankung)", kAreaLoadBox, 6735, 9795, 5000},
    };
    for (int i = 0; i < 8; ++i) {
        auto* b = new platform::ValueBox2(frame2);
        b->setLabeltext(QString::fromUtf8(boxes[i].label));
        b->setDimension(QString::fromUtf8(boxes[i].unit));
        b->setMinvalue(boxes[i].range.min);
        b->setMaxvalue(boxes[i].range.max);
        b->setLabeltextwidth(3500);
        b->setTextboxwidth(1000);
        b->setDimlabelwidth(boxes[i].unitWidth);
        platform::setTwipsGeometry(b, 120, boxes[i].top, boxes[i].width, 285);
        Textbox1[std::size_t(i)] = b;
    }
    for (int y : {5270, 6240}) {
        auto* line = new QFrame(frame2);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        platform::setTwipsGeometry(line, 120, y, 11520, 30);
    }
    Option1[0] = new platform::OptionButton(QStringLiteral("automatische Lastermittlung der Windlasten"), frame2);
    Option1[1] = new platform::OptionButton(QStringLiteral("manuelle Definition der Windlasten"), frame2);
    platform::setTwipsGeometry(Option1[0], 3840, 4680, 4575, 195);
    platform::setTwipsGeometry(Option1[1], 3840, 4920, 3975, 195);
    Option1[0]->setChecked(true);
    for (auto* o : Option1)
        connect(o, &platform::OptionButton::Click, this, [this] { common::guarded([&] { Option1_Click(); }, kTitle); });
    Command3 = new QPushButton(QStringLiteral("Windlast/Standortdaten/Gebäudedaten ..."), frame2);
    Command3->setToolTip(QStringLiteral("Definition der Windlasten"));
    platform::setTwipsGeometry(Command3, 7920, 4600, 3735, 300);
    Command2 = new QPushButton(QStringLiteral("Grafische Darstellung für vorhandene Lastfälle"), this);
    Command2->setToolTip(QStringLiteral("Grafische Darstellung für ausgewählten Lastfall"));
    Command1 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command1->setToolTip(QStringLiteral("Abbruch ohne Übernehmen"));
    ComEnde = new QPushButton(QStringLiteral("Übernehmen und zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Übernehmen und zurück zum Hauptfenster"));
    QFont plain = bold;
    plain.setBold(false);
    Command1->setFont(plain);
    ComEnde->setFont(plain);
    platform::setTwipsGeometry(Command2, 120, 7320, 11775, 1095);
    platform::setTwipsGeometry(Command1, 120, 8520, 11775, 1095);
    platform::setTwipsGeometry(ComEnde, 120, 9720, 11775, 1095);
    onTableGotFocus(this, Tabelle1, [this] { SelectedRow = 1; });
    Tabelle1->ClickRow = [this] { common::guarded([&] { Tabelle1_ClickRow(); }, kTitle); };
    connect(Command3, &QPushButton::clicked, this, [this] { common::guarded([&] { Command3_Click(); }, kTitle); });
    connect(Command2, &QPushButton::clicked, this, [this] { common::guarded([&] { Command2_Click(); }, kTitle); });
    connect(Command1, &QPushButton::clicked, this, [this] { common::guarded([&] { Command1_Click(); }, kTitle); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([&] { ComEnde_Click(); }, kTitle); });
    // Under the frame's colour style sheet a control would take Qt's
    // fallback face; the labels, boxes, options and buttons keep the bold
    // Arial of the dialog. The table keeps its own.
    for (QWidget* w : frame2->findChildren<QWidget*>())
        if (w != Tabelle1 && !Tabelle1->isAncestorOf(w))
            w->setFont(bold);
    // Of the two wind options only the first is bold.
    Option1[1]->setFont(plain);
}

std::array<double, 8> Form9::loadValues() const
{
    const Model& m = model_;
    // The singles as the decimals they were entered as, for the boxes.
    return {m.WindPressureX.num(), m.WindSuctionX.num(), m.WindPressureY.num(), platform::singleDecimal(m.WindSuctionY),
            m.ChordMomentMyd.num(), platform::singleDecimal(m.EdgeRibMomentMyd), m.AreaLoadG.num(),
            platform::singleDecimal(m.AreaLoadQ)};
}

void Form9::storeLoadValues(const std::array<double, 8>& v)
{
    Model& m = model_;
    m.WindPressureX = Cell(v[0]);
    m.WindSuctionX = Cell(v[1]);
    m.WindPressureY = Cell(v[2]);
    m.WindSuctionY = float(v[3]);
    m.ChordMomentMyd = Cell(v[4]);
    m.EdgeRibMomentMyd = float(v[5]);
    m.AreaLoadG = Cell(v[6]);
    m.AreaLoadQ = float(v[7]);
}

void Form9::storeRows(const std::vector<std::array<float, 4>>& rows)
{
    model_.LoadCount = std::int16_t(rows.size());
    if (rows.empty())
        return;
    model_.LoadTable.redim(common::Bounds{1, MaxLoads}, common::Bounds{1, LoadValues});
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 1; c <= LoadValues; ++c)
            model_.LoadTable(int(i) + 1, c) = rows[i][std::size_t(c - 1)];
}

void Form9::Form_Load()
{
    centerOnScreen();
    Com1[1]->setEnabled(false);
    Tabelle1->setAutoRow(false);
    Tabelle1->setmaxRow(MaxLoads);
    Tabelle1->setCols(4);
    const char* captions[4] = {"Richtung", "Zuordnung", "F,k [kN]", "Abstand zum Nullpunkt [m]"};
    const float widths[4] = {2280, 2285, 2275, 3055};
    for (int c = 1; c <= 4; ++c) {
        Tabelle1->setColCaption(Cell(c), QString::fromUtf8(captions[c - 1]));
        Tabelle1->setElement(Cell(c), c <= 2 ? 2 : 1);
        Tabelle1->setColWidth(Cell(c), widths[c - 1]);
        if (c >= 3) {
            Tabelle1->setCellPrec(Cell(c), QStringLiteral("0.000"));
            Tabelle1->setCellLocked(Cell(c), false);
            Tabelle1->setCellmaxLength(Cell(c), 11);
            Tabelle1->setCellValidation(Cell(c), true);
            const BoxRange range = c == 3 ? kPointLoadForceBox : kPointLoadDistanceBox;
            Tabelle1->setCellminValue(Cell(c), Cell(range.min));
            Tabelle1->setCellmaxValue(Cell(c), Cell(range.max));
        }
    }
    Tabelle1->setListItem(Cell(1), Cell(0), Cell(QStringLiteral("1 = x-Richtung")));
    Tabelle1->setListItem(Cell(1), Cell(1), Cell(QStringLiteral("2 = y-Richtung")));
    Tabelle1->setListItem(Cell(2), Cell(0), Cell(QStringLiteral("1 = Winddruck")));
    Tabelle1->setListItem(Cell(2), Cell(1), Cell(QStringLiteral("2 = Windsog")));
    Tabelle1->setRows(0);
    SelectedRow = 0;
    backup_ = Backup{};
    backup_.count = model_.LoadCount;
    for (int i = 1; i <= model_.LoadCount && model_.LoadTable.inRange(i, LoadValues); ++i)
        backup_.rows.push_back({model_.LoadTable(i, 1), model_.LoadTable(i, 2), model_.LoadTable(i, 3),
                                model_.LoadTable(i, 4)});
    if (!backup_.rows.empty()) {
        Tabelle1->setRows(int(backup_.rows.size()));
        for (std::size_t i = 0; i < backup_.rows.size(); ++i)
            for (int c = 1; c <= 4; ++c)
                Tabelle1->setValue(Cell(int(i) + 1), Cell(c), Cell(double(backup_.rows[i][std::size_t(c - 1)])));
    }
    backup_.automatic = model_.AutomaticWindLoads;
    backup_.values = loadValues();
    for (int i = 0; i < 8; ++i)
        Textbox1[std::size_t(i)]->setValue(backup_.values[std::size_t(i)]);
    Option1[model_.AutomaticWindLoads ? 0 : 1]->setValue(true);
    Option1_Click();
    Com1[0]->setEnabled(Tabelle1->Rowcount() < MaxLoads);
}

void Form9::Option1_Click()
{
    const bool automatic = Option1[0]->Value();
    for (int i = 0; i < 4; ++i)
        Textbox1[std::size_t(i)]->setInputenabled(!automatic);
    Command3->setEnabled(automatic);
}

void Form9::Com1_Click(int index)
{
    const int rows = Tabelle1->Rowcount();
    if (index == 0) {
        if (rows >= MaxLoads)
            return;
        Tabelle1->AddRow();
        const int r = Tabelle1->Rowcount();
        Tabelle1->setValue(Cell(r), Cell(1), Cell(1.0));
        Tabelle1->setValue(Cell(r), Cell(2), Cell(1.0));
        Tabelle1->setValue(Cell(r), Cell(3), Cell(10.0));
        Tabelle1->setValue(Cell(r), Cell(4), Cell(0.0));
    } else if (index == 1) {
        if (rows == 0 || SelectedRow == 0 || SelectedRow > rows) {
            Com1[1]->setEnabled(false);
            return;
        }
        removeTableRow(*Tabelle1, SelectedRow, 4);
        Com1[1]->setEnabled(false);
        SelectedRow = 0;
    } else if (index == 2) {
        if (platform::MsgBox(QStringLiteral("Sollen alle Zeilen gelöscht werden ?"),
                             platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes)
            return;
        Tabelle1->Refresh();
        Com1[1]->setEnabled(false);
    }
    Com1[0]->setEnabled(Tabelle1->Rowcount() < MaxLoads);
}

void Form9::Tabelle1_ClickRow()
{
    SelectedRow = std::int16_t(Tabelle1->SelRow());
    Com1[1]->setEnabled(true);
}

bool Form9::TransferAndCheck()
{
    std::vector<std::array<float, 4>> rows;
    std::vector<PointLoadRow> loads;
    const int n = std::min(Tabelle1->Rowcount(), int(MaxLoads));
    for (int r = 1; r <= n; ++r) {
        std::array<float, 4> row{};
        for (int c = 1; c <= 4; ++c)
            row[std::size_t(c - 1)] = float(Tabelle1->Value(Cell(r), Cell(c)).num());
        rows.push_back(row);
        loads.push_back({int(row[0]), int(row[1]), row[2], row[3]});
    }
    storeRows(rows);
    model_.AutomaticWindLoads = Option1[0]->Value();
    std::array<double, 8> v{};
    for (int i = 0; i < 8; ++i) {
        Textbox1[std::size_t(i)]->commitEntry();
        v[std::size_t(i)] = Textbox1[std::size_t(i)]->value();
    }
    storeLoadValues(v);
    const InputCheck check = checkPointLoads(loads, model_.bx(), model_.DiaphragmHeight);
    if (check.passed())
        return true;
    platform::MsgBox(check.message, platform::vbOKOnly | platform::vbCritical, check.title);
    return false;
}

void Form9::Command3_Click()
{
    if (hooks_.openAutomaticWind)
        hooks_.openAutomaticWind(*this);
}

void Form9::Command2_Click()
{
    if (TransferAndCheck() && hooks_.openLoadGraphic)
        hooks_.openLoadGraphic(*this);
}

void Form9::ComEnde_Click()
{
    if (TransferAndCheck())
        unload();
}

void Form9::Command1_Click()
{
    storeRows(backup_.rows);
    model_.LoadCount = backup_.count;
    model_.AutomaticWindLoads = backup_.automatic;
    storeLoadValues(backup_.values);
    unload();
}

void Form9::Form_KeyDown(int& keyCode, int)
{
    // "+" of the main keyboard appends an empty row while the table has the
    // focus; the key goes on to the table and to Form_KeyPress all the same.
    QWidget* focus = QApplication::focusWidget();
    if (keyCode == platform::vbKeyOemPlus && focus && Tabelle1->isAncestorOf(focus) &&
        Tabelle1->Rowcount() < MaxLoads) {
        Tabelle1->AddRow();
        Com1[0]->setEnabled(Tabelle1->Rowcount() < MaxLoads);
    }
}

void Form9::Form_KeyPress(int& keyAscii)
{
    timber::inputDialogKeyPress(*this, keyAscii, Textbox1, model_.DataSaved);
}

void Form9::Form_Unload(bool&)
{
    platform::doEvents();
}

} // namespace timberdiaphragm
