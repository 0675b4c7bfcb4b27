#pragma once
// The keyword card of the tracing games and the traced picture's entrance.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/AudioClip.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace TraceParts {

class TracePhonicsCard : public Engine::MonoBehaviour {
 public:
  std::shared_ptr<Engine::AudioClip> Clip() const { return clip_; }
  void SetClip(std::shared_ptr<Engine::AudioClip> clip) { clip_ = std::move(clip); }
  const std::string& Keyword() const { return keyword_; }
  void SetKeyword(std::string keyword) { keyword_ = std::move(keyword); }
  std::function<void(int)> act;
  // 0 normal, 1 highlighted.
  std::array<Engine::Color, 2> cardColor{Engine::Color::white(), Engine::Color::white()};

  // Text 1 the highlighted colour, text 2 the normal one (HTML colours; a bad one is left as it was).
  void SetColor(const std::string& highlighted, const std::string& normal);
  void SetBackgroundColor(bool highlighted);
  void OnClickButton(int index);
  // Plays the card's clip, reports the keyword, highlights the card and pulses it.
  void OnClick();
  bool IsPlaySound() const { return isPlaySound_; }

 protected:
  void OnEnable() override;

 private:
  Engine::Routine SoundAnimation();
  std::shared_ptr<Engine::AudioClip> clip_;
  std::string keyword_;
  bool isPlaySound_ = false;
  bool shown_ = false;
};

class TraceWordManager : public Engine::MonoBehaviour {
 public:
  // After 0.5 s the picture scales to 1 over 1 s (elastic), then `action`.
  void PlayShowAnimation(std::function<void()> action);

 protected:
  void OnDestroy() override;
};

}  // namespace TraceParts
