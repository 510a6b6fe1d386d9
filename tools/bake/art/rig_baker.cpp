/*
 * Turns the description of a rig and its drawing into an atlas of images and an encoded rig. Read
 * fills the rig section by section, in an order that matters: names resolve against what is
 * already entered, so bones precede slots and slots precede skins. Attachments queue the art they
 * need instead of painting it, and mistakes are gathered and thrown together before painting
 * starts. PaintSkin then goes through the queue for each skin, picks the group to draw, renders it
 * or reuses an earlier result, and lays it out in its bone's space.
 */
#include "art/rig_baker.h"

#include <algorithm>
#include <optional>
#include <span>

#include <fmt/format.h>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "art/animation_reader.h"
#include "art/atlas_builder.h"
#include "art/rim.h"
#include "engine/assets/baked_archive.h"

namespace ww::bake {
namespace {

using baked::kNone;

constexpr std::array<std::string_view, 4> kBlendNames = {"normal", "add", "screen", "opaque"};
constexpr std::array<std::string_view, 5> kGrowthNames = {"right", "left", "up", "down", "around"};
// ReadSkin finds the twin of a slot by this ending, so "hat" pairs with "hat rim".
constexpr std::string_view kRimSuffix = " rim";
/// A rim is flat colour, and needs fewer pixels than its piece.
constexpr float kRimDensity = 0.6f;
// ReadNeeds casts a name's place in this list to baked::Need::Kind, so both must keep the same
// order.
constexpr std::array<std::string_view, 6> kNeedNames = {"bones", "slots", "skins", "animations", "paths", "events"};

baked::Point ToPoint(glm::vec2 point) { return {point.x, point.y}; }

/// An attachment's art, before any skin is applied.
struct ArtUse {
  // Where a mistake is reported if no skin draws the art.
  Node where;
  // Index into rig.attachments, and so into each skin's pieces.
  int attachment;
  int bone;
  std::string id;
  // The point of the drawing that lies at the bone's origin. Without it the art appears where it
  // is drawn while the bone rests.
  std::optional<glm::vec2> from;
  float density;
  bool isRim = false;
};

// How a skin changes the art; entry n belongs to rig.skins[n].
struct SkinRule {
  std::string prefix;
  // How far the skin's own groups are drawn from the place they belong, in drawing units.
  glm::vec2 offset{};
  Recoloring recoloring;
};

class RigBaker {
 public:
  explicit RigBaker(ArtSource& source)
      : source(source),
        origin(source.root["origin"].PointOr(source.drawing.ViewBox().corner + source.drawing.ViewBox().size / 2.0f)) {}

  Outputs Bake(const std::string& stem) {
    Read(source.root);
    // Painting relies on the indices that Read resolved, so it must not start after a mistake.
    mistakes.ThrowIfAny();
    for (size_t skin = 0; skin < rig.skins.size(); ++skin) PaintSkin(static_cast<int>(skin));

    return {atlas.Finish(stem), {stem + std::string(baked::kRigExtension), baked::Encode(rig)}};
  }

 private:
  struct Painted {
    baked::Image image;
    Box box;
  };

