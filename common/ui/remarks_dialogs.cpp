/*
 * Lets the user edit a position's remarks and fill them from saved text templates. The position
 * dialog loads its boxes from a RemarkStore, and its back button writes them back and marks the
 * position changed if the stored lines differ. The template dialogs share one base class, where a
 * flag picks the list, the file and the box to fill. They put their text into the position
 * dialog's box, not into the store, so it is kept only once that dialog's own back button is
 * pressed.
 */
#include "common/ui/remarks_dialogs.h"

#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace common {

namespace {
// Captions and tips carry umlauts in plain char strings, so they are read as UTF-8.
QPushButton* button(const char* caption, const char* tip, QWidget* parent, double l, double t, double w, double h)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setToolTip(QString::fromUtf8(tip));
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

// All three forms are needed: toPlainText() gives "\n", but a cursor's selectedText() gives the
// Unicode separators. Without them room() would count a selected line break as one character
// instead of two.
bool isBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Characters as the box counts them: it holds each line break as CR LF.
int heldLength(const QString& text)
{
    // "ab\ncd" has 5 characters and one break, so it counts as 6.
    return int(text.size() + std::count_if(text.begin(), text.end(), isBreak));
}

// The longest start of text that takes at most room held characters; a
// line break goes in whole or not at all.
QString fittingStart(const QString& text, int room)
{
    // With room 3, "ab\ncd" gives "ab": the two letters use 2, and the break would bring it to 4.
    // Room of zero or less gives an empty string.
    int used = 0;
    qsizetype n = 0;
    for (; n < text.size(); ++n) {
        const int size = isBreak(text[n]) ? 2 : 1;
        if (used + size > room)
            break;
        used += size;
    }
    return text.left(n);
}

// A QTextEdit with a limit on what the user types, pastes or drops.
class RemarkBox : public QTextEdit {
public:
    RemarkBox(QWidget* parent, int maxTyped) : QTextEdit(parent), maxTyped_(maxTyped) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (maxTyped_ > 0 && typedLength(e) > room()) {
            e->accept();
            return;
        }
        QTextEdit::keyPressEvent(e);
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        // Without a limit, or for data that carries no text, the base class does the whole
        // insertion.
        if (maxTyped_ <= 0 || !source->hasText()) {
            QTextEdit::insertFromMimeData(source);
            return;
        }
        QString t = source->text();
        // CR LF is replaced before the lone CR; the other way round each CR LF would become two
        // line breaks.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        t = fittingStart(t, room());
        if (!t.isEmpty()) {
            // Inserting replaces the selection, which room() has already counted as free.
            textCursor().insertText(t);
            ensureCursorVisible();
        }
    }
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        // The lower bound of 0 lets an event with nothing to commit, such as a running
        // composition, reach the base class even when the box already holds more than the limit.
        if (maxTyped_ > 0 && heldLength(e->commitString()) > std::max(room(), 0)) {
            // Only the committed text is shortened; the preedit text, its attributes and the
            // replacement range are carried over so that the composition goes on as the input
            // method expects.
            QInputMethodEvent cut(e->preeditString(), e->attributes());
            cut.setCommitString(fittingStart(e->commitString(), room()), e->replacementStart(),
                                e->replacementLength());
            QTextEdit::inputMethodEvent(&cut);
            return;
        }
        QTextEdit::inputMethodEvent(e);
    }

private:
    // Characters that may still go in, in place of the selection.
    int room() const { return maxTyped_ - (heldLength(toPlainText()) - heldLength(textCursor().selectedText())); }
    // How many characters the key types: Enter a line break, CR LF, a
    // printable key its text; 0 for keys that type nothing.
    static int typedLength(const QKeyEvent* e)
    {
        // Tested by key, since the text of Enter is a control character and would count as 0
        // below.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            return 2;
        const QString t = e->text();
        // Backspace and Ctrl combinations can carry control characters as text, which are not
        // printable and so count as 0. Tab is not printable either but does go into the box, so it
        // is let through by name.
        if (t.isEmpty() || !(t[0].isPrint() || t[0] == QLatin1Char('\t')))
            return 0;
        return int(t.size());
    }

    int maxTyped_;
};

} // namespace

QTextEdit* makeRemarkBox(QWidget* parent, int columns, int maxTyped)
{
    auto* box = new RemarkBox(parent, maxTyped);
    // Pasted text loses its formatting; another font would upset the wrapping by columns.
    box->setAcceptRichText(false);
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    box->setFont(f);
    box->setLineWrapMode(QTextEdit::FixedColumnWidth);
    box->setLineWrapColumnOrWidth(columns);
    // Breaks between words where possible, but inside a word that is longer than a whole line, so
    // no display line runs past the column limit.
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return box;
}

