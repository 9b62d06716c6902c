#pragma once

#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

#include <QImage>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <QStringList>

#include <algorithm>
#include <vector>

namespace padfooting {

// Appends at the caret of the report box with the format in force, as every
// chapter of the result view does.
class ReportWriter {
public:
    explicit ReportWriter(platform::RichTextBox& box) : box_(box) {}

    ReportWriter& operator<<(const QString& text)
    {
        append(text);
        return *this;
    }
    ReportWriter& br(int n = 1)
    {
        append(QString(n, QLatin1Char('\n')));
        return *this;
    }
    ReportWriter& tab(int n = 1)
    {
        if (n > 0)
            append(QString(n, QLatin1Char('\t')));
        return *this;
    }
    void bold(bool on) { box_.setSelBold(on); }
    void underline(bool on) { box_.setSelUnderline(on); }
    // The tables stand on the box's default stops every 720 twips.
    void size(double points) { box_.setSelFontSize(points); }
    void colour(int paletteIndex);
    // Bold heading with a row of "-" of its length (or of `dashes`), bold off.
    void heading(const QString& text, int dashes = -1);
    // A Greek letter in "Symbol" 12 pt; then back to "Courier New" 10 pt.
    void greek(const QString& latinLetter);
    void picture(const QImage& image) { box_.insertPicture(image); }

    platform::RichTextBox& box() { return box_; }

private:
    // The screen sets 10-pt text in a 13-px face, 7,8 px a character, so
    // six characters end short of a 48-px stop that six 120-twip characters
    // of the saved text fill, and the tab after them would stop one stop
    // early. Fully hinted, the character is 8 px, 120 twips. At 8 pt the
    // screen's 11-px face crosses the stops where 96-twip characters do.
    void append(const QString& text)
    {
        const int from = box_.SelStart();
        box_.setSelText(text);
        if (box_.SelFontSize() != 10)
            return;
        QTextCursor c(box_.document());
        c.setPosition(from);
        c.setPosition(box_.SelStart(), QTextCursor::KeepAnchor);
        QTextCharFormat hinted;
        hinted.setFontHintingPreference(QFont::PreferFullHinting);
        c.mergeCharFormat(hinted);
    }

    platform::RichTextBox& box_;
};

inline QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

// The box's default tab stops lie every 720 twips; the text face is 0,6 em
// wide, so a 10-pt character takes 120 twips (six to a stop) and an 8-pt one
// 96 twips.
constexpr int kTabStopTwips = 720;
constexpr int kCharTwips10 = 120;
constexpr int kCharTwips8 = 96;

// Tabs from a cell starting at `from` holding `chars` characters to the
// column at `to` [twips]. A text that fills a stop exactly goes on to the
// next one, as in a word processor; at least one tab.
inline int tabsBetween(int from, int chars, int to, int charTwips)
{
    const int end = from + chars * charTwips;
    return std::max(1, to / kTabStopTwips - end / kTabStopTwips);
}

// The columns of a table's caption row, each caption after its number of
// tabs (one where `tabs` gives none): each row's cells reach the stop their
// caption stands at.
class CaptionColumns {
public:
    CaptionColumns(const QStringList& captions, int charTwips, const std::vector<int>& tabs = {})
        : charTwips_(charTwips)
    {
        int x = 0;
        for (int k = 0; k < int(captions.size()); ++k) {
            const int n = k == 0 ? 0 : k - 1 < int(tabs.size()) ? std::max(1, tabs[std::size_t(k - 1)]) : 1;
            if (n > 0)
                x = x / kTabStopTwips * kTabStopTwips + n * kTabStopTwips;
            starts_.push_back(x);
            if (n > 0)
                row_ += QString(n, QLatin1Char('\t'));
            row_ += captions[k];
            x += int(captions[k].size()) * charTwips_;
        }
    }
    // The caption row with its tabs.
    const QString& row() const { return row_; }
    // Where the caption of `column` starts [twips].
    int start(int column) const { return starts_[std::size_t(column)]; }
    // Tabs after `text` standing in `column` to reach the next column.
    int tabsAfter(int column, const QString& text) const
    {
        const int next = std::min(column + 1, int(starts_.size()) - 1);
        return tabsBetween(starts_[std::size_t(column)], int(text.size()), starts_[std::size_t(next)], charTwips_);
    }

private:
    int charTwips_;
    std::vector<int> starts_;
    QString row_;
};

} // namespace padfooting
