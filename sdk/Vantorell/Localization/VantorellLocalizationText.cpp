/*
 * Fills the label on the same object with the localized text of its key, then applies the chosen
 * letter case in the current language through ICU.
 */
#include "sdk/Vantorell/Localization/VantorellLocalizationText.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "sdk/Vantorell/Localization/VantorellLocalization.h"

namespace vantorell {

namespace {
// Unicode letter case by the rules of the text's language (Turkish dotted and dotless i,
// German sharp s, ...); the text is UTF-8.
std::string ChangeCase(const std::string& text, TextTransformation transformation,
                       VantorellLanguages language) {
    // The locale changes the result: upper-casing "i" gives a dotted capital under Turkish but a
    // plain "I" under English.
    const icu::Locale locale(std::string(CodeOfLanguage(language)).c_str());
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    if (transformation == TextTransformation::ToUpper)
        unicode.toUpper(locale);
    else
        unicode.toLower(locale);
    std::string changed;
    unicode.toUTF8String(changed);
    return changed;
}
}  // namespace

void VantorellLocalizationText::Start() {
    if (!textComponent) textComponent = GetComponent<engine::Label>();
    if (!textComponent) {
        engine::Log::Error("No Text component attached!!");
        return;
    }
    std::string text = VantorellLocalization::GetLocalizedText(key);
    // The lookup reports a miss through a shared flag, so read it before another lookup runs. The
    // label's own text, kept on a miss, still goes through the case change below.
    if (VantorellLocalization::statics.keyNotFound) text = textComponent->text;
    if (textTransformation != TextTransformation::AsIs)
        text = ChangeCase(text, textTransformation, VantorellLocalization::statics.currentLanguage);
    textComponent->text = std::move(text);
}

}  // namespace vantorell
