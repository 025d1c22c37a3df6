/*
 * Drives a TrackBarSlider for a control: look and range go in, and value changes come out through
 * the moved callback. SetRange is silent, so a control that pushes its own position does not hear
 * it back as a move.
 */
#include "ui/qt/TrackBarWindow.h"

#include "ui/qt/Accessibility.h"
#include "ui/qt/Guarded.h"

#include <QSignalBlocker>

namespace ui::qt {

TrackBarWindow::TrackBarWindow(TWindowPeer& peer, TAccessiblePeer& accessible, QWidget* parent,
                               std::function<void(int position)> moved)
    : NativeWidget(new TrackBarSlider(&peer, parent), peer) {
    // The connection has no context object, so it and the callback it owns last as long as the
    // slider.
    QObject::connect(Slider(), &QSlider::valueChanged,
                     [moved = std::move(moved)](int value) { Guarded([&] { moved(value); }); });
    SpeakFor(Slider(), &accessible);
}

// A vertical one has its Min at the top.
void TrackBarWindow::SetLook(const TTrackBarLook& look) {
    TrackBarSlider* slider = Slider();
    const bool vertical = look.Orientation == TTrackBarOrientation::trVertical;
    slider->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    // Only the appearance is inverted: values and key actions keep their direction.
    slider->setInvertedAppearance(vertical);
    slider->setSingleStep(look.LineSize);
    slider->setPageStep(look.PageSize);
    slider->setTickInterval(look.Frequency);
    // Qt gives TicksAbove and TicksLeft one value, and TicksBelow and TicksRight another, so this
    // choice serves vertical bars too.
    slider->setTickPosition(look.TickMarks == TTickMark::tmBoth      ? QSlider::TicksBothSides
                            : look.TickMarks == TTickMark::tmTopLeft ? QSlider::TicksAbove
                                                                     : QSlider::TicksBelow);
}

void TrackBarWindow::SetRange(int min, int max, int position) {
    // Must cover both calls: going from value 80 to a range of 0 to 50, setRange alone would
    // report 50 before position is set. The range goes first so that position is limited by the
    // new ends, not the old.
    const QSignalBlocker blocker(Slider());
    Slider()->setRange(min, max);
    Slider()->setValue(position);
}

} // namespace ui::qt
