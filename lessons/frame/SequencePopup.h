#pragma once
// The score popup inside the activity frame: shows a result with its stars, the best value and a
// new-record badge, and picks the closing sentence from the star count. The sentences come in
// `totalStarCount` groups, the one-star group first.
#include <functional>
#include <string>
#include <vector>

#include "lessons/frame/SequenceScore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Lessons {

class SequencePopup : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> scoreTr;
  Engine::Ref<Engine::Transform> limitedScoreTr;
  Engine::Ref<Engine::Transform> timeRecordTr;
  Engine::Ref<Engine::GameObject> frame;
  Engine::Ref<Engine::Text> reactText;
  Engine::Ref<Engine::Transform> starsTr;
  Engine::Ref<Engine::GameObject> newRecord;
  int totalStarCount = 3;

  bool IsSetScorePopup() const { return isSetScorePopup_; }

  // Shows the result and calls `pick` with the chosen sentence's index.
  void SetScorePopup(const SequenceScore::Result& result, const std::vector<std::string>& sentences,
                     const std::function<void(int)>& pick);
  // Switches the popup on with every part hidden (the flag stays as it is).
  void HideAll();

  // The sentence index for a star count: uniform within the star count's group. Star counts
  // outside 1..total use the nearest group; too few sentences for the groups give index 0.
  static int PickSentence(int sentenceCount, int totalStars, int starCount);

 protected:
  void OnDisable() override { isSetScorePopup_ = false; }

 private:
  void ShowStars(int starCount);
  void ShowBadge(bool show);
  static void SetChildText(Engine::Transform* group, std::string_view path, const std::string& text);

  bool isSetScorePopup_ = false;
};

}  // namespace Lessons
