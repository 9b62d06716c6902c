#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QTimer;

namespace platform {

enum PanelStyle : int { sbrText = 0, sbrDate = 6, sbrTime = 5 };

// The status bar: panels numbered from 1 with a text, a width in twips and a
// style (text, date, time). A click on a panel raises PanelClick with its number.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Returns the new panel's number. A spring panel takes the free width.
    int addPanel(double widthTwips, int style = sbrText, const QString& text = QString(), bool spring = false);
    int panelCount() const { return int(panels_.size()); }

    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);
    // Place of a panel in the bar, in twips (to lay a control over it).
    double panelLeft(int index) const;
    double panelWidth(int index) const;
    void setPanelWidth(int index, double twips);
    QLabel* panel(int index) const;

signals:
    void PanelClick(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateClock();
    struct Panel {
        QLabel* label;
        int style;
    };
    QList<Panel> panels_;
    QTimer* clock_ = nullptr;
};

} // namespace platform
