#pragma once

#include <string_view>

#include "engine/assets/data.h"
#include "engine/scene/node.h"

namespace tavi {

/// Makes the template of that name under `parent`, or at the top of the scene, in the local pose it was written with.
/// Its Created and Enabled steps run inside the call. A missing or broken template logs an error and gives nothing.
Ref<Node> Instantiate(std::string_view templateName, Ref<Node> parent = {});

/// Copies a subtree with its described fields, in the original's local pose. References inside it point into the copy.
Ref<Node> Clone(Ref<Node> original, Ref<Node> parent = {});

/// A field that names a template, checked when the scene loads.
struct TemplateName {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
};
void Read(const Data& data, TemplateName& value, const Node& origin);

/// Nodes that are built but asleep, under a holder that takes with it whatever has not been woken.
class Draft {
 public:
  Draft();
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft();

  Ref<Node> Holder() const { return holder_; }
  /// Both throw DataError.
  Ref<Node> BuildNode(const Data& data, std::string_view defaultName);
  void BuildScene(const Data& data);
  /// Moves everything under `parent`, where all Created steps run before any Enabled step.
  void Wake(Ref<Node> parent);

 private:
  Ref<Node> holder_;
};

}  // namespace tavi
