/*
 * Runs a listening quiz from the stage check to the outro. Awake wires the parts and the frame's
 * callbacks to this manager; Start loads the rows behind the loading popup and leads through the
 * intro to QuizStart. NextQuiz opens a picture round, CorrectAnswer moves it on to LetterQuiz for
 * the letter quests and then to ShowAnswerText, whose callback starts the next game until
 * currentGameCount reaches allGameCount. currentGameCount picks the row, currentGameType and the
 * letter panel's currentQuestCount pick the examples, and the frame's canTouch gates input. The
 * rounds rely on rows that CheckStage has accepted and PrepareGames has cut down.
 */
#include "activities/sticker_quizzes/listening_quiz/QuizTimeSoundGameManager.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "activities/sticker_quizzes/listening_quiz/QuizTimeBottomBar.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeExample.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetterDropEvent.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeQuestPanel.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseBottomBar;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace ListeningQuiz {

using QuizTimeHelper::AnswerInfo;
using QuizTimeHelper::GameType;
using QuizTimeHelper::SoundType;

namespace {

// A list counts as absent when it is empty or its first entry is the text "null"; later entries
// are not looked at, so {"null", "a"} is absent too.
bool IsNull(const std::vector<std::string>& list) { return list.empty() || list[0] == "null"; }

// Removes position `at` of `list` when it has one.
void EraseAt(std::vector<std::string>& list, size_t at) {
  // Texts and sounds are paired by index but a sound list may be shorter, so a place valid in one
  // can lie past the other's end. The test turns that into a no-op, where erase would be
  // undefined.
  if (at < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
}

// The quest texts of one letter quest: each once in the keyword; their places, sorted.
bool QuestTextsOnceIn(const std::string& keyword, const std::vector<std::string>& quests) {
  if (quests.empty()) return false;
  for (auto& q : quests) {
    // An empty text would be found at place 0 of any keyword, so it is mapped to "not found" and
    // fails the row.
    auto at = q.empty() ? std::string::npos : keyword.find(q);
    // Searching again from at + 1 also catches overlapping repeats: "ana" in "banana" is found at
    // 1 and again at 3, so it is rejected.
    if (at == std::string::npos || keyword.find(q, at + 1) != std::string::npos) return false;
  }
  return true;
}

// The pool after the quest texts are taken out holds its static entries, a sound per entry and
// two distinct texts to offer.
bool PoolHolds(const std::vector<std::string>& staticPool, std::vector<std::string> pool,
               std::vector<std::string> sounds, const std::vector<std::string>& quests) {
  // pool and sounds are copies, so this trial removal leaves the row alone. It repeats what
  // PrepareGames does later: pool {a, b, c} with quest {a} leaves {b, c} and passes, while {a, b,
  // b} leaves one distinct text and fails.
  if (pool.size() != sounds.size()) return false;
  for (auto& q : quests) {
    auto it = std::find(pool.begin(), pool.end(), q);
    if (it == pool.end()) continue;
    auto at = static_cast<size_t>(it - pool.begin());
    EraseAt(pool, at);
    EraseAt(sounds, at);
  }
  if (!IsNull(staticPool))
    for (auto& s : staticPool)
      if (std::find(pool.begin(), pool.end(), s) == pool.end()) return false;
  return std::set<std::string>(pool.begin(), pool.end()).size() >= 2;
}

}  // namespace

void QuizTimeSoundGameManager::Awake() {
  RegisterInstance();
  // The quest panels, the letter blanks, the examples and the bottom bar play on the quiz handed to them
  // here.
  for (auto* part : Engine::FindObjectsOfType<QuizTimeQuestPanel>(true)) part->game = this;
  for (auto* part : Engine::FindObjectsOfType<QuizTimeLetterDropEvent>(true)) part->game = this;
  for (auto* part : Engine::FindObjectsOfType<QuizTimeExample>(true)) part->game = this;
  for (auto* part : Engine::FindObjectsOfType<QuizTimeBottomBar>(true)) part->game = this;
  frame_ = GetComponent<StickerQuiz::StickerQuizFrame>();
  if (!frame_) frame_ = gameObject()->AddComponent<StickerQuiz::StickerQuizFrame>();
  frame_->HandToParts();
  auto& f = *frame_;
  f.canvas = quizCanvas;
  // Touch stays closed until NextQuiz has shown its first quest.
  f.canTouch = false;
  f.stageName = quizTimeResPath;
  f.bottomBar = bottomBar.Get();
  auto& s = f.settings;
  s.bundle = quizTimeSoundPath;
  s.flightFactor = 7;
  s.shadows = false;
  s.showSetsShadowsAndSizes = false;
  // The frame keeps these callbacks, so they hold a Ref and test it at each call instead of
  // relying on a raw this.
  Engine::Ref<QuizTimeSoundGameManager> self = this;
  f.onRecord = [self](const std::string& answer, bool isCorrect) {
    if (self) self->SendDataCollection(answer, isCorrect);
  };
  f.idleWatching = [self] { return self && self->CanTouch(); };
  f.onIdle = [self] {
    if (self && self->bottomBar) self->bottomBar->IdleHint();
  };
  TakeExercise();
  BindBack();
  // With an empty callback the rows are checked and prepared but nothing is started; Start loads
  // again and plays from that second result.
  LoadQuizData({});
}

void QuizTimeSoundGameManager::Start() {
  frame_->LineCollector();
  // Both panels are animated through their shared parent. Without an animator there the "show" and
  // "hide" triggers are skipped, while the waits around them still run.
  if (!questPanels.empty() && questPanels[0] && questPanels[0]->transform()->parent())
    panelAnim = questPanels[0]->transform()->parent()->GetComponent<Engine::Animator>();
  if (questPanels.size() >= 2 && questPanels[0] && questPanels[1]) {
    // The panels move apart by the same amount, panel 0 towards smaller x and panel 1 towards
    // larger x.
    float shift = PanelShift(Engine::Screen::width(), Engine::Screen::height());
    for (int i = 0; i < 2; ++i) {
      auto* t = questPanels[static_cast<size_t>(i)]->transform();
      auto at = t->localPosition();
      t->SetLocalPosition({at.x + (i == 0 ? -shift : shift), at.y, at.z});
    }
  }
  Engine::Ref<QuizTimeSoundGameManager> self = this;
  LoadingPopup::Show([self] {
    if (!self) return;
    // LoadQuizData calls back before it returns or not at all, so the refused() test after it
    // already sees the outcome of the check.
    self->LoadQuizData([self] {
      if (!self) return;
      self->RefreshGameCount(true);
      const Row& first = *self->quizTimeInfo.front();
      self->StartSequence(SequenceManager::CharacterIndex::kivo, first.IntroSentence, first.OutroSentence,
                          first.IntroSentenceAudio, first.OutroSentenceAudio, [self] {
                            if (self) self->QuizStart();
                          });
      LoadingPopup::Hide();
    });
    if (self->refused()) {
      // A stage that cannot be played counts as missing.
      LoadingPopup::Hide();
      LessonRoot::BeforeSceneChange();
    }
  });
}

float QuizTimeSoundGameManager::PanelShift(int width, int height) {
  // A height of zero would divide by zero below. On 1920 by 1080 the ratio is about 1.78, so d is
  // about 0.38 and each panel shifts by about 11.3; a 4:3 screen gives a negative d and no shift.
  if (height <= 0) return 0;
  float d = static_cast<float>(width) / static_cast<float>(height) - 1.4f;
  return d >= 0.1f ? 30 * d : 0;
}

void QuizTimeSoundGameManager::SetCanTouch(bool can) {
  if (frame_) frame_->canTouch = can;
}

// Gives null when the count lies outside the list, as it does after ShowAnswerText has stepped
// past the last game, so callers test the result.
QuizTimeSoundGameManager::Row* QuizTimeSoundGameManager::CurrentQuizInfo() const {
  return currentGameCount >= 0 && currentGameCount < static_cast<int>(quizTimeInfo.size())
             ? quizTimeInfo[static_cast<size_t>(currentGameCount)]
             : nullptr;
}

// Checks every row that shares the named row's StageID, not just the named one, because
// PrepareGames may draw any of them to stand for its keyword.
bool QuizTimeSoundGameManager::CheckStage() {
  // quizTimeInfo holds raw pointers into this dictionary, so table_ has to share its ownership
  // while the games run.
  table_ = Orvane::MasterTableSoundQuizTime::GetDic();
  const Row* named = nullptr;
  if (table_)
    for (auto& [key, row] : *table_)
      if (row.SoundQuizTimeMid == exerciseID) {
        named = &row;
        break;
      }
  if (!Require(named != nullptr, "row exists")) return false;
  RowChecks need;
  for (auto& entry : *table_) {
    const Row& r = entry.second;
    if (r.StageID != named->StageID) continue;
    need(r.SoundEffect.size() >= 5, "five effect sounds");
    // The keyword's own picture does not count, since PrepareGames takes it out. With the keyword
    // picture "cat", {cat, dog, pig} counts 2 and passes, while {cat, dog} counts 1 and fails.
    auto others = std::count_if(r.WrongImages.begin(), r.WrongImages.end(),
                                [&](const std::string& w) { return w != r.KeywordImage; });
    // GetCurrentImageAnswerInfo tests its index against WrongImages alone and then reads the
    // keyword and sound lists at the same place, so both must be at least as long.
    need(others >= 2 && r.WrongImagesKeyword.size() >= r.WrongImages.size() &&
             r.WrongSound.size() >= r.WrongImages.size(),
         "two wrong pictures besides its own");
    // A second quest is optional; when it is absent its sound, place and pool checks are passed
    // over.
    bool two = !IsNull(r.Quest2);
    need(!r.Quest1.empty() && r.Quest1Sound.size() >= r.Quest1.size() &&
             (!two || r.Quest2Sound.size() >= r.Quest2.size()),
         "a sound per quest text");
    bool once = QuestTextsOnceIn(r.Keyword, r.Quest1) && (!two || QuestTextsOnceIn(r.Keyword, r.Quest2));
    need(once, "each quest text once in its keyword");
    // once has confirmed that each text occurs in the keyword, so find cannot return npos in the
    // comparison below.
    if (once && two) {
      // The blanks are pointed out from the left while the examples follow quest 1, then quest 2.
      bool ordered = true;
      // Each quest 1 text must end at or before the start of each quest 2 text. In "apple", "a"
      // ends at 1 and "pl" starts at 2, which passes; the other way round, 4 <= 0 fails. All pairs
      // are compared because the entry that stays is drawn later.
      for (auto& q1 : r.Quest1)
        for (auto& q2 : r.Quest2) ordered = ordered && r.Keyword.find(q1) + q1.size() <= r.Keyword.find(q2);
      need(ordered, "quest 1 before quest 2 in the keyword");
    }
    need(PoolHolds(r.Staticpool1, r.Pool1, r.Pool1Sound, r.Quest1) &&
             (!two || PoolHolds(r.Staticpool2, r.Pool2, r.Pool2Sound, r.Quest2)),
         "pools as long as their sounds holding their static entries and two distinct choices");
    need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  }
  need(questPanels.size() >= 2 && questPanels[0] && questPanels[1] && bottomBar,
       "the quest panels and the bar");
  return Accept(need);
}

// Replaces both lists by at most two entries. With static {t} and pool {t, b, d} the result starts
// with t, and the second place is drawn from b and d.
void QuizTimeSoundGameManager::SetPoolData(const std::vector<std::string>& staticPool,
                                           std::vector<std::string>& pool,
                                           std::vector<std::string>& poolSound) {
  if (pool.size() != poolSound.size()) Debug::Log("pool and pool sounds differ in count");
  std::vector<std::string> chosen, chosenSounds;
  if (!IsNull(staticPool))
    for (auto& s : staticPool) {
      if (chosen.size() >= 2) break;
      chosen.push_back(s);
      auto it = std::find(pool.begin(), pool.end(), s);
      auto at = static_cast<size_t>(it - pool.begin());
      if (it != pool.end() && at < poolSound.size()) chosenSounds.push_back(poolSound[at]);
    }
  std::vector<size_t> candidates;
  for (size_t i = 0; i < pool.size(); ++i) candidates.push_back(i);
  // True while some remaining candidate has a text not chosen yet. Comparing texts rather than
  // places matters because a pool may repeat a text.
  auto offers = [&] {
    return std::any_of(candidates.begin(), candidates.end(), [&](size_t c) {
      return std::find(chosen.begin(), chosen.end(), pool[c]) == chosen.end();
    });
  };
  while (chosen.size() < 2) {
    // Without a text still to offer, drawing again would never end.
    if (!offers()) {
      Debug::LogError("pool has too few distinct entries");
      break;
    }
    auto c = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())));
    size_t at = candidates[c];
    // A static text is still among the candidates and can be drawn again; such a draw is simply
    // repeated, and offers() has made sure that another draw can succeed.
    if (std::find(chosen.begin(), chosen.end(), pool[at]) != chosen.end()) continue;
    chosen.push_back(pool[at]);
    if (at < poolSound.size()) chosenSounds.push_back(poolSound[at]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(c));
  }
  // The lists are replaced only at the end because candidates holds places in the old pool, which
  // the loop reads until it is done.
  pool = std::move(chosen);
  poolSound = std::move(chosenSounds);
}

