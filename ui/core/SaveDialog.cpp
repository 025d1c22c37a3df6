#include "ui/core/SaveDialog.h"

#include "ui/qt/QtConvert.h"

#include <QApplication>
#include <QFileDialog>

namespace ui {

std::string PromptForSaveFileName(const std::string& caption, const std::string& filter,
                                  const std::string& suffix) {
    QFileDialog dialog(QApplication::activeWindow(), qt::ToQString(caption), QString(),
                       qt::ToQString(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(qt::ToQString(suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return qt::FromQString(dialog.selectedFiles().constFirst());
}

} // namespace ui
