#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
    WriteAll(path, std::string(1000, 'x'));
    ASSERT_TRUE(engine::WriteFileAtomic(path, "short").Ok());
    EXPECT_EQ(ReadAll(path), "short");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"Datos1.json"});
}

TEST(Files, AtomicWriteOverAStaleTemporarySucceeds) {
    TempFolder dir;
    const std::string path = dir / "Datos3.json";
    WriteAll(path + ".tmp", "left by a crash");
    ::chmod((path + ".tmp").c_str(), 0444);
    ASSERT_TRUE(engine::WriteFileAtomic(path, "{}").Ok());
    EXPECT_EQ(ReadAll(path), "{}");
    EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST(Files, FailedWriteKeepsTheOldFileAndSaysWhy) {
    TempFolder dir;
    const std::string path = dir / "Datos1.json";
    WriteAll(path, "old");
    // A folder where the temporary should go makes the write fail after the old file was found.
    std::filesystem::create_directory(path + ".tmp");
    WriteAll(path + ".tmp/keep", "x");
    const engine::FileStatus status = engine::WriteFileAtomic(path, "new");
    EXPECT_FALSE(status.Ok());
    EXPECT_NE(status.error.find("Datos1.json.tmp"), std::string::npos) << status.error;
    EXPECT_EQ(ReadAll(path), "old");

    EXPECT_FALSE(engine::WriteFileAtomic(dir / "missing/Datos1.json", "new").Ok());
}

TEST(Files, OpeningTheDataFolderCreatesItAndRemovesOnlyStaleTemporaries) {
    TempFolder dir;
    const std::string folder = dir / "a/b/data";
    ASSERT_TRUE(engine::OpenDataFolder(folder + "/").Ok());
    EXPECT_EQ(engine::DataFolder(), folder);

    WriteAll(folder + "/Datos1.json.tmp", "partial");
    WriteAll(folder + "/preferences.json.tmp", "partial");
    WriteAll(folder + "/Datos1.json", "kept");
    WriteAll(folder + "/notes.tmpl", "kept");
    std::filesystem::create_directory(folder + "/folder.tmp");
    ASSERT_TRUE(engine::OpenDataFolder(folder).Ok());
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{"Datos1.json", "folder.tmp", "notes.tmpl"}));

    WriteAll(dir / "file", "x");
    EXPECT_FALSE(engine::OpenDataFolder(dir / "file").Ok());
    EXPECT_EQ(engine::DataFolder(), "");
}

TEST(Files, ReadDistinguishesMissingFromUnreadable) {
    TempFolder dir;
    EXPECT_EQ(engine::ReadFile(dir / "none", 100).outcome, engine::ReadOutcome::Missing);

    WriteAll(dir / "small", "abc");
    const engine::ReadResult ok = engine::ReadFile(dir / "small", 3);
    EXPECT_EQ(ok.outcome, engine::ReadOutcome::Ok);
    EXPECT_EQ(ok.bytes, "abc");
    WriteAll(dir / "empty", "");
    EXPECT_EQ(engine::ReadFile(dir / "empty", 3).outcome, engine::ReadOutcome::Ok);

    EXPECT_EQ(engine::ReadFile(dir / "small", 2).outcome, engine::ReadOutcome::Failed);  // over the cap
    EXPECT_EQ(engine::ReadFile(dir.path(), 100).outcome, engine::ReadOutcome::Failed);   // a folder
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(engine::ReadFile(dir / "fifo", 100).outcome, engine::ReadOutcome::Failed);  // and no hang
}

TEST(Files, QuarantineNumbersRepeatedCopiesAndStaysBounded) {
    TempFolder dir;
    const std::string path = dir / "Datos2.json";
    std::string moved;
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
    EXPECT_TRUE(engine::RemoveFile(dir / "Dataa.json").Ok());
}

}  // namespace
