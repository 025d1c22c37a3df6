#pragma once
// The top-level window of a form: a menu bar above the client surface. It knows the window
// manager's frame around it and places and sizes the window by its outer frame, and it reports
// the window manager's moves, resizes, frame changes, activation and close requests to the
// form's peer.
//
// A window restored from maximised or minimised goes back to where the program placed it in the
// normal state. The window manager's own answers to the restore may follow (openbox's puts the
// window where the maximised one stood, or sizes it to the maximised frame's area); those that
// come before the window is back are told as the window standing as placed, so that the form
// puts it back:
//
//   restoring  | what the window manager did                   | next       | the form hears
//   -----------+-----------------------------------------------+------------+---------------
//   none       | restored the window to the normal state       | returning  | as placed
//   returning  | the window stands where it was placed         | returned   | moved
//   returning  | moved it elsewhere, at the placed size        | returning  | as placed
//   returning  | gave it another size                          | none       | as placed
//   returned   | moved it, at the placed size (the user)       | none       | moved
//   returned   | gave it another size                          | none       | as placed
//   any        | a window in place, only its frame is new      | unchanged  | as placed
//   none       | anything else                                 | none       | moved

#include "ui/core/FormTypes.h"
#include "ui/core/WindowPeer.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

namespace ui::qt {

class FormWindow : public QWidget {
public:
    explicit FormWindow(TWindowPeer* form);

    // What the window manager puts around the client area. While the window is shown, the
    // frame it has; before, the frame the window manager says it will give it, or the frame of
    // the last window of the same kind; none where there is no window manager. A window back in
    // its normal state that has only been told its maximised frame has the usual one.
    QMargins FrameMargins();
    // The outer frame on the screen: the window's geometry with the frame around it.
    QRect OuterGeometry();
    // Gives the window the client area inside outer. With byManager only its size: the window
    // manager places a window that was never placed where it places new windows.
    void SetOuterGeometry(const QRect& outer, bool byManager);
    // How the frame changed since the window was last placed or told (see the table above).
    TFrameChange FrameChange();
    // Shows the window in the state: a window to be maximised or minimised is mapped in its
    // normal bounds first, and its first report in the normal state counts as a return, which
    // keeps it where the program placed it.
    void ShowIn(TWindowState state);
    // The smallest outer size the user can give the window, whatever the frame turns out to be.
    void SetMinimumOuterSize(QSize outer);
    // Gives the window system's window and its backing store back; showing the window again
    // makes them anew.
    void ReleaseNativeWindow() { destroy(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class TRestoring { rsNone, rsReturning, rsReturned };

    // The window manager has told the window's frame anew.
    void FrameTold();
    // Tells the form how the frame changed, unless the program is placing the window now.
    void ReportFrame();
    // Whether the window stands where the program last put it, and has the size it gave it.
    bool AtPlacedGeometry() const { return geometry() == FPlaced; }
    bool AtPlacedSize() const { return size() == FPlaced.size(); }
    // Whether the window stands where the program last put it and only the frame around it is
    // new (the window manager framed it otherwise than it was told, or told it late).
    bool OnlyFrameChanged();
    // Whether a change while the window returns is to be put back (the table above).
    bool PutBackWhileRestoring();
    // Takes where the window stands now, in the frame it has now, as where the program put it.
    void AcceptGeometry();
    void ApplyMinimumSize();
    QMargins PlatformFrameMargins();
    Qt::WindowFlags Kind() const;

    TWindowPeer* FForm;
    QMargins FMargins;
    bool FMarginsKnown = false;
    bool FMarginsNormal = true;   // the margins are those of the normal state
    Qt::WindowFlags FMarginsKind; // the kind of window the margins were found for
    QRect FPlaced;                // the client geometry the program last gave the window
    QMargins FPlacedMargins;      // and the frame it was given in
    QSize FMinimumOuter;
    bool FPlacing = false; // the program is placing the window
    bool FAway = false;    // maximised or minimised when last told
    TRestoring FRestoring = TRestoring::rsNone;
};

} // namespace ui::qt
