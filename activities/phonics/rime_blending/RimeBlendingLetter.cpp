/*
 * Runs a slot as a small state machine that moves on when an animation ends. A change sets
 * rimeLetterState and then fires "hide"; OnFinishHideAni swaps the visible face for that state
 * while the slot is out of sight and fires "show"; OnFinishShowAni then plays the effect and
 * sounds for a judged block. A wrong block leads back to State_Blank, and a right one calls
 * onComplete and ends in NONE. Deferred callbacks hold an Engine::Ref and test it, because they
 * can run after the slot is gone.
 */
#include "activities/phonics/rime_blending/RimeBlendingLetter.h"

#include <utility>

#include "activities/common/Feedback.h"
#include "activities/phonics/rime_blending/RimeBlendingDataCollection.h"
#include "activities/phonics/rime_blending/RimeBlendingExample.h"
#include "engine/extensions/EngineExtension.h"

using State = RimeBlendingLetter::Rime_Letter_State;

void RimeBlendingLetter::Awake() {
  if (!letterAnim) letterAnim = GetComponent<Engine::Animator>();
  // These two names must match the events on the slot's show and hide clips. Without them a judged
  // block would never get past its hide animation.
  OnMessage("OnFinishShowAni", [this] { OnFinishShowAni(); });
  OnMessage("OnFinishHideAni", [this] { OnFinishHideAni(); });
}

// The enum value is the index into the list, so the right-answer effect must be at 0 and the
// wrong-answer effect at 1. A list that is too short gives null, which callers test for.
Engine::ParticleSystem* RimeBlendingLetter::Particle(PARTICLE_TYPE type) const {
  size_t i = static_cast<size_t>(type);
  return i < particles.size() ? particles[i].Get() : nullptr;
}

std::function<void(bool)> RimeBlendingLetter::DimmedEventCallback() {
  Engine::Ref<RimeBlendingLetter> self = this;
  return [self](bool d) {
    if (self) self->DimmedEvent(d);
  };
}

// Prepares the slot for word w, an index into the row's word lists; at() throws on a bad index
// such as -1. `complete` may be empty for a slot that is not the question, since it is called only
// after a right match.
void RimeBlendingLetter::Init(std::shared_ptr<RimeBlendingDataManager> dm, int w, CorrectType type,
                              bool question, RimeBlendingManager::DimmedAction dimmed,
                              std::function<void()> complete) {
  dataManager = std::move(dm);
  letterType = type;
  isQuestion = question;
  onDimmed = std::move(dimmed);
  onComplete = std::move(complete);
  isCorrect = false;
  compareExam = nullptr;
  bool onset = type == CorrectType::ONSET;
  correctLetter = (onset ? dataManager->Onset_Correct() : dataManager->Rime_Correct()).at(w);
  correctLetterSound = (onset ? dataManager->Onset_Audio() : dataManager->Rime_Audio()).at(w);
  if (correctObj)
    correctObj->Init(correctLetter, correctLetterSound, dataManager->soundFileBundleName,
                     DimmedEventCallback());
  // State_Exam has no case of its own in the animation handlers, so showing a slot that already
  // has its part plays no effect and swaps no face.
  rimeLetterState = question ? State::State_Blank : State::State_Exam;
  if (blankObj) blankObj->OnSwitch(question);
  if (correctObj) correctObj->OnSwitch(!question);
  if (wrongObj) wrongObj->OnSwitch(false);
}

void RimeBlendingLetter::Show() { Activities::Trigger(letterAnim, "show"); }
void RimeBlendingLetter::Hide() { Activities::Trigger(letterAnim, "hide"); }

// Judges by letter text, not by which block it is: with correctLetter "c", a block "c" gives
// State_Correct and a block "b" State_Wrong. A null block counts as wrong and is recorded with an
// empty answer.
bool RimeBlendingLetter::OnMatched(RimeBlendingExample* block) {
  compareExam = block;
  bool right = block && correctLetter == block->letter;
  // The block disappears while the slot shows its letter. A wrong one is switched on again at the
  // end of the rejection in OnFinishShowAni.
  if (block) block->gameObject()->SetActive(false);
  // State and isCorrect have to be set before "hide" is fired, because OnFinishHideAni picks the
  // next face from them.
  rimeLetterState = right ? State::State_Correct : State::State_Wrong;
  isCorrect = right;
  Activities::Trigger(letterAnim, "hide");
  auto& collection = RimeBlendingDataCollection::Instance();
  collection.currentData.answer = block ? block->letter : std::string();
  collection.currentData.question = correctLetter;
  collection.currentData.isCorrect = right;
  collection.SendDataCollection();
  return right;
}

void RimeBlendingLetter::OnResultPlaySoundLetter(std::function<void()> done) {
  onResultPlaySoundComplete = std::move(done);
  Engine::Ref<RimeBlendingLetter> self = this;
  if (correctObj)
    correctObj->PlayCorrectLetterSound([self] {
      // The callback is moved to a local before the call, so it can store a new one without
      // destroying itself while it runs.
      if (!self) return;
      if (auto next = std::move(self->onResultPlaySoundComplete)) next();
    });
  // Set at once, not when the sound ends: the next Hide then finds NONE in OnFinishHideAni and
  // clears the faces instead of showing one again.
  rimeLetterState = State::NONE;
}

