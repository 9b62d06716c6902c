#include "platform/core/one_line_text.h"

namespace platform {

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

QString onOneLine(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && !isLineEnd(text[i]))
        ++i;
    if (i == text.size())
        return text;
    QString out = text.left(i);
    out.reserve(text.size());
    for (; i < text.size(); ++i) {
        if (!isLineEnd(text[i])) {
            out.append(text[i]);
            continue;
        }
        out.append(QLatin1Char(' '));
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
    }
    return out;
}

} // namespace platform