// Gives an empty list when no row carries exerciseID. The pointers returned lead into table, so
// they are valid only as long as it is.
QuizTimeSoundGameManager::Rows QuizTimeSoundGameManager::PrepareGames(
    const Orvane::MasterTableSoundQuizTime::Dictionary& table, int exerciseID) {
  const Row* named = nullptr;
  for (auto& [key, row] : table)
    if (row.SoundQuizTimeMid == exerciseID) {
      named = &row;
      break;
    }
  if (!named) return {};
  // One pass groups the stage's rows by keyword, in table order; then each candidate draws a row of
  // its keyword, kept when the keyword is new. The table's rows are edited in place for the run, as
  // the content is meant to be played.
  std::unordered_map<std::string_view, size_t> groupIndex;
  std::vector<Rows> groups;
  std::vector<size_t> groupOf;
  for (auto& [key, row] : table)
    if (row.StageID == named->StageID) {
      // A new keyword gets the next free index, which is the slot emplace_back then creates. Rows
      // cat, dog, cat give groupOf {0, 1, 0} and two groups.
      auto [it, added] = groupIndex.try_emplace(row.Keyword, groups.size());
      if (added) groups.emplace_back();
      groups[it->second].push_back(const_cast<Row*>(&row));
      groupOf.push_back(it->second);
    }
  Rows games;
  std::vector<char> taken(groups.size(), 0);
  for (size_t g : groupOf) {
    auto& group = groups[g];
    // The draw comes before the taken test, so rows cat, dog, cat use three random draws for two
    // games. Moving it inside the test would change the sequence of random numbers.
    auto* drawn = group[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(group.size())))];
    if (!taken[g]) {
      taken[g] = 1;
      games.push_back(drawn);
    }
  }
  int n = static_cast<int>(games.size());
  for (int i = 0; i < n; ++i) {
    // The upper end is exclusive, so r is a valid index; it may equal i, in which case nothing
    // moves.
    int r = Engine::Random::Range(0, n);
    if (r != i) std::swap(games[static_cast<size_t>(i)], games[static_cast<size_t>(r)]);
  }
  auto takeQuestsOutOfPool = [](const std::vector<std::string>& quests, std::vector<std::string>& pool,
                                std::vector<std::string>& sounds) {
    for (auto& q : quests) {
      // Only the first match of each quest text leaves the pool, and its sound leaves from the
      // same place so that the pairs behind it stay aligned. A quest text the pool does not hold
      // is skipped.
      auto it = std::find(pool.begin(), pool.end(), q);
      if (it == pool.end()) continue;
      auto at = static_cast<size_t>(it - pool.begin());
      EraseAt(pool, at);
      EraseAt(sounds, at);
    }
  };
  auto keepQuests = [](std::vector<std::string>& quests, std::vector<std::string>& sounds) {
    // A list of two loses one entry at random together with its sound, so {a, b} with at = 0
    // leaves {b}; a single entry is left as it is.
    if (quests.size() > 1) {
      auto at = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(quests.size())));
      EraseAt(quests, at);
      EraseAt(sounds, at);
    }
    int count = static_cast<int>(quests.size());
    for (int i = 0; i < count; ++i) {
      auto r = static_cast<size_t>(Engine::Random::Range(0, count));
      std::swap(quests[static_cast<size_t>(i)], quests[r]);
      // Text and sound must move together or a letter would be spoken with another's sound.
      if (r < sounds.size() && static_cast<size_t>(i) < sounds.size())
        std::swap(sounds[static_cast<size_t>(i)], sounds[r]);
    }
  };
  for (auto* r : games) {
    for (size_t i = 0; i < r->WrongImages.size(); ++i)
      if (r->WrongImages[i] == r->KeywordImage) {
        EraseAt(r->WrongImages, i);
        EraseAt(r->WrongImagesKeyword, i);
        EraseAt(r->WrongSound, i);
      }
    // The quests leave the pools before keepQuests drops one. With quests {a, b} and pool {a, b,
    // c, d} the pool becomes {c, d}, so the dropped quest is not offered as a wrong letter either.
    takeQuestsOutOfPool(r->Quest1, r->Pool1, r->Pool1Sound);
    takeQuestsOutOfPool(r->Quest2, r->Pool2, r->Pool2Sound);
    keepQuests(r->Quest1, r->Quest1Sound);
    keepQuests(r->Quest2, r->Quest2Sound);
  }
  // The pools are cut to two only after the quests have left them; done earlier, a quest text
  // could take one of the two places.
  for (auto* r : games) {
    SetPoolData(r->Staticpool1, r->Pool1, r->Pool1Sound);
    if (!IsNull(r->Quest2)) SetPoolData(r->Staticpool2, r->Pool2, r->Pool2Sound);
  }
  return games;
}

