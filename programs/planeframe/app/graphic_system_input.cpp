#include "programs/planeframe/app/graphic_system_input.h"

#include "programs/planeframe/app/graphic_input_fields.h"
#include "programs/planeframe/app/graphic_window_zoom.h"
#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/shell_values.h"
#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/graphics/graphic_input_surface.h"
#include "programs/planeframe/app/input/load_tables.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/model/box_limits.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/message_box.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/window_shrink.h"
#include "platform/ui/zoom_frame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <functional>
#include <stdexcept>

namespace planeframe {

namespace {

constexpr double MenuHeight = 330; // the menu bar above the client area

// The node and bar dialogs: fixed, outside the task bar, seeing the keys
// first; returns the frame around their fields.
QGroupBox* setUpEntryDialog(platform::Form& d, const QString& name, const QString& title, double width, double height,
                            double frameWidth, double frameHeight)
{
    d.setObjectName(name);
    d.setWindowTitle(title);
    d.setDeleteOnUnload(true);
    d.setControlBox(false);
    d.setShowInTaskbar(false);
    platform::setTwipsSize(&d, width, height);
    d.setFixedBorder(true);
    d.setKeyPreview(true);
    auto* frame = new QGroupBox(&d);
    platform::setTwipsGeometry(frame, 120, 0, frameWidth, frameHeight);
    return frame;
}

// Toolbar buttons.
enum : int {
    BtnNodeNew = 2,
    BtnNodeDelete = 3,
    BtnBarNew = 5,
    BtnBarEdit = 6,
    BtnSupport1 = 8,
    BtnSupport6 = 13,
    BtnSupportDelete = 14,
    BtnZoomIn = 16,
    BtnZoomOut = 17,
    BtnEnd = 19,
    BtnInfo = 21,
    BtnUndo = 23,
};

bool isEditingButton(int b) { return b == 2 || b == 3 || b == 5 || b == 6 || (b >= 8 && b <= 14); }

QString withNumber(const QString& text, int n) { return text + QString::number(n); }

enum class Face { Grey, Plain };

QPushButton* dialogButton(QWidget* parent, const QString& caption, const QString& tip, double x, double y, double w,
                          double h, const QIcon& icon = {}, Face face = Face::Grey)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    b->setIcon(icon);
    if (face == Face::Grey)
        b->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    b->setFont(f);
    platform::setTwipsGeometry(b, x, y, w, h);
    return b;
}

QLabel* fieldLabel(QWidget* parent, const QString& text, double x, double y, double w, double h,
                   Qt::Alignment align = Qt::AlignRight)
{
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(align | Qt::AlignVCenter);
    platform::setTwipsGeometry(l, x, y, w, h);
    return l;
}

// A coordinate's own text, always with a point.
QString coordinateText(const Array<Cell, 1>& a, int node)
{
    return a.inRange(node) ? a(node).str().replace(QLatin1Char(','), QLatin1Char('.')) : QStringLiteral("0");
}

// This window's copies of the system hold z in single precision.
void zToSingle(Model& m)
{
    for (int i = 1; i <= m.nodeCount(); ++i)
        if (m.NodeZ.inRange(i))
            m.NodeZ(i) = Cell(m.NodeZ(i).single());
}

template <class F>
auto guardedSlot(F f)
{
    return [f] { common::guarded(f, applicationTitle()); };
}

// A node marker: a small red box on its node. It takes the focus when it is
// clicked and tells when the focus leaves it for another control (not when
// the window as a whole loses it).
class NodeMarker : public platform::PictureBox {
public:
    NodeMarker(QWidget* parent, std::function<void()> lostFocus)
        : platform::PictureBox(parent)
    {
        setBackColor(platform::RGB(255, 0, 0));
        setFocusPolicy(Qt::ClickFocus);
        Move(0, 0, 45, 45);
        SetPickPointer(*this);
        if (lostFocus)
            QObject::connect(platform::ControlFocus::of(this), &platform::ControlFocus::lostFocus, this, std::move(lostFocus));
    }
};

} // namespace

// ================================================================ window

