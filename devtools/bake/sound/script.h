#pragma once

#include <string>
#include <vector>

#include "bake/core/source.h"
#include "bake/sound/synthesiser.h"

namespace tavi::bake {

struct SpokenLine {
  std::string name;
  Location where;
  Utterance utterance;
  const Source* recording = nullptr;  ///< Takes the synthesiser's place.
};

struct ScriptRow {
  Location where;
  std::string animation;
  float delay = 0;
  std::string voice;  ///< Empty when nobody speaks.
};

/// A dialogue or a chat.
struct ScriptTable {
  std::string name;
  Location where;
  std::string csv;
  std::vector<ScriptRow> rows;
};

struct Script {
  std::vector<SpokenLine> lines;  ///< The tables' own voices among them.
  std::vector<ScriptTable> tables;
};

/// Everything that is said in the game. Throws SourceError.
Script ReadScript(const Content& content);

}  // namespace tavi::bake
