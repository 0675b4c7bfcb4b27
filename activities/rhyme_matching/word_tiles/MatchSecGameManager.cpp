/*
 * Checks the exercise's row, loads its pictures and runs the play from intro to outro. Awake
 * validates and loads, and only then hands the words to the tile generator, whose routine is
 * waiting for them. Start plays the intro, whose callback releases the tiles and lets Update count
 * idle time towards a tutorial or a hint. The tiles steer that count through the host's drag
 * flags. FinishMatch stops it and offers the check button, which starts the outro.
 */
#include "activities/rhyme_matching/word_tiles/MatchSecGameManager.h"

#include <algorithm>
#include <set>

#include "activities/rhyme_matching/word_tiles/MatchSecAnimationState.h"
#include "activities/rhyme_matching/word_tiles/MatchSecCountUI.h"
#include "activities/rhyme_matching/word_tiles/MatchSecDragParts.h"
#include "activities/rhyme_matching/word_tiles/MatchSecDragPartsGenerator.h"
#include "activities/rhyme_matching/word_tiles/MatchSecGlobalEventManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "lessons/state/ExerciseType.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseType;
using Lessons::SequenceManager;

namespace ExerciseMatchSec {

namespace {
// The sum of the local positions of `t` and its `levels` ancestors.
Engine::Vector3 SumOfLocalPositions(Engine::Transform* t, int levels) {
  // With `levels` at 4 up to five transforms are added, fewer if the root comes first; scale and
  // rotation are not taken into account.
  Engine::Vector3 sum;
  for (int i = 0; t && i <= levels; ++i, t = t->parent()) sum = sum + t->localPosition();
  return sum;
}
}  // namespace

void MatchSecGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  // Handed over before any tile is made, since the generator copies its host into each tile.
  if (dragPartsGenerator) dragPartsGenerator->host = this;
  if (launch().exercise.exerciseType != static_cast<int>(ExerciseType::rhyme_play)) {
    Require(false, "an exercise of the rhyme play");
    BindBack();
    return;
  }
  masterTable_ = ReadRow<Orvane::MasterTableRhymePlay>();
  if (masterTable_ && CheckRow(*masterTable_)) {
    const Row& r = *masterTable_;
    loadID = std::to_string(r.RhymePlayMid);
    loadPrefab = r.Name;
    loadText = r.ImageKeyword;
    loadColor = r.Color;
    version = r.Version;
    // A single colour entry makes every word blue and is not parsed. With one entry per word,
    // CheckRow has already parsed each, so the dereference holds. The table must be full before
    // LoadPrefabs, which tints the tags from it.
    for (size_t i = 0; i < loadText.size(); ++i)
      dicTextColor[loadText[i]] =
          loadColor.size() == 1 ? Engine::Color{0, 0, 1, 1} : *Engine::TryParseHtmlColor(loadColor[i]);
    LoadPrefabs();
    // CheckObjects needs the pictures LoadPrefabs has just made. Filling the generator's table is
    // what releases its routine, so it comes last.
    if (CheckObjects() && dragPartsGenerator) {
      dragPartsGenerator->StringTable = loadText;
      dragPartsGenerator->ColorTable = dicTextColor;
    }
  }
  matchCountUI = Engine::FindObjectOfType<MatchSecCountUI>(true);
  if (finalCheckButton) finalCheckButton->gameObject()->SetActive(false);
  if (tutorialHnad) tutorialHnad->SetActive(false);
  BindBack();
}

