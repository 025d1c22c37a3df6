// The program's icon: every window shows the picture drawn from a compiled-in SVG, sharp at
// each size a window system asks for; a missing or broken picture is refused by name and the
// windows keep the icon they had.

#include "ui/base/Exception.h"
#include "ui/core/Application.h"
#include "ui/core/Form.h"
#include "ui/testing/UiTest.h"
#include "ui/testing/Widgets.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace ui;

class IconTest : public ::testing::Test {
protected:
    ~IconTest() override { QApplication::setWindowIcon(QIcon()); }
};

TEST_F(IconTest, EveryWindowShowsThePictureAtEverySize) {
    Application->SetIcon("TestIcon.svg");
    TForm form(nullptr);
    form.SetBounds(10, 10, 200, 100);
    ui::testing::ShowAndWait(&form);
    const QIcon icon = ui::testing::WidgetOf(&form)->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Red in the middle, blue at the edge, as the picture has it (give or take the rounding of
    // the renderer's blending).
    auto near = [](QColor c, int red, int blue) {
        return std::abs(c.red() - red) <= 2 && c.green() <= 2 && std::abs(c.blue() - blue) <= 2 &&
               c.alpha() == 255;
    };
    for (const int size : {16, 32, 48, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_TRUE(near(image.pixelColor(size / 2, size / 2), 255, 0)) << size;
        EXPECT_TRUE(near(image.pixelColor(1, 1), 0, 255)) << size;
    }
}

TEST_F(IconTest, AMissingOrBrokenPictureIsRefusedByNameAndTheIconStays) {
    Application->SetIcon("TestIcon.svg");
    const qint64 kept = QApplication::windowIcon().cacheKey();
    EXPECT_THROW(Application->SetIcon("NoSuchIcon.svg"), EResNotFound);
    try {
        Application->SetIcon("BoundTestForm.form");
        ADD_FAILURE() << "a stored form was taken for a picture";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(e.Message().find("BoundTestForm.form"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), kept);
}

} // namespace