Form17::Form17(Form1& main)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , main_(main)
    , model_(main.model())
    , values_(main.values())
{
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral(" Grafische Systemeingabe"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 15465, 10860 + MenuHeight);
    setFixedBorder(true);

    auto* menu = new QMenuBar(this);
    platform::setTwipsGeometry(menu, 0, 0, 15465, MenuHeight);
    QMenu* mnuMain = menu->addMenu(QStringLiteral("&Eingabe"));
    mnuEnde = mnuMain->addAction(QStringLiteral("&Beenden"));
    mnuAbbruch = mnuMain->addAction(QStringLiteral("&Abbruch"));

    Toolbar1 = new platform::Toolbar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    platform::setTwipsGeometry(Toolbar1, 0, MenuHeight, 15465, 480);
    compactToolbar(*Toolbar1);
    // Pictures only: with the names under them the buttons do not fit the
    // bar's height; the name stays the button's text, the tip says what it does.
    auto button = [this](const QString& name, const QString& tip, const QIcon& picture,
                         int style = platform::tbrDefault) { return Toolbar1->addButton(tip, picture, style, name); };
    Toolbar1->addPlaceholder(150);
    button(QStringLiteral("Knoten neu"), QStringLiteral("Knoten neu eingeben oder editieren"),
           InputToolPicture(InputTool::NodeNew));
    button(QStringLiteral("Knoten löschen"), QStringLiteral("Knoten löschen"), InputToolPicture(InputTool::NodeDelete));
    Toolbar1->addPlaceholder(100);
    button(QStringLiteral("Stab neu"), QStringLiteral("Stab neu eingeben"), InputToolPicture(InputTool::BarNew));
    button(QStringLiteral("Stab editieren"), QStringLiteral("Stab bearbeiten oder löschen"),
           InputToolPicture(InputTool::BarEdit));
    Toolbar1->addPlaceholder(100);
    const char* supportTips[6] = {"Lager1 (fest, fest, frei) ", "Lager2 (frei, fest, frei) ", "Lager3 (fest, frei, frei) ",
                                  "Lager4 (fest, fest, fest) ", "Lager5 (frei, fest, fest) ", "Lager6 (fest, frei, fest) "};
    // x, z and rotation held, in the order of the tips.
    const bool held[6][3] = {{true, true, false}, {false, true, false}, {true, false, false},
                             {true, true, true},  {false, true, true},  {true, false, true}};
    for (int k = 0; k < 6; ++k)
        button(QStringLiteral("Lager%1").arg(k + 1), QString::fromUtf8(supportTips[k]),
               QIcon(SupportPicture(held[k][0], held[k][1], held[k][2])), platform::tbrButtonGroup);
    button(QStringLiteral("Lager löschen"), QStringLiteral("Lager löschen"), InputToolPicture(InputTool::SupportDelete));
    Toolbar1->addPlaceholder(100);
    button(QStringLiteral("Zoom in"), QStringLiteral("Vergrößern der Grafik"), InputToolPicture(InputTool::ZoomIn));
    button(QStringLiteral("Zoom out"), QStringLiteral("Zoom aus"), InputToolPicture(InputTool::ZoomOut));
    Toolbar1->addPlaceholder(100);
    button(QStringLiteral("Ende"), QStringLiteral("Beenden"), InputToolPicture(InputTool::Finish));
    Toolbar1->addPlaceholder(100);
    button(QStringLiteral("Info"), QStringLiteral("Info"), InputToolPicture(InputTool::Info));
    Toolbar1->addPlaceholder(1200);
    Toolbar1->addButton(QStringLiteral("letzte Aktion rückgängig machen"), UndoPicture(), platform::tbrDefault,
                        QStringLiteral("rückgängig"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int b : {3, 8, 9, 10, 11, 12, 13, 14})
        Toolbar1->setButtonEnabled(b, false);

    Picture2 = new platform::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    platform::setTwipsGeometry(Picture2, 120, 480 + MenuHeight, 15015, 9735);
    SetPickPointer(*Picture2);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->Move(0, 0, 15015, 9735);
    SetPickPointer(*Picture1);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, this);
    platform::setTwipsGeometry(HScroll1, 120, 10200 + MenuHeight, 15015, 255);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, this);
    platform::setTwipsGeometry(VScroll1, 15120, 480 + MenuHeight, 255, 9735);
    for (platform::ScrollBar* s : {HScroll1, VScroll1}) {
        s->setSingleStep(100);
        s->setPageStep(100);
        s->setMax(0);
    }
    StatusBar1 = addInputStatusBar(this, 10485 + MenuHeight);
    zoom_ = makeInputZoom(*Picture2, *Picture1, *HScroll1, *VScroll1);

    connect(Toolbar1, &platform::Toolbar::ButtonClick, this,
            [this](int b) { common::guarded([this, b] { Toolbar1_ButtonClick(b); }, applicationTitle()); });
    connect(Picture1, &platform::PictureBox::MouseDown, this, [this](int, int, double x, double y) {
        common::guarded([this, x, y] { Picture1_MouseDown(x, y); }, applicationTitle());
    });
    connect(Picture1, &platform::PictureBox::MouseMove, this, [this](int, int, double x, double y) {
        common::guarded([this, x, y] { Picture1_MouseMove(x, y); }, applicationTitle());
    });
    connect(Picture2, &platform::PictureBox::Click, this, guardedSlot([this] { Picture2_Click(); }));
    connect(mnuEnde, &QAction::triggered, this, guardedSlot([this] { mnuEnde_Click(); }));
    connect(mnuAbbruch, &QAction::triggered, this, guardedSlot([this] { mnuAbbruch_Click(); }));
    ConnectEdgeScrollBars(*this, *Picture1, *HScroll1, *VScroll1);
}

