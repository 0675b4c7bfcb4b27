/*
 * Runs the keyboard panel for one keyword, whose units are typed in order on shuffled keys. Open
 * fills the sign_ model and the widgets, and Opening lets input in once the narration and the
 * keyword have been heard. A key press goes through OnCorrectCheck to Judge, where the model
 * decides at once and the slots then play the result; a miss is recorded there, a hit goes on to
 * CorrectFinish. sign_ holds the state of the word, and ShowSlots copies it to the screen.
 * DepthUpdate counts idle time only while isInput is on.
 */
#include "activities/reading_writing/sound_writing/SoundWritingDepth02.h"

#include <memory>

#include "activities/common/ActivityBase.h"
#include "activities/common/Shuffles.h"
#include "activities/reading_writing/sound_writing/SoundWritingPlayback.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace SoundWriting {

using Engine::Vector3;

void SoundWritingDepth02::Open(bool tutorial, int land, int index, const std::string& word,
                               const std::string& picture, const std::string& sound, const std::string& units,
                               const std::string& keyPictures, const std::string& unitSounds,
                               const std::string& typing, const std::string& typingWrong,
                               const std::string& wrong, const std::string& narration,
                               const std::string& idleNarration) {
  // Stays off until Opening ends, so no idle prompt can talk over the narration.
  isInput = false;
  isTutorial = tutorial;
  currentLand = land;
  randIndex = index;
  keyword = word;
  keywordImgPath = picture;
  keywordAudioPath = sound;
  phonics = SplitUnits(units);
  phonicsImgArr = SplitUnits(keyPictures);
  phonicsAudioPath = SplitUnits(unitSounds);
  typingAudio = typing;
  typingWrongAudio = typingWrong;
  wrongAudio = wrong;
  narrTyping = narration;
  narrTypingAffordance = idleNarration;
  currentQuestionIdx = 0;
  affordanceTime = 0;
  gameObject()->SetActive(true);
  // The sign.
  sign_.Initialize(phonics, alphabets.size());
  signInput_ = true;
  if (keywordImg) {
    auto sprite = EngineExtension::LoadSprite(keywordImgPath);
    if (!sprite)
      Debug::LogError("not load resources : " + keywordImgPath);
    else
      keywordImg->SetSprite(sprite);
  }
  // The callbacks below can outlive the panel, so they hold a Ref and test it before each use.
  Engine::Ref<SoundWritingDepth02> self = this;
  auto hear = [self] {
    if (self) self->OnClickKeywordSound();
  };
  if (keywordButton) {
    // Open runs again for another word on the same button; without this the listeners would pile
    // up.
    keywordButton->onClick.RemoveAllListeners();
    keywordButton->onClick.AddListener(hear);
  }
  // All slots are reset, also those past the word's last letter, which are hidden and given an
  // empty answer letter. A three-letter word on six slots leaves slots 3 to 5 hidden.
  for (size_t k = 0; k < alphabets.size(); ++k) {
    auto* slot = alphabets[k].Get();
    const bool used = k < sign_.alphabets().size();
    slot->gameObject()->SetActive(used);
    slot->SetAnimation(AlphabetAni::NONE);
    slot->OnClickEvent = hear;
    slot->Initiailze(used ? sign_.alphabets()[k].answerLetter : std::string{}, wrongAudio, typingWrongAudio);
  }
  // Must follow the loop above, which sets every slot to NONE: this puts back the model's states,
  // with the first unit marked as being typed.
  ShowSlots();
  SetSignInteractable(false);
  // The keys: one per unit, in shuffled slots.
  for (auto& key : keyboardElements) key->gameObject()->SetActive(false);
  // order[i] is the key slot that unit i goes to. For the units sh, i, p an order of 2, 0, 1 puts
  // sh on key 2, i on key 0 and p on key 1. Only the first phonics.size() slots take part, and
  // units beyond the number of keys get none.
  std::vector<size_t> order;
  for (size_t i = 0; i < phonics.size() && i < keyboardElements.size(); ++i) order.push_back(i);
  Activities::Shuffle(order);
  for (size_t i = 0; i < order.size(); ++i)
    keyboardElements[order[i]]->Initialize(phonics[i], i < phonicsImgArr.size() ? phonicsImgArr[i] : "",
                                           typingAudio, [self](const std::string& unit) {
                                             if (self) self->OnCorrectCheck(unit);
                                           });
  SetKeysInteractable(false);
  StartRoutine(Opening());
}

// Each sound sets its flag when it completes, and the routine waits on that flag, so the two
// sounds follow one another and the keys open last.
Engine::Routine SoundWritingDepth02::Opening() {
  Flag narrated, heard;
  PlayOnce(narrTyping, narrated.Set());
  co_await narrated;
  PlayOnce(keywordAudioPath, heard.Set());
  co_await heard;
  isInput = true;
  SetKeysInteractable(true);
  SetSignInteractable(true);
}

