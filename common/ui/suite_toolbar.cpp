#include "common/ui/suite_toolbar.h"

#include <QPointer>
#include <QWidget>

namespace common {

bool suiteToolbarClick(int index, const SuiteToolbarCommands& c)
{
    const std::function<void()>* command = nullptr;
    switch (index) {
    case 1: command = &c.newFile; break;
    case 2: command = &c.open; break;
    case 3: command = &c.save; break;
    case 4: command = &c.saveAs; break;
    case 7: command = &c.printerSetup; break;
    case 8: command = &c.options; break;
    case 10: command = &c.calculator; break;
    case 12: command = &c.close; break;
    default: return false;
    }
    if (!*command)
        return false;
    (*command)();
    return true;
}

bool suiteToolbarClickShowingWait(int index, const SuiteToolbarCommands& commands, QWidget* toolbar,
                                  QWidget* drawing)
{
    // Either may be gone when the command has closed the window.
    struct Pointers {
        QPointer<QWidget> toolbar, drawing;
        ~Pointers()
        {
            for (QWidget* w : {toolbar.data(), drawing.data()})
                if (w)
                    w->setCursor(Qt::ArrowCursor);
        }
    } pointers{toolbar, drawing};
    if (toolbar)
        toolbar->setCursor(Qt::WaitCursor);
    if (drawing)
        drawing->setCursor(index == 1 || index == 2 || index == 12 ? Qt::ArrowCursor : Qt::WaitCursor);
    return suiteToolbarClick(index, commands);
}

} // namespace common
