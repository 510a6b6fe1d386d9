// What a skeleton shows: skins, attachments, colours, bars and the drawing itself.

#include "engine/render/draw_list.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton.h"

namespace ww {
namespace {

using baked::kNone;

// Draw casts baked blends and growths to the engine's enums by number, so an enumerator added to
// one list needs its match at the same place in the other.
static_assert(static_cast<int>(baked::Blend::kScreen) == static_cast<int>(Blend::kScreen));
static_assert(static_cast<int>(baked::Blend::kOpaque) == static_cast<int>(Blend::kOpaque));
static_assert(static_cast<int>(baked::Growth::kAround) == static_cast<int>(FillDirection::kAround));

// Indexes from the slot's red channel, so kRed must be the first of its channels, at 0. Alpha is
// clamped so that a negative one becomes exactly 0, which ForEachPiece skips; the other parts pass
// as written.
Color ColorOf(const Pose& pose, int slot) {
  const float* channels = &pose.Channels()[pose.GetRig().ChannelOf(slot, baked::kRed)];
  return {channels[baked::kRed], channels[baked::kGreen], channels[baked::kBlue], Clamp01(channels[baked::kAlpha])};
}

// The attachment's index is kept in a float channel. Fades leave it whole, because BlendChannels
// switches this channel instead of mixing it.
int ShownIn(const Pose& pose, int slot) {
  return static_cast<int>(pose.Channel(pose.GetRig().ChannelOf(slot, baked::kShown)));
}

/// Calls `visit(slot, picture, placement in the skeleton, colour)` for all that can be seen, back to front.
void ForEachPiece(const Pose& pose, int skin, const auto& visit) {
  const Rig& rig = pose.GetRig();
  for (int slot = 0; slot < std::ssize(rig.slots); ++slot) {
    const int attachment = ShownIn(pose, slot);
    if (attachment == kNone) continue;
    const RigPiece& piece = rig.Piece(skin, attachment);
    const Color color = ColorOf(pose, slot);
    if (piece.picture.IsEmpty() || color.a == 0) continue;
    visit(rig.slots[slot], piece.picture, pose.Bones()[rig.slots[slot].bone] * piece.inBone, color);
  }
}

/// The share of a piece that shows `amount` of its art, which has a clear margin round it.
float FillWithMargin(const PictureData& picture, baked::Growth growth, float amount) {
  // The ends pass unchanged, so that 0 shows nothing and 1 shows the margin too. In between, the
  // clear edge is skipped: with a margin of 2 in 100 pixels, 0.1 becomes 0.02 + 0.96 * 0.1 =
  // 0.116, which uncovers 9.6 of the 96 pixels of art.
  if (growth == baked::Growth::kAround || amount <= 0 || amount >= 1) return amount;
  const bool sideways = growth == baked::Growth::kRight || growth == baked::Growth::kLeft;
  const Vec2 pixels = picture.PixelSize();
  const float margin = baked::kPieceMargin / (sideways ? pixels.x : pixels.y);
  return Lerp(margin, 1 - margin, amount);
}

}  // namespace

// Only the skin's index changes. Slots keep their attachment numbers, and the next draw looks
// those up in the new skin.
void Skeleton::SetSkin(std::string_view name) {
  if (const int index = Checked(IndexOf(GetRig().skins, name), "skin", name); index != kNone) skin = index;
}

std::string_view Skeleton::SkinName() const { return GetRig().skins[skin].name; }

int Skeleton::FindSlot(std::string_view slot) const { return Checked(IndexOf(GetRig().slots, slot), "slot", slot); }

void Skeleton::SetAttachment(std::string_view slotName, std::string_view name) {
  if (name.empty()) return ClearAttachment(slotName);
  const int slot = FindSlot(slotName);
  if (slot == kNone) return;
  const int attachment = Checked(GetRig().FindAttachment(GetRig().slots[slot], name), "attachment", name);
  if (attachment != kNone) pose->Write(GetRig().ChannelOf(slot, baked::kShown), static_cast<float>(attachment));
}

void Skeleton::ClearAttachment(std::string_view name) {
  if (const int slot = FindSlot(name); slot != kNone) pose->Write(GetRig().ChannelOf(slot, baked::kShown), kNone);
}

// Takes kNone, so that a caller can pass on a missed FindSlot. A slot that the skin hides reads as
// empty, whatever its channel holds.
const baked::Attachment* Skeleton::AttachmentIn(int slot) const {
  if (slot == kNone || std::ranges::count(GetRig().skins[skin].hiddenSlots, slot) > 0) return nullptr;
  const int attachment = ShownIn(*pose, slot);
  return attachment == kNone ? nullptr : &GetRig().attachments[attachment];
}

std::string_view Skeleton::Attachment(std::string_view slot) const {
  const baked::Attachment* attachment = AttachmentIn(FindSlot(slot));
  return attachment ? attachment->name : std::string_view();
}

void Skeleton::SetSlotColor(std::string_view name, Color value) {
  const int slot = FindSlot(name);
  if (slot == kNone) return;
  // Relies on the colour channels lying side by side in the order red, green, blue, alpha.
  int channel = GetRig().ChannelOf(slot, baked::kRed);
  for (const float part : {value.r, value.g, value.b, value.a}) pose->Write(channel++, part);
}

int Skeleton::FindPath(std::string_view constraint) const {
  return Checked(IndexOf(GetRig().paths, constraint), "path constraint", constraint);
}

float Skeleton::PathPosition(std::string_view constraint) const {
  const int path = FindPath(constraint);
  return path == kNone ? 0 : pathPositions[path];
}

// Positions live beside the pose, not in its channels, so sampling an animation leaves them alone.
void Skeleton::SetPathPosition(std::string_view constraint, float position) {
  if (const int path = FindPath(constraint); path != kNone) pathPositions[path] = position;
}

Rect Skeleton::LocalBounds() const {
  // Unset until the first piece, so that the origin is not drawn into the union: one piece from 10
  // to 20 gives 10 to 20, not 0 to 20.
  std::optional<Rect> bounds;
  ForEachPiece(*pose, skin, [&](const baked::Slot&, const PictureData& picture, const Placement& placement, Color) {
    const Rect box = placement.ApplyToRect(picture.bounds);
    bounds = bounds ? Rect::Enclosing(std::array{bounds->min, bounds->max, box.min, box.max}) : box;
  });
  return bounds.value_or(Rect{});
}

void Skeleton::Draw(DrawList& list) const {
  const Paint whole = list.PaintOf(*this);
  const Placement& inWorld = object.WorldPlacement();
  ForEachPiece(*pose, skin,
               [&](const baked::Slot& slot, const PictureData& picture, const Placement& placement, Color slotColor) {
                 Paint paint = whole;
                 paint.color = paint.color * slotColor;
                 // A slot of normal blend keeps the blend of the whole skeleton's paint.
                 if (slot.blend != baked::Blend::kNormal) paint.blend = static_cast<Blend>(slot.blend);
                 // Returns from the visitor only; the walk goes on to the next piece.
                 if (slot.bar == kNone) return list.Add(Picture(&picture), inWorld * placement, paint);
                 list.AddFilled(Picture(&picture), picture.bounds, static_cast<FillDirection>(slot.growth),
                                FillWithMargin(picture, slot.growth, pathPositions[slot.bar]), inWorld * placement,
                                paint);
               });
}

void Skeleton::ForEachPicture(const PictureVisitor& visit) const {
  const Placement& inWorld = object.WorldPlacement();
  ForEachPiece(*pose, skin, [&](const baked::Slot&, const PictureData& picture, const Placement& placement, Color) {
    // The size is the picture's own, before the placement scales it, and a bar's picture counts
    // whole however little of it is filled.
    visit(picture, inWorld * placement, picture.bounds.Size());
  });
}

}  // namespace ww
