// The files a long run (a year end, a backup) makes while it works, held under a lock for the
// run's whole life, so that what a killed run left can be told from what a run still at work is
// using, on this PC or on another one that shares the folder over the network.
//
// A run named <prefix><id> (the id random) in its area, a folder, has:
//   <area>/<prefix><id>       its own folder, made by the run after its lock is held; the run
//                             removes it when it ends, or gives it another name when it succeeds;
//   <area>/<prefix><id>.lock  its lock file, made before the folder and removed after it: the
//                             PC's host name, then (a path a line) the files the run makes
//                             outside its area and the names it claims there.
// The lock is an open-file-description lock (fcntl F_OFD_SETLK) on the whole lock file. The
// system (over a share, the file server) holds it for as long as the run's process keeps the file
// open, whatever the process's other files do, and lets go of it when the process ends in any way:
// a run killed with -9 leaves its lock free at once; the server lets go of the locks of a PC that
// died when that PC's lease runs out or its connection drops, as it does with the locks the
// company files themselves are shared with. A lock file is never trusted by its name or age: only
// whoever holds its lock may remove the run's files, and only after checking that the lock file
// it holds is still the one of that name.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class RunLock
{
public:
    // Claims a new run in `area` (made when missing), its lock held. Null, with the reason in
    // `error`, when no lock file can be made there. Where the file system has no locks at all the
    // run goes on unlocked; no one removes its files then while they are there.
    static std::unique_ptr<RunLock> Claim(const QString& area, const QString& prefix,
                                          QString* error = nullptr);
    // The lock of the run of that name in `area`, taken when that run is over (killed, or ended
    // and its lock file gone), so that whoever takes it may finish what the run left; null while
    // the run is at work, or where its lock cannot be tried. Its end removes the run's files as
    // the run's own end would.
    static std::unique_ptr<RunLock> TakeOver(const QString& area, const QString& name);
    // Removes what is still there of the run (its folder, the files it recorded), then its lock
    // file, and lets go of the lock.
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // <prefix><id>
    QString Name() const { return name_; }
    // <area>/<prefix><id>: the run's own folder (not made by Claim).
    QString FolderPath() const;
    // Records, durably, a file the run is about to make outside its area. Its name must hold the
    // run's name; files beside it whose names begin with its name and a dot (a writer's own
    // temporaries) go with it. False when it cannot be recorded (the run should not make it).
    bool Record(const QString& path);
    // Records, durably, a name the run is about to claim outside its area with an empty file of
    // its own (PlaceUnderNewName's last way): when the run is cleaned up, that file goes while it
    // is still empty and no live claim holds it; a file with anything in it stays.
    bool RecordClaim(const QString& path);

private:
    RunLock(QString area, QString name, int fd);

    QString area_;
    QString name_;
    int fd_ = -1;
};

// Removes what earlier runs left in `area`: every entry whose name begins with `prefix` is taken
// as a run's folder, file or lock file, and the run's files go (the folder, the files its lock
// file records) when its lock can be taken, then its lock file. A run whose lock is held is at
// work and is left alone, and so is one whose lock cannot be tried. A file recorded by a run of
// another PC in a folder this PC cannot see (that PC's own disk) keeps the lock file, for that
// PC to remove. Reports nothing and throws nothing: it is housekeeping.
void RemoveLeftRuns(const QString& area, const QString& prefix);

// Where runs of one kind keep their files: a folder, and the prefix of the runs' names in it (an
// empty prefix: everything in the folder is a run's). A folder of the kind's own goes with the
// last run in it.
struct RunArea
{
    QString folder;
    QString prefix;
    bool ownFolder = false;
};

// RemoveLeftRuns of the area, then the area itself when it is the kind's own and left empty.
void RemoveLeftRuns(const RunArea& area);

// A kind of run (a year end, a backup) names where its runs keep their files, once, from its own
// source file; the areas are asked for when they are cleaned, as the folders then are.
class RunKind
{
public:
    using Areas = std::function<QList<RunArea>()>;
    explicit RunKind(Areas areas);
};

// What killed runs of every kind left, removed (the program's start does this): RemoveLeftRuns
// of each area every kind names.
void RemoveLeftRunsOfEveryKind();
