#include "programs/planeframe/app/main_window.h"

#include "programs/planeframe/app/calculation_settings.h"
#include "programs/planeframe/app/fonts.h"
#include "programs/planeframe/app/icons.h"
#include "programs/planeframe/app/output_choice.h"
#include "programs/planeframe/app/load_input_link.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/design_tables.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/new_position.h"
#include "programs/planeframe/model/result_sets.h"
#include "programs/planeframe/model/project_file.h"

#include "common/core/project_data.h"
#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/project_manager.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/save_question.h"
#include "common/ui/suite_toolbar.h"
#include "common/ui/system_info_dialog.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/ui/bring_forward.h"
#include "platform/ui/button_face.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shell.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/timer.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <exception>

namespace planeframe {

namespace {

const char* const viewTips[ViewButtonCount] = {
    "Darstellung des Systems",
    "Darstellung der Momentenlinie",
    "Darstellung der Querkraftlinie",
    "Darstellung der Normalkraftlinie",
    "Darstellung der Verformungsfigur",
    "gemeinsame Darstellung M / Q / N / v - Linien",
    "Darstellung der Momentengrenzlinien",
    "Darstellung der Querkraftgrenzlinien",
    "Darstellung der Normalkraftgrenzlinien",
    "Darstellung der v - Grenzlinien",
    "Darstellung der Pressungen",
};

// Left offsets from the right edge of the view buttons, by index.
constexpr double viewButtonOffsets[ViewButtonCount] = {6550, 6190, 5830, 5470, 5110, 4230, 3750, 3390, 3030, 2670, 4750};

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), applicationTitle());
}

// A step of the start-up whose failure is skipped.
template <class F>
void skipOnFailure(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

QToolButton* pictureButton(QWidget* parent, const QIcon& icon, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setIcon(icon);
    b->setIconSize(QSize(20, 20));
    b->setToolTip(tip);
    b->setAutoRaise(false);
    return b;
}

// A result window of the menu: one already open is shown again, not a second one.
template <class W>
void showResultWindow(Form1& main, const char* name, W* (*make)(Form1&))
{
    main.buttonsonandoff1(1);
    if (!platform::bringForward(main.openWindow(name)))
        main.own(make(main))->showModeless(&main);
    main.setEnabled(true);
}

} // namespace

Form1::Form1(Model& model, ShellValues& values)
    : common::SuiteMainWindow<Form1>(QStringLiteral("planeframe"))
    , CmDialog1(this)
    , CmDialog2(this)
    , model_(model)
    , values_(values)
    , drawings_(*this)
{
    setObjectName(QStringLiteral("Form1"));
    setFont(arial(8.25, true));
    // Without a border, maximized; the layout rules work on its client
    // area, and 1280 x 860 is the size it returns to from maximized.
    setWindowFlag(Qt::FramelessWindowHint);
    resize(1280, 860);
    setWindowState(Qt::WindowMaximized);
    setKeyPreview(true);
    buildMenus();
    buildControls();
    buildToolbar();
    client()->installEventFilter(this);
    model_.ResultsDropped.set([this] { resultsDropped(); });
    model_.SectionValuesRecord = &values_.SectionValues;
    endProgram_ = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        QCoreApplication::quit();
    };
}

Form1::~Form1()
{
    model_.ResultsDropped.set(nullptr);
    model_.SectionValuesRecord = nullptr;
    for (const QPointer<QWidget>& w : windows_)
        delete w.data();
}

