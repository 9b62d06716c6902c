/*
 * Shows the characteristic support forces of the purlin in two lists and gathers its suction
 * results for a second window. The constructor builds the controls with empty lists; Form_Load
 * then fills them from the model. The lists and the suction rows pick their nodes with the same
 * support test, so the n-th row of each belongs to the same support. The window keeps a reference
 * to the model, not a copy, so the model must outlive it.
 */
#include "programs/rafterpurlin/graphics/results_list_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/rafterpurlin/model/model.h"
#include "programs/rafterpurlin/analysis/support_forces.h"

#include "common/ui/guarded.h"
#include "families/roof/ui/uplift_results_window.h"
#include "platform/core/number_format.h"
#include "platform/ui/list_view.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace rafterpurlin {
namespace {

QLabel* heading(QWidget* parent, const QString& text, double top)
{
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    f.setItalic(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
    l->setWordWrap(true);
    platform::setTwipsGeometry(l, 120, top, 10935, 420);
    return l;
}

// Gives an empty text for an index outside the array, so a force that was not stored leaves a
// blank cell instead of reading "0.00".
QString value(const common::Array<float, 3>& forces, int node, int action, int direction)
{
    if (!forces.inRange(node, action, direction))
        return QString();
    return platform::formatNumber(double(forces(node, action, direction)), "0.00");
}

} // namespace

// Adds one row per support node, with its three force values. The maximum is passed on even when
// the check is not possible; the message is then set in addition to it.
UpliftList purlinUpliftList(const Model& m)
{
    UpliftList list;
    const auto& f = m.supports.UpliftForces;
    // A missing entry counts as 0 here, because the rows hold numbers and cannot stay blank as the
    // list cells do.
    auto at = [&f](int i, int j) { return f.inRange(i, j) ? double(f(i, j)) : 0.0; };
    // The second condition ends the loop at the first node outside NodeX, should NodeCount exceed
    // the array.
    for (int i = 1; i <= m.beam.NodeCount && m.beam.NodeX.inRange(i); ++i)
        if (isSupportNode(m, i))
            list.rows.push_back({at(i, 1), at(i, 2), at(i, 3)});
    list.maximum = m.supports.UpliftForceMax;
    if (!m.supports.UpliftPossible)
        list.notPossible = QStringLiteral("maximal erforderliche Kraft F-Trag: Nachweis nicht möglich");
    return list;
}

ResultsListWindow::ResultsListWindow(const Model& m)
    : platform::Form(nullptr)
    , model_(m)
{
    setWindowTitle(QStringLiteral(" Ergebnisse einsehen"));
    platform::setTwipsSize(this, 11175, 7320);
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);

    // Only slots 0 and 3 of Label1 are filled; 1 and 2 stay null and must not be dereferenced.
    Label1[0] = heading(this,
        QStringLiteral(" Auflagerkräfte [kN] für Grundlastfälle (Wind bei Anströmung unter 0° mit cpe,10 - Werten, bei "
                       "Flachdächern mit den negativen Werten für cpe im Bereich I)"),
        120);
    ListView1 = new platform::ListView(this);
    platform::setTwipsGeometry(ListView1, 120, 600, 10935, 2400);
    const char* columns1[] = {"Lager", "Vz aus LF g", "Vy aus LF g", "Vz aus LF s", "Vy aus LF s", "Vz aus LF w"};
    for (const char* c : columns1)
        ListView1->addColumnHeader(QString::fromUtf8(c), 1800);
    Label1[3] = heading(this,
        QStringLiteral(" Auflagerkräfte [kN]  für Windlastfälle (bei Flachdächern mit den negativen Werten für cpe im "
                       "Bereich I)"),
        3120);
    ListView3 = new platform::ListView(this);
    ListView3->setObjectName(QStringLiteral("ListView3_0"));
    platform::setTwipsGeometry(ListView3, 120, 3600, 10935, 2160);
    const char* columns3[] = {"Lager", "Vz w 90° von links mit cpe", "Vz w 90° von rechts mit cpe",
        "Vz w 180° mit cpe (nur bei Randpfette Pultdach)"};
    // The long 180° caption takes what the support column does not need.
    const double widths3[] = {750, 2650, 2800, 4600};
    // The widths add up to 10800 twips, as do the six columns of 1800 above, which fits the list
    // width of 10935.
    for (int i = 0; i < 4; ++i)
        ListView3->addColumnHeader(QString::fromUtf8(columns3[i]), widths3[i]);
    Label2 = new QLabel(QStringLiteral("Auflagerlasten für Schnee immer für die Grundkombination, d.h. 1,0-fach  und "
                                       "nicht 2,3-fach in der norddeutschen Tiefebene!"),
        this);
    QFont lf(QStringLiteral("Arial"));
    lf.setPointSizeF(8.25);
    lf.setBold(true);
    Label2->setFont(lf);
    Label2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    Label2->setWordWrap(true);
    platform::setTwipsGeometry(Label2, 120, 5880, 7200, 480);
    ComSog = new QPushButton(QStringLiteral("Ergebnis Sognachweis"), this);
    ComSog->setToolTip(QStringLiteral("Ergebnisse des Sognachweises einsehen"));
    platform::setTwipsGeometry(ComSog, 7440, 5880, 2640, 420);
    Comm2 = new QPushButton(this);
    Comm2->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    Comm2->setIcon(common::toolPicture(common::ToolPicture::Back));
    platform::setTwipsGeometry(Comm2, 10200, 5880, 855, 420);
    // The handlers capture this text by value, since the local is gone when a click arrives.
    const QString error = QStringLiteral(" Fehler");
    connect(ComSog, &QPushButton::clicked, this, [this, error] { common::guarded([this] { ComSog_Click(); }, error); });
    connect(Comm2, &QPushButton::clicked, this, [this, error] { common::guarded([this] { Comm2_Click(); }, error); });
}

