#pragma once
// A perspective camera on a GameObject. It looks along world +z from its object's position (the game's
// cameras stand at z = -10 looking at the z = 0 plane). Orientation is the object's Euler rotation:
// z (world, composed through the parents) turns the view, small x/y angles tilt it (camera shake);
// x/y angles are summed along the parent chain, which is exact for the single-axis rigs the game uses.
//
// Spaces: screen = pixels, origin bottom-left, y up; viewport = 0..1 across the camera's viewport
// rectangle; the z of a screen or viewport point is the distance in front of the camera.
// The conversions work whether or not a display is open (they use the screen size, or 1920x1080 with
// no display, so tests and headless runs agree).
//
// Drawing: every live camera draws, lowest depth first, the renderers whose layer is in its culling
// mask, into its viewport rectangle (clipped to the screen). The UI canvases draw after all cameras.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleList.h"
#include "engine/core/Math.h"

namespace engine {

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    // The camera whose object is tagged "MainCamera" (the first such live camera), else the first live
    // camera, else nullptr.
    static Camera* Main();
    // Live cameras in the order they were enabled (destroyed ones are skipped).
    static const HandleList<Camera>& All();

    float FieldOfView() const { return fov_; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    Rect Viewport() const { return viewport_; }  // normalised; may reach outside 0..1 (cropping)
    void SetViewport(Rect normalised) { viewport_ = normalised; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClear ClearFlags() const { return clear_; }
    void SetClearFlags(CameraClear c) { clear_ = c; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Bit i set: objects on layer i are drawn. All layers by default; 0 draws nothing.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    float NearClip() const { return near_; }

    // The viewport in screen pixels, and its width / height.
    Rect PixelRect() const;
    float Aspect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;  // screen.z = distance in front of the camera
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // Where the ray through a screen point meets the plane z = planeZ (the point straight ahead at the
    // plane's distance when the ray runs parallel to it).
    Vec3 ScreenToWorldOnPlane(Vec2 screen, float planeZ = 0.f) const;
    // Half the height of the view, in world units, at this distance in front of the camera.
    float HalfHeightAt(float distance) const;

    // The camera's placement, computed from its transform.
    struct Pose {
        Vec3 position, right, up, forward;
        Vec3 ToView(Vec3 world) const;  // x right, y up, z ahead
        Vec3 FromView(Vec3 view) const;
    };
    Pose GetPose() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    float fov_ = 60.f;
    Rect viewport_{0, 0, 1, 1};
    float depth_ = 0.f;
    CameraClear clear_ = CameraClear::SolidColor;
    Color background_{0.19f, 0.3f, 0.47f, 1.f};
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    float near_ = 0.3f;
};

}  // namespace engine
