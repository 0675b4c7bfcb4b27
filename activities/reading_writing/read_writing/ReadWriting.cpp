/*
 * Runs the rounds of tapping a heard word and then writing it. The manager loads the content row,
 * hands itself to the character, the world and the signs, and moves through the steps Start, Play,
 * Writing and Move, with Move leading back to Play or on to End. A tap goes from a sign to the
 * manager, which speaks the word, and then back to the sign, which reports a right choice through
 * its panel so that the manager changes step. The manager's answer and round index are shared by
 * the parts, and the colliders decide when a tap counts. Awake has to find and connect the parts
 * before Start begins the sequence.
 */
#include "activities/reading_writing/read_writing/ReadWriting.h"

#include <algorithm>

#include "activities/common/drag3d/PointerRay.h"
#include "activities/reading_writing/writing_frame/TriggerAndWait.h"
#include "engine/debug/Debug.h"
#include "engine/device/VeskCamera.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

using Lessons::ExerciseTutorial;
using Lessons::SequenceManager;

namespace ReadWriting {

// ---- word signs ----

void KeywordView::Awake() {
  // References already set are kept and only empty ones are looked up on the sign's own object.
  // The sign then starts hidden and untappable until Show.
  if (!renderer) renderer = GetComponent<Engine::SpriteRenderer>();
  if (!collider) collider = GetComponent<Engine::Collider>();
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (renderer) renderer->SetEnabled(false);
  if (text) text->SetActive(false);
  SetCollider(false);
}

void KeywordView::SetData(const Keyword& data) {
  Data = data;
  if (text)
    if (auto* mesh = text->GetComponent<Engine::TextMesh>()) mesh->text = data.keyword;
}

// The collider is the gate for taps: Update selects the sign through it, so turning it off is how
// the game ignores touches while something is spoken or moving.
void KeywordView::SetCollider(bool on) {
  if (collider) collider->SetEnabled(on);
}

// The keyword is taken by value because the routine is suspended while the sound plays, and a
// reference to the caller's data might not last that long. The collider is left off on purpose:
// the Play step turns it on once the prompt and the answer have been spoken.
Engine::Routine KeywordView::Show(Keyword data) {
  SetData(data);
  if (renderer) renderer->SetEnabled(true);
  if (text) text->SetActive(true);
  SetCollider(false);
  if (animator) animator->SetTrigger("show");
  if (auto* m = game.Get()) co_await m->PlayOneShotWait(m->SoundData.show);
}

// The collider goes off first, so a sign can't be tapped while it fades. With animation the
// renderer stays on until the "hide" trigger has been waited for, or the animation would not be
// seen; without it the sign vanishes at once.
Engine::Routine KeywordView::Hide(bool withAnimation) {
  SetCollider(false);
  if (withAnimation) co_await WritingFrame::TriggerAndWait(animator.Get(), this, "hide");
  if (renderer) renderer->SetEnabled(false);
  if (text) text->SetActive(false);
}

// Judges against the manager's current answer at the time of the call, so it is meaningful only
// within a round. Without a manager the result is false.
bool KeywordView::IsCorrect() const {
  auto* m = game.Get();
  return m && Data == m->answer;
}

void KeywordView::Update() {
  if (ZentriExerciseNumbers::PointerRay::PressedOn(collider.Get())) Select();
}

// Sends the choice together with the words on display, then locks the signs and the character
// before the word is spoken, so that a second tap can't start another judgement. The verdict waits
// for the end of the speech.
void KeywordView::Select() {
  auto* m = game.Get();
  if (!m || !owner) return;
  ExerciseTutorial::OnTouch();
  m->SendActionResponse(owner->Shown(), Data);
  m->SetCurrentViewColliders(false);
  if (animator) animator->SetTrigger("select");
  // The callback runs later, when the sign may be gone, so it holds a Ref and checks it instead of
  // using a bare this.
  Engine::Ref<KeywordView> self = this;
  m->SayKeyword(Data, [self] {
    if (!self) return;
    if (self->IsCorrect())
      self->Correct();
    else
      self->StartRoutine(self->Wrong());
  });
}

void KeywordView::Correct() {
  if (owner) owner->OnCorrectKeyword(this);
}

// Wrong sound, prompt and the answer spoken again run one after another. Taps come back only at
// the end, which keeps the child from choosing over the speech. The round itself is unchanged and
// the same signs stay up.
Engine::Routine KeywordView::Wrong() {
  auto* m = game.Get();
  if (!m) co_return;
  if (animator) animator->SetTrigger("wrong");
  co_await m->PlayOneShotWait(m->SoundData.wrong);
  co_await m->SayWait(m->NarrationData.tapTheWord);
  if (m->Player) co_await m->Player->Select();
  m->SetCurrentViewColliders(true);
}

// ---- panels ----

void ElementsView::Awake() {
  // The owner link is what lets a sign report a right choice and list its neighbours;
  // KeywordView::Select does nothing without it.
  if (keywordViews.empty()) Debug::LogError("ElementsView needs its keyword views");
  for (auto& view : keywordViews)
    if (view) view->owner = this;
}

// Lists the words in sign order, skipping empty slots, for the record sent with each choice.
std::vector<std::string> ElementsView::Shown() const {
  std::vector<std::string> shown;
  for (auto& view : keywordViews)
    if (view) shown.push_back(view->Data.keyword);
  return shown;
}

// Choices are matched to signs by index up to the shorter list: with three signs and two choices
// the third sign is left as it was. Each Show is awaited, so the signs appear one after another,
// and the idle hints are created only when the last is up. An empty list shows nothing and creates
// no hints.
Engine::Routine ElementsView::ShowKeywords(std::vector<Keyword> choices) {
  if (choices.empty()) co_return;
  for (size_t i = 0; i < keywordViews.size() && i < choices.size(); ++i)
    if (keywordViews[i]) co_await keywordViews[i]->Show(choices[i]);
  if (auto* m = game.Get()) m->CreateChoiceTutorial(this);
}

// Signs are hidden in turn, so with animation the waits add up; without it they vanish together.
Engine::Routine ElementsView::HideKeywords(bool withAnimation) {
  for (auto& view : keywordViews)
    if (view) co_await view->Hide(withAnimation);
}

void ElementsView::SetKeywordViewColliders(bool on) {
  for (auto& view : keywordViews)
    if (view) view->SetCollider(on);
}

// The other signs get a routine each and so fade at the same time, unlike in HideKeywords. The
// right sign stays visible during writing and is hidden when the Writing step ends.
void ElementsView::OnCorrectKeyword(KeywordView* correct) {
  for (auto& view : keywordViews)
    if (view && view.Get() != correct) view->StartRoutine(view->Hide(true));
  auto* m = game.Get();
  if (!m) return;
  m->OnCorrectKeyword();
  ExerciseTutorial::StopTutorial();
  m->HideCursor();
}

// With anything but two valid panels both references stay empty, and the methods below then do
// nothing. Otherwise the first panel is on stage and the second waits switched off.
void ElementsManager::Awake() {
  if (elementsViews.size() != 2 || !elementsViews[0] || !elementsViews[1]) {
    Debug::LogError("ElementsManager needs exactly two panels");
    return;
  }
  CurrentElement = elementsViews[0];
  nextElement = elementsViews[1];
  nextElement->gameObject()->SetActive(false);
}

// Reads the slot and not the panel, so the result stays the same while the panel is sliding away.
// With no current panel or no slot it is the zero vector.
Engine::Vector3 ElementsManager::CenterPosition() const {
  auto* slot = CurrentElement ? CurrentElement->transform()->parent() : nullptr;
  return slot ? slot->position() : Engine::Vector3{};
}

Engine::Routine ElementsManager::ShowKeywords(std::vector<Keyword> choices) {
  if (CurrentElement) co_await CurrentElement->ShowKeywords(std::move(choices));
}

Engine::Routine ElementsManager::HideKeywords(bool withAnimation) {
  if (CurrentElement) co_await CurrentElement->HideKeywords(withAnimation);
}

void ElementsManager::SetKeywordViewColliders(bool on) {
  if (CurrentElement) CurrentElement->SetKeywordViewColliders(on);
}

// The exit is the next slot's x mirrored around zero: with the next slot at x 20 the panel leaves
// to x -20, so it travels as far as the next one does coming in. The call only starts the tween;
// the caller does the waiting.
void ElementsManager::MoveOnlyCurrentElement(float duration, Engine::Ease ease) {
  if (!CurrentElement || !nextElement) return;
  auto* nextSlot = nextElement->transform()->parent();
  Engine::Vector3 away{-nextSlot->position().x, nextSlot->position().y,
                       nextElement->transform()->position().z};
  Engine::TweenMove(CurrentElement->transform(), away, duration).SetEase(ease);
}

// The slots stay where they are and the panels trade places. With slots at x 0 and 20, the current
// panel slides to -20 while the next slides from 20 to 0; then the old one jumps to 20, ready to
// come in again. Both slots are read before the wait, and the next panel is switched on before it
// moves so that it can be seen.
Engine::Routine ElementsManager::Move(float duration, bool isComplete, Engine::Ease ease) {
  if (!CurrentElement || !nextElement) co_return;
  Engine::Ref<ElementsView> current = CurrentElement, next = nextElement;
  auto* currentSlot = current->transform()->parent();
  auto* nextSlot = next->transform()->parent();
  if (!isComplete) next->gameObject()->SetActive(true);
  MoveOnlyCurrentElement(duration, ease);
  if (!isComplete) Engine::TweenMove(next->transform(), currentSlot->position(), duration).SetEase(ease);
  co_await Engine::WaitForSeconds(duration);
  // The panels are checked again because they may have been destroyed during the wait.
  if (!current || !next) co_return;
  current->transform()->SetPosition(nextSlot->position());
  // Each panel must end up under the slot it stands at, since CenterPosition and the next Move
  // find the slots through parent().
  current->transform()->SetParent(nextSlot, true);
  next->transform()->SetParent(currentSlot, true);
  CurrentElement = next;
  nextElement = current;
  nextElement->gameObject()->SetActive(false);
}

// ---- the character and the world ----

void ButtonView::Start() {
  // Keeps the effect quiet until Complete plays it.
  if (completeParticle) completeParticle->Stop();
}

void ButtonView::Select() {
  if (animator) animator->SetTrigger("touch");
}

void ButtonView::Complete() {
  if (animator) animator->SetTrigger("complete");
  if (completeParticle) completeParticle->Play();
}

// The trigger name is the enum name in lower case, so MOVE fires "move"; a new enum value needs an
// animator trigger of that name. The lambda takes unsigned char because std::tolower is undefined
// for negative values.
void PlayerView::SetAnimationTrigger(AnimationTriggers trigger) {
  if (!animator) return;
  std::string name(Engine::EnumName(trigger));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  animator->SetTrigger(name);
}

// Waits as long as the tween lasts, so the idle pose comes when the walk ends. The collider stays
// off afterwards; the Play step turns it on again.
Engine::Routine PlayerView::Move(Engine::Vector3 destination, float duration) {
  if (collider) collider->SetEnabled(false);
  SetAnimationTrigger(AnimationTriggers::MOVE);
  Engine::TweenMove(transform(), destination, duration).SetEase(Engine::Ease::Linear);
  co_await Engine::WaitForSeconds(duration);
  SetAnimationTrigger(AnimationTriggers::IDLE);
}

Engine::Routine PlayerView::MoveToOriginPos() {
  auto* m = game.Get();
  if (!m || !m->World) co_return;
  co_await Move(m->World->PlayerOriginPos(), moveAtStartStateDuration);
}

// If the zone or its end place is missing the character stays where it is, and the End step
// carries on.
Engine::Routine PlayerView::MoveToCompleteZone() {
  auto* m = game.Get();
  if (!m || !m->World || !m->World->completeZoneView || !m->World->completeZoneView->playerEndPosTr)
    co_return;
  co_await Move(m->World->completeZoneView->playerEndPosTr->position(), moveAtEndStateDuration);
}

// The collider is off while the answer is spoken, so tapping the character again can't overlap the
// speech. onComplete is called after the speech and only if the character still exists.
void PlayerView::Select(std::function<void()> onComplete) {
  auto* m = game.Get();
  if (!m) return;
  if (collider) collider->SetEnabled(false);
  if (buttonView) buttonView->Select();
  Engine::Ref<PlayerView> self = this;
  m->SayKeyword(m->answer, [self, onComplete = std::move(onComplete)] {
    if (!self) return;
    if (self->collider) self->collider->SetEnabled(true);
    if (onComplete) onComplete();
  });
}

// Turns the callback form into something a step can await. The flag is held by a shared pointer
// because the callback and the wait both use it and either may be the last to let go.
Engine::Routine PlayerView::Select() {
  auto done = std::make_shared<bool>(false);
  Select([done] { *done = true; });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

void PlayerView::Complete() {
  if (buttonView) buttonView->Complete();
}

void PlayerView::Update() {
  // The empty function picks the callback overload; a plain Select() would choose the one that
  // returns a routine.
  if (ZentriExerciseNumbers::PointerRay::PressedOn(collider.Get())) Select(std::function<void()>{});
}

// The effect plays alongside the sound, and the sound is awaited, so the outro does not start over
// it.
Engine::Routine CompleteZoneView::Complete() {
  if (completeParticle) completeParticle->Play(true);
  if (auto* m = game.Get()) co_await m->PlayOneShotWait(m->SoundData.complete);
}

Engine::Routine CompleteZoneView::Move(Engine::Vector3 destination, float duration, Engine::Ease ease) {
  Engine::TweenMove(transform(), destination, duration).SetEase(ease);
  co_await Engine::WaitForSeconds(duration);
}

Engine::Routine WorldView::ShowKeywords(std::vector<Keyword> choices) {
  if (elementsManager) co_await elementsManager->ShowKeywords(std::move(choices));
}

Engine::Routine WorldView::MoveElements() {
  if (elementsManager) co_await elementsManager->Move(moveDuration, false, moveEaseForPlay);
}

// Three tweens share one duration: the character's scale, the panel going out and the zone coming
// in. Only the zone's is awaited, which covers the others. The zone goes to the slot's centre,
// where the panel stood.
Engine::Routine WorldView::MoveToCompleteZone() {
  auto* m = game.Get();
  if (!m || !elementsManager || !completeZoneView) co_return;
  if (m->Player && completeZoneView->playerEndPosTr)
    Engine::TweenScale(m->Player->transform(), completeZoneView->playerEndPosTr->localScale(), moveDuration);
  Engine::Vector3 center = elementsManager->CenterPosition();
  elementsManager->MoveOnlyCurrentElement(moveDuration, moveEaseForEnd);
  co_await completeZoneView->Move(center, moveDuration, moveEaseForEnd);
}

// ---- the manager ----

ReadWritingManager::ReadWritingManager() : WritingManager(SOUND_BUNDLE_NAME, "ReadWriting") {}

// The parts are found and handed the manager before Initialize, whose checks need the world and
// the character.
void ReadWritingManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  Cursor = Engine::FindObjectOfType<Common::Cursor>(true);
  Player = Engine::FindObjectOfType<PlayerView>(true);
  World = Engine::FindObjectOfType<WorldView>(true);
  HandToParts();
  if (auto* fitted = Engine::FindObjectOfType<VeskCamera>())
    fitted->CalculateAndApplySize(minCameraSize, maxCameraSize);
  Initialize();
}

// The views reach the sounds, the answer and the step changes through game, and a sign without it
// ignores taps. A new kind of view that uses game has to be added here.
void ReadWritingManager::HandToParts() {
  if (Player) Player->game = this;
  if (!World) return;
  World->game = this;
  if (World->completeZoneView) World->completeZoneView->game = this;
  if (!World->elementsManager) return;
  for (auto& element : World->elementsManager->elementsViews) {
    if (!element) continue;
    element->game = this;
    for (auto& keyword : element->keywordViews)
      if (keyword) keyword->game = this;
  }
}

// Returns false, with no rounds begun, when the row is missing or a check fails. The list checks
// must come before the lists are indexed below: five effects and three guidance lines are read by
// fixed position.
bool ReadWritingManager::Initialize() {
  auto row = ReadRow<Orvane::MasterTableReadWritingActivity>();
  if (!row) return false;
  Activities::RowChecks need;
  need(static_cast<bool>(World && Player && freePenWriting), "the scene's world, character and board");
  WritingFrame::CheckFrameLists(need, {row->Keyword.size(), row->KeywordAudio.size(), row->SoundEffect.size(),
                                       5, row->GuidanceSentence.size(), row->GuidanceAudio.size(), 3,
                                       row->OutroSentence.size(), row->OutroSentenceAudio.size()});
  // Three signs are filled from the row's own keywords.
  need(row->Keyword.size() >= 3, "three keywords");
  if (!Accept(need)) return false;
  row_ = *row;
  const auto& fx = row_.SoundEffect;
  // Filled by position, so this order must match the fields of SoundMasterData: the five effects
  // are show, translate, write, erase and complete.
  SoundData = {row_.SoundCorrect, row_.SoundWrong, fx[0], fx[1], fx[2], fx[3], fx[4], row_.SoundBg};
  const auto& gs = row_.GuidanceSentence;
  const auto& ga = row_.GuidanceAudio;
  NarrationData = {{gs[0], ga[0]}, {gs[1], ga[1]}, {gs[2], ga[2]}};
  std::vector<Keyword> keywords;
  // A word and its audio are paired by index, so the two lists must run in the same order.
  for (size_t i = 0; i < row_.Keyword.size(); ++i)
    keywords.push_back({row_.Keyword[i], row_.KeywordAudio[i], {}});
  BeginRounds(std::move(keywords));
  return true;
}

void ReadWritingManager::Start() {
  if (refused()) return;
  StartRoutine(SceneStart());
}

void ReadWritingManager::OnCorrectKeyword() { ChangeTo<WritingState>(); }

void ReadWritingManager::OnCompleteWriting() { ChangeTo<MoveState>(); }

// Waits for the message box to be answered, then for the intro, and only then starts the gauge and
// the steps. The Start change is awaited before Play is requested. From there the steps are driven
// by the child's choice, the board's confirm and the Move step.
Engine::Routine ReadWritingManager::SceneStart() {
  auto pressed = std::make_shared<bool>(false);
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("COMMON_POPUP_VOLUME_REQUEST"),
                                  [pressed] { *pressed = true; });
  Engine::WaitUntil answered([pressed] { return *pressed; });
  co_await answered;
  Engine::Ref<ReadWritingManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, row_.IntroSentence, row_.OutroSentence,
                row_.IntroSentenceAudio, row_.OutroSentenceAudio, [self] {
                  if (self) self->introFinished_ = true;
                });
  // The wait also ends if the manager is gone, since the flag could then no longer be set.
  Engine::WaitUntil introEnded([self] { return !self || self->introFinished_; });
  co_await introEnded;
  if (countingUI) countingUI->PlayGuageCount();
  co_await stateMachine.Change(std::make_shared<StartState>());
  co_await stateMachine.Change(std::make_shared<PlayState>());
}

