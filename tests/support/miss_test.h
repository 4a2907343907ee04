#pragma once

// Whoever watches a mini-game answers a tool that is let go short of its target. A level's tests list its games whose
// first step is to carry a tool:
//   INSTANTIATE_TEST_SUITE_P(EveryGame, MissTest, testing::Values("MakeGrindPopup"), MissTest::Named);

#include <gmock/gmock.h>

#include <string>

#include "frame/Bone2D/armature.h"
#include "support/hand_follower.h"

namespace tavi {

class MissTest : public HandFollower<MiniGame>, public testing::WithParamInterface<std::string> {
 public:
  static std::string Named(const testing::TestParamInfo<std::string>& info) { return info.param; }

 protected:
  MissTest() : HandFollower(GetParam()) {}
};

TEST_P(MissTest, TheWatcherAnswersAToolLetGoShortOfItsTarget) {
  ASSERT_FALSE(game->watchers.empty()) << "no one watches";
  const Ref<Bone2D::Armature> watcher = game->watchers.front();
  MissAsShown();
  EXPECT_THAT(SoundsPlayed(), testing::Contains(Stagehand::kMissSound));
  Step();
  EXPECT_EQ(watcher->anims.at(static_cast<int>(watcher->AnimIndex())), Stagehand::kMissAnswer);
}

}  // namespace tavi
