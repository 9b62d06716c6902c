#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/input/system_tables.h"
#include "programs/planeframe/app/section_info_dialogs.h"
#include "programs/planeframe/app/section_shapes_dialog.h"
#include "programs/planeframe/app/section_tab.h"
#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/design/design_preparation.h"
#include "programs/planeframe/graphics/section_graphics.h"
#include "programs/planeframe/model/messages.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/context.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/value_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

// Section rows.
constexpr int RowOtherI = 6, RowIy = 19, RowIz = 20, RowD2 = 21, RowD1 = 22;

template <class W>
W* openWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<W*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

class SectionInput : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        closeProjectDialog();
        platform::Context::instance().setDecimalSeparator(u',');
        // Series 1 of the fixture: IPE 100 and IPE 200 (h, b, tw, tf, r in mm; curves).
        ProfileTable& t = values->ProfileTables;
        t.setCount(1, 2);
        const struct {
            const char* name;
            double h, b, tw, tf, r;
        } rows[] = {{"IPE 100", 100, 55, 4.1, 5.7, 7}, {"IPE 200", 200, 100, 5.6, 8.5, 12}};
        for (int p = 1; p <= 2; ++p) {
            const auto& r = rows[p - 1];
            t.setValue(1, 1, p, Cell(QString::fromLatin1(r.name)));
            int c = 2;
            for (double v : {r.h, r.b, r.tw, r.tf, r.r})
                t.setValue(1, c++, p, Cell(v));
            t.setValue(1, 7, p, Cell(QStringLiteral("a")));
            t.setValue(1, 8, p, Cell(QStringLiteral("b")));
        }
    }
    void TearDown() override
    {
        platform::Context::instance().setDecimalSeparator(u',');
        MainWindowTest::TearDown();
    }

    Form2* open()
    {
        window->ComSystem_Click();
        auto* d = dynamic_cast<Form2*>(window->systemInputDialog());
        if (d)
            platform::test::showActive(d);
        return d;
    }

    // A listed section with a name, a material and two distinct values.
    void addSection(int s, int code, const QString& name, double area)
    {
        Model& m = *model;
        m.CrossSectionCount = Int16(std::max<int>(m.CrossSectionCount, s));
        m.CrossSectionTable(s, CsName) = Cell(name);
        m.CrossSectionTable(s, CsE) = Cell(21000);
        m.CrossSectionTable(s, CsArea) = Cell(area);
        m.CrossSectionTable(s, CsAlphaT) = Cell(0.000012);
        m.CrossSectionTable(s, CsMaterial) = Cell(code);
        m.CrossSectionTable(s, CsSeries) = Cell(1);
        m.CrossSectionTable(s, CsProfileIndex) = Cell(1);
        m.CrossSectionTable(s, CsOrientation) = Cell(2);
    }

    void setBars(const std::vector<std::pair<int, int>>& sections)
    {
        Model& m = *model;
        const int b = int(sections.size());
        m.BarCount = Cell(b);
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, std::max(b, 1)});
        for (int i = 1; i <= b; ++i) {
            m.BarTable(BarStartSection, i) = Cell(sections[std::size_t(i - 1)].first);
            m.BarTable(BarEndSection, i) = Cell(sections[std::size_t(i - 1)].second);
        }
    }

    double row(int s, int r) const { return model->CrossSectionTable(s, r).num(); }
    static double box(Form2* d, int i) { return d->WerteBox[std::size_t(i)]->value(); }
    static void select(Form2* d, int row)
    {
        d->ListView1->setSelected(row, true);
        d->sections().ListView1_Click();
    }
};

// Published section values of IPE 100 and IPE 200 [cm², cm⁴].
constexpr double Ipe100Iy = 171.0, Ipe200A = 28.5, Ipe200Iy = 1943.0, Ipe200Iz = 142.4;

bool near(double value, double expected, double relative) { return std::abs(value - expected) <= relative * expected; }

TEST_F(SectionInput, MaterialsGiveTheirDefaultsAndControls)
{
    struct Material {
        const char* name;
        double E;
        double alphaT;
    };
    // Defaults of the material list, in list order.
    const Material materials[42] = {
        {"norm. Stahlprofile S235 (St37)", 21000, 0.000012}, {"norm. Stahlprofile S355 (St52)", 21000, 0.000012},
        {"typ. Stahlquerschnitt S235 (St37)", 21000, 0.000012}, {"typ. Stahlquerschnitt S355 (St52)", 21000, 0.000012},
        {"Aluminium", 7000, 0.000023},
        {"Nadelholz C14", 700, 8e-6}, {"Nadelholz C16", 800, 8e-6}, {"Nadelholz C18", 900, 8e-6},
        {"Nadelholz C20", 950, 8e-6}, {"Nadelholz C22", 1000, 8e-6}, {"Nadelholz C24", 1100, 8e-6},
        {"Nadelholz C27", 1150, 8e-6}, {"Nadelholz C30", 1200, 8e-6}, {"Nadelholz C35", 1300, 8e-6},
        {"Nadelholz C40", 1400, 8e-6}, {"Nadelholz C45", 1500, 8e-6}, {"Nadelholz C50", 1600, 8e-6},
        {"Laubholz D30", 1000, 8e-6}, {"Laubholz D35", 1000, 8e-6}, {"Laubholz D40", 1100, 8e-6},
        {"Laubholz D50", 1400, 8e-6}, {"Laubholz D60", 1700, 8e-6}, {"Laubholz D70", 2000, 8e-6},
        {"Brettschichtholz GL24h", 1160, 8e-6}, {"Brettschichtholz GL24c", 1160, 8e-6},
        {"Brettschichtholz GL28h", 1260, 8e-6}, {"Brettschichtholz GL28c", 1260, 8e-6},
        {"Brettschichtholz GL32h", 1370, 8e-6}, {"Brettschichtholz GL32c", 1370, 8e-6},
        {"Brettschichtholz GL36h", 1470, 8e-6}, {"Brettschichtholz GL36c", 1470, 8e-6}, {"KERTO-S", 1380, 8e-6},
        {"Beton C12/15", 2180.2, 1e-5}, {"Beton C16/20", 2341.7, 1e-5}, {"Beton C20/25", 2491.4, 1e-5},
        {"Beton C25/30", 2666.3, 1e-5}, {"Beton C30/37", 2830.9, 1e-5}, {"Beton C35/45", 2987.8, 1e-5},
        {"Beton C40/50", 3138.7, 1e-5}, {"Beton C45/55", 3284.6, 1e-5}, {"Beton C50/60", 3426.6, 1e-5},
        {"freier Querschnitt", 2000, 1e-5},
    };
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->ComboMaterial->ListCount(), 42);
    for (int i = 0; i < 42; ++i) {
        const Material& c = materials[i];
        d->ComboMaterial->setListIndex(i);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(d->ComboMaterial->List(i), QString::fromUtf8(c.name));
        EXPECT_DOUBLE_EQ(box(d, 0), c.E);
        EXPECT_DOUBLE_EQ(box(d, 3), c.alphaT);
        const bool rolled = i <= 1, free = i == 41;
        EXPECT_EQ(d->ComboProfile->isEnabled(), rolled);
        EXPECT_EQ(d->ComboProfile2->isEnabled(), rolled);
        EXPECT_EQ(d->Check1->isEnabled(), rolled);
        EXPECT_EQ(d->Label1->isHidden(), rolled);
        EXPECT_EQ(d->Command4->isEnabled(), !rolled);
        EXPECT_EQ(d->Command3->isEnabled(), free);
        EXPECT_EQ(d->Text1->isEnabled(), free);
        EXPECT_EQ(d->Label5_1->isEnabled(), free);
        for (int b = 0; b <= 8; ++b)
            EXPECT_EQ(d->WerteBox[std::size_t(b)]->isEnabled(), free) << b;
        // S235 21.8, S355 32.7; the other materials keep the last steel's.
        const float fyd = (i == 0 || i == 2) ? 21.8f : 32.7f;
        EXPECT_EQ(d->DesignYieldStrength, fyd);
    }
    d->ComAbbruch_Click();
}

