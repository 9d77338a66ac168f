#pragma once
// Set-up shared by the input tests: the engine's clean slate with input and pointer dispatch installed,
// a main camera looking at the z = 0 plane, one event system, and a component that writes down every
// pointer callback it hears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

struct PointerLog {
    struct Entry {
        std::string what;  // "down", "begin", "drag", "end", "click", with the object's name before it
        engine::PointerEvent event;
    };
    std::vector<Entry> entries;
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.what);
        return out;
    }
};

class PointerRecorder : public engine::Component {
  public:
    explicit PointerRecorder(PointerLog& log) : log_(log) {}
    void OnPointerDown(const engine::PointerEvent& e) override { Add("down", e); }
    void OnDragBegin(const engine::PointerEvent& e) override { Add("begin", e); }
    void OnDrag(const engine::PointerEvent& e) override { Add("drag", e); }
    void OnDragEnd(const engine::PointerEvent& e) override { Add("end", e); }
    void OnPointerClick(const engine::PointerEvent& e) override { Add("click", e); }

  private:
    void Add(const char* what, const engine::PointerEvent& e) {
        log_.entries.push_back({gameObject().Name() + " " + what, e});
    }
    PointerLog& log_;
};

class InputTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::Install();
        engine::EventSystem::Install();
        engine::GameObject& cam = engine::World::Get().CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        eventSystem = &engine::World::Get().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Display::Close();
    }

    engine::GameObject& MakeCanvas(int sortingOrder = 0) {
        engine::GameObject& o = engine::World::Get().CreateObject("Canvas");
        o.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        return o;
    }
    // A picture of `size` canvas units centred `offset` units from the canvas centre.
    static engine::GameObject& Element(engine::GameObject& parent, const char* name, engine::Vec2 offset,
                                       engine::Vec2 size) {
        engine::GameObject& o = engine::World::Get().CreateObject(name, &parent);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetAnchoredPosition(offset);
        rt.SetSizeDelta(size);
        o.AddComponent<engine::Image>();
        return o;
    }

    // Where a world point on the z = 0 plane shows on screen.
    engine::Vec2 Screen(engine::Vec2 world) const { return camera->WorldToScreenPoint(world).xy(); }

    engine::Camera* camera = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    PointerLog log;
};
