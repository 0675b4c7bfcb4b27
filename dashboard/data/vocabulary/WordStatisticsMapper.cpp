/*
 * Copies word statistics rows into models and turns a vocabulary curve into graph data, holding
 * the code of both mapper classes.
 */
#include "dashboard/data/vocabulary/WordStatisticsMapper.h"

#include "dashboard/data/vocabulary/VocabularySizeMapper.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Mappers {

Model::WordStatisticsModel WordStatisticsMapper::ToModel(const ::VeskData::WordStatistics& row) {
  // Arguments go by position and many are plain ints, so a swapped pair would still compile. The
  // model splits the last streak values: correctStreak true with streakLength 2 becomes
  // CorrectStreak 2 and IncorrectStreak 0.
  return Model::WordStatisticsModel(row.word, row.exposureTotalCount, row.exposureTextCount,
                                    row.exposureAudioCount, row.quizTotalCount, row.quizCorrectCount,
                                    row.correctStreak, row.streakLength, row.scheduledForReteach);
}

std::vector<Model::WordStatisticsModel> WordStatisticsMapper::ToModels(
    const std::vector<::VeskData::WordStatistics>& rows) {
  std::vector<Model::WordStatisticsModel> models;
  models.reserve(rows.size());
  for (const auto& row : rows) models.push_back(ToModel(row));
  return models;
}

Model::Graph::GraphDataModel VocabularySizeMapper::ToLineDataForTime(
    const Model::VocabularySizeModel& model) {
  Model::Graph::GraphDataModel graph;
  const auto& counts = model.WordCount();
  for (size_t i = 0; i < counts.size(); ++i) {
    graph.DataPoints.push_back(static_cast<float>(counts[i]));
    // Each point's own index is listed, which marks every column.
    graph.HighlightPoints.push_back(static_cast<int>(i));
  }
  // The column count follows the data, so an empty curve gives a graph with no points and 0
  // columns.
  graph.ColumnCount = static_cast<int>(counts.size());
  return graph;
}

}  // namespace VazDashboard::Mappers
