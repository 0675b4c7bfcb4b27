#include "activities/reading_writing/sound_writing/SoundWritingKeyboardElement.h"

#include <algorithm>

#include "activities/reading_writing/sound_writing/SoundWritingPlayback.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/ui/RectTransform.h"

namespace SoundWriting {

using Engine::Vector3;

void SoundWritingKeyboardElement::Initialize(const std::string& unit, const std::string& picture,
                                             const std::string& typing,
                                             std::function<void(const std::string&)> onClick) {
  phonics = unit;
  typingAudio = typing;
  OnClickEvent = std::move(onClick);
  if (label) label->SetText(unit);
  if (keyboardImage && !picture.empty()) {
    auto sprite = EngineExtension::LoadSprite(picture);
    if (!sprite)
      Debug::LogError("not load resources " + picture);
    else
      keyboardImage->SetSprite(sprite);
  }
  // Wider keys for longer units: the scene stretches the unit's picture over the cap, so the key
  // keeps the keyboard's row width rather than growing to twice the picture's pixels.
  if (auto* rect = GetComponent<Engine::RectTransform>())
    rect->SetSizeDelta({200.0f + 100.0f * static_cast<float>(std::max<size_t>(1, unit.size()) - 1), 200});
  if (keyboardButton) {
    keyboardButton->onClick.RemoveAllListeners();
    Engine::Ref<SoundWritingKeyboardElement> self = this;
    keyboardButton->onClick.AddListener([self] {
      if (self) self->OnButtonClick();
    });
  }
  gameObject()->SetActive(true);
}

void SoundWritingKeyboardElement::SetInteractable(bool on) {
  if (keyboardButton) keyboardButton->SetInteractable(on);
}

void SoundWritingKeyboardElement::Affordance() {
  if (shadowAnim) shadowAnim->SetTrigger("affordance");
  if (blockAnim) blockAnim->SetTrigger("affordance");
}

void SoundWritingKeyboardElement::OnButtonClick() {
  SetInteractable(false);
  PlayOnce(typingAudio);
  if (OnClickEvent) OnClickEvent(phonics);
}

}  // namespace SoundWriting
