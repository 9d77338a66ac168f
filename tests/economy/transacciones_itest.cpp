// Every change of the player's that touches several records, played once through the real scenes with
// its file calls logged, then cut short after each of those calls (the disk as a kill there leaves it)
// and played again with each call failing in turn. The next start must show the whole change or none of
// it, and after a failed call the records in memory must be what that next start loads.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/PrintRecords.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "core/EstadoPartida.h"
#include "core/TipoDeJuego.h"
#include "economy/ArchivosJuegos.h"
#include "economy/DatosSO.h"
#include "economy/save_fixture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PressButton.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RewardedAds.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Honda.h"
#include "gameplay/UIManagerJuego.h"
#include "hud/HudColeccionables.h"
#include "scenes/EscenaSeleccion.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"
#include "scenes/SingletonManager.h"
#include "support/EngineFixture.h"
#include "support/Recursos.h"
#include "world/LevelManagerSO.h"

namespace {

using save_test::Bytes;
using Json = nlohmann::ordered_json;
using Archivos = std::map<std::string, std::string>;

// One file call that changed something, as the recording table saw it succeed.
struct Paso {
    enum class Op { Crear, Escribir, Flush, Cerrar, Renombrar, Borrar, AbrirCarpeta } op;
    std::string a{}, b{};  // paths; the bytes for Escribir
    int fd = -1;
};

// The file-call table of the tests: every call counted, the one numbered `falla` fails (as on a full
// disk), and the successful ones logged so that a kill after any of them can be replayed on a copy.
struct Registro {
    static inline std::vector<Paso> pasos;
    static inline int llamadas = 0;
    static inline int falla = -1;

    static bool Fallar() {
        if (llamadas++ != falla) return false;
        errno = ENOSPC;
        return true;
    }
    static void Anotar(Paso p) { pasos.push_back(std::move(p)); }

    static engine::FileCalls Tabla() {
        engine::FileCalls t;
        t.createTemporary = [](char* pattern, int suffix) {
            if (Fallar()) return -1;
            const int fd = ::mkostemps(pattern, suffix, O_CLOEXEC);
            if (fd >= 0) Anotar({Paso::Op::Crear, pattern, {}, fd});
            return fd;
        };
        t.write = [](int fd, const void* data, std::size_t n) -> ssize_t {
            if (Fallar()) return -1;
            const ssize_t w = ::write(fd, data, n);
            if (w > 0) Anotar({Paso::Op::Escribir, std::string(static_cast<const char*>(data), w), {}, fd});
            return w;
        };
        // What is tested is the order of the calls, not the disk's durability: no real flush.
        t.fsync = [](int fd) {
            if (Fallar()) return -1;
            Anotar({Paso::Op::Flush, {}, {}, fd});
            return 0;
        };
        t.close = [](int fd) {
            const int r = ::close(fd);  // the descriptor goes whatever close says
            Anotar({Paso::Op::Cerrar, {}, {}, fd});
            return Fallar() ? -1 : r;
        };
        t.rename = [](const char* from, const char* to) {
            if (Fallar()) return -1;
            const int r = ::rename(from, to);
            if (r == 0) Anotar({Paso::Op::Renombrar, from, to});
            return r;
        };
        t.unlink = [](const char* path) {
            if (Fallar()) return -1;
            const int r = ::unlink(path);
            if (r == 0) Anotar({Paso::Op::Borrar, path});
            return r;
        };
        t.openFolder = [](const char* path) {
            if (Fallar()) return -1;
            const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0) Anotar({Paso::Op::AbrirCarpeta, path, {}, fd});
            return fd;
        };
        return t;
    }
};

