#include "families/beam/graphics/force_lines_dialog.h"

#include "common/ui/guarded.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <vector>

namespace beams {

namespace {

constexpr int kPoints = 500;

} // namespace

Form10::Form10(std::unique_ptr<ForceLinesSource> source, QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , src_(std::move(source))
    , opener_(opener)
{
    setWindowTitle(QStringLiteral("   Schnittkraftlinien für Einzellastfälle"));
    platform::setTwipsGeometry(this, 0, 0, 11865, 8625);
    Picture1 = new platform::PictureBox(this);
    Picture1->Move(120, 120, 11655, 7935);
    Label1 = new QLabel(QStringLiteral("Lastfall : "), this);
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    Label1->setFont(bold);
    platform::setTwipsGeometry(Label1, 120, 8130, 1000, 300);
    Combo1 = new platform::ComboBox(this);
    QFont list(QStringLiteral("Arial"));
    list.setPointSizeF(8.25);
    list.setBold(true);
    Combo1->setFont(list);
    platform::setTwipsGeometry(Combo1, 1150, 8100, 6500, 315);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(ComEnde, 7800, 8100, 3975, 375);
    connect(Combo1, &platform::ComboBox::Click, this,
            [this] { common::guarded([&] { Combo1_Click(); }, QStringLiteral(" Fehler")); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([&] { unload(); }, QStringLiteral(" Fehler")); });
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
}

int Form10::caseForEntry(int p, int count, bool left, bool right, int group)
{
    if (left && right)
        return p;
    if (!left && !right)
        return p == count - 2 * group ? count : p;
    if (p == count - group)
        return count;
    if (right && p > count - 2 * group - 1)
        return p + group;
    return p;
}

void Form10::Form_Load()
{
    if (opener_)
        opener_->setEnabled(false);
    ShownLoadCase = 1;
    DrawLoadCaseForceLines(1);
    const int count = src_->caseCount(), g = src_->casesPerGroup();
    {
        const QSignalBlocker quiet(Combo1);
        Combo1->Clear();
        for (int i = 1; i <= count - 2 * g - 1; ++i)
            Combo1->AddItem(src_->caseName(i));
        if (src_->cantileverLength(1) > 0)
            for (int i = count - 2 * g; i <= count - g - 1; ++i)
                Combo1->AddItem(src_->caseName(i));
        if (src_->cantileverLength(2) > 0)
            for (int i = count - g; i <= count - 1; ++i)
                Combo1->AddItem(src_->caseName(i));
        if (count >= 1)
            Combo1->AddItem(src_->caseName(count));
    }
    if (Combo1->ListCount() > 0)
        Combo1->setListIndex(Combo1->ListCount() - 1);
    centerOnScreen();
}

void Form10::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void Form10::Form_Resize()
{
    setTopmost(true);
}

void Form10::Combo1_Click()
{
    const int p = Combo1->ListIndex() + 1;
    if (p < 1)
        return;
    ShownLoadCase = caseForEntry(p, src_->caseCount(), src_->cantileverLength(1) > 0, src_->cantileverLength(2) > 0,
                                 src_->casesPerGroup());
    DrawLoadCaseForceLines(ShownLoadCase);
}

void Form10::DrawLoadCaseForceLines(int k)
{
    drawForceLines(*Picture1, k);
}

void Form10::drawForceLines(platform::Canvas& c, int k) const
{
    const ForceLinesSource& s = *src_;
    const int n = s.spanCount();
    const double zoom = s.zoomFactor() == 0 ? 1 : s.zoomFactor();
    const double fontScale = s.drawingScale() == 0 ? 1 : s.drawingScale();
    const double lc = s.cantileverLength(1), rc = s.cantileverLength(2);
    const platform::ColorValue blue = platform::QBColor(1), darkRed = platform::QBColor(4),
                               red = platform::QBColor(12);

    // 1. Largest positive moment per span and its last place.
    std::vector<double> mMax(std::size_t(n + 1), 0.0), xMax(std::size_t(n + 1), 0.0);
    double largest = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= kPoints; ++j) {
            const double mj = s.spanMoment(j, i, k);
            if (mj >= mMax[std::size_t(i)]) {
                mMax[std::size_t(i)] = mj;
                xMax[std::size_t(i)] = j * s.spanLength(i) / kPoints;
            }
            largest = std::max({largest, std::abs(mj), std::abs(s.spanShear(j, i, k))});
        }
    // 2. Vertical scale from the spans only.
    if (largest == 0)
        largest = 0.0001;
    const double sv = std::abs(600 / largest);

    // 3. Horizontal scale and the supports.
    c.Cls();
    c.Scale(0, 4455, 10000 * zoom, 4455 - 4455 * zoom);
    double L = lc + rc;
    for (int i = 1; i <= n; ++i)
        L += s.spanLength(i);
    // Without a length there is no scale: a stays 0 and the rest is drawn.
    const double a = L == 0 ? 0 : std::abs((9200.0 - 500.0) / L);
    const auto X = [a](double x) { return 500 + a * x; };
    std::vector<double> support(std::size_t(n + 2), lc); // support i at support[i]
    for (int i = 1; i <= n; ++i)
        support[std::size_t(i + 1)] = support[std::size_t(i)] + s.spanLength(i);

    // 4. Axes with the support ticks.
    c.setDrawWidth(2);
    for (double y : {1300.0, 3300.0}) {
        c.Line(X(0), y, X(L), y, blue);
        for (int i = 1; i <= n + 1; ++i)
            c.Line(X(support[std::size_t(i)]), y - 50, X(support[std::size_t(i)]), y + 50, blue);
    }

    const auto polyline = [&c](QPointF from, const std::vector<QPointF>& pts, platform::ColorValue col) {
        for (const QPointF& p : pts) {
            c.Line(from.x(), from.y(), p.x(), p.y(), col);
            from = p;
        }
    };
    // Places along the beam of every point: left cantilever, spans, right cantilever.
    const auto leftX = [&](int j) { return X(s.cantileverPointX(j, 1)); };
    const auto spanX = [&](int j, int i) { return X(support[std::size_t(i)] + s.pointX(j, i)); };
    const auto rightX = [&](int j) { return X(L - s.cantileverPointX(j, 2)); };
    const auto forEveryHatch = [](auto&& f) {
        for (int j = 48; j <= 448; j += 50)
            f(j);
    };

    // 5. Moment line, positive below the axis.
    c.setDrawWidth(1);
    const auto ym = [sv](double m) { return 3300 - sv * m; };
    if (lc > 0) {
        std::vector<QPointF> pts;
        for (int j = 0; j <= kPoints; ++j)
            pts.emplace_back(leftX(j), ym(s.cantileverMoment(j, 1, k)));
        polyline({X(0), 3300}, pts, darkRed);
    }
    {
        std::vector<QPointF> pts;
        for (int i = 1; i <= n; ++i)
            for (int j = 0; j <= kPoints; ++j)
                pts.emplace_back(spanX(j, i), ym(s.spanMoment(j, i, k)));
        polyline({X(lc), 3300}, pts, darkRed);
    }
    for (int i = 1; i <= n; ++i) {
        const double x = X(support[std::size_t(i)] + xMax[std::size_t(i)]);
        c.Line(x, 3300, x, ym(mMax[std::size_t(i)]), darkRed);
    }
    if (rc > 0) {
        std::vector<QPointF> pts;
        for (int j = 0; j <= kPoints; ++j)
            pts.emplace_back(rightX(j), ym(s.cantileverMoment(j, 2, k)));
        polyline({X(L), 3300}, pts, darkRed);
    }
    for (int i = 1; i <= n + 1; ++i)
        c.Line(X(support[std::size_t(i)]), 3300, X(support[std::size_t(i)]), ym(s.supportMoment(i, k)), darkRed);
    if (lc > 0)
        forEveryHatch([&](int j) { c.Line(leftX(j), 3300, leftX(j), ym(s.cantileverMoment(j, 1, k)), darkRed); });
    for (int i = 1; i <= n; ++i)
        forEveryHatch([&](int j) { c.Line(spanX(j, i), 3300, spanX(j, i), ym(s.spanMoment(j, i, k)), darkRed); });
    if (rc > 0) {
        forEveryHatch([&](int j) { c.Line(rightX(j), 3300, rightX(j), ym(s.cantileverMoment(j, 2, k)), darkRed); });
        c.Line(rightX(kPoints), 3300, rightX(kPoints), ym(s.cantileverMoment(kPoints, 2, k)), darkRed);
    }

    // 6. Moment labels.
    const auto label = [&c](double x, double y, double v) {
        c.setCurrentX(x);
        c.setCurrentY(y);
        c.Print(platform::formatNumber(v, "0.00"));
    };
    c.setFontSize(6 * fontScale);
    c.setDrawWidth(2);
    c.setForeColor(red);
    for (int i = 1; i <= n; ++i) {
        const double x = X(support[std::size_t(i)] + xMax[std::size_t(i)]);
        c.Line(x, 3300, x, ym(mMax[std::size_t(i)]), red);
        label(x + 50, ym(mMax[std::size_t(i)]) - 50, mMax[std::size_t(i)]);
    }
    c.setDrawWidth(1);
    if (n > 1) {
        c.setForeColor(darkRed);
        for (int i = 2; i <= n; ++i)
            label(X(support[std::size_t(i)]) + 50, ym(s.supportMoment(i, k)) + 150, s.supportMoment(i, k));
    }
    const double leftEnd = s.cantileverMoment(kPoints, 1, k) == 0 ? s.supportMoment(1, k)
                                                                  : s.cantileverMoment(kPoints, 1, k);
    label(X(lc) + 50, ym(leftEnd) + 150, leftEnd);
    const double rightEnd = s.cantileverMoment(kPoints, 2, k) == 0 ? s.supportMoment(n + 1, k)
                                                                   : s.cantileverMoment(kPoints, 2, k);
    label(X(L - rc) + 50, ym(rightEnd) + 150, rightEnd);

    // 7. Shear line, positive above the axis.
    const auto yv = [sv](double v) { return 1300 + sv * v; };
    if (lc > 0) {
        std::vector<QPointF> pts;
        for (int j = 0; j <= kPoints; ++j)
            pts.emplace_back(leftX(j), yv(s.cantileverShear(j, 1, k)));
        polyline({X(0), 1300}, pts, blue);
        c.Line(X(lc), 1300, X(lc), yv(s.cantileverShear(kPoints, 1, k)), blue);
    }
    {
        std::vector<QPointF> pts;
        for (int i = 1; i <= n; ++i)
            for (int j = 0; j <= kPoints; ++j)
                pts.emplace_back(spanX(j, i), yv(s.spanShear(j, i, k)));
        polyline({X(lc), 1300}, pts, blue);
    }
    if (rc > 0) {
        std::vector<QPointF> pts;
        for (int j = 0; j <= kPoints; ++j)
            pts.emplace_back(rightX(j), yv(s.cantileverShear(j, 2, k)));
        polyline({X(L), 1300}, pts, blue);
        c.Line(X(L - rc), 1300, X(L - rc), yv(s.cantileverShear(kPoints, 2, k)), blue);
    }
    for (int i = 1; i <= n; ++i)
        c.Line(X(support[std::size_t(i + 1)]), 1300, X(support[std::size_t(i + 1)]), yv(s.spanShear(kPoints, i, k)),
               blue);
    if (lc > 0)
        forEveryHatch([&](int j) { c.Line(leftX(j), 1300, leftX(j), yv(s.cantileverShear(j, 1, k)), blue); });
    for (int i = 1; i <= n; ++i)
        forEveryHatch([&](int j) { c.Line(spanX(j, i), 1300, spanX(j, i), yv(s.spanShear(j, i, k)), blue); });
    if (rc > 0)
        forEveryHatch([&](int j) { c.Line(rightX(j), 1300, rightX(j), yv(s.cantileverShear(j, 2, k)), blue); });

    // 8. Shear labels.
    c.setForeColor(blue);
    const auto shearLabel = [&](double x, double v) { label(x + 50, yv(v) + 150, v); };
    if (n > 1) {
        for (int i = 1; i <= n - 1; ++i)
            shearLabel(X(support[std::size_t(i + 1)]), s.spanShear(kPoints, i, k));
        for (int i = 1; i <= n; ++i)
            shearLabel(X(support[std::size_t(i)]), s.spanShear(0, i, k));
    }
    const double leftShear = s.cantileverShear(kPoints, 1, k) == 0 ? s.spanShear(0, 1, k)
                                                                   : s.cantileverShear(kPoints, 1, k);
    shearLabel(X(lc), leftShear);
    const double rightShear = s.cantileverShear(kPoints, 2, k) == 0 ? s.spanShear(kPoints, n, k)
                                                                    : s.cantileverShear(kPoints, 2, k);
    shearLabel(X(L - rc), rightShear);
}

} // namespace beams