TEST_F(SectionInput, TurningAndTheSteelChangeTheShownValues)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->ComboProfile2->setListIndex(1);
    // IPE 200: A = 2 b tf + (h - 2 tf) tw + (4 - pi) r² = 28.48 cm².
    EXPECT_NEAR(box(d, 1), 2 * 10 * 0.85 + (20 - 1.7) * 0.56 + (4 - 3.141592654) * 1.44, 0.01);
    EXPECT_TRUE(near(box(d, 1), Ipe200A, 0.01));
    EXPECT_TRUE(near(box(d, 2), Ipe200Iy, 0.005)) << box(d, 2);
    std::array<double, 16> upright{};
    for (int i = 0; i < 16; ++i)
        upright[std::size_t(i)] = box(d, i);

    d->Check1->setValue(1);
    EXPECT_TRUE(near(box(d, 2), Ipe200Iz, 0.005)) << box(d, 2);
    // Wo, Wu about z: Iz / (b / 2).
    EXPECT_NEAR(box(d, 5), box(d, 2) / 5.0, 0.01);
    EXPECT_NEAR(box(d, 6), box(d, 2) / 5.0, 0.01);
    const ProfileSectionValues& v = d->sections().sectionValues();
    EXPECT_DOUBLE_EQ(box(d, 7), v.AqY);
    EXPECT_DOUBLE_EQ(box(d, 1), upright[1]);
    EXPECT_DOUBLE_EQ(box(d, 9), upright[9]);
    for (auto [a, b] : {std::pair{4, 8}, {10, 11}, {12, 13}, {14, 15}}) {
        EXPECT_DOUBLE_EQ(box(d, a), upright[std::size_t(b)]) << a;
        EXPECT_DOUBLE_EQ(box(d, b), upright[std::size_t(a)]) << b;
    }
    d->Check1->setValue(0);
    for (int i = 1; i < 16; ++i)
        EXPECT_DOUBLE_EQ(box(d, i), upright[std::size_t(i)]) << i;

    // S355: only the plastic values change, by 32.7 / 21.8.
    d->ComboMaterial->setListIndex(1);
    const double ratio = double(32.7f) / double(21.8f);
    for (int i = 1; i < 16; ++i) {
        const bool plastic = i == 9 || i == 10 || i == 11 || i == 14 || i == 15;
        EXPECT_NEAR(box(d, i), plastic ? upright[std::size_t(i)] * ratio : upright[std::size_t(i)],
                    1e-9 * std::abs(upright[std::size_t(i)]) + 1e-12)
            << i;
    }
    d->ComAbbruch_Click();
}

// The section-value record lives as long as the program: a step that cannot
// be computed at the next opening keeps the value of the profile computed
// before, and the height and width of a rolled I are the ones the section
// drawing falls back on.
TEST_F(SectionInput, TheRecordOutlivesTheDialogAndSharesTheProfileSize)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->ComboProfile2->setListIndex(1);
    const double iy = box(d, 4);
    EXPECT_GT(iy, 8.0);
    EXPECT_EQ(model->ProfileHeight, 200.0);
    EXPECT_EQ(model->ProfileWidth, 100.0f);
    d->ComAbbruch_Click();

    // IPE 100 becomes a row of zeros: A = 0, so iy cannot be formed.
    for (int c = 2; c <= 6; ++c)
        values->ProfileTables.setValue(1, c, 1, Cell(0.0));
    d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(box(d, 1), 0.0);
    EXPECT_DOUBLE_EQ(box(d, 4), iy);
    EXPECT_EQ(model->ProfileHeight, 0.0);
    d->ComAbbruch_Click();
}

// The design values of a haunched bar are computed into the same record: an
// opening whose profile cannot be computed shows the last station's Iy.
TEST_F(SectionInput, TheDesignValuesOfAHaunchedBarLeaveTheirIyInTheRecord)
{
    // A rectangle 30 x 40 haunched to 30 x 60: at its end Iy = 30 * 60^3 / 12.
    Model& m = *model;
    m.CrossSectionCount = 2;
    for (int s = 1; s <= 2; ++s) {
        m.CrossSectionTable(s, CsMaterial) = Cell(36);
        m.CrossSectionTable(s, CsSeries) = Cell(1);
        m.CrossSectionTable(s, 13) = Cell(30.0);
        m.CrossSectionTable(s, 14) = Cell(s == 1 ? 40.0 : 60.0);
    }
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
    m.BarCount = Cell(1);
    m.BarTable(BarStartSection, 1) = Cell(1);
    m.BarTable(BarEndSection, 1) = Cell(2);
    PrepareDesignSectionValues(m, values->Design);

    // IPE 100 without a number for its height: Iy cannot be formed.
    values->ProfileTables.setValue(1, 2, 1, Cell(QStringLiteral("x")));
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(box(d, 2), 540000, 0.05);
    d->ComAbbruch_Click();
}

