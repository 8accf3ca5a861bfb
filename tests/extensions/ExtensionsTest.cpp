// The shared helpers' rules, table by table, and the two random properties the game leans on.

#include "extensions/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/ui/Label.h"
#include "extensions/ComponentExtensions.h"
#include "extensions/Random.h"
#include "extensions/SimpleTypeExtentions.h"
#include "tests/engine/core/EngineFixture.h"

namespace extensions {
namespace {

// Three items have six orders, so 60000 shuffles should give each about 10000 times. Fixing the
// seed makes this statistical check give the same answer on each run.
TEST(ExtensionsRandom, ShuffleGivesEveryOrderEquallyOften) {
    Random::Seed(20261224);
    const std::vector<int> items{0, 1, 2};
    std::map<std::vector<int>, int> counts;
    constexpr int kShuffles = 60000;
    for (int i = 0; i < kShuffles; ++i) counts[Extensions::Shuffle(items)]++;
    // The map holds only orders that came up. A missing order would add nothing to the sum below,
    // so the count has to be settled first, and ASSERT stops the test here.
    ASSERT_EQ(counts.size(), 6u);
    const double expected = kShuffles / 6.0;
    double chiSquare = 0;
    // Each order adds its squared deviation over the expected count: 10100 occurrences against
    // 10000 add 100 * 100 / 10000 = 1.
    for (const auto& [order, n] : counts) chiSquare += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chiSquare, 20.52);                    // 5 degrees of freedom, p = 0.001
    EXPECT_EQ(items, (std::vector<int>{0, 1, 2}));  // the copy was shuffled, not the input
}

// A run's draws repeat for its seed, identifiers included, and the process state puts the
// generator back as a fresh process has it, so one test's draws never shift the next one's.
TEST(ExtensionsRandom, DrawsRepeatForASeedAndResetStartsThemOver) {
    // Mixes ranged draws with a raw 64-bit one, so both ways of drawing must follow the seed.
    const auto draws = [] {
        std::vector<std::uint64_t> out;
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint64_t>(Random::Range(0, 1000000)));
        out.push_back(Random::Bits64());
        return out;
    };
    Random::Seed(5);
    const auto seeded = draws();
    Random::Seed(5);
    EXPECT_EQ(draws(), seeded);
    Random::Seed(6);
    EXPECT_NE(draws(), seeded);

    // The seeds set above are still in force here, so the reset must come before the reference
    // draws are taken.
    engine::ProcessState::ResetAll();
    const auto fresh = draws();
    Random::Seed(9);
    // The results are dropped on purpose: the call only moves the generator away from its fresh
    // state before the second reset.
    draws();
    engine::ProcessState::ResetAll();
    EXPECT_EQ(draws(), fresh);
}

TEST(ExtensionsRandom, ShuffleOfTinyListsLeavesThemAsTheyWere) {
    // The list is taken by value because the elements of an initializer list are const and
    // ShuffleNonAloc works in place.
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{7}}) {
        const auto before = list;
        Extensions::ShuffleNonAloc(list);
        EXPECT_EQ(list, before);
        EXPECT_EQ(Extensions::Shuffle(list), before);
    }
}

// The upper bound is exclusive, as in {0, 5, 2}, which allows 0, 1, 3 and 4. Exclusions at the
// first and last value are covered because a value next to the gap could easily come up too often.
// The generator is seeded once for all cases, so adding or reordering cases changes the draws of
// those after them.
TEST(ExtensionsRandom, RandomRangeWithoutNeverGivesTheExclusionAndSpreadsEvenly) {
    Random::Seed(7);
    struct Case {
        int min, max, exclusion;
        std::set<int> allowed;
    } cases[] = {
        {0, 5, 2, {0, 1, 3, 4}}, {0, 5, 0, {1, 2, 3, 4}},
        {0, 5, 4, {0, 1, 2, 3}}, {0, 5, 7, {0, 1, 2, 3, 4}},  // outside: a plain draw
        {-3, 0, -1, {-3, -2}},   {0, 2, 1, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exclusion);
        std::map<int, int> counts;
        constexpr int kDraws = 20000;
        for (int i = 0; i < kDraws; ++i) counts[Extensions::RandomRangeWithout(c.min, c.max, c.exclusion)]++;
        std::set<int> drawn;
        for (auto [v, n] : counts) drawn.insert(v);
        // Comparing whole sets catches both a forbidden value and an allowed one that never came
        // up; the loop below sees only values that were drawn.
        EXPECT_EQ(drawn, c.allowed);
        // Four allowed values give a share of 5000 each, with 500 either way accepted. With a
        // single allowed value the share is all 20000 draws.
        const double share = double(kDraws) / double(c.allowed.size());
        for (auto [v, n] : counts) EXPECT_NEAR(n, share, share * 0.1) << v;
    }
}

