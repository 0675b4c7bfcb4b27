#pragma once
// Textures: pixel storage in the engine's formats, addressed by column and row from the bottom
// row up. Pixel writes change the readable copy; Apply() makes them what drawing sees.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/runtime/Math.h"

namespace Engine {

// Same numbers as the engine's formats.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

int BytesPerPixel(TextureFormat format);

// What every texture has: size, sampling settings and the pixels drawing reads (RGBA, rows from
// the bottom). Render textures and 2D textures share it.
class Texture : public Asset {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  int anisoLevel = 1;

  // The pixels as drawing sees them (after the last Apply), RGBA32, bottom row first.
  virtual std::shared_ptr<const std::vector<uint8_t>> DrawnPixels() const = 0;
  // Changes each time the drawn pixels change.
  uint64_t drawVersion() const { return drawVersion_; }

 protected:
  // The first texture made tells the UI how to size sprites and textures.
  Texture(std::string name, int width, int height);
  int width_;
  int height_;
  uint64_t drawVersion_ = 1;
};

class Texture2D : public Texture {
 public:
  // ArgumentException for a size below 1 or over 16384, UnityException-like otherwise.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
            bool linear = false);
  static std::shared_ptr<Texture2D> Create(int width, int height,
                                           TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
                                           bool linear = false) {
    return std::make_shared<Texture2D>(width, height, format, mipChain, linear);
  }
  AssetType Type() const override { return AssetType::Texture2D; }
  // A shared 4 × 4 opaque white texture (one per world).
  static std::shared_ptr<Texture2D> whiteTexture();

  TextureFormat format() const { return format_; }
  int mipmapCount() const;
  bool isReadable() const { return readable_; }
  bool linear() const { return linear_; }

  // Out-of-range coordinates follow the wrap mode. InvalidOperationException when not readable.
  Color GetPixel(int x, int y) const;
  // u, v in 0..1 from the bottom-left; bilinear between the four nearest texels.
  Color GetPixelBilinear(float u, float v) const;
  std::vector<Color> GetPixels() const;
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  std::vector<Color32> GetPixels32() const;

  void SetPixel(int x, int y, Color color);
  // Row by row from the bottom; ArgumentException when the count does not match.
  void SetPixels(std::span<const Color> colors);
  void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
  void SetPixels32(std::span<const Color32> colors);
  // The block at column x, row y (row by row from the bottom); only it is copied by the next
  // Apply. ArgumentException when the block leaves the texture or the count does not match.
  void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);

  // Makes the pixel writes visible to drawing (copying only the rectangle they changed);
  // `makeNoLongerReadable` frees the readable copy.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

  // New size (and format), pixels undefined (cleared); false when not readable.
  bool Reinitialize(int width, int height);
  bool Reinitialize(int width, int height, TextureFormat format, bool hasMipMap);
  bool Resize(int width, int height) { return Reinitialize(width, height); }
  bool Resize(int width, int height, TextureFormat format, bool hasMipMap) {
    return Reinitialize(width, height, format, hasMipMap);
  }

  // Decodes a PNG or JPEG into this texture (taking its size; RGBA32 or RGB24 keep their
  // format, others become RGBA32). False for data that is no such image (or over the size cap).
  bool LoadImage(std::span<const uint8_t> data, bool markNonReadable = false);
  std::vector<uint8_t> EncodeToPNG() const;
  std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

  // Copies the `source` rectangle of the active render texture (RenderTexture::active), or of the
  // screen as drawn this frame when none is active, to (destX, destY). ArgumentException when the
  // rectangle leaves either; InvalidOperationException when there is no screen to read.
  void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);
  // The screen's pixels as drawn now (RGBA, bottom row first); the rendering layer installs it.
  // Process-wide, not per world: it is set once as that layer loads, and a reset must keep it.
  using ScreenReader = std::shared_ptr<const Texture> (*)();
  static ScreenReader screenReader;

  // The readable bytes in the texture's format, bottom row first.
  const std::vector<uint8_t>& GetRawTextureData() const;
  void LoadRawTextureData(std::span<const uint8_t> data);

  std::shared_ptr<const std::vector<uint8_t>> DrawnPixels() const override { return drawn_; }

 private:
  struct Block {
    int x = 0, y = 0, width = 0, height = 0;
  };
  void CheckReadable() const;
  void Allocate(int width, int height);
  uint8_t* RowAt(int x, int y);
  const uint8_t* RowAt(int x, int y) const;
  // Grows the rectangle the next Apply copies.
  void MarkChanged(int x, int y, int w, int h);
  Color32 Read(int x, int y) const;
  void Write(int x, int y, Color32 c);
  int WrapX(int x) const;
  int WrapY(int y) const;
  void ReleaseContent() override;

  TextureFormat format_;
  bool mipChain_;
  bool linear_;
  bool readable_ = true;
  std::vector<uint8_t> data_;
  std::shared_ptr<std::vector<uint8_t>> drawn_;
  Block changed_;
};

// A rectangle of a texture drawn as a picture: rect in texture pixels, pivot in pixels from the
// rect's bottom-left, and how many pixels make one world unit.
class Sprite : public Asset {
 public:
  // Pivot given normalised (0.5, 0.5 is the centre), as the engine's Sprite.Create takes it.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f);
  // With 9-slice borders in pixels (left, bottom, right, top); ArgumentException when they are
  // negative or overlap.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit, Vector4 border);
  // The whole texture, pivot at the centre, 100 pixels per unit.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture);
  AssetType Type() const override { return AssetType::Sprite; }

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Rect textureRect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The 9-slice borders in pixels: left, bottom, right, top (sliced images keep them unscaled).
  Vector4 border() const { return border_; }
  // Size in world units, centred on the pivot: the local bounds' centre and extents.
  Vector2 boundsSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  Vector2 boundsCenter() const;

 private:
  Sprite(std::string name) : Asset(std::move(name)) {}
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

}  // namespace Engine
