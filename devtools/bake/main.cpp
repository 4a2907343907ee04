/*
 * The command line of the bake: it either writes a preview or brings the assets up to date.
 * Options are parsed into one struct, which Run reads. A preview ends the run before the assets
 * are touched; otherwise UpdateAssets bakes if its stamp no longer matches, and then a raw file or
 * the resource names are given out on request.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "bake/bake.h"
#include "bake/preview/previews.h"

namespace tavi::bake {
namespace {

// An empty string means that the option was not given.
struct Options {
  fs::path content = fs::path(TAVI_PROJECT_FOLDER) / "content";
  fs::path build = fs::path(TAVI_PROJECT_FOLDER) / "build";
  fs::path out = "preview.png";
  bool list = false;
  bool all = false;
  std::string raw;
  std::string picture;
  std::string sheet;
  std::string rig;
  FilmOptions film;
};

// The app keeps references to the fields and fills them when it parses, so the options must
// outlive the parsing.
void Describe(CLI::App& app, Options& options) {
  app.add_flag("--list", options.list, "Bake, then print every resource name");
  app.add_option("--raw", options.raw, "Bake, then write out a raw file");
  CLI::Option* picture = app.add_option("--picture", options.picture, "Show a drawing as the child first sees it");
  app.add_flag("--all", options.all, "With what is hidden")->needs(picture);
  app.add_option("--sheet", options.sheet, "Show a drawing's sprites");
  CLI::Option* film = app.add_option("--film", options.rig, "Show a rig's clips");
  app.add_option("clips", options.film.clips, "The clips to film (default: all)")->needs(film);
  app.add_option("--frames", options.film.frames, "Frames for each clip")->needs(film)->check(CLI::Range(1, 60));
  app.add_option("--until", options.film.until, "Film this many seconds")->needs(film);
  app.add_option("--at", options.film.at, "Only the frame at this time, at full size")->needs(film);
  app.add_option("--zoom", options.film.zoom, "Enlarge a picture or a film")->check(CLI::Range(0.1, 4.0));
  app.add_option("-o,--out", options.out, "The PNG to write")->capture_default_str();
  app.add_option("--content", options.content, "The sources")->check(CLI::ExistingDirectory);
  app.add_option("--build", options.build, "The folder that holds assets/ and bake-cache/");
}

void ShowProgress(int made) {
  // The carriage return makes each count overwrite the last, which suits a terminal but would
  // clutter a log.
  if (isatty(STDERR_FILENO)) fmt::print(stderr, "bake: {} made\r", made);
}

// If several previews are asked for, the first in this order wins. Nothing returned means that a
// bake is wanted.
std::optional<std::string> Preview(Studio& studio, const Options& options) {
  if (!options.picture.empty()) return PreviewPicture(studio, options.picture, options.all, options.film.zoom);
  if (!options.sheet.empty()) return PreviewSheet(studio, options.sheet);
  if (!options.rig.empty()) return PreviewFilm(studio, options.rig, options.film);
  return std::nullopt;
}

/// Tells whether this program, the sources or the assets have changed.
std::string Stamp(const Content& content, const fs::path& assets) {
  Key key("stamp", fs::last_write_time("/proc/self/exe").time_since_epoch().count());
  for (const Source* source : content.WithEnding("")) key.Add(source->path, source->text);
  for (const fs::directory_entry& entry : fs::directory_iterator(assets)) {
    // Assets are told apart by path and size, without reading them.
    key.Add(entry.path().native(), entry.file_size());
  }
  return key.Digest();
}

void UpdateAssets(const Content& content, Cache& cache, const fs::path& build) {
  const auto start = std::chrono::steady_clock::now();
  // The stamp lies beside the assets folder, since inside it the stamp would be counted in itself.
  const fs::path assets = build / "assets", stamp = build / "assets.stamp";
  // The folder must exist before it can be opened for the lock or listed for the stamp.
  fs::create_directories(assets);
  // Two bakes of one folder would sweep away each other's files. The lock goes with the process.
  flock(open(assets.c_str(), O_RDONLY | O_CLOEXEC), LOCK_EX);
  // Checked under the lock, so a run that waited for another with the same sources finds the work
  // done and returns.
  if (fs::exists(stamp) && ReadFile(stamp) == Stamp(content, assets)) return;
  Bake(content, cache, assets);
  // Computed anew, because the bake has changed the assets. If the bake throws, no new stamp is
  // written.
  WriteFile(stamp, Stamp(content, assets));
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  fmt::print(stderr, "bake: {} made in {:.1f} s\n", cache.Made(), taken.count());
}

std::string RawFile(const fs::path& assets, const std::string& name) {
  const Manifest manifest = ReadManifest(assets);
  // Raw files are asked for by resource name; the manifest tells which file in the assets holds
  // it.
  if (!manifest.rawFiles.contains(name)) throw std::runtime_error("there is no raw file " + name);
  return ReadFile(assets / manifest.rawFiles.at(name).file);
}

void Run(const Options& options) {
  const Content content(options.content);
  Cache cache(options.build / "bake-cache", ShowProgress);
  Studio studio(content, cache);
  // Returning here means that --raw and --list have no effect beside a preview.
  if (const std::optional<std::string> png = Preview(studio, options)) return WriteFile(options.out, *png);
  UpdateAssets(content, cache, options.build);
  if (!options.raw.empty()) WriteFile(options.out, RawFile(options.build / "assets", options.raw));
  if (options.list) fmt::print("{}\n", fmt::join(ResourceNames(ReadManifest(options.build / "assets")), "\n"));
}

}  // namespace
}  // namespace tavi::bake

int main(int argc, char** argv) {
  CLI::App app("Turns the game's sources into its assets. See docs/content.md.");
  tavi::bake::Options options;
  tavi::bake::Describe(app, options);
  // Returns from main by itself, after --help as well as after a bad option.
  CLI11_PARSE(app, argc, argv);
  try {
    tavi::bake::Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
