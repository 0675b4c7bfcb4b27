/*
 * Runs the free sticker board from loading its content row to the outro. Awake reads and checks
 * the row and fills the list, Start plays the intro, and Guidance then lifts the block so the
 * child can play. Update watches for idleness and keeps the board within its limit, while buttons
 * and stickers call back through the host methods. A missing or refused row stops Start and Update
 * early, leaving the back button working. The flags isPlaying, block and tutorialRunning keep
 * play, tutorial and guidance from overlapping.
 */
#include "activities/colour/stickers/StickersGameManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

using Lessons::SequenceManager;

namespace Stickers {

namespace {
// The step is a 130 wide list button plus the layout's spacing of 15. The other two are the widths
// of the scroll content and of the list plate, so change them together with the scene.
constexpr float kButtonStep = 145;
constexpr float kListView = 720;
constexpr float kListWidth = 824;

void PlayClip(Engine::GameObject* object, const char* clip) {
  if (!object) return;
  if (auto* animation = object->GetComponent<Engine::Animation>()) animation->Play(clip);
}
}  // namespace

void StickersGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  // Hooked up before any check of the row, so the child can leave even when the content is
  // refused.
  if (backButton) {
    Engine::Ref<StickersGameManager> self = this;
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickButton(3);
    });
  }
  isFirstTouch = false;
  tutorial = GlobalStateData::IsTutorial();
  // For another exercise type row_ stays null, which Start and Update test before doing anything.
  if (launch().exercise.exerciseType != kExerciseType) return;
  row_ = ReadRow<Orvane::MasterTableRhymeSticker>();
  if (!row_ || !CheckRow(*row_)) return;
  version = row_->Version;
  LoadResoces(*row_, row_->RhymeStickerMid);
}