void Form1::buildMenus()
{
    using common::keep;
    using common::menuCommand;
    using common::menuSpacer;
    const auto cmd = [this](auto m) { return [this, m] { (this->*m)(); }; };
    const std::vector<common::MenuEntry> menus = {
        common::keepMenu(
            common::menuOf(
                QStringLiteral(" &Datei"),
                {keep(menuCommand(QStringLiteral("&Neu"), cmd(&Form1::mnuFNew_Click),
                                  QKeySequence(QStringLiteral("Ctrl+N"))),
                      &mnuFNew),
                 keep(menuCommand(QStringLiteral("&Öffnen"), cmd(&Form1::mnuFOpen_Click),
                                  QKeySequence(QStringLiteral("Ctrl+O"))),
                      &mnuFOpen),
                 keep(menuCommand(QStringLiteral("&Speichern"), cmd(&Form1::mnuFSave_Click),
                                  QKeySequence(QStringLiteral("Ctrl+S"))),
                      &mnuFSave),
                 keep(menuCommand(QStringLiteral("S&peichern unter"), cmd(&Form1::mnuFSaveAs_Click),
                                  QKeySequence(QStringLiteral("Ctrl+U"))),
                      &mnuFSaveAs),
                 keep(menuCommand(QStringLiteral("&Bramil - Projektmanager"), cmd(&Form1::mnuProjectManager_Click)),
                      &mnuProjectManager),
                 keep(menuCommand(QStringLiteral("S&chließen"), cmd(&Form1::mnuFClose_Click),
                                  QKeySequence(QStringLiteral("Ctrl+C"))),
                      &mnuFClose)}),
            &mnuDatei),
        menuSpacer(),
        common::keepMenu(
            common::menuOf(
                QStringLiteral("&Ausgabe"),
                {keep(menuCommand(QStringLiteral("&Grafik - Gesamtsystem"), cmd(&Form1::mnuGrafikGesamt_Click)),
                      &mnuGrafikGesamt),
                 keep(menuCommand(QStringLiteral("Grafik - S&tabgruppen"), cmd(&Form1::mnuGrafikGruppen_Click)),
                      &mnuGrafikGruppen),
                 keep(menuCommand(QStringLiteral("Grafik / &Werte - Einzelstäbe"), cmd(&Form1::mnuEinzelstaebe_Click)),
                      &mnuEinzelstaebe),
                 keep(menuCommand(QStringLiteral("Stütz&kräfte"), cmd(&Form1::mnuStuetzkraefte_Click)),
                      &mnuStuetzkraefte),
                 keep(menuCommand(QStringLiteral("&Knotenverformungen"), cmd(&Form1::mnuKnotenverformungen_Click)),
                      &mnuKnotenverformungen),
                 keep(menuCommand(QStringLiteral("&Druck / Export"), cmd(&Form1::mnuDruckExport_Click)),
                      &mnuDruckExport)}),
            &mnuAusgabe),
        menuSpacer(),
        keep(menuCommand(QStringLiteral("Pro&jektdaten"), cmd(&Form1::mnuProjektdaten_Click)), &mnuProjektdaten),
        menuSpacer(),
        common::keepMenu(
            common::menuOf(
                QStringLiteral("&Optionen"),
                {keep(menuCommand(QStringLiteral("&Einstellungen"), cmd(&Form1::mnuEinstellungen_Click),
                                  QKeySequence(QStringLiteral("Ctrl+E"))),
                      &mnuEinstellungen),
                 keep(menuCommand(QStringLiteral("&Drucker einrichten"), cmd(&Form1::mnuDrucker_Click),
                                  QKeySequence(QStringLiteral("Ctrl+D"))),
                      &mnuDrucker),
                 keep(menuCommand(QStringLiteral("Comp&uterkonfiguration"), cmd(&Form1::mnuKonfiguration_Click)),
                      &mnuKonfiguration),
                 keep(menuCommand(QStringLiteral("&Taschenrechner"), cmd(&Form1::mnuTaschenrechner_Click)),
                      &mnuTaschenrechner)}),
            &mnuOptionen),
        menuSpacer(),
        common::keepMenu(
            common::menuOf(QStringLiteral("&Hilfe"),
                           {keep(menuCommand(QStringLiteral("&Programmhilfe"), cmd(&Form1::mnuProgrammhilfe_Click),
                                             QKeySequence(Qt::Key_F2)),
                                 &mnuProgrammhilfe),
                            keep(menuCommand(QStringLiteral("&Vorbemerkungen"), cmd(&Form1::mnuVorbemerkungen_Click)),
                                 &mnuVorbemerkungen)}),
            &mnuHilfe),
    };
    common::buildMenuBar(menuBar(), menus, common::guardedBy(applicationTitle()));
}

void Form1::buildToolbar()
{
    QWidget* c = client();
    Toolbar1 = new platform::Toolbar(c);
    Toolbar1->setIconSize(QSize(20, 20));
    common::buildToolbar(
        Toolbar1, common::suiteToolButtons(this), [this](int i) { Toolbar1_ButtonClick(i); },
        common::guardedBy(applicationTitle()));
    platform::setTwipsGeometry(Toolbar1, 120, 0, 11655, 390);
    Toolbar1->lower();
}

