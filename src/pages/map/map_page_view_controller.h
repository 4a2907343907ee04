#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace tavi {

class MapNode;
class ParticleSystem;
struct TouchEvent;

/// The road of levels: shows which are open, walks the traveller to the one that is touched, and opens it.
class MapPageViewController final : public Component {
 public:
  /// Under the loading overlay.
  void Init();
  /// The nodes pop up, a newly won one opens, and the traveller appears.
  Routine ShowAnim();
  /// From the touch router. Input stays blocked from here to the scene's end.
  void OnClick(const TouchEvent& touch);

  Ref<Node> container;  ///< The whole map, which zooms.
  Ref<Node> roadLvs;    ///< Its children are the MapNodes, in the levels' order.
  Ref<Node> sign;       ///< The traveller.
  /// The sparkle of a node that opens, then the burst of a touched one.
  std::vector<Ref<ParticleSystem>> par;
  SpritePtr mapStatusGray, mapStatusUnlocked, mapStatusCurrent, mapStatusClick;
  /// Points at the newest open level while the map waits for a choice. Optional.
  Ref<Node> handClickTip;

 private:
  void Created() override;

  Ref<MapNode> NodeOf(int level) const;
  void OpenWonNode();
  void SayLocked(Ref<MapNode> node);
  Routine Move(int nextLv);
  Routine PointAtNewest();
  void LoadNextLv();

  int unlockedLv_ = 1;
  int m_CurrentLv = 1;
  Ref<MapNode> shaking_;
  Ref<MapNode> m_CurrentUnlockMap;  // The one that opens during this visit, if any.
  bool chosen_ = false;
};

}  // namespace tavi
