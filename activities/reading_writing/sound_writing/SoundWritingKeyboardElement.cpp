/*
 * Sets up one key for a phonics unit and passes its taps on. Initialize fills in the face, size,
 * shadow, sound and callback and then shows the key. A tap switches the key off, plays its sound
 * and hands the unit to the callback.
 */
#include "activities/reading_writing/sound_writing/SoundWritingKeyboardElement.h"

#include "activities/reading_writing/sound_writing/SoundWritingPlayback.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/assets/Texture2D.h"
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
  if (keyboardImage) {
    auto sprite = picture.empty() ? nullptr : EngineExtension::LoadSprite(picture);
    // Without a sprite, the face and the key keep the size and picture they had; the rest of the
    // setup still runs.
    if (!sprite) {
      Debug::LogError("not load resources " + picture);
    } else {
      keyboardImage->SetSprite(sprite);
      // The key and its face: twice the picture's pixels.
      const auto& texture = sprite->texture();
      // A picture of 104 by 100 pixels gives a key of 208 by 200. A sprite without a texture is
      // measured by its own rect.
      const Engine::Vector2 size = texture
                                       ? Engine::Vector2{2.0f * static_cast<float>(texture->width()),
                                                         2.0f * static_cast<float>(texture->height())}
                                       : Engine::Vector2{2 * sprite->rect().width, 2 * sprite->rect().height};
      keyboardImage->rectTransform()->SetSizeDelta(size);
      if (auto* rect = GetComponent<Engine::RectTransform>()) rect->SetSizeDelta(size);
    }
  }
  if (shadowAnim)
    if (auto* shadow = shadowAnim->GetComponent<Engine::RectTransform>()) {
      const float side = unit.size() == 1   ? onePhonicsShadow
                         : unit.size() == 2 ? twoPhonicsShadow
                         : unit.size() == 3 ? threePhonicsShadow
                                            : 0;
      shadow->SetSizeDelta({side, side});
    }
  if (keyboardButton) {
    // Clearing first keeps a second Initialize from adding another listener, which would report
    // one tap twice.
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
  // Switched off before the callback, so that the callback can switch the key on again. Nothing in
  // this class does so by itself.
  SetInteractable(false);
  PlayOnce(typingAudio);
  if (OnClickEvent) OnClickEvent(phonics);
}

}  // namespace SoundWriting
