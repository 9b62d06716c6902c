// The window half of the input transfer: the controls of the main window
// into plain input records for the transfer rules, and the model back into
// the controls; the material boxes.
#include "programs/timberbeam/app/main_window.h"

#include "programs/timberbeam/analysis/load_cases.h"

#include "families/beam/app/load_table_fill.h"
#include "families/beam/app/table_columns.h"

#include "common/ui/remarks_dialogs.h"
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/value_box.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>

#include <cmath>

namespace timberbeam {

using platform::MsgBox;

namespace {

const char* const kLoadKinds[10] = {"1 = Einzellast z",   "2 = Gleichlast z",      "3 = Einzelmoment um y",
                                    "4 = Trapezlast z",   "5 = Teiltrapezlast z",  "6 = Einzellast y",
                                    "7 = Gleichlast y",   "8 = Einzelmoment um z", "9 = Trapezlast y",
                                    "10 = Teiltrapezlast y"};

const char* const kResultLines[6] = {"Biegung: eta nicht berechnet ! ",       "Schub (Querkraft): eta nicht berechnet ! ",
                                     "Pressung: eta nicht berechnet ! ",      "Durchbiegung: eta nicht berechnet ! ",
                                     "Schwingung: kein Nachweis geführt ! ", "Brandbemessung: kein Nachweis geführt ! "};

int checked(bool on) { return on ? 1 : 0; }

// Box index of Textbox3 for the beam-wide loads in the transfer's order.
constexpr int kBeamLoadBoxes[10] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10};

} // namespace

void Form1::setUpLoadTable()
{
    beams::setUpLoadTable(Tabelle2, MaxLoadRows, ActionTypeCount, loadKindNames());
}

void Form1::fillSpansTable()
{
    fillSpanLengths(rebuilding_, m_);
}

beams::ListCellReading Form1::loadKinds()
{
    // Ten kinds; the rules of 5 and 10 (partial trapezoids) and the
    // point-load flags of 1 and 6 test the kind itself. A 3,3 or a 1,7
    // stays: it is loaded as the kind it shows, and what its rules would
    // clear no load of that kind reads (a uniform load takes its start
    // value at both ends).
    return {10, loadKindEntry, {1, 5, 6, 10}};
}

void Form1::fillLoadTable()
{
    writeLoadRows(modelLoadRows(m_));
}

void Form1::fillMaterialBoxes(int k)
{
    const bool other = k == OtherMaterial;
    for (int i : {0, 1, 2, 3, 5, 7})
        TextBox2[std::size_t(i)]->setInputenabled(other);
    ComboMat->setEnabled(other);
    ComProfile->setEnabled(other);
    MaterialValues v;
    if (k >= 1 && k < OtherMaterial)
        v = builtInMaterial(k);
    else if (other)
        v = userMaterialValues(m_.UserMaterials, m_.userMaterialRow(),
                               {TextBox2[0]->value(), TextBox2[1]->value(), TextBox2[2]->value(), TextBox2[3]->value(),
                                TextBox2[5]->value(), TextBox2[7]->value()});
    else
        return;
    TextBox2[0]->setValue(v.fc90k);
    TextBox2[1]->setValue(v.fmk);
    TextBox2[2]->setValue(v.fvk);
    TextBox2[3]->setValue(v.fc0k);
    TextBox2[5]->setValue(v.e0mean);
    TextBox2[7]->setValue(v.gmean);
}

