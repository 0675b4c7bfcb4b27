#include "platform/anim/Material.h"

#include <algorithm>
#include <unordered_map>

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {
PerWorld<std::unordered_map<std::string, std::shared_ptr<Shader>>> shaders;
PerWorld<std::vector<Renderer*>> enabledList;
// Scene objects live on the main thread, so the count needs no lock.
uint64_t enabledChanges = 0;
}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  auto& found = (*shaders)[std::string(name)];
  if (!found) found = std::make_shared<Shader>(std::string(name));
  return found;
}

Material::Material(std::shared_ptr<Shader> s) : shader(std::move(s)) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  return std::make_shared<Material>(Shader::Find(shaderName));
}

bool Material::HasProperty(std::string_view n) const {
  return floats_.count(n) || colors_.count(n) || textures_.count(n);
}

void Material::SetFloat(std::string_view n, float v) { floats_.insert_or_assign(std::string(n), v); }

float Material::GetFloat(std::string_view n) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? 0 : it->second;
}

void Material::SetColor(std::string_view n, Color v) { colors_.insert_or_assign(std::string(n), v); }

Color Material::GetColor(std::string_view n) const {
  auto it = colors_.find(n);
  return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetTexture(std::string_view n, std::shared_ptr<Texture> t) {
  auto it = textures_.find(n);
  if (it == textures_.end()) it = textures_.emplace(std::string(n), TextureSlot{}).first;
  it->second.texture = std::move(t);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTextureOffset(std::string_view n, Vector2 offset) {
  auto it = textures_.find(n);
  if (it == textures_.end()) it = textures_.emplace(std::string(n), TextureSlot{}).first;
  it->second.offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? Vector2() : it->second.offset;
}

void Material::SetTextureScale(std::string_view n, Vector2 scale) {
  auto it = textures_.find(n);
  if (it == textures_.end()) it = textures_.emplace(std::string(n), TextureSlot{}).first;
  it->second.scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? Vector2(1, 1) : it->second.scale;
}

void Material::EnableKeyword(std::string_view k) {
  if (!IsKeywordEnabled(k)) keywords_.emplace_back(k);
}

void Material::DisableKeyword(std::string_view k) { std::erase(keywords_, std::string(k)); }

bool Material::IsKeywordEnabled(std::string_view k) const {
  return std::find(keywords_.begin(), keywords_.end(), k) != keywords_.end();
}

// A copied renderer shares what the original shared and copies what it owned.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingOrder(other.sortingOrder),
      sortingLayerName(other.sortingLayerName),
      owned_(other.owned_) {
  for (std::size_t i = 0; i < other.shared_.size(); ++i)
    shared_.push_back(other.owned_[i] && other.shared_[i] ? std::make_shared<Material>(*other.shared_[i])
                                                          : other.shared_[i]);
}

const std::vector<Renderer*>& Renderer::enabledRenderers() { return *enabledList; }
uint64_t Renderer::enabledStamp() { return enabledChanges; }

void Renderer::OnEnable() {
  enabledList->push_back(this);
  ++enabledChanges;
}

void Renderer::OnDisable() {
  std::erase(*enabledList, this);
  ++enabledChanges;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (shared_.empty()) {
    shared_.push_back(std::move(m));
    owned_.push_back(false);
  } else {
    shared_[0] = std::move(m);
    owned_[0] = false;
  }
}

std::shared_ptr<Material> Renderer::material() {
  if (shared_.empty()) return nullptr;
  if (!owned_[0] && shared_[0]) {
    auto copy = std::make_shared<Material>(*shared_[0]);
    copy->name = shared_[0]->name + " (Instance)";
    shared_[0] = copy;
    owned_[0] = true;
  }
  return shared_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  SetSharedMaterial(std::move(m));
  if (!owned_.empty()) owned_[0] = true;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  shared_ = std::move(materials);
  owned_.assign(shared_.size(), false);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < shared_.size(); ++i)
    if (!owned_[i] && shared_[i]) {
      auto copy = std::make_shared<Material>(*shared_[i]);
      copy->name = shared_[i]->name + " (Instance)";
      shared_[i] = copy;
      owned_[i] = true;
    }
  return shared_;
}

}  // namespace Engine