  void Read(const Node& root) {
    mistakes.Try([&] {
      root.Allow({"drawing", "size", "space", "origin", "shownAt", "density", "bones", "slots", "skins", "skin", "rim",
                  "animations", "needs"});
    });
    // The root comes first, so it is bone 0, the parent that ReadBone starts from.
    AddBone("root", kNone, root["bones"]["root"]);
    mistakes.TryEach(root["bones"], [&](const Node& node) { ReadBone(node); });
    // Twins are read before the ordinary slots to get the earlier places in rig.slots.
    if (root["rim"]) mistakes.Try([&] { ReadRim(root["rim"], root["slots"]); });
    mistakes.TryEach(root["slots"], [&](const Node& node) { ReadSlot(node); });
    // The default skin must be the first, as ReadSkin looks for its name there. Its empty rule
    // draws groups under their plain ids.
    rig.skins.push_back({"default", {}, {}});
    skinRules.emplace_back();
    mistakes.TryEach(root["skins"], [&](const Node& node) { ReadSkin(node); });
    mistakes.Try([&] { rig.firstWornSkin = Resolve(rig.skins, root["skin"].TextOr("default"), "skin", root["skin"]); });
    // This waits for the skins, since a prefix may supply art that has no group under its plain
    // id.
    for (const ArtUse& use : artUses) mistakes.Try([&] { RequireInSomeSkin(use); });
    ReadAnimations(root["animations"], source.unit, rig, mistakes);
    mistakes.TryEach(root["needs"], [&](const Node& node) { ReadNeeds(node); });
  }

  /// From drawing coordinates to the rig's.
  glm::vec3 InRig(glm::vec2 point) const { return {Offset(point - origin), 1}; }
  // The drawing counts y downwards and the rig upwards: with a unit of 0.01, (50, 20) becomes
  // (0.5, -0.2).
  glm::vec2 Offset(glm::vec2 offset) const { return glm::vec2(offset.x, -offset.y) * source.unit; }

  /// Where a point of the drawing lies in a bone's space.
  glm::vec2 InBone(int bone, glm::vec2 point, std::optional<glm::vec2> from) const {
    // With `from`, the bone's rest pose plays no part. Otherwise it is undone: for an unturned,
    // unscaled bone resting at (2, 1), the rig's point (3, 1) becomes (1, 0).
    return from ? Offset(point - *from) : glm::vec2(glm::inverse(restMatrices[bone]) * InRig(point));
  }

  void ReadBone(const Node& node) {
    if (node.Key() != "root") {
      // If the parent cannot be resolved, the bone still goes in under the root, so that names
      // which refer to it resolve.
      int parent = 0;
      mistakes.Try([&] { parent = Resolve(rig.bones, node["parent"].TextOr("root"), "earlier bone", node["parent"]); });
      AddBone(node.Key(), parent, node);
    }
    node.Allow({"parent", "at", "rotation", "scale", "scaleX", "scaleY"});
  }

  void AddBone(const std::string& name, int parent, const Node& node) {
    const glm::mat3 parentMatrix = parent == kNone ? glm::mat3(1) : restMatrices[parent];
    // Bones are placed in drawing coordinates, but the rest pose is relative to the parent. A bone
    // without "at" sits at its parent's origin.
    const glm::vec2 at = node["at"] ? glm::vec2(glm::inverse(parentMatrix) * InRig(node["at"].Point())) : glm::vec2(0);
    const float rotation = node["rotation"].NumberOr(0);
    // One number scales both ways, and scaleX or scaleY overrides its own side: scale 2 with
    // scaleY 3 gives (2, 3).
    const glm::vec2 both = node["scale"].IsList() ? node["scale"].Point() : glm::vec2(node["scale"].NumberOr(1));
    const glm::vec2 scale(node["scaleX"].NumberOr(both.x), node["scaleY"].NumberOr(both.y));
    rig.bones.push_back({name, parent});
    // Six numbers for each bone come before the channels of the slots, so no bone may be added
    // once a slot has been read.
    rig.restPose.insert(rig.restPose.end(), {at.x, at.y, rotation, scale.x, scale.y, 0});

    // The art of a bone that rests at scale 0 is as drawn at scale 1.
    const glm::vec2 size(scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y);
    // The matrix has the bone's x axis, its y axis a quarter turn further, and its position as
    // columns. A rotation of 90 gives (0, 1) and (-1, 0). A size of 0 would leave it without the
    // inverse that InBone and child bones need.
    const glm::vec3 along(glm::cos(glm::radians(rotation)), glm::sin(glm::radians(rotation)), 0);
    restMatrices.push_back(parentMatrix *
                           glm::mat3(along * size.x, glm::vec3(-along.y, along.x, 0) * size.y, glm::vec3(at, 1)));
  }

