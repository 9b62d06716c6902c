#pragma once

#include "programs/contrafter/model/model.h"

#include "platform/ui/form.h"

#include <QPointer>

#include <array>

class QLabel;
class QPushButton;

namespace platform {
class ValueBox2;
}

namespace contrafter {

class PartialLoadPicture;

// "  Teiltrapezlasten": one partial trapezoid load per rafter. A and L are
// stored whenever a box is left, the eight ordinates at the commit.
class Form5 : public platform::Form {
    Q_OBJECT
public:
    explicit Form5(Model& m);
    ~Form5() override;

    // 0 A, 1 L, then g, snow, wind and imposed load, left and right.
    std::array<platform::ValueBox2*, 10> Textbox1{};
    PartialLoadPicture* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* ComEnde = nullptr;

    // Keeps the load on the rafter.
    void Textbox1_LostFocus(int index);
    void Command1_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Model& m_;
};

// "   Info zur Lasteingabe": the rules of the additional-load table. It hides
// its opener while it is shown.
class Form47 : public platform::Form {
    Q_OBJECT
public:
    explicit Form47(QWidget* additionalLoads);

    std::array<QLabel*, 14> Label1{};
    QPushButton* ComEnde = nullptr;

    void ComEnde_Click();

protected:
    void Form_Load() override;
    // Every way out shows the additional loads again.
    void Form_Unload(bool& cancel) override;

private:
    QPointer<QWidget> additionalLoads_;
};

} // namespace contrafter