void Form1::buildControls()
{
    QWidget* c = client();

    Check1 = new platform::CheckBox(QStringLiteral("Knoten-/Stabnummern"), c);
    platform::setTwipsGeometry(Check1, 4680, 60, 2295, 255);
    connect(Check1, &platform::CheckBox::Click, this, [this] { guarded([this] { Check1_Click(); }); });

    auto mainButton = [c](const char* caption, const char* tip, double left) {
        auto* b = new QPushButton(QString::fromUtf8(caption), c);
        b->setToolTip(QString::fromUtf8(tip));
        b->setFont(arial(9.75, true, true));
        platform::setTwipsGeometry(b, left, 0, 1575, 375);
        return b;
    };
    ComSystem = mainButton("Systemeingabe", "Hier klicken, um die Systemwerte einzugeben", 5400);
    ComLasten = mainButton("Lasteingabe", "Hier klicken, um die Lasten einzugeben", 6960);
    ComRechnen = mainButton("Berechnung", "Berechnung starten", 8520);
    ComAusgabe = mainButton("Ausgabe", "Auswahl der Ausgaben", 10080);
    connect(ComSystem, &QPushButton::clicked, this, [this] { guarded([this] { ComSystem_Click(); }); });
    connect(ComLasten, &QPushButton::clicked, this, [this] { guarded([this] { ComLasten_Click(); }); });
    connect(ComRechnen, &QPushButton::clicked, this, [this] { guarded([this] { ComRechnen_Click(); }); });
    connect(ComAusgabe, &QPushButton::clicked, this, [this] { guarded([this] { ComAusgabe_Click(); }); });

    Picture2 = new platform::PictureBox(c);
    Picture2->setBackColor(platform::vbWindowBackground);
    Picture2->Move(120, 360, 11535, 6975);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->QWidget::setFont(arial(9.75, true));
    Picture1->Move(0, 0, 11535, 6975);
    for (std::size_t i = 0; i < PictureQuarter.size(); ++i) {
        auto* q = new platform::PictureBox(Picture1);
        q->setObjectName(QStringLiteral("Picture%1").arg(i + 3));
        q->setBackColor(platform::QBColor(15));
        q->hide();
        PictureQuarter[i] = q;
        const int view = int(i) + 1;
        connect(q, &platform::PictureBox::Click, this, [this, view] { guarded([this, view] { Comm1_Click(view); }); });
    }
    Picture7 = new platform::PictureBox(Picture1);
    Picture7->setBackColor(platform::QBColor(12));
    // 19 twips, a dot: a marker sits on the largest moment, right above its
    // value label, and must not hide the label's top.
    Picture7->Move(-32, -32, 19, 19);
    connect(Picture1, &platform::PictureBox::Click, this, [this] { guarded([this] { drawings_.Picture1_Click(); }); });
    connect(Picture2, &platform::PictureBox::Click, this, [this] { guarded([this] { drawings_.Picture2_Click(); }); });
    connect(Picture1, &platform::PictureBox::MouseMove, this, [this](int b, int s, double x, double y) {
        guarded([&] { drawings_.Picture1_MouseMove(b, s, x, y); });
    });

    VScroll1 = new platform::ScrollBar(Qt::Vertical, c);
    // A zoomed drawing overhangs its frame by more than 16-bit units.
    VScroll1->setWideRange(true);
    VScroll1->setSingleStep(200);
    VScroll1->setPageStep(200);
    platform::setTwipsGeometry(VScroll1, 11640, 360, 135, 6975);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, c);
    HScroll1->setWideRange(true);
    HScroll1->setSingleStep(200);
    HScroll1->setPageStep(200);
    platform::setTwipsGeometry(HScroll1, 120, 7320, 11535, 135);
    connect(VScroll1, &platform::ScrollBar::Change, this, [this] { Picture1->setTop(-VScroll1->Value()); });
    connect(HScroll1, &platform::ScrollBar::Change, this, [this] { Picture1->setLeft(-HScroll1->Value()); });

    Textbox1 = new platform::ValueBox2(c);
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    Textbox1->setLabeltext(QStringLiteral("Skalierung :"));
    Textbox1->setDimension(QStringLiteral("-10 bis +10"));
    Textbox1->setMinvalue(-10);
    Textbox1->setMaxvalue(10);
    Textbox1->setPrec(QStringLiteral("0.0"));
    Textbox1->setMaxlength(4);
    // Wide enough for its caption with the colon.
    Textbox1->setLabeltextwidth(1000);
    Textbox1->setTextboxwidth(600);
    Textbox1->setDimlabelwidth(1000);
    platform::setTwipsGeometry(Textbox1, 120, 7560, 2955, 285);
    connect(Textbox1, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([this] { Textbox1_LostFocus(); }); });

    LFLabel = new QLabel(QStringLiteral("Lastfall/LFK/Extr.:"), c);
    LFLabel->setFont(arial(9, true));
    // Reaches up to the list, so the bold caption keeps its colon.
    platform::setTwipsGeometry(LFLabel, 2040, 7560, 1600, 285);
    LFListe = new platform::ComboBox(c);
    platform::setTwipsGeometry(LFListe, 2160, 7560, 4335, 330);
    connect(LFListe, &platform::ComboBox::Click, this, [this] { guarded([this] { LFListe_Click(); }); });

    for (int i = 0; i < ViewButtonCount; ++i) {
        QToolButton* b = pictureButton(c, viewIcon(i), QString::fromUtf8(viewTips[i]));
        platform::setTwipsGeometry(b, 0, 7560, 375, 375);
        connect(b, &QToolButton::clicked, this, [this, i] { guarded([this, i] { Comm1_Click(i); }); });
        Comm1[std::size_t(i)] = b;
    }
    // The deformation limit lines are not offered on the main window.
    Comm1[9]->setVisible(false);
    ComZoomAus = pictureButton(c, viewToolIcon(ViewToolIcon::ZoomOut), QStringLiteral("Grafische Darstellung in Originalgröße"));
    platform::setTwipsGeometry(ComZoomAus, 9720, 7560, 375, 375);
    SetZoomPointer(*ComZoomAus);
    connect(ComZoomAus, &QToolButton::clicked, this, [this] { guarded([this] { drawings_.ComZoomAus_Click(); }); });
    WerteButton = new QPushButton(QStringLiteral(" Werte"), c);
    platform::setTwipsGeometry(WerteButton, 10200, 7560, 735, 375);
    connect(WerteButton, &QPushButton::clicked, this, [this] { guarded([this] { WerteButton_Click(); }); });
    ComScreenshot = pictureButton(c, viewToolIcon(ViewToolIcon::Screenshot), QStringLiteral("Grafik abspeichern"));
    platform::setTwipsGeometry(ComScreenshot, 10960, 7560, 375, 375);
    connect(ComScreenshot, &QToolButton::clicked, this, [this] { guarded([this] { drawings_.ComScreenshot_Click(); }); });
    ComDruck = pictureButton(c, viewToolIcon(ViewToolIcon::Print), QStringLiteral("aktuelle Grafik drucken"));
    platform::setTwipsGeometry(ComDruck, 11400, 7560, 375, 375);
    connect(ComDruck, &QToolButton::clicked, this, [this] { guarded([this] { drawings_.ComDruck_Click(); }); });

    StatusBar1 = new platform::StatusBar(c);
    StatusBar1->addPanel(2040, platform::sbrText, QStringLiteral("Framora"));
    StatusBar1->addPanel(4000, platform::sbrText, QString(), true);
    connect(StatusBar1, &platform::StatusBar::PanelClick, this, [this](int p) { guarded([this, p] { StatusBar1_PanelClick(p); }); });
    ProgressBar1 = new platform::ProgressBar(c);
    platform::setTwipsGeometry(ProgressBar1, 2160, 8280, 3855, 255);
}

