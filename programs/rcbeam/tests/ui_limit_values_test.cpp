/*
 * Checks the limit value lists against hand-worked beam values, first on screen and then in print.
 * The first fixture runs the design sequence itself and hands model, analysis state and results to
 * the form. The second goes through the main window, because the printout takes its header, page
 * numbers and print settings from the model there. Printed pages are read back from a recording
 * canvas as positioned texts and boxes, and the last tests replace the print set-up with a hook.
 * Decimal separator, printer and print hook are process-wide, so the set-up and tear-down order
 * matters.
 */
#include "ui_test_support.h"

#include "programs/rcbeam/design/design_sequence.h"
#include "programs/rcbeam/graphics/limit_values_source.h"
#include "programs/rcbeam/tests/design_fixture.h"

#include "common/ui/print_settings_dialog.h"

#include "common/core/settings_files.h"
#include "platform/core/context.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QLabel>
#include <QPushButton>

#include <map>

using namespace rcbeam;
using namespace rcbeam::test;
using platform::RecordedPrimitive;
using platform::RecordingCanvas;

namespace {

// One 5 m span, pinned, under g = 10 kN/m (no self weight): support forces
// 10 * 5 / 2 = 25 kN; design moment at midspan 1.35 * 10 * 5² / 8 = 42.1875
// kNm, design shear at the support 1.35 * 10 * 2.5 = 33.75 kN.
class LimitValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected strings are written with a comma, so the separator is set before the form
        // formats any number.
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        m = beam({5}, 10);
        ASSERT_TRUE(RunDesignSequence(m, s, d, DesignCommand::LimitValues).proceed);
        f = new beams::Form22(std::make_unique<BeamLimitValues>(m, s, d), nullptr);
        // The form comes from a bare new and nothing here deletes it; unload() in TearDown is to
        // dispose of it.
        f->setDeleteOnUnload(true);
        f->show();
    }
    void TearDown() override
    {
        f->unload();
        settle();
    }

    // Model, state and results are fixture members, so they are still alive when TearDown unloads
    // the form built on them.
    Model m;
    AnalysisState s;
    DesignResults d;
    beams::Form22* f = nullptr;
    platform::test::ScriptedMessages messages;
};

} // namespace

TEST_F(LimitValues, ListsShowTheHandValues)
{
    ASSERT_EQ(f->ListView2->itemCount(), 2);
    // Rows count from 1 and columns from 0. Column 0 is the support number, the others its forces;
    // two supports make two rows.
    const QStringList forces{"1", "25,00", "25,00", "25,00", "0,00/0,00", "25,00"};
    for (int i = 0; i < forces.size(); ++i)
        EXPECT_EQ(f->ListView2->subItem(1, i), forces[i]) << i;
    ASSERT_EQ(f->ListView3->itemCount(), 2);
    // The design shear, 1.35 * 25 = 33.75 kN, where the list above holds the unfactored 25 kN.
    EXPECT_EQ(f->ListView3->subItem(1, 6), QStringLiteral("33,75"));

    // Pinned ends: both restraint groups grey and empty.
    for (int e = 0; e < 2; ++e) {
        EXPECT_FALSE(f->EndHeads[std::size_t(e)]->isEnabled());
        EXPECT_TRUE(f->EndLines[std::size_t(e)][0]->text().isEmpty());
    }
    EXPECT_EQ(f->MaxMinLabels[0]->text(), QStringLiteral("max.Md = 42,19 bei 2,500 m"));
    // One span, no cantilevers: nothing to step to.
    for (QPushButton* b : {f->Command1[1], f->Command1[2], f->Command2, f->Command3})
        EXPECT_FALSE(b->isEnabled());

    // A list of n divisions has n + 1 rows, and midspan is row n / 2 + 1: 10 divisions give 11
    // rows with 2.5 m in row 6. Five divisions step by 1 m and pass from 2 m to 3 m, so midRow 0
    // skips that check.
    const struct {
        int listIndex;
        int rows;
        int midRow; // row of x = 2.5 m
    } divisions[] = {{0, 6, 0}, {1, 11, 6}, {2, 21, 11}, {3, 51, 26}, {4, 101, 51}};
    for (const auto& c : divisions) {
        SCOPED_TRACE(c.rows);
        f->List1->setListIndex(c.listIndex);
        ASSERT_EQ(f->ListView1->itemCount(), c.rows);
        EXPECT_EQ(f->ListView1->subItem(1, 1), QStringLiteral("0,00"));
        EXPECT_EQ(f->ListView1->subItem(1, 5), QStringLiteral("33,75"));
        EXPECT_EQ(f->ListView1->subItem(c.rows, 1), QStringLiteral("5,00"));
        if (c.midRow) {
            EXPECT_EQ(f->ListView1->subItem(c.midRow, 1), QStringLiteral("2,50"));
            EXPECT_EQ(f->ListView1->subItem(c.midRow, 3), QStringLiteral("42,19"));
        }
    }
}

