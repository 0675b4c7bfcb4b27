/*
 * Runs a colouring from set-up to its ending: it loads the content row and template, then takes
 * the planes one after another. Awake checks everything the flow will index, Start hands over to
 * the lesson sequence, and GameStart begins the loop in which DelayPaintStart opens a plane
 * through Paint, MouseButtonUp measures the paint after a stroke, and DelayPaintEnd advances. The
 * member index ties the loop together, since planes, scales, sentences and records are looked up
 * by it, so it may move on only after the finished plane's steps have run. The flags enablePaint
 * and finishing_ decide whether the end of a stroke counts. After the last plane, Finish plays the
 * showcase and outro, or HandOver passes the painted materials to a play scene.
 */
#include "activities/colour/colouring/ColoringManager.h"

#include <algorithm>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "activities/colour/colouring/ColoringBrush.h"
#include "activities/colour/colouring/ColoringHints.h"
#include "activities/colour/colouring/ColoringPalette.h"
#include "activities/colour/colouring/ColoringPlane.h"
#include "activities/colour/colouring/ColorsColoringBoard.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/anim/Tween.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Colouring {

namespace {

// Music has a channel of its own because the plane sentences are played on channel 0, over
// whatever sounds there.
constexpr int kMusicChannel = 1;

// An absent column becomes an empty text. The static gives the returned reference something that
// outlives the call.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string empty;
  return text ? *text : empty;
}

// The overload for columns that are plain strings lets FrameColumns take rows whether or not their
// intro columns are optional.
const std::string& Txt(const std::string& text) { return text; }

// Copies just the columns that the lesson sequence needs; the crayon, sentence and title fields
// stay empty, and the code reads those only for the Rhyme family.
template <class Row>
ColoringRow FrameColumns(const Row& r) {
  ColoringRow row;
  row.introSentence = Txt(r.IntroSentence);
  row.introSentenceAudio = Txt(r.IntroSentenceAudio);
  row.outroSentence = r.OutroSentence;
  row.outroSentenceAudio = r.OutroSentenceAudio;
  return row;
}

}  // namespace

// The first test is the normal way to finish: with clearPercent 80 and tolerance 5, a share of 75
// is done and 74 is not. The second is for a plane that could never get there: if its full share
// is 70, then 70 + 5 stays below 80, so it ends once it is fully painted. With a full share of 75
// the sum reaches 80 and the second way is closed.
bool IsPlaneDone(int percent, int tolerance, int clearPercent, int fullPercent, bool fullyPainted) {
  if (percent + tolerance >= clearPercent) return true;
  return fullPercent + tolerance < clearPercent && fullyPainted;
}

// The kind is built on the first call and shared afterwards. Fields that are not set here keep the
// defaults of ColoringKind, which holds for the other kinds too.
const ColoringKind& ColoringKind::Rhyme() {
  static const ColoringKind kind = [] {
    ColoringKind k;
    k.family = ColoringFamily::Rhyme;
    k.sceneName = "Exercise_Coloring";
    k.affordanceDuration = 7;
    k.assistancePath = "Coloring{0}/Assistance";
    k.bgm = "bgm/zentri_bgm_05";
    return k;
  }();
  return kind;
}

// A kind with a playScene ends in HandOver rather than in Finish. The short hold and move times
// are the waits DelayPaintStart makes around the zoom.
const ColoringKind& ColoringKind::Numbers() {
  static const ColoringKind kind = [] {
    ColoringKind k;
    k.zentriType = "Numbers";
    k.sceneName = "Exercise_NumbersColoring";
    k.planeHold = 0.1f;
    k.planeMove = 0.1f;
    k.appearSound = false;
    k.lastPlaneWait = 0.1f;
    k.playScene = "Exercise_NumbersColoringPlay";
    return k;
  }();
  return kind;
}

const ColoringKind& ColoringKind::Shapes() {
  static const ColoringKind kind = [] {
    ColoringKind k;
    k.zentriType = "Shapes";
    k.sceneName = "Exercise_ShapesColoring";
    k.character = SequenceManager::CharacterIndex::kivo;
    k.lastPlaneWait = 0.1f;
    k.playScene = "Exercise_ShapesColoringPlay";
    return k;
  }();
  return kind;
}

// Setting board switches nearly every step below to the branch that works on rects instead of an
// assistance picture.
const ColoringKind& ColoringKind::Colors() {
  static const ColoringKind kind = [] {
    ColoringKind k;
    k.zentriType = "Colors";
    k.sceneName = "Exercise_ColorsColoring";
    k.playScene = "Exercise_ColorsColoringPlay";
    k.handOverWait = 2;
    k.board = true;
    return k;
  }();
  return kind;
}

