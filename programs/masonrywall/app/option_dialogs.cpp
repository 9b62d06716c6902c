#include "programs/masonrywall/app/option_dialogs.h"

#include "programs/masonrywall/graphics/wall_drawing.h"

#include "common/ui/guarded.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace masonrywall {

namespace {

QFont arialBold(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

template <std::size_t N>
void optionGroup(QObject* owner, QGroupBox* box, std::array<platform::OptionButton*, N>& options,
                 const std::array<const char*, N>& captions, double width)
{
    auto* group = new QButtonGroup(owner);
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = new platform::OptionButton(QString::fromUtf8(captions[i]), box);
        platform::setTwipsGeometry(options[i], 120, 260 + 300 * double(i), width, 280);
        group->addButton(options[i]);
    }
}

// The number (from 1) of the chosen option, or `current` when none is chosen.
template <std::size_t N>
Int16 chosen(const std::array<platform::OptionButton*, N>& options, Int16 current)
{
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->Value())
            return Int16(i + 1);
    return current;
}

} // namespace

SmallDialog::SmallDialog(const QString& caption, double widthTwips, double heightTwips, const QString& buttonTip,
                         bool inTaskbar)
{
    setWindowTitle(caption);
    setControlBox(false);
    platform::setTwipsSize(this, widthTwips, heightTwips);
    setFixedBorder(true);
    setShowInTaskbar(inTaskbar);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setToolTip(buttonTip);
    ComEnde->setFont(arialBold(8.25));
    platform::setTwipsGeometry(ComEnde, 120, heightTwips - 520, widthTwips - 240, 400);
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([this] { leave(); }, QStringLiteral(" Fehler")); });
}

void SmallDialog::Form_Load()
{
    centerOnScreen();
}

void SmallDialog::Form_Resize()
{
    setTopmost(true);
}

// --- brick type ---------------------------------------------------------------

Form4::Form4(Model& model, std::function<void()> committed)
    : SmallDialog(QStringLiteral("  Steinart / Vermörtelung festlegen"), 6735, 2670,
                  QStringLiteral("Zurück zum Hauptfenster"))
    , model_(model)
    , committed_(std::move(committed))
{
    QGroupBox* kind = frame(this, QString(), 120, 60, 6495, 1200);
    optionGroup<3>(this, kind, OptionStein,
                   {"Hohlblocksteine", "Hochlochsteine und Steine mit Grifflöchern oder mit Grifföffnungen",
                    "Vollsteine ohne Grifflöcher und ohne Grifföffnungen"},
                   6255);
    QGroupBox* joints = frame(this, QString(), 120, 1300, 6495, 800);
    optionGroup<2>(this, joints, OptionFuge, {"Stoßfugen vermörtelt", "Stoßfugen unvermörtelt"}, 6255);
}

void Form4::Form_Load()
{
    SmallDialog::Form_Load();
    if (model_.BrickType >= 1 && model_.BrickType <= 3)
        OptionStein[std::size_t(model_.BrickType - 1)]->setValue(true);
    OptionFuge[model_.HeadJointsMortared ? 0 : 1]->setValue(true);
}

void Form4::leave()
{
    model_.BrickType = chosen(OptionStein, model_.BrickType);
    model_.HeadJointsMortared = OptionFuge[0]->Value();
    if (committed_)
        committed_();
    unload();
}

// --- wall loading ----------------------------------------------------------------

Form6::Form6(Model& model, std::function<void()> committed)
    : SmallDialog(QStringLiteral("  Angaben zur Wandbelastung"), 5550, 2415, QStringLiteral("Zurück zum Hauptfenster"))
    , model_(model)
    , committed_(std::move(committed))
{
    QGroupBox* kind = frame(this, QString(), 120, 60, 5310, 900);
    optionGroup<2>(this, kind, OptionScheibe,
                   {" Wandscheibe mit Wind- oder Erddruckbelastung", " sonstige Wandscheibe"}, 5070);
    QGroupBox* situation = frame(this, QString(), 120, 1000, 5310, 900);
    optionGroup<2>(this, situation, OptionSituation, {" häufige Bemessungssituation", " seltene Bemessungssituation"},
                   5070);
}

void Form6::Form_Load()
{
    SmallDialog::Form_Load();
    if (model_.ShearWallKind == 1 || model_.ShearWallKind == 2)
        OptionScheibe[std::size_t(model_.ShearWallKind - 1)]->setValue(true);
    if (model_.DesignSituation == 1 || model_.DesignSituation == 2)
        OptionSituation[std::size_t(model_.DesignSituation - 1)]->setValue(true);
}

void Form6::leave()
{
    model_.ShearWallKind = chosen(OptionScheibe, model_.ShearWallKind);
    model_.DesignSituation = chosen(OptionSituation, model_.DesignSituation);
    if (committed_)
        committed_();
    unload();
}

// --- information ----------------------------------------------------------------

Form7::Form7() : SmallDialog(QStringLiteral("  Info zu Belastung"), 3990, 8565, QStringLiteral("Zurück"))
{
    ComEnde->setObjectName(QStringLiteral("Command1"));
    Picture1 = new QLabel(this);
    platform::setTwipsGeometry(Picture1, 120, 120, 3750, 7000);
    Picture1->setPixmap(QPixmap::fromImage(LoadingPicture(Picture1->width(), Picture1->height())));
    auto* note = new QLabel(QStringLiteral("Bei Wandbreite b >= 1,00m wird die Belastung in kN/m (je Meter Wandbreite) "
                                           "angesetzt, ebenso die aufnehmbare Kraft NRd!"),
                            this);
    note->setWordWrap(true);
    note->setFont(arialBold(8.25));
    platform::setTwipsGeometry(note, 120, 7150, 3750, 820);
}

