/*
 * Plays a game of two number cards, whose fronts show a number and whose backs hold that many
 * characters. Awake reads the exercise's table row, checks it and builds the cards' contents, and
 * Start places the backs and hands over the intro and outro. Update then turns taps into TapFront
 * or TapBack, which set the state to play and start a routine that turns the card and sets it back
 * to wait. That state keeps turns from overlapping, while the tap counts per side decide the
 * prompts and when the done button appears. Done turns up the backs not yet showing, takes the
 * capture and starts the outro.
 */
#include "activities/colour/colouringplay/NumbersCardFlipPlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/GraphicRaycaster.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseLaunch;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Zentri {

using Engine::GameObject;
using Engine::Ref;

namespace {

// Seconds for each half of a card turn, so a whole turn takes a little over 0.3 s.
constexpr float kHalfTurn = 0.15f;
constexpr int kBgmChannel = 99;

Engine::PerWorld<Ref<NumbersColoringPlayManager>> instance;

// An absent text reads as empty. The empty string is static because a reference is returned and
// must outlive the call.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string empty;
  return text ? *text : empty;
}

// An index past the end gives an empty text, so a row with too few entries doesn't read outside
// the list.
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string empty;
  return i < list.size() ? list[i] : empty;
}

template <class T>
T AtOr(const std::vector<T>& list, size_t i) {
  // The fallback is the type's empty value: 0 for a count, false for a flag, null for a clip.
  return i < list.size() ? list[i] : T{};
}

// An empty name isn't looked up but is logged like a failed load. Null is returned in both cases,
// and callers store it so that later sounds keep their places.
std::shared_ptr<Engine::AudioClip> LoadSound(const std::string& name) {
  auto clip = name.empty() ? nullptr
                           : Engine::Resources::Load<Engine::AudioClip>(
                                 std::string(NumbersColoringPlayManager::Sound) + "/" + name);
  if (!clip) Debug::LogError(Engine::Format("{0} is null", name));
  return clip;
}

// Takes null, so callers can pass a card or button that isn't set in the scene without checking
// first.
void Show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

NumbersColoringPlayManager* NumbersColoringPlayManager::Instance() { return instance->Get(); }

// x is the size of the left number's characters and y that of the right's: in exercise 10001 they
// are 300 and 230. An exercise not listed gets size 0 for both.
Engine::Vector2 NumbersColoringPlayManager::CharacterSizes(int exercise) {
  switch (exercise) {
    case 10001: return {300, 230};
    case 10002: return {150, 150};
    case 10003: return {120, 120};
    case 10004: return {110, 110};
    case 10005: return {100, 90};
    default: return {0, 0};
  }
}

std::string NumbersColoringPlayManager::FrontSpritePath(int exercise, int number) {
  // Numbers up to 9 get a leading zero: exercise 10001 with 7 gives
  // "Numbers_Coloring10001/card_07", and with 12 "Numbers_Coloring10001/card_12".
  return number <= 9 ? Engine::Format("Numbers_Coloring{0}/card_0{1}", exercise, number)
                     : Engine::Format("Numbers_Coloring{0}/card_{1}", exercise, number);
}

// Finds the turning angle at which the card is edge-on to the camera, so that front and back can
// change places unseen. It depends on the card's x: with the camera at x 0 and z -10, a card at x
// 0 swaps at 90 degrees, one at -100 at 45 and one at 100 at 135.
float NumbersColoringPlayManager::SwapAngle(Engine::Vector3 face, Engine::Vector3 camera) {
  const double ax = face.x, ay = 100, bx = camera.x, by = camera.z;
  const double lengths = std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
  double a = 0;
  // Near-zero lengths would divide by zero, so the angle stays 0 then. The clamp is needed because
  // rounding can push the cosine just past 1, where acos gives no number.
  if (lengths >= 1e-15) a = std::acos(std::clamp((ax * bx + ay * by) / lengths, -1.0, 1.0)) * 180.0 / std::numbers::pi;
  return static_cast<float>(face.x < 0 ? a - 90 : 270 - a);
}

