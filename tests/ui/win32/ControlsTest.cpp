// The standard controls of the Windows backend: what the layer shows in each shows in the system
// control, read back with the control's own messages; what the user does, sent as the system sends
// it, reaches the control's callback once; what the program sets reaches none.

#include "FakePeer.h"
#include "NamedRow.h"
#include "NativeHandle.h"
#include "Pump.h"

#include "ui/core/CoreBackend.h"
#include "ui/graphics/GraphicsObjects.h"
#include "ui/richtext/RichDocument.h"
#include "ui/win32/ControlsService.h"
#include "ui/win32/GroupBoxWindow.h"
#include "ui/win32/NativeWindow.h"
#include "ui/win32/WideText.h"
#include "ui/win32/WinApi.h"

#include <commctrl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <richedit.h>

#include <functional>
#include <string>
#include <vector>

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Works for any control: the combo box answers with the text of its field, a button or group box
// with its caption. At most 511 characters come back, and the zeroed buffer makes a window without
// text give an empty string.
std::string TextOf(HWND hwnd) {
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return win32::FromWide(text);
}

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
}

// A notification that a child control sends its parent.
void Notify(HWND child, UINT msg, WORD code, WORD value = 0) {
    // The two kinds of message pack wParam the other way round: WM_COMMAND has the control's id in
    // the low word and the code in the high one, a scroll message has the code low and the
    // position high. Both carry the child's handle in lParam.
    const WPARAM wParam = msg == WM_COMMAND ? MAKEWPARAM(GetDlgCtrlID(child), code) : MAKEWPARAM(code, value);
    SendMessageW(GetParent(child), msg, wParam, reinterpret_cast<LPARAM>(child));
}

// Typing into a window that has the focus, as the message loop hands it on.
void Type(HWND hwnd, const std::wstring& text) {
    // Each character goes straight to the window as WM_CHAR with a repeat count of 1; no key-down
    // precedes it.
    for (wchar_t c : text)
        SendMessageW(hwnd, WM_CHAR, c, 1);
}

// Sends the key-down alone. Nothing translates it, so no WM_CHAR follows, and a test that needs
// the character as well has to send it with Type.
void Key(HWND hwnd, WPARAM key) {
    SendMessageW(hwnd, WM_KEYDOWN, key, 1);
}

// Every control of the service's in one window that the layer paints, which uses no key, each
// telling its callbacks into one log.
struct Controls {
    // Members are destroyed in reverse order, so the peers, declared first, outlive the windows
    // that were given them, and the host window outlives its child controls.
    FakePeer HostPeer;
    // One peer serves all the child controls, so focus counts read from it add up over all of
    // them.
    FakePeer Peer;
    FakeAccessible Accessible;
    std::unique_ptr<TNativeWindow> Host = CoreBackend().NewSurface(HostPeer, Accessible, nullptr);
    // Declared before the controls, because their callbacks write into it for as long as they
    // live.
    std::vector<std::string> Log;
    TControlsBackend& Service = ControlsBackend();
    std::unique_ptr<TButtonWindow> Button =
        Service.NewButton(Peer, Host.get(), [this] { Log.push_back("clicked"); });
    std::unique_ptr<TButtonWindow> Cancel =
        Service.NewButton(Peer, Host.get(), [this] { Log.push_back("cancelled"); });
    std::unique_ptr<TComboBoxWindow> Combo =
        Service.NewComboBox(Peer, Accessible, Host.get(),
                            {[this](int index) { Log.push_back("chose " + std::to_string(index)); },
                             [this](const std::string& text) {
                                 Log.push_back("edited " + text);
                             }});
    std::unique_ptr<TMemoWindow> Memo =
        Service.NewMemo(Peer, Host.get(), [this](const std::string& text) { Log.push_back("memo " + text); });
    std::unique_ptr<TRichEditWindow> Rich = Service.NewRichEdit(Peer, Host.get());
    std::unique_ptr<TGroupBoxWindow> Group = Service.NewGroupBox(
        Peer, Accessible, Host.get(), [this](int index) { Log.push_back("radio " + std::to_string(index)); });
    std::unique_ptr<TTrackBarWindow> Track =
        Service.NewTrackBar(Peer, Accessible, Host.get(),
                            [this](int position) { Log.push_back("moved " + std::to_string(position)); });
    std::unique_ptr<TStatusBarWindow> Status = Service.NewStatusBar(Peer, Host.get());

