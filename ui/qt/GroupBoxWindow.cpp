#include "ui/qt/GroupBoxWindow.h"

#include "ui/qt/Accessibility.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"
#include "ui/qt/SystemPalette.h"

#include <QStyle>
#include <QStyleFactory>

namespace ui::qt {

namespace {

// Stored forms place the children of a group box for the classic frame: its caption sits on
// the frame's top line, not above it. The style is shared by every group box and lives as
// long as the program.
QStyle* ClassicFrameStyle() {
    static QStyle* const style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

} // namespace

// The layer's interface speaks for the box, which holds its graphic children too.
GroupBoxWindow::GroupBoxWindow(TWindowPeer& peer, TAccessiblePeer& accessible, QWidget* parent,
                               std::function<void(int index)> buttonClicked)
    : NativeWidget(new Host<QGroupBox>(&peer, parent), peer), FButtonClicked(std::move(buttonClicked)) {
    if (QStyle* style = ClassicFrameStyle())
        Box()->setStyle(style);
    SpeakFor(Box(), &accessible);
}

void GroupBoxWindow::SetCaption(const std::string& caption) {
    Box()->setTitle(ToQString(caption));
}

// Qt fills the background of a window that asks for it before painting it, and then knows
// that nothing beneath shows through. The caption and the radio buttons inside draw their
// text in the font's colour.
void GroupBoxWindow::SetColors(TColor background, TColor text) {
    ApplyColors(*Box(), QPalette::Window, background, text);
    Box()->setAutoFillBackground(true);
}

void GroupBoxWindow::SetButtons(const std::vector<std::string>& captions) {
    for (QRadioButton* button : FButtons) {
        button->hide();
        button->deleteLater();
    }
    FButtons.clear();
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        auto* button = new QRadioButton(ToQString(captions[static_cast<size_t>(i)]), Box());
        QObject::connect(button, &QRadioButton::clicked, [this, i] { Guarded([&] { FButtonClicked(i); }); });
        button->show();
        FButtons.push_back(button);
    }
}

void GroupBoxWindow::PlaceButton(int index, const TRect& bounds) {
    FButtons.at(static_cast<size_t>(index))->setGeometry(ToQRect(bounds));
}

// Qt keeps one button of a group checked; clearing the last one needs a detour. Focusing the box
// focuses its checked button, or the first.
void GroupBoxWindow::CheckButton(int index) {
    for (int i = 0; i < static_cast<int>(FButtons.size()); ++i) {
        QRadioButton* button = FButtons[static_cast<size_t>(i)];
        if (i == index) {
            button->setChecked(true);
        } else if (button->isChecked()) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
    QRadioButton* focused = nullptr;
    if (!FButtons.empty())
        focused = index >= 0 && index < static_cast<int>(FButtons.size())
                      ? FButtons[static_cast<size_t>(index)]
                      : FButtons.front();
    Box()->setFocusProxy(focused);
}

} // namespace ui::qt
