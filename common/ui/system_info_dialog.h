#pragma once

#include "common/ui/suite_dialog.h"

class QListWidget;
class QPushButton;

namespace common {

class SuiteHost;

// "  Systemkonfiguration": facts about the computer. The direct form lists
// them each time it becomes the program's active form (without clearing);
// the provider form lists its ten values once when it loads.
class SystemInfoDialog : public SuiteDialog {
public:
    enum Kind { Direct, Provider };
    SystemInfoDialog(SuiteHost& host, Kind kind = Direct);

    QListWidget* List1;
    QPushButton* Command1;

    // Appends the list's items, as activation does in the direct form.
    void appendItems();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    SuiteHost& host_;
    Kind kind_;
};

// The program's own form: the provider form where its variant has one.
SystemInfoDialog* showSystemInfoDialog(SuiteHost& host);
SystemInfoDialog* showSystemInfoDialog(SuiteHost& host, SystemInfoDialog::Kind kind);

} // namespace common
