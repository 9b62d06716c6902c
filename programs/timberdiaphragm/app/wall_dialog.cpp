#include "programs/timberdiaphragm/app/wall_dialog.h"

#include "programs/timberdiaphragm/app/load_wall_rules.h"
#include "programs/timberdiaphragm/app/table_rows.h"

#include "common/ui/guarded.h"
#include "controls/sheetbox/sheetbox4.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

namespace timberdiaphragm {

using common::Cell;

Form18::Form18(Model& model, Hooks hooks) : model_(model), hooks_(std::move(hooks))
{
    setWindowTitle(QStringLiteral("   Eingabe der Wandscheiben"));
    setKeyPreview(true);
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 7575, 8535);
    setFixedBorder(true);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    auto* frame = new QGroupBox(QStringLiteral("\"+\" Taste = neue Zeile"), this);
    frame->setFont(bold);
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    platform::setTwipsGeometry(frame, 120, 0, 7335, 5535);
    Tabelle1 = new sheetbox::SheetBox4(frame);
    platform::setTwipsGeometry(Tabelle1, 120, 240, 6200, 5055);
    const char* tips[4] = {"Zeile hinzufügen", "Zeile entfernen", "alle Zeilen entfernen", "Feld einfügen"};
    const char* marks[4] = {"+", "−", "×", "↧"};
    const int tops[4] = {240, 1680, 2400, 960};
    for (int i = 0; i < 4; ++i) {
        Com1[std::size_t(i)] = new QPushButton(QString::fromUtf8(marks[i]), frame);
        Com1[std::size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
        platform::setTwipsGeometry(Com1[std::size_t(i)], 6480, tops[i], 615, 615);
        connect(Com1[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { common::guarded([&] { Com1_Click(i); }, QStringLiteral("Fehler")); });
    }
    Command2 = new QPushButton(QStringLiteral("Grafische Darstellung im Hauptfenster aktualisieren"), this);
    Command2->setToolTip(Command2->text());
    Command2->setFont(bold);
    Command1 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command1->setToolTip(QStringLiteral("Abbruch ohne Übernehmen"));
    ComEnde = new QPushButton(QStringLiteral("Übernehmen und zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Übernehmen und zurück zum Hauptfenster"));
    // The two buttons keep the plain face of the dialog.
    QFont plain = bold;
    plain.setBold(false);
    Command1->setFont(plain);
    ComEnde->setFont(plain);
    platform::setTwipsGeometry(Command2, 120, 5640, 7335, 855);
    platform::setTwipsGeometry(Command1, 120, 6600, 7335, 855);
    platform::setTwipsGeometry(ComEnde, 120, 7560, 7335, 855);
    onTableGotFocus(this, Tabelle1, [this] { SelectedRow = 1; });
    Tabelle1->ClickRow = [this] { common::guarded([&] { Tabelle1_ClickRow(); }, QStringLiteral("Fehler")); };
    connect(Command2, &QPushButton::clicked, this, [this] { common::guarded([&] { Command2_Click(); }, QStringLiteral("Fehler")); });
    connect(Command1, &QPushButton::clicked, this, [this] { common::guarded([&] { Command1_Click(); }, QStringLiteral("Fehler")); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([&] { ComEnde_Click(); }, QStringLiteral("Fehler")); });
}

void Form18::Form_Load()
{
    centerOnScreen();
    Com1[1]->setEnabled(false);
    Tabelle1->setAutoRow(false);
    Tabelle1->setmaxRow(MaxWalls);
    Tabelle1->setCols(4);
    const char* captions[4] = {"xa [m]", "ya [m]", "xe [m]", "ye [m]"};
    const float widths[4] = {1375, 1385, 1365, 1365};
    for (int c = 1; c <= 4; ++c) {
        const bool x = c == 1 || c == 3;
        Tabelle1->setColCaption(Cell(c), QString::fromLatin1(captions[c - 1]));
        Tabelle1->setElement(Cell(c), 1);
        Tabelle1->setColWidth(Cell(c), widths[c - 1]);
        Tabelle1->setCellPrec(Cell(c), QStringLiteral("0.000"));
        Tabelle1->setCellLocked(Cell(c), false);
        Tabelle1->setCellmaxLength(Cell(c), 8);
        Tabelle1->setCellValidation(Cell(c), true);
        // The plan's edges as bx and by are shown, not as their singles hold
        // them: a wall typed on the edge stands on it.
        Tabelle1->setCellminValue(Cell(c), Cell(platform::singleDecimal(x ? model_.PlanMinX : model_.PlanMinY)));
        Tabelle1->setCellmaxValue(Cell(c), Cell(platform::singleDecimal(x ? model_.PlanMaxX : model_.PlanMaxY)));
    }
    Tabelle1->setRows(0);
    SelectedRow = 0;
    backup_.clear();
    for (int i = 1; i <= model_.WallCount && i <= MaxWalls; ++i)
        backup_.push_back({model_.wall(i, 1), model_.wall(i, 2), model_.wall(i, 3), model_.wall(i, 4)});
    if (!backup_.empty()) {
        Tabelle1->setRows(int(backup_.size()));
        for (std::size_t i = 0; i < backup_.size(); ++i)
            for (int c = 1; c <= 4; ++c)
                Tabelle1->setValue(Cell(int(i) + 1), Cell(c), Cell(double(backup_[i][std::size_t(c - 1)])));
    }
    updateAddButtons();
}

void Form18::updateAddButtons()
{
    const bool room = Tabelle1->Rowcount() < MaxWalls;
    Com1[0]->setEnabled(room);
    Com1[3]->setEnabled(room);
}

void Form18::writeDefaultWall(int row)
{
    Tabelle1->setValue(Cell(row), Cell(1), Cell(0.0));
    Tabelle1->setValue(Cell(row), Cell(2), Cell(0.0));
    Tabelle1->setValue(Cell(row), Cell(3), Cell(platform::singleDecimal(model_.PlanMaxX)));
    Tabelle1->setValue(Cell(row), Cell(4), Cell(0.0));
}

void Form18::Com1_Click(int index)
{
    const int rows = Tabelle1->Rowcount();
    switch (index) {
    case 0:
    case 3:
        if (rows >= MaxWalls)
            break;
        // Without a chosen row an insert appends. A chosen row beyond the
        // rows (kept through "remove all") is the table's own insert there.
        if (index == 3 && SelectedRow >= 1) {
            Tabelle1->AddInRow(Cell(int(SelectedRow)));
            writeDefaultWall(SelectedRow);
        } else {
            Tabelle1->AddRow();
            writeDefaultWall(Tabelle1->Rowcount());
        }
        break;
    case 1:
        if (rows == 0 || SelectedRow == 0 || SelectedRow > rows) {
            Com1[1]->setEnabled(false);
            return;
        }
        removeTableRow(*Tabelle1, SelectedRow, 4);
        Com1[1]->setEnabled(false);
        SelectedRow = 0;
        break;
    case 2:
        if (platform::MsgBox(QStringLiteral("Sollen alle Zeilen gelöscht werden ?"),
                             platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes)
            return;
        Tabelle1->Refresh();
        Com1[1]->setEnabled(false);
        break;
    default:
        break;
    }
    updateAddButtons();
}

void Form18::Tabelle1_ClickRow()
{
    SelectedRow = std::int16_t(Tabelle1->SelRow());
    Com1[1]->setEnabled(true);
}

void Form18::storeWalls(const std::vector<std::array<float, 4>>& walls)
{
    model_.WallCount = std::int16_t(walls.size());
    if (walls.empty())
        return;
    model_.WallTable.redim(common::Bounds{1, MaxWalls}, common::Bounds{1, WallValues});
    for (std::size_t i = 0; i < walls.size(); ++i)
        for (int c = 1; c <= 4; ++c)
            model_.WallTable(int(i) + 1, c) = walls[i][std::size_t(c - 1)];
}

bool Form18::transfer()
{
    std::vector<WallRow> walls;
    const int rows = std::min(Tabelle1->Rowcount(), int(MaxWalls));
    for (int r = 1; r <= rows; ++r) {
        WallRow w{};
        for (int c = 1; c <= 4; ++c)
            w[std::size_t(c - 1)] = float(Tabelle1->Value(Cell(r), Cell(c)).num());
        walls.push_back(w);
    }
    storeWalls(walls);
    const InputCheck check =
        checkWalls(walls, PlanExtents{model_.PlanMinX, model_.PlanMinY, model_.PlanMaxX, model_.PlanMaxY});
    if (check.passed())
        return true;
    platform::MsgBox(check.message,
                     platform::vbOKOnly | (check.blocking ? platform::vbCritical : platform::vbInformation), check.title);
    return !check.blocking;
}

void Form18::Command2_Click()
{
    if (transfer() && hooks_.zuweisen)
        hooks_.zuweisen();
}

void Form18::ComEnde_Click()
{
    if (!transfer())
        return;
    if (hooks_.zuweisen)
        hooks_.zuweisen();
    unload();
}

void Form18::Command1_Click()
{
    storeWalls(backup_);
    if (backup_.empty())
        model_.WallCount = 0;
    if (hooks_.zuweisen)
        hooks_.zuweisen();
    unload();
}

void Form18::Form_KeyDown(int& keyCode, int)
{
    // "+" of the main keyboard appends an empty row while the table has the
    // focus; the key goes on to the table and to Form_KeyPress all the same.
    QWidget* focus = QApplication::focusWidget();
    if (keyCode == platform::vbKeyOemPlus && focus && Tabelle1->isAncestorOf(focus) &&
        Tabelle1->Rowcount() < MaxWalls) {
        Tabelle1->AddRow();
        updateAddButtons();
    }
}

void Form18::Form_KeyPress(int&)
{
    model_.DataSaved = 0;
}

void Form18::Form_Unload(bool&)
{
    platform::doEvents();
    if (hooks_.zeichnen1)
        hooks_.zeichnen1();
}

} // namespace timberdiaphragm