// These are starting values; for a Rhyme exercise, Awake replaces bgm when the row names its own
// music.
ColoringManager::ColoringManager(const ColoringKind& kind) : ActivityManager(Sound, "Coloring"), kind_(kind) {
  AffordanceDuration = kind.affordanceDuration;
  AssistancePath = kind.assistancePath;
  bgm = kind.bgm;
}

// ---- set-up ----

void ColoringManager::Awake() {
  // The order matters from here on: the scene's parts get their host first, the content row is
  // read before the template, and the template is loaded before the parts are initialised from it.
  // Template parts get their host in LoadTemplate instead.
  RegisterInstance();
  HandHostToParts();
  if (burst) burst->SetActive(false);
  if (kind_.zentriType == "Colors")
    for (auto& target : renderTextures) {
      if (!target) continue;
      // Clearing needs the target to be the active one, so the previous target is remembered and
      // put back, leaving later rendering where it was.
      auto previous = *Engine::RenderTexture::active;
      *Engine::RenderTexture::active = target;
      target->Clear({0, 0, 0, 0});
      *Engine::RenderTexture::active = previous;
    }
  TakeExercise();
  if (backButton) {
    Engine::Ref<ColoringManager> self = this;
    // The listener holds a Ref and tests it, so a click that arrives after the manager is gone
    // does nothing.
    backButton->onClick.AddListener([self] {
      if (!self) return;
      if (self->family() == ColoringFamily::Rhyme)
        self->OnClickRhymeBack();
      else
        self->OnClickZentriBack();
    });
  }
  if (trashButton) {
    Engine::Ref<ColoringManager> self = this;
    trashButton->onClick.AddListener([self] {
      if (self) self->OnClickTrashButton();
    });
  }
  ReadContent();
  // Without a row there is nothing to check or load, and the code below dereferences info.
  if (refused() || !info) return;
  if (kind_.board) {
    RenderSize = ColorsColoringRenderSize;
    LoadTemplate();
    // Has to come before InitSubClass, which reads the board's colours, guide lines and poses
    // without testing rects.
    if (!rects) {
      Require(false, "a board template");
      return;
    }
    InitSubClass();
    Activities::RowChecks need;
    need(Count() > 0 && Count() <= static_cast<int>(planes.size()), "a plane per board rect");
    for (int i = 0; i < Count(); ++i) {
      auto& item = rects->items[static_cast<size_t>(i)];
      // Paint and HandOver use these parts while the game runs, so an incomplete rect is reported
      // here with its number rather than in the middle of a plane.
      need(item && item->rectTransform && item->rawImage && item->mask && item->maskLow,
           Engine::Format("rect {0} with its area, paint image and masks", i));
    }
    need.FrameColumns(info->introSentence, info->introSentenceAudio, info->outroSentence,
                      info->outroSentenceAudio);
    Accept(need);
    return;
  }
  LoadTemplate();
  if (!assistance) {
    Require(false, "an assistance template");
    return;
  }
  if (family() == ColoringFamily::Rhyme) {
    // GameStart plays bgm, so an exercise's own music has to replace the kind's before then.
    if (!info->soundBG.empty()) bgm = info->soundBG;
    CurrentColorType =
        Engine::EnumParse<ColoringColorType>(info->objectColor.empty() ? "" : info->objectColor[0])
            .value_or(ColoringColorType::eraser);
  }
  // Count() is the size of indexScales for these kinds, so the scales must be copied before the
  // checks below; until then the count is 0 and the first check would fail.
  InitSubClass();
  indexScales = assistance->Scales();
  Activities::RowChecks need;
  need(Count() > 0 && Count() <= static_cast<int>(planes.size()), "a plane per assistance part");
  if (family() == ColoringFamily::Rhyme) {
    // Every plane needs its colour, its sentence and the texts reported for it.
    for (int i = 0; i < Count(); ++i) {
      const auto n = static_cast<size_t>(i);
      auto color = n < info->objectColor.size() ? Engine::EnumParse<ColoringColorType>(info->objectColor[n])
                                                : std::nullopt;
      // Neither none nor eraser is accepted, because the child has to pick the plane's crayon
      // before painting starts.
      need(color && *color != ColoringColorType::none && *color != ColoringColorType::eraser,
           Engine::Format("a crayon colour for plane {0}", i));
      need(n < info->colorAudio.size() && !info->colorAudio[n].empty(),
           Engine::Format("a colour sentence for plane {0}", i));
      // SayPlaneColor reports entry i of list i, so the list must be longer than the plane's
      // number: plane 1 needs at least two entries in its list.
      need(n < info->colorAudioDc.size() && info->colorAudioDc[n].size() > n,
           Engine::Format("a reported colour sentence for plane {0}", i));
      need(n < info->instAudio.size() && !info->instAudio[n].empty() && !info->instAudioDc[n].empty(),
           Engine::Format("an instruction for plane {0}", i));
    }
    need(!info->bookTitleAudio.empty() && !info->bookTitleAudioDc.empty(), "a book title");
  }
  need.FrameColumns(info->introSentence, info->introSentenceAudio, info->outroSentence,
                    info->outroSentenceAudio);
  Accept(need);
}

