#pragma once
// What the bare Qt probes share: a window like Settings' main window, with its menu bar and
// the card's photograph.

#include <QImage>
#include <QWidget>

namespace ui::testing {

// Gives window the menu bar of Settings' main window and client below it, and shows it
// maximised from the restored size of Settings' main window.
void ShowBareMainWindow(QWidget& window, QWidget* client);

// The client area of Settings' main window: the photograph, decoded when the client is made
// (Settings decodes it while its form loads) and drawn centred; its sharp rendering on a screen
// above 100 %. FirstPainted runs once, after the first paint.
class BarePhotoClient : public QWidget {
public:
    BarePhotoClient();

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void FirstPainted() = 0;

private:
    QImage FPhoto;
    bool FPainted = false;
};

} // namespace ui::testing
