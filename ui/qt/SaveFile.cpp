/*
 * Tracks refused writes from writeData through to CommitWhole, which either commits the file or
 * throws with the reason.
 */
#include "ui/qt/SaveFile.h"

#include "ui/base/Exception.h"
#include "ui/qt/QtConvert.h"

#include <cerrno>
#include <cstring>

namespace ui {

TSaveFile::TSaveFile(const std::string& path) : QSaveFile(qt::ToQString(path)), FPath(path) {}

void TSaveFile::Open() {
    if (!open(QIODevice::WriteOnly))
        throw Exception(Failure());
}

qint64 TSaveFile::writeData(const char* data, qint64 len) {
    // Cleared first, so that an error left by some earlier call is not taken for the reason.
    errno = 0;
    const qint64 written = QSaveFile::writeData(data, len);
    if (written != len)
        Refused();
    return written;
}

void TSaveFile::CommitWhole() {
    errno = 0;
    if (!flush())
        Refused();
    if (FRefused)
        cancelWriting();
    if (FRefused || !commit())
        throw Exception(Failure());
}

void TSaveFile::Refused() {
    // The first refusal's reason is kept; later ones are often mere consequences of it.
    if (!FRefused)
        FReason = errno;
    FRefused = true;
}

std::string TSaveFile::Failure() const {
    const std::string why = !FRefused ? errorString().toStdString()
                            : FReason ? std::strerror(FReason)
                                      : "not all of it could be written";
    return "Cannot write \"" + FPath + "\": " + why;
}

} // namespace ui