QString remarkBoxText(const QTextEdit* box)
{
    return box->toPlainText();
}

int RemarkLineSplit(const QTextEdit* box, Array<QString, 1>& lines)
{
    // The column is read from the box, so the split uses the width that makeRemarkBox gave it.
    return RemarkLineSplit(remarkBoxText(box), box->lineWrapColumnOrWidth(), lines);
}

// The box is the parent and deletes the check with itself, so a caller need not keep the pointer.
ThreeLineCheck::ThreeLineCheck(QTextEdit* box, int columns)
    : QObject(box)
    , box_(box)
    , columns_(columns)
{
    // The text already in the box counts as accepted without being checked; it is what the first
    // rejected edit falls back to.
    accepted_ = remarkBoxText(box);
    connect(box, &QTextEdit::textChanged, this, [this] { check(); });
}

// Runs on every text change, also one made by the program: a loaded or taken-over text that needs
// a fourth line is replaced by the last accepted text just as a typed one is.
void ThreeLineCheck::check()
{
    if (busy_)
        return;
    const QString text = remarkBoxText(box_);
    if (fitsPreliminaryLines(text, columns_)) {
        accepted_ = text;
        return;
    }
    // Undo the edit that made the fourth line.
    busy_ = true;
    // Setting the text raises textChanged again, and busy_ makes that nested call return at once.
    box_->setPlainText(accepted_);
    busy_ = false;
}