// Signs and character are locked and unlocked together; only the panel on stage is touched.
void ReadWritingManager::SetCurrentViewColliders(bool on) {
  if (Player && Player->collider) Player->collider->SetEnabled(on);
  if (World && World->elementsManager) World->elementsManager->SetKeywordViewColliders(on);
}

// The sound starts even if there is no main camera, in which case the routine returns without
// waiting.
Engine::Routine ReadWritingManager::MoveCamera(Engine::Vector3 destination) {
  PlayOnce(SoundData.translate);
  auto* camera = Engine::Camera::main();
  if (!camera) co_return;
  Engine::TweenMove(camera->transform(), destination, cameraMoveDuration).SetEase(Engine::Ease::Linear);
  co_await Engine::WaitForSeconds(cameraMoveDuration);
}

// Also puts the cursor back to its anchored origin, because BoardPrompt shows it without moving it
// and it would otherwise appear over the last sign pointed at.
void ReadWritingManager::HideCursor() {
  if (!Cursor) return;
  Cursor->SetCursor(Common::eCursorType::None, 0, {});
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(Cursor->transform()))
    rect->SetAnchoredPosition({0, 0});
}

// Both callbacks fire later on, so they hold Refs to the manager and the panel and do nothing when
// the manager is gone.
void ReadWritingManager::CreateChoiceTutorial(ElementsView* panel) {
  Engine::Ref<ReadWritingManager> self = this;
  Engine::Ref<ElementsView> at = panel;
  ExerciseTutorial::CreateExerciseTutorial(
      panel->gameObject(),
      [self, at] {
        if (self) self->StartRoutine(self->ChoiceTutorial(at));
      },
      [self, at] {
        if (self) self->StartRoutine(self->ChoiceAffordance(at));
      },
      "", "", 0);
}

