#pragma once

#include <QStringList>

#include "programs/planeframe/model/main_window_hooks.h"
#include "programs/planeframe/model/model.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace planeframe {

// The records of the project file (.fr4) for the model as it stands.
// Throws std::out_of_range when the counts exceed the arrays.
QByteArray projectFileBytes(const Model& m);

// Writes the model to CurrentFileName (".fr4" appended when the name does not
// end in "fr4"), through a temporary file beside it. On success DataSaved is 1,
// the caption shows the name and a waiting file command goes on. On failure a
// message says so and the model (DataSaved included) and any earlier file stay
// as they were. Returns whether the file was written.
bool saveFile(Model& m, MainWindowHooks& window);
// The same records under CurrentFileName as it stands; no waiting command.
bool saveFile2(Model& m, MainWindowHooks& window);

// Reads the project records of a file's bytes into m, which the caller has
// prepared as the reader's starting point. Returns false for a file that is
// damaged, cut short before the records every version holds, or whose counts
// exceed the capacities, with the line and the reason in problem; m is then
// half-read and must not be used. The groups of records that an older file
// lacks, and the values its zeros were filled with, are added to unread when
// it is given.
bool readProjectRecords(const QByteArray& bytes, Model& m, QStringList* unread = nullptr, QString* problem = nullptr);

// Opens a project file: on success the model holds the position, the results
// are taken from the results-flag file beside it, CurrentFileName is the file
// and the window is put into its state for a freshly opened position. Every
// call first drops the two result flags; a file that is refused or cannot be
// read is reported and leaves the rest of the open position as it was. An
// empty name only drops the two result flags.
bool OpenProjectFile(Model& m, MainWindowHooks& window, const QString& fileName);

// Reads the results-flag file ResultsFlagFileName. ResultsPresent becomes
// true only when the file says so and every result record that follows was
// read; otherwise it is false.
bool ReadResultsFlagFile(Model& m);

// Marks the stored results as outdated: the results-flag file
// ResultsFlagFileName becomes the one record "#FALSE#". Nothing is written
// while the position has no file name. False when the write failed.
bool WriteResultsFlagFalse(const Model& m);

// The results of the last run no longer belong to the input: both result
// flags cleared, the results-flag file rewritten as by WriteResultsFlagFalse
// (a file that cannot be written is skipped) and the model's watcher told.
void DropResults(Model& m);

// The start-up hand-off: opens the data file named in "Posdat.dat" without a
// view reset, or shows the project-data dialog when none was handed over.
// The handed-over path is first given to setDialogFileName (the main
// window's file dialog), so that a save writes that file without asking.
// Afterwards FileHandedOver is off again, so later opens reset the view.
void OpenHandedOverProject(Model& m, MainWindowHooks& window, common::SettingsFiles& files,
                           const std::function<void(const QString&)>& setDialogFileName);

} // namespace planeframe
