// Authored parts of the slingshot and the camera: the builder hands them over in one piece, and a debug
// check names a required part that is missing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "gameplay/Camara.h"
#include "gameplay/Honda.h"
#include "support/EngineFixture.h"

namespace {

using Juego1::Camara;
using Juego1::Honda;

std::vector<std::string> fallos;

void Anotar(const engine::AssertFailure& f) {
    fallos.emplace_back(f.message);
}

class Partes : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fallos.clear();
        antes_ = engine::SetAssertHandler(Anotar);
    }
    void TearDown() override {
        engine::SetAssertHandler(antes_);
        EngineFixture::TearDown();
    }

  private:
    engine::AssertHandler antes_ = nullptr;
};

TEST_F(Partes, AMissingRequiredPartOfTheSlingshotIsNamedAndTheOthersMayBeLeftOut) {
    if (!engine::kAssertsEnabled) GTEST_SKIP() << "checks are compiled out of this build";
    engine::GameObject& raiz = engine::World::Get().CreateObject("Honda");
    engine::Transform* t = &raiz.transform();
    Honda& honda = raiz.AddComponent<Honda>();
    struct Caso {
        const char* falta;
        Honda::Partes partes;
        const char* nombrada;  // nullptr: no check fails
    };
    const Caso casos[] = {
        {"nothing optional", {.transformPadre = t, .transform = t, .posicionRespawn = t}, nullptr},
        {"the root", {.transform = t, .posicionRespawn = t}, "transformPadre"},
        {"the pouch", {.transformPadre = t, .posicionRespawn = t}, "(transform)"},
        {"the rest point", {.transformPadre = t, .transform = t}, "posicionRespawn"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.falta);
        fallos.clear();
        honda.Armar(c.partes);
        if (!c.nombrada) {
            EXPECT_TRUE(fallos.empty());
            continue;
        }
        ASSERT_EQ(fallos.size(), 1u);
        EXPECT_NE(fallos[0].find(c.nombrada), std::string::npos) << fallos[0];
    }
    EXPECT_EQ(honda.PartesArmadas().transform, t);
}

TEST_F(Partes, AMissingPartOfTheCameraIsNamed) {
    if (!engine::kAssertsEnabled) GTEST_SKIP() << "checks are compiled out of this build";
    engine::GameObject& rig = engine::World::Get().CreateObject("Camara");
    engine::Camera& lente =
        engine::World::Get().CreateObject("MainCamera", &rig).AddComponent<engine::Camera>();
    Camara& camara = rig.AddComponent<Camara>();
    struct Caso {
        Camara::Partes partes;
        const char* nombrada;  // nullptr: no check fails
    };
    const Caso casos[] = {
        {{.transform = &rig.transform(), .mainCamera = &lente}, nullptr},
        {{.mainCamera = &lente}, "(transform)"},
        {{.transform = &rig.transform()}, "(mainCamera)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombrada ? c.nombrada : "all set");
        fallos.clear();
        camara.Armar(c.partes);
        if (!c.nombrada) {
            EXPECT_TRUE(fallos.empty());
            continue;
        }
        ASSERT_EQ(fallos.size(), 1u);
        EXPECT_NE(fallos[0].find(c.nombrada), std::string::npos) << fallos[0];
    }
}

}  // namespace
