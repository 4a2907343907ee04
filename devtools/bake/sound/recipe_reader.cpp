/*
 * Reads effect definitions from YAML into recipes, and reports a mistake at its place in the file.
 * ReadEffects first collects the definitions of all files by name, then gives each one an
 * EffectReader, so an effect can be like one that is defined later or elsewhere. A reader walks
 * its definition's layers recursively, and for `like` starts another reader, linked back to it so
 * that circles are noticed. Seeds and fingerprint belong to one reader: the seeds come from the
 * effect's name, and the fingerprint gathers the text of whatever it borrows.
 */
#include "bake/sound/recipe_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <random>
#include <regex>

#include "bake/core/text.h"
#include "bake/core/yaml_file.h"

namespace tavi::bake {
namespace {

struct Range {
  float least;
  float most;
};

constexpr Range kHertz{20, 12000};
constexpr Range kSeconds{0, 30};
constexpr Range kLength{0.002f, 30};
constexpr Range kSemitones{-36, 36};
constexpr Range kShare{0, 1};
constexpr Range kGain{0, 10};

template <class T>
using Choices = std::map<std::string_view, T>;

const Choices<Tone::Wave> kWaves = {{"sine", Tone::Wave::Sine},
                                    {"triangle", Tone::Wave::Triangle},
                                    {"square", Tone::Wave::Square},
                                    {"saw", Tone::Wave::Saw}};

// The points are spread evenly over the layer: "flat", with 11 points, reaches full gain after a
// tenth of the length and holds it until eight tenths.
const Choices<Glide> kShapes = {{"pluck", {1, 0.58f, 0.33f, 0.18f, 0.1f, 0.05f, 0.02f, 0}},
                                {"swell", {0, 0.4f, 0.9f, 1, 0.75f, 0.4f, 0.13f, 0}},
                                {"rise", {0, 0.08f, 0.2f, 0.38f, 0.6f, 0.85f, 1, 0}},
                                {"flat", {0, 1, 1, 1, 1, 1, 1, 1, 1, 0.6f, 0}}};

/// The first three resonances of a small child's mouth.
const Choices<std::array<float, 3>> kVowels = {{"a", {1050, 1600, 3300}}, {"e", {720, 2400, 3500}},
                                               {"i", {420, 3000, 3700}},  {"o", {650, 1100, 3200}},
                                               {"u", {450, 1000, 3100}},  {"m", {300, 420, 600}}};

/// Each source, with the keys that only it takes.
const Choices<std::vector<std::string_view>> kSources = {{"tone", {"wave", "vibrato", "vowel"}},
                                                         {"noise", {"q"}},
                                                         {"play", {"notes", "step"}},
                                                         {"like", {}},
                                                         {"layers", {}}};
const std::vector<std::string_view> kLayerKeys = {"pitch", "for",   "shape", "tremolo", "lowpass", "highpass", "repeat",
                                                  "every", "climb", "decay", "vary",    "reverb",  "volume",   "at"};
const std::vector<std::string_view> kEffectKeys = {"level", "loop"};

/// "C4" is 60; a plain number is itself.
std::optional<int> ParseKey(const std::string& note) {
  static const std::regex kNote(R"(([A-G])([#b]?)([0-8])|(\d{1,2}))");
  std::smatch parts;
  if (!std::regex_match(note, parts, kNote)) return std::nullopt;
  if (parts[4].matched) return std::stoi(note);
  // The index in the string is the number of semitones above C: D is at 2, F at 5, B at 11. "Bb3"
  // gives 12 * 4 + 11 - 1 = 58, and the highest, "B#8", gives 120.
  const auto letter = static_cast<int>(std::string_view("C D EF G A B").find(note[0]));
  return 12 * (std::stoi(parts[3]) + 1) + letter + (parts[2] == "#") - (parts[2] == "b");
}

// An empty list comes back as a single node and so reaches the caller's own check as a wrong
// value. Glides therefore have at least one point, which Along needs.
std::vector<YAML::Node> OneOrMore(const YAML::Node& node) {
  if (node.IsSequence() && node.size() > 0) return {node.begin(), node.end()};
  return {node};
}

struct Definition {
  const YamlFile* file;
  YAML::Node name;
  YAML::Node body;
};

using Definitions = std::map<std::string, Definition>;

/// Reads one effect, and through further readers those that it is like.
class EffectReader {
 public:
  EffectReader(const Definitions& all, const Definition& own, const EffectReader* borrower = nullptr)
      : all_(all), own_(own), file_(*own.file), borrower_(borrower) {
    // Seeding from the name keeps an effect's noise the same from run to run, whatever other
    // effects are added or removed.
    std::seed_seq letters(own.name.Scalar().begin(), own.name.Scalar().end());
    seeds_.seed(letters);
  }

