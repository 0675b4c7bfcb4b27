/*
 * Runs the sticker play from the intro to the outro. Awake takes the exercise id; Start makes the
 * items, lays them out and wires them as sticker buttons, and the sequence's callback lifts the
 * block. During play the board's pieces work through the host methods, and Finish swaps in the
 * done button, whose press takes the snapshot and then leads to ExitGame. Callbacks given to other
 * services hold a Ref and test it, as the manager may be gone when they run.
 */
#include "activities/colour/colouringplay/ColorsStickerPlayManager.h"

#include <utility>

#include "activities/colour/colouringplay/ScreenShotModule.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseLaunch;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Colouring {

namespace {
// A null object or one without an Animation is passed over, so callers can hand in optional scene
// references as they are.
void PlayClip(Engine::GameObject* object, const char* clip) {
  if (!object) return;
  if (auto* animation = object->GetComponent<Engine::Animation>()) animation->Play(clip);
}
void StopClips(Engine::GameObject* object) {
  if (!object) return;
  if (auto* animation = object->GetComponent<Engine::Animation>()) animation->Stop();
}
}  // namespace

void ColorsColoringPlayManager::Awake() {
  // The first manager in a world keeps the slot; a later one does not replace it.
  if (!*instance_) *instance_ = this;
  exerciseID = ExerciseLaunch::Take().row();
  if (backButton) {
    Engine::Ref<ColorsColoringPlayManager> self = this;
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickButton(3);
    });
  }
}

void ColorsColoringPlayManager::Start() {
  // The order matters: making an item applies the default 256, so the resize to 128 must follow,
  // and both arrange and LoadResources walk the children made here.
  CreateColoringItems();
  ChangeSizeColoringItems(kItemSize);
  if (arrange) arrange();
  row_ = Orvane::MasterTableZentriColorsColoring::GetInfo(exerciseID);
  if (!row_) {
    // Without its row the scene has no words or sounds: it stays blocked; back still leaves.
    Debug::LogError(
        Engine::Format("ColorsColoringPlayManager : no zentri_colors_coloring row {0}", exerciseID));
    return;
  }
  LoadResources(*row_);
  EngineExtension::PlaySound(row_->SoundBG.value_or(""), kSoundFolder, true, 1);
  Engine::Ref<ColorsColoringPlayManager> self = this;
  SequenceManager::SetSequence(SequenceManager::CharacterIndex::zarn, row_->IntroSentence.value_or(""),
                               row_->OutroSentence, kSoundFolder, "Sounds_common",
                               row_->IntroSentenceAudio.value_or(""), row_->OutroSentenceAudio, [self] {
                                 if (self) self->StartGame();
                               });
}

void ColorsColoringPlayManager::LoadResources(const Row& r) {
  const int buttons = buttonParent ? buttonParent->childCount() : 0;
  // Both lists get one slot per child of the row, and a slot whose child is no sticker button
  // stays empty. Index i thus means the same child, word and word sound throughout the loop below.
  stickers.assign(static_cast<size_t>(buttons), {});
  effClip.assign(static_cast<size_t>(buttons), nullptr);
  if (backgroundParent)
    if (auto* image = backgroundParent->GetComponent<Engine::Image>()) {
      auto sprite =
          Resources::Load<Engine::Sprite>(Engine::Format("Colors_Coloring{0}/background", exerciseID));
      if (sprite)
        image->SetSprite(sprite);
      else
        Debug::LogError("background is null !");
    }
  auto load = [](const std::string& name) {
    auto clip = Resources::Load<Engine::AudioClip>(Engine::Format("{0}/{1}", kSoundFolder, name));
    if (!clip) Debug::LogError(Engine::Format("{0} is null !", name));
    return clip;
  };
  // Stops at the shorter length. With three buttons and two effect names, slot 2 stays null, and
  // PlaySound skips it.
  for (size_t i = 0; i < effClip.size() && i < r.SoundSfx.size(); ++i) effClip[i] = load(r.SoundSfx[i]);
  for (int i = 0; i < buttons; ++i) {
    const auto at = static_cast<size_t>(i);
    auto* button = buttonParent->GetChild(i)->GetComponent<StickersButton>();
    if (!button) continue;
    // A row with fewer sounds or words than there are buttons gives the rest an empty string
    // instead of reading past its list.
    std::string sound = at < r.StickerSound.size() ? r.StickerSound[at] : std::string();
    // A missing word sound is logged and stays silent.
    if (!sound.empty() && !load(sound)) sound.clear();
    stickers[at] = button;
    button->keyword = at < r.SountText.size() ? r.SountText[at] : std::string();
    // The button gets the sound's name, not the clip; the load above only tests that the clip
    // exists.
    button->keywordAudio = sound;
    button->soundFolder = kSoundFolder;
    button->tempTransform = tempParent;
    button->stickerObj = stickerTemplate;
    button->gameManager = this;
  }
}

void ColorsColoringPlayManager::StartGame() {
  if (block) block->SetActive(false);
}

