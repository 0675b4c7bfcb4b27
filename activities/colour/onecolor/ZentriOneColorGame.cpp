/*
 * Runs the paint bucket exercise from table row to outro. The manager reads and checks the row,
 * the generator hands its entries to the pictures, and a picture released over the bucket raises a
 * static drop event. Three listeners answer it on their own: the manager counts, the dip animates
 * the copy and the mascot narrates, kept in step by fixed waits alone. The manager's doNothingNow
 * flag holds back the idle prompts, and each picture's pause blocks drags. When the last dip ends,
 * OneColorFinish starts the mascot's finale, which tells the manager to end the game.
 */
#include "activities/colour/onecolor/ZentriOneColorGame.h"

#include <algorithm>
#include <utility>

#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/widgets/ExerciseBottomBar.h"
#include "platform/anim/Material.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseBottomBar;
using Lessons::SequenceManager;

namespace ZentriExerciseOneColor {

namespace {
// Returns a reference, so a missing text needs an object that outlives the call: the static empty
// string. The callers copy the result at once.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

// The columns both rows share: the narration, the frame sounds, the intro and the version.
template <class Row>
void ReadFrame(const Row& r, OneColorContent& content) {
  content.narrations = r.CompleteAudioNarration;
  content.soundBG = Txt(r.SoundBG);
  content.soundAllert = Txt(r.SoundAllert);
  content.sound4obj = Txt(r.Sound4obj);
  content.soundShake = Txt(r.SoundShake);
  content.introSentence = Txt(r.IntroSentence);
  content.introAudio = Txt(r.IntroSentenceAudio);
  content.version = r.Version;
}

// Passing false doesn't free a coloured picture: SetDragPause keeps that one paused.
void PauseEvery(const std::vector<Engine::Ref<ZentriOneColorDragImage>>& pictures, bool pause) {
  for (auto& picture : pictures)
    if (picture) picture->SetDragPause(pause);
}
}  // namespace

// ---- drop event ----

std::vector<std::pair<const void*, OneColorDropEvent::Handler>>& OneColorDropEvent::Handlers() {
  // One list for the whole program, made on first use. It survives scene changes, so each owner
  // has to remove itself before it is destroyed, or a later drop would call into a dead object.
  static std::vector<std::pair<const void*, Handler>> handlers;
  return handlers;
}

void OneColorDropEvent::Add(const void* owner, Handler handler) {
  // An owner holds at most one handler: adding again replaces the earlier one and moves the owner
  // to the end of the calling order.
  Remove(owner);
  Handlers().emplace_back(owner, std::move(handler));
}

void OneColorDropEvent::Remove(const void* owner) {
  auto& list = Handlers();
  // Keeps the order of the remaining handlers and does nothing for an owner that isn't listed.
  list.erase(std::remove_if(list.begin(), list.end(), [owner](auto& h) { return h.first == owner; }),
             list.end());
}

void OneColorDropEvent::Raise(ZentriOneColorDragImage* picture,
                              const std::shared_ptr<Engine::Sprite>& colored) {
  // Works on a copy, so a handler may add or remove listeners without upsetting the loop. A
  // handler removed during the call is still run this time.
  auto handlers = Handlers();
  for (auto& [owner, handler] : handlers) {
    (void)owner;
    handler(picture, colored);
  }
}

size_t OneColorDropEvent::Count() { return Handlers().size(); }

// ---- rules ----

float PlaneScaleFor(float width, float height) {
  constexpr float kWide = 16.0f / 9.0f;
  // A height of zero or less counts as 16:9 and so gives 0.245, avoiding the division.
  float aspect = height > 0 ? width / height : kWide;
  // The small margin keeps rounding from pushing an exact 16:9 screen such as 1920x1080 into a
  // neighbouring class.
  if (aspect < kWide - 1e-6f) return 0.21f;
  if (aspect > kWide + 1e-6f) return 0.265f;
  return 0.245f;
}

int WaveColorIndex(const std::string& titleColor) {
  // The position of a name is the index into waveColor01 and waveColor02, so these lists must keep
  // the same order. A new name also needs the loop's bound of 11 raised.
  static const char* const kNames[] = {"red",   "blue",  "yellow", "purple", "green", "orange",
                                       "white", "black", "gray",   "pink",   "brown"};
  for (int i = 0; i < 11; ++i)
    if (titleColor == kNames[i]) return i;
  return -1;
}

// The id follows the folder name without a separator: "ZentriOneColor", 10001, "red" and "apple"
// give "ZentriOneColor10001/g_img_color_red_apple1", then the same ending in 2 and 3. Initialize
// relies on this order.
std::vector<std::string> PicturePaths(const std::string& assetLoadPath, int exerciseId,
                                      const std::string& titleColor, const std::string& picture) {
  std::vector<std::string> paths;
  for (int i = 1; i <= 3; ++i)
    paths.push_back(assetLoadPath +
                    Engine::Format("{0}/g_img_color_{1}_{2}{3}", exerciseId, titleColor, picture, i));
  return paths;
}

// ---- manager ----

std::function<void()> ZentriOneColorGameManager::OneColorFinish;

void ZentriOneColorGameManager::Awake() {
  RegisterInstance();
  // The parts read host from Start onwards and not in their own Awake, so it doesn't matter which
  // object wakes first.
  HandHostToParts();
  isFirstGame = GlobalStateData::IsTutorial();
  for (auto* picture : Engine::FindObjectsOfType<ZentriOneColorDragImage>(true))
    dragImagesList.emplace_back(picture);
  // Captures this in the static list, which is why OnDestroy has to remove it.
  OneColorDropEvent::Add(this, [this](ZentriOneColorDragImage* p, std::shared_ptr<Engine::Sprite> s) {
    CheckGameCount(p, std::move(s));
  });
  // The current exercise of the play state, also when the mixed-colour scene faded in.
  TakeExercise();
  exerciseID = GlobalStateData::exerciseInfo->exerciseID;
  if (exerciseID == 0) exerciseID = kFallbackExercise;
  exerciseType = GlobalStateData::exerciseInfo->exerciseType;
  BindBack();
  if (exerciseType == 25) {
    ready_ = ReadSingle() && Check();
  } else if (exerciseType == 26) {
    ready_ = ReadMix() && Check();
  }
  if (exerciseType == 25 || exerciseType == 26) {
    // A row that is absent or refused stops here, before any sequence, sound or intro stage is
    // started. The back button is already bound, so the scene can still be left.
    if (!ready_) return;
    // Check has already required that this text parses, so white is only a formal fallback.
    mainColor = Engine::TryParseHtmlColor(content.colorCode).value_or(Engine::Color::white());
  }
  if (exerciseType == 25) {
    // Here the intro stage is left to the callback. For type 26 it is started directly, and the
    // sequence gets an empty callback so that the stage isn't started a second time.
    StartSequence(SequenceManager::CharacterIndex::kivo, content.introSentence, content.outroSentences,
                  content.introAudio, content.outroAudio, [this] { SequenceCallBack(); });
  } else if (exerciseType == 26) {
    if (kivo) kivo->StartRoutine(kivo->IntroStage(isFirstGame));
    SequenceManager::SetSequence(SequenceManager::CharacterIndex::kivo, content.introSentence,
                                 content.outroSentences, kMixBundle, "Sounds_common", content.introAudio,
                                 content.outroAudio, {});
    EngineExtension::PlaySound(content.soundBG, kMixBundle, true, 0);
  } else {
    if (kivo) kivo->StartRoutine(kivo->IntroStage(isFirstGame));
  }
  if (colorSign)
    for (int i = 0; i < colorSign->childCount(); ++i) {
      auto* sign = colorSign->GetChild(i)->gameObject();
      // The signs are matched by object name: with "red", the child named "red" is shown and the
      // others are hidden. A colour without a sign of its own hides them all.
      sign->SetActive(sign->name() == content.titleColor);
    }
}

void ZentriOneColorGameManager::HandHostToParts() {
  // The argument true is there to reach inactive parts as well, as they need their host once they
  // are switched on.
  for (auto* part : Engine::FindObjectsOfType<ZentriOneColorDragImage>(true)) part->host = this;
  for (auto* part : Engine::FindObjectsOfType<ZentriOneColorBacketLiquid>(true)) part->host = this;
  for (auto* part : Engine::FindObjectsOfType<ZentriOneColorDropNPopupImage>(true)) part->host = this;
  for (auto* part : Engine::FindObjectsOfType<ZentriOneColorMainKivoCharacter>(true)) part->host = this;
}

bool ZentriOneColorGameManager::ReadSingle() {
  // False means that there is no row for this exercise; the caller then skips Check.
  auto row = ReadRow<Orvane::MasterTableZentriPaintBucketSgle>();
  if (!row) return false;
  const auto& r = *row;
  content.titleColor = Txt(r.OnecolorTitlecolor);
  content.colorCode = Txt(r.OnecolorColorname);
  content.objects = r.OnecolorObject;
  content.sounds = r.ResultAudio;
  content.palette = r.OnecolorPallet;
  ReadFrame(r, content);
  content.outroSentences = r.OutroSentence;
  content.outroAudio = r.OutroSentenceAudio;
  return true;
}

bool ZentriOneColorGameManager::ReadMix() {
  auto row = ReadRow<Orvane::MasterTableZentriPaintBucketMix>();
  if (!row) return false;
  const auto& r = *row;
  // The mixed colour is the last entry; its code sits at the same index.
  size_t last = r.ZentriPaintbucketMixColor.empty() ? 0 : r.ZentriPaintbucketMixColor.size() - 1;
  // With "red;yellow;orange", last is 2, which gives "orange" and the code at index 2. An empty
  // colour list leaves the title empty, and a code list that is too short leaves the code empty;
  // Check refuses both.
  if (!r.ZentriPaintbucketMixColor.empty()) content.titleColor = r.ZentriPaintbucketMixColor[last];
  if (last < r.ZentriPaintbucketMixColorCode.size())
    content.colorCode = r.ZentriPaintbucketMixColorCode[last];
  content.objects = r.ZentriPaintbucketMixObject;
  content.sounds = r.ZentriPaintbucketMixObjectAudio;
  content.palette = r.ZentriPaintbucketMixColorPallet;
  ReadFrame(r, content);
  content.outroSentences = r.CloseSentence;
  content.outroAudio = r.CloseSentenceAudio;
  return true;
}

bool ZentriOneColorGameManager::Check() {
  // All conditions are evaluated, without stopping at the first failure, so one bad row can list
  // several failed checks.
  Activities::RowChecks need;
  const auto& c = content;
  // The number of pictures must match finalCount exactly, because the game ends when that many are
  // coloured. Sounds and narrations may be longer: they are taken by index and the surplus is
  // ignored.
  need(c.objects.size() == static_cast<size_t>(finalCount), "four pictures");
  need(std::none_of(c.objects.begin(), c.objects.end(), [](auto& o) { return o.empty(); }), "picture names");
  need(c.sounds.size() >= c.objects.size(), "a sound for every picture");
  need(c.narrations.size() >= c.objects.size(), "a narration for every picture");
  need(!c.titleColor.empty(), "a title colour");
  need(Engine::TryParseHtmlColor(c.colorCode).has_value(), "a colour text that parses");
  need(!c.palette.empty(), "palette swatches");
  need.FrameColumns(c.introSentence, c.introAudio, c.outroSentences, c.outroAudio);
  return Accept(need);
}

// The start of play for type 25, handed to the sequence as its callback; the mascot's stage then
// unlocks the pictures.
void ZentriOneColorGameManager::SequenceCallBack() {
  if (kivo) kivo->StartRoutine(kivo->IntroStage(isFirstGame));
  EngineExtension::PlaySound(content.soundBG, kSingleBundle, true, 0);
}

void ZentriOneColorGameManager::Start() {
  if (!ready_) return;
  // Done in Start because the generator collects its pictures in its own Awake, which may run
  // after the manager's.
  if (generator)
    generator->GenerateDragimage(content.objects, content.sounds, exerciseID, content.narrations);
  if (palette)
    for (size_t i = 0; i < content.palette.size() && static_cast<int>(i) < palette->childCount(); ++i) {
      auto* child = palette->GetChild(static_cast<int>(i));
      if (auto* image = child->GetComponent<Engine::Image>())
        image->SetSprite(Resources::Load<Engine::Sprite>(
            Engine::Format("ZentriOneColor{0}/g_img_onecolor_palette_{1}", "Palette", content.palette[i])));
      child->gameObject()->SetActive(true);
    }
}

void ZentriOneColorGameManager::CheckGameCount(ZentriOneColorDragImage*, std::shared_ptr<Engine::Sprite>) {
  // Runs inside the drop event. A coloured picture takes no further drag, so each picture counts
  // once and the total can't step past finalCount.
  ++gameCount;
  if (gameCount == finalCount) {
    // Set at the drop, well before the finale: it stops the idle prompts at once, while the dip
    // looks at it only when its animation is over.
    isGameFinish = true;
    Debug::Log("Finish !!");
  }
}

void ZentriOneColorGameManager::LogDrag(const ZentriOneColorDragImage& picture, bool isCorrect) {
  // Counts misses as well as hits, unlike gameCount. The line data belongs to the drag for which
  // StartLine was called.
  ++dragNDropCount;
  DataCollection_OneColor record;
  record.interactedWord = picture.thisImageName;
  if (lineData) record.line = lineData->GetLineData();
  record.isCorrect = isCorrect;
  LogRecord(record);
}

void ZentriOneColorGameManager::StartLine() {
  if (lineData) lineData->StartDataCollection();
}

void ZentriOneColorGameManager::EndGame() {
  FinishWithOutro();
  isAchieved = true;
}

void ZentriOneColorGameManager::Update() {
  if (!ready_ || isGameFinish) return;
  // While a picture is held, or late in a dip, the clock is kept at 5, so the next prompt comes no
  // sooner than 5 seconds after the flag returns.
  if (!doNothingNow) {
    timmer = 5;
    return;
  }
  timmer -= Engine::Time::deltaTime();
  if (timmer > 0) return;
  if (kivo) kivo->StartRoutine(kivo->DoSomeThingStage());
  // Coloured pictures are blinked too, but their alertimage was disabled when they were dropped in
  // the bucket.
  for (auto& picture : dragImagesList)
    if (picture) StartRoutine(Blink(picture.Get()));
  timmer = Engine::Random::Range(5.0f, 15.0f);
}

Engine::Routine ZentriOneColorGameManager::Blink(ZentriOneColorDragImage* picture) {
  // A reference held by the routine instead of the bare pointer: the picture may be destroyed
  // during a wait, and show then does nothing.
  Engine::Ref<ZentriOneColorDragImage> p = picture;
  auto show = [p](bool on) {
    if (p && p->alertIamgeObj) p->alertIamgeObj->SetActive(on);
  };
  show(true);
  co_await Engine::WaitForSeconds(0.3f);
  show(false);
  co_await Engine::WaitForSeconds(0.2f);
  show(true);
  co_await Engine::WaitForSeconds(0.3f);
  show(false);
}

void ZentriOneColorGameManager::OnLeaving() { SoundManager::AllStop(); }

void ZentriOneColorGameManager::OnDestroy() {
  // The handler list and the running tweens both outlive this object, so they are cleared while
  // the scene can still be reached, before the base class cleans up.
  OneColorDropEvent::Remove(this);
  if (gameObject()) Engine::Tweens::KillInScene(gameObject()->scene());
  ActivityManager::OnDestroy();
}

// ---- pictures ----

void ZentriOneColorDragImage::Awake() {
  // The resting place of the dragged copy, taken before any drag moves it; a miss puts the copy
  // back here.
  if (popUpObj) defaultPos = popUpObj->localPosition();
  ComputeRatios();
  if (alertIamgeObj) alertIamgeObj->SetActive(false);
  int type = GlobalStateData::exerciseInfo->exerciseType;
  assetLoadPath = type == 25 ? "ZentriOneColor" : type == 26 ? "paintbucket_mix" : "";
}

void ZentriOneColorDragImage::ComputeRatios() {
  if (!mainCanvas) return;
  auto size = mainCanvas->rect();
  // Canvas units per screen pixel: a canvas 2000 wide on a screen of 1000 pixels gives 2. Worked
  // out again at the start of each drag, so a changed screen size is followed.
  csRatioX = size.width / static_cast<float>(Engine::Screen::width());
  csRatioY = size.height / static_cast<float>(Engine::Screen::height());
}

void ZentriOneColorDragImage::Initialize(const std::string& picture, const std::string& sound, int exerciseId,
                                         const std::string& sentence) {
  thisImageName = picture;
  thisSoundPath = sound;
  soundSenteceForDataCollection = sentence;
  auto* m = host.Get();
  auto paths = PicturePaths(assetLoadPath, exerciseId, m ? m->TitleColor() : "", picture);
  // The order is swapped on purpose of use: index 0 is the uncoloured picture, from the path
  // ending in 2, and index 1 the coloured one, from the path ending in 1. The third path is the
  // alert picture.
  onOffImage[0] = Resources::Load<Engine::Sprite>(paths[1]);
  onOffImage[1] = Resources::Load<Engine::Sprite>(paths[0]);
  if (thisImage) thisImage->SetSprite(onOffImage[0]);
  if (alertimage) alertimage->SetSprite(Resources::Load<Engine::Sprite>(paths[2]));
}

bool ZentriOneColorDragImage::Colored() const { return colored_; }

// Once coloured, a picture stays paused whatever is asked, so releasing all pictures after a dip
// can't make it draggable again.
void ZentriOneColorDragImage::SetDragPause(bool pause) { dragPause_ = pause || Colored(); }

void ZentriOneColorDragImage::OnBeginDrag(Engine::PointerEventData&) {
  if (dragPause_) return;
  // Marks a drag that began while the picture was free. The two later handlers require it, so a
  // drag begun during a pause stays without effect even if the pause is lifted before the release.
  dragAfterReturn = true;
  if (auto* m = host.Get()) m->SetDoNothingNow(false);
  // The picture itself is hidden and its copy shown in its place; a miss shows it again at once, a
  // hit only near the end of the dip.
  if (thisImage) thisImage->SetEnabled(false);
  if (shadow) shadow->gameObject()->SetActive(false);
  ComputeRatios();
  if (popUpObImage) {
    popUpObImage->SetEnabled(true);
    popUpObImage->SetOverrideSprite(onOffImage[0]);
  }
  // The plane that will dip gets the uncoloured picture now, so that it matches the copy when it
  // takes over.
  if (popUpPlane && onOffImage[0])
    if (auto* renderer = popUpPlane->GetComponentInChildren<Engine::MeshRenderer>(true))
      if (auto material = renderer->material()) material->SetMainTexture(onOffImage[0]->texture());
  if (auto* m = host.Get()) m->StartLine();
}

void ZentriOneColorDragImage::OnDrag(Engine::PointerEventData& e) {
  if (dragPause_ || !dragAfterReturn || !popUpObj || !mainCanvas) return;
  auto size = mainCanvas->rect();
  // Turns pixels counted from a corner into canvas units counted from the middle. With a 1000x500
  // screen and a 2000x1000 canvas, the pointer at (750, 250) gives 750 * 2 - 1000 = 500 and 250 *
  // 2 - 500 = 0.
  popUpObj->SetLocalPosition(
      {e.position.x * csRatioX - size.width / 2, e.position.y * csRatioY - size.height / 2, 0});
  // Detached at the first move, keeping its place in the world; later moves find no parent and
  // skip this.
  if (popUpPlane && popUpPlane->parent()) popUpPlane->SetParent(nullptr, true);
}

void ZentriOneColorDragImage::OnEndDrag(Engine::PointerEventData& e) {
  if (dragPause_ || !dragAfterReturn) return;
  dragAfterReturn = false;
  auto* m = host.Get();
  if (m) m->SetDoNothingNow(true);
  bool onBucket = false;
  if (auto* camera = Engine::Camera::main()) {
    Engine::RaycastHit hit;
    // The ray passes through the pointer, not the copy's middle, and the collider it hits has to
    // belong to an object named "Bucket"; anything else, or no hit, is a miss.
    if (Engine::Physics::Raycast(camera->ScreenPointToRay(e.position), hit, 1000) && hit.collider)
      onBucket = hit.collider->gameObject()->name() == "Bucket" && popUpObImage && popUpObImage->enabled();
  }
  if (onBucket) {
    // The listeners run before colored_ is set. The dip pauses every picture during this call, and
    // the lines below make that lasting for this one.
    OneColorDropEvent::Raise(this, onOffImage[1]);
    colored_ = true;
    if (thisImage) {
      // Set while the picture is still hidden, so that it appears coloured as soon as the dip
      // enables it.
      thisImage->SetOverrideSprite(onOffImage[1]);
      thisImage->raycastTarget = false;
    }
    dragPause_ = true;
    if (alertimage) alertimage->SetEnabled(false);
    if (m) m->LogDrag(*this, true);
    // Leaves the copy where it was dropped, because the dip's flight starts from there.
    return;
  }
  // The copy keeps its image: its resting place lies off the canvas, where it shows nothing.
  if (popUpObj) popUpObj->SetLocalPosition(defaultPos);
  if (thisImage) thisImage->SetEnabled(true);
  if (shadow) shadow->gameObject()->SetActive(true);
  if (m) m->LogDrag(*this, false);
}

void ZentriOneColorDragImagesGenerator::Awake() {
  if (!generateParent) return;
  for (auto* picture : generateParent->GetComponentsInChildren<ZentriOneColorDragImage>(true))
    imageContainer.emplace_back(picture);
}

void ZentriOneColorDragImagesGenerator::GenerateDragimage(const std::vector<std::string>& pictures,
                                                          const std::vector<std::string>& sounds,
                                                          int exerciseId,
                                                          const std::vector<std::string>& sentences) {
  // Pairs entries with pictures by index and stops at the shorter list. A missing sound or
  // sentence becomes an empty text.
  for (size_t i = 0; i < pictures.size() && i < imageContainer.size(); ++i)
    if (imageContainer[i])
      imageContainer[i]->Initialize(pictures[i], i < sounds.size() ? sounds[i] : "", exerciseId,
                                    i < sentences.size() ? sentences[i] : "");
}

// ---- bucket liquid ----

Engine::ParticleSystem* ZentriOneColorBacketLiquid::Wave(int index) const {
  // The waves are children of the splash, which is the first child of waterParticle. A null result
  // means that a level of this tree is absent, and callers check for it.
  if (!waterParticle || waterParticle->transform()->childCount() == 0) return nullptr;
  auto* splash = waterParticle->transform()->GetChild(0);
  if (splash->childCount() <= index) return nullptr;
  return splash->GetChild(index)->GetComponent<Engine::ParticleSystem>();
}

void ZentriOneColorBacketLiquid::Start() {
  if (!liquid) liquid = GetComponentInChildren<Engine::LiquidVolume>(true);
  auto* m = host.Get();
  if (!m) return;
  if (liquid) {
    // Makes sure that a first layer exists before it is written to. The colour comes from the
    // host, which the manager sets in its Awake.
    if (liquid->layers.empty()) liquid->layers.emplace_back();
    liquid->layers[0].color = m->MainColor();
    liquid->UpdateLayers(true);
  }
  WaveParticleColorUpdate(m->TitleColor());
  if (waterParticle && waterParticle->transform()->childCount() > 0)
    if (auto* splash = waterParticle->transform()->GetChild(0)->GetComponent<Engine::ParticleSystem>())
      splash->main.startColor = Engine::MinMaxGradient(m->MainColor());
  // Hidden only after its colours are set; the dip shows it for the splash.
  if (waterParticle) waterParticle->SetActive(false);
}

void ZentriOneColorBacketLiquid::WaveParticleColorUpdate(const std::string& colorName) {
  int index = WaveColorIndex(colorName);
  // An unknown colour name leaves the waves in the colours they were built with.
  if (index < 0) return;
  auto* wave0 = Wave(0);
  auto* wave1 = Wave(1);
  if (wave0 && index < static_cast<int>(waveColor01.size()))
    wave0->main.startColor = Engine::MinMaxGradient(waveColor01[index]);
  if (wave1 && index < static_cast<int>(waveColor02.size()))
    wave1->main.startColor = Engine::MinMaxGradient(waveColor02[index]);
}

Engine::Routine ZentriOneColorBacketLiquid::ShakeState() {
  co_await Engine::WaitForEndOfFrame();
  if (!liquid) co_return;
  liquid->turbulence2 = 1;
  liquid->speed = 2;
  // The speed falls from 2 to 0.1 at 0.5 a second, so the shaking lasts about 3.8 seconds and the
  // turbulence ends near 0.05. The liquid is tested again after each wait, as it may be gone by
  // then.
  while (liquid && liquid->speed > 0.1f) {
    float dt = Engine::Time::deltaTime();
    liquid->speed -= 0.5f * dt;
    liquid->turbulence2 -= 0.25f * dt;
    co_await Engine::WaitForEndOfFrame();
  }
}

// ---- dip ----

void ZentriOneColorDropNPopupImage::Awake() {
  defaultPos = transform()->localPosition();
  if (popUpPlane) {
    float s = PlaneScaleFor(static_cast<float>(Engine::Screen::width()),
                            static_cast<float>(Engine::Screen::height()));
    popUpPlane->SetLocalScale({s, 1, s});
    defaultPlanePos = popUpPlane->position();
    // Read after the scale has been set for this screen, so that the plane returns from a dip at
    // the fitted size.
    defaultPlaneScale = popUpPlane->localScale();
  }
  for (auto* picture : Engine::FindObjectsOfType<ZentriOneColorDragImage>(true))
    dragImageScriptList.emplace_back(picture);
  OneColorDropEvent::Add(this, [this](ZentriOneColorDragImage* p, std::shared_ptr<Engine::Sprite> s) {
    FilltheColorStart(p, std::move(s));
  });
}

void ZentriOneColorDropNPopupImage::OnDestroy() { OneColorDropEvent::Remove(this); }

void ZentriOneColorDropNPopupImage::PauseAll(bool pause) { PauseEvery(dragImageScriptList, pause); }

Engine::Vector2 ZentriOneColorDropNPopupImage::CanvasPointOf(Engine::Vector3 world) const {
  auto* camera = Engine::Camera::main();
  if (!camera || !dragItemCanvas) return {};
  auto screen = camera->WorldToScreenPoint(world);
  auto size = dragItemCanvas->rect();
  float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
  // The same change from pixels to centred canvas units as in a drag: pixel 250 of 1000 on a
  // canvas 2000 wide becomes 500 - 1000 = -500. Without a camera or canvas the result is the
  // canvas's middle.
  return {screen.x * size.width / w - size.width / 2, screen.y * size.height / h - size.height / 2};
}

void ZentriOneColorDropNPopupImage::FilltheColorStart(ZentriOneColorDragImage* picture,
                                                      std::shared_ptr<Engine::Sprite> colored) {
  // Both values are members that the whole dip reads, so only one dip may run at a time; pausing
  // all pictures before it starts ensures that.
  dragImage = picture;
  onColorImage = std::move(colored);
  PauseAll(true);
  StartRoutine(Dip());
}

// The steps are timed by waits that add up to 8.4 seconds, and no step waits for its tween. A
// tween made longer than the waits after it would still be running when a later step moves the
// same object.
Engine::Routine ZentriOneColorDropNPopupImage::Dip() {
  auto* self = transform();
  auto* image = GetComponent<Engine::Image>();
  auto* plane = popUpPlane.Get();
  // 1: the copy flies to the plane.
  if (plane) {
    auto at = CanvasPointOf(plane->position());
    Engine::TweenLocalMove(self, {at.x, at.y, 0}, 1).SetEase(Engine::Ease::InOutQuad);
  }
  co_await Engine::WaitForSeconds(1);
  // 2: the plane dips.
  if (plane) {
    plane->gameObject()->SetActive(true);
    Engine::TweenMoveY(plane, -0.2f, 1).SetEase(Engine::Ease::InBack);
    Engine::TweenScale(plane, 0.13f, 1).SetEase(Engine::Ease::OutQuad);
  }
  // The plane now stands in for the flat copy, so the copy is hidden while the plane sinks.
  if (image) image->SetEnabled(false);
  co_await Engine::WaitForSeconds(1);
  // 3: splash.
  auto splash = backetLiquid ? backetLiquid->waterParticle : Engine::Ref<Engine::GameObject>{};
  if (splash) splash->SetActive(true);
  if (plane) plane->gameObject()->SetActive(false);
  co_await Engine::WaitForSeconds(0.4f);
  // 4: the bucket shakes.
  if (bucketAnimator) bucketAnimator->SetTrigger("shake");
  co_await Engine::WaitForSeconds(1.5f);
  // 5: the picture comes back coloured.
  if (image) image->SetOverrideSprite(onColorImage);
  if (plane && onColorImage)
    if (auto* renderer = plane->GetComponentInChildren<Engine::MeshRenderer>(true))
      if (auto material = renderer->material()) material->SetMainTexture(onColorImage->texture());
  if (bucketAnimator) bucketAnimator->SetTrigger("shake");
  if (backetLiquid) backetLiquid->StartRoutine(backetLiquid->ShakeState());
  if (splash) splash->SetActive(false);
  if (plane) {
    plane->gameObject()->SetActive(true);
    Engine::TweenMoveY(plane, defaultPlanePos.y, 1).SetEase(Engine::Ease::OutQuart);
    // The delay of 0.2 and the 0.8 of growth fill the one second waited below.
    Engine::TweenScale(plane, defaultPlaneScale, 0.8f).SetDelay(0.2f).SetEase(Engine::Ease::OutBack);
  }
  co_await Engine::WaitForSeconds(1);
  // 6
  if (auto* m = host.Get()) m->SetDoNothingNow(false);
  // Up to here 4.9 seconds have passed since the release, which had set the flag to true and let
  // the idle clock run down from 5. Clearing the flag now resets that clock just before a prompt
  // is due; longer waits above would let a prompt into the dip.
  co_await Engine::WaitForSeconds(1.5f);
  // 7: back to the panel.
  if (plane) plane->gameObject()->SetActive(false);
  if (image) image->SetEnabled(true);
  if (dragImage) {
    auto* pt = dragImage->transform();
    // The copy moves in canvas coordinates while the picture sits inside a parent, so the two
    // local positions are added: a parent at x 100 with the picture at 30 gives 130.
    auto place = pt->parent() ? pt->parent()->localPosition() + pt->localPosition() : pt->localPosition();
    Engine::TweenLocalMove(self, place, 1).SetEase(Engine::Ease::OutExpo);
  }
  co_await Engine::WaitForSeconds(0.5f);
  // 8
  if (dragImage && dragImage->transform()->childCount() > 0)
    dragImage->transform()->GetChild(0)->gameObject()->SetActive(true);
  co_await Engine::WaitForSeconds(1.5f);
  // 9
  PauseAll(false);
  // The copy is hidden before it jumps back to its resting place, and the picture, coloured since
  // the drop, is shown where the copy has just landed.
  if (image) image->SetEnabled(false);
  self->SetLocalPosition(defaultPos);
  if (dragImage && dragImage->thisImage) dragImage->thisImage->SetEnabled(true);
  co_await Engine::WaitForEndOfFrame();
  // 10
  auto* m = host.Get();
  // Set last, since it restarts the idle clocks.
  if (m) m->SetDoNothingNow(true);
  if (m && m->IsGemeFinish()) {
    Debug::Log("Start Finish State.");
    // Tested first, because the mascot empties this function when it is destroyed.
    if (ZentriOneColorGameManager::OneColorFinish) ZentriOneColorGameManager::OneColorFinish();
  }
}

// ---- mascot ----

void ZentriOneColorMainKivoCharacter::Awake() {
  OneColorDropEvent::Add(this, [this](ZentriOneColorDragImage* p, std::shared_ptr<Engine::Sprite> s) {
    OneColorAnimStart(p, std::move(s));
  });
  // The function is static and may outlive the mascot, so it holds a reference that turns false
  // instead of the bare pointer.
  ZentriOneColorGameManager::OneColorFinish = [self = Engine::Ref<ZentriOneColorMainKivoCharacter>(this)] {
    if (self) self->FinalanimStart();
  };
  oneOrMixLoadSoundBundle = GlobalStateData::exerciseInfo->exerciseType == 26 ? kMixBundle : kSingleBundle;
}

void ZentriOneColorMainKivoCharacter::Start() {
  // The row's content is ready by now, as the manager reads it in Awake.
  if (auto* m = host.Get()) {
    alarmSoundClip = m->Content().soundAllert;
    ui4ObjectSoundClip = m->Content().sound4obj;
    shakeSoundClip = m->Content().soundShake;
  }
  if (kivoMainCharacter) {
    auto* model = kivoMainCharacter->Instantiate(transform());
    model->transform()->SetLocalPosition({0, 0, 0});
    model->transform()->SetLocalEulerAngles({0, 0, 0});
    model->transform()->SetLocalScale({1, 1, 1});
    animator = model->GetComponentInChildren<Engine::Animator>(true);
    if (animator && kivoAnimController) animator->set_runtimeAnimatorController(kivoAnimController);
  }
  randomTimmmer = 30;
}

void ZentriOneColorMainKivoCharacter::OnDestroy() {
  OneColorDropEvent::Remove(this);
  ZentriOneColorGameManager::OneColorFinish = {};
}

void ZentriOneColorMainKivoCharacter::Trigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}

