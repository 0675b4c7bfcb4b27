/*
 * Prepares a plane for painting and measures how much of it is painted. Init binds the masks and
 * line art, either from the board's current rect or from resource paths, and then starts a routine
 * that connects the paint target, clears it and calls back some frames later. Afterwards Apply
 * copies the paint target into bodyTexture, and CalculatePercent measures that copy, so Apply has
 * to come first.
 */
#include "activities/colour/colouring/ColoringPlane.h"

#include "activities/colour/colouring/ColoringHost.h"
#include "activities/colour/colouring/ColorsColoringBoard.h"
#include "engine/debug/Debug.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace Colouring {

namespace {

// Gives the renderer a default sprite material when it has none, so there is always one to put the
// mask on.
std::shared_ptr<Engine::Material> MaterialOf(Engine::SpriteRenderer* renderer) {
  if (!renderer->sharedMaterial()) renderer->SetMaterial(Engine::Material::Create("Sprites/Default"));
  return renderer->material();
}

}  // namespace

void ColoringPlane::Awake() {
  if (body && !body->material) body->material = Engine::Material::Create("Coloring/Body");
}

// Makes the material on demand as well, for a call that comes before Awake or a body assigned
// after it.
std::shared_ptr<Engine::Material> ColoringPlane::material() const {
  if (!body) return nullptr;
  if (!body->material) body->material = Engine::Material::Create("Coloring/Body");
  return body->material;
}

// Without a host nothing is bound and the callback is never called. A second Init before the first
// is done replaces the callback, and StartPaintTarget stops the earlier routine, so only the later
// callback runs.
void ColoringPlane::Init(std::function<void()> callback) {
  auto* m = host.Get();
  if (!m) return;
  action = std::move(callback);
  // The plane's own rawImage and outline references are redirected to the rect's widgets, so the
  // paint target shows up on that rect.
  if (auto* item = m->CurrentRect()) {
    // The colours board: the rect brings its masks and widgets; nothing is loaded.
    if (brushMask) MaterialOf(brushMask.Get())->SetMainTexture(item->mask);
    if (auto mat = material()) mat->SetTexture("_MaskTex", item->mask);
    maskLow = item->maskLow;
    if (item->rawImage) rawImage = item->rawImage;
    rawImageOutline = item->line;
    StartPaintTarget(m->RenderSize);
    return;
  }
  const bool rhyme = m->family() == ColoringFamily::Rhyme;
  // Formats set beforehand are kept. The second form gives paths such as
  // "Shapes_Coloring10001/plane1_mask", with the type, the exercise and the plane index filled in.
  if (MaskPath.empty()) MaskPath = rhyme ? "Coloring{0}/plane{1}_mask" : "{0}_Coloring{1}/plane{2}_mask";
  if (MaskLowPath.empty())
    MaskLowPath = rhyme ? "Coloring{0}/plane{1}_mask_low" : "{0}_Coloring{1}/plane{2}_mask_low";
  if (OutlinePath.empty()) OutlinePath = rhyme ? "Coloring{0}/plane{1}" : "{0}_Coloring{1}/plane{2}";
  auto path = [&](const std::string& format) {
    return rhyme ? Engine::Format(format, m->ExerciseID(), m->index)
                 : Engine::Format(format, m->zentriType, m->ExerciseID(), m->index);
  };
  auto mask = Engine::Resources::Load<Engine::Texture2D>(path(MaskPath));
  // A missing asset is logged and Init carries on, so the callback still comes.
  if (!mask) Debug::LogErrorFormat("not load Resources : {0}", path(MaskPath));
  if (brushMask) MaterialOf(brushMask.Get())->SetMainTexture(mask);
  if (auto mat = material()) mat->SetTexture("_MaskTex", mask);
  maskLow = Engine::Resources::Load<Engine::Texture2D>(path(MaskLowPath));
  if (!maskLow) Debug::LogErrorFormat("not load Resources : {0}", path(MaskLowPath));
  auto outline = Engine::Resources::Load<Engine::Sprite>(path(OutlinePath));
  // The path may hold a plain texture instead of a sprite; it is then wrapped in one.
  if (!outline) {
    if (auto texture = Engine::Resources::Load<Engine::Texture2D>(path(OutlinePath)))
      outline = Engine::Sprite::FromTexture(texture);
  }
  if (!outline) Debug::LogErrorFormat("not load Resources : {0}", path(OutlinePath));
  if (rawImageOutline && outline) rawImageOutline->SetSprite(outline);
  StartPaintTarget(m->RenderSize);
}

