// Files that exist but cannot be read: each is moved aside untouched, its record starts from its
// defaults with one warning line, and the game goes on saving.

#include <gtest/gtest.h>

#include "economy/FormatoBinario.h"
#include "economy/save_app.h"
#include "economy/save_fixture.h"

namespace {

using save_test::Bytes;
using save_test::Exists;
using save_test::OldRecord;
using save_test::ReadAll;
using save_test::SaveApp;
using save_test::TempFolder;
using save_test::WriteAll;

// A well-formed progress record for the damaged variants to start from. The field order matters:
// powers, character levels, three single numbers, then a flag and two arrays for the claimed
// rewards, and a flag and two arrays for the missions. A false flag would mean that its arrays do
// not follow.
std::string ValidProgress() {
    return Bytes(Bytes::kData2)
        .Ints({1, 2, 3, 4, 5})
        .Ints({2, 2})
        .Int(3)
        .Int(4)
        .Int(5)
        .Flag(true)
        .Bools({true})
        .Bools({true})
        .Flag(true)
        .Bools({true})
        .Ints({7})
        .str();
}

// file is the name the bytes are stored under, which decides the record that has to cope with
// them; name only labels a failure.
struct Corruption {
    const char* name;
    const char* file;
    std::string bytes;
};

// Most entries break one rule of an otherwise valid record, so that a reader lacking just that
// check would accept them. The huge count announces 2147483647 elements with a single number
// behind it, so it has to be refused before memory is set aside for it. The deep nesting would
// exhaust the stack of a reader that recurses for each bracket.
std::vector<Corruption> Corruptions() {
    const std::string progress = ValidProgress();
    const std::string wallet = Bytes(Bytes::kData1).Int(50).Int(2).str();
    // Strings with zero bytes inside are built with an explicit length, because a plain literal
    // would end at the first zero. The version case swaps the 8-byte header and keeps the valid
    // body.
    return {
        {"wallet truncated", "Datos1.json", wallet.substr(0, wallet.size() - 1)},
        {"wallet garbage", "Datos1.json", "\xff\xfe garbage"},
        {"wallet empty", "Datos1.json", ""},
        {"wallet holds a progress record", "Datos1.json", progress},
        {"wallet with trailing byte", "Datos1.json", wallet + "x"},
        {"progress truncated", "Datos2.json", progress.substr(0, progress.size() - 3)},
        {"progress huge count", "Datos2.json", Bytes(Bytes::kData2).Int(0x7fffffff).Int(1).str()},
        {"progress negative count", "Datos2.json", Bytes(Bytes::kData2).Int(-2).str()},
        // Only -1 stands for an absent array: read as absent, -2 here would leave a well-formed record.
        {"progress count -2 where absent is allowed", "Datos2.json",
         Bytes(Bytes::kData2).Ints({}).Int(-2).Int(1).Int(1).Int(0).Flag(false).Flag(false).str()},
        {"progress flag not 0 or 1", "Datos2.json",
         Bytes(Bytes::kData2)
             .Ints({})
             .Null()
             .Int(1)
             .Int(1)
             .Int(0)
             .Flag(true)
             .Int(1)
             .Int(0x0202)
             .Ints({})
             .Flag(false)
             .str()},
        {"progress future version", "Datos2.json",
         std::string("RSAV\x02\x00\x02\x00", 8) + progress.substr(8)},
        {"levels truncated", "Datos3.json", R"({"nivelesDesbloqueado":[false,tr)"},
        {"levels garbage", "Datos3.json", std::string("\x00\x01\x02", 3)},
        {"levels not an object", "Datos3.json", "[false,true]"},
        {"levels flags as numbers", "Datos3.json", R"({"nivelesDesbloqueado":[0,1]})"},
        {"levels score as text", "Datos3.json", R"({"score":["52000"]})"},
        {"levels score beyond 32 bits", "Datos3.json", R"({"score":[3000000000]})"},
        {"levels score fractional", "Datos3.json", R"({"score":[1.5]})"},
        {"levels collectibles not objects", "Datos3.json", R"({"listaColeccionables":[[true]]})"},
        {"levels deep nesting", "Datos3.json", std::string(100000, '[') + std::string(100000, ']')},
    };
}

TEST(CorruptSave, UnreadableRecordIsMovedAsideAndStartsFromDefaults) {
    for (const Corruption& c : Corruptions()) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
        WriteAll(dir / c.file, c.bytes);
        // Capturing starts before SaveApp is built because its constructor already loads the
        // wallet; progress and levels are loaded by Elegir.
        testing::internal::CaptureStderr();
        SaveApp app;
        app.Elegir(1);
        const std::string err = testing::internal::GetCapturedStderr();
        // Exactly one line: the damaged file is reported once, and the two records that have no
        // file at all are not reported.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.file), std::string::npos) << err;

        EXPECT_FALSE(Exists(dir / c.file));
        EXPECT_EQ(ReadAll(dir / (std::string(c.file) + ".corrupt")), c.bytes);
        // The folder held nothing but the damaged file, so every record must be at its defaults,
        // whichever one was hit. No partly read value may get through.
        EXPECT_EQ(app.Wallet().Coins(), 0);
        EXPECT_EQ(app.Progress(1).CantidadPoderes(), std::vector<int>(5, 0));
        EXPECT_EQ(app.Progress(1).NivelHonda(), 1);
        EXPECT_EQ(app.Levels(1).nivelesDesbloqueado, std::vector<bool>(3, false));

        // The game goes on: the next saves write fresh files and leave the damaged copy alone.
        ASSERT_TRUE(Juego1::DatosSO::GuardarDatos1());
        ASSERT_TRUE(Juego1::DatosSO::GuardarDatos2());
        ASSERT_TRUE(Juego1::DatosSO::GuardarDatos3());
        EXPECT_EQ(ReadAll(dir / (std::string(c.file) + ".corrupt")), c.bytes);
    }
}

