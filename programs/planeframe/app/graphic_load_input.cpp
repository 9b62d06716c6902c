#include "programs/planeframe/app/graphic_load_input.h"

#include "programs/planeframe/app/graphic_input_fields.h"
#include "programs/planeframe/app/graphic_window_zoom.h"
#include "programs/planeframe/app/load_input_link.h"
#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/shell_values.h"
#include "programs/planeframe/graphics/load_graphic.h"
#include "programs/planeframe/app/input/load_tables.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/project_file.h"
#include "programs/planeframe/graphics/window_pictures.h"

#include "common/ui/guarded.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/zoom_frame.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace planeframe {

namespace {

constexpr double MenuHeight = 330;

enum : int {
    BtnSelfWeight = 16,
    BtnZoomIn = 18,
    BtnZoomOut = 19,
    BtnEnd = 21,
    BtnUndo = 23,
};

QString withNumber(const QString& text, int n) { return text + QString::number(n); }

// The values a pick proposes, shown as every box shows a number.
// The values a pick proposes, written with a point as the boxes read them.
QString TenText() { return QStringLiteral("10.000"); }
QString OneText() { return QStringLiteral("1.000"); }

} // namespace

Form244::Form244(Form1& main)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , main_(main)
    , model_(main.model())
{
    setObjectName(QStringLiteral("Form244"));
    setWindowTitle(QStringLiteral("  Grafische Lasteingabe für Lastfall Nummer ") + QString::number(model_.CurrentLoadCase));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 15465, 10860 + MenuHeight);
    setFixedBorder(true);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text")});

    auto* menu = new QMenuBar(this);
    platform::setTwipsGeometry(menu, 0, 0, 15465, MenuHeight);
    QMenu* mnuEingabe = menu->addMenu(QStringLiteral("Eingabe"));
    mnuEnde = mnuEingabe->addAction(QStringLiteral("&Beenden"));
    mnuAbbruch = mnuEingabe->addAction(QStringLiteral("Abbruch"));

    Toolbar1 = new platform::Toolbar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    platform::setTwipsGeometry(Toolbar1, 0, MenuHeight, 15465, 480);
    compactToolbar(*Toolbar1);
    struct Tool {
        const char* tip;
        InputTool picture;
    };
    Toolbar1->addPlaceholder(150);
    const Tool nodeTools[3] = {{"Knotenlast horizontal", InputTool::NodeLoadX},
                               {"Knotenlast vertikal", InputTool::NodeLoadZ},
                               {"Knotenmoment", InputTool::NodeMoment}};
    for (const Tool& t : nodeTools)
        Toolbar1->addButton(QString::fromUtf8(t.tip), InputToolPicture(t.picture));
    Toolbar1->addPlaceholder(340);
    Toolbar1->addPlaceholder(50);
    const Tool barTools[10] = {{"Gleichlast / Trapezlast vertikal", InputTool::LineLoadVertical},
                               {"Gleichlast / Trapezlast horizontal", InputTool::LineLoadHorizontal},
                               {"Gleichlast quer zur Stabachse", InputTool::LineLoadAcross},
                               {"Einzellast vertikal", InputTool::PointLoadVertical},
                               {"Einzellast horizontal", InputTool::PointLoadHorizontal},
                               {"Einzellast quer zur Stabachse", InputTool::PointLoadAcross},
                               {"Einzellast parallel zur Stabachse", InputTool::PointLoadAlong},
                               {"Einzelmoment", InputTool::PointMoment},
                               {"Temperaturschwankung dT", InputTool::Temperature},
                               {"Eigengewicht in kN/m³", InputTool::SelfWeight}};
    for (const Tool& t : barTools)
        Toolbar1->addButton(QString::fromUtf8(t.tip), InputToolPicture(t.picture));
    Toolbar1->addPlaceholder(400);
    Toolbar1->addButton(QStringLiteral("Zoom ein"), InputToolPicture(InputTool::ZoomIn));
    Toolbar1->addButton(QStringLiteral("Zoom aus"), InputToolPicture(InputTool::ZoomOut));
    Toolbar1->addPlaceholder(100);
    Toolbar1->addButton(QStringLiteral("Eingabe beenden"), InputToolPicture(InputTool::Finish));
    Toolbar1->addPlaceholder(900);
    Toolbar1->addButton(QStringLiteral("letzte Aktion rückgängig machen"), UndoPicture());

    Picture2 = new platform::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    platform::setTwipsGeometry(Picture2, 120, 480 + MenuHeight, 15015, 9255);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->Move(0, 0, 15015, 9255);
    SetPickPointer(*Picture1);
    SetPickPointer(*Picture2);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, this);
    platform::setTwipsGeometry(HScroll1, 120, 9735 + MenuHeight, 15015, 255);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, this);
    platform::setTwipsGeometry(VScroll1, 15135, 480 + MenuHeight, 255, 9255);
    for (platform::ScrollBar* s : {HScroll1, VScroll1}) {
        s->setSingleStep(100);
        s->setPageStep(100);
        s->setMax(0);
    }

    const char* labels[3] = {"Last am Anfang :", "Last am Ende :", "Abstand x :"};
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    for (int k = 0; k < 3; ++k) {
        Label1[k] = new QLabel(QString::fromUtf8(labels[k]), this);
        Label1[k]->setFont(bold);
        Label1[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        platform::setTwipsGeometry(Label1[k], 120 + k * 3600, 10050 + MenuHeight, 1800, 315);
        Text1[k] = makeInputField(this, 10, FieldKeys::Number);
        Text1[k]->setAlignment(Qt::AlignCenter);
        Text1[k]->setObjectName(QStringLiteral("Text1_%1").arg(k));
        Text1[k]->setFont(bold);
        platform::setTwipsGeometry(Text1[k], 2000 + k * 3600, 10050 + MenuHeight, 1440, 315);
    }
    ComOK = new QPushButton(QStringLiteral("Übernehmen"), this);
    ComOK->setToolTip(QStringLiteral("Werte übernehmen"));
    ComOK->setFont(bold);
    SetPickPointer(*ComOK);
    platform::setTwipsGeometry(ComOK, 11160, 10020 + MenuHeight, 3975, 375);

    StatusBar1 = addInputStatusBar(this, 10485 + MenuHeight);
    zoom_ = makeInputZoom(*Picture2, *Picture1, *HScroll1, *VScroll1);

    auto guard = [](auto f) { return [f] { common::guarded(f, applicationTitle()); }; };
    connect(Toolbar1, &platform::Toolbar::ButtonClick, this,
            [this](int b) { common::guarded([this, b] { Toolbar1_ButtonClick(b); }, applicationTitle()); });
    connect(Picture1, &platform::PictureBox::MouseDown, this, [this](int, int, double x, double y) {
        common::guarded([this, x, y] { Picture1_MouseDown(x, y); }, applicationTitle());
    });
    connect(Picture1, &platform::PictureBox::MouseMove, this, [this](int, int, double x, double y) {
        common::guarded([this, x, y] { Picture1_MouseMove(x, y); }, applicationTitle());
    });
    connect(Picture2, &platform::PictureBox::Click, this, guard([this] { ResetPick(); }));
    connect(ComOK, &QPushButton::clicked, this, guard([this] { ComOK_Click(); }));
    connect(mnuEnde, &QAction::triggered, this, guard([this] { mnuEnde_Click(); }));
    connect(mnuAbbruch, &QAction::triggered, this, guard([this] { mnuAbbruch_Click(); }));
    // A load across the bar is uniform.
    connect(Text1[0], &QLineEdit::textChanged, this, [this](const QString& t) {
        if (BarLoadMode == 3)
            Text1[1]->setText(t);
    });
    ConnectEdgeScrollBars(*this, *Picture1, *HScroll1, *VScroll1);
}

