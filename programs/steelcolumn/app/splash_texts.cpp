/*
 * Fills the splash window's title, version, description and maker lines with fixed German texts
 * and returns them by value.
 */
#include "programs/steelcolumn/app/splash_texts.h"

namespace steelcolumn {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Colsteva");
    texts.version = QStringLiteral("Version 3.9 - DIN 18800");
    texts.description = QStringLiteral("Programm zur Bemessung von Stahlstützen nach DIN 18800");
    texts.maker = QStringLiteral("© Bramil Software");
    return texts;
}

} // namespace steelcolumn
