/*
 * Holds the data of one coin and turns the table's texts into colour, sprite paths and
 * comma-separated surprise lists. VendingMid has to be set before the path setters, because it
 * becomes part of each path. RandomBoxOpen then draws one index, which the surprise's word,
 * picture and sound all share, so the three lists must run in parallel.
 */
#include "activities/colour/vending/ColorCoin.h"

#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {
constexpr const char* kSoundFolder = "Sounds_zentri_vending";
}

void ColorCoin::Awake() {
  if (!coinImg)
    if (auto* child = transform()->Find("image")) coinImg = child->GetComponent<Engine::Image>();
}

// With VendingMid 3, the name "red" gives "VendingMachine3/red".
std::string ColorCoin::FolderPath(const std::string& name) const {
  return Engine::Format("VendingMachine{0}/{1}", VendingMid, name);
}

// A text that does not parse also resets the colour to NONE, so an earlier colour does not
// survive.
bool ColorCoin::SetColorCoinColor(const std::string& text) {
  auto parsed = Engine::EnumParse<Color>(text);
  coin_color = parsed.value_or(Color::NONE);
  return parsed.has_value();
}

void ColorCoin::SetColorCoinImgPath(const std::string& text) {
  coin_img_path = text;
  coin_img_path_result = FolderPath(text);
  sprite_ = Resources::Load<Engine::Sprite>(coin_img_path_result);
  if (coinImg && sprite_) coinImg->SetSprite(sprite_);
}

void ColorCoin::SetColorCoinOutlinePath(const std::string& text) {
  coin_outline_path = FolderPath(text);
  // Drops the cached sprite, so that CoinOutlineSprite loads from the new path when next asked.
  outline_ = nullptr;
}

void ColorCoin::SetColorCoinResultList(const std::string& text) {
  result_value.clear();
  // Trimming makes "cat, dog" into "cat" and "dog".
  for (auto& part : Engine::Strings::Split(text, ",")) result_value.emplace_back(Engine::Strings::Trim(part));
}

void ColorCoin::SetColorCoinResultPathList(const std::string& text) {
  result_path.clear();
  for (auto& part : Engine::Strings::Split(text, ","))
    result_path.push_back(FolderPath(std::string(Engine::Strings::Trim(part))));
}

void ColorCoin::SetCoinResultSoundList(const std::string& text) {
  // The sound names are taken as they stand, spaces and all.
  resultSoundList = Engine::Strings::Split(text, ",");
}

std::shared_ptr<Engine::Sprite> ColorCoin::CoinSprite() const { return sprite_; }

// Loads the outline on first use and keeps it; the const_cast is there to fill the cache from a
// const method.
std::shared_ptr<Engine::Sprite> ColorCoin::CoinOutlineSprite() const {
  auto* self = const_cast<ColorCoin*>(this);
  if (!self->outline_ && !coin_outline_path.empty())
    self->outline_ = Resources::Load<Engine::Sprite>(coin_outline_path);
  return outline_;
}

std::shared_ptr<Engine::Sprite> ColorCoin::CoinResult() const {
  if (RandomIndex < 0 || RandomIndex >= static_cast<int>(result_path.size())) return nullptr;
  return Resources::Load<Engine::Sprite>(result_path[RandomIndex]);
}

void ColorCoin::RandomBoxOpen() {
  // The draw goes by the length of result_value. If the path or sound list is shorter, the index
  // may lie beyond it, and the readers then give null or an empty text.
  RandomIndex = result_value.empty() ? 0 : Engine::Random::Range(0, static_cast<int>(result_value.size()));
}

namespace {
std::string At(const std::vector<std::string>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : std::string();
}
}  // namespace

std::string ColorCoin::RandomVMResult() const { return At(result_value, RandomIndex); }
std::string ColorCoin::RandomVMResultPath() const { return At(result_path, RandomIndex); }
std::string ColorCoin::RandomVMResultSound() const { return At(resultSoundList, RandomIndex); }

void ColorCoin::PlayColorCoinSound() const {
  if (!colorCoinSound.empty()) EngineExtension::PlayOneShotSound(colorCoinSound, kSoundFolder, 1);
}

void ColorCoin::PlayRandomVMResultSound() const {
  auto sound = RandomVMResultSound();
  // An empty name, from the list or from an index beyond it, plays nothing.
  if (!sound.empty()) EngineExtension::PlayOneShotSound(sound, kSoundFolder, 1);
}

// One blink takes 0.6 s, so a count of 2 lasts 1.2 s and ends on the coin's own picture. Code that
// waits for the blinking has to match this time.
Engine::Routine ColorCoin::NoInputAni(int count) {
  for (int i = 0; i < count; ++i) {
    if (coinImg) coinImg->SetSprite(CoinOutlineSprite());
    co_await Engine::WaitForSeconds(0.3f);
    if (coinImg) coinImg->SetSprite(sprite_);
    co_await Engine::WaitForSeconds(0.3f);
  }
}
