#pragma once
// Talk word search: the keywords of the row are hidden in a 6 x 6 grid of letters; the child swipes
// each one, its card flips to the keyword's picture and speaks it, and a done button opens the
// outro once all are found. A first play opens with a demonstration of three swipes.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "activities/talk_keyword/word_search/WordSearchAffordance.h"
#include "activities/talk_keyword/word_search/WordSearchBoard.h"
#include "activities/talk_keyword/word_search/WordSearchBoardPlacement.h"
#include "activities/talk_keyword/word_search/WordSearchCard.h"
#include "masterdata/talk/TalkContentTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Reflection.h"

namespace TalkWordSearch {

// The learning record of one swipe.
struct WordSearchData {
  std::vector<std::string> questionInfo;
  std::string lineDirection;
  std::vector<std::string> answer;
  bool isCorrect = false;
  VESK_RECORD(WordSearchData, questionInfo, lineDirection, answer, isCorrect)
};

class WordSearchManager : public Activities::ActivityManager<WordSearchManager>, public WordSearchHost {
 public:
  using Row = Orvane::MasterInfoTalkWordSearch;
  static constexpr const char* SoundBundleName = "Sounds_talk_word_search";
  static constexpr float AffordanceTime = 7.0f;
  static constexpr float TutorialTime = 1.0f;

  WordSearchManager() : ActivityManager(SoundBundleName, "WordSearch") {}

  // Set in the scene.
  Engine::Ref<Engine::GameObject> tutorialHand;
  std::vector<Engine::Ref<Engine::Transform>> tutorialPos;
  Engine::Ref<Engine::Button> doneButton;
  Engine::Ref<WordSearchBoard> board;
  Engine::Ref<WordSearchCardGroup> cardGroup;

  std::shared_ptr<const Row> info;
  int count = 0;
  // The idle hint, made with the manager once the row is read.
  std::unique_ptr<WordSearchAffordance> affordance;

  const std::vector<int>& Index() const override { return index; }
  int ExerciseID() const override { return exerciseID; }
  const std::vector<std::string>& KeywordList() const { return keywordList; }
  bool IsTutorial() const { return isTutorial; }
  bool finished() const { return finished_; }
  int keywordCount() const { return info ? static_cast<int>(info->FullKeywordText.size()) : 0; }

  // A sound of the game's folder, loaded; nullptr with `failLog` (a format of the path) logged.
  static std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& name, const char* failLog);
  // Plays on `channel` once; `onEnd` after its length, at once without a clip.
  static void PlayClip(const std::shared_ptr<Engine::AudioClip>& clip, int channel,
                       std::function<void()> onEnd = {});

  void CheckCorrect(SwipeDirection direction, const std::string& swipeWord) override;
  void OnClickDoneButton();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  bool CheckRow();
  Engine::Routine GameFlow();
  Engine::Routine Tutorial();

  std::vector<std::shared_ptr<Engine::AudioClip>> tutorialAudio;
  std::shared_ptr<Engine::AudioClip> bgm, correctSFX, failSFX;
  std::vector<int> index;
  std::vector<std::string> keywordList;
  bool isDoneClick = true;
  bool finished_ = false;
};

}  // namespace TalkWordSearch
