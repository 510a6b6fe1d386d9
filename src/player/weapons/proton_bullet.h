#pragma once

#include "player/bullet.h"

namespace ww {

/// A bullet that circles an object by itself, and never splashes.
class ProtonBullet : public Bullet {
 public:
  static ProtonBullet& Create(ObjectRef parent);

  void Init(ObjectRef followed);

 private:
  void Update() override;

  Handle<Object> player;
};

}  // namespace ww
