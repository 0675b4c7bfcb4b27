/*
 * Runs a tracing exercise in which the child follows the same numbered points twice, first with a
 * guided arrow and then freely with a character. LoadData checks the row and decodes the strokes,
 * CreatePoint turns them into point objects, and SetPoint shows one stroke at a time. TraceArrow
 * sends touches to ArrowMove, which stage_ directs to the guided or the free pass. Both passes lay
 * line pieces through CreateDraw, log each segment and move on through SetNextPoint and
 * NextStroke. Between the passes ShowEffect and ResetBase run side by side; after the second,
 * Finish starts the celebration and the outro.
 */
#include "activities/reading_writing/rhyme_trace/RhymeTrace.h"

#include <algorithm>
#include <cmath>

#include "activities/reading_writing/trace_parts/TraceSceneParts.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/character/EquipmentManager.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace Rhyme {

using Engine::Vector2;

namespace {
// An index past the end gives a reference to an empty string, so LoadData can read columns before
// their lengths have been accepted. The string is static because the reference outlives the call.
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}
// The two looped sounds have separate channels, so SetPoint can stop its own without stopping the
// music.
constexpr int kMusicChannel = 99, kIntroChannel = 11;
// Used in CreateDraw when a piece's rectangle has no height.
constexpr float kPieceWidth = 40;
}  // namespace

// ---- the arrow ----

void TraceArrow::SetArrowImage(bool useArrow) {
  // Fade tints whichever image is chosen here, so this has to be called before StartSetPoint.
  arrowImage_ = useArrow ? sprite : hand;
  if (sprite) sprite->gameObject()->SetActive(useArrow);
  if (hand) hand->gameObject()->SetActive(!useArrow);
}

void TraceArrow::StartSetPoint(bool show) {
  // Two fades at once would both write the alpha and canTouch_, so the running one is stopped
  // first.
  StopRoutine(fade_);
  fade_ = StartRoutine(Fade(show));
}

Engine::Routine TraceArrow::Fade(bool show) {
  // Touches are off for the whole half second and come back only if the arrow was fading in.
  canTouch_ = false;
  for (float t = 0; t < 0.5f;) {
    co_await Engine::NextFrame();
    t = std::min(0.5f, t + Engine::Time::deltaTime());
    // At t = 0.25, k is 0.5 and the alpha is 128/255 in both directions; fading in ends at
    // 255/255.
    float k = t / 0.5f;
    // The hidden arrow keeps an alpha of 1 of 255.
    float a = (show ? 1 + 254 * k : 255 - 254 * k) / 255;
    if (arrowImage_) arrowImage_->SetColor({1, 1, 1, a});
  }
  canTouch_ = show;
}

// Turns screen pixels into canvas units measured from the centre. With a 2000 by 1000 screen and a
// 1000 by 500 canvas, the pixel (1500, 250) becomes (250, -125). Without a canvas the screen's own
// size is used.
Vector2 TraceArrow::GetLocalPosition(Vector2 screen) const {
  const float w = static_cast<float>(Engine::Screen::width()),
              h = static_cast<float>(Engine::Screen::height());
  const auto size = canvas ? canvas->rect().size() : Vector2{w, h};
  return {size.x * screen.x / w - size.x / 2, size.y * screen.y / h - size.y / 2};
}

void TraceArrow::OnPointerDown(Engine::PointerEventData& e) {
  if (gameManager) gameManager->ResetTimer();
  touch = true;
  if (!canTouch_ || !gameManager || !arrowTr) return;
  auto finger = GetLocalPosition(e.position);
  auto at = arrowTr->localPosition();
  // Keeps the gap between arrow and finger, which ArrowMove adds back, so the arrow does not jump
  // under the finger. An arrow at (100, 50) and a finger at (110, 40) store (-10, 10); a finger at
  // (130, 40) then asks for (120, 50).
  gameManager->SetTempPos(Vector2{at.x, at.y} - finger);
  gameManager->ArrowMove(finger);
  // From now on a long pause brings the outline's pulse instead of the tutorial.
  isfirstTouch_ = true;
}

void TraceArrow::OnDrag(Engine::PointerEventData& e) {
  if (gameManager) gameManager->ResetTimer();
  // The manager clears touch when the arrow is left or a stroke ends, so the rest of that drag is
  // ignored until the next press.
  if (touch && canTouch_ && gameManager) gameManager->ArrowMove(GetLocalPosition(e.position));
}

void TraceArrow::OnPointerUp(Engine::PointerEventData&) {
  touch = false;
  // The finger that reached the last point is lifted after the finish: the celebration stays.
  if (gameManager && gameManager->Stage() != GameStage::Finish) gameManager->ArrowAnimator(1);
}