GameObject* NumbersColoringPlayManager::BackOf(int number) const {
  // Card backs are stored by number, starting at 1: number 3 is entry 2. A number without a back
  // gives null.
  if (number < 1 || static_cast<size_t>(number) > cardBack.size()) return nullptr;
  return cardBack[static_cast<size_t>(number - 1)].Get();
}

// Hands the result of the check back, so a caller can stop or combine several. A failure is kept
// by name and logged with the exercise key.
bool NumbersColoringPlayManager::Require(bool holds, std::string_view check) {
  if (holds) return true;
  failedChecks_.emplace_back(check);
  Debug::LogError(Engine::Format("NumbersColoringPlay : check failed \"{0}\", key {1}", check, exerciseID));
  return false;
}

// ---- start ----

void NumbersColoringPlayManager::Awake() {
  *instance = this;
  // The key comes first, since it selects the table row and the resource folders used further
  // down.
  exerciseID = ExerciseLaunch::Take().row();
  auto row = Orvane::MasterTableZentriNumbersColoring::GetInfo(exerciseID);
  if (!row) Debug::LogError("MasterTableZentriNumbersColoring is null");
  Require(static_cast<bool>(row), "row exists");
  // Sized before any early return below, because taps index these lists by side without a check.
  afforCount.assign(static_cast<size_t>(SideCount), 0);
  isColoringShow.assign(static_cast<size_t>(SideCount), false);
  Show(doneButton ? doneButton->gameObject() : nullptr, false);
  Show(backButton ? backButton->gameObject() : nullptr, true);
  if (backButton) {
    // The listener holds a Ref and tests it, so a click that arrives after the manager is gone
    // does nothing.
    Ref<NumbersColoringPlayManager> self = this;
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickBackButton();
    });
  }
  if (doneButton) {
    Ref<NumbersColoringPlayManager> self = this;
    doneButton->onClick.AddListener([self] {
      if (self) self->OnClickDoneButton();
    });
  }
  state = GameState::wait;
  Show(OutglowLeft(), false);
  Show(OutglowRight(), false);
  // The buttons are wired by now, so the child can still go back when there is no row.
  if (!row) return;
  hasRow_ = true;
  const auto& title = row->LessonTitle;
  // A missing entry reads as 0, which CheckRow then turns down, since numbers start at 1.
  numbers_[0] = AtOr(title, 0);
  numbers_[1] = AtOr(title, 1);
  introSentence_ = Txt(row->IntroSentence);
  introSentenceAudio_ = Txt(row->IntroSentenceAudio);
  outroSentence_ = row->OutroSentence;
  outroSentenceAudio_ = row->OutroSentenceAudio;
  soundBG_ = Txt(row->SoundBG);
  soundSfx_ = Txt(row->SoundSfx);
  numbersSound_ = row->NumbersSound;
  // Entries alternate between front and back: a, b, c, d gives fronts a, c and backs b, d. The
  // left card then uses a and b, the right one c and d.
  for (size_t i = 0; i < row->SoundText.size(); ++i)
    (i % 2 == 0 ? soundTextFront : soundTextBack).push_back(row->SoundText[i]);
  ReadPoints();
  // Has to stand between its neighbours: it counts the places that ReadPoints gathered, and
  // CreateCharacters later indexes those places without a check.
  if (!CheckRow()) return;
  ReadSounds();
  ApplyFronts();
  CreateCharacters();
}

