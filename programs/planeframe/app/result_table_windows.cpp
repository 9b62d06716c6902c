/*
 * Shows the calculated results in three table windows (support reactions, node deformations,
 * extreme internal forces per bar), built on a common base that fills the list, prints and closes.
 * A choice in a list sets the result slot or the current bar, row builders turn the model into
 * string rows, and fillList puts them on screen. Marking in the main window, the thumbnail and the
 * print settings are reached through the functions in links_, which may be empty and are tested
 * before a call. Print buttons store a job number in the settings and open the print settings;
 * Druck and druck2 do the printing through printDocument. Loading disables the opener, so closing
 * has to enable it again.
 */
#include "programs/planeframe/app/result_table_windows.h"

#include "programs/planeframe/graphics/bar_steps.h"

#include "common/ui/tool_pictures.h"
#include "programs/planeframe/graphics/result_table_rows.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/print/result_window_printouts.h"
#include "programs/planeframe/print/workbook_export.h"
#include "programs/planeframe/model/messages.h"

#include "common/core/project_data.h"
#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"
#include "platform/ui/workbook.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace planeframe {

namespace {

constexpr platform::ColorValue StripeGrey = platform::RGB(224, 224, 224);
// CustomizeWindowHint drops the default title bar buttons and WindowTitleHint brings back the bare
// title, so the windows are meant to be left through their own "Zurück" button.
constexpr Qt::WindowFlags FixedDialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

QFont arialFont(double size, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

// Position and size are in twips relative to the parent; the parent widget owns the frame.
QFrame* plainFrame(QWidget* parent, double l, double t, double w, double h)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

// The handler is copied into the connection, and ctx ends the connection when it is destroyed, so
// a handler that captures the window does not outlive it. The copy is const inside the lambda, so
// F needs a const call operator.
template <class F>
void connectGuarded(QPushButton* b, QObject* ctx, F f)
{
    QObject::connect(b, &QPushButton::clicked, ctx, [f] { common::guarded(f, applicationTitle()); });
}

// The result sets of the run, in slot order.
void fillResultSets(platform::ListBox& list, const Model& m)
{
    // Rows and slots must stay in step: list index i - 1 stands for slot i, and the click handlers
    // add 1 to get back. A slot outside the name array therefore still gets an empty row; skipping
    // it would shift the slots after it.
    list.Clear();
    for (int i = 1; i <= m.ResultSetCount; ++i)
        list.AddItem(m.ResultSetNames.inRange(i) ? m.ResultSetNames(i) : QString());
}

// The label and the list of the result sets, in a frame without caption.
platform::ListBox* resultSetFrame(QWidget* parent, double top, double width)
{
    // The list is inset by 120 twips on both sides, hence width - 240: a frame of 5895 holds a
    // list of 5655. It ends at 360 + 2160 = 2520, inside the height of 2685.
    QFrame* f = plainFrame(parent, 120, top, width, 2685);
    auto* label = new QLabel(QStringLiteral("Lastfälle / LFK / min/max:"), f);
    label->setFont(arialFont(8.25, true));
    platform::setTwipsGeometry(label, 120, 120, 3495, 255);
    auto* list = new platform::ListBox(f);
    list->setObjectName(QStringLiteral("LFListe"));
    list->setFont(arialFont(8.25, true));
    platform::setTwipsGeometry(list, 120, 360, width - 240, 2160);
    return list;
}

// The fixed legend of the positive directions below the sums, drawn in
// the twips of the frame it stands in.
class DirectionLegend : public QWidget {
public:
    // The widget covers y 4500 to 7100 of its parent frame, between the last sum label, which ends
    // at 4335, and the result set frame, which starts at 7320. Moving it means changing the 4500
    // in paintEvent as well.
    explicit DirectionLegend(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("DirectionLegend"));
        platform::setTwipsGeometry(this, 0, 4500, 6135, 2600);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Twips of the frame; the widget starts at y 4500.
        auto at = [](double x, double y) { return QPointF(x / 15.0, (y - 4500) / 15.0); };
        // The coordinates below are frame twips at 15 to the pixel, less the widget's own offset:
        // (120, 4920) becomes pixel (8, 28).
        const QColor red(255, 0, 0), blue(0, 0, 255), grey(128, 128, 128);
        // The etched separator on whole pixel rows: grey one pixel at y 4550,
        // white two pixels from y 4560 below it.
        const int x0 = 120 / 15, x1 = 5880 / 15;
        // Integer division puts the grey line on row 50 / 15 = 3 and the white one on rows 4 and
        // 5, so they touch without a gap. The + 1 includes both end columns: 8 to 392 is 385
        // pixels.
        p.fillRect(QRect(x0, (4550 - 4500) / 15, x1 - x0 + 1, 1), grey);
        p.fillRect(QRect(x0, (4560 - 4500) / 15, x1 - x0 + 1, 2), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);

        QFont f = arialFont(9, true);
        // The underline is set afresh at each call because f is shared; otherwise the underlined
        // heading would pass its style on to the texts after it.
        auto text = [&](double x, double y, const QString& t, const QColor& c, bool underline = false) {
            f.setUnderline(underline);
            p.setFont(f);
            p.setPen(c);
            p.drawText(QRectF(at(x, y), QSizeF(2000 / 15.0, 300 / 15.0)), Qt::AlignLeft | Qt::AlignTop, t);
        };
        text(120, 4920, QStringLiteral("Positive Richtungen :"), blue, true);
        text(4200, 4920, QStringLiteral("(global)"), blue);
        text(4200, 6240, QStringLiteral("(lokal)"), blue);

        // Each inner array is one segment x1, y1, x2, y2 in frame twips. An arrow is a shaft
        // followed by two short strokes that start at its tip.
        auto lines = [&](const QColor& c, std::initializer_list<std::array<double, 4>> segs) {
            p.setPen(QPen(c, 2));
            for (const auto& s : segs)
                p.drawLine(at(s[0], s[1]), at(s[2], s[3]));
        };
        // Fx right, Fz up.
        lines(red, {{2160, 5040, 2640, 5040}, {2640, 5040, 2520, 4920}, {2640, 5040, 2520, 5160}});
        lines(red, {{3120, 5160, 3120, 4800}, {3120, 4800, 3000, 4920}, {3120, 4800, 3240, 4920}});
        // M clockwise: the circle of 375 twips less what a square from
        // (3600, 4920) covers. Both edges lie 67.5 twips inside its centre
        // (3667.5, 4987.5), so the arc runs from the top edge's cut, at the
        // head, round to the left edge's, 270° less twice that angle.
        p.setPen(QPen(red, 2));
        // asin(0.36) is about 21.1°, so the arc spans 270 - 42.2 = 227.8°. Qt counts angles
        // anticlockwise from three o'clock: the arc starts at the right near (3842, 4920), where
        // the arrow head below is drawn, and ends at x 3600 on the lower left.
        const double cut = std::asin(67.5 / 187.5) * 180.0 / M_PI;
        const QRectF circle(at(3480, 4800), QSizeF(375 / 15.0, 375 / 15.0));
        QPainterPath arc;
        // Without this move, arcTo would first draw a straight line from the path's origin to the
        // start of the arc.
        arc.arcMoveTo(circle, cut);
        arc.arcTo(circle, cut, 270.0 - 2.0 * cut);
        p.drawPath(arc);
        lines(red, {{3720, 4920, 3840, 4920}, {3840, 4920, 3840, 4800}});
        text(2280, 5160, QStringLiteral("Fx"), red);
        text(3000, 5160, QStringLiteral("Fz"), red);
        text(3720, 5040, QStringLiteral("M"), red);

        // The rotated support with its local axes.
        lines(blue, {{2040, 6840, 3360, 5520}});
        p.setPen(QPen(blue, 1));
        p.setBrush(blue);
        // The corner (2880, 6000) lies on the sloping line, where x + y is 8880 throughout. The
        // opposite edge runs parallel to that line, as both its ends have the sum 9240.
        p.drawPolygon(QPolygonF({at(2880, 6000), at(2880, 6360), at(3240, 6000)}));
        p.setBrush(Qt::NoBrush);
        lines(red, {{2400, 6840, 2760, 6480}, {2760, 6480, 2520, 6480}, {2760, 6480, 2760, 6720}});
        lines(red, {{3480, 6600, 3120, 6240}, {3120, 6240, 3365, 6240}, {3120, 6240, 3120, 6480}});
        text(2400, 6840, QStringLiteral("Fx,lok"), red);
        text(3480, 6240, QStringLiteral("Fz,lok"), red);
    }
};

} // namespace