TEST_F(SectionInput, InsertStoresTheShownValuesAndNames)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    auto& c1 = d->Command1;
    d->ComboProfile2->setListIndex(1);
    c1[0]->click();
    d->ComboProfile2->setListIndex(1);
    d->Check1->setValue(1);
    c1[0]->click();
    d->ComboMaterial->setListIndex(40);
    c1[0]->click();
    d->ComboMaterial->setListIndex(41);
    d->Text1->setText(QStringLiteral("Stütze"));
    c1[0]->click();
    ASSERT_EQ(model->CrossSectionCount, 4);

    EXPECT_EQ(model->CrossSectionTable(1, CsName).str(), QStringLiteral("IPE 200 - S235 (St37)"));
    EXPECT_TRUE(near(row(1, CsArea), Ipe200A, 0.01));
    EXPECT_TRUE(near(row(1, CsInertia), Ipe200Iy, 0.005));
    EXPECT_TRUE(near(row(1, RowOtherI), Ipe200Iz, 0.005));
    EXPECT_EQ(row(1, CsMaterial), 1);
    EXPECT_EQ(row(1, CsSeries), 1);
    EXPECT_EQ(row(1, CsProfileIndex), 2);
    EXPECT_EQ(row(1, CsOrientation), 2);
    EXPECT_NEAR(row(1, 24), row(1, CsArea) * 21.8, 1e-3);

    EXPECT_EQ(model->CrossSectionTable(2, CsName).str(), QStringLiteral("IPE 200 - S235 (St37) (90° gedreht)"));
    EXPECT_TRUE(near(row(2, CsInertia), Ipe200Iz, 0.005));
    EXPECT_TRUE(near(row(2, RowOtherI), Ipe200Iy, 0.005));
    EXPECT_DOUBLE_EQ(row(2, RowIy), row(1, RowIz));
    EXPECT_EQ(row(2, CsOrientation), 1);

    EXPECT_EQ(model->CrossSectionTable(3, CsName).str(), QStringLiteral("Beton C50/60"));
    EXPECT_EQ(row(3, CsE), 3426.6);
    EXPECT_EQ(row(3, CsMaterial), 41);
    // Values that came from no standard shape name none; no shape has been
    // taken over yet, so the dimensions are 0.
    EXPECT_EQ(row(3, CsSeries), 0);
    for (int r = 13; r <= 18; ++r)
        EXPECT_EQ(row(3, r), 0) << r;
    EXPECT_EQ(model->CrossSectionTable(4, CsName).str(), QStringLiteral("Stütze"));

    // The inputs are back at rest.
    EXPECT_EQ(d->ComboMaterial->ListIndex(), 0);
    EXPECT_EQ(d->Check1->Value(), 0);
    EXPECT_TRUE(d->Text1->text().isEmpty());
    EXPECT_TRUE(d->Register->TabEnabled(Form2::TabNodes));
    ASSERT_EQ(d->ListView1->itemCount(), 4);
    EXPECT_EQ(d->ListView1->itemText(2), QStringLiteral("2"));
    EXPECT_EQ(d->ListView1->subItem(2, 1), QStringLiteral("IPE 200 - S235 (St37) (90° gedreht)"));
    // Rows 2, 4, ... in light grey.
    EXPECT_TRUE(d->ListView1->alternatingRowColors());
    EXPECT_EQ(d->ListView1->palette().color(QPalette::AlternateBase), QColor(224, 224, 224));
    d->ComAbbruch_Click();
    EXPECT_EQ(model->CrossSectionCount, 0);
}

// A series whose table gave a negative count lists no profile; a section
// of it names no profile (row 12 = 0) and is taken for editing again.
TEST_F(SectionInput, ASeriesWithANegativeCountListsNoProfile)
{
    values->ProfileTables.setCount(5, -3);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->ComboProfile->setListIndex(4);
    EXPECT_EQ(d->ComboProfile2->ListCount(), 0);
    d->Command1[0]->click();
    ASSERT_EQ(model->CrossSectionCount, 1);
    EXPECT_EQ(model->CrossSectionTable(1, CsName).str(), QStringLiteral(" - S235 (St37)"));
    EXPECT_EQ(row(1, CsSeries), 5);
    EXPECT_EQ(row(1, CsProfileIndex), 0);
    select(d, 1);
    d->Command1[1]->click();
    EXPECT_EQ(d->ComboProfile->ListIndex(), 4);
    EXPECT_EQ(d->ComboProfile2->ListIndex(), -1);
    d->Command1[2]->click();
    EXPECT_EQ(row(1, CsProfileIndex), 0);
    d->ComAbbruch_Click();
}

TEST_F(SectionInput, ListShowsTheNumbersInTheLocale)
{
    for (QChar sep : {QChar(u','), QChar(u'.')}) {
        platform::Context::instance().setDecimalSeparator(sep);
        addSection(1, 3, QStringLiteral("Q1"), 28.4841);
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        const QString comma = sep == u',' ? QStringLiteral(",") : QStringLiteral(".");
        EXPECT_EQ(d->ListView1->subItem(1, 2), QStringLiteral("21000") + comma + QStringLiteral("000"));
        EXPECT_EQ(d->ListView1->subItem(1, 3), QStringLiteral("28") + comma + QStringLiteral("484"));
        EXPECT_EQ(d->ListView1->subItem(1, 4), QStringLiteral("0") + comma + QStringLiteral("000"));
        EXPECT_EQ(d->ListView1->subItem(1, 8), QStringLiteral("0") + comma + QStringLiteral("000012"));
        d->ComAbbruch_Click();
    }
}