// Without the preliminary part, Frame1, Text2, Command1 and Command4 stay null. The other methods
// take a null Text2 as the sign of the remarks-only form.
PositionRemarksDialog::PositionRemarksDialog(SuiteHost& host, RemarkStore store, bool withPreliminary)
    : SuiteDialog()
    , host_(host)
    , store_(store)
{
    setWindowTitle(QStringLiteral("  Bemerkungen zur Position"));
    platform::setTwipsSize(this, 10470, withPreliminary ? 8430 : 6390);
    centerOnScreen();
    double top = 120;
    if (withPreliminary) {
        Frame1 = new QFrame(this);
        Frame1->setFrameShape(QFrame::Box);
        platform::setTwipsGeometry(Frame1, 120, top, 10215, 1695);
        platform::setTwipsGeometry(new QLabel(QStringLiteral("Vorbemerkungen (stehen am Beginn des Ausdrucks) - es sind max. 3 Zeilen zulässig"), Frame1),
            120, 30, 9975, 240);
        Text2 = makeRemarkBox(Frame1, kPreliminaryBoxColumns, kMaxPreliminaryTyped);
        Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        platform::setTwipsGeometry(Text2, 120, 270, 9975, 855);
        Command1 = button("Text löschen", "Texte löschen", Frame1, 120, 1200, 4900, 375);
        Command4 = button("Textvorlage laden / erstellen", "Textvorlagen laden / erstellen", Frame1, 5195, 1200, 4900, 375);
        connect(Command1, &QPushButton::clicked, this, [this] { Text2->clear(); });
        connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
        // Moves everything below down by the frame and a gap: Frame2 starts at 120 + 1695 + 60 =
        // 1875 instead of 120, and ComBem at 7590 instead of 5835.
        top += 1695 + 60;
    }
    Frame2 = new QFrame(this);
    Frame2->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(Frame2, 120, top, 10215, 5655);
    platform::setTwipsGeometry(new QLabel(QStringLiteral("Zusatzbemerkungen (stehen am Ende des Ausdrucks) - beliebige Zeilenanzahl"), Frame2),
        120, 30, 9975, 240);
    // No typing limit is passed, so this box takes any length.
    Text1 = makeRemarkBox(Frame2, kRemarkBoxColumns);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setTwipsGeometry(Text1, 120, 270, 9975, 4815);
    Command2 = button("Text löschen", "Texte löschen", Frame2, 120, 5160, 4900, 375);
    Command3 = button("Textvorlage laden / erstellen", "Textvorlagen laden / erstellen", Frame2, 5195, 5160, 4900, 375);
    ComBem = button("Zurück", "Zurück", this, 120, top + 5655 + 60, 10215, 435);
    connect(Command2, &QPushButton::clicked, this, [this] { Text1->clear(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(ComBem, &QPushButton::clicked, this, [this] { ComBem_Click(); });
    // The dialog deletes itself after unloading; a pointer to it must not be used after that.
    connect(this, &platform::Form::unloadedForm, this, &QObject::deleteLater);
}

void PositionRemarksDialog::Form_Load()
{
    if (Text2) {
        Text2->clear();
        // Created on the emptied box and before the stored text goes in, so that text is checked
        // too. If it needs more than three display lines, the box falls back to empty.
        check_ = new ThreeLineCheck(Text2, kPreliminaryBoxColumns);
        const QString prelim = preliminaryRemarksText(store_);
        if (!prelim.isEmpty())
            Text2->setPlainText(prelim);
    }
    if (store_.RemarkLineCount > 0)
        Text1->setPlainText(remarksText(store_));
}

void PositionRemarksDialog::Form_Resize()
{
    setTopmost(true);
}

void PositionRemarksDialog::Command3_Click()
{
    // The new dialog gets a reference to this one, through which it later fills Text1. It deletes
    // itself on unloading, and the QPointer then becomes null.
    templates_ = new RemarkTemplatesDialog(host_, *this);
    templates_->showModeless(this);
}

void PositionRemarksDialog::Command4_Click()
{
    // Reached from the button in the preliminary frame; the text chosen there goes to Text2.
    templates_ = new PreliminaryRemarkTemplatesDialog(host_, *this);
    templates_->showModeless(this);
}

namespace {
// What of the remarks the position's file keeps: the count, its lines and
// the three preliminary lines.
QStringList storedRemarks(const RemarkStore& r)
{
    QStringList out{QString::number(r.RemarkLineCount)};
    // An index outside the array adds an empty string instead of being read, so the list has 1 +
    // count + 3 entries for any count from 0 up. With a count of 2 that is 6.
    for (int i = 1; i <= r.RemarkLineCount; ++i)
        out << (r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString());
    for (int i = 1; i <= 3; ++i)
        out << (r.PreliminaryRemarkLines.inRange(i) ? r.PreliminaryRemarkLines(i) : QString());
    return out;
}
} // namespace

void PositionRemarksDialog::ComBem_Click()
{
    platform::doEvents();
    // Must be taken before storing, which overwrites the old lines it is compared with.
    const QStringList before = storedRemarks(store_);
    if (Text2) {
        storeRemarks(store_, remarkBoxText(Text1), remarkBoxText(Text2));
    } else {
        // The remarks-only form stores no preliminary lines.
        Array<QString, 1> unused;
        // The temporary store works on this local count, so the new value has to be copied back
        // afterwards. The remark lines need no such step, since the store's own array is passed;
        // the preliminary part lands in the unused one.
        std::int16_t count = store_.RemarkLineCount;
        storeRemarks(RemarkStore{unused, store_.RemarkLines, count}, remarkBoxText(Text1), QString());
        store_.RemarkLineCount = count;
    }
    // Compares stored lines, not keystrokes: text that was changed and then changed back leaves
    // the position unmarked.
    if (storedRemarks(store_) != before)
        host_.markPositionChanged();
    unload();
}

RemarkTemplatesDialogBase::RemarkTemplatesDialogBase(SuiteHost& host, PositionRemarksDialog& remarks, bool preliminary)
    : SuiteDialog()
    , host_(host)
    , remarks_(remarks)
    , preliminary_(preliminary)
{
    setWindowTitle(preliminary ? QStringLiteral("  Textvorlagen für Vorbemerkungen") : QStringLiteral("  Textvorlagen für Bemerkungen"));
    // The layout below follows from this height. For 900 the button row lies at 300 + 900 + 90 =
    // 1290 and ComBem at 2190; for 6180 they lie at 6570 and 7470.
    const double textHeight = preliminary ? 900 : 6180;
    platform::setTwipsSize(this, 13815, preliminary ? 3045 : 8310);
    platform::setTwipsGeometry(new QLabel(QStringLiteral("Vorlagen:"), this), 120, 60, 3255, 240);
    List1 = new platform::ListBox(this);
    platform::setTwipsGeometry(List1, 120, 300, 3255, textHeight);
    platform::setTwipsGeometry(
        new QLabel(preliminary ? QStringLiteral("Text:  (max. 3 Zeilen)") : QStringLiteral("Text: "), this), 3495, 60, 9975, 240);
    // Both template boxes lose the width of their scroll bar.
    Text1 = makeRemarkBox(this, kRemarkBoxColumns);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setTwipsGeometry(Text1, 3495, 300, 9975, textHeight);
    const double row = 300 + textHeight + 90;
    Command2 = button("neue Vorlage anlegen -->", "neue Textvorlage anlegen", this, 120, row, 3255, 375);
    platform::setTwipsGeometry(new QLabel(QStringLiteral("Name der Vorlage: "), this), 3495, row + 60, 1800, 300);
    Text2 = new QLineEdit(this);
    platform::limitTypedLength(Text2, 40);
    platform::setTwipsGeometry(Text2, 5300, row, 5600, 375);
    Command3 = button("Vorlage sichern", "Vorlage sichern", this, 11000, row, 2470, 375);
    Command1 = button("Abbruch ohne Übernehmen", "Übernehmen und zurück", this, 120, row + 465, 13350, 375);
    ComBem = button("Übernehmen und zurück", "Übernehmen und zurück", this, 120, row + 900, 13350, 375);
    // Checks at this box's own column count. Text2 in the position dialog has its own check at
    // kPreliminaryBoxColumns, which a text taken over must pass as well.
    if (preliminary)
        new ThreeLineCheck(Text1, kRemarkBoxColumns);
    // Raised by a click and by a choice made with the keys.
    connect(List1, &platform::ListBox::Click, this, [this] { List1_Click(List1->ListIndex()); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Leaves without touching the remarks; templates already saved stay saved.
    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
    connect(ComBem, &QPushButton::clicked, this, [this] { ComBem_Click(); });
    connect(this, &platform::Form::unloadedForm, this, &QObject::deleteLater);
}

RemarkTemplateList& RemarkTemplatesDialogBase::list()
{
    // The lists belong to the host and outlive the dialog.
    return preliminary_ ? host_.preliminaryTemplates : host_.remarkTemplates;
}

void RemarkTemplatesDialogBase::Form_Load()
{
    Text2->clear();
    // Name and save button stay disabled until Command2_Click starts a new template.
    Text2->setEnabled(false);
    Command3->setEnabled(false);
    List1->clear();
    // The file is read again at each load, before fillList shows the result.
    readTemplates(preliminary_ ? kPreliminaryTemplateFile : kRemarkTemplateFile, list());
    fillList();
}

void RemarkTemplatesDialogBase::Form_Resize()
{
    setTopmost(true);
}

void RemarkTemplatesDialogBase::fillList()
{
    List1->clear();
    // Stops at the smaller of the two sizes. Row i shows templates[i], and List1_Click relies on
    // that order.
    for (int i = 0; i < list().count && i < list().templates.size(); ++i)
        List1->addItem(list().templates[i].name);
}

void RemarkTemplatesDialogBase::List1_Click(int row)
{
    // A negative row means no entry is chosen; the text box then keeps its content.
    if (row >= 0 && row < list().templates.size())
        Text1->setPlainText(list().templates[row].text);
}

void RemarkTemplatesDialogBase::Command2_Click()
{
    Text2->setEnabled(true);
    Command3->setEnabled(true);
    Text1->clear();
}

void RemarkTemplatesDialogBase::Command3_Click()
{
    platform::doEvents();
    // The text as the box holds it, each line break a CR LF.
    QString text = remarkBoxText(Text1);
    // toPlainText() holds only "\n", so no break is doubled: "a\nb" becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    appendTemplate(host_.settingsFiles(), preliminary_ ? kPreliminaryTemplateFile : kRemarkTemplateFile, list(),
        {Text2->text(), text});
    // Rebuilds the rows from the same list that was handed to appendTemplate.
    fillList();
    Text2->clear();
    // A second click cannot save the text again; Command2_Click has to enable the button first.
    Command3->setEnabled(false);
}

void RemarkTemplatesDialogBase::ComBem_Click()
{
    platform::doEvents();
    // Text2 is null in the remarks-only form, hence the test below.
    QTextEdit* target = preliminary_ ? remarks_.Text2 : remarks_.Text1;
    // Replaces the whole text of the target rather than adding to it. For the preliminary box this
    // triggers its ThreeLineCheck, which puts the former text back if the new one does not fit.
    if (target)
        target->setPlainText(remarkBoxText(Text1));
    unload();
}

PositionRemarksDialog* showPositionRemarksDialog(SuiteHost& host, RemarkStore store, bool withPreliminary)
{
    // Owned by no one here: the constructor ties deletion to unloading, so a caller that keeps the
    // result should hold it in a QPointer.
    auto* dialog = new PositionRemarksDialog(host, store, withPreliminary);
    dialog->showModeless(host.mainWindow());
    return dialog;
}

} // namespace common
