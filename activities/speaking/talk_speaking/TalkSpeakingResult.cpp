/*
 * Fills the results panel from the manager's rows: the panel's Initialize() hands a keyword and a
 * picture to the house at the same index. It reads host, so Start() has to run first.
 */
#include "activities/speaking/talk_speaking/TalkSpeakingResult.h"

#include "activities/common/Feedback.h"
#include "activities/speaking/talk_speaking/TalkSpeakingManager.h"
#include "activities/speaking/talk_speaking/TalkSpeakingText.h"
#include "platform/scene/Routine.h"

namespace TalkSpeaking {

void TalkSpeakingResultHouse::Initialize(const std::string& keyword,
                                         std::shared_ptr<Engine::Sprite> picture) {
  TalkSpeakingHost::SetFontSize(keywordText.Get(), keyword, true);
  Keyword = TalkSpeakingText::Broken(keyword);
  if (keywordText) keywordText->SetText(Keyword);
  if (keywordImage) keywordImage->SetSprite(std::move(picture));
}

// Gives the keyword on one line: a stored "ice\ncream" comes back as "ice cream", and Keyword
// itself keeps its break.
std::string TalkSpeakingResultHouse::GetKeyword() const {
  std::string out = Keyword;
  for (auto& c : out)
    if (c == '\n') c = ' ';
  return out;
}

// Shown in the scene, so that it starts with it: the game fills it, still hidden, before round 0.
void TalkSpeakingResult::Start() {
  host = TalkSpeakingManager::Instance();
  gameObject()->SetActive(false);
}

// Stops at the shorter list, so 2 rows with 3 houses leave the third untouched. An empty house
// reference is skipped.
Engine::Routine TalkSpeakingResult::Initialize() {
  auto* m = host.Get();
  const auto& infos = m->Infos();
  for (size_t i = 0; i < infos.size() && i < resultHouse.size(); ++i)
    if (auto& house = resultHouse[i])
      house->Initialize(infos[i].Keyword, m->LoadSprite(m->ExerciseID(), infos[i].KeywordImage));
  co_await Engine::NextFrame();
}

void TalkSpeakingResult::SetAniTrigger(const std::string& name) { Activities::Trigger(animator, name); }

}  // namespace TalkSpeaking
