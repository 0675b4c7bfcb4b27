/*
 * Runs a character's animations, sounds and dragging, both for those the child drags and for the
 * passengers on the wheel. CNSVFennixDragHandler turns drag events into OnTap, OnBeginDrag and
 * OnDrop. A drop goes to OnCollectCheck, which asks the seat for a verdict, puts the character
 * back and sends the record. Talk, WrongReaction and CelebrateFlow start an animation and a sound,
 * then wait on flags set by the end callbacks. Those callbacks hold a Ref to the character and
 * test it, because it may be gone by the time they run.
 */
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelFennix.h"

#include <memory>
#include <utility>

#include "activities/phonics/consonant_short_vowel/CNSVDataCollection.h"
#include "activities/phonics/consonant_short_vowel/CNSVSeatCheck.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

namespace {
constexpr const char* kIdle = "idle_01";
}

// Any index other than 1 to 3 gets the fourth look.
std::string ConsonantsAndShortVowelFennix::GetIdxFennixSkinName(int idx) {
  switch (idx) {
    case 1:
      return "hair_01";
    case 2:
      return "hair_02";
    case 3:
      return "hair_03";
    default:
      return "hair_04";
  }
}

void ConsonantsAndShortVowelFennix::Awake() {
  if (fennixSpine && fennixSpine->transform()->parent())
    fennixParent = fennixSpine->transform()->parent()->gameObject();
  // A handler that is already set is kept.
  if (!fennixUIDragHandle) fennixUIDragHandle = GetComponent<CNSVFennixDragHandler>();
  if (fennixParent) fennixParent->SetActive(false);
}

// The skin the skeleton wears comes first; the remembered name serves only when there is no
// figure.
std::string ConsonantsAndShortVowelFennix::FennixSkinName() const {
  return fennixSpine ? fennixSpine->skeleton().skinName() : currentSkinName;
}

std::string ConsonantsAndShortVowelFennix::CurrentAnimation() const {
  auto entry = fennixSpine ? fennixSpine->animationState().GetCurrent(0) : nullptr;
  return entry ? entry->animationName : std::string();
}

void ConsonantsAndShortVowelFennix::InitFennix(int idx, ConsonantsAndShortVowelData::Letter letter,
                                               ConsonantsAndShortVowelData* data, InputEnable onInputEnable) {
  InitFerrisFennix(GetIdxFennixSkinName(idx));
  letterData = std::move(letter);
  dataManager = data;
  OnInputEnable = std::move(onInputEnable);
}

// Also used by a seat to give its passenger the look of the dropped character. The name is kept
// even without a figure, so FennixSkinName can still answer.
void ConsonantsAndShortVowelFennix::InitFerrisFennix(const std::string& skinName) {
  currentSkinName = skinName;
  if (!fennixSpine) return;
  fennixSpine->skeleton().SetSkin(skinName);
  // In Spine a new skin does not by itself reset the slots, so without this they could keep
  // attachments from the old one.
  fennixSpine->skeleton().SetSlotsToSetupPose();
}

// An index outside the questions keeps the letter held before.
void ConsonantsAndShortVowelFennix::InitData(ConsonantsAndShortVowelData* data, int index) {
  dataManager = data;
  if (data && index >= 0 && index < static_cast<int>(data->letterQuestions.size()))
    letterData = data->letterQuestions[index];
}

void ConsonantsAndShortVowelFennix::SetActiveFennix(bool active) {
  if (fennixParent) fennixParent->SetActive(active);
}

// Clearing the tracks also drops an idle that PlayOnce had queued.
void ConsonantsAndShortVowelFennix::PlayLoop(const std::string& animation) {
  if (!fennixSpine) return;
  fennixSpine->animationState().ClearTracks();
  fennixSpine->animationState().SetAnimation(0, animation, true);
}

void ConsonantsAndShortVowelFennix::PlayOnce(const std::string& animation, std::function<void()> onEnd) {
  if (!fennixSpine) {
    // Without a figure the end is reported at once, so that a routine waiting for it does not
    // hang.
    if (onEnd) onEnd();
    return;
  }
  auto& state = fennixSpine->animationState();
  state.ClearTracks();
  auto entry = state.SetAnimation(0, animation, false);
  if (onEnd) {
    // Lets onEnd through once, however often Complete is raised. The flag is shared because copies
    // of the callback must see the same value.
    auto fired = std::make_shared<bool>(false);
    entry->Complete.Connect([onEnd, fired](Engine::TrackEntry&) {
      if (*fired) return;
      *fired = true;
      onEnd();
    });
  }
  // Queued behind the animation on the same track, so the figure falls back to idle by itself.
  state.AddAnimation(0, kIdle, true);
}