// ---------------------------------------------------------------- frame

ResultTableWindow::ResultTableWindow(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links)
    : platform::Form(nullptr, FixedDialog)
    , model_(model)
    , settings_(settings)
    , links_(std::move(links))
{
    // The window object goes away after unloading, so nothing may use it past unload();
    // closeAnimated is built around this.
    setDeleteOnUnload(true);
    setControlBox(false);
    // Kept above the other windows for as long as it is open.
    setTopmost(true);
}

// Depends on the number of rows, so it has to be called after the list is filled. An empty list
// gets the same colour twice and so shows no stripes.
void ResultTableWindow::SetListViewStripes(platform::ListView& list)
{
    if (list.itemCount() == 0)
        list.setStripes(platform::vbWindowBackground, platform::vbWindowBackground);
    else
        list.setStripes(platform::vbWindowBackground, StripeGrey);
}

void ResultTableWindow::Form_QueryUnload(bool& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // The print dialog stays in the member after printing and is dropped here, before the window
    // itself goes. cancel is left untouched, so this handler does not stop the closing.
    prtDlg.reset();
}

// Runs before, shrinks the window, runs after and unloads, in that order. The callbacks capture
// the window, so after has to come ahead of unload().
void ResultTableWindow::closeAnimated(int heightStep, int widthStep, const std::function<void()>& before,
                                      const std::function<void()>& after)
{
    // Stops a second click on the back button from starting another shrink and a second unload
    // while the first is under way.
    if (closing_)
        return;
    closing_ = true;
    if (before)
        before();
    // The window can be destroyed while it shrinks. The guarded pointer turns null then, and the
    // return keeps the code below from touching members of a deleted object.
    const QPointer<ResultTableWindow> alive(this);
    platform::shrinkWindow(*this, heightStep, widthStep);
    if (!alive)
        return;
    if (after)
        after();
    unload();
}

