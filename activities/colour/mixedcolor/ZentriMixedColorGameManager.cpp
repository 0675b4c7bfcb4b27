/*
 * Runs the paint-mixing activity as a state machine held in gameMode. Awake checks the data row
 * and unpacks it into matching colour lists; Start builds mascot, bottle and cans from them and
 * hands callbacks to the bottle and cans. MixGameStart, given to the intro sequence as its
 * callback, opens the tapping. Control then returns through OnClickEvent, PourStart and PourEnd
 * until no can is left, Update waits for a shake, and BottleMixedEnd closes the round. The last
 * entry of the colour lists is the result colour, those before it are the cans.
 */
#include "activities/colour/mixedcolor/ZentriMixedColorGameManager.h"

#include <algorithm>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/Tween.h"
#include "platform/assets/FontAsset.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::EquipmentManager;
using Lessons::MASK_ANIMATION;
using Lessons::SequenceManager;

namespace ZentriExerciseMixedColor {

namespace {
constexpr const char* kTemplateFolder = "common_paintbucket_mix/";

// Hands out a reference to a static empty string when there is no text, so the caller's reference
// never dangles.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

// A missing name is logged and gives null, which PlaySound and MixGameStart skip: the activity
// goes on without that sound.
std::shared_ptr<Engine::AudioClip> EffectSound(const std::optional<std::string>& name, const char* column) {
  if (!name || name->empty()) {
    Debug::LogError(Engine::Format("###### dataInfo.{0} is null #####", column));
    return nullptr;
  }
  return Resources::Load<Engine::AudioClip>(Engine::Format("Sounds_zentri_paint_bucket_mix/{0}", *name));
}

Engine::GameObject* FromTemplate(const std::string& name, Engine::Transform* parent) {
  auto asset = Resources::Load<Engine::TemplateAsset>(kTemplateFolder + name);
  if (!asset) return nullptr;
  auto* object = asset->Instantiate(parent);
  object->SetName(name);
  return object;
}

Engine::Color ParsedColor(const std::string& code) {
  return Engine::TryParseHtmlColor(code).value_or(Engine::Color::white());
}
}  // namespace

void ZentriMixedColorGameManager::Awake() {
  TakeExercise();
  if (launch().exercise.exerciseType == 0) {
    // Opened without a launched exercise: nothing to build the cans from.
    idle_ = true;
    return;
  }
  RegisterInstance();
  BindBack();
  OnMessage("WonderEnd", [this] { WonderEnd(); });
  if (!LoadGameData()) return;
  // Cans read this flag through pourAllowed, so taps during the intro are refused until
  // MixGameStart clears it.
  paintPour = true;
  gameMode = GAME_MODE::PAINT_INTRO;
  if (hand) hand->gameObject()->SetActive(false);
  if (shakeHand) shakeHand->SetActive(false);
}

// Counts the colours that are not blank and looks up code and sound at the same index. With red,
// blue, a blank and purple, kept is 3: two paints and the result, needing codes and sounds at
// indices 0, 1 and 3.
bool ZentriMixedColorGameManager::CheckRow(const Row& r) {
  Activities::RowChecks need;
  size_t kept = 0;
  bool parallel = true, parses = true;
  for (size_t i = 0; i < r.ZentriPaintbucketMixColor.size(); ++i) {
    if (r.ZentriPaintbucketMixColor[i].empty()) continue;
    ++kept;
    bool has = i < r.ZentriPaintbucketMixColorCode.size() && i < r.ZentriPaintbucketMixColorAudio.size();
    parallel = parallel && has;
    // Parsing waits on has, which keeps the index inside a code list shorter than the colour list.
    if (has) parses = parses && Engine::TryParseHtmlColor(r.ZentriPaintbucketMixColorCode[i]).has_value();
  }
  need(kept == 3 || kept == 4, "two or three paints and a result colour");
  need(parallel, "a colour code and a colour sound for every colour");
  need(parses, "colour codes that parse");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.CloseSentence, r.CloseSentenceAudio);
  return Accept(need);
}

