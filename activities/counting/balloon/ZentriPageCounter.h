#pragma once
// The question counter of the balloon games: the text on its own object shows the current number,
// a second text the total ("/5").
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace ZentriExerciseBalloonPop {

class ZentriPageCounter : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Text> totalText;

  // Nothing when `total` is 0.
  void Initialization(int total, int start);
  // Shows `current` with a punch of the scale.
  void PageCount(int current);
  Engine::Text* text() const { return text_.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Text> text_;
};

}  // namespace ZentriExerciseBalloonPop
