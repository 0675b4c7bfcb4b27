#pragma once
// The balloon manager as its balloons see it: a manager of the kit that takes their arrival at the
// top and their taps. It holds no fields: each balloon manager holds its own and runs the shared
// flow of BalloonPlay.h on them. It opens the visit (instance, exercise, back button) and stops
// every sound when the scene is left or the manager goes. `T` is the manager itself.
#include "activities/common/ActivityBase.h"
#include "activities/counting/balloon/Balloon.h"
#include "engine/sound/SoundManager.h"

namespace ZentriExerciseBalloonPop {

template <class T>
class AbstractBalloonPopManager : public Activities::ActivityManager<T>, public IBalloonPopManager {
  using Base = Activities::ActivityManager<T>;

 public:
  void BalloonReachedTop(Balloon* balloon) override = 0;
  void OnClickBalloon(Balloon* balloon) override = 0;

 protected:
  using Base::Base;

  void Awake() override {
    Base::RegisterInstance();
    Base::TakeExercise();
    Base::BindBack(typename Base::BackRule{});
  }

  void OnDestroy() override {
    SoundManager::AllStop();
    Base::OnDestroy();
  }

  void OnLeaving() override {
    SoundManager::AllStop();
    Base::StopAllRoutines();
  }
};

}  // namespace ZentriExerciseBalloonPop