// When the stage is refused or fails its check, this returns without calling onComplete and leaves
// quizTimeInfo as it was, so the caller has to ask refused() itself.
void QuizTimeSoundGameManager::LoadQuizData(std::function<void()> onComplete) {
  if (refused() || !CheckStage()) return;
  quizTimeInfo = PrepareGames(*table_, exerciseID);
  allGameCount = static_cast<int>(quizTimeInfo.size());
  noBgm = false;
  if (onComplete) onComplete();
}

void QuizTimeSoundGameManager::QuizStart() {
  if (!noBgm) PlaySoundByType(SoundType::Bgm);
  StartRoutine(NextQuiz(0));
}

// answers comes by value so that the coroutine owns the list while it is suspended. Without a bar
// it finishes at once.
Engine::Routine QuizTimeSoundGameManager::ShowAndWaitForExamples(std::vector<AnswerInfo> answers) {
  if (bottomBar)
    co_await bottomBar->ChangeExamples(std::move(answers), ExerciseBottomBar::UIType::Icon, 1.8f);
}

Engine::Routine QuizTimeSoundGameManager::NextQuiz(float wait) {
  co_await Engine::WaitForSeconds(wait);
  SetCanTouch(false);
  currentGameType = GameType::Image;
  auto answers = GetCurrentImageAnswerInfo();
  // The record starts anew each round with the offered keywords, the right one first;
  // SendDataCollection fills in the rest when an answer comes.
  dataCollection = {};
  for (auto& a : answers) dataCollection.randomInfo.push_back(a.keyword);
  // The first round has no "hide" before it, so only later rounds bring the panels back and wait
  // for them.
  if (!isFirst) {
    if (panelAnim) panelAnim->SetTrigger("show");
    co_await Engine::WaitForSeconds(0.6f);
  }
  co_await ShowAndWaitForExamples(answers);
  for (auto& panel : questPanels)
    if (panel) panel->ResetUI();
  // Taken before the quest is shown so that a later release can be noticed: if closes is 3 and a
  // drop raises the counter to 4, touch is not reopened at the end.
  int closes = releaseCloses;
  questPanels[0]->ShowQuest();
  co_await Engine::WaitForSeconds(2);
  // The hint belongs to the first round alone and adds 4 seconds, so touch opens about 6 seconds
  // after ShowQuest instead of 2.
  if (isFirst && (isTesting || launch().tutorial)) {
    co_await Engine::WaitForSeconds(2.5f);
    if (bottomBar) bottomBar->ShowAffordance();
    co_await Engine::WaitForSeconds(1.5f);
  }
  isFirst = false;
  // A picture dropped meanwhile has closed touch for the game.
  if (releaseCloses == closes) SetCanTouch(true);
}

