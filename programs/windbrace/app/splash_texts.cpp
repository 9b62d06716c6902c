/*
 * Supplies the fixed texts that main passes to the splash before it builds the main window; the
 * version field carries the edition of the design standard, not a program number.
 */
#include "programs/windbrace/app/splash_texts.h"

namespace windbrace {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Windrispenbänder");
    texts.version = QStringLiteral("DIN 1052 (2008)");
    // Whole words: the label breaks the lines itself.
    texts.description = QStringLiteral("Programm zur Bemessung von Windrispenbändern und ihrer Verankerung "
                                       "nach DIN 1052");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    return texts;
}

} // namespace windbrace
