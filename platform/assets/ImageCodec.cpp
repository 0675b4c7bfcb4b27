#include "platform/assets/ImageCodec.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"

#include <zlib.h>

// PNG data is deflated by zlib, several times faster than the writer's own deflate.
static unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int quality) {
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out) return nullptr;
  if (compress2(out, &size, data, static_cast<uLong>(length), std::clamp(quality, 1, 9)) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outLength = static_cast<int>(size);
  return out;
}

#define STBI_WRITE_NO_STDIO
#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace Engine {

namespace {

// Decoding runs on any thread.
LockedPerWorld<ImageLimits> limits;

void CheckEncodeArgs(std::span<const uint8_t> pixels, int width, int height, int channels) {
  if (width <= 0) throw ArgumentOutOfRangeException("width", std::to_string(width));
  if (height <= 0) throw ArgumentOutOfRangeException("height", std::to_string(height));
  if (channels != 3 && channels != 4) throw ArgumentOutOfRangeException("channels", std::to_string(channels));
  if (pixels.size() < static_cast<size_t>(width) * height * channels)
    throw ArgumentException("The pixel buffer is smaller than width x height x channels.", "pixels");
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

uint32_t Be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// The size a header announces, read before stb so that a too-large image is named as such
// (stb refuses some of them itself, with a less telling reason).
bool HeaderSize(std::span<const uint8_t> b, ImageFormat format, int64_t& width, int64_t& height) {
  if (format == ImageFormat::Png) {
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    width = Be32(b.data() + 16);
    height = Be32(b.data() + 20);
    return true;
  }
  size_t pos = 2;
  while (pos + 4 <= b.size()) {
    if (b[pos] != 0xFF) return false;
    uint8_t marker = b[pos + 1];
    if (marker == 0xFF) {
      ++pos;
      continue;
    }
    size_t length = (b[pos + 2] << 8) | b[pos + 3];
    bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      if (pos + 9 > b.size()) return false;
      height = (b[pos + 5] << 8) | b[pos + 6];
      width = (b[pos + 7] << 8) | b[pos + 8];
      return true;
    }
    if (length < 2) return false;
    pos += 2 + length;
  }
  return false;
}

// Empty when the size is within the limits, else why not.
std::string LimitError(int64_t width, int64_t height) {
  ImageLimits l = ImageCodec::Limits();
  if (width <= 0 || height <= 0) return "The image has no pixels.";
  if (width > l.maxSide || height > l.maxSide || width * height > l.maxPixels)
    return "The image is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, over the limit of " + std::to_string(l.maxSide) + " per side and " +
           std::to_string(l.maxPixels) + " in all.";
  return {};
}

// Hostile images are decoded by libpng and libjpeg-turbo, which are made and fuzzed for outside
// data; both report errors by a long jump. Nothing with a destructor may live between a setjmp
// and the library calls below it, so the readers fill plain out-parameters and return an error
// text, which Read turns into the exception.

struct PngSource {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source->bytes.size() - source->at) png_error(png, "The image data is cut short");
  std::memcpy(out, source->bytes.data() + source->at, count);
  source->at += count;
}