void ColoringManager::ReadContent() {
  // A missing Rhyme row is logged and refused loudly, whereas the Zentri kinds below refuse
  // silently.
  if (family() == ColoringFamily::Rhyme) {
    auto r = Orvane::MasterTableRhymeColoring::GetInfo(exerciseID);
    if (!r) {
      Debug::LogErrorFormat("MasterInfoRhymeColoring is null : {0}", exerciseID);
      Require(false, "row exists");
      return;
    }
    ColoringRow row;
    row.introSentence = Txt(r->IntroSentence);
    row.introSentenceAudio = Txt(r->IntroSentenceAudio);
    row.outroSentence = r->OutroSentence;
    row.outroSentenceAudio = r->OutroSentenceAudio;
    row.soundBG = Txt(r->SoundBG);
    row.objectColor = r->ObjectColor;
    // The row carries sentences for two objects. Together with the checks in Awake this limits a
    // Rhyme colouring to two planes, since a third would find no sentence.
    row.colorAudio = {r->Object1ColorAudio, r->Object2ColorAudio};
    row.colorAudioDc = {r->Object1ColorAudioDc, r->Object2ColorAudioDc};
    row.instAudio = {Txt(r->Object1InstAudio), Txt(r->Object2InstAudio)};
    row.instAudioDc = {Txt(r->Object1InstAudioDc), Txt(r->Object2InstAudioDc)};
    row.bookTitleAudio = r->BookTitleAudio;
    row.bookTitleAudioDc = r->BookTitleAudioDc;
    info = std::move(row);
    return;
  }
  zentriType = kind_.zentriType;
  if (kind_.zentriType == "Numbers") {
    if (auto r = Orvane::MasterTableZentriNumbersColoring::GetInfo(exerciseID)) info = FrameColumns(*r);
  } else if (kind_.zentriType == "Shapes") {
    if (auto r = Orvane::MasterTableZentriShapesColoring::GetInfo(exerciseID)) info = FrameColumns(*r);
  } else if (kind_.zentriType == "Colors") {
    if (auto r = Orvane::MasterTableZentriColorsColoring::GetInfo(exerciseID)) info = FrameColumns(*r);
  }
  // A missing row stops the Zentri kinds silently.
  if (!info) RefuseSilently("row exists");
}

void ColoringManager::LoadTemplate() {
  // On a failed load the method just returns; Awake notices the unset rects or assistance and
  // refuses the exercise.
  if (kind_.board) {
    auto made =
        Engine::Resources::Load<Engine::TemplateAsset>(Engine::Format(RectPath, zentriType, exerciseID));
    if (!made || !rectRoot) return;
    auto* object = made->Instantiate(rectRoot.Get());
    EngineExtension::ResetTransform(object->transform());
    rects = object->GetComponent<ColorsColoringRects>();
    if (rects) rects->host = this;
    return;
  }
  // A Rhyme path takes the exercise number alone, so exercise 3 gives "Coloring3/Assistance"; a
  // Zentri path takes the type first and the number second.
  auto path = family() == ColoringFamily::Rhyme ? Engine::Format(AssistancePath, exerciseID)
                                                : Engine::Format(AssistancePath, zentriType, exerciseID);
  auto made = Engine::Resources::Load<Engine::TemplateAsset>(path);
  if (!made || !board) return;
  auto* object = made->Instantiate(board.Get());
  EngineExtension::ResetTransform(object->transform());
  assistance = object->GetComponent<ColoringAssistance>();
  // HandHostToParts ran before this object existed, so the host is set here, ahead of the Init
  // call that follows in InitSubClass.
  if (assistance) assistance->host = this;
}

void ColoringManager::HandHostToParts() {
  if (brush) brush->host = this;
  if (palette) palette->host = this;
  if (affordance) affordance->host = this;
  if (tutorial) tutorial->host = this;
  if (direction3D) direction3D->host = this;
  if (assistance) assistance->host = this;
  if (rects) rects->host = this;
  for (auto& plane : planes)
    if (plane) plane->host = this;
}

