#include "programs/planeframe/graphics/design_result_lists.h"
#include "programs/planeframe/graphics/window_pictures.h"

#include "programs/planeframe/model/material_classes.h"
#include "programs/planeframe/model/messages.h"

#include "common/core/utilisation.h"
#include "common/ui/guarded.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace planeframe {

namespace {

constexpr platform::ColorValue DarkBlue = platform::RGB(0, 0, 128);
constexpr platform::ColorValue StripeGrey = platform::RGB(224, 224, 224);
constexpr double ListWidth = 14415;

template <typename T>
std::optional<double> val(const Array<T, 1>& a, int bar)
{
    if (!a.inRange(bar))
        return std::nullopt;
    return double(a(bar));
}

template <typename T>
std::optional<double> val(const Array<T, 2>& a, int bar, int column)
{
    if (!a.inRange(bar, column))
        return std::nullopt;
    return double(a(bar, column));
}

template <typename T>
bool flag(const Array<T, 1>& a, int bar)
{
    return a.inRange(bar) && bool(a(bar));
}

template <typename T>
bool flag(const Array<T, 2>& a, int bar, int end)
{
    return a.inRange(bar, end) && bool(a(bar, end));
}

// A value that cannot be read shows "", never the text of another row.
QString fmt(std::optional<double> v, std::string_view pattern)
{
    return v ? platform::formatNumber(*v, pattern) : QString();
}

QString marked(std::optional<double> v)
{
    return v ? MarkedUtilization(*v) : QString();
}

struct Column {
    const char* header;
    std::function<QString(int bar)> text;
    bool blue = false;
};

struct ListSpec {
    std::function<bool(int bar)> test;
    std::vector<Column> columns; // after "Stab"
};

// Keeps a page's frame at its place in the tab control, tabs included,
// wherever the style lays the page out below its tabs.
class PageFramePlace : public QObject {
public:
    PageFramePlace(QWidget* tabs, QWidget* frame, double left, double top)
        : QObject(frame)
        , tabs_(tabs)
        , frame_(frame)
        , left_(left)
        , top_(top)
    {
        frame->parentWidget()->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == frame_->parentWidget() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            place();
        return false;
    }

private:
    void place()
    {
        const QPoint origin = frame_->parentWidget()->mapTo(tabs_, QPoint(0, 0));
        platform::setTwipsGeometry(frame_, left_ - platform::pixelsToTwips(origin.x()),
                                   top_ - platform::pixelsToTwips(origin.y()), platform::twipsWidth(frame_),
                                   platform::twipsHeight(frame_));
    }

    QWidget* tabs_;
    QWidget* frame_;
    double left_, top_;
};

} // namespace

QString MarkedUtilization(double eta)
{
    QString t = common::utilisationText(eta);
    if (eta > 1)
        t += QStringLiteral(" !!!");
    return t;
}

