/*
 * Builds the benchmark art as SVG text and lays it out as a level. The constructor writes nine
 * drawings into a folder under the system's temporary directory. Level returns a layout that
 * refers to them by names such as "bench/tree0" and points at that folder, so the art has to be
 * read while the fixture is alive. Drawing and layout each start a Random from a fixed seed, so
 * repeated runs of one build measure the same scene; adding or reordering a draw changes what
 * later draws from that generator give.
 */
#include "ArtFixture.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "frontend/sdl/CatPainter.h"

namespace catnook::bench {

namespace {

// A linear congruential generator; its 32-bit state wraps on overflow, which unsigned arithmetic
// defines. Next drops the low 8 bits, the least random ones in such a generator, and divides the
// other 24 by 2^24. A float holds 24 bits exactly, so the result is at least 0 and below 1.
struct Random {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    // Cast to int, Between(0, 3) gives 0, 1 or 2, which is how Level picks one of three drawings.
    float Between(float a, float b) { return a + (b - a) * Next(); }
};

std::string Svg(int w, int h, const std::string& body) {
    return fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)~", w, h,
                       body);
}

std::string Tree(Random& r) {
    std::string s = R"~(<defs><linearGradient id="bark" x1="0" x2="1"><stop offset="0" stop-color="#8a5a34"/>
        <stop offset="1" stop-color="#5a3a20"/></linearGradient></defs>
        <ellipse cx="150" cy="392" rx="90" ry="8" fill="#000" fill-opacity="0.2"/>
        <rect x="130" y="200" width="40" height="195" fill="url(#bark)" stroke="#4a2e18" stroke-width="3"/>)~";
    // Marks start at y 210, 250, 290 or 330 and run 60 down, so the lowest ends at 390, within the
    // trunk's 200 to 395.
    for (int i = 0; i < 12; ++i)
        s += fmt::format(R"~(<path d="M{} {} q4 30 0 60" stroke="#4a2e18" stroke-width="2" fill="none"/>)~",
                         135 + i * 3, 210 + (i % 4) * 40);
    for (int i = 0; i < 70; ++i) {
        // The centre is kept because it is used twice: to place the leaf and as the point it turns
        // about. Without it in rotate, the leaf would swing round the drawing's origin.
        const float x = r.Between(40, 260), y = r.Between(30, 230);
        const int g = static_cast<int>(r.Between(100, 170));
        s += fmt::format(
            R"~(<ellipse cx="{:.0f}" cy="{:.0f}" rx="{:.0f}" ry="{:.0f}" fill="rgb(60,{},50)" )~"
            R"~(stroke="rgb(40,{},30)" stroke-width="3" transform="rotate({:.0f} {:.0f} {:.0f})"/>)~",
            x, y, r.Between(14, 26), r.Between(8, 14), g, g - 40, r.Between(0, 180), x, y);
    }
    return Svg(300, 400, s);
}

std::string House() {
    std::string s = R"~(<ellipse cx="200" cy="352" rx="190" ry="8" fill="#000" fill-opacity="0.2"/>
        <rect x="30" y="140" width="340" height="215" fill="#d9a07a" stroke="#8a5a40" stroke-width="4"/>
        <path d="M10 150 L200 20 L390 150 Z" fill="#b0483a" stroke="#6a2a20" stroke-width="4"/>)~";
    // Odd rows shift by 15, half the brick pitch: row 0 starts at x 34, row 1 at 49. The windows
    // follow in the text because SVG paints later elements over earlier ones.
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 11; ++col)
            s +=
                fmt::format(R"~(<rect x="{}" y="{}" width="28" height="12" fill="#c98a64" stroke="#8a5a40" )~"
                            R"~(stroke-width="1.5"/>)~",
                            34 + col * 30 + (row % 2) * 15 % 30, 144 + row * 15);
    for (int i = 0; i < 4; ++i)
        s += fmt::format(
            R"~(<rect x="{}" y="190" width="50" height="60" rx="4" fill="#9fd0e8" stroke="#5a3a20" )~"
            R"~(stroke-width="5"/><path d="M{} 190 v60 M{} 220 h50" stroke="#5a3a20" stroke-width="3"/>)~",
            55 + i * 80, 80 + i * 80, 55 + i * 80);
    for (int i = 0; i < 20; ++i)
        s += fmt::format(R"~(<path d="M{} {} l30 0" stroke="#6a2a20" stroke-width="2"/>)~", 60 + (i % 5) * 60,
                         60 + (i / 5) * 20);
    return Svg(400, 360, s);
}

std::string Bush(Random& r) {
    std::string s = R"~(<ellipse cx="100" cy="116" rx="90" ry="6" fill="#000" fill-opacity="0.2"/>)~";
    // Centres from 25 to 175 with radii up to 22 keep the circles between x 3 and 197 of the
    // 200-unit width.
    for (int i = 0; i < 36; ++i) {
        const int g = static_cast<int>(r.Between(110, 180));
        s += fmt::format(
            R"~(<circle cx="{:.0f}" cy="{:.0f}" r="{:.0f}" fill="rgb(70,{},60)" stroke="rgb(40,{},40)" )~"
            R"~(stroke-width="2"/>)~",
            r.Between(25, 175), r.Between(35, 100), r.Between(12, 22), g, g - 50);
    }
    return Svg(200, 120, s);
}

