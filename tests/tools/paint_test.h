#pragma once

#include <algorithm>

#include "engine/assets/assets.h"
#include "tools/paint/paint_complete_checker.h"
#include "tools/paint/render_texture_painter.h"
#include "tools/tool_test.h"
#include "tools/tool_topics.h"

namespace tavi {

/// A white screen, and these: "pen", 40 pixels square; "flag", 200 pixels, red above and blue below; "green", as
/// large; "corners", four check points at (±50, ±50). Places are pixels from the middle of the screen.
class PaintTest : public ToolTest {
 protected:
  static constexpr Color kPaper{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

  PaintTest() {
    Pixels flag(200, 200, {255, 0, 0, 255});
    std::fill_n(flag.data.begin(), 200 * 100, Rgba{0, 0, 255, 255});
    DefineSprite("flag", flag);
    DefineSprite("green", Pixels(200, 200, {0, 255, 0, 255}));
    DefineSprite("pen", Pixels(40, 40, {255, 255, 255, 255}));
    Assets::EditIndex().checkPoints["corners"] = {40, {{-50, 50}, {50, 50}, {-50, -50}, {50, -50}}};
    Make("{name: Paper, sprite: pen, scale: 40, SpriteRenderer: {sortingLayer: Background}}");
    Messenger::AddListener(kSetProgress, this, [this](std::string tool, float value) { progress_[tool] = value; });
  }

  static Vec2 At(Vec2 place) { return place + Vec2(kScreenWidth, kScreenHeight) / 2.f; }

  static testing::AssertionResult Sees(const std::vector<std::pair<Vec2, Color>>& spots) {
    const Snapshot screen = Screenshot();
    for (const auto& [place, color] : spots) {
      if (testing::AssertionResult shown = screen.Shows(At(place), color); !shown) return shown;
    }
    return testing::AssertionSuccess();
  }

  /// Leads the held finger through these places, slowly enough for a tool to keep up.
  void Trace(const std::vector<Vec2>& places) {
    for (const Vec2& place : places) {
      MoveTo(At(place), 30);
      Step(10);
      MoveTo(At(place) + Vec2(1, 0));
    }
  }
  /// A whole drag, and the tool's flight home.
  void Rub(std::string_view tool, const std::vector<Vec2>& places) {
    Press(Named(tool));
    Trace(places);
    Release();
    RunFor(0.6f);
  }

  std::map<std::string, float> progress_;  ///< The last that each tool sent.
};

}  // namespace tavi
