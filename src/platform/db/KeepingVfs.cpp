#include "platform/db/KeepingVfs.h"

#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace KeepingVfs {
namespace {

constexpr char kMagic[8] = {'R', 'u', 'v', 'o', 'K', 'e', 'e', 'p'};
constexpr char kPagesSuffix[] = "-pages.";
constexpr char kCopyingSuffix[] = "-copying";

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

// A keep file open for a writer while it holds the exclusive lock.
struct Keeper
{
    int fd = -1;
    qint64 limit = 0; // the file's size at the copy's moment
    bool written = false;
    bool broken = false;
};

// What the file system adds to an open main data file.
struct FileState
{
    std::string path;
    int lock = SQLITE_LOCK_NONE;
    bool scanned = false;     // the keep files looked for under this exclusive lock
    bool rollingBack = false; // this exclusive lock rolls a dead writer's journal back
    std::vector<Keeper> keepers;
};

struct KeepFile
{
    sqlite3_file base;
    FileState* state; // null for every file but a main data file
};

constexpr int kRealOffset = int((sizeof(KeepFile) + 7) & ~size_t(7));

sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
}

FileState* StateOf(sqlite3_file* file)
{
    return reinterpret_cast<KeepFile*>(file)->state;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

void CloseKeepers(FileState& state)
{
    for (Keeper& keeper : state.keepers)
        ::close(keeper.fd);
    state.keepers.clear();
    state.scanned = false;
}

// A keep file that cannot hold what it must is emptied: the copy it serves then fails.
void Break(Keeper& keeper)
{
    keeper.broken = true;
    (void)!::ftruncate(keeper.fd, 0);
}

// The copy an entry of the copying folder names has ended without removing it (its process was
// killed): the lock its copy holds on the entry is free. The entry is then locked by us, and still
// the file of that name. A lock that cannot be tried leaves the copy taken for one at work.
bool CopyEnded(int entryFd, const std::string& entryPath)
{
    struct flock range = {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (::fcntl(entryFd, F_OFD_SETLK, &range) != 0)
        return false;
    struct stat open = {};
    struct stat named = {};
    return ::fstat(entryFd, &open) == 0 && ::stat(entryPath.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Opens the keep files of the copies at work on the file (those whose moment came before this
// lock), as its copying folder names them: one name looked up when no copy is under way, whatever
// else lies beside the file. A copy that has ended without removing its keep file and its entry
// (killed) has both removed, and nothing is kept for it.
void Scan(FileState& state)
{
    state.scanned = true;
    const std::string folder = state.path + kCopyingSuffix;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    bool removed = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string entryPath = folder + '/' + entry->d_name;
        const std::string keepPath = state.path + kPagesSuffix + entry->d_name;
        // An entry this writer may not lock is taken for one at work.
        const int entryFd = ::open(entryPath.c_str(), O_RDWR | O_CLOEXEC);
        if (entryFd < 0 && errno == ENOENT)
            continue; // its copy ended meanwhile
        if (entryFd >= 0 && CopyEnded(entryFd, entryPath)) {
            ::unlink(keepPath.c_str());
            ::unlink(entryPath.c_str());
            ::close(entryFd);
            removed = true;
            continue;
        }
        if (entryFd >= 0)
            ::close(entryFd);
        const int fd = ::open(keepPath.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
        if (fd < 0)
            continue;
        char header[kHeaderBytes];
        if (::pread(fd, header, sizeof header, 0) != qint64(sizeof header) ||
            std::memcmp(header, kMagic, sizeof kMagic) != 0) {
            ::close(fd); // emptied by a writer that could not keep
            continue;
        }
        state.keepers.push_back(Keeper{fd, qFromLittleEndian<qint64>(header + 8)});
    }
    ::closedir(dir);
    if (removed)
        ::rmdir(folder.c_str()); // only when no copy is left in it
}

// Keeps the bytes [offset, offset + amount) as they stand, in every keep file that wants them;
// or, given `committed`, those bytes in their place: what the range held at its last commit.
void Keep(sqlite3_file* file, FileState& state, qint64 offset, qint64 amount,
          const char* committed = nullptr)
{
    if (!state.scanned)
        Scan(state);
    if (state.keepers.empty() || amount <= 0)
        return;
    sqlite3_file* real = Real(file);
    sqlite3_int64 size = 0;
    if (real->pMethods->xFileSize(real, &size) != SQLITE_OK) {
        for (Keeper& keeper : state.keepers)
            Break(keeper);
        return;
    }
    std::vector<char> entry;
    for (Keeper& keeper : state.keepers) {
        if (keeper.broken)
            continue;
        // Bytes the file did not have at the copy's moment, or has no longer (cut off and kept
        // before), are not wanted.
        const qint64 end =
            std::min({offset + amount, keeper.limit, committed ? offset + amount : qint64(size)});
        if (offset >= end)
            continue;
        const qint64 length = end - offset;
        entry.resize(size_t(kEntryHeadBytes + length));
        qToLittleEndian<qint64>(offset, entry.data());
        qToLittleEndian<qint32>(qint32(length), entry.data() + 8);
        int rc = SQLITE_OK;
        if (committed)
            std::memcpy(entry.data() + kEntryHeadBytes, committed, size_t(length));
        else
            rc = real->pMethods->xRead(real, entry.data() + kEntryHeadBytes, int(length), offset);
        if ((rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) ||
            !WriteAll(keeper.fd, entry.data(), entry.size())) {
            Break(keeper);
            continue;
        }
        keeper.written = true;
    }
}

int Close(sqlite3_file* file)
{
    if (FileState* state = StateOf(file)) {
        CloseKeepers(*state);
        delete state;
        reinterpret_cast<KeepFile*>(file)->state = nullptr;
    }
    sqlite3_file* real = Real(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->xRead(real, buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    // A roll-back of a dead writer's journal writes back what the file held at its last commit,
    // over pages that writer may have overwritten without keeping (a program that does not keep):
    // what stands there was never committed, and the journal's bytes are the ones to keep. Where
    // a writer that keeps overwrote them first, it kept them then, and that first entry stands.
    if (FileState* state = StateOf(file))
        Keep(file, *state, offset, amount,
             state->rollingBack ? static_cast<const char*>(buffer) : nullptr);
    sqlite3_file* real = Real(file);
    return real->pMethods->xWrite(real, buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    sqlite3_file* real = Real(file);
    if (FileState* state = StateOf(file)) {
        sqlite3_int64 now = 0;
        if (real->pMethods->xFileSize(real, &now) == SQLITE_OK && size < now)
            Keep(file, *state, size, now - size);
    }
    return real->pMethods->xTruncate(real, size);
}

int Sync(sqlite3_file* file, int flags)
{
    // What was kept is on the disk before the file's own changes are.
    if (FileState* state = StateOf(file))
        for (Keeper& keeper : state->keepers)
            if (keeper.written && !keeper.broken && ::fdatasync(keeper.fd) != 0)
                Break(keeper);
    sqlite3_file* real = Real(file);
    return real->pMethods->xSync(real, flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->xFileSize(real, size);
}

int Lock(sqlite3_file* file, int level)
{
    sqlite3_file* real = Real(file);
    const int rc = real->pMethods->xLock(real, level);
    if (rc == SQLITE_OK)
        if (FileState* state = StateOf(file)) {
            // A write takes the reserved lock before the exclusive one; a reader that found a dead
            // writer's journal goes from its shared lock straight to the exclusive one, to roll
            // that journal back, and lets go of it when done.
            if (level == SQLITE_LOCK_EXCLUSIVE && state->lock == SQLITE_LOCK_SHARED)
                state->rollingBack = true;
            state->lock = level;
        }
    return rc;
}

int Unlock(sqlite3_file* file, int level)
{
    sqlite3_file* real = Real(file);
    const int rc = real->pMethods->xUnlock(real, level);
    if (FileState* state = StateOf(file)) {
        state->lock = std::min(state->lock, level);
        if (level < SQLITE_LOCK_EXCLUSIVE) {
            CloseKeepers(*state); // a copy may begin, or end, before the next write
            state->rollingBack = false;
        }
    }
    return rc;
}

int CheckReservedLock(sqlite3_file* file, int* out)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->xCheckReservedLock(real, out);
}

int FileControl(sqlite3_file* file, int op, void* arg)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->xFileControl(real, op, arg);
}

int SectorSize(sqlite3_file* file)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->xSectorSize(real);
}

int DeviceCharacteristics(sqlite3_file* file)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->xDeviceCharacteristics(real);
}

int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->iVersion >= 2 ? real->pMethods->xShmMap(real, page, size, extend, out)
                                         : SQLITE_IOERR_SHMMAP;
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->iVersion >= 2 ? real->pMethods->xShmLock(real, offset, n, flags)
                                         : SQLITE_IOERR_SHMLOCK;
}

void ShmBarrier(sqlite3_file* file)
{
    sqlite3_file* real = Real(file);
    if (real->pMethods->iVersion >= 2)
        real->pMethods->xShmBarrier(real);
}

int ShmUnmap(sqlite3_file* file, int deleteFlag)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->iVersion >= 2 ? real->pMethods->xShmUnmap(real, deleteFlag) : SQLITE_OK;
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    sqlite3_file* real = Real(file);
    if (real->pMethods->iVersion >= 3)
        return real->pMethods->xFetch(real, offset, amount, out);
    *out = nullptr;
    return SQLITE_OK;
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    sqlite3_file* real = Real(file);
    return real->pMethods->iVersion >= 3 ? real->pMethods->xUnfetch(real, offset, page) : SQLITE_OK;
}

const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* keep = reinterpret_cast<KeepFile*>(file);
    keep->base.pMethods = nullptr;
    keep->state = nullptr;
    sqlite3_file* real = Real(file);
    const int rc = g_real->xOpen(g_real, name, real, flags, outFlags);
    if (!real->pMethods)
        return rc;
    keep->base.pMethods = &kMethods;
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && name) {
        keep->state = new (std::nothrow) FileState;
        if (keep->state)
            keep->state->path = name;
    }
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir)
{
    return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return g_real->xAccess(g_real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name)
{
    return g_real->xDlOpen(g_real, name);
}
void DlError(sqlite3_vfs*, int size, char* out)
{
    g_real->xDlError(g_real, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return g_real->xDlSym(g_real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle)
{
    g_real->xDlClose(g_real, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out)
{
    return g_real->xRandomness(g_real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds)
{
    return g_real->xSleep(g_real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out)
{
    return g_real->xCurrentTime(g_real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out)
{
    return g_real->xGetLastError ? g_real->xGetLastError(g_real, size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return g_real->xCurrentTimeInt64(g_real, out);
}
int SetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call)
{
    return g_real->xSetSystemCall(g_real, name, call);
}
sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs*, const char* name)
{
    return g_real->xGetSystemCall(g_real, name);
}
const char* NextSystemCall(sqlite3_vfs*, const char* name)
{
    return g_real->xNextSystemCall(g_real, name);
}

} // namespace

void Install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // No count of the engine's memory is kept (nothing reads it): its every allocation and
        // free would take a process-wide lock for it, across all connections and report threads.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3_initialize();
        g_real = sqlite3_vfs_find(nullptr);
        if (!g_real)
            return;
        g_vfs = *g_real;
        g_vfs.iVersion = std::min(g_real->iVersion, 3);
        g_vfs.szOsFile = kRealOffset + g_real->szOsFile;
        g_vfs.zName = "ruvo-keeping";
        g_vfs.pNext = nullptr;
        g_vfs.pAppData = nullptr;
        g_vfs.xOpen = Open;
        g_vfs.xDelete = Delete;
        g_vfs.xAccess = Access;
        g_vfs.xFullPathname = FullPathname;
        g_vfs.xDlOpen = DlOpen;
        g_vfs.xDlError = DlError;
        g_vfs.xDlSym = DlSym;
        g_vfs.xDlClose = DlClose;
        g_vfs.xRandomness = Randomness;
        g_vfs.xSleep = Sleep;
        g_vfs.xCurrentTime = CurrentTime;
        g_vfs.xGetLastError = GetLastError;
        g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
        g_vfs.xSetSystemCall = SetSystemCall;
        g_vfs.xGetSystemCall = GetSystemCall;
        g_vfs.xNextSystemCall = NextSystemCall;
        sqlite3_vfs_register(&g_vfs, 1);
    });
}

QString KeepFilePrefix(const QString& dataFile)
{
    return dataFile + QLatin1String(kPagesSuffix);
}

QString CopyingFolder(const QString& dataFile)
{
    return dataFile + QLatin1String(kCopyingSuffix);
}

QByteArray KeepFileHeader(qint64 size)
{
    QByteArray header(kHeaderBytes, '\0');
    std::memcpy(header.data(), kMagic, sizeof kMagic);
    qToLittleEndian<qint64>(size, header.data() + 8);
    return header;
}

} // namespace KeepingVfs
