#include "programs/steelbeam/graphics/section_view.h"

#include "programs/steelbeam/graphics/profile_sketches.h"

#include "common/ui/guarded.h"
#include "platform/core/number_format.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace steelbeam {

namespace {

struct Line {
    const char* label;
    const char* unit;
};

const Line kLines[16] = {{"Profil-Bezeichnung:", ""},
                         {"Iy:", "cm^4"},
                         {"Iz:", "cm^4"},
                         {"Wyo:", "cm³"},
                         {"Wyu:", "cm³"},
                         {"Wzo:", "cm³"},
                         {"Wzu:", "cm³"},
                         {"A-Vz:", "cm²"},
                         {"A-Vy:", "cm²"},
                         {"M,pl,y,Rd:", "kNcm"},
                         {"M,pl,z,Rd:", "kNcm"},
                         {"V,pl,z,Rd:", "kN"},
                         {"V,pl,y,Rd:", "kN"},
                         {"Iw:", "cm^6"},
                         {"It:", "cm^4"},
                         {"izg:", "cm"}};

QLabel* label(QWidget* parent, const QString& text, double l, double t, double w)
{
    auto* x = new QLabel(text, parent);
    platform::setTwipsGeometry(x, l, t, w, 255);
    return x;
}

} // namespace

SectionValuesView::SectionValuesView(const Model& m, const common::ProfileTable& table, QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , m_(m)
    , table_(table)
    , opener_(opener)
{
    setWindowTitle(QStringLiteral("   Querschnittswerte"));
    platform::setTwipsGeometry(this, 0, 0, 5895, 8655);
    auto* frame = new QGroupBox(QString(), this);
    platform::setTwipsGeometry(frame, 120, 60, 5655, 7860);
    label(frame, QStringLiteral("Profilart:"), 120, 300, 1000);
    Picture1 = new QLabel(frame);
    platform::setTwipsGeometry(Picture1, 1300, 180, 1500, 1500);
    Picture1->setStyleSheet(QStringLiteral("background: white"));
    double top = 1800;
    for (int i = 0; i < 16; ++i) {
        if (i == 13) {
            BucklingHeading = label(frame, QStringLiteral("Werte für Biegdrillknicken:"), 120, top, 3000);
            QFont f = BucklingHeading->font();
            f.setUnderline(true);
            BucklingHeading->setFont(f);
            BucklingBlock.push_back(BucklingHeading);
            top += 300;
        }
        QLabel* l = label(frame, QString::fromUtf8(kLines[i].label), 120, top, 1700);
        auto* box = new QLineEdit(frame);
        box->setReadOnly(true);
        if (i == 0) {
            platform::setTwipsGeometry(box, 1900, top - 30, 3600, 285);
        } else {
            platform::setTwipsGeometry(box, 1900, top - 30, 2000, 285);
            box->setAlignment(Qt::AlignCenter);
        }
        QLabel* u = label(frame, QString::fromUtf8(kLines[i].unit), 4000, top, 900);
        Text1[std::size_t(i)] = box;
        if (i >= 13)
            BucklingBlock.insert(BucklingBlock.end(), {l, box, u});
        top += 330;
    }
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück "));
    platform::setTwipsGeometry(Command1, 120, 8000, 5655, 375);
    connect(Command1, &QPushButton::clicked, this,
            [this] { common::guarded([&] { unload(); }, QStringLiteral(" Fehler")); });
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
}

void SectionValuesView::Form_Load()
{
    if (opener_)
        opener_->setEnabled(false);
    const int series = m_.ProfileSeries, row = m_.SelectedProfileIndex;
    const double ownKind = series == OwnProfileSeries ? table_.number(OwnProfileSeries, 2, row) : 0;
    ShownSketch = SketchForSeries(series, m_.ProfileKind);
    Picture1->setPixmap(ProfileSketch(ShownSketch, Picture1->width(), Picture1->height()));
    for (int i = 1; i <= 12; ++i)
        Text1[std::size_t(i)]->clear();
    Text1[0]->setText(m_.ProfileName);
    const SectionValues& s = m_.Section;
    const double values[16] = {0,
                               s.SectionIy,
                               s.SectionIz,
                               s.SectionWyo,
                               s.SectionWyu,
                               s.SectionWzo,
                               s.SectionWzu,
                               s.ShearAreaVz,
                               s.ShearAreaVy,
                               s.PlasticMomentY,
                               s.PlasticMomentZ,
                               s.PlasticShearZ,
                               s.PlasticShearY,
                               s.WarpingConstant,
                               s.TorsionConstant,
                               s.GyrationRadiusIzg};
    for (int i = 1; i <= 12; ++i)
        Text1[std::size_t(i)]->setText(platform::formatNumber(values[i], "0.00"));
    const bool buckling = series <= 11 || series == TaperedISeries || (series == OwnProfileSeries && ownKind == 1);
    for (QWidget* w : BucklingBlock)
        w->setVisible(buckling);
    for (int i = 13; i <= 15; ++i)
        Text1[std::size_t(i)]->setText(buckling ? platform::formatNumber(values[i], "0.00") : QString());
    centerOnScreen();
}

void SectionValuesView::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void SectionValuesView::Form_Resize()
{
    setTopmost(true);
}

} // namespace steelbeam
