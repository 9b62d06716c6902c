#pragma once

#include "platform/ui/form.h"

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace platform {
class ListView;
}

namespace roof {
struct UpliftList;
}

namespace contrafter {

struct Model;

// A node of the rafter is a support when its horizontal or vertical freedom is held.
bool isSupportNode(const Model& m, int node);
// The suction results of the edge rafter's supports, in node order.
roof::UpliftList rafterUpliftList(const Model& m);

// " Ergebnisse einsehen": the characteristic support forces per rafter and
// per metre for the base and the wind load cases, and the way to the member
// forces and the suction results.
class ResultsListWindow : public platform::Form {
public:
    // memberForces opens the member-forces window over this one.
    ResultsListWindow(const Model& m, std::function<void(QWidget* opener)> memberForces = {});

    std::array<QLabel*, 5> Label1{};
    platform::ListView* ListView1 = nullptr;
    platform::ListView* ListView2 = nullptr;
    std::array<platform::ListView*, 2> ListView3{};
    QLabel* Label2 = nullptr;
    QPushButton* ComSGroessen = nullptr;
    QPushButton* ComSog = nullptr;
    QPushButton* Comm2 = nullptr;

    void FillSupportForceLists();
    void ComSGroessen_Click();
    void ComSog_Click();
    void Comm2_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    const Model& model_;
    std::function<void(QWidget*)> memberForces_;
};

} // namespace contrafter
