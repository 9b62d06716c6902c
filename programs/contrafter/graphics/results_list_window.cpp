/*
 * Builds a fixed-size window with four tables of support forces and fills them from the model when
 * the form loads. The upper pair holds the base load cases and the lower pair the wind cases.
 * Within a pair the first table reads the forces per rafter and the second those per metre. The
 * constructor sets the column order and FillSupportForceLists writes cells by index, so the two
 * must change together. isSupportNode picks the nodes for the tables and for the uplift list,
 * which keeps their supports in the same order. The buttons lead on to the member forces through a
 * callback, to the uplift results, or back.
 */
#include "programs/contrafter/graphics/results_list_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/contrafter/model/model.h"
#include "programs/contrafter/design/uplift.h"

#include "common/ui/guarded.h"
#include "families/roof/ui/uplift_results_window.h"
#include "platform/core/number_format.h"
#include "platform/ui/list_view.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace contrafter {
namespace {

QFont arial(bool bold, bool italic = false)
{
    QFont f(QStringLiteral("Arial"));
    // The size is fractional, so it needs setPointSizeF; the integer setter could not hold 8.25.
    f.setPointSizeF(8.25);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Left edge and height are fixed at 120 and 255 twips, so callers place a heading by its top and
// width alone. The parent owns the label.
QLabel* label(QWidget* parent, const QString& text, double top, double width, const char* colour, QFont font)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    platform::setTwipsGeometry(l, 120, top, width, 255);
    return l;
}

platform::ListView* list(QWidget* parent, double top, const QString& name)
{
    auto* v = new platform::ListView(parent);
    v->setObjectName(name);
    v->setFont(arial(true));
    platform::setTwipsGeometry(v, 120, top, 14775, 1455);
    return v;
}

// The cell text of one force with two decimals. An index outside the array gives an empty cell,
// which stays distinct from a computed 0.00.
QString value(const common::Array<float, 3>& forces, int node, int group, int component)
{
    if (!forces.inRange(node, group, component))
        return QString();
    return platform::formatNumber(double(forces(node, group, component)), "0.00");
}

// The same lookup for summing: an entry outside the array counts as 0, so a blank cell leaves the
// total unchanged.
float number(const common::Array<float, 3>& forces, int node, int group, int component)
{
    return forces.inRange(node, group, component) ? forces(node, group, component) : 0.0f;
}

} // namespace

// A fixity of 0 means held, so the pair (1, 0) is a support and (1, 1) is not. A node outside the
// table is no support.
bool isSupportNode(const Model& m, int node)
{
    const auto& f = m.rafter.SupportFixity;
    return f.inRange(node, 2) && (f(node, 1) == 0 || f(node, 2) == 0);
}

roof::UpliftList rafterUpliftList(const Model& m)
{
    roof::UpliftList list;
    const auto& f = m.res.UpliftForces;
    // A support without a stored result still gets its row, with 0 in the places that are absent.
    auto at = [&f](int i, int j) { return f.inRange(i, j) ? f(i, j) : 0.0; };
    for (int i = 1; i <= m.rafter.NodeCount; ++i)
        if (isSupportNode(m, i))
            list.rows.push_back({at(i, 1), at(i, 2), at(i, 3)});
    list.maximum = m.res.UpliftForceMax;
    // The line is set only when the model holds a reason; otherwise notPossible keeps its initial
    // state.
    if (!m.res.UpliftNotPossible.isEmpty())
        list.notPossible = upliftMaximumLine(m);
    return list;
}

