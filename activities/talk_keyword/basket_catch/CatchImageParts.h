#pragma once
// The pieces of basket catch: the nested types of the helper, one falling picture, the pictures
// of a round with their start layouts and line markers, and the basket.
#include <functional>
#include <string>
#include <vector>

#include "activities/talk_keyword/basket_catch/CatchImageHost.h"
#include "platform/anim/Animator.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"

namespace SoundBasketCatch {

struct CatchImageHelper {
  struct AnswerInfo {
    std::string keyword;
    bool isCorrect = false;
    std::string imagePath;
  };
  enum class SoundType { BGM = 0, Naration = 1, Correct = 2, Wrong = 3, Keyword = 4 };
  enum class PositionType { None = 0, TouchStart = 1, TouchEnd = 2, Basket = 3, Stop = 4, End = 5 };
  // The learning record of a round.
  struct CatchImageData {
    std::vector<std::string> randomInfo;
    int lineUp = 0;
    std::string question;
    std::string answer;
    double speedLevel = 0;
    bool isCorrect = false;
    VESK_RECORD(CatchImageData, randomInfo, lineUp, question, answer, speedLevel, isCorrect)
  };
};

class CatchImageQuestions;

class CatchImageExample : public Engine::MonoBehaviour {
 public:
  CatchImageHelper::AnswerInfo answerInfo;
  Engine::Ref<Engine::SpriteRenderer> render;
  float moveSpeed = 0;
  bool ableTouch = false;
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<CatchImageQuestions> questions;
  // Handed by the questions as they lay it out.
  Host host;

  const CatchImageHelper::AnswerInfo& AnswerInfo() const { return answerInfo; }
  void SetAnswerInfo(CatchImageHelper::AnswerInfo info) { answerInfo = std::move(info); }
  void SetMoveSpeed(float speed) { moveSpeed = speed; }
  // A touch of the picture.
  void CatchImage();
  Engine::Routine MoveToBasket(std::function<void()> onFinish);
  Engine::Routine HideExample();
  void ShowAffordance();
  int Slot() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool passed_ = false;
};

class CatchImageQuestions : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> spawnParent;
  Engine::Ref<Engine::Transform> standardPosTr;
  Engine::Ref<Engine::GameObject> catchImagePrefab;
  // Handed by the game; handed on to each picture laid out.
  Host host;
  float defaultSpeed = 1;
  float increseSpeed = 1;
  float resultSpeed = 1;
  float fallSpeed = 1;
  bool wasFail = false;

  // Returns false when the round could not be laid out.
  bool CreateExamples(const std::vector<CatchImageHelper::AnswerInfo>& answers, int exerciseId);
  void ResetExamples();
  void StopAllImages();
  void HideDeselectedImages(int index);
  Engine::Routine ShowAffordance(float wait);
  float GetPositionByType(CatchImageHelper::PositionType type) const;
  CatchImageHelper::PositionType GetPosTypeByPosition(float height) const;
  void IncreasedSpeed() { resultSpeed += increseSpeed; }
  void ResetSpeed() { resultSpeed = defaultSpeed; }
  std::vector<CatchImageExample*> Examples() const;

 protected:
  void Start() override;

 private:
  Engine::RoutineHandle affordance_;
};

class CatchImageBasket : public Engine::MonoBehaviour {
 public:
  float moveSpeed = 0.4f;
  Engine::Ref<Engine::Animator> basketAnim;

  Engine::Routine MoveToImage(Engine::Vector3 position);
  void AnimationState(bool isCorrect);
};

}  // namespace SoundBasketCatch
