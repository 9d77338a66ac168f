/*
 * Follows phase events from the objects that send them to the listeners that receive them.
 * EventosJuegosSO and EventosGeneric keep a separate list per phase, while ControladorEventos
 * keeps one component list and calls each entry only for the interfaces it implements. Most
 * listeners here append "name.Method" to the shared gCalls, so comparing one vector proves who was
 * called, how often and in what order. EventosListInterfaces, a plain list run by Execute, is
 * checked with counters instead.
 */
#include <string>
#include <vector>

#include "core/ControladorEventos.h"
#include "core/EventosGeneric.h"
#include "core/EventosListInterfaces.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

using namespace EventosIListener;
using Juego1::ControladorEventos;
using Juego1::EventosJuegosSO;
using testing_support::EngineFixture;

// Outlives the single test, so EventosTest::SetUp has to empty it or calls from an earlier test
// would show up in the next comparison.
std::vector<std::string> gCalls;

// A data asset that answers every phase.
class AssetListener : public engine::Asset,
                      public IListenerAwake,
                      public IListenerStart,
                      public IListenerNext,
                      public IListenerReset,
                      public IListenerClear,
                      public IListenerButtonNext {
  public:
    explicit AssetListener(std::string n) : n_(std::move(n)) {}
    void IAwake() override { gCalls.push_back(n_ + ".IAwake"); }
    void IStart() override { gCalls.push_back(n_ + ".IStart"); }
    void Next() override { gCalls.push_back(n_ + ".Next"); }
    void IReset() override { gCalls.push_back(n_ + ".IReset"); }
    void Clear() override { gCalls.push_back(n_ + ".Clear"); }
    void ButtonNext() override { gCalls.push_back(n_ + ".ButtonNext"); }

  private:
    std::string n_;
};

// A scene component that only cares about Next.
class NextOnly : public engine::Component, public IListenerNext {
  public:
    explicit NextOnly(std::string n) : n_(std::move(n)) {}
    void Next() override { gCalls.push_back(n_ + ".Next"); }

  private:
    std::string n_;
};

// Logs under the fixed name "comp", so two of these in one test could not be told apart.
class AllPhasesComponent : public engine::Component,
                           public IListenerAwake,
                           public IListenerStart,
                           public IListenerNext {
  public:
    void IAwake() override { gCalls.emplace_back("comp.IAwake"); }
    void IStart() override { gCalls.emplace_back("comp.IStart"); }
    void Next() override { gCalls.emplace_back("comp.Next"); }
};

// Keeps its own count instead of writing to gCalls, so the test using it needs neither the engine
// fixture nor a cleared log.
class ExecuteCounter : public IListenerExecute {
  public:
    void Execute() override { ++count; }
    int count = 0;
};

class EventosTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gCalls.clear();
    }
};

TEST_F(EventosTest, AssetsBeforeComponentsAndCreationBecomesAwakeAndStart) {
    AssetListener asset("asset");
    EventosJuegosSO so;
    // An asset has to be added to the list of every phase it should hear. The component below is
    // added once, and its interfaces decide.
    so._eventosAwake.Agregar(&asset);
    so._eventosStart.Agregar(&asset);
    so._eventosNext.Agregar(&asset);

    auto& holder = engine::World::Get().CreateObject("holder");
    auto& comp = holder.AddComponent<AllPhasesComponent>();
    holder.SetActive(false);  // the dispatcher must find its lists filled before its creation step
    auto& dispatcherObject = engine::World::Get().CreateObject("dispatcher");
    // Switched off before the component is added, so the dispatcher's creation step waits for
    // SetActive(true). By then the asset lists and the component list are in place.
    dispatcherObject.SetActive(false);
    auto& dispatcher = dispatcherObject.AddComponent<ControladorEventos>();
    dispatcher._eventosJuegosSo = &so;
    dispatcher._eventosComponentes.Agregar(&comp);
    holder.SetActive(true);
    // Drops anything logged while the holder was being activated; what follows comes from the
    // dispatcher alone.
    gCalls.clear();
    // Activation alone brings the awake phase, asset first, with no frame run yet. The start phase
    // needs the frame below, and Next comes from the explicit call.
    dispatcherObject.SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"asset.IAwake", "comp.IAwake"}));
    Frames(1);
    dispatcher.EventosNext();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"asset.IAwake", "comp.IAwake", "asset.IStart", "comp.IStart",
                                                "asset.Next", "comp.Next"}));
}

