/*
 * Runs the vending machine activity: it checks the table row, deals its entries to the coins and,
 * after the intro, lets the child drag coins into the slot. An inserted coin passes through the
 * insert animation, the surprise and the result, and the last one leads to the outro. Across these
 * steps useDragState is the lock: while it is true no coin can be picked up or dropped, and
 * vmResultAfter opens it again. The tutorial and the idle blinking borrow the same lock. The count
 * leftCoin decides when the activity ends.
 */
#include "activities/colour/vending/VMGameManagerColor.h"

#include <algorithm>
#include <utility>

#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "masterdata/loader/MasterData.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace {
// The returned reference stays valid for an empty column too, because the blank text is static.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

void PlayOnce(const std::optional<std::string>& sound) {
  if (sound && !sound->empty())
    EngineExtension::PlayOneShotSound(*sound, VMGameManagerColor::kSoundFolder, 1);
}
}  // namespace

void VMGameManagerColor::OnInitialize() {
  if (auto* t = transform()->Find("Tutorial")) tutorial = t->GetComponent<VMTutorialColor>();
  if (auto* t = transform()->Find("InsertCoinAni")) vmColor = t->GetComponent<VMColor>();
}

void VMGameManagerColor::Awake() {
  RegisterInstance();
  OnInitialize();
  countData_ = GetComponent<CountDataCollection>();
  ableBackKey = true;
  if (!LessonRoot::Present()) {
    // Opened on its own: the scene loads the sample master data and plays its own row.
    auto dic = Orvane::MasterTableZentriVending::GetDic();
    if (!dic || dic->empty()) Orvane::MasterData().LoadAssetbundle("online");
    TakeOwnExercise(kExerciseType);
    if (Engine::FindObjectsOfType<Engine::AudioListener>().empty())
      gameObject()->AddComponent<Engine::AudioListener>();
    if (!SoundManager::IsReady()) {
      if (!GetComponent<Engine::AudioSource>()) gameObject()->AddComponent<Engine::AudioSource>();
      gameObject()->AddComponent<SoundManager>();
    }
  } else {
    TakeExercise();
  }
  // The back button is wired before the row is read, so that a refused row still leaves a way out.
  if (backButton) {
    Engine::Ref<VMGameManagerColor> self = this;
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickBackBtn();
    });
  }
  row = ReadRow<Orvane::MasterTableZentriVending>();
  // A missing or refused row stops here with no coins dealt, and Start then does not begin the
  // sequence.
  if (!row || !CheckRow(*row)) return;
  InitDataParse(*row);
}

