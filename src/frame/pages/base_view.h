#pragma once

#include "engine/scene/event.h"
#include "frame/resources/preload.h"

namespace tavi {

/// The base of the views that hold a level's play area.
class BaseView : public ImageOwner {
 public:
  /// With nothing to load, the view is ready inside the call.
  virtual void StartPreLoad();
  bool isPreloaded() const { return preloaded_; }

  Event<> OnPreloaded;

 protected:
  virtual void PreLoadComplete();
  RoutineHandle DelayCallBack(float delay, std::function<void()> callback) { return After(delay, std::move(callback)); }

 private:
  Routine PreloadAndReport();

  bool preloaded_ = false;
};

}  // namespace tavi
