/*
 * Captures screens into numbered PNG files and pastes them, shrunk, onto contact sheets of eight.
 * Shoot saves the full shot, then Paste puts it in the next free place of sheet_, where Write
 * letters its caption. The place follows from count_, the number of shots already taken. Close
 * runs whenever a sheet fills up; the album's user must call it for the last, partly filled one.
 */
#include "playtest/album.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>

#include "engine/assets/assets.h"
#include "engine/graphics/backend.h"
#include "engine/graphics/graphics.h"

namespace tavi::playtest {
namespace {

// Two thirds of the screen's size, at which outlines and faces can still be judged.
constexpr int kWidth = 512, kHeight = 768;
constexpr int kColumns = 4, kRows = 2, kShotsOnSheet = kColumns * kRows;
constexpr int kGap = 6, kCaptionHeight = 32, kFontSize = 22;
constexpr Rgba kPaper{34, 34, 40, 255};

/// Every three pixels each way become two.
Rgba Shrunk(const Pixels& shot, int x, int y) {
  // For x = 5 the outer pixel is 5 / 2 * 3 + 2 = 8 and the middle one is 7, which count two thirds
  // and one third. The last column, 511, reads pixel 767, so a shot must be at least 768 by 1152.
  const int nearX = x / 2 * 3 + x % 2 * 2, nearY = y / 2 * 3 + y % 2 * 2;
  const int middleX = x / 2 * 3 + 1, middleY = y / 2 * 3 + 1;
  const auto row = [&](int at) { return Lerp(shot.At(nearX, at).ToColor(), shot.At(middleX, at).ToColor(), 1.f / 3); };
  return Rgba::Premultiplied(Lerp(row(nearY), row(middleY), 1.f / 3).WithAlpha(1));
}

void Write(Pixels& sheet, const std::string& caption, glm::ivec2 start) {
  const std::string font = Assets::TryReadFile(Assets::Index().fonts.at("Andika").file).value();
  const std::unique_ptr<Typeface> face = GraphicsBackend::Current().OpenTypeface(font);
  Vec2 pen = start;
  for (const unsigned char letter : caption) {
    const Typeface::Bitmap glyph = face->Rasterize(letter, kFontSize);
    const glm::ivec2 corner = pen + glyph.corner;
    if (corner.x + glyph.pixels.width > start.x + kWidth - kGap) return;
    for (int y = 0; y < glyph.pixels.height; ++y) {
      for (int x = 0; x < glyph.pixels.width; ++x) {
        Rgba& pixel = sheet.At(corner.x + x, corner.y + y);
        pixel = Rgba::Premultiplied(Lerp(pixel.ToColor(), Color::White(), glyph.pixels.At(x, y).ToColor().a));
      }
    }
    pen.x += face->Advance(letter) * kFontSize;
  }
}

}  // namespace

void SavePng(const Pixels& picture, const std::filesystem::path& file) {
  if (!(std::ofstream(file, std::ios::binary) << picture.EncodePng())) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

Album::Album(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  const std::regex own(R"((shot-\d{3}-.*|sheet-\d\d)\.png)");
  for (const auto& file : std::filesystem::directory_iterator(folder_)) {
    if (std::regex_match(file.path().filename().string(), own)) std::filesystem::remove(file);
  }
}

void Album::Shoot(const std::string& caption) {
  const Pixels shot = Graphics::CaptureScreen();
  std::string name = caption;
  // A slash in the caption would otherwise split the file name into folders.
  std::ranges::replace_if(name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  SavePng(shot, folder_ / fmt::format("shot-{:03}-{}.png", count_ + 1, name));
  Paste(shot, fmt::format("{}  {}", count_ + 1, caption));
  // The count goes up only after Paste, which takes the old count for the place.
  if (++count_ % kShotsOnSheet == 0) Close();
}

void Album::Paste(const Pixels& shot, const std::string& caption) {
  const int place = count_ % kShotsOnSheet;
  if (place == 0) sheet_ = Pixels(kColumns * (kWidth + kGap) + kGap, kRows * (kHeight + kCaptionHeight), kPaper);
  const int left = kGap + place % kColumns * (kWidth + kGap);
  // Place 5 is column 1 of row 1: left is 6 + 518 = 524 and bottom is 0. Row 0 starts at y = 800.
  const int bottom = (kRows - 1 - place / kColumns) * (kHeight + kCaptionHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) sheet_.At(left + x, bottom + y) = Shrunk(shot, x, y);
  }
  Write(sheet_, caption, {left, bottom + kHeight + 8});
}

void Album::Close() const {
  // 8 shots give sheet 1, and 9 give sheet 2. Closing a full sheet again writes the same file
  // anew.
  if (count_ > 0) SavePng(sheet_, folder_ / fmt::format("sheet-{:02}.png", (count_ - 1) / kShotsOnSheet + 1));
}

}  // namespace tavi::playtest
