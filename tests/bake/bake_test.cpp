/*
 * Bakes a small drawing in a temporary folder and checks what comes out. Each test writes
 * descriptions that refer to the drawing, calls Bake, and then looks at the report, at the files,
 * or at rigs and pictures loaded through the library. The drawing's y runs down and the baked one
 * up, so a box from y 20 to 40 is expected from -40 to -20. Colours are expected with their alpha
 * multiplied in: half-opaque red is 128, 0, 0, 128.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

#include "art/art_jobs.h"
#include "bakery.h"
#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "files.h"

namespace ww::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using Pixel = std::array<int, 4>;

// The eye sits on the middle of the body, at (40, 30) once the group's shift by 10 is added, so
// the middle pixel tells whether it was drawn along. The big body lies below the view box, and the
// offset of its skin brings it up to the other.
constexpr std::string_view kDrawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 0 100 100" width="5cm">
  <filter id="soft" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="5"/></filter>
  <defs><rect id="stud" width="6" height="6" fill="#0f0"/></defs>
  <g fill="#FF0000" transform="translate(10 0)">
    <g id="body"><rect x="10" y="20" width="40" height="20"/><rect id="eye" x="25" y="25" width="10" height="10" fill="#00f"/></g>
  </g>
  <g id="big-body" opacity="0.5"><rect x="20" y="220" width="60" height="20" fill="#ff0000"/></g>
  <defs><path id="film" d="M0 0h2v20H0z" opacity="0.5"/></defs>
  <g id="plainFilm" fill="#fff"><rect width="9" height="9" opacity="0.5"/></g>
  <use id="strokedFilm" href="#film" fill="#f00" stroke="#00f" stroke-width="8"/>
  <rect id="glow" x="0" y="60" width="10" height="10" filter="url(#soft)"/>
</svg>)svg";

class BakeTest : public testing::Test {
 protected:
  BakeTest() { Write("toy.svg", kDrawing); }
  ~BakeTest() override { fs::remove_all(folder); }

  void Write(const std::string& name, std::string_view text) { WriteFile(folder / "assets" / name, text); }
  /// One unit and one baked pixel to the drawing pixel.
  void WriteSource(const std::string& name, std::string_view members) {
    Write(name, Format(R"({{"drawing": "toy.svg", "size": 100, "density": 1, "origin": [0, 0], {}}})", members));
  }
  Report Bake(const std::string& into = "baked") {
    Jobs jobs;
    AddArtJobs(folder / "assets", jobs);
    return RunJobs(jobs, {.baked = folder / into, .cache = folder / "cache"});
  }

  // The process id keeps simultaneous test runs apart. The folder is declared before the library,
  // whose path is made from it.
  const fs::path folder = fs::temp_directory_path() / Format("whiskerwing-bake-{}", getpid());
  AssetLibrary library{folder / "baked"};
};

Pixel MiddlePixel(const PictureData& picture, int level = 0) {
  const Bitmap bitmap = picture.ReadPixels(level);
  const auto* pixel = bitmap.At(bitmap.width / 2, bitmap.height / 2);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// The art's box without its margin, given where its bone rests.
std::array<long, 4> ArtBox(const RigPiece& piece, const Placement& bone = {}) {
  // The bone's rest placement undoes the one stored in the piece, which brings the box back to
  // where the art was drawn.
  const Rect box = (bone * piece.inBone).ApplyToRect(piece.picture.bounds).Grown(-baked::kPieceMargin);
  return {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.max.x), std::lround(box.max.y)};
}

TEST_F(BakeTest, PiecesAreBakedAloneAndStayWhereTheyAreDrawn) {
  WriteSource("toy.rig.json", R"(
    "bones": {"turned": {"at": [30, 30], "rotation": 30, "scale": 2}},  // a comment
    "slots": {"body": "turned", "eye": "root", "stud": {"from": [3, 3]}, "glow": "root",},
    "skins": {"big": {"prefix": "big-", "offset": [0, 200]}, "green": {"recolor": {"#f00": "#00ff00", "#00ff00": "#000"}}})");
  ASSERT_THAT(Bake().errors, IsEmpty());
  const Rig& rig = *library.FindRig("toy");
  const Placement turned = Placement::Of({30, -30}, 30, {2, 2});

  // The bone is turned by 30 degrees and doubled, yet the box is the drawing's own: x from 10 to
  // 50, shifted by 10.
  EXPECT_THAT(ArtBox(rig.Piece(0, 0), turned), ElementsAre(20, -40, 60, -20));
  EXPECT_EQ(MiddlePixel(rig.Piece(0, 0).picture), (Pixel{255, 0, 0, 255})) << "the eye is a piece of its own";
  EXPECT_THAT(ArtBox(rig.Piece(0, 2)), ElementsAre(-3, -3, 3, 3));
  EXPECT_GT(rig.Piece(0, 3).picture.bounds.Size().x, 30) << "a blur reaches beyond the outline";

  EXPECT_THAT(ArtBox(rig.Piece(1, 0), turned), ElementsAre(20, -40, 80, -20));
  EXPECT_EQ(MiddlePixel(rig.Piece(1, 0).picture), (Pixel{128, 0, 0, 128}));
  EXPECT_EQ(MiddlePixel(rig.Piece(1, 0).picture, baked::kLevels - 1), (Pixel{128, 0, 0, 128}))
      << "halving keeps colours";
  // Red becomes green and stays green, though green has a rule of its own: a colour is replaced
  // once. The short `#f00` also matches the drawing's `#FF0000`.
  EXPECT_EQ(MiddlePixel(rig.Piece(2, 0).picture), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(rig.Piece(2, 1).picture.image, rig.Piece(0, 1).picture.image) << "unchanged art is stored once";
}

TEST_F(BakeTest, ARimLiesBehindEveryPieceAndFollowsTheSkins) {
  WriteSource("toy.rig.json", R"(
    "rim": {"width": 10, "color": "#ffff00", "slots": ["body"]},
    "slots": {"eye": "root", "body": "root"},
    "skins": {"bare": {"hide": ["body"]}})");
  ASSERT_THAT(Bake().errors, IsEmpty());
  const Rig& rig = *library.FindRig("toy");
  // The rim takes piece 0 and moves the slots up by one, so the body is piece 2.
  const RigPiece& rim = rig.Piece(0, 0);
  EXPECT_EQ(MiddlePixel(rim.picture), (Pixel{255, 255, 0, 255}));
  EXPECT_THAT(ArtBox(rim), ElementsAre(Le(10), Le(-50), Ge(70), Ge(-10)));
  EXPECT_EQ(MiddlePixel(rig.Piece(0, 2).picture), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(rig.Piece(1, 0).picture.bounds.Size(), Vec2{}) << "a hidden slot has no rim";
}

TEST_F(BakeTest, PicturesKeepTheirPivotsBoxesAndBorders) {
  Write("toy.pics.json", R"({"size": 200, "space": "ui", "pictures": {
    "body": {"pivot": [20, 40], "border": [1, 2, 3, 4]}, "cut": {"art": "body", "rect": [20, 20, 8, 4]}}})");
  ASSERT_THAT(Bake().errors, IsEmpty());
  const PictureData& body = *library.FindPicture("toy/body");
  EXPECT_NEAR(Length(body.bounds.min), 0, 0.5f);
  // At size 200 a view box of 100 is doubled: the body's 40 by 20 becomes 80 by 40, measured from
  // the pivot at its lower left corner.
  EXPECT_NEAR(Distance(body.bounds.max, {80, 40}), 0, 0.5f);
  EXPECT_THAT(body.border, ElementsAre(2, 4, 6, 8));
  EXPECT_EQ(MiddlePixel(body), (Pixel{0, 0, 255, 255}));
  // Without a pivot the box lies around its centre: 8 by 4 doubles to 16 by 8, and half of that is
  // the corner.
  EXPECT_EQ(library.FindPicture("toy/cut")->bounds.max, (Vec2{8, 4}));
  EXPECT_EQ(library.FindPicture("toy/eye"), nullptr);
}

TEST_F(BakeTest, ATranslucentShapeFadesAsAWhole) {
  Write("toy.pics.json", R"({"size": 100, "space": "ui", "pictures": {"plainFilm": {}, "strokedFilm": {}}})");
  ASSERT_THAT(Bake().errors, IsEmpty());
  EXPECT_EQ(MiddlePixel(*library.FindPicture("toy/plainFilm")), (Pixel{128, 128, 128, 128}));
  // The stroke reaches 4 to each side and hides the whole of the fill, which is 2 wide. Red here
  // would mean that fill and stroke had faded one by one.
  EXPECT_EQ(MiddlePixel(*library.FindPicture("toy/strokedFilm")), (Pixel{0, 0, 128, 128}));
}

TEST_F(BakeTest, AMistakeNamesItsFileAndPlaceAndStopsNothingElse) {
  WriteSource("sound.rig.json", R"("slots": {"body": "root"})");
  for (auto [members, complaint] : {
           // The members begin on the file's first line, so two line breaks put this mistake on
           // the third.
           std::pair{"\n\n\"bones\": {]", "line 3"},
           {R"("slots": {"wing": "root"})", "slots.wing: toy.svg has no group \"wing\""},
           {R"("slots": {"body": "hull"})", "no bone \"hull\""},
           {R"("slots": {"body": {"blnd": "add"}})", "slots.body.blnd"},
           {R"("bones": {"a": {"parent": "b"}, "b": {}})", "bones.a.parent"},
           {R"("bones": {"a": {"at": [1]}})", "bones.a.at: expected a list of 2 numbers"},
           {R"("animations": {"a": {"over": "b"}, "b": "a"})", "builds on itself"},
           {R"("animations": {"a": {"length": 1, "events": [[2, "late"]]}})", "\"late\" comes after the end"},
           {R"("animations": {"a": {"bones": {"root": {"x": [[0, 1, "bouncy"]]}}}})",
            "animations.a.bones.root.x[0][2]"},
           {R"("animations": {"a": {"bones": {"root": {"x": [[1, 1], [0, 0]]}}}})", "not in order"},
       }) {
    WriteSource("toy.rig.json", members);
    // Exactly one complaint for each mistake; the sound rig beside it must add none.
    EXPECT_THAT(Bake().errors, ElementsAre(AllOf(HasSubstr("toy.rig.json"), HasSubstr(complaint))));
  }
  EXPECT_NE(library.FindRig("sound"), nullptr);

  WriteSource("toy.rig.json", R"("slots": {"wing": "root", "tail": "root"})");
  WriteSource("twin/sound.rig.json", R"("slots": {})");
  EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr("wing"), HasSubstr("tail"), HasSubstr("name is taken")));
}

TEST_F(BakeTest, OnlyWhatChangedIsBakedAndWhatIsGoneIsRemoved) {
  WriteSource("toy.rig.json", R"("slots": {"body": "root"})");
  WriteSource("other.rig.json", R"("slots": {"eye": "root"})");
  EXPECT_EQ(Bake().baked, 2);
  EXPECT_EQ(Bake().upToDate, 2);
  EXPECT_EQ(Bake("second checkout").fromCache, 2);

  // Only one of the rig's two files is gone. The cache restores it without a bake, and the other
  // rig is not touched.
  fs::remove(folder / "baked/rigs/toy.atlas");
  EXPECT_EQ(Bake().fromCache, 1);

  // One more line break leaves the picture as it was, but the drawing's text differs, so the rig
  // is baked anew.
  Write("toy.svg", Format("{}\n", kDrawing));
  fs::remove(folder / "assets/other.rig.json");
  EXPECT_EQ(Bake().baked, 1);
  // The two left are the toy's rig and its atlas.
  EXPECT_EQ(FindFiles(folder / "baked/rigs").size(), 2u);
  EXPECT_THROW(Bake("assets"), std::runtime_error);
}

TEST_F(BakeTest, ADamagedFileIsRefused) {
  WriteSource("toy.rig.json", R"("slots": {"body": "root"})");
  Bake();
  fs::resize_file(folder / "baked/rigs/toy.atlas", 10);
  EXPECT_THROW(library.FindRig("toy")->Piece(0, 0).picture.ReadPixels(), DataError);
  fs::resize_file(folder / "baked/rigs/toy.rig", 90);
  // A new library has loaded nothing yet, so it has to read the shortened file.
  EXPECT_THROW(AssetLibrary(folder / "baked").FindRig("toy"), DataError);
}

}  // namespace
}  // namespace ww::bake
