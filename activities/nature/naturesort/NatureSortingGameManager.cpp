/*
 * Sorts pictures from boats onto two islands by keyword. Awake reads and checks the exercise row,
 * chooses one keyword per island and deals six objects to the boats. Start passes on the sentences
 * with a callback that sails the boats in, shows the hand on a first game and opens play. From
 * there the pointer handlers drive everything: a right drop raises sortingCount, which brings the
 * second boat group at halfSortingCount and the end at maxSortingCount. The handlers and the idle
 * nudge share isDragNow, isDragOver and timer, so a change to one of these flags reaches taps,
 * drags and nudges together.
 */
#include "activities/nature/naturesort/NatureSortingGameManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "activities/common/Shuffles.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/Easing.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace NatureSorting {

namespace {
// The result refers either to the row's own string or to one static empty string, so it stays
// valid as long as the row does. A missing column reads as empty text.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

// An index outside the list gives an empty result. CheckRow depends on this: it walks all keywords
// even after finding that the object columns have a different length.
std::vector<std::string> Items(const std::vector<std::string>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return Engine::Strings::Split(list[index], ",");
}

std::shared_ptr<Engine::Sprite> Picture(const std::string& path) {
  return Resources::Load<Engine::Sprite>(path);
}

// Blends by elapsed time and sets the exact end value afterwards, since the last frame of the loop
// stops short of it. Halfway through a shrink from 1 to 0.8 with InCubic the eased part is 0.125,
// so the scale is 0.975. The held reference is tested on each frame, which ends the routine if the
// transform has gone.
Engine::Routine ScaleTo(Engine::Transform* t, float from, float to, float seconds, Engine::Ease ease) {
  Engine::Ref<Engine::Transform> held = t;
  for (float e = 0; e < seconds; e += Engine::Time::deltaTime()) {
    if (!held) co_return;
    float s = from + (to - from) * Engine::Easing::Evaluate(ease, e / seconds);
    t->SetLocalScale({s, s, 1});
    co_await Engine::NextFrame();
  }
  if (held) t->SetLocalScale({to, to, 1});
}

void Trigger(const Engine::Ref<Engine::Animator>& animator, const char* name) {
  if (animator) animator->SetTrigger(name);
}
}  // namespace

// ---- islands and boats ----

void NatureSortingDragObjectInfo::Awake() {
  if (!animator) animator = GetComponentInChildren<Engine::Animator>(true);
}

// OnDrop calls this right after Place, so these effects run alongside the 0.8 second glide to the
// spot. An effect that changes the picture's scale must agree with the scaling in Place.
void NatureSortingDragObject::SpecialEffectOnDrop() {
  using Effect = NatureSortingDragObjectInfo::SpecialEffects;
  auto* info = dragObjectInfo.Get();
  if (!info || info->specialEffects == noneTypeOfInfo) return;
  switch (info->specialEffects) {
    case Effect::ICESKATE:
      if (info->objForSomeEffect && info->ownModel) {
        Engine::Ref<Engine::GameObject> figure = info->objForSomeEffect, own = info->ownModel;
        // The figure's scale has to be read before it is set to zero, because it is the size the
        // figure grows back to.
        float scale = figure->transform()->localScale().x;
        figure->transform()->SetLocalScale({0, 0, 1});
        figure->SetActive(true);
        // The references are passed as parameters and not captured: a coroutine keeps its
        // parameters in its own frame, while the lambda object is gone after this statement.
        StartRoutine([](Engine::Ref<Engine::GameObject> own, Engine::Ref<Engine::GameObject> figure,
                        float scale) -> Engine::Routine {
          // The two halves run one after the other, half a second each: the object's own model
          // shrinks to nothing, then the figure takes its place.
          co_await ScaleTo(own->transform(), own->transform()->localScale().x, 0, 0.5f, Engine::Ease::InBack);
          if (figure) co_await ScaleTo(figure->transform(), 0, scale, 0.5f, Engine::Ease::OutBack);
        }(own, figure, scale));
      }
      break;
    case Effect::BIRD:
      Trigger(info->animator, "Idle02");
      break;
    case Effect::SNOW:
      // Shrinking takes 0.8 seconds, as long as the move in Place, so the object vanishes as it
      // reaches its spot.
      StartRoutine(
          ScaleTo(info->transform(), info->transform()->localScale().x, 0, 0.8f, Engine::Ease::InBack));
      if (islandScript && islandScript->particleEffectForWinter)
        islandScript->particleEffectForWinter->SetActive(true);
      break;
    case Effect::NONE:
      break;
  }
}

