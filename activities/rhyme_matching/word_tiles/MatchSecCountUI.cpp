/*
 * Adds one to the count for each successful try heard on the hub, from Awake until OnDestroy
 * disconnects the handler; wrong tries change nothing.
 */
#include "activities/rhyme_matching/word_tiles/MatchSecCountUI.h"

#include "activities/rhyme_matching/word_tiles/MatchSecGlobalEventManager.h"

namespace ExerciseMatchSec {

using Hub = MatchSecGlobalEventManager;

void MatchSecCountUI::Awake() {
  Engine::Ref<MatchSecCountUI> self = this;
  id_ = Hub::OnMatchTried().Connect([self](bool success, const std::string&) {
    if (self && success) ++self->currentCount_;
  });
}

void MatchSecCountUI::OnDestroy() { Hub::OnMatchTried().Disconnect(id_); }

}  // namespace ExerciseMatchSec
