#pragma once

#include <QIcon>
#include <QList>
#include <QToolBar>

class QAction;
class QActionGroup;

namespace platform {

// Button styles of the toolbar.
enum ToolbarButtonStyle : int {
    tbrDefault = 0,
    tbrCheck = 1,
    tbrButtonGroup = 2,
    tbrSeparator = 3,
    tbrPlaceholder = 4,
};

// A toolbar whose buttons are numbered from 1 in the order they were added,
// separators and placeholders included, as the programs count them.
// ButtonClick carries that number. Settings on a missing index are skipped.
class Toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);

    // Each returns the new button's index.
    int addButton(const QString& toolTip, const QIcon& picture = QIcon(), int style = tbrDefault, const QString& caption = QString());
    int addSeparatorButton();
    // A gap of the given width in twips; a control may be placed on it.
    int addPlaceholder(double widthTwips, QWidget* control = nullptr);

    // A bar of the given height in twips, its buttons 2 pixels inside its
    // edges. Call it once the buttons are in: their pictures shrink, whole,
    // until the buttons fit the bar.
    void setTwipsHeight(double twips);

    int buttonCount() const { return int(buttons_.size()); }
    int buttonStyle(int index) const;
    QAction* action(int index) const;

    bool buttonEnabled(int index) const;
    void setButtonEnabled(int index, bool on);
    // The pressed state of check and group buttons.
    bool buttonValue(int index) const;
    void setButtonValue(int index, bool pressed);
    void setButtonToolTip(int index, const QString& text);
    void setButtonVisible(int index, bool on);

signals:
    void ButtonClick(int index);

protected:
    bool event(QEvent* e) override;

private:
    static constexpr int kFixedMargin = 2;
    void applyFixedMargins();
    bool fixedHeight_ = false;
    struct Entry {
        QAction* action;
        int style;
    };
    const Entry* entry(int index) const;
    QList<Entry> buttons_;
    QActionGroup* group_ = nullptr;
};

} // namespace platform
