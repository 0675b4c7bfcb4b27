/*
 * Runs a quiz whose rounds have two steps: drag the block that matches the upper one onto the
 * question mark, then click its word. Awake fetches and checks the row, shuffles the keywords and
 * sets ready_, without which no flow starts and input is ignored. MainFlow is one long routine
 * that waits on phase, while the drag, click and sound callbacks move it from SHOW_BLOCK to
 * CORRECT_BLOCK to CORRECT_KEYWORD. quizCount indexes keywordsPaths and goes up before the last of
 * these phases is set. Each drop and each accepted click also writes a record.
 */
#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/loader/MasterData.h"
#include "platform/assets/FontAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseType;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace QuizTimeRenewal {

namespace {

// Gives an empty string for a missing text. The result is a reference into the argument or to the
// static string, so it lives no longer than the optional passed in.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text
// isn't replaced again. The searched text must not be empty, as an empty one matches everywhere
// and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Holds the shared pointer that keeps the row alive. MasterInfo hands out a bare pointer to it,
// and MainFlow keeps a reference across its waits, so it must not be replaced while a round is
// running.
Engine::PerWorld<std::shared_ptr<const Orvane::MasterInfoRhymeQuiztimeRenew>> currentRow;

// Keeps empty parts, so the number of parts is the number of bars plus one: "cat|hat" gives two
// words, "cat" one, and "cat|" gives "cat" and an empty word. CheckRow relies on that count.
std::vector<std::string> SplitLimit(const std::string& entry) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t at = entry.find('|'); at != std::string::npos; at = entry.find('|', start)) {
    words.push_back(entry.substr(start, at - start));
    start = at + 1;
  }
  words.push_back(entry.substr(start));
  return words;
}

}  // namespace

std::string Unescaped(const std::string& text) { return ReplaceAll(text, "\\n", "\n"); }

// Matches whole lower-case words only: "three" sits at index 2 and becomes "3", while "seven" or
// "Three" come back unchanged.
std::string ToNumberText(const std::string& keywordText) {
  static const std::vector<std::string> numbers = {"one", "two", "three", "four", "five", "six"};
  for (size_t i = 0; i < numbers.size(); ++i)
    if (keywordText == numbers[i]) return std::to_string(i + 1);
  return keywordText;
}

// Expects the raw table text, in which a line break is still a backslash and an n. With the folder
// "QuizTime10001/", the text "big\nhat" gives "QuizTime10001/KeywordPrefabs/big_hat". Text that
// already went through Unescaped would keep a real line break in the path.
std::string GetPrefabPath(const std::string& parentFolderPath, const std::string& keywordText, int mid) {
  std::string word = mid == 10006 ? ToNumberText(keywordText) : keywordText;
  word = ReplaceAll(ReplaceAll(word, " ", "_"), "\\n", "_");
  return parentFolderPath + "KeywordPrefabs/" + word;
}

// Joins the three lists by index and stops at the shortest, so four pictures with three sounds
// give three keywords. CheckRow then refuses a row whose texts or sounds are fewer than its
// pictures, so an accepted row loses no picture. The values are in the field order of KeywordData.
std::vector<KeywordData> ParseKeywordsPaths(const Orvane::MasterInfoRhymeQuiztimeRenew& r, int mid) {
  std::vector<KeywordData> list;
  std::string folder = Engine::Format("QuizTime{0}/", mid);
  for (size_t i = 0; i < r.KeywordImage.size() && i < r.KeywordText.size() && i < r.KeywordAudio.size(); ++i)
    list.push_back({folder + r.KeywordImage[i], Unescaped(r.KeywordText[i]),
                    std::string(QuizTimeRenewalManager::soundPath) + "/" + r.KeywordAudio[i],
                    GetPrefabPath(folder, r.KeywordText[i], mid)});
  return list;
}

// Enters each pair both ways: "cat|hat" bans hat beside cat and cat beside hat. The words are
// unescaped like KeywordData's text, or lookups by that text would miss. No value means no limits,
// either for an empty list or for a single entry containing "null".
std::optional<LimitMap> MakeLimitKeywordDictionary(const std::vector<std::string>& limits) {
  if (limits.empty() || (limits.size() == 1 && limits[0].find("null") != std::string::npos)) return std::nullopt;
  LimitMap map;
  for (auto& entry : limits) {
    auto words = SplitLimit(entry);
    if (words.size() != 2) continue;
    auto a = Unescaped(words[0]), b = Unescaped(words[1]);
    map[a].push_back(b);
    map[b].push_back(a);
  }
  return map;
}