// Opens the game: the pictures take no drag until its end. It lasts 4 seconds, and 4.2 more when
// the tutorial's hint is shown.
Engine::Routine ZentriOneColorMainKivoCharacter::IntroStage(bool isPlayTutorial) {
  co_await Engine::WaitForSeconds(0.5f);
  Trigger("hi");
  co_await Engine::WaitForSeconds(1);
  if (auto* bar = Engine::FindObjectOfType<ExerciseBottomBar>())
    bar->ShowBottomBar(ExerciseBottomBar::UIType::All, {}, {});
  co_await Engine::WaitForSeconds(0.8f);
  // Comes 2.3 seconds into the stage. For type 26 the manager starts the stage in its Awake,
  // before this mascot's Start has filled in the clip, so the waits above also give it time to
  // arrive.
  if (!ui4ObjectSoundClip.empty()) EngineExtension::PlayOneShotSound(ui4ObjectSoundClip, kSingleBundle);
  co_await Engine::WaitForSeconds(1.7f);
  if (isPlayTutorial && !dragImageList.empty() && dragImageList[0]) {
    auto first = dragImageList[0];
    if (hintArrow) {
      hintArrow->SetLocalPosition(first->transform()->localPosition());
      hintArrow->gameObject()->SetActive(true);
    }
    if (hintObj && first->thisImage) hintObj->SetSprite(first->thisImage->sprite());
    co_await Engine::WaitForSeconds(1);
    if (hintObj) {
      hintObj->gameObject()->SetActive(true);
      std::vector<Engine::Vector3> path;
      // Missing points are skipped, and the destination is added last so that the hint ends there.
      for (auto& point : hintPath)
        if (point) path.push_back(point->position());
      if (hintDes) path.push_back(hintDes->position());
      Engine::TweenPath(hintObj->transform(), path, 1, Engine::PathType::CatmullRom, 10);
    }
    co_await Engine::WaitForSeconds(2);
    if (hintObj) hintObj->gameObject()->SetActive(false);
    co_await Engine::WaitForSeconds(0.2f);
    if (hintArrow) hintArrow->gameObject()->SetActive(false);
    co_await Engine::WaitForSeconds(1);
  }
  // The pictures are freed first and introDone is set afterwards, so whoever sees the flag can
  // drag at once.
  PauseEvery(dragImageList, false);
  introDone = true;
}

