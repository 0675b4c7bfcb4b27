/*
 * Raises the blocker on a right drop and lowers it when a reaction finishes; a wrong drop leaves
 * it alone, and OnDestroy disconnects both handlers by the ids that Awake kept.
 */
#include "activities/rhyme_matching/word_tiles/MatchSecBlockAllScreen.h"

#include "activities/rhyme_matching/word_tiles/MatchSecGlobalEventManager.h"

namespace ExerciseMatchSec {

using Hub = MatchSecGlobalEventManager;

void MatchSecBlockAllScreen::Awake() {
  Engine::Ref<MatchSecBlockAllScreen> self = this;
  triedId_ = Hub::OnMatchTried().Connect([self](bool success, const std::string&) {
    if (self && success && self->blocker) self->blocker->SetActive(true);
  });
  finishId_ = Hub::OnMatchAnimationFinish().Connect([self](int) {
    if (self && self->blocker) self->blocker->SetActive(false);
  });
}

void MatchSecBlockAllScreen::OnDestroy() {
  Hub::OnMatchTried().Disconnect(triedId_);
  Hub::OnMatchAnimationFinish().Disconnect(finishId_);
}

}  // namespace ExerciseMatchSec
