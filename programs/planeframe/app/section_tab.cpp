/*
 * Runs the cross-section page of a frame program's input dialog: it builds the widgets, fills the
 * value boxes from a material and a rolled profile or standard shape, and keeps the numbered
 * sections in the model's table. A choice in a combo box goes through the section routine into a
 * shared value record, from there into the boxes, and only Insert or Apply writes the boxes into a
 * table column of numbers for one section. Editing takes the reverse way, with a flag that keeps
 * the profile handlers from recomputing over stored numbers. The widgets must be built before the
 * lists are loaded. List position, section number and the section numbers held by the bars have to
 * agree, so deleting renumbers all three.
 */
#include "programs/planeframe/app/section_tab.h"

#include "programs/planeframe/app/section_info_dialogs.h"
#include "programs/planeframe/app/section_shapes_dialog.h"
#include "programs/planeframe/app/shell_values.h"
#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/box_limits.h"

#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

namespace planeframe {

namespace {

// The position in this array plus one is the series number used to look up the profile tables and
// stored with a rolled section. Moving an entry would make stored sections point to another
// series.
const char* const ProfileSeriesNames[kProfileSeriesCount] = {
    "IPE", "IPEa", "IPEo", "IPEv", "HEA", "HEAA", "HEB", "HEM", "HD", "HL", "HP", "L - gleichsch.", "L - ungleichsch.",
    "U - Profil", "UAP", "UPE", "Quadratrohr - kalt", "Quadratrohr - warm", "Rechteckrohr - kalt", "Rechteckrohr - warm",
    "Rohre - kalt", "Rohre - warm", "T - Profil", "1/2 IPE", "1/2 HEA", "1/2 HEB", "1/2 HEM", "Z - Profil", "I-Profil",
};

// Insertion stops here: with 50 sections the count goes to 51 for a moment, the message appears
// and the count is set back to 50.
constexpr int MaxListedSections = 50;
// This and the expansion value below are the pair that materialDefaults gives for codes 1 to 4, so
// they fit the first material entry that the inputs return to after a reset.
constexpr double DefaultE = 21000;
constexpr double DefaultAlphaT = 0.000012;
// Contains a degree sign in UTF-8, so it has to be read with fromUtf8. It becomes part of the
// stored name, not just of the display.
const char* const TurnedSuffix = " (90° gedreht)";

// The value inputs: caption, unit, lower and upper limit of typing, format.
struct ValueInput {
    // Caption and unit are UTF-8 text (cm², cm³), while the format is read as Latin-1 and so
    // should stay plain ASCII.
    const char* caption;
    const char* unit;
    // A value equal to NoLimit means that no minimum is set on the box at all.
    double min;
    double max;
    const char* format;
};
// A box without a lower limit.
constexpr double NoLimit = common::kAnySingle.min;
// The index here is the box number used throughout the class: 0 is E, 1 is A, 2 is I, 3 is AlphaT,
// 4 and 8 are the radii, 5 and 6 are Wo and Wu, 7 is Aq. Entries 9 to 15 belong to hidden boxes. A
// new order would have to be followed in ShowSectionValueBoxes, storeInputs and editSection.
const ValueInput ValueInputs[16] = {
    {"E - Modul =", "kN/cm²", kSectionEBox.min, kSectionEBox.max, "0.0000"},
    {" A =", "cm²", kSectionAreaBox.min, kSectionAreaBox.max, "0.00000"},
    {"I =", "cm^4", kSectionInertiaBox.min, kSectionInertiaBox.max, "0.0000"},
    {"AlphaT =", "1 / K", kSectionAlphaTBox.min, kSectionAlphaTBox.max, "0.00000000"},
    {"iy =", "cm", kSectionRadiusYBox.min, kSectionRadiusYBox.max, "0.00000"},
    {"Wo =", "cm³", kSectionModulusBox.min, kSectionModulusBox.max, "0.0000"},
    {"Wu =", "cm³", kSectionModulusBox.min, kSectionModulusBox.max, "0.0000"},
    {"Aq =", "cm²", kSectionShearAreaBox.min, kSectionShearAreaBox.max, "0.0000"},
    {"iz =", "cm", kSectionRadiusZBox.min, kSectionRadiusZBox.max, "0.0000"},
    {"Npl =", "", kSectionPlasticBox.min, kSectionPlasticBox.max, ""},
    {"Mply =", "", kSectionPlasticBox.min, kSectionPlasticBox.max, ""},
    {"Mplz =", "", kSectionPlasticBox.min, kSectionPlasticBox.max, ""},
    {"KSLyy", "", kSectionBucklingCurveBox.min, kSectionBucklingCurveBox.max, "0"},
    {"KSLzz", "", kSectionBucklingCurveBox.min, kSectionBucklingCurveBox.max, "0"},
    {"Vplz =", "", kSectionPlasticBox.min, kSectionPlasticBox.max, ""},
    {"Vply =", "", kSectionPlasticBox.min, kSectionPlasticBox.max, ""},
};
// Top to bottom in the visible column.
constexpr int VisibleOrder[9] = {0, 1, 2, 5, 6, 7, 4, 8, 3};

QPushButton* button(QWidget* parent, const QString& caption, const QString& tip, double l, double t, double w, double h)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

QLabel* label(QWidget* parent, const QString& text, double l, double t, double w, double h)
{
    auto* x = new QLabel(text, parent);
    platform::setTwipsGeometry(x, l, t, w, h);
    return x;
}

// Section first, then row. A cell outside the table reads as 0, so callers need no range check of
// their own.
double number(const Model& m, int s, int row)
{
    return m.CrossSectionTable.inRange(s, row) ? m.CrossSectionTable(s, row).num() : 0.0;
}

// Rounds to the nearest integer, for cells that hold codes or indexes. A value that is not finite
// gives 0, because converting it to int would be undefined.
int whole(const Model& m, int s, int row)
{
    const double v = number(m, s, row);
    return std::isfinite(v) ? int(std::lround(v)) : 0;
}

} // namespace

// Each group of codes reads its own array with the group's first code subtracted. Code 20, for
// instance, is in the group from 18 to 23 and reads Hardwood[2], which is 1100 kN/cm². The array
// lengths must match the code ranges tested below, since the index is not checked again.
std::optional<MaterialDefaults> materialDefaults(int code)
{
    static const double Softwood[12] = {700, 800, 900, 950, 1000, 1100, 1150, 1200, 1300, 1400, 1500, 1600};
    static const double Hardwood[6] = {1000, 1000, 1100, 1400, 1700, 2000};
    static const double Glulam[8] = {1160, 1160, 1260, 1260, 1370, 1370, 1470, 1470};
    static const double Concrete[9] = {2180.2, 2341.7, 2491.4, 2666.3, 2830.9, 2987.8, 3138.7, 3284.6, 3426.6};
    if (code >= 1 && code <= 4)
        return MaterialDefaults{21000, 0.000012};
    if (code == 5)
        return MaterialDefaults{7000, 0.000023};
    if (code >= 6 && code <= 17)
        return MaterialDefaults{Softwood[code - 6], 0.000008};
    if (code >= 18 && code <= 23)
        return MaterialDefaults{Hardwood[code - 18], 0.000008};
    if (code >= 24 && code <= 31)
        return MaterialDefaults{Glulam[code - 24], 0.000008};
    if (code == 32)
        return MaterialDefaults{1380, 0.000008};
    // The range 33 to 41 comes from isConcreteMaterial, and it has to stay nine codes long to fit
    // the array: code 33 reads entry 0, code 41 entry 8.
    if (isConcreteMaterial(code))
        return MaterialDefaults{Concrete[code - 33], 0.00001};
    if (code == 42)
        return MaterialDefaults{2000, 0.00001};
    return std::nullopt;
}

void StripeListViewRows(platform::ListView& list, const platform::PictureBox& tile, bool lowerBand,
                        std::optional<std::uint32_t> color)
{
    // A given colour wins over the tile's. The first colour passed to setStripes is for rows 1, 3,
    // ..., the second for rows 2, 4, ..., so the two branches differ only in their order.
    const platform::ColorValue stripe = color ? *color : tile.BackColor();
    if (lowerBand)
        list.setStripes(platform::vbWindowBackground, stripe);
    else
        list.setStripes(stripe, platform::vbWindowBackground);
}

// Keeps references only, so dialog, model and shell values must outlive this object. The section
// value record is the shell's own, which means that each computation here is seen by whoever else
// reads it there. No widget exists yet at this point.
SectionTab::SectionTab(Form2& dialog, Model& model, ShellValues& values)
    : d_(dialog)
    , model_(model)
    , shell_(values)
    , values_(values.SectionValues)
{
}

// Creates the widgets as children of the page and puts the pointers into the dialog's members,
// which the other methods use without a null check; it therefore has to run before them. The
// signals are connected last, when everything the handlers touch exists.
void SectionTab::build(QWidget* page)
{
    Form2& d = d_;
    label(page, QStringLiteral("Materialauswahl  :"), 240, 260, 1740, 255);
    d.ComboMaterial = new platform::ComboBox(page);
    d.ComboMaterial->setObjectName(QStringLiteral("ComboMaterial"));
    platform::setTwipsGeometry(d.ComboMaterial, 2040, 200, 3480, 315);
    d.Label5_1 = label(page, QStringLiteral("Bezeichnung :"), 240, 650, 1740, 255);
    d.Label5_1->setObjectName(QStringLiteral("Label5_1"));
    d.Text1 = new QLineEdit(page);
    d.Text1->setObjectName(QStringLiteral("Text1"));
    platform::limitTypedLength(d.Text1, 30);
    platform::setTwipsGeometry(d.Text1, 2040, 600, 3480, 315);
    label(page, QStringLiteral("Querschnitte (bei Stahl) :"), 240, 1020, 3000, 255);
    d.ComboProfile = new platform::ComboBox(page);
    d.ComboProfile->setObjectName(QStringLiteral("ComboProfile"));
    platform::setTwipsGeometry(d.ComboProfile, 240, 1300, 2580, 315);
    d.ComboProfile2 = new platform::ComboBox(page);
    d.ComboProfile2->setObjectName(QStringLiteral("ComboProfile2"));
    platform::setTwipsGeometry(d.ComboProfile2, 2940, 1300, 2580, 315);
    d.Check1 = new platform::CheckBox(QStringLiteral(" Profil 90° gedreht"), page);
    d.Check1->setObjectName(QStringLiteral("Check1"));
    platform::setTwipsGeometry(d.Check1, 240, 1720, 3000, 300);
    d.Command5 = button(page, QStringLiteral("Info"), QStringLiteral("Info zur Querschnittsausrichtung"), 3900, 1690,
                        1620, 345);

    for (int i = 0; i < 16; ++i) {
        const ValueInput& in = ValueInputs[i];
        auto* b = new platform::ValueBox2(page);
        b->setObjectName(QStringLiteral("WerteBox%1").arg(i));
        b->setLabeltext(QString::fromUtf8(in.caption));
        b->setDimension(QString::fromUtf8(in.unit));
        b->setLabeltextwidth(1300);
        b->setTextboxwidth(2500);
        b->setDimlabelwidth(900);
        b->setMaxlength(20);
        // The exact comparison works because both sides come from the same constant. Without a
        // call the box keeps the minimum it was created with.
        if (in.min != NoLimit)
            b->setMinvalue(in.min);
        b->setMaxvalue(in.max);
        b->setPrec(QString::fromLatin1(in.format));
        d.WerteBox[std::size_t(i)] = b;
        // The hidden boxes still work as storage: they carry the plastic values and buckling curve
        // numbers from the computation to storeInputs, and from the table back again in
        // editSection.
        if (i >= 9)
            b->hide();
    }
    // The box number comes from VisibleOrder, the height from the position: the fourth place, k =
    // 3, holds box 5 (Wo) at 2160 + 3 * 390 = 3330 twips.
    for (int k = 0; k < 9; ++k)
        platform::setTwipsGeometry(d.WerteBox[std::size_t(VisibleOrder[k])], 240, 2160 + k * 390, 5280, 330);

    static const char* const commands[4] = {"Einfügen", "Bearbeiten", "Übernehmen", "Löschen"};
    // The button number is what Command1_Click branches on: 0 inserts, 1 edits, 2 applies, 3
    // deletes.
    for (int i = 0; i < 4; ++i) {
        d.Command1[std::size_t(i)] = button(page, QString::fromUtf8(commands[i]), QString(), 240 + i * 1330, 5820, 1270, 375);
        d.Command1[std::size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    }
    d.Command3 = button(page, QStringLiteral("E - Module"), QStringLiteral("E - Module für gebräuchliche Materialien"),
                        240, 6330, 2100, 375);
    d.Label1 = label(page, QStringLiteral(">>>>"), 2520, 6300, 1000, 435);
    d.Label1->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    QFont f = d.Label1->font();
    f.setBold(true);
    f.setPointSizeF(12);
    d.Label1->setFont(f);
    d.Label1->setAlignment(Qt::AlignCenter);
    d.Command4 = button(page, QStringLiteral("Querschnitte"), QStringLiteral("vordefinierte Querschnitte"), 3540, 6330,
                        1980, 375);

    d.ListView1 = new platform::ListView(page);
    d.ListView1->setObjectName(QStringLiteral("ListView1"));
    platform::setTwipsGeometry(d.ListView1, 5760, 200, 7560, 6960);
    static const char* const headers[9] = {"Nummer",  "Material / Querschnitt", "E-Modul [kN/cm²]",
                                           "Fläche A [cm]", "I [cm^4]", "Wo [cm³]", "Wu [cm³]", "Aq [cm²]",
                                           "Alpha,T [1/K]"};
    static const double widths[9] = {900, 2700, 1600, 1400, 1500, 1300, 1300, 1300, 1500};
    for (int i = 0; i < 9; ++i)
        d.ListView1->addColumnHeader(QString::fromUtf8(headers[i]), widths[i]);
    // The stripe colour lives in this hidden box, as the list's other users expect.
    d.Picture7 = new platform::PictureBox(page);
    d.Picture7->setBackColor(platform::RGB(224, 224, 224));
    d.Picture7->hide();

    connect(d.ComboMaterial, &platform::ComboBox::Click, this, [this] { d_.guard([this] { ComboMaterial_Click(); }); });
    connect(d.ComboProfile, &platform::ComboBox::Click, this, [this] { d_.guard([this] { ComboProfile_Click(); }); });
    connect(d.ComboProfile2, &platform::ComboBox::Click, this, [this] { d_.guard([this] { ComboProfile2_Click(); }); });
    connect(d.Check1, &platform::CheckBox::Click, this, [this] { d_.guard([this] { Check1_Click(); }); });
    for (int i = 0; i < 4; ++i)
        connect(d.Command1[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { d_.guard([this, i] { Command1_Click(i); }); });
    connect(d.ListView1, &platform::ListView::Click, this, [this] { d_.guard([this] { ListView1_Click(); }); });
    connect(d.ListView1, &platform::ListView::DblClick, this, [this] { d_.guard([this] { ListView1_DblClick(); }); });
    connect(d.Command3, &QPushButton::clicked, this, [this] { d_.guard([this] { Command3_Click(); }); });
    connect(d.Command4, &QPushButton::clicked, this, [this] { d_.guard([this] { Command4_Click(); }); });
    connect(d.Command5, &QPushButton::clicked, this, [this] { d_.guard([this] { Command5_Click(); }); });
    // A value typed over one a shape gave, which a haunch's stations read
    // from the shape's dimensions (A, I, Wo, Wu, Aq), means the inputs no
    // longer show that shape; E, alpha,T and the radii of gyration (read
    // from the bar's own section only) leave it.
    for (int i : {1, 2, 5, 6, 7})
        connect(d.WerteBox[std::size_t(i)]->field(), &QLineEdit::textEdited, this, [this] { shownShape_.reset(); });
}

// Fills the second list straight from series 1, the one that is selected at the end. It needs the
// profile tables in the shell values to be loaded already; profiles count from 1, and column 1
// holds the name.
void SectionTab::loadProfileLists()
{
    Form2& d = d_;
    d.Command3->setEnabled(false);
    d.Command4->setEnabled(false);
    d.ComboProfile->Clear();
    d.ComboProfile2->Clear();
    for (const char* s : ProfileSeriesNames)
        d.ComboProfile->AddItem(QString::fromUtf8(s));
    const ProfileTable& pt = shell_.ProfileTables;
    for (int p = 1; p <= pt.count(1); ++p)
        d.ComboProfile2->AddItem(pt.value(1, 1, p).str());
    d.ComboProfile->setListIndex(0);
    d.ComboProfile2->setListIndex(0);
    // Fits the first material entry, which loadMaterials selects, so that a computation before any
    // other choice has a matching yield strength.
    d.DesignYieldStrength = kDesignYieldS235;
    d.Check1->setValue(0);
}

void SectionTab::loadMaterials()
{
    // List position plus one is the material code, as materialCode relies on. The order and number
    // of entries are therefore part of the stored data's meaning.
    d_.ComboMaterial->Clear();
    // The names by code, but for the two rolled steels, whose slots hold suffixes.
    d_.ComboMaterial->AddItem(QStringLiteral("norm. Stahlprofile S235 (St37)"));
    d_.ComboMaterial->AddItem(QStringLiteral("norm. Stahlprofile S355 (St52)"));
    const QStringList& names = materialNameList();
    // Starts at 2 because the two entries added above already take the places of codes 1 and 2;
    // the name at index 2 then lands in place 2 and stands for code 3.
    for (int i = 2; i < names.size(); ++i)
        d_.ComboMaterial->AddItem(names[i]);
    d_.ComboMaterial->setListIndex(0);
}

// Shows the model's sections without resetting the material and profile inputs, unlike
// RefreshSectionList. Any remembered shape and any running edit end here.
void SectionTab::loadSectionList()
{
    Form2& d = d_;
    d.ListView1->clearItems();
    for (int s = 1; s <= model_.CrossSectionCount; ++s)
        appendListRow(s);
    stripeList();
    // Only inserting makes sense until a row is clicked; ListView1_Click then switches to editing
    // and deleting.
    d.Command1[0]->setEnabled(true);
    for (int i = 1; i <= 3; ++i)
        d.Command1[std::size_t(i)]->setEnabled(false);
    d.EditedSection = 1;
    d.SelectedShape = 1;
    d.EditingExistingSection = false;
    shownShape_.reset();
}

int SectionTab::materialCode() const { return d_.ComboMaterial->ListIndex() + 1; }

// ------------------------------------------------------------ material and profile

void SectionTab::ComboMaterial_Click()
{
    Form2& d = d_;
    d.Text1->clear();
    d.Text1->setEnabled(false);
    d.Label5_1->setEnabled(false);
    for (int i = 0; i <= 8; ++i)
        d.WerteBox[std::size_t(i)]->setEnabled(false);
    d.ComboProfile->setEnabled(false);
    d.ComboProfile2->setEnabled(false);
    d.Command3->setEnabled(false);
    d.Command4->setEnabled(false);
    d.Check1->setEnabled(false);
    d.Label1->show();
    const int index = d.ComboMaterial->ListIndex();
    // Codes 1 to 41 all have defaults, so the branches for index 0 to 40 may use the result
    // unchecked. The last branch does not touch it, because it also catches indexes without an
    // entry.
    const std::optional<MaterialDefaults> def = materialDefaults(index + 1);
    if (index == 0 || index == 1) {
        d.WerteBox[0]->setValue(def->E);
        d.WerteBox[3]->setValue(def->alphaT);
        d.ComboProfile->setEnabled(true);
        d.ComboProfile2->setEnabled(true);
        d.Check1->setEnabled(true);
        d.Label1->hide();
        // Must be set before the recomputation, since the section routine is given this yield
        // strength.
        d.DesignYieldStrength = index == 0 ? kDesignYieldS235 : kDesignYieldS355;
        RecomputeProfileValues();
    } else if (index == 2 || index == 3) {
        d.Command4->setEnabled(true);
        d.WerteBox[0]->setValue(def->E);
        d.WerteBox[3]->setValue(def->alphaT);
        d.DesignYieldStrength = index == 2 ? kDesignYieldS235 : kDesignYieldS355;
        RecomputeProfileValues();
    } else if (index >= 4 && index <= 40) {
        // Only E and AlphaT change with these materials. Area, inertia and the other boxes keep
        // their numbers, and the remembered shape stays with them.
        d.WerteBox[0]->setValue(def->E);
        d.WerteBox[3]->setValue(def->alphaT);
        d.Command4->setEnabled(true);
    } else {
        d.Command3->setEnabled(true);
        d.Command4->setEnabled(true);
        // The same pair that materialDefaults gives for code 42, written out here so that this
        // branch needs no entry.
        d.WerteBox[0]->setValue(2000);
        d.WerteBox[3]->setValue(0.00001);
        for (int i = 0; i <= 8; ++i)
            d.WerteBox[std::size_t(i)]->setEnabled(true);
        d.Text1->setEnabled(true);
        d.Label5_1->setEnabled(true);
    }
}

// Computes the profile named by SelectedProfileSeries and SelectedProfile with the current yield
// strength and leaves the result in the shared record. It changes no box; ShowProfileSectionValues
// does that afterwards.
void SectionTab::runSectionRoutine()
{
    // The height and width a rolled I routine reads and writes are the
    // profile sizes the section drawing shares.
    values_.h = model_.ProfileHeight;
    values_.b = model_.ProfileWidth;
    ComputeProfileSectionValues(shell_.ProfileTables, d_.SelectedProfileSeries, d_.SelectedProfile,
                                d_.DesignYieldStrength, values_);
    // Copied back after the call, so the drawing sees the height and width that belong to the
    // values just computed.
    model_.ProfileHeight = values_.h;
    model_.ProfileWidth = values_.b;
}

// Turning swaps the y and z values: with Iy = 1940 and Iz = 142, box 2 shows 1940 upright and 142
// turned. A and Npl do not depend on the direction. E and AlphaT are left alone, as they follow
// the material and not the profile.
void ShowSectionValueBoxes(Form2& d, bool turned, const ProfileSectionValues& v)
{
    auto put = [&d](int box, double value) { d.WerteBox[std::size_t(box)]->setValue(std::isfinite(value) ? value : 0.0); };
    put(1, v.A);
    put(2, turned ? v.Iz : v.Iy);
    put(5, turned ? v.WoZ : v.WoY);
    put(6, turned ? v.WuZ : v.WuY);
    put(7, turned ? v.AqY : v.AqZ);
    put(4, turned ? v.iz : v.iy);
    put(8, turned ? v.iy : v.iz);
    put(9, v.Npl);
    put(10, turned ? v.MplZ : v.MplY);
    put(11, turned ? v.MplY : v.MplZ);
    put(12, turned ? v.BucklingCurveZ : v.BucklingCurveY);
    put(13, turned ? v.BucklingCurveY : v.BucklingCurveZ);
    put(14, turned ? v.VplY : v.VplZ);
    put(15, turned ? v.VplZ : v.VplY);
}

void SectionTab::ShowProfileSectionValues()
{
    ShowSectionValueBoxes(d_, d_.Check1->Value() != 0, values_);
    // The inputs now show a profile, not a standard shape.
    shownShape_.reset();
}

// Refills the second list for the chosen series and keeps the profile number where it can. Number
// 18 in a series of 10 becomes 10, at list index 9.
void SectionTab::FillProfileList()
{
    Form2& d = d_;
    d.SelectedProfileSeries = d.ComboProfile->ListIndex() + 1;
    const ProfileTable& pt = shell_.ProfileTables;
    const int count = pt.count(d.SelectedProfileSeries);
    d.ComboProfile2->Clear();
    for (int p = 1; p <= count; ++p)
        d.ComboProfile2->AddItem(pt.value(d.SelectedProfileSeries, 1, p).str());
    // The lower limit comes before the upper one, so an empty series ends with profile 0 and list
    // index -1, not with a profile that does not exist.
    if (d.SelectedProfile <= 0)
        d.SelectedProfile = 1;
    if (d.SelectedProfile > count)
        d.SelectedProfile = count;
    d.ComboProfile2->setListIndex(d.SelectedProfile - 1);
}

void SectionTab::ComboProfile_Click()
{
    Form2& d = d_;
    // The refill comes before the FillingInputs test on purpose: editSection selects a stored
    // profile next and needs the right series in the second list, while the computation below
    // would replace the stored numbers.
    if (!d.FormLoading)
        FillProfileList();
    if (d.FillingInputs)
        return;
    d.SelectedProfileSeries = d.ComboProfile->ListIndex() + 1;
    runSectionRoutine();
    d.SelectedProfile = d.ComboProfile2->ListIndex() + 1;
    ShowProfileSectionValues();
}

void SectionTab::ComboProfile2_Click()
{
    if (d_.FillingInputs)
        return;
    d_.SelectedProfile = d_.ComboProfile2->ListIndex() + 1;
    runSectionRoutine();
    ShowProfileSectionValues();
}

void SectionTab::Check1_Click()
{
    // Past the two rolled steels there is no profile to turn. The tick then has no effect on the
    // boxes and is read only when the section is stored.
    if (d_.ComboMaterial->ListIndex() > 1)
        return;
    d_.SelectedProfile = d_.ComboProfile2->ListIndex() + 1;
    runSectionRoutine();
    ShowProfileSectionValues();
}

// Does not look at FillingInputs, so choosing a rolled material during editSection does fill the
// boxes with computed values. That is why editSection writes the stored numbers only after setting
// the material.
void SectionTab::RecomputeProfileValues()
{
    d_.SelectedProfileSeries = d_.ComboProfile->ListIndex() + 1;
    runSectionRoutine();
    d_.SelectedProfile = d_.ComboProfile2->ListIndex() + 1;
    ShowProfileSectionValues();
}

// ------------------------------------------------------------ the list

QString SectionTab::sectionName(int code, int series, int profile) const
{
    const auto materialName = [this](int c) {
        return shell_.MaterialNames.inRange(c) ? shell_.MaterialNames(c) : QString();
    };
    if (code == 1 || code == 2)
        return shell_.ProfileTables.value(series, 1, profile).str() + materialName(code);
    if (code == 42)
        return d_.Text1->text();
    return materialName(code);
}

void SectionTab::storeInputs(int n)
{
    Model& m = model_;
    // A section number outside the table leaves the model untouched; the last row is tested so
    // that the writes below need no check each.
    if (!m.CrossSectionTable.inRange(n, CrossSectionRows))
        return;
    Form2& d = d_;
    const int code = materialCode();
    const int series = d.ComboProfile->ListIndex() + 1;
    const int profile = d.ComboProfile2->ListIndex() + 1;
    auto cell = [&](int row) -> Cell& { return m.CrossSectionTable(n, row); };
    auto box = [&](int i) { return d.WerteBox[std::size_t(i)]->value(); };
    QString name = sectionName(code, series, profile);
    cell(CsE) = Cell(box(0));
    cell(CsArea) = Cell(box(1));
    cell(CsInertia) = Cell(box(2));
    cell(CsAlphaT) = Cell(box(3));
    cell(CsWo) = Cell(box(5));
    cell(CsWu) = Cell(box(6));
    cell(CsShearArea) = Cell(box(7));
    cell(CsMaterial) = Cell(code);
    // The same row holds a profile series for rolled steel and a shape number for other materials,
    // so a reader has to look at the material code first, as editSection does.
    if (code == 1 || code == 2) {
        cell(CsSeries) = Cell(series);
        cell(CsProfileIndex) = Cell(profile);
    } else {
        // Row 11 names a shape only when the shown values came from one.
        cell(CsSeries) = Cell(shownShape_ ? shownShape_->shape : 0);
        cell(CsProfileIndex) = Cell(1);
    }
    // A shown shape keeps its own dimensions; any other section takes those
    // of the last shape taken over, which nothing reads without a shape in
    // row 11 (a rolled section's series is read by material first).
    const bool ownShape = shownShape_ && code != 1 && code != 2;
    const Array<float, 1>& taken = shell_.SectionShapeDimensions;
    // The dimensions go to rows 13 to 18. The shape's own array counts from 0, the shell's from 1:
    // for k = 2, row 15 takes dims[2] or taken(3). An index missing in the shell array gives 0.
    for (int k = 0; k < 6; ++k) {
        const float v = ownShape ? shownShape_->dims[std::size_t(k)] : taken.inRange(k + 1) ? taken(k + 1) : 0.0f;
        cell(13 + k) = Cell(double(v));
    }
    cell(19) = Cell(box(4));
    cell(20) = Cell(box(8));
    const bool turned = d.Check1->Value() == 1;
    if (turned)
        name += QString::fromUtf8(TurnedSuffix);
    // 1 means turned and 2 upright. editSection ticks the box only for 1, so a cleared row with 0
    // reads as upright.
    cell(CsOrientation) = Cell(turned ? 1 : 2);
    // The inertia about the other axis has no box: box 2 shows Iz for a turned profile, so Iy goes
    // here, and the other way round. It comes from the record of the last computation.
    cell(6) = Cell(turned ? values_.Iy : values_.Iz);
    cell(CsName) = Cell(name);
    // Boxes 9 to 15 go to rows 24 to 30. editSection reads them with the same offset, so both must
    // change together.
    for (int i = 9; i <= 15; ++i)
        cell(24 + i - 9) = Cell(box(i));
}

// Rows have to be added in section order, because editSection and deleteSection take the position
// of the selected row as the section number.
void SectionTab::appendListRow(int s)
{
    const Model& m = model_;
    platform::ListView* list = d_.ListView1;
    const int r = list->addItem(QString::number(s));
    list->setSubItem(r, 1, m.CrossSectionTable.inRange(s, CsName) ? m.CrossSectionTable(s, CsName).str() : QString());
    int k = 2;
    // The order of the rows must follow the column headers made in build; they fill columns 2 to
    // 7.
    for (int row : {CsE, CsArea, CsInertia, CsWo, CsWu, CsShearArea})
        list->setSubItem(r, k++, platform::formatNumber(number(m, s, row), "##0.000"));
    // Needs six decimals: 0.000012 would appear as 0.000 in the format used for the other columns.
    list->setSubItem(r, 8, platform::formatNumber(number(m, s, CsAlphaT), "##0.000000"));
}

void SectionTab::stripeList()
{
    StripeListViewRows(*d_.ListView1, *d_.Picture7, true);
}

// Rebuilds the list from the model and returns the inputs to the first material and profile, with
// only inserting enabled. The numbers in the boxes are lost, so anything to be kept has to be
// stored before the call. The tick for a turned profile is not part of this reset.
void SectionTab::RefreshSectionList()
{
    Form2& d = d_;
    d.ListView1->clearItems();
    for (int s = 1; s <= model_.CrossSectionCount; ++s)
        appendListRow(s);
    stripeList();
    d.WerteBox[0]->setValue(DefaultE);
    d.WerteBox[3]->setValue(DefaultAlphaT);
    d.Text1->clear();
    d.ComboProfile->setListIndex(0);
    d.ComboProfile2->setListIndex(0);
    d.ComboMaterial->setListIndex(0);
    d.ComboMaterial->setFocus();
    d.Command1[0]->setEnabled(true);
    for (int i = 1; i <= 3; ++i)
        d.Command1[std::size_t(i)]->setEnabled(false);
    for (int i = 0; i <= 8; ++i)
        d.WerteBox[std::size_t(i)]->setEnabled(false);
    shownShape_.reset();
}

void SectionTab::Command1_Click(int index)
{
    switch (index) {
    case 0:
        insertSection();
        break;
    case 1:
        editSection();
        break;
    case 2:
        applySection();
        break;
    case 3:
        deleteSection();
        break;
    default:
        break;
    }
}

void SectionTab::insertSection()
{
    Form2& d = d_;
    Model& m = model_;
    m.CrossSectionCount = Int16(m.CrossSectionCount + 1);
    d.ComGrafik->setEnabled(true);
    // Tested after counting up, so the count has to be put back before returning; otherwise the
    // lists would run over a section that was never stored.
    if (m.CrossSectionCount > MaxListedSections) {
        ShowMessage(3);
        m.CrossSectionCount = MaxListedSections;
        return;
    }
    const int n = m.CrossSectionCount;
    // The inputs must be stored before the resets below, which replace the material, profile and
    // turn choice being saved.
    storeInputs(n);
    appendListRow(n);
    stripeList();
    d.ComboMaterial->setListIndex(0);
    d.ComboProfile->setListIndex(0);
    d.ComboProfile2->setListIndex(0);
    d.WerteBox[0]->setValue(DefaultE);
    d.WerteBox[3]->setValue(DefaultAlphaT);
    d.ComboMaterial->setListIndex(0);
    d.Text1->clear();
    d.Check1->setValue(0);
    shownShape_.reset();
    // Nodes become reachable once a section exists; deleting the last section locks the tab again.
    d.Register->setTabEnabled(Form2::TabNodes, true);
}

void SectionTab::editSection()
{
    Form2& d = d_;
    const Model& m = model_;
    d.Command1[0]->setEnabled(false);
    d.Command1[1]->setEnabled(false);
    d.Command1[3]->setEnabled(false);
    d.Command1[2]->setEnabled(true);
    // The row position is the section number, with 0 when nothing is selected.
    const int s = d.ListView1->firstSelected();
    if (s < 1 || s > m.CrossSectionCount)
        return;
    // Set after the early return, so that the flag is cleared at the end of the same path that
    // sets it. While it is set, the two profile handlers do not recompute.
    d.FillingInputs = true;
    const int code = whole(m, s, CsMaterial);
    d.ComboMaterial->setListIndex(code - 1);
    // Has to follow the material choice, whose handler empties the text field.
    if (code == 42)
        d.Text1->setText(m.CrossSectionTable(s, CsName).str());
    d.Check1->setValue(whole(m, s, CsOrientation) == 1 ? 1 : 0);
    // The stored numbers replace what the material and turn handlers showed.
    const std::pair<int, int> boxRows[] = {{0, CsE}, {1, CsArea}, {2, CsInertia}, {5, CsWo}, {6, CsWu}, {7, CsShearArea},
                                           {3, CsAlphaT}, {4, 19}, {8, 20}};
    for (auto [box, row] : boxRows)
        d.WerteBox[std::size_t(box)]->setValue(number(m, s, row));
    for (int i = 9; i <= 15; ++i)
        d.WerteBox[std::size_t(i)]->setValue(number(m, s, 24 + i - 9));
    // The series comes before the profile, because its handler refills the second list and so
    // decides what the profile index refers to.
    if (code == 1 || code == 2) {
        d.ComboProfile->setListIndex(whole(m, s, CsSeries) - 1);
        d.ComboProfile2->setListIndex(whole(m, s, CsProfileIndex) - 1);
        d.Check1->setValue(whole(m, s, CsOrientation) == 1 ? 1 : 0);
        shownShape_.reset();
    } else {
        const int shape = whole(m, s, CsSeries);
        // A section of typed values has 0 here and gets no shape. For a real shape the six
        // dimensions are read back from rows 13 to 18, so that storing the section again keeps
        // them.
        if (shape >= ShapeRectangle && shape <= ShapeRing) {
            ShownShape taken{shape, {}};
            for (int k = 0; k < 6; ++k)
                taken.dims[std::size_t(k)] = float(number(m, s, 13 + k));
            shownShape_ = taken;
        } else {
            shownShape_.reset();
        }
    }
    // Remembered because applySection writes to this number and not to the row selected at that
    // moment.
    d.SelectedSection = s;
    d.EditingExistingSection = true;
    d.EditedSection = s;
    d.ComboMaterial->setFocus();
    d.FillingInputs = false;
}

void SectionTab::applySection()
{
    Form2& d = d_;
    // Only a section taken by "Bearbeiten" is written.
    if (d.EditingExistingSection && d.SelectedSection >= 1 && d.SelectedSection <= model_.CrossSectionCount)
        storeInputs(d.SelectedSection);
    // Runs even if nothing was stored, and must come after storing since it resets the inputs.
    RefreshSectionList();
    if (d.SelectedSection > 0)
        d.ComGrafik->setEnabled(true);
    d.EditingExistingSection = false;
    d.Check1->setValue(0);
}

// Empties the cells only; the caller lowers the section count. The name gets an empty text, the
// rows from 2 on the number 0.
void SectionTab::clearSection(int s)
{
    Model& m = model_;
    if (!m.CrossSectionTable.inRange(s, CrossSectionRows))
        return;
    m.CrossSectionTable(s, CsName) = Cell(QString());
    for (int row = 2; row <= CrossSectionRows; ++row)
        m.CrossSectionTable(s, row) = Cell(0);
}

void SectionTab::deleteSection()
{
    Form2& d = d_;
    Model& m = model_;
    // Deleting ends any editing: the taken section may move or vanish.
    d.EditingExistingSection = false;
    if (m.CrossSectionCount == 0) {
        d.Command1[3]->setEnabled(false);
        ShowMessage(4);
        return;
    }
    d.SelectedSection = d.ListView1->firstSelected();
    if (d.SelectedSection == 0) {
        ShowMessage(5);
        d.Command1[3]->setEnabled(false);
        return;
    }
    const int k = d.SelectedSection;
    const int bars = m.barCount();
    // The bar table is addressed by column and then bar, with the bar second. A cell outside it
    // gives 0, which matches no section, as these count from 1.
    auto barSection = [&](int column, int bar) {
        return m.BarTable.inRange(column, bar) ? m.BarTable(column, bar).toInt() : 0;
    };
    // A section used at either end of any bar stays. This also guarantees that no bar still refers
    // to k when the numbers are moved up below.
    for (int b = 1; b <= bars; ++b)
        if (barSection(BarStartSection, b) == k || barSection(BarEndSection, b) == k) {
            ShowMessage(6);
            RefreshSectionList();
            return;
        }
    // With a single section there is nothing to move up. The tabs for nodes, bars and supports are
    // locked, since no section is left for them.
    if (m.CrossSectionCount == 1) {
        clearSection(1);
        m.CrossSectionCount = 0;
        RefreshSectionList();
        for (int t : {Form2::TabNodes, Form2::TabBars, Form2::TabSupports})
            d.Register->setTabEnabled(t, false);
        d.ComboMaterial->setListIndex(0);
        d.WerteBox[0]->setValue(DefaultE);
        d.WerteBox[3]->setValue(DefaultAlphaT);
        d.ComboProfile->setListIndex(0);
        d.ComboProfile2->setListIndex(0);
        d.Check1->setValue(0);
        return;
    }
    const int n = m.CrossSectionCount;
    // Goes upwards so that each column of values is copied before it is overwritten. Deleting 2 of
    // 4 copies 3 to 2 and 4 to 3, and the old number 4 is then cleared.
    for (int j = k + 1; j <= n; ++j)
        for (int row = 1; row <= CrossSectionRows; ++row)
            m.CrossSectionTable(j - 1, row) = m.CrossSectionTable(j, row);
    clearSection(n);
    m.CrossSectionCount = Int16(n - 1);
    for (int b = 1; b <= bars; ++b)
        for (int column : {BarStartSection, BarEndSection}) {
            const int s = barSection(column, b);
            // Bars follow their section to its new number: after section 2 is deleted, a bar with
            // section 4 refers to 3, while one with section 1 stays as it is.
            if (s > k)
                m.BarTable(column, b) = Cell(s - 1);
        }
    RefreshSectionList();
}

void SectionTab::ListView1_Click()
{
    if (model_.CrossSectionCount <= 0)
        return;
    // Inserting stays off from here until the list is loaded or refreshed again.
    d_.Command1[0]->setEnabled(false);
    d_.Command1[1]->setEnabled(true);
    d_.Command1[3]->setEnabled(true);
}

void SectionTab::ListView1_DblClick()
{
    // With an empty list a double click does nothing, so the buttons are not switched over to
    // editing.
    if (model_.CrossSectionCount > 0)
        editSection();
}

// ------------------------------------------------------------ the small dialogs

void SectionTab::Command3_Click()
{
    auto* w = new Form47(d_);
    w->showModeless(&d_);
}

void SectionTab::Command4_Click()
{
    Form2& d = d_;
    // The number the shape is meant for: the section being edited, or else the next free one. With
    // three sections and no editing this is 4, and the section count itself stays at 3 until
    // something is inserted.
    d.EditedSection = d.EditingExistingSection ? d.SelectedSection : model_.CrossSectionCount + 1;
    // The material goes into the section's row at once, also when the
    // dialog is left with "Abbruch".
    if (model_.CrossSectionTable.inRange(d.EditedSection, CsMaterial))
        model_.CrossSectionTable(d.EditedSection, CsMaterial) = Cell(materialCode());
    auto* w = new Form48(d, model_, shell_, materialCode());
    w->showModeless(&d);
}

void SectionTab::Command5_Click()
{
    auto* w = new Form41();
    w->showModeless(&d_);
}

} // namespace planeframe
