#pragma once
// A track bar on Qt: the TrackBarSlider, with the classic track bar's keys.

#include "ui/controls/ControlsBackend.h"
#include "ui/qt/NativeWidget.h"
#include "ui/qt/TrackBarSlider.h"

namespace ui::qt {

class TrackBarWindow : public TTrackBarWindow, public NativeWidget {
public:
    TrackBarWindow(TWindowPeer& peer, TAccessiblePeer& accessible, QWidget* parent,
                   std::function<void(int position)> moved);
    void SetLook(const TTrackBarLook& look) override;
    void SetRange(int min, int max, int position) override;

private:
    TrackBarSlider* Slider() const { return static_cast<TrackBarSlider*>(Widget()); }
};

} // namespace ui::qt
