#pragma once
// The settings window's two transfer buttons and the line under them that says what happened:
// where an export went, what an import will do, or why a file was refused.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace catnook {

class ProgressTransfer;

class ProgressTransferUI : public engine::Component {
public:
    static constexpr const char* kExportText = "Export progress";
    static constexpr const char* kImportText = "Import progress";

    engine::Button* exportButton = nullptr;
    engine::Button* importButton = nullptr;
    engine::Label* messageText = nullptr;

    // Subscribes to the buttons; the line starts by saying where an import is read from.
    void Construct(ProgressTransfer* progressTransfer);

private:
    void Say(const std::string& text);

    ProgressTransfer* progressTransfer = nullptr;
    engine::Subscription exportClick_, importClick_;
};

}  // namespace catnook