// Returns false in one case, a cancelled dialog with stopOnCancel set. A missing printer is
// reported to the user and still gives true, so true does not prove that something was printed.
bool ResultTableWindow::printDocument(const std::function<void(Printout&)>& pages, bool stopOnCancel)
{
    // emplace replaces a dialog left from an earlier printout, so each run starts with a fresh
    // one.
    prtDlg.emplace();
    prtDlg->PD_PrintSetup = true;
    // Unless stopOnCancel, the printout goes on after Cancel as after OK,
    // with the printer as it was.
    prtDlg->ShowPrinter(nullptr);
    if (stopOnCancel && prtDlg->Cancelled())
        return false;
    // A canvas set in target takes the place of the printer and skips the availability check; the
    // dialog above is shown either way.
    platform::PagedCanvas* out = target;
    if (!out) {
        platform::Printer& printer = platform::Printer::instance();
        if (!printer.available()) {
            platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                             platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
            return true;
        }
        out = &printer;
    }
    // The pages are drawn while job is alive, and EndDoc then closes the document on the same
    // canvas. Without a logo function the job gets a null image.
    Printout job(*out, settings_, links_.logo ? links_.logo() : QImage());
    pages(job);
    out->EndDoc();
    return true;
}

// Leaves position, object name and click handler to the caller.
QPushButton* ResultTableWindow::backButton(QWidget* parent, const QString& tip)
{
    auto* b = new QPushButton(QStringLiteral("Zurück"), parent);
    b->setToolTip(tip);
    b->setFont(arialFont(8.25, true));
    b->setIcon(common::toolPicture(common::ToolPicture::Back));
    SetPickPointer(*b);
    return b;
}

