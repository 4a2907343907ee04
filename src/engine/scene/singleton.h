#pragma once

#include "engine/scene/node.h"

namespace tavi {

/// Whether a singleton outlives the scene it was made in.
enum class Lifetime { Scene, Game };

/// A component of which there is one, on a top node named after it in brackets: "[AudioManager]". It is placed in a
/// scene or makes itself on first use, and a second copy destroys its own node.
template <class T, Lifetime kLifetime = Lifetime::Game>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    // A placed one may be used by a component that is created ahead of it.
    if (!instance_) instance_ = Node::Root().InChildren<T>();
    if (!instance_) Node::Create({})->template Add<T>();
    return instance_;
  }
  /// Empty when there is none yet; for last steps, which must not make one.
  static Ref<T> Existing() { return instance_; }

 protected:
  /// The Created step of the one that stays.
  virtual void Installed() {}

 private:
  void Created() final {
    if (instance_ && instance_.Get() != this) {
      SetEnabled(false);
      return Destroy(node());
    }
    instance_ = static_cast<T*>(this);
    node()->name = "[" + TypeName(typeid(T)) + "]";
    if (kLifetime == Lifetime::Game) node()->KeepAcrossScenes();
    Installed();
  }

  static inline Ref<T> instance_;
};

}  // namespace tavi