// For a board, rects must already be loaded. The palette receives a callback rather than the
// brush, so a picked colour reaches the brush through ApplyColor.
void ColoringManager::InitSubClass() {
  if (kind_.board) {
    if (direction3D) direction3D->Init();
    if (brush) brush->DisplayBrush(false);
    Engine::Ref<ColoringManager> self = this;
    if (auto* zentri = dynamic_cast<Zentri::ColoringPalette*>(palette.Get()))
      zentri->InitWithPaletteColors(
          [self](Engine::Color c) {
            if (self) self->ApplyColor(c);
          },
          rects->Colors());
    if (affordance) affordance->InitWithImages(rects->FindGuideLines());
    if (tutorial) tutorial->Init(rects->FindPoses());
    return;
  }
  if (assistance) assistance->Init();
  if (direction3D) direction3D->Init();
  if (brush) brush->DisplayBrush(false);
  if (palette) {
    Engine::Ref<ColoringManager> self = this;
    palette->Init([self](Engine::Color c) {
      if (self) self->ApplyColor(c);
    });
  }
  // A Zentri affordance is not enabled here; Paint switches it on and off with the plane.
  if (family() == ColoringFamily::Rhyme && affordance) affordance->Init();
}

void ColoringManager::Start() {
  // Awake may have refused the exercise, and then no lesson sequence is started.
  if (refused() || !info) return;
  Engine::Ref<ColoringManager> self = this;
  StartSequence(kind_.character, info->introSentence, info->outroSentence, info->introSentenceAudio,
                info->outroSentenceAudio, [self] {
                  if (self) self->GameStart();
                });
}

// Zentri planes share one tolerance. Rhyme planes have their own, but only when the assistance
// lists exactly two values: with three values in the list, the tolerance is 0 for every plane.
int ColoringManager::ToleranceOf(int plane) const {
  if (family() == ColoringFamily::Zentri) return RevisionPercent;
  if (!assistance) return 0;
  const auto& revisions = assistance->RevisionPercent();
  if (revisions.size() != 2 || plane < 0 || plane >= 2) return 0;
  return revisions[static_cast<size_t>(plane)];
}

// ---- flow ----

void ColoringManager::GameStart() {
  Debug::Log("game start.");
  // Must precede DelayPaintStart, which looks up the plane by index.
  index = 0;
  isTutorial = GlobalStateData::IsTutorial();
  StartRoutine(DelayPaintStart());
  EngineExtension::PlaySound(bgm, Sound, true, kMusicChannel);
}

// Returns 0 while the template is not loaded, so loops over the planes simply do nothing.
int ColoringManager::Count() const {
  if (kind_.board) return rects ? static_cast<int>(rects->Items().size()) : 0;
  return static_cast<int>(indexScales.size());
}

ColorsColoringRect* ColoringManager::CurrentRect() const { return rects ? rects->Current() : nullptr; }

Engine::Routine ColoringManager::DelayPaintStart() {
  if (kind_.board) {
    // Strokes stay ignored until Paint(true) has prepared the plane and its callback sets
    // enablePaint again.
    enablePaint = false;
    co_await Engine::WaitForEndOfFrame();
    if (rects) rects->DisplayAffordance();
    co_await Engine::WaitForSeconds(PaintHoldTime);
    co_await Engine::WaitForEndOfFrame();
    co_await Engine::WaitForSeconds(0.1f);
    Paint(true);
    co_return;
  }
  if (family() == ColoringFamily::Rhyme) {
    co_await Engine::WaitForEndOfFrame();
    if (colorText && info && static_cast<size_t>(index) < info->objectColor.size()) {
      colorText->SetText(info->objectColor[static_cast<size_t>(index)]);
      if (auto* rhyme = dynamic_cast<ColoringPalette*>(palette.Get()))
        colorText->SetColor(rhyme->FindColor(CurrentColorType));
    }
    SayPlaneColor();
    // A Rhyme plane does not zoom in until its crayon is picked. DelayPaintEnd must therefore
    // clear IsSelectColor before it starts this routine for the next plane, or the wait would pass
    // at once.
    co_await Engine::WaitUntil([this] { return IsSelectColor; });
  }
  enablePaint = false;
  co_await Engine::WaitForEndOfFrame();
  // The picture goes back to its resting state before MoveFocus zooms to the part for the current
  // index.
  if (assistance) assistance->MoveReset();
  co_await Engine::WaitForSeconds(kind_.planeHold);
  if (assistance) assistance->MoveFocus();
  if (kind_.appearSound) Play(soundAppearPath);
  if (family() == ColoringFamily::Rhyme) SayPlaneInstruction();
  // The paint area takes the scale of the assistance part it covers: with scales 1 and 2, plane 1
  // is shown at 2 on all axes.
  if (rect && static_cast<size_t>(index) < indexScales.size()) {
    const float s = indexScales[static_cast<size_t>(index)];
    rect->SetLocalScale({s, s, s});
  }
  co_await Engine::WaitForSeconds(kind_.planeMove);
  co_await Engine::WaitForEndOfFrame();
  co_await Engine::WaitForSeconds(0.1f);
  Paint(true);
}