Form244::~Form244() = default;

void Form244::Form_Load()
{
    centerOnScreen();
    setTopmost(true);
    Model& m = model_;
    const int lc = m.CurrentLoadCase;
    main_.values().ReturnLoadCase = Int16(lc);
    main_.values().PickedNode = 0;
    main_.values().PickedEndNode = 0;
    BarPickStep = 0;
    NodeLoadMode = 0;
    BarLoadMode = 0;
    ComOK->setEnabled(false);
    for (int k = 0; k < 3; ++k)
        enableValues(k, false);
    StatusBar1->setPanelText(4, withNumber(QStringLiteral("Knoten : "), m.nodeCount()));
    StatusBar1->setPanelText(5, withNumber(QStringLiteral("Stäbe: "), m.barCount()));
    Toolbar1->setButtonEnabled(BtnSelfWeight, lc == 1);
    Toolbar1->setButtonEnabled(BtnUndo, false);
    opening_ = TakeLoadCaseCopy(m, lc);
    LoadGraphicZoomStep = 1;
    LoadGraphicZoomCount = 0;
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    zeichnen();
}

void Form244::zeichnen()
{
    const double width = Picture2->Height() > 0 ? Picture2->Width() * 6000 / Picture2->Height() : 6000;
    const LoadDrawingFrame frame = DrawLoadGraphic(*Picture1, model_, model_.CurrentLoadCase, LoadGraphicZoomStep,
                                                   GraphicLoadInputStyle(), width);
    markers_.clear();
    for (QPointF p : frame.NodePoints)
        markers_.push_back(NodeMarkerTopLeft(p));
}