    // Stacks the controls 55 apart, each 50 high: the first at 0, the combo box at 110, the status
    // bar at 385, all within the host's height of 480.
    Controls() {
        int top = 0;
        for (TNativeWindow* window :
             std::initializer_list<TNativeWindow*>{Button.get(), Cancel.get(), Combo.get(), Memo.get(),
                                                   Rich.get(), Group.get(), Track.get(), Status.get()}) {
            window->SetBounds({0, top, 300, top + 50});
            window->SetVisible(true);
            top += 55;
        }
        // The system takes the height given to a combo box as including its dropped list, so it
        // gets 190 rather than 50. The top stays at the 110 that the loop gave it.
        Combo->SetBounds({0, 110, 300, 300});
        // With this false, Enter in the host goes on to the default button; the row in which the
        // painted control uses the key turns it on.
        HostPeer.UsesKeys = false;
        Host->SetBounds({0, 0, 640, 480});
        Host->SetVisible(true);
        PumpPending();
    }
    // Asks the system on each call instead of keeping the handle, since SetEditable makes the
    // combo box anew. The result is null when the box has no field. GetComboBoxInfo needs cbSize
    // filled in beforehand.
    HWND Edit() const {
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        GetComboBoxInfo(HwndOf(*Combo), &info);
        return info.hwndItem;
    }
    // Looks the handle up each time, because SetButtons replaces the buttons. The cast to a
    // reference throws if the group is of another class, so a wrong type fails the test at once.
    HWND Radio(int index) const { return dynamic_cast<win32::GroupBoxWindow&>(*Group).Button(index); }
};

class ControlsTest : public testing::Test {
protected:
    Controls C;
};

// What the program sets, and how the system control shows it.
struct ProgramRow : TNamedRow {
    std::function<void(Controls&)> Set;
    std::function<void(Controls&)> Check;
};

class ProgramSets : public testing::TestWithParam<ProgramRow> {};

TEST_P(ProgramSets, ShowsInTheSystemControlAndReachesNoCallback) {
    Controls c;
    GetParam().Set(c);
    // Notifications that were posted rather than sent arrive here, before the check and before the
    // log is looked at.
    PumpPending();
    GetParam().Check(c);
    // The log is not cleared after construction, so a callback that came while the controls were
    // made, set or checked fails the row too.
    EXPECT_THAT(c.Log, IsEmpty());
}

// Reads the text in the control's own form, where a paragraph ends in a lone \r. The size in
// GETTEXTEX is in bytes, and code page 1200 asks for UTF-16.
std::wstring RichText(HWND hwnd) {
    wchar_t text[256] = {};
    GETTEXTEX get = {sizeof(text), GT_DEFAULT, 1200, nullptr, nullptr};
    SendMessageW(hwnd, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(text));
    return text;
}

// Selects from..to, the end excluded, and reads the format of the selection, so it moves the
// control's selection as a side effect. The range should lie within one run, as a mixed selection
// has no single value to report. The size in cbSize tells the control which version of the
// structure it gets.
CHARFORMAT2W RichFormatAt(HWND hwnd, int from, int to) {
    SendMessageW(hwnd, EM_SETSEL, static_cast<WPARAM>(from), to);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    SendMessageW(hwnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    return cf;
}

// Two paragraphs, with three runs that differ in what they leave open: the bold one names no font
// or size, the middle one sets nothing at all, the italic one brings its own font and size. What a
// run leaves open has to come from the font passed to ShowDocument.
TRichDocument SampleDocument() {
    TRichDocument document;
    TRichFormat bold;
    bold.Bold = true;
    bold.Color = clRed;
    TRichFormat italic;
    italic.Italic = true;
    italic.Underline = true;
    // 24 half points are 12 points, which the control reports as 240 twips, at 20 to the point.
    italic.HalfPoints = 24;
    italic.Font = TRichFont{"Courier New", TRichFontFamily::Modern};
    document.Paragraphs[0].Runs = {{bold, "Bold"}, {{}, "plain\nnext"}};
    document.Paragraphs.push_back({});
    document.Paragraphs[1].Runs = {{italic, "Mono"}};
    return document;
}

// Reads the entries from the system control and not from the layer, so it shows what the user
// would see. CB_GETLBTEXT takes no buffer size: entries must stay under 128 characters.
std::vector<std::string> ComboEntries(HWND combo) {
    std::vector<std::string> entries;
    const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[128] = {};
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.push_back(win32::FromWide(text));
    }
    return entries;
}

// SB_GETTEXTW answers with the text's length in the low word and the way the part is drawn in the
// high word; the latter goes to flags if the caller wants it.
std::wstring StatusText(HWND bar, int part, int* flags = nullptr) {
    wchar_t text[128] = {};
    const auto result =
        SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
    if (flags)
        *flags = HIWORD(result);
    return text;
}

// Inserting at the present count appends, so the entries end up in the order written, at 0, 1 and
// 2.
void FillCombo(Controls& c) {
    for (const char* entry : {"one", "two", "three"})
        c.Combo->InsertEntry(c.Combo->EntryCount(), entry);
}

