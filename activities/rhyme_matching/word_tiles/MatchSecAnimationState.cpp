/*
 * Drives one name tag and its picture by listening to three hub events: drag start, match tried
 * and game end. Each tag hears the events of all words and compares them with its own word, read
 * from its text in Awake. A drag start stores the dragged word, which a later failed try needs, so
 * the two must arrive in that order. A right drop colours and squashes the tag, then runs a timed
 * reaction that ends by telling the hub; after the game ends, a tap on the picture replays the
 * same reaction.
 */
#include "activities/rhyme_matching/word_tiles/MatchSecAnimationState.h"

#include <algorithm>
#include <cmath>

#include "activities/common/ActivityBase.h"
#include "activities/rhyme_matching/word_tiles/MatchSecGlobalEventManager.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace ExerciseMatchSec {

using Hub = MatchSecGlobalEventManager;

namespace {
// Gives null for a null parent, an index past the last child or a missing component, so callers
// test the result and a template may leave parts out.
template <class T>
T* ChildComponent(Engine::Transform* t, int index) {
  return t && index < t->childCount() ? t->GetChild(index)->GetComponent<T>() : nullptr;
}
}  // namespace

// Parts are found by child index: 0 the text, 1 the border, 2 the border light, 3 the particles.
// Reordering the children in the template would mix them up.
void MatchSecAnimationState::Awake() {
  text_ = ChildComponent<Engine::Text>(transform(), 0);
  if (text_) thisText_ = text_->text();
  // The size is set before the fitting, because the preferred width is measured at the current
  // font size.
  if (text_) text_->SetFontSize(35);
  FitWidthToText();
  textBoxImage_ = GetComponent<Engine::Image>();
  if (textBoxImage_) textBoxImage_->SetColor({1, 1, 1, 1});
  textBoxBorderImage_ = ChildComponent<Engine::Image>(transform(), 1);
  textBoxBorderLightImage_ = ChildComponent<Engine::Image>(transform(), 2);
  if (transform()->childCount() > 3) particleEffect_ = transform()->GetChild(3)->gameObject();
  if (particleEffect_) particleEffect_->SetActive(false);
  // The handlers hold a checked reference instead of the bare pointer, so a call after the tag is
  // destroyed does nothing.
  Engine::Ref<MatchSecAnimationState> self = this;
  if (animateOBJ)
    if (auto* button = animateOBJ->GetComponent<Engine::Button>()) {
      button->onClick.AddListener([self] {
        if (self) self->MainImageClicked();
      });
      // The picture takes no taps until OnGameEnd turns its button on.
      button->SetInteractable(false);
    }
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([self] {
      if (self) self->MainNameTagClicked();
    });
  triedId_ = Hub::OnMatchTried().Connect([self](bool success, const std::string& value) {
    if (self) self->OnMatchTried(success, value);
  });
  dragId_ = Hub::OnDragStart().Connect([self](bool start, const std::string& word, bool tap) {
    if (self) self->OnDragStart(start, word, tap);
  });
  endId_ = Hub::OnGameEnd().Connect([self] {
    if (self) self->OnGameEnd();
  });
}

// The hub is reached through static functions and does not belong to this tag, so its connections
// are ended here by the ids kept in Awake.
void MatchSecAnimationState::OnDestroy() {
  Hub::OnMatchTried().Disconnect(triedId_);
  Hub::OnDragStart().Disconnect(dragId_);
  Hub::OnGameEnd().Disconnect(endId_);
}

// Sizes the tag around its word: a preferred width of 100 gives a tag 164 wide with a text box of
// 154. It ends by setting the font size to 0, so a caller who wants to fit again must set a real
// size first. An empty word leaves everything as it was.
void MatchSecAnimationState::FitWidthToText() {
  if (!text_ || thisText_.empty()) return;
  auto* m = host.Get();
  float width = text_->preferredWidth() + 64;
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()))
    rect->SetSizeDelta({width, static_cast<float>(m ? m->textBoxHeight : 80)});
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(text_->transform()))
    rect->SetSizeDelta({width - 10, 75});
  // The tag shows no word until its word is dropped on it.
  text_->SetFontSize(0);
}

