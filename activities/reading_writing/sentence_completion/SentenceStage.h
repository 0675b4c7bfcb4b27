#pragma once
// One stage of sentence completion: the sentence laid out as pipe segments, some of them gaps
// (SentenceQuestCreator, on each stage object), the bar of word pipes below it
// (SentenceExampleCreator) and the pipe of every segment and choice (SentencePipe), which takes
// the taps on gaps, the drags of choices and judges a drop on a gap.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/reading_writing/sentence_completion/SentenceHelper.h"
#include "masterdata/read/ReadContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ReadSentence {

using Row = Orvane::MasterInfoReadSentenceCompletion;
class SentenceQuestCreator;
class SentenceExampleCreator;

class SentencePipe : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  using Action = std::function<void()>;

  // The pipe object: a root that takes hits, with "Line", "L", "R", "Text", "Shadow" and "option".
  static SentencePipe* Make(const std::string& name, Engine::Transform* parent);

  Engine::Ref<Engine::RectTransform> rt, lineRt;
  Engine::Ref<Engine::Image> body, connectLeft, connectRight, option, shadow;
  Engine::Ref<Engine::Text> txt;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Activities::DragPiece> drag;
  // The stage it belongs to: its effects and its bar.
  Engine::Ref<SentenceQuestCreator> creator;
  Engine::Ref<SentenceExampleCreator> examples;

  const SentenceQuest& Quest() const { return quest_; }
  const SentenceExample& Example() const { return example_; }
  void SetQuest(SentenceQuest quest, std::shared_ptr<Engine::Sprite> rightShadow);
  void SetExample(SentenceExample example);
  bool IsShadowMode() const { return isShadowMode_; }
  bool IsExample() const { return isExample_; }
  bool IsReturn() const { return isReturn_; }
  Engine::Vector3 InitPosition() const { return initPosition_; }

  // Judges `answer` dropped here: the record is sent first, whatever the outcome.
  bool IsCorrectAnswer(const std::string& answer, const Action& correct, const Action& wrong);
  // A gap shows its own pipe (filled) or its shadow.
  void ShowAnswerPipe(bool show);
  void HidePipe();
  void SetInitPosition();
  void ReturnToInitPosition();

  void OnPointerClick(Engine::PointerEventData& e) override;

 protected:
  void OnDisable() override;

 private:
  void FindChildren();
  void OnBeginDrag();
  void OnFollow();
  void OnDrop(Engine::GameObject* target);
  void OnCorrect(SentencePipe* choice);
  Engine::Routine ReturnRoutine();

  SentenceQuest quest_;
  SentenceExample example_;
  bool isShadowMode_ = false;
  bool isExample_ = false;
  bool isReturn_ = true;
  Engine::Vector3 initPosition_;
  Engine::RoutineHandle routine_;
};

class SentenceExampleCreator : public Engine::MonoBehaviour {
 public:
  // Set in the scene: the measuring texts ("0", "1", ...) and the bar's rows (its children).
  Engine::Ref<Engine::Transform> tempTextParent;
  std::vector<Engine::Ref<Engine::RectTransform>> exampleParents;
  Engine::Ref<Engine::RectTransform> layoutGroup;
  float spacing = 30;

  std::vector<SentenceExample> examples;
  std::vector<Engine::Ref<SentencePipe>> pipes;
  int answerCount = 0;
  bool isSameSize = true;

  void SetExampleData(const Row& row);
  void Affordance();
  void FadeOutAllExamples();
  void SetExampleLine(int rows);
  Engine::Vector3 GetCorrectExamplePosition(const std::string& answer, bool* found = nullptr) const;
  void ShowBottomBar(bool show, float wait);
  // The bar has slid in.
  bool Arrived() const { return arrived_; }

 protected:
  void Awake() override;

 private:
  Engine::Routine MakeExamples();
  Engine::Routine SlideIn(float wait);
  Engine::Routine Fade();
  bool arrived_ = false;
};

class SentenceQuestCreator : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Transform> tempTextParent;
  Engine::Ref<Engine::RectTransform> pipeParent;
  Engine::Ref<Engine::GameObject> hintObject;
  Engine::Ref<Engine::Animator> waterEffectAnim, etcEffectAnim;
  Engine::Ref<Engine::ParticleSystem> completeEffect;
  std::shared_ptr<Engine::Sprite> rightShadowImage;
  Engine::Ref<SentenceExampleCreator> exampleCreator;

  std::vector<SentenceQuest> quests;
  float pipeParentSize = 0;
  std::vector<Engine::Ref<SentencePipe>> segmentPipes;

  void SetQuestData(const Row* row);
  TutorialInfo GetTutorialInfo() const;
  void PlayWaterEffect();
  void PlayEtcAnimation(float delay);
  void PlayCompleteEffect();
  const Row* row() const { return hasRow_ ? &row_ : nullptr; }

 private:
  Engine::Routine SizeSegments();
  void CreatePipes();
  void SizeSidePipes();
  void LoadHint();
  Row row_;
  bool hasRow_ = false;
};

}  // namespace ReadSentence
