#include "platform/ui/window_layer.h"

#include "platform/core/context.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box_ui.h"
#include "platform/ui/one_line_entries.h"
#include "platform/ui/picture_style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

void installWindowLayer()
{
    installMessageBoxes();
    // Month and day names in the calendar and the file dialog are German
    // whatever the machine's locale; numbers never go through QLocale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installGreyedPictures();
    installPressFocusGuard();
    installGreyedFocusReturn();
    installOneLineEntries();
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
