/*
 * Writes small source files into a workshop's content folder, bakes them, and checks the tables,
 * the sounds and the number of results that had to be made anew. The fixture's readers look each
 * result up in the baked manifest, so they need a bake to have run first. Content, cache and
 * assets stay in place between bakes of one test, which lets a test change one source and see what
 * follows from it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "bake/bake.h"
#include "bake/sound/audio_file.h"
#include "bake/sound/dialogue.h"
#include "bake/sound/workshop.h"

namespace tavi::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SoundBakers : public testing::Test {
 protected:
  void Write(const std::string& path, std::string_view text) {
    fs::create_directories(Folder());
    WriteFile(Folder() / path, text);
  }

  /// Returns how many results were not in the cache.
  int BakeAll() {
    // A new Cache over the same folder: what an earlier call made can only come back from disk,
    // and Made() counts this bake alone.
    Cache cache(CacheFolder());
    Bake(Content(Folder()), cache, Assets());
    return cache.Made();
  }

  fs::path Folder() const { return workshop_.PathOf("content"); }
  fs::path CacheFolder() const { return workshop_.PathOf("cache"); }
  fs::path Assets() const { return workshop_.PathOf("assets"); }
  // The manifest is read again on each call, so after a second bake this gives the new file. A
  // sound that was not baked throws from at().
  fs::path FileOf(const std::string& sound) const { return Assets() / ReadManifest(Assets()).sounds.at(sound).file; }
  float Seconds(const std::string& sound) const { return ReadManifest(Assets()).sounds.at(sound).seconds; }
  std::string Table(const std::string& name) const {
    return ReadFile(Assets() / ReadManifest(Assets()).texts.at(name).file);
  }

 private:
  Workshop workshop_;
};

/// Of a plain tone, from its zero crossings.
float HertzAt(const Signal& signal, float seconds) {
  // A tenth of a second of a 400 Hz tone has 40 crossings. One crossing more or less is 10 Hz,
  // which is also the tolerance the tests allow.
  constexpr float kSpan = 0.1f;
  float crossings = 0;
  for (std::size_t i = SamplesIn(seconds); i < SamplesIn(seconds + kSpan); ++i) {
    // Only the rising crossings count, one for each cycle.
    if (signal.at(i) < 0 && signal.at(i + 1) >= 0) ++crossings;
  }
  return crossings / kSpan;
}

// A spoken line without a voice of its own gets one named after the file and its place, here
// Vo/start_1. The last line reuses a voice from another file, with its own role and subtitle.
TEST_F(SoundBakers, ADialogueGivesItsTableItsVoicesAndTheirTiming) {
  Write("shared.voices.yaml", "Vo/hello: {Tavi: Hello!}");
  Write("start.dialogue.yaml", R"(
- {animation: "1", Corin: 'Well, "hello" there!', delay: 0.5, effects: {0.5: Tool/a, 1: Tool/b}}
- {animation: "2", end: rest, tap: bubble, side: Right}
- {Narrator: 'A "quoted" end.', voice: Vo/end, endsPassage: true}
- {voice: Vo/hello, role: Tavi, subtitle: Hi}
)");
  BakeAll();
  // Fields that hold a comma or a quote are quoted, with inner quotes doubled. Left and a delay of
  // 0 are what a line gets when it names neither.
  EXPECT_THAT(Table("start"), testing::EndsWith(R"(passage end
Left,Corin,0.5,Vo/start_1,"Well, ""hello"" there!",1,,,"0.5,Tool/a;1,Tool/b",
Right,,0,,,2,rest,bubble,,
Left,Narrator,0,Vo/end,"A ""quoted"" end.",,,,,1
Left,Tavi,0,Vo/hello,Hi,,,,,
)"));

  const Content content(Folder());
  Cache cache(CacheFolder());
  using testing::FieldsAre;
  // Each row carries the animation, the delay and the length of its voice. The second line has no
  // voice, so it lasts 0.
  EXPECT_THAT(DialogueRows(content, cache, *content.Find("start.dialogue.yaml")),
              testing::ElementsAre(FieldsAre("1", 0.5f, Seconds("Vo/start_1")), FieldsAre("2", 0, 0),
                                   FieldsAre("", 0, Seconds("Vo/end")), FieldsAre("", 0, Seconds("Vo/hello"))));
  EXPECT_GT(Seconds("Vo/start_1"), 0.8f);
}

// The role column is 1 for a sent message and 0 for the others.
TEST_F(SoundBakers, AChatGivesItsTable) {
  Write("phone.chat.yaml", "[{Corin: 'Hello, Tavi.'}, {Corin: Bye., sent: true}]");
  BakeAll();
  EXPECT_EQ(Table("phone"), "role,voice,text\n0,Vo/phone_1,\"Hello, Tavi.\"\n1,Vo/phone_2,Bye.\n");
}

TEST_F(SoundBakers, ARecordingTakesALinesPlace) {
  Signal hum(SamplesIn(1));
  // A hum at 300 Hz cannot be mistaken for speech, so finding that pitch in the result shows that
  // the recording was used. Both channels are equal, which keeps the tone whole in mono.
  for (std::size_t i = 0; i < hum.size(); ++i) hum[i] = 0.5f * std::sin(6.2832f * 300 * i / kSampleRate);
  Write("take.ogg", EncodeOgg({hum, hum}));
  Write("a.voices.yaml", "Vo/a: {Wenna: Hello., recording: take.ogg}");
  BakeAll();
  EXPECT_NEAR(HertzAt(ReadMono(FileOf("Vo/a")), 0.5f), 300, 10);
}

TEST_F(SoundBakers, APronunciationChangesOnlyTheLinesWithItsWord) {
  Write("a.voices.yaml", "{a: {Wenna: \"Tavi's bath.\"}, b: {Corin: \"Tavi's bath.\"}, c: {Wenna: A bath.}}");
  BakeAll();
  const float female = Seconds("a");
  const float male = Seconds("b");
  Write("a.pronunciation.yaml", "Tavi: t aa1 v iy0 l aa1 l aa1 l aa1");
  // Lines a and b hold the word, one for each of two speakers; c does not and comes from the
  // cache. The new phones are many more than the word needs, so both lines grow clearly longer.
  EXPECT_EQ(BakeAll(), 2);
  EXPECT_GT(Seconds("a"), female + 0.2f);
  EXPECT_GT(Seconds("b"), male + 0.2f);
}

TEST_F(SoundBakers, AnEffectFollowsTheOneItIsLike) {
  Write("a.effects.yaml", "{low: {tone: 400, for: 1, shape: flat}, other: {noise: 500}}");
  Write("b.effects.yaml", "high: {like: low, pitch: 12, repeat: 2, every: 1, climb: -5}");
  BakeAll();
  const Signal high = ReadMono(FileOf("high"));
  // Twelve semitones above 400 Hz is 800. The repeat starts at 1 s and is five semitones lower,
  // 800 * 2^(-5/12) = 599, so each is measured 0.2 s into its own second.
  EXPECT_NEAR(HertzAt(high, 0.2f), 800, 10);
  EXPECT_NEAR(HertzAt(high, 1.2f), 600, 10);

  Write("a.effects.yaml", "{low: {tone: 300, for: 1, shape: flat}, other: {noise: 500}}");
  // The changed effect and the one like it are made again, though the file of the latter is
  // untouched. The third effect shares the changed file and still comes from the cache.
  EXPECT_EQ(BakeAll(), 2);
  EXPECT_NEAR(HertzAt(ReadMono(FileOf("high")), 0.2f), 600, 10);
}

TEST_F(SoundBakers, LoopsKeepTheirLengthAndRingOnIntoTheirStart) {
  // The tone runs from 0.5 to 1.5 s in a loop of 1 s, so its second half wraps round to the start,
  // where it is heard at 0.1 s.
  Write("a.effects.yaml", "hum: {tone: 400, at: 0.5, for: 1, shape: flat, loop: 1}");
  Write("a.abc", "X:1\nT:tune\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nz4 |\nQ:1/4=60\nz3 c |\n");
  BakeAll();
  EXPECT_FLOAT_EQ(Seconds("hum"), 1);
  EXPECT_NEAR(HertzAt(ReadMono(FileOf("hum")), 0.1f), 400, 10);
  // Four beats at 120 a minute take 2 s and four at 60 take 4 s, 6 s together.
  EXPECT_NEAR(Seconds("tune"), 6, 0.005f);
  Signal firstRest = ReadMono(FileOf("tune"));
  firstRest.resize(SamplesIn(0.2f));
  // The tune opens with a rest, so a sound there can only be the last note ringing on across the
  // loop.
  EXPECT_GT(Peak(firstRest), 0.005f);
}

TEST_F(SoundBakers, TheSameSourcesGiveTheSameBytesWhateverIsBakedWithThem) {
  Write("b.effects.yaml", "effect: [{noise: 900, repeat: 3, every: 0.1, vary: 1}, {play: harp}, {play: stream}]");
  Write("b.voices.yaml", "{female: {Tavi: Hello.}, male: {Corin: Hello.}}");
  Write("b.abc", "X:1\nT:tune\nM:4/4\nL:1/4\nK:C\nCEGc |\n");
  const auto bytes = [&] {
    BakeAll();
    return ReadFile(FileOf("effect")) + ReadFile(FileOf("female")) + ReadFile(FileOf("male")) +
           ReadFile(FileOf("tune"));
  };
  const std::string alone = bytes();
  // Without the cache and the assets everything is made again, this time after sources that sort
  // earlier and use noise, the harp and a voice themselves. State carried from one sound to the
  // next would change the bytes.
  fs::remove_all(CacheFolder());
  fs::remove_all(Assets());
  Write("a.effects.yaml", "earlier: [{noise: 500}, {play: harp}]");
  Write("a.voices.yaml", "first: {Maris: Good night.}");
  // Comparing inside EXPECT_TRUE keeps a failure from printing whole sound files.
  EXPECT_TRUE(bytes() == alone);
}

TEST_F(SoundBakers, MistakesAreReportedWithFileAndLine) {
  // Each message begins with the line number, which joins onto the file name. The bar cases count
  // beats: C | DEF | GAB is 1 + 3 + 3 = 7, no multiple of 3, and the 6/8 tune has 13 eighths. Both
  // are reported at the M: line.
  const struct {
    std::string file, text, message;
  } cases[] = {
      {"a.voices.yaml", "\na: {Wena: Hello.}", ":2: \"Wena\" is neither a speaker"},
      {"a.voices.yaml", "a: {Wenna: Hello, you.}", ":1: \"you.\" is neither a speaker"},
      {"a.voices.yaml", "a: {Wenna: Hello., recording: gone.wav}", ":1: there is no content/gone.wav"},
      {"a.dialogue.yaml", "- {}\n- {side: Up}", ":2: expected Left, Right or None"},
      {"a.pronunciation.yaml", "Tavi: t aa1)) (quit", ":1: expected CMU phones"},
      {"a.effects.yaml", "a:\n- {tone: 400}\n- {tone: 400, q: 2}", ":3: unknown key \"q\""},
      {"a.effects.yaml", "a: {like: b}\nb: {like: a}", ":2: \"a\" is like itself"},
      {"a.effects.yaml", "a: {like: b}", ":1: there is no effect \"b\""},
      {"a.effects.yaml", "a: {play: harp, notes: C4 H4}", ":1: \"H4\" is not a note"},
      {"a.effects.yaml", "a: {tone: 400, for: -1}", ":1: expected 0.002 to 30"},
      {"a.effects.yaml", "\na: [{tone: 400, volume: 0}]", ":2: the sound is silent"},
      {"a.abc", "X:1\nT:a\nM:4/4\nL:1/4\nK:C\nCDEF |\nCDE | CDEF |\n", ":7: "},
      {"a.abc", "X:1\nT:a\nM:3/4\nL:1/4\nK:C\nC | DEF | GAB |\n",
       ":3: a tune loops, so it lasts a whole number of bars"},
      {"a.abc", "X:1\nT:a\nM:6/8\nL:1/8\nK:C\nC | DEF GAB | cde fga |\n", ":3: a tune loops"},
  };
  for (const auto& mistake : cases) {
    // The mistake of the case before would otherwise still be there and fail this bake first.
    fs::remove_all(Folder());
    Write(mistake.file, mistake.text);
    EXPECT_THAT([&] { BakeAll(); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.file + mistake.message)))
        << mistake.text;
  }
}

}  // namespace
}  // namespace tavi::bake