// ---------------------------------------------------------------- start-up

void Form1::Form_Load()
{
    Model& m = model_;
    skipOnFailure([&] { setCaption(QString::fromLatin1(MainWindowCaption)); });
    skipOnFailure([&] {
        m.PreliminaryRemarkLines.redim(Bounds{1, PreliminaryRemarkSlots});
        m.RemarkLines.redim(Bounds{1, RemarkLineSlots});
        m.RemarkLineCount = 0;
    });
    skipOnFailure([&] { platform::giveLoadedFormsButtonFace(*this); });
    platform::doEvents();
    skipOnFailure([&] { common::Einstellungenladen(*this); });
    skipOnFailure([&] { startUpValues(); });
    skipOnFailure([&] { LoadDesignTables(m); });
    skipOnFailure([&] {
        QStringList problems;
        values_.ProfileTables = LoadProfileTables(platform::Context::instance().programFolder(), &problems);
        common::showUnreadProfileTables(problems);
    });
    skipOnFailure([&] {
        const QStringList& names = materialNameList();
        values_.MaterialNames.redim(Bounds{1, MaterialSlots});
        for (int i = 0; i < names.size(); ++i)
            values_.MaterialNames(i + 1) = names[i];
    });
    skipOnFailure([&] { m.applyStartupPresets(); });
    skipOnFailure([&] { values_.SectionShapeDimensions.redim(Bounds{1, SectionShapeValues}); });
    skipOnFailure([&] { values_.DiagramScale = 1.0f; Textbox1->setValue(1.0); });
    values_.DrawingToPrinter = false;
    skipOnFailure([&] {
        CmDialog1.CancelError = true;
        CmDialog1.Filter = QString::fromLatin1(ProjectFileFilter);
        CmDialog1.FilterIndex = 1;
        CmDialog1.DefaultExt = QStringLiteral("fr4");
        CmDialog1.Flags = platform::cdlOFNHideReadOnly;
        if (!m.project().ProjectPath.isEmpty())
            CmDialog1.InitDir = m.project().ProjectPath;
    });
    mnuAusgabe->setEnabled(false);
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    skipOnFailure([&] {
        buttonsonandoff1(1);
        buttonsonandoff2(1);
    });
    skipOnFailure([&] { AllocateLoadArrays(m); });
    m.project().PositionNumber = Cell(QStringLiteral("1"));
    m.project().ProjectDate = Cell(QString());
    skipOnFailure([&] {
        m.ValuesToggle = 2;
        for (int v : {1, 2, 3, 4, 5, 7, 8, 9, 10})
            m.ShowValues(v) = 1;
        m.ShowNumbers = -1;
        setShowNumbersChecked(true);
    });
    platform::doEvents();
    m.DataSaved = Cell(1);
    // The hand-off enables the window in any case; the project-data dialog
    // it may show then disables it until the dialog closes.
    setEnabled(true);
    skipOnFailure([&] {
        OpenHandedOverProject(m, *this, settingsFiles(), [this](const QString& path) { setFileDialogFileName(path); });
    });
    // The start-up runs before the window is on the screen: bring the
    // project-data dialog up again once it is.
    QTimer::singleShot(0, this, [this] {
        for (const QPointer<QWidget>& w : windows_)
            if (w && w->isVisible()) {
                w->raise();
                w->activateWindow();
            }
    });
}

