// The close-ups of the garden cover the whole window, so that the garden under them need not be drawn. The breakfast
// table is left out: it lies on the kitchen, which hides the garden by itself.

#include <gmock/gmock.h>

#include "engine/graphics/texture.h"

namespace tavi {
namespace {

class Level2BackdropTest : public GameTest {};

TEST_F(Level2BackdropTest, EveryCloseUpIsOpaqueFromEdgeToEdge) {
  for (const char* backdrop :
       {"level2/food/food#kitchen", "level2/hair/hair#porch", "level2/shoes/shoes#lawn", "level2/legspa/legspa#shed",
        "level2/legspa/legspa#cushion", "level2/steam/steam#hut", "level2/massage/massage#mat",
        "level2/eyebrow/eyebrow#mirror", "level2/eyebrow/eyebrow#bench"}) {
    const TexturePtr picture = Texture::Find(backdrop);
    ASSERT_TRUE(picture) << backdrop;
    EXPECT_TRUE(picture->IsOpaque()) << backdrop << " lets what is under it show through";
  }
}

}  // namespace
}  // namespace tavi
