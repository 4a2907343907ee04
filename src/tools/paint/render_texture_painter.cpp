/*
 * Paint gathers in a render texture, which a quad on the node shows through the canvas material,
 * while the pen material sets how new paint blends in. Init builds the materials, then the texture
 * and quad, and last gives the surface its first content. Drawing turns screen points into pixels
 * and joins them into legs, each drawn as one capsule or a row of stamps. Most setters store their
 * value and also hand it to whatever already exists, so they work on either side of Init.
 */
#include "tools/paint/render_texture_painter.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace tavi {
namespace {

using enum BlendFactor;

constexpr const char* kPaintShader = "tools/paint.frag";
constexpr const char* kScribbleShader = "tools/scribble.frag";
constexpr float kCanvasCutoff = 0.02f;
constexpr float kPenCutoff = 0.01f;
constexpr float kLeastStampSpacing = 1;

}  // namespace

TAVI_COMPONENT(RenderTexturePainter, Component) {
  TAVI_FIELDS(paintType, paintShader, scribbleShader, useSourceTexSize, isShowSource, isAutoInit, isAutoDestroy,
              useVectorGraphic, penTex, penColor, brushScale, drawLerpDamp, drawLinePenMatProperty,
              drawColorfulLinePenMatProperty, paintColorful, ColorfulIndex, colorChangeRate);
  type.Property<&Self::isErase, &Self::SetErase>("isErase");
  type.Property<&Self::canvasWidth, &Self::SetCanvasWidth>("canvasWidth");
  type.Property<&Self::canvasHeight, &Self::SetCanvasHeight>("canvasHeight");
  type.Property<&Self::canvasColor, &Self::SetCanvasColor>("canvasColor");
  type.Property<&Self::sourceTexture, &Self::SetSourceTexture>("sourceTexture");
  type.Property<&Self::maskTexture, &Self::SetMaskTexture>("maskTexture");
  type.Property<&Self::sortingLayerName, &Self::SetSortingLayerName>("sortingLayerName");
  type.Property<&Self::sortingOrder, &Self::SetSortingOrder>("sortingOrder");
  TAVI_METHODS(ResetCanvas, ClearCanvas, FillCanvas, ShowScribbleComplete);
}

MaterialPtr RenderTexturePainter::CreateMat(ShaderPtr shader, Color color, BlendFactor source, BlendFactor destination,
                                            float alpha, float cutoff) {
  auto material = std::make_shared<Material>(std::move(shader));
  material->SetBlend(source, destination);
  material->SetColor("_Color", color);
  material->SetFloat("_Alpha", alpha);
  material->SetFloat("_Cutoff", cutoff);
  return material;
}

void RenderTexturePainter::Begin() {
  if (isAutoInit) Init();
}

void RenderTexturePainter::Destroyed() {
  if (isAutoDestroy) Dispose();
}

void RenderTexturePainter::Init() {
  if (isInited()) return;
  // The texture does not exist yet, so Resize only stores the size here.
  if (useSourceTexSize && source_) Resize(source_->Width(), source_->Height());
  if (!paintShader) paintShader = Shader::Find(kPaintShader);
  if (!scribbleShader) scribbleShader = Shader::Find(kScribbleShader);
  MakeCanvasMaterial();
  MakePenMaterial();
  // The canvas material has to exist by now, because the new texture is bound to it.
  MakeSurface();
  isShowSource ? FillCanvas() : ResetCanvas();
}

void RenderTexturePainter::Dispose() {
  EndDraw();
  DestroyComponentNow(quad_);
  // Dropping the texture is what makes isInited false, so that Init can build everything anew.
  renderTexture_.reset();
  canvasMat_.reset();
  penMat_.reset();
}

void RenderTexturePainter::MakeCanvasMaterial() {
  if (DrawsLines()) {
    canvasColor_ = Color::White();
    canvasMat_ = CreateMat(paintShader, canvasColor_, One, OneMinusSrcAlpha, 1, 0);
  } else {
    const ShaderPtr& shader = paintType == PaintType::Scribble ? scribbleShader : paintShader;
    // The tint is kept opaque because the surface is faded through "_Alpha" instead.
    canvasMat_ = CreateMat(shader, canvasColor_.WithAlpha(1), SrcAlpha, OneMinusSrcAlpha, 1, kCanvasCutoff);
  }
  canvasMat_->SetTexture("_SourceTex", source_);
  canvasMat_->SetTexture("_MaskTex", mask_);
}