// Values that the start-up gives before the tables are read.
void Form1::startUpValues()
{
    Model& m = model_;
    common::SuiteSettings& s = m.Suite;
    s.CloseConfirmed = false;
    values_.ValueMarkerCount = 0;
    m.ZoomFactor = 1;
    ZoomStep = 0;
    s.print.PrintPageNumbers = -1;
    m.ResultsPresent = false;
    m.DesignResultsPresent = 0;
    m.DataSaved = Cell(0);
    CurrentView = 0;
    CurrentResultSet = 1;
    m.project().PositionText.clear();
    m.ReservedFileInteger = 1;
    m.CompressionFailureBarCount = 0;
    m.BeddedBarCount = 0;
    m.ImposedLoadCategory = 1;
    m.CalculationMode = 1;
    m.LfkCount = 0;
}

void Form1::Form_Resize() { layoutControls(); }

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client() && event->type() == QEvent::Resize)
        layoutControls();
    return platform::MainForm::eventFilter(watched, event);
}

void Form1::layoutControls()
{
    if (!Picture2)
        return;
    const double W = platform::pixelsToTwips(client()->width());
    const double H = platform::pixelsToTwips(client()->height());
    auto a = [](double v) { return std::abs(v); };
    Picture2->Move(120, 360, a(W - 390), a(H - 1395));
    Picture1->setWidth(Picture2->Width());
    Picture1->setHeight(Picture2->Height());
    platform::setTwipsGeometry(Toolbar1, 120, 0, a(W - 255), 390);
    const double mainLefts[4] = {6555, 4980, 3405, 1830};
    QPushButton* mains[4] = {ComSystem, ComLasten, ComRechnen, ComAusgabe};
    for (int i = 0; i < 4; ++i)
        platform::setTwipsPosition(mains[i], a(W - mainLefts[i]), 0);
    platform::setTwipsGeometry(HScroll1, 120, a(H - 1020), a(W - 390), 135);
    platform::setTwipsGeometry(VScroll1, a(W - 270), 360, 135, Picture2->Height());
    platform::setTwipsPosition(Textbox1, 120, a(H - 780));
    platform::setTwipsPosition(LFLabel, a(W - 13000), a(H - 740));
    platform::setTwipsPosition(LFListe, a(W - 11400), a(H - 780));
    for (int i = 0; i < ViewButtonCount; ++i)
        platform::setTwipsPosition(Comm1[std::size_t(i)], a(W - viewButtonOffsets[i]), a(H - 780));
    platform::setTwipsPosition(ComZoomAus, a(W - 2190), a(H - 780));
    platform::setTwipsPosition(WerteButton, a(W - 1750), a(H - 780));
    platform::setTwipsPosition(ComScreenshot, a(W - 950), a(H - 780));
    platform::setTwipsPosition(ComDruck, a(W - 510), a(H - 780));
    // The status bar lies along the bottom edge, the progress bar over its panel 2.
    platform::setTwipsGeometry(StatusBar1, 0, a(H - 375), W, 375);
    platform::setTwipsGeometry(ProgressBar1, 2220, a(H - 300), std::max(0.0, StatusBar1->panelWidth(2) - 120), 255);
    ProgressBar1->raise();
}

void Form1::Form_KeyPress(int& keyAscii)
{
    QWidget* focus = QApplication::focusWidget();
    bool inScaleBox = false;
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (w->objectName().startsWith(QLatin1String("Text")))
            inScaleBox = true;
    if (inScaleBox && keyAscii == 13) {
        keyAscii = 0;
        focusNextField();
    }
    model_.DataSaved = Cell(0);
}

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // A close from the window system asks the save question of the close
    // command first, so that unsaved data are never dropped silently.
    if (inWindowClose_)
        return;
    inWindowClose_ = true;
    const bool mayEnd = mayClose(unloadMode);
    inWindowClose_ = false;
    if (!mayEnd)
        cancel = true;
}

void Form1::Form_Unload(bool& cancel)
{
    if (!common::mainWindowUnload(*this)) {
        cancel = true;
        return;
    }
    programEnded_ = true;
    for (const QPointer<QWidget>& w : windows_)
        if (auto* f = dynamic_cast<platform::Form*>(w.data()))
            f->unload();
    if (endProgram_)
        endProgram_();
}

// ---------------------------------------------------------------- hooks

void Form1::setCalculateEnabled(bool enabled) { ComRechnen->setEnabled(enabled); }

void Form1::setOutputEnabled(bool enabled)
{
    ComAusgabe->setEnabled(enabled);
    mnuAusgabe->setEnabled(enabled);
}

