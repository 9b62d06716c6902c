#pragma once

#include "platform/core/colors.h"
#include "platform/ui/rich_text.h"

#include <QString>

namespace common {

// Appends a report to a rich-text box through its selection, the way the
// result views write: a format switch holds for all text after it until it
// is switched again.
class RichTextWriter {
public:
    explicit RichTextWriter(platform::RichTextBox& box)
        : b_(box)
    {
    }
    RichTextWriter& operator<<(const QString& text)
    {
        if (!text.isEmpty())
            b_.setSelText(text);
        return *this;
    }
    RichTextWriter& operator<<(const char* text) { return *this << QString::fromUtf8(text); }
    void br(int n = 1) { b_.setSelText(QString(n, QLatin1Char('\n'))); }
    void tab(int n = 1) { b_.setSelText(QString(n, QLatin1Char('\t'))); }
    void bold(bool on) { b_.setSelBold(on); }
    void ul(bool on) { b_.setSelUnderline(on); }
    void size(double pt)
    {
        b_.setSelFontSize(pt);
        if (tabCharacters_ > 0)
            b_.setSelTabStopCharacters(tabCharacters_);
    }
    // Tab stops every `characters` characters of the size in force, here and
    // at every size set later: tables that count their tabs for a monospaced
    // face line up at every size, on screen and in the saved RTF.
    void tabStopsEvery(int characters)
    {
        tabCharacters_ = characters;
        b_.setSelTabStopCharacters(characters);
    }
    void font(const QString& name) { b_.setSelFontName(name); }
    void color(platform::ColorValue c) { b_.setSelColor(c); }
    platform::RichTextBox& box() { return b_; }

private:
    platform::RichTextBox& b_;
    int tabCharacters_ = 0;
};

} // namespace common
