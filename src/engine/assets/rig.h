#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/baked_format.h"
#include "engine/assets/picture_data.h"

namespace ww {

/// What one attachment draws in one skin.
struct RigPiece {
  PictureData picture;  ///< Empty if it draws nothing.
  Placement inBone;
};

struct Rig;
/// Keeps a rig loaded, in `AssetLibrary`, for as long as it lasts.
using RigHold = std::shared_ptr<const Rig>;

/// A baked rig, ready to be shared by any number of skeletons.
struct Rig : baked::Rig {
  /// A lone root bone, which stands in where there is no rig. It lasts as long as the program.
  static const RigHold& None();

  const RigPiece& Piece(int skin, int attachment) const { return pieces[skin * attachments.size() + attachment]; }

  /// What its "needs" list and it lacks, each as in `bone "muzzle"`.
  std::vector<std::string> UnmetNeeds() const;

  std::string name;
  /// What each skin draws for each attachment; the skins themselves keep no pieces once these are made.
  std::vector<RigPiece> pieces;
};

}  // namespace ww
