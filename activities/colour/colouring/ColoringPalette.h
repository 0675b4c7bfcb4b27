#pragma once
// The crayon palette: entry i holds colour value i (entry 0 the eraser). The Rhyme palette asks
// for the plane's target colour and accepts only it and, once it is picked, the eraser; the
// Zentri palette accepts any crayon while painting is enabled.
#include <functional>
#include <string>
#include <vector>

#include "activities/colour/colouring/ColoringColors.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Colouring {

class ColoringPalette : public Engine::MonoBehaviour {
 public:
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

  void Init(std::function<void(Engine::Color)> callback) { action = std::move(callback); }
  int Count() const { return static_cast<int>(palettes.size()); }
  int Index() const { return index; }
  // "red", "eraser" (Rhyme) or "Red", "Eraser" (Zentri).
  std::string ColorSelected() const;
  void DisplayTrash(bool usable);
  void OnClickCrayon(int clicked);
  // Rhyme: every crayon but the eraser back into its row.
  void ResetValue();
  Engine::Color FindColor(ColoringColorType type) const;
  const Palette* FindPalette(ColoringPaletteColor color) const;
  int FindPaletteIndex(ColoringPaletteColor color) const { return static_cast<int>(color); }

 private:
  void OnClickRhyme(int clicked);
  void OnClickZentri(int clicked);
  void Raise(int clicked);
  void Slide(Engine::GameObject* crayon, float x);
  Engine::Routine DelayClick();
};

}  // namespace Colouring
