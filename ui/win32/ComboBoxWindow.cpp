/*
 * Turns the system combo box's messages into two callbacks, one for an entry chosen and one for
 * text typed. The entries live in the system control itself, so queries and changes are messages
 * to it, and a change of style has to carry the entries over by hand. Notifications come back from
 * the parent to Notified, which ignores them while FShowing is set by ShowSelection. FEdit wraps a
 * window inside the box, so it is looked up again after each remake.
 */
#include "ui/win32/ComboBoxWindow.h"

#include "ui/win32/WideText.h"

namespace ui::win32 {

namespace {

constexpr DWORD BoxStyle = WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL;

DWORD StyleOf(bool editable) {
    return BoxStyle | (editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
}

} // namespace

ComboBoxWindow::ComboBoxWindow(TWindowPeer& peer, HWND parent, TComboBoxEvents events)
    : ControlWindow(peer, parent, L"COMBOBOX", StyleOf(true), true), FEvents(std::move(events)) {
    KeepEditField();
}

// The box goes first, and its field with it, which lets the field's object go.
ComboBoxWindow::~ComboBoxWindow() {
    Destroy();
}

// Has to run after each Remake, since the field found earlier went with the old window. Without an
// edit field FEdit stays null.
void ComboBoxWindow::KeepEditField() {
    FEdit.reset();
    COMBOBOXINFO info = {};
    // GetComboBoxInfo fails unless the size is filled in first.
    info.cbSize = sizeof(info);
    if (FEditable && GetComboBoxInfo(Hwnd(), &info) && info.hwndItem)
        FEdit = std::make_unique<PartWindow>(info.hwndItem, *this);
}

void ComboBoxWindow::SetEditable(bool editable) {
    if (FEditable == editable)
        return;
    FEditable = editable;
    // With nothing selected this is -1, and CB_SETCURSEL with -1 clears the selection, so that
    // case needs no branch below.
    const auto selected = static_cast<int>(SendMessageW(Hwnd(), CB_GETCURSEL, 0, 0));
    std::vector<std::string> entries;
    // Read before Remake, which destroys the window that holds them.
    for (int i = 0; i < EntryCount(); ++i)
        entries.push_back(Entry(i));
    Remake(StyleOf(editable));
    KeepEditField();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        InsertEntry(i, entries[static_cast<size_t>(i)]);
    SendMessageW(Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

int ComboBoxWindow::EntryCount() const {
    return static_cast<int>(SendMessageW(Hwnd(), CB_GETCOUNT, 0, 0));
}

std::string ComboBoxWindow::Entry(int index) const {
    const auto length = SendMessageW(Hwnd(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return {};
    // CB_GETLBTEXT writes a closing null too: "abc" has length 3, needs 4 places, and is cut back
    // to 3.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(Hwnd(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return FromWide(text);
}

void ComboBoxWindow::InsertEntry(int index, const std::string& text) {
    SendMessageW(Hwnd(), CB_INSERTSTRING, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(ToWide(text).c_str()));
}

void ComboBoxWindow::RemoveEntry(int index) {
    SendMessageW(Hwnd(), CB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

// The selection stays on the entry replaced.
void ComboBoxWindow::ReplaceEntry(int index, const std::string& text) {
    // Asked before the removal, because deleting the selected entry clears the selection.
    const bool selected = SendMessageW(Hwnd(), CB_GETCURSEL, 0, 0) == index;
    RemoveEntry(index);
    InsertEntry(index, text);
    if (selected)
        SendMessageW(Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void ComboBoxWindow::ClearEntries() {
    SendMessageW(Hwnd(), CB_RESETCONTENT, 0, 0);
}

// Selecting an entry puts its text into the field; the text given wins.
void ComboBoxWindow::ShowSelection(int index, const std::string& text) {
    // Notifications are sent, not posted, so they arrive before the calls below return and the
    // flag covers them.
    FShowing = true;
    if (SendMessageW(Hwnd(), CB_GETCURSEL, 0, 0) != index)
        SendMessageW(Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // Equal text is left alone, as setting it again would move the cursor in the field.
    if (FEditable && Text() != text)
        SetWindowTextW(Hwnd(), ToWide(text).c_str());
    FShowing = false;
}

void ComboBoxWindow::OpenList() {
    SendMessageW(Hwnd(), CB_SHOWDROPDOWN, TRUE, 0);
}

bool ComboBoxWindow::Notified(UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || FShowing)
        return false;
    result = 0;
    switch (HIWORD(wParam)) {
    case CBN_SELCHANGE:
        FEvents.Chose(static_cast<int>(SendMessageW(Hwnd(), CB_GETCURSEL, 0, 0)));
        return true;
    case CBN_EDITCHANGE:
        Edited();
        return true;
    default:
        return false;
    }
}

// The text stays as typed, and the cursor where it was, whatever the control then selects.
void ComboBoxWindow::Edited() {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Hwnd(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    FEvents.Edited(Text());
    SendMessageW(Hwnd(), CB_SETEDITSEL, 0, MAKELPARAM(start, end));
}

// An open list takes Enter and Escape to close.
bool ComboBoxWindow::UsesKey(WPARAM) const {
    return SendMessageW(Hwnd(), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

} // namespace ui::win32