const ProgramRow ProgramRows[] = {
    {{"ButtonCaptionAndDefaultRole"},
     [](Controls& c) {
         // The letters outside ASCII show that the text survives the way to the system's wide
         // characters and back.
         c.Button->SetCaption("Größe");
         c.Button->SetRoles(true, false);
     },
     [](Controls& c) {
         EXPECT_EQ(TextOf(HwndOf(*c.Button)), "Größe");
         // The button types are numbers and not single flags, so the whole type field is compared.
         EXPECT_EQ(StyleOf(HwndOf(*c.Button)) & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
     }},
    {{"ComboEntriesAndSelection"},
     [](Controls& c) {
         FillCombo(c);
         // The list goes from one, two, three to one, TWO, three, then to TWO, three, and at last
         // to zero, TWO, three.
         c.Combo->ReplaceEntry(1, "TWO");
         c.Combo->RemoveEntry(0);
         c.Combo->InsertEntry(0, "zero");
         // Entry 1 is "TWO", yet the field is given "typed": the selection and the field's text
         // are set independently, and neither may overwrite the other.
         c.Combo->ShowSelection(1, "typed");
     },
     [](Controls& c) {
         EXPECT_THAT(ComboEntries(HwndOf(*c.Combo)), ElementsAre("zero", "TWO", "three"));
         EXPECT_EQ(c.Combo->EntryCount(), 3);
         EXPECT_EQ(SendMessageW(HwndOf(*c.Combo), CB_GETCURSEL, 0, 0), 1);
         EXPECT_EQ(TextOf(HwndOf(*c.Combo)), "typed");
     }},
    {{"ComboListWithoutField"},
     [](Controls& c) {
         FillCombo(c);
         c.Combo->ShowSelection(2, "three");
         // A combo box cannot change its type once it exists, so this makes a new window, to which
         // the entries must be carried over. Removing "one" afterwards leaves "two" at index 0,
         // and that is selected next.
         c.Combo->SetEditable(false);
         c.Combo->RemoveEntry(0);
         c.Combo->ShowSelection(0, "two");
     },
     [](Controls& c) {
         const HWND combo = HwndOf(*c.Combo);
         // The low two bits hold the combo box's type; CBS_DROPDOWNLIST is 3, with both set.
         EXPECT_EQ(StyleOf(combo) & 3, static_cast<DWORD>(CBS_DROPDOWNLIST));
         EXPECT_EQ(c.Edit(), nullptr);
         EXPECT_THAT(ComboEntries(combo), ElementsAre("two", "three"));
         EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
         // Made anew where it was, as it was.
         EXPECT_TRUE(IsWindowVisible(combo));
         EXPECT_EQ(GetParent(combo), HwndOf(*c.Host));
         RECT r;
         GetWindowRect(combo, &r);
         // A null source window means screen coordinates, and the RECT is passed as two points. A
         // closed combo box is as high as its field, so the bottom would say nothing about the
         // height that was set.
         MapWindowPoints(nullptr, HwndOf(*c.Host), reinterpret_cast<POINT*>(&r), 2);
         EXPECT_EQ(r.left, 0);
         EXPECT_EQ(r.top, 110);
         EXPECT_EQ(r.right, 300);
     }},
    {{"ComboClearedAndOpened"},
     [](Controls& c) {
         FillCombo(c);
         c.Combo->ClearEntries();
         c.Combo->InsertEntry(0, "only");
         c.Combo->OpenList();
     },
     [](Controls& c) {
         EXPECT_THAT(ComboEntries(HwndOf(*c.Combo)), ElementsAre("only"));
         EXPECT_NE(SendMessageW(HwndOf(*c.Combo), CB_GETDROPPEDSTATE, 0, 0), 0);
     }},
    {{"MemoTextInCrLfAndOptions"},
     [](Controls& c) {
         // A multi-line edit control breaks its lines at \r\n only, so the layer's \n has to be
         // converted on the way in.
         c.Memo->ShowText("first\nsecond");
         // The options come after the text, so the text, and the window's being visible, must
         // outlast whatever the change of styles takes.
         c.Memo->SetOptions({true, true, false}, true);
     },
     [](Controls& c) {
         const HWND memo = HwndOf(*c.Memo);
         EXPECT_EQ(TextOf(memo), "first\r\nsecond");
         EXPECT_EQ(StyleOf(memo) & (WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL | ES_READONLY),
                   static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL | ES_READONLY));
         EXPECT_TRUE(IsWindowVisible(memo));
     }},
    {{"MemoScrolled"},
     [](Controls& c) {
         std::string text;
         for (int i = 0; i < 40; ++i)
             text += "line " + std::to_string(i) + "\n";
         c.Memo->ShowText(text);
         c.Memo->SetScrollPosition(12);
     },
     [](Controls& c) {
         EXPECT_EQ(SendMessageW(HwndOf(*c.Memo), EM_GETFIRSTVISIBLELINE, 0, 0), 12);
         EXPECT_EQ(c.Memo->ScrollPosition(), 12);
     }},
    {{"RichDocumentRunByRun"},
     [](Controls& c) {
         TFont font;
         font.SetName("Arial");
         // A negative height is the height of the characters without their leading: 16 pixels,
         // which at 96 to the inch are 12 points, or 15 twips for each pixel.
         font.SetHeight(-16);
         font.SetColor(clBlue);
         c.Rich->ShowDocument(SampleDocument(), font, TColorScheme::Classic);
     },
     [](Controls& c) {
         const HWND rich = HwndOf(*c.Rich);
         // A \n within a run becomes \v, a line break inside the paragraph, while the paragraph's
         // end becomes \r. The positions used below follow from this: "Bold" is 0 to 4, "plain" 4
         // to 9, and "Mono" 15 to 19, after the \r at 14.
         EXPECT_EQ(RichText(rich), L"Boldplain\vnext\rMono");
         const CHARFORMAT2W bold = RichFormatAt(rich, 0, 4);
         EXPECT_TRUE(bold.dwEffects & CFE_BOLD);
         EXPECT_FALSE(bold.dwEffects & CFE_ITALIC);
         EXPECT_EQ(bold.crTextColor, static_cast<COLORREF>(clRed));
         // The bold run names neither font nor size, so both come from the font given to
         // ShowDocument, while its own colour wins over that font's blue.
         EXPECT_STREQ(bold.szFaceName, L"Arial");
         EXPECT_EQ(bold.yHeight, 16 * 15); // 12 points
         const CHARFORMAT2W plain = RichFormatAt(rich, 4, 9);
         EXPECT_FALSE(plain.dwEffects & CFE_BOLD);
         EXPECT_EQ(plain.crTextColor, static_cast<COLORREF>(clBlue));
         const CHARFORMAT2W mono = RichFormatAt(rich, 15, 19);
         EXPECT_TRUE(mono.dwEffects & CFE_ITALIC);
         EXPECT_TRUE(mono.dwEffects & CFE_UNDERLINE);
         EXPECT_STREQ(mono.szFaceName, L"Courier New");
         EXPECT_EQ(mono.yHeight, 240);
         EXPECT_TRUE(StyleOf(rich) & ES_READONLY);
     }},
    {{"RichBackground"},
     [](Controls& c) { c.Rich->SetColors(clYellow, clNavy); },
     [](Controls& c) {
         // The control has no message for reading its background, but setting one returns the
         // colour it replaces, which is the yellow set by the program.
         EXPECT_EQ(SendMessageW(HwndOf(*c.Rich), EM_SETBKGNDCOLOR, 0, clWhite), clYellow);
     }},
    {{"RadioButtonsAndCheck"},
     [](Controls& c) {
         c.Group->SetCaption("Range");
         c.Group->SetButtons({"a", "b", "c"});
         // The rectangles are relative to the group box, with tops at 15, 35 and 55; the check
         // maps each button back into the box to compare them.
         for (int i = 0; i < 3; ++i)
             c.Group->PlaceButton(i, {10, 15 + 20 * i, 100, 33 + 20 * i});
         c.Group->CheckButton(1);
     },
     [](Controls& c) {
         EXPECT_EQ(TextOf(HwndOf(*c.Group)), "Range");
         for (int i = 0; i < 3; ++i) {
             EXPECT_EQ(TextOf(c.Radio(i)), std::string(1, static_cast<char>('a' + i)));
             EXPECT_EQ(GetParent(c.Radio(i)), HwndOf(*c.Group));
             EXPECT_EQ(SendMessageW(c.Radio(i), BM_GETCHECK, 0, 0), i == 1 ? BST_CHECKED : BST_UNCHECKED);
             RECT r;
             GetWindowRect(c.Radio(i), &r);
             MapWindowPoints(nullptr, HwndOf(*c.Group), reinterpret_cast<POINT*>(&r), 2);
             EXPECT_EQ(r.top, 15 + 20 * i);
         }
     }},
    {{"GroupColours"},
     [](Controls& c) {
         c.Group->SetButtons({"a"});
         c.Group->SetColors(clYellow, clMaroon);
     },
     [](Controls& c) {
         HDC dc = GetDC(c.Radio(0));
         // The test plays the part of a button that asks its parent for colours: the parent
         // answers with the background brush and sets the text colour in the device context it was
         // handed, so both places are looked at.
         const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(HwndOf(*c.Group), WM_CTLCOLORBTN,
                                                                  reinterpret_cast<WPARAM>(dc),
                                                                  reinterpret_cast<LPARAM>(c.Radio(0))));
         LOGBRUSH log = {};
         ASSERT_NE(brush, nullptr);
         // Only reads the brush's description. The brush still belongs to the group box, so it is
         // not deleted here.
         GetObjectW(brush, sizeof(log), &log);
         EXPECT_EQ(log.lbColor, static_cast<COLORREF>(clYellow));
         EXPECT_EQ(GetTextColor(dc), static_cast<COLORREF>(clMaroon));
         ReleaseDC(c.Radio(0), dc);
     }},
    {{"TrackBarRangeAndLook"},
     [](Controls& c) {
         // The look comes before the range, so the ticks have to be laid out for a range set
         // later. Of the numbers, 3 is the line size, 5 the page size and 2 the distance between
         // ticks.
         c.Track->SetLook({TTrackBarOrientation::trVertical, 3, 5, 2, TTickMark::tmBoth});
         c.Track->SetRange(0, 10, 4);
     },
     [](Controls& c) {
         const HWND track = HwndOf(*c.Track);
         EXPECT_EQ(SendMessageW(track, TBM_GETRANGEMIN, 0, 0), 0);
         EXPECT_EQ(SendMessageW(track, TBM_GETRANGEMAX, 0, 0), 10);
         EXPECT_EQ(SendMessageW(track, TBM_GETPOS, 0, 0), 4);
         EXPECT_EQ(SendMessageW(track, TBM_GETLINESIZE, 0, 0), 3);
         EXPECT_EQ(SendMessageW(track, TBM_GETPAGESIZE, 0, 0), 5);
         // Ticks at 0, 2, ... 10: the ends and four between.
         EXPECT_EQ(SendMessageW(track, TBM_GETNUMTICS, 0, 0), 6);
         EXPECT_EQ(StyleOf(track) & (TBS_VERT | TBS_BOTH | TBS_AUTOTICKS),
                   static_cast<DWORD>(TBS_VERT | TBS_BOTH | TBS_AUTOTICKS));
     }},
    {{"StatusPanels"},
     [](Controls& c) {
         c.Status->SetPanels({{"left", 50, TStatusPanelBevel::pbNone},
                              {"mid", 80, TStatusPanelBevel::pbRaised},
                              {"rest", 10, TStatusPanelBevel::pbLowered}});
     },
     [](Controls& c) {
         const HWND bar = HwndOf(*c.Status);
         int edges[4] = {};
         EXPECT_EQ(SendMessageW(bar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges)), 3);
         // The system wants right edges instead of widths: 50, then 50 + 80 = 130, then -1, which
         // lets the last part run to the end of the bar whatever its own width of 10 says. The
         // fourth element stays 0, as there are only three parts.
         EXPECT_THAT(edges, ElementsAre(50, 130, -1, 0));
         int flags = 0;
         EXPECT_EQ(StatusText(bar, 0, &flags), L"left");
         EXPECT_EQ(flags, SBT_NOBORDERS);
         EXPECT_EQ(StatusText(bar, 1, &flags), L"mid");
         EXPECT_EQ(flags, SBT_POPOUT);
         EXPECT_EQ(StatusText(bar, 2, &flags), L"rest");
         // The lowered bevel is the system's default look for a part, so it has no flag of its
         // own.
         EXPECT_EQ(flags, 0);
         EXPECT_FALSE(SendMessageW(bar, SB_ISSIMPLE, 0, 0));
     }},
    {{"StatusSimpleText"},
     [](Controls& c) {
         c.Status->SetPanels({{"left", 50, TStatusPanelBevel::pbLowered}});
         c.Status->SetSimpleText("Busy");
     },
     [](Controls& c) {
         const HWND bar = HwndOf(*c.Status);
         EXPECT_TRUE(SendMessageW(bar, SB_ISSIMPLE, 0, 0));
         // A simple bar reads its simple text whichever part is asked for.
         EXPECT_EQ(StatusText(bar, 0), L"Busy");
         // Ending the simple text brings the panels back with their text, so the bar must keep
         // them while they are covered. This runs within the check, before the log is examined, so
         // it too may reach no callback.
         c.Status->SetSimpleText(std::nullopt);
         EXPECT_FALSE(SendMessageW(bar, SB_ISSIMPLE, 0, 0));
         EXPECT_EQ(StatusText(bar, 0), L"left");
     }},
};

