#pragma once
// The crayon palettes: entry i holds colour value i (entry 0 the eraser). The Rhyme palette
// (ColoringPalette) asks for the plane's target colour and accepts only it and, once it is picked,
// the eraser; the Zentri palette (Zentri::ColoringPalette) accepts any crayon while painting is
// enabled; the colours activity's Zentri::ColorsColoringPalette shows the board's colours in its
// crayon slots and accepts only the eraser and the colour of the rect being coloured.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "activities/colour/colouring/ColoringColors.h"
#include "activities/colour/colouring/ColoringHost.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Colouring {

// What both families' palettes share: the entries, the trash button's two looks, the click delay
// and the selected entry.
class PaletteBase : public Engine::MonoBehaviour {
 public:
  // The colouring: handed by it when it wakes.
  PaintHost host;
  struct Palette {
    int type = 0;  // a ColoringColorType (Rhyme) or ColoringPaletteColor (Zentri) value
    Engine::Color color = Engine::Color::white();
    Engine::Ref<Engine::GameObject> obj;
    Engine::Ref<Engine::GameObject> obj_up;
    std::string voice;
  };

  float DelayClickDuration = 0.5f;
  // 0: the trash button's inactive look, 1: the usable trash button.
  std::vector<Engine::Ref<Engine::GameObject>> trashes;
  std::vector<Palette> palettes;
  bool canClick = true;
  std::function<void(Engine::Color)> action;
  int index = 0;

  void Init(std::function<void(Engine::Color)> callback) { action = std::move(callback); }
  int Count() const { return static_cast<int>(palettes.size()); }
  int Index() const { return index; }
  // The selected entry's colour name: "red", "eraser" (Rhyme) or "Red", "Eraser" (Zentri).
  virtual std::string ColorSelected() const = 0;
  void DisplayTrash(bool usable);
  virtual void OnClickCrayon(int clicked) = 0;

 protected:
  // The clicked entry's crayon raised, every other lowered.
  void Raise(int clicked);
  Engine::Routine DelayClick();
};

// The Rhyme palette.
class ColoringPalette : public PaletteBase {
 public:
  float ResetPos = 144;
  float HidePos = 344;

  std::string ColorSelected() const override;
  void OnClickCrayon(int clicked) override;
  // Every crayon but the eraser back into its row.
  void ResetValue();
  Engine::Color FindColor(ColoringColorType type) const;

 private:
  void Slide(Engine::GameObject* crayon, float x);
};

// A crayon slot's button of the colours palette: the colour value it stands for.
class ColorsColoringCrayonButton : public Engine::MonoBehaviour {
 public:
  int index = 0;
  int Index() const { return index; }
  void Apply(int value) { index = value; }
};

}  // namespace Colouring

namespace Zentri {

using Colouring::ColoringPaletteColor;

// The Zentri palette.
class ColoringPalette : public Colouring::PaletteBase {
 public:
  // The format of a voice's sound name.
  std::string Prefix = "zentri_{0}";

  std::string ColorSelected() const override;
  void OnClickCrayon(int clicked) override;
  // Does nothing here; the colours palette fills its slots.
  virtual void InitWithPaletteColors(std::function<void(Engine::Color)> callback,
                                     const std::vector<ColoringPaletteColor>& colors);
  // The first entry of that colour, or none.
  const Palette* FindPalette(ColoringPaletteColor color) const;
  int FindPaletteIndex(ColoringPaletteColor color) const { return static_cast<int>(color); }
};

// The colours activity's palette: crayon slots (slot 0 the eraser) that show the board's colours.
class ColorsColoringPalette : public ColoringPalette {
 public:
  std::vector<Engine::Ref<Engine::Image>> crayons;
  std::vector<Engine::Ref<Engine::Image>> crayonUps;
  std::vector<Engine::Ref<Colouring::ColorsColoringCrayonButton>> buttons;
  std::map<int, int> buttonMap;  // colour value -> slot
  std::vector<ColoringPaletteColor> types;

  void InitWithPaletteColors(std::function<void(Engine::Color)> callback,
                             const std::vector<ColoringPaletteColor>& colors) override;
  // A slot's button: its colour value.
  void OnClickCrayon(const Colouring::ColorsColoringCrayonButton* button);
  // Only the eraser and the colour of the rect being coloured.
  void OnClickCrayon(int clicked) override;
};

}  // namespace Zentri
