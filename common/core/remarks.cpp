#include "common/core/remarks.h"

#include "common/core/settings_files.h"
#include "common/core/settings_read.h"
#include "common/core/text_form.h"
#include "platform/core/message_box.h"
#include "platform/core/one_line_text.h"

#include <algorithm>

namespace common {

namespace {
constexpr int kCharTwips = 120;
constexpr int kBorderTwips = 90;
constexpr int kScrollBarTwips = 255;

QString withLf(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A lone CR is a line end too.
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// A name typed into the dialog's name box is one line, as the box holds it:
// a line end pasted into it is taken as a blank.
QString nameOnOneLine(const QString& name)
{
    return platform::onOneLine(name);
}
} // namespace

int remarkBoxColumns(int widthTwips, bool verticalScrollBar)
{
    const int inner = widthTwips - kBorderTwips - (verticalScrollBar ? kScrollBarTwips : 0);
    return std::max(1, inner / kCharTwips);
}

QList<QString> displayLines(const QString& text, int columns)
{
    columns = std::max(columns, 1);
    QList<QString> out;
    const QStringList paragraphs = withLf(text).split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        qsizetype pos = 0;
        const qsizetype n = para.size();
        while (n - pos > columns) {
            qsizetype brk = pos + columns;
            if (para[brk] == QLatin1Char(' ')) {
                // Blanks at the break hang at the end of the line.
                while (brk < n && para[brk] == QLatin1Char(' '))
                    ++brk;
            } else {
                qsizetype k = brk - 1;
                while (k > pos && para[k] != QLatin1Char(' '))
                    --k;
                if (k > pos)
                    brk = k + 1;
            }
            if (brk >= n)
                break;
            out.append(para.mid(pos, brk - pos));
            pos = brk;
        }
        out.append(para.mid(pos));
    }
    return out;
}

int RemarkLineSplit(const QString& text, int columns, Array<QString, 1>& lines)
{
    const QList<QString> found = displayLines(text, columns);
    const int n = int(found.size());
    lines.redim(Bounds{0, n});
    for (int i = 0; i < n; ++i)
        lines(i) = found[i];
    return n;
}

void PositionRemarks::reset()
{
    PreliminaryRemarkLines.redim(Bounds{1, 3});
    RemarkLines.redim(Bounds{1, 200});
    RemarkLineCount = 0;
}

QString preliminaryRemarksText(const RemarkStore& r)
{
    const auto line = [&](int i) { return r.PreliminaryRemarkLines.inRange(i) ? r.PreliminaryRemarkLines(i) : QString(); };
    if (line(1).isEmpty() && line(2).isEmpty() && line(3).isEmpty())
        return QString();
    return line(1) + QLatin1Char('\n') + line(2) + QLatin1Char('\n') + line(3);
}

QString remarksText(const RemarkStore& r)
{
    QStringList lines;
    for (int i = 1; i <= r.RemarkLineCount && r.RemarkLines.inRange(i); ++i)
        lines << r.RemarkLines(i);
    return lines.join(QLatin1Char('\n'));
}

void storeRemarks(const RemarkStore& r, const QString& remarks, const QString& preliminary, int remarkColumns,
    int preliminaryColumns)
{
    Array<QString, 1> lines;
    const int n = RemarkLineSplit(remarks, remarkColumns, lines);
    r.RemarkLineCount = std::int16_t(std::min(n, 32767));
    if (n <= 0) {
        r.RemarkLines.redim(Bounds{1, 200});
    } else {
        r.RemarkLines.redim(Bounds{1, n + 1});
        for (int i = 0; i <= n; ++i)
            r.RemarkLines(i + 1) = lines(i);
    }
    if (r.RemarkLineCount == 1 && r.RemarkLines(1).isEmpty())
        r.RemarkLineCount = 0;

    const int m = RemarkLineSplit(preliminary, preliminaryColumns, lines);
    if (m > 0) {
        // Dimensioned for the three lines and the empty one after them.
        r.PreliminaryRemarkLines.redim(Bounds{1, std::max(4, m + 1)});
        for (int i = 0; i <= m; ++i)
            r.PreliminaryRemarkLines(i + 1) = lines(i);
    } else {
        r.PreliminaryRemarkLines.redim(Bounds{1, 3});
    }
}

bool fitsPreliminaryLines(const QString& text, int columns)
{
    return displayLines(text, columns).size() <= kMaxPreliminaryLines;
}

bool readTemplateBytes(const QByteArray& bytes, RemarkTemplateList& list, QString* problem)
{
    TextReader r(bytes);
    r.readAsATableKeptByHand();
    std::int16_t count = list.count;
    r.readInt16(count);
    // A negative count holds no template; taken as it stands, the next save
    // would write a count that drops the template saved with it.
    count = std::max<std::int16_t>(count, 0);
    QList<RemarkTemplate> templates(count);
    // A read that fails leaves its entry empty and the next one goes on.
    for (RemarkTemplate& t : templates) {
        // A name is read up to its closing quote, as the text is; both keep
        // their line ends as read, so that a rewrite leaves them.
        r.readText(t.name);
        r.readText(t.text);
    }
    list.count = count;
    list.templates = std::move(templates);
    if (problem)
        *problem = r.failureText();
    return !r.failed();
}

void readTemplates(const QString& fileName, RemarkTemplateList& list)
{
    const QString path = SettingsFiles::path(fileName);
    QByteArray bytes;
    const SettingsRead opened = readSettingsBytes(path, bytes);
    if (opened == SettingsRead::Read) {
        readTemplateBytes(bytes, list);
        return;
    }
    // Missing or not to be opened, without a word: the count stays and its
    // templates are set up anew, empty.
    list.count = std::max<std::int16_t>(list.count, 0);
    list.templates = QList<RemarkTemplate>(list.count);
}

QByteArray templateBytes(const RemarkTemplateList& list)
{
    TextWriter w;
    w.record({Field::int16(list.count)});
    for (int i = 0; i < list.count && i < list.templates.size(); ++i) {
        w.record({Field::text(list.templates[i].name)});
        w.record({Field::text(list.templates[i].text)});
    }
    return w.bytes();
}

bool appendTemplate(SettingsFiles& files, const QString& fileName, RemarkTemplateList& list, const RemarkTemplate& t)
{
    if (list.count >= kMaxListEntries) {
        platform::MsgBox(QStringLiteral("Es können höchstens %1 Vorlagen gespeichert werden. "
                                        "Die Vorlage \u201E%2\u201C wurde nicht gespeichert.")
                             .arg(kMaxListEntries)
                             .arg(t.name),
            platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Achtung"));
        return false;
    }
    list.templates.resize(list.count);
    list.templates.append({nameOnOneLine(t.name), t.text});
    list.count = std::int16_t(list.templates.size());
    return files.save(fileName, templateBytes(list));
}

} // namespace common