const QuizTimeRenewalManager::Row* QuizTimeRenewalManager::MasterInfo() { return currentRow->get(); }

void QuizTimeRenewalManager::Awake() {
  RegisterInstance();
  // A narration cut off by the last leave left its flag set.
  Block::isNarrating = false;
  KeywordButton::isNarrating = false;
  *currentRow = nullptr;
  countData_ = GetComponent<CountDataCollection>();
  if (!remainedNumberCounter) remainedNumberCounter = Engine::FindObjectOfType<Common::NumberCounter>(true);
  // Without a lesson root the scene runs alone: it loads the tables itself, plays the exercise in
  // mid and adds a sound manager if none is ready. Inside a lesson the id goes the other way, from
  // the launch into mid.
  if (!LessonRoot::Present()) {
    bool loaded = Orvane::MasterTableRhymeQuiztimeRenew::GetDic() != nullptr;
    if (!loaded) {
      try {
        loaded = Orvane::MasterData().LoadAssetbundle("online");
      } catch (const std::exception& e) {
        // A failed load is only logged here. loaded stays false, and the Require below turns that
        // into a refusal.
        Debug::LogError(e.what());
      }
    }
    exerciseID = mid;
    TakeOwnExercise(static_cast<int>(ExerciseType::rhyme_quiztime));
    if (!Require(loaded, "master data loads")) return;
    if (!SoundManager::IsReady()) gameObject()->AddComponent<SoundManager>();
  } else {
    TakeExercise();
    mid = exerciseID;
    isTutorial = launch().tutorial;
  }
  // Back leaves only through the root object; alone it does nothing.
  BindBack({std::nullopt, true, false});
  SetCamerasSetting();
  // Leaves the first listener found as it is and switches off the others, so that sound is heard
  // through one only.
  bool first = true;
  for (auto* listener : Engine::FindObjectsOfType<Engine::AudioListener>()) {
    if (!first) listener->SetEnabled(false);
    first = false;
  }
  // A missing row leaves keywordsPaths empty, which ends Awake below. CheckRow reads the row
  // without a null check and so must come after that exit.
  auto row = Orvane::MasterTableRhymeQuiztimeRenew::GetInfo(mid);
  if (!row) Debug::LogError("masterInfo is null.");
  *currentRow = row;
  if (row) keywordsPaths = ParseKeywordsPaths(*row, mid);
  if (keywordsPaths.empty()) {
    Debug::LogError("keywordsPaths is null or empty.");
    Require(false, "row exists");
    return;
  }
  if (!CheckRow()) return;
  // This shuffle fixes the order of the rounds: from here on keywordsPaths[quizCount] is the
  // keyword being asked, so the list must not be reordered later.
  CommonExtension::Shuffle(keywordsPaths);
  limitKeywordDictionary = MakeLimitKeywordDictionary(row->KeywordGenerationLimit);
  SetBlocksData(keywordsPaths[0]);
  SetKeywordButtonsData(keywordsPaths[0]);
  quizCount = 0;
  SwitchKeywordButtons(false);
  if (dimmedImage) dimmedImage->gameObject()->SetActive(false);
  // Set last, so each early return above leaves it false. Start then starts no flow, and drops,
  // clicks and Update do nothing.
  ready_ = true;
}

