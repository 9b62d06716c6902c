#include "families/column/graphics/force_line_windows.h"

#include "common/ui/tool_pictures.h"
#include "common/ui/guarded.h"
#include "common/ui/save_picture.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <functional>

#include <algorithm>
#include <cmath>

namespace columns {
namespace {

// What sets the six windows apart.
struct WindowStyle {
    int window;
    char kind;           // 'N', 'M', 'V'
    bool combinations;
    int lineColor;
    bool axisToExtreme;  // the line from the axis to the extreme
    bool extremeLabel;   // the extreme line drawn again and labelled
    int extremeColor;
    int labelColor;
    const char* titlePrefix;
    int titleColor;
    const char* caption;
    int width, height;
};

// Palette numbers: 1 blue, 4 red, 9 light blue, 12 light red, 13 light magenta.
const WindowStyle kStyles[] = {
    {10, 'N', false, 13, true, true, 9, 13, "N - Linie für LF ", 13,
     "   N - Linien für Einzellastfälle (charakt. Werte)", 11865, 8625},
    {11, 'M', false, 4, true, true, 12, 4, "M - Linie für LF ", 4,
     "   M - Linien für Einzellastfälle (charakt. Werte)", 11865, 8625},
    {16, 'V', false, 9, true, false, 9, 9, "V - Linie für LF ", 4,
     "  V - Linien für Einzellastfälle (charakt. Werte)", 11910, 8655},
    {12, 'N', true, 13, true, true, 9, 13, "Nd - Linie für LFK ", 13, "   N - Linien aus Überlagerungen (gamma-fach)",
     11910, 8655},
    {13, 'M', true, 4, false, true, 4, 4, "Md - Linie für LFK ", 4, "   M - Linien aus Überlagerungen (gamma-fach)",
     11910, 8670},
    {14, 'V', true, 9, false, false, 9, 4, "Vd - Linie für LFK ", 9, "   V - Linien aus Überlagerungen (gamma-fach)",
     11910, 8670},
};

const WindowStyle& styleOf(int window)
{
    for (const WindowStyle& s : kStyles)
        if (s.window == window)
            return s;
    return kStyles[0];
}

template <typename A, typename... I>
double at(const A& a, I... i)
{
    return a.inRange(i...) ? double(a(i...)) : 0.0;
}

// The message a window shows in place of its line (a restraint that holds
// the column in the line's direction), or nothing.
QString lineMessage(const WindowStyle& st, const ForceLineColumn& col, int s, int d, ForceLineVariant v)
{
    // A negative height turns the self weight into an uplift and forms no
    // column for the loads: no line would be the column's.
    if (col.ColumnHeight < 0)
        return QStringLiteral("Schnittgrößen: keine Angabe möglich (H < 0)!");
    if (st.kind == 'N' || col.HeldAtHeadOnly)
        return QString();
    const bool timber = v == ForceLineVariant::Timber;
    bool heldY = false, heldZ = false;
    switch (st.window) {
    case 11:
        heldY = timber ? (s >= 5 && s <= 8) : (s >= 5 && s <= 9);
        heldZ = timber ? (s >= 1 && s <= 4) : ((s >= 1 && s <= 4) || s == 10);
        break;
    case 16:
        heldY = (s >= 1 && s <= 4) || s == 9;
        heldZ = (s >= 5 && s <= 8) || s == 10;
        break;
    case 13:
        heldY = d == 2;
        heldZ = d == 1;
        break;
    case 14:
        heldY = d == 1;
        heldZ = d == 2;
        break;
    default:
        break;
    }
    if (col.HeadRestraint == 2 && heldY)
        return QStringLiteral("Stütze ist in y-Richtung gehalten!");
    if (col.HeadRestraint == 3 && heldZ)
        return QStringLiteral("Stütze ist in z-Richtung gehalten!");
    return QString();
}

template <class F>
void guard(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

void printAt(platform::Canvas& c, double x, double y, const QString& t)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t);
}

} // namespace

