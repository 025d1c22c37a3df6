#include "ui/qt/PageTarget.h"

#include <QLocale>

#include <algorithm>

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

} // namespace ui
