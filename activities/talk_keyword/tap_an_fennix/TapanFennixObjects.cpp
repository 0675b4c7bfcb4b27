/*
 * Makes a hole's skeletal character and its word panel two tap targets that share one word and one
 * callback. On waking, a click object works out which of the two it is, and the hole's parent
 * object gathers them with the hole's effects, so word, callback, tap permission and animation can
 * be handed to the hole as a whole. Taps leave through the callback while they are allowed.
 * Animation ends come back from the skeleton and either start the idle or mark the exit as done.
 */
#include "activities/talk_keyword/tap_an_fennix/TapanFennixObjects.h"

#include <algorithm>
#include <utility>

#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace TapanFennix {

namespace {
bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }
}  // namespace

void TapanFennixClickObject::Awake() {
  // A skeleton below this object, active or not, makes it the character; without one it is taken
  // for the panel, so the figure must exist before this runs.
  graphic = gameObject()->GetComponentInChildren<Engine::SkeletonGraphic>(true);
  if (graphic) {
    Type = ObjectType::FENNIX;
    // The handler holds a checked reference instead of a bare this, so an animation ending after
    // this object is gone does nothing.
    Engine::Ref<TapanFennixClickObject> self = this;
    completeHandler_ = graphic->animationState().Complete.Connect([self](Engine::TrackEntry&) {
      if (self) self->OnAnimationComplete();
    });
    // GetAnimationName searches just this list, so an animation without this fragment in its name
    // can't be played from here.
    for (const auto& animation : graphic->skeletonDataAsset->animations)
      if (Contains(animation.name, "tapanfennix")) fennixAnimations.push_back(animation.name);
    if (auto* parent = transform()->parent())
      Parent = parent->gameObject()->GetComponent<TapanFennixObjectParent>();
  } else {
    Type = ObjectType::PANEL;
    PanelText = gameObject()->GetComponentInChildren<Engine::Text>(true);
    // The panel sits one level deeper than the character (hole, word_panel, Panel), so its hole is
    // the grandparent.
    auto* parent = transform()->parent();
    if (parent && parent->parent())
      Parent = parent->parent()->gameObject()->GetComponent<TapanFennixObjectParent>();
  }
  if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
    Engine::Ref<TapanFennixClickObject> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void TapanFennixClickObject::OnDestroy() {
  if (graphic && completeHandler_) graphic->animationState().Complete.Disconnect(completeHandler_);
}

void TapanFennixClickObject::UpdateClickObject(const std::string& word, const std::string& hairColor) {
  Keyword = word;
  if (Type == ObjectType::PANEL) {
    if (PanelText) PanelText->SetText(word);
  } else if (graphic) {
    // An empty hair name keeps the current skin. The slots are reset after the skin change, so
    // that they show the new skin's parts.
    if (!hairColor.empty()) graphic->skeleton().SetSkin(hairColor);
    graphic->skeleton().SetSlotsToSetupPose();
  }
}

std::string TapanFennixClickObject::GetAnimationName(AniType type) const {
  std::string part;
  switch (type) {
    case AniType::APPEAR:
      // These fragments must be spelled as in the skeleton's animation names, and
      // OnAnimationComplete looks for the same ones.
      part = "apper";
      break;
    case AniType::EXIT:
      part = "exit";
      break;
    case AniType::CORRECT:
      part = "happy";
      break;
    case AniType::WRONG:
      part = "wrong";
      break;
    case AniType::IDLE:
      part = Engine::Format("idle_0{0}", Engine::Random::Range(1, 3));
      break;
    default:
      return "";
  }
  std::string found;
  // The last matching name wins; with no match the result is empty, and PlayAnimation then starts
  // nothing although it has already cleared the tracks.
  for (const auto& name : fennixAnimations)
    if (Contains(name, part)) found = name;
  return found;
}

void TapanFennixClickObject::PlayAnimation(AniType type, bool setPose, bool loop) {
  if (Type != ObjectType::FENNIX || !graphic) return;
  auto& state = graphic->animationState();
  state.ClearTracks();
  if (setPose) graphic->skeleton().SetToSetupPose();
  std::string name = GetAnimationName(type);
  if (!name.empty()) state.SetAnimation(0, name, loop);
}

void TapanFennixClickObject::OnAnimationComplete() {
  auto current = graphic->animationState().GetCurrent(0);
  if (!current) return;
  // The end of an appearance leads into a looping idle without a pose reset. Ends of idle, happy
  // and wrong match neither branch and change nothing.
  if (Contains(current->animationName, "apper"))
    PlayAnimation(AniType::IDLE, false, true);
  else if (Contains(current->animationName, "exit"))
    isExit = true;
}

void TapanFennixClickObject::OnClick() {
  if (!ableClick) {
    Debug::Log("AbleClick False!");
    return;
  }
  if (onCompleteClick) onCompleteClick(this);
}

void TapanFennixClickObject::ActivateObject(bool isActive) {
  // The panel is switched through its parent, so the effects placed beside it go with it.
  if (Type == ObjectType::FENNIX)
    gameObject()->SetActive(isActive);
  else if (auto* parent = transform()->parent())
    parent->gameObject()->SetActive(isActive);
}

void TapanFennixObjectParent::Awake() {
  for (auto* click : gameObject()->GetComponentsInChildren<TapanFennixClickObject>(true)) {
    clickObjs.emplace_back(click);
    // Also set here, so the link holds whichever Awake runs first.
    click->Parent = this;
  }
  for (auto* fx : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
    fxList.emplace_back(fx);
    // Once the five named slots are filled, further effects just join fxList. Until then a later
    // match replaces an earlier one.
    if (FennixAppearFX && FennixGoodFX && FennixWrongFX && PanelGoodFX && PanelWrongFX) continue;
    const std::string& name = fx->gameObject()->name();
    auto* parent = fx->transform()->parent();
    // The parent's name tells the two sets apart: "panel_good" under "word_panel" fills
    // PanelGoodFX, "fennix_good" under "Hole_0" fills FennixGoodFX.
    bool onPanel = parent && Contains(parent->gameObject()->name(), "panel");
    if (Contains(name, "good"))
      (onPanel ? PanelGoodFX : FennixGoodFX) = fx;
    else if (Contains(name, "wrong"))
      (onPanel ? PanelWrongFX : FennixWrongFX) = fx;
    else if (Contains(name, "apear"))
      FennixAppearFX = fx;
  }
}

TapanFennixClickObject* TapanFennixObjectParent::GetClickObject(ObjectType type) const {
  for (const auto& click : clickObjs)
    if (click && click->Type == type) return click.Get();
  return nullptr;
}

bool TapanFennixObjectParent::CheckActivateInHierarchy() const { return gameObject()->activeInHierarchy(); }

void TapanFennixObjectParent::ActivateParentObj(bool isActive) { gameObject()->SetActive(isActive); }

void TapanFennixObjectParent::EnableClickObjects(bool enable) {
  for (auto& click : clickObjs)
    if (click) click->ableClick = enable;
}

void TapanFennixObjectParent::PlayAnimationClickObjects(AniType type, bool setPose, bool loop) {
  if (auto* fennix = GetClickObject(ObjectType::FENNIX)) fennix->PlayAnimation(type, setPose, loop);
}

void TapanFennixObjectParent::StopFX() {
  for (auto* fx :
       {FennixAppearFX.Get(), FennixGoodFX.Get(), FennixWrongFX.Get(), PanelGoodFX.Get(), PanelWrongFX.Get()})
    if (fx && fx->isPlaying()) fx->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

Engine::Routine TapanFennixObjectParent::UpdateClickObjects(
    std::string word, std::string hairColor, std::function<void(TapanFennixClickObject*)> callback) {
  // Word and callback are taken by value because the routine outlives the call. clickObjs must not
  // change while it runs, since the loop is suspended between elements.
  for (auto& click : clickObjs) {
    if (!click) continue;
    click->onCompleteClick = callback;
    click->UpdateClickObject(word, hairColor);
    co_await Engine::NextFrame();
  }
}

Engine::Routine TapanFennixObjectParent::PlayCorrectFlow() {
  if (FennixGoodFX) FennixGoodFX->Play();
  if (PanelGoodFX) PanelGoodFX->Play();
  auto* panel = GetClickObject(ObjectType::PANEL);
  if (!panel) co_return;
  Engine::Transform* t = panel->transform();
  Engine::Vector3 start = t->localScale(), target = start * 1.2f;
  // Grows the panel to 1.2 times its size, then back, about half a second each way. At 60 frames a
  // second a step covers a sixth of the remaining distance; the cap at 1 keeps a long frame from
  // overshooting.
  for (Engine::Vector3 goal : {target, start}) {
    float since = 0;
    while (since <= 0.5f) {
      float step = std::min(1.0f, Engine::Time::deltaTime() * 10);
      t->SetLocalScale(t->localScale() + (goal - t->localScale()) * step);
      co_await Engine::NextFrame();
      since += Engine::Time::deltaTime();
    }
  }
}

Engine::Routine TapanFennixObjectParent::PlayWrongFlow() {
  if (FennixWrongFX) FennixWrongFX->Play();
  if (PanelWrongFX) PanelWrongFX->Play();
  co_await Engine::WaitForSeconds(1.5f);
}

}  // namespace TapanFennix
