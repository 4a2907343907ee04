#pragma once

#include "engine/scene/node.h"

namespace tavi {

class JigsawSecondPopController;

/// On a level's view: the answers to the puzzles' results, which praise the child and do nothing else.
class JigsawResults final : public Component {
 public:
  void OnJigsawBoneDone(Ref<JigsawSecondPopController>) { Praise(); }
  void OnJigsawBoxDone(Ref<JigsawSecondPopController>) { Praise(); }
  void OnJigsawNecklaceDone(Ref<JigsawSecondPopController>) { Praise(); }

 private:
  void Praise() const;
};

}  // namespace tavi
