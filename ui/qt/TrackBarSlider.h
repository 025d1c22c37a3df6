#pragma once
// The slider behind a TTrackBar, with the classic track bar's keys: Left and Up move one
// line towards Min, Right and Down one line towards Max, Page Up and Page Down one page,
// Home and End to the ends. A vertical one has Min at the top.

#include "ui/qt/Surface.h"

#include <QSlider>

namespace ui::qt {

class TrackBarSlider : public Host<QSlider> {
public:
    TrackBarSlider(TWindowPeer* peer, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui::qt
