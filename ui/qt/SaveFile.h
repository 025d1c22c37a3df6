#pragma once
// A file written beside its name and put under it only when all of it reached the disk.
// QSaveFile alone forgets a write the disk refused (a full disk) once a later write succeeds,
// and a refusal of the buffered end of the file is made only while committing; either way it
// then puts the file, cut short, under its name. This one remembers every refusal and flushes
// before it commits. Internal to the layer.

#include <QSaveFile>

#include <string>

namespace ui {

class TSaveFile : public QSaveFile {
public:
    explicit TSaveFile(const std::string& path);

    // Opens the temporary file beside the name; throws Exception when the folder cannot take it.
    void Open();
    // Puts the file under its name; throws Exception when any of it was refused, and then
    // removes the temporary file, leaving nothing under the name.
    void CommitWhole();
    // The error message of the file that cannot be written.
    std::string Failure() const;

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    void Refused();

    std::string FPath;
    bool FRefused = false;
    // Why the system refused, where it said; 0 where not.
    int FReason = 0;
};

} // namespace ui
