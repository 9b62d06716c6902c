/*
 * Supplies the fixed German texts of the splash window; the function takes no input and keeps no
 * state between calls.
 */
#include "programs/steelbeam/app/splash_texts.h"

namespace steelbeam {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Steelva");
    texts.version = QStringLiteral("Version 4.0 - DIN 18800");
    texts.description = QStringLiteral("Bemessung von Durchlaufträgern aus Stahl nach DIN 18800");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    return texts;
}

} // namespace steelbeam
