/*
 * Draws rigs and picture sheets on contact sheets and saves them as images. For a rig, the rest
 * poses come first, because the bounds measured there give the cells their shape; then each
 * distinct animation becomes a strip with one posed skeleton per chosen moment. A skeleton is
 * measured in its own coordinates, then framed on its panel, and only then marked, since marks are
 * placed in page coordinates. Pictures take the same path, with one sprite to a panel.
 */
#include "commands/rig_sheet.h"

#include <map>

#include "commands/contact_sheet.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/baked_archive.h"

namespace ww {
namespace {

constexpr Color kHitShapeColor = Color::Hex(0x00ff55);
constexpr Color kBoneColor = Color::Hex(0xff00ff);
constexpr Color kEventColor = Color::Hex(0xffd23f);
// The share of a panel that its content may fill, which leaves a margin on every side.
constexpr float kInset = 0.92f;
constexpr float kNoteHeight = 17;
/// Bars are shown partly full, so that the way they grow can be seen.
constexpr float kBarPosition = 0.7f;
/// Uneven, so that a short cycle is not caught at the same point each time.
constexpr std::array kUsualMoments = {0.0f, 0.22f, 0.47f, 0.73f, 1.0f};
constexpr size_t kMostMoments = 8;

// Cells share out this much of the page, within limits.
constexpr float kCellsArea = ContactSheet::kWidth * 1000;
constexpr float kShortestCell = 96;
constexpr float kTallestCell = 300;
constexpr float kPortraitHeight = 340;

// An empty rectangle adds nothing, so its corners cannot stretch the result.
Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
  return Rect::Enclosing(std::array{a.min, a.max, b.min, b.max});
}

// Solves cells * aspect * height² = kCellsArea for the height. At aspect 1, 100 cells get the root
// of 18,000, about 134 pixels; 10 cells would get 424 and are held to 300. No cells count as one,
// to avoid dividing by zero.
Vec2 CellSize(size_t cells, float aspect) {
  const float height = std::sqrt(kCellsArea / aspect / static_cast<float>(std::max<size_t>(cells, 1)));
  return Vec2{aspect, 1} * std::clamp(height, kShortestCell, kTallestCell);
}

/// One animation, under all its names, and the moments at which it is shown, each with its events.
struct FilmStrip {
  // Points into the rig's own list, so the rig must outlive the strip.
  const baked::Animation* animation;
  std::string names;
  std::map<float, std::string> moments;
};

// Events take their places first, up to kMostMoments distinct times, and the usual moments fill
// what is left. The map keeps the moments in order of time, and events at the same time share one
// note.
std::map<float, std::string> ChooseMoments(const baked::Animation& animation) {
  std::map<float, std::string> moments;
  for (const baked::Event& event : animation.events) {
    if (moments.size() == kMostMoments) break;
    moments[event.time] += event.value == 0 ? Format(" {}", event.name) : Format(" {}={}", event.name, event.value);
  }
  // A usual moment within a tenth of the length of a chosen one is dropped. With a length of 2 and
  // an event at 0.5, the moment at 0.44 goes, and 0, 0.94, 1.46 and 2 stay. Without timelines
  // every time is 0, so a still pose is not repeated.
  for (const float progress : kUsualMoments) {
    const float time = animation.timelines.empty() ? 0 : progress * animation.length;
    const auto isNear = [&](const auto& moment) { return std::abs(moment.first - time) <= animation.length / 10; };
    if (moments.size() < kMostMoments && std::ranges::none_of(moments, isNear)) moments[time];
  }
  return moments;
}

std::vector<FilmStrip> ChooseStrips(const Rig& rig) {
  std::vector<FilmStrip> strips;
  std::map<std::string, size_t> stripByContent;
  for (const baked::Animation& animation : rig.animations) {
    baked::Animation nameless = animation;
    nameless.name.clear();
    // The encoding without the name is the key, so animations that differ only in name meet here.
    // For a new key the stored number is the index that the strip is about to get; for a known
    // one, emplace leaves the earlier index in place.
    const auto [known, isNew] = stripByContent.emplace(baked::Encode(nameless), strips.size());
    if (isNew) {
      strips.push_back({&animation, animation.name, ChooseMoments(animation)});
    } else {
      strips[known->second].names += " = " + animation.name;
    }
  }
  return strips;
}

class RigSheet {
 public:
  RigSheet(World& world, const Rig& rig) : rig(rig), sheet(world, Title(rig)) {}

