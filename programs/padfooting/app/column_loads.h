#pragma once

#include "common/core/load_transfer.h"
#include "programs/padfooting/model/model.h"

namespace padfooting {

inline const QString kIncompleteColumnFileText =
    QStringLiteral("Lasten konnten nicht eingelesen werden (Datei unvollständig)!");

// A load-transfer file that opened but was refused: how, its name, and the
// line and the reason.
inline QString columnFileRefusedText(const QString& how, const QString& path, common::LoadTransferRead read,
                                     const QString& problem)
{
    return how.arg(read == common::LoadTransferRead::Damaged ? QStringLiteral("Datei beschädigt")
                                                             : QStringLiteral("Datei unvollständig"))
           + QLatin1Char('\n') + path + (problem.isEmpty() ? QString() : QLatin1Char('\n') + problem);
}
inline QString columnFileNotReadText(const QString& path, common::LoadTransferRead read, const QString& problem)
{
    return columnFileRefusedText(QStringLiteral("Lasten konnten nicht eingelesen werden (%1)!"), path, read, problem);
}

enum class ColumnLoadUse { Import, Refresh };

// Takes a column's foot forces over as the nine characteristic load kinds:
// the column's z axis is the footing's x axis, its y moment changes sign, its
// one wind action becomes wind +x and +y (and -x, -y when alternating). The
// column's position number is kept with the loads. The
// impact kinds stay 0 without a socket. An import sets the snow option from
// the file; a refresh only switches it on.
void applyColumnLoads(const common::LoadTransfer& t, bool windAlternating, ColumnLoadUse use, Model& m);

} // namespace padfooting