void RenderTexturePainter::MakePenMaterial() {
  if (erasing_) {
    // The pen adds nothing, and the surface keeps 1 minus the pen's alpha: an alpha of 1 wipes a
    // pixel, and 0.25 leaves three quarters of it.
    penMat_ = CreateMat(paintShader, penColor, Zero, OneMinusSrcAlpha, 1, kPenCutoff);
    canvasColor_.a = 1;
  } else if (DrawsLines()) {
    penMat_ = CreateMat(paintShader, penColor, One, OneMinusSrcAlpha, penColor.a, 1);
  } else if (paintType == PaintType::None) {
    penMat_ = CreateMat(paintShader, penColor, SrcAlpha, OneMinusSrcAlpha, 1, kPenCutoff);
  } else {
    // The factor One keeps all that is there and adds to it, so strokes that cross build up the
    // cover.
    penMat_ = CreateMat(paintShader, penColor, SrcAlpha, One, 1, kPenCutoff);
    canvasColor_.a = 0;
  }
}

void RenderTexturePainter::MakeSurface() {
  renderTexture_ = RenderTexture::Create(width_, height_);
  // The two shaders know the painted texture by different names.
  canvasMat_->SetTexture(canvasMat_->shader == scribbleShader ? "_RenderTex" : "_Image", renderTexture_);
  // Resize comes through here again, and must find the renderer of the first time rather than add
  // a second.
  quad_ = node()->GetOrAdd<MeshRenderer>();
  // A surface of 512 by 512 pixels becomes a quad of 5.12 by 5.12 units.
  quad_->mesh = Mesh::Quad(Rect::Around({}, Size() / kPixelsPerUnit));
  quad_->material = canvasMat_;
  quad_->sortingLayer = sortingLayer_;
  quad_->sortingOrder = sortingOrder_;
}

void RenderTexturePainter::Resize(int width, int height) {
  // An unchanged size returns early too, since going on would wipe the paint.
  if (std::min(width, height) < 2 || (width == width_ && height == height_)) return;
  width_ = width;
  height_ = height;
  if (!isInited()) return;
  MakeSurface();
  ResetCanvas();
}

bool RenderTexturePainter::Touches(const Rect& pixels) const {
  // The comparisons are strict, so a rectangle that only shares an edge with the surface does not
  // touch it.
  return pixels.x < width_ && pixels.y < height_ && pixels.Max().x > 0 && pixels.Max().y > 0;
}

Vec2 RenderTexturePainter::PixelAt(Vec2 screenPos, Ref<Camera> camera) const {
  // Local positions count from the centre and pixels from a corner. On a surface 512 wide, a local
  // x of 1 becomes 100 + 256 = 356.
  return ScreenToLocal(*node(), screenPos, camera) * kPixelsPerUnit + Size() / 2.f;
}

void RenderTexturePainter::Drawing(Vec2 screenPos, Ref<Camera> camera, bool drawOutside) {
  if (!isInited()) return;
  const StrokeLeg leg = stroke_.To(PixelAt(screenPos, camera));
  // This comes before the check for a leg without length, so the colour drifts on even while the
  // finger rests.
  if (paintType == PaintType::DrawColorfulLine) DriftPenColor();
  if (DrawsLines()) penMat_->SetColor("_Color", penColor);
  if (leg.from == leg.to) return;
  useVectorGraphic ? DrawCapsule(leg, drawOutside) : DrawStamps(leg, drawOutside);
}

void RenderTexturePainter::DriftPenColor() {
  const int count = static_cast<int>(paintColorful.size());
  // An empty list or an index outside it leaves the pen's colour as it is.
  if (ColorfulIndex < 0 || ColorfulIndex >= count) return;
  const float share = Time::Delta() * colorChangeRate;
  penColor = Lerp(penColor, paintColorful[ColorfulIndex], Clamp01(share));
  // The shares add up to a clock for the current colour. At a rate of 2 and one call a frame, it
  // passes 1 after about half a second of drawing, and the next colour takes over, the first
  // following the last.
  colorfulTime_ += share;
  if (colorfulTime_ <= 1) return;
  ColorfulIndex = (ColorfulIndex + 1) % count;
  colorfulTime_ = 0;
}

void RenderTexturePainter::DrawCapsule(StrokeLeg leg, bool drawOutside) {
  // A pen texture 64 pixels wide at a brush scale of 0.5 gives a radius of 16 pixels.
  const float radius = penTex ? penTex->Size().x * brushScale / 2 : brushScale;
  const Rect upperLeftQuarter{leg.to.x - radius, leg.to.y, radius, radius};
  if (!drawOutside && !Touches(upperLeftQuarter)) return;
  // The strip carries the pen's colour, and tinting it again would darken it.
  Material untinted = *penMat_;
  untinted.SetColor("_Color", Color::White());
  renderTexture_->DrawStrip(leg.Capsule(radius), penColor, &untinted);
}

