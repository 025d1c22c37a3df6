#include "ui/testing/BareSlider.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QWidget>

namespace ui::testing {

struct TBareSlider::Widgets {
    QWidget Window;
    QSlider* Slider = new QSlider(Qt::Horizontal, &Window);
    QLabel* Label = new QLabel(&Window);
};

TBareSlider::TBareSlider() : FWidgets(std::make_unique<Widgets>()) {
    QLabel* label = FWidgets->Label;
    FWidgets->Slider->setRange(0, 65535);
    QObject::connect(FWidgets->Slider, &QSlider::valueChanged, label,
                     [label](int value) { label->setNum(value); });
    FWidgets->Window.show();
    QApplication::processEvents();
}

TBareSlider::~TBareSlider() = default;

void TBareSlider::SetPosition(int position) {
    FWidgets->Slider->setValue(position);
}

std::string TBareSlider::LabelText() const {
    return FWidgets->Label->text().toStdString();
}

} // namespace ui::testing