// Replaces the whole content of the list. The first string of a row makes the item and the others
// fill columns 1 onwards; value(0) yields an empty string for an empty row, where r[0] would read
// out of range.
void ResultTableWindow::fillList(const std::vector<QStringList>& rows)
{
    ListView1->clearItems();
    for (const QStringList& r : rows) {
        const int row = ListView1->addItem(r.value(0));
        for (int i = 1; i < r.size(); ++i)
            ListView1->setSubItem(row, i, r[i]);
    }
    SetListViewStripes(*ListView1);
}

// Prints nothing itself: it leaves the job number in the settings for the print settings window
// opened at the end, so the values must be stored before that call. Form14 passes 3 and 2: "Yes"
// stores job 3 and leaves PrintBarNumber alone, "No" at bar 5 stores bar 5 and job 2.
void ResultTableWindow::askBarPrintJob(const QString& question, std::int16_t allJob, std::int16_t oneJob,
                                       std::int16_t bar)
{
    const int answer
        = platform::MsgBox(question, platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"));
    if (answer == platform::vbYes) {
        settings_.print.PendingPrintJob = allJob;
    } else {
        settings_.print.PrintBarNumber = bar;
        settings_.print.PendingPrintJob = oneJob;
    }
    if (links_.showPrintSettings)
        links_.showPrintSettings();
}

// ---------------------------------------------------------------- Form16

Form16::Form16(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links)
    : ResultTableWindow(model, settings, std::move(links))
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("  Auflagerreaktionen"));
    platform::setTwipsSize(this, 6375, 11085);
    setFixedBorder(true);
    QFrame* frame = plainFrame(this, 120, 0, 6135, 10935);
    ListView1 = new platform::ListView(frame);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setFont(arialFont(8.25, true));
    platform::setTwipsGeometry(ListView1, 120, 240, 5895, 2895);
    ListView1->addColumnHeader(QStringLiteral("Knoten Nr."), 1300);
    for (const char* h : {"Fx [kN]", "Fz [kN]", "M [kNm]"})
        ListView1->addColumnHeader(QString::fromUtf8(h), 1500);
    // Tops of the four sum lines, in two pairs: 240 twips apart within a pair, 360 between the
    // pairs. The order matches the strings of SupportSumLines.
    const double tops[4] = {3240, 3480, 3840, 4080};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(frame);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setFont(arialFont(8.25, true));
        platform::setTwipsGeometry(l, 120, tops[i], 5055, 255);
        Label2[std::size_t(i)] = l;
    }
    new DirectionLegend(frame);
    LFListe = resultSetFrame(frame, 7320, 5895);
    ComEnde = backButton(frame, QStringLiteral("Zurück zum Hauptfenster"));
    ComEnde->setObjectName(QStringLiteral("ComEnde"));
    platform::setTwipsGeometry(ComEnde, 120, 10200, 5895, 615);

    connect(LFListe, &platform::ListBox::Click, this, [this] { common::guarded([this] { LFListe_Click(); }, applicationTitle()); });
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        // Handlers count rows from 1. An item that is not found gives -1 and so row 0, which
        // ListView1_ItemClick rejects.
        const int row = ListView1->indexOfTopLevelItem(it) + 1;
        common::guarded([this, row] { ListView1_ItemClick(row); }, applicationTitle());
    });
    connectGuarded(ComEnde, this, [this] { ComEnde_Click(); });
}

