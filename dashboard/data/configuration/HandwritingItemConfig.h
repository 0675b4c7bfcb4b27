/*
 * Describes one handwriting item as a plain value with public fields, which can also be read
 * through an abstract interface.
 */
#pragma once
// The configuration of a handwriting item (with `IHandwritingItemConfig`).
#include <optional>
#include <string>
#include <utility>

namespace Engine {
class Sprite;
}

namespace VazDashboard::Configuration {

class IHandwritingItemConfig {
 public:
  virtual ~IHandwritingItemConfig() = default;
  virtual Engine::Sprite* Icon() const = 0;
  virtual const std::string& ID() const = 0;
  virtual const std::string& Label() const = 0;
  virtual int Order() const = 0;
};

// The virtual base keeps the struct from being an aggregate, so brace initialization such as {id,
// label, nullptr, 0} needs the four-argument constructor.
struct HandwritingItemConfig : IHandwritingItemConfig {
  HandwritingItemConfig() = default;
  HandwritingItemConfig(std::optional<std::string> id, std::string label, Engine::Sprite* icon, int order)
      : id(std::move(id)), label(std::move(label)), icon(icon), order(order) {}
  // An entry made in code.
  static HandwritingItemConfig Construct(std::optional<std::string> id, std::string label,
                                         Engine::Sprite* icon, int order) {
    return HandwritingItemConfig(std::move(id), std::move(label), icon, order);
  }

  // Optional so that an item can be built without an id; the absence shows only when ID() is
  // called.
  std::optional<std::string> id;
  std::string label;  // a text key
  // A borrowed pointer: the struct doesn't delete it, and copies of the item share the same
  // sprite.
  Engine::Sprite* icon = nullptr;
  int order = 0;
  Engine::Sprite* Icon() const override { return icon; }
  // NullReferenceException "ID can't be null." when unset.
  const std::string& ID() const override;
  const std::string& Label() const override { return label; }
  int Order() const override { return order; }
};

}  // namespace VazDashboard::Configuration
