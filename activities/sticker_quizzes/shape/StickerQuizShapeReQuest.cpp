/*
 * Takes one quest box from cleared to open to solved and wires its blank, picture and word to
 * drops and taps. The stage opens a box through ShowNextState(ShowBox), which registers the
 * handlers and starts ShowAffordance; that prompt opens touch when it ends. A right drop on the
 * blank steps the box to Answered, which shows the result and starts the stage's GoNextQuest.
 * Boxes share the quiz's answeredCount, isPlayedOnce and touch state through `game`, which is
 * tested before use because it may be null.
 */
#include "activities/sticker_quizzes/shape/StickerQuizShapeReQuest.h"

#include "activities/sticker_quizzes/shape/StickerQuizShapeReBottomBar.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReManager.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReStage.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace StickerQuiz {

namespace {

// Gives null both when the child is missing and when it lacks the component, so callers test one
// result; `parent` itself must not be null.
template <class T>
T* Child(Engine::Transform* parent, const char* name) {
  auto* child = parent->Find(name);
  return child ? child->GetComponent<T>() : nullptr;
}

// The quest's drop target on `part`, made when missing and handed the quiz's frame.
StickerQuizShapesDropEvent* DropOn(Engine::Component* part, StickerQuizShapeReManager* game) {
  if (!part) return nullptr;
  auto* drop = part->GetComponent<StickerQuizShapesDropEvent>();
  // A part that already carries the component, as the scene's blank does, keeps it, so collecting
  // again does not add a second target.
  if (!drop) drop = part->gameObject()->AddComponent<StickerQuizShapesDropEvent>();
  if (game && game->Frame()) drop->frame = game->Frame();
  return drop;
}

void Show(Engine::Component* part, bool on) {
  if (part) part->gameObject()->SetActive(on);
}
}  // namespace

void StickerQuizShapeReQuest::Awake() {
  CollectObjects();
  card_ = GetComponent<Engine::Image>();
  if (card_) cardColor_ = card_->color();
}

void StickerQuizShapeReQuest::SetWaiting(bool waiting) {
  waiting_ = waiting;
  if (!card_) return;
  // Fades from the colour remembered in Awake, not from the present one, so repeated calls do not
  // compound: an alpha of 0.9 becomes 0.36 however often the box is set waiting.
  Engine::Color faded = cardColor_;
  faded.a *= 0.4f;
  card_->SetColor(waiting ? faded : cardColor_);
}

void StickerQuizShapeReQuest::CollectObjects() {
  text = Child<Engine::Text>(transform(), "Text");
  image = Child<Engine::Image>(transform(), "Image");
  blank = Child<Engine::Image>(transform(), "Blank");
  anim = GetComponent<Engine::Animator>();
  // A missing part is only logged; DropOn and the later methods skip a null part, so the box goes
  // on with what it has.
  if (!text || !image || !blank) Debug::LogWarning("## Some object is missing pz check ##");
  blankDropEvent = DropOn(blank.Get(), game.Get());
  imageDropEvent = DropOn(image.Get(), game.Get());
  textDropEvent = DropOn(text.Get(), game.Get());
}

// Sets questState directly, so the next ShowNextState(None) leads to ShowBox. The text object
// stays active and is merely emptied, which is why its tap handler tests the word and not the
// object.
void StickerQuizShapeReQuest::ClearQuest() {
  if (text) text->SetText("");
  Show(image.Get(), false);
  Show(blank.Get(), false);
  questState = QuestState::Cleared;
  SetWaiting(true);
}

Engine::Routine StickerQuizShapeReQuest::ShowNextState(QuestState state) {
  QuestState next = state;
  // None steps to the next enum value: Cleared (1) gives ShowBox (2), ShowBox gives Answered (3).
  // Answered stays where it is, since 4 is no state.
  if (state == QuestState::None)
    next = questState == QuestState::Answered ? QuestState::Answered
                                              : static_cast<QuestState>(static_cast<int>(questState) + 1);
  switch (next) {
    case QuestState::Cleared:
      ClearQuest();
      break;
    case QuestState::ShowBox:
      questState = QuestState::ShowBox;
      SetWaiting(false);
      Show(blank.Get(), true);
      if (text) text->SetText("");
      RegistEvent();
      // Runs as a routine of its own, so this step ends after one frame while the prompt goes on
      // for seconds.
      StartRoutine(ShowAffordance({}));
      break;
    case QuestState::Answered: {
      questState = QuestState::Answered;
      SetWaiting(false);
      // Picture and word are read before the stage moves on: GoNextQuest waits 0.7 s before it
      // raises the count, and replaces answerInfos later still.
      SetAnswerImage(true);
      SetAnswerText(true);
      auto* m = game.Get();
      // Set for the whole quiz: from here on, boxes skip the long introduction and the hint hand's
      // next check turns it off.
      if (m) m->isPlayedOnce = true;
      if (m && m->Stage()) m->Stage()->StartRoutine(m->Stage()->GoNextQuest({}));
      Show(blank.Get(), false);
      break;
    }
    case QuestState::None:
      break;
  }
  co_await Engine::NextFrame();
}