// Opening is done in two stages: the plane is initialised, and painting is enabled only in the
// callback it is given. Closing takes effect at once.
void ColoringManager::Paint(bool isPaint) {
  auto* plane = CurrentPlane();
  if (kind_.board) {
    if (palette) palette->DisplayTrash(false);
    if (!isPaint) {
      enablePaint = false;
      if (affordance) affordance->SetIsEnable(false);
      return;
    }
    auto* item = CurrentRect();
    if (!plane || !item) return;
    if (auto* zentri = dynamic_cast<Zentri::ColoringBrush*>(brush.Get()))
      zentri->Rect(item->rectTransform.Get());
    // Paint(true) runs again on the same rect after the tutorial, so the draw area is added only
    // if the image has none yet.
    if (item->rawImage && !item->rawImage->gameObject()->GetComponent<ColoringDrawArea>())
      item->rawImage->gameObject()->AddComponent<ColoringDrawArea>()->brush = brush;
    Engine::Ref<ColoringManager> self = this;
    Engine::Ref<ColorsColoringRect> current = item;
    // Both the manager and the rect are tested again, since either may be gone when the callback
    // runs.
    plane->Init([self, current] {
      if (!self || !current) return;
      auto* m = self.Get();
      if (auto* p = m->CurrentPlane(); p && current->rawImage)
        current->rawImage->SetTexture(p->renderTexture);
      m->enablePaint = true;
      if (m->affordance) m->affordance->SetIsEnable(true);
      m->itemColor = current->color;
      if (m->palette) m->palette->OnClickCrayon(static_cast<int>(current->color));
    });
    return;
  }
  if (isPaint) {
    if (!plane) return;
    Engine::Ref<ColoringManager> self = this;
    plane->Init([self] {
      if (!self) return;
      auto* m = self.Get();
      // The picture moves to its hidden position as the paint area appears, so the two swap
      // places; the closing branch below swaps them back.
      if (m->board) m->board->SetLocalPosition(m->BoardHidePos);
      if (m->rect) m->rect->gameObject()->SetActive(true);
      m->enablePaint = true;
      if (m->palette) m->palette->DisplayTrash(false);
      if (m->family() == ColoringFamily::Rhyme) return;
      if (m->affordance) m->affordance->SetIsEnable(true);
      // The first crayon is preset only on the first plane and only while the palette is still at
      // index 0. A crayon chosen before the tutorial calls Paint again is kept.
      if (m->index == 0 && m->palette && m->palette->index == 0) m->palette->OnClickCrayon(1);
    });
    return;
  }
  if (board) board->SetLocalPosition(BoardPos);
  if (rect) rect->gameObject()->SetActive(false);
  enablePaint = false;
  if (family() == ColoringFamily::Zentri && affordance) affordance->SetIsEnable(false);
}

// Restarts the stroke clock. The first press also ends the tutorial, because UpdateTutorial stops
// counting once isTutorial is false.
void ColoringManager::MouseButtonDown() {
  strokeStart_ = Engine::Time::time();
  strokeClockRunning_ = true;
  isTutorial = false;
  if (kind_.board && affordance) affordance->SetIsEnable(false);
}

void ColoringManager::MouseButtonUp() {
  const bool rhyme = family() == ColoringFamily::Rhyme;
  // A crayon tap, the trash or the back button sets this flag so that their own mouse-up is not
  // taken for a painted stroke. It is used up by one mouse-up.
  if (rhyme && IsSkipButtonUp) {
    IsSkipButtonUp = false;
    return;
  }
  auto* plane = CurrentPlane();
  // finishing_ keeps a second mouse-up from starting DelayPaintEnd again, which would advance
  // index twice and skip a plane.
  if (!plane || !enablePaint || finishing_) return;
  // The stroke is applied to the plane before the picture takes its material and before the share
  // is measured.
  plane->Apply();
  if (assistance) assistance->ApplyMaterial(plane->material());
  if (brush) brush->DrawEnd();
  auto share = plane->CalculatePercent();
  // When no share comes back, percent keeps its earlier value and the plane cannot finish on this
  // stroke.
  if (share) {
    percent = *share;
    if (percent > 0 && palette) palette->DisplayTrash(true);
    if (IsPlaneDone(percent, ToleranceOf(index), clearPercent, plane->FullPercent(),
                    plane->lastFullyPainted())) {
      finishing_ = true;
      StartRoutine(DelayPaintEnd());
    }
  }
  // Sent after percent is updated. Even if the plane is done, index still names it here, because
  // DelayPaintEnd waits for the end of the frame before advancing.
  if (rhyme) SendRhymeStroke(false);
  if (kind_.board && affordance) affordance->SetIsEnable(true);
}

