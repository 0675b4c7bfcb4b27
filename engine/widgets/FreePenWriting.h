#pragma once
// The free-writing board of the writing activities: the child draws with a finger on a picture
// whose pixels the board paints directly, beside a keyword card that says the word when tapped.
// Remove and confirm buttons appear as soon as anything has been drawn.
//
// One local unit of the board is one pixel of its texture; pixels outside the picture are never
// touched (every column and row is checked before it is written).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/LayerMask.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Common::FreePenWriting {

// A word of the board: its text and its sound.
struct KeywordData {
  std::string keyword;
  std::string audio;            // path of its sound
  std::string audioParentPath;  // folder or content bundle of the sound
};

// The keyword card: shows the word; a tap reports it and plays its sound once.
class KeywordView : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  Engine::Ref<Engine::Text> text;
  KeywordData keywordData;

  void Set(const KeywordData& data);
  void OnPointerClick(Engine::PointerEventData& eventData) override;

  // How a tap reports the word to the learning records (installed in each world by the layer that
  // owns them; none: the report is dropped).
  static Engine::PerWorld<std::function<void(const std::string& keyword)>> audioPlayed;
  // How it plays the sound: once, on a free channel of the sound manager.
  static Engine::PerWorld<std::function<void(const KeywordData& data)>> playOneShotSound;

 protected:
};

class FreePenWriting : public Engine::MonoBehaviour {
 public:
  std::shared_ptr<Engine::Sprite> drawable_sprite;
  std::shared_ptr<Engine::Texture2D> drawable_texture;
  Engine::Vector2 previous_drag_position;
  std::vector<Engine::Color> clean_colours_arr;
  Engine::Color transparent;
  std::vector<Engine::Color32> cur_colors;
  bool mouse_was_previously_held_down = false;
  bool no_drawing_on_current_drag = false;
  Engine::LayerMask drawing_layer;
  Engine::Ref<Engine::Image> writingBoard;
  Engine::Color penColor = Engine::Color::white();
  int penWidth = 3;
  float Transparency = 1;
  bool reset_canvas_on_play = true;
  Engine::Color reset_color{0, 0, 0, 0};
  Engine::Ref<Engine::Image> bgObj;
  std::shared_ptr<Engine::Sprite> bgImage;
  Engine::Ref<Engine::Button> removeBtn, confirmHideBtn;
  Engine::Ref<KeywordView> keywordView;
  std::function<void()> removeAction, confirmAction;
  std::function<void(bool)> drawingAction;

  bool IsDrawing() const { return isDrawing; }
  bool IsDrawingExist() const { return isDrawingExist; }
  bool UseDrawing() const { return useDrawing; }
  void SetUseDrawing(bool value) { useDrawing = value; }

  void Show(const KeywordData& keywordData);
  void Hide();
  void ResetCanvas();
  void SetMarkerColour(Engine::Color new_color) { penColor = new_color; }
  void SetMarkerWidth(int new_width) { penWidth = new_width; }
  void SetTransparency(float amount);
  void SetPenProperty(Engine::Color color, int width, float transparency);
  void SetEraser() { penColor = {1, 1, 1, 0}; }
  void PartialSetEraser() { penColor = {1, 1, 1, 0.5f}; }

  void PenBrush(Engine::Vector2 world_point);
  void BrushTemplate(Engine::Vector2 world_position);
  void ColourBetween(Engine::Vector2 start_point, Engine::Vector2 end_point, int width, Engine::Color color);
  void MarkPixelsToColour(Engine::Vector2 center_pixel, int pen_thickness, Engine::Color color_of_pen);
  void MarkPixelToChange(int x, int y, Engine::Color color);
  void ApplyMarkedPixelChanges();
  void ColourPixels(Engine::Vector2 center_pixel, int pen_thickness, Engine::Color color_of_pen);
  Engine::Vector2 WorldToPixelCoordinates(Engine::Vector2 world_position) const;

  int width() const { return width_; }
  int height() const { return height_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetIsDrawing(bool value);
  void RemoveConfirmCanBtnActive(bool isActive);
  // Hands the texture the box of pixels marked since the last hand-over (the rest is unchanged).
  void ApplyMarkedBox();
  void MarkBox(int x0, int y0, int x1, int y1, Engine::Color32 pen);
  bool isDrawing = false;
  bool isDrawingExist = false;
  bool useDrawing = true;
  int width_ = 0, height_ = 0;
  // The marked box, [x0, x1) by [y0, y1); empty when x1 <= x0.
  int markX0_ = 0, markY0_ = 0, markX1_ = 0, markY1_ = 0;
  std::vector<Engine::Color32> block_;
};

// A scene component that opens its board with the test word.
class FreeWriteTestManager : public Engine::MonoBehaviour {
 public:
  Engine::Ref<FreePenWriting> freePenWriting;

 protected:
  void Start() override;
};

}  // namespace Common::FreePenWriting
