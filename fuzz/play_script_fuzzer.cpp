// A play script, as typed by hand.
#include "app/Script.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    catnook::app::Script::Parse(catnook::fuzz::Text(data, size));
    return 0;
}
