#include "programs/weldseam/app/splash_texts.h"

namespace weldseam {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Weldira");
    texts.version = QStringLiteral("Version - DIN 18800");
    texts.description = QStringLiteral("Programm zum Nachweis von Kehl- und Stumpfnähten im Stahlbau");
    texts.maker = QStringLiteral("© Bramil Software");
    return texts;
}

} // namespace weldseam