Form17::~Form17() = default;

void Form17::Form_Load()
{
    centerOnScreen();
    setTopmost(true);
    bool ok = false;
    try {
        ok = open();
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        QMetaObject::invokeMethod(this, [this] { openingFailed(); }, Qt::QueuedConnection);
}

bool Form17::open()
{
    Model& m = model_;
    main_.setEnabled(false);
    values_.PickedNode = 0;
    values_.GraphicInputMode = 0;
    BarPickCount = 0;
    // A system whose arrays do not hold its counts cannot be edited here.
    const int nodes = m.nodeCount(), bars = m.barCount();
    if (nodes < 0 || nodes > MaxNodes || bars < 0 || bars > MaxBars
        || (nodes > 0 && (!m.NodeX.inRange(nodes) || !m.NodeZ.inRange(nodes) || !m.NodeFreedom.inRange(NodeComponents, nodes)))
        || (bars > 0 && nodes >= 2 && !m.BarTable.inRange(BarTableColumns, bars)))
        return false;
    if (nodes < 2) {
        m.BarCount = Cell(0);
        Toolbar1->setButtonEnabled(BtnBarNew, false);
    }
    Toolbar1->setButtonEnabled(BtnUndo, false);
    if (m.barCount() == 0)
        Toolbar1->setButtonEnabled(BtnBarEdit, false);
    StatusBar1->setPanelText(4, withNumber(QStringLiteral("Knoten : "), m.nodeCount()));
    StatusBar1->setPanelText(5, withNumber(QStringLiteral("Stäbe: "), m.barCount()));
    values_.BackupNodeCount = Cell(m.nodeCount());
    values_.BackupBarCount = Int16(m.barCount());
    opening_ = TakeSystemBackup(m);
    InputZoomFactor = 1;
    InputZoomStepCount = 0;
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    ComputeBarGeometry(m);
    zeichnen();
    return true;
}

void Form17::openingFailed()
{
    // The window says nothing; the system input comes back in its place.
    backToSystemInput();
}

void Form17::backToSystemInput()
{
    markers_.clear();
    removeMarkers(0);
    if (unload())
        main_.own(new Form2(main_))->showModeless(&main_);
}

void Form17::zeichnen()
{
    const GraphicInputDrawing d =
        DrawGraphicInputSurface(*Picture1, model_, InputZoomFactor, Picture2->Width(), Picture2->Height());
    if (!d.drawn) {
        if (model_.nodeCount() == 0)
            markers_.clear();
        return;
    }
    markers_ = d.markers;
    // Markers of the nodes 1 to NodeCount, made once and moved to their
    // node at every drawing; markers of higher numbers are the tools' to remove.
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        if (i >= Pic3.size()) {
            const int node = int(i) + 1;
            auto* marker = new NodeMarker(Picture1, [this] {
                if (!removingMarkers_)
                    common::guarded([this] { toolReset(); }, applicationTitle());
            });
            marker->setObjectName(QStringLiteral("Pic3_%1").arg(node));
            connect(marker, &platform::PictureBox::Click, this, guardedSlot([this, node] {
                if (node <= model_.nodeCount())
                    pickNode(node);
            }));
            Pic3.push_back(marker);
        }
        Picture1->placeChild(Pic3[i], markers_[i].x(), markers_[i].y());
        Pic3[i]->show();
    }
}

