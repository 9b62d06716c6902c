#include "programs/rafterpurlin/app/hinge_positions_dialog.h"

#include "programs/rafterpurlin/analysis/calculation.h"

#include "platform/core/message_box.h"
#include "platform/ui/twips.h"

#include <algorithm>

namespace rafterpurlin {

using common::Cell;

Form47::Form47(Model& m, std::function<void()> commit)
    : m_(m)
    , commit_(std::move(commit))
{
    setWindowTitle(QStringLiteral("   Definition von Gelenken"));
    setTopmost(true);
    setControlBox(false);
    platform::setTwipsSize(this, 5600, 5600);
    Tabelle1 = new sheetbox::SheetBox2(this);
    platform::setTwipsGeometry(Tabelle1, 120, 120, 5300, 4300);
    static const char* const tips[] = {"Zeile hinzufügen", "Zeile entfernen", "alle Zeilen entfernen"};
    static const char* const glyphs[] = {"+", "−", "×"};
    for (int i = 0; i < 3; ++i) {
        Com1[std::size_t(i)] = new QPushButton(QString::fromUtf8(glyphs[i]), this);
        Com1[std::size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
        platform::setTwipsGeometry(Com1[std::size_t(i)], 120 + 500 * i, 4520, 450, 450);
        connect(Com1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Com1_Click(i); });
    }
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(ComEnde, 1800, 4520, 3620, 450);
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
    Tabelle1->ClickRow = [this] { Tabelle1_ClickRow(); };
    Tabelle1->OnEndEditing = [this] { updateAddButton(); };
}

void Form47::Form_Load()
{
    length_ = float(totalLength(m_.in));
    Tabelle1->setCols(1);
    Tabelle1->setRows(1);
    Tabelle1->setColCaption(Cell(1), QStringLiteral("Abstand vom linken Trägerende [m]"));
    Tabelle1->setElement(Cell(1), 1);
    Tabelle1->setColWidth(Cell(1), 4660);
    Tabelle1->setCellPrec(Cell(1), QStringLiteral("0.000"));
    Tabelle1->setCellLocked(Cell(1), false);
    Tabelle1->setCellmaxLength(Cell(1), 7);
    Tabelle1->setCellValidation(Cell(1), true);
    Tabelle1->setCellmaxValue(Cell(1), Cell(double(length_)));
    Tabelle1->setCellminValue(Cell(1), Cell(0.1));
    Tabelle1->RemoveRow(Cell(1));
    selected_ = 0;
    Com1[1]->setEnabled(false);
    const Position& p = m_.in;
    const int count = std::min(int(p.HingeCount), kMaxHinges);
    if (count > 0) {
        Tabelle1->setRows(count);
        for (int i = 1; i <= count && p.HingePosition.inRange(i); ++i)
            Tabelle1->setValue(Cell(i), Cell(1), Cell(p.HingePosition(i)));
    }
    updateAddButton();
}

void Form47::updateAddButton()
{
    Com1[0]->setEnabled(Tabelle1->Rowcount() < kMaxHinges);
}

void Form47::Tabelle1_ClickRow()
{
    selected_ = Tabelle1->SelRow();
    Com1[1]->setEnabled(true);
}

void Form47::Com1_Click(int index)
{
    if (index == 0) {
        if (Tabelle1->Rowcount() >= kMaxHinges)
            return;
        Tabelle1->AddRow();
        const int n = Tabelle1->Rowcount();
        const double x = n > 1 ? Tabelle1->Value(Cell(n - 1), Cell(1)).num() + 1 : 2.0;
        Tabelle1->setValue(Cell(n), Cell(1), Cell(x));
        updateAddButton();
    } else if (index == 1) {
        if (Tabelle1->Rowcount() > 1 && selected_ > 0 && selected_ <= Tabelle1->Rowcount()) {
            Tabelle1->RemoveRow(Cell(selected_));
            selected_ = 0;
            updateAddButton();
        }
        Com1[1]->setEnabled(false);
    } else if (index == 2) {
        if (platform::MsgBox(QStringLiteral("Sollen wirklich alle Gelenke gelöscht werden ?"),
                             platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"))
            != platform::vbYes)
            return;
        Tabelle1->Refresh();
        selected_ = 0;
        Com1[0]->setEnabled(true);
        Com1[1]->setEnabled(false);
    }
}

void Form47::ComEnde_Click()
{
    platform::doEvents();
    Position& p = m_.in;
    p.HingeCount = Int16(std::min(Tabelle1->Rowcount(), kMaxHinges));
    p.HingePosition.redim(common::Bounds{1, 25});
    length_ = float(totalLength(p));
    for (int i = 1; i <= p.HingeCount; ++i)
        p.HingePosition(i) = Tabelle1->Value(Cell(i), Cell(1)).num();
    // The calculation's own checks, against the length held as a single.
    const RunStop stop = checkHingePositions(p, double(length_));
    if (stop != RunStop::None) {
        platform::MsgBox(runStopMessage(stop), platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return;
    }
    unload();
    if (commit_)
        commit_();
}

} // namespace rafterpurlin
