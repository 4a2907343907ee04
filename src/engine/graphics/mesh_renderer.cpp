/*
 * Draws a mesh through the brush, and builds the mesh of a textured rectangle.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(MeshRenderer, Drawable) { TAVI_FIELDS(mesh, texture); }

Mesh Mesh::Quad(const Rect& rect) {
  Mesh mesh{.triangles = {0, 1, 2, 2, 3, 0}};
  // Clockwise from the top right, so that both triangles share the diagonal from corner 0 to
  // corner 2.
  for (const Vec2& uv : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
    mesh.vertices.push_back({rect.Min() + rect.Size() * uv, uv});
  }
  return mesh;
}

void MeshRenderer::Draw(Brush& brush) { brush.Triangles(texture.get(), mesh.vertices, mesh.triangles); }

}  // namespace tavi
