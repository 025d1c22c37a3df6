/*
 * Builds a window of card options directly from Qt widgets and shows it maximised. Open makes the
 * menus first, hands the client to the window's layout, then has AddOption place a panel and a
 * board for each cell of the layout, with coordinates shared through optionplaces. Parents own the
 * widgets below them, so destroying the window ends them too.
 */
#include "bench/bare/BareOptionsWindow.h"

#include "bench/bare/BareFont.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace ui::testing {

namespace {

using namespace bench::optionplaces;

// Adds the offset of the option's cell to a place: Panel at 44, 0 in a cell at 200, 100 lands at
// 244, 100. Parts inside a panel or board keep the zero offsets, as Qt measures a child from its
// parent.
template <class W> W* Placed(W* widget, const bench::TPlace& p, int left = 0, int top = 0) {
    widget->setGeometry(left + p.Left, top + p.Top, p.Width, p.Height);
    return widget;
}

// A jumper drawn as the option panels draw theirs: a rounded grey base, a yellow pin per
// place and the cap over the pins it joins; a click reports to the handler.
class Jumper : public QWidget {
public:
    // The pin count must not be zero, since painting divides by it; a capPins of 0 leaves the
    // jumper open.
    Jumper(int pins, int capFirst, int capPins, QWidget* parent, std::function<void()> onClick = {})
        : QWidget(parent), FPins(pins), FCapFirst(capFirst), FCapPins(capPins), FOnClick(std::move(onClick)) {
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(Qt::gray);
        p.drawRoundedRect(1, 1, width() - 3, height() - 3, 4, 4);
        // A 34 wide jumper with 2 pins has a pitch of 17, so its pins are centred at 8 and 25.
        const int pitch = width() / FPins;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::yellow);
        for (int i = 0; i < FPins; ++i)
            p.drawEllipse(QPoint(i * pitch + pitch / 2, height() / 2), 3, 3);
        // The cap stops 2 pixels short of its pins' cells at either end: over 2 pins of pitch 17
        // it starts at 2 and is 30 wide. Drawn last, it hides the pins it joins.
        if (FCapPins > 0) {
            p.setBrush(QColor(128, 0, 0));
            p.drawRect(FCapFirst * pitch + 2, 3, FCapPins * pitch - 4, height() - 7);
        }
    }
    void mousePressEvent(QMouseEvent*) override {
        // The three-pin jumper is made without a handler, and calling an empty std::function would
        // throw.
        if (FOnClick)
            FOnClick();
    }

private:
    int FPins, FCapFirst, FCapPins;
    std::function<void()> FOnClick;
};

// A highlight circle: a translucent ring over what lies beneath.
class Ring : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(255, 255, 0, 200), 3));
        p.setBrush(QColor(255, 255, 0, 40));
        // The inset leaves room for the pen, 3 wide and centred on the outline, which the widget's
        // edge would otherwise clip.
        p.drawEllipse(rect().adjusted(2, 2, -3, -3));
    }
};

QWidget* Filled(QWidget* widget, const QColor& color) {
    // Without this Qt would not paint a plain child widget's background from the palette's Window
    // colour.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    return widget;
}

} // namespace

struct TBareOptionsWindow::Widgets {
    QWidget Window;
    // Has no parent until Open adds it to the layout, which makes Window its owner.
    QWidget* Client = Filled(new QWidget, Qt::white);
    // Null until Open makes the menu; AddOption uses it unchecked and so must come after.
    QMenu* Settings = nullptr;

    void AddOption(const bench::TOptionCell& cell) {
        const auto handler = [] {
        };
        QWidget* panel =
            Filled(Placed(new QWidget(Client), Panel, cell.Left, cell.Top), QColor(240, 240, 240));
        Placed(new QLabel(QString::fromStdString(bench::OptionCaption(cell.Number)), panel), Title);
        Placed(new QLabel("5V", panel), Low);
        Placed(new QLabel("10V", panel), High);
        Placed(new Jumper(2, 0, 2, panel, handler), JumperA);
        Placed(new Jumper(2, 0, 0, panel, handler), JumperB);
        Placed(new Jumper(3, 0, 2, panel), Three);
        auto* selector = Placed(new QComboBox(panel), Selector);
        for (const std::string& item : bench::SelectorItems)
            selector->addItem(QString::fromStdString(item));
        // Connected after the items are added, because the first one moves the current index from
        // -1 to 0 and would already call the handler.
        QObject::connect(selector, &QComboBox::currentIndexChanged, selector, handler);
        QWidget* board =
            Filled(Placed(new QWidget(Client), Board, cell.Left, cell.Top), QColor(240, 240, 240));
        Placed(new Ring(board), Highlight);
        QObject::connect(Settings->addAction(QString::fromStdString(bench::OptionTitle(cell.Number))),
                         &QAction::triggered, Settings, handler);
    }
};

TBareOptionsWindow::TBareOptionsWindow() : FWidgets(std::make_unique<Widgets>()) {}

TBareOptionsWindow::~TBareOptionsWindow() = default;

void TBareOptionsWindow::Open(const bench::TFormLayout& layout) {
    QWidget& window = FWidgets->Window;
    window.setWindowTitle("Options");
    window.setFont(BareFont("MS Sans Serif", 11, false));
    auto* box = new QVBoxLayout(&window);
    box->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(&window);
    bar->addMenu("&File");
    FWidgets->Settings = bar->addMenu("&Settings");
    box->setMenuBar(bar);
    box->addWidget(FWidgets->Client);
    // Done before the window is shown: children added to a visible parent stay hidden until shown
    // themselves.
    for (const bench::TOptionCell& cell : layout.Options)
        FWidgets->AddOption(cell);
    window.resize(layout.ClientWidth, layout.ClientHeight);
    window.showMaximized();
}

bool TBareOptionsWindow::Exposed() const {
    // The handle is null until Qt has created the native window, so the answer before Open is
    // false.
    const QWindow* window = FWidgets->Window.windowHandle();
    return window && window->isExposed();
}

} // namespace ui::testing
