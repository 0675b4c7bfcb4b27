#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace Engine {

void (*Camera::renderTargets)() = nullptr;

namespace {

PerWorld<std::vector<Camera*>> enabled;

std::vector<Camera*>& Enabled() { return *enabled; }

}  // namespace

Camera* Camera::main() {
  for (Camera* camera : Enabled())
    if (camera->CompareTag("MainCamera")) return camera;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

Rect Camera::pixelRect() const {
  float w = static_cast<float>(targetTexture && targetWidth > 0 ? targetWidth : Screen::width());
  float h = static_cast<float>(targetTexture && targetHeight > 0 ? targetHeight : Screen::height());
  return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1;
}

// Half extents of the view at distance z in front of the camera.
static Vector2 HalfView(const Camera& camera, float z) {
  float halfHeight =
      camera.orthographic ? camera.orthographicSize : z * std::tan(camera.fieldOfView * Mathf::Deg2Rad / 2);
  return {halfHeight * camera.aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Transform* t = transform();
  Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
  if (orthographic) {
    Vector2 half = HalfView(*this, local.z);
    return {local.x / (2 * half.x) + 0.5f, local.y / (2 * half.y) + 0.5f, local.z};
  }
  if (std::fabs(local.z) < 1e-7f) return {0.5f, 0.5f, 0};
  Vector2 half = HalfView(*this, local.z);
  return {local.x / (2 * half.x) + 0.5f, local.y / (2 * half.y) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  Transform* t = transform();
  Vector2 half = HalfView(*this, v.z);
  Vector3 local((v.x - 0.5f) * 2 * half.x, (v.y - 0.5f) * 2 * half.y, v.z);
  return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
  Transform* t = transform();
  if (orthographic) {
    Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    return Ray(origin, t->forward());
  }
  Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  return Ray(onNear, onNear - t->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::projectionMatrix() const {
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // Camera space looks down -z; the scene's forward is +z.
  Matrix4x4 flip = Matrix4x4::TRS(Vector3(), Quaternion::identity(), Vector3(1, 1, -1));
  return flip * transform()->worldToLocalMatrix();
}

}  // namespace Engine
