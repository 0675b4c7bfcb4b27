#pragma once
// A renderer of a skinned mesh: the mesh by name, the bones that bend it and the root bone, with
// the shared and per-object materials of every renderer. No vertices are skinned here; cameras
// do not draw it.
#include <string>
#include <vector>

#include "platform/anim/Material.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  std::string sharedMesh;
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;
  // Bones a vertex may follow.
  int quality = 4;
};

}  // namespace Engine