void Form17::removeMarkers(int keep)
{
    removingMarkers_ = true;
    while (Pic3.size() > std::size_t(std::max(keep, 0))) {
        delete Pic3.back();
        Pic3.pop_back();
    }
    removingMarkers_ = false;
}

void Form17::mnuEnde_Click()
{
    // Edits made here make the results of the old system void.
    if (opening_)
        DropResultsIfSystemChanged(model_, *opening_);
    backToSystemInput();
}

void Form17::mnuAbbruch_Click()
{
    if (opening_) {
        RestoreSystemBackup(model_, *opening_);
        zToSingle(model_);
    }
    ComputeBarGeometry(model_);
    backToSystemInput();
}

void Form17::Picture2_Click() { toolReset(); }

void Form17::Toolbar1_ButtonClick(int b)
{
    Model& m = model_;
    if (isEditingButton(b)) {
        Toolbar1->setButtonEnabled(BtnUndo, true);
        undo_ = TakeSystemBackup(m);
    }
    switch (b) {
    case BtnNodeNew:
        main_.own(new NodeDialog(*this))->showModeless(this);
        Toolbar1->setButtonEnabled(BtnBarNew, m.nodeCount() >= 2);
        zeichnen();
        toolReset();
        break;
    case BtnNodeDelete:
        deleteNode();
        break;
    case BtnBarNew:
        barTool(1);
        break;
    case BtnBarEdit:
        barTool(2);
        break;
    case BtnSupportDelete:
        removeSupport();
        break;
    case BtnZoomIn:
    case BtnZoomOut:
        if (ZoomButton(*zoom_, b == BtnZoomIn, InputZoomStepCount, InputZoomFactor)) {
            removeMarkers(0);
            zeichnen();
        }
        break;
    case BtnEnd:
        mnuEnde_Click();
        break;
    case BtnInfo:
        ShowMessage(53, 0);
        break;
    case BtnUndo:
        if (!undo_)
            break;
        RestoreSystemBackup(m, *undo_);
        zToSingle(m);
        Toolbar1->setButtonEnabled(BtnUndo, false);
        ComputeBarGeometry(m);
        zeichnen();
        removeMarkers(m.nodeCount());
        break;
    default:
        if (b >= BtnSupport1 && b <= BtnSupport6)
            setSupport(b);
        break;
    }
}

void Form17::pickNode(int i)
{
    ShellValues& v = values_;
    if (v.GraphicInputMode == 0) {
        v.PickedNode = i;
        StatusBar1->setPanelText(1, withNumber(QStringLiteral("Knoten Nr.: "), i));
        Toolbar1->setButtonEnabled(BtnNodeDelete, true);
        for (int b = BtnSupport1; b <= BtnSupport6; ++b) {
            Toolbar1->setButtonEnabled(b, true);
            Toolbar1->setButtonValue(b, false);
        }
        Toolbar1->setButtonEnabled(BtnSupportDelete, NodeHoldsDirection(model_, i));
        return;
    }
    if (v.GraphicInputMode != 1 && v.GraphicInputMode != 2)
        return;
    ++BarPickCount;
    if (BarPickCount == 1) {
        v.PickedNode = i;
        StatusBar1->setPanelText(1, QStringLiteral("Bitte klicken Sie auf den Endknoten !"));
        StatusBar1->setPanelText(2, withNumber(QStringLiteral("Anfang : "), i));
        return;
    }
    BarPickCount = 0;
    v.PickedEndNode = i;
    StatusBar1->setPanelText(3, withNumber(QStringLiteral("Ende : "), i));
    const int mode = int(v.GraphicInputMode);
    const int refusal = BarPickRefusal(model_, mode, v.PickedNode, v.PickedEndNode);
    if (refusal != 0) {
        ShowMessage(refusal, 0);
        toolReset();
        return;
    }
    const Int16 countAtOpen = Int16(model_.barCount());
    const BarDialogOpening opening = OpenBarDialog(model_, v.GraphicInputMode, v.PickedNode, v.PickedEndNode);
    if (opening.message != 0)
        ShowMessage(opening.message, 0);
    if (!opening.close)
        main_.own(new BarDialog(*this, opening, countAtOpen))->showModeless(this);
    zeichnen();
    toolReset();
}

