#include "programs/masonrywall/app/splash_texts.h"

namespace masonrywall {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Brickora");
    texts.version = QStringLiteral("Version 3.3 - DIN 1053-100");
    // Whole words: the label breaks the lines itself.
    texts.description = QStringLiteral("Programm zum Nachweis von Mauerwerkswänden und Pfeilern nach dem "
                                       "vereinfachten Verfahren der DIN 1053-100");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    return texts;
}

} // namespace masonrywall