  void Save(const std::string& path) {
    // Must come first: it sets `rest`, on which Aspect() and every strip depend.
    AddRestPoses();
    sheet.BeginRow();
    const std::vector<FilmStrip> strips = ChooseStrips(rig);
    size_t cells = 0;
    size_t longest = 1;
    for (const FilmStrip& strip : strips) {
      cells += strip.moments.size();
      longest = std::max(longest, strip.moments.size());
    }
    // A whole number of the usual strips to a row.
    const Vec2 wanted = CellSize(cells, Aspect());
    const float room = ContactSheet::kWidth * 0.98f;
    // With 100 square cells the wanted width is 134, so 1764 / 134 / 5 = 2.6 rounds to 3 strips,
    // or 15 columns of 117.6 pixels. If one strip has more moments than there are columns, the
    // cells shrink until it fits across the page.
    const float columns = kUsualMoments.size() * std::max(1.0f, std::round(room / wanted.x / kUsualMoments.size()));
    const float width = room / std::max(columns, static_cast<float>(longest));
    for (const FilmStrip& strip : strips) AddStrip(strip, {width, std::min(width / Aspect(), kTallestCell)});
    sheet.Save(path);
  }

 private:
  static std::string Title(const Rig& rig) {
    std::string title = Format("{}: {} bones, {} slots", rig.name, rig.bones.size(), rig.slots.size());
    for (const std::string& need : rig.UnmetNeeds()) title += ", LACKS the " + need;
    return title;
  }

  // Width over height of the rest pose, kept within limits so that a long or thin rig still gets
  // usable cells: 6 by 1 units is treated as 2. An empty rest pose counts as square.
  float Aspect() const { return rest.IsEmpty() ? 1 : std::clamp(rest.Size().x / rest.Size().y, 0.7f, 2.0f); }

  Skeleton& NewSkeleton() {
    Skeleton& skeleton = sheet.Root().AddChild<Skeleton>("Rig", rig.name);
    for (const baked::PathConstraint& path : rig.paths) skeleton.SetPathPosition(path.name, kBarPosition);
    // Extent and MarkHitShapes find hit shapes only through these components, so each slot gets
    // one.
    for (const baked::Slot& slot : rig.slots) skeleton.object.Add<SlotCollider>(skeleton, slot.name);
    return skeleton;
  }

  static void ForEachHitShape(const Skeleton& skeleton, const auto& visit) {
    for (const auto& component : skeleton.object.Components()) {
      if (const auto* shape = dynamic_cast<const SlotCollider*>(component.get())) visit(*shape);
    }
  }

  /// Of its art and hit shapes, before it is framed.
  static Rect Extent(const Skeleton& skeleton) {
    Rect extent = skeleton.LocalBounds();
    ForEachHitShape(skeleton, [&](const SlotCollider& shape) { extent = Union(extent, shape.Bounds()); });
    return extent;
  }

  void MarkHitShapes(const Skeleton& skeleton) {
    ForEachHitShape(skeleton, [&](const SlotCollider& shape) {
      const auto corners = shape.Polygon();
      for (size_t index = 0; index < corners.size(); ++index) {
        // The remainder joins the last corner to the first, which closes the outline.
        sheet.AddLine(corners[index], corners[(index + 1) % corners.size()], kHitShapeColor);
      }
    });
  }

  /// The pose with its bones marked, and then each skin clean.
  void AddRestPoses() {
    Skeleton& marked = NewSkeleton();
    rest = Extent(marked);
    // The strips are still drawn after this, each framed by the extent of its own moments.
    if (rest.IsEmpty()) return;
    // The marked pose and the skins share one row, up to eight panels; more flow on to further
    // rows. Three skins make four panels of at most 1710 / 4 = 427 pixels, and the height limit
    // may narrow them further.
    const float share = ContactSheet::kWidth * 0.95f / static_cast<float>(std::min<size_t>(rig.skins.size() + 1, 8));
    const Vec2 size = Vec2{Aspect(), 1} * std::min(kPortraitHeight, share / Aspect());
    AddPortrait(marked, size, Format("bones; {:.2f} x {:.2f} units", rest.Size().x, rest.Size().y));
    MarkHitShapes(marked);
    for (const baked::Bone& bone : rig.bones) {
      // Read after AddPortrait has framed the skeleton, so the dots land on the panel. A bone
      // without a parent is black.
      sheet.AddDot(marked.FindBone(bone.name).WorldPosition(), bone.parent == baked::kNone ? kBlack : kBoneColor);
    }
    for (const baked::Skin& skin : rig.skins) {
      Skeleton& skeleton = NewSkeleton();
      skeleton.SetSkin(skin.name);
      AddPortrait(skeleton, size, "skin " + skin.name);
    }
  }

  void AddPortrait(Skeleton& skeleton, Vec2 size, const std::string& caption) {
    // Including the rest pose keeps the skins at one scale, unless a skin reaches beyond it.
    const Rect extent = Union(rest, Extent(skeleton));
    Frame(skeleton.object, extent, ScaleToFit(extent, size * kInset), sheet.AddPanel(size, caption).Centre());
  }

