/*
 * Reads a rig's clips from YAML, following `like` to the lists it inherits from. ListReader finds
 * each list, reads the inherited ones first and lets the list's own entries write over them, all
 * into one ClipList. For each clip it makes a ClipReader, which turns the names of parts,
 * properties and displays into addresses and numbers. Unknown parts and displays are errors in the
 * rig's own list but are skipped in an inherited one. The digest gathers the name and the source
 * text of each list read.
 */
#include "bake/rig/clip_source.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/core/text.h"
#include "bake/core/yaml_file.h"
#include "bake/drawing/svg_syntax.h"
#include "bake/rig/rig.h"
#include "engine/core/parse.h"

namespace tavi::bake {
namespace {

using Channel = RigData::Channel;
using Values = std::vector<std::pair<Address, float>>;

constexpr std::string_view kEnding = ".clips.yaml";
constexpr float kCueSeconds = 0.6f;

/// Reads clips from one file into a rig's terms. What is inherited may name parts and displays that the rig lacks.
class ClipReader {
 public:
  ClipReader(const YamlFile& yaml, const Rig& rig, bool inherited) : yaml_(yaml), rig_(rig), inherited_(inherited) {}

  /// Writes over what `clip` has, channel by channel.
  void Read(const YAML::Node& node, ClipSource& clip) const {
    // Scalar entries and `events` replace what was inherited, `keys` replaces curve by curve, and
    // `stage` adds its cues and plays to those already there.
    yaml_.AllowKeys(node, {"length", "loop", "keep", "after", "keys", "events", "stage"});
    for (const auto& [key, value] : yaml_.Entries(node)) {
      const std::string& name = key.Scalar();
      if (name == "length") clip.length = Seconds(value);
      if (name == "loop") clip.loop = yaml_.Flag(value);
      if (name == "keep") clip.keep = yaml_.Flag(value);
      if (name == "after") clip.after = yaml_.Text(value);
      if (name == "keys") ReadKeys(value, clip);
      if (name == "events") clip.events = ReadEvents(value);
      if (name == "stage") ReadStage(value, clip);
    }
  }

 private:
  float Seconds(const YAML::Node& node) const {
    const float seconds = yaml_.Number(node);
    if (seconds < 0 || seconds > 600) yaml_.Fail(node, "a time is between 0 and 600 seconds");
    return seconds;
  }

  /// The parts that "armL, armR" names.
  std::vector<int> Parts(const YAML::Node& key) const {
    // An inherited list may leave this empty. The caller's loop then does not run, so the
    // properties under that name are not even parsed.
    std::vector<int> parts;
    for (const std::string& name : Split(key.Scalar(), ",")) {
      if (const std::optional<int> part = rig_.FindPart(name)) {
        parts.push_back(*part);
      } else if (!inherited_) {
        yaml_.Fail(key, fmt::format("{} has no part \"{}\"", rig_.name, name));
      }
    }
    return parts;
  }

  void ReadKeys(const YAML::Node& keys, ClipSource& clip) const {
    for (const auto& [names, properties] : yaml_.Entries(keys)) {
      for (const int part : Parts(names)) {
        for (const auto& [property, value] : yaml_.Entries(properties)) {
          // Replaces the whole curve of one address and leaves the others: a clip that rewrites
          // only `turn` keeps the inherited `move`.
          for (auto& [address, curve] : ReadCurves(part, property, value)) clip.keys[address] = std::move(curve);
        }
      }
    }
  }

  std::map<Address, Curve> ReadCurves(int part, const YAML::Node& property, const YAML::Node& node) const {
    // The map puts the keys in order of time, which the ramps below rely on. A bare value counts
    // as one key at 0. Of two keys with the same time, emplace keeps the first.
    std::map<float, YAML::Node> keys;
    if (!node.IsMap()) keys.emplace(0, node);
    for (const auto& [time, value] : node.IsMap() ? yaml_.Entries(node) : std::vector<YamlFile::Entry>{}) {
      keys.emplace(Seconds(time), value);
    }
    std::map<Address, Curve> curves;
    for (const auto& [time, key] : keys) {
      std::vector<YAML::Node> items = YamlFile::Items(key);
      // A last item that is not a number is the easing, as in [10, 20, step]. With a single item
      // it is the value itself, so the name of a display is not taken for an easing.
      const bool eased = items.size() > 1 && !ParseNumber(yaml_.Text(items.back()));
      const bool steps = eased && items.back().Scalar() == "step";
      const Ease ease = eased && !steps ? ReadEase(items.back()) : Ease::InOutSine;
      if (eased) items.pop_back();
      // Unwraps values that are grouped beside their easing, as in [[10, 20], step].
      if (items.size() == 1 && items[0].IsSequence()) items = YamlFile::Items(items[0]);
      for (const auto& [address, value] : ReadValues(part, property, items)) {
        // A new curve begins with the value of its first key, so nothing moves before that key is
        // reached.
        Curve& curve = curves.try_emplace(address, value).first->second;
        // A key names the moment of arrival: after a curve that ends at 0.5, a key at 1.2 becomes
        // a ramp from 0.5 that lasts 0.7. A stepped key starts at its own time and lasts 0.
        const float start = steps || address.Steps() ? time : curve.End();
        curve.Add({start, time - start, value, ease});
      }
    }
    return curves;
  }

