/*
 * Opens the photo and postcard popups as a player would, answers the device's panels, and decodes
 * the picture that lands in the album. The world is green and the canvas carries a red sheet, so
 * the colour of a pixel tells whether the interface got into the photo. Setting permissionOutcome
 * or shareOutcome decides an answer beforehand; without the former, a panel asks.
 */
#include <gmock/gmock.h>

#include "bridge/bridge_test.h"
#include "bridge/photo/menu_popup.h"
#include "bridge/photo/photo_pop_up.h"
#include "engine/graphics/pixels.h"
#include "engine/ui/button.h"
#include "support/snapshot.h"

namespace tavi {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr const char* kSaveFailed = "Fail to save. This app does not have the access to your photos or videos.";

/// A green world, half hidden by a red sheet on the canvas.
class PictureTest : public BridgeTest {
 protected:
  PictureTest() {
    // The green sprite has the size of the whole photo. The sheet takes no hits, so taps still
    // reach the buttons.
    DefineSprite("green", Pixels(768, 1152, {0, 255, 0, 255}));
    Make("sprite: green");
    Make("{space: canvas, size: [768, 600], Image: {color: '#ff0000', hit: false}}", Named("Canvas"));
  }

  void Open(const char* button) {
    const Ref<Node> opener = Instantiate(button, Named("Canvas"));
    Tap(opener);
    // A second click right after the tap must not open a second popup; the tests count the popups
    // to be sure.
    opener->Get<Button>()->onClick.Raise();
    RunFor(2);
  }

  void TapAndWait(const char* button) {
    Tap(Named(button));
    RunFor(1.1f);
  }

  Pixels OnlyPictureIn(const std::string& album) {
    const std::vector<std::string> files = Album(album);
    EXPECT_EQ(files.size(), 1);
    const std::string bytes = Host().GetStorage().Read(files.at(0)).value();
    EXPECT_TRUE(bytes.starts_with("\xff\xd8")) << "a JPEG, whatever its name";
    return Pixels::Decode(bytes).value();
  }

