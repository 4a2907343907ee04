/*
 * Turns the text of a dialogue table into story lines. ReadVoiceData has CSV::Decode split the
 * text into rows, and ReadLine converts each row after the header, using DecodeSoundEffect for the
 * cell that lists sound effects. A malformed cell comes back as an empty optional, and a single
 * one makes the whole table yield no lines. Instance and Created share the static reference to the
 * newest player.
 */
#include "frame/speech/sound_time_line_player.h"

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/scene/describe.h"
#include "frame/util/csv.h"

namespace tavi {
namespace {

using TimeLineData = SoundTimeLinePlayer::TimeLineData;

constexpr std::size_t kColumns = 9;

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // The `<=` keeps the empty piece after a trailing separator: "a;" gives "a" and "", and an empty
  // text gives one empty piece. The result is thus never empty, and its views point into `text`.
  for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
    pieces.push_back(text.substr(start, text.find(separator, start) - start));
  }
  return pieces;
}

std::optional<TimeLineData> ReadLine(const CSV::Row& row) {
  if (row.size() < kColumns) return {};
  // An empty delay cell means 0, while one that is not a number spoils the row.
  const std::optional<float> delay = row[2].empty() ? 0.f : ParseNumber<float>(row[2]);
  auto effects = SoundTimeLinePlayer::DecodeSoundEffect(row[8]);
  if (!delay || !effects) return {};
  // The tenth column is optional, and only an exact "1" sets the flag.
  const bool endsPassage = row.size() > kColumns && row[kColumns] == "1";
  return TimeLineData{row[0], row[1], *delay, row[3], row[4], row[5], row[6], row[7], std::move(*effects), endsPassage};
}

}  // namespace

TAVI_COMPONENT(SoundTimeLinePlayer, Component) {}

Ref<SoundTimeLinePlayer> SoundTimeLinePlayer::Instance() {
  return instance_ ? instance_ : Node::Create({})->Add<SoundTimeLinePlayer>();
}

void SoundTimeLinePlayer::Created() {
  instance_ = this;
  node()->name = "[SoundTimeLinePlayer]";
}

std::vector<TimeLineData> SoundTimeLinePlayer::ReadVoiceData(std::string_view text, std::string_view table) {
  constexpr std::string_view kKind = "dialogue table";
  // Row 0 is the header, so with fewer than two rows the loop below does not run and the result is
  // empty.
  const std::vector<CSV::Row> rows = CSV::Decode(text);
  // A story always has lines, so a table that holds no more than a header row is damaged.
  if (rows.size() < 2) Log::Error(CSV::Describe(kKind, table) + (rows.empty() ? " is empty" : " has no lines"));
  std::vector<TimeLineData> lines;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::optional<TimeLineData> line = ReadLine(rows[i]);
    if (!line) {
      Log::Error("bad line in " + CSV::Describe(kKind, table, rows, i));
      return {};
    }
    lines.push_back(std::move(*line));
  }
  return lines;
}

auto SoundTimeLinePlayer::DecodeSoundEffect(std::string_view text) -> std::optional<std::vector<SoundEffect>> {
  std::vector<SoundEffect> effects;
  // No effects is a valid answer, unlike the empty optional; Split would give one empty item here,
  // which the check below rejects.
  if (text.empty()) return effects;
  for (const std::string_view item : Split(text, ';')) {
    const std::vector<std::string_view> parts = Split(item, ',');
    const std::optional<float> delay = ParseNumber<float>(parts[0]);
    // A trailing ';' also ends here, because its empty item has no path. Parts after the second
    // are ignored.
    if (!delay || parts.size() < 2) return {};
    effects.push_back({*delay, std::string(parts[1])});
  }
  return effects;
}

}  // namespace tavi
