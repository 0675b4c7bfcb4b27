#include "platform/scene/SceneTypes.h"

namespace Engine {

void RegisterSceneTypes() {
  TypeOf<Object>();
  TypeOf<GameObject>();
  TypeOf<Component>();
  TypeOf<Behaviour>();
  TypeOf<MonoBehaviour>();
  TypeOf<Transform>();
  TypeOf<Camera>();
  TypeOf<Scene>();
  TypeOf<LoadSceneMode>();
}

}  // namespace Engine