// Moves the game on after a right drop: from the picture to the first letter quest, from one
// letter quest to the next, or from the last one to the shown word. It uses both panels untested
// because CheckStage has required them.
void QuizTimeSoundGameManager::CorrectAnswer(Engine::Vector3 position) {
  auto* image = questPanels[0].Get();
  auto* letter = questPanels[1].Get();
  Engine::Ref<QuizTimeSoundGameManager> self = this;
  if (currentGameType == GameType::Image) {
    image->ShowAnswer();
    // Must be set before LetterQuiz starts, since that routine reads the count to choose between
    // the quest 1 and quest 2 lists.
    letter->currentQuestCount = 0;
    StartRoutine(LetterQuiz(
        [self] {
          // The panel is looked up when the callback runs, not here; by then LetterQuiz has set
          // the game type to Letter.
          if (self) self->questPanels[static_cast<size_t>(self->currentGameType)]->ShowQuest();
        },
        2));
    ShowEffect(position);
    return;
  }
  // The count rises before the finish test and before LetterQuiz, so going from 0 to 1 makes the
  // next examples come from quest 2.
  ++letter->currentQuestCount;
  if (letter->IsFinishQuiz()) {
    image->PlayKeySound();
    // The row has to be read before ShowAnswerText runs, because that routine steps
    // currentGameCount on to the next game.
    if (auto* row = CurrentQuizInfo()) CommonDataCollectionManager::TextDisplayed(row->Keyword);
    StartRoutine(ShowAnswerText([self] {
      if (self) self->StartRoutine(self->NextQuiz(0.3f));
    }));
    ShowEffect(effectPosForKeyword ? effectPosForKeyword->position() : position);
  } else {
    Engine::Ref<QuizTimeQuestPanel> panel = letter;
    StartRoutine(LetterQuiz(
        [panel] {
          if (panel) panel->StartRoutine(panel->ShowOutline());
        },
        0.5f));
    ShowEffect(position);
  }
}

