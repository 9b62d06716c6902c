#include "platform/ui/modal_dialog.h"

#include <QDialog>

namespace platform {

int showModalDialog(QDialog& dialog)
{
    dialog.setModal(true);
    return dialog.exec();
}

} // namespace platform