bool NumbersColoringPlayManager::CheckRow() {
  const int l = numbers_[0], r = numbers_[1];
  const int backs = static_cast<int>(cardBack.size());
  bool ok = Require(l >= 1 && l <= backs, Engine::Format("left number {0} has a card back", l));
  // "&& ok" stands last so that this check runs and is logged even if the one before failed. One
  // start then shows all that is wrong with a row.
  ok = Require(r >= 1 && r <= backs, Engine::Format("right number {0} has a card back", r)) && ok;
  // Both numbers share one list of places, so 3 and 5 need at least 8. A negative number counts as
  // 0 and can't hide a shortage on the other side.
  ok = Require(static_cast<int>(objPointList.size()) >= std::max(l, 0) + std::max(r, 0),
               Engine::Format("{0} character places", std::max(l, 0) + std::max(r, 0))) &&
       ok;
  return ok;
}

void NumbersColoringPlayManager::ReadPoints() {
  for (int i = 0; i < SideCount; ++i) {
    auto asset = Engine::Resources::Load<Engine::TemplateAsset>(
        Engine::Format("Numbers_Coloring{0}/Root{1}", exerciseID, i));
    // A missing root adds no places, and CheckRow notices if too few are left.
    if (!asset) continue;
    // Only read: the instance goes at once.
    auto* points = asset->Instantiate(transform());
    points->SetActive(false);
    for (auto* child : points->transform()->children()) objPointList.push_back(child->localPosition());
    Engine::DestroyImmediate(points);
  }
}

void NumbersColoringPlayManager::ReadSounds() {
  cardFlipSound = LoadSound(soundSfx_);
  // Counting sounds alternate like the texts. A failed load still adds its null, otherwise the
  // right card would get the wrong sound.
  for (size_t i = 0; i < numbersSound_.size(); ++i)
    (i % 2 == 0 ? numberCountSound : coloringCountSound).push_back(LoadSound(numbersSound_[i]));
}

void NumbersColoringPlayManager::ApplyFronts() {
  // The left front follows the right's rule: two digits from 10 on.
  for (int side = 0; side < 2; ++side) {
    auto* front = side == 0 ? CardLeft() : CardRight();
    auto* image = front ? front->GetComponent<Engine::Image>() : nullptr;
    if (!image) continue;
    const auto path = FrontSpritePath(exerciseID, numbers_[side]);
    auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
    if (!sprite) Debug::LogError(Engine::Format("{0} is null", path));
    image->SetSprite(sprite);
  }
}

void NumbersColoringPlayManager::CreateCharacters() {
  const int l = numbers_[0], r = numbers_[1];
  const auto sizes = CharacterSizes(exerciseID);
  if (!itemTemplate) {
    Debug::LogError("coloring item template is null.");
    return;
  }
  // The first l characters belong to the left number and the next r to the right: with 2 and 3,
  // characters 0 and 1 go left and 2 to 4 right. Places are used up in the same order.
  for (int j = 0; j < l + r; ++j) {
    auto* made = itemTemplate->Instantiate(coloringItemRoot.Get());
    EngineExtension::ResetTransform(made->transform());
    made->transform()->SetLocalPosition(objPointList[static_cast<size_t>(j)]);
    auto* item = made->GetComponent<Colouring::ColoringItem>();
    if (!item) continue;
    item->Apply(0);
    const bool left = j < l;
    // Under the card's back, the characters turn, show and hide with it. Passing false keeps the
    // local position set above, so it now counts from the back's centre.
    if (auto* back = BackOf(left ? l : r)) made->transform()->SetParent(back->transform(), false);
    item->ApplySize(left ? sizes.x : sizes.y);
    // Each character paints through a material of its own.
    if (item->color && item->color->material)
      item->color->material = std::make_shared<Engine::Material>(*item->color->material);
    characters.emplace_back(item);
  }
}

void NumbersColoringPlayManager::Start() {
  if (refused()) return;
  // Each back stands where its card's front stands.
  for (int side = 0; side < 2; ++side) {
    auto* front = Front(static_cast<Side>(side));
    auto* back = Back(static_cast<Side>(side));
    if (front && back) back->transform()->SetLocalPosition(front->transform()->localPosition());
  }
  EngineExtension::PlaySound(soundBG_, Sound, true, kBgmChannel);
  Ref<NumbersColoringPlayManager> self = this;
  SequenceManager::SetSequence(SequenceManager::CharacterIndex::zarn, introSentence_, outroSentence_, Sound,
                               "Sounds_common", introSentenceAudio_, outroSentenceAudio_, [self] {
                                 if (self) self->introEnded_ = true;
                               });
}