  void ReadSlot(const Node& node) {
    // The slot is entered first, so that a mistake in it is not reported again by each animation that keys it.
    baked::Slot& slot = rig.slots.emplace_back();
    slot.name = node.Key();
    slot.firstAttachment = static_cast<int>(rig.attachments.size());
    // Room is made before anything can fail, so the channels of later slots stay in step. The
    // values are written into these last places below.
    rig.restPose.resize(rig.restPose.size() + baked::kChannelsPerSlot);
    mistakes.Try([&] {
      slot.bone = Resolve(rig.bones, node.IsText() ? node.Text() : node["bone"].TextOr("root"), "bone", node);
    });
    ReadAttachments(node, slot);
    if (!node.IsText()) {
      node.Allow({"bone", "art", "from", "attachments", "blend", "color", "alpha", "hidden", "density", "bar", "grows",
                  "polygon", "rect"});
    }

    const auto color = node["color"] ? node["color"].Color() : std::array<float, 4>{1, 1, 1, 1};
    // The rest pose holds an index into all of the rig's attachments, not a place within the slot.
    const int shown = node["hidden"].FlagOr(false) || slot.attachmentCount == 0 ? kNone : slot.firstAttachment;
    std::ranges::copy(
        std::array{color[0], color[1], color[2], node["alpha"].NumberOr(color[3]), static_cast<float>(shown)},
        rig.restPose.end() - baked::kChannelsPerSlot);
    if (node["blend"]) slot.blend = static_cast<baked::Blend>(node["blend"].Choice(kBlendNames));
    if (node["grows"]) slot.growth = static_cast<baked::Growth>(node["grows"].Choice(kGrowthNames));
    if (node["bar"]) slot.bar = PathNamed(node["bar"].Text());
  }

  /// Each slot that the rim names gets a twin, behind all the others, which shows the rim of its art.
  void ReadRim(const Node& node, const Node& slots) {
    node.Allow({"width", "color", "slots"});
    rim = {node["width"].Number(), node["color"].Color()};
    for (const std::string& name : node["slots"].Texts()) {
      if (!slots[name]) node["slots"].Fail(fmt::format("there is no slot \"{}\"", name));
      // Uses queued from here on belong to the twin, and only they are turned into rims.
      const size_t firstUse = artUses.size();
      ReadSlot(slots[name]);
      // Renamed only after reading, because the slot's name serves as the art's id where none is
      // given.
      rig.slots.back().name += kRimSuffix;
      for (ArtUse& use : std::span(artUses).subspan(firstUse)) {
        use.isRim = true;
        use.density *= kRimDensity;
      }
    }
  }

  // A path is entered when first named, so slots with the same bar share one.
  int PathNamed(const std::string& name) {
    if (baked::IndexOf(rig.paths, name) == kNone) rig.paths.push_back({name});
    return baked::IndexOf(rig.paths, name);
  }

  // Without "attachments" the slot gets one, named after itself. In a list each name is also the
  // id of its art. In a mapping the key is the name, and the art is the entry's own, else the
  // slot's, else the key.
  void ReadAttachments(const Node& slotNode, baked::Slot& slot) {
    const Node attachments = slotNode["attachments"];
    if (!attachments) return AddAttachment(slot.name, slotNode["art"].TextOr(slot.name), slotNode, slotNode, slot);
    if (attachments.IsList()) {
      for (const Node& node : attachments.Elements()) AddAttachment(node.Text(), node.Text(), node, slotNode, slot);
      return;
    }
    for (const Node& node : attachments.Members()) {
      if (!node.IsText()) node.Allow({"art", "from", "density", "polygon", "rect"});
      const std::string id = node.IsText() ? node.Text() : node["art"].TextOr(slotNode["art"].TextOr(node.Key()));
      AddAttachment(node.Key(), id, node, slotNode, slot);
    }
  }

