#include "engine/platform/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "economy/save_fixture.h"

namespace {

using save_test::Exists;
using save_test::Listing;
using save_test::ReadAll;
using save_test::TempFolder;
using save_test::WriteAll;

TEST(Files, AtomicWriteReplacesWholeFileWithOwnerOnlyModeAndLeavesNoTemporary) {
    TempFolder dir;
    const std::string path = dir / "Datos1.json";
    // The old content is longer than the new, so overwriting in place without truncating would
    // leave a tail of x.
    WriteAll(path, std::string(1000, 'x'));
    ASSERT_TRUE(engine::WriteFileAtomic(path, "short").Ok());
    EXPECT_EQ(ReadAll(path), "short");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"Datos1.json"});
}

// Puts the real system calls back when a test that replaced some of them ends.
class FileCallsSwap {
  public:
    // Create it before changing the table, since it saves whatever is there; the destructor also
    // runs when an ASSERT returns early.
    FileCallsSwap() : saved_(engine::SystemFileCalls()) {}
    ~FileCallsSwap() { engine::SystemFileCalls() = saved_; }

  private:
    engine::FileCalls saved_;
};

// What a watched write did, in order; descriptors are named by what they were opened on.
std::vector<std::string> g_calls;
// Descriptor numbers are reused after close, so each open overwrites the name kept for its number.
std::map<int, std::string> g_fdNames;
engine::FileCalls g_real;

void WatchFileCalls() {
    g_calls.clear();
    g_fdNames.clear();
    g_real = engine::SystemFileCalls();
    engine::FileCalls& calls = engine::SystemFileCalls();
    calls.createTemporary = [](char* pattern, int suffix) {
        const int fd = g_real.createTemporary(pattern, suffix);
        g_fdNames[fd] = "temporary";
        g_calls.emplace_back("create temporary");
        return fd;
    };
    calls.write = [](int fd, const void* data, std::size_t size) {
        g_calls.push_back("write " + g_fdNames[fd]);
        return g_real.write(fd, data, size);
    };
    calls.fsync = [](int fd) {
        g_calls.push_back("flush " + g_fdNames[fd]);
        return g_real.fsync(fd);
    };
    calls.close = [](int fd) {
        g_calls.push_back("close " + g_fdNames[fd]);
        return g_real.close(fd);
    };
    calls.rename = [](const char* from, const char* to) {
        g_calls.emplace_back("rename");
        return g_real.rename(from, to);
    };
    calls.openFolder = [](const char* path) {
        const int fd = g_real.openFolder(path);
        g_fdNames[fd] = "folder";
        g_calls.emplace_back("open folder");
        return fd;
    };
}

TEST(Files, AtomicWriteFlushesTheFileBeforeTheRenameAndTheFolderAfterIt) {
    TempFolder dir;
    FileCallsSwap swap;
    WatchFileCalls();
    ASSERT_TRUE(engine::WriteFileAtomic(dir / "Datos1.json", "wallet").Ok());
    // The data must be on disk before the new name points to it, or a crash could leave an empty
    // or partial file under that name; flushing the folder then makes the rename itself last. The
    // exact list also shows that both descriptors are closed.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create temporary", "write temporary", "flush temporary",
                                                 "close temporary", "rename", "open folder", "flush folder",
                                                 "close folder"}));
}

TEST(Files, FailedWriteKeepsTheOldFileRemovesTheTemporaryAndSaysWhy) {
    TempFolder dir;
    const std::string path = dir / "Datos1.json";
    WriteAll(path, "old");
    {
        FileCallsSwap swap;
        // Failing the flush stops the save before the rename, when the temporary already holds the
        // new bytes.
        engine::SystemFileCalls().fsync = [](int) {
            errno = EIO;
            return -1;
        };
        const engine::FileStatus status = engine::WriteFileAtomic(path, "new");
        EXPECT_FALSE(status.Ok());
        EXPECT_NE(status.error.find("Datos1.json.resortera-"), std::string::npos) << status.error;
    }
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"Datos1.json"});

    EXPECT_FALSE(engine::WriteFileAtomic(dir / "missing/Datos1.json", "new").Ok());
}