void DrawForceLine(platform::Canvas& c, int window, const ColumnAnalysis& a, const ForceLineColumn& col,
                   const std::array<QString, 11>& caseTitles, int& s, int d, ForceLineVariant variant)
{
    const WindowStyle& st = styleOf(window);
    const bool timber = variant == ForceLineVariant::Timber;
    if (!st.combinations && st.kind != 'N' && !timber && s == 9 && col.ImpactLoadY == 0)
        s = 10;
    if (st.combinations ? (col.SystemKind < 1 || col.SystemKind > 4)
                        : !(col.SystemKind == 1 || col.SystemKind == 2 || col.SystemKind == 4))
        return;

    const int points = kLinePoints;
    auto F = [&](int p) -> double {
        if (!st.combinations) {
            const common::Array<float, 3>& line = st.kind == 'N' ? a.ForceLineN : st.kind == 'M' ? a.ForceLineM : a.ForceLineV;
            return at(line, p, 1, s);
        }
        if (st.kind == 'N')
            return at(a.CombinationNormalLine, p, s);
        return at(st.kind == 'M' ? a.CombinationMomentLines : a.CombinationShearLines, p, s, d);
    };
    const double H = col.ColumnHeight;

    double e = 0, pe = 0;
    if (st.window != 14)
        for (int p = 0; p <= points; ++p)
            if (std::abs(e) <= std::abs(F(p))) {
                e = F(p);
                pe = p * H / points;
            }
    double m = 0;
    if ((st.window == 13 && !timber) || st.window == 14) {
        const int k = st.window == 13 ? (d == 1 ? 1 : 3) : (d == 1 ? 4 : 5);
        m = std::abs(at(a.CombinationDesignValues, s, k));
    } else {
        for (int p = 0; p <= points; ++p)
            m = std::max(m, std::abs(F(p)));
    }
    if (m == 0)
        m = 0.0001;

    const double zoom = col.ZoomFactor == 0 ? 1 : col.ZoomFactor;
    c.Cls();
    c.Scale(0, 4455, 10000 * zoom, 4455 - 4455 * zoom);
    const double v = H != 0 ? std::abs((4000.0 - 500.0) / H) : 0;
    const double u = std::abs(600 / m);
    const double yHead = 500 + v * H;
    const auto blue = platform::QBColor(1);
    const auto lineColor = platform::QBColor(st.lineColor);
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(2);
    c.setForeColor(blue);
    c.setFontUnderline(false);
    c.setFontName(QStringLiteral("Arial"));

    const QString message = lineMessage(st, col, s, d, variant);
    if (!message.isEmpty()) {
        c.setFontSize(12);
        c.setFontBold(true);
        c.setForeColor(platform::QBColor(4));
        printAt(c, c.ScaleWidth() / 2 - c.TextWidth(message) / 2, 2300, message);
        return;
    }

    c.Line(5000, 500, 5000, yHead, blue);
    c.Line(4950, 500, 5050, 500, blue);
    if (col.SystemKind == 1 || (st.combinations && col.SystemKind == 3))
        c.Line(4950, yHead, 5050, yHead, blue);

    c.setDrawWidth(1);
    c.setCurrentX(5000);
    c.setCurrentY(500);
    for (int p = 0; p <= points; ++p)
        c.LineTo(5000 + u * F(p), 500 + v * at(a.PointX, p, 1), lineColor);
    if (st.axisToExtreme)
        c.Line(5000, 500 + v * pe, 5000 + u * e, 500 + v * pe, lineColor);
    c.Line(5000, yHead, 5000 + u * F(points), yHead, lineColor);
    for (int p = 48; p <= 448; p += 50) {
        const double y = 500 + v * at(a.PointX, p, 1);
        c.Line(5000, y, 5000 + u * F(p), y, lineColor);
    }

    c.setFontSize(8);
    c.setFontBold(false);
    c.setDrawWidth(2);
    if (st.extremeLabel)
        c.Line(5000, 500 + v * pe, 5000 + u * e, 500 + v * pe, platform::QBColor(st.extremeColor));
    c.setForeColor(platform::QBColor(st.labelColor));
    if (st.extremeLabel) {
        const QString t = platform::formatNumber(e, "0.00");
        const double x = e >= 0 ? 5000 + u * e + 50 : 5000 + u * e - 50 - c.TextWidth(t);
        printAt(c, x, 500 + v * pe + 50, t);
    }
    printAt(c, 5000 + u * F(0) + 50, 450, platform::formatNumber(F(0), "0.00"));
    printAt(c, 5000 + u * F(points) + 50, yHead + 150, platform::formatNumber(F(points), "0.00"));

    c.setFontSize(10);
    c.setFontBold(true);
    c.setFontItalic(false);
    c.setForeColor(platform::QBColor(st.titleColor));
    QString name;
    if (!st.combinations)
        name = s >= 1 && s <= 10 ? caseTitles[std::size_t(s)] : QString();
    else if (s >= 1 && s < int(a.CombinationNames.size()))
        name = QString::fromStdString(a.CombinationNames[std::size_t(s)]);
    const QString title = QString::fromUtf8(st.titlePrefix) + name;
    printAt(c, 5000 - c.TextWidth(title) / 2, 200, title);
}