void Form17::toolReset()
{
    values_.GraphicInputMode = 0;
    BarPickCount = 0;
    for (int b = 2; b <= 14; ++b)
        Toolbar1->setButtonEnabled(b, true);
    Toolbar1->setButtonEnabled(BtnNodeDelete, false);
    values_.PickedNode = 0;
    for (int b = BtnSupport1; b <= BtnSupportDelete; ++b)
        Toolbar1->setButtonEnabled(b, false);
    Toolbar1->setButtonEnabled(BtnBarEdit, model_.barCount() > 0);
    Toolbar1->setButtonEnabled(BtnBarNew, model_.nodeCount() >= 2);
    StatusBar1->setPanelWidth(1, 1440);
    StatusBar1->setPanelText(1, QStringLiteral("Knoten Nr.: "));
    StatusBar1->setPanelText(2, QString());
    StatusBar1->setPanelText(3, QString());
}

void Form17::Picture1_MouseMove(double x, double y)
{
    const int n = model_.nodeCount() > 0 ? HitNode(markers_, x, y) : 0;
    StatusBar1->setPanelText(3, n > 0 && n <= model_.nodeCount() ? withNumber(QStringLiteral("Knoten : "), n) : QString());
}

void Form17::Picture1_MouseDown(double x, double y)
{
    const int n = model_.nodeCount() > 0 ? HitNode(markers_, x, y) : 0;
    if (n > 0 && n <= model_.nodeCount())
        pickNode(n);
    else
        toolReset();
}

void Form17::barTool(int mode)
{
    values_.GraphicInputMode = float(mode);
    StatusBar1->setPanelWidth(1, 4000);
    StatusBar1->setPanelText(1, QStringLiteral("Bitte klicken Sie auf den Anfangsknoten !"));
    for (int b = 2; b <= 14; ++b)
        Toolbar1->setButtonEnabled(b, false);
}

void Form17::deleteNode()
{
    Model& m = model_;
    removeMarkers(0);
    const NodeDeletion d = DeleteNode(m, values_.PickedNode);
    if (d.refusal != 0) {
        ShowMessage(d.refusal, 0);
        zeichnen();
        return;
    }
    for (int notice : d.notices)
        ShowMessage(notice, 0);
    StatusBar1->setPanelText(4, withNumber(QStringLiteral("Knoten : "), m.nodeCount()));
    Toolbar1->setButtonEnabled(BtnBarNew, m.nodeCount() >= 2);
    ComputeBarGeometry(m);
    zeichnen();
    toolReset();
    values_.PickedNode = 0;
}

void Form17::setSupport(int b)
{
    SetSupportKind(model_, values_.PickedNode, b - BtnSupport1 + 1);
    Toolbar1->setButtonEnabled(BtnSupportDelete, true);
    Toolbar1->setButtonValue(b, true);
    zeichnen();
}

void Form17::removeSupport()
{
    RemoveSupport(model_, values_.PickedNode);
    for (int b = BtnSupport1; b <= BtnSupport6; ++b)
        Toolbar1->setButtonValue(b, false);
    zeichnen();
}

// ================================================================ node dialog