INSTANTIATE_TEST_SUITE_P(Controls, ProgramSets, testing::ValuesIn(ProgramRows), RowName);

// What the user does, after what the program set up, and what the callbacks hear of it.
struct UserRow : TNamedRow {
    // May be nullptr for a row that needs no preparation; the test then skips it.
    std::function<void(Controls&)> Setup;
    std::function<void(Controls&)> Act;
    // Everything the log must hold after Act, in order. An empty list means that no callback may
    // come.
    std::vector<std::string> Heard;
};

class UserDoes : public testing::TestWithParam<UserRow> {};

TEST_P(UserDoes, ReachesTheCallbackOnce) {
    Controls c;
    if (GetParam().Setup)
        GetParam().Setup(c);
    PumpPending();
    // Leaves only what Act causes in the log.
    c.Log.clear();
    GetParam().Act(c);
    PumpPending();
    // Compares the whole log, so a callback that comes twice fails as surely as one that is
    // missing.
    EXPECT_EQ(c.Log, GetParam().Heard);
}

// Makes Button the one that Enter presses and Cancel the one that Escape presses. The memo is left
// writable, so that Enter can break a line in it.
void Roles(Controls& c) {
    c.Button->SetRoles(true, false);
    c.Cancel->SetRoles(false, true);
    c.Memo->SetOptions({}, false);
}

