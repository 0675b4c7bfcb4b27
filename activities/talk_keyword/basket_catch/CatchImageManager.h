#pragma once
// Basket catch: a voice says a keyword; five pictures glide down; the child touches the
// keyword's picture inside the touch band; the basket slides under it and catches it. A right
// choice counts the rounds down and speeds the next pictures up; a wrong choice or a missed
// keyword picture repeats the round at the starting speed.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/talk_keyword/basket_catch/CatchImageParts.h"
#include "engine/widgets/NumberCounter.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace SoundBasketCatch {

class CatchImageManager : public Activities::ActivityManager<CatchImageManager>, public CatchImageHost {
 public:
  using Row = Orvane::MasterInfoSoundBasketCatchImage;
  static constexpr const char* SoundBundleName = "Sound_basket_catch_image";

  CatchImageManager() : ActivityManager(SoundBundleName, "CatchImage") {}

  // The rounds: copies of the lesson's rows, trimmed and reordered.
  std::vector<Row> catchInfo;
  Engine::Ref<CatchImageQuestions> questions;
  Engine::Ref<CatchImageBasket> basket;
  Engine::Ref<Common::NumberCounter> numberCount;
  Engine::Ref<Engine::Animator> textAnim;
  Engine::Ref<Engine::Animator> tutorialHand;
  Engine::Ref<Engine::SpriteRenderer> tutoRender;
  bool isDoneTutorial = false;
  Engine::Ref<Engine::ParticleSystem> correctEffect, wrongEffect, failEffect;
  CatchImageHelper::CatchImageData dataCollection;
  int allGameCount = 0;
  int curGameCount = 0;
  int beforeAnswerIndex = -1;
  bool initNumberCount = false;

  void StartGame();
  void LoadQuizData(std::function<void()> onFinish);
  std::vector<CatchImageHelper::AnswerInfo> GetAnswerInfo();
  Engine::Routine NextGame(bool isCorrect, bool init);
  bool IsFinishGame() const { return allGameCount == curGameCount; }
  void PlaySound(CatchImageHelper::SoundType type);
  Engine::Routine Tutorials();
  Engine::Routine CatchImage(Engine::Ref<CatchImageExample> example, std::function<void()> onEvent);
  void OnAnswer(bool isRight);
  Engine::Routine OnAnswerEvent(bool isRight);
  Engine::Routine OnNotInteractive(Engine::Vector3 position);
  void PlayEffect(bool isRight);
  void PlayTextAnimation();
  void PlayFailEffect(Engine::Vector3 position);
  void SendDataCollection(const std::string& answer, bool isCorrect) override;
  void OnCaught(CatchImageExample* example, bool right) override;
  void OnMissed(Engine::Vector3 position) override;
  void InitCatchImageDataCollection(const std::vector<CatchImageHelper::AnswerInfo>& answers);
  void SetKeywordsForDataCollection(const std::vector<CatchImageHelper::AnswerInfo>& answers);
  // The speed as the record writes it: through a decimal of at most seven significant digits.
  static double SpeedLevel(float speed);

  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnLeaving() override;

 private:
  bool CheckRows(const std::vector<Row>& rows);
  const Row* Current() const;

  bool started_ = false;
  bool finished_ = false;
};

}  // namespace SoundBasketCatch
