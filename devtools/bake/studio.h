#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "bake/drawing/cut.h"
#include "bake/drawing/picture.h"

namespace tavi::bake {

struct Rig;

/// The content's drawings and rigs, which borrow from one another. Each is read when first wanted, and kept.
/// Any thread may use it.
class Studio {
 public:
  Studio(const Content& sources, Cache& results) : content(sources), cache(results), library_(sources) {}

  /// `asker` is blamed when there is no such thing.
  const Drawing& FindDrawing(const std::string& name, const Location& asker);
  /// The element of "cast/tavi#tavi".
  const Element& FindRig(const std::string& name, const Location& asker);
  const Drawing& DrawingOf(const Element& element);
  const Rig& RigOf(const Element& element);

  CutRef Cut(const Picture& picture, const CutOptions& options);

  const Content& content;
  Cache& cache;

 private:
  /// Nothing is locked while `make` runs, as it may come back here; two threads may then both make the value.
  template <class K, class T>
  const T& Remember(std::map<K, std::shared_ptr<const T>>& table, const K& key, const auto& make);
  void RefuseCircles(const Element& element, std::vector<const Element*> placedBy);

  SvgLibrary library_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const Drawing>> drawings_;
  std::map<const Element*, std::shared_ptr<const Rig>> rigs_;
};

}  // namespace tavi::bake
