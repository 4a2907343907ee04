/*
 * Painting tools share these steps: finding a picture, by reference or among the page's preloaded
 * textures, handing a pen to a surface, and passing strokes to an optional checker. EndCheck must
 * close each stroke, or the next would be joined to it.
 */
#include "tools/paint/paint_tool.h"

#include "engine/core/log.h"
#include "engine/scene/describe.h"
#include "frame/pages/base_page_manager.h"
#include "tools/tool_topics.h"

namespace tavi {

TAVI_COMPONENT(CheckedPaintTool, CollisionTriggerTool) {
  TAVI_FIELDS(penTex, penScale, check, completeRate, OnCheckComplete);
}

TexturePtr PaintTool::Picture(const TexturePtr& texture, const std::string& path) {
  if (texture || path.empty()) return texture;
  const TextureMap& preloaded = *BasePageManager::loadedTexture;
  if (const auto found = preloaded.find(path); found != preloaded.end()) return found->second;
  Log::Error("the page has not preloaded \"" + path + "\"");
  return nullptr;
}

void CheckedPaintTool::GivePen(RenderTexturePainter& surface) const {
  surface.brushScale = penScale;
  if (penTex) surface.penTex = penTex;
}

void CheckedPaintTool::Check(Vec2 screenPoint, ProgressBar bar) {
  if (!check) return;
  check->Drawing(screenPoint);
  const float progress = check->Progress();
  // The bar is full at `completeRate`, not at 1: with a rate of 0.9, progress of 0.45 is told as
  // 0.5, and full progress as about 1.11.
  if (bar == ProgressBar::Told) Messenger::Dispatch(kSetProgress, node()->name, progress / completeRate);
  // The flag is set before the event is raised, so a listener that leads back here does not raise
  // it again.
  if (progress > completeRate && !std::exchange(m_SendComplete, true)) OnCheckComplete.Raise();
}

void CheckedPaintTool::EndCheck() const {
  if (check) check->EndDraw();
}

}  // namespace tavi
