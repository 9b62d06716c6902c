#pragma once

#include <QTabWidget>

namespace platform {

// Tabbed pages. Tab is the current page from 0; setting it in code raises
// Click with the page that was left, as a click on a tab does. TabEnabled
// switches single pages.
class TabPages : public QTabWidget {
    Q_OBJECT
public:
    explicit TabPages(QWidget* parent = nullptr);

    int Tab() const { return currentIndex(); }
    void setTab(int index);
    int Tabs() const { return count(); }
    bool TabEnabled(int index) const { return isTabEnabled(index); }
    void setTabEnabled(int index, bool on);
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString& text) { setTabText(index, text); }
    // A new empty page with this caption; controls are placed on it in twips.
    QWidget* addPage(const QString& caption);

signals:
    void Click(int previousTab);
    void DblClick();

private:
    int previous_ = -1;
};

} // namespace platform
