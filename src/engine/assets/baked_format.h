#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What the baker writes and the game loads: rigs, picture sheets and their atlases, with every name resolved to
/// an index and every length in the asset's own units, y up. The sources are described in docs/content.md.
namespace ww::baked {

inline constexpr int kNone = -1;

inline constexpr std::string_view kRigFolder = "rigs";
inline constexpr std::string_view kRigExtension = ".rig";
inline constexpr std::string_view kSheetFolder = "pictures";
inline constexpr std::string_view kSheetExtension = ".pics";

struct Point {
  float x = 0;
  float y = 0;
};

/// The index of the element called `name`, or kNone.
template <class Named>
int IndexOf(const std::vector<Named>& elements, std::string_view name) {
  for (size_t index = 0; index < elements.size(); ++index) {
    if (elements[index].name == name) return static_cast<int>(index);
  }
  return kNone;
}

// Atlases

/// Beside each rig and sheet lies its atlas. Every image is in it at several sizes, each a Zstandard frame of
/// premultiplied RGBA bytes, top row first, so that the game unpacks nothing but what it is about to draw.
inline constexpr std::string_view kAtlasExtension = ".atlas";
/// An image is kept as painted (level 0), and halved up to three times.
inline constexpr int kLevels = 4;
/// Images are drawn as their bands of ink (below) only from the copies that are halved at most twice, as stand-ins are.
inline constexpr int kCutLevels = 3;
/// The pixels on each side of a frame that continue the image's edges or, if it is tiled, its far side.
inline constexpr int kRim = 1;

/// The width or height of a frame.
constexpr int FrameSide(int side, int level) { return ((side + (1 << level) - 1) >> level) + 2 * kRim; }

/// A stretch of an image between two rows of texels, counted from its bottom left corner, whose sides may lean.
struct InkBand {
  bool operator==(const InkBand&) const = default;
  /// In texels.
  constexpr float Area() const {
    return static_cast<float>(bottomRight - bottomLeft + topRight - topLeft) / 2 * static_cast<float>(top - bottom);
  }

  std::uint16_t bottom = 0;
  std::uint16_t top = 0;
  std::uint16_t bottomLeft = 0;
  std::uint16_t bottomRight = 0;
  std::uint16_t topLeft = 0;
  std::uint16_t topRight = 0;
};

struct Image {
  bool operator==(const Image&) const = default;

  int width = 0;
  int height = 0;
  /// Where in the atlas each level's frame starts, and where the last ends.
  std::array<std::uint32_t, kLevels + 1> offsets{};
  /// For each of its first `kCutLevels` copies, the bands outside which it is clear however it is filtered, one copy's
  /// after another's. None if they would leave out too little, and the whole copy is drawn.
  std::vector<InkBand> ink;
  /// Where each copy's bands start in `ink`, and where the last end.
  std::array<std::uint16_t, kCutLevels + 1> inkStarts{};

  std::span<const InkBand> InkOf(int level) const {
    if (level >= kCutLevels || inkStarts[level + 1] > ink.size()) return {};
    return std::span(ink).subspan(inkStarts[level], inkStarts[level + 1] - inkStarts[level]);
  }
  void Fields(auto& archive) { archive(width, height, offsets, ink, inkStarts); }
};

// Picture sheets

struct Picture {
  std::string name;
  Image image;
  Point size;
  Point pivot;                    ///< As a fraction of the size, from the bottom left.
  std::array<float, 4> border{};  ///< Left, top, right, bottom.
  bool tiled = false;

  void Fields(auto& archive) { archive(name, image, size, pivot, border, tiled); }
};

struct Sheet {
  std::vector<Picture> pictures;

  void Fields(auto& archive) { archive(pictures); }
};

// Rigs. A pose is one array of floats, its channels: those of every bone, then those of every slot.

enum BoneChannel { kX, kY, kRotation, kScaleX, kScaleY, kShearX, kChannelsPerBone };
/// kShown holds the index of an attachment of the rig, or kNone.
enum SlotChannel { kRed, kGreen, kBlue, kAlpha, kShown, kChannelsPerSlot };

/// An opaque slot hides what lies behind it, whatever its picture's alpha.
enum class Blend : int { kNormal, kAdd, kScreen, kOpaque };
enum class Growth : int { kRight, kLeft, kUp, kDown, kAround };

struct Bone {
  std::string name;
  int parent = kNone;  ///< Always an earlier bone.