  void AddStrip(const FilmStrip& strip, Vec2 cell) {
    const baked::Animation& animation = *strip.animation;
    std::vector<Skeleton*> frames;
    Rect extent = rest;
    // All moments are posed before any is framed, because they share one extent. Framing each by
    // itself would change the scale from cell to cell and hide how the animation moves.
    for (const auto& [time, events] : strip.moments) {
      Skeleton& skeleton = *frames.emplace_back(&NewSkeleton());
      skeleton.Play(animation.name);
      skeleton.SetTrackTime(time);
      extent = Union(extent, Extent(skeleton));
    }

    const Vec2 size{cell.x * static_cast<float>(frames.size()), cell.y};
    Vec2 corner = sheet.AddPanel(size, Format("{} ({:g} s)", strip.names, animation.length)).min;
    // The frames were made in the order of the map, so this iterator stays in step with the
    // moments.
    auto frame = frames.begin();
    for (const auto& [time, events] : strip.moments) {
      Frame((*frame)->object, extent, ScaleToFit(extent, cell * kInset), corner + cell / 2);
      MarkHitShapes(**frame++);
      sheet.AddText(Format(" {:.2f}{}", time, events), {corner, corner + Vec2{cell.x, kNoteHeight}},
                    events.empty() ? kWhite : kEventColor);
      corner.x += cell.x;
    }
  }

  const Rig& rig;
  ContactSheet sheet;
  Rect rest;
};

/// Each picture with its pivot; nine-slice borders are ruled, and a tiled picture is shown twice over.
void SavePictureSheet(World& world, const std::string& name, const AssetLibrary::Sheet& pictures,
                      const std::string& path) {
  ContactSheet sheet(world, Format("{}: {} pictures", name, pictures.size()));
  const Vec2 cell = CellSize(pictures.size(), 1);
  for (const PictureData& picture : pictures) {
    Sprite& sprite = sheet.Root().AddChild<Sprite>("Picture", Picture(&picture));
    const Vec2 units = picture.bounds.Size();
    if (picture.tiled) sprite.tiledWidth = 2 * units.x;
    const Rect extent = sprite.LocalBounds();
    // A panel is one to three cells wide. A tiled picture of 2 by 1 units is shown 4 wide and gets
    // 3 cells; a tall, narrow one still gets a whole cell.
    const Vec2 size{cell.x * std::clamp(extent.Size().x / units.y, 1.0f, 3.0f), cell.y};
    // Cuts off the sheet's name and one separator, with which each picture's name must begin.
    const std::string caption = Format("{} {:.3g}x{:.3g}", picture.name.substr(name.size() + 1), units.x, units.y);
    Frame(sprite.object, extent, ScaleToFit(extent, size * kInset), sheet.AddPanel(size, caption).Centre());
    sheet.AddDot(sprite.Position(), kBoneColor);

    if (picture.border == decltype(picture.border){}) continue;
    const auto [left, top, right, bottom] = picture.border;
    // The borders are insets in the sprite's own units, so they are applied to the extent before
    // it is turned into page coordinates.
    const Vec2 low = sprite.object.ToWorld(extent.min + Vec2{left, bottom});
    const Vec2 high = sprite.object.ToWorld(extent.max - Vec2{right, top});
    // Each of these two corners is joined to both `low` and `high`, which gives the four sides.
    for (const Vec2 corner : {Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
      sheet.AddLine(low, corner, kHitShapeColor);
      sheet.AddLine(corner, high, kHitShapeColor);
    }
  }
  sheet.Save(path);
}

}  // namespace

void SaveRigSheets(World& world, const std::string& name, const std::string& folder) {
  AssetLibrary& library = AssetLibrary::Current();
  const bool all = name == "all";
  // A name may belong to a rig, a sheet or both; it is a miss only if it is neither.
  if (!all && !library.FindRig(name) && !library.FindSheet(name)) return ReportMiss("rig", name);

  const std::vector named{name};
  for (const std::string& each : all ? library.RigNames() : named) {
    // The hold lasts for the whole statement, as it must, since RigSheet keeps only a reference to
    // the rig. The sheet itself is gone before the next one is made.
    if (const RigHold rig = library.FindRig(each)) RigSheet(world, *rig).Save(Format("{}/{}.png", folder, each));
  }
  for (const std::string& each : all ? library.SheetNames() : named) {
    if (const auto* pictures = library.FindSheet(each)) {
      SavePictureSheet(world, each, *pictures, Format("{}/{}.pics.png", folder, each));
    }
  }
}

}  // namespace ww