// ---- the game ----

TraceGameManager::TraceGameManager() : ActivityManager(kSoundFolder, "RhymeTrace") {}

std::string TraceGameManager::CharacterPath(int row, const std::string& name) {
  return Engine::Format("Trace{0}/{1}", row, name);
}

// Failed checks refuse the exercise, whereas a missing picture or sound loaded after Accept is
// just logged and the game goes on without it.
bool TraceGameManager::LoadData() {
  auto row = ReadRow<Orvane::MasterTableRhymeTracing>();
  if (!row) return false;
  row_ = *row;
  const auto& r = row_;
  RowChecks need;
  // The places are fixed: 0 is the trace texture, 1 the base, 2 the background, 3 the line and 4
  // the effect image.
  need(r.ResourcePath.size() >= 5, "five resource paths");
  need(r.SoundEffect.size() >= 4, "four sound effects");
  auto first = Engine::TryParseHtmlColor(At(r.PaintColor, 0)),
       second = Engine::TryParseHtmlColor(At(r.PaintColor, 1));
  need(first && second, "two paint colours");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.CloseSentence, r.CloseSentenceAudio);
  auto path = [&](size_t i) { return Engine::Format("Trace{0}/{1}", exerciseID, At(r.ResourcePath, i)); };
  imageData_ = r.ResourcePath.empty() ? nullptr : ::Resources::Load<Engine::Texture2D>(path(0));
  bool traceable = false;
  if (imageData_) {
    TraceImageData data;
    data.SetObjectData(imageData_);
    // This is the number of strokes that NextStroke counts up to.
    maxStroke_ = data.GetPixelData();
    // CreatePoint looks for the ids 0 to count - 1 in every stroke, so none may be missing. A
    // stroke of one point could not be traced: maxPoint_ - 1 would be 0 and ArrowMove0 would
    // return at once.
    TraceStrokeRule rule;
    rule.ordersComplete = true;
    rule.minPoints = 2;
    auto broken = CheckStrokes(data.PointDic(), rule);
    if (broken) Debug::LogError(Engine::Format("trace data {0}: {1}", path(0), *broken));
    traceable = !broken;
    strokes_ = data.PointDic();
  } else if (!r.ResourcePath.empty()) {
    Debug::LogError(Engine::Format("{0} is null !", r.ResourcePath[0]));
  }
  need(traceable, "a trace texture of whole strokes of two points or more");
  // Below this line the indexes into ResourcePath and the two parsed colours are used without
  // further tests, so nothing that needs them may move above it.
  if (!Accept(need)) return false;
  auto sprite = [&](Engine::Image* image, size_t i) {
    if (!image) return;
    auto s = EngineExtension::LoadSprite(path(i));
    if (!s) Debug::LogError(Engine::Format("{0} is null !", r.ResourcePath[i]));
    image->SetSprite(s);
  };
  sprite(imageBg.Get(), 2);
  TraceScenes::CoverTheScreen(imageBg.Get());
  sprite(imageBase.Get(), 1);
  sprite(imageLine.Get(), 3);
  sprite(baseEffect.Get(), 4);
  soundBG_ = ::Resources::Load<Engine::AudioClip>(Engine::Format("{0}/{1}", kSoundFolder, r.SoundBg));
  if (!soundBG_) Debug::LogError(Engine::Format("{0} is null !", r.SoundBg));
  // A sound that fails to load still takes its place in the list, because Play picks sounds by
  // their position in the column.
  for (auto& name : r.SoundEffect) {
    soundEff_.push_back(::Resources::Load<Engine::AudioClip>(Engine::Format("{0}/{1}", kSoundFolder, name)));
    if (!soundEff_.back()) Debug::LogError(Engine::Format("{0} is null !", name));
  }
  if (capture) capture->SetImageName(r.PrewritingLable);
  arrow3D_ = r.Arrow.empty()
                 ? nullptr
                 : Engine::Resources::Load<Engine::TemplateAsset>(CharacterPath(exerciseID, r.Arrow));
  if (!arrow3D_) Debug::LogError(Engine::Format("{0} is null !", r.Arrow));
  // The colour of the first pass is also the colour of the cover that ResetBase draws over the
  // finished lines.
  baseBGColor_ = *first;
  auto tint = [](const Engine::Ref<Engine::GameObject>& piece, Engine::Color c) {
    if (piece)
      if (auto* image = piece->GetComponent<Engine::Image>()) image->SetColor(c);
  };
  // Piece 0 draws the first pass and piece 1 the second, each in its own colour.
  if (drawObjs.size() >= 2) {
    tint(drawObjs[0], *first);
    tint(drawObjs[1], *second);
  }
  return true;
}

void TraceGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  tutorial_ = !IsClear();
  // Switched off before LoadData can return early, so a refused exercise shows no effects either.
  for (auto& e : effect)
    if (e) e->SetActive(false);
  if (!LoadData()) return;
  stopwatch_.Reset();
}

void TraceGameManager::Start() {
  if (refused()) return;
  // The callback runs after the intro, when the manager may be gone, so it tests a Ref instead of
  // using this.
  Engine::Ref<TraceGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::zarn, row_.IntroSentence, row_.CloseSentence,
                row_.IntroSentenceAudio, row_.CloseSentenceAudio, [self] {
                  if (self) self->StartGame();
                });
}

// An index out of range or a sound that did not load is passed over in silence.
void TraceGameManager::Play(size_t i, int channel, bool loop) {
  if (i < soundEff_.size() && soundEff_[i]) {
    if (loop)
      SoundManager::Play(soundEff_[i], true, SoundManager::Volume(), channel);
    else
      SoundManager::PlayOneShot(soundEff_[i], 1, channel);
  }
}

void TraceGameManager::StartGame() {
  if (soundBG_) SoundManager::Play(soundBG_, true, 1, kMusicChannel);
  // The points must exist before SetPoint looks up stroke 0. The stage is still None here, so
  // touches do not move the arrow yet.
  CreatePoint();
  arrow->SetArrowImage(!tutorial_);
  drawObj_ = drawObjs.empty() ? nullptr : drawObjs[0];
  StartRoutine(SetPoint(0, true));
}

void TraceGameManager::CreatePoint() {
  int v = Engine::Random::Range(0, 4);
  for (auto& [stroke, pixels] : strokes_) {
    const int count = static_cast<int>(pixels.size());
    for (int k = 0; k < count; ++k) {
      // Pixels need not be listed in order, so each point is found by its id.
      auto it = std::find_if(pixels.begin(), pixels.end(), [k](const auto& p) { return p.Id() == k; });
      if (it == pixels.end() || !pointObj) continue;
      auto* object = Engine::Instantiate(pointObj.Get(), pointParent.Get());
      object->transform()->SetLocalPosition(
          {static_cast<float>(it->PosX()), static_cast<float>(it->PosY()), 0});
      auto* point = object->GetComponent<TracePoint>();
      if (k != 0 && k != count - 1 && point) {
        // The step is at least 1 and less than 4, so after the remainder a point never gets the
        // sprite of the inner point before it: 3 with a step of 2 gives 1. The two end points keep
        // the template's sprite.
        v = (v + Engine::Random::Range(1, 3)) % 4;
        point->SetSprite(v);
      }
      // Created hidden and at zero scale; SetPoint brings the points out later, stroke by stroke.
      object->transform()->SetLocalScale({0, 0, 0});
      object->SetActive(false);
      pointDic_[stroke][k] = point;
    }
  }
}

// Callers index the result with nowPoint_, so it has to follow the order of the points. Points
// already taken stay in pointDic_, since the second pass walks the same ones.
std::vector<Vector2> TraceGameManager::StrokePoints(int stroke) const {
  std::vector<Vector2> out;
  auto it = pointDic_.find(stroke);
  if (it == pointDic_.end()) return out;
  for (auto& [k, point] : it->second)
    if (point) {
      auto p = point->transform()->localPosition();
      out.push_back({p.x, p.y});
    }
  return out;
}

bool TraceGameManager::PointActive(int stroke, int order) const {
  auto it = pointDic_.find(stroke);
  if (it == pointDic_.end()) return false;
  auto p = it->second.find(order);
  return p != it->second.end() && p->second && p->second->Active();
}

void TraceGameManager::SetArrowPos(Vector2 p) {
  if (arrow && arrow->arrowTr) arrow->arrowTr->SetLocalPosition({p.x, p.y, 0});
}

Vector2 TraceGameManager::ArrowPos() const {
  if (!arrow || !arrow->arrowTr) return {};
  auto p = arrow->arrowTr->localPosition();
  return {p.x, p.y};
}

