/*
 * Makes a six-page demonstration book in code and registers its pictures, sounds and page
 * templates as assets, so that the reader can load them by path. RegisterSampleGameBook is the
 * entry: it fills the table of game builders, then registers lazy pictures, ready-made tones and
 * one template per page. Instantiating a template runs BuildPage, which sets up picture, sentence
 * and narration and then calls the builder for the page's game. The builders fetch their clips by
 * name through Sound, so the tones have to be registered before a page is built. The position in
 * kPages ties a page's assets together.
 */
#include "books/games/SampleGameBook.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

#include "activities/common/SceneKit.h"
#include "books/games/BookGameAlphabetPuzzle.h"
#include "books/games/BookGameMagicPencil.h"
#include "books/games/BookGamePuzzle.h"
#include "books/games/BookGamePuzzlePiece.h"
#include "books/games/BookGameRecording.h"
#include "books/games/BookGameRecordingTemplate.h"
#include "books/games/BookGameStamp.h"
#include "books/games/BookGameSticker.h"
#include "books/reader/Book.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookTextEffects.h"
#include "books/reader/CompressedTexture.h"
#include "books/reader/NarratorSentence.h"
#include "books/reader/SampleBook.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioCodec.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/LazyAssets.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/PerWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VeskBook2::Game {

namespace Kit = Activities::SceneKit;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The pages' links are written with this full path and a file extension, while the assets are
// registered under kSampleGameBook without one. Change the two together, or the links no longer
// lead to the registered assets.
constexpr const char* kPrefix = "Assets/AssetBundle/Books/Resources/book502/";
constexpr Vector2 kPageSize{Books::Book::ReferenceWidth, Books::Book::ReferenceHeight};

// One page of the book. Its position in kPages supplies the number in its asset names, so an entry
// holds no number of its own.
struct PageContent {
  const char* name;
  GameType kind;
  const char* sentence;
  // Used twice: as the length of the tone that stands for the recording and as the time Words
  // divides among the words. Sharing one value keeps the highlighting in step with the sound.
  float seconds;
  Engine::Color tint;
  // What the page's picture shows, back to front.
  std::vector<Books::PageSubject> subjects;
};

// The order is the page order: entry 0 becomes page01 and sentence01. PuzzlePageSubjects relies on
// entry 0, AddRecording on entry 5, and RegisterSampleGameBook counts to six, so adding or moving
// an entry means changing those places too.
const PageContent kPages[] = {
    {"Page01",
     GameType::Puzzle,
     "The bee finds a big red flower.",
     2.6f,
     {0.5f, 0.78f, 0.38f, 1},
     // All of it inside the part the puzzle's pieces show (PuzzlePictureWindow).
     {{"leaf", {0.27f, 0.22f}, 0.18f},
      {"leaf", {0.73f, 0.22f}, 0.18f, true},
      {"flower", {0.5f, 0.22f}, 0.54f},
      {"bee", {0.3f, 0.52f}, 0.22f}}},
    // The leaves lie under the sticker blanks; Ben stands below the first one.
    {"Page02",
     GameType::Sticker,
     "Ben puts a ladybird on the leaf.",
     2.6f,
     {0.55f, 0.8f, 0.42f, 1},
     {{"leaf", {0.21f, 0.5f}, 0.28f},
      {"leaf", {0.5f, 0.5f}, 0.28f, true},
      {"leaf", {0.79f, 0.5f}, 0.28f},
      {"kivo", {0.1f, 0.2f}, 0.34f}}},
    {"Page03",
     GameType::MagicPencil,
     "Rub the garden to bring back its colours.",
     3.0f,
     {0.62f, 0.8f, 0.45f, 1},
     {{"flower", {0.07f, 0.2f}, 0.3f},
      {"flower", {0.93f, 0.2f}, 0.26f},
      {"leaf", {0.27f, 0.2f}, 0.12f},
      {"leaf", {0.73f, 0.2f}, 0.12f, true}}},
    {"Page04",
     GameType::AlphabetPuzzle,
     "B is for bee, F is for flower.",
     2.6f,
     {0.9f, 0.8f, 0.5f, 1},
     {{"bee", {0.16f, 0.56f}, 0.24f}, {"flower", {0.86f, 0.2f}, 0.52f}}},
    {"Page05",
     GameType::Stamp,
     "Stamp the seeds along the path.",
     2.4f,
     {0.62f, 0.74f, 0.38f, 1},
     {{"path", {0.5f, 0.2f}, 0.3f}, {"hen", {0.12f, 0.22f}, 0.34f}}},
    {"Page06",
     GameType::Recording,
     "The sun is warm. The garden is happy.",
     3.0f,
     {0.95f, 0.78f, 0.42f, 1},
     {{"sun", {0.86f, 0.63f}, 0.36f},
      {"flower", {0.18f, 0.2f}, 0.32f},
      {"flower", {0.3f, 0.2f}, 0.26f, true},
      {"tamsin", {0.56f, 0.2f}, 0.36f},
      {"flower", {0.74f, 0.2f}, 0.28f},
      {"bee", {0.4f, 0.42f}, 0.14f}}},
};

// The map lives inside the function, so it is constructed on first use. A SetSampleGame call made
// while other files' static objects are being set up therefore still finds a working table.
std::map<GameType, SampleGameBuilder>& Builders() {
  static std::map<GameType, SampleGameBuilder> builders;
  return builders;
}

