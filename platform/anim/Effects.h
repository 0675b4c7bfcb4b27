#pragma once
// Effects that draw nothing here: their parameters are kept as data for the app and its tests.
#include <string>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {

// A container of layered liquid.
class LiquidVolume : public Behaviour {
 public:
  struct Layer {
    Color color = Color::white();
    float amount = 0;
    float murkiness = 0;
    float viscosity = 1;
    // How fast the layer settles towards its amount; a miscible layer mixes with its neighbours.
    float adjustmentSpeed = 1;
    bool miscible = false;
  };
  float level = 0;  // fill level, 0..1
  Color liquidColor1 = Color::white();
  Color liquidColor2 = Color::white();
  float turbulence1 = 0.5f, turbulence2 = 0.2f;
  float alpha = 1;
  float foamThickness = 0;
  float foamDensity = 0.5f;  // -1: no foam
  float frequency = 1;       // of the turbulence waves
  float speed = 1;           // of the waves
  Color foamColor = Color::white();
  float sparklingIntensity = 0;
  bool smokeEnabled = false;
  std::vector<Layer> layers;
  // True when the layers mix instead of settling in bands.
  bool mixLiquids = false;

  // Asks for the look to be rebuilt from the parameters; counted for tests.
  void UpdateLayers(bool = true) { ++redraws_; }
  int redrawCount() const { return redraws_; }

 private:
  int redraws_ = 0;
};

}  // namespace Engine
