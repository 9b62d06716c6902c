#include "platform/ui/canvas_fonts.h"

namespace platform {

namespace {

// Latin letters A..Z and a..z of the Symbol face and the Greek letters they show.
constexpr char16_t upperGreek[26] = {
    u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
    u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ',
};
constexpr char16_t lowerGreek[26] = {
    u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ',
};

} // namespace

bool isSymbolFont(const QString& name)
{
    return name.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString screenFontFamily(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty() || isSymbolFont(n) || n.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0
        || n.compare(QLatin1String("Technic"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Arial");
    return n;
}

QFont screenFont(const FontSpec& font)
{
    QFont f(screenFontFamily(font.name));
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    // Drawings and measurements must not depend on hinting of one machine.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString symbolToGreek(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(upperGreek[u - u'A']);
        else if (u >= u'a' && u <= u'z')
            c = QChar(lowerGreek[u - u'a']);
    }
    return out;
}

QString greekToSymbol(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        for (int i = 0; i < 26; ++i) {
            if (upperGreek[i] == u) {
                c = QChar(char16_t(u'A' + i));
                break;
            }
            if (lowerGreek[i] == u) {
                c = QChar(char16_t(u'a' + i));
                break;
            }
        }
    }
    return out;
}

} // namespace platform