// The folder name used without data is the same as the data's own bundle name.
void ConsonantsAndShortVowelFennix::PlaySound(const std::string& sound, std::function<void()> onEnd) const {
  std::string folder =
      dataManager ? dataManager->soundFileBundleName : std::string("Sounds_zentri_pa_cnv_sounds");
  EngineExtension::PlayOneShotSound(sound, folder, SoundManager::FindIndex(), std::move(onEnd));
}

// Names no character, unlike OnBeginDrag, which passes the skin of the one being dragged.
void ConsonantsAndShortVowelFennix::AllInput(bool enable) const {
  if (OnInputEnable) OnInputEnable(enable, "");
}

void ConsonantsAndShortVowelFennix::Appear(float duration) {
  Engine::Ref<ConsonantsAndShortVowelFennix> self = this;
  EngineExtension::WaitForSeconds(this, duration, [self] {
    if (!self) return;
    self->SetActiveFennix(true);
    self->PlayOnce("apper_02");
  });
}

Engine::Routine ConsonantsAndShortVowelFennix::Talk() {
  // Cleared before anything starts: PlayOnce may report its end at once, and a later reset would
  // lose that.
  isTalkComplete = isTalkAudioComplete = false;
  if (letterData) CommonDataCollectionManager::AudioPlayed(letterData->letter);
  Engine::Ref<ConsonantsAndShortVowelFennix> self = this;
  PlaySound(letterData ? letterData->letterAudio : std::string(), [self] {
    if (self) self->isTalkAudioComplete = true;
  });
  PlayOnce("talk_01", [self] {
    if (self) self->isTalkComplete = true;
  });
  // Ends as well when the character is gone, so the wait cannot outlast it.
  Engine::WaitUntil talked([self] { return !self || self->IsTalkComplete(); });
  co_await talked;
}

void ConsonantsAndShortVowelFennix::Exit(float duration) {
  Engine::Ref<ConsonantsAndShortVowelFennix> self = this;
  EngineExtension::WaitForSeconds(this, duration, [self] {
    // Tested after the delay, since the character may have been hidden in the meantime.
    if (!self || !self->fennixParent || !self->fennixParent->activeSelf()) return;
    self->PlayOnce("exit_02", [self] {
      if (self) self->SetActiveFennix(false);
    });
  });
}

void ConsonantsAndShortVowelFennix::Affordance() { PlayOnce("affodence_01"); }

void ConsonantsAndShortVowelFennix::OnTap() {
  // A tap counts only while the drag handler is enabled and no earlier tap is still being
  // answered.
  if (!fennixUIDragHandle || !fennixUIDragHandle->enabled() || isPlayClickFennixSound) return;
  StartRoutine(TapTalk());
}

Engine::Routine ConsonantsAndShortVowelFennix::TapTalk() {
  isPlayClickFennixSound = true;
  AllInput(false);
  co_await Talk();
  AllInput(true);
  isPlayClickFennixSound = false;
}

void ConsonantsAndShortVowelFennix::OnBeginDrag() {
  ExerciseTutorial::OnTouch();
  ExerciseTutorial::Pause();
  isDrag = true;
  // The place ResetPosition returns to; it stays valid until OnDrop clears it.
  oldPosition = transform()->position();
  PlayLoop("move_idle_01");
  if (dataManager) PlaySound(dataManager->SfxDetachAudio());
  if (OnInputEnable) OnInputEnable(false, FennixSkinName());
  if (auto* line = CNSVDataCollection::Instance().LineDataCollection()) line->StartDataCollection();
}

void ConsonantsAndShortVowelFennix::OnDrop(Engine::GameObject* seat) {
  if (isDrag) {
    if (dataManager) PlaySound(dataManager->SfxAttachAudio());
    // The drawn line has to be in the record before OnCollectCheck, which sends it.
    if (auto* line = CNSVDataCollection::Instance().LineDataCollection())
      CNSVDataCollection::Instance().currentData.line = line->GetLineData();
    OnCollectCheck(seat);
  }
  // Cleared only after the check, whose branches all move the character back to this position.
  oldPosition = Engine::Vector3::zero();
  isDrag = false;
}

void ConsonantsAndShortVowelFennix::ResetPosition() { transform()->SetPosition(oldPosition); }

// Three outcomes: a right seat hides this character, a wrong one starts WrongReaction, and no seat
// just returns it to idle.
void ConsonantsAndShortVowelFennix::OnCollectCheck(Engine::GameObject* seatHit) {
  const std::string letter = letterData ? letterData->letter : std::string();
  if (auto* seat = seatHit ? seatHit->GetComponent<CNSVSeatCheck>() : nullptr) {
    // On a match the seat has already started its passenger in this look, so the dragged character
    // can disappear.
    if (seat->isCorrect(letter, FennixSkinName())) {
      ExerciseTutorial::ResetTimer();
      ExerciseTutorial::Pause();
      SetActiveFennix(false);
      ResetPosition();
      PlayLoop(kIdle);
      // The dragged letter is stored as the question and the seat's as the answer: "b" dropped on
      // the seat of "a" is recorded as question "b", answer "a", not correct.
      SendDataCollection(letter, seat->Letter(), true);
    } else {
      ResetPosition();
      StartRoutine(WrongReaction());
      SendDataCollection(letter, seat->Letter(), false);
      ExerciseTutorial::ResetTimer();
      ExerciseTutorial::Resume();
    }
    return;
  }
  // No seat: input back (which lets the idle timer run again), no record.
  AllInput(true);
  ResetPosition();
  PlayLoop(kIdle);
}

