/*
 * Turns the animations of a rig file into timelines, keys and events of the baked rig.
 * ReadAnimations asks the reader for each animation in file order, and Get reads those it builds
 * on first and remembers the results. Within one animation, bones and slots are turned into
 * channels, each of which becomes either a formula or a run of keys in the list shared by the
 * whole rig. The timelines and last moment of the animation being read are members, so nested
 * reads must be over before they are filled.
 */
#include "art/animation_reader.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace ww::bake {
namespace {

using baked::kNone;

constexpr float kDegreesPerTurn = 360;

/// How the values written for a channel become those of the pose.
struct Channel {
  int index;
  float offset = 0;
  float factor = 1;
  float neutral = 0;  ///< The written value that a wave swings about.
  bool stepped = false;
  std::function<float(const Node&)> read = &Node::Number;

  // With a rest x of 10 and a unit of 0.5, a written 4 becomes 10 + 0.5 * 4 = 12. A scale has no
  // offset: at a rest scale of 2, a written 1.5 becomes 3.
  float Pose(float written) const { return offset + factor * written; }
};

/// The names in a key such as "puff1, puff2".
std::vector<std::string> SplitNames(const std::string& list) {
  std::vector<std::string> names;
  std::istringstream stream(list);
  // std::ws drops the spaces before a name and the line below those after it. A comma at the very
  // end adds no name.
  for (std::string name; std::getline(stream >> std::ws, name, ',');) {
    names.push_back(name.substr(0, name.find_last_not_of(' ') + 1));
  }
  return names;
}

class AnimationReader {
 public:
  AnimationReader(const Node& animations, float unit, baked::Rig& rig, Mistakes& mistakes)
      : animations(animations), unit(unit), rig(rig), mistakes(mistakes) {}

  /// Reads the animation unless that is done, since others may build on it in any order.
  const baked::Animation& Get(const std::string& name, const Node& where) {
    if (const auto known = finished.find(name); known != finished.end()) return known->second;
    const Node node = animations[name];
    if (!node) where.Fail(fmt::format("there is no animation \"{}\"", name));
    // A name is entered before its animation is read and looked up here only while it is
    // unfinished. If "a" builds on "b" and "b" on "a", the second request for "a" stops here
    // instead of recursing without end.
    if (!begun.insert(name).second) where.Fail(fmt::format("\"{}\" builds on itself", name));
    baked::Animation animation;
    // A plain text is the name of another animation, which is copied whole. The copy brings that
    // name along, so the next line puts its own in place.
    mistakes.Try([&] { animation = node.IsText() ? Get(node.Text(), node) : Read(node); });
    animation.name = name;
    // References into a std::map stay valid as more animations are added, so callers may hold the
    // result.
    return finished[name] = std::move(animation);
  }

 private:
  baked::Animation Read(const Node& node) {
    node.Allow({"length", "over", "bones", "slots", "events"});
    // This must come before the members are cleared: reading the base goes through this same
    // method and would overwrite timelines already collected.
    const baked::Animation base = node["over"] ? Get(node["over"].Text(), node["over"]) : baked::Animation{};
    timelines.clear();
    lastMoment = 0;
    mistakes.TryEach(node["bones"], [&](const Node& bones) { ReadBones(bones); });
    mistakes.TryEach(node["slots"], [&](const Node& slots) { ReadSlots(slots); });

    baked::Animation animation;
    // Events are read before the length because ReadTime raises lastMoment, so a late event can
    // lengthen the animation.
    animation.events = ReadEvents(node["events"]);
    // Without a written length, a base of 2 seconds with new keys up to 1.5 stays at 2, and keys
    // up to 3 make it 3.
    animation.length = node["length"] ? ReadTime(node["length"]) : std::max(base.length, lastMoment);
    if (!animation.events.empty() && animation.events.back().time > animation.length) {
      node["events"].Fail(fmt::format("\"{}\" comes after the end", animation.events.back().name));
    }
    // The period is set before the base's timelines join, so inherited ones keep the period of the
    // base.
    for (auto& [channel, timeline] : timelines) timeline.period = animation.length;
    // emplace leaves an existing entry alone, so a channel written here replaces the inherited one
    // as a whole.
    for (const baked::Timeline& inherited : base.timelines) timelines.emplace(inherited.channel, inherited);
    for (const auto& [channel, timeline] : timelines) animation.timelines.push_back(timeline);
    return animation;
  }

