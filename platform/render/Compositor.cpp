#include "platform/render/Compositor.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/assets/GlyphAtlas.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {

// Where the pixel loops draw: the buffer, the clip box, the mask plane in force and, between
// BeginMask and EndMask, the plane being marked instead of the pixels.
namespace detail {
struct RasterTarget {
  uint8_t* pixels;   // the bottom row
  ptrdiff_t stride;  // bytes from one row to the row above
  int width, height;
  int x0, y0, x1, y1;
  const uint8_t* mask;
  uint8_t* marking;
};

// A texture as one drawing call reads it: its settings then, and its pixels when it is drawn
// (at once, or when a recorded frame is drawn: the texture is held till then, or its pixels are
// when nothing else owns it).
struct SourceRef {
  const Texture* texture = nullptr;
  std::shared_ptr<const Asset> keep;
  std::shared_ptr<const std::vector<uint8_t>> pixels;
  int width = 0, height = 0;
  FilterMode filter = FilterMode::Point;
  TextureWrapMode wrap = TextureWrapMode::Clamp;

  std::shared_ptr<const std::vector<uint8_t>> Read() const {
    return pixels ? pixels : texture ? texture->DrawnPixels() : nullptr;
  }
  // Whole pixels for its size.
  static bool Usable(const std::shared_ptr<const std::vector<uint8_t>>& px, int w, int h) {
    return px && w >= 1 && h >= 1 && px->size() >= static_cast<size_t>(w) * h * 4;
  }
};

// One drawing call with what it reads.
struct DrawCommand {
  enum class Kind : uint8_t {
    Clear,
    Quad,
    MaskedQuad,
    Triangle,
    Polygon,
    Coverage,
    PushClip,
    BeginMask,
    EndMask,
    PopClip
  };
  Kind kind = Kind::Clear;
  bool hasMask = false;
  SourceRef texture, mask;
  Vector2 origin, right, up;  // Coverage: `up` is the box's left edge, downwards
  Rect uv, bounds;            // MaskedQuad: `bounds` is the mask's uv; PushClip: `uv` the rectangle
  Color color;                // the tint, fill or clear colour
  Vector2 points[8];          // a polygon, a triangle or the part of a quad drawn
  int count = 0;
  Vector2 uvs[3];
  Color32 colors[3];
  // Coverage: the page (recorded: none, its copy at `copied`), whose top-left byte is column
  // `pageX`, row `pageY` of the page, `stride` bytes a row; the glyph's box on it.
  const uint8_t* page = nullptr;
  size_t copied = 0;
  int stride = 0, pageX = 0, pageY = 0;
  int x = 0, y = 0, width = 0, height = 0;
  int readX0 = 0, readY0 = 0, readX1 = 0, readY1 = 0;  // inclusive
  bool filtered = false;
  uint64_t pageKey = 0;  // stands for the page's bytes when not 0
};
}  // namespace detail

using Target = detail::RasterTarget;

namespace {

static_assert(std::endian::native == std::endian::little, "pixels are read as R, G, B, A in one word");

inline uint32_t Load(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

inline void Store(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// n pixels of one value.
inline void FillPixels(uint8_t* d, size_t n, uint32_t v) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(v));
  for (; i + 16 <= n; i += 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i + 16), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i + 32), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i + 48), four);
  }
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i), four);
#endif
  for (; i < n; ++i) Store(d + 4 * i, v);
}

inline uint32_t Pack(Color32 c) {
  return c.r | (uint32_t(c.g) << 8) | (uint32_t(c.b) << 16) | (uint32_t(c.a) << 24);
}

// x / 255 rounded, for a value up to 255 · 255.
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// A pixel spread over four 16-bit lanes (red, blue, green, alpha), so that one multiply weighs
// all four channels.
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;
inline uint64_t Spread(uint32_t p) {
  uint64_t x = p;
  return (x | (x << 24)) & kLanes;
}
inline uint32_t Gather(uint64_t x) {
  x &= kLanes;
  return static_cast<uint32_t>(x | (x >> 24));
}

// Over a translucent pixel the colours mix by their alphas: a · 255 against da · (255 - a).
[[gnu::noinline]] void BlendOverTranslucent(uint8_t* d, uint32_t s, uint32_t dv) {
  uint32_t a = s >> 24, da = dv >> 24;
  uint32_t sa = a * 255, dw = da * (255 - a), den = sa + dw;
  auto mix = [&](int shift) {
    uint32_t sc = (s >> shift) & 0xFFu, dc = (dv >> shift) & 0xFFu;
    return ((sc * sa + dc * dw + den / 2) / den) << shift;
  };
  Store(d, mix(0) | mix(8) | mix(16) | (((den + 127) / 255) << 24));
}

// "Over" with straight alpha: the source's alpha weighs the source against what is there.
[[gnu::always_inline]] inline void BlendOver(uint8_t* d, uint32_t s) {
  uint32_t a = s >> 24;
  if (a == 0) return;
  if (a == 255) {
    Store(d, s);
    return;
  }
  uint32_t dv = Load(d);
  if ((dv >> 24) != 255) return BlendOverTranslucent(d, s, dv);
  // Each lane holds at most 255 · 255 + 128; divided by 255 with rounding, lane by lane.
  uint64_t v = Spread(s) * a + Spread(dv) * (255 - a) + 0x0080008000800080ull;
  v = (v + ((v >> 8) & kLanes)) >> 8;
  Store(d, Gather(v) | 0xFF000000u);
}

// n pixels of one colour over `d`: stored when opaque, blended four at a time where the picture
// under them is opaque (as BlendOver does it, to the same values).
inline void BlendSolidRow(uint8_t* d, int n, uint32_t s) {
  uint32_t a = s >> 24;
  if (a == 0 || n <= 0) return;
  if (a == 255) return FillPixels(d, static_cast<size_t>(n), s);
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // s · a + 128 for each lane of two pixels, and the weight of what is under.
  const __m128i sa =
      _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s)), zero),
                                    _mm_set1_epi16(static_cast<int16_t>(a))),
                    _mm_set1_epi16(128));
  const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(255 - a));
  auto over = [&](__m128i dst) {
    __m128i v = _mm_add_epi16(sa, _mm_mullo_epi16(dst, keep));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  auto four = [&](__m128i under) {
    return _mm_or_si128(
        _mm_packus_epi16(over(_mm_unpacklo_epi8(under, zero)), over(_mm_unpackhi_epi8(under, zero))), opaque);
  };
  auto allOpaque = [&](__m128i under) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(under, opaque), opaque)) == 0xFFFF;
  };
  // Eight at a time, checked at once; four; then one by one.
  for (; x + 8 <= n; x += 8) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4 * x));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4 * x + 16));
    if (!allOpaque(_mm_and_si128(a, b))) {
      for (int k = 0; k < 8; ++k) BlendOver(d + 4 * (x + k), s);
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * x), four(a));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * x + 16), four(b));
  }
  for (; x + 4 <= n; x += 4) {
    __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4 * x));
    if (!allOpaque(under)) {
      for (int k = 0; k < 4; ++k) BlendOver(d + 4 * (x + k), s);
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * x), four(under));
  }
#endif
  for (; x < n; ++x) BlendOver(d + 4 * x, s);
}

#if defined(__SSE2__)
// Four source pixels over `d`, as BlendOver gives them: stored where all four are opaque,
// blended four at a time where the picture under them is, one by one otherwise.
inline void BlendFour(uint8_t* d, __m128i src) {
  const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128),
                opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  auto allOpaque = [&](__m128i v) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, opaque), opaque)) == 0xFFFF;
  };
  if (allOpaque(src)) return _mm_storeu_si128(reinterpret_cast<__m128i*>(d), src);
  __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  if (!allOpaque(under)) {
    uint32_t four[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(four), src);
    for (int k = 0; k < 4; ++k) BlendOver(d + 4 * k, four[k]);
    return;
  }
  // Over the opaque picture: s · a + d · (255 - a), divided by 255 with rounding.
  auto over = [&](__m128i s, __m128i t) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i v =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(t, _mm_sub_epi16(c255, a))), c128);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  __m128i out = _mm_packus_epi16(over(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(under, zero)),
                                 over(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(under, zero)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(out, opaque));
}
#endif

// Each channel × a factor of 0..256 (256 keeps it as it is).
struct Tint {
  uint32_t r = 256, g = 256, b = 256, a = 256;
  Tint() = default;
  explicit Tint(Color c) : r(Factor(c.r)), g(Factor(c.g)), b(Factor(c.b)), a(Factor(c.a)) {}
  static uint32_t Factor(float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256));
  }
  bool white() const { return r == 256 && g == 256 && b == 256 && a == 256; }
  uint32_t Apply(uint32_t p) const {
    return (((p & 0xFFu) * r + 128) >> 8) | (((((p >> 8) & 0xFFu) * g + 128) >> 8) << 8) |
           (((((p >> 16) & 0xFFu) * b + 128) >> 8) << 16) | ((((p >> 24) * a + 128) >> 8) << 24);
  }
};

// Linear mix of two packed pixels, w of 0..256 towards b.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
  return Gather((Spread(a) * (256 - w) + Spread(b) * w) >> 8);
}

// Source coordinates (texels, or coverage pixels) of a screen point: u = u0 + x·dudx + y·dudy.
struct Mapping {
  double u0 = 0, v0 = 0, dudx = 1, dudy = 0, dvdx = 0, dvdy = 1;
};

// The mapping that lays the source box [su0, su1] × [sv0, sv1] onto origin + s·right + t·up.
bool MapQuad(Vector2 origin, Vector2 right, Vector2 up, double su0, double sv0, double su1, double sv1,
             Mapping& m) {
  double det = static_cast<double>(right.x) * up.y - static_cast<double>(right.y) * up.x;
  if (!(std::fabs(det) > 1e-9)) return false;
  double dsdx = up.y / det, dsdy = -up.x / det, dtdx = -right.y / det, dtdy = right.x / det;
  double s0 = (-static_cast<double>(origin.x) * up.y + static_cast<double>(origin.y) * up.x) / det;
  double t0 = (-static_cast<double>(right.x) * origin.y + static_cast<double>(right.y) * origin.x) / det;
  double du = su1 - su0, dv = sv1 - sv0;
  m = {su0 + du * s0, sv0 + dv * t0, du * dsdx, du * dsdy, dv * dtdx, dv * dtdy};
  return true;
}

// 16.16 fixed point, rounded (without a library call: this runs once a row).
inline int32_t Fixed(double v) {
  double f = std::clamp(v * 65536.0, -2147483000.0, 2147483000.0);
  return static_cast<int32_t>(f >= 0 ? f + 0.5 : f - 0.5);
}

// The smallest whole number not below v, for |v| well inside the int range.
inline int Ceil(double v) {
  v = std::clamp(v, -1073741824.0, 1073741824.0);
  int i = static_cast<int>(v);
  return i < v ? i + 1 : i;
}

// Samplers give the packed source pixel at fixed-point (16.16) source coordinates. Row(v, u, du,
// n) sets up a row for a span of n pixels whose v does not change along x; AtRow(u) reads on it.
struct SolidSampler {
  uint32_t color;
  void Row(int32_t, int32_t, int32_t, int) {}
  uint32_t AtRow(int32_t) const { return color; }
  uint32_t At(int32_t, int32_t) const { return color; }
  void BlendRow(uint8_t* d, int n, int32_t, int32_t) const { BlendSolidRow(d, n, color); }
};

template <bool kTint>
struct NearestSampler {
  const uint8_t* px = nullptr;
  int stride = 0;                      // texels a row
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // texels that may be read, inclusive
  Tint tint;
  const uint8_t* row = nullptr;
  void Row(int32_t v, int32_t, int32_t, int) {
    row = px + static_cast<size_t>(std::clamp(v >> 16, y0, y1)) * stride * 4;
  }
  uint32_t AtRow(int32_t u) const {
    uint32_t p = Load(row + std::clamp(u >> 16, x0, x1) * 4);
    return kTint ? tint.Apply(p) : p;
  }
  // n pixels of the row over `d`, four at a time.
  void BlendRow(uint8_t* d, int n, int32_t u, int32_t du) const {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= n; x += 4, u += 4 * du)
      BlendFour(d + 4 * x,
                _mm_set_epi32(static_cast<int>(AtRow(u + 3 * du)), static_cast<int>(AtRow(u + 2 * du)),
                              static_cast<int>(AtRow(u + du)), static_cast<int>(AtRow(u))));
#endif
    for (; x < n; ++x, u += du) BlendOver(d + 4 * x, AtRow(u));
  }
  uint32_t At(int32_t u, int32_t v) {
    Row(v, 0, 0, 0);
    return AtRow(u);
  }
};

