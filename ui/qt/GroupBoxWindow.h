#pragma once
// A group box on Qt: a QGroupBox in the classic style, with the radio buttons of a radio group
// inside it.

#include "ui/controls/ControlsBackend.h"
#include "ui/qt/NativeWidget.h"

#include <QGroupBox>
#include <QRadioButton>

#include <vector>

namespace ui::qt {

class GroupBoxWindow : public TGroupBoxWindow, public NativeWidget {
public:
    GroupBoxWindow(TWindowPeer& peer, TAccessiblePeer& accessible, QWidget* parent,
                   std::function<void(int index)> buttonClicked);
    void SetCaption(const std::string& caption) override;
    void SetColors(TColor background, TColor text) override;
    void SetButtons(const std::vector<std::string>& captions) override;
    void PlaceButton(int index, const TRect& bounds) override;
    void CheckButton(int index) override;

private:
    QGroupBox* Box() const { return static_cast<QGroupBox*>(Widget()); }

    std::function<void(int index)> FButtonClicked;
    std::vector<QRadioButton*> FButtons; // owned by the box
};

} // namespace ui::qt
