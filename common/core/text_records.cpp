#include "common/core/text_records.h"

#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace common {

TextRecords::TextRecords(const QByteArray& bytes, Options options)
    : r_(bytes), endsAfterAnyField_(options.endsAfterAnyField),
      emptyFieldBeforeTheLineEnd_(options.emptyFieldBeforeTheLineEnd),
      quotedEmptyIsNoNumber_(options.quotedEmptyIsNoNumber)
{
    r_.takeFileLines(std::move(options.fileLines));
    r_.readTheLastValueAsItStands(options.lastValueAsItStands);
}

bool TextRecords::fail(int line, const QString& why)
{
    if (!failed_) {
        failed_ = true;
        problemLine_ = line;
        problem_ = QStringLiteral("Zeile %1: ").arg(line) + why;
    }
    return false;
}

bool TextRecords::failFromReader(const QString& name)
{
    if (!failed_) {
        failed_ = true;
        problemLine_ = r_.failureLine();
        problem_ = r_.failureText();
        // A named field's name goes after its line; a cut file names no line.
        if (!name.isEmpty() && problem_.startsWith(QStringLiteral("Zeile %1: ").arg(problemLine_)))
            problem_ = QStringLiteral("Zeile %1 (%2): ").arg(problemLine_).arg(name) + r_.failureReason();
    }
    return false;
}

void TextRecords::refuse(const QString& why)
{
    if (failed_)
        return;
    r_.refuseLastField(why);
    failFromReader();
}

namespace {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

QString outsideTheBoxOrZero(const BoxRange& box)
{
    if (isAboveZeroBound(box.min))
        return box.max >= kAnySingle.max
            ? QStringLiteral("Der Wert muss größer als 0 sein (0 für nicht gesetzt).")
            : QStringLiteral("Der Wert muss größer als 0 und höchstens %1 sein (0 für nicht gesetzt).")
                  .arg(platform::plainNumber(box.max));
    return box.max >= kAnySingle.max
        ? QStringLiteral("Der Wert liegt unter dem zulässigen Mindestwert %1 (0 für nicht gesetzt).")
              .arg(platform::plainNumber(box.min))
        : QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs von %1 bis %2 (0 für nicht gesetzt).")
              .arg(platform::plainNumber(box.min), platform::plainNumber(box.max));
}

} // namespace

bool TextRecords::refuseField(const RecordField& f, const QString& why)
{
    if (failed_)
        return false;
    r_.refuseLastField(why);
    return failFromReader(f.label_);
}

bool TextRecords::readValue(const RecordField& f)
{
    // A field of 0 or the box is read within its type's limits and its box
    // checked once it is read, so that either side is refused alike.
    const BoxRange k = f.zeroBesideTheBox() ? kAnyNumber : f.range_;
    const auto int32 = [&](int& v) {
        return r_.readInt32(v, int(std::max(k.min, -2147483648.0)), int(std::min(k.max, 2147483647.0)));
    };
    // The empty text "" in a field of no fixed kind (a double or a number
    // cell) is refused as no number before its box is judged.
    const auto emptyText = [&] {
        if (!quotedEmptyIsNoNumber_ || !r_.lastFieldIsQuotedEmpty())
            return false;
        r_.refuseLastFieldAsNo("keine Zahl");
        return true;
    };
    const auto read = Overloaded{
        [&](double* v) {
            if (!quotedEmptyIsNoNumber_)
                return r_.readDouble(*v, k.min, k.max);
            double d = 0;
            if (!r_.readDouble(d, kAnyNumber.min, kAnyNumber.max) || emptyText())
                return false;
            if (!(d >= k.min && d <= k.max))
                return r_.refuseLastFieldOutOfRange(k.min, k.max);
            *v = d;
            return true;
        },
        [&](float* v) { return r_.readSingle(*v, k.min, k.max); },
        [&](std::int16_t* v) {
            // Read as a whole number so that a value beyond 16 bits is
            // named with the box's limits, not the type's.
            int i = 0;
            const bool ok = r_.readInt32(i, int(std::max(k.min, -32768.0)), int(std::min(k.max, 32767.0)));
            if (ok)
                *v = std::int16_t(i);
            return ok;
        },
        [&](int* v) { return int32(*v); },
        [&](RecordField::NumberCell c) {
            if (!f.rounded_ && !quotedEmptyIsNoNumber_)
                return r_.readAnyNumber(*c.cell, k.min, k.max, true);
            Cell v;
            if (!r_.readAnyNumber(v, kAnyNumber.min, kAnyNumber.max, true) || emptyText())
                return false;
            if (!f.rounded_) {
                if (!(v.num() >= k.min && v.num() <= k.max))
                    return r_.refuseLastFieldOutOfRange(k.min, k.max);
                *c.cell = v;
                return true;
            }
            const double whole = platform::roundHalfEven(v.num());
            if (!(whole >= k.min && whole <= k.max))
                return r_.refuseLastFieldOutOfRange(k.min, k.max);
            *c.cell = v;
            return true;
        },
        [&](bool* v) { return f.truth_ ? r_.readTruth(*v) : r_.readBool(*v, f.asNumber_); },
        [&](RecordField::CheckBoxCell c) { return f.truth_ ? r_.readTruth(*c.cell) : r_.readBool(*c.cell); },
        [&](QString* v) { return r_.readText(*v); },
        [&](RecordField::AnyCell c) { return r_.readAny(*c.cell); },
        [&](RecordField::AnyOrWordCell c) { return r_.readAnyOrWord(*c.cell); },
    };
    return std::visit(read, f.target_);
}

