#pragma once
// One handwriting activity as the handwriting pages list it: its title, icon, order and items.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/configuration/HandwritingItemConfig.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Configuration {

class HandwritingActivityConfig {
 public:
  struct Fields {
    std::optional<std::string> id;
    std::string title;  // a text key
    Engine::Sprite* icon = nullptr;
    int order = 0;
    std::vector<HandwritingItemConfig> items;
  };
  static std::shared_ptr<HandwritingActivityConfig> Construct(Fields fields) {
    return std::shared_ptr<HandwritingActivityConfig>(new HandwritingActivityConfig(std::move(fields)));
  }
  // NullReferenceException "ID can't be null." when unset.
  const std::string& ID() const;
  const std::string& Title() const { return f.title; }
  Engine::Sprite* Icon() const { return f.icon; }
  int Order() const { return f.order; }
  const std::vector<HandwritingItemConfig>& Items() const { return f.items; }

 private:
  explicit HandwritingActivityConfig(Fields fields) : f(std::move(fields)) {}
  Fields f;
};

}  // namespace VazDashboard::Configuration
