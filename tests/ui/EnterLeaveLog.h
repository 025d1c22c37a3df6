#pragma once
// A control that logs the enter and leave notifications it gets, as "Box1 leave 0 -": its
// name, the message, WParam and the control named by LParam (or "-"), and the events they
// fire, as "Box1 OnMouseLeave".

#include "ui/core/Control.h"

#include <string>
#include <vector>

namespace uitests {

using Log = std::vector<std::string>;

template <class Base> class TRecording : public Base {
public:
    TRecording(ui::TComponent* owner, const std::string& name, Log& log) : Base(owner), FLog(log) {
        this->SetName(name);
        this->OnMouseEnter = [this](ui::TObject*) {
            FLog.push_back(this->Name() + " OnMouseEnter");
        };
        this->OnMouseLeave = [this](ui::TObject*) {
            FLog.push_back(this->Name() + " OnMouseLeave");
        };
    }

    void WndProc(ui::TMessage& message) override {
        if (message.Msg == ui::CM_MOUSEENTER || message.Msg == ui::CM_MOUSELEAVE) {
            const auto* about = reinterpret_cast<const ui::TControl*>(message.LParam);
            FLog.push_back(this->Name() + (message.Msg == ui::CM_MOUSEENTER ? " enter " : " leave ") +
                           std::to_string(message.WParam) + " " + (about ? about->Name() : "-"));
        }
        Base::WndProc(message);
    }

private:
    Log& FLog;
};

// Puts the control into parent at the given place.
template <class T> T* Place(T* control, ui::TWinControl* parent, int left, int top, int width, int height) {
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

} // namespace uitests
