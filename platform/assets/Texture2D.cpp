/*
 * Keeps a texture's pixels twice: an editable buffer in the texture's own format and an RGBA copy
 * for drawing. Setters write to the first and record a changed rectangle; Apply copies that
 * rectangle to the second, so edits are not drawn before it runs. Rows run from the bottom up in
 * both buffers, and image files are turned on the way in and out. Making a texture unreadable
 * drops the editable buffer, after which pixel access throws. Sprites are checked rectangles over
 * a shared texture, and the UI learns their sizes through hooks installed by the first texture
 * constructed.
 */
#include "platform/assets/Texture2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/assets/ImageCodec.h"
#include "platform/assets/RenderTexture.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"
#include "platform/ui/Image.h"

namespace Engine {

namespace {

constexpr int kMaxTextureSize = 16384;

// Both sides must lie in 1 to 16384. The largest texture at four bytes a pixel is then 2^30 bytes,
// and a zero size does not reach the divisions in Wrap.
void CheckSize(int width, int height) {
  if (width < 1 || width > kMaxTextureSize) throw ArgumentOutOfRangeException("width", std::to_string(width));
  if (height < 1 || height > kMaxTextureSize)
    throw ArgumentOutOfRangeException("height", std::to_string(height));
}

// Maps a coordinate outside the texture to one inside it, according to the wrap mode. Coordinates
// already inside are returned first, as they are the same in every mode.
int Wrap(int v, int size, TextureWrapMode mode) {
  if (v >= 0 && v < size) return v;
  switch (mode) {
    case TextureWrapMode::Repeat:
      // The remainder of a negative number is negative in C++, hence the added size: with size 4,
      // -1 gives -1 + 4 = 3 and 5 gives 1.
      return ((v % size) + size) % size;
    case TextureWrapMode::Mirror: {
      // One period is the row followed by its mirror image. With size 4, 5 gives 8 - 1 - 5 = 2,
      // and -1 becomes 7 and then 0, so the edge pixel appears twice in a row.
      int period = size * 2;
      int m = ((v % period) + period) % period;
      return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce: {
      // Reflects once about the left edge and then holds the last pixel: with size 4, -1 gives 0,
      // -3 gives 2 and -9 gives 8, cut to 3.
      int m = v < 0 ? -v - 1 : v;
      return std::min(m, size - 1);
    }
    case TextureWrapMode::Clamp:
      break;
  }
  return std::clamp(v, 0, size - 1);
}

// Tells the UI the pixel sizes of sprites and textures (native sizes), once the first one exists.
void InstallUiSizes() {
  // The initialiser of a local static runs once, however many textures are constructed, so hooks
  // replaced later are not overwritten.
  static const bool installed = [] {
    Image::spritePixelSize = [](const Sprite& s) { return Vector2(s.rect().width, s.rect().height); };
    Image::spriteAlphaAt = [](const Sprite& s, Vector2 uv) -> std::optional<float> {
      const auto& texture = s.texture();
      // Answers "unknown" for an unreadable texture, where GetPixel would throw.
      if (!texture || !texture->isReadable()) return std::nullopt;
      Rect r = s.rect();
      auto pixel = [](float start, float size, float at) {
        // Keeps the pixel inside the sprite's own rectangle. For start 32 and size 32, a position
        // of 1.0 lands on 64 and is cut to 63, so a neighbour in the same sheet is not sampled.
        int first = static_cast<int>(start), last = std::max(first, static_cast<int>(start + size) - 1);
        return std::clamp(static_cast<int>(std::floor(start + at * size)), first, last);
      };
      return texture->GetPixel(pixel(r.x, r.width, uv.x), pixel(r.y, r.height, uv.y)).a;
    };
    Image::spriteTexture = [](const Sprite& s) -> std::shared_ptr<Texture> { return s.texture(); };
    Graphic::whiteTexture = [] { return std::static_pointer_cast<Texture>(Texture2D::whiteTexture()); };
    RawImage::texturePixelSize = [](const Texture& t) {
      return Vector2(static_cast<float>(t.width()), static_cast<float>(t.height()));
    };
    return true;
  }();
  (void)installed;
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
  static PerWorld<std::shared_ptr<Texture2D>> white;
  // Made at the first request in each world and then shared there, so a caller that edits it
  // changes it for the others.
  if (!*white) {
    auto t = Create(4, 4, TextureFormat::RGBA32, false);
    t->SetName("White");
    t->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    t->Apply(false);
    *white = t;
  }
  return *white;
}

// Also serves as a check: a value outside the enum throws, and the constructor and Reinitialize
// call it for that alone.
int BytesPerPixel(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8:
      return 1;
    case TextureFormat::RGB24:
      return 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
      return 4;
  }
  throw ArgumentOutOfRangeException("format", std::to_string(static_cast<int>(format)));
}

Texture::Texture(std::string name, int width, int height)
    : Asset(std::move(name)), width_(width), height_(height) {
  InstallUiSizes();
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : Texture("", width, height), format_(format), mipChain_(mipChain), linear_(linear) {
  // Format and size are checked before Allocate, so that bad arguments throw before any pixel
  // memory is reserved.
  BytesPerPixel(format);
  CheckSize(width, height);
  Allocate(width, height);
  // Fills the drawing copy at once, so a new texture has pixels to draw without a first Apply by
  // its user.
  Apply(false);
}

// Discards the old pixels and zeroes the new ones. The size must be checked and format_ set
// beforehand, since the byte count depends on both. The whole area is marked, so the next Apply
// copies everything.
void Texture2D::Allocate(int width, int height) {
  width_ = width;
  height_ = height;
  data_.assign(static_cast<size_t>(width) * height * BytesPerPixel(format_), 0);
  MarkChanged(0, 0, width, height);
}

int Texture2D::mipmapCount() const {
  if (!mipChain_) return 1;
  // One level for each halving of the longer side down to 1: 64x32 gives 7 levels (64, 32, 16, 8,
  // 4, 2, 1).
  return std::bit_width(static_cast<unsigned>(std::max(width_, height_)));
}

// Guards pixel access in the public methods. Without it they would index into data_ after it has
// been emptied.
void Texture2D::CheckReadable() const {
  if (!readable_ || IsDestroyed())
    throw InvalidOperationException(
        "Texture '" + name() +
        "' is not readable, the memory for it can not be accessed from scripts. You can "
        "make a texture readable in the Texture Import Settings.");
}

int Texture2D::WrapX(int x) const { return Wrap(x, width_, wrapMode); }
int Texture2D::WrapY(int y) const { return Wrap(y, height_, wrapMode); }

// Takes coordinates that are already inside the texture; callers wrap them or loop within the
// size.
Color32 Texture2D::Read(int x, int y) const {
  // In an RGB24 texture 8 pixels wide, pixel (2, 1) starts at byte (1 * 8 + 2) * 3 = 30. The cast
  // comes first so that the product is computed in size_t.
  const uint8_t* p = data_.data() + (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
  switch (format_) {
    case TextureFormat::Alpha8:
      // A format with alpha only reads as white with that alpha, and RGB24 below reads as opaque.
      return {255, 255, 255, p[0]};
    case TextureFormat::RGB24:
      return {p[0], p[1], p[2], 255};
    case TextureFormat::RGBA32:
      return {p[0], p[1], p[2], p[3]};
    case TextureFormat::ARGB32:
      return {p[1], p[2], p[3], p[0]};
  }
  return {};
}

// Does not record the change: SetPixel marks its pixel itself, and LoadImage relies on Allocate
// having marked the whole texture.
void Texture2D::Write(int x, int y, Color32 c) {
  uint8_t* p = data_.data() + (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
  switch (format_) {
    case TextureFormat::Alpha8:
      p[0] = c.a;
      break;
    case TextureFormat::RGB24:
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
      break;
    case TextureFormat::RGBA32:
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      break;
    case TextureFormat::ARGB32:
      p[0] = c.a, p[1] = c.r, p[2] = c.g, p[3] = c.b;
      break;
  }
}

Color Texture2D::GetPixel(int x, int y) const {
  CheckReadable();
  return Color(Read(WrapX(x), WrapY(y)));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  CheckReadable();
  // Pixel centres lie at half positions, hence the 0.5. With width 4, u = 0.5 gives 1.5, an equal
  // mix of pixels 1 and 2; u = 0 gives -0.5, which mixes pixel 0 with the one that wrapping finds
  // for -1.
  float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  // floor is needed because a plain cast rounds towards zero: -0.5 would become 0 and give a
  // negative weight.
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  Color c00 = Read(WrapX(x0), WrapY(y0)), c10 = Read(WrapX(x0 + 1), WrapY(y0));
  Color c01 = Read(WrapX(x0), WrapY(y0 + 1)), c11 = Read(WrapX(x0 + 1), WrapY(y0 + 1));
  auto lerp = [](Color a, Color b, float t) { return a + (b - a) * t; };
  return lerp(lerp(c00, c10, tx), lerp(c01, c11, tx), ty);
}

namespace {

// The row copies below and in Apply move whole Color32 arrays as raw RGBA bytes, which padding in
// the type would break.
static_assert(sizeof(Color32) == 4, "Color32 is the four bytes R, G, B, A");

// One row of pixels between the texture's format and colours.
void StoreRow(TextureFormat format, const Color32* in, int n, uint8_t* p) {
  switch (format) {
    case TextureFormat::RGBA32:
      std::memcpy(p, in, static_cast<size_t>(n) * 4);
      return;
    case TextureFormat::RGB24:
      for (int i = 0; i < n; ++i, p += 3) p[0] = in[i].r, p[1] = in[i].g, p[2] = in[i].b;
      return;
    case TextureFormat::ARGB32:
      for (int i = 0; i < n; ++i, p += 4) p[0] = in[i].a, p[1] = in[i].r, p[2] = in[i].g, p[3] = in[i].b;
      return;
    case TextureFormat::Alpha8:
      for (int i = 0; i < n; ++i) p[i] = in[i].a;
      return;
  }
}

// The reverse of StoreRow. Channels the format does not keep come back as 255, so a colour stored
// as Alpha8 and read again is white.
void LoadRow(TextureFormat format, const uint8_t* p, int n, Color32* out) {
  switch (format) {
    case TextureFormat::RGBA32:
      std::memcpy(out, p, static_cast<size_t>(n) * 4);
      return;
    case TextureFormat::RGB24:
      for (int i = 0; i < n; ++i, p += 3) out[i] = {p[0], p[1], p[2], 255};
      return;
    case TextureFormat::ARGB32:
      for (int i = 0; i < n; ++i, p += 4) out[i] = {p[1], p[2], p[3], p[0]};
      return;
    case TextureFormat::Alpha8:
      for (int i = 0; i < n; ++i) out[i] = {255, 255, 255, p[i]};
      return;
  }
}

void CheckBlock(int x, int y, int w, int h, int width, int height) {
  // A block may touch the far edge: x = 4 with w = 4 fits a width of 8. Empty blocks pass too.
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width || y + h > height)
    throw ArgumentException("Texture rectangle is out of bounds (" + std::to_string(x) + " + " +
                            std::to_string(w) + " > " + std::to_string(width) + ")");
}

}  // namespace

// The pointer holds only until data_ is reallocated or emptied, so it is fetched anew for each
// row.
uint8_t* Texture2D::RowAt(int x, int y) {
  return data_.data() + (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
}

const uint8_t* Texture2D::RowAt(int x, int y) const {
  return data_.data() + (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(format_);
}

// Grows one rectangle to cover all edits since the last Apply. Pixels (1, 1) and (3, 2) give {1,
// 1, 3, 2}, which takes in untouched pixels between them; copying those again does no harm.
void Texture2D::MarkChanged(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  // A width of zero stands for "nothing changed yet"; merging with it would wrongly pull the
  // rectangle towards the origin.
  if (changed_.width <= 0) {
    changed_ = {x, y, w, h};
    return;
  }
  int x0 = std::min(changed_.x, x), y0 = std::min(changed_.y, y);
  int x1 = std::max(changed_.x + changed_.width, x + w), y1 = std::max(changed_.y + changed_.height, y + h);
  changed_ = {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

// Returns the block row by row from its lowest row. Unlike GetPixel, coordinates outside the
// texture throw and are not wrapped.
std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  CheckReadable();
  CheckBlock(x, y, blockWidth, blockHeight, width_, height_);
  std::vector<Color> out(static_cast<size_t>(blockWidth) * blockHeight);
  std::vector<Color32> row(static_cast<size_t>(blockWidth));
  Color* o = out.data();
  for (int j = 0; j < blockHeight; ++j) {
    LoadRow(format_, RowAt(x, y + j), blockWidth, row.data());
    for (int i = 0; i < blockWidth; ++i) *o++ = Color(row[i]);
  }
  return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
  CheckReadable();
  std::vector<Color32> out(static_cast<size_t>(width_) * height_);
  for (int j = 0; j < height_; ++j)
    LoadRow(format_, RowAt(0, j), width_, out.data() + static_cast<size_t>(j) * width_);
  return out;
}

void Texture2D::SetPixel(int x, int y, Color color) {
  CheckReadable();
  // Wrapped before use so that the pixel written and the one marked as changed are the same.
  x = WrapX(x), y = WrapY(y);
  Write(x, y, Color32(color));
  MarkChanged(x, y, 1, 1);
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
  CheckReadable();
  CheckBlock(x, y, blockWidth, blockHeight, width_, height_);
  // The input must match the block exactly, since the loop below advances through it without
  // further checks.
  if (colors.size() != static_cast<size_t>(blockWidth) * blockHeight)
    throw ArgumentException("Array size must be at least width*height", "colors");
  std::vector<Color32> row(static_cast<size_t>(blockWidth));
  const Color* in = colors.data();
  for (int j = 0; j < blockHeight; ++j) {
    for (int i = 0; i < blockWidth; ++i) row[i] = Color32(*in++);
    StoreRow(format_, row.data(), blockWidth, RowAt(x, y + j));
  }
  MarkChanged(x, y, blockWidth, blockHeight);
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
  CheckReadable();
  if (colors.size() != static_cast<size_t>(width_) * height_)
    throw ArgumentException("Array size must be at least width*height", "colors");
  for (int j = 0; j < height_; ++j)
    StoreRow(format_, colors.data() + static_cast<size_t>(j) * width_, width_, RowAt(0, j));
  MarkChanged(0, 0, width_, height_);
}

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors) {
  CheckReadable();
  CheckBlock(x, y, blockWidth, blockHeight, width_, height_);
  if (colors.size() != static_cast<size_t>(blockWidth) * blockHeight)
    throw ArgumentException("Array size must be at least width*height", "colors");
  // The source advances by blockWidth per row, the texture by its full width, so pixels beside the
  // block stay as they are.
  for (int j = 0; j < blockHeight; ++j)
    StoreRow(format_, colors.data() + static_cast<size_t>(j) * blockWidth, blockWidth, RowAt(x, y + j));
  MarkChanged(x, y, blockWidth, blockHeight);
}

// Publishes the edits for drawing. It throws on a texture that is no longer readable, so it cannot
// be called again after makeNoLongerReadable.
void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  CheckReadable();
  const size_t bytes = static_cast<size_t>(width_) * height_ * 4;
  // Only the changed rectangle is copied, into the drawn pixels themselves unless someone
  // else still holds them (a picture being drawn keeps the pixels it started with).
  bool whole = !drawn_ || drawn_->size() != bytes || drawn_.use_count() > 1;
  if (whole) {
    drawn_ = std::make_shared<std::vector<uint8_t>>(bytes);
    // A newly made buffer holds none of the earlier pixels, so copying only the changed part would
    // leave the rest at zero.
    changed_ = {0, 0, width_, height_};
  }
  if (changed_.width > 0 && changed_.height > 0) {
    std::vector<Color32> row;
    for (int j = changed_.y; j < changed_.y + changed_.height; ++j) {
      uint8_t* out = drawn_->data() + (static_cast<size_t>(j) * width_ + changed_.x) * 4;
      // RGBA32 already has the layout used for drawing and is copied directly, RGB24 only gains an
      // alpha of 255, and the other formats go through LoadRow.
      if (format_ == TextureFormat::RGBA32) {
        std::memcpy(out, RowAt(changed_.x, j), static_cast<size_t>(changed_.width) * 4);
      } else if (format_ == TextureFormat::RGB24) {
        const uint8_t* in = RowAt(changed_.x, j);
        for (int i = 0; i < changed_.width; ++i, in += 3, out += 4)
          out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 255;
      } else {
        row.resize(static_cast<size_t>(changed_.width));
        LoadRow(format_, RowAt(changed_.x, j), changed_.width, row.data());
        std::memcpy(out, row.data(), row.size() * 4);
      }
    }
    // Raised only when pixels were copied, so an Apply without edits on an unshared buffer leaves
    // the version alone.
    ++drawVersion_;
  }
  changed_ = {};
  if (makeNoLongerReadable) {
    readable_ = false;
    // Frees the editable buffer only. The drawing copy stays, so the texture can still be drawn.
    data_ = {};
  }
}

bool Texture2D::Reinitialize(int width, int height) {
  return Reinitialize(width, height, format_, mipChain_);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool hasMipMap) {
  // Reports an unreadable or destroyed texture by returning false, whereas a bad format or size
  // throws.
  if (!readable_ || IsDestroyed()) return false;
  BytesPerPixel(format);
  CheckSize(width, height);
  // Set before Allocate, which takes the bytes per pixel from it. The drawing copy keeps the old
  // picture until the next Apply.
  format_ = format;
  mipChain_ = hasMipMap;
  Allocate(width, height);
  return true;
}

// Replaces size and pixels with a decoded picture. Data the codec rejects gives false and leaves
// the texture untouched, as nothing is changed before decoding succeeds.
bool Texture2D::LoadImage(std::span<const uint8_t> bytes, bool markNonReadable) {
  if (IsDestroyed()) return false;
  DecodedImage image;
  try {
    image = ImageCodec::Decode(bytes);
  } catch (const InvalidDataException&) {
    return false;
  }
  // Alpha8 would lose the picture's colours, so such a texture becomes RGBA32; the other formats
  // are kept.
  if (format_ != TextureFormat::RGB24 && format_ != TextureFormat::RGBA32 && format_ != TextureFormat::ARGB32)
    format_ = TextureFormat::RGBA32;
  // Lets a texture that had been made unreadable be loaded again; without it the Apply below would
  // throw.
  readable_ = true;
  Allocate(image.info.width, image.info.height);
  // Decoded rows run from the top; texture rows from the bottom.
  for (int j = 0; j < height_; ++j) {
    // For a height of 4, texture row 0 takes decoded row 3 and row 3 takes decoded row 0.
    const uint8_t* row = image.rgba.data() + static_cast<size_t>(height_ - 1 - j) * width_ * 4;
    for (int i = 0; i < width_; ++i, row += 4) Write(i, j, {row[0], row[1], row[2], row[3]});
  }
  Apply(true, markNonReadable);
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  CheckReadable();
  // RGB24 is written with three channels and all other formats with four, so an Alpha8 texture
  // becomes a white picture with its alpha.
  bool alpha = format_ != TextureFormat::RGB24;
  int channels = alpha ? 4 : 3;
  std::vector<uint8_t> top(static_cast<size_t>(width_) * height_ * channels);
  uint8_t* out = top.data();
  // Kept as the file holds it: rows are only turned top-down.
  bool asStored = format_ == TextureFormat::RGBA32 || format_ == TextureFormat::RGB24;
  size_t rowBytes = static_cast<size_t>(width_) * channels;
  // Runs from the highest texture row down because the encoder is given the top row first.
  for (int j = height_ - 1; j >= 0; --j) {
    if (asStored) {
      std::memcpy(out, data_.data() + static_cast<size_t>(j) * rowBytes, rowBytes);
      out += rowBytes;
      continue;
    }
    for (int i = 0; i < width_; ++i) {
      Color32 c = Read(i, j);
      *out++ = c.r, *out++ = c.g, *out++ = c.b;
      if (alpha) *out++ = c.a;
    }
  }
  return ImageCodec::EncodePng(top, width_, height_, channels);
}

// Always passes three channels to the encoder; alpha is dropped, not blended.
std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
  CheckReadable();
  std::vector<uint8_t> top(static_cast<size_t>(width_) * height_ * 3);
  uint8_t* out = top.data();
  for (int j = height_ - 1; j >= 0; --j)
    for (int i = 0; i < width_; ++i) {
      Color32 c = Read(i, j);
      *out++ = c.r, *out++ = c.g, *out++ = c.b;
    }
  return ImageCodec::EncodeJpg(top, width_, height_, 3, quality);
}

Texture2D::ScreenReader Texture2D::screenReader = nullptr;

// Copies a rectangle of the active render texture, or of the screen when none is active, into the
// editable pixels. The result is not drawn until Apply is called.
void Texture2D::ReadPixels(Rect source, int destX, int destY, bool) {
  CheckReadable();
  std::shared_ptr<const Texture> from = *RenderTexture::active;
  if (!from && screenReader) from = screenReader();
  if (!from) throw InvalidOperationException("ReadPixels was called with no active render texture.");
  // Fractions are cut off before the bounds check, so the check uses the same whole pixels as the
  // copy.
  int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  if (sx < 0 || sy < 0 || w < 0 || h < 0 || sx + w > from->width() || sy + h > from->height() || destX < 0 ||
      destY < 0 || destX + w > width_ || destY + h > height_)
    throw ArgumentException("Trying to read pixel out of bounds");
  // A render texture is read in place; the screen as a picture of it.
  std::shared_ptr<const std::vector<uint8_t>> drawn;
  const uint8_t* px = nullptr;
  if (auto* rt = dynamic_cast<const RenderTexture*>(from.get())) {
    px = rt->pixels().data();
  } else {
    // Held in a local so that the pixels px points to stay alive during the copy.
    drawn = from->DrawnPixels();
    // A buffer smaller than the source's stated size is refused, as the row copies would read past
    // its end.
    if (drawn && drawn->size() >= static_cast<size_t>(from->width()) * from->height() * 4) px = drawn->data();
  }
  if (!px) throw InvalidOperationException("ReadPixels found no pixels to read.");
  std::vector<Color32> row(static_cast<size_t>(w));
  for (int j = 0; j < h; ++j) {
    std::memcpy(row.data(), px + (static_cast<size_t>(sy + j) * from->width() + sx) * 4,
                static_cast<size_t>(w) * 4);
    StoreRow(format_, row.data(), w, RowAt(destX, destY + j));
  }
  MarkChanged(destX, destY, w, h);
}

const std::vector<uint8_t>& Texture2D::GetRawTextureData() const {
  CheckReadable();
  return data_;
}

void Texture2D::LoadRawTextureData(std::span<const uint8_t> bytes) {
  CheckReadable();
  // Longer input is accepted and its surplus ignored; shorter input throws before anything is
  // written.
  if (bytes.size() < data_.size())
    throw ArgumentException("LoadRawTextureData: not enough data provided (will result in overread).",
                            "data");
  std::copy_n(bytes.begin(), data_.size(), data_.begin());
  MarkChanged(0, 0, width_, height_);
}

void Texture2D::ReleaseContent() {
  data_ = {};
  // Leaves transparent pixels of the same size for whoever still draws this texture. A new buffer
  // is made instead of clearing the old one, so a holder of the old pixels keeps them.
  drawn_ = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width_) * height_ * 4, 0);
  ++drawVersion_;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) throw ArgumentNullException("texture");
  // The rectangle must have an area and lie wholly inside the texture; touching the far edge is
  // allowed.
  if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
      rect.x + rect.width > texture->width() || rect.y + rect.height > texture->height())
    throw ArgumentException("Could not create sprite (" + std::to_string(rect.x) + ", " +
                            std::to_string(rect.y) + ", " + std::to_string(rect.width) + ", " +
                            std::to_string(rect.height) + ") from a " + std::to_string(texture->width()) +
                            "x" + std::to_string(texture->height()) + " texture.");
  // Written as a negation so that NaN is refused as well. boundsCenter divides by this value.
  if (!(pixelsPerUnit > 0)) throw ArgumentOutOfRangeException("pixelsPerUnit", std::to_string(pixelsPerUnit));
  // Takes the texture's name, which must be read before the pointer is moved on the next line.
  std::shared_ptr<Sprite> sprite(new Sprite(texture->name()));
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  // The pivot comes in as a fraction of the rectangle and is kept in pixels: (0.5, 0.5) on 32x32
  // becomes (16, 16).
  sprite->pivot_ = {pivot.x * rect.width, pivot.y * rect.height};
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  // x and z share the width, y and w the height, so each pair may at most fill its side. The
  // negated form also refuses NaN.
  if (!(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0) ||
      border.x + border.z > rect.width || border.y + border.w > rect.height)
    throw ArgumentException("The sprite's borders do not fit its rectangle.", "border");
  auto sprite = Create(std::move(texture), rect, pivot, pixelsPerUnit);
  sprite->border_ = border;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture) {
  if (!texture) throw ArgumentNullException("texture");
  // The size is read before the texture is moved into Create.
  Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return Create(std::move(texture), rect, {0.5f, 0.5f}, 100.0f);
}

// Gives the offset from pivot to middle in units. A 64x32 sprite with its pivot at (0, 0) and 100
// pixels per unit gives (0.32, 0.16); a centred pivot gives zero.
Vector2 Sprite::boundsCenter() const {
  return {(rect_.width / 2 - pivot_.x) / pixelsPerUnit_, (rect_.height / 2 - pivot_.y) / pixelsPerUnit_};
}

}  // namespace Engine
