#pragma once

#include <QDialog>

namespace widesheet {

// The library's about box.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
};

} // namespace widesheet
