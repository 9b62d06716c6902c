#pragma once

#include <QString>

namespace platform {

// Whether c ends a line: CR, LF, U+2028 or U+2029.
bool isLineEnd(QChar c);

// The text with every line end (CR, LF, CR LF, U+2028, U+2029) as one blank:
// what a one-line entry and a one-line text in a file hold.
QString onOneLine(const QString& text);

} // namespace platform
