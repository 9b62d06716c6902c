#include "families/beam/app/input_steps.h"

#include "families/beam/analysis/load_rows.h"

#include "common/ui/remarks_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include "platform/ui/send_keys.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>

namespace beams {

using common::Cell;
using platform::MsgBox;

void clampLoadSpans(sheetbox::SheetBox4& loads, int rows, int spanCount)
{
    for (int r = 1; r <= rows; ++r)
        if (loads.Value(Cell(r), Cell(1)).num() > spanCount)
            loads.setValue(Cell(r), Cell(1), Cell(double(spanCount)));
}

void startLoadSnapshot(sheetbox::SheetBox4& loads, LoadSnapshot& snapshot, int columns)
{
    snapshot = {};
    for (int r = 1; r <= loads.Rowcount() && r <= MaxLoadRows; ++r)
        for (int c = 1; c <= columns; ++c)
            snapshot[std::size_t(r)][std::size_t(c)] = loads.Value(Cell(r), Cell(c)).num();
}

int takeLoadSnapshot(sheetbox::SheetBox4& loads, int rows, LoadSnapshot& snapshot)
{
    int changes = 0;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 10; ++c) {
            const double v = loads.Value(Cell(r), Cell(c)).num();
            if (v != snapshot[std::size_t(r)][std::size_t(c)])
                ++changes;
            snapshot[std::size_t(r)][std::size_t(c)] = v;
        }
    return changes;
}

bool clearAllLoadRows(sheetbox::SheetBox4& loads, QPushButton* addRow, QPushButton* removeRow)
{
    if (MsgBox(QStringLiteral("Sollen wirklich alle Zeilen gelöscht werden ?"),
               platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes)
        return false;
    loads.Refresh();
    addRow->setEnabled(true);
    removeRow->setEnabled(false);
    return true;
}

bool loadCopyPossible(int rows)
{
    if (rows == 0)
        MsgBox(QStringLiteral("Es wurden noch keine Lasten eingegeben!"), platform::vbOKOnly | platform::vbInformation,
               QStringLiteral(" Hinweis"));
    else if (rows >= MaxLoadRows)
        MsgBox(QStringLiteral("Maximale Anzahl an Lasten ist schon erreicht!"),
               platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Hinweis"));
    else
        return true;
    return false;
}

bool cantileversPresent(double left, double right)
{
    if (left != 0 || right != 0)
        return true;
    MsgBox(QStringLiteral("Es sind keine Kragarme vorhanden !"), platform::vbOKOnly | platform::vbExclamation,
           QStringLiteral("Hinweis"));
    return false;
}

QStringList cantileverActionLegend()
{
    QStringList legend;
    for (const char* l : {" 1 = Nutzlasten", " 2 = Schnee", " 3 = Wind", " 4 = sonstige veränderliche Einwirkungen"})
        legend << QString::fromUtf8(l);
    return legend;
}

bool acceptRemarkBoxEdit(QTextEdit* box, bool fits, QString& lastAccepted)
{
    if (fits) {
        lastAccepted = box->toPlainText();
        return true;
    }
    const QSignalBlocker block(box);
    box->setPlainText(lastAccepted);
    box->moveCursor(QTextCursor::End);
    return false;
}

common::PositionRemarksDialog* positionRemarksDialog(common::SuiteHost& host, common::Array<QString, 1>& lines,
                                                     std::int16_t& count)
{
    static common::Array<QString, 1> noPreliminaryLines(common::Bounds{1, 3});
    return new common::PositionRemarksDialog(host, common::RemarkStore{noPreliminaryLines, lines, count}, false);
}

void connectRowButtons(QObject* window, const std::array<QPushButton*, 4>& buttons, std::function<void(int)> click)
{
    for (int i = 0; i < 4; ++i)
        QObject::connect(buttons[std::size_t(i)], &QPushButton::clicked, window,
                         [click, i] { guard([&] { click(i); }); });
}

TableFocusMove followTableFocus(const QWidget* table, bool& inside, const QWidget* now)
{
    switch (platform::followFocusWithin(table, inside, now)) {
    case platform::FocusMoves::Entered:
        return TableFocusMove::Entered;
    case platform::FocusMoves::Left:
        return TableFocusMove::Left;
    default:
        return TableFocusMove::None;
    }
}

void placeTabArea(const QWidget* window, const QWidget* scroll, QWidget* tab, std::initializer_list<QWidget*> pages)
{
    using platform::twipsHeight;
    using platform::twipsWidth;
    const auto setSize = [](QWidget* c, double width, double height) {
        platform::setTwipsSize(c, width >= 0 ? width : twipsWidth(c), height >= 0 ? height : twipsHeight(c));
    };
    platform::setTwipsPosition(tab, platform::twipsLeft(tab), platform::twipsTop(scroll) + twipsHeight(scroll) + 120);
    setSize(tab, twipsWidth(window) - 360, twipsHeight(window) - platform::twipsTop(tab) - 1200);
    for (QWidget* page : pages)
        setSize(page, twipsWidth(tab) - 240, twipsHeight(tab) - 480);
}

void enterInTableThenTab(QWidget* active, bool& passing)
{
    passing = true;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(active, &enter);
    passing = false;
    platform::sendKeys(QStringLiteral("{TAB}"));
}

} // namespace beams