Engine::Routine TraceGameManager::SetPoint(int stroke, bool then) {
  Play(0, kIntroChannel, true);
  auto it = pointDic_.find(stroke);
  if (it == pointDic_.end()) {
    co_await Engine::NextFrame();
  } else {
    // Sets the limit that ArrowMove0, ArrowMove1 and SetNextPoint compare nowPoint_ with, so it
    // must belong to the current stroke.
    maxPoint_ = static_cast<int>(it->second.size());
    for (auto& [k, point] : it->second) {
      if (!point) continue;
      point->SetPoint();
      if (k == 0) {
        auto p = point->transform()->localPosition();
        SetArrowPos({p.x, p.y});
      }
      // The points appear a tenth of a second apart, so a stroke of five takes half a second
      // before the pause below.
      co_await Engine::WaitForSeconds(0.1f);
    }
  }
  SoundManager::Stop(kIntroChannel);
  co_await Engine::WaitForSeconds(0.5f);
  forwardDistance_ = 0;
  // The first pass fades its arrow in; the second makes a new character unless ShowEffect has
  // already left one.
  if (stage_ == GameStage::None || stage_ == GameStage::Paint1) {
    arrow->StartSetPoint(true);
  } else if (stage_ == GameStage::Paint2) {
    Create3DArrow();
  }
  if (then) {
    co_await Engine::WaitForSeconds(0.5f);
    StartTutorial();
  }
}

void TraceGameManager::StartTutorial() {
  // The stage becomes Paint1 at the end of the tutorial, or at once without one; until then
  // ArrowMove ignores the finger.
  if (tutorial_)
    StartRoutine(Tutorial());
  else
    stage_ = GameStage::Paint1;
}

Engine::Routine TraceGameManager::Tutorial() {
  // Holds back the idle count in Update, so no second animation starts over this one.
  isPlayingDirectAni_ = true;
  auto p = StrokePoints(0);
  // Shows at most three segments of half a second each: six points give 3, two points give 1, and
  // an empty stroke gives -1, so the loop is skipped.
  int n = std::min(static_cast<int>(p.size()) - 1, 3);
  for (int i = 0; i < n; ++i) {
    for (float t = 0;;) {
      SetArrowPos(Vector2::Lerp(p[static_cast<size_t>(i)], p[static_cast<size_t>(i + 1)], t / 0.5f));
      if (t / 0.5f > 1) break;
      co_await Engine::NextFrame();
      t += Engine::Time::deltaTime();
    }
  }
  arrow->StartSetPoint(false);
  // Waits as long as the fade lasts, because SetArrowImage changes which image the fade works on.
  co_await Engine::WaitForSeconds(0.5f);
  arrow->SetArrowImage(true);
  if (!p.empty()) SetArrowPos(p[0]);
  arrow->StartSetPoint(true);
  co_await Engine::WaitForSeconds(0.5f);
  isPlayingDirectAni_ = false;
  // The tutorial can also run again from Update, when the stage is already Paint1, so only None is
  // moved on.
  if (stage_ == GameStage::None) stage_ = GameStage::Paint1;
}

Engine::Routine TraceGameManager::IdleAnimation() {
  isPlayingDirectAni_ = true;
  for (float t = 0; t < 2;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // The effect image's alpha follows the curve over two seconds; at one second the curve is read
    // at 0.5.
    if (baseEffect) baseEffect->SetColor({1, 1, 1, curve.Evaluate(std::min(1.0f, t / 2))});
  }
  timer_ = 0;
  isPlayingDirectAni_ = false;
}

void TraceGameManager::Update() {
  // Idle time counts only while the child can trace, and starts from zero when tracing resumes.
  if (stage_ != GameStage::Paint1 && stage_ != GameStage::Paint2) {
    timer_ = 0;
    return;
  }
  if (isPlayingDirectAni_) return;
  timer_ += Engine::Time::deltaTime();
  if (timer_ <= 10) return;
  timer_ = 0;
  // A child in the tutorial who has not yet touched the arrow sees the tutorial again; otherwise
  // the outline pulses.
  if (tutorial_ && !arrow->IsFirstTouch())
    StartRoutine(Tutorial());
  else
    StartRoutine(IdleAnimation());
}

void TraceGameManager::ArrowMove(Vector2 finger) {
  Vector2 p = finger + tempPos_;
  if (stage_ == GameStage::Paint1)
    ArrowMove0(p);
  else if (stage_ == GameStage::Paint2)
    ArrowMove1(p);
}

