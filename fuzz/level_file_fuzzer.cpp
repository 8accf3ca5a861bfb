// A level file as a designer, or a broken download, might leave it.
#include "fuzz/FuzzInput.h"
#include "game/Scenes/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    catnook::LevelFile::Parse(catnook::fuzz::Text(data, size), "Level01.json");
    return 0;
}
