/*
 * Loads the avatar pictures when the cell wakes, swaps the shown one when the carousel assigns a
 * cell index, and rescales it every frame by its horizontal distance from the centre marker.
 */
#include "profiles_ui/forms/CharSlot.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "engine/device/DefineUtil.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/ProfileFormRules.h"

namespace ProfilesUi {

void CharSlot::Awake() {
  profilePictures = AvatarPictures::Load();
  Debug::Log("CharSlot pictures : " + std::to_string(profilePictures.size()));
  if (!profileImage)
    if (auto* child = transform()->Find("cha_01"))
      profileImage = child->gameObject()->GetComponent<Engine::Image>();
}

void CharSlot::ScrollCellIndex(int cell) {
  cellIndex = cell;
  if (!profileImage) return;
  // The index is not bounded by the six pictures: cells 1 and 7 show the same one.
  const auto& name = ProfileFormRules::picturesNames()[ProfileFormRules::Mod(cell, 6)];
  EngineExtension::ChangeSprite(profileImage.Get(), DefineUtil::GetSprite(profilePictures, name));
}

void CharSlot::Update() {
  auto* parent = transform()->parent();
  if (!parent || parent->gameObject()->name() != "Content" || !center || !profileImage) return;
  float distance = std::abs(center->transform()->position().x - transform()->position().x);
  // At 25 units the scale is 1 / 1.125, about 0.89; at 50 it is 1 / 1.25 = 0.8, so the floor takes
  // over without a jump.
  float s = std::max(0.8f, 1 / (distance / 200 + 1));
  profileImage->transform()->SetLocalScale({s, s, 1});
}

}  // namespace ProfilesUi