void TraceGameManager::ArrowMove0(Vector2 p) {
  // Here nowPoint_ is the start of the current segment. Five points make segments 0 to 3, so at 4
  // the stroke is done.
  if (nowPoint_ >= maxPoint_ - 1) return;
  // The start point is still shown until the first move on the stroke, which takes it and starts
  // the time and the line of the first record.
  if (PointActive(nowStroke_, 0)) {
    DeletePoint(nowStroke_, 0);
    stopwatch_.Reset();
    saveLastDraw_ = 0;
  }
  auto points = StrokePoints(nowStroke_);
  auto out = TraceRules::PictureGuided({&points, nowPoint_, forwardDistance_, ArrowPos()}, p);
  // With touch cleared, the arrow stays where it is until the child presses again.
  if (out.action == TraceRules::GuidedAction::LeaveArrow) {
    arrow->touch = false;
    return;
  }
  if (out.action != TraceRules::GuidedAction::Advance && out.action != TraceRules::GuidedAction::TakePoint)
    return;
  forwardDistance_ = out.advance;
  SetArrowPos(out.to);
  if (out.action == TraceRules::GuidedAction::Advance) {
    CreateDraw(out.to, false);
    return;
  }
  if (out.lastSegment) {
    // A final piece goes into drawManager_; left open, it would be destroyed by NextStroke and the
    // line would lose its end.
    CreateDraw(out.to, true);
    // Logged before SetNextPoint, which moves nowPoint_ on and may start another stroke, while the
    // record reads both.
    TraceDataCollection(true);
    DeletePoint(nowStroke_, nowPoint_ + 1);
    SetNextPoint();
    saveLastDraw_ = 0;
    return;
  }
  CreateDraw(out.to, false);
  TraceDataCollection(true);
  // The next record's line starts from this index, so pieces already logged are not sent twice.
  saveLastDraw_ = drawManager_.DicCount().count(nowStroke_) ? drawManager_.DicCount().at(nowStroke_) : 0;
  DeletePoint(nowStroke_, nowPoint_ + 1);
  SetNextPoint();
  stopwatch_.Reset();
}

// The arrow follows the finger freely here, and nowPoint_ is the next point to reach, not the
// start of a segment: Start takes point 0 and moves on to 1.
void TraceGameManager::ArrowMove1(Vector2 p) {
  SetArrowPos(p);
  auto points = StrokePoints(nowStroke_);
  const bool started = drawManager_.ContainsKey(nowStroke_);
  const int since = started ? drawManager_.GetCountDifference(nowStroke_) : 0;
  auto count = [&] {
    return drawManager_.DicCount().count(nowStroke_) ? drawManager_.DicCount().at(nowStroke_) : 0;
  };
  switch (TraceRules::PictureFree(points, nowPoint_, started || nowPoint_ > 0, since, p)) {
    case TraceRules::PictureFreeAction::None:
      return;
    case TraceRules::PictureFreeAction::Start:
      stopwatch_.Reset();
      CreateDraw(p, false);
      // GetLine starts at this index; one less than the count keeps the piece just laid at the
      // start in the first record.
      saveLastDraw_ = count() - 1;
      drawManager_.SetLastIndex(nowStroke_);
      DeletePoint(nowStroke_, 0);
      SetNextPoint();
      return;
    case TraceRules::PictureFreeAction::Draw:
      CreateDraw(p, false);
      return;
    case TraceRules::PictureFreeAction::ReachPoint: {
      // On the last point the arrow and the line snap to the point itself, so the stroke ends
      // exactly there.
      if (nowPoint_ == maxPoint_ - 1) {
        p = points[static_cast<size_t>(nowPoint_)];
        SetArrowPos(p);
      }
      CreateDraw(p, false);
      TraceDataCollection(true);
      saveLastDraw_ = count();
      drawManager_.SetLastIndex(nowStroke_);
      DeletePoint(nowStroke_, nowPoint_);
      SetNextPoint();
      stopwatch_.Reset();
      return;
    }
    case TraceRules::PictureFreeAction::Fail: {
      // Closed as final so that the end of the failed line is in the list when GetLine reads it;
      // the pieces are taken back only after the record is made.
      CreateDraw(p, true);
      TraceDataCollection(false);
      arrow->touch = false;
      drawManager_.DeleteToLastPoint(nowStroke_);
      if (drawObject_) Engine::Destroy(drawObject_.Get());
      drawObject_ = drawObj_ ? Engine::Instantiate(drawObj_.Get(), drawParent.Get()) : nullptr;
      // The arrow and a fresh open piece go back to the last piece kept, where the child can press
      // and try again.
      const auto& kept = drawManager_.DrawDic().at(nowStroke_);
      if (!kept.empty() && kept.back()) {
        auto at = kept.back()->transform()->localPosition();
        if (drawObject_) {
          drawObject_->SetActive(true);
          drawObject_->transform()->SetLocalPosition(at);
        }
        SetArrowPos({at.x, at.y});
      }
      return;
    }
  }
}