bool MatchSecGameManager::CheckRow(const Row& r) {
  RowChecks need;
  need(!r.ImageKeyword.empty(), "at least one word");
  need(!r.Name.empty(), "at least one picture object");
  // Three words take one colour or three; two colours are refused. Only the colour-per-word form
  // is parsed.
  bool colours = r.Color.size() == 1 || r.Color.size() == r.ImageKeyword.size();
  for (size_t i = 0; colours && r.Color.size() > 1 && i < r.Color.size(); ++i)
    colours = Engine::TryParseHtmlColor(r.Color[i]).has_value();
  need(colours, "a colour per word, or one");
  // LoadPrefabs indexes the sounds by picture, so a shorter list would be read past its end.
  need(r.SoundKeyword.size() == r.Name.size(), "a sound per picture object");
  // Words serve as keys for the colours, the tags and the drag counts, so a repeated one would be
  // ambiguous.
  need(std::set<std::string>(r.ImageKeyword.begin(), r.ImageKeyword.end()).size() == r.ImageKeyword.size(),
       "distinct words");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

bool MatchSecGameManager::CheckObjects() {
  // Each word must be the tag of exactly one picture object, and each tag one of the words.
  bool tags = true;
  for (const auto& word : loadText)
    tags = tags && std::count_if(objects.begin(), objects.end(),
                                 [&](const auto& o) { return o && o->thisText() == word; }) == 1;
  for (const auto& o : objects) tags = tags && o && dicTextColor.count(o->thisText()) == 1;
  // The size test catches pictures that LoadPrefabs skipped: four names with one failed load leave
  // three objects, and the exercise is refused.
  return Require(tags && objects.size() == loadPrefab.size(), "each word one object's tag");
}

void MatchSecGameManager::LoadPrefabs() {
  if (backGroundImage) {
    auto background =
        ::Resources::Load<Engine::Sprite>(Engine::Format("match{0}/Images/{1}_bg", loadID, loadID));
    // A row without a background picture stands on the theme's daytime scene.
    if (background)
      backGroundImage->SetSprite(background);
    else
      EngineCore::UI::Theme::SetDayScene(backGroundImage, {0.8f, 0.92f, 0.78f, 1});
  }
  if (backGroundImageSecondLayer) {
    auto second =
        ::Resources::Load<Engine::Sprite>(Engine::Format("match{0}/Images/{1}_bg2", loadID, loadID));
    backGroundImageSecondLayer->SetSprite(second);
    // The second layer is optional, and without its picture the image is hidden.
    backGroundImageSecondLayer->gameObject()->SetActive(second != nullptr);
  }
  const Row& r = *masterTable_;
  for (size_t i = 0; i < loadPrefab.size() && mainParent; ++i) {
    Engine::GameObject* object = nullptr;
    // A template found under the row's name wins; the object made in code is only the fallback.
    if (auto prefab =
            ::Resources::Load<Engine::TemplateAsset>(Engine::Format("match{0}/{1}", loadID, loadPrefab[i])))
      object = prefab->Instantiate(mainParent.Get());
    else if (defaultObject)
      object = defaultObject(mainParent.Get(), loadID, loadPrefab[i], static_cast<int>(i));
    auto* state = object ? object->GetComponentInChildren<MatchSecAnimationState>(true) : nullptr;
    // A picture without an animation state is logged and left out of `objects`, which CheckObjects
    // then notices by the count.
    if (!state) {
      Debug::LogError(Engine::Format("match{0}/{1} is null", loadID, loadPrefab[i]));
      continue;
    }
    if (auto it = dicTextColor.find(state->thisText()); it != dicTextColor.end())
      state->SetTextBoxColor(it->second);
    // Uses the row's index, not the position in `objects`, so a skipped picture does not shift the
    // later sounds.
    state->SetAudioClipPath(r.SoundKeyword[i]);
    state->host = this;
    objects.emplace_back(state);
  }
}

void MatchSecGameManager::Start() {
  // A refused exercise or a missing row starts no intro, so the tiles are never released and
  // Update stays idle.
  if (refused() || !masterTable_) return;
  const Row& r = *masterTable_;
  Engine::Ref<MatchSecGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [self] {
                  if (self) self->IntroSequcenceCallBack();
                });
}

void MatchSecGameManager::IntroSequcenceCallBack() {
  Engine::Ref<MatchSecGameManager> self = this;
  EngineExtension::PlayOneShotSound("common_learn_Start_Whistle", soundFolderName, 0, [self] {
    if (!self) return;
    EngineExtension::PlaySound(self->masterTable_->SoundBgm, soundFolderName, true, 0);
    // Only tiles already listed are released, so the generator must have built the strip by now.
    for (auto& tile : self->dragObjList)
      if (tile) tile->SetDragPause(false);
    self->isPlaying = true;
  });
}

int MatchSecGameManager::DragCountOf(const std::string& word) const {
  if (!dragPartsGenerator || !dragPartsGenerator->content) return 0;
  // Searches the strip with inactive tiles included, because placed tiles are hidden and no longer
  // in dragObjList. An unknown word counts 0.
  for (auto* tile :
       dragPartsGenerator->content->gameObject()->GetComponentsInChildren<MatchSecDragParts>(true))
    if (tile->Word() == word) return tile->tryCountForEachWord();
  return 0;
}

void MatchSecGameManager::Update() {
  if (refused() || isGameComplete) return;
  // A drag in progress outranks a pending drag end, so the end flag waits until isDragStart is
  // cleared. After a wrong drop both change together, and the next frame restarts the count from
  // zero.
  if (isDragStart) {
    affordTimer = 0;
    isPlaying = false;
    return;
  }
  if (isDragEnd) {
    affordTimer = 0;
    isPlaying = true;
    isDragEnd = false;
  }
  if (!isPlaying) return;
  affordTimer += Engine::Time::deltaTime();
  if (affordTimer <= affordTime) return;
  affordTimer = 0;
  // Each idle stretch of over ten seconds brings one prompt. In a tutorial launch it is the hand
  // until the first tile is dragged, and the hint from then on.
  if (launch().tutorial && !isFirstTouch)
    StartRoutine(Tutorial());
  else
    StartRoutine(Affordance());
}

