// Start-up, the transfer of the inputs, the calculation run and the
// handlers of the three input pages.
#include "programs/padfooting/app/info_windows.h"
#include "programs/padfooting/app/load_dialogs.h"
#include "programs/padfooting/app/main_window.h"
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/app/print_dialog.h"
#include "programs/padfooting/graphics/check_windows.h"
#include "programs/padfooting/print/result_view.h"
#include "programs/padfooting/app/socket_dialog.h"
#include "programs/padfooting/app/reinforcement_dialog.h"
#include "programs/padfooting/model/tables.h"

#include "common/ui/file_commands.h"
#include "common/core/settings_files.h"
#include "common/ui/calculator_dialog.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/project_manager.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/suite_toolbar.h"
#include "common/ui/system_info_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/button_face.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>

namespace padfooting {

using platform::MsgBox;

namespace {

// The transfer runs when a box loses the focus, often to a button being
// clicked: pending paints and timers go through, that click's release waits
// until the press has reached its button.
void letPaintsThrough()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// --- start-up ------------------------------------------------------------------

void Form1::Form_Load()
{
    state_.suite.CloseConfirmed = false;
    setWindowTitle(QStringLiteral(" BRAMIL SOFTWARE 2011"));
    adjustSize();
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    state_.suite.project.PositionText.clear();
    platform::doEvents();
    common::Einstellungenladen(*this);
    state_.suite.print.PrintPageNumbers = -1;
    // From here until the flag is cleared, the handlers that test LoadingInProgress skip Zuordnen.
    // Otherwise filling one control could start a transfer that reads controls not filled yet.
    LoadingInProgress = true;
    DataSaved() = 0;
    PendingFileCommand.clear();
    common::setUpDataFileDialog(CmDialog1, variant().dataFileFilter, variant().dataFileExtension, state_.suite.project.ProjectPath);
    Model& m = state_.model;
    // The project name is saved before a fresh Model replaces the old one and is put back
    // afterwards; the other fields take their defaults.
    const common::Cell projectName = m.ProjectName;
    m = Model();
    m.ProjectName = projectName;
    m.ActiveCollective = 1;
    ComboBeton->Clear();
    for (int i = 1; i <= ConcreteClassCount; ++i)
        ComboBeton->AddItem(ConcreteClassName(i));
    setControlsFromModel();
    // This comes after setControlsFromModel, which sets Option2 from the model, and so has the
    // last word. Option2_Click leaves the page alone while loading; the Zuordnen below reads the
    // button and lays out the load page to match.
    Option2[1]->setValue(true);
    state_.remarks.reset();
    LoadingInProgress = false;
    LoadDesignTables();
    Zuordnen();
    state_.suite.project.PositionNumber = common::Cell(QStringLiteral("1"));
    state_.suite.project.ProjectDate = common::Cell(QString());
    // Has to follow the filling of the controls and Zuordnen, because checkClick and Option2_Click
    // set DataSaved to 0 even while LoadingInProgress holds.
    DataSaved() = 1;
    // Stays false while OpenHandedOverFile runs and then takes what the suite reports. The project
    // data dialog opens at start-up only if no file was handed over.
    HandedOverFileOpened = false;
    common::OpenHandedOverFile(*this);
    HandedOverFileOpened = state_.suite.FileHandedOver;
    if (!HandedOverFileOpened)
        mnuProjekt_Click();
}

void Form1::LoadDesignTables()
{
    // A missing table is no reason to stop: the program starts without it.
    // The tables hold at most 100 rows; those of a longer file beyond them
    // are not read.
    using K = common::DesignTableKind;
    const auto read = [](const char* file, K kind) {
        return common::readDesignTable(common::SettingsFiles::path(QString::fromLatin1(file)), kind,
                                       common::DesignTableCapacity);
    };
    state_.tables.kd = read(common::KdTableFile, K::Kd);
    state_.tables.kd2 = read(common::KdTable2File, K::Kd2);
    state_.tables.rho = read(common::RhoTableFile, K::Rho);
}

void Form1::Einstellungensichern()
{
    // The qualified call is needed: without the class name the method would call itself without
    // end.
    common::SuiteHost::Einstellungensichern();
}

// Enter in one of the input boxes moves on to the next field instead of reaching the box. Other
// keys pass through unchanged.
void Form1::Form_KeyPress(int& keyAscii)
{
    QWidget* focus = QApplication::focusWidget();
    bool inBox = false;
    // Ancestry is tested instead of identity, so focus on a widget inside a box counts as well.
    // Null slots of the arrays and a missing focus widget count as outside.
    auto inside = [&](QWidget* b) { inBox = inBox || (b && focus && b->isAncestorOf(focus)); };
    for (auto* b : Textbox1)
        inside(b);
    for (auto* b : Textbox4)
        inside(b);
    for (auto* b : Textbox5)
        inside(b);
    for (auto* b : Textbox6)
        inside(b);
    for (auto* b : Textbox7)
        inside(b);
    // Code 13 is Enter. keyAscii is a reference, so the 0 goes back to the caller as a key already
    // used up. Moving the focus can then raise a lost-focus handler, which transfers the value
    // just typed.
    if (inBox && keyAscii == 13) {
        keyAscii = 0;
        focusNextField();
    }
    // Applies to keys outside the boxes too, and to keys that change no value.
    DataSaved() = 0;
}

// --- controls and data ---------------------------------------------------------

FormInputs Form1::readInputs() const
{
    // Counterpart of showInputs: a control index has to stand for the same field in both, or
    // showing a model and reading it back would swap values. The values are taken as they stand;
    // corrections are left to transferInputs.
    FormInputs in;
    // The braces fill plan by position, as bx, by, bsx, bsy, ax, ay, while the box indices run 4,
    // 3, 0, 1, 5, 2. A change to the member order of plan would mix up the lengths without a
    // compile error.
    in.plan = {Textbox4[4]->value(), Textbox4[3]->value(), Textbox4[0]->value(),
               Textbox4[1]->value(), Textbox4[5]->value(), Textbox4[2]->value()};
    in.depth = Textbox4[6]->value();
    in.d1 = Textbox4[7]->value();
    // Box 8 holds d3 and box 9 holds d2, not the other way round; showInputs uses the same
    // crossing.
    in.d3 = Textbox4[8]->value();
    in.d2 = Textbox4[9]->value();
    in.d4 = float(Textbox4[10]->value());
    in.allowableSoilPressure = Textbox1[5]->value();
    in.baseFrictionAngle = Textbox1[7]->value();
    in.passiveEarthPressure = Textbox1[16]->value();
    in.groundwaterLevel = Textbox1[0]->value();
    in.buoyantSoilUnitWeight = Textbox1[2]->value();
    in.undrainedCohesion = float(Textbox1[1]->value());
    in.columnMomentFactor = float(Textbox1[3]->value());
    in.n = Textbox5[2]->value();
    in.hx = Textbox5[1]->value();
    in.hy = Textbox5[0]->value();
    in.mx = Textbox5[3]->value();
    in.my = Textbox5[4]->value();
    in.surcharge = float(Textbox6[0]->value());
    in.soilUnitWeight = Textbox6[1]->value();
    in.soilHeight = Textbox6[2]->value();
    in.stabilityFactor = Textbox7[2]->value();
    in.permanentShare = float(Textbox7[3]->value());
    in.punchingLoadFactor = Textbox7[0]->value();
    in.stirrupRowSpacing = float(Textbox7[1]->value());
    in.concreteListIndex = ComboBeton->ListIndex();
    // Only the value 1 counts as ticked; any other state of the box reads as false.
    in.check1 = Check[1]->Value() == 1;
    in.check2 = Check[2]->Value() == 1;
    in.check3 = Check[3]->Value() == 1;
    in.check4 = Check[4]->Value() == 1;
    in.check5 = Check[5]->Value() == 1;
    in.check6 = Check[6]->Value() == 1;
    in.check8 = Check[8]->Value() == 1;
    in.check9 = Check[9]->Value() == 1;
    in.check10 = Check[10]->Value() == 1;
    in.check11 = Check[11]->Value() == 1;
    in.check12 = Check[12]->Value() == 1;
    in.check13 = Check[13]->Value() == 1;
    in.heft240Distribution = Option1[0]->Value();
    in.sectionAtFace = Option1[2]->Value();
    // showInputs does not write this field back. setControlsFromModel sets Option2 itself from
    // GenerateCombinations, which has the opposite sense.
    in.designCollectives = Option2[0]->Value();
    in.din1054Of1976 = Option4[0]->Value();
    in.nonCohesiveSoil = Option5[0]->Value();
    return in;
}

// Setting a check box or option can raise its click handler. Form_Load therefore calls this with
// LoadingInProgress set, so that no transfer reads a half-filled form back into the model.
void Form1::showInputs(const FormInputs& in)
{
    Textbox4[4]->setValue(in.plan.bx);
    Textbox4[3]->setValue(in.plan.by);
    Textbox4[0]->setValue(in.plan.bsx);
    Textbox4[1]->setValue(in.plan.bsy);
    Textbox4[5]->setValue(in.plan.ax);
    Textbox4[2]->setValue(in.plan.ay);
    Textbox4[6]->setValue(in.depth);
    Textbox4[7]->setValue(in.d1);
    Textbox4[8]->setValue(in.d3);
    Textbox4[9]->setValue(in.d2);
    Textbox4[10]->setValue(in.d4);
    Textbox1[5]->setValue(in.allowableSoilPressure);
    Textbox1[7]->setValue(in.baseFrictionAngle);
    Textbox1[16]->setValue(in.passiveEarthPressure);
    Textbox1[0]->setValue(in.groundwaterLevel);
    Textbox1[2]->setValue(in.buoyantSoilUnitWeight);
    Textbox1[1]->setValue(in.undrainedCohesion);
    Textbox1[3]->setValue(in.columnMomentFactor);
    Textbox5[2]->setValue(in.n);
    Textbox5[1]->setValue(in.hx);
    Textbox5[0]->setValue(in.hy);
    Textbox5[3]->setValue(in.mx);
    Textbox5[4]->setValue(in.my);
    Textbox6[0]->setValue(in.surcharge);
    Textbox6[1]->setValue(in.soilUnitWeight);
    Textbox6[2]->setValue(in.soilHeight);
    Textbox7[2]->setValue(in.stabilityFactor);
    Textbox7[3]->setValue(in.permanentShare);
    Textbox7[0]->setValue(in.punchingLoadFactor);
    Textbox7[1]->setValue(in.stirrupRowSpacing);
    ComboBeton->setListIndex(in.concreteListIndex);
    const std::pair<int, bool> checks[] = {{1, in.check1},   {2, in.check2},   {3, in.check3},   {4, in.check4},
                                           {5, in.check5},   {6, in.check6},   {8, in.check8},   {9, in.check9},
                                           {10, in.check10}, {11, in.check11}, {12, in.check12}, {13, in.check13}};
    for (const auto& [n, on] : checks)
        Check[n]->setValue(on ? 1 : 0);
    // A false flag selects the partner button instead of clearing the first one, so each pair ends
    // with one button chosen: sectionAtFace false sets Option1[3].
    Option1[in.heft240Distribution ? 0 : 1]->setValue(true);
    Option1[in.sectionAtFace ? 2 : 3]->setValue(true);
    Option4[in.din1054Of1976 ? 0 : 1]->setValue(true);
    Option5[in.nonCohesiveSoil ? 0 : 1]->setValue(true);
}

// showInputs has to run before layOutLoadPage. For design collectives the latter puts 1.0 into
// Textbox1[3] and so replaces the column moment factor shown a moment before.
void Form1::setControlsFromModel()
{
    const Model& m = state_.model;
    showInputs(inputsFor(m));
    Textbox1[16]->setInputenabled(m.UsePassiveEarthPressure);
    // Edition 1 belongs to Option4[0]; Option4_Click locks the same button when that option is
    // chosen.
    Command[4]->setEnabled(m.Din1054Edition != 1);
    Option2[m.GenerateCombinations ? 1 : 0]->setValue(true);
    layOutLoadPage(!m.GenerateCombinations);
    setCollectiveButtons();
    Label1->setText(QStringLiteral("Lastkollektiv Nummer %1").arg(m.ActiveCollective));
}

// Fills the load, soil and factor boxes from the arrays of one collective. It changes only the
// boxes, so edits still standing in them must have been transferred before the call.
void Form1::showActiveCollective()
{
    const Model& m = state_.model;
    // The clamp keeps the array index within the edited collectives: an ActiveCollective of 0
    // shows collective 1. The model keeps its own number.
    const int k = std::clamp(m.ActiveCollective, 1, EditedCollectives);
    Textbox5[2]->setValue(m.CollectiveN[k]);
    Textbox5[1]->setValue(m.CollectiveHx[k]);
    Textbox5[0]->setValue(m.CollectiveHy[k]);
    Textbox5[3]->setValue(m.CollectiveMx[k]);
    Textbox5[4]->setValue(m.CollectiveMy[k]);
    Textbox6[0]->setValue(m.CollectiveSurcharge[k]);
    Textbox6[1]->setValue(m.CollectiveSoilUnitWeight[k]);
    Textbox6[2]->setValue(m.CollectiveSoilHeight[k]);
    Textbox7[2]->setValue(m.CollectiveStabilityFactor[k]);
    Textbox7[3]->setValue(m.CollectivePermanentShare[k]);
}

// Swaps the load page between two sets of controls: true shows the boxes and buttons of the design
// collectives, false the load dialog button and the column moment factor. The boxes of Textbox6
// belong to both and are not touched.
void Form1::layOutLoadPage(bool design)
{
    for (auto* b : Textbox5)
        b->setVisible(design);
    for (QWidget* c : loadCaptions_)
        c->setVisible(design);
    for (QWidget* w : std::initializer_list<QWidget*>{Textbox7[2], Textbox7[3], Label1, ComLF[0], ComLF[1], ComDel[0],
                                                       ComDel[1], ComKopier, Command[5]})
        w->setVisible(design);
    for (QWidget* w : std::initializer_list<QWidget*>{ComLasten, Textbox1[3], Label8})
        w->setVisible(!design);
    // The factor box is hidden in this mode but readInputs still reads it, so it is set to the
    // neutral 1.0 and an earlier entry cannot act unseen.
    if (design)
        Textbox1[3]->setValue(1.0);
    Picture2->setPixmap(QPixmap::fromImage(loadPicture(Picture2->size(), design)));
    Picture3->setPixmap(QPixmap::fromImage(soilPicture(Picture3->size(), design)));
}

// Button 0 steps back and button 1 forward, so at collective 1 the first is locked and at
// EditedCollectives the second. Whoever changes ActiveCollective has to call this, as Zuordnen
// refreshes the label but not the buttons.
void Form1::setCollectiveButtons()
{
    ComLF[0]->setEnabled(state_.model.ActiveCollective > 1);
    ComLF[1]->setEnabled(state_.model.ActiveCollective < EditedCollectives);
}

// --- transfer and calculation -----------------------------------------------------

void Form1::Zuordnen()
{
    // Controls this run sets itself raise their handlers; those must not
    // start a calculation of their own inside this one.
    ++zuordnenDepth_;
    // The guard counts down on every way out, an exception included; a depth left above 0 would
    // keep the handlers from transferring for good. A counter rather than a flag keeps the mark up
    // if one run starts inside another.
    const auto done = qScopeGuard([this] { --zuordnenDepth_; });
    Model& m = state_.model;
    letPaintsThrough();
    Picture1->setPixmap(QPixmap::fromImage(footingPicture(Picture1->size(), m.SocketKind == 2)));
    // in is a working copy of the controls. transferInputs corrects it in place while it fills the
    // model, and out tells which fields were changed, so the corrected values can be shown again
    // below.
    FormInputs in = readInputs();
    const TransferOutcome out = transferInputs(in, m);
    layOutLoadPage(in.designCollectives);
    Label1->setText(QStringLiteral("Lastkollektiv Nummer %1").arg(m.ActiveCollective));
    // Only the boxes a correction changed show it; the others keep what they
    // hold, a negative value from a file too.
    if (out.plan.bsx)
        Textbox4[0]->setValue(in.plan.bsx);
    if (out.plan.bsy)
        Textbox4[1]->setValue(in.plan.bsy);
    if (out.plan.ax)
        Textbox4[5]->setValue(in.plan.ax);
    if (out.plan.ay)
        Textbox4[2]->setValue(in.plan.ay);
    if (out.groundwaterCapped)
        Textbox1[0]->setValue(in.groundwaterLevel);
    // A checkClick raised by this finds zuordnenDepth_ above 0 and starts no second transfer.
    if (out.check2Cleared)
        Check[2]->setValue(0);
    // The four distances are shown again together, even if the adjustment changed just one of
    // them. The boxes are set before the message so that the user sees the new values behind it.
    if (out.coversAdjusted) {
        Textbox4[7]->setValue(in.d1);
        Textbox4[8]->setValue(in.d3);
        Textbox4[9]->setValue(in.d2);
        Textbox4[10]->setValue(in.d4);
        MsgBox(QStringLiteral("Die gewählten Achsabstände der Bewehrung wurden an die Bauteildicke angepasst! Bitte Prüfen!"),
               platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    }
    letPaintsThrough();
    // The calculation comes last, on the corrected model, so after a return from Zuordnen the
    // results and the summary lines belong to the inputs shown.
    RunCalculation();
}

// Calculates from state_.model alone. Values still standing in the controls do not count until
// Zuordnen has transferred them.
void Form1::RunCalculation()
{
    ++calculationRuns_;
    runCalculation(state_.model, state_.results, state_.steps, state_.summary);
    for (int i = 0; i < 5; ++i)
        Label4[i]->setText(state_.summary.line[i]);
}

// --- handlers of the pages ---------------------------------------------------------

void Form1::checkClick(int number)
{
    // Decided before doEvents below, since the events handled there could change either condition.
    const bool run = !LoadingInProgress && zuordnenDepth_ == 0;
    if (number == 1 || number == 8 || number == 9)
        platform::doEvents();
    // Outside the run condition on purpose of order: the box has to follow its check mark while a
    // file or the start values are loaded, too.
    if (number == 1)
        Textbox1[16]->setInputenabled(Check[1]->Value() == 1);
    if (run) {
        Zuordnen();
        if (number != 1 && number != 8 && number != 9)
            RunCalculation();
    }
    DataSaved() = 0;
}

void Form1::Option4_Click()
{
    if (!LoadingInProgress && zuordnenDepth_ == 0) {
        Zuordnen();
        RunCalculation();
    }
    // Follows the option during loading as well, when the transfer above is skipped.
    Command[4]->setEnabled(!Option4[0]->Value());
    DataSaved() = 0;
}

// The focus can also leave a box while Zuordnen shows its message or while controls are being
// loaded; the two conditions keep that from starting a nested transfer.
void Form1::textLostFocus()
{
    if (!LoadingInProgress && zuordnenDepth_ == 0)
        Zuordnen();
}

void Form1::loadBoxLostFocus()
{
    if (!LoadingInProgress && zuordnenDepth_ == 0) {
        Zuordnen();
        RunCalculation();
    }
}

// Puts the column in the middle of the footing. The first Zuordnen brings the widths in the model
// up to date, the second takes over the new distances and recalculates.
void Form1::ComZentrier_Click()
{
    Zuordnen();
    platform::doEvents();
    // Boxes 5 and 2 are ax and ay. A width of 250 gives a distance of 125.
    Textbox4[5]->setValue(float(state_.model.FootingWidthX / 2));
    Textbox4[2]->setValue(float(state_.model.FootingWidthY / 2));
    Zuordnen();
}

// The transfer comes first so that the window opens on the current inputs. It is modeless: the
// call returns while the window is open, and socket_ is set before showing so that it can already
// be used then.
void Form1::ComKocher_Click()
{
    Zuordnen();
    auto* d = track(new Form19(*this));
    socket_ = d;
    d->showModeless(this);
}

void Form1::Command4_Click()
{
    Zuordnen();
    auto* d = track(new Form14(*this));
    factors_ = d;
    d->showModeless(this);
}

void Form1::ComLasten_Click()
{
    auto* d = track(new Form9(*this));
    loads_ = d;
    d->showModeless(this);
}

void Form1::ComBem_Click()
{
    common::showPositionRemarksDialog(*this, common::storeOf(state_.remarks));
}

void Form1::Command7_Click()
{
    track(showPictureWindow(this, PictureWindow::CalculationBasis));
}

void Form1::Command8_Click()
{
    track(showPictureWindow(this, PictureWindow::Groundwater));
}

// Numbers without a case, such as 4, 7 or 8, show nothing.
void Form1::hintClick(int number)
{
    const QString hint = QStringLiteral("Hinweis");
    const int warning = platform::vbOKOnly | platform::vbExclamation;
    const int info = platform::vbOKOnly | platform::vbInformation;
    switch (number) {
    case 1:
        MsgBox(QStringLiteral("Bei großen Außermitten der Stütze ist eine gleichmäßige Verteilung zu wählen (e >= 1/4*b)"),
               warning, hint);
        break;
    case 2:
        MsgBox(QStringLiteral("Positive Momente Mx und My erzeugen in Punkt 1 (s. Bild Hauptfenster) Druckspannungen!"),
               warning, hint);
        break;
    case 3:
        MsgBox(QStringLiteral("Dieser Wert ist nicht der Wert beta! Beta wird vom Programm automatisch ermittelt!"), warning,
               hint);
        break;
    case 5:
        MsgBox(QStringLiteral("Der Faktor wird beim Nachweis nach DIN 1054 (11.76) für die Berechnung\n"
                              "der Bodenpressung und für den Gleitnachweis angesetzt, um hier auf charakt.\n"
                              "Werte zu kommen. Beim Nachweis nach DIN 1054 (01.2005) wird der Faktor nur\n"
                              "für den Nachweis der Bodenpressung benötigt, der Gleitnachweis erfolgt mit\n"
                              "gamma-fachen Lasten!"),
               info, QStringLiteral(" Hinweis zu Faktor"));
        break;
    case 6:
        MsgBox(QStringLiteral("Ep,k = charakt. Wert des ansetzbaren Erdwiderstandes (resultierend) vor dem Fundament\n"
                              "Ep,k = 0.5*Ep nach DIN 1054 (11.76) bzw. Ep,k = Ep nach DIN 1054 (01.2005)\n"
                              "Ep = Resultierende aus der dreiecksförmigen Erddruckverteilung aus passsivem Erddruck\n"),
               info, QStringLiteral(" Hinweis zu Ep,k"));
        break;
    case 9:
        MsgBox(QStringLiteral("Bei verschiedenen Bodenarten kann auf den Nachweis des Kippens nach DIN 1055-100 verzichtet "
                              "werden (s. DIN 1054-2005 7.5.1)"),
               info, QStringLiteral(" Hinweis zum Kippnachweis DIN 1055-100"));
        break;
    case 10:
        MsgBox(QStringLiteral("Die Anschlussbewehrung wird für die reine Druck- bzw. Zugkraft ermittelt, ohne Momentenanteile!"),
               warning, hint);
        break;
    case 11:
        MsgBox(QStringLiteral("Der Wert für beta wird für verschiebliche System nach NÖLTING ermittelt und angesetzt!"),
               warning, hint);
        break;
    default: break;
    }
}

// --- load collectives ------------------------------------------------------------------

void Form1::ComLF_Click(int index)
{
    // The boxes show the collective that is active now, so their values have to be transferred
    // before the number changes; afterwards they would be taken for those of the neighbour.
    Zuordnen();
    // A reference into the model: counting k up or down switches the active collective itself. At
    // either end the number stays, so index 0 at collective 1 leaves it at 1.
    int& k = state_.model.ActiveCollective;
    if (index == 1 && k < EditedCollectives)
        ++k;
    else if (index == 0 && k > 1)
        --k;
    setCollectiveButtons();
    Label1->setText(QStringLiteral("Lastkollektiv Nummer %1").arg(k));
    showActiveCollective();
    DataSaved() = 0;
}

// Index 0 resets the collective on display, index 1 all edited ones. Any answer but Yes leaves
// everything as it was.
void Form1::ComDel_Click(int index)
{
    if (MsgBox(QStringLiteral("Lastwerte wirklich auf Null setzen ?"), platform::vbYesNo | platform::vbExclamation,
               QStringLiteral("  Achtung")) != platform::vbYes)
        return;
    // Clearing the boxes is enough for the active collective, because the Zuordnen at the end
    // carries the zeros and the two factors into the model.
    for (auto* b : Textbox5)
        b->setValue(0);
    for (auto* b : Textbox6)
        b->setValue(0);
    Textbox7[2]->setValue(0.7);
    Textbox7[3]->setValue(0.6);
    if (index == 1) {
        Model& m = state_.model;
        // The other collectives are not on display, so their arrays are reset directly, with the
        // same 0.7 and 0.6 as the boxes. Slot 0 is left out because counting starts at 1.
        for (int k = 1; k <= EditedCollectives; ++k) {
            m.CollectiveN[k] = m.CollectiveHx[k] = m.CollectiveHy[k] = m.CollectiveMx[k] = m.CollectiveMy[k] = 0;
            m.CollectiveSurcharge[k] = 0;
            m.CollectiveSoilUnitWeight[k] = m.CollectiveSoilHeight[k] = 0;
            m.CollectiveStabilityFactor[k] = 0.7;
            m.CollectivePermanentShare[k] = 0.6f;
        }
        m.ActiveCollective = 1;
        setCollectiveButtons();
        Label1->setText(QStringLiteral("Lastkollektiv Nummer 1"));
    }
    // Runs after ActiveCollective is back at 1, so the cleared boxes are transferred to the
    // collective the label names.
    Zuordnen();
    DataSaved() = 0;
}

void Form1::ComKopier_Click()
{
    // Recorded before Form4 is built, since that window receives the shared state and not a
    // collective number.
    state_.CopySourceCollective = state_.model.ActiveCollective;
    auto* d = track(new Form4(state_));
    d->showModeless(this);
    showActiveCollective();
}

void Form1::Option2_Click(int index)
{
    platform::doEvents();
    if (!LoadingInProgress && zuordnenDepth_ == 0) {
        Model& m = state_.model;
        if (index == 0) {
            // The layout comes before the Zuordnen below, which thus already reads the moment
            // factor 1.0 set by layOutLoadPage.
            layOutLoadPage(true);
            // Setting the counts to 0 is what drops the point and line loads; their entries are
            // not cleared here.
            m.PointLoadCount = 0;
            m.LineLoadCount = 0;
        } else {
            layOutLoadPage(false);
            // Generated combinations work with collective 1. The surcharge and soil boxes stay
            // visible in both modes, so they are reloaded from it: coming from collective 3, the
            // transfer would otherwise store the values of 3 under 1.
            m.ActiveCollective = 1;
            Textbox6[0]->setValue(m.CollectiveSurcharge[1]);
            Textbox6[1]->setValue(m.CollectiveSoilUnitWeight[1]);
            Textbox6[2]->setValue(m.CollectiveSoilHeight[1]);
        }
        Zuordnen();
    }
    DataSaved() = 0;
}

// --- result buttons ------------------------------------------------------------------

bool Form1::resultButtonChecks(ResultButton which)
{
    // Common gate of the three result buttons. It recalculates first, so the flags tested below
    // belong to the current inputs. The first blocking fault is reported and returns false; the
    // messages of the socket design further down only inform, and the window still opens.
    Zuordnen();
    RunCalculation();
    const Model& m = state_.model;
    const CalculationResults& r = state_.results;
    const QString failure = socketCheckFailure(m, true);
    if (!failure.isEmpty()) {
        MsgBox(failure, platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return false;
    }
    if (r.NoLoadsEntered) {
        MsgBox(QStringLiteral("Es wurden keine Belastungen eingegeben!"), platform::vbOKOnly | platform::vbQuestion,
               QStringLiteral("Hinweis"));
        return false;
    }
    // The gaping joint stops only the choice of reinforcement, insufficient stability only view
    // and print. Either way the other kind of button still gets through.
    if (which == ResultButton::Choice && r.GapingJointExceeded) {
        MsgBox(QStringLiteral("Es konnte keine Bemessung durchgeführt werden (unzulässige klaffende Fuge)!"),
               platform::vbOKOnly | platform::vbCritical, QStringLiteral("Hinweis"));
        return false;
    }
    if (which != ResultButton::Choice && r.StabilityInsufficient) {
        MsgBox(QStringLiteral("Bei mindestens einer LFK ist die Lagesicherheit zu gering (< 1,00)  --> unzulässig!"),
               platform::vbOKOnly | platform::vbQuestion, QStringLiteral("Hinweis"));
        return false;
    }
    // With kind 1 the socket design and its messages are left out altogether.
    if (m.SocketKind != 1) {
        Command12->setVisible(true);
        // The design call below blocks the event loop, so Command12 has to be painted now or it
        // would not appear before being hidden again.
        letPaintsThrough();
        if (state_.steps.DesignSocket)
            state_.steps.DesignSocket(state_.model, state_.results);
        Command12->setVisible(false);
        const int error = platform::vbOKOnly | platform::vbCritical;
        const QString title = QStringLiteral(" Bemessungsfehler");
        // The eccentricity and height messages apply to this one combination of kind and method.
        // The overload, tension and column reinforcement messages do not depend on it.
        const bool heft411 = m.SocketKind == 2 && m.SocketDesignMethod == 1;
        if (r.SocketColumnOverloaded)
            MsgBox(kSocketColumnOverloadedText, error, title);
        if (heft411 && r.SocketEccentricityTooLarge)
            MsgBox(QStringLiteral("Die Köcherbemessung nach Heft 411 ist wegen e/d,Stütze > 2,5 nur für profilierte Köcher "
                                  "möglich --> Köcher profiliert ausbilden!"),
                   error, title);
        if (heft411 && r.SocketEccentricityTooSmall)
            MsgBox(QStringLiteral("In allen LFK ergibt sich für die Köcherbemessung ein Wert e/d,Stütze < 0,33. Bemessung "
                                  "nach Heft 411 nicht möglich --> Abmessung oder Verfahren ändern!"),
                   error, title);
        if (heft411 && r.SocketHeightInsufficient)
            MsgBox(QStringLiteral("Die Höhe des aufgesetzten Köchers ist nicht ausreichend! (erf.hk = ") +
                       platform::formatNumber(r.RequiredSocketHeight, "0.0") + QStringLiteral(" cm) --> Bitte hk anpassen!"),
                   error, title);
        // Tension in the column is reported for smooth walls only; with profiled walls the flag is
        // ignored.
        if (!m.ProfiledSocketWalls && r.ColumnTensionInSocket)
            MsgBox(QStringLiteral("Bei mindestens einer LFK entsteht eine Zuglast in der Stütze, welche bei glatter "
                                  "Köcherwandung nicht aufgenommen werden kann --> Köcher rauh ausbilden!"),
                   error, title);
        const QString tooLittle = QStringLiteral("Die vorhandene Stützenbewehrung As,1 und As,2 ist zu gering! Bitte erhöhen");
        // Entry 0 is compared with the bars provided for 1 and 2, entry 1 with those for 3 and 4.
        // If both fall short, the same text appears twice.
        if (r.ColumnRebarRequiredMax[0] > m.ColumnRebarProvided12)
            MsgBox(tooLittle, error, title);
        if (r.ColumnRebarRequiredMax[1] > m.ColumnRebarProvided34)
            MsgBox(tooLittle, error, title);
    }
    // Comes after the socket design, so its results are available to the sum. The step may be
    // unset, as placeholderSteps leaves it, and is then skipped.
    if (which != ResultButton::Choice && state_.steps.SumChosenReinforcement)
        state_.steps.SumChosenReinforcement(state_.model, state_.results);
    return true;
}

void Form1::ComBew_Click()
{
    if (resultButtonChecks(ResultButton::Choice))
        track(new Form21(state_.model, state_.analysis, state_.design))->showModeless(this);
}

void Form1::ComErgEins_Click()
{
    if (resultButtonChecks(ResultButton::View))
        track(new Form23(state_))->showModeless(this);
}

void Form1::ComErgDruck_Click()
{
    if (resultButtonChecks(ResultButton::Print))
        track(new Form6(*this))->showModeless(this);
}

// The drawing needs no results, so the loads, joint and stability are not tested here; only a
// failed socket check keeps the window closed.
void Form1::ComGrafik_Click()
{
    Zuordnen();
    const QString failure = socketCheckFailure(state_.model, false);
    if (!failure.isEmpty()) {
        MsgBox(failure, platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return;
    }
    track(new Form16(state_.model, state_.design))->showModeless(this);
}

// --- common dialogs ------------------------------------------------------------------

common::SuiteCommands Form1::suiteCommands()
{
    common::SuiteCommands c = common::suiteCommands(*this, CmDialog2, true);
    common::bindFileCommands(c, *this);
    // Assigned after bindFileCommands so that this entry stands whatever was bound before. The
    // lambda holds the form's pointer, so the commands must not outlive the form.
    c.projectData = [this] { mnuProjekt_Click(); };
    return c;
}

void Form1::mnuProjekt_Click()
{
    common::showProjectDataDialog(*this);
}

void Form1::Toolbar1_ButtonClick(int index)
{
    // The commands are built anew for each click, so none are kept beyond it.
    common::suiteToolbarClick(index, suiteCommands());
}

} // namespace padfooting
