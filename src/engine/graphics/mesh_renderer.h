#pragma once

#include <vector>

#include "engine/graphics/brush.h"
#include "engine/graphics/drawable.h"

namespace tavi {

/// Triangles in a node's own units, which may change at any time.
struct Mesh {
  /// A rectangle that shows a whole texture.
  static Mesh Quad(const Rect& rect);

  std::vector<Vertex> vertices;
  std::vector<int> triangles;  ///< Three indices for each.
  TAVI_RECORD(vertices, triangles)
};

class MeshRenderer : public Drawable {
 public:
  void Draw(Brush& brush) override;

  Mesh mesh;
  TexturePtr texture;  ///< Null leaves it to the material's "_Image".
};

}  // namespace tavi