  float ReadTime(const Node& node) {
    if (node.Number() < 0) node.Fail("a time cannot be negative");
    lastMoment = std::max(lastMoment, node.Number());
    return node.Number();
  }

  std::vector<baked::Event> ReadEvents(const Node& list) {
    std::vector<baked::Event> events;
    for (const Node& node : list.Elements()) {
      const auto parts = node.Elements();
      if (parts.size() != 2 && parts.size() != 3) node.Fail("expected [time, name] or [time, name, integer]");
      events.push_back(
          {ReadTime(parts[0]), parts[1].Text(), parts.size() == 3 ? static_cast<int>(parts[2].Number()) : 0});
    }
    // The sort is stable, so events at the same time keep their written order. The check of the
    // length relies on the last one being the latest.
    std::ranges::stable_sort(events, {}, &baked::Event::time);
    return events;
  }

  void ReadBones(const Node& node) {
    node.Allow({"x", "y", "rotation", "scale", "scaleX", "scaleY", "shearX"});
    for (const std::string& name : SplitNames(node.Key())) {
      const int bone = Resolve(rig.bones, name, "bone", node);
      // Positions, rotation and shear are written as differences from the rest pose, so 0 means at
      // rest. Only x and y are lengths and take the unit.
      const auto added = [&](baked::BoneChannel channel, float factor) {
        const int index = baked::Rig::ChannelOf(bone, channel);
        return Channel{.index = index, .offset = rig.restPose[index], .factor = factor};
      };
      // Scales are written as multiples of the rest scale, so 1 means at rest. A rest scale of 0
      // would turn every multiple into 0, so there the written value is used as it is.
      const auto multiplied = [&](baked::BoneChannel channel) {
        const int index = baked::Rig::ChannelOf(bone, channel);
        return Channel{.index = index, .factor = rig.restPose[index] == 0 ? 1 : rig.restPose[index], .neutral = 1};
      };
      ReadChannel(node["x"], added(baked::kX, unit));
      ReadChannel(node["y"], added(baked::kY, unit));
      ReadChannel(node["rotation"], added(baked::kRotation, 1));
      ReadChannel(node["shearX"], added(baked::kShearX, 1));
      // The specific key wins over the common one: with scale 2 and scaleX 3, the bone gets 3
      // across and 2 up.
      ReadChannel(node[node["scaleX"] ? "scaleX" : "scale"], multiplied(baked::kScaleX));
      ReadChannel(node[node["scaleY"] ? "scaleY" : "scale"], multiplied(baked::kScaleY));
    }
  }

  void ReadSlots(const Node& node) {
    node.Allow({"alpha", "color", "show"});
    for (const std::string& name : SplitNames(node.Key())) {
      const int slot = Resolve(rig.slots, name, "slot", node);
      ReadChannel(node["alpha"], {.index = rig.ChannelOf(slot, baked::kAlpha), .neutral = 1});
      // A colour is one written value but three channels, so its node is read once for each part.
      // A formula has plain numbers and moves the three parts alike.
      for (const auto part : {baked::kRed, baked::kGreen, baked::kBlue}) {
        const auto readPart = [part](const Node& color) { return color.Color()[part]; };
        ReadChannel(node["color"], {.index = rig.ChannelOf(slot, part), .neutral = 1, .read = readPart});
      }
      const auto readShown = [&](const Node& shown) { return static_cast<float>(ReadShown(shown, rig.slots[slot])); };
      ReadChannel(node["show"], {.index = rig.ChannelOf(slot, baked::kShown), .stepped = true, .read = readShown});
    }
  }

  // Gives the index of the attachment to show, or kNone. True stands for the slot's first
  // attachment, and for none if it has no attachments.
  int ReadShown(const Node& node, const baked::Slot& slot) const {
    if (!node) return kNone;
    if (node.IsFlag()) return node.Flag() && slot.attachmentCount > 0 ? slot.firstAttachment : kNone;
    const int attachment = rig.FindAttachment(slot, node.Text());
    if (attachment == kNone) node.Fail(fmt::format("slot \"{}\" has no attachment \"{}\"", slot.name, node.Text()));
    return attachment;
  }

