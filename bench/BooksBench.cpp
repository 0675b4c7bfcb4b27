// The picture-book reader: a page turn's decoding of 2048 x 1152 page containers (JPEG and PNG)
// into textures beside the bare platform decode of the same image, with the process's peak
// memory; moving the lit word of a 200-character text at outline quality 20 beside copying the
// same vertices, with the allocations per rebuild; and the frame of a dragged page, finger down,
// beside a bare frame step of as many objects. CPU time per operation.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "books/reader/Book.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookScene.h"
#include "books/reader/BookTextEffects.h"
#include "books/reader/CompressedTexture.h"
#include "books/reader/TextureManager.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/ScreenPoint.h"

namespace {

// Raised by the operator new at the end of the file, which serves the whole process, the benchmark
// library included. A single reading therefore says little; only the difference between two
// readings is used.
std::atomic<long> allocations{0};

// On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is a high-water mark
// that never falls: a benchmark run later in the same process reports at least the peak of those
// before it.
double PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// A page picture of the book's size: a gradient with some texture, as a drawn page has.
std::vector<uint8_t> PagePicture(bool jpeg) {
  constexpr int w = 2048, h = 1152;
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w) * h);
  // Red follows x, green follows y, and blue repeats every 64 pixels. At x = 1025, y = 576 the
  // colour is (127, 127, 1).
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y) * w + x] =
          Engine::Color32(static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h),
                          static_cast<uint8_t>((x ^ y) & 0x3F), 255);
  texture->SetPixels32(pixels);
  texture->Apply();
  return jpeg ? texture->EncodeToJPG(85) : texture->EncodeToPNG();
}

struct PathLink : VeskBook2::Assets::AssetLinkBase {
  PathLink() : AssetLinkBase("Assets/AssetBundle/Books/Resources/bench/page.bytes", {}) {}
};

void BM_PageContainerDecode(benchmark::State& state) {
  bool jpeg = state.range(0) == 1;
  auto image = PagePicture(jpeg);
  // The picture is encoded and wrapped before the loop, so only the conversion back to a texture
  // and its release are timed.
  auto bytes = VeskBook2::Assets::CompressedTexture(VeskBook2::Assets::TextureFlags::None, image).ToBytes();
  auto text = std::make_shared<Engine::TextAsset>("page", bytes);
  PathLink link;
  for (auto _ : state) {
    auto texture = VeskBook2::Assets::TextureManager::ConvertTexture(link, text);
    benchmark::DoNotOptimize(texture->width());
    // Released in every pass, so that decoded pages need not pile up and raise the peak with the
    // number of iterations.
    texture->Destroy();
  }
  state.SetLabel(jpeg ? "jpeg" : "png");
  state.counters["peak_rss_MB"] = PeakResidentMB();
}
// JPEG runs first, so the PNG line's peak memory also covers whatever the JPEG run reached.
BENCHMARK(BM_PageContainerDecode)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_BarePlatformDecode(benchmark::State& state) {
  bool jpeg = state.range(0) == 1;
  auto image = PagePicture(jpeg);
  for (auto _ : state) {
    // A tiny starting texture, so that nearly all the time measured is LoadImage decoding the
    // page.
    auto texture = Engine::Texture2D::Create(2, 2, Engine::TextureFormat::RGB24, false);
    benchmark::DoNotOptimize(texture->LoadImage(image));
    texture->Destroy();
  }
  state.SetLabel(jpeg ? "jpeg" : "png");
  state.counters["peak_rss_MB"] = PeakResidentMB();
}
BENCHMARK(BM_BarePlatformDecode)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A 200-character sentence of 40 words on a text with the book's outline at quality 20.
VeskBook2::Pages::BookPageText* LitText() {
  Engine::Runtime::Reset();
  auto* object = Engine::GameObject::Create("Sentence");
  // The object stays inactive while it is put together, so that its components and sentence are
  // all in place when it is activated at the end.
  object->SetActive(false);
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta({4000, 400});
  object->AddComponent<Engine::Text>();
  object->AddComponent<VeskBook2::Pages::BookTextEffects>()->SetOutlineQuality(20);
  auto* text = object->AddComponent<VeskBook2::Pages::BookPageText>();
  std::string sentence;
  while (sentence.size() < 200) sentence += "word ";
  // Forty times "word " makes 200 characters. Cutting to 199 drops the last space, and the full
  // stop brings the length back to 200, still with 40 words.
  sentence.resize(199);
  sentence += ".";
  text->SetNarratorText(sentence.c_str());
  object->SetActive(true);
  return text;
}

void BM_NarrationMoveLitWord(benchmark::State& state) {
  auto* text = LitText();
  auto* label = text->Text();
  auto* effects = text->TextEffects();
  Engine::VertexHelper vh;
  std::vector<Engine::UIVertex> stream;
  label->SetText(text->NarratorText());
  // With the effects off, the mesh taken is the glyphs without their outline. Every pass then
  // feeds this same plain stream to ModifyMesh, rather than outlining an outlined text.
  effects->SetEnabled(false);
  stream = label->GetMesh();
  effects->SetEnabled(true);
  int words = static_cast<int>(text->Words().size()), word = 0;
  long before = 0, iterations = 0, after = 0;
  for (auto _ : state) {
    // The lit word moves on in every pass and wraps after the last: with 40 words, pass 40 lights
    // word 0 again. The text must have at least one word, as the count is the divisor.
    text->HighlightWord(word++ % words, false);
    vh.AddUIVertexTriangleStream(stream);
    // Read in the second pass, just before its rebuild, so whatever the first rebuild allocates to
    // grow its buffers is left out. A run of 1,000 passes thus counts over 999 rebuilds, which is
    // why the total is divided by iterations - 1.
    if (iterations == 1) before = allocations.load();
    effects->ModifyMesh(vh);
    benchmark::DoNotOptimize(vh.currentVertCount());
    ++iterations;
  }
  after = allocations.load();
  state.counters["glyph_vertices"] = static_cast<double>(stream.size());
  state.counters["allocs_per_rebuild_after_first"] =
      iterations > 1 ? static_cast<double>(after - before) / static_cast<double>(iterations - 1) : 0;
}
BENCHMARK(BM_NarrationMoveLitWord);