TEST_F(SectionInput, DeletingRenumbersSectionsAndBars)
{
    for (int s = 1; s <= 3; ++s)
        addSection(s, 3, QStringLiteral("Q%1").arg(s), 10.0 * s);
    setBars({{1, 3}, {3, 1}, {1, 1}});
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    select(d, 2);
    d->Command1[3]->click();
    EXPECT_EQ(model->CrossSectionCount, 2);
    EXPECT_EQ(model->CrossSectionTable(2, CsName).str(), QStringLiteral("Q3"));
    EXPECT_EQ(row(2, CsArea), 30);
    EXPECT_TRUE(model->CrossSectionTable(3, CsName).str().isEmpty());
    for (int r = 2; r <= CrossSectionRows; ++r)
        EXPECT_EQ(row(3, r), 0) << r;
    const int expected[3][2] = {{1, 2}, {2, 1}, {1, 1}};
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(model->BarTable(BarStartSection, b).toInt(), expected[b - 1][0]) << b;
        EXPECT_EQ(model->BarTable(BarEndSection, b).toInt(), expected[b - 1][1]) << b;
    }
    ASSERT_EQ(d->ListView1->itemCount(), 2);
    EXPECT_EQ(d->ListView1->subItem(2, 1), QStringLiteral("Q3"));
    d->ComAbbruch_Click();
}

TEST_F(SectionInput, RefusalsShowTheirMessages)
{
    struct Case {
        int sections;
        bool barOnSection1;
        int button;
        bool selectFirst;
        const char* text;
    };
    const Case cases[] = {
        {50, false, 0, false, "Zulässige Anzahl an Querschnitten ist erreicht !"},
        {0, false, 3, false, "Es sind keine Datensätze vorhanden !"},
        {2, false, 3, false, "Es wurde kein Datensatz markiert !"},
        {2, true, 3, true, "Dieser Querschnitt ist einem Stab zugeordnet. Er kann nicht gelöscht werden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        model->CrossSectionCount = 0;
        for (int s = 1; s <= c.sections; ++s)
            addSection(s, 3, QStringLiteral("Q%1").arg(s), s);
        setBars(c.barOnSection1 ? std::vector<std::pair<int, int>>{{2, 1}} : std::vector<std::pair<int, int>>{});
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        if (c.selectFirst)
            select(d, 1);
        {
            ScriptedMessages messages;
            messages.expectExactly(QString::fromUtf8(c.text), QStringLiteral("Hinweis"));
            d->sections().Command1_Click(c.button);
        }
        EXPECT_EQ(model->CrossSectionCount, c.sections);
        EXPECT_EQ(d->ListView1->itemCount(), c.sections);
        if (c.sections > 0) {
            EXPECT_EQ(model->CrossSectionTable(c.sections, CsName).str(), QStringLiteral("Q%1").arg(c.sections));
        }
        EXPECT_TRUE(model->CrossSectionTable(51, CsName).str().isEmpty());
        d->ComAbbruch_Click();
    }
}

TEST_F(SectionInput, EditPutsTheStoredValuesOverTheHandlersWork)
{
    // A turned IPE 200 whose stored values differ from what the tables give.
    addSection(1, 1, QStringLiteral("IPE 200 - S235 (St37) (90° gedreht)"), 11);
    Model& m = *model;
    m.CrossSectionTable(1, CsProfileIndex) = Cell(2);
    m.CrossSectionTable(1, CsOrientation) = Cell(1);
    const std::pair<int, int> boxRows[] = {{1, CsArea}, {2, CsInertia}, {5, CsWo}, {6, CsWu}, {7, CsShearArea},
                                           {4, RowIy},  {8, RowIz},    {9, 24},   {10, 25},  {11, 26},
                                           {12, 27},    {13, 28},      {14, 29},  {15, 30}};
    for (auto [b, r] : boxRows)
        m.CrossSectionTable(1, r) = Cell(100.0 + b);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->ComboProfile2->ListIndex(), 0);
    select(d, 1);
    d->Command1[1]->click();
    EXPECT_EQ(d->ComboProfile->ListIndex(), 0);
    EXPECT_EQ(d->ComboProfile2->ListIndex(), 1);
    EXPECT_EQ(d->Check1->Value(), 1);
    for (auto [b, r] : boxRows)
        EXPECT_EQ(box(d, b), 100.0 + b) << b;
    // The turn box recomputed the profile that stood in the lists (IPE 100);
    // the profile lists computed nothing while the stored values went in.
    EXPECT_EQ(d->SelectedProfile, 1);
    EXPECT_TRUE(near(d->sections().sectionValues().Iy, Ipe100Iy, 0.01)) << d->sections().sectionValues().Iy;
    EXPECT_FALSE(d->FillingInputs);
    EXPECT_TRUE(d->EditingExistingSection);
    EXPECT_EQ(d->EditedSection, 1);
    EXPECT_TRUE(d->Command1[2]->isEnabled());
    EXPECT_FALSE(d->Command1[0]->isEnabled());

    d->Command1[2]->click();
    EXPECT_EQ(m.CrossSectionTable(1, CsName).str(), QStringLiteral("IPE 200 - S235 (St37) (90° gedreht)"));
    EXPECT_EQ(row(1, CsArea), 101);
    EXPECT_TRUE(near(row(1, RowOtherI), Ipe100Iy, 0.01));
    EXPECT_EQ(row(1, CsProfileIndex), 2);
    EXPECT_FALSE(d->EditingExistingSection);
    EXPECT_TRUE(d->Command1[0]->isEnabled());
    EXPECT_FALSE(d->Command1[2]->isEnabled());
    d->ComAbbruch_Click();
}

TEST_F(SectionInput, ApplyAfterDeleteWritesNoSection)
{
    for (int s = 1; s <= 3; ++s)
        addSection(s, 3, QStringLiteral("Q%1").arg(s), s);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    select(d, 3);
    d->Command1[1]->click();
    d->ListView1->setSelected(3, false);
    select(d, 1);
    d->Command1[3]->click();
    ASSERT_EQ(model->CrossSectionCount, 2);
    d->Command1[2]->setEnabled(true);
    d->Command1[2]->click();
    EXPECT_EQ(model->CrossSectionTable(1, CsName).str(), QStringLiteral("Q2"));
    EXPECT_EQ(row(1, CsArea), 2);
    EXPECT_EQ(model->CrossSectionTable(2, CsName).str(), QStringLiteral("Q3"));
    d->ComAbbruch_Click();
}