void Form16::Form_Load()
{
    centerOnScreen();
    // The opener stays disabled while this window is open; ComEnde_Click enables it again.
    if (links_.opener)
        links_.opener->setEnabled(false);
    if (links_.showThumbnail)
        links_.showThumbnail();
    // Marks the first support node, matching the table, which deals with supports. The loop ends
    // at the first hit; a model without supports marks nothing.
    for (int n = 1; n <= model_.nodeCount(); ++n)
        if (IsSupportNode(model_, n)) {
            if (links_.markNode)
                links_.markNode(n);
            break;
        }
    fillResultSets(*LFListe, model_);
    LFListe->setListIndex(0);
    // Slot and table are set directly, so the first display does not depend on the selection above
    // raising a click.
    ShownResultSlot = 1;
    ShowSupportReactions();
}

void Form16::LFListe_Click()
{
    // A negative index means that no row is selected; the table then keeps the slot shown before.
    if (LFListe->ListIndex() < 0)
        return;
    ShownResultSlot = Int16(LFListe->ListIndex() + 1);
    ShowSupportReactions();
}

void Form16::ShowSupportReactions()
{
    fillList(SupportReactionRows(model_, ShownResultSlot));
    // A null string leaves the label as it is, while an empty but non-null one clears it. Without
    // a sums function the line builder is given a null pointer.
    const std::array<QString, 4> lines = SupportSumLines(model_, links_.sums ? links_.sums() : nullptr, ShownResultSlot);
    for (int i = 0; i < 4; ++i)
        if (!lines[std::size_t(i)].isNull())
            Label2[std::size_t(i)]->setText(lines[std::size_t(i)]);
}

void Form16::ListView1_ItemClick(int row)
{
    if (row < 1 || row > ListView1->itemCount())
        return;
    // The node number is read from the text of the row, not taken from its position: with supports
    // at nodes 1 and 7, the second row has to mark node 7.
    if (links_.markNode)
        links_.markNode(NodeOfRowText(ListView1->itemText(row)));
}

void Form16::ComEnde_Click()
{
    // The opener is enabled before the shrinking starts, so the main window can be used as soon as
    // this one is gone; the thumbnail closes after the shrinking.
    closeAnimated(
        600, 1000, [this] { if (links_.opener) links_.opener->setEnabled(true); },
        [this] { if (links_.closeThumbnail) links_.closeThumbnail(); });
}

// ---------------------------------------------------------------- Form20

Form20::Form20(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links)
    : ResultTableWindow(model, settings, std::move(links))
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("  Knotenverformungen"));
    platform::setTwipsSize(this, 7095, 8700);
    setFixedBorder(true);
    QFrame* frame = plainFrame(this, 120, 0, 6855, 7815);
    ListView1 = new platform::ListView(frame);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setFont(arialFont(8.25, true));
    platform::setTwipsGeometry(ListView1, 120, 240, 6615, 3975);
    for (const char* h : {"Knoten Nr.", "vx [cm]", "vz [cm]", "Phi [rad]"})
        ListView1->addColumnHeader(QString::fromUtf8(h), 1600);
    LFListe = resultSetFrame(frame, 4320, 6615);
    ComDruck = new QPushButton(frame);
    ComDruck->setObjectName(QStringLiteral("ComDruck"));
    ComDruck->setToolTip(QStringLiteral("Ausdruck starten"));
    ComDruck->setIcon(common::toolPicture(common::ToolPicture::Print));
    platform::setTwipsGeometry(ComDruck, 4440, 7200, 1095, 495);
    ComExport = new QPushButton(frame);
    ComExport->setObjectName(QStringLiteral("ComExport"));
    ComExport->setToolTip(QStringLiteral("Export der Werte"));
    ComExport->setIcon(common::toolPicture(common::ToolPicture::Export));
    platform::setTwipsGeometry(ComExport, 5640, 7200, 1095, 495);
    SetPickPointer(*ComDruck);
    SetPickPointer(*ComExport);
    // Placed on the window itself, below the frame that ends at 7815, so its coordinates are not
    // relative to the frame as those of the other buttons are.
    ComEnde = backButton(this, QStringLiteral("Zurück zum Hauptfenster"));
    ComEnde->setObjectName(QStringLiteral("ComEnde"));
    platform::setTwipsGeometry(ComEnde, 120, 7920, 6855, 615);

    connect(LFListe, &platform::ListBox::Click, this, [this] { common::guarded([this] { LFListe_Click(); }, applicationTitle()); });
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        const int row = ListView1->indexOfTopLevelItem(it) + 1;
        common::guarded([this, row] { ListView1_ItemClick(row); }, applicationTitle());
    });
    connectGuarded(ComDruck, this, [this] { ComDruck_Click(); });
    connectGuarded(ComExport, this, [this] { ComExport_Click(); });
    connectGuarded(ComEnde, this, [this] { ComEnde_Click(); });
}

