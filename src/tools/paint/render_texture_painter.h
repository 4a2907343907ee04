#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/record.h"
#include "tools/paint/stroke.h"

namespace tavi {

class MeshRenderer;

/// Makes its node a surface to paint on, centred on it at 100 pixels to a unit. Until Init there is no surface, and
/// nothing that draws or clears has any effect.
class RenderTexturePainter final : public Component {
 public:
  enum class PaintType {
    Scribble,          ///< Strokes uncover the source texture.
    DrawLine,          ///< Lines in the pen's colour.
    DrawColorfulLine,  ///< Lines whose colour drifts through `paintColorful`.
    None = 100,        ///< Plain alpha painting.
  };

  /// What a line's pen goes back to when erasing is switched off.
  struct PenMatProperty {
    BlendFactor blendMode = BlendFactor::OneMinusSrcAlpha;
    float cutoff = 1;
    TAVI_RECORD(blendMode, cutoff)
  };

  static MaterialPtr CreateMat(ShaderPtr shader, Color color, BlendFactor source, BlendFactor destination, float alpha,
                               float cutoff);

  /// Does nothing again until Dispose.
  void Init();
  void Dispose();
  bool isInited() const { return renderTexture_ != nullptr; }

  /// Takes the stroke on to this point; its first point paints nothing. An empty camera means the main one.
  void Drawing(Vec2 screenPos, Ref<Camera> camera = {}, bool drawOutside = false);
  void EndDraw() { stroke_.End(); }
  /// One stamp, if the point is on the surface. What is left empty is the painter's own.
  void ClickDraw(Vec2 screenPos, Ref<Camera> camera = {}, TexturePtr pen = {}, float penScale = 1,
                 MaterialPtr drawMat = {}, RenderTexturePtr rt = {});

  /// Fully covered while erasing is on, and otherwise bare.
  void ResetCanvas();
  void ClearCanvas();
  /// Copies the source texture in, so that all of it shows.
  void FillCanvas();
  /// Finishes the child's work: the whole picture, or nothing while erasing is on. Lines are left alone.
  void ShowScribbleComplete();

  bool isErase() const { return erasing_; }
  /// Switched on before Init, the surface starts covered.
  void SetErase(bool erase);

  int canvasWidth() const { return width_; }
  int canvasHeight() const { return height_; }
  /// These ignore a length below 2. A surface that is resized starts afresh.
  void SetCanvasWidth(int width) { Resize(width, height_); }
  void SetCanvasHeight(int height) { Resize(width_, height); }
  Color canvasColor() const { return canvasColor_; }
  /// It only tints: SetCanvasAlpha fades the surface.
  void SetCanvasColor(Color color);
  float canvasAlpha() const { return canvasColor_.a; }
  void SetCanvasAlpha(float alpha);
  TexturePtr sourceTexture() const { return source_; }
  void SetSourceTexture(TexturePtr texture);
  TexturePtr maskTexture() const { return mask_; }
  /// The surface shows only where this is solid.
  void SetMaskTexture(TexturePtr texture);
  SortingLayer sortingLayerName() const { return sortingLayer_; }
  void SetSortingLayerName(SortingLayer layer);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  const RenderTexturePtr& renderTexture() const { return renderTexture_; }
  const MaterialPtr& penMat() const { return penMat_; }
  const MaterialPtr& canvasMat() const { return canvasMat_; }

  PaintType paintType = PaintType::Scribble;
  ShaderPtr paintShader, scribbleShader;  ///< Null stands for the game's own.
  bool useSourceTexSize = true;
  bool isShowSource = false;  ///< Starts as a copy of the source texture.
  bool isAutoInit = false;
  bool isAutoDestroy = true;

  /// A hard round pen as wide as `penTex`, or of radius `brushScale` without one. False stamps `penTex` itself.
  bool useVectorGraphic = true;
  TexturePtr penTex;
  Color penColor{1, 0, 0, 1};
  float brushScale = 1;
  float drawLerpDamp = 0.02f;  ///< The way between stamps, as a share of the pen's smaller side.
  PenMatProperty drawLinePenMatProperty, drawColorfulLinePenMatProperty;

  std::vector<Color> paintColorful;
  int ColorfulIndex = 1;  ///< The colour that the pen is heading for.
  float colorChangeRate = 1;

 private:
  void Begin() override;
  void Destroyed() override;

  bool DrawsLines() const { return paintType == PaintType::DrawLine || paintType == PaintType::DrawColorfulLine; }
  Vec2 Size() const { return {width_, height_}; }
  bool Touches(const Rect& pixels) const;
  Vec2 PixelAt(Vec2 screenPos, Ref<Camera> camera) const;

  void MakeCanvasMaterial();
  void MakePenMaterial();
  void MakeSurface();
  void Resize(int width, int height);

  void DriftPenColor();
  void DrawCapsule(StrokeLeg leg, bool drawOutside);
  void DrawStamps(StrokeLeg leg, bool drawOutside);

  int width_ = 512, height_ = 512;
  Color canvasColor_{1, 1, 1, 0};
  TexturePtr source_, mask_;
  SortingLayer sortingLayer_ = SortingLayer::Default;
  int sortingOrder_ = 0;
  bool erasing_ = false;

  RenderTexturePtr renderTexture_;
  MaterialPtr penMat_, canvasMat_;
  Ref<MeshRenderer> quad_;
  Stroke stroke_;
  float colorfulTime_ = 0;
};

}  // namespace tavi
