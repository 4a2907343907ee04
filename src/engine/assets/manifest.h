#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tavi {

/// What the bake made, by resource name. Lengths are design pixels with y up; a `position` is where the thing was
/// drawn, measured from the centre of its drawing. Files are relative to the assets folder.
struct Manifest {
  static constexpr std::string_view kFileName = "manifest.bin";

  template <class T>
  using Table = std::map<std::string, T, std::less<>>;

  /// An atlas page, a backdrop or a whole texture: an encoded PackedImage.
  struct Image {
    std::string file;
    Vec2 size;
    float density = 1;  ///< Stored pixels for each design pixel.
    bool opaque = false;
    std::string halfFile;  ///< The same at half the density; may be empty.
    std::string source;    ///< Where error messages say it was drawn.
    void Fields(auto& io) { io(file, size, density, opaque, halfFile, source); }
  };

  struct Sprite {
    std::string image;
    Rect rect;                ///< From the image's bottom-left corner.
    Vec2 pivot{0.5f, 0.5f};   ///< A fraction of the rectangle; it may lie outside.
    Vec2 position;            ///< Of the pivot.
    Vec4 border{0, 0, 0, 0};  ///< Left, bottom, right and top of a sliced image.
    void Fields(auto& io) { io(image, rect, pivot, position, border); }
  };

  /// An invisible place or area of a drawing.
  struct Mark {
    Vec2 position;  ///< The centre of its box.
    Vec2 size;
    std::vector<Vec2> points;  ///< A polygon's or a line's corners, from `position`; otherwise empty.
    void Fields(auto& io) { io(position, size, points); }
  };

  /// Points on a grid, wherever a sprite is solid.
  struct CheckPoints {
    float grid = 0;
    std::vector<Vec2> points;  ///< From the centre of the sprite's rectangle.
    void Fields(auto& io) { io(grid, points); }
  };

  struct Rig {
    std::string file;  ///< An encoded RigData.
    Vec2 position;     ///< Of the root's pivot.
    Rect bounds;       ///< Of the setup pose, from the root's pivot.
    void Fields(auto& io) { io(file, position, bounds); }
  };

  struct Sound {
    enum class Kind { Effect, Voice, Music };
    std::string file;
    float seconds = 0;
    Kind kind = Kind::Effect;  ///< Music streams; the others are decoded whole.
    std::string source;        ///< Where error messages say it was written.
    void Fields(auto& io) { io(file, seconds, kind, source); }
  };

  struct File {
    std::string file;
    std::string source;  ///< The path that error messages name.
    void Fields(auto& io) { io(file, source); }
  };

  Table<Image> images;
  Table<Sprite> sprites;
  Table<Mark> marks;
  Table<CheckPoints> checkPoints;
  Table<Rig> rigs;
  Table<Sound> sounds;
  Table<File> texts;  ///< Dialogue and chat tables, shaders.
  Table<File> fonts;
  Table<File> templates;
  Table<File> scenes;
  Table<File> rawFiles;  ///< Ordinary PNG (straight alpha, density 1) and XML files that the game decodes itself.

  void Fields(auto& io) {
    io(images, sprites, marks, checkPoints, rigs, sounds, texts, fonts, templates, scenes, rawFiles);
  }

  std::string Encode() const;
  /// Throws std::runtime_error on damaged bytes.
  static Manifest Decode(std::string_view bytes);
};

}  // namespace tavi
