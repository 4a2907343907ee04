#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tavi {

/// An authoring aid that renames its node's children.
class NameHelper final : public Component {
 public:
  std::string namePrefix;
  bool 连续编号 = true;   ///< Numbers them from 1.
  bool 开始更改 = false;  ///< Set it to rename them once.

 private:
  void Tick() override;
};

}  // namespace tavi