void Form244::enableValues(int box, bool on)
{
    Label1[box]->setEnabled(on);
    Text1[box]->setEnabled(on);
    if (!on)
        Text1[box]->clear();
}

void Form244::Toolbar1_ButtonClick(int b)
{
    if ((b >= 2 && b <= 4) || (b >= 7 && b <= 16)) {
        chooseMode(b);
        return;
    }
    switch (b) {
    case BtnZoomIn:
    case BtnZoomOut:
        if (ZoomButton(*zoom_, b == BtnZoomIn, LoadGraphicZoomCount, LoadGraphicZoomStep))
            zeichnen();
        break;
    case BtnEnd:
        mnuEnde_Click();
        break;
    case BtnUndo:
        if (!undo_)
            break;
        RestoreLoadCaseCopy(model_, *undo_);
        Toolbar1->setButtonEnabled(BtnUndo, false);
        zeichnen();
        break;
    default:
        break;
    }
}

void Form244::chooseMode(int b)
{
    ResetPick();
    if (b <= 4) {
        NodeLoadMode = Int16(b - 1);
        BarLoadMode = 0;
        StatusBar1->setPanelWidth(1, 4300);
        StatusBar1->setPanelText(1, QStringLiteral("Bitte klicken Sie auf den Knotenpunkt !"));
        return;
    }
    BarLoadMode = Int16(b - 6);
    NodeLoadMode = 0;
    BarPickStep = 0;
    StatusBar1->setPanelWidth(1, b == 8 ? 4000 : 4300);
    StatusBar1->setPanelText(1, QStringLiteral("Bitte klicken Sie auf den Stabanfangsknoten !"));
}

void Form244::ResetPick()
{
    NodeLoadMode = 0;
    BarLoadMode = 0;
    BarPickStep = 0;
    main_.values().PickedNode = 0;
    main_.values().PickedEndNode = 0;
    ComOK->setEnabled(false);
    for (int k = 0; k < 3; ++k)
        enableValues(k, false);
    StatusBar1->setPanelWidth(1, 1440);
    StatusBar1->setPanelText(1, QStringLiteral("Knoten Nr.: "));
    StatusBar1->setPanelText(2, QString());
    StatusBar1->setPanelText(3, QString());
}