// Code-made content has no file to read back from: it stays when its last link lets it go.
void Keep(const std::string& path, std::shared_ptr<Engine::Asset> asset) {
  // The flag has to be set first, because registering moves the pointer away.
  asset->SetHideFlags(Engine::HideFlags::DontUnloadUnusedAsset);
  Engine::Resources::Register(path, std::move(asset));
}

std::string Path(const std::string& tail) { return std::string(kPrefix) + tail; }

// A page picture: the garden with the page's subjects, as the container's PNG, painted when the
// book first asks for it.
void Picture(const std::string& name, const PageContent& content) {
  // Name and content are captured by value: the painting happens long after this call, when the
  // caller's name buffer no longer exists.
  Engine::RegisterLazyAsset(std::string(kSampleGameBook) + "/Textures/" + name, [name, content] {
    auto texture = Books::PagePicture(kPagePictureWidth, kPagePictureHeight, content.tint, content.subjects);
    auto bytes = Assets::CompressedTexture(Assets::TextureFlags::None, texture->EncodeToPNG()).ToBytes();
    auto asset = std::make_shared<Engine::TextAsset>(name, std::move(bytes));
    // A lazy asset does not pass through Keep, so the flag that holds it in memory is set here.
    asset->SetHideFlags(Engine::HideFlags::DontUnloadUnusedAsset);
    return asset;
  });
}

// A recording: a soft tone of `seconds`, made as a WAV file and read back.
std::shared_ptr<Engine::AudioClip> Tone(const std::string& name, float seconds, float pitch) {
  constexpr int rate = 8000;
  // The fraction of a sample is cut off: 0.5 s gives 4000 samples. Half the rate, 4000 Hz, is the
  // upper limit for a pitch; the highest tone registered below is 1047 Hz.
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * pitch * i / rate));
  auto clip = Engine::AudioCodec::DecodeWav(Engine::AudioCodec::EncodeWav(samples, 1, rate), name);
  Keep(std::string(kSampleGameBook) + "/Sounds/" + name, clip);
  return clip;
}

// Builds the same path that Tone registers under. A name asked for here must therefore match one
// of the names in RegisterSampleGameBook, letter for letter.
std::shared_ptr<Engine::AudioClip> Sound(const std::string& name) {
  return Engine::Resources::Load<Engine::AudioClip>(std::string(kSampleGameBook) + "/Sounds/" + name);
}

// The words of a sentence, timed evenly over its recording.
std::vector<Narration::NarratorSentence::Word> Words(const char* text, float seconds) {
  // Words are counted as spaces plus one, so a sentence needs single spaces between its words and
  // none at the end; an extra space would add a word that is not there and shift the rest.
  int count = 1;
  for (const char* c = text; *c; ++c) count += *c == ' ';
  std::vector<Narration::NarratorSentence::Word> words;
  // Leaves 0.1 s of quiet at both ends. "Stamp the seeds along the path." has 6 words in 2.4 s, so
  // a step is 2.2 / 6, about 0.37 s: the first word runs from 0.1 to 0.47 and the last ends at
  // 2.3.
  float step = (seconds - 0.2f) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) words.emplace_back(0.1f + step * i, 0.1f + step * (i + 1));
  return words;
}

// Keeps a puzzle piece small while it waits in a scatter slot (where its glide back ends, within
// the glide's arrival distance), and full size once it leaves one.
class RestingPieceSize : public Engine::MonoBehaviour {
 public:
  // Also the scale given to the scatter slots in BuildPuzzleTemplate, so a waiting piece and its
  // slot keep the same size when this changes.
  static constexpr float Resting = 0.6f;
  Engine::Ref<Engine::GameObject> slots;

  // Runs after the frame's Update calls, so it judges the piece by where a drag or glide has just
  // put it.
  void LateUpdate() override {
    auto* holder = slots.Get();
    if (!holder) return;
    auto at = transform()->localPosition();
    bool resting = false;
    // Compares local positions across two parents. That works because Pieces and Slots both stand
    // unscaled at the origin of the same root; moving one holder would break the test. The loop
    // ends at the first slot near enough.
    for (int i = 0; i < holder->transform()->childCount() && !resting; ++i)
      resting = Engine::Vector3::Distance(at, holder->transform()->GetChild(i)->localPosition()) <=
                BookGamePuzzlePiece::ArriveDistance;
    float goal = resting ? Resting : 1, now = transform()->localScale().x;
    // Covers 30 % of the remaining way per frame: from 1 towards 0.6 the scale goes to 0.88, then
    // to 0.796. Below a difference of 0.01 it takes the goal itself, since the steps alone would
    // keep creeping closer.
    float next = std::abs(goal - now) < 0.01f ? goal : now + (goal - now) * 0.3f;
    transform()->SetLocalScale({next, next, 1});
  }
};

// A text that fades with the image it stands on.
class FadeWithImage : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> image;

  // Copies the alpha and leaves the text's own colour alone. Running late in the frame, it picks
  // up a fade that Update has just applied to the image, so banner and title do not drift apart.
  void LateUpdate() override {
    auto* source = image.Get() ? image.Get()->GetComponent<Engine::Image>() : nullptr;
    auto* text = GetComponent<Engine::Text>();
    if (!source || !text) return;
    auto c = text->color();
    c.a = source->color().a;
    text->SetColor(c);
  }
};

