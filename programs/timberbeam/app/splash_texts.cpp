#include "programs/timberbeam/app/splash_texts.h"

namespace timberbeam {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Timbrava");
    texts.version = QStringLiteral("Version 4.4 - DIN 1052 (2008)");
    texts.description = QStringLiteral("Bemessung von Durchlaufträgern aus Holz nach DIN 1052");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    return texts;
}

} // namespace timberbeam
