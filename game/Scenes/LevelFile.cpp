/*
 * Turns the JSON text of a level into a LevelLayout, gathering the problems it finds in one shared
 * ContentReader instead of stopping at the first, so one run can report several mistakes. Parse
 * and Load both go through Read, which fills one layout section by section and hands it over only
 * if the reader holds no problems. The order of the sections matters: cats, candidates and
 * interactive props are tested against the bounds, and the checks on indexes need the lists they
 * point into. Whether the drawings exist on disk is a separate question, answered by MissingArt,
 * which relies on the art folder that Load sets. The name lists at the end are the vocabulary that
 * the readers check against.
 */
#include "game/Scenes/LevelFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "game/Scenes/ContentReader.h"
#include "game/Systems/InteractiveSystem/InteractiveKind.h"

namespace catnook {

namespace {
using Json = ContentReader::Json;

// A linear search, enough for the short lists of names here. ReadCandidates also uses it to spot
// an id it has already met.
bool OneOf(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A misspelt member would otherwise be ignored silently and its default used.
void RejectUnknown(ContentReader& reader, const Json& object, std::string_view parent,
                   std::initializer_list<std::string_view> known) {
    // Only an object has named members to compare. Iterating over a list would give its indexes as
    // keys, and each would be reported as an unknown field.
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            reader.Problem(ContentReader::Path(parent, key), "unknown field");
}

// Reports but does not correct: the bad value stays in the layout, which Read then withholds
// because a problem was recorded. Writing the test as !(value > 0) also refuses NaN, which value
// <= 0 would let through.
void Positive(ContentReader& reader, std::string_view field, float value) {
    if (!(value > 0)) reader.Problem(field, fmt::format("must be more than 0, is {}", value));
}

// Differs from Positive at zero, which is accepted here: an intro delay of 0 or a support depth of
// 0 is valid, while -0.5 is reported.
void NotNegative(ContentReader& reader, std::string_view field, float value) {
    if (value < 0) reader.Problem(field, fmt::format("must be 0 or more, is {}", value));
}

// Must run before the other sections, since CheckCamera, ReadCat and ReadInteractiveProp compare
// positions with level.bounds. All four numbers are required; x and y may have any sign, but a
// width or height of 0 or less is reported.
void ReadBounds(ContentReader& reader, const Json& root, LevelLayout& level) {
    const Json* bounds = reader.Member(root, "", "bounds", true);
    if (!bounds) return;
    RejectUnknown(reader, *bounds, "bounds", {"x", "y", "width", "height"});
    reader.Read(*bounds, "bounds", "x", level.bounds.x, true);
    reader.Read(*bounds, "bounds", "y", level.bounds.y, true);
    // The range is checked only when Read returns true, so a value that could not be read does not
    // get a second complaint about its size. The same pattern runs through the readers below.
    if (reader.Read(*bounds, "bounds", "width", level.bounds.width, true))
        Positive(reader, "bounds.width", level.bounds.width);
    if (reader.Read(*bounds, "bounds", "height", level.bounds.height, true))
        Positive(reader, "bounds.height", level.bounds.height);
}

// The whole section and each of its members are optional, and what is left out keeps the value
// LevelLayout starts with. Nothing is judged here, because the limits tie several members
// together; CheckCamera does that once they are all in place.
void ReadCamera(ContentReader& reader, const Json& root, LevelLayout& level) {
    const Json* camera = reader.Member(root, "", "camera", false);
    if (!camera) return;
    RejectUnknown(reader, *camera, "camera",
                  {"minSize", "maxSize", "startSize", "start", "moveSpeed", "zoomSpeed"});
    reader.Read(*camera, "camera", "minSize", level.minMaxLensOncoSize.x, false);
    reader.Read(*camera, "camera", "maxSize", level.minMaxLensOncoSize.y, false);
    reader.Read(*camera, "camera", "startSize", level.startLensSize, false);
    reader.Read(*camera, "camera", "start", level.cameraStart, false);
    reader.Read(*camera, "camera", "moveSpeed", level.moveSpeed, false);
    reader.Read(*camera, "camera", "zoomSpeed", level.zoomSpeed, false);
}

// Runs even when the file has no camera section, because the starting values of LevelLayout must
// also fit this level's own bounds. It needs ReadBounds and ReadCamera to have run first.
void CheckCamera(ContentReader& reader, const LevelLayout& level) {
    const float minSize = level.minMaxLensOncoSize.x;
    const float maxSize = level.minMaxLensOncoSize.y;
    Positive(reader, "camera.minSize", minSize);
    if (minSize > maxSize)
        reader.Problem("camera.maxSize",
                       fmt::format("must not be below minSize ({} < {})", maxSize, minSize));
    // Both ends are allowed: with sizes 3 to 8, a start of 3 or 8 passes and 8.5 is reported. If
    // minSize is above maxSize no start can pass, so that mistake brings this problem as well.
    if (level.startLensSize < minSize || level.startLensSize > maxSize)
        reader.Problem("camera.startSize", fmt::format("must lie from minSize to maxSize ({} to {}), is {}",
                                                       minSize, maxSize, level.startLensSize));
    if (!level.bounds.Contains(level.cameraStart))
        reader.Problem("camera.start", "must lie inside the bounds");
}

// Both objects are optional, as is each member in them. Delay and clickMaxDelta may be 0, but the
// zoom scales, comboLifetime and levelTime must be above 0, and lives must be at least 1.
void ReadIntroAndPlay(ContentReader& reader, const Json& root, LevelLayout& level) {
    if (const Json* intro = reader.Member(root, "", "intro", false)) {
        RejectUnknown(reader, *intro, "intro", {"delay", "zoomStartScale", "zoomEndScale"});
        if (reader.Read(*intro, "intro", "delay", level.introDelay, false))
            NotNegative(reader, "intro.delay", level.introDelay);
        if (reader.Read(*intro, "intro", "zoomStartScale", level.introCameraZoomStartScale, false))
            Positive(reader, "intro.zoomStartScale", level.introCameraZoomStartScale);
        if (reader.Read(*intro, "intro", "zoomEndScale", level.introCameraZoomEndScale, false))
            Positive(reader, "intro.zoomEndScale", level.introCameraZoomEndScale);
    }
    if (const Json* play = reader.Member(root, "", "play", false)) {
        RejectUnknown(reader, *play, "play", {"lives", "comboLifetime", "clickMaxDelta", "levelTime"});
        if (reader.Read(*play, "play", "lives", level.levelLifeCount, false) && level.levelLifeCount < 1)
            reader.Problem("play.lives", fmt::format("must be 1 or more, is {}", level.levelLifeCount));
        if (reader.Read(*play, "play", "comboLifetime", level.comboLifetime, false))
            Positive(reader, "play.comboLifetime", level.comboLifetime);
        if (reader.Read(*play, "play", "clickMaxDelta", level.clickMaxDelta, false))
            NotNegative(reader, "play.clickMaxDelta", level.clickMaxDelta);
        if (reader.Read(*play, "play", "levelTime", level.levelTime, false))
            Positive(reader, "play.levelTime", level.levelTime);
    }
    // An empty list written in the file is an error for music, while collectSounds has no such
    // check and may be empty.
    if (reader.Read(root, "", "music", level.music, false) && level.music.empty())
        reader.Problem("music", "needs at least one track");
    reader.Read(root, "", "collectSounds", level.collectSounds, false);
}

// Shared by ReadCats and ReadCandidates, so a fixed cat and a candidate spot obey the same rules.
// It returns a point even when problems were reported, which keeps the caller's list in step with
// the file's indexes. Members that only candidates have, id and cover, are left to ReadCandidates,
// and each caller sets spotId itself.
FindPointLayout ReadCat(ContentReader& reader, const Json& item, const std::string& path,
                        const LevelLayout& level) {
    FindPointLayout point;
    // Used when the file names no pose, so point.art becomes "cat-sitting".
    std::string pose = "sitting";
    const bool placed = reader.Read(item, path, "position", point.position, true);
    const bool hasRadius = reader.Read(item, path, "radius", point.radius, true);
    const bool hasSize = reader.Read(item, path, "size", point.size, true);
    if (reader.Read(item, path, "pose", pose, false) && !OneOf(LevelFile::Poses(), pose))
        reader.Problem(ContentReader::Path(path, "pose"), fmt::format("unknown pose \"{}\"", pose));
    if (reader.Read(item, path, "coat", point.coat, false) && !OneOf(LevelFile::Coats(), point.coat))
        reader.Problem(ContentReader::Path(path, "coat"), fmt::format("unknown coat \"{}\"", point.coat));
    point.art = fmt::format("cat-{}", pose);
    // A cat that hides behind nothing leaves this member out. Negative values are how the layout
    // marks that case, which is why CheckCatsBehindProps skips them, and why a file may not write
    // one.
    if (reader.Read(item, path, "behind", point.behind, false) && point.behind < 0)
        reader.Problem(ContentReader::Path(path, "behind"),
                       fmt::format("must be 0 or more, is {}", point.behind));
    // Not checked here, because the supports are read later; CheckIndexes does it once they are
    // known.
    reader.Read(item, path, "perch", point.perch, false);

    if (placed && !level.bounds.Contains(point.position))
        reader.Problem(ContentReader::Path(path, "position"),
                       fmt::format("({}, {}) lies outside the bounds", point.position.x, point.position.y));
    if (hasRadius) Positive(reader, ContentReader::Path(path, "radius"), point.radius);
    // The view never shows past the bounds, so that part of the circle cannot be tapped.
    const engine::Rect& b = level.bounds;
    // The distance from the cat to the nearest edge, negative when the cat is outside. With bounds
    // from 0 to 10 both ways and a cat at (2, 5), the four distances are 2, 8, 5 and 5, so room is
    // 2 and a radius of 3 is reported. The room >= 0 test below keeps a cat already reported as
    // outside from being reported again for its radius.
    const float room = std::min({point.position.x - b.x, b.x + b.width - point.position.x,
                                 point.position.y - b.y, b.y + b.height - point.position.y});
    if (placed && hasRadius && room >= 0 && point.radius > room)
        reader.Problem(
            ContentReader::Path(path, "radius"),
            fmt::format("{} reaches past the bounds (the nearest edge is {} away)", point.radius, room));
    if (hasSize) Positive(reader, ContentReader::Path(path, "size"), point.size);
    // A tap anywhere on the drawing must find the cat.
    if (hasRadius && hasSize && point.radius < point.size / 2)
        reader.Problem(ContentReader::Path(path, "radius"),
                       fmt::format("{} does not cover the drawing (at least half its size, {})", point.radius,
                                   point.size / 2));
    return point;
}

// Overlapping circles make one tap ambiguous between two cats.
void CheckApart(ContentReader& reader, const char* list, const std::vector<const FindPointLayout*>& cats) {
    // Starting j after i visits each pair once and never compares a cat with itself. The problem
    // is filed under the later cat and names the earlier one.
    for (std::size_t i = 0; i < cats.size(); ++i)
        for (std::size_t j = i + 1; j < cats.size(); ++j) {
            const auto& a = *cats[i];
            const auto& b = *cats[j];
            const glm::vec2 d = a.position - b.position;
            const float reach = a.radius + b.radius;
            // Comparing squares avoids a square root. Circles that just touch are allowed: with
            // radii of 1 and centres 2 apart, 4 < 4 is false, while centres 1.5 apart give 2.25 <
            // 4 and are reported. A radius of 0 or less is skipped, since ReadCat has already
            // dealt with it and its sum would mean nothing.
            if (a.radius > 0 && b.radius > 0 && d.x * d.x + d.y * d.y < reach * reach)
                reader.Problem(ContentReader::Path(list, j), fmt::format("overlaps {}[{}]", list, i));
        }
}

// The only list a level must have, and it may not be empty. Each entry adds one point, even one
// with problems, so index i in level.points is index i in the file; CheckCatsBehindProps and
// CheckIndexes rely on that when they name a cat.
void ReadCats(ContentReader& reader, const Json& root, LevelLayout& level) {
    const Json* cats = reader.Member(root, "", "cats", true);
    if (!cats) return;
    if (!cats->is_array() || cats->empty()) {
        reader.Problem("cats", "expected a list of at least one cat");
        return;
    }
    for (std::size_t i = 0; i < cats->size(); ++i) {
        const std::string path = ContentReader::Path("cats", i);
        RejectUnknown(reader, (*cats)[i], path,
                      {"position", "radius", "pose", "coat", "size", "behind", "perch"});
        level.points.push_back(ReadCat(reader, (*cats)[i], path, level));
        // Gives the level's own cats ids from their place in the list, "own0", "own1" and so on,
        // whereas candidates carry an id written in the file.
        level.points.back().spotId = fmt::format("own{}", i);
    }
    // The pointers are gathered only after the loop has finished, because push_back may move the
    // points in memory and leave earlier pointers dangling. They are used for this one call and
    // then dropped.
    std::vector<const FindPointLayout*> placed;
    for (const auto& point : level.points) placed.push_back(&point);
    CheckApart(reader, "cats", placed);
}

// Reads the plain coloured shapes. Layer, kind, position, size and color are required and only
// rotation is optional. Each entry is added whether or not it had problems, since Read discards
// the whole layout in that case.
void ReadProps(ContentReader& reader, const Json& root, LevelLayout& level) {
    const Json* props = reader.Member(root, "", "props", false);
    if (!props) return;
    if (!props->is_array()) {
        reader.Problem("props", "expected a list");
        return;
    }
    for (std::size_t i = 0; i < props->size(); ++i) {
        const std::string path = ContentReader::Path("props", i);
        const Json& item = (*props)[i];
        RejectUnknown(reader, item, path, {"layer", "kind", "position", "size", "color", "rotation"});
        PropLayout prop;
        if (reader.Read(item, path, "layer", prop.layer, true) && !OneOf(LevelFile::Layers(), prop.layer))
            reader.Problem(ContentReader::Path(path, "layer"),
                           fmt::format("unknown layer \"{}\"", prop.layer));
        if (reader.Read(item, path, "kind", prop.kind, true) && !OneOf(LevelFile::Kinds(), prop.kind))
            reader.Problem(ContentReader::Path(path, "kind"), fmt::format("unknown kind \"{}\"", prop.kind));
        reader.Read(item, path, "position", prop.position, true);
        if (reader.Read(item, path, "size", prop.size, true) && !(prop.size.x > 0 && prop.size.y > 0))
            reader.Problem(ContentReader::Path(path, "size"), "both sides must be more than 0");
        reader.ReadColor(item, path, "color", prop.color, true);
        reader.Read(item, path, "rotation", prop.rotation, false);
        level.props.push_back(prop);
    }
}

// Called by ReadObjects, so item is known to be an object. The kind is looked up in
// InteractiveKind, not in LevelFile::Kinds, which lists the shapes of plain props. The art id
// names a pair of drawings rather than one file; MissingArt adds the endings.
void ReadInteractiveProp(ContentReader& reader, const Json& item, const std::string& path,
                         LevelLayout& level) {
    RejectUnknown(reader, item, path, {"kind", "art", "position", "size", "flip"});
    InteractivePropLayout prop;
    if (reader.Read(item, path, "kind", prop.kind, true) && !InteractiveKind::Find(prop.kind))
        reader.Problem(ContentReader::Path(path, "kind"), fmt::format("unknown kind \"{}\"", prop.kind));
    if (reader.Read(item, path, "art", prop.art, true) && !LevelFile::ValidArtId(prop.art))
        reader.Problem(
            ContentReader::Path(path, "art"),
            fmt::format("expected \"<setting>/<name>\" of letters, digits, '-' and '_', found '{}'",
                        prop.art));
    const bool placed = reader.Read(item, path, "position", prop.position, true);
    const bool sized = reader.Read(item, path, "size", prop.size, true);
    if (sized && !(prop.size.x > 0 && prop.size.y > 0))
        reader.Problem(ContentReader::Path(path, "size"), "both sides must be more than 0");
    if (const Json* flip = reader.Member(item, path, "flip", false)) {
        if (flip->is_boolean())
            prop.flip = flip->get<bool>();
        else
            reader.Problem(ContentReader::Path(path, "flip"), "expected true or false");
    }
    // The view never leaves the bounds: a prop wholly outside them can never be tapped open.
    const engine::Rect box = prop.box();
    // The prop is refused only when its box lies entirely beyond one edge, so it may stick out
    // part of the way. With bounds from 0 to 10, a box from 9 to 12 passes and one from 11 to 14
    // is reported. Both position and size must have been read, or the box would be built from
    // starting values.
    const engine::Rect& b = level.bounds;
    if (placed && sized &&
        (box.x > b.x + b.width || box.x + box.width < b.x || box.y > b.y + b.height ||
         box.y + box.height < b.y))
        reader.Problem(ContentReader::Path(path, "position"), "the prop lies outside the bounds");
    level.interactive.push_back(prop);
}

// Called by ReadObjects with an item that is an object. Size is a single number here, unlike the
// two sides of a prop, and a missing tint keeps the element's starting color.
void ReadIdleElement(ContentReader& reader, const Json& item, const std::string& path, LevelLayout& level) {
    RejectUnknown(reader, item, path, {"kind", "position", "size", "tint"});
    IdleLayout element;
    if (reader.Read(item, path, "kind", element.kind, true) && !OneOf(LevelFile::IdleKinds(), element.kind))
        reader.Problem(ContentReader::Path(path, "kind"), fmt::format("unknown kind \"{}\"", element.kind));
    reader.Read(item, path, "position", element.position, true);
    if (reader.Read(item, path, "size", element.size, true))
        Positive(reader, ContentReader::Path(path, "size"), element.size);
    reader.ReadColor(item, path, "tint", element.tint, false);
    level.idle.push_back(element);
}

// An optional list of objects, each read by `read(reader, item, path, level)`.
template <class Read>
void ReadObjects(ContentReader& reader, const Json& root, const char* name, LevelLayout& level, Read read) {
    // A missing list is not an error and leaves the layout's list empty. An entry that is not an
    // object is reported and passed over, so the callbacks need not test for it.
    const Json* list = reader.Member(root, "", name, false);
    if (!list) return;
    if (!list->is_array()) {
        reader.Problem(name, "expected a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        const std::string path = ContentReader::Path(name, i);
        if (item.is_object())
            read(reader, item, path, level);
        else
            reader.Problem(path, "expected an object");
    }
}

// Which cat hides behind which prop: the prop must exist, open for good, and cover the cat; and
// only a fifth of the cats may hide so, or the level is found by tapping everything.
void CheckCatsBehindProps(ContentReader& reader, const LevelLayout& level) {
    // Counts cats that name a prop, including those whose index turns out to be wrong, because the
    // count goes up before the index is checked.
    int hidden = 0;
    for (std::size_t i = 0; i < level.points.size(); ++i) {
        const FindPointLayout& cat = level.points[i];
        if (cat.behind < 0) continue;
        ++hidden;
        const std::string at = ContentReader::Path(ContentReader::Path("cats", i), "behind");
        // The cast is sound because negative values were skipped above. The continue is essential:
        // the lines below index level.interactive and would read past its end.
        if (static_cast<std::size_t>(cat.behind) >= level.interactive.size()) {
            reader.Problem(at, fmt::format("there is no interactive[{}]", cat.behind));
            continue;
        }
        const InteractivePropLayout& prop = level.interactive[static_cast<std::size_t>(cat.behind)];
        const InteractiveKind* kind = InteractiveKind::Find(prop.kind);
        // A null kind means the name is unknown. ReadInteractiveProp has already reported that, so
        // it is passed over here.
        if (kind && !kind->staysOpen)
            reader.Problem(at, fmt::format("interactive[{}] is a {}, which swings back and never stays open",
                                           cat.behind, prop.kind));
        // Tests only the cat's position, not its whole circle or drawing, so a cat may stick out
        // from behind the prop.
        if (!prop.box().Contains(cat.position))
            reader.Problem(at, fmt::format("the cat does not lie inside interactive[{}]", cat.behind));
    }
    // Multiplying avoids the rounding of an integer division. With 10 cats, 2 hidden give 10 > 10
    // and pass, while 3 give 15 > 10 and are reported. With fewer than 5 cats not even one may
    // hide: 1 of 4 gives 5 > 4.
    if (hidden * 5 > static_cast<int>(level.points.size()))
        reader.Problem("cats", fmt::format("{} of {} cats hide behind props; at most a fifth may", hidden,
                                           level.points.size()));
}

// Ids name files below the art folder: only plain names, so no id reaches outside it.
bool PlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

// Accepts either one number for both axes or a pair. A scale of 2 becomes (2, 2), while a pair
// goes straight into scale. When the member is missing or cannot be read, scale is left as the
// caller set it and the range check is skipped. Negative values are refused, so mirroring has to
// go through the flip flag.
void ReadScale(ContentReader& reader, const Json& item, const std::string& path, glm::vec2& scale) {
    const Json* value = reader.Member(item, path, "scale", false);
    if (!value) return;
    const std::string at = ContentReader::Path(path, "scale");
    if (float uniform = 1; value->is_number()) {
        if (!reader.Read(item, path, "scale", uniform, false)) return;
        scale = glm::vec2(uniform);
    } else if (!reader.Read(item, path, "scale", scale, false)) {
        return;
    }
    if (!(scale.x > 0 && scale.y > 0))
        reader.Problem(at, fmt::format("must be more than 0, is [{}, {}]", scale.x, scale.y));
}

// Only a JSON true or false is taken; 0, 1 or "true" is reported. A missing member leaves the flag
// as it was.
void ReadFlag(ContentReader& reader, const Json& item, const std::string& path, const char* name,
              bool& flag) {
    if (const Json* value = reader.Member(item, path, name, false)) {
        if (value->is_boolean())
            flag = value->get<bool>();
        else
            reader.Problem(ContentReader::Path(path, name), "expected true or false");
    }
}

// Reads the list that art refers to by "rests" and cats by "perch". A support may in turn name a
// piece of art by "of", which CheckIndexes verifies later.
void ReadSupports(ContentReader& reader, const Json& root, LevelLayout& level) {
    const Json* supports = reader.Member(root, "", "supports", false);
    if (!supports) return;
    if (!supports->is_array()) {
        reader.Problem("supports", "expected a list");
        return;
    }
    for (std::size_t i = 0; i < supports->size(); ++i) {
        const std::string path = ContentReader::Path("supports", i);
        const Json& item = (*supports)[i];
        RejectUnknown(reader, item, path, {"x0", "x1", "y", "depth", "kind", "of"});
        SupportLayout support;
        reader.Read(item, path, "x0", support.x0, true);
        reader.Read(item, path, "x1", support.x1, true);
        reader.Read(item, path, "y", support.y, true);
        if (reader.Read(item, path, "depth", support.depth, false))
            NotNegative(reader, ContentReader::Path(path, "depth"), support.depth);
        reader.Read(item, path, "kind", support.kind, true);
        reader.Read(item, path, "of", support.of, false);
        // Equal ends are allowed, so a support may have no width; only x1 to the left of x0 is
        // reported.
        if (support.x1 < support.x0)
            reader.Problem(ContentReader::Path(path, "x1"), "must not be left of x0");
        level.supports.push_back(std::move(support));
    }
}

// What names a support by index must name one that exists.
void CheckIndexes(ContentReader& reader, const LevelLayout& level) {
    // Kept as a signed int because the indexes may be -1, which stands for none. Compared with an
    // unsigned size, -1 would turn into a huge number and be reported. With 3 supports the
    // accepted values are -1, 0, 1 and 2.
    const auto supports = static_cast<int>(level.supports.size());
    for (std::size_t i = 0; i < level.art.size(); ++i)
        if (level.art[i].rests < -1 || level.art[i].rests >= supports)
            reader.Problem(ContentReader::Path(ContentReader::Path("art", i), "rests"),
                           fmt::format("no support {}", level.art[i].rests));
    for (std::size_t i = 0; i < level.points.size(); ++i)
        if (level.points[i].perch < -1 || level.points[i].perch >= supports)
            reader.Problem(ContentReader::Path(ContentReader::Path("cats", i), "perch"),
                           fmt::format("no support {}", level.points[i].perch));
    for (std::size_t i = 0; i < level.candidates.size(); ++i)
        if (level.candidates[i].cat.perch < -1 || level.candidates[i].cat.perch >= supports)
            reader.Problem(ContentReader::Path(ContentReader::Path("candidates", i), "perch"),
                           fmt::format("no support {}", level.candidates[i].cat.perch));
    for (std::size_t i = 0; i < level.supports.size(); ++i)
        if (level.supports[i].of < -1 || level.supports[i].of >= static_cast<int>(level.art.size()))
            reader.Problem(ContentReader::Path(ContentReader::Path("supports", i), "of"),
                           fmt::format("no art {}", level.supports[i].of));
}

// Shared by the art list and by a candidate's cover. It returns false only when the item is not an
// object; after any other problem it still returns true, and the item is kept until Read throws
// the layout away.
bool ReadArtItem(ContentReader& reader, const Json& item, const std::string& path, ArtLayout& placed) {
    if (!item.is_object()) {
        reader.Problem(path, "expected an object");
        return false;
    }
    RejectUnknown(
        reader, item, path,
        {"id", "position", "scale", "rotation", "flip", "layer", "tint", "plane", "rests", "fixed", "decoy"});
    if (reader.Read(item, path, "id", placed.id, true) && !LevelFile::ValidArtId(placed.id))
        reader.Problem(
            ContentReader::Path(path, "id"),
            fmt::format("expected \"<setting>/<name>\" of letters, digits, '-' and '_', found '{}'",
                        placed.id));
    reader.Read(item, path, "position", placed.position, true);
    ReadScale(reader, item, path, placed.scale);
    reader.Read(item, path, "rotation", placed.rotation, false);
    ReadFlag(reader, item, path, "flip", placed.flip);
    if (reader.Read(item, path, "layer", placed.layer, false) && !OneOf(LevelFile::Layers(), placed.layer))
        reader.Problem(ContentReader::Path(path, "layer"), fmt::format("unknown layer \"{}\"", placed.layer));
    reader.ReadColor(item, path, "tint", placed.tint, false);
    if (reader.Read(item, path, "plane", placed.plane, false) && !OneOf(LevelFile::Planes(), placed.plane))
        reader.Problem(ContentReader::Path(path, "plane"), fmt::format("unknown plane \"{}\"", placed.plane));
    reader.Read(item, path, "rests", placed.rests, false);
    ReadFlag(reader, item, path, "fixed", placed.fixed);
    ReadFlag(reader, item, path, "decoy", placed.decoy);
    return true;
}

void ReadArt(ContentReader& reader, const Json& root, LevelLayout& level) {
    const Json* art = reader.Member(root, "", "art", false);
    if (!art) return;
    if (!art->is_array()) {
        reader.Problem("art", "expected a list");
        return;
    }
    // A fresh ArtLayout is made for each entry, so members left out get their starting values and
    // not those of the entry before.
    for (std::size_t i = 0; i < art->size(); ++i)
        if (ArtLayout placed; ReadArtItem(reader, (*art)[i], ContentReader::Path("art", i), placed))
            level.art.push_back(std::move(placed));
}

// A draw of any seed must keep the level's rules, so the candidates keep them all together: apart
// from each other, and enough of them to draw new spots from.
void ReadCandidates(ContentReader& reader, const Json& root, LevelLayout& level) {
    const Json* spots = reader.Member(root, "", "candidates", false);
    if (!spots) return;
    if (!spots->is_array()) {
        reader.Problem("candidates", "expected a list");
        return;
    }
    // Holds the ids met so far. Each id is looked up before it is added, so it does not clash with
    // itself, and the second use of a name is the one reported.
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < spots->size(); ++i) {
        const std::string path = ContentReader::Path("candidates", i);
        const Json& item = (*spots)[i];
        if (!item.is_object()) {
            reader.Problem(path, "expected an object");
            continue;
        }
        RejectUnknown(reader, item, path,
                      {"id", "position", "radius", "pose", "coat", "size", "behind", "perch", "cover"});
        SpotLayout spot;
        spot.cat = ReadCat(reader, item, path, level);
        if (reader.Read(item, path, "id", spot.cat.spotId, true)) {
            if (spot.cat.spotId.empty() || OneOf(ids, spot.cat.spotId))
                reader.Problem(ContentReader::Path(path, "id"), "must be a name no other candidate has");
            ids.push_back(spot.cat.spotId);
        }
        // The cover is optional. When it is missing or is not an object, spot.cover stays empty,
        // and MissingArt then skips it.
        if (const Json* cover = reader.Member(item, path, "cover", false))
            if (ArtLayout art; ReadArtItem(reader, *cover, ContentReader::Path(path, "cover"), art))
                spot.cover = std::move(art);
        level.candidates.push_back(std::move(spot));
    }
    std::vector<const FindPointLayout*> cats;
    for (const auto& spot : level.candidates) cats.push_back(&spot.cat);
    CheckApart(reader, "candidates", cats);
    // Compares with the level's own cats, so ReadCats must have run: 5 cats need at least 10
    // candidates, and 9 are reported. A level with no candidates passes.
    if (!level.candidates.empty() && level.candidates.size() < 2 * level.points.size())
        reader.Problem("candidates", fmt::format("{} spots for {} cats: a draw needs at least twice as many",
                                                 level.candidates.size(), level.points.size()));
}

// Works on a document that has already been parsed; without a root there is nothing to check, and
// the result carries only the problems the reader holds. The layout is moved out solely when there
// are none, so a caller that gets a layout never gets one that broke a rule here.
LevelFile::Result Read(ContentReader& reader, const std::optional<Json>& root) {
    LevelFile::Result result;
    if (root) {
        LevelLayout level;
        RejectUnknown(reader, *root, "",
                      {"id", "bounds", "camera", "intro", "play", "music", "collectSounds", "cats", "props",
                       "art", "interactive", "idle", "supports", "candidates"});
        if (reader.Read(*root, "", "id", level.id, true) && level.id.empty())
            reader.Problem("id", "is empty");
        ReadBounds(reader, *root, level);
        ReadCamera(reader, *root, level);
        // Comes straight after the two readers it depends on, and outside ReadCamera, which
        // returns early when the section is missing.
        CheckCamera(reader, level);
        ReadIntroAndPlay(reader, *root, level);
        ReadCats(reader, *root, level);
        ReadProps(reader, *root, level);
        ReadArt(reader, *root, level);
        ReadObjects(reader, *root, "interactive", level, ReadInteractiveProp);
        // Placed after both the cats and the interactive props are in the layout, as it follows
        // each cat's index into that list.
        CheckCatsBehindProps(reader, level);
        ReadObjects(reader, *root, "idle", level, ReadIdleElement);
        ReadSupports(reader, *root, level);
        ReadCandidates(reader, *root, level);
        // Last, because by now the art, cats, supports and candidates are complete, and an index
        // into any of them can be judged.
        CheckIndexes(reader, level);
        if (reader.problems().empty()) result.layout = std::move(level);
    }
    result.problems = reader.problems();
    return result;
}
}  // namespace

// For text already in memory. It does not set artFolder, as there is no path to derive it from, so
// a caller must set that before using MissingArt. The name given to the reader serves for
// reporting; no file is opened.
LevelFile::Result LevelFile::Parse(std::string_view text, const std::string& fileName) {
    ContentReader reader(fileName);
    return Read(reader, reader.Parse(text));
}

LevelFile::Result LevelFile::Load(const std::filesystem::path& file, const std::string& fileName) {
    ContentReader reader(fileName);
    Result result = Read(reader, reader.ParseFile(file));
    // The art folder sits beside the folder that holds the level file, hence the two steps up: for
    // "content/levels/one.json" they give "content", to which kArtFolder is added. Moving level
    // files one folder deeper would break this. It is done only when there is a layout to store it
    // in.
    if (result.layout) result.layout->artFolder = file.parent_path().parent_path() / kArtFolder;
    return result;
}

// Splits at the first slash, and both halves must be plain names. "garden/tree" passes; "garden"
// has no slash, "garden/" has an empty name, and "a/b/c" fails because the second slash lands in
// the name half. Dots are not plain characters either, so ".." cannot appear.
bool LevelFile::ValidArtId(std::string_view id) {
    const auto slash = id.find('/');
    return slash != std::string_view::npos && PlainName(id.substr(0, slash)) &&
           PlainName(id.substr(slash + 1));
}

// Joins without checking, so the id should have passed ValidArtId first: with an id that began
// with a slash, the path join could drop artFolder altogether.
std::filesystem::path LevelFile::ArtFile(const std::filesystem::path& artFolder, std::string_view id) {
    return artFolder / (std::string(id) + ".svg");
}

// Looks at the disk, which Parse and Load do not do for art, and returns its own list instead of
// adding to a reader. It covers the art list, both looks of each interactive prop and the covers
// of candidates. An empty list means each of those files was found.
std::vector<std::string> LevelFile::MissingArt(const LevelLayout& level, const std::string& fileName) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < level.art.size(); ++i) {
        std::error_code ec;
        // The error_code form does not throw when the file system fails, for example on a folder
        // that cannot be read; the drawing is then reported as missing like any other.
        if (!std::filesystem::is_regular_file(ArtFile(level.artFolder, level.art[i].id), ec))
            problems.push_back(fmt::format("{}: art[{}].id: no such art '{}'", fileName, i, level.art[i].id));
    }
    for (std::size_t i = 0; i < level.interactive.size(); ++i)
        for (const char* look : {"-closed", "-open"}) {
            // An interactive prop needs two drawings: art "garden/box" requires
            // "garden/box-closed.svg" and "garden/box-open.svg", and each is reported by its full
            // id when absent.
            const std::string id = level.interactive[i].art + look;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(ArtFile(level.artFolder, id), ec))
                problems.push_back(fmt::format("{}: interactive[{}].art: no such art '{}'", fileName, i, id));
        }
    for (std::size_t i = 0; i < level.candidates.size(); ++i) {
        const auto& cover = level.candidates[i].cover;
        std::error_code ec;
        if (cover && !std::filesystem::is_regular_file(ArtFile(level.artFolder, cover->id), ec))
            problems.push_back(
                fmt::format("{}: candidates[{}].cover.id: no such art '{}'", fileName, i, cover->id));
    }
    return problems;
}