// Lays the line as a chain of pieces. drawObject_ is the open piece, stretched from the last fixed
// one to p on each call; it is fixed in drawManager_ once it is long enough or final.
void TraceGameManager::CreateDraw(Vector2 p, bool final) {
  if (!drawObj_ || !drawParent) return;
  auto make = [&] {
    auto* piece = Engine::Instantiate(drawObj_.Get(), drawParent.Get());
    piece->SetActive(true);
    piece->transform()->SetLocalPosition({p.x, p.y, 0});
    return piece;
  };
  if (!drawManager_.ContainsKey(nowStroke_)) {
    drawManager_.DicAdd(nowStroke_);
    drawManager_.ListAdd(nowStroke_, make());
    drawObject_ = make();
    // The first call on a stroke lays the start piece and opens another, so there is no line to
    // close yet.
    final = false;
  }
  if (!drawObject_) drawObject_ = make();
  const auto& list = drawManager_.DrawDic().at(nowStroke_);
  Vector2 last = p;
  if (!list.empty() && list.back()) {
    auto at = list.back()->transform()->localPosition();
    last = {at.x, at.y};
  }
  float dist = Vector2::Distance(last, p);
  drawObject_->transform()->SetLocalPosition({p.x, p.y, 0});
  if (auto* rt = drawObject_->GetComponent<Engine::RectTransform>()) {
    // The piece reaches half its height past both ends, so neighbours overlap at bends. With w =
    // 40 and dist = 40 it is 80 wide and the pivot is 0.25, which puts p 20 units from its near
    // end.
    float w = rt->sizeDelta().y > 0 ? rt->sizeDelta().y : kPieceWidth;
    rt->SetSizeDelta({w + dist, w});
    rt->SetPivot({(w / 2) / (w + dist), 0.5f});
  }
  // The angle points from p back to the last piece: from (40, 0) to (0, 0) it is 180 degrees.
  // atan2 gives radians, hence the factor.
  drawObject_->transform()->SetLocalEulerAngles({0, 0, std::atan2(last.y - p.y, last.x - p.x) * 57.29578f});
  // Moves of 20 units or less only stretch the open piece, which keeps the number of pieces down.
  if (dist > 20 || final) {
    drawManager_.ListAdd(nowStroke_, drawObject_.Get());
    drawObject_ = final ? nullptr : make();
  }
}

void TraceGameManager::DeletePoint(int stroke, int order) {
  auto it = pointDic_.find(stroke);
  if (it == pointDic_.end()) return;
  auto p = it->second.find(order);
  // A point that is not there is skipped before the sound is played.
  if (p == it->second.end() || !p->second) return;
  Play(1);
  p->second->DeletePoint();
}

void TraceGameManager::SetNextPoint() {
  ++nowPoint_;
  forwardDistance_ = 0;
  // The passes end on different numbers because nowPoint_ means different things in them. With
  // four points the guided pass is over at 3, the start of no segment, and the free pass at 4,
  // past the last point.
  if (stage_ == GameStage::Paint2 && nowPoint_ >= maxPoint_) {
    arrow->touch = false;
    NextStroke();
  } else if (stage_ == GameStage::Paint1 && nowPoint_ >= maxPoint_ - 1) {
    arrow->touch = false;
    arrow->StartSetPoint(false);
    NextStroke();
  }
}

void TraceGameManager::NextStroke() {
  nowPoint_ = 0;
  ++nowStroke_;
  // The open piece is not in drawManager_, so it has to be removed here.
  if (drawObject_) {
    Engine::Destroy(drawObject_.Get());
    drawObject_ = nullptr;
  }
  if (nowStroke_ < maxStroke_) {
    // The old character goes after half a second and the next stroke is set up after one. The
    // order matters: Create3DArrow does nothing while a character still exists.
    if (stage_ == GameStage::Paint2) Set3DSPoint(false);
    StartRoutine(NextStrokeLater());
  } else if (stage_ == GameStage::Paint1) {
    drawObj_ = drawObjs.size() >= 2 ? drawObjs[1] : drawObj_;
    // Effect blocks tracing and the idle count while the two routines below prepare the second
    // pass.
    stage_ = GameStage::Effect;
    nowStroke_ = 0;
    StartRoutine(ResetBase());
    StartRoutine(ShowEffect());
  } else if (stage_ == GameStage::Paint2) {
    Finish();
  }
}

Engine::Routine TraceGameManager::NextStrokeLater() {
  co_await Engine::WaitForSeconds(1);
  co_await SetPoint(nowStroke_, false);
}

