#include "programs/contrafter/graphics/member_forces_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/contrafter/model/model.h"
#include "programs/contrafter/graphics/force_lines.h"

#include "common/ui/guarded.h"
#include "common/ui/page_frame.h"
#include "common/ui/print_settings_dialog.h"
#include "common/ui/suite_host.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QApplication>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace contrafter {
namespace {

constexpr int kCombinationsShown = 20;

QFont arial(bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

template <class A, class... I>
double at(const A& a, I... i)
{
    if (!a.inRange(i...))
        return 0;
    const double v = double(a(i...));
    return std::isfinite(v) ? v : 0;
}

// The nine values of a row: x, Mli, Mre, Qli, Qre, Nli, Nre and one or two
// deflections; a combination has no shear and no deflection.
struct RowValues {
    double x = 0;
    double v[8] = {};
    bool combination = false;
};

RowValues rowValues(const Model& m, int member, int point, int r)
{
    const ResultArrays& a = m.results;
    RowValues row;
    row.x = at(a.MemberPointX, member, point);
    if (r > kLoadCaseCount) {
        const int k = r - kLoadCaseCount;
        row.combination = true;
        row.v[0] = row.v[1] = at(m.design.CombinationMoments, member, point, k);
        row.v[4] = row.v[5] = at(m.design.CombinationNormalForces, member, point, k);
        return row;
    }
    row.v[0] = at(a.MomentLeft, member, point, r);
    row.v[1] = at(a.MomentRight, member, point, r);
    row.v[2] = at(a.ShearLeft, member, point, r);
    row.v[3] = at(a.ShearRight, member, point, r);
    row.v[4] = at(a.NormalLeft, member, point, r);
    row.v[5] = at(a.NormalRight, member, point, r);
    // Along the member axis and across it.
    row.v[6] = at(a.AxialDisplacementLine, member, point, r);
    row.v[7] = at(a.DeflectionLine, member, point, r);
    return row;
}

} // namespace

QString memberForcesTitle(const Model& m, int member, int r)
{
    const bool combination = r > kLoadCaseCount;
    const QString suffix = combination ? (m.design.CombinationTitles.inRange(r - kLoadCaseCount)
                                                 ? m.design.CombinationTitles(r - kLoadCaseCount)
                                                 : QString())
                                       : resultLoadCaseName(r);
    const bool leftCantilever = m.in.CantileverLeft > 0;
    if (member == m.rafter.MemberCount && m.in.CantileverRight > 0)
        return (combination ? QStringLiteral("Schnittgrößen für rechten Kragarm in LFK ")
                            : QStringLiteral("Schnittgrößen für rechten Kragarm im LF "))
            + suffix;
    if (member == 1 && leftCantilever)
        return (combination ? QStringLiteral("Schnittgrößen für linken Kragarm in LFK ")
                            : QStringLiteral("Schnittgrößen für linken Kragarm im LF "))
            + suffix;
    const int span = leftCantilever ? member - 1 : member;
    return QStringLiteral("Schnittgrößen für Feld ") + platform::formatNumber(span, "0")
        + (combination ? QStringLiteral(" in LFK ") : QStringLiteral(" LF ")) + suffix;
}

MemberForcesWindow::MemberForcesWindow(const Model& m, common::SuiteHost& host)
    : platform::Form(nullptr)
    , model_(m)
    , host_(host)
{
    setWindowTitle(QStringLiteral("  Schnittgrößen der einzelnen Stäbe"));
    platform::setTwipsSize(this, 14670, 7455);
    setFixedBorder(true);
    setControlBox(false);
    auto* frame1 = new QGroupBox(this);
    platform::setTwipsGeometry(frame1, 120, 0, 14415, 7335);

    ListView1 = new platform::ListView(frame1);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setFont(arial(true));
    platform::setTwipsGeometry(ListView1, 120, 360, 8655, 5565);
    // A position that does not fit shows cut; the header can be dragged wider.
    ListView1->addColumnHeader(QStringLiteral("x [m]"), 500);
    for (const char* c : {"Mli [kNm]", "Mre [kNm]", "Qli [kN]", "Qre [kN]", "Nli [kN]", "Nre [kN]", "vs [cm]"})
        ListView1->addColumnHeader(QString::fromUtf8(c), 1100);

    auto* frame2 = new QGroupBox(frame1);
    platform::setTwipsGeometry(frame2, 8880, 240, 5415, 1815);
    auto* l0 = new QLabel(QStringLiteral("Vorhandene Stäbe :"), frame2);
    l0->setFont(arial(false));
    l0->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::setTwipsGeometry(l0, 120, 120, 1575, 495);
    List1 = new platform::ListBox(frame2);
    List1->setFont(arial(false));
    platform::setTwipsGeometry(List1, 120, 360, 5175, 900);
    ComBack = new QPushButton(QStringLiteral("<<"), frame2);
    ComBack->setFont(arial(true));
    ComBack->setToolTip(QStringLiteral("Vorheriger Stab"));
    platform::setTwipsGeometry(ComBack, 4440, 1320, 375, 375);
    ComVor = new QPushButton(QStringLiteral(">>"), frame2);
    ComVor->setFont(arial(true));
    ComVor->setToolTip(QStringLiteral("Nächster Stab"));
    platform::setTwipsGeometry(ComVor, 4920, 1320, 375, 375);

    auto* frame3 = new QGroupBox(frame1);
    platform::setTwipsGeometry(frame3, 8880, 2160, 5415, 3765);
    auto* l1 = new QLabel(QStringLiteral(" Lastfälle :"), frame3);
    l1->setFont(arial(false));
    l1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::setTwipsGeometry(l1, 120, 120, 1575, 495);
    LFListe = new platform::ListBox(frame3);
    LFListe->setFont(arial(false));
    platform::setTwipsGeometry(LFListe, 120, 360, 5175, 3210);

    Label2 = new QLabel(QStringLiteral(" Die Werte für x sind auf die schräge Länge bezogen"), frame1);
    Label2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    platform::setTwipsGeometry(Label2, 120, 6000, 3855, 255);
    Comm2Print = new QPushButton(frame1);
    Comm2Print->setToolTip(QStringLiteral("aktuell angezeigte Werte ausdrucken"));
    Comm2Print->setIcon(common::toolPicture(common::ToolPicture::Print));
    platform::setTwipsGeometry(Comm2Print, 120, 6360, 14175, 375);
    Comm2Back = new QPushButton(frame1);
    Comm2Back->setToolTip(QStringLiteral("Zurück "));
    Comm2Back->setIcon(common::toolPicture(common::ToolPicture::Back));
    platform::setTwipsGeometry(Comm2Back, 120, 6840, 14175, 375);
    for (QPushButton* b : {Comm2Print, Comm2Back}) {
        QPalette grey = b->palette();
        grey.setColor(QPalette::Button, QColor(192, 192, 192));
        b->setPalette(grey);
    }

    auto guard = [this](void (MemberForcesWindow::*f)()) {
        return [this, f] { common::guarded([this, f] { (this->*f)(); }, QStringLiteral(" Fehler")); };
    };
    for (QPushButton* b : {ComBack, ComVor, Comm2Print, Comm2Back})
        b->setCursor(Qt::PointingHandCursor);

    connect(List1, &platform::ListBox::Click, this, guard(&MemberForcesWindow::List1_Click));
    connect(LFListe, &platform::ListBox::Click, this, guard(&MemberForcesWindow::LFListe_Click));
    connect(ComVor, &QPushButton::clicked, this, guard(&MemberForcesWindow::ComVor_Click));
    connect(ComBack, &QPushButton::clicked, this, guard(&MemberForcesWindow::ComBack_Click));
    connect(Comm2Print, &QPushButton::clicked, this, guard(&MemberForcesWindow::Comm2Print_Click));
    connect(Comm2Back, &QPushButton::clicked, this, guard(&MemberForcesWindow::Comm2Back_Click));
}

MemberForcesWindow::~MemberForcesWindow() = default;

void MemberForcesWindow::open(QWidget* resultsList)
{
    hidden_ = resultsList;
    centerOnScreen();
    show();
    if (resultsList)
        resultsList->hide();
}

void MemberForcesWindow::Form_Load()
{
    const int count = model_.rafter.MemberCount;
    const bool left = model_.in.CantileverLeft > 0, right = model_.in.CantileverRight > 0;
    List1->blockSignals(true);
    List1->clear();
    for (int j = 1; j <= count; ++j) {
        if (j == 1 && left)
            List1->AddItem(QStringLiteral("Kragarm li."));
        else if (j == count && right)
            List1->AddItem(QStringLiteral("Kragarm re."));
        else
            List1->AddItem(platform::formatNumber(left ? j - 1 : j, "0"));
    }
    List1->setCurrentRow(-1);
    List1->blockSignals(false);
    LFListe->blockSignals(true);
    LFListe->clear();
    for (int n = 1; n <= kLoadCaseCount; ++n)
        LFListe->AddItem(resultLoadCaseEntry(n));
    for (int k = 1; k <= kCombinationsShown; ++k)
        LFListe->AddItem(model_.design.CombinationTitles.inRange(k) ? model_.design.CombinationTitles(k) : QString());
    LFListe->setCurrentRow(-1);
    LFListe->blockSignals(false);
    ShownMember = 1;
    ShownLoadCase = 1;
    ComVor->setEnabled(count > 1);
    ComBack->setEnabled(true);
    ShowMemberForces(1);
}

void MemberForcesWindow::Form_Resize()
{
    setTopmost(true);
}

void MemberForcesWindow::Form_Unload(bool& cancel)
{
    (void)cancel;
    prtDlg.reset();
    if (hidden_)
        hidden_->show();
    hidden_ = nullptr;
}

void MemberForcesWindow::ShowMemberForces(int member)
{
    if (ShownLoadCase == 0)
        ShownLoadCase = 1;
    setWindowTitle(memberForcesTitle(model_, member, ShownLoadCase));
    ListView1->clearItems();
    const QString none = QStringLiteral("---");
    for (int point = 0; point <= kResultPoints; point += 10) {
        const RowValues r = rowValues(model_, member, point, ShownLoadCase);
        const bool first = point == 0;
        const char* xf = first ? "0.000" : "###0.000";
        const char* ff = first ? "0.000" : "####,##0.000";
        const char* df = first ? "0.0000" : "####,##0.0000";
        const int row = ListView1->addItem(platform::formatNumber(r.x, xf));
        for (int c = 0; c < 6; ++c) {
            const bool shear = c == 2 || c == 3;
            ListView1->setSubItem(row, c + 1, r.combination && shear ? none : platform::formatNumber(r.v[c], ff));
        }
        ListView1->setSubItem(row, 7, r.combination ? none : platform::formatNumber(r.v[7], df));
    }
}

void MemberForcesWindow::List1_Click()
{
    const int j = List1->ListIndex();
    if (j < 0)
        return;
    ShownMember = j + 1;
    ComBack->setEnabled(j != 0);
    ComVor->setEnabled(ShownMember != model_.rafter.MemberCount);
    ShowMemberForces(ShownMember);
}

void MemberForcesWindow::ComVor_Click()
{
    const int count = model_.rafter.MemberCount;
    ++ShownMember;
    if (ShownMember >= count) {
        ShownMember = count;
        ComVor->setEnabled(false);
    }
    ComBack->setEnabled(count > 1);
    ShowMemberForces(ShownMember);
}

void MemberForcesWindow::ComBack_Click()
{
    const int count = model_.rafter.MemberCount;
    --ShownMember;
    if (ShownMember <= 1) {
        ShownMember = 1;
        ComBack->setEnabled(false);
    }
    ComVor->setEnabled(count > 1 && ShownMember < count);
    ShowMemberForces(ShownMember);
}

void MemberForcesWindow::LFListe_Click()
{
    const int j = LFListe->ListIndex();
    if (j < 0)
        return;
    ShownLoadCase = j + 1;
    ShowMemberForces(ShownMember);
}

void MemberForcesWindow::Comm2Print_Click()
{
    const int answer = platform::MsgBox(QStringLiteral("Werte aus gewähltem LF für alle Stäbe drucken ?"),
        platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"));
    AllMembersPrint = answer == platform::vbYes;
    if (AllMembersPrint) {
        PrintRequest = 11;
    } else {
        PrintMemberNumber = ShownMember;
        PrintRequest = 10;
    }
    host_.suite().print.PendingPrintJob = std::int16_t(PrintRequest);
    common::showPrintSettingsDialog(host_);
}

void MemberForcesWindow::startPrint(int request)
{
    if (request == 10)
        Druck(PrintMemberNumber);
    else if (request == 11)
        Druck2();
}

void MemberForcesWindow::Comm2Back_Click()
{
    if (!platform::shrinkWindow(*this, 1600, 2000))
        return;
    unload();
}

// The printer set-up; the print goes on whatever the user does in it, after
// Cancel on the printer that was current before. With no printer at hand
// it says so and nothing is printed.
platform::PagedCanvas* MemberForcesWindow::startJob()
{
    prtDlg = std::make_unique<platform::PrintSetup>();
    prtDlg->PD_PrintSetup = true;
    prtDlg->ShowPrinter(nullptr);
    if (target)
        return target;
    platform::Printer& printer = platform::Printer::instance();
    if (!printer.available()) {
        platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        return nullptr;
    }
    return &printer;
}

void MemberForcesWindow::printFrame(platform::PagedCanvas& page)
{
    common::PageFrameStyle style;
    style.programLine = QStringLiteral("Contira 5.2");
    style.pageMarkX = 170;
    style.logoOnlyAtTrue = true;
    common::PrintPageFrame(page, host_.suite(), host_.logoImage(), style);
}

void MemberForcesWindow::printFooter(platform::PagedCanvas& page)
{
    common::PageFrameStyle style;
    // These prints keep no page counter.
    style.updateCounter = [](int) {};
    common::PrintPageFooter(page, host_.suite(), host_.settingsFiles(), style);
}

double MemberForcesWindow::printMember(platform::PagedCanvas& page, int member, double top, bool single)
{
    auto text = [&page](double x, double y, const QString& s) {
        page.setCurrentX(x);
        page.setCurrentY(y);
        page.Print(s);
    };
    page.setFontName(QStringLiteral("Arial"));
    page.setFontBold(false);
    page.setFontUnderline(false);
    page.setFontSize(12);
    text(20, top, memberForcesTitle(model_, member, ShownLoadCase));
    if (single) {
        page.setFontSize(10);
        text(20, 34, QStringLiteral("Numerische Werte :"));
    }
    const double head = single ? 40 : top + 6;
    static const double borders[10] = {20, 35, 55, 75, 95, 115, 135, 155, 175, 195};
    static const char* const captions[9] = {" x [m]", " Mli [kNm]", " Mre [kNm]", " Qli [kN]", " Qre [kN]",
        " Nli [kN]", " Nre [kN]", " vx lok.[cm]", " vz lok.[cm]"};
    page.setDrawWidth(5);
    page.setFontSize(8);
    page.setFontBold(true);
    page.Line(20, head, 195, head, 0);
    for (int c = 0; c < 9; ++c)
        text(borders[c] + 3, head + 2, QString::fromUtf8(captions[c]));
    double h = page.TextHeight(QStringLiteral("Schnittgrößen"));
    double y0 = head + 2 + h + 2;
    for (double x : borders)
        page.Line(x, head, x, y0, 0);
    page.Line(20, y0, 195, y0, 0);

    page.setDrawWidth(1);
    page.setFontBold(false);
    h = page.TextHeight(QStringLiteral("Schnittgrößen"));
    const double rowHeight = h + 2;
    y0 = head + 2 + h + 2;
    const QString none = QStringLiteral("---");
    for (int j = 0; j <= 10; ++j) {
        const RowValues r = rowValues(model_, member, 30 * j, ShownLoadCase);
        const double y = y0 + j * rowHeight;
        for (double x : borders)
            page.Line(x, y, x, y + rowHeight, 0);
        QString cells[9];
        cells[0] = platform::formatNumber(r.x, "###0.000");
        for (int c = 0; c < 6; ++c)
            cells[c + 1] = r.combination && (c == 2 || c == 3) ? none : platform::formatNumber(r.v[c], "####,##0.000");
        cells[7] = r.combination ? none : platform::formatNumber(r.v[6], "####,##0.0000");
        cells[8] = r.combination ? none : platform::formatNumber(r.v[7], "####,##0.0000");
        for (int c = 0; c < 9; ++c)
            text(borders[c] + 3, y + 1, cells[c]);
        page.Line(20, y + rowHeight, 195, y + rowHeight, 0);
    }
    const double bottom = y0 + 11 * rowHeight;
    const double note = bottom + (single ? 7 : 4);
    text(20, note, QStringLiteral("Werte für x gelten für die schräge Länge (wahre Länge)!"));
    return note;
}

void MemberForcesWindow::Druck(int member)
{
    platform::PagedCanvas* out = startJob();
    if (!out)
        return;
    platform::PagedCanvas& page = *out;
    printFrame(page);
    printMember(page, member, 27, true);
    printFooter(page);
    page.EndDoc();
}

void MemberForcesWindow::Druck2()
{
    QApplication::processEvents();
    platform::PagedCanvas* out = startJob();
    if (!out)
        return;
    platform::PagedCanvas& page = *out;
    page.setFontName(QStringLiteral("Arial"));
    page.setScaleMode(platform::vbMillimeters);
    printFrame(page);
    int onPage = 0;
    double top = 27;
    for (int member = 1; member <= model_.rafter.MemberCount; ++member) {
        if (onPage == 3) {
            printFooter(page);
            page.NewPage();
            printFrame(page);
            top = 27;
            onPage = 0;
        }
        top = printMember(page, member, top, false) + 7;
        ++onPage;
    }
    printFooter(page);
    page.EndDoc();
}

} // namespace contrafter
