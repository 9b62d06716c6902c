#include "programs/crackwidth/app/splash_texts.h"

namespace crackwidth {

common::SplashLook splashLook()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Crackel");
    texts.version = QStringLiteral("Version 3.3 - DIN 1045-1 (2008)");
    texts.description = QStringLiteral("Programm zur Ermittlung der erforderlichen Mindestbe- wehrung für "
                                       "Stahlbetonbau- teile nach DIN 1045-1");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    common::SplashLook look = common::plainSplashLook(texts);
    // The description's hyphens mark its line ends: a column about as wide
    // as "Programm zur Ermittlung der" in Arial 10 pt breaks it into
    // "erforderlichen Mindestbe-", "wehrung für Stahlbetonbau-" and
    // "teile nach DIN 1045-1" (any width from 2510 to 2810 twips does).
    look.title.twips = QRectF(0, 240, look.widthTwips, 750);
    look.version.twips = QRectF(0, 1000, look.widthTwips, 330);
    look.description.twips = QRectF((look.widthTwips - 2650) / 2, 1450, 2650, 1050);
    look.maker.twips = QRectF(0, 2900, look.widthTwips, 300);
    return look;
}

} // namespace crackwidth