NodeDialog::NodeDialog(Form17& window)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , window_(window)
{
    auto* frame = setUpEntryDialog(*this, QStringLiteral("NodeDialog"),
                                   QStringLiteral("  Knoteneingabe/ Knotenwerte ändern"), 5280, 4215, 5055, 4095);
    const char* labels[3] = {"Knoten Nummer :", "x - Koordinate :", "z - Koordinate :"};
    const double ys[3] = {360, 960, 1320};
    for (int k = 0; k < 3; ++k) {
        fieldLabel(frame, QString::fromUtf8(labels[k]), 600, ys[k], 1935, 255);
        Text1[k] = makeInputField(frame, k == 0 ? 3 : 10, FieldKeys::Number);
        Text1[k]->setObjectName(QStringLiteral("Text1_%1").arg(k));
        platform::setTwipsGeometry(Text1[k], 2640, ys[k], 1095, 285);
    }
    // Enter moves on from the fields; on a button it presses it.
    setEnterMovesFocusFrom({QStringLiteral("Text")});
    Text1[0]->setReadOnly(true);
    ComNeu = dialogButton(frame, QStringLiteral("Neuer Knoten"), QStringLiteral("Neuen Knoten einfügen, Werte übernehmen"),
                          120, 1920, 4815, 615, InputToolPicture(InputTool::NodeNew));
    ComUebern = dialogButton(frame, QStringLiteral("Übernehmen"), QStringLiteral("Knoten übernehmen"), 120, 2640, 4815, 615,
                             common::toolPicture(common::ToolPicture::Finish));
    ComEnde = dialogButton(frame, QStringLiteral("Zurück"), QStringLiteral("Eingabe beenden"), 120, 3360, 4815, 615,
                           common::toolPicture(common::ToolPicture::Back));
    for (QPushButton* b : {ComNeu, ComUebern, ComEnde})
        SetPickPointer(*b);
    setTabOrder(Text1[0], Text1[1]);
    setTabOrder(Text1[1], Text1[2]);
    setTabOrder(Text1[2], ComNeu);
    setTabOrder(ComNeu, ComEnde);
    setTabOrder(ComEnde, ComUebern);
    connect(ComNeu, &QPushButton::clicked, this, guardedSlot([this] { ComNeu_Click(); }));
    connect(ComUebern, &QPushButton::clicked, this, guardedSlot([this] { ComUebern_Click(); }));
    connect(ComEnde, &QPushButton::clicked, this, guardedSlot([this] { ComEnde_Click(); }));
}

void NodeDialog::Form_Load()
{
    centerOnScreen();
    setTopmost(true);
    const Model& m = window_.model();
    const int picked = window_.values().PickedNode;
    const bool edit = picked != 0;
    ComNeu->setEnabled(!edit);
    ComUebern->setEnabled(edit);
    if (edit) {
        Text1[0]->setText(QString::number(picked));
        Text1[1]->setText(coordinateText(m.NodeX, picked));
        Text1[2]->setText(coordinateText(m.NodeZ, picked));
    }
}

bool NodeDialog::checkCoordinates()
{
    const CoordinateRefusal r = CheckNodeCoordinates(fieldValue(Text1[1]->text()), fieldValue(Text1[2]->text()));
    if (r.message == 0)
        return true;
    ShowMessage(r.message, 0);
    Text1[r.field]->setFocus();
    return false;
}

void NodeDialog::takeFields()
{
    const int n = int(std::lround(fieldValue(Text1[0]->text())));
    SetNodeCoordinates(window_.model(), n, fieldValue(Text1[1]->text()), fieldValue(Text1[2]->text()));
}

void NodeDialog::ComNeu_Click()
{
    Model& m = window_.model();
    ComNeu->setEnabled(false);
    if (!AddNode(m)) {
        // The count shows one past the limit while the message is up.
        window_.StatusBar1->setPanelText(4, withNumber(QStringLiteral("Knoten : "), m.nodeCount() + 1));
        ShowMessage(10, 0);
        window_.StatusBar1->setPanelText(4, withNumber(QStringLiteral("Knoten : "), m.nodeCount()));
        for (QLineEdit* t : Text1)
            t->clear();
        return;
    }
    window_.StatusBar1->setPanelText(4, withNumber(QStringLiteral("Knoten : "), m.nodeCount()));
    Text1[0]->setText(QString::number(m.nodeCount()));
    Text1[1]->setText(QStringLiteral("0.00"));
    Text1[2]->setText(QStringLiteral("0.00"));
    window_.zeichnen();
    ComUebern->setEnabled(true);
}

void NodeDialog::ComUebern_Click()
{
    if (!checkCoordinates())
        return;
    takeFields();
    for (QLineEdit* t : Text1)
        t->clear();
    window_.zeichnen();
    ComUebern->setEnabled(false);
    ComNeu->setEnabled(true);
}

