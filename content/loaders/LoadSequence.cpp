/*
 * Looks for a sequence in an object's own subtree first and then across its scene, inactive
 * objects included.
 */
#include "content/loaders/LoadSequence.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace VeskMedia {

UIImageLoadSequence* UIImageLoadSequence::FindFor(Engine::GameObject* owner) {
  if (!owner) return Engine::FindObjectOfType<UIImageLoadSequence>(true);
  if (auto* own = owner->GetComponentInChildren<UIImageLoadSequence>(true)) return own;
  // A child object stops here with none; only a root may take a sequence from another root.
  if (owner->transform()->parent()) return nullptr;
  for (auto* root : owner->scene().GetRootGameObjects())
    if (auto* found = root->GetComponentInChildren<UIImageLoadSequence>(true)) return found;
  return nullptr;
}

}  // namespace VeskMedia