// ---- every frame ----

GameObject* NumbersColoringPlayManager::TappedCard() const {
  auto* raycaster = mainCanvas ? mainCanvas->GetComponent<Engine::GraphicRaycaster>() : nullptr;
  if (!raycaster) return nullptr;
  const auto pointer = Engine::Input::mousePosition();
  // Hits on other things, such as a glow over a card, are passed over. The first hit that is one
  // of the four card faces wins.
  for (const auto& hit : raycaster->RaycastAt({pointer.x, pointer.y})) {
    auto* object = hit.gameObject;
    if (object && (object == CardLeft() || object == CardRight() || object == Back(Side::left) ||
                   object == Back(Side::right)))
      return object;
  }
  return nullptr;
}

void NumbersColoringPlayManager::Update() {
  if (refused()) return;
  if (Engine::Input::GetMouseButtonDown(0)) {
    // Any press restarts the idle time, even one beside the cards or during a turn, when the tap
    // itself is ignored.
    timer = 0;
    auto* card = TappedCard();
    if (card && state == GameState::wait) {
      if (card == CardLeft())
        TapFront(Side::left);
      else if (card == CardRight())
        TapFront(Side::right);
      else if (card == Back(Side::left))
        TapBack(Side::left);
      else if (card == Back(Side::right))
        TapBack(Side::right);
    }
  } else if (state == GameState::wait && !isClear) {
    timer += Engine::Time::deltaTime();
    if (timer > AffordanceTime) {
      // The first prompt after a turn is silent. The sound joins from the second one on, because
      // the flag is set just after this test and cleared by the next turn.
      if (isFirstAffor) EngineExtension::PlayOneShotSound(affordanceSound, Sound, 0);
      isFirstAffor = true;
      Prompt();
      timer = 0;
    }
  }
  // Each side needs two taps, one on its front and one on its back. Waiting for the wait state
  // keeps the done button hidden until the last turn has ended.
  if (afforCount.size() >= 2 && afforCount[0] > 1 && afforCount[1] > 1 && state == GameState::wait &&
      !isClear) {
    isClear = true;
    Show(doneButton ? doneButton->gameObject() : nullptr, true);
  }
}

void NumbersColoringPlayManager::Record(const std::string& word) const {
  CommonDataCollectionManager::AudioPlayed(word);
  ColoringNumbersData data;
  data.interactedWord = word;
  // The tap that completes both sides is still recorded with false, because Update sets isClear
  // after that turn.
  data.inReview = isClear;
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(data));
}

void NumbersColoringPlayManager::TapFront(Side side) {
  // While either back is showing, fronts don't react, so the child turns one card back before
  // opening the other. Returning before the state changes leaves the open back tappable.
  if (std::find(isColoringShow.begin(), isColoringShow.end(), true) != isColoringShow.end()) return;
  const auto s = static_cast<size_t>(side);
  state = GameState::play;
  Show(Glow(side), true);
  ++afforCount[s];
  EngineExtension::PlayOneShotSound(AtOr(numberCountSound, s), 0);
  Record(At(soundTextFront, s));
  // A running pulse would keep setting the card's scale against the turn, so it is stopped before
  // the routine starts.
  StopPrompt(Front(side));
  StartRoutine(FrontToBack(side));
}

void NumbersColoringPlayManager::TapBack(Side side) {
  const auto s = static_cast<size_t>(side);
  state = GameState::play;
  ++afforCount[s];
  Record(At(soundTextBack, s));
  Ref<NumbersColoringPlayManager> self = this;
  // A missing counting sound ends at once.
  EngineExtension::PlayOneShotSound(AtOr(coloringCountSound, s), 0, [self, side] {
    if (self) self->StartRoutine(self->BackToFront(side));
  });
}