template <bool kTint>
struct BilinearSampler {
  const uint8_t* px = nullptr;
  int stride = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Tint tint;
  // For a row: the two source rows already mixed vertically over the columns the span reads, so
  // each pixel mixes two neighbours of it, with no clamping.
  std::vector<uint32_t> mixed;
  int first = 0;
  void Row(int32_t v, int32_t u, int32_t du, int n) {
    v -= 32768;  // texel centres
    int fy = v >> 16;
    uint32_t wy = (static_cast<uint32_t>(v) >> 8) & 0xFFu;
    const uint8_t* row0 = px + static_cast<size_t>(std::clamp(fy, y0, y1)) * stride * 4;
    const uint8_t* row1 = px + static_cast<size_t>(std::clamp(fy + 1, y0, y1)) * stride * 4;
    int64_t ua = static_cast<int64_t>(u) - 32768, ub = ua + static_cast<int64_t>(du) * std::max(n - 1, 0);
    first = static_cast<int>(std::min(ua, ub) >> 16);
    int last = static_cast<int>(std::max(ua, ub) >> 16) + 1;
    mixed.resize(static_cast<size_t>(last - first + 1));
    int c = first;
#if defined(__SSE2__)
    // Four columns at a time where none is clamped, as MixColumn mixes them.
    const int inFirst = std::max(first, x0), inLast = std::min(last, x1);
    for (; c < std::min(inFirst, last + 1); ++c) MixColumn(c, row0, row1, wy);
    const __m128i zero = _mm_setzero_si128(), top = _mm_set1_epi16(static_cast<int16_t>(256 - wy)),
                  bottom = _mm_set1_epi16(static_cast<int16_t>(wy));
    for (; c + 3 <= inLast; c += 4) {
      __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row0 + c * 4));
      __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row1 + c * 4));
      auto mix = [&](__m128i l, __m128i r) {
        return TintLanes(
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(l, top), _mm_mullo_epi16(r, bottom)), 8));
      };
      __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)),
                                     mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed.data() + (c - first)), out);
    }
#endif
    for (; c <= last; ++c) MixColumn(c, row0, row1, wy);
  }
  void MixColumn(int c, const uint8_t* row0, const uint8_t* row1, uint32_t wy) {
    int x = std::clamp(c, x0, x1) * 4;
    uint32_t p = Lerp(Load(row0 + x), Load(row1 + x), wy);
    // Tinting commutes with mixing: done once per source column instead of per pixel.
    mixed[static_cast<size_t>(c - first)] = kTint ? tint.Apply(p) : p;
  }
#if defined(__SSE2__)
  // Two pixels' channels (16-bit lanes) × the tint, as Tint::Apply does it.
  __m128i TintLanes(__m128i v) const {
    if constexpr (!kTint) return v;
    const __m128i factors = _mm_set_epi16(static_cast<int16_t>(tint.a), static_cast<int16_t>(tint.b),
                                          static_cast<int16_t>(tint.g), static_cast<int16_t>(tint.r),
                                          static_cast<int16_t>(tint.a), static_cast<int16_t>(tint.b),
                                          static_cast<int16_t>(tint.g), static_cast<int16_t>(tint.r));
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(v, factors), _mm_set1_epi16(128)), 8);
  }
#endif
  uint32_t AtRow(int32_t u) const {
    u -= 32768;
    uint32_t wx = (static_cast<uint32_t>(u) >> 8) & 0xFFu;
    const uint32_t* m = mixed.data() + ((u >> 16) - first);
    return Lerp(m[0], m[1], wx);
  }
  // n pixels of the row over `d`, four at a time where the picture under them is opaque.
  void BlendRow(uint8_t* d, int n, int32_t u, int32_t du) const {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), c256 = _mm_set1_epi16(256);
    for (; x + 4 <= n; x += 4, u += 4 * du) {
      int32_t at[4];
      int16_t w[4];
      for (int k = 0; k < 4; ++k) {
        int32_t v = u + k * du - 32768;
        at[k] = (v >> 16) - first;
        w[k] = static_cast<int16_t>((static_cast<uint32_t>(v) >> 8) & 0xFFu);
      }
      const uint32_t* m = mixed.data();
      __m128i left = _mm_set_epi32(static_cast<int>(m[at[3]]), static_cast<int>(m[at[2]]),
                                   static_cast<int>(m[at[1]]), static_cast<int>(m[at[0]]));
      __m128i right = _mm_set_epi32(static_cast<int>(m[at[3] + 1]), static_cast<int>(m[at[2] + 1]),
                                    static_cast<int>(m[at[1] + 1]), static_cast<int>(m[at[0] + 1]));
      __m128i wlo = _mm_set_epi16(w[1], w[1], w[1], w[1], w[0], w[0], w[0], w[0]);
      __m128i whi = _mm_set_epi16(w[3], w[3], w[3], w[3], w[2], w[2], w[2], w[2]);
      // Source: left · (256 - w) + right · w, at most 255 · 256 a lane.
      auto mix = [&](__m128i l, __m128i r, __m128i wt) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(l, _mm_sub_epi16(c256, wt)), _mm_mullo_epi16(r, wt)), 8);
      };
      BlendFour(d + 4 * x,
                _mm_packus_epi16(mix(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(right, zero), wlo),
                                 mix(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(right, zero), whi)));
    }
#endif
    for (; x < n; ++x, u += du) BlendOver(d + 4 * x, AtRow(u));
  }
  // Wide rows, for spans at most one texel a pixel (enlarged or 1:1 sized): each source row is
  // mixed sideways once at the span's columns and kept while the rows below read it again, so a
  // row of pixels is one vertical mix of two wide rows.
  std::vector<int32_t> cols;  // per pixel: byte offsets of the left and right texel
  std::vector<uint8_t> colWeight;
  std::vector<uint32_t> wide[2];
  int wideRow[2] = {-1, -1};
  int32_t keyU = 0, keyDu = 0;
  int keyN = -1;
  static bool UsesWideRows(int32_t du) { return du >= -65536 && du <= 65536; }
  void SetColumns(int32_t u, int32_t du, int n) {
    if (u == keyU && du == keyDu && n == keyN) return;
    keyU = u, keyDu = du, keyN = n;
    wideRow[0] = wideRow[1] = -1;
    cols.resize(static_cast<size_t>(n) * 2);
    colWeight.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
      int64_t at = static_cast<int64_t>(u) + static_cast<int64_t>(du) * k - 32768;
      int fx = static_cast<int>(at >> 16);
      cols[2 * k] = std::clamp(fx, x0, x1) * 4;
      cols[2 * k + 1] = std::clamp(fx + 1, x0, x1) * 4;
      colWeight[k] = static_cast<uint8_t>((static_cast<uint64_t>(at) >> 8) & 0xFFu);
    }
    for (auto& w : wide) w.resize(static_cast<size_t>(n));
  }
  // Source row r mixed sideways, in the slot that does not hold row `keep`.
  const uint32_t* Wide(int r, int keep) {
    for (int i = 0; i < 2; ++i)
      if (wideRow[i] == r) return wide[i].data();
    int i = wideRow[0] == keep ? 1 : 0;
    const uint8_t* src = px + static_cast<size_t>(r) * stride * 4;
    uint32_t* w = wide[i].data();
    int k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), c256 = _mm_set1_epi16(256);
    for (; k + 4 <= keyN; k += 4) {
      const int32_t* at = cols.data() + 2 * k;
      auto texel = [&](int j) { return static_cast<int>(Load(src + at[j])); };
      __m128i left = _mm_set_epi32(texel(6), texel(4), texel(2), texel(0));
      __m128i right = _mm_set_epi32(texel(7), texel(5), texel(3), texel(1));
      auto weight = [&](int j) { return static_cast<int16_t>(colWeight[static_cast<size_t>(k + j)]); };
      __m128i wlo = _mm_set_epi16(weight(1), weight(1), weight(1), weight(1), weight(0), weight(0), weight(0),
                                  weight(0));
      __m128i whi = _mm_set_epi16(weight(3), weight(3), weight(3), weight(3), weight(2), weight(2), weight(2),
                                  weight(2));
      auto mix = [&](__m128i l, __m128i rr, __m128i wt) {
        return TintLanes(_mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(l, _mm_sub_epi16(c256, wt)), _mm_mullo_epi16(rr, wt)), 8));
      };
      __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(right, zero), wlo),
                                     mix(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(right, zero), whi));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w + k), out);
    }
#endif
    for (; k < keyN; ++k) {
      uint32_t p = Lerp(Load(src + cols[2 * k]), Load(src + cols[2 * k + 1]), colWeight[k]);
      w[k] = kTint ? tint.Apply(p) : p;
    }
    wideRow[i] = r;
    return w;
  }
  void BlendRowWide(uint8_t* d, int n, int32_t u, int32_t du, int32_t v) {
    SetColumns(u, du, n);
    v -= 32768;  // texel centres
    int fy = v >> 16;
    uint32_t wy = (static_cast<uint32_t>(v) >> 8) & 0xFFu;
    int r0 = std::clamp(fy, y0, y1), r1 = std::clamp(fy + 1, y0, y1);
    const uint32_t* top = Wide(r0, r1);
    const uint32_t* bottom = Wide(r1, r0);
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), wb = _mm_set1_epi16(static_cast<int16_t>(wy)),
                  wt = _mm_set1_epi16(static_cast<int16_t>(256 - wy));
    for (; x + 4 <= n; x += 4) {
      __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
      __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x));
      auto mix = [&](__m128i l, __m128i r) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(l, wt), _mm_mullo_epi16(r, wb)), 8);
      };
      BlendFour(d + 4 * x, _mm_packus_epi16(mix(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero)),
                                            mix(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero))));
    }
#endif
    for (; x < n; ++x) BlendOver(d + 4 * x, Lerp(top[x], bottom[x], wy));
  }
  uint32_t At(int32_t u, int32_t v) {
    v -= 32768;
    u -= 32768;
    int fy = v >> 16, fx = u >> 16;
    uint32_t wy = (static_cast<uint32_t>(v) >> 8) & 0xFFu, wx = (static_cast<uint32_t>(u) >> 8) & 0xFFu;
    const uint8_t* row0 = px + static_cast<size_t>(std::clamp(fy, y0, y1)) * stride * 4;
    const uint8_t* row1 = px + static_cast<size_t>(std::clamp(fy + 1, y0, y1)) * stride * 4;
    int xa = std::clamp(fx, x0, x1) * 4, xb = std::clamp(fx + 1, x0, x1) * 4;
    uint32_t p =
        Lerp(Lerp(Load(row0 + xa), Load(row0 + xb), wx), Lerp(Load(row1 + xa), Load(row1 + xb), wx), wy);
    return kTint ? tint.Apply(p) : p;
  }
};

// 8-bit coverage as the alpha of one colour; rows run down (v grows downwards).
// `page` holds the part of the page from column `px`, row `py`.
template <bool kBilinear>
struct CoverageSampler {
  const uint8_t* page;
  int stride;
  int x0, y0, x1, y1;  // readable box, inclusive
  uint32_t rgb, alpha;
  int px = 0, py = 0;
  const uint8_t *row0 = nullptr, *row1 = nullptr;
  uint32_t wy = 0;
  const uint8_t* PageRow(int r) const { return page + static_cast<size_t>(r - py) * stride; }
  void Row(int32_t v, int32_t, int32_t, int) {
    if (kBilinear) {
      v -= 32768;
      wy = (static_cast<uint32_t>(v) >> 8) & 0xFFu;
      row0 = PageRow(std::clamp(v >> 16, y0, y1));
      row1 = PageRow(std::clamp((v >> 16) + 1, y0, y1));
    } else {
      row0 = PageRow(std::clamp(v >> 16, y0, y1));
    }
  }
  uint32_t AtRow(int32_t u) const {
    uint32_t c;
    if (kBilinear) {
      u -= 32768;
      uint32_t wx = (static_cast<uint32_t>(u) >> 8) & 0xFFu;
      int xa = std::clamp(u >> 16, x0, x1) - px, xb = std::clamp((u >> 16) + 1, x0, x1) - px;
      uint32_t top = row0[xa] * (256 - wx) + row0[xb] * wx, bottom = row1[xa] * (256 - wx) + row1[xb] * wx;
      c = (top * (256 - wy) + bottom * wy) >> 16;
    } else {
      c = row0[std::clamp(u >> 16, x0, x1) - px];
    }
    return rgb | (Div255(c * alpha) << 24);
  }
  uint32_t At(int32_t u, int32_t v) {
    Row(v, 0, 0, 0);
    return AtRow(u);
  }
};