void RimeBlendingLetter::OnDimmed(bool isDimm) {
  if (correctObj) correctObj->OnDimm(isDimm);
  if (blankObj) blankObj->OnDimm(isDimm);
}

void RimeBlendingLetter::DimmedEvent(bool d) {
  // The arguments are picture, onset, rime, blocks. An onset slot passes (true, false, true, true)
  // while it speaks, and four false values afterwards, which gives input back.
  if (!onDimmed) return;
  // Everything but this slot.
  if (letterType == CorrectType::ONSET)
    onDimmed(d, false, d, d);
  else if (letterType == CorrectType::RIME)
    onDimmed(d, d, false, d);
}

void RimeBlendingLetter::OnFinishHideAni() {
  switch (rimeLetterState) {
    // Reached after a wrong block's letter has been said. The wrong face raises the dimming but
    // does not lower it, so DimmedEvent(false) here is what lifts it and turns input back on.
    case State::State_Blank:
      if (wrongObj) wrongObj->OnSwitch(false);
      if (correctObj) correctObj->OnSwitch(false);
      if (blankObj) blankObj->OnSwitch(true);
      Activities::Trigger(letterAnim, "show");
      DimmedEvent(false);
      break;
    case State::State_Correct:
      if (!isCorrect || !correctObj) break;
      correctObj->Init(correctLetter, correctLetterSound, dataManager->soundFileBundleName,
                       DimmedEventCallback());
      if (blankObj) blankObj->OnSwitch(false);
      correctObj->OnSwitch(true);
      Activities::Trigger(letterAnim, "show");
      break;
    case State::State_Wrong:
      if (isCorrect || !wrongObj || !compareExam) break;
      // Letter, sound and bundle come from the dropped block, as this slot's own data describes
      // the right part.
      wrongObj->Init(compareExam->letter, compareExam->letterSound, compareExam->letterSoundBundle,
                     DimmedEventCallback());
      if (blankObj) blankObj->OnSwitch(false);
      wrongObj->OnSwitch(true);
      Activities::Trigger(letterAnim, "show");
      break;
    // Leaves the slot empty, with no "show", until the next Init.
    case State::NONE:
      if (wrongObj) wrongObj->OnSwitch(false);
      if (correctObj) correctObj->OnSwitch(false);
      if (blankObj) blankObj->OnSwitch(false);
      break;
    default:
      break;
  }
}

// Acts only on a judged block; a blank or given slot finishing its show falls through both
// branches. Both start with the particle effect and an effect sound, then wait 0.5 s. A wrong
// block then has its letter spoken before it is taken back, while a right one reports completion.
void RimeBlendingLetter::OnFinishShowAni() {
  Engine::Ref<RimeBlendingLetter> self = this;
  if (rimeLetterState == State::State_Wrong && !isCorrect) {
    if (auto* fx = Particle(PARTICLE_TYPE::TYPE_WRONG)) {
      fx->gameObject()->SetActive(true);
      fx->Play();
    }
    RimeBlendingDataManager::PlayOnFreeChannel(dataManager->Sfx_Wrong_Audio(),
                                               dataManager->soundFileBundleName, [self] {
                                                 if (!self) return;
                                                 EngineExtension::WaitForSeconds(self.Get(), 0.5f, [self] {
                                                   if (!self || !self->wrongObj) return;
                                                   self->wrongObj->PlayCorrectLetterSound([self] {
                                                     if (!self) return;
                                                     if (auto* fx = self->Particle(PARTICLE_TYPE::TYPE_WRONG))
                                                       fx->gameObject()->SetActive(false);
                                                     if (self->compareExam)
                                                       self->compareExam->gameObject()->SetActive(true);
                                                     // The state must be State_Blank before "hide" fires,
                                                     // or the end of that animation would bring up the
                                                     // wrong face once more.
                                                     self->rimeLetterState = State::State_Blank;
                                                     Activities::Trigger(self->letterAnim, "hide");
                                                   });
                                                 });
                                               });
  } else if (rimeLetterState == State::State_Correct && isCorrect) {
    if (auto* fx = Particle(PARTICLE_TYPE::TYPE_CORRECT)) {
      fx->gameObject()->SetActive(true);
      fx->Play();
    }
    RimeBlendingDataManager::PlayOnFreeChannel(dataManager->Sfx_Correct_Audio(),
                                               dataManager->soundFileBundleName, [self] {
                                                 if (!self) return;
                                                 EngineExtension::WaitForSeconds(self.Get(), 0.5f, [self] {
                                                   if (!self) return;
                                                   if (auto* fx = self->Particle(PARTICLE_TYPE::TYPE_CORRECT))
                                                     fx->gameObject()->SetActive(false);
                                                   // The manager's callback lets the round go on. No
                                                   // "hide" is fired here, so the right letter stays
                                                   // visible until the manager hides the slots.
                                                   if (auto done = self->onComplete) done();
                                                   self->rimeLetterState = State::NONE;
                                                 });
                                               });
  }
}
