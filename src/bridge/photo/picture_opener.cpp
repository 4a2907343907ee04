/*
 * Turns a button's press into the photo or postcard screen, after searching the node tree from its
 * root for one already there.
 */
#include "bridge/photo/picture_opener.h"

#include "bridge/photo/menu_popup.h"
#include "bridge/photo/photo_pop_up.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(PictureOpener, Component) { TAVI_METHODS(OpenPhoto, OpenPostcard); }

void PictureOpener::OpenPhoto() {
  if (!Node::Root().InChildren<PhotoPopUp>()) BasePopUp::Show("PhotoPopUp");
}

void PictureOpener::OpenPostcard(const std::string& sprite) {
  if (!Node::Root().InChildren<MenuPopup>()) MenuPopup::ShowMenu(sprite);
}

}  // namespace tavi
