#include "engine/platform/Files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

std::string g_dataFolder;
bool g_dataFolderOpened = false;
bool g_readOnly = false;
int g_lockFd = -1;
int g_folderLockFd = -1;

constexpr std::string_view kTemporaryInfix = ".resortera-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryRandom = 6;

int CreateTemporary(char* pattern, int suffixLength) {
    return ::mkostemps(pattern, suffixLength, O_CLOEXEC);
}
int OpenFolderForSync(const char* path) {
    return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Returned by reference, so an entry swapped through SystemFileCalls takes effect from the next
// call on.
FileCalls& Calls() {
    static FileCalls calls{CreateTemporary, ::write, ::fsync, ::close, ::rename, ::unlink, OpenFolderForSync};
    return calls;
}

FileStatus RefusedReadOnly(const std::string& path) {
    return {"cannot change " + path + ": the data folder is open read-only"};
}

// Takes the error number as an argument because errno may change before the message is built.
std::string Describe(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::strerror(err);
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".", so the result can always be opened as
// a folder.
std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The size test keeps "/" itself from becoming an empty path.
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// stat follows links, so a link to a folder is accepted as a folder.
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// For "/a/b" the search starts at index 1, past the root slash, and makes "/a", then "/a/b" when
// no slash is left.
FileStatus MakeDirectories(const std::string& path) {
    // Each prefix ending before a '/' is a parent to create first.
    for (std::size_t pos = path.find('/', 1);; pos = path.find('/', pos + 1)) {
        const std::string prefix = pos == std::string::npos ? path : path.substr(0, pos);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            return {Describe("cannot create folder", prefix, errno)};
        }
        if (pos == std::string::npos) break;
    }
    // EEXIST is also what mkdir reports when a plain file has the name, so the final path is
    // checked for being a folder.
    if (!IsDirectory(path)) return {"data folder " + path + " is not a folder"};
    return {};
}

// Makes a rename or unlink in `folder` durable. Filesystems that cannot sync a folder say EINVAL;
// there is nothing better to do on them, so that alone is not a failure.
FileStatus SyncFolder(const std::string& folder) {
    const int fd = Calls().openFolder(folder.c_str());
    if (fd < 0) return {Describe("cannot open folder", folder, errno)};
    int rc;
    do {
        rc = Calls().fsync(fd);
    } while (rc != 0 && errno == EINTR);
    // Saved before close, which may overwrite errno. The descriptor is closed whether or not the
    // flush worked.
    const int syncErr = rc != 0 ? errno : 0;
    if (Calls().close(fd) != 0 && errno != EINTR) return {Describe("cannot close folder", folder, errno)};
    if (syncErr != 0 && syncErr != EINVAL) return {Describe("cannot flush folder", folder, syncErr)};
    return {};
}

// write may take only part of the data: if 4 of 10 bytes go out, the view shrinks to the other 6
// and the loop continues.
FileStatus WriteAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t n = Calls().write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return {Describe("cannot write", path, errno)};
        }
        // Without this, a call that keeps accepting nothing would loop forever.
        if (n == 0) return {"cannot write " + path + ": no progress"};
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// lstat does not follow links, so a dangling link still counts as something present.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

void ReleaseLock() {
    if (g_lockFd >= 0) ::close(g_lockFd);
    if (g_folderLockFd >= 0) ::close(g_folderLockFd);
    g_lockFd = g_folderLockFd = -1;
}

FileStatus InUse(const std::string& folder) {
    return {"data folder " + folder + " is in use by another resortera process"};
}

