// Files that exist but cannot be read: each is moved aside untouched, its record starts from its
// defaults with one warning line, and the game goes on saving.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string_view>

#include "economy/FormatoBinario.h"
#include "economy/TransaccionGuardado.h"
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

// A progress record with the given values where they matter to the range checks.
struct Valores {
    // Every default lies inside the ranges the loader accepts, so a case that overrides one field
    // is judged on that field alone. Designated initializers must follow this order: {.personaje =
    // 7, .honda = 9, .progreso = 300} compiles, the reverse does not.
    int poder = 1, personaje = 2, honda = 3, nivel = 4, exp = 5, progreso = 7;
};
// Fields have no names in the file, so the order of these calls is the layout. poder and personaje
// both land at index 1 of their arrays and progreso at index 0 of the last one; assertions on the
// loaded record use the same indices. Each Flag(true) announces the arrays behind it: two after
// the first, two of different kinds after the second. With Flag(false) nothing follows.
std::string Progress(Valores v) {
    return Bytes(Bytes::kData2)
        .Ints({1, v.poder, 3, 4, 5})
        .Ints({2, v.personaje})
        .Int(v.honda)
        .Int(v.nivel)
        .Int(v.exp)
        .Flag(true)
        .Bools({true})
        .Bools({true})
        .Flag(true)
        .Bools({true})
        .Ints({v.progreso})
        .str();
}
// The starting point for cases that damage the bytes instead of a value: they cut its tail,
// replace its first eight bytes or store it under the wallet's name.
std::string ValidProgress() {
    return Progress({});
}

// One damaged file per case, written alone into an empty folder.
struct Corruption {
    const char* name;
    const char* file;
    // A std::string, not a C string, because the bytes may contain zeros. Rows with a zero byte in
    // a literal pass its length too, or the text would end there: "\x00\x01\x02" without the 3
    // would be an empty file.
    std::string bytes;
};

// The rows cover broken framing (cut, empty, trailing bytes, impossible counts), wrong types, and
// well-formed records with values out of range. A new row must yield exactly one warning and the
// full set of defaults, since the test checks both for each row.
std::vector<Corruption> Corruptions() {
    const std::string progress = ValidProgress();
    // 50 coins and 2 diamonds, a well-formed record. The truncated and trailing-byte rows are one
    // byte shorter and one byte longer than this, so only their length is wrong.
    const std::string wallet = Bytes(Bytes::kData1).Int(50).Int(2).str();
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
        // Values no payment, purchase or win can make: below zero, levels below 1.
        {"wallet negative coins", "Datos1.json", Bytes(Bytes::kData1).Int(-5).Int(2).str()},
        {"wallet sign bit flipped in the diamonds", "Datos1.json",
         Bytes(Bytes::kData1).Int(50).Int(static_cast<std::int32_t>(0x80000002u)).str()},
        {"progress negative power count", "Datos2.json", Progress({.poder = -1})},
        {"progress character level 0", "Datos2.json", Progress({.personaje = 0})},
        {"progress slingshot level 0", "Datos2.json", Progress({.honda = 0})},
        {"progress pass level 0", "Datos2.json", Progress({.nivel = 0})},
        {"progress negative experience", "Datos2.json", Progress({.exp = -3})},
        {"progress negative mission progress", "Datos2.json", Progress({.progreso = -1})},
        {"levels negative best score", "Datos3.json", R"({"score":[52000,-1]})"},
    };
}