// A slot that is still open is given its answer letter with filled off; a closed one is given the
// text the judge stored, which may be in upper case.
void SoundWritingDepth02::ShowSlots() {
  const auto& model = sign_.alphabets();
  for (size_t k = 0; k < model.size() && k < alphabets.size(); ++k) {
    auto* slot = alphabets[k].Get();
    slot->SetAnimation(model[k].state);
    const bool filled = !model[k].isInput;
    slot->SetLetterText(filled ? model[k].text : model[k].answerLetter, filled);
  }
}

void SoundWritingDepth02::SetKeysInteractable(bool on) {
  for (auto& key : keyboardElements)
    if (key->gameObject()->activeSelf()) key->SetInteractable(on);
}

void SoundWritingDepth02::SetSignInteractable(bool on) {
  if (keywordButton) keywordButton->SetInteractable(on);
  for (auto& slot : alphabets)
    if (slot->AlphabetButton) slot->AlphabetButton->SetInteractable(on);
}

std::vector<std::string> SoundWritingDepth02::GetKeyboardStringList() const {
  std::vector<std::string> units;
  for (const auto& key : keyboardElements)
    if (!key->phonics.empty()) units.push_back(key->phonics);
  return units;
}

Engine::Vector3 SoundWritingDepth02::GetRandomKeyboardPos() const {
  std::vector<const SoundWritingKeyboardElement*> keys;
  for (const auto& key : keyboardElements)
    if (key && key->gameObject()->activeSelf()) keys.push_back(key.Get());
  if (keys.empty()) return transform()->position();
  // The upper bound has to be exclusive, as size() itself would index past the end.
  return keys[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(keys.size())))]
      ->transform()
      ->position();
}

void SoundWritingDepth02::CorrectScaleAni() {
  auto pulse = [](Engine::Transform* t) { Engine::TweenPunchScale(t, {0.15f, 0.15f, 0}, 0.4f, 1, 0.5f); };
  if (keywordImg) pulse(keywordImg->transform());
  for (size_t k = 0; k < sign_.alphabets().size() && k < alphabets.size(); ++k)
    pulse(alphabets[k]->transform());
}

void SoundWritingDepth02::OnCorrectCheck(const std::string& unit) {
  // The keys are enabled again while the finished word is still being read out, so a late press
  // has to end here.
  if (sign_.IsClear()) return;
  // Locked before Judge starts: Judge waits over several frames, and a second press in that time
  // would be judged against a sign that has already moved on.
  SetKeysInteractable(false);
  isInput = false;
  isTouchFirst = true;
  currentPhonics = unit;
  StartRoutine(Judge(unit));
}

// Every slot of the press judges its letter as a routine of its own; the unit is decided once as
// many reports as the expected unit has letters came in.
Engine::Routine SoundWritingDepth02::Judge(std::string unit) {
  // The first slot of the unit being typed, as the sum of the lengths before it: for sh, i, p at
  // index 1 it is 2. This and the expected length must be read before JudgePhonics, which moves
  // the index on when the unit is right.
  const size_t start = [&] {
    size_t s = 0;
    for (int i = 0; i < sign_.currentPhonicsIdx(); ++i) s += phonics[static_cast<size_t>(i)].size();
    return s;
  }();
  const size_t expected = static_cast<size_t>(sign_.currentPhonicsIdx()) < phonics.size()
                              ? phonics[static_cast<size_t>(sign_.currentPhonicsIdx())].size()
                              : 0;
  const auto result = sign_.JudgePhonics(unit);
  const bool forceWrong = expected != unit.size();
  auto reports = std::make_shared<size_t>(0);
  // The unit waits for its own slots' reports (the word's slots always hold the expected unit, so
  // they come), also where the typed unit runs past the word's last slot.
  for (size_t j = 0; j < result.reports.size(); ++j) {
    const size_t k = start + j;
    if (k >= alphabets.size() || k >= sign_.alphabets().size()) continue;
    // A press shorter than the unit leaves its last slots an empty letter. Pressing s for sh gives
    // the first slot s and the second nothing, and both still report.
    std::string letter = j < unit.size() ? std::string(1, unit[j]) : std::string();
    auto* slot = alphabets[k].Get();
    // The counter is shared because a press longer than the unit starts more slot routines than
    // are waited for. With shi pressed for sh, Judge goes on after two reports, and the third may
    // still arrive later.
    slot->StartRoutine(slot->JudgeAnswer(
        std::move(letter), [reports](bool) { ++*reports; }, forceWrong));
  }
  Engine::WaitUntil allReported([reports, expected] { return *reports >= expected; });
  co_await allReported;
  if (result.unitCorrect) co_await Engine::NextFrame();
  // The slots are redrawn only after their own routines have reported, since the model has been
  // ahead of the screen from JudgePhonics on.
  ShowSlots();
  if (result.unitCorrect) {
    co_await CorrectFinish();
  } else {
    SetKeysInteractable(true);
    SendRecord(false);
  }
}

