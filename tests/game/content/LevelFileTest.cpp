// Level files: what a good one turns into, and how a broken one is reported.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <string>

#include "game/Scenes/LevelFile.h"
#include "tests/support/TempFolder.h"

namespace catnook {
namespace {

// Feeds JSON texts to the level parser and checks both outcomes: a filled layout with no problems,
// or no layout and a list of problems that open with the file's name. The text below is shared by
// three tests, so its counts and indexes (two cats, two supports, three art items) are relied on
// further down. Faulty texts sit in tables that one helper walks, comparing the start of the first
// problem. The tests of loading and of missing art write files to a temporary folder, because both
// work from paths on disk.
constexpr const char* kGood = R"({
  "id": "Level07",
  "bounds": {"x": -10, "y": -12, "width": 20, "height": 24},
  "camera": {"minSize": 8, "maxSize": 12, "startSize": 11, "start": [1, 2], "moveSpeed": -1, "zoomSpeed": -2},
  "intro": {"delay": 0.25, "zoomStartScale": 12, "zoomEndScale": 9},
  "play": {"lives": 3, "comboLifetime": 4, "clickMaxDelta": 12, "levelTime": 90},
  "music": ["Music"],
  "collectSounds": ["Collect2"],
  "cats": [
    {"position": [-4, 5], "radius": 1.5, "pose": "curled", "coat": "black", "size": 2.4},
    {"position": [6, -3], "radius": 1.2, "size": 2, "perch": 1}
  ],
  "supports": [
    {"x0": -10, "x1": 10, "y": -12, "depth": 8, "kind": "field"},
    {"x0": 1, "x1": 3, "y": -2, "kind": "sill", "of": 0}
  ],
  "props": [
    {"layer": "sky", "kind": "rect", "position": [0, 0], "size": [20, 24], "color": "#80c0ff"},
    {"layer": "front", "kind": "ellipse", "position": [-4, 4], "size": [3, 2], "color": "#33663380", "rotation": 15}
  ],
  "art": [
    {"id": "meadow/barn", "position": [2, -6], "scale": [1.2, 0.9], "rotation": -4, "flip": true, "layer": "back",
     "tint": "#ff804020", "plane": "mid", "rests": 0},
    {"id": "meadow/bush-2", "position": [-4, 3.5], "scale": 0.8, "layer": "front", "fixed": true, "decoy": true},
    {"id": "meadow/hay_bale", "position": [0, 0]}
  ]
})";

// A file and the start of the first problem it must be refused with.
struct BrokenFile {
    // The whole JSON text as handed to the parser, not a path to a file.
    std::string text;
    // Compared as a prefix, so a row may stop before details such as the parser's own wording or
    // the list of allowed values.
    std::string problem;
};

// Taking the array by reference lets the compiler deduce N, so a table can grow without a count to
// keep in step.
template <std::size_t N>
void ExpectEachRefused(const BrokenFile (&cases)[N]) {
    // The helper returns void because ASSERT needs that. A row that yields no problem at all ends
    // the walk, so the rows after it are not tried in that run.
    for (const auto& c : cases) {
        // All rows fail on the same assertion lines, so the text is attached to each failure to
        // show which row it came from.
        SCOPED_TRACE(c.text);
        const auto result = LevelFile::Parse(c.text, "L.json");
        EXPECT_FALSE(result.layout);
        // Guards the access to problems[0] below, which would be undefined on an empty list.
        ASSERT_FALSE(result.problems.empty());
        // Searching backwards from position 0 can match at the very start or not at all, so this
        // is a starts-with test: 0 on a match, npos otherwise.
        EXPECT_EQ(result.problems[0].rfind(c.problem, 0), 0u) << result.problems[0];
    }
}