void ResultsListWindow::Form_Load()
{
    ComSog->setEnabled(model_.in.UpliftCheckOn);
    FillResultsList();
}

void ResultsListWindow::Form_Resize()
{
    setTopmost(true);
}

// Clears both lists before filling them, so a repeated call replaces the rows instead of adding to
// them.
void ResultsListWindow::FillResultsList()
{
    const BeamModel& b = model_.beam;
    const auto& forces = model_.supports.SupportForcesByAction;
    ListView1->clearItems();
    int k = 0;
    for (int i = 1; i <= b.NodeCount && b.NodeX.inRange(i); ++i) {
        if (!isSupportNode(model_, i))
            continue;
        // Numbers the supports, not the nodes: with supports at nodes 2 and 5 the rows read 1 and
        // 2, while the forces are still looked up by node.
        const int row = ListView1->addItem(platform::formatNumber(++k, "0"));
        // Pairs of action and direction in column order: actions 1 g, 2 s, 3 w; directions 1 Vz, 2
        // Vy. For c = 3 the pair {2, 2} fills column 4, "Vy aus LF s".
        const int cells[5][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}};
        for (int c = 0; c < 5; ++c)
            ListView1->setSubItem(row, c + 1, value(forces, i, cells[c][0], cells[c][1]));
    }
    ListView3->clearItems();
    // Restarts the count so that both lists give a support the same number.
    k = 0;
    for (int i = 1; i <= b.NodeCount && b.NodeX.inRange(i); ++i) {
        if (!isSupportNode(model_, i))
            continue;
        const int row = ListView3->addItem(platform::formatNumber(++k, "0"));
        ListView3->setSubItem(row, 1, value(forces, i, 4, 1));
        ListView3->setSubItem(row, 2, value(forces, i, 5, 1));
        // The dashes mark a load case that does not apply to the roof form, unlike a blank cell
        // for a missing force.
        ListView3->setSubItem(row, 3, model_.in.RoofForm == 3 ? value(forces, i, 6, 1) : QStringLiteral("---"));
    }
}

void ResultsListWindow::ComSog_Click()
{
    const Model& m = model_;
    // The window gets a function instead of a finished list. Its capture refers to the model
    // itself, not to this handler's local name, so it stays valid after the handler returns.
    auto* w = new UpliftResultsWindow(purlinUpliftWindow(), [&m] { return purlinUpliftList(m); });
    w->setDeleteOnUnload(true);
    w->open(this);
}

void ResultsListWindow::Comm2_Click()
{
    // When the shrinking reports false, the window stays loaded.
    if (!platform::shrinkWindow(*this, 1600, 2000))
        return;
    unload();
}

} // namespace rafterpurlin
