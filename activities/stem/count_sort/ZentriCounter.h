#pragma once
// The STEM games' page counter ("2/3"): the current count on its own text, "/{total}" on the total
// text; its panel is its parent's graphics.
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace ZentriExercise {

class ZentriCounter : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> currentText;
  Engine::Ref<Engine::Text> totalText;
  void Show(bool isShowing);
  void Initialization(int totalPage, int startCount);
  void PageCount(int currentPage);
  bool shown() const { return shown_; }

 protected:
  void Awake() override;

 private:
  bool shown_ = false;
};

}  // namespace ZentriExercise
