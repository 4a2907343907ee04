#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/core/source.h"
#include "engine/core/math.h"

namespace tavi::bake {

/// A parsed SVG source, as it was written.
class SvgFile {
 public:
  explicit SvgFile(const Source& source);

  /// "level1/bath"
  const std::string& Name() const { return name_; }
  pugi::xml_node Root() const { return document_.document_element(); }
  /// The element with this id or, failing that, the marked piece of this name. Empty when there is none.
  pugi::xml_node Find(const std::string& id) const;
  Location At(pugi::xml_node node) const { return AtOffset(node.offset_debug()); }
  /// The page, in design pixels.
  Vec2 Size() const { return size_; }
  /// From the root's coordinates to the page's.
  const Affine& View() const { return view_; }

 private:
  Location AtOffset(std::ptrdiff_t offset) const;
  void Index(pugi::xml_node node);
  void ReadPage();

  const Source& source_;
  std::string name_;
  pugi::xml_document document_;
  std::vector<std::ptrdiff_t> lineEnds_;
  std::map<std::string, pugi::xml_node> ids_;
  std::map<std::string, pugi::xml_node> pieces_;
  Vec2 size_{kScreenWidth, kScreenHeight};
  Affine view_;
};

/// The content's SVG files, each parsed when first wanted. Any thread may use it.
class SvgLibrary {
 public:
  struct Target {
    const SvgFile* file;
    pugi::xml_node node;
  };

  explicit SvgLibrary(const Content& content) : content_(content) {}

  /// `asker` is blamed when there is no such drawing.
  const SvgFile& File(const std::string& name, const Location& asker);
  /// What "#id" or "drawing#id" means in the file `from`.
  Target Resolve(const std::string& reference, const SvgFile& from, const Location& asker);

 private:
  Target FindShared(const std::string& id, const Location& asker);

  const Content& content_;
  const std::vector<const Source*> sources_ = content_.WithEnding(".svg");
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<SvgFile>> files_;
};

}  // namespace tavi::bake
