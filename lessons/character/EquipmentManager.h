#pragma once
// The dressing of a character model: extra skins (replacement body parts that share the model's
// skeleton) and props hung on named attach points. A body part is a SkinnedMeshPart whose name
// has "_"-separated parts, the fourth naming its slot ("fc", "ft", "hd", "hr", "lw", "tl", "up")
// and the third its style; a prop's name holds "@" followed by "<a>_<b>...": it hangs on the
// attach point "<a>_<b>_00".
#include <array>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"

namespace Lessons {

VESK_ENUM(OBJ_TYPE, int, character_main = 0, character_sub = 1)
VESK_ENUM(MASK_ANIMATION, int, eye = 0, mouth = 1)

// A skinned body part: a skinned mesh renderer (mesh, bones, root bone, materials) that also
// keeps its bones' names, by which a copy finds them in another model.
class SkinnedMeshPart : public Engine::SkinnedMeshRenderer {
 public:
  std::vector<std::string> boneNames;
};

class EquipmentManager : public Engine::MonoBehaviour {
 public:
  static constexpr std::array<const char*, 7> kSlots{"fc", "ft", "hd", "hr", "lw", "tl", "up"};

  OBJ_TYPE objType = OBJ_TYPE::character_main;
  std::string charName;
  std::array<std::string, 7> rootBone;
  Engine::Ref<Engine::GameObject> characterObject;
  std::vector<Engine::Ref<Engine::GameObject>> skinList;
  std::vector<std::string> strPropList;
  std::vector<Engine::Ref<Engine::GameObject>> propList;
  std::string folderPath;
  Engine::Ref<Engine::Animator> mainAnimator;
  std::vector<Engine::Ref<SkinnedMeshPart>> baseSkinndeMesh;

  // The part of a mesh name that names its slot (the fourth), or empty.
  static std::string SlotOf(const std::string& meshName);
  static std::string StyleOf(const std::string& meshName);

  void SetCharType(std::string name, OBJ_TYPE type);
  void SetRootBone(const std::string& meshName, const std::string& boneName);
  void AddSkin(Engine::GameObject* skin);
  void SetChangeParts(SkinnedMeshPart* mesh);
  void ChangeParts(const std::string& rootBoneName, SkinnedMeshPart* mesh);
  void AddSkinList(Engine::GameObject* skin);
  void DeleteSkinList(int index);
  void ChangeSkin(int index);
  Engine::GameObject* AddProps(Engine::GameObject* prop);
  void DeleteProps(Engine::GameObject* prop);
  void AttachProp(int index);
  void DetachProp(int index);
  void PlayMaskAnimation(MASK_ANIMATION mask);
  void StopMaskAnimation(MASK_ANIMATION mask);
  static Engine::Transform* FindChildByName(const std::string& name, Engine::Transform* start);
  bool FindSkinnedMeshRenderer(const std::string& name) const;
  int SkinListCount() const { return static_cast<int>(skinList.size()); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::GameObject* MakeProps(Engine::GameObject* prop);
  std::vector<SkinnedMeshPart*> PartsBelowModel() const;
};

}  // namespace Lessons