// Collects the failed conditions and lets Accept decide. These limits keep InitDataParse within
// its bounds: it reads the lists at any index below kCoinEntries and needs a different entry for
// each coin.
bool VMGameManagerColor::CheckRow(const Row& r) {
  Activities::RowChecks need;
  size_t slots = coinParent ? coinParent->childCount() : 0;
  // Fewer than eight coins never reach the end; more than ten cannot draw distinct entries.
  need(slots >= coinInstCount && slots <= kCoinEntries, "eight to ten coin slots");
  bool lists = true;
  for (auto* list :
       {&r.Color, &r.ImagePath, &r.ImageOutline, &r.CoinAudio, &r.VarResult, &r.ResultPath, &r.ResultAudio})
    lists = lists && list->size() >= kCoinEntries;
  need(lists, "ten entries in every coin list");
  // Starts from lists, because the loop reads Color[i] and must not run on a short list. A short
  // list is then reported once and not also as a wrong colour.
  bool colors = lists;
  for (int i = 0; colors && i < kCoinEntries; ++i) {
    auto parsed = Engine::EnumParse<ColorCoin::Color>(r.Color[i]);
    // MAX_COUNT and NONE are names of the enum too, so they parse, but no coin may have them.
    colors = parsed && *parsed != ColorCoin::Color::MAX_COUNT && *parsed != ColorCoin::Color::NONE;
  }
  if (lists) need(colors, "coin colours named as the colour list names them");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void VMGameManagerColor::InitDataParse(const Row& r) {
  coins.clear();
  coinList.clear();
  coinEntries.clear();
  for (int s = 0; s < static_cast<int>(coinParent->childCount()); ++s) {
    auto* coin = coinParent->GetChild(s)->GetComponent<ColorCoin>();
    if (!coin) continue;
    // Draws again until the entry is one that no earlier coin has. If 4 and 7 are taken, a draw of
    // 7 is thrown away. This ends because CheckRow allows no more slots than entries.
    int i = Engine::Random::Range(0, kCoinEntries);
    while (std::find(coinEntries.begin(), coinEntries.end(), i) != coinEntries.end())
      i = Engine::Random::Range(0, kCoinEntries);
    coinEntries.push_back(i);
    // Comes before the path setters, which build the number into their folder names.
    coin->VendingMid = r.ZentriVendingMid;
    coin->SetColorCoinColor(r.Color[i]);
    coin->SetColorCoinImgPath(r.ImagePath[i]);
    coin->SetColorCoinOutlinePath(r.ImageOutline[i]);
    coin->SetColorCoinResultList(r.VarResult[i]);
    coin->SetColorCoinResultPathList(r.ResultPath[i]);
    coin->SetCoinResultSoundList(r.ResultAudio[i]);
    coin->SetColorCoinSoundList(r.CoinAudio[i]);
    // Needs the result list set above, since it draws an index by that list's length.
    coin->RandomBoxOpen();
    coins.emplace_back(coin);
    coinList.emplace_back(coin);
    coin->gameObject()->SetActive(true);
  }
}

void VMGameManagerColor::Start() {
  if (refused() || !row) return;
  StartSequence(SequenceManager::CharacterIndex::rusk, Txt(row->IntroSentence), row->OutroSentence,
                Txt(row->IntroSentenceAudio), row->OutroSentenceAudio, [this] { OnIntroEnd(); });
}

void VMGameManagerColor::OnIntroEnd() {
  isTutorial = GlobalStateData::IsTutorial();
  // The timer callbacks test this reference when they fire, before they use the manager.
  Engine::Ref<VMGameManagerColor> self = this;
  CreateIdleTimer(
      [self] {
        if (self) self->StartTutorial();
      },
      [self] {
        if (self) self->Affordance();
      });
  // Counts the coins still to be inserted, not those on show. With ten slots and eight to insert,
  // two coins are left over, and OnPress refuses them once the count is 0.
  leftCoin = coinInstCount;
  if (row->SoundBg && !row->SoundBg->empty())
    EngineExtension::PlaySound(*row->SoundBg, kSoundFolder, true, 0);
}

bool VMGameManagerColor::OnPress(ColorCoin*) {
  // The sampler runs for every press; a blocked one logs nothing.
  if (countData_) countData_->StartDataCollection();
  return !useDragState && introEnded() && leftCoin > 0;
}

void VMGameManagerColor::OnBeginDrag(ColorCoin* coin) {
  if (useDragState || !coin) return;
  selectedCoin = coin;
  ExerciseTutorial::OnTouch();
  // Remembered so that OnDrop can put the coin back, wherever it was let go.
  originPos = coin->transform()->position();
  coin->PlayColorCoinSound();
  CommonDataCollectionManager::AudioPlayed(coin->ColorCoinStr());
}

void VMGameManagerColor::OnDragMove() {
  if (!useDragState) ExerciseTutorial::ResetTimer();
}

// Ends a drag. Over the object named "Insert" the coin is hidden, the lock closes, the idle timer
// pauses and the count drops by one; anywhere else the coin just returns to its place. A drop of a
// coin other than the selected one is ignored.
void VMGameManagerColor::OnDrop(ColorCoin* coin, Engine::GameObject* target) {
  if (useDragState || !selectedCoin || selectedCoin.Get() != coin) return;
  bool inserted = target && target->name() == "Insert";
  if (inserted) {
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Pause();
    coin->gameObject()->SetActive(false);
    // Kept apart from selectedCoin, which is cleared below, because StartResult still needs to
    // know the coin.
    insertCoin = coin;
    useDragState = true;
    if (characterLoader) characterLoader->SetTrigger("wonder_s");
    PlayOnce(row->SoundCoin);
    if (vmColor) vmColor->InsertCoin(coin, [this] { vmColorFinish(); });
    --leftCoin;
  }
  // Reached for a missed drop as well, so each accepted drop stops the sampler and tells it
  // whether the coin went in.
  if (countData_) countData_->StopDataCollection(inserted);
  coin->transform()->SetLocalScale({1, 1, 1});
  coin->transform()->SetPosition(originPos);
  selectedCoin = nullptr;
}

void VMGameManagerColor::vmColorFinish() {
  if (characterLoader) characterLoader->SetTrigger("surprise_s");
  PlayOnce(row->SoundDrop);
}

// Opens the surprise of the coin inserted last. The bomb sound and the effect start together with
// it and do not wait for its callback.
void VMGameManagerColor::StartResult() {
  useDragState = true;
  if (characterLoader) characterLoader->SetTrigger("machine_check_s");
  if (vmResult) vmResult->ResultOpen(insertCoin.Get(), [this] { vmResultFinished(); });
  PlayOnce(row->SoundBomb);
  if (resultEffectObj) resultEffectObj->SetActive(true);
}

void VMGameManagerColor::vmResultFinished() {
  if (characterLoader) {
    // The count was lowered at the drop, so it is already 0 while the last coin's result shows.
    // That coin gets the closing animation, the others one of two drawn at random.
    if (leftCoin < 1)
      characterLoader->SetTrigger("filling_great_02_s");
    else
      characterLoader->SetTrigger(resultAniFile[Engine::Random::Range(0, 2)] + "_s");
  }
  // Balances the Pause in OnDrop; without it the idle prompts would stay off after the first coin.
  ExerciseTutorial::Resume();
}

// Gives the coins back to the child, and after the last one starts the outro. The isAchieved flag
// keeps a repeated call from starting it twice. The back button is hidden first, so the outro
// cannot be left by it.
void VMGameManagerColor::vmResultAfter() {
  useDragState = false;
  if (leftCoin != 0 || isAchieved) return;
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(std::nullopt, 1.0f);
  ExerciseTutorial::StopTutorial();
  isAchieved = true;
}

// The lock holds until the tutorial's end calls TutorialFinished. When the global state asks for
// no tutorial, nothing is locked.
void VMGameManagerColor::StartTutorial() {
  if (!isTutorial) return;
  useDragState = true;
  if (tutorial) tutorial->TutorialOpen([this] { TutorialFinished(); });
}

void VMGameManagerColor::TutorialFinished() { useDragState = false; }

// Blinks the coins still on show. Inserted coins are inactive and are passed over.
void VMGameManagerColor::Affordance() {
  useDragState = true;
  for (auto& coin : coinList)
    if (coin && coin->gameObject()->activeSelf()) coin->StartRoutine(coin->NoInputAni(2));
  StartRoutine(BlinkCheck());
}

Engine::Routine VMGameManagerColor::BlinkCheck() {
  // Two blinks of 0.3 s + 0.3 s make 1.2 s, so the lock opens as the blinking ends. A change to
  // the blink count or its times has to be made here too.
  co_await Engine::WaitForSeconds(1.2f);
  CoinBlinkCheck();
}

void VMGameManagerColor::CoinBlinkCheck() { useDragState = false; }

void VMGameManagerColor::OnClickBackBtn() {
  if (!ableBackKey) return;
  // Cleared before the call, so a second tap during the scene change does nothing.
  ableBackKey = false;
  LessonRoot::BeforeSceneChange();
}

// Silences the sounds, the looping background included, and ends the tweens of this scene before
// the base class cleans up.
void VMGameManagerColor::OnDestroy() {
  SoundManager::AllStop();
  if (gameObject()) Engine::Tweens::KillInScene(gameObject()->scene());
  ActivityManager::OnDestroy();
}
