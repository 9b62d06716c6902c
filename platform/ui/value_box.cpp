#include "platform/ui/value_box.h"

#include "platform/core/number_format.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/keys.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Lets an edit of the engineer's (typed, pasted, dropped) insert only as many
// characters as fit beside the text it keeps: a replaced selection goes, the
// rest of the inserted run is dropped and the cursor stands after what went
// in. An entry the program wrote longer stays whole and may still be
// shortened. A rule the field had before (the characters it takes) still
// holds for what goes in.
class TypedLengthLimit final : public QValidator {
public:
    TypedLengthLimit(QLineEdit* field, int maxLength)
        : QValidator(field), field_(field), max_(maxLength), before_(field->text()), earlier_(field->validator())
    {
        // Read from the field: a handler of the same signal may have set it anew.
        connect(field, &QLineEdit::textChanged, this, [this] { before_ = field_->text(); });
    }

    void setLimit(int maxLength) { max_ = maxLength; }

    State validate(QString& input, int& pos) const override
    {
        // QLineEdit sets a text the validator changed afresh, which clears
        // its modified flag; the fitted edit is still the engineer's.
        if (!fitted_.isNull() && input == fitted_)
            field_->setModified(true);
        fitted_ = QString();
        // A text the program writes leaves the field unmodified.
        const bool fitted = max_ > 0 && field_->isModified() && input.size() > max_ && fit(input, pos);
        // Nothing of the edit went in: refused, so the field keeps its undo steps.
        if (fitted && input == before_)
            return Invalid;
        const State earlier = earlier_ ? earlier_->validate(input, pos) : Acceptable;
        if (fitted && earlier != Invalid)
            fitted_ = input;
        return earlier;
    }

private:
    // The edit replaced a middle part of the text before it by a run that
    // ends at the cursor; keeps of that run what fits. False if all of it fits.
    bool fit(QString& input, int& pos) const
    {
        const qsizetype tail = std::clamp<qsizetype>(input.size() - pos, 0, input.size());
        qsizetype q = 0;
        while (q < tail && q < before_.size() && input[input.size() - 1 - q] == before_[before_.size() - 1 - q])
            ++q;
        const qsizetype head = std::min(input.size(), before_.size()) - q;
        qsizetype p = 0;
        while (p < head && input[p] == before_[p])
            ++p;
        const qsizetype room = std::max<qsizetype>(max_ - (p + q), 0);
        if (input.size() - p - q <= room)
            return false;
        input = input.left(p) + input.mid(p, room) + input.right(q);
        pos = int(p + room);
        return true;
    }

    QLineEdit* field_;
    int max_;
    QString before_;
    QPointer<const QValidator> earlier_;
    mutable QString fitted_;
};

// A limit at the end of the single range or beyond stands for none: the
// programs write -1E+300, the single's or the double's largest number for a
// side that is open.
bool openLimit(double limit) { return !(std::abs(limit) < double(std::numeric_limits<float>::max())); }

// Decimals that a display pattern shows ("0.0##": 3).
int patternDecimals(const std::string& pattern)
{
    const auto dot = pattern.find('.');
    int places = 0;
    if (dot != std::string::npos)
        for (std::size_t i = dot + 1; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#' || pattern[i] == ','); ++i)
            places += pattern[i] != ',';
    return places;
}

// Pixels between a caption or unit text and the field.
constexpr int kTextGap = 2;

} // namespace

ValueBoxBase::ValueBoxBase(QWidget* parent)
    : QWidget(parent)
    , caption_(new QLabel(this))
    , edit_(new QLineEdit(this))
    , unit_(new QLabel(this))
{
    // Caption, field and unit stand side by side from the left edge, each
    // as wide as it is set; a box wider than its parts keeps the room to
    // spare at its right end. The texts keep their gap to the field inside
    // their own widths, so a caption set 2000 twips wide puts the field at
    // 2000 twips.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(caption_);
    row->addWidget(edit_, 1);
    row->addWidget(unit_);
    row->addStretch();
    caption_->setContentsMargins(0, 0, kTextGap, 0);
    unit_->setContentsMargins(kTextGap, 0, 0, 0);
    caption_->hide();
    unit_->hide();
    edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::returnPressed, this, &ValueBoxBase::commitEntry);
    // A refusal once shown holds for that very text only.
    connect(edit_, &QLineEdit::textEdited, this, [this] { refusalShown_ = false; });
    refreshText();
}

