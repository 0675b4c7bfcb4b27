/*
 * Keeps one icon per keyword and finds it by the keyword index that Start writes into the object's
 * name, so the name is the key for position, size, colour and tap sound alike. ShowColorByIndex
 * switches the coloured child on and leaves the grey one as it is; IsColored reads that child
 * back, so its active flag is the panel's only record of a found keyword. The popup carries its
 * own index and shows or hides its children together.
 */
#include "activities/nature/mazehunter/MazeHunterKeywordPanel.h"

#include <string>

#include "activities/nature/mazehunter/MazeHunterGameManager.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace MazeHunter {

void MazeHunterKeywordPanel::Start() {
  icons.clear();
  auto* self = transform();
  auto* manager = game.Get();
  for (int i = 0; i < self->childCount(); ++i) {
    auto* icon = self->GetChild(i)->gameObject();
    icons.emplace_back(icon);
    // An icon with no manager or no picture name is still kept, under -1, so a search for a real
    // index passes it by.
    int index =
        manager && i < static_cast<int>(colorNames.size()) ? manager->GetImageIndexByName(colorNames[i]) : -1;
    icon->SetName(std::to_string(index));
    if (auto* gray = self->GetChild(i)->Find("gray")) gray->gameObject()->SetActive(true);
    if (auto* color = self->GetChild(i)->Find("color")) color->gameObject()->SetActive(false);
    auto* trigger = icon->GetComponent<Engine::EventTrigger>();
    if (!trigger) trigger = icon->AddComponent<Engine::EventTrigger>();
    // The handler outlives this call, so it holds references and tests them on each tap; the name,
    // too, is read at the tap and not now.
    Engine::Ref<Engine::GameObject> clicked = icon;
    trigger->Add(Engine::EventTriggerType::PointerClick, [host = game, clicked](Engine::BaseEventData&) {
      auto* m = host.Get();
      if (!m || !m->CanTouch || !clicked) return;
      try {
        m->PlayKeywordSound(std::stoi(clicked->name()), true);
      } catch (const std::exception&) {
        Debug::LogWarningFormat("Something wrong object name = {0}", clicked->name());
      }
    });
  }
}

Engine::GameObject* MazeHunterKeywordPanel::IconOf(int index) const {
  for (auto& icon : icons)
    if (icon && icon->name() == std::to_string(index)) return icon.Get();
  Debug::LogWarningFormat("No icon matched with index = {0}", index);
  return nullptr;
}

Engine::Vector2 MazeHunterKeywordPanel::GetPositionByIndex(int index) const {
  auto* icon = IconOf(index);
  // The point is the first child's world position, not the icon's own; zero is the answer for a
  // missing icon and for a childless one.
  if (!icon || icon->transform()->childCount() == 0) return {};
  auto p = icon->transform()->GetChild(0)->position();
  return {p.x, p.y};
}

Engine::Vector2 MazeHunterKeywordPanel::GetSizeByIndex(int index) const {
  auto* icon = IconOf(index);
  if (!icon) return {};
  return icon->GetComponent<Engine::RectTransform>()->sizeDelta();
}

void MazeHunterKeywordPanel::ShowColorByIndex(int index) {
  if (auto* icon = IconOf(index))
    if (auto* color = icon->transform()->Find("color")) color->gameObject()->SetActive(true);
}

// Searches by itself instead of through IconOf, so an unknown index gives false without a log
// entry.
bool MazeHunterKeywordPanel::IsColored(int index) const {
  for (auto& icon : icons)
    if (icon && icon->name() == std::to_string(index))
      if (auto* color = icon->transform()->Find("color")) return color->gameObject()->activeSelf();
  return false;
}

void MazeHunterKeywordPopup::ShowChildren(bool show) {
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(show);
}

void MazeHunterKeywordPopup::SetPopup(int keywordIndex, const std::string& picturePath,
                                      const std::string& word) {
  index = keywordIndex;
  IsShowing = true;
  ShowChildren(true);
  if (img) {
    auto* rect = img->rectTransform();
    // Size, place and tint are set again on each show, so changes made to them since the last one
    // do not carry over.
    rect->SetSizeDelta({350, 350});
    rect->SetAnchoredPosition({0, 105});
    img->SetColor(Engine::Color::white());
    img->SetSprite(Resources::Load<Engine::Sprite>(picturePath));
  }
  if (txt) txt->SetText(word);
}

}  // namespace MazeHunter
