#pragma once
// What the road game's parts ask of the game: the round, the destinations and trucks, the hint
// hand, the idle cues, the sprites and sounds, and the arrival's record and count. The game hands
// itself to the map and the round banner when it wakes and to each truck and destination it lays.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/colour/colormatch/ColorMatchData.h"
#include "activities/common/PartHost.h"
#include "activities/common/SoundPort.h"
#include "platform/scene/Signal.h"

namespace Engine {
class Sprite;
}
namespace Common {
class Cursor;
}

namespace ColorMatch {

struct Node;
class MovablePiece;
class StaticPiece;

class ColorMatchHost : public virtual Activities::SoundPort {
 public:
  using Trucks = std::array<std::vector<Engine::Ref<MovablePiece>>, 2>;

  virtual ~ColorMatchHost() = default;

  // 0 or 1 while a round is played; -1 before the first, 2 after the last.
  virtual int Round() const = 0;
  // The destination of this round at the node, or null.
  virtual StaticPiece* FindDestinationPiece(const Node* node) const = 0;
  virtual const Trucks& RoundTrucks() const = 0;
  // The hint hand, or null.
  virtual Common::Cursor* Hand() const = 0;
  // The idle prompts: the hint's turn, then the trucks' wiggle.
  virtual Engine::Signal<>& TutorialCue() = 0;
  virtual Engine::Signal<>& AffordanceCue() = 0;
  virtual const SoundMasterData& Sounds() const = 0;
  virtual std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& name) const = 0;
  // Callbacks run only while the game is there.
  virtual void PlaySound(const std::string& clip, bool loop, int channel,
                         std::function<void()> callback = {}) const = 0;
  virtual void PlayOneShotSound(const std::string& clip, int channel,
                                std::function<void()> callback = {}) const = 0;
  virtual void PlayNarrationSound(Narration narration, int channel,
                                  std::function<void()> callback = {}) const = 0;
  virtual void SendActionResponse(const MovablePiece& truck, const StaticPiece& piece,
                                  bool isCorrect) const = 0;
  // A truck parked: counted, and the next round once all are; `callback` after the count.
  virtual void ArrivedToDestination(std::function<void()> callback) = 0;
};

using GameHost = Activities::PartHost<ColorMatchHost>;

}  // namespace ColorMatch