struct PngError {
  char message[200] = {};
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<PngError*>(png_get_error_ptr(png));
  std::snprintf(error->message, sizeof error->message, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

std::string ReadPng(std::span<const uint8_t> bytes, ImageInfo& out, std::vector<uint8_t>* rgba) {
  PngSource source{bytes, 0};
  PngError error;
  PngReader reader;
  std::vector<png_bytep> rows;
  const ImageLimits limits = ImageCodec::Limits();
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
  if (!reader.png) return "The PNG reader could not start.";
  reader.info = png_create_info_struct(reader.png);
  if (!reader.info) return "The PNG reader could not start.";
  if (setjmp(png_jmpbuf(reader.png))) return std::string("The image cannot be decoded: ") + error.message;
  png_set_user_limits(reader.png, static_cast<png_uint_32>(limits.maxSide),
                      static_cast<png_uint_32>(limits.maxSide));
  png_set_read_fn(reader.png, &source, ReadPngBytes);
  png_read_info(reader.png, reader.info);
  const png_uint_32 width = png_get_image_width(reader.png, reader.info);
  const png_uint_32 height = png_get_image_height(reader.png, reader.info);
  const int type = png_get_color_type(reader.png, reader.info);
  const bool transparent = png_get_valid(reader.png, reader.info, PNG_INFO_tRNS) != 0;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.channels =
      (type & PNG_COLOR_MASK_COLOR ? 3 : 1) + ((type & PNG_COLOR_MASK_ALPHA) || transparent ? 1 : 0);
  if (auto over = LimitError(width, height); !over.empty() || !rgba) return over;
  // Every layout becomes 8-bit RGBA, values as stored (no gamma correction).
  png_set_expand(reader.png);
  png_set_strip_16(reader.png);
  png_set_gray_to_rgb(reader.png);
  png_set_add_alpha(reader.png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(reader.png);
  png_read_update_info(reader.png, reader.info);
  if (png_get_rowbytes(reader.png, reader.info) != size_t(width) * 4)
    return "The image has an unexpected layout.";
  rgba->assign(size_t(width) * height * 4, 0);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba->data() + size_t(y) * width * 4;
  png_read_image(reader.png, rows.data());
  png_read_end(reader.png, nullptr);
  return {};
}

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
  bool cutShort = false;
};

[[noreturn]] void OnJpegError(j_common_ptr jpeg) {
  auto* error = reinterpret_cast<JpegError*>(jpeg->err);
  (*jpeg->err->format_message)(jpeg, error->message);
  std::longjmp(error->jump, 1);
}

// Warnings are not printed; a file that ends early is an error, as it would be for a PNG.
void OnJpegMessage(j_common_ptr jpeg, int level) {
  if (level < 0 && jpeg->err->msg_code == JWRN_JPEG_EOF)
    reinterpret_cast<JpegError*>(jpeg->err)->cutShort = true;
}

// Each progressive scan goes over the whole picture again: a file of thousands of tiny scans
// would take minutes.
constexpr int kMaxJpegScans = 500;

void CountJpegScans(j_common_ptr jpeg) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(jpeg);
  if (decompress->input_scan_number > kMaxJpegScans) {
    std::snprintf(reinterpret_cast<JpegError*>(jpeg->err)->message, JMSG_LENGTH_MAX, "more than %d scans",
                  kMaxJpegScans);
    std::longjmp(reinterpret_cast<JpegError*>(jpeg->err)->jump, 2);
  }
}

struct JpegReader {
  jpeg_decompress_struct jpeg{};
  bool made = false;
  ~JpegReader() {
    if (made) jpeg_destroy_decompress(&jpeg);
  }
};

std::string ReadJpeg(std::span<const uint8_t> bytes, ImageInfo& out, std::vector<uint8_t>* rgba) {
  JpegError error;
  JpegReader reader;
  jpeg_progress_mgr progress{};
  j_decompress_ptr jpeg = &reader.jpeg;
  jpeg->err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  error.manager.emit_message = OnJpegMessage;
  if (setjmp(error.jump)) return std::string("The image cannot be decoded: ") + error.message;
  jpeg_create_decompress(jpeg);
  reader.made = true;
  jpeg->mem->max_memory_to_use = 384L << 20;
  progress.progress_monitor = CountJpegScans;
  jpeg->progress = &progress;
  jpeg_mem_src(jpeg, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(jpeg, TRUE);
  if (error.cutShort) return "The image cannot be decoded: the data is cut short.";
  out.width = static_cast<int>(jpeg->image_width);
  out.height = static_cast<int>(jpeg->image_height);
  out.channels = jpeg->num_components >= 3 ? 3 : 1;
  if (auto over = LimitError(out.width, out.height); !over.empty() || !rgba) return over;
  // Adobe's CMYK files store inverted inks; the rest decode straight to RGBA.
  const bool inks = jpeg->jpeg_color_space == JCS_CMYK || jpeg->jpeg_color_space == JCS_YCCK;
  jpeg->out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(jpeg);
  const size_t width = jpeg->output_width, height = jpeg->output_height;
  if (jpeg->output_components != 4 || width != size_t(out.width) || height != size_t(out.height))
    return "The image size changed while decoding.";
  rgba->assign(width * height * 4, 0);
  while (jpeg->output_scanline < height) {
    JSAMPROW row = rgba->data() + size_t(jpeg->output_scanline) * width * 4;
    jpeg_read_scanlines(jpeg, &row, 1);
  }
  jpeg_finish_decompress(jpeg);
  if (error.cutShort) return "The image cannot be decoded: the data is cut short.";
  if (inks)
    for (size_t i = 0; i < rgba->size(); i += 4) {
      uint8_t* p = rgba->data() + i;
      const unsigned k = p[3];
      p[0] = static_cast<uint8_t>(p[0] * k / 255), p[1] = static_cast<uint8_t>(p[1] * k / 255);
      p[2] = static_cast<uint8_t>(p[2] * k / 255), p[3] = 255;
    }
  return {};
}

}  // namespace

ImageLimits ImageCodec::Limits() {
  return limits.With([](ImageLimits& l) { return l; });
}

void ImageCodec::SetLimits(ImageLimits value) {
  limits.With([&](ImageLimits& l) { l = value; });
}

ImageFormat ImageCodec::DetectFormat(std::span<const uint8_t> bytes) {
  static const uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= sizeof png && std::memcmp(bytes.data(), png, sizeof png) == 0) return ImageFormat::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

ImageInfo ImageCodec::Probe(std::span<const uint8_t> bytes) { return Read(bytes, nullptr); }

DecodedImage ImageCodec::Decode(std::span<const uint8_t> bytes) {
  DecodedImage image;
  image.info = Read(bytes, &image.rgba);
  return image;
}

ImageInfo ImageCodec::Read(std::span<const uint8_t> bytes, std::vector<uint8_t>* rgba) {
  ImageInfo info;
  info.format = DetectFormat(bytes);
  if (info.format == ImageFormat::Unknown) throw InvalidDataException("The data is not a PNG or JPEG image.");
  if (bytes.size() > static_cast<size_t>(INT32_MAX))
    throw InvalidDataException("The image data is too large.");
  int64_t announcedWidth = 0, announcedHeight = 0;
  if (HeaderSize(bytes, info.format, announcedWidth, announcedHeight))
    if (auto over = LimitError(announcedWidth, announcedHeight); !over.empty())
      throw InvalidDataException(over);
  std::string error =
      info.format == ImageFormat::Png ? ReadPng(bytes, info, rgba) : ReadJpeg(bytes, info, rgba);
  if (!error.empty()) throw InvalidDataException(error);
  return info;
}

std::vector<uint8_t> ImageCodec::EncodePng(std::span<const uint8_t> pixels, int width, int height,
                                           int channels) {
  CheckEncodeArgs(pixels, width, height, channels);
  std::vector<uint8_t> out;
  if (!stbi_write_png_to_func(AppendBytes, &out, width, height, channels, pixels.data(), width * channels))
    throw InvalidOperationException("The PNG could not be written.");
  return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpg(std::span<const uint8_t> pixels, int width, int height,
                                           int channels, int quality) {
  CheckEncodeArgs(pixels, width, height, channels);
  std::vector<uint8_t> out;
  if (!stbi_write_jpg_to_func(AppendBytes, &out, width, height, channels, pixels.data(),
                              std::clamp(quality, 1, 100)))
    throw InvalidOperationException("The JPEG could not be written.");
  return out;
}

}  // namespace Engine
