// The game camera in a real scene: framing, follow, the launch punch, shake and time dip; and the
// display adaptation.

#include <gtest/gtest.h>

#include "audio/ConfiguracionSo.h"
#include "core/EstadoPartida.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/AspectUtility.h"
#include "gameplay/EncuadreCamara.h"
#include "gameplay/escena_juego.h"
#include "world/IEfectosCamara.h"
#include "world/Plantillas.h"
#include "world/TanqueExplosivo.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Juego1::Camara;

// Drives the real game camera through the scene fixture and reads back its rig position and field
// of view. SetUp writes one level's framing into the catalogue and then builds the scene. Tests
// then advance time, inject touches or call the camera directly, and compare the result with that
// framing. The entrance glide lasts two seconds, so a test that needs control runs past it first.
// Game state and comfort options are shared outside the fixture, so tests that switch an option
// put it back at their end.
class CamaraJuego : public gameplay_test::EscenaJuego {
  protected:
    void SetUp() override {
        EscenaJuego::SetUp();
        // The y of 99 is far from any height expected below: the rig's height comes from the field
        // of view alone, so this value must not show up in it.
        catalogo.nivelesSo[0].posicionCamara = {5.f, 99.f};
        catalogo.nivelesSo[0].sizeCamera = 110.f;
        Construir();
    }
    Vec3 Rig() const { return camara->PartesArmadas().transform->LocalPosition(); }
    float Fov() const { return camara->PartesArmadas().mainCamera->FieldOfView(); }
    // The target stands still and belongs to the world. The camera ignores it until a test assigns
    // it to pelota.
    engine::Transform& Objetivo(float x) {
        engine::GameObject& o = engine::World::Get().CreateObject("Objetivo");
        o.transform().SetPosition({x, 0.f, 0.f});
        return o.transform();
    }
};

TEST_F(CamaraJuego, FramesTheLevelInTwoSecondsThenAllowsControl) {
    EXPECT_FALSE(camara->activador);
    EXPECT_FALSE(camara->activador2);
    Hasta(1.0);
    // Strictly between 100 and the level's 110 shows the glide is still under way at one second.
    EXPECT_GT(Fov(), 100.f);
    EXPECT_LT(Fov(), 110.f);
    EXPECT_NEAR(Rig().y, (Fov() - 112.f) * 0.25f, 1e-3f) << "the height follows the field of view";
    Hasta(2.05);
    EXPECT_FLOAT_EQ(Fov(), 110.f);
    EXPECT_NEAR(Rig().x, 5.f, 1e-4f);
    EXPECT_NEAR(Rig().y, -0.5f, 1e-4f);
    EXPECT_EQ(Rig().z, -10.f);
    EXPECT_TRUE(camara->activador);
    EXPECT_TRUE(camara->activador2);
    // The sideways range is centred on the level's x and grows as the view narrows from 118. At
    // 110 it is 0.4 * (118 - 110) = 3.2 each way, so 1.8 to 8.2. The factor is not constant: at
    // 100 the zoom test expects 9, which is 0.5 per degree.
    EXPECT_NEAR(camara->MinX(), 5.f - 0.4f * 8.f, 1e-4f);
    EXPECT_NEAR(camara->MaxX(), 5.f + 0.4f * 8.f, 1e-4f);
}

TEST_F(CamaraJuego, FollowsOnlyToTheRightAndNeverPastTheLimit) {
    Hasta(2.1);
    camara->pelota = &Objetivo(-30.f);
    Seconds(1.f);
    EXPECT_NEAR(Rig().x, 5.f, 1e-4f) << "a target on the left does not pull the camera";
    camara->pelota = &Objetivo(30.f);
    // Long enough to see the follow begin; the later wait lets it run into MaxX, 8.2, well short
    // of the target at 30.
    Seconds(0.3f);
    const float x = Rig().x;
    EXPECT_GT(x, 5.f);
    Seconds(3.f);
    EXPECT_NEAR(Rig().x, camara->MaxX(), 1e-4f);
    camara->activador = false;  // a touch anywhere stops the follow
    camara->pelota->SetPosition({-50.f, 0.f, 0.f});
    Seconds(0.5f);
    EXPECT_NEAR(Rig().x, camara->MaxX(), 1e-4f);
}