TEST_F(EventosTest, OnlyTheInterfacesImplementedAreCalledAndSlotsAreSkippedNotDeduplicated) {
    auto& o = engine::World::Get().CreateObject("o");
    auto& a = o.AddComponent<NextOnly>("a");
    auto& b = o.AddComponent<NextOnly>("b");
    auto& dispatcher = o.AddComponent<ControladorEventos>();  // no asset list: components still get phases
    dispatcher._eventosComponentes.Agregar(&a);
    // An empty slot between a and b: the dispatcher must pass over it and still reach b.
    dispatcher._eventosComponentes.AgregarVacio();
    dispatcher._eventosComponentes.Agregar(&b);
    // Listed a second time on purpose. Slots are called in order, giving a, b, a rather than one
    // call per listener.
    dispatcher._eventosComponentes.Agregar(&a);
    // Six phases that NextOnly does not implement, called through member pointers. They must leave
    // the log empty even though the list is filled.
    for (auto phase : {&ControladorEventos::EventosReset, &ControladorEventos::EventosClear,
                       &ControladorEventos::EventosButtonNext, &ControladorEventos::EventosExecute,
                       &ControladorEventos::EventosDisableObjects, &ControladorEventos::EventosStopAnimate})
        (dispatcher.*phase)();
    EXPECT_TRUE(gCalls.empty());
    dispatcher.EventosNext();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Next", "b.Next", "a.Next"}));
}

// A listed component whose object is destroyed (and freed, outside a frame) is skipped, not called.
TEST_F(EventosTest, AListenerDestroyedSinceItWasListedIsSkipped) {
    auto& keeper = engine::World::Get().CreateObject("keeper");
    auto& dispatcher = keeper.AddComponent<ControladorEventos>();
    auto& gone = engine::World::Get().CreateObject("gone");
    // The doomed listener is listed first, so seeing "kept.Next" proves that the dispatcher went
    // on past the dead entry rather than stopping at it.
    dispatcher._eventosComponentes.Agregar(&gone.AddComponent<NextOnly>("gone"));
    dispatcher._eventosComponentes.Agregar(&keeper.AddComponent<NextOnly>("kept"));
    engine::World::Get().DestroyImmediate(gone);
    dispatcher.EventosNext();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"kept.Next"}));
}

// The asset implements all these phases, so the silence of Next and ButtonNext can only come from
// its absence in their lists.
TEST_F(EventosTest, AnAssetListedUnderOnePhaseGetsOnlyThatPhase) {
    AssetListener asset("asset");
    EventosJuegosSO so;
    so._eventosReset.Agregar(&asset);
    so.EventosNext();
    so.EventosButtonNext();
    so.EventosReset();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"asset.IReset"}));
}

TEST_F(EventosTest, GenericHolderFansOutEachOwnList) {
    AssetListener asset("asset");
    Juego1::EventosGeneric<engine::Asset> generic;
    generic._eventosNext.Agregar(&asset);
    generic._eventosClear.Agregar(&asset);
    generic.EventosNext();
    // Nothing was added for this phase, so the call adds no entry although the asset does
    // implement IReset.
    generic.EventosReset();
    generic.EventosClear();
    generic.EventosBack();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"asset.Next", "asset.Clear"}));
}

TEST(EventosListInterfaces, AddRemoveAndExecute) {
    Juego1::EventosListInterfaces list;
    ExecuteCounter a, b, stranger;
    list.AddListener(&a);
    list.AddListener(nullptr);
    list.AddListener(&b);
    list.AddListener(&a);
    // Removing a listener that was not added must leave the list as it is.
    list.RemoveListener(&stranger);
    list.Execute();
    // The additions were a, null, b, a: the null is survived and the repeated a runs twice, so one
    // Execute gives a = 2 and b = 1.
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(b.count, 1);
    list.RemoveListener(&a);  // first occurrence only
    list.Execute();
    // One a and one b are left, so this second run takes a from 2 to 3 and b from 1 to 2. After
    // RemoveAllListener both counts stay there.
    EXPECT_EQ(a.count, 3);
    list.RemoveAllListener();
    list.Execute();
    EXPECT_EQ(a.count, 3);
    EXPECT_EQ(b.count, 2);
}

}  // namespace