TEST(ExtensionsCollections, PicksAndLookupsOnEmptyAndShortLists) {
    const std::vector<int> empty, one{42};
    // An empty list yields a zero value rather than an error, so a caller cannot tell it from a
    // real 0 in the list. The index variants return -1, which can be told apart.
    EXPECT_EQ(Extensions::GetRandom(empty), 0);
    EXPECT_EQ(Extensions::GetRandomIndex(empty), -1);
    EXPECT_EQ(Extensions::GetRandomIndexWithout(empty, 0), -1);
    EXPECT_EQ(Extensions::GetRandom(one), 42);
    EXPECT_EQ(Extensions::GetRandom(std::set<int>{9}), 9);  // any collection, copied first

    int value = -1;
    EXPECT_TRUE(Extensions::TryGetValue(one, 0, value));
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(Extensions::TryGetValue(one, 1, value));
    // A failed lookup overwrites the output: the 42 from the successful call is gone, so callers
    // cannot keep a default in the variable.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(Extensions::TryGetValue(one, -1, value));
}

TEST(ExtensionsCollections, RemoveRandomTakesOneElementAndRefusesAnEmptyCollection) {
    std::vector<int> list{1, 2, 3};
    const int taken = Extensions::RemoveRandom(list);
    EXPECT_EQ(list.size(), 2u);
    // The elements are distinct, so a count of zero proves that the returned value is the one
    // removed.
    EXPECT_EQ(std::ranges::count(list, taken), 0);
    std::unordered_set<int> set{5};
    EXPECT_EQ(Extensions::RemoveRandom(set), 5);
    // The call above took the only element, so this one meets an empty set.
    EXPECT_THROW(Extensions::RemoveRandom(set), std::logic_error);
}

TEST(ExtensionsCollections, SetHelpersAndDictionaries) {
    std::unordered_set<int> set{1};
    EXPECT_TRUE(Extensions::AddRange(set, std::vector<int>{2, 3}));
    // One element already present makes the result false, but the rest still go in: 3 is a
    // duplicate and 4 is added all the same.
    EXPECT_FALSE(Extensions::AddRange(set, std::vector<int>{3, 4}));
    EXPECT_TRUE(set.count(4));
    Extensions::RemoveAll(set, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(set, (std::unordered_set<int>{1, 3}));

    // The function supplies the key and the element becomes the value, so "bb" is stored under 2.
    auto byLength =
        Extensions::ToDictionarySafe(std::vector<std::string>{"a", "bb"}, [](auto& s) { return s.size(); });
    EXPECT_EQ(byLength.at(2), "bb");
    // Both strings have length 1. A repeated key throws instead of keeping either the first or the
    // last element.
    EXPECT_THROW(
        Extensions::ToDictionarySafe(std::vector<std::string>{"a", "b"}, [](auto& s) { return s.size(); }),
        std::invalid_argument);
    // The key function copes with a null pointer, so the exception has to come from the helper's
    // own check of the elements. It is caught by hand because its text matters as well as its
    // type.
    auto one = std::make_shared<int>(1);
    try {
        Extensions::ToDictionarySafe(std::vector<std::shared_ptr<int>>{one, nullptr},
                                     [](auto& p) { return p.get(); });
        // FAIL records the failure and returns from the test, so the handler below is not entered
        // and the later checks are skipped.
        FAIL() << "a null element went through";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "The source contains a null element. Please check elements in the source"),
                  std::string::npos);
    }

    std::array<int, 3> array{};
    Extensions::Populate(std::span<int>(array), 4);
    EXPECT_EQ(array, (std::array<int, 3>{4, 4, 4}));
    // Unsigned overflow wraps modulo 2^64: the largest value plus 2 is 1.
    EXPECT_EQ(SimpleTypeExtentions::Sum(std::vector<std::uint64_t>{UINT64_MAX, 2}), 1u);
}