// Most values here are meant to be told apart from what a left-out field would give, so a field
// that is read but not stored shows up as a mismatch.
TEST(LevelFile, GoodFileGivesEveryValue) {
    // The second argument is the name used in problem messages. Parse takes the text itself, so no
    // such file has to exist.
    const auto result = LevelFile::Parse(kGood, "levels/Level07.json");
    // Stops the test before the layout is dereferenced, and prints the problems that explain why
    // there is none.
    ASSERT_TRUE(result.layout) << ::testing::PrintToString(result.problems);
    EXPECT_TRUE(result.problems.empty());
    const LevelLayout& level = *result.layout;
    EXPECT_EQ(level.id, "Level07");
    EXPECT_FLOAT_EQ(level.bounds.x, -10);
    EXPECT_FLOAT_EQ(level.bounds.height, 24);
    // Two fields of the camera section end up in one vector: x holds minSize and y holds maxSize.
    EXPECT_EQ(level.minMaxLensOncoSize, glm::vec2(8, 12));
    EXPECT_FLOAT_EQ(level.startLensSize, 11);
    EXPECT_EQ(level.cameraStart, glm::vec2(1, 2));
    // Negative speeds are accepted as they stand. Unlike sizes and radii, they must not be refused
    // or have their sign dropped.
    EXPECT_FLOAT_EQ(level.zoomSpeed, -2);
    EXPECT_FLOAT_EQ(level.introDelay, 0.25f);
    EXPECT_FLOAT_EQ(level.introCameraZoomEndScale, 9);
    EXPECT_EQ(level.levelLifeCount, 3);
    EXPECT_FLOAT_EQ(level.clickMaxDelta, 12);
    EXPECT_FLOAT_EQ(level.levelTime, 90);
    EXPECT_EQ(level.collectSounds, std::vector<std::string>{"Collect2"});
    // The counts are asserted before indexing, here and for props, art and supports, so a lost
    // item ends the test instead of reading past the end.
    ASSERT_EQ(level.points.size(), 2u);
    EXPECT_EQ(level.points[0].position, glm::vec2(-4, 5));
    // The pose is not stored as written. It becomes the id of a drawing by putting "cat-" in
    // front, so "curled" gives "cat-curled".
    EXPECT_EQ(level.points[0].art, "cat-curled");
    EXPECT_EQ(level.points[0].coat, "black");
    // Pose and coat may be left out.
    EXPECT_EQ(level.points[1].art, "cat-sitting");
    // The second cat names neither pose nor coat, so it stands for the defaults: a sitting, ginger
    // cat.
    EXPECT_EQ(level.points[1].coat, "ginger");
    ASSERT_EQ(level.props.size(), 2u);
    EXPECT_EQ(level.props[1].layer, "front");
    EXPECT_FLOAT_EQ(level.props[1].rotation, 15);
    // The colour text holds two hex digits per channel, red first and alpha last. In #33663380
    // green is 66, which is 102 / 255 = 0.4. The small tolerance allows for float rounding.
    EXPECT_NEAR(level.props[1].color.g, 0x66 / 255.0f, 1e-6);
    // The fourth pair is alpha: 80 is 128 / 255, about 0.5.
    EXPECT_NEAR(level.props[1].color.a, 0x80 / 255.0f, 1e-6);
    ASSERT_EQ(level.art.size(), 3u);
    const ArtLayout& barn = level.art[0];
    EXPECT_EQ(barn.id, "meadow/barn");
    EXPECT_EQ(barn.position, glm::vec2(2, -6));
    // A list of two numbers scales width and height separately, so the barn is stretched to 1.2
    // across and squeezed to 0.9 upwards.
    EXPECT_EQ(barn.scale, glm::vec2(1.2f, 0.9f));
    EXPECT_FLOAT_EQ(barn.rotation, -4);
    EXPECT_TRUE(barn.flip);
    EXPECT_EQ(barn.layer, "back");
    EXPECT_NEAR(barn.tint.g, 0x80 / 255.0f, 1e-6);
    // Art tints use the same eight-digit form as prop colours: the last pair of #ff804020 is 20,
    // or 32 / 255, about 0.125.
    EXPECT_NEAR(barn.tint.a, 0x20 / 255.0f, 1e-6);
    EXPECT_EQ(barn.plane, "mid");
    // An index into the supports list. 0 is a real answer here, the field, so it has to stay
    // distinct from "rests on nothing".
    EXPECT_EQ(barn.rests, 0);
    // The barn leaves out both fixed and decoy; the bush after it sets them, so the pair shows the
    // flag in both states.
    EXPECT_FALSE(barn.fixed);
    EXPECT_TRUE(level.art[1].fixed);
    EXPECT_TRUE(level.art[1].decoy);
    // -1 stands for no support, since 0 already names the first one.
    EXPECT_EQ(level.art[2].rests, -1);
    ASSERT_EQ(level.supports.size(), 2u);
    EXPECT_FLOAT_EQ(level.supports[0].depth, 8);
    EXPECT_EQ(level.supports[0].kind, "field");
    // The index "of" points the other way, from a support to an art item. The field belongs to
    // none, while the sill below names art 0, the barn.
    EXPECT_EQ(level.supports[0].of, -1);
    EXPECT_EQ(level.supports[1].of, 0);
    EXPECT_EQ(level.points[0].perch, -1);
    // Perch counts supports, as rests does, so the second cat sits on the sill, supports[1], and
    // the first cat on nothing.
    EXPECT_EQ(level.points[1].perch, 1);
    // One number scales both ways; the rest may be left out.
    EXPECT_EQ(level.art[1].scale, glm::vec2(0.8f));
    // glm::vec2(1) fills both parts, so art without a scale keeps its own size in both directions.
    EXPECT_EQ(level.art[2].scale, glm::vec2(1));
    EXPECT_EQ(level.art[2].layer, "middle");
    EXPECT_FALSE(level.art[2].flip);
    // An opaque white tint, with all four channels at 1, is what art gets when the file names no
    // colour.
    EXPECT_EQ(level.art[2].tint, glm::vec4(1));
}