// A click on the list's empty space is a click on the list: with sections
// listed it offers "Bearbeiten" and "Löschen"; a double click there runs
// "Bearbeiten", which finds no entry and only switches the buttons.
TEST_F(SectionInput, ClickOnTheListsEmptySpaceActsAsOnAnEntry)
{
    for (int s = 1; s <= 2; ++s)
        addSection(s, 3, QStringLiteral("Q%1").arg(s), s);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    QWidget* space = d->ListView1->viewport();
    const QPointF below(10, space->height() - 5);
    ASSERT_EQ(d->ListView1->itemAt(below.toPoint()), nullptr);
    ASSERT_TRUE(d->Command1[0]->isEnabled());
    ASSERT_FALSE(d->Command1[1]->isEnabled());
    platform::test::clickWidget(space, below);
    EXPECT_FALSE(d->Command1[0]->isEnabled());
    EXPECT_TRUE(d->Command1[1]->isEnabled());
    EXPECT_FALSE(d->Command1[2]->isEnabled());
    EXPECT_TRUE(d->Command1[3]->isEnabled());

    d->sections().RefreshSectionList();
    QMouseEvent twice(QEvent::MouseButtonDblClick, below, space->mapToGlobal(below), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(space, &twice);
    EXPECT_FALSE(d->Command1[0]->isEnabled());
    EXPECT_FALSE(d->Command1[1]->isEnabled());
    EXPECT_TRUE(d->Command1[2]->isEnabled());
    EXPECT_FALSE(d->Command1[3]->isEnabled());
    EXPECT_FALSE(d->EditingExistingSection);
    d->ComAbbruch_Click();
}

TEST_F(SectionInput, ModuliTableGivesItsNumberUnderEitherSeparator)
{
    struct Case {
        QChar separator;
        int pick; // -1: as it opens
        const char* shown;
        double modulus;
    };
    // The list shows its own texts with the decimal comma in either setting.
    for (const Case& c : {Case{u',', -1, "2341,70", 2341.7}, Case{u'.', -1, "2341,70", 2341.7},
                          Case{u',', 11, "3400,00", 3400}, Case{u'.', 11, "3400,00", 3400},
                          Case{u'.', 0, "2180,20", 2180.2}, Case{u'.', 13, "3900,00", 3900}}) {
        platform::Context::instance().setDecimalSeparator(c.separator);
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        d->ComboMaterial->setListIndex(41);
        d->Command3->click();
        auto* e = openWindow<Form47>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->windowTitle(), QStringLiteral("  E - Module"));
        EXPECT_FALSE(d->isEnabled());
        EXPECT_EQ(e->Combo1->ListCount(), 14);
        if (c.pick >= 0)
            e->Combo1->setListIndex(c.pick);
        else
            EXPECT_EQ(e->Combo1->Text(), QStringLiteral("C16/20"));
        EXPECT_EQ(e->Text1->text(), QString::fromLatin1(c.shown));
        e->ComEnde->click();
        EXPECT_EQ(openWindow<Form47>(), nullptr);
        EXPECT_TRUE(d->isEnabled());
        EXPECT_EQ(box(d, 0), c.modulus);
        d->ComAbbruch_Click();
    }
}

TEST_F(SectionInput, OrientationInfoHoldsTheDialog)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Command5->click();
    auto* w = openWindow<Form41>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Info zur Querschnittsausrichtung"));
    EXPECT_FALSE(d->isEnabled());
    w->Command1->click();
    EXPECT_TRUE(d->isEnabled());
    d->ComAbbruch_Click();
}

// ------------------------------------------------------------ shapes

class ShapeInput : public SectionInput {
protected:
    // Opens the shapes dialog for material list index `material` and chooses a shape.
    Form48* openShapes(Form2* d, int material, int shape, std::initializer_list<double> dims, double d2 = 3.0,
                       double d1 = 3.0, bool turned = false)
    {
        d->ComboMaterial->setListIndex(material);
        d->Command4->click();
        Form48* f = openWindow<Form48>();
        if (!f)
            return nullptr;
        f->Command1[std::size_t(shape - 1)]->click();
        int i = 0;
        for (double v : dims)
            f->Text1[std::size_t(i++)]->setValue(v);
        f->Text1[7]->setValue(d2);
        f->Text1[6]->setValue(d1);
        if (turned)
            f->Check1->setValue(1);
        return f;
    }
};

constexpr int Concrete = 33; // "Beton C16/20"
constexpr int Timber = 10;   // "Nadelholz C24"

