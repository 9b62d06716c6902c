#include "platform/ui/rich_text.h"

#include "platform/core/file_save.h"

#include "platform/ui/qt_color.h"
#include "platform/ui/rtf_writer.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// 720 twips at 15 twips a pixel.
constexpr double tabStopPixels = 48.0;

QString normalizedBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The program's view of a stretch of the document: Symbol runs in their
// Latin letters, LF between blocks.
QString logicalText(const QTextDocument& doc, int from, int to)
{
    QString out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int blockStart = block.position();
        if (blockStart > to)
            break;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int a = std::max(from, f.position()), b = std::min(to, f.position() + f.length());
            if (a >= b)
                continue;
            QString part = f.text().mid(a - f.position(), b - a);
            if (f.charFormat().property(SymbolRun).toBool())
                part = greekToSymbol(part);
            out += part;
        }
        const int separator = blockStart + block.length() - 1;
        if (block.next().isValid() && separator >= from && separator < to)
            out += QLatin1Char('\n');
    }
    return out;
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabStopDistance(tabStopPixels);
    setDesignFont(FontSpec());
}

void RichTextBox::setDesignFont(const FontSpec& font)
{
    document()->setDefaultFont(screenFont(font));
    QTextCharFormat f;
    f.setFontFamilies(QStringList{screenFontFamily(font.name)});
    f.setProperty(LogicalFontName, font.name);
    f.setProperty(SymbolRun, isSymbolFont(font.name));
    f.setFontPointSize(font.size);
    f.setFontWeight(font.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font.italic);
    f.setFontUnderline(font.underline);
    insertFormat_ = f;
}

int RichTextBox::SelStart() const { return selection().selectionStart(); }

int RichTextBox::SelLength() const
{
    const QTextCursor c = selection();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::setSelStart(int position)
{
    const int last = document()->characterCount() - 1;
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(position, 0, std::max(0, last)));
    setTextCursor(c);
    takeFormatAtCaret();
}

void RichTextBox::setSelLength(int length)
{
    const int last = document()->characterCount() - 1;
    const int start = SelStart();
    QTextCursor c = textCursor();
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(0, length), 0, std::max(0, last)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextBox::takeFormatAtCaret()
{
    // The caret takes the format of the character before it, as typing would.
    const QTextCursor c = textCursor();
    if (c.position() == 0)
        return;
    const QTextCharFormat f = c.charFormat();
    if (f.isImageFormat() || !f.hasProperty(LogicalFontName))
        return;
    insertFormat_ = f;
}

QString RichTextBox::SelText() const
{
    const QTextCursor c = selection();
    return logicalText(*document(), c.selectionStart(), c.selectionEnd());
}

void RichTextBox::setSelText(const QString& text)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    QString shown = normalizedBreaks(text);
    if (insertFormat_.property(SymbolRun).toBool())
        shown = symbolToGreek(shown);
    if (!shown.isEmpty())
        c.insertText(shown, insertFormat_);
    c.endEditBlock();
    setTextCursor(c);
}

QTextCharFormat RichTextBox::formatAtSelection() const
{
    const QTextCursor sel = selection();
    if (!sel.hasSelection())
        return insertFormat_;
    QTextCursor c(document());
    c.setPosition(sel.selectionStart() + 1);
    return c.charFormat();
}

void RichTextBox::applyToSelection(const QTextCharFormat& change)
{
    QTextCursor c = textCursor();
    if (c.hasSelection())
        c.mergeCharFormat(change);
    insertFormat_.merge(change);
}

bool RichTextBox::SelBold() const { return formatAtSelection().fontWeight() >= QFont::Bold; }

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    applyToSelection(f);
}

bool RichTextBox::SelItalic() const { return formatAtSelection().fontItalic(); }

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    applyToSelection(f);
}

bool RichTextBox::SelUnderline() const { return formatAtSelection().fontUnderline(); }

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    applyToSelection(f);
}

QString RichTextBox::SelFontName() const
{
    const QTextCharFormat f = formatAtSelection();
    if (f.property(SymbolRun).toBool())
        return QStringLiteral("Symbol");
    return f.property(LogicalFontName).toString();
}

void RichTextBox::setSelFontName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    const bool toSymbol = isSymbolFont(name);
    QTextCursor sel = textCursor();
    if (sel.hasSelection()) {
        // The letters shown change with the face; each keeps its other formats.
        const int start = sel.selectionStart(), end = sel.selectionEnd();
        QTextCursor e(document());
        e.beginEditBlock();
        for (int pos = start; pos < end; ++pos) {
            e.setPosition(pos);
            e.setPosition(pos + 1, QTextCursor::KeepAnchor);
            const QTextCharFormat cf = e.charFormat();
            if (cf.isImageFormat() || cf.property(SymbolRun).toBool() == toSymbol)
                continue;
            const QString ch = e.selectedText();
            const QString shown = toSymbol ? symbolToGreek(ch) : greekToSymbol(ch);
            if (shown != ch && ch.size() == 1)
                e.insertText(shown, cf);
        }
        e.endEditBlock();
        QTextCursor keep(document());
        keep.setPosition(start);
        keep.setPosition(end, QTextCursor::KeepAnchor);
        setTextCursor(keep);
    }
    QTextCharFormat f;
    if (toSymbol) {
        // The face on screen stays; the letters turn Greek.
        f.setProperty(SymbolRun, true);
    } else {
        f.setProperty(SymbolRun, false);
        f.setProperty(LogicalFontName, name.trimmed());
        f.setFontFamilies(QStringList{screenFontFamily(name)});
    }
    applyToSelection(f);
}

