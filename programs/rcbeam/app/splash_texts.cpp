#include "programs/rcbeam/app/splash_texts.h"

namespace rcbeam {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Concrava");
    texts.version = QStringLiteral("Version 6.7 - DIN 1045-1 (2008)");
    texts.description = QStringLiteral("Bemessung von Stahlbetonbalken und -platten nach DIN 1045-1");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    return texts;
}

} // namespace rcbeam
