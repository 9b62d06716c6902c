#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Files on disk are Windows-1252, one byte per character. A character that
// the code page cannot hold is written as '?'.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

} // namespace platform