bool TextRecords::readField(const RecordField& f)
{
    // The number a target holds once read (0 for a text or a check box).
    const auto numberIn = Overloaded{
        [](double* v) { return *v; },
        [](float* v) { return double(*v); },
        [](std::int16_t* v) { return double(*v); },
        [](int* v) { return double(*v); },
        [](RecordField::NumberCell c) { return c.cell->num(); },
        [](auto&&) { return 0.0; },
    };
    if (!readValue(f))
        return failFromReader(f.label_);
    const bool integer = std::holds_alternative<std::int16_t*>(f.target_) || std::holds_alternative<int*>(f.target_);
    const bool number = integer || std::holds_alternative<double*>(f.target_) || std::holds_alternative<float*>(f.target_)
        || std::holds_alternative<RecordField::NumberCell>(f.target_);
    // A number variable takes #TRUE# and #FALSE# as the whole numbers -1
    // and 0 (the only fields starting with "#" that read).
    const bool truthWord = number && r_.lastFieldIsTruthWord();
    if (integer && f.asNumber_)
        *f.asNumber_ = !truthWord;
    // A double, a float or a cell is judged by the value read: "4.0" and
    // "1E+15" are whole numbers however they are spelt. The integer targets
    // have been rounded on reading, so only the spelling still shows a fraction.
    const auto wholeValue = [&] {
        const double v = std::visit(numberIn, f.target_);
        return std::isfinite(v) && std::floor(v) == v;
    };
    const bool mayBeAFraction = integer ? !f.rounded_ : f.whole_ && !wholeValue();
    if (mayBeAFraction && !truthWord && !r_.lastFieldIsWhole()) {
        r_.refuseLastFieldAsNo("keine ganze Zahl");
        return failFromReader(f.label_);
    }
    // A field in quotes is a text, and the text "#TRUE#" is no number: the
    // truth words are truth values only where they stand bare.
    if (number && r_.lastFieldIsQuotedTruthWord()) {
        r_.refuseLastFieldAsNo("keine Zahl");
        return failFromReader(f.label_);
    }
    if (f.plain_ && !(f.truthWords_ && truthWord) && !(f.quotedToo_ ? r_.lastFieldHoldsDigits() : r_.lastFieldIsDigits())
        && !(f.emptyToo_ && r_.lastFieldIsEmpty())) {
        r_.refuseLastFieldAsNo("keine Zahl");
        return failFromReader(f.label_);
    }
    if (f.notEmpty_ && r_.lastFieldIsEmpty()) {
        refuse(f.label_.isEmpty() ? QStringLiteral("hier fehlt die Zahl.")
                                  : QStringLiteral("hier fehlt die Zahl (%1).").arg(f.label_));
        return false;
    }
    if (f.zeroBesideTheBox()) {
        // Compared in the target's precision: 0.01 as a float is a box's
        // lowest value, although it lies a little below 0.01.
        const BoxRange& box = f.range_;
        const auto inBox = Overloaded{
            [&](float* v) {
                const auto edge = [](double x) { return float(std::clamp(x, kAnySingle.min, kAnySingle.max)); };
                return *v == 0 || (*v >= edge(box.min) && *v <= edge(box.max));
            },
            [&](auto&& target) {
                const double v = numberIn(target);
                return v == 0 || (v >= box.min && v <= box.max);
            },
        };
        if (!std::visit(inBox, f.target_))
            return refuseField(f, outsideTheBoxOrZero(box));
    }
    if (f.linesPerRow_ > 0) {
        // Every row takes at least its line ends: a count the rest cannot
        // hold is refused before a reader makes room for its rows.
        if (std::visit(numberIn, f.target_) * f.linesPerRow_ > double(r_.charsLeft())) {
            refuse(QStringLiteral("Die Datei hält weniger Zeilen, als diese Anzahl ankündigt."));
            return false;
        }
    }
    if (f.check_) {
        const QString why = f.check_();
        if (!why.isEmpty()) {
            refuse(why);
            return false;
        }
    }
    if (f.quotedText_)
        *f.quotedText_ = std::holds_alternative<RecordField::NumberCell>(f.target_) && r_.lastFieldIsQuoted()
            ? r_.lastFieldText()
            : QString();
    return true;
}

