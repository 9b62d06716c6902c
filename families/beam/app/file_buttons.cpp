/*
 * Fills a beam program's toolbar in three stretches: file commands, system display, and results.
 * Buttons and placeholders both take the next slot number, so the order of calls and of lines
 * within them fixes the numbers.
 */
#include "families/beam/app/file_buttons.h"

#include "common/ui/tool_pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

namespace beams {

// The trailing numbers are the slots. A button added or dropped in between shifts those behind it,
// here and in the stretches added later.
void addFileButtons(platform::Toolbar* tb)
{
    using common::toolPicture;
    using P = common::ToolPicture;
    tb->addButton(QStringLiteral("Neue Datei"), toolPicture(P::New));               // 1
    tb->addButton(QStringLiteral("Datei öffnen"), toolPicture(P::Open));            // 2
    tb->addButton(QStringLiteral("Datei sichern"), toolPicture(P::Save));           // 3
    tb->addButton(QStringLiteral("Datei speichern unter"), toolPicture(P::SaveAs)); // 4
    tb->addPlaceholder(50);                                                         // 5
    tb->addPlaceholder(20);                                                         // 6
    tb->addButton(QStringLiteral("Drucker einrichten"), toolPicture(P::PrinterSetup)); // 7
    tb->addButton(QStringLiteral("Optionen"), toolPicture(P::Options));             // 8
    tb->addPlaceholder(30);                                                         // 9
    tb->addButton(QStringLiteral("Taschenrechner"), toolPicture(P::Calculator));    // 10
    tb->addPlaceholder(70);                                                         // 11
    tb->addButton(QStringLiteral("Programm beenden"), toolPicture(P::Exit));        // 12
}

// The check box is a child of the toolbar, which therefore deletes it, but it takes no slot. The
// caller receives it in order to place it.
platform::CheckBox* addSystemButtons(platform::Toolbar* tb)
{
    // The check box lies over the wide gap; the program places it. The gap
    // holds its 2700 twips from 4000 on, behind the 2930 twips of slots 1 to 12.
    auto* check = new platform::CheckBox(QStringLiteral("Grafik stets aktualisieren"), tb);
    platform::setTwipsSize(check, 2700, 285);
    // The gap runs from 2930 to 6730, so a check box placed at 4000 and 2700 wide ends at 6700,
    // just inside it.
    tb->addPlaceholder(3800);
    tb->addPlaceholder(60);
    tb->addButton(QStringLiteral("System und Belastung darstellen"),
                  common::toolPicture(common::ToolPicture::SystemLoads));
    return check;
}

// Appended after the 12 file slots and the 3 system slots, results takes slot 16 and the graphic
// button slot 24, with the two gaps at 19 and 23.
void addResultButtons(platform::Toolbar* tb, const QString& results, const QString& view, double valuesGap,
                      double saveGap)
{
    using common::toolPicture;
    using P = common::ToolPicture;
    tb->addButton(results, toolPicture(P::Results));
    tb->addButton(view, toolPicture(P::ResultView));
    tb->addButton(QStringLiteral("Ausdruck"), toolPicture(P::Print));
    tb->addPlaceholder(valuesGap);
    // These two share the group style, so pressing one releases the other; the gaps on either side
    // keep other buttons out of the group.
    tb->addButton(QStringLiteral("Werte aus"), toolPicture(P::ValuesOff), platform::tbrButtonGroup);
    tb->addButton(QStringLiteral("Werte ein"), toolPicture(P::ValuesOn), platform::tbrButtonGroup);
    tb->addButton(QStringLiteral("Zoom in"), toolPicture(P::ZoomReset));
    tb->addPlaceholder(saveGap);
    tb->addButton(QStringLiteral("Grafik sichern"), toolPicture(P::SaveGraphic));
}

} // namespace beams
