// The dashboard's build, its photo thumbnails and its writing-score merge: Show with new services
// (the whole dashboard is made again) beside Show reusing it; a 4032 x 3024 photo to its thumbnail
// beside a bare decode, resample and encode of the same picture; 1,000 service records (answered
// at once) merged into 1,000 cached ones beside reading and writing that JSON with nlohmann::json.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json/Json.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/data/handwriting/CachedVeskHandwritingWritingScoreDataSource.h"
#include "dashboard/data/handwriting/IWritingScoreDataSource.h"
#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/WritingCategoryID.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "dashboard/data/handwriting/WritingScoreRepository.h"
#include "dashboard/data/media/EngineThumbnailCreator.h"
#include "dashboard/data/storage/DefaultStorageProvider.h"
#include "dashboard/data/storage/PersistentCache.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/Files.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/SynchronizationContext.h"
#include "records/database/OfflineDataCollection.h"
#include "tests/peers/TempFolder.h"
#include "tests/peers/TestInstall.h"
#include "web/rest/connectivity/Connectivity.h"
#include "web/rest/connectivity/ConnectivityProbeTest.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace {

using VazDashboard::VazDashboardInstance;

// Both Show benchmarks call this once before their loops, so they start from the same state. The
// reset comes first so that it cannot undo what the following lines set up. Registering the
// template comes last and has to happen before the first Show.
void PrepareDashboardWorld() {
  Engine::Runtime::Reset();
  VazDashboard::Threading::MainThreadScheduler::EngineSynchronizationContext();
  Engine::Screen::SetResolution(1920, 1080);
  VazDashboardInstance::RegisterTemplate();
}

// Show with a new learning-records object: the old dashboard is destroyed and a new one built.
void BM_DashboardShowRebuilds(benchmark::State& state) {
  // Declared first, so it is destroyed last, after the dashboard and the runtime have been torn
  // down at the end of the function.
  Peers::TestInstall install;
  PrepareDashboardWorld();
  for (auto _ : state) {
    // A fresh collection in each pass means the argument never matches the one the dashboard was
    // built with, which forces the rebuild. Its allocation is part of the measured time. The first
    // pass of a run has no earlier dashboard to destroy, so it does less work than the later ones.
    VazDashboardInstance::Show(nullptr, std::make_shared<VeskData::OfflineDataCollection>(), nullptr, nullptr, true);
    benchmark::DoNotOptimize(VazDashboardInstance::Instance());
  }
  // The dashboard is destroyed while the runtime it was built in is still in place; the reset
  // follows.
  VazDashboardInstance::Destroy();
  Engine::Runtime::Reset();
}
BENCHMARK(BM_DashboardShowRebuilds)->Unit(benchmark::kMillisecond);

// Show with the same services: the built dashboard is shown again on its home page.
void BM_DashboardShowReuses(benchmark::State& state) {
  Peers::TestInstall install;
  PrepareDashboardWorld();
  // One collection is kept for the whole run. Making it inside the loop would give Show a
  // different object each time and turn this into the rebuild benchmark.
  auto data = std::make_shared<VeskData::OfflineDataCollection>();
  // This untimed call pays for the build, so the loop measures only calls that find a dashboard
  // already there.
  VazDashboardInstance::Show(nullptr, data, nullptr, nullptr, true);
  for (auto _ : state) {
    VazDashboardInstance::Show(nullptr, data, nullptr, nullptr, true);
    benchmark::DoNotOptimize(VazDashboardInstance::Instance());
  }
  VazDashboardInstance::Destroy();
  Engine::Runtime::Reset();
}
BENCHMARK(BM_DashboardShowReuses)->Unit(benchmark::kMillisecond);

constexpr int kPhotoWidth = 4032, kPhotoHeight = 3024;
// Taken from the data source rather than written as a number, so a change of the portfolio's limit
// also reaches both thumbnail benchmarks.
constexpr int kThumbnailSide = VazDashboard::Repository::WritingPortfolio::WritingPortfolioDataSource::MaxWidthHeight;

