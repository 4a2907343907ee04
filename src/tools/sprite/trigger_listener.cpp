/*
 * Passes on contacts of this node's colliders when the other node owns a listed collider. Begin
 * subscribes to the colliders the node has at that time, while the list is read afresh at every
 * contact and may change later. Each contact is reported once per listed collider on the other
 * node, through Report.
 */
#include "tools/sprite/trigger_listener.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(TriggerListener, Component) {
  TAVI_FIELDS(targetListenColliders, triggerOnce, callBack, callBack2O);
  TAVI_METHODS(addCollider, removeListenCollider);
}

void TriggerListener::Begin() {
  for (const Ref<Collider> own : node()->GetAll<Collider>()) {
    own->onContactBegin.Add(this, &TriggerListener::OnBegin);
    own->onContactStay.Add(this, [this](Ref<Node> other) {
      // Counted once before the loop, so handlers may edit the list. Two listed colliders on the
      // other node give two reports.
      for (auto n = ListedOn(other).size(); n > 0; --n) {
        Report("stay", callBack.onContactStay, callBack2O.onContactStay, other);
      }
    });
    own->onContactEnd.Add(this, [this](Ref<Node> other) {
      for (auto n = ListedOn(other).size(); n > 0; --n) {
        Report("exit", callBack.onContactEnd, callBack2O.onContactEnd, other);
      }
    });
  }
}

std::vector<Ref<Collider>> TriggerListener::ListedOn(Ref<Node> other) const {
  std::vector<Ref<Collider>> listed = targetListenColliders;
  // The parameter type turns each collider into its node for the comparison.
  std::erase_if(listed, [other](Ref<Node> owner) { return owner != other; });
  return listed;
}

void TriggerListener::OnBegin(Ref<Node> other) {
  Log::Info(fmt::format("{} touches {}", other->name, node()->name));
  for (const Ref<Collider> listed : ListedOn(other)) {
    if (triggerOnce) {
      // fired_ is never emptied and holds back only the begin; stay and exit are still reported.
      if (std::ranges::count(fired_, listed)) continue;
      // Noted before the report, so a handler that sets off the same contact again gets no second
      // begin.
      fired_.push_back(listed);
    }
    Report("enter", callBack.onContactBegin, callBack2O.onContactBegin, other);
  }
}

void TriggerListener::Report(std::string_view kind, Event<>& plain, Event<Ref<Node>, Ref<Node>>& withNodes,
                             Ref<Node> other) {
  Log::Info(fmt::format("trigger {}: {}", kind, other->name));
  plain.Raise();
  withNodes.Raise(other, node());
}

}  // namespace tavi
