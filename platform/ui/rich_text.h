#pragma once

#include "platform/core/colors.h"
#include "platform/ui/canvas_fonts.h"

#include <QImage>
#include <QTextCharFormat>
#include <QTextEdit>

namespace platform {

enum RichTextFileType : int { rtfRTF = 0 };

// The rich-text box of the result views. Programs build a report through
// the selection: set SelStart, the Sel* formats, then SelText inserts at the
// caret in those formats and the caret moves behind it. A line break is a
// single LF; tab stops stand every 720 twips. Locked keeps the user from
// editing, never the program. Runs in the "Symbol" face keep their Latin
// letters (Text, RTF) and show the Greek ones on screen.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The face and size of text that carries no format of its own.
    void setDesignFont(const FontSpec& font);

    // --- selection and insertion ---
    int SelStart() const;
    void setSelStart(int position);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    // Replaces the selection; the caret stands behind the new text.
    void setSelText(const QString& text);

    bool SelBold() const;
    void setSelBold(bool on);
    bool SelItalic() const;
    void setSelItalic(bool on);
    bool SelUnderline() const;
    void setSelUnderline(bool on);
    QString SelFontName() const;
    void setSelFontName(const QString& name);
    double SelFontSize() const;
    void setSelFontSize(double points);
    platform::ColorValue SelColor() const;
    void setSelColor(platform::ColorValue color);
    // Tab stops of the caret's paragraph and of those typed after it: one
    // every `characters` characters of the font in force, a text that ends on
    // a stop going on to the next one; 0 goes back to every 720 twips.
    void setSelTabStopCharacters(int characters);

    // The whole text, LF between lines, a picture as U+FFFC.
    QString Text() const;
    void setText(const QString& text);

    bool Locked() const { return locked_; }
    void setLocked(bool on);

    // --- pictures and the clipboard ---
    // Inserts a picture at the caret, shown at its pixel size.
    void insertPicture(const QImage& picture);
    // Pastes what the clipboard holds (a picture or text) at the caret;
    // refused (false) while the box is locked.
    bool Paste();
    // Puts the whole content on the clipboard: text, HTML and RTF.
    void copyAll();

    // --- files ---
    QByteArray toRtf() const;
    // Writes the content as RTF; false (and any older file kept) on failure,
    // with a German reason in error.
    bool SaveFile(const QString& path, int fileType = rtfRTF, QString* error = nullptr) const;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;

private:
    QTextCursor selection() const { return textCursor(); }
    QTextCharFormat formatAtSelection() const;
    void applyToSelection(const QTextCharFormat& change);
    void takeFormatAtCaret();

    QTextCharFormat insertFormat_;
    bool locked_ = false;
    int pictureCount_ = 0;
};

} // namespace platform
