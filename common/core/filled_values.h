#pragma once

#include <QStringList>

namespace common {

// What a reader names for the notice after it opened an older file, kept
// apart because the notice words them apart: the groups or values a shorter
// file did not hold (they stand at the new-file values), and the zeros an
// older version wrote where it had no such value, read and replaced by a
// working value ("Zeile 24: Variante = 1").
struct FilledValues {
    QStringList unread;
    QStringList replaced;

    bool isEmpty() const { return unread.isEmpty() && replaced.isEmpty(); }
    void clear()
    {
        unread.clear();
        replaced.clear();
    }
    bool operator==(const FilledValues&) const = default;
};

} // namespace common
