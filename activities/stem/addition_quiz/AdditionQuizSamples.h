#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/stem/addition_quiz/AdditionQuizHost.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Addition {

// A cupcake template of the tray: its name (a `CupcakeColor` value) and its colour.
struct CakeSprite {
  std::string name;
  Engine::Color color;
};

// The tray of cupcakes: a cakes of one colour, then b of the other.
class AdditionQuizSamples : public Engine::MonoBehaviour {
 public:
  // The quiz: handed by it when it finds this part.
  QuizHost host;
  std::vector<CakeSprite> cakeSprites;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::CanvasGroup> group;
  std::array<int, 3> cakeCounts{};
  std::vector<Engine::Ref<Engine::Image>> cakes;

  void InitializeSamples(const std::array<int, 3>& numbers, const std::array<std::string, 2>& names);
  Engine::Routine ShowSamples(bool show, float wait);
  void AllSizeDown();
  void ReSizeSamplesForCalcIndex(bool all, int step);

 protected:
  void Awake() override;

 private:
  void SetBig(size_t cake, bool on);
  // The cupcake's pictures, drawn on the first sample shown.
  std::shared_ptr<Engine::Sprite> cupSprite_, creamSprite_;
};

}  // namespace Addition