  void AddAttachment(const std::string& name, const std::string& id, const Node& node, const Node& slotNode,
                     baked::Slot& slot) {
    // Slots are read one at a time, so a slot's attachments lie side by side, which Hides relies
    // on.
    const int index = slot.firstAttachment + slot.attachmentCount++;
    baked::Attachment& attachment = rig.attachments.emplace_back();
    attachment.name = name;
    const Node fromNode = node["from"] ? node["from"] : slotNode["from"];
    const auto from = fromNode ? std::optional(fromNode.Point()) : std::nullopt;
    for (const glm::vec2 corner : ReadOutline(node))
      attachment.polygon.push_back(ToPoint(InBone(slot.bone, corner, from)));
    // An outline without art of its own is just a shape, and nothing is queued to be painted.
    if (!attachment.polygon.empty() && !node["art"]) return;
    const float density = node["density"].PositiveOr(slotNode["density"].PositiveOr(1));
    artUses.push_back({node, index, slot.bone, id, from, density * source.density});
  }

  // A rect takes precedence over a polygon. Corner (0, 0) with size (4, 2) gives (0, 0), (4, 0),
  // (4, 2), (0, 2).
  static std::vector<glm::vec2> ReadOutline(const Node& node) {
    if (node["rect"]) {
      const auto [corner, size] = ReadBox(node["rect"]);
      return {corner, corner + glm::vec2(size.x, 0), corner + size, corner + glm::vec2(0, size.y)};
    }
    std::vector<glm::vec2> outline;
    for (const Node& corner : node["polygon"].Elements()) outline.push_back(corner.Point());
    if (node["polygon"] && outline.size() < 3) node["polygon"].Fail("needs three corners or more");
    return outline;
  }

  void ReadSkin(const Node& node) {
    // "default" is already entered, so a skin of that name just replaces its rule.
    if (node.Key() != rig.skins.front().name) {
      rig.skins.push_back({node.Key(), {}, {}});
      skinRules.emplace_back();
    }
    const int skin = baked::IndexOf(rig.skins, node.Key());
    skinRules[skin] = {node["prefix"].TextOr(""), node["offset"].PointOr({0, 0}), ReadRecoloring(node["recolor"])};
    for (const std::string& slot : node["hide"].Texts()) {
      rig.skins[skin].hiddenSlots.push_back(Resolve(rig.slots, slot, "slot", node["hide"]));
      // Otherwise the rim would stay behind when its slot is hidden.
      const int twin = baked::IndexOf(rig.slots, slot + std::string(kRimSuffix));
      if (twin != kNone) rig.skins[skin].hiddenSlots.push_back(twin);
    }
    node.Allow({"prefix", "offset", "recolor", "hide"});
  }

  void RequireInSomeSkin(const ArtUse& use) const {
    const auto draws = [&](const SkinRule& rule) { return source.drawing.Has(rule.prefix + use.id); };
    if (std::ranges::none_of(skinRules, draws)) source.Require(use.id, use.where);
  }

  void ReadNeeds(const Node& node) {
    const auto found = std::ranges::find(kNeedNames, node.Key());
    if (found == kNeedNames.end()) node.Fail(fmt::format("is not one of {}", fmt::join(kNeedNames, ", ")));
    const auto kind = static_cast<baked::Need::Kind>(found - kNeedNames.begin());
    const bool byAnimation = kind == baked::Need::Kind::kEvent;
    // Events are listed under the animation they belong to; the other kinds are one plain list,
    // kept with an empty animation name.
    for (const Node& list : byAnimation ? node.Members() : std::vector{node}) {
      for (const std::string& name : list.Texts()) rig.needs.push_back({kind, name, byAnimation ? list.Key() : ""});
    }
  }

