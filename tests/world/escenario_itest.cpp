// The scenery and terrain of a shipped level drawn headless, as the game scene shows them.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "content/ContentLoader.h"
#include "core/EstadoPartida.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "world/EscenarioJuego.h"
#include "world/LevelManagerSO.h"
#include "world/PoolTerrainShapesSO.h"

namespace {

using Juego1::LevelManagerSO;

// Draws a level with the real content and checks pixels of the captured frames. SetUp loads the
// registry, a test then builds camera, scenery and terrain, runs some frames so they settle and
// move, and reads the picture back through Foto. The catalogue, resources and terrain pool are
// members because the scenery config and the pool are handed pointers to them, which have to hold
// while frames run.
class EscenarioTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const engine::Result<> opened = engine::Display::OpenHeadless(1920, 1080);
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to draw
        // without a display.
        ASSERT_TRUE(opened) << opened.error;
        engine::Renderer::Install();
        engine::Tweens::Install();
        auto cargado = content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir(),
                                            {.comprobarSprites = false});
        // Checked before the std::get below, which would throw if loading had returned its other
        // alternative.
        ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(cargado));
        registro = std::make_unique<content::ContentRegistry>(
            std::move(std::get<content::ContentRegistry>(cargado)));
    }
    void TearDown() override {
        // The pool lets go of its objects before the base fixture tears down, and the sprite cache
        // is emptied while the display is still open, so Close has to stay last.
        terreno.Clear();
        EngineFixture::TearDown();
        engine::Sprite::ClearCache();
        engine::Display::Close();
    }

    // The game scene's scenery for `nivel` of game `juego`, seen by a camera framed like the game's.
    void Construir(int juego, int nivel) {
        // The registry's catalogue is copied into the member, and both the config and the terrain
        // pool below point at that copy rather than at the registry.
        catalogo = registro->LevelManager(juego);
        // The current level is global state. It has to match `nivel` before the scenery and the
        // terrain are built, since neither is passed a level number.
        Juego1::EstadoPartida::Actual().nivel = nivel;
        const Juego1::NivelesSo& n = catalogo.nivelesSo[static_cast<size_t>(nivel)];
        engine::GameObject& rig = engine::World::Get().CreateObject("MainCamera");
        rig.SetTag("MainCamera");
        // Only x comes from the level. At z = -10 the camera stands ten units in front of the
        // plane z = 0, on which FilaDe measures heights.
        rig.transform().SetPosition({n.posicionCamara.x, -0.5f, -10});
        auto& camara = rig.AddComponent<engine::Camera>();
        camara.SetFieldOfView(n.sizeCamera);

        Juego1::ConfigEscenario config;
        config.levelManagerSO = &catalogo;
        config.assets = content::DefaultAssetsDir();
        config.recursos = &recursos;
        config.camara = &camara;
        escenario = Juego1::CrearEscenario(config);

        terreno._prefap = Juego1::PlantillaTerrainShape();
        terreno._levelManagerSO = &catalogo;
        terreno._perfiles._assets = content::DefaultAssetsDir();
        terreno.IStart();  // no transition overlay here: built and in place at once
    }

    static std::string Archivo(const std::string& nombre) {
        return ::testing::TempDir() + "resortera_" + nombre + ".png";
    }
    // The frame goes through a PNG in the temp directory, which stays there to be looked at.
    // EXPECT is used because gtest's ASSERT macros need a function returning void, so after a
    // failed capture the caller still gets an image and carries on.
    static engine::ImageRGBA Foto(const std::string& nombre) {
        engine::ImageRGBA img;
        EXPECT_TRUE(engine::Renderer::CaptureFrame(Archivo(nombre)));
        EXPECT_TRUE(engine::ReadImageFile(Archivo(nombre), img));
        std::printf("screenshot: %s\n", Archivo(nombre).c_str());
        return img;
    }
    // Pixels of a horizontal band that differ between two shots by more than a small tolerance.
    static int Diferentes(const engine::ImageRGBA& a, const engine::ImageRGBA& b, int y0, int y1) {
        // Rows run from y0 up to but not including y1, and both shots must share a size that
        // contains them. The differences of the three channels are added and alpha is ignored:
        // 0.04 in each makes 0.12 and counts, 0.03 in each makes 0.09 and does not.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < a.width; ++x) {
                const engine::Color p = a.At(x, y), q = b.At(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f) ++n;
            }
        return n;
    }
    // The screen row of a world height at the camera's plane z = 0.
    int FilaDe(float worldY) const {
        // Needs a main camera, so Construir must have run. The fraction is cut off, and the result
        // serves directly as an image row, with rows counted from the bottom: the tests find the
        // sky at row 1060 of 1080.
        return static_cast<int>(engine::Camera::Main()->WorldToScreenPoint({0, worldY, 0}).y);
    }

    std::unique_ptr<content::ContentRegistry> registro;
    LevelManagerSO catalogo;
    Juego1::RecursosEscenario recursos;
    Juego1::Escenario escenario;
    Juego1::PoolTerrainShapesSO terreno;
};

