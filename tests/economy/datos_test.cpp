// Loading, converting, merging and writing the save records, through the same calls the game makes.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Variables.h"
#include "economy/FormatoBinario.h"
#include "economy/FormatoJson.h"
#include "economy/save_app.h"
#include "economy/save_fixture.h"

namespace {

using save_test::Bytes;
using save_test::Exists;
using save_test::GameSizes;
using save_test::Listing;
using save_test::OldRecord;
using save_test::ReadAll;
using save_test::SaveApp;
using save_test::TempFolder;
using save_test::WriteAll;
using B = std::vector<bool>;
using I = std::vector<int>;

// googletest builds a fresh fixture for each test, so a test starts with its own folder. The tests
// that loop over cases open a further TempFolder per case, so files written by one case cannot
// leak into the next.
class SaveData : public testing::Test {
  protected:
    // The data folder has to be open before a SaveApp exists, because constructing one already
    // loads the wallet. A fatal failure here makes googletest skip the test body.
    void SetUp() override { ASSERT_TRUE(engine::OpenDataFolder(dir.path()).Ok()); }

    // Decodes the level record from the file rather than from the running app, so a test can tell
    // what reached the disk from what is merely in memory. The function returns a value, which
    // rules out ASSERT_TRUE; an undecodable file is therefore reported as a non-fatal failure and
    // an empty record comes back.
    Juego1::Data3 StoredLevels(const std::string& name) {
        const auto data = Juego1::FormatoJson::LeerData3(ReadAll(dir / name));
        EXPECT_TRUE(data.has_value());
        return data.value_or(Juego1::Data3{});
    }

    // Being a member, the folder outlives any SaveApp a test body creates, since locals are
    // destroyed before the fixture.
    TempFolder dir;
};

// Spells out fresh progress for the default GameSizes: counts are 0 but levels start at 1. The
// vectors are built with parentheses, so I(5, 0) means five zeros, not a five and a zero.
// ASSERT_TRUE guards each optional part before it is dereferenced; when it fails it leaves this
// helper only, and the calling test carries on.
void ExpectDefaultProgress(const Juego1::Data2& d) {
    EXPECT_EQ(d.CantidadPoderes(), I(5, 0));
    EXPECT_EQ(d.NivelesPersonajes(), I(6, 1));
    EXPECT_EQ(d.NivelHonda(), 1);
    EXPECT_EQ(d.Nivel(), 1);
    EXPECT_EQ(d.ExpActual(), 0);
    ASSERT_TRUE(d.ProductosReclamados());
    EXPECT_EQ(d.ProductosReclamados()->productosReclamadosGratis, B(4, false));
    EXPECT_EQ(d.ProductosReclamados()->productosReclamadosPago, B(4, false));
    ASSERT_TRUE(d.Misiones());
    EXPECT_EQ(d.Misiones()->misionesReclamadas, B(3, false));
    EXPECT_EQ(d.Misiones()->progresoQuest, I(2, 0));
}

// Both games are chosen before anything is checked, so the defaults of one cannot be mistaken for
// those of the other. Files are then expected one at a time, each straight after the save call
// that creates it.
TEST_F(SaveData, FirstRunStartsFromDefaultsAndWritesNothingUntilEachSave) {
    SaveApp app;
    app.Elegir(1);
    app.Elegir(2);
    EXPECT_EQ(app.Wallet().Coins(), 0);
    EXPECT_EQ(app.Wallet().Diamantes(), 0);
    for (int g : {1, 2}) {
        SCOPED_TRACE(g);
        ExpectDefaultProgress(app.Progress(g));
        EXPECT_EQ(app.Levels(g).nivelesDesbloqueado, B(3, false));
        EXPECT_EQ(app.Levels(g).score, I(3, 0));
        ASSERT_TRUE(app.Levels(g).listaColeccionables);
        ASSERT_EQ(app.Levels(g).listaColeccionables->size(), 3u);
        EXPECT_EQ((*app.Levels(g).listaColeccionables)[2].coleccionables, B(3, false));
    }
    // Loading two games with nothing on disk must not create files: the defaults live in memory
    // until a save is asked for.
    EXPECT_TRUE(Listing(dir.path()).empty());

    app.Wallet().Coins() = 6;
    ASSERT_TRUE(Juego1::DatosSO::GuardarDatos1());
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"Datos1.json"});
    ASSERT_TRUE(Juego1::DatosSO::GuardarDatos2());  // the current game is game 2
    EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"Datos1.json", "Datos2Juego2.json"}));
}