// Everything before the increment still works on the finished plane. With two planes, index goes
// from 0 to 1 and the loop starts again, then from 1 to 2, which equals Count() and leads to the
// ending.
Engine::Routine ColoringManager::DelayPaintEnd() {
  if (kind_.board) {
    StartRoutine(DelayBurst());
    Paint(false);
    if (rects)
      if (auto* plane = CurrentPlane()) rects->ApplyMaterial(plane->material());
    co_await Engine::WaitForEndOfFrame();
    ++index;
    // Cleared only after index has moved on; until the next plane opens, enablePaint is still
    // false and keeps strokes out.
    finishing_ = false;
    if (index < Count()) {
      StartRoutine(DelayPaintStart());
      co_return;
    }
    StartRoutine(HandOver());
    Debug::Log("Game Finished.");
    if (useDataCollection) CommonDataCollectionManager::GoalAchieved();
    strokeClockRunning_ = false;
    co_await Engine::WaitForSeconds(DoneDuration);
    Play(soundDonePath);
    co_return;
  }
  StartRoutine(DelayBurst());
  if (family() == ColoringFamily::Rhyme && palette) palette->DisplayTrash(false);
  Paint(false);
  if (assistance) assistance->MoveReset();
  co_await Engine::WaitForEndOfFrame();
  ++index;
  finishing_ = false;
  if (index < Count()) {
    if (family() == ColoringFamily::Rhyme) {
      // The selection and the expected colour are set before DelayPaintStart, which shows that
      // colour's name and then waits for the pick.
      IsSelectColor = false;
      CurrentColorType =
          info && static_cast<size_t>(index) < info->objectColor.size()
              ? Engine::EnumParse<ColoringColorType>(info->objectColor[static_cast<size_t>(index)])
                    .value_or(ColoringColorType::eraser)
              : ColoringColorType::eraser;
      AffordanceReset();
      PaletteReset();
    }
    StartRoutine(DelayPaintStart());
    co_return;
  }
  if (kind_.lastPlaneWait > 0) co_await Engine::WaitForSeconds(kind_.lastPlaneWait);
  // A kind without a play scene finishes here with the showcase; the others go on to the scene
  // they name.
  StartRoutine(kind_.playScene.empty() ? Finish() : HandOver());
  if (useDataCollection) CommonDataCollectionManager::GoalAchieved();
  // From now on StrokeMilliseconds returns 0.
  strokeClockRunning_ = false;
  Play(soundDonePath);
}

Engine::Routine ColoringManager::DelayBurst() {
  // On a board the burst appears over the rect just finished, so its position is read before the
  // caller advances the board.
  if (kind_.board && burst)
    if (auto* item = CurrentRect()) burst->transform()->SetLocalPosition(item->transform()->localPosition());
  if (burst) burst->SetActive(true);
  co_await Engine::WaitForSeconds(1);
  if (burst) burst->SetActive(false);
}

// The showcase takes the materials as painted, and the outro waits until directionHoldDuration has
// passed. With a capture, the outro is handed to it as a callback; without one it runs directly.
Engine::Routine ColoringManager::Finish() {
  co_await Engine::WaitForSeconds(AssistanceHoldDuration);
  if (direction3D) {
    direction3D->ShowFade();
    direction3D->Show(PaintMaterials());
  }
  if (family() == ColoringFamily::Rhyme && info && !info->bookTitleAudio.empty() &&
      !info->bookTitleAudioDc.empty())
    SayOnChannelZero(info->bookTitleAudioDc[0], info->bookTitleAudio[0]);
  co_await Engine::WaitForSeconds(directionHoldDuration);
  Engine::Ref<ColoringManager> self = this;
  auto outro = [self] {
    if (self) self->FinishWithOutro();
  };
  if (capture)
    capture->Apply(outro, true, false, true);
  else
    outro();
}