// Only what the file sets changes; the rest keeps the layout's defaults.
TEST(LevelFile, LeftOutSectionsKeepTheDefaults) {
    // The text holds id, bounds and cats and no other section, so whatever else the layout
    // contains must come from its defaults.
    const auto result =
        LevelFile::Parse(R"({"id": "L", "bounds": {"x": -18, "y": -22, "width": 36, "height": 44},
        "cats": [{"position": [0, 0], "radius": 1, "size": 2}]})",
                         "L.json");
    ASSERT_TRUE(result.layout) << ::testing::PrintToString(result.problems);
    // Compared with a freshly built layout, not with written-out numbers, so changing a default
    // does not break this test.
    const LevelLayout defaults;
    EXPECT_EQ(result.layout->minMaxLensOncoSize, defaults.minMaxLensOncoSize);
    EXPECT_EQ(result.layout->levelLifeCount, defaults.levelLifeCount);
    EXPECT_FLOAT_EQ(result.layout->introCameraZoomStartScale, defaults.introCameraZoomStartScale);
    // An absent music section keeps the default tracks. That differs from an empty list, which the
    // parser refuses.
    EXPECT_EQ(result.layout->music, defaults.music);
    EXPECT_TRUE(result.layout->props.empty());
    // A circle that touches the edge is inside.
    EXPECT_TRUE(LevelFile::Parse(R"({"id": "L", "bounds": {"x": -10, "y": -10, "width": 20, "height": 20},
        "cats": [{"position": [9, -9], "radius": 1, "size": 2}]})",
                                 "L.json")
                    .problems.empty());
}

