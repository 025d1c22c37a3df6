/*
 * Passes the question for a file name straight on to the backend.
 */
#include "ui/core/SaveDialog.h"

#include "ui/core/CoreBackend.h"

namespace ui {

TSaveChoice PromptForSaveFileName(const std::string& caption, const std::vector<TFileType>& types) {
    return CoreBackend().AskSaveFileName(caption, types);
}

} // namespace ui
