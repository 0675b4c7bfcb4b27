#pragma once
// The mesh effect of a book text: an outline drawn around the glyphs (4 x quality copies, each
// shifted by the outline size in a direction around the circle, under the glyph itself) and
// colour ranges over visible characters (character k owns vertices 6k to 6k + 5). One scratch
// vertex list serves every text effect, so that rebuilding a text allocates nothing once grown.
#include <span>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/ui/Graphic.h"

namespace VeskBook2::Pages {

class BookTextEffects : public Engine::BaseMeshEffect {
 public:
  static constexpr int VerticesPerCharacter = 6;
  static constexpr int MinQuality = 0, MaxQuality = 20, QualityStep = 4;

  // A range of visible characters, both ends included.
  struct ColorRegion {
    int startIndex = 0, endIndex = 0;
    Engine::Color textColor, outlineColor;
    ColorRegion() = default;
    // ArgumentException ("startIndex", "endIndex") for a negative start or an end before it.
    ColorRegion(int start, int end, Engine::Color text, Engine::Color outline);
    friend bool operator<(const ColorRegion& a, const ColorRegion& b) { return a.startIndex < b.startIndex; }
  };

  float OutlineSize() const { return outlineSize_; }
  void SetOutlineSize(float size);
  int OutlineQuality() const { return outlineQuality_; }
  void SetOutlineQuality(int quality);
  bool UseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool use);
  Engine::Color TextColor() const { return textColor_; }
  Engine::Color OutlineColor() const { return outlineColor_; }
  const std::vector<ColorRegion>& ColorRegions() const { return colorRegions_; }
  int ColorRegionCount() const { return colorRegionCount_; }

  void SetupDefaultColors(Engine::Color textColor, Engine::Color outlineColor);
  // ArgumentException ("count") unless 0 .. the number of regions.
  void SetColorRegions(std::span<const ColorRegion> regions, int count);
  void SetDirty();
  void ModifyMesh(Engine::VertexHelper& vh) override;
  // The rewrite of a triangle stream, in place (the mesh modification's work).
  void ModifyStream(std::vector<Engine::UIVertex>& verts) const;
  // The scratch list every effect shares.
  static std::vector<Engine::UIVertex>& Scratch();

 private:
  float outlineSize_ = 1;
  int outlineQuality_ = 0;
  bool useGraphicAlpha_ = true;
  Engine::Color textColor_ = Engine::Color::white();
  Engine::Color outlineColor_ = Engine::Color(0, 0, 0, 0.5f);
  std::vector<ColorRegion> colorRegions_;
  int colorRegionCount_ = 0;
};

}  // namespace VeskBook2::Pages