// The model is kept by reference and must outlive the window. The callback may be empty.
ResultsListWindow::ResultsListWindow(const Model& m, std::function<void(QWidget*)> memberForces)
    : platform::Form(nullptr)
    , model_(m)
    , memberForces_(std::move(memberForces))
{
    setWindowTitle(QStringLiteral(" Ergebnisse einsehen"));
    platform::setTwipsSize(this, 15270, 8670);
    setFixedBorder(true);
    setControlBox(false);
    // The labels, tables and buttons are children of this frame, so their twips positions count
    // from its corner, not the window's.
    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 120, 0, 15015, 8535);

    const QFont heading = arial(true, true);
    Label1[0] = label(frame,
        QStringLiteral(" Auflagerkräfte [kN] für Grundlastfälle (Wind mit cpe,10 - Werten, bei Flachdächern mit den "
                       "negativen Werten für cpe im Bereich I)"),
        240, 14775, "rgb(0, 0, 255)", heading);
    ListView1 = list(frame, 480, QStringLiteral("ListView1"));
    Label1[1] = label(frame,
        QStringLiteral(" Auflagerkräfte [kN/m] für Grundlastfälle  (Wind mit cpe,10 - Werten, bei Flachdächern mit den "
                       "negativen Werten für cpe im Bereich I)"),
        2040, 14655, "rgb(0, 0, 255)", heading);
    ListView2 = list(frame, 2280, QStringLiteral("ListView2"));
    Label1[2] = label(frame,
        QStringLiteral(" Die Auflagerkräfte aus Zusatzlasten \"je Balken\" werden auf den Sparrenabstand verteilt !  "
                       "Die Werte der oberen Tabelle gelten je Sparren [kN]"),
        3720, 11415, "rgb(255, 0, 0)", arial(false));
    Label1[3] = label(frame,
        QStringLiteral(" Auflagerkräfte [kN]  für Windlastfälle (bei Flachdächern mit den negativen Werten für cpe im "
                       "Bereich I)"),
        4200, 14415, "rgb(0, 0, 255)", heading);
    ListView3[0] = list(frame, 4440, QStringLiteral("ListView3_0"));
    Label1[4] = label(frame,
        QStringLiteral(" Auflagerkräfte [kN/m]  für Windlastfälle (bei Flachdächern mit den negativen Werten für cpe "
                       "im Bereich I)"),
        6000, 14535, "rgb(0, 0, 255)", heading);
    ListView3[1] = list(frame, 6240, QStringLiteral("ListView3_1"));

    // V and H alternate for g, s, w and q behind the "Lager" column. This order has to match
    // baseGroups in FillSupportForceLists.
    const char* base[] = {"V aus LF g", "H aus LF g", "V aus LF s", "H aus LF s", "V aus LF w", "H aus LF w",
        "V aus LF q", "H aus LF q"};
    for (platform::ListView* v : {ListView1, ListView2}) {
        v->addColumnHeader(QStringLiteral("Lager"), 560);
        for (const char* c : base)
            v->addColumnHeader(QString::fromUtf8(c), 1500);
    }
    // Five V and H pairs, in the order of windGroups in FillSupportForceLists.
    const char* wind[] = {"V aus w-Luv mit cpe", "H aus w-Luv mit cpe", "V aus w-Lee mit cpe,10",
        "H aus w-Lee mit cpe,10", "V aus w-Lee mit cpe", "H aus w-Lee mit cpe", "V aus w-90° mit cpe",
        "H aus w-90° mit cpe", "V aus w-180° mit cpe", "H aus w-180° mit cpe"};
    for (platform::ListView* v : ListView3) {
        v->addColumnHeader(QStringLiteral("Lager"), 600);
        for (const char* c : wind)
            v->addColumnHeader(QString::fromUtf8(c), 1850);
    }

    Label2 = new QLabel(QStringLiteral("Auflagerlasten für Schnee immer für die Grundkombination, d.h. 1,0-fach  und "
                                       "nicht 2,3-fach in der norddeutschen Tiefebene!"),
        frame);
    Label2->setFont(arial(true));
    Label2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    Label2->setWordWrap(true);
    platform::setTwipsGeometry(Label2, 240, 7920, 8415, 495);
    ComSGroessen = new QPushButton(QStringLiteral("Schnittgrößen einsehen"), frame);
    ComSGroessen->setFont(arial(true));
    ComSGroessen->setToolTip(QStringLiteral("Stabschnittgrößen einsehen"));
    platform::setTwipsGeometry(ComSGroessen, 9240, 8040, 2535, 375);
    ComSog = new QPushButton(QStringLiteral("Ergebnis Sognachweis"), frame);
    ComSog->setFont(arial(true));
    ComSog->setToolTip(QStringLiteral("Ergebnisse des Sognachweises einsehen"));
    platform::setTwipsGeometry(ComSog, 12000, 8040, 2295, 375);
    Comm2 = new QPushButton(frame);
    Comm2->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    Comm2->setIcon(common::toolPicture(common::ToolPicture::Back));
    platform::setTwipsGeometry(Comm2, 14520, 8040, 375, 375);
    for (QPushButton* b : {ComSGroessen, ComSog, Comm2})
        b->setCursor(Qt::PointingHandCursor);
    // The click handlers run after the constructor has returned, so they capture this caption by
    // value.
    const QString error = QStringLiteral(" Fehler");
    connect(ComSGroessen, &QPushButton::clicked, this,
        [this, error] { common::guarded([this] { ComSGroessen_Click(); }, error); });
    connect(ComSog, &QPushButton::clicked, this, [this, error] { common::guarded([this] { ComSog_Click(); }, error); });
    connect(Comm2, &QPushButton::clicked, this, [this, error] { common::guarded([this] { Comm2_Click(); }, error); });
}

void ResultsListWindow::Form_Load()
{
    ComSog->setEnabled(switchIsTrue(model_.in.UpliftCheckOn));
    FillSupportForceLists();
}