// One row of pixels [x0, x1) on row y, the source stepping by (du, dv) a pixel.
template <class Sampler>
inline void Span(const Target& t, int y, int x0, int x1, int32_t u, int32_t v, int32_t du, int32_t dv,
                 Sampler& s) {
  const size_t row = static_cast<size_t>(y) * t.width;
  const uint8_t* mask = t.mask ? t.mask + row : nullptr;
  if (t.marking) {
    uint8_t* mark = t.marking + row;
    for (int x = x0; x < x1; ++x, u += du, v += dv)
      if ((s.At(u, v) >> 24) != 0 && (!mask || mask[x])) mark[x] = 255;
    return;
  }
  uint8_t* d = t.pixels + static_cast<ptrdiff_t>(y) * t.stride + static_cast<ptrdiff_t>(x0) * 4;
  if (dv == 0) {
    if constexpr (requires { s.BlendRowWide(d, 0, u, du, v); }) {
      if (!mask && s.UsesWideRows(du)) return s.BlendRowWide(d, x1 - x0, u, du, v);
    }
    s.Row(v, u, du, x1 - x0);
    if constexpr (requires { s.BlendRow(d, 0, u, du); }) {
      if (!mask) return s.BlendRow(d, x1 - x0, u, du);
    }
    if (mask) {
      for (int x = x0; x < x1; ++x, d += 4, u += du)
        if (mask[x]) BlendOver(d, s.AtRow(u));
    } else {
      for (int x = x0; x < x1; ++x, d += 4, u += du) BlendOver(d, s.AtRow(u));
    }
    return;
  }
  for (int x = x0; x < x1; ++x, d += 4, u += du, v += dv)
    if (!mask || mask[x]) BlendOver(d, s.At(u, v));
}

// Pixel columns whose centres lie in [lo, hi).
inline void Columns(double lo, double hi, int& x0, int& x1) {
  x0 = Ceil(lo - 0.5);
  x1 = Ceil(hi - 0.5);
}

// The convex polygon `p` (pixels), each pixel centre read through `m`.
template <class Sampler>
void FillConvex(const Target& t, const Vector2* p, int n, const Mapping& m, Sampler& s) {
  if (n < 3) return;
  double ymin = p[0].y, ymax = p[0].y, xmin = p[0].x, xmax = p[0].x;
  for (int i = 1; i < n; ++i) {
    ymin = std::min<double>(ymin, p[i].y), ymax = std::max<double>(ymax, p[i].y);
    xmin = std::min<double>(xmin, p[i].x), xmax = std::max<double>(xmax, p[i].x);
  }
  int ya, yb;
  Columns(ymin, ymax, ya, yb);
  ya = std::max(ya, t.y0), yb = std::min(yb, t.y1);
  if (ya >= yb) return;
  // An upright rectangle has the same columns on every row.
  bool box = n == 4 && ((p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
                        (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y));
  int32_t du = Fixed(m.dudx), dv = Fixed(m.dvdx);
  int boxX0 = 0, boxX1 = 0;
  if (box) Columns(xmin, xmax, boxX0, boxX1);
  for (int y = ya; y < yb; ++y) {
    double yc = y + 0.5;
    int xa = boxX0, xb = boxX1;
    if (!box) {
      double lo = 1e300, hi = -1e300;
      for (int i = 0; i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n];
        if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc)) {
          double x = a.x + (yc - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
          lo = std::min(lo, x), hi = std::max(hi, x);
        }
      }
      if (lo > hi) continue;
      Columns(lo, hi, xa, xb);
    }
    xa = std::max(xa, t.x0), xb = std::min(xb, t.x1);
    if (xa >= xb) continue;
    double xc = xa + 0.5;
    Span(t, y, xa, xb, Fixed(m.u0 + m.dudx * xc + m.dudy * yc), Fixed(m.v0 + m.dvdx * xc + m.dvdy * yc), du,
         dv, s);
  }
}

// The parallelogram itself, or the convex polygon `within` when given.
struct Shape {
  Vector2 points[8];
  int count = 0;
};

Shape QuadShape(Vector2 origin, Vector2 right, Vector2 up, std::span<const Vector2> within) {
  Shape shape;
  if (!within.empty()) {
    shape.count = static_cast<int>(std::min<size_t>(within.size(), 8));
    std::copy_n(within.begin(), shape.count, shape.points);
    return shape;
  }
  shape.points[0] = origin;
  shape.points[1] = origin + right;
  shape.points[2] = origin + right + up;
  shape.points[3] = origin + up;
  shape.count = 4;
  return shape;
}

// A source stepped one texel a pixel along each axis (no scaling or turning).
bool UnitSteps(const Mapping& m) {
  auto unit = [](double v) { return std::fabs(std::fabs(v) - 1) < 1e-6; };
  auto zero = [](double v) { return std::fabs(v) < 1e-6; };
  return unit(m.dudx) && zero(m.dudy) && zero(m.dvdx) && unit(m.dvdy);
}

template <template <bool> class SamplerT>
void FillTextured(const Target& t, const Shape& shape, const Mapping& m, const uint8_t* px, int tw, int bx0,
                  int by0, int bx1, int by1, Tint tint) {
  if (tint.white()) {
    SamplerT<false> s{};
    s.px = px, s.stride = tw, s.x0 = bx0, s.y0 = by0, s.x1 = bx1, s.y1 = by1, s.tint = tint;
    FillConvex(t, shape.points, shape.count, m, s);
  } else {
    SamplerT<true> s{};
    s.px = px, s.stride = tw, s.x0 = bx0, s.y0 = by0, s.x1 = bx1, s.y1 = by1, s.tint = tint;
    FillConvex(t, shape.points, shape.count, m, s);
  }
}

// A texel index inside a texture of `size` by its wrap mode.
inline int WrapIndex(int i, int size, TextureWrapMode mode) {
  if (static_cast<unsigned>(i) < static_cast<unsigned>(size)) return i;
  switch (mode) {
    case TextureWrapMode::Repeat:
      return ((i % size) + size) % size;
    case TextureWrapMode::Mirror: {
      int period = size * 2, m = ((i % period) + period) % period;
      return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce:
      return std::min(i < 0 ? -i - 1 : i, size - 1);
    case TextureWrapMode::Clamp:
      break;
  }
  return std::clamp(i, 0, size - 1);
}

// Alpha below this (0.9 of 255) lets a masked pixel through.
constexpr uint32_t kMaskCut = 230;

// Texel coordinates (16.16) as an affine function of a shape's own coordinates s, t (16.16, 0..1
// across the shape): x = x0 + s·xs + t·xt.
struct AffineMap {
  int64_t x0 = 0, xs = 0, xt = 0, y0 = 0, ys = 0, yt = 0;
  int64_t X(int32_t s, int32_t t) const { return x0 + ((s * xs + t * xt) >> 16); }
  int64_t Y(int32_t s, int32_t t) const { return y0 + ((s * ys + t * yt) >> 16); }
};

// uv (texture units) at the shape's three anchor points (s, t) = (0, 0), (1, 0), (0, 1).
AffineMap MapUv(Vector2 uv0, Vector2 uv1, Vector2 uv2, int w, int h) {
  auto fx = [&](double v) { return static_cast<int64_t>(std::llround(v * w * 65536.0)); };
  auto fy = [&](double v) { return static_cast<int64_t>(std::llround(v * h * 65536.0)); };
  return {fx(uv0.x), fx(static_cast<double>(uv1.x) - uv0.x), fx(static_cast<double>(uv2.x) - uv0.x),
          fy(uv0.y), fy(static_cast<double>(uv1.y) - uv0.y), fy(static_cast<double>(uv2.y) - uv0.y)};
}

// Reads a texture through an AffineMap, wrapped by its wrap mode, nearest or bilinear; optionally
// gated by a mask read through its own map; coloured by a tint, or by colours that vary across
// the shape (factors 0..256 a channel at the three anchors).
struct AffineSampler {
  const uint8_t* px = nullptr;
  int w = 1, h = 1;
  TextureWrapMode wrap = TextureWrapMode::Clamp;
  bool bilinear = false;
  AffineMap map;
  const uint8_t* mask = nullptr;
  int mw = 1, mh = 1;
  TextureWrapMode maskWrap = TextureWrapMode::Clamp;
  AffineMap maskMap;
  Tint tint;
  bool varying = false;
  int64_t c0[4] = {}, cs[4] = {}, ct[4] = {};
  int32_t rowT = 0;

  void Row(int32_t v, int32_t, int32_t, int) { rowT = v; }
  uint32_t AtRow(int32_t u) { return At(u, rowT); }
  uint32_t Texel(int x, int y) const {
    return Load(px + (static_cast<size_t>(WrapIndex(y, h, wrap)) * w + WrapIndex(x, w, wrap)) * 4);
  }
  uint32_t At(int32_t s, int32_t t) {
    if (mask) {
      int64_t mx = maskMap.X(s, t), my = maskMap.Y(s, t);
      int ix = WrapIndex(static_cast<int>(mx >> 16), mw, maskWrap),
          iy = WrapIndex(static_cast<int>(my >> 16), mh, maskWrap);
      if (mask[(static_cast<size_t>(iy) * mw + ix) * 4 + 3] >= kMaskCut) return 0;
    }
    int64_t x = map.X(s, t), y = map.Y(s, t);
    uint32_t p;
    if (bilinear) {
      x -= 32768, y -= 32768;
      int ix = static_cast<int>(x >> 16), iy = static_cast<int>(y >> 16);
      uint32_t wx = static_cast<uint32_t>(x >> 8) & 0xFFu, wy = static_cast<uint32_t>(y >> 8) & 0xFFu;
      p = Lerp(Lerp(Texel(ix, iy), Texel(ix + 1, iy), wx), Lerp(Texel(ix, iy + 1), Texel(ix + 1, iy + 1), wx),
               wy);
    } else {
      p = Texel(static_cast<int>(x >> 16), static_cast<int>(y >> 16));
    }
    if (!varying) return tint.Apply(p);
    Tint c;
    uint32_t* f[4] = {&c.r, &c.g, &c.b, &c.a};
    for (int k = 0; k < 4; ++k)
      *f[k] =
          static_cast<uint32_t>(std::clamp<int64_t>((c0[k] + ((s * cs[k] + t * ct[k]) >> 16)) >> 16, 0, 256));
    return c.Apply(p);
  }
};

// The common masked picture: upright, one texel a pixel or point-sampled, both textures read
// inside their edges. The mask's texel follows the picture's along each axis (mask = k·u + b), so
// a pixel costs one more load and compare than the plain picture.
template <bool kTint>
struct MaskedNearestSampler {
  NearestSampler<kTint> main;
  const uint8_t* mask = nullptr;
  int mstride = 0, mx0 = 0, my0 = 0, mx1 = 0, my1 = 0;
  int64_t kx = 0, bx = 0, ky = 0, by = 0;  // 16.16
  const uint8_t* mrow = nullptr;
  void Row(int32_t v, int32_t u, int32_t du, int n) {
    main.Row(v, u, du, n);
    int my =
        static_cast<int>(std::clamp<int64_t>((((static_cast<int64_t>(v) * ky) >> 16) + by) >> 16, my0, my1));
    mrow = mask + static_cast<size_t>(my) * mstride * 4;
  }
  uint32_t AtRow(int32_t u) const {
    int mx =
        static_cast<int>(std::clamp<int64_t>((((static_cast<int64_t>(u) * kx) >> 16) + bx) >> 16, mx0, mx1));
    if (mrow[mx * 4 + 3] >= kMaskCut) return 0;
    return main.AtRow(u);
  }
  uint32_t At(int32_t u, int32_t v) {
    Row(v, 0, 0, 0);
    return AtRow(u);
  }
};
}  // namespace