// Button 0 is checked, so a click on either of the others is a change.
void Radios(Controls& c) {
    c.Group->SetButtons({"a", "b", "c"});
    for (int i = 0; i < 3; ++i)
        c.Group->PlaceButton(i, {10, 15 + 20 * i, 100, 33 + 20 * i});
    c.Group->CheckButton(0);
}

// The rows with keys lay down who gets Enter: a button that has the focus itself, then a control
// that needs the key, such as the memo, and otherwise the default button. Without a default button
// nothing happens. The window to which Key sends stands for the one with the focus.
const UserRow UserRows[] = {
    {{"ClicksTheButton"},
     nullptr,
     [](Controls& c) { SendMessageW(HwndOf(*c.Button), BM_CLICK, 0, 0); },
     {"clicked"}},
    {{"PressesEnterOnTheFocusedButton"},
     nullptr,
     [](Controls& c) { Key(HwndOf(*c.Cancel), VK_RETURN); },
     {"cancelled"}},
    {{"PressesEnterInATrackBar"}, Roles, [](Controls& c) { Key(HwndOf(*c.Track), VK_RETURN); }, {"clicked"}},
    {{"PressesEscapeInTheMemo"}, Roles, [](Controls& c) { Key(HwndOf(*c.Memo), VK_ESCAPE); }, {"cancelled"}},
    {{"PressesEnterInTheComboField"}, Roles, [](Controls& c) { Key(c.Edit(), VK_RETURN); }, {"clicked"}},
    {{"PressesEnterInTheMemoWhichBreaksTheLine"},
     Roles,
     [](Controls& c) {
         // The key-down must stay in the memo: passed on to the default button, it would log
         // "clicked". The \r that follows is the character a message loop would make of the key,
         // and it is what breaks the line. The callback hears the line break as a plain \n.
         Key(HwndOf(*c.Memo), VK_RETURN);
         Type(HwndOf(*c.Memo), L"\r");
     },
     {"memo \n"}},
    {{"PressesEnterInAPaintedControlThatLeavesIt"},
     Roles,
     [](Controls& c) { Key(HwndOf(*c.Host), VK_RETURN); },
     {"clicked"}},
    {{"PressesEnterInAPaintedControlThatUsesIt"},
     Roles,
     [](Controls& c) {
         // Set in Act, just before the key, so the painted control keeps Enter and the default
         // button hears nothing.
         c.HostPeer.UsesKeys = true;
         Key(HwndOf(*c.Host), VK_RETURN);
     },
     {}},
    {{"PressesEnterWithoutADefaultButton"},
     nullptr,
     [](Controls& c) { Key(HwndOf(*c.Track), VK_RETURN); },
     {}},
    {{"ChoosesAComboEntry"},
     FillCombo,
     [](Controls& c) {
         // Selecting by message sends no notification to the parent, so the next line supplies the
         // one that a choice by the user would bring.
         SendMessageW(HwndOf(*c.Combo), CB_SETCURSEL, 2, 0);
         Notify(HwndOf(*c.Combo), WM_COMMAND, CBN_SELCHANGE);
     },
     {"chose 2"}},
    {{"TypesIntoTheComboField"},
     nullptr,
     [](Controls& c) {
         // Every character is an edit of its own, so the callback hears the whole text twice: "a",
         // then "ab".
         SetFocus(c.Edit());
         Type(c.Edit(), L"ab");
     },
     {"edited a", "edited ab"}},
    {{"TypesIntoTheMemo"},
     [](Controls& c) { c.Memo->ShowText("x\ny"); },
     [](Controls& c) {
         // Positions count the control's own text, where the break takes two characters: in
         // "x\r\ny" the end is 4, although the layer's text has only three.
         SendMessageW(HwndOf(*c.Memo), EM_SETSEL, 4, 4);
         Type(HwndOf(*c.Memo), L"z");
     },
     {"memo x\nyz"}},
    {{"ClicksARadioButton"},
     Radios,
     [](Controls& c) { SendMessageW(c.Radio(2), BM_CLICK, 0, 0); },
     {"radio 2"}},
    {{"MovesTheTrackBar"},
     [](Controls& c) { c.Track->SetRange(0, 10, 4); },
     [](Controls& c) {
         // Setting the position by message notifies nobody; the scroll messages after it are those
         // of a drag: moving, letting go, and the end. The position changes only once, from 4 to
         // 7, so one callback is due for all three.
         SendMessageW(HwndOf(*c.Track), TBM_SETPOS, TRUE, 7);
         Notify(HwndOf(*c.Track), WM_HSCROLL, TB_THUMBTRACK, 7);
         Notify(HwndOf(*c.Track), WM_HSCROLL, TB_THUMBPOSITION, 7);
         // This one carries 0 in the high word, which is no position; taken for one, it would be
         // heard as a move to 0.
         Notify(HwndOf(*c.Track), WM_HSCROLL, TB_ENDTRACK);
     },
     {"moved 7"}},
    {{"MovesTheTrackBarByKey"},
     [](Controls& c) { c.Track->SetRange(0, 10, 4); },
     [](Controls& c) { Key(HwndOf(*c.Track), VK_RIGHT); },
     {"moved 5"}},
};