void Form20::Form_Load()
{
    // Centred on the window that opened it: the output choice or, from the
    // menu, the main window.
    QWidget* o = opener();
    // Falls back to the linked main window when the direct opener is missing or hidden; if that is
    // not visible either, the window is centred on the screen.
    if (!o || !o->isVisible())
        o = links_.opener.data();
    if (o && o->isVisible())
        centerOver(o); // frame included
    else
        centerOnScreen();
    // Disables links_.opener even when the window was centred over another one, because
    // ComEnde_Click enables exactly this one again.
    if (links_.opener)
        links_.opener->setEnabled(false);
    if (links_.showThumbnail)
        links_.showThumbnail();
    if (links_.markNode)
        links_.markNode(1);
    fillResultSets(*LFListe, model_);
    LFListe->setListIndex(0);
    ShownResultSlot = 1;
    ShowNodeDeformations();
}

void Form20::LFListe_Click()
{
    if (LFListe->ListIndex() < 0)
        return;
    ShownResultSlot = Int16(LFListe->ListIndex() + 1);
    ShowNodeDeformations();
}

void Form20::ShowNodeDeformations() { fillList(NodeDeformationRows(model_, ShownResultSlot)); }

void Form20::ListView1_ItemClick(int row)
{
    if (row < 1 || row > ListView1->itemCount())
        return;
    if (links_.markNode)
        links_.markNode(NodeOfRowText(ListView1->itemText(row)));
}

void Form20::ComDruck_Click()
{
    // Stored before the print settings open, so that they find the job waiting. The pages
    // themselves come from Druck.
    settings_.print.PendingPrintJob = 6;
    if (links_.showPrintSettings)
        links_.showPrintSettings();
}

void Form20::Druck()
{
    // The slot is copied before the print dialog appears, so the printout keeps the result set
    // shown at the call even if ShownResultSlot changes meanwhile.
    const int slot = ShownResultSlot;
    printDocument([this, slot](Printout& p) { PrintNodeDeformations(p, model_, slot); });
}

void Form20::ComExport_Click()
{
    ComExport->setCursor(Qt::WaitCursor);
    // A null workbook skips the export without a message here, and the pointer is restored below
    // in that case too. The values must be written before release hands the workbook over under
    // the position number.
    if (std::unique_ptr<platform::Workbook> wb = platform::Workbook::create()) {
        ExportNodeDeformations(*wb, model_, ShownResultSlot);
        wb->release(settings_.project.PositionNumber.str());
    }
    SetPickPointer(*ComExport);
}

void Form20::ComEnde_Click()
{
    closeAnimated(
        700, 600, [this] { if (links_.opener) links_.opener->setEnabled(true); },
        [this] { if (links_.closeThumbnail) links_.closeThumbnail(); });
}

// ---------------------------------------------------------------- Form14

