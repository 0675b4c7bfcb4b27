/*
 * Turns pointer strokes into paint on a letter, measures how much of the letter is covered and
 * steps through the word. The brush moves its sprites under the pointer and on release has the
 * plane copy the render texture into a readable one; the plane then calls the view, which measures
 * the copy and at the threshold starts GoToNext. The view sets that callback only while it is
 * showing, so the copy made while a letter is being set up is not measured. GoToNext and
 * ShowAlphabet follow each other until the letters run out and the state machine moves on.
 */
#include "activities/reading_writing/stem_nature_writing/LetterPainting.h"

#include <algorithm>
#include <cmath>

#include "activities/reading_writing/stem_nature_writing/StemNatureWriting.h"
#include "activities/reading_writing/writing_frame/TriggerAndWait.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/GlyphAtlas.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

using Lessons::ExerciseTutorial;

namespace StemNatureWriting {

namespace {

Engine::Color LerpUnclamped(Engine::Color a, Engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The renderer's own material, made on first use.
std::shared_ptr<Engine::Material> SpriteMaterial(Engine::SpriteRenderer* renderer) {
  if (!renderer->material()) renderer->SetMaterial(Engine::Material::Create("Sprites/Default"));
  return renderer->material();
}

}  // namespace

// ---- masks and the measure ----

LetterMasks MakeLetterMasks(char letter) {
  constexpr int n = kHighTextureLength;
  // Stays zero when there is no font or the character is not 'a' to 'z'; the result is then a
  // fully opaque mask and an invisible letter, not an error.
  std::vector<float> coverage(static_cast<size_t>(n * n), 0);
  auto font = Engine::Font::Default();
  if (font && letter >= 'a' && letter <= 'z') {
    auto& atlas = Engine::GlyphAtlas::For(font->GlyphFace(static_cast<char32_t>(letter)), 400);
    const auto glyph = atlas.Glyph(static_cast<char32_t>(letter));
    const uint8_t* page = atlas.page();
    // A glyph larger than the texture is cropped to its top left part, a smaller one is centred: a
    // width of 300 gives ox = (512 - 300) / 2 = 106.
    int w = std::min(glyph.width, n), h = std::min(glyph.height, n);
    int ox = (n - w) / 2, oy = (n - h) / 2;
    for (int gy = 0; gy < h; ++gy)
      for (int gx = 0; gx < w; ++gx) {
        float c = page[static_cast<size_t>((glyph.y + gy) * atlas.pageWidth() + glyph.x + gx)] / 255.0f;
        // Page rows run top down, texture rows bottom up.
        coverage[static_cast<size_t>((n - 1 - (oy + gy)) * n + ox + gx)] = c;
      }
  }
  std::vector<Engine::Color> high(coverage.size()), shape(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) {
    // The two textures are complements: a pixel with coverage 0.25 gets alpha 0.75 in the mask and
    // 0.25 in the letter image.
    high[i] = {1, 1, 1, 1 - coverage[i]};
    shape[i] = {1, 1, 1, coverage[i]};
  }
  LetterMasks masks;
  masks.high = Engine::Texture2D::Create(n, n);
  masks.high->SetPixels(high);
  masks.high->Apply();
  // Reduced by the same function as the painted body, so that cell i of both covers the same spot
  // of the letter.
  auto low = ResizePixels(high, n, n, kLowTextureLength, kLowTextureLength);
  masks.low = Engine::Texture2D::Create(kLowTextureLength, kLowTextureLength);
  masks.low->SetPixels(low);
  masks.low->Apply();
  auto shapeTexture = Engine::Texture2D::Create(n, n);
  shapeTexture->SetPixels(shape);
  shapeTexture->Apply();
  masks.letter = Engine::Sprite::FromTexture(shapeTexture);
  return masks;
}

std::vector<Engine::Color> ResizePixels(const std::vector<Engine::Color>& pixels, int width, int height,
                                        int newWidth, int newHeight) {
  std::vector<Engine::Color> out(static_cast<size_t>(newWidth * newHeight));
  // Using size - 1 keeps the right and lower neighbours inside the source: for 512 to 32 the step
  // is 511 / 32 = 15.96875, so the last cell starts at 495.03 and reads pixels 495 and 496. The
  // source must be at least 2 pixels wide and high. Only the neighbouring pixels are blended, not
  // the whole block: cells 1 and 2 read columns 15, 16 and 31, 32, and columns 17 to 30 have no
  // influence.
  float ratioX = static_cast<float>(width - 1) / static_cast<float>(newWidth);
  float ratioY = static_cast<float>(height - 1) / static_cast<float>(newHeight);
  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; };
  for (int y = 0; y < newHeight; ++y) {
    int yf = static_cast<int>(std::floor(static_cast<float>(y) * ratioY));
    float ty = static_cast<float>(y) * ratioY - static_cast<float>(yf);
    for (int x = 0; x < newWidth; ++x) {
      float xl = static_cast<float>(x) * ratioX;
      int xf = static_cast<int>(std::floor(xl));
      float tx = xl - static_cast<float>(xf);
      auto c1 = LerpUnclamped(at(xf, yf), at(xf + 1, yf), tx);
      auto c2 = LerpUnclamped(at(xf, yf + 1), at(xf + 1, yf + 1), tx);
      out[static_cast<size_t>(y * newWidth + x)] = LerpUnclamped(c1, c2, ty);
    }
  }
  return out;
}

Coverage MeasureCoverage(const std::vector<Engine::Color>& reducedBody,
                         const std::vector<Engine::Color>& maskLow) {
  Coverage c;
  for (size_t i = 0; i < maskLow.size() && i < reducedBody.size(); ++i) {
    if (maskLow[i].a >= 0.9f) continue;
    ++c.total;
    const auto& p = reducedBody[i];
    // One channel at 0.9 or below is enough to count as paint, so pure yellow counts although its
    // red and green are 1.
    if (!(p.r > 0.9f && p.g > 0.9f && p.b > 0.9f)) ++c.painted;
  }
  // The extra 1 in the total avoids a division by zero for an empty letter, but also keeps small
  // letters below 100: 60 cells, all painted, give 6000 / 61 = 98.4, so 98.
  c.percent =
      static_cast<int>(std::nearbyint(static_cast<float>(c.painted) * 100.0f / static_cast<float>(c.total)));
  return c;
}

int FullCoverage(const std::vector<Engine::Color>& highMask, int size,
                 const std::vector<Engine::Color>& maskLow, Engine::Color paint) {
  // Edge cells can fail the paint test even when fully painted. With a paint of 0.5 in each
  // channel and a mask alpha of 0.85, the cell counts as letter but blends to 0.5 + 0.5 * 0.85 =
  // 0.925, which reads as unpainted. The result therefore depends on the colour as well as the
  // letter.
  std::vector<Engine::Color> body(highMask.size());
  for (size_t i = 0; i < highMask.size(); ++i)
    body[i] = LerpUnclamped(paint, Engine::Color::white(), highMask[i].a);
  return MeasureCoverage(ResizePixels(body, size, size, kLowTextureLength, kLowTextureLength), maskLow)
      .percent;
}

// ---- the plane ----

void StemNatureWritingPlane::Awake() {
  renderTexture = std::make_shared<Engine::RenderTexture>(kHighTextureLength, kHighTextureLength);
  // White means unpainted to MeasureCoverage, so the texture has to start out white.
  renderTexture->Clear(Engine::Color::white());
  bodyTexture = Engine::Texture2D::Create(kHighTextureLength, kHighTextureLength);
  if (brushCamera) brushCamera->targetTexture = renderTexture;
  if (rawImage) rawImage->SetTexture(renderTexture);
}

const LetterMasks* StemNatureWritingPlane::Masks(char letter) {
  if (letter < 'a' || letter > 'z') return nullptr;
  auto& masks = masks_[static_cast<size_t>(letter - 'a')];
  // Built on first request and then kept. The returned pointer leads into the plane's own array,
  // so it stays valid across the waits in ShowAlphabet for as long as the plane lives.
  if (!masks.high) masks = MakeLetterMasks(letter);
  return &masks;
}

Engine::Routine StemNatureWritingPlane::Show(char letter) {
  const auto* masks = Masks(letter);
  if (!masks) co_return;
  if (brushMask) SpriteMaterial(brushMask.Get())->SetMainTexture(masks->high);
  if (body) {
    if (!body->material) body->material = Engine::Material::Create("UI/Default");
    body->material->SetTexture("_MaskTex", masks->high);
  }
  maskLow = masks->low;
  co_await Engine::WaitForEndOfFrame();
  if (brushCamera) brushCamera->targetTexture = renderTexture;
  if (rawImage) rawImage->SetTexture(renderTexture);
  // Read once per letter here, since CalculatePercent needs these colours after each stroke.
  // ShowAlphabet also relies on them right after this routine ends.
  maskLowColors = maskLow->GetPixels();
  // The loop includes its upper bound, so it waits four times, after the one wait above. This
  // gives the brush camera time to render the wiped picture before it is copied; copied too early,
  // the last letter's marks could show in the body.
  for (int i = 0; i <= CLEAR_DELAY_FRAME; ++i) co_await Engine::WaitForEndOfFrame();
  Apply();
}

// ReadPixels takes its data from the active render texture, so ours is made active for the copy
// and released afterwards. OnApply has to come last, because its listener measures the texture
// filled here.
void StemNatureWritingPlane::Apply() {
  *Engine::RenderTexture::active = renderTexture;
  // One texture, read again after every stroke.
  bodyTexture->ReadPixels(
      {0, 0, static_cast<float>(renderTexture->width()), static_cast<float>(renderTexture->height())}, 0, 0);
  bodyTexture->Apply();
  if (body) {
    if (!body->material) body->material = Engine::Material::Create("UI/Default");
    body->material->SetMainTexture(bodyTexture);
  }
  *Engine::RenderTexture::active = nullptr;
  if (OnApply) OnApply();
}

int StemNatureWritingPlane::CalculatePercent() const {
  // Reports 0 until Show has loaded a letter's mask.
  if (maskLowColors.empty() || !bodyTexture) return 0;
  auto reduced = ResizePixels(bodyTexture->GetPixels(), bodyTexture->width(), bodyTexture->height(),
                              kLowTextureLength, kLowTextureLength);
  auto c = MeasureCoverage(reduced, maskLowColors);
  Debug::Log(Engine::Format("CalculatePercent : {0} / {1} : {2}%", c.painted, c.total, c.percent));
  return c.percent;
}

// ---- the brush ----

void StemNatureWritingBrush::Awake() {
  DisplayBrush(false);
  if (clearObject) clearObject->SetActive(false);
}

void StemNatureWritingBrush::ApplyColor(Engine::Color color) {
  for (auto& b : brushes)
    if (b)
      if (auto* r = b->gameObject()->GetComponent<Engine::SpriteRenderer>())
        SpriteMaterial(r)->SetColor(color);
}

Engine::Routine StemNatureWritingBrush::Clear() {
  // Has to stay active across a frame, or the brush camera would never draw it over the old marks.
  if (clearObject) clearObject->SetActive(true);
  co_await Engine::NextFrame();
  if (clearObject) clearObject->SetActive(false);
}

void StemNatureWritingBrush::DisplayBrush(bool show) {
  for (auto& b : brushes)
    if (b) b->gameObject()->SetActive(show);
}

Engine::Vector3 StemNatureWritingBrush::FindPos(Engine::Vector2 screen) const {
  if (!rect || !brushCamera) return {};
  auto local = rect->InverseTransformPoint({screen.x, screen.y, 0});
  auto size = rect->rect();
  // Maps a local offset from the rect's centre to 0..1, which presumes a centred pivot. At a width
  // of 400, x = 100 gives 0.25 + 0.5 = 0.75, while x = 300 gives 1.25 and is held at 1, so a
  // pointer outside stays on the edge.
  auto unit = [](float v) { return std::clamp(v + 0.5f, 0.0f, 1.0f); };
  float u = unit(local.x / size.width), v = unit(local.y / size.height);
  return brushCamera->ViewportToWorldPoint({u, v, 10});
}

bool StemNatureWritingBrush::IsInRect() const {
  if (brushes.empty() || !brushes[0]) return false;
  auto p = brushes[0]->localPosition();
  return p.x > -Limit && p.x < Limit && p.y > -Limit && p.y < Limit;
}

void StemNatureWritingBrush::Update() {
  auto* m = game.Get();
  auto* view = m ? m->Painting.Get() : nullptr;
  if (!view || !view->IsShowing() || !view->IsTouchable) {
    // Touch can be withdrawn in the middle of a stroke, for instance by Prompt. The release branch
    // below is then not reached, so the writing sound is stopped here.
    if (auto* source = SoundManager::FindAudioSource(writingSfxIdx); source && source->isPlaying())
      SoundManager::Stop(writingSfxIdx);
    return;
  }
  // The brushes move before the press is tested, because IsInRect looks at where the first brush
  // stands; the other way round it would judge the end of the previous stroke. Each brush keeps
  // its own z.
  if (Engine::Input::GetMouseButton(0)) {
    auto at = FindPos(Engine::Input::mousePosition());
    for (auto& b : brushes)
      if (b) b->SetPosition({at.x, at.y, b->position().z});
  }
  if (Engine::Input::GetMouseButtonDown(0) && IsInRect()) {
    DisplayBrush(true);
    if (!m->SoundData.writingPencil.empty())
      EngineExtension::PlaySound(m->SoundData.writingPencil, m->soundFolder(), 1.0f, true, writingSfxIdx);
    ExerciseTutorial::OnTouch();
  } else if (Engine::Input::GetMouseButtonUp(0)) {
    // Also runs when the press was outside the limits; the unchanged paint is then simply measured
    // once more.
    DisplayBrush(false);
    SoundManager::Stop(writingSfxIdx);
    if (view->Plane) view->Plane->Apply();
    ExerciseTutorial::OnTouch();
  }
}

// ---- the view ----

void StemNatureWritingView::Awake() {
  if (!Plane) Plane = Engine::FindObjectOfType<StemNatureWritingPlane>(true);
  if (!brush) brush = Engine::FindObjectOfType<StemNatureWritingBrush>(true);
}

void StemNatureWritingView::SetIsShowing(bool showing) {
  isShowing_ = showing;
  if (!Plane) return;
  Engine::Ref<StemNatureWritingView> self = this;
  Plane->OnApply = showing ? std::function<void()>([self] {
    if (self) self->OnApply();
  })
                           : nullptr;
}

Engine::Routine StemNatureWritingView::Show(WritingFrame::Keyword keyword) {
  letters_ = keyword.keyword;
  letterIndex_ = 0;
  // An empty word shows nothing and creates no tutorial.
  if (letters_.empty()) co_return;
  co_await ShowAlphabet(letters_[0]);
  Engine::Ref<StemNatureWritingView> self = this;
  auto prompt = [self] {
    if (self) self->OnTutorialOrAffordance();
  };
  ExerciseTutorial::CreateExerciseTutorial(gameObject(), prompt, prompt, "", "", 0);
}

Engine::Routine StemNatureWritingView::ShowAlphabet(char letter) {
  auto* m = game.Get();
  if (!m || !Plane || letter < 'a' || letter > 'z') co_return;
  const size_t i = static_cast<size_t>(letter - 'a');
  completePercent_ = completePercents[i];
  const auto* masks = Plane->Masks(letter);
  if (alphabetImage) {
    alphabetImage->SetSprite(masks->letter);
    alphabetImage->SetColor(Engine::Color::white());
    alphabetImage->SetEnabled(true);
  }
  if (outlineImage) {
    outlineImage->SetSprite(masks->letter);
    outlineImage->SetEnabled(true);
  }
  if (maskWithBgImage) maskWithBgImage->SetSprite(Engine::Sprite::FromTexture(masks->high));
  if (brush) {
    // The three colours repeat, so the fifth letter (index 4) takes colour 1. The wipe must finish
    // before Plane->Show copies the render texture.
    brush->ApplyColor(brushColors[static_cast<size_t>(letterIndex_ % 3)]);
    co_await brush->Clear();
  }
  co_await Plane->Show(letter);
  // A threshold the fully painted letter cannot reach would never end the letter.
  int full = FullCoverage(masks->high->GetPixels(), kHighTextureLength, Plane->maskLowColors,
                          brushColors[static_cast<size_t>(letterIndex_ % 3)]);
  // A threshold of 99 against a full measure of 98 becomes 98, for example. Only the working copy
  // changes, not the completePercents entry.
  if (completePercent_ > full) {
    // Straight to the engine log: a content fault to be seen in a normal run, where the wrapper's
    // warnings write nothing.
    Engine::Log::Warning(Engine::Format("Letter {0}: threshold {1}% lowered to {2}%, its full measure",
                                        std::string(1, letter), completePercent_, full));
    completePercent_ = full;
  }
  co_await WritingFrame::TriggerAndWait(animator.Get(), this, "show");
  // The game is fetched again after a wait, since it may have gone away while the routine was
  // suspended.
  if (auto* m2 = game.Get()) m2->PlayOnce(m2->SoundData.appearAlphabet);
  co_await Engine::WaitForSeconds(1);
  if (rawImage) rawImage->SetEnabled(true);
  if (Plane && Plane->body) Plane->body->SetEnabled(true);
  if (maskWithBgImage) maskWithBgImage->SetEnabled(true);
  // The brush reacts only with both flags set, so painting begins after the animation, the pause
  // and the switching on of the paint layers.
  SetIsShowing(true);
  IsTouchable = true;
}

Engine::Routine StemNatureWritingView::Hide() {
  if (rawImage) rawImage->SetEnabled(false);
  if (Plane && Plane->body) Plane->body->SetEnabled(false);
  if (maskWithBgImage) maskWithBgImage->SetEnabled(false);
  co_await WritingFrame::TriggerAndWait(animator.Get(), this, "hide");
  SetIsShowing(false);
  IsTouchable = false;
}

void StemNatureWritingView::OnApply() {
  // While GoToNext is finishing a letter, further copies are ignored, so one letter cannot be
  // completed twice.
  if (!Plane || advancing_) return;
  int percent = Plane->CalculatePercent();
  measures_.push_back(percent);
  if (percent >= completePercent_) StartRoutine(GoToNext(percent));
}

Engine::Routine StemNatureWritingView::GoToNext(int percent) {
  advancing_ = true;
  SetIsShowing(false);
  IsTouchable = false;
  bool movedUp = false;
  // Below 100 there may be gaps, so the white letter image moves one place up among its siblings
  // and fades to the brush colour to fill them. letterIndex_ has not advanced yet, so the colour
  // matches the strokes.
  if (percent <= 99 && alphabetImage) {
    auto* t = alphabetImage->transform();
    t->SetSiblingIndex(t->GetSiblingIndex() + 1);
    movedUp = true;
    Engine::TweenColor(alphabetImage.Get(), brushColors[static_cast<size_t>(letterIndex_ % 3)],
                       colorFadeDuration);
    co_await Engine::WaitForSeconds(colorFadeDuration);
  }
  if (completeParticle) completeParticle->Play();
  if (auto* m = game.Get()) co_await m->PlayOneShotWait(m->SoundData.correct);
  co_await Hide();
  if (auto* m = game.Get(); m && m->AlphabetTrain) co_await m->AlphabetTrain->CompleteOne(letterIndex_);
  // Undone only if it was done, and after Hide, so that the sibling order does not drift from
  // letter to letter: index 2 goes to 3 and back to 2.
  if (movedUp && alphabetImage) {
    auto* t = alphabetImage->transform();
    t->SetSiblingIndex(std::max(0, t->GetSiblingIndex() - 1));
  }
  ++letterIndex_;
  // Cleared before the next letter is shown; left set, it would make OnApply ignore that letter's
  // strokes.
  advancing_ = false;
  if (static_cast<size_t>(letterIndex_) < letters_.size()) {
    co_await ShowAlphabet(letters_[static_cast<size_t>(letterIndex_)]);
    co_return;
  }
  auto* m = game.Get();
  if (!m) co_return;
  if (m->AlphabetTrain) co_await m->AlphabetTrain->CompleteAll();
  if (auto* m2 = game.Get()) co_await m2->stateMachine.Change(std::make_shared<MoveState>());
}

void StemNatureWritingView::OnTutorialOrAffordance() {
  if (outlineAnimator) outlineAnimator->SetTrigger("affordance");
  // The outline pulses on each call, but the spoken prompt follows only when the counter allows
  // it.
  if (!affordanceCount_.Next()) return;
  StartRoutine(Prompt());
}

Engine::Routine StemNatureWritingView::Prompt() {
  auto* m = game.Get();
  if (!m) co_return;
  // The tutorial is paused so that it does not prompt again over the narration, and painting is
  // blocked until the line has been spoken.
  ExerciseTutorial::Pause();
  IsTouchable = false;
  co_await m->SayWait(m->NarrationData.writeTheWordWithYourFinger);
  ExerciseTutorial::Resume();
  IsTouchable = true;
}

}  // namespace StemNatureWriting
