/*
 * Sorts shared word models into proficiency groups: the grouper works on copies, and its result is
 * matched back to the original objects by word text.
 */
#include "dashboard/analysis/reading/KeywordGroup.h"

#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/ScrollRectWithEvents.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

std::vector<KeywordGroup> GroupModels(Services::IKeywordProficiencyGrouper& grouper,
                                      const WordModels& words) {
  std::vector<Model::WordStatisticsModel> values;
  // Every pointer is dereferenced, so the list must hold no null.
  for (const auto& word : words) values.push_back(*word);
  // Spans all groups, so no object is handed out twice. With two "cat" entries, the first grouped
  // "cat" takes the earlier object and the next takes the later one.
  std::vector<bool> used(words.size(), false);
  std::vector<KeywordGroup> out;
  for (const auto& group : grouper.Group(values)) {
    KeywordGroup shared{group.Proficiency, group.Title, group.Color, {}};
    // Each grouped keyword is the next unused object of the same word, so the order holds.
    for (const auto& keyword : group.Keywords)
      for (std::size_t i = 0; i < words.size(); ++i)
        if (!used[i] && words[i]->Word == keyword.Word) {
          used[i] = true;
          shared.keywords.push_back(words[i]);
          break;
        }
    out.push_back(std::move(shared));
  }
  return out;
}

}  // namespace VazDashboard
