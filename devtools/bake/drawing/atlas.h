#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/drawing/cut.h"

namespace tavi::bake {

/// Pictures packed side by side, each with its edge repeated round it so that filtering never reaches a neighbour.
struct AtlasPage {
  struct Place {
    CutRef cut;
    int left = 0;
    int top = 0;
  };

  int width = 0;
  int height = 0;
  std::map<std::string, Place> places;  ///< By the picture's digest.

  /// A page that one picture fills.
  static AtlasPage Whole(const CutRef& cut);

  /// The page as a file in the cache: an ordinary PNG, or a PackedImage at full or half size.
  fs::path Png(Cache& cache) const;
  fs::path Image(Cache& cache) const;
  fs::path HalfImage(Cache& cache) const;
};

/// Stores equal pictures once, on pages no larger than they need be. One that is too large gets a page to itself.
/// Pages fill in the order given, since neighbours in a drawing tend to be shown together.
std::vector<AtlasPage> PackAtlas(const std::vector<CutRef>& cuts, int longestSide);

}  // namespace tavi::bake
