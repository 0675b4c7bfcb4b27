#include "activities/rhyme_matching/word_tiles/MatchSecPopUpTextUI.h"

#include "activities/rhyme_matching/word_tiles/MatchSecGlobalEventManager.h"
#include "engine/extensions/EngineExtension.h"

namespace ExerciseMatchSec {

using Hub = MatchSecGlobalEventManager;

void MatchSecPopUpTextUI::Awake() {
  Engine::Ref<MatchSecPopUpTextUI> self = this;
  id_ = Hub::OnMatchTried().Connect([self](bool success, const std::string&) {
    if (!self) return;
    EngineExtension::PlayOneShotSound(success ? "common_answer_correct" : "common_answer_wrong",
                                      MatchSecHost::soundFolderName, 0);
    self->StartRoutine(self->FinishCheck());
  });
}

void MatchSecPopUpTextUI::OnDestroy() { Hub::OnMatchTried().Disconnect(id_); }

Engine::Routine MatchSecPopUpTextUI::FinishCheck() {
  // The counter subscribed first: it already holds this drop.
  if (!counter || counter->ItemMaxCount() != counter->CurrentCount()) co_return;
  co_await Engine::WaitForSeconds(finishDelay);
  if (auto* m = host.Get()) m->FinishMatch();
}

}  // namespace ExerciseMatchSec
