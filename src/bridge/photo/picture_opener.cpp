#include "bridge/photo/picture_opener.h"

#include "bridge/photo/photo_pop_up.h"
#include "engine/scene/describe.h"
#include "frame/popups/base_pop_up.h"

namespace tavi {

TAVI_COMPONENT(PictureOpener, Component) { TAVI_METHODS(OpenPhoto); }

void PictureOpener::OpenPhoto() {
  if (!Node::Root().InChildren<PhotoPopUp>()) BasePopUp::Show("PhotoPopUp");
}

}  // namespace tavi
