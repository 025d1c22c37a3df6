/*
 * Shows a row of panels as labels in a QStatusBar, or a simple text in their place. SetPanels
 * replaces the labels as a whole, while SetSimpleText uses the bar's message and leaves them in
 * existence.
 */
#include "ui/qt/StatusBarWindow.h"

#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"

#include <QLabel>

namespace ui::qt {

namespace {

const char* const PanelObjectName = "uiStatusPanel";

int FrameOf(TStatusPanelBevel bevel) {
    switch (bevel) {
    case TStatusPanelBevel::pbLowered:
        // Qt takes the shape and the shadow of a frame combined in one number.
        return QFrame::Panel | QFrame::Sunken;
    case TStatusPanelBevel::pbRaised:
        return QFrame::Panel | QFrame::Raised;
    case TStatusPanelBevel::pbNone:
        break;
    }
    return QFrame::NoFrame;
}

} // namespace

StatusBarWindow::StatusBarWindow(TWindowPeer& peer, QWidget* parent)
    : NativeWidget(new Host<QStatusBar>(&peer, parent), peer) {}

// The panels' fields are made anew: a bar has a few, and they change seldom.
void StatusBarWindow::SetPanels(const std::vector<TStatusPanelLook>& panels) {
    QStatusBar* bar = Bar();
    // The object name marks the labels made here, so that no other child of the bar is deleted.
    for (QLabel* field : bar->findChildren<QLabel*>(PanelObjectName, Qt::FindDirectChildrenOnly))
        delete field;
    for (size_t i = 0; i < panels.size(); ++i) {
        auto* field = new QLabel(ToQString(panels[i].Text), bar);
        field->setObjectName(PanelObjectName);
        field->setFrameStyle(FrameOf(panels[i].Bevel));
        // The last panel ignores its Width and stretches over the space left: of three panels, the
        // first two are fixed.
        const bool last = i + 1 == panels.size();
        if (!last)
            field->setFixedWidth(panels[i].Width);
        bar->addWidget(field, last ? 1 : 0);
    }
}

void StatusBarWindow::SetSimpleText(const std::optional<std::string>& text) {
    // Given no timeout, the message stays, hiding the panels, until it is cleared or replaced.
    if (text)
        Bar()->showMessage(ToQString(*text));
    else
        Bar()->clearMessage();
}

} // namespace ui::qt
