#pragma once

#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/graphics/design_diagrams.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QPushButton;

namespace platform {
class CheckBox;
class PictureBox;
class ScrollBar;
class ZoomFrame;
} // namespace platform

namespace planeframe {

// The button of each diagram kind, and back; -1 for a kind outside 1..17.
int DiagramKindOfButton(int index);
int ButtonOfDiagramKind(int kind);

// The design result window "  Ergebnisausgabe für Bemessung": the system with
// one design diagram per bar, chosen by 17 buttons, with value labels, zoom
// by clicks, a screenshot, the result lists and the design printout.
class Form38 : public platform::Form {
public:
    // What the window opens from the outside.
    struct Links {
        QPointer<QWidget> mainWindow;              // disabled while the window is open
        QPointer<QWidget> designDialog;            // disabled while open, enabled on closing
        std::function<void(Form38&)> showLists;    // "Numerische Werte"
        std::function<void(Form38&)> showPrintout; // "Bemessungsergebnisse / Grafiken drucken"
    };

    Form38(const Model& model, const DesignState& design, Links links);
    ~Form38() override;

    std::array<QPushButton*, DesignDiagramKinds> ComGrafik{};
    platform::CheckBox* Check1 = nullptr;
    QPushButton* ComWerte = nullptr;
    QPushButton* ComZoomAus = nullptr;
    QPushButton* ComScreenshot = nullptr;
    QPushButton* ComDruck = nullptr;
    QPushButton* ComAbbruch = nullptr;
    platform::PictureBox* Picture2 = nullptr; // fixed frame
    platform::PictureBox* Picture1 = nullptr; // the drawing
    platform::ScrollBar* VScroll1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::CommonDialog CmDialog1;

    // The kind on show; kept over closing and opening again.
    static Int16 DiagramKind;
    float ZoomClicks = 0;
    Int16 IsLoading = 0;
    // Kept over closing and opening again as well: a scale the next system
    // cannot compute is the one drawn last, and the printout's value flag
    // holds until the printout opens again. Opening sets zoom and values.
    static DesignDiagramView View;

    // Draws the kind into Picture1 (the design printout calls it too).
    void Zeichnen55(int kind);

    void ComGrafik_Click(int index);
    void Check1_Click();
    void Picture1_Click();
    void ComZoomAus_Click();
    void ComScreenshot_Click();
    void ComAbbruch_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void enableButtons();

    const Model& model_;
    const DesignState& design_;
    Links links_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
};

} // namespace planeframe
