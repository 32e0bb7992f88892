#pragma once

#include <QString>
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

} // namespace tamu