Form14::Form14(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links)
    : ResultTableWindow(model, settings, std::move(links))
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("  max- / min - Werte der Schnittgrößen stabweise (aus LFK bzw. Extremierung)"));
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 13095, 5175);
    setFixedBorder(true);
    QFrame* frame = plainFrame(this, 120, 0, 12855, 5055);
    ListView1 = new platform::ListView(frame);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    platform::setTwipsGeometry(ListView1, 120, 240, 11175, 2535);
    // Heading and width stand together so that a column is added or moved in one place. Form_Load
    // addresses the last one by its index 6, which has to follow such a change.
    struct Col {
        const char* head;
        double width;
    };
    for (const Col& c : {Col{"Stab", 800}, Col{"maßg. Schnittgröße", 2000}, Col{"N [kN]", 1600}, Col{"Q [kN]", 1600},
                         Col{"M [kNm]", 1600}, Col{"Stelle x [m]", 1800}, Col{"Bemerkung", 2000}})
        ListView1->addColumnHeader(QString::fromUtf8(c.head), c.width);
    Label2 = new QLabel(QStringLiteral("Es werden jeweils die minimalen bzw. maximalen Werte für die massgebende "
                                       "Schnittgröße angegeben. Die Werte für die anderen Schnittgrößen in der "
                                       "jeweiligen Zeile sind die zur massg. Schnittgröße zugehörigen Schnittgrößen."),
                        frame);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setFont(arialFont(8.25, true));
    Label2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    platform::setTwipsGeometry(Label2, 120, 3000, 11175, 1215);

    QFrame* chooser = plainFrame(frame, 11400, 130, 1335, 2640);
    auto* bars = new QLabel(QStringLiteral("Stäbe :"), chooser);
    bars->setFont(arialFont(8.25, false));
    platform::setTwipsGeometry(bars, 120, 120, 975, 255);
    List1 = new platform::ListBox(chooser);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(arialFont(8.25, true));
    platform::setTwipsGeometry(List1, 120, 360, 1095, 1740);
    // Both arrows share row and size and differ in their left edge: 120 and 720 at a width of 495
    // leave a gap of 105 twips.
    auto arrow = [&](const char* caption, const char* tip, double left) {
        auto* b = new QPushButton(QString::fromUtf8(caption), chooser);
        b->setToolTip(QString::fromUtf8(tip));
        b->setFont(arialFont(14.25, true));
        platform::setTwipsGeometry(b, left, 2160, 495, 375);
        SetPickPointer(*b);
        return b;
    };
    ComBack = arrow("<<", "Vorheriger Stab", 120);
    ComVor = arrow(">>", "Nächster Stab", 720);
    // The position in Comm2 is also the argument of Comm2_Click: 0 prints, 1 closes.
    Comm2[0] = new QPushButton(frame);
    Comm2[0]->setToolTip(QStringLiteral("Sendet Werte an Drucker"));
    Comm2[0]->setIcon(common::toolPicture(common::ToolPicture::Print));
    Comm2[0]->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    platform::setTwipsGeometry(Comm2[0], 11400, 2880, 1335, 615);
    ComExport = new QPushButton(frame);
    ComExport->setToolTip(QStringLiteral("Daten exportieren"));
    ComExport->setIcon(common::toolPicture(common::ToolPicture::Export));
    ComExport->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    platform::setTwipsGeometry(ComExport, 11400, 3600, 1335, 615);
    SetPickPointer(*Comm2[0]);
    SetPickPointer(*ComExport);
    Comm2[1] = backButton(frame, QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(Comm2[1], 120, 4320, 12615, 615);

    connectGuarded(ComVor, this, [this] { ComVor_Click(); });
    connectGuarded(ComBack, this, [this] { ComBack_Click(); });
    connect(List1, &platform::ListBox::Click, this, [this] { common::guarded([this] { List1_Click(); }, applicationTitle()); });
    connectGuarded(Comm2[0], this, [this] { Comm2_Click(0); });
    connectGuarded(Comm2[1], this, [this] { Comm2_Click(1); });
    connectGuarded(ComExport, this, [this] { ComExport_Click(); });
}

