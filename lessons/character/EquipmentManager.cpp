/*
 * Swaps body parts and props on a character model by reading object names. Skins go from AddSkin
 * or ChangeSkin through SetChangeParts, which picks the root bone for the slot, to ChangeParts,
 * which shows an existing part or builds one on the model's own bones. Props go through MakeProps,
 * which hangs a copy on the attach point named after the "@". Start must have recorded the model's
 * own parts before ChangeSkin can return to them.
 */
#include "lessons/character/EquipmentManager.h"

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Transform.h"

namespace Lessons {

namespace {
std::vector<std::string> Parts(const std::string& name) { return Engine::Strings::Split(name, "_"); }
}  // namespace

// "kivo_body_helmet_hd" splits into four parts and gives "hd". A name with fewer than four parts
// gives an empty string, which callers treat as no slot.
std::string EquipmentManager::SlotOf(const std::string& meshName) {
  auto parts = Parts(meshName);
  return parts.size() >= 4 ? parts[3] : std::string();
}

// The third part is the style: "tamsin_body_ponytail_hr" gives "ponytail", and a name with fewer
// than three parts gives an empty string.
std::string EquipmentManager::StyleOf(const std::string& meshName) {
  auto parts = Parts(meshName);
  return parts.size() >= 3 ? parts[2] : std::string();
}

void EquipmentManager::Awake() {
  characterObject = gameObject();
  mainAnimator = GetComponent<Engine::Animator>();
  if (!mainAnimator) mainAnimator = GetComponentInChildren<Engine::Animator>(true);
  folderPath = objType == OBJ_TYPE::character_sub ? "Subcharacter/" : "Maincharacter/";
  propList.clear();
  for (const auto& name : strPropList) {
    auto asset = ::Resources::Load<Engine::TemplateAsset>(folderPath + charName + "/Props/" + name);
    Engine::GameObject* prop = asset ? asset->Instantiate(nullptr) : nullptr;
    if (prop) {
      prop->SetName(name);
      // The loaded prop serves as a hidden original; MakeProps copies it and switches the copy on.
      prop->SetActive(false);
    }
    // A prop that failed to load is stored as null, so the indexes used by AttachProp and
    // DetachProp still follow the order of the names read here.
    propList.push_back(prop);
  }
}

// Remembers the parts that are visible at this moment as the model's own look, which ChangeSkin
// restores before it applies a skin. Hidden parts are left out.
void EquipmentManager::Start() {
  baseSkinndeMesh.clear();
  for (auto* part : PartsBelowModel())
    if (part->gameObject()->activeInHierarchy()) baseSkinndeMesh.push_back(part);
}

std::vector<SkinnedMeshPart*> EquipmentManager::PartsBelowModel() const {
  return GetComponentsInChildren<SkinnedMeshPart>(true);
}

void EquipmentManager::SetCharType(std::string name, OBJ_TYPE type) {
  charName = std::move(name);
  objType = type;
}

// rootBone runs parallel to kSlots, so the slot's position there is the index. A slot that is not
// in the list changes nothing.
void EquipmentManager::SetRootBone(const std::string& meshName, const std::string& boneName) {
  std::string slot = SlotOf(meshName);
  for (std::size_t i = 0; i < kSlots.size(); ++i)
    if (slot == kSlots[i]) rootBone[i] = boneName;
}

void EquipmentManager::AddSkin(Engine::GameObject* skin) {
  if (!skin) return;
  // Inactive parts of the skin are skipped, so a skin can carry parts that are not applied.
  for (auto* part : skin->GetComponentsInChildren<SkinnedMeshPart>(false)) SetChangeParts(part);
}

void EquipmentManager::SetChangeParts(SkinnedMeshPart* mesh) {
  std::string slot = SlotOf(mesh->name());
  // A name without a slot part fits no slot: nothing to change.
  if (slot.empty()) return Debug::LogWarning("no body-part slot in " + mesh->name());
  for (std::size_t i = 0; i < kSlots.size(); ++i)
    if (slot == kSlots[i]) return ChangeParts(rootBone[i], mesh);
}

// Leaves one name visible in the mesh's slot: parts of that slot with another name are hidden, the
// one with the same name is shown, and other slots are untouched. A part is built just when the
// model has none of that name.
void EquipmentManager::ChangeParts(const std::string& rootBoneName, SkinnedMeshPart* mesh) {
  std::string slot = SlotOf(mesh->name());
  bool found = false;
  for (auto* part : PartsBelowModel()) {
    if (SlotOf(part->name()) != slot) continue;
    bool same = part->name() == mesh->name();
    part->gameObject()->SetActive(same);
    found = found || same;
  }
  if (found) return;
  auto* built = Engine::GameObject::Create(mesh->name(), transform());
  built->transform()->SetLocalPosition({0, 0, 0});
  built->transform()->SetLocalEulerAngles({-90, 0, 0});
  auto* part = built->AddComponent<SkinnedMeshPart>();
  part->sharedMesh = mesh->sharedMesh;
  // The part's materials as the mesh holds them: its shared ones, and copies of those it owns.
  part->SetSharedMaterials(mesh->sharedMaterials());
  part->sortingOrder = mesh->sortingOrder;
  part->boneNames = mesh->boneNames;
  // A bone that is not found still adds a null entry, which keeps bones in step with boneNames.
  for (const auto& bone : mesh->boneNames) part->bones.push_back(FindChildByName(bone, transform()));
  part->rootBone = FindChildByName(rootBoneName, transform());
  part->quality = 4;
}

void EquipmentManager::AddSkinList(Engine::GameObject* skin) {
  if (skin) skinList.push_back(skin);
}

void EquipmentManager::DeleteSkinList(int index) {
  if (index >= 0 && index < static_cast<int>(skinList.size())) skinList.erase(skinList.begin() + index);
}

// Restoring the model's own parts first undoes the previous skin in slots that the new skin does
// not fill. An index outside the list is ignored.
void EquipmentManager::ChangeSkin(int index) {
  if (skinList.empty() || index < 0 || index >= static_cast<int>(skinList.size())) return;
  // The model's own parts are applied as they are: a copy of each would be left behind every time.
  for (auto& base : baseSkinndeMesh)
    if (base) SetChangeParts(base.Get());
  AddSkin(skinList[static_cast<std::size_t>(index)].Get());
}

Engine::GameObject* EquipmentManager::AddProps(Engine::GameObject* prop) {
  if (!prop) return nullptr;
  strPropList.push_back(prop->name());
  return MakeProps(prop);
}

// For "cap@hd_hat" the text after "@" splits into "hd" and "hat", giving the point "hd_hat_00".
// Without "@", a second part or such a point, the result is null and nothing is hung.
Engine::GameObject* EquipmentManager::MakeProps(Engine::GameObject* prop) {
  const std::string& name = prop->name();
  auto at = name.find('@');
  if (at == std::string::npos) {
    Debug::LogWarning("no attach point in prop name " + name);
    return nullptr;
  }
  auto parts = Parts(name.substr(at + 1));
  if (parts.size() < 2) return nullptr;
  Engine::Transform* point = FindChildByName(parts[0] + "_" + parts[1] + "_00", transform());
  if (!point) return nullptr;
  // Destroying takes effect at once and shortens the child list, so the loop runs from the end to
  // keep the remaining indexes valid.
  for (int i = point->childCount() - 1; i >= 0; --i)
    Engine::DestroyImmediate(point->GetChild(i)->gameObject());
  Engine::GameObject* copy = Engine::Instantiate(prop, point);
  // The copy takes the prop's exact name because DeleteProps looks it up by that name.
  copy->SetName(name);
  copy->SetActive(true);
  copy->transform()->SetLocalPosition({0, 0, 0});
  copy->transform()->SetLocalRotation(Engine::Quaternion::identity());
  copy->transform()->SetLocalScale({1, 1, 1});
  return copy;
}

void EquipmentManager::DeleteProps(Engine::GameObject* prop) {
  if (!prop) return;
  // The name is copied because the object destroyed below may be the prop itself, and the name is
  // needed afterwards.
  std::string name = prop->name();
  if (auto* found = FindChildByName(name, transform())) Engine::DestroyImmediate(found->gameObject());
  std::erase(strPropList, name);
}

void EquipmentManager::AttachProp(int index) {
  if (index >= 0 && index < static_cast<int>(propList.size()))
    AddProps(propList[static_cast<std::size_t>(index)].Get());
}

void EquipmentManager::DetachProp(int index) {
  if (index >= 0 && index < static_cast<int>(propList.size()))
    DeleteProps(propList[static_cast<std::size_t>(index)].Get());
}

void EquipmentManager::PlayMaskAnimation(MASK_ANIMATION mask) {
  if (!mainAnimator) return;
  // The animator layer bears the enum value's name, "eye" or "mouth". A negative index means there
  // is no such layer, and nothing changes.
  int layer = mainAnimator->GetLayerIndex(Engine::EnumName(mask));
  if (layer >= 0) mainAnimator->SetLayerWeight(layer, 1);
}

void EquipmentManager::StopMaskAnimation(MASK_ANIMATION mask) {
  if (!mainAnimator) return;
  int layer = mainAnimator->GetLayerIndex(Engine::EnumName(mask));
  if (layer >= 0) mainAnimator->SetLayerWeight(layer, 0);
}

// Searches depth first, testing the start object before its children, and returns the first match.
// With duplicate names the earlier branch wins.
Engine::Transform* EquipmentManager::FindChildByName(const std::string& name, Engine::Transform* start) {
  if (!start) return nullptr;
  if (start->gameObject()->name() == name) return start;
  for (auto* child : start->children())
    if (auto* found = FindChildByName(name, child)) return found;
  return nullptr;
}

bool EquipmentManager::FindSkinnedMeshRenderer(const std::string& name) const {
  for (auto* part : PartsBelowModel())
    if (part->name() == name) return true;
  return false;
}

}  // namespace Lessons