  Ease ReadEase(const YAML::Node& node) const {
    if (const std::optional<Ease> ease = ParseEase(yaml_.Text(node))) return *ease;
    // There is no return after this line, so the function depends on Fail throwing.
    yaml_.Fail(node, fmt::format("unknown easing \"{}\"", node.Scalar()));
  }

  Values ReadValues(int part, const YAML::Node& property, const std::vector<YAML::Node>& items) const {
    const std::string& name = property.Scalar();
    const auto numbers = [&](std::initializer_list<Channel> channels, bool oneForAll = false) {
      // One number can serve all channels if oneForAll is set: `scale: 1.2` fills both axes,
      // because the index below wraps to 0. An empty list fails here, before that remainder could
      // divide by zero.
      if (items.size() != channels.size() && !(oneForAll && items.size() == 1)) {
        yaml_.Fail(items.empty() ? property : items[0], fmt::format("{} takes {} number(s)", name, channels.size()));
      }
      Values values;
      for (const Channel channel : channels) {
        values.push_back({{part, channel}, yaml_.Number(items[values.size() % items.size()])});
      }
      return values;
    };
    if (name == "move") return numbers({Channel::X, Channel::Y});
    if (name == "turn") return numbers({Channel::Rotation});
    if (name == "scale") return numbers({Channel::ScaleX, Channel::ScaleY}, true);
    if (name == "alpha") return numbers({Channel::Alpha});
    if (name == "color" && items.size() == 1) return ReadColor(part, items[0]);
    if (name == "color") return numbers({Channel::Red, Channel::Green, Channel::Blue});
    if (!IsOneOf(name, {"show", "order"}) && name.find('.') == name.npos) {
      yaml_.Fail(property,
                 fmt::format("unknown key \"{}\" (known: move, turn, scale, show, alpha, color, order)", name));
    }
    if (items.size() != 1) yaml_.Fail(property, fmt::format("{} takes one value", name));
    // A name with a dot is a field and is kept whole in the address. This comes before the slot
    // check, so a part without displays can have fields too.
    if (name.find('.') != name.npos) return {{{part, Channel::Field, name}, ReadField(items[0])}};
    // The part can be negative, so that test has to come before the index.
    if (part < 0 || rig_.parts[part].displays.empty()) {
      if (inherited_) return {};
      yaml_.Fail(property, fmt::format("only a slot has {}", name));
    }
    return name == "order" ? numbers({Channel::Order}) : ReadDisplay(part, items[0]);
  }

  float ReadField(const YAML::Node& node) const {
    // Flags share the channel of numbers: true is stored as 1 and false as 0.
    return IsOneOf(yaml_.Text(node), {"true", "false"}) ? yaml_.Flag(node) : yaml_.Number(node);
  }

  Values ReadColor(int part, const YAML::Node& node) const {
    const std::optional<Color> color = ParseColor(yaml_.Text(node));
    // Transparency is refused here because alpha has a key and a channel of its own.
    if (!color || color->a != 1) yaml_.Fail(node, "a colour is \"#rrggbb\" or three numbers");
    return {{{part, Channel::Red}, color->r}, {{part, Channel::Green}, color->g}, {{part, Channel::Blue}, color->b}};
  }

  Values ReadDisplay(int part, const YAML::Node& node) const {
    const RigPart& slot = rig_.parts[part];
    if (const std::optional<int> display = slot.FindDisplay(yaml_.Text(node))) {
      // The curve stores the display's index in the slot, not its name, so it holds only for this
      // rig's order of displays.
      return {{{part, Channel::Display}, static_cast<float>(*display)}};
    }
    if (inherited_) return {};
    yaml_.Fail(node, fmt::format("\"{}\" has no display \"{}\"", slot.name, node.Scalar()));
  }

