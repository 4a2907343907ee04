/*
 * Reads the small languages inside SVG attributes: number lists, transforms, colours and the
 * bake's own marks. ParseTransform splits a list into calls, reads the arguments of each with
 * ParseNumbers and multiplies the matrices that TransformStep makes of them.
 */
#include "bake/drawing/svg_syntax.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "bake/core/text.h"

namespace tavi::bake {
namespace {

// The plus sign counts as a gap because std::from_chars takes no leading "+".
constexpr std::string_view kNumberGaps = " \t\r\n,+";

std::optional<Affine> TransformStep(std::string_view name, std::vector<float> n) {
  const std::size_t count = n.size();
  // Missing arguments become 0, so translate(5) leaves y alone. The count from before tells which
  // forms are allowed.
  n.resize(6);
  const Vec2 x{1, 0}, y{0, 1};
  if (name == "matrix" && count == 6) return Affine{{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
  if (name == "translate" && (count == 1 || count == 2)) return Affine{x, y, {n[0], n[1]}};
  // The last argument given serves y: scale(2) doubles both axes, scale(2 3) triples y.
  if (name == "scale" && (count == 1 || count == 2)) return Affine{x * n[0], y * n[count - 1]};
  if (name == "skewX" && count == 1) return Affine{x, {std::tan(Radians(n[0])), 1}};
  if (name == "skewY" && count == 1) return Affine{{1, std::tan(Radians(n[0]))}, y};
  if (name == "rotate" && (count == 1 || count == 3)) {
    const Vec2 centre{n[1], n[2]};
    // Moves the centre to the origin, then turns and moves back. Without a centre both moves are
    // zero.
    return Affine::FromPose(centre, {0, 0, n[0]}, {1, 1}) * Affine{.origin = -centre};
  }
  return std::nullopt;
}

}  // namespace

bool IsKnownMark(std::string_view attribute) {
  // The size of the literal includes its terminator, hence the - 1. Callers check for the prefix
  // first.
  return IsOneOf(attribute.substr(std::size("data-") - 1),
                 {"sprite", "backdrop", "mark",    "pivot", "box",  "slice", "hidden", "texture", "check", "raw",
                  "sheet",  "motif",    "density", "pages", "rig",  "bone",  "slot",   "display", "shown", "alpha",
                  "follow", "actor",    "cast",    "pose",  "show", "on",    "after",  "before"});
}

bool IsBadColour(std::string_view attribute, std::string_view value) {
  if (!value.starts_with('#') || !IsOneOf(attribute, {"fill", "stroke", "stop-color", "color", "flood-color"})) {
    return false;
  }
  // "#fff" passes; "#12345" and a bare "#" do not. Values such as "none" or "url(#a)" were let
  // through above.
  const std::string_view digits = value.substr(1);
  const bool hex = std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  const std::size_t n = digits.size();
  return !hex || (n != 3 && n != 4 && n != 6 && n != 8);
}

std::vector<float> ParseNumbers(std::string_view text, const Location& where) {
  std::vector<float> numbers;
  for (std::string_view rest = Trim(text, kNumberGaps); !rest.empty();) {
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), numbers.emplace_back());
    // from_chars also reads "inf" and "nan", which no coordinate may be.
    if (error != std::errc() || !std::isfinite(numbers.back())) {
      throw SourceError(where, fmt::format("expected numbers, not \"{}\"", text));
    }
    rest = Trim(rest.substr(end - rest.data()), kNumberGaps);
  }
  return numbers;
}

Affine ParseTransform(std::string_view text, const Location& where) {
  Affine whole;
  for (const std::string& call : Split(text, ")")) {
    const std::vector<std::string> halves = Split(call, "(");
    const std::optional<Affine> step =
        halves.size() == 2 ? TransformStep(Trim(halves[0], kNumberGaps), ParseNumbers(halves[1], where)) : std::nullopt;
    if (!step) throw SourceError(where, fmt::format("a bad transform \"{}\"", text));
    // The last call written acts on a point first: "translate(10) scale(2)" takes (1, 0) to (12,
    // 0).
    whole = whole * *step;
  }
  return whole;
}

std::string FormatTransform(const Affine& t) {
  // The order is the one that TransformStep reads for "matrix".
  return fmt::format("matrix({} {} {} {} {} {})", t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y);
}

}  // namespace tavi::bake