// A camera-sized JPEG of smooth colour ramps with some noise, as a photo of paper would be.
std::vector<uint8_t> MakePhoto() {
  auto texture = Engine::Texture2D::Create(kPhotoWidth, kPhotoHeight, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(kPhotoWidth) * kPhotoHeight);
  // The fixed seed gives the same noise, and so the same pixels, on each call, which keeps the two
  // thumbnail benchmarks on equal input.
  uint32_t seed = 12345;
  for (int y = 0; y < kPhotoHeight; ++y)
    for (int x = 0; x < kPhotoWidth; ++x) {
      // A linear congruential step; the unsigned product wraps modulo 2^32, which is well defined.
      seed = seed * 1664525u + 1013904223u;
      // The top four bits give 0 to 15. The low bits of such a generator repeat after short
      // periods and would show up as a pattern in the picture.
      const auto noise = static_cast<uint8_t>(seed >> 28);
      // Integer division keeps the channels within a byte: red is 200 to 215, green ends at 190 +
      // (4031 * 40) / 4032 = 229, and blue at 170 + (3023 * 50) / 3024 = 219. Only red carries the
      // noise.
      pixels[static_cast<size_t>(y) * kPhotoWidth + x] =
          Engine::Color32(static_cast<uint8_t>(200 + noise), static_cast<uint8_t>(190 + (x * 40) / kPhotoWidth),
                          static_cast<uint8_t>(170 + (y * 50) / kPhotoHeight), 255);
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture->EncodeToJPG();
}

struct PhotoFiles {
  // Must stay the first member: the two paths below are initialised from it, and the constructor
  // body then writes into it.
  Peers::TempFolder folder;
  std::string photo = folder / "photo.jpg";
  std::string thumbnail = folder / "thumbnail.jpg";
  PhotoFiles() { Engine::Files::WriteAllBytes(photo, MakePhoto()); }
};

// The portfolio's thumbnail writer: read, decode, resample by bilinear reads, encode, write.
void BM_PhotoThumbnail(benchmark::State& state) {
  // Making and encoding the photo happens here, before the loop, so it is not timed.
  PhotoFiles files;
  VazDashboard::Services::EngineThumbnailCreator creator;
  for (auto _ : state) creator.Create(files.photo, files.thumbnail, kThumbnailSide);
  // Read back once after the timing ends; the size of the written thumbnail is reported beside the
  // time.
  state.counters["bytes"] = static_cast<double>(Engine::Files::ReadAllBytes(files.thumbnail).size());
}
BENCHMARK(BM_PhotoThumbnail)->Unit(benchmark::kMillisecond);

// The same steps on the raw pixels: decode, a plain bilinear loop over the 32-bit pixels, encode.
void BM_PhotoThumbnailBare(benchmark::State& state) {
  PhotoFiles files;
  // The size comes from the creator's own rule, so both benchmarks produce the same number of
  // target pixels. It is worked out once, outside the timing.
  const auto size = VazDashboard::Services::EngineThumbnailCreator::CalculateTargetSize(kPhotoWidth, kPhotoHeight,
                                                                                        kThumbnailSide);
  for (auto _ : state) {
    const auto bytes = Engine::Files::ReadAllBytes(files.photo);
    // The 2 x 2 size is only a placeholder that decoding replaces, so width and height must be
    // read after LoadImage.
    auto source = Engine::Texture2D::Create(2, 2);
    source->LoadImage(bytes);
    const auto& in = source->GetRawTextureData();
    const int w = source->width(), h = source->height();
    // The channel count is derived from the buffer: 36,578,304 bytes for 4032 x 3024 pixels gives
    // 3. This holds for tightly packed rows and a single image level.
    const int channels = static_cast<int>(in.size() / (static_cast<size_t>(w) * h));
    std::vector<Engine::Color32> out(static_cast<size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
      // Maps a target row to a source position and clamps it to the picture. At a fourfold
      // reduction, row 1 lands on 4 - 0.5 = 3.5, halfway between rows 3 and 4, while row 0 gives
      // -0.5 and is clamped to 0.
      const float fy = std::clamp(static_cast<float>(y) / size.y * h - 0.5f, 0.0f, h - 1.0f);
      // The cast rounds down because fy is never negative. On the last row y1 stays equal to y0,
      // so nothing is read past the end.
      const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, h - 1);
      const float ty = fy - y0;
      for (int x = 0; x < size.x; ++x) {
        const float fx = std::clamp(static_cast<float>(x) / size.x * w - 0.5f, 0.0f, w - 1.0f);
        const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, w - 1);
        const float tx = fx - x0;
        // Alpha starts at 255 because a three-channel source never writes the fourth entry.
        uint8_t c[4] = {0, 0, 0, 255};
        for (int k = 0; k < std::min(channels, 4); ++k) {
          auto at = [&](int px, int py) {
            return static_cast<float>(in[(static_cast<size_t>(py) * w + px) * channels + k]);
          };
          // Blends along x on both rows first, then between the rows. With neighbours 100 and 200
          // and tx 0.25, top is 125; if bottom is 145 and ty is 0.5, the result is 135.
          const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
          const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
          // Adding 0.5 turns the truncating cast into rounding to nearest. A blend cannot exceed
          // 255, so the largest sum, 255.5, still becomes 255.
          c[k] = static_cast<uint8_t>(top + (bottom - top) * ty + 0.5f);
        }
        out[static_cast<size_t>(y) * size.x + x] = Engine::Color32(c[0], c[1], c[2], c[3]);
      }
    }
    auto target = Engine::Texture2D::Create(size.x, size.y, Engine::TextureFormat::RGBA32, false);
    target->SetPixels32(out);
    target->Apply();
    Engine::Files::WriteAllBytes(files.thumbnail, target->EncodeToJPG());
  }
}
BENCHMARK(BM_PhotoThumbnailBare)->Unit(benchmark::kMillisecond);

