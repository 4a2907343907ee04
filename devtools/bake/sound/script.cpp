/*
 * Collects the spoken lines, dialogue tables and chat tables of the content into one Script, and
 * reports mistakes at their place in the YAML. ReadScript makes a ScriptReader for each source,
 * and these append to the shared Script through ReadSpeech, which takes a row's otherwise unlisted
 * key as its speaker. Dialogues and chats also build a CSV text with a parallel list of rows.
 * Pronunciations are read last and attached to the finished lines, word by word.
 */
#include "bake/sound/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <regex>

#include "bake/core/files.h"
#include "bake/core/text.h"
#include "bake/core/yaml_file.h"

namespace tavi::bake {
namespace {

constexpr std::string_view kDialogueEnding = ".dialogue.yaml";
constexpr std::string_view kChatEnding = ".chat.yaml";

// ReadSpeech accepts these names as keys of a row. Settings left out here keep the defaults of
// Timbre.
const std::map<std::string_view, Timbre> kSpeakers = {
    {"Tavi", {.intonation = {.semitones = 5.5f, .lilt = 1.5f}, .throat = 0.5f, .pace = 0.92f}},
    {"Wenna", {.intonation = {.semitones = 2.5f, .lilt = 1.6f}, .pace = 0.82f}},
    {"Maris", {.throat = -1.5f, .pace = 0.8f}},
    {"Narrator", {.pace = 0.85f}},
    {"Corin", {.voice = Timbre::Voice::Male, .pace = 0.95f}},
};

std::string CsvRow(std::vector<std::string> fields) {
  for (std::string& field : fields) {
    if (field.find_first_of(",\"\n") == std::string::npos) continue;
    std::string quoted = "\"";
    // A quote is doubled inside the quotes: say "hi" becomes "say ""hi""".
    for (const char letter : field) quoted.append(letter == '"' ? 2 : 1, letter);
    field = quoted + '"';
  }
  return fmt::format("{}\n", fmt::join(fields, ","));
}

std::vector<std::string> LowerCaseWords(std::string text) {
  for (char& letter : text) {
    // The cast matters because std::isalpha takes no negative values, and bytes beyond ASCII can
    // be negative as char. Anything but a letter becomes a space: "Don't stop!" gives don, t and
    // stop.
    const auto code = static_cast<unsigned char>(letter);
    letter = std::isalpha(code) ? static_cast<char>(std::tolower(code)) : ' ';
  }
  return Split(text);
}

Pronunciations ReadPronunciations(const Content& content) {
  // Each phone is a consonant, or a vowel with its stress digit 0 or 1, and is followed by a space
  // or the end. "t aa v" fails because the vowel lacks its digit.
  static const std::regex kPhones(
      "((b|ch|d|dh|f|g|hh|jh|k|l|m|n|ng|p|r|s|sh|t|th|v|w|y|z|zh|"
      "(aa|ae|ah|ao|aw|ax|ay|eh|er|ey|ih|iy|ow|oy|uh|uw)[01])( |$))+");
  Pronunciations pronunciations;
  for (const Source* source : content.WithEnding(".pronunciation.yaml")) {
    const YamlFile file(*source);
    for (const auto& [key, value] : file.Entries(file.Root())) {
      const std::vector<std::string> words = LowerCaseWords(file.Text(key));
      // Sentences are looked up word by word, so an entry such as "ice-cream", which splits in
      // two, could not be found.
      if (words.size() != 1) file.Fail(key, "expected one word");
      if (!std::regex_match(file.Text(value), kPhones)) file.Fail(value, "expected CMU phones, as in \"t aa1 v iy0\"");
      // The map spans the files and its keys are in lower case, so "Moon" in one file and "moon"
      // in another clash.
      if (!pronunciations.emplace(words[0], file.Text(value)).second) file.Fail(key, "this word is already listed");
    }
  }
  return pronunciations;
}

/// Adds one source to the script.
class ScriptReader {
 public:
  ScriptReader(const Content& content, const Source& source, Script& script)
      : content_(content), source_(source), file_(source), script_(script) {}

  void ReadVoices() {
    for (const auto& [name, row] : file_.Entries(file_.Root())) {
      // The entry's name becomes the voice name. `voice` is not among the accepted keys here, so a
      // row can't override it.
      const Speech speech = ReadSpeech(row, file_.Text(name), {"recording"});
      if (speech.speaker.empty()) file_.Fail(name, "expected a speaker and a sentence");
    }
  }

  void ReadDialogue() {
    ScriptTable table{source_.Without(kDialogueEnding), source_.At()};
    // The columns must keep the order of the fields given to CsvRow below.
    table.csv = "direction,role,delay,voice,text,animation,end animation,interaction,sound effects,passage end\n";
    for (const YAML::Node& row : Rows()) {
      // A row may have no speaker. Its voice is then empty, or the one given under `voice`, and no
      // spoken line is added.
      const Speech speech = ReadSpeech(row, NextVoiceName(table),
                                       {"voice", "recording", "subtitle", "role", "side", "delay", "animation", "end",
                                        "tap", "effects", "endsPassage"});
      const float delay = row["delay"] ? file_.Number(row["delay"]) : 0;
      const std::string animation = TextOr(row["animation"]);
      table.csv +=
          CsvRow({Side(row["side"]), TextOr(row["role"], speech.speaker), fmt::format("{}", delay), speech.voice,
                  TextOr(row["subtitle"], speech.sentence), animation, TextOr(row["end"]), TextOr(row["tap"]),
                  Effects(row["effects"]), row["endsPassage"] && file_.Flag(row["endsPassage"]) ? "1" : ""});
      table.rows.push_back({file_.At(row), animation, delay, speech.voice});
    }
    script_.tables.push_back(std::move(table));
  }