// The border takes the colour now; the box itself is filled with it only after a right drop.
void MatchSecAnimationState::SetTextBoxColor(Engine::Color c) {
  textBoxColor_ = c;
  if (textBoxBorderImage_) textBoxBorderImage_->SetColor(c);
}

void MatchSecAnimationState::PlayVoice() {
  EngineExtension::PlayOneShotSound(audioClipText_, MatchSecHost::soundFolderName, 0);
  Activities::ActivityBase::ReportAudio(thisText_);
}

void MatchSecAnimationState::OnMatchTried(bool isSuccess, const std::string& value) {
  if (!isSuccess) {
    // On a failure the passed value is not looked at. The word from the last drag start decides,
    // so a wrongly dropped "cat" marks the tag of "cat", not the tag it was dropped on. The mark
    // is never cleared and turns on the hint for later drags.
    if (checkText_ == thisText_) isFirstFail_ = true;
    return;
  }
  if (value != thisText_) return;
  if (textBoxImage_) textBoxImage_->SetColor(textBoxColor_);
  if (textBoxBorderImage_) textBoxBorderImage_->gameObject()->SetActive(false);
  if (particleEffect_) {
    // Moved out from under the tag, so the squash below does not scale the particles too.
    particleEffect_->transform()->SetParent(transform()->parent(), true);
    particleEffect_->SetActive(true);
  }
  // Switched off before the scale tweens start, so the animator and the tweens do not both work on
  // the tag.
  if (auto* animator = TagAnimator()) animator->SetEnabled(false);
  auto seq = Engine::Tweens::CreateSequence();
  // The squash takes 0.3 + 0.3 + 0.2 = 0.8 seconds and is over before the reaction starts at 1.5.
  seq.Append(Engine::TweenScale(transform(), Engine::Vector3{1.3f, 0.9f, 1}, 0.3f));
  seq.Append(Engine::TweenScale(transform(), Engine::Vector3{0.9f, 1.5f, 1}, 0.3f));
  seq.Append(Engine::TweenScale(transform(), 1.0f, 0.2f));
  StartRoutine(AnimationState(animationType, reactionDelay));
}

