/*
 * Runs one word search exercise from its data row to the outro. Awake reads and checks the row,
 * deals a card slot to each keyword and loads the sounds; Start fills the board and the cards and
 * hands GameFlow to the intro sequence as its callback. GameFlow then plays the tutorial if there
 * is one and waits on count, which CheckCorrect raises for each word found, before it shows the
 * done button. The lists keywordList and index run in parallel and shrink together as words are
 * found, while info keeps the full row.
 */
#include "activities/talk_keyword/word_search/WordSearchManager.h"

#include <algorithm>
#include <utility>

#include "activities/common/Shuffles.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace TalkWordSearch {

namespace {
// Wording for the learning record; Idle gives an empty string.
std::string DirectionText(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::LeftToRight:
      return "left to right";
    case SwipeDirection::TopToBottom:
      return "top to bottom";
    case SwipeDirection::Diagonal:
      return "diagonal (left to right, down)";
    default:
      return "";
  }
}
}  // namespace

std::shared_ptr<Engine::AudioClip> WordSearchManager::LoadClip(const std::string& name, const char* failLog) {
  std::string path = std::string(SoundBundleName) + "/" + name;
  // An empty name is not looked up but still logs the failure, with a path that ends at the slash.
  auto clip = name.empty() ? nullptr : Resources::Load<Engine::AudioClip>(path);
  if (!clip) Debug::LogError(Engine::Format(failLog, path));
  return clip;
}

void WordSearchManager::PlayClip(const std::shared_ptr<Engine::AudioClip>& clip, int channel,
                                 std::function<void()> onEnd) {
  // A clip that did not load lasts 0 s, so a flow that waits on it goes on.
  if (!clip) {
    // Runs before PlayClip returns, so whatever onEnd touches must be set up before the call.
    if (onEnd) onEnd();
    return;
  }
  SoundManager::PlayOneShot(clip, 1.0f, channel, std::move(onEnd));
}

void WordSearchManager::Awake() {
  RegisterInstance();
  TakeExercise();
  // The hosts are handed over here because Start calls SettingCard, which does nothing without
  // one.
  if (board) board->host = this;
  if (cardGroup) cardGroup->host = this;
  isTutorial = launch().tutorial;
  info = ReadRow<Orvane::MasterTableTalkWordSearch>();
  BindBack();
  // Stopping here leaves affordance null and the lists empty, which is why later code tests
  // affordance before using it.
  if (!info || !CheckRow()) return;
  const Row& r = *info;
  // A working copy: found words are erased from it, while the row stays whole for keywordCount and
  // the records.
  keywordList = r.PartialKeywordText;
  // index[i] is the card slot of keywordList[i]; three keywords start as {0, 1, 2} and may be
  // shuffled to {2, 0, 1}.
  for (int k = 0; k < keywordCount(); ++k) index.push_back(k);
  Activities::Shuffle(index);
  // Each clip loads on its own: one missing sound leaves only itself silent, not the clips after it.
  for (int k = 0; k < 3; ++k) {
    auto clip = LoadClip(r.TutorialAudio[k], "Not Load Audio : {0}");
    // A clip that failed to load is stored as null, so Tutorial can index all three entries.
    tutorialAudio.push_back(clip);
  }
  correctSFX = LoadClip(r.SfxAudio[3], "Not Load Audio : {0}");
  failSFX = LoadClip(r.SfxAudio[4], "Not Load Audio : {0}");
  bgm = LoadClip(r.BgmAudio, "Not Load Audio : {0}");
  affordance = std::make_unique<WordSearchAffordance>(this, board.Get(), cardGroup.Get(), AffordanceTime,
                                                      r.SfxAudio[2], r.InstructionAudio, r.InstructionAudioDc,
                                                      SoundBundleName);
  Engine::Ref<WordSearchManager> self = this;
  if (doneButton) {
    // Hidden until GameFlow sees the last word found.
    doneButton->gameObject()->SetActive(false);
    doneButton->onClick.AddListener([self] {
      if (self) self->OnClickDoneButton();
    });
  }
}

// Awake, Start and the cards index the row's lists without bounds tests and rely on the lengths
// checked here.
bool WordSearchManager::CheckRow() {
  const Row& r = *info;
  RowChecks need;
  size_t n = r.FullKeywordText.size();
  need(n >= 2 && n <= 6, "two to six keywords");
  bool lengths = true;
  // The size counts chars, so a letter is taken as one byte; six is also the side of the grid.
  for (auto& word : r.PartialKeywordText) lengths = lengths && word.size() >= 2 && word.size() <= 6;
  need(lengths, "hidden words of two to six letters");
  need(r.PartialKeywordText.size() == n && r.FullKeywordAudio.size() == n &&
           r.PartialKeywordAudio.size() == n && r.KeywordImg.size() == n,
       "keyword lists of one length");
  // Entries 0 to 5 are all used: 0 as the game starts, 1 by the board, 2 by the affordance, 3 for
  // a correct swipe, 4 for a wrong one and 5 for the card flip.
  need(r.SfxAudio.size() >= 6, "six effect sounds");
  need(r.TutorialAudio.size() == 3 && r.TutorialAudioDc.size() == 3, "three tutorial lines");
  need(!board || board->blocks.size() == 36, "36 letter blocks");
  need(!cardGroup || cardGroup->cardArray.size() >= n, "a card for each keyword");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void WordSearchManager::Start() {
  if (refused() || !info) return;
  const Row& r = *info;
  // If the words cannot be placed together, the exercise stops here, before the cards are filled
  // and the intro starts.
  if (board &&
      !Require(board->SettingBoard(keywordList, r.SfxAudio[1]), "hidden words fit the grid together"))
    return;
  if (cardGroup)
    cardGroup->SettingCard(r.FullKeywordText, keywordList, r.KeywordImg, r.FullKeywordAudio,
                           r.PartialKeywordAudio, r.SfxAudio[5]);
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [this] { StartRoutine(GameFlow()); });
}