// Collects the failed needs instead of stopping at the first, then lets Accept decide. The needs
// match what the later methods take for granted, so a change in how blocks or buttons are filled
// has to be repeated here.
bool QuizTimeRenewalManager::CheckRow() {
  const Row& r = **currentRow;
  RowChecks need;
  size_t n = r.KeywordImage.size();
  need(r.KeywordText.size() >= n && r.KeywordAudio.size() >= n, "keyword lists as long as the pictures");
  // Blocks are dealt without repeats, one of them the right answer, so four blocks need at least
  // four keywords.
  need(n >= bottomBlocks.size() && !bottomBlocks.empty(), "a keyword per bottom block");
  bool pairs = true;
  if (!(r.KeywordGenerationLimit.size() == 1 && r.KeywordGenerationLimit[0].find("null") != std::string::npos))
    for (auto& entry : r.KeywordGenerationLimit) pairs = pairs && SplitLimit(entry).size() == 2;
  need(pairs, "limits of two words");
  // Every keyword needs another word for its second button once its limits are left out.
  auto limits = MakeLimitKeywordDictionary(r.KeywordGenerationLimit);
  // Repeats the choice made in SetKeywordButtonsData: take out one copy of the word itself, then
  // one copy for each ban. With cat, hat and dog and the limit "cat|hat", cat is left with dog and
  // passes. With only cat and hat, nothing would be left and the row is refused.
  bool second = true;
  for (size_t i = 0; i < n && i < r.KeywordText.size(); ++i) {
    std::string word = Unescaped(r.KeywordText[i]);
    std::vector<std::string> candidates;
    bool skipped = false;
    for (size_t j = 0; j < n && j < r.KeywordText.size(); ++j) {
      std::string other = Unescaped(r.KeywordText[j]);
      if (!skipped && other == word) {
        skipped = true;
        continue;
      }
      candidates.push_back(other);
    }
    if (limits && limits->count(word))
      for (auto& banned : limits->at(word)) {
        auto it = std::find(candidates.begin(), candidates.end(), banned);
        if (it != candidates.end()) candidates.erase(it);
      }
    second = second && !candidates.empty();
  }
  need(second, "a second word per keyword");
  // The highest index played is 5, in DestroyShowingObject, so six entries are the least that
  // keeps each lookup inside the list.
  need(r.EffectSound.size() >= 6, "six effect sounds");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  // Only pieces that are used without a null check are needed. The particles, the dimmed image,
  // the counter and the tutorial hand may be missing, as their uses are guarded.
  bool scene = upperBlock && keywordButtons.size() >= 2 && questionsMarkToPut && transformToRelease &&
               std::all_of(bottomBlocks.begin(), bottomBlocks.end(), [](auto& b) { return b; }) &&
               std::all_of(keywordButtons.begin(), keywordButtons.end(), [](auto& b) { return b; });
  need(scene, "the pieces of the scene");
  return Accept(need);
}

void QuizTimeRenewalManager::SetCamerasSetting() {
  // Wide screens keep the scene's cameras: 16:9 is about 1.78 and returns here. A 4:3 screen is
  // about 1.333, just under the limit, and gets the narrower view below. The cast keeps the
  // division from dropping its fraction.
  if (static_cast<float>(Engine::Screen::width()) / Engine::Screen::height() > 1.34f) return;
  for (auto* camera : Engine::FindObjectsOfType<Engine::Camera>()) {
    camera->fieldOfView = 18;
    camera->transform()->SetPosition({0, 32, -27});
    camera->transform()->SetEulerAngles({9, 0, 0});
  }
}

// The three events belong to the classes and not to one object, so a handler could be called after
// this manager is gone. Each one therefore checks a weak reference first, and the tokens are kept
// so that OnDisable can remove exactly these handlers.
void QuizTimeRenewalManager::OnEnable() {
  Engine::Ref<QuizTimeRenewalManager> self = this;
  pressToken_ = ZentriExerciseNumbers::DragHandler::OnPress.Add([self](ZentriExerciseNumbers::DragHandler* h) {
    if (self) self->OnPressBlock(h);
  });
  releaseToken_ = ZentriExerciseNumbers::DragHandler::OnRelease.Add(
      [self](ZentriExerciseNumbers::DragHandler* h, Engine::Transform* to) {
        if (self) self->OnReleaseBlock(h, to);
      });
  clickToken_ = KeywordButton::OnClick.Add([self](KeywordButton* b, std::string keyword) {
    if (self) self->OnClickKeywordButton(b, keyword);
  });
}

