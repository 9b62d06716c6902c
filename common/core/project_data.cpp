/*
 * Moves the project-data dialog's fields out of the suite settings and back, and forms the names
 * for saving. Loading also settles which list entry is current, so it changes the settings it
 * reads. Committing writes the current project first and then adds it to the list if its name is
 * new there.
 */
#include "common/core/project_data.h"

#include "platform/core/message_box.h"

namespace common {

ProjectDialogFields loadProjectDialog(SuiteSettings& s, const QString& today)
{
    ProjectDialogFields f;
    ProjectList& list = s.projects;
    for (int i = 1; i <= list.ProjectCount; ++i)
        f.projects << list.name(i);
    f.project = s.project.ProjectName.str();
    // 0 means the name is not in the list; the index set earlier then stays.
    const int found = list.lastIndexOf(f.project);
    if (found > 0)
        list.CurrentProjectIndex = std::int16_t(found);
    if (list.CurrentProjectIndex == 0)
        list.CurrentProjectIndex = 1;
    f.path = list.path(list.CurrentProjectIndex);
    f.position = s.project.PositionNumber.str();
    f.remark = s.project.PositionText;
    f.date = s.project.ProjectDate.str().isEmpty() ? today : s.project.ProjectDate.str();
    return f;
}

QString chooseProject(SuiteSettings& s, int entry)
{
    s.projects.CurrentProjectIndex = std::int16_t(entry);
    return s.projects.path(entry);
}

void commitProjectDialog(SuiteSettings& s, const ProjectDialogFields& f)
{
    ProjectData& p = s.project;
    p.ProjectName = Cell(f.project);
    p.PositionNumber = Cell(f.position);
    p.ProjectDate = Cell(f.date);
    p.PositionText = f.remark;
    p.ProjectPath = f.path;
    // A name already listed keeps its recorded folder; the new path goes only to the current
    // project.
    if (!f.project.isEmpty() && s.projects.lastIndexOf(f.project) == 0 && !s.projects.append(Cell(f.project), f.path))
        platform::MsgBox(QStringLiteral("Die Projektliste ist voll: es können höchstens %1 Projekte gespeichert werden. "
                                        "Das Projekt \u201E%2\u201C wurde nicht in die Liste aufgenommen.")
                             .arg(kMaxListEntries)
                             .arg(f.project),
            platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Achtung"));
    // Done after the append, so the list records an empty folder as typed.
    if (p.ProjectPath.isEmpty())
        p.ProjectPath = s.header.DefaultPath;
}

QString proposedFileName(const ProjectData& p)
{
    QString name = p.PositionNumber.str();
    // "3" and "Dach" give "3-Dach"; without a remark the dash is left out.
    if (!p.PositionText.isEmpty())
        name += QLatin1Char('-') + p.PositionText;
    return name;
}

QString withFileExtension(const QString& name, const QString& ext)
{
    // Without a slash this is -1, and mid(0) takes the whole name.
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    if (name.mid(slash + 1).trimmed().isEmpty())
        return QString();
    return name.endsWith(ext, Qt::CaseSensitive) ? name : name + QLatin1Char('.') + ext;
}

QString withFileExtensionEvenAlone(const QString& name, const QString& ext)
{
    // "haus/" with "dat" comes back empty and becomes "haus/.dat".
    const QString named = withFileExtension(name, ext);
    return named.isEmpty() ? name + QLatin1Char('.') + ext : named;
}

} // namespace common