// Each broken file gives no layout and a problem naming the file and the field.
TEST(LevelFile, BrokenFilesNameTheFileAndTheField) {
    // The area runs from -10 to 10 both ways. The distances in the expected messages below are
    // worked out from these edges.
    const std::string bounds = R"("bounds": {"x": -10, "y": -10, "width": 20, "height": 20})";
    // Splices raw text into an otherwise good file. `more` lands right after the closing bracket
    // of the cats, so it has to bring its own leading comma; an empty `cats` gives an empty list.
    auto level = [&](const std::string& cats, const std::string& more = "") {
        return R"({"id": "L", )" + bounds + R"(, "cats": [)" + cats + "]" + more + "}";
    };
    // A cat that passes every check: its radius of 1 is exactly half its size of 2, the least that
    // covers the drawing. Rows about other sections use it so that the fault they plant is the
    // first one found.
    const std::string cat = R"({"position": [0, 0], "radius": 1, "size": 2})";
    // Order counts, as just the first problem is compared: radius 0 also fails to cover the
    // drawing, but the sign check must speak first, and a misspelt "radious" is named before the
    // radius it leaves missing. The numbers follow from the geometry. At x 9.5 the edge at 10 is
    // 0.5 away, less than the radius of 1; at y -9.25 the edge at -10 is 0.75 away. Cats 1.5 apart
    // overlap because their radii add up to 2.
    const BrokenFile cases[] = {
        {"{\"id\": \"L\",", "L.json: not valid JSON"},
        {level(cat, R"(, "t": 1e400)"), "L.json: not valid JSON (number overflow parsing '1e400')"},
        {"[1, 2]", "L.json: (top): expected an object, found a list"},
        {R"({"id": "L", "cats": []})", "L.json: bounds: missing"},
        {R"({"id": 7, )" + bounds + R"(, "cats": [)" + cat + "]}",
         "L.json: id: expected a text, found a number"},
        {level(R"({"position": [0, 0], "radius": "big", "size": 2})"),
         "L.json: cats[0].radius: expected a number, found a text"},
        {level(R"({"position": [0], "radius": 1, "size": 2})"),
         "L.json: cats[0].position: expected a list of two numbers"},
        {level(R"({"position": [11, 0], "radius": 1, "size": 2})"),
         "L.json: cats[0].position: (11, 0) lies outside the bounds"},
        {level(R"({"position": [9.5, 0], "radius": 1, "size": 2})"),
         "L.json: cats[0].radius: 1 reaches past the bounds (the nearest edge is 0.5 away)"},
        {level(R"({"position": [0, -9.25], "radius": 1, "size": 2})"),
         "L.json: cats[0].radius: 1 reaches past the bounds (the nearest edge is 0.75 away)"},
        {level(R"({"position": [0, 0], "radius": 0, "size": 2})"),
         "L.json: cats[0].radius: must be more than 0, is 0"},
        {level(R"({"position": [0, 0], "radius": 0.9, "size": 2})"),
         "L.json: cats[0].radius: 0.9 does not cover the drawing"},
        {level(R"({"position": [0, 0], "radius": 1, "size": 2, "pose": "flying"})"),
         "L.json: cats[0].pose: unknown pose \"flying\""},
        {level(R"({"position": [0, 0], "radious": 1, "size": 2})"), "L.json: cats[0].radious: unknown field"},
        {level(cat + "," + R"({"position": [1.5, 0], "radius": 1, "size": 2})"),
         "L.json: cats[1]: overlaps cats[0]"},
        {level(""), "L.json: cats: expected a list of at least one cat"},
        {level(cat, R"(, "camera": {"minSize": 15, "maxSize": 12, "startSize": 12})"),
         "L.json: camera.maxSize: must not be below minSize"},
        {level(cat, R"(, "camera": {"startSize": 30})"),
         "L.json: camera.startSize: must lie from minSize to maxSize"},
        {level(cat, R"(, "play": {"lives": 0})"), "L.json: play.lives: must be 1 or more, is 0"},
        {level(cat, R"(, "music": [])"), "L.json: music: needs at least one track"},
        {level(
             cat,
             R"(, "props": [{"layer": "sky", "kind": "star", "position": [0, 0], "size": [1, 1], "color": "#fff"}])"),
         "L.json: props[0].kind: unknown kind \"star\""},
        {level(
             cat,
             R"(, "props": [{"layer": "sky", "kind": "rect", "position": [0, 0], "size": [1, 1], "color": "#ffg000"}])"),
         "L.json: props[0].color: expected a colour"},
        {level(cat, R"(, "art": [{"id": "barn", "position": [0, 0]}])"),
         "L.json: art[0].id: expected \"<setting>/<name>\""},
        // An id names a file below the art folder and nothing outside it.
        {level(cat, R"(, "art": [{"id": "../../etc/passwd", "position": [0, 0]}])"),
         "L.json: art[0].id: expected"},
        {level(cat, R"(, "art": [{"id": "meadow/a/b", "position": [0, 0]}])"), "L.json: art[0].id: expected"},
        {level(cat, R"(, "art": [{"id": "meadow/barn"}])"), "L.json: art[0].position: missing"},
        {level(cat, R"(, "art": [{"id": "meadow/barn", "position": [0, 0], "scale": 0}])"),
         "L.json: art[0].scale: must be more than 0"},
        {level(cat, R"(, "art": [{"id": "meadow/barn", "position": [0, 0], "scale": [1, -1]}])"),
         "L.json: art[0].scale: must be more than 0"},
        {level(cat, R"(, "art": [{"id": "meadow/barn", "position": [0, 0], "flip": 1}])"),
         "L.json: art[0].flip: expected true or false"},
        {level(cat, R"(, "art": [{"id": "meadow/barn", "position": [0, 0], "layer": "mid"}])"),
         "L.json: art[0].layer: unknown layer \"mid\""},
        {level(cat, R"(, "art": [{"id": "meadow/barn", "position": [0, 0], "tint": "red"}])"),
         "L.json: art[0].tint: expected a colour"},
        {level(cat, R"(, "art": [{"id": "meadow/barn", "position": [0, 0], "size": 2}])"),
         "L.json: art[0].size: unknown field"},
        {level(cat, R"(, "art": {"id": "meadow/barn"})"), "L.json: art: expected a list"},
        {level(cat, R"(, "art": [{"id": "meadow/barn", "position": [0, 0], "plane": "back"}])"),
         "L.json: art[0].plane: unknown plane \"back\""},
        {level(cat, R"(, "art": [{"id": "meadow/barn", "position": [0, 0], "decoy": "yes"}])"),
         "L.json: art[0].decoy: expected true or false"},
        // What names a support by its index must name one the file has.
        {level(cat, R"(, "art": [{"id": "meadow/barn", "position": [0, 0], "rests": 0}])"),
         "L.json: art[0].rests: no support 0"},
        {level(R"({"position": [0, 0], "radius": 1, "size": 2, "perch": 2})",
               R"(, "supports": [{"x0": 0, "x1": 1, "y": 0, "kind": "sill"}])"),
         "L.json: cats[0].perch: no support 2"},
        {level(cat, R"(, "supports": [{"x0": 0, "x1": 1, "y": 0, "kind": "sill", "of": 3}])"),
         "L.json: supports[0].of: no art 3"},
        {level(cat, R"(, "supports": [{"x0": 2, "x1": 1, "y": 0, "kind": "sill"}])"),
         "L.json: supports[0].x1: must not be left of x0"},
        {level(cat, R"(, "supports": [{"x0": 0, "x1": 1, "y": 0, "depth": -1, "kind": "field"}])"),
         "L.json: supports[0].depth: must be 0 or more"},
        {level(cat, R"(, "supports": [{"x0": 0, "x1": 1, "y": 0}])"), "L.json: supports[0].kind: missing"},
    };
    // Checks each row's first problem. That later problems are also collected is the next test's
    // matter.
    ExpectEachRefused(cases);
}

// A file with several faults lists all of them, so one validation run shows everything to fix.
TEST(LevelFile, ReportsEveryProblemOfAFile) {
    // One wrong value can cause others. A width of -1 leaves no point inside the bounds, so the
    // camera's default start and the cat at (0, 0) are reported too. The radius of -1 breaks two
    // rules at once: it is not above 0 and it is below 1, half the size.
    const auto result = LevelFile::Parse(R"({"id": "", "bounds": {"x": 0, "y": 0, "width": -1, "height": 5},
        "cats": [{"position": [0, 0], "radius": -1, "size": 2}]})",
                                         "L.json");
    // The whole list is compared, so the order is fixed as well: id, bounds, camera, then cats. A
    // new check that fires on this text has to be added here.
    EXPECT_EQ(result.problems,
              (std::vector<std::string>{
                  "L.json: id: is empty", "L.json: bounds.width: must be more than 0, is -1",
                  "L.json: camera.start: must lie inside the bounds",
                  "L.json: cats[0].position: (0, 0) lies outside the bounds",
                  "L.json: cats[0].radius: must be more than 0, is -1",
                  "L.json: cats[0].radius: -1 does not cover the drawing (at least half its size, 1)"}));
}