namespace Scores = VazDashboard::Repository::WritingScoreRepository;
using VazDashboard::Model::WritingPortfolio::PhotoRecordID;
using VazDashboard::Model::WritingPortfolio::WritingCategoryID;
using VazDashboard::Model::WritingPortfolio::WritingScoreModel;
constexpr int kRecords = 1000;

// The service's answer, ready at once.
class ReadyScores : public Scores::IWritingScoreDataSource {
 public:
  Scores::Scores scores;
  Engine::Task<void> AddAsync(Scores::Score) override { return Engine::Task<>::CompletedTask(); }
  Engine::Task<Scores::Scores> GetWritingScoresAsync(const std::string&, const std::string&, const std::string&,
                                                     Engine::CancellationToken) override {
    // The query arguments are ignored and the task is already complete, so no waiting for a
    // service enters the measurement.
    return Engine::Task<>::FromResult(scores);
  }
  void Save() override {}
};

// Records w<first> to w<first + count - 1>, each with its local key in the metadata.
std::vector<WritingScoreModel> MakeScores(int first, int count, bool uploaded) {
  std::vector<WritingScoreModel> list;
  for (int i = first; i < first + count; ++i) {
    // The key depends on the index alone, so a cached record and an uploaded one with the same
    // index carry the same key. That is what makes the two lists overlap.
    const std::string key = "letters-a_2026-01-01_10-00-00-" + std::to_string(i);
    WritingScoreModel::MetadataMap metadata;
    metadata.emplace(WritingScoreModel::LocalFileMetadataKey, Engine::Value(key));
    // An uploaded record also has a remote path, such as writing/p1/w500.png; a local one has none
    // and is identified by its key only. The time grows by one per record, so it differs within a
    // list.
    list.emplace_back("p1", "letters", "a",
                      PhotoRecordID(uploaded ? std::optional<std::string>("writing/p1/w" + std::to_string(i) + ".png")
                                             : std::nullopt,
                                    key),
                      1767261600000 + i, 250000, metadata, uploaded);
  }
  return list;
}