void Form1::resultsDropped()
{
    setOutputEnabled(false);
    for (QAction* a : {mnuGrafikGruppen, mnuEinzelstaebe, mnuStuetzkraefte, mnuKnotenverformungen})
        a->setEnabled(false);
    // Every window that shows results or leads to them: the result windows,
    // the single-bar windows, design, print and export, the output choice;
    // each before the window it was opened from.
    static const char* const resultWindows[] = {"Form32", "Form14", "Form28", "Form9",  "Form16", "Form20", "Form21",
                                                "Form39", "Form36", "Form38", "Form33", "Form37", "Form6",  "Form12"};
    // Their unload gives back the window they disabled; what is open over
    // the main window now (the input that dropped the results) keeps it as it is.
    const bool enabled = isEnabled();
    std::vector<QPointer<platform::Form>> open;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const char* name : resultWindows)
        for (QWidget* w : windows)
            if (auto* f = dynamic_cast<platform::Form*>(w); f && f->isLoaded() && w->objectName() == QLatin1String(name))
                open.emplace_back(f);
    for (const QPointer<platform::Form>& f : open)
        if (f)
            f->unload();
    setEnabled(enabled);
    // The system and loads drawn by an input stay; a result view goes.
    if (resultViewState_) {
        buttonsonandoff1(1);
        clearDrawing();
    }
}

void Form1::clearDrawing()
{
    Picture1->setPicture(QImage());
    Picture1->Cls();
}

void Form1::setCaption(const QString& caption) { setWindowTitle(caption); }

void Form1::resultSetsChanged() {}

void Form1::showProjectDataDialog() { own(common::showProjectDataDialog(*this)); }

void Form1::setShowNumbersChecked(bool checked)
{
    const QSignalBlocker block(Check1);
    Check1->setValue(checked ? 1 : 0);
}

void Form1::resetViewAfterOpen(int resultSet)
{
    CurrentView = 1;
    Textbox1->setInputenabled(false);
    ComScreenshot->setEnabled(true);
    WerteButton->setEnabled(false);
    // The opened system can be zoomed back and scrolled at once; a zoom
    // redraws the result set without loads that the open shows.
    ComZoomAus->setEnabled(true);
    HScroll1->setEnabled(true);
    VScroll1->setEnabled(true);
    for (platform::PictureBox* q : PictureQuarter)
        q->hide();
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    model_.ZoomFactor = 1;
    ZoomStep = 0;
    CurrentResultSet = Int16(resultSet);
    Int16 lfall = Int16(resultSet);
    drawings_.Zeichnen1(lfall);
}

void Form1::openDataFile(const QString& path) { OpenProjectFile(model_, *this, path); }

void Form1::saveFile() { planeframe::saveFile(model_, *this); }

QWidget* Form1::systemInputDialog() { return openWindow("Form2"); }

void Form1::ownWindow(QWidget* window)
{
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const QPointer<QWidget>& p) { return p.isNull(); }),
                   windows_.end());
    windows_.emplace_back(window);
}

QWidget* Form1::openWindow(const char* name) const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

Analysis& Form1::analysis()
{
    if (!analysis_)
        analysis_ = std::make_unique<Analysis>(model_);
    return *analysis_;
}

Form12* Form1::outputChoice() const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form12*>(w); f && f->isLoaded())
            return f;
    return nullptr;
}

// ---------------------------------------------------------------- button states

void Form1::buttonsonandoff1(int state)
{
    Model& m = model_;
    if (state == 1) {
        ComScreenshot->setEnabled(false);
        ComZoomAus->setEnabled(false);
        WerteButton->setEnabled(false);
        for (QToolButton* b : Comm1)
            b->setEnabled(false);
        ComDruck->setEnabled(false);
        LFListe->Clear();
        LFLabel->setEnabled(false);
        LFListe->setEnabled(false);
        for (platform::PictureBox* q : PictureQuarter)
            q->hide();
        VScroll1->setEnabled(false);
        HScroll1->setEnabled(false);
        Textbox1->setInputenabled(false);
        Picture1->setMousePointer(platform::vbDefault);
        Picture2->setMousePointer(platform::vbDefault);
        if (values_.ValueMarkerCount > 0)
            drawings_.unloadMarkers();
        Check1->setEnabled(false);
        CurrentView = 0;
        resultViewState_ = false;
    } else if (state == 2) {
        ComZoomAus->setEnabled(true);
        WerteButton->setEnabled(true);
        for (QToolButton* b : Comm1)
            b->setEnabled(true);
        if (m.CalculationMode == 1)
            for (int i = 6; i <= 9; ++i)
                Comm1[std::size_t(i)]->setEnabled(false);
        if (m.BeddedBarCount == 0)
            Comm1[10]->setEnabled(false);
        LFLabel->setEnabled(true);
        LFListe->setEnabled(true);
        VScroll1->setEnabled(true);
        HScroll1->setEnabled(true);
        Textbox1->setValue(values_.DiagramScale);
        SetZoomPointer(*Picture1);
        SetZoomPointer(*Picture2);
        Picture2->setEnabled(true);
        Check1->setEnabled(true);
        resultViewState_ = true;
        // Choosing the first entry is a list click: it redraws the view shown
        // until now, none after the input state.
        LFListe->Clear();
        for (int i = 1; i <= m.ResultSetCount && m.ResultSetNames.inRange(i); ++i)
            LFListe->AddItem(m.ResultSetNames(i));
        if (LFListe->ListCount() > 0)
            LFListe->setListIndex(0);
        CurrentView = 1;
    } else {
        return;
    }
    clearDrawing();
    m.ZoomFactor = 1;
    ZoomStep = 0;
    CurrentResultSet = 1;
}