Form36::Form36(const Model& model, const DesignState& design, Links links)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , model_(model)
    , design_(design)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("Form36"));
    setWindowTitle(QStringLiteral("  Bemessungsergebnisse "));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    // Kept above the other windows for as long as it is open.
    setTopmost(true);
    platform::setTwipsSize(this, 15390, 11085);
    setFixedBorder(true);

    SSTab1 = new platform::TabPages(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    platform::setTwipsGeometry(SSTab1, 120, 120, 15135, 9975);
    const QString buckling = QStringLiteral(
        "Nachweise Stabilität / Knicken  (Index y = rechtwinklig zur y-Achse, d.h. in z-Richtung und Index z = "
        "rechtwinklig zur z-Achse, d.h. in y-Richtung)");
    struct Place {
        int tab;
        double top, height;
        QString caption;
    };
    const Place places[9] = {
        {},
        {0, 240, 3135, QStringLiteral("Nachweise elastisch-elastisch")},
        {0, 3480, 3135, QStringLiteral("Nachweise elastisch-plastisch")},
        {0, 6840, 2535, buckling},
        {1, 240, 5895, QStringLiteral("Nachweise Spannungen")},
        {1, 6240, 3135, buckling},
        {2, 240, 4455,
         QStringLiteral("Biegebemessung  (Index a = Stabanfang, Index e = Stabende, Index 1 = Bewehrung unten, Index 2 "
                        "= Bewehrung oben)")},
        {2, 4920, 4455, QStringLiteral("Querkraftbemessung  (Index a = Stabanfang, Index e = Stabende)")},
        {3, 240, 5895, QStringLiteral("Nachweise Spannungen")},
    };
    const char* tabs[4] = {"Stahl - DIN 18800", "Holz - DIN 1052 (2008)", "Beton - DIN 1045 (2008)", "freie Bemessung"};
    const int pageFrames[4] = {1, 2, 3, 11};
    const int listFrames[9] = {0, 4, 5, 6, 7, 8, 9, 10, 12};
    QGroupBox* pages[4];
    for (int t = 0; t < 4; ++t) {
        // Each page holds one frame without caption, which holds the lists' frames.
        pages[t] = new QGroupBox(SSTab1->addPage(QString::fromUtf8(tabs[t])));
        pages[t]->setObjectName(QStringLiteral("Frame%1").arg(pageFrames[t]));
        platform::setTwipsSize(pages[t], 14895, 9495);
        new PageFramePlace(SSTab1, pages[t], 120, 360);
    }
    for (int l = 1; l <= 8; ++l) {
        const Place& p = places[l];
        auto* frame = new QGroupBox(p.caption, pages[p.tab]);
        frame->setObjectName(QStringLiteral("Frame%1").arg(listFrames[l]));
        frame->setStyleSheet(QStringLiteral("QGroupBox { font-family: Arial; font-size: 8.25pt; font-weight: bold; "
                                            "color: rgb(0, 0, 255); }"));
        platform::setTwipsGeometry(frame, 120, p.top, 14655, p.height);
        auto* list = new platform::ListView(frame);
        list->setObjectName(QStringLiteral("ListView%1").arg(l));
        platform::setTwipsGeometry(list, 120, 240, ListWidth, p.height - 360);
        ListView[std::size_t(l)] = list;
        connect(list, &platform::ListView::ItemClick, this,
                [this, l] { common::guarded([this, l] { ListView_ItemClick(l); }, applicationTitle()); });
    }

    ComAbbruch = new QPushButton(QStringLiteral("Zurück"), this);
    ComAbbruch->setObjectName(QStringLiteral("ComAbbruch"));
    ComAbbruch->setToolTip(QStringLiteral("Abbruch"));
    ComAbbruch->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    QFont f = ComAbbruch->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    ComAbbruch->setFont(f);
    ComAbbruch->setIcon(BackPicture());
    platform::setTwipsGeometry(ComAbbruch, 120, 10200, 15135, 735);
    connect(ComAbbruch, &QPushButton::clicked, this,
            [this] { common::guarded([this] { ComAbbruch_Click(); }, applicationTitle()); });
}

void Form36::Form_Load()
{
    centerOnScreen();
    if (links_.graphicsWindow)
        links_.graphicsWindow->setEnabled(false);
    const Model& m = model_;
    // A class without bars keeps its tab in sight, greyed.
    SSTab1->setTabEnabled(1, m.TimberBarCount != 0);
    SSTab1->setTabEnabled(0, m.SteelBarCount != 0);
    SSTab1->setTabEnabled(2, m.ConcreteBarCount != 0);
    SSTab1->setTabEnabled(3, m.FreeSectionBarCount != 0 && m.FreeSectionDesignActive);
    if (m.SteelBarCount != 0)
        SSTab1->setTab(0);
    else if (m.TimberBarCount != 0)
        SSTab1->setTab(1);
    else if (m.ConcreteBarCount != 0)
        SSTab1->setTab(2);
    else
        SSTab1->setTab(3);
    if (links_.showThumbnail)
        links_.showThumbnail();
    if (links_.highlightBar)
        links_.highlightBar(1);
    ShowDesignResultLists();
}

// Unloading, by "Zurück" or by the program, gives the graphics window back.
void Form36::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (links_.graphicsWindow)
        links_.graphicsWindow->setEnabled(true);
    if (links_.closeThumbnail)
        links_.closeThumbnail();
}

void Form36::ComAbbruch_Click()
{
    unload();
}

void Form36::ListView_ItemClick(int list)
{
    platform::ListView* lv = ListView[std::size_t(list)];
    const int row = lv->firstSelected();
    if (row == 0)
        return;
    bool ok = false;
    const int bar = lv->itemText(row).toInt(&ok);
    if (!ok)
        return;
    ClickedBar = Int16(bar);
    if (links_.highlightBar)
        links_.highlightBar(ClickedBar);
}