TEST_F(ShapeInput, ConcreteRectangleIsWorkedOutAndRecorded)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    Form48* f = openShapes(d, Concrete, 1, {20, 40});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Rechteck-od. Quadratquerschnitte"));
    EXPECT_FALSE(d->isEnabled());
    EXPECT_TRUE(f->Text1[6]->isEnabled());
    EXPECT_FALSE(f->Check1->isEnabled());
    EXPECT_EQ(d->EditedSection, 1);
    f->Command2->click();
    EXPECT_EQ(openWindow<Form48>(), nullptr);
    EXPECT_TRUE(d->isEnabled());
    // b h = 800, b h³/12, b h²/6, sqrt(I/A).
    EXPECT_NEAR(box(d, 1), 800, 1e-9);
    EXPECT_NEAR(box(d, 2), 106666.6667, 1e-4);
    EXPECT_NEAR(box(d, 5), 5333.3333, 1e-3);
    EXPECT_NEAR(box(d, 6), 5333.3333, 1e-3);
    EXPECT_NEAR(box(d, 7), 800, 1e-9);
    EXPECT_NEAR(box(d, 4), 11.54701, 1e-5);
    EXPECT_NEAR(box(d, 8), 5.7735, 1e-4);
    EXPECT_EQ(row(1, CsSeries), 1);
    EXPECT_EQ(row(1, 13), 20);
    EXPECT_EQ(row(1, 14), 40);
    EXPECT_EQ(row(1, RowD2), 3);
    EXPECT_EQ(row(1, RowD1), 3);
    EXPECT_EQ(row(1, CsOrientation), 2);
    EXPECT_EQ(row(1, CsMaterial), Concrete + 1);

    d->Command1[0]->click();
    ASSERT_EQ(model->CrossSectionCount, 1);
    EXPECT_EQ(model->CrossSectionTable(1, CsName).str(), QStringLiteral("Beton C16/20"));
    EXPECT_EQ(row(1, CsSeries), 1);
    EXPECT_EQ(row(1, 13), 20);
    EXPECT_EQ(row(1, 14), 40);
    EXPECT_EQ(row(1, RowD2), 3);
    EXPECT_NEAR(row(1, CsInertia), 106666.6667, 1e-4);
    EXPECT_NEAR(row(1, RowOtherI), 40 * 8000 / 12.0, 1e-4);

    // Taken for editing, the stored rectangle opens again with its values.
    select(d, 1);
    d->Command1[1]->click();
    d->Command4->click();
    f = openWindow<Form48>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Text1[0]->isHidden());
    EXPECT_TRUE(f->Text1[2]->isHidden());
    EXPECT_EQ(f->Text1[1]->value(), 40);
    EXPECT_TRUE(f->Text1[7]->isEnabled());
    f->Command3->click();
    d->Command1[2]->click();
    EXPECT_EQ(row(1, CsSeries), 1);
    EXPECT_EQ(row(1, 14), 40);
    d->ComAbbruch_Click();
}

TEST_F(ShapeInput, TurnedTeeSwapsItsValues)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    Form48* f = openShapes(d, Timber, 2, {100, 30, 20, 60}, 3, 3, true);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d->DesignYieldStrength, 32.7f);
    f->Command2->click();
    EXPECT_EQ(openWindow<Form48>(), nullptr);
    // Iz = h1 b1³/12 + h2 b2³/12; Aq for shear in y = b1 h1.
    EXPECT_NEAR(box(d, 2), 20 * 1e6 / 12 + 60 * 27000 / 12.0, 1e-3);
    EXPECT_NEAR(box(d, 7), 2000, 1e-9);
    EXPECT_NEAR(box(d, 1), 3800, 1e-9);
    EXPECT_EQ(d->Check1->Value(), 1);
    EXPECT_EQ(row(1, CsOrientation), 1);
    EXPECT_EQ(row(1, CsSeries), 2);
    d->ComAbbruch_Click();
}

// The ring's radii and an outline without area refuse the transfer before
// anything but the dimensions is taken over.
TEST_F(ShapeInput, RefusalsBeforeTheTransferLeaveTabAndSectionAsTheyWere)
{
    struct Case {
        int shape;
        std::initializer_list<double> dims;
        const char* text;
        const char* title; // empty: the program's title
        bool commitDisabled;
    };
    const Case cases[] = {
        {8, {5, 5}, "Unzulässige Eingabe, Ri muss kleiner Ra sein!", "Hinweis", false},
        {1, {0, 30}, "Die eingegebenen Koordinaten ergeben keine definierte Fläche ! ", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        std::array<double, 16> before{};
        for (int i = 0; i < 16; ++i)
            before[std::size_t(i)] = box(d, i);
        std::array<double, CrossSectionRows> slot{};
        for (int r = 2; r <= CrossSectionRows; ++r)
            slot[std::size_t(r - 1)] = row(1, r);
        Form48* f = openShapes(d, Timber, c.shape, c.dims);
        ASSERT_NE(f, nullptr);
        // The material choice itself changes E and alpha,T only, and the
        // opening writes the material code into the section.
        before[0] = box(d, 0);
        before[3] = box(d, 3);
        slot[std::size_t(CsMaterial - 1)] = Timber + 1;
        {
            ScriptedMessages messages;
            messages.expectExactly(QString::fromUtf8(c.text),
                                   *c.title ? QString::fromUtf8(c.title) : applicationTitle());
            f->Command2->click();
        }
        ASSERT_EQ(openWindow<Form48>(), f);
        EXPECT_EQ(f->Command2->isEnabled(), !c.commitDisabled);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(box(d, i), before[std::size_t(i)]) << i;
        EXPECT_EQ(d->Check1->Value(), 0);
        ASSERT_TRUE(d->sections().shownShape().has_value());
        EXPECT_EQ(d->sections().shownShape()->dims[1], float(*std::next(c.dims.begin())));
        f->Command3->click();
        EXPECT_EQ(openWindow<Form48>(), nullptr);
        for (int r = 2; r <= CrossSectionRows; ++r)
            EXPECT_EQ(row(1, r), slot[std::size_t(r - 1)]) << r;
        d->ComAbbruch_Click();
    }
}

TEST_F(ShapeInput, HalfTheHeightStillPasses)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    Form48* f = openShapes(d, Concrete, 1, {20, 30}, 15, 15);
    ASSERT_NE(f, nullptr);
    ScriptedMessages none;
    f->Command2->click();
    EXPECT_EQ(openWindow<Form48>(), nullptr);
    EXPECT_EQ(row(1, RowD2), 15);
    EXPECT_EQ(row(1, RowD1), 15);
    d->ComAbbruch_Click();
}