Engine::Routine WordSearchManager::GameFlow() {
  co_await Engine::NextFrame();
  if (isTutorial) co_await Tutorial();
  const Row& r = *info;
  auto start = LoadClip(r.SfxAudio[0], "Not Load Audio : {0}");
  Engine::Ref<WordSearchManager> self = this;
  // The music starts when the opening sound ends, or at once if that sound did not load.
  PlayClip(start, 2, [self] {
    if (self && self->bgm) SoundManager::Play(self->bgm, true, 0.8f, 2);
  });
  if (affordance) affordance->StartAffordance();
  // Compares with the row's keyword count and not with keywordList, which shrinks as count grows.
  co_await Engine::WaitUntil([this] { return count >= keywordCount(); });
  if (affordance) affordance->StopAffordance();
  // Waits out the length of the correct sound, which the last found word has just started, before
  // the button appears.
  co_await Engine::WaitForSeconds(correctSFX ? correctSFX->length() : 0.0f);
  if (doneButton) doneButton->gameObject()->SetActive(true);
}

Engine::Routine WordSearchManager::Tutorial() {
  const Row& r = *info;
  Engine::Transform* hand = tutorialHand ? tutorialHand->transform() : nullptr;
  auto* animator = tutorialHand ? tutorialHand->GetComponent<Engine::Animator>() : nullptr;
  // The marks come in pairs: round k swipes from mark 2k to mark 2k + 1, so round 1 goes from mark
  // 2 to mark 3. A missing mark gives a default position.
  auto at = [this](size_t i) {
    return i < tutorialPos.size() && tutorialPos[i] ? tutorialPos[i]->position() : Engine::Vector3{};
  };
  for (int k = 0; k < 3; ++k) {
    if (k == 0) {
      if (hand) {
        hand->SetPosition(at(0));
        tutorialHand->SetActive(true);
      }
      if (animator) animator->SetTrigger("start");
      co_await Engine::WaitForSeconds(TutorialTime);
    } else {
      // The hand's move, waited for to its end.
      if (hand) Engine::TweenMove(hand, at(2 * k), 0.5f).SetEase(Engine::Ease::InOutQuart);
      while (hand && Engine::Tweens::IsTweening(hand)) co_await Engine::NextFrame();
    }
    co_await Engine::WaitForSeconds(0.5f);
    ReportAudio(r.TutorialAudioDc[k]);
    bool ended = false;
    PlayClip(tutorialAudio[k], 1, [&ended] { ended = true; });
    // The hand swipes while the line is spoken; the round ends with the sound, not with the swipe.
    if (hand) Engine::TweenMove(hand, at(2 * k + 1), 1.0f).SetEase(Engine::Ease::InOutQuart);
    co_await Engine::WaitUntil([&ended] { return ended; });
  }
  if (animator) animator->SetTrigger("end");
  co_await Engine::WaitForSeconds(2.0f);
  if (tutorialHand) tutorialHand->SetActive(false);
  // Cleared last, since cards stay silent while it is set and GameFlow goes on to the game once
  // this routine returns.
  isTutorial = false;
}

void WordSearchManager::CheckCorrect(SwipeDirection direction, const std::string& swipeWord) {
  // Only words not yet found are in the list, so swiping a found word again counts as wrong unless
  // the row holds it twice.
  auto found = std::find(keywordList.begin(), keywordList.end(), swipeWord);
  bool isCorrect = swipeWord.size() >= 2 && found != keywordList.end();
  if (isCorrect) {
    size_t i = found - keywordList.begin();
    int slot = index[i];
    // Stays set until the flipped card's sound ends and clears it.
    isCorrectFlow = true;
    PlayClip(correctSFX, 1);
    if (board) board->AfterCheck(true, slot);
    if (cardGroup) cardGroup->AfterCheck(slot, correctSFX ? correctSFX->length() : 0.0f);
    // Both lists lose the same position to stay aligned: from {cat, dog, sun} and {2, 0, 1},
    // finding "dog" uses slot 0 and leaves {cat, sun} and {2, 1}.
    index.erase(index.begin() + i);
    keywordList.erase(keywordList.begin() + i);
    ++count;
  } else {
    PlayClip(failSFX, 1);
    if (board) board->AfterCheck(false, -1);
  }
  // A swipe of fewer than two letters gets the fail sound but leaves no record.
  if (swipeWord.size() < 2) return;
  WordSearchData data;
  data.questionInfo = info->PartialKeywordText;
  data.lineDirection = DirectionText(direction);
  // One string per letter: "dog" is recorded as "d", "o", "g".
  for (char c : swipeWord) data.answer.emplace_back(1, c);
  data.isCorrect = isCorrect;
  LogRecord(data);
}

void WordSearchManager::OnClickDoneButton() {
  // True means a click is still accepted; the first click clears it, so a second one cannot start
  // the outro again.
  if (!isDoneClick) return;
  isDoneClick = false;
  if (doneButton) doneButton->gameObject()->SetActive(false);
  if (backButton) backButton->gameObject()->SetActive(false);
  finished_ = true;
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}

void WordSearchManager::OnDisable() {
  // The hint and the routines are stopped in any case; the delayed action and the sounds are
  // stopped only while LessonRoot is present.
  if (affordance) affordance->StopAffordance();
  StopAllRoutines();
  if (LessonRoot::Present()) {
    LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
}

}  // namespace TalkWordSearch
