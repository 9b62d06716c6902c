#include "platform/ui/window_layer.h"

#include "platform/core/context.h"
#include "platform/ui/message_box_ui.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

void installWindowLayer()
{
    Context::instance().loadLocaleSetting();
    installMessageBoxes();
    static bool translated = false;
    if (!translated && QCoreApplication::instance()) {
        auto* qtTexts = new QTranslator(QCoreApplication::instance());
        if (qtTexts->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
        else
            delete qtTexts;
        translated = true;
    }
}

} // namespace platform
