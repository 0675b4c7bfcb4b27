#include "platform/assets/GlyphAtlas.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <utility>

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {

struct AtlasCache {
  // By font id (never reused, so a destroyed font's atlases are never asked for again) and size.
  std::map<std::pair<uint64_t, int>, std::unique_ptr<GlyphAtlas>> atlases;
};
PerWorld<AtlasCache> cache;

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& face, int pixelSize)
    : face_(face), size_(pixelSize), width_(std::clamp(pixelSize * 16, 256, 4096)) {
  static std::atomic<uint64_t> made{0};
  serial_ = ++made;
}

GlyphAtlas& GlyphAtlas::For(const Font& face, int pixelSize) {
  auto& atlases = cache->atlases;
  auto key = std::make_pair(face.id(), pixelSize);
  auto found = atlases.find(key);
  if (found != atlases.end()) return *found->second;
  if (cachedBytes() > kMaxCachedBytes) atlases.clear();
  return *atlases.emplace(key, std::make_unique<GlyphAtlas>(face, pixelSize)).first->second;
}

std::size_t GlyphAtlas::cachedBytes() {
  std::size_t bytes = 0;
  for (const auto& [key, atlas] : cache->atlases) bytes += atlas->page_.size();
  return bytes;
}

void GlyphAtlas::Clear() { cache->atlases.clear(); }

const AtlasGlyph& GlyphAtlas::Glyph(char32_t c) {
  auto found = glyphs_.find(c);
  if (found != glyphs_.end()) return found->second;
  AtlasGlyph entry;
  GlyphBitmap bitmap;
  face_.RasterizeOwnGlyph(c, static_cast<float>(size_), bitmap);
  // A glyph wider than the page (only from a hostile font) is cut to it.
  int w = std::min(bitmap.width, width_ - 2), h = bitmap.height;
  if (w > 0 && h > 0) {
    if (shelfX_ + w + 2 > width_) {
      shelfY_ += shelfHeight_;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, h + 2);
    std::size_t rows = static_cast<std::size_t>(shelfY_ + shelfHeight_);
    if (page_.size() < rows * width_) page_.resize(rows * width_, 0);
    entry.x = shelfX_ + 1;
    entry.y = shelfY_ + 1;
    entry.width = w;
    entry.height = h;
    for (int row = 0; row < h; ++row)
      std::copy_n(bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width, w,
                  page_.begin() + static_cast<std::ptrdiff_t>(entry.y + row) * width_ + entry.x);
    shelfX_ += w + 2;
  }
  entry.left = bitmap.left;
  entry.top = bitmap.top;
  return glyphs_.emplace(c, entry).first->second;
}

}  // namespace Engine
