#include "engine/platform/Files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string g_dataFolder;
bool g_dataFolderOpened = false;

std::string Describe(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::strerror(err);
}

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileStatus MakeDirectories(const std::string& path) {
    // Each prefix ending before a '/' is a parent to create first.
    for (std::size_t pos = path.find('/', 1);; pos = path.find('/', pos + 1)) {
        const std::string prefix = pos == std::string::npos ? path : path.substr(0, pos);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            return {Describe("cannot create folder", prefix, errno)};
        }
        if (pos == std::string::npos) break;
    }
    if (!IsDirectory(path)) return {"data folder " + path + " is not a folder"};
    return {};
}

// Makes a rename or unlink in `folder` durable. Filesystems that cannot sync a folder say EINVAL;
// there is nothing better to do on them, so that alone is not a failure.
FileStatus SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {Describe("cannot open folder", folder, errno)};
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    const int syncErr = rc != 0 ? errno : 0;
    if (::close(fd) != 0 && errno != EINTR) return {Describe("cannot close folder", folder, errno)};
    if (syncErr != 0 && syncErr != EINVAL) return {Describe("cannot flush folder", folder, syncErr)};
    return {};
}

FileStatus WriteAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return {Describe("cannot write", path, errno)};
        }
        if (n == 0) return {"cannot write " + path + ": no progress"};
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

FileStatus OpenDataFolder(const std::string& overridePath) {
    g_dataFolderOpened = true;
    g_dataFolder.clear();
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
    if (FileStatus made = MakeDirectories(folder); !made.Ok()) return made;
    RemoveStaleTemporaries(folder);
    g_dataFolder = folder;
    return {};
}

const std::string& DataFolder() {
    if (!g_dataFolderOpened) (void)OpenDataFolder({});
    return g_dataFolder;
}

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
            const std::size_t room = used < bytes.size() ? bytes.size() - used : 1;
            const ssize_t n = ::read(fd, into, room);
            if (n < 0) {
                if (errno == EINTR) continue;
                result.error = Describe("cannot read", path, errno);
                break;
            }
            if (n == 0) {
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
    const std::string tmp = path + ".tmp";
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return {Describe("cannot remove", tmp, errno)};
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return {Describe("cannot create", tmp, errno)};

    FileStatus status = WriteAll(fd, bytes, tmp);
    if (status.Ok()) {
        int rc;
        do {
            rc = ::fsync(fd);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) status = {Describe("cannot flush", tmp, errno)};
    }
    // Linux releases the descriptor even when close reports EINTR, so only other errors count.
    if (::close(fd) != 0 && errno != EINTR && status.Ok()) status = {Describe("cannot close", tmp, errno)};
    if (status.Ok() && ::rename(tmp.c_str(), path.c_str()) != 0) {
        status = {Describe("cannot replace", path, errno)};
    }
    if (!status.Ok()) {
        ::unlink(tmp.c_str());
        return status;
    }
    return SyncFolder(ParentOf(path));
}

FileStatus RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return {};
        return {Describe("cannot remove", path, errno)};
    }
    return SyncFolder(ParentOf(path));
}

FileStatus QuarantineFile(const std::string& path, std::string* movedTo) {
    constexpr int kSlots = 9;
    std::string target;
    for (int slot = 1; slot <= kSlots; ++slot) {
        target = path + ".corrupt";
        if (slot > 1) target.append(".").append(std::to_string(slot));
        if (!Exists(target)) break;
    }
    if (::rename(path.c_str(), target.c_str()) != 0) return {Describe("cannot move aside", path, errno)};
    if (movedTo != nullptr) *movedTo = target;
    return SyncFolder(ParentOf(path));
}

void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const int dirFd = ::dirfd(dir);
    constexpr std::string_view kSuffix = ".tmp";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) continue;
        struct stat st {};
        // Best effort: a leftover that cannot be removed is harmless, the next write replaces it.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            (void)::unlinkat(dirFd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

}  // namespace engine
