#include "platform/runtime/ValueTypes.h"

namespace Engine {

void RegisterValueTypes() {
  TypeOf<Vector2>();
  TypeOf<Vector3>();
  TypeOf<Vector4>();
  TypeOf<Quaternion>();
  TypeOf<Color>();
  TypeOf<Color32>();
  TypeOf<Rect>();
  TypeOf<Bounds>();
  TypeOf<Ray>();
  TypeOf<Ray2D>();
  TypeOf<Matrix4x4>();
  TypeOf<TimeSpan>();
}

}  // namespace Engine
