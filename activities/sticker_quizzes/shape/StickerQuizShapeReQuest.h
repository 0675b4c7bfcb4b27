#pragma once
// One quest box of the shape sticker quiz: its text ("Text"), picture ("Image") and blank
// ("Blank"). Cleared, then opened as an empty blank (ShowBox), then solved (Answered: the right
// sticker's picture and the word shown), and cleared again when the next game begins.
#include <functional>
#include <utility>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/StickerQuizDropEvent.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace StickerQuiz {

class StickerQuizShapeReManager;
// The quiz, handed by the quiz to its stage, quests, tutorial, examples and bottom bar as it wakes.
using ShapeQuizGame = Activities::PartHost<StickerQuizShapeReManager>;

// A drop target of a quest box (its blank, picture or text): takes a right sticker once and
// answers taps.
class StickerQuizShapesDropEvent : public StickerQuizDropEvent {
 public:
  void ResistDropEvent(std::function<void()> action) { OnDropAnswer = std::move(action); }
  void ResistClickEvent(std::function<void()> action) { OnClickImage = std::move(action); }
};

// None is only an argument: advance one state.
enum class QuestState { None = 0, Cleared = 1, ShowBox = 2, Answered = 3 };

class StickerQuizShapeReQuest : public Engine::MonoBehaviour {
 public:
  ShapeQuizGame game;
  QuestState questState = QuestState::Cleared;
  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::Image> image, blank;
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<StickerQuizShapesDropEvent> blankDropEvent, imageDropEvent, textDropEvent;
  bool isFirst = true;
  // The quest's place in the keyword lists, taken when the box opens.
  int soundIndex = 0;

  void CollectObjects();
  // One state step, then a frame.
  Engine::Routine ShowNextState(QuestState state);
  void ClearQuest();
  void SetAnswerImage(bool show);
  void SetAnswerText(bool show);
  void RegistEvent();
  Engine::Routine ShowAffordance(std::function<void()> onComplete);
  Engine::Vector3 GetImagePosition() const;
  // A cleared box waits faded until its quest opens, so that it reads as the next one to come.
  bool Waiting() const { return waiting_; }

 protected:
  void Awake() override;

 private:
  void PlayQuestSound() const;
  void SetWaiting(bool waiting);

  Engine::Ref<Engine::Image> card_;
  Engine::Color cardColor_ = Engine::Color::white();
  bool waiting_ = false;
};

}  // namespace StickerQuiz