  void Fields(auto& archive) { archive(name, parent); }
};

struct Slot {
  std::string name;
  int bone = 0;
  Blend blend = Blend::kNormal;
  int bar = kNone;  ///< The path constraint that says how much of the art shows.
  Growth growth = Growth::kRight;
  int firstAttachment = 0;
  int attachmentCount = 0;

  void Fields(auto& archive) { archive(name, bone, blend, bar, growth, firstAttachment, attachmentCount); }
};

struct Attachment {
  std::string name;
  std::vector<Point> polygon;  ///< A hit shape in its bone's space; empty for art.

  void Fields(auto& archive) { archive(name, polygon); }
};

/// The clear pixels on each side of a piece's art, which let its edge be filtered.
inline constexpr int kPieceMargin = 2;

/// Art laid out in its bone's space: the parallelogram from `corner` (bottom left) along `right` and `up`.
struct Piece {
  Image image;  ///< Of no width if there is nothing to draw.
  Point corner;
  Point right;
  Point up;

  void Fields(auto& archive) { archive(image, corner, right, up); }
};

struct Skin {
  std::string name;
  std::vector<Piece> pieces;  ///< One for each attachment of the rig.
  std::vector<int> hiddenSlots;

  void Fields(auto& archive) { archive(name, pieces, hiddenSlots); }
};

inline constexpr std::array<std::string_view, 26> kEaseNames = {
    "linear",   "step",       "inSine",  "outSine",  "inOutSine",  "inQuad",    "outQuad",    "inOutQuad",   "inCubic",
    "outCubic", "inOutCubic", "inQuint", "outQuint", "inOutQuint", "inExpo",    "outExpo",    "inOutExpo",   "inCirc",
    "outCirc",  "inOutCirc",  "inBack",  "outBack",  "inOutBack",  "inElastic", "outElastic", "inOutElastic"};
inline constexpr int kLinearEase = 0;
inline constexpr int kStepEase = 1;

struct Key {
  float time = 0;
  float value = 0;
  int ease = kLinearEase;  ///< Into this key; an index of kEaseNames.
};

enum class Curve : int {
  kKeys,
  kWave,  ///< base + amplitude * sin(2 pi (cycles * progress + phase))
  kRamp,  ///< base + amplitude * progress
};

/// The course of one channel.
struct Timeline {
  int channel = 0;
  Curve curve = Curve::kKeys;
  float period = 0;  ///< It starts over after this long.
  int firstKey = 0;
  int keyCount = 0;
  float base = 0;
  float amplitude = 0;
  float cycles = 0;
  float phase = 0;
};

struct Event {
  float time = 0;
  std::string name;
  int value = 0;

  void Fields(auto& archive) { archive(time, name, value); }
};

struct Animation {
  std::string name;
  float length = 0;
  std::vector<Timeline> timelines;  ///< In order of channel.
  std::vector<Event> events;        ///< In order of time.

  void Fields(auto& archive) { archive(name, length, timelines, events); }
};

struct PathConstraint {
  std::string name;

  void Fields(auto& archive) { archive(name); }
};

/// Something that play depends on.
struct Need {
  enum class Kind : int { kBone, kSlot, kSkin, kAnimation, kPath, kEvent };

  Kind kind = Kind::kBone;
  std::string name;
  std::string animation;  ///< The one that must hold the event.

  void Fields(auto& archive) { archive(kind, name, animation); }
};

struct Rig {
  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< Back to front.
  std::vector<Attachment> attachments;
  std::vector<PathConstraint> paths;
  std::vector<Skin> skins;  ///< The first is the plain drawing, "default".
  int firstWornSkin = 0;
  std::vector<float> restPose;
  std::vector<Key> keys;
  std::vector<Animation> animations;
  std::vector<Need> needs;

  static int ChannelOf(int bone, BoneChannel channel) { return bone * kChannelsPerBone + channel; }
  int ChannelOf(int slot, SlotChannel channel) const {
    return static_cast<int>(bones.size()) * kChannelsPerBone + slot * kChannelsPerSlot + channel;
  }

  /// The index among all attachments of the one that `slot` calls `name`, or kNone.
  int FindAttachment(const Slot& slot, std::string_view name) const {
    for (int index = slot.firstAttachment; index < slot.firstAttachment + slot.attachmentCount; ++index) {
      if (attachments[index].name == name) return index;
    }
    return kNone;
  }

  void Fields(auto& archive) {
    archive(bones, slots, attachments, paths, skins, firstWornSkin, restPose, keys, animations, needs);
  }
};

}  // namespace ww::baked
