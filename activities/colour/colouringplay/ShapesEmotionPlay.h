#pragma once
// The shapes play after the shapes colouring: the two coloured shapes, one at a time, and a row of
// emotion stickers. A face dragged onto a shape's ray area ("RayLeft", "RayRight") is worn by it;
// the right arrow slides to the right shape. With a face on both, done fades to the keyword view:
// tapping a shape plays its face, shows its keyword picture and says its word (a learning record).
// After both taps, done shows both keywords, saves a picture of the screen and ends with the
// outro. The first plays of a lesson open with a hand that shows the drag.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/colour/colouringplay/ColoringPlay.h"
#include "activities/colour/colouringplay/ShapesEmotionPlayItems.h"
#include "activities/common/ColoringScreenCapture.h"
#include "activities/common/RowChecks.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Zentri {

// The learning record of a shape tapped in the keyword view.
struct ColoringShapeData {
  std::string interacted;
  bool inReview = false;
  VESK_RECORD(ColoringShapeData, interacted, inReview)
};

// The columns of the content row the play uses.
struct ShapesColoringPlayRow {
  std::vector<std::string> ShapesText;
  std::vector<std::string> ShapesSound;
  std::vector<int> ShapesSize;
  std::string SoundSfx;
  std::string SoundBG;
  std::string IntroSentence;
  std::string IntroSentenceAudio;
  std::vector<std::string> OutroSentence;
  std::vector<std::string> OutroSentenceAudio;
};

class ShapesColoringPlayManager : public Colouring::ColoringPlay {
 public:
  static constexpr const char* SceneName = "Exercise_ShapesColoringPlay";
  static constexpr const char* kSoundFolder = "Sounds_coloring";

  static ShapesColoringPlayManager* Instance() { return instance_->Get(); }

  int Size = 512;
  float fadeTime = 0.5f;
  std::array<bool, 2> keywordPlaying{false, false};
  bool isBackButton = true;
  bool isTutorial = false;
  Engine::Ref<Engine::Image> tutorialHand;
  std::array<Engine::Ref<Engine::RectTransform>, 2> tutorialPosition;
  std::shared_ptr<Engine::TemplateAsset> coloringItemLeft, coloringItemRight;
  std::array<Engine::Ref<Engine::Canvas>, 2> canvas;
  Engine::Ref<Engine::RectTransform> ShapesColoring;
  std::vector<Engine::Ref<Colouring::EmotionItem>> emotions;
  Engine::Ref<Engine::Button> r_Button, l_Button;
  Engine::Ref<Engine::Button> doneButton;
  Engine::Ref<Engine::GameObject> shapeObjLeft, shapeObjRight;
  Engine::Ref<Engine::GameObject> emoticonLeft, emoticonRight;
  bool leftFinish = false, rightFinish = false;
  bool moveRightLayer = false;
  // The full-screen fader of the view change.
  Engine::Ref<Engine::Image> autofade;
  Engine::Ref<Engine::GameObject> particle;
  // Slots of the left and the right shape in the keyword view.
  std::array<Engine::Ref<Engine::Transform>, 2> layer;
  Engine::Ref<Engine::Image> keywordLeft, keywordRight;
  bool isKeywordPlaying = false;
  Engine::Ref<Engine::Button> doneKeywordButton;
  Engine::Ref<ColoringScreenCapture> capture;
  Engine::Ref<Engine::Button> backButton;
  bool isInReview = false;
  bool isComplete = false;

  int exerciseID() const { return exerciseID_; }
  const std::optional<ShapesColoringPlayRow>& dataInfo() const { return dataInfo_; }
  // A check of the row failed: the play does not start; only the back button works.
  bool refused() const { return !failedChecks_.empty(); }
  const std::vector<std::string>& failedChecks() const { return failedChecks_; }
  // The shape item on the left (0) or the right (1).
  Colouring::ColoringItem* ShapeItem(int i) const;

  void OnClickRightArrow();
  void OnClickLeftArrow();
  void OnClickDone();
  void OnClickShape(int i);
  void OnClickKeywordDone();
  void OnClickBack();
  void OnDrop(const std::vector<Engine::RaycastResult>& results, Colouring::EmotionDragHandler& handler,
              Engine::GameObject* dragged);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool Require(bool holds, std::string_view check);
  void ReadRow();
  void CreateShapes();
  void AllowDragging();
  void SwitchRoutine(Engine::Routine routine);
  void StopCurrent();
  Engine::GameObject* Attach(Engine::GameObject* shape, Engine::GameObject* dragged);
  void ShapePrompt();
  Engine::Routine Tutorial();
  Engine::Routine EmotionPrompt();
  Engine::Routine ArrowPrompt();
  Engine::Routine Particle(bool arrowPromptAfter);
  Engine::Routine SlideTo(float x, bool toRight);
  Engine::Routine ToKeywordView();
  Engine::Routine KeywordEffect(int i);
  Engine::Routine Closing();
  Engine::GameObject* ToKeywordLayer(Engine::GameObject* shape, int i);

  static inline Engine::PerWorld<Engine::Ref<ShapesColoringPlayManager>> instance_;
  int exerciseID_ = 0;
  std::optional<ShapesColoringPlayRow> dataInfo_;
  std::vector<std::string> failedChecks_;
  Engine::RoutineHandle current_;
  bool closing_ = false;
};

}  // namespace Zentri