INSTANTIATE_TEST_SUITE_P(Controls, UserDoes, testing::ValuesIn(UserRows), RowName);

// The user's edit keeps the cursor where the user left it, whatever the control then shows: here
// the entry that the text now matches, whose selection puts the entry's text into the field.
TEST_F(ControlsTest, AnEditInTheComboFieldKeepsTheCursor) {
    // Replaces the fixture's combo box by one whose callback answers an edit by selecting. The
    // callback looks up C.Combo when it runs, and so finds the new box.
    C.Combo = ControlsBackend().NewComboBox(C.Peer, C.Accessible, C.Host.get(),
                                            {[](int) {},
                                             [&](const std::string& text) {
                                                 C.Log.push_back("edited " + text);
                                                 // Runs while the edit is still being reported.
                                                 // Selecting an entry makes the system rewrite the
                                                 // field, so the cursor has to be put back
                                                 // afterwards.
                                                 C.Combo->ShowSelection(0, text);
                                             }});
    C.Combo->InsertEntry(0, "abc");
    // An index of -1 selects no entry and leaves "ac" in the field. With the cursor at 1, typing b
    // gives "abc", which is entry 0, and the cursor belongs at 2.
    C.Combo->ShowSelection(-1, "ac");
    SetFocus(C.Edit());
    SendMessageW(C.Edit(), EM_SETSEL, 1, 1);
    Type(C.Edit(), L"b");
    // One entry only: the text that ShowSelection writes within the callback must not count as
    // another edit.
    EXPECT_THAT(C.Log, ElementsAre("edited abc"));
    EXPECT_EQ(SendMessageW(HwndOf(*C.Combo), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(TextOf(C.Edit()), "abc");
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(C.Edit(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 2u);
}

// Radio buttons made anew in their own click's handler: the old ones go once it is done.
TEST_F(ControlsTest, RadioButtonsReplacedInTheirClickGoAfterIt) {
    Radios(C);
    HWND old = C.Radio(1);
    bool replaced = false;
    // The callback captures old by reference, so it sees the handle that is assigned after the new
    // group has its buttons.
    C.Group = ControlsBackend().NewGroupBox(C.Peer, C.Accessible, C.Host.get(), [&](int index) {
        C.Log.push_back("radio " + std::to_string(index));
        C.Group->SetButtons({"x", "y"});
        // The click is still being handled by the old button's window, so it may be hidden by now
        // but must still exist.
        replaced = IsWindow(old) && !IsWindowVisible(old);
    });
    Radios(C);
    old = C.Radio(1);
    SendMessageW(old, BM_CLICK, 0, 0);
    EXPECT_TRUE(replaced);
    EXPECT_THAT(C.Log, ElementsAre("radio 1"));
    // The old window goes from the message loop, once the click has returned, so messages have to
    // be pumped for it.
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(old); }));
    EXPECT_EQ(TextOf(C.Radio(1)), "y");
}