TEST(CorruptSave, UnreadableRecordIsMovedAsideAndStartsFromDefaults) {
    for (const Corruption& c : Corruptions()) {
        SCOPED_TRACE(c.name);
        // A new folder for each row: in a shared one, a second damaged copy of the same file would
        // get the name ".corrupt.2" and the checks below would read the wrong one.
        TempFolder dir;
        ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
        WriteAll(dir / c.file, c.bytes);
        // The capture spans both construction and Elegir, so a warning counts whichever of them
        // reads the file.
        testing::internal::CaptureStderr();
        SaveApp app;
        app.Elegir(1);
        const std::string err = testing::internal::GetCapturedStderr();
        // The other records have no file at all here, and a missing file must stay silent: one
        // damaged file, one line.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.file), std::string::npos) << err;

        EXPECT_FALSE(Exists(dir / c.file));
        EXPECT_EQ(ReadAll(dir / (std::string(c.file) + ".corrupt")), c.bytes);
        // All three records are checked whichever file was damaged; the two without a file start
        // from the same defaults.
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

// Levels and progress above what the game gives (an older or other version's caps) read as the top.
TEST(CorruptSave, ValuesAboveTheTopAreReadAsTheTopWithOneWarning) {
    TempFolder dir;
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    // Three values are too high at once: 7 and 9 come down to 4, and 300 to 250, yet they share a
    // single warning line.
    const std::string bytes = Progress({.personaje = 7, .honda = 9, .progreso = 300});
    WriteAll(dir / "Datos2.json", bytes);
    testing::internal::CaptureStderr();
    SaveApp app;
    app.Elegir(1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("Datos2.json"), std::string::npos) << err;
    EXPECT_EQ(app.Progress(1).NivelHonda(), 4);
    EXPECT_EQ((*app.Progress(1).NivelesPersonajes())[1], 4);
    EXPECT_EQ(app.Progress(1).Misiones()->progresoQuest[0], 250);
    // The pass level kept its stored 4, so the record was capped field by field and not replaced
    // by defaults.
    EXPECT_EQ(app.Progress(1).Nivel(), 4);
    EXPECT_EQ(ReadAll(dir / "Datos2.json"), bytes);  // rewritten only by the next save
}

// A damaged file that cannot be moved aside is never overwritten: its record plays from defaults for
// the run and is not saved, and the line says so; the other records save as usual.
TEST(CorruptSave, ADamagedFileThatCannotBeMovedAsideIsKeptReadOnlyForTheRun) {
    TempFolder dir;
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    WriteAll(dir / "Datos1.json", "damaged 77777");
    // A copy of the call table, taken before the patch. SystemFileCalls() hands out shared state,
    // so it has to be put back for the code that runs later.
    const engine::FileCalls sistema = engine::SystemFileCalls();
    engine::SystemFileCalls().rename = [](const char* from, const char* to) {
        // Only a move to a ".corrupt" name fails; other renames still reach the system.
        if (std::string_view(to).find(".corrupt") != std::string_view::npos) {
            errno = EACCES;
            return -1;
        }
        return ::rename(from, to);
    };
    testing::internal::CaptureStderr();
    SaveApp app;
    app.Elegir(1);
    const std::string err = testing::internal::GetCapturedStderr();
    // Restored before the saves below. Renaming works again from here, so the refusal to save the
    // wallet comes from what was decided at load, not from a call that still fails.
    engine::SystemFileCalls() = sistema;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("not saved until the game closes"), std::string::npos) << err;
    EXPECT_EQ(app.Wallet().Coins(), 0);

    app.Wallet().Coins() = 50;
    app.Progress(1).NivelHonda() = 2;
    {
        Juego1::TransaccionGuardado compra;
        EXPECT_FALSE(Juego1::DatosSO::GuardarDatos1());
        Juego1::DatosSO::GuardarDatos2();
        // The refused wallet save does not fail the transaction: Datos2.json is still written, and
        // the 50 coins stay in memory for the rest of the run.
        EXPECT_TRUE(compra.Confirmar());
    }
    EXPECT_EQ(ReadAll(dir / "Datos1.json"), "damaged 77777");
    EXPECT_TRUE(Exists(dir / "Datos2.json"));
    EXPECT_EQ(app.Wallet().Coins(), 50);
}

TEST(CorruptSave, DamagedOldRecordIsSkippedForTheNextOldFile) {
    TempFolder dir;
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    // The first 20 bytes of a valid old record. Its 100 coins must not show up below; the 40 come
    // from the second file.
    const std::string damaged = OldRecord{.coins = 100}.Encode().substr(0, 20);
    WriteAll(dir / "Data1111.json", damaged);
    WriteAll(dir / "12122222.json", OldRecord{.coins = 40, .nivel = 3}.Encode());
    testing::internal::CaptureStderr();
    SaveApp app;
    app.Elegir(1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(app.Wallet().Coins(), 40);
    EXPECT_EQ(app.Progress(1).Nivel(), 3);
    EXPECT_EQ(ReadAll(dir / "Data1111.json.corrupt"), damaged);
    // The old file that was read is gone after the import, while the damaged one survives under
    // its ".corrupt" name.
    EXPECT_FALSE(Exists(dir / "12122222.json"));
}

TEST(CorruptSave, DamagedOldLevelRecordLeavesFreshDefaults) {
    TempFolder dir;
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    // This parses as JSON, so it is refused for its shape and not for its syntax.
    WriteAll(dir / "Dataa.json", R"({"nivelesJuegos":{"score":[1]}})");
    testing::internal::CaptureStderr();
    SaveApp app;
    app.Elegir(1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(Exists(dir / "Dataa.json.corrupt"));
    EXPECT_FALSE(Exists(dir / "Dataa.json"));
    // Written during the load itself, as the test makes no save call.
    EXPECT_TRUE(Exists(dir / "Datos3.json"));
    EXPECT_EQ(app.Levels(1).score, std::vector<int>(3, 0));
}

TEST(CorruptSave, ASecondDamagedCopyDoesNotReplaceTheFirst) {
    TempFolder dir;
    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    // Two starts over the same folder, each finding a damaged wallet. Constructing SaveApp is
    // enough to move it aside; no game has to be chosen.
    for (const char* bytes : {"first", "second"}) {
        WriteAll(dir / "Datos1.json", bytes);
        testing::internal::CaptureStderr();
        SaveApp app;
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(ReadAll(dir / "Datos1.json.corrupt"), "first");
    EXPECT_EQ(ReadAll(dir / "Datos1.json.corrupt.2"), "second");
}

}  // namespace