// The same path is loaded twice, before and after the file is written, so the two results differ
// by the file's presence alone.
TEST(LevelFile, LoadReadsTheFileAndNamesAMissingOne) {
    engine::test::TempFolder folder;
    const auto file = folder.Path() / "Level07.json";
    // The path says where to read and the second argument what to call the file, so the message
    // shows the short name and not the temporary folder.
    EXPECT_EQ(LevelFile::Load(file, "levels/Level07.json").problems,
              std::vector<std::string>{"levels/Level07.json: the file is missing"});
    // The stream is a temporary that closes at the end of this statement. That flushes the text to
    // disk before Load reads it.
    std::ofstream(file) << kGood;
    const auto loaded = LevelFile::Load(file, "levels/Level07.json");
    ASSERT_TRUE(loaded.layout);
    // Two cats, as in the shared text, show that the content was read and not just the file found.
    EXPECT_EQ(loaded.layout->points.size(), 2u);
}

// A missing drawing is reported, yet the level stays playable (its painter shows a placeholder).
// Props that answer a tap, the cats behind them and the idle life: read into the layout, and a
// cat behind a prop that could never open for good (or not behind it at all) is a problem.
TEST(LevelFile, InteractivePropsAndTheCatsBehindThem) {
    // The same area as in the broken-file table, from -10 to 10 both ways, but local to this test
    // with its own builder.
    const std::string bounds = R"("bounds": {"x": -10, "y": -10, "width": 20, "height": 20})";
    // The art id is a stem: the prop's two looks are found by adding "-closed" and "-open" to it.
    const std::string door =
        R"({"kind": "door", "art": "meadow/door", "position": [0, -1.5], "size": [3, 4]})";
    // Differs from the door in kind and art but not in place or size, so a row that swaps it in
    // fails because of the kind and not the geometry.
    const std::string bush =
        R"({"kind": "bush", "art": "meadow/bush", "position": [0, -1.5], "size": [3, 4]})";
    // Five cats: one may hide.
    std::string others;
    // Places cats at x -6, -2, 2 and 6 on the line y 7. They are 4 apart with radii adding up to
    // 2, so none overlap. Each piece starts with a comma because it follows the cat under test,
    // and the doubled braces are how fmt writes a single one.
    for (int i = 0; i < 4; ++i)
        others += fmt::format(R"(, {{"position": [{}, 7], "radius": 1, "size": 2}})", -6 + 4 * i);
    // The cat under test comes first in the list, which is why the messages below speak of
    // cats[0]. `more` again brings its own comma.
    auto level = [&](const std::string& hidden, const std::string& props, const std::string& more = "") {
        return R"({"id": "L", )" + bounds + R"(, "cats": [)" + hidden + others + R"(], "interactive": [)" +
               props + "]" + more + "}";
    };
    // "behind" is an index into the interactive list, so 0 is the first prop handed to the
    // builder.
    const std::string behind = R"({"position": [0, 0], "radius": 1, "size": 2, "behind": 0})";

    // One hidden cat among five is exactly a fifth, so this also checks that the limit itself is
    // allowed.
    const auto good = LevelFile::Parse(level(behind, door,
                                             R"(, "idle": [{"kind": "smoke", "position": [3, 8], "size": 1.2},
                            {"kind": "pendulum", "position": [-3, 8], "size": 2, "tint": "#ff8040"}])"),
                                       "L.json");
    // The first problem is read for the message on failure, when a refused file has at least one
    // to show.
    ASSERT_TRUE(good.layout) << good.problems[0];
    ASSERT_EQ(good.layout->interactive.size(), 1u);
    EXPECT_EQ(good.layout->interactive[0].kind, "door");
    // The box starts at the position's y and is not centred on it. With a height of 4 it runs from
    // -1.5 to 2.5, which holds the cat at y 0 with radius 1.
    EXPECT_EQ(good.layout->interactive[0].box().y, -1.5f);
    EXPECT_EQ(good.layout->points[0].behind, 0);
    // -1 means a cat hides behind nothing, as with the other indexes in a layout.
    EXPECT_EQ(good.layout->points[1].behind, -1);
    ASSERT_EQ(good.layout->idle.size(), 2u);
    EXPECT_EQ(good.layout->idle[0].kind, "smoke");
    // The smoke gives no tint and gets opaque white, the same default as art.
    EXPECT_EQ(good.layout->idle[0].tint, glm::vec4(1));
    // A pendulum takes its clock's tint.
    EXPECT_NEAR(good.layout->idle[1].tint.g, 0x80 / 255.0f, 1e-6);
    // Both looks of a prop are art the level needs.
    EXPECT_EQ(LevelFile::MissingArt(*good.layout, "L.json"),
              (std::vector<std::string>{"L.json: interactive[0].art: no such art 'meadow/door-closed'",
                                        "L.json: interactive[0].art: no such art 'meadow/door-open'"}));

    // Each row breaks one rule of hiding, props or idle life. In the row with a second hidden cat
    // the total is six, and a fifth of six is 1.2, so two are too many even though both lie behind
    // doors. The cat at (6, -6) is far from the door around x 0, and index 1 points past a list of
    // one prop.
    const BrokenFile cases[] = {
        {level(R"({"position": [0, 0], "radius": 1, "size": 2, "behind": 1})", door),
         "L.json: cats[0].behind: there is no interactive[1]"},
        {level(behind, bush), "L.json: cats[0].behind: interactive[0] is a bush, which swings back"},
        {level(R"({"position": [6, -6], "radius": 1, "size": 2, "behind": 0})", door),
         "L.json: cats[0].behind: the cat does not lie inside interactive[0]"},
        {level(R"({"position": [0, 0], "radius": 1, "size": 2, "behind": -2})", door),
         "L.json: cats[0].behind: must be 0 or more"},
        {level(behind + "," + R"({"position": [-6, 2], "radius": 1, "size": 2, "behind": 1})",
               door + "," + R"({"kind": "door", "art": "meadow/door", "position": [-6, 0], "size": [3, 4]})"),
         "L.json: cats: 2 of 6 cats hide behind props; at most a fifth may"},
        {level(behind,
               R"({"kind": "trapdoor", "art": "meadow/door", "position": [0, -1.5], "size": [3, 4]})"),
         "L.json: interactive[0].kind: unknown kind \"trapdoor\""},
        {level(behind, R"({"kind": "door", "art": "door", "position": [0, -1.5], "size": [3, 4]})"),
         "L.json: interactive[0].art: expected \"<setting>/<name>\""},
        {level(behind, R"({"kind": "door", "art": "meadow/door", "position": [0, -1.5], "size": [3, 0]})"),
         "L.json: interactive[0].size: both sides must be more than 0"},
        {level(behind,
               door + "," + R"({"kind": "door", "art": "meadow/door", "position": [30, 0], "size": [3, 4]})"),
         "L.json: interactive[1].position: the prop lies outside the bounds"},
        {level(behind, door, R"(, "idle": [{"kind": "fireworks", "position": [3, 8], "size": 1}])"),
         "L.json: idle[0].kind: unknown kind \"fireworks\""},
        {level(behind, door, R"(, "idle": [{"kind": "smoke", "position": [3, 8], "size": 0}])"),
         "L.json: idle[0].size: must be more than 0"},
        {level(behind, door,
               R"(, "idle": [{"kind": "pendulum", "position": [3, 8], "size": 1, "tint": "oak"}])"),
         "L.json: idle[0].tint: expected a colour"},
    };
    // Uses the shared prefix check, so each row also has to give no layout.
    ExpectEachRefused(cases);
}