namespace {

using Kind = detail::DrawCommand::Kind;

// A 64-bit fingerprint built word by word: another word, or the same words in another order,
// give another value.
inline uint64_t Mix(uint64_t h, uint64_t v) {
  v *= 0xBF58476D1CE4E5B9ull;
  v ^= v >> 31;
  h = (h ^ v) * 0x94D049BB133111EBull;
  return h ^ (h >> 29);
}

struct Fingerprint {
  uint64_t h;
  void Word(uint64_t v) { h = Mix(h, v); }
  void Int(int v) { Word(static_cast<uint32_t>(v)); }
  void Float(float v) { Word(std::bit_cast<uint32_t>(v)); }
  void Point(Vector2 v) { Float(v.x), Float(v.y); }
  void Box(Rect r) { Float(r.x), Float(r.y), Float(r.width), Float(r.height); }
  void Tint(Color c) { Float(c.r), Float(c.g), Float(c.b), Float(c.a); }
  void Points(const Vector2* p, int n) {
    Int(n);
    for (int i = 0; i < n; ++i) Point(p[i]);
  }
  // The texture's identity and the version of its pixels stand for the pixels.
  void Source(const detail::SourceRef& s) {
    Word(reinterpret_cast<uintptr_t>(s.texture));
    if (s.texture) Int(s.texture->GetInstanceID()), Word(s.texture->drawVersion());
    Int(s.width), Int(s.height), Int(static_cast<int>(s.filter)), Int(static_cast<int>(s.wrap));
  }
  // Four lanes, so that long runs go at memory speed.
  void Bytes(const uint8_t* p, size_t n) {
    uint64_t lane[4] = {h, ~h, h ^ 0x9E3779B97F4A7C15ull, h + 0x632BE59BD9B4E019ull};
    size_t i = 0;
    for (; i + 32 <= n; i += 32)
      for (int k = 0; k < 4; ++k) {
        uint64_t w;
        std::memcpy(&w, p + i + 8 * k, 8);
        lane[k] = Mix(lane[k], w);
      }
    for (uint64_t l : lane) Word(l);
    for (; i < n; ++i) Word(p[i]);
    Word(n);
  }
};

// Rows [first, last) of a buffer `height` rows high that a convex shape may cover.
void RowsOf(const Vector2* p, int n, int height, int& first, int& last) {
  first = last = 0;
  if (n < 3) return;
  float lo = p[0].y, hi = p[0].y;
  for (int i = 1; i < n; ++i) lo = std::min(lo, p[i].y), hi = std::max(hi, p[i].y);
  // Beyond the fixed-point range (or not a number): every row, to be safe.
  if (!(lo >= -1e8f && hi <= 1e8f)) {
    last = height;
    return;
  }
  Columns(lo, hi, first, last);
  first = std::clamp(first, 0, height);
  last = std::clamp(last, first, height);
}

// Nearby rows are drawn in one pass; past this many passes, or this share of the rows, the
// whole buffer in one.
constexpr int kRowGap = 16;
constexpr size_t kMostPasses = 8;
constexpr double kMostRowsApart = 0.6;
// How far on a kept command is looked for again after a change.
constexpr size_t kLookAhead = 32;

}  // namespace

namespace detail {

// The drawing calls of one UpdateScreen, each with a key (the call, what it reads, and the
// clipping in force) and the rows it may draw on; and the keys and rows of the frame before.
struct FrameRecord {
  struct Mark {
    uint64_t key;
    int first, last;
  };
  bool recording = false;
  bool valid = false;  // the pixels hold what `last` describes
  std::vector<DrawCommand> commands;
  std::vector<uint8_t> coverage;  // glyph coverage copied out of pages that may move
  std::vector<Mark> marks, last;
  // The clipping in force: one key per clip, innermost last; a mask being marked has its own.
  std::vector<uint64_t> contexts;
  bool marking = false;
  uint64_t markContext = 0;
  std::vector<Compositor::RowSpan> changed;

  void Begin() {
    commands.clear();
    coverage.clear();
    marks.clear();
    contexts.assign(1, 0x5EED);
    marking = false;
    recording = true;
  }
  void Drop() {
    recording = false;
    valid = false;
    commands.clear();
  }

  static void Hold(SourceRef& s) {
    if (!s.texture || s.pixels) return;
    s.keep = s.texture->weak_from_this().lock();
    if (!s.keep) s.pixels = s.texture->DrawnPixels();
  }

  void Record(DrawCommand& c, int height) {
    uint64_t context = marking ? Mix(markContext, contexts.back()) : contexts.back();
    Fingerprint f{static_cast<uint64_t>(c.kind) + 1};
    int first = 0, last = 0;
    switch (c.kind) {
      case Kind::Clear:
        f.Tint(c.color);
        last = height;
        break;
      case Kind::Quad: {
        f.Source(c.texture), f.Point(c.origin), f.Point(c.right), f.Point(c.up), f.Box(c.uv), f.Tint(c.color);
        f.Box(c.bounds), f.Points(c.points, c.count);
        Shape shape = QuadShape(c.origin, c.right, c.up, std::span<const Vector2>(c.points, c.count));
        RowsOf(shape.points, shape.count, height, first, last);
        break;
      }
      case Kind::MaskedQuad: {
        f.Source(c.texture), f.Point(c.origin), f.Point(c.right), f.Point(c.up), f.Box(c.uv), f.Tint(c.color);
        f.Int(c.hasMask);
        if (c.hasMask) f.Source(c.mask), f.Box(c.bounds);
        Shape shape = QuadShape(c.origin, c.right, c.up, {});
        RowsOf(shape.points, shape.count, height, first, last);
        break;
      }
      case Kind::Triangle:
        f.Source(c.texture), f.Points(c.points, 3), f.Points(c.uvs, 3), f.Tint(c.color);
        for (auto color : c.colors) f.Word(Pack(color));
        RowsOf(c.points, 3, height, first, last);
        break;
      case Kind::Polygon:
        f.Points(c.points, c.count), f.Tint(c.color);
        RowsOf(c.points, c.count, height, first, last);
        break;
      case Kind::Coverage: {
        // The part of the page it reads, copied: the page may grow (and move) before it is drawn.
        int w = c.readX1 - c.readX0 + 1, h = c.readY1 - c.readY0 + 1;
        size_t at = coverage.size();
        coverage.resize(at + static_cast<size_t>(w) * h);
        for (int r = 0; r < h; ++r)
          std::memcpy(coverage.data() + at + static_cast<size_t>(r) * w,
                      c.page + static_cast<size_t>(c.readY0 + r) * c.stride + c.readX0,
                      static_cast<size_t>(w));
        c.page = nullptr, c.copied = at, c.stride = w, c.pageX = c.readX0, c.pageY = c.readY0;
        if (c.pageKey != 0)
          f.Word(c.pageKey);
        else
          f.Bytes(coverage.data() + at, static_cast<size_t>(w) * h);
        f.Int(c.readX0), f.Int(c.readY0), f.Int(c.readX1), f.Int(c.readY1), f.Int(c.filtered);
        f.Int(c.x), f.Int(c.y), f.Int(c.width), f.Int(c.height);
        f.Point(c.origin), f.Point(c.right), f.Point(c.up), f.Tint(c.color);
        Shape shape = QuadShape(c.origin, c.right, c.up, {});
        RowsOf(shape.points, shape.count, height, first, last);
        break;
      }
      case Kind::PushClip:
        f.Box(c.uv);
        contexts.push_back(Mix(contexts.back(), f.h));
        break;
      case Kind::BeginMask:
        if (marking) throw InvalidOperationException("A mask is already being marked.");
        marking = true;
        markContext = Mix(contexts.back(), f.h);
        break;
      case Kind::EndMask:
        if (!marking) throw InvalidOperationException("No mask is being marked.");
        marking = false;
        contexts.push_back(Mix(Mix(contexts.back(), markContext), f.h));
        break;
      case Kind::PopClip:
        if (contexts.size() < 2) throw InvalidOperationException("No clip to pop.");
        contexts.pop_back();
        break;
    }
    Hold(c.texture);
    Hold(c.mask);
    marks.push_back({Mix(f.h, context), first, last});
    commands.push_back(std::move(c));
  }

  // The rows where this frame's calls differ from the last one's. Calls kept in the same order
  // draw the same on every row no changed call touches: the clipping in force is in their keys,
  // and a mask's marks on a row come from the calls that touch that row.
  void Compare(int height) {
    changed.clear();
    if (!valid) {
      changed.push_back({0, height});
      return;
    }
    const size_t n0 = last.size(), n1 = marks.size();
    size_t p = 0;
    while (p < n0 && p < n1 && last[p].key == marks[p].key) ++p;
    size_t s = 0;
    while (s < n0 - p && s < n1 - p && last[n0 - 1 - s].key == marks[n1 - 1 - s].key) ++s;
    std::vector<Compositor::RowSpan> rows;
    auto add = [&rows](const Mark& m) {
      if (m.last > m.first) rows.push_back({m.first, m.last});
    };
    size_t j = p;
    const size_t end = n1 - s;
    for (size_t i = p; i < n0 - s; ++i) {
      size_t k = j, limit = std::min(end, j + kLookAhead);
      while (k < limit && marks[k].key != last[i].key) ++k;
      if (k == limit) {
        add(last[i]);
        continue;
      }
      for (; j < k; ++j) add(marks[j]);
      ++j;
    }
    for (; j < end; ++j) add(marks[j]);
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end(), [](auto a, auto b) { return a.first < b.first; });
    long total = 0;
    for (auto r : rows) {
      if (!changed.empty() && r.first <= changed.back().last + kRowGap) {
        changed.back().last = std::max(changed.back().last, r.last);
      } else {
        changed.push_back(r);
      }
    }
    for (auto r : changed) total += r.last - r.first;
    if (changed.size() > kMostPasses || total > kMostRowsApart * height)
      changed.assign(1, {changed.front().first, changed.back().last});
  }
};

}  // namespace detail

Compositor::Compositor(int width, int height, RowOrder order)
    : width_(width), height_(height), order_(order) {
  if (width < 1 || width > 16384) throw ArgumentOutOfRangeException("width", std::to_string(width));
  if (height < 1 || height > 16384) throw ArgumentOutOfRangeException("height", std::to_string(height));
  owned_.assign(static_cast<size_t>(width) * height * 4, 0);
  pixels_ = owned_;
}

Compositor::Compositor(std::span<uint8_t> pixels, int width, int height)
    : width_(width), height_(height), pixels_(pixels) {
  if (width < 1 || width > 16384) throw ArgumentOutOfRangeException("width", std::to_string(width));
  if (height < 1 || height > 16384) throw ArgumentOutOfRangeException("height", std::to_string(height));
  if (pixels.size() != static_cast<size_t>(width) * height * 4)
    throw ArgumentException("The pixels are not width × height RGBA.", "pixels");
}

Compositor::Compositor(Compositor&&) noexcept = default;
Compositor& Compositor::operator=(Compositor&&) noexcept = default;
Compositor::~Compositor() = default;

Target Compositor::target() {
  const ptrdiff_t row = static_cast<ptrdiff_t>(width_) * 4;
  Target t{order_ == RowOrder::TopDown ? pixels_.data() + (height_ - 1) * row : pixels_.data(),
           order_ == RowOrder::TopDown ? -row : row,
           width_,
           height_,
           0,
           0,
           width_,
           height_,
           nullptr,
           nullptr};
  if (!clips_.empty()) {
    const ClipLayer& c = clips_.back();
    t.x0 = c.x0, t.y0 = c.y0, t.x1 = c.x1, t.y1 = c.y1;
    if (c.plane >= 0) t.mask = planes_[c.plane].data();
  }
  if (writingMask_ >= 0) t.marking = planes_[writingMask_].data();
  return t;
}

void Compositor::Submit(detail::DrawCommand& command) {
  detail::FrameRecord* r = record_.get();
  if (r && r->recording) return r->Record(command, height_);
  // Drawn over what UpdateScreen left: its next call draws everything.
  if (r) r->valid = false;
  Execute(command);
}

uint64_t Compositor::Record(const std::function<void()>& draw) {
  if (!clips_.empty() || writingMask_ >= 0)
    throw InvalidOperationException("A frame is recorded inside a clip or a mask.");
  if (!record_) record_ = std::make_unique<detail::FrameRecord>();
  detail::FrameRecord& r = *record_;
  r.Begin();
  try {
    draw();
  } catch (...) {
    r.Drop();
    throw;
  }
  r.recording = false;
  Fingerprint f{static_cast<uint64_t>(width_) << 32 | static_cast<uint32_t>(height_)};
  for (const auto& mark : r.marks) f.Word(mark.key);
  return f.h;
}

void Compositor::DrawRecorded(std::span<const RowSpan> spans) {
  detail::FrameRecord& r = *record_;
  try {
    for (RowSpan rows : spans) {
      // Each row is drawn as a drawing of the whole frame draws it: clipped to whole rows, no
      // pixel's sampling changes.
      clips_.push_back({0, rows.first, width_, rows.last, -1});
      for (size_t i = 0; i < r.commands.size(); ++i) {
        const auto& c = r.commands[i];
        const auto& mark = r.marks[i];
        if (c.kind < Kind::PushClip && (mark.last <= rows.first || mark.first >= rows.last)) continue;
        if (c.kind == Kind::Clear)
          ClearRows(Color32(c.color), rows.first, rows.last);
        else
          Execute(c);
      }
      PopClip();
    }
  } catch (...) {
    r.Drop();
    clips_.clear();
    writingMask_ = -1;
    planesInUse_ = 0;
    throw;
  }
  std::swap(r.last, r.marks);
  r.valid = true;
  // The textures held for drawing are let go.
  r.commands.clear();
}

const std::vector<Compositor::RowSpan>& Compositor::UpdateScreen() {
  Record([this] { RenderScreen(); });
  detail::FrameRecord& r = *record_;
  r.Compare(height_);
  DrawRecorded(r.changed);
  return r.changed;
}