void Form244::PickNode(int n)
{
    ShellValues& v = main_.values();
    if (NodeLoadMode > 0) {
        v.PickedNode = n;
        StatusBar1->setPanelText(1, withNumber(QStringLiteral("Knoten Nr.: "), n));
        ComOK->setEnabled(true);
        enableValues(0, true);
        Text1[0]->setText(TenText());
        Text1[0]->setFocus();
        return;
    }
    if (BarLoadMode <= 0)
        return;
    if (BarPickStep == 0) {
        BarPickStep = 1;
        v.PickedNode = n;
        StatusBar1->setPanelText(1, QStringLiteral("Bitte klicken Sie auf den Stabendknoten !"));
        StatusBar1->setPanelText(2, withNumber(QStringLiteral("Anfang : "), n));
        // The boxes of a completed pick stay for its bar until this pick completes.
        return;
    }
    BarPickStep = 0;
    v.PickedEndNode = n;
    StatusBar1->setPanelText(3, withNumber(QStringLiteral("Ende : "), n));
    const int refusal = BarPickRefusal(model_, 2, v.PickedNode, v.PickedEndNode);
    if (refusal != 0) {
        ShowMessage(refusal, 0);
        ResetPick();
        return;
    }
    PickedBar = Int16(FindBar(model_, v.PickedNode, v.PickedEndNode));
    StatusBar1->setPanelWidth(1, 1440);
    for (int k = 1; k <= 3; ++k)
        StatusBar1->setPanelText(k, QString());
    ComOK->setEnabled(true);
    enableValues(0, true);
    Text1[0]->setText(TenText());
    if (BarLoadMode <= 3) {
        enableValues(1, BarLoadMode != 3);
        Text1[1]->setText(TenText());
    }
    if (BarLoadMode >= 4 && BarLoadMode <= 8) {
        enableValues(2, true);
        Text1[2]->setText(OneText());
    }
    Text1[0]->setFocus();
}

void Form244::Picture1_MouseMove(double x, double y)
{
    const int n = HitNode(markers_, x, y);
    StatusBar1->setPanelText(3, n > 0 ? withNumber(QStringLiteral("Knoten : "), n) : QString());
}

void Form244::Picture1_MouseDown(double x, double y)
{
    const int n = HitNode(markers_, x, y);
    if (n > 0)
        PickNode(n);
    else
        ResetPick();
}

void Form244::ComOK_Click()
{
    // Every take-over replaces the undo copy before anything is checked, so
    // undo goes back exactly one press, also one that a check refused.
    Toolbar1->setButtonEnabled(BtnUndo, true);
    undo_ = TakeUndoCopy(model_, model_.CurrentLoadCase);
    const LoadPick pick{NodeLoadMode, BarLoadMode, main_.values().PickedNode, PickedBar};
    const TakeOverResult r = TakeOverLoad(model_, model_.CurrentLoadCase, pick, fieldValue(Text1[0]->text()),
                                          fieldValue(Text1[1]->text()), fieldValue(Text1[2]->text()));
    if (r.message != 0) {
        ShowMessage(r.message, 0);
        if (r.focus >= 0 && r.focus <= 2)
            Text1[r.focus]->setFocus();
    }
    if (r.written)
        zeichnen();
    if (r.endsPick)
        ResetPick();
}

void Form244::Form_Unload(bool& cancel)
{
    (void)cancel;
    main_.values().ReturnLoadCase = model_.CurrentLoadCase;
}

void Form244::backToLoadInput()
{
    markers_.clear();
    if (unload())
        openLoadInput(main_);
}

// The load input that opens again takes these loads as its starting point,
// so results worked out before them are dropped here.
void Form244::dropResultsIfLoadsChanged()
{
    if (opening_ && LoadCaseDiffers(model_, *opening_))
        DropResults(model_);
}

void Form244::mnuEnde_Click()
{
    dropResultsIfLoadsChanged();
    opening_.reset();
    backToLoadInput();
}

void Form244::mnuAbbruch_Click()
{
    if (opening_)
        RestoreLoadCaseCopy(model_, *opening_);
    opening_.reset();
    backToLoadInput();
}

} // namespace planeframe
