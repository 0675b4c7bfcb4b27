#pragma once
// What the colouring's parts (brush, palette, planes, hints, the colours board) ask of the
// colouring: the settings and the stroke's state they read and set, the plane being painted, the
// palette and affordance they nudge, its sounds (on the kit's sound port) and the stroke records. The
// colouring hands itself to the parts the scene sets on it when it wakes and to the parts of the templates it
// loads.
#include <string>
#include <vector>

#include "activities/colour/colouring/ColoringColors.h"
#include "activities/common/PartHost.h"
#include "activities/common/SoundPort.h"
#include "platform/anim/Easing.h"
#include "platform/runtime/Math.h"

namespace Zentri {
class ColorsColoringRect;
}  // namespace Zentri

namespace Colouring {

enum class ColoringFamily { Rhyme, Zentri };

class PaletteBase;
class ColoringAffordance;
using Zentri::ColorsColoringRect;

class ColoringHost : public virtual Activities::SoundPort {
 public:
  virtual ~ColoringHost() = default;

  // Settings the parts read.
  int LowSize = 32;
  float AffordanceDuration = 5;
  float AssistanceMoveDuration = 1;
  Engine::Ease AssistanceEase = Engine::Ease::InOutSine;
  int RenderSize = 512;
  int clearPercent = 80;
  std::string zentriType;

  // The stroke's state.
  bool isTutorial = false;
  bool enablePaint = false;
  // The plane being painted.
  int index = 0;
  std::vector<float> indexScales;
  // The next mouse-up ends no stroke (a crayon tap began it).
  bool IsSkipButtonUp = false;
  ColoringColorType CurrentColorType = ColoringColorType::none;
  bool IsSelectColor = false;
  ColoringPaletteColor itemColor = ColoringPaletteColor::Red;

  virtual ColoringFamily family() const = 0;
  virtual int ExerciseID() const = 0;
  // The number of planes.
  virtual int Count() const = 0;
  // The colours board's rect being coloured.
  virtual ColorsColoringRect* CurrentRect() const = 0;
  // The tolerance added to plane i's share.
  virtual int ToleranceOf(int plane) const = 0;
  virtual PaletteBase* Palette() const = 0;
  virtual ColoringAffordance* Affordance() const = 0;

  virtual void MouseButtonDown() = 0;
  virtual void MouseButtonUp() = 0;
  // Zentri: the stroke (or trash) record.
  virtual void DataCollectionAction(const std::vector<Engine::Vector2>& line, bool trashcanUsed) = 0;
  // Rhyme: a crayon tap while the plane's colour is not picked yet.
  virtual void DataCollectionSelectionAction(ColoringColorType type, bool isCorrect) = 0;
  // Wipes the paint target for one frame.
  virtual void Clear() = 0;
};

using PaintHost = Activities::PartHost<ColoringHost>;

}  // namespace Colouring