// The hint timer is paused while the prompt is spoken, so a second hint can't come on top of it.
// The paths that go on past the check below resume it, at once without a cursor or through the
// cursor's callback.
Engine::Routine ReadWritingManager::ChoiceTutorial(Engine::Ref<ElementsView> panel) {
  if (!panel) co_return;
  ExerciseTutorial::Pause();
  co_await SayWait(NarrationData.listenAndTapTheCorrectWord);
  // A touch meanwhile has cleared the hint and restarted the timer.
  if (!panel || ExerciseTutorial::IsCleared()) co_return;
  SayKeyword(answer);
  if (!Cursor) {
    ExerciseTutorial::Resume();
    co_return;
  }
  // Points at the right sign; if none matches, the cursor shows where it already is.
  for (auto& view : panel->keywordViews)
    if (view && view->IsCorrect()) {
      Cursor->Move(view->transform()->position(), 0);
      break;
    }
  Cursor->SetCursor(Common::eCursorType::Touch, 2, [] { ExerciseTutorial::Resume(); });
}

// The milder hint: every sign on the panel is animated, so the answer is not given away. If the
// tutorial has ended during the speech, nothing is animated or resumed.
Engine::Routine ReadWritingManager::ChoiceAffordance(Engine::Ref<ElementsView> panel) {
  if (!panel) co_return;
  ExerciseTutorial::Pause();
  co_await SayWait(NarrationData.tapTheWord);
  if (!panel || !ExerciseTutorial::Tutorial()) co_return;
  for (auto& view : panel->keywordViews)
    if (view && view->animator) view->animator->SetTrigger("affordance");
  co_await KeywordWait(answer);
  ExerciseTutorial::Resume();
}

