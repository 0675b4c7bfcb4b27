#pragma once
// The coding games' character models and the pictures that show them. A model
// ("StemCodingCommon/Prefabs/FennixModel/Fennix{id}") stands far outside the view and films itself:
// its child "Camera" renders into the render texture "StemCodingCommon/RenderTexture/Fennix{id}Texture",
// and its child "CharacterLoader" (the object turned at every turn) loads the character: a box of
// four painted faces with the coding animator, whose clip events reach the picture through a
// relay. The pictures ("StemCodingCommon/Prefabs/CodingFennixRenderer" and
// ".../DragFennixRenderer") are raw images of that texture on the canvas, with a box trigger.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/assets/RenderTexture.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace Lessons {
class LessonCharacterLoader;
}  // namespace Lessons

namespace Coding {

inline constexpr const char* kFennixModelPath = "StemCodingCommon/Prefabs/FennixModel/Fennix{0}";
inline constexpr const char* kFennixTexturePath = "StemCodingCommon/RenderTexture/Fennix{0}Texture";
inline constexpr const char* kCodingFennixRendererPath = "StemCodingCommon/Prefabs/CodingFennixRenderer";
inline constexpr const char* kDragFennixRendererPath = "StemCodingCommon/Prefabs/DragFennixRenderer";

// The model ids that have a model and a render texture.
const std::vector<std::string>& FennixModelIds();
// Registers the models, their render textures and the two picture templates.
void RegisterFennixResources();

// Shows only the faces of a box that look towards the camera filming it, so that the box turns
// as a solid one.
class FennixFaces : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Camera> viewer;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> faces;
  void Refresh();

 protected:
  void Start() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
};

// Passes the character's clip events ("TurnEnd" with its argument, "GetItemEnd") to `target`.
class FennixEventRelay : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> target;

 protected:
  void Awake() override;
};

// The character loader of a model made from its template.
Lessons::LessonCharacterLoader* FennixLoaderOf(Engine::GameObject* model);
// Stops the model's camera rendering into its texture (before the model goes).
void DetachFennixCamera(Engine::GameObject* model);

// A character picture's model: the loader's object (else the model itself) and its animator.
struct FennixBinding {
  Engine::GameObject* model = nullptr;
  Engine::Animator* animator = nullptr;
};
// Binds a character picture to `model`: the character's clip events reach `picture`, and the
// picture's collider (when there is one) becomes a thin strip at the feet of a character on a tile
// `tileSize` wide.
FennixBinding BindFennixPicture(Engine::GameObject* model, Engine::GameObject* picture,
                                Engine::BoxCollider2D* collider, float tileSize);

}  // namespace Coding
