#pragma once

// Stand-ins of the result windows until they land: each says what it will
// show and goes back to the window that opened it.

#include "common/ui/suite_dialog.h"

class QLabel;
class QPushButton;

namespace padfooting {

class PlaceholderWindow : public common::SuiteDialog {
    Q_OBJECT
public:
    PlaceholderWindow(const QString& caption, const QString& text);

    QLabel* Label1;
    QPushButton* ComEnde;

    void ComEnde_Click();
};

// "   Drucken "
class Form6 : public PlaceholderWindow {
    Q_OBJECT
public:
    Form6();
};

} // namespace padfooting