void Compositor::Invalidate() {
  if (record_) record_->valid = false;
}

void Compositor::PushClipRect(Rect rect) {
  detail::DrawCommand c;
  c.kind = Kind::PushClip;
  c.uv = rect;
  Submit(c);
}

void Compositor::BeginMask() {
  detail::DrawCommand c;
  c.kind = Kind::BeginMask;
  Submit(c);
}

void Compositor::EndMask() {
  detail::DrawCommand c;
  c.kind = Kind::EndMask;
  Submit(c);
}

void Compositor::PopClip() {
  detail::DrawCommand c;
  c.kind = Kind::PopClip;
  Submit(c);
}

void Compositor::Clear(Color color) {
  detail::DrawCommand c;
  c.kind = Kind::Clear;
  c.color = color;
  Submit(c);
}

void Compositor::ClearRows(Color32 color, int first, int last) {
  first = std::clamp(first, 0, height_), last = std::clamp(last, first, height_);
  // The rows lie together in memory either way up.
  int bottom = order_ == RowOrder::TopDown ? height_ - last : first;
  FillPixels(pixels_.data() + static_cast<size_t>(bottom) * width_ * 4,
             static_cast<size_t>(last - first) * width_, Pack(color));
}

Color32 Compositor::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  int row = order_ == RowOrder::TopDown ? height_ - 1 - y : y;
  const uint8_t* p = pixels_.data() + (static_cast<size_t>(row) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

namespace {
detail::SourceRef SourceOf(const Texture& texture) {
  detail::SourceRef s;
  s.texture = &texture;
  s.width = texture.width(), s.height = texture.height();
  s.filter = texture.filterMode, s.wrap = texture.wrapMode;
  return s;
}
}  // namespace

void Compositor::DrawTextureQuad(const Texture& texture, Vector2 origin, Vector2 right, Vector2 up, Rect uv,
                                 Color tint, Rect bounds, std::span<const Vector2> within) {
  detail::DrawCommand c;
  c.kind = Kind::Quad;
  c.texture = SourceOf(texture);
  c.origin = origin, c.right = right, c.up = up, c.uv = uv, c.color = tint, c.bounds = bounds;
  c.count = static_cast<int>(std::min<size_t>(within.size(), 8));
  std::copy_n(within.begin(), c.count, c.points);
  Submit(c);
}

void Compositor::DrawTextureQuadMasked(const Texture& texture, Vector2 origin, Vector2 right, Vector2 up,
                                       Rect uv, Color tint, const Texture* mask, Rect maskUv) {
  detail::DrawCommand c;
  c.kind = Kind::MaskedQuad;
  c.texture = SourceOf(texture);
  c.origin = origin, c.right = right, c.up = up, c.uv = uv, c.color = tint;
  if (mask) c.hasMask = true, c.mask = SourceOf(*mask), c.bounds = maskUv;
  Submit(c);
}

void Compositor::DrawTexturedTriangle(const Texture& texture, const Vector2 points[3], const Vector2 uvs[3],
                                      const Color32 colors[3], Color tint) {
  detail::DrawCommand c;
  c.kind = Kind::Triangle;
  c.texture = SourceOf(texture);
  std::copy_n(points, 3, c.points);
  std::copy_n(uvs, 3, c.uvs);
  std::copy_n(colors, 3, c.colors);
  c.count = 3;
  c.color = tint;
  Submit(c);
}

void Compositor::Execute(const detail::DrawCommand& c) {
  switch (c.kind) {
    case Kind::Clear:
      FillPixels(pixels_.data(), pixels_.size() / 4, Pack(Color32(c.color)));
      return;
    case Kind::PushClip: {
      Target t = target();
      int x0, x1, y0, y1;
      Columns(c.uv.xMin(), c.uv.xMax(), x0, x1);
      Columns(c.uv.yMin(), c.uv.yMax(), y0, y1);
      int plane = clips_.empty() ? -1 : clips_.back().plane;
      clips_.push_back(
          {std::max(x0, t.x0), std::max(y0, t.y0), std::min(x1, t.x1), std::min(y1, t.y1), plane});
      return;
    }
    case Kind::BeginMask: {
      if (writingMask_ >= 0) throw InvalidOperationException("A mask is already being marked.");
      if (planesInUse_ == static_cast<int>(planes_.size())) planes_.emplace_back();
      auto& plane = planes_[planesInUse_];
      plane.resize(static_cast<size_t>(width_) * height_);
      // Only the clip box is ever read through this plane.
      Target t = target();
      for (int y = t.y0; y < t.y1; ++y)
        std::fill_n(plane.begin() + static_cast<std::ptrdiff_t>(y) * width_ + t.x0, std::max(0, t.x1 - t.x0),
                    0);
      writingMask_ = planesInUse_++;
      return;
    }
    case Kind::EndMask: {
      if (writingMask_ < 0) throw InvalidOperationException("No mask is being marked.");
      Target t = target();
      clips_.push_back({t.x0, t.y0, t.x1, t.y1, writingMask_});
      writingMask_ = -1;
      return;
    }
    case Kind::PopClip: {
      if (clips_.empty()) throw InvalidOperationException("No clip to pop.");
      int plane = clips_.back().plane;
      clips_.pop_back();
      int below = clips_.empty() ? -1 : clips_.back().plane;
      if (plane >= 0 && plane != below) planesInUse_ = plane;
      return;
    }
    case Kind::Quad: {
      auto source = c.texture.Read();
      int tw = c.texture.width, th = c.texture.height;
      if (!detail::SourceRef::Usable(source, tw, th)) return;
      const Rect &uv = c.uv, &bounds = c.bounds;
      Mapping m;
      if (!MapQuad(c.origin, c.right, c.up, static_cast<double>(uv.x) * tw, static_cast<double>(uv.y) * th,
                   static_cast<double>(uv.x + uv.width) * tw, static_cast<double>(uv.y + uv.height) * th, m))
        return;
      // The texels inside `bounds`, whole ones only.
      int bx0 = std::clamp(static_cast<int>(std::floor(bounds.xMin() * tw + 1e-3f)), 0, tw - 1);
      int bx1 = std::clamp(static_cast<int>(std::ceil(bounds.xMax() * tw - 1e-3f)) - 1, bx0, tw - 1);
      int by0 = std::clamp(static_cast<int>(std::floor(bounds.yMin() * th + 1e-3f)), 0, th - 1);
      int by1 = std::clamp(static_cast<int>(std::ceil(bounds.yMax() * th - 1e-3f)) - 1, by0, th - 1);
      Shape shape = QuadShape(c.origin, c.right, c.up, std::span<const Vector2>(c.points, c.count));
      Target t = target();
      // At one texel a pixel, bilinear and nearest sampling read the same texel centres.
      if (c.texture.filter == FilterMode::Point || UnitSteps(m))
        FillTextured<NearestSampler>(t, shape, m, source->data(), tw, bx0, by0, bx1, by1, Tint(c.color));
      else
        FillTextured<BilinearSampler>(t, shape, m, source->data(), tw, bx0, by0, bx1, by1, Tint(c.color));
      return;
    }
    case Kind::MaskedQuad:
      return DrawMaskedNow(c);
    case Kind::Triangle: {
      auto source = c.texture.Read();
      int tw = c.texture.width, th = c.texture.height;
      if (!detail::SourceRef::Usable(source, tw, th)) return;
      Mapping m;
      if (!MapQuad(c.points[0], c.points[1] - c.points[0], c.points[2] - c.points[0], 0, 0, 1, 1, m)) return;
      AffineSampler s;
      s.px = source->data(), s.w = tw, s.h = th, s.wrap = c.texture.wrap;
      s.map = MapUv(c.uvs[0], c.uvs[1], c.uvs[2], tw, th);
      s.bilinear = c.texture.filter != FilterMode::Point;
      // Corner colours × tint as factors of 0..256, in 16.16 so that they step with s and t.
      Tint t(c.color);
      const uint32_t tf[4] = {t.r, t.g, t.b, t.a};
      int64_t f[3][4];
      for (int i = 0; i < 3; ++i) {
        const uint8_t ch[4] = {c.colors[i].r, c.colors[i].g, c.colors[i].b, c.colors[i].a};
        for (int k = 0; k < 4; ++k) f[i][k] = static_cast<int64_t>(ch[k]) * tf[k] * 65536 / 255;
      }
      s.varying = !(std::equal(f[0], f[0] + 4, f[1]) && std::equal(f[0], f[0] + 4, f[2]));
      if (!s.varying) {
        s.tint = Tint();
        s.tint.r = static_cast<uint32_t>(f[0][0] >> 16), s.tint.g = static_cast<uint32_t>(f[0][1] >> 16);
        s.tint.b = static_cast<uint32_t>(f[0][2] >> 16), s.tint.a = static_cast<uint32_t>(f[0][3] >> 16);
      }
      for (int k = 0; k < 4; ++k) {
        s.c0[k] = f[0][k];
        s.cs[k] = f[1][k] - f[0][k];
        s.ct[k] = f[2][k] - f[0][k];
      }
      FillConvex(target(), c.points, 3, m, s);
      return;
    }
    case Kind::Polygon: {
      SolidSampler s{Pack(Color32(c.color))};
      FillConvex(target(), c.points, c.count, Mapping{}, s);
      return;
    }
    case Kind::Coverage: {
      const uint8_t* page = c.page ? c.page : record_->coverage.data() + c.copied;
      Mapping m;
      if (!MapQuad(c.origin + c.up, c.right, -c.up, c.x, c.y + c.height, c.x + c.width, c.y, m)) return;
      Color32 color(c.color);
      uint32_t rgb = color.r | (uint32_t(color.g) << 8) | (uint32_t(color.b) << 16);
      Shape shape = QuadShape(c.origin, c.right, c.up, {});
      Target t = target();
      if (c.filtered) {
        CoverageSampler<true> s{page,     c.stride, c.readX0, c.readY0, c.readX1,
                                c.readY1, rgb,      color.a,  c.pageX,  c.pageY};
        FillConvex(t, shape.points, shape.count, m, s);
      } else {
        CoverageSampler<false> s{page,     c.stride, c.readX0, c.readY0, c.readX1,
                                 c.readY1, rgb,      color.a,  c.pageX,  c.pageY};
        FillConvex(t, shape.points, shape.count, m, s);
      }
      return;
    }
  }
}

void Compositor::DrawMaskedNow(const detail::DrawCommand& c) {
  auto source = c.texture.Read();
  int tw = c.texture.width, th = c.texture.height;
  if (!detail::SourceRef::Usable(source, tw, th)) return;
  std::shared_ptr<const std::vector<uint8_t>> maskPixels;
  const int mw = c.mask.width, mh = c.mask.height;
  if (c.hasMask) {
    maskPixels = c.mask.Read();
    if (!detail::SourceRef::Usable(maskPixels, mw, mh)) return;
  }
  const Vector2 origin = c.origin, right = c.right, up = c.up;
  Rect uv = c.uv, maskUv = c.hasMask ? c.bounds : Rect(0, 0, 1, 1);
  auto inside = [](Rect r) { return r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= 1 && r.yMax() <= 1; };
  if (c.hasMask && inside(uv) && inside(maskUv) && uv.width != 0 && uv.height != 0) {
    Mapping mt;
    if (!MapQuad(origin, right, up, static_cast<double>(uv.x) * tw, static_cast<double>(uv.y) * th,
                 static_cast<double>(uv.x + uv.width) * tw, static_cast<double>(uv.y + uv.height) * th, mt))
      return;
    bool upright = std::fabs(mt.dudy) < 1e-9 && std::fabs(mt.dvdx) < 1e-9;
    if (upright && (c.texture.filter == FilterMode::Point || UnitSteps(mt))) {
      // Mask texel = (picture texel / size − uv origin) / uv size × mask uv size + mask origin, × mask size.
      double kx = static_cast<double>(maskUv.width) * mw / (static_cast<double>(uv.width) * tw);
      double ky = static_cast<double>(maskUv.height) * mh / (static_cast<double>(uv.height) * th);
      double bx = (maskUv.x - static_cast<double>(uv.x) / uv.width * maskUv.width) * mw;
      double by = (maskUv.y - static_cast<double>(uv.y) / uv.height * maskUv.height) * mh;
      Shape shape = QuadShape(origin, right, up, {});
      auto draw = [&](auto& s) {
        s.main.px = source->data(), s.main.stride = tw, s.main.x1 = tw - 1, s.main.y1 = th - 1;
        s.main.tint = Tint(c.color);
        s.mask = maskPixels->data(), s.mstride = mw, s.mx1 = mw - 1, s.my1 = mh - 1;
        s.kx = Fixed(kx), s.ky = Fixed(ky), s.bx = Fixed(bx), s.by = Fixed(by);
        FillConvex(target(), shape.points, shape.count, mt, s);
      };
      if (Tint(c.color).white()) {
        MaskedNearestSampler<false> s;
        draw(s);
      } else {
        MaskedNearestSampler<true> s;
        draw(s);
      }
      return;
    }
  }
  Mapping m;
  if (!MapQuad(origin, right, up, 0, 0, 1, 1, m)) return;
  AffineSampler s;
  s.px = source->data(), s.w = tw, s.h = th, s.wrap = c.texture.wrap;
  s.map = MapUv({uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x, uv.y + uv.height}, tw, th);
  s.bilinear = c.texture.filter != FilterMode::Point &&
               !UnitSteps(Mapping{0, 0, m.dudx * uv.width * tw, m.dudy * uv.width * tw,
                                  m.dvdx * uv.height * th, m.dvdy * uv.height * th});
  if (c.hasMask) {
    s.mask = maskPixels->data(), s.mw = mw, s.mh = mh, s.maskWrap = c.mask.wrap;
    s.maskMap = MapUv({maskUv.x, maskUv.y}, {maskUv.x + maskUv.width, maskUv.y},
                      {maskUv.x, maskUv.y + maskUv.height}, s.mw, s.mh);
  }
  s.tint = Tint(c.color);
  Shape shape = QuadShape(origin, right, up, {});
  FillConvex(target(), shape.points, shape.count, m, s);
}

void Compositor::DrawTexture(const Texture& texture, Rect dest, Rect uv, Color tint) {
  if (dest.width == 0 || dest.height == 0) return;
  DrawTextureQuad(texture, {dest.x, dest.y}, {dest.width, 0}, {0, dest.height}, uv, tint);
}

void Compositor::DrawSprite(const Sprite& sprite, Rect dest, Color tint, bool flipX, bool flipY) {
  const auto& tex = sprite.texture();
  if (!tex || dest.width == 0 || dest.height == 0) return;
  Rect r = sprite.textureRect();
  Rect uv(r.x / tex->width(), r.y / tex->height(), r.width / tex->width(), r.height / tex->height());
  Rect bounds = uv;
  if (flipX) uv = Rect(uv.x + uv.width, uv.y, -uv.width, uv.height);
  if (flipY) uv = Rect(uv.x, uv.y + uv.height, uv.width, -uv.height);
  DrawTextureQuad(*tex, {dest.x, dest.y}, {dest.width, 0}, {0, dest.height}, uv, tint, bounds);
}

void Compositor::Stamp(const Texture& brush, Vector2 center, Vector2 size, Color tint) {
  DrawTexture(brush, Rect(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y), Rect(0, 0, 1, 1),
              tint);
}

void Compositor::FillPolygon(std::span<const Vector2> convex, Color color) {
  detail::DrawCommand c;
  c.kind = Kind::Polygon;
  c.count = static_cast<int>(std::min<size_t>(convex.size(), 8));
  std::copy_n(convex.begin(), c.count, c.points);
  c.color = color;
  Submit(c);
}

void Compositor::FillRect(Rect rect, Color color) {
  const Vector2 corners[4] = {{rect.xMin(), rect.yMin()},
                              {rect.xMax(), rect.yMin()},
                              {rect.xMax(), rect.yMax()},
                              {rect.xMin(), rect.yMax()}};
  FillPolygon(corners, color);
}

void Compositor::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
  float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (std::fabs(area) < 1e-6f) return;
  const Vector2 corners[3] = {a, b, c};
  FillPolygon(corners, color);
}

