#pragma once
// One colour coin of the vending machine: its colour, picture and outline, the colour word's sound,
// and the surprises it may drop out, one of which (RandomIndex) is drawn once when it is set up.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

class ColorCoin : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(Color, int, Red = 0, Blue = 1, Yellow = 2, Purple = 3, Orange = 4, Green = 5, White = 6,
                     Black = 7, Gray = 8, Pink = 9, Brown = 10, MAX_COUNT = 11, NONE = 12)

  Color coin_color = Color::NONE;
  std::string coin_img_path, coin_img_path_result, coin_outline_path;
  std::string colorCoinSound;
  std::vector<std::string> result_value, result_path, resultSoundList;
  int RandomIndex = 0;
  // The image of the child "image".
  Engine::Ref<Engine::Image> coinImg;
  int VendingMid = 0;

  std::shared_ptr<Engine::Sprite> CoinSprite() const;
  std::shared_ptr<Engine::Sprite> CoinOutlineSprite() const;
  // The surprise picture at RandomIndex; none beyond the list.
  std::shared_ptr<Engine::Sprite> CoinResult() const;
  std::string ColorCoinStr() const { return std::string(Engine::EnumName(coin_color)); }

  // False for a text that is no colour name.
  bool SetColorCoinColor(const std::string& text);
  void SetColorCoinImgPath(const std::string& text);
  void SetColorCoinOutlinePath(const std::string& text);
  void SetColorCoinResultList(const std::string& text);
  void SetColorCoinResultPathList(const std::string& text);
  void SetCoinResultSoundList(const std::string& text);
  void SetColorCoinSoundList(const std::string& text) { colorCoinSound = text; }
  // Draws the surprise this coin gives.
  void RandomBoxOpen();
  std::string RandomVMResult() const;
  std::string RandomVMResultPath() const;
  std::string RandomVMResultSound() const;
  void PlayColorCoinSound() const;
  void PlayRandomVMResultSound() const;
  // Blinks `count` times: the outline for 0.3 s, then the coin for 0.3 s.
  Engine::Routine NoInputAni(int count);

 protected:
  void Awake() override;

 private:
  std::string FolderPath(const std::string& name) const;
  std::shared_ptr<Engine::Sprite> sprite_, outline_;
};