void NodeDialog::ComEnde_Click()
{
    if (!checkCoordinates())
        return;
    if (!Text1[0]->text().isEmpty())
        takeFields();
    window_.zeichnen();
    window_.Toolbar1->setButtonEnabled(BtnBarNew, window_.model().nodeCount() >= 2);
    if (platform::shrinkWindow(*this, 500, 500))
        unload();
}

void NodeDialog::Form_Unload(bool&)
{
    ComputeBarGeometry(window_.model());
    window_.zeichnen();
}

// ================================================================ bar dialog

BarDialog::BarDialog(Form17& window, const BarDialogOpening& opening, Int16 barCountAtOpen)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , BarCountAtOpen(barCountAtOpen)
    , window_(window)
    , opening_(opening)
{
    auto* frame = setUpEntryDialog(*this, QStringLiteral("Form19"), QStringLiteral(" Stab neu eingeben / editieren"),
                                   4830, 8205, 4575, 8085);
    const char* labels[5] = {"Stab Nummer   :", "Anfangsknoten :", "Endknoten        :", "Querschnitt in a :",
                             "Querschnitt in e :"};
    double y = 240;
    for (int k = 0; k < 3; ++k, y += 420) {
        // The captions are padded to line up their colons from the left.
        fieldLabel(frame, QString::fromUtf8(labels[k]), 240, y, 2175, 285, Qt::AlignLeft);
        // Digits, sign and point; a comma is entered as a point.
        Text1[k] = makeInputField(frame, 3, FieldKeys::Number);
        Text1[k]->setObjectName(QStringLiteral("Text1_%1").arg(k));
        QFont bold = Text1[k]->font();
        bold.setBold(true);
        Text1[k]->setFont(bold);
        platform::setTwipsGeometry(Text1[k], 2520, y, 1095, 285);
    }
    const QFont boxFont = platform::screenFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    Text1[0]->setReadOnly(true);
    for (int k = 3; k < 5; ++k, y += 420) {
        fieldLabel(frame, QString::fromUtf8(labels[k]), 240, y, 2175, 285, Qt::AlignLeft);
        auto* combo = new platform::ComboBox(frame);
        platform::setTwipsGeometry(combo, 2520, y, 1095, 315);
        combo->setObjectName(k == 3 ? QStringLiteral("Combo1") : QStringLiteral("Combo2"));
        combo->setFont(boxFont);
        (k == 3 ? Combo1 : Combo2) = combo;
    }
    const char* checks[7] = {"N - Gelenk in a     :", "Q - Gelenk in a     :", "M - Gelenk in a    :",
                             "N - Gelenk in e     :", "Q - Gelenk in e     :", "M - Gelenk in e     :",
                             "Druckstabausfall     :"};
    for (int k = 0; k < 7; ++k, y += 330) {
        Check1[k] = new platform::CheckBox(QString::fromUtf8(checks[k]), frame);
        Check1[k]->setLayoutDirection(Qt::RightToLeft);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(9);
        f.setBold(true);
        Check1[k]->setFont(f);
        platform::setTwipsGeometry(Check1[k], 240, y, 2700, 285);
    }
    y += 90;
    Textbox1 = new platform::ValueBox2(frame);
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    Textbox1->setFont(boxFont);
    Textbox1->setLabeltext(QStringLiteral("Bettungsziffer c = "));
    Textbox1->setDimension(QStringLiteral("kN/m³"));
    Textbox1->setMaxvalue(kBeddingModulusBox.max);
    Textbox1->setPrec(QStringLiteral("0.00"));
    platform::setTwipsGeometry(Textbox1, 120, y, 4335, 315);
    y += 420;
    Textbox2 = new platform::ValueBox2(frame);
    Textbox2->setObjectName(QStringLiteral("Textbox2"));
    Textbox2->setFont(boxFont);
    Textbox2->setLabeltext(QStringLiteral("effekt. Breite b' = "));
    // Enter moves on from the fields, the boxes and the lists, not from the
    // check boxes and buttons.
    setEnterMovesFocusFrom({QStringLiteral("Text"), QStringLiteral("Comb")});
    Textbox2->setDimension(QStringLiteral("m"));
    Textbox2->setMinvalue(kBeddingWidthBox.min);
    Textbox2->setMaxvalue(kBeddingWidthBox.max);
    platform::setTwipsGeometry(Textbox2, 120, y, 4335, 315);
    y += 540;
    // The bar dialog's buttons keep the plain button face.
    ComDel = dialogButton(frame, QStringLiteral("Stab löschen"), QStringLiteral("Stab löschen"), 120, y, 4335, 495, {},
                          Face::Plain);
    ComAbbruch = dialogButton(frame, QStringLiteral("Abbruch"), QStringLiteral("Abbruch"), 120, y + 555, 4335, 495, {},
                              Face::Plain);
    ComEnde = dialogButton(frame, QStringLiteral("Übernehmen"), QStringLiteral("Werte übernehmen"), 120, y + 1110, 4335,
                           495, {}, Face::Plain);
    connect(ComEnde, &QPushButton::clicked, this, guardedSlot([this] { ComEnde_Click(); }));
    connect(ComAbbruch, &QPushButton::clicked, this, guardedSlot([this] { ComAbbruch_Click(); }));
    connect(ComDel, &QPushButton::clicked, this, guardedSlot([this] { ComDel_Click(); }));
}

