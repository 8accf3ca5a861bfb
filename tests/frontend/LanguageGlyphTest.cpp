// The shipped font draws every letter of every language's texts, in both weights: a letter it
// lacks would show as an empty box. Numbers in each language's form (with its grouping space)
// are checked too.

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>

#include "frontend/sdl/TextRenderer.h"
#include "game/Scenes/ContentFolder.h"
#include "game/Systems/LanguageSystem/LanguageManager.h"

namespace catnook::frontend::test {
namespace {

TEST(LanguageGlyphs, TheShippedFontDrawsEveryLetterOfEveryLanguage) {
    const auto regular = TextRenderer::FindFont(false);
    const auto bold = TextRenderer::FindFont(true);
    if (!regular || !bold) GTEST_SKIP() << "no font installed";
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* fonts[] = {TTF_OpenFont(regular->c_str(), 24), TTF_OpenFont(bold->c_str(), 24)};
    ASSERT_TRUE(fonts[0] && fonts[1]);

    const auto loaded = ContentFolder::Load(CATNOOK_CONTENT_DIR);
    ASSERT_EQ(loaded.content.texts.size(), LanguageManager::kLanguages.size());
    int letters = 0;
    for (const auto& [code, texts] : loaded.content.texts) {
        std::vector<std::string> all{LanguageManager::FormatNumber("1234567", code)};
        for (const auto& [key, text] : texts) all.push_back(text);
        for (const auto& language : LanguageManager::kLanguages) all.emplace_back(language.name);
        for (const auto& text : all) {
            const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
            for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1)) {
                const UChar32 c = unicode.char32At(i);
                if (c == '\n' || c == '\t') continue;
                ++letters;
                for (TTF_Font* font : fonts)
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)))
                        << code << ": U+" << std::hex << c << " in \"" << text << "\"";
            }
        }
    }
    EXPECT_GT(letters, 10000);
    for (TTF_Font* font : fonts) TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
}  // namespace catnook::frontend::test
