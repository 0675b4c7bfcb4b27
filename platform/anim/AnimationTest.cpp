#include "platform/anim/Animation.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class SceneAnimationTest : public TestWorld {};

struct EventSink : MonoBehaviour {
  std::vector<std::string> log;
  void Awake() override {
    OnMessage("OnHit", [this](const std::any& arg) {
      log.push_back("OnHit " + std::any_cast<AnimationEvent>(arg).stringParameter + " @" +
                    std::to_string(Time::frameCount()));
    });
  }
};

TEST_F(SceneAnimationTest, AnimatorTriggerStateEventAndEndInExactFrames) {
  auto controller = AnimatorController::Create("Hitter");
  controller->AddParameter("Play", AnimatorControllerParameterType::Trigger);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Idle", AnimationClip::Create("idle", 1, true)).AddTransition("Hit").When("Play");
  auto hit = AnimationClip::Create("hit", 0.3f);
  hit->AddEvent(AnimationEvent(0.2f, "OnHit", "bam"));
  layer.AddState("Hit", hit).AddTransition("Idle").AfterExitTime();
  auto* go = GameObject::Create("hitter");
  auto* sink = go->AddComponent<EventSink>();
  auto* animator = go->AddComponent<Animator>();
  animator->set_runtimeAnimatorController(controller);
  Step();  // frame 1
  animator->SetTrigger("Play");
  Step();  // frame 2: into Hit
  EXPECT_EQ(animator->CurrentStateName(), "Hit");
  EXPECT_FLOAT_EQ(animator->CurrentClipLength(), 0.3f);
  Step();  // frame 3: 0.1 s
  EXPECT_TRUE(sink->log.empty());
  Step();  // frame 4: 0.2 s, the event
  EXPECT_EQ(sink->log, (std::vector<std::string>{"OnHit bam @4"}));
  Step();  // frame 5: 0.3 s, the end
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  // Disabled and enabled again, it starts over in its default state at the next update.
  animator->SetTrigger("Play");
  Step();
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->CurrentStateName(), "Hit");
  animator->Update(0);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(SceneAnimationTest, LegacyClipsPlayStopAndEnd) {
  auto* go = GameObject::Create("door");
  auto* sink = go->AddComponent<EventSink>();
  auto* animation = go->AddComponent<Animation>();
  auto open = AnimationClip::Create("open", 0.5f);
  open->AddEvent(AnimationEvent(0.5f, "OnHit", "opened"));
  animation->AddClip(open, "open");
  animation->AddClip(AnimationClip::Create("spin", 1, true), "spin");
  EXPECT_FALSE(animation->Play("missing"));
  EXPECT_TRUE(animation->Play("open"));
  EXPECT_TRUE(animation->IsPlaying("open"));
  EXPECT_FLOAT_EQ((*animation)["open"]->length(), 0.5f);
  StepFrames(5);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(sink->log.size(), 1u);
  animation->Play("spin");
  StepFrames(30);
  EXPECT_TRUE(animation->IsPlaying("spin"));
  animation->Stop();
  EXPECT_FALSE(animation->isPlaying());
}

TEST_F(SceneAnimationTest, ParticleSystemsPlayWithChildrenAndStopAfterTheirDuration) {
  auto* root = GameObject::Create("burst");
  auto* parent = root->AddComponent<ParticleSystem>();
  parent->main.playOnAwake = false;
  parent->main.loop = false;
  parent->main.duration = 0.5f;
  parent->main.startLifetime = 0.3f;
  auto* childObject = GameObject::Create("sparks", root->transform());
  auto* child = childObject->AddComponent<ParticleSystem>();
  child->main.playOnAwake = false;
  child->main.loop = true;
  parent->Play();
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  StepFrames(7);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FALSE(parent->isEmitting());
  StepFrames(2);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  child->Play(false);
  parent->Stop(false);
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(SceneAnimationTest, MaterialsAreCopiedPerObject) {
  auto shared = Material::Create("Custom/Mask");
  shared->SetFloat("_Alpha", 1);
  auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  auto own = a->material();
  own->SetFloat("_Alpha", 0.25f);
  own->SetColor(Color::red());
  own->SetTextureOffset("_MainTex", {0.5f, 0});
  EXPECT_EQ(a->material(), own);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Alpha"), 1);
  EXPECT_FLOAT_EQ(a->material()->GetFloat("_Alpha"), 0.25f);
  EXPECT_EQ(own->mainTextureOffset(), Vector2(0.5f, 0));
  EXPECT_EQ(shared->color(), Color::white());
  own->shader = Shader::Find("Sprites/Default");
  EXPECT_EQ(own->shader, Shader::Find("Sprites/Default"));
  EXPECT_TRUE(own->HasProperty("_Alpha"));
  EXPECT_FALSE(own->HasProperty("_MaskTex"));
}

TEST_F(SceneAnimationTest, SkeletonGraphicsPlayTheirStartingAnimation) {
  auto data = SkeletonData::Create("kesh");
  data->AddAnimation("idle_01", 1);
  data->AddSkin("hair_02");
  auto* go = GameObject::Create("kesh");
  auto* graphic = go->AddComponent<SkeletonGraphic>();
  graphic->skeletonDataAsset = data;
  graphic->startingAnimation = "idle_01";
  graphic->startingLoop = true;
  graphic->initialSkinName = "hair_02";
  int completes = 0;
  Step();
  graphic->animationState().Complete += [&](TrackEntry&) { ++completes; };
  StepFrames(20);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(graphic->skeleton().skinName(), "hair_02");
  graphic->SetColor({1, 1, 1, 0});
  EXPECT_EQ(graphic->color().a, 0);
}

}  // namespace
}  // namespace Engine
