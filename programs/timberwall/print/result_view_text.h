#pragma once

// The text conventions the result view's chapters share: headings, value
// lines that a failing value leaves empty, the marks of the checks.

#include "programs/timberwall/model/model.h"

#include "common/ui/rich_text_writer.h"

#include <QImage>
#include <QString>

#include <exception>

namespace timberwall::view {

using W = common::RichTextWriter;

inline QString U(const char* s) { return QString::fromUtf8(s); }

// A value for the text; a value that is no number fails its line.
QString F(double v, const char* pattern);

// Text built by make goes in at the caret; when it cannot be built nothing
// is written and the report goes on.
template <class Fn>
void put(W& w, Fn&& make)
{
    try {
        w << make();
    } catch (const std::exception&) {
    }
}

// The same, then the line's own line feeds, which a failure keeps.
template <class Fn>
void line(W& w, Fn&& make, int feeds = 1)
{
    put(w, make);
    w.br(feeds);
}

// A step of several statements that is left out where it fails.
template <class Fn>
void step(Fn&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

// Bold underlined 12 pt; afterwards 10 pt, neither bold nor underlined.
void chapter(W& w, const char* text);
// Bold underlined 10 pt, both off, one line feed.
void section(W& w, const char* text);
// Bold 10 pt, bold off, one line feed.
void subsection(W& w, const char* text);
// Unlocks the box, as a paste did, and puts the picture at the caret.
void picture(W& w, const QImage& image);

// The ribs with values: 1 to RibCount, at most the 200 the tables hold.
int ribCount(const Model& m);
// "Randrippe links: ", "Randrippe rechts: " or "Innenrippe n: ".
QString ribLabel(int rib, int count);

// Utilisations: the figure rounded, the mark by the stored value.
QString eta2(double eta);
QString eta3(double eta);
// The marks of 5.1 (with a trailing blank) and of the other checks.
QString markA(double eta);
QString markB(double eta);

} // namespace timberwall::view