void Form1::buttonsonandoff2(int state)
{
    if (state == 1) {
        ComRechnen->setEnabled(false);
        ComScreenshot->setEnabled(false);
        ComAusgabe->setEnabled(false);
        mnuAusgabe->setEnabled(false);
    } else if (state == 2) {
        ComRechnen->setEnabled(true);
    }
}

// ---------------------------------------------------------------- commands

void Form1::ComSystem_Click()
{
    buttonsonandoff1(1);
    buttonsonandoff2(1);
    clearDrawing();
    own(new Form2(*this))->showModeless(this);
    model_.DataSaved = Cell(0);
}

void Form1::ComLasten_Click()
{
    buttonsonandoff1(1);
    buttonsonandoff2(1);
    const Model& m = model_;
    if (m.nodeCount() == 0 || m.barCount() == 0 || m.CrossSectionCount == 0) {
        ShowMessage(1);
        return;
    }
    clearDrawing();
    openLoadInput(*this);
    model_.DataSaved = Cell(0);
}

void Form1::BuildResultSetNames()
{
    planeframe::BuildResultSetNames(model_);
}

void Form1::ComRechnen_Click()
{
    buttonsonandoff1(1);
    BuildResultSetNames();
    if (model_.ResultsPresent) {
        const int answer = platform::MsgBox(QStringLiteral("Die Ergebnisse des letzten Rechenganges liegen noch vor.") + QChar(10) +
                                                QStringLiteral("Sollen diese Ergebnisse übernommen werden ? "),
                                            platform::vbYesNo | platform::vbQuestion,
                                            QStringLiteral(" Hinweis und Abfrage zur Berechnung"));
        if (answer == platform::vbYes) {
            ProgressBar1->setValue(0);
            clearDrawing();
            setOutputEnabled(true);
            for (QAction* a : {mnuGrafikGruppen, mnuEinzelstaebe, mnuStuetzkraefte, mnuKnotenverformungen})
                a->setEnabled(true);
            // Over the main window, so a click on it cannot hide the choice.
            own(new Form12(*this))->showModeless(this);
            return;
        }
    }
    own(new Form49(*this))->showModeless(this);
}

void Form1::ComAusgabe_Click()
{
    buttonsonandoff1(1);
    // A choice still loaded, also one that the single-bar window hid, shows
    // again and comes forward with the windows opened from it; no second one.
    if (Form12* choice = outputChoice()) {
        choice->show();
        platform::bringForward(choice);
        return;
    }
    own(new Form12(*this))->showModeless(this);
}

