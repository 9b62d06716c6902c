#include "programs/planeframe/app/calculation_settings.h"

#include "programs/planeframe/app/combination_dialogs.h"
#include "programs/planeframe/app/fonts.h"
#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/output_choice.h"

#include "common/ui/tool_pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace planeframe {

namespace {

constexpr Qt::WindowFlags fixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

QGroupBox* blueFrame(const QString& caption, QWidget* parent)
{
    auto* f = new QGroupBox(caption, parent);
    f->setFont(arial(8.25, true));
    f->setStyleSheet(QStringLiteral("QGroupBox { color: #0000ff; }"));
    return f;
}

} // namespace

Form49::Form49(Form1& main)
    : platform::Form(nullptr, fixedDialogFlags)
    , main_(main)
    , analysis_(main.analysis())
    , previousView_(main.analysis().view)
    , run_(analysis_)
{
    setObjectName(QStringLiteral("Form49"));
    setWindowTitle(QStringLiteral("  Einstellungen zur Berechnung"));
    setDeleteOnUnload(true);
    setShowInTaskbar(false);
    setKeyPreview(true);
    platform::setTwipsSize(this, 8415, 3615);
    setFixedBorder(true);
    analysis_.view = this;

    Frame1 = blueFrame(QStringLiteral("Berechnungsmodus"), this);
    platform::setTwipsGeometry(Frame1, 120, 60, 8175, 1215);
    Option1[0] = new platform::OptionButton(QStringLiteral("Berechnung der einzelnen Lastfälle"), Frame1);
    platform::setTwipsGeometry(Option1[0], 240, 300, 5535, 315);
    Option1[2] = new platform::OptionButton(QStringLiteral("Berechnung von Lastfall - Kollektiven"), Frame1);
    platform::setTwipsGeometry(Option1[2], 240, 720, 5535, 315);
    for (int i : {0, 2}) {
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setFont(arial(8.25, true));
        connect(Option1[i], &platform::OptionButton::Click, this, [this, i] { Option1_Click(i); });
    }
    Com2 = new QPushButton(QStringLiteral("LFK eingeben"), Frame1);
    Com2->setObjectName(QStringLiteral("Com2"));
    Com2->setToolTip(QStringLiteral("Lastfallkollektive eingeben"));
    Com2->setFont(arial(8.25, true));
    platform::setTwipsGeometry(Com2, 5880, 660, 2175, 435);
    connect(Com2, &QPushButton::clicked, this, &Form49::Com2_Click);

    Frame2 = blueFrame(QStringLiteral("Hinweise"), this);
    platform::setTwipsGeometry(Frame2, 120, 1380, 8175, 1215);
    Label1[0] = new QLabel(
        QStringLiteral("Berechnung von Einzellastfällen: nur Schnittgrößenermittlung, keine Bemessung mögl."), Frame2);
    platform::setTwipsGeometry(Label1[0], 240, 330, 7815, 315);
    Label1[2] = new QLabel(
        QStringLiteral("Berechnung von LFK: Schnittgrößenermittlung sowie Stahl-, Holz- und Betonbemessung"), Frame2);
    platform::setTwipsGeometry(Label1[2], 240, 750, 7815, 315);
    for (int i : {0, 2})
        Label1[i]->setFont(arial(8.25, false));

    ComAbbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    ComAbbruch->setObjectName(QStringLiteral("ComAbbruch"));
    ComAbbruch->setToolTip(QStringLiteral("Eingabe abbrechen"));
    ComAbbruch->setFont(arial(9, true));
    platform::setTwipsGeometry(ComAbbruch, 120, 2760, 4035, 735);
    connect(ComAbbruch, &QPushButton::clicked, this, &Form49::ComAbbruch_Click);
    ComStartCal = new QPushButton(QStringLiteral("Berechnung starten"), this);
    ComStartCal->setObjectName(QStringLiteral("ComStartCal"));
    ComStartCal->setToolTip(QStringLiteral("Berechnung starten"));
    ComStartCal->setFont(arial(9, true));
    platform::setTwipsGeometry(ComStartCal, 4260, 2760, 4035, 735);
    connect(ComStartCal, &QPushButton::clicked, this, &Form49::ComStartCal_Click);
    ComAbbruch->setIcon(common::toolPicture(common::ToolPicture::Cancel));
    ComStartCal->setIcon(common::toolPicture(common::ToolPicture::Calculator));
    for (QPushButton* b : {Com2, ComAbbruch, ComStartCal})
        b->setCursor(Qt::PointingHandCursor);
}

