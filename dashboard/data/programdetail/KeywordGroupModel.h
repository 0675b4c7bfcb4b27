#pragma once
// One proficiency group of keywords for the schedule page: its level, title, colour and keywords.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"
#include "platform/runtime/Math.h"

namespace VazDashboard::Model {

class KeywordGroupModel {
 public:
  KeywordGroupModel(Model::Proficiency proficiency, std::string title, Engine::Color color,
                    std::vector<WordStatisticsModel> keywords)
      : Proficiency(proficiency), Title(std::move(title)), Color(color), Keywords(std::move(keywords)) {}
  // Level All, no title, a clear colour, no keywords; one shared instance.
  static const std::shared_ptr<const KeywordGroupModel>& Empty();

  Model::Proficiency Proficiency;
  std::string Title;
  Engine::Color Color;
  std::vector<WordStatisticsModel> Keywords;
};

}  // namespace VazDashboard::Model