// The manager calls this only for an object already sorted. A snow object matches no branch, as it
// has shrunk to nothing by then; an ice skate object triggers both its own animator and that of
// the figure which replaced it.
void NatureSortingDragObject::SpecialEffectOnTap() {
  using Effect = NatureSortingDragObjectInfo::SpecialEffects;
  auto* info = dragObjectInfo.Get();
  if (!info || info->specialEffects == noneTypeOfInfo) {
    Trigger(instanceAnimator, "Touch");
    return;
  }
  if (info->specialEffects == Effect::ICESKATE) {
    Trigger(info->animator, "Touch");
    if (info->objForSomeEffect)
      Trigger(Engine::Ref<Engine::Animator>(
                  info->objForSomeEffect->GetComponentInChildren<Engine::Animator>(true)),
              "Touch");
  } else if (info->specialEffects == Effect::BIRD) {
    Trigger(info->animator, "Touch");
  }
}

// The keyword kept here is what OnDrop compares with the object's. The side becomes 1 for right
// and -1 for left, used both as a factor for the hand's target and to choose a shadow. Mid 3 with
// keyword "sea" on the left loads "NatureSorting3/island/sea_L".
void NatureSortingIsland::InitializeIsland(const std::string& keyword, int mid) {
  islandType = keyword;
  tutorialSide = side == Side::RIGHT ? 1 : -1;
  if (label) label->SetText(keyword);
  auto path = Engine::Format("NatureSorting{0}/island/{1}_{2}", mid, keyword, side == Side::LEFT ? "L" : "R");
  auto sprite = Picture(path);
  if (!sprite) Debug::LogErrorFormat("Fail load to Island Mid:[{0}] / Name: [{1}]", mid, keyword);
  if (image && sprite) image->SetSprite(sprite);
}

// The island must be initialized first, since its tutorialSide decides which shadow the object
// gets.
void NatureSortingDragObject::Initialize(int mid, const std::string& file, const std::string& word,
                                         const std::string& keyword, const std::string& sound,
                                         NatureSortingIsland* island) {
  objectFile = file;
  objectName = word;
  islandType = keyword;
  soundPath = sound;
  islandScript = island;
  auto sprite = Picture(Engine::Format("NatureSorting{0}/{1}_{2}", mid, keyword, file));
  if (!sprite) Debug::LogErrorFormat("Drag Object is can't be loaded: [{0}_{1}]", keyword, file);
  if (instance) instance->SetSprite(sprite);
  // Taken before any drag changes the picture's parent. MoveBack later converts this local
  // position through the piece's home parent to find the way back.
  defaultPostion = instance ? instance->transform()->localPosition() : Engine::Vector3{};
  if (instance) {
    if (!dragObjectInfo) dragObjectInfo = instance->GetComponent<NatureSortingDragObjectInfo>();
    if (!instanceAnimator) instanceAnimator = instance->GetComponent<Engine::Animator>();
  }
  if (dragObjectInfo && island)
    shadowOBJ = island->tutorialSide == -1 ? dragObjectInfo->shadowLeft : dragObjectInfo->shadowRight;
  // Each boat's animation pauses for its own random time of up to 8 seconds, so the boats do not
  // bob in step.
  if (boatAnimator) {
    boatAnimator->SetEnabled(false);
    StartRoutine(RestartBob(Engine::Random::Range(0.0f, 8.0f)));
  }
}

Engine::Routine NatureSortingDragObject::RestartBob(float after) {
  co_await Engine::WaitForSeconds(after);
  if (boatAnimator) boatAnimator->SetEnabled(true);
}