ForceLineWindow::ForceLineWindow(int window, ForceLineHost& host, ForceLineVariant variant)
    : CmDialog2(this)
    , window_(window)
    , host_(host)
    , variant_(variant)
{
    const WindowStyle& st = styleOf(window);
    setObjectName(QStringLiteral("Form%1").arg(window));
    setWindowTitle(QString::fromUtf8(st.caption));
    platform::setTwipsSize(this, st.width, st.height);
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);

    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(platform::QBColor(15));
    // Move sizes the persistent image at once, before the first drawing.
    Picture1->Move(120, 120, 11655, 7935);

    QFont labelFont(QStringLiteral("Arial"), 9);
    labelFont.setBold(true);
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPointSizeF(8.25);
    listFont.setBold(true);
    const bool twoLists = window == 13 || window == 14;
    Label1 = new QLabel(st.combinations ? QStringLiteral("LFK : ") : QStringLiteral("Lastfall : "), this);
    Label1->setFont(labelFont);
    platform::setTwipsGeometry(Label1, twoLists ? 120 : st.combinations ? 960 : 720, 8205, 900, 255);
    Combo1 = new platform::ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(listFont);
    platform::setTwipsGeometry(Combo1, twoLists ? 720 : 1680, 8160, twoLists ? 6375 : 8175, 315);
    connect(Combo1, &platform::ComboBox::Click, this, [this] { guard([this] { Combo1_Click(); }); });
    if (twoLists) {
        Label2 = new QLabel(QStringLiteral("Richtung : "), this);
        Label2->setFont(labelFont);
        platform::setTwipsGeometry(Label2, 7440, 8205, 960, 255);
        Combo2 = new platform::ComboBox(this);
        Combo2->setObjectName(QStringLiteral("Combo2"));
        Combo2->setFont(listFont);
        platform::setTwipsGeometry(Combo2, 8400, 8160, window == 13 ? 1095 : 855, 315);
        connect(Combo2, &platform::ComboBox::Click, this, [this] { guard([this] { Combo2_Click(); }); });
    }
    ComScreenShot = new QPushButton(this);
    ComScreenShot->setIcon(common::toolPicture(common::ToolPicture::SaveGraphic));
    ComScreenShot->setToolTip(QStringLiteral("Grafik speichern"));
    platform::setTwipsGeometry(ComScreenShot, 10080, 8160, 375, 360);
    connect(ComScreenShot, &QPushButton::clicked, this, [this] { guard([this] { ComScreenShot_Click(); }); });
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setObjectName(QStringLiteral("ComEnde"));
    ComEnde->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    QFont endFont(QStringLiteral("Arial"));
    endFont.setPointSizeF(9.75);
    endFont.setBold(true);
    ComEnde->setFont(endFont);
    platform::setTwipsGeometry(ComEnde, 10560, 8160, 1215, 375);
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([this] { ComEnde_Click(); }); });
}