// Missing art is asked for separately from loading, so a level without its drawings still yields a
// layout.
TEST(LevelFile, MissingArtIsNamedByItemAndKeepsTheLevel) {
    engine::test::TempFolder folder;
    // The levels and art folders must be siblings, because the art folder is worked out from where
    // the level file lies.
    std::filesystem::create_directories(folder.Path() / "levels");
    std::filesystem::create_directories(folder.Path() / "art" / "meadow");
    // The id meadow/barn maps to art/meadow/barn.svg. Of the three art items in the shared text,
    // this is the one given a file.
    std::ofstream(folder.Path() / "art" / "meadow" / "barn.svg") << "<svg/>";
    std::ofstream(folder.Path() / "levels" / "Level07.json") << kGood;
    const auto loaded = LevelFile::Load(folder.Path() / "levels" / "Level07.json", "levels/Level07.json");
    ASSERT_TRUE(loaded.layout);
    // From levels/Level07.json the search goes up one folder and into art.
    EXPECT_EQ(loaded.layout->artFolder, folder.Path() / "art");
    // The barn is absent from the list because its file exists. The cats' own drawings have no
    // file in this folder either and are not listed.
    EXPECT_EQ(LevelFile::MissingArt(*loaded.layout, "levels/Level07.json"),
              (std::vector<std::string>{"levels/Level07.json: art[1].id: no such art 'meadow/bush-2'",
                                        "levels/Level07.json: art[2].id: no such art 'meadow/hay_bale'"}));
}

}  // namespace
}  // namespace catnook
