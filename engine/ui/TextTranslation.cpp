#include "engine/ui/TextTranslation.h"

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
struct Statics {
    TextTranslation::Translator translator;
    // Labels start at 0, so each translates its text once before it is first shown.
    unsigned generation = 1;
};
Statics statics;

[[maybe_unused]] const bool kStaticsRegistered =
    ProcessState::Register(ProcessState::Layer::Engine, [] { statics = Statics{}; });
}  // namespace

void TextTranslation::Install(Translator translator) {
    statics.translator = std::move(translator);
    Changed();
}

void TextTranslation::Changed() {
    ++statics.generation;
}

unsigned TextTranslation::Generation() {
    return statics.generation;
}

std::string TextTranslation::Translate(const std::string& text) {
    return statics.translator && !text.empty() ? statics.translator(text) : text;
}

}  // namespace engine
