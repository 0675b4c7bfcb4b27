#pragma once
// The keyword cards beside the grid: each shows its keyword's text, the searched word marked, and
// speaks the searched word when tapped; once its word is found it flips to the keyword's picture
// and speaks the whole keyword.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/talk_keyword/word_search/WordSearchHost.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace TalkWordSearch {

class WordSearchManager;

enum class KeywordColor { Rest = 0, Find = 1 };

class WordSearchCard : public Engine::MonoBehaviour {
 public:
  // Handed by its group as the group fills it.
  Host host;
  static constexpr const char* T1ImgPath = "t01_word_search_";
  static constexpr const char* T2ImgPath = "t02_word_search_";

  // Set in the scene.
  std::array<Engine::Color, 2> textColors;
  std::array<int, 2> textSize{22, 28};
  Engine::Ref<Engine::Animator> animator;

  bool isFlip = false;
  std::string fullKeyword, partialKeyword;

  void Setting(const std::string& full, const std::string& partial, const std::string& img,
               const std::string& fullAudio, const std::string& partialAudio, int exerciseID);
  // In the active layout, each text wider than the layout loses 3 points, once.
  void ShrinkWideTexts();
  Engine::Routine FlipRoutine(float flipDuration, float waitTime);
  void OnClick();
  // Speaks the searched word before the flip, the keyword after; the end clears the correct flow.
  void PlayKeywordSound();

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::GameObject> oneline, twolines;
  std::shared_ptr<Engine::Sprite> keywordImg;
  std::array<std::shared_ptr<Engine::AudioClip>, 2> keywordSound;
};

class WordSearchCardGroup : public Engine::MonoBehaviour {
 public:
  // Handed by the game; handed on to each card filled.
  Host host;
  // Set in the scene: the card slots in order.
  std::vector<Engine::Ref<WordSearchCard>> cardArray;
  float flipDuration = 0.1f;

  void SettingCard(const std::vector<std::string>& full, const std::vector<std::string>& partial,
                   const std::vector<std::string>& img, const std::vector<std::string>& fullAudio,
                   const std::vector<std::string>& partialAudio, const std::string& flipAudio);
  void AfterCheck(int index, float waitTime);
  void CardGroupAffordance(int index);

 private:
  std::shared_ptr<Engine::AudioClip> flipSFX;
};

}  // namespace TalkWordSearch