// The disk after the first `n` logged calls of a run that started from `inicial`.
void Repetir(const std::string& carpeta, const Archivos& inicial, const std::vector<Paso>& pasos,
             std::size_t n) {
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    for (const auto& [nombre, bytes] : inicial) save_test::WriteAll(carpeta + "/" + nombre, bytes);
    std::map<int, int> fds;
    for (std::size_t i = 0; i < n; ++i) {
        const Paso& p = pasos[i];
        switch (p.op) {
            case Paso::Op::Crear:
                fds[p.fd] = ::open(p.a.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                break;
            case Paso::Op::AbrirCarpeta:
                fds[p.fd] = ::open(p.a.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                break;
            case Paso::Op::Escribir:
                ASSERT_EQ(::write(fds[p.fd], p.a.data(), p.a.size()), static_cast<ssize_t>(p.a.size()));
                break;
            case Paso::Op::Flush:
                break;
            case Paso::Op::Cerrar:
                ::close(fds[p.fd]);
                fds.erase(p.fd);
                break;
            case Paso::Op::Renombrar:
                ASSERT_EQ(::rename(p.a.c_str(), p.b.c_str()), 0) << p.a;
                break;
            case Paso::Op::Borrar:
                ASSERT_EQ(::unlink(p.a.c_str()), 0) << p.a;
                break;
        }
    }
    for (const auto& [logged, fd] : fds) ::close(fd);
}

std::array<app::TamanosJuego, 2> Tamanos(const content::ContentRegistry& contenido) {
    std::array<app::TamanosJuego, 2> t;
    for (int g = 0; g < 2; ++g)
        t[static_cast<std::size_t>(g)] = {escenas::TamanosProgresoDe(contenido, g),
                                          escenas::ColeccionablesPorNivel(contenido.LevelManager(g))};
    return t;
}

class Transacciones;

struct Accion {
    const char* nombre;
    std::function<Archivos()> inicial;
    std::function<void(Transacciones&)> actuar;
    bool conversion = false;  // the old records' conversion at start (no scenes)
};

void PrintTo(const Accion& a, std::ostream* os) {
    *os << a.nombre;
}

class Transacciones : public testing_support::EngineFixture, public testing::WithParamInterface<Accion> {
  public:
    void Pulsar(const std::string& nombre) {
        ASSERT_TRUE(engine::PressButton(nombre)) << nombre;
        Frames(3);
    }
    void AbrirMenu() {
        engine::World::Get().LoadScene(escenas::kMenu);
        Frames(62);  // the side panels slide in over 1 s: their buttons are out of reach until then
    }
    void AbrirNivel(int nivel) {
        escenas::ElegirDesdeLineaDeOrdenes(1, nivel);
        Frames(3);
    }
    // Plays script lines, timed from now, until `hasta` seconds later.
    void Guion(const std::string& texto, double hasta) {
        auto parsed = app::ParseScript(texto, "guion");
        ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptCommand>>(parsed));
        auto comandos = std::get<std::vector<app::ScriptCommand>>(parsed);
        const double desde = engine::Time::UnscaledTime();
        for (auto& c : comandos) c.time += desde;
        app::ObjetivosScript o;
        o.anchor = []() -> std::optional<engine::Vec2> {
            if (!Juego1::EstadoPartida::Actual().honda) return std::nullopt;
            return Juego1::EstadoPartida::Actual().honda->AnchorPos();
        };
        o.nombreBotonPoder = [](int n) { return "BotonPoder" + std::to_string(n); };
        runner_.emplace(std::move(comandos), std::move(o));
        runner_->Install();
        while (engine::Time::UnscaledTime() < desde + hasta) Frames(1);
    }

  protected:
    void SetUp() override {
        carpeta_ = folder_.path() + "/datos";
        // Durability is not what these tests look at, and flushes are most of their time.
        sistema_.fsync = [](int) { return 0; };
        engine::SystemFileCalls() = sistema_;
    }
    void TearDown() override {
        engine::SystemFileCalls() = original_;
        Cerrar();
        EngineFixture::TearDown();
    }

    // One run of the action over the initial files, with the test's table in place from just before the
    // change (from the start for a conversion). The records in memory afterwards, as JSON.
    Json Correr(int falla) {
        Cerrar();
        ResetEngine();
        Repetir(carpeta_, Inicial(), {}, 0);
        Registro::pasos.clear();
        Registro::llamadas = 0;
        Registro::falla = falla;
        Json memoria;
        if (GetParam().conversion) {
            engine::SystemFileCalls() = Registro::Tabla();
            Arrancar();
            memoria = Memoria();
        } else {
            Arrancar();
            engine::SystemFileCalls() = Registro::Tabla();
            GetParam().actuar(*this);
            memoria = Memoria();
        }
        engine::SystemFileCalls() = sistema_;
        Cerrar();
        return memoria;
    }

    // What a game started now over the folder loads (after its own start has run), as JSON.
    Json Siguiente() {
        if (!tamanos_) tamanos_ = Tamanos(Recursos()->contenido);
        {
            // The records' holders as the game builds them, without the rest of its assets.
            EXPECT_TRUE(engine::OpenDataFolder(carpeta_).Ok());
            std::vector<std::unique_ptr<Juego1::Datos2Juegos>> d2;
            std::vector<std::unique_ptr<Juego1::Datos3Juegos>> d3;
            for (std::size_t g = 0; g < 2; ++g) {
                const Juego1::ArchivosJuego& a = Juego1::kArchivosJuegos[g];
                d2.push_back(std::make_unique<Juego1::Datos2Juegos>(a.nombreArchivoDatos2, a.juegoIndex,
                                                                    (*tamanos_)[g].progreso));
                d3.push_back(std::make_unique<Juego1::Datos3Juegos>(
                    a.nombreArchivoDatos3, a.juegoIndex,
                    Juego1::CatalogoNiveles{nullptr, (*tamanos_)[g].coleccionablesPorNivel, {}}));
            }
            Juego1::DatosSO datos({d2[0].get(), d2[1].get()}, {d3[0].get(), d3[1].get()});
            datos.CargarDatos();
            for (auto g : {Juego1::TipoDeJuegoEnum::Juego1, Juego1::TipoDeJuegoEnum::Juego2}) {
                Juego1::TipoDeJuego::TipoDeJuegoSet(g);
                Juego1::DatosSO::CargarDatos2Datos3();
            }
        }
        const app::PrintRecordsResult p = app::PrintRecords(carpeta_, *tamanos_);
        EXPECT_TRUE(p.error.empty()) << p.error;
        Json j = Json::parse(p.json, nullptr, false);
        Juego1::TipoDeJuego::TipoDeJuegoSet(Juego1::TipoDeJuegoEnum::Juego1);
        return j;
    }
    bool QuedanAntiguos() const {
        for (const char* n : {"Data1111.json", "12122222.json", "Dataa.json"})
            if (save_test::Exists(carpeta_ + "/" + n)) return true;
        return false;
    }

    Archivos Inicial() const { return inicial_ ? *inicial_ : GetParam().inicial(); }

    std::string carpeta_;
    std::optional<Archivos> inicial_;  // instead of the action's own
    static inline std::optional<std::array<app::TamanosJuego, 2>> tamanos_;
    const engine::FileCalls original_ = engine::SystemFileCalls();
    engine::FileCalls sistema_ = original_;

  private:
    escenas::RecursosJuego* Recursos() {
        std::string error;
        recursos_ = testing_support::RecursosDelContenido(error);
        EXPECT_NE(recursos_, nullptr) << error;
        return recursos_.get();
    }
    // The app's start: the boot scene loads the wallet, then game 1 is chosen.
    void Arrancar() {
        engine::Tweens::Install();
        engine::Input::Install();
        engine::EventSystem::Install();
        engine::Physics::Install();
        engine::RewardedAds::Get().Reset();
        engine::Loop::Get().AddHook(engine::Stage::LateUpdate, [] {
            engine::RewardedAds::Get().Tick(engine::Time::UnscaledDeltaTime());
        });
        ASSERT_TRUE(engine::OpenDataFolder(carpeta_).Ok());
        // Consent given: the menu shows at once and the adverts load.
        if (!GetParam().conversion) {
            EXPECT_TRUE(engine::Preferences::Shared().SetInt("Privacidad", 1).Ok());
        }
        escenas::RecursosJuego& r = *Recursos();
        Juego1::SingletonManager::CargadoEditor();
        escenas::RegistrarEscenas(r);
        engine::World::Get().LoadScene(escenas::kSeleccion);
        Frames(2);
        Juego1::TipoDeJuego::TipoDeJuegoSet(Juego1::TipoDeJuegoEnum::Juego1);
        Juego1::DatosSO::CargarDatos2Datos3();
    }
    Json Memoria() const {
        Json j;
        j["wallet"] = app::WalletJson(Juego1::DatosSO::Datos1Juegos()->Data1());
        j["game"] = app::GameJson(1, Juego1::DatosSO::Datos2Juegos()->Data2(),
                                  Juego1::DatosSO::Datos3Juegos()->Data3());
        return j;
    }
    void Cerrar() {
        runner_.reset();
        ResetEngine();
        recursos_.reset();
        engine::RewardedAds::Get().Reset();
        Juego1::EstadoPartida::Actual().Reset();
        Juego1::AudioManagerSO::audioManagerSO = nullptr;
    }

    save_test::TempFolder folder_;
    std::unique_ptr<escenas::RecursosJuego> recursos_;
    std::optional<app::ScriptRunner> runner_;
};

// What a failure message shows of the records: the wallet and game 1's progress.
std::string Resumen(const Json& j) {
    const Json& juego = j.contains("game") ? j["game"] : j["games"][0];
    return j["wallet"].dump() + " " + juego["progress"].dump().substr(0, 160) + " best " +
           juego["levels"]["score"][0].dump();
}

std::string Wallet(int coins, int diamantes) {
    return Bytes(Bytes::kData1).Int(coins).Int(diamantes).str();
}

// Game 1's progress: 16 missions over 5 requirements and a pass of 20 levels, as shipped.
std::string Progreso(int exp, int progresoMision0, int poderes = 0) {
    Bytes b(Bytes::kData2);
    b.Ints({poderes, poderes, poderes, poderes, poderes})
        .Ints({1, 1, 1, 1, 1, 1})
        .Int(1)
        .Int(1)
        .Int(exp)
        .Flag(true);
    b.Bools({}).Bools({}).Flag(true).Bools({}).Ints({progresoMision0, 0, 0, 0, 0});
    return b.str();
}

Archivos Rico() {
    return {{"Datos1.json", Wallet(50000, 2000)}, {"Datos2.json", Progreso(190, 25)}};
}

const Accion kAcciones[] = {
    {"PassClaim", Rico,
     [](Transacciones& t) {
         t.AbrirMenu();
         t.Pulsar("BotonPase");
         t.Pulsar("BotonReclamarGratis0");
     }},
    {"MissionClaim", Rico,
     [](Transacciones& t) {
         t.AbrirMenu();
         t.Pulsar("BotonMisiones");
         t.Pulsar("BotonReclamarMision0");
     }},
    {"PowersInTheMenu", Rico,
     [](Transacciones& t) {
         t.AbrirMenu();
         t.Pulsar("BotonPoderes");
         t.Pulsar("BotonComprarProducto0");
     }},
    {"PowersInALevel", Rico,
     [](Transacciones& t) {
         t.AbrirNivel(0);
         t.Guion("2.0 press BotonTiendaPoderes\n2.2 press BotonComprarProducto0\n", 2.5);
     }},
    {"Upgrade", Rico,
     [](Transacciones& t) {
         t.AbrirMenu();
         t.Pulsar("BotonMejoras");
         t.Pulsar("BotonMejoraPersonaje");
     }},
    {"CoinExchange", Rico,
     [](Transacciones& t) {
         t.AbrirMenu();
         t.Pulsar("BotonTienda");
         t.Pulsar("BotonComprarCoins0");
     }},
    {"AdvertReward", Rico,
     [](Transacciones& t) {
         t.AbrirMenu();
         t.Pulsar("BotonTienda");
         t.Guion("1 press BotonRecompensa\n", 7);
     }},
    // Every candy of level 1-1 picked up (a diamond), experience 190 + 25 (a pass level), three stars.
    {"WinWithCandiesAndAPassLevel", Rico,
     [](Transacciones& t) {
         t.AbrirNivel(0);
         if (Juego1::HudColeccionables* h = Juego1::EstadoPartida::Actual().uI->hudColeccionables)
             for (int j = 0; j < 5; ++j) h->Coleccionables(j);
         t.Guion("2.0 shoot 15 2.4\n9 press BotonSiguiente\n", 11);
     }},
    {"Conversion",
     [] {
         const std::string viejo =
             save_test::OldRecord{.coins = 100, .diamantes = 3, .cartas = {2, 1, 1, 1, 1}, .nivel = 4}
                 .Encode();
         return Archivos{
             {"Data1111.json", viejo},
             {"Dataa.json", R"({"nivelesJuegos":[{"nivelesDesbloqueado":[false,true],"score":[45000,0]}]})"}};
     },
     nullptr, true},
};

TEST_P(Transacciones, AKillAfterAnyFileCallLeavesTheWholeChangeOrNoneOfIt) {
    Repetir(carpeta_, GetParam().inicial(), {}, 0);
    const Json antes = Siguiente();  // the initial files, as a start would load them
    Correr(-1);
    const std::vector<Paso> pasos = Registro::pasos;
    Repetir(carpeta_, GetParam().inicial(), pasos, pasos.size());
    const Json despues = Siguiente();
    if (!GetParam().conversion) {
        ASSERT_NE(antes, despues) << "the action changed nothing";
    }
    int partidos = 0;
    for (std::size_t k = 0; k <= pasos.size(); ++k) {
        Repetir(carpeta_, GetParam().inicial(), pasos, k);
        const Json tras = Siguiente();
        const bool entero =
            GetParam().conversion ? tras == despues && !QuedanAntiguos() : tras == antes || tras == despues;
        if (!entero) {
            ++partidos;
            ADD_FAILURE() << "killed after call " << k << " of " << pasos.size() << ": " << Resumen(tras);
        }
    }
    std::printf("[ kills    ] %s: %zu kill points, %d partial\n", GetParam().nombre, pasos.size() + 1,
                partidos);
}

TEST_P(Transacciones, AFailedFileCallLeavesTheWholeChangeOrNoneOfItInMemoryAsOnDisk) {
    Repetir(carpeta_, GetParam().inicial(), {}, 0);
    const Json antes = Siguiente();
    Correr(-1);
    const int llamadas = Registro::llamadas;
    Repetir(carpeta_, GetParam().inicial(), Registro::pasos, Registro::pasos.size());
    const Json despues = Siguiente();
    int partidos = 0;
    for (int i = 0; i < llamadas; ++i) {
        const Json memoria = Correr(i);
        const Json tras = Siguiente();
        const bool entero = GetParam().conversion
                                ? tras == despues && !QuedanAntiguos()
                                : (tras == antes || tras == despues) && memoria["wallet"] == tras["wallet"] &&
                                      memoria["game"] == tras["games"][0];
        if (!entero) {
            ++partidos;
            ADD_FAILURE() << "call " << i << " of " << llamadas << " failed: memory " << Resumen(memoria)
                          << "\nnext start " << Resumen(tras);
        }
    }
    std::printf("[ failures ] %s: %d failed calls, %d partial\n", GetParam().nombre, llamadas, partidos);
}

// Every path that pays or charges, from balances and counts at the top of the int range: they stop
// there instead of wrapping round to the other sign.
TEST_P(Transacciones, AtTheTopOfTheRangeBalancesAndCountsStopThere) {
    constexpr int kTope = std::numeric_limits<int>::max();
    Archivos tope = {{"Datos1.json", Wallet(kTope, kTope)}, {"Datos2.json", Progreso(190, 25, kTope)}};
    if (GetParam().conversion)
        tope = {{"Data1111.json",
                 save_test::OldRecord{.coins = kTope - 10, .diamantes = kTope, .cartas = {9, 9, 9, 9, 9}}
                     .Encode()}};
    inicial_ = tope;
    Correr(-1);
    ASSERT_FALSE(Registro::pasos.empty()) << "the action saved nothing";
    const Json r = Siguiente();
    const Json& wallet = r["wallet"];
    // At most a price below the top: nothing wrapped, nothing went negative.
    EXPECT_GE(wallet["Coins"].get<int>(), kTope - 1000) << wallet;
    EXPECT_GE(wallet["Diamantes"].get<int>(), kTope - 1200) << wallet;
    for (const Json& n : r["games"][0]["progress"]["CantidadPoderes"]) EXPECT_GE(n.get<int>(), 0) << n;
}

INSTANTIATE_TEST_SUITE_P(Guardado, Transacciones, testing::ValuesIn(kAcciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