  Effect Read() {
    const YAML::Node& body = own_.body;
    // The name counts because the seeds come from it. Borrow appends to this while the layers are
    // read, so it is copied out at the end.
    fingerprint_ = own_.name.Scalar() + ": " + YAML::Dump(body);
    Recipe recipe;
    if (body.IsSequence()) {
      recipe.layer.source = ReadMix(body);
    } else {
      recipe = {ReadLayer(body, kEffectKeys), Number(body["level"], {-10, 2}).value_or(0),
                Number(body["loop"], {0.1f, kSeconds.most})};
    }
    return {own_.name.Scalar(), file_.At(own_.name), std::move(recipe), fingerprint_};
  }

 private:
  Layer ReadLayer(const YAML::Node& node, const std::vector<std::string_view>& moreKeys = {}) {
    CheckKeys(node, moreKeys);
    // A layer draws its seed before its parts draw theirs, in the order of reading. A layer
    // inserted in front therefore changes the seeds of those after it in the same effect.
    Layer layer{.pitch = Number(node["pitch"], kSemitones).value_or(0),
                .seconds = Number(node["for"], kLength),
                .shape = ReadShape(node),
                .tremolo = ReadWobble(node["tremolo"], kShare),
                .lowpass = Number(node["lowpass"], kHertz),
                .highpass = Number(node["highpass"], kHertz),
                .repetition = ReadRepetition(node),
                .reverb = Number(node["reverb"], kShare).value_or(0),
                .volume = Number(node["volume"], kGain).value_or(1),
                .at = Number(node["at"], kSeconds).value_or(0),
                .seed = static_cast<std::uint32_t>(seeds_())};
    // CheckKeys lets one source through, so just one of these applies. With both `tone` and
    // `noise`, it finds `noise` first, alphabetically, and rejects `tone` as an unknown key.
    if (node["tone"]) layer.source = ReadTone(node);
    if (node["noise"]) {
      layer.source = Noise{ReadGlide(node["noise"], kHertz), Number(node["q"], {0.1f, 50}).value_or(1)};
    }
    if (node["play"]) layer.source = ReadNotes(node);
    // Wrapped in a mix of one, so that this layer's pitch, shape and the rest act on top of the
    // borrowed layer's own, without replacing them.
    if (node["like"]) layer.source = Layer::Mix{Borrow(node["like"])};
    if (node["layers"]) layer.source = ReadMix(node["layers"]);
    return layer;
  }

  void CheckKeys(const YAML::Node& node, std::vector<std::string_view> known) const {
    const auto source = std::ranges::find_if(
        kSources, [&](const auto& each) { return node.IsMap() && node[std::string(each.first)].IsDefined(); });
    // Fail has to throw here, since the next line reads through `source`.
    if (source == kSources.end()) file_.Fail(node, "a layer needs a source: tone, noise, play, like or layers");
    known.insert(known.end(), source->second.begin(), source->second.end());
    known.insert(known.end(), kLayerKeys.begin(), kLayerKeys.end());
    for (const YamlFile::Entry& entry : file_.Entries(node)) {
      const std::string& key = entry.key.Scalar();
      if (key == source->first || std::ranges::find(known, key) != known.end()) continue;
      file_.Fail(entry.key, fmt::format("unknown key \"{}\" beside \"{}\" (known: {})", key, source->first,
                                        fmt::join(known, ", ")));
    }
  }

  Layer::Mix ReadMix(const YAML::Node& list) {
    Layer::Mix mix;
    for (const YAML::Node& node : OneOrMore(list)) mix.push_back(ReadLayer(node));
    return mix;
  }

  Layer Borrow(const YAML::Node& name) {
    const auto other = all_.find(file_.Text(name));
    if (other == all_.end()) file_.Fail(name, fmt::format("there is no effect \"{}\"", name.Scalar()));
    // Climbs from this reader through those that are waiting for it. If A is like B and B is like
    // A, B's reader finds A above it; otherwise the readers would start each other endlessly.
    // Addresses can be compared because both sides refer to entries of the same map.
    for (const EffectReader* reader = this; reader; reader = reader->borrower_) {
      if (&reader->own_ == &other->second) file_.Fail(name, fmt::format("\"{}\" is like itself", name.Scalar()));
    }
    // The other effect is read with its own seeds, so the borrowed layer has the noise it has
    // there. Its level and loop are dropped; just the layer is returned.
    Effect borrowed = EffectReader(all_, other->second, this).Read();
    fingerprint_ += borrowed.fingerprint;
    return std::move(borrowed.recipe.layer);
  }