TEST_F(CamaraJuego, StandsStillWhileTheSlingshotIsDragged) {
    Hasta(2.1);
    camara->pelota = &Objetivo(30.f);
    Juego1::EstadoPartida::Actual().usandoHonda = true;
    const Vec3 antes = Rig();
    // Set on the lens directly, not through Zoom, so the rig's height is now out of step with the
    // view. Only a height update can correct it, which makes a skipped update visible.
    camara->PartesArmadas().mainCamera->SetFieldOfView(104.f);
    Seconds(0.5f);
    EXPECT_EQ(Rig(), antes) << "no follow, no height update";
    Juego1::EstadoPartida::Actual().usandoHonda = false;
    // One frame without the drag is enough for the height to catch up: (104 - 112) * 0.25 = -2.
    Frames(1);
    EXPECT_NEAR(Rig().y, (104.f - 112.f) * 0.25f, 1e-4f);
}

TEST_F(CamaraJuego, LaunchPunchAndItsAbsenceAtTheNarrowestView) {
    Hasta(2.1);
    camara->AumentoLanzar();
    Seconds(0.5f);
    EXPECT_NEAR(Fov(), 107.f, 1e-3f);
    Seconds(0.85f);
    EXPECT_NEAR(Fov(), 110.f, 1e-3f) << "back after 1 s + 0.3 s";
    // A positive step narrows the view. 110 - 50 would be 60, but it stops at 100, and the new
    // value can be read without running a frame.
    camara->Zoom(50.f);
    EXPECT_EQ(Fov(), 100.f);
    camara->AumentoLanzar();
    Seconds(1.5f);
    EXPECT_EQ(Fov(), 100.f);
}

// A shot fired while the opening glide is still on its way: the punch returns to the level's view, not
// to the glide's value at the moment of the shot.
TEST_F(CamaraJuego, AShotDuringTheOpeningGlideEndsAtTheLevelsView) {
    ASSERT_TRUE(EsperarPouch());
    // The shot has to leave before the two-second glide ends, or the overlap of glide and punch
    // would not be exercised.
    ASSERT_LT(engine::Time::ScaledTime(), 1.8);
    Tirar(Vec2{-1.f, -0.5f}.Normalized() * 2.7f);
    // 2.5 s covers both the rest of the glide and the punch's 1.3 s.
    Hasta(engine::Time::ScaledTime() + 2.5);
    EXPECT_NEAR(Fov(), 110.f, 1e-3f);
    EXPECT_NEAR(Rig().y, (110.f - 112.f) * 0.25f, 1e-3f);
}

TEST_F(CamaraJuego, ZoomKeepsTheViewAndTheRigInsideTheirLimits) {
    Hasta(2.1);
    camara->Zoom(-50.f);
    EXPECT_EQ(Fov(), 118.f);
    // At 118 the sideways range has zero width, so MinX and MaxX meet at the level's x.
    EXPECT_NEAR(Rig().x, 5.f, 1e-4f) << "at the widest view the rig cannot move sideways";
    camara->Zoom(18.f);
    EXPECT_EQ(Fov(), 100.f);
    EXPECT_NEAR(camara->MinX(), 5.f - 9.f, 1e-4f);
    EXPECT_NEAR(camara->MaxX(), 5.f + 9.f, 1e-4f);
}

