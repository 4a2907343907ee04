#pragma once

#include <string_view>
#include <vector>

namespace tavi::bake {

struct MidiEvent {
  enum class Type { NoteOff = 0x8, NoteOn = 0x9, Control = 0xB, Program = 0xC };

  float seconds = 0;
  Type type = Type::NoteOn;
  int channel = 0;
  int number = 0;  ///< The key, controller or program.
  int value = 0;   ///< The velocity, or the controller's setting.
};

struct Score {
  std::vector<MidiEvent> events;  ///< In order of time.
  float seconds = 0;              ///< To the nearest eighth note.
  float bars = 0;                 ///< Of the metres that the file gives, or of 4/4, to the same end.
};

/// Reads a standard MIDI file. Throws std::runtime_error on damaged bytes.
Score DecodeMidi(std::string_view bytes);

}  // namespace tavi::bake