void RenderTexturePainter::DrawStamps(StrokeLeg leg, bool drawOutside) {
  if (!penTex) return;
  const Vec2 size = penTex->Size() * brushScale;
  std::vector<Rect> places;
  // The floor of one pixel keeps a small pen from asking for a flood of stamps. At a damp of 0.02,
  // a side of 64 gives 1.28 pixels, while 32 would give 0.64 and is raised to 1.
  for (const Vec2& center : leg.Samples(std::max(std::min(size.x, size.y) * drawLerpDamp, kLeastStampSpacing))) {
    const Rect place = Rect::Around(center, size);
    if (drawOutside || Touches(place)) places.push_back(place);
  }
  if (!places.empty()) renderTexture_->Stamp(*penTex, places, penMat_.get());
}

void RenderTexturePainter::ClickDraw(Vec2 screenPos, Ref<Camera> camera, TexturePtr pen, float penScale,
                                     MaterialPtr drawMat, RenderTexturePtr rt) {
  if (!pen) pen = penTex;
  const Vec2 pixel = PixelAt(screenPos, camera);
  // Here the centre itself must lie on the surface; an overlapping edge is not enough, as it is
  // for the stamps of a stroke.
  if (!isInited() || !pen || pixel.x < 0 || pixel.y < 0 || pixel.x >= width_ || pixel.y >= height_) return;
  penMat_->SetColor("_Color", penColor);
  // Only `penScale` counts here, and `brushScale` has no part in the size.
  const Rect place = Rect::Around(pixel, pen->Size() * penScale);
  (rt ? rt : renderTexture_)->Stamp(*pen, place, (drawMat ? drawMat : penMat_).get());
}

void RenderTexturePainter::ResetCanvas() {
  // Erasing needs something to rub out, so the surface is then filled with the opaque canvas
  // colour.
  if (isInited()) renderTexture_->Clear(erasing_ ? canvasColor_.WithAlpha(1) : Color::Clear());
}

void RenderTexturePainter::ClearCanvas() {
  if (isInited()) renderTexture_->Clear();
}

void RenderTexturePainter::FillCanvas() {
  if (isInited() && source_) renderTexture_->CopyFrom(*source_);
}

void RenderTexturePainter::ShowScribbleComplete() {
  if (DrawsLines()) return;
  erasing_ ? ClearCanvas() : FillCanvas();
}

void RenderTexturePainter::SetErase(bool erase) {
  erasing_ = erase;
  // Before Init the flag is enough, as MakePenMaterial reads it.
  if (!isInited()) return;
  // These values serve erasing as they stand. For painting, the switch replaces the blend mode,
  // and for lines the cutoff as well.
  PenMatProperty pen{OneMinusSrcAlpha, 0};
  if (!erase) {
    switch (paintType) {
      case PaintType::Scribble:
        pen.blendMode = One;
        break;
      case PaintType::DrawLine:
        pen = drawLinePenMatProperty;
        break;
      case PaintType::DrawColorfulLine:
        pen = drawColorfulLinePenMatProperty;
        break;
      case PaintType::None:
        pen.blendMode = SrcAlpha;
        break;
    }
  }
  // Only the pen changes, and paint already on the surface stays. Any cutoff that a caller has set
  // on the pen is overwritten below.
  penMat_->SetBlend(erase ? Zero : SrcAlpha, pen.blendMode);
  penMat_->SetFloat("_Cutoff", pen.cutoff);
}

void RenderTexturePainter::SetCanvasColor(Color color) {
  canvasColor_ = color;
  if (canvasMat_) canvasMat_->SetColor("_Color", color.WithAlpha(1));
}

void RenderTexturePainter::SetCanvasAlpha(float alpha) {
  canvasColor_.a = alpha;
  if (canvasMat_) canvasMat_->SetFloat("_Alpha", alpha);
}

void RenderTexturePainter::SetSourceTexture(TexturePtr texture) {
  source_ = std::move(texture);
  if (canvasMat_) canvasMat_->SetTexture("_SourceTex", source_);
}

void RenderTexturePainter::SetMaskTexture(TexturePtr texture) {
  mask_ = std::move(texture);
  if (canvasMat_) canvasMat_->SetTexture("_MaskTex", mask_);
}

void RenderTexturePainter::SetSortingLayerName(SortingLayer layer) {
  sortingLayer_ = layer;
  if (quad_) quad_->sortingLayer = layer;
}

void RenderTexturePainter::SetSortingOrder(int order) {
  sortingOrder_ = order;
  if (quad_) quad_->sortingOrder = order;
}

}  // namespace tavi