Engine::Routine TraceGameManager::ResetBase() {
  co_await Engine::WaitForSeconds(0.5f);
  auto cover = [this](float a) {
    if (baseBG) baseBG->SetColor({baseBGColor_.r, baseBGColor_.g, baseBGColor_.b, a});
  };
  for (float t = 0; t < 0.5f;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    cover(std::min(1.0f, t / 0.5f));
  }
  co_await Engine::NextFrame();
  // The lines are deleted while the cover is fully opaque, so they are not seen to vanish. This
  // has to happen before the second pass draws, about a second later.
  drawManager_.DeleteAll();
  for (float t = 0; t < 0.5f;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    cover(std::max(0.0f, 1 - t / 0.5f));
  }
}

namespace {
// Over `seconds`, each frame: the object's local position and uniform scale eased linearly from
// where they stand to the targets.
Engine::Routine MoveAndScale(Engine::Ref<Engine::GameObject> object, Engine::Vector3 to, float fromScale,
                             float toScale, float seconds) {
  // Without an object this returns at once and takes no time.
  if (!object) co_return;
  const Engine::Vector3 from = object->transform()->localPosition();
  for (float t = 0; t < seconds;) {
    co_await Engine::NextFrame();
    // The object may have been destroyed during the frame, so it is tested again after every wait.
    if (!object) co_return;
    t += Engine::Time::deltaTime();
    const float k = std::min(1.0f, t / seconds);
    const float scale = fromScale + (toScale - fromScale) * k;
    object->transform()->SetLocalPosition(Engine::Vector3::Lerp(from, to, k));
    object->transform()->SetLocalScale({scale, scale, scale});
  }
}
// Serves under the background and under the arrow alike, so the character ends at the same offset
// on either path.
const Engine::Vector3 kCharacterOffset{0, 0, -100};
}  // namespace

Engine::Routine TraceGameManager::ShowEffect() {
  stage_ = GameStage::Effect;
  co_await Engine::WaitForSeconds(0.5f);
  if (effect.size() > 0 && effect[0]) effect[0]->SetActive(true);
  if (arrow3D_ && !arrow3DD_) {
    arrow3DD_ = arrow3D_->Instantiate(baseBG ? baseBG->transform() : nullptr);
    arrow3DD_->transform()->SetLocalPosition(kCharacterOffset);
    arrow3DD_->transform()->SetLocalScale({580, 580, 580});
    ShowCharacterPart(false);
  }
  Play(2);
  co_await MoveAndScale(arrow3DD_, kCharacterOffset, 580, 500, 0.2f);
  co_await Engine::WaitForSeconds(0.8f);
  auto p = StrokePoints(0);
  // The arrow is put on the first point before the character is attached, so the glide below ends
  // there.
  if (!p.empty()) SetArrowPos(p[0]);
  if (arrow3DD_ && arrow->arrowTr) {
    // MoveAndScale reads its start from the local position, so the parent has to change before the
    // move begins.
    arrow3DD_->transform()->SetParent(arrow->arrowTr.Get(), true);
    co_await MoveAndScale(arrow3DD_, kCharacterOffset, 500, 250, 0.5f);
  } else {
    co_await Engine::WaitForSeconds(0.5f);
  }
  ArrowAnimator(1);
  // Set before SetPoint runs, because SetPoint chooses between arrow and character by the stage.
  stage_ = GameStage::Paint2;
  StartRoutine(SetPoint(0, false));
  // The fade at the end of the first pass left touches off, and Create3DArrow returns early when
  // the character is already there, so they are turned on here.
  arrow->SetCanTouch(true);
  ShowCharacterPart(true);
}

void TraceGameManager::Create3DArrow() {
  if (arrow3DD_) return;
  if (arrow3D_ && arrow->arrowTr) {
    arrow3DD_ = arrow3D_->Instantiate(arrow->arrowTr.Get());
    arrow3DD_->transform()->SetLocalPosition(kCharacterOffset);
    // The same size that ShowEffect shrinks the character to, so every stroke of the second pass
    // looks alike.
    arrow3DD_->transform()->SetLocalScale({250, 250, 250});
  }
  // Without a character the touches still come back, for the hidden arrow.
  Set3DSPoint(true);
  ArrowAnimator(1);
}

void TraceGameManager::Set3DSPoint(bool value) {
  // Touches stop at once. After half a second, true gives them back, while false removes the
  // character and leaves them off until the next stroke's call with true.
  arrow->SetCanTouch(false);
  Engine::Ref<TraceGameManager> self = this;
  EngineExtension::WaitForSeconds(this, 0.5f, [self, value] {
    if (!self) return;
    if (value) {
      self->arrow->SetCanTouch(true);
    } else if (self->arrow3DD_) {
      Engine::Destroy(self->arrow3DD_.Get());
      self->arrow3DD_ = nullptr;
    }
  });
}

