/*
 * Draws sample handwriting photos in memory and stores them with the records that list them. For
 * each entry of the fixed photo list, a fresh sheet is ruled, the letters are stroked onto its RGB
 * buffer, and that one buffer is encoded twice, as the full JPEG and as a reduced PNG. Each photo
 * also yields a score record, grouped by handwriting item. The records go into the cache only
 * after every picture is written, so a drawing, encoding or writing error that throws comes before
 * any record is saved.
 */
#include "sample/tools/SamplePortfolio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/storage/LocalFileStorage.h"
#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/WritingCategoryID.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "dashboard/data/storage/PersistentCache.h"
#include "platform/assets/ImageCodec.h"
#include "sample/tools/SampleRecords.h"

namespace SamplePortfolio {

namespace {

namespace fs = std::filesystem;
using VazDashboard::Model::WritingPortfolio::PhotoRecordID;
using VazDashboard::Model::WritingPortfolio::WritingCategoryID;
using VazDashboard::Model::WritingPortfolio::WritingScoreModel;

constexpr int64_t kDay = 86'400'000;
constexpr int kWidth = 640, kHeight = 480;
// The full size must stay a whole multiple of the thumbnail size, here 4 both ways, because
// Thumbnail divides them as integers.
constexpr int kThumbWidth = 160, kThumbHeight = 120;
constexpr double kPi = 3.14159265358979323846;

// A sheet of lined paper, written on with a pencil of round tip.
class Sheet {
 public:
  // Paint order matters, as Put overwrites without blending: paper first, then the blue rules
  // every 60 pixels, then the red margin at x = 70, and later the pencil over them all.
  Sheet() : rgb(static_cast<size_t>(kWidth * kHeight * 3)) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) Put(x, y, 250, 246, 232);
    for (int y = 60; y < kHeight; y += 60)
      for (int x = 0; x < kWidth; ++x) Put(x, y, 170, 195, 230);
    for (int y = 0; y < kHeight; ++y) Put(70, y, 225, 120, 120);
  }
  void Dot(double cx, double cy) {
    const int r = 5;
    for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y)
      for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Put(x, y, 60, 60, 75);
  }
  // Stamps about one dot per pixel of length, so the stroke has no gaps. The minimum of one step
  // keeps the division valid when both ends coincide.
  void Line(double x0, double y0, double x1, double y1) {
    const int steps = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0)));
    for (int i = 0; i <= steps; ++i) Dot(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
  }
  // An arc about (cx, cy) from `from` to `to` degrees, counter-clockwise on the page.
  void Arc(double cx, double cy, double rx, double ry, double from, double to) {
    // A full circle moves 4 degrees per step. At the radius of 27.5 used for size 110 that is
    // about 1.9 pixels, well under the 11-pixel pencil width, so the curve looks solid; a much
    // larger radius would need more steps.
    const int steps = 90;
    for (int i = 0; i <= steps; ++i) {
      const double a = (from + (to - from) * i / steps) * kPi / 180;
      // The sine is subtracted because y grows downwards: 0 degrees is the right-hand side and 90
      // the top.
      Dot(cx + rx * std::cos(a), cy - ry * std::sin(a));
    }
  }
  // Row by row from the top, three bytes per pixel with no padding, the layout that Put and
  // Thumbnail both index by.
  std::vector<uint8_t> rgb;

 private:
  void Put(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    // Strokes may run past the edge: pixels outside the sheet are dropped here, which keeps the
    // index below inside the buffer.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    uint8_t* p = &rgb[static_cast<size_t>((y * kWidth + x) * 3)];
    p[0] = r, p[1] = g, p[2] = b;
  }
};

// One letter in the box of left x, top y (the line above the writing) and size s.
void Letter(Sheet& sheet, char letter, double x, double y, double s) {
  const double b = y + s;  // the base line
  switch (letter) {
    case 'A':
      sheet.Line(x, b, x + s * 0.4, y), sheet.Line(x + s * 0.4, y, x + s * 0.8, b);
      sheet.Line(x + s * 0.2, y + s * 0.55, x + s * 0.6, y + s * 0.55);
      break;
    case 'E':
      sheet.Line(x, y, x, b), sheet.Line(x, y, x + s * 0.6, y);
      sheet.Line(x, y + s / 2, x + s * 0.5, y + s / 2), sheet.Line(x, b, x + s * 0.6, b);
      break;
    case 'H':
      sheet.Line(x, y, x, b), sheet.Line(x + s * 0.6, y, x + s * 0.6, b);
      sheet.Line(x, y + s / 2, x + s * 0.6, y + s / 2);
      break;
    case 'L':
      sheet.Line(x, y, x, b), sheet.Line(x, b, x + s * 0.55, b);
      break;
    case 'T':
      sheet.Line(x, y, x + s * 0.7, y), sheet.Line(x + s * 0.35, y, x + s * 0.35, b);
      break;
    case 'a':
      // Lower-case bowls have radius s / 4 and are centred s / 4 above the base line, so they fill
      // just the lower half of the box.
      sheet.Arc(x + s * 0.25, b - s * 0.25, s * 0.25, s * 0.25, 0, 360);
      sheet.Line(x + s * 0.5, b - s * 0.5, x + s * 0.5, b);
      break;
    case 'c':
      // Running from 45 to 315 degrees passes through the left side and leaves the opening on the
      // right.
      sheet.Arc(x + s * 0.25, b - s * 0.25, s * 0.25, s * 0.25, 45, 315);
      break;
    case 'e':
      sheet.Line(x, b - s * 0.25, x + s * 0.5, b - s * 0.25);
      sheet.Arc(x + s * 0.25, b - s * 0.25, s * 0.25, s * 0.25, 0, 315);
      break;
    case 'o':
      sheet.Arc(x + s * 0.25, b - s * 0.25, s * 0.25, s * 0.25, 0, 360);
      break;
    default:
      // A letter newly used in Photos needs its own case above, or Make stops here.
      throw std::runtime_error(std::string("no strokes for the letter ") + letter);
  }
}

