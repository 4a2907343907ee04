/*
 * Turns sentences into mono speech by running Flite for male voices and Festival for female ones.
 * Flite runs once for each utterance, while Festival's utterances are gathered into one script for
 * a single run. Each take is a WAV file named after the utterance's index, so the results keep the
 * order of the request whichever program spoke them. The takes are then given their intonation and
 * throat.
 */
#include "bake/sound/synthesiser.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

#include "bake/sound/audio_file.h"
#include "bake/sound/workshop.h"

namespace tavi::bake {
namespace {

/// The throat is changed by playing faster or slower, so the words are spoken at the pace that makes up for it.
float SpokenPace(Timbre timbre) { return timbre.pace / RatioOfSemitones(timbre.throat); }

// Intonation comes first because it works from the voice's usual pitch, which resampling would
// shift. A throat of 12 semitones doubles the speed here, and SpokenPace has already halved the
// pace, so the length comes out as `pace` alone would have it.
Signal Shaped(Signal speech, Timbre timbre) {
  const float usualHertz = timbre.voice == Timbre::Voice::Male ? 100 : 175;
  if (timbre.intonation != Intonation{}) speech = Intoned(speech, usualHertz, timbre.intonation);
  return Resampled(speech, RatioOfSemitones(timbre.throat));
}

// Puts a backslash before inner quotation marks and backslashes, as Scheme expects, so a sentence
// with quoted words stays one string.
std::string SchemeString(const std::string& text) { return (std::ostringstream() << std::quoted(text)).str(); }

// `say` puts its pace in front of the untouched `usual_params` each time, so one utterance's pace
// does not carry over to the next.
constexpr std::string_view kFestivalPrelude = R"scheme(
(voice_cmu_us_slt_arctic_hts)
; Left to itself, it runs on over an exclamation mark and pauses in mid-sentence.
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree
  '((lisp_token_end_punc in ("." "!" "?" "..." ":")) ((BB))
    ((lisp_token_end_punc in ("," ";")) ((B))
     ((n.name is 0) ((BB)) ((NB))))))
(set! usual_params hts_engine_params)
(define (pronounce word phones)
  (lex.add.entry (list word nil (lex.syllabify.phstress phones))))
(define (say sentence pace file)
  (set! hts_engine_params (cons (list "-r" pace) usual_params))
  (utt.save.wave (utt.synth (eval (list 'Utterance 'Text sentence))) file 'riff))
)scheme";

// Festival carries out the script from top to bottom, so the pronunciations have to stand before
// the sentence that uses them.
std::string FestivalCommands(const Utterance& utterance, const fs::path& take) {
  std::string commands;
  for (const auto& [word, phones] : utterance.pronunciations) {
    commands += fmt::format("(pronounce {} '({}))\n", SchemeString(word), phones);
  }
  return commands + fmt::format("(say {} {} {})\n", SchemeString(utterance.sentence), SpokenPace(utterance.timbre),
                                SchemeString(take));
}

/// Flite starts at once, so it needs no batch.
void SpeakWithFlite(const Workshop& workshop, const Utterance& utterance, const fs::path& take) {
  std::string lexicon;
  for (const auto& [word, phones] : utterance.pronunciations) lexicon += fmt::format("{} : {}\n", word, phones);
  // Flite wants a stretch of the durations, which is the inverse of a pace: 1.25 becomes 0.8.
  workshop.Run({"flite", "-voice", "rms", "-add_lex", workshop.Write("lexicon.txt", lexicon), "--setf",
                fmt::format("duration_stretch={}", 1 / SpokenPace(utterance.timbre)), "-t", utterance.sentence, "-o",
                take});
}

}  // namespace

std::vector<Signal> Synthesise(const std::vector<Utterance>& utterances) {
  const Workshop workshop;
  const auto take = [&](std::size_t index) { return workshop.PathOf(fmt::format("{}.wav", index)); };

  std::string script;
  for (std::size_t i = 0; i < utterances.size(); ++i) {
    if (utterances[i].timbre.voice == Timbre::Voice::Male) {
      SpeakWithFlite(workshop, utterances[i], take(i));
    } else {
      script += FestivalCommands(utterances[i], take(i));
    }
  }
  // With male voices alone, Festival's slow start is spared.
  if (!script.empty()) {
    workshop.Run({"festival", "--batch", workshop.Write("lines.scm", std::string(kFestivalPrelude) + script)});
  }

  std::vector<Signal> speech;
  // Both programs have finished by now, so every take is there. The signals are read into memory
  // before the workshop removes its folder.
  for (std::size_t i = 0; i < utterances.size(); ++i) {
    speech.push_back(Shaped(ReadMono(take(i)), utterances[i].timbre));
  }
  return speech;
}

}  // namespace tavi::bake