void QuizTimeRenewalManager::OnDisable() {
  ZentriExerciseNumbers::DragHandler::OnPress.Remove(pressToken_);
  ZentriExerciseNumbers::DragHandler::OnRelease.Remove(releaseToken_);
  KeywordButton::OnClick.Remove(clickToken_);
  StopAllRoutines();
  // Delayed actions and sounds are stopped only inside a lesson.
  if (LessonRoot::Present()) {
    LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
}

void QuizTimeRenewalManager::OnLeaving() { canClickBackButton = false; }

// Shuffling the blocks themselves puts the right answer in a random place while it stays at index
// 0, where the tutorial looks for it. The others draw from a copy of the keywords without the
// right one, and each draw is removed: with five keywords and three blocks, the draws are from
// four and then from three.
void QuizTimeRenewalManager::SetBlocksData(const KeywordData& data) {
  if (upperBlock) upperBlock->SetData(data);
  CommonExtension::Shuffle(bottomBlocks);
  if (bottomBlocks.empty()) return;
  bottomBlocks[0]->SetData(data);
  auto pool = keywordsPaths;
  if (auto it = std::find(pool.begin(), pool.end(), data); it != pool.end()) pool.erase(it);
  for (size_t i = 1; i < bottomBlocks.size() && !pool.empty(); ++i) {
    int at = Engine::Random::Range(0, static_cast<int>(pool.size()));
    bottomBlocks[i]->SetData(pool[at]);
    pool.erase(pool.begin() + at);
  }
}

// After the shuffle, button 0 holds the right word and button 1 a wrong one. The wrong word comes
// from the whole row, less the round's word and the words its limits ban. It is drawn as text and
// then looked up in keywordsPaths to get the full data.
void QuizTimeRenewalManager::SetKeywordButtonsData(const KeywordData& data) {
  CommonExtension::Shuffle(keywordButtons);
  if (keywordButtons.size() < 2) return;
  keywordButtons[0]->Set(data);
  std::vector<std::string> candidates;
  for (auto& t : MasterInfo()->KeywordText) candidates.push_back(Unescaped(t));
  if (auto it = std::find(candidates.begin(), candidates.end(), data.text); it != candidates.end())
    candidates.erase(it);
  if (limitKeywordDictionary && limitKeywordDictionary->count(data.text))
    for (auto& banned : limitKeywordDictionary->at(data.text))
      if (auto it = std::find(candidates.begin(), candidates.end(), banned); it != candidates.end())
        candidates.erase(it);
  // CheckRow refuses rows that could end up here, so the blank button is only a fallback.
  if (candidates.empty()) {
    keywordButtons[1]->Set({});
    return;
  }
  auto word = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
  auto found = std::find_if(keywordsPaths.begin(), keywordsPaths.end(), [&](auto& k) { return k.text == word; });
  if (found == keywordsPaths.end()) {
    Debug::LogError("Couldn't find " + word + " in keywordsPaths");
    keywordButtons[1]->Set({});
    return;
  }
  keywordButtons[1]->Set(*found);
}

void QuizTimeRenewalManager::SwitchFirstPhaseItems(bool enabled, bool tutorial) {
  if (questionsMarkToPut)
    if (auto* renderer = questionsMarkToPut->GetRenderer()) renderer->SetEnabled(enabled);
  for (auto& block : bottomBlocks)
    if (block) block->Switch(enabled, tutorial);
}

void QuizTimeRenewalManager::SwitchKeywordButtons(bool enabled) {
  for (auto& button : keywordButtons)
    if (button) button->Switch(enabled);
}

void QuizTimeRenewalManager::SetBlocksTouchable(bool touchable) {
  for (auto& block : bottomBlocks)
    if (block) block->SetTouchable(touchable);
}

void QuizTimeRenewalManager::SetKeywordButtonsTouchable(bool touchable) {
  for (auto& button : keywordButtons)
    if (button) button->SetTouchable(touchable);
}

void QuizTimeRenewalManager::OnPressBlock(ZentriExerciseNumbers::DragHandler* obj) {
  if (!obj) return;
  // Remembered so that a wrong drop can put the block back where this drag began.
  draggingBlockOriginPos = obj->transform()->position();
  if (countData_) countData_->StartDataCollection();
}

// Handles both outcomes of a drop and records either one. A drop is right only if it landed on the
// question mark and the block's text equals the round's; texts are compared because the block
// holds its own keyword data. quizCount doesn't change here, as the round still has its word step.
void QuizTimeRenewalManager::OnReleaseBlock(ZentriExerciseNumbers::DragHandler* from, Engine::Transform* to) {
  if (!from || !ready_ || quizCount >= static_cast<int>(keywordsPaths.size())) return;
  const KeywordData& round = keywordsPaths[quizCount];
  auto* block = from->GetComponent<Block>();
  bool right = to && questionsMarkToPut && to == questionsMarkToPut->GetTransform() && block &&
               block->GetKeywordData().text == round.text;
  if (right) {
    block->PlayPiledAction();
    from->transform()->SetPosition(transformToRelease->position());
    from->transform()->SetRotation(transformToRelease->rotation());
    // Sets the size in world terms, since the block and the release point may have parents of
    // different scale.
    EngineExtension::SetLossyScale(from->transform(), transformToRelease->lossyScale());
    SwitchFirstPhaseItems(false, false);
    EngineExtension::PlayOneShotSound(MasterInfo()->EffectSound[1], soundPath, 0);
    float wait = 0;
    if (piledParticle) {
      piledParticle->Play();
      wait = piledParticle->main.duration;
    }
    // The phase changes only once the particle has run its duration, or after a wait of 0 without
    // a particle. This is what lets MainFlow go on to the word step.
    StartRoutine(AfterPiled(wait));
  } else {
    from->transform()->SetPosition(draggingBlockOriginPos);
    if (auto* ref = from->CharacterRef())
      if (auto* shadow = ref->Shadow()) shadow->SetEnabled(true);
    EngineExtension::PlayOneShotSound(MasterInfo()->EffectSound[0], soundPath, 0);
    for (auto& b : bottomBlocks)
      if (b) b->StartAffordance();
  }
  CollectingDataFirstPhase data;
  if (countData_) {
    // Collection is stopped before the line is read, so the points belong to this one drag.
    // Without a collector the record goes out with an empty line.
    countData_->StopDataCollection(right);
    for (auto& p : countData_->GetLineDataAsList())
      data.line.push_back({CommonDataCollectionManager::GetDecimalPoint(p.x),
                           CommonDataCollectionManager::GetDecimalPoint(p.y)});
  }
  data.lineUp = quizCount + 1;
  data.topImage = round.text;
  for (auto& b : bottomBlocks) data.bottomImage.push_back(b ? b->GetKeywordData().text : std::string());
  data.wordInteracted = block ? block->GetKeywordData().text : std::string();
  data.isCorrect = right;
  LogRecord(data);
}

Engine::Routine QuizTimeRenewalManager::AfterPiled(float wait) {
  co_await Engine::WaitForSeconds(wait);
  phase = Phase::CORRECT_BLOCK;
}

// Clicks count only in the word step. A right one doesn't move the phase at once: the button plays
// its answer, then quizCount goes up, then the counter runs, and only its end sets
// CORRECT_KEYWORD. A wrong one leaves the round as it is, so the player can try again.
void QuizTimeRenewalManager::OnClickKeywordButton(KeywordButton* button, const std::string& keyword) {
  if (!button || !ready_ || phase != Phase::CORRECT_BLOCK || quizCount >= static_cast<int>(keywordsPaths.size()))
    return;
  const KeywordData& round = keywordsPaths[quizCount];
  bool right = keyword == round.text;
  // Filled in before the answer plays, because the callback raises quizCount and the record must
  // carry this round's number, counted from 1.
  CollectingDataSecondPhase data{quizCount + 1, round.text, button->GetKeywordData().text, right};
  if (right) {
    Engine::Ref<QuizTimeRenewalManager> self = this;
    button->PlayCorrectAnswer([self] {
      if (!self) return;
      ++self->quizCount;
      auto done = [self] {
        if (self) self->phase = Phase::CORRECT_KEYWORD;
      };
      // With five keywords, the first right word makes quizCount 1 and the counter shows 4.
      int left = static_cast<int>(self->keywordsPaths.size()) - self->quizCount;
      if (self->remainedNumberCounter)
        self->remainedNumberCounter->Set(left, true, done);
      else
        done();
    });
    for (auto& other : keywordButtons)
      if (other && other.Get() != button) other->Switch(false);
  } else {
    button->PlayWrongAnswer({});
    for (auto& other : keywordButtons)
      if (other && other.Get() != button) other->StartAffordance();
  }
  LogRecord(data);
}

// Shows the keyword's object and calls onComplete when the effect sound ends. The sound is started
// before the prefab is loaded, so a missing prefab returns null but the word buttons still appear
// and the round can be finished.
Engine::GameObject* QuizTimeRenewalManager::ShowObject(const KeywordData& data, Engine::Transform* parentTr,
                                                       std::function<void()> onComplete) {
  if (dimmedImage) dimmedImage->gameObject()->SetActive(true);
  Engine::Ref<QuizTimeRenewalManager> self = this;
  EngineExtension::PlayOneShotSound(MasterInfo()->EffectSound[2], soundPath, 0, [self, onComplete] {
    if (self && onComplete) onComplete();
  });
  for (auto& p : startParcticles)
    if (p) {
      p->gameObject()->SetActive(true);
      p->Play();
    }
  auto prefab = Resources::Load<Engine::TemplateAsset>(data.prefabPath);
  if (!prefab) {
    Debug::LogError("Prefab " + data.prefabPath + " is not loaded.");
    return nullptr;
  }
  auto* copy = prefab->Instantiate(parentTr);
  if (auto* animator = copy->GetComponentInChildren<Engine::Animator>(true)) {
    animator->set_runtimeAnimatorController(objectStartAnimController);
    animator->Play("appearance_Animation");
  }
  return copy;
}

// Accepts null, which is what ShowObject returns without a prefab. The start particles are also
// switched off, and ShowObject switches them on again for the next round.
void QuizTimeRenewalManager::DestroyShowingObject(Engine::GameObject* showingObj) {
  if (showingObj) Engine::Destroy(showingObj);
  EngineExtension::PlayOneShotSound(MasterInfo()->EffectSound[5], soundPath, 0);
  for (auto& p : startParcticles)
    if (p) {
      p->Stop();
      p->gameObject()->SetActive(false);
    }
  if (endParticle) endParticle->Play();
  if (dimmedImage) dimmedImage->gameObject()->SetActive(false);
}

void QuizTimeRenewalManager::Start() {
  if (!ready_ || refused()) return;
  StartRoutine(MainFlow());
}

// The quiz from intro to outro, one pass of the loop per keyword. Between waits it only sets
// things up; the handlers decide when a step is done. Callbacks given to sounds hold a weak
// reference, because a sound may end after the manager is gone.
Engine::Routine QuizTimeRenewalManager::MainFlow() {
  const Row& r = *MasterInfo();
  int total = static_cast<int>(keywordsPaths.size());
  if (remainedNumberCounter) remainedNumberCounter->Set(total, false, {});
  SetBlocksData(keywordsPaths[0]);
  SetKeywordButtonsData(keywordsPaths[0]);
  SwitchFirstPhaseItems(false, false);
  if (tutorialHand) tutorialHand->SetCursor(ZentriExerciseCommon::eCursorType::None, 2);
  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] { introDone_ = true; });
  // The intro reports its end through a flag, so the tutorial, the music and the first round wait
  // for it.
  co_await Engine::WaitUntil([this] { return introDone_; });
  if (isTutorial) StartTutorial();
  EngineExtension::PlaySound(Txt(r.BgSound), soundPath, true, -1);
  phase = Phase::SHOW_BLOCK;
  Engine::Ref<QuizTimeRenewalManager> self = this;
  while (true) {
    co_await Engine::WaitUntil([this] { return phase == Phase::SHOW_BLOCK; });
    SwitchFirstPhaseItems(true, isTutorial);
    // The blocks show at once but can't be dragged until the effect sound has ended. In the first
    // round they wait for the spoken instruction as well, so that it isn't cut into by a drag.
    SetBlocksTouchable(false);
    bool firstRound = quizCount == 0;
    EngineExtension::PlayOneShotSound(r.EffectSound[1], soundPath, 0, [self, firstRound] {
      if (!self) return;
      if (!firstRound) return self->SetBlocksTouchable(true);
      const Row* row = MasterInfo();
      EngineExtension::PlayOneShotSound(Txt(row->Step1InstructionAudio), soundPath, 1, [self] {
        if (self) self->SetBlocksTouchable(true);
      });
      CommonDataCollectionManager::AudioPlayed(Txt(row->Step1InstructionText));
    });
    co_await Engine::WaitUntil([this] { return phase == Phase::CORRECT_BLOCK; });
    // Kept off until the show sound ends, so a word can't be clicked before the object has been
    // presented. In the first round the buttons then appear but stay locked until the second
    // instruction has been spoken.
    SwitchKeywordButtons(false);
    Engine::Ref<Engine::GameObject> shown = ShowObject(keywordsPaths[quizCount], objectParentTr.Get(), [self, firstRound] {
      if (!self) return;
      self->SwitchKeywordButtons(true);
      if (!firstRound) return;
      self->SetKeywordButtonsTouchable(false);
      const Row* row = MasterInfo();
      EngineExtension::PlayOneShotSound(Txt(row->Step2InstructionAudio), soundPath, 1, [self] {
        if (self) self->SetKeywordButtonsTouchable(true);
      });
      CommonDataCollectionManager::AudioPlayed(Txt(row->Step2InstructionText));
      for (auto& b : self->keywordButtons)
        if (b) b->ShowAffordanceImage();
    });
    co_await Engine::WaitUntil([this] { return phase == Phase::CORRECT_KEYWORD; });
    DestroyShowingObject(shown.Get());
    SwitchKeywordButtons(false);
    // quizCount was already raised by the click, so it points at the next keyword. With five
    // keywords it is 1 after the first round and 5 after the last, which is no valid index and
    // leads to the ending.
    if (quizCount < total) {
      SetBlocksData(keywordsPaths[quizCount]);
      SetKeywordButtonsData(keywordsPaths[quizCount]);
      phase = Phase::SHOW_BLOCK;
      continue;
    }
    CommonDataCollectionManager::GoalAchieved();
    // Back is taken away before the outro starts, so the finished quiz can't be left through it
    // halfway.
    if (backButton) backButton->gameObject()->SetActive(false);
    for (auto& b : bottomBlocks)
      if (b) b->StopAffordance();
    finished_ = true;
    SequenceManager::S_Outro(std::nullopt, 1.0f);
    co_return;
  }
}

