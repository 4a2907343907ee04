/*
 * Looks up drawings and rigs by name, building each when it is first asked for and keeping it, and
 * cuts pictures out through the cache. Drawings are kept by name and rigs by the address of their
 * element. Several threads may ask at once: one mutex guards the tables, but is let go while
 * something is being built.
 */
#include "bake/studio.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/rig/pose.h"

namespace tavi::bake {

template <class K, class T>
const T& Studio::Remember(std::map<K, std::shared_ptr<const T>>& table, const K& key, const auto& make) {
  std::unique_lock lock(mutex_);
  if (const auto found = table.find(key); found != table.end()) return *found->second;
  // Making a rig comes back through here for the drawings it refers to, so the lock cannot be held
  // meanwhile. It also lets other threads look things up.
  lock.unlock();
  std::shared_ptr<const T> made = make();
  lock.lock();
  // Two threads may have made the same thing. The first to arrive is kept and both get that one,
  // so addresses stay unique. The table owns the object through a pointer, so the reference holds
  // as the table grows.
  return *table.try_emplace(key, std::move(made)).first->second;
}

const Drawing& Studio::FindDrawing(const std::string& name, const Location& asker) {
  return Remember(drawings_, name,
                  [&] { return std::make_shared<Drawing>(content, library_, library_.File(name, asker)); });
}

const Element& Studio::FindRig(const std::string& name, const Location& asker) {
  // "hero#body" is the rig "body" in the drawing "hero". Borrowed elements are passed over below,
  // so a rig is found only in the drawing that it belongs to.
  const std::size_t hash = name.find('#');
  if (hash == name.npos) throw SourceError(asker, fmt::format("a rig is named drawing#rig, not \"{}\"", name));
  const std::string rigName = name.substr(hash + 1);
  const Element* rig = nullptr;
  FindDrawing(name.substr(0, hash), asker).Root().Visit([&](const Element& element) {
    if (element.Has("data-rig") && !element.borrowed && element.Text("data-rig") == rigName) rig = &element;
  });
  if (!rig) throw SourceError(asker, fmt::format("there is no rig \"{}\"", name));
  return *rig;
}

const Drawing& Studio::DrawingOf(const Element& element) {
  // Climbs to the topmost element, whose file gives the drawing's name.
  return element.parent ? DrawingOf(*element.parent) : FindDrawing(element.file->Name(), element.At());
}

const Rig& Studio::RigOf(const Element& element) {
  return Remember(rigs_, &element, [&] {
    RefuseCircles(element, {});
    return std::make_shared<Rig>(ReadRig(*this, element));
  });
}

// `placedBy` is copied for each call, so it holds just the path down to this element. A character
// may therefore place another twice side by side, but if A places B and B places A, the second A
// is found on the path and refused.
void Studio::RefuseCircles(const Element& element, std::vector<const Element*> placedBy) {
  if (std::ranges::count(placedBy, &element) > 0) throw SourceError(element.At(), "this character places itself");
  placedBy.push_back(&element);
  element.Visit([&](const Element& inner) {
    if (inner.Has("data-cast")) RefuseCircles(FindRig(inner.Text("data-cast"), inner.At()), placedBy);
  });
}

CutRef Studio::Cut(const Picture& picture, const CutOptions& options) {
  // The picture must have at least one shape. The first stands for all: its drawing gives the
  // size, and errors are reported at its location.
  const Element& first = *picture.shapes.front();
  const std::string svg = WriteSvg(picture, library_, [this](const Element& actor) { return PoseActor(*this, actor); });
  return CutOut(cache, svg, DrawingOf(first).Size(), options, first.At());
}

}  // namespace tavi::bake