Engine::Routine SoundWritingDepth02::CorrectFinish() {
  size_t i = 0;
  // Stops at the first match, so a unit that occurs twice in the word uses the sound of its first
  // place.
  for (size_t u = 0; u < phonics.size(); ++u)
    if (phonics[u] == currentPhonics) {
      i = u;
      break;
    }
  Activities::ActivityBase::ReportAudio(i < phonics.size() ? phonics[i] : currentPhonics);
  Flag unitSound;
  PlayOnce(i < phonicsAudioPath.size() ? phonicsAudioPath[i] : "", unitSound.Set());
  // The record reads its question through currentQuestionIdx, so it must be sent before the index
  // is raised.
  SendRecord(true);
  ++currentQuestionIdx;
  co_await unitSound;
  isInput = true;
  SetKeysInteractable(true);
  // Until the last unit is typed the routine ends here, with the keys open for the next one.
  if (!sign_.IsClear()) co_return;
  currentQuestionIdx = 0;
  Activities::ActivityBase::ShowText(keyword);
  for (size_t k = 0; k < sign_.alphabets().size() && k < alphabets.size(); ++k)
    alphabets[k]->SetAnimation(AlphabetAni::CORRECT_COMPLETE);
  Activities::ActivityBase::ReportAudio(keyword);
  Flag said;
  PlayOnce(keywordAudioPath, said.Set(), 0);
  co_await said;
  co_await Engine::WaitForSeconds(0.5f);
  isInput = false;
  if (OnNextPhaseAction) OnNextPhaseAction(randIndex);
}

void SoundWritingDepth02::SendRecord(bool correct) {
  Data record;
  record.lineUp = currentLand;
  record.randomInfo = GetKeyboardStringList();
  // Uses the panel's own index and not the sign's, which has already moved on when a right answer
  // is recorded. With sh typed and p pressed for i, the record has question i, answer p and
  // isCorrect false. An index past the units gives an empty question.
  record.question = static_cast<size_t>(currentQuestionIdx) < phonics.size()
                        ? phonics[static_cast<size_t>(currentQuestionIdx)]
                        : std::string{};
  record.answer = currentPhonics;
  record.isCorrect = correct;
  if (OnRecord) OnRecord(record);
}

void SoundWritingDepth02::OnClickKeywordSound() {
  // The picture button and all slots lead here, so this flag keeps a second tap from starting the
  // keyword again while it is still being played.
  if (!signInput_) return;
  StartRoutine(HearKeyword());
}

Engine::Routine SoundWritingDepth02::HearKeyword() {
  signInput_ = false;
  isInput = false;
  Activities::ActivityBase::ReportAudio(keyword);
  Flag said;
  PlayOnce(keywordAudioPath, said.Set(), 0);
  co_await said;
  signInput_ = true;
  isInput = true;
}

void SoundWritingDepth02::DepthUpdate() {
  if (!isInput) return;
  if (PressedThisFrame()) {
    affordanceTime = 0;
    return;
  }
  // Time adds up only in frames with isInput on and no press. While isInput is off the count
  // stands still and later goes on from the same value.
  if (affordanceTime <= kIdleSeconds) {
    affordanceTime += Engine::Time::deltaTime();
    return;
  }
  affordanceTime = 0;
  // The hand is shown only in the tutorial and only until a first key has been pressed; after that
  // the keys in use draw attention themselves.
  if (!isTutorial || isTouchFirst) {
    PlayOnce(narrTypingAffordance);
    for (auto& key : keyboardElements)
      if (key->gameObject()->activeSelf()) key->Affordance();
  } else {
    StartRoutine(TutorialHint());
  }
}

Engine::Routine SoundWritingDepth02::TutorialHint() {
  // Keeps the idle count from running during the hint. The keys stay enabled, so the hint can be
  // answered at once.
  isInput = false;
  PlayOnce(narrTypingAffordance);
  if (tutorialHand) {
    tutorialHand->Move(GetRandomKeyboardPos(), 0);
    tutorialHand->SetCursor(Common::eCursorType::Touch, 2, {});
  }
  co_await Engine::WaitForSeconds(2);
  isInput = true;
}

void SoundWritingDepth02::Close() { gameObject()->SetActive(false); }

}  // namespace SoundWriting