// Per load case: n + 1 rows, g and the 13 action types; the unloaded types
// read zero.
TEST_F(LimitValues, PerActionTypeListsHaveEverySupport)
{
    f->Command5->click();
    auto* forces = openWindow<beams::Form14>();
    ASSERT_NE(forces, nullptr);
    EXPECT_FALSE(f->isEnabled());
    ASSERT_EQ(forces->ListView2->itemCount(), 2);
    EXPECT_EQ(forces->ListView2->subItem(2, 0), QStringLiteral("2"));
    EXPECT_EQ(forces->ListView2->subItem(2, 1), QStringLiteral("25,00"));
    // Column 0 is the support, 1 is g, and action type k stands in column k + 1, so type 13 is
    // column 14.
    EXPECT_EQ(forces->ListView2->subItem(2, 14), QStringLiteral("0,00 / 0,00"));
    EXPECT_EQ(forces->ListView2->headerItem()->text(14), QStringLiteral("aus EWA 13 [kN]"));
    // Closing the list enables the form again. That has to happen before the next click, since
    // click() on a disabled button does nothing.
    forces->Command1[0]->click();
    settle();
    EXPECT_TRUE(f->isEnabled());

    f->Command6->click();
    auto* shears = openWindow<beams::Form28>();
    ASSERT_NE(shears, nullptr);
    ASSERT_EQ(shears->ListView3->itemCount(), 2);
    // The support column plus a left and a right shear for g and each of 13 types: 1 + 2 * 14 =
    // 29. The right value of type k is column 2 * k + 2, so type 13 ends at index 28.
    EXPECT_EQ(shears->ListView3->columnCount(), 29);
    EXPECT_EQ(shears->ListView3->headerItem()->text(28), QStringLiteral("|max.Vk,re| [kN] EW 13"));
    EXPECT_EQ(shears->ListView3->subItem(1, 2), QStringLiteral("25,00")); // right of support 1, from g
    EXPECT_EQ(shears->ListView3->subItem(2, 1), QStringLiteral("25,00")); // left of support 2
    EXPECT_EQ(shears->ListView3->subItem(2, 28), QStringLiteral("0,00"));
    shears->Command1[0]->click();
    settle();
}

namespace {

// The main window as the printout's host, with numbered pages and the footer.
class LimitValuesPrint : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        auto& h = model.suite.header;
        h.HeaderTemplateIndex = 3;
        h.PrintProgramName = true;
        h.PrintFooter = common::Cell(true);
        model.suite.print.PrintPageNumbers = -1;
        model.suite.print.FirstPageNumber = 12;
        // The load goes into the box, TransferInput takes it into the model, and only then does
        // the toolbar button open the limit values; in another order the list would lack the 10
        // kN/m.
        form->Textbox3[0]->setValue(10);
        form->TransferInput();
        form->Toolbar1_ButtonClick(26);
        f = openWindow<beams::Form22>();
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        // The hooks set below capture locals of their test by reference, so the hook is dropped
        // here before a later print could call it.
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        // TearDown also runs after a failed assertion in SetUp, when f may still be null.
        if (f)
            f->unload();
        MainWindowTest::TearDown();
    }

    // Finds the first text on the page that matches exactly, or null. A number formatted with
    // other decimals is therefore not found.
    static const RecordedPrimitive* at(const RecordingCanvas& c, int page, const QString& text)
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.page == page && p.kind == RecordedPrimitive::Kind::Text && p.text == text)
                return &p;
        return nullptr;
    }

    beams::Form22* f = nullptr;
};

} // namespace