// Closes touch and does not reopen it itself. action runs 0.7 seconds after the examples have
// changed, and wait only delays the end of the routine.
Engine::Routine QuizTimeSoundGameManager::LetterQuiz(std::function<void()> action, float wait) {
  SetCanTouch(false);
  currentGameType = GameType::Letter;
  auto answers = GetCurrentLetterAnswerInfo();
  dataCollection = {};
  for (auto& a : answers) dataCollection.randomInfo.push_back(a.keyword);
  co_await ShowAndWaitForExamples(answers);
  co_await Engine::WaitForSeconds(0.7f);
  if (action) action();
  co_await Engine::WaitForSeconds(wait);
}

Engine::Routine QuizTimeSoundGameManager::ShowAnswerText(std::function<void()> action) {
  questPanels[static_cast<size_t>(currentGameType)]->ShowAnswer();
  // The step comes before RefreshGameCount so that the counter falls: with 3 games, finishing the
  // first shows 2.
  ++currentGameCount;
  if (bottomBar) bottomBar->ResetBottomBar();
  co_await Engine::WaitForSeconds(1);
  RefreshGameCount(true);
  co_await Engine::WaitForSeconds(1);
  // After the last game the outro starts and action is not called, so no further round begins and
  // the panels keep the shown word.
  if (currentGameCount == allGameCount) {
    SequenceManager::S_Outro(std::nullopt, 1.0f);
    co_return;
  }
  if (panelAnim) panelAnim->SetTrigger("hide");
  // The panels are reset 0.6 seconds after the "hide" trigger rather than at once, so the word is
  // not cleared just as hiding begins.
  co_await Engine::WaitForSeconds(0.6f);
  for (auto& panel : questPanels)
    if (panel) panel->ResetUI();
  if (action) action();
}