Form9::Form9() : SmallDialog(QStringLiteral("  Info zum Formelparser"), 7215, 3975, QStringLiteral("Zurück"))
{
    const char* const lines[9] = {
        "Der Formelparser kennt folgende math. Funktionen:",
        "- Grundrechenarten + - / *",
        "- Potenzen y^x (z.B. 2^3)",
        "- Quadratwurzel sqr(x) z.B. sqr(4) = 2",
        "- Winkelfunktionen sin(x), cos(x) und tan(x) sowie atn(x) =  Arcus-Tangens",
        "- Logarithmus log(x)",
        "- Exponentialfunktion exp(x) z.B. e^3 = exp(3)",
        "- die Zahl PI kann erfasst werden mit pi(1) oder direkt mit 3,141592 ",
        "Die Formeln können mit Klammern versehen werden und aus verschiedenen Funktionen bestehen. Folgendes "
        "Beispiel soll dies                  verdeutlichen: ((2+3)/2 + sin(45)/cos(45))/(sqr(2^2+3^2))",
    };
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(QString::fromUtf8(lines[i]), this);
        l->setWordWrap(i == 8);
        platform::setTwipsGeometry(l, 120, 120 + 280 * i, 6975, i == 8 ? 800 : 260);
        Label1[std::size_t(i)] = l;
    }
}

QString methodInfoText()
{
    // Empty entries are empty lines.
    const char* const lines[58] = {
        "",
        "  Hinweise und Anwendungsrichtlinien : ",
        " ",
        "  Das vereinfachte Verfahren nach DIN 1053-100 darf nur angewendet",
        "  werden, wenn folgende Grenzen eingehalten werden :",
        " ",
        "  - Gebäudehöhe < 20 m über Gelände (bei geneigten Dächern darf das",
        "    Mittel zwischen First- und Traufhöhe angesetzt werden) ",
        "",
        "  - Verkehrslast auf die Decken q <= 5,0 kN/m²",
        "",
        "  - Deckenstützweiten l <= 6,0 m ( l > 6 m -> Zentrierleisten)",
        "",
        "  - Für Innenwände gilt :",
        "       * Wanddicke 11,5 cm <= d < 24 cm --> hs <= 2,75 m",
        "       * Wanddicke d >= 24 cm --> hs ohne Einschränkung",
        "",
        "  - Für einschalige Außenwände gilt :",
        "       * Wanddicke 17,5 cm <= d < 24 cm --> hs <= 2,75 m",
        "       * Wanddicke d >= 24 cm --> hs <= 12d",
        "",
        "  - Für zweischalige Außenwände und Haustrennwände gilt :",
        "       * Tragschale 11,5 cm <= d < 24 cm --> hs <= 2,75 m",
        "       * Tragschale d >= 24 cm --> hs <= 12d",
        "",
        "  - Zusätzliche Bedingungen, wenn d = 11,5 cm :",
        "       a) maximal 2 Vollgeschosse zuzügl. ausgebautem Dachgeschoß",
        "       b) Verkehrslast einschl. Zuschlag für unbelastete Trenn -",
        "           wände q <= 3 kN/m2",
        "       c) Abstand der aussteifenden Querwände e <= 4,50 m bzw.",
        "           Randabstand <= 2,0 m",
        "",
        "  - Als horizontale Lasten sind nur Wind oder Erddruck zulässig",
        "",
        "  - Es dürfen keine Lasten mit größeren Exzentrizitäten einge -",
        "    leitet werden",
        " ",
        "  - Schlankheiten hk / d > 25 sind unzulässig",
        "",
        "  - bei hs > 3,50m werden drei- bzw. vierseitig gehaltene Wände",
        "    als zweiseitig gehalten gerechnet",
        "",
        "  - dreiseitig gehaltene Wände werden als zweiseitig gehalten ge -",
        "    rechnet wenn b > 15 d ist !",
        "",
        "  - vierseitig gehaltene Wände werden als zweiseitig gehalten ge -",
        "    rechnet wenn b > 30 d ist !",
        "",
        "  - Ein Pfeiler nach DIN 1053-100 liegt vor, wenn A < 1000 cm²",
        "",
        "  - eine Fläche A < 400 cm² ist unzulässig",
        "",
        "  - bei zweiseitig gehaltenen Wänden mit d < 17 cm und",
        "    mit Schlankheiten hk/d > 12 und Wandbreiten b < 2 m",
        "    ist der Einfluß einer ungewollten horizontalen Einzel -",
        "    last H = 0,5 kN in halber Geschoßhöhe zu berücksicht -",
        "    igen. Dieser Nachweis kann jedoch unter Umständen entfallen.",
        " ",
    };
    QString text;
    for (const char* l : lines)
        text += QString::fromUtf8(l) + QStringLiteral("\r\n");
    return text;
}

Form17::Form17()
    : SmallDialog(QStringLiteral("  Informationen zum Verfahren"), 7575, 11145, QStringLiteral("Zurück zum Hauptfenster"),
                  true)
{
    // A window of its own: the normal frame, not a dialog's.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setFont(arialBold(9.75));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setPlainText(methodInfoText());
    platform::setTwipsGeometry(Text1, 120, 120, 7335, 10400);
}

} // namespace masonrywall