  Tone ReadTone(const YAML::Node& node) const {
    Tone tone{.hertz = ReadGlide(node["tone"], kHertz), .vibrato = ReadWobble(node["vibrato"], {0, 12})};
    if (node["wave"]) tone.wave = Choose(node["wave"], kWaves);
    if (!node["vowel"]) return tone;
    for (const YAML::Node& vowel : OneOrMore(node["vowel"])) {
      const auto& formants = Choose(vowel, kVowels);
      tone.formants.resize(formants.size());
      // Resonance i glides through the i-th number of each vowel: `a` then `i` give {1050, 420},
      // {1600, 3000} and {3300, 3700}.
      for (std::size_t i = 0; i < formants.size(); ++i) tone.formants[i].push_back(formants[i]);
    }
    return tone;
  }

  Notes ReadNotes(const YAML::Node& node) const {
    const std::optional<Instrument> instrument = FindInstrument(file_.Text(node["play"]));
    if (!instrument) file_.Fail(node["play"], fmt::format("there is no instrument \"{}\"", node["play"].Scalar()));
    Notes notes{.instrument = *instrument, .step = Number(node["step"], kSeconds).value_or(0.08f)};
    // "C4+E4 - G4" becomes {60, 64}, {} and {67}; the empty chord still takes up a step.
    for (const std::string& chord : Split(node["notes"] ? file_.Text(node["notes"]) : "C4")) {
      std::vector<int>& keys = notes.chords.emplace_back();
      if (chord == "-") continue;
      for (const std::string& note : Split(chord, "+")) {
        const std::optional<int> key = ParseKey(note);
        if (!key) file_.Fail(node["notes"], fmt::format("\"{}\" is not a note", note));
        keys.push_back(*key);
      }
    }
    return notes;
  }

  Glide ReadShape(const YAML::Node& node) const {
    const YAML::Node shape = node["shape"];
    // Played notes and mixes get no shape by default, which for notes also leaves the instrument's
    // length uncut.
    if (!shape) return node["tone"] || node["noise"] ? kShapes.at("pluck") : Glide{};
    return shape.IsSequence() ? ReadGlide(shape, kGain) : Choose(shape, kShapes);
  }

  Repetition ReadRepetition(const YAML::Node& node) const {
    // Without a spacing the copies would all start at 0, on top of each other.
    if (node["repeat"] && !node["every"]) file_.Fail(node, "\"repeat\" needs \"every\"");
    return {.count = static_cast<int>(Number(node["repeat"], {1, 500}).value_or(1)),
            .every = Number(node["every"], kSeconds).value_or(0),
            .climb = Number(node["climb"], {-12, 12}).value_or(0),
            .decay = Number(node["decay"], {0, 2}).value_or(1),
            .vary = Number(node["vary"], kShare).value_or(0)};
  }

  Wobble ReadWobble(const YAML::Node& node, Range depth) const {
    if (!node) return {};
    if (!node.IsSequence() || node.size() != 2) file_.Fail(node, "expected [Hz, depth]");
    return {*Number(node[0], {0, 1000}), *Number(node[1], depth)};
  }

  Glide ReadGlide(const YAML::Node& node, Range range) const {
    Glide glide;
    for (const YAML::Node& point : OneOrMore(node)) glide.push_back(*Number(point, range));
    return glide;
  }

  // Gives nothing for a missing key, so that each caller chooses its own default; a number below
  // or above the range stops the reading.
  std::optional<float> Number(const YAML::Node& node, Range range) const {
    if (!node) return std::nullopt;
    const float number = file_.Number(node);
    if (number < range.least || number > range.most) {
      file_.Fail(node, fmt::format("expected {} to {}, not {}", range.least, range.most, number));
    }
    return number;
  }

  template <class T>
  const T& Choose(const YAML::Node& node, const Choices<T>& choices) const {
    if (const auto chosen = choices.find(file_.Text(node)); chosen != choices.end()) return chosen->second;
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    // Nothing is returned after this, so Fail must not come back.
    file_.Fail(node, fmt::format("expected one of: {}", fmt::join(names, ", ")));
  }

  const Definitions& all_;
  const Definition& own_;
  const YamlFile& file_;
  const EffectReader* borrower_;
  std::mt19937 seeds_;
  std::string fingerprint_;
};

}  // namespace

std::vector<Effect> ReadEffects(const Content& content) {
  // A deque, because the definitions and readers keep pointers to the files, and a growing vector
  // would move them.
  std::deque<YamlFile> files;
  Definitions all;
  for (const Source* source : content.WithEnding(".effects.yaml")) {
    const YamlFile& file = files.emplace_back(*source);
    for (const auto& [name, body] : file.Entries(file.Root())) {
      const auto [first, isNew] = all.try_emplace(name.Scalar(), Definition{&file, name, body});
      if (isNew) continue;
      file.Fail(name, fmt::format("the name \"{}\" is already taken, at {}", name.Scalar(),
                                  first->second.file->At(first->second.name).Text()));
    }
  }
  std::vector<Effect> effects;
  // The map makes this the order of names. A borrowed effect is read again for each borrower.
  for (const auto& entry : all) effects.push_back(EffectReader(all, entry.second).Read());
  return effects;
}

}  // namespace tavi::bake