// The puzzle's grid in the middle of the page, with room in the margins beside it for the pieces.
constexpr Vector2 kCell{420, 240};
// Ten units more than a cell in both directions, which is the gap between neighbouring holes. The
// frame around three steps comes to 430 * 3 + 10 = 1300 by 250 * 3 + 10 = 760.
constexpr Vector2 kCellStep{430, 250};
// The grid ends at 430 + 210 = 640 from the centre. A resting piece is 420 * 0.6 = 252 wide, so in
// a slot at 840 it reaches in to 714 before its tilt is counted, clear of the outer holes.
constexpr float kSlotX = 840;

// Builds the puzzle block switched off under the page and returns its root. Hole, piece and effect
// of a cell are made in the same pass, so they share one child index in their three holders.
Engine::GameObject* BuildPuzzleTemplate(Engine::Transform* parent) {
  auto child = [](const char* name, Engine::Transform* under, Vector3 at = {}) {
    auto* object = Engine::GameObject::Create(name, under);
    object->AddComponent<Engine::RectTransform>();
    object->transform()->SetLocalPosition(at);
    return object;
  };
  auto* root = child("PuzzleBlock", parent);
  root->SetActive(false);
  auto* block = root->AddComponent<BookGamePuzzleBlock>();
  // Nothing but the position says which clip is which, so a new clip must not be put between
  // these.
  block->soundClips = {Sound("puzzle_instruction"), Sound("puzzle_opening"), Sound("puzzle_placed"),
                       Sound("puzzle_wrong")};
  auto* frame = Kit::Image("Frame", root->transform(), {}, {kCellStep.x * 3 + 10, kCellStep.y * 3 + 10});
  frame->SetColor(Engine::Color(1, 1, 1, 0.25f));
  frame->raycastTarget = false;
  block->framePos = frame->gameObject();
  block->framePos->SetActive(false);
  auto* opening = Kit::Image("Opening", root->transform(), {0, 480}, {500, 120});
  opening->raycastTarget = false;
  // A warm rounded banner; clear when the page is copied into the pieces, the opening fades it in.
  constexpr Engine::Color kBanner{0.98f, 0.72f, 0.25f, 1};
  opening->SetSprite(EngineCore::UI::Theme::ButtonSprite(kBanner));
  opening->type = Engine::Image::Type::Sliced;
  opening->SetColor(Engine::Color(1, 1, 1, 0));
  auto* title = Kit::Text("Title", opening->transform(), {}, {500, 100});
  title->SetFontSize(72);
  title->SetText("Puzzle!");
  const Engine::Color ink = EngineCore::UI::Theme::LabelColorOn(kBanner);
  // Clear at first, like the banner under it; FadeWithImage raises the alpha together with the
  // banner's. Left opaque, the title would show until that component first ran.
  title->SetColor(Engine::Color(ink.r, ink.g, ink.b, 0));
  title->gameObject()->AddComponent<FadeWithImage>()->image = opening->gameObject();
  block->buttonPos = opening->gameObject();
  block->tutoPos = child("Tuto", root->transform());
  block->blankPos = child("Blanks", root->transform());
  block->puzzlePos = child("Pieces", root->transform());
  block->effPos = child("Effects", root->transform());
  block->piecePos = child("Slots", root->transform());
  for (int cell = 0; cell < BookGamePuzzle::CellCount; ++cell) {
    // Cells run row by row from the top left: cell 0 lies at (-430, 250), cell 4 in the centre and
    // cell 8 at (430, -250).
    Vector3 at{(cell % 3 - 1) * kCellStep.x, (1 - cell / 3) * kCellStep.y, 0};
    auto* hole = child("Hole", block->blankPos->transform(), at);
    hole->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.2f, 0.2f, 0.25f, 0.8f));
    hole->GetComponent<Engine::RectTransform>()->SetSizeDelta(kCell);
    hole->GetComponent<Engine::Image>()->raycastTarget = false;
    auto* outline = child("Outline", hole->transform());
    // Twenty units larger than the cell, so the mark stands out by 10 on each side of the hole.
    auto* mark = Kit::Image("Mark", outline->transform(), {}, {kCell.x + 20, kCell.y + 20});
    mark->SetColor(Engine::Color(1, 0.9f, 0.3f, 0.6f));
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    hole->SetActive(false);
    auto* piece = child("Piece", block->puzzlePos->transform(), at);
    piece->AddComponent<Engine::Image>()->rectTransform()->SetSizeDelta(kCell);
    // The piece shows its cell of the page picture inside a light rim.
    auto* mask = child("Mask", piece->transform());
    mask->GetComponent<Engine::RectTransform>()->SetSizeDelta({kCell.x - 20, kCell.y - 20});
    mask->AddComponent<Engine::Image>()->raycastTarget = false;
    // The mask needs an image to define its shape, but that image is not to be seen: it cuts the
    // page picture down to the cell and leaves the piece's rim uncovered.
    mask->AddComponent<Engine::Mask>()->showMaskGraphic = false;
    child("Picture", mask->transform())->AddComponent<Engine::RawImage>()->raycastTarget = false;
    piece->AddComponent<BookGamePuzzlePiece>();
    // The slot holder is still empty here, as the slots are made after this loop. The component
    // looks through the holder's children in each LateUpdate, so it finds them later.
    piece->AddComponent<RestingPieceSize>()->slots = block->piecePos;
    piece->SetActive(false);
    child("Effect", block->effPos->transform())->SetActive(false);
  }
  // The scatter slots in the margins beside the grid, each turned its own way: a resting piece,
  // small and turned, stays clear of the holes, of its neighbours and of the book's buttons (on
  // the left between the back button above and the turning buttons below, on the right above and
  // below the forward button).
  const float slotY[2][3] = {{290, 0, -290}, {420, 180, -220}};
  // The first three slots go to the left margin and the rest to the right. slotY has room for six,
  // so HoleCount must not go beyond that.
  for (int k = 0; k < BookGamePuzzle::HoleCount; ++k) {
    auto* slot =
        child("Slot", block->piecePos->transform(), {k < 3 ? -kSlotX : kSlotX, slotY[k / 3][k % 3], 0});
    // The tilt changes direction from slot to slot and grows on the way: 4 degrees for k = 0, -5.6
    // for k = 1, up to -12 for k = 5.
    slot->transform()->SetLocalEulerAngles({0, 0, (k % 2 ? -1.f : 1.f) * (4.f + 1.6f * k)});
    slot->transform()->SetLocalScale({RestingPieceSize::Resting, RestingPieceSize::Resting, 1});
  }
  return root;
}