// The focus given to the box goes to its checked button, which the system would take for a click.
TEST_F(ControlsTest, TheFocusOfTheGroupGoesToItsCheckedButton) {
    Radios(C);
    // With no button checked, the focus falls to the first one.
    C.Group->CheckButton(-1);
    SetFocus(HwndOf(*C.Group));
    EXPECT_EQ(GetFocus(), C.Radio(0));
    C.Group->CheckButton(2);
    // Takes the focus out of the group, so that the next SetFocus is a fresh arrival. The count is
    // read after this, because the track bar reports to the same peer.
    SetFocus(HwndOf(*C.Track));
    const size_t focusIns = C.Peer.FocusIns.size();
    SetFocus(HwndOf(*C.Group));
    EXPECT_EQ(GetFocus(), C.Radio(2));
    // The focus passes from the box to its button, yet the peer hears of one arrival and not two.
    EXPECT_EQ(C.Peer.FocusIns.size(), focusIns + 1);
    // A system radio button that receives the focus unchecked may report a click, as button 0
    // could above; none of that may reach the callback.
    EXPECT_THAT(C.Log, IsEmpty());
}

// A disabled group's buttons are disabled with it, those it is given then too, and enabled again
// with it: the user sees which options take no click.
TEST_F(ControlsTest, TheButtonsOfADisabledGroupGoWithIt) {
    Radios(C);
    // Disabling a parent window does not set the disabled state of its children, so the group has
    // to pass it on to each button itself.
    C.Group->SetEnabled(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(IsWindowEnabled(C.Radio(i))) << i;
    C.Group->SetButtons({"x", "y"});
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(IsWindowEnabled(C.Radio(i))) << "given while disabled: " << i;
    C.Group->SetEnabled(true);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(IsWindowEnabled(C.Radio(i))) << "enabled again: " << i;
}

// A control with a graphic child over the left half of the area given: a child of one colour.
class OverlayPeer : public FakePeer {
public:
    TRect Area;
    std::vector<TRect> Painted;
    // Reports the part of Area that lies in the area asked about, so a query that misses it yields
    // an empty overlap.
    TOverlayArea GraphicChildrenArea(const TRect& area) const override {
        return {IntersectRect(Area, area), false};
    }
    void PaintGraphicChildren(TPixelBuffer& target, const TRegion& region) override {
        Painted.push_back(region.Bounds());
        // Paints the left half of the buffer and leaves the right half as it was handed over, so
        // the test can tell what was drawn over and what shows through.
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width() / 2; ++x)
                target.Pixels(y)[x] = 0xFF0000FF;
    }
};

