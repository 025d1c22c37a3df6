/*
 * Loads a fixed list of font files into Qt's font database and sets one family substitution, and
 * separately sets an environment variable as soon as a screen with a device pixel ratio other than
 * 1 is found.
 */
#include "ui/qt/Fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace ui::qt {

namespace {

// Where fonts-wine puts its faces.
const char* const FormFontFolder = "/usr/share/wine/fonts/";
const char* const FormFontFiles[] = {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"};

void DropGlyphCacheOnScaledScreen(const QScreen* screen) {
    if (screen->devicePixelRatio() != 1)
        qputenv("QT_NO_FT_CACHE", "1");
}

} // namespace

void RegisterFormFonts() {
    for (const char* file : FormFontFiles) {
        const QString path = QString(FormFontFolder) + file;
        // A missing file is skipped without an error, so the other faces still load.
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
}

void DropGlyphCacheOnScaledScreens() {
    for (const QScreen* screen : QGuiApplication::screens())
        DropGlyphCacheOnScaledScreen(screen);
    // The application object must exist by now: it sends the signal and, as the context, bounds
    // the connection's life.
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, &DropGlyphCacheOnScaledScreen);
}

} // namespace ui::qt