TEST(ExtensionsCollections, PrintAndClosest) {
    EXPECT_EQ(Extensions::Print(std::vector<int>{1, 2}), "[ 1, 2 ]");
    // The inner spaces are printed even with nothing between them, hence two in a row.
    EXPECT_EQ(Extensions::Print(std::vector<int>{}), "[  ]");
    EXPECT_EQ(Extensions::GetClosest(std::vector<float>{1, 5, 9}, 7.0f), 5);  // tie: the earlier one
    // A target outside the list's range still gets an answer: -4 is 96 away from -100 and 10 is
    // 110 away.
    EXPECT_EQ(Extensions::GetClosest(std::vector<int>{-4, 10}, -100), -4);
    EXPECT_THROW(Extensions::GetClosest(std::vector<int>{}, 1), std::invalid_argument);
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -1.5 gives -2. Floor and ceil
// go by the number line and not towards zero, so -2.5 becomes -3 and -2.
TEST(ExtensionsVectors, RoundingAndIndices) {
    struct Case {
        glm::vec2 v;
        glm::ivec2 round, floor, ceil;
    } cases[] = {
        {{2.5f, 3.5f}, {2, 4}, {2, 3}, {3, 4}},
        {{-2.5f, 0.49f}, {-2, 0}, {-3, 0}, {-2, 1}},
        {{0.5f, 1.5f}, {0, 2}, {0, 1}, {1, 2}},
        {{-0.5f, -1.5f}, {0, -2}, {-1, -2}, {0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v.x);
        EXPECT_EQ(Extensions::RoundToInt(c.v), c.round);
        EXPECT_EQ(Extensions::FloorToInt(c.v), c.floor);
        EXPECT_EQ(Extensions::CeilToInt(c.v), c.ceil);
    }
    EXPECT_EQ(Extensions::RoundToInt(glm::vec3(2.5f, -1.5f, 7.2f)), glm::ivec3(2, -2, 7));

    // With length 5 and cycle start 2, indices below 5 stay as they are and later ones repeat over
    // 2, 3, 4. Index 8 gives 2 + (8 - 5) % 3 = 2.
    struct Cycle {
        int index, expected;
    } cycles[] = {{0, 0}, {4, 4}, {5, 2}, {6, 3}, {7, 4}, {8, 2}};
    for (auto [index, expected] : cycles)
        EXPECT_EQ(Extensions::ToCycledIndex(index, 5, 2), expected) << index;
}

TEST(ExtensionsVectors, GeometryHelpers) {
    EXPECT_NEAR(Extensions::DistanceToLine({0, 3, 0}, {-1, 0, 0}, {5, 0, 0}), 3, 1e-5);
    // Both line points coincide, so there is no direction to measure against and the distance to
    // that point is returned: from (2, 2) to (1, 1).
    EXPECT_NEAR(Extensions::DistanceToLine({2, 2, 0}, {1, 1, 0}, {1, 1, 0}), glm::sqrt(2.0f),
                1e-5);  // no line
    // The angle is in degrees and turns counter-clockwise. The comparison is approximate because
    // the cosine of 90 degrees is not exactly zero in floats.
    const glm::vec2 turned = Extensions::AddRotation({2, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-5);
    EXPECT_NEAR(turned.y, 2, 1e-5);
    // For a vector, Contains asks whether one of the components equals the value.
    EXPECT_TRUE(Extensions::Contains(glm::vec2(1, 2), 2.0f));
    EXPECT_FALSE(Extensions::Contains(glm::ivec2(1, 2), 3));
    EXPECT_EQ(Extensions::WithZ(glm::vec3(1, 2, 3), 9), glm::vec3(1, 2, 9));
}

// Float results are clamped to the new range: 25 and 5 lie outside 10 to 20 and give 100 and 0. An
// old range of zero width returns the new minimum, 40 in the fourth case. A reversed old range
// works too: (15 - 20) / (10 - 20) = 0.5 gives 50.
TEST(SimpleTypeExtentions, Remap) {
    struct Case {
        float value, oldMin, oldMax, newMin, newMax, expected;
    } cases[] = {
        {15, 10, 20, 0, 100, 50}, {25, 10, 20, 0, 100, 100}, {5, 10, 20, 0, 100, 0},
        {7, 3, 3, 40, 80, 40},    {15, 20, 10, 0, 100, 50},  {0.25f, 0, 1, 12, 19, 13.75f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SimpleTypeExtentions::Remap(c.value, c.oldMin, c.oldMax, c.newMin, c.newMax),
                        c.expected)
            << c.value;
    EXPECT_EQ(SimpleTypeExtentions::Remap(1, 0, 3, 0, 10), 3);  // 3.33 truncated
    EXPECT_EQ(SimpleTypeExtentions::Remap(std::uint64_t{30}, std::uint64_t{10}, std::uint64_t{20},
                                          std::uint64_t{0}, std::uint64_t{100}),
              200u);  // unclamped
    // A float source with an integer target is not clamped either: 2.5 * -10 = -25.
    EXPECT_EQ(SimpleTypeExtentions::Remap(2.5f, 0.0f, 1.0f, std::int64_t{0}, std::int64_t{-10}), -25);
    // The bounds may come in either order.
    EXPECT_TRUE(SimpleTypeExtentions::InRange(5, 9, 1));
    EXPECT_FALSE(SimpleTypeExtentions::InRange(10, 9, 1));
}

// A scaled number has one decimal below 100 units and none from there on. That choice precedes the
// rounding: 99999 is 99.999 thousand, so it keeps its decimal and prints as 100.0k, while 150000
// prints as 150k.
TEST(SimpleTypeExtentions, NumberTexts) {
    struct Case {
        std::uint64_t value;
        const char* text;
    } big[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.0k"},
        {1500, "1.5k"},
        {99999, "100.0k"},
        {150000, "150k"},
        {2500000, "2.5m"},
        {123456789, "123m"},
        {4000000000ULL, "4.0b"},
        {500000000000ULL, "500b"},
        {1000000000000000000ULL, "1.0qi"},
    };
    for (auto [value, text] : big) EXPECT_EQ(SimpleTypeExtentions::FormatToBigNumber(value), text) << value;
    EXPECT_EQ(SimpleTypeExtentions::FormatToBigNumber(-1500), "-1.5k");
    EXPECT_EQ(SimpleTypeExtentions::FormatToBigNumber(2500.7f), "2.5k");

    // The unit changes at 1000 but the division is by 1024: 1000 / 1024 = 0.98 prints as 1.0kb,
    // and 1536 / 1024 as 1.5kb.
    struct Bytes {
        std::int64_t bytes;
        const char* text;
    } bytes[] = {
        {999, "999b"}, {1000, "1.0kb"}, {1536, "1.5kb"}, {1048576, "1.0mb"}, {3000000000LL, "2.8gb"}};
    for (auto [n, text] : bytes) EXPECT_EQ(SimpleTypeExtentions::FormatBytes(n), text) << n;

    EXPECT_EQ(SimpleTypeExtentions::FormatToNumber(1234, 100), 1200);
    // A value below the step comes back unchanged rather than as 0, and so does any value when the
    // step is 0.
    EXPECT_EQ(SimpleTypeExtentions::FormatToNumber(50, 100), 50);
    EXPECT_EQ(SimpleTypeExtentions::FormatToNumber(50, 0), 50);
    // The largest step not above the value.
    const std::pair<std::int64_t, std::int64_t> autoSteps[] = {
        {7, 7}, {57, 50}, {99, 50}, {1234, 1000}, {250000, 200000}, {3000000000LL, 3000000000LL}};
    // Rounding goes down, so 99 gives 50 and not 100. The last value does not fit in 32 bits and
    // guards against narrowing.
    for (auto [value, rounded] : autoSteps)
        EXPECT_EQ(SimpleTypeExtentions::AutoFormatToNumber(value), rounded) << value;
}

TEST(ExtensionsStrings, TextHelpers) {
    EXPECT_EQ(Extensions::TrimAll("   two    words  "), "two words");
    EXPECT_EQ(Extensions::UppercaseWords("hello big world"), "Hello Big World");
    // Only the first occurrence goes, and the space after it stays.
    EXPECT_EQ(Extensions::Remove("cat and cat", "cat"), " and cat");
    EXPECT_EQ(Extensions::Remove("cat", "dog"), "cat");
    // The minus sign goes along with the digits.
    EXPECT_EQ(Extensions::RemoveNumbers("a-1b2"), "ab");
    EXPECT_EQ(Extensions::RemoveNumbersAndPunctuation("v1.2-3, ok."), "v ok");
    // An empty text passes, since it has no character to object to. Spaces are allowed, hyphens
    // are not.
    EXPECT_TRUE(Extensions::IsOnlyEnglishAndNumbers(""));
    EXPECT_TRUE(Extensions::IsOnlyEnglishAndNumbers("Level 12"));
    EXPECT_FALSE(Extensions::IsOnlyEnglishAndNumbers("Level-12"));
    EXPECT_EQ(Extensions::SetColor("hi", "red"), "<color=red>hi</color>");
    // Channels are scaled to 255 and rounded, so 0.5 becomes 127.5 and then 128, or 80 in hex.
    // Alpha is left out of the tag.
    EXPECT_EQ(Extensions::SetColor("hi", glm::vec4(1, 0.5f, 0, 1)), "<color=#FF8000>hi</color>");
}

// The last digit picks the form, as with 21 and 101, except where the last two digits fall in the
// teens: 12 and 111 take "many". The sign does not affect the form but is still printed, as -21
// shows.
TEST(ExtensionsStrings, DeclOfNumPicksTheNounForm) {
    struct Case {
        int number;
        const char* form;
    } cases[] = {{1, "one"},   {21, "one"},  {101, "one"},  {2, "few"},  {4, "few"},
                 {22, "few"},  {104, "few"}, {0, "many"},   {5, "many"}, {12, "many"},
                 {20, "many"}, {25, "many"}, {111, "many"}, {-21, "one"}};
    for (auto [number, form] : cases)
        EXPECT_EQ(Extensions::DeclOfNum(number, "one", "few", "many"), std::to_string(number) + " " + form)
            << number;
    // In a custom format {0} is the number and {1} the chosen noun.
    EXPECT_EQ(Extensions::DeclOfNum(3, "cat", "cats", "cats", "{1}: {0}"), "cats: 3");
}

// A layer is a bit position and wraps at 32, so layer 32 tests bit 0. INT32_MIN has only bit 31
// set, which checks that the sign bit counts as a layer.
TEST(ExtensionsObjects, LayerMasks) {
    struct Case {
        std::int32_t mask;
        int layer;
        bool contains;
    } cases[] = {{0b100, 2, true}, {0b100, 1, false}, {0b1, 32, true}, {INT32_MIN, 31, true}};
    for (auto [mask, layer, contains] : cases)
        EXPECT_EQ(Extensions::Contains(mask, layer), contains) << layer;
    // An empty mask also reports 31, so the result alone does not tell it from a mask with the top
    // bit set. Otherwise the highest set bit wins: -8 has bit 31 set, and 0b10110 gives 4.
    EXPECT_EQ(Extensions::GetLayerNumber(0), 31);
    EXPECT_EQ(Extensions::GetLayerNumber(-8), 31);
    EXPECT_EQ(Extensions::GetLayerNumber(0b10110), 4);
}

// Has no behaviour of its own; the lookups below find it by type and are checked by address.
class Marker : public engine::Component {};

class ExtensionsObjectTest : public engine::testing::EngineTest {};

// The tree is root with children a and b, and a1 under a. Markers sit on root, b and a1, and b is
// inactive.
TEST_F(ExtensionsObjectTest, BreadthFirstFindsTheNearestAndSeesInactiveObjects) {
    auto& root = engine::GameObject::Create("root");
    auto& deepParent = engine::GameObject::Create("a", &root);
    auto& deep = engine::GameObject::Create("a1", &deepParent).AddComponent<Marker>();
    auto& shallowParent = engine::GameObject::Create("b", &root);
    auto& shallow = shallowParent.AddComponent<Marker>();
    shallowParent.SetActive(false);
    auto& context = root.AddComponent<Marker>();
    Step();
    // False as the second argument lets the search begin with the starting object itself; true
    // leaves it out.
    EXPECT_EQ(ComponentExtensions::GetComponentInChildrenBFS<Marker>(context, false), &context);
    // A depth-first search would go down through a and return the marker on a1 before reaching b.
    EXPECT_EQ(ComponentExtensions::GetComponentInChildrenBFS<Marker>(context, true), &shallow);
    EXPECT_EQ(ComponentExtensions::GetComponentInChildrenBFS<Marker>(deep, true), nullptr);  // no children

    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(deep, false, false), &deep);
    // True as the second argument does more than skip the starting object: root, two levels up,
    // holds an active Marker and the result is still null.
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(deep, true, false), nullptr);
    // The inactive b is passed over, so the search climbs to root. The third argument lets
    // inactive objects count, and then b's own marker is returned.
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(shallow, false, false), &context);
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(shallow, false, true), &shallow);
}

