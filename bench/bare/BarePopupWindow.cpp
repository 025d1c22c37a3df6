/*
 * Makes a small tool window at fixed places and fills it from the given contents. Open computes
 * the lower widgets' places upwards from the window's bottom edge: status bar, buttons, then memo.
 * No layout is involved, so the places do not follow a later change of size.
 */
#include "bench/bare/BarePopupWindow.h"

#include "bench/bare/BareFont.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>
#include <QWindow>

namespace ui::testing {

namespace {

// The popup's sizes: buttons 58 × 25 with a margin of 6 around, the status bar 19 high.
constexpr int ButtonWidth = 58, ButtonHeight = 25, Margin = 6, StatusHeight = 19, ButtonsAboveBottom = 44;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// The window passed as parent owns the button and deletes it.
QPushButton* Button(const char* caption, int left, int top, QWidget* window) {
    auto* button = new QPushButton(QString::fromLatin1(caption), window);
    button->setGeometry(left, top, ButtonWidth, ButtonHeight);
    return button;
}

} // namespace

struct TBarePopupWindow::Widgets {
    // Empty until Open; opening again replaces the window, and the old one goes with all its
    // children.
    std::unique_ptr<QWidget> Window;
};

TBarePopupWindow::TBarePopupWindow() : FWidgets(std::make_unique<Widgets>()) {}

TBarePopupWindow::~TBarePopupWindow() = default;

void TBarePopupWindow::Open(const TBarePopupContents& c) {
    FWidgets->Window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    QWidget* window = FWidgets->Window.get();
    window->setFont(BareFont("MS Sans Serif", 11, false));
    window->setWindowTitle(Text(c.Caption));
    window->setGeometry(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width(), c.Bounds.Height());
    window->setMinimumSize(c.Bounds.Width(), c.Bounds.Height());

    auto* panel = new QWidget(window);
    panel->setGeometry(c.Panel.Left, c.Panel.Top, c.Panel.Width(), c.Panel.Height());
    panel->setFocusPolicy(Qt::StrongFocus);
    auto* label = new QLabel(Text(c.Label), panel);
    label->move(8, 8);
    auto* list = new QComboBox(panel);
    // Leaves 8 pixels free on either side of the panel.
    list->setGeometry(8, 28, c.Panel.Width() - 16, 21);
    for (const std::string& item : c.Items)
        list->addItem(Text(item));

    const int width = c.Bounds.Width(), height = c.Bounds.Height();
    // The 44 is the button height plus the status bar's, 25 + 19, so the buttons rest on the bar:
    // in a window 200 high they span 156 to 181, where the bar begins.
    const int buttonTop = height - ButtonsAboveBottom;
    auto* status = new QStatusBar(window);
    status->setSizeGripEnabled(false);
    status->setGeometry(0, height - StatusHeight, width, StatusHeight);
    Button("Previous", Margin, buttonTop, window);
    // Centred between the outer two; in a window narrower than 186, three buttons and two margins,
    // they would overlap.
    Button("Next", (width - ButtonWidth) / 2, buttonTop, window);
    Button("Done", width - ButtonWidth - Margin, buttonTop, window);
    auto* memo = new QPlainTextEdit(window);
    // Ends one margin above the buttons: with buttonTop 156 and a height of 58 it spans 92 to 150.
    memo->setGeometry(Margin, buttonTop - Margin - c.MemoHeight, width - 2 * Margin, c.MemoHeight);
    // Bars only the user's editing; appendPlainText below still works.
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->clear();
    for (const std::string& line : c.Lines)
        memo->appendPlainText(Text(line));

    // Comes after all the children are made, so that they appear with the window.
    window->show();
    panel->setFocus();
}

bool TBarePopupWindow::Exposed() const {
    // Null before the first Open, hence the check ahead of the handle's.
    const QWidget* window = FWidgets->Window.get();
    return window && window->windowHandle() && window->windowHandle()->isExposed();
}

} // namespace ui::testing