void Form1::Comm1_Click(int index)
{
    platform::BusyCursor busy;
    CurrentView = Int16(index + 1);
    if (index != 5) {
        Textbox1->setInputenabled(index >= 1 && index <= 10);
        ComScreenshot->setEnabled(true);
        WerteButton->setEnabled(true);
        ComZoomAus->setEnabled(true);
        VScroll1->setEnabled(true);
        HScroll1->setEnabled(true);
        for (platform::PictureBox* q : PictureQuarter)
            q->hide();
        Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
        model_.ZoomFactor = 1;
        ZoomStep = 0;
        if (index >= 1 && index <= 10)
            values_.DiagramScale = float(Textbox1->value());
    } else {
        Textbox1->setInputenabled(true);
        ComScreenshot->setEnabled(false);
        WerteButton->setEnabled(false);
        Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
        Picture1->setMousePointer(platform::vbArrow);
        Picture1->Cls();
        ComZoomAus->setEnabled(false);
        VScroll1->setEnabled(false);
        HScroll1->setEnabled(false);
        model_.ZoomFactor = 1;
        ZoomStep = 0;
        const double w = Picture1->Width() / 2, h = Picture1->Height() / 2;
        const double places[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
        // The quarters are drawn without their border and get a single one
        // again afterwards.
        for (std::size_t i = 0; i < PictureQuarter.size(); ++i) {
            PictureQuarter[i]->setBorderStyle(0);
            PictureQuarter[i]->Move(places[i][0], places[i][1], w, h);
            PictureQuarter[i]->show();
        }
        values_.DiagramScale = float(Textbox1->value());
    }
    drawings_.draw(CurrentView, CurrentResultSet);
    if (index == 5)
        for (platform::PictureBox* q : PictureQuarter)
            q->setBorderStyle(1);
}

void Form1::redrawCurrentView(bool withCombined)
{
    if (CurrentView == 0 || (CurrentView == 6 && !withCombined))
        return;
    drawings_.draw(CurrentView, CurrentResultSet);
}

void Form1::LFListe_Click()
{
    CurrentResultSet = Int16(LFListe->ListIndex() + 1);
    redrawCurrentView();
}

void Form1::Textbox1_LostFocus()
{
    values_.DiagramScale = float(Textbox1->value());
    redrawCurrentView(false);
}

void Form1::Check1_Click()
{
    model_.ShowNumbers = Check1->Value() == 1 ? -1 : 0;
    redrawCurrentView(false);
}

void Form1::WerteButton_Click()
{
    Model& m = model_;
    m.ValuesToggle = m.ValuesToggle == 2 ? 1 : 2;
    if (CurrentView == 6 || CurrentView == 0)
        return;
    if (m.ShowValues.inRange(CurrentView))
        m.ShowValues(CurrentView) = m.ValuesToggle == 2 ? 1 : 0;
    redrawCurrentView();
}

void Form1::Toolbar1_ButtonClick(int index)
{
    common::SuiteToolbarCommands c;
    c.newFile = [this] { mnuFNew_Click(); };
    c.open = [this] { mnuFOpen_Click(); };
    c.save = [this] { mnuFSave_Click(); };
    c.saveAs = [this] { mnuFSaveAs_Click(); };
    c.printerSetup = [this] { mnuDrucker_Click(); };
    c.options = [this] { mnuEinstellungen_Click(); };
    c.calculator = [this] { mnuTaschenrechner_Click(); };
    c.close = [this] { mnuFClose_Click(); };
    common::suiteToolbarClick(index, c);
}

void Form1::mnuGrafikGesamt_Click()
{
    buttonsonandoff1(2);
    setEnabled(true);
    values_.setWholeSystemGroup(model_.barCount());
}

void Form1::mnuGrafikGruppen_Click()
{
    if (!platform::bringForward(openWindow("Form21")))
        own(new Form21(*this))->showModeless(this);
    setEnabled(true);
    buttonsonandoff1(2);
    Comm1[0]->setEnabled(false);
}

void Form1::mnuEinzelstaebe_Click() { showResultWindow(*this, "Form9", makeForm9); }

void Form1::mnuStuetzkraefte_Click() { showResultWindow(*this, "Form16", makeForm16); }

void Form1::mnuKnotenverformungen_Click() { showResultWindow(*this, "Form20", makeForm20); }

void Form1::mnuDruckExport_Click()
{
    buttonsonandoff1(1);
    if (!platform::bringForward(openWindow("Form6")))
        own(new Form6(*this))->show();
}

void Form1::mnuProjektdaten_Click() { showProjectDataDialog(); }

void Form1::mnuEinstellungen_Click() { own(common::showPageHeaderDialog(*this)); }

void Form1::mnuDrucker_Click()
{
    CmDialog2.Flags = platform::cdlPDPrintSetup;
    CmDialog2.ShowPrinter();
}

void Form1::mnuKonfiguration_Click() { own(common::showSystemInfoDialog(*this)); }

void Form1::mnuTaschenrechner_Click() { own(common::showCalculatorDialog(*this)); }

void Form1::mnuProgrammhilfe_Click() { platform::showHelpContents(QString::fromLatin1(HelpFile)); }

void Form1::mnuVorbemerkungen_Click()
{
    Model& m = model_;
    own(common::showPositionRemarksDialog(*this, common::RemarkStore{m.PreliminaryRemarkLines, m.RemarkLines, m.RemarkLineCount}));
}

void Form1::mnuProjectManager_Click()
{
    common::startProjectManager();
}

void Form1::StatusBar1_PanelClick(int panel)
{
    (void)panel;
    own(common::showCalendarDialog(*this));
}

// ---------------------------------------------------------------- file commands

void Form1::mnuFSave_Click()
{
    if (model_.nodeCount() == 0 && model_.barCount() == 0) {
        ShowMessage(1);
        return;
    }
    FileCommands::mnuFSave_Click();
}

void Form1::mnuFSaveAs_Click()
{
    Model& m = model_;
    if (m.nodeCount() == 0 && m.barCount() == 0) {
        ShowMessage(1);
        return;
    }
    m.ResultsPresent = false;
    FileCommands::mnuFSaveAs_Click();
}

bool Form1::writePosition(bool)
{
    return planeframe::saveFile(model_, *this);
}

void Form1::ChooseFileToOpen()
{
    CmDialog1.Flags = platform::cdlOFNFileMustExist;
    if (CmDialog1.ShowOpen() == platform::DialogResult::Cancelled)
        return;
    OpenProjectFile(model_, *this, CmDialog1.FileName);
}

bool Form1::ChooseFileToSave(bool)
{
    common::ProjectData& p = model_.project();
    const QString current = p.CurrentFileName.str();
    // With a file name the dialog keeps the name it holds.
    if (current.isEmpty())
        CmDialog1.FileName = common::proposedFileName(p);
    CmDialog1.Flags = platform::cdlOFNOverwritePrompt | platform::cdlOFNPathMustExist;
    const platform::DialogResult answer = CmDialog1.ShowSave();
    if (answer == platform::DialogResult::Cancelled)
        return false;
    p.CurrentFileName = Cell(CmDialog1.FileName);
    return planeframe::saveFile(model_, *this);
}

void Form1::NewProject()
{
    planeframe::NewProject(model_, *this);
    values_.ValueMarkerCount = 0;
}

} // namespace planeframe