Engine::Routine ZentriOneColorMainKivoCharacter::DoSomeThingStage() {
  co_await Engine::WaitForEndOfFrame();
  EngineExtension::PlayOneShotSound(alarmSoundClip, kSingleBundle);
  co_await Engine::WaitForSeconds(0.5f);
  Trigger("talk02");
  EngineExtension::PlaySound(letspaintClip, kSingleBundle);
}

void ZentriOneColorMainKivoCharacter::Update() {
  auto* m = host.Get();
  // Nothing random after the last drop: a laugh would cut into the triggers of the last dip and
  // the finale.
  if (!m || m->IsGemeFinish()) return;
  if (!m->DoNothingNow()) {
    // Drawn anew in each frame while the flag is false, so a laugh comes at least 10 seconds after
    // play is idle again.
    randomTimmmer = Engine::Random::Range(10.0f, 20.0f);
    return;
  }
  randomTimmmer -= Engine::Time::deltaTime();
  if (randomTimmmer <= 0) {
    Trigger("laugh");
    randomTimmmer = Engine::Random::Range(8.0f, 20.0f);
  }
}

void ZentriOneColorMainKivoCharacter::OneColorAnimStart(ZentriOneColorDragImage* picture,
                                                        std::shared_ptr<Engine::Sprite>) {
  auto* m = host.Get();
  soundSentenceForDataCollection = picture->soundSenteceForDataCollection;
  // The sound of the picture in its colour: "apple" with the title "red" gives "apple_red". The
  // finale uses the plain "apple".
  imageAndColorSound = Engine::Format("{0}_{1}", picture->thisSoundPath, m ? m->TitleColor() : "");
  StartRoutine(Narrate());
}

