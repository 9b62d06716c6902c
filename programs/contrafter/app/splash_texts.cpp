#include "programs/contrafter/app/splash_texts.h"

namespace contrafter {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Contira");
    texts.version = QStringLiteral("Version 5.2 - DIN 1052 (2008)");
    // Whole words: the label breaks the lines itself.
    texts.description = QStringLiteral("Programm zur Bemessung von Sparren als Durchlaufträger über bis zu zehn Felder "
                                       "mit Kragarmen nach DIN 1052");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    return texts;
}

} // namespace contrafter
