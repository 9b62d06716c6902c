#pragma once

#include "common/core/array.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace common {

class SettingsFiles;

inline const QString kPreliminaryTemplateFile = QStringLiteral("Textvorlage1.dat");
inline const QString kRemarkTemplateFile = QStringLiteral("Textvorlage2.dat");

// The remark boxes are 9975 twips wide in "Courier New" 9.75 pt, 120 twips a
// character; the remarks box and the template boxes lose the width of their
// vertical scroll bar.
inline constexpr int kRemarkBoxWidthTwips = 9975;
int remarkBoxColumns(int widthTwips, bool verticalScrollBar);
inline const int kPreliminaryBoxColumns = remarkBoxColumns(kRemarkBoxWidthTwips, false);
inline const int kRemarkBoxColumns = remarkBoxColumns(kRemarkBoxWidthTwips, true);

// The display lines of a word-wrapped box of the given number of columns:
// a hard break (CR LF or LF) ends a line and is dropped; a paragraph longer
// than the box breaks after the last blank that fits (blanks at the break
// stay on the line), or inside a word longer than a line. An empty text is
// one empty line; a text ending in a break has an empty line after it.
QList<QString> displayLines(const QString& text, int columns);

// Splits a box's text into its display lines: lines gets entries 0..count,
// 0..count-1 the lines, entry count empty. Returns count.
int RemarkLineSplit(const QString& text, int columns, Array<QString, 1>& lines);

// The position's two free texts.
struct PositionRemarks {
    PositionRemarks() { reset(); }
    // The state of an empty position: 3 empty preliminary lines, 200 empty
    // remark lines, no remarks.
    void reset();

    Array<QString, 1> PreliminaryRemarkLines;
    Array<QString, 1> RemarkLines;
    std::int16_t RemarkLineCount = 0;
};

// The three values the remarks dialog edits, wherever a program keeps them.
struct RemarkStore {
    Array<QString, 1>& PreliminaryRemarkLines;
    Array<QString, 1>& RemarkLines;
    std::int16_t& RemarkLineCount;
};
inline RemarkStore storeOf(PositionRemarks& r) { return {r.PreliminaryRemarkLines, r.RemarkLines, r.RemarkLineCount}; }

// The texts the remarks dialog shows on opening, lines joined by "\n".
QString preliminaryRemarksText(const RemarkStore& r);
QString remarksText(const RemarkStore& r);
// "Zurück" of the remarks dialog: stores both texts as display lines.
void storeRemarks(const RemarkStore& r, const QString& remarks, const QString& preliminary,
    int remarkColumns = kRemarkBoxColumns, int preliminaryColumns = kPreliminaryBoxColumns);
// The preliminary remarks hold at most three display lines, and their box
// takes at most 240 typed characters, a line break counting as two (CR LF).
inline constexpr int kMaxPreliminaryLines = 3;
inline constexpr int kMaxPreliminaryTyped = 240;
bool fitsPreliminaryLines(const QString& text, int columns);

struct RemarkTemplate {
    QString name;
    QString text; // line ends as the file or the box holds them
};

// The templates of one template file, in file order.
struct RemarkTemplateList {
    std::int16_t count = 0;
    QList<RemarkTemplate> templates;
};

// Reads the templates of a template file's bytes as far as they go: the
// count, then each template's name and text, each up to its closing quote
// (a name or a text may run over several lines, its line ends kept as they
// stand). A count that does not read keeps the list's count; a
// negative one is none. A name or text that does not read stays empty and
// the reading goes on; what follows the last template is not read. The list
// always takes what was read; false, with where and why in problem, when a
// read failed.
bool readTemplateBytes(const QByteArray& bytes, RemarkTemplateList& list, QString* problem = nullptr);
// Reads a template file of the program folder, without a word when it is
// damaged. A missing file keeps the count and sets up that many empty
// templates; so does one that cannot be opened (a folder in its place, no
// read permission, too large), also without a word.
void readTemplates(const QString& fileName, RemarkTemplateList& list);
// Every name and text written as it stands, its line ends too.
QByteArray templateBytes(const RemarkTemplateList& list);
// Appends a template in memory (its name on one line, as the name box holds
// it; its text as given) and rewrites the whole file; false when the
// file could not be written (the template stays in memory), or when the list
// is full (then it is refused with a message and nothing changes).
bool appendTemplate(SettingsFiles& files, const QString& fileName, RemarkTemplateList& list, const RemarkTemplate& t);

} // namespace common
