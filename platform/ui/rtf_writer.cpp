#include "platform/ui/rtf_writer.h"

#include "platform/core/windows1252.h"
#include "platform/ui/canvas_fonts.h"

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <cmath>

namespace platform {

namespace {

QString logicalFontName(const QTextCharFormat& f)
{
    if (f.property(SymbolRun).toBool())
        return QStringLiteral("Symbol");
    const QString logical = f.property(LogicalFontName).toString();
    if (!logical.isEmpty())
        return logical;
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return QStringLiteral("Arial");
}

QByteArray fontEntry(int index, const QString& name)
{
    QByteArray family = "\\fnil";
    QByteArray charset = "\\fcharset0";
    const QString n = name.toLower();
    if (isSymbolFont(name)) {
        family = "\\ftech";
        charset = "\\fcharset2";
    } else if (n.contains(QLatin1String("courier")) || n.contains(QLatin1String("mono"))) {
        family = "\\fmodern";
    } else if (n == QLatin1String("arial") || n.contains(QLatin1String("sans"))) {
        family = "\\fswiss";
    } else if (n.contains(QLatin1String("times"))) {
        family = "\\froman";
    }
    QByteArray out = "{\\f" + QByteArray::number(index) + family + charset + ' ';
    // Font names are plain ASCII in practice; anything else is left out.
    for (QChar c : name) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('\\') && c != QLatin1Char('{')
            && c != QLatin1Char('}') && c != QLatin1Char(';'))
            out += char(c.unicode());
    }
    return out + ";}";
}

void appendEscaped(QByteArray& out, const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == 0x2028) {
            out += "\\line ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x7F) {
            out += char(u);
        } else {
            const QByteArray b = platform::toWindows1252(QString(c));
            if (b.size() != 1 || b == "?") {
                // Not in the code page: Unicode with "?" for old readers.
                out += "\\u" + QByteArray::number(int(std::int16_t(u))) + '?';
            } else {
                out += "\\'" + QByteArray::number(quint8(b[0]), 16).rightJustified(2, '0');
            }
        }
    }
}

// A Symbol-face run keeps its Latin letter for readers that know only the
// face's own code page, and names the Greek letter in Unicode first for the
// readers that have no Symbol font with that code page (LibreOffice shows a
// blank otherwise).
void appendSymbolRun(QByteArray& out, const QString& greek)
{
    const QString latin = greekToSymbol(greek);
    for (qsizetype i = 0; i < greek.size(); ++i) {
        if (latin[i] != greek[i] && latin[i].unicode() < 0x7F) {
            // The fallback as an escape, so no letter runs on into the control word.
            out += "\\u" + QByteArray::number(int(std::int16_t(greek[i].unicode()))) + "\\'"
                   + QByteArray::number(latin[i].unicode(), 16);
        } else if (latin[i] == QLatin1Char(' ')) {
            // A plain blank in a symbol-charset face is dropped by LibreOffice
            // ("erforderlichσ,Rd"); named in Unicode it keeps its width.
            out += "\\u32\\'20";
        } else {
            appendEscaped(out, QString(latin[i]));
        }
    }
}

QByteArray pictureGroup(const QImage& image, double shownWidth, double shownHeight)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const double w = shownWidth > 0 ? shownWidth : image.width();
    const double h = shownHeight > 0 ? shownHeight : image.height();
    // Sizes in pixels, the size shown in twips at 96 dpi.
    QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich"
                     + QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(qRound(w * 15))
                     + "\\pichgoal" + QByteArray::number(qRound(h * 15)) + "\n";
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    return out + '}';
}

} // namespace

QByteArray documentToRtf(const QTextDocument& document)
{
    QList<QString> fonts;
    QList<QColor> colors;
    auto fontIndex = [&](const QString& name) {
        qsizetype i = fonts.indexOf(name);
        if (i < 0) {
            fonts.append(name);
            i = fonts.size() - 1;
        }
        return int(i);
    };
    auto colorIndex = [&](const QColor& c) {
        qsizetype i = colors.indexOf(c);
        if (i < 0) {
            colors.append(c);
            i = colors.size() - 1;
        }
        return int(i) + 1; // 0 is the automatic colour
    };

    QByteArray body;
    const QFont defaultFont = document.defaultFont();
    int tabTwips = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            body += "\\par\n";
        const int blockTabs = block.blockFormat().intProperty(TabStopTwips);
        if (blockTabs != tabTwips) {
            tabTwips = blockTabs;
            body += "\\pard";
            // Stops across the widest page.
            for (int x = tabTwips; tabTwips > 0 && x <= 16838; x += tabTwips)
                body += "\\tx" + QByteArray::number(x);
            body += '\n';
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat img = f.toImageFormat();
                const QVariant res = document.resource(QTextDocument::ImageResource, QUrl(img.name()));
                const QImage image = res.value<QImage>();
                if (!image.isNull()) {
                    for (int k = 0; k < fragment.length(); ++k)
                        body += pictureGroup(image, img.width(), img.height());
                }
                continue;
            }
            const QString name = logicalFontName(f);
            double points = f.fontPointSize();
            if (points <= 0)
                points = defaultFont.pointSizeF() > 0 ? defaultFont.pointSizeF() : 10.0;
            // Half points; 9.75 pt is 19.5, written as 20.
            const int halfPoints = int(std::floor(points * 2 + 0.5));
            body += "{\\f" + QByteArray::number(fontIndex(name)) + "\\fs" + QByteArray::number(halfPoints);
            if (f.fontWeight() >= QFont::Bold)
                body += "\\b";
            if (f.fontItalic())
                body += "\\i";
            if (f.fontUnderline())
                body += "\\ul";
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                body += "\\cf" + QByteArray::number(colorIndex(f.foreground().color()));
            body += ' ';
            if (f.property(SymbolRun).toBool())
                appendSymbolRun(body, fragment.text());
            else
                appendEscaped(body, fragment.text());
            body += '}';
        }
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720\n{\\fonttbl";
    if (fonts.isEmpty())
        fonts.append(QStringLiteral("Arial"));
    for (int i = 0; i < fonts.size(); ++i)
        out += fontEntry(i, fonts[i]);
    out += "}\n{\\colortbl ;";
    for (const QColor& c : colors)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
               + QByteArray::number(c.blue()) + ';';
    // A4 with the printable area of the printouts, 5 mm in from each edge:
    // a word processor's own page is narrower and wraps the long lines.
    out += "}\n\\paperw11906\\paperh16838\\margl283\\margr283\\margt283\\margb283\n";
    out += "\\viewkind4\\uc1\\pard\n";
    out += body;
    out += "\\par\n}\n";
    return out;
}

} // namespace platform
