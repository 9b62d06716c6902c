#pragma once

#include <QString>

namespace common {

// What the user chose when a file command finds unsaved data.
enum class SaveChoice { Save, Discard, Cancel };

// The caption of the question for a waiting file command: "N" new, "O" open,
// "E" close; empty for any other.
QString fileCommandTitle(const QString& pendingCommand);

// Asks "Soll die geöffnete Datei gesichert werden ?" with yes, no and cancel.
SaveChoice askToSaveBeforeFileCommand(const QString& pendingCommand);

} // namespace common
