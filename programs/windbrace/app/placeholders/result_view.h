#pragma once

#include "platform/ui/form.h"

class QPushButton;

namespace windbrace {

// Stands in until the real window is built: a note and "Zurück".
class Form23 : public platform::Form {
public:
    Form23();
    QPushButton* Command1;
};

} // namespace windbrace
