#pragma once
// A label that shows the SDK text of its key, once, before its first frame; a key the table
// lacks keeps the label's designed text.

#include <string>

#include "engine/object/Component.h"

namespace engine {
class Label;
}

namespace vantorell {

enum class TextTransformation { AsIs = 0, ToLower = 1, ToUpper = 2 };

class VantorellLocalizationText : public engine::Component {
public:
    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;

protected:
    void Start() override;

private:
    engine::Label* textComponent = nullptr;
};

}  // namespace vantorell
