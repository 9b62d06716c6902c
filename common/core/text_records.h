#pragma once

// Records of the suite's text files, each described once by its reader and
// read here: fields in order, however the writer spread them over lines (a
// record written on a line of its own reads as one over several). The
// layer reads each field with its kind and the range of its input box (a
// whole number as the writers write it, digits without a point), checks
// the bytes between them (a text that runs on, anything behind the last
// record), refuses the file at the first fault with one wording ("Zeile 12:
// ..."), and names what a file of an older version did not hold.
//
//     double my = 0, mz = 0;
//     std::int16_t grade = 1;
//     QString name;
//     bool snow = false;
//     int remarks = 0;
//     double nails = 0; // shown by a whole-number box, 0 in older files
//     common::TextRecords rec(bytes);
//     using F = common::RecordField;
//     rec.read({F::number(my, kForceBox), F::number(mz, kForceBox)});
//     rec.read({F::number(grade, {1, 3}), F::text(name), F::checkBox(snow)});
//     rec.read({F::number(nails, kNailBox).whole().orZero()});
//     rec.read({F::count(remarks, {0, kMaxRemarkLines})});
//     for (int i = 0; i < remarks; ++i)
//         rec.read({F::text(lines[i])});
//     // A record older versions did not write: a file that ends before it
//     // is whole, and the notice names the group.
//     rec.read({F::number(t, kPlateBox).zeroFilled(10, "Blechdicke t")}, "Blech");
//     if (!rec.finish())
//         return refuse(rec.problem());
//     showFilledValues(path, rec.filledValues());
//
// Each read stops at the first failure; every read after it does nothing, so
// a reader describes its records one after another and asks once at the end.
// Values read go straight into their targets: read into a copy of the model
// and take it only when the file was read whole.

#include "common/core/filled_values.h"
#include "common/core/text_form.h"
#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <variant>
#include <vector>

