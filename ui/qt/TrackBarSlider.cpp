/*
 * Maps the navigation keys to slider actions, alike for both orientations, in place of QSlider's
 * own mapping. A key handled here ends here; the rest go on to the base class.
 */
#include "ui/qt/TrackBarSlider.h"

#include <QKeyEvent>

namespace ui::qt {

TrackBarSlider::TrackBarSlider(TWindowPeer* peer, QWidget* parent) : Host<QSlider>(peer, parent) {}

void TrackBarSlider::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // The Sub actions lower the value and stop at the minimum, so Up lowers it, where a plain
        // QSlider would raise it.
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        Host<QSlider>::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace ui::qt
