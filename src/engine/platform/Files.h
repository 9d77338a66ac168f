#pragma once
// The persistent data folder and the file operations the saves need: bounded whole-file reads, durable
// atomic replacement, removal, and quarantine of files that cannot be read. Nothing here throws or
// prints; every failure comes back as a value carrying one human-readable line.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// Outcome of a file operation: `error` is empty on success, else one line naming the path and the
// system's reason.
using FileStatus = Result<>;

enum class FolderAccess {
    // The game's own use: the folder is created (mode 0700, parents too) if missing, locked against
    // other processes (flock on the folder itself and on kLockFileName, held until the folder is switched
    // or the process ends)
    // and our temporaries left by an interrupted write are removed from it.
    Exclusive,
    // Looking without touching: nothing is created, locked or removed, and every write, removal or
    // quarantine is refused.
    ReadOnly,
};

// The lock file in the data folder; it stays there (removing a lock file races with its next taker).
inline constexpr const char* kLockFileName = "resortera.lock";

// Chooses and prepares the data folder: `overridePath` (from --data-dir) or, when empty, the per-user
// folder the platform gives for this app. Fails when the folder cannot be made or, with Exclusive
// access, when another process holds its lock. Call at start, before anything reads or writes saves;
// calling again switches folders (tests do).
FileStatus OpenDataFolder(const std::string& overridePath, FolderAccess access = FolderAccess::Exclusive);

// True when the data folder was opened with FolderAccess::ReadOnly.
bool DataFolderReadOnly();

// The data folder without a trailing slash. Opens the per-user folder on first use if OpenDataFolder
// was never called; empty if no folder could be opened.
const std::string& DataFolder();

enum class ReadOutcome { Ok, Missing, Failed };

// Three outcomes, because a missing file is an answer of its own (first run), not a failure.
struct [[nodiscard]] ReadResult {
    ReadOutcome outcome = ReadOutcome::Failed;
    std::string bytes;  // the whole file when outcome is Ok
    std::string error;  // why, when outcome is Failed
};

// Reads a regular file whole. Missing means no file at `path`; Failed covers anything else that keeps
// the bytes from being read: not a regular file, an I/O error, or more than `maxBytes` bytes (nothing
// beyond maxBytes is ever allocated).
ReadResult ReadFile(const std::string& path, std::size_t maxBytes);

// Replaces `path` with `bytes` durably and atomically: the bytes go to a new temporary beside it,
// path + ".resortera-XXXXXX.tmp" (six random letters or digits, mode 0600), which is flushed to disk and
// renamed over `path`, and the folder is flushed. On failure the old file is untouched and the temporary
// is removed. Something at `path` that is not a regular file (a device, a folder) is never replaced.
FileStatus WriteFileAtomic(const std::string& path, std::string_view bytes);

// True for a name WriteFileAtomic gives its temporaries.
bool IsOurTemporaryName(std::string_view name);

// True when something (of any kind) is at `path`.
bool FileExists(const std::string& path);

// Deletes `path` and flushes its folder. A missing file is not an error.
FileStatus RemoveFile(const std::string& path);

// Moves an unreadable file out of the way so that nothing overwrites it: to path + ".corrupt", or,
// when that name is taken by an earlier quarantine, to path + ".corrupt.2", ".corrupt.3" ... up to
// ".corrupt.9"; once all are taken the newest replaces ".corrupt.9". `movedTo` receives the new name.
FileStatus QuarantineFile(const std::string& path, std::string* movedTo);

// Removes from `folder` (not recursive) every regular file named as our temporaries are; other
// "*.tmp" files and anything that is not a regular file stay.
void RemoveStaleTemporaries(const std::string& folder);

// The system calls the durable write goes through. Tests swap entries to watch their order or to make
// one step fail; the game never changes them.
struct FileCalls {
    int (*createTemporary)(char* pattern,
                           int suffixLength);  // as mkostemps(pattern, suffixLength, O_CLOEXEC)
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*openFolder)(const char* path);  // a descriptor of the folder, to flush it
};
FileCalls& SystemFileCalls();

}  // namespace engine