// Relies on the prefab's layout: the first child is the model, whose child 1 is the part shown or
// hidden here and whose child 0 carries the animator and the equipment.
void TraceGameManager::ShowCharacterPart(bool show) {
  if (!arrow3DD_ || arrow3DD_->transform()->childCount() < 1) return;
  auto* model = arrow3DD_->transform()->GetChild(0);
  if (model->childCount() > 1) model->GetChild(1)->gameObject()->SetActive(show);
}

Engine::Animator* TraceGameManager::CharacterAnimator() const {
  if (!arrow3DD_ || arrow3DD_->transform()->childCount() < 1) return nullptr;
  auto* model = arrow3DD_->transform()->GetChild(0);
  return model->childCount() > 0 ? model->GetChild(0)->GetComponent<Engine::Animator>() : nullptr;
}

void TraceGameManager::ArrowAnimator(int index) {
  // Indexes outside 0 to 2 are ignored; 2, used by Finish, also turns the character half round.
  if (!arrow3DD_ || index < 0 || index > 2) return;
  if (index == 2) arrow3DD_->transform()->SetLocalEulerAngles({0, 180, 0});
  if (auto* animator = CharacterAnimator()) animator->SetInteger("state", index);
}

void TraceGameManager::Finish() {
  // Set first, so that lifting the finger no longer changes the animation and further moves are
  // ignored.
  stage_ = GameStage::Finish;
  CommonDataCollectionManager::GoalAchieved();
  ArrowAnimator(2);
  if (effect.size() > 1 && effect[1]) effect[1]->SetActive(true);
  Play(3);
  StartRoutine(ChangeArrowShader());
  if (backButton) backButton->gameObject()->SetActive(false);
  Engine::Ref<TraceGameManager> self = this;
  EngineExtension::WaitForSeconds(this, 2, [self] {
    if (!self) return;
    auto outro = [] { SequenceManager::S_Outro(std::nullopt, 0.5f); };
    // The outro is handed to the capture as its callback; without a capture it starts directly.
    if (self->capture)
      self->capture->Apply(outro, /*save=*/false, /*upload=*/true, /*captureAni=*/true);
    else
      outro();
  });
}

// A frame on, the dressed character's skinned meshes take the finish shader.
Engine::Routine TraceGameManager::ChangeArrowShader() {
  co_await Engine::NextFrame();
  if (!characterShader || !arrow3DD_ || arrow3DD_->transform()->childCount() < 1) co_return;
  auto* model = arrow3DD_->transform()->GetChild(0);
  if (model->childCount() < 1) co_return;
  auto* equipment = model->GetChild(0)->GetComponent<Lessons::EquipmentManager>();
  if (!equipment) co_return;
  for (auto& mesh : equipment->baseSkinndeMesh)
    if (auto material = mesh ? mesh->material() : nullptr) material->shader = characterShader;
}

std::vector<CoordinateData> TraceGameManager::GetLine() const {
  std::vector<CoordinateData> line;
  auto it = drawManager_.DrawDic().find(nowStroke_);
  if (it == drawManager_.DrawDic().end()) return line;
  // Takes the pieces laid since the last record: with saveLastDraw_ at 4 and seven pieces, those
  // at 4, 5 and 6. The open piece is not in the list and so is not reported.
  for (size_t i = static_cast<size_t>(std::max(0, saveLastDraw_)); i < it->second.size(); ++i)
    if (it->second[i]) {
      auto p = it->second[i]->transform()->localPosition();
      line.push_back(TraceRecords::Coordinate(p));
    }
  return line;
}

// Reads nowPoint_, nowStroke_, saveLastDraw_ and the stopwatch as they stand, so callers log first
// and change them afterwards.
void TraceGameManager::TraceDataCollection(bool success) {
  auto points = StrokePoints(nowStroke_);
  CoordinateData start;
  // An index outside the stroke leaves the start coordinate at its default.
  if (nowPoint_ >= 0 && static_cast<size_t>(nowPoint_) < points.size())
    start = TraceRecords::Coordinate(points[static_cast<size_t>(nowPoint_)]);
  LogRecord(TraceRecords::SegmentRecord(nowPoint_, start, GetLine(), success, CheckType(), stopwatch_,
                                        static_cast<int>(points.size())));
}

}  // namespace Rhyme
