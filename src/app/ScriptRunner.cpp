/*
 * Plays a parsed script from the loop's Input stage. Frame runs the commands whose time has come;
 * Ejecutar either acts at once or queues pointer gestures stamped with a frame number, and Frame
 * then injects those that are due. The commands must be sorted by time, since `next_` moves
 * forward and stops at the first later one. The game is reached through the functions in
 * ObjetivosScript, which are tested before use because they may be unset.
 */
#include "app/ScriptRunner.h"

#include <array>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PressButton.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace app {
namespace {

// Projects a point on the z = 0 plane. With no main camera the world coordinates are passed on
// unchanged.
engine::Vec2 Pantalla(engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return world;
    const engine::Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ObjetivosScript objetivos)
    : commands_(std::move(commands)), objetivos_(std::move(objetivos)) {
    gestos_.reserve(kGestosReservados);  // a played script adds and drops gestures without allocating
}

void ScriptRunner::Install() {
    // The hook captures `this`, so the runner has to stay alive while the loop runs frames.
    engine::Loop::Get().AddHook(engine::Stage::Input, [this] { Frame(); });
}

void ScriptRunner::Frame() {
    // The small margin absorbs rounding in the clock: at 0.9999999999 a command written for 1
    // still runs, where it would otherwise wait another frame.
    const double now = engine::Time::UnscaledTime() + 1e-9;
    while (next_ < commands_.size() && commands_[next_].time <= now) Ejecutar(commands_[next_++]);
    const long long frame = engine::Time::FrameCount();
    for (auto it = gestos_.begin(); it != gestos_.end();) {
        if (it->frame > frame) {
            ++it;
            continue;
        }
        // Positions are taken through the camera of the frame they happen in.
        const engine::Vec2 p = Pantalla(it->world);
        if (it->tipo == Gesto::Tipo::Down) engine::Input::InjectPointerDown(p);
        if (it->tipo == Gesto::Tipo::Move) engine::Input::InjectPointerMove(p);
        if (it->tipo == Gesto::Tipo::Up) engine::Input::InjectPointerUp(p);
        // erase keeps the remaining gestures in order, so a press queued before its moves is also
        // injected before them when several are due together.
        it = gestos_.erase(it);
    }
}

// Spreads a press over frames, one point a frame. Three points from frame 100 give Down at 100,
// Moves at 101 and 102, and Up at 103 + kFramesSostener, on the last point. A single point gives
// just Down and Up.
void ScriptRunner::Programar(long long desde, std::span<const engine::Vec2> puntos) {
    if (puntos.empty()) return;
    gestos_.push_back({desde, Gesto::Tipo::Down, puntos.front()});
    for (std::size_t i = 1; i < puntos.size(); ++i)
        gestos_.push_back({desde + static_cast<long long>(i), Gesto::Tipo::Move, puntos[i]});
    gestos_.push_back(
        {desde + static_cast<long long>(puntos.size()) + kFramesSostener, Gesto::Tipo::Up, puntos.back()});
}

void ScriptRunner::Ejecutar(const ScriptCommand& c) {
    // Gestures stamped with this frame go out in the same Frame call, because the queue is served
    // after the commands.
    const long long frame = engine::Time::FrameCount();
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Shoot: {
            const auto anchor = objetivos_.anchor ? objetivos_.anchor() : std::nullopt;
            // With no anchor the shot is dropped before alTirar, so it is not announced as an
            // attempt.
            if (!anchor) return;
            // Called before the drag is queued, so whatever the drag causes comes after the
            // announcement.
            if (objetivos_.alTirar) objetivos_.alTirar();
            const float rad = static_cast<float>(c.a) * engine::kDeg2Rad;
            // The pouch is pulled away from the launch direction: from an anchor at (0, 0), angle
            // 0 with pull 2 ends at (-2, 0).
            const engine::Vec2 end =
                *anchor - engine::Vec2{std::cos(rad), std::sin(rad)} * static_cast<float>(c.b);
            // Holds the anchor plus one point per drag frame; the last has factor 1 and lands on
            // `end`. Programar copies the points, so a local array is enough.
            std::array<engine::Vec2, kFramesArrastre + 1> puntos;
            puntos[0] = *anchor;
            for (int i = 1; i <= kFramesArrastre; ++i)
                puntos[static_cast<std::size_t>(i)] =
                    engine::Lerp(*anchor, end, static_cast<float>(i) / kFramesArrastre);
            Programar(frame, puntos);
            return;
        }
        case Kind::Tap: {
            const auto p = objetivos_.personajeEnVuelo ? objetivos_.personajeEnVuelo() : std::nullopt;
            // Press and release share the position the character has now; the point does not
            // follow it during the hold.
            if (p) Programar(frame, std::span<const engine::Vec2>(&*p, 1));
            return;
        }
        case Kind::Press:
            if (!engine::PressButton(c.name) && objetivos_.presionFallida)
                objetivos_.presionFallida(c.time, c.name);
            return;
        case Kind::Place:
            // A missing `colocar` and one that returns false are reported alike, under the name
            // "place KIND".
            if (!(objetivos_.colocar &&
                  objetivos_.colocar(c.name, static_cast<float>(c.a), static_cast<float>(c.b),
                                     static_cast<float>(c.c))) &&
                objetivos_.presionFallida)
                objetivos_.presionFallida(c.time, "place " + c.name);
            return;
        case Kind::Power:
            if (objetivos_.nombreBotonPoder)
                (void)engine::PressButton(objetivos_.nombreBotonPoder(static_cast<int>(c.a)));
            return;
        case Kind::PointerDown:
            // Raw pointer commands join the same queue as the drags, so those of one frame keep
            // their script order.
            gestos_.push_back({frame, Gesto::Tipo::Down, {static_cast<float>(c.a), static_cast<float>(c.b)}});
            return;
        case Kind::PointerMove:
            gestos_.push_back({frame, Gesto::Tipo::Move, {static_cast<float>(c.a), static_cast<float>(c.b)}});
            return;
        case Kind::PointerUp:
            gestos_.push_back({frame, Gesto::Tipo::Up, {static_cast<float>(c.a), static_cast<float>(c.b)}});
            return;
        case Kind::Background:
        case Kind::Foreground:
            engine::Display::InjectAppLifecycle(c.kind == Kind::Background);
            return;
        case Kind::Back:
            engine::Input::InjectBack();
            return;
        case Kind::Quit:
            engine::Loop::Get().RequestQuit();
            return;
    }
}

}  // namespace app