// Shrinks by averaging each 4 by 4 block per channel. The input must be a full kWidth by kHeight
// RGB sheet.
std::vector<uint8_t> Thumbnail(const std::vector<uint8_t>& rgb) {
  std::vector<uint8_t> small(static_cast<size_t>(kThumbWidth * kThumbHeight * 3));
  const int fx = kWidth / kThumbWidth, fy = kHeight / kThumbHeight;
  for (int y = 0; y < kThumbHeight; ++y)
    for (int x = 0; x < kThumbWidth; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < fy; ++dy)
          for (int dx = 0; dx < fx; ++dx)
            sum += rgb[static_cast<size_t>(((y * fy + dy) * kWidth + x * fx + dx) * 3 + c)];
        small[static_cast<size_t>((y * kThumbWidth + x) * 3 + c)] = static_cast<uint8_t>(sum / (fx * fy));
      }
  return Engine::ImageCodec::EncodePng(small, kThumbWidth, kThumbHeight, 3);
}

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

const std::vector<Photo>& Photos() {
  static const std::vector<Photo> photos = {
      {"20005", "sample-20005-1.jpg", "ALTE", 9},
      {"20005", "sample-20005-2.jpg", "HAT", 1},
      {"20010", "sample-20010-1.jpg", "ace", 5},
  };
  return photos;
}

void Make(const std::string& dataFolder, int64_t nowMs) {
  const fs::path files = fs::path(dataFolder) / "files";
  const fs::path folder = files / "WritingPortfolio";
  // Clearing the whole folder also removes pictures whose keys are no longer listed. Neither
  // removal fails when there is nothing to remove, so a first run works too.
  fs::remove_all(folder);
  fs::remove(files / "WritingPortfolio.dat");
  fs::create_directories(folder);

  std::map<std::string, std::vector<WritingScoreModel>> categories;
  for (const auto& photo : Photos()) {
    Sheet sheet;
    const std::string letters = photo.letters;
    // Letters start 120 pixels apart, at 110, 230, 350 and 470 for a word of four. The widest is
    // 0.8 * 110 = 88 pixels, so neighbours stay apart, but a fifth would start at 590 and most
    // shapes would be cut off at 640.
    for (size_t i = 0; i < letters.size(); ++i) Letter(sheet, letters[i], 110 + 120.0 * i, 150, 110);
    const auto jpeg = Engine::ImageCodec::EncodeJpg(sheet.rgb, kWidth, kHeight, 3, 85);
    Write(folder / photo.fileKey, jpeg);
    // The thumbnail's name is the full key plus a suffix, as in "sample-20005-1.jpg_thumb", though
    // its bytes are PNG.
    Write(folder / (std::string(photo.fileKey) + "_thumb"), Thumbnail(sheet.rgb));
    categories[photo.itemId].emplace_back(SampleRecords::kProfileId, kActivityId, photo.itemId,
                                          PhotoRecordID(std::string(photo.fileKey), std::nullopt),
                                          nowMs - photo.daysAgo * kDay, static_cast<int64_t>(jpeg.size()),
                                          WritingScoreModel::MetadataMap{}, true);
  }
  // Puts each item's records oldest first whatever the order in Photos: for 20005, the photo of 9
  // days ago precedes that of 1 day ago.
  for (auto& [item, list] : categories)
    std::sort(list.begin(), list.end(),
              [](const auto& a, const auto& b) { return a.CreateTime < b.CreateTime; });

  auto storage = std::make_shared<Utils::IO::LocalFileStorage>((files / "WritingPortfolio.dat").string());
  VazDashboard::Services::PersistentCache<WritingCategoryID, std::vector<WritingScoreModel>> cache(storage);
  for (const auto& [item, list] : categories)
    cache.Set(WritingCategoryID(SampleRecords::kProfileId, kActivityId, item), list);
  // One save follows all the Set calls, and the storage, which the cache shares, is disposed of
  // only after it.
  cache.Save();
  storage->Dispose();
}

}  // namespace SamplePortfolio