Engine::Routine MatchSecGameManager::Tutorial() {
  // Holds the idle count while the routine runs, so prompts cannot overlap; the last line resumes
  // it.
  isPlaying = false;
  if (blockPanel) blockPanel->SetActive(true);
  co_await Engine::WaitForSeconds(0.5f);
  auto* content = Engine::GameObject::Find("Content");
  auto* model = Engine::GameObject::Find("ModelPanel");
  Engine::Transform* first =
      content && content->transform()->childCount() > 0 ? content->transform()->GetChild(0) : nullptr;
  Engine::Transform* tag = nullptr;
  if (model && model->transform()->childCount() > 0) tag = model->transform()->GetChild(0)->Find("TextBg");
  if (tutorialHnad && first && tag) {
    auto* hand = tutorialHnad->transform();
    tutorialHnad->SetActive(true);
    // The depths 4 and 2 follow the scene's nesting of tile and tag; moving either to another
    // level would put the hand in the wrong place.
    hand->SetLocalPosition(SumOfLocalPositions(first, 4));
    hand->SetLocalScale({0, 0, 0});
    Engine::TweenScale(hand, 1.0f, 0.6f).SetEase(Engine::Ease::OutBack);
    // The hand grows until 0.6 s, rests until 1.1, moves until 2.1 and shrinks until 2.7, which is
    // the wait below.
    Engine::TweenLocalMove(hand, SumOfLocalPositions(tag, 2), 1).SetDelay(0.6f + 0.5f);
    Engine::TweenScale(hand, 0.0f, 0.6f).SetDelay(0.6f + 0.5f + 1).SetEase(Engine::Ease::InBack);
    co_await Engine::WaitForSeconds(0.6f + 0.5f + 1 + 0.6f);
  }
  if (tutorialHnad) tutorialHnad->SetActive(false);
  if (blockPanel) blockPanel->SetActive(false);
  isPlaying = true;
}

Engine::Routine MatchSecGameManager::Affordance() {
  isPlaying = false;
  EngineExtension::PlayOneShotSound("common_alarm", soundFolderName, 0);
  if (!dragObjList.empty()) {
    // The upper bound is the list's size, so the index relies on Range leaving that bound out. The
    // empty list is excluded above.
    Engine::Ref<MatchSecDragParts> tile =
        dragObjList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(dragObjList.size())))];
    // The highlight is the tile's second child; a tile with fewer children gets the sound alone.
    Engine::GameObject* light =
        tile && tile->transform()->childCount() > 1 ? tile->transform()->GetChild(1)->gameObject() : nullptr;
    // Kept as a Ref and tested after each wait, since the tile may go away while the routine
    // sleeps.
    Engine::Ref<Engine::GameObject> highlight = light;
    // On for 0.2 s, off for 0.3 and on for 0.2, then off below: two blinks in 0.7 s.
    for (auto [show, wait] : {std::pair{true, 0.2f}, {false, 0.3f}, {true, 0.2f}}) {
      if (highlight) highlight->SetActive(show);
      co_await Engine::WaitForSeconds(wait);
    }
    if (highlight) highlight->SetActive(false);
  }
  isPlaying = true;
}

void MatchSecGameManager::FinishMatch() {
  // Makes Update return early from now on, so no further prompt starts.
  isGameComplete = true;
  if (finalCheckButton) {
    finalCheckButton->gameObject()->SetActive(true);
    Engine::Ref<MatchSecGameManager> self = this;
    // Cleared first, so that a second call cannot leave two listeners and run the outro twice.
    finalCheckButton->onClick.RemoveAllListeners();
    finalCheckButton->onClick.AddListener([self] {
      if (self) self->ClickedFinalCheckButton();
    });
  }
  MatchSecGlobalEventManager::GameEnd();
  CommonDataCollectionManager::GoalAchieved();
}

void MatchSecGameManager::ClickedFinalCheckButton() {
  // Hidden before the outro starts, so it cannot be tapped again meanwhile.
  if (finalCheckButton) finalCheckButton->gameObject()->SetActive(false);
  FinishWithOutro();
}

void MatchSecGameManager::KeywordPalyDataCollection(const std::string& word, int attemptCount, bool isCorrect,
                                                    bool inReview) {
  // Both values must pass their checks; otherwise the attempt is neither recorded nor logged.
  if (!effectivnessCheck_.CheckEffectivenessString(word) ||
      !effectivnessCheck_.CheckEffectivenessInt(attemptCount))
    return;
  DataCollection_KeywordPlay record{word, attemptCount, isCorrect, inReview};
  LogRecord(record);
  Debug::Log(
      Engine::Format("----------------------\nDataCollection_KeywordPlay\ninteractedWord : {0}\nattemptCount "
                     ": {1}\nisCorrect : "
                     "{2}\ninReview : {3}\n----------------------",
                     word, attemptCount, isCorrect, inReview));
}

void MatchSecGameManager::OnDestroy() {
  ActivityManager::OnDestroy();
  // The hub is static and outlives this manager, so handlers still connected are dropped here.
  MatchSecGlobalEventManager::Clear();
}

void MatchSecGameManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace ExerciseMatchSec