struct MergeSetup {
  // The members are initialised in the order they are declared, and each of folder, path, provider
  // and cache needs the one before it. Reordering them would use an object before it exists.
  Peers::TempFolder folder;
  std::shared_ptr<VazDashboard::Model::Data::MutableLiveData<std::optional<std::string>>> path =
      std::make_shared<VazDashboard::Model::Data::MutableLiveData<std::optional<std::string>>>(folder.Path());
  VazDashboard::Services::Storage::DefaultStorageProvider provider{path};
  std::shared_ptr<VazDashboard::Services::PersistentCache<WritingCategoryID, std::vector<WritingScoreModel>>> cache =
      std::make_shared<VazDashboard::Services::PersistentCache<WritingCategoryID, std::vector<WritingScoreModel>>>(
          provider.GetSharedStorage("WritingPortfolio.dat"));
  std::shared_ptr<ReadyScores> remote = std::make_shared<ReadyScores>();
  // Half of the cached records are answered by the service again, half are new to it.
  std::vector<WritingScoreModel> cached = MakeScores(0, kRecords, false);
  // These three values must match those in MakeScores and in the GetWritingScoresAsync call, as
  // they name the list being cached and asked for.
  WritingCategoryID category{"p1", "letters", "a"};
  MergeSetup() {
    // The service holds w500 to w1499 and the cache w0 to w999, so 500 keys are in both and 1,500
    // are distinct.
    for (auto& score : MakeScores(kRecords / 2, kRecords, true))
      remote->scores.push_back(std::make_shared<WritingScoreModel>(score));
  }
  // The body runs before any member is destroyed, so the provider is disposed of while its folder
  // object still exists.
  ~MergeSetup() { provider.Dispose(); }
};

void BM_WritingScoresMerge(benchmark::State& state) {
  Engine::Runtime::Reset();
  VazDashboard::Threading::MainThreadScheduler::EngineSynchronizationContext();
  MergeSetup setup;
  auto connectivity = std::make_shared<VeskWeb::Connectivity>(std::make_shared<VeskWeb::ScriptedReachability>(),
                                                              std::string("http://127.0.0.1:9/"), true);
  Scores::CachedVeskHandwritingWritingScoreDataSource source(
      setup.remote, std::make_shared<VeskWeb::OnlineStatusExecutionSelector>(connectivity), setup.cache);
  auto context = Engine::EngineSynchronizationContext::Instance();
  std::size_t merged = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Puts the original 1,000 records back, untimed, so each pass merges the same input whatever
    // the previous one left in the cache.
    setup.cache->Set(setup.category, setup.cached);
    state.ResumeTiming();
    // This thread has to drain the context itself: work posted to it would otherwise never run and
    // the wait would not end.
    auto task = source.GetWritingScoresAsync("p1", "letters", "a", {});
    while (!task.IsCompleted()) context->Drain();
    merged = task.Result().size();
  }
  state.counters["merged"] = static_cast<double>(merged);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_WritingScoresMerge)->Unit(benchmark::kMillisecond);

// The cached list read and the merged list written as JSON text, with nlohmann::json.
void BM_WritingScoresJsonBare(benchmark::State& state) {
  const auto cachedText = Utils::Json::Serialize(MakeScores(0, kRecords, false), nullptr, true);
  // Builds the expected outcome by hand: w0 to w499 as cached plus w500 to w1499 as uploaded,
  // 1,500 records.
  auto mergedList = MakeScores(0, kRecords / 2, false);
  for (auto& score : MakeScores(kRecords / 2, kRecords, true)) mergedList.push_back(score);
  const auto mergedText = Utils::Json::Serialize(mergedList, nullptr, true);
  // Parsed before the loop, so a pass times one parse of 1,000 records and one dump of 1,500, with
  // no merging and no file access.
  const auto mergedJson = nlohmann::json::parse(mergedText);
  for (auto _ : state) {
    auto read = nlohmann::json::parse(cachedText);
    benchmark::DoNotOptimize(read);
    auto written = mergedJson.dump();
    benchmark::DoNotOptimize(written);
  }
}
BENCHMARK(BM_WritingScoresJsonBare)->Unit(benchmark::kMillisecond);

}  // namespace
