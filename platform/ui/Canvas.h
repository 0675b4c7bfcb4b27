#pragma once
// Canvases hold the UI: a root canvas covers the screen (overlay), sits before a camera at a
// plane distance, or stands in the world. Its rectangle is kept at the screen's size divided by
// its scale factor; a canvas scaler sets that factor from a reference resolution.
// Canvas groups fade, block raycasts or disable the controls below them.
#include <cstdint>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  int sortingOrder = 0;
  int sortingLayerID = 0;
  // The display an overlay canvas draws on; there is only display 0.
  int targetDisplay = 0;
  bool overrideSorting = false;
  bool pixelPerfect = false;
  float referencePixelsPerUnit = 100;

  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);

  bool isRootCanvas() const;
  // The outermost canvas above (itself when root).
  Canvas* rootCanvas() const;
  // The camera that sees this canvas: nullptr for overlays (and for camera canvases without one).
  Camera* eventCamera() const;
  RectTransform* rectTransform() const;

  // The pixels a root canvas covers: the screen's, or its camera's pixel rectangle.
  Vector2 pixelSize() const;
  // Puts a root canvas's rectangle over the screen or before its camera, at the factor of the
  // canvas scaler on its object when it has an enabled one.
  void UpdatePlacement();
  // Lays out every canvas and places the root ones.
  static void ForceUpdateCanvases();
  // What the frame loop does before drawing: places the root canvases and lays out only the
  // subtrees of their layout groups and size fitters, since nothing else there can move.
  static void UpdateCanvases();
  // Every enabled canvas, in the order they were enabled.
  static const std::vector<Canvas*>& allCanvases();
  // Where a root canvas comes among the enabled root canvases, in the order they were enabled:
  // of two overlays of the same sorting order the later one draws on top (-1 when not enabled).
  int renderOrder() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float scaleFactor_ = 1;
  // What the latest placement set and the change number right after it: the same placement
  // again, with nothing on the way up changed since, would change nothing.
  struct Placed {
    Vector2 size;
    Vector3 position, scale;
    Quaternion rotation;
  };
  bool placedKnown_ = false;
  uint64_t placedStamp_ = 0;
  Placed placed_;
};

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

// Sets the scale factor of the canvas on its object: constant, from the screen's density, or from
// the canvas's pixels against a reference resolution (matching its width, its height or a blend
// of both in log space, or taking the smaller ratio (Expand) or the larger (Shrink)).
class CanvasScaler : public Behaviour {
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;

  // The factor for the current screen (or the camera's pixels, for a canvas before a camera).
  float ComputeScaleFactor() const;
  // Gives the canvas this scaler's factor; true when that changed it.
  bool Apply();

 protected:
  void OnEnable() override { Apply(); }
  void Update() override;
};

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Combined effect of the canvas groups above an object (up to one that ignores its parents).
struct CanvasGroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
CanvasGroupState CanvasGroupsAbove(const Component* component);

// CanvasGroupsAbove for one component asked often (a control each frame): the canvas groups on
// the way up are found once and kept until the tree or a component list changes anywhere; their
// settings (enabled, alpha, interactable, blocks raycasts, ignore parents) are read at each call,
// so the answer is always CanvasGroupsAbove's.
class CanvasGroupChain {
 public:
  CanvasGroupChain() = default;
  // A copy keeps nothing: it belongs to another component.
  CanvasGroupChain(const CanvasGroupChain&) {}
  CanvasGroupChain& operator=(const CanvasGroupChain&) {
    kept_ = false;
    return *this;
  }

  CanvasGroupState Above(const Component* component);

 private:
  struct Link {
    const CanvasGroup* group;
    bool lastOnObject;
  };
  bool kept_ = false;
  const Component* of_ = nullptr;
  uint64_t treeStamp_ = 0;
  std::vector<Link> links_;
};

}  // namespace Engine
