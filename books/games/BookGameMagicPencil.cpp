/*
 * Runs the rubbing game from set-up to its end. InitGame lays a rubbable copy over the pictures
 * and leaves every copy untouchable until the opening sound or the pen's tutorial move calls
 * Release. Pointer events then reach a copy, which asks the game for the right to paint, clears
 * texels in its own texture and measures the result at each lift. A copy rubbed far enough fades
 * out and calls CheckFinish, which plays the sounds and either frees the remaining copies or ends
 * the game. nowPaintId ties these steps together: it names the one picture being worked on, or is
 * -1.
 */
#include "books/games/BookGameMagicPencil.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "books/reader/AnimationBase.h"
#include "books/reader/Book.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/Material.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace VeskBook2::Game {

namespace {

// Null for a missing parent or an index out of range, so lookups can be nested without checks in
// between.
Engine::GameObject* ChildOf(Engine::GameObject* parent, int index) {
  if (!parent || index < 0 || index >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(index)->gameObject();
}

Engine::Vector2 Viewport() {
  auto* camera = Engine::Camera::main();
  if (!camera) return {};
  auto v = camera->ScreenToViewportPoint(Engine::Input::mousePosition());
  return {v.x, v.y};
}

void PlayThen(const std::shared_ptr<Engine::AudioClip>& clip, std::function<void()> done) {
  SoundManager::PlayOneShot(clip, 1, 0, std::move(done));
}

}  // namespace

// ---- the grey copy ----

void RemoveImage::SetCanvas(int slot, Engine::RectTransform* rect) {
  // The array belongs to the book and is shared, so a slot written here changes for the book and
  // the other copies too. It is never grown: a slot past its end is ignored.
  if (!canvas || slot < 0 || slot >= static_cast<int>(canvas->size())) return;
  (*canvas)[slot] = rect;
}

// Texels per unit of the rectangle: 80 texels across 400 units give 0.2. A side of zero gives 0
// instead of a division by zero. The rectangle must have its final size before this runs.
void RemoveImage::SetTextureRatio(float width, float height) {
  auto* rect = GetComponent<Engine::RectTransform>();
  auto size = rect ? rect->rect() : Engine::Rect{};
  textureRatio = {size.width != 0 ? width / size.width : 0, size.height != 0 ? height / size.height : 0};
}

// Rubbing works on a texture of the copy's own, so the picture's texture keeps its pixels. Both
// pixel lists start equal, which makes the rubbed share 0 until a lift refreshes removedImage.
void RemoveImage::SetImageFromTexture2D(const Engine::Texture2D& texture) {
  textureSize = {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  SetTextureRatio(textureSize.x, textureSize.y);
  tex = Engine::Texture2D::Create(texture.width(), texture.height(), Engine::TextureFormat::RGBA32, true);
  auto pixels = texture.GetPixels32();
  tex->SetPixels32(pixels);
  tex->Apply();
  originalImage = std::move(pixels);
  removedImage = originalImage;
  if (auto* raw = GetComponent<Engine::RawImage>()) raw->SetTexture(tex);
}

// Turns the pointer into texel coordinates of this copy; they may lie outside the texture, and
// PaintTexture clamps them.
Engine::Vector2 RemoveImage::GetPos() const {
  auto v = Viewport();
  auto* rect = GetComponent<Engine::RectTransform>();
  auto size = rect ? rect->rect() : Engine::Rect{};
  if (size.width == 0 || size.height == 0) return {};
  auto local = transform()->localPosition();
  auto sizeOf = [this](int i) {
    auto* r = canvas && i < static_cast<int>(canvas->size()) ? (*canvas)[i].Get() : nullptr;
    return r ? r->rect() : Engine::Rect{};
  };
  auto w0 = sizeOf(0), w1 = sizeOf(1), w2 = sizeOf(2);
  Engine::Vector2 book;
  if (w1.width != 0 && w1.height != 0) {
    // The pointer is measured from the centre of rectangle 0, then scaled from rectangle 1 to
    // rectangle 2. With widths 1000, 1000 and 2000, a viewport x of 0.75 gives (750 - 500) / 1000
    // * 2000 = 500.
    book = {(v.x * w0.width - w0.width / 2) / w1.width * w2.width,
            (v.y * w0.height - w0.height / 2) / w1.height * w2.height};
  } else if (manager) {
    // Without the book's canvas rectangles the book units of the pointer serve.
    book = manager->GetMousePos();
  }
  // Half the size is added because local is taken as the middle of the copy. With book x -460,
  // local x -500, width 400 and 80 texels: (-460 + 500 + 200) * 80 / 400 = texel 48.
  return {(book.x - local.x + size.width / 2) * textureSize.x / size.width,
          (book.y - local.y + size.height / 2) * textureSize.y / size.height};
}

// Clears texels around the stroke from s to e, both in texels. The caller must call Apply
// afterwards, as the handlers do.
void RemoveImage::PaintTexture(Engine::Vector2 s, Engine::Vector2 e, bool down) {
  if (!tex) return;
  // The brush radius in texels, rounded down; the vertical ratio serves both axes. A ratio of 0.2
  // and a width of 50 give 10.
  int r = static_cast<int>(textureRatio.y * lineWidth);
  int w = tex->width(), h = tex->height();
  // The stroke's box grown by r, upper bounds exclusive: a tap at (48, 36) with r = 10 covers
  // columns 38 to 57 and rows 26 to 45. A stroke wholly off the texture collapses to an empty box
  // and returns below.
  int x0 = std::clamp(static_cast<int>(std::min(s.x, e.x)) - r, 0, w);
  int x1 = std::clamp(static_cast<int>(std::max(s.x, e.x)) + r, 0, w);
  int y0 = std::clamp(static_cast<int>(std::min(s.y, e.y)) - r, 0, h);
  int y1 = std::clamp(static_cast<int>(std::max(s.y, e.y)) + r, 0, h);
  if (x1 <= x0 || y1 <= y0) return;
  auto d = e - s;
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  bool tap = d.x * d.x + d.y * d.y < 1e-10f;
  // Without a direction the line test would hold for every texel, since both of its sides are 0,
  // and a resting drag would clear the whole box. Only a press may do that.
  if (tap && !down) return;
  int bw = x1 - x0, bh = y1 - y0;
  if (tap) {
    tex->SetPixels32(x0, y0, bw, bh, std::vector<Engine::Color32>(static_cast<size_t>(bw) * bh));
    return;
  }
  // The texels within r of the line form one run per row: found around the line's crossing and
  // cleared as a run.
  float c = s.y * d.x - s.x * d.y, reach = static_cast<float>(r) * length;
  // One row of clear texels, as wide as the widest possible run and reused for every row.
  std::vector<Engine::Color32> clear(static_cast<size_t>(bw));
  for (int j = y0; j < y1; ++j) {
    // The value tested is the texel's distance from the line times the stroke's length, so
    // comparing it with r * length needs no division. For (15, 15) to (35, 35) and r = 10, reach
    // is about 282.8: in row 5, column 19 gives 280 and is inside, column 20 gives 300 and is not.
    float rowPart = d.x * static_cast<float>(j);
    auto inside = [&](int i) { return std::fabs(d.y * static_cast<float>(i) - rowPart + c) <= reach; };
    int lo = x0, hi = x1;
    if (d.y != 0) {
      // Solves the line for this row. In the same example row 5 has its centre at 5 and half at
      // about 14.1, so the guess, clamped to the box, is 5 to 21 and is then trimmed to 5 to 20,
      // end exclusive.
      float centre = (rowPart - c) / d.y, half = reach / std::fabs(d.y);
      // Clamped while still a float: an almost level stroke has a tiny d.y, and the quotient could
      // be too large for an int.
      int from = static_cast<int>(
          std::clamp(std::floor(centre - half), static_cast<float>(x0), static_cast<float>(x1)));
      int to = static_cast<int>(
          std::clamp(std::ceil(centre + half) + 1, static_cast<float>(x0), static_cast<float>(x1)));
      // The guess is only a start: the run's ends follow the per-texel test.
      int mid = static_cast<int>(
          std::clamp(std::round(centre), static_cast<float>(x0), static_cast<float>(x1 - 1)));
      // Rounding, or the clamp to the box, can put mid just beside the run, so its neighbours are
      // tried too. If none is inside, the row has nothing to clear.
      if (!inside(mid)) {
        if (mid > x0 && inside(mid - 1))
          --mid;
        else if (mid + 1 < x1 && inside(mid + 1))
          ++mid;
        else
          continue;
      }
      // From here lo <= mid < hi holds, so the run has at least one texel. The loops pull the ends
      // in or push them out until they match the test.
      lo = std::clamp(from, x0, mid);
      while (lo < mid && !inside(lo)) ++lo;
      while (lo > x0 && inside(lo - 1)) --lo;
      hi = std::clamp(to, mid + 1, x1);
      while (hi > mid + 1 && !inside(hi - 1)) --hi;
      while (hi < x1 && inside(hi)) ++hi;
    } else if (!inside(x0)) {
      // On a level stroke the test does not depend on the column, so one texel decides for the
      // whole row.
      continue;
    }
    tex->SetPixels32(lo, j, hi - lo, 1,
                     std::span<const Engine::Color32>(clear.data(), static_cast<size_t>(hi - lo)));
  }
}

float RemoveImage::CalculatePercent2() const {
  size_t counted = 0, removed = 0;
  size_t n = std::min(originalImage.size(), removedImage.size());
  // Counted without branches: most texels are alike, the few edges would mispredict.
  for (size_t i = 0; i < n; i += 2) {
    size_t visible = originalImage[i].a != 0;
    counted += visible;
    // Only texels that were visible at the start count, so rubbing transparent parts earns
    // nothing. A patch of 20 x 25 with 20 x 20 cleared gives 200 of 250 sampled texels, exactly
    // 80, which does not yet pass FinishPercent.
    removed += visible & static_cast<size_t>(!(removedImage[i] == originalImage[i]));
  }
  if (counted == 0) return 100;
  return static_cast<float>(removed) / static_cast<float>(counted) * 100;
}

void RemoveImage::MouseDown() {
  // StartPaint comes last because it claims the picture; an untouchable copy must not take the
  // claim.
  if (!ableTouch || !manager || !manager->StartPaint(index)) return;
  touch = true;
  auto p = GetPos();
  PaintTexture(p, p, true);
  tempPos = p;
  if (tex) tex->Apply();
  if (OnMouseDownComplete) OnMouseDownComplete();
}

void RemoveImage::MouseDrag() {
  if (!ableTouch || !touch) return;
  auto p = GetPos();
  PaintTexture(tempPos, p, false);
  auto d = p - tempPos;
  // The stroke's start stays put while the pointer has hardly moved, so tiny moves add up until
  // they are long enough to paint.
  if (d.x * d.x + d.y * d.y >= 1e-10f) tempPos = p;
  if (tex) tex->Apply();
  if (OnMouseDragComplete) OnMouseDragComplete();
}

// A lift below the limit keeps the game's claim, so the same picture must be finished before
// another accepts a press.
void RemoveImage::MouseUp() {
  if (!ableTouch || !touch) return;
  if (tex) removedImage = tex->GetPixels32();
  if (CalculatePercent2() > FinishPercent) {
    // Switched off before the fade starts, so further presses and lifts on this copy are ignored.
    ableTouch = false;
    StartRoutine(DestroySticker());
  }
  touch = false;
  if (OnMouseUpComplete) OnMouseUpComplete();
}

Engine::Routine RemoveImage::DestroySticker() {
  auto* raw = GetComponent<Engine::RawImage>();
  for (float t = 0; t < FadeTime;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // The last frame may overshoot the fade time, hence the floor at 0.
    if (raw) raw->SetColor({1, 1, 1, std::max(0.f, 1 - t / FadeTime)});
  }
  Engine::Ref<BookGameMagicPencil> game = manager;
  Engine::Destroy(gameObject());
  // The object goes at the end of the frame, so the game still hears of it here.
  if (game) game->CheckFinish();
}

// ---- the game ----

std::string BookGameMagicPencil::MaterialPath(shaderLavel level) {
  switch (level) {
    case shaderLavel::LEVEL1:
      return "BookPageCommon/Art/FX/GrayMagicPen_Level1";
    case shaderLavel::LEVEL2:
      return "BookPageCommon/Art/FX/GrayMagicPen_Level2";
    case shaderLavel::LEVEL3:
      return "BookPageCommon/Art/FX/GrayMagicPen_Level3";
  }
  // A value outside the enum gives an empty path, and SetImage then leaves the material alone.
  return {};
}

void BookGameMagicPencil::InitGame() {
  isPlaying = false;
  time = 0;
  // Cleared here because SetImage only appends to it.
  objectsPosition.clear();
  count = 0;
  nowPaintId = -1;
  maxCount = static_cast<int>(images.size());
  for (auto& image : images)
    if (auto* animation = image ? image->GetComponent<Animation::AnimationBase>() : nullptr)
      animation->Stop();
  // The layer's children are found by position, not by name: 0 holds the copies, 1 holds the
  // cursor as its first child, 2 holds the pen.
  parent = ChildOf(touchBlock.Get(), 0);
  tutorial_affordance = ChildOf(touchBlock.Get(), 2);
  pen_cursor = ChildOf(ChildOf(touchBlock.Get(), 1), 0);
  if (penObject && tutorial_affordance) {
    pen = Engine::Instantiate(penObject.Get(), tutorial_affordance->transform());
    pen->SetActive(true);
    penAnimator = pen->GetComponent<Engine::Animator>();
    if (auto* animator = pen->GetComponent<BookGameMagicPencilAnimator>()) {
      Engine::Ref<BookGameMagicPencil> self = this;
      animator->OnComplete = [self] {
        if (self) self->OnFinishAni();
      };
    }
  }
  SetImage();
  // The pictures still to be finished, from which idle hints choose; CheckFinish removes each one
  // when it is done.
  objectsIndexList.clear();
  for (int i = 0; i < maxCount; ++i) objectsIndexList.push_back(i);
  CommonExtension::Shuffle(objectsIndexList);
  StartOpening();
}

void BookGameMagicPencil::SetImage() {
  removeImagesList.clear();
  // Levels are used only if there is one for each picture; otherwise an error is logged and the
  // copies keep their material.
  bool levels = imagesShaderLevel.size() == images.size();
  auto* book = Books::Book::Instance();
  for (size_t i = 0; i < images.size(); ++i) {
    auto* picture = images[i].Get();
    if (!picture || !grayObject || !parent) {
      // A placeholder keeps both lists in step with images, so a picture's index is valid in all
      // of them.
      removeImagesList.emplace_back(nullptr);
      objectsPosition.push_back({});
      continue;
    }
    auto* copy = Engine::Instantiate(grayObject.Get(), parent->transform());
    copy->SetActive(true);
    copy->transform()->SetRotation(picture->transform()->rotation());
    copy->transform()->SetLocalScale(picture->transform()->localScale());
    auto* pictureRect = picture->GetComponent<Engine::RectTransform>();
    auto* copyRect = copy->GetComponent<Engine::RectTransform>();
    auto at = picture->transform()->localPosition();
    if (pictureRect && copyRect) {
      copyRect->SetSizeDelta(pictureRect->sizeDelta());
      // Makes the two rectangles coincide when their pivots differ: with picture pivot 0, copy
      // pivot 0.5 and width 400, the copy moves 200 to the right.
      auto shift = pictureRect->pivot() - copyRect->pivot();
      auto size = pictureRect->sizeDelta();
      at = {at.x - shift.x * size.x, at.y - shift.y * size.y, 0};
    }
    copy->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* raw = copy->GetComponent<Engine::RawImage>();
    if (!levels) Debug::LogError("imageshaderlevel length zero");
    if (levels && raw) {
      auto path = MaterialPath(imagesShaderLevel[i]);
      auto asset = path.empty() ? nullptr : Engine::Resources::Load<Engine::DataAsset>(path);
      if (asset) {
        const auto& data = asset->data();
        auto shader = data.is_object() && data.contains("shader") && data["shader"].is_string()
                          ? data["shader"].get<std::string>()
                          : path;
        raw->material = Engine::Material::Create(shader);
      }
    }
    auto* gray = copy->GetComponent<RemoveImage>();
    if (!gray) gray = copy->AddComponent<RemoveImage>();
    auto* source = picture->GetComponent<Engine::RawImage>();
    // Without a Texture2D the copy has nothing to paint, and its share counts as 100, so its first
    // lift finishes it.
    if (auto texture = source ? std::dynamic_pointer_cast<Engine::Texture2D>(source->texture()) : nullptr)
      gray->SetImageFromTexture2D(*texture);
    // Must come before SetCanvas, which writes through this pointer.
    gray->SetCanvasArray(book ? &book->canvas : nullptr);
    gray->SetCanvas(2, GetComponent<Engine::RectTransform>());
    gray->SetLineWidth(lineWidth);
    gray->SetIndex(static_cast<int>(i));
    gray->SetManager(this);
    gray->SetAbleTouch(false);
    gray->OnMouseDownComplete = [this] { OnMouseDownAction(); };
    gray->OnMouseDragComplete = [this] { OnMouseDragAction(); };
    gray->OnMouseUpComplete = [this] { OnMouseUpAction(); };
    // World positions, since the pen's holder, which has another parent, is later placed with
    // SetPosition.
    objectsPosition.push_back(copy->transform()->position());
    removeImagesList.emplace_back(gray);
  }
}

void BookGameMagicPencil::StartOpening() {
  std::string name = narr_magic_pencil ? narr_magic_pencil->name() : std::string();
  std::string path = "Audio/Game/Magicpencil/" + name;
  // In the tutorial the sound's end releases nothing; the copies wait for the pen's move to end,
  // in OnFinishAni.
  if (IsTutorial()) {
    EngineExtension::PlayOneShotSound(path, "BookPageCommon", 0, EngineExtension::Action{});
    StartTutorial();
    return;
  }
  Engine::Ref<BookGameMagicPencil> self = this;
  EngineExtension::PlayOneShotSound(path, "BookPageCommon", 0, [self] {
    if (self) self->Release();
  });
}

void BookGameMagicPencil::Release() {
  isPlaying = true;
  for (auto& copy : removeImagesList)
    if (copy) copy->SetAbleTouch(true);
}

void BookGameMagicPencil::StartTutorial() {
  if (!removeImagesList.empty()) {
    int pick = Engine::Random::Range(0, static_cast<int>(removeImagesList.size()));
    if (tutorial_affordance && pick < static_cast<int>(objectsPosition.size()))
      tutorial_affordance->transform()->SetPosition(objectsPosition[pick]);
  }
  // Remembered so that OnFinishAni can tell which move ended: the tutorial releases the copies, a
  // hint only restarts the idle time.
  currentAniTrigger = "tutorial";
  if (penAnimator) penAnimator->SetTrigger("tutorial");
}

void BookGameMagicPencil::OnFinishAni() {
  time = 0;
  if (penAnimator && !currentAniTrigger.empty()) penAnimator->ResetTrigger(currentAniTrigger);
  if (currentAniTrigger == "tutorial") Release();
}

// Idle time grows only while the game is playing and no copy is being rubbed.
void BookGameMagicPencil::Update() {
  if (isTouch) {
    if (pen_cursor) {
      auto at = GetMousePos();
      pen_cursor->transform()->SetLocalPosition({at.x, at.y, 0});
    }
    time = 0;
    return;
  }
  if (!isPlaying) {
    time = 0;
    return;
  }
  time += Engine::Time::deltaTime();
  if (time <= AffordanceTime) return;
  if (!objectsIndexList.empty()) {
    int pick = objectsIndexList[Engine::Random::Range(0, static_cast<int>(objectsIndexList.size()))];
    if (tutorial_affordance && pick < static_cast<int>(objectsPosition.size()))
      tutorial_affordance->transform()->SetPosition(objectsPosition[pick]);
  }
  // Passes for counts 0, 1 and 2, so three hints speak and later ones only move the pen.
  if (affordance_narr_count <= 2) {
    ++affordance_narr_count;
    SoundManager::PlayOneShot(narr_magic_pencil, 1, 0);
  }
  currentAniTrigger = "affordance";
  if (penAnimator) penAnimator->SetTrigger("affordance");
  time = 0;
}

bool BookGameMagicPencil::StartPaint(int picture) {
  if (nowPaintId == picture || nowPaintId == -1) {
    nowPaintId = picture;
    return true;
  }
  // A refused press still shows the child is active, so it puts off the next hint.
  time = 0;
  return false;
}

void BookGameMagicPencil::OnMouseDownAction() {
  isTouch = true;
  if (pen_cursor) pen_cursor->SetActive(true);
  SoundManager::Play(effect_pencil, true, 1, 0);
}

void BookGameMagicPencil::OnMouseDragAction() { isTouch = true; }

void BookGameMagicPencil::OnMouseUpAction() {
  isTouch = false;
  if (pen_cursor) pen_cursor->SetActive(false);
  SoundManager::Stop(0);
}

void BookGameMagicPencil::CheckFinish() {
  // All copies stay locked until both sounds are over, so no new picture can be claimed in
  // between.
  for (auto& copy : removeImagesList)
    if (copy) copy->SetAbleTouch(false);
  latestCompleteId = nowPaintId;
  nowPaintId = -1;
  ++count;
  Engine::Ref<BookGameMagicPencil> self = this;
  int done = latestCompleteId;
  // A picture past the end of the list has no clip of its own, and a null one is passed on.
  auto keywordSound =
      done >= 0 && done < static_cast<int>(objectAudios.size()) ? objectAudios[done] : nullptr;
  PlayThen(effect_correct, [self, keywordSound] {
    if (!self) return;
    PlayThen(keywordSound, [self] {
      if (!self) return;
      auto& game = *self.Get();
      int id = game.latestCompleteId;
      if (id >= 0 && id < static_cast<int>(game.objectsKeyword.size()))
        if (auto* book = Books::Book::Instance())
          book->BookBookMagicPenDataCollection(game.objectsKeyword[id]);
      auto& list = game.objectsIndexList;
      list.erase(std::remove(list.begin(), list.end(), id), list.end());
      for (auto& copy : game.removeImagesList)
        if (copy) copy->SetAbleTouch(true);
      // With three pictures the first two finishes stop here; the third goes on to start the
      // pictures' animations and end the game.
      if (game.count < game.maxCount) return;
      for (auto& image : game.images) {
        if (!image) continue;
        for (auto* animation : image->GetComponents<Animation::AnimationBase>())
          if (animation->playOnStart) animation->Play();
      }
      game.latestCompleteId = -1;
      game.EndGame(GameType::MagicPencil);
    });
  });
}

}  // namespace VeskBook2::Game
