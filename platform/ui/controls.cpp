/*
 * Adapts Qt's stock controls so that changes made in code reach the same handlers as the user's
 * own. The drop-down and the list mute themselves while their index is set and then raise Click by
 * hand; the check box, option button and scroll bar pass on Qt's own change signals. The free
 * functions at the end set a pointer, read a control's text and work out wrapped lines.
 */
#include "platform/ui/controls.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextLayout>

namespace platform {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    // Qt emits activated for the user's choices only, so setListIndex has to raise its own Click.
    connect(this, &QComboBox::activated, this, [this](int) { emit Click(); });
}

void ComboBox::setEditable(bool editable)
{
    QComboBox::setEditable(editable);
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    // Through these two signals Qt's box would choose an entry. The line edit exists only after
    // the base call, and a repeated call keeps the same one, hence the unique connection below.
    QObject::disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    QObject::disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
    connect(edit, &QLineEdit::textEdited, this, &ComboBox::typedIntoTheBox, Qt::UniqueConnection);
}

void ComboBox::typedIntoTheBox()
{
    if (currentIndex() < 0)
        return;
    // Qt has no index -1 that keeps the text: the text and the caret are put
    // back as typed, without a second change of the text.
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int caret = edit->cursorPosition();
    const bool modified = edit->isModified();
    // Only the line edit is muted; the box still reports its change of index. Index -1 empties the
    // text, and setText resets the modified mark and moves the caret, so both are restored after
    // it.
    const QSignalBlocker block(edit);
    setCurrentIndex(-1);
    edit->setText(text);
    edit->setModified(modified);
    edit->setCursorPosition(caret);
}

void ComboBox::AddItem(const QString& text)
{
    const int before = currentIndex();
    {
        // Qt chooses the first entry added to an empty box: before is -1, addItem makes the index
        // 0, and the last step puts -1 back.
        const QSignalBlocker block(this);
        addItem(text);
        setCurrentIndex(before);
    }
}

void ComboBox::Clear()
{
    const QSignalBlocker block(this);
    clear();
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    {
        // The blocker mutes Click as well, so its scope must end before the emit below.
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    emit Click();
}

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] {
        // Set during the base class's release handling, so mouseReleaseEvent clears it before that
        // call and reads it after.
        clicked_ = true;
        emit Click();
    });
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before)
        emit Click();
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    rowAtPress_ = currentRow();
    pressed_ = true;
    QListWidget::mousePressEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    clicked_ = false;
    QListWidget::mouseReleaseEvent(e);
    // A press dragged onto another entry chose it without a click on one
    // entry; a click has raised Click already.
    const bool moved = pressed_ && !clicked_ && currentRow() != rowAtPress_;
    pressed_ = false;
    // With row 1 chosen, a press on row 2 dragged to row 4 compares 4 with 1 and raises Click;
    // dragged back to row 1, it raises none.
    if (moved)
        emit Click();
}

void ListBox::focusInEvent(QFocusEvent* e)
{
    if (currentRow() >= 0) {
        QListWidget::focusInEvent(e);
        return;
    }
    // Qt makes the first entry current when the keyboard brings the focus to
    // a list without a choice: ListIndex would change without a highlight
    // and without Click. The first key chooses the first entry instead.
    const QSignalBlocker block(this);
    QListWidget::focusInEvent(e);
    if (currentRow() >= 0 && selectedItems().isEmpty())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::AddItem(const QString& text)
{
    const QSignalBlocker block(this);
    addItem(text);
    newIndex_ = count() - 1;
}

void ListBox::Clear()
{
    const QSignalBlocker block(this);
    clear();
    newIndex_ = -1;
}

QString ListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

// Gives 0 both for a missing entry and for one whose number was never set.
int ListBox::ItemData(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

void ListBox::setItemData(int index, int value)
{
    if (QListWidgetItem* it = item(index))
        it->setData(Qt::UserRole, value);
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    {
        const QSignalBlocker block(this);
        setCurrentRow(index);
        // Qt keeps the current row and the selection apart, and setSelected can clear the
        // highlight of the current row; this brings both together again.
        if (index >= 0)
            item(index)->setSelected(true);
    }
    emit Click();
}

bool ListBox::Selected(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void ListBox::setSelected(int index, bool on)
{
    if (QListWidgetItem* it = item(index))
        it->setSelected(on);
}

CheckBox::CheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this](int) { emit Click(); });
}

