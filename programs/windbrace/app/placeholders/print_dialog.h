#pragma once

#include "platform/ui/form.h"

class QPushButton;

namespace windbrace {

// Stands in until the real window is built: a note and "Zurück".
class Form6 : public platform::Form {
public:
    Form6();
    QPushButton* Command1;
};

} // namespace windbrace
