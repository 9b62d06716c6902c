#include "common/ui/guarded.h"

#include "platform/core/message_box.h"

namespace common {

void reportHandlerError(const std::exception& e, const QString& title)
{
    platform::MsgBox(QStringLiteral("Unerwarteter Fehler: ") + QString::fromUtf8(e.what()),
                     platform::vbOKOnly | platform::vbCritical, title);
}

} // namespace common
