#pragma once
// A prewriting score: the speed and accuracy of a child's tracing.
namespace VazDashboard::Model {

struct PrewritingScoreModel {
  PrewritingScoreModel() = default;
  PrewritingScoreModel(float speed, float accuracy) : Speed(speed), Accuracy(accuracy) {}
  float Speed = 0, Accuracy = 0;
};

}  // namespace VazDashboard::Model