// Builds a sprite list that runs parallel to the paint materials. A missing outline is pushed as
// null instead of being skipped, so entry i of both lists still belongs to plane i.
Engine::Routine ColoringManager::HandOver() {
  co_await Engine::WaitForSeconds(kind_.handOverWait);
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  if (kind_.board && rects)
    for (int i = 0; i < Count(); ++i) {
      auto& item = rects->Items()[static_cast<size_t>(i)];
      sprites.push_back(item && item->line ? item->line->sprite() : nullptr);
    }
  else if (assistance)
    for (int i = 0; i < Count(); ++i) {
      auto& outline = assistance->imageOutlines;
      sprites.push_back(i < static_cast<int>(outline.size()) && outline[static_cast<size_t>(i)]
                            ? outline[static_cast<size_t>(i)]->sprite()
                            : nullptr);
    }
  // The materials and sprites are handed over before the scene change is requested.
  ColoringToss::Hand(PaintMaterials(), std::move(sprites));
  ColoringToss::LoadLevel(kind_.playScene);
}

// Stops at the smaller of Count() and the number of planes; an unset plane leaves a null entry so
// that the positions stay aligned.
std::vector<std::shared_ptr<Engine::Material>> ColoringManager::PaintMaterials() const {
  std::vector<std::shared_ptr<Engine::Material>> materials;
  for (int i = 0; i < Count() && i < static_cast<int>(planes.size()); ++i)
    materials.push_back(planes[static_cast<size_t>(i)] ? planes[static_cast<size_t>(i)]->material()
                                                       : nullptr);
  return materials;
}

void ColoringManager::Update() { UpdateTutorial(); }

void ColoringManager::UpdateTutorial() {
  // Time counts only while painting is open, so zooms and sentences do not use up the idle time.
  if (!isTutorial || !enablePaint) return;
  tutorialTime += Engine::Time::deltaTime();
  if (!(tutorialTime > TutorialHoldDuration)) return;
  // Starting from -2 makes repeats rarer: with a hold of 3 seconds the hand first appears after
  // more than 3 seconds, and again after more than 5.
  tutorialTime = -2;
  if (!tutorial) return;
  Engine::Ref<ColoringManager> self = this;
  tutorial->Play([self] {
    if (self) self->Paint(true);
  });
}

// Plays the hand straight away, leaving the idle time of UpdateTutorial as it is.
void ColoringManager::TutorialPlay() {
  if (!tutorial) return;
  Engine::Ref<ColoringManager> self = this;
  tutorial->Play([self] {
    if (self) self->Paint(true);
  });
}

// ---- sounds of a Rhyme plane ----

// Once on channel 0 (over what plays there), then reported as played.
void ColoringManager::SayOnChannelZero(const std::string& text, const std::string& sound) const {
  EngineExtension::PlayOneShotSound(sound, soundFolder(), 0);
  ReportAudio(text);
}

// Nothing is said unless both the sentence and its reported text exist. The tests also ensure that
// the random pick is made from a list with at least one entry.
void ColoringManager::SayPlaneColor() {
  if (!info) return;
  const auto i = static_cast<size_t>(index);
  if (i >= info->colorAudio.size() || info->colorAudio[i].empty() || i >= info->colorAudioDc.size() ||
      info->colorAudioDc[i].size() <= i)
    return;
  const auto& sounds = info->colorAudio[i];
  const auto& sound = sounds[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(sounds.size())))];
  // The reported text is entry i of the object's list, whichever sentence was picked.
  SayOnChannelZero(info->colorAudioDc[i][i], sound);
}

void ColoringManager::SayPlaneInstruction() {
  if (!info) return;
  const auto i = static_cast<size_t>(index);
  if (i >= info->instAudio.size() || info->instAudio[i].empty()) return;
  SayOnChannelZero(info->instAudioDc[i], info->instAudio[i]);
}

// ---- records, trash, back ----

float ColoringManager::StrokeMilliseconds() const {
  // Measures from the last press to the moment of the call: 1.5 seconds give 1500.
  return strokeClockRunning_ ? (Engine::Time::time() - strokeStart_) * 1000.0f : 0.0f;
}

