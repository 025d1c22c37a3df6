#include "ui/controls/Memo.h"

#include "ui/controls/MemoStrings.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/PasteGuard.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/ScrollBars.h"
#include "ui/qt/Surface.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <utility>

namespace ui {

namespace {

QPlainTextEdit* EditOf(QWidget* widget) {
    return static_cast<QPlainTextEdit*>(widget);
}

} // namespace

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), FLines(std::make_unique<TMemoStrings>(*this)) {
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
}

TMemo::~TMemo() = default;

TStrings* TMemo::Lines() const {
    return FLines.get();
}

QWidget* TMemo::CreateWidget(QWidget* parentWidget) {
    auto* edit = new qt::Host<QPlainTextEdit>(Peer(), parentWidget);
    // Tab moves the focus on, as in a form's other controls.
    edit->setTabChangesFocus(true);
    qt::GuardPaste(edit);
    QObject::connect(edit, &QPlainTextEdit::textChanged,
                     [this, edit] { qt::Guarded([&] { SetText(qt::FromQString(edit->toPlainText())); }); });
    return edit;
}

void TMemo::UpdateWidget() {
    TWinControl::UpdateWidget();
    ApplyOptions();
    TextChanged();
    if (FKeptScroll)
        EditOf(Widget())->verticalScrollBar()->setValue(*std::exchange(FKeptScroll, std::nullopt));
}

void TMemo::WindowGoing() {
    FKeptScroll = EditOf(Widget())->verticalScrollBar()->value();
}

void TMemo::TextChanged() {
    if (!HandleAllocated())
        return;
    const QString text = qt::ToQString(Text());
    if (EditOf(Widget())->toPlainText() != text)
        EditOf(Widget())->setPlainText(text);
}

void TMemo::SetScrollBars(TScrollStyle value) {
    if (!StoreChanged(FScrollBars, value))
        return;
    ApplyOptions();
}

void TMemo::SetWordWrap(bool value) {
    if (!StoreChanged(FWordWrap, value))
        return;
    ApplyOptions();
}

void TMemo::SetReadOnly(bool value) {
    if (!StoreChanged(FReadOnly, value))
        return;
    ApplyOptions();
}

void TMemo::ApplyOptions() {
    if (!HandleAllocated())
        return;
    QPlainTextEdit* edit = EditOf(Widget());
    qt::ApplyScrollBars(*edit, HasVerticalBar(FScrollBars), HasHorizontalBar(FScrollBars), FWordWrap);
    edit->setReadOnly(FReadOnly);
}

} // namespace ui
