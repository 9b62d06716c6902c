/*
 * Maps run-time error numbers to German texts, carries them in WsError exceptions and shows
 * escaped exceptions in a message box.
 */
#include "controls/widesheet/ws_error.h"

#include "platform/core/message_box.h"

namespace widesheet {

namespace {
QString textOf(int number)
{
    switch (number) {
    case WsError::Overflow: return QStringLiteral("Überlauf");
    case WsError::SubscriptOutOfRange: return QStringLiteral("Index außerhalb des gültigen Bereichs");
    case WsError::TypeMismatch: return QStringLiteral("Typen unverträglich");
    case WsError::ObjectAlreadyLoaded: return QStringLiteral("Objekt bereits geladen");
    case WsError::InvalidPropertyValue: return QStringLiteral("Unzulässiger Eigenschaftswert");
    case WsError::InvalidPicture: return QStringLiteral("Ungültiges Bild");
    default: return QStringLiteral("Laufzeitfehler %1").arg(number);
    }
}
} // namespace

// The base class gets the text as UTF-8, which is why showHandlerError can decode what() with
// fromUtf8.
WsError::WsError(int number) : std::runtime_error(textOf(number).toStdString()), number_(number) {}

QString WsError::message() const { return textOf(number_); }

void showHandlerError(const std::exception& e)
{
    // The cast yields null for other exceptions, such as std::bad_alloc, and their what() text is
    // shown instead.
    const auto* ws = dynamic_cast<const WsError*>(&e);
    platform::MsgBox(ws ? ws->message() : QString::fromUtf8(e.what()), platform::vbOKOnly | platform::vbExclamation,
                     QStringLiteral("Fehler"));
}

} // namespace widesheet