// Copies the row into three lists in step, closing the gaps left by blank colours: red, blue,
// blank, purple becomes red, blue, purple. The code and sound columns are indexed without a bounds
// test here, so CheckRow has to come first.
bool ZentriMixedColorGameManager::LoadGameData() {
  dataInfo = ReadRow<Orvane::MasterTableZentriPaintBucketMix>();
  if (!dataInfo || !CheckRow(*dataInfo)) return false;
  const Row& r = *dataInfo;
  for (size_t i = 0; i < r.ZentriPaintbucketMixColor.size(); ++i) {
    if (r.ZentriPaintbucketMixColor[i].empty()) {
      Debug::LogError(Engine::Format("###### dataInfo.ZentriPaintbucketMixColor{0} is null #####", i));
      continue;
    }
    bucketColors.push_back(r.ZentriPaintbucketMixColor[i]);
    bucketColorsHexa.push_back(r.ZentriPaintbucketMixColorCode[i]);
    bucketColorsAudio.push_back(r.ZentriPaintbucketMixColorAudio[i]);
  }
  // One entry is pushed per name even if the clip does not load, so colorAudio keeps the indices
  // of bucketColors.
  for (auto& name : bucketColorsAudio)
    colorAudio.push_back(
        Resources::Load<Engine::AudioClip>(Engine::Format("paintbucket_mix{0}/{1}", exerciseID, name)));
  bgAudio = EffectSound(r.SoundBG, "SoundBG");
  allertAudio = EffectSound(r.SoundAllert, "SoundAllert");
  dropAudio = EffectSound(r.SoundDrop, "SoundDrop");
  handAllertAudio = EffectSound(r.SoundHandAllert, "SoundHandAllert");
  shakeAudio = EffectSound(r.SoundShake, "SoundShake");
  return true;
}

void ZentriMixedColorGameManager::Start() {
  if (idle_ || refused() || !dataInfo) return;
  const Row& r = *dataInfo;
  // With the defaults this is (1/60) / 1, about 0.017: the filter follows the reading by 1.7
  // percent per update, so a slow tilt is absorbed and a jolt stands out.
  lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  // Squared once, from 2 to 4 by default, because Update compares it with a squared length.
  shakeDetectionThreshold *= shakeDetectionThreshold;
  // Seeds the filter with the present reading, so that the steady pull of gravity does not count
  // as a shake. Update moves it on only in PAINT_MIXED_WAIT.
  lowPassValue = Engine::Input::acceleration();

  keyWordImg.clear();
  // The root is left out of the list, as ShowKeyword would otherwise hide it and every picture
  // under it.
  if (keyWord)
    for (auto* child : keyWord->GetComponentsInChildren<Engine::Transform>(true))
      if (child != keyWord.Get()) keyWordImg.emplace_back(child->gameObject());

  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.CloseSentence,
                Txt(r.IntroSentenceAudio), r.CloseSentenceAudio, [this] { MixGameStart(); });

  if (auto* kivo = FromTemplate("kivo_mixedcolor", layer3d_kivo.Get())) {
    kivoEquipment = kivo->GetComponent<EquipmentManager>();
    kivoAnimator = kivo->GetComponentInChildren<Engine::Animator>();
  }
  if (auto* bottleObject = FromTemplate("mixed_color_bottle", layer3d_bottle.Get())) {
    bottleObject->transform()->SetLocalPosition(bottle_postion);
    bottle = bottleObject->GetComponent<ZentriMixedColorBottle>();
  }
  // The result colour is no can: three colours give two paints, four give three.
  paintLayerCount = static_cast<int>(bucketColors.size()) - 1;
  if (bottle)
    bottle->Initialize(paintLayerCount, ParsedColor(bucketColorsHexa.back()), [this] { BottleMixedEnd(); });

  auto effect = Resources::Load<Engine::TemplateAsset>("FX/FX_paint");
  // Three cans stand at x -2.5, 0.5 and 3.5, two at -1.8 and 2.2.
  const float* row = bucket_position[paintLayerCount == 3 ? 1 : 0];
  for (int i = 0; i < paintLayerCount; ++i) {
    auto* can = FromTemplate("mixed_color_paint", layer3d.Get());
    if (!can) break;
    can->SetName("mixed_color_paint_" + bucketColors[i]);
    can->transform()->SetLocalPosition({row[0] + row[1] * static_cast<float>(i), row[2], 50});
    auto* paint = can->GetComponent<ZentriMixedColorPaint>();
    if (!paint) continue;
    // Recorded after the placement, so that it holds the can's own standing place.
    paint->startPosition = can->transform()->localPosition();
    // The can keeps i as its index into the colour lists. Its place in paintList cannot serve,
    // since PourEnd shortens that list. The effect is used during this call and not stored, so a
    // raw pointer is enough.
    paint->Initialize(
        effect.get(), ParsedColor(bucketColorsHexa[i]), i, [this](int index) { OnClickEvent(index); },
        [this](Engine::Color color) { PourStart(color); }, [this](ZentriMixedColorPaint* p) { PourEnd(p); });
    paint->pourAllowed = [this] { return !paintPour; };
    paintList.emplace_back(paint);
  }
}