// Call this after Initialize, which would otherwise overwrite the sprite. Only the picture
// changes: the word, sound, keyword and objectFile stay those of the real object, and EndTutorial
// needs them to restore it.
void NatureSortingDragObject::TutorialInitialize(int mid, const std::string& keyword,
                                                 const std::string& file) {
  isTutorial = true;
  tutorialFile = file;
  auto sprite = Picture(Engine::Format("NatureSorting{0}/{1}_{2}", mid, keyword, file));
  if (!sprite) Debug::LogErrorFormat("Tutorial Drag Object is can't be loaded: [{0}_{1}]", keyword, file);
  // The tutorial object stands in for the boat's own until the tutorial ends.
  if (instance) instance->SetSprite(sprite);
}

// The sprite is exchanged at scale 0, between shrinking and growing, so the change itself is not
// seen.
Engine::Routine NatureSortingDragObject::EndTutorial(int mid) {
  if (!instance) co_return;
  auto* t = instance->transform();
  co_await ScaleTo(t, 1, 0, 0.5f, Engine::Ease::InBack);
  instance->SetSprite(Picture(Engine::Format("NatureSorting{0}/{1}_{2}", mid, islandType, objectFile)));
  co_await ScaleTo(t, 0, 1, 0.5f, Engine::Ease::OutBack);
  isTutorial = false;
}

// The handle is kept so that FinishMoves can stop a nudge halfway.
void NatureSortingDragObject::StartNudge() { nudge_ = StartRoutine(Nudge()); }

Engine::Routine NatureSortingDragObject::Nudge() {
  if (!instance) co_return;
  co_await ScaleTo(instance->transform(), 1, 0.8f, 0.5f, Engine::Ease::InCubic);
  co_await ScaleTo(instance->transform(), 0.8f, 1, 0.5f, Engine::Ease::InCubic);
}

// Stopping a nudge would leave the picture at an in-between size such as 0.9, hence the reset to
// full scale. Completing the tweens then ends a running MoveBack, including its callback.
void NatureSortingDragObject::FinishMoves() {
  if (!instance) return;
  if (nudge_.IsRunning()) {
    StopRoutine(nudge_);
    instance->transform()->SetLocalScale({1, 1, 1});
  }
  Engine::Tweens::Complete(instance->transform());
}

// ---- manager ----

void NatureSortingGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  isFirstGame = GlobalStateData::IsTutorial();
  if (tutorialHands) tutorialHands->SetColor({1, 1, 1, 0});
  lineDataCollection_ = GetComponent<LineDataCollection>();
  masterTable = ReadRow<Orvane::MasterTableZentri2NatureSort>();
  // Without a row the islands and boats stay undealt, and Start tests the same pointer before it
  // begins the sequence.
  if (!masterTable) {
    Debug::LogErrorFormat("There are no Master Data Info. Ex Id is [{0}]", exerciseID);
    return;
  }
  // The methods below index the row's lists directly, so nothing may be dealt from a row that was
  // not accepted.
  if (!CheckRow(*masterTable)) return;
  // Islands come first: dealing the objects needs indexOfIslandType, the island keywords and their
  // sides.
  InitializeIslands(*masterTable);
  InitializeDragObjects(*masterTable);
  if (boatParent) boatParent->SetAnchoredPosition({boatStartX, boatParent->anchoredPosition().y});
}

