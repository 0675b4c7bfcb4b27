/*
 * Fills the row of blocks for one question and animates it in and out. Open picks the letters,
 * shuffles them over the blocks and notes them in the learning record. Show and Hide block input
 * first; the end of the show animation gives it back, while the end of the hide animation keeps it
 * off.
 */
#include "activities/phonics/rime_blending/RimeBlendingExamplesManager.h"

#include <algorithm>
#include <utility>

#include "activities/common/Shuffles.h"
#include "activities/phonics/rime_blending/RimeBlendingDataCollection.h"
#include "activities/phonics/rime_blending/RimeBlendingExample.h"
#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Format.h"

void RimeBlendingExamplesManager::Awake() {
  if (!examplesAnim) examplesAnim = GetComponent<Engine::Animator>();
  OnMessage("OnFinishShowAni", [this] { OnFinishShowAni(); });
  OnMessage("OnFinishHideAni", [this] { OnFinishHideAni(); });
}

void RimeBlendingExamplesManager::Open(std::shared_ptr<RimeBlendingDataManager> dm, int index,
                                       CorrectType type, RimeBlendingManager::DimmedAction dimmed) {
  dataManager = std::move(dm);
  currIndex = index;
  correctType = type;
  onDimmed = std::move(dimmed);
  letterList.clear();
  letterSoundList.clear();
  examplesIndexList.clear();
  const auto& d = *dataManager;
  // Every type other than ONSET is treated as a rime, NONE included.
  bool onset = type == CorrectType::ONSET;
  // The right part goes in first, so it is at index 0 of both lists until the blocks are dealt;
  // at() throws if the question index is outside the lists.
  letterList.push_back((onset ? d.Onset_Correct() : d.Rime_Correct()).at(index));
  letterSoundList.push_back((onset ? d.Onset_Audio() : d.Rime_Audio()).at(index));
  const auto& wrong = onset ? d.Onset_Wrong() : d.Rime_Wrong();
  const auto& wrongAudio = onset ? d.O_Wrong_Audio() : d.R_Wrong_Audio();
  std::vector<int> pool;
  for (int i = 0; i < static_cast<int>(wrong.size()); ++i) pool.push_back(i);
  Activities::Shuffle(pool);
  for (int i : pool) {
    // The right part is not counted: with noneCorrectExamCount at 3, picking stops at four
    // letters.
    if (static_cast<int>(letterList.size()) - 1 >= noneCorrectExamCount) break;
    // Skips repeats, also of the right part, so no two blocks offer the same answer. With "b"
    // right and a shuffled pool of "c", "b", "d", "c", the list becomes "b", "c", "d".
    if (std::find(letterList.begin(), letterList.end(), wrong[i]) != letterList.end()) continue;
    letterList.push_back(wrong[i]);
    // A missing sound becomes an empty entry, which keeps both lists the same length for the
    // shared index below.
    letterSoundList.push_back(i < static_cast<int>(wrongAudio.size()) ? wrongAudio[i] : std::string());
  }
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(letterList.size()); ++i) order.push_back(i);
  // Shuffles indexes rather than letters, so each letter keeps its sound. An order of 2, 0, 3, 1
  // gives block 0 the third letter and block 1 the right part.
  Activities::Shuffle(order);
  // Blocks beyond the letters there are stay hidden.
  int shown = std::min(static_cast<int>(examples.size()), static_cast<int>(order.size()));
  // Positions of blocks in use, not of letters; GetRandomBlockPos draws from these and so never
  // picks a hidden block.
  for (int i = 0; i < shown; ++i) examplesIndexList.push_back(i);
  auto& randomInfo = RimeBlendingDataCollection::Instance().currentData.randomInfo;
  randomInfo.clear();
  std::string pictures = Engine::Format("{0}_{1}", d.ImageExamplesBundleName, d.exerciseID);
  for (int i = 0; i < static_cast<int>(examples.size()); ++i) {
    auto& block = examples[i];
    if (!block) continue;
    if (i >= shown) {
      block->gameObject()->SetActive(false);
      continue;
    }
    const std::string& l = letterList[order[i]];
    // Recorded in block order, so the log shows the row as it was laid out.
    randomInfo.push_back(l);
    block->Open(l, letterSoundList[order[i]], d.soundFileBundleName, pictures, onDimmed);
    block->gameObject()->SetActive(true);
  }
}

void RimeBlendingExamplesManager::Play(const char* trigger) {
  if (!examplesAnim) return;
  // The finish handlers switch the animator off, so it has to be on again before a trigger is set.
  examplesAnim->SetEnabled(true);
  examplesAnim->SetTrigger(trigger);
}

void RimeBlendingExamplesManager::Show() {
  OnInteractable(false);
  Play("show");
}

void RimeBlendingExamplesManager::Hide() {
  OnInteractable(false);
  Play("hide");
}

void RimeBlendingExamplesManager::ResetAni() { Play("reset"); }

void RimeBlendingExamplesManager::OnFinishShowAni() {
  if (examplesAnim) examplesAnim->SetEnabled(false);
  OnInteractable(true);
}

void RimeBlendingExamplesManager::OnFinishHideAni() {
  if (examplesAnim) examplesAnim->SetEnabled(false);
  OnInteractable(false);
}

void RimeBlendingExamplesManager::OnInteractable(bool interactable) {
  for (auto& block : examples)
    if (block) block->OnInteractable(interactable);
}

void RimeBlendingExamplesManager::OnDimmed(bool isDimm) {
  for (auto& block : examples)
    if (block) block->OnDimmed(isDimm);
}

void RimeBlendingExamplesManager::OnAffordance() {
  for (auto& block : examples)
    if (block) block->OnAffordance();
}

Engine::Vector3 RimeBlendingExamplesManager::GetRandomBlockPos() {
  // Gives the zero vector when no blocks are in use, the same as for an empty reference below.
  if (examplesIndexList.empty()) return {};
  Activities::Shuffle(examplesIndexList);
  auto& block = examples[examplesIndexList.front()];
  return block ? block->transform()->position() : Engine::Vector3{};
}
