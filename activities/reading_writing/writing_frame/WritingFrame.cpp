/*
 * Holds the parts of the writing games that need no activity type: the change of state, the draw
 * of a round's choices, the count checks on a row and the start of a looped sound. Only the state
 * machine keeps data between calls; the free functions work from their arguments.
 */
#include "activities/reading_writing/writing_frame/WritingFrame.h"

#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/runtime/Format.h"

namespace WritingFrame {

Engine::Routine IWritingFlow::ExitStep(WritingStep) { co_await Engine::NextFrame(); }
Engine::Routine IWritingFlow::UpdateStep(WritingStep) { co_await Engine::NextFrame(); }

Engine::Routine OneFrame() { co_await Engine::NextFrame(); }

Engine::Routine StateMachine::Change(std::shared_ptr<IState> next) {
  // The states are held by the routine while they run, since a nested change replaces them.
  if (auto leaving = currentState)
    co_await leaving->Exit();
  else
    co_await Engine::NextFrame();
  // Set after the exit has finished, so Current() gives the leaving state until then, and before
  // the enter, so a change nested there exits `next`.
  currentState = next;
  entered_.push_back(next->Step());
  co_await next->Enter();
  // Read again because the enter may have changed the state: when Move's enter changes to Play,
  // the inner and the outer call both end with Play's update, which so runs twice.
  auto now = currentState;
  co_await now->Update();
}

std::optional<WritingStep> StateMachine::Current() const {
  if (!currentState) return std::nullopt;
  return currentState->Step();
}

std::vector<Keyword> RoundChoices(const Keyword& answer, const std::vector<Keyword>& keywords,
                                  size_t others) {
  auto pool = Activities::Shuffled(keywords);
  for (auto it = pool.begin(); it != pool.end(); ++it)
    if (*it == answer) {
      pool.erase(it);
      // The erase has made `it` invalid, and a second copy of the answer is to stay in the pool.
      break;
    }
  // With 5 keywords, the answer among them, and `others` 2, the pool goes from 5 to 4 to 2, then
  // to 3 with the answer.
  if (pool.size() > others) pool.resize(others);
  pool.insert(pool.begin(), answer);
  Activities::Shuffle(pool);
  return pool;
}

void CheckFrameLists(Activities::RowChecks& need, const FrameLists& l) {
  // Needed beside the next check, which two empty lists would pass.
  need(l.keywords > 0, "a keyword");
  need(l.keywords == l.keywordAudios,
       Engine::Format("Keyword count is {0}, KeywordAudio count is {1}", l.keywords, l.keywordAudios));
  need(l.effects == l.expectEffects,
       Engine::Format("SoundEffect count is {0}, expect count is {1}", l.effects, l.expectEffects));
  if (l.namedGuidance) {
    need(l.guidanceSentences == l.expectGuidance,
         Engine::Format("{0} count is {1}, expect count is {2}", "guidanceSentence", l.guidanceSentences,
                        l.expectGuidance));
    need(l.guidanceAudios == l.expectGuidance,
         Engine::Format("{0} count is {1}, expect count is {2}", "guidanceAudio", l.guidanceAudios,
                        l.expectGuidance));
  } else {
    need(l.guidanceSentences == l.expectGuidance,
         Engine::Format("GuidanceSentence count is {0}, expect count is {1}", l.guidanceSentences,
                        l.expectGuidance));
    need(l.guidanceAudios == l.expectGuidance,
         Engine::Format("GuidanceAudio count is {0}, expect count is {1}", l.guidanceAudios,
                        l.expectGuidance));
  }
  need(l.outroTexts == l.outroSounds,
       Engine::Format("OutroSentence count is {0}, OutroSentenceAudio count is {1}", l.outroTexts,
                      l.outroSounds));
}

int PlayLoopOn(const std::string& folder, const std::string& sound, float volume) {
  // Returns before a channel is looked for, so -1 means that nothing was started.
  if (sound.empty()) return -1;
  int channel = SoundManager::FindIndex();
  EngineExtension::PlaySound(sound, folder, volume, true, channel);
  return channel;
}

}  // namespace WritingFrame
