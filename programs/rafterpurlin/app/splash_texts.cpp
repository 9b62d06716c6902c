#include "programs/rafterpurlin/app/splash_texts.h"

namespace rafterpurlin {

common::SplashTexts splashTexts()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Raftune");
    texts.version = QStringLiteral("Version 5.0 - DIN 1052 (2008)");
    // Whole words: the label breaks the lines itself.
    texts.description = QStringLiteral("Programm zur Bemessung von Dachpfetten als Durchlaufträger mit Kragarmen "
                                       "und Gelenken nach DIN 1052");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    return texts;
}

} // namespace rafterpurlin