  std::vector<RigData::Event> ReadEvents(const YAML::Node& node) const {
    std::vector<RigData::Event> events;
    for (const auto& [time, list] : yaml_.Entries(node)) {
      for (const YAML::Node& item : YamlFile::Items(list)) events.push_back(ReadEvent(Seconds(time), item));
    }
    // ClipSource::Length takes the last event as the latest, which needs this order. Events at the
    // same time stay as they were listed.
    std::ranges::stable_sort(events, {}, &RigData::Event::time);
    return events;
  }

  RigData::Event ReadEvent(float time, const YAML::Node& node) const {
    if (!node.IsMap()) return {time, yaml_.Text(node)};
    yaml_.AllowKeys(node, {"text", "integer", "real"});
    RigData::Event event{time};
    if (const YAML::Node text = yaml_.Find(node, "text")) event.text = yaml_.Text(text);
    if (const YAML::Node integer = yaml_.Find(node, "integer")) event.integer = static_cast<int>(yaml_.Number(integer));
    if (const YAML::Node real = yaml_.Find(node, "real")) event.real = yaml_.Number(real);
    return event;
  }

  void ReadStage(const YAML::Node& stage, ClipSource& clip) const {
    for (const auto& [names, directions] : yaml_.Entries(stage)) {
      for (const int part : Parts(names)) {
        // Bare names in the list are gestures that start together at 0, as one Play in their
        // written order. Maps are cues with times of their own.
        std::vector<YAML::Node> cues = YamlFile::Items(directions), gestures;
        std::ranges::copy_if(cues, std::back_inserter(gestures), &YAML::Node::IsScalar);
        if (!gestures.empty()) clip.plays.push_back(ReadPlay(part, 0, gestures, names));
        for (const YAML::Node& cue : cues) {
          if (!cue.IsScalar()) ReadCue(part, cue, clip);
        }
      }
    }
    // Sorts the inherited cues together with the new ones. At equal times the inherited ones stay
    // first, as they were read first.
    std::ranges::stable_sort(clip.cues, {}, [](const ClipSource::Cue& cue) { return cue.ramp.start; });
    std::ranges::stable_sort(clip.plays, {}, &ClipSource::Play::at);
  }

  void ReadCue(int part, const YAML::Node& cue, ClipSource& clip) const {
    Ramp ramp{.seconds = kCueSeconds};
    // Timing is read before the loop, so `at`, `for` and `ease` apply to the whole cue wherever
    // they stand in it.
    if (const YAML::Node at = yaml_.Find(cue, "at")) ramp.start = Seconds(at);
    if (const YAML::Node seconds = yaml_.Find(cue, "for")) ramp.seconds = Seconds(seconds);
    if (const YAML::Node ease = yaml_.Find(cue, "ease")) ramp.ease = ReadEase(ease);
    for (const auto& [key, value] : yaml_.Entries(cue)) {
      if (key.Scalar() == "play") clip.plays.push_back(ReadPlay(part, ramp.start, YamlFile::Items(value), key));
      if (IsOneOf(key.Scalar(), {"at", "for", "ease", "play"})) continue;
      for (const auto& [address, to] : ReadValues(part, key, YamlFile::Items(value))) {
        // One cue for each channel: `move: [10, 0]` with `at: 1` and `for: 0.5` gives X and Y a
        // ramp each, both starting at 1 and lasting 0.5. Displays and orders change at once, so
        // their ramp lasts 0.
        clip.cues.push_back({address, {ramp.start, address.Steps() ? 0 : ramp.seconds, to, ramp.ease}});
      }
    }
  }

  ClipSource::Play ReadPlay(int part, float at, const std::vector<YAML::Node>& gestures,
                            const YAML::Node& asker) const {
    // The Play stores the actor's index in rig_.actors, not the part's, so the actors must be
    // known before the clips are read.
    const auto actor = std::ranges::find(rig_.actors, part, &Actor::part);
    if (actor == rig_.actors.end()) yaml_.Fail(asker, "only an actor plays gestures");
    ClipSource::Play play{static_cast<int>(actor - rig_.actors.begin()), at};
    for (const YAML::Node& gesture : gestures) {
      // Keeps pointers into the clip list of the actor's character. That list must be complete by
      // now, and must neither grow nor move while this Play is in use.
      play.gestures.push_back(&FindGesture(*actor->cast, yaml_.Text(gesture), yaml_.At(gesture)));
    }
    return play;
  }

