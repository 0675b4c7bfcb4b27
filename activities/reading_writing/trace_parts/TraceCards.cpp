/*
 * Runs the keyword card's press, sound and pulse, and the entrance of the traced picture. A press
 * enters through OnClickButton, which passes its index to act; OnClick then plays the clip,
 * highlights the card and starts SoundAnimation. While that routine runs it holds isPlaySound_
 * true, and this blocks further presses at OnClickButton.
 */
#include "activities/reading_writing/trace_parts/TraceCards.h"

#include "engine/sound/SoundManager.h"
#include "platform/scene/Transform.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace TraceParts {

void TracePhonicsCard::OnEnable() {
  // Reports the keyword on the first enable only, so SetKeyword has to come before it.
  if (shown_) return;
  shown_ = true;
  CommonDataCollectionManager::TextDisplayed(keyword_);
}

void TracePhonicsCard::SetColor(const std::string& highlighted, const std::string& normal) {
  if (auto c = Engine::TryParseHtmlColor(highlighted)) cardColor[1] = *c;
  if (auto c = Engine::TryParseHtmlColor(normal)) cardColor[0] = *c;
}

void TracePhonicsCard::SetBackgroundColor(bool highlighted) {
  if (transform()->childCount() == 0) return;
  if (auto* image = transform()->GetChild(0)->GetComponent<Engine::Image>())
    image->SetColor(cardColor[highlighted ? 1 : 0]);
}

void TracePhonicsCard::OnClickButton(int index) {
  if (isPlaySound_) return;
  if (act) act(index);
}

void TracePhonicsCard::OnClick() {
  if (clip_) SoundManager::PlayOneShot(clip_, 1.0f, 0);
  CommonDataCollectionManager::AudioPlayed(keyword_);
  // The pulse does not undo the highlight; it stays until SetBackgroundColor(false) is called.
  SetBackgroundColor(true);
  StartRoutine(SoundAnimation());
}

Engine::Routine TracePhonicsCard::SoundAnimation() {
  isPlaySound_ = true;
  const Engine::Vector3 small{1, 1, 1}, big{1.1f, 1.1f, 1};
  for (float t = 0; t < 0.2f;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    transform()->SetLocalScale(Engine::Vector3::Lerp(small, big, t / 0.2f));
  }
  // The last frame rarely lands on 0.2 s exactly, so the end scale is set outright.
  transform()->SetLocalScale(big);
  // With a 1.5 s clip the pulse lasts about 0.2 + 1.5 + 0.2 = 1.9 s; without a clip there is no
  // hold.
  float hold = clip_ ? clip_->length() : 0;
  if (hold > 0) co_await Engine::WaitForSeconds(hold);
  for (float t = 0; t < 0.2f;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    transform()->SetLocalScale(Engine::Vector3::Lerp(big, small, t / 0.2f));
  }
  transform()->SetLocalScale(small);
  isPlaySound_ = false;
}

void TraceWordManager::PlayShowAnimation(std::function<void()> action) {
  Engine::TweenScale(transform(), 1.0f, 1.0f)
      .SetEase(Engine::Ease::OutElastic)
      .SetDelay(0.5f)
      .OnComplete([action = std::move(action)] {
        if (action) action();
      });
}

void TraceWordManager::OnDestroy() { Engine::Tweens::Kill(transform()); }

}  // namespace TraceParts
