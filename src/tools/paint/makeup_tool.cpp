/*
 * Each drag works on pairs of painters: the main surface is erased along the stroke while a
 * temporary one in front of it uncovers this tool's picture along the same path. The start of a
 * drag prepares a pair for each canvas, each move feeds both halves, and the end stamps the
 * temporary surface onto the main one. The pairs stay in strokes_ until they are baked.
 */
#include "tools/paint/makeup_tool.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace tavi {
namespace {

using PaintType = RenderTexturePainter::PaintType;

/// The old paint is erased a little narrower than the new is laid, so that no gap shows between them.
constexpr float kEraserShare = 0.9f;
constexpr float kHardEdgeCutoff = 0.99f;
const Vec3 kJustInFront(0, 0, -0.0001f);

Ref<Node> MakeNodeInFrontOf(const Node& behind) {
  const Ref<Node> node = Node::Create("temp paint canvas", behind.Parent());
  node->SetSiblingIndex(behind.SiblingIndex() + 1);
  node->SetLocalPosition(behind.LocalPosition() + kJustInFront);
  node->SetLocalAngles(behind.LocalAngles());
  node->SetLocalScale(behind.LocalScale());
  return node;
}

}  // namespace

TAVI_COMPONENT(MakeupTool, CollisionTriggerTool) {
  TAVI_FIELDS(penTex, penScale, painterCanvas, sourceTex, sourceTexPath, painterCanvas2, sourceTex2, sourceTexPath2);
}

void MakeupTool::OnDragToolBegin() {
  CollisionTriggerTool::OnDragToolBegin();
  currentTool = this;
  BakeStrokes();  // Those of a drag that was cut short.
  BeginStroke(painterCanvas, Picture(sourceTex, sourceTexPath));
  if (painterCanvas2) BeginStroke(painterCanvas2, Picture(sourceTex2, sourceTexPath2));
}

void MakeupTool::OnDragTool() {
  BaseTool::OnDragTool();
  for (const auto& [main, temporary] : strokes_) {
    main->Drawing(PenPoint());
    temporary->Drawing(PenPoint());
  }
}

void MakeupTool::OnDragToolEnd() {
  CollisionTriggerTool::OnDragToolEnd();
  BakeStrokes();
}

void MakeupTool::BeginStroke(Ref<RenderTexturePainter> main, const TexturePtr& picture) {
  PrepareMain(*main, picture);
  strokes_.push_back({main, CreateTempPainter(*main, picture)});
}

void MakeupTool::PrepareMain(RenderTexturePainter& main, const TexturePtr& picture) const {
  if (picture) {
    // A scribble surface that is not set up yet gets an empty texture of the picture's size. Init
    // can then take its size from it, without the picture showing through.
    const bool startsBlank = !main.isInited() && main.paintType == PaintType::Scribble;
    main.SetSourceTexture(startsBlank ? RenderTexture::Create(picture->Width(), picture->Height()) : picture);
  }
  // This does nothing on a surface that another tool has set up, and must precede penMat(), which
  // is null until then.
  main.Init();
  main.penColor = Color::White();
  main.SetCanvasColor(Color::White());
  // Coming after Init, this changes only the pen, and the paint already there stays.
  main.SetErase(true);
  main.penTex = penTex;
  main.brushScale = penScale * kEraserShare;
  // SetErase resets the cutoff to 0, so the hard edge has to be set after it.
  main.penMat()->SetFloat("_Cutoff", kHardEdgeCutoff);
}

Ref<RenderTexturePainter> MakeupTool::CreateTempPainter(const RenderTexturePainter& main,
                                                        const TexturePtr& picture) const {
  const Ref<RenderTexturePainter> temporary = MakeNodeInFrontOf(*main.node())->Add<RenderTexturePainter>();
  temporary->SetSortingLayerName(main.sortingLayerName());
  temporary->SetSortingOrder(main.sortingOrder());
  temporary->SetCanvasWidth(main.canvasWidth());
  temporary->SetCanvasHeight(main.canvasHeight());
  temporary->SetMaskTexture(main.maskTexture());
  temporary->SetSourceTexture(picture);
  // The size copied from the main surface must hold, even if the picture has another.
  temporary->useSourceTexSize = false;
  temporary->paintShader = main.paintShader;
  temporary->scribbleShader = main.scribbleShader;
  temporary->penTex = penTex;
  temporary->brushScale = penScale;
  temporary->Init();
  temporary->penMat()->SetFloat("_Cutoff", kHardEdgeCutoff);
  // Init has just given the renderer a quad of its own, so the main surface's mesh can replace it
  // only now.
  temporary->Get<MeshRenderer>()->mesh = main.Get<MeshRenderer>()->mesh;
  return temporary;
}

void MakeupTool::BakeStrokes() {
  // The list is emptied before the work begins, so no pair can be baked twice.
  for (const auto& [main, temporary] : std::exchange(strokes_, {})) {
    if (!main || !temporary) continue;
    main->SetErase(false);
    main->EndDraw();
    // One and Zero make the stamp replace the pixels beneath instead of mixing with them.
    temporary->canvasMat()->SetBlend(BlendFactor::One, BlendFactor::Zero);
    // Both surfaces have the same size in pixels, so a stamp at the centre with scale 1 lines up.
    main->ClickDraw(ScreenPointOf(temporary->node()->Position()), {}, temporary->renderTexture(), 1,
                    temporary->canvasMat());
    DestroyNow(temporary);
  }
}

}  // namespace tavi
