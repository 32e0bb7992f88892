#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tamu {

// Settings files: "name=value" lines, names without regard to case, the
// first matching line wins. Line breaks in values are kept as "<<RETURN>>",
// an empty value as "<<empty>>".
//
// Nothing when the file cannot be read, the name is missing or its stored
// value is empty; a stored "<<empty>>" reads as an empty text.
std::optional<QString> ParameterLesen(const QString& datei, const QString& name);

// False when the file cannot be read or written. The file is replaced as a
// whole, so a crash leaves either the old or the new file.
bool ParameterSchreiben(const QString& datei, const QString& name, const QString& wert);

// A settings file read once, for routines that read or write many keys: reads
// come from memory, changes reach the file with speichern().
class Parameterdatei {
public:
    explicit Parameterdatei(QString datei);

    std::optional<QString> lesen(const QString& name) const;
    void schreiben(const QString& name, const QString& wert);
    // Writes the changes, if any. False when the file could not be read, so
    // that an unreadable file is never replaced, or could not be written.
    bool speichern();

private:
    QString datei_;
    QStringList zeilen_;
    bool lesbar_ = true;
    bool geaendert_ = false;
};

} // namespace tamu