void AddPuzzle(Engine::GameObject* page) {
  auto* game = page->AddComponent<BookGamePuzzle>();
  game->touchBlockObject = BuildPuzzleTemplate(page->transform());
}

void AddRecording(Engine::GameObject* page) {
  auto* game = page->AddComponent<BookGameRecording>();
  RecordingTemplateClips clips;
  clips.narration[0] = Sound("lets_record");
  clips.narration[1] = Sound("your_turn");
  clips.narration[2] = Sound("play_your_voice");
  clips.affordance = Sound("affordance");
  clips.count = Sound("count");
  // The mixer belongs to the world whose audio clock moves it.
  static Engine::PerWorld<std::shared_ptr<Engine::AudioMixer>> mixer;
  // Made when the first recording page of a world is built; later pages in the same world share
  // it.
  if (!*mixer) *mixer = MakeVoiceMixer();
  game->touchBlockObject = BuildRecordingTemplate(page->transform(), clips, *mixer);
  game->sentenceAudioClips = {Sound("sentence06")};
  auto* text = Kit::Text("ReadAloud", page->transform(), {0, 330}, {1600, 140});
  text->SetFontSize(72);
  // Entry 5 is page06, the page whose clip sentence06 is given to the game above. Text and clip
  // have to come from the same entry, or the child reads one sentence and hears another.
  text->SetText(kPages[5].sentence);
  text->gameObject()->SetActive(false);
  game->sentenceTexts = {text};
}

Engine::GameObject* Child(const char* name, Engine::Transform* under, Vector3 at = {},
                          Vector2 size = {100, 100}) {
  auto* object = Engine::GameObject::Create(name, under);
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
  object->transform()->SetLocalPosition(at);
  return object;
}

// Makes a caption that lets touches through, so that a tap on the letters reaches the button or
// piece underneath.
Engine::Text* Label(const char* name, Engine::Transform* under, const std::string& text, int size,
                    Vector2 box) {
  auto* label = Kit::Text(name, under, {}, box);
  label->SetFontSize(size);
  label->SetText(text);
  label->raycastTarget = false;
  return label;
}

// Sticker page: three leaf blanks to fill from the sticker sheet below them.
const Vector3 kStickerBlanks[] = {{-600, 150, 0}, {0, 150, 0}, {600, 150, 0}};
constexpr Vector3 kStickerButton{0, -250, 0};
// A word here is the caption in the balloon and also the name of the sticker's picture, so a new
// one needs a subject that PageSubjectSprite can draw. AddSticker lists the spoken clips
// separately, in this same order.
const char* const kStickerKeywords[] = {"ladybird", "beetle", "bee"};