// Any press ends the tutorial for good, since StopTutorial clears isTutorial. A press during the
// intro does so too, and MainFlow then doesn't start it.
void QuizTimeRenewalManager::Update() {
  if (!ready_) return;
  if (Engine::Input::GetMouseButtonDown(0) || Engine::Input::anyKeyDown()) {
    StopTutorial();
    // Only in the drag step: a block's hint speaks the drag instruction, which would talk over the
    // word step.
    for (auto& b : bottomBlocks)
      if (b && phase == Phase::SHOW_BLOCK) b->StartAffordance();
  }
}

void QuizTimeRenewalManager::StartTutorial() { tutorialRoutine_ = StartRoutine(Tutorial()); }

// Called on each press, so it must also work when no tutorial runs. The token is reset after the
// stop, so the same routine isn't stopped twice.
void QuizTimeRenewalManager::StopTutorial() {
  isTutorial = false;
  if (tutorialRoutine_) StopRoutine(*tutorialRoutine_);
  tutorialRoutine_.reset();
  if (tutorialHand) tutorialHand->SetCursor(ZentriExerciseCommon::eCursorType::None, 0);
}

Engine::Routine QuizTimeRenewalManager::Tutorial() {
  while (isTutorial) {
    co_await Engine::WaitForSeconds(tutorialWaitingTime);
    // The wait stands before this check, so the loop still yields once per pass when a piece is
    // missing, instead of spinning within one frame.
    if (!tutorialHand || bottomBlocks.empty() || !questionsMarkToPut) continue;
    // Index 0 is the right block, as SetBlocksData leaves it there, so the hand shows a drag that
    // would be accepted. One showing takes 2 + 2 + 1 = 5 seconds on top of the waiting time.
    tutorialHand->Move(bottomBlocks[0]->transform()->position(), 0);
    tutorialHand->SetCursor(ZentriExerciseCommon::eCursorType::Drag, 4);
    co_await Engine::WaitForSeconds(2);
    tutorialHand->Move(questionsMarkToPut->transform()->position(), 2);
    co_await Engine::WaitForSeconds(2);
    tutorialHand->SetCursor(ZentriExerciseCommon::eCursorType::None, 0);
    co_await Engine::WaitForSeconds(1);
  }
}

}  // namespace QuizTimeRenewal
