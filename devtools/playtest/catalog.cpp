/*
 * Lists what the baked assets let one play alone, and opens the popups among it. ReadCatalog goes
 * through the scenes, each followed by the objects of its toy boxes, and then through the
 * templates whose root is a popup. OpenPopup puts the same RootIs question to a template to choose
 * the way to open it.
 */
#include "playtest/catalog.h"

#include <regex>

#include "bridge/desktop/device_panel.h"
#include "bridge/photo/photo_pop_up.h"
#include "engine/assets/assets.h"
#include "engine/scene/loader.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/type_info.h"
#include "frame/pages/loading.h"
#include "frame/popups/base_pop_up.h"
#include "frame/popups/dialogs.h"
#include "frame/popups/story_board_popup.h"

namespace tavi::playtest {
namespace {

int LevelIn(const std::string& name) {
  // The word must fill a whole part of the path: "rooms/Level3/bed" gives 3, but "Level3b" gives
  // 0.
  static const std::regex kLevel("(?:^|/)[Ll]evel([0-9]+)(?:/|$)");
  std::smatch match;
  return std::regex_search(name, match, kLevel) ? std::stoi(match[1]) : 0;
}

/// Whether the root of a template has such a component, of a type that can be made.
template <class T>
bool RootIs(const Data& node) {
  // The first component that is a T decides, even when it cannot be made. The template named by
  // "use" is searched only if the node has no such component itself.
  for (const Data& entry : node.Entries()) {
    const TypeInfo* type = TypeInfo::Find(entry.Key());
    if (type && type->IsA(*TypeInfo::Find(typeid(T)))) return type->make != nullptr;
  }
  const Data* base = node.Find("use") ? FindTemplate(node.At("use").Text()) : nullptr;
  return base && RootIs<T>(*base);
}

bool IsPopup(const Data& root) {
  return RootIs<BasePopUp>(root) || RootIs<Dialog>(root) || RootIs<PhotoPopUp>(root) || RootIs<DevicePanel>(root);
}

/// The scene objects that the toy boxes of a scene, or of a node under it, offer.
void AddToyBoxObjects(const Data& node, int level, std::vector<Entry>& entries) {
  if (const Data* box = node.Find("ToyBox")) {
    for (const Data& game : box->At("games").Items()) {
      if (const Data* object = game.Find("object")) {
        const std::string& path = object->Text();
        // Without a slash, npos + 1 wraps round to 0 and the whole path is the name. "Room/Bear"
        // gives "Bear".
        entries.push_back({Entry::Kind::Object, path.substr(path.rfind('/') + 1), level});
      }
    }
  }
  if (const Data* children = node.Find("children")) {
    for (const Data& child : children->Items()) AddToyBoxObjects(child, level, entries);
  }
}

}  // namespace

std::string SceneOfLevel(int level) { return "Level" + std::to_string(level); }

std::vector<Entry> ReadCatalog() {
  std::vector<Entry> entries;
  for (const auto& [name, file] : Assets::Index().scenes) {
    if (name == Loading::kSceneBetween) continue;
    entries.push_back({Entry::Kind::Scene, name, LevelIn(name)});
    AddToyBoxObjects(Document(file), LevelIn(name), entries);
  }
  for (const auto& [name, file] : Assets::Index().templates) {
    // A template's level comes from its source path, while a scene's comes from its name.
    if (IsPopup(Document(file))) entries.push_back({Entry::Kind::Popup, name, LevelIn(file.source)});
  }
  return entries;
}

Ref<Node> OpenPopup(const std::string& name) {
  const Data& data = *FindTemplate(name);
  if (RootIs<StoryBoardPopup>(data)) {
    // Any key will do, but the index must hold at least one raw file.
    const std::string& anyPicture = Assets::Index().rawFiles.begin()->first;
    return StoryBoardPopup::ShowStoyBoard(anyPicture, anyPicture, "Vo/logo", 3);
  }
  if (RootIs<BasePopUp>(data)) return BasePopUp::Show(name);
  if (RootIs<DevicePanel>(data)) return DevicePanel::Open(name);
  const Ref<Node> root = Instantiate(name, Node::FindByTag("Canvas"));
  if (!root) return {};
  // Unlike the popups above, this root was made without a Show call, so the dialogs get theirs
  // here.
  if (const Ref<YesNoDialog> question = root->Get<YesNoDialog>()) question->Show("", {});
  if (const Ref<GameTipPopUpController> tip = root->Get<GameTipPopUpController>()) {
    tip->Show("Drag a tool onto the picture, and see what it does!", {});
  }
  return root;
}

}  // namespace tavi::playtest