double RichTextBox::SelFontSize() const
{
    const double size = formatAtSelection().fontPointSize();
    return size > 0 ? size : document()->defaultFont().pointSizeF();
}

void RichTextBox::setSelFontSize(double points)
{
    if (!(points > 0 && points <= 1638))
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    applyToSelection(f);
}

platform::ColorValue RichTextBox::SelColor() const
{
    const QTextCharFormat f = formatAtSelection();
    if (!f.hasProperty(QTextFormat::ForegroundBrush))
        return platform::RGB(0, 0, 0);
    const QColor c = f.foreground().color();
    return platform::RGB(c.red(), c.green(), c.blue());
}

void RichTextBox::setSelColor(platform::ColorValue color)
{
    QTextCharFormat f;
    f.setForeground(toQColor(color));
    applyToSelection(f);
}

void RichTextBox::setSelTabStopCharacters(int characters)
{
    QTextCursor c = textCursor();
    QTextBlockFormat b = c.blockFormat();
    b.clearProperty(QTextFormat::TabPositions);
    b.clearProperty(TabStopTwips);
    if (characters > 0) {
        QFont shown = document()->defaultFont();
        shown.setFamilies(insertFormat_.fontFamilies().toStringList());
        shown.setPointSizeF(SelFontSize());
        shown.setBold(insertFormat_.fontWeight() >= QFont::Bold);
        const QString sample(characters, QLatin1Char('0'));
        // A hair short of the text's width, so that a text filling the stops
        // exactly goes on to the next one, as the tables count their tabs.
        const double step = QFontMetricsF(shown).horizontalAdvance(sample) - 0.1;
        QList<QTextOption::Tab> stops;
        for (double x = step; step > 1 && x < 8000; x += step)
            stops.append(QTextOption::Tab(x, QTextOption::LeftTab));
        b.setTabPositions(stops);
        // Word processors lay the face out by its design widths.
        QFont design = shown;
        design.setPixelSize(1000);
        design.setHintingPreference(QFont::PreferNoHinting);
        const double ems = QFontMetricsF(design).horizontalAdvance(sample) / 1000;
        b.setProperty(TabStopTwips, std::max(1, int(std::floor(ems * SelFontSize() * 20)) - 1));
    }
    c.setBlockFormat(b);
    setTextCursor(c);
}

QString RichTextBox::Text() const { return logicalText(*document(), 0, document()->characterCount() - 1); }

void RichTextBox::setText(const QString& text)
{
    clear();
    setTabStopDistance(tabStopPixels);
    if (!text.isEmpty())
        setSelText(text);
}

void RichTextBox::setLocked(bool on)
{
    locked_ = on;
    setReadOnly(on);
    // A locked box still lets the user select and copy.
    if (on)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void RichTextBox::insertPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    const QString name = QStringLiteral("bramil-bild-%1").arg(++pictureCount_);
    document()->addResource(QTextDocument::ImageResource, QUrl(name), QVariant(picture));
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(picture.width());
    f.setHeight(picture.height());
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    c.insertImage(f);
    c.endEditBlock();
    setTextCursor(c);
}

bool RichTextBox::Paste()
{
    if (locked_)
        return false;
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    if (!m)
        return false;
    if (m->hasImage()) {
        insertPicture(qvariant_cast<QImage>(m->imageData()));
        return true;
    }
    if (m->hasText()) {
        setSelText(m->text());
        return true;
    }
    return false;
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return !locked_ && source && (source->hasImage() || source->hasText());
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (locked_ || !source)
        return;
    if (source->hasImage())
        insertPicture(qvariant_cast<QImage>(source->imageData()));
    else if (source->hasText())
        setSelText(source->text());
}

void RichTextBox::copyAll()
{
    auto* m = new QMimeData;
    m->setText(document()->toPlainText());
    m->setHtml(document()->toHtml());
    const QByteArray rtf = toRtf();
    m->setData(QStringLiteral("text/rtf"), rtf);
    m->setData(QStringLiteral("application/rtf"), rtf);
    QGuiApplication::clipboard()->setMimeData(m);
}

QByteArray RichTextBox::toRtf() const { return documentToRtf(*document()); }

bool RichTextBox::SaveFile(const QString& path, int fileType, QString* error) const
{
    if (fileType != rtfRTF) {
        if (error)
            *error = QStringLiteral("Das Dateiformat wird nicht unterstützt.");
        return false;
    }
    return saveFileAtomically(path, toRtf(), error);
}

} // namespace platform