// The four keyword lists must be equally long because LoadResoces reads them with one shared
// index.
bool StickersGameManager::CheckRow(const Row& r) {
  Activities::RowChecks need;
  size_t n = r.Keyword.size();
  need(n > 0 && r.KeywordImage.size() == n && r.KeywordImageThumbnail.size() == n &&
           r.KeywordAudio.size() == n,
       "a picture, a thumbnail and a sound for every keyword");
  need(r.EffectAudio.size() >= 4, "four effect sounds");
  need(!r.BGImage.empty(), "a board picture");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void StickersGameManager::LoadResoces(const Row& r, int id) {
  const int mid = id;
  // Pictures sit in a folder named after the row's id: id 12 and name "cat" give "Sticker12/cat".
  auto picture = [mid](const std::string& name) {
    return Resources::Load<Engine::Sprite>(Engine::Format("Sticker{0}/{1}", mid, name));
  };
  if (backgroundParent)
    if (auto* image = backgroundParent->GetComponent<Engine::Image>()) image->SetSprite(picture(r.BGImage));
  bgSound = Resources::Load<Engine::AudioClip>(Engine::Format("{0}/{1}", kSoundFolder, r.ZentriBgm10));
  narr_sound = r.GuidanceAudio;
  // Every entry is added, even one whose clip is null, so that the effect numbers used by
  // PlaySound still match the row's order.
  for (auto& effect : r.EffectAudio)
    effClip.push_back(Resources::Load<Engine::AudioClip>(Engine::Format("{0}/{1}", kSoundFolder, effect)));
  stickers.clear();
  for (size_t j = 0; j < r.Keyword.size(); ++j) {
    if (!stickerObj || !buttonParent) break;
    auto* object = stickerObj->Instantiate(buttonParent.Get());
    auto* button = object->GetComponent<StickersButton>();
    if (!button) continue;
    auto thumbnail = picture(r.KeywordImageThumbnail[j]);
    // The first child is the thumbnail; the button's own image is the slot behind it.
    if (object->transform()->childCount() > 0)
      if (auto* image = object->transform()->GetChild(0)->GetComponent<Engine::Image>()) {
        image->SetSprite(thumbnail);
        if (thumbnail)
          image->rectTransform()->SetSizeDelta({thumbnail->rect().width, thumbnail->rect().height});
      }
    button->keyword = r.Keyword[j];
    button->keywordAudio = r.KeywordAudio[j];
    button->stickerSprite = picture(r.KeywordImage[j]);
    button->thumbnailSprite = thumbnail;
    button->tempTransform = tempParent;
    // The names cross over here: the button's stickerObj is the template it pulls stickers from,
    // while the manager's own stickerObj is the template for list buttons.
    button->stickerObj = stickerTemplate;
    button->gameManager = this;
    button->soundFolder = kSoundFolder;
    stickers.emplace_back(button);
  }
  // Half of what the buttons need beyond the view: 8 keywords give (1160 - 720) / 2 = 220, and 4
  // give -70.
  stickerObjMaxWidth = (static_cast<float>(r.Keyword.size()) * kButtonStep - kListView) / 2;
  if (buttonParent) buttonParent->SetLocalPosition({stickerObjMaxWidth, 0, 0});
  if (scroll) scroll->SetEnabled(true);
}

void StickersGameManager::Start() {
  if (refused() || !row_) return;
  StartSequence(SequenceManager::CharacterIndex::tamsin, row_->IntroSentence, row_->OutroSentence,
                row_->IntroSentenceAudio, row_->OutroSentenceAudio, [this] { StartGame(); });
}

void StickersGameManager::StartGame() { StartRoutine(Guidance()); }

// The block stays up until the narration reports its end. The flag is shared so that the sound
// callback can still set it if the routine is already gone.
Engine::Routine StickersGameManager::Guidance() {
  auto done = std::make_shared<bool>(false);
  EngineExtension::PlaySound(narr_sound, kSoundFolder, false, 0, [done] { *done = true; });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
  if (bgSound) SoundManager::Play(bgSound, true, 1, 99);
  if (block) block->SetActive(false);
  isPlaying = true;
}

void StickersGameManager::EndTutorial() {
  if (block) block->SetActive(false);
}

void StickersGameManager::FirstTouched() {
  isFirstTouch = true;
  tutorial = false;
}

void StickersGameManager::Update() {
  if (!row_ || refused()) return;
  // A press anywhere restarts the idle time. Otherwise it grows only during play and while the
  // drag layer is empty, so a held sticker does not count as idleness.
  if (Engine::Input::GetMouseButtonDown(0)) {
    timer = 0;
  } else if (isPlaying && tempParent && tempParent->childCount() == 0) {
    timer += Engine::Time::deltaTime();
    if (timer >= kIdleSeconds) {
      CheckTutorial();
      timer = 0;
    }
  }
  // The board keeps at most 100 stickers: the oldest goes, unrecorded.
  Activities::StickerBoard::KeepBoard(backgroundParent.Get(), trash.Get(), stickerCount);
}

// The tutorial comes back after each idle spell until the first sticker is pulled; FirstTouched
// then switches to the prompt for good.
void StickersGameManager::CheckTutorial() {
  if (tutorial && !isFirstTouch)
    StartRoutine(Tutorial());
  else
    Affordance();
}

void StickersGameManager::Affordance() {
  for (auto& button : stickers)
    if (button && button->transform()->childCount() > 0)
      PlayClip(button->transform()->GetChild(0)->gameObject(), "StickerTnail_Affordance");
}

// Shows the hand dragging from the first list button towards the centre, about 5 seconds in all.
// Input is blocked and isPlaying is off meanwhile, so Update cannot start a second run. Without a
// hand or a first button it goes straight to the clean-up.
Engine::Routine StickersGameManager::Tutorial() {
  isPlaying = false;
  tutorialRunning = true;
  if (block) block->SetActive(true);
  if (hand && !stickers.empty() && stickers[0]) {
    auto* handT = hand->transform();
    if (handT->childCount() > 0)
      if (auto* image = handT->GetChild(0)->GetComponent<Engine::Image>())
        image->SetColor(Engine::Color::white());
    auto at = stickers[0]->transform()->position();
    // Starts 70 units right of the first button; the tween then goes to the origin of the hand's
    // parent.
    handT->SetPosition({at.x + 70, at.y, at.z});
    hand->gameObject()->SetActive(true);
    hand->SetInteger("type", 2);
    hand->SetTrigger("fadein");
    co_await Engine::WaitForSeconds(2);
    Engine::TweenLocalMove(handT, {0, 0, 0}, 1).SetEase(Engine::Ease::Linear);
    co_await Engine::WaitForSeconds(1);
    hand->SetTrigger("fadeout");
    co_await Engine::WaitForSeconds(2);
    hand->SetInteger("type", 2);
    // A trigger left set would fire by itself the next time the hand is shown.
    hand->ResetTrigger("fadein");
    hand->ResetTrigger("fadeout");
  }
  co_await Engine::EndOfFrame();
  EndTutorial();
  isPlaying = true;
  timer = 0;
  if (hand) hand->gameObject()->SetActive(false);
  tutorialRunning = false;
}

void StickersGameManager::MoveList(float offset) {
  PlaySound(1);
  // Stops leftover scrolling so that it does not carry the list on from its new place.
  if (scroll) scroll->StopMovement();
  if (!buttonParent) return;
  // A list narrower than its view has no room to move (and clamp needs low <= high).
  float reach = std::max(0.0f, (buttonParent->rect().width - kListWidth) / 2);
  // Stays within the reach on both sides: a content width of 1024 gives a reach of 100, so an
  // offset of 290 from 0 ends at 100.
  float x = std::clamp(buttonParent->localPosition().x + offset, -reach, reach);
  buttonParent->SetLocalPosition({x, 0, buttonParent->localPosition().z});
}

// An effect number outside the list, or one without a clip, plays nothing.
void StickersGameManager::PlaySound(int effect) {
  if (effect < 0 || effect >= static_cast<int>(effClip.size()) || !effClip[effect]) return;
  SoundManager::PlayOneShot(effClip[effect], 1, 0);
}

// Swaps the grey star for the live button and sets the flag without which ExitGame does nothing.
void StickersGameManager::Finish() {
  finish = true;
  if (finishButton[0]) finishButton[0]->SetActive(false);
  if (finishButton[1]) finishButton[1]->SetActive(true);
}

// The numbers are agreed with the listeners: 1 is the trash, 2 the finish button and 3 the back
// button.
void StickersGameManager::OnClickButton(int index) {
  if (audioClip) SoundManager::PlayOneShot(audioClip, 1, 0);
  switch (index) {
    case 1:
      // The block covers the board while the question is open. Both answers lift it, the yes
      // answer inside ClearStickers.
      if (block) block->SetActive(true);
      MessageBoxPopup::ShowMessageBox(
          LocalizedTextManager::GetText("POP_UP_STICKER_ASK_DELETE"), [this] { ClearStickers(); },
          [this] {
            if (block) block->SetActive(false);
          });
      break;
    case 2:
      if (finishButton[1]) StartRoutine(ShrinkFinishThenExit());
      break;
    case 3:
      // Lets the back action run once, so a quick second press does not close the activity twice.
      if (!ableBack) break;
      ableBack = false;
      SoundManager::AllStop();
      OnClickBackButton();
      break;
    default:
      break;
  }
}

Engine::Routine StickersGameManager::ShrinkFinishThenExit() {
  auto* button = finishButton[1].Get();
  // Clips on the button and its parent are stopped first so they cannot work against the
  // shrinking.
  if (auto* animation = button->GetComponent<Engine::Animation>()) animation->Stop();
  if (auto* parent = button->transform()->parent())
    if (auto* animation = parent->GetComponent<Engine::Animation>()) animation->Stop();
  auto done = std::make_shared<bool>(false);
  Engine::TweenScale(button->transform(), 0.0f, 1).SetEase(Engine::Ease::OutElastic).OnComplete([done] {
    *done = true;
  });
  Engine::WaitUntil shrunk([done] { return *done; });
  co_await shrunk;
  ExitGame();
}

void StickersGameManager::ExitGame() {
  if (!finish) return;
  isComplete = true;
  if (finishButton[1])
    if (auto* parent = finishButton[1]->transform()->parent()) PlayClip(parent->gameObject(), "buttonSize");
  // Hidden before the outro starts, so leaving cannot interrupt it.
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}

void StickersGameManager::ClearStickers() {
  // The count drops to 0 at once, while the stickers themselves are swept off by the routine;
  // `wiping` is set for as long as that takes.
  stickerCount = 0;
  PlaySound(2);
  PlayClip(trash.Get(), "buttonSize");
  StartRoutine(Wipe());
  if (block) block->SetActive(false);
}

Engine::Routine StickersGameManager::Wipe() {
  wiping = true;
  co_await Activities::StickerBoard::Sweep(this);
  wiping = false;
}

void StickersGameManager::StickerDataCollection(const std::string& attached, StickersSticker* sticker,
                                                const std::vector<std::string>& detached) {
  const AdditionalData record = Activities::StickerBoard::MakeRecord(attached, sticker, detached);
  LogRecord(record);
}

void StickersGameManager::OnApplicationPause(bool paused) {
  Debug::Log(paused ? "App Paused" : "App Continue");
  // Acts on return to the app, not on leaving it: a sticker still in the drag layer may have lost
  // its release event, and it would also hold up the idle timer.
  if (paused || !tempParent) return;
  for (int i = 0; i < tempParent->childCount(); ++i) Engine::Destroy(tempParent->GetChild(i)->gameObject());
}

void StickersGameManager::OnDestroy() {
  // Tweens are ended with the scene so that none goes on moving objects that are being destroyed.
  if (gameObject()) Engine::Tweens::KillInScene(gameObject()->scene());
  ActivityManager::OnDestroy();
}

}  // namespace Stickers
