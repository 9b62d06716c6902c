#pragma once

#include "programs/rcbeam/model/model.h"

#include "platform/ui/form.h"

#include <QPointer>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class ValueBox2;
} // namespace platform

namespace rcbeam {

// The frame of the four dialogs: the opener is disabled while one is open.
class DesignSettingsForm : public platform::Form {
public:
    DesignSettingsForm(Model& m, QWidget* opener);

protected:
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;
    platform::ValueBox2* box(QWidget* parent, const QString& caption, const QString& unit, double lo, double hi,
                             const char* prec, int maxLength, double t);
    void disableOpener();

    Model& m_;
    QPointer<QWidget> opener_;
    bool topmost_ = true;
    bool settleOnUnload_ = false;
};

// "  Betondeckung".
class Form27 : public DesignSettingsForm {
public:
    Form27(Model& m, QWidget* opener = nullptr);
    std::array<platform::ValueBox2*, 2> Textbox3{};
    QPushButton* Info;
    QPushButton* ComEnde;
    void ComEnde_Click();

protected:
    void Form_Load() override;
};

// "   Einstellungen für Rißnachweis".
class Form17 : public DesignSettingsForm {
public:
    Form17(Model& m, QWidget* opener = nullptr);
    std::array<platform::OptionButton*, 2> Option1{};
    QPushButton* Command1;
    void Command1_Click();
    // Whether the stored class differs from what it was when the dialog opened.
    bool classChanged() const { return m_.CrackClass != openedClass_; }

protected:
    void Form_Load() override;

private:
    std::int16_t openedClass_ = 0;
};

// "  Einstellungen für Verbundfuge".
class Form555 : public DesignSettingsForm {
public:
    Form555(Model& m, QWidget* opener = nullptr);
    platform::CheckBox* Check1;
    QGroupBox* BeamFrame;  // "Plattenbalken"
    QGroupBox* PlateFrame; // "Platten"
    std::array<platform::ValueBox2*, 3> Textbox3{};
    platform::ComboBox* Combo1;
    platform::ComboBox* Combo2;
    QPushButton* ComEnde;
    void Check1_Click();
    void ComEnde_Click();
    // The joint sketches: 1 T-beam, 2 plate with topping.
    static QPixmap sketch(int kind);

protected:
    void Form_Load() override;
};

// "  Anzahl der Teilabschnitte für Schulterschub".
class Form25 : public DesignSettingsForm {
public:
    Form25(Model& m, QWidget* opener = nullptr);
    std::array<platform::ValueBox2*, 1> Textbox3{};
    QPushButton* Command1;
    void Command1_Click();

protected:
    void Form_Load() override;
};

} // namespace rcbeam
