#include "ui/qt/Fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace ui::qt {

namespace {

// Where fonts-wine puts its faces.
const char* const FormFontFolder = "/usr/share/wine/fonts/";
const char* const FormFontFiles[] = {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"};

} // namespace

void RegisterFormFonts() {
    for (const char* file : FormFontFiles) {
        const QString path = QString(FormFontFolder) + file;
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
}

} // namespace ui::qt
