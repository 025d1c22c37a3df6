#pragma once
// The top-level window of a form: a menu bar above the client surface. It reports the
// window manager's moves, resizes, activation and close requests to the form's peer.

#include <QWidget>

namespace ui {
class TWindowPeer;
}

namespace ui::qt {

class FormWindow : public QWidget {
public:
    explicit FormWindow(TWindowPeer* form);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TWindowPeer* FForm;
};

} // namespace ui::qt