void ColoringPlane::StartPaintTarget(int size) {
  // The target is square, so comparing the width is enough. One of the right size is reused with
  // its old paint, which DelayInit clears.
  if (!renderTexture || renderTexture->width() != size) {
    renderTexture = std::make_shared<Engine::RenderTexture>(size, size);
    renderTexture->Clear(Engine::Color::white());
  }
  // Stops a routine left from an earlier Init, which would otherwise clear the paint and call back
  // a second time.
  StopAllRoutines();
  StartRoutine(DelayInit());
}

Engine::Routine ColoringPlane::DelayInit() {
  co_await Engine::WaitForEndOfFrame();
  if (brushCamera) brushCamera->targetTexture = renderTexture;
  if (rawImage) rawImage->SetTexture(renderTexture);
  maskLowColors = maskLow ? maskLow->GetPixels() : std::vector<Engine::Color>{};
  co_await Engine::WaitForEndOfFrame();
  // The clear waits a frame after the camera got its target, so that it lands in this texture. The
  // host is fetched again because it may have gone during the waits.
  if (auto* m = host.Get()) m->Clear();
  // Lets the clear be drawn before the callback allows painting.
  for (int i = 0; i < ClearDelayFrame; ++i) co_await Engine::WaitForEndOfFrame();
  if (action) action();
}

void ColoringPlane::Apply() { ApplyTexture("_MainTex"); }

// ReadPixels reads from the active render texture, so the target is made active first and released
// at the end. Each call makes a new texture, and with no paint target the previous snapshot stays.
void ColoringPlane::ApplyTexture(const std::string& propertyName) {
  if (!renderTexture) return;
  *Engine::RenderTexture::active = renderTexture;
  const int size = renderTexture->width();
  bodyTexture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, false);
  bodyTexture->ReadPixels(
      {0, 0, static_cast<float>(renderTexture->width()), static_cast<float>(renderTexture->height())}, 0, 0);
  bodyTexture->Apply();
  if (auto mat = material()) mat->SetTexture(propertyName, bodyTexture);
  *Engine::RenderTexture::active = nullptr;
}

// Gives nothing before the first snapshot, without a host or when no share can be worked out;
// lastFullyPainted_ then keeps its former value.
std::optional<int> ColoringPlane::CalculatePercent() {
  auto* m = host.Get();
  if (!bodyTexture || !m) return std::nullopt;
  const int size = bodyTexture->width();
  const int lowSize = m->LowSize;
  // Shrinks a copy, because bodyTexture is the texture the body's material shows and must keep its
  // full size.
  bodyTextureLow = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, false);
  bodyTextureLow->SetPixels(bodyTexture->GetPixels());
  auto low = ResizePixels(bodyTextureLow->GetPixels(), size, size, lowSize, lowSize);
  bodyTextureLow->Resize(lowSize, lowSize);
  bodyTextureLow->SetPixels(low);
  bodyTextureLow->Apply();
  const bool whiteTarget =
      m->family() == ColoringFamily::Rhyme && m->CurrentColorType == ColoringColorType::white;
  auto share = CalculateShare(low, maskLowColors, whiteTarget);
  if (!share) return std::nullopt;
  // area is one more than the number of paintable samples, the way FullPercent counts it, hence
  // the - 1.
  lastFullyPainted_ = share->count == share->area - 1;
  return share->percent;
}

// Starting at 1 avoids dividing by zero when there is no mask and gives 0 then. It also keeps a
// full plane just short of 100: 300 paintable samples give 300 / 301, or 99.67 before the
// conversion to a whole number.
int ColoringPlane::FullPercent() const {
  int area = 1;
  for (auto& c : maskLowColors) area += c.a < 0.9f;
  return ToInt(ToFloat(area - 1) / ToFloat(area) * 100.0f);
}

}  // namespace Colouring
