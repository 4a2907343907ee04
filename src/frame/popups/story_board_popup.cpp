/*
 * Runs a timed picture popup. The static opener creates it and fills in its fields, Begin queues
 * both pictures for preloading, OnStart puts them on, and OnShow starts the music and the timer
 * that closes it. Begin reads the two paths, so they have to be set before it runs.
 */
#include "frame/popups/story_board_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/raw_image.h"
#include "frame/audio/audio_manager.h"

namespace tavi {

TAVI_COMPONENT(StoryBoardPopup, BasePopUp) { TAVI_FIELDS(bg, txtInfo, bgUrl, txtInfoUrl, sound, soundTime); }

Ref<StoryBoardPopup> StoryBoardPopup::ShowStoyBoard(std::string bgurl, std::string txtInfoUrl, std::string sounds,
                                                    float soundTime) {
  const Ref<StoryBoardPopup> popup = Show<StoryBoardPopup>("StoryBoardPopup");
  if (!popup) return {};
  popup->bgUrl = std::move(bgurl);
  popup->txtInfoUrl = std::move(txtInfoUrl);
  popup->sound = std::move(sounds);
  popup->soundTime = soundTime;
  return popup;
}

void StoryBoardPopup::Begin() {
  preLoadTextures.push_back({.path = bgUrl, .type = PreloadEntry::AssetType::Texture});
  preLoadTextures.push_back({.path = txtInfoUrl, .type = PreloadEntry::AssetType::Texture});
  BasePopUp::Begin();
}

void StoryBoardPopup::OnStart() {
  ShowPicture(bg, bgUrl);
  ShowPicture(txtInfo, txtInfoUrl);
  BasePopUp::OnStart();
}

void StoryBoardPopup::ShowPicture(Ref<RawImage> image, const std::string& url) {
  const Callback<TexturePtr> show{image, [image](TexturePtr texture) {
                                    image->SetEnabled(texture != nullptr);
                                    image->texture = std::move(texture);
                                  }};
  // A path that was not preloaded reads as null here, which disables the image. The raw loader
  // then tries once more and passes its result, null again after a failure, to the same callback.
  show(loadedTexture[url]);
  if (!image->texture) Start(SpriteLoader::LoadTexture(SpriteLoader::ResourceType::RawAssets, url, show));
}

void StoryBoardPopup::OnShow() {
  BasePopUp::OnShow();
  AudioManager::Instance()->PlayMusic(sound);
  Invoke("Close", soundTime);
}

void StoryBoardPopup::Close() {
  // When something else closes the popup early, the timed call is still pending, so it is
  // cancelled.
  CancelInvoke("Close");
  BasePopUp::Close();
  AudioManager::Instance()->StopMusicByPath(sound);
}

}  // namespace tavi
