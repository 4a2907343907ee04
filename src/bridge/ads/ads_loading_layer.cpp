/*
 * Keeps the layers that are up in `blocks`, newest last: a layer adds itself when it is created,
 * and Remove takes from the end, whoever put that layer up.
 */
#include "bridge/ads/ads_loading_layer.h"

#include "engine/core/world_local.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"

namespace tavi {
namespace {

WorldLocal<std::vector<Ref<AdsLoadingLayer>>> blocks;

}  // namespace

TAVI_COMPONENT(AdsLoadingLayer, Component) {}

void AdsLoadingLayer::Created() {
  blocks->emplace_back(this);
  node()->KeepAcrossScenes();
}

void AdsLoadingLayer::ShowAdsBlock(Callback<> call, float dt, AdsLoadingStudio sto) {
  const Ref<Node> layer = Instantiate(sto == AdsLoadingStudio::Lumaro ? "AdsLoadingLM" : "AdsLoading");
  // The wait runs on the layer itself, which outlives scene loads, so a scene change does not
  // cancel `call`.
  layer->Get<AdsLoadingLayer>()->Start(DelayCallBack(dt, std::move(call)));
}

Routine AdsLoadingLayer::DelayCallBack(float dt, Callback<> call) {
  co_await Seconds(dt);
  call();
  Remove(2.5f);
}

void AdsLoadingLayer::Remove(float delay) {
  if (blocks->empty()) return;
  Destroy(blocks->back(), delay);
  blocks->pop_back();
}

}  // namespace tavi
