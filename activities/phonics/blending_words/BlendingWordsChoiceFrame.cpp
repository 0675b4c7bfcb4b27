/*
 * Deals the words of a round to the cards, says a card's word when it is pressed and judges its
 * drop on the balloon's basket. A press claims the frame through IsPlaying and PlayingChoice,
 * which locks the other cards until the sound ends. A drop goes from OnDrop through CheckCorrect
 * to DropFlow, which logs the answer and then either puts the card in the basket and sets the
 * manager's IsDone, or brings the card home and lets it be touched again. The host must be set
 * before InitializeChoice runs, because the frame uses it there without a check.
 */
#include "activities/phonics/blending_words/BlendingWordsChoiceFrame.h"

#include <algorithm>
#include <utility>

#include "activities/common/Shuffles.h"
#include "activities/phonics/blending_words/BlendingWordsHotAirBalloon.h"
#include "activities/phonics/blending_words/BlendingWordsManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace BlendingWords {

// ---- card

void BlendingWordsChoice::Awake() {
  // References that are already set are kept; only the empty ones are looked up.
  if (!mainCanvas) mainCanvas = GetComponentInParent<Engine::Canvas>(true);
  if (!mainCanvas) Debug::LogError("mainCanvas is null.");
  if (mainCanvas && !graphicRaycaster)
    graphicRaycaster = mainCanvas->GetComponent<Engine::GraphicRaycaster>();
  if (!graphicRaycaster) Debug::LogError("graphicRaycaster is null.");
  if (!image) image = GetComponent<Engine::Image>();
  if (!image) Debug::LogError("image is null.");
  auto effects = GetComponentsInChildren<Engine::ParticleSystem>(true);
  if (effects.empty()) Debug::LogError("A card has no particle effect.");
  // The two effects are told apart by whether the object's name contains "wrong". The first of
  // each kind is taken.
  for (auto* effect : effects) {
    bool wrong = effect->gameObject()->name().find("wrong") != std::string::npos;
    if (wrong && !wrongFX) wrongFX = effect;
    if (!wrong && !playFX) playFX = effect;
  }
  if (!wrongFX) Debug::LogError("wrongFX is null.");
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (!animator) Debug::LogError("animator is null.");
  if (transform()->parent()) choiceFrame = transform()->parent()->GetComponent<BlendingWordsChoiceFrame>();
  // This world position is where the card returns after a miss or a wrong word.
  originPos = transform()->position();
  drag_ = GetComponent<Activities::DragPiece>();
  if (!drag_) drag_ = gameObject()->AddComponent<Activities::DragPiece>();
  // The card moves in front of the frame (z -1) without rising over its siblings, and is judged at
  // the end of the drag; it finds its own way back.
  drag_->settings.followZ = -1.0f;
  drag_->settings.raiseWhileDragging = false;
  drag_->settings.returnHomeOnTap = false;
  drag_->settings.dropOn = Activities::DragPiece::Settings::DropMoment::EndDrag;
  // The callbacks hold a reference and test it before use, so one that fires after the card is
  // gone does nothing.
  Engine::Ref<BlendingWordsChoice> self = this;
  drag_->mayPress = [self](const Activities::DragPiece&) { return self && self->MayTouch(); };
  // The test for a hit matters: without it, no hit and no basket would both be null and count as a
  // match.
  drag_->dropTest = [self](Engine::GameObject* hit) { return self && hit && hit == self->BasketBlank(); };
  drag_->onPress = [self](Activities::DragPiece&) {
    if (self) self->OnPress();
  };
  drag_->onBeginDrag = [self](Activities::DragPiece&) {
    if (!self) return;
    self->isBeginDrag = true;
    // The host needs no check here, as MayTouch lets no press through without one.
    self->host.Get()->StartLineDataCollection();
    ExerciseTutorial::OnTouch();
  };
  drag_->onFollow = [](Activities::DragPiece&) { ExerciseTutorial::ResetTimer(); };
  drag_->onDrop = [self](Activities::DragPiece&, Engine::GameObject* basket, const auto&) {
    if (self) self->OnDrop(basket);
  };
}

Engine::GameObject* BlendingWordsChoice::BasketBlank() const {
  return hotAirBalloon && hotAirBalloon->Basket() ? hotAirBalloon->Basket()->Blank() : nullptr;
}

void BlendingWordsChoice::Start() {
  if (!host) Debug::LogError("manager is null.");
}

std::string BlendingWordsChoice::Keyword() const {
  auto* m = host.Get();
  if (!m || !m->Info() || index < 0 || index >= static_cast<int>(m->Info()->KeywordText.size())) return {};
  return m->Info()->KeywordText[index];
}

