#include "ui/testing/PaintWatch.h"

#include "ui/qt/QtConvert.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui::testing {

namespace {

// Watches every paint of the application until one is of the window it waits for.
class FirstPaintFilter : public QObject {
public:
    FirstPaintFilter(QString caption, std::function<void()> then)
        : FCaption(std::move(caption)), FThen(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->windowTitle() == FCaption) {
            QApplication::instance()->removeEventFilter(this);
            deleteLater();
            FThen();
        }
        return false;
    }

private:
    QString FCaption;
    std::function<void()> FThen;
};

} // namespace

void WhenWindowFirstPainted(const std::string& caption, std::function<void()> then) {
    QApplication::instance()->installEventFilter(
        new FirstPaintFilter(qt::ToQString(caption), std::move(then)));
}

} // namespace ui::testing
