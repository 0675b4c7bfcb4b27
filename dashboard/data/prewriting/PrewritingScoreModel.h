#pragma once
// The prewriting score model.
namespace VazDashboard::Model {

struct PrewritingScoreModel {
  PrewritingScoreModel() = default;
  PrewritingScoreModel(float speed, float accuracy) : Speed(speed), Accuracy(accuracy) {}
  float Speed = 0, Accuracy = 0;
};

}  // namespace VazDashboard::Model