// Used for both plain props and art. As with the lists below, the static is built on the first
// call and lives until the program ends, so the returned reference may be kept.
const std::vector<std::string>& LevelFile::Layers() {
    static const std::vector<std::string> layers{"sky", "far", "ground", "back", "middle", "front"};
    return layers;
}

const std::vector<std::string>& LevelFile::Planes() {
    static const std::vector<std::string> planes{"far", "mid", "near"};
    return planes;
}

// The shapes for the "props" list only; interactive props and idle elements have kinds of their
// own.
const std::vector<std::string>& LevelFile::Kinds() {
    static const std::vector<std::string> kinds{"rect", "roundRect", "ellipse", "triangle"};
    return kinds;
}

const std::vector<std::string>& LevelFile::IdleKinds() {
    static const std::vector<std::string> kinds{"smoke", "shimmer",  "flag",  "laundry", "birds", "steam",
                                                "flame", "pendulum", "clock", "motes",   "mouse"};
    return kinds;
}

// Each pose also forms part of an art name, "cat-" followed by the pose, so a name added here
// changes which art ReadCat can ask for.
const std::vector<std::string>& LevelFile::Poses() {
    static const std::vector<std::string> poses{"sitting",    "curled", "peeking",
                                                "stretching", "draped", "leaning"};
    return poses;
}

// Checked only when the file gives a coat; ReadCat leaves point.coat at its starting value
// otherwise.
const std::vector<std::string>& LevelFile::Coats() {
    static const std::vector<std::string> coats{"ginger", "black",  "white", "grey",
                                                "tabby",  "calico", "cream"};
    return coats;
}

}  // namespace catnook