// The input of a new position on the controls (start-up and "Neu").
void Form1::setInputDefaults(bool startUp)
{
    if (startUp) {
        // The start-up gives the length boxes 1.0; a new position keeps their text.
        Textbox1[0]->setValue(1.0);
        Textbox1[1]->setValue(1.0);
    }
    Option1[0]->setValue(true);
    Option2[0]->setValue(true);
    fillSpansTable();
    Com1[1]->setEnabled(false);
    Com2[1]->setEnabled(false);
    Com1[0]->setEnabled(true);
    Com1[3]->setEnabled(false);
    Com2[0]->setEnabled(true);
    Textbox1[2]->setValue(1);
    Textbox5[0]->setValue(10);
    Textbox5[1]->setValue(20);
    ComboMat->setListIndex(ComboMat->ListCount() > 0 ? 0 : -1);
    MaterialBox->setListIndex(5);
    fillMaterialBoxes(6);
    TextBox2[4]->setValue(1.3);
    for (int i = 0; i <= 10; ++i)
        if (i != 2)
            Textbox3[std::size_t(i)]->setValue(0);
    Check8->setValue(1);
    Textbox3[2]->setValue(6.0);
    Textbox3[2]->setInputenabled(true);
    Check9->setValue(0);
    Check12->setValue(0);
    Check5->setValue(0);
    Option4[0]->setValue(true);
    Check1->setValue(0);
    Option3[2]->setValue(true);
    Check2->setValue(1);
    for (auto* o : Option3)
        o->setEnabled(false);
    Check2->setEnabled(false);
    Check4->setValue(0);
    fillLoadTable();
    Text1->clear();
    LastAcceptedRemarkText.clear();
    Ruecksetzen();
}

// The controls from a position that was read.
void Form1::fillControls()
{
    Picture1->Cls();
    Textbox1[2]->setValue(m_.GirderCount);
    Textbox5[0]->setValue(m_.SectionWidth);
    Textbox5[1]->setValue(m_.SectionHeight);
    Textbox3[2]->setValue(m_.TimberUnitWeight);
    // The list takes the number less one as its position, half to even; a
    // position of -1 (a number near 0 but 0) clears its choice. A material
    // beyond this machine's list, or below that, leaves the list on its
    // entry; the position keeps the number it holds. As a step of reading
    // that fails, it reduces the loads near the supports.
    if (const double entry = platform::roundHalfEven(m_.UserMaterialIndex - 1);
        entry >= -1 && entry < ComboMat->ListCount())
        ComboMat->setListIndex(int(entry));
    else
        m_.ReduceNearSupportLoads = true;
    MaterialBox->setListIndex(std::clamp<int>(m_.MaterialIndex, 1, MaterialCount) - 1);
    fillMaterialBoxes(m_.MaterialIndex);
    TextBox2[0]->setValue(m_.CompressionStrengthPerpendicular);
    TextBox2[1]->setValue(m_.BendingStrength);
    TextBox2[2]->setValue(m_.ShearStrength);
    TextBox2[3]->setValue(m_.CompressionStrengthParallel);
    TextBox2[4]->setValue(m_.MaterialFactor);
    TextBox2[5]->setValue(m_.ElasticModulusMean);
    TextBox2[7]->setValue(m_.ShearModulusMean);
    fillSpansTable();
    fillLoadTable();
    const double loads[10] = {m_.BeamLoadGz, m_.BeamLoadQz, m_.BeamLoadGy, m_.BeamLoadQy, m_.BeamLoadSz,
                              m_.BeamLoadWz, m_.BeamLoadQsz, m_.BeamLoadSy, m_.BeamLoadWy, m_.BeamLoadQsy};
    for (int k = 0; k < 10; ++k)
        Textbox3[std::size_t(kBeamLoadBoxes[k])]->setValue(loads[k]);
    Check8->setValue(checked(m_.SelfWeightOn));
    Textbox3[2]->setInputenabled(m_.SelfWeightOn);
    Check9->setValue(checked(m_.SnowWindPerSpan));
    Check12->setValue(checked(m_.AccidentalSnow));
    Check5->setValue(checked(m_.SnowExceptionalOnly));
    Option4[m_.SiteAltitude > 1000 ? 1 : 0]->setValue(true);
    Check1->setValue(checked(m_.FireDesign));
    Option3[m_.FireDuration == 1 ? 0 : m_.FireDuration == 2 ? 1 : 2]->setValue(true);
    Check2->setValue(checked(m_.FireExposureSides == 1));
    for (auto* o : Option3)
        o->setEnabled(m_.FireDesign);
    Check2->setEnabled(m_.FireDesign);
    Check4->setValue(checked(m_.VibrationCheck));
    Option1[std::clamp<int>(m_.LeftEndCondition, 0, 2)]->setValue(true);
    Option2[std::clamp<int>(m_.RightEndCondition, 0, 2)]->setValue(true);
    Textbox1[0]->setValue(m_.LeftCantileverLength);
    Textbox1[1]->setValue(m_.RightCantileverLength);
    Textbox1[0]->setInputenabled(m_.LeftEndCondition == 2);
    Textbox1[1]->setInputenabled(m_.RightEndCondition == 2);
    QStringList lines;
    for (int i = 1; i <= RemarkBoxLineCount; ++i)
        lines << (m_.RemarkLines.inRange(i) ? m_.RemarkLines(i) : QString());
    Text1->setPlainText(lines.join(QLatin1Char('\n')));
    LastAcceptedRemarkText = Text1->toPlainText();
    Com1[1]->setEnabled(false);
    Com2[1]->setEnabled(false);
    Com1[0]->setEnabled(m_.SpanCount < MaxSpans);
    Com1[3]->setEnabled(false);
}

