#include "ui/controls/GroupBox.h"
#include "ui/qt/NativeWidget.h"

#include "ui/qt/Accessibility.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"
#include "ui/qt/SystemPalette.h"

#include <QGroupBox>
#include <QStyleFactory>

namespace ui {

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
    SetParentColor(true);
}

QGroupBox* TGroupBox::GroupWidget() const {
    return static_cast<QGroupBox*>(qt::WidgetOf(Handle()));
}

namespace {

// Stored forms place the children of a group box for the classic frame: its caption sits on
// the frame's top line, not above it. The style is shared by every group box and lives as
// long as the program.
QStyle* ClassicFrameStyle() {
    static QStyle* const style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

} // namespace

std::unique_ptr<TNativeWindow> TGroupBox::CreateWindowHandle(TNativeWindow* parent) {
    QWidget* parentWidget = qt::ClientWidgetOf(parent);
    auto* box = new qt::Host<QGroupBox>(Peer(), parentWidget);
    if (QStyle* style = ClassicFrameStyle())
        box->setStyle(style);
    // The layer's interface, which holds the box's graphic children too.
    qt::SpeakFor(box, AccessibleSide());
    return std::make_unique<qt::NativeWidget>(box, *Peer());
}

void TGroupBox::ApplyHandle() {
    TWinControl::ApplyHandle();
    GroupWidget()->setTitle(qt::ToQString(Caption()));
    ApplyColor();
}

void TGroupBox::TextChanged() {
    if (HandleAllocated())
        GroupWidget()->setTitle(qt::ToQString(Caption()));
}

void TGroupBox::ColorChanged() {
    ApplyColor();
    TWinControl::ColorChanged();
}

void TGroupBox::FontChanged() {
    TWinControl::FontChanged();
    ApplyColor();
}

// Qt fills the background of a window that asks for it before painting it, and then knows
// that nothing beneath shows through. The caption and the radio buttons inside draw their
// text in the font's colour.
void TGroupBox::ApplyColor() {
    if (!HandleAllocated())
        return;
    QGroupBox* box = GroupWidget();
    qt::ApplyColors(*box, QPalette::Window, Color(), Font()->Color());
    box->setAutoFillBackground(true);
}

} // namespace ui