void AddSticker(Engine::GameObject* page) {
  // Two levels with different roles: the holder is hidden when the game is over and the page is
  // read, while the layer inside it is the part switched on at the start and off at a reset.
  auto* holder = Child("StickerGame", page->transform(), {}, kPageSize);
  auto* layer = Child("StickerLayer", holder->transform(), {}, kPageSize);
  layer->SetActive(false);
  layer->AddComponent<Engine::Animator>();
  auto* prefab = layer->AddComponent<BookGameStickerPrefab>();
  prefab->blankParent = Child("Blanks", layer->transform());
  prefab->stickerParent = Child("Slots", layer->transform());
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  for (int i = 0; i < 3; ++i) {
    auto* blank = Child("Blank", prefab->blankParent->transform(), kStickerBlanks[i], {220, 220});
    blank->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.2f, 0.45f, 0.2f, 0.6f));
    // Filled in the order of the blanks, since sprites, keywords and clips are matched by index:
    // entry 1 is the beetle in all three.
    sprites.push_back(Books::PageSubjectSprite(kStickerKeywords[i]));
    auto* slot = Child("Slot", prefab->stickerParent->transform(), kStickerBlanks[i], {200, 200})
                     ->AddComponent<Engine::Image>();
    slot->raycastTarget = false;
  }
  prefab->stickerButton = Child("StickerButton", layer->transform(), kStickerButton, {220, 220});
  prefab->stickerButton->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 0.95f, 0.8f, 1));
  Label("Title", prefab->stickerButton->transform(), "Stickers", 40, {220, 60});
  prefab->stickerObj = Child("Sticker", layer->transform(), {}, {200, 200});
  // The sticker travels with the finger, so it must not catch the pointer itself and cover what
  // lies beneath.
  prefab->stickerObj->AddComponent<Engine::Image>()->raycastTarget = false;
  prefab->stickerObj->AddComponent<Engine::Animator>();
  prefab->stickerObj->SetActive(false);
  prefab->tutorialHandPrefab = Child("Hand", layer->transform(), {}, {120, 120});
  prefab->tutorialHandPrefab->AddComponent<Engine::Image>()->raycastTarget = false;
  prefab->tutorialHandPrefab->AddComponent<Engine::Animator>();
  prefab->tutorialHandPrefab->SetActive(false);
  const char* names[] = {"BigDown", "BigUp", "SmallDown", "SmallUp"};
  for (int i = 0; i < 4; ++i) {
    // The first two names are the big balloons, so the index decides the size. A changed order of
    // names needs a changed test here.
    Vector2 size = i < 2 ? Vector2{320, 110} : Vector2{240, 100};
    auto* balloon = Child(names[i], layer->transform(), {}, size);
    balloon->AddComponent<Engine::Image>()->raycastTarget = false;
    Label("Text", balloon->transform(), "", 56, size);
    balloon->SetActive(false);
    prefab->textBalloonPrefabs[static_cast<size_t>(i)] = balloon;
  }
  prefab->dragFX = Child("DragFX", layer->transform());
  prefab->dragFX->AddComponent<Engine::ParticleSystem>();
  prefab->dropFX = Child("DropFX", layer->transform());
  prefab->dropFX->AddComponent<Engine::ParticleSystem>();
  auto* game = page->AddComponent<BookGameSticker>();
  game->touchBlockObject = layer;
  game->stickerGameObject = holder;
  game->stickerSprite = sprites;
  game->keywords = {kStickerKeywords[0], kStickerKeywords[1], kStickerKeywords[2]};
  game->keywordSounds = {Sound("ladybird"), Sound("beetle"), Sound("bee")};
  game->answerSound = Sound("sticker_answer");
  game->wrongSound = Sound("sticker_wrong");
  game->narrationSound = Sound("sticker_narration");
  game->buttonSound = Sound("sticker_button");
}

// Magic pencil page: three garden pictures under their grey copies.
const Vector3 kPencilPictures[] = {{-550, 150, 0}, {550, 150, 0}, {0, -150, 0}};

void AddMagicPencil(Engine::GameObject* page) {
  // Picture, shader level, clip and keyword of an object are matched by index, so the lists
  // further down follow this order: flower, sun, leaf.
  const char* keywords[] = {"flower", "sun", "leaf"};
  // Added before its fields are filled, which works because BuildPage keeps the page inactive
  // while a builder runs: the component does not wake until the page is switched on.
  auto* game = page->AddComponent<BookGameMagicPencil>();
  for (int i = 0; i < 3; ++i) {
    auto* picture = Child("Picture", page->transform(), kPencilPictures[i], {400, 300});
    auto* raw = picture->AddComponent<Engine::RawImage>();
    raw->SetTexture(Books::PageSubjectPicture(keywords[i], 256, 192));
    raw->raycastTarget = false;
    game->images.emplace_back(picture);
  }
  auto* gray = Child("Gray", page->transform(), {}, {400, 300});
  // The copy shows the picture dimmed until it is rubbed away.
  gray->AddComponent<Engine::RawImage>()->SetColor(Engine::Color(0.45f, 0.45f, 0.45f, 1));
  gray->AddComponent<RemoveImage>();
  gray->SetActive(false);
  // The pen: a pointing hand that shows where to rub and fades, unseen until its first move.
  auto* pen = Child("Pen", page->transform(), {}, {160, 160});
  auto* hand = pen->AddComponent<Engine::Image>();
  hand->SetSprite(EngineCore::UI::Theme::PointingHandSprite());
  hand->rectTransform()->SetPivot(EngineCore::UI::Theme::kHandPivot);
  hand->SetColor({1, 1, 1, 0});
  hand->raycastTarget = false;
  // Each of the pen's moves tells the game of its end.
  Kit::TriggerAnimator(pen, "MagicPen",
                       {{"tutorial", 2.0f, "OnFinishAni", Kit::ClipFade::Out},
                        {"affordance", 2.0f, "OnFinishAni", Kit::ClipFade::Out}});
  pen->AddComponent<BookGameMagicPencilAnimator>();
  pen->SetActive(false);
  auto* layer = Child("PencilLayer", page->transform(), {}, kPageSize);
  // Siblings are drawn in the order they are made, so the cursor appears above the copies and the
  // pen above both.
  Child("Copies", layer->transform());
  // The inner call makes the holder and the outer one the cursor inside it. Just the cursor is
  // switched off; its holder stays active.
  Child("Cursor", Child("CursorHolder", layer->transform())->transform())->SetActive(false);
  Child("PenHolder", layer->transform());
  layer->SetActive(false);
  game->touchBlockObject = layer;
  game->grayObject = gray;
  game->penObject = pen;
  game->imagesShaderLevel = {BookGameMagicPencil::shaderLavel::LEVEL1,
                             BookGameMagicPencil::shaderLavel::LEVEL2,
                             BookGameMagicPencil::shaderLavel::LEVEL3};
  game->objectAudios = {Sound("flower"), Sound("sun"), Sound("leaf")};
  game->objectsKeyword = {keywords[0], keywords[1], keywords[2]};
  game->narr_magic_pencil = Sound("pencil_narration");
  game->effect_pencil = Sound("pencil_rub");
  game->effect_correct = Sound("pencil_correct");
}

