#include "ui/qt/WidgetTies.h"

#include <unordered_map>

namespace ui::qt {

namespace {

// Never destroyed: widgets that outlive main's return still leave it as they go.
std::unordered_map<const QObject*, WidgetTies>& Table() {
    static auto* table = new std::unordered_map<const QObject*, WidgetTies>;
    return *table;
}

} // namespace

WidgetTies& TiesOf(QObject* widget) {
    const auto [it, made] = Table().try_emplace(widget);
    if (made)
        QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Table().erase(gone); });
    return it->second;
}

const WidgetTies* FindTies(const QObject* widget) {
    const auto it = Table().find(widget);
    return it == Table().end() ? nullptr : &it->second;
}

} // namespace ui::qt
