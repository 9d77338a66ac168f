// The lifecycle under destruction from every place game code destroys from. Each case builds a level
// the way the game does (an active part and a hidden panel whose label has never woken), destroys it
// from one of the awkward places, plays on, and checks the invariants: the hidden label never wakes,
// every woken component is destroyed exactly once, the level is gone. Under ASan a dangling queue
// entry, routine host, tween target or registry member (renderer, camera, canvas) is a report, not a
// silent pass.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

int gAwakes = 0, gDestroys = 0, gLabelAwakes = 0;
bool gStartedAfterUnload = false;

// Counts its creation and destruction steps; every component of these scenes is one.
struct Tracked : Component {
    int ticks = 0;
    std::function<void(Tracked&)> onStart, onDisable, onCollision;
    void Awake() override { ++gAwakes; }
    void Start() override {
        if (onStart) onStart(*this);
    }
    void OnDisable() override {
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override { ++gDestroys; }
    void OnCollisionStart(const Collision&) override {
        if (onCollision) onCollision(*this);
    }
    Routine Tick() {
        while (true) {
            co_await WaitForSeconds{0.1f};
            ++ticks;  // touches the host: a routine outliving it reads freed memory
        }
    }
};

// A label on a hidden panel: it wakes only when shown, then ticks on its own member every frame.
struct Label : Tracked {
    void Awake() override {
        Tracked::Awake();
        ++gLabelAwakes;
    }
    void OnEnable() override { StartRoutine(Tick()); }
};

// Draws nothing; runs a callback (once) when the draw walk reaches it.
struct Painter : RendererComponent {
    std::function<void()> onDraw;
    void Draw(detail::DrawContext&) override { Fire(); }
    void Fire() {
        if (auto f = std::exchange(onDraw, nullptr)) f();
    }
};
struct Panel : Graphic {
    std::function<void()> onDraw;
    void DrawUI(detail::UIDrawContext&, const Rect&, const Transform::Affine&) override {
        if (auto f = std::exchange(onDraw, nullptr)) f();
    }
};

struct Level {
    GameObject& root;
    GameObject& panel;
    Tracked& logic;
};

Level BuildLevel() {
    World& w = World::Get();
    GameObject& root = w.CreateObject("level");
    GameObject& panel = w.CreateObject("panel", &root);
    panel.SetActive(false);
    w.CreateObject("label", &panel).AddComponent<Label>();
    Tracked& logic = w.CreateObject("logic", &root).AddComponent<Tracked>();
    return {root, panel, logic};
}

// A director outside the level whose draw destroys the level at once; drawn outside a frame, so the
// level's memory is freed in the middle of the walk.
void DrawDestroyingTheLevel(Level& l, int sortingOrder) {
    Painter& director = World::Get().CreateObject("director").AddComponent<Painter>();
    director.SetSortingOrder(sortingOrder);
    GameObject* root = &l.root;
    director.onDraw = [root] { World::Get().DestroyImmediate(*root); };
    World::Get().CreateObject("camera").AddComponent<Camera>();
    Renderer::DrawFrame();
}

constexpr int kLevelScene = 90, kMenuScene = 91;

struct Case {
    const char* name;
    std::function<void(Level&)> arrange;  // sets up how the level gets destroyed
};

const Case kCases[] = {
    {"DestroyUnderAnInactiveParent", [](Level& l) { World::Get().Destroy(l.root); }},
    {"DestroyInsideOnDisable",
     [](Level& l) {
         l.logic.onDisable = [](Tracked& t) { World::Get().DestroyImmediate(t.gameObject()); };
         World::Get().Destroy(l.root);
     }},
    {"DestroyInsideACollisionCallback",
     [](Level& l) {
         GameObject& ground = World::Get().CreateObject("ground");
         ground.transform().SetPosition({0.f, -1.f});
         ground.AddComponent<BoxCollider>().SetSize({40.f, 2.f});
         GameObject& ball = World::Get().CreateObject("ball", &l.root);
         ball.transform().SetPosition({0.f, 0.5f});
         ball.AddComponent<Rigidbody>();
         ball.AddComponent<CircleCollider>().SetRadius(0.25f);
         ball.AddComponent<Tracked>().onCollision = [&l](Tracked&) { World::Get().DestroyImmediate(l.root); };
     }},
    {"LoadSceneFromStart",
     [](Level& l) {
         l.logic.onStart = [](Tracked&) { World::Get().LoadScene(kMenuScene); };
         // Queued for the same first frame, after the loader: it must never start.
         l.logic.gameObject().AddComponent<Tracked>().onStart = [](Tracked&) { gStartedAfterUnload = true; };
     }},
    {"LoadSceneFromATweenCallback",
     [](Level& l) {
         Tweens::LocalMoveX(l.root.transform(), 1.f, 0.2f).OnComplete([] {
             World::Get().LoadScene(kMenuScene);
         });
     }},
    {"SetActiveDuringTeardown",
     [](Level& l) {
         GameObject* panel = &l.panel;
         l.logic.onDisable = [panel](Tracked&) { panel->SetActive(true); };
         World::Get().Destroy(l.root);
     }},
    {"RoutineWhoseHostDiesMidWait",
     [](Level& l) {
         Tracked& host = l.logic.gameObject().AddComponent<Tracked>();
         host.StartRoutine(host.Tick());
         // Torn down after the host (components go last first): restarting the host's wait then
         // must not leave a routine behind on a freed host.
         Tracked* h = &host;
         l.logic.onDisable = [h](Tracked&) { h->StartRoutine(h->Tick()); };
         World::Get().Destroy(l.root);
     }},
    {"TweenWhoseTargetDiesMidSequence",
     [](Level& l) {
         GameObject* root = &l.root;
         Tweens::NewSequence()
             .Append(Tweens::LocalMoveX(l.root.transform(), 1.f, 0.2f))
             .AppendCallback([root] { World::Get().DestroyImmediate(*root); })
             .Append(Tweens::LocalMoveX(l.root.transform(), 2.f, 0.2f))
             .Append(Tweens::LocalMoveX(l.panel.transform(), 2.f, 0.2f));
     }},
    {"RendererDestroyedDuringTheDrawWalk",
     [](Level& l) {
         World::Get().CreateObject("ground", &l.root).AddComponent<Painter>().SetSortingOrder(1);
         DrawDestroyingTheLevel(l, 0);
     }},
    {"CameraDestroyedDuringTheDrawWalk",
     [](Level& l) {
         World::Get().CreateObject("level camera", &l.root).AddComponent<Camera>().SetDepth(1.f);
         DrawDestroyingTheLevel(l, 0);
     }},
    {"CanvasDestroyedDuringTheUIDraw",
     [](Level& l) {
         GameObject& hud = World::Get().CreateObject("hud", &l.root);
         hud.AddComponent<Canvas>();
         GameObject* root = &l.root;
         World::Get().CreateObject("score", &hud).AddComponent<Panel>().onDraw = [root] {
             World::Get().DestroyImmediate(*root);
         };
         World::Get().CreateObject("coins", &hud).AddComponent<Panel>();
         Renderer::DrawFrame();
     }},
};

class Lifecycle : public testing_support::EngineFixture, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(Display::OpenHeadless(64, 64));
        Physics::Install();
        Tweens::Install();
        gAwakes = gDestroys = gLabelAwakes = 0;
        gStartedAfterUnload = false;
        World::Get().RegisterScene(kLevelScene, "level", [] {});
        World::Get().RegisterScene(kMenuScene, "menu", [] { World::Get().CreateObject("menu"); });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Display::Close();
    }
};

TEST_P(Lifecycle, DestroyedLevelStaysDead) {
    World::Get().LoadScene(kLevelScene);
    Level level = BuildLevel();
    const auto root = ObjectRef<GameObject>::Of(level.root);
    GetParam().arrange(level);
    Frames(90);
    EXPECT_FALSE(root) << "the level is still there";
    EXPECT_EQ(gLabelAwakes, 0) << "the hidden label woke during teardown";
    EXPECT_FALSE(gStartedAfterUnload) << "a component of the unloaded scene ran its first frame";
    World::Get().Clear();
    EXPECT_EQ(gAwakes, gDestroys) << "a woken component was not destroyed exactly once";
}

INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