// Alphabet puzzle page: "B" and "F" on the upper-case board, "b" and "f" on the lower-case one.
constexpr Vector3 kAlphabetBoard{0, 100, 0};
// Measured from the board, which stands 100 above the page's centre: the pieces wait at y = -250
// on the page and the slots lie at y = 150.
const Vector3 kAlphabetHomes[] = {{-450, -350, 0}, {450, -350, 0}};
const Vector3 kAlphabetSlots[] = {{-200, 50, 0}, {200, 50, 0}};

void AddAlphabetPuzzle(Engine::GameObject* page) {
  // Both boards stand in the same place. The upper-case one is made second, so it is drawn over
  // the other while both are active.
  for (auto [name, letters] : {std::pair{"puzzleLower", "bf"}, std::pair{"puzzleUpper", "BF"}}) {
    auto* board = Child(name, page->transform(), kAlphabetBoard, {1600, 800});
    auto* ground = board->AddComponent<Engine::Image>();
    ground->SetColor(Engine::Color(1, 1, 1, 0.35f));
    ground->raycastTarget = false;
    auto* holder = Child("LettersPos", board->transform());
    auto* set = Child("Set", holder->transform());
    // Piece k and, in the loop below, slot k take their letter from letters[k], so a piece and its
    // place have the same index under their holders.
    for (int k = 0; k < 2; ++k) {
      auto* piece = Child("Piece", set->transform(), kAlphabetHomes[k], {220, 220});
      piece->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 0.85f, 0.35f, 1));
      Label("Letter", piece->transform(), std::string(1, letters[k]), 150, {220, 220});
    }
    auto* slots = Child("Puzzles", board->transform());
    for (int k = 0; k < 2; ++k) {
      auto* slot = Child("Slot", slots->transform(), kAlphabetSlots[k], {220, 220});
      slot->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.3f, 0.3f, 0.35f, 0.5f));
      Label("Letter", slot->transform(), std::string(1, letters[k]), 150, {220, 220})
          ->SetColor(Engine::Color(1, 1, 1, 0.4f));
    }
  }
  auto* layer = Child("AlphaLayer", page->transform(), {}, kPageSize);
  layer->SetActive(false);
  auto* block = layer->AddComponent<BookGameAlphabetPuzzleBlock>();
  auto fx = [](const char* name, Engine::Transform* under) {
    auto* object = Child(name, under);
    // Without this the particles would start by themselves as soon as the layer is shown, before a
    // piece has been touched.
    object->AddComponent<Engine::ParticleSystem>()->main.playOnAwake = false;
    return object;
  };
  block->puzzleFX = fx("PuzzleFX", layer->transform());
  block->dragFX = fx("DragFX", layer->transform());
  block->correctFX = fx("CorrectFX", Child("FX", layer->transform())->transform());
  block->tutorialHand = Child("Hand", Child("Hands", layer->transform())->transform(), {}, {120, 120});
  block->tutorialHand->AddComponent<Engine::Image>()->raycastTarget = false;
  block->tutorialHand->AddComponent<Engine::Animator>();
  block->tutorialHand->SetActive(false);
  block->appearSound = Sound("alphabet_appear");
  block->disappearSound = Sound("alphabet_disappear");
  block->puzzleSound = Sound("alphabet_piece");
  block->wrongSound = Sound("alphabet_wrong");
  block->correctSound = Sound("alphabet_correct");
  block->upperNarr = Sound("alphabet_upper");
  block->lowerNarr = Sound("alphabet_lower");
  block->scaleAni = Engine::AnimationClip::Create("scale", 0.3f);
  block->affordanceAni = Engine::AnimationClip::Create("affordance", 1);
  auto* game = page->AddComponent<BookGameAlphabetPuzzle>();
  game->touchBlockObject = layer;
  game->alphabetAudio = Sound("alphabet_letters");
}

// Stamp page: seeds printed along the path in a frame of four slots.
constexpr Vector3 kStampButton{0, 400, 0};