TEST_F(LimitValuesPrint, LongListBreaksWithContinuationPages)
{
    f->List1->setListIndex(4); // 100 divisions
    RecordingCanvas c = RecordingCanvas::printerPage();
    f->printList(c);
    EXPECT_EQ(c.documentsEnded(), 1);

    // The x column of every row, page by page.
    std::map<int, std::vector<double>> rowTops;
    int rows = 0;
    // A list row is recognised by its x text at 43; the column heading stands at the same place
    // and is left out by its wording.
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Text && std::abs(p.p1.x() - 43) < 1e-9 && p.text != QStringLiteral("x [m]")) {
            rowTops[p.page].push_back(p.p1.y());
            ++rows;
        }
    EXPECT_EQ(rows, 101);
    ASSERT_GE(rowTops.size(), 2u);
    int pages = 0;
    for (const RecordedPrimitive& p : c.primitives())
        pages = std::max(pages, p.page);
    // rowTops has an entry only for pages that carry a row, so its size equals the highest page
    // number only if no page is without rows.
    EXPECT_EQ(int(rowTops.size()), pages) << "no empty last page";
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        ASSERT_NE(at(c, page, QStringLiteral("Concrava 6.7 - DIN 1045-1")), nullptr);
        // Numbering starts at 12, so page 1 reads 11 + 1 and page 2 reads 13.
        const RecordedPrimitive* mark = at(c, page, QStringLiteral("Seite %1").arg(11 + page));
        ASSERT_NE(mark, nullptr);
        EXPECT_DOUBLE_EQ(mark->p1.x(), 170);
        EXPECT_NE(at(c, page, QStringLiteral("Projekt :  ") + model.suite.project.ProjectName.str()), nullptr);
        const auto& tops = rowTops[page];
        // A page ends with the first row at or below 260, the last page
        // whenever the rows run out.
        for (std::size_t r = 0; r + 1 < tops.size(); ++r)
            EXPECT_LT(tops[r], 260);
        if (page < pages) {
            EXPECT_GE(tops.back(), 260);
        }
        if (page > 1) {
            const RecordedPrimitive* more = at(c, page, QStringLiteral("Fortsetzung Schnittgrößen :"));
            ASSERT_NE(more, nullptr);
            EXPECT_DOUBLE_EQ(more->p1.y(), 30);
            EXPECT_DOUBLE_EQ(tops.front(), 41); // table at y 40, text 1 mm below
            EXPECT_EQ(at(c, page, QStringLiteral("min.Md [kNm]")), nullptr);
        }
    }
    const RecordedPrimitive* heading = at(c, 1, QStringLiteral("Feldschnittgrößen für Feld Nummer 1:"));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font.underline);
    // 100 divisions of 5 m step by 0.05 m, so row 51 is at 2.5 m. Print shows 42.1875 with three
    // decimals, the screen with two (42,19).
    EXPECT_NE(at(c, 2, QStringLiteral("42,188")), nullptr); // midspan, row 51, "0.000"
    // The inner box of this template.
    bool inner = false;
    for (const RecordedPrimitive& p : c.primitives())
        inner |= p.kind == RecordedPrimitive::Kind::Box && p.page == 1 && p.p1 == QPointF(20.5, 7.5)
                 && p.p2 == QPointF(194, 22);
    EXPECT_TRUE(inner);
    // The counter file keeps the number of the last page printed: three pages from 12 would leave
    // 14.
    EXPECT_EQ(readAll(common::SettingsFiles::path(common::kPageCounterFile)).trimmed(),
              QByteArray::number(11 + pages));
}

TEST_F(LimitValuesPrint, PrintButtonGoesThroughThePrintSettingsToPdf)
{
    const QString pdf = file(QStringLiteral("grenzwerte.pdf"));
    bool asked = false;
    // The file name is filled in even for the cancelled case, so a missing PDF shows that the
    // return value alone stopped the print.
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        asked = true;
        c.pdfFile = pdf;
        return false; // cancelled: nothing printed
    });
    f->Druck();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(QFile::exists(pdf));

    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    // A picture button without a caption.
    EXPECT_TRUE(f->Comm2->text().isEmpty());
    EXPECT_FALSE(f->Comm2->icon().isNull());
    EXPECT_EQ(f->Comm2->toolTip(), QStringLiteral("aktuelle Anzeige der Feldschnittgrößen drucken"));
    f->Comm2->click();
    // Unlike the direct Druck() call above, the button first notes a pending job and opens the
    // settings dialog; the hook is reached only once that is confirmed.
    EXPECT_EQ(model.suite.print.PendingPrintJob, 1);
    auto* settings = openWindow<common::PrintSettingsDialog>();
    ASSERT_NE(settings, nullptr);
    settings->Command1->click();
    settle();
    EXPECT_TRUE(platform::isWholePdf(readAll(pdf)));
}

// A set-up confirmed without a printer to take the list: said, nothing printed.
TEST_F(LimitValuesPrint, WithoutAPrinterNothingPrintsAndItIsSaid)
{
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        // With the PDF name emptied, the list has no file to go to in place of the unknown
        // printer.
        c.pdfFile.clear();
        return true;
    });
    // The message is announced before the call that raises it; none pending afterwards proves it
    // was shown.
    messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                           QStringLiteral("Drucken"));
    f->Druck();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_FALSE(platform::Printer::instance().documentOpen());
}