void QuizTimeSoundGameManager::ShowEffect(Engine::Vector3 position) {
  // EffectAt also plays the correct sound, so without an effect object neither is given.
  if (!effect) {
    Debug::LogWarning("No effect");
    return;
  }
  StartRoutine(EffectAt(position));
}

Engine::Routine QuizTimeSoundGameManager::EffectAt(Engine::Vector3 position) {
  co_await Engine::EndOfFrame();
  // The effect may have been destroyed while the routine was suspended, so it is tested again
  // after each wait.
  if (!effect) co_return;
  effect->transform()->SetPosition(position);
  effect->Play();
  PlaySoundByType(SoundType::Correct);
  co_await Engine::WaitForSeconds(1);
  if (effect) effect->Stop();
}

// The right answer comes first, followed by the wrong ones; without a current row the list is
// empty.
std::vector<AnswerInfo> QuizTimeSoundGameManager::GetCurrentImageAnswerInfo() const {
  auto* r = CurrentQuizInfo();
  if (!r) return {};
  std::vector<AnswerInfo> out{{r->Keyword, r->KeywordImage, true, r->KeywordSound}};
  int n = static_cast<int>(r->WrongImages.size());
  // Two different places are drawn: with n = 3 and a = 1, b is drawn again until it is 0 or 2. The
  // n > 1 test keeps a single entry from looping forever.
  int a = Engine::Random::Range(0, n), b = a;
  while (n > 1 && b == a) b = Engine::Random::Range(0, n);
  for (int x : {a, b}) {
    auto at = static_cast<size_t>(x);
    if (at < r->WrongImages.size())
      out.push_back({r->WrongImagesKeyword[at], r->WrongImages[at], false, r->WrongSound[at]});
  }
  return out;
}

