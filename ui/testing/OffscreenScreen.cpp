#include "ui/testing/OffscreenScreen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace ui::testing {

// The platform reads its screens from a file named in the platform's name; the file lives
// until the program ends.
void UseOffscreenScreen(int width, int height) {
    static std::unique_ptr<QTemporaryFile> config;
    config = std::make_unique<QTemporaryFile>();
    if (!config->open())
        throw std::runtime_error("Cannot write the screen of the off-screen platform");
    const QJsonObject screen{{"name", "Offscreen"},  {"x", 0},           {"y", 0},
                             {"width", width},       {"height", height}, {"logicalDpi", 96},
                             {"logicalBaseDpi", 96}, {"dpr", 1}};
    config->write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
    config->flush();
    const QByteArray platform = "offscreen:configfile=" + config->fileName().toLocal8Bit();
    setenv("QT_QPA_PLATFORM", platform.constData(), 1);
}

} // namespace ui::testing
