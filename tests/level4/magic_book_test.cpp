// The magic book, played with the pointer as a child would.

#include <gmock/gmock.h>

#include "level4/magicbook/make_magic_book_popup.h"
#include "support/game_test.h"

namespace tavi::Level4 {
namespace {

class MagicBookTest : public GameTest {
 protected:
  MagicBookTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    game = BasePopUp::Show<MakeMagicBookPopup>("MakeMagicBookPopup");
  }

  Ref<MakeMagicBookPopup> game;
};

TEST_F(MagicBookTest, ThePaperIsPickedUpAnywhereOnItAndTurnsAPage) {
  ASSERT_TRUE(RunUntil([this] { return game->handTip->IsActive(); }));
  const Ref<Node> paper = game->InBottom("PaperTool");
  const Ref<Node> page = game->page.at(0);
  Press(ToScreen(paper->WorldRect().Center()));  // where the unseen pictures wait too
  MoveTo(ToScreen(game->InBottom("BookTarget")->Position()), 20);
  Release();
  EXPECT_TRUE(RunUntil([page] { return !page->IsActive(); }, 2)) << "the first page is turned";
}

}  // namespace
}  // namespace tavi::Level4
