#pragma once
// Materials as data: a shader by name and named properties (floats, colours, textures with
// offset and scale). Renderers hand out a copy of their shared material on first use, so that
// changes reach that object only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {

class Texture;

class Shader {
 public:
  explicit Shader(std::string name) : name(std::move(name)) {}
  // The shader of that name (every name is known: there is no real shader behind it).
  static std::shared_ptr<Shader> Find(std::string_view name);
  std::string name;
};

class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader);
  Material(const Material& other) = default;
  static std::shared_ptr<Material> Create(std::string_view shaderName);

  std::string name;
  std::shared_ptr<Shader> shader;
  int renderQueue = 2000;

  bool HasProperty(std::string_view name) const;
  // Whether a float of that name was set.
  bool HasFloat(std::string_view name) const { return floats_.count(name) > 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;  // 0 when unset
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;  // white when unset
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);
  Vector2 GetTextureScale(std::string_view name) const;
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color value) { SetColor("_Color", value); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 v) { SetTextureOffset("_MainTex", v); }

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset;
    Vector2 scale{1, 1};
  };
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::vector<std::string> keywords_;
};

// Something drawn with materials; the base of mesh renderers.
class Renderer : public Behaviour {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);

  std::shared_ptr<Material> sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the shared material, made on first use.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::vector<std::shared_ptr<Material>> materials();

  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  bool isVisible() const { return isActiveAndEnabled(); }

  // The renderers enabled on active objects, in the order they became so; and a number that
  // changes whenever one joins or leaves them (it never goes back).
  static const std::vector<Renderer*>& enabledRenderers();
  static uint64_t enabledStamp();

 protected:
  // Final: they keep the list above.
  void OnEnable() final;
  void OnDisable() final;

 private:
  std::vector<std::shared_ptr<Material>> shared_;
  std::vector<bool> owned_;
};

class MeshRenderer : public Renderer {};

}  // namespace Engine