Engine::Routine NumbersColoringPlayManager::FrontToBack(Side side) {
  co_await Engine::WaitForSeconds(2);
  Ref<GameObject> glow = Glow(side);
  co_await Turn(Front(side), Back(side), glow);
  isFirstAffor = false;
  // The flag is set before the state returns to wait, so the next tap already finds this back
  // marked as showing. The glow stays on until BackToFront hides it.
  isColoringShow[static_cast<size_t>(side)] = true;
  state = GameState::wait;
}

Engine::Routine NumbersColoringPlayManager::BackToFront(Side side) {
  co_await Engine::WaitForSeconds(2);
  Ref<GameObject> glow = Glow(side);
  co_await Turn(Back(side), Front(side), glow);
  Show(glow.Get(), false);
  isFirstAffor = false;
  isColoringShow[static_cast<size_t>(side)] = false;
  state = GameState::wait;
}

Engine::Routine NumbersColoringPlayManager::Turn(Ref<GameObject> shown, Ref<GameObject> next, Ref<GameObject> glow) {
  EngineExtension::PlayOneShotSound(cardFlipSound, 0);
  // Without a card or camera the faces swap halfway, at 90 degrees.
  const float swap = shown && mainCamera
                         ? SwapAngle(shown->transform()->position(), mainCamera->transform()->position())
                         : 90.0f;
  auto apply = [&](float scale, float r) {
    for (auto* object : {shown.Get(), next.Get(), glow.Get()})
      if (object) object->transform()->SetLocalScale({scale, scale, 1});
    // The last step has r = 180, so a swap angle below that is passed even when slow frames skip
    // over it.
    if (r > swap) {
      Show(shown.Get(), false);
      Show(next.Get(), true);
    }
    if (shown) shown->transform()->SetLocalEulerAngles({0, r, 0});
    // The next face is half a turn ahead, so at r = 180 it stands at 360 and faces the front.
    if (next) next->transform()->SetLocalEulerAngles({0, r + 180, 0});
    if (glow) glow->transform()->SetLocalEulerAngles({0, r + 180, 0});
  };
  for (int half = 0; half < 2; ++half) {
    float elapsed = 0;
    while (true) {
      const float t = elapsed / kHalfTurn;
      const float tc = std::clamp(t, 0.0f, 1.0f);
      // The second half runs the curve backwards, so the card grows by at most a tenth and then
      // shrinks the same way.
      const float curve = std::clamp(cardFlipAniCurve.Evaluate(half == 0 ? t : 1 - t), 0.0f, 1.0f);
      apply(1 + 0.1f * curve, half == 0 ? 90 * tc : 90 + 90 * tc);
      // Tested after apply, with the angle clamped, so each half ends exactly on 90 or 180. At 0.1
      // s a frame, t goes 0, 0.67, 1.33, and the last one is applied as 1.
      if (t > 1) break;
      co_await Engine::NextFrame();
      elapsed += Engine::Time::deltaTime();
    }
  }
}

// ---- prompts ----

void NumbersColoringPlayManager::Prompt() {
  // The left card goes first. One tap means its back waits to be tapped, so back and glow pulse.
  // An untouched left front is prompted unless the right back is showing, as TapFront would ignore
  // it: counts 0 and 1 with the right back up pulse the right back instead.
  const int left = AtOr(afforCount, 0), right = AtOr(afforCount, 1);
  if (left == 1) {
    StartRoutine(Pulse(Back(Side::left)));
    StartRoutine(Pulse(OutglowLeft()));
  } else if (left == 0 && !AtOr(isColoringShow, 1)) {
    StartRoutine(Pulse(CardLeft()));
  } else if (right == 1) {
    StartRoutine(Pulse(Back(Side::right)));
    StartRoutine(Pulse(OutglowRight()));
  } else if (right == 0) {
    StartRoutine(Pulse(CardRight()));
  }
}