void AddStamp(Engine::GameObject* page) {
  auto* layer = Child("StampLayer", page->transform(), {}, kPageSize);
  auto* frame = Child("frame", layer->transform(), {}, {1600, 700});
  // Hardly visible, yet still an image that takes touches, since its raycastTarget is left on: a
  // tap between the slots lands on the frame.
  frame->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 1, 1, 0.01f));
  for (int i = 0; i < 4; ++i) {
    auto* slot = Child("Slot", frame->transform(), {}, {160, 160});
    // The print comes first in a slot and the tap mark second, and the print lets touches pass. No
    // position is given to the slots here, so the four start at the frame's centre.
    Child("Stamp", slot->transform(), {}, {160, 160})->AddComponent<Engine::Image>()->raycastTarget = false;
    Child("Tap", slot->transform())->SetActive(false);
  }
  auto* holder = Child("ButtonHolder", layer->transform());
  auto* button = Child("StampButton", holder->transform(), kStampButton, {170, 170});
  button->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.6f, 0.4f, 0.25f, 1));
  button->AddComponent<Engine::Button>();
  Label("Title", button->transform(), "Stamp", 44, {170, 60});
  button->SetActive(false);
  auto* tutorial = Child("Tutorial", layer->transform());
  auto* phase1 = Child("Phase1", tutorial->transform());
  Child("Anim", phase1->transform())->AddComponent<Engine::Animator>();
  auto* phase2 = Child("Phase2", tutorial->transform());
  Child("Back", phase2->transform());
  Child("Anim", phase2->transform())->AddComponent<Engine::Animator>();
  phase1->SetActive(false);
  phase2->SetActive(false);
  auto* reminder = Child("Reminder", layer->transform());
  Child("Anim", reminder->transform())->AddComponent<Engine::Animator>();
  reminder->SetActive(false);
  auto* game = page->AddComponent<BookGameStamp>();
  game->touchBlockObject = layer;
  // The same seed three times over; the colours below tell the prints apart. White leaves the
  // sprite as drawn, the second gives a warmer tone and the third a greener one. Sprites, colours
  // and clips are three each and belong together by index.
  game->stamps = {Books::PageSubjectSprite("seed"), Books::PageSubjectSprite("seed"),
                  Books::PageSubjectSprite("seed")};
  game->stampColors = {{1, 1, 1, 1}, {1, 0.9f, 0.7f, 1}, {0.9f, 1, 0.8f, 1}};
  game->appearAudio = Sound("stamp_appear");
  game->narrAudio = Sound("stamp_narration");
  game->effectTapAudio = Sound("stamp_tap");
  game->stampAudios = {Sound("stamp_seed1"), Sound("stamp_seed2"), Sound("stamp_seed3")};
}

// Builds one page under `parent` from its entry in kPages. The index counts from 0 and the asset
// names from 1, so index 0 links to page01 and sentence01.
Engine::GameObject* BuildPage(Engine::Transform* parent, const PageContent& content, int index) {
  auto* rect = Kit::Rect(content.name, parent, {}, kPageSize);
  // Built asleep: the components wake once the whole page exists.
  rect->gameObject()->SetActive(false);
  // The picture fills the whole page, so it has to let touches through to the sentence and the
  // game.
  rect->gameObject()->AddComponent<Engine::RawImage>()->raycastTarget = false;
  auto* page = rect->gameObject()->AddComponent<Pages::BookPage>();
  char texture[32];
  std::snprintf(texture, sizeof texture, "page%02d", index + 1);
  page->SetPageTexture(Assets::TextureAssetLink(Path(std::string("Textures/") + texture + ".bytes")));
  auto* label = Kit::Text("Sentence", rect, {0, -440}, {1700, 150});
  label->SetFontSize(68);
  // Unlike the captions made by Label, the sentence does take touches.
  label->raycastTarget = true;
  auto* effects = label->gameObject()->AddComponent<Pages::BookTextEffects>();
  effects->SetOutlineQuality(2);
  effects->SetOutlineSize(Books::kSentenceOutlineSize);
  auto* pageText = label->gameObject()->AddComponent<Pages::BookPageText>();
  // White words read on the page's light pictures only inside a dark ring.
  pageText->outlineColor = Books::kSentenceOutline;
  pageText->SetNarratorText(content.sentence);
  char clip[32];
  std::snprintf(clip, sizeof clip, "sentence%02d", index + 1);
  Assets::AudioAssetLink link(Path(std::string("Sounds/") + clip + ".wav"));
  Narration::NarratorSentence sentence(&link, Words(content.sentence, content.seconds));
  pageText->SetNarratorSentence(&sentence);
  page->SetPageTexts({pageText});
  // Looked up when the page is built, not when the book is registered, so a builder set in between
  // is still used. A kind with no builder, or a null one, gives a plain page with picture and
  // sentence.
  if (auto it = Builders().find(content.kind); it != Builders().end() && it->second)
    it->second(rect->gameObject());
  rect->gameObject()->SetActive(true);
  return rect->gameObject();
}

}  // namespace

// Entry 0 is the puzzle page; should the puzzle move to another page, this index has to follow.
const std::vector<Books::PageSubject>& PuzzlePageSubjects() { return kPages[0].subjects; }

std::array<float, 4> PuzzlePictureWindow() {
  // The pieces' pictures span the page's picture over BookGamePuzzle's picture size, centred on
  // the grid; each piece shows its cell inside a 10-unit rim.
  const float halfW = kCellStep.x + (kCell.x - 20) / 2, halfH = kCellStep.y + (kCell.y - 20) / 2;
  // From the centre the shown part reaches 430 + 200 = 630 sideways and 250 + 110 = 360 up and
  // down: one step to the outer cell, plus half of that cell without its rim.
  const float w = BookGamePuzzle::PictureWidth, h = BookGamePuzzle::PictureHeight;
  // Fractions of the picture in the order least x, least y, greatest x, greatest y, the same units
  // as the positions of the subjects in kPages. The window is even about 0.5 in both directions.
  return {0.5f - halfW / w, 0.5f - halfH / h, 0.5f + halfW / w, 0.5f + halfH / h};
}

// Replaces a builder set earlier for the same kind. Passing null turns the game off for good: the
// key then exists, so RegisterSampleGameBook leaves it alone, and BuildPage skips an empty entry.
void SetSampleGame(GameType kind, SampleGameBuilder builder) { Builders()[kind] = builder; }

