#pragma once

#include <map>
#include <string>

#include "engine/physics/collider.h"

namespace tavi {

/// Values that a step's handlers keep on a tool or a target, such as how much of it is rubbed away.
class HandleTarget final : public Component {
 public:
  std::string userData;
  int userInteger = 0;
  float userFloat = 0;
  bool userBool = false;
  std::map<std::string, float> floatDic;
  std::map<std::string, std::string> stringDic;

  Ref<Node> arrow() const { return node()->Find("Arrow"); }
  Ref<Collider> col() const { return Get<Collider>(); }

  /// 0 and "" for a key that was never stored.
  float FloatData(const std::string& key) const { return floatDic.contains(key) ? floatDic.at(key) : 0; }
  std::string StringData(const std::string& key) const { return stringDic.contains(key) ? stringDic.at(key) : ""; }
  void ResetData();
};

}  // namespace tavi