// Waits, speaks the word, starts the movement for the type and then waits a fixed 2.5 seconds,
// whatever the length of the tweens. isReview_ is set from before the first wait until the end,
// which keeps MainImageClicked from starting a second run.
Engine::Routine MatchSecAnimationState::AnimationState(AnimationType type, float delay) {
  isReview_ = true;
  co_await Engine::WaitForSeconds(delay);
  PlayVoice();
  Engine::Transform* target = animateOBJ ? animateOBJ->transform() : nullptr;
  using Engine::Ease;
  switch (type) {
    case AnimationType::TurnAround:
      if (target)
        Engine::TweenLocalRotate(target, {0, 720, 0}, 2, Engine::RotateMode::FastBeyond360)
            .SetEase(Ease::OutBack);
      break;
    case AnimationType::ScaleUp:
      if (target) {
        Engine::TweenScale(target, 1.5f, 1.1f).SetEase(Ease::OutExpo);
        // Grows until 1.1 seconds, holds for one second, then shrinks from 2.1 to 3.1.
        Engine::TweenScale(target, 1.0f, 1).SetDelay(1.1f + 1).SetEase(Ease::InBack);
      }
      break;
    case AnimationType::RotateY:
      if (target) {
        // The tilt is about the z axis. Each later tween starts 0.1 seconds before the previous
        // one ends: 0 to 0.8, 0.7 to 1.4, 1.3 to 2.1.
        Engine::TweenLocalRotate(target, {0, 0, 20}, 0.8f).SetEase(Ease::InOutBack);
        Engine::TweenLocalRotate(target, {0, 0, -20}, 0.7f).SetDelay(0.7f).SetEase(Ease::OutBack);
        Engine::TweenLocalRotate(target, {0, 0, 0}, 0.8f).SetDelay(1.3f).SetEase(Ease::OutBack);
      }
      break;
    case AnimationType::OnOff:
      if (animateOBJ) StartRoutine(OnOffAnim(animateOBJ));
      break;
    case AnimationType::RedOnOff:
      if (animRedDots) StartRoutine(OnOffAnim(animRedDots));
      break;
    case AnimationType::ShakeLeftRight:
      if (auto* rect = target ? dynamic_cast<Engine::RectTransform*>(target) : nullptr) {
        float a = rect->anchoredPosition().x;
        Engine::TweenLocalMoveX(target, a + 12, 0.3f).SetEase(Ease::InOutBack);
        Engine::TweenLocalMoveX(target, a - 12, 0.3f).SetDelay(0.3f).SetEase(Ease::OutBack);
        Engine::TweenLocalMoveX(target, a + 15, 0.3f).SetDelay(0.6f).SetEase(Ease::OutBack);
        Engine::TweenLocalMoveX(target, a - 15, 0.3f).SetDelay(0.9f).SetEase(Ease::OutBack);
        Engine::TweenLocalMoveX(target, a, 0.5f).SetDelay(1.2f).SetEase(Ease::OutBack);
      }
      if (isHeartAnimGo && animHeartDots)
        for (int i = 0; i < animHeartDots->childCount(); ++i)
          StartRoutine(HeartAnim(animHeartDots->GetChild(i), static_cast<float>(i) * 0.5f));
      break;
    case AnimationType::ShakeRappidly:
      if (target) Engine::TweenShakePosition(target, 2, {10, 0, 0});
      break;
    case AnimationType::None:
      break;
    case AnimationType::RotateLeftRight:
      if (target) {
        // The resting angle is read before anything moves, so the two swings to zero and back end
        // where they began, after two seconds.
        Engine::Vector3 r = target->localEulerAngles();
        auto seq = Engine::Tweens::CreateSequence();
        seq.Append(Engine::TweenLocalRotate(target, {0, 0, 0}, 0.5f));
        seq.Append(Engine::TweenLocalRotate(target, r, 0.5f));
        seq.Append(Engine::TweenLocalRotate(target, {0, 0, 0}, 0.5f));
        seq.Append(Engine::TweenLocalRotate(target, r, 0.5f));
      }
      break;
  }
  co_await Engine::WaitForSeconds(reactionLength);
  // Both flags are cleared before the hub is told, so its listeners find the tag idle and the drag
  // closed.
  isReview_ = false;
  if (auto* m = host.Get()) m->isDragStart = false;
  Hub::MatchAnimationFinish(playCount);
}

// The waits add up, so the target shows at 0.1, hides at 0.2, shows at 0.4, hides at 0.6 and shows
// for good at 0.9. It is tested at each step because it can be destroyed during a wait.
Engine::Routine MatchSecAnimationState::OnOffAnim(Engine::Ref<Engine::GameObject> target) {
  co_await Engine::NextFrame();
  for (auto [wait, show] :
       {std::pair{0.1f, true}, {0.1f, false}, {0.2f, true}, {0.2f, false}, {0.3f, true}}) {
    co_await Engine::WaitForSeconds(wait);
    if (target) target->SetActive(show);
  }
}

