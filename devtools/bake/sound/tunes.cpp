/*
 * Turns ABC tunes into looping music: abc2midi makes MIDI of the notation, the soundfont plays it,
 * and the result is mastered with the score's length. Tunes are baked in parallel. Reading and
 * checking the score belongs to making the sound, so it is skipped when the cache has one for the
 * same text, but the title is read on every bake because it names the sound.
 */
#include "bake/sound/tunes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "bake/core/parallel.h"
#include "bake/core/text.h"
#include "bake/sound/sound_asset.h"
#include "bake/sound/soundfont.h"
#include "bake/sound/workshop.h"

namespace tavi::bake {
namespace {

std::string TitleOf(const Source& tune) {
  for (const std::string& line : Split(tune.text, "\n")) {
    if (line.starts_with("T:")) return std::string(Trim(line.substr(2)));
  }
  throw SourceError(tune.At(), "a tune needs a title (T:), which is its name");
}

/// The line of the tune's metre, or 0.
int MetreLine(const Source& tune) {
  const std::string_view text = tune.text;
  const std::size_t metre = text.starts_with("M:") ? 0 : text.find("\nM:");
  return metre == std::string_view::npos ? 0
                                         : static_cast<int>(std::ranges::count(text.substr(0, metre + 1), '\n')) + 1;
}

/// abc2midi carries on after a mistake and reports success, so what it printed decides.
Score ReadScore(const Source& tune) {
  static const std::regex kComplaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
  const Workshop workshop;
  const fs::path midi = workshop.PathOf("tune.mid");
  const std::string printed = workshop.Run({"abc2midi", workshop.Write("tune.abc", tune.text), "-o", midi});
  // A warning stops the tune just as an error does. The first complaint is the one reported, at
  // the line it names.
  if (std::smatch complaint; std::regex_search(printed, complaint, kComplaint)) {
    throw SourceError(tune.At(std::stoi(complaint[1])), complaint.str(2));
  }
  // No MIDI file counts as an empty score, so both cases end in the same message.
  const Score score = fs::exists(midi) ? DecodeMidi(ReadFile(midi)) : Score{};
  if (score.seconds == 0) throw SourceError(tune.At(), "the tune has no notes");
  // Its last bar leads back into its first, so the loop point falls on a bar line.
  constexpr float kSlack = 0.01f;
  // The slack allows for rounding in the times: 7.995 bars pass as 8, while 7.5 are refused.
  if (std::abs(score.bars - std::round(score.bars)) > kSlack) {
    throw SourceError(
        tune.At(MetreLine(tune)),
        fmt::format("a tune loops, so it lasts a whole number of bars: this one lasts {:.2f}", score.bars));
  }
  return score;
}

}  // namespace

void BakeTunes(const Context& context) {
  ParallelForEach(context.content.WithEnding(".abc"), [&](const Source* tune) {
    const fs::path file = CachedSound(context.cache, Key(kSoundVersion, "tune", tune->text), tune->At(), [&] {
      const Score score = ReadScore(*tune);
      // The rendering outlasts the score by its ring, so the score's own length goes with it to
      // tell where the last bar ends.
      return MasterTune(PlayEnsemble(score), score.seconds);
    });
    AddSound(context, TitleOf(*tune), Manifest::Sound::Kind::Music, file, tune->At());
  });
}

}  // namespace tavi::bake
