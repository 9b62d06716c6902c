#pragma once

#include "programs/planeframe/app/input/graphic_editing.h"

#include "platform/ui/form.h"

#include <QPointF>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class PictureBox;
class ScrollBar;
class StatusBar;
class Toolbar;
class ZoomFrame;
} // namespace platform

namespace planeframe {

class Form1;

// "  Grafische Lasteingabe für Lastfall Nummer n": loads of the load case
// the load input shows, placed by picking nodes and bars. Either end shows
// the load input again on the same load case; "Abbruch" first puts back the
// loads and self weights of the opening.
class Form244 : public platform::Form {
public:
    explicit Form244(Form1& main);
    ~Form244() override;

    platform::Toolbar* Toolbar1;
    platform::PictureBox* Picture2;
    platform::PictureBox* Picture1;
    platform::ScrollBar* HScroll1;
    platform::ScrollBar* VScroll1;
    platform::StatusBar* StatusBar1;
    QLabel* Label1[3];
    QLineEdit* Text1[3];
    QPushButton* ComOK;
    QAction* mnuEnde;
    QAction* mnuAbbruch;

    Int16 NodeLoadMode = 0;
    Int16 BarLoadMode = 0;
    Int16 BarPickStep = 0;
    Int16 PickedBar = 0;
    double LoadGraphicZoomStep = 1;
    float LoadGraphicZoomCount = 0;

    void zeichnen();
    const std::vector<QPointF>& markers() const { return markers_; }

    void Toolbar1_ButtonClick(int button);
    void PickNode(int node);
    void ResetPick();
    void Picture1_MouseDown(double x, double y);
    void Picture1_MouseMove(double x, double y);
    void ComOK_Click();
    void mnuEnde_Click();
    void mnuAbbruch_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void chooseMode(int button);
    void enableValues(int box, bool on);
    void backToLoadInput();
    void dropResultsIfLoadsChanged();

    Form1& main_;
    Model& model_;
    std::optional<LoadCaseCopy> opening_;
    std::optional<LoadCaseCopy> undo_;
    std::vector<QPointF> markers_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
};
using GraphicLoadInputWindow = Form244;

} // namespace planeframe
