#pragma once

#include "common/ui/suite_dialog.h"

#include <array>

class QLabel;
class QPushButton;

namespace platform {
class ValueBox2;
}

namespace padfooting {

class Form1;

// "  Sicherheitsbeiwerte nach DIN 1054 (11.2005)": the partial factors of the
// sliding and buoyancy checks.
class Form14 : public common::SuiteDialog {
    Q_OBJECT
public:
    explicit Form14(Form1& main);

    std::array<platform::ValueBox2*, 5> TextBox1{};
    QPushButton* ComEnde;

    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    Form1& main_;
};

// The two picture windows of the design page: " Info zum Grundwasser /
// Auftrieb" (Form18) and "   Info zur Grundlage der Berechnung" (Form47).
class PictureWindow : public common::SuiteDialog {
    Q_OBJECT
public:
    enum Kind { Groundwater, CalculationBasis };
    explicit PictureWindow(Kind kind);

    QLabel* Picture1;
    QPushButton* ComEnde;

    void ComEnde_Click();

protected:
    void Form_Resize() override;
};

PictureWindow* showPictureWindow(QWidget* opener, PictureWindow::Kind kind);

} // namespace padfooting