TEST(Files, NothingLeftUnderATemporaryNameBlocksASave) {
    TempFolder dir;
    const std::string path = dir / "Datos3.json";
    // Folders under a temporary's name: the one-name-for-all scheme of older builds, and ours.
    std::filesystem::create_directories(path + ".tmp/kept");
    std::filesystem::create_directory(path + ".resortera-AAAAAA.tmp");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(engine::WriteFileAtomic(path, "{}").Ok());
        EXPECT_EQ(ReadAll(path), "{}");
    }
}

TEST(Files, AtomicWriteNeverReplacesWhatIsNotARegularFile) {
    TempFolder dir;
    const std::string fifo = dir / "report.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A rename can put a file over a FIFO, so the refusal has to come from a check on the target.
    const engine::FileStatus status = engine::WriteFileAtomic(fifo, "{}");
    EXPECT_FALSE(status.Ok());
    EXPECT_NE(status.error.find("not a regular file"), std::string::npos) << status.error;
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"report.json"});
}

TEST(Files, OpeningTheDataFolderCreatesItAndRemovesOnlyOurStaleTemporaries) {
    TempFolder dir;
    const std::string folder = dir / "a/b/data";
    // Missing parents are created too, and the trailing slash is dropped from the stored name.
    ASSERT_TRUE(engine::OpenDataFolder(folder + "/").Ok());
    EXPECT_EQ(engine::DataFolder(), folder);

    WriteAll(folder + "/Datos1.json.resortera-a1B2c3.tmp", "partial");
    WriteAll(folder + "/preferences.json.resortera-ZZZZZZ.tmp", "partial");
    WriteAll(folder + "/Datos1.json", "kept");
    WriteAll(folder + "/notes.tmp", "not ours");
    WriteAll(folder + "/Datos1.json.resortera-abc.tmp", "not our pattern");
    std::filesystem::create_directory(folder + "/x.resortera-abcdef.tmp");
    // Opening again runs the clean-up. The removed names have six characters between .resortera-
    // and .tmp; abc is too short, and the folder stays even though its name fits.
    ASSERT_TRUE(engine::OpenDataFolder(folder).Ok());
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{"Datos1.json", "Datos1.json.resortera-abc.tmp",
                                                         "notes.tmp", "x.resortera-abcdef.tmp"}));
    EXPECT_TRUE(Exists(folder + "/" + engine::kLockFileName));

    WriteAll(dir / "file", "x");
    // A failed open does not keep the previous folder: the current one becomes empty.
    EXPECT_FALSE(engine::OpenDataFolder(dir / "file").Ok());
    EXPECT_EQ(engine::DataFolder(), "");
}

TEST(Files, ALockedDataFolderIsRefusedUntilItsHolderLetsGo) {
    TempFolder dir;
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());  // reopening our own folder is fine
    TempFolder other;
    ASSERT_TRUE(engine::OpenDataFolder(other.path()).Ok());  // and lets the first one go

    // Another process: a separate open of the lock file, as a second instance makes it.
    const int holder = ::open((dir / engine::kLockFileName).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // A flock belongs to the open file, not the process, so this separate open conflicts with the
    // engine's as another process would. The lock can be taken here because opening the other
    // folder released the first one.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    const engine::FileStatus refused = engine::OpenDataFolder(dir.path());
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.error, "data folder " + dir.path() + " is in use by another resortera process");
    EXPECT_TRUE(engine::OpenDataFolder(dir.path(), engine::FolderAccess::ReadOnly).Ok());
    ::close(holder);
    EXPECT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    ASSERT_TRUE(engine::OpenDataFolder(other.path()).Ok());
}