// Every concrete shape holds d2, then d1, within half of its second
// dimension as written into the section (a T's web width, a U's clear width,
// the circle's hidden second input), turned or not. A refusal comes after
// the tab and the section took the shape over.
TEST_F(ShapeInput, EveryConcreteShapeHoldsTheReinforcementWithinHalfItsSecondDimension)
{
    struct Case {
        int shape;
        std::initializer_list<double> dims;
        bool turned;
        double area; // by hand
    };
    const Case cases[] = {
        {1, {20, 30}, false, 600},
        {2, {100, 4, 20, 60}, false, 2240},
        {2, {100, 4, 20, 60}, true, 2240},
        {3, {10, 80, 10, 40, 10}, false, 1800},
        {4, {10, 50, 30, 10}, false, 900},
        {5, {10, 60, 10, 8, 70, 12}, false, 3000},
        {6, {20, 1, 30, 2, 40, 3}, false, 170},
        {7, {12, 50}, false, 3.14159265358979 * 144},
        {8, {15, 10}, false, 3.14159265358979 * 125},
    };
    const QString d2Refused = QStringLiteral("Achsabstand der Bewehrung d2 unzulässig, bitte ändern!");
    const QString d1Refused = QStringLiteral("Achsabstand der Bewehrung d1 unzulässig, bitte ändern!");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << (c.turned ? " turned" : ""));
        // Each shape on a new position: "Abbruch" leaves the slot of the
        // case before, turn included, to the next shapes dialog.
        model->resetToEmptyPosition();
        model->applyStartupPresets();
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        const double half = *std::next(c.dims.begin()) / 2;
        Form48* f = openShapes(d, Concrete, c.shape, c.dims, half + 0.1, half, c.turned);
        ASSERT_NE(f, nullptr);
        {
            ScriptedMessages messages;
            messages.expectExactly(d2Refused, QStringLiteral(" Fehler"));
            f->Command2->click();
        }
        ASSERT_EQ(openWindow<Form48>(), f);
        EXPECT_NEAR(box(d, 1), c.area, 1e-3 * c.area);
        EXPECT_EQ(d->Check1->Value(), c.turned ? 1 : 0);
        EXPECT_EQ(row(1, CsSeries), c.shape);
        EXPECT_EQ(row(1, 14), 2 * half);
        EXPECT_EQ(row(1, CsOrientation), c.turned ? 1 : 2);
        EXPECT_EQ(row(1, RowD2), half + 0.1);
        f->Text1[7]->setValue(half);
        f->Text1[6]->setValue(half + 0.1);
        {
            ScriptedMessages messages;
            messages.expectExactly(d1Refused, QStringLiteral(" Fehler"));
            f->Command2->click();
        }
        ASSERT_EQ(openWindow<Form48>(), f);
        EXPECT_EQ(row(1, RowD1), half + 0.1);
        f->Text1[6]->setValue(half);
        {
            ScriptedMessages none;
            f->Command2->click();
        }
        EXPECT_EQ(openWindow<Form48>(), nullptr);
        EXPECT_EQ(row(1, RowD2), half);
        EXPECT_EQ(row(1, RowD1), half);
        d->ComAbbruch_Click();
    }
}

// A section whose values came from no shape, and a rolled one, take the
// dimensions of the last shape taken over; row 11 names no shape (or the
// series), so the graphic, the haunch check and the printout pass them by.
TEST_F(ShapeInput, SectionsOfNoShapeTakeTheLastShapesDimensions)
{
    for (int s = 1; s <= 4; ++s)
        for (int r = 11; r <= 23; ++r)
            model->CrossSectionTable(s, r) = Cell(0);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    Form48* f = openShapes(d, Timber, 1, {20, 40});
    ASSERT_NE(f, nullptr);
    f->Command2->click();
    d->Command1[0]->click();
    for (int s = 2; s <= 3; ++s) {
        d->ComboMaterial->setListIndex(Concrete);
        d->Command1[0]->click();
    }
    d->ComboProfile2->setListIndex(1);
    d->Command1[0]->click();
    ASSERT_EQ(model->CrossSectionCount, 4);
    // The hidden inputs of the rectangle kept the 1.0 of a slot without a shape.
    const double taken[6] = {20, 40, 1, 1, 1, 1};
    for (int s = 1; s <= 4; ++s)
        for (int r = 13; r <= 18; ++r)
            EXPECT_EQ(row(s, r), taken[r - 13]) << s << " row " << r;
    EXPECT_EQ(row(1, CsSeries), 1);
    EXPECT_EQ(row(2, CsSeries), 0);
    EXPECT_EQ(row(4, CsSeries), 1);
    EXPECT_EQ(row(4, CsProfileIndex), 2);

    // IPE 200 is drawn 200 mm deep, a concrete section of no shape as a line.
    EXPECT_EQ(SectionDrawDepth(*model, values->ProfileTables, 4), 0.2);
    EXPECT_EQ(SectionDrawDepth(*model, values->ProfileTables, 2), std::nullopt);
    // Two concrete sections of no shape pass the input; the run refuses
    // the haunch it cannot build.
    setBars({{2, 3}});
    EXPECT_EQ(CheckHaunchedBar(*model, 1), 0);
    setBars({});

    // Taken for editing, the section opens the shapes dialog with no shape
    // chosen and the dimensions it holds.
    select(d, 2);
    d->Command1[1]->click();
    d->Command4->click();
    f = openWindow<Form48>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Text1[0]->isHidden());
    EXPECT_EQ(f->Text1[0]->value(), 20);
    EXPECT_EQ(f->Text1[1]->value(), 40);
    f->Command3->click();
    d->ComAbbruch_Click();
}

// A section taken for editing keeps the shape it was worked out from: a T
// chosen for another section since does not lend it its rows, which would
// make it a T with the rectangle's A and I.
TEST_F(ShapeInput, EditingKeepsTheSectionsOwnShape)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    Form48* f = openShapes(d, Concrete, 1, {20, 40});
    ASSERT_NE(f, nullptr);
    f->Command2->click();
    d->Command1[0]->click();
    f = openShapes(d, Concrete, 2, {100, 30, 20, 60});
    ASSERT_NE(f, nullptr);
    f->Command2->click();
    d->Command1[0]->click();
    ASSERT_EQ(model->CrossSectionCount, 2);
    ASSERT_EQ(row(2, CsSeries), 2);

    select(d, 1);
    d->Command1[1]->click();
    d->Command1[2]->click();
    EXPECT_EQ(row(1, CsSeries), 1);
    EXPECT_EQ(row(1, 13), 20);
    EXPECT_EQ(row(1, 14), 40);
    EXPECT_NEAR(row(1, CsArea), 800, 1e-9);
    d->ComAbbruch_Click();
}