// The music loops on channel 3, out of reach of PlaySound, which stops channel 0. The handle of
// Tick is kept for BottleMixedEnd to stop it.
void ZentriMixedColorGameManager::MixGameStart() {
  if (bgAudio) SoundManager::Play(bgAudio, true, 1, 3);
  paintPour = false;
  gameMode = GAME_MODE::PAINT_POUR_WAIT;
  tick_ = StartRoutine(Tick());
}

void ZentriMixedColorGameManager::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip) {
  // Returning before the stop means that a missing clip leaves the running sound alone.
  if (!clip) return;
  SoundManager::Stop(0);
  SoundManager::Play(clip, false, 1, 0);
}

void ZentriMixedColorGameManager::ShowKeyword(const std::string& colorName) {
  CommonDataCollectionManager::TextDisplayed(colorName);
  for (auto& object : keyWordImg) {
    // An object named Keyword keeps its state; the rest are matched by exact name with the row's
    // colour.
    if (!object || object->name() == "Keyword") continue;
    object->SetActive(object->name() == colorName);
  }
}

// Called by the tapped can before its pour begins, with its index into the colour lists.
void ZentriMixedColorGameManager::OnClickEvent(int index) {
  gameMode = GAME_MODE::PAINT_POUR;
  waitTimeCount = 0;
  if (hand) hand->gameObject()->SetActive(false);
  ShowKeyword(bucketColors[index]);
  CommonDataCollectionManager::AudioPlayed(bucketColors[index]);
  PlaySound(colorAudio[index]);
  // Locks out the other cans until PourEnd, even one under the same pointer whose Update runs
  // later in this frame.
  paintPour = true;
  for (auto& paint : paintList)
    if (paint) paint->KillSequence();
}

void ZentriMixedColorGameManager::PourStart(Engine::Color color) {
  Debug::Log(Engine::Format("pour {0}", Engine::ToHtmlStringRGBA(color)));
  if (bottle) bottle->StartFillBottle(color);
  PlaySound(dropAudio);
}

// Called by a can that is empty and already inactive. It unlocks tapping, restarts the prompt
// count and turn because the list shrinks, and after the last can moves on to waiting for the
// shake.
void ZentriMixedColorGameManager::PourEnd(ZentriMixedColorPaint* paint) {
  paintPour = false;
  waitTimeCount = 0;
  paintTemp = 0;
  paintList.erase(
      std::remove_if(paintList.begin(), paintList.end(),
                     [paint](const Engine::Ref<ZentriMixedColorPaint>& p) { return p.Get() == paint; }),
      paintList.end());
  Debug::Log(Engine::Format("paints left {0}", paintList.size()));
  if (!paintList.empty()) {
    gameMode = GAME_MODE::PAINT_POUR_WAIT;
    return;
  }
  gameMode = GAME_MODE::PAINT_MIXED_WAIT;
  if (shakeHand) shakeHand->SetActive(true);
  if (bottle) bottle->ShakeAnimation(true);
  PlaySound(handAllertAudio);
}

// Subtracts the filtered reading from the raw one and tests what is left. From rest at -1 g, a
// jolt to -3.1 g moves the filter to -1.035 and leaves 2.065, squared about 4.26, which passes the
// default 4; a jolt to -3 g leaves about 3.87 and does not.
void ZentriMixedColorGameManager::Update() {
  if (idle_ || gameMode != GAME_MODE::PAINT_MIXED_WAIT) return;
  auto a = Engine::Input::acceleration();
  acceleration = a;
  lowPassValue = lowPassValue + (a - lowPassValue) * std::clamp(lowPassFilterFactor, 0.0f, 1.0f);
  deltaAcceleration = a - lowPassValue;
  if (deltaAcceleration.sqrMagnitude() >= shakeDetectionThreshold ||
      Engine::Input::GetKeyDown(Engine::KeyCode::A))
    StartMixing();
}

