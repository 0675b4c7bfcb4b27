#pragma once
// A camera: where the scene is seen from (its transform; it looks along its forward axis), its
// projection and its place on the screen. Conversions between world, viewport (0..1) and screen
// (pixels) points go both ways; z is the distance in front of the camera.
#include <memory>
#include <vector>

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  // The first enabled camera tagged "MainCamera"; nullptr without one.
  static Camera* main();
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  bool orthographic = false;
  float orthographicSize = 5;
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  int cullingMask = -1;
  // The display it draws on; there is only display 0.
  int targetDisplay = 0;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  Rect rect{0, 0, 1, 1};  // normalized viewport on the screen
  // Renders into this texture instead of the screen (its size sets the pixel size).
  std::shared_ptr<RenderTexture> targetTexture;
  // Pixel size of the target when a texture is set (filled in each time the camera renders).
  mutable int targetWidth = 0, targetHeight = 0;

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // Renders every enabled camera that has a target texture into it. The frame loop calls it once
  // a frame, before the screen is drawn or captured; the rendering layer installs it.
  // Process-wide, not per world: it is set once as that layer loads, and a reset must keep it.
  static void (*renderTargets)();

  Matrix4x4 projectionMatrix() const;
  Matrix4x4 worldToCameraMatrix() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
