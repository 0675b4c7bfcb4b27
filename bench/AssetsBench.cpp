// Image decoding (libpng, libjpeg-turbo) beside stb_image's figures, and content bundles: open and
// load 1,000 small assets, beside libzip alone reading the same archive.
#include <benchmark/benchmark.h>

// stb_image is built here only to compare with.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <random>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleBuilder.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

std::vector<uint8_t> Picture(bool jpeg) {
  constexpr int kSide = 2048;
  std::vector<uint8_t> px(static_cast<size_t>(kSide) * kSide * 4);
  std::mt19937 rng(7);
  for (size_t i = 0; i < px.size(); i += 4) {
    size_t p = i / 4;
    px[i] = static_cast<uint8_t>(p % kSide / 8);
    px[i + 1] = static_cast<uint8_t>(p / kSide / 8);
    px[i + 2] = static_cast<uint8_t>(rng() & 0x3F);
    px[i + 3] = 255;
  }
  return jpeg ? ImageCodec::EncodeJpg(px, kSide, kSide, 4, 85) : ImageCodec::EncodePng(px, kSide, kSide, 4);
}

void BM_DecodePng2048(benchmark::State& state) {
  auto png = Picture(false);
  for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::Decode(png));
}
BENCHMARK(BM_DecodePng2048)->Unit(benchmark::kMillisecond);

void BM_DecodePng2048_StbAlone(benchmark::State& state) {
  auto png = Picture(false);
  for (auto _ : state) {
    int w, h, n;
    stbi_uc* p = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
    benchmark::DoNotOptimize(p);
    stbi_image_free(p);
  }
}
BENCHMARK(BM_DecodePng2048_StbAlone)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg2048(benchmark::State& state) {
  auto jpg = Picture(true);
  for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::Decode(jpg));
}
BENCHMARK(BM_DecodeJpeg2048)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg2048_StbAlone(benchmark::State& state) {
  auto jpg = Picture(true);
  for (auto _ : state) {
    int w, h, n;
    stbi_uc* p = stbi_load_from_memory(jpg.data(), static_cast<int>(jpg.size()), &w, &h, &n, 4);
    benchmark::DoNotOptimize(p);
    stbi_image_free(p);
  }
}
BENCHMARK(BM_DecodeJpeg2048_StbAlone)->Unit(benchmark::kMillisecond);

void BM_TextureLoadImagePng2048(benchmark::State& state) {
  auto png = Picture(false);
  for (auto _ : state) {
    Texture2D tex(2, 2);
    benchmark::DoNotOptimize(tex.LoadImage(png));
  }
}
BENCHMARK(BM_TextureLoadImagePng2048)->Unit(benchmark::kMillisecond);

// A bundle of 1,000 small text assets in a folder of this process's own, removed with it.
struct ThousandAssetBundle {
  fs::path dir = fs::temp_directory_path() / ("lumeno_bench_" + std::to_string(::getpid()));
  fs::path file = dir / "bench";
  ThousandAssetBundle() {
    BundleBuilder::Entries entries;
    for (int i = 0; i < 1000; ++i) {
      std::string text = "asset number " + std::to_string(i) + std::string(200, 'x');
      entries.emplace_back("bench/item" + std::to_string(i) + ".txt",
                           std::vector<uint8_t>(text.begin(), text.end()));
    }
    BundleBuilder::WriteZip(file, entries);
  }
  ~ThousandAssetBundle() { fs::remove_all(dir); }
};

void BM_BundleOpen1000(benchmark::State& state) {
  ThousandAssetBundle bundleFile;
  const auto& file = bundleFile.file;
  for (auto _ : state) {
    auto bundle = AssetBundle::Open(file);
    benchmark::DoNotOptimize(bundle->GetAllAssetNames().size());
    bundle->Unload(true);
  }
}
BENCHMARK(BM_BundleOpen1000)->Unit(benchmark::kMillisecond);

// libzip alone: open the archive and list every entry's name.
void BM_LibzipOpenAndList1000(benchmark::State& state) {
  ThousandAssetBundle bundleFile;
  for (auto _ : state) {
    int error = 0;
    zip_t* archive = zip_open(bundleFile.file.c_str(), ZIP_RDONLY, &error);
    if (!archive) state.SkipWithError("zip_open");
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
      names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    benchmark::DoNotOptimize(names.size());
    zip_discard(archive);
  }
}
BENCHMARK(BM_LibzipOpenAndList1000)->Unit(benchmark::kMillisecond);

void BM_BundleOpenAndLoad1000(benchmark::State& state) {
  ThousandAssetBundle bundleFile;
  const auto& file = bundleFile.file;
  for (auto _ : state) {
    auto bundle = AssetBundle::Open(file);
    for (int i = 0; i < 1000; ++i)
      benchmark::DoNotOptimize(bundle->LoadAsset<TextAsset>("item" + std::to_string(i)));
    bundle->Unload(true);
  }
}
BENCHMARK(BM_BundleOpenAndLoad1000)->Unit(benchmark::kMillisecond);

// libzip alone: open the archive, then find and read every entry by its name into a text.
void BM_LibzipOpenAndRead1000(benchmark::State& state) {
  ThousandAssetBundle bundleFile;
  for (auto _ : state) {
    int error = 0;
    zip_t* archive = zip_open(bundleFile.file.c_str(), ZIP_RDONLY, &error);
    if (!archive) state.SkipWithError("zip_open");
    for (int i = 0; i < 1000; ++i) {
      std::string name = "bench/item" + std::to_string(i) + ".txt";
      zip_stat_t st;
      zip_stat(archive, name.c_str(), 0, &st);
      zip_file_t* entry = zip_fopen(archive, name.c_str(), 0);
      std::string text(static_cast<size_t>(st.size), '\0');
      zip_fread(entry, text.data(), st.size);
      zip_fclose(entry);
      benchmark::DoNotOptimize(text.data());
    }
    zip_discard(archive);
  }
}
BENCHMARK(BM_LibzipOpenAndRead1000)->Unit(benchmark::kMillisecond);

}  // namespace
