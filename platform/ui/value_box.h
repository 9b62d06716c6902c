#pragma once

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/focus_moves.h"

#include <QString>
#include <QWidget>

#include <concepts>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace platform {

// The numeric input box: a caption on the left, the number field and a unit
// text on the right. The value is a double. What the engineer types is taken
// when the field is left or Enter is pressed; point and comma both read as
// the decimal separator (parseTypedNumber). A text that is no number, or
// (with the check switched on) lies outside the limits, is refused and a
// message says why: on Enter the typed text stays in the field, selected, to
// be mended; when the focus moves on, the field shows the old value again.
// The box always shows the value that is used: a typed entry is taken as
// its display pattern shows it ("0.00" takes 12,345 as 12,35), and the limits
// judge that value. A value written by the program is stored as written,
// whatever the limits and the pattern, so a value read from a file stays
// exact.
class ValueBoxBase : public QWidget {
    Q_OBJECT
public:
    explicit ValueBoxBase(QWidget* parent = nullptr);

    // While the engineer types, an acceptable entry is the value already (a
    // host reading it on a key sees the typing); a refused one reads as the
    // old value.
    double value() const;
    void setValue(double v);
    // A value held as a single is shown as it was entered (1,3, not 1,29999995231628).
    template <class T>
        requires std::same_as<T, float>
    void setValue(T v)
    {
        setValue(singleDecimal(v));
    }

    // Limits of a typed entry; without settings the box takes any finite number.
    double minvalue() const { return min_; }
    void setMinvalue(double v) { min_ = v; }
    double maxvalue() const { return max_; }
    void setMaxvalue(double v) { max_ = v; }

    // Display pattern of the common number formats ("0", "0.00", ...); empty
    // shows the plain number.
    QString prec() const { return QString::fromStdString(prec_); }
    void setPrec(const QString& pattern);

    // A box that holds a count takes whole numbers only: a fraction is
    // refused with the reason and the old value stays.
    bool wholenumber() const { return whole_; }
    void setWholenumber(bool on) { whole_ = on; }

    // Most characters the engineer may type; 0 means no limit. A character
    // beyond it does not enter; a value the program writes is shown whole.
    int maxlength() const { return maxLength_; }
    void setMaxlength(int n);

    // False greys the field and takes it out of the focus chain.
    bool inputenabled() const;
    void setInputenabled(bool on);

    // Shown and focusable but closed to typing.
    bool locked() const;
    void setLocked(bool on);

    platform::ColorValue backcolor() const { return backColor_; }
    void setBackcolor(platform::ColorValue c);

    // The text of the field as shown.
    QString text() const;
    // Takes a pending typed entry now (also done on leaving the field); false
    // when it was refused.
    bool commitEntry();
    // Why a pending typed entry would be refused; empty when it would be taken
    // (or nothing is pending).
    QString refusal() const;
    // Shows the value again in the current format and locale.
    void refreshText();

    QLineEdit* field() const { return edit_; }

signals:
    // The focus came from, or moves to, another control of the window; a
    // switch to another window or an opened menu, and the return from
    // there, raise neither.
    void gotFocus();
    void lostFocus();
    // Before the field handles a key: setting keyCode to 0 swallows it.
    void keyDown(int& keyCode, int shift);
    // A typed character: setting keyAscii to 0 swallows it, another code types that.
    void keyPress(int& keyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether typed entries are checked against the limits.
    virtual bool checksLimits() const { return true; }

    QLabel* caption_;
    QLineEdit* edit_;
    QLabel* unit_;

private:
    std::optional<double> acceptableEntry() const;
    // A limit as the box shows a value: in its pattern's digits.
    QString limitText(double limit, bool upper) const;
    bool fraction(double typed) const;
    bool handleKey(QKeyEvent* e);

    double value_ = 0.0;
    double min_ = -std::numeric_limits<double>::max();
    double max_ = std::numeric_limits<double>::max();
    std::string prec_;
    int maxLength_ = 0;
    bool whole_ = false;
    platform::ColorValue backColor_ = platform::vbWindowBackground;
    // The refusal of the text now in the field has been shown.
    bool refusalShown_ = false;
    FocusMoves focusMoves_;
};

// The input box of the dialogs.
class ValueBox2 : public ValueBoxBase {
    Q_OBJECT
public:
    explicit ValueBox2(QWidget* parent = nullptr);

    // Text left of the field.
    QString labeltext() const;
    void setLabeltext(const QString& t);
    // Unit text right of the field (`label` and `dimension` both set it).
    QString label() const { return dimension(); }
    void setLabel(const QString& t) { setDimension(t); }
    QString dimension() const;
    void setDimension(const QString& t);

    // Widths of caption, field and unit text in twips; 0 hides a caption.
    void setLabeltextwidth(double twips);
    void setTextboxwidth(double twips);
    void setDimlabelwidth(double twips);
    // The three widths set, added: where the box's parts end, whatever
    // width the box itself was given.
    double partsWidth() const { return labelTwips_ + fieldTwips_ + unitTwips_; }

private:
    double labelTwips_ = 0, fieldTwips_ = 0, unitTwips_ = 0;
};

// The cell editor of the table controls; also placed bare on forms. Members
// by their dispatch numbers: value (0x68030002), enabled
// (0x68030004, setInputenabled), locked (0x68030005), check against limits
// (0x68030006), maximum characters (0x68030007), background colour
// (0x6803000A), width in twips (0x6803000B), number format (0x6803000C,
// setPrec), lower and upper limit (0x6803000D/E).
class ValueBox4 : public ValueBoxBase {
    Q_OBJECT
public:
    explicit ValueBox4(QWidget* parent = nullptr);

    bool validation() const { return validation_; }
    void setValidation(bool on) { validation_ = on; }

    // The width written is the width read back, though the widget is whole pixels.
    double boxWidth() const { return widthTwips_; }
    void setBoxWidth(double twips);

protected:
    bool checksLimits() const override { return validation_; }

private:
    bool validation_ = true;
    double widthTwips_;
};

// A text field that takes at most maxLength typed characters (0: any
// number): of a key or a paste, only what fits beside the kept text enters.
// A text the program writes stays whole, where QLineEdit's own maximum
// length would cut it. A validator the field already has keeps its say.
void limitTypedLength(QLineEdit* field, int maxLength);

} // namespace platform