TEST_F(ExtensionsObjectTest, ParentingAndActivationHelpers) {
    auto& parent = engine::GameObject::Create("parent");
    parent.transform().localPosition = {5, 0, 0};
    auto& child = engine::GameObject::Create("child");
    child.transform().localPosition = {1, 2, 3};
    Extensions::ParentAndReset(child.transform(), &parent.transform());
    EXPECT_EQ(child.parent(), &parent);
    // The child's old offset of (1, 2, 3) is cleared, so it lands exactly on its parent.
    EXPECT_EQ(child.transform().position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(Extensions::GetParentsCount(child.transform()), 1);

    auto& marker = child.AddComponent<Marker>();
    engine::Ref<engine::Component> ref(&marker);
    // The switch acts on the object that owns the component, not on the component alone.
    Extensions::SetInactive(ref);
    EXPECT_FALSE(child.activeSelf());
    Extensions::SetActive(ref);
    EXPECT_TRUE(child.activeSelf());
    Extensions::DestroyAllChildren(parent.transform());
    // A frame must run before the children are counted; nothing here promises that they are gone
    // at once.
    Step();
    EXPECT_EQ(parent.childCount(), 0u);
    Extensions::SetActive(ref);  // gone: nothing happens
}

TEST_F(ExtensionsObjectTest, RectangleEdgesAndCorners) {
    auto& object = engine::GameObject::CreateUI("panel");
    auto& rect = *object.rectTransform();
    rect.Stretch();
    // Each setter returns the rectangle it changed, which is what allows the nesting.
    Extensions::SetTop(Extensions::SetLeft(rect, 10), 20);
    Extensions::SetBottom(Extensions::SetRight(rect, 30), 40);
    // In a 200 x 300 parent the insets leave 200 - 10 - 30 = 160 by 300 - 20 - 40 = 240. The y
    // axis points up, so y equals the bottom inset of 40.
    const engine::Rect inParent = rect.RectIn({200, 300});
    EXPECT_FLOAT_EQ(inParent.x, 10);
    EXPECT_FLOAT_EQ(inParent.y, 40);
    EXPECT_FLOAT_EQ(inParent.width, 160);
    EXPECT_FLOAT_EQ(inParent.height, 240);

    std::array<glm::vec3, 4> corners{};
    Extensions::GetLocalCorners({0, 0, 2, 1}, corners);
    // Index 2 is the corner opposite the origin, at x + width and y + height.
    EXPECT_EQ(corners[2], glm::vec3(2, 1, 0));
    std::array<glm::vec3, 3> tooShort{};
    // A span that is too short is reported through the log and does not throw.
    Extensions::GetLocalCorners({0, 0, 2, 1}, tooShort);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "Calling GetLocalCorners with an array that is null or has less than 4 elements."));

    const std::array<glm::vec3, 2> points{glm::vec3(2, 0.5f, 0), glm::vec3(5, 5, 0)};
    EXPECT_FALSE(Extensions::Contains(engine::Rect{0, 0, 2, 1}, points));  // the far edges are outside
    // One point inside is enough: widening the rectangle to 2.1 takes in (2, 0.5), while (5, 5)
    // stays outside.
    EXPECT_TRUE(Extensions::Contains(engine::Rect{0, 0, 2.1f, 1}, points));
}

TEST_F(ExtensionsObjectTest, AnimateTextCountsUpToTheMaximum) {
    auto& label = engine::GameObject::CreateUI("label").AddComponent<engine::Label>();
    Step();
    Extensions::AnimateText(label, 0, 10, "{0} cats", 0.5f);
    EXPECT_EQ(label.text, "1 cats");  // the first step already adds a frame's progress
    Step(15);
    // The figures fit a count rounded up at sixty frames a second: one frame is 0.33 and shows 1,
    // sixteen frames are 5.33 and show 6.
    EXPECT_EQ(label.text, "6 cats");
    Step(30);
    // Further steps leave the count at its maximum.
    EXPECT_EQ(label.text, "10 cats");
}

}  // namespace
}  // namespace extensions