// Input comes back when the animation ends, without waiting for the sound.
Engine::Routine ConsonantsAndShortVowelFennix::WrongReaction() {
  isWrongComplete = isWrongAudioComplete = false;
  AllInput(false);
  SetActiveFennix(true);
  Engine::Ref<ConsonantsAndShortVowelFennix> self = this;
  PlayOnce("wrong_01", [self] {
    if (!self) return;
    self->isWrongComplete = true;
    self->AllInput(true);
  });
  if (dataManager)
    PlaySound(dataManager->SfxWrongAudio(), [self] {
      if (self) self->isWrongAudioComplete = true;
    });
  Engine::WaitUntil over([self] { return !self || self->IsWrongComplete(); });
  co_await over;
}

// Fills in only the result; the line and the random info were put into the same shared record
// earlier and go out with it.
void ConsonantsAndShortVowelFennix::SendDataCollection(const std::string& question, const std::string& answer,
                                                       bool isCorrect) {
  auto& record = CNSVDataCollection::Instance();
  record.currentData.question = question;
  record.currentData.answer = answer;
  record.currentData.isCorrect = isCorrect;
  record.SendDataCollection();
}

void ConsonantsAndShortVowelFennix::Celebrate(std::function<void()> onComplete) {
  StartRoutine(CelebrateFlow(std::move(onComplete)));
}

Engine::Routine ConsonantsAndShortVowelFennix::CelebrateFlow(std::function<void()> onComplete) {
  isHappyComplete = isHappyAudioComplete = false;
  Engine::Ref<ConsonantsAndShortVowelFennix> self = this;
  if (fennixSpine) {
    fennixSpine->animationState().ClearTracks();
    // Looped so the passenger keeps moving while the sounds play; the end of the first round is
    // enough to set the flag.
    auto entry = fennixSpine->animationState().SetAnimation(0, "happy_ferris_wheel", true);
    entry->Complete.Connect([self](Engine::TrackEntry&) {
      if (self) self->isHappyComplete = true;
    });
  } else {
    // With no figure, the sound alone decides when the celebration is over.
    isHappyComplete = true;
  }
  // Runs when the correct sound has ended, so the two do not overlap, or straight away without
  // data. The audio flag therefore stands for the end of the letter's sound.
  auto sayLetter = [self] {
    if (!self) return;
    if (self->letterData) CommonDataCollectionManager::AudioPlayed(self->letterData->letter);
    self->PlaySound(self->letterData ? self->letterData->letterAudio : std::string(), [self] {
      if (self) self->isHappyAudioComplete = true;
    });
  };
  if (dataManager)
    PlaySound(dataManager->SfxCorrectAudio(), sayLetter);
  else
    sayLetter();
  Engine::WaitUntil celebrated([self] { return !self || self->IsHappyComplete(); });
  co_await celebrated;
  // A character that is gone does not report completion.
  if (self && onComplete) onComplete();
}

void CNSVFennixDragHandler::Awake() {
  DragPiece::Awake();
  if (!currentFennix) currentFennix = GetComponent<ConsonantsAndShortVowelFennix>();
  settings.returnHomeOnTap = false;
  settings.dropOn = Settings::DropMoment::EndDrag;
  // A hit named as a seat but without the seat's part is passed over.
  dropTest = [](Engine::GameObject* hit) {
    // The name test is case-sensitive: "seat_2" goes on to the component test, "Seat_2" does not.
    if (!hit || hit->name().find("seat") == std::string::npos) return false;
    if (hit->GetComponent<CNSVSeatCheck>()) return true;
    Debug::Log("seat component is null : " + hit->name());
    return false;
  };
  // The handlers keep a Ref instead of a bare this, and each also checks that a character is
  // attached.
  Engine::Ref<CNSVFennixDragHandler> self = this;
  onTap = [self](DragPiece&) {
    if (self && self->currentFennix) self->currentFennix->OnTap();
  };
  onBeginDrag = [self](DragPiece&) {
    if (self && self->currentFennix) self->currentFennix->OnBeginDrag();
  };
  onDrop = [self](DragPiece&, Engine::GameObject* seat, const auto&) {
    if (self && self->currentFennix) self->currentFennix->OnDrop(seat);
  };
}