TEST(Files, AReadOnlyDataFolderIsNeitherCreatedNorChanged) {
    TempFolder dir;
    const std::string missing = dir / "none";
    ASSERT_TRUE(engine::OpenDataFolder(missing, engine::FolderAccess::ReadOnly).Ok());
    EXPECT_TRUE(engine::DataFolderReadOnly());
    EXPECT_FALSE(Exists(missing));
    EXPECT_FALSE(Exists(dir / engine::kLockFileName));

    WriteAll(dir / "Datos1.json", "old");
    WriteAll(dir / "Datos2.json.resortera-a1B2c3.tmp", "partial");
    ASSERT_TRUE(engine::OpenDataFolder(dir.path(), engine::FolderAccess::ReadOnly).Ok());
    // None of these three calls is told the mode; they go by the one the last open set.
    EXPECT_FALSE(engine::WriteFileAtomic(dir / "Datos1.json", "new").Ok());
    EXPECT_FALSE(engine::RemoveFile(dir / "Datos1.json").Ok());
    std::string moved;
    EXPECT_FALSE(engine::QuarantineFile(dir / "Datos1.json", &moved).Ok());
    EXPECT_EQ(Listing(dir.path()),
              (std::vector<std::string>{"Datos1.json", "Datos2.json.resortera-a1B2c3.tmp"}));
    EXPECT_EQ(ReadAll(dir / "Datos1.json"), "old");

    // Back to a writable folder, since the read-only mode would otherwise carry over to later
    // tests in this process.
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    EXPECT_FALSE(engine::DataFolderReadOnly());
}

TEST(Files, ReadDistinguishesMissingFromUnreadable) {
    TempFolder dir;
    EXPECT_EQ(engine::ReadFile(dir / "none", 100).outcome, engine::ReadOutcome::Missing);

    WriteAll(dir / "small", "abc");
    // The cap is inclusive: 3 bytes fit a cap of 3 and fail a cap of 2, rather than coming back
    // cut short.
    const engine::ReadResult ok = engine::ReadFile(dir / "small", 3);
    EXPECT_EQ(ok.outcome, engine::ReadOutcome::Ok);
    EXPECT_EQ(ok.bytes, "abc");
    WriteAll(dir / "empty", "");
    EXPECT_EQ(engine::ReadFile(dir / "empty", 3).outcome, engine::ReadOutcome::Ok);

    EXPECT_EQ(engine::ReadFile(dir / "small", 2).outcome, engine::ReadOutcome::Failed);  // over the cap
    EXPECT_EQ(engine::ReadFile(dir.path(), 100).outcome, engine::ReadOutcome::Failed);   // a folder
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
    // here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(engine::ReadFile(dir / "fifo", 100).outcome, engine::ReadOutcome::Failed);  // and no hang
}

TEST(Files, QuarantineNumbersRepeatedCopiesAndStaysBounded) {
    TempFolder dir;
    const std::string path = dir / "Datos2.json";
    std::string moved;
    // Copy 1 goes to .corrupt and copies 2 to 9 to .corrupt.2 to .corrupt.9; copies 10 and 11 each
    // overwrite .corrupt.9, so nine files remain and the earliest ones are kept.
    for (int i = 1; i <= 11; ++i) {
        WriteAll(path, "copy " + std::to_string(i));
        ASSERT_TRUE(engine::QuarantineFile(path, &moved).Ok());
        EXPECT_FALSE(Exists(path));
    }
    EXPECT_EQ(ReadAll(path + ".corrupt"), "copy 1");
    EXPECT_EQ(ReadAll(path + ".corrupt.2"), "copy 2");
    EXPECT_EQ(ReadAll(path + ".corrupt.9"), "copy 11");
    EXPECT_EQ(moved, path + ".corrupt.9");
    EXPECT_EQ(Listing(dir.path()).size(), 9u);
}

TEST(Files, RemoveIgnoresAMissingFile) {
    TempFolder dir;
    WriteAll(dir / "Dataa.json", "{}");
    EXPECT_TRUE(engine::RemoveFile(dir / "Dataa.json").Ok());
    EXPECT_FALSE(Exists(dir / "Dataa.json"));
    // Already gone counts as success, so callers may remove without checking first.
    EXPECT_TRUE(engine::RemoveFile(dir / "Dataa.json").Ok());
}

}  // namespace
