/*
 * Runs a routine that adds the pointer's canvas position to posList until it is stopped, and
 * formats the list as texts. The sampler handle doubles as the recording flag: StopSampling ends
 * the routine but keeps the handle, and only ClearSampler makes GetIsRecording false.
 */
#include "records/detail/LineDataCollection.h"

#include "platform/input/Input.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/scene/Screen.h"
#include "records/collection/CommonDataCollectionManager.h"

Engine::Vector2 PointerSampler::ChangePos(float x, float y) const {
  int width = Engine::Screen::width(), height = Engine::Screen::height();
  // Without a screen size the divisions below would be by zero, so the centre is given instead.
  if (width <= 0 || height <= 0) return {0, 0};
  float rx = (x - static_cast<float>(width / 2)) / static_cast<float>(width) * canvasRect.width;
  float ry = (y - static_cast<float>(height / 2)) / static_cast<float>(height) * canvasRect.height;
  return {rx, ry};
}

Engine::Vector2 PointerSampler::PointerPosition() {
  if (Engine::Input::touchCount() > 0) return Engine::Input::GetTouch(0).position;
  auto mouse = Engine::Input::mousePosition();
  return {mouse.x, mouse.y};
}

Engine::Routine PointerSampler::Sample() {
  // The loop has no end of its own; StopSampling ends it. Sampling before the wait gives even a
  // very short press one point.
  while (true) {
    auto at = PointerPosition();
    posList.push_back(ChangePos(at.x, at.y));
    co_await Engine::WaitForSeconds(0.2f);
  }
}

void PointerSampler::StartSampling() {
  // A routine left from an earlier start would keep adding to the same list, doubling the samples.
  StopSampling();
  sampler_ = StartRoutine(Sample());
}

void PointerSampler::StopSampling() {
  if (sampler_ && sampler_->IsRunning()) StopRoutine(*sampler_);
}

void LineDataCollection::StartDataCollection() {
  posList.clear();
  StartSampling();
}

std::string LineDataCollection::GetDecimalPoint(float value) {
  return CommonDataCollectionManager::GetDecimalPoint(value);
}

std::vector<LineDataCollection::PosData> LineDataCollection::GetLineData() {
  StopSampling();
  std::vector<PosData> points;
  for (const auto& p : posList) points.push_back({GetDecimalPoint(p.x), GetDecimalPoint(p.y)});
  return points;
}

std::string LineDataCollection::GetLineDataString() {
  CountData data{GetLineData()};
  ClearSampler();
  return Engine::JsonUtility::ToJson(data);
}
