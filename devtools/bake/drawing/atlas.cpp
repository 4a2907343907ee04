/*
 * Packs pictures onto pages with stb_rect_pack and writes the pages through the cache. `PackAtlas`
 * drops repeats, gives oversized pictures their own pages, then repeatedly takes the longest run
 * from the front that fits and looks for the smallest page for it. A page only records places. Its
 * pixels are put together in `Encoded`, when the cache lacks the file.
 */
#include "bake/drawing/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <set>
#include <span>

namespace tavi::bake {
namespace {

// Border on every side, in pixels: a picture 100 wide takes up 108.
constexpr int kExtrusion = 4;
constexpr int kWidthStep = 64;

/// Places as many as fit.
AtlasPage Fill(std::span<const CutRef> cuts, int width, int height) {
  std::vector<stbrp_rect> rects;
  for (const CutRef& cut : cuts) rects.push_back({.w = cut->width + 2 * kExtrusion, .h = cut->height + 2 * kExtrusion});
  // With one node for each pixel of width, stb_rect_pack need not round widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  AtlasPage page;
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const stbrp_rect& rect = rects[i];
    if (!rect.was_packed) continue;
    // The place is the picture's own corner, inside the border, while the page size below takes in
    // the border.
    page.places[cuts[i]->digest] = {cuts[i], rect.x + kExtrusion, rect.y + kExtrusion};
    page.width = std::max(page.width, rect.x + rect.w);
    page.height = std::max(page.height, rect.y + rect.h);
  }
  return page;
}

/// The most that fit together, counted from the first.
std::size_t CountFitting(std::span<const CutRef> cuts, int side) {
  std::size_t count = cuts.size();
  while (Fill(cuts.first(count), side, side).places.size() < count) --count;
  return count;
}

AtlasPage FillTightly(std::span<const CutRef> cuts, int longestSide) {
  // The full square is known to hold them all from `CountFitting`. A narrower page replaces it
  // only if it holds them all too and has a smaller area.
  AtlasPage best = Fill(cuts, longestSide, longestSide);
  for (int width = kWidthStep; width < longestSide; width += kWidthStep) {
    AtlasPage page = Fill(cuts, width, longestSide);
    if (page.places.size() == cuts.size() && page.width * page.height < best.width * best.height) {
      best = std::move(page);
    }
  }
  return best;
}

fs::path Encoded(const AtlasPage& page, Cache& cache, const char* extension, const auto& encode) {
  Key key("page 3", page.width, page.height, std::string(extension));
  // Digests and positions stand for the pixels, so an unchanged page is found without fetching
  // them.
  for (const auto& [digest, place] : page.places) key.Add(digest, place.left, place.top);
  return cache.File(key, extension, [&] {
    Bitmap bitmap{page.width, page.height};
    for (const auto& [digest, place] : page.places) {
      // A whole page has its picture at 0, where a border would fall outside the bitmap, so the
      // extrusion is 0. Packed places start at 4 or more and get the full 4.
      bitmap.Paste(place.cut->Pixels(), place.left, place.top, std::min(place.left, kExtrusion));
    }
    return encode(bitmap);
  });
}

}  // namespace

AtlasPage AtlasPage::Whole(const CutRef& cut) { return {cut->width, cut->height, {{cut->digest, {cut}}}}; }

fs::path AtlasPage::Png(Cache& cache) const { return Encoded(*this, cache, ".png", EncodePng); }

fs::path AtlasPage::Image(Cache& cache) const { return Encoded(*this, cache, ".image", EncodeImage); }

fs::path AtlasPage::HalfImage(Cache& cache) const {
  // Halving comes after the borders are pasted, so about 2 pixels of each remain.
  return Encoded(*this, cache, ".half", [](Bitmap& bitmap) { return EncodeImage(bitmap.Halved()); });
}

std::vector<AtlasPage> PackAtlas(const std::vector<CutRef>& cuts, int longestSide) {
  std::vector<AtlasPage> pages;
  std::vector<CutRef> waiting;
  std::set<std::string> seen;
  for (const CutRef& cut : cuts) {
    if (!seen.insert(cut->digest).second) continue;
    // With a longest side of 1024, a picture of 1016 is packed and one of 1017 gets its own page.
    if (std::max(cut->width, cut->height) + 2 * kExtrusion > longestSide) {
      pages.push_back(AtlasPage::Whole(cut));
    } else {
      waiting.push_back(cut);
    }
  }
  for (std::span<const CutRef> rest = waiting; !rest.empty();) {
    const std::size_t count = CountFitting(rest, longestSide);
    pages.push_back(FillTightly(rest.first(count), longestSide));
    rest = rest.subspan(count);
  }
  return pages;
}

}  // namespace tavi::bake