void Form14::Form_Load()
{
    centerOnScreen();
    if (links_.opener)
        links_.opener->setEnabled(false);
    const int bars = model_.barCount();
    List1->Clear();
    // Row i - 1 holds bar i, without gaps, so a list index can be turned into a bar number by
    // adding 1.
    for (int b = 1; b <= bars; ++b)
        List1->AddItem(QString::number(b));
    // With one bar or none there is no next bar to step to.
    ComVor->setEnabled(bars > 1);
    CurrentBar = 1;
    if (links_.markBar)
        links_.markBar(1);
    setWindowTitle(BarExtremesCaption(model_));
    // Index 6 is the seventh column, created as "Bemerkung". In calculation mode 3 it is headed as
    // the source combination of the value, otherwise with dashes.
    if (QTreeWidgetItem* h = ListView1->headerItem())
        h->setText(6, model_.CalculationMode == 3 ? QStringLiteral("aus LFK Nummer") : QStringLiteral("---"));
    ShowBarExtremes(1);
}

// Enabling the opener here covers every way of unloading, not just the back button; this is why
// Comm2_Click passes no callbacks to closeAnimated.
void Form14::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (links_.opener)
        links_.opener->setEnabled(true);
}

// Fills the table and nothing else: CurrentBar and the mark in the main window are left to the
// caller.
void Form14::ShowBarExtremes(Int16 bar) { fillList(BarExtremeRows(model_, bar)); }

void Form14::ComVor_Click()
{
    // Both buttons go along because the step affects which of them can be used. The callback takes
    // no bar number but reads CurrentBar, so it must run after the step.
    StepBar(CurrentBar, +1, model_.barCount(), *ComVor, *ComBack, [this] { showCurrentBar(); });
}

void Form14::ComBack_Click()
{
    StepBar(CurrentBar, -1, model_.barCount(), *ComVor, *ComBack, [this] { showCurrentBar(); });
}

// The bar stepped to or chosen, here and marked in the main window.
void Form14::showCurrentBar()
{
    // Table and mark both follow CurrentBar, so stepping and choosing from the list end in the
    // same state.
    ShowBarExtremes(CurrentBar);
    if (links_.markBar)
        links_.markBar(CurrentBar);
}

void Form14::List1_Click()
{
    // Passes the raw list index, counted from 0, together with the bar count; index 0 is the row
    // of bar 1.
    ChooseBar(CurrentBar, List1->ListIndex(), model_.barCount(), *ComVor, *ComBack, [this] { showCurrentBar(); });
}

void Form14::Comm2_Click(int index)
{
    if (index == 1) {
        // Returns straight after closing, as the object may already be gone and the question below
        // would use its members.
        closeAnimated(1600, 2000, {}, {});
        return;
    }
    askBarPrintJob(QStringLiteral("Werte für alle Stäbe drucken ?"), 3, 2, CurrentBar);
}

void Form14::Druck(Int16& bar)
{
    // The lambda holds a copy of the number instead of the caller's reference, so a change to bar
    // during the print dialog does not alter the printout.
    const int b = bar;
    printDocument([this, b](Printout& p) {
        // Set on the job before the page procedure runs, since it is this same job that the
        // procedure draws with; druck2 does likewise.
        p.logoFailureEndsFrame = true;
        PrintBarExtremes(p, model_, b);
    });
}

// Counterpart of Druck for the answer "all bars": one call covers the whole model within a single
// document, so CurrentBar plays no part.
void Form14::druck2()
{
    printDocument([this](Printout& p) {
        p.logoFailureEndsFrame = true;
        PrintAllBarExtremes(p, model_);
    });
}

void Form14::ComExport_Click()
{
    ComExport->setCursor(Qt::WaitCursor);
    if (std::unique_ptr<platform::Workbook> wb = platform::Workbook::create()) {
        // Exports the bar on display, not the whole model; for another bar, step to it first.
        ExportBarExtremes(*wb, model_, CurrentBar);
        wb->release(settings_.project.PositionNumber.str());
    }
    SetPickPointer(*ComExport);
}

} // namespace planeframe
