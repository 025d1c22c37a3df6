#include "ui/controls/GroupBox.h"

#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"

#include <QGroupBox>
#include <QStyleFactory>

namespace ui {

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
    SetParentColor(true);
}

QGroupBox* TGroupBox::GroupWidget() const {
    return static_cast<QGroupBox*>(Widget());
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

QWidget* TGroupBox::CreateWidget(QWidget* parentWidget) {
    auto* box = new qt::Host<QGroupBox>(Peer(), parentWidget);
    if (QStyle* style = ClassicFrameStyle())
        box->setStyle(style);
    return box;
}

void TGroupBox::UpdateWidget() {
    TWinControl::UpdateWidget();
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

// Qt fills the background of a window that asks for it before painting it, and then knows
// that nothing beneath shows through.
void TGroupBox::ApplyColor() {
    if (!HandleAllocated())
        return;
    QGroupBox* box = GroupWidget();
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, qt::ToQColor(Color()));
    box->setPalette(palette);
    box->setAutoFillBackground(true);
}

} // namespace ui