TEST(CorruptSave, DamagedOldRecordIsSkippedForTheNextOldFile) {
    TempFolder dir;
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    // The first 20 bytes of a valid old record, so it begins correctly and then breaks off.
    const std::string damaged = OldRecord{.coins = 100}.Encode().substr(0, 20);
    WriteAll(dir / "Data1111.json", damaged);
    WriteAll(dir / "12122222.json", OldRecord{.coins = 40, .nivel = 3}.Encode());
    testing::internal::CaptureStderr();
    SaveApp app;
    app.Elegir(1);
    const std::string err = testing::internal::GetCapturedStderr();
    // The old files feed two conversions, the wallet's in the constructor and the progress's in
    // Elegir, yet the damaged one is reported once for both.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(app.Wallet().Coins(), 40);
    EXPECT_EQ(app.Progress(1).Nivel(), 3);
    EXPECT_EQ(ReadAll(dir / "Data1111.json.corrupt"), damaged);
    // The readable old file is deleted as usual once both wallet and progress have been taken from
    // it.
    EXPECT_FALSE(Exists(dir / "12122222.json"));
}

TEST(CorruptSave, DamagedOldLevelRecordLeavesFreshDefaults) {
    TempFolder dir;
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    // Valid JSON of the wrong shape: nivelesJuegos has to be an array with one entry per game, and
    // here it is an object.
    WriteAll(dir / "Dataa.json", R"({"nivelesJuegos":{"score":[1]}})");
    testing::internal::CaptureStderr();
    SaveApp app;
    app.Elegir(1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(Exists(dir / "Dataa.json.corrupt"));
    EXPECT_FALSE(Exists(dir / "Dataa.json"));
    // Unlike a first run, which writes nothing, a failed conversion leaves a new level record on
    // disk at once.
    EXPECT_TRUE(Exists(dir / "Datos3.json"));
    EXPECT_EQ(app.Levels(1).score, std::vector<int>(3, 0));
}

TEST(CorruptSave, ASecondDamagedCopyDoesNotReplaceTheFirst) {
    TempFolder dir;
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    for (const char* bytes : {"first", "second"}) {
        WriteAll(dir / "Datos1.json", bytes);
        testing::internal::CaptureStderr();
        // Building SaveApp is enough to load the wallet and move the bad file aside, so each pass
        // of the loop acts as one start of the game.
        SaveApp app;
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(ReadAll(dir / "Datos1.json.corrupt"), "first");
    // The second copy takes a numbered name, since renaming onto the first would destroy the
    // earlier evidence.
    EXPECT_EQ(ReadAll(dir / "Datos1.json.corrupt.2"), "second");
}

}  // namespace
