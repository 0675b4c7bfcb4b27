#pragma once
// The nine stars: after the intro the child taps the big keyword star (its sound plays), then
// drags the nine small stars of the bar one by one into the sky. A star landing in the sky
// ("TouchPlace") shines and is counted; one dropped elsewhere glides back with the wrong sound.
// After the ninth a fixed nine-stars phrase plays and the outro follows. A first-time player gets
// the tap hint, a drag demonstration and idle prompts.
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/counting/nine_stars/NineStarsHost.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "records/detail/LineDataCollection.h"

namespace ZentriExerciseNumbersStar {

class NumbersStarGameManager;

// One star of the bar, dragged by the canvas's pointer events.
class NumbersStarExample : public Engine::MonoBehaviour,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
 public:
  // Set in the scene.
  std::shared_ptr<Engine::Sprite> shineStar;
  // The game: handed by it when it wakes.
  NineStarsParts host;

  Engine::Vector2 originPosition;
  bool isReturn = true;
  int index = 0;
  bool dragged() const { return dragged_; }
  bool placed() const { return placed_; }

  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;
  void SetOriginPosition();
  void StartBlink();
  void StopBlink();
  Engine::Routine BlinkStar();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Engine::Routine GlideBack();
  Engine::RectTransform* rt() const;
  Engine::Transform* Outline() const;

  bool dragged_ = false, placed_ = false, growing_ = false;
  Engine::RoutineHandle blink_;
};

// The keyword star, the tap hint and the drag demonstration.
class NumbersStarTutorial : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> anim_star, anim_hand;
  Engine::Ref<NumbersStarExample> firstStar;
  // The game: handed by it when it wakes.
  NineStarsParts host;
  bool canClick = false, usingTuto = false;
  float fTime = 0, clickTimer = 10;

  void StartFirstTutorial();
  void ShowKeyword();
  void FinishFirstTutorial();
  // The keyword star hidden (shown again by ShowKeyword).
  void HideKeyword();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Engine::Routine HandAnimation();
  Engine::Routine AfterTap();
  Engine::Routine DragDemonstration();
  void TapHint();
  Engine::Transform* Child(const char* name) const;
};

class NumbersStarGameManager : public Activities::ActivityManager<NumbersStarGameManager>,
                               public NineStarsHost {
 public:
  using Row = Orvane::MasterInfoZentriCounting;
  static constexpr int answerNumber = 9;
  static constexpr const char* kNineStars = "counting/number9/rusk_nine_stars";

  struct AnswerData {
    std::vector<LineDataCollection::PosData> line;
    bool isCorrect = false;
    VESK_RECORD(AnswerData, line, isCorrect)
  };

  std::string numberStarSoundPath = "Sounds_zentri_counting";
  std::optional<Row> countInfo;
  int numberCount = 0;
  std::optional<std::vector<int>> countList;
  // Set in the scene.
  Engine::Ref<Engine::Canvas> canvas;
  std::vector<Engine::Ref<NumbersStarExample>> examples;
  Engine::Ref<NumbersStarTutorial> tuto;
  Engine::Ref<Engine::Transform> underBar;
  Engine::Ref<LineDataCollection> lineData;

  NumbersStarGameManager();

  bool CanTouch() const override { return canTouch_; }
  void SetCanTouch(bool value) override { canTouch_ = value; }
  void SequenceCallBack();
  void Affordance() override;
  void StopBlinkAll() override;
  Engine::Routine ShowUnderBar() override;
  Engine::Routine PlayCurrentNumberSound();
  void PlayWrongSound() override;
  void UseExampleIndex(int index) override;
  void SetStarTouchState(bool on) override;
  Engine::Routine IsFinishedGame();
  void AnswerDataCollection(bool isCorrect) override;
  void PlayOneShot(const std::string& sound) const override;

  // What the parts ask of the game.
  LineDataCollection* LineData() const override { return lineData.Get(); }
  Engine::Canvas* DropCanvas() const override { return canvas.Get(); }
  void SayCurrentNumber() override { StartRoutine(PlayCurrentNumberSound()); }
  void CheckFinished() override { StartRoutine(IsFinishedGame()); }
  bool FirstPlay() const override { return launch().tutorial; }
  const Row& Info() const override { return *countInfo; }
  const std::string& SoundFolder() const override { return numberStarSoundPath; }
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  bool canTouch_ = false;
  bool finished_ = false;
};

}  // namespace ZentriExerciseNumbersStar
