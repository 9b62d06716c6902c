#pragma once

#include "programs/padfooting/design/design_results.h"
#include "programs/padfooting/graphics/load_graphics.h"
#include "programs/padfooting/model/model.h"

#include "common/ui/suite_dialog.h"

class QPushButton;

namespace platform {
class PictureBox;
}

namespace padfooting {

// "  Grafische Kontrolle": the footing plan with its chains and the punching
// perimeter or the shear sections, drawn from the current input at each load.
class Form16 : public common::SuiteDialog {
    Q_OBJECT
public:
    Form16(const Model& model, const DesignResults& design);

    platform::PictureBox* Picture1;
    QPushButton* ComEnde;

    void Zeichnen111();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    const Model& model_;
    const DesignResults& design_;
};

// "  Kontrollgrafik Zusatzlasten": the point or line loads on the plan.
class Form13 : public common::SuiteDialog {
    Q_OBJECT
public:
    Form13(const Model& model, int mode);

    platform::PictureBox* Picture1;
    QPushButton* ComEnde;

    void ZeichneLast1();
    void ZeichneLast2();
    void ComEnde_Click();

protected:
    void Form_Load() override;

private:
    const Model& model_;
    int mode_;
};

} // namespace padfooting
