/*
 * Spoils baked files in several ways (missing, unreadable, cut short) and checks that the logged
 * complaint names the resource, its source and its baked file. A case either puts an entry in the
 * assets index and has it looked up, or hands a manifest entry straight to a speaker. The messages
 * end up in the fixture, where Logged() takes them; one that stays untaken fails the test when the
 * fixture ends.
 */
#include <SDL.h>

#include <functional>
#include <random>

#include "bake/sound/audio_file.h"
#include "engine/assets/assets.h"
#include "engine/graphics/font.h"
#include "engine/graphics/texture.h"
#include "platform/headless_platform.h"
#include "platform/mixer_speaker.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using NamingTest = GameTest;

void Play(const Manifest::Sound& sound) {
  // SDL reads this hint when audio is initialised, so it is set before the speaker exists.
  // Override priority lets it win over an SDL_AUDIODRIVER in the environment, and the test needs
  // no sound card.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  MixerSpeaker speaker;
  speaker.Play("UI/tap", sound, 1, false);
}

TEST_F(NamingTest, AMissingOrDamagedResourceIsNamedWithItsSource) {
  Assets::AddFile("damaged", "not what it should be");
  // A sound cut short still decodes, so it is known by its length. A hiss packs into more than its headers.
  bake::Signal hiss(bake::SamplesIn(4));
  // The fixed seed gives the same samples in each run.
  std::minstd_rand noise(1);
  for (float& sample : hiss) sample = std::uniform_real_distribution(-0.2f, 0.2f)(noise);
  const std::string sound4s = bake::EncodeOgg({hiss});
  // Half the bytes hold roughly two of the four seconds, so an entry that declares .seconds = 4
  // does not get the length it promises.
  Assets::AddFile("half.ogg", sound4s.substr(0, sound4s.size() / 2));
  const Manifest::Image picture{.file = "gone.image", .size = {4, 4}, .source = "content/pages/home.svg:37"};
  const Manifest::Sound sound{.file = "gone.ogg", .seconds = 1, .source = "content/sounds/ui.effects.yaml:2"};
  const struct {
    std::function<void()> use;
    std::string complaint;
  } cases[] = {
      {[&] { Assets::EditIndex().images["pages/home@0"] = picture; },
       R"(cannot read the picture "pages/home@0" (content/pages/home.svg:37): its baked file gone.image is missing)"},
      {[&] { (Assets::EditIndex().images["pages/home@0"] = picture).file = "damaged"; },
       R"(the picture "pages/home@0" (content/pages/home.svg:37) is damaged: its baked file damaged)"},
      {[&] { Play(sound); },
       R"(cannot read the sound "UI/tap" (content/sounds/ui.effects.yaml:2): its baked file gone.ogg is missing)"},
      {[&] { Play({.file = "damaged", .seconds = 1, .source = sound.source}); },
       R"(the sound "UI/tap" (content/sounds/ui.effects.yaml:2) is damaged: its baked file damaged cannot be decoded)"},
      {[&] { Play({.file = "damaged", .kind = Manifest::Sound::Kind::Music, .source = sound.source}); },
       R"(the sound "UI/tap" (content/sounds/ui.effects.yaml:2) is damaged: its baked file damaged cannot be decoded)"},
      {[&] { Play({.file = "half.ogg", .seconds = 4, .source = sound.source}); },
       R"(the sound "UI/tap" (content/sounds/ui.effects.yaml:2) is damaged: its baked file half.ogg is cut short)"},
      {[&] {
         HeadlessPlatform checking({}, true);
         checking.GetSpeaker().Play("UI/tap", {.file = "half.ogg", .seconds = 4, .source = sound.source}, 1, false);
       },
       R"(the sound "UI/tap" (content/sounds/ui.effects.yaml:2) is damaged: its baked file half.ogg is cut short)"},
      {[&] {
         HeadlessPlatform checking({}, true);  // As the automatic player runs the game.
         checking.GetSpeaker().Play("UI/tap", {.file = "damaged", .seconds = 1, .source = sound.source}, 1, false);
       },
       R"(the sound "UI/tap" (content/sounds/ui.effects.yaml:2) is damaged: its baked file damaged cannot be decoded)"},
      {[&] {
         Assets::EditIndex().fonts["Face"] = {"gone.ttf", "content/fonts/Face.ttf"};
         Font::Find("Face");
       },
       R"(cannot read the font "Face" (content/fonts/Face.ttf): its baked file gone.ttf is missing)"},
      {[&] {
         // A second name is needed: a font that failed once is not read again, so "Face" would
         // stay silent here.
         Assets::EditIndex().fonts["Face2"] = {"damaged", "content/fonts/Face2.ttf"};
         Font::Find("Face2");
       },
       R"(the font "Face2" (content/fonts/Face2.ttf) is damaged: its baked file damaged cannot be opened)"},
  };
  for (const auto& [use, complaint] : cases) {
    use();
    // The picture cases merely place an entry; the reading that complains happens here. Erasing
    // the entry afterwards keeps the later cases from entering this branch.
    if (Assets::Index().images.contains("pages/home@0")) {
      Texture::Find("pages/home@0")->Stored();
      Assets::EditIndex().images.erase("pages/home@0");
    }
    EXPECT_TRUE(Logged(complaint)) << complaint;
    Logged("");
  }
}

TEST_F(NamingTest, AFontThatCannotBeReadIsNamedOnceAndNotSoughtAgain) {
  Assets::EditIndex().fonts["Face"] = {"gone.ttf", "content/fonts/Face.ttf"};
  EXPECT_FALSE(Font::Find("Face"));
  EXPECT_TRUE(Logged("cannot read the font \"Face\""));
  // The file now exists but is no font. A second reading would log that "Face" is damaged, so
  // silence proves that the first failure was remembered.
  Assets::AddFile("gone.ttf", "not what it should be");
  EXPECT_FALSE(Font::Find("Face")) << "not read again";
  EXPECT_FALSE(Logged("font"));
}

}  // namespace
}  // namespace tavi
