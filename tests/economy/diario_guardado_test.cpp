// The save journal: one left by a kill is finished by the next start (and shown by --print-records
// without being touched); one that is damaged or names anything but the saves' own files is moved aside.

#include <gtest/gtest.h>

#include "app/PrintRecords.h"
#include "economy/DiarioGuardado.h"
#include "economy/save_app.h"
#include "economy/save_fixture.h"

namespace {

using Juego1::DiarioGuardado;
using Juego1::EntradaDiario;
using save_test::Bytes;
using save_test::Exists;
using save_test::ReadAll;
using save_test::SaveApp;
using save_test::TempFolder;
using save_test::WriteAll;

std::string Wallet(int coins) {
    return Bytes(Bytes::kData1).Int(coins).Int(1).str();
}

// A kill after the journal of a claim was flushed and before its records were replaced.
std::string DiarioDeUnReclamo() {
    return DiarioGuardado::Codificar({{"Datos1.json", Wallet(75)}, {"Data1111.json", std::nullopt}});
}

TEST(DiarioGuardado, AJournalLeftByAKillIsFinishedByTheNextStart) {
    TempFolder dir;
    WriteAll(dir / "Datos1.json", Wallet(50));
    WriteAll(dir / "Data1111.json", "old");
    WriteAll(dir / DiarioGuardado::kNombre, DiarioDeUnReclamo());

    // Looking only: the journal's change is what a start would load, and nothing is touched.
    const app::PrintRecordsResult visto = app::PrintRecords(dir.path(), {});
    ASSERT_TRUE(visto.error.empty()) << visto.error;
    EXPECT_EQ(nlohmann::json::parse(visto.json)["wallet"]["Coins"], 75);
    EXPECT_EQ(ReadAll(dir / "Datos1.json"), Wallet(50));
    EXPECT_TRUE(Exists(dir / DiarioGuardado::kNombre));

    ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
    SaveApp app;
    EXPECT_EQ(app.Wallet().Coins(), 75);
    EXPECT_EQ(ReadAll(dir / "Datos1.json"), Wallet(75));
    EXPECT_FALSE(Exists(dir / "Data1111.json"));
    EXPECT_FALSE(Exists(dir / DiarioGuardado::kNombre));
}

TEST(DiarioGuardado, ADamagedOrForeignJournalIsMovedAsideAndChangesNothing) {
    const std::string bueno = DiarioDeUnReclamo();
    std::string crc = bueno, version = bueno;
    crc[crc.size() / 2] ^= 0x01;
    version[4] = 2;
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    const Caso casos[] = {
        {"a flipped bit", crc},
        {"cut short", bueno.substr(0, bueno.size() - 3)},
        {"a later version", version},
        {"a path out of the folder", DiarioGuardado::Codificar({{"../Datos1.json", Wallet(75)}})},
        {"a file the saves do not write", DiarioGuardado::Codificar({{"preferences.json", "{}"}})},
        {"a record deleted", DiarioGuardado::Codificar({{"Datos1.json", std::nullopt}})},
        {"empty", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder dir;
        WriteAll(dir / "Datos1.json", Wallet(50));
        WriteAll(dir / DiarioGuardado::kNombre, c.bytes);
        ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok());
        testing::internal::CaptureStderr();
        SaveApp app;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(app.Wallet().Coins(), 50);
        EXPECT_EQ(ReadAll(dir / "Datos1.json"), Wallet(50));
        EXPECT_EQ(ReadAll(dir / (std::string(DiarioGuardado::kNombre) + ".corrupt")), c.bytes);
    }
}

TEST(DiarioGuardado, WhatIsWrittenIsReadBack) {
    const std::vector<EntradaDiario> entradas = {{"Datos2Juego2.json", std::string("\0\x01z", 3)},
                                                 {"Dataa.json", std::nullopt}};
    EXPECT_EQ(DiarioGuardado::Decodificar(DiarioGuardado::Codificar(entradas)), entradas);
}

}  // namespace