Engine::Routine BlendingWordsChoice::Initialize(int wordIndex) {
  AbleTouch = false;
  isBeginDrag = false;
  isWrongAnswerDrop = false;
  index = wordIndex;
  // A zero vector means "not stored yet". The first call keeps the starting place, and later
  // rounds put the card back there, since a rightly dropped card still lies in the basket with its
  // image off.
  if (originPosforReset == Engine::Vector3{}) originPosforReset = transform()->position();
  if (image) image->SetEnabled(true);
  transform()->SetPosition(originPosforReset);
  hotAirBalloon = host ? host.Get()->CurrentAirBalloon() : nullptr;
  if (!hotAirBalloon) Debug::LogError("hotAirBalloon is null.");
  // InitializeChoice awaits the cards one after another, so dealing takes one frame for each card.
  co_await Engine::NextFrame();
}

void BlendingWordsChoice::EnableChoicePlayFX(bool enable) {
  if (!playFX) return;
  if (enable) {
    playFX->gameObject()->SetActive(true);
    playFX->Play();
  } else {
    playFX->Stop();
    playFX->gameObject()->SetActive(false);
  }
}

// The card whose word is playing stays touchable, so the press that started the sound can go on
// into a drag.
bool BlendingWordsChoice::MayTouch() const {
  if (!AbleTouch || !host) return false;
  return !choiceFrame || !choiceFrame->IsPlaying || choiceFrame->PlayingChoice.Get() == this;
}

void BlendingWordsChoice::OnPress() {
  if (choiceFrame) {
    choiceFrame->SetAnimatorEnable(false);
    choiceFrame->PlayingChoice = this;
    choiceFrame->IsPlaying = true;
  }
  ExerciseTutorial::OnTouch();
  if (hotAirBalloon && hotAirBalloon->Fennix())
    hotAirBalloon->Fennix()->SetTrigger(Engine::EnumName(AniType::Idle));
  if (animator) animator->SetTrigger("Play");
  EnableChoicePlayFX(true);
  const auto& r = *host.Get()->Info();
  if (index < 0 || index >= static_cast<int>(r.KeywordAudio.size())) return;
  Activities::ActivityBase::ReportAudio(r.KeywordText[index]);
  Engine::Ref<BlendingWordsChoice> self = this;
  // The lock on the other cards ends with the sound, not when the finger lifts. The frame's
  // animator, switched off at the press, comes back on at the same moment.
  host.Get()->PlayOn(SoundIndex::Keyword, r.KeywordAudio[index], [self] {
    if (!self) return;
    if (self->animator) self->animator->SetTrigger("Init");
    if (self->playFX) self->playFX->Stop();
    if (auto* frame = self->choiceFrame.Get()) {
      frame->PlayingChoice = nullptr;
      frame->IsPlaying = false;
      frame->SetAnimatorEnable(true);
    }
  });
}

void BlendingWordsChoice::OnDrop(Engine::GameObject* basket) {
  if (!isBeginDrag || !MayTouch()) return;
  // Touches stay off until DropFlow has brought the card home, so it cannot be picked up while it
  // is moving. After a right drop they stay off.
  AbleTouch = false;
  isBeginDrag = false;
  ExerciseTutorial::ResetTimer();
  StartRoutine(DropFlow(CheckCorrect(basket)));
}

// There are two kinds of false. A drop beside the basket leaves isWrongAnswerDrop unset and the
// card simply glides back; a wrong word sets it, and DropFlow plays the wrong effect.
bool BlendingWordsChoice::CheckCorrect(Engine::GameObject* basket) {
  if (!basket) {
    Debug::Log("Drop wrong place");
    return false;
  }
  if (host && index == host.Get()->CurrentWord()) return true;
  isWrongAnswerDrop = true;
  return false;
}

Engine::Routine BlendingWordsChoice::DropFlow(bool correct) {
  auto* m = host.Get();
  int word = m->CurrentWord();
  std::string question = word >= 0 ? m->Info()->KeywordText[word] : std::string();
  // The answer is logged before any movement, so the record does not wait for the animation.
  m->BlendingWordsDataCollection(question,
                                 choiceFrame ? choiceFrame->choiceKeywordList : std::vector<std::string>{},
                                 Keyword(), correct);
  if (correct) {
    Engine::GameObject* blank = hotAirBalloon->Basket()->Blank();
    co_await Move(blank->transform()->position(), true);
    if (image) image->SetEnabled(false);
    // Set only after the card has arrived and its image is hidden, so whoever waits for IsDone
    // does not go on while the card is still moving.
    m->IsDone = true;
    co_return;
  }
  if (isWrongAnswerDrop) {
    m->PlayEffect(SFXIndex::Wrong);
    if (hotAirBalloon && hotAirBalloon->Fennix())
      hotAirBalloon->Fennix()->SetTrigger(Engine::EnumName(AniType::Wrong));
    co_await WrongFlow();
    isWrongAnswerDrop = false;
    AbleTouch = true;
    co_return;
  }
  co_await Move(originPos, false);
  AbleTouch = true;
}

