#pragma once

#include "platform/ui/form.h"

#include <QString>
#include <QStringList>

class QPushButton;

namespace roof {

// A picture window of the roof programs' base-load dialogs: one sketch of
// the wind areas per heading, with "Zurück".
class InfoPictureDialog : public platform::Form {
public:
    InfoPictureDialog(const QString& caption, const QStringList& headings);
    QPushButton* ComEnde = nullptr;
};

} // namespace roof