void ForceLineWindow::DrawForceLine(int& caseNumber)
{
    columns::DrawForceLine(*Picture1, window_, host_.forceLineAnalysis(), host_.forceLineColumn(), CaseTitles,
                           caseNumber, SelectedDirection, variant_);
}

void ForceLineWindow::Form_Load()
{
    SelectedCase = 1;
    SelectedDirection = 1;
    fillLists();
    DrawForceLine(SelectedCase);
    Combo1->setListIndex(0);
    if (Combo2)
        Combo2->setListIndex(0);
}

void ForceLineWindow::fillLists()
{
    const ForceLineColumn col = host_.forceLineColumn();
    const bool timber = variant_ == ForceLineVariant::Timber;
    Combo1->Clear();
    if (window_ == 10) {
        const char* sets[4] = {"Eigengewicht", "Wind", "Schnee", "sonstige veränderliche Einwirkungen"};
        for (int i = 0; i < 4; ++i) {
            CaseTitles[std::size_t(i + 1)] = QString::fromUtf8(sets[i]);
            Combo1->AddItem(CaseTitles[std::size_t(i + 1)]);
        }
    } else if (window_ == 11 || window_ == 16) {
        const char* sets[4] = {"Eigengewicht", "Wind", "Schnee", "sonstige veränderliche Einwirkungen"};
        const QString y = window_ == 11 ? QStringLiteral(" My") : QStringLiteral(" Vy");
        const QString z = window_ == 11 ? QStringLiteral(" Mz") : QStringLiteral(" Vz");
        for (int i = 0; i < 4; ++i) {
            CaseTitles[std::size_t(i + 1)] = QString::fromUtf8(sets[i]) + y;
            CaseTitles[std::size_t(i + 5)] = QString::fromUtf8(sets[i]) + z;
        }
        // The y impact bends about z, the z impact about y; shear keeps the direction.
        CaseTitles[9] = QStringLiteral("Anprall") + (window_ == 11 ? z : y);
        CaseTitles[10] = QStringLiteral("Anprall") + (window_ == 11 ? y : z);
        for (int i = 1; i <= 8; ++i)
            Combo1->AddItem(CaseTitles[std::size_t(i)]);
        if (!timber) {
            if (col.ImpactLoadY != 0)
                Combo1->AddItem(CaseTitles[9]);
            if (col.ImpactLoadZ != 0)
                Combo1->AddItem(CaseTitles[10]);
        }
    } else {
        const ColumnAnalysis& a = host_.forceLineAnalysis();
        const int count = col.SystemKind == 3 ? std::min(1, a.CombinationCount) : a.CombinationCount;
        for (int c = 1; c <= count && c < int(a.CombinationNames.size()); ++c)
            Combo1->AddItem(QString::fromStdString(a.CombinationNames[std::size_t(c)]));
    }
    if (Combo2) {
        Combo2->Clear();
        Combo2->AddItem(window_ == 13 ? QStringLiteral("um y") : QStringLiteral("in y"));
        Combo2->AddItem(window_ == 13 ? QStringLiteral("um z") : QStringLiteral("in z"));
    }
}

void ForceLineWindow::Combo1_Click()
{
    if (Combo1->ListIndex() < 0)
        return;
    SelectedCase = Combo1->ListIndex() + 1;
    DrawForceLine(SelectedCase);
}

void ForceLineWindow::Combo2_Click()
{
    if (!Combo2 || Combo2->ListIndex() < 0)
        return;
    SelectedDirection = Combo2->ListIndex() == 0 ? 1 : 2;
    DrawForceLine(SelectedCase);
}

void ForceLineWindow::ComScreenShot_Click()
{
    common::SavePictureRequest r;
    r.filter = QStringLiteral("Screenshots (*.bmp)|*.bmp");
    r.defaultExt = QStringLiteral("bmp");
    common::SavePictureWithDialog(CmDialog2, *Picture1, r);
}

void ForceLineWindow::ComEnde_Click()
{
    unload();
}

void ForceLineWindow::Form_Resize()
{
    setTopmost(true);
}

} // namespace columns
