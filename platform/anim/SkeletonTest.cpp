#include "platform/anim/Skeleton.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

namespace Engine {
namespace {

std::shared_ptr<SkeletonData> Fennix() {
  auto data = SkeletonData::Create("fennix");
  data->AddAnimation("idle_01", 1);
  data->AddAnimation("happy_01", 0.5f).events.push_back({0.25f, "clap", 0, 0, ""});
  data->AddSkin("hair_01");
  data->AddSkin("hair_02");
  return data;
}

TEST(SkeletonTest, LoopingTrackCompletesEveryLoop) {
  AnimationState state(Fennix());
  int completes = 0;
  auto entry = state.SetAnimation(0, "idle_01", true);
  entry->Complete += [&](TrackEntry&) { ++completes; };
  for (int i = 0; i < 10; ++i) state.Update(0.25f);
  EXPECT_EQ(completes, 2);
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
  EXPECT_EQ(state.GetCurrent(0), entry);
}

TEST(SkeletonTest, QueuedAnimationFollowsAndEventsFire) {
  AnimationState state(Fennix());
  std::vector<std::string> log;
  state.Start += [&](TrackEntry& e) { log.push_back("start " + e.animationName); };
  state.Complete += [&](TrackEntry& e) { log.push_back("complete " + e.animationName); };
  state.End += [&](TrackEntry& e) { log.push_back("end " + e.animationName); };
  state.Event += [&](TrackEntry&, const SkeletonEventData& e) { log.push_back("event " + e.name); };
  state.SetAnimation(0, "happy_01", false);
  state.AddAnimation(0, "idle_01", true);
  state.Update(0.25f);
  state.Update(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"start happy_01", "event clap", "complete happy_01",
                                           "end happy_01", "start idle_01"}));
  EXPECT_EQ(state.GetCurrent(0)->animationName, "idle_01");
  log.clear();
  state.ClearTracks();
  EXPECT_EQ(log, (std::vector<std::string>{"end idle_01"}));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(SkeletonTest, ReplacingEndsTheOldEntryAndBadNamesAreErrors) {
  AnimationState state(Fennix());
  int ended = 0, completed = 0;
  auto first = state.SetAnimation(0, "idle_01", false);
  first->End += [&](TrackEntry&) { ++ended; };
  first->Complete += [&](TrackEntry&) { ++completed; };
  state.Update(0.5f);
  state.SetAnimation(0, "happy_01", false);
  EXPECT_EQ(ended, 1);
  state.Update(1);
  EXPECT_EQ(completed, 0);
  EXPECT_THROW(state.SetAnimation(0, "fly", true), ArgumentException);

  Skeleton skeleton(Fennix());
  skeleton.SetSkin("hair_02");
  EXPECT_EQ(skeleton.skinName(), "hair_02");
  EXPECT_THROW(skeleton.SetSkin("hair_09"), ArgumentException);
  skeleton.SetToSetupPose();
  EXPECT_EQ(skeleton.setupPoseCount(), 1);
  skeleton.SetColor({1, 1, 1, 0});
  EXPECT_EQ(skeleton.a, 0);
}

}  // namespace
}  // namespace Engine
