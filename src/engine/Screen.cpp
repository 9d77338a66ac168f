/*
 * Forwards each screen query and setting straight to Display and keeps no state of its own, so
 * whatever limits or timing apply are those of Display.
 */
#include "engine/Screen.h"

#include "engine/Display.h"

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

}  // namespace engine