bool NatureSortingGameManager::CheckRow(const Row& r) {
  Activities::RowChecks need;
  size_t keywords = r.BackgroundKeyword.size();
  need(r.EffectAudio.size() == 4, "four effect sounds");
  need(
      r.ObjFile.size() == keywords && r.ObjKeyword.size() == keywords && r.ObjKeywordAudio.size() == keywords,
      "objects parallel to the island keywords");
  bool first = exerciseID == fistMasterDataMID;
  // One exercise has just two keywords, one per island. All others have six: indexes 0 to 2 are
  // variants of one group and 3 to 5 of the other.
  need(first ? keywords == 2 : keywords == 6, first ? "one keyword per island" : "three variants per island");
  bool enough = true;
  for (size_t k = 0; k < keywords; ++k) {
    // Four objects are needed although an island receives three, because the fourth serves as the
    // tutorial picture. Words and sounds must match the files in number, as they are later read
    // with the same index.
    auto files = Items(r.ObjFile, static_cast<int>(k));
    enough = enough && files.size() >= 4 && Items(r.ObjKeyword, static_cast<int>(k)).size() == files.size() &&
             Items(r.ObjKeywordAudio, static_cast<int>(k)).size() == files.size();
  }
  need(enough, "four objects with words and sounds per keyword");
  need(natureSortingIsland_List.size() == 2 && sortingDragObject_List.size() == maxSortingCount,
       "two islands and six boats");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

// Chooses the two keywords in random order, so either group can land on either island, and
// remembers where each stands in the row.
void NatureSortingGameManager::InitializeIslands(const Row& r) {
  auto keywords = r.BackgroundKeyword;
  std::vector<std::string> chosen;
  if (exerciseID == fistMasterDataMID) {
    Activities::Shuffle(keywords);
    chosen = {keywords[0], keywords[1]};
  } else {
    std::vector<int> picks;
    // Draws one variant from each group of three: for k = 1 a draw of 2 gives index 5, the last of
    // the six. The shuffle after it only decides which island gets which group.
    for (int k = 0; k < 2; ++k) picks.push_back(3 * k + Engine::Random::Range(0, 3));
    Activities::Shuffle(picks);
    for (int k = 0; k < 2; ++k) chosen.push_back(r.BackgroundKeyword[picks[k]]);
  }
  for (int k = 0; k < 2; ++k) {
    // The index is looked up in the unshuffled row, because the object columns are parallel to
    // that order and not to the shuffled one.
    auto found = std::find(r.BackgroundKeyword.begin(), r.BackgroundKeyword.end(), chosen[k]);
    indexOfIslandType.push_back(static_cast<int>(found - r.BackgroundKeyword.begin()));
    natureSortingIsland_List[k]->InitializeIsland(chosen[k], r.Zentri2NatureSortMid);
  }
}

void NatureSortingGameManager::InitializeDragObjects(const Row& r) {
  struct Item {
    std::string file, sound, word;
  };
  std::vector<Item> lists[2];
  for (int k = 0; k < 2; ++k) {
    auto files = Items(r.ObjFile, indexOfIslandType[k]);
    auto sounds = Items(r.ObjKeywordAudio, indexOfIslandType[k]);
    auto words = Items(r.ObjKeyword, indexOfIslandType[k]);
    // File, sound and word are joined before shuffling, so they stay together whatever the order.
    for (size_t i = 0; i < files.size(); ++i) lists[k].push_back({files[i], sounds[i], words[i]});
  }
  // The slots decide which object each boat carries: 0 to 2 are the first three objects of island
  // 0, 3 to 5 those of island 1. Slot 4, for example, gives object 1 of island 1. So each island
  // gets exactly three, spread at random over the boats.
  std::vector<int> slots{0, 1, 2, 3, 4, 5};
  Activities::Shuffle(slots);
  Activities::Shuffle(lists[0]);
  Activities::Shuffle(lists[1]);
  for (int k = 0; k < maxSortingCount; ++k) {
    int s = slots[k];
    int island = s < 3 ? 0 : 1;
    const Item& item = lists[island][s < 3 ? s : s - 3];
    auto& boat = sortingDragObject_List[k];
    boat->Initialize(r.Zentri2NatureSortMid, item.file, item.word,
                     natureSortingIsland_List[island]->islandType, item.sound,
                     natureSortingIsland_List[island].Get());
    // Filled in boat order and copied into each record as the question.
    categoryListForDataCollection.push_back(item.word);
    // On a first game the second boat shows object 3 of island 0 for now. The slots use only
    // objects 0 to 2, so this picture is not among those to be sorted.
    if (k == 1 && isFirstGame) {
      auto& extra = lists[0][3];
      boat->TutorialInitialize(r.Zentri2NatureSortMid, natureSortingIsland_List[0]->islandType, extra.file);
    }
  }
  // The tutorial picture belongs to island 0, so the hand must point to that island's side.
  tutorialDestinationSide = natureSortingIsland_List[0]->tutorialSide;
}

void NatureSortingGameManager::Start() {
  if (refused() || !masterTable) return;
  const Row& r = *masterTable;
  StartSequence(SequenceManager::CharacterIndex::rusk, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] { StartRoutine(IntroStage()); });
}

