#include "platform/testing/xlsx_reader.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace platform::test {

namespace {

// "B12" -> (12, 2).
std::pair<int, int> cellRef(const QString& ref)
{
    int col = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    return {ref.mid(i).toInt(), col};
}

QString builtinFormat(int id)
{
    switch (id) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    default: return QString();
    }
}

} // namespace

QByteArray XlsxFile::part(const QString& name) const
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path_, name});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

XlsxFile::XlsxFile(const QString& path)
    : path_(path)
{
    const QByteArray workbook = part(QStringLiteral("xl/workbook.xml"));
    if (workbook.isEmpty())
        return;
    for (QXmlStreamReader x(workbook); !x.atEnd();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheet"))
            names_ << x.attributes().value(QLatin1String("name")).toString();

    QStringList shared;
    {
        QXmlStreamReader x(part(QStringLiteral("xl/sharedStrings.xml")));
        QString cur;
        bool inSi = false;
        while (!x.atEnd()) {
            const auto t = x.readNext();
            if (t == QXmlStreamReader::StartElement && x.name() == QLatin1String("si")) {
                inSi = true;
                cur.clear();
            } else if (t == QXmlStreamReader::StartElement && x.name() == QLatin1String("t") && inSi) {
                cur += x.readElementText();
            } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("si")) {
                shared << cur;
                inSi = false;
            }
        }
    }
    QMap<int, QString> numFmts;
    QList<QString> xfFormats;
    {
        QXmlStreamReader x(part(QStringLiteral("xl/styles.xml")));
        bool inCellXfs = false;
        while (!x.atEnd()) {
            const auto t = x.readNext();
            if (t == QXmlStreamReader::StartElement) {
                if (x.name() == QLatin1String("numFmt"))
                    numFmts[x.attributes().value(QLatin1String("numFmtId")).toInt()] =
                        x.attributes().value(QLatin1String("formatCode")).toString();
                else if (x.name() == QLatin1String("cellXfs"))
                    inCellXfs = true;
                else if (x.name() == QLatin1String("xf") && inCellXfs) {
                    const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
                    xfFormats << (numFmts.contains(id) ? numFmts[id] : builtinFormat(id));
                }
            } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("cellXfs")) {
                inCellXfs = false;
            }
        }
    }
    for (int s = 1; s <= int(names_.size()); ++s) {
        QMap<std::pair<int, int>, Cell> cells;
        QXmlStreamReader x(part(QStringLiteral("xl/worksheets/sheet%1.xml").arg(s)));
        std::pair<int, int> at;
        Cell cur;
        QString type;
        while (!x.atEnd()) {
            const auto t = x.readNext();
            if (t == QXmlStreamReader::StartElement && x.name() == QLatin1String("c")) {
                at = cellRef(x.attributes().value(QLatin1String("r")).toString());
                type = x.attributes().value(QLatin1String("t")).toString();
                const int style = x.attributes().value(QLatin1String("s")).toInt();
                cur = Cell{};
                cur.format = style >= 0 && style < xfFormats.size() ? xfFormats[style] : QString();
            } else if (t == QXmlStreamReader::StartElement && x.name() == QLatin1String("v")) {
                const QString v = x.readElementText();
                if (type == QLatin1String("s")) {
                    cur.isText = true;
                    cur.value = shared.value(v.toInt());
                } else {
                    cur.value = v;
                }
            } else if (t == QXmlStreamReader::StartElement && x.name() == QLatin1String("t")
                       && type == QLatin1String("inlineStr")) {
                // A text kept in its cell rather than in the shared strings.
                cur.isText = true;
                cur.value += x.readElementText();
            } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("c")) {
                cells[at] = cur;
            }
        }
        cells_.push_back(cells);

        std::vector<std::pair<int, int>> anchors;
        const QByteArray rels = part(QStringLiteral("xl/worksheets/_rels/sheet%1.xml.rels").arg(s));
        for (QXmlStreamReader r(rels); !r.atEnd();) {
            if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("Relationship"))
                continue;
            const QString target = r.attributes().value(QLatin1String("Target")).toString();
            if (!target.contains(QLatin1String("drawings/")))
                continue;
            QXmlStreamReader d(part(QStringLiteral("xl/") + target.mid(3)));
            bool inFrom = false;
            int row = 0, col = 0;
            while (!d.atEnd()) {
                const auto t = d.readNext();
                if (t == QXmlStreamReader::StartElement && d.name() == QLatin1String("from")) {
                    inFrom = true;
                } else if (t == QXmlStreamReader::StartElement && inFrom && d.name() == QLatin1String("col")) {
                    col = d.readElementText().toInt() + 1;
                } else if (t == QXmlStreamReader::StartElement && inFrom && d.name() == QLatin1String("row")) {
                    row = d.readElementText().toInt() + 1;
                } else if (t == QXmlStreamReader::EndElement && d.name() == QLatin1String("from")) {
                    inFrom = false;
                    anchors.emplace_back(row, col);
                }
            }
        }
        pictures_.push_back(anchors);
    }
    ok_ = true;
}

XlsxFile::Cell XlsxFile::cell(int sheet, int row, int column) const
{
    if (sheet < 1 || sheet > int(cells_.size()))
        return {};
    return cells_[std::size_t(sheet - 1)].value({row, column});
}

bool XlsxFile::has(int sheet, int row, int column) const
{
    return sheet >= 1 && sheet <= int(cells_.size()) && cells_[std::size_t(sheet - 1)].contains({row, column});
}

std::vector<int> XlsxFile::rows(int sheet) const
{
    std::vector<int> out;
    if (sheet < 1 || sheet > int(cells_.size()))
        return out;
    for (auto it = cells_[std::size_t(sheet - 1)].keyBegin(); it != cells_[std::size_t(sheet - 1)].keyEnd(); ++it)
        if (out.empty() || out.back() != it->first)
            out.push_back(it->first);
    return out;
}

std::vector<std::pair<int, int>> XlsxFile::pictureAnchors(int sheet) const
{
    if (sheet < 1 || sheet > int(pictures_.size()))
        return {};
    return pictures_[std::size_t(sheet - 1)];
}

} // namespace platform::test