Engine::Routine MatchSecAnimationState::HeartAnim(Engine::Ref<Engine::Transform> heart, float delay) {
  auto* rect = heart ? dynamic_cast<Engine::RectTransform*>(heart.Get()) : nullptr;
  if (!rect) co_return;
  Engine::Vector2 p = rect->anchoredPosition();
  defaultHeartPos_ = p;
  float dx = Engine::Random::Range(-40.0f, 40.0f), dy = Engine::Random::Range(40.0f, 60.0f);
  co_await Engine::WaitForSeconds(delay);
  Engine::Ref<MatchSecAnimationState> self = this;
  // The drift lasts 3 seconds, but the fades below take about 0.5 + 0.1 + 1 = 1.6, so the heart is
  // already invisible when it is moved at the end.
  Engine::TweenAnchorPos(rect, {p.x + dx, p.y + dy}, 3)
      .SetEase(Engine::Ease::OutExpo)
      .OnComplete([self, heart] {
        if (self && heart)
          if (auto* r = dynamic_cast<Engine::RectTransform*>(heart.Get()))
            r->SetAnchoredPosition(self->defaultHeartPos_);
      });
  auto* image = heart->GetComponent<Engine::Image>();
  float alpha = 0;
  for (; alpha < 1; co_await Engine::NextFrame()) {
    // Clamped so that a long frame cannot overshoot; the loops end at exactly 1 and 0.
    alpha = std::min(1.0f, alpha + 2 * Engine::Time::deltaTime());
    if (image) image->SetColor({1, 1, 1, alpha});
  }
  co_await Engine::WaitForSeconds(0.1f);
  for (; alpha > 0; co_await Engine::NextFrame()) {
    alpha = std::max(0.0f, alpha - Engine::Time::deltaTime());
    if (image) image->SetColor({1, 1, 1, alpha});
  }
}

void MatchSecAnimationState::OnDragStart(bool isStart, const std::string& word, bool isClicked) {
  // Stored for each drag, also of other words, because OnMatchTried compares it when the try
  // fails.
  checkText_ = word;
  if (isFirstFail_ && word == thisText_) {
    if (isStart) {
      Activities::ActivityBase::ReportAudio(thisText_);
      if (auto* animator = TagAnimator()) animator->SetBool("onoff", true);
    } else if (!isClicked) {
      if (auto* animator = TagAnimator()) animator->SetBool("onoff", false);
    }
  }
  if (isClicked && word == thisText_) PlayVoice();
}

// The voice plays at any time, but the tap is recorded only once the game is complete.
void MatchSecAnimationState::MainNameTagClicked() {
  PlayVoice();
  auto* m = host.Get();
  // The review record counts the drags of this tag's own word; the count of whichever tile was
  // dragged last (totalTryCountForDataCollection) would say nothing of this word.
  if (m && m->IsGameComplete())
    m->KeywordPalyDataCollection(thisText_, m->DragCountOf(thisText_), false, true);
}

void MatchSecAnimationState::OnGameEnd() {
  if (textBoxBorderLightImage_) {
    // Made transparent before it is activated, so the light does not flash at full strength before
    // the glow begins.
    textBoxBorderLightImage_->SetColor({1, 1, 1, 0});
    textBoxBorderLightImage_->gameObject()->SetActive(true);
    StartRoutine(Glow());
  }
  glow_ = true;
  if (animateOBJ)
    if (auto* button = animateOBJ->GetComponent<Engine::Button>()) button->SetInteractable(true);
}

Engine::Routine MatchSecAnimationState::Glow() {
  for (float elapsed = 0;; co_await Engine::NextFrame()) {
    elapsed += Engine::Time::deltaTime();
    float phase = std::fmod(elapsed, 3.0f);
    float alpha = phase < 1.5f ? phase / 1.5f : 2 - phase / 1.5f;
    if (textBoxBorderLightImage_) textBoxBorderLightImage_->SetColor({1, 1, 1, alpha});
  }
}

void MatchSecAnimationState::MainImageClicked() {
  auto* m = host.Get();
  if (!m || !m->IsGameComplete() || isReview_) return;
  // A replay starts without the 1.5 second delay of a right drop, but it also ends by reporting to
  // the hub.
  StartRoutine(AnimationState(animationType, 0));
}

}  // namespace ExerciseMatchSec