void ColoringManager::DataCollectionAction(const std::vector<Engine::Vector2>& line, bool trashcanUsed) {
  if (!useDataCollection) return;
  // A Rhyme record has no line, so the points are dropped and the family's own record is sent.
  if (family() == ColoringFamily::Rhyme) return SendRhymeStroke(trashcanUsed);
  ColoringDataCollectionInfo record;
  record.colorSelected = trashcanUsed ? "none" : (palette ? palette->ColorSelected() : "");
  if (!trashcanUsed)
    for (auto& p : line) record.line.push_back({p.x, p.y});
  // The share goes out as measured here, whereas SendRhymeStroke adds the plane's tolerance: 70
  // with a tolerance of 10 is reported as 70 here and as 80 there.
  record.coloredSpace = trashcanUsed ? 0 : percent;
  // Records number the planes from 1, so index 0 is reported as object 1.
  record.coloringObject = index + 1;
  record.coloringDuration = trashcanUsed ? 0 : StrokeMilliseconds();
  record.trashcanUsed = trashcanUsed;
  LogRecord(record);
}

void ColoringManager::SendRhymeStroke(bool trash) {
  // Strokes are reported only once the plane's colour is picked; before that, taps go through
  // DataCollectionSelectionAction, which has the opposite condition.
  if (!useDataCollection || !IsSelectColor) return;
  RhymeColoringDataCollectionInfo record;
  record.coloringObject = index + 1;
  record.coloredSpace = trash ? 0 : ToleranceOf(index) + percent;
  record.colorSelected = trash ? "none" : (palette ? palette->ColorSelected() : "");
  record.coloringDuration = trash ? 0 : StrokeMilliseconds();
  record.trashcanUsed = trash;
  LogRecord(record);
}

void ColoringManager::DataCollectionSelectionAction(ColoringColorType type, bool isCorrect) {
  if (!useDataCollection || IsSelectColor) return;
  ColoringSelectionDataCollectionInfo record;
  record.coloringObject = index + 1;
  record.colorSelected = Engine::EnumName(type);
  record.isCorrect = isCorrect;
  LogRecord(record);
}

void ColoringManager::OnClickTrashButton() {
  // The mouse-up that belongs to this click must not be measured as a stroke in the Rhyme family.
  IsSkipButtonUp = true;
  DataCollectionAction({}, true);
  if (palette) palette->DisplayTrash(false);
  Play(soundTrashPath);
  Clear();
}

void ColoringManager::Clear() { StartRoutine(Wipe()); }

Engine::Routine ColoringManager::Wipe() {
  // With the white crayon, Rhyme uses the separate white-base wipe if the scene has one. The
  // choice is kept in a local, so the object shown is also the one hidden, even if the colour
  // changes during the wait.
  auto wipe =
      family() == ColoringFamily::Rhyme && CurrentColorType == ColoringColorType::white && clearBrushWhiteBase
          ? clearBrushWhiteBase
          : clearBrush;
  if (wipe) wipe->SetActive(true);
  // Cameras render before the frame ends: shown until the end of the next frame, the wipe is
  // drawn whether this started in an update or at a frame end.
  co_await Engine::NextFrame();
  co_await Engine::WaitForEndOfFrame();
  if (wipe) wipe->SetActive(false);
  if (palette) palette->DisplayTrash(false);
}

void ColoringManager::ApplyColor(Engine::Color color) {
  if (brush) brush->ApplyColor(color);
}

void ColoringManager::AffordanceReset() {
  if (affordance) affordance->ResetValue();
}

// Acts only on a Rhyme palette; with any other palette the cast gives null and nothing happens.
void ColoringManager::PaletteReset() {
  if (auto* rhyme = dynamic_cast<ColoringPalette*>(palette.Get())) rhyme->ResetValue();
}

void ColoringManager::OnClickRhymeBack() {
  IsSkipButtonUp = true;
  SoundManager::AllStop();
  LessonRoot::BeforeSceneChange();
  if (useDataCollection)
    CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
}

void ColoringManager::OnClickZentriBack() {
  if (!isBackButtonEnable) return;
  // Lowered on the first click, so repeated clicks neither leave the scene twice nor send a second
  // closing record.
  isBackButtonEnable = false;
  SoundManager::AllStop();
  LessonRoot::BeforeSceneChange();
  DataCollectionUnitClose();
}

void ColoringManager::DataCollectionUnitClose() {
  if (useDataCollection)
    CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
}

void ColoringManager::OnLeaving() { SoundManager::AllStop(); }

// Returns null when index is out of range, which can happen once the last plane is done, so
// callers must test the result.
ColoringPlane* ColoringManager::CurrentPlane() const {
  if (index < 0 || index >= static_cast<int>(planes.size())) return nullptr;
  return planes[static_cast<size_t>(index)].Get();
}

void ColoringManager::OnDestroy() {
  // Only the tweens of this scene's objects: the lesson frame's and kept objects' run on.
  if (gameObject()) Engine::Tweens::KillInScene(gameObject()->scene());
  ActivityManager::OnDestroy();
}

}  // namespace Colouring
