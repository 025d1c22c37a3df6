/*
 * Builds a window of widgets at fixed positions and joins its slider to the caller's handler. A
 * key goes from PressKey through the window to the focused slider; the changed value runs the
 * handler with the checked channel, and the returned text lands in the label that Readout reads.
 * SetPosition joins the same path at the slider. The constructor shows the window before it fits
 * the sizes, since the frame's size is not known earlier.
 */
#include "bench/bare/BareDacWindow.h"

#include "bench/bare/BareFont.h"
#include "ui/testing/WindowInput.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

namespace ui::testing {

namespace {

// DAC's window, outer frame included.
constexpr int FrameWidth = 615, FrameHeight = 350;

// QWidget::setStyle does not take ownership, so the group boxes share one style object that is
// created on first use and kept until the process ends.
QStyle* ClassicFrameStyle() {
    static QStyle* const style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

QGroupBox* GroupBox(const char* title, QRect bounds, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    box->setStyle(ClassicFrameStyle());
    box->setGeometry(bounds);
    return box;
}

// The font is set before adjustSize, which measures the text in it.
QLabel* Label(const char* text, QPoint at, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

// Radio buttons spread over the group's height below its caption, one column.
QButtonGroup* RadioButtons(const QStringList& items, QGroupBox* box) {
    // Belongs to the box and is deleted with it. Each button's id is its index in items, which is
    // how checkedId later gives the channel number. The list must not be empty: its size is a
    // divisor, and button 0 is checked at the end.
    auto* group = new QButtonGroup(box);
    const int top = box->fontMetrics().height() + 1;
    // The division drops the remainder. With a font 13 pixels high, a box of 225 and three items,
    // top is 14 and each button gets (225 - 14 - 5) / 3 = 68, so they start at 14, 82 and 150.
    const int height = (box->height() - top - 5) / static_cast<int>(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        button->setGeometry(8, top + i * height, box->width() - 10, height);
        group->addButton(button, i);
    }
    group->button(0)->setChecked(true);
    return group;
}

} // namespace

struct TBareDacWindow::Widgets {
    QWidget Window;
    QLabel* CardName = nullptr;
    QStatusBar* Status = nullptr;
    QLabel* Output = nullptr;
    QSlider* Slider = nullptr;
    QButtonGroup* Channels = nullptr;
};

TBareDacWindow::TBareDacWindow(THandler handler) : FWidgets(std::make_unique<Widgets>()) {
    QWidget& window = FWidgets->Window;
    window.setWindowTitle(QStringLiteral("Win32 DAC Sample"));
    window.setFont(BareFont("MS Sans Serif", 11, false));
    auto* cardName = FWidgets->CardName = new QLabel(QStringLiteral("MX-4820 Card"), &window);
    cardName->setFont(BareFont("MS Sans Serif", 16, false));
    cardName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label("PCI DAC Card Addresses", {40, 120}, window.font(), &window);

    QGroupBox* bits = GroupBox("DAC &Resolution", {232, 104, 97, 57}, &window);
    RadioButtons({QStringLiteral("12-Bit"), QStringLiteral("16-Bit")}, bits);
    bits->setEnabled(false);

    QGroupBox* output = GroupBox("&Values", {8, 16, 473, 81}, &window);
    FWidgets->Output =
        Label("DACs update as you move the slider", {16, 32}, BareFont("Courier New", 16, true), output);
    // Label sized itself to the first text and no layout will resize it, so a fixed width leaves
    // room for the texts the handler returns.
    FWidgets->Output->resize(340, 18);
    Label("Actual Output Values", {16, 16}, BareFont("MS Sans Serif", 11, true), output);
    QSlider* slider = FWidgets->Slider = new QSlider(Qt::Horizontal, output);
    slider->setGeometry(2, 48, 463, 25);
    // Covers the 65536 values of 16 bits. From 0, one arrow step goes to 16 and one page step to
    // 256.
    slider->setRange(0, 65535);
    slider->setSingleStep(16);
    slider->setPageStep(256);
    slider->setTickInterval(4096);
    slider->setTickPosition(QSlider::TicksBelow);

    QGroupBox* channels = GroupBox("Output &Channel", {488, 16, 97, 225}, &window);
    FWidgets->Channels = RadioButtons(
        {QStringLiteral("Channel 0"), QStringLiteral("Channel 1"), QStringLiteral("All Channels")}, channels);

    FWidgets->Status = new QStatusBar(&window);
    auto* addresses = new QComboBox(&window);
    addresses->setEditable(true);
    addresses->addItem(QStringLiteral("MX-4820 Card #0"));
    addresses->setGeometry(40, 136, 145, 21);
    auto* memo = new QPlainTextEdit(&window);
    memo->setGeometry(8, 168, 369, 105);
    (new QPushButton(QStringLiteral("E&xit Program"), &window))->setGeometry(488, 248, 97, 25);
    auto* initialize = new QPushButton(QStringLiteral("Initialize"), &window);
    initialize->setGeometry(384, 248, 97, 25);
    initialize->setDefault(true);

    QLabel* label = FWidgets->Output;
    QButtonGroup* group = FWidgets->Channels;
    // Runs inside the slider's change of value, so the label has its new text when that change
    // returns. The channel is read afresh each time, but choosing another one does not itself
    // refresh the text. As the slider starts at 0 and is not moved here, the handler first runs at
    // the first later change.
    QObject::connect(slider, &QSlider::valueChanged, label, [label, group, handler](int value) {
        label->setText(QString::fromStdString(handler(value, group->checkedId())));
    });
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    // Needs the exposed window for the frame's size. The focus then goes to the slider so that
    // keys reach it, and the pending events are handled before the caller's first step.
    FitToFrame();
    slider->setFocus();
    QApplication::processEvents();
}

TBareDacWindow::~TBareDacWindow() = default;

// Once the window is framed: the outer size is DAC's, the caption spans the top and the
// status bar the bottom of what is inside.
void TBareDacWindow::FitToFrame() {
    // With a frame that adds 8 x 30, the inside becomes 607 x 320, the caption 607 wide and the
    // status bar starts at 293.
    QWidget& window = FWidgets->Window;
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(FrameWidth - frame.width(), FrameHeight - frame.height());
    FWidgets->CardName->setGeometry(0, 0, window.width(), 20);
    FWidgets->Status->setGeometry(0, window.height() - 27, window.width(), 27);
}

void TBareDacWindow::PressKey(const std::string& key) {
    SendKeyToWindow(&FWidgets->Window, key);
}

int TBareDacWindow::Position() const {
    return FWidgets->Slider->value();
}

// QSlider clamps the position to its range, and setting the value it already has emits no signal,
// so the handler does not run.
void TBareDacWindow::SetPosition(int position) {
    FWidgets->Slider->setValue(position);
}

std::string TBareDacWindow::Readout() const {
    return FWidgets->Output->text().toStdString();
}

} // namespace ui::testing