namespace common {

// The limits of an input box, min and max included: the reader takes what
// the box takes. Keep the box's limits in one table that the dialog and the
// reader both use.
struct BoxRange {
    double min;
    double max;
};
// A box without limits (a side left open is not named in a refusal).
inline constexpr BoxRange kAnyNumber{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
// Values no box limits (those the program works out itself) only have to
// be numbers of their kind.
inline constexpr BoxRange kAnySingle{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
inline constexpr BoxRange kAnyInt16{-32768, 32767};
// Any value of its kind from 0, or above 0.
inline constexpr BoxRange kNotNegative{0, kAnyNumber.max};
inline constexpr BoxRange kNotNegativeSingle{0, kAnySingle.max};
inline constexpr BoxRange kNotNegativeInt16{0, kAnyInt16.max};
inline constexpr BoxRange kAboveZero{std::numeric_limits<double>::denorm_min(), kAnyNumber.max};
inline constexpr BoxRange kAboveZeroSingle{std::numeric_limits<float>::denorm_min(), kAnySingle.max};
// A box's limits in another unit than the box shows (mm where it takes cm).
constexpr BoxRange scaled(BoxRange box, double perUnit)
{
    return {box.min * perUnit, box.max * perUnit};
}
// A box without a lower limit read into a float: down to what a float holds.
constexpr BoxRange singleBound(BoxRange box)
{
    return {box.min < kAnySingle.min ? kAnySingle.min : box.min, box.max};
}

// One field of a record: what stands there and where its value goes. The
// target must live until the record is read.
class RecordField {
public:
    // A number within the box's limits. The integer targets take a whole
    // number only as the writers write it (digits, no point): a fraction is
    // refused, never rounded (unless rounded()). An empty field reads as 0,
    // which must lie in the limits too. #TRUE# and #FALSE# read as -1 and
    // 0, as a number variable takes them, and the limits judge them so.
    static RecordField number(double& v, BoxRange r) { return {&v, r}; }
    static RecordField number(float& v, BoxRange r) { return {&v, r}; }
    static RecordField number(std::int16_t& v, BoxRange r) { return {&v, r}; }
    // The same (a flag a writer may write as a number or a word); asNumber
    // tells whether it stood as a number, for a writer that writes it back
    // in the spelling it found.
    static RecordField number(std::int16_t& v, BoxRange r, bool* asNumber)
    {
        RecordField f{&v, r};
        f.asNumber_ = asNumber;
        return f;
    }
    static RecordField number(int& v, BoxRange r) { return {&v, r}; }
    // A number kept as the cell it reads as (an empty field stays empty, a
    // quoted number is taken as its number, #TRUE# and #FALSE# stay the
    // truth values they are, judged by the limits as -1 and 0), within the
    // limits.
    static RecordField number(Cell& v, BoxRange r) { return {NumberCell{&v}, r}; }
    // A check box, by the suite's one rule (TextReader::readBool): #TRUE#,
    // #FALSE#, -1, 0, 1 or empty. asNumber tells whether it stood as a
    // number, for a writer that writes it back so.
    static RecordField checkBox(bool& v, bool* asNumber = nullptr)
    {
        RecordField f{&v, kAnyNumber};
        f.asNumber_ = asNumber;
        return f;
    }
    // A truth value as a Boolean variable takes it (TextReader::readTruth):
    // any number reads, True when it is not 0.
    static RecordField truth(bool& v)
    {
        RecordField f{&v, kAnyNumber};
        f.truth_ = true;
        return f;
    }
    // A check box by the same rule, kept as the cell it reads as (#TRUE#,
    // -1, 1, 0 or empty as it stood), for a writer that writes the cell back.
    static RecordField checkBox(Cell& v) { return {CheckBoxCell{&v}, kAnyNumber}; }
    // A truth value as a Variant takes it (TextReader::readTruth): any number
    // or truth word, or a quoted text that converts to a number, kept as the
    // cell it reads as.
    static RecordField truth(Cell& v)
    {
        RecordField f{CheckBoxCell{&v}, kAnyNumber};
        f.truth_ = true;
        return f;
    }
    // A text (a number in its place reads as its digits).
    static RecordField text(QString& v) { return {&v, kAnyNumber}; }
    // A field that holds a text or a number, kept as written (the project
    // name, the position number).
    static RecordField value(Cell& v) { return {AnyCell{&v}, kAnyNumber}; }
    // As value(), and a word written without quotes is a text too, its
    // blanks behind left out (TextReader::readAnyOrWord).
    static RecordField valueOrWord(Cell& v) { return {AnyOrWordCell{&v}, kAnyNumber}; }
    // The number of rows of a record that follows: a whole number within
    // the limits; a count the rest of the file cannot hold (each row takes
    // at least linesPerRow line ends) is refused before any row is read.
    static RecordField count(int& n, BoxRange r, int linesPerRow = 1)
    {
        RecordField f{&n, r};
        f.linesPerRow_ = linesPerRow;
        return f;
    }
    static RecordField count(std::int16_t& n, BoxRange r, int linesPerRow = 1)
    {
        RecordField f{&n, r};
        f.linesPerRow_ = linesPerRow;
        return f;
    }
    // A reference to one of the rows of another record (read before):
    // lowest to rows.
    static RecordField row(int& v, int rows, int lowest = 1) { return {&v, {double(lowest), double(rows)}}; }
    static RecordField row(std::int16_t& v, int rows, int lowest = 1) { return {&v, {double(lowest), double(rows)}}; }

    // The number as a writer writes it for a value it always holds: digits,
    // never an empty field, a quoted number or a check box's word.
    RecordField& plain()
    {
        plain_ = true;
        return *this;
    }
    // As plain(), and an empty field reads as 0 (a value a writer may leave
    // out).
    RecordField& plainOrEmpty()
    {
        plain_ = true;
        emptyToo_ = true;
        return *this;
    }
    // As plain(), and the same digits in quotes are taken too (a count
    // quoted by hand holds its number all the same).
    RecordField& plainQuotedOrNot()
    {
        plain_ = true;
        quotedToo_ = true;
        return *this;
    }
    // A whole number kept in a double, a float or a cell (a value that a
    // whole-number box shows): a fraction is refused as for the integer
    // targets; a whole value is taken however it is spelt ("4.0", "1E+15").
    // Its writer writes it with Field::wholeNumber (digits).
    RecordField& whole()
    {
        whole_ = true;
        return *this;
    }
    // For the integer targets: a number with a fraction is taken rounded
    // half to even, as a whole-number conversion takes it ("2.5" is 2,
    // "3.5" is 4); the limits and a count's rows judge the rounded value.
    // A cell keeps the number as read, and its limits judge it rounded so
    // (a count of 0 to 500 takes 500.5 and -0.3, and a refusal names the
    // whole numbers 0 to 500).
    RecordField& rounded()
    {
        rounded_ = true;
        return *this;
    }
    // 0, which older files hold for a value not set yet, or a value within
    // the box: a value between 0 and the box's lower limit is refused.
    RecordField& orZero()
    {
        orZero_ = true;
        return *this;
    }
    // A check of the value once it is read (against another value, a
    // table): a reason that is not empty refuses the field with it.
    RecordField& refuseIf(std::function<QString()> why)
    {
        check_ = std::move(why);
        return *this;
    }
    // With plain(): #TRUE# and #FALSE# without quotes are taken too, as
    // the number targets take them (a count a user may write either way).
    RecordField& truthWordsToo()
    {
        truthWords_ = true;
        return *this;
    }
    // A 0, which older versions wrote where they had no such value, takes
    // the working value and is named for the notice of filled values
    // ("Zeile 24: Variante = 1"). For the number targets, value() and
    // valueOrWord().
    RecordField& zeroFilled(double replacement, const QString& name)
    {
        fills_ = true;
        replacement_ = replacement;
        name_ = name;
        return *this;
    }
    // The value's name: a refusal of the field gives it after the line
    // ("Zeile 1 (Höhe h): ..."), and a file that ends before it names it in
    // filled() (Options::endsAfterAnyField).
    RecordField& named(const QString& name)
    {
        label_ = name;
        return *this;
    }
    // For a number cell: a field in quotes that reads as a number leaves
    // its text in *text, for a reader that writes it back as a text; any
    // other field, or a 0 that takes the working value, leaves it empty.
    RecordField& keepingQuotedText(QString* text)
    {
        quotedText_ = text;
        return *this;
    }
    // An empty field, which reads as 0, is refused ("hier fehlt die Zahl
    // (Nd)."). For the number targets.
    RecordField& notEmpty()
    {
        notEmpty_ = true;
        return *this;
    }

private:
    friend class TextRecords;
    // A cell is read in four ways: as a number, as a check box, as any value,
    // as any value or a word.
    struct NumberCell {
        Cell* cell;
    };
    struct CheckBoxCell {
        Cell* cell;
    };
    struct AnyCell {
        Cell* cell;
    };
    struct AnyOrWordCell {
        Cell* cell;
    };
    using Target = std::variant<double*, float*, std::int16_t*, int*, NumberCell, bool*, CheckBoxCell, QString*,
                                AnyCell, AnyOrWordCell>;
    RecordField(Target target, BoxRange r) : target_(target), range_(r) {}
    // A box that holds 0 takes it anyway.
    bool zeroBesideTheBox() const { return orZero_ && (range_.min > 0 || range_.max < 0); }

    Target target_;
    BoxRange range_;
    bool* asNumber_ = nullptr;
    bool truth_ = false;
    bool truthWords_ = false;
    bool plain_ = false;
    bool quotedToo_ = false;
    bool emptyToo_ = false;
    bool whole_ = false;
    bool rounded_ = false;
    bool orZero_ = false;
    int linesPerRow_ = 0; // a count when above 0
    std::function<QString()> check_;
    bool fills_ = false;
    double replacement_ = 0;
    QString name_;
    QString label_;
    bool notEmpty_ = false;
    QString* quotedText_ = nullptr;
};

// Reads a file's records one after another (see the example above).
class TextRecords {
public:
    struct Options {
        // An older, shorter file may end (but for blank lines) after any
        // whole field, even inside a record: the fields not read keep their
        // targets' values and filled() names them (by named()).
        bool endsAfterAnyField = false;
        // With endsAfterAnyField: a comma at the end of a record's line,
        // before its line end, is followed by an empty field (read as the
        // format writes an empty value), not by the end of an older file.
        bool emptyFieldBeforeTheLineEnd = false;
        // A table a user keeps by hand: its last value is read as it
        // stands, line end or not.
        bool lastValueAsItStands = false;
        // A field in quotes is a text, and the empty text "" is no number:
        // a field of no fixed kind (a double or a number cell) refuses it,
        // as it refuses any other text that is no number, where without
        // this it reads as an empty field (0). Fields of a fixed kind (a
        // single, a whole number) keep reading it as 0.
        bool quotedEmptyIsNoNumber = false;
        // The bytes are lines taken out of a file (blank ones left out):
        // the file's line (from 1) of each, which every message names.
        std::vector<int> fileLines = {};
    };
    explicit TextRecords(const QByteArray& bytes) : TextRecords(bytes, Options{}) {}
    TextRecords(const QByteArray& bytes, Options options);

    // Reads one record: its fields in order, on one line or over several
    // (a line may hold several records too). group names a
    // record that older versions did not write: a file that ends (but for
    // blank lines) before it is read whole, the record and every one after
    // it keep their targets' values, and filled() names their groups. A file
    // that ends before a record without a group is refused (unless
    // Options::endsAfterAnyField). False when the
    // record was not read (the file refused or ended before it).
    bool read(std::initializer_list<RecordField> fields, const QString& group = QString());

    // After the last record: a line that follows, but for blank ones (an
    // editor's), refuses the file. True when the file was read without fault.
    bool finish();
    // After the last record, for a file whose lines behind it are not read:
    // more values on the line the last record starts on refuse the file
    // ("Die Zeile hält mehr Werte als an dieser Stelle erwartet."), what
    // follows on later lines is left unread. True when the file was read
    // without fault.
    bool finishLeavingLaterLinesUnread();
    // The same, where empty fields behind the last value (a comma left at
    // the line's end) hold nothing: they are passed over, and a value among
    // them refuses the file as more values would.
    bool finishLeavingEmptyFieldsAndLaterLinesUnread();
    // After the last record, for a reader that stops without a finishing
    // step: every line of a file the program saves ends with its line end,
    // so bytes that end without one were cut inside their last line, and
    // the file is refused as cut. The two steps above end with it. True when
    // the file was read without fault.
    bool checkTheLastLineEnds();

    // Refuses the file at the field read last, for a reason of the reader's
    // own found after its record ("Zeile 8: „99“ – reason").
    void refuse(const QString& why);

    bool failed() const { return failed_; }
    // The field read last stood unquoted with a blank behind it (for a
    // check given to refuseIf).
    bool lastFieldEndsInABlank() const { return r_.lastFieldEndsInABlank(); }
    // The field read last stood in quotes: a text, whatever it spells.
    bool lastFieldIsQuoted() const { return r_.lastFieldIsQuoted(); }
    // The file ended before a record of a group, or before a field with
    // Options::endsAfterAnyField (not refused).
    bool ended() const { return ended_; }
    // The file was refused because it ends inside a record or before a
    // record it must hold (cut), not for a value or the shape of a line.
    bool cut() const { return failed_ && r_.firstFailure() == TextReader::Failure::PastEnd; }
    // The line (from 1) and the reason of the refusal ("Zeile 12: ..."),
    // and the line alone; empty and 0 while none.
    const QString& problem() const { return problem_; }
    int problemLine() const { return problemLine_; }
    // The groups (and with Options::endsAfterAnyField the named fields) a
    // file that ended early did not hold, then the values a 0 of an older
    // file filled.
    QStringList filled() const { return groupsLeft_ + valuesFilled_; }
    // Its two parts, for the notice that tells them apart
    // (common::showFilledValues): what was not read, and the zeros that
    // were read and replaced.
    FilledValues filledValues() const { return {groupsLeft_, valuesFilled_}; }
    // The line (from 1) on which the next record starts.
    int line() const { return r_.currentLine(); }
    // Nothing follows the records read; nothing but blank lines follows
    // (for a reader whose last records depend on what follows).
    bool atEnd() const { return r_.atEnd(); }
    bool onlyBlankLinesLeft() const { return r_.atEnd() || r_.onlyBlankLinesLeft(); }
    // The file ends here, but for blank lines (an older, shorter file).
    // Every line of a file the program saves ends with its line end: blanks
    // behind the last one are a line cut inside, and the file is refused as
    // cut (false).
    bool endsEarlyHere();
    // The file was refused as cut inside a line (not after a whole line).
    bool cutInsideALine() const { return cut() && r_.cutInsideALine(); }

private:
    bool readField(const RecordField& f);
    bool readValue(const RecordField& f);
    bool refuseField(const RecordField& f, const QString& why);
    bool fail(int line, const QString& why);
    bool failFromReader(const QString& name = QString());
    void fill(const RecordField& f, int line);
    bool endBefore(std::initializer_list<RecordField> fields, std::size_t from, int line);
    // The bytes end right after a comma: the file is refused as cut.
    bool cutAfterAComma();

    TextReader r_;
    bool endsAfterAnyField_ = false;
    bool emptyFieldBeforeTheLineEnd_ = false;
    bool quotedEmptyIsNoNumber_ = false;
    bool failed_ = false;
    bool ended_ = false;
    QString problem_;
    int problemLine_ = 0;
    int lastRecordLine_ = 0; // the line the last record read starts on
    QStringList groupsLeft_;
    QStringList valuesFilled_;
};

} // namespace common
