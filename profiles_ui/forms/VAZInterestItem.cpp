/*
 * Drives one selectable interest whose selected state is the active state of its mark image, with
 * no separate flag. `Init` clears the mark and stores the text key, but the name appears only once
 * `UpdateItem` runs after it.
 */
#include "profiles_ui/forms/VAZInterestItem.h"

#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

void VAZInterestItem::Init(int idx, std::string iconPath, std::string key) {
  if (selectImage) selectImage->gameObject()->SetActive(false);
  index = idx;
  iconImagePath = std::move(iconPath);
  textKey = std::move(key);
  if (icon) EngineExtension::ChangeSprite(icon.Get(), EngineExtension::LoadSprite(iconImagePath));
}

void VAZInterestItem::UpdateItem() {
  if (!textKey.empty() && itemText) itemText->SetText(CommonExtension::ToLocalizedText(textKey));
}

void VAZInterestItem::SetSelect(bool selected) {
  if (selectImage) selectImage->gameObject()->SetActive(selected);
}

// The report carries only the index; the mark is flipped first, so `IsSelected` already gives the
// new state.
void VAZInterestItem::OnClickItem() {
  if (selectImage) selectImage->gameObject()->SetActive(!selectImage->gameObject()->activeSelf());
  if (onClickAction) onClickAction(index);
}

bool VAZInterestItem::IsSelected() const {
  return selectImage && selectImage->gameObject()->activeSelf() && selectImage->enabled();
}

}  // namespace ProfilesUi
