#pragma once
// Engine-internal: the SDL objects behind the display, shared by the drawing code. Game code never
// includes this header. Display (engine/Display.h) is the only writer.

#include <SDL.h>

namespace engine::detail {

struct RenderDevice {
    SDL_Window* window = nullptr;      // null when headless
    SDL_Renderer* renderer = nullptr;  // null until a display is open
    SDL_Surface* surface = nullptr;    // the headless frame buffer
    void* pixels = nullptr;            // its memory, freed after it
    bool headless = false;
    bool vsync = false;
    bool software = false;  // SDL's software renderer (always when headless)
    // Bumped whenever the renderer is replaced: textures made for an older one must be remade.
    int generation = 0;
    int width = 0, height = 0;  // drawable size in pixels
    bool capturesOnly = false;  // Renderer::DrawOnlyScheduledCaptures
};

RenderDevice& Device();

// Initialises SDL_image and SDL_ttf once (they need no video subsystem).
void EnsureMediaLibraries();

}  // namespace engine::detail