  void ReadChat() {
    ScriptTable table{source_.Without(kChatEnding), source_.At(), "role,voice,text\n"};
    for (const YAML::Node& row : Rows()) {
      const Speech speech = ReadSpeech(row, NextVoiceName(table), {"voice", "recording", "sent"});
      if (speech.speaker.empty()) file_.Fail(row, "expected a speaker and a sentence");
      const bool sent = row["sent"] && file_.Flag(row["sent"]);
      table.csv += CsvRow({sent ? "1" : "0", speech.voice, speech.sentence});
      table.rows.push_back({.where = file_.At(row), .voice = speech.voice});
    }
    script_.tables.push_back(std::move(table));
  }

 private:
  struct Speech {
    std::string speaker;
    std::string sentence;
    std::string voice;
  };

  static std::string NextVoiceName(const ScriptTable& table) {
    // Counts the rows already added, silent ones too: with two rows in the table the next name
    // ends in _3. Both table readers must therefore add one row per pass, after asking for the
    // name.
    return fmt::format("Vo/{}_{}", table.name, table.rows.size() + 1);
  }

  const YAML::Node& Rows() const {
    if (!file_.Root().IsSequence()) file_.Fail(file_.Root(), "expected a list of rows");
    return file_.Root();
  }

  std::string TextOr(const YAML::Node& node, const std::string& fallback = "") const {
    return node ? file_.Text(node) : fallback;
  }

  /// When somebody speaks in the row, that line is added to the script.
  Speech ReadSpeech(const YAML::Node& row, const std::string& defaultVoice,
                    std::initializer_list<std::string_view> otherKeys) {
    Speech speech;
    for (const auto& [key, value] : file_.Entries(row)) {
      if (std::ranges::find(otherKeys, key.Scalar()) != otherKeys.end()) continue;
      // A key that isn't listed has to be a speaker, so a misspelt key is caught here too.
      if (!kSpeakers.contains(key.Scalar())) {
        file_.Fail(key,
                   fmt::format("\"{}\" is neither a speaker nor one of: {}", key.Scalar(), fmt::join(otherKeys, ", ")));
      }
      if (!speech.speaker.empty()) file_.Fail(key, "a line has one speaker");
      speech = {key.Scalar(), Sentence(value), defaultVoice};
    }
    speech.voice = TextOr(row["voice"], speech.voice);
    if (!speech.speaker.empty()) {
      script_.lines.push_back(
          {speech.voice, file_.At(row), {kSpeakers.at(speech.speaker), speech.sentence}, Recording(row["recording"])});
    }
    return speech;
  }

  std::string Sentence(const YAML::Node& node) const {
    const std::string sentence = file_.Text(node);
    const bool isPlain = std::ranges::all_of(sentence, [](char letter) { return letter >= ' ' && letter <= '~'; });
    // Digits or punctuation alone fail as well, since LowerCaseWords finds nothing in them.
    if (!isPlain || LowerCaseWords(sentence).empty()) file_.Fail(node, "expected a sentence in plain ASCII");
    return sentence;
  }

  const Source* Recording(const YAML::Node& node) const {
    if (!node) return nullptr;
    // The path is relative to the YAML file. Normalising turns "story/one/../take.wav" into
    // "story/take.wav" before the lookup.
    const std::string path = (fs::path(source_.path).parent_path() / file_.Text(node)).lexically_normal();
    const Source* recording = content_.Find(path);
    if (!recording) file_.Fail(node, fmt::format("there is no content/{}", path));
    return recording;
  }

  std::string Side(const YAML::Node& node) const {
    const std::string side = TextOr(node, "Left");
    if (side != "Left" && side != "Right" && side != "None") file_.Fail(node, "expected Left, Right or None");
    return side;
  }

  std::string Effects(const YAML::Node& map) const {
    std::vector<std::string> items;
    for (const auto& [seconds, sound] : file_.Entries(map)) {
      // {0.5: door, 2: bell} becomes "0.5,door;2,bell", which CsvRow then wraps in quotes because
      // of the commas.
      items.push_back(fmt::format("{},{}", file_.Number(seconds), file_.Text(sound)));
    }
    return fmt::format("{}", fmt::join(items, ";"));
  }

  const Content& content_;
  const Source& source_;
  const YamlFile file_;
  Script& script_;
};

}  // namespace

Script ReadScript(const Content& content) {
  Script script;
  // The order of these loops fixes that of `lines`: voices, then dialogues, then chats.
  for (const Source* source : content.WithEnding(".voices.yaml")) ScriptReader(content, *source, script).ReadVoices();
  for (const Source* source : content.WithEnding(kDialogueEnding)) {
    ScriptReader(content, *source, script).ReadDialogue();
  }
  for (const Source* source : content.WithEnding(kChatEnding)) ScriptReader(content, *source, script).ReadChat();

  // A line carries only its own words, so that listing a new word leaves the others cached.
  const Pronunciations pronunciations = ReadPronunciations(content);
  for (SpokenLine& line : script.lines) {
    // Runs after the sources are read, so dialogue and chat lines get their words too. An unlisted
    // word adds nothing, and a repeated one is entered once.
    for (const std::string& word : LowerCaseWords(line.utterance.sentence)) {
      const auto listed = pronunciations.find(word);
      if (listed != pronunciations.end()) line.utterance.pronunciations.insert(*listed);
    }
  }
  return script;
}

}  // namespace tavi::bake
