#pragma once
// What game code knows of the screen: its size in pixels and the resolution it may ask for.
// Screen coordinates used across the engine (cameras, UI, pointer events) are pixels with the origin at
// the bottom-left corner and y pointing up.

namespace engine {

class Screen {
  public:
    static int Width();
    static int Height();
    // The screen's size in pixels, or the 1920 x 1080 reference when no display is open (layout and
    // conversions still work then, as in tests).
    static void SizeOrReference(float& width, float& height);
    // The largest size the display can show (the desktop mode).
    static void CurrentResolution(int& width, int& height);
    static bool FullScreen();
    static void SetResolution(int width, int height, bool fullScreen);
    // The app's frame-rate cap (frames per second; 0 or less, or a huge value, means no practical cap).
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