Engine::Routine ReadWritingManager::BoardPrompt() {
  if (!freePenWriting) co_return;
  ExerciseTutorial::Pause();
  if (Cursor) Cursor->SetCursor(Common::eCursorType::Other, 2, {});
  co_await SayWait(NarrationData.writeTheWordWithYourFinger);
  ExerciseTutorial::Resume();
}

// The hints stop first, so no prompt speaks over the closing board. The board is hidden only after
// its animation, and the step changes last.
Engine::Routine ReadWritingManager::ConfirmWriting() {
  ExerciseTutorial::StopTutorial();
  HideCursor();
  co_await WritingFrame::TriggerAndWait(boardAnimator.Get(), this, "hide");
  co_await Engine::WaitForSeconds(0.2f);
  if (freePenWriting) freePenWriting->Hide();
  OnCompleteWriting();
}

// Does the work of entering each step. Start and Play leave the next change to others, Writing
// waits for the board's callbacks, and Move chooses the next step itself.
Engine::Routine ReadWritingManager::EnterStep(WritingStep step) {
  switch (step) {
    case WritingStep::Start:
      SetCurrentViewColliders(false);
      PlayLoop(SoundData.background);
      if (Player) co_await Player->MoveToOriginPos();
      break;
    case WritingStep::Play: {
      // The index is raised on entering Play, so during Writing and Move it still names the round
      // being played.
      ++RoundIdx;
      // Without a result the list is empty: no signs are shown, but the step goes on to its
      // prompt.
      auto choices = CalculateQuestionKeywords(RoundIdx, 2).value_or(std::vector<Keyword>{});
      if (World) co_await World->ShowKeywords(std::move(choices));
      co_await SayWait(NarrationData.listenAndTapTheCorrectWord);
      if (Player) co_await Player->Select();
      // Signs become tappable only now, after they have appeared and the prompt and the answer
      // have been heard.
      SetCurrentViewColliders(true);
      break;
    }
    case WritingStep::Writing: {
      if (World) co_await MoveCamera(World->CameraUpPos());
      if (!freePenWriting) break;
      Engine::Ref<ReadWritingManager> self = this;
      auto prompt = [self] {
        if (self) self->StartRoutine(self->BoardPrompt());
      };
      // The same prompt serves both hint slots, as the board has just one instruction to repeat.
      ExerciseTutorial::CreateExerciseTutorial(freePenWriting->gameObject(), prompt, prompt, "", "", 0);
      freePenWriting->Show({answer.keyword, answer.audio, SOUND_BUNDLE_NAME});
      auto confirming = std::make_shared<bool>(false);
      // One confirm per board: a second press during the hide would start a second change.
      freePenWriting->confirmAction = [self, confirming] {
        if (!self || *confirming) return;
        *confirming = true;
        self->StartRoutine(self->ConfirmWriting());
      };
      freePenWriting->removeAction = [self] {
        if (self) self->PlayOnce(self->SoundData.erase);
      };
      // The writing sound loops while the pen is down. Its channel is kept so that lifting the pen
      // stops that sound alone; -1 means none is playing. Starting a stroke also counts as a touch
      // for the hints and clears the cursor.
      freePenWriting->drawingAction = [self](bool drawing) {
        if (!self) return;
        if (drawing) {
          self->writeChannel_ = self->PlayLoop(self->SoundData.write);
          ExerciseTutorial::OnTouch();
          if (self->Cursor) self->Cursor->SetCursor(Common::eCursorType::None, 0, {});
        } else if (self->writeChannel_ >= 0) {
          SoundManager::Stop(self->writeChannel_);
          self->writeChannel_ = -1;
        }
      };
      break;
    }
    case WritingStep::Move:
      // With three rounds, indexes 0 and 1 give 1 < 3 and 2 < 3 and lead to Play; index 2 gives 3
      // < 3, which fails, and leads to End.
      if (RoundIdx + 1 < RoundCount) {
        // The character walks on the spot while the panels slide past, which makes it look as if
        // it moves on.
        if (Player) Player->SetAnimationTrigger(PlayerView::AnimationTriggers::MOVE);
        if (World) co_await World->MoveElements();
        if (Player) Player->SetAnimationTrigger(PlayerView::AnimationTriggers::IDLE);
        co_await stateMachine.Change(std::make_shared<PlayState>());
      } else {
        co_await stateMachine.Change(std::make_shared<EndState>());
      }
      break;
    case WritingStep::End:
      if (Player) Player->SetAnimationTrigger(PlayerView::AnimationTriggers::MOVE);
      if (World) co_await World->MoveToCompleteZone();
      if (Player) co_await Player->MoveToCompleteZone();
      // Needed when MoveToCompleteZone returns early, as the walking pose set above would
      // otherwise stay on.
      if (Player) Player->SetAnimationTrigger(PlayerView::AnimationTriggers::IDLE);
      if (World && World->completeZoneView) co_await World->completeZoneView->Complete();
      ExerciseTutorial::StopTutorial();
      FinishWithOutro();
      break;
  }
}

// Clears up after a step. Leaving Play waits for the correct sound; leaving Writing hides the
// signs while the camera is still up, so the child comes back down to an empty panel, and the
// gauge counts after that. The other steps just let a frame pass.
Engine::Routine ReadWritingManager::ExitStep(WritingStep step) {
  if (step == WritingStep::Play) {
    ExerciseTutorial::StopTutorial();
    co_await PlayOneShotWait(SoundData.correct);
  } else if (step == WritingStep::Writing) {
    if (IsLastRound() && Player) Player->Complete();
    if (World && World->elementsManager) co_await World->elementsManager->HideKeywords(false);
    if (World) co_await MoveCamera(World->CameraDownPos());
    if (countingUI) countingUI->Counting(true, {});
  } else {
    co_await Engine::NextFrame();
  }
}

}  // namespace ReadWriting