Engine::Routine ZentriOneColorMainKivoCharacter::Narrate() {
  // Copied before the first wait, because the next drop would overwrite the members.
  std::string sound = imageAndColorSound, sentence = soundSentenceForDataCollection;
  // Tied to the dip by time alone: the shake sound comes at 2.0 seconds, with the splash, and the
  // narration at 4.9, when the coloured picture has risen from the bucket. Change the waits in
  // both routines together.
  co_await Engine::WaitForSeconds(1.4f);
  Trigger("action");
  co_await Engine::WaitForSeconds(0.6f);
  EngineExtension::PlayOneShotSound(shakeSoundClip, kSingleBundle);
  co_await Engine::WaitForSeconds(2.9f);
  Trigger(Engine::Format("talk0{0}", Engine::Random::Range(1, 3)));
  EngineExtension::PlaySound(sound, oneOrMixLoadSoundBundle);
  CommonDataCollectionManager::AudioPlayed(sentence);
}

void ZentriOneColorMainKivoCharacter::FinalanimStart() { StartRoutine(Finale()); }

Engine::Routine ZentriOneColorMainKivoCharacter::Finale() {
  // Locals at the routine's top scope: they live across every wait.
  Engine::Ref<ZentriOneColorDragImage> picture;
  size_t i = 0;
  co_await Engine::WaitForEndOfFrame();
  for (i = 0; i < dragImageList.size(); ++i) {
    co_await Engine::WaitForEndOfFrame();
    picture = dragImageList[i];
    // A picture that no longer exists is passed over without its pause of 2.5 seconds.
    if (!picture) continue;
    PresentPicture(picture.Get());
    // Leaves room for the picture to grow for a second and shrink for another before the next one
    // starts.
    co_await Engine::WaitForSeconds(2.5f);
  }
  Trigger("finish");
  co_await Engine::WaitForSeconds(3);
  // The host is looked up only now, after the last wait, as it may have gone in the meantime.
  if (auto* m = host.Get()) m->EndGame();
}

void ZentriOneColorMainKivoCharacter::PresentPicture(ZentriOneColorDragImage* picture) {
  // The tween's end comes a second later, so it holds a reference and skips the shrinking if the
  // picture has been destroyed.
  Engine::Ref<ZentriOneColorDragImage> ref = picture;
  Engine::TweenScale(picture->transform(), 1.5f, 1).SetEase(Engine::Ease::OutBack).OnComplete([ref] {
    if (ref) Engine::TweenScale(ref->transform(), 1.0f, 1).SetEase(Engine::Ease::OutExpo);
  });
  Trigger(Engine::Format("talk0{0}", Engine::Random::Range(1, 3)));
  EngineExtension::PlaySound(picture->thisSoundPath, oneOrMixLoadSoundBundle);
  CommonDataCollectionManager::AudioPlayed(picture->thisImageName);
}

}  // namespace ZentriExerciseOneColor