// Two processes saving into one folder overwrite each other's records; the second one is refused. The
// folder itself is locked, so deleting the lock file lets nobody in; the lock file is locked too, as
// earlier versions of the game only look there.
FileStatus LockFolder(const std::string& folder) {
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return {Describe("cannot open the data folder", folder, errno)};
    if (::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(folderFd);
        if (err == EWOULDBLOCK) return InUse(folder);
        return {Describe("cannot lock the data folder", folder, err)};
    }
    g_folderLockFd = folderFd;
    const std::string path = folder + "/" + kLockFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const int err = errno;
        ReleaseLock();
        return {Describe("cannot open the lock file", path, err)};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        ReleaseLock();
        if (err == EWOULDBLOCK) return InUse(folder);
        return {Describe("cannot lock the data folder with", path, err)};
    }
    g_lockFd = fd;
    return {};
}

}  // namespace

FileCalls& SystemFileCalls() {
    return Calls();
}

bool DataFolderReadOnly() {
    return g_readOnly;
}

bool IsOurTemporaryName(std::string_view name) {
    // The tail is 11 + 6 + 4 = 21 characters, and a name must be longer because a target's name
    // precedes it. "preferences.json.resortera-a1B2c3.tmp" has 37, so the tail starts at index 16.
    const std::size_t tail = kTemporaryInfix.size() + kTemporaryRandom + kTemporarySuffix.size();
    if (name.size() <= tail || !name.ends_with(kTemporarySuffix)) return false;
    const std::string_view rest = name.substr(name.size() - tail);
    if (!rest.starts_with(kTemporaryInfix)) return false;
    for (char c : rest.substr(kTemporaryInfix.size(), kTemporaryRandom))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

FileStatus OpenDataFolder(const std::string& overridePath, FolderAccess access) {
    // Set before anything can fail, so that after a failed open DataFolder() returns an empty path
    // instead of quietly opening the per-user folder.
    g_dataFolderOpened = true;
    g_dataFolder.clear();
    g_readOnly = access == FolderAccess::ReadOnly;
    // The old lock goes first: flock treats a second open of the same file as a rival even within
    // one process, so reopening the same folder would be refused.
    ReleaseLock();
    std::string folder;
    if (overridePath.empty()) {
        char* pref = SDL_GetPrefPath("", "resortera");
        if (pref == nullptr) return {std::string("no per-user data folder: ") + SDL_GetError()};
        folder = pref;
        SDL_free(pref);
    } else {
        folder = overridePath;
    }
    folder = WithoutTrailingSlashes(folder);
    if (g_readOnly) {
        // A missing folder reads as empty; something else under its name cannot be read at all.
        if (Exists(folder) && !IsDirectory(folder)) return {"data folder " + folder + " is not a folder"};
        g_dataFolder = folder;
        return {};
    }
    if (FileStatus made = MakeDirectories(folder); !made.Ok()) return made;
    if (FileStatus locked = LockFolder(folder); !locked.Ok()) return locked;
    // Runs only once the lock is held; earlier, it could delete a temporary that another process
    // is still writing.
    RemoveStaleTemporaries(folder);
    // Assigned last, so a failure on the way here leaves the folder empty rather than half
    // prepared.
    g_dataFolder = folder;
    return {};
}

const std::string& DataFolder() {
    if (!g_dataFolderOpened) (void)OpenDataFolder({});
    return g_dataFolder;
}

// The result starts as Failed, so the error branches only fill in the message; the outcome becomes
// Ok solely when the end of the file is reached.
ReadResult ReadFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK so that a FIFO planted under a save's name cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return {ReadOutcome::Missing, {}, {}};
        return {ReadOutcome::Failed, {}, Describe("cannot open", path, errno)};
    }
    ReadResult result;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.error = Describe("cannot inspect", path, errno);
    } else if (!S_ISREG(st.st_mode)) {
        result.error = path + " is not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        result.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t used = 0;
        char probe = 0;
        for (;;) {
            // Once the stat size is filled, read one more byte to detect a file that grew meanwhile.
            char* into = used < bytes.size() ? bytes.data() + used : &probe;
            // For a 5-byte file the first reads fill 5 bytes, then one byte is asked for into the
            // probe: 0 means the end, 1 means the file grew.
            const std::size_t room = used < bytes.size() ? bytes.size() - used : 1;
            const ssize_t n = ::read(fd, into, room);
            if (n < 0) {
                if (errno == EINTR) continue;
                result.error = Describe("cannot read", path, errno);
                break;
            }
            if (n == 0) {
                // A file that shrank ends early: with 3 of 5 bytes read, the buffer is cut to 3
                // and the outcome is still Ok.
                bytes.resize(used);
                result.outcome = ReadOutcome::Ok;
                result.bytes = std::move(bytes);
                break;
            }
            if (into == &probe) {
                result.error = path + " changed while it was read";
                break;
            }
            used += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return result;
}

FileStatus WriteFileAtomic(const std::string& path, std::string_view bytes) {
    if (g_readOnly) return RefusedReadOnly(path);
    // Renaming over a device or a folder would replace it with a plain file (or fail late). A link to a
    // regular file is replaced by the file, as before.
    if (struct stat st{}; ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return {"cannot replace " + path + ": not a regular file"};
    // A fresh name each time, so that nothing left under one name (a file, a folder) blocks the save.
    std::string tmp = path;
    tmp.append(kTemporaryInfix).append(kTemporaryRandom, 'X').append(kTemporarySuffix);
    // The X characters are overwritten in place, so from here on tmp holds the real name. The
    // suffix length, 4, tells the call where they end.
    const int fd = Calls().createTemporary(tmp.data(), static_cast<int>(kTemporarySuffix.size()));
    if (fd < 0) return {Describe("cannot create", tmp, errno)};

    FileStatus status = WriteAll(fd, bytes, tmp);
    if (status.Ok()) {
        int rc;
        do {
            // The data must reach the disk before the rename; otherwise a crash could leave the
            // final name on a file with missing contents.
            rc = Calls().fsync(fd);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) status = {Describe("cannot flush", tmp, errno)};
    }
    // Linux releases the descriptor even when close reports EINTR, so only other errors count.
    if (Calls().close(fd) != 0 && errno != EINTR && status.Ok())
        status = {Describe("cannot close", tmp, errno)};
    if (status.Ok() && Calls().rename(tmp.c_str(), path.c_str()) != 0) {
        status = {Describe("cannot replace", path, errno)};
    }
    if (!status.Ok()) {
        // Reached only when the rename did not happen, so this removes the temporary and leaves
        // the target alone.
        Calls().unlink(tmp.c_str());
        return status;
    }
    return SyncFolder(ParentOf(path));
}

bool FileExists(const std::string& path) {
    return Exists(path);
}

FileStatus RemoveFile(const std::string& path) {
    if (g_readOnly) return RefusedReadOnly(path);
    if (Calls().unlink(path.c_str()) != 0) {
        // Nothing was changed, so there is no folder entry to flush.
        if (errno == ENOENT) return {};
        return {Describe("cannot remove", path, errno)};
    }
    return SyncFolder(ParentOf(path));
}

FileStatus QuarantineFile(const std::string& path, std::string* movedTo) {
    if (g_readOnly) return RefusedReadOnly(path);
    constexpr int kSlots = 9;
    std::string target;
    for (int slot = 1; slot <= kSlots; ++slot) {
        target = path + ".corrupt";
        if (slot > 1) target.append(".").append(std::to_string(slot));
        // Stops at the first free name. If none is free, target still holds slot 9 after the loop
        // and the rename below replaces that file.
        if (!Exists(target)) break;
    }
    if (Calls().rename(path.c_str(), target.c_str()) != 0)
        return {Describe("cannot move aside", path, errno)};
    if (movedTo != nullptr) *movedTo = target;
    return SyncFolder(ParentOf(path));
}

void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    // Names are resolved against the opened folder itself, not its path. The descriptor belongs to
    // dir, and closedir closes it.
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsOurTemporaryName(entry->d_name)) continue;
        struct stat st {};
        // Best effort: a leftover that cannot be removed is harmless, the next write replaces it.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            (void)::unlinkat(dirFd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

}  // namespace engine