// Every changed value differs from its default, and in the lists a late element is usually the one
// changed, so a dropped field, a shortened list or a shifted index would show up in the second
// run.
TEST_F(SaveData, RecordsWrittenInOneRunAreWhatTheNextRunLoads) {
    {
        SaveApp app;
        app.Elegir(1);
        app.Wallet().Coins() = 137;
        app.Wallet().Diamantes() = 2;
        app.Progress(1).CantidadPoderes()[4] = 3;
        (*app.Progress(1).NivelesPersonajes())[5] = 4;
        app.Progress(1).NivelHonda() = 2;
        app.Progress(1).Nivel() = 9;
        app.Progress(1).ExpActual() = 199;
        app.Progress(1).ProductosReclamados()->productosReclamadosPago[3] = true;
        app.Progress(1).Misiones()->progresoQuest[1] = 41;
        (*app.Levels(1).score)[0] = 52000;
        ASSERT_TRUE(Juego1::DatosSO::GuardarDatos1());
        ASSERT_TRUE(Juego1::DatosSO::GuardarDatos2());
        // The flags belong to the level being played, the first one here. The same call counts as
        // winning that level, which is why the second run finds index 1 unlocked and {false, true}
        // among the first level's collectibles.
        ASSERT_TRUE(Juego1::DatosSO::GuardarDatos3(B{false, true}));
    }
    // The first app has been destroyed with its scope, so these values can only come from the
    // files.
    SaveApp app;
    EXPECT_EQ(app.Wallet().Coins(), 137);
    EXPECT_EQ(app.Wallet().Diamantes(), 2);
    app.Elegir(1);
    // Game 1 must be chosen again in this run before its progress can be looked at; the wallet
    // above needed no choice.
    const Juego1::Data2& d = app.Progress(1);
    EXPECT_EQ(d.CantidadPoderes(), (I{0, 0, 0, 0, 3}));
    EXPECT_EQ(d.NivelesPersonajes(), (I{1, 1, 1, 1, 1, 4}));
    EXPECT_EQ(d.NivelHonda(), 2);
    EXPECT_EQ(d.Nivel(), 9);
    EXPECT_EQ(d.ExpActual(), 199);
    EXPECT_EQ(d.ProductosReclamados()->productosReclamadosPago, (B{false, false, false, true}));
    EXPECT_EQ(d.Misiones()->progresoQuest, (I{0, 41}));
    EXPECT_EQ(app.Levels(1).nivelesDesbloqueado, (B{false, true, false}));
    EXPECT_EQ(app.Levels(1).score, (I{52000, 0, 0}));
    EXPECT_EQ((*app.Levels(1).listaColeccionables)[0].coleccionables, (B{false, true}));
}