void ColorsColoringPlayManager::EndTutorial() {
  if (block) block->SetActive(false);
}

void ColorsColoringPlayManager::Update() {
  // A press restarts the idle time. While a sticker hangs in tempParent the timer neither grows
  // nor resets, so the hint comes after more than 5 s of counted rest, and then the count begins
  // anew.
  if (Engine::Input::GetMouseButtonDown(0)) {
    timer = 0;
  } else if (tempParent && tempParent->childCount() == 0) {
    timer += Engine::Time::deltaTime();
    if (timer > kIdleSeconds) {
      for (auto& button : stickers)
        PlayClip(button ? button->gameObject() : nullptr, "StickerTnail_Affordance");
      timer = 0;
    }
  }
  Activities::StickerBoard::KeepBoard(backgroundParent.Get(), trash.Get(), stickerCount);
}

void ColorsColoringPlayManager::PlaySound(int index) {
  // An index outside the list and a slot with no clip are both silent, so callers need not check
  // what the row supplied.
  if (index < 0 || index >= static_cast<int>(effClip.size()) || !effClip[static_cast<size_t>(index)]) return;
  SoundManager::PlayOneShot(effClip[static_cast<size_t>(index)], 1, 0);
}

void ColorsColoringPlayManager::Finish() {
  // ExitGame does nothing until this flag is set. Calling Finish again only sets the same state.
  finish = true;
  if (finishButton[0]) finishButton[0]->SetActive(false);
  if (finishButton[1]) finishButton[1]->SetActive(true);
}

void ColorsColoringPlayManager::MoveList(float) { PlaySound(1); }

void ColorsColoringPlayManager::OnClickButton(int index) {
  if (audioClip) SoundManager::PlayOneShot(audioClip, 1, 0);
  Engine::Ref<ColorsColoringPlayManager> self = this;
  switch (index) {
    case 1:
      // The block covers the play while the question is open. Both answers must lift it: yes
      // through ClearStickers, no through the second callback.
      if (block) block->SetActive(true);
      MessageBoxPopup::ShowMessageBox(
          LocalizedTextManager::GetText("POP_UP_STICKER_ASK_DELETE"),
          [self] {
            if (self) self->ClearStickers();
          },
          [self] {
            if (self && self->block) self->block->SetActive(false);
          });
      break;
    case 2: {
      auto* button = finishButton[1].Get();
      if (!button) break;
      // Clips on the button and on its parent are stopped first, so that neither goes on animating
      // over the shrink to 0.
      StopClips(button);
      if (auto* parent = button->transform()->parent()) StopClips(parent->gameObject());
      Engine::TweenScale(button->transform(), 0.0f, 1).SetEase(Engine::Ease::OutElastic);
      auto done = [self] {
        if (self) self->ExitGame();
      };
      // Leaving is handed to the snapshot as its callback, so the outro can wait for the photo.
      // Without a module it runs at once and the play can still end.
      if (auto* module = screenShot.Get())
        module->Capture(done);
      else
        done();
      break;
    }
    case 3:
      OnClickBackButton();
      break;
    default:
      break;
  }
}

void ColorsColoringPlayManager::OnClickBackButton() {
  // The scene change is under way: a second press is the same leave.
  if (leaving_) return;
  // Nothing sets this back, so the first press decides for the rest of the manager's life.
  leaving_ = true;
  SoundManager::AllStop();
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  LessonRoot::BeforeSceneChange();
}

void ColorsColoringPlayManager::ClearStickers() {
  // The count is zeroed and the block lifted at once, while the sweep runs on as a routine; wiping
  // marks the time until it is done.
  stickerCount = 0;
  PlaySound(2);
  PlayClip(trash.Get(), "buttonSize");
  if (block) block->SetActive(false);
  StartRoutine(Wipe());
}

Engine::Routine ColorsColoringPlayManager::Wipe() {
  wiping = true;
  co_await Activities::StickerBoard::Sweep(this);
  wiping = false;
}

void ColorsColoringPlayManager::ExitGame() {
  if (!finish) return;
  isComplete = true;
  // Hidden so that back cannot start a leave of its own during the outro.
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}

void ColorsColoringPlayManager::StickerDataCollection(const std::string& word, StickersSticker* sticker,
                                                      const std::vector<std::string>& detached) {
  CommonDataCollectionManager::LogRecord(
      Engine::JsonUtility::ToJson(Activities::StickerBoard::MakeRecord(word, sticker, detached)));
}

void ColorsColoringPlayManager::OnDestroy() {
  StopAllRoutines();
  // Only this scene's tweens: those of the kept objects (the frame, the sound service) go on.
  if (gameObject()) Engine::Tweens::KillInScene(gameObject()->scene());
  // Cleared only by the manager that holds it, so a second one going away does not unset the
  // first.
  if (instance_->Get() == this) *instance_ = nullptr;
  // The base call clears the picture hand-over; without it the lists would outlive the scene.
  ColoringPlay::OnDestroy();
}

}  // namespace Colouring