Form49::~Form49()
{
    if (analysis_.view == this)
        analysis_.view = previousView_;
}

void Form49::Form_Load()
{
    centerOnScreen();
    run_.Form_Load();
    showRunState();
}

void Form49::showRunState()
{
    const QSignalBlocker b0(Option1[0]), b2(Option1[2]);
    Option1[0]->setValue(run_.selectedOption() == CalculationRun::SingleLoadCases);
    Option1[2]->setValue(run_.selectedOption() == CalculationRun::Combinations);
    Com2->setEnabled(run_.com2Enabled());
}

void Form49::Option1_Click(int index)
{
    run_.Option1_Click(index);
    showRunState();
}

void Form49::Com2_Click() { run_.Com2_Click(); }

void Form49::ComAbbruch_Click() { run_.ComAbbruch_Click(); }

void Form49::ComStartCal_Click()
{
    run_.ComStartCal_Click();
    if (isLoaded())
        showRunState();
}

void Form49::Form_QueryUnload(bool& cancel, int /*unloadMode*/)
{
    // A run in progress lets window messages through; nothing may close the
    // dialog then, or the run would go on in a dialog that is gone.
    if (run_.running() && !closingFromRun_)
        cancel = true;
}

void Form49::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (input_ && input_->isLoaded())
        input_->unload();
    run_.Form_Unload();
}

void Form49::Form_KeyPress(int& keyAscii)
{
    // Enter in a text or list field moves to the next field; this dialog has none.
    QWidget* f = focusWidget();
    if (keyAscii == 13 && f
        && (f->objectName().startsWith(QLatin1String("Text")) || f->objectName().startsWith(QLatin1String("Comb")))) {
        keyAscii = 0;
        focusNextField();
    }
}

// ---- the run's view

void Form49::setRange(int min, int max)
{
    main_.ProgressBar1->setMin(min);
    main_.ProgressBar1->setMax(max);
}

void Form49::setValue(int value) { main_.ProgressBar1->setValue(value); }

void Form49::showBusyWindow()
{
    if (!busy_) {
        busy_ = main_.own(new Form29(&main_));
        busy_->setEnabled(false);
    }
    busy_->show();
}

void Form49::setBusyCaption(const QString& caption)
{
    if (busy_)
        busy_->Command1->setText(caption);
}

void Form49::closeBusyWindow()
{
    if (busy_)
        busy_->unload();
}

void Form49::doEvents() { platform::doEvents(); }

void Form49::setMainWindowEnabled(bool enabled) { main_.setEnabled(enabled); }

void Form49::setOutputButtonEnabled(bool enabled) { main_.ComAusgabe->setEnabled(enabled); }

void Form49::setOutputMenuEnabled(bool enabled) { main_.mnuAusgabe->setEnabled(enabled); }

void Form49::enableOutputControls()
{
    main_.setOutputEnabled(true);
    for (QAction* a : {main_.mnuGrafikGruppen, main_.mnuEinzelstaebe, main_.mnuStuetzkraefte, main_.mnuKnotenverformungen})
        a->setEnabled(true);
}

void Form49::buttonsonandoff1(int state) { main_.buttonsonandoff1(state); }

void Form49::resetProgressAndDrawing()
{
    main_.ProgressBar1->setValue(0);
    main_.clearDrawing();
}

void Form49::resultSetsChanged() { main_.resultSetsChanged(); }

void Form49::showOutputChoice() { main_.own(new Form12(main_))->showModeless(&main_); }

void Form49::showCombinationInput()
{
    if (input_ && input_->isLoaded())
        return;
    input_ = main_.own(new Form51(main_.model()));
    input_->showModeless(this);
}

void Form49::closeSettingsDialog()
{
    // The run's own end closes the dialog while it is still running.
    closingFromRun_ = true;
    unload();
    closingFromRun_ = false;
}

} // namespace planeframe
