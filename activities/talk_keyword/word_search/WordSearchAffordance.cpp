/*
 * Counts the time without input in a routine run by the manager and gives the player a hint when
 * the limit is reached. Run does the counting and calls Hint, which draws one slot from the
 * manager's list and passes it to both the board and the card group, so that the two point at the
 * same keyword. Stopping and starting again restarts the time but keeps affordanceCount_, so the
 * spoken instruction is not repeated from the beginning.
 */
#include "activities/talk_keyword/word_search/WordSearchAffordance.h"

#include <utility>

#include "activities/talk_keyword/word_search/WordSearchBoard.h"
#include "activities/talk_keyword/word_search/WordSearchCard.h"
#include "activities/talk_keyword/word_search/WordSearchManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"

namespace TalkWordSearch {

namespace {

// A held button counts as well as a fresh press, so a long drag keeps the idle time at zero.
bool Touched() {
  return Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetMouseButton(0) ||
         Engine::Input::touchCount() > 0;
}

}  // namespace

WordSearchAffordance::WordSearchAffordance(WordSearchManager* manager, WordSearchBoard* board,
                                           WordSearchCardGroup* cardGroup, float affordanceTime,
                                           std::string sfx, std::string instruction,
                                           std::string instructionText, std::string soundBundleName)
    : manager(manager),
      board(board),
      cardGroup(cardGroup),
      sfx(std::move(sfx)),
      instruction(std::move(instruction)),
      instructionText(std::move(instructionText)),
      soundBundleName(std::move(soundBundleName)),
      affordanceTime(affordanceTime) {}

void WordSearchAffordance::StartAffordance() {
  if (!manager || manager->IsTutorial() || IsRunning()) return;
  routine_ = manager->StartRoutine(Run());
}

void WordSearchAffordance::StopAffordance() {
  if (manager && IsRunning()) manager->StopRoutine(routine_);
  routine_ = {};
}

bool WordSearchAffordance::IsRunning() const { return routine_.IsRunning(); }

Engine::Routine WordSearchAffordance::Run() {
  co_await Engine::NextFrame();
  // The member outlives the routine, so time left over from a stopped run must not count towards
  // the next hint.
  currentTime_ = 0;
  while (true) {
    if (Touched())
      currentTime_ = 0;
    else
      currentTime_ += Engine::Time::deltaTime();
    if (currentTime_ >= affordanceTime) {
      Hint();
      currentTime_ = 0;
    }
    co_await Engine::NextFrame();
  }
}

void WordSearchAffordance::Hint() {
  if (!manager) return;
  // Both names must be set for either sound, the spoken instruction included; otherwise the hint
  // is purely visual.
  if (!sfx.empty() && !soundBundleName.empty()) {
    if (affordanceCount_ < 3) {
      ++affordanceCount_;
      Activities::ActivityBase::ReportAudio(instructionText);
      WordSearchManager::PlayClip(WordSearchManager::LoadClip(instruction, "Not Load Audio : {0}"), 2);
    } else {
      WordSearchManager::PlayClip(WordSearchManager::LoadClip(sfx, "Not Load Audio : {0}"), 2);
    }
  }
  const auto& remaining = manager->Index();
  if (remaining.empty()) return;
  // The upper bound is exclusive: three remaining slots give a draw of 0, 1 or 2. An empty list
  // has no valid draw, hence the return above.
  int slot = remaining[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(remaining.size())))];
  if (board) board->BoardAffordance(slot);
  if (cardGroup) cardGroup->CardGroupAffordance(slot);
}

}  // namespace TalkWordSearch
