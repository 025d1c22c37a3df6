#include "ui/core/SaveDialog.h"

#include "ui/qt/ModalDialog.h"
#include "ui/qt/QtConvert.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace ui {

namespace {

QStringList Filters(const std::vector<TFileType>& types) {
    QStringList filters;
    for (const TFileType& type : types)
        filters << qt::ToQString(type.Name + " (*." + type.Suffix + ")");
    return filters;
}

} // namespace

TSaveChoice PromptForSaveFileName(const std::string& caption, const std::vector<TFileType>& types) {
    const QStringList filters = Filters(types);
    QFileDialog dialog(QApplication::activeWindow(), qt::ToQString(caption));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    qt::KeepAboveWindowsOnTop(dialog);
    // The suffix follows the type chosen, so a bare name gets the type the user picked.
    const auto suffixOf = [&](const QString& filter) {
        const qsizetype type = filters.indexOf(filter);
        return type < 0 ? QString() : qt::ToQString(types[static_cast<size_t>(type)].Suffix);
    };
    if (!types.empty())
        dialog.setDefaultSuffix(qt::ToQString(types.front().Suffix));
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {qt::FromQString(dialog.selectedFiles().constFirst()),
            static_cast<size_t>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

} // namespace ui