// The kept shape lasts only while the shown values come from it: a shaped
// section made a free one and given a typed area, or moment of inertia, is
// no longer that shape; a typed E or alpha,T, which no shape gives, and the
// change of material alone leave it the shape.
TEST_F(ShapeInput, TypedSectionValuesEndTheKeptShape)
{
    constexpr int FreeSection = 41;
    struct Case {
        int box;
        const char* typed;
        bool keepsShape;
    };
    for (const Case& c : {Case{-1, "", true}, Case{0, "3000", true}, Case{1, "500", false},
                          Case{2, "90000", false}, Case{4, "12", true}, Case{5, "12000", false},
                          Case{7, "600", false}}) {
        SCOPED_TRACE(c.box);
        model->resetToEmptyPosition();
        model->applyStartupPresets();
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        Form48* f = openShapes(d, Concrete, 1, {20, 40});
        ASSERT_NE(f, nullptr);
        f->Command2->click();
        d->Command1[0]->click();
        f = openShapes(d, Concrete, 2, {100, 30, 20, 60});
        ASSERT_NE(f, nullptr);
        f->Command2->click();
        d->Command1[0]->click();
        ASSERT_EQ(model->CrossSectionCount, 2);

        select(d, 1);
        d->Command1[1]->click();
        d->ComboMaterial->setListIndex(FreeSection);
        if (c.box >= 0) {
            ASSERT_TRUE(d->WerteBox[std::size_t(c.box)]->isEnabled());
            ASSERT_TRUE(platform::test::typeEntry(d->WerteBox[std::size_t(c.box)], QString::fromUtf8(c.typed)));
        }
        d->Command1[2]->click();
        EXPECT_EQ(row(1, CsMaterial), FreeSection + 1);
        if (c.keepsShape) {
            EXPECT_EQ(row(1, CsSeries), 1);
            EXPECT_EQ(row(1, 13), 20);
            EXPECT_EQ(row(1, 14), 40);
        } else {
            // Row 11 names no shape; rows 13 to 18 are the last shape's.
            EXPECT_EQ(row(1, CsSeries), 0);
            EXPECT_EQ(row(1, 13), 100);
            EXPECT_EQ(row(1, 14), 30);
        }
        d->ComAbbruch_Click();
    }
}

// "Abbruch" puts back the sections the dialog opened with; a slot above
// them keeps what the dialog wrote there, and the shapes dialog of the next
// new section opens with it.
TEST_F(ShapeInput, AbbruchLeavesTheSlotsAboveTheOpeningSectionsAsTheDialogLeftThem)
{
    for (const int sections : {0, 1}) {
        SCOPED_TRACE(sections);
        model->resetToEmptyPosition();
        model->applyStartupPresets();
        if (sections == 1)
            addSection(1, Timber + 1, QStringLiteral("Nadelholz C24"), 100);
        const int slot = sections + 1;
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        if (sections == 1)
            model->CrossSectionTable(1, CsArea) = Cell(250);
        Form48* f = openShapes(d, Concrete, 1, {30, 60}, 5, 4);
        ASSERT_NE(f, nullptr);
        f->Command2->click();
        d->Command1[0]->click();
        ASSERT_EQ(model->CrossSectionCount, slot);
        d->ComAbbruch_Click();

        EXPECT_EQ(model->CrossSectionCount, sections);
        if (sections == 1) {
            EXPECT_EQ(row(1, CsArea), 100);
        }
        EXPECT_EQ(model->CrossSectionTable(slot, CsName).str(), QStringLiteral("Beton C16/20"));
        EXPECT_EQ(row(slot, CsArea), 1800);
        EXPECT_EQ(row(slot, RowD2), 5);
        EXPECT_EQ(row(slot, RowD1), 4);

        d = open();
        ASSERT_NE(d, nullptr);
        d->ComboMaterial->setListIndex(Concrete);
        d->Command4->click();
        f = openWindow<Form48>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(d->EditedSection, slot);
        EXPECT_FALSE(f->Text1[0]->isHidden());
        EXPECT_EQ(f->Text1[0]->value(), 30);
        EXPECT_EQ(f->Text1[1]->value(), 60);
        EXPECT_EQ(f->Text1[7]->value(), 5);
        EXPECT_EQ(f->Text1[6]->value(), 4);
        f->Command3->click();
        d->ComAbbruch_Click();
    }
}

TEST_F(ShapeInput, NewSlotWithoutShapeOpensBlank)
{
    // The start-up presets give the slot a shape; this one has none.
    for (int r = 11; r <= 23; ++r)
        model->CrossSectionTable(1, r) = Cell(0);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->ComboMaterial->setListIndex(2);
    d->Command4->click();
    Form48* f = openWindow<Form48>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Querschnittsformen"));
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(f->Text1[std::size_t(i)]->isHidden()) << i;
        EXPECT_EQ(f->Text1[std::size_t(i)]->value(), 1.0) << i;
    }
    EXPECT_EQ(f->Text1[7]->value(), 3.0);
    EXPECT_FALSE(f->Text1[7]->isEnabled());
    EXPECT_EQ(d->DesignYieldStrength, 21.8f);
    // Enter in a dimension moves on to the next one and types nothing.
    f->Command1[0]->click();
    ASSERT_TRUE(platform::test::showActive(f));
    f->Text1[0]->field()->setFocus();
    platform::test::pressEnter(f->Text1[0]->field());
    EXPECT_TRUE(f->Text1[1]->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(f->Text1[0]->value(), 1.0);
    // "Abbruch" keeps the material code that the opening wrote.
    f->Command3->click();
    EXPECT_EQ(row(1, CsMaterial), 3);
    d->ComAbbruch_Click();
}

TEST_F(ShapeInput, ButtonsShowTheirPicturesAndThePointer)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->ComboMaterial->setListIndex(Timber);
    d->Command4->click();
    Form48* f = openWindow<Form48>();
    ASSERT_NE(f, nullptr);
    std::vector<QAbstractButton*> buttons(f->Command1.begin(), f->Command1.end());
    buttons.push_back(f->Command3);
    buttons.push_back(f->Command2);
    for (QAbstractButton* b : buttons) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    }
    using common::test::buttonImage;
    EXPECT_EQ(buttonImage(f->Command3->icon()), buttonImage(common::toolPicture(common::ToolPicture::Cancel)));
    EXPECT_EQ(buttonImage(f->Command2->icon()), buttonImage(common::toolPicture(common::ToolPicture::Finish)));
    f->Command3->click();
    d->ComAbbruch_Click();
}

} // namespace
} // namespace planeframe::test
