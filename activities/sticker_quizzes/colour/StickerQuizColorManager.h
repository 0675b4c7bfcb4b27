#pragma once
// The colour sticker quiz: a colour-select step (tap the button of the named colour, for every
// colour of the row), then a sticker step (each round drag the named sticker from the bar onto
// its spot in the coloured picture). Both steps fill one answer record per question or drag; the
// gauge counts the sticker rounds; the shared outro ends the game.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/sticker_quizzes/colour/StickerQuizHelper.h"
#include "activities/sticker_quizzes/frame/AnswerInfo.h"
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"
#include "masterdata/zentri/sticker/ColorStickerTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Canvas.h"

inline constexpr const char* kStickerQuizColorScene = "Exercise_StickerQuiz_color";

namespace StickerQuiz {

class StickerQuizBottomBar;
class StickerQuizColorQuestion;
class StickerQuizColorSelect;
class StickerQuizStage;

class StickerQuizColorManager : public Activities::ActivityManager<StickerQuizColorManager> {
 public:
  using Row = Orvane::MasterInfoZentriColorStickerQR;
  using SoundType = StickerQuizHelper::SoundType;
  static constexpr const char* colorSoundName = "Sounds_zentri_color_sticker_quiz";

  StickerQuizColorManager() : ActivityManager(colorSoundName, "StickerQuizColor") {}

  // Set in the scene.
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<StickerQuizColorQuestion> question;
  Engine::Ref<StickerQuizBottomBar> ExampleBar;
  Engine::Ref<StickerQuizColorSelect> colorSelect;
  Engine::Ref<Engine::Animator> tutorialHand;
  Engine::Ref<Engine::ParticleSystem> dragEffect, dropEffect;

  std::string colorFolderName = "StickerColor";
  Engine::Ref<StickerQuizStage> QuizStage;
  std::optional<StickerQuizHelper::DataCollection> dataCollection;
  int stickerQuizGameCount = 0;
  int gameCountForCollection = 0;
  std::string AnswerForCollect;

  // Mirrors the frame's touch gate.
  bool TouchAble() const { return frame_ && frame_->canTouch; }
  void SetTouchAble(bool on) {
    if (frame_) frame_->canTouch = on;
  }
  const Row* QuizInfo() const { return quizInfo_.get(); }
  StickerQuizFrame* Frame() const { return frame_.Get(); }
  Engine::Canvas* CanvasCompo() const { return canvas.Get(); }

  void LoadQuizData(std::function<void()> onFinish);
  void MixQuizInfo();
  static std::vector<int> GetMixedSequence(int stepCount);
  static std::vector<std::string>& SetArraySequence(const std::vector<int>& sequence,
                                                    std::vector<std::string>& list);
  void ColorQuizStart();
  void PlaySound(SoundType type);
  Engine::Routine StickerQuizStart(std::function<void()> onFinish);
  Engine::Routine NextStickerQuiz(bool isFirst);
  Engine::Routine RightAnswer(std::function<void()> onAnswer);
  // The four stickers of round `round`: its answer and three of the other rounds', shuffled.
  void CurrentExamples(int round);
  Engine::Routine ChangeExamples(std::vector<AnswerInfo> answers);
  void ResetPosition();
  void InitializeDataCollection(std::vector<std::string> texts, int stepCompleted);
  std::string GetAnswerTextBySprite(const std::string& sprite, int step) const;
  void DataCollectionOnAnswer(const std::string& interacted, bool isCorrect, bool hasLineData);
  int GetSecondStepSoundIndex(const std::string& soundPath) const;
  void Tutorial_SelectColor(float x, float y);
  void SetDragEffectPosition(float x, float y, bool isStart);
  void ShowDropEffect(float x, float y);
  void LineDataCollection();
  // Builds and registers the row's stage template when no resource holds one.
  static void RegisterStageTemplate(const Row& row);

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;

 private:
  bool CheckRow(const Row& r);
  std::shared_ptr<Row> quizInfo_;
  Engine::Ref<StickerQuizFrame> frame_;
};

}  // namespace StickerQuiz