void Compositor::DrawCoverage(const uint8_t* page, int stride, int x, int y, int width, int height,
                              Vector2 origin, Vector2 right, Vector2 down, Color color, uint64_t pageKey) {
  if (!page || width <= 0 || height <= 0) return;
  Mapping m;
  // Rows run down the page: the quad's "up" edge is the box's left edge read bottom to top.
  if (!MapQuad(origin + down, right, -down, x, y + height, x + width, y, m)) return;
  detail::DrawCommand c;
  c.kind = Kind::Coverage;
  c.page = page, c.stride = stride, c.x = x, c.y = y, c.width = width, c.height = height;
  c.origin = origin, c.right = right, c.up = down, c.color = color, c.pageKey = pageKey;
  c.filtered = !UnitSteps(m);
  if (c.filtered) {
    // The readable box keeps one pixel around the glyph (empty in an atlas) for filtering.
    c.readX0 = std::max(0, x - 1), c.readY0 = std::max(0, y - 1);
    c.readX1 = std::min(stride - 1, x + width), c.readY1 = y + height;
  } else {
    c.readX0 = x, c.readY0 = y, c.readX1 = x + width - 1, c.readY1 = y + height - 1;
  }
  Submit(c);
}

namespace {

// Screen position of a world point for a canvas.
Vector2 ToScreen(const Canvas* canvas, const Camera* camera, Vector3 world) {
  if (canvas && canvas->renderMode == RenderMode::ScreenSpaceOverlay) return {world.x, world.y};
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// A rectangle's local space to screen pixels, as origin + x·X + y·Y.
struct Affine {
  Vector2 origin, x, y;
  Vector2 operator()(Vector2 p) const { return origin + x * p.x + y * p.y; }
  Vector2 Linear(Vector2 v) const { return x * v.x + y * v.y; }
};

Affine LocalToScreen(const RectTransform* rt, const Canvas* canvas, const Camera* camera) {
  Rect r = rt->rect();
  if (r.width != 0 && r.height != 0) {
    // Through the rectangle's own corners, which stay exact before a perspective camera.
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    Vector2 ll = ToScreen(canvas, camera, corners[0]), ul = ToScreen(canvas, camera, corners[1]),
            lr = ToScreen(canvas, camera, corners[3]);
    Vector2 x = (lr - ll) / r.width, y = (ul - ll) / r.height;
    return {ll - x * r.xMin() - y * r.yMin(), x, y};
  }
  Vector2 o = ToScreen(canvas, camera, rt->TransformPoint({0, 0, 0}));
  return {o, ToScreen(canvas, camera, rt->TransformPoint({1, 0, 0})) - o,
          ToScreen(canvas, camera, rt->TransformPoint({0, 1, 0})) - o};
}

Rect ScreenBounds(const Affine& L, Rect r) {
  Vector2 c[4] = {L({r.xMin(), r.yMin()}), L({r.xMax(), r.yMin()}), L({r.xMax(), r.yMax()}),
                  L({r.xMin(), r.yMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c)
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// One piece of an image: a local parallelogram, the part of the texture on it, and the part of
// the piece drawn (a convex polygon in the piece's 0..1 coordinates; none: all of it).
struct Piece {
  Piece(Vector2 o, Vector2 r, Vector2 u, Rect t) : origin(o), right(r), up(u), uv(t) {}
  Vector2 origin, right, up;
  Rect uv;
  Vector2 part[8];
  int partCount = 0;
};

// Keeps the side of the polygon where (p - c) · n >= 0.
int ClipHalfPlane(const Vector2* in, int n, Vector2* out, Vector2 c, Vector2 normal) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    Vector2 a = in[i], b = in[(i + 1) % n];
    float da = Vector2::Dot(a - c, normal), db = Vector2::Dot(b - c, normal);
    if (da >= 0 && m < 8) out[m++] = a;
    if ((da >= 0) != (db >= 0) && m < 8) out[m++] = a + (b - a) * (da / (da - db));
  }
  return m;
}

Vector2 Direction(float degrees) {
  float r = degrees * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r)};
}

// The filled part of the unit square as convex polygons.
std::vector<std::vector<Vector2>> FilledParts(const Image& image) {
  float f = std::clamp(image.fillAmount(), 0.0f, 1.0f);
  std::vector<std::vector<Vector2>> parts;
  if (f <= 0) return parts;
  int origin = image.fillOrigin;
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal: {
      float x0 = origin == 1 ? 1 - f : 0, x1 = origin == 1 ? 1 : f;
      parts.push_back({{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}});
      return parts;
    }
    case Image::FillMethod::Vertical: {
      float y0 = origin == 1 ? 1 - f : 0, y1 = origin == 1 ? 1 : f;
      parts.push_back({{0, y0}, {1, y0}, {1, y1}, {0, y1}});
      return parts;
    }
    default:
      break;
  }
  // Radial fills sweep around a centre from a start direction: counter-clockwise starts, per
  // origin, for 90 (corners), 180 (edge middles) and 360 (the centre); clockwise ones start at
  // the other end of the sweep.
  Vector2 centre;
  float sweep, ccwStart;
  origin = ((origin % 4) + 4) % 4;
  if (image.fillMethod == Image::FillMethod::Radial90) {
    const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float starts[4] = {0, 270, 180, 90};
    centre = corners[origin], ccwStart = starts[origin], sweep = 90;
  } else if (image.fillMethod == Image::FillMethod::Radial180) {
    const Vector2 middles[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    const float starts[4] = {0, 270, 180, 90};
    centre = middles[origin], ccwStart = starts[origin], sweep = 180;
  } else {
    const float starts[4] = {270, 0, 90, 180};
    centre = {0.5f, 0.5f}, ccwStart = starts[origin], sweep = 360;
  }
  float amount = sweep * f;
  // Counter-clockwise from `from` by `amount`; clockwise fills end where the sweep's start is.
  float from =
      image.fillClockwise ? (sweep == 360 ? ccwStart - amount : ccwStart + sweep - amount) : ccwStart;
  const Vector2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Wedges of at most 90 degrees, each convex.
  for (float done = 0; done < amount - 1e-4f; done += 90) {
    float a = from + done, b = from + std::min(amount, done + 90);
    Vector2 da = Direction(a), db = Direction(b);
    Vector2 tmp[8], out[8];
    int n = ClipHalfPlane(square, 4, tmp, centre, {-da.y, da.x});
    n = ClipHalfPlane(tmp, n, out, centre, {db.y, -db.x});
    if (n >= 3) parts.emplace_back(out, out + n);
  }
  return parts;
}

std::vector<Piece> ImagePieces(const Image& image, const Sprite* sprite, Rect r) {
  std::vector<Piece> pieces;
  Rect uv(0, 0, 1, 1);
  const Texture2D* tex = sprite ? sprite->texture().get() : nullptr;
  if (tex) {
    Rect t = sprite->textureRect();
    uv = Rect(t.x / tex->width(), t.y / tex->height(), t.width / tex->width(), t.height / tex->height());
  }
  auto whole = [&](Rect area) {
    pieces.push_back({{area.xMin(), area.yMin()}, {area.width, 0}, {0, area.height}, uv});
  };
  Vector4 border = sprite ? sprite->border() : Vector4();
  bool sliced = (image.type == Image::Type::Sliced || image.type == Image::Type::Tiled) && tex &&
                (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
  if (sliced) {
    const Canvas* canvas = image.canvas();
    float perUnit = sprite->pixelsPerUnit() / (canvas ? canvas->referencePixelsPerUnit : 100.0f) *
                    std::max(image.pixelsPerUnitMultiplier, 1e-6f);
    Vector4 b(border.x / perUnit, border.y / perUnit, border.z / perUnit, border.w / perUnit);
    // Borders wider than the rectangle shrink alike.
    if (b.x + b.z > r.width && b.x + b.z > 0) b.x = b.x * r.width / (b.x + b.z), b.z = r.width - b.x;
    if (b.y + b.w > r.height && b.y + b.w > 0) b.y = b.y * r.height / (b.y + b.w), b.w = r.height - b.y;
    Rect t = sprite->textureRect();
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    float us[4] = {t.x / tw, (t.x + border.x) / tw, (t.xMax() - border.z) / tw, t.xMax() / tw};
    float vs[4] = {t.y / th, (t.y + border.y) / th, (t.yMax() - border.w) / th, t.yMax() / th};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (i == 1 && j == 1 && !image.fillCenter) continue;
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        pieces.emplace_back(Vector2(xs[i], ys[j]), Vector2(xs[i + 1] - xs[i], 0),
                            Vector2(0, ys[j + 1] - ys[j]),
                            Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]));
      }
    return pieces;
  }
  if (image.preserveAspect && tex && image.type != Image::Type::Filled) {
    Rect t = sprite->textureRect();
    float aspect = t.width / t.height;
    Rect fit = r;
    if (r.width / r.height > aspect)
      fit = Rect(r.center().x - r.height * aspect / 2, r.y, r.height * aspect, r.height);
    else
      fit = Rect(r.x, r.center().y - r.width / aspect / 2, r.width, r.width / aspect);
    whole(fit);
    return pieces;
  }
  if (image.type == Image::Type::Filled && image.fillAmount() < 1) {
    for (const auto& part : FilledParts(image)) {
      Piece p(Vector2(r.xMin(), r.yMin()), Vector2(r.width, 0), Vector2(0, r.height), uv);
      p.partCount = static_cast<int>(part.size());
      std::copy(part.begin(), part.end(), p.part);
      pieces.push_back(p);
    }
    return pieces;
  }
  whole(r);
  return pieces;
}

