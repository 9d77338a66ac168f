/*
 * Forwards each screen query and request to Display, so the class holds no state of its own.
 */
#include "engine/render/Screen.h"

#include "engine/render/Display.h"

namespace engine {

int Screen::Width() {
    return Display::Width();
}
int Screen::Height() {
    return Display::Height();
}
void Screen::CurrentResolution(int& width, int& height) {
    Display::DesktopSize(width, height);
}
bool Screen::FullScreen() {
    return Display::FullScreen();
}
void Screen::SetResolution(int width, int height, bool fullScreen) {
    Display::SetResolution(width, height, fullScreen);
}
void Screen::SetTargetFrameRate(int fps) {
    Display::SetTargetFrameRate(fps);
}

void Screen::SizeOrReference(float& width, float& height) {
    width = static_cast<float>(Display::Width());
    height = static_cast<float>(Display::Height());
    // One missing side replaces both: 800 x 0 becomes 1920 x 1080, so the pair never mixes a real
    // side with a reference one.
    if (width <= 0 || height <= 0) {
        width = 1920.f;
        height = 1080.f;
    }
}

}  // namespace engine
