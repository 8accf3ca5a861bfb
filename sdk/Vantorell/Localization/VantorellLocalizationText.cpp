/*
 * Fills the label on the same object with the localized text of its key when the component starts.
 * The text is looked up once, so a later change of language or table does not reach a label that
 * has already started.
 */
#include "sdk/Vantorell/Localization/VantorellLocalizationText.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "sdk/Vantorell/Localization/VantorellLocalization.h"

namespace vantorell {

void VantorellLocalizationText::Start() {
    if (!textComponent) textComponent = GetComponent<engine::Label>();
    if (!textComponent) {
        engine::Log::Error("No Text component attached!!");
        return;
    }
    std::string text = VantorellLocalization::GetLocalizedText(key);
    // The flag is shared by all lookups, so it is read straight after this one. The label's own
    // text then still goes through the letter-case step.
    if (VantorellLocalization::statics.keyNotFound) text = textComponent->text;
    // Letter case of the ASCII letters; other scripts are left as written.
    if (textTransformation == TextTransformation::ToUpper)
        std::ranges::transform(text, text.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    else if (textTransformation == TextTransformation::ToLower)
        std::ranges::transform(text, text.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    textComponent->text = std::move(text);
}

}  // namespace vantorell
