/*
 * Runs a game of paired windows that open on a picture or a word. A checked master row becomes a
 * list of keyword items, each dealt to two windows in shuffled order, and a press on a shut window
 * goes through its callback to the manager. A finished pair is handled by a success or a fail
 * routine, which holds the lock from its first step to its last so that no press can change the
 * selection meanwhile. On success the popup speaks the word and runs the recorder before the gauge
 * counts. Sounds and the gauge report their end through a shared flag that the routines wait on.
 */
#include "activities/quiz_memory_sorting/memory_windows/Sound_MemoryGame.h"

#include <algorithm>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/extensions/SpineExtension.h"
#include "engine/resources/Resources.h"
#include "lessons/state/LessonRoot.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;

namespace Exercise_MemoryGame {

namespace {
// A missing picture is logged and returned as null, which callers hand on as it is, so the game
// continues without that image.
std::shared_ptr<Engine::Sprite> Picture(const std::string& path) {
  auto sprite = Resources::Load<Engine::Sprite>(path);
  if (!sprite) Debug::LogError("*** LoadSprite Error *** " + path);
  return sprite;
}
void Show(Engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
void ShowParent(Engine::Component* c, bool shown) {
  if (c && c->transform()->parent()) c->transform()->parent()->gameObject()->SetActive(shown);
}
// A shared done-flag: a callback after the routine's scene has gone writes nothing freed.
struct Flag {
  // Set and Wait capture this pointer by value, so the bool lives as long as the last callback or
  // wait that uses it, even after the Flag itself is gone.
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  std::function<void()> Set() const {
    return [d = done] { *d = true; };
  }
  Engine::WaitUntil Wait() const {
    return Engine::WaitUntil([d = done] { return *d; });
  }
  // Needed before a second wait on the same flag; otherwise that wait would see the earlier true
  // and pass at once.
  void Reset() const { *done = false; }
};
}  // namespace

std::pair<bool, bool> DealFlags(int cardType) {
  switch (static_cast<Exercise_MemoryGameKeywordType>(cardType)) {
    case Exercise_MemoryGameKeywordType::KEYWORD_KEYWORD:
      return {false, true};
    case Exercise_MemoryGameKeywordType::IMAGE_KEYWORD:
      return {true, false};
    default:
      return {true, true};
  }
}

// ---- window ----

void Sound_MemoryGameWindowItem::Awake() {
  // An animator set in the scene is kept; only an empty reference is filled from the window's own
  // object.
  if (!animator) animator = GetComponent<Engine::Animator>();
}

void Sound_MemoryGameWindowItem::SetSelect(bool select) { Show(selectImage.Get(), select); }

void Sound_MemoryGameWindowItem::Play(const char* animation) {
  if (skeletonGraphic) SpineExtension::PlayAnimation(skeletonGraphic.Get(), animation, false);
}

void Sound_MemoryGameWindowItem::Initialize(bool isImage, const Exercise_MemoryGameItem& item,
                                            const std::string& bundle) {
  // All faces are switched off first, so nothing from an earlier deal stays visible whichever
  // branch follows.
  Show(keywordImageFull.Get(), false);
  ShowParent(keywordImageFull.Get(), false);
  ShowParent(keywordImage.Get(), false);
  ShowParent(keywordText.Get(), false);
  imageType = isImage;
  sound_MemoryGameItem = item;
  soundBundleName = bundle;
  if (isImage) {
    // The full image's parent is switched on for both kinds of picture, while the full image
    // itself appears only when the item asks for it.
    ShowParent(keywordImageFull.Get(), true);
    auto sprite = Picture(item.KeywordImagePath);
    if (item.IsFullImage) {
      Show(keywordImageFull.Get(), true);
      if (keywordImageFull) keywordImageFull->SetSprite(sprite);
    } else {
      ShowParent(keywordImage.Get(), true);
      if (keywordImage) keywordImage->SetSprite(sprite);
    }
    if (keywordText) keywordText->SetText("");
  } else {
    ShowParent(keywordText.Get(), true);
    if (keywordText) keywordText->SetText(item.Keyword);
    if (keywordImage) keywordImage->SetSprite(nullptr);
  }
  // Animation, shutter and flag are set to the shut state together. OpenWindow and CloseWindow
  // also change all three, and IsClear relies on the flag.
  Play("close_state");
  Show(shutter.Get(), true);
  isOpen = false;
}

void Sound_MemoryGameWindowItem::OpenWindow() {
  Play("open");
  Show(shutter.Get(), false);
  isOpen = true;
  // Only a word window puts text on view, so a picture window reports nothing here.
  if (!imageType) CommonDataCollectionManager::TextDisplayed(Keyword());
}

void Sound_MemoryGameWindowItem::CloseWindow() {
  Play("close");
  Show(shutter.Get(), true);
  SetSelect(false);
  isOpen = false;
}

void Sound_MemoryGameWindowItem::ShowEffect(size_t index) {
  // An index past the list or an empty slot is skipped, so a window may lack its success effect
  // (0) or its fail effect (1).
  if (index >= effects.size() || !effects[index]) return;
  effects[index]->gameObject()->SetActive(true);
  effects[index]->Play();
}

void Sound_MemoryGameWindowItem::PlayAffodence() {
  if (animator) animator->SetTrigger("Affodence");
}

void Sound_MemoryGameWindowItem::PlayKeywordVoice() {
  EngineExtension::PlaySound(sound_MemoryGameItem.KeywordVoicePath, soundBundleName, false, 0);
  CommonDataCollectionManager::AudioPlayed(Keyword());
}

void Sound_MemoryGameWindowItem::OnClickButton() {
  Debug::Log("OnClickButton");
  // The order of the checks matters: a locked window ignores even a replay of its word, an open
  // one speaks and is not selected again, and only a shut one reaches the manager.
  if (isLock) return;
  if (isOpen) return PlayKeywordVoice();
  if (onClick) onClick(this);
}

// ---- popup ----

Engine::Routine Sound_MemoryGamePopup::Show(Exercise_MemoryGameItem item, std::string bundle,
                                            Engine::Ref<Speaking::RecordManager> recorder) {
  // Item, bundle and recorder are taken by value because the routine is suspended several times
  // and must not depend on the caller's objects.
  auto sprite = Picture(item.KeywordImagePath);
  Engine::Image* image = item.IsFullImage ? keywordImageFull.Get() : keywordImage.Get();
  // The qualified name is needed since the popup's own Show hides the helper. The other image is
  // switched off because the previous pair may have used it.
  Exercise_MemoryGame::Show(item.IsFullImage ? keywordImage.Get() : keywordImageFull.Get(), false);
  if (image) {
    image->gameObject()->SetActive(true);
    image->SetSprite(sprite);
  }
  if (keywordText) keywordText->SetText(item.Keyword);
  CommonDataCollectionManager::TextDisplayed(item.Keyword);
  gameObject()->SetActive(true);
  CommonDataCollectionManager::AudioPlayed(item.Keyword);
  Flag voice;
  EngineExtension::PlayOneShotSound(item.KeywordVoicePath, bundle, 1, voice.Set());
  // The recorder starts only after the voice has ended and delayTime has passed, so the spoken
  // word does not run into the attempt.
  co_await voice.Wait();
  co_await Engine::WaitForSeconds(delayTime);
  if (recorder) {
    recorder->EnterRecord = true;
    auto attempt = recorder->StartRoutine(recorder->SettingRecord(item.Keyword));
    // A recorder that goes away or stops its attempt does not hold the game.
    Engine::WaitUntil ended([recorder, attempt] { return !recorder || attempt.IsDone(); });
    co_await ended;
    // Checked again because the recorder may have gone during the wait, which also ends in that
    // case.
    if (recorder) recorder->ResetRecord();
  }
  Hide();
}

void Sound_MemoryGamePopup::Hide() { gameObject()->SetActive(false); }

// ---- manager ----

void Sound_MemoryGameManager::Awake() {
  RegisterInstance();
  // Every press is logged, before the checks of the leave.
  if (backButton) backButton->onClick.AddListener([] { Debug::Log("OnClickBackButton"); });
  BindBack({SceneLevel::Sound_MemoryGame, false, true});
}

void Sound_MemoryGameManager::InitializeData() {
  if (!LoadRow()) return;
  const Row& r = *memoryGameInfo;
  // Emptied first so that a second call does not append the keywords twice.
  sound_MemoryGameItems.clear();
  for (int i = 0; i < static_cast<int>(r.Keyword.size()); ++i)
    sound_MemoryGameItems.push_back(Exercise_MemoryGameItem::From(r, i, picturePrefix, exerciseID));
  InitWindow();
  // The limit comes from Sets, not from the keyword count: with Sets 4 and six keywords the gauge
  // is limited to 4 while play goes on until all windows are open.
  if (gaugeCountCountingUI) gaugeCountCountingUI->countLimit = r.Sets;
  if (LessonRoot::Present()) isTutorial = launch().tutorial;
}

bool Sound_MemoryGameManager::CheckRow() {
  const Row& r = *memoryGameInfo;
  RowChecks need;
  // Each keyword fills two windows; other counts leave windows empty or the game never fully open.
  need(sound_MemoryGameWindowItems.size() == 2 * r.Keyword.size() && !r.Keyword.empty(),
       "two windows per keyword");
  // Further entries are allowed; only fewer than two fail the check.
  need(r.SoundEffect.size() >= 2, "two effect sounds");
  CheckSharedColumns(need);
  // InitWindow uses the windows without testing them for null, so a single empty reference must
  // fail here.
  need(std::all_of(sound_MemoryGameWindowItems.begin(), sound_MemoryGameWindowItems.end(),
                   [](auto& w) { return w; }),
       "the pieces of the scene");
  return Accept(need);
}

void Sound_MemoryGameManager::InitWindow() {
  auto [first, second] = DealFlags(memoryGameInfo->CardType);
  // The deal points into sound_MemoryGameItems, so that list must not change until the loop below
  // is done. Initialize then copies the item into its window.
  std::vector<std::pair<const Exercise_MemoryGameItem*, bool>> deal;
  for (const auto& item : sound_MemoryGameItems) {
    deal.emplace_back(&item, first);
    deal.emplace_back(&item, second);
  }
  // The picture flag travels with its item, so shuffling changes positions but not the two faces a
  // keyword gets.
  CommonExtension::Shuffle(deal);
  dataCollectionData.randomInfo.clear();
  Engine::Ref<Sound_MemoryGameManager> self = this;
  for (size_t i = 0; i < deal.size(); ++i) {
    auto* window = sound_MemoryGameWindowItems[i].Get();
    window->Initialize(deal[i].second, *deal[i].first, soundBundleName);
    // The position is also the index into randomInfo, so the cardMatched numbers in a record can
    // be looked up in that list.
    window->posIndex = static_cast<int>(i);
    window->onClick = [self](Sound_MemoryGameWindowItem* w) {
      if (self) self->OnClickWindowItem(w);
    };
    dataCollectionData.randomInfo.push_back(deal[i].first->Keyword);
  }
}

// A window tests its own isLock on a press, so the manager's flag and the windows' copies are
// changed together here and should not be set apart.
void Sound_MemoryGameManager::SetLock(bool lock) {
  isLock_ = lock;
  for (auto& w : sound_MemoryGameWindowItems)
    if (w) w->isLock = lock;
}

// An empty reference counts as open, so it cannot keep the game from ending.
bool Sound_MemoryGameManager::IsClear() const {
  return std::all_of(sound_MemoryGameWindowItems.begin(), sound_MemoryGameWindowItems.end(),
                     [](auto& w) { return !w || w->IsOpen(); });
}

Engine::Routine Sound_MemoryGameManager::SuccessTask() {
  Debug::Log("SuccessTask");
  SetLock(true);
  for (auto* w : selectItems) {
    w->SetSelect(false);
    w->ShowSuccessEffect();
  }
  Flag flag;
  EngineExtension::PlayOneShotSound(Txt(memoryGameInfo->SoundCorrect), soundBundleName, 1, flag.Set());
  // The popup waits for the success sound. It then takes its item from selectItems[0], so the
  // selection must not be empty here; both windows of a pair carry the same keyword, so the first
  // will do.
  co_await flag.Wait();
  // The popup is hidden between pairs, so its routine runs here.
  if (sound_MemoryGamePopup)
    co_await sound_MemoryGamePopup->Show(selectItems[0]->MemoryGameItem(), soundBundleName, recordButton);
  flag.Reset();
  if (gaugeCountCountingUI) {
    gaugeCountCountingUI->PlayGuageCount();
    gaugeCountCountingUI->Counting(true, flag.Set());
  } else {
    // With no gauge nobody else would set the flag, and the wait below would never end.
    flag.Set()();
  }
  co_await flag.Wait();
  // Emptied only after the popup has read its item, and before the unlock, so that the next press
  // starts a new pair.
  selectItems.clear();
  // Windows of found pairs stay open, so all open means all pairs found. The ending is awaited
  // under the lock, which keeps presses out until it is over.
  if (IsClear()) co_await FinishTask();
  SetLock(false);
}

Engine::Routine Sound_MemoryGameManager::FailTask() {
  Debug::Log("FailTask");
  SetLock(true);
  for (auto* w : selectItems) w->ShowFailEffect();
  Flag flag;
  EngineExtension::PlayOneShotSound(Txt(memoryGameInfo->SoundWrong), soundBundleName, 1, flag.Set());
  // Both windows stay open for the length of the sound, which gives the player time to see them
  // before they shut.
  co_await flag.Wait();
  for (auto* w : selectItems) w->CloseWindow();
  PlayCloseWindowSound();
  selectItems.clear();
  SetLock(false);
}

Engine::Routine Sound_MemoryGameManager::GameTask() {
  EngineExtension::PlaySound(Txt(memoryGameInfo->SoundBG), soundBundleName, true, 1);
  // The instruction is spoken once here. The idle prompts start only after the tutorial loop has
  // ended, so they do not mix with the hand.
  PlayGuidSound();
  while (isTutorial) co_await TutorialTask();
  StartRoutine(IndicatorTask());
}

// One round of the tutorial: wait for a touch, and if none comes within indicatorDelayTime, point
// at both windows of a random keyword. GameTask repeats it until a touch clears isTutorial.
Engine::Routine Sound_MemoryGameManager::TutorialTask() {
  for (float waited = 0; waited < indicatorDelayTime; waited += Engine::Time::deltaTime()) {
    if (Touching()) {
      isTutorial = false;
      co_return;
    }
    co_await Engine::NextFrame();
  }
  // The upper bound is exclusive: six items give an index from 0 to 5.
  const auto& drawn =
      sound_MemoryGameItems[Engine::Random::Range(0, static_cast<int>(sound_MemoryGameItems.size()))];
  std::vector<Engine::Ref<Sound_MemoryGameWindowItem>> pair;
  for (auto& w : sound_MemoryGameWindowItems)
    if (w->Keyword() == drawn.Keyword) pair.push_back(w);
  if (pair.size() != 2) Debug::LogError("The tutorial keyword is not in two windows: " + drawn.Keyword);
  // Locked while the hand moves, so no window can open under it. At 3 seconds per window a full
  // pair takes 6 seconds, and touches in that time do not end the tutorial.
  SetLock(true);
  for (auto& w : pair) {
    if (!w) continue;
    auto at = w->transform()->position();
    // With handDrop 5, a window at y 12 puts the hand at y 7.
    at.y -= handDrop;
    ShowTutorialHand(at);
    co_await Engine::WaitForSeconds(1.5f);
    HideTutorialHand();
    co_await Engine::WaitForSeconds(1.5f);
  }
  SetLock(false);
}

void Sound_MemoryGameManager::PromptWindows() {
  // Open windows are left out, since they are already found or selected.
  for (auto& w : sound_MemoryGameWindowItems)
    if (w && !w->IsOpen()) w->PlayAffodence();
}

void Sound_MemoryGameManager::SendDataCollectionData() {
  // The same struct serves every pair: randomInfo stays as InitWindow dealt it, and the match
  // fields are filled anew before each record is logged.
  FillMatchData(dataCollectionData);
  LogRecord(dataCollectionData);
}

}  // namespace Exercise_MemoryGame