Engine::Routine NumbersColoringPlayManager::Pulse(Ref<GameObject> object) {
  // Shrinks to 0.9 and grows back, twice. The object is tested again after each wait, since it may
  // be destroyed in between.
  for (int i = 0; i < 2 && object; ++i) {
    auto shrink = Engine::TweenScale(object->transform(), 0.9f, AffordanceDuration);
    co_await Engine::WaitWhile([&shrink] { return shrink.IsPlaying(); });
    // A killed pulse is a stopped prompt.
    if (!object || !shrink.IsComplete()) co_return;
    auto grow = Engine::TweenScale(object->transform(), 1.0f, AffordanceDuration);
    co_await Engine::WaitWhile([&grow] { return grow.IsPlaying(); });
    if (!object || !grow.IsComplete()) co_return;
    co_await Engine::NextFrame();
  }
}

void NumbersColoringPlayManager::StopPrompt(GameObject* object) {
  if (!object) return;
  // Kill comes before the reset, or the tween would overwrite the scale. A killed tween stops
  // partway, so the scale has to be put back to 1, and Pulse ends because its tween didn't
  // complete.
  Engine::Tweens::Kill(object->transform());
  object->transform()->SetLocalScale({1, 1, 1});
}

// ---- done and back ----

void NumbersColoringPlayManager::OnClickDoneButton() {
  if (refused() || state != GameState::wait) return;
  // From here on Update handles neither card taps nor idle prompts, as both need the wait state
  // and Done never sets it again.
  state = GameState::none;
  Show(backButton ? backButton->gameObject() : nullptr, false);
  Show(doneButton ? doneButton->gameObject() : nullptr, false);
  Show(OutglowLeft(), false);
  Show(OutglowRight(), false);
  StartRoutine(Done());
}

Engine::Routine NumbersColoringPlayManager::Done() {
  co_await Engine::WaitForSeconds(0.5f);
  // A card whose back already shows is skipped, as turning it would hide its characters from the
  // capture. The turns run one after the other, without a glow.
  if (!isColoringShow[0]) {
    co_await Turn(CardLeft(), Back(Side::left), Ref<GameObject>{});
    isColoringShow[0] = true;
    co_await Engine::WaitForSeconds(0.5f);
  }
  if (!isColoringShow[1]) {
    co_await Turn(CardRight(), Back(Side::right), Ref<GameObject>{});
    isColoringShow[1] = true;
  }
  co_await Engine::WaitForSeconds(1.5f);
  if (!capture) {
    Debug::LogError("capture is null");
    // The outro starts even without a capture, so the exercise still comes to its end.
    SequenceManager::S_Outro(std::nullopt, 1.0f);
    co_return;
  }
  // The outro is started from the callback, so it waits until the capture has finished.
  capture->Apply(
      [] {
        Debug::Log("capture finished.");
        SequenceManager::S_Outro(std::nullopt, 1.0f);
      },
      true, false, true);
}

void NumbersColoringPlayManager::OnClickBackButton() {
  // The flag is never cleared, so a second tap can't report another close or start leaving twice.
  // There is no test of refused(), so the child can leave an exercise that won't play.
  if (backPressed_) return;
  backPressed_ = true;
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  SoundManager::AllStop();
  LessonRoot::BeforeSceneChange();
}

void NumbersColoringPlayManager::OnDestroy() {
  // Routines are stopped first, so none goes on to work with a manager that is being taken down.
  StopAllRoutines();
  // The kept objects' tweens run on.
  Engine::Tweens::KillInScene(gameObject()->scene());
  // Cleared just when it still points here, so a manager that has registered itself since then
  // stays in place.
  if (instance->Get() == this) *instance = nullptr;
  ColoringPlay::OnDestroy();
}

}  // namespace Zentri