void Form36::ShowDesignResultLists()
{
    const Model& m = model_;
    const DesignState& d = design_;

    auto code = [&](int bar) { return materialCodeOf(m, startSectionOf(m, bar)); };
    auto steel = [&](int bar) { return shownAsSteel(m, startSectionOf(m, bar)); };
    auto method = [&](int bar) { return m.SteelDesignMethod.inRange(bar) ? int(m.SteelDesignMethod(bar)) : 0; };
    auto buckling = [&](int bar) {
        const double by = m.BarBucklingBetaY.inRange(bar) ? m.BarBucklingBetaY(bar).num() : 0.0;
        const double bz = m.BarBucklingBetaZ.inRange(bar) ? double(m.BarBucklingBetaZ(bar)) : 0.0;
        return by != 0 || bz != 0;
    };
    auto timber = [&](int bar) { return isTimberCode(code(bar)); };
    auto rectangularConcrete = [&](int bar) {
        const int s = startSectionOf(m, bar);
        return isConcreteCode(code(bar)) && m.CrossSectionTable.inRange(s, CsSeries)
            && m.CrossSectionTable(s, CsSeries).num() == 1;
    };
    auto freeSection = [&](int bar) { return code(bar) == FreeSectionCode && !steel(bar); };

    // A check that could not be made reads "nicht nachweisbar".
    auto eta = [&](const auto& arr, const Array<Flag, 1>& notCheckable) {
        return
            [&arr, &notCheckable](int bar) { return flag(notCheckable, bar) ? kNotCheckable : marked(val(arr, bar)); };
    };
    auto num = [](const auto& arr, const char* pattern) {
        return [&arr, pattern](int bar) { return fmt(val(arr, bar), pattern); };
    };
    // A bar the b/t check does not cover, or a plate whose b/t or limit has no
    // value, says so.
    auto bt = [&](const auto& arr, const Array<Flag, 1>* unmade) {
        return [&arr, &d, unmade](int bar) {
            return flag(d.BtCheckDone, bar) && !(unmade && flag(*unmade, bar)) ? marked(val(arr, bar))
                                                                                : QStringLiteral("kein Nachweis");
        };
    };

    const std::vector<Column> stresses = {
        {"max.Sigma,o [kN/cm²]", num(d.MaxStressTop, "0.000")},
        {"max.Sigma,u [kN/cm²]", num(d.MaxStressBottom, "0.000")},
        {"max.Tau [kN/cm²]", num(d.MaxTau, "0.000")},
    };
    auto with = [&](std::vector<Column> head, std::initializer_list<Column> tail) {
        head.insert(head.end(), tail);
        return head;
    };
    // A concrete bar whose bending could not be designed somewhere says so in
    // place of its largest values, unless it is above 9 %; their positions
    // read "---", and so does the value at an end that could not be designed.
    auto asCell = [&](const Array<double, 2>& summary, int column, const char* pattern, const QString& exceeded) {
        return [&summary, &d, column, pattern, exceeded](int bar) {
            if (flag(d.ReinforcementRatioExceeded, bar))
                return exceeded;
            if (column <= 2 ? flag(d.ConcreteNotCheckableEnds, bar, column) : flag(d.ConcreteNotCheckable, bar))
                return column == 3 ? kNotCheckable : QStringLiteral("---");
            return fmt(val(summary, bar, column), pattern);
        };
    };
    const QString dash = QStringLiteral("---");
    const QString ratio = QStringLiteral("Mü > 9% unzul.");
    // So does a concrete bar end whose shear could not be designed, in place
    // of its stirrups.
    auto endValue = [&](const auto& arr, int end, const char* pattern) {
        return [&arr, &d, end, pattern](int bar) {
            if (flag(d.ConcreteShearNotCheckableEnds, bar, end))
                return QStringLiteral("---");
            return fmt(val(arr, bar, end), pattern);
        };
    };
    auto asvEnd = [&](int end) {
        return [&d, end](int bar) {
            if (d.ShearCapacityExceededEnds.inRange(bar, end) && bool(d.ShearCapacityExceededEnds(bar, end)))
                return QStringLiteral("VEd > VRd,max !!!");
            if (flag(d.ConcreteShearNotCheckableEnds, bar, end))
                return kNotCheckable;
            return fmt(val(d.ShearReinforcementEnds, bar, end), "0.00");
        };
    };

    const ListSpec specs[9] = {
        {},
        {[&](int b) { return steel(b) && method(b) == 1; },
         with(with(stresses, {{"max.Sigma,V [kN/cm²]", num(d.MaxEquivalentStress, "0.000")}}),
              {{"eta Sigma [-]", eta(d.MaxUtilizationStress, d.StressNotCheckable), true},
               {"eta Tau [-]", eta(d.MaxUtilizationShear, d.ShearNotCheckable), true},
               {"eta Sigma,V [-]", eta(d.MaxUtilizationEquivalent, d.EquivalentNotCheckable), true},
               {"eta b/t - Steg [-]", bt(d.MaxUtilizationWebSlenderness, &d.BtWebNotCheckable)},
               {"eta b/t - Flansch [-]", bt(d.MaxUtilizationFlangeSlenderness, &d.BtFlangeNotCheckable)}})},
        {[&](int b) { return hasSteelDesignCode(m, startSectionOf(m, b)) && method(b) == 2; },
         with(with(stresses, {{"max.Sigma,V [kN/cm²]", num(d.MaxEquivalentStress, "0.000")}}),
              {{"eta N,pl [-]", eta(d.MaxUtilizationNpl, d.NplNotCheckable), true},
               {"eta M,pl [-]", eta(d.MaxUtilizationMpl, d.MplNotCheckable), true},
               {"eta Q,pl [-]", eta(d.MaxUtilizationVpl, d.VplNotCheckable), true},
               {"eta Interakt.,pl [-]", eta(d.MaxUtilizationInteraction, d.PlasticNotCheckable), true},
               {"eta b/t - Steg [-]", bt(d.MaxUtilizationWebSlenderness, &d.BtWebNotCheckable)},
               {"eta b/t - Flansch [-]", bt(d.MaxUtilizationFlangeSlenderness, &d.BtFlangeNotCheckable)}})},
        {[&](int b) { return steel(b) && buckling(b); },
         {{"sk,y [m]", num(d.BucklingLengthY, "0.000")},
          {"sk,z [m]", num(d.BucklingLengthZ, "0.000")},
          {"Lambda,y [-]", num(d.BucklingSlendernessY, "0.000")},
          {"Lambda,z [-]", num(d.BucklingSlendernessZ, "0.000")},
          {"Kappa,y [-]", num(d.BucklingReductionY, "0.00")},
          {"Kappa,z [-]", num(d.BucklingReductionZ, "0.00")},
          {"beta,M [-]", num(d.BucklingMomentFactor, "0.00")},
          {"delta,n [-]", num(d.BucklingDeltaN, "0.00")},
          // Each direction is checked on its own: one unmade leaves the other's value.
          {"eta Knick,y [-]", eta(d.UtilizationBucklingY, d.BucklingNotCheckableY), true},
          {"eta Knick,z [-]", eta(d.UtilizationBucklingZ, d.BucklingNotCheckableZ), true}}},
        {timber,
         with(stresses,
              {{"eta Sigma [-]", eta(d.MaxUtilizationStress, d.StressNotCheckable), true},
               {"k,mod [-]", num(d.KmodStress, "0.00")},
               {"LFK Nr.", num(d.GoverningLfkStress, "0")},
               {"eta Tau [-]", eta(d.MaxUtilizationShear, d.ShearNotCheckable), true}})},
        {[&](int b) { return timber(b) && buckling(b); },
         {{"sk,y [m]", num(d.BucklingLengthY, "0.000")},
          {"sk,z [m]", num(d.BucklingLengthZ, "0.000")},
          {"Lambda,y [-]", num(d.BucklingSlendernessY, "0.000")},
          {"Lambda,z [-]", num(d.BucklingSlendernessZ, "0.000")},
          {"kc,y [-]", num(d.TimberBucklingFactorY, "0.00")},
          {"kc,z [-]", num(d.TimberBucklingFactorZ, "0.00")},
          {"eta Knick,y [-]", eta(d.UtilizationBucklingY, d.BucklingNotCheckableY), true},
          {"eta Knick,z [-]", eta(d.UtilizationBucklingZ, d.BucklingNotCheckableZ), true}}},
        {rectangularConcrete,
         {{"As,1,a [cm²]", asCell(d.ReinforcementBottomSummary, 1, "0.00", dash)},
          {"As,2,a [cm²]", asCell(d.ReinforcementTopSummary, 1, "0.00", dash)},
          {"As,1,e [cm²]", asCell(d.ReinforcementBottomSummary, 2, "0.00", dash)},
          {"As,2,e [cm²]", asCell(d.ReinforcementTopSummary, 2, "0.00", dash)},
          {"max.As,1 [cm²]", asCell(d.ReinforcementBottomSummary, 3, "0.00", ratio), true},
          {"x-max.As,1 [m]", asCell(d.ReinforcementBottomSummary, 4, "0.000", dash)},
          {"max.As,2 [cm²]", asCell(d.ReinforcementTopSummary, 3, "0.00", ratio), true},
          {"x-max.As,2 [m]", asCell(d.ReinforcementTopSummary, 4, "0.000", dash)}}},
        {rectangularConcrete,
         {{"Platte/Balken",
           [&](int b) {
               const int plate = m.BarDesignAsPlate.inRange(b) ? int(m.BarDesignAsPlate(b)) : 0;
               return plate == 1 ? QStringLiteral("Balken") : QStringLiteral("Platte");
           }},
          {"VRd,ct,a [kN]", endValue(d.ShearResistanceVRdctEnds, 1, "0.000")},
          {"VRd,max,a [kN]", endValue(d.ShearResistanceVRdmaxEnds, 1, "0.000")},
          {"Theta,a [°]", endValue(d.ShearStrutAngleEnds, 1, "0.0")},
          {"Cot(Theta],a [-]", endValue(d.ShearStrutAngleCotEnds, 1, "0.00")},
          {"VRd,ct,e [kN]", endValue(d.ShearResistanceVRdctEnds, 2, "0.000")},
          {"VRd,max,e [kN]", endValue(d.ShearResistanceVRdmaxEnds, 2, "0.000")},
          {"Theta,e [°]", endValue(d.ShearStrutAngleEnds, 2, "0.0")},
          {"Cot(Theta),e [-]", endValue(d.ShearStrutAngleCotEnds, 2, "0.00")},
          {"as,v,a [cm²/m]", asvEnd(1), true},
          {"as,v,e [cm²/m]", asvEnd(2), true}}},
        {freeSection,
         with(stresses,
              {{"eta Sigma [-]", eta(d.MaxUtilizationStress, d.StressNotCheckable), true},
               {"LFK Nr.", num(d.GoverningLfkStress, "0")},
               {"eta Tau [-]", eta(d.MaxUtilizationShear, d.ShearNotCheckable), true}})},
    };

    for (int l = 1; l <= 8; ++l)
        ListView[std::size_t(l)]->clearItems();
    const int bars = m.barCount();
    for (int l = 1; l <= 8; ++l) {
        platform::ListView& list = *ListView[std::size_t(l)];
        const ListSpec& spec = specs[l];
        if (list.columnCount() == 0) {
            const double width = ListWidth / double(spec.columns.size() + 1);
            list.addColumnHeader(QStringLiteral("Stab"), width);
            for (const Column& c : spec.columns)
                list.addColumnHeader(QString::fromUtf8(c.header), width);
            // A header wider than its share widens its column; the list scrolls.
            for (int c = 0; c < list.columnCount(); ++c) {
                const int share = list.columnWidth(c);
                list.resizeColumnToContents(c);
                list.setColumnWidth(c, std::max(share, list.columnWidth(c) + 8));
            }
        }
        for (int bar = 1; bar <= bars; ++bar) {
            if (!spec.test(bar))
                continue;
            const int row = list.addItem(platform::formatNumber(bar, "0"));
            for (std::size_t k = 0; k < spec.columns.size(); ++k) {
                const int sub = int(k) + 1;
                list.setSubItem(row, sub, spec.columns[k].text(bar));
                if (spec.columns[k].blue)
                    list.setSubItemColor(row, sub, DarkBlue);
            }
        }
        if (list.itemCount() > 0)
            list.setStripes(platform::vbWindowBackground, StripeGrey);
    }
}

} // namespace planeframe