  const YamlFile& yaml_;
  const Rig& rig_;
  bool inherited_;
};

/// Follows `like` from list to list.
class ListReader {
 public:
  ListReader(const Content& content, const Rig& rig) : content_(content), rig_(rig) {}

  // Works once for each reader, as it moves the list out. A rig without a list of its own gets an
  // empty one, since the result of ReadList is not checked here.
  ClipList Read() {
    ReadList(rig_.name);
    list_.digest = key_.Digest();
    return std::move(list_);
  }

 private:
  /// False when there is no list of that name.
  bool ReadList(const std::string& name) {
    // "town/cat#cat" means the entry "cat" in "town/cat.clips.yaml". A name without '#' finds
    // nothing.
    const std::size_t hash = name.find('#');
    const Source* source = content_.Find(name.substr(0, hash) + std::string(kEnding));
    if (!source || hash == name.npos) return false;
    // Each file is parsed once, however many of its lists are used. References into a std::map
    // survive insertions, so `yaml` stays valid while the calls below add more files.
    const YamlFile& yaml = files_.try_emplace(source, *source).first->second;
    const YAML::Node node = yaml.Find(yaml.Root(), name.substr(hash + 1));
    if (!node) return false;
    key_.Add(name, source->text);

    // Only the rig's own list is read with an empty stack, so all lists reached through `like`
    // count as inherited, at any depth.
    const bool inherited = !reading_.empty();
    reading_.push_back(name);
    for (const YAML::Node& like : YamlFile::Items(yaml.Find(node, "like"))) Inherit(*source, yaml, like);
    // Popped once the parents are read, so the stack holds only the present chain. Two parents may
    // therefore share an ancestor, which is read twice; only a real circle fails.
    reading_.pop_back();
    for (const auto& [key, value] : yaml.Entries(node)) {
      if (key.Scalar() == "dialogue") {
        list_.dialogue = yaml.Text(value);
        list_.dialogueAt = yaml.At(value);
      } else if (key.Scalar() != "like") {
        ClipReader(yaml, rig_, inherited).Read(value, ClipNamed(key.Scalar(), yaml.At(key)));
      }
    }
    return true;
  }

  void Inherit(const Source& source, const YamlFile& yaml, const YAML::Node& like) {
    // "#walk" refers to a list in the same file, so that file's name is put before it. Other names
    // are taken as complete.
    const std::string name = (yaml.Text(like).starts_with('#') ? source.Without(kEnding) : "") + like.Scalar();
    if (std::ranges::count(reading_, name) > 0) yaml.Fail(like, fmt::format("\"{}\" is like itself", name));
    if (!ReadList(name)) yaml.Fail(like, fmt::format("there are no clips \"{}\"", name));
  }

  ClipSource& ClipNamed(const std::string& name, const Location& where) {
    const auto found = std::ranges::find(list_.clips, name, &ClipSource::name);
    ClipSource& clip = found != list_.clips.end() ? *found : list_.clips.emplace_back(ClipSource{name});
    // The last list that writes a clip becomes its location for later errors. The returned
    // reference points into a vector, so it holds only until the next clip is added.
    clip.where = where;
    return clip;
  }

  const Content& content_;
  const Rig& rig_;
  std::map<const Source*, YamlFile> files_;
  std::vector<std::string> reading_;
  Key key_{"clips"};
  ClipList list_;
};

}  // namespace

float ClipSource::Length() const {
  if (length) return *length;
  float last = events.empty() ? 0 : events.back().time;
  for (const auto& [address, curve] : keys) last = std::max(last, curve.End());
  // Cues are sorted by start, not by end, so each must be checked: one from 0 to 3 outlasts one
  // from 1 to 1.5. Plays do not count towards the length.
  for (const Cue& cue : cues) last = std::max(last, cue.ramp.End());
  return last;
}

// The pointer leads into `clips` and is null when the name is absent; it is invalid once the
// vector grows.
const ClipSource* ClipList::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &ClipSource::name);
  return found == clips.end() ? nullptr : &*found;
}

ClipList ReadClips(const Content& content, const Rig& rig) { return ListReader(content, rig).Read(); }

const ClipSource& FindGesture(const Rig& cast, const std::string& name, const Location& asker) {
  if (const ClipSource* gesture = cast.clips.Find(name)) return *gesture;
  throw SourceError(asker, fmt::format("{} has no gesture \"{}\"", cast.name, name));
}

}  // namespace tavi::bake
