#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/record.h"

namespace tavi {

template <class... Args>
struct ContactEvents {
  Event<Args...> onContactBegin, onContactStay, onContactEnd;
  TAVI_RECORD(onContactBegin, onContactStay, onContactEnd)
};
using TriggerListenerCallBack = ContactEvents<>;
/// Given the other node, and the listener's.
using TriggerListenerCallBackO2 = ContactEvents<Ref<Node>, Ref<Node>>;

/// Reports the contacts of its node's colliders with the nodes of the listed ones.
class TriggerListener final : public Component {
 public:
  std::vector<Ref<Collider>> targetListenColliders;
  bool triggerOnce = false;  ///< Each listed collider begins a contact only once, even if it is listed anew.
  TriggerListenerCallBack callBack;
  TriggerListenerCallBackO2 callBack2O;

  void addCollider(Ref<Collider> collider) { targetListenColliders.push_back(collider); }
  void removeListenCollider(Ref<Collider> collider) { std::erase(targetListenColliders, collider); }

 private:
  void Begin() override;
  std::vector<Ref<Collider>> ListedOn(Ref<Node> other) const;
  void OnBegin(Ref<Node> other);
  void Report(std::string_view kind, Event<>& plain, Event<Ref<Node>, Ref<Node>>& withNodes, Ref<Node> other);

  std::vector<Ref<Collider>> fired_;
};

}  // namespace tavi
