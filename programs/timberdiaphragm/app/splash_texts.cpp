#include "programs/timberdiaphragm/app/splash_texts.h"

namespace timberdiaphragm {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Plankora");
    texts.version = QStringLiteral("Version 2.0 - DIN 1052 (2008)");
    texts.description = QStringLiteral("Programm zur Berechnung von Holztafelscheiben (Decken und Dächer)");
    texts.maker = QStringLiteral("© Bramil Software");
    return texts;
}

} // namespace timberdiaphragm
