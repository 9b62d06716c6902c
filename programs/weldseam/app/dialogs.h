#pragma once

#include "programs/weldseam/model/model.h"

#include "platform/ui/form.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class ListBox;
class OptionButton;
class ValueBox2;
} // namespace platform

namespace weldseam {

// "   Profildatei bearbeiten": designation, shape and five dimensions of the
// own section. Closing always takes the values over and recalculates.
class Form2 : public platform::Form {
    Q_OBJECT
public:
    Form2(Model& model, std::function<void()> recalculate);

    QLineEdit* Textbox2 = nullptr;
    std::array<platform::OptionButton*, 10> Option1{};
    std::array<platform::ValueBox2*, 5> Textbox1{};
    QLabel* Picture1 = nullptr;
    // The shape whose drawing Picture1 shows; 1 (the flat bar) as designed.
    int shownShape = 1;
    QPushButton* Command1 = nullptr;

    void Option1_Click(int index);
    void Command1_Click();
    void applyShape(int shape);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    Model& model_;
    std::function<void()> recalculate_;
};

// "  Eingabe Geometrie": the plate-to-plate butt seam and the round bar on a
// plate. Closing recalculates; only "Zurück" takes the values over.
class Form5 : public platform::Form {
    Q_OBJECT
public:
    Form5(Model& model, std::function<void()> recalculate);

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<platform::ValueBox2*, 3> Textbox1{};
    std::array<platform::OptionButton*, 8> Option2{};
    std::array<platform::OptionButton*, 2> Option1{};
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    // The seam type (1..8) and variant (1, 2) whose drawings are shown.
    int shownSeamType = 1;
    int shownVariant = 1;
    QPushButton* Command1 = nullptr;

    void Option1_Click(int index);
    void Option2_Click(int index);
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    Model& model_;
    std::function<void()> recalculate_;
};

// "  Infos zu konstruktiven Mängeln": the defects of the last check.
class Form4 : public platform::Form {
    Q_OBJECT
public:
    explicit Form4(const Model& model);

    platform::ListBox* List1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void Form_Load() override;

private:
    const Model& model_;
};

} // namespace weldseam