void TextRecords::fill(const RecordField& f, int line)
{
    if (!f.fills_)
        return;
    bool zero = false;
    QString shown = platform::plainNumber(f.replacement_);
    const auto zeroTo = [&](auto* v) {
        using T = std::remove_pointer_t<decltype(v)>;
        if ((zero = *v == 0))
            *v = T(f.replacement_);
    };
    std::visit(Overloaded{
                   [&](double* v) { zeroTo(v); },
                   [&](float* v) {
                       zeroTo(v);
                       if (zero)
                           shown = platform::plainNumber(*v); // with its own digits (0.8, not 0.800000011920929)
                   },
                   [&](std::int16_t* v) { zeroTo(v); },
                   [&](int* v) { zeroTo(v); },
                   [&](RecordField::NumberCell c) {
                       if ((zero = c.cell->num() == 0))
                           *c.cell = Cell(f.replacement_);
                   },
                   [&](RecordField::AnyCell c) {
                       if ((zero = c.cell->num() == 0))
                           *c.cell = Cell(f.replacement_);
                   },
                   [&](RecordField::AnyOrWordCell c) {
                       // A word or a text that is no number is no 0.
                       double v = 0;
                       if ((zero = c.cell->toNumber(v) && v == 0))
                           *c.cell = Cell(f.replacement_);
                   },
                   [](auto&&) {},
               },
               f.target_);
    if (zero && f.quotedText_)
        f.quotedText_->clear();
    if (zero)
        valuesFilled_ << QStringLiteral("Zeile %1: %2 = %3").arg(line).arg(f.name_, shown);
}

bool TextRecords::endBefore(std::initializer_list<RecordField> fields, std::size_t from, int line)
{
    ended_ = true;
    std::size_t i = 0;
    for (const RecordField& f : fields) {
        if (i++ < from)
            fill(f, line);
        else if (!f.label_.isEmpty() && !groupsLeft_.contains(f.label_))
            groupsLeft_ << f.label_;
    }
    return false;
}

bool TextRecords::cutAfterAComma()
{
    if (!r_.atEnd() || !r_.lastFieldEndedAtAComma())
        return false;
    Cell cut;
    r_.readAny(cut);
    failFromReader();
    return true;
}

bool TextRecords::read(std::initializer_list<RecordField> fields, const QString& group)
{
    if (failed_)
        return false;
    // Every writer ends each record with its line end: bytes that end right
    // after a comma were cut there, also where an older file would end.
    if (!ended_ && cutAfterAComma())
        return false;
    // Blank lines after the last record are an editor's: a record of a
    // newer version that stands there is not in the file.
    if (ended_ || (!group.isEmpty() && endsEarlyHere())) {
        ended_ = true;
        if (!group.isEmpty() && !groupsLeft_.contains(group))
            groupsLeft_ << group;
        return endsAfterAnyField_ ? endBefore(fields, 0, 0) : false;
    }
    // Blanks cut inside a line refused the file there.
    if (failed_)
        return false;
    const int line = r_.currentLine();
    lastRecordLine_ = line;
    std::size_t i = 0;
    for (const RecordField& f : fields) {
        // The record's line goes on after its comma up to the line end that
        // closes it: the field stands there, empty.
        const bool emptyBeforeTheLineEnd = emptyFieldBeforeTheLineEnd_ && i > 0 && r_.lastFieldEndedAtAComma()
            && !r_.atEnd() && !r_.cutInsideALine();
        if (endsAfterAnyField_ && r_.onlyBlankLinesLeft() && !emptyBeforeTheLineEnd) {
            if (cutAfterAComma() || !endsEarlyHere())
                return false;
            return endBefore(fields, i, line);
        }
        ++i;
        if (!readField(f))
            return false;
    }
    for (const RecordField& f : fields)
        fill(f, line);
    return true;
}

bool TextRecords::endsEarlyHere()
{
    if (failed_ || !(r_.atEnd() || r_.onlyBlankLinesLeft()))
        return false;
    if (r_.refuseBlanksCutInsideALine())
        return failFromReader();
    return true;
}

bool TextRecords::finishLeavingLaterLinesUnread()
{
    if (!failed_ && !r_.atEnd() && r_.currentLine() == lastRecordLine_)
        refuse(QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet."));
    // The later lines are not read, but a saved file ends each with its
    // line end: one without was cut.
    return checkTheLastLineEnds();
}

bool TextRecords::finishLeavingEmptyFieldsAndLaterLinesUnread()
{
    while (!failed_ && r_.lastFieldEndedAtAComma()) {
        if (cutAfterAComma())
            return false;
        Cell behind;
        if (!r_.readAny(behind))
            return failFromReader();
        if (!behind.isEmpty())
            refuse(QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet."));
    }
    return finishLeavingLaterLinesUnread();
}

bool TextRecords::checkTheLastLineEnds()
{
    if (!failed_ && r_.refuseACutLastLine())
        failFromReader();
    return !failed_;
}

bool TextRecords::finish()
{
    if (!failed_) {
        // Read field after field, the last record may still stop at a
        // comma: more follows on its line, or the file was cut there.
        if (!ended_ && r_.lastFieldEndedAtAComma()) {
            if (r_.charsLeft() > 0)
                return fail(r_.lastFieldLine(), QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet."));
            cutAfterAComma();
            return false;
        }
        // A file that ended early is followed by blank lines only; they end
        // as its lines do there too.
        r_.refuseLinesAfterTheLast();
        if (r_.failed())
            failFromReader();
    }
    return !failed_;
}

} // namespace common
