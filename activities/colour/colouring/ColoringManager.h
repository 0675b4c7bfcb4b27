#pragma once
// The colouring manager: the planes of a picture one after another. Each plane is pointed at on
// the picture board, opened in the painting area and painted with the palette and brush; after
// every stroke its painted share is checked, and at share + tolerance ≥ clearPercent it is done.
// After the last plane the Rhyme colouring shows the picture in 3D, captures it and ends with the
// outro; the Zentri numbers and shapes colouring hand their planes to their play scene. The Rhyme
// colouring first names each plane's colour and waits for its crayon. Strokes, the trash button
// and (Rhyme) crayon choices are learning records. The kinds differ as data (ColoringKind).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/colour/colouring/ColoringColors.h"
#include "activities/colour/colouring/ColoringHost.h"
#include "activities/common/ActivityBase.h"
#include "activities/common/ColoringScreenCapture.h"
#include "platform/anim/Easing.h"
#include "platform/anim/Material.h"
#include "platform/assets/RenderTexture.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Zentri {
class ColorsColoringRects;
class ColorsColoringRect;
}  // namespace Zentri

namespace Colouring {

class ColoringPlane;
class PaletteBase;
class ColoringBrush;
class ColoringAffordance;
class ColoringAssistance;
class ColoringDirection3D;
class ColoringTutorial;
using Zentri::ColorsColoringRect;
using Zentri::ColorsColoringRects;

// What sets one colouring kind apart.
struct ColoringKind {
  ColoringFamily family = ColoringFamily::Zentri;
  std::string zentriType;  // the word in the tools' paths: "Numbers", "Shapes"; none for Rhyme
  std::string sceneName;
  Lessons::SequenceManager::CharacterIndex character = Lessons::SequenceManager::CharacterIndex::zarn;
  float affordanceDuration = 5;
  std::string assistancePath = "{0}_Coloring{1}/Assistance";
  std::string bgm = "zentri_bgm/zentri_bgm_05";
  // The kind's own waits of the plane start (numbers: 0.1 s each, without the appear sound).
  float planeHold = 2;
  float planeMove = 1;
  bool appearSound = true;
  // Wait after the last plane before the finish (numbers and shapes 0.1 s).
  float lastPlaneWait = 0;
  // Empty: the 3D picture, the capture and the outro; else the play scene the planes go to.
  std::string playScene;
  float handOverWait = 1;
  // The colours kind: a board of rects, each with its own colour, instead of the assistance.
  bool board = false;