  /// The group that a skin draws for `use`; it may not exist.
  std::string GroupFor(const ArtUse& use, const SkinRule& rule) const {
    return source.drawing.Has(rule.prefix + use.id) ? rule.prefix + use.id : use.id;
  }

  /// The groups that slots show just where they are drawn. One that lies inside another is no part of the outer one.
  std::set<std::string> GroupsShownInPlace() const {
    // Groups of all skins count, whichever is being painted. Art with `from` is left out, as it is
    // shown somewhere else.
    std::set<std::string> groups;
    for (const SkinRule& rule : skinRules) {
      for (const ArtUse& use : artUses) {
        if (!use.from && source.drawing.Has(rule.prefix + use.id)) groups.insert(rule.prefix + use.id);
      }
    }
    return groups;
  }

  void PaintSkin(int index) {
    baked::Skin& skin = rig.skins[index];
    const SkinRule& rule = skinRules[index];
    const std::set<std::string> shownInPlace = GroupsShownInPlace();
    // An attachment that is hidden or has no group keeps its default piece.
    skin.pieces.resize(rig.attachments.size());
    for (const ArtUse& use : artUses) {
      const std::string id = GroupFor(use, rule);
      if (!source.drawing.Has(id) || Hides(skin, use.attachment)) continue;
      // Groups inside this one that are shown in place are left out, or they would be painted
      // twice.
      const Art art{id, use.density, rule.recoloring, source.drawing.Inside(id, shownInPlace)};
      auto [image, box] = Paint(art, use.isRim);
      // Only the skin's own group lies apart; the fallback is already in place. With an offset of
      // (300, 0), a box at x 350 moves to 50. The box is a copy, so the stored result is
      // unchanged.
      if (id != use.id) box.corner -= rule.offset;
      skin.pieces[use.attachment] = LayOut(use, image, box);
    }
  }

  bool Hides(const baked::Skin& skin, int attachment) const {
    return std::ranges::any_of(skin.hiddenSlots, [&](int slot) {
      const int place = attachment - rig.slots[slot].firstAttachment;
      return place >= 0 && place < rig.slots[slot].attachmentCount;
    });
  }

  // Art with the same group, density, colours and omissions is rendered once, whichever skins and
  // slots use it. The flag keeps a rim apart from its piece.
  Painted Paint(const Art& art, bool isRim) {
    if (const auto known = painted.find({art, isRim}); known != painted.end()) return known->second;
    Cutout cutout = source.drawing.RenderTrimmed(art, baked::kPieceMargin);
    if (isRim) cutout = RimOf(cutout, rim);
    return painted[{art, isRim}] = {atlas.Add(std::move(cutout.bitmap)), cutout.box};
  }

  // The piece is its bottom left corner and two edges from there, along the bottom and up the
  // side. With `from` at the box's corner, unit 1 and size (10, 20), these are (0, -20), (10, 0)
  // and (0, 20).
  baked::Piece LayOut(const ArtUse& use, const baked::Image& image, const Box& box) const {
    const auto at = [&](float across, float down) {
      return InBone(use.bone, box.corner + box.size * glm::vec2(across, down), use.from);
    };
    return {image, ToPoint(at(0, 1)), ToPoint(at(1, 1) - at(0, 1)), ToPoint(at(0, 0) - at(0, 1))};
  }

  ArtSource& source;
  const glm::vec2 origin;
  Mistakes mistakes;
  baked::Rig rig;
  Rim rim;
  // From each bone's space to the rig's at rest, in the order of rig.bones.
  std::vector<glm::mat3> restMatrices;
  std::vector<ArtUse> artUses;
  std::vector<SkinRule> skinRules;
  AtlasBuilder atlas;
  std::map<std::pair<Art, bool>, Painted> painted;
};

}  // namespace

Outputs BakeRig(ArtSource& source, const std::string& stem) { return RigBaker(source).Bake(stem); }

}  // namespace ww::bake