void DrawImage(Compositor& out, const Image& image, const Affine& L, Rect r, Color color) {
  auto sprite = image.overrideSprite();
  const Texture2D* tex = sprite ? sprite->texture().get() : nullptr;
  Rect bounds(0, 0, 1, 1);
  if (tex) {
    Rect t = sprite->textureRect();
    bounds = Rect(t.x / tex->width(), t.y / tex->height(), t.width / tex->width(), t.height / tex->height());
  }
  for (const Piece& piece : ImagePieces(image, tex ? sprite.get() : nullptr, r)) {
    Vector2 origin = L(piece.origin), right = L.Linear(piece.right), up = L.Linear(piece.up);
    Vector2 within[8];
    for (int i = 0; i < piece.partCount; ++i)
      within[i] = origin + right * piece.part[i].x + up * piece.part[i].y;
    std::span<const Vector2> part(within, static_cast<size_t>(piece.partCount));
    if (tex) {
      out.DrawTextureQuad(*tex, origin, right, up, piece.uv, color, bounds, part);
    } else if (piece.partCount > 0) {
      out.FillPolygon(part, color);
    } else {
      const Vector2 quad[4] = {origin, origin + right, origin + right + up, origin + up};
      out.FillPolygon(quad, color);
    }
  }
}

void DrawText(Compositor& out, Text& text, const Affine& L, Color tint) {
  const auto& font = text.font();
  if (!font) return;
  text.cachedTextGenerator();
  const auto& mesh = text.GetMesh();
  const TextGenerator& layout = text.cachedTextGenerator();
  const auto& glyphs = layout.glyphs();
  const auto& verts = layout.verts();
  std::size_t n = glyphs.size();
  if (n == 0 || verts.size() != 4 * n) return;
  // Mesh effects (shadows, outlines) add whole copies of the glyph quads, moved and recoloured,
  // before the originals: quad i shows glyph i mod n.
  bool copies = mesh.size() % (6 * n) == 0;
  std::size_t quads = copies ? mesh.size() / 6 : n;
  float sx = L.x.magnitude(), sy = L.y.magnitude();
  if (!(sy > 0)) return;
  // Upright and unmirrored at one scale: glyphs are copied pixel for pixel at whole positions.
  bool upright = std::fabs(L.x.y) < 1e-4f * sx && std::fabs(L.y.x) < 1e-4f * sy && L.x.x > 0 && L.y.y > 0 &&
                 std::fabs(sx - sy) < 1e-3f * sy;
  // A best-fit text that did not fit stays inside its rectangle.
  bool clip = text.resizeTextForBestFit;
  if (clip) out.PushClipRect(ScreenBounds(L, text.rectTransform()->rect()));
  // The atlas of the glyph before, while the face and size stay (most glyphs of a label).
  const Font* atlasFace = nullptr;
  int atlasSize = 0;
  GlyphAtlas* atlasOf = nullptr;
  for (std::size_t i = 0; i < quads; ++i) {
    std::size_t k = i % n;
    const UIGlyphInfo& g = glyphs[k];
    Color32 vertexColor = copies ? mesh[6 * i].color : verts[4 * k].color;
    Color color = Color(vertexColor) * tint;
    if (color.a <= 0) continue;
    Vector2 pen = g.pen;
    if (copies) {
      pen.x += mesh[6 * i].position.x - verts[4 * k].position.x;
      pen.y += mesh[6 * i].position.y - verts[4 * k].position.y;
    }
    int pixelSize = static_cast<int>(std::lround(g.size * sy));
    if (pixelSize < 1 || pixelSize > Font::kMaxRasterSize) continue;
    const Font& face = font->GlyphFace(g.character, g.style);
    if (!atlasOf || atlasFace != &face || atlasSize != pixelSize)
      atlasOf = &GlyphAtlas::For(face, pixelSize), atlasFace = &face, atlasSize = pixelSize;
    GlyphAtlas& atlas = *atlasOf;
    const AtlasGlyph& a = atlas.Glyph(g.character);
    if (a.width == 0) continue;
    if (upright) {
      Vector2 p = L(pen);
      float x = std::round(p.x) + a.left, top = std::round(p.y) + a.top;
      out.DrawCoverage(atlas.page(), atlas.pageWidth(), a.x, a.y, a.width, a.height, {x, top},
                       {static_cast<float>(a.width), 0}, {0, -static_cast<float>(a.height)}, color,
                       atlas.serial());
    } else {
      float perUnit = pixelSize / static_cast<float>(g.size);
      Vector2 origin = L(pen + Vector2(a.left / perUnit, a.top / perUnit));
      out.DrawCoverage(atlas.page(), atlas.pageWidth(), a.x, a.y, a.width, a.height, origin,
                       L.Linear({a.width / perUnit, 0}), L.Linear({0, -a.height / perUnit}), color,
                       atlas.serial());
    }
  }
  if (clip) out.PopClip();
}

// Whether a material changes more than the colour: another picture, a mask, a moved texture.
bool ReshapesPicture(const Material* m) {
  return m &&
         (m->mainTexture() || m->GetTexture("_MaskTex") || m->GetTextureOffset("_MainTex") != Vector2() ||
          m->GetTextureScale("_MainTex") != Vector2(1, 1));
}

Color MaterialColor(const Material* m, Color c) {
  if (!m) return c;
  c = c * m->color();
  if (m->HasFloat("_Alpha")) c.a *= m->GetFloat("_Alpha");
  return c;
}

void DrawGraphic(Compositor& out, Graphic& graphic, const Canvas* canvas, const Camera* camera, float alpha) {
  RectTransform* rt = graphic.rectTransform();
  if (!rt) return;
  Affine L = LocalToScreen(rt, canvas, camera);
  Color tint = graphic.rendererColor();
  tint.a *= alpha;
  Color color = graphic.color() * tint;
  const Material* material = graphic.material.get();
  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    if (ReshapesPicture(material)) {
      auto sprite = image->overrideSprite();
      const Texture2D* tex = sprite ? sprite->texture().get() : nullptr;
      Rect uv(0, 0, 1, 1);
      if (tex) {
        Rect t = sprite->textureRect();
        uv = Rect(t.x / tex->width(), t.y / tex->height(), t.width / tex->width(), t.height / tex->height());
      }
      Rect r = rt->rect();
      Vector2 origin = L({r.xMin(), r.yMin()}), right = L.Linear({r.width, 0}), up = L.Linear({0, r.height});
      if (tex || material->mainTexture()) {
        out.DrawWithMaterial(tex, origin, right, up, uv, uv, color, material);
        return;
      }
    }
    color = MaterialColor(material, color);
    if (color.a > 0) DrawImage(out, *image, L, rt->rect(), color);
  } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
    Rect r = rt->rect();
    Vector2 origin = L({r.xMin(), r.yMin()}), right = L.Linear({r.width, 0}), up = L.Linear({0, r.height});
    if (raw->texture() || (material && material->mainTexture())) {
      out.DrawWithMaterial(raw->texture().get(), origin, right, up, raw->uvRect, Rect(0, 0, 1, 1), color,
                           material);
    } else {
      color = MaterialColor(material, color);
      if (color.a <= 0) return;
      const Vector2 quad[4] = {origin, origin + right, origin + right + up, origin + up};
      out.FillPolygon(quad, color);
    }
  } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
    DrawText(out, *text, L, tint);
  } else {
    const auto& mesh = graphic.GetMesh();
    auto texture = graphic.mainTexture();
    // Textured meshes: each triangle samples the graphic's texture through its vertices' uvs.
    if (texture && texture != Graphic::defaultTexture()) {
      for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
        Vector2 p[3], uv[3];
        Color32 c[3];
        for (int k = 0; k < 3; ++k) {
          const UIVertex& v = mesh[i + k];
          p[k] = L({v.position.x, v.position.y});
          uv[k] = v.uv0;
          c[k] = v.color;
        }
        out.DrawTexturedTriangle(*texture, p, uv, c, tint);
      }
      return;
    }
    // Other meshes: their triangles in their vertex colours.
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
      Vector2 p[3];
      for (int k = 0; k < 3; ++k) p[k] = L({mesh[i + k].position.x, mesh[i + k].position.y});
      out.FillTriangle(p[0], p[1], p[2], Color(mesh[i].color) * tint);
    }
  }
}

void DrawTree(Compositor& out, Transform* t, const Canvas* canvas, const Camera* camera, float alpha) {
  GameObject* g = t->gameObject();
  if (!g->activeInHierarchy()) return;
  // One pass over the components, with no allocation: this runs for every object every frame.
  // Canvas groups multiply down the tree; one that ignores its parents starts over.
  float own = 1;
  bool restart = false;
  constexpr int kInline = 4;
  Graphic* inlineGraphics[kInline];
  std::vector<Graphic*> moreGraphics;
  int graphicCount = 0;
  RectMask2D* rectMask = nullptr;
  Mask* mask = nullptr;
  for (int i = 0, n = g->componentCount(); i < n; ++i) {
    Component* c = g->GetComponentAt(i);
    if (auto* group = FastCast<CanvasGroup>(c)) {
      if (group->enabled()) {
        own *= group->alpha;
        restart = restart || group->ignoreParentGroups;
      }
    } else if (auto* graphic = FastCast<Graphic>(c)) {
      if (!graphic->isActiveAndEnabled()) continue;
      if (graphicCount < kInline)
        inlineGraphics[graphicCount] = graphic;
      else
        moreGraphics.push_back(graphic);
      ++graphicCount;
    } else if (auto* rm = FastCast<RectMask2D>(c); rm && !rectMask) {
      rectMask = rm;
    } else if (auto* m = FastCast<Mask>(c); m && !mask) {
      mask = m;
    }
  }
  alpha = restart ? own : alpha * own;
  if (alpha <= 0) return;
  auto graphicAt = [&](int i) {
    return i < kInline ? inlineGraphics[i] : moreGraphics[static_cast<size_t>(i - kInline)];
  };
  int clips = 0;
  auto* rt = dynamic_cast<RectTransform*>(t);
  if (rectMask && rectMask->enabled() && rt) {
    Rect r = rt->rect();
    Vector4 pad = rectMask->padding;
    r = Rect::MinMaxRect(r.xMin() + pad.x, r.yMin() + pad.y, r.xMax() - pad.z, r.yMax() - pad.w);
    out.PushClipRect(ScreenBounds(LocalToScreen(rt, canvas, camera), r));
    ++clips;
  }
  if (mask && mask->enabled() && graphicCount > 0) {
    // The children show only where the mask's graphic covers.
    out.BeginMask();
    for (int i = 0; i < graphicCount; ++i) DrawGraphic(out, *graphicAt(i), canvas, camera, alpha);
    out.EndMask();
    ++clips;
    if (mask->showMaskGraphic)
      for (int i = 0; i < graphicCount; ++i) DrawGraphic(out, *graphicAt(i), canvas, camera, alpha);
  } else {
    for (int i = 0; i < graphicCount; ++i) DrawGraphic(out, *graphicAt(i), canvas, camera, alpha);
  }
  for (auto* child : t->children()) DrawTree(out, child, canvas, camera, alpha);
  while (clips-- > 0) out.PopClip();
}

}  // namespace

namespace {

bool OnCullingLayers(const Camera& camera, const Component& c) {
  int layer = c.gameObject()->layer();
  return layer >= 0 && layer < 32 && (camera.cullingMask & (1 << layer)) != 0;
}

const Material* FirstMaterial(const Renderer& r) {
  auto m = r.sharedMaterial();
  return m.get();
}

// A renderer's world quad on the screen: the local rectangle through its transform and the camera.
struct ScreenQuad {
  Vector2 origin, right, up;
};
ScreenQuad ToScreenQuad(const Camera& camera, const Transform* t, Rect local) {
  auto screen = [&](float x, float y) {
    Vector3 p = camera.WorldToScreenPoint(t->TransformPoint({x, y, 0}));
    return Vector2(p.x, p.y);
  };
  Vector2 origin = screen(local.xMin(), local.yMin());
  return {origin, screen(local.xMax(), local.yMin()) - origin, screen(local.xMin(), local.yMax()) - origin};
}

}  // namespace