void ValueBoxBase::setValue(double v)
{
    value_ = v;
    refreshText();
}

void ValueBoxBase::setPrec(const QString& pattern)
{
    prec_ = pattern.toStdString();
    refreshText();
}

bool ValueBoxBase::inputenabled() const { return edit_->isEnabled(); }
void ValueBoxBase::setInputenabled(bool on) { edit_->setEnabled(on); }

bool ValueBoxBase::locked() const { return edit_->isReadOnly(); }
void ValueBoxBase::setLocked(bool on) { edit_->setReadOnly(on); }

void ValueBoxBase::setBackcolor(platform::ColorValue c)
{
    backColor_ = c;
    QPalette p = edit_->palette();
    p.setColor(QPalette::Base, toQColor(c));
    edit_->setPalette(p);
}

QString ValueBoxBase::text() const { return edit_->text(); }

void ValueBoxBase::refreshText()
{
    const QString shown = prec_.empty() ? platform::plainNumber(value_) : platform::formatNumber(value_, prec_);
    edit_->setText(shown);
    edit_->setModified(false);
    refusalShown_ = false;
}

bool ValueBoxBase::fraction(double typed) const { return whole_ && typed != std::trunc(typed); }

void ValueBoxBase::setMaxlength(int n)
{
    maxLength_ = n < 0 ? 0 : n;
    limitTypedLength(edit_, maxLength_);
}

std::optional<double> ValueBoxBase::acceptableEntry() const
{
    const std::optional<double> typed = platform::parseTypedNumber(edit_->text());
    if (!typed || !std::isfinite(*typed) || fraction(*typed))
        return std::nullopt;
    const double shown = platform::shownValue(*typed, prec_);
    if (checksLimits() && (shown < min_ || shown > max_))
        return std::nullopt;
    return shown;
}

QString ValueBoxBase::refusal() const
{
    if (!edit_->isModified() || acceptableEntry())
        return QString();
    const QString kept = QStringLiteral(" Der bisherige Wert ") + platform::plainNumber(platform::shownValue(value_, prec_))
        + QStringLiteral(" bleibt.");
    if (!platform::parseTypedNumber(edit_->text()))
        return platform::typedNumberRefusal(edit_->text()) + kept;
    // A fraction in a count box is said as such, whatever its length.
    if (fraction(*platform::parseTypedNumber(edit_->text())))
        return platform::notWholeRefusal(edit_->text());
    // Only the sides the box has are named.
    if (!openLimit(min_) && !openLimit(max_))
        return QStringLiteral("Der Wert muss zwischen ") + limitText(min_, false) + QStringLiteral(" und ")
            + limitText(max_, true) + QStringLiteral(" liegen.") + kept;
    if (!openLimit(min_))
        return QStringLiteral("Der Wert muss mindestens ") + limitText(min_, false) + QStringLiteral(" betragen.") + kept;
    return QStringLiteral("Der Wert darf höchstens ") + limitText(max_, true) + QStringLiteral(" betragen.") + kept;
}

QString ValueBoxBase::limitText(double limit, bool upper) const
{
    if (prec_.empty())
        return platform::plainNumber(limit);
    // The limit in the box's digits; where rounding carries it past the
    // limit, the next value the box can show inside it.
    double shown = platform::shownValue(limit, prec_);
    if (upper ? shown > limit : shown < limit) {
        const double step = std::pow(10.0, -patternDecimals(prec_));
        shown = platform::shownValue(upper ? shown - step : shown + step, prec_);
    }
    return platform::plainNumber(shown);
}

double ValueBoxBase::value() const
{
    if (edit_->isModified())
        if (const std::optional<double> typed = acceptableEntry())
            return *typed;
    return value_;
}

