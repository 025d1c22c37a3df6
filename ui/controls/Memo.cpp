#include "ui/controls/Memo.h"
#include "ui/qt/NativeWidget.h"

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

std::unique_ptr<TNativeWindow> TMemo::CreateWindowHandle(TNativeWindow* parent) {
    QWidget* parentWidget = qt::ClientWidgetOf(parent);
    auto* edit = new qt::Host<QPlainTextEdit>(Peer(), parentWidget);
    // Tab moves the focus on, as in a form's other controls.
    edit->setTabChangesFocus(true);
    qt::GuardPaste(edit);
    QObject::connect(edit, &QPlainTextEdit::textChanged,
                     [this, edit] { qt::Guarded([&] { SetText(qt::FromQString(edit->toPlainText())); }); });
    return std::make_unique<qt::NativeWidget>(edit, *Peer());
}

void TMemo::ApplyHandle() {
    TWinControl::ApplyHandle();
    ApplyOptions();
    TextChanged();
    if (FKeptScroll)
        EditOf(qt::WidgetOf(Handle()))
            ->verticalScrollBar()
            ->setValue(*std::exchange(FKeptScroll, std::nullopt));
}

void TMemo::WindowGoing() {
    FKeptScroll = EditOf(qt::WidgetOf(Handle()))->verticalScrollBar()->value();
}

void TMemo::TextChanged() {
    if (!HandleAllocated())
        return;
    const QString text = qt::ToQString(Text());
    if (EditOf(qt::WidgetOf(Handle()))->toPlainText() != text)
        EditOf(qt::WidgetOf(Handle()))->setPlainText(text);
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
    QPlainTextEdit* edit = EditOf(qt::WidgetOf(Handle()));
    qt::ApplyScrollBars(*edit, HasVerticalBar(FScrollBars), HasHorizontalBar(FScrollBars), FWordWrap);
    edit->setReadOnly(FReadOnly);
}

} // namespace ui