QStringList loadKindNames()
{
    QStringList names;
    for (const char* k : kLoadKinds)
        names << QString::fromUtf8(k);
    return names;
}

void Form1::Ruecksetzen()
{
    for (int i = 1; i <= 6; ++i)
        m_.Design.Lines[std::size_t(i)] = {QString::fromUtf8(kResultLines[i - 1]), false};
    showResultLines();
    markOutOfDate();
    Zeichnen1();
}

void Form1::showResultLines()
{
    for (int i = 1; i <= 6; ++i) {
        const ResultLine& l = m_.Design.Lines[std::size_t(i)];
        Label2[std::size_t(i)]->setText(l.text);
        Label2[std::size_t(i)]->setStyleSheet(l.failed ? QStringLiteral("color: rgb(128, 0, 0);")
                                                       : QStringLiteral("color: black;"));
    }
}

void Form1::TransferInput()
{
    // A span entry ended by the fill processes the waiting messages, and a
    // result request or a save among them comes here while the controls show
    // part old, part new values; the fill takes the loads back from the
    // model, so a transfer then would put the old loads into the position.
    // A fill that disables the box under the cursor raises its leave here too.
    if (FillingControls)
        return;
    Array<QString, 1> lines;
    const int n = common::RemarkLineSplit(Text1, lines);
    m_.RemarkLineCount = std::int16_t(n);
    m_.RemarkLines.redim(Bounds{1, RemarkBoxLineCount + 1});
    for (int i = 0; n > 0 && i <= lines.ubound() && i < RemarkBoxLineCount + 1; ++i)
        m_.RemarkLines(i + 1) = lines(i);
    Ruecksetzen();
    TransferSystemInput();
    TransferLoadInput();
}

void Form1::TransferSystemInput()
{
    // The result view reads the system here itself; reached the same way
    // mid-fill, it would put the previous ends and cantilevers into the
    // position, which the fill then shows.
    if (FillingControls)
        return;
    SystemInput in;
    for (int r = 1; r <= Tabelle1->Rowcount(); ++r)
        in.spanLengths.push_back(Tabelle1->Value(Cell(r), Cell(1)).num());
    for (int i = 0; i < 3; ++i) {
        if (Option1[std::size_t(i)]->Value())
            in.leftEnd = i;
        if (Option2[std::size_t(i)]->Value())
            in.rightEnd = i;
    }
    in.leftLength = Textbox1[0]->value();
    in.rightLength = Textbox1[1]->value();
    in.width = Textbox5[0]->value();
    in.height = Textbox5[1]->value();
    in.materialListIndex = MaterialBox->ListIndex();
    in.girders = Textbox1[2]->value();
    in.fc90k = TextBox2[0]->value();
    in.fmk = TextBox2[1]->value();
    in.fvk = TextBox2[2]->value();
    in.fc0k = TextBox2[3]->value();
    in.gammaM = TextBox2[4]->value();
    in.e0mean = TextBox2[5]->value();
    in.gmean = TextBox2[7]->value();
    in.fire = Check1->Value() == 1;
    in.fireOption = Option3[0]->Value() ? 0 : Option3[1]->Value() ? 1 : 2;
    in.threeSided = Check2->Value() == 1;
    in.vibration = Check4->Value() == 1;
    const SystemOutcome out = transferSystemInput(in, m_);
    Textbox1[0]->setInputenabled(out.leftLengthEnabled);
    Textbox1[1]->setInputenabled(out.rightLengthEnabled);
    if (out.categoryLabel)
        Label6[0]->setText(*out.categoryLabel);
    Label6[1]->setText(out.durationLabel);
}