  void ReadChannel(const Node& node, const Channel& channel) {
    // An absent channel gets no timeline, which is what lets the base's timeline through.
    if (!node) return;
    timelines[channel.index] =
        node.IsObject() && !channel.stepped ? ReadFormula(node, channel) : ReadKeys(node, channel);
  }

  static baked::Timeline ReadFormula(const Node& node, const Channel& channel) {
    node.Allow({"wave", "spin", "cycles", "phase", "base"});
    // A wave without a base swings about the neutral value. For a scale at rest 2 and a wave of
    // 0.1, the base is 2 and the amplitude 0.2.
    baked::Timeline timeline{.channel = channel.index, .base = channel.Pose(node["base"].NumberOr(channel.neutral))};
    if (node["spin"]) {
      timeline.curve = baked::Curve::kRamp;
      timeline.amplitude = channel.factor * kDegreesPerTurn * node["spin"].Number();
      // The phase of a spin is a part of a turn added to the start: on a rotation, a spin of 1
      // with phase 0.25 starts 90 degrees on and has an amplitude of 360.
      timeline.base += channel.factor * kDegreesPerTurn * node["phase"].NumberOr(0);
    } else {
      timeline.curve = baked::Curve::kWave;
      timeline.amplitude = channel.factor * node["wave"].Number();
      timeline.cycles = node["cycles"].NumberOr(1);
      timeline.phase = node["phase"].NumberOr(0);
    }
    return timeline;
  }

  baked::Timeline ReadKeys(const Node& node, const Channel& channel) {
    std::vector<baked::Key> keys;
    if (node.IsList()) {
      for (const Node& key : node.Elements()) keys.push_back(ReadKey(key, channel));
    } else {
      // A single value is one key at time 0. It does not pass through ReadTime, so it does not
      // affect the length.
      keys.push_back({0, channel.Pose(channel.read(node)), baked::kStepEase});
    }
    if (keys.empty()) node.Fail("has no keys");
    if (!std::ranges::is_sorted(keys, {}, &baked::Key::time)) node.Fail("its keys are not in order of time");
    // A number holds its first key's value until that key, but a slot shows nothing new before it is told to.
    if (channel.stepped && keys[0].time > 0)
      keys.insert(keys.begin(), {0, rig.restPose[channel.index], baked::kStepEase});

    // The keys of the whole rig share one list, so the start of this run must be noted before it
    // is appended.
    const auto first = static_cast<int>(rig.keys.size());
    rig.keys.insert(rig.keys.end(), keys.begin(), keys.end());
    return {.channel = channel.index, .firstKey = first, .keyCount = static_cast<int>(keys.size())};
  }

  baked::Key ReadKey(const Node& node, const Channel& channel) {
    const auto parts = node.Elements();
    if (parts.size() != 2 && parts.size() != 3) node.Fail("expected [time, value] or [time, value, ease]");
    const int ease = parts.size() == 3 ? parts[2].Choice(baked::kEaseNames) : baked::kLinearEase;
    // Stepped values are attachment indices, which have nothing between them, so a written ease is
    // checked but not used.
    return {ReadTime(parts[0]), channel.Pose(channel.read(parts[1])), channel.stepped ? baked::kStepEase : ease};
  }

  const Node& animations;
  const float unit;
  baked::Rig& rig;
  Mistakes& mistakes;
  std::set<std::string> begun;
  std::map<std::string, baked::Animation> finished;

  // Of the animation being read.
  std::map<int, baked::Timeline> timelines;
  float lastMoment = 0;
};

}  // namespace

void ReadAnimations(const Node& animations, float unit, baked::Rig& rig, Mistakes& mistakes) {
  AnimationReader reader(animations, unit, rig, mistakes);
  mistakes.TryEach(animations, [&](const Node& node) { rig.animations.push_back(reader.Get(node.Key(), node)); });
}

}  // namespace ww::bake
