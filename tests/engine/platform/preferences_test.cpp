/*
 * Exercises the settings store against real files in temporary folders. Values written through one
 * store must be readable by a second store opened on the same path, and a key has a single kind,
 * int or float, at a time. The shared instance takes its contents from whichever data folder is
 * open, and a file that fails to parse or validate is rejected whole, after which the store works
 * as an empty one.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>

#include "economy/save_fixture.h"

namespace {

using save_test::Exists;
using save_test::ReadAll;
using save_test::TempFolder;
using save_test::WriteAll;

TEST(Preferences, ValuesSetAreOnDiskAndReadBackByANewStore) {
    TempFolder dir;
    const std::string path = dir / "preferences.json";
    {
        engine::Preferences prefs(path);
        EXPECT_FALSE(Exists(path));  // reading writes nothing
        EXPECT_EQ(prefs.GetInt("Privacidad", 7), 7);
        ASSERT_TRUE(prefs.SetInt("Privacidad", 1).Ok());
        ASSERT_TRUE(prefs.SetFloat("MusicaVolumen", 0.35f).Ok());
        ASSERT_TRUE(prefs.SetFloat("SonidosVolumen", -80.f).Ok());
        // Checked while prefs is still alive, so the write has to happen inside the setters and
        // not in a destructor.
        EXPECT_TRUE(Exists(path));
        EXPECT_FALSE(Exists(path + ".tmp"));
    }
    engine::Preferences reloaded(path);
    EXPECT_EQ(reloaded.GetInt("Privacidad", 0), 1);
    // Exact equality on purpose: 0.35f must come back as the same float, so the file needs enough
    // digits to restore it.
    EXPECT_EQ(reloaded.GetFloat("MusicaVolumen", 1.f), 0.35f);
    EXPECT_EQ(reloaded.GetFloat("SonidosVolumen", 1.f), -80.f);
    EXPECT_TRUE(reloaded.HasKey("MusicaVolumen"));
    EXPECT_FALSE(reloaded.HasKey("ToogleFrameRate"));
    EXPECT_EQ(reloaded.GetInt("ToogleFrameRate", 60), 60);
}

TEST(Preferences, AKeyHoldsOneKindAndTheOtherKindReadsAsDefault) {
    TempFolder dir;
    engine::Preferences prefs(dir / "preferences.json");
    EXPECT_TRUE(prefs.SetFloat("k", 2.5f).Ok());
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    // The int replaces the float: 2.5 is gone from memory, and the fresh store below finds 3 in
    // the file.
    EXPECT_TRUE(prefs.SetInt("k", 3).Ok());
    EXPECT_EQ(prefs.GetFloat("k", -1.f), -1.f);
    EXPECT_EQ(engine::Preferences(dir / "preferences.json").GetInt("k", 0), 3);
    // A refused value must leave the key as it was, still the int 3.
    EXPECT_FALSE(prefs.SetFloat("k", std::nanf("")).Ok());
    EXPECT_EQ(prefs.GetInt("k", 0), 3);
}

TEST(Preferences, SharedStoreFollowsTheDataFolder) {
    TempFolder a, b;
    ASSERT_TRUE(engine::OpenDataFolder(a.path()).Ok());
    EXPECT_TRUE(engine::Preferences::Shared().SetInt("Privacidad", 1).Ok());
    ASSERT_TRUE(engine::OpenDataFolder(b.path()).Ok());
    EXPECT_FALSE(engine::Preferences::Shared().HasKey("Privacidad"));
    ASSERT_TRUE(engine::OpenDataFolder(a.path()).Ok());
    EXPECT_EQ(engine::Preferences::Shared().GetInt("Privacidad", 0), 1);
    EXPECT_TRUE(Exists(a / "preferences.json"));
}

TEST(Preferences, DamagedFileIsMovedAsideWithOneWarningAndSettingsStartOver) {
    // The truncated text holds a complete Privacidad of 1 before the cut, so reading 0 further
    // down proves nothing is salvaged from a damaged file. 4294967296 is 2^32, one more than 32
    // bits can hold.
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "\x01\x02not json"},
        {"truncated", R"({"int":{"Privacidad":1},"float":{"Musica)"},
        {"not an object", "[1,2]"},
        {"wrong value type", R"({"int":{"Privacidad":"yes"},"float":{}})"},
        {"integer too large", R"({"int":{"Privacidad":4294967296},"float":{}})"},
        {"unknown section", R"({"int":{},"strings":{}})"},
        {"key in both sections", R"({"int":{"a":1},"float":{"a":1.5}})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        TempFolder dir;
        const std::string path = dir / "preferences.json";
        WriteAll(path, text);
        // Capture starts before the constructor because loading, and so the warning, happens
        // there.
        testing::internal::CaptureStderr();
        engine::Preferences prefs(path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(ReadAll(path + ".corrupt"), text);
        EXPECT_EQ(prefs.GetInt("Privacidad", 0), 0);
        EXPECT_TRUE(prefs.SetInt("Privacidad", 1).Ok());
        EXPECT_EQ(ReadAll(path + ".corrupt"), text);  // the damaged copy is never overwritten
    }
}

}  // namespace