void BarDialog::Form_Load()
{
    centerOnScreen();
    setTopmost(true);
    const Model& m = window_.model();
    EditedBar = opening_.bar;
    for (int s = 1; s <= m.CrossSectionCount; ++s) {
        Combo1->AddItem(QString::number(s));
        Combo2->AddItem(QString::number(s));
    }
    const BarValues& v = opening_.values;
    ComDel->setEnabled(opening_.canDelete);
    Text1[0]->setText(QString::number(EditedBar));
    Text1[1]->setText(QString::number(int(v.start)));
    Text1[2]->setText(QString::number(int(v.end)));
    Combo1->setListIndex(v.startSection - 1);
    Combo2->setListIndex(v.endSection - 1);
    for (int k = 0; k < 6; ++k)
        Check1[k]->setValue(v.hinges[size_t(k)] == 1 ? 1 : 0);
    Check1[6]->setValue(v.compressionFailure ? 1 : 0);
    Textbox1->setValue(v.beddingModulus);
    Textbox2->setValue(v.beddingWidth);
}

void BarDialog::ComEnde_Click()
{
    Textbox1->commitEntry();
    Textbox2->commitEntry();
    BarValues v;
    v.start = fieldValue(Text1[1]->text());
    v.end = fieldValue(Text1[2]->text());
    v.startSection = Combo1->ListIndex() + 1;
    v.endSection = Combo2->ListIndex() + 1;
    for (int k = 0; k < 6; ++k)
        v.hinges[size_t(k)] = Check1[k]->Value() == 1 ? 1 : 0;
    v.compressionFailure = Check1[6]->Value() == 1;
    v.beddingModulus = float(Textbox1->value());
    v.beddingWidth = float(Textbox2->value());
    const BarCommitRefusal r = CommitBar(window_.model(), EditedBar, v);
    if (r.refused()) {
        if (r.message != 0)
            ShowMessage(r.message, EditedBar);
        else
            platform::MsgBox(r.text, platform::vbCritical, QStringLiteral("Achtung"));
        if (r.focus == 1 || r.focus == 2)
            Text1[r.focus]->setFocus();
        return;
    }
    // The window shows the new bar while the dialog folds up.
    window_.zeichnen();
    closeDialog();
}

void BarDialog::ComAbbruch_Click()
{
    window_.model().BarCount = Cell(int(BarCountAtOpen));
    closeDialog();
}

void BarDialog::ComDel_Click()
{
    Model& m = window_.model();
    if (BarDeletionRefusal(m, EditedBar) != 0) {
        ShowMessage(18, 0);
        ComEnde->setEnabled(false);
        return;
    }
    if (DeleteBar(m, EditedBar))
        ShowMessage(19, 0);
    closeDialog();
}

void BarDialog::closeDialog()
{
    if (platform::shrinkWindow(*this, 1000, 600))
        unload();
}

void BarDialog::Form_Unload(bool&)
{
    ComputeBarGeometry(window_.model());
    window_.zeichnen();
}

} // namespace planeframe
