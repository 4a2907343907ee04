#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/graphics/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace tavi {

class Image;

/// Two speakers taking turns: a picture bubble on each one's side, a plate and a portrait that slide in from the edge,
/// a voice for each bubble, and a pulsing next button that hands back to the screen that holds it.
class TalkUIController final : public Component {
 public:
  enum class Person { None, Left, Right };

  /// A picture from the raw folder, and its voice. A second bubble of the same speaker only swaps those.
  void ShowLeft(std::string infoUrl, std::string soundUrl, bool showIcon);
  void ShowRight(std::string infoUrl, std::string soundUrl, bool showIcon);
  void ShowNextBtn();
  /// Only while enabled: calls `onNext` once, then waits for the holder to enable it again.
  void OnClickNext();
  void Hide();
  void StopSound();
  /// Hides everything at once, and enables the view.
  void Reset();
  /// Calls back with the texture, or with none when the file cannot be had; the picture is replaced either way.
  static Routine LoadSpriteAndReplace(std::string url, Ref<Image> image, Callback<TexturePtr> callBack);

  Ref<Node> leftBg, rightBg;  ///< The first child of each holds its picture.
  Ref<Node> leftTxt, rightTxt;
  Ref<Node> leftIcon, rightIcon;
  Ref<Node> btnNext;
  Callback<> onNext;

  Person m_currPersion = Person::None;
  std::string m_currentSound;

 private:
  struct Side {
    Ref<Node> bubble, plate, icon;
    float plateFrom, plateTo, iconFrom, iconTo, mirror;
  };

  void Created() override;
  void Show(Person person, std::string infoUrl, std::string soundUrl, bool showIcon);
  Side SideOf(Person person) const;
  void Grow(Side side, bool showIcon, std::string soundUrl);

  float m_btnNextSc = 1;
};

}  // namespace tavi