int CheckBox::Value() const
{
    // Qt numbers the partial state 1 and the checked one 2, the reverse of the values here, so a
    // plain cast would swap them.
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int v)
{
    if (v < 0 || v > 2)
        return;
    if (v == 2)
        setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit Click();
    });
    // A click on the button already selected changes nothing and toggles
    // nothing, but it is a click all the same; one that selects the button
    // has raised Click through the toggle.
    connect(this, &QAbstractButton::clicked, this, [this] {
        const bool turned = clickTurnsIt_;
        clickTurnsIt_ = false;
        if (!turned)
            emit Click();
    });
}

void OptionButton::nextCheckState()
{
    // Qt skips this call for a click on the chosen button of an exclusive group, so the flag stays
    // false and the clicked handler raises Click. Otherwise the toggle raises it and that handler
    // only resets the flag.
    clickTurnsIt_ = true;
    QRadioButton::nextCheckState();
}

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent)
    : QScrollBar(o, parent)
{
    setRange(0, 32767);
    connect(this, &QScrollBar::valueChanged, this, [this](int) { emit Change(); });
    connect(this, &QScrollBar::sliderMoved, this, [this](int) { emit Scroll(); });
}

bool ScrollBar::setMax(int v)
{
    if (!wide_ && (v > 32767 || v < -32768))
        return false;
    max_ = v;
    applyRange();
    return true;
}

bool ScrollBar::setMin(int v)
{
    if (!wide_ && (v > 32767 || v < -32768))
        return false;
    min_ = v;
    applyRange();
    return true;
}

void ScrollBar::applyRange()
{
    // Qt needs its minimum below its maximum; a falling range runs the bar
    // the other way round instead.
    const bool falling = min_ > max_;
    setInvertedAppearance(falling);
    setInvertedControls(falling);
    // Min 100 and Max 0 become the Qt range 0 to 100, drawn and steered in reverse. A value left
    // outside the new range moves to the nearer end, which raises Change.
    setRange(std::min(min_, max_), std::max(min_, max_));
}

bool ScrollBar::setValue(int v)
{
    // Qt's limits are sorted, so this test serves a falling range too: with Min 100 and Max 0, 50
    // passes.
    if (v < minimum() || v > maximum())
        return false;
    QScrollBar::setValue(v);
    return true;
}

void setMousePointer(QWidget* w, int pointer, const QPixmap& customIcon)
{
    if (!w)
        return;
    switch (pointer) {
    case 0: w->unsetCursor(); break;
    case 1: w->setCursor(Qt::ArrowCursor); break;
    case 2: w->setCursor(Qt::CrossCursor); break;
    case 3: w->setCursor(Qt::IBeamCursor); break;
    case 11: w->setCursor(Qt::WaitCursor); break;
    case 99:
        if (!customIcon.isNull())
            w->setCursor(QCursor(customIcon));
        break;
    default: break;
    }
}

// The casts match derived classes too, so CheckBox and OptionButton answer as buttons. A null
// pointer or a control of another kind, such as a list box, gives an empty string.
QString controlText(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    return QString();
}

QStringList displayedLines(const QString& text, const QFont& font, int widthPixels)
{
    QStringList lines;
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragraph : normalized.split(QLatin1Char('\n'))) {
        // An empty paragraph still takes up a line, so an empty text gives one empty line.
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it is set before the length is
            // read; zero or less counts as one pixel.
            line.setLineWidth(qMax(1, widthPixels));
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace platform