TEST_F(CamaraJuego, ShakeAndTimeDipReturnToRest) {
    Hasta(2.1);
    camara->Shake();
    camara->EfectoTiempo();
    Frames(3);
    EXPECT_NE(camara->PartesArmadas().mainCamera->transform().LocalEulerAngles(), (Vec3{0, 0, 0}));
    const double t = engine::Time::UnscaledTime();
    float minimo = 1.f;
    // Measured on the unscaled clock, because the dip slows the scaled one and would stretch the
    // wait.
    while (engine::Time::UnscaledTime() < t + 1.2) {
        Frames(1);
        minimo = std::min(minimo, engine::Time::TimeScale());
    }
    EXPECT_NEAR(minimo, 0.5f, 0.03f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_EQ(camara->PartesArmadas().mainCamera->transform().LocalEulerAngles(), (Vec3{0, 0, 0}));
}

// A tank in the world reaches the game camera without knowing it: its blast shakes the view and dips
// time while the camera lives, and once the camera is gone a blast finds none.
TEST_F(CamaraJuego, ATanksBlastShakesTheViewAndDipsTimeWhileTheCameraLives) {
    Hasta(2.1);
    Juego1::RecursosPlantillas mundo;
    // Each call builds a new tank and gives it a frame in the world before setting it off, so the
    // same steps can run with and without a camera.
    auto explotar = [&mundo] {
        engine::GameObject& o = Juego1::PlantillaTanque(mundo)(nullptr);
        Frames(1);
        auto* tanque = o.GetComponent<Juego1::TanqueExplosivo>();
        tanque->Entrada();
        tanque->Tanque();
    };
    explotar();
    Frames(3);
    EXPECT_NE(camara->PartesArmadas().mainCamera->transform().LocalEulerAngles(), (Vec3{0, 0, 0}));
    EXPECT_LT(engine::Time::TimeScale(), 1.f);
    // 90 frames are 1.5 s at 60 frames a second, enough for the dip to be over.
    Frames(90);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);

    // Destroying the camera must also clear the pointer in the shared game state at once, with no
    // frame in between, since the next blast would otherwise reach a dead object.
    engine::World::Get().DestroyImmediate(camara->gameObject());
    EXPECT_EQ(Juego1::EstadoPartida::Actual().efectosCamara, nullptr);
    explotar();
    Frames(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(CamaraJuego, ATouchStopsTheFollowAndAHeldFingerPansTheOtherWay) {
    Hasta(2.1);
    camara->Zoom(10.f);  // fov 100: room to pan
    camara->pelota = &Objetivo(30.f);
    engine::Input::InjectPointerDown({960.f, 540.f});
    Frames(1);
    EXPECT_FALSE(camara->activador) << "a touch anywhere stops the follow";
    // Taken after the press has switched the follow off, so any later movement comes from the pan
    // and not from the target at 30.
    const float x = Rig().x;
    engine::Input::InjectPointerMove({760.f, 540.f});  // the finger moves left: the view glides right
    Seconds(0.5f);
    EXPECT_GT(Rig().x, x + 0.5f);
    EXPECT_LE(Rig().x, camara->MaxX());
    engine::Input::InjectPointerUp({760.f, 540.f});
    Frames(1);
    const float quieto = Rig().x;
    Seconds(0.3f);
    EXPECT_EQ(Rig().x, quieto) << "no follow until a launch or ability sets it again";
}

TEST_F(CamaraJuego, SpreadingTwoFingersNarrowsTheView) {
    Hasta(2.1);
    engine::Input::InjectTouchDown(1, {800.f, 540.f});
    engine::Input::InjectTouchDown(2, {1100.f, 540.f});
    // This frame lets the camera take in the starting spread of 300 pixels; the change is measured
    // from there.
    Frames(1);
    const float antes = Fov();
    engine::Input::InjectTouchMove(1, {780.f, 540.f});
    engine::Input::InjectTouchMove(2, {1120.f, 540.f});
    Frames(1);
    // The squared spread grew by 340^2 - 300^2 = 25600 pixels: 2.56 degrees narrower.
    EXPECT_NEAR(Fov(), antes - 2.56f, 1e-3f);
    EXPECT_FALSE(camara->activador);
}

TEST_F(CamaraJuego, AResetFramesAgainWithoutControl) {
    Hasta(2.1);
    // A target and full control are in place first, so the null pointer and false flags below can
    // only come from the reset.
    camara->pelota = &Objetivo(30.f);
    camara->IReset();
    EXPECT_EQ(camara->pelota, nullptr);
    EXPECT_FALSE(camara->activador);
    EXPECT_FALSE(camara->activador2);
    // Clear after a reset must not hand control back early; no frame runs here, so the new glide
    // has not advanced.
    camara->Clear();
    EXPECT_FALSE(camara->activador);
}

TEST_F(CamaraJuego, TheBackgroundCameraDrawsFirstAndGoesAfterASecond) {
    engine::GameObject& o = engine::World::Get().CreateObject("Aspecto");
    // Kept inactive until _cam is set, so the component already has its camera when the object is
    // activated.
    o.SetActive(false);
    auto& aspecto = o.AddComponent<Juego1::AspectUtility>();
    aspecto._cam = camara->PartesArmadas().mainCamera;
    o.SetActive(true);
    engine::Camera* fondo = aspecto.BackgroundCam();
    ASSERT_NE(fondo, nullptr);
    EXPECT_EQ(fondo->gameObject().Name(), "BackgroundCam");
    // Cameras draw in order of depth, so this very low value puts it before the others; with an
    // empty culling mask it draws no objects, only its white background.
    EXPECT_LT(fondo->Depth(), -2e9f);
    EXPECT_EQ(fondo->CullingMask(), 0u);
    EXPECT_EQ(fondo->BackgroundColor(), (engine::Color{1, 1, 1, 1}));
    Seconds(1.05f);
    EXPECT_EQ(aspecto.BackgroundCam(), nullptr);
}

TEST_F(CamaraJuego, ReducedMotionNeitherShakesNorSlowsTime) {
    Hasta(2.1);
    Juego1::Comodidad::MovimientoReducido(true);
    camara->Shake();
    camara->EfectoTiempo();
    float minimo = 1.f;
    // Checked on every frame, so even a brief shake or dip that ended before the last frame would
    // fail.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        minimo = std::min(minimo, engine::Time::TimeScale());
        EXPECT_EQ(camara->PartesArmadas().mainCamera->transform().LocalEulerAngles(), (Vec3{0, 0, 0}));
    }
    Juego1::Comodidad::MovimientoReducido(false);
    EXPECT_EQ(minimo, 1.f);
}

// Whatever the zoom and the screen's shape, the ground under the slingshot sits in the bottom quarter
// of the view; the rig itself keeps the height its field of view gives it.
TEST_F(CamaraJuego, TheGroundStaysInTheBottomQuarterAtEveryZoom) {
    Hasta(2.1);
    const float suelo = catalogo.nivelesSo[0].posicionHonda.y;
    // The steps add up: the view goes through 110, 100, 108, 118 and 113, touching both limits.
    for (float incremento : {0.f, 10.f, -8.f, -10.f, 5.f}) {
        camara->Zoom(incremento);
        Frames(1);
        const Vec3 v = camara->PartesArmadas().mainCamera->WorldToViewportPoint(
            {camara->PartesArmadas().transform->Position().x, suelo, 0.f});
        EXPECT_NEAR(v.y, Juego1::EncuadreCamara::kBandaSuelo, 0.01f) << "fov " << Fov();
        EXPECT_LE(v.y, 0.25f);
        EXPECT_NEAR(Rig().y, (Fov() - 112.f) * 0.25f, 1e-4f);
    }
}

}  // namespace

