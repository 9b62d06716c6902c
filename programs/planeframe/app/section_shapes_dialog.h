#pragma once

#include "programs/planeframe/model/sections/shape_sections.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/form.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class CheckBox;
class PictureBox;
class ValueBox2;
} // namespace platform

namespace planeframe {

class Form2;
struct ShellValues;

// The sketch of a standard shape 1..8 in a 0..100 user scale, y upward.
void DrawShapeSketch(platform::PictureBox& picture, int shape);

// "  Querschnittsformen": one of eight standard shapes with its dimensions for
// the section EditedSection of the system input; "Übernehmen und zurück"
// computes its values into the cross-section tab and the section's shape rows.
class Form48 : public platform::Form {
public:
    // `materialCode` is the material chosen on the tab when the dialog opens.
    Form48(Form2& input, Model& model, ShellValues& values, int materialCode);

    std::array<QToolButton*, 8> Command1{};
    platform::PictureBox* Picture1;
    std::array<QLabel*, 6> Label1{};
    // 0..5 the dimensions, 6 d1, 7 d2.
    std::array<platform::ValueBox2*, 8> Text1{};
    platform::CheckBox* Check1;
    QGroupBox* Frame2;
    QPushButton* Command3; // "Abbruch"
    QPushButton* Command2; // "Übernehmen und zurück"

    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void ShowShapeInputs(int shape, int first, int last);

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Form2& input_;
    Model& model_;
    ShellValues& values_;
    // Row 10 of the edited section: the material the opening wrote there.
    int sectionMaterial() const;
    int materialCode_;
};

} // namespace planeframe
