#include "controls/widesheet/about_box.h"

namespace widesheet {

tablecontrols::frmAbout* showAboutBox(QWidget* owner)
{
    static QPointer<tablecontrols::frmAbout> window;
    tablecontrols::AboutTexts texts;
    texts.caption = QStringLiteral("Info");
    texts.title = QStringLiteral("widesheetlib");
    texts.version = QStringLiteral("Version 1.0");
    texts.description = QStringLiteral("Tabellensteuerelement WideSheet und Bildschaltfläche WideSheetButton");
    return tablecontrols::showAbout(window, texts, owner);
}

} // namespace widesheet