void ResultsListWindow::Form_Resize()
{
    setTopmost(true);
}

void ResultsListWindow::FillSupportForceLists()
{
    const RafterModel& b = model_.rafter;
    const bool flat = model_.FlatRoof;
    // The w column reads group 4 for a flat roof and group 3 for the others.
    const int windGroup = flat ? 4 : 3;
    const int baseGroups[4] = {1, 2, windGroup, 11};
    const QString none = QStringLiteral("---");
    // Index 0 feeds the kN tables and index 1 the kN/m tables, in both loops below.
    const common::Array<float, 3>* sources[2] = {&model_.design.SupportForces, &model_.design.SupportForcesPerMetre};

    platform::ListView* baseLists[2] = {ListView1, ListView2};
    for (int l = 0; l < 2; ++l) {
        platform::ListView* v = baseLists[l];
        const auto& forces = *sources[l];
        // Clearing first lets the lists be filled again without doubling the rows.
        v->clearItems();
        // Rows are numbered by support, not by node: supports at nodes 2 and 5 appear as 1 and 2.
        int k = 0;
        // The sums add unrounded forces, so a total can differ from the sum of the figures shown:
        // 1.004 twice shows as 1.00 and 1.00, but totals 2.01.
        float sums[8] = {};
        for (int i = 1; i <= b.NodeCount; ++i) {
            if (!isSupportNode(model_, i))
                continue;
            const int row = v->addItem(platform::formatNumber(++k, "0"));
            for (int g = 0; g < 4; ++g)
                for (int c = 0; c < 2; ++c) {
                    // V first, then H.
                    const int component = c == 0 ? 2 : 1;
                    // Column 0 is the support number. For w (g = 2) and H (c = 1) this gives
                    // column 6, "H aus LF w".
                    v->setSubItem(row, 1 + 2 * g + c, value(forces, i, baseGroups[g], component));
                    sums[2 * g + c] += number(forces, i, baseGroups[g], component);
                }
        }
        // Without any support this row still appears, with 0.00 in its eight columns.
        const int sum = v->addItem(QStringLiteral("Summe"));
        for (int c = 0; c < 8; ++c)
            v->setSubItem(sum, c + 1, platform::formatNumber(double(sums[c]), "0.00"));
    }

    // The first pair reads group 6 for a flat roof and group 5 otherwise; the other four groups
    // are the same for both.
    const int windGroups[5] = {flat ? 6 : 5, 7, 8, 9, 10};
    for (int l = 0; l < 2; ++l) {
        platform::ListView* v = ListView3[std::size_t(l)];
        const auto& forces = *sources[l];
        v->clearItems();
        int k = 0;
        for (int i = 1; i <= b.NodeCount; ++i) {
            if (!isSupportNode(model_, i))
                continue;
            const int row = v->addItem(platform::formatNumber(++k, "0"));
            for (int g = 0; g < 5; ++g) {
                // A flat roof shows the first pair alone. Otherwise roof forms 1 and 2 drop the
                // 180° pair and form 3 drops both w-Lee pairs, columns 3 to 6. A dropped pair
                // shows "---", while a shown case with no array entry stays blank.
                bool shown = true;
                if (flat)
                    shown = g == 0;
                else if (g == 4 && (model_.in.RoofForm == 1 || model_.in.RoofForm == 2))
                    shown = false;
                else if ((g == 1 || g == 2) && model_.in.RoofForm == 3)
                    shown = false;
                v->setSubItem(row, 1 + 2 * g, shown ? value(forces, i, windGroups[g], 2) : none);
                v->setSubItem(row, 2 + 2 * g, shown ? value(forces, i, windGroups[g], 1) : none);
            }
        }
    }
}

void ResultsListWindow::ComSGroessen_Click()
{
    // With no callback given, the button does nothing. The callback receives this window as the
    // opener.
    if (memberForces_)
        memberForces_(this);
}

void ResultsListWindow::ComSog_Click()
{
    const Model& m = model_;
    // The lambda captures the model rather than this window, so it depends on the model's lifetime
    // alone. The list is built when the lambda is called, not here.
    auto* w = new roof::UpliftResultsWindow(roof::rafterUpliftWindow(), [&m] { return rafterUpliftList(m); });
    // No pointer to the new window is kept here, so it is set to delete itself on unloading.
    w->setDeleteOnUnload(true);
    w->open(this);
}

void ResultsListWindow::Comm2_Click()
{
    // The window unloads only after shrinkWindow returns true; on false it stays open.
    if (!platform::shrinkWindow(*this, 1600, 2000))
        return;
    unload();
}

} // namespace contrafter
