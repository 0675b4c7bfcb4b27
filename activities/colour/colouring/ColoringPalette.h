#pragma once
// The crayon palette: entry i holds colour value i (entry 0 the eraser). The Rhyme palette asks
// for the plane's target colour and accepts only it and, once it is picked, the eraser; the
// Zentri palette accepts any crayon while painting is enabled.
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "activities/colour/colouring/ColoringHost.h"

#include "activities/colour/colouring/ColoringColors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Colouring {

class ColoringPalette : public Engine::MonoBehaviour {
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
  float ResetPos = 144;
  float HidePos = 344;
  std::string Prefix = "zentri_{0}";
  // 0: the trash button's inactive look, 1: the usable trash button.
  std::vector<Engine::Ref<Engine::GameObject>> trashes;
  std::vector<Palette> palettes;
  bool canClick = true;
  std::function<void(Engine::Color)> action;
  int index = 0;
  // The colours board: crayon slots (slot 0 the eraser) that show the board's colours; set, the
  // palette accepts only the eraser and the colour of the rect being coloured.
  std::vector<Engine::Ref<Engine::Image>> crayons;
  std::vector<Engine::Ref<Engine::Image>> crayonUps;
  std::vector<int> buttons;  // the colour value of each slot
  std::map<int, int> buttonMap;
  std::vector<ColoringPaletteColor> types;

  void Init(std::function<void(Engine::Color)> callback) { action = std::move(callback); }
  int Count() const { return static_cast<int>(palettes.size()); }
  int Index() const { return index; }
  // "red", "eraser" (Rhyme) or "Red", "Eraser" (Zentri).
  std::string ColorSelected() const;
  void DisplayTrash(bool usable);
  void InitWithPaletteColors(std::function<void(Engine::Color)> callback,
                             const std::vector<ColoringPaletteColor>& colors);
  // A slot's button.
  void OnClickSlot(int slot);
  void OnClickCrayon(int clicked);
  // Rhyme: every crayon but the eraser back into its row.
  void ResetValue();
  Engine::Color FindColor(ColoringColorType type) const;
  const Palette* FindPalette(ColoringPaletteColor color) const;
  int FindPaletteIndex(ColoringPaletteColor color) const { return static_cast<int>(color); }

 private:
  void OnClickRhyme(int clicked);
  void OnClickZentri(int clicked);
  void OnClickColors(int clicked);
  void Raise(int clicked);
  void Slide(Engine::GameObject* crayon, float x);
  Engine::Routine DelayClick();
};

}  // namespace Colouring
