/*
 * Runs the helpers around the painting: the prompt that flashes outlines when the child waits, the
 * move of a plane to the centre and back, the painted 3D model and the hand of the tutorial. Each
 * reads its state from the manager through `host` and does little or nothing without one. The two
 * colouring families share these classes and part ways on IsRhyme. Timed work runs in Update, in
 * routines spread over frames and in tween callbacks, so flags and handles decide what may still
 * act later. The colours board overrides the prompt and the hand at the end.
 */
#include "activities/colour/colouring/ColoringHints.h"

#include <algorithm>

#include "activities/colour/colouring/ColoringHost.h"
#include "activities/colour/colouring/ColoringPalette.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"

namespace Colouring {

namespace {

// False also when there is no manager, so a caller that must tell the two cases apart checks the
// host first.
bool IsRhyme(const PaintHost& host) {
  auto* m = host.Get();
  return m && m->family() == ColoringFamily::Rhyme;
}

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char may hold.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// ---- affordance ----

void ColoringAffordance::SetIsEnable(bool enable) {
  // Enabling leaves the waiting time as it stands; disabling goes through Stop, which zeroes it.
  isEnable = enable;
  if (!enable) Stop();
}

// Counts the time the child waits and starts a flash once it exceeds AffordanceDuration. The clock
// then restarts at -1, not 0, which adds a second: with a duration of 5 the first prompt comes
// after 5 s and a later one needs 6. Rhyme switches isEnable off during the flash, so its clock
// rests until the routine ends; the other family's clock runs on.
void ColoringAffordance::Update() {
  auto* m = host.Get();
  if (!m) return;
  if (IsRhyme(host)) {
    if (m->IsSelectColor || !isEnable) return;
    increaseDeltaTime += Engine::Time::deltaTime();
    if (!(increaseDeltaTime > m->AffordanceDuration)) return;
    isEnable = false;
    increaseDeltaTime = -1;
    // Counted before the flash starts, so Display already sees the new number.
    ++currentFocusCount;
  } else {
    if (!m->enablePaint || !isEnable) return;
    increaseDeltaTime += Engine::Time::deltaTime();
    if (!(increaseDeltaTime > m->AffordanceDuration)) return;
    increaseDeltaTime = -1;
  }
  // One flash at a time: two routines would switch the same images against each other. This can
  // happen where the clock runs on during a flash.
  if (flicker_) StopRoutine(flicker_);
  flicker_ = StartRoutine(DelayFlickOutline());
  m->Play(SoundPath);
}

// Each pass of the loop turns the images off and on again, so with AffordanceRepeat at 3 they
// blink three times over 6 * `delay` seconds and end up shown. The branch after the loop decides
// how they are left.
Engine::Routine ColoringAffordance::DelayFlickOutline() {
  Display(true);
  for (int i = 0; i < AffordanceRepeat; ++i) {
    co_await Engine::WaitForSeconds(delay);
    Display(false);
    co_await Engine::WaitForSeconds(delay);
    Display(true);
  }
  if (IsRhyme(host)) {
    // Every image is hidden, not just the target that Display(false) would reach in the focused
    // phase.
    DisplayHide();
    co_await Engine::WaitForEndOfFrame();
    isEnable = true;
  } else {
    FinishFlickOutline();
    co_await Engine::WaitForEndOfFrame();
  }
  // Clears the handle so that a later start or cancel does not stop a routine that is already
  // over.
  flicker_ = {};
}

void ColoringAffordance::FinishFlickOutline() { Display(false); }

void ColoringAffordance::CancelFlicker() {
  if (flicker_) StopRoutine(flicker_);
  flicker_ = {};
}

// Chooses which outlines the prompt touches. In Rhyme all of them flash at first and later just
// the wanted colour: with FocusCount at 3, prompts one and two show all and the third only the
// target. In the other family every outline but the chosen crayon's flashes.
void ColoringAffordance::Display(bool isShow) {
  auto* m = host.Get();
  if (!m) return;
  if (IsRhyme(host)) {
    // Only showing is refused once a colour is picked; hiding still passes, so a running flash can
    // go dark.
    if (m->IsSelectColor && isShow) return;
    if (currentFocusCount < FocusCount) {
      for (auto& image : images)
        if (image) image->gameObject()->SetActive(isShow);
      return;
    }
    // Palette entry 0 is the eraser, which has no image, so red, 1, is image 0, and the eraser
    // gives -1 and shows nothing.
    const int target = static_cast<int>(m->CurrentColorType) - 1;
    if (target >= 0 && target < static_cast<int>(images.size()) && images[static_cast<size_t>(target)])
      images[static_cast<size_t>(target)]->gameObject()->SetActive(isShow);
    return;
  }
  const int current = FindCurrent();
  for (int p = 0; p < static_cast<int>(images.size()); ++p)
    if (p != current && images[static_cast<size_t>(p)])
      images[static_cast<size_t>(p)]->gameObject()->SetActive(isShow);
}

void ColoringAffordance::DisplayHide() {
  for (auto& image : images)
    if (image) image->gameObject()->SetActive(false);
}

int ColoringAffordance::FindCurrent() const {
  auto* m = host.Get();
  // Shifted like the target above. The eraser and a missing palette both give -1, which matches no
  // image, so Display then flashes them all.
  return m && m->Palette() ? m->Palette()->index - 1 : -1;
}

void ColoringAffordance::ResetValue() {
  increaseDeltaTime = 0;
  if (IsRhyme(host)) {
    currentFocusCount = 0;
    DisplayHide();
  } else {
    Display(false);
  }
}

void ColoringAffordance::Stop() {
  // The routine must be stopped first: in Rhyme its last step sets isEnable again, which would
  // undo the stop.
  CancelFlicker();
  if (IsRhyme(host)) {
    ResetValue();
    isEnable = false;
    return;
  }
  isEnable = false;
  increaseDeltaTime = 0;
  Display(false);
}

// ---- assistance ----

void ColoringAssistance::Awake() {
  for (auto& part : assistances) {
    if (!part) continue;
    // The positions are noted before anything moves, as MoveReset later sends the parts back to
    // them.
    poses.push_back(part->transform()->localPosition());
    images.push_back(part);
    Engine::Image* outline = nullptr;
    if (part->transform()->childCount() > 0)
      outline = part->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>();
    // Added even when the part has no outline, so this list keeps step with `images` and `poses`.
    imageOutlines.emplace_back(outline);
  }
  for (auto& b : bgs) imageBGs.push_back(b);
}

void ColoringAssistance::Init() {
  auto* m = host.Get();
  if (!m) return;
  const bool rhyme = IsRhyme(host);
  // A path set beforehand is kept. The default patterns differ in their arguments: exercise 3,
  // plane 0 gives "Coloring3/plane0" in Rhyme, while the other family puts its type in front.
  if (OutlinePath.empty()) OutlinePath = rhyme ? "Coloring{0}/plane{1}" : "{0}_Coloring{1}/plane{2}";
  for (size_t i = 0; i < imageOutlines.size(); ++i) {
    auto path = rhyme ? Engine::Format(OutlinePath, m->ExerciseID(), i)
                      : Engine::Format(OutlinePath, m->zentriType, m->ExerciseID(), i);
    auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
    // The picture may be stored as a plain texture; it is then wrapped in a sprite.
    if (!sprite)
      if (auto texture = Engine::Resources::Load<Engine::Texture2D>(path))
        sprite = Engine::Sprite::FromTexture(texture);
    if (sprite && imageOutlines[i])
      imageOutlines[i]->SetSprite(sprite);
    else if (!sprite)
      Debug::LogFormat("outline is null : {0}", path);
  }
}

void ColoringAssistance::ApplyMaterial(std::shared_ptr<Engine::Material> material) {
  auto* m = host.Get();
  if (!m) return;
  // The plane's index is read now, so the routine stays with this plane even if the manager moves
  // on during its frames.
  StartRoutine(DelayApplyMaterial(m->index, std::move(material)));
}

Engine::Routine ColoringAssistance::DelayApplyMaterial(int i, std::shared_ptr<Engine::Material> material) {
  if (i < 0 || i >= static_cast<int>(images.size()) || !images[static_cast<size_t>(i)]) co_return;
  Engine::Ref<Engine::Image> image = images[static_cast<size_t>(i)];
  image->SetSprite(nullptr);
  // The sprite, the material and the switch off and on each get a frame of their own. The image
  // can vanish during a wait, hence the test after each one.
  co_await Engine::WaitForEndOfFrame();
  if (!image) co_return;
  image->material = material;
  co_await Engine::WaitForEndOfFrame();
  if (!image) co_return;
  image->SetEnabled(false);
  co_await Engine::WaitForEndOfFrame();
  if (image) image->SetEnabled(true);
}

// Brings the current plane to the centre at its painting size while Update fades the others out.
// Does nothing when the index has no part.
void ColoringAssistance::MoveFocus() {
  auto* m = host.Get();
  if (!m) return;
  const int i = m->index;
  if (i < 0 || i >= static_cast<int>(assistances.size()) || !assistances[static_cast<size_t>(i)]) return;
  isFadeOut = true;
  auto* part = assistances[static_cast<size_t>(i)]->transform();
  // A plane without a listed scale keeps its size.
  const float scale =
      i < static_cast<int>(m->indexScales.size()) ? m->indexScales[static_cast<size_t>(i)] : 1.0f;
  Engine::TweenLocalMove(part, {0, 0, 0}, m->AssistanceMoveDuration).SetEase(m->AssistanceEase);
  Engine::Ref<ColoringAssistance> self = this;
  // Move and scale share duration and ease, so the end of this tween stands for both. The callback
  // holds a Ref and tests it, as the component may be gone by then.
  Engine::TweenScale(part, scale, m->AssistanceMoveDuration).SetEase(m->AssistanceEase).OnComplete([self] {
    if (!self) return;
    self->isFadeOut = false;
    self->alpha = 0;
    self->DisplayAlpha();
  });
  for (auto& cover : covers)
    if (cover) cover->SetActive(false);
}

// The reverse of MoveFocus: the plane returns to the position noted in Awake and to scale 1, while
// the others fade in.
void ColoringAssistance::MoveReset() {
  auto* m = host.Get();
  if (!m) return;
  const int i = m->index;
  if (i < 0 || i >= static_cast<int>(assistances.size()) || !assistances[static_cast<size_t>(i)]) return;
  isFadeIn = true;
  auto* part = assistances[static_cast<size_t>(i)]->transform();
  Engine::TweenLocalMove(part, poses[static_cast<size_t>(i)], m->AssistanceMoveDuration)
      .SetEase(m->AssistanceEase);
  Engine::Ref<ColoringAssistance> self = this;
  Engine::TweenScale(part, 1.0f, m->AssistanceMoveDuration).SetEase(m->AssistanceEase).OnComplete([self] {
    if (!self) return;
    self->isFadeIn = false;
    self->alpha = 1;
    self->DisplayAlpha();
  });
}

void ColoringAssistance::Update() {
  const float step = Engine::Time::deltaTime() * FadeSpeed;
  if (isFadeOut) {
    alpha -= step;
    // Snaps to the exact end and catches an overshoot: 0.1 less a step of 0.2 would be -0.1 and
    // becomes 0.
    if (alpha < 0.01f) alpha = 0;
    DisplayAlpha();
  } else if (isFadeIn) {
    alpha += step;
    if (alpha > 0.99f) alpha = 1;
    DisplayAlpha();
  }
}

// Applies `alpha` to outlines and backgrounds. Fading out passes over the current plane, which
// stays visible for painting. With neither fade running, outlines keep the alpha they have and
// just the backgrounds take the new one.
void ColoringAssistance::DisplayAlpha() {
  auto* m = host.Get();
  const int current = m ? m->index : -1;
  for (int a = 0; a < static_cast<int>(imageOutlines.size()); ++a) {
    if (a == current && isFadeOut) continue;
    auto& outline = imageOutlines[static_cast<size_t>(a)];
    if (!outline) continue;
    auto c = outline->color();
    if (isFadeOut)
      c.a = alpha;
    else if (isFadeIn)
      c.a = std::max(c.a, alpha);
    outline->SetColor(c);
    if (a < static_cast<int>(images.size()) && images[static_cast<size_t>(a)] &&
        images[static_cast<size_t>(a)]->material)
      images[static_cast<size_t>(a)]->material->SetFloat("_Alpha", c.a);
  }
  for (auto& b : imageBGs) {
    if (!b) continue;
    auto c = b->color();
    c.a = alpha;
    b->SetColor(c);
  }
}

// ---- 3D direction ----

int MeshPlaneOf(const std::string& meshName, int planeCount, const std::string& keyFormat) {
  const auto name = Lower(meshName);
  std::vector<std::pair<std::string, int>> keys;
  for (int j = 0; j < planeCount; ++j) keys.emplace_back(Lower(Engine::Format(keyFormat, j)), j);
  // Longer keys are tried first, because a short one can be part of a long one: with keys like
  // "plane{0}", the mesh "Plane10" also contains "plane1" and would get the wrong plane. Case is
  // ignored, and -1 means no key was found.
  std::stable_sort(keys.begin(), keys.end(),
                   [](auto& a, auto& b) { return a.first.size() > b.first.size(); });
  for (auto& [key, j] : keys)
    if (name.find(key) != std::string::npos) return j;
  return -1;
}

void ColoringDirection3D::Init() {
  auto* m = host.Get();
  if (!m) return;
  const bool rhyme = IsRhyme(host);
  if (DirectionPath.empty()) DirectionPath = rhyme ? "Coloring{0}/Direction" : "{0}_Coloring{1}/Direction";
  if (BGPath.empty()) BGPath = rhyme ? "Coloring{0}/bg" : "{0}_Coloring{1}/bg";
  auto path = [&](const std::string& f) {
    return rhyme ? Engine::Format(f, m->ExerciseID()) : Engine::Format(f, m->zentriType, m->ExerciseID());
  };
  if (auto model = Engine::Resources::Load<Engine::TemplateAsset>(path(DirectionPath)); model && rootModel) {
    auto* made = model->Instantiate(nullptr);
    auto* t = made->transform();
    // The model's own position, rotation and scale are saved before it gets its parent and set
    // again afterwards, so they end up relative to rootModel.
    auto pos = t->localPosition();
    auto rot = t->localEulerAngles();
    auto scale = t->localScale();
    t->SetParent(rootModel.Get(), false);
    EngineExtension::ResetTransform(t);
    t->SetLocalPosition(pos);
    t->SetLocalEulerAngles(rot);
    t->SetLocalScale(scale);
  }
  if (auto sprite = Engine::Resources::Load<Engine::Sprite>(path(BGPath)); sprite && bg)
    bg->SetSprite(sprite);
  if (root) root->SetActive(false);
}

void ColoringDirection3D::ShowFade() {
  if (!animatorBlack) return;
  animatorBlack->gameObject()->SetActive(true);
  // The trigger waits for the end of the frame in which the animator's object was switched on.
  StartRoutine(FireRun());
}

Engine::Routine ColoringDirection3D::FireRun() {
  co_await Engine::WaitForEndOfFrame();
  if (animatorBlack) animatorBlack->SetTrigger("Run");
}

// Gives each mesh the paint of the plane its name refers to, then shows the model. The search
// includes inactive objects because the root is still hidden, and so the model is never seen
// unpainted. Meshes that match no plane keep their material.
void ColoringDirection3D::Show(const std::vector<std::shared_ptr<Engine::Material>>& paintMaterials) {
  auto* m = host.Get();
  const int n = m ? m->Count() : 0;
  if (root) {
    for (auto* mesh : root->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
      Debug::LogFormat("-- {0}", mesh->gameObject()->name());
      const int j = MeshPlaneOf(mesh->gameObject()->name(), n, Key);
      if (j >= 0 && j < static_cast<int>(paintMaterials.size()))
        mesh->SetSharedMaterial(paintMaterials[static_cast<size_t>(j)]);
    }
    root->SetActive(true);
  }
}

// ---- tutorial ----

void ColoringTutorial::Awake() {
  if (root) root->SetActive(false);
}

void ColoringTutorial::Play(std::function<void()> callback) {
  finishAction = std::move(callback);
  if (root) root->SetActive(true);
  isPlay = true;
  if (animator) animator->SetTrigger("Play");
}

void ColoringTutorial::Update() {
  auto* m = host.Get();
  if (!isPlay || !animator || !m || !m->isTutorial) return;
  auto state = animator->GetCurrentAnimatorStateInfo(0);
  // After the trigger the animator may still be in another state, so the name is tested as well as
  // the time. A normalizedTime of 0.95 is 95 % of one run.
  if (!state.IsName(stateInfoName) || state.normalizedTime < 0.95f) return;
  // Lowered before the callback, or the next frame would call it again.
  isPlay = false;
  if (finishAction) {
    if (!IsRhyme(host) && root) root->SetActive(false);
    // A copy is called because the callback may itself call Play, which replaces finishAction
    // while it runs.
    auto callback = finishAction;
    callback();
  }
}

}  // namespace Colouring

namespace Zentri {

// ---- the colours board's prompt ----

void ColorsColoringAffordance::InitWithImages(const std::vector<Engine::Ref<Engine::Image>>& lines) {
  images = lines;
}

// Here the images are the board's planes, so the current one is the manager's plane index, with no
// shift for the eraser.
int ColorsColoringAffordance::FindCurrent() const {
  auto* m = host.Get();
  return m ? m->index : -1;
}

// The opposite of the base choice: the current plane's outline flashes and the others are left
// alone.
void ColorsColoringAffordance::Display(bool isShow) {
  const int current = FindCurrent();
  if (current >= 0 && current < static_cast<int>(images.size()) && images[static_cast<size_t>(current)])
    images[static_cast<size_t>(current)]->gameObject()->SetActive(isShow);
}

void ColorsColoringAffordance::ResetValue() {
  increaseDeltaTime = 0;
  // On this board the outline rests switched on, so a reset shows it where the base class hides
  // it.
  Display(true);
}

void ColorsColoringAffordance::Stop() {
  isEnable = false;
  increaseDeltaTime = 0;
  CancelFlicker();
  // A flash cut short in its dark half would leave the outline off, so it is shown again.
  Display(true);
}

void ColorsColoringAffordance::FinishFlickOutline() { Display(true); }

// ---- the colours board's hand ----

void ColorsColoringTutorial::Awake() {
  ColoringTutorial::Awake();
  stateInfoName = "ColorsColoringTutorial";
  // Noted once as the place the hand returns to when its animation is over.
  if (root) defaultPos = root->transform()->localPosition();
}

void ColorsColoringTutorial::Init(const std::vector<Engine::Vector3>& poses) { targets = poses; }

// Runs in two stages: the hand first glides to the first target under moving_, then its animation
// plays under isPlay. Update watches both flags, so a touch can end either stage.
void ColorsColoringTutorial::Play(std::function<void()> callback) {
  finishAction = std::move(callback);
  if (!root) return;
  root->SetActive(true);
  if (targets.empty()) return;
  moving_ = true;
  Engine::Ref<ColorsColoringTutorial> self = this;
  Engine::TweenLocalMove(root->transform(), targets[0], Duration)
      .SetEase(Engine::Ease::InQuart)
      .OnComplete([self] {
        // A touch during the glide clears moving_, and the tween's late end must then not start
        // the animation.
        if (!self || !self->moving_) return;
        self->moving_ = false;
        self->isPlay = true;
        if (self->animator) {
          self->animator->Play(self->stateInfoName, 0, -1);
          self->animator->SetTrigger("Play");
        }
      });
}

void ColorsColoringTutorial::Update() {
  auto* m = host.Get();
  if (!(isPlay || moving_) || !animator || !m) return;
  if (!m->isTutorial) {
    // A touch on the board, also while the hand is on its way: it goes at once and its callback
    // is dropped.
    isPlay = false;
    moving_ = false;
    if (root) root->SetActive(false);
    return;
  }
  if (!isPlay) return;
  auto state = animator->GetCurrentAnimatorStateInfo(0);
  if (!state.IsName(stateInfoName) || state.normalizedTime < 0.95f) return;
  // Puts the hand back so that the next Play glides from the same place.
  if (root) root->transform()->SetLocalPosition(defaultPos);
  isPlay = false;
  if (finishAction) {
    if (root) root->SetActive(false);
    auto callback = finishAction;
    callback();
  }
}

}  // namespace Zentri