TEST_F(EscenarioTest, ALevelsSceneryIsLayeredAndTheGrassSways) {
    Construir(0, 0);
    Frames(60);
    const engine::ImageRGBA a = Foto("escenario_juego1_a");
    // Nothing but time passes between the two shots, so whatever differs has moved by itself.
    Frames(40);
    const engine::ImageRGBA b = Foto("escenario_juego1_b");
    // The fixed pixel positions below hold only for this width, so the test stops here on any
    // other.
    ASSERT_EQ(a.width, 1920);

    // Sky at the top (blue over red), the ground's fill low down (not the camera's clear colour).
    const engine::Color cielo = a.At(960, 1060);
    EXPECT_GT(cielo.b, cielo.r);
    const engine::Color relleno = a.At(200, 40);
    EXPECT_GT(relleno.r, relleno.b);
    EXPECT_FALSE(std::abs(relleno.r - 0.19f) < 0.02f && std::abs(relleno.b - 0.47f) < 0.02f);
    // The grass band around the ground line moves between the two shots.
    const int suelo = FilaDe(-3.5f);
    // The band runs from 10 rows below the ground line to 60 above it, 70 rows of 1920 pixels or
    // 134400 in all, of which more than 500 have to change.
    EXPECT_GT(Diferentes(a, b, suelo - 10, suelo + 60), 500);
}

