#pragma once

#include "platform/ui/form.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace platform {
class ListView;
}

namespace roof {

// What tells the purlin's suction results window from the rafter's.
struct UpliftWindowVariant {
    QString caption;
    QString loadsNote;
    // The rafter hides its results list while the window is open; the
    // purlin disables it.
    bool hideOpener = false;
};
UpliftWindowVariant purlinUpliftWindow();
UpliftWindowVariant rafterUpliftWindow();

// Per support, numbered 1, 2, ... in node order: the reduced dead-load
// reaction, the governing suction reaction and the anchoring force (kN).
struct UpliftRow {
    double deadLoad = 0, suction = 0, anchoring = 0;
};
struct UpliftList {
    std::vector<UpliftRow> rows;
    double maximum = 0;
    // Set when the forces could not be formed: the line that says so in
    // place of the maximum, and the rows show no figures.
    QString notPossible;
};

// The suction results: one row per support and the largest anchoring force.
class UpliftResultsWindow : public platform::Form {
public:
    UpliftResultsWindow(UpliftWindowVariant variant, std::function<UpliftList()> results);

    platform::ListView* ListView1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    // "Zurück zum Hauptfenster".
    QPushButton* Comm2 = nullptr;

    // Shows the window over its opener as the variant says.
    void open(QWidget* opener);
    void FillUpliftList();
    void Comm2_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    UpliftWindowVariant variant_;
    std::function<UpliftList()> results_;
    QPointer<QWidget> hidden_;
};

} // namespace roof
