#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

class QFont;
class QPixmap;

namespace platform {

// Intrinsic controls whose Click and Change also follow changes made in
// code, as the programs' handlers expect. Handlers connect to Click/Change.

// A drop-down list: items from 0, ListIndex -1 when nothing is chosen.
// Setting ListIndex in code raises Click, also when it does not change; a
// choice by the user raises it too. Adding items chooses none.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Made editable, the box is a drop-down whose text can also be typed: a
    // typed text chooses no entry, also one that names an entry. Typing
    // leaves ListIndex -1, and neither leaving the box nor Enter chooses an
    // entry or raises Click (Qt would choose the entry the text names); only
    // a choice from the list does. Call it on the ComboBox, not through a
    // QComboBox pointer.
    void setEditable(bool editable);

    void AddItem(const QString& text);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }
    // An index outside -1..ListCount-1 is refused and skipped.
    void setListIndex(int index);
    QString Text() const { return currentText(); }

signals:
    void Click();

private:
    void typedIntoTheBox();
};

// A list box: items from 0 with a number each (ItemData); NewIndex is the
// place of the last item added. Setting ListIndex in code raises Click, and
// so does each choice by the user: a click (also on the entry chosen
// already) and every move of the choice by keys (arrows, Home, End, pages,
// a typed first letter). Filling the list raises none.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void AddItem(const QString& text);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ItemData(int index) const;
    void setItemData(int index, int value);
    int NewIndex() const { return newIndex_; }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    bool Selected(int index) const;
    void setSelected(int index, bool on);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    int newIndex_ = -1;
    // The row when the mouse went down, and whether its release was a click.
    int rowAtPress_ = -1;
    bool pressed_ = false;
    bool clicked_ = false;
};

// A check box with the values 0 (off), 1 (on) and 2 (greyed); setting a new
// value in code raises Click as a click does.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption = QString(), QWidget* parent = nullptr);
    int Value() const;
    void setValue(int v);

signals:
    void Click();
};

// An option button; setting it on in code raises Click (the others of its
// group go off without one). A click raises it once, also a click on the
// button already selected, which stays selected.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = QString(), QWidget* parent = nullptr);
    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }

signals:
    void Click();

protected:
    void nextCheckState() override;

private:
    bool clickTurnsIt_ = false; // the click under way changes the state
};

// A scroll bar with a 16-bit range: Max and Min above 32767 or
// below -32768 are refused and leave the setting as it was. Min may lie above
// Max: the values then fall from Min at the left (top) end to Max at the
// other. Writing Value raises Change at once; dragging the thumb raises Scroll.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation o, QWidget* parent = nullptr);
    // Off (the default): the range holds 16-bit values only.
    void setWideRange(bool wide) { wide_ = wide; }
    bool setMax(int v);
    bool setMin(int v);
    int Max() const { return max_; }
    int Min() const { return min_; }
    int Value() const { return value(); }
    // False for a value outside the range (the value stays).
    bool setValue(int v);

private:
    void applyRange();
    int min_ = 0;
    int max_ = 32767;
    bool wide_ = false;

signals:
    void Change();
    void Scroll();
};

// Sets a control's mouse pointer by its pointer number (0 default,
// 1 arrow, 2 cross, 3 I-beam, 11 hourglass, 99 the custom icon); other
// numbers are skipped.
void setMousePointer(QWidget* w, int pointer, const QPixmap& customIcon = QPixmap());

// The generic text of a control (caption, text or chosen item), for code
// that walks a form's controls.
QString controlText(const QWidget* w);

// The lines in which a multi-line box of this font and inner width shows a
// text (its own line breaks and the word wrap).
QStringList displayedLines(const QString& text, const QFont& font, int widthPixels);

} // namespace platform
