#pragma once

#include "programs/timberbeam/model/model.h"

#include "controls/sheetbox/sheetbox3.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class ValueBox2;
} // namespace platform

namespace timberbeam {

// The frame of the settings dialogs: the opener is disabled while one is
// open, and returned runs after the values were stored (the main window's
// reset of its results and whatever else the dialog's button asks for).
class SettingsForm : public platform::Form {
public:
    SettingsForm(Model& m, QWidget* opener, std::function<void()> returned);

protected:
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;
    void disableOpener();

    Model& m_;
    QPointer<QWidget> opener_;
    std::function<void()> returned_;
};

// "  Info zu Beiwert kc,90": the usual values of kc,90.
class Form88 : public platform::Form {
public:
    explicit Form88(QWidget* opener = nullptr);
    QWidget* Picture1;
    QPushButton* ComEnde;
    std::vector<QLabel*> lines;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    QPointer<QWidget> opener_;
};

// "  Auflagerbreiten / kc90 - Werte definieren": width and kc,90 per support.
class Form2 : public SettingsForm {
public:
    Form2(Model& m, QWidget* opener = nullptr, std::function<void()> returned = {});
    sheetbox::SheetBox3* Tabelle1;
    QPushButton* Command2; // info
    QPushButton* Command1; // "Übernehmen"
    QPointer<Form88> info;
    void Command2_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
};

// "  Einstellungen zu Einwirkungen aus Nutzlasten + sonst. Einwirk.":
// the load duration class and the category of the imposed load.
class Form9 : public SettingsForm {
public:
    Form9(Model& m, QWidget* opener = nullptr, std::function<void()> returned = {});
    platform::ComboBox* ComboKLED;
    platform::ComboBox* ComboKat;
    QWidget* Picture1; // the reference table
    QPushButton* ComEnde;
    void ComEnde_Click();

protected:
    void Form_Load() override;
};

// "  Bemessungsparameter": the options of the timber design.
class Form12 : public SettingsForm {
public:
    Form12(Model& m, QWidget* opener = nullptr, std::function<void()> returned = {});
    std::array<platform::OptionButton*, 3> Option1{};
    // Check1 .. Check11 by their numbers; index 0 unused.
    std::array<platform::CheckBox*, 12> Check{};
    platform::ComboBox* Combo1;
    platform::ComboBox* Combo2;
    platform::ComboBox* Combo3;
    platform::ValueBox2* Textbox1;
    QPushButton* ComInfo4;
    QPushButton* ComInfo5;
    QPushButton* ComEnde;
    void Check5_Click();
    void ComEnde_Click();
    // Any key marks the data changed; Enter in a text box moves on.
    void keyPressed(int& keyAscii);

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override { keyPressed(keyAscii); }
};

} // namespace timberbeam