bool ValueBoxBase::commitEntry()
{
    if (!edit_->isModified())
        return true;
    if (const std::optional<double> typed = acceptableEntry()) {
        value_ = *typed;
        refreshText();
        return true;
    }
    // The refused text stays where the engineer can see and mend it; leaving
    // the box puts the old value back (see FocusOut).
    const QString reason = refusal();
    refusalShown_ = true;
    QApplication::beep();
    platform::MsgBox(reason, platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Eingabe"));
    edit_->selectAll();
    return false;
}

bool ValueBoxBase::handleKey(QKeyEvent* e)
{
    int code = keyCodeOf(e);
    if (code != 0) {
        emit keyDown(code, shiftStateOf(e->modifiers()));
        if (code == 0)
            return true;
    }
    int ascii = keyAsciiOf(e);
    if (ascii == 0)
        return false;
    const int typed = ascii;
    emit keyPress(ascii);
    if (ascii == 0)
        return true;
    if (ascii < 32)
        return false; // Enter, Backspace, Escape: the field's own handling
    const QChar c(ascii);
    if (edit_->isReadOnly())
        return true;
    // Every character within the length limit is typed, a letter too: what
    // is no number is refused with a message when the entry is taken, never
    // dropped unseen.
    if (ascii != typed) {
        edit_->insert(QString(c));
        return true;
    }
    return false;
}

bool ValueBoxBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return handleKey(static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride:
            // The window's menu shortcuts come before the field's own key
            // bindings, its copy and paste keys too (a "Schließen" on
            // Ctrl+C closes from the box); a key that no shortcut takes
            // still reaches the field as a key press.
            event->ignore();
            return true;
        case QEvent::FocusIn:
            // Coming back from another window or a menu is no new entry.
            if (focusMoves_.of(edit_, event) != FocusMoves::Entered)
                break;
            QTimer::singleShot(0, edit_, &QLineEdit::selectAll);
            emit gotFocus();
            break;
        case QEvent::FocusOut: {
            // Switching to another window or opening a menu leaves the focus
            // in the box: the entry is neither taken nor refused, and the box
            // is not left.
            if (focusMoves_.of(edit_, event) != FocusMoves::Left)
                break;
            // A window that has gone (a cancel unloaded it, by its button or
            // its close box) takes nothing from its boxes any more: the
            // cancel has put the values back already.
            if (const QWidget* w = edit_->window(); w->isHidden() || !w->isVisible())
                break;
            if (refusal().isEmpty()) {
                commitEntry();
            } else {
                // The focus moves on: the box shows the value that is used
                // again, after saying why the entry was refused (once only:
                // a refusal shown on Enter is not repeated).
                if (!refusalShown_)
                    commitEntry();
                refreshText();
            }
            emit lostFocus();
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

ValueBox2::ValueBox2(QWidget* parent)
    : ValueBoxBase(parent)
{
}

QString ValueBox2::labeltext() const { return caption_->text(); }
void ValueBox2::setLabeltext(const QString& t)
{
    caption_->setText(t);
    caption_->setVisible(!t.isEmpty() && caption_->maximumWidth() > 0);
}

QString ValueBox2::dimension() const { return unit_->text(); }
void ValueBox2::setDimension(const QString& t)
{
    unit_->setText(t);
    unit_->setVisible(!t.isEmpty() && unit_->maximumWidth() > 0);
}

void ValueBox2::setLabeltextwidth(double twips)
{
    labelTwips_ = twips;
    caption_->setContentsMargins(0, 0, 0, 0);
    caption_->setFixedWidth(qMax(0, twipsToPixels(twips)));
    caption_->setVisible(twips > 0 && !caption_->text().isEmpty());
}

void ValueBox2::setTextboxwidth(double twips)
{
    fieldTwips_ = twips;
    edit_->setFixedWidth(qMax(0, twipsToPixels(twips)));
}

void ValueBox2::setDimlabelwidth(double twips)
{
    unitTwips_ = twips;
    // Its text keeps the whole width beside its gap to the field.
    const int width = qMax(0, twipsToPixels(twips));
    unit_->setFixedWidth(width > 0 ? width + kTextGap : 0);
    unit_->setVisible(twips > 0 && !unit_->text().isEmpty());
}

ValueBox4::ValueBox4(QWidget* parent)
    : ValueBoxBase(parent)
    , widthTwips_(600)
{
    setTwipsSize(this, 600, 285);
}

void ValueBox4::setBoxWidth(double twips)
{
    widthTwips_ = twips;
    resize(qMax(0, twipsToPixels(twips)), height());
}

void limitTypedLength(QLineEdit* field, int maxLength)
{
    maxLength = maxLength < 0 ? 0 : maxLength;
    if (auto* limit = dynamic_cast<TypedLengthLimit*>(const_cast<QValidator*>(field->validator()))) {
        limit->setLimit(maxLength);
        return;
    }
    if (maxLength > 0)
        field->setValidator(new TypedLengthLimit(field, maxLength));
}

} // namespace platform
