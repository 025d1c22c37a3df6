#include "ui/controls/StatusBar.h"
#include "ui/qt/NativeWidget.h"

#include "ui/base/Exception.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"

#include <QLabel>
#include <QStatusBar>

namespace ui {

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 150, 19);
    SetAlign(TAlign::alBottom);
}

std::unique_ptr<TNativeWindow> TStatusBar::CreateWindowHandle(TNativeWindow* parent) {
    return std::make_unique<qt::NativeWidget>(new qt::Host<QStatusBar>(Peer(), qt::ClientWidgetOf(parent)),
                                              *Peer());
}

void TStatusBar::ApplyHandle() {
    TWinControl::ApplyHandle();
    ApplyPanels();
    ApplyText();
}

TStatusPanel* TStatusBar::AddPanel() {
    FPanels.push_back(std::make_unique<TStatusPanel>(*this));
    ApplyPanels();
    return FPanels.back().get();
}

TStatusPanel* TStatusBar::Panels(int index) const {
    if (index < 0 || index >= PanelCount())
        throw EListError("Status panel index out of bounds (" + std::to_string(index) + ")");
    return FPanels[static_cast<size_t>(index)].get();
}

namespace {

const char* const PanelObjectName = "uiStatusPanel";

int FrameOf(TStatusPanelBevel bevel) {
    switch (bevel) {
    case TStatusPanelBevel::pbLowered:
        return QFrame::Panel | QFrame::Sunken;
    case TStatusPanelBevel::pbRaised:
        return QFrame::Panel | QFrame::Raised;
    case TStatusPanelBevel::pbNone:
        break;
    }
    return QFrame::NoFrame;
}

} // namespace

// The panels' fields are made anew: a bar has a few, and they change seldom.
void TStatusBar::ApplyPanels() {
    if (!HandleAllocated())
        return;
    auto* bar = static_cast<QStatusBar*>(qt::WidgetOf(Handle()));
    for (QLabel* field : bar->findChildren<QLabel*>(PanelObjectName, Qt::FindDirectChildrenOnly))
        delete field;
    for (const auto& panel : FPanels) {
        auto* field = new QLabel(qt::ToQString(panel->Text()), bar);
        field->setObjectName(PanelObjectName);
        field->setFrameStyle(FrameOf(panel->Bevel()));
        const bool last = panel == FPanels.back();
        if (!last)
            field->setFixedWidth(panel->Width());
        bar->addWidget(field, last ? 1 : 0);
    }
}

void TStatusBar::SetSimplePanel(bool value) {
    if (!StoreChanged(FSimplePanel, value))
        return;
    ApplyText();
}

void TStatusBar::SetSimpleText(const std::string& value) {
    if (!StoreChanged(FSimpleText, value))
        return;
    ApplyText();
}

void TStatusBar::ApplyText() {
    AccessibleChanged(TAccessibleChange::acName);
    if (!HandleAllocated())
        return;
    auto* bar = static_cast<QStatusBar*>(qt::WidgetOf(Handle()));
    if (FSimplePanel)
        bar->showMessage(qt::ToQString(FSimpleText));
    else
        bar->clearMessage();
}

} // namespace ui
