#pragma once
// One series of a dashboard graph. Data point k stands in column StartAtColumnIndex + k of
// ColumnCount columns (0: one column per point); the edge values let a line run on to the
// graph's edges. It carries no labels.
#include <algorithm>
#include <optional>
#include <vector>

namespace VazDashboard::Model::Graph {

class GraphDataModel {
 public:
  std::vector<float> DataPoints;
  // Indices into DataPoints of the points marked with a dot; others mark nothing.
  std::vector<int> HighlightPoints;
  int ColumnCount = 0;
  int StartAtColumnIndex = 0;
  std::optional<float> PreviousValue;
  std::optional<float> NextValue;

  // The largest data point; 0 without any.
  float MaxValue() const {
    return DataPoints.empty() ? 0.0f : *std::max_element(DataPoints.begin(), DataPoints.end());
  }
};

}  // namespace VazDashboard::Model::Graph
