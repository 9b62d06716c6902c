#pragma once

#include "programs/contrafter/app/loads_dialog.h"
#include "programs/contrafter/model/model.h"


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
}

namespace contrafter {

// "  Grundlasten eingeben": the dead loads of the roof build-up, snow, wind,
// roof form and imposed-load parameters. Its commit stores every control,
// shows the notes of the sk and q checks, resets the results when something
// changed and lets the main window take the inputs over.
class Form7 : public LoadsDialog {
    Q_OBJECT
public:
    Form7(Model& m, std::function<void()> ruecksetzen, std::function<void()> zuweisen,
          std::function<void()> markChanged);
    ~Form7() override;

    // Boxes 0 to 13; there is no box 11.
    std::array<platform::ValueBox2*, 14> Textbox1{};
    std::array<platform::CheckBox*, 11> Check1{};
    // Check2 (0), (1) and (3); there is no (2).
    std::array<platform::CheckBox*, 4> Check2{};
    platform::CheckBox* Check3 = nullptr;
    // " Satteldach", " Walmdach", " Pultdach", " Flachdach".
    std::array<platform::OptionButton*, 4> Option2{};
    platform::ComboBox* ComboKLED = nullptr;
    platform::ComboBox* ComboKat = nullptr;
    QGroupBox* FlatRoofFrame = nullptr;
    QPushButton* ComSLast = nullptr;
    QPushButton* ComWind = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* ComInfo3 = nullptr;
    QPushButton* ComInfo4 = nullptr;
    QPushButton* ComInfo5 = nullptr;
    QPushButton* ComInfo7 = nullptr;
    QPushButton* ComInfoGrafik = nullptr;
    QPushButton* ComEnde = nullptr;
    // The snow, wind or picture window opened from here.
    QPointer<platform::Form> child;
    // Changes found by the last commit.
    int ChangeCount = 0;

    void Check1_Click(int index);
    void Option2_Click(int index);
    void Textbox1_LostFocus(int index);
    void ComSLast_Click();
    void ComWind_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void openChild(platform::Form* f);
    void openPicture(platform::Form* f);
    int countChanges() const;

    // The base-load values as the dialog found them.
    Position opening_;
};

} // namespace contrafter