// Every map's art on a made-up level with a curved hill, a broken-tangent ledge and a floating island,
// so slopes, joints between edge variants and the strip's ends all show.
TEST_F(EscenarioTest, EveryMapsTerrainOnCurvedShapes) {
    // The names and the weathers below are parallel lists: entry m of both describes the same map.
    const char* mapas[] = {"pradera", "bosque_otono", "montana_nevada", "canon_desierto", "puerto_noche"};
    const Juego1::TipoDeParticulas climas[] = {
        Juego1::TipoDeParticulas::ParticulaHoja, Juego1::TipoDeParticulas::ParticulaHoja,
        Juego1::TipoDeParticulas::ParticulaNieve, Juego1::TipoDeParticulas::ParticulaHoja,
        Juego1::TipoDeParticulas::ParticulaLluvia};
    // Sized once and never grown, because pointers to its elements are stored in the catalogue and
    // in the shapes, and a reallocation would leave them dangling.
    std::vector<Juego1::PerfilTerreno> perfiles(5);
    LevelManagerSO hecho;
    for (int m = 0; m < 5; ++m) {
        const std::string n = mapas[m];
        perfiles[m].relleno = "sprites/terreno/" + n + "_relleno.svg";
        perfiles[m].bordes = {"sprites/terreno/" + n + "_borde0.svg", "sprites/terreno/" + n + "_borde1.svg"};
        // The edge height is borrowed from the first shipped profile, so the made-up maps get a
        // real proportion.
        perfiles[m].alturaBorde = registro->PerfilesTerreno(0)[0].alturaBorde;
        Juego1::FondosSpritesSO f;
        f.fondos = "sprites/fondos/" + n + ".svg";
        f.grass = "sprites/fondos/" + n + "_cesped.svg";
        f.posicionY = -3.3f;
        f.tipoDeParticulas = climas[m];
        f._spriteParticula = "sprites/clima/hoja.svg";
        f.minMaxCurve = {0.3f, 0.5f};
        hecho.fondosSpritesSO.push_back(f);
        hecho.terrainShapes.push_back(&perfiles[m]);
    }
    // A second loop, because every pass copies `hecho` whole and so needs the backgrounds and
    // profiles of all five maps already in it.
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(mapas[m]);
        using Modo = Juego1::ShapeTangentMode;
        // The four lists are parallel, with one entry for each point of the outline. Capturing by
        // reference lets the shape pick up the profile of the map being drawn.
        auto spline = [&](std::vector<engine::Vec3> pos, std::vector<Modo> modos,
                          std::vector<engine::Vec3> der, std::vector<int> sprites, int orden) {
            Juego1::PosicionesTerrainShapes s;
            s.terrainShapeRender = &perfiles[m];
            s.sortingOrder = orden;
            s.posiciones = pos;
            s.shapeTangentMode = modos;
            s.rightTangent = der;
            // Each left tangent mirrors the right one, so {3, 0} gives {-3, 0}. This holds for the
            // Broken points too, while the Linear points have zero tangents on both sides.
            for (const engine::Vec3& d : der) s.leftTangent.push_back(d * -1.f);
            s.indexSprite = sprites;
            return s;
        };
        // Starting from a shipped level keeps real values in the fields that are not replaced
        // here.
        Juego1::NivelesSo n = registro->LevelManager(0).nivelesSo[0];
        n.posicionCamara = {2, 0};
        n.sizeCamera = 110;
        n.posicionesTerrainShapes = {
            // Ground with a rolling hill and a steep broken-tangent ledge on the right.
            spline({{-40, -3.5f},
                    {-14, -3.5f},
                    {-6, 1.5f},
                    {2, -3.5f},
                    {12, -3.5f},
                    {14, -1},
                    {40, -1},
                    {40, -20},
                    {-40, -20}},
                   {Modo::Linear, Modo::Continuous, Modo::Continuous, Modo::Continuous, Modo::Broken,
                    Modo::Broken, Modo::Linear, Modo::Linear, Modo::Linear},
                   {{}, {3, 0}, {4, 0}, {3, 0}, {1, 0}, {1, 1}, {}, {}, {}}, {0, 0, 1, 0, 1, 0, 0, 0, 0}, 0),
            // A floating island.
            spline({{18, 6}, {26, 6}, {24, 3}, {20, 3}},
                   {Modo::Continuous, Modo::Continuous, Modo::Continuous, Modo::Continuous},
                   {{3, 1}, {1, -2}, {-2, -1}, {-2, 1}}, {0, 1, 0, 0}, 1),
        };
        // The list is just long enough for index 42 * m to be its last entry: for m = 2 there are
        // 85 equal levels and level 84 is played.
        hecho.nivelesSo.assign(static_cast<size_t>(42 * m + 1), n);
        // The last map's camera and scenery go first, then the pool forgets its shapes, so that
        // IStart builds this map from nothing and only one main camera exists.
        engine::World::Get().Clear();
        terreno.Clear();
        catalogo = hecho;
        Juego1::EstadoPartida::Actual().nivel = 42 * m;
        engine::GameObject& rig = engine::World::Get().CreateObject("MainCamera");
        rig.SetTag("MainCamera");
        rig.transform().SetPosition({2, -0.5f, -10});
        auto& camara = rig.AddComponent<engine::Camera>();
        camara.SetFieldOfView(110);
        Juego1::ConfigEscenario config;
        config.levelManagerSO = &catalogo;
        config.assets = content::DefaultAssetsDir();
        config.recursos = &recursos;
        config.camara = &camara;
        escenario = Juego1::CrearEscenario(config);
        terreno._prefap = Juego1::PlantillaTerrainShape();
        terreno._levelManagerSO = &catalogo;
        terreno._perfiles._assets = content::DefaultAssetsDir();
        terreno.IStart();
        Frames(30);
        const engine::ImageRGBA img = Foto(std::string("mapa_") + mapas[m]);
        // The island's body is drawn: its middle is neither sky nor the view's clear colour.
        const engine::Vec3 isla = camara.WorldToScreenPoint({22, 4.5f, 0});
        // The island's points span x 18 to 26 and y 3 to 6, so {22, 4.5} is its centre and {22, 9}
        // lies three units above its top points, in the same column.
        const engine::Vec3 cielo = camara.WorldToScreenPoint({22, 9, 0});
        const engine::Color a = img.At(static_cast<int>(isla.x), static_cast<int>(isla.y));
        const engine::Color b = img.At(static_cast<int>(cielo.x), static_cast<int>(cielo.y));
        EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.15f);
    }
}

TEST_F(EscenarioTest, TheSecondGamesScenery) {
    Construir(1, 0);
    Frames(60);
    const engine::ImageRGBA a = Foto("escenario_juego2");
    const engine::Color cielo = a.At(960, 1060);
    // No hue is assumed for this game's sky, only that something brighter than near-black was
    // drawn.
    EXPECT_GT(cielo.r + cielo.g + cielo.b, 0.3f);
}

}  // namespace
