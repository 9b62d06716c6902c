#include "programs/timberwall/app/splash_texts.h"

namespace timberwall {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Wallora");
    texts.version = QStringLiteral("Version 2.0 - DIN 1052 (2008)");
    texts.description = QStringLiteral("Programm zur Berechnung von Holztafelwänden");
    texts.maker = QStringLiteral("© Bramil Software");
    return texts;
}

} // namespace timberwall