std::string QuizTimeSoundGameManager::LetterKeyword(const std::string& quest) {
  std::vector<std::string> parts;
  size_t from = 0;
  // Splits at each "_": "s_qt_d01_img_b" ends in "b", and "s_qt_d01_img_b_upper" takes the part
  // before "upper", again "b". A text without "_" comes back whole.
  for (;;) {
    auto at = quest.find('_', from);
    parts.push_back(quest.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  bool upper = quest.find("upper") != std::string::npos;
  return upper && parts.size() >= 2 ? parts[parts.size() - 2] : parts.back();
}

std::vector<AnswerInfo> QuizTimeSoundGameManager::GetCurrentLetterAnswerInfo() const {
  auto* r = CurrentQuizInfo();
  if (!r || questPanels.size() < 2) return {};
  int count = questPanels[1]->currentQuestCount;
  // Only counts 0 and 1 have lists, quest 1 and quest 2; another count is logged and offers
  // nothing.
  if (count != 0 && count != 1) {
    Debug::Log("Something wrong quest count");
    return {};
  }
  const auto& quests = count == 0 ? r->Quest1 : r->Quest2;
  const auto& questSounds = count == 0 ? r->Quest1Sound : r->Quest2Sound;
  const auto& pool = count == 0 ? r->Pool1 : r->Pool2;
  const auto& poolSounds = count == 0 ? r->Pool1Sound : r->Pool2Sound;
  if (quests.empty()) return {};
  // Only the first entry is asked; PrepareGames has already made the random choice.
  const std::string& q = quests[0];
  std::vector<AnswerInfo> out{{LetterKeyword(q), q, true, questSounds.empty() ? "" : questSounds[0]}};
  int n = static_cast<int>(pool.size());
  int a = Engine::Random::Range(0, n), b = a;
  while (n > 1 && b == a) b = Engine::Random::Range(0, n);
  for (int x : {a, b}) {
    auto at = static_cast<size_t>(x);
    if (at < pool.size())
      out.push_back({pool[at], pool[at], false, at < poolSounds.size() ? poolSounds[at] : ""});
  }
  return out;
}

// Every sound name comes from the first game's row, whichever game is on. onComplete is handed on
// only for Correct and Alarm; the other types drop it.
void QuizTimeSoundGameManager::PlaySoundByType(SoundType type, std::function<void()> onComplete) {
  if (quizTimeInfo.empty() || static_cast<int>(type) > 7) return;
  const Row& first = *quizTimeInfo.front();
  // The type's number is the index into SoundEffect; an index past the end gives an empty name.
  auto effectSound = [&](SoundType t) {
    auto at = static_cast<size_t>(t);
    return at < first.SoundEffect.size() ? first.SoundEffect[at] : std::string();
  };
  switch (type) {
    case SoundType::Correct:
    case SoundType::Alarm:
      EngineExtension::PlayOneShotSound(effectSound(type), quizTimeSoundPath, 0, std::move(onComplete));
      break;
    case SoundType::Wrong:
    case SoundType::ShowBar:
    case SoundType::Count:
      if (!effectSound(type).empty())
        EngineExtension::PlaySound(effectSound(type), quizTimeSoundPath, false, 0);
      break;
    case SoundType::Bgm:
      EngineExtension::PlaySound(first.Bgm, quizTimeSoundPath, true, 1);
      break;
    case SoundType::Naration1:
      EngineExtension::PlaySound(first.InstSentenceAudio1, quizTimeSoundPath, false, 3);
      break;
    case SoundType::Naration2:
      EngineExtension::PlaySound(first.InstSentenceAudio2, quizTimeSoundPath, false, 3);
      break;
  }
}

void QuizTimeSoundGameManager::PlayCurrentKeywodSound() {
  auto* source = SoundManager::FindAudioSource(3);
  // The instruction sentences use this channel too, so while one of them or the keyword is
  // playing, a request is dropped and no playback is logged.
  if (source && source->isPlaying()) return;
  auto* r = CurrentQuizInfo();
  if (!r) return;
  EngineExtension::PlayOneShotSound(r->KeywordSound, quizTimeSoundPath, 3);
  CommonDataCollectionManager::AudioPlayed(r->Keyword);
}

// Completes the record begun at the start of the round, whose randomInfo stays. lineUp counts from
// 1, so the first game, at currentGameCount 0, is recorded as 1.
void QuizTimeSoundGameManager::SendDataCollection(const std::string& answer, bool isCorrect) {
  auto* r = CurrentQuizInfo();
  dataCollection.lineUp = currentGameCount + 1;
  dataCollection.question = r ? r->Keyword : "";
  dataCollection.questionType = currentGameType == GameType::Image ? "image" : "text";
  dataCollection.answer = answer;
  dataCollection.isCorrect = isCorrect;
  dataCollection.line = frame_->LineCollector()->GetLineData();
  LogRecord(dataCollection);
}

void QuizTimeSoundGameManager::RefreshGameCount(bool withEffect) {
  if (!gameCountText) return;
  gameCountText->SetText(std::to_string(allGameCount - currentGameCount));
  // Before any game is finished only the number is set, so the call ahead of the intro plays no
  // particles, animation or sound.
  if (currentGameCount < 1) return;
  auto* parent = gameCountText->transform()->parent();
  if (!parent) return;
  if (withEffect)
    if (auto* particles = parent->GetComponentInChildren<Engine::ParticleSystem>(true)) particles->Play();
  for (auto* animator : parent->GetComponentsInChildren<Engine::Animator>(true))
    animator->SetTrigger("Decrease");
  PlaySoundByType(SoundType::Count);
}

void QuizTimeSoundGameManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace ListeningQuiz