void BM_CopySameVertices(benchmark::State& state) {
  auto* text = LitText();
  auto* label = text->Text();
  label->SetText(text->NarratorText());
  text->TextEffects()->SetEnabled(false);
  auto stream = label->GetMesh();
  Engine::VertexHelper vh;
  std::vector<Engine::UIVertex> copy;
  // Room for the stream itself and the 80 copies appended to it, so the inserts do not reallocate.
  // A stream of 1,200 vertices gives 81 x 1,200 = 97,200.
  copy.reserve(stream.size() * 81);
  for (auto _ : state) {
    vh.AddUIVertexTriangleStream(stream);
    vh.GetUIVertexStream(copy);
    // As many vertices as the outlined text ends with.
    for (int i = 0; i < 80; ++i) copy.insert(copy.end(), stream.begin(), stream.end());
    vh.AddUIVertexTriangleStream(copy);
    benchmark::DoNotOptimize(vh.currentVertCount());
    // Clearing keeps the capacity, so the reservation made before the loop serves every pass.
    copy.clear();
  }
}
BENCHMARK(BM_CopySameVertices);

// Each object has one transform, so counting transforms counts objects; the argument takes in the
// inactive ones too.
int ObjectCount() { return static_cast<int>(Engine::FindObjectsOfType<Engine::Transform>(true).size()); }

void BM_DraggedPageFrame(benchmark::State& state) {
  using namespace VeskBook2::Books;
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  RegisterScenes();
  Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
  auto* service = Engine::GameObject::Create("SoundManager");
  service->AddComponent<Engine::AudioSource>();
  service->AddComponent<SoundManager>();
  // The sound service is made before the book scene and kept across the load, so the scene finds
  // it there.
  Engine::DontDestroyOnLoad(service);
  BookLaunchState::Current().bookName = "book501";
  Engine::SceneManager::LoadScene(kBookScene);
  Engine::Runtime::Step(0.1f);
  auto* book = Book::Instance();
  book->StartRoutine(book->LoadAsync(BookAssetLoader::Gather("book501")));
  // Takes at least 40 steps, 4 seconds of game time, and then goes on while a popup scene is up.
  // Testing for the popup alone could end the loop before one had opened.
  for (int i = 0; i < 40 || CommonGlobalStateData::IsPopupScene(); ++i) Engine::Runtime::Step(0.1f);
  auto from = Engine::ScreenPointOf(Engine::GameObject::Find("RightRegion")).value();
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(1.0f / 60);
  Engine::Input::TouchMove(0, from + Engine::Vector2(-150, 0));
  Engine::Runtime::Step(1.0f / 60);
  // The press and the first move each get a frame of their own before this is read. A "dragging"
  // counter of 0 means the timed frames were not those of a drag.
  bool dragging = book->IsDragging();
  int i = 0;
  for (auto _ : state) {
    // The finger is in a new place in every frame: its offset runs from -150 to -349 over 200
    // frames, then jumps back to -150.
    Engine::Input::TouchMove(0, from + Engine::Vector2(-150.0f - static_cast<float>(i++ % 200), -20));
    Engine::Runtime::Step(1.0f / 60);
  }
  state.counters["objects"] = ObjectCount();
  state.counters["dragging"] = dragging ? 1 : 0;
  // Lifts the finger, so that the touch is not left held after the benchmark.
  Engine::Input::TouchUp(0);
}
BENCHMARK(BM_DraggedPageFrame)->Unit(benchmark::kMicrosecond);

// The least a scripted object can do in a frame: one virtual call and one addition, 1.5 per step
// of 1/60 second. The angle is not passed to the transform, so nothing moves.
class Spinner : public Engine::MonoBehaviour {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 90.0f * Engine::Time::deltaTime(); }
};

void BM_BareFrameOfAsManyObjects(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Engine::Runtime::Reset();
  auto* root = Engine::GameObject::Create("Root");
  // Counting starts at 1 because the root is an object too: 80 means the root and 79 spinners,
  // matching the "objects" counter.
  for (int i = 1; i < objects; ++i)
    Engine::GameObject::Create("Object", root->transform())->AddComponent<Spinner>();
  // Work done only in an object's first frame falls in this step, outside the timing.
  Engine::Runtime::Step(1.0f / 60);
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  state.counters["objects"] = ObjectCount();
}
BENCHMARK(BM_BareFrameOfAsManyObjects)->Arg(80)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counts the program's allocations (the lit-word rebuild must not allocate once warm).
void* operator new(std::size_t size) {
  // Relaxed order is enough, as only the total matters and no other data is published through the
  // counter.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for a failure here, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must be replaced
// along with it and call free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
