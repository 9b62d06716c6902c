#include "programs/crackwidth/app/splash_texts.h"

namespace crackwidth {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Crackel");
    texts.version = QStringLiteral("Version 3.3 - DIN 1045-1 (2008)");
    // Whole words: the label breaks the lines itself.
    texts.description = QStringLiteral("Programm zur Ermittlung der erforderlichen Mindestbewehrung für "
                                       "Stahlbetonbauteile nach DIN 1045-1");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    return texts;
}

} // namespace crackwidth