// Callers start this without waiting for it, so the three sounds follow one another while the
// boats are moving.
Engine::Routine NatureSortingGameManager::BoatSounds() {
  co_await Engine::WaitForSeconds(0.35f);
  for (int i = 0; i < 3; ++i) co_await PlayEffectAndWait(2);
}

// CheckRow guarantees four entries: 0 for a right drop, 1 for a wrong one, 2 for the boats and 3
// for the end.
void NatureSortingGameManager::PlayEffect(size_t index, Action onComplete) const {
  EngineExtension::PlayOneShotSound(masterTable->EffectAudio[index], kSoundFolder, 0, std::move(onComplete));
}

Engine::Routine NatureSortingGameManager::PlayEffectAndWait(size_t index) const {
  // The flag is shared because the sound's callback may run after this routine has been stopped; a
  // local variable would be gone by then.
  auto done = std::make_shared<bool>(false);
  PlayEffect(index, [done] { *done = true; });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

Engine::Routine NatureSortingGameManager::IntroStage() {
  co_await Engine::NextFrame();
  StartRoutine(BoatSounds());
  auto y = boatParent->anchoredPosition().y;
  // Move is given a world position, so x = 0 at the current height is converted from the parent's
  // coordinates.
  auto target = boatParent->parent()->TransformPoint({0, y, 0});
  co_await EngineExtension::Move(boatParent.Get(), target, 5);
  co_await Tutorial();
}

Engine::Routine NatureSortingGameManager::Tutorial() {
  if (tutorialHandsEndPos) {
    auto p = tutorialHandsEndPos->anchoredPosition();
    // Multiplying by 1 or -1 mirrors the target to the right island: x = 300 becomes -300 when
    // that island is on the left.
    tutorialHandsEndPos->SetAnchoredPosition({p.x * tutorialDestinationSide, p.y});
  }
  if (isFirstGame && tutorialHands) {
    auto* hand = tutorialHands.Get();
    for (float a = 0; a < 1; a += Engine::Time::deltaTime() / 0.5f) {
      hand->SetColor({1, 1, 1, a});
      co_await Engine::NextFrame();
    }
    // The loop ends before alpha reaches 1, so full opacity is set explicitly; the fade-out below
    // does the same with 0.
    hand->SetColor(Engine::Color::white());
    co_await Engine::WaitForSeconds(0.2f);
    co_await EngineExtension::Move(hand->transform(), tutorialHandsEndPos->transform()->position(), 0.8f);
    co_await Engine::WaitForSeconds(0.2f);
    for (float a = 1; a > 0; a -= Engine::Time::deltaTime() / 0.5f) {
      hand->SetColor({1, 1, 1, a});
      co_await Engine::NextFrame();
    }
    hand->SetColor({1, 1, 1, 0});
    TutorialEnd.Invoke();
    // Started on the boat and not awaited, so play opens below while the real picture is still
    // being swapped in.
    for (auto& boat : sortingDragObject_List)
      if (boat && boat->isTutorial) boat->StartRoutine(boat->EndTutorial(masterTable->Zentri2NatureSortMid));
  }
  OnGameStart();
  EngineExtension::PlaySound(Txt(masterTable->BackgroundMusic), kSoundFolder, true, 0);
}

// Opens play, both after the intro and after the second group has arrived.
void NatureSortingGameManager::OnGameStart() {
  isAffordaceGo = true;
  if (allBlockPanel) allBlockPanel->SetActive(false);
}

// Counts idle time only while play is open. When affordanceTime has passed, all boats neither
// sorted nor in motion nudge together, and the count starts again from zero. Taps and drags also
// reset it.
void NatureSortingGameManager::Update() {
  if (!isAffordaceGo) return;
  timer += Engine::Time::deltaTime();
  if (timer <= affordanceTime) return;
  timer = 0;
  for (auto& boat : sortingDragObject_List)
    if (boat && !boat->isDragOver && !boat->isDragNow) boat->StartNudge();
}

void NatureSortingGameManager::PlayWord(NatureSortingDragObject* object) {
  EngineExtension::PlayOneShotSound(object->soundPath, kSoundFolder, kWordChannel);
  ReportAudio(object->objectName);
}

void NatureSortingGameManager::OnTap(NatureSortingDragObject* object) {
  timer = 0;
  // isDragNow stays set while an object glides home or to its spot, so taps are ignored during
  // those moves as well.
  if (object->isDragNow) return;
  auto* channel = SoundManager::FindAudioSource(kWordChannel);
  // The first tap always speaks; later ones only while the word channel is quiet.
  if (!object->wordPlayedOnce || !channel || !channel->isPlaying()) PlayWord(object);
  object->wordPlayedOnce = true;
  if (object->isDragOver) object->SpecialEffectOnTap();
}

void NatureSortingGameManager::OnBeginDrag(NatureSortingDragObject* object) {
  if (object->isDragOver) return;
  // A return still in flight ends at home at once; the drag then takes the object from there.
  object->FinishMoves();
  if (object->piece && object->piece->settings.dragParent && object->instance)
    object->instance->transform()->SetParent(object->piece->settings.dragParent.Get(), true);
  // This must follow FinishMoves: completing a return runs the callback of MoveBack, which clears
  // the flag.
  object->isDragNow = true;
  // Begins the drag line that Record reads back when the object is dropped.
  if (lineDataCollection_) lineDataCollection_->StartDataCollection();
}

void NatureSortingGameManager::OnDrag(NatureSortingDragObject* object) {
  if (object->isDragOver) return;
  // A long drag counts as activity, so the other boats do not nudge meanwhile.
  timer = 0;
}

// lineUp takes sortingCount as it stands, so the order in OnDrop matters. The first right drop is
// counted before it is recorded and gets 1, while a miss before it gets 0.
void NatureSortingGameManager::Record(NatureSortingDragObject* object, const std::string& matched,
                                      bool isCorrect) {
  DataCollection_NatureSorting data;
  data.questionInfo = categoryListForDataCollection;
  data.interactedWord = object->objectName;
  if (lineDataCollection_) data.line = lineDataCollection_->GetLineData();
  data.imageMatched = matched;
  data.lineUp = sortingCount;
  data.isCorrect = isCorrect;
  LogRecord(data);
}

// A drop has three outcomes: beside the islands the object returns silently, on the wrong island
// it returns with a sound, and on the right one it stays. All three are recorded, with an empty
// match when no island was hit.
void NatureSortingGameManager::OnDrop(NatureSortingDragObject* object, Engine::GameObject* target) {
  ++dragNDropCount;
  auto* island = target ? target->GetComponent<NatureSortingIsland>() : nullptr;
  if (!island) {
    MoveBack(object);
    Record(object, "", false);
    return;
  }
  if (island->islandType != object->islandType) {
    PlayEffect(1);
    MoveBack(object);
    Record(object, island->islandType, false);
    return;
  }
  // Spots fill in list order and only right drops use one up. When none is left, the island's own
  // rectangle serves as the target.
  Engine::RectTransform* spot = island->placed < static_cast<int>(island->spots.size())
                                    ? island->spots[island->placed++].Get()
                                    : island->GetComponent<Engine::RectTransform>();
  Place(object, spot);
  object->SpecialEffectOnDrop();
  object->isDragOver = true;
  CountTheSorting();
  PlayEffect(0);
  // Cancels a repeat still waiting from the previous drop, so only the latest word is spoken.
  StopRoutine(repeatWord_);
  repeatWord_ = StartRoutine(RepeatWord(object->soundPath));
  ReportAudio(object->objectName);
  Record(object, island->islandType, true);
}

// The sound name is taken by value because the routine still needs it after the wait.
Engine::Routine NatureSortingGameManager::RepeatWord(std::string sound) {
  co_await Engine::WaitForSeconds(0.5f);
  EngineExtension::PlayOneShotSound(sound, kSoundFolder, kWordChannel);
}

void NatureSortingGameManager::MoveBack(NatureSortingDragObject* object) {
  auto* piece = object->piece.Get();
  auto* home = piece ? piece->homeParent() : nullptr;
  Engine::Ref<NatureSortingDragObject> boat = object;
  // Shared by both ways home. Clearing isDragNow here makes the object respond to taps and nudges
  // again, so each path has to reach it.
  auto done = [boat] {
    if (!boat) return;
    if (boat->piece) boat->piece->ReturnHome();
    boat->isDragNow = false;
  };
  // With no home or picture there is nothing to animate, so the return is finished at once and the
  // flag does not stay set.
  if (!home || !object->instance) return done();
  Engine::TweenMove(object->instance->transform(), home->TransformPoint(object->defaultPostion), 1)
      .SetEase(Engine::Ease::InOutExpo)
      .OnComplete(done);
}

void NatureSortingGameManager::Place(NatureSortingDragObject* object, Engine::RectTransform* spot) {
  auto* t = object->instance->transform();
  // The picture is attached to the spot first, so moving to local zero brings it exactly onto the
  // spot.
  t->SetParent(spot, true);
  Engine::TweenLocalRotate(t, {0, 0, 0}, 0.8f);
  // A snow object is shrinking away on its island; any other grows to full size.
  bool snow = object->dragObjectInfo &&
              object->dragObjectInfo->specialEffects == NatureSortingDragObjectInfo::SpecialEffects::SNOW;
  if (!snow) Engine::TweenScale(t, {1, 1, 1}, 0.8f);
  // The tween and the click handler outlast this call, so they hold references and test them
  // before use.
  Engine::Ref<NatureSortingDragObject> boat = object;
  Engine::Ref<NatureSortingGameManager> self = this;
  Engine::TweenLocalMove(t, {0, 0, 0}, 0.8f).OnComplete([self, boat] {
    if (!boat) return;
    boat->isDragNow = false;
    if (boat->shadowOBJ) boat->shadowOBJ->SetActive(true);
    // Sorted for good: the piece takes no more drags, and a tap still reaches the object.
    if (boat->piece) boat->piece->SetEnabled(false);
    if (!boat->instance) return;
    auto* object = boat->instance->gameObject();
    auto* trigger = object->GetComponent<Engine::EventTrigger>();
    if (!trigger) trigger = object->AddComponent<Engine::EventTrigger>();
    // Clicks on a sorted picture go through the same OnTap as before; as isDragOver is set by
    // then, they also play the tap effect.
    trigger->Add(Engine::EventTriggerType::PointerClick, [self, boat](Engine::BaseEventData&) {
      if (self && boat) self->OnTap(boat.Get());
    });
  });
}

// Starts the next stage when a threshold is reached, then updates the label, which reads "4/6"
// after the fourth right drop.
void NatureSortingGameManager::CountTheSorting() {
  ++sortingCount;
  if (sortingCount == maxSortingCount)
    StartRoutine(End());
  else if (sortingCount == halfSortingCount)
    StartRoutine(SecondStep());
  if (sortingCountPanel) sortingCountPanel->SetText(Engine::Format("{0}/{1}", sortingCount, maxSortingCount));
}

// Nudges and input stay off while the boats travel. The one second pause lets the 0.8 second glide
// of the last object finish before the boats move on.
Engine::Routine NatureSortingGameManager::SecondStep() {
  isAffordaceGo = false;
  if (allBlockPanel) allBlockPanel->SetActive(true);
  co_await Engine::WaitForSeconds(1);
  StartRoutine(BoatSounds());
  auto y = boatParent->anchoredPosition().y;
  auto target = boatParent->parent()->TransformPoint({secondBoatBundlePosition, y, 0});
  co_await EngineExtension::Move(boatParent.Get(), target, 5);
  OnGameStart();
}

// Nudges stop first, then the end sound has two seconds before the particles appear, and these
// have two more before the outro.
Engine::Routine NatureSortingGameManager::End() {
  isAchieved = true;
  isAffordaceGo = false;
  CommonDataCollectionManager::GoalAchieved();
  PlayEffect(3);
  co_await Engine::WaitForSeconds(2);
  if (endParticle) endParticle->SetActive(true);
  co_await Engine::WaitForSeconds(2);
  FinishWithOutro();
}

void NatureSortingGameManager::OnDestroy() {
  // Background music started in Tutorial is stopped nowhere else in this class, so it has to end
  // here with all other sounds.
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

}  // namespace NatureSorting