  static const ColoringKind& Rhyme();
  static const ColoringKind& Numbers();
  static const ColoringKind& Shapes();
  static const ColoringKind& Colors();
};

// A stroke's sampled point.
struct ColoringLinePoint {
  float x = 0;
  float y = 0;
  VESK_RECORD(ColoringLinePoint, x, y)
};

// Zentri: one stroke or trash use.
struct ColoringDataCollectionInfo {
  std::string colorSelected;
  std::vector<ColoringLinePoint> line;
  int coloredSpace = 0;
  int coloringObject = 0;
  float coloringDuration = 0;
  bool trashcanUsed = false;
  VESK_RECORD(ColoringDataCollectionInfo, colorSelected, line, coloredSpace, coloringObject, coloringDuration,
              trashcanUsed)
};

// Rhyme: one stroke or trash use.
struct RhymeColoringDataCollectionInfo {
  int coloringObject = 0;
  int coloredSpace = 0;
  std::string colorSelected;
  double coloringDuration = 0;
  bool trashcanUsed = false;
  VESK_RECORD(RhymeColoringDataCollectionInfo, coloringObject, coloredSpace, colorSelected, coloringDuration,
              trashcanUsed)
};

// Rhyme: one crayon tap before the plane's colour is picked.
struct ColoringSelectionDataCollectionInfo {
  int coloringObject = 0;
  std::string colorSelected;
  bool isCorrect = false;
  VESK_RECORD(ColoringSelectionDataCollectionInfo, coloringObject, colorSelected, isCorrect)
};

// The columns the colouring reads of its row.
struct ColoringRow {
  std::string introSentence, introSentenceAudio;
  std::vector<std::string> outroSentence, outroSentenceAudio;
  std::string soundBG;
  std::vector<std::string> objectColor;
  std::vector<std::vector<std::string>> colorAudio, colorAudioDc;  // per object
  std::vector<std::string> instAudio, instAudioDc;                 // per object
  std::vector<std::string> bookTitleAudio, bookTitleAudioDc;
};

// A plane is done at share + tolerance ≥ clearPercent, or, when its low mask cannot get there,
// once every paintable sample is painted.
bool IsPlaneDone(int percent, int tolerance, int clearPercent, int fullPercent, bool fullyPainted);

class ColoringManager
    : public Activities::ActivityManager<ColoringManager, Activities::InstanceRule::NewestWins>,
      public ColoringHost {
 public:
  static constexpr const char* Sound = "Sounds_coloring";

  explicit ColoringManager(const ColoringKind& kind = ColoringKind::Rhyme());
  ColoringManager(const ColoringManager&) = default;

  // Settings.
  bool useDataCollection = true;
  float TutorialHoldDuration = 10;
  bool isBackButtonEnable = true;
  std::string AssistancePath;
  // The colours kind's paint targets, set with the scene; cleared when the colouring is made.
  std::vector<std::shared_ptr<Engine::RenderTexture>> renderTextures;
  Engine::Vector3 BoardPos{-144, 0, 0};
  Engine::Vector3 BoardHidePos{-144, -1000, 0};
  int RevisionPercent = 5;
  float AssistanceHoldDuration = 2;
  float directionHoldDuration = 3;
  float ScreenCaptureHoldDuration = 2;
  std::string bgm;
  std::string soundTrashPath = "coloring/coloring_trash_single_01";
  std::string soundAppearPath = "coloring/audio_eff_pen_appear";
  std::string soundDonePath = "coloring/sfx_done";
  // The colours board.
  float DoneDuration = 1;
  std::string RectPath = "{0}_Coloring{1}/Rect";
  int ColorsColoringRenderSize = 256;
  float PaintHoldTime = 0.5f;

  // State.
  float tutorialTime = 0;
  int percent = 0;
  std::optional<ColoringRow> info;

  // Scene references.
  Engine::Ref<Engine::RectTransform> board;
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<Engine::GameObject> clearBrush;
  Engine::Ref<Engine::GameObject> clearBrushWhiteBase;
  Engine::Ref<ColoringTutorial> tutorial;
  Engine::Ref<ColoringAffordance> affordance;
  Engine::Ref<ColoringBrush> brush;
  // The Rhyme palette (ColoringPalette) or a Zentri one (Zentri::ColoringPalette).
  Engine::Ref<PaletteBase> palette;
  std::vector<Engine::Ref<ColoringPlane>> planes;
  Engine::Ref<ColoringDirection3D> direction3D;
  Engine::Ref<Zentri::ColoringScreenCapture> capture;
  Engine::Ref<Engine::GameObject> burst;
  Engine::Ref<ColoringAssistance> assistance;
  Engine::Ref<Engine::Text> colorText;
  Engine::Ref<Engine::Button> trashButton;
  Engine::Ref<Engine::Transform> rectRoot;
  Engine::Ref<ColorsColoringRects> rects;

  const ColoringKind& kind() const { return kind_; }
  ColoringPaletteColor ItemColor() const { return itemColor; }

  // What the parts ask of the colouring.
  ColoringFamily family() const override { return kind_.family; }
  int ExerciseID() const override { return exerciseID; }
  int Count() const override;
  ColorsColoringRect* CurrentRect() const override;
  int ToleranceOf(int plane) const override;
  PaletteBase* Palette() const override { return palette.Get(); }
  ColoringAffordance* Affordance() const override { return affordance.Get(); }
  void MouseButtonDown() override;
  void MouseButtonUp() override;
  void DataCollectionAction(const std::vector<Engine::Vector2>& line, bool trashcanUsed) override;
  void DataCollectionSelectionAction(ColoringColorType type, bool isCorrect) override;
  void Clear() override;

  void OnClickTrashButton();
  void ApplyColor(Engine::Color color);
  void AffordanceReset();
  void PaletteReset();
  void TutorialPlay();
  // The plane's paint materials, in plane order.
  std::vector<std::shared_ptr<Engine::Material>> PaintMaterials() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLeaving() override;
  void OnDestroy() override;

 private:
  void ReadContent();
  void LoadTemplate();
  void InitSubClass();
  // The parts the scene set on the colouring and those of its templates take it as their host.
  void HandHostToParts();
  void GameStart();
  Engine::Routine DelayPaintStart();
  Engine::Routine DelayPaintEnd();
  Engine::Routine DelayBurst();
  Engine::Routine Wipe();
  Engine::Routine Finish();
  Engine::Routine HandOver();
  void Paint(bool isPaint);
  void UpdateTutorial();
  void OnClickRhymeBack();
  // The Zentri back, accepted once: every sound stopped, the previous scene asked for, then the
  // unit's close sent (when records are on).
  void OnClickZentriBack();
  void DataCollectionUnitClose();
  void SayPlaneColor();
  void SayPlaneInstruction();
  void SayOnChannelZero(const std::string& text, const std::string& sound) const;
  void SendRhymeStroke(bool trash);
  float StrokeMilliseconds() const;
  ColoringPlane* CurrentPlane() const;

  ColoringKind kind_;
  float strokeStart_ = 0;
  bool strokeClockRunning_ = false;
  bool finishing_ = false;
};

}  // namespace Colouring