// The loop ends when t reaches 0.1, which takes 0.1 seconds for a right drop and 0.5 otherwise.
// Each frame covers the share t of the distance still left, so the card speeds up. With frames of
// 0.02 seconds, a right drop moves by 2, 4, 6, 8 and about 10 percent of the rest, and the last
// line sets it exactly on the target.
Engine::Routine BlendingWordsChoice::Move(Engine::Vector3 target, bool correct) {
  float t = 0;
  const float rate = correct ? 1.0f : 0.2f;
  for (;;) {
    t += Engine::Time::deltaTime() * rate;
    Engine::Vector3 at = transform()->position();
    transform()->SetPosition(at + (target - at) * std::clamp(t, 0.0f, 1.0f));
    if (t >= 0.1f) break;
    co_await Engine::NextFrame();
  }
  transform()->SetPosition(target);
}

void BlendingWordsChoice::SetAlpha(float alpha) {
  if (!image) return;
  Engine::Color c = image->color();
  c.a = alpha;
  image->SetColor(c);
}

Engine::Routine BlendingWordsChoice::WrongFlow() {
  if (wrongFX) wrongFX->Play();
  EnableChoicePlayFX(false);
  co_await Engine::WaitForSeconds(0.5f);
  float alpha = 1;
  for (;;) {
    alpha -= Engine::Time::deltaTime() * 3;
    SetAlpha(std::max(alpha, 0.0f));
    if (alpha < 0.1f) break;
    co_await Engine::NextFrame();
  }
  alpha = 0;
  SetAlpha(0);
  // The jump home happens at alpha 0, so it is not seen.
  transform()->SetPosition(originPos);
  co_await Engine::WaitForSeconds(0.5f);
  for (;;) {
    alpha += Engine::Time::deltaTime() * 3;
    SetAlpha(std::min(alpha, 1.0f));
    if (alpha > 0.9f) break;
    co_await Engine::NextFrame();
  }
  SetAlpha(1);
  // Only reactivates the effect's object, which was switched off above; it is played again at the
  // next press.
  if (playFX) playFX->gameObject()->SetActive(true);
}

// ---- frame

void BlendingWordsChoiceFrame::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (!animator) Debug::LogError("animator is null.");
  choices_.clear();
  for (auto* choice : GetComponentsInChildren<BlendingWordsChoice>(true)) choices_.emplace_back(choice);
  if (choices_.empty()) Debug::LogError("choices is null.");
}

void BlendingWordsChoiceFrame::Start() {
  if (!host) Debug::LogError("manager is null.");
}

void BlendingWordsChoiceFrame::OnEnable() {
  auto* m = host.Get();
  // The opening animation is triggered only before the game has started, so enabling the frame
  // again later does not replay it.
  if (m && !m->IsStartGame) SetTrigger("Init");
}

Engine::Routine BlendingWordsChoiceFrame::InitializeChoice(int word) {
  // Drops any lock left from the last round; otherwise a card still marked as playing would keep
  // the others from being touched.
  IsPlaying = false;
  PlayingChoice = nullptr;
  AnswerChoice = nullptr;
  choiceList.clear();
  choiceKeywordList.clear();
  choiceList.push_back(word);
  // The row holds at least as many words as there are cards (checked before the first round).
  while (choiceList.size() < choices_.size()) {
    int r = Engine::Random::Range(0, host.Get()->RoundCount);
    // Words already dealt are drawn again, so no two cards share a word.
    if (std::find(choiceList.begin(), choiceList.end(), r) == choiceList.end()) choiceList.push_back(r);
  }
  // The answer is put in first and then shuffled. For word 2 and three cards, {2, 0, 4} may become
  // {4, 2, 0}; the second card is then AnswerChoice, and choiceKeywordList follows the same card
  // order.
  Activities::Shuffle(choiceList);
  const auto& keywords = host.Get()->Info()->KeywordText;
  for (size_t i = 0; i < choices_.size(); ++i) {
    if (choiceList[i] == word) AnswerChoice = choices_[i];
    choiceKeywordList.push_back(keywords[choiceList[i]]);
    if (choices_[i]) co_await choices_[i]->Initialize(choiceList[i]);
  }
}

void BlendingWordsChoiceFrame::SetAbleTouch(bool enable) {
  for (auto& choice : choices_)
    if (choice) choice->AbleTouch = enable;
}

void BlendingWordsChoiceFrame::SetAnimatorEnable(bool enable) {
  if (animator && animator->enabled() != enable) animator->SetEnabled(enable);
}

void BlendingWordsChoiceFrame::SetTrigger(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

// Stops the play effect on every card but keep; with a null keep, no card is spared.
void BlendingWordsChoiceFrame::EnableChoicePlayFX(const BlendingWordsChoice* keep) {
  for (auto& choice : choices_)
    if (choice && choice.Get() != keep) choice->EnableChoicePlayFX(false);
}

}  // namespace BlendingWords
