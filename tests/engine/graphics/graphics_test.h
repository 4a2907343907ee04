#pragma once

#include <regex>

#include "support/game_test.h"

namespace tavi {

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
inline const Vec2 kCentre(kScreenWidth / 2, kScreenHeight / 2);

/// Has squares of 100 pixels: "red", "green", "blue", "white", and "corner", which is white at its top left alone.
class GraphicsTest : public GameTest {
 protected:
  GraphicsTest() {
    DefineSprite("red", {100, 100, {255, 0, 0, 255}});
    DefineSprite("green", {100, 100, {0, 255, 0, 255}});
    DefineSprite("blue", {100, 100, {0, 0, 255, 255}});
    DefineSprite("white", {100, 100, {255, 255, 255, 255}});
    Pixels corner(100, 100);
    for (int y = 50; y < 100; ++y) std::fill_n(&corner.At(0, y), 50, Rgba{255, 255, 255, 255});
    DefineSprite("corner", corner);
  }

  /// Makes a list of nodes. Those that need no name of their own may go without.
  Ref<Node> MakeAll(const std::string& nodes) {
    static const std::regex kNameless(R"([\[,]\s*\{(?!name:|uv:))");
    std::string yaml = "children: [" + nodes + "]";
    std::smatch match;
    for (int number = 0; std::regex_search(yaml, match, kNameless); ++number) {
      yaml.insert(match.position() + match.length(), "name: N" + std::to_string(number) + ", ");
    }
    return Make(yaml);
  }
};

}  // namespace tavi