void ZentriMixedColorGameManager::StartMixing() {
  PlaySound(shakeAudio);
  if (shakeHand) shakeHand->SetActive(false);
  // Leaving PAINT_MIXED_WAIT stops Update from testing again, so one shake starts one mixing.
  gameMode = GAME_MODE::PAINT_MIXED;
  if (bottle) bottle->StartRoutine(bottle->MixedBottle());
  if (kivoAnimator) kivoAnimator->SetBool("wonder", true);
}

// Reached through the callback given to the bottle in Start. Stopping Tick keeps new blinks out of
// the cheer; a blink under way finishes in its own routine.
void ZentriMixedColorGameManager::BottleMixedEnd() {
  if (tick_) StopRoutine(tick_);
  waitTimeCount = 0;
  ShowKeyword(bucketColors.back());
  CommonDataCollectionManager::AudioPlayed(bucketColors.back());
  PlaySound(colorAudio.back());
  gameMode = GAME_MODE::PAINT_MIXED_END;
  StartRoutine(Cheer());
}

Engine::Routine ZentriMixedColorGameManager::Cheer() {
  if (kivoAnimator) kivoAnimator->SetBool(Engine::Random::Range(0, 2) == 0 ? "great" : "clap", true);
  // Holds the fade back while the cheer and the colour's name, started just before, play.
  co_await Engine::WaitForSeconds(4);
  if (fade) fade->GoFade(kOneColorScene);
}

void ZentriMixedColorGameManager::WonderEnd() {
  Debug::Log("WonderEnd");
  if (kivoAnimator) kivoAnimator->SetBool("wonder", false);
}

// Wakes every half second, so waitTimeCount counts half seconds: 7 make 3.5 s, 4 make 2 s. Taps
// and finished pours reset it. The loop has no exit of its own and runs until BottleMixedEnd stops
// it.
Engine::Routine ZentriMixedColorGameManager::Tick() {
  while (true) {
    co_await Engine::WaitForSeconds(0.5f);
    if (gameMode == GAME_MODE::PAINT_MIXED_WAIT) {
      if (++waitTimeCount >= 4) {
        PlaySound(handAllertAudio);
        waitTimeCount = 0;
      }
    } else if (gameMode == GAME_MODE::PAINT_POUR_WAIT && !paintList.empty()) {
      ++waitTimeCount;
      if (waitTimeCount >= 7) {
        PlaySound(allertAudio);
        if (paintTemp >= static_cast<int>(paintList.size())) paintTemp = 0;
        // The reference into paintList holds because nothing below waits or changes the list
        // before its last use.
        auto& can = paintList[paintTemp];
        if (can) can->ShakePaint();
        if (hand && can && uiCanvas) {
          auto at = EngineExtension::WorldToCanvas(uiCanvas.Get(), can->transform()->position());
          hand->SetAnchoredPosition({at.x + 12.5f, at.y});
          hand->gameObject()->SetActive(true);
          if (auto* animator = hand->GetComponent<Engine::Animator>()) animator->SetBool("fadein", true);
        }
        // The prompts take turns: with three cans they go 0, 1, 2 and back to 0.
        if (++paintTemp >= static_cast<int>(paintList.size())) paintTemp = 0;
        waitTimeCount = 0;
      } else if (waitTimeCount == 4 && hand && hand->gameObject()->activeSelf()) {
        hand->gameObject()->SetActive(false);
      }
    }
    if (kivoAnimator && kivoAnimator->GetCurrentAnimatorStateInfo(0).IsName("idle_01") &&
        Engine::Random::Range(0, 10) == 3 && !blink_play)
      StartRoutine(Blink());
  }
}

// The eye animation runs for 0.8 s, and the flag stays up 3 s longer to keep the next blink from
// following at once.
Engine::Routine ZentriMixedColorGameManager::Blink() {
  blink_play = true;
  if (kivoEquipment) kivoEquipment->PlayMaskAnimation(MASK_ANIMATION::eye);
  co_await Engine::WaitForSeconds(0.8f);
  if (kivoEquipment) kivoEquipment->StopMaskAnimation(MASK_ANIMATION::eye);
  co_await Engine::WaitForSeconds(3);
  blink_play = false;
}

// Stops the looping music too, which PlaySound leaves running.
void ZentriMixedColorGameManager::OnLeaving() { SoundManager::AllStop(); }

void ZentriMixedColorGameManager::OnDestroy() {
  // Only the tweens of this scene's objects: the lesson frame's and kept objects' run on.
  if (gameObject()) Engine::Tweens::KillInScene(gameObject()->scene());
  ActivityManager::OnDestroy();
}

}  // namespace ZentriExerciseMixedColor