void StickerQuizShapeReQuest::SetAnswerImage(bool show) {
  if (!image) return;
  if (show) {
    auto* m = game.Get();
    std::string name = m && m->Stage() ? m->Stage()->GetCurrentAnswerInfo().spriteName : "";
    image->SetSprite(nullptr);
    image->SetSprite(
        ::Resources::Load<Engine::Sprite>(std::string(StickerQuizShapeReManager::StageName) + "/" + name));
  }
  Show(image.Get(), show);
}

void StickerQuizShapeReQuest::SetAnswerText(bool show) {
  if (!text) return;
  auto* m = game.Get();
  std::string word = show && m ? m->GetCurrentQuizText() : "";
  text->SetText(word);
  if (show) CommonDataCollectionManager::TextDisplayed(word);
}

void StickerQuizShapeReQuest::PlayQuestSound() const {
  auto* m = game.Get();
  // While touch is closed a tap neither sounds nor resets the bar's click timer.
  if (!m || !m->CanTouch()) return;
  if (m->BottomBar()) m->BottomBar()->ResetClickTimer();
  m->PlayAnswerSoundByIndex(soundIndex);
}

void StickerQuizShapeReQuest::RegistEvent() {
  Engine::Ref<StickerQuizShapeReQuest> self = this;
  if (blankDropEvent)
    blankDropEvent->ResistDropEvent([self] {
      if (self) self->StartRoutine(self->ShowNextState(QuestState::None));
    });
  // Fixed at opening because answeredCount moves on once the box is solved: the first box keeps
  // index 0 and still replays its own word while the second is open with index 1.
  if (auto* m = game.Get()) soundIndex = m->answeredCount;
  if (blankDropEvent)
    blankDropEvent->ResistClickEvent([self] {
      if (self && self->blank && self->blank->gameObject()->activeSelf()) self->PlayQuestSound();
    });
  if (imageDropEvent)
    imageDropEvent->ResistClickEvent([self] {
      if (self && self->image && self->image->gameObject()->activeSelf()) self->PlayQuestSound();
    });
  if (textDropEvent)
    textDropEvent->ResistClickEvent([self] {
      if (self && self->text && !self->text->text().empty()) self->PlayQuestSound();
    });
}

// Opens touch only at its end: after 0.7 + 4.5 + 1.5 = 6.7 s with the introduction, after 0.7 +
// 1.5 = 2.2 s without. `game` is fetched again after each wait, since the quiz may have gone
// meanwhile.
Engine::Routine StickerQuizShapeReQuest::ShowAffordance(std::function<void()> onComplete) {
  co_await Engine::WaitForSeconds(0.7f);
  auto* m = game.Get();
  if (!m) co_return;
  // isFirst belongs to this box, isPlayedOnce to the quiz. The second box still has isFirst set
  // when it opens, but the solved first box has set isPlayedOnce, so it takes the short way.
  if (isFirst && !m->isPlayedOnce) {
    m->PlayIntroductionSound();
    co_await Engine::WaitForSeconds(4.5f);
    if (!(m = game.Get())) co_return;
    m->PlayCurrentAnswerSound();
    if (anim) anim->SetTrigger("affordance");
    isFirst = false;
  } else {
    m->PlayCurrentAnswerSound();
    if (anim) anim->SetTrigger("affordance");
  }
  co_await Engine::WaitForSeconds(1.5f);
  if (!(m = game.Get())) co_return;
  if (onComplete) onComplete();
  m->SetCanTouch(true);
  if (m->answeredCount == 0 && m->BottomBar()) m->BottomBar()->ShowAffordance();
}

Engine::Vector3 StickerQuizShapeReQuest::GetImagePosition() const {
  return image ? image->transform()->position() : transform()->position();
}

}  // namespace StickerQuiz