std::string Crate() {
    std::string s =
        R"~(<rect x="4" y="4" width="112" height="112" fill="#c8945a" stroke="#6a4420" stroke-width="5"/>)~";
    for (int i = 0; i < 5; ++i)
        s += fmt::format(R"~(<path d="M4 {} h112" stroke="#6a4420" stroke-width="2"/>)~"
                         R"~(<path d="M10 {} q50 -4 100 2" stroke="#a07040" stroke-width="1" fill="none"/>)~",
                         4 + i * 22, 14 + i * 22);
    s += R"~(<path d="M4 4 L116 116 M116 4 L4 116" stroke="#6a4420" stroke-width="6"/>)~";
    return Svg(120, 120, s);
}

std::string Hills(Random& r) {
    std::string s = R"~(<path d="M0 600 L0 300 Q250 150 500 280 T1000 260 T1500 240 T2000 280 L2000 600 Z" )~"
                    R"~(fill="#a8c8a0" stroke="#88a880" stroke-width="4"/>)~";
    for (int i = 0; i < 120; ++i)
        s += fmt::format(
            R"~(<ellipse cx="{:.0f}" cy="{:.0f}" rx="18" ry="26" fill="#90b890" stroke="#789878" )~"
            R"~(stroke-width="2"/>)~",
            r.Between(0, 2000), r.Between(320, 560));
    return Svg(2000, 600, s);
}

}  // namespace

ArtFixture::ArtFixture() {
    // The process id keeps benchmarks running side by side out of each other's folder. Keep one
    // fixture alive at a time within a process: two would share the folder, and the first
    // destroyed would delete it.
    folder_ = std::filesystem::temp_directory_path() / fmt::format("catnook-bench-art-{}", getpid());
    std::filesystem::create_directories(folder_ / "bench");
    Random r{7};
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is written out
        // before the next one starts.
        std::ofstream(folder_ / "bench" / (name + ".svg")) << text;
    };
    for (int i = 0; i < 3; ++i) write(fmt::format("tree{}", i), Tree(r));
    for (int i = 0; i < 3; ++i) write(fmt::format("bush{}", i), Bush(r));
    write("house", House());
    write("crate", Crate());
    write("hills", Hills(r));
}

ArtFixture::~ArtFixture() {
    // With an error code, remove_all does not throw on a filesystem error; an exception leaving
    // the destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

LevelLayout ArtFixture::Level(int cats) const {
    LevelLayout level;
    level.id = fmt::format("Bench{}", cats);
    level.bounds = {-30, -50, 60, 100};
    level.minMaxLensOncoSize = {8, 24};
    level.startLensSize = 20;
    level.introCameraZoomStartScale = 20;
    level.introCameraZoomEndScale = 18;
    level.artFolder = folder_;
    // The scenery is placed before the cats, so it comes out the same for every cat count.
    Random r{11};
    auto place = [&](const std::string& id, glm::vec2 at, float scale, const char* layer) {
        level.art.push_back({"bench/" + id, at, glm::vec2(scale * r.Between(0.85f, 1.15f)), r.Between(-3, 3),
                             r.Next() < 0.5f, layer});
    };
    // Ground lines every ten units, each with far hills, houses and trees, bushes and crates.
    for (float ground = -48; ground < 50; ground += 10) {
        place("hills", {r.Between(-20, 20), ground + 2}, 2.2f, "far");
        for (float x = -28; x < 30; x += r.Between(7, 11))
            place(r.Next() < 0.35f ? "house" : fmt::format("tree{}", static_cast<int>(r.Between(0, 3))),
                  {x, ground}, r.Between(1.2f, 1.8f), "back");
        for (float x = -29; x < 30; x += r.Between(3, 5))
            place(r.Next() < 0.4f ? "crate" : fmt::format("bush{}", static_cast<int>(r.Between(0, 3))),
                  {x, ground - 0.5f}, r.Between(1, 1.5f), "middle");
    }
    const auto& poses = frontend::CatPainter::Poses();
    const auto& coats = frontend::CatPainter::Coats();
    const int perLine = (cats + 9) / 10;
    for (int i = 0; i < cats; ++i) {
        const float ground = -48 + static_cast<float>(i % 10) * 10;
        const float x = -28 + 56 * (static_cast<float>(i / 10) + 0.5f) / static_cast<float>(perLine);
        const glm::vec2 at{x, ground + 0.5f};
        level.points.push_back({at + glm::vec2{0, 1.2f}, 1.3f,
                                poses[static_cast<std::size_t>(i) % poses.size()],
                                coats[static_cast<std::size_t>(i) % coats.size()], 2.4f});
        // Even values of i modulo 3 run 0, 2, 1, so all three bush drawings appear in front.
        if (i % 2 == 0) place(fmt::format("bush{}", i % 3), at + glm::vec2{0, -0.6f}, 1.2f, "front");
        if (i % 3 == 0) place("crate", at + glm::vec2{3, -0.5f}, 1.0f, "front");
    }
    return level;
}

}  // namespace catnook::bench