// After a launch the follow takes the camera right; once the next character is in the pouch the camera
// glides back to the level's framing, unless the player touched the screen since the launch.
TEST_F(CamaraJuego, OnceThePouchIsLoadedTheCameraGlidesBackUnlessThePlayerTookIt) {
    // vuelve is the expected outcome: the glide back happens only with the option on and no touch.
    struct Caso {
        const char* que;
        bool tocar, opcion, vuelve;
    };
    for (const Caso& c : {Caso{"untouched", false, true, true}, Caso{"touched", true, true, false},
                          Caso{"option off", false, false, false}}) {
        Juego1::Comodidad::VueltaCamara(c.opcion);
        camara->IReset();
        // Counted from the current time, since the clock runs on from one case to the next.
        Hasta(engine::Time::ScaledTime() + 2.1);
        // The pouch must count as empty before the wait is armed, so that setting isPickable later
        // marks the arrival.
        Juego1::EstadoPartida::Actual().isPickable = false;
        camara->EsperarVuelta();
        // Widens 110 to 114, so ending at 110 proves that the glide restores the zoom as well as
        // the position.
        camara->Zoom(-4.f);  // the player had widened the view before the shot
        camara->pelota = &Objetivo(30.f);
        camara->activador = true;
        Seconds(1.f);
        ASSERT_GT(Rig().x, 6.f) << c.que << ": the follow went right";
        if (c.tocar) {
            engine::Input::InjectPointerDown({960.f, 540.f});
            Frames(1);
            engine::Input::InjectPointerUp({960.f, 540.f});
            Frames(1);
        }
        // With no target left, the follow cannot pull against the glide or move the camera in the
        // cases that must stay put.
        camara->pelota = nullptr;  // the character has landed
        const float lejos = Rig().x;
        Juego1::EstadoPartida::Actual().isPickable = true;  // the next character has arrived
        Seconds(1.f);
        if (c.vuelve) {
            EXPECT_TRUE(camara->Volviendo()) << c.que;
            EXPECT_LT(Rig().x, lejos) << c.que;
            // Three seconds after the arrival the glide must have finished and reported so; at one
            // second it was still moving.
            Seconds(2.f);
            EXPECT_FALSE(camara->Volviendo()) << c.que;
            EXPECT_NEAR(Rig().x, 5.f, 1e-3f) << c.que;
            EXPECT_NEAR(Fov(), 110.f, 1e-3f) << c.que;
            EXPECT_NEAR(Rig().y, (110.f - 112.f) * 0.25f, 1e-3f) << c.que << ": the height with it";
        } else {
            EXPECT_FALSE(camara->Volviendo()) << c.que;
            EXPECT_NEAR(Rig().x, lejos, 1e-3f) << c.que;
        }
        Juego1::EstadoPartida::Actual().isPickable = false;
    }
    Juego1::Comodidad::VueltaCamara(true);
}
