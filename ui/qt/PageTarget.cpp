#include "ui/qt/PageTarget.h"

#include "ui/base/Exception.h"

#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ui {

namespace pagesetup {

QPageLayout LocaleLayout() {
    const QPageSize paper(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                     : QPageSize::A4);
    return WithMargin(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch));
}

QPageLayout WithMargin(QPageLayout layout) {
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF least = layout.minimumMargins();
    layout.setMargins(QMarginsF(std::max(MarginInches, least.left()), std::max(MarginInches, least.top()),
                                std::max(MarginInches, least.right()),
                                std::max(MarginInches, least.bottom())));
    return layout;
}

} // namespace pagesetup

namespace pagefile {

void Open(QSaveFile& file, const std::string& path) {
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(Failure(file, path));
}

// The last of the file is written as it is committed, and a commit whose write the disk refuses
// still puts the file, cut short, under its name: so it is flushed first, and a failure there
// discards it. The refusal's reason is the system's, which Qt does not keep.
void Commit(QSaveFile& file, const std::string& path) {
    errno = 0;
    if (!file.flush()) {
        const int reason = errno;
        file.cancelWriting();
        throw Exception("Cannot write \"" + path +
                        "\": " + (reason ? std::strerror(reason) : "the data was refused"));
    }
    if (!file.commit())
        throw Exception(Failure(file, path));
}

std::string Failure(const QSaveFile& file, const std::string& path) {
    return "Cannot write \"" + path + "\": " + file.errorString().toStdString();
}

} // namespace pagefile

} // namespace ui
