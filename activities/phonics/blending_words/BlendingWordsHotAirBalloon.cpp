/*
 * Finds the pieces of a hot-air balloon in the scene and drives their text, sounds, effects and
 * animations. Calls come from the manager and go down from the hot-air balloon to its row and on
 * to the small balloons, which read the current word and its sounds back through `host`.
 * References are gathered in Awake; a missing piece is logged there and later calls skip it.
 * Routines are awaited in turn, so a row sounds one part at a time.
 */
#include "activities/phonics/blending_words/BlendingWordsHotAirBalloon.h"

#include <utility>

#include "activities/phonics/blending_words/BlendingWordsManager.h"
#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/scene/Runtime.h"

namespace BlendingWords {

namespace {

// The first direct child whose name contains `part`.
Engine::Transform* ChildNamed(Engine::Transform* parent, std::string_view part) {
  // Sibling order decides between several matches: with "hairband" before "hair", a search for
  // "hair" returns "hairband". Grandchildren are not searched.
  for (int i = 0; i < parent->childCount(); ++i) {
    Engine::Transform* child = parent->GetChild(i);
    if (child->gameObject()->name().find(part) != std::string::npos) return child;
  }
  return nullptr;
}

}  // namespace

// ---- small balloon

void BlendingWordsBalloon::Awake() {
  // A reference that is already set is kept; the search only fills empty ones.
  if (!balloonText) balloonText = GetComponentInChildren<Engine::Text>(true);
  if (!balloonText) Debug::LogError("balloonText is null.");
  if (!playAnimator) playAnimator = GetComponentInChildren<Engine::Animator>(true);
  if (!playAnimator) Debug::LogError("playAnimator is null.");
  if (!playFX) playFX = GetComponentInChildren<Engine::ParticleSystem>(true);
  if (!playFX) Debug::LogError("playFX is null.");
  hotAirBalloon = GetComponentInParent<BlendingWordsHotAirBalloon>(true);
  if (!hotAirBalloon) Debug::LogError("hotAirBalloon is null.");
  front = GetComponentInParent<BlendingWordsFrontBalloons>(true);
  if (!front) Debug::LogError("front is null.");
}

void BlendingWordsBalloon::Start() {
  // The manager hands over `host` during its own Awake, which may run after this balloon's, so its
  // absence can only be judged here.
  if (!host) Debug::LogError("manager is null.");
}

// `partIndex` ties the balloon to its place in the word; PlayLetter later uses it to pick the part
// and its sound.
Engine::Routine BlendingWordsBalloon::Initialize(std::string part, int partIndex) {
  if (balloonText) balloonText->SetText(part);
  index = partIndex;
  co_await Engine::NextFrame();
}

void BlendingWordsBalloon::EnableChoicePlayFX(bool enable) {
  if (!playFX) return;
  if (enable) {
    // The object must be active before its particles can play, and on the way out they stop before
    // it is switched off.
    playFX->gameObject()->SetActive(true);
    playFX->Play();
  } else {
    playFX->Stop();
    playFX->gameObject()->SetActive(false);
  }
}

Engine::Routine BlendingWordsBalloon::PlayLetter(float wait) {
  auto* m = host.Get();
  if (playFX && !playFX->gameObject()->activeSelf()) playFX->gameObject()->SetActive(true);
  // The row's animator rests while this balloon plays its own animation, and comes back once the
  // sound has ended.
  if (front) front->SetAbleAnimator(false);
  if (playFX) playFX->Play();
  if (playAnimator) playAnimator->SetTrigger("Play");

  // Shared with the sound callback, so the flag stays valid whichever of the routine and the
  // callback finishes last.
  auto ended = std::make_shared<bool>(false);
  int word = m ? m->CurrentWord() : -1;
  if (m && word >= 0) {
    const auto& parts = m->KeywordPhonemes().at(word);
    const auto& sounds = m->KeywordPhonemesSound().at(word);
    // For the parts c, a, t, index 2 sounds the third part. Index 3, or the initial -1, marks the
    // sound as ended at once, so the wait below passes instead of hanging.
    if (index >= 0 && index < static_cast<int>(parts.size()) && index < static_cast<int>(sounds.size())) {
      Activities::ActivityBase::ReportAudio(parts[index]);
      m->PlayOn(SoundIndex::Phoneme, sounds[index], [ended] { *ended = true; });
    } else {
      *ended = true;
    }
  } else {
    *ended = true;
  }
  Engine::WaitUntil spoken([ended] { return *ended; });
  co_await spoken;
  if (playAnimator) playAnimator->SetTrigger("Init");
  if (front) front->SetAbleAnimator(true);
  if (playFX) playFX->Stop();
  // A tap passes 0 and skips this pause; the 0.5 used for the whole row separates the parts.
  if (wait > 0) co_await Engine::WaitForSeconds(wait);
}

void BlendingWordsBalloon::OnPointerDown(Engine::PointerEventData&) {
  if (!AbleTouch) return;
  // A tap replays the part; it is no touch for the idle tutorial.
  ExerciseTutorial::ResetTimer();
  if (hotAirBalloon && hotAirBalloon->Fennix())
    hotAirBalloon->Fennix()->SetTrigger(Engine::EnumName(AniType::Idle));
  StartRoutine(PlayLetter(0));
}

// ---- row of small balloons

void BlendingWordsFrontBalloons::Awake() {
  if (!animator) animator = GetComponentInChildren<Engine::Animator>(true);
  balloons.clear();
  // The order found here becomes the order of the parts, since InitializeBalloon numbers the
  // balloons by their place in this list.
  for (auto* balloon : GetComponentsInChildren<BlendingWordsBalloon>(true)) balloons.emplace_back(balloon);
  if (balloons.empty()) Debug::LogError("balloons is null.");
}

Engine::Routine BlendingWordsFrontBalloons::InitializeBalloon(std::vector<std::string> parts) {
  // Stops at the shorter of the two lists: four parts on three balloons show the first three, and
  // a balloon without a part keeps its old text and index.
  for (size_t i = 0; i < balloons.size(); ++i)
    if (balloons[i] && i < parts.size()) co_await balloons[i]->Initialize(parts[i], static_cast<int>(i));
}

Engine::Routine BlendingWordsFrontBalloons::AllBalloonPlaySound(float wait) {
  // Awaiting each balloon keeps the parts from overlapping; the pause also follows the last one.
  for (auto& balloon : balloons)
    if (balloon) co_await balloon->PlayLetter(wait);
}

void BlendingWordsFrontBalloons::SetAbleTouch(bool enable) {
  for (auto& balloon : balloons)
    if (balloon) balloon->AbleTouch = enable;
}

void BlendingWordsFrontBalloons::SetAbleBalloonAnimator(bool enable) {
  // Switches the small balloons' own animators, whereas SetAbleAnimator switches the one of the
  // row.
  for (auto& balloon : balloons)
    if (balloon && balloon->PlayAnimator()) balloon->PlayAnimator()->SetEnabled(enable);
}

void BlendingWordsFrontBalloons::SetAbleAnimator(bool enable) {
  if (animator && animator->enabled() != enable) animator->SetEnabled(enable);
}

void BlendingWordsFrontBalloons::SetTriggerFrontBalloons(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void BlendingWordsFrontBalloons::EnableChoicePlayFX(const BlendingWordsBalloon* keep) {
  // With a null `keep` the effects of the whole row go off.
  for (auto& balloon : balloons)
    if (balloon && balloon.Get() != keep) balloon->EnableChoicePlayFX(false);
}

// ---- basket

void BlendingWordsBasket::Awake() {
  if (auto* blank = transform()->Find("blank")) blank_ = blank->gameObject();
  if (!blank_) Debug::LogError("blank is null.");
  if (auto* sound = transform()->Find("sound")) sound_ = sound->gameObject();
  if (!sound_) Debug::LogError("sound is null.");
}

// ---- character

void BlendingWordsFennix::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (!animator) Debug::LogError("animator is null.");
  if (!hairRenderer)
    if (auto* hair = ChildNamed(transform(), "hair")) hairRenderer = hair->GetComponent<Engine::Renderer>();
  if (!hairRenderer) Debug::LogError("hairRenderer is null.");
}

Engine::Routine BlendingWordsFennix::InitializeFennix(std::shared_ptr<Engine::Texture> texture) {
  // The manager passes a null texture when it has no hair textures; the hair then keeps its look.
  if (hairRenderer && texture) hairRenderer->material()->SetMainTexture(std::move(texture));
  co_await Engine::NextFrame();
}

void BlendingWordsFennix::SetTrigger(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

// ---- hot-air balloon

void BlendingWordsHotAirBalloon::Awake() {
  animator_ = GetComponent<Engine::Animator>();
  if (!animator_) Debug::LogError("animator is null.");
  if (auto* fx = ChildNamed(transform(), "correct")) correctFX_ = fx->GetComponent<Engine::ParticleSystem>();
  if (!correctFX_) Debug::LogError("CorrectFX is null.");
  frontBalloons_ = GetComponentInChildren<BlendingWordsFrontBalloons>(true);
  if (!frontBalloons_) Debug::LogError("FrontBalloons is null.");
  basket_ = GetComponentInChildren<BlendingWordsBasket>(true);
  if (!basket_) Debug::LogError("Basket is null.");
  fennix_ = GetComponentInChildren<BlendingWordsFennix>(true);
  if (!fennix_) Debug::LogError("Fennix is null.");
  // The handler holds a checked reference instead of a bare `this`, so a message that comes after
  // the balloon is gone does nothing.
  Engine::Ref<BlendingWordsHotAirBalloon> self = this;
  OnMessage("SetIsAnimationEnd", [self] {
    if (auto* game = self ? self->host.Get() : nullptr) game->SetIsAnimationEnd();
  });
}

int BlendingWordsHotAirBalloon::BalloonCount() const {
  // Searches the children afresh because the manager counts them during its own Awake, when the
  // row's list may not be filled yet.
  return static_cast<int>(GetComponentsInChildren<BlendingWordsBalloon>(true).size());
}

Engine::Routine BlendingWordsHotAirBalloon::InitializeHotAirBalloon(std::vector<std::string> parts,
                                                                    std::shared_ptr<Engine::Texture> hair) {
  if (fennix_) co_await fennix_->InitializeFennix(std::move(hair));
  if (frontBalloons_) co_await frontBalloons_->InitializeBalloon(std::move(parts));
}

Engine::Routine BlendingWordsHotAirBalloon::AllBalloonPlaySound(float wait) {
  if (frontBalloons_) co_await frontBalloons_->AllBalloonPlaySound(wait);
}

void BlendingWordsHotAirBalloon::SetTrigger(const std::string& trigger) {
  if (animator_) animator_->SetTrigger(trigger);
}

}  // namespace BlendingWords