TEST(ControlsOverlay, GraphicChildrenAreDrawnOverWhatTheSystemPainted) {
    FakePeer hostPeer;
    FakeAccessible accessible;
    std::unique_ptr<TNativeWindow> host = CoreBackend().NewSurface(hostPeer, accessible, nullptr);
    OverlayPeer peer;
    // 40 wide, from x = 10 to 50, so the child's left half covers x from 10 to 29.
    peer.Area = {10, 20, 50, 40};
    std::unique_ptr<TGroupBoxWindow> group =
        ControlsBackend().NewGroupBox(peer, accessible, host.get(), [](int) {});
    group->SetCaption("Box");
    group->SetColors(clWhite, clBlack);
    group->SetBounds({0, 0, 200, 100});
    group->SetVisible(true);
    host->SetBounds({0, 0, 300, 200});
    host->SetVisible(true);
    const HWND hwnd = HwndOf(*group);
    // RDW_UPDATENOW paints before the call returns, so the peer's record and the pixels can be
    // read without pumping messages.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_FALSE(peer.Painted.empty());
    EXPECT_EQ(peer.Painted.back(), peer.Area);
    HDC dc = GetDC(hwnd);
    // The same blue as the peer's pixels: a COLORREF keeps blue in its third byte, the pixel
    // buffer in its lowest.
    const COLORREF blue = 0xFF0000;
    EXPECT_EQ(GetPixel(dc, 15, 25), blue);
    // The last pixel of the left half, in the area's bottom row; the next check, at x = 30, is the
    // first column of the right half.
    EXPECT_EQ(GetPixel(dc, 29, 39), blue);
    EXPECT_EQ(GetPixel(dc, 30, 25), static_cast<COLORREF>(clWhite)); // the box's background
    EXPECT_EQ(GetPixel(dc, 5, 25), static_cast<COLORREF>(clWhite));
    ReleaseDC(hwnd, dc);
}

// The combo box's field holds the focus for the box: Tab in it goes on along the window's tab
// order, and the control hears once of the focus coming and once of it going.
TEST_F(ControlsTest, TabGoesThroughTheComboFieldAlongTheTabOrder) {
    for (TNativeWindow* window :
         {static_cast<TNativeWindow*>(C.Button.get()), static_cast<TNativeWindow*>(C.Combo.get()),
          static_cast<TNativeWindow*>(C.Memo.get())})
        window->SetFocusPolicy(TFocusPolicy::fpTabAndClick);
    C.Host->SetTabChain({C.Button.get(), C.Combo.get(), C.Memo.get()});
    SetFocus(HwndOf(*C.Button));
    // Counted from when Button already has the focus. Since the controls share the peer, each Tab
    // should add one departure, from the control left, and one arrival, at the next.
    const size_t ins = C.Peer.FocusIns.size();
    const int outs = C.Peer.FocusOuts;
    Key(HwndOf(*C.Button), VK_TAB);
    // The focus ends in the inner field and not in the combo box's own window; the two together
    // count as one arrival.
    EXPECT_EQ(GetFocus(), C.Edit());
    EXPECT_EQ(C.Peer.FocusIns.size(), ins + 1);
    EXPECT_EQ(C.Peer.FocusIns.back(), TFocusWay::fwTab);
    EXPECT_EQ(C.Peer.FocusOuts, outs + 1);
    // The key goes to the field, which is a window of the combo box's own and not in the tab
    // chain, so the box has to carry the Tab on from its own place there.
    Key(C.Edit(), VK_TAB);
    EXPECT_EQ(GetFocus(), HwndOf(*C.Memo));
    EXPECT_EQ(C.Peer.FocusIns.size(), ins + 2);
    EXPECT_EQ(C.Peer.FocusOuts, outs + 2);
    EXPECT_THAT(C.Log, IsEmpty());
}

} // namespace
