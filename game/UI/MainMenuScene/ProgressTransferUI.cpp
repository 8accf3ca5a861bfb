/*
 * Wires the two transfer buttons to the transfer object and prints whatever text each operation
 * returns, so a success and a refusal reach the player through the same line.
 */
#include "game/UI/MainMenuScene/ProgressTransferUI.h"

#include "engine/time/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Systems/SaveLoadSystem/ProgressTransfer.h"
#include "game/Systems/SaveLoadSystem/SaveTransfer.h"

namespace catnook {

void ProgressTransferUI::Construct(ProgressTransfer* transfer) {
    progressTransfer = transfer;
    // Without a transfer object nothing is subscribed, which lets the click handlers below use the
    // pointer unchecked.
    if (!progressTransfer) return;
    Say("To import, put a save file into " +
        (engine::Application::persistentDataPath() / SaveTransfer::kImportsFolder).string());
    if (exportButton)
        exportClick_ = exportButton->onClick.Subscribe([this] { Say(progressTransfer->ExportProgress()); });
    if (importButton)
        importClick_ = importButton->onClick.Subscribe([this] { Say(progressTransfer->ImportProgress()); });
}

void ProgressTransferUI::Say(const std::string& text) {
    if (messageText) messageText->text = text;
}

}  // namespace catnook
