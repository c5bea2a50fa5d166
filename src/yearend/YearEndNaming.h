// The last step of a year end: the folder it built takes the new company's name and the company
// list its row. The two are no one write: a run killed (or a PC switched off) between them would
// leave a company folder that no row names, which the list never shows and whose name a new run
// is refused. So the run puts a note naming itself into the built folder, on disk, before the
// folder takes its name, and takes the note away once the row is committed. A start that finds a
// note in a company folder, the run's lock free (the run is over), mends what the run left: with
// the row there the note goes and the company stays; with no row the folder goes back under the
// run's own name and is removed with the rest of the run. A run at work, on this PC or another,
// is left alone, and so is any folder without a note or whose note names no year-end run.
#pragma once

#include <QString>

class Connection;
class RunLock;

namespace YearEndNaming {

// The beginning of a year end's run names: its folder while it is built, hidden in the program
// folder.
inline constexpr char kRunPrefix[] = ".yearend-";

// Writes the note of `run` into its built folder, on disk. False when it cannot: the folder must
// not take its name then.
bool Note(const RunLock& run);

// Gives the built folder of `run` the name `target`, never in place of what is there, and puts
// the new name on disk (where the file system can), before the row is committed. False when the
// folder keeps its own name.
bool Name(const RunLock& run, const QString& target);

// The row is committed: the named folder's note goes.
void Done(const QString& target);

// What year ends killed in their last step left, mended (the program's start does this).
void MendKilledRuns(Connection& companyList);

} // namespace YearEndNaming
