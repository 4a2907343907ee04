#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace tavi {

class TypeInfo;

/// Which nodes a search looks at.
enum class Search { Active, All };

/// Behaviour attached to a node. Include "engine/scene/node.h", which completes this header.
class Component : public Object {
 public:
  /// Not yet known in the constructor.
  Ref<Node> node() const { return nodeRef_; }
  std::string Label() const override;
  /// Null for a type without a description.
  const TypeInfo* Type() const { return type_; }

  bool IsEnabled() const { return enabled_; }
  /// A disabled component gets no ticks and no pointer events. Its routines, tweens and listeners go on.
  void SetEnabled(bool enabled);
  /// Enabled, on an active node: the time between the Enabled and Disabled steps.
  bool IsLive() const { return live_; }
  /// For systems about to hand it an event or draw it: runs Begin if that is still due, and tells whether it is live.
  bool MakeReady();
  /// True for a Visual. The drawing walk asks every component, which a dynamic cast would be too slow for.
  bool IsVisual() const { return visual_; }

  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> InChildren(Search search = Search::Active) const;
  template <class T>
  std::vector<Ref<T>> AllInChildren(Search search = Search::Active) const;
  template <class T>
  Ref<T> InParents() const;

  /// Runs the routine up to its first wait. It ends when the node is deactivated or this component destroyed; on an
  /// inactive node it does not start.
  RoutineHandle Start(Routine routine);
  /// A routine that only waits and then acts.
  RoutineHandle After(float seconds, std::function<void()> action);
  void StopAllRoutines();

  /// Calls a described method of this component after a delay, even if the node is inactive by then.
  void Invoke(std::string method, float delay);
  void CancelInvoke(std::string_view method);

 protected:
  /// Once, when the node is first active, whether or not the component is enabled. Scene data is already in place.
  virtual void Created() {}
  virtual void Enabled() {}
  /// Once, before the first pointer event, tick and drawing.
  virtual void Begin() {}
  virtual void FixedTick() {}
  virtual void Tick() {}
  virtual void LateTick() {}
  virtual void Disabled() {}
  /// Only if Created ran. Everything destroyed along with this component can still be reached.
  virtual void Destroyed() {}

 private:
  friend class Node;
  friend class Visual;
  friend class World;

  void RunStep(void (Component::*step)());
  void CreateIfDue();
  void SyncLiveness();

  Node* node_ = nullptr;
  Ref<Node> nodeRef_;
  const TypeInfo* type_ = nullptr;
  enum class Stage : unsigned char { New, Creating, Created } stage_ = Stage::New;
  bool enabled_ = true;
  bool live_ = false;
  bool begun_ = false;
  bool dying_ = false;
  bool hadRoutines_ = false;
  bool visual_ = false;
};

}  // namespace tavi
