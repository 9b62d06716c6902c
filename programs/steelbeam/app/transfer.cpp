// The window half of the input transfer: the controls of the main window
// into the program-wide values, and the values back into the controls; the
// profile lists.
#include "programs/steelbeam/app/main_window.h"

#include "families/beam/app/load_table_fill.h"
#include "families/beam/app/table_columns.h"

#include "programs/steelbeam/analysis/beam_analysis.h"

#include "common/ui/remarks_dialogs.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include <cmath>

namespace steelbeam {

using common::Cell;
using platform::MsgBox;

namespace {

std::int16_t flag(const platform::CheckBox* c) { return c->Value() == 1 ? -1 : 0; }
int checked(bool on) { return on ? 1 : 0; }

// An own profile's kind as the whole number the program takes it as: a
// fraction rounded half to even (0 for a kind that is no number).
int ownProfileKind(const common::ProfileTable& t, int row)
{
    const double kind = platform::roundHalfEven(t.number(OwnProfileSeries, 2, row));
    return std::fabs(kind) <= 32767 ? int(kind) : 0;
}

// E of S235 and S355 [kN/cm²].
constexpr double GradeElasticModulus = 21000;

} // namespace

void Form1::setUpLoadTable()
{
    beams::setUpLoadTable(Tabelle2, MaxLoadRows, ActionTypeCount, beams::loadKindNames());
}

void Form1::fillSpansTable()
{
    fillSpanLengths(rebuilding_, m_);
}

void Form1::fillLoadTable()
{
    beams::fillLoadTable(*Tabelle2, rebuilding_, CurrentLoadRow, m_, beams::fiveLoadKinds());
}

// The input of a new position on the controls at start-up.
void Form1::setInputDefaults()
{
    setBeamDefaults(true);
    setDesignDefaults();
    fillSpansTable();
    fillLoadTable();
}

// The system, the loads over the whole beam, the material and the profile
// lists of a new position; the tables keep their rows.
void Form1::setBeamDefaults(bool startUp)
{
    if (startUp) {
        // The start-up gives the length boxes 1.0; a new position keeps their text.
        Textbox1[0]->setValue(1.0);
        Textbox1[1]->setValue(1.0);
    }
    Option1[0]->setValue(true);
    Option2[0]->setValue(true);
    Textbox1[2]->setValue(1);
    GirderCountSnapshot = 1;
    Textbox4->setEnabled(false);
    Textbox5->setValue(240);
    Textbox6->setValue(20000);
    Textbox5->setInputenabled(false);
    Textbox6->setInputenabled(false);
    Textbox7->setValue(1.1);
    Com1[1]->setEnabled(false);
    Com2[1]->setEnabled(false);
    Com1[0]->setEnabled(true);
    Com1[3]->setEnabled(true);
    Textbox3[0]->setValue(5.0);
    Textbox3[1]->setValue(10.0);
    Check8->setValue(1);
    Option2[3]->setValue(true);
    Check1->setValue(0);
    if (ComboProfile->ListCount() > 0)
        ComboProfile->setListIndex(0);
    fillProfileList(1);
    if (ComboProfile2->ListCount() > 0)
        ComboProfile2->setListIndex(0);
    ComboLast->setListIndex(std::clamp<int>(m_.BeamLoadQActionType, 1, ActionTypeCount) - 1);
    Text1->clear();
    LastAcceptedRemarkText.clear();
}

// The design options of a new position.
void Form1::setDesignDefaults()
{
    Option3[0]->setValue(true);
    Option4[0]->setValue(true);
    Textbox2->setValue(0);
    Textbox2->setInputenabled(false);
    Check2->setValue(0);
    Option5[0]->setValue(true);
    Check4->setValue(1);
    Check5->setValue(1);
    Check5->setEnabled(false);
    Check6->setValue(1);
    Check7->setValue(1);
    Check9->setValue(0);
    Check12->setValue(0);
    Check10->setValue(0);
    Check11->setValue(0);
    Option6[0]->setValue(true);
    ComboPsi->Clear();
    for (const char* s : {"Zeta = 1,00", "Zeta = 1,12", "Zeta = 1,35", "Zeta automatisch ermitteln"})
        ComboPsi->AddItem(QString::fromUtf8(s));
    ComboPsi->setListIndex(3);
}

// The controls from a position that was read.
void Form1::fillControls()
{
    Picture1->Cls();
    QStringList lines;
    for (int i = 1; i <= RemarkBoxLineCount; ++i)
        lines << (m_.RemarkBoxLines.inRange(i) ? m_.RemarkBoxLines(i) : QString());
    Text1->setPlainText(lines.join(QLatin1Char('\n')));
    LastAcceptedRemarkText = Text1->toPlainText();
    fillSpansTable();
    fillLoadTable();
    Textbox3[0]->setValue(m_.BeamLoadG);
    Textbox3[1]->setValue(m_.BeamLoadQ);
    ComboLast->setListIndex(std::clamp<int>(m_.BeamLoadQActionType, 1, ActionTypeCount) - 1);
    Check1->setValue(checked(m_.ProfileRotated != 0));
    Check2->setValue(checked(m_.WeldedProfile != 0));
    Check5->setValue(checked(m_.SteelAngleStressIncrease));
    Check6->setValue(checked(m_.SteelLocalPlasticity));
    Check4->setValue(checked(m_.ApplyAlphaPlStar != 0));
    Check7->setValue(checked(m_.SimplifiedCriticalMoment));
    Check8->setValue(checked(m_.SelfWeightOn != 0));
    Check9->setValue(checked(m_.SnowWindPerSpan != 0));
    Check10->setValue(checked(m_.CorrosionProtectionNote != 0));
    Check12->setValue(checked(m_.SnowExceptional23 != 0));
    Check11->setValue(checked(m_.SnowExceptionalOnly != 0));
    ComboProfile->setListIndex(std::clamp<int>(m_.ProfileSeries, 1, SeriesCount) - 1);
    fillProfileList(m_.ProfileSeries);
    ComboProfile2->setListIndex(
        profileRowFor(m_.SelectedProfileIndex, ProfileTable.count(m_.ProfileSeries)) - 1);
    Option1[std::clamp<int>(m_.LeftEndCondition, 0, 2)]->setValue(true);
    Option2[std::clamp<int>(m_.RightEndCondition, 0, 2)]->setValue(true);
    Textbox1[0]->setValue(m_.LeftCantileverLength);
    Textbox1[1]->setValue(m_.RightCantileverLength);
    Textbox1[0]->setInputenabled(m_.LeftEndCondition == 2);
    Textbox1[1]->setInputenabled(m_.RightEndCondition == 2);
    Textbox4->setText(m_.OtherMaterialName);
    Textbox5->setValue(m_.YieldStrength != 0 ? m_.YieldStrength : 240);
    const bool other = m_.SteelGrade == 3;
    // The file's modulus, which another material computes with.
    Textbox6->setValue(m_.OtherMaterialModulus != 0 ? m_.OtherMaterialModulus : 20000);
    Option2[3 + std::clamp<int>(m_.SteelGrade, 1, 3) - 1]->setValue(true);
    Textbox4->setEnabled(other);
    Textbox5->setInputenabled(other);
    Textbox6->setInputenabled(other);
    Textbox7->setValue(m_.PartialFactorSteel);
    Textbox1[2]->setValue(m_.GirderCount);
    GirderCountSnapshot = m_.GirderCount;
    // Any method but 1 is elastic-plastic.
    Option3[m_.StressMethod == 1 ? 0 : 1]->setValue(true);
    Check4->setEnabled(m_.StressMethod == 1);
    Check6->setEnabled(m_.StressMethod == 1);
    Textbox2->setValue(m_.RestraintSpacing);
    const int restraint = std::clamp<int>(m_.CompressionFlangeRestraint, 1, 3);
    Option4[restraint == 3 ? 3 : restraint - 1]->setValue(true);
    Textbox2->setInputenabled(restraint == 3);
    ComboPsi->setListIndex(std::clamp<int>(m_.ZetaChoice, 1, 4) - 1);
    Option5[std::clamp<int>(m_.LoadPosition, 1, 3) - 1]->setValue(true);
    Option6[std::clamp<int>(m_.FireProtection, 1, 4) - 1]->setValue(true);
    Com1[1]->setEnabled(false);
    Com2[1]->setEnabled(false);
    Com1[0]->setEnabled(m_.SpanCount < MaxSpans);
    Com1[3]->setEnabled(m_.SpanCount < MaxSpans);
}

void Form1::TransferInput()
{
    // The handlers skip their transfer while the controls are filled, but a
    // span entry ended by the fill processes the waiting messages, and a
    // result request or a save among them comes here: the controls then show
    // part old, part new values, and the fill takes the loads back from the
    // model, so a transfer would put the old loads into the new position.
    if (SuppressInputEvents)
        return;
    Array<QString, 1> lines;
    const int n = common::RemarkLineSplit(Text1, lines);
    m_.RemarkBoxLines.redim(Bounds{1, 9});
    for (int i = 0; n > 0 && i <= lines.ubound() && i < 9; ++i)
        m_.RemarkBoxLines(i + 1) = lines(i);
    TransferSystemInput();
    TransferLoadInput();
}

void Form1::TransferSystemInput()
{
    // The design commands read the system here themselves; one reached the
    // same way mid-fill would put the previous ends, profile and material
    // into the position, which the fill then shows.
    if (SuppressInputEvents)
        return;
    Model& m = m_;
    // 1, 2: material and partial factor.
    if (Option2[3]->Value() || Option2[4]->Value()) {
        m.SteelGrade = Option2[3]->Value() ? 1 : 2;
        m.YieldStrength = m.SteelGrade == 1 ? 240 : 360;
        // The greyed boxes keep what they show; the grade computes with its own.
        Textbox4->setEnabled(false);
        Textbox5->setInputenabled(false);
        Textbox6->setInputenabled(false);
        m.ElasticModulus = GradeElasticModulus;
    }
    auto otherMaterial = [&] {
        m.SteelGrade = 3;
        m.OtherMaterialName = Textbox4->text();
        m.YieldStrength = Textbox5->value();
        m.OtherMaterialModulus = Textbox6->value();
        m.ElasticModulus = m.OtherMaterialModulus;
        Textbox4->setEnabled(true);
        Textbox5->setInputenabled(true);
        Textbox6->setInputenabled(true);
    };
    if (Option2[5]->Value())
        otherMaterial();
    m.PartialFactorSteel = Textbox7->value();

    const int series = ComboProfile->ListIndex() + 1;
    const int row = ComboProfile2->ListIndex() + 1;
    const int kind = series == OwnProfileSeries ? ownProfileKind(ProfileTable, row) : 0;
    // 3, 4: the boxes of the stress method.
    if (Option3[1]->Value()) {
        Check4->setEnabled(false);
        Label3->setEnabled(false);
        Check5->setEnabled(false);
        Check6->setEnabled(false);
    } else {
        // Series 1 to 11 and the own profiles; every other series leaves
        // the box as it is.
        if (series <= 11 || series == OwnProfileSeries) {
            Check4->setEnabled(true);
            Label3->setEnabled(true);
        }
        Check6->setEnabled(true);
    }
    m.StressMethod = Option3[1]->Value() ? 2 : 1;

    // 5 to 8: spans, cantilevers, end conditions.
    const int rows = Tabelle1->Rowcount();
    if (rows > 0) {
        m.SpanCount = std::int16_t(std::min(rows, MaxSpans));
        m.SpanData.redim(Bounds{1, 2 * MaxSpans}, Bounds{0, 2});
        for (int i = 1; i <= m.SpanCount; ++i) {
            m.SpanData(i, 0) = i;
            m.SpanData(i, 1) = Tabelle1->Value(Cell(i), Cell(1)).num();
            m.SpanData(i, 2) = 1;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (Option1[i]->Value())
            m.LeftEndCondition = std::int16_t(i);
        if (Option2[i]->Value())
            m.RightEndCondition = std::int16_t(i);
    }
    m.LeftCantileverLength = m.LeftEndCondition == 2 ? Textbox1[0]->value() : 0.0;
    m.RightCantileverLength = m.RightEndCondition == 2 ? Textbox1[1]->value() : 0.0;
    Textbox1[0]->setInputenabled(m.LeftEndCondition == 2);
    Textbox1[1]->setInputenabled(m.RightEndCondition == 2);

    // 9, 10: the profile choice; every grade offered.
    m.SelectedProfileIndex = std::int16_t(row);
    m.ProfileSeries = std::int16_t(series);
    for (int i = 3; i <= 5; ++i)
        Option2[i]->setEnabled(true);

    // 11: the grade an own profile was stored with.
    if (series == OwnProfileSeries) {
        const int fy = ownProfileYieldStrength(ProfileTable.number(OwnProfileSeries, 14, row),
                                               ProfileTable.number(OwnProfileSeries, 10, row));
        const int grade = gradeForYieldStrength(fy);
        // A grade that changes here runs the option's own handler, which
        // transfers once more and finds the grade chosen.
        Option2[3 + grade - 1]->setValue(true);
        for (int i = 3; i <= 5; ++i)
            Option2[i]->setEnabled(i == 3 + grade - 1);
        if (grade == 3) {
            otherMaterial();
        } else {
            m.SteelGrade = std::int16_t(grade);
            m.YieldStrength = grade == 1 ? 240 : 360;
            m.ElasticModulus = GradeElasticModulus;
            Textbox5->setValue(m.YieldStrength);
            Textbox4->setEnabled(false);
            Textbox5->setInputenabled(false);
            Textbox6->setInputenabled(false);
        }
    }

    // 12 to 16.
    m.ProfileName = ProfileTable.value(series, 1, row).str();
    Check5->setEnabled(series == 12 || series == 13);
    const std::int16_t girders = std::int16_t(std::nearbyint(Textbox1[2]->value()));
    m.GirderCount = girders;
    if (Option4[0]->Value())
        m.CompressionFlangeRestraint = 1;
    else if (Option4[1]->Value())
        m.CompressionFlangeRestraint = 2;
    else if (Option4[3]->Value()) {
        m.CompressionFlangeRestraint = 3;
        m.RestraintSpacing = Textbox2->value();
    }
    m.ZetaChoice = std::int16_t(ComboPsi->ListIndex() + 1);
    m.ProfileRotated = flag(Check1);
    m.WeldedProfile = flag(Check2);
    m.ApplyAlphaPlStar = flag(Check4);
    m.SteelAngleStressIncrease = Check5->Value() == 1;
    m.SteelLocalPlasticity = Check6->Value() == 1;
    m.SimplifiedCriticalMoment = Check7->Value() == 1;
    m.CorrosionProtectionNote = flag(Check10);
    for (int i = 0; i < 4; ++i)
        if (Option6[i]->Value())
            m.FireProtection = std::int16_t(i + 1);

    // 17: the section values of the chosen row; an own profile's kind.
    m.ProfileKind = series == OwnProfileSeries ? std::int16_t(kind) : std::int16_t(0);
    ComputeSectionValues(m.Section, SectionInput{ProfileTable, series, row, m.YieldStrength, m.PartialFactorSteel});
    // α* is offered for an own profile of kind I only; the box is cleared
    // here without a transfer of its own.
    if (series == OwnProfileSeries) {
        Check4->setEnabled(true);
        Label3->setEnabled(true);
        if (m.Section.ProfileKind != 1) {
            Label3->setEnabled(false);
            const QSignalBlocker quiet(Check4);
            Check4->setValue(0);
            Check4->setEnabled(false);
            m.ApplyAlphaPlStar = 0;
        }
    }
    // 18.
    if (!(series == 12 || series == 13 || (series == OwnProfileSeries && m.ProfileKind == 2)))
        m.SteelAngleStressIncrease = false;
}

void Form1::TransferLoadInput()
{
    Model& m = m_;
    m.BeamLoadG = Textbox3[0]->value();
    m.BeamLoadQ = Textbox3[1]->value();
    m.SelfWeightOn = flag(Check8);
    m.SnowWindPerSpan = flag(Check9);
    m.SnowExceptional23 = flag(Check12);
    m.SnowExceptionalOnly = flag(Check11);
    m.BeamLoadQActionType = std::int16_t(std::clamp(ComboLast->ListIndex() + 1, 1, ActionTypeCount));
    for (int i = 0; i < 3; ++i)
        if (Option5[i]->Value())
            m.LoadPosition = std::int16_t(i + 1);

    const int rows = std::min(Tabelle2->Rowcount(), MaxLoadRows);
    m.LoadCount = std::int16_t(rows);
    int adjusted = 0;
    if (rows > 0) {
        std::vector<LoadRow> table = loadRows();
        table.resize(std::size_t(rows));
        const std::vector<LoadRow> before = table;
        adjusted += fitSpanLoads(table, m);
        m.LoadTable.redim(Bounds{1, rows}, Bounds{1, 10});
        for (int r = 1; r <= rows; ++r) {
            const LoadRow& row = table[std::size_t(r - 1)];
            for (int k : {1, 7, 8})
                if (row.v[std::size_t(k)] != before[std::size_t(r - 1)].v[std::size_t(k)])
                    Tabelle2->setValue(Cell(r), Cell(k), Cell(row.v[std::size_t(k)]));
            for (int k = 1; k <= 10; ++k)
                m.LoadTable(r, k) = row.v[std::size_t(k)];
            m.LoadRemarks(2, r) = row.remark;
        }
    }
    adjusted += fitCantileverLoads(m);
    if (adjusted > 0)
        MsgBox(QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !"),
               platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    m.HasSnowLoads = hasSnowLoads(m);
    m.Results.LoadCases = BuildLoadCases(m);
}

LoadRow Form1::loadRow(int r)
{
    return beams::readTableLoadRow(*Tabelle2, r);
}

std::vector<LoadRow> Form1::loadRows()
{
    return beams::readTableLoadRows(*Tabelle2);
}

void Form1::writeLoadRow(int r, const LoadRow& row)
{
    beams::writeTableLoadRow(*Tabelle2, r, row, beams::fiveLoadKinds());
}

void Form1::writeLoadRows(const std::vector<LoadRow>& rows)
{
    beams::writeTableLoadRows(*Tabelle2, rebuilding_, CurrentLoadRow, rows, beams::fiveLoadKinds());
}

// --- profile tables and choice -------------------------------------------------

void Form1::LoadProfileTables()
{
    // A table is read as far as it goes, without a word; one that is missing
    // or cannot be opened leaves its series one empty row. A damaged or
    // unreadable own-profile file is named: its series stays one empty row,
    // which the editor does not save over the file unless it is changed.
    QStringList problems;
    ProfileTable =
        steelbeam::LoadProfileTables(platform::Context::instance().programFolder(), &problems, &OwnProfilesUnread);
    common::showUnreadProfileTables(problems);
    const bool suppress = SuppressInputEvents;
    SuppressInputEvents = true;
    ComboProfile->Clear();
    ComboProfile2->Clear();
    for (const common::ProfileSeriesInfo& s : ProfileSeriesList())
        ComboProfile->AddItem(QString::fromUtf8(s.label));
    fillProfileList(1);
    SuppressInputEvents = suppress;
    ComboProfile->setListIndex(0);
    ComboProfile2->setListIndex(0);
}

void Form1::fillProfileList(int series)
{
    const bool suppress = SuppressInputEvents;
    SuppressInputEvents = true;
    ComboProfile2->Clear();
    for (int r = 1; r <= ProfileTable.count(series) && r <= common::kProfileRowCapacity; ++r)
        ComboProfile2->AddItem(ProfileTable.value(series, 1, r).str());
    SuppressInputEvents = suppress;
}

void Form1::ProfilTabelle()
{
    Option3[1]->setEnabled(true);
    Check4->setEnabled(true);
    Label3->setEnabled(true);
    const int series = std::clamp<int>(m_.ProfileSeries, 1, SeriesCount);
    fillProfileList(series);
    // A row beyond the new series' end chooses its last row.
    m_.SelectedProfileIndex = std::int16_t(profileRowFor(m_.SelectedProfileIndex, ProfileTable.count(series)));
    // The selection runs the profile choice, as the user's does.
    ComboProfile2->setListIndex(m_.SelectedProfileIndex - 1);
    if (SuppressInputEvents)
        return;
    const int row = ComboProfile2->ListIndex() + 1;
    // The kind's cell as the file holds it, not rounded.
    const double kind = series == OwnProfileSeries ? ProfileTable.number(OwnProfileSeries, 2, row) : 0;
    const SeriesOptions o = seriesOptions(series, kind);
    if (o.weldedOffered) {
        Check2->setValue(m_.WeldedProfile != 0 ? 1 : 0);
        Check2->setEnabled(true);
    } else {
        Check2->setValue(0);
        Check2->setEnabled(false);
    }
    if (o.forceElastic)
        Option3[0]->setValue(true);
    Option3[1]->setEnabled(o.plasticOffered);
    if (!o.alphaPlOffered) {
        Check4->setValue(0);
        Check4->setEnabled(false);
        Label3->setEnabled(false);
    }
    if (o.angleIncrease) {
        Check5->setValue(1);
        Check5->setEnabled(true);
    } else {
        Check5->setEnabled(false);
    }
    TransferInput();
}

void Form1::profileChosen(bool seriesChanged)
{
    if (!SuppressInputEvents) {
        markOutOfDate();
        TransferInput();
        if (seriesChanged)
            ProfilTabelle();
        if (m_.carriesNoLoad()) {
            Picture1->setCursor(drawingCursor());
            Zeichnen1();
        } else if (m_.AnalysisCurrent || RunBeamAnalysis()) {
            TransferSystemInput();
            DesignSteelBeam();
            Zeichnen9();
        }
    }
    m_.DataSaved = 0;
}

void Form1::ComboProfile_Click()
{
    // The row of the previous choice stays (the fifth IPE gives the fifth HEB).
    if (!SuppressInputEvents)
        m_.ProfileSeries = std::int16_t(ComboProfile->ListIndex() + 1);
    profileChosen(true);
}

void Form1::ComboProfile2_Click()
{
    profileChosen(false);
}

} // namespace steelbeam