void Compositor::DrawWithMaterial(const Texture* own, Vector2 origin, Vector2 right, Vector2 up, Rect uv,
                                  Rect bounds, Color color, const Material* material) {
  if (!material) {
    if (own) DrawTextureQuad(*own, origin, right, up, uv, color, bounds);
    return;
  }
  auto main = material->mainTexture();
  const Texture* texture = main ? main.get() : own;
  color = color * material->color();
  if (material->HasFloat("_Alpha")) color.a *= material->GetFloat("_Alpha");
  if (!texture || color.a <= 0) return;
  auto mask = material->GetTexture("_MaskTex");
  Vector2 offset = material->GetTextureOffset("_MainTex"), scale = material->GetTextureScale("_MainTex");
  // A material's own texture covers the whole quad; offset and scale move it over the quad.
  if (main) uv = Rect(0, 0, 1, 1);
  bool plain = offset == Vector2() && scale == Vector2(1, 1);
  if (!mask && plain) {
    DrawTextureQuad(*texture, origin, right, up, uv, color, main ? Rect(0, 0, 1, 1) : bounds);
    return;
  }
  uv = Rect(uv.x * scale.x + offset.x, uv.y * scale.y + offset.y, uv.width * scale.x, uv.height * scale.y);
  Rect maskUv(0, 0, 1, 1);
  if (mask) {
    Vector2 mo = material->GetTextureOffset("_MaskTex"), ms = material->GetTextureScale("_MaskTex");
    maskUv = Rect(mo.x, mo.y, ms.x, ms.y);
  }
  DrawTextureQuadMasked(*texture, origin, right, up, uv, color, mask.get(), maskUv);
}

void Compositor::RenderScene(const Camera* camera, const Transform* root) {
  if (!camera) camera = Camera::main();
  bool toTarget = camera && camera->targetTexture;
  if (camera) {
    // World renderers first (behind the UI), lowest sorting order, then render queue, first.
    struct Item {
      Renderer* renderer;
      int order, queue;
    };
    std::vector<Item> items;
    auto consider = [&](Renderer* r) {
      if (!r->isActiveAndEnabled() || (root && !r->transform()->IsChildOf(root)) ||
          !OnCullingLayers(*camera, *r))
        return;
      const Material* m = FirstMaterial(*r);
      items.push_back({r, r->sortingOrder, m ? m->renderQueue : 2000});
    };
    for (auto* s : FindObjectsOfType<SpriteRenderer>())
      if (s->sprite) consider(s);
    // A mesh renderer is a unit quad; it shows only a material's main texture.
    for (auto* m : FindObjectsOfType<MeshRenderer>())
      if (auto* mat = FirstMaterial(*m); mat && mat->mainTexture()) consider(m);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      return a.order != b.order ? a.order < b.order : a.queue < b.queue;
    });
    for (const Item& item : items) {
      const Material* material = FirstMaterial(*item.renderer);
      if (auto* s = dynamic_cast<SpriteRenderer*>(item.renderer)) {
        const Sprite& sp = *s->sprite;
        const auto& tex = sp.texture();
        if (!tex) continue;
        Rect r = sp.textureRect();
        Rect uv(r.x / tex->width(), r.y / tex->height(), r.width / tex->width(), r.height / tex->height());
        Rect bounds = uv;
        if (s->flipX) uv = Rect(uv.x + uv.width, uv.y, -uv.width, uv.height);
        if (s->flipY) uv = Rect(uv.x, uv.y + uv.height, uv.width, -uv.height);
        Rect local = s->localRect();
        Vector4 border = sp.border();
        bool sliced = s->drawMode != SpriteDrawMode::Simple && !material &&
                      (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0) && !s->flipX &&
                      !s->flipY;
        if (sliced) {
          DrawSlicedSprite(*camera, *s, local);
          continue;
        }
        ScreenQuad q = ToScreenQuad(*camera, s->transform(), local);
        DrawWithMaterial(tex.get(), q.origin, q.right, q.up, uv, bounds, s->color, material);
      } else {
        ScreenQuad q = ToScreenQuad(*camera, item.renderer->transform(), Rect(-0.5f, -0.5f, 1, 1));
        DrawWithMaterial(nullptr, q.origin, q.right, q.up, Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), Color::white(),
                         material);
      }
    }
  }
  std::vector<Canvas*> canvases;
  for (auto* c : Canvas::allCanvases())
    if (c->isRootCanvas() && c->isActiveAndEnabled() && (!root || c->transform()->IsChildOf(root)))
      canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) {
    // Overlay canvases draw over camera canvases.
    bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay,
         bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
    if (ao != bo) return !ao;
    return a->sortingOrder < b->sortingOrder;
  });
  for (auto* c : canvases) {
    bool overlay = c->renderMode == RenderMode::ScreenSpaceOverlay;
    // A camera drawing into a texture sees only the canvases that name it.
    if (toTarget && (overlay || c->worldCamera.Get() != camera)) continue;
    const Camera* cam = overlay ? nullptr : c->worldCamera ? c->worldCamera.Get() : camera;
    if (!overlay && camera && cam != camera) continue;
    DrawTree(*this, c->transform(), c, cam, 1);
  }
}

void Compositor::DrawSlicedSprite(const Camera& camera, const SpriteRenderer& s, Rect local) {
  const Sprite& sp = *s.sprite;
  const Texture2D& tex = *sp.texture();
  Rect t = sp.textureRect();
  Vector4 border = sp.border();
  float ppu = sp.pixelsPerUnit();
  // Borders keep their world size; wider than the rectangle they shrink alike.
  Vector4 b(border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu);
  if (b.x + b.z > local.width && b.x + b.z > 0)
    b.x = b.x * local.width / (b.x + b.z), b.z = local.width - b.x;
  if (b.y + b.w > local.height && b.y + b.w > 0)
    b.y = b.y * local.height / (b.y + b.w), b.w = local.height - b.y;
  float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
  float xs[4] = {local.xMin(), local.xMin() + b.x, local.xMax() - b.z, local.xMax()};
  float ys[4] = {local.yMin(), local.yMin() + b.y, local.yMax() - b.w, local.yMax()};
  float us[4] = {t.x / tw, (t.x + border.x) / tw, (t.xMax() - border.z) / tw, t.xMax() / tw};
  float vs[4] = {t.y / th, (t.y + border.y) / th, (t.yMax() - border.w) / th, t.yMax() / th};
  Rect bounds(t.x / tw, t.y / th, t.width / tw, t.height / th);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      ScreenQuad q =
          ToScreenQuad(camera, s.transform(), Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]));
      DrawTextureQuad(tex, q.origin, q.right, q.up, Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]),
                      s.color, bounds);
    }
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Bounds(transform()->position(), Vector3());
  Rect r = localRect();
  const Transform* t = transform();
  Bounds b(t->TransformPoint({r.xMin(), r.yMin(), 0}), Vector3());
  b.Encapsulate(t->TransformPoint({r.xMax(), r.yMin(), 0}));
  b.Encapsulate(t->TransformPoint({r.xMin(), r.yMax(), 0}));
  b.Encapsulate(t->TransformPoint({r.xMax(), r.yMax(), 0}));
  return b;
}

Rect SpriteRenderer::localRect() const {
  if (!sprite) return {};
  Vector2 boundsSize = sprite->boundsSize(), centre = sprite->boundsCenter();
  if (drawMode == SpriteDrawMode::Simple)
    return Rect(centre.x - boundsSize.x / 2, centre.y - boundsSize.y / 2, boundsSize.x, boundsSize.y);
  // Around the pivot as the sprite's own rectangle lies around it.
  Rect r = sprite->rect();
  Vector2 pivot(sprite->pivot().x / r.width, sprite->pivot().y / r.height);
  return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

namespace {
// The rows of `from` into `to` (as large), bottom row first.
void CopyBottomUp(std::span<const uint8_t> from, RowOrder order, int width, int height, uint8_t* to) {
  if (order == RowOrder::BottomUp) {
    std::copy(from.begin(), from.end(), to);
    return;
  }
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::memcpy(to + static_cast<size_t>(y) * row, from.data() + static_cast<size_t>(height - 1 - y) * row,
                row);
}
}  // namespace

std::shared_ptr<Texture2D> Compositor::ToTexture() const {
  auto tex = Texture2D::Create(width_, height_, TextureFormat::RGBA32, false);
  if (order_ == RowOrder::BottomUp) {
    tex->LoadRawTextureData(pixels_);
  } else {
    std::vector<uint8_t> rows(pixels_.size());
    CopyBottomUp(pixels_, order_, width_, height_, rows.data());
    tex->LoadRawTextureData(rows);
  }
  tex->Apply(false);
  return tex;
}

std::vector<uint8_t> Compositor::EncodeToPNG() const { return ToTexture()->EncodeToPNG(); }

void Compositor::CopyTo(RenderTexture& target) const {
  if (target.width() != width_ || target.height() != height_)
    throw ArgumentException("The render texture is not the compositor's size.", "target");
  if (target.pixels().data() != pixels_.data())
    CopyBottomUp(pixels_, order_, width_, height_, target.pixels().data());
  target.MarkDrawn();
}

namespace {
// What each camera last drew into its target: the fingerprint of its drawing and the version of
// the target's pixels it left.
struct TargetDrawn {
  uint64_t fingerprint = 0, version = 0;
  bool seen = false;
};
PerWorld<std::map<std::pair<int, int>, TargetDrawn>> targetsDrawn;
}  // namespace

void RenderCamera(const Camera& camera, const Transform* root) {
  auto target = camera.targetTexture;
  bool clears =
      camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
  if (!target) {
    Compositor out(std::max(1, Screen::width()), std::max(1, Screen::height()));
    if (clears) out.Clear(camera.backgroundColor);
    out.RenderScene(&camera, root);
    return;
  }
  if (target->IsDestroyed() || target->pixels().empty()) return;
  camera.targetWidth = target->width();
  camera.targetHeight = target->height();
  // Drawn straight into the texture: Depth and Nothing keep what it holds.
  Compositor out(target->pixels(), target->width(), target->height());
  auto draw = [&] {
    if (clears) out.Clear(camera.backgroundColor);
    out.RenderScene(&camera, root);
  };
  // Marked even when drawing stops half way: what it drew is in the pixels.
  struct Marked {
    RenderTexture& texture;
    ~Marked() { texture.MarkDrawn(); }
  };
  if (!clears || root) {
    Marked marked{*target};
    draw();
    return;
  }
  // Cleared first, the same drawing gives the same pixels: while they are what this camera left,
  // they are not drawn again.
  uint64_t fingerprint = out.Record(draw);
  auto& drawn = (*targetsDrawn)[{camera.GetInstanceID(), target->GetInstanceID()}];
  drawn.seen = true;
  if (drawn.version == target->drawVersion() && drawn.fingerprint == fingerprint) return;
  {
    Marked marked{*target};
    drawn.version = 0;
    const Compositor::RowSpan all{0, target->height()};
    out.DrawRecorded({&all, 1});
  }
  drawn.fingerprint = fingerprint;
  drawn.version = target->drawVersion();
}

void RenderTargetCameras() {
  std::vector<Camera*> cameras;
  for (auto* c : Camera::allCameras())
    if (c->isActiveAndEnabled() && c->targetTexture) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
  for (auto& [key, drawn] : *targetsDrawn) drawn.seen = false;
  for (auto* c : cameras) RenderCamera(*c);
  std::erase_if(*targetsDrawn, [](const auto& entry) { return !entry.second.seen; });
}

namespace {
// The frame loop renders the target cameras and pixel reads see the screen once this file is in
// the program (it holds the compositor everything draws with).
const bool targetsInstalled = (Camera::renderTargets = RenderTargetCameras, true);
const bool screenInstalled = (
    Texture2D::screenReader =
        [] { return std::static_pointer_cast<const Texture>(ScreenCapture::CaptureScreenshotAsTexture()); },
    true);
}  // namespace

void Compositor::RenderScreen() {
  const Camera* main = Camera::main();
  Clear(main ? main->backgroundColor : Color::black());
  RenderScene(main);
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  Compositor out(std::max(1, Screen::width()), std::max(1, Screen::height()));
  out.RenderScreen();
  return out.ToTexture();
}

void ScreenCapture::CaptureScreenshot(const std::string& path) {
  auto write = [path] {
    try {
      auto png = CaptureScreenshotAsTexture()->EncodeToPNG();
      std::ofstream file(path, std::ios::binary | std::ios::trunc);
      file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
      if (!file) throw IOException("Cannot write " + path);
    } catch (const std::exception& e) {
      Log::Exception(e, "ScreenCapture", true);
    }
  };
  if (!Runtime::InFrame()) return write();
  // Once, at this frame's end.
  auto id = std::make_shared<int>(0);
  *id = Runtime::AddHook(FramePhase::EndOfFrame, [write, id] {
    write();
    Runtime::RemoveHook(*id);
  });
}

}  // namespace Engine
