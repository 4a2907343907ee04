/*
 * Makes an Ogg file of each spoken line, from its recording if it has one and otherwise by
 * synthesis, and enters the lines and text tables in the output. Cached lines are passed over,
 * missing recordings are made one by one, and missing speech is collected into batches that run in
 * parallel. The key from KeyOf links these steps, as it decides whether a line is missing, where
 * its file lies and where new sound is stored.
 */
#include "bake/sound/voices.h"

#include "bake/core/parallel.h"
#include "bake/sound/audio_file.h"
#include "bake/sound/sound_asset.h"
#include "bake/sound/workshop.h"

namespace tavi::bake {
namespace {

/// Enough to be worth the synthesiser's start, few enough to keep every core busy.
constexpr std::size_t kBatchSize = 24;

using Batch = std::vector<const SpokenLine*>;

// Whatever changes the sound of a line has to be part of its key, or the old file would stay in
// use. The line's name is left out, so lines that sound the same share a file. With a recording,
// the utterance has no effect and is left out too.
Key KeyOf(const SpokenLine& line) {
  if (line.recording) return Key(kSoundVersion, "recording", line.recording->text);
  const auto& [timbre, sentence, pronunciations] = line.utterance;
  Key key(kSoundVersion, "voice 2", static_cast<int>(timbre.voice), timbre.intonation.semitones, timbre.intonation.lilt,
          timbre.throat, timbre.pace, sentence);
  for (const auto& [word, phones] : pronunciations) key.Add(word, phones);
  return key;
}

void CacheRecording(Cache& cache, const SpokenLine& line) {
  CachedSound(cache, KeyOf(line), line.where, [&] {
    const Workshop workshop;
    // ReadMono is given a file, so the bytes are written out under the recording's own file name,
    // which keeps its ending.
    return MasterVoice(
        ReadMono(workshop.Write(fs::path(line.recording->path).filename().string(), line.recording->text)));
  });
}

void CacheSpeech(Cache& cache, const Batch& batch) {
  std::vector<Utterance> utterances;
  for (const SpokenLine* line : batch) utterances.push_back(line->utterance);
  // Synthesis happens before the cache is asked, because one run serves the whole batch.
  // `speech[i]` belongs to `batch[i]`.
  const std::vector<Signal> speech = Synthesise(utterances);
  ParallelFor(batch.size(), [&](std::size_t i) {
    CachedSound(cache, KeyOf(*batch[i]), batch[i]->where, [&] { return MasterVoice(speech[i]); });
  });
}

}  // namespace

// The files come back in the order of `lines`, which BakeVoices relies on to pair them by index.
// Batches point into `lines`, so it must not change until the work is done.
std::vector<fs::path> CachedVoices(Cache& cache, const std::vector<SpokenLine>& lines) {
  std::vector<fs::path> files;
  std::vector<Batch> batches;
  for (const SpokenLine& line : lines) {
    const Key key = KeyOf(line);
    files.push_back(cache.PathOf(key, kOgg));
    if (cache.Has(key, kOgg)) continue;
    if (line.recording) {
      CacheRecording(cache, line);
      continue;
    }
    // Opens a new batch when the last is full: 60 missing lines make batches of 24, 24 and 12.
    if (batches.empty() || batches.back().size() == kBatchSize) batches.emplace_back();
    batches.back().push_back(&line);
  }
  ParallelForEach(batches, [&](const Batch& batch) { CacheSpeech(cache, batch); });
  return files;
}

void BakeVoices(const Context& context) {
  const Script script = ReadScript(context.content);
  const std::vector<fs::path> files = CachedVoices(context.cache, script.lines);
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Reads the file to find its length, so CachedVoices must have finished first.
    AddSound(context, script.lines[i].name, Manifest::Sound::Kind::Voice, files[i], script.lines[i].where);
  }
  for (const ScriptTable& table : script.tables) {
    context.output.Add(&Manifest::texts, table.name, {context.KeepBytes(table.csv, ".csv"), table.where.file},
                       table.where);
  }
}

}  // namespace tavi::bake
