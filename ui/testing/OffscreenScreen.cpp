#include "ui/testing/OffscreenScreen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace ui::testing {

// The platform reads its screens from a file named in the platform's name; the file lives
// until the program ends.
void UseOffscreenScreens(const std::vector<TOffscreenScreen>& screens) {
    static std::unique_ptr<QTemporaryFile> config;
    config = std::make_unique<QTemporaryFile>();
    if (!config->open())
        throw std::runtime_error("Cannot write the screen of the off-screen platform");
    QJsonArray list;
    int left = 0;
    for (const TOffscreenScreen& s : screens) {
        list.append(QJsonObject{{"name", QStringLiteral("Offscreen%1").arg(list.size())},
                                {"x", left},
                                {"y", 0},
                                {"width", s.Width},
                                {"height", s.Height},
                                {"logicalDpi", 96},
                                {"logicalBaseDpi", 96},
                                {"dpr", s.Ratio}});
        left += s.Width;
    }
    config->write(QJsonDocument(QJsonObject{{"screens", list}}).toJson());
    config->flush();
    const QByteArray platform = "offscreen:configfile=" + config->fileName().toLocal8Bit();
    setenv("QT_QPA_PLATFORM", platform.constData(), 1);
}

void UseOffscreenScreen(int width, int height, double ratio) {
    UseOffscreenScreens({{width, height, ratio}});
}

void UseScaledOffscreenScreen(int width, int height, double ratio) {
    UseOffscreenScreen(static_cast<int>(std::lround(width * ratio)),
                       static_cast<int>(std::lround(height * ratio)));
    setenv("QT_SCALE_FACTOR", std::to_string(ratio).c_str(), 1);
}

} // namespace ui::testing
