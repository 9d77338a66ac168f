#pragma once
// The persistent data folder and the file operations the saves need: bounded whole-file reads, durable
// atomic replacement, removal, and quarantine of files that cannot be read. Nothing here throws or
// prints; every failure comes back as a value carrying one human-readable line.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// Outcome of a file operation: `error` is empty on success, else one line naming the path and the
// system's reason.
using FileStatus = Result<>;

// Chooses and prepares the data folder: `overridePath` (from --data-dir) or, when empty, the per-user
// folder the platform gives for this app. The folder is created (mode 0700, parents too) if missing,
// and temporaries left by an interrupted write ("*.tmp") are removed from it. Call at start, before
// anything reads or writes saves; calling again switches folders (tests do).
FileStatus OpenDataFolder(const std::string& overridePath);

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

// Replaces `path` with `bytes` durably and atomically: the bytes go to path + ".tmp" (mode 0600), which
// is flushed to disk and renamed over `path`, and the folder is flushed. On failure the old file is
// untouched and the temporary is removed.
FileStatus WriteFileAtomic(const std::string& path, std::string_view bytes);

// Deletes `path` and flushes its folder. A missing file is not an error.
FileStatus RemoveFile(const std::string& path);

// Moves an unreadable file out of the way so that nothing overwrites it: to path + ".corrupt", or,
// when that name is taken by an earlier quarantine, to path + ".corrupt.2", ".corrupt.3" ... up to
// ".corrupt.9"; once all are taken the newest replaces ".corrupt.9". `movedTo` receives the new name.
FileStatus QuarantineFile(const std::string& path, std::string* movedTo);

// Removes every regular file whose name ends in ".tmp" from `folder` (not recursive).
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace engine