void Form1::TransferLoadInput()
{
    CantileverLoadsChangedSinceTransfer = false;
    LoadInput in;
    for (int k = 0; k < 10; ++k)
        in.beamLoads[std::size_t(k)] = Textbox3[std::size_t(kBeamLoadBoxes[k])]->value();
    in.unitWeight = Textbox3[2]->value();
    in.selfWeight = Check8->Value() == 1;
    in.perSpan = Check9->Value() == 1;
    in.accidentalSnow = Check12->Value() == 1;
    in.exceptionalOnly = Check5->Value() == 1;
    in.altitudeUpTo1000 = Option4[0]->Value();
    in.rows = loadRows();
    const std::vector<LoadRow> before = in.rows;
    const LoadOutcome out = transferLoadInput(std::move(in), m_);
    for (std::size_t r = 0; r < out.rows.size() && r < before.size(); ++r)
        for (int k : {1, 7, 8})
            if (out.rows[r].v[std::size_t(k)] != before[r].v[std::size_t(k)])
                Tabelle2->setValue(Cell(int(r) + 1), Cell(k), Cell(out.rows[r].v[std::size_t(k)]));
    if (out.adjusted > 0)
        MsgBox(QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !"),
               platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
}

LoadRow Form1::loadRow(int r)
{
    return tableLoadRow(r);
}

std::vector<LoadRow> Form1::loadRows()
{
    std::vector<LoadRow> rows;
    for (int r = 1; r <= Tabelle2->Rowcount() && r <= MaxLoadRows; ++r)
        rows.push_back(loadRow(r));
    return rows;
}

void Form1::writeLoadRow(int r, const LoadRow& row)
{
    writeTableLoadRow(r, row);
}

void Form1::writeLoadRows(const std::vector<LoadRow>& rows)
{
    beams::writeTableLoadRows(*Tabelle2, rebuilding_, SelectedLoadRow, rows, loadKinds());
}

// --- material ------------------------------------------------------------

void Form1::LoadUserMaterials()
{
    // Every value is kept as it stands: a text that is no number leaves its
    // box as it is, and a charring rate or Kerto-Q flag of that kind is
    // taken as one not given.
    common::loadUserMaterialTable(m_.UserMaterials, common::UserMaterialReading::numbersIn({}));
    fillUserMaterialList();
}

void Form1::fillUserMaterialList()
{
    const bool filling = FillingControls;
    FillingControls = true;
    ComboMat->Clear();
    for (const common::UserMaterial& u : m_.UserMaterials.materials)
        ComboMat->AddItem(u.name());
    FillingControls = filling;
}

void Form1::MaterialBox_Click()
{
    fillMaterialBoxes(MaterialBox->ListIndex() + 1);
    Ruecksetzen();
    markChanged();
}

void Form1::ComboMat_Click()
{
    if (!FillingControls) {
        m_.UserMaterialIndex = ComboMat->ListIndex() + 1;
        fillMaterialBoxes(OtherMaterial);
        TransferInput();
        Ruecksetzen();
    }
    markChanged();
}

} // namespace timberbeam
