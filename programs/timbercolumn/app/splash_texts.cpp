/*
 * Fills the title, version, description and maker of the common splash window with this program's
 * fixed German texts and returns them by value.
 */
#include "programs/timbercolumn/app/splash_texts.h"

namespace timbercolumn {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Postura");
    texts.version = QStringLiteral("Version 4.4 - DIN 1052 (2004)");
    texts.description = QStringLiteral("Programm zur Bemessung von Holzstützen nach DIN 1052");
    texts.maker = QStringLiteral("© Bramil Software");
    return texts;
}

} // namespace timbercolumn