// Constructing SaveApp is enough to convert the wallet; no game is chosen. With cards {2, 1, 1, 1,
// 1} the first old file is worth 100 + 2*0 + 5 + 7 + 15 + 10 = 137 coins, while the second holds 1
// coin and no cards. The "both" case expecting 137 shows that the two files are neither added
// together nor taken in the other order.
TEST_F(SaveData, WalletConversionPaysCardsAndPrefersTheFirstOldFile) {
    struct Case {
        const char* name;
        bool first;
        bool second;
        int coins;
    };
    const Case cases[] = {
        {"only Data1111", true, false, 137}, {"both", true, true, 137}, {"only 12122222", false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // Redirects the saves from the fixture's folder to this case's own, so that a Datos1.json
        // made by an earlier case cannot hide the conversion.
        ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
        if (c.first)
            WriteAll(folder / "Data1111.json",
                     OldRecord{.coins = 100, .diamantes = 3, .cartas = {2, 1, 1, 1, 1}}.Encode());
        if (c.second) WriteAll(folder / "12122222.json", OldRecord{.coins = 1, .diamantes = 3}.Encode());
        SaveApp app;
        EXPECT_EQ(app.Wallet().Coins(), c.coins);
        EXPECT_EQ(app.Wallet().Diamantes(), 3);
        // Despite its .json name the wallet file is in the binary format, as is Datos2.json; the
        // level record Datos3.json is the one read as JSON. Reading it here proves that the
        // conversion was written at once, without a GuardarDatos1 call.
        const auto stored = Juego1::FormatoBinario::LeerData1(ReadAll(folder / "Datos1.json"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Coins(), c.coins);
        // The old file stays for the progress conversion.
        EXPECT_EQ(Exists(folder / "Data1111.json"), c.first);
        EXPECT_EQ(Exists(folder / "12122222.json"), c.second);
    }
}

// Kinds missing from a short list pay nothing: {5, 2} gives 10 + 5*0 + 2*5 = 20.
TEST_F(SaveData, WalletConversionWithShortCardListOrHugeCardCounts) {
    WriteAll(dir / "Data1111.json", OldRecord{.coins = 10, .cartas = {5, 2}}.Encode());
    EXPECT_EQ(SaveApp().Wallet().Coins(), 20);
    // With Datos1.json still there, the next start would load the 20 coins from it instead of
    // converting the new old record.
    std::filesystem::remove(dir / "Datos1.json");
    // The fourth kind pays 15 a card, so the total would be 2000000000 + 2000000000*15, far beyond
    // an int. The wallet must stop at the largest int rather than wrap round to a wrong or
    // negative amount.
    WriteAll(dir / "Data1111.json",
             OldRecord{.coins = 2000000000, .cartas = {0, 0, 0, 2000000000, 0}}.Encode());
    EXPECT_EQ(SaveApp().Wallet().Coins(), std::numeric_limits<int>::max());
}

// Each of the old record's five card kinds pays its own price: 0, 5, 7, 15 and 10 coins a card.
TEST_F(SaveData, WalletConversionPaysEachCardKindItsOwnPrice) {
    // Each call converts in a folder of its own, so the previous result is not loaded instead. The
    // lambda returns an int, which is why it uses EXPECT_TRUE where the tests themselves use
    // ASSERT_TRUE.
    const auto coins = [](std::initializer_list<int> cartas) {
        TempFolder folder;
        EXPECT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
        WriteAll(folder / "Data1111.json", OldRecord{.coins = 1, .cartas = cartas}.Encode());
        return SaveApp().Wallet().Coins();
    };
    // Three cards of one kind at a time, on top of 1 coin, show that the price is multiplied by
    // the count: the second kind gives 1 + 3*5 = 16, where paying once per kind would give 6. The
    // five totals differ, so swapped prices would be noticed as well.
    EXPECT_EQ(coins({3, 0, 0, 0, 0}), 1);
    EXPECT_EQ(coins({0, 3, 0, 0, 0}), 16);
    EXPECT_EQ(coins({0, 0, 3, 0, 0}), 22);
    EXPECT_EQ(coins({0, 0, 0, 3, 0}), 46);
    EXPECT_EQ(coins({0, 0, 0, 0, 3}), 31);
}

// The old lists are deliberately of the wrong length for the current content. Longer ones are cut,
// as six powers become five; shorter ones are filled up with defaults, as characters {2, 3} become
// {2, 3, 1, 1, 1, 1}. The missions are not part of what is carried over and start at their
// defaults.
TEST_F(SaveData, FirstGameTakesItsProgressFromTheOldRecordOnceAndTheOtherGameStartsFresh) {
    WriteAll(dir / "Data1111.json", OldRecord{.coins = 100,
                                              .poderes = {1, 2, 3, 4, 5, 6},
                                              .personajes = {2, 3},
                                              .honda = 3,
                                              .nivel = 7,
                                              .exp = 150,
                                              .gratis = {true, false, true, true, true, true},
                                              .pago = {true}}
                                        .Encode());
    {
        SaveApp app;
        // Game 2 goes first because the old record is still on disk at this point; in the other
        // order it would already be gone and the check would prove nothing.
        app.Elegir(2);
        ExpectDefaultProgress(app.Progress(2));
        EXPECT_TRUE(Exists(dir / "Data1111.json"));  // game 2 does not convert
        app.Elegir(1);
        const Juego1::Data2& d = app.Progress(1);
        EXPECT_EQ(d.CantidadPoderes(), (I{1, 2, 3, 4, 5}));
        EXPECT_EQ(d.NivelesPersonajes(), (I{2, 3, 1, 1, 1, 1}));
        EXPECT_EQ(d.NivelHonda(), 3);
        EXPECT_EQ(d.Nivel(), 7);
        EXPECT_EQ(d.ExpActual(), 150);
        EXPECT_EQ(d.ProductosReclamados()->productosReclamadosGratis, (B{true, false, true, true}));
        EXPECT_EQ(d.ProductosReclamados()->productosReclamadosPago, (B{true, false, false, false}));
        EXPECT_EQ(d.Misiones()->misionesReclamadas, B(3, false));
        EXPECT_EQ(d.Misiones()->progresoQuest, I(2, 0));
        // The old file disappears and Datos2.json appears without any explicit save, so choosing
        // game 1 both converts and writes. Game 2 took nothing over, and no file is made for it.
        EXPECT_FALSE(Exists(dir / "Data1111.json"));
        EXPECT_TRUE(Exists(dir / "Datos2.json"));
        EXPECT_FALSE(Exists(dir / "Datos2Juego2.json"));
    }
    SaveApp app;  // the next run reads the converted files
    EXPECT_EQ(app.Wallet().Coins(), 100);
    app.Elegir(1);
    EXPECT_EQ(app.Progress(1).Nivel(), 7);
}

// A null or empty list must count as "no value" and leave the defaults standing, not shorten the
// lists or abort the load. The record still counts as converted, so its file is deleted even
// though only the wallet took something from it.
TEST_F(SaveData, OldRecordWithNullOrEmptyPerGameArraysContributesNothing) {
    Bytes b(Bytes::kDatosManager);
    b.Int(5).Int(1).Null().Int(1).Flag(false).Ints({}).Null().Ints({}).Null().Int(0).Null();
    WriteAll(dir / "Data1111.json", b.str());
    SaveApp app;
    EXPECT_EQ(app.Wallet().Coins(), 5);
    app.Elegir(1);
    ExpectDefaultProgress(app.Progress(1));
    EXPECT_FALSE(Exists(dir / "Data1111.json"));
}

// Loading happens once per game and run. Reloading on a later choice would throw away unsaved
// changes, such as the 9 set here, in favour of what the file says.
TEST_F(SaveData, AGameIsLoadedOnItsFirstChoiceOnlyAndKeepsItsChangesAfterwards) {
    SaveApp app;
    app.Elegir(1);
    app.Progress(1).CantidadPoderes()[0] = 9;
    // Files changed behind the game's back after a game was loaded are not read again for it ...
    WriteAll(
        dir / "Datos2.json",
        Bytes(Bytes::kData2).Ints({4, 4, 4, 4, 4}).Null().Int(1).Int(1).Int(0).Flag(false).Flag(false).str());
    // ... but the other game's file is read when that game is first chosen.
    WriteAll(dir / "Datos2Juego2.json",
             Bytes(Bytes::kData2).Ints({7}).Null().Int(4).Int(2).Int(5).Flag(false).Flag(false).str());
    app.Elegir(2);
    // The file holds the single count 7; the load pads it with zeros to the five powers of the
    // current content.
    EXPECT_EQ(app.Progress(2).CantidadPoderes(), (I{7, 0, 0, 0, 0}));
    EXPECT_EQ(app.Progress(2).NivelHonda(), 4);
    app.Elegir(1);
    EXPECT_EQ(app.Progress(1).CantidadPoderes(), (I{9, 0, 0, 0, 0}));
    // Datos2Juegos() follows the current choice, so after the return to game 1 it names that
    // game's file, the one a progress save would write.
    EXPECT_EQ(Juego1::DatosSO::Datos2Juegos()->NombreArchivo(), "Datos2.json");
}

// Progress is saved under one set of content sizes and loaded under another. Entries are matched
// by position: what both sizes have keeps its stored value, extra stored entries are dropped and
// new ones get defaults.
TEST_F(SaveData, ProgressMergeKeepsTheCommonPrefixWhicheverSideIsLonger) {
    struct Case {
        const char* name;
        Juego1::TamanosProgreso stored;
        Juego1::TamanosProgreso current;
    };
    const Case cases[] = {
        {"content grew", {2, 2, Juego1::TamanosMisiones{1, 1}}, {6, 4, Juego1::TamanosMisiones{3, 2}}},
        {"content shrank", {8, 6, Juego1::TamanosMisiones{5, 4}}, {6, 4, Juego1::TamanosMisiones{3, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
        {
            SaveApp app(GameSizes{.progreso = c.stored});
            app.Elegir(1);
            Juego1::Data2& d = app.Progress(1);
            // Every stored entry gets a value that is not the default, so after the merge each
            // element tells by itself whether it came from the file or was added. The paid claims
            // are left alone and must still be false at the end.
            Juego1::Variables::Init(*d.NivelesPersonajes(), 3);
            Juego1::Variables::Init(d.ProductosReclamados()->productosReclamadosGratis, true);
            Juego1::Variables::Init(d.Misiones()->misionesReclamadas, true);
            Juego1::Variables::Init(d.Misiones()->progresoQuest, 8);
            ASSERT_TRUE(Juego1::DatosSO::GuardarDatos2());
        }
        SaveApp app(GameSizes{.progreso = c.current});
        app.Elegir(1);
        const Juego1::Data2& d = app.Progress(1);
        // The 6 and 4 are the current sizes in both cases. When the content grew, min(2, 6) = 2
        // characters keep level 3, giving {3, 3, 1, 1, 1, 1}; when it shrank, min(8, 6) = 6 and
        // the whole list is 3. The free claims work the same way with min(2, 4) = 2 and min(6, 4)
        // = 4.
        const std::size_t chars = static_cast<std::size_t>(std::min(*c.stored.personajes, 6));
        const std::size_t pass = static_cast<std::size_t>(std::min(*c.stored.paseGratis, 4));
        I niveles(6, 1);
        std::fill_n(niveles.begin(), chars, 3);
        B gratis(4, false);
        std::fill_n(gratis.begin(), pass, true);
        EXPECT_EQ(d.NivelesPersonajes(), niveles);
        EXPECT_EQ(d.ProductosReclamados()->productosReclamadosGratis, gratis);
        EXPECT_EQ(d.ProductosReclamados()->productosReclamadosPago, B(4, false));
        EXPECT_EQ(d.Misiones()->misionesReclamadas.size(), 3u);
        EXPECT_EQ(d.Misiones()->progresoQuest.size(), 2u);
        // Index 0 exists in the stored and the current size of both cases, so the quest progress
        // of 8 must survive either way.
        EXPECT_EQ(d.Misiones()->progresoQuest[0], 8);
    }
}

// Three runs over the same files: one with the parts present, one without them, one with them
// back. The middle run saves, and that save drops the parts from the file, so the claim set in the
// first run cannot return in the third.
TEST_F(SaveData, PartsWithoutTheirAssetAreNeitherLoadedNorSaved) {
    {
        SaveApp app;
        app.Elegir(1);
        app.Progress(1).ProductosReclamados()->productosReclamadosGratis[0] = true;
        ASSERT_TRUE(Juego1::DatosSO::GuardarDatos2());
    }
    // An empty size means that the part has no asset, which is not the same as a size of 0: the
    // part is then absent from the record rather than an empty list.
    const GameSizes bare{.progreso = {std::nullopt, std::nullopt, std::nullopt},
                         .guardarScore = false,
                         .guardarColeccionables = false};
    {
        SaveApp app(bare);
        app.Elegir(1);
        const Juego1::Data2& d = app.Progress(1);
        EXPECT_FALSE(d.NivelesPersonajes());
        EXPECT_FALSE(d.ProductosReclamados());
        EXPECT_FALSE(d.Misiones());
        EXPECT_FALSE(app.Levels(1).score);
        EXPECT_FALSE(app.Levels(1).listaColeccionables);
        ASSERT_TRUE(Juego1::DatosSO::GuardarDatos2());
        // The flags have no collectibles list to go into, yet the save must still succeed and must
        // not create one.
        ASSERT_TRUE(Juego1::DatosSO::GuardarDatos3(B{true, true}));
        const Juego1::Data3 stored = StoredLevels("Datos3.json");
        EXPECT_FALSE(stored.score);
        EXPECT_FALSE(stored.listaColeccionables);
    }
    const auto stored = Juego1::FormatoBinario::LeerData2(ReadAll(dir / "Datos2.json"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->ProductosReclamados());
    SaveApp app;  // the pass is linked again: its claims start over, the rest is kept
    app.Elegir(1);
    ExpectDefaultProgress(app.Progress(1));
}

// Winning level n unlocks n + 1: with three levels, winning index 0 sets index 1, while index 2 is
// the last and there is no index 3 to set. Index 0 stays false in the record throughout.
TEST_F(SaveData, WinningALevelUnlocksTheNextOneExceptAfterTheLast) {
    SaveApp app;
    app.Elegir(1);
    app.nivel = 0;
    ASSERT_TRUE(Juego1::DatosSO::GuardarDatos3());
    EXPECT_EQ(StoredLevels("Datos3.json").nivelesDesbloqueado, (B{false, true, false}));

    // Deleting the file means that the next check reads what the second save wrote. The unlock
    // from the first win must be in it again, coming from memory.
    std::filesystem::remove(dir / "Datos3.json");
    app.nivel = 2;
    ASSERT_TRUE(Juego1::DatosSO::GuardarDatos3());
    EXPECT_EQ(StoredLevels("Datos3.json").nivelesDesbloqueado, (B{false, true, false}));
    EXPECT_EQ(app.Levels(1).nivelesDesbloqueado, (B{false, true, false}));
}

// Flags are combined with those already stored, element by element. The last level has three
// collectibles: {false, true, false} followed by {true, false, false} gives {true, true, false}.
// An empty list adds nothing, and the first level, which was not played, stays unchanged.
TEST_F(SaveData, ACollectibleOnceStoredIsNeverCleared) {
    SaveApp app;
    app.Elegir(1);
    app.nivel = 2;
    ASSERT_TRUE(Juego1::DatosSO::GuardarDatos3(B{false, true, false}));
    ASSERT_TRUE(Juego1::DatosSO::GuardarDatos3(B{true, false, false, true, true}));  // extra flags ignored
    ASSERT_TRUE(Juego1::DatosSO::GuardarDatos3(B{}));
    const Juego1::Data3 stored = StoredLevels("Datos3.json");
    EXPECT_EQ((*stored.listaColeccionables)[2].coleccionables, (B{true, true, false}));
    EXPECT_EQ((*stored.listaColeccionables)[0].coleccionables, (B{false, false}));
}

// The level record is matched by position twice: level by level, then collectible by collectible
// within a level. Both directions are tried, because a grown catalogue needs defaults and a
// shrunken one must drop the surplus.
TEST_F(SaveData, LevelRecordMergeKeepsLevelsBothCataloguesHave) {
    struct Case {
        const char* name;
        std::vector<int> stored;
        std::vector<int> current;
    };
    const Case cases[] = {{"catalogue grew", {2, 1}, {2, 3, 0, 5}},
                          {"catalogue shrank", {2, 3, 4, 1, 1}, {1, 3, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
        {
            SaveApp app(GameSizes{.coleccionablesPorNivel = c.stored});
            app.Elegir(1);
            for (std::size_t i = 0; i < c.stored.size(); ++i) {
                // Each stored level is won in turn, with a score that carries its own index so
                // that a shifted level would be seen. Five true flags are more than any stored
                // level has, so they mark all of its collectibles; the surplus is ignored.
                app.nivel = static_cast<int>(i);
                (*app.Levels(1).score)[i] = 40000 + static_cast<int>(i);
                ASSERT_TRUE(Juego1::DatosSO::GuardarDatos3(B(5, true)));
            }
        }
        SaveApp app(GameSizes{.coleccionablesPorNivel = c.current});
        app.Elegir(1);
        const Juego1::Data3& d = app.Levels(1);
        ASSERT_EQ(d.nivelesDesbloqueado.size(), c.current.size());
        ASSERT_EQ(d.score->size(), c.current.size());
        ASSERT_EQ(d.listaColeccionables->size(), c.current.size());
        for (std::size_t i = 0; i < c.current.size(); ++i) {
            SCOPED_TRACE(i);
            const bool both = i < c.stored.size();
            // Level 0 is never unlocked by a win. Winning the last stored level unlocked nothing
            // at the time, so a level that only the new catalogue has starts locked: with 2 stored
            // levels, index 1 is true and index 2 false.
            EXPECT_EQ(d.nivelesDesbloqueado[i], i > 0 && both);
            EXPECT_EQ((*d.score)[i], both ? 40000 + static_cast<int>(i) : 0);
            const auto& flags = (*d.listaColeccionables)[i].coleccionables;
            ASSERT_EQ(flags.size(), static_cast<std::size_t>(c.current[i]));
            // For instance, a level that went from 1 collectible to 3 keeps 1 picked, one that
            // went from 4 to 2 keeps 2, and a new level has none.
            const int picked = both ? std::min(c.stored[i], c.current[i]) : 0;
            EXPECT_EQ(std::count(flags.begin(), flags.end(), true), picked);
        }
    }
}

// The old file holds the levels of several games in one record, and only the first block is used.
// Its four unlocks are cut to three, its two scores are padded with 0, and the level entries given
// as null or {} fall back to unpicked collectibles.
TEST_F(SaveData, OldLevelRecordIsConvertedForTheFirstGameAndDeleted) {
    WriteAll(dir / "Dataa.json",
             R"({"nivelesJuegos":[{"nivelesDesbloqueado":[false,true,true,true],"score":[51000,42000]},)"
             R"({"nivelesDesbloqueado":[true,true,true],"score":[1,1,1]}],)"
             R"("coleccionables":[{"listaColeccionables":[{"coleccionables":[true,true,true]},null,{}]}]})");
    SaveApp app;
    app.Elegir(2);
    EXPECT_TRUE(Exists(dir / "Dataa.json"));
    EXPECT_FALSE(Exists(dir / "Datos3Juego2.json"));
    app.Elegir(1);
    const Juego1::Data3& d = app.Levels(1);
    EXPECT_EQ(d.nivelesDesbloqueado, (B{false, true, true}));
    EXPECT_EQ(d.score, (I{51000, 42000, 0}));
    EXPECT_EQ((*d.listaColeccionables)[0].coleccionables, (B{true, true}));
    EXPECT_EQ((*d.listaColeccionables)[2].coleccionables, (B{false, false, false}));
    EXPECT_FALSE(Exists(dir / "Dataa.json"));
    // Nothing called GuardarDatos3, so the converted record was written as part of choosing the
    // game, in its full current size.
    EXPECT_EQ(StoredLevels("Datos3.json").score, (I{51000, 42000, 0}));
}

// Even with nothing to take over, the conversion must write Datos3.json before the old file goes.
TEST_F(SaveData, EmptyOldLevelRecordStillLeavesANewRecordBehind) {
    WriteAll(dir / "Dataa.json", "{}");
    SaveApp app;
    app.Elegir(1);
    EXPECT_FALSE(Exists(dir / "Dataa.json"));
    EXPECT_EQ(StoredLevels("Datos3.json").nivelesDesbloqueado, B(3, false));
}

// The journal holds the converted record once it is written: the old file can go, and the record is
// finished by the next start.
TEST_F(SaveData, ARecordThatFailsAfterItsJournalIsFinishedByTheNextStart) {
    WriteAll(dir / "Data1111.json", OldRecord{.coins = 100, .nivel = 7}.Encode());
    {
        SaveApp app;
        // Created after the app, so the wallet has already been converted normally and only the
        // progress write of game 1 is made to fail.
        save_test::FailingSaves failing("Datos2.json");
        testing::internal::CaptureStderr();
        app.Elegir(1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Datos2.json kept in resortera.journal"), std::string::npos) << err;
        // The running game still has the converted progress although its file could not be
        // written.
        EXPECT_EQ(app.Progress(1).Nivel(), 7);
        EXPECT_FALSE(Exists(dir / "Datos2.json"));
        EXPECT_TRUE(Exists(dir / "resortera.journal"));
        EXPECT_FALSE(Exists(dir / "Data1111.json"));
    }
    SaveApp app;
    app.Elegir(1);
    EXPECT_EQ(app.Progress(1).Nivel(), 7);
    EXPECT_EQ(app.Wallet().Coins(), 100);
    // An exact listing also proves that the journal is gone after the second start has finished
    // it.
    EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"Datos1.json", "Datos2.json"}));
}

TEST_F(SaveData, TheOldRecordGoesOnlyOnceTheWalletMadeFromItIsSafe) {
    WriteAll(dir / "Data1111.json", OldRecord{.coins = 100, .cartas = {0, 1}, .nivel = 7}.Encode());
    {
        // Created before the app this time, because the wallet is converted inside the SaveApp
        // constructor.
        save_test::FailingSaves failing("Datos1.json");
        testing::internal::CaptureStderr();
        SaveApp app;  // the wallet's conversion fails to reach the disk
        app.Elegir(1);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(Exists(dir / "Datos2.json"));
        EXPECT_FALSE(Exists(dir / "Datos1.json"));
        EXPECT_TRUE(Exists(dir / "resortera.journal"));  // it holds the wallet until it is written
    }
    SaveApp app;  // the next start writes the wallet from the journal instead of losing its coins
    // 100 coins plus one card of the second kind at 5. A second payment for the card would show as
    // 110.
    EXPECT_EQ(app.Wallet().Coins(), 105);
    app.Elegir(1);
    EXPECT_EQ(app.Progress(1).Nivel(), 7);
}

// An old record is converted at most once: both old names go with the conversion, and one left behind
// (by an earlier version, or a kill) is removed, never converted over newer progress, even once the
// progress file has been moved aside as damaged.
TEST_F(SaveData, AnOldRecordIsConvertedAtMostOnce) {
    WriteAll(dir / "Data1111.json", OldRecord{.coins = 100, .nivel = 7}.Encode());
    WriteAll(dir / "12122222.json", OldRecord{.coins = 40, .nivel = 3}.Encode());
    {
        SaveApp app;
        app.Elegir(1);
        EXPECT_EQ(app.Progress(1).Nivel(), 7);
        EXPECT_FALSE(Exists(dir / "Data1111.json"));
        EXPECT_FALSE(Exists(dir / "12122222.json"));
    }
    // The leftover differs from the record converted above in both values, so converting it again
    // would show up as level 3 or 40 coins.
    const std::string sobrante = OldRecord{.coins = 40, .nivel = 3}.Encode();
    for (const bool apartado : {false, true}) {
        SCOPED_TRACE(apartado ? "progress moved aside" : "progress damaged");
        WriteAll(dir / "12122222.json", sobrante);
        WriteAll(dir / "Datos2.json", "damaged");
        // Now Datos2.json is missing, just as it was before the first conversion, so its absence
        // alone must not be taken as a reason to convert.
        if (apartado) std::filesystem::rename(dir / "Datos2.json", dir / "Datos2.json.corrupt");
        testing::internal::CaptureStderr();
        {
            SaveApp app;
            app.Elegir(1);
        }
        SaveApp app;  // the next start after the damaged progress was moved aside
        app.Elegir(1);
        testing::internal::GetCapturedStderr();
        // Damaged progress falls back to the default level 1, neither the lost 7 nor the
        // leftover's 3. The wallet has its own file and keeps its 100 coins.
        EXPECT_EQ(app.Progress(1).Nivel(), 1);
        EXPECT_EQ(app.Wallet().Coins(), 100);
        EXPECT_FALSE(Exists(dir / "12122222.json"));
        // Lets the second pass start without the file set aside by the first one.
        std::filesystem::remove(dir / "Datos2.json.corrupt");
    }
}

// The save calls are static and may run before any DatosSO has loaded; they must then report false
// and leave the folder empty instead of writing defaults over a player's files.
TEST_F(SaveData, SavesBeforeAnyLoadWriteNothing) {
    EXPECT_FALSE(Juego1::DatosSO::GuardarDatos1());
    Juego1::Datos2Juegos d2("Datos2.json", 1, {});
    Juego1::Datos3Juegos d3("Datos3.json", 1, {});
    // The object is handed pointers to d2 and d3, so they are declared first and are destroyed
    // after it.
    Juego1::DatosSO datos({&d2}, {&d3});
    datos.CargarDatos();
    EXPECT_FALSE(Juego1::DatosSO::GuardarDatos2());  // game chosen: none yet
    EXPECT_FALSE(Juego1::DatosSO::GuardarDatos3());
    EXPECT_TRUE(Listing(dir.path()).empty());
}

}  // namespace
