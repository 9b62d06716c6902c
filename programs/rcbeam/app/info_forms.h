#pragma once

#include "platform/ui/form.h"

#include <QPointer>

class QGroupBox;
class QPushButton;

namespace rcbeam {

// The frame of the four hint windows: fixed texts and sketches, "Zurück".
class InfoForm : public platform::Form {
public:
    explicit InfoForm(QWidget* opener);
    QPushButton* Command1;
    // The texts shown, top to bottom, for the tests and the screen reader.
    QStringList texts() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;
    QGroupBox* frame(const QString& caption, double height);
    void finish(double height);

private:
    QPointer<QWidget> opener_;
};

// "Hinweise zu gestaffelter Bewehrung".
class Form9 : public InfoForm {
public:
    explicit Form9(QWidget* opener = nullptr);
};

// The reinforcement distances and the support width.
class Form16 : public InfoForm {
public:
    explicit Form16(QWidget* opener = nullptr);
    static QPixmap sketch();
};

// "Hinweise zur Auswahl Platte / Balken".
class Form23 : public InfoForm {
public:
    explicit Form23(QWidget* opener = nullptr);
};

// "Hinweise zur Querschnittseingabe".
class Form24 : public InfoForm {
public:
    explicit Form24(QWidget* opener = nullptr);
    static QPixmap sketch();
};

} // namespace rcbeam
