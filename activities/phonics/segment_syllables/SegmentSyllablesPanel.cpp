/*
 * Takes the building from floor to floor and passes the steps of a word to the floor in play.
 * EnterFloor picks the floor, stores it in currentFloor_ and suspends until the door animation's
 * message sets IsOpenDoor. CreateQuiz and the forwarding methods then work on that stored floor,
 * so a floor must have been entered before CreateQuiz runs.
 */
#include "activities/phonics/segment_syllables/SegmentSyllablesPanel.h"

#include <algorithm>

#include "activities/phonics/segment_syllables/SegmentSyllablesFloor.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesManager.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"

namespace SegmentSyllables {

void SegmentSyllablesPanel::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (!animator) Debug::LogError("animator is null.");
  for (size_t i = 0; i < mainFloors.size(); ++i)
    if (!mainFloors[i]) Debug::LogError(Engine::Format("{0} {1} is null.", "mainFloors", i));
  for (size_t i = 0; i < nextFloors.size(); ++i)
    if (!nextFloors[i]) Debug::LogError(Engine::Format("{0} {1} is null.", "nextFloors", i));
  OnMessage("OpenDoor", [this] { OpenDoor(); });
}

void SegmentSyllablesPanel::Start() {
  if (!manager) Debug::LogError("manager is null.");
}

// The fixed places 0, 1 and 2 are the ones EnterFloor reaches from mainIndex 0 and nextIndex 0, so
// a change to its steps must be made here too. A list that is too short gives null in that place.
std::vector<SegmentSyllablesFloor*> SegmentSyllablesPanel::FloorsInPlay() const {
  auto at = [](const std::vector<Engine::Ref<SegmentSyllablesFloor>>& floors, size_t i) {
    return i < floors.size() ? floors[i].Get() : nullptr;
  };
  return {at(nextFloors, 0), at(mainFloors, 1), at(nextFloors, 2)};
}

Engine::Routine SegmentSyllablesPanel::EnterFloor(int round) {
  SegmentSyllablesFloor* floor = nullptr;
  const char* trigger = nullptr;
  if (round == 0) {
    floor = nextFloors[nextIndex].Get();
    trigger = "Start";
  } else if (round == 1) {
    if (firstFloor) firstFloor->SetActive(false);
    mainIndex += 1;
    floor = mainFloors[mainIndex].Get();
    trigger = "Next1";
  } else if (round == 2) {
    nextFloors[nextIndex]->gameObject()->SetActive(false);
    nextIndex += 2;
    floor = nextFloors[nextIndex].Get();
    trigger = "Next2";
  }
  if (floor) {
    floor->gameObject()->SetActive(true);
    // Stored before the first wait, so CurrentFloor() already gives the new floor while the door
    // is still moving.
    currentFloor_ = floor;
    floor->SignSetTrigger("Hide");
    manager->PlayEffect(4);
    co_await Engine::WaitForSeconds(0.5f);
    if (animator) animator->SetTrigger(trigger);
  }
  manager->PlayEffect(5);
  co_await Engine::WaitUntil([this] { return IsOpenDoor; });
  manager->PlayEffect(3);
  // Cleared for the next move; left true, the next wait would end before its door opened.
  IsOpenDoor = false;
  co_await Engine::WaitForSeconds(1.0f);
}

void SegmentSyllablesPanel::CreateQuiz() {
  const auto& r = *manager->Info();
  SegmentSyllablesFloor* floor = CurrentFloor();
  // IdxList turns the round number into the word's place in the row's lists.
  const int k = manager->IdxList()[static_cast<size_t>(manager->RoundIdx)];
  const std::string& word = r.KeywordTxt[k];
  const int n = r.SyllableCount[k];
  std::vector<std::string> selection = SegmentSyllablesManager::SplitAtComma(r.CorrectAnswerTxt[k]);
  Debug::Assert(n == static_cast<int>(selection.size()),
                Engine::Format("{0} != {1}, {2}", n, selection.size(), word));
  if (n > 3) {
    floor->SetQuiz(word, n, selection, r.KeywordAudio[k], r.CorrectAnswerAudio[k], "");
    return;
  }
  // The row holds a pool syllable outside the word (checked before the first round).
  int a = 0;
  // Draws again while the syllable belongs to the word. For "ba,na,na" and a pool of "mo;ba", a
  // draw of "ba" is thrown away and "mo" ends the loop.
  do {
    a = Engine::Random::Range(0, static_cast<int>(r.SelectionPoolTxt.size()));
  } while (std::find(selection.begin(), selection.end(), r.SelectionPoolTxt[a]) != selection.end());
  selection.push_back(r.SelectionPoolTxt[a]);
  // Index a picks both text and sound, so the two pool lists must run in parallel.
  floor->SetQuiz(word, n, selection, r.KeywordAudio[k], r.CorrectAnswerAudio[k], r.SelectionPoolAudio[a]);
}

// Ends at once when no floor has been entered yet, as do the forwarding methods below.
Engine::Routine SegmentSyllablesPanel::ShowQuiz() {
  if (auto* floor = CurrentFloor()) co_await floor->ShowQuiz();
}

Engine::Routine SegmentSyllablesPanel::Feedback() {
  if (auto* floor = CurrentFloor()) co_await floor->Feedback();
}

Engine::Routine SegmentSyllablesPanel::Reset() {
  if (auto* floor = CurrentFloor()) co_await floor->Reset();
}

Engine::Routine SegmentSyllablesPanel::TutorialFlow() {
  if (auto* floor = CurrentFloor()) co_await floor->TutorialFlow();
}

Engine::Routine SegmentSyllablesPanel::AffordanceFlow() {
  if (auto* floor = CurrentFloor()) co_await floor->AffordanceFlow();
}

void SegmentSyllablesPanel::SetEnableTouchButton(bool enable, bool allButtons) {
  if (auto* floor = CurrentFloor()) floor->SetEnableTouchButton(enable, allButtons);
}

void SegmentSyllablesPanel::SetEnableTouchSign(bool enable, bool allButtons) {
  if (auto* floor = CurrentFloor()) floor->SetEnableTouchSign(enable, allButtons);
}

}  // namespace SegmentSyllables
