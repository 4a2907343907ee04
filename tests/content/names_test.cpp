// Some missing resources stall the game without a word, and some are asked for only on a path that no run takes. So
// the names in the code's string literals, and those in scene data that the loader takes for plain text, are looked up.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/scene/node_builder.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using Names = std::vector<std::string>;
using testing::IsEmpty;

struct Literal {
  std::string text;
  std::string call;       ///< The innermost one that it is an argument of.
  bool isPrefix = false;  ///< More is added to it.
};

/// The string literals of some code, and the numbers that are passed to PlayVo.
std::vector<Literal> LiteralsIn(const std::string& code) {
  // Comments and character literals are matched only to be passed over, so that a quote or a
  // bracket inside them changes nothing: in Pick(')') the quoted bracket does not close the call.
  // Group 1 is a string's text, group 2 a plus sign after it, group 3 the name before an opening
  // bracket, without template arguments, and group 4 a number that is the sole argument.
  static const std::regex kToken(R"re(//[^\n]*|'(?:\\.|[^'])'|"((?:\\.|[^"\\\n])*)"(\s*\+)?|)re"
                                 R"re(([\w:]*)(?:<[\w:]*>)?\((\d+(?=\)))?|\))re");
  std::vector<Literal> literals;
  // The empty name at the bottom stands for code outside any call. It is never popped, so
  // calls.back() holds even after a stray closing bracket.
  std::vector<std::string> calls{""};
  for (auto token = std::sregex_iterator(code.begin(), code.end(), kToken); token != std::sregex_iterator(); ++token) {
    const std::smatch& match = *token;
    if (match[1].matched) literals.push_back({match[1], calls.back(), match[2].matched});
    // A bare bracket pushes an empty name, so that its closing bracket pops that and not the call
    // around it.
    if (match[3].matched) calls.push_back(match[3]);
    // This follows the push above, so calls.back() is already the call that the number belongs to:
    // PlayVo(9999) gives "9999" with the call PlayVo.
    if (match[4].matched && calls.back().ends_with("PlayVo")) literals.push_back({match[4], calls.back()});
    if (match.str() == ")" && calls.size() > 1) calls.pop_back();
  }
  return literals;
}

template <class Entry>
bool Answers(const Manifest::Table<Entry>& table, const std::string& name, bool isPrefix) {
  // In a sorted table the names that start with a prefix stand together, directly from where the
  // prefix itself would be. So the first entry not below it settles both questions: for the prefix
  // "Vo/spoon_" that is "Vo/spoon_1", which answers it as a prefix but not as a whole name.
  const auto found = table.lower_bound(name);
  return found != table.end() && (isPrefix ? found->first.starts_with(name) : found->first == name);
}

bool IsSoundPath(const std::string& text) {
  static const std::regex kFolder("(Vo|Tool|UI|Sounds|Magic|Music|Home)/.*");
  return std::regex_match(text, kFolder);
}

/// The resource that a literal names and that does not exist; or nothing.
std::string Unanswered(const Literal& literal) {
  static const std::regex kVoiceCall(".*(PlayVo|Say)"),
      kTemplateCall("Instantiate|Make|Show|.*(PopUp::Show|Panel::Open)");
  static const std::regex kTypeName("[A-Z]\\w+"), kPiece("[\\w/]+#\\w+");
  const Manifest& index = Assets::Index();
  // A format string is cut at its first brace and what is left counts as a prefix: "spoon_{}" is
  // looked up as "spoon_".
  std::string name = literal.text.substr(0, literal.text.find('{'));
  const bool isPrefix = literal.isPrefix || name != literal.text;
  // Voice calls may leave out the folder, so "knife" becomes "Vo/knife", while a name that already
  // has a folder stays as it is. The next line tests again, so no name gets two folders.
  if (!IsSoundPath(name) && std::regex_match(literal.call, kVoiceCall)) name.insert(0, "Vo/");
  if (!IsSoundPath(name) && literal.call.ends_with("PlayTool")) name.insert(0, "Tool/");

  // A literal that none of the cases below claims passes as answered. The sound folders are tried
  // first and whatever the call, which is how a path given to PlayRubbing is looked up too.
  bool answered = true;
  if (IsSoundPath(name)) {
    answered = Answers(index.sounds, name, isPrefix);
  } else if (std::regex_match(name, kPiece)) {
    answered = Answers(index.sprites, name, isPrefix) || Answers(index.images, name, isPrefix);
  } else if (literal.call == "Loading::Create") {
    answered = Answers(index.scenes, name, isPrefix);
  } else if (std::regex_match(literal.call, kTemplateCall) && std::regex_match(name, kTypeName)) {
    answered = Answers(index.templates, name, isPrefix);
  }
  return answered ? "" : name;
}

Names UnansweredIn(const std::string& code) {
  Names names;
  for (const Literal& literal : LiteralsIn(code)) {
    if (std::string name = Unanswered(literal); !name.empty()) names.push_back(std::move(name));
  }
  return names;
}

void CollectMissingSounds(const Data& data, Names& missing) {
  if (data.IsText()) {
    const bool isPrefix = data.Key() == "soundPath";  // A summary numbers its lines.
    if (IsSoundPath(data.Text()) && !Answers(Assets::Index().sounds, data.Text(), isPrefix)) {
      missing.push_back(data.Text());
    }
  } else if (!data.IsNull()) {
    for (const Data& inner : data.IsList() ? data.Items() : data.Entries()) CollectMissingSounds(inner, missing);
  }
}

using ResourceNames = GameTest;

TEST_F(ResourceNames, InTheCodeAreAllAnswered) {
  int files = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(TAVI_SOURCE_FOLDER)) {
    if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
    std::ostringstream code;
    code << std::ifstream(file.path()).rdbuf();
    EXPECT_THAT(UnansweredIn(code.str()), IsEmpty()) << file.path();
    ++files;
  }
  // Without this, a wrong or empty source folder would pass with nothing looked at.
  EXPECT_GT(files, 0);
}

TEST_F(ResourceNames, OfSoundsInSceneDataAreAllAnswered) {
  for (const auto* files : {&Assets::Index().scenes, &Assets::Index().templates}) {
    for (const auto& [name, file] : *files) {
      Names missing;
      CollectMissingSounds(Document(file), missing);
      EXPECT_THAT(missing, IsEmpty()) << file.source;
    }
  }
}

TEST_F(ResourceNames, ThatNothingAnswersAreCaught) {
  // This one sound answers "spoon_" when a number is added to it, and "spoon_1", but not the bare
  // "spoon_". "soon" is left alone because its innermost call is Delay, not PlayTool.
  DefineSound("Vo/spoon_1", 1);
  EXPECT_THAT(UnansweredIn(R"cpp(
                // PlayVo("in_a_comment");
                PlayVo("spoon_" + std::to_string(count));
                PlayVo("spoon_");
                PlayVo(9999);
                Say({Pick(')') ? "spoon_1" : "fork", "knife"});
                PlayTool("gong", Delay("soon"));
                PlayRubbing("Sounds/LV1/Nothing");
                BasePopUp::Show<Game>("NoSuchPopup");
                dialog->Show("Are you sure?", answer, "pages/dialogs#none");
                Loading::Create("NoSuchPage");
              )cpp"),
              testing::ElementsAre("Vo/spoon_", "Vo/9999", "Vo/fork", "Vo/knife", "Tool/gong", "Sounds/LV1/Nothing",
                                   "NoSuchPopup", "pages/dialogs#none", "NoSuchPage"));
}

}  // namespace
}  // namespace tavi
