#pragma once
// Graphics: the drawable UI elements (images, texts, custom meshes). Each has a colour, a
// raycast-target flag and the mesh it would draw, rebuilt when marked dirty: filled by
// OnPopulateMesh and then rewritten by the mesh effects on its object (outlines, shadows, the
// app's own). Masks and canvas groups above a graphic decide where raycasts may hit it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextGenerator.h"

namespace Engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Material;
class RectTransform;
class Texture;

// Builds a mesh: vertices and triangles by index.
class VertexHelper {
 public:
  void Clear() {
    verts_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(verts_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  void AddVert(const UIVertex& v) { verts_.push_back(v); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv) { verts_.push_back({position, color, uv}); }
  void AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // Four vertices, two triangles.
  void AddUIVertexQuad(const UIVertex quad[4]);
  // Replaces the mesh with a triangle list (three vertices per triangle).
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  void PopulateUIVertex(UIVertex& v, int i) const { v = verts_.at(i); }
  void SetUIVertex(const UIVertex& v, int i) { verts_.at(i) = v; }
  // The mesh as a triangle list.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

 private:
  std::vector<UIVertex> verts_;
  std::vector<int> indices_;
};

// Parents that limit where a raycast may hit the graphics below them.
class CanvasRaycastFilter {
 public:
  virtual ~CanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

// What a raycaster's walk down the canvas already knows about a graphic under the pointer. While
// one is set for a graphic, its Raycast at that point and camera reads these instead of walking
// the parents again; the results are the same.
struct GraphicRaycastHint {
  const Graphic* graphic = nullptr;
  Vector2 screenPoint;
  const Camera* camera = nullptr;
  Ray ray;                     // RectTransformUtility::ScreenPointRay of the point
  Quaternion rotation;         // the graphic's world rotation
  Rect rect;                   // its rectangle
  bool blocksRaycasts = true;  // CanvasGroupsAbove(graphic).blocksRaycasts
  // The objects above (nearest first, itself included) holding raycast filters, up to the
  // canvas that ends the search for them.
  const GameObject* const* filterObjects = nullptr;
  std::size_t filterCount = 0;
  // Set by the test: the point under the ray on the graphic's plane.
  bool worldKnown = false;
  Vector3 world;
};

class Graphic : public Behaviour {
 public:
  // Sets the hint the next raycasts may use (nullptr: none); returns the one it replaces.
  static GraphicRaycastHint* SwapRaycastHint(GraphicRaycastHint* hint);

  // The enabled graphics on an object (raycasters look them up while walking the tree).
  static const std::vector<Graphic*>* EnabledOn(const GameObject* object);

  Graphic() = default;
  Graphic(const Graphic& other);

  // Colour and material may be overridden (a graphic standing for several forwards them).
  virtual Color color() const { return color_; }
  virtual void SetColor(Color c);
  bool raycastTarget = true;
  // Grows (negative: shrinks) the hit area: left, bottom, right, top.
  Vector4 raycastPadding;
  std::shared_ptr<Material> material;
  virtual std::shared_ptr<Material> GetMaterial() const { return material; }
  virtual void SetMaterial(std::shared_ptr<Material> m) {
    material = std::move(m);
    SetMaterialDirty();
  }
  // The texture the mesh is drawn with: the shared white texture unless the graphic has its own.
  virtual std::shared_ptr<Texture> mainTexture() const { return defaultTexture(); }
  // Texture2D::whiteTexture() (none until the assets layer, above this one, installs it).
  // Process-wide, not per world: it is installed once, and a reset must keep it.
  static std::shared_ptr<Texture> defaultTexture() { return whiteTexture ? whiteTexture() : nullptr; }
  static std::function<std::shared_ptr<Texture>()> whiteTexture;

  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;

  // True when a raycast at the screen point hits this graphic: inside its rectangle, and
  // allowed by every mask, filter and canvas group above it.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // The tint the canvas renderer applies over the colour (transitions and cross-fades use it).
  Color rendererColor() const { return rendererColor_; }
  void SetRendererColor(Color c) { rendererColor_ = c; }
  // Fades the tint towards `target`, only in the channels told (with neither, nothing changes).
  virtual void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB);
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    CrossFadeColor(target, duration, ignoreTimeScale, useAlpha, true);
  }
  virtual void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // Runs cross-fades over time: the animation layer (above this one) installs its tweens here
  // when it loads. Without it a cross-fade ends at once.
  // Process-wide, not per world: it is set once as that layer loads, and a reset must keep it.
  using ColorFader = void (*)(Graphic& graphic, Color target, float duration, bool ignoreTimeScale);
  static ColorFader colorFader;
  // Colour × renderer tint × the alpha of the canvas groups above: what would be drawn.
  Color EffectiveColor() const;

  void SetAllDirty() { SetVerticesDirty(); }
  void SetVerticesDirty() { meshDirty_ = true; }
  void SetLayoutDirty() {}
  void SetMaterialDirty() {}
  // The mesh as a triangle list, rebuilt when dirty.
  const std::vector<UIVertex>& GetMesh();
  void Rebuild();

 protected:
  // Fills the mesh; the default is the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::white();
  Color rendererColor_ = Color::white();
  bool meshDirty_ = true;
  std::vector<UIVertex> mesh_;
};

// A mesh effect: rewrites the mesh of the graphic on its object.
class BaseMeshEffect : public Behaviour {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  Graphic* graphic() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A copy of the mesh offset by `effectDistance` in `effectColor`, drawn under the original.
class Shadow : public BaseMeshEffect {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
  void ModifyMesh(VertexHelper& vh) override;

 protected:
  void AddCopy(std::vector<UIVertex>& stream, std::size_t count, Vector2 offset) const;
};

// Four shadows around the glyphs.
class Outline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& vh) override;
};

// Hides what lies outside its graphic's rectangle, and stops raycasts there.
class Mask : public Behaviour, public CanvasRaycastFilter {
 public:
  bool showMaskGraphic = true;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

class RectMask2D : public Behaviour, public CanvasRaycastFilter {
 public:
  Vector4 padding;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace Engine