// Gives the paths in page order. RegisterSampleGameBook registers its templates under these same
// strings, so the list and the assets cannot come apart.
std::vector<std::string> SampleGameBookPages() {
  std::vector<std::string> pages;
  for (auto& page : kPages) pages.push_back(std::string(kSampleGameBook) + "/Pages/" + page.name);
  return pages;
}

// Runs parallel to SampleGameBookPages: the kind at an index belongs to the page path at that
// index.
std::vector<GameType> SampleGameBookKinds() {
  std::vector<GameType> kinds;
  for (auto& page : kPages) kinds.push_back(page.kind);
  return kinds;
}

void RegisterSampleGameBook() {
  // The built-in builders just fill gaps: one set through SetSampleGame beforehand is kept, and so
  // is everything already in the table when the book is registered again.
  if (!Builders().count(GameType::Puzzle)) SetSampleGame(GameType::Puzzle, &AddPuzzle);
  if (!Builders().count(GameType::Recording)) SetSampleGame(GameType::Recording, &AddRecording);
  if (!Builders().count(GameType::Sticker)) SetSampleGame(GameType::Sticker, &AddSticker);
  if (!Builders().count(GameType::MagicPencil)) SetSampleGame(GameType::MagicPencil, &AddMagicPencil);
  if (!Builders().count(GameType::AlphabetPuzzle))
    SetSampleGame(GameType::AlphabetPuzzle, &AddAlphabetPuzzle);
  if (!Builders().count(GameType::Stamp)) SetSampleGame(GameType::Stamp, &AddStamp);
  // Pictures are merely announced here and painted on first use, whereas the tones are made at
  // once. The pitch rises by 20 Hz a page, from 220 for page01 to 320 for page06, so the sentences
  // can be told apart by ear.
  for (int i = 0; i < 6; ++i) {
    char picture[32], clip[32];
    std::snprintf(picture, sizeof picture, "page%02d", i + 1);
    std::snprintf(clip, sizeof clip, "sentence%02d", i + 1);
    Picture(picture, kPages[i]);
    Tone(clip, kPages[i].seconds, 220 + 20.f * i);
  }
  Tone("puzzle_instruction", 1.2f, 392);
  Tone("puzzle_opening", 0.6f, 523);
  Tone("puzzle_placed", 0.3f, 659);
  Tone("puzzle_wrong", 0.3f, 196);
  Tone("lets_record", 1.2f, 440);
  Tone("your_turn", 0.8f, 494);
  Tone("play_your_voice", 1.5f, 587);
  Tone("affordance", 0.4f, 784);
  Tone("count", 0.3f, 880);
  // A short sound for the games below; its name is the one the builders pass to Sound.
  struct Cue {
    const char* name;
    float seconds, pitch;
  };
  for (auto [name, seconds, pitch] : {Cue{"ladybird", 0.7f, 523},
                                      Cue{"beetle", 0.6f, 494},
                                      Cue{"bee", 0.5f, 587},
                                      Cue{"sticker_answer", 0.3f, 784},
                                      Cue{"sticker_wrong", 0.3f, 196},
                                      Cue{"sticker_narration", 1.4f, 349},
                                      Cue{"sticker_button", 0.2f, 698},
                                      Cue{"flower", 0.6f, 440},
                                      Cue{"sun", 0.5f, 523},
                                      Cue{"leaf", 0.5f, 392},
                                      Cue{"pencil_narration", 1.5f, 330},
                                      Cue{"pencil_rub", 0.2f, 1047},
                                      Cue{"pencil_correct", 0.3f, 784},
                                      Cue{"alphabet_appear", 0.3f, 659},
                                      Cue{"alphabet_disappear", 0.4f, 440},
                                      Cue{"alphabet_piece", 0.15f, 880},
                                      Cue{"alphabet_wrong", 0.2f, 196},
                                      Cue{"alphabet_correct", 0.3f, 784},
                                      Cue{"alphabet_upper", 1.2f, 370},
                                      Cue{"alphabet_lower", 1.2f, 415},
                                      Cue{"alphabet_letters", 0.8f, 466},
                                      Cue{"stamp_appear", 0.4f, 587},
                                      Cue{"stamp_narration", 1.4f, 311},
                                      Cue{"stamp_tap", 0.2f, 932},
                                      Cue{"stamp_seed1", 0.3f, 622},
                                      Cue{"stamp_seed2", 0.3f, 698},
                                      Cue{"stamp_seed3", 0.3f, 740}})
    Tone(name, seconds, pitch);
  // The magic pencil's opening plays its narration by name from the shared book folder.
  Keep("BookPageCommon/Audio/Game/Magicpencil/pencil_narration", Sound("pencil_narration"));
  // The page templates come last, when the clips their builders ask for are in place. The stored
  // function captures just the index: kPages has static storage, so the entry is still there
  // whenever a page is made.
  auto pages = SampleGameBookPages();
  for (int i = 0; i < static_cast<int>(pages.size()); ++i)
    Keep(pages[static_cast<size_t>(i)],
         std::make_shared<Engine::TemplateAsset>(
             kPages[i].name, [i](Engine::Transform* parent) { return BuildPage(parent, kPages[i], i); }));
}

}  // namespace VeskBook2::Game
