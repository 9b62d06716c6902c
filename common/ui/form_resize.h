#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace common {

// Lets a window's controls grow and shrink with it: records each control's
// place and size as percentages of the window's inner size and applies them
// to the new size on every Resize. A main window's inner size is all of it
// below the menu bar, the toolbar and status bar strips included, and the
// controls of its client area count their tops from the toolbar's top.
class FormResize {
public:
    struct ControlLayout {
        QPointer<QWidget> Control;
        float Width;
        float Height;
        float Top;
        float Left;
    };

    // captions: the texts of the window's tab-page frames; a control whose
    // text equals one of them is not recorded (rcbeam, timberbeam,
    // steelbeam). scalesTabs: a tab control is scaled like any other
    // (rafterpurlin, contrafter).
    explicit FormResize(QStringList frameCaptions = {}, bool scalesTabs = false);

    // Records the window's controls, appended to those recorded before.
    void setForm(QWidget* form);
    QWidget* form() const { return form_.data(); }
    void Resize();

    const std::vector<ControlLayout>& ControlLayouts() const { return layouts_; }

private:
    // The inner size in twips, and where a main window's client area starts
    // in it.
    struct InnerSize {
        double width = 0;
        double height = 0;
        double clientTop = 0;
    };
    InnerSize inner() const;
    bool isClientArea(const QWidget* w) const;
    void RecordControls(QWidget* container);
    bool leftOut(QWidget* w) const;
    void AddControl(QWidget* control, double left, double top, double width, double height);

    QPointer<QWidget> form_;
    QStringList captions_;
    bool compareCaptions_;
    bool scalesTabs_;
    std::vector<ControlLayout> layouts_;
    // The inner size while the controls are recorded.
    InnerSize recording_;
};

// The captions of rcbeam's and timberbeam's tab-page frames.
QStringList rcbeamFrameCaptions();
// steelbeam compares five frames.
QStringList steelbeamFrameCaptions();

} // namespace common