  // The picture comes back from a JPEG, so its colours are only nearly pure.
  static bool IsGreen(Rgba pixel) { return pixel.g > 240 && pixel.r < 15 && pixel.b < 15; }
};

TEST_F(PictureTest, APhotoShowsTheWorldAndTheLogoAndEndsInTheAlbum) {
  Open("CameraButton");
  EXPECT_EQ(Node::Root().AllInChildren<PhotoPopUp>().size(), 1);
  // Helper nodes used while taking the photo have to be gone afterwards.
  EXPECT_FALSE(Node::FindByName("PhotoLogo") || Node::FindByName("__temp"));

  TapAndWait("Save");
  Answer("Cancel");
  EXPECT_EQ(PanelText(), kSaveFailed);
  Answer("Accept");
  EXPECT_THAT(Album("Pavlora2"), IsEmpty());

  // A refusal is not final: saving again asks again.
  TapAndWait("Save");
  Answer("Accept");
  EXPECT_EQ(PanelText(), "Saved succesfully.");
  const Pixels photo = OnlyPictureIn("Pavlora2");
  EXPECT_EQ(Vec2(photo.width, photo.height), Vec2(768, 1152));
  // The middle of the picture, where the red sheet would show if the canvas were in it.
  EXPECT_TRUE(IsGreen(photo.At(384, 576)));
  EXPECT_FALSE(IsGreen(photo.At(132, 40))) << "the title's ribbon, low on the left";

  Answer("Accept");
  TapAndWait("Close");
  EXPECT_FALSE(Node::Root().InChildren<PhotoPopUp>());
}

TEST_F(PictureTest, ACameraZoneNarrowsThePhoto) {
  // The two corners span 4 by 2 units, which gives 400 by 200 pixels at 100 a unit. The frame
  // keeps that 2 to 1 shape as 540 by 270, plus a fixed border.
  Make("{tag: CameraZone, children: [{name: A, position: [-2, 1]}, {name: B, position: [2, -1]}]}");
  Device().permissionOutcome = true;
  Open("CameraButton");
  TapAndWait("Save");
  const Pixels photo = OnlyPictureIn("Pavlora2");
  EXPECT_EQ(Vec2(photo.width, photo.height), Vec2(400, 200));
  EXPECT_TRUE(Near(Named("Frame")->Size(), Vec2(540 + 68, 270 + 138)));
}

TEST_F(PictureTest, AnAnswerThatComesTooEarlyOrTooLateSavesNothing) {
  Device().permissionOutcome = true;
  const auto photo = BasePopUp::Show<PhotoPopUp>("PhotoPopUp");
  // The popup has only just been created, so there is no photo yet to save or send.
  photo->OnClickDown();
  photo->OnClickEmail();
  RunFor(2);
  EXPECT_EQ(Panel(), "");
  EXPECT_THAT(Host().programsStarted, IsEmpty());

  // From here on the panel asks again, which lets the popup close while the question is still
  // open. The yes then comes too late.
  Device().permissionOutcome.reset();
  photo->OnClickDown();
  photo->OnClickClose();
  RunFor(1);
  Answer("Accept");
  EXPECT_EQ(Panel(), "");
  EXPECT_THAT(Album("Pavlora2"), IsEmpty());
}

TEST_F(PictureTest, SharingHandsTheFileToTheMailProgramAndTellsTheResult) {
  Open("CameraButton");
  TapAndWait("Mail");
  EXPECT_THAT(Host().programsStarted,
              ElementsAre(ElementsAre("xdg-email", "--utf8", "--subject", "Pavlora 2", "--body",
                                      "The 1920s Pavlora is soooo cool~~~ ", "--attach", EndsWith("/screenshot.png"))));
  EXPECT_EQ(PanelText(), "Successefully shared.");
  Answer("Accept");

  // The sharing fails although the mail program was there, and the player is told so.
  Device().shareOutcome = false;
  TapAndWait("Friends");
  EXPECT_EQ(PanelText(), "Fail to share. Please check your setting.");
}

TEST_F(PictureTest, OnAnIPhoneOnlyThePostcardTellsOfARefusal) {
  Device().kind = RuntimePlatform::IPhone;
  Device().permissionOutcome = false;
  Open("CameraButton");
  TapAndWait("Save");
  // The photo popup stays silent about the refusal here, while the postcard below reports it.
  EXPECT_EQ(Panel(), "");
  TapAndWait("Close");

  Open("PostcardButton");
  TapAndWait("Save");
  EXPECT_EQ(PanelText(), kSaveFailed);
}

TEST_F(PictureTest, ThePostcardIsSavedByItselfAndCanThenBeShared) {
  Open("PostcardButton");
  EXPECT_EQ(Node::Root().AllInChildren<MenuPopup>().size(), 1);
  EXPECT_THAT(SoundsPlayed(), testing::Contains("Vo/postcard"));
  // The share button appears only once the card has been saved.
  EXPECT_FALSE(Named("Share")->IsActive());
  TapAndWait("Save");
  // The first answer grants the permission, the second closes the note about the result.
  Answer("Accept");
  Answer("Accept");

  const Pixels card = OnlyPictureIn("Glacento");
  EXPECT_EQ(Vec2(card.width, card.height), Vec2(620, 860));
  EXPECT_GT(card.At(310, 520).b, 200) << "the sea or the sky";
  EXPECT_GT(card.At(0, 0).r, 200) << "white round its corners";

  TapAndWait("Share");
  // Unlike the photo's mail, this one has no subject.
  EXPECT_THAT(Host().programsStarted,
              ElementsAre(ElementsAre("xdg-email", "--utf8", "--body", "content ", "--attach", testing::_)));
  Answer("Accept");
  On<MenuPopup>("MenuPopup")->Close();
  RunFor(2);
  EXPECT_FALSE(Node::Root().InChildren<MenuPopup>());
}

}  // namespace
}  // namespace tavi
